# Checks that no file of engine/ includes a header of a floor above its own, nor of
# another folder on its own floor, and that the computing folders include nothing that
# prints; and the same order of the topic folders of app/core. Run:
#   cmake -DENGINE_DIR=engine [-DAPP_CORE_DIR=app/core] -P scripts/check_engine_floors.cmake
#
# The engine's floors, bottom to top:
#   0 base        the engine's number types (Real, Int, whole steps), its error, the run
#                 statuses and their words, the room a call's storage is reused in
#   1 text        formatted input and output, the channel table
#   2 core        the run's storage and the case hand-over
#   3 capacity    side and tip methods, the depth walk, the capacity table
#   4 input       reader, SI conversion, correlations, echo
#   4 settlement  load-settlement methods, t-z solver, rock methods
#   5 output      t-z files, plot data, design charts
#   6 run         the export, engine main, analyse project, the case loop and its stages,
#                 the case's headings, notes and messages
set(_engineFloors base 0 text 1 core 2 capacity 3 input 4 settlement 4 output 5 run 6)
#
# The computing folders work from their inputs to their results and print nothing: they
# include no header of text/ (the channels and the formatted output) and not the run's
# state, which owns the channels. Their writers live in output/ and run/.
set(_silent capacity settlement)
set(_silentForbidden "^text/" "^core/run_state\\.h$")
#
# app/core's floors, bottom to top (its includes start at app/core/; those of data/, engine/
# and graphics/ are below all of them, and app/core includes nothing else of app/):
#   0 shell       options, settings and recent files, install layout, release facts, the
#                 manuals' and the editor's rules and texts, the batch switch, window places
#   0 checks      the checks before a run
#   0 dialogs     the rules of the input dialogs
#   1 run         the run driver and core, the binding of the library, the result flags
#   2 batch       the batch run
#   3 document    the project document, its project commands, files and plot data
#   4 commands    the command table and the menu rules
set(_appCoreFloors shell 0 checks 0 dialogs 0 run 1 batch 2 document 3 commands 4)

set(_faults 0)
set(_checked 0)

function(_floor_of floors folder out)
  list(FIND floors ${folder} _i)
  if(_i EQUAL -1)
    set(${out} "" PARENT_SCOPE)
  else()
    math(EXPR _i "${_i} + 1")
    list(GET floors ${_i} _f)
    set(${out} ${_f} PARENT_SCOPE)
  endif()
endfunction()

function(_fault text)
  message(SEND_ERROR "${text}")
  math(EXPR _n "${_faults} + 1")
  set(_faults ${_n} PARENT_SCOPE)
endfunction()

# Every file of dir (its folders on floors) against the floors. prefix: how an include names
# a header of dir ("" for the engine's, whose includes start at its folders); an include
# without it names a header outside, below every floor, unless it starts with outside
# (a part of the tree that dir may not include).
function(_check_floors dir floors prefix outside)
  file(GLOB_RECURSE _files RELATIVE ${dir} ${dir}/*.h ${dir}/*.cpp)
  list(LENGTH _files _count)
  math(EXPR _all "${_checked} + ${_count}")
  set(_checked ${_all} PARENT_SCOPE)
  foreach(_file ${_files})
    if(NOT _file MATCHES "/")
      continue() # files at the top of the folder (none today) belong to no floor
    endif()
    string(REGEX REPLACE "/.*" "" _from ${_file})
    _floor_of("${floors}" ${_from} _fromFloor)
    if(_fromFloor STREQUAL "")
      _fault("${dir}/${_file}: folder ${_from} is on no floor")
      continue()
    endif()
    file(STRINGS ${dir}/${_file} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(_line ${_lines})
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*" "\\1" _inc "${_line}")
      if(prefix STREQUAL "")
        if(NOT _inc MATCHES "/")
          _fault("${_file}: include \"${_inc}\" names no folder")
          continue()
        endif()
      else()
        string(FIND "${_inc}" "${prefix}" _at)
        if(NOT _at EQUAL 0)
          if(NOT outside STREQUAL "" AND _inc MATCHES "^${outside}")
            _fault("${dir}/${_file}: includes ${_inc}, outside its folders")
          endif()
          continue()
        endif()
        string(LENGTH "${prefix}" _length)
        string(SUBSTRING "${_inc}" ${_length} -1 _inc)
      endif()
      if(prefix STREQUAL "")
        list(FIND _silent ${_from} _silentIndex)
        if(NOT _silentIndex EQUAL -1)
          foreach(_pattern ${_silentForbidden})
            if(_inc MATCHES "${_pattern}")
              _fault("${_file}: ${_from} computes without printing, but includes ${_inc}")
            endif()
          endforeach()
        endif()
      endif()
      string(REGEX REPLACE "/.*" "" _to ${_inc})
      if(_to STREQUAL _from)
        continue()
      endif()
      _floor_of("${floors}" ${_to} _toFloor)
      if(_toFloor STREQUAL "" OR NOT _toFloor LESS _fromFloor)
        _fault("${dir}/${_file} (floor ${_fromFloor}) includes ${prefix}${_inc} (floor ${_toFloor})")
      endif()
    endforeach()
  endforeach()
  set(_faults ${_faults} PARENT_SCOPE)
endfunction()

if(NOT ENGINE_DIR)
  message(FATAL_ERROR "ENGINE_DIR not given")
endif()
# A relative folder is taken from the working directory, as the comment above runs it.
get_filename_component(ENGINE_DIR "${ENGINE_DIR}" ABSOLUTE)
_check_floors(${ENGINE_DIR} "${_engineFloors}" "" "")
if(APP_CORE_DIR)
  get_filename_component(APP_CORE_DIR "${APP_CORE_DIR}" ABSOLUTE)
  _check_floors(${APP_CORE_DIR} "${_appCoreFloors}" "app/core/" "app/")
endif()

if(_faults GREATER 0)
  message(FATAL_ERROR "${_faults} include(s) against the floors")
endif()
message(STATUS "floors: ${_checked} files, no include upward")

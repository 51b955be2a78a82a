# Checks that no file of engine/ includes a header of a floor above its own, nor of
# another folder on its own floor, and that the computing folders include nothing that
# prints. Run: cmake -DENGINE_DIR=engine -P scripts/check_engine_floors.cmake
#
# The floors, bottom to top:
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
set(_floors base 0 text 1 core 2 capacity 3 input 4 settlement 4 output 5 run 6)
#
# The computing folders work from their inputs to their results and print nothing: they
# include no header of text/ (the channels and the formatted output) and not the run's
# state, which owns the channels. Their writers live in output/ and run/.
set(_silent capacity settlement)
set(_silentForbidden "^text/" "^core/run_state\\.h$")

if(NOT ENGINE_DIR)
  message(FATAL_ERROR "ENGINE_DIR not given")
endif()
# A relative folder is taken from the working directory, as the comment above runs it.
get_filename_component(ENGINE_DIR "${ENGINE_DIR}" ABSOLUTE)

function(_floor_of folder out)
  list(FIND _floors ${folder} _i)
  if(_i EQUAL -1)
    set(${out} "" PARENT_SCOPE)
  else()
    math(EXPR _i "${_i} + 1")
    list(GET _floors ${_i} _f)
    set(${out} ${_f} PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE _files RELATIVE ${ENGINE_DIR} ${ENGINE_DIR}/*.h ${ENGINE_DIR}/*.cpp)
set(_faults 0)
foreach(_file ${_files})
  if(NOT _file MATCHES "/")
    continue() # files at the top of engine/ (none today) belong to no floor
  endif()
  string(REGEX REPLACE "/.*" "" _from ${_file})
  _floor_of(${_from} _fromFloor)
  if(_fromFloor STREQUAL "")
    message(SEND_ERROR "${_file}: folder ${_from} is on no floor")
    math(EXPR _faults "${_faults} + 1")
    continue()
  endif()
  file(STRINGS ${ENGINE_DIR}/${_file} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(_line ${_lines})
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*" "\\1" _inc "${_line}")
    if(NOT _inc MATCHES "/")
      message(SEND_ERROR "${_file}: include \"${_inc}\" names no folder")
      math(EXPR _faults "${_faults} + 1")
      continue()
    endif()
    list(FIND _silent ${_from} _silentIndex)
    if(NOT _silentIndex EQUAL -1)
      foreach(_pattern ${_silentForbidden})
        if(_inc MATCHES "${_pattern}")
          message(SEND_ERROR "${_file}: ${_from} computes without printing, but includes ${_inc}")
          math(EXPR _faults "${_faults} + 1")
        endif()
      endforeach()
    endif()
    string(REGEX REPLACE "/.*" "" _to ${_inc})
    if(_to STREQUAL _from)
      continue()
    endif()
    _floor_of(${_to} _toFloor)
    if(_toFloor STREQUAL "" OR NOT _toFloor LESS _fromFloor)
      message(SEND_ERROR "${_file} (floor ${_fromFloor}) includes ${_inc} (floor ${_toFloor})")
      math(EXPR _faults "${_faults} + 1")
    endif()
  endforeach()
endforeach()
list(LENGTH _files _count)
if(_faults GREATER 0)
  message(FATAL_ERROR "${_faults} include(s) against the engine's floors")
endif()
message(STATUS "engine floors: ${_count} files, no include upward")

#pragma once
// The entry points of the fuzz targets: each takes one input as bytes and must neither crash,
// leak, hang nor let an unexpected exception out, whatever the bytes. The libFuzzer targets
// call them, and the corpus tests of the normal test suite feed them every kept input.

#include <cstddef>
#include <cstdint>

namespace quarn::fuzz {

// The analysis library on the bytes as a project file: names.dat and a full run in a folder
// of the process's own.
int EngineInput(const std::uint8_t* data, std::size_t size);
// The program's reader of the current version.
int ProjectCurrent(const std::uint8_t* data, std::size_t size);
// The program's readers of the two older versions.
int ProjectOlder(const std::uint8_t* data, std::size_t size);
// The plot-data reader, for an English and an SI project.
int PlotData(const std::uint8_t* data, std::size_t size);
// The expression evaluator, with "." and "," as decimal separator.
int Evaluator(const std::uint8_t* data, std::size_t size);
// The word reader, read by words, integers, reals and lines in turn.
int WordReader(const std::uint8_t* data, std::size_t size);

}  // namespace quarn::fuzz

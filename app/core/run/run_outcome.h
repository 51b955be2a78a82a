#pragma once
// How a run ended, in words: what an engine status means, why the library stopped (from
// the run notes) and whether the files beside a project that was not run are an earlier
// run's.

#include <optional>
#include <string>
#include <vector>

namespace quarn {

// The words of an engine status, from the table the library's codes come from
// (engine/base/run_status.h).
std::string StatusWords(int status);

// The last warning or stop notice of a run notes file in one line (its asterisks and runs of
// blanks dropped), empty when there is none or the file cannot be read. The notice of
// kStatusNeedAnotherLayer gets its cause: a given length below the last capacity row, or a design load not reached.
std::string RunNotesReason(const std::string& runNotesFile);

// Why a run that did not complete ended, in one line: the run notes' last notice, or the
// status in words where they give none (a refused version writes no run notes); nothing for a
// run that completed.
std::optional<std::string> RunEndReason(int status, const std::string& runNotesFile);

// Those of the project's result files (report, plot data, run notes, t-z data) that exist.
std::vector<std::string> ExistingResultFiles(const std::string& projectFile);

}  // namespace quarn

#pragma once
// How a run ended, in words: what an engine status means, why the library stopped (from
// the run notes) and whether the files beside a project that was not run are an earlier
// run's.

#include <string>
#include <vector>

namespace quarn {

// The engine statuses: 0 finished; 1 version refused; 2, 4, 5 the load-settlement stage
// stopped; 3 the input refused, an input/output failure or a value that is not finite; 7 the
// design load not reached within the profile.
std::string StatusWords(int status);
// Whether the status is one of a run that stopped before its end but wrote its files.
bool StoppedEarly(int status);

// The last warning or stop notice of a run notes file in one line (its asterisks and runs of
// blanks dropped), empty when there is none or the file cannot be read.
std::string RunNotesReason(const std::string& runNotesFile);

// Why a run with status other than 0 ended, in one line: the run notes' last notice, or the
// status in words where they give none (status 1 writes no run notes); empty for status 0.
std::string RunEndReason(int status, const std::string& runNotesFile);

// Those of the project's result files (report, plot data, run notes, t-z data) that exist.
std::vector<std::string> ExistingResultFiles(const std::string& projectFile);

}  // namespace quarn

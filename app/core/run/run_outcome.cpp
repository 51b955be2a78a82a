#include "app/core/run/run_outcome.h"

#include <sstream>

#include "app/core/run/run_file_list.h"
#include "app/core/run/run_folder.h"
#include "data/word_reader.h"
#include "engine/base/run_status.h"

namespace quarn {

namespace {

// The line without asterisks, its blanks folded to one and trimmed.
std::string plainLine(const std::string& line)
{
    std::string text;
    for (char c : line) {
        if (c == '*' || c == '\r' || c == '\t')
            c = ' ';
        if (c == ' ' && (text.empty() || text.back() == ' '))
            continue;
        text += c;
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The run notes' notice of status 7, as plainLine gives it.
constexpr const char* kNeedAnotherLayerNotice = "NEED ANOTHER SOIL LAYER";

}  // namespace

std::string StatusWords(int status)
{
    const RunStatusMeaning* meaning = runStatusMeaning(status);
    return std::string(meaning ? meaning->words : kUnknownStatusWords);
}

std::string RunNotesReason(const std::string& runNotesFile)
{
    // Never waits on a FIFO in the run notes' place.
    std::string text;
    if (ReadRegularFile(runNotesFile, text) != TFileRead::Read)
        return std::string();
    std::istringstream in(text);
    // The last notice: a line marked with asterisks, with the lines that follow it up to an
    // empty one.
    std::vector<std::string> lines;
    std::size_t start = 0;
    bool found = false;
    for (std::string line; std::getline(in, line);) {
        if (line.find("***") != std::string::npos) {
            start = lines.size();
            found = true;
        }
        lines.push_back(plainLine(line));
    }
    if (!found)
        return std::string();
    std::string reason = lines[start];
    for (std::size_t j = start + 1; j < lines.size() && j < start + 4 && !lines[j].empty(); ++j)
        reason += (reason.empty() ? "" : " ") + lines[j];
    // The profile's stop has two causes; only the note before it tells which.
    if (reason == kNeedAnotherLayerNotice) {
        bool givenLength = false;
        for (std::size_t j = 0; j < start; ++j)
            givenLength = givenLength || lines[j].find(kGivenLengthTooDeepMark) != std::string::npos;
        reason += ": " + std::string(givenLength ? kGivenLengthTooDeepWords : kDesignLoadNotReachedWords);
    }
    return reason;
}

std::optional<std::string> RunEndReason(int status, const std::string& runNotesFile)
{
    const RunEnd end = runEnd(status);
    if (end == RunEnd::Completed)
        return std::nullopt;
    // A refused version pair writes nothing: the run notes there are an earlier run's.
    const std::string notes = end == RunEnd::Refused ? std::string() : RunNotesReason(runNotesFile);
    return notes.empty() ? StatusWords(status) : notes;
}

std::vector<std::string> ExistingResultFiles(const std::string& projectFile)
{
    std::vector<std::string> files;
    for (std::size_t k = 0; k < kFirstScratchExtension; ++k) {
        const std::string file = WithExtension(projectFile, kRunFileExtensions[k]);
        if (FileExists(file))
            files.push_back(file);
    }
    return files;
}

}  // namespace quarn

#pragma once

#include "text/input_file.h"
#include "text/layout.h"
#include "text/value.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace quarn::engine {

// The fixed channel of every file of a run.
enum class Channel : int {
    Console = 0,          // discarded: the program's host has no console
    PlotData = 2,         // .qn8p
    Chart = 3,            // CHART.DAT
    RunNotes = 4,         // .qn8r
    Project = 5,          // .qn8d, read only
    Report = 6,           // .qn8o
    QwScratch = 7,        // .qn8w
    TzData = 8,           // TZDATA.DAT, written behind (below)
    TzListing = 9,        // .qn8z
    RockMsgRead = 15,     // ROCKMSG.DAT read back
    RockMsgWrite = 16,    // ROCKMSG.DAT
    QwPlotScratch = 17,   // .qn8q
    TzDiam = 18,          // TZDIAM.DAT
    TzPlotScratch = 19,   // .qn8t
    LoadDistScratch = 20, // .qn8l
};

inline constexpr int kChannelCount = 21;

// The channel table of one run. A channel is open for writing (the file is created or
// emptied when opened, lines are written with CR LF) or for reading (the file is read
// whole when opened). Failures raise EngineIoError naming the channel and the file.
//
// TZDATA.DAT is opened anew, and so emptied, by every t-z call, and nothing reads it during
// the run: its channel keeps the text of its latest opening, and a writer handed to it, and
// writes them once, when closeAll ends the run. Text waits in a buffer of the channel
// (reused by the next run in the process) and reaches the file in large blocks.
//
// Files are known by their names as written, made lexically normal. A file the run wrote
// in one block and closed, and has not opened for writing since, is read back from the
// text the channel wrote instead of from the disk.
class Channels {
public:
    Channels();
    ~Channels();
    Channels(const Channels&) = delete;
    Channels& operator=(const Channels&) = delete;

    void openWrite(Channel ch, const std::string& path);
    void openRead(Channel ch, const std::string& path);
    bool isOpen(Channel ch) const;
    bool isOpenForWriting(Channel ch) const;
    // Closing a closed channel has no effect.
    void close(Channel ch);
    // Closes every channel; returns the first failure's message, empty when none.
    std::string closeAll() noexcept;

    // The text of a written-behind channel's current opening, after what was written on it:
    // what the writer writes on the channel when the file is written (by closeAll). A later
    // opening drops it unwritten.
    void writeBehindFrom(Channel ch, std::function<void(Channels&)> writer);

    void writeLine(Channel ch, std::string_view line);
    void writeLines(Channel ch, const std::vector<std::string>& lines);
    // Values through a layout (nullptr: free format).
    void write(Channel ch, const Layout* layout, std::span<const Value> values);
    InputFile& input(Channel ch);
    // A file read whole, as openRead reads it; a file that does not exist gives nothing.
    std::optional<InputFile> readIfPresent(const std::string& path);
    const std::string& fileName(Channel ch) const;

    LayoutCache& layouts() { return layouts_; }

private:
    // The text of a channel waits in `out`, written to the file in large blocks.
    struct Slot {
        std::FILE* file = nullptr;
        std::unique_ptr<InputFile> input;
        std::string name;
        std::string normalName; // of a file open for writing, to find it when it is read
        std::string out;
        // The file holds more than `out`: some text has reached it, or another channel
        // writes it too.
        bool notWhole = false;
        // The whole text of the file this channel wrote last, while nothing else has
        // opened that file for writing; keptName empty: none.
        std::string kept, keptName;
        std::function<void(Channels&)> behindWriter;
        bool writeBehind = false;
        bool behindOpen = false;    // opened and not closed since
        bool behindPending = false; // an opening whose lines wait for closeAll
    };
    // The text waiting in s.out, or a full one, goes to the file; false on a failure.
    static bool flush(Slot& s, bool all);
    void written(Channel ch, Slot& s);
    Slot& slot(Channel ch);
    const Slot& slot(Channel ch) const;
    std::string where(Channel ch) const;
    std::string closeSlot(Slot& s) noexcept;
    // Writes out the text of a channel still writing the file of that normal name.
    void flushWriterOf(const std::string& normal);
    // The file of that normal name is written anew: no kept text of it holds.
    void forgetKept(const std::string& normal) noexcept;
    const Slot* keptOf(const std::string& normal) const;
    std::optional<InputFile> readWhole(const std::string& path, bool missingIsEmpty);
    std::string writeBehindFile(Slot& s) noexcept;

    std::array<Slot, kChannelCount> slots_;
    LayoutCache layouts_;
    std::string behindGiven_, behindWhole_; // the latest written-behind name, made whole
    std::unordered_set<const Layout*> consoleChecked_;
};

// Writes values through a layout (its text is parsed once per process, see LayoutCache), or
// free-format. A loop writing many records through one layout finds it once, with
// ch.layouts().get.
void out(Channels& ch, Channel c, std::string_view layout, std::initializer_list<Value> values = {});
void out(Channels& ch, Channel c, std::string_view layout, std::span<const Value> values);
void out(Channels& ch, Channel c, const Layout& layout, std::initializer_list<Value> values);
void outFree(Channels& ch, Channel c, std::initializer_list<Value> values = {});
void outFree(Channels& ch, Channel c, std::span<const Value> values);

} // namespace quarn::engine

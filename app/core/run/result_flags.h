#pragma once
// The main window's result flags: what the last run or the opened project left to show.

namespace quarn {

struct TResultFlags {
    bool ShowOutput = false;      // result plots were read
    bool showtzcurves = false;    // t-z and Q-w curves were read
    bool showloadcurves = false;  // the load distribution was read
    bool ReportExists = false;    // "View Output" has a report to open

    bool ViewOutputEnabled() const { return ReportExists; }             // "View Output"
    bool ResultPlotsEnabled() const { return ShowOutput; }              // the capacity and settlement plots
    bool TzPlotsEnabled() const { return ShowOutput && showtzcurves; }  // the t-z and Q-w plots
};

}  // namespace quarn

#pragma once
// The spreadsheet workbook of chosen plots: a "Legend" sheet that lists them with links, and
// per plot a data sheet "Page_k" with every curve's points and a chart sheet "Plot_k" (XY
// scatter, one series per curve). Plain code over the plot model; written with libxlsxwriter.

#include <string>
#include <vector>

namespace quarn {

class TGraphPlot;

// A chart takes at most this many series; further curves go to the data sheet only.
inline constexpr int kMaxChartSeries = 255;

// The spreadsheet's column letters of column n (1 = "A", 26 = "Z", 27 = "AA", 702 = "ZZ",
// 703 = "AAA"); empty for n below 1.
std::string GetExcelCol(int n);

// The Legend sheet's headings in columns B to F of row 2.
inline constexpr const char* kLegendHeadings[] = {
    "     N    ",
    "                             Plot Name                             ",
    "  Sheet Name  ",
    "  Chart Name  ",
    "          Status          ",
};

// The status column of a plot's Legend row as the export goes on.
inline constexpr const char* kStatusData = "In Progress, Data";
inline constexpr const char* kStatusChart = "In Progress, Chart";
inline constexpr const char* kStatusComplete = "Complete";
// A plot whose curves have no point: its data sheet has the note, it has no chart sheet.
inline constexpr const char* kStatusNoPoints = "Complete, no points: no chart";
inline constexpr const char* kNoPointsNote = "This plot has no points to chart.";

// The width of a Legend column that shows its heading whole (the library cannot fit
// columns to their text): in the spreadsheet's character units, bold text.
double HeadingColumnWidth(const std::string& heading);

// The axis titles of a plot: its axis captions with the unit words of its unit system.
std::string ExportXTitle(const TGraphPlot& plot);
std::string ExportYTitle(const TGraphPlot& plot);

struct TWorkbookResult {
    // The file was closed into a workbook (possibly with only part of the plots).
    bool written = false;
    // The library's message for the first call that failed; empty when every call succeeded.
    std::string error;
    // A plot had more curves than a chart takes.
    bool more255 = false;
};

// Writes a new workbook to file with the plots in order (sheet numbers k from 1). With
// markers the series show a marker on every point, without them none. The first call that
// fails stops the export; what was written so far is still closed into the file.
TWorkbookResult WritePlotWorkbook(const std::string& file, const std::vector<const TGraphPlot*>& plots, bool markers);

}  // namespace quarn

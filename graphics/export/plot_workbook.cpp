#include "graphics/export/plot_workbook.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>

#include "graphics/model/graph_plot.h"
#include "graphics/model/units_title.h"

namespace quarn {

std::string GetExcelCol(int n)
{
    std::string letters;
    for (; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters;
}

double HeadingColumnWidth(const std::string& heading)
{
    // A blank is about half as wide as a digit, the unit of a column's width; bold letters
    // about one; and a cell keeps a margin of about one digit.
    double width = 1;
    for (char c : heading)
        width += c == ' ' ? 0.5 : 1.0;
    return width;
}

std::string ExportXTitle(const TGraphPlot& plot)
{
    return AxisCaption(plot.XCaption, plot.XUnits, plot.Units());
}

std::string ExportYTitle(const TGraphPlot& plot)
{
    return AxisCaption(plot.YCaption, plot.YUnits, plot.Units());
}

namespace {

// Rows and columns of the sheets, counted from 0 as the library does.
constexpr lxw_row_t kHeadingRow = 1;      // row 2
constexpr lxw_col_t kNumberCol = 1;       // B
constexpr lxw_row_t kNameRow = 3;         // row 4: the curve names
constexpr lxw_row_t kHeaderRow = 4;       // row 5: "X" and "Y"
constexpr lxw_row_t kFirstPointRow = 5;   // row 6

// The largest point count over the plot's curves.
int PointRows(const TGraphPlot& plot)
{
    int n = plot.Count();
    for (int i = 0; i < plot.LineCount(); ++i)
        n = std::max(n, plot.Lines(i).Count());
    return n;
}

// One export into one workbook. Every call of the library goes through check(): the first
// failure is kept and every later step is skipped, so that the file is still closed with
// what was written up to it.
class TWorkbookWriter {
public:
    TWorkbookWriter(const std::string& file, bool markers) : fMarkers(markers)
    {
        fBook = workbook_new(file.c_str());
        if (!fBook)
            fError = LXW_ERROR_MEMORY_MALLOC_FAILED;
    }
    ~TWorkbookWriter()
    {
        if (fBook)
            workbook_close(fBook);
    }
    TWorkbookWriter(const TWorkbookWriter&) = delete;
    TWorkbookWriter& operator=(const TWorkbookWriter&) = delete;

    void WriteLegend(int plotCount);
    void GenerateChart(int index, const TGraphPlot& plt);

    TWorkbookResult Close()
    {
        TWorkbookResult result;
        result.more255 = fMore255;
        if (fError != LXW_NO_ERROR)
            result.error = lxw_strerror(fError);
        if (!fBook)
            return result;
        const lxw_error closed = workbook_close(fBook);
        fBook = nullptr;
        result.written = closed == LXW_NO_ERROR;
        if (!result.written) {
            const std::string why = lxw_strerror(closed);
            result.error = result.error.empty() || result.error == why ? why : result.error + "\r" + why;
        }
        return result;
    }

private:
    bool ok() const { return fError == LXW_NO_ERROR; }
    bool check(lxw_error e)
    {
        if (ok() && e != LXW_NO_ERROR)
            fError = e;
        return ok();
    }
    // A pointer the library hands back; none means that it ran out of memory.
    template <class T>
    T* check(T* made)
    {
        if (!made)
            check(LXW_ERROR_MEMORY_MALLOC_FAILED);
        return ok() ? made : nullptr;
    }

    void text(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const std::string& s, lxw_format* format = nullptr)
    {
        // Written as a string, so that a text starting with "=" stays text.
        if (ok())
            check(worksheet_write_string(sheet, row, col, s.c_str(), format));
    }
    void number(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, Extended value)
    {
        // A value that is not finite (or too large for the sheet) leaves its cell empty.
        const double v = static_cast<double>(value);
        if (ok() && std::isfinite(v))
            check(worksheet_write_number(sheet, row, col, v, nullptr));
    }
    void link(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const std::string& target, const char* shown)
    {
        if (ok())
            check(worksheet_write_url_opt(sheet, row, col, ("internal:" + target).c_str(), nullptr, shown, nullptr));
    }
    lxw_worksheet* addWorksheet(const std::string& name)
    {
        if (!ok() || !check(workbook_validate_sheet_name(fBook, name.c_str())))
            return nullptr;
        return check(workbook_add_worksheet(fBook, name.c_str()));
    }
    void status(lxw_row_t row, const char* s) { text(fLegend, row, kNumberCol + 4, s); }
    void writeData(lxw_worksheet* page, const TGraphPlot& plt);
    void writeChart(const std::string& page, const std::string& name, const TGraphPlot& plt, int rows);

    lxw_workbook* fBook = nullptr;
    lxw_worksheet* fLegend = nullptr;
    lxw_error fError = LXW_NO_ERROR;
    bool fMarkers;
    bool fMore255 = false;
};

void TWorkbookWriter::WriteLegend(int plotCount)
{
    fLegend = addWorksheet("Legend");
    lxw_format* heading = check(workbook_add_format(fBook));
    if (!ok())
        return;
    format_set_bold(heading);
    format_set_align(heading, LXW_ALIGN_VERTICAL_CENTER);
    lxw_col_t col = kNumberCol;
    for (const char* h : kLegendHeadings) {
        text(fLegend, kHeadingRow, col, h, heading);
        if (ok())
            check(worksheet_set_column(fLegend, col, col, HeadingColumnWidth(h), nullptr));
        ++col;
    }
    for (int i = 1; i <= plotCount; ++i)
        number(fLegend, kHeadingRow + static_cast<lxw_row_t>(i), kNumberCol, i);
}

void TWorkbookWriter::GenerateChart(int index, const TGraphPlot& plt)
{
    if (!ok())
        return;
    const lxw_row_t row = kHeadingRow + static_cast<lxw_row_t>(index);
    const std::string page = "Page_" + std::to_string(index);
    const std::string chart = "Plot_" + std::to_string(index);
    const int rows = PointRows(plt);
    text(fLegend, row, kNumberCol + 1, plt.Caption);
    link(fLegend, row, kNumberCol + 2, page + "!A1", page.c_str());
    if (rows > 0)
        text(fLegend, row, kNumberCol + 3, chart);
    status(row, kStatusData);

    lxw_worksheet* sheet = addWorksheet(page);
    if (!sheet)
        return;
    link(sheet, 0, 6, "Legend!A1", nullptr);
    writeData(sheet, plt);
    if (rows == 0) {
        // A chart needs a series with points.
        text(sheet, kFirstPointRow, 0, kNoPointsNote);
        status(row, kStatusNoPoints);
        return;
    }
    status(row, kStatusChart);
    writeChart(page, chart, plt, rows);
    status(row, kStatusComplete);
}

void TWorkbookWriter::writeData(lxw_worksheet* page, const TGraphPlot& plt)
{
    text(page, 0, 0, plt.Caption);
    text(page, 1, 0, "X");
    text(page, 1, 1, ExportXTitle(plt));
    text(page, 2, 0, "Y");
    text(page, 2, 1, ExportYTitle(plt));
    for (int j = 0; j < plt.LineCount() && ok(); ++j) {
        const TLine& line = plt.Lines(j);
        const auto x = static_cast<lxw_col_t>(2 * j), y = static_cast<lxw_col_t>(2 * j + 1);
        text(page, kNameRow, x, line.LineName());
        text(page, kHeaderRow, x, "X");
        text(page, kHeaderRow, y, "Y");
        for (int p = 0; p < line.Count() && ok(); ++p) {
            number(page, kFirstPointRow + static_cast<lxw_row_t>(p), x, line[p].x);
            number(page, kFirstPointRow + static_cast<lxw_row_t>(p), y, line[p].y);
        }
    }
}

void TWorkbookWriter::writeChart(const std::string& page, const std::string& name, const TGraphPlot& plt, int rows)
{
    lxw_chart* chart = check(workbook_add_chart(fBook, LXW_CHART_SCATTER_STRAIGHT_WITH_MARKERS));
    if (!chart)
        return;
    const int series = std::min(plt.LineCount(), kMaxChartSeries);
    fMore255 = fMore255 || plt.LineCount() > kMaxChartSeries;
    const std::string last = std::to_string(5 + rows);
    for (int j = 1; j <= series && ok(); ++j) {
        const std::string xCol = GetExcelCol(2 * j - 1), yCol = GetExcelCol(2 * j);
        const std::string xValues = "=" + page + "!$" + xCol + "$6:$" + xCol + "$" + last;
        const std::string yValues = "=" + page + "!$" + yCol + "$6:$" + yCol + "$" + last;
        lxw_chart_series* s = check(chart_add_series(chart, xValues.c_str(), yValues.c_str()));
        if (!s)
            return;
        // The name is the curve's name cell, never a formula made of its text.
        chart_series_set_name_range(s, page.c_str(), kNameRow, static_cast<lxw_col_t>(2 * j - 2));
        if (!fMarkers)
            chart_series_set_marker_type(s, LXW_CHART_MARKER_NONE);
    }
    chart_title_off(chart);
    // Axis titles from their cells B2 and B3, likewise.
    if (!ExportXTitle(plt).empty())
        chart_axis_set_name_range(chart->x_axis, page.c_str(), 1, 1);
    if (!ExportYTitle(plt).empty())
        chart_axis_set_name_range(chart->y_axis, page.c_str(), 2, 1);
    chart_axis_major_gridlines_set_visible(chart->x_axis, LXW_TRUE);
    chart_axis_major_gridlines_set_visible(chart->y_axis, LXW_TRUE);
    // The x axis on top, as in the plot window: depths grow downwards (the value axis
    // reversed), elevations keep their largest value at the top, where the x axis crosses.
    if (plt.XOnTop && !plt.Yreversed)
        chart_axis_set_reverse(chart->y_axis);
    else if (plt.XOnTop)
        chart_axis_set_crossing_max(chart->y_axis);
    if (!ok() || !check(workbook_validate_sheet_name(fBook, name.c_str())))
        return;
    lxw_chartsheet* sheet = check(workbook_add_chartsheet(fBook, name.c_str()));
    if (sheet)
        check(chartsheet_set_chart(sheet, chart));
}

}  // namespace

TWorkbookResult WritePlotWorkbook(const std::string& file, const std::vector<const TGraphPlot*>& plots, bool markers)
{
    TWorkbookWriter writer(file, markers);
    writer.WriteLegend(static_cast<int>(plots.size()));
    int index = 0;
    for (const TGraphPlot* plot : plots)
        writer.GenerateChart(++index, *plot);
    return writer.Close();
}

}  // namespace quarn

#pragma once

#include <string_view>

namespace quarn::engine {

// Records of the plot-data file's case block and the case output step's report lines.

inline constexpr std::string_view kPlotZeroRowsLayout =
    "('   0.0  0.0  0.0  0.0  0.0 0.0  0.0  ',/,1X,E10.3,'   0.0   0.0  0.0 0.0  0.0  0.0 ')";
// Seven values: five on the first line, two on the second.
inline constexpr std::string_view kPlotDepthRowLayout = "(5(1X,E10.3))";
inline constexpr std::string_view kPlotLoadSettlementRowLayout = "(4(1X,E10.3))";

inline constexpr std::string_view kProfileTooShortForTipNote =
    "(/,/,' NOTE: Please add at least 2-diameter depth to the ',/,"
    "'       soil profile for program to compute the tip',/,"
    "'       resistance at the proposed shaft length.')";

// Design-chart block and tables.
inline constexpr std::string_view kChartDiameterLayout = "(F10.4)";
inline constexpr std::string_view kDesignChartHeading =
    "(/,/,/,5X,'DESIGN CHART CURVES',/,5X,'-------------------')";
inline constexpr std::string_view kChartSettlementEnglish = "(/,/,5X,'- SETTLEMENT, ',F9.3,' IN')";
inline constexpr std::string_view kChartSettlementSI = "(/,/,5X,'- SETTLEMENT, ',F9.4,' M')";
inline constexpr std::string_view kChartBlockHeadEnglish = "(/,3X,'LENGTH',10X,'DIAMETER, FT')";
inline constexpr std::string_view kChartBlockHeadSI = "(/,3X,'LENGTH',10X,'DIAMETER, M')";
inline constexpr std::string_view kChartDiametersEnglish = "(3X,' (FT) ',7F9.2)";
inline constexpr std::string_view kChartDiametersSI = "(3X,'  (M) ',7F9.2)";
inline constexpr std::string_view kChartLoadHeadEnglish = "(3X,'      ',10X,'TOP LOAD, TONS')";
inline constexpr std::string_view kChartLoadHeadSI = "(3X,'      ',10X,'TOP LOAD, KN')";
inline constexpr std::string_view kChartRowLayout = "(8F9.2)";
inline constexpr int kChartColumns = 7;

inline constexpr std::string_view kChartNotFiniteNoteLayout =
    "(/,' WARNING: DESIGN-CHART VALUE NOT FINITE AT SETTLEMENT',I3,', DIAMETER',I3,"
    "', LENGTH',I4,'; 0.0 WRITTEN')";

} // namespace quarn::engine

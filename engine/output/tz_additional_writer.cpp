#include "output/tz_additional_writer.h"

#include "output/tz_bound_writer.h"
#include "output/tz_layouts.h"
#include "settlement/rock_stage.h"
#include "settlement/tz_output_units.h"

namespace quarn::engine {

void writeAdditionalTzHeadings(Channels& ch)
{
    out(ch, Channel::Report, kAdditionalTzCurvesHeading);
    out(ch, Channel::Report, kAdditionalTzCurvesNote);
}

void writeAdditionalTzCurves(RunState& rs, const AdditionalTzResult& a, Int IBOUND, Int IUNIT)
{
    Channels& ch = rs.ch;
    const bool trend = IBOUND == kBoundTrend;
    if (trend) {
        writeTzMessages(ch, a.messages);
        outFree(ch, Channel::TzPlotScratch, {static_cast<Int>(a.curves.size())});
        rs.tzPlot.additionalCountWritten = true;
    }
    out(ch, Channel::Report, boundTitle(IBOUND));
    out(ch, Channel::Report, kSideCurveHeading);
    out(ch, Channel::Report, IUNIT == kEnglishUnits ? kSideCurveUnitsFt : kSideCurveUnitsM,
        {a.labels.LSTRESS, a.labels.LLEN});
    for (const TzCurve& c : a.curves) {
        const Real depth = listingDepthOut(c.z, IUNIT);
        out(ch, Channel::Report, kSideCurveRecord, {c.number, c.count, depth});
        if (trend)
            out(ch, Channel::TzPlotScratch, kSideCurveRecord, {c.number, c.count, depth});
        for (int i = 0; i < kCurvePoints; ++i) {
            const Real t = listingStressOut(c.t[i], IUNIT);
            const Real w = listingMovementOut(c.w[i], IUNIT);
            out(ch, Channel::Report, kSideCurvePoint, {t, w});
            if (trend)
                outFree(ch, Channel::TzPlotScratch, {t, w});
        }
    }
}

} // namespace quarn::engine

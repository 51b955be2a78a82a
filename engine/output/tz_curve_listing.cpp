#include "output/tz_bound_parts.h"

#include "output/tz_layouts.h"
#include "settlement/tz_output_units.h"

namespace quarn::engine {

namespace {

bool english(const TzCallPlace& place) { return place.IUNIT == kEnglishUnits; }

} // namespace

void writeTzBoundHeadings(Channels& ch, const TzCallPlace& place, const TzBoundResult& r)
{
    if (place.diameterHead()) {
        const std::string_view title = boundTitle(r.IBOUND);
        if (r.IBOUND == kBoundTrend) {
            out(ch, Channel::QwScratch, kVariationDiameter, {place.IDIA});
            const Real diameter = listingDepthOut(r.D, place.IUNIT);
            const Real length = listingLengthOut(place.DGH, place.IUNIT);
            const std::string_view diameterLine = english(place) ? kShaftDiameterFt : kShaftDiameterM;
            const std::string_view lengthLine = english(place) ? kShaftLengthFt : kShaftLengthM;
            out(ch, Channel::QwScratch, diameterLine, {diameter});
            out(ch, Channel::QwScratch, lengthLine, {length});
            if (place.firstCase()) {
                out(ch, Channel::TzListing, diameterLine, {diameter});
                out(ch, Channel::TzListing, lengthLine, {length});
                out(ch, Channel::TzListing, title);
            }
        } else if (place.firstCase()) {
            out(ch, Channel::TzListing, title);
        }
        out(ch, Channel::QwScratch, title);
    }
}

void writeTzSideCurves(RunState& rs, const TzCallPlace& place, const TzBoundResult& r)
{
    Channels& ch = rs.ch;
    const TzUnitLabels& u = r.labels;
    const bool listing = place.firstCase();
    const bool plot = listing && r.IBOUND == kBoundTrend;
    if (listing) {
        out(ch, Channel::TzListing, kSideCurveHeading);
        out(ch, Channel::TzListing, english(place) ? kSideCurveUnitsFt : kSideCurveUnitsM,
            {u.LSTRESS, u.LLEN});
    }
    if (plot) {
        if (rs.PrintTZCurves == 1 && !rs.tzPlot.additionalCountWritten) {
            outFree(ch, Channel::TzPlotScratch, {Int{0}});
            rs.tzPlot.additionalCountWritten = true;
        }
        outFree(ch, Channel::TzPlotScratch, {static_cast<Int>(r.sideCurves.size())});
        rs.tzPlot.sideCountWritten = true;
    }
    const Layout& point = ch.layouts().get(kSideCurvePoint);
    for (const TzCurve& c : r.sideCurves) {
        const Real depth = listingDepthOut(c.z, place.IUNIT);
        if (listing)
            out(ch, Channel::TzListing, kSideCurveRecord, {c.number, c.count, depth});
        if (plot)
            out(ch, Channel::TzPlotScratch, kSideCurvePlotRecord, {c.number, c.count, depth});
        for (int i = 0; i < kCurvePoints; ++i) {
            const Real t = listingStressOut(c.t[i], place.IUNIT);
            const Real w = listingMovementOut(c.w[i], place.IUNIT);
            if (listing)
                out(ch, Channel::TzListing, point, {t, w});
            if (plot)
                outFree(ch, Channel::TzPlotScratch, {t, w});
        }
    }
}

void writeTzTipCurve(RunState& rs, const TzCallPlace& place, const TzBoundResult& r)
{
    Channels& ch = rs.ch;
    const bool head = place.diameterHead();
    const bool plot = head && r.IBOUND == kBoundTrend;
    if (head) {
        out(ch, Channel::QwScratch, kTipCurveHeading, {r.labels.LFORCE, r.labels.LLEN});
    }
    if (plot)
        out(ch, Channel::QwPlotScratch, kQwPlotCurveRecord,
            {place.IDIA, listingDepthOut(r.D, place.IUNIT), Int{kCurvePoints}});
    for (int i = 0; i < kCurvePoints; ++i) {
        const Real load = listingLoadOut(r.tipCurve.Q[i], place.IUNIT);
        const Real movement = listingMovementOut(r.tipCurve.wq[i], place.IUNIT);
        if (head)
            out(ch, Channel::QwScratch, kTipCurvePoint, {load, movement});
        if (plot)
            outFree(ch, Channel::QwPlotScratch, {load, movement});
    }
    if (plot)
        ++rs.tzPlot.qwCurves;
}

} // namespace quarn::engine

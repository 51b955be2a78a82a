#include "settlement/axial_rigidity.h"
#include "settlement/curve_builder.h"
#include "settlement/tz_layer_table.h"
#include "settlement/tz_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace quarn::engine;

namespace {

// Side curves of one sand layer 0-30 ft with the same tmax at every curve, for a 36-in shaft.
std::vector<TzCurve> uniformSandCurves(float tmax, quarn::Int bound = kBoundTrend)
{
    const TzLayerTable layers = {{0, 30, 1, 0, 0}};
    std::vector<TzCurve> curves;
    int k = 0;
    for (const CurveSite& s : sideCurveSites(layers, tzLayerDepths(layers))) {
        TzCurve c;
        c.number = ++k;
        c.z = s.z;
        c.code = s.code;
        c.tmax = tmax;
        buildSideCurve(c, 36.0f, bound);
        curves.push_back(c);
    }
    return curves;
}

// The unit transfer the solver reads at depth zm for movement wm: the first look of a
// one-element shaft whose middle lies at zm, its bottom moved by wm.
float transferReadAt(const std::vector<TzCurve>& curves, float zm, float wm)
{
    const AxialRigidity stiff{{0, 0, 0}, {1e12f, 1e12f, 1e12f}};
    PassOptions firstLook;
    firstLook.maxIterations = 1;
    firstLook.acceptCap = true;
    const ElementPass p =
        solveElementPass(curves, stiff, ShaftElements{2 * zm, 1}, 36.0f, 0.0f, wm, firstLook);
    return p.rows.at(0).t;
}

TzCurve sandCurveAt(float z, float tmax)
{
    TzCurve c;
    c.z = z;
    c.code = 1;
    c.tmax = tmax;
    SandTzCurve(c, 10.0f, kBoundTrend);
    return c;
}

const ShaftElements k30Elements{360.0f, 30}; // a 30-ft shaft in 12-in elements

// The same float, bit for bit (a NaN equals itself).
bool sameBits(float a, float b)
{
    std::uint32_t x = 0, y = 0;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}

void expectSamePass(const ElementPass& a, const ElementPass& b)
{
    EXPECT_EQ(a.outcome, b.outcome);
    EXPECT_EQ(a.failedElement, b.failedElement);
    EXPECT_TRUE(sameBits(a.failedDepth, b.failedDepth));
    EXPECT_EQ(a.cappedElements, b.cappedElements);
    EXPECT_TRUE(sameBits(a.headLoad, b.headLoad));
    EXPECT_TRUE(sameBits(a.headMovement, b.headMovement));
    ASSERT_EQ(a.rows.size(), b.rows.size());
    for (std::size_t e = 0; e < a.rows.size(); ++e) {
        const ElementRow& x = a.rows[e];
        const ElementRow& y = b.rows[e];
        EXPECT_EQ(x.iterations, y.iterations) << e;
        for (auto f : {&ElementRow::zb, &ElementRow::Pb, &ElementRow::wb, &ElementRow::zm,
                       &ElementRow::t, &ElementRow::dQ, &ElementRow::Pm, &ElementRow::c,
                       &ElementRow::wn, &ElementRow::Pt, &ElementRow::wt})
            EXPECT_TRUE(sameBits(x.*f, y.*f)) << "element " << e;
    }
}

} // namespace

TEST(TzSolver, AssumedTipMovementsFollowTheDiameter)
{
    const TipMovements t60 = assumedTipMovements(60.0f);
    const float fixed[12] = {0.00001f, 0.00005f, 0.0001f, 0.005f, 0.0075f, 0.01f,
                             0.025f, 0.05f, 0.075f, 0.1f, 0.25f, 0.5f};
    for (int m = 0; m < 12; ++m)
        EXPECT_FLOAT_EQ(t60[m], fixed[m]);
    // 60 in: 1 %, 2.5 % and 5 % of D.
    EXPECT_FLOAT_EQ(t60[12], 0.6f);
    EXPECT_FLOAT_EQ(t60[13], 1.5f);
    EXPECT_FLOAT_EQ(t60[14], 3.0f);
    // 24 in: 0.24 < 0.5 gives 0.625; 0.6 < 0.625 gives 1.25 x 0.625; 1.2 stands.
    const TipMovements t24 = assumedTipMovements(24.0f);
    EXPECT_FLOAT_EQ(t24[12], 0.625f);
    EXPECT_FLOAT_EQ(t24[13], 0.78125f);
    EXPECT_FLOAT_EQ(t24[14], 1.2f);
}

TEST(TzSolver, ElementGeometryCountsFromTheTip)
{
    EXPECT_FLOAT_EQ(k30Elements.h(), 12.0f);
    EXPECT_FLOAT_EQ(k30Elements.bottom(1), 360.0f);
    EXPECT_FLOAT_EQ(k30Elements.middle(1), 354.0f); // between curves 4 (269.995) and 5 (359.99)
    EXPECT_FLOAT_EQ(k30Elements.middle(30), 6.0f);
}

TEST(TzSolver, RigidityOfStraightAndBelledShafts)
{
    // E 4e6 psi, D 36 in: E x 0.7854 x 36^2 = 4.0715136e9 lb.
    const AxialRigidity straight = axialRigidityTable(4e6f, 36.0f, 36.0f, 30.0f, 0.0f);
    for (float z : {0.0f, 6.0f, 200.0f, 354.0f, 360.0f})
        EXPECT_NEAR(axialRigidityAt(straight, z), 4.0715136e9f, 1e3f) << z;
    // Base 72 in over the lowest 5 ft: 1.62860544e10 lb at the tip, the mean half way.
    const AxialRigidity belled = axialRigidityTable(4e6f, 36.0f, 72.0f, 30.0f, 5.0f);
    EXPECT_NEAR(axialRigidityAt(belled, 300.0f), 4.0715136e9f, 1e3f);
    EXPECT_NEAR(axialRigidityAt(belled, 330.0f), 1.0178784e10f, 1e4f);
    EXPECT_NEAR(axialRigidityAt(belled, 360.0f), 1.62860544e10f, 1e4f);
    EXPECT_NEAR(tipArea(36.0f, 72.0f), 4071.5136f, 1e-2f);
    EXPECT_NEAR(tipArea(36.0f, 36.0f), 1017.8784f, 1e-2f);
    EXPECT_NEAR(concreteModulusPsi(27579.0f, 2), 4000.435f, 1e-2f); // kN/m2 / 6.894
    EXPECT_FLOAT_EQ(concreteModulusPsi(4e6f, 1), 4e6f);
}

TEST(TzSolver, TransferIsLinearInDepthBetweenCurves)
{
    // Read at 10 in, beyond the curves' ends: 0.95 tmax, so 9.5, 19 and 38 psi at 10, 100, 200 in.
    const std::vector<TzCurve> curves = {sandCurveAt(10, 10), sandCurveAt(100, 20),
                                         sandCurveAt(200, 40)};
    struct {
        float zm, t;
    } cases[] = {
        {5, 4.75f},    // tapers from 0 at the head: 9.5 x 5 / 10
        {10, 9.5f},    // at a curve
        {150, 28.5f},  // half way: 19 + 50 x 19 / 100
        {200, 38.0f},
        {300, 38.0f},  // below the last curve
    };
    for (const auto& c : cases)
        EXPECT_NEAR(transferReadAt(curves, c.zm, 10.0f), c.t, 1e-4f) << c.zm;
    EXPECT_EQ(transferReadAt({}, 50.0f, 1.0f), 0.0f);
}

TEST(TzSolver, WithoutSideResistanceTheShaftShortensByQLOverEA)
{
    const AxialRigidity ae = axialRigidityTable(4e6f, 36.0f, 36.0f, 30.0f, 0.0f);
    const ElementPass p =
        solveElementPass(uniformSandCurves(0.0f), ae, k30Elements, 36.0f, 200000.0f, 0.1f);
    ASSERT_TRUE(p.ok());
    EXPECT_FLOAT_EQ(p.headLoad, 200000.0f);
    // 0.1 + 200000 x 360 / 4.0715136e9 = 0.1176838.
    EXPECT_NEAR(p.headMovement, 0.1176838f, 1e-6f);
    ASSERT_EQ(p.rows.size(), 30u);
}

TEST(TzSolver, StiffShaftCarriesTheTipLoadPlusTheSideAtTheImposedMovement)
{
    const AxialRigidity ae = axialRigidityTable(1e12f, 36.0f, 36.0f, 30.0f, 0.0f);
    const ElementPass p =
        solveElementPass(uniformSandCurves(10.0f), ae, k30Elements, 36.0f, 90000.0f, 0.5f);
    ASSERT_TRUE(p.ok());
    // w / D = 0.5 / 36 = 0.0138889, between sand points 0.012 (0.965) and 0.016 (0.96):
    // t = 10 x (0.965 - 0.0018889 / 0.004 x 0.005) = 9.626389 psi on the whole length;
    // side = 3.1416 x 36 x 360 x 9.626389 = 391939.7 lb.
    EXPECT_NEAR(p.headLoad, 90000.0f + 391939.7f, 2.0f);
    EXPECT_NEAR(p.headMovement, 0.5f, 1e-5f);
}

TEST(TzSolver, LoadsBalanceAtEveryNode)
{
    // A two-layer profile, ordinary concrete, a tip movement that softens the clay.
    const TzLayerTable layers = {{0, 12, 1, 0, 0}, {12, 30, 2, 0, 0}};
    std::vector<TzCurve> curves;
    for (const CurveSite& s : sideCurveSites(layers, tzLayerDepths(layers))) {
        TzCurve c;
        c.z = s.z;
        c.code = s.code;
        c.tmax = s.code == 1 ? 4.0f : 12.0f;
        buildSideCurve(c, 36.0f, kBoundTrend);
        curves.push_back(c);
    }
    const AxialRigidity ae = axialRigidityTable(3e6f, 36.0f, 36.0f, 30.0f, 0.0f);
    const ElementPass p = solveElementPass(curves, ae, k30Elements, 36.0f, 150000.0f, 0.4f);
    ASSERT_TRUE(p.ok());
    double sum = 150000.0;
    float below = 150000.0f, wBelow = 0.4f;
    for (const ElementRow& r : p.rows) {
        EXPECT_EQ(r.Pb, below);
        EXPECT_EQ(r.wb, wBelow);
        EXPECT_NEAR(r.Pt, r.Pb + r.dQ, 1e-2f);
        EXPECT_NEAR(r.Pm, r.Pb + r.dQ / 2, 1e-2f);
        // The element shortens by h Pm / AE; its middle moves less than its top.
        EXPECT_NEAR(r.wt - r.wb, 12.0f * r.Pm / axialRigidityAt(ae, r.zm), 1e-6f);
        EXPECT_GT(r.wn, r.wb);
        EXPECT_LT(r.wn, r.wt);
        sum += r.dQ;
        below = r.Pt;
        wBelow = r.wt;
    }
    EXPECT_NEAR(p.headLoad, sum, 1.0);
    EXPECT_GT(p.headLoad, 150000.0f);
}

TEST(TzSolver, ZeroRigidityStopsThePassInsteadOfGivingNaN)
{
    const AxialRigidity none = axialRigidityTable(0.0f, 36.0f, 36.0f, 30.0f, 0.0f);
    const ElementPass p =
        solveElementPass(uniformSandCurves(10.0f), none, k30Elements, 36.0f, 1000.0f, 0.1f);
    EXPECT_EQ(p.outcome, PassOutcome::NotFinite);
    EXPECT_EQ(p.failedElement, 1);
    EXPECT_FLOAT_EQ(p.failedDepth, 354.0f);
    const AxialRigidity ae = axialRigidityTable(4e6f, 36.0f, 36.0f, 30.0f, 0.0f);
    EXPECT_EQ(solveElementPass(uniformSandCurves(10.0f), ae, k30Elements, 36.0f, NAN, 0.1f).outcome,
              PassOutcome::NotFinite);
}

TEST(TzSolver, IterationCapStopsOrIsAcceptedAsAsked)
{
    const AxialRigidity ae = axialRigidityTable(4e6f, 36.0f, 36.0f, 30.0f, 0.0f);
    PassOptions one;
    one.maxIterations = 1; // a loaded element needs a second look
    const ElementPass stopped =
        solveElementPass(uniformSandCurves(10.0f), ae, k30Elements, 36.0f, 100000.0f, 0.1f, one);
    EXPECT_EQ(stopped.outcome, PassOutcome::CapReached);
    EXPECT_EQ(stopped.failedElement, 1);
    one.acceptCap = true;
    const ElementPass kept =
        solveElementPass(uniformSandCurves(10.0f), ae, k30Elements, 36.0f, 100000.0f, 0.1f, one);
    EXPECT_TRUE(kept.ok());
    EXPECT_EQ(kept.cappedElements, 30);
    EXPECT_EQ(kept.rows.size(), 30u);
}

TEST(TzSolver, TransferStopsAboveTheTopLength)
{
    const AxialRigidity ae = axialRigidityTable(4e6f, 36.0f, 36.0f, 30.0f, 0.0f);
    PassOptions top;
    top.noTransferAbove = 60.0f;
    const ElementPass p =
        solveElementPass(uniformSandCurves(10.0f), ae, k30Elements, 36.0f, 1000.0f, 0.1f, top);
    ASSERT_TRUE(p.ok());
    for (const ElementRow& r : p.rows) {
        if (r.zm < 60.0f)
            EXPECT_EQ(r.t, 0.0f) << r.zm;
        else
            EXPECT_GT(r.t, 0.0f) << r.zm;
    }
}

TEST(TzSolver, ToleranceWidensOnlyWhereA32BitRealNeedsIt)
{
    EXPECT_FLOAT_EQ(elementTolerance(0.0f, 0.0f), 1e-5f);
    EXPECT_FLOAT_EQ(elementTolerance(3.0f, 3.0f), 1e-5f);
    // At 1000 in one step of a 32-bit real is 6.1e-5, more than 1e-5.
    EXPECT_GT(elementTolerance(1000.0f, 1000.0f), 4.0f * 6.1e-5f);
}

TEST(TzSolver, PassesSolvedTogetherAreThePassesSolvedAlone)
{
    // Ordered curves, and curves whose movements fall somewhere (read point by point).
    std::vector<TzCurve> unordered = uniformSandCurves(10.0f);
    unordered[2].w[5] = unordered[2].w[3];
    const std::vector<std::vector<TzCurve>> curveSets = {uniformSandCurves(10.0f), unordered};
    const AxialRigidity ae = axialRigidityTable(4e6f, 36.0f, 36.0f, 30.0f, 0.0f);
    // More passes than are solved side by side, one of them not finite from the tip.
    const std::vector<float> loads = {0.0f, 500.0f, NAN, 20000.0f, 90000.0f, 150000.0f, 4e5f};
    const std::vector<float> movements = {0.00001f, 0.005f, 0.01f, 0.05f, 0.1f, 0.4f, 2.0f};
    PassOptions plain;
    PassOptions capped;
    capped.maxIterations = 1; // the loaded passes stop at an element that needs a second look
    PassOptions accepted = capped;
    accepted.acceptCap = true;
    PassOptions top;
    top.noTransferAbove = 60.0f;
    for (const std::vector<TzCurve>& curves : curveSets) {
        const PreparedShaft shaft = prepareShaft(curves, ae, k30Elements);
        for (const PassOptions* options : {&plain, &capped, &accepted, &top}) {
            const PassOptions& o = *options;
            const std::vector<ElementPass> together =
                solveElementPasses(shaft, 36.0f, loads, movements, o);
            ASSERT_EQ(together.size(), loads.size());
            for (std::size_t k = 0; k < loads.size(); ++k) {
                SCOPED_TRACE(k);
                expectSamePass(together[k],
                               solveElementPass(curves, ae, k30Elements, 36.0f, loads[k],
                                                movements[k], o));
                // An element solved at its first look read its curves at its bottom's movement.
                for (const ElementRow& r : together[k].rows) {
                    if (r.iterations == 1 && !(r.zm < o.noTransferAbove)) {
                        EXPECT_TRUE(sameBits(r.t, transferReadAt(curves, r.zm, r.wb))) << r.zm;
                    }
                }
            }
            if (options == &capped) { // passes stopping at different elements beside going ones
                EXPECT_EQ(together[1].failedElement, 11);
                EXPECT_EQ(together[4].failedElement, 1);
                EXPECT_TRUE(together[0].ok());
            }
        }
    }
    EXPECT_EQ(solveElementPass(curveSets[0], ae, k30Elements, 36.0f, NAN, 0.1f).outcome,
              PassOutcome::NotFinite);
}

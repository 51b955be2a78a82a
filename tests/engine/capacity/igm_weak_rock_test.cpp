#include "capacity/igm_weak_rock.h"

#include "engine/igm_test_profile.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quarn::engine;
using quarn::engine::test::Profile;

namespace {

// Sand to 10 ft, weak rock from 10 to 30 ft (entry 3); a 30 ft shaft of 3 ft.
struct WeakRockProfile : Profile {
    int rock;
    WeakRockProfile(float qu, int icond)
    {
        add(1, 10);
        rock = add(6, 30);
        set(layers.QUR, rock, qu, qu);
        layers.ICOND.top(rock) = icond;
        layers.ICOND.bot(rock) = icond;
        set(layers.SLUMP, rock, 6.89f, 6.89f);
        set(layers.RDELTA, rock, 30, 30);
        set(layers.BDS, rock, 3, 3);
        set(layers.EL, rock, 3600, 3600); // tsf
        set(layers.RQD, rock, 70, 70);
    }
    WeakRockSideInput at(float zdep) const
    {
        WeakRockSideInput in;
        in.layer = rock;
        in.ZDEP = zdep;
        in.DGH = 30;
        in.DIAM = 3;
        in.DIARAT = 1;
        in.EPILE = 288000; // 4e6 psi x 144 / 2000
        return in;
    }
};

bool allFinite(const WeakRockSideResult& r)
{
    const auto& x = r.response;
    for (float v : {r.SBASE, r.QTIP, r.L, r.Ds, x.fa, x.Em, x.n, x.theta, x.b, x.Kf, x.fs,
                    x.shape.s, x.shape.Omega, x.shape.Gamma})
        if (!std::isfinite(v))
            return false;
    for (int i = 0; i < r.warnings.count; ++i)
        if (!std::isfinite(r.warnings.items[static_cast<std::size_t>(i)].value))
            return false;
    return true;
}

} // namespace

TEST(WeakRockSideResistance, RoughSocketByHand)
{
    // TOPIGM 10, L = 10, Ds 3, wt 0.15, zc = 30 - 0.5 x 20 = 20 ft.
    // M: columns 13.12 (0.96) and 26.25 (0.75) at slump 6.89 -> 0.96 - 0.21 x 6.88/13.13
    //    = 0.84996; sigma_n = 150 x 20 x 0.84996 = 2549.89 psf.
    // fa = 0.5 x 41660 = 20830; Em/Ei (RQD 70, closed) 0.70, reduction 0.88 -> fa 18330.4,
    //    Em = 0.7 x 3600 = 2520 tsf; n = 2549.89 / 41660 = 0.061207.
    // s = sqrt(10/3) = 1.825742, g = log10(288000/2520) = 2.057992;
    //    Omega = 1.14 s - 0.44 - 0.05 (s-1) g = 1.556377, Gamma = 0.37 s + 0.13 - 0.15 (s-1) g
    //    = 0.550619.
    // theta = 2000 x 2520 x 1.556377 x 0.15 / (3.1416 x 10 x 18330.4 x 0.550619) = 3.710758
    // Kf = n + (theta-n)(1-n)/(1-2n+theta) = 0.807919 -> fs = 14809.48 psf.
    // b = 2 x 0.64159197 x 2520 x r [200 (1+r)(s-Omega)/(957.5597 x 10 x Gamma)]^0.67/(1+r),
    //    r = 10/3 -> 308.0944; tip min(2.5 x 41660, 20.88 x 45.72^0.67 x 308.0944 = 83307.76)
    //    -> QTIP = 0.7854 x 9 x 83307.76 / 2000 = 294.4346 tons.
    WeakRockProfile p(41660, 1);
    WeakRockCaseState state;
    const WeakRockSideResult r = WeakRockSideResistance(p.layers, p.at(20), state);
    EXPECT_FLOAT_EQ(r.socket.TOPIGM, 10.0f);
    EXPECT_FLOAT_EQ(r.L, 10.0f);
    EXPECT_FLOAT_EQ(r.zc, 20.0f);
    EXPECT_NEAR(r.response.M, 0.849962f, 1e-5f);
    EXPECT_NEAR(r.response.sigmaN, 2549.886f, 0.01f);
    EXPECT_NEAR(r.response.fa, 18330.4f, 0.05f);
    EXPECT_FLOAT_EQ(r.response.Em, 2520.0f);
    EXPECT_NEAR(r.response.n, 0.0612071f, 1e-6f);
    EXPECT_NEAR(r.response.shape.Omega, 1.556377f, 1e-5f);
    EXPECT_NEAR(r.response.shape.Gamma, 0.550619f, 1e-5f);
    EXPECT_NEAR(r.response.theta, 3.710758f, 1e-4f);
    EXPECT_NEAR(r.response.Kf, 0.807919f, 1e-5f);
    EXPECT_NEAR(r.response.b, 308.0944f, 0.01f);
    EXPECT_NEAR(r.SBASE, 14809.48f, 0.5f);
    EXPECT_NEAR(r.QTIP, 294.4346f, 0.01f);
    EXPECT_EQ(r.warnings.count, 0); // L/D 6.67 and 8.67, Ec/Em 114.3, Ds 3
}

TEST(WeakRockSideResistance, LaterDiameterTakesTheSocketLengthFromTheGivenBottomBds)
{
    // Second diameter 4.5 ft of a run that started at 3 ft (DIARAT 1.5), point 1 ft below the
    // socket top: L = max(bottom BDS 3 ft as given, 11 - 10) = 3 ft, not the scaled 4.5 ft;
    // Ds = 3 x 1.5 = 4.5 ft, s = sqrt(3 / 4.5) = 0.816497.
    WeakRockProfile p(41660, 1);
    WeakRockSideInput in = p.at(11);
    in.DIAM = 4.5f;
    in.DIARAT = 1.5f;
    WeakRockCaseState state;
    const WeakRockSideResult r = WeakRockSideResistance(p.layers, in, state);
    EXPECT_FLOAT_EQ(r.L, 3.0f);
    EXPECT_FLOAT_EQ(r.Ds, 4.5f);
    EXPECT_NEAR(r.response.shape.s, 0.816497f, 1e-6f);
    // Further down the depth below the socket top decides: 16 - 10 = 6 ft.
    in.ZDEP = 16;
    EXPECT_FLOAT_EQ(WeakRockSideResistance(p.layers, in, state).L, 6.0f);
}

TEST(WeakRockSideResistance, RockStrengthCapsTheTip)
{
    // As above with qu 20830: fa = 0.5 x 20830 x 0.88 = 9165.2, theta 7.421516, n 0.122414,
    // Kf 0.905811 -> fs 8301.94; the tip is 2.5 qu = 52075 psf -> 0.7854 x 9 x 52075 / 2000.
    WeakRockProfile p(20830, 1);
    WeakRockCaseState state;
    const WeakRockSideResult r = WeakRockSideResistance(p.layers, p.at(20), state);
    EXPECT_NEAR(r.response.Kf, 0.905811f, 1e-5f);
    EXPECT_NEAR(r.SBASE, 8301.94f, 0.5f);
    EXPECT_NEAR(r.QTIP, 184.0487f, 0.01f);
}

TEST(WeakRockSideResistance, SmoothSocketReportsFa)
{
    // ICOND 2: fa = alpha x qu x tan 30 / tan 30 x 0.88 with alpha from sigma_n/pa 1.20522
    // at qu 20830 (columns 1 and 2: 0.145 + 0.20522 x 0.09 = 0.163470) -> 2996.47 psf.
    WeakRockProfile p(20830, 2);
    WeakRockCaseState state;
    const WeakRockSideResult r = WeakRockSideResistance(p.layers, p.at(20), state);
    EXPECT_NEAR(r.response.alpha, 0.163470f, 1e-5f);
    EXPECT_NEAR(r.SBASE, 2996.47f, 0.1f);
    EXPECT_FLOAT_EQ(r.SBASE, r.response.fa);
    EXPECT_LT(r.response.fs, r.SBASE);
}

TEST(WeakRockSideResistance, InterfaceConditionPicksFormAndJointRow)
{
    struct {
        int icond;
        float modulusRatio; // Em/Ei at RQD 70
        bool rough;
    } const cases[] = {{1, 0.70f, true}, {2, 0.70f, false}, {3, 0.30f, true}, {4, 0.30f, false}};
    for (const auto& c : cases) {
        WeakRockProfile p(20830, c.icond);
        WeakRockCaseState state;
        const WeakRockSideResult r = WeakRockSideResistance(p.layers, p.at(20), state);
        EXPECT_FLOAT_EQ(r.response.modulusRatio, c.modulusRatio) << c.icond;
        if (c.rough) {
            EXPECT_FLOAT_EQ(r.response.fa, 0.5f * 20830.0f * r.response.reduction) << c.icond;
            EXPECT_FLOAT_EQ(r.response.n, r.response.sigmaN / 20830.0f) << c.icond;
            EXPECT_FLOAT_EQ(r.SBASE, r.response.fs) << c.icond;
        } else {
            EXPECT_FLOAT_EQ(r.SBASE, r.response.fa) << c.icond;
        }
    }
}

TEST(WeakRockSideResistance, SiSlumpIsConvertedToInches)
{
    EXPECT_TRUE(isSI("SI"));
    EXPECT_TRUE(isSI("si"));
    EXPECT_FALSE(isSI("EN"));
    EXPECT_NEAR(slumpInches(0.15f, true), 5.905512f, 1e-5f);
    EXPECT_FLOAT_EQ(slumpInches(6.0f, false), 6.0f);

    // 0.175 m = 6.8898 in: practically the English case's 6.89 in.
    WeakRockProfile p(41660, 1);
    Profile::set(p.layers.SLUMP, p.rock, 0.175f, 0.175f);
    WeakRockSideInput in = p.at(20);
    in.UNITS = "SI";
    WeakRockCaseState state;
    EXPECT_NEAR(WeakRockSideResistance(p.layers, in, state).response.M, 0.849962f, 1e-4f);
}

TEST(WeakRockSideResistance, IntactModulusIsTheMeanOverTheCase)
{
    WeakRockProfile p(41660, 1);
    Profile::set(p.layers.EL, p.rock, 2000, 6000);
    WeakRockCaseState state;
    WeakRockSideResistance(p.layers, p.at(10), state); // EL 2000 at the layer top
    const WeakRockSideResult second = WeakRockSideResistance(p.layers, p.at(20), state);
    EXPECT_FLOAT_EQ(state.EICOUNT, 2.0f);
    EXPECT_FLOAT_EQ(second.response.Em, 0.7f * 3000.0f); // Ei = (2000 + 4000) / 2

    state.reset(); // a new case forgets the earlier points
    const WeakRockSideResult fresh = WeakRockSideResistance(p.layers, p.at(20), state);
    EXPECT_FLOAT_EQ(fresh.response.Em, 0.7f * 4000.0f);
}

TEST(WeakRockSideResistance, SocketWarningsOncePerCaseInRockMsg)
{
    // A 1.5 ft socket: the diameter warning at every point, ROCKMSG.DAT only at the first.
    WeakRockProfile p(41660, 1);
    Profile::set(p.layers.BDS, p.rock, 1.5f, 1.5f);
    WeakRockCaseState state;
    const WeakRockSideResult a = WeakRockSideResistance(p.layers, p.at(15), state);
    const WeakRockSideResult b = WeakRockSideResistance(p.layers, p.at(16), state);
    ASSERT_EQ(a.warnings.count, 1);
    ASSERT_EQ(b.warnings.count, 1);
    EXPECT_EQ(a.warnings.items[0].kind, SocketWarningKind::SocketDiameter);
    EXPECT_FLOAT_EQ(a.warnings.items[0].value, 1.5f);
    EXPECT_TRUE(a.warnings.items[0].toRockMsg);
    EXPECT_FALSE(b.warnings.items[0].toRockMsg);

    // Scaled with the case diameter: 1.5 x 4 = 6 ft warns too; 1.64 and 5 ft do not.
    struct {
        float ratio;
        int count;
    } const scaled[] = {{4.0f, 1}, {1.64f / 1.5f, 0}, {5.0f / 1.5f, 0}};
    for (const auto& c : scaled) {
        WeakRockSideInput in = p.at(20);
        in.DIARAT = c.ratio;
        in.DIAM = 3 * c.ratio;
        WeakRockCaseState fresh;
        const WeakRockSideResult r = WeakRockSideResistance(p.layers, in, fresh);
        int diameterWarnings = 0;
        for (int i = 0; i < r.warnings.count; ++i)
            diameterWarnings +=
                r.warnings.items[static_cast<std::size_t>(i)].kind == SocketWarningKind::SocketDiameter;
        EXPECT_EQ(diameterWarnings, c.count) << r.Ds;
    }
}

TEST(WeakRockSideResistance, GuardedCasesStayFinite)
{
    struct Case {
        const char* what;
        void (*edit)(WeakRockProfile&, WeakRockSideInput&);
    };
    const Case cases[] = {
        // The walk's last step may lie below the rounded bottom: no socket is found and the
        // length was 0 (L / Ds of 0 under the root, theta divided by 0).
        {"point below the rock", [](WeakRockProfile&, WeakRockSideInput& in) { in.ZDEP = 30.4f; }},
        // Template default socket diameter of 0: the shaft diameter is used.
        {"socket diameter 0",
         [](WeakRockProfile& p, WeakRockSideInput&) { Profile::set(p.layers.BDS, p.rock, 0, 0); }},
        // No intact modulus: log10(Ec / 0) and Em / sigma_n of 0 / 0.
        {"modulus 0",
         [](WeakRockProfile& p, WeakRockSideInput&) { Profile::set(p.layers.EL, p.rock, 0, 0); }},
        // Rock far stiffer than the concrete: s - Omega below 0 under the 0.67 power.
        {"rock stiffer than the shaft",
         // L 19, Ds 2: s 3.08, g = log10(288000 / 4e6) = -1.14 -> s - Omega = -0.11.
         [](WeakRockProfile& p, WeakRockSideInput& in) {
             Profile::set(p.layers.EL, p.rock, 4.0e6f, 4.0e6f);
             Profile::set(p.layers.RQD, p.rock, 100, 100);
             Profile::set(p.layers.BDS, p.rock, 2, 2);
             in.ZDEP = 29;
         }},
        // No strength: n = sigma_n / 0.
        {"strength 0",
         [](WeakRockProfile& p, WeakRockSideInput&) { Profile::set(p.layers.QUR, p.rock, 0, 0); }},
    };
    for (const auto& c : cases) {
        WeakRockProfile p(41660, 1);
        WeakRockSideInput in = p.at(20);
        c.edit(p, in);
        WeakRockCaseState state;
        const WeakRockSideResult r = WeakRockSideResistance(p.layers, in, state);
        EXPECT_TRUE(allFinite(r)) << c.what;
        EXPECT_GE(r.response.Kf, 0.0f) << c.what;
        EXPECT_LE(r.response.Kf, 1.0f) << c.what;
        EXPECT_GE(r.QTIP, 0.0f) << c.what;
    }
}

TEST(WeakRockSideResistance, SocketDiameterZeroMeansTheShaft)
{
    WeakRockProfile p(41660, 1);
    Profile::set(p.layers.BDS, p.rock, 0, 0);
    WeakRockSideInput in = p.at(20);
    in.DIAM = 3;
    WeakRockCaseState state;
    const WeakRockSideResult r = WeakRockSideResistance(p.layers, in, state);
    EXPECT_FLOAT_EQ(r.Ds, 3.0f);
    EXPECT_NEAR(r.QTIP, 294.4346f, 0.01f); // the 3 ft socket of the first case
}

TEST(WeakRockSideResistance, NoModulusCarriesNoSideOrBase)
{
    WeakRockProfile p(41660, 1);
    Profile::set(p.layers.EL, p.rock, 0, 0);
    WeakRockCaseState state;
    const WeakRockSideResult r = WeakRockSideResistance(p.layers, p.at(20), state);
    EXPECT_FLOAT_EQ(r.SBASE, 0.0f); // theta 0 -> Kf 0
    EXPECT_FLOAT_EQ(r.QTIP, 0.0f);  // b 0
    ASSERT_EQ(r.warnings.count, 1);
    EXPECT_EQ(r.warnings.items[0].kind, SocketWarningKind::ModulusRatio);
}

TEST(WeakRockKf, StaysBetweenZeroAndOne)
{
    struct {
        const char* what;
        float n, theta, expected;
    } const cases[] = {
        {"theta up to n is Kf", 0.3f, 0.2f, 0.2f},
        // 0.3 + 0.5 x 0.7 / (0.7 - 0.3 + 0.8) = 0.591667
        {"beyond n", 0.3f, 0.8f, 0.591667f},
        {"theta far beyond n tends to 1", 0.3f, 1e6f, 1.0f},
        {"negative theta", 0.3f, -0.5f, 0.0f},
        {"theta above 1 below n", 1.5f, 1.2f, 1.0f},
        // n >= 1: the formula wherever it is finite and inside 0..1.
        // qu 3000 psf, n 1.5: 1.5 + 31.75 x (-0.5) / 31.25 = 0.992.
        {"n 1.5, theta 33.25", 1.5f, 33.25f, 0.992f},
        // n 1: 1 + 0 = 1 for every theta beyond n.
        {"n 1", 1.0f, 4.0f, 1.0f},
        // above 1: 2.9 + 0.1 x (-1.9) / (-1.8) = 3.006; 1.5 + 0.3 x (-0.5) / (-0.2) = 2.25.
        {"n 2.9, theta 3 (above 1)", 2.9f, 3.0f, 1.0f},
        {"n 1.5, theta 1.8 (above 1)", 1.5f, 1.8f, 1.0f},
        // the pole theta = 2n - 1: fully mobilised.
        {"n 2, theta 3 (pole)", 2.0f, 3.0f, 1.0f},
        {"n 1.5, theta 2 (pole)", 1.5f, 2.0f, 1.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(weakRockKf(c.n, c.theta), c.expected, 1e-5f) << c.what;
}

TEST(WeakRockShape, FactorsAndBaseTermGuards)
{
    // L 10, Ds 2.5 -> s 2; Ec/Em 100 -> g 2: Omega = 2.28 - 0.44 - 0.1 = 1.74,
    // Gamma = 0.74 + 0.13 - 0.3 = 0.57.
    const SocketShape f = socketShapeFactors(10, 2.5f, 100000, 1000);
    EXPECT_FLOAT_EQ(f.s, 2.0f);
    EXPECT_NEAR(f.Omega, 1.74f, 1e-6f);
    EXPECT_NEAR(f.Gamma, 0.57f, 1e-6f);

    // L 48, Ds 3 -> s 4; Ec/Em 0.1 -> g -1: Omega = 4.56 - 0.44 + 0.15 = 4.27 > s.
    const SocketShape stiff = socketShapeFactors(48, 3, 1000, 10000);
    EXPECT_NEAR(stiff.Omega, 4.27f, 1e-5f);
    EXPECT_FLOAT_EQ(weakRockBaseTerm(10000, 48, 3, stiff), 0.0f);

    EXPECT_FLOAT_EQ(weakRockBaseTerm(1000, 10, 2.5f, SocketShape{2.0f, 1.74f, 0.0f}), 0.0f);
    EXPECT_GT(weakRockBaseTerm(1000, 10, 2.5f, f), 0.0f);
    EXPECT_FLOAT_EQ(weakRockTheta(1000, 1.74f, 0.1f, 10, 5000, -0.2f), 0.0f);
}

TEST(WeakRockCaseState, KeepsTheFirstWeakRockSideOfTheCase)
{
    WeakRockCaseState state;
    state.keepFirstWeakRockSide(12.5f);
    state.keepFirstWeakRockSide(40.0f);
    EXPECT_FLOAT_EQ(state.firstWeakRockSide, 12.5f);
    state.reset();
    state.keepFirstWeakRockSide(30.0f);
    EXPECT_FLOAT_EQ(state.firstWeakRockSide, 30.0f);
}

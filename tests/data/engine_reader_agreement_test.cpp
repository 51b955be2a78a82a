// The analysis library reads the project file on its own; both readers must find the same
// values in every project file.

#include "data/mode_codes.h"
#include "data/project_file_reader.h"
#include "data/project_file_writer.h"
#include "data/unit_codes.h"

#include "base/engine_error.h"
#include "core/mode_codes.h"
#include "core/soil_type.h"
#include "core/units.h"
#include "input/project_reader.h"
#include "text/free_reader.h"
#include "text/input_file.h"

#include "project_file_host.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

using namespace quarn;
using namespace quarn::test;
using quarn::engine::RunState;

namespace {

// The library's reading of a project text, before any conversion.
std::unique_ptr<RunState> engineRead(const std::string& text)
{
    auto rs = std::make_unique<RunState>();
    engine::InputFile in("p.qn8d", text);
    engine::FreeReader rd(in);
    engine::readTitleLine(*rs, rd);
    engine::readRunLines(*rs, rd);
    engine::readLayerBlocks(*rs, rd);
    engine::readTzDepthLines(*rs, rd);
    return rs;
}

// The library keeps 32-bit reals of the same text.
void same(Real engineValue, Extended programValue, const std::string& what)
{
    EXPECT_FLOAT_EQ(engineValue, static_cast<Real>(programValue)) << what;
}

void compareLayer(const TGridTable& D, int r, const engine::Layers& L, bool si)
{
    const int i = r + 2;  // the library's layer entries start after the ground surface
    const std::string at = "layer " + std::to_string(r + 1) + " ";
    const int soilType = D.Data(kSoilTypeCol, r).Int();
    same(L.KSOIL(i), soilType, at + "KSOIL");
    same(L.XBOT(i), D.Data(kBottomDepthCol, r).Float(), at + "XBOT");
    same(L.RFSIDE(i), D.Data(kRFSideCol, r).Float(), at + "RFSIDE");
    same(L.RFTIP(i), D.Data(kRFTipCol, r).Float(), at + "RFTIP");
    const TGridTable& S = *D.Data(kLayerDataCol, r).Data();
    for (int k : {kLayerTopRow, kLayerBottomRow}) {
        const bool top = k == kLayerTopRow;
        auto tb = [&](const engine::Layers::TB& values) { return top ? values.top(i) : values.bot(i); };
        auto cell = [&](int col) { return S.Data(col, k).Float(); };
        auto count = [&](int col) { return static_cast<Extended>(S.Data(col, k).Int()); };
        const std::string where = at + (top ? "top " : "bottom ");
        // A limit of 0 means none; the library stores its large stand-in.
        same(tb(L.TRANLM), engine::noLimitValue(static_cast<Real>(D.Data(kMaxSideFrictionCol, r).Float()), si),
             where + "TRANLM");
        same(tb(L.QMAX), engine::noLimitValue(static_cast<Real>(D.Data(kMaxEndBearingCol, r).Float()), si),
             where + "QMAX");
        switch (soilType) {
        case kSand: {
            same(tb(L.GAMMA), cell(0), where + "GAMMA");
            same(tb(L.PHI), cell(1), where + "PHI");
            same(tb(L.CU), cell(6), where + "DELTA as read");
            same(tb(L.BLOWS), count(2), where + "BLOWS");
            const int method = S.Data(5, kLayerBottomRow).Int();
            same(L.KSIDE(i), method, where + "KSIDE");
            same(tb(L.COEF), cell(method == 1 ? 3 : method == 2 ? 4 : 7), where + "coefficient");
            break;
        }
        case kClay:
        case kShale:
            same(tb(L.NC), cell(4), where + "NC");
            same(tb(L.GAMMA), cell(0), where + "GAMMA");
            same(tb(L.CU), cell(1), where + "CU");
            // The program's current-version reader clears a shale layer's blow count.
            if (soilType == kClay)
                same(tb(L.BLOWS), count(2), where + "BLOWS");
            same(tb(L.COEF), cell(3), where + "ALPHA");
            break;
        case kStrongRockEitherOr:
        case kStrongRockBoth:
        case kWeakRock:
            same(tb(L.QUR), cell(0), where + "QUR");
            if (soilType == kWeakRock) {
                EXPECT_EQ(top ? L.ICOND.top(i) : L.ICOND.bot(i), S.Data(1, k).Int()) << where << "ICOND";
                same(tb(L.SLUMP), cell(2), where + "SLUMP");
                same(tb(L.RDELTA), cell(3), where + "RDELTA");
            } else {
                same(tb(L.QUCON), cell(1), where + "QUCON");
                same(tb(L.CS), cell(2), where + "CS");
                same(tb(L.DISCT), cell(3), where + "DISCT");
            }
            same(tb(L.BDS), cell(4), where + "BDS");
            same(tb(L.EL), cell(5), where + "EL");
            same(tb(L.RQD), cell(6), where + "RQD");
            same(tb(L.GAMMA), cell(7), where + "GAMMA");
            break;
        case kDecomposedRock:
            same(tb(L.GAMMA), cell(0), where + "GAMMA");
            same(tb(L.BLOWS), count(1), where + "BLOWS");
            same(tb(L.POIS), cell(2), where + "POIS");
            same(tb(L.EL), cell(3), where + "EL");
            same(tb(L.BDS), cell(4), where + "BDS");
            break;
        case kGravellySand:
        case kGravel:
            same(tb(L.GAMMA), cell(0), where + "GAMMA");
            same(tb(L.BLOWS), count(1), where + "BLOWS");
            same(tb(L.COEF), cell(2), where + "BETA");
            break;
        default:
            ADD_FAILURE() << where << "soil type " << soilType;
        }
    }
}

void compare(const TFileTestHost& host, const TProgramData& p, const RunState& rs)
{
    EXPECT_EQ(rs.IUNIT, p.Units());
    for (auto [engineValue, programValue, name] :
         {std::tuple{rs.METHOD, p.METHOD, "METHOD"}, {rs.KCYCL, p.KCYCL, "KCYCL"}, {rs.IMOD, p.IMOD, "IMOD"},
          {rs.NLRFD, p.NLRFD, "NLRFD"}, {rs.IPENT, p.IPENT, "IPENT"}, {rs.IChart, p.IChart, "IChart"},
          {rs.UseElevation, p.UseElevation, "UseElevation"}, {rs.PrintTZCurves, p.PrintTZCurves, "PrintTZCurves"}})
        EXPECT_EQ(engineValue, programValue) << name;
    for (auto [engineValue, programValue, name] :
         {std::tuple{rs.RCYCL, p.RCYCL, "RCYCL"}, {rs.PINC, p.PINC, "PINC"},
          {rs.ValElevation, p.ValElevation, "ValElevation"}, {rs.DSTART, p.DSTART, "DSTART"},
          {rs.DIALIM, p.DIALIM, "DIALIM"}, {rs.RATIO, p.RATIO, "RATIO"}, {rs.BELANGL, p.BELANGL, "BELANGL"},
          {rs.TOPLENG, p.TOPLENG, "TOPLENG"}, {rs.BS, p.BS, "BS"}, {rs.EPILE, p.EPILE, "EPILE"},
          {rs.WTD, p.WTD, "WTD"}, {rs.P, p.METHOD == kDesignLoadGiven ? p.LPD : p.PD, "P"}, {rs.FST, p.FST, "FST"},
          {rs.FSB, p.FSB, "FSB"}})
        same(engineValue, programValue, name);
    if (p.IChart > 0) {
        same(rs.DIAMINCR, p.DIAMINCR, "DIAMINCR");
        ASSERT_EQ(rs.NPOINTPD, p.NPOINTPD);
        for (int j = 1; j <= rs.NPOINTPD; ++j)
            same(rs.PDSETT(j), p.PDSETT[static_cast<std::size_t>(j - 1)], "PDSETT " + std::to_string(j));
    }
    const TGridTable& D = *host.tables.D;
    ASSERT_EQ(rs.layers.NLAYER, D.RowCount());
    for (int r = 0; r < D.RowCount(); ++r)
        compareLayer(D, r, rs.layers, p.Units() == kSIUnits);
    if (p.PrintTZCurves == 1) {
        const TGridTable& depths = *host.tables.TblTZDepth;
        ASSERT_EQ(rs.NTZ, depths.RowCount());
        for (int j = 1; j <= rs.NTZ; ++j)
            same(rs.TZDEP(j), depths.Data(0, j - 1).Float(), "TZDEP " + std::to_string(j));
    }
}

struct TAgreementCase {
    const char* file;
    int filter;
};

void PrintTo(const TAgreementCase& c, std::ostream* os) { *os << c.file; }

class ReadersAgree : public ::testing::TestWithParam<TAgreementCase> {};

// An older version reaches the library only as the current version the program writes.
TEST_P(ReadersAgree, OnEveryValueBothHold)
{
    const TAgreementCase& c = GetParam();
    TFileTestHost host;
    auto data = CreateFromFile(host, fixturePath(c.file), c.filter);
    ASSERT_TRUE(host.messages.empty()) << host.messages.front();
    const std::string text =
        c.filter == kCurrentVersionFilter ? fileBytes(fixturePath(c.file)) : ProjectFileText(*data);
    const auto rs = engineRead(text);
    compare(host, *data, *rs);
}

INSTANTIATE_TEST_SUITE_P(
    ProjectFiles, ReadersAgree,
    ::testing::Values(TAgreementCase{"sampleA_english.qn8d", 1}, TAgreementCase{"sampleB_si_rock_charts.qn8d", 1},
                      TAgreementCase{"expected_new_project.qn8d", 1}, TAgreementCase{"expected_C_as_current.qn8d", 1},
                      TAgreementCase{"expected_D_as_current.qn8d", 1},
                      TAgreementCase{"expected_oldest_imod0_as_current.qn8d", 1},
                      TAgreementCase{"expected_save_dialim_with_lengths.qn8d", 1},
                      TAgreementCase{"expected_save_method_from_length.qn8d", 1},
                      TAgreementCase{"save_dialim_with_lengths.qn8d", 1}, TAgreementCase{"save_method_from_length.qn8d", 1},
                      TAgreementCase{"sampleC_previous_version.qnd", 2}, TAgreementCase{"sampleD_oldest_version.qnd", 3},
                      TAgreementCase{"oldest_imod0.qnd", 3}));

// The program and the library name the soil types alike, with the same codes.
TEST(ReadersAgree, OnTheSoilTypeCodes)
{
    const std::pair<SoilType, engine::SoilType> codes[] = {
        {kNoSoil, engine::kNoSoil},
        {kSand, engine::kSand},
        {kClay, engine::kClay},
        {kShale, engine::kShale},
        {kStrongRockEitherOr, engine::kStrongRockEitherOr},
        {kDecomposedRock, engine::kDecomposedRock},
        {kWeakRock, engine::kWeakRock},
        {kStrongRockBoth, engine::kStrongRockBoth},
        {kGravellySand, engine::kGravellySand},
        {kGravel, engine::kGravel},
    };
    int expected = 0;
    for (auto [program, library] : codes) {
        EXPECT_EQ(static_cast<int>(program), expected);
        EXPECT_EQ(static_cast<int>(library), expected);
        ++expected;
    }
}

// The program and the library name the codes of the modes and of the unit system alike, with
// the codes the project file holds.
TEST(ReadersAgree, OnTheModeCodes)
{
    const struct {
        int program, library, code;
        const char* name;
    } codes[] = {
        {kDesignLoadGiven, engine::kDesignLoadGiven, 1, "METHOD design load given"},
        {kShaftLengthGiven, engine::kShaftLengthGiven, 2, "METHOD shaft length given"},
        {kCompression, engine::kCompression, 1, "KCYCL compression"},
        {kUplift, engine::kUplift, 2, "KCYCL uplift"},
        {kLrfd, engine::kLrfd, 1, "NLRFD LRFD"},
        {kAsd, engine::kAsd, 2, "NLRFD ASD"},
        {kEnglishUnits, engine::kEnglishUnits, 1, "units English"},
        {kSIUnits, engine::kSIUnits, 2, "units SI"},
    };
    for (const auto& c : codes) {
        EXPECT_EQ(c.program, c.code) << c.name;
        EXPECT_EQ(c.library, c.code) << c.name;
    }
}

TEST(ReadersAgree, BothRefuseAFileThatEndsEarly)
{
    const std::string path = fixturePath("bad_truncated_after_layer2.qn8d");
    TFileTestHost host;
    auto data = CreateFromFile(host, path, kCurrentVersionFilter);
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_THROW(engineRead(fileBytes(path)), engine::EngineIoError);
}

} // namespace

#pragma once
// One project: the scalar inputs, with the soil-layer tables held by the host (the main
// window). The project file writer and readers work on these fields and tables.

#include "data/main_tables.h"
#include "data/mode_codes.h"
#include "data/utils.h"

#include <array>
#include <string>

namespace quarn {

// What the project asks of the window that holds it; tests provide a recording one.
class TProjectHost {
public:
    virtual ~TProjectHost() = default;
    // The main window's grid tables.
    virtual TMainTables& Tables() = 0;
    // Closes every child window (data dialogs, table editors, plots, views).
    virtual void CloseChildWindows() = 0;
    virtual void SetDataChanged(bool changed) = 0;
    // Open dialogs that show unit-dependent scalars (shaft properties, water table,
    // shaft length, design load, factors of safety) load their values again.
    virtual void ReloadUnitDialogs() = 0;
    // An information box with OK.
    virtual void ShowMessage(const std::string& text) = 0;
};

inline constexpr int kSettlementCount = 10;
inline constexpr const char* kDefaultFileName = "NewQuarn.qn8d";
inline constexpr const char* kDefaultTitle = "New Pile";

// Factors of the unit switch between English and SI (Units): a length (ft | m), a
// settlement (in | m), a load (tons | kN) and a modulus (lbs/in^2 | kN/m^2). Each pair is
// exactly reciprocal and equal to the factor of the tables' unit codes L2, L, F2, F/L^2.
Extended lengthSwitchFactor(int fromUnits, int toUnits);
Extended settlementSwitchFactor(int fromUnits, int toUnits);
Extended loadSwitchFactor(int fromUnits, int toUnits);
Extended modulusSwitchFactor(int fromUnits, int toUnits);

// What one way of design set aside for the other while the project is open: a design load
// given sets the shaft length aside with its multiple-lengths and design-chart ticks, a shaft
// length given sets the design load aside; each in the unit system it was given in (1 or 2).
// Never written to a file.
struct TSetAside {
    Extended Length = 0.0L;  // 0: none
    int IPENT = 0;
    int IChart = 0;
    int LengthUnits = 1;
    Extended Load = 0.0L;    // 0: none
    int LoadUnits = 1;
};

class TProgramData {
public:
    // A new project (Create): the defaults below, English units, every table of the host
    // at its minimum rows, child windows closed, the project unchanged.
    explicit TProgramData(TProjectHost& host);

    // The zero state the project-file readers start from: every number 0, English units,
    // empty texts; nothing is done to the host or its tables.
    struct TBlank {};
    TProgramData(TProjectHost& host, TBlank);

    TProgramData(const TProgramData&) = delete;
    TProgramData& operator=(const TProgramData&) = delete;

    TProjectHost& Host() const { return *fHost; }

    int Units() const { return fUnits; }
    // The unit switch: clamps to 1 or 2, converts the scalar fields when the system
    // changes, then sets every table of the host and has the open dialogs reload.
    void SetUnits(int units);

    // The ten default settlements in inches, or in metres in an SI project.
    void InitPDSET();

    std::string FileName;
    std::string Title;
    Extended PINC = 0.0L;           // depth increment of the report output, ft | m
    int PrintTZCurves = 0;          // 1: additional t-z curves at the depths of TblTZDepth
    int METHOD = 0;                 // kDesignLoadGiven, kShaftLengthGiven
    int KCYCL = 0;                  // kCompression, kUplift
    Extended RCYCL = 0.0L;          // reduction factor for uplift loading
    Extended DSTART = 0.0L;         // minimum shaft diameter, ft | m
    Extended DIALIM = 0.0L;         // maximum shaft diameter (0: as DSTART), ft | m
    Extended RATIO = 0.0L;          // base diameter to shaft diameter (0: straight)
    Extended BELANGL = 0.0L;        // bell angle to the vertical, degrees
    Extended TOPLENG = 0.0L;        // upper zone without side friction, ft | m
    Extended BS = 0.0L;             // bottom portion without side friction, ft | m
    Extended EPILE = 0.0L;          // modulus of the shaft, lbs/in^2 | kN/m^2
    Extended WTD = 0.0L;            // depth of the water table, ft | m
    Extended PD = 0.0L;             // shaft length (kShaftLengthGiven), ft | m
    Extended PDMIN = 0.0L;          // minimum shaft length of the length range, ft | m
    Extended PDINCR = 0.0L;         // shaft length increment, ft | m
    Extended DIAMINCR = 0.0L;       // diameter increment of the design charts, ft | m
    int NPOINTPD = 0;               // design-chart settlements in use
    std::array<Extended, kSettlementCount> PDSETT{};  // design-chart settlements, in | m
    Extended FST = 0.0L;            // factor of safety on the ultimate side friction
    Extended FSB = 0.0L;            // factor of safety on the ultimate base capacity
    Extended LPD = 0.0L;            // design load (kDesignLoadGiven), tons | kN
    Extended ValElevation = 0.0L;   // elevation of the top of the shaft, ft | m
    int UseElevation = 0;           // 1: depths labelled as elevations below ValElevation
    int ID2 = 0;                    // load-settlement bound code of the first case
    int IPENT = 0;                  // 1 multiple shaft lengths
    int IChart = 0;                 // 1 design charts
    int IMOD = 0;                   // 1 granular tip ramp and base-diameter reduction
    int Yesnewversion = 0;          // 0 when read from the oldest file version
    int NLRFD = 0;                  // kLrfd, kAsd
    // Set while a file read has not reached its end: saving then asks for a new name, so
    // the part read never replaces the whole file.
    bool ReadIncomplete = false;
    // Kept for the input dialogs, which bring it back (app/core/dialogs/input_dialog_logic.h).
    TSetAside SetAside;

private:
    void convertScalars(int fromUnits, int toUnits);

    TProjectHost* fHost;
    int fUnits = 1;
    // The converted scalars before and after the last unit switch, and the units switched
    // from (0: none), so that switching back without an edit gives the values back exactly.
    static constexpr std::size_t kSwitchedScalars = 13 + kSettlementCount;
    std::array<Extended, kSwitchedScalars> fBeforeSwitch{};
    std::array<Extended, kSwitchedScalars> fAfterSwitch{};
    int fUnitsBefore = 0;
};

}  // namespace quarn

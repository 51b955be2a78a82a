#pragma once
// The writer of the current project file version: the project's scalars and the host's
// soil-layer tables, one line per record, items separated by one blank.

#include "data/program_data.h"
#include "data/utils.h"

#include <string>

namespace quarn {

// The text of a real in the file: 8 significant digits with the files' decimal point.
std::string FormatProjectFloat(Extended x);

// The design control as a save settles it: METHOD by the shaft length PD or the design load
// LPD, the other one 0, and with it IPENT, IChart and DIALIM.
struct TDesignControl {
    int METHOD = kShaftLengthGiven;
    Extended PD = 0;
    Extended LPD = 0;
    int IPENT = 0;
    int IChart = 0;
    Extended DIALIM = 0;
};
TDesignControl SettledDesignControl(const TProgramData& data);

// The whole file for the project, CR LF line ends. Settles the project on the way as saving
// does: METHOD by the shaft length, PD or LPD, IPENT, IChart, DIALIM, Yesnewversion, ID2.
// A value that is not finite raises EInOutError, as no file may receive one.
std::string ProjectFileText(TProgramData& data);

// Writes the project file named by FileName (through a temporary file beside it), then
// marks the host unchanged and the project as written whole. A failure raises EInOutError
// and leaves the old file and the changed state as they were.
void Save(TProgramData& data);

// Whether saving must first ask the user for a file name: a project never saved, read
// from an older version, or read only in part (its file must not be replaced by the part).
bool NeedsSaveAs(const TProgramData& data);

} // namespace quarn

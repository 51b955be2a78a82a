#pragma once
// What the project commands ask of the main window: its caption and result buttons, its
// child windows, its prompts and file dialogs, and the plots it owns.

#include <optional>
#include <string>

namespace quarn {

enum class TSaveAnswer { Yes, No, Cancel };

// The open dialog's answer: the file and the filter index (from 1) it was chosen through.
struct TOpenChoice {
    std::string FileName;
    int FilterIndex = 1;
};

// The result flags of the main window and the report's availability.
struct TResultState {
    bool ShowOutput = false;      // result plots were read
    bool showtzcurves = false;    // t-z and Q-w curves were read
    bool showloadcurves = false;  // the load distribution was read
    bool ReportExists = false;    // "View Output" has a report to open
};

class IShellView {
public:
    virtual ~IShellView() = default;
    virtual void SetCaption(const std::string& caption) = 0;
    // Enables "View Output" by ReportExists, the result plots by ShowOutput and the t-z
    // and Q-w buttons by ShowOutput and showtzcurves.
    virtual void ShowResultCommands(const TResultState& state) = 0;
    // Shows or hides the two LRFD resistance-factor columns of the layer table.
    virtual void SetLrfdColumnsVisible(bool visible) = 0;
    // Closes every child window.
    virtual void HideAll() = 0;
    virtual bool BlockExists() const = 0;
    virtual void Close3DView() = 0;
    // Unsaved changes in the project or in any of its tables.
    virtual bool DataChanged() const = 0;
    // Reads the plot-data file into the plots without messages; sets the curve flags.
    virtual bool ReadPlotData(const std::string& plotFile, TResultState& state) = 0;
};

// The main window's prompts and file dialogs; tests answer them from a script.
class IShellDialogs {
public:
    virtual ~IShellDialogs() = default;
    // "Do you want to save any changes?" with Yes, No and Cancel.
    virtual TSaveAnswer AskSaveChanges() = 0;
    virtual std::optional<TOpenChoice> ChooseProjectToOpen(const std::string& initialFolder) = 0;
    // The chosen full path, or nothing when cancelled.
    virtual std::optional<std::string> ChooseProjectToSave(const std::string& title, const std::string& initialFolder,
                                                           const std::string& proposedName) = 0;
    // An information box with OK.
    virtual void ShowMessage(const std::string& text) = 0;
};

}  // namespace quarn

/*
 * Connects the main window's commands to its input dialogs and the About box. Each dialog handler
 * calls openDialog, which asks TMainForm::OpenChild for the window of one child kind. A dialog is
 * built only when none exists, and a new work-area frame is then fixed to its contents' size. One
 * TDocumentDialogHost, shared by every handler, routes the dialogs' reads and writes to the form's
 * project, document, tables and settings. The two design-way commands switch the computation
 * method and restore set-aside values before their dialog opens.
 */
#include "app/ui/input_dialogs_attach.h"

#include "app/core/shell/release_info.h"
#include "app/ui/dialogs/about_box.h"
#include "app/ui/dialogs/control_options_dialog.h"
#include "app/ui/dialogs/design_charts_dialog.h"
#include "app/ui/dialogs/safety_factor_dialog.h"
#include "app/ui/dialogs/shaft_length_dialog.h"
#include "app/ui/dialogs/shaft_properties_dialog.h"
#include "app/ui/dialogs/title_dialog.h"
#include "app/ui/dialogs/vary_length_dialog.h"
#include "app/ui/dialogs/water_depth_dialog.h"
#include "app/ui/main_form.h"
#include "widgets/table_form.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <memory>

namespace quarn {

namespace {

// The dialogs' view of the main window's document.
class TDocumentDialogHost : public IInputDialogHost {
public:
    // Only a reference is held; the form must outlive every handler holding this host.
    explicit TDocumentDialogHost(TMainForm& form) : fForm(form) {}
    TProgramData& Project() override { return fForm.Project(); }
    void SetDataChanged(bool changed) override { fForm.Document().SetDataChanged(changed); }
    // The editor the program starts: the desktop's is looked for here while none is set.
    std::string WordProcessor() const override { return fForm.TextEditor(); }
    void SetWordProcessor(const std::string& program) override { fForm.Settings().WordProcessor = program; }
    TGridTable& TZDepthTable() override { return *fForm.Document().Tables().TblTZDepth; }
    // The writer is passed on so that ShowProjectInWindowsAbove skips reloading the window whose
    // edits were just written.
    void EntriesWritten(const QWidget* writer) override { fForm.ShowProjectStateInWindows(writer); }

private:
    TMainForm& fForm;
};

// OpenChild calls the factory only when no window of that kind exists, and calls the second lambda
// only for a window it has just created.
template <class Dialog>
QWidget* openDialog(TMainForm& form, TChildKind kind, IInputDialogHost& host, IDialogPrompts& prompts)
{
    return form.OpenChild(
        kind, [&](QWidget* parent) -> QWidget* { return new Dialog(host, prompts, parent); },
        [](QWidget* window) {
            // The parent is a QMdiSubWindow only when OpenChild placed the dialog in the work
            // area; for a top-level kind the cast gives null and only the dialog is sized.
            auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
            if (frame) {
                // A single border with a close box only, sized to its contents.
                frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
                frame->adjustSize();
                // The frame cannot be resized, and with its minimum equal to its maximum, the main
                // form's activation handler keeps it restored instead of maximised.
                frame->setFixedSize(frame->size());
            } else {
                window->adjustSize();
            }
        });
}

}  // namespace

void AttachInputDialogs(TMainForm& form)
{
    // The t-z depth table's grid editor is opened from the control options.
    InstallTableForms(form.Document().Tables().Registry, &form.InputPrompts());
    // Each handler copies this shared pointer, so the host lives as long as any handler does.
    auto host = std::make_shared<TDocumentDialogHost>(form);
    TMainForm* f = &form;

    const auto title = [f, host] { openDialog<TdlgTitle>(*f, TChildKind::Title, *host, f->InputPrompts()); };
    form.SetHandler(TCommandKey::Title, title);
    form.SetHandler(TCommandKey::ShaftProperties,
                    [f, host] { openDialog<TfrmShaftpeneta>(*f, TChildKind::DSP, *host, f->InputPrompts()); });
    const auto safety = [f, host] { openDialog<TfrmSafetyFactor>(*f, TChildKind::SP, *host, f->InputPrompts()); };
    form.SetHandler(TCommandKey::FactorOfSafety, safety);
    // The menu item and the tool button run the same handler.
    form.SetHandler(TCommandKey::FactorOfSafetyButton, safety);
    form.SetHandler(TCommandKey::WaterTable,
                    [f, host] { openDialog<TfrmWaterDepth>(*f, TChildKind::PI, *host, f->InputPrompts()); });
    // Turning to the other way of design brings back what the last one set aside (after the
    // closing dialog of the other way wrote its value back); open dialogs show it.
    const auto broughtBack = [f](bool changed) {
        // An unchanged project leaves both the modified flag and the open dialogs alone.
        if (!changed)
            return;
        f->Document().SetDataChanged(true);
        f->Document().ReloadUnitDialogs();
    };
    form.SetHandler(TCommandKey::SpecifyShaftLength, [f, host, broughtBack] {
        // The order matters: method first, then the restore, then the dialog, so a newly opened
        // dialog loads the restored values.
        f->ChangeComputationMethod(kShaftLengthGiven);
        broughtBack(ReturnToShaftLength(f->Project()));
        openDialog<TfrmPenetration>(*f, TChildKind::cPP, *host, f->InputPrompts());
    });
    form.SetHandler(TCommandKey::SpecifyDesignLoad, [f, host, broughtBack] {
        f->ChangeComputationMethod(kDesignLoadGiven);
        broughtBack(ReturnToDesignLoad(f->Project()));
        openDialog<TfrmDesignLoad>(*f, TChildKind::ncPP, *host, f->InputPrompts());
    });
    form.SetHandler(TCommandKey::MultipleShaftLengths,
                    [f, host] { openDialog<TfrmVaryLength>(*f, TChildKind::ncvary, *host, f->InputPrompts()); });
    form.SetHandler(TCommandKey::DesignCharts,
                    [f, host] { openDialog<TfrmDesignCharts>(*f, TChildKind::ncchart, *host, f->InputPrompts()); });
    form.SetHandler(TCommandKey::ControlOptions,
                    [f, host] { openDialog<TDlgOptions>(*f, TChildKind::Options, *host, f->InputPrompts()); });
    form.SetHandler(TCommandKey::About, [f] {
        // The box runs modally and is deleted once exec returns.
        auto* box = new TAboutBox(QString::fromLatin1(kVersionText), TMainForm::GetReleaseDate(), f);
        box->exec();
        box->deleteLater();
    });
}

}  // namespace quarn

// The spreadsheet export's dialog, made with the main window, and its Graphics command.

#include "app/ui/main_form.h"

#include "graphics/export/export_plots.h"

#include <QFile>

#include <algorithm>
#include <filesystem>

namespace quarn {

void TMainForm::createExportDialog(const TExportServices& services)
{
    // A plot is offered while its Graphics item is enabled.
    const auto available = [this](int number) {
        const auto& items = GraphicsPlotItems();
        const auto item = std::find_if(items.begin(), items.end(), [number](const TPlotItem& i) { return i.Plot == number; });
        return item != items.end() && TCommandTable::IsEnabled(fCommandTable.Row(item->Key));
    };
    TExportServices withLauncher = services;
    // The workbook is opened as the manuals are: by the desktop's opener, watched, so that a
    // desktop without a spreadsheet program is told.
    if (!withLauncher.Opener && !withLauncher.Launch)
        withLauncher.Launch = [this](const std::string& file, std::function<void()> onFailure,
                                     std::function<void()> onSettled) {
            return fOpenDocument(QFile::decodeName(file.c_str()), std::move(onFailure), std::move(onSettled));
        };
    fDlgExport = new TDlgExport(fDocument->Plots(), available, withLauncher, this);
    SetHandler(TCommandKey::ExportExcel, [this] { ExportExcelClick(); });
}

void TMainForm::ExportExcelClick()
{
    // The workbook is named after the project.
    fDlgExport->SetWorkbookName(std::filesystem::path(Project().FileName).stem().string());
    fDlgExport->exec();
}

}  // namespace quarn

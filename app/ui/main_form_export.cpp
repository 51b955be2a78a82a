// The spreadsheet export's dialog, made with the main window, and its Graphics command.

#include "app/ui/main_form.h"

#include "graphics/export/export_plots.h"

#include <filesystem>

namespace quarn {

void TMainForm::createExportDialog(const TExportServices& services)
{
    // A plot is offered while its Graphics item is enabled.
    const auto available = [this](int number) {
        const TCommand* item = fCommandTable.Find(ExportMenuItem(number));
        return item && TCommandTable::IsEnabled(*item);
    };
    fDlgExport = new TDlgExport(fDocument->Plots(), available, services, this);
    SetHandler("ExportExcel", [this] { ExportExcelClick(); });
}

void TMainForm::ExportExcelClick()
{
    // The workbook is named after the project.
    fDlgExport->SetWorkbookName(std::filesystem::path(Project().FileName).stem().string());
    fDlgExport->exec();
}

}  // namespace quarn

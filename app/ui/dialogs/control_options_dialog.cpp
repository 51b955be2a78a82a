#include "app/ui/dialogs/control_options_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quarn {

TDlgOptions::TDlgOptions(IInputDialogHost& host, IDialogPrompts& prompts, QWidget* parent)
    : TInputDialog(host, prompts, parent)
{
    setWindowTitle(QStringLiteral("Control Options"));
    auto* layout = new QVBoxLayout(this);

    auto* editor = new QHBoxLayout;
    auto* editorLabel = new QLabel(QStringLiteral("&Text Editor:"), this);
    fEdtWord = new QLineEdit(this);
    fEdtWord->setObjectName(QStringLiteral("EdtWord"));
    fEdtWord->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('n')) * 36);
    editorLabel->setBuddy(fEdtWord);
    fBrowse = new QPushButton(QStringLiteral("&Browse..."), this);
    editor->addWidget(editorLabel);
    editor->addWidget(fEdtWord, 1);
    editor->addWidget(fBrowse);
    layout->addLayout(editor);

    auto* printing = new QGroupBox(QStringLiteral("Printing Options"), this);
    auto* printingGrid = new QGridLayout(printing);
    addEntry(printingGrid, 0, "Output Increment", "L2");
    layout->addWidget(printing);

    auto* sands = new QGroupBox(QStringLiteral("End Bearing in Sands"), this);
    auto* sandsLayout = new QVBoxLayout(sands);
    fLinear = new QRadioButton(QStringLiteral("Use linear interpolation from zero at ground to "), sands);
    auto* linearLine = new QLabel(QStringLiteral("maximum values at 10 pile diameters."), sands);
    linearLine->setContentsMargins(20, 0, 0, 0);
    fMaximum = new QRadioButton(QStringLiteral("Use maximum values at any depth"), sands);
    sandsLayout->addWidget(fLinear);
    sandsLayout->addWidget(linearLine);
    sandsLayout->addWidget(fMaximum);
    layout->addWidget(sands);

    auto* plot = new QGroupBox(QStringLiteral("Plot Options"), this);
    auto* plotGrid = new QGridLayout(plot);
    fUseElevation = new QCheckBox(QStringLiteral("Use Elevation instead of Depth for Label of Vertical Axis"), plot);
    plotGrid->addWidget(fUseElevation, 0, 0, 1, 2);
    addEntry(plotGrid, 1, "Elevation for Top of Shaft", "L2");
    plotGrid->addWidget(new QLabel(QStringLiteral("Note: Labels will be updated after analysis is completed."), plot),
                        2, 0, 1, 2);
    layout->addWidget(plot);

    auto* tz = new QGroupBox(QStringLiteral("Printing Additional t-z Curves"), this);
    auto* tzLayout = new QHBoxLayout(tz);
    auto* tzLabel = new QLabel(QStringLiteral("t-z Curves for Verification"), tz);
    fPrintTZ = new QCheckBox(QStringLiteral("&Print Internally-Generated"), tz);
    fEditDepths = new QPushButton(QStringLiteral("Edit Depths"), tz);
    tzLayout->addWidget(tzLabel);
    tzLayout->addWidget(fPrintTZ);
    tzLayout->addStretch(1);
    tzLayout->addWidget(fEditDepths);
    layout->addWidget(tz);

    auto* bottom = new QHBoxLayout;
    fClose = new QPushButton(QStringLiteral("Close"), this);
    bottom->addStretch(1);
    bottom->addWidget(fClose);
    layout->addLayout(bottom);

    connect(fBrowse, &QPushButton::clicked, this, &TDlgOptions::BrowseClick);
    connect(fEditDepths, &QPushButton::clicked, this, &TDlgOptions::EditDepthsClick);
    connect(fUseElevation, &QCheckBox::toggled, this, [this] { updateEnabled(); });
    connect(fPrintTZ, &QCheckBox::toggled, this, [this] { updateEnabled(); });
    // Closes the window in the work area (its frame), or the dialog itself.
    connect(fClose, &QPushButton::clicked, this, [this] {
        if (parentWidget() && !isWindow())
            parentWidget()->close();
        else
            close();
    });
    updateEnabled();
}

void TDlgOptions::updateEnabled()
{
    ElevationEntry()->setEnabled(fUseElevation->isChecked());
    fEditDepths->setEnabled(fPrintTZ->isChecked());
}

void TDlgOptions::BrowseClick()
{
    const auto chosen = asPrompt([&] { return Prompts().BrowseProgram(this, fEdtWord->text().toStdString()); });
    if (chosen)
        fEdtWord->setText(QString::fromStdString(*chosen));
}

void TDlgOptions::EditDepthsClick()
{
    TGridTable& table = Host().TZDepthTable();
    asPrompt([&] { table.ShowModal(); });
}

void TDlgOptions::loadValues(const TProgramData& project)
{
    fEdtWord->setText(QString::fromStdString(Host().WordProcessor()));
    setUnits(project.Units());
    loadNumber(OutputIncrement(), project.PINC);
    (project.IMOD == 1 ? fLinear : fMaximum)->setChecked(true);
    fUseElevation->setChecked(project.UseElevation == 1);
    loadNumber(ElevationEntry(), project.ValElevation);
    fPrintTZ->setChecked(project.PrintTZCurves == 1);
    updateEnabled();
}

void TDlgOptions::storeValues(TProgramData& project)
{
    Host().SetWordProcessor(fEdtWord->text().toStdString());
    project.PINC = OutputIncrement()->Number();
    project.IMOD = fLinear->isChecked() ? 1 : 0;
    project.UseElevation = fUseElevation->isChecked() ? 1 : 0;
    project.ValElevation = ElevationEntry()->Number();
    project.PrintTZCurves = fPrintTZ->isChecked() ? 1 : 0;
}

}  // namespace quarn

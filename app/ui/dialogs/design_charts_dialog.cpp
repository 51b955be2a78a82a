#include "app/ui/dialogs/design_charts_dialog.h"

#include "widgets/refusal.h"

#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace quarn {

namespace {

// A settlement cell's last accepted text, which Escape gives back.
constexpr int kAcceptedRole = Qt::UserRole + 1;

}  // namespace

TfrmDesignCharts::TfrmDesignCharts(IInputDialogHost& host, IDialogPrompts& prompts, QWidget* parent)
    : TInputDialog(host, prompts, parent)
{
    setWindowTitle(QStringLiteral("ASD/LRFD Design Charts"));
    auto* layout = new QVBoxLayout(this);
    fBox = new QCheckBox(QStringLiteral("Compute ASD/LRFD Design Charts"), this);
    layout->addWidget(fBox);

    auto* lengths = new QGroupBox(QStringLiteral("Shaft Length/Diameter Variation"), this);
    auto* grid = new QGridLayout(lengths);
    fRange = addLengthRange(grid, lengths, "- default: 30% maximum shaft length");
    const auto note = [&](const char* text, int row) { fRange.AddNote(grid, lengths, text, row); };
    fDiameter = addEntry(grid, 6, "Shaft diameter increment", "L2");
    note("* A maximum of 20 increments", 6);
    note("  will be considered.", 7);
    note("- default: 0.5 ft or .15 m", 8);
    layout->addWidget(lengths);
    fOthers.push_back(lengths);

    auto* settlements = new QGroupBox(QStringLiteral("Defined Settlements"), this);
    auto* settlementsLayout = new QHBoxLayout(settlements);
    auto* pointsGrid = new QGridLayout;
    fPoints = addEntry(pointsGrid, 0, "Number of Points", "");
    fPoints->SetIntegerOnly(true);
    fPoints->SetMaxVal(kMaxChartPoints);
    fPoints->SetMinVal(kMinChartPoints);
    fPoints->SetNumber(kDefaultChartPoints);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    fUp = new QToolButton(settlements);
    fUp->setArrowType(Qt::UpArrow);
    fDown = new QToolButton(settlements);
    fDown->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {fUp, fDown})
        button->setFixedSize(18, 12);
    arrows->addWidget(fUp);
    arrows->addWidget(fDown);
    pointsGrid->addLayout(arrows, 0, 2);
    pointsGrid->setRowStretch(1, 1);
    settlementsLayout->addLayout(pointsGrid);
    fGrid = new QTableWidget(kMaxChartPoints, 2, settlements);
    fGrid->verticalHeader()->hide();
    fGrid->horizontalHeader()->setStretchLastSection(true);
    fGrid->setColumnWidth(0, fontMetrics().horizontalAdvance(QStringLiteral("NNNN")));
    fGrid->setMinimumHeight(fGrid->horizontalHeader()->sizeHint().height() +
                            fGrid->verticalHeader()->defaultSectionSize() * 5 + 4);
    settlementsLayout->addWidget(fGrid, 1);
    layout->addWidget(settlements, 1);
    fOthers.push_back(settlements);

    // A settlement typed in a cell is checked when Enter (or a move) ends its editing, as
    // every number entry is: refused, it is told once the editor has closed and the cell is
    // edited again.
    connect(fGrid->itemDelegate(), &QAbstractItemDelegate::commitData, this, [this] { settlementEntered(); });
    // Escape gives the cell back its last accepted settlement, also over a refused text.
    connect(fGrid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                if (hint == QAbstractItemDelegate::RevertModelCache)
                    settlementReverted();
            });
    connect(fBox, &QCheckBox::clicked, this, [this] { updateEnabled(); });
    connect(fPoints, &QLineEdit::textChanged, this, [this] { pointsChanged(); });
    connect(fUp, &QToolButton::clicked, this, [this] { step(1); });
    connect(fDown, &QToolButton::clicked, this, [this] { step(-1); });
}

TfrmDesignCharts::~TfrmDesignCharts()
{
    fGrid->itemDelegate()->disconnect(this);
}

void TfrmDesignCharts::updateEnabled()
{
    const bool on = fBox->isChecked();
    for (QWidget* widget : fOthers)
        widget->setEnabled(on);
}

void TfrmDesignCharts::setRows(int rows)
{
    const int before = fGrid->rowCount();
    fGrid->setRowCount(rows);
    for (int row = before; row < rows; ++row) {
        auto* number = new QTableWidgetItem(QString::number(row + 1));
        number->setFlags(number->flags() & ~Qt::ItemIsEditable);
        fGrid->setItem(row, 0, number);
        fGrid->setItem(row, 1, new QTableWidgetItem);
        setSettlement(row, QString::fromStdString(SettlementText(DefaultSettlement(fUnits))));
    }
}

void TfrmDesignCharts::setSettlement(int row, const QString& text)
{
    QTableWidgetItem* item = fGrid->item(row, 1);
    item->setText(text);
    item->setData(kAcceptedRole, text);
}

std::optional<Extended> TfrmDesignCharts::enteredPoints() const
{
    try {
        return fPoints->Number();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void TfrmDesignCharts::pointsChanged()
{
    const std::optional<Extended> number = enteredPoints();
    if (!number)
        return;
    if (const auto rows = ChartPointRows(*number))
        setRows(*rows);
}

void TfrmDesignCharts::step(int delta)
{
    const std::optional<Extended> number = enteredPoints();
    if (!number)
        return;
    const auto rows = ChartPointRows(*number);
    const int points = rows ? *rows : (*number > kMaxChartPoints ? kMaxChartPoints : kMinChartPoints);
    fPoints->SetNumber(StepChartPoints(points, delta));
}

void TfrmDesignCharts::loadValues(const TProgramData& project)
{
    fBox->setChecked(project.IChart == 1);
    // Rows 1 to 10 with the settlement of 1 in in the project's units, then the project's values.
    fUnits = project.Units();
    fGrid->setRowCount(0);
    setRows(kMaxChartPoints);
    fGrid->setHorizontalHeaderLabels(
        {QStringLiteral("N"), QString::fromStdString(SettlementHeading(project.Units()))});
    setUnits(project.Units());
    fRange.Load(project);
    loadNumber(fDiameter, project.DIAMINCR);
    const int points = ShownChartPoints(project.NPOINTPD);
    loadNumber(fPoints, points);
    setRows(points);
    for (int i = 0; i < points; ++i)
        setSettlement(i, QString::fromStdString(SettlementText(project.PDSETT[static_cast<std::size_t>(i)])));
    fShownTick = fBox->isChecked();
    fShownSettlements = shownSettlements();
    updateEnabled();
    showChoices(project);
}

QStringList TfrmDesignCharts::shownSettlements() const
{
    QStringList texts;
    for (int row = 0; row < fGrid->rowCount(); ++row)
        texts.push_back(fGrid->item(row, 1) ? fGrid->item(row, 1)->text() : QString());
    return texts;
}

void TfrmDesignCharts::showChoices(const TProgramData& project)
{
    fBox->setEnabled(DesignChartsChoosable(project));
}

void TfrmDesignCharts::settlementEntered()
{
    QTableWidgetItem* item = fGrid->currentItem();
    if (!item || item->column() != 1)
        return;
    const TEntryCheck check = CheckSettlement(item->text().toStdString(), fUnits, item->row());
    if (check.OK()) {
        setSettlement(item->row(), QString::fromStdString(SettlementText(check.Value)));
        return;
    }
    refuseSettlement(item->row(), check.Message);
}

void TfrmDesignCharts::settlementReverted()
{
    QTableWidgetItem* item = fGrid->currentItem();
    if (!item || item->column() != 1)
        return;
    const QString accepted = item->data(kAcceptedRole).toString();
    if (item->text() != accepted)
        item->setText(accepted);
}

void TfrmDesignCharts::refuseSettlement(int row, const std::string& message)
{
    QPointer<QTableWidget> grid(fGrid);
    PostRefusal(fGrid, &Prompts(), message, [grid, row] {
        if (!grid || row >= grid->rowCount() || !grid->isVisible())
            return;
        grid->setFocus(Qt::OtherFocusReason);
        grid->setCurrentCell(row, 1);
        grid->editItem(grid->item(row, 1));
    });
}

bool TfrmDesignCharts::checkOthers()
{
    // Ends an open cell editor, keeping its text.
    if (QTableWidgetItem* current = fGrid->currentItem()) {
        fGrid->setCurrentItem(nullptr);
        fGrid->setCurrentItem(current);
    }
    for (int row = 0; row < fGrid->rowCount(); ++row) {
        const QString text = fGrid->item(row, 1) ? fGrid->item(row, 1)->text() : QString();
        if (const TEntryCheck check = CheckSettlement(text.toStdString(), fUnits, row); !check.OK()) {
            fGrid->setCurrentCell(row, 1);
            fGrid->setFocus(Qt::OtherFocusReason);
            refuseSettlement(row, check.Message);
            return false;
        }
    }
    return true;
}

void TfrmDesignCharts::storeValues(TProgramData& project)
{
    project.IChart = fBox->isChecked() ? 1 : 0;
    fRange.Store(project);
    project.DIAMINCR = fDiameter->Number();
    // Settlements left as they were loaded (or last written) are the project's already: a
    // project without points shows the default number of them and keeps none. Once the
    // charts are ticked on, the settlements shown are those they are computed for.
    const QStringList shown = shownSettlements();
    const bool tickedOn = fBox->isChecked() && !fShownTick;
    fShownTick = fBox->isChecked();
    if (!tickedOn && shown == fShownSettlements)
        return;
    fShownSettlements = shown;
    // The grid holds as many rows as the number of points says.
    const int points = fGrid->rowCount();
    project.NPOINTPD = points;
    for (int i = 0; i < points && i < kSettlementCount; ++i)
        project.PDSETT[static_cast<std::size_t>(i)] = *ReadSettlement(fGrid->item(i, 1)->text().toStdString());
}

}  // namespace quarn

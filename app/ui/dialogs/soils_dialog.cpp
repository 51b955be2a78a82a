/*
 * Builds and runs the modal dialog that edits one soil layer's parameter table, top and bottom
 * values per parameter. The constructor builds all six pages with buildPage, shows only the tab of
 * the layer's page, loads that page's entries from the table and, on the sand page, restores the
 * stored side friction method. Each loaded entry remembers its text and stored value, so
 * CommitEntries can write untouched entries back unchanged. Each close goes through done, which
 * commits first and keeps the dialog open while an entry is refused; the sand page's Close also
 * checks the Ko pair before accepting.
 */
#include "app/ui/dialogs/soils_dialog.h"

#include "data/soil_types.h"
#include "data/utils.h"
#include "widgets/data_edit.h"
#include "widgets/entry_messages.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quarn {

namespace {

// Adds one note label under an object name; Note and methodUpdate later find it with findChild by
// that name, so the names must stay unique within a page.
QLabel* note(QVBoxLayout* layout, const char* name, const char* text)
{
    auto* label = new QLabel(QString::fromLatin1(text));
    label->setObjectName(QString::fromLatin1(name));
    layout->addWidget(label);
    return label;
}

}  // namespace

TDlgSoils::TDlgSoils(TGridTable& table, int layerNumber, int layerType, int units,
                     std::function<void()> markChanged, QWidget* parent, IEntryMessages* messages)
    : QDialog(parent), fTable(table), fLayerNumber(layerNumber), fUnits(units),
      fPage(PageForType(layerType)), fMarkChanged(std::move(markChanged)), fMessages(messages)
{
    setWindowTitle(QStringLiteral("Layer"));
    fPages = new QTabWidget(this);
    for (TSoilPage page : {TSoilPage::Sand, TSoilPage::Clay, TSoilPage::Rock, TSoilPage::DecompRock,
                           TSoilPage::WeakRock, TSoilPage::Gravel})
        fPages->addTab(buildPage(page), QString::fromStdString(PageCaption(page)));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fPages);

    // Only the page of the layer's type shows its tab.
    for (int i = 0; i < fPages->count(); ++i)
        fPages->setTabVisible(i, i == static_cast<int>(fPage));
    // The tab index equals the page value only because the loop above adds the tabs in the order
    // of the page values, the same order fWidgets is indexed by.
    fPages->setCurrentIndex(static_cast<int>(fPage));
    // buildPage gave every page other than sand a title from PageTitle(0); here the shown page
    // gets the title of the layer's own type.
    shown().Title->setText(QString::fromStdString(PageTitle(layerType)));

    // The clay page serves more than one type. For a shale layer the shale note shows, the other
    // two notes hide and the entries of parameter 2 are disabled; a clay layer gets the reverse.
    const bool clay = layerType == kClay, shale = layerType == kShale;
    if (fPage == TSoilPage::Clay) {
        Note(kApproximateNote)->setVisible(clay);
        Note(kIgnoredBlowCountNote)->setVisible(clay);
        Note(kShaleNote)->setVisible(shale);
        TopEdit(2)->setEnabled(clay);
        BottomEdit(2)->setEnabled(clay);
    }
    // Runs after the pages exist, because it fills the widgets of shown().Rows.
    loadEntries();
    if (fPage == TSoilPage::Sand) {
        // A stored method from kKoMethod to kChenKulhawyMethod picks its button; any other value,
        // including the fallback 0, leaves the first button that buildPage checked.
        const int method = WholePartOr(ReadParameter(fTable, sand_col::kMethod, 0), 0);
        if (method >= kKoMethod && method <= kChenKulhawyMethod)
            fMethods[static_cast<std::size_t>(method - 1)]->setChecked(true);
        // Runs in every case, so the visible rows and notes match whichever button ended up
        // checked.
        methodUpdate();
    }
    // Replaces the provisional title set above with one carrying the layer number.
    setWindowTitle(QStringLiteral("Data for Layer %1").arg(layerNumber));
}

// Rows are pushed in the order of PageParameters, so a parameter's index in that list is also its
// index in Rows, which rowOf, loadEntries and CommitEntries rely on.
QWidget* TDlgSoils::buildPage(TSoilPage page)
{
    TPageWidgets& w = fWidgets[static_cast<std::size_t>(page)];
    w.Page = new QWidget;
    auto* outer = new QVBoxLayout(w.Page);
    w.Title = new QLabel(QString::fromStdString(PageTitle(page == TSoilPage::Sand ? kSand : 0)));
    QFont bold = w.Title->font();
    bold.setBold(true);
    w.Title->setFont(bold);
    outer->addWidget(w.Title);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Values at\nTop of Layer")), 0, 1, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("Values at\nBottom of Layer")), 0, 2, Qt::AlignCenter);
    const auto& params = PageParameters(page);
    for (std::size_t i = 0; i < params.size(); ++i) {
        const TSoilParameter& p = params[i];
        // Grid row 0 holds the column headings, so parameter i sits on grid row i + 1.
        const int gridRow = static_cast<int>(i) + 1;
        TRow row;
        row.Label = new QLabel;
        grid->addWidget(row.Label, gridRow, 0);
        // A choice row gets the two condition lists and no entries; its Top and Bottom stay null,
        // which is why CommitEntries and CopyTopToBottom test them before use.
        if (p.Choice) {
            row.Label->setText(QString::fromStdString(p.Caption));
            fConditionTop = new QComboBox;
            fConditionBottom = new QComboBox;
            for (QComboBox* list : {fConditionTop, fConditionBottom}) {
                // Items "1" to "4" sit at indexes 0 to 3, so a stored value is the index plus one;
                // loadEntries subtracts one and CommitEntries adds it back.
                list->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
                list->setCurrentIndex(0);
            }
            connect(fConditionTop, &QComboBox::activated, this, [this] { markChanged(); });
            connect(fConditionBottom, &QComboBox::activated, this, [this] { markChanged(); });
            grid->addWidget(fConditionTop, gridRow, 1);
            grid->addWidget(fConditionBottom, gridRow, 2);
        } else {
            row.Top = new TDataEdit(nullptr, fMessages);
            row.Bottom = new TDataEdit(nullptr, fMessages);
            for (TDataEdit* edit : {row.Top, row.Bottom}) {
                edit->SetCaption(p.Caption);
                edit->SetUnitsString(p.UnitsString);
                edit->SetUnits(fUnits);
                Extended minimum = 0.0L, maximum = 0.0L;
                if (p.Integer) {
                    edit->SetIntegerOnly(true);
                    // The limits are set only when the column's range is known; otherwise the
                    // entry keeps its own defaults.
                    if (IntegerColumnRange(fTable, p.Column, minimum, maximum)) {
                        edit->SetMinVal(minimum);
                        edit->SetMaxVal(maximum);
                    }
                }
                // A user's edit marks the project changed; loading does not (setText).
                connect(edit, &QLineEdit::textEdited, this, [this] { markChanged(); });
            }
            row.Top->SetEditLabel(row.Label);
            // A refusal names the entry of the two that holds it.
            row.Top->SetFieldDetail("value at the top of the layer");
            row.Bottom->SetFieldDetail("value at the bottom of the layer");
            grid->addWidget(row.Top, gridRow, 1);
            grid->addWidget(row.Bottom, gridRow, 2);
        }
        w.Rows.push_back(row);
    }
    grid->setColumnStretch(0, 1);
    outer->addLayout(grid);

    auto* notes = new QVBoxLayout;
    if (page == TSoilPage::Sand) {
        auto* group = new QGroupBox(QStringLiteral("Side Friction Procedure"));
        auto* groupLayout = new QHBoxLayout(group);
        groupLayout->addWidget(new QLabel(QStringLiteral("(AASHTO 2017)")));
        auto* buttons = new QButtonGroup(group);
        const char* names[3] = {"Ko Method", "Beta Method", "Chen and Kulhawy Method"};
        for (int m = 0; m < 3; ++m) {
            fMethods[static_cast<std::size_t>(m)] = new QRadioButton(QString::fromLatin1(names[m]));
            // The button ids 1 to 3 follow the numbering Method returns.
            buttons->addButton(fMethods[static_cast<std::size_t>(m)], m + 1);
            groupLayout->addWidget(fMethods[static_cast<std::size_t>(m)]);
            connect(fMethods[static_cast<std::size_t>(m)], &QRadioButton::clicked, this, [this] {
                methodUpdate();
                markChanged();
            });
        }
        // Checked by default, so Method returns 1 until the constructor restores a stored method.
        fMethods[0]->setChecked(true);
        // Index 1 puts the group between the title and the parameter grid.
        outer->insertWidget(1, group);
        note(notes, "NotesLabel", "Notes:");
        note(notes, "EstimateNote", "(*)  Program will estimate the value internally if it is left as zero ");
        note(notes, "ExponentNote",
             "(**)  Recommended values for m: 0.6 for clean quartzitic sands and 0.8 for silty sands to sandy silts.");
        note(notes, "SptNote", "(**)  SPT value should not be left as zero for beta method");
        // The two friction notes have the same text but different names, so methodUpdate can show
        // or hide each one by itself for the chosen method.
        note(notes, kFrictionNoteBeta,
             "(***)  Program will estimate friction angle based on blow counts if it is left as zero.");
        note(notes, kFrictionNoteOther,
             "(***)  Program will estimate friction angle based on blow counts if it is left as zero.");
    } else if (page == TSoilPage::Clay) {
        note(notes, "NotesLabel", "Notes:");
        note(notes, "GenerateNote", "(**)  Program will generate internally the value if it is left as zero ");
        note(notes, kApproximateNote, "(*)  Only for approximate computations");
        note(notes, kIgnoredBlowCountNote, "     Program will ignore blow count value if cohesion is defined ");
        note(notes, kShaleNote, "(*)  Not recommended for shale");
    } else if (page == TSoilPage::WeakRock) {
        note(notes, "NotesLabel", "Notes:");
        note(notes, "ConditionNote", "(*) Interface Condition Index");
        note(notes, "Condition1", "1 - Rough Surface w/closed joints");
        note(notes, "Condition2", "2- Smooth Surface w/closed joints");
        note(notes, "Condition3", "3 - Rough Surface w/open joints");
        note(notes, "Condition4", "4- Smooth Surface w/open joints");
    }
    outer->addLayout(notes);
    outer->addStretch(1);

    auto* buttons = new QHBoxLayout;
    // Each page has its own Copy and Close buttons; only those of the shown page can be reached.
    w.Copy = new QPushButton(QStringLiteral("Copy Values From Top To Bottom"));
    w.Close = new QPushButton(QStringLiteral("Close"));
    buttons->addWidget(w.Copy);
    buttons->addStretch(1);
    buttons->addWidget(w.Close);
    outer->addLayout(buttons);
    connect(w.Copy, &QPushButton::clicked, this, [this] { CopyTopToBottom(); });
    connect(w.Close, &QPushButton::clicked, this, [this] { CloseClicked(); });
    return w.Page;
}

void TDlgSoils::markChanged()
{
    if (fMarkChanged)
        fMarkChanged();
}

void TDlgSoils::loadEntries()
{
    const auto& params = PageParameters(fPage);
    // values.Top and values.Bottom run parallel to params. A stored condition of 3 selects item 2;
    // 0 or anything outside 1 to 4 selects item 0.
    const TLayerValues values = ReadLayerValues(fTable, fPage);
    for (std::size_t i = 0; i < params.size(); ++i) {
        TRow& row = shown().Rows[i];
        const Extended top = values.Top[i];
        const Extended bottom = values.Bottom[i];
        if (params[i].Choice) {
            for (auto [list, value] : {std::pair{fConditionTop, top}, std::pair{fConditionBottom, bottom}}) {
                const int item = WholePartOr(value, 0) - 1;
                list->setCurrentIndex(item >= 0 && item < list->count() ? item : 0);
            }
            continue;
        }
        row.Top->SetNumber(top);
        row.Bottom->SetNumber(bottom);
        // The text is recorded after SetNumber has formatted it. If the shown text is rounded, an
        // untouched entry still writes back the full stored value.
        row.TopText = row.Top->text();
        row.BottomText = row.Bottom->text();
        row.TopValue = top;
        row.BottomValue = bottom;
    }
}

const TDlgSoils::TRow* TDlgSoils::rowOf(int param) const
{
    const auto& rows = shown().Rows;
    // A param below 0 or past the page's rows gives null, so TopEdit, BottomEdit and ParamLabel
    // return null too.
    return param >= 0 && param < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(param)] : nullptr;
}

TDataEdit* TDlgSoils::TopEdit(int param) const
{
    const TRow* r = rowOf(param);
    return r ? r->Top : nullptr;
}

TDataEdit* TDlgSoils::BottomEdit(int param) const
{
    const TRow* r = rowOf(param);
    return r ? r->Bottom : nullptr;
}

QLabel* TDlgSoils::ParamLabel(int param) const
{
    const TRow* r = rowOf(param);
    return r ? r->Label : nullptr;
}

QLabel* TDlgSoils::Title() const { return shown().Title; }
QPushButton* TDlgSoils::CopyButton() const { return shown().Copy; }
QPushButton* TDlgSoils::CloseButton() const { return shown().Close; }

QRadioButton* TDlgSoils::MethodButton(int method) const
{
    // Methods 1 to 3 map to fMethods[0] to [2]. The buttons exist whatever page is shown, because
    // every page is built.
    return method >= 1 && method <= 3 ? fMethods[static_cast<std::size_t>(method - 1)] : nullptr;
}

QLabel* TDlgSoils::Note(const char* name) const
{
    // Searches only the shown page, so a clay note is found only while the layer's page is the
    // clay page.
    return shown().Page->findChild<QLabel*>(QString::fromLatin1(name));
}

int TDlgSoils::Method() const
{
    // Gives the 1-based number of the checked button, or 0 when none is checked.
    for (int m = 0; m < 3; ++m)
        if (fMethods[static_cast<std::size_t>(m)]->isChecked())
            return m + 1;
    return 0;
}

void TDlgSoils::methodUpdate()
{
    // Always works on the sand page's widgets, whatever page is shown. Each flag of the view shows
    // or hides a whole row (both entries and the label) or one note.
    const TSandMethodView view = SandMethodView(Method());
    TPageWidgets& sand = fWidgets[static_cast<std::size_t>(TSoilPage::Sand)];
    auto showRow = [&](int param, bool visible) {
        TRow& row = sand.Rows[static_cast<std::size_t>(param)];
        row.Top->setVisible(visible);
        row.Bottom->setVisible(visible);
        row.Label->setVisible(visible);
    };
    showRow(sand_param::kKo, view.Ko);
    showRow(sand_param::kBeta, view.Beta);
    showRow(sand_param::kExponent, view.Exponent);
    showRow(sand_param::kInterfaceAngle, view.InterfaceAngle);
    auto find = [&](const char* name) { return sand.Page->findChild<QLabel*>(QString::fromLatin1(name)); };
    find("EstimateNote")->setVisible(view.EstimateNote);
    find("SptNote")->setVisible(view.SptNote);
    find("ExponentNote")->setVisible(view.ExponentNote);
    find(kFrictionNoteBeta)->setVisible(view.FrictionNoteBeta);
    find(kFrictionNoteOther)->setVisible(view.FrictionNoteOther);
    // Only the top entry's caption follows the method; the bottom one keeps the caption from
    // buildPage.
    sand.Rows[static_cast<std::size_t>(sand_param::kBlowCounts)].Top->SetCaption(view.BlowCountCaption);
}

bool TDlgSoils::CommitEntries()
{
    // Every entry is checked before anything is written.
    for (TRow& row : shown().Rows)
        for (TDataEdit* edit : {row.Top, row.Bottom})
            if (edit && !edit->CloseQuery())
                return false;
    // Values are collected in parameter order; choice rows store the selected index plus one.
    const auto& params = PageParameters(fPage);
    TLayerValues values;
    for (std::size_t i = 0; i < params.size(); ++i) {
        const TRow& row = shown().Rows[i];
        if (params[i].Choice) {
            values.Top.push_back(fConditionTop->currentIndex() + 1);
            values.Bottom.push_back(fConditionBottom->currentIndex() + 1);
            continue;
        }
        // An entry that still shows what it was loaded with keeps the stored value exactly.
        values.Top.push_back(row.Top->text() == row.TopText ? row.TopValue : row.Top->Number());
        values.Bottom.push_back(row.Bottom->text() == row.BottomText ? row.BottomValue : row.Bottom->Number());
    }
    // The project is marked changed only when the write reports a change. Only the sand page
    // passes its method; the others pass 0.
    if (WriteLayerValues(fTable, fPage, values, fPage == TSoilPage::Sand ? Method() : 0))
        markChanged();
    // Reloading refreshes the remembered texts and values, so a later commit again treats unedited
    // entries as untouched.
    loadEntries();
    return true;
}

void TDlgSoils::CopyTopToBottom()
{
    // Only rows whose top entry passes CloseQuery are copied, as text; a refused top leaves its
    // bottom entry as it was.
    for (TRow& row : shown().Rows)
        if (row.Top && row.Bottom && row.Top->CloseQuery())
            row.Bottom->setText(row.Top->text());
    // The condition lists exist only as a choice row of the weak-rock page.
    if (fPage == TSoilPage::WeakRock)
        fConditionBottom->setCurrentIndex(fConditionTop->currentIndex());
    // The project is marked changed even when no row was copied.
    markChanged();
}

void TDlgSoils::CloseClicked()
{
    // On the sand page the Ko pair must pass its own checks and SandCloseRefusal first. A refusal
    // shows its message and leaves the dialog open; the other pages accept at once.
    if (fPage == TSoilPage::Sand) {
        TDataEdit* top = TopEdit(sand_param::kKo);
        TDataEdit* bottom = BottomEdit(sand_param::kKo);
        if (!top->CloseQuery() || !bottom->CloseQuery())
            return;
        if (const auto refusal = SandCloseRefusal(Method(), top->Number(), bottom->Number())) {
            MessagesOrQt(fMessages).ShowInformation(this, *refusal);
            return;
        }
    }
    accept();
}

void TDlgSoils::done(int result)
{
    // Every close, accepted or rejected, commits first, so even a rejected close writes the
    // entries; a refused entry keeps the dialog open. fClosing ignores a done reached again while
    // QDialog::done runs.
    if (fClosing || !CommitEntries())
        return;
    fClosing = true;
    QDialog::done(result);
    fClosing = false;
}

}  // namespace quarn

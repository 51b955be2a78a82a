#include "app/ui/dialogs/shaft_properties_dialog.h"

#include "app/ui/dialogs/shaft_picture.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace quarn {

TfrmShaftpeneta::TfrmShaftpeneta(IInputDialogHost& host, IDialogPrompts& prompts, QWidget* parent)
    : TInputDialog(host, prompts, parent)
{
    setWindowTitle(QStringLiteral("Drilled-Shaft Properties"));
    setMarksOnTyping(true);
    auto* grid = new QGridLayout;
    const auto& specs = ShaftPropertyEntries();
    for (std::size_t i = 0; i < specs.size(); ++i) {
        const TEntrySpec& spec = specs[i];
        TDataEdit* entry = addEntry(grid, static_cast<int>(i), spec.Caption, spec.UnitsString, spec.MaxVal, spec.Hint);
        if (spec.UnitsAsWritten)
            entry->SetUnits(3);
    }
    fMaxNote = new QLabel(QStringLiteral("(Enter 0 if same as minimum)"), this);
    grid->addWidget(fMaxNote, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("(Enter 0 for straight shaft)"), this), 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("(Enter 0 for straight shaft)"), this), 3, 2);
    grid->setColumnStretch(0, 1);

    auto* text = new QPlainTextEdit(this);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('n')) * 44);
    // A line that ends in a blank goes on in the next one; the box wraps the paragraphs.
    QString paragraphs;
    const auto& lines = ShaftPropertiesText();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        paragraphs += QString::fromStdString(lines[i]);
        const bool continues = !lines[i].empty() && lines[i].back() == ' ' && i + 1 < lines.size() && !lines[i + 1].empty();
        if (!continues && i + 1 < lines.size())
            paragraphs += QLatin1Char('\n');
    }
    text->setPlainText(paragraphs);
    text->setMinimumHeight(fontMetrics().lineSpacing() * 8);

    auto* lower = new QHBoxLayout;
    lower->addWidget(new TShaftPicture(this));
    lower->addWidget(text, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(lower, 1);
}

void TfrmShaftpeneta::loadValues(const TProgramData& project)
{
    setUnits(project.Units());
    const auto& specs = ShaftPropertyEntries();
    for (std::size_t i = 0; i < specs.size(); ++i)
        loadNumber(Entries()[i], project.*(specs[i].Field));
    const bool maxEnabled = MaxDiameterEnabled(project);
    Entries()[1]->setEnabled(maxEnabled);
    fMaxNote->setVisible(maxEnabled);
}

void TfrmShaftpeneta::storeValues(TProgramData& project)
{
    const auto& specs = ShaftPropertyEntries();
    for (std::size_t i = 0; i < specs.size(); ++i)
        project.*(specs[i].Field) = Entries()[i]->Number();
}

}  // namespace quarn

#include "graphics/ui/line_names_dialog.h"

#include "graphics/layout/plot_curves.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarn {

TfrmLineNames::TfrmLineNames(QStringList& names, PlotMessage message, QWidget* parent)
    : QDialog(parent), fNames(names), fMessage(std::move(message))
{
    setObjectName(QStringLiteral("frmLineNames"));
    setWindowTitle(QStringLiteral("Legend"));
    setMinimumSize(195, 167);
    auto* selectLabel = new QLabel(QStringLiteral("Select line to modify:"), this);
    fList = new QListWidget(this);
    fList->addItems(fNames);
    auto* typeLabel = new QLabel(QStringLiteral("Type new legend below:"), this);
    fEdit = new QLineEdit(this);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (takeEdit())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(fList, &QListWidget::itemClicked, this, [this] { lbLinesClick(); });
    connect(fList, &QListWidget::itemDoubleClicked, this, [this] { lbLinesClick(); });
    connect(fList, &QListWidget::currentRowChanged, this, [this] { lbLinesClick(); });
    fEdit->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(5);
    layout->addWidget(selectLabel);
    layout->addWidget(fList, 1);
    layout->addWidget(typeLabel);
    layout->addWidget(fEdit);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 5, 10, 0);
    buttons->addWidget(ok);
    buttons->addStretch();
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    if (fList->count() > 0)
        fList->setCurrentRow(0);
    lbLinesClick();
}

void TfrmLineNames::lbLinesClick()
{
    const int row = fList->currentRow();
    if (row < 0)
        return;
    // The names list holds every curve in order: the row is the curve's index.
    const TPlotRgb c = CurveColour(row);
    QPalette palette = fEdit->palette();
    palette.setColor(QPalette::Text, QColor(c.Red, c.Green, c.Blue));
    fEdit->setPalette(palette);
    fEdit->setText(fList->item(row)->text());
}

bool TfrmLineNames::takeEdit()
{
    QListWidgetItem* item = fList->currentItem();
    if (!item)
        return true;
    if (!fEdit->text().isEmpty()) {
        item->setText(fEdit->text());
        return true;
    }
    // The message box takes the focus from the edit, whose leaving would refuse the same
    // empty name a second time.
    if (fRefusing)
        return false;
    fRefusing = true;
    if (fMessage)
        fMessage(QStringLiteral("The line must have a name!"));
    fEdit->setText(item->text());
    fRefusing = false;
    return false;
}

void TfrmLineNames::edLineKeyPress()
{
    takeEdit();
}

void TfrmLineNames::edLineExit()
{
    takeEdit();
}

bool TfrmLineNames::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fEdit) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                edLineKeyPress();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            edLineExit();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmLineNames::done(int result)
{
    // However the dialog closes, its rows go back into the names list.
    for (int i = 0; i < fList->count() && i < fNames.size(); ++i)
        fNames[i] = fList->item(i)->text();
    QDialog::done(result);
}

}  // namespace quarn

#include "graphics/ui/active_lines_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarn {

QString ToggledFlag(const QString& flag)
{
    return flag == kActiveFlag ? kInactiveFlag : kActiveFlag;
}

TfrmActiveLines::TfrmActiveLines(const QStringList& names, QStringList& flags, QWidget* parent)
    : QDialog(parent), fNames(names), fFlags(flags)
{
    setObjectName(QStringLiteral("frmActiveLines"));
    setWindowTitle(QStringLiteral("Active Curves"));
    setMinimumSize(190, 234);
    while (fFlags.size() < fNames.size())
        fFlags.append(kActiveFlag);
    auto* title = new QLabel(QStringLiteral("Select Curve to Active/Desactive"), this);
    auto* activeHeading = new QLabel(QStringLiteral("Active :"), this);
    auto* curveHeading = new QLabel(QStringLiteral("Curve"), this);
    fList = new QListWidget(this);
    fList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QFont mono = fList->font();
    mono.setFamily(QStringLiteral("DejaVu Sans Mono"));
    mono.setStyleHint(QFont::Monospace);
    fList->setFont(mono);
    for (int i = 0; i < fNames.size(); ++i) {
        fList->addItem(QString());
        SetLineNames(i);
    }
    if (fList->count() > 0)
        fList->setCurrentRow(0);
    connect(fList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        SetKodeLines(fList->row(item));
    });

    auto* toggle = new QPushButton(QStringLiteral("Activate/Deactivate Selected"), this);
    auto* all = new QPushButton(QStringLiteral("Activate All"), this);
    auto* none = new QPushButton(QStringLiteral("Deactivate All"), this);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    for (QPushButton* b : {toggle, all, none, ok, cancel})
        b->setAutoDefault(false);
    connect(toggle, &QPushButton::clicked, this, &TfrmActiveLines::ActivateDesactivateButtonClick);
    connect(all, &QPushButton::clicked, this, &TfrmActiveLines::ActivateButtonClick);
    connect(none, &QPushButton::clicked, this, &TfrmActiveLines::DesactivateButtonClick);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    auto* headings = new QHBoxLayout;
    headings->addWidget(activeHeading);
    headings->addSpacing(12);
    headings->addWidget(curveHeading);
    headings->addStretch();
    layout->addLayout(headings);
    layout->addWidget(fList, 1);
    layout->addSpacing(5);
    layout->addWidget(toggle);
    auto* allRow = new QHBoxLayout;
    allRow->addWidget(all);
    allRow->addStretch();
    allRow->addWidget(none);
    layout->addLayout(allRow);
    auto* closeRow = new QHBoxLayout;
    closeRow->setContentsMargins(10, 5, 10, 0);
    closeRow->addWidget(ok);
    closeRow->addStretch();
    closeRow->addWidget(cancel);
    layout->addLayout(closeRow);
}

void TfrmActiveLines::SetLineNames(int iLines)
{
    if (iLines < 0 || iLines >= fList->count() || iLines >= fNames.size())
        return;
    fList->item(iLines)->setText(fFlags[iLines] + QStringLiteral("   ") + fNames[iLines]);
}

void TfrmActiveLines::SetKodeLines(int iLines)
{
    if (iLines < 0 || iLines >= fFlags.size())
        return;
    fFlags[iLines] = ToggledFlag(fFlags[iLines]);
    SetLineNames(iLines);
}

void TfrmActiveLines::setAll(const QString& flag)
{
    for (int i = 0; i < fFlags.size(); ++i) {
        fFlags[i] = flag;
        SetLineNames(i);
    }
}

void TfrmActiveLines::ActivateButtonClick()
{
    setAll(kActiveFlag);
}

void TfrmActiveLines::DesactivateButtonClick()
{
    setAll(kInactiveFlag);
}

void TfrmActiveLines::ActivateDesactivateButtonClick()
{
    const QList<QListWidgetItem*> selected = fList->selectedItems();
    if (selected.size() == 1) {
        SetKodeLines(fList->currentRow());
        return;
    }
    for (QListWidgetItem* item : selected)
        SetKodeLines(fList->row(item));
}

}  // namespace quarn

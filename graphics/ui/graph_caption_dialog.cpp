#include "graphics/ui/graph_caption_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quarn {

TfrmGraphCaption::TfrmGraphCaption(const QString& caption, bool onTop, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGraphCaption"));
    setWindowTitle(QStringLiteral("Graph Caption"));
    auto* label = new QLabel(QStringLiteral("Enter Graph Caption"), this);
    fEdit = new QLineEdit(caption, this);
    fEdit->setMinimumWidth(320);
    auto* group = new QGroupBox(QStringLiteral("Caption Location"), this);
    fTop = new QRadioButton(QStringLiteral("Top"), group);
    fBottom = new QRadioButton(QStringLiteral("Bottom"), group);
    (onTop ? fTop : fBottom)->setChecked(true);
    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->addWidget(fTop);
    groupLayout->addWidget(fBottom);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(group);
    bottom->addStretch();
    bottom->addWidget(ok, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(fEdit);
    layout->addLayout(bottom);
}

QString TfrmGraphCaption::Caption() const
{
    return fEdit->text();
}

bool TfrmGraphCaption::OnTop() const
{
    return fTop->isChecked();
}

}  // namespace quarn

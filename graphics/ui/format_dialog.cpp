#include "graphics/ui/format_dialog.h"

#include "graphics/layout/plot_zoom.h"
#include "widgets/data_edit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace quarn {

namespace {

TDataEdit* Entry(QWidget* parent, QFormLayout* form, const char* caption, Extended minimum, Extended value,
                 bool integerOnly)
{
    auto* edit = new TDataEdit(parent);
    auto* label = new QLabel(parent);
    edit->SetIntegerOnly(integerOnly);
    edit->SetMinVal(minimum);
    edit->SetNumber(value);
    edit->SetCaption(caption);
    edit->SetEditLabel(label);
    form->addRow(label, edit);
    return edit;
}

}  // namespace

TdlgFormat::TdlgFormat(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgFormat"));
    setWindowTitle(QStringLiteral("Save Attributes"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* form = new QFormLayout;
    fHeight = Entry(this, form, "&Height (in)", 2, 4, false);
    fWidth = Entry(this, form, "&Width (in)", 2, 6, false);
    fPixels = Entry(this, form, "&Pixels Per Inch", 10, 72, true);

    // The choice of colours does not change the saved picture.
    auto* colours = new QGroupBox(QStringLiteral("Colors"), this);
    auto* colourLayout = new QVBoxLayout(colours);
    for (const char* text : {"Black and White", "16 Colors", "256 Colors", "High Color (16 bit)", "True Color (24 bit)"}) {
        auto* button = new QRadioButton(QString::fromLatin1(text), colours);
        button->setChecked(QLatin1String(text) == QLatin1String("16 Colors"));
        colourLayout->addWidget(button);
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(ok, &QPushButton::clicked, this, &TdlgFormat::btnOKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(colours);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TdlgFormat::btnOKClick()
{
    for (TDataEdit* edit : {fHeight, fWidth, fPixels})
        if (!edit->CloseQuery()) {
            edit->setFocus();
            return;
        }
    const std::optional<TBitmapSize> size = SaveBitmapSize(static_cast<double>(fHeight->Number()),
                                                           static_cast<double>(fWidth->Number()),
                                                           static_cast<double>(fPixels->Number()));
    if (size) {
        Bitmap = QImage(size->Width, size->Height, QImage::Format_RGB32);
        // The picture carries its pixels per inch, and the plot is drawn at that resolution.
        if (!Bitmap.isNull()) {
            const int dotsPerMeter = static_cast<int>(std::lround(size->PixelsPerInch / 0.0254));
            Bitmap.setDotsPerMeterX(dotsPerMeter);
            Bitmap.setDotsPerMeterY(dotsPerMeter);
        }
    } else
        Bitmap = QImage();
    done(Bitmap.isNull() ? OutOfMemory : QDialog::Accepted);
}

}  // namespace quarn

#include "graphics/ui/format_dialog.h"

#include "graphics/layout/plot_zoom.h"
#include "widgets/data_edit.h"
#include "widgets/refusal.h"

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

    // The picture is written in the colours chosen here.
    auto* colours = new QGroupBox(QStringLiteral("Colors"), this);
    auto* colourLayout = new QVBoxLayout(colours);
    const char* texts[] = {"Black and White", "16 Colors", "256 Colors", "High Color (16 bit)", "True Color (24 bit)"};
    for (std::size_t i = 0; i < fColours.size(); ++i) {
        fColours[i] = new QRadioButton(QString::fromLatin1(texts[i]), colours);
        colourLayout->addWidget(fColours[i]);
    }
    ColoursButton(TPictureColours::Colours16)->setChecked(true);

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

QRadioButton* TdlgFormat::ColoursButton(TPictureColours colours) const
{
    return fColours[static_cast<std::size_t>(colours)];
}

TPictureColours TdlgFormat::Colours() const
{
    for (std::size_t i = 0; i < fColours.size(); ++i)
        if (fColours[i]->isChecked())
            return static_cast<TPictureColours>(i);
    return TPictureColours::Colours16;
}

void TdlgFormat::btnOKClick()
{
    // An entry refused as the click took its focus (a height of 0, shown as the least height
    // now): its message is on its way, and the dialog stays for the user to read it.
    if (RefusalPending())
        return;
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

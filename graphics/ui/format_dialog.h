#pragma once
// "Save Attributes": the size of the picture that "Save To Disk..." writes, in inches and
// pixels per inch. OK makes the bitmap; when it cannot be made the dialog ends with
// OutOfMemory instead.

#include <QDialog>
#include <QImage>

class QRadioButton;

namespace quarn {

class TDataEdit;

class TdlgFormat : public QDialog {
    Q_OBJECT
public:
    // The result when the bitmap could not be made.
    static constexpr int OutOfMemory = 2;

    explicit TdlgFormat(QWidget* parent = nullptr);

    TDataEdit* HeightEdit() const { return fHeight; }
    TDataEdit* WidthEdit() const { return fWidth; }
    TDataEdit* PixelsEdit() const { return fPixels; }
    // The bitmap sized by OK (null before).
    QImage Bitmap;

    // Checks the entries, sizes the bitmap and ends the dialog (OK or OutOfMemory); an entry
    // that fails its check keeps the dialog open.
    void btnOKClick();

private:
    TDataEdit* fHeight;
    TDataEdit* fWidth;
    TDataEdit* fPixels;
};

}  // namespace quarn

#pragma once
// A text file of the project (report, run notes, project file) shown read only in the work
// area, for when no text editor could open it: fixed-width font, no wrapping, the file's
// Windows-1252 text decoded.

#include <QFont>
#include <QPlainTextEdit>
#include <QSize>

#include <string>

class QMdiArea;
class QMdiSubWindow;
class QMessageBox;

namespace quarn {

// A fixed-pitch face for text laid out in columns: DejaVu Sans Mono where it is installed,
// else the desktop's fixed font or any fixed-pitch family, each checked to be fixed pitch.
QFont FixedPitchFont();

class TTextFileWindow : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TTextFileWindow(QWidget* parent = nullptr);
    // Reads the file; false when it cannot be read.
    bool Load(const QString& path);
    const QString& Path() const { return fPath; }

private:
    QString fPath;
};

// A new read-only window of the file in the work area, shown and active; while a modal
// dialog is up (the batch dialog's run messages) a window of its own above that dialog.
// nullptr (and no window) when the file cannot be read.
TTextFileWindow* OpenTextFileWindow(QMdiArea& area, const QString& path);

// Shows a new window of the work area at the size wanted (at most the work area's), wholly
// inside it, and makes it the active one.
void ShowInsideWorkArea(QMdiArea& area, QMdiSubWindow* frame, QSize wanted);

// The question box after a text editor failed (the failure text, then whether to show the
// file read only), with Yes as the default button and No.
QMessageBox* NewShowReadOnlyQuestion(QWidget* parent, const std::string& text);

}  // namespace quarn

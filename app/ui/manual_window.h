#pragma once
// A manual read inside the program: its Markdown text, held in the program itself with its
// figures, shown read only with a contents list of its headings as links (before the first
// chapter, as the PDF's contents page), its headings (numbered as in the PDF), tables,
// figures (at most the text's width) and links; a link to a heading of either manual goes
// there, the window then titled after the manual it shows. A figure the text names but the program does not hold shows as a small box naming it.

#include <QImage>
#include <QTextBlock>
#include <QTextBrowser>

#include <string>
#include <vector>

class QMdiArea;

namespace quarn {

class TManualWindow : public QTextBrowser {
    Q_OBJECT
public:
    explicit TManualWindow(QWidget* parent = nullptr);
    // Shows the manual of that Markdown file (users_manual.md, technical_manual.md); false
    // when the program holds no such manual.
    bool Load(const QString& sourceFile);

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    // A text just shown (by a link or the history) prepared, once, and the window titled
    // after its manual.
    void prepareShown(const QUrl& name);
    // Heading numbers, heading anchors and table borders, once a text is shown.
    void prepareDocument();
    // The contents list before the first chapter, from the headings found.
    void insertContents(const std::vector<QTextBlock>& headings, const std::vector<int>& levels,
                        const std::vector<std::string>& texts);
    // The code lines (formulas, commands) indented and shaded.
    void setCodeLinesApart();
    // Figures wider than the text shown at its width.
    void fitFigures();
    // The text shown has been prepared (its first heading carries its anchor).
    bool headingsAnchored() const;
};

// The picture a resource of the window holds (image data, an image or a pixmap); null for
// anything else.
QImage ManualImageOf(const QVariant& resource);

// The resource path of a manual's Markdown file.
QString ManualResource(const QString& sourceFile);

// A new window of the manual in the work area, shown and active, titled title; nullptr (and
// no window) when the program holds no such manual.
TManualWindow* OpenManualWindow(QMdiArea& area, const QString& sourceFile, const QString& title);

}  // namespace quarn

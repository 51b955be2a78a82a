/*
 * Shows a manual's Markdown text, held as a Qt resource, in a QTextBrowser and reshapes each
 * loaded document once. loadResource rewrites every Markdown text through ManualTextForWindow
 * before the browser parses it, and replaces any image that yields no picture with a drawn box.
 * Both doSetSource and the sourceChanged connection call prepareShown. prepareShown uses
 * headingsAnchored as its marker, so numbering, anchors, table borders, code shading, figure
 * fitting and the contents list are applied to a document only while its first heading has no
 * anchor. OpenManualWindow builds a window, deletes it when Load fails, and places it in an MDI
 * area.
 */
#include "app/ui/manual_window.h"
#include "app/ui/text_file_window.h"

#include "app/core/shell/manual_text.h"
#include "app/core/shell/window_placement.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <vector>

// The manuals' Markdown texts are linked in from a static library.
static void initManualResources()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so it is wrapped here, before namespace
    // quarn opens.
    Q_INIT_RESOURCE(manuals);
}

namespace quarn {

namespace {

// Qt's Markdown reader opens a table that follows a code block with an empty line in its
// first cell, and the cell's text loses the row's format: the empty line goes and the text
// takes the format of the next cell of its row.
void mendFirstCell(QTextTable& table)
{
    const QTextTableCell first = table.cellAt(0, 0);
    QTextBlock empty = first.firstCursorPosition().block();
    const QTextBlock text = empty.next();
    // Goes on only when the first cell begins with an empty block followed by a valid block still
    // inside that cell; a cell holding "" then "x" qualifies, one starting with "x" does not.
    if (!empty.text().isEmpty() || !text.isValid() || text.position() > first.lastPosition())
        return;
    QTextCursor cursor(empty);
    // Selecting from the empty block to the start of the next one and removing the selection joins
    // them, so the empty line disappears.
    cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    // With one column there is no neighbouring cell to take a format from.
    if (table.columns() < 2)
        return;
    const QTextTableCell next = table.cellAt(0, 1);
    QTextCursor row = first.firstCursorPosition();
    row.setPosition(first.lastPosition(), QTextCursor::KeepAnchor);
    // The whole text of the first cell takes the character format found at the start of cell
    // (0,1).
    row.setCharFormat(next.firstCursorPosition().charFormat());
}

void drawTableBorders(QTextFrame* frame)
{
    // Walks child frames depth first; plain blocks give no current frame and are skipped, and the
    // recursion below reaches tables nested in cells or other frames.
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        QTextFrame* child = it.currentFrame();
        if (!child)
            continue;
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            // The first cell is mended before the table is restyled with a collapsed 1 px grey
            // border, no spacing and 3 px padding.
            mendFirstCell(*table);
            QTextTableFormat format = table->format();
            format.setBorder(1);
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBorderBrush(Qt::gray);
            format.setBorderCollapse(true);
            format.setCellSpacing(0);
            format.setCellPadding(3);
            table->setFormat(format);
        }
        drawTableBorders(child);
    }
}

// A line of a code block (in a fixed-pitch font, outside a table).
bool isCodeLine(const QTextBlock& block)
{
    // Empty blocks and blocks inside a table never count as code, so fixed-pitch table cells keep
    // only the table's styling.
    if (block.text().isEmpty() || QTextCursor(block).currentTable())
        return false;
    const QTextCharFormat format = block.begin().fragment().charFormat();
    // Only the first fragment is checked: either its format declares fixed pitch or the font it
    // resolves to is fixed pitch.
    return format.fontFixedPitch() || QFontInfo(format.font()).fixedPitch();
}

// A figure that is not there: a framed box naming it, so that the text around it reads on.
QImage missingFigure(const QUrl& name, const QFont& font)
{
    const QString text = QStringLiteral("Figure not available: ") + name.fileName();
    const QFontMetrics metrics(font);
    // The box is the text's advance plus 12 px on each side and the font height plus 8 px above
    // and below; a 200 px text in a 16 px font gives 224 by 32.
    QImage image(metrics.horizontalAdvance(text) + 24, metrics.height() + 16, QImage::Format_RGB32);
    image.fill(QColor(245, 245, 245));
    QPainter painter(&image);
    painter.setPen(Qt::gray);
    // Shrinking by one pixel keeps the frame's right and bottom edges inside the image.
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

}  // namespace

QImage ManualImageOf(const QVariant& resource)
{
    // A resource can come back as an image, a pixmap or raw bytes; bytes that fail to decode give
    // a null image, which loadResource treats as a missing figure.
    if (resource.typeId() == QMetaType::QImage)
        return resource.value<QImage>();
    if (resource.typeId() == QMetaType::QPixmap)
        return resource.value<QPixmap>().toImage();
    if (resource.typeId() == QMetaType::QByteArray)
        return QImage::fromData(resource.toByteArray());
    return {};
}

QString ManualResource(const QString& sourceFile)
{
    // For example "users_manual.md" gives ":/manuals/users_manual.md"; Load prefixes "qrc" to make
    // the URL.
    return QStringLiteral(":/manuals/") + sourceFile;
}

TManualWindow::TManualWindow(QWidget* parent) : QTextBrowser(parent)
{
    initManualResources();
    setOpenExternalLinks(true);
    setOpenLinks(true);
    // The default font chosen here also sets the figure width limit, the missing-figure text and
    // the contents title size.
    QFont font(QStringLiteral("DejaVu Sans"));
    if (!QFontDatabase::families().contains(font.family()))
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    document()->setDefaultFont(font);
    // Every text shown is prepared, also one the history brings back (Alt+Left, Alt+Right),
    // which the browser loads without doSetSource.
    connect(this, &QTextBrowser::sourceChanged, this, [this](const QUrl& name) { prepareShown(name); });
}

void TManualWindow::prepareShown(const QUrl& name)
{
    // A text loaded now (not a move within the one shown) is prepared once; the window then
    // bears that manual's title (a link may lead to the other manual).
    if (headingsAnchored())
        return;
    prepareDocument();
    // The title changes only when ManualPdfOf recognises the file; otherwise the title given by
    // OpenManualWindow stays.
    const std::string pdf = ManualPdfOf(name.fileName().toStdString());
    if (!pdf.empty())
        setWindowTitle(QString::fromStdString(ManualTitleOf(pdf)));
}

bool TManualWindow::Load(const QString& sourceFile)
{
    // An unknown name fails before setSource, leaving the document as it was.
    if (sourceFile.isEmpty() || !QFile::exists(ManualResource(sourceFile)))
        return false;
    setSource(QUrl(QStringLiteral("qrc") + ManualResource(sourceFile)), QTextDocument::MarkdownResource);
    return !document()->isEmpty();
}

QVariant TManualWindow::loadResource(int type, const QUrl& name)
{
    QVariant resource = QTextBrowser::loadResource(type, name);
    if (type == QTextDocument::MarkdownResource && resource.isValid()) {
        // Markdown may arrive as bytes, decoded as UTF-8, or as a string.
        const QString text = resource.typeId() == QMetaType::QByteArray ? QString::fromUtf8(resource.toByteArray())
                                                                        : resource.toString();
        return QString::fromStdString(ManualTextForWindow(text.toStdString()));
    }
    // An invalid image resource also gets the box, drawn in the document's default font.
    if (type == QTextDocument::ImageResource && ManualImageOf(resource).isNull())
        return missingFigure(name, document()->defaultFont());
    return resource;
}

void TManualWindow::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    // A manual named without a type (a link to the other manual) is Markdown too.
    if (type == QTextDocument::UnknownResource && name.path().endsWith(QStringLiteral(".md")))
        type = QTextDocument::MarkdownResource;
    QTextBrowser::doSetSource(name, type);
    // prepareShown is also reached from sourceChanged; whichever call comes second returns early
    // because the first heading is then anchored.
    prepareShown(name);
    // To the heading linked (within the text shown too).
    if (name.hasFragment())
        scrollToAnchor(name.fragment());
}

bool TManualWindow::headingsAnchored() const
{
    // Only the first heading decides. A text with no headings counts as unprepared every time it
    // is shown.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() <= 0)
            continue;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (!it.fragment().charFormat().anchorNames().isEmpty())
                return true;
        return false;
    }
    return false;
}

void TManualWindow::prepareDocument()
{
    QTextDocument& doc = *document();
    std::vector<QTextBlock> headings;
    std::vector<int> levels;
    std::vector<std::string> texts;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level <= 0)
            continue;
        // The three vectors run in parallel: index i in each describes the same heading.
        headings.push_back(block);
        levels.push_back(level);
        texts.push_back(block.text().toStdString());
    }
    // numbers and anchors are read at every index of headings, so both must have one entry per
    // heading.
    const std::vector<std::string> numbers = HeadingNumbers(levels, texts);
    const std::vector<std::string> anchors = HeadingAnchors(texts);
    for (std::size_t i = 0; i < headings.size(); ++i) {
        QTextCursor cursor(headings[i]);
        // The anchor of the heading's own text, then the PDF's number before it.
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat anchor;
        anchor.setAnchor(true);
        anchor.setAnchorNames({QString::fromStdString(anchors[i])});
        cursor.mergeCharFormat(anchor);
        QTextBlockFormat format = headings[i].blockFormat();
        // Levels 1 and 2 get 14 px above, deeper levels 10 px.
        format.setTopMargin(levels[i] <= 2 ? 14 : 10);
        format.setBottomMargin(6);
        cursor.setBlockFormat(format);
        if (!numbers[i].empty()) {
            cursor.movePosition(QTextCursor::StartOfBlock);
            QTextCharFormat plain = headings[i].charFormat();
            plain.setAnchor(false);
            plain.setAnchorNames({});
            // A number "2.3" gives "2.3  Title", with two spaces.
            cursor.insertText(QString::fromStdString(numbers[i]) + QStringLiteral("  "), plain);
        }
    }
    drawTableBorders(doc.rootFrame());
    setCodeLinesApart();
    fitFigures();
    insertContents(headings, levels, texts);
    // Clearing the modified flag makes the prepared text count as the loaded state.
    doc.setModified(false);
}

void TManualWindow::insertContents(const std::vector<QTextBlock>& headings, const std::vector<int>& levels,
                                   const std::vector<std::string>& texts)
{
    // Before the first chapter: the heading after the title.
    std::size_t chapter = 1;
    // Finds the next heading at the first heading's level; levels 1,2,2,1 give chapter 3. With no
    // such heading nothing is inserted.
    while (chapter < headings.size() && levels[chapter] != levels[0])
        ++chapter;
    if (chapter >= headings.size() || !headings[chapter].previous().isValid())
        return;
    QTextCursor cursor(headings[chapter].previous());
    cursor.movePosition(QTextCursor::EndOfBlock);
    // Inserting inside a table would put the contents into a cell.
    if (cursor.currentTable())
        return;
    // A block inserted after a list item can join that list; removing it and reapplying the format
    // keeps contents lines out of the list.
    const auto newBlock = [&cursor](const QTextBlockFormat& format) {
        cursor.insertBlock(format, QTextCharFormat());
        if (QTextList* list = cursor.currentList())
            list->remove(cursor.block());
        cursor.setBlockFormat(format);
    };
    QTextBlockFormat titleFormat;
    titleFormat.setTopMargin(14);
    titleFormat.setBottomMargin(4);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // The title is 1.25 times the default point size, so 10 pt becomes 12.5 pt.
    bold.setFontPointSize(document()->defaultFont().pointSizeF() * 1.25);
    newBlock(titleFormat);
    cursor.insertText(QStringLiteral("Contents"), bold);
    for (const TManualContentsLine& line : ManualContents(levels, texts)) {
        QTextBlockFormat format;
        // depth gives the indent steps; depth-0 lines also get 4 px above and bold text.
        format.setIndent(line.depth);
        format.setTopMargin(line.depth == 0 ? 4 : 0);
        QTextCharFormat link;
        link.setAnchor(true);
        link.setAnchorHref(QStringLiteral("#") + QString::fromStdString(line.anchor));
        link.setForeground(palette().link());
        if (line.depth == 0)
            link.setFontWeight(QFont::Bold);
        newBlock(format);
        cursor.insertText(QString::fromStdString(line.text), link);
    }
}

void TManualWindow::setCodeLinesApart()
{
    // Formulas and commands are the text's indented code lines: indented and shaded, as in
    // the PDF.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (!isCodeLine(block))
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.setLeftMargin(format.leftMargin() + 24);
        format.setBackground(QColor(243, 243, 243));
        QTextCursor(block).setBlockFormat(format);
    }
}

void TManualWindow::fitFigures()
{
    // A figure wider than the text column is shown at that width, its proportions kept.
    const int widest = QFontMetrics(document()->defaultFont()).horizontalAdvance(QLatin1Char('0')) * 90;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            // Going through loadResource means a missing figure's box is measured like any other
            // image.
            const QImage image = ManualImageOf(loadResource(QTextDocument::ImageResource, QUrl(format.name())));
            if (image.isNull() || image.width() <= widest)
                continue;
            format.setWidth(widest);
            // A 1440 by 900 figure limited to 720 px becomes 720 by 450.
            format.setHeight(static_cast<qreal>(image.height()) * widest / image.width());
            QTextCursor cursor(document());
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            // Only the image fragment is selected, and its format is replaced by the resized one.
            cursor.setCharFormat(format);
        }
    }
}

TManualWindow* OpenManualWindow(QMdiArea& area, const QString& sourceFile, const QString& title)
{
    auto* window = new TManualWindow;
    // The window has no parent yet, so it is deleted here when nothing loads.
    if (!window->Load(sourceFile)) {
        delete window;
        return nullptr;
    }
    window->setWindowTitle(title);
    QMdiSubWindow* frame = area.addSubWindow(window);
    // Closing the subwindow deletes it along with the manual window it holds.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    const QFontMetrics metrics(window->document()->defaultFont());
    // About 90 digits by 40 lines plus 40 px of margin; an 8 px digit and 18 px line spacing give
    // 760 by 760.
    const QSize wanted(metrics.horizontalAdvance(QLatin1Char('0')) * 90 + 40, metrics.lineSpacing() * 40 + 40);
    ShowInsideWorkArea(area, frame, wanted);
    return window;
}

}  // namespace quarn

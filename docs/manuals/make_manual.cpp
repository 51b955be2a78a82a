// Builds a manual of the program as a PDF from its Markdown text:
//   make_manual SOURCE.md OUTPUT.pdf
// A4 pages with margins and page numbers; a font with the Greek letters and the
// mathematical signs of formulas (DejaVu Sans where it is installed); headings below the
// title numbered (1, 1.1, 1.1.1); tables with visible cell borders; inline <sub>/<sup>.
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <array>
#include <cstdio>

namespace {

// The body font: DejaVu Sans covers Greek, sub- and superscript digits, ≤ ≥ √ · and the
// arrows; the system's sans-serif font where DejaVu is missing.
QFont bodyFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    if (!QFontDatabase::families().contains(font.family()))
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(10);
    return font;
}

// Headings of level 2 and below get their number ("2.3 ") and space around them; level 1
// is the manual's title. A manual with a heading that starts with a digit numbers its own.
void numberHeadings(QTextDocument& document)
{
    // A manual that numbers its own headings keeps its numbers.
    bool numberedAlready = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        numberedAlready = numberedAlready || (block.blockFormat().headingLevel() > 0 &&
                                              !block.text().isEmpty() && block.text().front().isDigit());
    std::array<int, 7> counts{};
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level < 2)
            continue;
        ++counts[static_cast<std::size_t>(level)];
        for (int deeper = level + 1; deeper < static_cast<int>(counts.size()); ++deeper)
            counts[static_cast<std::size_t>(deeper)] = 0;
        QString number;
        for (int l = 2; l <= level; ++l)
            number += QString::number(counts[static_cast<std::size_t>(l)]) + (l < level ? QStringLiteral(".") : QString());
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        format.setTopMargin(level == 2 ? 14 : 10);
        format.setBottomMargin(6);
        cursor.setBlockFormat(format);
        if (!numberedAlready) {
            cursor.movePosition(QTextCursor::StartOfBlock);
            cursor.insertText(number + QStringLiteral("  "));
        }
    }
}

// Every table of the document with a one-point border around each cell, cells padded.
void drawTableBorders(QTextFrame* frame)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        QTextFrame* child = it.currentFrame();
        if (!child)
            continue;
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            QTextTableFormat format = table->format();
            format.setBorder(1);
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBorderBrush(Qt::black);
            format.setBorderCollapse(true);
            format.setCellSpacing(0);
            format.setCellPadding(4);
            format.setTopMargin(4);
            format.setBottomMargin(8);
            table->setFormat(format);
        }
        drawTableBorders(child);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_manual SOURCE.md OUTPUT.pdf\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_manual: cannot read %s\n", argv[1]);
        return 1;
    }
    QTextDocument document;
    document.setDefaultFont(bodyFont());
    document.setMarkdown(QString::fromUtf8(source.readAll()));
    numberHeadings(document);
    drawTableBorders(document.rootFrame());

    const QString output = QString::fromLocal8Bit(argv[2]);
    const QString temporary = output + QStringLiteral(".tmp");
    {
        QPdfWriter writer(temporary);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // The page's margins; the printing of an unpaginated document adds its own margin
        // inside them and puts the page number at the foot of each page.
        writer.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        writer.setTitle(document.begin().text());
        writer.setCreator(QStringLiteral("QUARN 2017"));
        document.print(&writer);
    }
    QFile::remove(output);
    if (!QFile::rename(temporary, output)) {
        std::fprintf(stderr, "make_manual: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

// The text-editor commands and the manuals when the desktop gives no program for them: an
// editor that is not set, not found or stops at once with an error gives a message naming
// the file and where the editor is set, and the file can be read in the program's own
// read-only window; a manual that no viewer opens gives a message naming it.

#include "main_form_fixture.h"
#include "ui_support/screenshots.h"

#include "app/core/shell/manual_text.h"
#include "app/core/run/run_file_list.h"
#include "app/core/shell/text_editor.h"
#include "app/ui/qt_shell_dialogs.h"
#include "app/ui/manual_window.h"
#include "app/ui/text_file_window.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QImage>
#include <QTest>
#include <QTimer>

#include <fstream>

namespace quarn::test {
namespace {

class EditorCommandsTest : public MainFormTest {
protected:
    TRecordingRunUi ui;
    std::vector<QString> documents;

    void SetUp() override
    {
        MainFormTest::SetUp();
        runUi = &ui;
        launchWatchMs = 3000;
    }

    // An executable script in the test's folder.
    std::string script(const std::string& name, const std::string& body)
    {
        const std::string path = folder.Make(name, "#!/bin/sh\n" + body);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path;
    }
    // A project with a report beside it (a small one unless a run made it).
    std::string projectWithReport(const std::string& report)
    {
        const std::string path = copyFile(QUARN_SOURCE_DIR "/examples/sand_clay_english.qn8d", "p/sand.qn8d");
        std::ofstream(WithExtension(path, ".qn8o"), std::ios::binary) << report;
        return path;
    }
    bool waitForQuestions(std::size_t count, int ms = 4000)
    {
        return QTest::qWaitFor([&] { return dialogs.readOnlyQuestions.size() >= count; }, ms);
    }
    std::vector<TTextFileWindow*> textWindows() const
    {
        std::vector<TTextFileWindow*> windows;
        for (QMdiSubWindow* frame : form->MdiArea()->subWindowList())
            if (auto* window = qobject_cast<TTextFileWindow*>(frame->widget()))
                windows.push_back(window);
        return windows;
    }
};

TEST_F(EditorCommandsTest, FailingEditorsNameTheFileAndWhereTheEditorIsSet)
{
    const std::string path = projectWithReport("report\r\n");
    const std::string report = WithExtension(path, ".qn8o");
    make();
    form->Commands().OpenFileName(path, 1);
    struct TCase {
        const char* what;
        std::string setting;
        std::string desktop;  // the desktop's editor while the setting is empty
        const char* reason;
    };
    const std::vector<TCase> cases = {
        {"not found", folder.File("no such editor"), "", "could not be started"},
        {"stops at once with an error", script("failing.sh", "exit 3\n"), "", "stopped at once with an error"},
        {"killed at once", script("killed.sh", "kill -9 $$\n"), "", "stopped at once with an error"},
        {"none set, none on the desktop", "", "", "No text editor is set"},
        {"none set, the desktop's fails", "", script("desktop.sh", "exit 1\n"), "stopped at once with an error"},
    };
    std::size_t asked = 0;
    for (const TCase& c : cases) {
        desktopEditor = [&] { return c.desktop; };
        make();
        form->Settings().WordProcessor = c.setting;
        form->Commands().OpenFileName(path, 1);
        trigger("CompOutput");
        ASSERT_TRUE(waitForQuestions(++asked)) << c.what;
        const std::string& text = dialogs.readOnlyQuestions.back();
        EXPECT_EQ(text.rfind(EditorFailedMessage(report), 0), 0u) << c.what << ": " << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << c.what << ": " << text;
        EXPECT_NE(text.find(kEditorSettingPlace), std::string::npos) << c.what;
        EXPECT_NE(text.find(kShowReadOnlyQuestion), std::string::npos) << c.what;
        EXPECT_TRUE(textWindows().empty()) << c.what;  // answered No
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(EditorCommandsTest, WorkingEditorsGiveNoMessage)
{
    const std::string path = projectWithReport("report\r\n");
    const std::string log = folder.File("editor.log");
    // One that stays open, one that hands the file over and ends at once without an error.
    const std::string staying = script("staying.sh", "printf '%s\\n' \"$@\" >> '" + log + "'\nsleep 5\n");
    const std::string handing = script("handing.sh", "printf '%s\\n' \"$@\" >> '" + log + "'\n");
    std::ofstream(WithExtension(path, ".qn8r"), std::ios::binary) << "notes\r\n";
    int lookups = 0;
    desktopEditor = [&] {
        ++lookups;
        return JoinEditorCommand({staying, "--read-only"});
    };
    make();
    EXPECT_EQ(lookups, 0);
    form->Commands().OpenFileName(path, 1);
    trigger("CompOutput");
    // The desktop's editor with its option, looked for as it was first needed, is the setting.
    EXPECT_EQ(form->Settings().WordProcessor, JoinEditorCommand({staying, "--read-only"}));
    form->Settings().WordProcessor = handing;
    trigger("CompInput");
    // An emptied setting takes the desktop's editor again.
    form->Settings().WordProcessor = "  ";
    trigger("SpeedButton5");
    // One that fails only after the watch time (the user closed it): not the command's failure.
    form->Settings().WordProcessor = script("late.sh", "sleep 3.5\nexit 1\n");
    trigger("CompKernel");
    QTest::qWait(4200);
    EXPECT_TRUE(dialogs.readOnlyQuestions.empty()) << dialogs.readOnlyQuestions.front();
    EXPECT_TRUE(dialogs.messages.empty());
    std::ifstream in(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    const std::string report = WithExtension(path, ".qn8o");
    EXPECT_EQ(lines, (std::vector<std::string>{"--read-only", "--read-only", path, report, report}));
    // The desktop was asked once: its answer is kept while the program runs.
    EXPECT_EQ(lookups, 1);
}

TEST_F(EditorCommandsTest, ReadOnlyWindowShowsTheReportOfARun)
{
    // The report of a run of the example, as the user meets it.
    const std::string path = copyFile(QUARN_SOURCE_DIR "/examples/sand_clay_english.qn8d", "run/sand.qn8d");
    projectFiles = &realFiles;
    make();
    form->Commands().OpenFileName(path, 1);
    form->resize(1100, 760);
    form->show();
    QApplication::processEvents();
    trigger("CompRun");
    QApplication::processEvents();
    const std::string report = WithExtension(path, ".qn8o");
    ASSERT_TRUE(std::filesystem::exists(report));

    form->Settings().WordProcessor = script("failing.sh", "echo 'cannot open display' >&2\nexit 1\n");
    bool pictured = false;
    // The question as the program shows it, pictured, then answered Yes.
    dialogs.showReadOnly = true;
    trigger("CompOutput");
    ASSERT_TRUE(waitForQuestions(1));
    {
        std::unique_ptr<QMessageBox> box(NewShowReadOnlyQuestion(form.get(), dialogs.readOnlyQuestions.back()));
        box->show();
        QApplication::processEvents();
        pictured = SaveScreenshot(*box, "editor_failed_message.png");
        EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::Yes));
        // A question is titled as the program's other questions are.
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Confirm"));
    }
    EXPECT_TRUE(pictured);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !textWindows().empty(); }, 2000));
    TTextFileWindow* window = textWindows().front();
    EXPECT_TRUE(window->isReadOnly());
    EXPECT_TRUE(QFontInfo(window->font()).fixedPitch());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("sand.qn8o (read only)"));
    EXPECT_EQ(form->MdiArea()->activeSubWindow()->widget(), window);
    // The whole report, its CR LF line ends as single lines.
    std::ifstream in(report, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    QString expected = QString::fromStdString(Windows1252ToUtf8(bytes.str()));
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(window->toPlainText(), expected);
    EXPECT_GT(window->document()->blockCount(), 100);
    // Typing changes nothing.
    window->setFocus();
    QTest::keyClicks(window, "xyz");
    EXPECT_EQ(window->toPlainText(), expected);
    QApplication::processEvents();
    EXPECT_TRUE(SaveScreenshot(*form, "editor_read_only_report.png"));

    // New closes it with the other windows of the work area.
    form->HideAll();
    QApplication::processEvents();
    EXPECT_TRUE(textWindows().empty());
}

TEST_F(EditorCommandsTest, ReadOnlyWindowDecodesWindows1252)
{
    const std::string path = projectWithReport("Unit weight 120 lb/ft\xB3\r\nAngle 30\xB0 \x96 \x93quoted\x94\r\n");
    make();
    form->Commands().OpenFileName(path, 1);
    form->Settings().WordProcessor = "";
    dialogs.showReadOnly = true;
    trigger("CompOutput");
    ASSERT_TRUE(waitForQuestions(1));
    ASSERT_EQ(textWindows().size(), 1u);
    EXPECT_EQ(textWindows().front()->toPlainText(),
              QString::fromUtf8("Unit weight 120 lb/ft\u00B3\nAngle 30\u00B0 \u2013 \u201Cquoted\u201D\n"));
}

TEST_F(EditorCommandsTest, ReadOnlyWindowOpensWhollyInsideTheWorkArea)
{
    // Windows already open move the work area's next place towards its lower right corner.
    const std::string path = projectWithReport("report\r\n");
    make();
    form->resize(900, 650);
    form->show();
    QMdiArea& area = *form->MdiArea();
    for (int n = 0; n < 6; ++n) {
        QMdiSubWindow* other = area.addSubWindow(new QWidget);
        other->resize(500, 350);
        other->show();
    }
    QApplication::processEvents();
    TTextFileWindow* window = OpenTextFileWindow(area, QString::fromStdString(WithExtension(path, ".qn8o")));
    ASSERT_NE(window, nullptr);
    QApplication::processEvents();
    const QRect frame = window->parentWidget()->geometry();
    EXPECT_TRUE(QRect(QPoint(0, 0), area.viewport()->size()).contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
}

TEST_F(EditorCommandsTest, ReadOnlyWindowOverAModalDialog)
{
    // As from the batch dialog's "Open Run Messages": the window comes above the dialog.
    const std::string path = projectWithReport("messages\r\n");
    make();
    form->Settings().WordProcessor = "";
    dialogs.showReadOnly = true;
    QDialog dialog(form.get());
    TTextFileWindow* shown = nullptr;
    bool visible = false;
    QTimer::singleShot(0, &dialog, [&] {
        form->OpenInEditor(QString::fromStdString(WithExtension(path, ".qn8o")));
        shown = dialog.findChild<TTextFileWindow*>();
        visible = shown && shown->isWindow() && shown->isVisible();
        dialog.accept();
    });
    dialog.exec();
    ASSERT_EQ(dialogs.readOnlyQuestions.size(), 1u);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(visible);
    EXPECT_EQ(shown->toPlainText(), QStringLiteral("messages\n"));
    EXPECT_TRUE(textWindows().empty());
    // Escape closes it, as it closes the windows of the work area.
    QPointer<TTextFileWindow> window(shown);
    QTest::keyClick(shown, Qt::Key_Escape);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(EditorCommandsTest, ManualThatNoViewerOpensIsNamed)
{
    QDir().mkpath(QString::fromStdString(folder.File("program")));
    const std::string manual = folder.Make("program/" + std::string(kUsersManualFile), "%PDF-1.4\n");
    folder.Make("program/" + std::string(kTechnicalManualFile), "%PDF-1.4\n");

    // The desktop's opener (first on the PATH here) that finds no viewer and ends with an error.
    const std::string bin = folder.File("bin");
    std::filesystem::create_directories(bin);
    const std::string opener = folder.Make("bin/xdg-open", "#!/bin/sh\necho 'no method available for opening' >&2\nexit 3\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", QByteArray(bin.c_str()) + ":" + savedPath);
    make();
    form->resize(1100, 760);
    form->show();
    dialogs.showReadOnly = true;
    trigger("HelpUser");
    // The wait cursor while the opener looks for a viewer.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    const bool told = QTest::qWaitFor([&] { return !dialogs.readOnlyQuestions.empty(); }, 4000);
    qputenv("PATH", savedPath);
    ASSERT_TRUE(told);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(dialogs.readOnlyQuestions.back(), ManualNotOpenedText(manual) + "\r\r" + kShowManualQuestion);
    EXPECT_TRUE(dialogs.messages.empty());
    {
        std::unique_ptr<QMessageBox> box(NewShowReadOnlyQuestion(form.get(), dialogs.readOnlyQuestions.back()));
        box->show();
        QApplication::processEvents();
        EXPECT_TRUE(SaveScreenshot(*box, "manual_not_opened_message.png"));
    }

    // Answered yes: the manual in the program's window, read only, its headings numbered as
    // in the PDF and reachable by their links.
    QMdiSubWindow* frame = form->MdiArea()->activeSubWindow();
    ASSERT_NE(frame, nullptr);
    auto* shown = qobject_cast<TManualWindow*>(frame->widget());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("Quarn 2017 Users Manual"));
    EXPECT_TRUE(shown->isReadOnly());
    EXPECT_TRUE(shown->toPlainText().contains(QStringLiteral("Getting started")));
    EXPECT_GT(shown->document()->blockCount(), 100);
    EXPECT_TRUE(SaveScreenshot(*frame, "manual_window.png"));
    // Escape closes it as every window of the work area.
    QPointer<QMdiSubWindow> gone(frame);
    QTest::keyClick(shown, Qt::Key_Escape);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());

    // A viewer that cannot be started at all says the same at once; answered no, no window.
    openDocument = [this](const QString& path) {
        documents.push_back(path);
        return false;
    };
    dialogs.readOnlyQuestions.clear();
    dialogs.showReadOnly = false;
    make();
    trigger("HelpTechnical");
    ASSERT_EQ(dialogs.readOnlyQuestions.size(), 1u);
    EXPECT_NE(dialogs.readOnlyQuestions.back().find(kTechnicalManualFile), std::string::npos);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_TRUE(form->MdiArea()->subWindowList().isEmpty());
}

TEST(ManualWindow, LinksGoToTheHeadingsOfEitherManualAndMissingFiguresShowAsBoxes)
{
    TManualWindow window;
    window.resize(700, 500);
    ASSERT_TRUE(window.Load(QStringLiteral("users_manual.md")));
    EXPECT_FALSE(window.Load(QStringLiteral("no_such_manual.md")));
    ASSERT_TRUE(window.Load(QStringLiteral("users_manual.md")));
    window.show();
    QApplication::processEvents();
    // Every heading carries its anchor; a link to one scrolls there.
    int headings = 0;
    QString lastAnchor;
    for (QTextBlock block = window.document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() <= 0)
            continue;
        ++headings;
        bool anchored = false;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor() && !it.fragment().charFormat().anchorNames().isEmpty()) {
                anchored = true;
                lastAnchor = it.fragment().charFormat().anchorNames().front();
            }
        EXPECT_TRUE(anchored) << block.text().toStdString();
    }
    EXPECT_GT(headings, 10);
    ASSERT_FALSE(lastAnchor.isEmpty());
    window.verticalScrollBar()->setValue(0);
    // As the window follows a link: the link resolved against the text shown.
    window.setSource(window.source().resolved(QUrl(QStringLiteral("#") + lastAnchor)));
    QApplication::processEvents();
    EXPECT_GT(window.verticalScrollBar()->value(), 0);
    // A link to the other manual opens it there, at the heading it names, under its title;
    // Alt+Left goes back to the first one.
    window.setWindowTitle(QStringLiteral("Quarn 2017 Users Manual"));
    window.verticalScrollBar()->setValue(0);
    window.setSource(window.source().resolved(QUrl(QStringLiteral("technical_manual.md#45-end-bearing-limit-and-uplift"))));
    QApplication::processEvents();
    EXPECT_TRUE(window.source().path().endsWith(QStringLiteral("technical_manual.md")));
    EXPECT_NE(window.toPlainText(), QString());
    EXPECT_GT(window.verticalScrollBar()->value(), 0);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quarn 2017 Technical Manual"));
    QTest::keyClick(&window, Qt::Key_Left, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_TRUE(window.source().path().endsWith(QStringLiteral("users_manual.md")));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quarn 2017 Users Manual"));
    // The text brought back is prepared again: its links lead to its headings.
    window.verticalScrollBar()->setValue(0);
    window.setSource(window.source().resolved(QUrl(QStringLiteral("#73-the-capacity-table"))));
    QApplication::processEvents();
    EXPECT_GT(window.verticalScrollBar()->value(), 0);
    window.setSource(QUrl(QStringLiteral("technical_manual.md")));
    QApplication::processEvents();
    EXPECT_TRUE(window.source().toString().endsWith(QStringLiteral("technical_manual.md")));
    // Its links to its chapters name headings it has; the builder's attributes do not show.
    EXPECT_FALSE(window.toPlainText().contains(QStringLiteral("{.eqno}")));
    EXPECT_FALSE(window.toPlainText().contains(QStringLiteral("{width=")));
    window.verticalScrollBar()->setValue(0);
    window.setSource(window.source().resolved(QUrl(QStringLiteral("#9-run-statuses-refusals-and-warnings"))));
    QApplication::processEvents();
    EXPECT_GT(window.verticalScrollBar()->value(), 0);
    // A figure that is not there: a box that names it, not an empty image.
    const QVariant figure = window.loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("figures/none.png")));
    const QImage image = figure.value<QImage>();
    EXPECT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 50);
}

// Each manual in the program's window: the contents list before the first chapter, its lines
// links to headings the text has; every figure the text names held by the program and shown
// (not the box of a missing one); the formulas as code lines, none left as "| ..." text.
TEST(ManualWindow, ShowsContentsFiguresAndFormulas)
{
    for (const char* source : {"users_manual.md", "technical_manual.md"}) {
        SCOPED_TRACE(source);
        TManualWindow window;
        window.resize(960, 640);
        ASSERT_TRUE(window.Load(QString::fromLatin1(source)));
        window.show();
        QApplication::processEvents();
        QSet<QString> anchors;
        QStringList links;
        QTextBlock contents;
        QTextBlock firstChapter;
        int levelOne = 0;
        for (QTextBlock block = window.document()->begin(); block.isValid(); block = block.next()) {
            if (block.text() == QStringLiteral("Contents") && !contents.isValid())
                contents = block;
            if (block.blockFormat().headingLevel() == 1 && ++levelOne == 2)
                firstChapter = block;
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                for (const QString& name : format.anchorNames())
                    anchors.insert(name);
                if (block.blockFormat().headingLevel() == 0 && format.anchorHref().startsWith(QLatin1Char('#')))
                    links.push_back(format.anchorHref().mid(1));
            }
            EXPECT_FALSE(block.text().startsWith(QStringLiteral("| ")) && !block.text().endsWith(QLatin1Char('|')))
                << block.text().toStdString();
        }
        // Every link of the text to a heading, of this manual or of the other, names an
        // anchor the window gives a heading there.
        QStringList otherLinks;
        for (QTextBlock block = window.document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QString href = it.fragment().charFormat().anchorHref();
                if (href.startsWith(QLatin1Char('#')))
                    EXPECT_TRUE(anchors.contains(href.mid(1))) << href.toStdString();
                else if (href.contains(QStringLiteral(".md#")))
                    otherLinks.push_back(href);
            }
        EXPECT_GT(otherLinks.size(), 2);
        {
            TManualWindow other;
            ASSERT_TRUE(other.Load(otherLinks.front().section(QLatin1Char('#'), 0, 0)));
            QSet<QString> otherAnchors;
            for (QTextBlock block = other.document()->begin(); block.isValid(); block = block.next())
                for (auto it = block.begin(); !it.atEnd(); ++it)
                    for (const QString& name : it.fragment().charFormat().anchorNames())
                        otherAnchors.insert(name);
            for (const QString& href : otherLinks)
                EXPECT_TRUE(otherAnchors.contains(href.section(QLatin1Char('#'), 1))) << href.toStdString();
        }
        ASSERT_TRUE(contents.isValid());
        ASSERT_TRUE(firstChapter.isValid());
        EXPECT_LT(contents.position(), firstChapter.position());
        // The contents lines come right after their title, one per heading of levels 1 to 3.
        int listed = 0;
        for (QTextBlock line = contents.next(); line.isValid() && line != firstChapter; line = line.next()) {
            const QTextCharFormat format = line.begin().fragment().charFormat();
            ASSERT_TRUE(format.isAnchor()) << line.text().toStdString();
            EXPECT_TRUE(anchors.contains(format.anchorHref().mid(1))) << format.anchorHref().toStdString();
            ++listed;
        }
        EXPECT_GT(listed, 30);
        // A contents line leads to its heading.
        window.verticalScrollBar()->setValue(window.verticalScrollBar()->minimum());
        QApplication::processEvents();
        if (std::string(source) == "users_manual.md") {
            EXPECT_TRUE(SaveScreenshot(window, "manual_window_contents.png"));
        }
        window.verticalScrollBar()->setValue(0);
        window.setSource(window.source().resolved(QUrl(QStringLiteral("#") + links.back())));
        QApplication::processEvents();
        EXPECT_GT(window.verticalScrollBar()->value(), 0);

        // Every figure: in the program's resources, loaded as the picture itself, at most as wide
        // as the text column of a manual window (90 digits).
        const QString markdown = [&] {
            QFile file(ManualResource(QString::fromLatin1(source)));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            return QString::fromUtf8(file.readAll());
        }();
        const QRegularExpression figure(QStringLiteral("!\\[[^\\]]*\\]\\((figures/[^)]+)\\)"));
        int figures = 0;
        for (auto it = figure.globalMatch(markdown); it.hasNext();) {
            const QString name = it.next().captured(1);
            ++figures;
            const QImage held(QStringLiteral(":/manuals/") + name);
            ASSERT_FALSE(held.isNull()) << name.toStdString() << " is not in the program's resources";
            const QImage shown = ManualImageOf(window.loadResource(QTextDocument::ImageResource, QUrl(name)));
            EXPECT_EQ(shown.size(), held.size()) << name.toStdString();
        }
        EXPECT_GE(figures, 3);
        const qreal column = QFontMetrics(window.document()->defaultFont()).horizontalAdvance(QLatin1Char('0')) * 90;
        int images = 0;
        for (QTextBlock block = window.document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat()) {
                    ++images;
                    EXPECT_LE(it.fragment().charFormat().toImageFormat().width(), column);
                }
        EXPECT_EQ(images, figures);
        // Every table's first cell holds its text alone, in its row's format.
        for (QTextBlock block = window.document()->begin(); block.isValid(); block = block.next()) {
            QTextTable* table = QTextCursor(block).currentTable();
            if (!table || table->cellAt(block.position()).row() != 0 || table->cellAt(block.position()).column() != 0 ||
                table->columns() < 2)
                continue;
            const QTextTableCell first = table->cellAt(0, 0);
            EXPECT_FALSE(first.firstCursorPosition().block().text().isEmpty());
            EXPECT_EQ(first.firstCursorPosition().block().next().position() > first.lastPosition(), true)
                << first.firstCursorPosition().block().text().toStdString();
            QTextCursor inFirst = first.firstCursorPosition();
            inFirst.movePosition(QTextCursor::NextCharacter);
            QTextCursor inNext = table->cellAt(0, 1).firstCursorPosition();
            inNext.movePosition(QTextCursor::NextCharacter);
            EXPECT_EQ(inFirst.charFormat().fontWeight(), inNext.charFormat().fontWeight())
                << first.firstCursorPosition().block().text().toStdString();
        }
        if (std::string(source) == "users_manual.md") {
            window.setSource(window.source().resolved(QUrl(QStringLiteral("#33-drilled-shaft-properties"))));
            QApplication::processEvents();
            EXPECT_TRUE(SaveScreenshot(window, "manual_window_figure.png"));
        } else {
            window.setSource(window.source().resolved(QUrl(QStringLiteral("#63-depth-walk-and-the-zones-without-side-resistance"))));
            QApplication::processEvents();
            EXPECT_TRUE(SaveScreenshot(window, "manual_window_formulas.png"));
        }
    }
}

}  // namespace
namespace {
// Clicks with the mouse on the first link of the window's text to href, scrolled into view.
bool clickLink(TManualWindow& window, const QString& href)
{
    for (QTextBlock block = window.document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorHref() == href) {
                QTextCursor cursor(window.document());
                cursor.setPosition(it.fragment().position() + 1);
                window.setTextCursor(cursor);
                window.ensureCursorVisible();
                QApplication::processEvents();
                QTest::mouseClick(window.viewport(), Qt::LeftButton, {}, window.cursorRect(cursor).center());
                QApplication::processEvents();
                return true;
            }
    return false;
}
}  // namespace

// Links clicked with the mouse: within the manual, to the other one and, after Alt+Left has
// brought the first back, within it again.
TEST(ManualWindow, LinksClickedWithTheMouseLeadToTheirHeadings)
{
    TManualWindow window;
    window.resize(900, 600);
    ASSERT_TRUE(window.Load(QStringLiteral("users_manual.md")));
    window.show();
    QApplication::processEvents();
    window.verticalScrollBar()->setValue(0);
    ASSERT_TRUE(clickLink(window, QStringLiteral("#73-the-capacity-table")));
    EXPECT_TRUE(window.source().toString().endsWith(QStringLiteral("users_manual.md#73-the-capacity-table")));
    const int table = window.verticalScrollBar()->value();
    EXPECT_GT(table, 0);
    ASSERT_TRUE(clickLink(window, QStringLiteral("#15-units")));
    EXPECT_LT(window.verticalScrollBar()->value(), table);
    ASSERT_TRUE(clickLink(window, QStringLiteral("technical_manual.md#13-working-units-and-si-projects")));
    EXPECT_TRUE(window.source().toString().endsWith(QStringLiteral("technical_manual.md#13-working-units-and-si-projects")));
    EXPECT_GT(window.verticalScrollBar()->value(), 0);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quarn 2017 Technical Manual"));
    QTest::keyClick(&window, Qt::Key_Left, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_TRUE(window.source().path().endsWith(QStringLiteral("users_manual.md")));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quarn 2017 Users Manual"));
    window.verticalScrollBar()->setValue(0);
    ASSERT_TRUE(clickLink(window, QStringLiteral("#73-the-capacity-table")));
    EXPECT_EQ(window.verticalScrollBar()->value(), table);
}

}  // namespace quarn::test

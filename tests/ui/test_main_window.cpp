// The main window itself: start state, layout rules, enabling rules, the
// error box, the fixed texts, the settings dialog and the small controls.
#include "cli/command_line_args.h"
#include "ui/app_texts.h"
#include "ui/help_browser.h"
#include "ui/option_widgets.h"
#include "ui/settings_dialog.h"
#include "ui/theme.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>

using namespace morvane;

// Qt Test runs each private slot below as a test case, and a slot ending in _data supplies the
// rows for the slot of the same name without it; every case except fullStopRule, messageBoxKinds
// and themeAppliesOrSaysWhy builds its own WindowFixture, so cases do not share window state.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void folderColumnFollowsClientWidth_data();
    void folderColumnFollowsClientWidth();
    void sidecarsFollowTheSwitch();
    void homepageLinkSitsOnStatusBar();
    void batchModeEnablesDestination();
    void newExtensionFollowsItsCheckBox();
    void destinationPicker_data();
    void destinationPicker();
    void fullStopRule_data();
    void fullStopRule();
    void handlerErrorGoesToApplicationErrorBox();
    void messageBoxKinds_data();
    void messageBoxKinds();
    void aboutAndPatternHelp();
    void helpBrowserWithContents();
    void insertMenuPutsKeywordsAtTheCursor();
    void undoButtonUnlitAfterItsMenu();
    void settingsReachNextPreview();
    void digitsOnlyEditsAndSpinButtons();
    void themeAppliesOrSaysWhy();
};

// Checks the defaults a freshly built window shows, before any user input, across the main window
// and the settings dialog.
void TestMainWindow::startState()
{
    // Built with no arguments, so nothing is loaded and no command-line option changes the
    // defaults.
    WindowFixture f;
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Morvane 1.0"));
    QCOMPARE(f.window->statusText(), QStringLiteral("  Add the files"));
    QCOMPARE(f.find<QLineEdit>("edtPattern")->text(), QStringLiteral("{name}"));
    QCOMPARE(f.find<QLineEdit>("edtInsertPos")->text(), QStringLiteral("1"));
    // The removal counts and the padding width all start at "0", so none of them changes a name
    // until the user sets them.
    for (const char *name :
         {"edtRemoveFirst", "edtRemoveLast", "edtRemoveFromPos", "edtRemoveTillPos", "edtPadNumbers"})
        QCOMPARE(f.find<QLineEdit>(name)->text(), QStringLiteral("0"));
    // Destination controls stay disabled while the mode is "Rename in place", and the extension
    // edit while its check box is off; later tests rely on this starting point.
    for (const char *name : {"lblDestination", "edtDestination", "Button2", "edtNewExt"})
        QVERIFY2(!f.find(name)->isEnabled(), name);
    QCOMPARE(f.find<QComboBox>("cbCase")->currentText(), QStringLiteral("Unchanged"));
    QCOMPARE(f.find<QComboBox>("cbBatchMode")->currentText(), QStringLiteral("Rename in place"));
    QVERIFY(!f.find<QCheckBox>("chkNewExt")->isChecked());
    QVERIFY(!f.find<QCheckBox>("chkIncludeSubfolders")->isChecked());

    // The features that are reachable, and the one that is not.
    for (const char *name : {"btnAddFolder", "btnLoadNameList", "chkIncludeSubfolders"})
        QVERIFY2(f.find(name)->isVisible(), name);
    // Unlike the buttons above, the clear button exists in the window but is kept hidden.
    QVERIFY(!f.find("btnClear")->isVisible());
    // The hint, and the key that does the same.
    QCOMPARE(f.find<QToolButton>("btnRename")->toolTip(), QStringLiteral("Rename Files! (Ctrl+R)"));

    QStringList headers;
    // Only the first four header titles are compared, even though the layout test below sizes a
    // fifth section.
    for (int c = 0; c < 4; ++c)
        headers.append(f.list()->model()->headerData(c, Qt::Horizontal).toString());
    QCOMPARE(headers, QStringList({"Original Name", "New Name (preview)", "Folder", "Size"}));

    // The settings dialog exists and holds its defaults before it is ever shown, so tests can read
    // its fields directly.
    auto *settings = f.window->settingsDialog();
    QCOMPARE(settings->windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(settings->findChild<QLineEdit *>("edtCounterStart")->text(), QStringLiteral("1"));
    QCOMPARE(settings->findChild<QLineEdit *>("edtDigits")->text(), QStringLiteral("3"));
    QCOMPARE(settings->findChild<QComboBox *>("cbConflict")->currentText(), QStringLiteral("Auto-number"));
    QVERIFY(!settings->findChild<QCheckBox *>("cbRegex")->isChecked());
    QVERIFY(!settings->findChild<QCheckBox *>("chkTouchModifiedNow")->isChecked());
    // No message box may be raised while the window starts up.
    QVERIFY(f.dialogs.messages.isEmpty());
}

// A photo's sidecar is no row of its own; the settings' switch makes it one
// again at once, and back.
void TestMainWindow::sidecarsFollowTheSwitch()
{
    // The folder and the files created in it are removed when the QTemporaryDir goes out of scope
    // at the end of the test.
    QTemporaryDir folder;
    // Empty files are enough, since only the names matter; each QFile closes when its loop
    // iteration ends.
    for (const char *name : {"IMG_1.JPG", "IMG_1.xmp"}) {
        QFile file(folder.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The folder path is passed as a command-line argument, so the fixture loads its contents at
    // start-up.
    WindowFixture f({folder.path()});
    // The .xmp with the same base name as the JPG is treated as its companion and gets no row.
    QCOMPARE(f.column(0), QStringList{"IMG_1.JPG"});
    auto *check = f.window->settingsDialog()->findChild<QCheckBox *>("chkCompanions");
    // The companion switch starts checked; each click must rebuild the list at once, without a new
    // load.
    QVERIFY(check->isChecked());
    check->click();
    QCOMPARE(f.column(0), (QStringList{"IMG_1.JPG", "IMG_1.xmp"}));
    check->click();
    QCOMPARE(f.column(0), QStringList{"IMG_1.JPG"});
}

void TestMainWindow::folderColumnFollowsClientWidth_data()
{
    // Each row pairs a target viewport width with the folder column width expected at that width.
    QTest::addColumn<int>("clientWidth");
    QTest::addColumn<int>("folderWidth");
    // The folder takes what the other columns (280, 280, 90, 130, the status's 190 and 6 for
    // the frame) leave, at least 150.
    // clang-format off
    QTest::newRow("narrow") << 700 << 150;
    // Worked example: the fixed parts add up to 280 + 280 + 90 + 130 + 190 + 6 = 976, so 1126
    // leaves exactly 150, the minimum; 1127 leaves 151, 1300 leaves 324, and 700 would leave a
    // negative width, which the minimum raises to 150.
    QTest::newRow("1126") << 1126 << 150;
    QTest::newRow("1127") << 1127 << 151;
    QTest::newRow("1300") << 1300 << 324;
    // clang-format on
}

void TestMainWindow::folderColumnFollowsClientWidth()
{
    QFETCH(int, clientWidth);
    QFETCH(int, folderWidth);
    WindowFixture f;
    QHeaderView *header = f.list()->horizontalHeader();
    header->resizeSection(0, 500); // a width the user dragged; the next resize puts it back
    QWidget *viewport = f.list()->viewport();
    // The window is resized by the gap between the wanted and the actual viewport width, because
    // the frame and the other widgets take the rest; up to three attempts allow for a window
    // manager that adjusts the first request.
    for (int attempt = 0; attempt < 3 && viewport->width() != clientWidth; ++attempt) {
        f.window->resize(f.window->width() + clientWidth - viewport->width(), f.window->height());
        QCoreApplication::processEvents();
    }
    // The exact width must be reached, otherwise the section sizes compared below would not match
    // the row.
    QCOMPARE(viewport->width(), clientWidth);
    // Sections 0, 1, 3 and 4 keep fixed widths whatever the client width, so all extra space goes
    // to the folder column.
    QCOMPARE(header->sectionSize(0), 280);
    QCOMPARE(header->sectionSize(1), 280);
    QCOMPARE(header->sectionSize(2), folderWidth);
    QCOMPARE(header->sectionSize(3), 90);
    QCOMPARE(header->sectionSize(4), 130);
}

void TestMainWindow::homepageLinkSitsOnStatusBar()
{
    WindowFixture f;
    // The homepage label sits on the status bar; its text, size, position, hover look and click
    // are checked here.
    auto *link = f.find<QLabel>("lbHomepageURL");
    const QRect bar = f.window->statusBar()->geometry();
    QCOMPARE(link->text(), homepageUrl());
    QCOMPARE(link->size(), QSize(262, 19));
    // QRect::right() is left + width - 1, hence the + 1: the link's right edge must end 25 pixels
    // short of the window's right edge.
    QCOMPARE(link->geometry().right() + 1, f.window->width() - 25);
    // 25-pixel bar, 19-pixel link: 12.5 and 9.5 round to 12 and 10.
    QCOMPARE(link->y(), bar.top() + bar.height() - 12 - 10);
    // Its background comes from the theme; the text stands at the right, so the left end shows it.
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    // applyTheme changes application-wide state that later tests share, so the style sheet and
    // palette are saved here and restored after the pixel check.
    const QString sheetBefore = app->styleSheet();
    const QPalette paletteBefore = QApplication::palette();
    QVERIFY(applyTheme(*app, defaultThemeName(), ColorScheme::Light, nullptr));
    // The pixel is taken three pixels in and about halfway down the 19-pixel label, a spot the
    // right-aligned text does not cover, so it shows the background the theme sets.
    QCOMPARE(link->grab().toImage().pixelColor(3, 9), QColor(231, 233, 238));
    app->setStyleSheet(sheetBefore);
    QApplication::setPalette(paletteBefore);

    // Enter and Leave are sent directly instead of moving the real pointer, so the hover underline
    // is tested without depending on where the cursor is.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(link, &enter);
    QVERIFY(link->font().underline());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(link, &leave);
    QVERIFY(!link->font().underline());
    QTest::mouseClick(link, Qt::LeftButton);
    // The fixture records opened URLs rather than opening them; exactly one entry, the homepage,
    // must appear.
    QCOMPARE(f.dialogs.openedUrls, QList<QUrl>({QUrl(homepageUrl())}));
}

void TestMainWindow::batchModeEnablesDestination()
{
    WindowFixture f;
    auto *mode = f.find<QComboBox>("cbBatchMode");
    // Returns a single state for the three destination controls and stops the whole run if they
    // differ, so each check below covers the label, the edit and the button together.
    auto destinationEnabled = [&f] {
        const bool label = f.find("lblDestination")->isEnabled();
        const bool edit = f.find("edtDestination")->isEnabled();
        const bool button = f.find("Button2")->isEnabled();
        if (label != edit || edit != button)
            qFatal("destination controls disagree");
        return edit;
    };
    mode->setFocus();
    // With focus on the combo box, Down moves the index from 0 to 1.
    QTest::keyClick(mode, Qt::Key_Down); // the user picks "Copy to folder"
    QCOMPARE(mode->currentIndex(), 1);
    QVERIFY(destinationEnabled());
    QTest::keyClick(mode, Qt::Key_Up); // back to "Rename in place"
    QCOMPARE(mode->currentIndex(), 0);
    QVERIFY(!destinationEnabled());

    // A preset selecting "Copy to folder" enables them too: the batch will read the destination.
    const QString preset = f.makeFile(QStringLiteral("copy.json"), "{\"batchMode\":1,\"changeExt\":false}");
    // The queued answer is what the fixture returns to the next file-open request, so clicking the
    // load button reads this preset.
    f.dialogs.fileAnswers.enqueue({preset});
    f.click("btnLoadPreset");
    QCOMPARE(mode->currentIndex(), 1);
    QCOMPARE(f.window->options().batchMode, BatchMode::CopyToFolder);
    QVERIFY(destinationEnabled());

    // So does the command line.
    WindowFixture g({QStringLiteral("--batchMode=move")});
    QCOMPARE(g.find<QComboBox>("cbBatchMode")->currentIndex(), 2);
    QVERIFY(g.find("edtDestination")->isEnabled());
}

void TestMainWindow::newExtensionFollowsItsCheckBox()
{
    WindowFixture f;
    auto *check = f.find<QCheckBox>("chkNewExt");
    auto *ext = f.find<QLineEdit>("edtNewExt");
    // Clicking at x = 5, halfway down, hits the indicator at the box's left end, so the click
    // toggles it.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
    QVERIFY(check->isChecked());
    QVERIFY(ext->isEnabled());
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
    QVERIFY(!ext->isEnabled());

    // A preset without "changeExt" checks the box, and the edit follows.
    f.dialogs.fileAnswers.enqueue({f.makeFile(QStringLiteral("empty.json"), "{}")});
    f.click("btnLoadPreset");
    QVERIFY(check->isChecked());
    QVERIFY(ext->isEnabled());
    QVERIFY(f.window->options().changeExt);
}

void TestMainWindow::destinationPicker_data()
{
    // Each row gives the text typed into the destination edit, whether the folder dialog should
    // open there, and the folder the dialog answers.
    QTest::addColumn<QString>("typed"); // "<dir>" stands for an existing folder
    QTest::addColumn<bool>("startsInTyped");
    QTest::addColumn<QString>("answer"); // empty: cancel
    // clang-format off
    QTest::newRow("empty, cancelled") << "" << false << "";
    QTest::newRow("missing folder") << "/no/such/folder" << false << "<dir>/picked";
    QTest::newRow("existing folder") << "<dir>" << true << "<dir>/picked";
    // clang-format on
}

void TestMainWindow::destinationPicker()
{
    QFETCH(QString, typed);
    QFETCH(bool, startsInTyped);
    QFETCH(QString, answer);
    WindowFixture f;
    const QString dir = f.files.path();
    // The fixture's folder path is only known once the fixture exists, so the rows' marker is
    // replaced here in both the typed text and the answer.
    typed.replace(QStringLiteral("<dir>"), dir);
    answer.replace(QStringLiteral("<dir>"), dir);
    auto *mode = f.find<QComboBox>("cbBatchMode");
    mode->setFocus();
    // The destination controls start disabled, so the mode is moved to "Copy to folder" first;
    // otherwise typing and the picker button would have no effect.
    QTest::keyClick(mode, Qt::Key_Down);
    f.type("edtDestination", typed);
    // With nothing queued, the dialog is expected to return no folder, and the edit must keep what
    // was typed.
    if (!answer.isEmpty())
        f.dialogs.folderAnswers.enqueue(answer);
    f.click("Button2");
    // The picker must ask exactly once, with a fixed caption.
    QCOMPARE(f.dialogs.folderRequests.size(), 1);
    QCOMPARE(f.dialogs.folderRequests[0].first, QStringLiteral("Select destination folder"));
    // The dialog starts in the typed folder only if it exists; an empty or missing path falls back
    // to the current directory.
    QCOMPARE(f.dialogs.folderRequests[0].second, startsInTyped ? typed : QDir::currentPath());
    // After a cancel, both the edit and the stored options keep the typed text; otherwise both
    // take the chosen folder.
    QCOMPARE(f.find<QLineEdit>("edtDestination")->text(), answer.isEmpty() ? typed : answer);
    QCOMPARE(f.window->options().destination, answer.isEmpty() ? typed : answer);
}

void TestMainWindow::fullStopRule_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("letter") << "Access denied" << "Access denied.";
    QTest::newRow("full stop") << "Done." << "Done.";
    QTest::newRow("below full stop") << "Really!" << "Really!";
    QTest::newRow("bracket") << "(see log)" << "(see log)";
    QTest::newRow("slash") << "in /tmp/" << "in /tmp/.";
    QTest::newRow("non-ASCII") << QStringLiteral("caf\u00e9") << QStringLiteral("caf\u00e9.");
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void TestMainWindow::fullStopRule()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    // withFullStop is called directly here, without a window.
    QCOMPARE(withFullStop(message), shown);
}

void TestMainWindow::handlerErrorGoesToApplicationErrorBox()
{
    WindowFixture f;
    // A preset that is not UTF-8: the reader's error escapes the handler.
    const QString preset = f.makeFile(QStringLiteral("latin1.json"), "{\"find\":\"caf\xe9\"}");
    f.dialogs.fileAnswers.enqueue({preset});
    f.click("btnLoadPreset");
    // The failure must produce exactly one box, of the application-error kind with the program's
    // name as caption, and its text names the file.
    QCOMPARE(f.dialogs.messages.size(), 1);
    const auto box = f.dialogs.messages[0];
    QCOMPARE(int(box.box), int(Dialogs::Box::AppError));
    QCOMPARE(box.caption, QStringLiteral("Morvane"));
    QVERIFY(box.text.contains(preset));
    // Applying the rule again changes nothing, which shows the text already ends as withFullStop
    // would leave it.
    QCOMPARE(withFullStop(box.text), box.text);                // the full-stop rule was applied
    // The find edit stays empty, so a failed load must not apply part of the preset.
    QCOMPARE(f.find<QLineEdit>("edtFind")->text(), QString()); // nothing changed

    // The window goes on: the next handler runs normally.
    f.click("btnPreview");
    // The last message comes from the preview handler, showing that the earlier error did not stop
    // later handlers from running.
    QCOMPARE(f.dialogs.messages.last().text, QStringLiteral("No files loaded. Add files first."));
}

void TestMainWindow::messageBoxKinds_data()
{
    // Each row pairs a box kind with its caption, icon and set of button texts; the ampersands
    // mark Qt mnemonics.
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QStringList>("buttons");
    // clang-format off
    QTest::newRow("information") << int(Dialogs::Box::Information) << "Information" << int(QMessageBox::Information) << QStringList{"OK"};
    QTest::newRow("confirm") << int(Dialogs::Box::Confirm) << "Confirm" << int(QMessageBox::Question) << QStringList{"&Yes", "&No"};
    QTest::newRow("warning") << int(Dialogs::Box::Warning) << "Warning" << int(QMessageBox::Warning) << QStringList{"OK"};
    QTest::newRow("error") << int(Dialogs::Box::Error) << "Error" << int(QMessageBox::Critical) << QStringList{"OK"};
    QTest::newRow("application error") << int(Dialogs::Box::AppError) << "Morvane" << int(QMessageBox::Critical) << QStringList{"OK"};
    // clang-format on
}

void TestMainWindow::messageBoxKinds()
{
    QFETCH(int, box);
    QFETCH(QString, caption);
    QFETCH(int, icon);
    QFETCH(QStringList, buttons);
    // Built without a parent, so the unique_ptr owns the box and deletes it when the test ends.
    std::unique_ptr<QMessageBox> mb(makeMessageBox(nullptr, Dialogs::Box(box), caption, QStringLiteral("text")));
    QCOMPARE(mb->windowTitle(), caption);
    QCOMPARE(int(mb->icon()), icon);
    QStringList texts;
    for (QAbstractButton *b : mb->buttons())
        texts.append(b->text());
    // QMessageBox arranges buttons according to the platform style, so both lists are sorted
    // before they are compared.
    texts.sort();
    buttons.sort();
    QCOMPARE(texts, buttons);
}

// F1 opens one help window with contents, beside the main window and without blocking it.
void TestMainWindow::helpBrowserWithContents()
{
    WindowFixture f;
    QAction *help = nullptr;
    // Keeps the last action whose shortcut is F1; if no action has that shortcut, help stays null
    // and the next check fails.
    for (QAction *action : f.window->findChildren<QAction *>())
        help = action->shortcut() == QKeySequence(Qt::Key_F1) ? action : help;
    QVERIFY(help);
    help->trigger();
    auto *browser = f.window->findChild<HelpBrowser *>();
    QVERIFY(browser && browser->isVisible() && !browser->isModal());
    // The browser's contents list has three entries, and it opens on the pattern section.
    QCOMPARE(browser->findChild<QListWidget *>()->count(), 3);
    QCOMPARE(browser->currentSection(), HelpBrowser::PatternSection);
    // The pattern help text uses CRLF line ends, while the browser shows LF, so the two are
    // compared after converting.
    QCOMPARE(browser->currentText(), patternHelpText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Choosing a row in the list and calling showSection must both switch the displayed text.
    browser->findChild<QListWidget *>()->setCurrentRow(HelpBrowser::CommandLineSection);
    QCOMPARE(browser->currentText(), usageText());
    browser->showSection(HelpBrowser::AboutSection);
    QVERIFY(browser->currentText().startsWith(QStringLiteral("Morvane\n")));
    // Typing into the pattern while the browser is open shows the main window still takes input.
    f.type("edtPattern", QStringLiteral("{counter}"));
    QCOMPARE(f.find<QLineEdit>("edtPattern")->text(), QStringLiteral("{counter}"));
    help->trigger(); // the same window again
    // A second trigger reuses the open browser instead of creating another.
    QCOMPARE(f.window->findChildren<HelpBrowser *>().size(), 1);
}

void TestMainWindow::aboutAndPatternHelp()
{
    WindowFixture f; // the clock reads 1 January 2031
    // The about button reports through an Information box, not a dialog of its own.
    f.click("SpeedButton4");
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(int(f.dialogs.messages[0].box), int(Dialogs::Box::Information));
    QCOMPARE(f.dialogs.messages[0].caption, QStringLiteral("Information"));
    const QStringList about = f.dialogs.messages[0].text.split(QStringLiteral("\r\n"));
    QCOMPARE(about.size(), 12);
    QCOMPARE(about[0], QStringLiteral("Morvane"));
    QCOMPARE(about[1], QStringLiteral("Version: 1.0"));
    QCOMPARE(about[4], QStringLiteral("Website: ") + websiteHost());
    for (int i : {2, 3, 5, 10})
        QVERIFY(about[i].isEmpty());
    for (int i : {6, 7, 8})
        QVERIFY(about[i].endsWith(u' '));
    QVERIFY(about[11].contains(QStringLiteral("2031")));

    // The help opens beside the pattern and lets the user type on.
    f.click("Button1");
    // The pattern help box is found by its object name, which also lets the test count how many
    // exist.
    auto *helpBox = f.window->findChild<QMessageBox *>(QStringLiteral("PatternHelp"));
    QVERIFY(helpBox && helpBox->isVisible());
    QCOMPARE(helpBox->windowTitle(), QStringLiteral("Information"));
    QCOMPARE(helpBox->icon(), QMessageBox::Information);
    QVERIFY(!helpBox->isModal());
    // Right of the pattern's frame, as far as the screen allows.
    QWidget *patternBox = f.find("GroupBox2");
    const int besidePattern = patternBox->mapToGlobal(QPoint(patternBox->width(), 0)).x();
    const QRect screen = f.window->screen()->availableGeometry();
    // The box must start at or right of the pattern group box's right edge, unless the screen
    // pushed it back so that its frame ends at the screen's right edge.
    QVERIFY2(helpBox->x() >= besidePattern || helpBox->frameGeometry().right() == screen.right(),
             qPrintable(QStringLiteral("%1 %2").arg(helpBox->x()).arg(besidePattern)));
    f.type("edtPattern", QStringLiteral("{counter}"));
    QCOMPARE(f.find<QLineEdit>("edtPattern")->text(), QStringLiteral("{counter}"));
    // A second click reuses the open box; the count checks that no second one was made.
    f.click("Button1"); // the same box again, not a second one
    QCOMPARE(f.window->findChildren<QMessageBox *>(QStringLiteral("PatternHelp")).size(), 1);

    // The original 26 lines, unchanged, then the keywords read from the file.
    const QString help = helpBox->text();
    // Gathered from the keyword tables' rows: the order of the lines is the help's, not the tables'.
    const QStringList originalLines = {"Pattern defines how the new file name will be built.",
                                       "",
                                       "You can combine plain text with keywords in braces.",
                                       "Examples:",
                                       "{counter}_{name}",
                                       "yourprefix_{name}",
                                       "{name}_{imgw}x{imgh}",
                                       "",
                                       "Supported keywords:",
                                       "{name} - file name after string replacement",
                                       "{ext} - original file extension without dot",
                                       "{counter} - auto-increment number",
                                       "{date} - current date",
                                       "{time} - current time",
                                       "{created} - file creation date",
                                       "{modified} - file modification date",
                                       "{parent}/{folder} - parent folder name",
                                       "{size} - file size in bytes",
                                       "{list} - imported name list entry",
                                       "{imgw}/{imgh} - image width/height when available",
                                       "",
                                       "Formatting examples:",
                                       "{date:yyyy-MM-dd}",
                                       "{created:yyyyMMdd}",
                                       "{modified:yyyy-MM-dd_HH-mm-ss}",
                                       "{name:1:8} - substring of the original name"};
    // The first 735 characters must equal the 26 lines joined with CRLF, so any change to those
    // lines or their order fails here.
    QCOMPARE(help.left(735), originalLines.join(QStringLiteral("\r\n")));
    // The keyword part begins after one empty line, hence two CRLF pairs straight after the
    // original text.
    QVERIFY(help.mid(735).startsWith(QStringLiteral("\r\n\r\n")));
    for (const char *keyword :
         {"{taken}", "{taken:", "{camera}", "{make}", "{model}", "{lens}", "{iso}", "{exif:", "{artist}", "{album}",
          "{albumartist}", "{title}", "{track}", "{disc}", "{year}", "{genre}"})
        QVERIFY2(help.mid(735).contains(QLatin1String(keyword)), keyword);
    // Last, after an empty line, the keys of the commands.
    const QStringList lines = help.split(QStringLiteral("\r\n"));
    // The shortcut list must come after the original 26 lines and be preceded by an empty line.
    const qsizetype keys = lines.indexOf(QStringLiteral("Keyboard shortcuts:"));
    QVERIFY(keys > 26);
    QVERIFY(lines[keys - 1].isEmpty());
    for (const char *line :
         {"Ctrl+R - rename the files", "F5 - preview the new names", "Ctrl+, - settings", "F1 - this help"})
        QVERIFY2(lines.mid(keys).contains(QLatin1String(line)), line);
    QCOMPARE(f.window->statusText(), QStringLiteral("  Add the files")); // nothing else changed
}

void TestMainWindow::insertMenuPutsKeywordsAtTheCursor()
{
    WindowFixture f;
    auto *pattern = f.find<QLineEdit>("edtPattern");
    const int narrow = pattern->width();
    // The window is widened by well over 300 pixels, and QTRY_VERIFY waits for the layout to hand
    // that width to the pattern field.
    f.window->resize(1600, 645);
    QTRY_VERIFY(pattern->width() >= narrow + 300); // the field takes the width the window gains

    auto *menu = f.find<QToolButton>("btnInsertKeyword")->menu();
    QStringList groups;
    QMenu *counter = nullptr, *photo = nullptr;
    // Every top-level entry must open a non-empty submenu; the Counter and Photo submenus are kept
    // for the checks below.
    for (QAction *a : menu->actions()) {
        groups.append(a->text());
        QVERIFY2(a->menu() && !a->menu()->isEmpty(), qPrintable(a->text()));
        if (a->text() == QLatin1String("Counter"))
            counter = a->menu();
        if (a->text() == QLatin1String("Photo"))
            photo = a->menu();
    }
    QCOMPARE(
        groups,
        QStringList({"Name and extension", "Counter", "Dates", "Folder", "File and picture size", "Photo", "Audio"}));
    // An entry's text is the keyword, a tab, then its description; the keyword it inserts is kept
    // separately in the action's data.
    QCOMPARE(counter->actions().value(0)->text(), QStringLiteral("{counter}\tauto-increment number"));
    QStringList photoKeywords;
    for (QAction *a : photo->actions())
        photoKeywords.append(a->data().toString());
    QVERIFY(photoKeywords.contains(QStringLiteral("{make}")));
    // The Photo list must include a keyword that carries an argument after a colon.
    QVERIFY(photoKeywords.contains(QStringLiteral("{exif:Exif.Photo.FNumber}")));

    // Typed over the selection, the cursor after it, the preview told.
    pattern->setText(QStringLiteral("IMG_{name}"));
    // Selects "IMG_", the first four characters, so the triggered keyword replaces them.
    pattern->setSelection(0, 4);
    counter->actions().value(0)->trigger();
    QCOMPARE(pattern->text(), QStringLiteral("{counter}{name}"));
    // "{counter}" is 9 characters, so the cursor lands at 9, right after the inserted text, and
    // focus goes back to the field.
    QCOMPARE(pattern->cursorPosition(), 9);
    QCOMPARE(f.window->focusWidget(), pattern);
    // The stored options change at once, without any further edit event.
    QCOMPARE(f.window->options().pattern, QStringLiteral("{counter}{name}"));
}

void TestMainWindow::undoButtonUnlitAfterItsMenu()
{
    WindowFixture f;
    auto *undo = f.find<QToolButton>("btnUndo");
    // The real pointer is moved to the window's bottom-right corner, away from the button, so only
    // the forced attribute says it is under the mouse.
    QCursor::setPos(f.window->mapToGlobal(QPoint(f.window->width() - 5, f.window->height() - 5)));
    undo->setAttribute(Qt::WA_UnderMouse); // the pointer went to the menu from here
    undo->menu()->popup(undo->mapToGlobal(QPoint(0, undo->height())));
    undo->menu()->hide();
    // QTRY_VERIFY waits until the button drops its under-mouse state once the menu has hidden.
    QTRY_VERIFY(!undo->underMouse());
}

void TestMainWindow::settingsReachNextPreview()
{
    WindowFixture f;
    // Two files are added through one queued answer to the file dialog.
    f.dialogs.fileAnswers.enqueue({f.makeFile(QStringLiteral("a.txt")), f.makeFile(QStringLiteral("b.txt"))});
    f.click("btnAdd");
    f.type("edtPattern", QStringLiteral("{counter}_{name}"));

    // Digits 5 through "Close"; counter start emptied, then closed by the frame.
    f.dialogs.onModal = [](QDialog *dialog) {
        auto *digits = dialog->findChild<QLineEdit *>("edtDigits");
        digits->setFocus();
        digits->selectAll();
        QTest::keyClicks(digits, QStringLiteral("5"));
        // The dialog's "Button1" is the Close button; the edit made before it must be kept.
        QTest::mouseClick(dialog->findChild<QPushButton *>("Button1"), Qt::LeftButton);
    };
    // SpeedButton1 opens the settings dialog modally, and the fixture runs onModal while it is
    // open.
    f.click("SpeedButton1");
    f.click("btnPreview");
    // With 5 digits, counters 1 and 2 are padded to 00001 and 00002.
    QCOMPARE(f.column(1), QStringList({"00001_a.txt", "00002_b.txt"}));

    f.dialogs.onModal = [](QDialog *dialog) {
        auto *start = dialog->findChild<QLineEdit *>("edtCounterStart");
        start->setFocus();
        start->selectAll();
        QTest::keyClick(start, Qt::Key_Backspace);
        // Closing through the frame must keep the emptied start field, just as the Close button
        // kept the digits.
        dialog->close();
    };
    f.click("SpeedButton1");
    QTest::keyClick(f.window.get(), Qt::Key_F5);                        // F5 builds the preview like its button
    QCOMPARE(f.column(1), QStringList({"00001_a.txt", "00002_b.txt"})); // empty start counts as 1
    QCOMPARE(f.window->settingsDialog()->findChild<QLineEdit *>("edtDigits")->text(), QStringLiteral("5"));
    // The empty start is stored as it is; it is read as 1 only when the names are built.
    QCOMPARE(f.window->options().counterStart, QString());
}

void TestMainWindow::digitsOnlyEditsAndSpinButtons()
{
    WindowFixture f;
    auto *pos = f.find<QLineEdit>("edtInsertPos");
    // Non-digit characters are dropped as they are typed, so "1a2-b" becomes "12", and the options
    // follow.
    f.type("edtInsertPos", QStringLiteral("1a2-b"));
    QCOMPARE(pos->text(), QStringLiteral("12"));
    QCOMPARE(f.window->options().insertPos, QStringLiteral("12"));

    // The spin control's buttons are found through their object names, "up" and "down".
    auto *upDown = f.find("UpDown1");
    auto *up = upDown->findChild<QAbstractButton *>("up");
    auto *down = upDown->findChild<QAbstractButton *>("down");
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(pos->text(), QStringLiteral("13"));
    // The Down key in the edit steps the value just like the spin button.
    QTest::keyClick(pos, Qt::Key_Down);
    QCOMPARE(pos->text(), QStringLiteral("12"));

    // Typed text is not limited; steps stay within 0 to 100.
    f.type("edtInsertPos", QStringLiteral("250"));
    QCOMPARE(pos->text(), QStringLiteral("250"));
    // A step from the typed 250 gives 100, not 251: stepping clamps to the range even though
    // typing does not.
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(pos->text(), QStringLiteral("100"));
    f.type("edtInsertPos", QStringLiteral("0"));
    // At 0, a step down stays at 0, and the options keep "0".
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(pos->text(), QStringLiteral("0"));
    QCOMPARE(f.window->options().insertPos, QStringLiteral("0"));
}

void TestMainWindow::themeAppliesOrSaysWhy()
{
    // Works on the QApplication directly, without a window; the style sheet is restored at the end
    // because later tests share it.
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    const QString sheetBefore = app->styleSheet();
    QString why;
    // An unknown theme name must fail, put the name into the reason, and leave the current style
    // sheet untouched.
    QVERIFY(!applyTheme(*app, QStringLiteral("NoSuchTheme"), &why));
    QVERIFY(why.contains(QStringLiteral("NoSuchTheme")));
    QCOMPARE(app->styleSheet(), sheetBefore); // the look stays as it was

    QVERIFY(applyTheme(*app, defaultThemeName(), &why));
    QVERIFY(app->styleSheet().contains(QStringLiteral("Allports")));
    // Type selectors name classes as Qt sees them; a renamed class would silently lose its look.
    const QString spinButtons = QString::fromLatin1(UpDownButtons::staticMetaObject.className())
                                    .replace(QStringLiteral("::"), QStringLiteral("--"));
    QVERIFY2(app->styleSheet().contains(spinButtons + QStringLiteral(" QToolButton")), qPrintable(spinButtons));
    app->setStyleSheet(sheetBefore);
}

// QTEST_MAIN creates the QApplication and runs every test slot; the .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"

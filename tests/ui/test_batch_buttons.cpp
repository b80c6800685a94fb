// Preview, rename, undo, presets and the start-up command line, driven
// through the window's buttons on real temporary files.
#include "../batch/system_call_stub.h"
#include "ui/settings_dialog.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSemaphore>
#include <QToolButton>
#include <QTreeWidget>

#include <atomic>

using namespace morvane;

namespace {

// Builds the path of the undo log inside the fixture's AppData folder; the tests check whether
// this file exists to tell whether a batch wrote a log and whether undo used it up.
QString undoLogPath(const WindowFixture &f)
{
    return f.appData.filePath(QStringLiteral("Quenzel/Morvane/last_rename.csv"));
}

// Lists only regular files, sorted by name, so comparisons on disk do not depend on the order the
// file system returns them in.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Holds the batch inside its k-th rename until the test lets it go.
class PausingCalls : public SystemCallStub {
public:
    // Counts every rename call that passes through the stub, on whichever thread the batch runs.
    std::atomic<int> renames{0};
    // The rename number at which to block. Because the counter is increased before the compare, a
    // value of 0 never matches, so 0 means never pause.
    std::atomic<int> pauseAt{0};
    // Released once by the batch thread when it reaches the paused rename, so the test can wait
    // for it.
    QSemaphore reached;
    // The batch thread blocks on this until the test releases it, which lets the test press Cancel
    // while one rename is in hand.
    QSemaphore resume;

    int intercept(const char *call) override
    {
        // Both call names count toward the same counter. Example: with pauseAt at 10000, the
        // ten-thousandth rename releases reached and then waits on resume.
        if ((qstrcmp(call, "renameat2") == 0 || qstrcmp(call, "renameat2At") == 0) && ++renames == pauseAt) {
            reached.release();
            resume.acquire();
        }
        return 0;
    }
};

} // namespace

class TestBatchButtons : public QObject {
    Q_OBJECT
private slots:
    void renameAndUndoThroughButtons();
    void preconditionsAreTold();
    void moveUpdatesRowsAndFolderColumn();
    void failedBatchShowsErrorAndKeepsWindow();
    void presetSaveAndLoadRoundTrip();
    void commandLineAtStart();
    void undoHistoryRevertsNewestFirst();
    void cancelStopsTheBatchAndUndoRestores();
};

void TestBatchButtons::renameAndUndoThroughButtons()
{
    WindowFixture f;
    const QString a = f.makeFile(QStringLiteral("a.txt"), "A");
    const QString b = f.makeFile(QStringLiteral("b.txt"), "B");
    const QString c = f.makeFile(QStringLiteral("c.txt"), "C");
    // Answers the next file dialog with these three paths, in this order.
    f.dialogs.fileAnswers.enqueue({a, b, c});
    f.click("btnAdd");
    f.type("edtPattern", QStringLiteral("{counter}_{name}"));
    f.click("btnPreview");
    // With {counter} the numbers follow list order, and the extension is kept from each original
    // name.
    QCOMPARE(f.column(1), QStringList({"001_a.txt", "002_b.txt", "003_c.txt"}));
    // The main button by the list counts what the batch will do and asks as Rename does.
    auto *run = f.find<QPushButton>("btnRunBatch");
    QCOMPARE(run->text(), QStringLiteral("Rename 3 files"));
    QVERIFY(run->isDefault() && run->isEnabled());

    // No: nothing happens.
    f.dialogs.confirmAnswers.enqueue(false);
    f.click("btnRunBatch");
    // Exactly one message, the confirmation itself, proves that nothing else ran.
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(int(f.dialogs.messages[0].box), int(Dialogs::Box::Confirm));
    QCOMPARE(f.dialogs.messages[0].caption, QStringLiteral("Confirm"));
    QCOMPARE(f.dialogs.messages[0].text,
             QStringLiteral("Proceed to rename files as shown in the preview?\n\n3 file(s) will be renamed."));
    QCOMPARE(filesIn(f.files.path()), QStringList({"a.txt", "b.txt", "c.txt"}));
    QVERIFY(!QFile::exists(undoLogPath(f)));

    // btnRename goes through the same confirmation, so it needs its own answer.
    f.dialogs.confirmAnswers.enqueue(true);
    f.click("btnRename");
    QCOMPARE(f.dialogs.messages.last().text, QStringLiteral("Batch completed. A CSV log has been saved in AppData."));
    QCOMPARE(filesIn(f.files.path()), QStringList({"001_a.txt", "002_b.txt", "003_c.txt"}));
    // After the batch, the original-name column shows the new names, so a second preview starts
    // from the files as they now are.
    QCOMPARE(f.column(0), QStringList({"001_a.txt", "002_b.txt", "003_c.txt"})); // rows follow the files
    QVERIFY(QFile::exists(undoLogPath(f)));

    f.click("btnUndo");
    QCOMPARE(f.dialogs.messages.last().text, QStringLiteral("Undo completed for the last rename operation."));
    QCOMPARE(filesIn(f.files.path()), QStringList({"a.txt", "b.txt", "c.txt"}));
    // Undo empties the list and the status, and the batch button turns off with no rows.
    QCOMPARE(f.rows(), 0);
    QCOMPARE(f.window->statusText(), QStringLiteral("Files: 0"));
    QVERIFY(!run->isEnabled());
    // The log is used up by the undo, which is why the next undo finds nothing.
    QVERIFY(!QFile::exists(undoLogPath(f)));

    f.click("btnUndo");
    QCOMPARE(f.dialogs.messages.last().text, QStringLiteral("No undo log found in AppData."));
}

void TestBatchButtons::preconditionsAreTold()
{
    WindowFixture f;
    // An empty window is clicked Rename first, then Preview, so the two notices must appear in
    // that order.
    f.click("btnRename");
    f.click("btnPreview");
    QCOMPARE(
        f.dialogs.texts(),
        QStringList({"Nothing to rename. Add files and build a preview first.", "No files loaded. Add files first."}));
    for (const auto &m : f.dialogs.messages)
        QCOMPARE(m.caption, QStringLiteral("Information"));

    // Copy without a destination: the warning, and no file or log touched.
    f.dialogs.messages.clear();
    f.dialogs.fileAnswers.enqueue({f.makeFile(QStringLiteral("a.txt"))});
    f.click("btnAdd");
    f.click("btnPreview");
    auto *mode = f.find<QComboBox>("cbBatchMode");
    mode->setFocus();
    // One step down from the first batch mode picks the copy mode, which needs a destination.
    QTest::keyClick(mode, Qt::Key_Down);
    // A destination of spaces only counts as no destination.
    f.type("edtDestination", QStringLiteral("   "));
    f.click("btnRename");
    QCOMPARE(f.dialogs.messages.last().caption, QStringLiteral("Warning"));
    QCOMPARE(f.dialogs.messages.last().text, QStringLiteral("Please select a destination folder for Copy/Move mode."));
    QVERIFY(!QFile::exists(undoLogPath(f)));
}

void TestBatchButtons::moveUpdatesRowsAndFolderColumn()
{
    WindowFixture f;
    f.dialogs.fileAnswers.enqueue({f.makeFile(QStringLiteral("in/photo.JPG"))});
    f.click("btnAdd");
    f.type("edtPattern", QStringLiteral("moved"));
    f.click("btnPreview");
    auto *mode = f.find<QComboBox>("cbBatchMode");
    mode->setFocus();
    QTest::keyClick(mode, Qt::Key_Down);
    // Two steps down reach the third mode, checked next by index.
    QTest::keyClick(mode, Qt::Key_Down); // "MOVE to folder"
    QCOMPARE(mode->currentIndex(), 2);
    // This folder does not exist yet; the test relies on the batch to create it.
    const QString out = f.files.filePath(QStringLiteral("out/new")); // made by the batch
    f.type("edtDestination", out);
    f.click("btnRename");
    QVERIFY(QFile::exists(out + QStringLiteral("/moved.JPG")));
    // After a move both the original and new name columns show the new name, and the folder column
    // shows the destination with a trailing slash.
    QCOMPARE(f.cell(0, 0), QStringLiteral("moved.JPG"));
    QCOMPARE(f.cell(0, 1), QStringLiteral("moved.JPG"));
    QCOMPARE(f.cell(0, 2), out + u'/');
}

void TestBatchButtons::failedBatchShowsErrorAndKeepsWindow()
{
    WindowFixture f;
    const QString a = f.makeFile(QStringLiteral("a.txt"));
    const QString b = f.makeFile(QStringLiteral("b.txt"));
    f.dialogs.fileAnswers.enqueue({a, b});
    f.click("btnAdd");
    f.type("edtPattern", QStringLiteral("x_{name}"));
    f.click("btnPreview");
    // The second file is removed after the preview, so only the second rename can fail.
    QVERIFY(QFile::remove(b)); // vanishes between preview and rename
    f.click("btnRename");
    const auto box = f.dialogs.messages.last();
    QCOMPARE(int(box.box), int(Dialogs::Box::AppError));
    QCOMPARE(box.caption, QStringLiteral("Morvane"));
    // The error text is the system message, followed by the full source path and the target name.
    QCOMPARE(box.text,
             QStringLiteral("The specified file was not found.\nRenaming ") + b + QStringLiteral(" to x_b.txt."));
    // The first item stays renamed, and its row says so.
    QCOMPARE(f.column(0), QStringList({"x_a.txt", "b.txt"}));
    // The failure leaves both rows listed.
    QCOMPARE(f.window->statusText(), QStringLiteral("Files: 2"));
}

void TestBatchButtons::presetSaveAndLoadRoundTrip()
{
    WindowFixture f;
    f.type("edtFind", QStringLiteral("say \"hi\""));
    f.type("edtPattern", QStringLiteral("{counter}_{name}"));
    auto *caseBox = f.find<QComboBox>("cbCase");
    caseBox->setFocus();
    QTest::keyClick(caseBox, Qt::Key_Down); // lowercase

    // No file answer is queued, so the save dialog returns nothing and no file may be written.
    f.click("btnSavePreset"); // cancelled: nothing written
    const QString preset = f.files.filePath(QStringLiteral("rules.json"));
    f.dialogs.fileAnswers.enqueue({preset});
    f.click("btnSavePreset");
    const auto request = f.dialogs.fileRequests.last();
    QCOMPARE(request.kind, QStringLiteral("saveFile"));
    QCOMPARE(request.spec.filter, QStringLiteral("Preset JSON (*.json)"));
    QCOMPARE(request.spec.defaultSuffix, QStringLiteral("json"));
    QFile file(preset);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The expected prefix starts with a byte-order mark and has CRLF line ends. The quotes typed
    // into the find box are escaped inside the JSON string.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF{\r\n\"find\":\"say \\\"hi\\\"\",\r\n"));
    QVERIFY(bytes.contains("\"case\":1,\r\n"));
    // Only the preset is in the folder, which shows that the cancelled save wrote nothing.
    QCOMPARE(filesIn(f.files.path()), QStringList({"rules.json"}));

    f.type("edtFind", QStringLiteral("other"));
    f.type("edtPattern", QStringLiteral("{name}"));
    // Moves the case box off its saved choice so the load has something to restore.
    QTest::keyClick(caseBox, Qt::Key_Down);
    f.dialogs.fileAnswers.enqueue({preset});
    f.click("btnLoadPreset");
    QCOMPARE(f.dialogs.fileRequests.last().spec.filter, QStringLiteral("Preset JSON (*.json)"));
    QCOMPARE(f.find<QLineEdit>("edtFind")->text(), QStringLiteral("say \"hi\""));
    QCOMPARE(f.find<QLineEdit>("edtPattern")->text(), QStringLiteral("{counter}_{name}"));
    QCOMPARE(caseBox->currentIndex(), 1);
    // A load that succeeds shows no message.
    QVERIFY(f.dialogs.messages.isEmpty());

    // An index beyond the list picks the list's default choice.
    f.dialogs.fileAnswers.enqueue({f.makeFile(QStringLiteral("seven.json"), "{\"conflict\":7,\"case\":9}")});
    f.click("btnLoadPreset");
    QCOMPARE(caseBox->currentIndex(), 0);
    QCOMPARE(f.window->options().conflict, ConflictMode::AutoNumber);
    QCOMPARE(f.window->options().caseChange, CaseChange::Unchanged);
}

void TestBatchButtons::commandLineAtStart()
{
    // A directory of its own, because the fixture below receives this path as a start-up argument
    // before any file could be made through it.
    QTemporaryDir dir;
    // Opening for writing creates the empty file, which is all this test needs.
    QVERIFY(QFile(dir.filePath(QStringLiteral("one.txt"))).open(QIODevice::WriteOnly));
    QVERIFY(QFile(dir.filePath(QStringLiteral("two.txt"))).open(QIODevice::WriteOnly));

    { // A normal start opens the folder it was given, like a drop.
        // A lone folder argument without /cli fills the list as a drop would, and the window keeps
        // running.
        WindowFixture f({dir.path()});
        QVERIFY(!f.window->terminationRequested());
        QCOMPARE(f.rows(), 2);
        QCOMPARE(f.window->statusText(), QStringLiteral("Files: 2"));
    }
    { // A /cli dry run sets the options, builds the preview and asks to end.
        WindowFixture f({QStringLiteral("/cli"), QStringLiteral("/dryrun"), QStringLiteral("/pattern=n_{counter}"),
                         QStringLiteral("/digits=2"), dir.path()});
        QVERIFY(f.window->terminationRequested());
        QCOMPARE(f.find<QLineEdit>("edtPattern")->text(), QStringLiteral("n_{counter}"));
        // /digits lands in the settings dialog field, so counters get two digits: n_01.txt and
        // n_02.txt.
        QCOMPARE(f.window->settingsDialog()->findChild<QLineEdit *>("edtDigits")->text(), QStringLiteral("2"));
        QCOMPARE(f.column(1), QStringList({"n_01.txt", "n_02.txt"}));
        // A dry run only builds the preview; the names on disk stay as they were.
        QCOMPARE(filesIn(dir.path()), QStringList({"one.txt", "two.txt"}));
    }
    { // A preset that fails is shown in the error box, and the window starts.
        // The preset path does not exist, so loading it fails and produces a single error box.
        WindowFixture f(
            {QStringLiteral("/cli"), QStringLiteral("/preset=") + dir.filePath(QStringLiteral("none.json"))});
        QVERIFY(!f.window->terminationRequested());
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(int(f.dialogs.messages[0].box), int(Dialogs::Box::AppError));
    }
}

// Two batches, then the history dialog: choosing the older one undoes both, newest first.
void TestBatchButtons::undoHistoryRevertsNewestFirst()
{
    WindowFixture f;
    const QString a = f.makeFile(QStringLiteral("a.txt"), "A");
    for (const char *pattern : {"b", "c"}) {
        // The first pass adds a.txt and renames it to b.txt. The second pass adds that b.txt and
        // renames it to c.txt. This leaves two one-file batches in the history.
        f.dialogs.fileAnswers.enqueue({f.files.filePath(QStringLiteral("%1.txt").arg(pattern[0] == 'b' ? 'a' : 'b'))});
        f.click("btnAdd");
        f.type("edtPattern", QLatin1String(pattern));
        f.click("btnPreview");
        f.click("btnRename");
        // Clears the list so the next pass adds only the file it names.
        f.window->findChild<QPushButton *>(QStringLiteral("btnClear"))->click();
    }
    QCOMPARE(filesIn(f.files.path()), QStringList{"c.txt"});
    QStringList shown;
    // Runs when the history dialog opens modally. It records what each row shows, picks the second
    // row and presses Undo through.
    f.dialogs.onModal = [&](QDialog *dialog) {
        auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("lvUndoHistory"));
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            shown.append(list->topLevelItem(row)->text(1) + u' ' + list->topLevelItem(row)->text(2));
        list->setCurrentItem(list->topLevelItem(1));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnUndoThrough")), Qt::LeftButton);
    };
    // The first entry of the Undo button's menu opens the history dialog.
    f.find<QToolButton>("btnUndo")->menu()->actions().first()->trigger();
    // The undo runs as a job, so its result is checked only after it ends.
    f.waitForJob();
    // Each row shows its file count and its mode, and both batches renamed one file in place.
    QCOMPARE(shown, QStringList({"1 Rename in place", "1 Rename in place"}));
    QCOMPARE(f.dialogs.messages.last().text, QStringLiteral("Undo completed for 2 batch(es)."));
    QCOMPARE(filesIn(f.files.path()), QStringList{"a.txt"});
    QFile back(a);
    QVERIFY(back.open(QIODevice::ReadOnly));
    // Checking the content "A" proves that the same file came back through both undos.
    QCOMPARE(back.readAll(), QByteArray("A"));
}

// The batch runs off the window's thread: the window counts, Cancel stops it
// after the file in hand, the rows show where each file is, undo takes all back.
void TestBatchButtons::cancelStopsTheBatchAndUndoRestores()
{
    PausingCalls calls;
    // Starts with no arguments and routes system calls through the pausing stub.
    WindowFixture f({}, &calls);
    // A batch this large keeps the worker busy long enough for the status and Cancel to be seen
    // while it runs.
    constexpr int kFiles = 20000;
    QStringList paths;
    for (int i = 0; i < kFiles; ++i)
        paths.append(f.makeFile(QStringLiteral("f%1.txt").arg(i, 5, 10, QLatin1Char('0')), QByteArray::number(i)));
    f.dialogs.fileAnswers.enqueue(paths);
    f.click("btnAdd");
    f.type("edtPattern", QStringLiteral("x_{name}"));
    f.click("btnPreview");

    // Blocks at the ten-thousandth rename, so exactly half the files have been renamed when Cancel
    // is pressed.
    calls.pauseAt = kFiles / 2;
    // A real mouse click is used so the click returns while the batch is still on its own thread.
    QTest::mouseClick(f.find<QAbstractButton>("btnRename"), Qt::LeftButton);
    QVERIFY(f.window->isBusy());
    // Waits up to a minute for the batch thread to reach the paused rename.
    QTRY_VERIFY_WITH_TIMEOUT(calls.reached.available() == 1, 60000);
    QTRY_VERIFY(f.window->statusText().startsWith(QStringLiteral("  Working: ")));
    QVERIFY(!f.find<QWidget>("btnRename")->isEnabled());
    QVERIFY(f.find<QWidget>("btnCancel")->isVisible());
    QTest::mouseClick(f.find<QAbstractButton>("btnCancel"), Qt::LeftButton);
    // Lets the held rename finish. Cancel takes effect after it, giving 10000 of 20000.
    calls.resume.release();
    f.waitForJob();

    QCOMPARE(f.dialogs.messages.last().text,
             QStringLiteral("Batch cancelled after 10000 of 20000 file(s). A CSV log of what was done has been saved "
                            "in AppData; Undo Last Rename reverts it."));
    QVERIFY(!f.find<QWidget>("btnCancel")->isVisible());
    QVERIFY(f.find<QWidget>("btnRename")->isEnabled());
    // Row 9999 holds the last renamed file; row 10000 holds the first file left untouched.
    QCOMPARE(f.cell(kFiles / 2 - 1, 0), QStringLiteral("x_f09999.txt")); // rows follow their files
    QCOMPARE(f.cell(kFiles / 2, 0), QStringLiteral("f10000.txt"));
    QCOMPARE(filesIn(f.files.path()).filter(QStringLiteral("x_")).size(), kFiles / 2);

    // With 0 the counter never matches again, so the undo's renames are not held.
    calls.pauseAt = 0;
    f.click("btnUndo");
    QCOMPARE(f.dialogs.messages.last().text, QStringLiteral("Undo completed for the last rename operation."));
    const QStringList back = filesIn(f.files.path());
    // Every file is back under its old name and none keeps the prefix.
    QCOMPARE(back.size(), kFiles);
    QVERIFY(back.filter(QStringLiteral("x_")).isEmpty());
    QCOMPARE(f.rows(), 0);
}

QTEST_MAIN(TestBatchButtons)
#include "test_batch_buttons.moc"

// Rows the user steers in the window: left out of the batch by their check
// box, or named by hand, through a real batch and its undo on temporary files.
#include "ui/file_list_model.h"
#include "window_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace morvane;

namespace {

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

Qt::CheckState checkState(const WindowFixture &f, int row)
{
    return f.list()
        ->model()
        ->index(row, FileListModel::OriginalNameColumn)
        .data(Qt::CheckStateRole)
        .value<Qt::CheckState>();
}

QString status(const WindowFixture &f, int row)
{
    return f.cell(row, FileListModel::StatusColumn);
}

// Opens the row's new name as the user does (F2, or a double-click on its
// folder), types the text over it and presses Return.
void typeNewName(const WindowFixture &f, int row, const QString &text, bool doubleClick = false)
{
    QTableView *list = f.list();
    list->setFocus();
    list->selectRow(row);
    if (doubleClick) {
        const QRect cell = list->visualRect(list->model()->index(row, FileListModel::FolderColumn));
        // Through the window, as the system sends it: press, release, press, double-click.
        QTest::mouseDClick(f.window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           list->viewport()->mapTo(f.window.get(), cell.center()));
    } else {
        QTest::keyClick(list, Qt::Key_F2);
    }
    QPointer<QLineEdit> editor = list->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!editor || !editor->isVisible()); // the delegate commits once back in the loop
}

QByteArray journal(const WindowFixture &f)
{
    QFile log(f.appData.filePath(QStringLiteral("Quenzel/Morvane/last_rename.csv")));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

} // namespace

class TestRowControl : public QObject {
    Q_OBJECT
private slots:
    void leftOutRowKeepsItsName();
    void typedNameIsCheckedAndRenamed();
    void typedNameHoldsUntilTheRulesChange();
};

// Space and the context menu leave rows out; the counts, the main button and
// the question say so; the batch leaves the row's file, its journal has no
// line for it, and the flag holds through a new preview and new rows.
void TestRowControl::leftOutRowKeepsItsName()
{
    WindowFixture f;
    const QString a = f.makeFile(QStringLiteral("a.txt"));
    const QString b = f.makeFile(QStringLiteral("b.txt"));
    const QString c = f.makeFile(QStringLiteral("c.txt"));
    f.dialogs.fileAnswers.enqueue({a, b, c});
    f.click("btnAdd");
    f.type("edtPattern", QStringLiteral("{counter}_{name}"));
    f.click("btnPreview");
    QCOMPARE(checkState(f, 1), Qt::Checked);

    f.list()->setFocus();
    f.list()->selectRow(1);
    QTest::keyClick(f.list(), Qt::Key_Space);
    QCOMPARE(checkState(f, 1), Qt::Unchecked);
    QCOMPARE(status(f, 1), QStringLiteral("Left out by you"));
    QCOMPARE(f.window->statusCounts(), QStringLiteral("1 left out by you, 2 ready"));
    QCOMPARE(f.find<QPushButton>("btnRunBatch")->text(), QStringLiteral("Rename 2 files"));

    // A row added later and a new preview keep it out; the menu takes a row out and back.
    f.dialogs.fileAnswers.enqueue({f.makeFile(QStringLiteral("d.txt"))});
    f.click("btnAdd");
    f.click("btnPreview");
    QCOMPARE(checkState(f, 1), Qt::Unchecked);
    f.list()->selectRow(3);
    auto *leaveOut = f.window->findChild<QAction *>(QStringLiteral("miLeaveOut"));
    auto *takePart = f.window->findChild<QAction *>(QStringLiteral("miTakePart"));
    QVERIFY(leaveOut && takePart);
    leaveOut->trigger();
    QCOMPARE(status(f, 3), QStringLiteral("Left out by you"));
    takePart->trigger();
    QCOMPARE(checkState(f, 3), Qt::Checked);
    QCOMPARE(status(f, 3), QStringLiteral("Ready"));

    f.dialogs.confirmAnswers.enqueue(true);
    f.click("btnRename");
    QCOMPARE(f.dialogs.messages.first().text,
             QStringLiteral("Proceed to rename files as shown in the preview?\n\n"
                            "3 file(s) will be renamed.\n"
                            "1 file(s) are left out by you."));
    QCOMPARE(filesIn(f.files.path()), QStringList({"001_a.txt", "003_c.txt", "004_d.txt", "b.txt"}));
    QCOMPARE(f.column(FileListModel::OriginalNameColumn),
             QStringList({"001_a.txt", "b.txt", "003_c.txt", "004_d.txt"}));
    QCOMPARE(status(f, 1), QStringLiteral("Left out by you"));
    QVERIFY(journal(f).contains("001_a.txt"));
    QVERIFY(!journal(f).contains("b.txt"));

    f.click("btnUndo");
    QCOMPARE(filesIn(f.files.path()), QStringList({"a.txt", "b.txt", "c.txt", "d.txt"}));
}

// A typed name is made fit, checked against the other rows, reset by an
// empty name or the menu, and renamed, journaled and undone like a built one.
void TestRowControl::typedNameIsCheckedAndRenamed()
{
    WindowFixture f;
    const QString a = f.makeFile(QStringLiteral("a.txt"));
    const QString b = f.makeFile(QStringLiteral("b.txt"));
    const QString c = f.makeFile(QStringLiteral("c.txt"));
    f.dialogs.fileAnswers.enqueue({a, b, c});
    f.click("btnAdd");
    f.type("edtPattern", QStringLiteral("{counter}_{name}"));
    f.click("btnPreview");

    typeNewName(f, 0, QStringLiteral("x/y.txt"));
    QCOMPARE(f.cell(0, FileListModel::NewNameColumn), QStringLiteral("x_y.txt"));
    QCOMPARE(status(f, 0), QStringLiteral("Edited"));
    typeNewName(f, 1, QStringLiteral("003_c.txt"), true);
    QCOMPARE(status(f, 1), QStringLiteral("Edited; Ready (c.txt has the same new name)"));
    QCOMPARE(status(f, 2), QStringLiteral("Will be named 003_c (1).txt (Same new name as b.txt)"));
    typeNewName(f, 1, QString());
    QCOMPARE(f.cell(1, FileListModel::NewNameColumn), QStringLiteral("002_b.txt"));
    QCOMPARE(status(f, 2), QStringLiteral("Ready"));
    typeNewName(f, 2, QStringLiteral("  "));
    QCOMPARE(status(f, 2), QStringLiteral("Edited; Left out: Empty name"));
    f.list()->selectRow(2);
    f.window->findChild<QAction *>(QStringLiteral("miResetName"))->trigger();
    QCOMPARE(f.cell(2, FileListModel::NewNameColumn), QStringLiteral("003_c.txt"));
    QCOMPARE(f.cell(0, FileListModel::NewNameColumn), QStringLiteral("x_y.txt")); // the others hold

    f.dialogs.confirmAnswers.enqueue(true);
    f.click("btnRename");
    QCOMPARE(filesIn(f.files.path()), QStringList({"002_b.txt", "003_c.txt", "x_y.txt"}));
    QVERIFY(journal(f).contains("x_y.txt"));
    f.click("btnUndo");
    QCOMPARE(filesIn(f.files.path()), QStringList({"a.txt", "b.txt", "c.txt"}));
}

void TestRowControl::typedNameHoldsUntilTheRulesChange()
{
    WindowFixture f;
    f.dialogs.fileAnswers.enqueue({f.makeFile(QStringLiteral("a.txt")), f.makeFile(QStringLiteral("b.txt"))});
    f.click("btnAdd");
    f.type("edtPattern", QStringLiteral("{name}_1"));
    f.click("btnPreview");
    typeNewName(f, 0, QStringLiteral("mine.txt"));
    // Where the files go is no rule of their names.
    auto *mode = f.find<QComboBox>("cbBatchMode");
    mode->setCurrentIndex(1);
    mode->setCurrentIndex(0);
    f.click("btnPreview");
    QCOMPARE(f.column(FileListModel::NewNameColumn), QStringList({"mine.txt", "b_1.txt"}));
    QCOMPARE(status(f, 0), QStringLiteral("Edited"));
    f.type("edtPattern", QStringLiteral("{name}_2"));
    f.click("btnPreview");
    QCOMPARE(f.column(FileListModel::NewNameColumn), QStringList({"a_2.txt", "b_2.txt"}));
    QCOMPARE(status(f, 0), QStringLiteral("Ready"));
}

QTEST_MAIN(TestRowControl)
#include "test_row_control.moc"

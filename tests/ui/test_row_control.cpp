// Rows the user steers in the window: left out of the batch by their check
// box, through a real batch and its undo on temporary files.
#include "ui/file_list_model.h"
#include "window_fixture.h"

#include <QAction>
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

QTEST_MAIN(TestRowControl)
#include "test_row_control.moc"

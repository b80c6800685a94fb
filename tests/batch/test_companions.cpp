#include "batch_world.h"
#include "batch/preflight.h"
#include "engine/companion_files.h"
#include "engine/file_collection.h"

#include <QTest>

using namespace morvane;

namespace {

using World = BatchWorld;

// The rows of the list, each with the sidecars it carries: "IMG.JPG[.AAE/.xmp]".
QStringList rowsOf(const RenameItemList &items)
{
    QStringList rows;
    for (const RenameItem &item : items.items())
        rows << (item.companions.isEmpty() ? item.fileName() : item.fileName() + u'[' + item.companions + u']');
    return rows;
}

// A photo with all three kinds of sidecar, and a file without any.
void addPhoto(World &w)
{
    for (const char *name : {"IMG_0001.JPG", "IMG_0001.xmp", "IMG_0001.AAE", "IMG_0001.JPG.xmp", "b.txt"})
        writeFile(w.src + u'/' + QLatin1String(name), name);
    QCOMPARE(addFolder(w.items, w.src, false, nullptr), 5);
    QCOMPARE(attachCompanions(w.items), 3);
    QCOMPARE(rowsOf(w.items), (QStringList{"b.txt", "IMG_0001.JPG[.AAE/.JPG.xmp/.xmp]"}));
    w.items.setNewName(0, "c.txt");
    w.items.setNewName(1, "20240701_090503.JPG");
}

const QString kPhotoBefore = "IMG_0001.AAE=IMG_0001.AAE;IMG_0001.JPG=IMG_0001.JPG;IMG_0001.JPG.xmp=IMG_0001.JPG.xmp;"
                             "IMG_0001.xmp=IMG_0001.xmp;b.txt=b.txt";
const QString kPhotoAfter = "20240701_090503.AAE=IMG_0001.AAE;20240701_090503.JPG=IMG_0001.JPG;"
                            "20240701_090503.JPG.xmp=IMG_0001.JPG.xmp;20240701_090503.xmp=IMG_0001.xmp;c.txt=b.txt";

} // namespace

class TestCompanions : public QObject {
    Q_OBJECT
private slots:
    // Which files of a folder go with which, every file of it added.
    void sidecarsJoinTheirFile_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("rows");
        using L = QStringList;
        // clang-format off
        QTest::newRow("same stem, any case") << L{"IMG_1.JPG", "IMG_1.xmp", "IMG_1.AAE", "IMG_1.Thm"} << L{"IMG_1.JPG[.AAE/.Thm/.xmp]"};
        QTest::newRow("whole name plus .xmp") << L{"IMG_1.CR2", "IMG_1.CR2.XMP"} << L{"IMG_1.CR2[.CR2.XMP]"};
        QTest::newRow("every extension") << L{"a.mp4", "a.pp3", "a.dop", "a.on1", "a.lrv"} << L{"a.mp4[.dop/.lrv/.on1/.pp3]"};
        QTest::newRow("without their file") << L{"lone.xmp", "IMG_2.THM", "IMG_3.jpg"} << L{"IMG_2.THM", "IMG_3.jpg", "lone.xmp"};
        QTest::newRow("other extensions stay rows") << L{"IMG_4.jpg", "IMG_4.txt", "IMG_4.jpg.txt"} << L{"IMG_4.jpg", "IMG_4.jpg.txt", "IMG_4.txt"};
        QTest::newRow("the first file with the stem") << L{"IMG_5.CR2", "IMG_5.JPG", "IMG_5.xmp"} << L{"IMG_5.CR2[.xmp]", "IMG_5.JPG"};
        QTest::newRow("a sidecar carries none") << L{"IMG_6.xmp", "IMG_6.xmp.xmp"} << L{"IMG_6.xmp", "IMG_6.xmp.xmp"};
        // clang-format on
    }
    void sidecarsJoinTheirFile()
    {
        QFETCH(QStringList, files);
        World w;
        for (const QString &name : files)
            writeFile(w.src + u'/' + name, "x");
        QDir().mkpath(w.src + "/folder.xmp"); // a folder is never a sidecar
        addFolder(w.items, w.src, false, nullptr);
        attachCompanions(w.items);
        QTEST(rowsOf(w.items), "rows");
    }

    // A sidecar the list held as a row before its file came stays a row; a
    // file added with its sidecar takes a sidecar on disk that is no row.
    void rowsOfEarlierAdditionsStay()
    {
        World w;
        for (const char *name : {"IMG_1.JPG", "IMG_1.xmp", "IMG_1.aae", "IMG_2.JPG", "IMG_2.xmp"})
            writeFile(w.src + u'/' + QLatin1String(name), "x");
        QVERIFY(w.items.addFileItem(w.src + "/IMG_1.xmp"));
        QVERIFY(w.items.addFileItem(w.src + "/IMG_1.JPG"));
        QCOMPARE(attachCompanions(w.items, 1), 0);
        QCOMPARE(rowsOf(w.items), (QStringList{"IMG_1.xmp", "IMG_1.JPG[.aae]"}));
        QVERIFY(w.items.addFileItem(w.src + "/IMG_2.JPG"));
        QVERIFY(w.items.addFileItem(w.src + "/IMG_2.xmp"));
        QCOMPARE(attachCompanions(w.items, 2), 1);
        QCOMPARE(rowsOf(w.items), (QStringList{"IMG_1.xmp", "IMG_1.JPG[.aae]", "IMG_2.JPG[.xmp]"}));
    }

    // The window's switch: off, the sidecars become rows again; on, they
    // join their file once more, the rows to remove left to the caller.
    void switchedOffAndOnAgain()
    {
        World w;
        addPhoto(w);
        QCOMPARE(detachCompanions(w.items), 3);
        const QStringList rows{"b.txt", "IMG_0001.JPG", "IMG_0001.AAE", "IMG_0001.JPG.xmp", "IMG_0001.xmp"};
        QCOMPARE(rowsOf(w.items), rows);
        QList<int> removed;
        QCOMPARE(attachCompanions(w.items, 0, &removed), 3);
        QCOMPARE(removed, (QList<int>{2, 3, 4}));
        QCOMPARE(w.items.count(), 5);
        QCOMPARE(w.items.at(1).companions, ".AAE/.JPG.xmp/.xmp");
    }

    // Renamed, copied or moved with their file, journaled with it, and undone with it.
    void followTheirFile_data()
    {
        QTest::addColumn<BatchMode>("mode");
        QTest::addColumn<QString>("src");
        QTest::addColumn<QString>("dst");
        QTest::newRow("rename") << BatchMode::RenameInPlace << kPhotoAfter << QString();
        QTest::newRow("copy") << BatchMode::CopyToFolder << kPhotoBefore << kPhotoAfter;
        QTest::newRow("move") << BatchMode::MoveToFolder << QString() << kPhotoAfter;
    }
    void followTheirFile()
    {
        QFETCH(BatchMode, mode);
        World w;
        addPhoto(w);
        w.options.batchMode = mode;
        w.options.destination = w.dst;
        const PreviewCheck check = checkPreview(w.items, w.options);
        QCOMPARE(rowStatusText(check, 1, &w.items), "Ready + 3 companion files");
        QCOMPARE(w.run(), QString());
        QCOMPARE(w.reporter.calls, QStringList{kBatchCompleted});
        QTEST(snapshot(w.src), "src");
        QTEST(snapshot(w.dst), "dst");
        QCOMPARE(w.log().count("\r\n"), 1 + 5); // the header, then one line a file
        // The row follows its file, and still carries its sidecars.
        if (mode != BatchMode::CopyToFolder) {
            QCOMPARE(w.items.at(1).fileName(), "20240701_090503.JPG");
            QCOMPARE(w.items.at(1).companions, ".AAE/.JPG.xmp/.xmp");
        }
        w.undo();
        QCOMPARE(snapshot(w.src), kPhotoBefore);
        QCOMPARE(snapshot(w.dst), QString());
    }

    // A sidecar whose new name is taken is its file's clash: shown on the
    // file's row before anything moves, and settled for the three together.
    void companionClashIsItsRows_data()
    {
        QTest::addColumn<ConflictMode>("conflict");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("after");
        const QString kept = "a.txt=b.txt;new.xmp=taken;";
        QTest::newRow("skip") << ConflictMode::Skip << "Skipped: A file of this name is already there"
                              << kept + "p.JPG=p.JPG;p.JPG.xmp=p.JPG.xmp;p.xmp=p.xmp";
        QTest::newRow("number")
            << ConflictMode::AutoNumber
            << "Will be named new (1).JPG (A file of this name is already there) + 2 companion files"
            << "a.txt=b.txt;new (1).JPG=p.JPG;new (1).JPG.xmp=p.JPG.xmp;new (1).xmp=p.xmp;new.xmp=taken";
        QTest::newRow("overwrite") << ConflictMode::Overwrite << "Overwrites the file there + 2 companion files"
                                   << "a.txt=b.txt;new.JPG=p.JPG;new.JPG.xmp=p.JPG.xmp;new.xmp=p.xmp";
    }
    void companionClashIsItsRows()
    {
        QFETCH(ConflictMode, conflict);
        World w;
        for (const char *name : {"p.JPG", "p.xmp", "p.JPG.xmp", "b.txt"})
            writeFile(w.src + u'/' + QLatin1String(name), name);
        writeFile(w.src + "/new.xmp", "taken");
        w.addPath(w.src + "/p.JPG", "new.JPG");
        w.addPath(w.src + "/b.txt", "a.txt");
        attachCompanions(w.items);
        w.options.conflict = conflict;
        const PreviewCheck check = checkPreview(w.items, w.options);
        QCOMPARE(check.rows.at(0).status, RowStatus::Exists);
        QTEST(rowStatusText(check, 0, &w.items), "status");
        QCOMPARE(w.run(), QString());
        QTEST(snapshot(w.src), "after");
    }

    // A sidecar's name too long for the file system leaves its file out too:
    // the batch refuses before any file moves.
    void companionTooLongRefusesTheBatch()
    {
        World w;
        const QString longName = QString(248, u'n') + ".JPG"; // 252 bytes, and its sidecar's 256
        for (const char *name : {"p.JPG", "p.JPG.xmp", "b.txt"})
            writeFile(w.src + u'/' + QLatin1String(name), name);
        w.addPath(w.src + "/b.txt", "a.txt");
        w.addPath(w.src + "/p.JPG", longName);
        attachCompanions(w.items);
        const PreviewCheck check = checkPreview(w.items, w.options);
        QCOMPARE(check.rows.at(1).status, RowStatus::TooLong);
        QCOMPARE(check.rows.at(1).action, RowAction::LeftOut);
        QCOMPARE(w.run(),
                 "1 new name(s) cannot be used; nothing was renamed:\nrow 2: " + w.src
                     + "/p.JPG: Name too long for the file system (256 bytes)");
        QCOMPARE(snapshot(w.src), "b.txt=b.txt;p.JPG=p.JPG;p.JPG.xmp=p.JPG.xmp");
    }

    // Two rows swap names: their sidecars swap too, through the same parking.
    void sidecarsOfASwapSwap()
    {
        World w;
        for (const char *name : {"a.jpg", "a.xmp", "b.jpg", "b.xmp"})
            writeFile(w.src + u'/' + QLatin1String(name), name);
        w.addPath(w.src + "/a.jpg", "b.jpg");
        w.addPath(w.src + "/b.jpg", "a.jpg");
        attachCompanions(w.items);
        QCOMPARE(w.run(), QString());
        QCOMPARE(snapshot(w.src), "a.jpg=b.jpg;a.xmp=b.xmp;b.jpg=a.jpg;b.xmp=a.xmp");
        w.undo();
        QCOMPARE(snapshot(w.src), "a.jpg=a.jpg;a.xmp=a.xmp;b.jpg=b.jpg;b.xmp=b.xmp");
    }

    // Turned off, the sidecars a row carries stay where they are, and its status says nothing of them.
    void turnedOffTheyStay()
    {
        World w;
        addPhoto(w);
        w.options.companions = false;
        QCOMPARE(rowStatusText(checkPreview(w.items, w.options), 1, &w.items), "Ready");
        QCOMPARE(w.run(), QString());
        QCOMPARE(snapshot(w.src),
                 "20240701_090503.JPG=IMG_0001.JPG;IMG_0001.AAE=IMG_0001.AAE;"
                 "IMG_0001.JPG.xmp=IMG_0001.JPG.xmp;IMG_0001.xmp=IMG_0001.xmp;c.txt=b.txt");
        QCOMPARE(w.log().count("\r\n"), 1 + 2);
    }

    // A row the user left out keeps its file and its sidecars where they are,
    // even with a name that could not be used, and the batch goes on without it.
    void leftOutTheyStay()
    {
        World w;
        addPhoto(w);
        w.items.setNewName(1, QString());
        w.items.setLeftOut(1, true);
        QCOMPARE(rowStatusText(checkPreview(w.items, w.options), 1, &w.items), "Left out by you");
        QCOMPARE(w.run(), QString());
        QCOMPARE(w.reporter.calls, QStringList{kBatchCompleted});
        QCOMPARE(snapshot(w.src),
                 "IMG_0001.AAE=IMG_0001.AAE;IMG_0001.JPG=IMG_0001.JPG;IMG_0001.JPG.xmp=IMG_0001.JPG.xmp;"
                 "IMG_0001.xmp=IMG_0001.xmp;c.txt=b.txt");
        QCOMPARE(w.log().count("\r\n"), 1 + 1);
        w.undo();
        QCOMPARE(snapshot(w.src), kPhotoBefore);
    }

    void statusCountsOne()
    {
        World w;
        for (const char *name : {"p.JPG", "p.xmp"})
            writeFile(w.src + u'/' + QLatin1String(name), name);
        w.addPath(w.src + "/p.JPG", "q.JPG");
        attachCompanions(w.items);
        QCOMPARE(rowStatusText(checkPreview(w.items, w.options), 0, &w.items), "Ready + 1 companion file");
    }
};

QTEST_GUILESS_MAIN(TestCompanions)
#include "test_companions.moc"

// A batch killed at a random moment can be undone: every original name comes
// back with its own contents, and nothing else is left behind.

#include "batch_test_support.h"
#include "batch/undo.h"
#include "engine/file_name_bytes.h"
#include "engine/paths.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <optional>

using namespace morvane;

namespace {
constexpr int kFiles = 2000;
constexpr int kTrials = 20;

// Every fifth name holds what the undo log must quote: quotes, the log's own
// separator, line breaks, and the characters Windows forbids.
QString name(int i)
{
    // Pads the index to four digits, so i = 7 gives "f0007"; sorting by name then follows index
    // order, which the checks after undo rely on when they compare names.at(i) with name(i).
    const QString plain = QStringLiteral("f%1").arg(i, 4, 10, QLatin1Char('0'));
    // Only i = 0, 5, 10 and so on get the long quoted tail, so i = 3 becomes "f0003.dat" and i = 5
    // becomes "f0005 What is …".
    return plain + (i % 5 == 0 ? QStringLiteral(" What is \"love\"?\",\"<a>|\t\r\n.dat") : QStringLiteral(".dat"));
}

QByteArray content(int i)
{
    // Every index gets its own contents, so a file restored under another file's name fails the
    // contents check after undo.
    return "contents of file " + QByteArray::number(i);
}

// "path/" of every folder and "path=contents" of every file below root, relative to it.
QStringList treeOf(const QString &root, const QString &prefix = QString())
{
    // Entries come in name order and each folder's subtree follows its own entry, so two calls on
    // equal trees give equal lists for QCOMPARE.
    QStringList entries;
    const QDir dir(root);
    for (const QFileInfo &fi : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString path = prefix + fi.fileName();
        if (fi.isDir()) {
            entries << path + u'/';
            entries << treeOf(fi.filePath(), path + u'/');
        } else {
            entries << path + u'=' + QString::fromUtf8(readFile(fi.filePath()));
        }
    }
    return entries;
}
} // namespace

class TestKill : public QObject {
    Q_OBJECT

private slots:
    void killedBatchIsUndone()
    {
        // A fresh seed each run, printed so the kill moments of a failing run can be traced back
        // to it.
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("seed %u", seed);
        QRandomGenerator random(seed);
        // Holds the longest full run in microseconds from the two timed trials; the kill moments
        // are built from it.
        qint64 batchMicros = 0;
        // Built only at the first killed trial, once both timed runs have set batchMicros.
        std::optional<KillMoments> moments;
        int interrupted = 0;
        // The loop ends when moreTrials, given the trial number, kTrials and the count of
        // interrupted trials, says so.
        for (int trial = 0; KillMoments::moreTrials(trial, kTrials, interrupted); ++trial) {
            // Even trials use mode 0 and odd trials use mode 2, so trials 0 and 1 run each mode
            // once to its end.
            const int mode = trial % 2 == 0 ? 0 : 2;
            // tmpfs when there is one: thousands of files per trial, and the kill does not care.
            QTemporaryDir tmp(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                  ? QStringLiteral("/dev/shm/morvane-kill-XXXXXX")
                                  : QDir::tempPath() + QStringLiteral("/morvane-kill-XXXXXX"));
            QVERIFY(tmp.isValid());
            // Source and destination paths hold quotes, a newline, a tab and a comma, so paths
            // that need quoting are used as well as names.
            const QString src = tmp.path() + "/src \"q\"\n";
            const QString dst = tmp.path() + "/dst\t\"x\",\"y\"";
            // The driver and undoLastBatch are both given this folder as app data, so the undo
            // below finds the log the driver wrote.
            const QString app = tmp.path() + "/app";
            QDir().mkpath(src);
            for (int i = 0; i < kFiles; ++i)
                writeFile(src + u'/' + name(i), content(i));

            QProcess driver;
            driver.start(QStringLiteral(MORVANE_KILL_DRIVER), {src, dst, app, QString::number(mode)});
            QVERIFY(driver.waitForStarted());
            // The timer starts only after the driver's first output, so setup before that output
            // is not part of the timing.
            QVERIFY(driver.waitForReadyRead(30000));
            QElapsedTimer timer;
            timer.start();
            if (trial < 2) {
                // The first run of each mode goes to its end and times the batch.
                QVERIFY(driver.waitForFinished(30000));
                QCOMPARE(driver.exitCode(), 0);
                // qMax keeps the slower of the two modes, so the kill bound covers both.
                batchMicros = qMax(batchMicros, timer.nsecsElapsed() / 1000);
            } else {
                if (!moments)
                    moments.emplace(random, batchMicros);
                // Sleeps for the next moment, in microseconds, before killing the driver.
                QThread::usleep(quint64(moments->next()));
                driver.kill();
                QVERIFY(driver.waitForFinished(30000));
            }

            int moved = 0;
            for (int i = 0; i < kFiles; ++i)
                moved += QFile::exists(src + u'/' + name(i)) ? 0 : 1;
            if (trial >= 2) {
                moments->found(moved, kFiles);
                // Only a kill that left some files done and some not counts; 0 or kFiles means it
                // struck before or after the batch.
                interrupted += moved > 0 && moved < kFiles ? 1 : 0;
            }

            RenameItemList items;
            RecordingReporter reporter;
            BatchEnvironment env;
            env.appDataFolder = app;
            // The item list is empty, so undo has only the log in app to go by; it must not stop.
            QVERIFY(!undoLastBatch(items, reporter, env).stopped());

            const QDir srcDir(src);
            const QStringList names =
                srcDir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
            // Equal size with an exact name at each index means no temporary or stray name is left
            // in src.
            QCOMPARE(names.size(), kFiles);
            for (int i = 0; i < kFiles; ++i) {
                QCOMPARE(names.at(i), name(i));
                QCOMPARE(readFile(src + u'/' + name(i)), content(i));
            }
            // The destination must be left with an empty snapshot once undo is done.
            QCOMPARE(snapshot(dst), QString());
            qInfo("trial %d, mode %d: %d of %d files were renamed when the batch ended", trial, mode, moved, kFiles);
        }
        // Kill moments that follow what the earlier kills found stop it midway nearly always.
        QVERIFY(interrupted >= 1);
    }

    // A tree of 500 folders with two files each, every folder an item: the
    // deepest are renamed first. Killed at any moment, undo brings back the
    // tree exactly, every file in its own folder; run to its end, every
    // folder has its new name.
    void killedFolderTreeIsUndone()
    {
        // Fewer trials than the file test; trial 0 is the only full run.
        constexpr int kTreeTrials = 8;
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("seed %u", seed);
        QRandomGenerator random(seed);
        qint64 batchMicros = 0;
        std::optional<KillMoments> moments;
        int interrupted = 0;
        for (int trial = 0; KillMoments::moreTrials(trial, kTreeTrials, interrupted); ++trial) {
            QTemporaryDir tmp(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                  ? QStringLiteral("/dev/shm/morvane-kill-XXXXXX")
                                  : QDir::tempPath() + QStringLiteral("/morvane-kill-XXXXXX"));
            QVERIFY(tmp.isValid());
            // Source and destination are the same folder (see the driver's arguments), so folders
            // are renamed where they are.
            const QString src = tmp.path() + "/src";
            const QString app = tmp.path() + "/app";
            // 20 top folders, each with 4 folders of 5 folders: 500 folders.
            int folders = 0;
            // Counts folders and writes two files whose contents are their folder's full path and
            // index, so a file that ends up in the wrong folder fails the comparison.
            auto fill = [&](const QString &folder) {
                ++folders;
                for (int f = 0; f < 2; ++f)
                    writeFile(folder + QStringLiteral("/file %1.dat").arg(f),
                              (folder + u'#' + QString::number(f)).toUtf8());
            };
            for (int t = 0; t < 20; ++t) {
                // Top folders are t00.d to t19.d, so each has a dot in its name.
                const QString top = src + QStringLiteral("/t%1.d").arg(t, 2, 10, QLatin1Char('0'));
                fill(top);
                for (int m = 0; m < 4; ++m) {
                    const QString mid = top + QStringLiteral("/m%1").arg(m);
                    fill(mid);
                    for (int l = 0; l < 5; ++l)
                        fill(mid + QStringLiteral("/l%1").arg(l));
                }
            }
            // 20 tops, 20 × 4 = 80 middles and 80 × 5 = 400 leaves: 500.
            QCOMPARE(folders, 500);
            const QStringList before = treeOf(src);

            QProcess driver;
            driver.start(QStringLiteral(MORVANE_KILL_DRIVER),
                         {src, src, app, QStringLiteral("0"), QStringLiteral("folders")});
            QVERIFY(driver.waitForStarted());
            QVERIFY(driver.waitForReadyRead(30000));
            QElapsedTimer timer;
            timer.start();
            if (trial == 0) {
                QVERIFY(driver.waitForFinished(30000));
                QCOMPARE(driver.exitCode(), 0);
                batchMicros = timer.nsecsElapsed() / 1000;
                QStringList renamed = before;
                // Puts an "r" before every path part that starts with t, m or l, so
                // "t03.d/m1/l4/file 0.dat" becomes "rt03.d/rm1/rl4/file 0.dat"; file names start
                // with "f" and stay.
                const QRegularExpression folderName(QStringLiteral("(^|/)([tml])"));
                for (QString &entry : renamed) {
                    const qsizetype equals = entry.indexOf(u'='); // the contents keep the old path
                    // Only the part before '=' is rewritten, because the contents hold the old
                    // full path, whose parts would otherwise match too; folder entries have no
                    // '=', so left(-1) keeps all of them.
                    entry = entry.left(equals).replace(folderName, QStringLiteral("\\1r\\2"))
                        + (equals < 0 ? QString() : entry.mid(equals));
                }
                QCOMPARE(treeOf(src), renamed);
            } else {
                if (!moments)
                    moments.emplace(random, batchMicros);
                QThread::usleep(quint64(moments->next()));
                driver.kill();
                QVERIFY(driver.waitForFinished(30000));
                const QStringList now = treeOf(src);
                int moved = 0;
                for (const QString &entry : now)
                    moved += entry.endsWith(u'/') && fileNamePart(entry.chopped(1)).startsWith(u'r') ? 1 : 0;
                moments->found(moved, folders);
                interrupted += moved > 0 && moved < folders ? 1 : 0;
                qInfo("trial %d: %d of %d folders were renamed when the batch ended", trial, moved, folders);
            }

            RenameItemList items;
            RecordingReporter reporter;
            BatchEnvironment env;
            env.appDataFolder = app;
            QVERIFY(!undoLastBatch(items, reporter, env).stopped());
            // Every folder name and every file's place and contents must match the tree as it was
            // before the driver ran.
            QCOMPARE(treeOf(src), before);
        }
        QVERIFY(interrupted >= 1);
    }

    // Names that are not UTF-8, renamed from their own bytes (read as Latin-1,
    // or spelt as shown): killed at any moment, undo brings back every name's
    // very bytes with its contents, and the destination stays empty.
    void killedRawNamesAreUndone()
    {
        constexpr int kRawFiles = 1000;
        constexpr int kRawTrials = 10;
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("seed %u", seed);
        QRandomGenerator random(seed);
        // Every fifth name holds a quote and a backslash beside its odd byte: the log escapes both.
        QByteArrayList names;
        for (int i = 0; i < kRawFiles; ++i)
            names.append(QByteArray::number(1000 + i) + (i % 5 == 0 ? " \"q\\\xff" : " caf\xe9") + ".dat");
        // Sorted once, because the comparison after undo expects this order.
        std::sort(names.begin(), names.end());
        // Kept per kind, because renaming in place and moving differ in timing and in how far a
        // kill gets.
        qint64 batchMicros[2] = {0, 0};
        std::optional<KillMoments> moments[2];
        int interrupted = 0;
        for (int trial = 0; KillMoments::moreTrials(trial, kRawTrials, interrupted); ++trial) {
            const int kind = trial % 2; // 0: read as Latin-1, renamed in place; 1: spelt as shown, moved
            QTemporaryDir tmp(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                  ? QStringLiteral("/dev/shm/morvane-kill-XXXXXX")
                                  : QDir::tempPath() + QStringLiteral("/morvane-kill-XXXXXX"));
            QVERIFY(tmp.isValid());
            const QString src = tmp.path() + "/src";
            const QString dst = tmp.path() + "/dst";
            const QString app = tmp.path() + "/app";
            QDir().mkpath(src);
            // Paths are built as bytes, so names that are not UTF-8 are joined to the folder as
            // they stand.
            const QByteArray srcBytes = QFile::encodeName(src) + '/';
            for (const QByteArray &n : std::as_const(names))
                writeFileAt(srcBytes + n, "contents of " + n);

            QProcess driver;
            driver.start(QStringLiteral(MORVANE_KILL_DRIVER),
                         {src, dst, app, kind == 0 ? QStringLiteral("0") : QStringLiteral("2"),
                          kind == 0 ? QStringLiteral("latin1") : QStringLiteral("shown")});
            QVERIFY(driver.waitForStarted());
            QVERIFY(driver.waitForReadyRead(30000));
            QElapsedTimer timer;
            timer.start();
            // Left at the full count for a completed run, which is only used in the closing log
            // line.
            int moved = kRawFiles;
            if (trial < 2) {
                QVERIFY(driver.waitForFinished(30000));
                QCOMPARE(driver.exitCode(), 0);
                batchMicros[kind] = timer.nsecsElapsed() / 1000;
                // Kind 0 leaves the new names in src and kind 1 leaves them in dst.
                const QByteArrayList renamed = namesAt(kind == 0 ? srcBytes : QFile::encodeName(dst));
                QCOMPARE(renamed.size(), kRawFiles);
                for (const QByteArray &n : renamed)
                    QVERIFY2(isValidUtf8(n), n.constData()); // every new name is text
            } else {
                if (!moments[kind])
                    moments[kind].emplace(random, batchMicros[kind]);
                QThread::usleep(quint64(moments[kind]->next()));
                driver.kill();
                QVERIFY(driver.waitForFinished(30000));
                moved = 0;
                for (const QByteArray &n : namesAt(srcBytes))
                    moved += isValidUtf8(n) ? 0 : 1;
                moved = kRawFiles - moved;
                moments[kind]->found(moved, kRawFiles);
                interrupted += moved > 0 && moved < kRawFiles ? 1 : 0;
            }

            RenameItemList items;
            RecordingReporter reporter;
            BatchEnvironment env;
            env.appDataFolder = app;
            QVERIFY(!undoLastBatch(items, reporter, env).stopped());
            // Undo must bring back every original byte sequence, and no other name, in src.
            QCOMPARE(namesAt(srcBytes), names);
            for (const QByteArray &n : std::as_const(names))
                QCOMPARE(readFileAt(srcBytes + n), "contents of " + n);
            // Nothing may remain in the destination, including for kind 0, which never writes
            // there.
            QCOMPARE(namesAt(QFile::encodeName(dst)), QByteArrayList());
            removeFilesAt(srcBytes);
            qInfo("trial %d, kind %d: %d of %d files were renamed when the batch ended", trial, kind, moved, kRawFiles);
        }
        QVERIFY(interrupted >= 1);
    }

    // Swaps and rotations go through temporary names: a kill between any two
    // steps still leaves a journal that brings every file back, and no
    // temporary name behind. A run to its end lands every file at its new name.
    void killedSwapsAreUndone_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("shuffle");
        // Four rows: modes 0 and 2, each with a swap and a rotation.
        for (const int mode : {0, 2}) {
            for (const char *shuffle : {"swap", "rotate"})
                // clang-format off
                QTest::addRow("mode %d, %s", mode, shuffle) << mode << QString::fromLatin1(shuffle);
            // clang-format on
        }
    }
    void killedSwapsAreUndone()
    {
        QFETCH(int, mode);
        QFETCH(QString, shuffle);
        constexpr int kSwapFiles = 1000;
        constexpr int kSwapTrials = 6;
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("seed %u", seed);
        QRandomGenerator random(seed);
        qint64 batchMicros = 0;
        // A fixed number of trials with no KillMoments: each kill moment is drawn evenly up to the
        // timed run.
        for (int trial = 0; trial < kSwapTrials; ++trial) {
            QTemporaryDir tmp(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                  ? QStringLiteral("/dev/shm/morvane-kill-XXXXXX")
                                  : QDir::tempPath() + QStringLiteral("/morvane-kill-XXXXXX"));
            QVERIFY(tmp.isValid());
            const QString src = tmp.path() + "/src";
            const QString app = tmp.path() + "/app";
            QDir().mkpath(src);
            for (int i = 0; i < kSwapFiles; ++i)
                writeFile(src + u'/' + name(i), content(i));

            QProcess driver;
            // Moving into the files' own folder: the same cycles as renaming in place.
            driver.start(QStringLiteral(MORVANE_KILL_DRIVER), {src, src, app, QString::number(mode), shuffle});
            QVERIFY(driver.waitForStarted());
            QVERIFY(driver.waitForReadyRead(30000));
            QElapsedTimer timer;
            timer.start();
            if (trial == 0) {
                QVERIFY(driver.waitForFinished(30000));
                QCOMPARE(driver.exitCode(), 0);
                batchMicros = timer.nsecsElapsed() / 1000;
                for (int i = 0; i < kSwapFiles; ++i) {
                    // For rotate, file i ends up with the contents of i − 1 wrapped, so name(0)
                    // holds content(999); for swap, pairs trade places, so 4 holds 5 and 5 holds
                    // 4. kSwapFiles is even, so i + 1 stays in range.
                    const int from = shuffle == u"rotate" ? (i + kSwapFiles - 1) % kSwapFiles
                        : i % 2 == 0                      ? i + 1
                                                          : i - 1;
                    QCOMPARE(readFile(src + u'/' + name(i)), content(from));
                }
            } else {
                // bounded(n + 1) draws from 0 to batchMicros inclusive, and the + 1 keeps the
                // bound above zero when the timed run took 0 µs.
                QThread::usleep(random.bounded(quint32(batchMicros) + 1));
                driver.kill();
                QVERIFY(driver.waitForFinished(30000));
            }

            RenameItemList items;
            RecordingReporter reporter;
            BatchEnvironment env;
            env.appDataFolder = app;
            QVERIFY(!undoLastBatch(items, reporter, env).stopped());
            const QStringList names =
                QDir(src).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
            // Exactly kSwapFiles names, each at its index, means no temporary name is left after
            // undo.
            QCOMPARE(names.size(), kSwapFiles);
            for (int i = 0; i < kSwapFiles; ++i) {
                QCOMPARE(names.at(i), name(i));
                QCOMPARE(readFile(src + u'/' + name(i)), content(i));
            }
        }
    }
};

// Runs the slots without a GUI application object.
QTEST_GUILESS_MAIN(TestKill)
#include "test_kill.moc"

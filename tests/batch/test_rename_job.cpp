// The batch and undo as jobs on a worker thread: kill() stops after the file
// in hand, the log names exactly what was done, and undo (itself killed once
// midway) brings every file back.

#include "batch_world.h"
#include "batch/rename_job.h"
#include "batch/undo_journal.h"
#include "system_call_stub.h"

#include <QSemaphore>
#include <QSignalSpy>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <memory>

using namespace morvane;

namespace {

// Holds the worker inside its k-th rename until the test lets it go, so that
// a kill lands while a known file is in hand.
class PausingCalls : public SystemCallStub {
public:
    std::atomic<int> renames{0};
    int pauseAt = 0;
    QSemaphore reached;
    QSemaphore resume;

    int intercept(const char *call) override
    {
        if ((qstrcmp(call, "renameat2") == 0 || qstrcmp(call, "renameat2At") == 0) && ++renames == pauseAt) {
            reached.release();
            resume.acquire();
        }
        return 0;
    }
};

QString name(const char *prefix, int i)
{
    return QStringLiteral("%1%2.dat").arg(QLatin1String(prefix)).arg(i, 6, 10, QLatin1Char('0'));
}

// Runs the job to its end; with pausing.pauseAt set, kills it at that rename.
std::unique_ptr<RenameJob> runJob(RenameJob *started, PausingCalls &pausing, RecordingReporter &reporter)
{
    std::unique_ptr<RenameJob> job(started);
    QSignalSpy result(job.get(), &RenameJob::result);
    job->start();
    if (pausing.pauseAt > 0) {
        if (!pausing.reached.tryAcquire(1, 120000))
            qFatal("the job never reached its rename %d", pausing.pauseAt);
        job->kill();
        pausing.resume.release();
    }
    if (!result.wait(120000))
        qFatal("the job did not end");
    job->replayMessages(reporter);
    return job;
}

int entriesIn(const QString &folder, const QString &filter)
{
    return int(QDir(folder).entryList({filter}, QDir::Files | QDir::Hidden).size());
}

} // namespace

class TestRenameJob : public QObject {
    Q_OBJECT
private slots:
    void killedBatchAndUndoLoseNothing_data();
    void killedBatchAndUndoLoseNothing();
    void killBeforeAnyFileKeepsPreviousLog();
    void failuresAreValues();
};

void TestRenameJob::killedBatchAndUndoLoseNothing_data()
{
    QTest::addColumn<BatchMode>("mode");
    QTest::addColumn<int>("files");
    QTest::newRow("rename in place, 100,000 files") << BatchMode::RenameInPlace << 100000;
    QTest::newRow("move to folder") << BatchMode::MoveToFolder << 3000;
}

void TestRenameJob::killedBatchAndUndoLoseNothing()
{
    QFETCH(BatchMode, mode);
    QFETCH(int, files);
    // 100,000 files on a busy disk take minutes to make and remove: memory, where there is one.
    BatchWorld w(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                     ? QStringLiteral("/dev/shm/morvane-job-XXXXXX")
                     : QDir::tempPath() + QStringLiteral("/morvane-job-XXXXXX"));
    for (int i = 0; i < files; ++i) {
        const QByteArray path = (w.src + u'/' + name("f", i)).toUtf8();
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, path.constData(), size_t(path.size())), ssize_t(path.size()));
        ::close(fd);
        QVERIFY(w.items.addFileItem(QString::fromUtf8(path)));
        w.items.setNewName(i, name("g", i));
    }
    w.options.batchMode = mode;
    w.options.destination = w.dst;
    const QString target = mode == BatchMode::RenameInPlace ? w.src : w.dst;
    PausingCalls calls;
    w.env.sys = &calls;

    // The batch, killed while its file number `half` is in hand: that one lands, no other.
    const int half = files / 2;
    calls.pauseAt = half;
    RecordingReporter reporter;
    std::unique_ptr<RenameJob> job = runJob(RenameJob::batch(w.items, w.options, w.env), calls, reporter);
    QVERIFY(job->outcome().cancelled);
    QVERIFY(!job->outcome().stopped());
    QCOMPARE(job->outcome().done, half);
    QCOMPARE(reporter.calls,
             QStringList{QStringLiteral("information: Batch cancelled after %1 of %2 file(s). A CSV log of what was "
                                        "done has been saved in AppData; Undo Last Rename reverts it.")
                             .arg(half)
                             .arg(files)});
    QCOMPARE(entriesIn(target, "g*"), half);
    QCOMPARE(entriesIn(w.src, "f*"), files - half);
    QCOMPARE(job->items().at(half - 1).fileName(), name("g", half - 1)); // the rows follow the files
    QCOMPARE(job->items().at(half).fileName(), name("f", half));
    QCOMPARE(splitUndoLogLines(w.log()).size(), half + 1);
    QVERIFY(!QFile::exists(UndoJournal::markerPath(w.logPath())));
    w.items = job->items();

    // Undo, killed midway too: the log keeps exactly what is left.
    calls.renames = 0;
    calls.pauseAt = half / 2;
    reporter.calls.clear();
    job = runJob(RenameJob::undo(w.env), calls, reporter);
    QVERIFY(job->outcome().cancelled);
    QCOMPARE(job->outcome().done, half / 2);
    QVERIFY(!job->outcome().listCleared);
    QCOMPARE(reporter.calls,
             QStringList{QStringLiteral("information: Undo cancelled after %1 file(s). Undo Last "
                                        "Rename again puts back the rest.")
                             .arg(half / 2)});
    QCOMPARE(splitUndoLogLines(w.log()).size(), half - half / 2 + 1);

    // Run again, it finishes: every file back under its name with its bytes.
    calls.pauseAt = 0;
    reporter.calls.clear();
    job = runJob(RenameJob::undo(w.env), calls, reporter);
    QCOMPARE(reporter.calls, QStringList{QStringLiteral("information: Undo completed for the last rename operation.")});
    QVERIFY(job->outcome().listCleared);
    QCOMPARE(entriesIn(w.src, "*"), files);
    QCOMPARE(entriesIn(w.dst, "*"), 0);
    for (int i = 0; i < files; i += 997) {
        const QString path = w.src + u'/' + name("f", i);
        QCOMPARE(readFile(path), path.toUtf8());
    }
    QVERIFY(!QFile::exists(w.logPath()));
}

// Killed before it began: nothing moves, and the previous batch stays the one to undo.
void TestRenameJob::killBeforeAnyFileKeepsPreviousLog()
{
    BatchWorld w;
    w.add(QStringLiteral("a.txt"), QStringLiteral("b.txt"));
    QCOMPARE(w.run(), QString());
    const QByteArray previous = w.log();
    w.items.setNewName(0, QStringLiteral("c.txt"));

    std::unique_ptr<RenameJob> job(RenameJob::batch(w.items, w.options, w.env));
    QSignalSpy result(job.get(), &RenameJob::result);
    job->kill();
    job->start();
    QVERIFY(result.wait(60000));
    RecordingReporter reporter;
    job->replayMessages(reporter);
    QCOMPARE(reporter.calls, QStringList{"information: Batch cancelled before any file was renamed."});
    QVERIFY(job->outcome().cancelled);
    QCOMPARE(job->outcome().done, 0);
    QCOMPARE(snapshot(w.src), "b.txt=a.txt");
    QCOMPARE(w.log(), previous);
}

// A stop and a file passed over come back as values, never as an exception.
void TestRenameJob::failuresAreValues()
{
    BatchWorld w;
    w.add(QStringLiteral("a.txt"), QStringLiteral("x.txt"));
    w.add(QStringLiteral("b.txt"), QStringLiteral("y.txt"));
    QVERIFY(QFile::remove(w.src + "/a.txt"));

    BatchOutcome stopped = executeBatch(w.items, w.options, w.reporter, w.env);
    QVERIFY(stopped.stopped());
    QCOMPARE(*stopped.error, "The specified file was not found.\nRenaming " + w.src + "/a.txt to x.txt");
    QCOMPARE(stopped.done, 0);

    w.env.onError = OnError::Skip;
    const BatchOutcome skipped = executeBatch(w.items, w.options, w.reporter, w.env);
    QVERIFY(!skipped.stopped());
    QCOMPARE(skipped.done, 1);
    QCOMPARE(skipped.failures.size(), 1);
    QCOMPARE(skipped.failures.at(0).path, w.src + "/a.txt");
    QCOMPARE(skipped.failures.at(0).step, "Renaming " + w.src + "/a.txt to x.txt");
    QCOMPARE(skipped.failures.at(0).reason, "The specified file was not found");
    QCOMPARE(snapshot(w.src), "y.txt=b.txt");
}

QTEST_GUILESS_MAIN(TestRenameJob)
#include "test_rename_job.moc"

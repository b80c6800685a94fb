#include "batch/batch_executor.h"

#include "batch/batch_lock.h"
#include "batch/batch_run.h"
#include "batch/companion_rows.h"
#include "engine/file_name_bytes.h"
#include "engine/morvane_error.h"
#include "engine/paths.h"

namespace morvane {

void setModifiedTime(SystemCalls &sys, const char *encodedPath, const QDateTime &now)
{
    const qint64 ms = now.toMSecsSinceEpoch();
    qint64 seconds = ms / 1000;
    qint64 rest = ms % 1000;
    if (rest < 0) {
        rest += 1000;
        --seconds;
    }
    // Last-write time only: the access time is left alone, and the birth time cannot be set.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {time_t(seconds), long(rest * 1000000)}};
    sys.utimensat(encodedPath, times, 0); // never reported
}

QString makeUniqueName(FileOperations &ops, const QString &folder, const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const qsizetype slash = fileName.lastIndexOf(u'/');
    QString base = fileName;
    QString ext;
    if (dot > slash) {
        base = fileName.left(dot);
        ext = fileName.mid(dot);
    }
    for (qint64 n = 1;; ++n) {
        const QString candidate = pathJoin(folder, QStringLiteral("%1 (%2)%3").arg(base, QString::number(n), ext));
        if (!ops.nameTaken(candidate))
            return candidate;
    }
}

QString makeUniqueFolderName(FileOperations &ops, const QString &folder, const QString &folderName)
{
    for (qint64 n = 1;; ++n) {
        const QString candidate = pathJoin(folder, QStringLiteral("%1 (%2)").arg(folderName, QString::number(n)));
        struct stat st;
        if (ops.sys().lstat(encodeFileName(absolutePath(candidate)).constData(), &st) != 0)
            return candidate;
    }
}

QString makeUniqueName(const QString &folder, const QString &fileName)
{
    FileOperations ops;
    return makeUniqueName(ops, folder, fileName);
}

void touchModifiedNow(SystemCalls &sys, const QString &path, const QDateTime &now)
{
    setModifiedTime(sys, encodeFileName(absolutePath(path)).constData(), now);
}

namespace {

// The rows' companion files go through the batch as files of their own, so
// each is checked, journaled and undone like any other; the rows then take
// what became of their files.
void runWithCompanions(RenameItemList &items, const OptionPanel &options, Reporter &reporter,
                       const BatchEnvironment &world, BatchOutcome &outcome)
{
    CompanionRows rows(items);
    BatchEnvironment env = world;
    if (world.itemUpdated) {
        env.itemUpdated = [&](int index) {
            if (rows.isCompanion(index))
                return;
            rows.foldBack(items, rows.rowOf(index));
            world.itemUpdated(rows.rowOf(index));
        };
    }
    BatchRun(rows.items(), options, reporter, env, outcome, &rows).run();
    for (int row = 0; row < rows.rowCount(); ++row)
        rows.foldBack(items, row);
}

} // namespace

BatchOutcome executeBatch(RenameItemList &items, const OptionPanel &options, Reporter &reporter,
                          const BatchEnvironment &env)
{
    const BatchEnvironment world = env.resolved();
    BatchOutcome outcome;
    try {
        // Held until the log's last sync: a second run waits for none of it.
        const BatchLock lock(world.system(), world.appDataFolder);
        if (options.companions && carriesCompanions(items))
            runWithCompanions(items, options, reporter, world, outcome);
        else
            BatchRun(items, options, reporter, world, outcome).run();
    } catch (const MorvaneError &e) {
        outcome.error = e.message(); // the edge: a stop becomes the outcome
    }
    return outcome;
}

} // namespace morvane

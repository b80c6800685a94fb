/*
 * Keeps two batches from running at once with an exclusive, non-blocking flock on batch.lock in
 * the program's data folder, held through m_fd. A lock already taken by another run throws at once
 * instead of waiting, while a file system that cannot lock lets the batch go on unguarded.
 */
#include "batch/batch_lock.h"

#include "batch/batch_environment.h"
#include "batch/file_operations.h"
#include "batch/batch_texts.h"
#include "engine/morvane_error.h"
#include "engine/paths.h"

#include <sys/file.h>

#include <cerrno>

namespace morvane {

QString BatchLock::lockPath(const QString &appDataFolder)
{
    return pathJoin(programDataFolder(appDataFolder), QStringLiteral("batch.lock"));
}

BatchLock::BatchLock(SystemCalls &sys, const QString &appDataFolder)
{
    const QString path = lockPath(appDataFolder);
    // On a first run the folder may not exist yet, and open with O_CREAT cannot make missing
    // folders.
    FileOperations(sys).forceDirectories(programDataFolder(appDataFolder));
    const QByteArray encoded = path.toUtf8();
    m_fd = FileDescriptor(sys, retryOnInterrupt([&] { return sys.open(encoded.constData(), O_RDWR | O_CREAT, 0600); }));
    if (!m_fd.isOpen())
        throw MorvaneError(batchText::withStep(systemErrorText(errno), batchText::lockingStep(path)));
    if (retryOnInterrupt([&] { return sys.flock(m_fd.get(), LOCK_EX | LOCK_NB); }) == 0)
        return;
    // errno is saved at once, since building the error texts below could change it.
    const int error = errno;
    if (error == EWOULDBLOCK)
        throw MorvaneError(batchText::anotherBatchRunning());
    // A file system without locks (some network mounts) cannot keep two runs
    // apart; refusing every batch there would help no one.
    if (error == ENOLCK || error == EOPNOTSUPP)
        return;
    throw MorvaneError(batchText::withStep(systemErrorText(error), batchText::lockingStep(path)));
}

} // namespace morvane

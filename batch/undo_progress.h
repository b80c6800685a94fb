#pragma once

#include "batch/file_descriptor.h"
#include "batch/file_error.h"
#include "batch/system_calls.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <sys/stat.h>

namespace morvane {

// What an undo has done so far, line by line, in a file beside its log
// ("<log>.undone"). An undo killed midway leaves the log whole; walked again
// in full, a chain (a -> b, then c -> a) would find the file it already put
// back at a and take it for the line before. The next undo reads here which
// lines are done. The file names the log it belongs to (device, inode, size,
// time), so one left beside a newer log is not believed.
class UndoProgress {
public:
    enum class Step : char {
        Reverted = 'R',   // put back: its new path waits no more
        Skipped = 'S',    // its operation never ran: its new path waits no more
        PassedOver = 'P', // nothing at its new path
    };

    UndoProgress(SystemCalls &sys, const QString &logPath, const struct stat &log);
    UndoProgress(const UndoProgress &) = delete;
    UndoProgress &operator=(const UndoProgress &) = delete;

    static QString path(const QString &logPath);

    // Reads what an undo of this very log left; nothing there is no failure.
    FileError load();
    // The step a killed undo recorded for a line (1-based), if any.
    bool recorded(qsizetype line, Step *step) const;
    // One write per line, made after the step itself: a kill between the two
    // leaves the line's new path empty, which the next undo passes over.
    FileError record(qsizetype line, Step step);
    // Once the log is rewritten or gone: what this file says no longer applies.
    void remove();

private:
    QByteArray identity() const;

    SystemCalls &m_sys;
    QByteArray m_path;
    struct stat m_log;
    QHash<qsizetype, Step> m_done;
    bool m_belongs = false; // the file on disk is this log's
    FileDescriptor m_fd;
};

} // namespace morvane

#include "batch/undo_progress.h"

#include <cerrno>

namespace morvane {

UndoProgress::UndoProgress(SystemCalls &sys, const QString &logPath, const struct stat &log)
    : m_sys(sys), m_path(path(logPath).toUtf8()), m_log(log)
{
}

QString UndoProgress::path(const QString &logPath)
{
    return logPath + QStringLiteral(".undone");
}

QByteArray UndoProgress::identity() const
{
    return "morvane undo of " + QByteArray::number(quint64(m_log.st_dev)) + ' '
        + QByteArray::number(quint64(m_log.st_ino)) + ' ' + QByteArray::number(qint64(m_log.st_size)) + ' '
        + QByteArray::number(qint64(m_log.st_mtim.tv_sec)) + '.' + QByteArray::number(qint64(m_log.st_mtim.tv_nsec))
        + '\n';
}

FileError UndoProgress::load()
{
    const FileDescriptor fd(m_sys, m_sys.open(m_path.constData(), O_RDONLY, 0));
    if (!fd.isOpen())
        return errno == ENOENT ? FileError() : FileError::fromErrno(errno);
    QByteArray bytes;
    if (!readAll(m_sys, fd.get(), bytes))
        return FileError::fromErrno(errno);
    const QByteArray header = identity();
    if (!bytes.startsWith(header))
        return FileError(); // left beside an older log
    m_belongs = true;
    // "<line> <step>\n" each; a last line a kill cut short is not taken.
    for (qsizetype at = header.size(); at < bytes.size();) {
        const qsizetype end = bytes.indexOf('\n', at);
        if (end < 0)
            break;
        const QByteArray entry = bytes.mid(at, end - at);
        at = end + 1;
        const qsizetype space = entry.indexOf(' ');
        bool ok = false;
        const qsizetype line = entry.left(space).toLongLong(&ok);
        const QByteArray step = entry.mid(space + 1);
        if (ok && space > 0 && step.size() == 1 && QByteArrayView("RSP").contains(step.at(0)))
            m_done.insert(line, Step(step.at(0)));
    }
    return FileError();
}

bool UndoProgress::recorded(qsizetype line, Step *step) const
{
    const auto it = m_done.constFind(line);
    if (it == m_done.cend())
        return false;
    *step = it.value();
    return true;
}

FileError UndoProgress::record(qsizetype line, Step step)
{
    QByteArray text = QByteArray::number(line) + ' ' + char(step) + '\n';
    if (!m_fd.isOpen()) {
        // Opened at the first step, so an undo with nothing to do writes
        // nothing here. What a killed undo of this log recorded is added to,
        // never rewritten: a kill then would lose it.
        const int flags = O_WRONLY | O_APPEND | O_CREAT | (m_belongs ? 0 : O_TRUNC);
        m_fd = FileDescriptor(m_sys, m_sys.open(m_path.constData(), flags, 0600));
        if (!m_fd.isOpen())
            return FileError::fromErrno(errno);
        if (!m_belongs)
            text.prepend(identity());
        m_belongs = true;
    }
    if (!writeAll(m_sys, m_fd.get(), text.constData(), text.size()))
        return FileError::fromErrno(errno);
    return FileError();
}

void UndoProgress::remove()
{
    m_fd.reset();
    m_sys.unlink(m_path.constData());
}

} // namespace morvane

#pragma once

// Shared pieces of the batch tests: a reporter that records, a file-system
// snapshot, and system calls that fail on demand.

#include "batch/batch_executor.h"
#include "batch/system_calls.h"
#include "system_call_stub.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPair>
#include <QRandomGenerator>
#include <QStringList>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

namespace morvane {

class RecordingReporter : public Reporter {
public:
    QStringList calls; // "information: text", "warning: text", ...
    bool answer = true;
    void information(const QString &text) override { calls << QStringLiteral("information: ") + text; }
    void warning(const QString &text) override { calls << QStringLiteral("warning: ") + text; }
    void error(const QString &text) override { calls << QStringLiteral("error: ") + text; }
    bool confirm(const QString &text) override
    {
        calls << QStringLiteral("confirm: ") + text;
        return answer;
    }
};

// Moments, in microseconds after a child's "go", at which to kill its batch.
// Each is drawn between what the kills so far have learnt: a kill that found
// nothing done yet moves the next ones later, one that found all done moves
// them earlier, so most land inside the batch on a fast machine or a slow one.
class KillMoments {
public:
    KillMoments(QRandomGenerator &random, qint64 batchMicros) : m_random(random), m_late(qMax<qint64>(batchMicros, 1))
    {
    }

    qint64 next()
    {
        m_last = m_early + qint64(m_random.bounded(quint32(qMin<qint64>(m_late - m_early, 1 << 30)) + 1));
        return m_last;
    }
    void found(int done, int total)
    {
        if (done == 0) {
            m_early = m_last;
            // The batch runs slower than when it was timed (a busy machine): look later soon.
            if (m_late - m_early < m_late / 2)
                m_late *= 2;
        } else if (done == total) {
            m_late = qMax(m_last, m_early + 1);
        }
    }

    // Go on past the planned trials while no kill has landed midway yet: on a
    // busy machine the first guesses may all fall before the batch starts.
    static bool moreTrials(int trial, int planned, int interrupted)
    {
        return trial < planned || (interrupted == 0 && trial < 4 * planned);
    }

private:
    QRandomGenerator &m_random;
    qint64 m_early = 0;
    qint64 m_late;
    qint64 m_last = 0;
};

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.exists())
        QDir().mkpath(QFileInfo(path).path());
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The same by the path's own bytes, for names that are not UTF-8.
inline void writeFileAt(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, bytes.constData(), size_t(bytes.size())) != ssize_t(bytes.size()))
        qFatal("cannot write %s", path.constData());
    ::close(fd);
}

inline QByteArray readFileAt(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return QByteArray("<missing>");
    QByteArray bytes;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    ::close(fd);
    return bytes;
}

// The names in a folder as bytes, sorted.
inline QByteArrayList namesAt(const QByteArray &folder)
{
    QByteArrayList names;
    if (DIR *dir = ::opendir(folder.constData())) {
        while (const dirent *e = ::readdir(dir)) {
            if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0)
                names.append(QByteArray(e->d_name));
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Removes the files of a folder by their bytes: QTemporaryDir cannot reach a
// name that is not UTF-8.
inline void removeFilesAt(const QByteArray &folder)
{
    for (const QByteArray &name : namesAt(folder))
        ::unlink((folder + '/' + name).constData());
}

// "name=content;name=content" of every entry in a folder, sorted; sub-folders as "name/".
inline QString snapshot(const QString &folder)
{
    QStringList parts;
    const QDir dir(folder);
    for (const QFileInfo &fi :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        if (fi.isDir() && !fi.isSymLink())
            parts << fi.fileName() + u'/';
        else
            parts << fi.fileName() + u'=' + QString::fromUtf8(readFile(fi.filePath()));
    }
    return parts.join(u';');
}

// Makes the n-th call (1-based) of a named system call fail with an errno.
class FaultySystemCalls : public SystemCallStub {
public:
    void fail(const char *call, int nth, int error) { m_rules.append({QByteArray(call), {nth, error}}); }
    // Runs action as the nth call starts: the disk changes after the batch looked.
    void before(const char *call, int nth, std::function<void()> action)
    {
        m_actions.append({QByteArray(call), nth, std::move(action)});
    }
    int callCount(const char *call) const { return m_counts.value(QByteArray(call)); }

    int intercept(const char *call) override
    {
        // Counted as renameat2: a plan for the rename holds whichever form the batch uses.
        const QByteArray key = qstrcmp(call, "renameat2At") == 0 ? QByteArray("renameat2") : QByteArray(call);
        const int n = ++m_counts[key];
        for (const Action &action : std::as_const(m_actions)) {
            if (action.call == key && action.nth == n)
                action.run();
        }
        for (const auto &rule : m_rules) {
            if (rule.first == key && (rule.second.first == n || rule.second.first == 0))
                return rule.second.second;
        }
        return 0;
    }

private:
    QList<QPair<QByteArray, QPair<int, int>>> m_rules; // call, (nth or 0 for every call, errno)
    QMap<QByteArray, int> m_counts;
    struct Action {
        QByteArray call;
        int nth;
        std::function<void()> run;
    };
    QList<Action> m_actions;
};

} // namespace morvane

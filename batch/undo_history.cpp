/*
 * Keeps the undo logs of earlier batches in a history folder beside the newest log, lists them,
 * and reverts several in a row. archiveUndoLog copies a log that is about to be replaced into
 * history/, under a name that carries its time and entry count. pruneUndoHistory then deletes the
 * oldest copies. listUndoHistory gives the newest log first, then the history files from newest to
 * oldest, each described by reading its lines. undoHistoryThrough reverts that list in order under
 * the batch lock. UndoLogEntryCounter counts entry lines from raw bytes fed in pieces, so a large
 * log need not be held in memory.
 */
#include "batch/undo_history.h"

#include "batch/batch_lock.h"
#include "batch/batch_texts.h"
#include "batch/file_descriptor.h"
#include "batch/file_operations.h"
#include "batch/undo_journal.h"
#include "engine/file_name_bytes.h"
#include "engine/morvane_error.h"
#include "engine/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace morvane {

namespace {

// Zero-padded fields, most significant first, so the names sort by time as plain text;
// historyFiles relies on this for oldest-first order.
const char *const kTimeFormat = "yyyyMMdd-HHmmss-zzz";

// "20240701-090503-000_12.csv" -> time and count.
bool parseHistoryName(const QString &name, QDateTime *time, int *count)
{
    // The count lies between the first underscore and ".csv": for "20240701-090503-000_12.csv" (26
    // characters, underscore at 19) mid(20, 26 - 19 - 5 = 2) gives "12".
    if (!name.endsWith(QLatin1String(".csv")))
        return false;
    const qsizetype underscore = name.indexOf(u'_');
    if (underscore < 0)
        return false;
    QDateTime t = QDateTime::fromString(name.left(underscore), QLatin1String(kTimeFormat));
    if (!t.isValid())
        return false;
    // The parsed wall-clock fields are taken as UTC, the zone archiveUndoLog formats them in.
    t.setTimeZone(QTimeZone::utc());
    bool ok = false;
    *count = name.mid(underscore + 1, name.size() - underscore - 5).toInt(&ok);
    *time = t;
    // A count that is not a number rejects the name, though *time has already been written.
    return ok;
}

// Fills count, folders and inPlace from the log itself; an unreadable or non-UTF-8 log leaves the
// entry as it came in.
void describe(UndoHistoryEntry &entry)
{
    QFile file(entry.logPath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const std::optional<QStringList> read = readUndoLogLines(file.readAll());
    if (!read)
        return;
    const QStringList &lines = *read;
    QSet<QString> seen;
    int count = 0;
    // Starts at 1 to pass over the header line.
    for (qsizetype k = 1; k < lines.size(); ++k) {
        const auto pair = parseUndoLogLine(lines.at(k));
        if (!pair)
            continue;
        ++count;
        const QString folder = folderPart(pair->renamed);
        // One entry that changed folder is enough to mark the whole batch as copied or moved.
        if (folder != folderPart(pair->original))
            entry.inPlace = false;
        if (!seen.contains(folder)) {
            seen.insert(folder);
            entry.folders.append(shownFileName(folder));
        }
    }
    // Replaces the count parsed from a history file's name with the entries actually read.
    entry.count = count;
}

QStringList historyFiles(const QString &folder)
{
    QStringList names = QDir(folder).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
    QDateTime time;
    int count = 0;
    // time and count are scratch here; only names that parse are kept.
    names.removeIf([&](const QString &name) { return !parseHistoryName(name, &time, &count); });
    return names; // oldest first: the names begin with the time
}

} // namespace

QString undoHistoryFolder(const QString &logPath)
{
    return folderPart(logPath) + QStringLiteral("history");
}

// A line names an operation when it holds "," between two quotes; the
// search carries the last two characters of a piece over to the next.
void UndoLogEntryCounter::add(const char *data, qsizetype size)
{
    // Counts a line when its '\n' arrives; a line still open at the end of a piece keeps m_found
    // and m_tail for the next piece.
    const char *p = data;
    const char *const end = data + size;
    while (p < end) {
        const char *lineBreak = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
        const char *lineEnd = lineBreak ? lineBreak : end;
        // Once the separator is found, the rest of the line needs no search.
        if (!m_found)
            m_found = holdsSeparator(p, lineEnd);
        if (!lineBreak)
            return;
        m_count += m_found ? 1 : 0;
        m_found = false;
        // The tail belongs to one line only, so the next line starts with none.
        m_tailLength = 0;
        p = lineBreak + 1;
    }
}

bool UndoLogEntryCounter::holdsSeparator(const char *begin, const char *end)
{
    static constexpr char kSeparator[] = {'"', ',', '"'};
    // joined holds up to two carried characters plus this piece's first two. That catches a
    // separator cut between pieces: a tail "\"," and a piece starting "\"b" join to "\",\"b".
    const qsizetype length = end - begin;
    // Across the cut: the tail of the line so far and the start of this piece.
    char joined[4];
    std::memcpy(joined, m_tail, size_t(m_tailLength));
    const qsizetype head = std::min<qsizetype>(length, 2);
    std::memcpy(joined + m_tailLength, begin, size_t(head));
    const qsizetype joinedLength = m_tailLength + head;
    if (memmem(joined, size_t(joinedLength), kSeparator, 3) || memmem(begin, size_t(length), kSeparator, 3))
        return true;
    // The line's last two characters so far: this piece's, or, for a piece
    // shorter than that, the end of the joined ones.
    const char *last = length >= 2 ? end - 2 : joined + joinedLength - std::min<qsizetype>(joinedLength, 2);
    m_tailLength = int(length >= 2 ? 2 : std::min<qsizetype>(joinedLength, 2));
    std::memmove(m_tail, last, size_t(m_tailLength));
    return false;
}

int UndoLogEntryCounter::count() const
{
    // A last line without a line break still counts when it holds the separator.
    return m_count + (m_found ? 1 : 0);
}

int undoLogEntryCount(const QByteArray &content)
{
    UndoLogEntryCounter counter;
    counter.add(content.constData(), content.size());
    return counter.count();
}

QList<UndoHistoryEntry> listUndoHistory(const QString &appDataFolder)
{
    QList<UndoHistoryEntry> entries;
    const QString logPath = undoLogPath(appDataFolder);
    const QFileInfo newest(logPath);
    if (newest.exists()) {
        UndoHistoryEntry entry;
        entry.logPath = logPath;
        // The newest log has no time in its name, so its modification time stands in.
        entry.time = newest.lastModified().toUTC();
        describe(entry);
        entries.append(entry);
    }
    const QString folder = undoHistoryFolder(logPath);
    QStringList names = historyFiles(folder);
    // historyFiles gives oldest first; the listing wants newest first, after last_rename.csv.
    std::reverse(names.begin(), names.end());
    for (const QString &name : std::as_const(names)) {
        UndoHistoryEntry entry;
        entry.logPath = folder + u'/' + name;
        // The result is not checked: historyFiles kept only names that parse.
        parseHistoryName(name, &entry.time, &entry.count);
        describe(entry);
        entries.append(entry);
    }
    return entries;
}

namespace {

// The entries of the log at path, read piece by piece; -1 when it cannot be read.
int countLogEntries(SystemCalls &sys, const QByteArray &path)
{
    // Reads in 64 KiB pieces, retrying reads cut short by a signal.
    const FileDescriptor fd(sys, sys.open(path.constData(), O_RDONLY, 0));
    if (!fd.isOpen())
        return -1;
    UndoLogEntryCounter counter;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = retryOnInterrupt([&] { return sys.read(fd.get(), buffer, sizeof buffer); });
        if (n < 0)
            return -1;
        if (n == 0)
            return counter.count();
        counter.add(buffer, n);
    }
}

} // namespace

QString archiveUndoLog(SystemCalls &sys, const QString &logPath, const QByteArray &sourcePath, const QDateTime &time,
                       bool unfinished)
{
    // Copied file to file: a log of a million lines is not held in memory for it.
    const int count = countLogEntries(sys, sourcePath);
    // Also empty when the source could not be opened or read (-1).
    if (count <= 0)
        return QString(); // a log that undoes nothing is not worth keeping
    const QString folder = undoHistoryFolder(logPath);
    FileOperations(sys).forceDirectories(folder);
    QDateTime at = time.toUTC();
    // O_EXCL never overwrites an existing copy. On a clash the time moves on by 1 ms, so two logs
    // ending in the same millisecond get "-000" and "-001". After 1000 attempts it gives up.
    for (int attempt = 0; attempt < 1000; ++attempt, at = at.addMSecs(1)) {
        const QString path = folder + u'/' + at.toString(QLatin1String(kTimeFormat)) + u'_' + QString::number(count)
            + QStringLiteral(".csv");
        const QByteArray encoded = path.toUtf8();
        FileDescriptor fd(sys, sys.open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600));
        if (!fd.isOpen()) {
            // errno from the open; any error other than an existing name ends the attempt.
            if (errno == EEXIST)
                continue;
            return QString();
        }
        if (unfinished) {
            // An empty marker file next to the copy is enough; it is closed again at once.
            const FileDescriptor marker(
                sys, sys.open(UndoJournal::markerPath(path).toUtf8().constData(), O_WRONLY | O_CREAT, 0600));
        }
        bool ok = false;
        if (const FileDescriptor source(sys, sys.open(sourcePath.constData(), O_RDONLY, 0)); source.isOpen())
            ok = !FileOperations(sys).copyBytes(source.get(), fd.get());
        // A partial copy must not be listed as undoable, so the copy and its marker are removed.
        if (!ok || sys.fsync(fd.get()) != 0 || fd.close() != 0) {
            fd.reset();
            sys.unlink(encoded.constData());
            sys.unlink(UndoJournal::markerPath(path).toUtf8().constData());
            return QString();
        }
        return path;
    }
    return QString();
}

void pruneUndoHistory(SystemCalls &sys, const QString &logPath)
{
    const QString folder = undoHistoryFolder(logPath);
    const QStringList names = historyFiles(folder);
    // Keeps the newest kUndoHistoryBatches - 1 copies, which with last_rename.csv makes
    // kUndoHistoryBatches. With 22 copies, indices 0 to 2 go.
    for (qsizetype i = 0; i + (kUndoHistoryBatches - 1) < names.size(); ++i) {
        const QString path = folder + u'/' + names.at(i);
        sys.unlink(path.toUtf8().constData());
        sys.unlink(UndoJournal::markerPath(path).toUtf8().constData());
    }
}

BatchOutcome undoHistoryThrough(int through, RenameItemList &items, Reporter &reporter, const BatchEnvironment &env)
{
    const BatchEnvironment world = env.resolved();
    BatchOutcome outcome;
    try {
        SystemCalls &sys = world.system();
        const BatchLock lock(sys, world.appDataFolder);
        // Listed again under the lock: what the dialog showed may have changed.
        const QList<UndoHistoryEntry> entries = listUndoHistory(world.appDataFolder);
        int reverted = 0;
        UndoOutcome undone;
        // The list may be shorter than the dialog's, so `through` is bounded by its size.
        for (int i = 0; i <= through && i < entries.size(); ++i) {
            undone = revertUndoLog(sys, entries.at(i).logPath, reporter, world.cancel);
            outcome.done += undone.reverted;
            // The batches already reverted stay reverted; outcome.done tells how many files.
            if (undone.error) {
                outcome.error = undone.error.text();
                return outcome;
            }
            if (undone.cancelled) {
                outcome.cancelled = true;
                reporter.information(batchText::undoCancelled(outcome.done));
                return outcome;
            }
            if (undone.kept > 0)
                break; // an older batch may build on the files that stayed
            // Counts only batches that went back completely.
            ++reverted;
        }
        // Gets the last batch's outcome so that its kept files are reported. With no entries it
        // gets an empty outcome and a count of 0.
        concludeUndo(undone, QCoreApplication::translate("Batch", "Undo completed for %1 batch(es).").arg(reverted),
                     items, reporter, world, outcome);
    } catch (const MorvaneError &e) {
        outcome.error = e.message(); // the edge: a stop becomes the outcome
    }
    return outcome;
}

QString undoHistoryListing(const QList<UndoHistoryEntry> &entries)
{
    if (entries.isEmpty())
        return batchText::noUndoLog();
    QStringList lines;
    for (const UndoHistoryEntry &entry : entries) {
        // Tab-separated, with the UTC time shown in local time.
        lines.append(entry.time.toLocalTime().toString(Qt::ISODate) + u'\t'
                     + QCoreApplication::translate("Batch", "%1 file(s)").arg(entry.count) + u'\t'
                     + (entry.inPlace ? QCoreApplication::translate("Batch", "renamed in place")
                                      : QCoreApplication::translate("Batch", "copied or moved"))
                     + u'\t' + entry.folders.join(QStringLiteral(", ")));
    }
    return lines.join(u'\n');
}

} // namespace morvane

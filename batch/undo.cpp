#include "batch/undo.h"

#include "batch/batch_lock.h"
#include "batch/batch_texts.h"
#include "batch/file_descriptor.h"
#include "batch/file_operations.h"
#include "batch/undo_journal.h"
#include "batch/undo_progress.h"
#include "engine/file_name_bytes.h"
#include "engine/file_name_bytes.h"
#include "engine/morvane_error.h"
#include "engine/name_store.h"
#include "engine/option_panel.h"
#include "engine/paths.h"
#include "engine/text_file.h"

#include <QHash>

#include <algorithm>

#include <cerrno>
#include <cstring>

namespace morvane {

namespace {

constexpr int kProgressStep = 4096;
constexpr int kShownKept = 10;

FileError readWholeFile(SystemCalls &sys, const QByteArray &path, QByteArray *bytes, struct stat *st)
{
    const FileDescriptor fd(sys, sys.open(path.constData(), O_RDONLY, 0));
    if (!fd.isOpen() || sys.fstat(fd.get(), st) != 0 || !readAll(sys, fd.get(), *bytes))
        return FileError::fromErrno(errno);
    return FileError();
}

// *there: a file (not a folder) stands at path; false when nothing does. A
// link counts as itself, dangling or not. Fails when the system cannot tell:
// a guess either way can lose a file.
FileError fileIsThere(SystemCalls &sys, const QByteArray &path, bool *there)
{
    struct stat st;
    *there = false;
    if (sys.lstat(path.constData(), &st) == 0) {
        *there = !S_ISDIR(st.st_mode);
        return FileError();
    }
    if (errno == ENOENT || errno == ENOTDIR)
        return FileError();
    return FileError::fromErrno(errno);
}

// *there: anything stands at path, a folder included. Fails, as fileIsThere,
// when the system cannot tell.
FileError entryIsThere(SystemCalls &sys, const QByteArray &path, struct stat *found, bool *there)
{
    *there = sys.lstat(path.constData(), found) == 0;
    if (*there || errno == ENOENT || errno == ENOTDIR)
        return FileError();
    return FileError::fromErrno(errno);
}

// *same: both files hold the same bytes; false when either is missing. Fails
// when one cannot be read: "not the same" would keep a file from its place
// without a word of the real cause.
FileError sameContents(SystemCalls &sys, const QByteArray &a, const QByteArray &b, bool *same)
{
    *same = false;
    auto failed = [](bool missingIsAnswer = false) {
        if (!missingIsAnswer || (errno != ENOENT && errno != ENOTDIR))
            return FileError::fromErrno(errno);
        return FileError();
    };
    const FileDescriptor fa(sys, sys.open(a.constData(), O_RDONLY, 0));
    if (!fa.isOpen())
        return failed(true);
    const FileDescriptor fb(sys, sys.open(b.constData(), O_RDONLY, 0));
    if (!fb.isOpen())
        return failed(true);
    struct stat sa, sb;
    if (sys.fstat(fa.get(), &sa) != 0 || sys.fstat(fb.get(), &sb) != 0)
        return failed();
    if (sa.st_size != sb.st_size)
        return FileError();
    QByteArray bufferA(1 << 16, Qt::Uninitialized), bufferB(1 << 16, Qt::Uninitialized);
    for (;;) {
        const ssize_t na = sys.read(fa.get(), bufferA.data(), size_t(bufferA.size()));
        if (na < 0)
            return failed();
        if (na == 0) {
            *same = true;
            return FileError();
        }
        ssize_t nb = 0;
        while (nb < na) {
            const ssize_t n = sys.read(fb.get(), bufferB.data() + nb, size_t(na - nb));
            if (n < 0)
                return failed();
            if (n == 0)
                return FileError();
            nb += n;
        }
        if (std::memcmp(bufferA.constData(), bufferB.constData(), size_t(na)) != 0)
            return FileError();
    }
}

enum class Reverted { Yes, PassedOver, Blocked };

// The old name is held: by another name of the file itself (a hard link, a
// case-insensitive twin), by the source of a copy (same bytes), or by a file
// that undo did not put there, which it never replaces.
FileError revertOntoHeldName(FileOperations &ops, const QByteArray &renamed, const QByteArray &original,
                             const struct stat &moved, Reverted *result)
{
    SystemCalls &sys = ops.sys();
    struct stat held;
    bool there = false;
    *result = Reverted::Blocked;
    if (FileError failed = entryIsThere(sys, original, &held, &there))
        return failed;
    if (!there)
        return FileError(); // gone since: the next undo tries again
    if (held.st_dev == moved.st_dev && held.st_ino == moved.st_ino) {
        // The same file or folder: a plain rename changes a twin's case and leaves hard links alone.
        if (sys.rename(renamed.constData(), original.constData()) != 0)
            return ops.moveError(renamed, original, errno);
        *result = Reverted::Yes;
        return FileError();
    }
    // A folder is never put in the place of anything, nor replaced.
    if (S_ISDIR(held.st_mode) || S_ISDIR(moved.st_mode) || !S_ISREG(moved.st_mode))
        return FileError();
    bool same = false;
    if (FileError failed = sameContents(sys, original, renamed, &same))
        return failed;
    if (!same)
        return FileError();
    if (S_ISLNK(held.st_mode)) {
        // A copy of a link's target: the link stays, the copy goes.
        if (sys.unlink(renamed.constData()) != 0)
            return FileError::fromErrno(errno);
        *result = Reverted::Yes;
        return FileError();
    }
    // A copy over its own source: the same bytes, so nothing is lost.
    if (FileError failed = ops.moveFileNative(renamed, original, FileOperations::Replace::Yes))
        return failed;
    *result = Reverted::Yes;
    return FileError();
}

// Puts the file at renamed back at original without replacing anything.
FileError revert(FileOperations &ops, const UndoLogEntry &entry, Reverted *result)
{
    SystemCalls &sys = ops.sys();
    const QByteArray renamed = encodeFileName(absolutePath(entry.renamed));
    const QByteArray original = encodeFileName(absolutePath(entry.original));
    struct stat moved;
    bool there = false;
    *result = Reverted::PassedOver;
    // A renamed folder of the batch comes back like a file.
    if (FileError failed = entryIsThere(sys, renamed, &moved, &there))
        return failed;
    if (!there || renamed == original)
        return FileError(); // nothing there any more: already reverted, or removed by the user
    *result = Reverted::Yes;
    if (ops.renameNoReplace(renamed.constData(), original.constData()) == 0)
        return FileError();
    int error = errno;
    if (error == ENOENT) {
        // The former folder may have been removed since the batch.
        ops.forceDirectories(folderPart(decodeFileName(original)));
        if (FileError failed = entryIsThere(sys, renamed, &moved, &there))
            return failed;
        if (!there) {
            *result = Reverted::PassedOver;
            return FileError();
        }
        if (ops.renameNoReplace(renamed.constData(), original.constData()) == 0)
            return FileError();
        error = errno;
    }
    if (error == EEXIST || error == ENOTEMPTY)
        return revertOntoHeldName(ops, renamed, original, moved, result);
    if (error == EXDEV) {
        struct stat held;
        if (FileError failed = entryIsThere(sys, original, &held, &there))
            return failed;
        if (there)
            return revertOntoHeldName(ops, renamed, original, moved, result);
        return ops.moveFileNative(renamed, original, FileOperations::Replace::No);
    }
    return ops.moveError(renamed, original, error);
}

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// What the readers below return for a record the text ends inside of: the
// tail a write cut short when the process died.
constexpr qsizetype kTextEnded = -2;

// Reads a quoted field from its opening quote at text[i]: "" inside stands
// for one quote. Returns the position after the closing quote, kTextEnded
// when the text ends first, or -1 for anything else. A line
// break inside is taken only while *budget lasts, which every code unit read
// past one spends: a file of unclosed quotes then costs linear time, not
// quadratic.
qsizetype readQuotedField(QStringView text, qsizetype i, QString *out, qsizetype *budget)
{
    const qsizetype n = text.size();
    if (i >= n)
        return kTextEnded;
    if (text[i] != u'"')
        return -1;
    out->clear();
    bool crossed = false;
    qsizetype chunk = ++i;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (crossed && --*budget < 0)
            return -1;
        if (isLineBreak(c)) {
            if (*budget <= 0)
                return -1;
            crossed = true;
        } else if (c == u'"') {
            out->append(text.mid(chunk, i - chunk));
            if (i + 1 < n && text[i + 1] == u'"') {
                out->append(u'"');
                chunk = ++i + 1;
                continue;
            }
            return i + 1;
        }
    }
    return kTextEnded;
}

// The paths of a record whose third field says they are escaped, read back
// to the names they stand for; false when one is not such an escape.
bool unescapeRecord(UndoLogEntry *entry)
{
    std::optional<QString> original = unescapedFileName(entry->original);
    std::optional<QString> renamed = unescapedFileName(entry->renamed);
    if (!original || !renamed)
        return false;
    entry->original = std::move(*original);
    entry->renamed = std::move(*renamed);
    return true;
}

// A record as the journal writes it from text[pos]: two quoted fields with a
// comma between, and for paths that are not UTF-8 a third that says they are
// escaped; nothing else up to the line's end but code units <= U+0020.
// Returns the position of the line break (or the text's end) after it,
// kTextEnded when the text ends inside the record, or -1.
qsizetype readQuotedRecord(QStringView text, qsizetype pos, UndoLogEntry *entry, qsizetype *budget)
{
    const qsizetype n = text.size();
    auto skipBlank = [&](qsizetype i) {
        while (i < n && text[i].unicode() <= 0x20 && !isLineBreak(text[i]))
            ++i;
        return i;
    };
    qsizetype i = readQuotedField(text, skipBlank(pos), &entry->original, budget);
    if (i >= n)
        return kTextEnded;
    if (i < 0 || text[i] != u',')
        return i == kTextEnded ? kTextEnded : -1;
    i = readQuotedField(text, i + 1, &entry->renamed, budget);
    if (i < 0)
        return i;
    if (i < n && text[i] == u',') {
        QString mark;
        i = readQuotedField(text, i + 1, &mark, budget);
        if (i < 0)
            return i;
        if (mark != QLatin1StringView(UndoJournal::kEscapedMark) || !unescapeRecord(entry))
            return -1;
    }
    i = skipBlank(i);
    return i == n || isLineBreak(text[i]) ? i : -1;
}

// The log with only the lines still to undo, put in place whole.
FileError rewriteLog(SystemCalls &sys, const QByteArray &path, const QByteArray &content)
{
    const QByteArray temp = path + ".undo.tmp";
    FileDescriptor fd(sys, sys.open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600));
    bool ok = fd.isOpen() && writeAll(sys, fd.get(), content.constData(), content.size()) && sys.fsync(fd.get()) == 0
        && fd.close() == 0 && sys.rename(temp.constData(), path.constData()) == 0;
    if (!ok) {
        const int error = errno;
        fd.reset();
        sys.unlink(temp.constData());
        return FileError::fromErrno(error);
    }
    return FileError();
}

// The header, the lines 1..upTo not reached yet and those kept (given last line first).
QByteArray logContent(const QStringList &lines, qsizetype upTo, const QStringList &kept)
{
    QByteArray content = UndoJournal::header();
    for (qsizetype k = 1; k <= upTo && k < lines.size(); ++k)
        content += lines.at(k).toUtf8() + "\r\n";
    for (qsizetype i = kept.size() - 1; i >= 0; --i)
        content += kept.at(i).toUtf8() + "\r\n";
    return content;
}

} // namespace

std::optional<UndoLogEntry> parseUndoLogLine(const QString &line)
{
    UndoLogEntry entry;
    qsizetype unlimited = line.size() + 1;
    if (readQuotedRecord(line, 0, &entry, &unlimited) == line.size())
        return entry;
    // Anything else is read as logs always were: no unquoting inside.
    QString text = trimControl(line);
    if (text.isEmpty())
        return std::nullopt;
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        text = text.mid(1, text.size() - 2);
    const qsizetype separator = text.indexOf(QLatin1StringView("\",\""));
    if (separator < 0)
        return std::nullopt;
    return UndoLogEntry{text.left(separator), text.mid(separator + 3)};
}

QStringList splitUndoLogLines(QByteArray bytes)
{
    std::optional<QStringList> lines = readUndoLogLines(std::move(bytes));
    if (!lines)
        throw MorvaneError(batchText::logNotUtf8());
    return std::move(*lines);
}

std::optional<QStringList> readUndoLogLines(QByteArray bytes)
{
    const std::optional<QString> text = decodeTextFile(bytes);
    if (!text)
        return std::nullopt;
    bytes = QByteArray(); // a log of a million lines: its bytes, its text and its lines are not held at once
    const QStringView all(*text);
    const qsizetype n = all.size();
    QStringList lines;
    NameStore packed; // the lines packed together, not one heap block each
    qsizetype budget = 4 * n + 65536;
    UndoLogEntry ignored;
    for (qsizetype start = 0; start < n;) {
        // The header line is taken as it stands, whatever it holds.
        qsizetype end = lines.isEmpty() ? -1 : readQuotedRecord(all, start, &ignored, &budget);
        // A record cut short by a killed batch: its operation never ran, and
        // read as lines its pieces would name paths nobody wrote (a folder).
        if (end == kTextEnded)
            break;
        if (end < 0) {
            end = start;
            while (end < n && !isLineBreak(all[end]))
                ++end;
        }
        lines.append(packed.store(all.mid(start, end - start)));
        if (end + 1 < n && all[end] == u'\r' && all[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

namespace {

// The new paths of the lines not put back yet, each with its number of lines:
// a file there belongs to the batch, and a later line (earlier in the log)
// whose old name it is waits for it to move on, even where that file holds
// the same bytes.
QHash<QString, int> waitingTargets(const QStringList &lines)
{
    QHash<QString, int> waiting;
    waiting.reserve(lines.size());
    NameStore packed; // the paths packed together, as the lines are
    for (qsizetype j = 1; j < lines.size(); ++j) {
        if (const std::optional<UndoLogEntry> entry = parseUndoLogLine(lines.at(j))) {
            const QString path = absolutePath(entry->renamed);
            if (const auto it = waiting.find(path); it != waiting.end())
                ++it.value();
            else
                waiting.insert(packed.store(path), 1);
        }
    }
    return waiting;
}

// The line's new path waits no more for this line.
void releaseTarget(QHash<QString, int> &waiting, const UndoLogEntry &entry)
{
    const auto it = waiting.find(absolutePath(entry.renamed));
    if (it != waiting.end() && --it.value() == 0)
        waiting.erase(it);
}

// For a line the log may hold ahead of its operation: its source still in
// place means the operation did not happen, and the file at the new path is
// not this batch's. Unless that file holds the same bytes: then it is the
// line's copy, whose source stays.
FileError sourceStillInPlace(SystemCalls &sys, const UndoLogEntry &entry, bool *inPlace)
{
    const QByteArray original = encodeFileName(absolutePath(entry.original));
    const QByteArray renamed = encodeFileName(absolutePath(entry.renamed));
    struct stat held;
    *inPlace = false;
    if (FileError failed = entryIsThere(sys, original, &held, inPlace))
        return failed;
    if (!*inPlace || S_ISDIR(held.st_mode))
        return FileError();
    bool same = false;
    if (FileError failed = sameContents(sys, original, renamed, &same))
        return failed;
    *inPlace = !same;
    return FileError();
}

// After a walk to the end: the log goes when every line was put back, or
// keeps just the blocked ones, so that undo can be run again once the way is clear.
FileError keepOnlyBlocked(FileOperations &ops, const QString &logPath, const QStringList &lines,
                          const QStringList &kept)
{
    SystemCalls &sys = ops.sys();
    const QByteArray encodedLog = logPath.toUtf8();
    if (!kept.isEmpty())
        return rewriteLog(sys, encodedLog, logContent(lines, 0, kept));
    FileError failed = ops.deleteFileNative(absolutePath(logPath).toUtf8());
    if (failed)
        static_cast<void>(rewriteLog(sys, encodedLog, UndoJournal::header())); // every line is put back; best effort
    return failed;
}

} // namespace

UndoOutcome revertUndoLog(SystemCalls &sys, const QString &logPath, Reporter &reporter, const std::atomic<bool> *cancel)
{
    UndoOutcome outcome;
    FileOperations ops(sys);
    const QByteArray encodedLog = logPath.toUtf8();
    QByteArray bytes;
    struct stat logStat;
    if ((outcome.error = readWholeFile(sys, encodedLog, &bytes, &logStat)))
        return outcome;
    UndoProgress progress(sys, logPath, logStat);
    if ((outcome.error = progress.load()))
        return outcome;
    std::optional<QStringList> read = readUndoLogLines(std::move(bytes));
    if (!read) {
        outcome.error = FileError(batchText::logNotUtf8());
        return outcome;
    }
    const QStringList lines = std::move(*read);
    // A batch that did not end (killed, or its log could not be cut back) may
    // have left its last lines before carrying their operations out.
    const QString marker = UndoJournal::markerPath(logPath);
    bool unfinished = false;
    if ((outcome.error = fileIsThere(sys, marker.toUtf8(), &unfinished)))
        return outcome;
    const qsizetype distrustFrom =
        unfinished ? std::max<qsizetype>(1, lines.size() - UndoJournal::kPendingLines) : lines.size();

    QStringList kept; // lines left for the next undo, last line first
    // Backwards, so chains within the batch (a to b, then c to a) come apart in order.
    const qsizetype total = lines.size() - 1;
    qsizetype k = lines.size() - 1;
    QHash<QString, int> waiting = waitingTargets(lines);
    // Walked again in full, a chain (a -> b, then c -> a) would find the file
    // it already put back at a and take it for the next: a stop leaves the log
    // only the lines not put back. Best effort: a log that cannot be rewritten stays whole.
    auto stopAt = [&](FileError failed) {
        if (!rewriteLog(sys, encodedLog, logContent(lines, k, kept)))
            progress.remove();
        outcome.error = std::move(failed);
        return outcome;
    };
    for (qsizetype done = 0; k >= 1; --k, ++done) {
        if (done % kProgressStep == 0)
            reporter.progress(done, total);
        if (cancel && cancel->load(std::memory_order_relaxed)) {
            // As after an error: the log keeps exactly the lines not put back.
            if ((outcome.error = rewriteLog(sys, encodedLog, logContent(lines, k, kept))))
                return outcome;
            progress.remove();
            outcome.cancelled = true;
            outcome.kept = int(kept.size());
            return outcome;
        }
        const std::optional<UndoLogEntry> entry = parseUndoLogLine(lines.at(k));
        // A line without both paths names no file to put back.
        if (!entry || entry->original.isEmpty() || entry->renamed.isEmpty())
            continue;
        if (UndoProgress::Step step; progress.recorded(k, &step)) {
            // Done by an undo killed midway: walked again, its new path may hold another line's file.
            if (step == UndoProgress::Step::Reverted)
                ++outcome.reverted;
            if (step != UndoProgress::Step::PassedOver)
                releaseTarget(waiting, *entry);
            continue;
        }
        if (k >= distrustFrom) {
            // Lines later in the log were put back first, so a chain's source
            // is free again by now where its step was made.
            bool inPlace = false;
            if (FileError failed = sourceStillInPlace(sys, *entry, &inPlace))
                return stopAt(failed);
            if (inPlace) {
                if (FileError failed = progress.record(k, UndoProgress::Step::Skipped))
                    return stopAt(failed);
                releaseTarget(waiting, *entry);
                continue;
            }
        }
        const QString originalPath = absolutePath(entry->original);
        const int ownLine = originalPath == absolutePath(entry->renamed) ? 1 : 0; // a line naming one file twice
        Reverted result = Reverted::Blocked;
        bool held = waiting.value(originalPath) > ownLine;
        if (held) {
            if (FileError failed = fileIsThere(sys, encodeFileName(originalPath), &held))
                return stopAt(failed);
        }
        if (!held) {
            if (FileError failed = revert(ops, *entry, &result))
                return stopAt(FileError(batchText::withStep(
                    failed.text(),
                    batchText::movingBackStep(shownFileName(entry->renamed), shownFileName(entry->original)))));
        }
        if (result != Reverted::Blocked) {
            const UndoProgress::Step step =
                result == Reverted::Yes ? UndoProgress::Step::Reverted : UndoProgress::Step::PassedOver;
            if (FileError failed = progress.record(k, step)) {
                --k; // the step is made: the log need not keep its line
                return stopAt(failed);
            }
        }
        if (result == Reverted::Yes) {
            ++outcome.reverted;
            releaseTarget(waiting, *entry);
        }
        if (result == Reverted::Blocked) {
            kept.append(lines.at(k));
            if (outcome.firstKept.size() < kShownKept)
                outcome.firstKept.append(shownFileName(entry->renamed) + QStringLiteral(" -> ")
                                         + shownFileName(entry->original));
        }
    }
    if (total > 0)
        reporter.progress(total, total);

    outcome.kept = int(kept.size());
    if ((outcome.error = keepOnlyBlocked(ops, logPath, lines, kept)))
        return outcome;
    progress.remove();
    sys.unlink(marker.toUtf8().constData());
    return outcome;
}

void concludeUndo(const UndoOutcome &last, const QString &completed, RenameItemList &items, Reporter &reporter,
                  const BatchEnvironment &world, BatchOutcome &outcome)
{
    outcome.kept = last.kept;
    outcome.firstKept = last.firstKept;
    outcome.listCleared = true;
    if (world.clearList)
        world.clearList();
    else
        items.clear();
    if (last.kept > 0)
        reporter.warning(batchText::undoPartly(last.kept, last.firstKept));
    else
        reporter.information(completed);
}

BatchOutcome undoLastBatch(RenameItemList &items, Reporter &reporter, const BatchEnvironment &env)
{
    const BatchEnvironment world = env.resolved();
    BatchOutcome outcome;
    try {
        SystemCalls &sys = world.system();
        const BatchLock lock(sys, world.appDataFolder);
        const QString logPath = world.logPath();
        bool there = false;
        if (FileError failed = fileIsThere(sys, logPath.toUtf8(), &there)) {
            outcome.error = failed.text();
            return outcome;
        }
        if (!there) {
            reporter.information(batchText::noUndoLog());
            return outcome;
        }
        const UndoOutcome undone = revertUndoLog(sys, logPath, reporter, world.cancel);
        if (undone.error) {
            outcome.done = undone.reverted;
            outcome.error = undone.error.text();
            return outcome;
        }
        outcome.done = undone.reverted;
        if (undone.cancelled) {
            outcome.kept = undone.kept;
            outcome.firstKept = undone.firstKept;
            outcome.cancelled = true;
            reporter.information(batchText::undoCancelled(undone.reverted));
            return outcome;
        }
        concludeUndo(undone, batchText::undoCompleted(), items, reporter, world, outcome);
    } catch (const MorvaneError &e) {
        outcome.error = e.message(); // the edge: a stop becomes the outcome
    }
    return outcome;
}

} // namespace morvane

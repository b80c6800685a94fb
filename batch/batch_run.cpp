#include "batch/batch_run.h"

#include "batch/batch_executor.h"
#include "batch/batch_texts.h"
#include "batch/folder_names.h"
#include "batch/name_spelling.h"
#include "batch/preflight.h"
#include "engine/file_name_bytes.h"
#include "engine/morvane_error.h"
#include "engine/paths.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <cstdio>
#include <utility>

namespace morvane {

namespace {

constexpr int kProgressStep = 4096;

// The folder's encoded path, then name, written into out's own room: += onto
// an empty array would share the folder's and copy it again.
void setFolderPath(QByteArray &out, const QByteArray &folder, QStringView name)
{
    const qsizetype base = folder.size();
    const qsizetype n = name.size();
    out.resize(base + n);
    char *d = out.data();
    std::memcpy(d, folder.constData(), size_t(base));
    d += base;
    const QChar *p = name.data();
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i].unicode() >= 0x80) {
            // Beyond ASCII, raw bytes included, the name's own bytes.
            out.resize(base);
            appendEncodedFileName(out, name);
            return;
        }
        d[i] = char(p[i].unicode());
    }
}

// Appends the NUL-terminated part of path after its folder; returns where it starts.
int appendName(QByteArray &names, const QByteArray &path, qsizetype folderSize)
{
    const qsizetype at = names.size();
    const qsizetype n = path.size() - folderSize + 1; // with its NUL
    names.resize(at + n);
    std::memcpy(names.data() + at, path.constData() + folderSize, size_t(n));
    return int(at);
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

void SourceFolder::select(QStringView folder, const QString &cwd)
{
    if (!m_known || folder != QStringView(m_path))
        select(folder.toString(), cwd);
}

void SourceFolder::select(const QString &folder, const QString &cwd)
{
    if (m_known && isSameText(folder, m_path))
        return;
    m_fd.reset();
    m_known = true;
    m_path = folder;
    m_valid = !hasInvalidPathCharacters(m_path);
    m_encoded = encodeFileName(absolutePathIn(m_path, cwd));
    // Without it every call walks the absolute path, which works just as well.
    if (m_valid)
        m_fd = FileDescriptor(m_sys, m_sys.open(m_encoded.constData(), O_RDONLY | O_DIRECTORY | O_PATH, 0));
}

FileError BatchFileIndex::collect()
{
    m_known = true;
    for (int j = 0; j < m_items.count(); ++j) {
        struct stat st;
        const QByteArray path = encodeFileName(absolutePathIn(m_items.at(j).originalPath(), m_cwd));
        m_paths.insert(path, j);
        if (m_sys.lstat(path.constData(), &st) == 0)
            m_files.insert(FileId{st.st_dev, st.st_ino}, j);
        else if (errno != ENOENT && errno != ENOTDIR)
            return FileError::fromErrno(errno); // unknown: an overwrite could destroy it
    }
    return FileError();
}

FileError BatchFileIndex::isOtherItemsFile(const struct stat &target, const QByteArray &targetPath, int index,
                                           bool *other)
{
    if (!m_known) {
        if (FileError failed = collect())
            return failed;
    }
    const auto it = m_files.constFind(FileId{target.st_dev, target.st_ino});
    *other = (it != m_files.cend() && it.value() != index) || m_paths.value(targetPath, index) != index;
    return FileError();
}

void BatchFileIndex::moved(int index, const QByteArray &from, const QByteArray &to)
{
    if (!m_known)
        return;
    struct stat st; // a move across file systems makes a new file
    if (m_sys.lstat(to.constData(), &st) == 0)
        m_files.insert(FileId{st.st_dev, st.st_ino}, index);
    if (m_paths.value(from, -1) == index)
        m_paths.remove(from);
    m_paths.insert(to, index);
}

BatchRun::BatchRun(RenameItemList &items, const OptionPanel &options, Reporter &reporter, const BatchEnvironment &env,
                   BatchOutcome &outcome, const CompanionRows *groups)
    : m_items(items), m_groups(groups), m_options(options), m_reporter(reporter), m_env(env), m_outcome(outcome),
      m_mode(options.batchMode), m_destination(destinationFolder(options.destination, QDir::homePath())),
      m_cwd(QDir::currentPath()), m_sys(env.system()), m_ops(m_sys), m_journal(m_sys, env.logPath()), m_folder(m_sys),
      m_batchFiles(m_sys, items, m_cwd)
{
}

void BatchRun::run()
{
    // Moving a folder to another file system copies its whole tree: not done here.
    if (m_mode != BatchMode::RenameInPlace && m_items.hasFolders()) {
        int folders = 0;
        for (const RenameItem &item : m_items.items())
            folders += item.isFolder ? 1 : 0;
        m_reporter.error(batchText::foldersOnlyInPlace(folders));
        return;
    }
    if (m_mode != BatchMode::RenameInPlace && m_destination.isEmpty()) {
        m_reporter.warning(batchText::selectDestination());
        return;
    }
    // A relative folder would land below whatever folder the program started in.
    if (m_mode != BatchMode::RenameInPlace && !m_destination.startsWith(u'/')) {
        m_reporter.error(batchText::relativeDestination(m_destination));
        return;
    }
    // Every check that could stop the batch midway runs before the first file
    // moves, and every clash is settled as the preview showed it.
    const PreviewCheck check = m_groups ? checkPreview(*m_groups, m_options) : checkPreview(m_items, m_options);
    if (check.count(RowStatus::NotBuilt) > 0) {
        m_reporter.warning(batchText::buildPreviewFirst());
        return;
    }
    if (check.unusableLeftOut() > 0 && m_env.onError == OnError::Stop && !m_env.leaveUnusableRows) {
        stop(FileError(unusableRowsText(m_items, check, true, m_groups)));
        return;
    }
    if (m_mode != BatchMode::RenameInPlace && !m_ops.folderExists(m_destination)) {
        m_ops.forceDirectories(m_destination);
        if (!m_ops.folderExists(m_destination)) {
            // Once more, for the reason: the creation itself does not report one.
            const int error =
                m_sys.mkdir(encodeFileName(absolutePathIn(m_destination, m_cwd)).constData(), 0777) == 0 ? 0 : errno;
            if (error != 0 || !m_ops.folderExists(m_destination)) {
                stop(FileError(
                    batchText::destinationNotCreated(m_destination, systemErrorText(error ? error : ENOTDIR))));
                return;
            }
        }
    }

    std::vector<bool> leave(size_t(m_items.count()), false);
    for (int i = 0; i < m_items.count(); ++i) {
        switch (check.rows.at(i).action) {
        case RowAction::Numbered:
            m_items.setNewName(i, check.numberedName(i), m_items.at(i).reservedReplaced, m_items.at(i).nameFault);
            if (m_env.itemUpdated)
                m_env.itemUpdated(i);
            break;
        case RowAction::Skipped:
            ++m_outcome.clashes;
            leave[size_t(i)] = true;
            break;
        case RowAction::LeftOut:
            leave[size_t(i)] = true;
            break;
        default:
            break;
        }
    }
    if (check.unusableLeftOut() > 0)
        m_leftOut = unusableRowLines(m_items, check);

    FolderNames::forgetKept();
    const QList<MoveStep> steps = planMoves(m_items, m_mode, m_destination, &leave);
    const int count = int(steps.size());
    for (int i = 0; i < count; ++i) {
        if (m_env.cancelRequested()) {
            m_cancelled = true;
            break;
        }
        int next = i;
        FileError failed = renameRun(steps, i, &next);
        if (!failed && next > i) {
            i = next - 1;
            continue;
        }
        if (!failed) {
            if (i % kProgressStep == 0)
                m_reporter.progress(i, count);
            const MoveStep &step = steps.at(i);
            failed = step.kind == MoveStep::Kind::Park ? park(step.row) : renameItem(step.row);
        }
        if (failed) {
            unparkAll();
            stop(failed);
            return;
        }
    }
    if (m_cancelled) {
        m_outcome.cancelled = true;
        unparkAll();
        // A stop before the first operation leaves the previous log in place.
        if (m_journal.started()) {
            if (FileError failed = m_journal.finish()) {
                stop(failed);
                return;
            }
        }
        report();
        return;
    }
    m_reporter.progress(count, count);

    if (m_items.count() > 0) {
        if (FileError failed = m_journal.finish()) {
            stop(failed);
            return;
        }
    }
    report();
}

void BatchRun::stop(const FileError &error)
{
    m_outcome.error = error.text();
}

// The end of the batch: the usual message, or what was done and what failed,
// with the full list of failures in a file beside the log.
void BatchRun::report()
{
    const QString listPath = m_env.failureListPath();
    // Rows left out for a name that cannot be used count as not done.
    for (const QString &line : std::as_const(m_leftOut)) {
        const qsizetype colon = line.lastIndexOf(QStringLiteral(": "));
        m_outcome.failures.append({line.left(colon), QString(), line.mid(colon + 2)});
    }
    const QList<BatchFailure> &failures = m_outcome.failures;
    if (m_cancelled) {
        writeFailureList(listPath);
        m_reporter.information(m_outcome.done > 0 ? batchText::batchCancelled(m_outcome.done, m_items.count())
                                                  : batchText::batchCancelledBeforeAny());
        return;
    }
    if (failures.isEmpty()) {
        QFile::remove(listPath); // an older batch's list would speak for this one
        m_reporter.information(batchText::batchCompleted());
        return;
    }
    writeFailureList(listPath);
    QStringList first;
    for (qsizetype i = 0; i < failures.size() && i < 10; ++i)
        first.append(failures.at(i).path + QStringLiteral(": ") + failures.at(i).reason);
    m_reporter.warning(
        batchText::batchSummary(m_outcome.done, m_outcome.clashes, first, int(failures.size()), listPath));
}

// Every file the batch went on past, with the reason; none: an older list goes,
// since it would speak for this batch.
void BatchRun::writeFailureList(const QString &listPath)
{
    if (m_outcome.failures.isEmpty()) {
        QFile::remove(listPath);
        return;
    }
    QSaveFile list(listPath);
    if (list.open(QIODevice::WriteOnly)) {
        list.write("\xEF\xBB\xBF");
        for (const BatchFailure &failure : std::as_const(m_outcome.failures))
            list.write((shownFileName(failure.path) + u'\t' + failure.reason).toUtf8() + "\r\n");
        list.commit();
    }
}

// Moves the row's file out of the way under a temporary name in its own
// folder, one that no file has (the rename refuses to replace), so a cycle of
// rows can land. The journal holds the step, so undo and a kill lose nothing.
FileError BatchRun::park(int index)
{
    const QString source = absolutePathIn(m_items.at(index).originalPath(), m_cwd);
    const QString prefix = folderPart(source) + QStringLiteral(".morvane-%1-").arg(qint64(::getpid()));
    m_move.from = encodeFileName(source);
    for (int attempt = 0;; ++attempt) {
        const QString temp = prefix + QString::number(++m_parkCount) + QStringLiteral(".swap");
        m_move.to = encodeFileName(temp);
        JournalEntry entry(m_journal);
        if (FileError failed = entry.intend(m_move.from, m_move.to))
            return failed;
        if (m_ops.renameNoReplace(m_move.from.constData(), m_move.to.constData()) == 0) {
            entry.done();
            m_parked.insert(index, temp);
            m_batchFiles.moved(index, m_move.from, m_move.to);
            return FileError();
        }
        const int error = errno;
        if (FileError failed = entry.cancel())
            return failed;
        if (error != EEXIST || attempt == 100)
            return m_ops.moveError(m_move.from, m_move.to, error);
    }
}

// Puts a parked file back under its own name; false when that name is taken,
// or the log cannot take the step (the file then stays under the temporary
// name, which the journal holds).
bool BatchRun::unpark(int index)
{
    const QByteArray temp = encodeFileName(m_parked.value(index));
    const QByteArray original = encodeFileName(absolutePathIn(m_items.at(index).originalPath(), m_cwd));
    JournalEntry entry(m_journal);
    if (entry.intend(temp, original))
        return false;
    if (m_ops.renameNoReplace(temp.constData(), original.constData()) != 0) {
        static_cast<void>(entry.cancel()); // a line that cannot be taken back leaves the log inexact, as it says
        return false;
    }
    entry.done();
    m_parked.remove(index);
    m_batchFiles.moved(index, temp, original);
    return true;
}

// A batch that stops gives back the files it parked where it can.
void BatchRun::unparkAll()
{
    const QList<int> rows = m_parked.keys();
    for (const int row : rows)
        unpark(row);
}

FileError BatchRun::renameRun(const QList<MoveStep> &steps, int first, int *next)
{
    *next = first;
    if (m_mode != BatchMode::RenameInPlace)
        return FileError();
    // Plain renames of files in place, none moved aside, all in the folder of the first.
    m_run.resize(0);
    m_runLines.resize(0);
    m_runNames.resize(0);
    const int count = int(steps.size());
    for (int i = first; i < count && m_run.size() < UndoJournal::kPendingLines; ++i) {
        const MoveStep &step = steps.at(i);
        if (step.kind != MoveStep::Kind::Place || m_parked.contains(step.row))
            break;
        const RenameItem &item = m_items.at(step.row);
        // A folder takes the items below it along: the usual way follows them.
        if (item.isFolder)
            break;
        if (m_run.isEmpty()) {
            m_folder.select(item.folder(), m_cwd);
            if (!m_folder.valid() || m_folder.fd() < 0)
                break;
        } else if (!isSameText(item.folder(), m_folder.path())) {
            break;
        }
        // Names the usual way deals with: unchanged, invalid or a path.
        if (item.newName.isEmpty() || item.newName.startsWith(u'/') || hasInvalidPathCharacters(item.newName)
            || item.fileName() == item.newName)
            break;
        setFolderPath(m_move.from, m_folder.encoded(), item.fileName());
        setFolderPath(m_move.to, m_folder.encoded(), item.newName);
        const qsizetype before = m_runLines.size();
        UndoJournal::appendEntryLine(m_runLines, m_move.from, m_move.to);
        // Each name is encoded once: the renames below take these bytes.
        const qsizetype folderSize = m_folder.encoded().size();
        const int fromName = appendName(m_runNames, m_move.from, folderSize);
        const int toName = appendName(m_runNames, m_move.to, folderSize);
        m_run.append(RunEntry{step.row, int(m_runLines.size() - before), fromName, toName});
    }
    if (m_run.isEmpty())
        return FileError();

    // One write for the lines, then the renames; a rename that does not go
    // through takes its line and those after it back and goes the usual way.
    // A stop leaves the log exact: the lines of renames not made go.
    if (FileError failed = m_journal.intendLines(m_runLines)) {
        m_journal.abandon();
        return failed;
    }
    m_move.dirFd = m_folder.fd();
    m_move.isFolder = false;
    for (int k = 0; k < m_run.size(); ++k) {
        const int i = first + k;
        if (k > 0 && m_env.cancelRequested()) {
            *next = i;
            FileError failed = m_journal.cancel();
            if (failed)
                m_journal.abandon();
            return failed;
        }
        if (i % kProgressStep == 0)
            m_reporter.progress(i, count);
        const RunEntry entry = m_run.at(k);
        const RenameItem &item = m_items.at(entry.row);
        int renamed = m_sys.renameat2At(m_move.dirFd, m_runNames.constData() + entry.fromName, m_move.dirFd,
                                        m_runNames.constData() + entry.toName, RENAME_NOREPLACE);
        if (renamed != 0) {
            // The full paths, for a file system without the flag and for the usual way.
            const int error = errno;
            setFolderPath(m_move.from, m_folder.encoded(), item.fileName());
            setFolderPath(m_move.to, m_folder.encoded(), item.newName);
            if (error == EINVAL || error == ENOSYS)
                renamed = m_ops.renameNoReplace(m_move.from.constData(), m_move.to.constData());
            else
                errno = error;
        }
        if (renamed != 0) {
            // Its outcome stands: the usual way takes it from here, without a second try.
            const int error = errno;
            FileError failed = m_journal.cancel();
            if (!failed) {
                m_move.triedError = error;
                failed = renameItem(entry.row);
            }
            m_move.triedError = 0;
            if (failed)
                m_journal.abandon();
            *next = i + 1;
            return failed;
        }
        m_journal.confirmLine(entry.lineLength);
        ++m_outcome.done;
        itemPlaced(entry.row, m_folder.path(), item.newName);
    }
    *next = first + int(m_run.size());
    return FileError();
}

FileError BatchRun::renameItem(int index)
{
    // Copies: the item is rewritten once it is placed.
    const QString source = m_parked.contains(index) ? m_parked.value(index) : m_items.at(index).originalPath();
    const QString newName = m_items.at(index).newName;
    m_move.isFolder = m_items.at(index).isFolder;
    QString target;
    const FileError failed = placeItem(index, source, newName, &target);
    if (!failed)
        return FileError();
    if (failed.isLogFailure())
        return failed; // without its log the batch could not be undone
    // Going on is safe only while the log names exactly what was done.
    if (m_env.onError == OnError::Skip && m_journal.exact()) {
        m_outcome.failures.append({absolutePathIn(m_items.at(index).originalPath(), m_cwd),
                                   stepText(source, newName, target), failed.text()});
        // A file moved aside for a swap goes back; where it cannot, the log names it.
        if (m_parked.contains(index))
            unpark(index);
        return FileError();
    }
    return FileError(batchText::withStep(failed.text(), stepText(source, newName, target)));
}

// "Renaming /a/b.txt to c.txt", "Moving /a/b.txt to /d/c.txt", ...
QString BatchRun::stepText(const QString &source, const QString &newName, const QString &target) const
{
    const QString from = absolutePathIn(source, m_cwd);
    if (m_mode == BatchMode::RenameInPlace)
        return batchText::renamingStep(from,
                                       target.isEmpty() || target.endsWith(newName) ? newName : fileNamePart(target));
    const QString to = target.isEmpty() ? m_destination + u'/' + newName : absolutePathIn(target, m_cwd);
    return m_mode == BatchMode::CopyToFolder ? batchText::copyingStep(from, to) : batchText::movingStep(from, to);
}

FileError BatchRun::placeItem(int index, const QString &source, const QString &newName, QString *target)
{
    Move &move = m_move;
    bool changes = false;
    if (FileError failed = locateTarget(source, newName, target, move, &changes))
        return failed;
    if (!changes)
        return FileError();
    bool placed = false;
    if (FileError failed = placeAtFreeTarget(move, &placed))
        return failed;
    if (!placed) {
        Clash clash = Clash::Leave;
        if (FileError failed = resolveClash(index, move, &clash))
            return failed;
        FileError failed;
        switch (clash) {
        case Clash::Leave:
            ++m_outcome.clashes;
            // A parked file goes back under its own name, or, taken by now, gets a number.
            if (!m_parked.contains(index) || unpark(index))
                return FileError();
            failed = placeNumbered(move, target);
            break;
        case Clash::Replace:
            failed = replaceExisting(move);
            break;
        case Clash::DropSource:
            failed = dropSource(move);
            break;
        case Clash::Number:
            failed = placeNumbered(move, target);
            break;
        case Clash::Respell:
            failed = respell(move);
            break;
        }
        if (failed)
            return failed;
    }
    ++m_outcome.done;
    itemPlaced(index, *target);
    return FileError();
}

// Sets target and the move's paths and open folder (or -1). *changes is
// false when the item keeps its name: nothing to do.
FileError BatchRun::locateTarget(const QString &source, const QString &newName, QString *target, Move &move,
                                 bool *changes)
{
    *changes = false;
    const qsizetype nameStart = source.lastIndexOf(u'/') + 1;
    if (m_mode == BatchMode::RenameInPlace && !newName.startsWith(u'/')) {
        // In place: the folder is checked, made absolute and encoded once for all its files.
        m_folder.select(QStringView(source).left(nameStart), m_cwd);
        if (!m_folder.valid() || hasInvalidPathCharacters(newName))
            return FileError(invalidPathCharactersText());
        // Linux names are case-sensitive: only the very same name is unchanged.
        if (QStringView(source).mid(nameStart) == newName)
            return FileError();
        *target = m_folder.path() + newName;
        setFolderPath(move.from, m_folder.encoded(), QStringView(source).mid(nameStart));
        setFolderPath(move.to, m_folder.encoded(), newName);
        move.dirFd = m_folder.fd();
        *changes = true;
        return FileError();
    }
    *target = pathJoin(m_mode == BatchMode::RenameInPlace ? folderPart(source) : m_destination, newName);
    const QString sourceAbs = absolutePathIn(source, m_cwd);
    const QString targetAbs = absolutePathIn(*target, m_cwd);
    // Linux names are case-sensitive: only the very same path is unchanged.
    // In copy and move mode the same path is the item's own file: nothing to do.
    if (sourceAbs == targetAbs)
        return FileError();
    move.from = encodeFileName(sourceAbs);
    move.to = encodeFileName(targetAbs);
    move.dirFd = -1;
    *changes = true;
    return FileError();
}

// "File exists" at a target: anything but a folder, a dangling link included.
bool BatchRun::fileAt(const QByteArray &path, struct stat *found)
{
    if (m_sys.lstat(path.constData(), found) != 0 || S_ISDIR(found->st_mode))
        return false;
    struct stat linked;
    return !S_ISLNK(found->st_mode) || m_sys.stat(path.constData(), &linked) != 0 || !S_ISDIR(linked.st_mode);
}

// What stands at a target and makes a clash: for a file, anything but a
// folder; for a folder, anything at all (a rename would fail on a file, and
// no folder is ever replaced).
bool BatchRun::clashAt(const Move &move, struct stat *found)
{
    if (!move.isFolder)
        return fileAt(move.to, found);
    return m_sys.lstat(move.to.constData(), found) == 0;
}

// With an open folder both paths start with its encoded path.
int BatchRun::renameNoReplace(const Move &move)
{
    if (move.dirFd >= 0) {
        const qsizetype rel = m_folder.encoded().size();
        if (m_sys.renameat2At(move.dirFd, move.from.constData() + rel, move.dirFd, move.to.constData() + rel,
                              RENAME_NOREPLACE)
            == 0)
            return 0;
        if (errno != EINVAL && errno != ENOSYS)
            return -1;
    }
    return m_ops.renameNoReplace(move.from.constData(), move.to.constData());
}

// Moves or copies the move's source to its target, which must be free, its
// line in the journal first. *placed is false, with nothing done, when a file
// stands there. On one file system the rename itself is the clash check; a
// copy, which is costly to throw away, looks first.
FileError BatchRun::placeAtFreeTarget(Move &move, bool *placed)
{
    *placed = false;
    struct stat found;
    JournalEntry entry(m_journal);
    if (m_mode == BatchMode::CopyToFolder) {
        if (fileAt(move.to, &found))
            return FileError();
        if (FileError failed = entry.intend(move.from, move.to))
            return failed;
        if (FileError failed = m_ops.copyFileNative(move.from, move.to, FileOperations::Replace::No))
            return failed;
        entry.done();
        *placed = true;
        return FileError();
    }
    if (FileError failed = entry.intend(move.from, move.to))
        return failed;
    const int tried = std::exchange(move.triedError, 0); // a run of renames already tried this one
    if (tried == 0 && renameNoReplace(move) == 0) {
        entry.done();
        *placed = true;
        return FileError();
    }
    const int error = tried ? tried : errno;
    if ((error == EEXIST || error == EXDEV || (move.isFolder && (error == ENOTEMPTY || error == ENOTDIR)))
        && clashAt(move, &found))
        return entry.cancel();
    if (error != EXDEV)
        return m_ops.moveError(move.from, move.to, error);
    if (FileError failed = m_ops.moveFileNative(move.from, move.to, FileOperations::Replace::No))
        return failed;
    entry.done();
    *placed = true;
    return FileError();
}

// A file stands at the move's target: what to do with it. The clash is
// judged by what stands there; what cannot be looked at is not touched.
FileError BatchRun::resolveClash(int index, const Move &move, Clash *clash)
{
    struct stat found, own;
    if (m_sys.lstat(move.to.constData(), &found) != 0)
        return FileError::fromErrno(errno);
    // A case-insensitive file system finds the source itself under the new
    // name: no clash, and nothing to copy.
    if (isOtherSpellingOfSource(m_sys, move.from, move.to)) {
        *clash = m_mode == BatchMode::CopyToFolder ? Clash::Leave : Clash::Respell;
        return FileError();
    }
    // Any other name of the same file is a hard link: a clash like any other,
    // except that Overwrite only has the source name to remove.
    const bool hardLink = m_sys.lstat(move.from.constData(), &own) == 0 && sameFile(own, found);
    ConflictMode resolution = m_options.conflict;
    // Overwrite never puts a folder in the place of a file, nor replaces a folder, nor a file of the batch.
    if (resolution == ConflictMode::Overwrite) {
        bool other = move.isFolder || S_ISDIR(found.st_mode);
        if (!other) {
            if (FileError failed = m_batchFiles.isOtherItemsFile(found, move.to, index, &other))
                return failed;
        }
        if (other)
            resolution = ConflictMode::AutoNumber;
    }
    switch (resolution) {
    case ConflictMode::Skip:
        *clash = Clash::Leave;
        break;
    case ConflictMode::Overwrite:
        // A hard link of the source already holds its bytes: only the source name goes.
        if (hardLink)
            *clash = m_mode == BatchMode::CopyToFolder ? Clash::Leave : Clash::DropSource;
        else
            *clash = Clash::Replace;
        break;
    default:
        *clash = Clash::Number;
        break;
    }
    return FileError();
}

// A rename onto a hard link of itself does nothing (both names stay), so the
// source name is removed instead: the target name keeps the file.
FileError BatchRun::dropSource(const Move &move)
{
    JournalEntry entry(m_journal);
    if (FileError failed = entry.intend(move.from, move.to))
        return failed;
    if (m_sys.unlink(move.from.constData()) != 0)
        return FileError::fromErrno(errno);
    entry.done();
    return FileError();
}

// Line first, as for every operation: should the process die before the
// replace, the marker has undo pass over the line.
FileError BatchRun::replaceExisting(const Move &move)
{
    JournalEntry entry(m_journal);
    if (FileError failed = entry.intend(move.from, move.to))
        return failed;
    const FileError failed = m_mode == BatchMode::CopyToFolder
        ? m_ops.copyFileNative(move.from, move.to, FileOperations::Replace::Yes)
        : m_ops.moveFileNative(move.from, move.to, FileOperations::Replace::Yes);
    if (failed)
        return failed;
    entry.done();
    return FileError();
}

// Gives the source, which the file system also finds at the target, exactly
// the target's name. A file system that keeps the old spelling on a rename
// that only changes case is taken through a temporary name, each step in the
// journal, so undo goes back the same two steps.
FileError BatchRun::respell(const Move &move)
{
    {
        JournalEntry entry(m_journal);
        if (FileError failed = entry.intend(move.from, move.to))
            return failed;
        if (m_sys.rename(move.from.constData(), move.to.constData()) != 0)
            return m_ops.moveError(move.from, move.to, errno);
        if (folderListsExactName(move.to)) {
            entry.done();
            return FileError();
        }
        if (FileError failed = entry.cancel())
            return failed;
    }
    const QByteArray prefix =
        move.to.left(move.to.lastIndexOf('/') + 1) + ".morvane-" + QByteArray::number(qint64(::getpid())) + '-';
    QByteArray temp;
    for (int attempt = 0;; ++attempt) {
        temp = prefix + QByteArray::number(++m_respellCount) + ".case";
        JournalEntry entry(m_journal);
        if (FileError failed = entry.intend(move.from, temp))
            return failed;
        if (m_ops.renameNoReplace(move.from.constData(), temp.constData()) == 0) {
            entry.done();
            break;
        }
        const int error = errno;
        if (FileError failed = entry.cancel())
            return failed;
        if (error != EEXIST || attempt == 100)
            return m_ops.moveError(move.from, temp, error);
    }
    JournalEntry entry(m_journal);
    if (FileError failed = entry.intend(temp, move.to))
        return failed;
    if (m_ops.renameNoReplace(temp.constData(), move.to.constData()) != 0) {
        const int error = errno;
        if (FileError failed = entry.cancel())
            return failed;
        // Back under its own name; the line of the first step then names no file.
        m_sys.rename(temp.constData(), move.from.constData());
        return m_ops.moveError(temp, move.to, error);
    }
    entry.done();
    return FileError();
}

FileError BatchRun::placeNumbered(Move &move, QString *target)
{
    *target = move.isFolder ? makeUniqueFolderName(m_ops, folderPart(*target), fileNamePart(*target))
                            : makeUniqueName(m_ops, folderPart(*target), fileNamePart(*target));
    move.to = encodeFileName(absolutePathIn(*target, m_cwd));
    move.dirFd = -1;
    bool placed = false;
    if (FileError failed = placeAtFreeTarget(move, &placed))
        return failed;
    // Taken since makeUniqueName looked: another program is at work there.
    return placed ? FileError() : FileError(batchText::fileExists());
}

void BatchRun::itemPlaced(int index, const QString &target)
{
    const qsizetype nameStart = target.lastIndexOf(u'/') + 1;
    itemPlaced(index, QStringView(target).first(nameStart), QStringView(target).sliced(nameStart));
}

void BatchRun::itemPlaced(int index, QStringView folder, QStringView name)
{
    m_parked.remove(index);
    if (m_options.touchModifiedNow)
        setModifiedTime(m_sys, m_move.to.constData(), m_env.now());
    if (m_mode == BatchMode::CopyToFolder)
        return;
    const QString oldPath = m_items.at(index).isFolder ? m_items.at(index).originalPath() : QString();
    m_items.setPath(index, folder, name);
    m_batchFiles.moved(index, m_move.from, m_move.to);
    if (m_env.itemUpdated)
        m_env.itemUpdated(index);
    if (oldPath.isEmpty())
        return;
    // The rows below a renamed folder, done before it, now live under its new name.
    const QList<int> below = m_items.folderMoved(oldPath, m_items.at(index).originalPath());
    if (m_env.itemUpdated) {
        for (const int row : below)
            m_env.itemUpdated(row);
    }
}

} // namespace morvane

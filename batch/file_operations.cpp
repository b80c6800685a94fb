/*
 * Moves, copies and deletes files on UTF-8 encoded paths through the injected SystemCalls, and
 * reports each failure as a FileError whose text says which part of the path was missing. A move
 * tries one rename first. Only on EXDEV does it fall back to copyAcross or linkAcross, which build
 * the result under a temporary name in the target's folder and then hand it to placeTemporary.
 * TemporaryCopy removes that temporary name on every early return. The QString forms make paths
 * absolute, encode them and throw instead of returning.
 */
#include "batch/file_operations.h"

#include "batch/batch_texts.h"
#include "batch/file_descriptor.h"
#include "engine/file_name_bytes.h"
#include "engine/paths.h"

#include <QDir>

#include <linux/fs.h>
#include <unistd.h>

#include <cerrno>

namespace morvane {

namespace {

// "a.txt" gives ".", "/a.txt" gives "/", "/x/a.txt" gives "/x"; a path ending in a slash gives
// itself without that slash.
QByteArray parentFolder(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    if (slash == 0)
        return QByteArrayLiteral("/");
    return path.left(slash);
}

QByteArray encode(const QString &path)
{
    return encodeFileName(path);
}

} // namespace

bool FileOperations::fileExists(const QString &path)
{
    struct stat st;
    // stat follows links, so a link to a file counts as a file; an empty path is refused before it
    // is encoded.
    return !path.isEmpty() && m_sys.stat(encode(path).constData(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool FileOperations::folderExists(const QString &path)
{
    struct stat st;
    return !path.isEmpty() && m_sys.stat(encode(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileOperations::nameTaken(const QString &path)
{
    struct stat st;
    // lstat sees the link itself: a dangling link holds the name, a real folder does not.
    if (path.isEmpty() || m_sys.lstat(encode(path).constData(), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    // A link to a folder counts as that folder and leaves the name free; a link to a file, or a
    // dangling one, holds it.
    return !S_ISLNK(st.st_mode) || !folderExists(path);
}

void FileOperations::forceDirectories(const QString &path)
{
    QByteArray p = encode(path);
    // "/a/b/" becomes "/a/b", so parentFolder finds "/a"; the size check keeps "/" whole.
    while (p.size() > 1 && p.endsWith('/'))
        p.chop(1);
    if (p.isEmpty() || p == "/")
        return;
    if (m_sys.mkdir(p.constData(), 0777) == 0 || errno != ENOENT)
        return; // made, present, or failing for a reason later operations report
    // Only ENOENT, a missing parent, gets here. Each call climbs one level until a mkdir succeeds
    // or fails for another reason, then every level makes its own folder on the way back.
    const QByteArray parent = parentFolder(p);
    // A path without a slash, such as ".", is its own parent; stopping here ends the recursion.
    if (parent == p)
        return;
    forceDirectories(decodeFileName(parent));
    m_sys.mkdir(p.constData(), 0777);
}

int FileOperations::renameNoReplace(const char *from, const char *to)
{
    // The flag makes the kernel refuse an existing target in the same call; EINVAL or ENOSYS only
    // mean it is unsupported, and any other errno is a real failure.
    if (m_sys.renameat2(from, to, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // The file system cannot refuse a replacement by itself: check, then rename.
    struct stat st;
    // lstat, so a dangling link at the target still counts as taken.
    if (m_sys.lstat(to, &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return m_sys.rename(from, to);
}

FileError FileOperations::moveError(const QByteArray &from, const QByteArray &to, int error)
{
    struct stat st;
    switch (error) {
    // The kernel gives ENOENT both for a missing source and a missing target folder, and the two
    // are told apart here.
    case ENOENT:
    case ENOTDIR:
        if (m_sys.lstat(from.constData(), &st) != 0)
            return FileError(batchText::fileNotFound());
        if (m_sys.stat(parentFolder(to).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            return FileError(batchText::pathNotFound());
        break;
    case EEXIST:
        // A folder standing at the target gets the system's is-a-directory text rather than
        // file-exists.
        if (m_sys.stat(to.constData(), &st) == 0 && S_ISDIR(st.st_mode))
            return FileError::fromErrno(EISDIR);
        return FileError(batchText::fileExists());
    default:
        break;
    }
    return FileError::fromErrno(error);
}

void FileOperations::moveFile(const QString &from, const QString &to, Replace replace)
{
    moveFileNative(encode(absolutePath(from)), encode(absolutePath(to)), replace).throwIfFailed();
}

void FileOperations::copyFile(const QString &from, const QString &to, Replace replace)
{
    copyFileNative(encode(absolutePath(from)), encode(absolutePath(to)), replace).throwIfFailed();
}

FileError FileOperations::moveFileNative(const QByteArray &from, const QByteArray &to, Replace replace)
{
    // A plain rename replaces an existing target file in one step.
    const int result = replace == Replace::Yes ? m_sys.rename(from.constData(), to.constData())
                                               : renameNoReplace(from.constData(), to.constData());
    if (result == 0)
        return FileError();
    const int error = errno;
    // Only EXDEV, a different file system, calls for the copy; other errors are mapped as they
    // are.
    if (error != EXDEV)
        return moveError(from, to, error);

    // Another file system: the copy is synced before the source goes, so a
    // crash cannot leave the file only in an unwritten page cache.
    struct stat st;
    // lstat, so a link is made again rather than followed, which would copy the file it points to.
    const bool link = m_sys.lstat(from.constData(), &st) == 0 && S_ISLNK(st.st_mode);
    if (FileError copied = link ? linkAcross(from, to, replace) : copyAcross(from, to, replace, true))
        return copied;
    // The source is removed only once the copy stands at the target.
    if (m_sys.unlink(from.constData()) != 0) {
        const int unlinkError = errno;
        // A move that cannot finish leaves things as they were: the source
        // stays, the fresh copy goes. A replaced target keeps the copy.
        if (replace == Replace::No)
            m_sys.unlink(to.constData());
        return FileError::fromErrno(unlinkError);
    }
    return FileError();
}

FileError FileOperations::copyFileNative(const QByteArray &from, const QByteArray &to, Replace replace)
{
    if (replace == Replace::Yes) {
        // A copy onto the file itself has nothing to do, and must not replace it.
        struct stat a, b;
        // Same device and inode means the same file, even reached by another path or a hard link.
        if (m_sys.stat(from.constData(), &a) == 0 && m_sys.stat(to.constData(), &b) == 0 && a.st_dev == b.st_dev
            && a.st_ino == b.st_ino)
            return FileError();
    }
    // A plain copy is not synced; only a move syncs, because it deletes the source afterwards.
    return copyAcross(from, to, replace, false);
}

// The file at to once the copy is done: a failure before that removes it.
class FileOperations::TemporaryCopy {
public:
    // Holds the path by reference, so the caller's QByteArray must outlive it, as temp does in
    // both callers.
    TemporaryCopy(SystemCalls &sys, const QByteArray &path) : m_sys(sys), m_path(path) {}
    ~TemporaryCopy()
    {
        if (!m_placed)
            m_sys.unlink(m_path.constData());
    }
    TemporaryCopy(const TemporaryCopy &) = delete;
    TemporaryCopy &operator=(const TemporaryCopy &) = delete;
    void placed() { m_placed = true; }

private:
    SystemCalls &m_sys;
    const QByteArray &m_path;
    bool m_placed = false;
};

FileError FileOperations::copyAcross(const QByteArray &from, const QByteArray &to, Replace replace, bool sync)
{
    const FileDescriptor in(m_sys, m_sys.open(from.constData(), O_RDONLY, 0));
    if (!in.isOpen()) {
        const int error = errno;
        return error == ENOENT || error == ENOTDIR ? FileError(batchText::fileNotFound()) : FileError::fromErrno(error);
    }
    struct stat st;
    // A folder opens read-only without error, so it is caught here as EISDIR.
    const int statError = m_sys.fstat(in.get(), &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
    if (statError != 0)
        return FileError::fromErrno(statError);

    QByteArray temp;
    FileDescriptor out;
    if (FileError created = createTemporary(to, &temp, &out))
        return created;
    TemporaryCopy copy(m_sys, temp);
    qint64 copied = 0;
    if (FileError failed = copyBytes(in.get(), out.get(), &copied))
        return failed;
    // The check: every byte the source held at the start has arrived.
    struct stat now;
    // Both the count and a fresh size are compared: a 100-byte source that grows to 150 while
    // copying gives copied 150 against 100 and fails.
    if (copied != qint64(st.st_size) || m_sys.fstat(in.get(), &now) != 0 || now.st_size != st.st_size)
        return FileError(batchText::fileChangedWhileCopied());

    // Permissions and times follow the bytes; file systems that cannot keep them do not stop the copy.
    m_sys.fchmod(out.get(), st.st_mode & 07777);
    // futimens takes the access time first, then the modification time.
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    m_sys.futimens(out.get(), times);
    // close is checked too, since a write error can first show there; errno comes from whichever
    // call failed.
    if ((sync && m_sys.fsync(out.get()) != 0) || out.close() != 0)
        return FileError::fromErrno(errno);

    // Placed only after close, so the target name never shows a partly written file.
    if (FileError placed = placeTemporary(temp, to, replace))
        return placed;
    copy.placed();
    return FileError();
}

// Maps errors like moveError, but the source is the batch's own temporary, so ENOENT can only mean
// the target's folder is gone.
FileError FileOperations::placeTemporary(const QByteArray &temp, const QByteArray &to, Replace replace)
{
    const int placed = replace == Replace::Yes ? m_sys.rename(temp.constData(), to.constData())
                                               : renameNoReplace(temp.constData(), to.constData());
    if (placed == 0)
        return FileError();
    const int error = errno;
    struct stat target;
    if (error == EEXIST)
        return m_sys.stat(to.constData(), &target) == 0 && S_ISDIR(target.st_mode) ? FileError::fromErrno(EISDIR)
                                                                                   : FileError(batchText::fileExists());
    return error == ENOENT ? FileError(batchText::pathNotFound()) : FileError::fromErrno(error);
}

// The link made again beside the target under a temporary name, then put in
// place: its target text is kept as it is, relative or dangling.
FileError FileOperations::linkAcross(const QByteArray &from, const QByteArray &to, Replace replace)
{
    QByteArray text(4096, Qt::Uninitialized);
    for (;;) {
        // readlink neither ends the text with a NUL nor reports a cut, so a result filling the
        // buffer is read again twice as large: a 5000-byte target returns 4096, then 5000 from
        // 8192.
        const ssize_t n = m_sys.readlink(from.constData(), text.data(), size_t(text.size()));
        if (n < 0) {
            const int error = errno;
            return error == ENOENT || error == ENOTDIR ? FileError(batchText::fileNotFound())
                                                       : FileError::fromErrno(error);
        }
        if (n < text.size()) {
            text.truncate(n);
            break;
        }
        text.resize(text.size() * 2);
    }
    const QByteArray folder = parentFolder(to);
    // The process id and a counter keep temporaries of two processes, and of two copies in one
    // process, apart.
    const QByteArray prefix =
        folder + (folder.endsWith('/') ? "" : "/") + ".morvane-" + QByteArray::number(qint64(::getpid())) + '-';
    QByteArray temp;
    int made = -1;
    // Up to 100 names are tried when one already exists; any other error stops at once and is
    // reported below.
    for (int attempt = 0; attempt < 100 && made != 0; ++attempt) {
        // m_tempCounter is shared with createTemporary, so one FileOperations never reuses a
        // temporary name.
        temp = prefix + QByteArray::number(++m_tempCounter) + ".tmp";
        made = m_sys.symlink(text.constData(), temp.constData());
        if (made != 0 && errno != EEXIST)
            break;
    }
    if (made != 0) {
        const int error = errno;
        return error == ENOENT || error == ENOTDIR ? FileError(batchText::pathNotFound()) : FileError::fromErrno(error);
    }
    TemporaryCopy link(m_sys, temp);
    if (FileError placed = placeTemporary(temp, to, replace))
        return placed;
    link.placed();
    return FileError();
}

// A short, fixed name in the target's folder: the target's own name may already be at the length limit.
FileError FileOperations::createTemporary(const QByteArray &to, QByteArray *temp, FileDescriptor *out)
{
    const QByteArray folder = parentFolder(to);
    const QByteArray prefix =
        folder + (folder.endsWith('/') ? "" : "/") + ".morvane-" + QByteArray::number(qint64(::getpid())) + '-';
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        *temp = prefix + QByteArray::number(++m_tempCounter) + ".tmp";
        // O_EXCL fails on an existing name instead of opening it; 0600 holds until copyAcross sets
        // the source's permissions.
        fd = m_sys.open(temp->constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int error = errno;
        return error == ENOENT || error == ENOTDIR ? FileError(batchText::pathNotFound()) : FileError::fromErrno(error);
    }
    *out = FileDescriptor(m_sys, fd);
    return FileError();
}

// copy_file_range first (reflinks, in-kernel copy), sendfile next, plain
// read/write last.
FileError FileOperations::copyBytes(int in, int out, qint64 *copiedOut)
{
    qint64 copied = 0;
    // method 0 is copy_file_range, 1 sendfile, 2 read and write. Up to 1 GiB is asked for per
    // call.
    int method = 0;
    for (;;) {
        ssize_t n = -1;
        if (method == 0) {
            n = retryOnInterrupt([&] { return m_sys.copy_file_range(in, out, size_t(1) << 30); });
            // The next method is tried only while nothing has been copied; a failure after some
            // bytes is returned as it is.
            if (n < 0 && copied == 0
                && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP || errno == EBADF
                    || errno == EPERM)) {
                method = 1;
                continue;
            }
        } else if (method == 1) {
            n = retryOnInterrupt([&] { return m_sys.sendfile(out, in, size_t(1) << 30); });
            if (n < 0 && copied == 0 && (errno == EINVAL || errno == ENOSYS)) {
                method = 2;
                continue;
            }
        } else {
            char buffer[1 << 16];
            n = retryOnInterrupt([&] { return m_sys.read(in, buffer, sizeof buffer); });
            // A failed write sets n to -1, so the write's errno is the one reported.
            if (n > 0 && !writeAll(m_sys, out, buffer, n))
                n = -1;
        }
        if (n < 0)
            return FileError::fromErrno(errno);
        // A zero return means the end of the input, and the total goes out only then.
        if (n == 0) {
            if (copiedOut)
                *copiedOut = copied;
            return FileError();
        }
        copied += n;
    }
}

void FileOperations::deleteFile(const QString &path)
{
    deleteFileNative(encode(absolutePath(path))).throwIfFailed();
}

FileError FileOperations::deleteFileNative(const QByteArray &path)
{
    if (m_sys.unlink(path.constData()) == 0)
        return FileError();
    const int error = errno;
    struct stat st;
    // With the folder present, a missing file keeps the system's own text; only a missing folder
    // gets pathNotFound.
    if ((error == ENOENT || error == ENOTDIR)
        && (m_sys.stat(parentFolder(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode)))
        return FileError(batchText::pathNotFound());
    return FileError::fromErrno(error);
}

} // namespace morvane

/*
 * Holds the batch list and a lazily built path index that refuses duplicates, and reads each
 * item's size and times from disk with statx, or with fstatat where statx is missing. The index
 * maps each folder string to counts per name. It exists only after the first itemExists call.
 * append, replace, setPath, folderMoved and removeIndexes keep it in step through indexPath and
 * unindexPath, which do nothing until it is built. A second lazy map, from device and inode to
 * folder string, lets a folder reached under another spelling match. clear returns both maps to
 * their unbuilt state.
 */
#include "engine/rename_item_list.h"

#include "engine/file_name_bytes.h"
#include "engine/morvane_error.h"
#include "engine/paths.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

namespace morvane {

bool readFileFacts(const QString &path, RenameItem *item, ItemKind kind)
{
    return readFileFactsAt(AT_FDCWD, encodeFileName(path).constData(), item, kind);
}

bool readFileFactsAt(int dirFd, const char *name, RenameItem *item, ItemKind kind)
{
    const bool folder = kind == ItemKind::Folder;
    auto fits = [folder](mode_t mode) { return folder ? S_ISDIR(mode) : S_ISREG(mode); };
    item->isFolder = folder;
    struct statx sx;
    // One call answers existence, kind, size and both times; links are followed.
    if (statx(dirFd, name, AT_STATX_SYNC_AS_STAT, STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_BTIME, &sx) == 0) {
        if (!fits(sx.stx_mode))
            return false;
        // A size is recorded only for a file whose size the file system filled in; otherwise -1.
        item->size = !folder && (sx.stx_mask & STATX_SIZE) ? qint64(sx.stx_size) : -1;
        item->modifiedUtc = dateTimeFromUnix(sx.stx_mtime.tv_sec, sx.stx_mtime.tv_nsec);
        // A birth time of exactly the Unix epoch was never set (images, some tools).
        const bool hasBirth = (sx.stx_mask & STATX_BTIME) && (sx.stx_btime.tv_sec != 0 || sx.stx_btime.tv_nsec != 0);
        item->createdUtc = hasBirth ? dateTimeFromUnix(sx.stx_btime.tv_sec, sx.stx_btime.tv_nsec) : item->modifiedUtc;
        return true;
    }
    // Only a kernel without statx falls back; any other failure, such as a missing file or no
    // permission, is final.
    if (errno != ENOSYS)
        return false;
    // Kernels without statx: no birth time there.
    struct stat st;
    if (::fstatat(dirFd, name, &st, 0) != 0 || !fits(st.st_mode))
        return false;
    item->size = folder ? -1 : qint64(st.st_size);
    item->modifiedUtc = dateTimeFromUnix(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
    item->createdUtc = item->modifiedUtc;
    return true;
}

FileFacts fileFactsOf(const RenameItem &item)
{
    if (item.factsKnown())
        return {item.size, item.createdUtc, item.modifiedUtc};
    // A scratch item receives the facts, so the given item is never changed; on failure the result
    // keeps its defaults of size -1 and times 0.
    RenameItem read;
    if (!readFileFacts(item.originalPath(), &read))
        return {};
    return {read.size, read.createdUtc, read.modifiedUtc};
}

void RenameItemList::readMissingFacts()
{
    for (RenameItem &item : m_items) {
        if (!item.factsKnown()) {
            const FileFacts facts = fileFactsOf(item);
            item.size = facts.size;
            item.createdUtc = facts.createdUtc;
            item.modifiedUtc = facts.modifiedUtc;
        }
    }
}

bool RenameItemList::addFileItem(const QString &path)
{
    if (path.isEmpty())
        return false;
    // This check comes before the duplicate test, so a bad path throws even when an equal one is
    // already listed.
    if (!isExactLocalPath(path))
        throw MorvaneError(inexactPathMessage(path));
    if (itemExists(path))
        return false;
    RenameItem item;
    // readFileFacts sets isFolder before setPath runs, and setPath needs that flag to find the
    // extension.
    if (!readFileFacts(path, &item))
        return false;
    const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
    item.setPath(sharedFolder(QStringView(path).first(nameStart)), path.mid(nameStart));
    append(std::move(item));
    return true;
}

bool RenameItemList::addFolderItem(const QString &path)
{
    if (path.isEmpty())
        return false;
    if (!isExactLocalPath(path))
        throw MorvaneError(inexactPathMessage(path));
    QString folder = path;
    // Trailing slashes are cut, so "/a/b//" becomes "/a/b", while "/" stays as it is and is
    // refused below.
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    if (folder == u"/" || itemExists(folder))
        return false;
    RenameItem item;
    if (!readFileFacts(folder, &item, ItemKind::Folder))
        return false;
    const qsizetype nameStart = folder.lastIndexOf(u'/') + 1;
    item.setPath(sharedFolder(QStringView(folder).first(nameStart)), folder.mid(nameStart));
    append(std::move(item));
    return true;
}

QList<int> RenameItemList::folderMoved(const QString &from, const QString &to)
{
    QList<int> changed;
    // Both prefixes end in "/", so moving "/a/b" does not catch items in "/a/bc/".
    const QString prefix = from.endsWith(u'/') ? from : from + u'/';
    const QString newPrefix = to.endsWith(u'/') ? to : to + u'/';
    // Items of one folder keep sharing one folder string after the move.
    QString oldFolder, newFolder;
    for (int i = 0; i < count(); ++i) {
        RenameItem &item = m_items[i];
        if (!item.folder().startsWith(prefix))
            continue;
        // Items of one folder usually come one after another, so the new folder string is rebuilt
        // only when the folder changes, and the run of items that follows shares it.
        if (item.folder() != oldFolder) {
            oldFolder = item.folder();
            newFolder = newPrefix + oldFolder.sliced(prefix.size());
        }
        // The index is keyed by folder and name, so the item leaves it before its path changes and
        // rejoins it after.
        unindexPath(item);
        item.setPath(newFolder, item.fileName()); // the name stays: only a folder above it changed
        indexPath(item);
        changed.append(i);
    }
    return changed;
}

QString RenameItemList::sharedFolder(QStringView folder) const
{
    // Only the last item is compared, so two runs from one folder with another folder between them
    // get two separate strings.
    if (!m_items.isEmpty() && m_items.constLast().folder() == folder)
        return m_items.constLast().folder();
    return folder.toString();
}

bool RenameItemList::itemExists(const QString &path) const
{
    // Built on first use from all current items. It holds counts rather than flags because append
    // and setPath do not stop two items from holding one path.
    if (!m_indexed) {
        for (const RenameItem &item : m_items)
            ++m_paths[item.folder()][item.fileName()];
        m_indexed = true;
    }
    const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
    const QString folderPath = path.first(nameStart);
    const auto folder = m_paths.constFind(folderPath);
    if (folder != m_paths.cend() && folder->contains(path.sliced(nameStart)))
        return true;
    // An empty index holds no folder that another spelling could match.
    if (m_paths.isEmpty())
        return false;
    // The same folder under another spelling: a link, "..", a bind mount.
    if (folderPath != m_lastAskedFolder) {
        // The identity map is built once, from every indexed folder, and only when a path first
        // misses the index by its spelling.
        if (!m_folderIdsKnown) {
            m_folderIds.clear();
            for (auto it = m_paths.cbegin(); it != m_paths.cend(); ++it)
                noteFolderId(it.key());
            m_folderIdsKnown = true;
        }
        struct stat st;
        m_lastAskedFolder = folderPath;
        m_lastAskedKey =
            ::stat(encodeFileName(folderPath.isEmpty() ? QStringLiteral(".") : folderPath).constData(), &st) == 0
            ? m_folderIds.value(FolderId{quint64(st.st_dev), quint64(st.st_ino)})
            : QString();
    }
    // An empty key means no other spelling is known. A key equal to folderPath was already tried
    // by the direct lookup above.
    if (m_lastAskedKey.isEmpty() || m_lastAskedKey == folderPath)
        return false;
    const auto same = m_paths.constFind(m_lastAskedKey);
    return same != m_paths.cend() && same->contains(path.sliced(nameStart));
}

void RenameItemList::noteFolderId(const QString &folder) const
{
    struct stat st;
    if (::stat(encodeFileName(folder.isEmpty() ? QStringLiteral(".") : folder).constData(), &st) != 0)
        return;
    const FolderId id{quint64(st.st_dev), quint64(st.st_ino)};
    if (!m_folderIds.contains(id)) // the first spelling stays the one the index knows
        m_folderIds.insert(id, folder);
}

void RenameItemList::indexPath(const RenameItem &item)
{
    if (!m_indexed)
        return;
    QHash<QString, int> &names = m_paths[item.folder()];
    // A folder new to the index has its identity recorded once the identity map exists. The cached
    // answer for the last folder is dropped, since it may now be different.
    if (names.isEmpty() && m_folderIdsKnown) {
        noteFolderId(item.folder()); // a new folder, known by its identity from now on
        m_lastAskedFolder.clear();
    }
    ++names[item.fileName()];
}

void RenameItemList::unindexPath(const RenameItem &item)
{
    if (!m_indexed)
        return;
    const auto folder = m_paths.find(item.folder());
    if (folder == m_paths.end())
        return;
    const auto it = folder->find(item.fileName());
    // Counts fall and a name at zero is erased. A folder left empty is removed, so indexPath
    // treats it as new later on.
    if (it != folder->end() && --it.value() <= 0)
        folder->erase(it);
    if (folder->isEmpty())
        m_paths.erase(folder);
}

void RenameItemList::append(const RenameItem &item)
{
    m_items.append(item);
    indexPath(item);
    m_folderCount += item.isFolder ? 1 : 0;
}

void RenameItemList::append(RenameItem &&item)
{
    // Indexed before the move, while the item is still whole.
    indexPath(item);
    m_folderCount += item.isFolder ? 1 : 0;
    m_items.append(std::move(item));
}

void RenameItemList::reserveMore(qsizetype more)
{
    const qsizetype wanted = m_items.size() + more;
    // Exact for the first folder; at least doubling after that, so many
    // small folders do not copy the list once each.
    if (wanted > m_items.capacity())
        m_items.reserve(m_items.isEmpty() ? wanted : std::max(wanted, 2 * m_items.capacity()));
}

void RenameItemList::replace(int index, const RenameItem &item)
{
    // Changes the folder count by the difference: replacing a file with a folder adds 1, and the
    // reverse subtracts 1.
    m_folderCount += (item.isFolder ? 1 : 0) - (m_items.at(index).isFolder ? 1 : 0);
    unindexPath(m_items.at(index));
    indexPath(item);
    m_items[index] = item;
}

void RenameItemList::setPath(int index, const QString &path)
{
    const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
    setPath(index, QStringView(path).first(nameStart), QStringView(path).sliced(nameStart));
}

void RenameItemList::setPath(int index, QStringView folder, QStringView name)
{
    RenameItem &item = m_items[index];
    unindexPath(item);
    // Renamed in place, an item keeps its folder string and takes the preview's
    // text as its name: shared, not copied.
    QString newFolder = folder == item.folder() ? item.folder() : sharedFolder(folder);
    QString newName = name == item.newName ? item.newName : name.toString();
    item.setPath(newFolder, std::move(newName));
    indexPath(item);
}

void RenameItemList::removeIndexes(QList<int> indexes)
{
    const int n = count();
    QList<bool> drop(n, false);
    bool any = false;
    for (int i : indexes) {
        if (i >= 0 && i < n) {
            drop[i] = true;
            any = true;
        }
    }
    if (!any)
        return;
    // One pass keeps removal of many rows linear.
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        if (drop[i]) {
            unindexPath(m_items.at(i));
            m_folderCount -= m_items.at(i).isFolder ? 1 : 0;
        } else {
            if (kept != i)
                m_items[kept] = std::move(m_items[i]);
            ++kept;
        }
    }
    m_items.resize(kept);
}

void RenameItemList::reorder(const QList<int> &order)
{
    Q_ASSERT(order.size() == m_items.size());
    QList<RenameItem> sorted;
    sorted.reserve(order.size());
    // Each order[i] is moved out of m_items, so m_items is not read again before it is replaced.
    for (int i : order)
        sorted.append(std::move(m_items[i]));
    m_items = std::move(sorted); // the path index counts paths, not places: it stays
}

void RenameItemList::clear()
{
    m_items.clear();
    m_paths.clear();
    m_folderCount = 0;
    // squeeze frees the emptied index's memory. With m_indexed false, the next itemExists builds
    // the index again from scratch.
    m_paths.squeeze();
    m_indexed = false;
    m_folderIds.clear();
    m_folderIdsKnown = false;
    m_lastAskedFolder.clear();
    m_lastAskedKey.clear();
}

} // namespace morvane

#include "engine/companion_files.h"

#include "engine/file_name_bytes.h"
#include "engine/paths.h"

#include <QHash>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace morvane {

namespace {

constexpr QChar kSeparator = u'/'; // no file name holds one

bool isXmp(QStringView extension)
{
    return extension.compare(u"xmp", Qt::CaseInsensitive) == 0;
}

// A whole-name sidecar's suffix is the item's extension, then ".xmp".
bool isWholeNameSuffix(QStringView ext, QStringView suffix)
{
    return !ext.isEmpty() && suffix.size() > ext.size() && suffix.startsWith(ext) && suffix.at(ext.size()) == u'.';
}

constexpr char kExtensions[][4] = {"xmp", "aae", "thm", "pp3", "dop", "on1", "lrv"};

// A sidecar extension in any ASCII case: the test every file of a folder goes through.
template <typename Char>
bool isCompanionExtensionOf(const Char *e, qsizetype size)
{
    if (size != 3)
        return false;
    char lower[3];
    for (int k = 0; k < 3; ++k) {
        const auto c = e[k];
        if (c >= 'A' && c <= 'Z')
            lower[k] = char(c + ('a' - 'A'));
        else if (c > 0 && c < 0x80)
            lower[k] = char(c);
        else
            return false;
    }
    return std::any_of(std::begin(kExtensions), std::end(kExtensions),
                       [&](const char *x) { return std::memcmp(x, lower, 3) == 0; });
}

// The sidecars in a folder (regular files, links followed), sorted; empty when
// it holds none or cannot be read. Other names are passed over as bytes: a
// folder of 100,000 photos costs one read of the folder and nothing more.
QStringList sidecarFilesIn(const QString &folder)
{
    QStringList names;
    const QByteArray path = encodeFileName(absolutePath(folder));
    DIR *dir = ::opendir(path.constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (!hasCompanionExtension(name))
            continue;
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat st;
            regular = ::fstatat(::dirfd(dir), name, &st, 0) == 0 && S_ISREG(st.st_mode);
        }
        if (!regular)
            continue;
        names.append(decodeFileName(name)); // a sidecar from an old system keeps its bytes
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

bool canCarry(const RenameItem &item)
{
    return !item.isFolder && !isCompanionExtension(item.ext().sliced(item.ext().isEmpty() ? 0 : 1));
}

} // namespace

bool hasCompanionExtension(const char *fileName)
{
    const char *dot = std::strrchr(fileName, '.');
    return dot && dot != fileName && isCompanionExtensionOf(dot + 1, qsizetype(std::strlen(dot + 1)));
}

bool isCompanionExtension(QStringView extension)
{
    return isCompanionExtensionOf(extension.utf16(), extension.size());
}

QList<QStringView> companionSuffixes(const RenameItem &item)
{
    if (item.companions.isEmpty())
        return {};
    return QStringView(item.companions).split(kSeparator, Qt::SkipEmptyParts);
}

int companionCount(const RenameItem &item)
{
    return item.companions.isEmpty() ? 0 : int(item.companions.count(kSeparator)) + 1;
}

QString companionFileName(const RenameItem &item, QStringView suffix)
{
    QString name = item.originalName().toString();
    return name += suffix;
}

QString companionNewName(const RenameItem &item, QStringView suffix, QStringView mainName)
{
    return companionNewName(item.ext(), suffix, mainName);
}

QString companionNewName(QStringView mainExt, QStringView suffix, QStringView mainName)
{
    QString name;
    if (isWholeNameSuffix(mainExt, suffix))
        return (name = mainName.toString()) += suffix.sliced(mainExt.size());
    const qsizetype dot = mainName.lastIndexOf(u'.');
    return (name = (dot >= 0 ? mainName.first(dot) : mainName).toString()) += suffix;
}

QString companionsAfter(const RenameItem &item, const QStringList &companionNames)
{
    const QStringView stem = item.originalName();
    QStringList suffixes;
    for (const QString &name : companionNames) {
        if (name.size() > stem.size() && name.startsWith(stem) && name.at(stem.size()) == u'.')
            suffixes.append(name.sliced(stem.size()));
    }
    return suffixes.join(kSeparator);
}

int attachCompanions(RenameItemList &items, int from, QList<int> *removed, const QHash<QString, QStringList> *known)
{
    const int count = items.count();
    // The sidecars in the folders of the rows added. Most folders hold none:
    // then nothing changes there, and the list is not walked again.
    QHash<QString, QStringList> sidecars;
    const QString *last = nullptr;
    for (int i = from; i < count; ++i) {
        const RenameItem &item = items.at(i);
        if (item.isFolder || (last && isSameText(*last, item.folder())))
            continue; // the rows of one folder share its string
        last = &item.folder();
        if (sidecars.contains(*last))
            continue;
        const auto read = known ? known->constFind(*last) : QHash<QString, QStringList>::const_iterator();
        QStringList names = known && read != known->cend() ? *read : sidecarFilesIn(*last);
        std::sort(names.begin(), names.end());
        sidecars.insert(*last, names);
    }
    sidecars.removeIf([](const auto &folder) { return folder.value().isEmpty(); });
    if (sidecars.isEmpty())
        return 0;
    // Those folders, each with the rows of the whole list in it.
    QHash<QString, QList<int>> folders;
    for (int i = 0; i < count; ++i)
        if (!items.at(i).isFolder && sidecars.contains(items.at(i).folder()))
            folders[items.at(i).folder()].append(i);

    QList<int> drop;
    for (auto it = folders.cbegin(); it != folders.cend(); ++it) {
        QHash<QString, int> byName; // file name -> row
        QHash<QString, int> byStem; // stem -> the first row of a file that can carry sidecars
        const QList<int> &rows = it.value();
        for (auto r = rows.crbegin(); r != rows.crend(); ++r) {
            const RenameItem &item = items.at(*r);
            byName.insert(item.fileName(), *r);
            if (canCarry(item) && !item.ext().isEmpty())
                byStem.insert(item.originalName().toString(), *r); // walked backwards: the first row wins
        }
        QHash<int, QStringList> found; // row -> its sidecars' suffixes
        const QStringList names = sidecars.value(it.key());
        for (const QString &name : names) {
            const qsizetype dot = name.lastIndexOf(u'.');
            const QStringView extension = QStringView(name).sliced(dot + 1);
            if (!isCompanionExtension(extension))
                continue;
            const QString base = name.left(dot);
            int main = -1;
            if (isXmp(extension)) {
                if (const auto whole = byName.constFind(base); whole != byName.cend() && canCarry(items.at(*whole)))
                    main = *whole;
            }
            if (main < 0)
                main = byStem.value(base, -1);
            if (main < 0)
                continue;
            const auto own = byName.constFind(name);
            if (own != byName.cend() && *own < from)
                continue; // a row the list held before stays a row
            if (own != byName.cend())
                drop.append(*own);
            found[main].append(name.sliced(items.at(main).originalName().size()));
        }
        for (const int i : it.value()) {
            const RenameItem &item = items.at(i);
            QStringList suffixes = found.value(i);
            if (i < from) {
                // An older row keeps what it carries, and takes a sidecar added since.
                for (const QStringView kept : companionSuffixes(item))
                    if (!suffixes.contains(kept))
                        suffixes.append(kept.toString());
                std::sort(suffixes.begin(), suffixes.end());
            }
            const QString joined = suffixes.join(kSeparator);
            if (joined != item.companions)
                items.setCompanions(i, joined);
        }
    }
    if (removed)
        *removed = drop;
    else
        items.removeIndexes(drop);
    return int(drop.size());
}

int detachCompanions(RenameItemList &items)
{
    const int before = items.count();
    for (int i = 0; i < before; ++i) {
        const RenameItem &item = items.at(i);
        if (item.companions.isEmpty())
            continue;
        QStringList paths;
        for (const QStringView suffix : companionSuffixes(item))
            paths.append(item.folder() + companionFileName(item, suffix));
        items.setCompanions(i, QString());
        for (const QString &path : std::as_const(paths))
            if (!items.itemExists(path))
                items.addFileItem(path);
    }
    return items.count() - before;
}

} // namespace morvane

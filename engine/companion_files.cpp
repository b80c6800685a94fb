#include "engine/companion_files.h"

#include "engine/paths.h"

#include <QFile>
#include <QHash>
#include <QSet>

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

// The names of the regular files in a folder (links followed); empty when it cannot be read.
QStringList regularFilesIn(const QString &folder)
{
    QStringList names;
    const QByteArray path = QFile::encodeName(absolutePath(folder));
    DIR *dir = ::opendir(path.constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        // Only names with a sidecar extension can be one: the others are not looked at.
        const char *dot = std::strrchr(name, '.');
        if (!dot || dot == name || dot[1] == 0 || std::strlen(dot + 1) != 3)
            continue;
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat st;
            regular = ::fstatat(::dirfd(dir), name, &st, 0) == 0 && S_ISREG(st.st_mode);
        }
        if (!regular)
            continue;
        const QString text = QFile::decodeName(name);
        if (isExactLocalPath(text))
            names.append(text);
    }
    ::closedir(dir);
    return names;
}

bool canCarry(const RenameItem &item)
{
    return !item.isFolder && !isCompanionExtension(item.ext().sliced(item.ext().isEmpty() ? 0 : 1));
}

} // namespace

bool isCompanionExtension(QStringView extension)
{
    static constexpr const char16_t *kExtensions[] = {u"xmp", u"aae", u"thm", u"pp3", u"dop", u"on1", u"lrv"};
    return extension.size() == 3 && std::any_of(std::begin(kExtensions), std::end(kExtensions), [&](const char16_t *e) {
               return extension.compare(QStringView(e), Qt::CaseInsensitive) == 0;
           });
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

int attachCompanions(RenameItemList &items, int from, QList<int> *removed)
{
    const int count = items.count();
    // The folders of the rows added, each with the rows of the whole list in it.
    QHash<QString, QList<int>> folders;
    QSet<QString> wanted;
    for (int i = from; i < count; ++i)
        if (!items.at(i).isFolder)
            wanted.insert(items.at(i).folder());
    if (wanted.isEmpty())
        return 0;
    for (int i = 0; i < count; ++i)
        if (!items.at(i).isFolder && wanted.contains(items.at(i).folder()))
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
        QStringList names = regularFilesIn(it.key());
        std::sort(names.begin(), names.end());
        for (const QString &name : std::as_const(names)) {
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

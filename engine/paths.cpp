/*
 * Works on Linux path text as plain strings: splitting off the name or folder, joining, and making
 * paths absolute. Only absolutePath and absoluteCleanPath read the working folder. Only pathJoin
 * checks characters, throwing MorvaneError on a bad one.
 */
#include "engine/paths.h"

#include "engine/file_name_bytes.h"
#include "engine/morvane_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

namespace morvane {

QString fileNamePart(const QString &path)
{
    // With no "/", lastIndexOf gives -1, so the whole path is the name; folderPart by the same
    // rule gives an empty string.
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString folderPart(const QString &path)
{
    return path.left(path.lastIndexOf(u'/') + 1);
}

QString joinFolderPath(const QString &folder, const QString &name)
{
    if (folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

bool hasInvalidPathCharacters(const QString &path)
{
    const QChar *p = path.constData();
    for (qsizetype i = 0, n = path.size(); i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c == 0)
            return true;
        // A high surrogate followed by a low one is a valid pair and both are skipped; any other
        // surrogate must be a raw byte.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1].unicode()))
            ++i;
        else if (QChar::isSurrogate(c) && !isRawByte(c))
            return true;
    }
    return false;
}

QString invalidPathCharactersText()
{
    return QCoreApplication::translate("Engine", "Invalid characters in path");
}

QString pathJoin(const QString &folder, const QString &name)
{
    if (hasInvalidPathCharacters(folder) || hasInvalidPathCharacters(name))
        throw MorvaneError(invalidPathCharactersText());
    if (folder.isEmpty() || name.startsWith(u'/'))
        return name;
    return joinFolderPath(folder, name);
}

QString absolutePathIn(const QString &path, const QString &folder)
{
    if (path.startsWith(u'/'))
        return path;
    return joinFolderPath(folder, path);
}

QString absolutePath(const QString &path)
{
    // An absolute path needs no look at the working folder (a system call).
    if (path.startsWith(u'/'))
        return path;
    if (path.isEmpty())
        return QDir::currentPath();
    return absolutePathIn(path, QDir::currentPath());
}

QString absoluteCleanPath(const QString &path)
{
    QStringList kept;
    // SkipEmptyParts drops the empty segments that doubled and trailing slashes make. "/" yields
    // no segments and so comes back as "/" once the leading slash is added.
    for (const QString &segment : absolutePathIn(path, QDir::currentPath()).split(u'/', Qt::SkipEmptyParts))
        if (segment != QLatin1String("."))
            kept.append(segment);
    return u'/' + kept.join(u'/');
}

} // namespace morvane

#include "engine/file_system_names.h"

#include "engine/file_name_bytes.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <string_view>

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>

namespace morvane {

namespace {

constexpr unsigned long kFuseMagic = 0x65735546UL;

// The file system type of the mount holding the device, from /proc/self/mountinfo
// ("fuseblk", "fuse.sshfs", ...); empty when it is not listed.
QByteArray mountType(dev_t device)
{
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray wanted = QByteArray::number(major(device)) + ':' + QByteArray::number(minor(device));
    // Each line: id parent major:minor root mount-point options [optional...] - type source super-options
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 3 || fields.at(2) != wanted)
            continue;
        const qsizetype dash = fields.indexOf("-");
        if (dash > 0 && dash + 1 < fields.size())
            return fields.at(dash + 1);
    }
    return {};
}

} // namespace

quint8 windowsReservedBit(char16_t c)
{
    if (c >= 128)
        return 0;
    const std::u16string_view chars(WindowsReservedChars);
    const auto at = chars.find(c);
    return at == std::u16string_view::npos ? 0 : quint8(1u << at);
}

quint8 replaceWindowsReservedChars(QString &name)
{
    quint8 mask = 0;
    for (qsizetype i = 0, n = name.size(); i < n; ++i) {
        if (const quint8 bit = windowsReservedBit(name.at(i).unicode())) {
            mask |= bit;
            name[i] = u'_';
        }
    }
    return mask;
}

QString windowsReservedCharsText(quint8 mask)
{
    QStringList chars;
    const std::u16string_view all(WindowsReservedChars);
    for (size_t i = 0; i < all.size(); ++i)
        if (mask & (1u << i))
            chars.append(QChar(all[i]));
    return chars.join(u' ');
}

QString reservedReplacedStatus(quint8 mask)
{
    return QCoreApplication::translate("Engine", "Ready: %1 become _ here (the drive refuses them)")
        .arg(windowsReservedCharsText(mask));
}

bool refusesWindowsReservedChars(const QString &folder)
{
    QString existing = folder;
    struct statfs fs;
    struct stat st;
    // A destination folder that a copy or move creates lives on its parent's file system.
    while (::statfs(encodeFileName(existing).constData(), &fs) != 0) {
        const qsizetype slash = existing.lastIndexOf(u'/', existing.endsWith(u'/') ? -2 : -1);
        if (slash <= 0) {
            existing = QStringLiteral("/");
            if (::statfs("/", &fs) != 0)
                return false;
            break;
        }
        existing.truncate(slash);
    }
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x4d44UL:     // FAT
    case 0x2011BAB0UL: // exFAT
    case 0x5346544EUL: // NTFS (ntfs)
    case 0x7366746EUL: // NTFS (ntfs3)
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
    case 0x517BUL:     // SMB
        return true;
    case kFuseMagic:
        // A block device served through FUSE is exfat-fuse or ntfs-3g here;
        // other FUSE file systems (sshfs, archives) take what Linux takes.
        if (::stat(encodeFileName(existing).constData(), &st) != 0)
            return false;
        return mountType(st.st_dev).startsWith("fuseblk");
    default:
        return false;
    }
}

} // namespace morvane

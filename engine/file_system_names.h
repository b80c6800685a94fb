#pragma once

#include <QString>

namespace morvane {

// The characters Linux names may hold but FAT, exFAT, NTFS and SMB shares
// refuse. New names keep them where the target takes them.
inline constexpr char16_t WindowsReservedChars[] = u"<>:\"\\|?*";

// Bit i set for WindowsReservedChars[i]; 0 for any other character.
quint8 windowsReservedBit(char16_t c);

// Replaces every Windows-reserved character by "_"; returns the bits of
// those it replaced (0: the name is unchanged).
//
//   QString s = u"12:30 what?"_s;
//   replaceWindowsReservedChars(s) == (windowsReservedBit(u':') | windowsReservedBit(u'?'));
//   s == u"12_30 what_"
quint8 replaceWindowsReservedChars(QString &name);

// The characters of a mask as text, e.g. ": ?".
QString windowsReservedCharsText(quint8 mask);

// The status of a row whose new name got "_" for the characters of the mask,
// e.g. `Ready: ":" becomes "_" here (the drive refuses it)`.
QString reservedReplacedStatus(quint8 mask);

// Whether the file system of the folder, or of its nearest existing parent
// when it is not there yet, refuses Windows-reserved characters: FAT, exFAT,
// NTFS and SMB/CIFS by statfs, and block devices mounted through FUSE
// (exfat-fuse, ntfs-3g). False when nothing can be learnt.
bool refusesWindowsReservedChars(const QString &folder);

} // namespace morvane

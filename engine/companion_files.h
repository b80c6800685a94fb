#pragma once

#include "engine/rename_item_list.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

namespace morvane {

// Sidecar files that belong to a photo or video and follow it when it is
// renamed, copied or moved: beside it, with its stem and one of the sidecar
// extensions (IMG_0001.xmp, IMG_0001.AAE), or its whole name plus ".xmp"
// (IMG_0001.JPG.xmp). They are no rows of their own: the item carries them.

// xmp, aae, thm, pp3, dop, on1 or lrv, in any case (no leading ".").
bool isCompanionExtension(QStringView extension);

// True when a file of this name (its bytes) may be a sidecar: it has one of
// the sidecar extensions after a stem. A folder listing asks it of every name.
bool hasCompanionExtension(const char *fileName);

// The companions the item carries: each one's name after the item's stem.
QList<QStringView> companionSuffixes(const RenameItem &item);
int companionCount(const RenameItem &item);

// The name of the item's companion file now.
QString companionFileName(const RenameItem &item, QStringView suffix);
// Its name once the item is named mainName: the same new stem (IMG_0001.xmp
// -> 20240701_090503.xmp), or for a whole-name sidecar the new name plus its
// ".xmp" (IMG_0001.JPG.xmp -> 20240701_090503.JPG.xmp).
QString companionNewName(const RenameItem &item, QStringView suffix, QStringView mainName);
// The same given the item's extension (with its ".") alone.
QString companionNewName(QStringView mainExt, QStringView suffix, QStringView mainName);

// The item's companions named for a new name of the item: the suffixes of
// those of companionNames that still share its stem ("/" between them).
QString companionsAfter(const RenameItem &item, const QStringList &companionNames);

// Gives the files of the list from row `from` on (and the rows of their
// folders) the sidecars found beside them on disk. A sidecar that is a row
// from `from` on stops being a row; one that was a row before stays one, and
// so does a sidecar whose file is not in the list. Returns the rows removed;
// with removed given, they are listed there and left for the caller to remove.
// With known: the sidecars of folders the caller has read already
// (FolderListing::sidecars, by the items' folder strings); others are read.
int attachCompanions(RenameItemList &items, int from = 0, QList<int> *removed = nullptr,
                     const QHash<QString, QStringList> *known = nullptr);

// The companions the rows carry become rows of their own again, appended
// (those still on disk). Returns the rows appended.
int detachCompanions(RenameItemList &items);

} // namespace morvane

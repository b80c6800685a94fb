#pragma once

#include "engine/file_mask.h"
#include "engine/rename_item_list.h"

#include <QString>
#include <QHash>
#include <QStringList>

namespace morvane {

// True when path is an existing folder (links followed).
bool isExistingFolder(const QString &path);

// How a folder is listed.
struct FolderListing {
    explicit FolderListing(bool withSubfolders = false) : includeSubfolders(withSubfolders) {}

    bool includeSubfolders;
    // Subfolders whose name starts with "." (.git, .cache, .thumbnails) are
    // walked only on request: renaming inside them breaks what owns them.
    // Hidden files of a listed folder are taken either way.
    bool includeHidden = false;
    FileMask mask;                     // which files are taken; subfolders are walked whatever their names
    bool naturalOrder = true;          // false: the file system's own order (hash order on most Linux file systems)
    QStringList *unreadable = nullptr; // folders that cannot be read, as "path: reason" (may be null)
    int *repeats = nullptr;            // counts the files not added because the list holds them already (may be null)
    // The folders are the items: the folder itself and, with includeSubfolders,
    // every folder below it (each before the folders inside it); no files.
    bool folderItems = false;
    // False: a file the listing shows as regular is taken without a look at
    // its size and times (RenameItem::kFactsUnread); links and entries of
    // unknown type are still looked at, to know they lead to a regular file.
    bool readFacts = true;
    // Filled for each folder read, by its folder string ending in "/": the
    // regular files in it with a sidecar extension (companion_files.h), the
    // mask aside, so looking for sidecars needs no second read (may be null).
    QHash<QString, QStringList> *sidecars = nullptr;
};

// The files of a folder, hidden ones included; folders are not listed. In
// natural order (natural_order.h) a folder's files come first, then its
// subfolders, each walked completely, in the same order. In the file
// system's order a subfolder is walked where it is met. Depth first either way.
// Links to folders are neither listed nor walked (they could loop); other
// links are listed. A subfolder that cannot be opened contributes nothing
// but its line in listing.unreadable.
// Names that are not valid UTF-8 are listed too, their odd bytes held as
// file_name_bytes.h says. Returns an empty list when folder is not an
// existing folder; throws MorvaneError when folder fails isExactLocalPath.
QStringList listFolderFiles(const QString &folder, const FolderListing &listing);
inline QStringList listFolderFiles(const QString &folder, bool includeSubfolders)
{
    return listFolderFiles(folder, FolderListing(includeSubfolders));
}

// addFolder without the preview: every listed file through addFileItem, or
// with listing.folderItems the folder and the folders below it as items.
// Returns the number of items added, or -1 when folder is not an existing
// folder (the caller then rebuilds no preview). MorvaneError from
// addFileItem ends it; items added before stay. Folders that cannot be read
// (the folder itself or a subfolder) go to listing.unreadable.
int addFolder(RenameItemList &items, const QString &folder, const FolderListing &listing);
inline int addFolder(RenameItemList &items, const QString &folder, bool includeSubfolders,
                     QStringList *unreadable = nullptr)
{
    FolderListing listing(includeSubfolders);
    listing.unreadable = unreadable;
    return addFolder(items, folder, listing);
}

} // namespace morvane

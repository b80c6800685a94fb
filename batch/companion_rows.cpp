/*
 * Expands each row into its own files: the row's file with its companions cleared, then one item
 * per companion with its name and new name derived from the row. Parallel arrays give every file
 * its row, suffix and main extension, and m_fileOf gives each row's first file. foldBack writes a
 * row's file path and new name back into the caller's list, keeping only companions that still
 * share its folder.
 */
#include "batch/companion_rows.h"

#include "engine/companion_files.h"

#include <algorithm>

namespace morvane {

CompanionRows::CompanionRows(const RenameItemList &list)
{
    const int rows = list.count();
    // One extra entry: the sentinel pushed after the loop holds the total, so the last row's files
    // also end at a stored index.
    m_fileOf.reserve(size_t(rows) + 1);
    for (int row = 0; row < rows; ++row) {
        const RenameItem &item = list.at(row);
        // The row's first file index is the count so far. A row 0 with two companions takes files
        // 0 to 2, and row 1 starts at 3.
        m_fileOf.push_back(m_items.count());
        RenameItem file = item;
        file.companions.clear();
        m_items.append(std::move(file));
        m_rowOf.push_back(row);
        // Empty suffix and extension for the main file keep both arrays aligned index for index
        // with m_items.
        m_suffix.emplace_back();
        m_mainExt.emplace_back();
        for (const QStringView suffix : companionSuffixes(item)) {
            RenameItem companion;
            companion.size = RenameItem::kFactsUnread;
            companion.setPath(item.folder(), companionFileName(item, suffix));
            // A row without a new name leaves its companions' new names empty as well.
            if (!item.newName.isEmpty())
                companion.newName = companionNewName(item, suffix, item.newName);
            // The companion carries the row's name flags, so it is judged and left out together
            // with its file.
            companion.nameFault = item.nameFault;
            companion.reservedReplaced = item.reservedReplaced;
            companion.leftOut = item.leftOut;
            m_items.append(std::move(companion));
            m_rowOf.push_back(row);
            m_suffix.push_back(suffix.toString());
            m_mainExt.push_back(item.ext().toString());
        }
    }
    m_fileOf.push_back(m_items.count());
}

QString CompanionRows::nameFor(int index, QStringView mainName) const
{
    return companionNewName(m_mainExt[size_t(index)], m_suffix[size_t(index)], mainName);
}

void CompanionRows::foldBack(RenameItemList &list, int row) const
{
    const RenameItem &file = m_items.at(fileOf(row));
    const RenameItem &now = list.at(row);
    // Each field is written only when it differs from the caller's list.
    if (!isSameText(now.folder(), file.folder()) || now.fileName() != file.fileName())
        list.setPath(row, file.folder(), file.fileName());
    if (now.newName != file.newName)
        list.setNewName(row, file.newName, file.reservedReplaced, file.nameFault, file.takenFallback);
    // A row without companions has a single file, so its companion list needs no rebuild.
    if (end(row) - fileOf(row) < 2)
        return;
    // A companion that could not follow (a failure passed over) is no longer beside it.
    QStringList names;
    for (int index = fileOf(row) + 1; index < end(row); ++index) {
        const RenameItem &companion = m_items.at(index);
        if (companion.folder() == file.folder())
            names.append(companion.fileName());
    }
    list.setCompanions(row, companionsAfter(list.at(row), names));
}

bool carriesCompanions(const RenameItemList &items)
{
    return std::any_of(items.items().cbegin(), items.items().cend(),
                       [](const RenameItem &item) { return !item.companions.isEmpty(); });
}

} // namespace morvane

#pragma once

#include "engine/rename_item_list.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace morvane {

// The files of a batch whose rows carry companions (engine/companion_files.h):
// each row's file followed by its companion files as items of their own, each
// companion named after the row's new name, so the check, the plan, the
// journal and undo treat every file alike. The list row of an item, and the
// items of a row, are looked up both ways.
//
//   const CompanionRows rows(items);     // IMG_1.JPG (+ IMG_1.xmp) -> two items
//   rows.rowOf(1) == 0; rows.isCompanion(1);
class CompanionRows {
public:
    explicit CompanionRows(const RenameItemList &list);

    const RenameItemList &items() const { return m_items; }
    RenameItemList &items() { return m_items; }
    int rowCount() const { return int(m_fileOf.size()) - 1; }
    int rowOf(int index) const { return m_rowOf[size_t(index)]; }
    int fileOf(int row) const { return m_fileOf[size_t(row)]; }
    int end(int row) const { return m_fileOf[size_t(row) + 1]; } // one past the row's last companion
    int groupSize(int index) const { return end(rowOf(index)) - fileOf(rowOf(index)); }
    bool isCompanion(int index) const { return fileOf(rowOf(index)) != index; }

    // The name the companion at index gets when its row's file is named mainName.
    QString nameFor(int index, QStringView mainName) const;
    // Writes what a batch did to the items back into the list's row: its
    // file's path and new name, and the companions that are still beside it.
    void foldBack(RenameItemList &list, int row) const;

private:
    RenameItemList m_items;
    std::vector<int> m_rowOf;
    std::vector<int> m_fileOf; // one more than the rows: the end of the last
    // A companion's name after its file's stem, and its file's extension then; empty for a row's file.
    std::vector<QString> m_suffix;
    std::vector<QString> m_mainExt;
};

// True when some row of the list carries companion files.
bool carriesCompanions(const RenameItemList &items);

} // namespace morvane

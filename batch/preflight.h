#pragma once

#include "batch/companion_rows.h"
#include "engine/option_panel.h"
#include "engine/rename_item_list.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QString>

#include <array>

namespace morvane {

// What the preview found for one row.
enum class RowStatus : quint8 {
    Ready,         // lands at its new name (through a temporary name when it swaps with another row)
    Unchanged,     // the new name is the old one: nothing to do
    Duplicate,     // another row gets the same target (RowCheck::otherRow)
    Exists,        // a file outside the batch stands at the target
    TooLong,       // the target folder's file system cannot hold the name or the path
    Empty,         // the rules built an empty name, or one of nothing but its extension
    NoValue,       // a tag keyword found no value in the file (RenameItem::nameFault)
    NotBuilt,      // no preview for this row yet
    LeftOutByUser, // the user took the row out of the batch (RenameItem::leftOut): its file stays as it is
};
inline constexpr int kRowStatusCount = 9;

// What the batch will do with the row, the clash resolved by the conflict mode.
enum class RowAction : quint8 {
    Lands,      // at its new name (or keeps it: Unchanged)
    Numbered,   // at PreviewCheck::numberedName(row)
    Skipped,    // its name is taken and the conflict mode leaves it
    Overwrites, // replaces the file outside the batch that has its name
    LeftOut,    // a name that cannot be used, or a row the user left out: never renamed
};
inline constexpr int kRowActionCount = 5;

// Rows that would not land as shown.
inline bool isProblem(RowStatus status)
{
    return status != RowStatus::Ready && status != RowStatus::Unchanged && status != RowStatus::LeftOutByUser;
}

// Rows whose name cannot be used at all: the batch leaves them, or refuses to start.
inline bool isUnusable(RowStatus status)
{
    return status == RowStatus::TooLong || status == RowStatus::Empty || status == RowStatus::NoValue
        || status == RowStatus::NotBuilt;
}

struct RowCheck {
    RowStatus status = RowStatus::NotBuilt;
    RowAction action = RowAction::LeftOut;
    quint8 missing = 0;    // NoValue: the item's nameFault, the keyword without a value
    quint8 companions = 0; // companion files that follow the row's file (at most 255 counted)
    int otherRow = -1;     // Duplicate: the first other row with the same target
};

struct PreviewCheck {
    QList<RowCheck> rows; // one per item, in list order
    std::array<int, kRowStatusCount> counts{};
    std::array<int, kRowActionCount> actionCounts{};
    // The names of the rows that get a number, as the batch will give them.
    QHash<int, QString> numbered;
    int count(RowStatus status) const { return counts[size_t(status)]; }
    int count(RowAction action) const { return actionCounts[size_t(action)]; }
    int problems() const;
    // Rows left out for a name that cannot be used, not by the user's choice.
    int unusableLeftOut() const { return count(RowAction::LeftOut) - count(RowStatus::LeftOutByUser); }
    QString numberedName(int row) const { return numbered.value(row); }
};

// Checks every row against the others and the target folders: each target
// folder is looked at once (its name limits, whether it ignores case, its
// listing when many targets need an existence test), and the targets are
// hashed once, so the check costs about one hash insert per row. In the
// moving modes a target that is the source of another row moving away is
// free (a swap or chain); a copy leaves its sources where they are.
// With the existence test each row also gets what the batch will do with it
// (RowCheck::action): a clash is resolved by the conflict mode, a numbered
// name is chosen here (the batch then gives exactly that name), and a row
// whose file stays where it is makes its name taken for the others.
//
//   PreviewCheck check = checkPreview(items, options);
//   check.count(RowStatus::Duplicate);   // rows built to a name another row gets too
enum class ExistenceTest { Yes, No };
// A row the user left out is LeftOutByUser: renaming in place, its name stays
// taken for the others, as a name that does not change would.
// Rows that carry companion files (options.companions) are checked with them:
// a companion whose new name is taken, or too long, is its row's problem, and
// a row and its companions land, get one number, or stay, together.
PreviewCheck checkPreview(const RenameItemList &items, const OptionPanel &options,
                          ExistenceTest existence = ExistenceTest::Yes);
// The same for the files of such rows, each companion a row of the check.
PreviewCheck checkPreview(const CompanionRows &rows, const OptionPanel &options);

// The folder every target of the item lands in (absolute, no trailing "/" except for the root).
QString targetFolder(const RenameItem &item, BatchMode mode, const QString &destination);

// One line of text for a row's status and what the batch will do with it
// ("Will be named IMG_0010 (1).JPG"), rows counted from 1. Given the items,
// a clash names the other file instead of its row, for a list without numbers.
QString rowStatusText(const PreviewCheck &check, int row, const RenameItemList *items = nullptr);
// Short names of the kinds, for counts and headers ("clashes", "unchanged").
QString rowStatusCountText(const PreviewCheck &check);

// The name the batch will give the row's file: the numbered one where it
// numbers, the present one where it leaves the file.
QString finalName(const RenameItemList &items, const PreviewCheck &check, int row);
// The same for each companion the row carries: (its present path, the name the batch gives it).
QList<QPair<QString, QString>> companionFinalNames(const RenameItemList &items, const PreviewCheck &check, int row);

// Why a batch with these options cannot start at all, before any question is
// asked: folders to copy or move, no destination, a relative one. Empty when it can.
QString batchStartRefusal(const RenameItemList &items, const OptionPanel &options);

// The rows whose names cannot be used, by kind, for a refusal or a summary:
// "3 new name(s) cannot be used; nothing was renamed:" and a line for each of
// the first rows ("row 2: /p/IMG_1.HEIC: Empty name").
// With groups, items and check are the files of the list's rows: each row is
// named once, by its own number and file.
QString unusableRowsText(const RenameItemList &items, const PreviewCheck &check, bool nothingRenamed,
                         const CompanionRows *groups = nullptr);
// "photo.jpg: No value for {artist}" for each unusable row, for the list of files left out.
QStringList unusableRowLines(const RenameItemList &items, const PreviewCheck &check);

// The text of the confirmation before a batch: what will be done, and how the
// clashes the preview found will be resolved.
QString batchConfirmationText(const PreviewCheck &check, const OptionPanel &options);

} // namespace morvane

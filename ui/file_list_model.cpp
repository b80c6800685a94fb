/*
 * Serves the rows of the file list from the RenameItemList it holds by reference: each data() call
 * reads the item at that row, the preview's PreviewCheck, any batch outcomes and a cache of dates
 * taken that fills as cells are painted. m_rows is the count the view has been told about, and it
 * changes only inside the begin/end or layout signals that Qt expects, so the list can briefly
 * hold more items than there are rows. Statuses arrive through setChecks, after a new preview,
 * which also drops outcomes, or through refreshChecks, after rows went, which keeps unbuilt rows
 * unbuilt; each change is announced to the view as one range. Edits made in the view come back
 * through setData, either as a leftOut change or as the nameTyped signal.
 */
#include "ui/file_list_model.h"

#include "engine/date_time.h"
#include "engine/file_name_bytes.h"
#include "engine/file_system_names.h"
#include "engine/metadata_keywords.h"
#include "engine/photo_metadata.h"
#include "engine/paths.h"
#include "ui/app_texts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QColor>
#include <QIcon>
#include <QStyle>

#include <algorithm>
#include <array>

namespace morvane {

namespace {

// Readable on light and dark backgrounds alike.
QColor statusColor(RowStatus status)
{
    // Statuses fall into four colour groups: ready; unchanged, unbuilt and left-out rows; clashes;
    // and new names that cannot be used.
    switch (status) {
    case RowStatus::Ready:
        return QColor(0x2e, 0x9d, 0x4f);
    case RowStatus::Unchanged:
    case RowStatus::NotBuilt:
    case RowStatus::LeftOutByUser:
        return QColor(0x80, 0x80, 0x80);
    case RowStatus::Duplicate:
    case RowStatus::Exists:
        return QColor(0xd9, 0x3f, 0x2f);
    case RowStatus::TooLong:
    case RowStatus::Empty:
    case RowStatus::NoValue:
        return QColor(0xc9, 0x6a, 0x00);
    }
    // Reached only for a value outside the enumerators.
    return QColor();
}

QString outcomeText(FileListModel::RowOutcome outcome, BatchMode mode)
{
    // Done is worded by the batch mode; any mode other than copy or move reads as renamed.
    switch (outcome) {
    case FileListModel::RowOutcome::Done:
        return mode == BatchMode::CopyToFolder ? FileListModel::tr("Copied")
            : mode == BatchMode::MoveToFolder  ? FileListModel::tr("Moved")
                                               : FileListModel::tr("Renamed");
    case FileListModel::RowOutcome::Skipped:
        return FileListModel::tr("Skipped: its name was taken");
    case FileListModel::RowOutcome::LeftOut:
        return FileListModel::tr("Left out: its new name could not be used");
    case FileListModel::RowOutcome::NotDone:
        return FileListModel::tr("Not renamed: the batch stopped or failed here");
    // None yields an empty string; data() checks for None before calling, so this case is not
    // shown.
    case FileListModel::RowOutcome::None:
        break;
    }
    return QString();
}

// Uses the same four groups as statusColor, so a row's icon and colour agree.
QIcon makeStatusIcon(RowStatus status)
{
    QStyle *style = QApplication::style();
    switch (status) {
    case RowStatus::Ready:
        return style->standardIcon(QStyle::SP_DialogApplyButton);
    case RowStatus::Unchanged:
        return style->standardIcon(QStyle::SP_MessageBoxInformation);
    case RowStatus::NotBuilt:
        return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    case RowStatus::LeftOutByUser:
        return style->standardIcon(QStyle::SP_DialogCancelButton);
    case RowStatus::Duplicate:
    case RowStatus::Exists:
        return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case RowStatus::TooLong:
    case RowStatus::Empty:
    case RowStatus::NoValue:
        return style->standardIcon(QStyle::SP_MessageBoxWarning);
    }
    return QIcon();
}

// Made once: every painted row asks for its icon.
const QIcon &statusIcon(RowStatus status)
{
    // One slot per status, indexed by the enum value, so kRowStatusCount must cover every
    // RowStatus. A null icon marks a slot not yet built: each icon is made on its first request
    // and then reused for every later row.
    static std::array<QIcon, kRowStatusCount> icons;
    QIcon &icon = icons[size_t(status)];
    if (icon.isNull())
        icon = makeStatusIcon(status);
    return icon;
}

} // namespace

// m_rows starts at the list's count, so items present before the model exist are shown without an
// insert.
FileListModel::FileListModel(RenameItemList &items, QObject *parent)
    : QAbstractTableModel(parent), m_items(items), m_rows(items.count())
{
}

int FileListModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: only the invisible root has children.
    return parent.isValid() ? 0 : m_rows;
}

int FileListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FileListModel::data(const QModelIndex &index, int role) const
{
    // Guarded by the list's count rather than m_rows. In removeRowsAt the items go before
    // endRemoveRows, so the view can ask about rows that the list no longer holds.
    if (!index.isValid() || index.row() >= m_items.count())
        return QVariant();
    // Alignment is answered before any status lookup, so the size and date columns right-align on
    // every row.
    if (role == Qt::TextAlignmentRole
        && (index.column() == SizeColumn || index.column() == ModifiedColumn || index.column() == TakenColumn))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    // A row past the end of the checks, such as a row added after the preview, reads as NotBuilt.
    const RowStatus rowStatus = status(index.row());
    if (role == StatusRole)
        return int(rowStatus);
    if (index.column() == StatusColumn) {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole: {
            // A batch outcome takes precedence over the check until setChecks clears m_outcomes;
            // the size test covers rows added after the outcomes were set.
            if (index.row() < m_outcomes.size() && m_outcomes.at(index.row()) != RowOutcome::None)
                return outcomeText(m_outcomes.at(index.row()), m_outcomeMode);
            const QString text = statusText(index.row(), rowStatus);
            // Rows whose name was not typed by hand, and rows left out, show the status text
            // without the "Edited" mark.
            if (!m_items.at(index.row()).nameTyped || rowStatus == RowStatus::LeftOutByUser)
                return text;
            // A typed name that lands as typed says only that; anything more follows.
            if (rowStatus == RowStatus::Ready && m_checks.rows.at(index.row()).action == RowAction::Lands
                && text == rowStatusText(m_checks, index.row(), &m_items))
                return tr("Edited");
            return tr("Edited") + QStringLiteral("; ") + text;
        }
        case Qt::DecorationRole:
            return statusIcon(rowStatus);
        case Qt::ForegroundRole:
            return statusColor(rowStatus);
        default:
            return QVariant();
        }
    }
    // Only the Original Name column carries the check box; checked means the row takes part in the
    // batch.
    if (role == Qt::CheckStateRole)
        return index.column() == OriginalNameColumn
            ? QVariant(m_items.at(index.row()).leftOut ? Qt::Unchecked : Qt::Checked)
            : QVariant();
    if (role == Qt::DecorationRole && index.column() == OriginalNameColumn) {
        if (!m_items.at(index.row()).isFolder)
            return QVariant();
        // A function-local static: the folder icon is made on the first folder row and shared by
        // all later ones.
        static const QIcon folderIcon = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
        return folderIcon;
    }
    // Stale names and left-out rows grey the new name before any problem colour is considered.
    if (role == Qt::ForegroundRole && index.column() == NewNameColumn && (m_stale || m_items.at(index.row()).leftOut))
        return QColor(0x80, 0x80, 0x80);
    // Problem rows tint the new name like their status; NotBuilt is excluded, so a row without a
    // preview keeps the default colour.
    if (role == Qt::ForegroundRole && index.column() == NewNameColumn && isProblem(rowStatus)
        && rowStatus != RowStatus::NotBuilt)
        return statusColor(rowStatus);
    // The editor opens on the shown new name; setData compares against this same value to tell
    // whether anything was typed.
    if (role == Qt::EditRole && index.column() == NewNameColumn)
        return shownFileName(m_items.at(index.row()).newName);
    // Every role handled further down is display or tooltip text; other roles end here.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return QVariant();
    const RenameItem &item = m_items.at(index.row());
    switch (index.column()) {
    // Bytes that are not UTF-8 are shown as "\xE9"; a new name holds them only when it is the old one.
    case OriginalNameColumn:
        return shownFileName(item.fileName());
    case NewNameColumn:
        // The tooltip pairs the old and new names only when a new name exists; otherwise it
        // repeats the cell.
        if (role == Qt::ToolTipRole && !item.newName.isEmpty())
            return tr("Old: %1\nNew: %2").arg(shownFileName(item.fileName()), shownFileName(item.newName));
        return shownFileName(item.newName);
    case FolderColumn:
        return shownFileName(item.folder());
    case SizeColumn:
        // "#,##0": thousands grouping of the user's locale, no decimals; a folder shows none.
        return role == Qt::ToolTipRole || item.isFolder ? QVariant() : QVariant(m_locale.toString(item.size));
    case ModifiedColumn:
        // Last written, in local time.
        return role == Qt::ToolTipRole ? QVariant()
                                       : QVariant(shortDateTimeText(m_locale, localFromUtc(item.modifiedUtc, m_zone)));
    // Each path's photo metadata is read once and kept in the mutable m_taken, including invalid
    // results, so a file without a date is not read again. takenValue gets a context that holds
    // only the model's time zone. The cache is emptied only by clear().
    case TakenColumn: {
        if (role == Qt::ToolTipRole || item.isFolder)
            return QVariant();
        const QString path = item.originalPath();
        auto known = m_taken.constFind(path);
        if (known == m_taken.constEnd()) {
            NameContext context;
            context.timeZone = m_zone;
            known = m_taken.insert(path, takenValue(PhotoMetadata::read(path), nullptr, context).when);
        }
        // The camera's wall clock: shown as read, not converted again.
        return known->isValid() ? QVariant(shortDateTimeText(m_locale, *known)) : QVariant();
    }
    }
    return QVariant();
}

// Only Ready and Unchanged rows gather notes. An Unchanged row starts with its own check text, so
// notes are joined only when at least one more was added; a Ready row shows any single note in
// place of the check text. Example: a Ready row with raw bytes gives just the non-UTF-8 note,
// while an Unchanged one gives the check text, "; ", and that note. Reserved-name and taken-date
// notes apply to Ready rows only.
QString FileListModel::statusText(int row, RowStatus rowStatus) const
{
    if (rowStatus == RowStatus::Ready || rowStatus == RowStatus::Unchanged) {
        const RenameItem &item = m_items.at(row);
        QStringList notes;
        if (rowStatus == RowStatus::Unchanged)
            notes.append(rowStatusText(m_checks, row, &m_items));
        if (hasRawBytes(item.fileName()))
            notes.append(notUtf8Status());
        if (item.reservedReplaced && rowStatus == RowStatus::Ready)
            notes.append(reservedReplacedStatus(item.reservedReplaced));
        if (item.takenFallback && rowStatus == RowStatus::Ready)
            notes.append(takenFallbackStatus(item.takenFallback));
        if (notes.size() > (rowStatus == RowStatus::Unchanged ? 1 : 0))
            return notes.join(QStringLiteral("; "));
    }
    // Rows beyond the checks have no preview to describe.
    return row < m_checks.rows.size() ? rowStatusText(m_checks, row, &m_items)
                                      : QCoreApplication::translate("Batch", "No preview yet");
}

RowStatus FileListModel::status(int row) const
{
    // Before the first preview, or after dropStaleChecks, the checks are empty and every row reads
    // as NotBuilt.
    return row < m_checks.rows.size() ? m_checks.rows.at(row).status : RowStatus::NotBuilt;
}

// Outcomes change only the Status column, so only that column is repainted.
void FileListModel::setOutcomes(QList<RowOutcome> outcomes, BatchMode mode)
{
    m_outcomes = std::move(outcomes);
    m_outcomeMode = mode;
    if (m_rows > 0)
        emit dataChanged(index(0, StatusColumn), index(m_rows - 1, StatusColumn));
}

// An unchanged flag returns early, so no repaint happens.
void FileListModel::setStale(bool stale)
{
    if (stale == m_stale)
        return;
    m_stale = stale;
    if (m_rows > 0)
        emit dataChanged(index(0, NewNameColumn), index(m_rows - 1, NewNameColumn));
}

// A new preview clears the outcomes and marks checks as present. The whole table is repainted,
// because names, colours and statuses can all change.
void FileListModel::setChecks(PreviewCheck check)
{
    m_checks = std::move(check);
    m_hasChecks = true;
    m_outcomes = {};
    if (m_rows > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, ColumnCount - 1));
}

// Rows that read NotBuilt under the current checks are reset to a default RowCheck in the new one,
// unless it says the user left them out. Rows are matched by position, and the counts are then
// rebuilt from the merged rows.
void FileListModel::refreshChecks(const PreviewCheck &check)
{
    PreviewCheck merged = check;
    for (int row = 0; row < merged.rows.size(); ++row) {
        // A row the user left out says so, built or not.
        if (status(row) == RowStatus::NotBuilt && merged.rows[row].status != RowStatus::LeftOutByUser)
            merged.rows[row] = RowCheck();
    }
    m_checks = merged;
    recount();
    if (m_rows > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, ColumnCount - 1));
}

// Tallies statuses and actions from the rows alone; the counts passed in with the check are
// discarded.
void FileListModel::recount()
{
    m_checks.counts.fill(0);
    m_checks.actionCounts.fill(0);
    for (const RowCheck &row : std::as_const(m_checks.rows)) {
        ++m_checks.counts[size_t(row.status)];
        ++m_checks.actionCounts[size_t(row.action)];
    }
    // Rows that came after the preview count as not built.
    const int later = std::max(0, m_rows - int(m_checks.rows.size()));
    // Example: 12 rows with 10 checks add 2 to NotBuilt and 2 to the LeftOut action. The max(0,
    // ...) keeps a checks list longer than the rows from subtracting.
    m_checks.counts[size_t(RowStatus::NotBuilt)] += later;
    m_checks.actionCounts[size_t(RowAction::LeftOut)] += later;
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and non-display roles fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case OriginalNameColumn:
        return tr("Original Name");
    case NewNameColumn:
        return tr("New Name (preview)");
    case FolderColumn:
        return tr("Folder");
    case SizeColumn:
        return tr("Size");
    case ModifiedColumn:
        return tr("Modified");
    case TakenColumn:
        return tr("Date taken");
    case StatusColumn:
        return tr("Status");
    }
    return QVariant();
}

Qt::ItemFlags FileListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The check box appears only on the original name and editing only on the new name; other
    // cells can only be selected.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == OriginalNameColumn)
        flags |= Qt::ItemIsUserCheckable;
    else if (index.column() == NewNameColumn)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool FileListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Rows the view does not yet know of are refused.
    if (!index.isValid() || index.row() >= m_rows)
        return false;
    if (role == Qt::CheckStateRole && index.column() == OriginalNameColumn) {
        // Unchecking leaves the row out; setLeftOut emits the change and leftOutChanged.
        setLeftOut({index.row()}, value.value<Qt::CheckState>() == Qt::Unchecked);
        return true;
    }
    if (role == Qt::EditRole && index.column() == NewNameColumn) {
        const QString name = value.toString();
        // The editor closed on the name it opened with: nothing was typed.
        if (name == data(index, Qt::EditRole).toString())
            return true;
        // The model stores nothing here; whatever receives nameTyped must apply the name and
        // refresh the row.
        emit nameTyped(index.row(), name);
        return true;
    }
    return false;
}

void FileListModel::setLeftOut(const QList<int> &rows, bool leftOut)
{
    // first and last track the span of rows actually changed. Out-of-range rows, and rows already
    // in the wanted state, are skipped, so a no-op emits nothing. Example: rows {7, 2, 5} with row
    // 5 already left out change rows 2 and 7, and one dataChanged covers 2..7, row 5 included.
    int first = m_rows, last = -1;
    for (const int row : rows) {
        if (row < 0 || row >= m_rows || m_items.at(row).leftOut == leftOut)
            continue;
        m_items.setLeftOut(row, leftOut);
        first = std::min(first, row);
        last = std::max(last, row);
    }
    if (last < 0)
        return;
    emit dataChanged(index(first, 0), index(last, ColumnCount - 1));
    emit leftOutChanged();
}

// Only growth is handled; a list that did not grow returns early.
void FileListModel::itemsAppended()
{
    const int count = m_items.count();
    if (count <= m_rows)
        return;
    beginInsertRows(QModelIndex(), m_rows, count - 1);
    m_rows = count;
    endInsertRows();
    // The counts are updated only once a preview exists, so the new rows count as NotBuilt.
    if (m_hasChecks)
        recount(); // the new rows have no preview yet
}

void FileListModel::namesChanged()
{
    // Only DisplayRole is named, so views can skip other roles.
    if (m_rows > 0)
        emit dataChanged(index(0, NewNameColumn), index(m_rows - 1, NewNameColumn), {Qt::DisplayRole});
}

void FileListModel::rowsChanged(int first, int last)
{
    // Clamped to the known rows; an empty or out-of-range span emits nothing.
    first = std::max(first, 0);
    last = std::min(last, m_rows - 1);
    if (first <= last)
        emit dataChanged(index(first, 0), index(last, ColumnCount - 1), {Qt::DisplayRole});
}

// A different item count resets the whole model; the same count keeps rows and selection and
// repaints them. The checks are left as they were.
void FileListModel::replaceItems(RenameItemList items)
{
    const int count = items.count();
    if (count != m_rows) {
        beginResetModel();
        m_items = std::move(items);
        m_rows = count;
        endResetModel();
        return;
    }
    m_items = std::move(items);
    if (m_rows > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, ColumnCount - 1), {Qt::DisplayRole});
}

// order[i] is the old row of the item that ends at row i: newRow inverts it. Example: order {2, 0,
// 1} gives newRow[0] = 1, so a persistent index on old row 0, such as the selection or the current
// cell, moves to row 1. The call is ignored when the sizes disagree or rows are still pending.
void FileListModel::reorder(const QList<int> &order)
{
    if (order.size() != m_items.count() || m_rows != m_items.count())
        return;
    emit layoutAboutToBeChanged();
    m_items.reorder(order);
    QList<int> newRow(order.size());
    for (int i = 0; i < order.size(); ++i)
        newRow[order[i]] = i;
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before)
        after.append(this->index(newRow[index.row()], index.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

void FileListModel::removeRowsAt(QList<int> rows)
{
    // Sorted descending and de-duplicated. Example: {3, 4, 9, 5, 4} becomes {9, 5, 4, 3}, which
    // removes the run 9..9 and then the run 3..5.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // Contiguous runs go in one step each, from the last row up, so indexes stay valid.
    qsizetype i = 0;
    while (i < rows.size()) {
        const int last = rows.at(i);
        qsizetype j = i;
        while (j + 1 < rows.size() && rows.at(j + 1) == rows.at(j) - 1)
            ++j;
        const int first = rows.at(j);
        beginRemoveRows(QModelIndex(), first, last);
        QList<int> run;
        for (int r = first; r <= last; ++r)
            run.append(r);
        m_items.removeIndexes(run);
        // The checks lose the same run, clipped to the checks that exist, so statuses stay aligned
        // with the items.
        if (first < m_checks.rows.size())
            m_checks.rows.remove(first, std::min<qsizetype>(last + 1, m_checks.rows.size()) - first);
        m_rows -= last - first + 1;
        endRemoveRows();
        i = j + 1;
    }
}

// Also forgets the checks and the cached dates taken, all inside one model reset.
void FileListModel::clear()
{
    beginResetModel();
    m_items.clear();
    m_rows = 0;
    m_checks = PreviewCheck();
    m_hasChecks = false;
    m_taken.clear();
    endResetModel();
}

} // namespace morvane

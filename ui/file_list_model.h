#pragma once

#include "batch/preflight.h"
#include "engine/rename_item_list.h"

#include <QTimeZone>

#include <QAbstractTableModel>
#include <QDateTime>
#include <QHash>
#include <QLocale>

namespace morvane {

// The rows of lvFiles: a view over m_items, one row per item in list
// order. Every change of the rows goes through the model, which tells the
// view in ranges: 100,000 rows cost one notification, not 100,000.
class FileListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        OriginalNameColumn,
        NewNameColumn,
        FolderColumn,
        SizeColumn,
        ModifiedColumn,
        StatusColumn,
        TakenColumn, // hidden until a name reads photos, or chosen from the header's menu
        ColumnCount
    };
    // The row's RowStatus as an int, for filters and delegates.
    static constexpr int StatusRole = Qt::UserRole + 1;

    explicit FileListModel(RenameItemList &items, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // The Original Name column's check box: unchecked leaves the row out of the
    // batch. The New Name column takes a name typed by hand (nameTyped).
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // Leaves the rows out of the batch, or lets them take part again; one signal for all.
    void setLeftOut(const QList<int> &rows, bool leftOut);

    // Items appended to the list (by the file adder, the command line)
    // become rows, in one ranged insert.
    void itemsAppended();
    // The preview wrote every item's new name: one ranged change of that column.
    void namesChanged();
    // Items first..last were rewritten in place (a move gave them new paths).
    void rowsChanged(int first, int last);
    void rowChanged(int row) { rowsChanged(row, row); }
    // The same items as a batch left them (moved files at their new paths): one ranged change.
    void replaceItems(RenameItemList items);
    // Puts the items and their rows in a new order (RenameItemList::reorder);
    // selected and current rows go with their items.
    void reorder(const QList<int> &order);
    // Removes the items at these rows (any order) together with their rows.
    void removeRowsAt(QList<int> rows);
    void clear();

    // The status of every row after a preview; rows added later have none
    // (NotBuilt) until the next one.
    void setChecks(PreviewCheck check);
    // Lets go of the statuses of the names before, which a new preview made
    // stale, so that they and the next check are not held at once; call
    // setChecks before control returns to the event loop.
    void dropStaleChecks() { m_checks.rows = {}; }
    // Statuses computed again (after rows went): rows without a preview keep NotBuilt.
    void refreshChecks(const PreviewCheck &check);
    bool hasChecks() const { return m_hasChecks; }
    // What a batch did to each row (RowOutcome), shown in the Status column
    // until the next preview; mode names it ("Renamed", "Copied", "Moved").
    enum class RowOutcome : quint8 { None, Done, Skipped, LeftOut, NotDone };
    void setOutcomes(QList<RowOutcome> outcomes, BatchMode mode);
    // The rules changed since the names were built: the New Name column is greyed.
    void setStale(bool stale);
    bool isStale() const { return m_stale; }
    RowStatus status(int row) const;
    const PreviewCheck &checks() const { return m_checks; }

signals:
    // The user left rows out or took them back: their statuses are to be checked again.
    void leftOutChanged();
    // A new name was typed for the row; an empty one asks for the rules' name again.
    void nameTyped(int row, const QString &name);

private:
    void recount();
    // The Status column's text for the row's check, before an edit or an outcome is told.
    QString statusText(int row, RowStatus rowStatus) const;

    RenameItemList &m_items;
    int m_rows = 0; // rows the view knows of; the list may briefly hold more
    QLocale m_locale;
    PreviewCheck m_checks; // one row per item once a preview ran
    bool m_hasChecks = false;
    bool m_stale = false;
    QList<RowOutcome> m_outcomes;
    BatchMode m_outcomeMode = BatchMode::RenameInPlace;
    QTimeZone m_zone = QTimeZone::systemTimeZone();
    // The date taken by path, read when a row of the column is first painted.
    mutable QHash<QString, QDateTime> m_taken;
};

} // namespace morvane

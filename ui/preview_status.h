#pragma once

#include <QString>

#include <functional>

namespace morvane {

class FileListView;
class RenameItemList;
class StatusBar;
struct OptionPanel;
struct PreviewCheck;

// The preview's checks on screen: each row's status in the list and their
// counts in the status bar ("1 clash(es), 2 ready"), kept in step as names
// are built, rows come and go and files are renamed. Before the first
// preview, and with no rows, there are no counts.
class PreviewStatus {
public:
    PreviewStatus(const RenameItemList &items, const OptionPanel &options, FileListView &list, StatusBar &bar);

    // New names were built: every row is checked afresh.
    void namesBuilt();
    // Rows went or came: their statuses are taken again, without building names.
    void rowsChanged();
    // A batch ran on the rows as `before` checked them: each row shows what
    // happened to it, and the names shown are spent (stale) until rebuilt.
    void filesRenamed(const PreviewCheck &before);
    // A rule or the rows changed without a rebuild: the names shown are out of date.
    void markStale();
    bool isStale() const;
    // A text in place of the counts, such as why a live preview failed.
    void showInstead(const QString &text);
    // The files the batch would rename, copy or move now: as the checks count them,
    // or every row while there are no current checks.
    int filesToChange() const;
    // Called whenever the counts were shown afresh.
    void onCountsShown(std::function<void()> listener) { m_countsShown = std::move(listener); }

private:
    bool checked() const;
    void showCounts();
    void showCountText();
    bool m_afterBatch = false;
    std::function<void()> m_countsShown;

    const RenameItemList &m_items;
    const OptionPanel &m_options;
    FileListView &m_list;
    StatusBar &m_bar;
};

} // namespace morvane

/*
 * Adds files and folders to the rename list from a file dialog, a folder picker or a drop on the
 * window, and reports what was left out. Each adding path sorts its paths into skipped ones (not
 * exact local paths), repeats (already listed) and new items, gathering them in an AddedFiles that
 * report() later turns into messages. A RowsFollow guard tells the list model about the appended
 * items when each adding scope ends, attaching companion files first when that is switched on.
 * Drops are caught by the event filter that acceptDropsOn installs, which only emits filesDropped
 * with the decoded paths.
 */
#include "ui/file_adder.h"

#include "engine/file_name_bytes.h"
#include "engine/companion_files.h"
#include "engine/file_collection.h"
#include "engine/rename_item_list.h"
#include "engine/reporter.h"
#include "ui/dialogs.h"
#include "ui/file_list_model.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace morvane {

namespace {

// The most names a warning lists; with 13 unreadable folders it shows 10 and "... and 3 more".
constexpr int kShown = 10;

// The local paths among dropped URLs, each taken whole however long. A path
// is read from its percent-encoded bytes: toLocalFile would turn a byte that
// is not UTF-8 into U+FFFD, and the name would lead to no file.
QStringList droppedPaths(const QMimeData *mime)
{
    QStringList paths;
    for (const QUrl &url : mime->urls()) {
        if (!url.isLocalFile())
            continue;
        // A file URL without a host has its raw bytes decoded by decodeFileName; one with a host
        // falls back to toLocalFile.
        if (url.host().isEmpty())
            paths.append(decodeFileName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1())));
        else
            paths.append(url.toLocalFile());
    }
    return paths;
}

// The rows follow the items appended, also when an error ends the adding
// midway; sidecars of the files added first join their file (not yet rows).
class RowsFollow {
public:
    RowsFollow(FileListModel &model, RenameItemList &items, bool companions)
        : m_model(model), m_items(items), m_companions(companions)
    {
    }
    // Runs on a normal return and when an exception leaves the scope, so the model hears of every
    // item already appended; companions are attached before the model is told, using its row count
    // at that moment.
    ~RowsFollow()
    {
        if (m_companions)
            attachCompanions(m_items, m_model.rowCount(QModelIndex()));
        m_model.itemsAppended();
    }
    // Not copyable, so the model is notified once per guard.
    RowsFollow(const RowsFollow &) = delete;
    RowsFollow &operator=(const RowsFollow &) = delete;

private:
    FileListModel &m_model;
    RenameItemList &m_items;
    bool m_companions;
};

} // namespace

FileAdder::FileAdder(RenameItemList &items, FileListModel &model, Dialogs &dialogs, Reporter &reporter, QWidget *window)
    : QObject(window), m_items(items), m_model(model), m_dialogs(dialogs), m_reporter(reporter), m_window(window)
{
}

std::optional<AddedFiles> FileAdder::addChosenFiles()
{
    FileDialogSpec spec;
    spec.title = tr("Select files to add");
    // "*" rather than "*.*": on Linux "*.*" would hide names without a dot.
    spec.filter = tr("All files (*)");
    // An empty list means nothing was chosen, which returns nullopt rather than an empty
    // AddedFiles.
    const QStringList paths = m_dialogs.openFiles(m_window, spec);
    if (paths.isEmpty())
        return std::nullopt;
    AddedFiles added;
    // The companions callback may be empty, so it is tested before it is called, once per adding.
    const RowsFollow follow(m_model, m_items, m_companions && m_companions());
    for (const QString &path : paths) {
        // The path check comes before the duplicate check, so a path that is not an exact local
        // path is counted as skipped, not as a repeat.
        if (!isExactLocalPath(path))
            added.skipped.append(path);
        else if (m_items.itemExists(path))
            ++added.repeats;
        else
            m_items.addFileItem(path);
    }
    return added;
}

QString FileAdder::chooseFolder()
{
    return m_dialogs.pickFolder(m_window, tr("Select folder"), QString());
}

AddedFiles FileAdder::addFolder(const QString &path, const FolderListing &listing)
{
    AddedFiles added;
    listFolder(path, listing, added);
    return added;
}

AddedFiles FileAdder::addDropped(const QStringList &paths, const FolderListing &listing)
{
    AddedFiles added;
    const RowsFollow follow(m_model, m_items, m_companions && m_companions());
    for (const QString &path : paths) {
        if (!isExactLocalPath(path)) {
            added.skipped.append(path);
        } else if (isExistingFolder(path)) {
            listFolder(path, listing, added);
        } else if (m_items.itemExists(path)) {
            ++added.repeats;
        } else {
            // A vanished path adds nothing.
            m_items.addFileItem(path); // a vanished path adds nothing
        }
    }
    return added;
}

void FileAdder::listFolder(const QString &path, const FolderListing &listing, AddedFiles &added)
{
    // The caller's listing is copied, and its report fields are pointed into this AddedFiles, so
    // every listed folder adds its unreadable folders and repeats to the same result.
    FolderListing withReport = listing;
    withReport.unreadable = &added.unreadable;
    withReport.repeats = &added.repeats;
    const RowsFollow follow(m_model, m_items, m_companions && m_companions());
    // A negative result leaves folderListed false.
    if (morvane::addFolder(m_items, path, withReport) >= 0)
        added.folderListed = true;
}

void FileAdder::report(const AddedFiles &added)
{
    reportSkippedNames(added.skipped);
    reportUnreadable(added.unreadable);
    if (added.repeats > 0)
        m_reporter.information(tr("%n file(s) already in the list were not added again.", nullptr, added.repeats));
}

void FileAdder::reportUnreadable(const QStringList &unreadable)
{
    if (unreadable.isEmpty())
        return;
    QStringList shown = unreadable.mid(0, kShown);
    if (unreadable.size() > kShown)
        shown.append(tr("... and %1 more").arg(unreadable.size() - kShown));
    m_reporter.warning(
        tr("These folders could not be read, so their files were not added:\n\n%1").arg(shown.join(u'\n')));
}

void FileAdder::reportSkippedNames(const QStringList &skipped)
{
    if (skipped.isEmpty())
        return;
    QStringList shown = skipped.mid(0, kShown);
    // The count of names left out uses plural forms through %n, while the names themselves still
    // fill %1 of the message below.
    if (skipped.size() > kShown)
        shown.append(tr("... and %n more", nullptr, int(skipped.size() - kShown)));
    m_reporter.warning(
        tr("%n file name(s) are not valid UTF-8 and cannot be renamed safely, so they were skipped:\n\n%1", nullptr,
           int(skipped.size()))
            .arg(shown.join(u'\n')));
}

void FileAdder::acceptDropsOn(QWidget *window)
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool FileAdder::eventFilter(QObject *watched, QEvent *event)
{
    // A drag is accepted only when it carries at least one local path; otherwise the event goes on
    // to the base filter and the drag is refused.
    if (event->type() == QEvent::DragEnter) {
        auto *enter = static_cast<QDragEnterEvent *>(event);
        if (!droppedPaths(enter->mimeData()).isEmpty()) {
            enter->acceptProposedAction();
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        const QStringList paths = droppedPaths(drop->mimeData());
        // A drop is always accepted and emitted, even when none of its URLs were local, so
        // filesDropped can receive an empty list.
        drop->acceptProposedAction();
        emit filesDropped(paths);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace morvane

#pragma once

#include "batch/batch_environment.h"
#include "batch/batch_outcome.h"
#include "batch/companion_rows.h"
#include "batch/file_error.h"
#include "batch/file_operations.h"
#include "batch/move_plan.h"
#include "batch/undo_journal.h"
#include "engine/option_panel.h"
#include "engine/rename_item_list.h"
#include "engine/reporter.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <sys/stat.h>

namespace morvane {

// The folder of the items being renamed in place, looked at once for all its
// files, and kept open so each rename names its files relative to it.
class SourceFolder {
public:
    explicit SourceFolder(SystemCalls &sys) : m_sys(sys) {}

    // Makes folder (an item's path up to and including its last "/") the current one.
    void select(QStringView folder, const QString &cwd);
    // The same for an item's own folder string, kept shared.
    void select(const QString &folder, const QString &cwd);
    const QString &path() const { return m_path; }
    bool valid() const { return m_valid; }
    const QByteArray &encoded() const { return m_encoded; } // absolute, ends in "/"
    int fd() const { return m_fd.get(); }

private:
    SystemCalls &m_sys;
    bool m_known = false;
    bool m_valid = false;
    QString m_path;
    QByteArray m_encoded;
    FileDescriptor m_fd;
};

// The files of the batch's own items, so that Overwrite never replaces one of
// them (before or after its own turn): that item is auto-numbered instead.
// Collected at the first clash, so batches without one pay nothing.
class BatchFileIndex {
public:
    BatchFileIndex(SystemCalls &sys, const RenameItemList &items, const QString &cwd)
        : m_sys(sys), m_items(items), m_cwd(cwd)
    {
    }

    // *other: target (found at targetPath) is the file of an item other than
    // index. Fails when a file of the batch cannot be looked at.
    FileError isOtherItemsFile(const struct stat &target, const QByteArray &targetPath, int index, bool *other);
    // Item index now lives at to (it was at from).
    void moved(int index, const QByteArray &from, const QByteArray &to);

private:
    struct FileId {
        dev_t dev;
        ino_t ino;
        bool operator==(const FileId &) const = default;
        friend size_t qHash(const FileId &id, size_t seed = 0)
        {
            return qHashMulti(seed, quint64(id.dev), quint64(id.ino));
        }
    };
    FileError collect();

    SystemCalls &m_sys;
    const RenameItemList &m_items;
    const QString &m_cwd;
    bool m_known = false;
    QHash<FileId, int> m_files;
    // Their paths too: a file that could not be looked at is still known by name.
    QHash<QByteArray, int> m_paths;
};

// One batch, from the first item to the log's last sync. Item by item: find
// the target, place the file there if it is free, else resolve the clash
// (leave it, replace the file there, or number the new name), then update
// the item. Every operation is written to the journal ahead of being done.
//
//   BatchOutcome outcome;
//   BatchRun(items, options, reporter, env.resolved(), outcome).run();
class BatchRun {
public:
    // env must be resolved; outcome collects what the run does as it goes.
    // With groups, items are their files: each row's file and its companions,
    // which are checked, numbered and left together.
    BatchRun(RenameItemList &items, const OptionPanel &options, Reporter &reporter, const BatchEnvironment &env,
             BatchOutcome &outcome, const CompanionRows *groups = nullptr);
    BatchRun(const BatchRun &) = delete;
    BatchRun &operator=(const BatchRun &) = delete;

    // A failure that stops the batch becomes the outcome's error; with
    // OnError::Skip a failed file is noted in the outcome and the run goes on.
    void run();

private:
    enum class Clash { Leave, Replace, DropSource, Number, Respell };

    // The operation in hand, handed from step to step: its paths (absolute
    // and encoded; their memory serves every item), the open folder both are
    // relative to (-1: none), whether the item is a folder, and the errno of
    // the rename a run of renames already tried for it (0: none).
    struct Move {
        QByteArray from;
        QByteArray to;
        int dirFd = -1;
        bool isFolder = false;
        int triedError = 0;
    };

    // A run of renames in place within one folder from step first, their lines
    // written ahead of them in one go; *next is the step after the last it
    // handled, first when it handled none.
    FileError renameRun(const QList<MoveStep> &steps, int first, int *next);
    // Fails only when the batch must stop; the text names the step.
    FileError renameItem(int index);
    FileError park(int index);
    bool unpark(int index);
    void unparkAll();
    FileError placeItem(int index, const QString &source, const QString &newName, QString *target);
    QString stepText(const QString &source, const QString &newName, const QString &target) const;
    void stop(const FileError &error);
    void report();
    void writeFailureList(const QString &listPath);
    // *changes: false when the item keeps its name, nothing to do.
    FileError locateTarget(const QString &source, const QString &newName, QString *target, Move &move, bool *changes);
    bool fileAt(const QByteArray &path, struct stat *found);
    bool clashAt(const Move &move, struct stat *found);
    int renameNoReplace(const Move &move);
    // *placed: false, with nothing done, when a file stands at the target.
    FileError placeAtFreeTarget(Move &move, bool *placed);
    FileError resolveClash(int index, const Move &move, Clash *clash);
    FileError replaceExisting(const Move &move);
    FileError dropSource(const Move &move);
    FileError respell(const Move &move);
    FileError placeNumbered(Move &move, QString *target);
    void itemPlaced(int index, const QString &target);
    void itemPlaced(int index, QStringView folder, QStringView name);

    RenameItemList &m_items;
    const CompanionRows *m_groups;
    const OptionPanel &m_options;
    Reporter &m_reporter;
    const BatchEnvironment &m_env;
    BatchOutcome &m_outcome;
    const BatchMode m_mode;
    const QString m_destination;
    const QString m_cwd;
    SystemCalls &m_sys;
    FileOperations m_ops;
    UndoJournal m_journal;
    SourceFolder m_folder; // after the journal: its folder is let go first
    BatchFileIndex m_batchFiles;
    Move m_move;
    struct RunEntry {
        int row;
        int lineLength;
        int fromName; // offsets in m_runNames of the old and the new name, each ending in NUL
        int toName;
    };
    QList<RunEntry> m_run; // the run renameRun carries out, its lines, and its names as bytes
    QByteArray m_runLines;
    QByteArray m_runNames;
    bool m_cancelled = false; // asked to stop: the step in hand ends, no other begins
    unsigned m_respellCount = 0;
    // Rows whose file waits under a temporary name, with that path.
    QHash<int, QString> m_parked;
    unsigned m_parkCount = 0;
    QStringList m_leftOut; // "path: reason" of the rows whose name cannot be used
};

} // namespace morvane

#pragma once

#include "batch/system_calls.h"

#include <QDateTime>
#include <QString>

#include <atomic>
#include <functional>

namespace morvane {

// What a batch does when a file cannot be renamed: stop there (the
// default), or note it and go on with the next file.
enum class OnError { Stop, Skip };

// $APPDATA when set and not empty, else $XDG_DATA_HOME, else ~/.local/share.
QString appDataFolder();
// <appDataFolder>/Quenzel/Morvane: the program's own data folder.
QString programDataFolder(const QString &appDataFolder);
// <appDataFolder>/Quenzel/Morvane/last_rename.csv. Creates nothing.
QString undoLogPath(const QString &appDataFolder);
// Beside the undo log: every file that the last batch could not rename, with the reason.
QString failureListPath(const QString &appDataFolder);

// The world a batch or an undo runs in. Callers set what they pin (a test its
// data folder, a fault plan, a clock) and leave the rest; the batch and undo
// call resolved() once on entry and from then on use what it filled in.
//
//   BatchEnvironment env;
//   env.appDataFolder = tmp.path();
//   const BatchEnvironment world = env.resolved();
//   world.system().rename(...);       // the real calls: none were given
//   world.logPath();                  // "<tmp>/Quenzel/Morvane/last_rename.csv"
struct BatchEnvironment {
    OnError onError = OnError::Stop;
    // Rows whose new name cannot be used (empty, no value, too long) are left
    // out instead of stopping the batch: the user saw them and went on.
    bool leaveUnusableRows = false;
    QString appDataFolder;          // per-user data root; empty: appDataFolder()
    std::function<QDateTime()> now; // clock for touchModifiedNow; empty: the system clock
    SystemCalls *sys = nullptr;     // null: the real system calls
    // Called after item i was rewritten by a move, so its row can follow.
    std::function<void(int index)> itemUpdated;
    // Empties the file list as the Clear button does; empty: RenameItemList::clear().
    std::function<void()> clearList;
    // Set from another thread to stop after the file in hand; null: never.
    const std::atomic<bool> *cancel = nullptr;

    // A copy with every default in place: the data folder, the calls, the clock.
    BatchEnvironment resolved() const;

    // On a resolved environment only.
    SystemCalls &system() const { return *sys; }
    QString logPath() const { return undoLogPath(appDataFolder); }
    QString failureListPath() const { return morvane::failureListPath(appDataFolder); }
    bool cancelRequested() const { return cancel && cancel->load(std::memory_order_relaxed); }
};

} // namespace morvane

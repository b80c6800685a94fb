#pragma once

#include "batch/batch_environment.h"
#include "batch/batch_outcome.h"
#include "batch/file_operations.h"
#include "engine/option_panel.h"
#include "engine/rename_item_list.h"
#include "engine/reporter.h"

#include <QDateTime>
#include <QString>

namespace morvane {

// A path in folder whose name is fileName numbered " (n)" before its extension,
// for the first n >= 1 at which no file stands (folders do not count).
QString makeUniqueName(const QString &folder, const QString &fileName);
QString makeUniqueName(FileOperations &ops, const QString &folder, const QString &fileName);
// For a folder: numbered after its whole name ("Trip.2024 (1)"), at the first
// n at which nothing at all stands.
QString makeUniqueFolderName(FileOperations &ops, const QString &folder, const QString &folderName);

// Sets the last-write time of path to now; access time untouched; never reports.
void touchModifiedNow(SystemCalls &sys, const QString &path, const QDateTime &now);
// The same for an absolute, encoded path.
void setModifiedTime(SystemCalls &sys, const char *encodedPath, const QDateTime &now);

// Applies the previewed names (see BatchRun in batch/batch_run.h) and says
// what it did. A failure that stops it is the outcome's error: what was done
// before stays done and is in the undo log. The caller asks the user first.
BatchOutcome executeBatch(RenameItemList &items, const OptionPanel &options, Reporter &reporter,
                          const BatchEnvironment &env);

} // namespace morvane

/*
 * Works out where the per-user data lives and the fixed paths below it, and fills in whatever a
 * batch environment leaves empty. The lock, undo log and failure list all build on
 * programDataFolder, so they share one folder.
 */
#include "batch/batch_environment.h"

#include "engine/paths.h"

#include <QDir>

namespace morvane {

QString appDataFolder()
{
    const QString appData = qEnvironmentVariable("APPDATA");
    // A set but empty APPDATA counts as unset and falls through to the next source.
    if (!appData.isEmpty())
        return appData;
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (xdg.startsWith(u'/')) // a relative value is invalid and ignored
        return xdg;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

QString programDataFolder(const QString &appDataFolder)
{
    return pathJoin(pathJoin(appDataFolder, QStringLiteral("Quenzel")), QStringLiteral("Morvane"));
}

QString undoLogPath(const QString &appDataFolder)
{
    return pathJoin(programDataFolder(appDataFolder), QStringLiteral("last_rename.csv"));
}

QString failureListPath(const QString &appDataFolder)
{
    return pathJoin(programDataFolder(appDataFolder), QStringLiteral("last_rename_failures.txt"));
}

BatchEnvironment BatchEnvironment::resolved() const
{
    // Works on a copy, so the caller's environment keeps its empty fields, and every value it
    // pinned passes through unchanged.
    BatchEnvironment world = *this;
    if (world.appDataFolder.isEmpty())
        world.appDataFolder = morvane::appDataFolder();
    if (!world.sys)
        world.sys = &realSystemCalls();
    if (!world.now)
        world.now = [] { return QDateTime::currentDateTimeUtc(); };
    return world;
}

} // namespace morvane

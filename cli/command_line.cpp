#include "cli/command_line.h"

#include "cli/command_line_run.h"
#include "engine/companion_files.h"
#include "engine/file_name_bytes.h"
#include "engine/file_collection.h"
#include "engine/file_system_names.h"
#include "engine/item_order.h"
#include "engine/metadata_keywords.h"
#include "engine/morvane_error.h"
#include "engine/name_builder.h"
#include "engine/option_fields.h"
#include "engine/paths.h"
#include "engine/pattern_check.h"
#include "presets/preset_reader.h"
#include "engine/preview.h"
#include "batch/preflight.h"
#include "batch/undo.h"
#include "batch/undo_history.h"

#include <QCoreApplication>
#include <QFile>

#include <sys/stat.h>

#include <cerrno>

#include <QDir>
#include <QStringList>

#include <algorithm>

namespace morvane {

namespace {

// Nothing at path: a path that cannot be looked at (a folder on the way
// that cannot be searched) is not missing, it is unreadable.
bool isMissing(const QString &path)
{
    struct stat st;
    return ::lstat(encodeFileName(path).constData(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

// Something is there, links followed; by the path's own bytes, which QFileInfo cannot take.
bool existsAt(const QString &path)
{
    struct stat st;
    return ::stat(encodeFileName(path).constData(), &st) == 0;
}

// Usage faults that need the file system or more than one argument.
QStringList runFaults(const CommandLineRequest &request, bool quiet)
{
    QStringList faults = request.faults;
    if (request.undo && request.dryRun)
        faults.append(QCoreApplication::translate(
            "CommandLine", "/undo cannot be combined with /dryrun: an undo cannot be tried out."));
    if (request.undo && !request.paths.isEmpty())
        faults.append(QCoreApplication::translate(
            "CommandLine", "/undo takes no files or folders: it reverts the last batch from its undo log."));
    if (request.descending && !request.sort)
        faults.append(QCoreApplication::translate("CommandLine", "/descending needs /sort=name, date or size."));
    if (request.undoHistory && (request.undo || !request.paths.isEmpty()))
        faults.append(QCoreApplication::translate(
            "CommandLine", "/undo-history only lists the batches that can be undone: give it nothing else."));
    const bool undo = request.undo || request.undoHistory;
    if (quiet && !undo && request.paths.isEmpty())
        faults.append(QCoreApplication::translate("CommandLine", "No files or folders given."));
    for (const QString &path : request.paths) {
        const QString absolute = absoluteCleanPath(path);
        if (!isExactLocalPath(absolute))
            faults.append(inexactPathMessage(path) + QLatin1Char('.'));
        else if (!existsAt(absolute) && isMissing(absolute))
            faults.append(
                QCoreApplication::translate("CommandLine", "File or folder not found: %1").arg(shownFileName(path)));
    }
    return faults;
}

// The preset keys given as options (checked by the parser).
void applyKeyOptions(const CommandLineRequest &request, OptionPanel &o)
{
    for (const PresetKeyValue &key : request.presetKeys) {
        const OptionField &field = *key.field;
        switch (field.kind) {
        case OptionKind::Text:
        case OptionKind::Number:
            o.*field.text = key.value;
            break;
        case OptionKind::Check:
            o.*field.check = checkOptionValue(key.value).value_or(false);
            break;
        case OptionKind::Choice:
            field.setChoiceIndex(o, choiceOptionIndex(field, key.value).value_or(-1));
            break;
        }
    }
}

// keepAbsent: a preset was loaded, so absent options keep its values. A value
// that a preset key set (--regex=true, --changeExt=true) is kept the same way.
void applyOptions(const CommandLineRequest &r, bool keepAbsent, OptionPanel &o)
{
    auto keyGiven = [&r](const char *key) {
        return std::any_of(r.presetKeys.begin(), r.presetKeys.end(),
                           [key](const PresetKeyValue &k) { return k.field->key == key; });
    };
    o.pattern = r.pattern.value_or(o.pattern);
    o.counterStart = r.start.value_or(o.counterStart);
    o.digits = r.digits.value_or(o.digits);
    o.caseChange = r.caseChange.value_or(o.caseChange);
    // Without a preset an absent option resets its value; with one it keeps the preset's.
    o.find = r.find.value_or(keepAbsent ? o.find : QString());
    o.replace = r.replace.value_or(keepAbsent ? o.replace : QString());
    o.regex = r.regex || ((keepAbsent || keyGiven("regex")) && o.regex);
    if (r.newExt) {
        o.changeExt = !r.newExt->isEmpty();
        o.newExt = *r.newExt;
    } else if (!keepAbsent) {
        if (!keyGiven("changeExt"))
            o.changeExt = false;
        o.newExt.clear();
    }
    if (r.conflict)
        o.conflict = *r.conflict;
    else if (!keepAbsent)
        o.conflict = ConflictMode::AutoNumber;
}

} // namespace

QString previewRowLine(int row, const RenameItem &item, const QString &status)
{
    return QStringLiteral("row %1\t%2\t%3\t%4")
        .arg(QString::number(row + 1), escapedForConsole(item.originalPath()), escapedForConsole(item.newName), status);
}

QString previewProblemLine(int row, const RenameItem &item, const PreviewCheck &check)
{
    return previewRowLine(row, item, rowStatusText(check, row));
}

QString escapedForConsole(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    bool afterHigh = false; // a low surrogate after a high one is half of a character, no raw byte
    for (const QChar c : text) {
        const bool rawByte = !afterHigh && isRawByte(c.unicode());
        afterHigh = c.isHighSurrogate();
        if (rawByte) {
            escaped += shownFileName(QString(c));
            continue;
        }
        switch (c.unicode()) {
        case u'\\':
            escaped += QLatin1String("\\\\");
            break;
        case u'\t':
            escaped += QLatin1String("\\t");
            break;
        case u'\r':
            escaped += QLatin1String("\\r");
            break;
        case u'\n':
            escaped += QLatin1String("\\n");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

void addArgumentPaths(const QStringList &paths, CommandLineContext &context, const FileMask &mask,
                      const std::function<void(const QString &)> &notice, bool readFacts)
{
    QStringList unreadable, notFiles;
    int repeats = 0;
    const int firstAdded = context.items.count();
    FolderListing listing(context.options.includeSubfolders);
    listing.includeHidden = context.options.includeHidden;
    listing.mask = mask;
    listing.folderItems = context.folderItems;
    listing.readFacts = readFacts;
    listing.unreadable = &unreadable;
    listing.repeats = &repeats;
    const bool companions = context.options.companions && !context.folderItems;
    QHash<QString, QStringList> sidecars;
    if (companions)
        listing.sidecars = &sidecars;
    for (const QString &path : paths) {
        const QString absolute = absoluteCleanPath(path);
        if (isExistingFolder(absolute)) {
            addFolder(context.items, absolute, listing);
        } else if (context.items.itemExists(absolute)) {
            ++repeats;
        } else if (!context.items.addFileItem(absolute)) {
            struct stat st;
            // Not missing, yet not added: a folder on the way cannot be searched.
            if (::stat(encodeFileName(absolute).constData(), &st) != 0 && errno != ENOENT && errno != ENOTDIR)
                unreadable.append(absolute + QStringLiteral(": ") + systemErrorText(errno));
            else if (::lstat(encodeFileName(absolute).constData(), &st) == 0)
                notFiles.append(absolute); // a broken link, a FIFO, a device
        }
    }
    // Sidecars beside the files follow them rather than being renamed on their own.
    if (companions)
        attachCompanions(context.items, firstAdded, nullptr, &sidecars);
    // One folder given under two spellings (a link, a bind mount) adds its files once.
    if (repeats > 0 && notice)
        notice(QCoreApplication::translate("CommandLine", "%n file(s) already in the list were not added again.",
                                           nullptr, repeats));
    // Files named but left out: the run tells them as a warning, so it ends with status 1.
    if (!notFiles.isEmpty())
        context.reporter.warning(
            QCoreApplication::translate(
                "CommandLine", "These were left out because they are not regular files (a broken link, a FIFO):\n%1")
                .arg(notFiles.join(QLatin1Char('\n'))));
    // A warning, so that the unattended run ends with status 1 after the files it could read.
    if (!unreadable.isEmpty())
        context.reporter.warning(
            QCoreApplication::translate("CommandLine",
                                        "These files or folders could not be read, so their files were left out:\n%1")
                .arg(unreadable.join(QLatin1Char('\n'))));
}

CommandLineOutcome runCommandLine(const CommandLineRequest &request, CommandLineContext &context,
                                  const CommandLineHooks &hooks)
{
    if (!request.cli)
        return CommandLineOutcome::NotCli;
    const QStringList faults = runFaults(request, hooks.quiet);
    if (!faults.isEmpty()) {
        if (hooks.usageFault)
            hooks.usageFault(faults);
        return CommandLineOutcome::UsageFault;
    }

    if (request.preset)
        loadPreset(absoluteCleanPath(*request.preset), context.options);
    applyKeyOptions(request, context.options);
    applyOptions(request, request.preset.has_value(), context.options);

    if (request.onError)
        context.batchEnvironment.onError = *request.onError;
    if (request.undoHistory) {
        context.reporter.information(
            undoHistoryListing(listUndoHistory(context.batchEnvironment.resolved().appDataFolder)));
        return CommandLineOutcome::Ran;
    }
    if (request.undo) {
        undoLastBatch(context.items, context.reporter, context.batchEnvironment).throwIfStopped();
        return CommandLineOutcome::Ran;
    }
    // An unattended run hangs on its arguments alone, not on the window's remembered switch.
    context.folderItems = request.folders;
    const SortKey sortKey = request.sort.value_or(SortKey::None);
    // Without a window no column shows size or date: they are read only for a name or an order that needs them.
    const bool readFacts = !hooks.quiet || patternReadsFileFacts(context.options.pattern) || sortKey == SortKey::Size
        || sortKey == SortKey::Date;
    addArgumentPaths(request.paths, context, FileMask(request.mask.value_or(QString())), hooks.notice, readFacts);
    if (request.sort)
        sortItems(context.items, sortKey, request.descending, withTakenOptions(context.nameContext, context.options));
    // Text in braces that is no keyword stays in the names: said once, before them.
    if (hooks.notice) {
        for (const QString &warning : patternWarnings(context.options, context.items.count()))
            hooks.notice(warning);
    }
    // With no file there is nothing to execute; the preview has said so.
    if (!buildPreview(context.items, context.options, context.nameContext, context.importedNameList, context.reporter))
        return CommandLineOutcome::Ran;
    const bool dryRun = request.dryRun;
    if (hooks.notice) {
        quint8 replaced = 0;
        int names = 0;
        for (int i = 0; i < context.items.count(); ++i) {
            replaced |= context.items.at(i).reservedReplaced;
            names += context.items.at(i).reservedReplaced ? 1 : 0;
        }
        if (names > 0)
            hooks.notice(QCoreApplication::translate("CommandLine",
                                                     "%n new name(s) have _ in place of %1: the target drive "
                                                     "refuses these characters.",
                                                     nullptr, names)
                             .arg(windowsReservedCharsText(replaced)));
    }
    // Names that are not UTF-8 are listed with their bytes shown; the run says how to read them as text.
    int notUtf8 = 0;
    if (hooks.notice || hooks.previewProblem) {
        for (const RenameItem &item : context.items.items())
            notUtf8 += hasRawBytes(item.fileName()) ? 1 : 0;
    }
    if (hooks.notice && notUtf8 > 0 && context.options.fromEncoding == FileNameEncoding::None)
        hooks.notice(QCoreApplication::translate("CommandLine",
                                                 "%n name(s) are not valid UTF-8 and show their bytes as \\xE9; "
                                                 "--fromEncoding=cp1252 (or latin1, cp437, cp850, shift_jis, gbk, "
                                                 "big5, koi8-r) reads them as text.",
                                                 nullptr, notUtf8));
    const bool needCheck = hooks.previewProblem || dryRun;
    const PreviewCheck check = needCheck ? checkPreview(context.items, context.options) : PreviewCheck();
    if (hooks.previewProblem) {
        const bool fellBack = std::any_of(context.items.items().begin(), context.items.items().end(),
                                          [](const RenameItem &item) { return item.takenFallback != 0; });
        for (int i = 0; (check.problems() > 0 || fellBack || notUtf8 > 0) && i < check.rows.size(); ++i) {
            const RenameItem &item = context.items.at(i);
            if (isProblem(check.rows.at(i).status))
                hooks.previewProblem(previewProblemLine(i, item, check), dryRun);
            else if (item.takenFallback)
                hooks.previewProblem(previewRowLine(i, item, takenFallbackStatus(item.takenFallback)), dryRun);
            else if (notUtf8 > 0 && hasRawBytes(item.fileName()))
                hooks.previewProblem(previewRowLine(i, item, notUtf8Status()), dryRun);
        }
    }
    if (dryRun) {
        // The names the run will give: numbered where it numbers, the old name where it leaves the file.
        if (hooks.dryRunPreview)
            hooks.dryRunPreview(context.items, check);
        // The dry run fails where the run would refuse or leave files out.
        if (const QString refusal = batchStartRefusal(context.items, context.options); !refusal.isEmpty())
            context.reporter.error(refusal);
        else if (check.count(RowAction::LeftOut) > 0)
            context.reporter.warning(unusableRowsText(context.items, check, true));
        return CommandLineOutcome::Ran;
    }
    executeBatch(context.items, context.options, context.reporter, context.batchEnvironment).throwIfStopped();
    return CommandLineOutcome::Ran;
}

bool processCommandLine(const QStringList &arguments, CommandLineContext &context, const QString &folderMask)
{
    const CommandLineRequest request = parseCommandLineArgs(arguments);
    Reporter &reporter = context.reporter;
    CommandLineHooks hooks;
    hooks.usageFault = [&](const QStringList &faults) { reporter.error(faults.join(QLatin1Char('\n'))); };
    hooks.notice = [&](const QString &text) { reporter.warning(text); };
    const CommandLineOutcome outcome = runCommandLine(request, context, hooks);
    if (outcome != CommandLineOutcome::NotCli)
        return outcome == CommandLineOutcome::Ran;

    // A normal start opens what it was given, like a drop: no preview, no batch.
    if (request.preset)
        loadPreset(absoluteCleanPath(*request.preset), context.options);
    applyKeyOptions(request, context.options);
    QStringList existing, missing;
    for (const QString &path : request.paths)
        (existsAt(absoluteCleanPath(path)) ? existing : missing).append(path);
    const FileMask mask(request.mask.value_or(folderMask));
    if (request.folders)
        context.folderItems = true;
    addArgumentPaths(existing, context, mask, hooks.notice);
    if (!missing.isEmpty())
        reporter.warning(QCoreApplication::translate("CommandLine", "File or folder not found:\n%1")
                             .arg(missing.join(QLatin1Char('\n'))));
    return false;
}

} // namespace morvane

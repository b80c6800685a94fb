/*
 * Builds the preview: each item, in list order, gets a new name from one NameBuilder, and the name
 * is written back into the list. A name typed by hand can also replace a built one. buildPreview
 * reads the counter and extension options once per run. When the pattern needs metadata, it starts
 * a read-ahead for the non-folder files. It caches, per target folder, whether that folder's file
 * system refuses Windows-reserved characters, so each folder is probed once per run. setTypedName
 * fits a hand-typed name the same way and marks it typed, and buildPreview then skips that item.
 * sameNamingRules tells whether a change of options leaves the naming rules as they were.
 */
#include "engine/preview.h"

#include "engine/metadata_keywords.h"
#include "engine/name_builder.h"
#include "engine/name_store.h"
#include "engine/file_system_names.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

namespace morvane {

namespace {

// The folder of the renamed items: empty renaming in place; else the destination.
QString destinationOf(const OptionPanel &options)
{
    // The empty string for rename-in-place is what targetFolderOf tests for; any other mode hands
    // options.destination to destinationFolder along with the home folder.
    return options.batchMode == BatchMode::RenameInPlace ? QString()
                                                         : destinationFolder(options.destination, QDir::homePath());
}

// Where the item lands: folders are renamed in place whatever the mode.
const QString &targetFolderOf(const RenameItem &item, const QString &destination)
{
    // Returns a reference into either the item or destination, so the result is valid only while
    // both arguments live; the callers here use it at once.
    return destination.isEmpty() || item.isFolder ? item.folder() : destination;
}

} // namespace

bool buildPreview(RenameItemList &items, const OptionPanel &options, const NameContext &context,
                  const QStringList &importedNameList, Reporter &reporter)
{
    if (items.isEmpty()) {
        reporter.information(QCoreApplication::translate("Engine", "No files loaded. Add files first."));
        return false;
    }
    // Read once per run; the rest is read for every name.
    const int start = intOrDefault(options.counterStart, 1);
    // The digit count is kept in 1..10, so 0 becomes 1 and 12 becomes 10; with no usable value
    // intOrDefault gives 3.
    const int digits = clampInt(intOrDefault(options.digits, 3), 1, 10);
    const bool keepExtension = !options.changeExt;
    const QString newExtension = trimControl(options.newExt);
    const int total = items.count();
    // Files whose names need their metadata are read ahead on other threads.
    NameContext readingContext = context;
    // Owned here and freed when buildPreview returns, while readingContext and the builder hold
    // only a raw pointer to it.
    std::unique_ptr<MetadataReadAhead> readAhead;
    if (hasMetadataKeywords(options.pattern)) {
        QStringList files;
        files.reserve(total);
        for (int i = 0; i < total; ++i) {
            if (!items.at(i).isFolder)
                files.append(items.at(i).originalPath());
        }
        readAhead = MetadataReadAhead::start(options.pattern, files);
        readingContext.metadataReadAhead = readAhead.get();
    }
    NameBuilder builder(options, readingContext, importedNameList);
    NameStore names; // the new names packed together: they are kept for the whole batch
    // Per folder: the items of it seen so far (counterPerFolder).
    QHash<QString, int> folderCounts;
    // Per target folder: whether its file system refuses Windows-reserved characters.
    QHash<QString, bool> refusing;
    const QString destination = destinationOf(options);
    for (int i = 0; i < total; ++i) {
        if (i > 0 && i % kPreviewProgressStep == 0)
            reporter.progress(i, total);
        const RenameItem &item = items.at(i);
        // The counter is taken before the typed-name skip, so a hand-typed item still uses up its
        // slot. With counterPerFolder the items of each folder string count 0, 1, 2 and so on.
        const int counterIndex = options.counterPerFolder ? folderCounts[item.folder()]++ : i;
        if (item.nameTyped)
            continue;
        QString newName =
            builder.buildNewName(item, options.pattern, start, digits, keepExtension, newExtension, i, counterIndex);
        quint8 replaced = 0;
        // The file system is probed only when the built name holds a reserved character, so most
        // names cost no lookup at all.
        if (builder.lastNameHasWindowsReserved()) {
            const QString &target = targetFolderOf(item, destination);
            auto known = refusing.find(target);
            // The first item going to this target probes it, and every later item reuses the
            // cached answer.
            if (known == refusing.end())
                known = refusing.insert(target, refusesWindowsReservedChars(target));
            if (*known)
                replaced = replaceWindowsReservedChars(newName);
        }
        // The fault and taken-fallback values belong to the buildNewName call just made, so they
        // are read before the next build.
        items.setNewName(i, names.store(newName), replaced, builder.lastNameFault(), builder.lastTakenFallback());
    }
    // One last report at total/total: 5000 items report at 4096 and then at 5000.
    reporter.progress(total, total);
    return true;
}

void setTypedName(RenameItemList &items, int index, QString name, const OptionPanel &options)
{
    const RenameItem &item = items.at(index);
    quint8 replaced = 0;
    // Reserved characters are replaced only when makeNameFit returns true and the target refuses
    // them. Unlike buildPreview, nothing is cached here, so each call probes again.
    if (makeNameFit(name, options.windowsSafe, item.fileName())
        && refusesWindowsReservedChars(targetFolderOf(item, destinationOf(options))))
        replaced = replaceWindowsReservedChars(name);
    // The test is on the fitted name, so what counts is the text that will be stored.
    const bool unusable = name.trimmed().isEmpty() || name == u"." || name == u"..";
    items.setNewName(index, std::move(name), replaced, unusable ? RenameItem::kEmptyStem : RenameItem::kNameFine);
    // From here on buildPreview skips this item until the typed flag is cleared.
    items.setNameTyped(index, true);
}

bool sameNamingRules(const OptionPanel &a, const OptionPanel &b)
{
    // Takes the options by value and resets every field that does not shape names to its default,
    // so the == compares naming fields only. Any new field that does not affect names must be
    // reset here too, or changing it alone makes the rules differ.
    auto naming = [](OptionPanel o) {
        const OptionPanel defaults;
        o.includeSubfolders = defaults.includeSubfolders;
        o.includeHidden = defaults.includeHidden;
        o.batchMode = defaults.batchMode;
        o.destination = defaults.destination;
        o.conflict = defaults.conflict;
        o.touchModifiedNow = defaults.touchModifiedNow;
        o.companions = defaults.companions;
        return o;
    };
    return naming(a) == naming(b);
}

} // namespace morvane

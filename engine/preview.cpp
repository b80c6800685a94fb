#include "engine/preview.h"

#include "engine/metadata_keywords.h"
#include "engine/name_builder.h"
#include "engine/name_store.h"
#include "engine/file_system_names.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

namespace morvane {

bool buildPreview(RenameItemList &items, const OptionPanel &options, const NameContext &context,
                  const QStringList &importedNameList, Reporter &reporter)
{
    if (items.isEmpty()) {
        reporter.information(QCoreApplication::translate("Engine", "No files loaded. Add files first."));
        return false;
    }
    // Read once per run; the rest is read for every name.
    const int start = intOrDefault(options.counterStart, 1);
    const int digits = clampInt(intOrDefault(options.digits, 3), 1, 10);
    const bool keepExtension = !options.changeExt;
    const QString newExtension = trimControl(options.newExt);
    const int total = items.count();
    // Files whose names need their metadata are read ahead on other threads.
    NameContext readingContext = context;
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
    const QString destination = options.batchMode == BatchMode::RenameInPlace
        ? QString()
        : destinationFolder(options.destination, QDir::homePath());
    for (int i = 0; i < total; ++i) {
        if (i > 0 && i % kPreviewProgressStep == 0)
            reporter.progress(i, total);
        const RenameItem &item = items.at(i);
        const int counterIndex = options.counterPerFolder ? folderCounts[item.folder()]++ : i;
        QString newName =
            builder.buildNewName(item, options.pattern, start, digits, keepExtension, newExtension, i, counterIndex);
        quint8 replaced = 0;
        if (builder.lastNameHasWindowsReserved()) {
            // Folders are renamed in place whatever the mode.
            const QString &target = destination.isEmpty() || item.isFolder ? item.folder() : destination;
            auto known = refusing.find(target);
            if (known == refusing.end())
                known = refusing.insert(target, refusesWindowsReservedChars(target));
            if (*known)
                replaced = replaceWindowsReservedChars(newName);
        }
        items.setNewName(i, names.store(newName), replaced, builder.lastNameFault(), builder.lastTakenFallback());
    }
    reporter.progress(total, total);
    return true;
}

} // namespace morvane

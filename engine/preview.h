#pragma once

#include "engine/name_context.h"
#include "engine/option_panel.h"
#include "engine/rename_item_list.h"
#include "engine/reporter.h"

#include <QStringList>

namespace morvane {

// Items between two progress reports of buildPreview.
inline constexpr int kPreviewProgressStep = 4096;

// Computes newName of every item in list order. With an empty list it shows
// "No files loaded. Add files first." and returns false. An error while a
// name is built (MorvaneError) ends the run: earlier items keep their new names.
// Reports progress every kPreviewProgressStep items and once at the end.
// An item whose name was typed by hand (RenameItem::nameTyped) keeps it.
bool buildPreview(RenameItemList &items, const OptionPanel &options, const NameContext &context,
                  const QStringList &importedNameList, Reporter &reporter);

// A new name typed by hand, made fit as a built one is: "/" and control
// characters become "_", and so do the characters the target's file system
// refuses (every Windows-reserved one with "Windows-safe names"). A name of
// nothing but spaces, "." or ".." cannot be used (RenameItem::kEmptyStem).
void setTypedName(RenameItemList &items, int index, QString name, const OptionPanel &options);

// Whether two sets of options build the same names: where the files go and how
// a clash ends do not count, so changing them keeps the names typed by hand.
bool sameNamingRules(const OptionPanel &a, const OptionPanel &b);

} // namespace morvane

#pragma once

#include "batch/batch_executor.h"
#include "engine/ascii.h"
#include "engine/item_order.h"
#include "engine/option_panel.h"

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace morvane {

struct OptionField;

// A preset key given on the command line, such as --batchMode=copy.
struct PresetKeyValue {
    const OptionField *field = nullptr;
    QString value; // checked for the field's kind; quotes removed
    bool operator==(const PresetKeyValue &) const = default;
};

// The program's arguments read once: the switches and options as typed
// values, the paths, and the faults. An option that is absent stays empty;
// when it is given more than once, the first one counts.
struct CommandLineRequest {
    // Switches
    bool help = false; // "/help", "--help" or "/?"
    bool cli = false;
    bool quiet = false;
    bool dryRun = false;
    bool regex = false;
    bool undo = false;
    bool undoHistory = false;
    bool descending = false;
    bool folders = false;

    // Options
    std::optional<QString> pattern;
    std::optional<QString> start;
    std::optional<QString> digits;
    std::optional<CaseChange> caseChange; // an empty /case= leaves it unset
    std::optional<QString> find;
    std::optional<QString> replace;
    std::optional<QString> newExt;
    std::optional<ConflictMode> conflict;
    std::optional<QString> preset;
    std::optional<OnError> onError;
    std::optional<SortKey> sort;
    std::optional<QString> mask;

    QList<PresetKeyValue> presetKeys; // one per key, in the order given
    QStringList paths;                // in order, as given
    QStringList faults;               // a known name used wrongly, e.g. "/dryrun=1" or "/pattern"
    // The switches and options taken, as "/name" or "/name=value" in order:
    // they parse again to the same request. Read the typed fields above.
    QStringList recognized;

    bool operator==(const CommandLineRequest &) const = default;
};

// Where a row stands in --help and the manual page.
enum class HelpSection { Switches, Options, FolderItems };

// One switch or option. The parser, --help, the manual page and the bash,
// zsh and fish completions all walk this table, so they cannot disagree.
//
// Adding one is a row in commandLineOptions() (command_line_args.cpp) and,
// for an option, a field in CommandLineRequest above:
//   {.name = L("sort"), .section = S::Options,
//    .value = QT_TRANSLATE_NOOP("CommandLine", "name|date|size|none"),
//    .help = QT_TRANSLATE_NOOP("CommandLine", "order of the files ..."),
//    .store = &storeSort, .fault = &sortFault, .words = {L("name"), L("date"), L("size"), L("none")}},
// A switch names its bool in `flag`; an option names `store` (and `fault` for a
// value that cannot be used). Help lines break with "\n"; the texts are
// translated in the "CommandLine" context (add German and French). The help,
// the manual page and the completions follow by themselves.
struct CommandLineOption {
    QLatin1StringView name; // after "/" or "--", letters in any case
    HelpSection section = HelpSection::Options;
    const char *value = nullptr; // option: its placeholder in the help ("TEXT", "lower|upper|title"); switch: null
    const char *help = nullptr;  // what it does, untranslated
    bool CommandLineRequest::*flag = nullptr;                         // switch
    void (*store)(CommandLineRequest &, QStringView value) = nullptr; // option: its first value, unquoted
    QString (*fault)(QStringView value) = nullptr;                    // option: why a value cannot be used, or empty
    QList<QLatin1StringView> words = {};                              // values the shells complete after "="
    const char *fileGlob = nullptr;                                   // or files the shells complete, e.g. "*.json"
    QLatin1StringView alias = {};                                     // a second name, e.g. "?" for help

    bool isSwitch() const { return flag != nullptr; }
};

// Every switch and option, in the order --help lists them.
std::span<const CommandLineOption> commandLineOptions();

// The switch or option of this name or alias, ASCII letter case ignored; null when none.
const CommandLineOption *findCommandLineOption(QStringView name);

// An argument is a switch or an option only when its name (after "/" or "--",
// before the first "=") is one of the table's names or a preset key
// (optionFields()) with a value, in any ASCII case; everything else is a
// path. After "--" every argument is a path. Values that cannot be used (a
// sort key, an on-error choice, a preset key's number, check or choice) are faults.
CommandLineRequest parseCommandLineArgs(const QStringList &arguments);

// The preset field that an option of this name sets, such as --batchMode=copy;
// null for other names and for the keys that are options of their own
// (find, replace, pattern, digits, case, newExt, conflict).
const OptionField *keyOptionField(QStringView name);

// A check value on the command line: true/false in any case, 1 or 0.
std::optional<bool> checkOptionValue(QStringView value);

// A choice on the command line: one of the field's words in any case, or its index.
//
//   choiceOptionIndex(*findOptionField(u"batchMode"), u"Copy") == 1
std::optional<int> choiceOptionIndex(const OptionField &field, QStringView value);

// The placeholder of a preset key's value in the help: "TEXT", "N",
// "true|false" or the choice's words with their index range.
QString presetKeyPlaceholder(const OptionField &field);

// The usage text of --help, built from the table.
QString usageText();

// The prose of the usage text around the table, for the manual page: the
// "Usage:" lines and the description; the heading of a section; the preset
// keys' heading; the paragraphs after the options, ending with "Exit status: ...".
QString usageIntro();
QString helpSectionHeading(HelpSection section);
QString presetKeysHeading();
QString usageNotes();

} // namespace morvane

/*
 * Reads the program's arguments into a CommandLineRequest and builds the --help text, both from
 * one static table of switches and options returned by commandLineOptions(). parseCommandLineArgs
 * strips "--" or "/" from each argument, splits it at the first "=", and then sends it one of
 * several ways. A preset field named with a value is checked by keyOptionFault and kept in
 * presetKeys. A switch sets its bool through a member pointer. An option passes its fault check,
 * then its store function for the first value only. Any other argument is a path, except
 * "--name=value", which is a fault. helpRow, helpRows and usageText walk the same table and
 * optionFields(), so the help lists exactly what the parser accepts, in table order and section.
 */
#include "cli/command_line_args.h"

#include "engine/option_fields.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace morvane {

namespace {

// Lets the table rows below stay short; the view only points at the text, which is safe here
// because every call passes a string literal.
constexpr QLatin1StringView L(const char *text)
{
    return QLatin1StringView(text);
}

// A text of the table, marked with QT_TRANSLATE_NOOP in the "CommandLine" context.
QString translated(const char *text)
{
    // QT_TRANSLATE_NOOP only marks a text for extraction, so the lookup happens here at run time;
    // QCoreApplication::translate returns the source text itself when no translator supplies one.
    return QCoreApplication::translate("CommandLine", text);
}

// One instance per std::optional<QString> member, chosen by member pointer, so the table can hold
// a plain function pointer of the store signature; an empty value such as "/newext=" sets the
// field to an empty string, which differs from an absent option.
template <std::optional<QString> CommandLineRequest::*Member>
void storeText(CommandLineRequest &request, QStringView value)
{
    request.*Member = value.toString();
}

void storeCase(CommandLineRequest &request, QStringView value)
{
    // Any other word is "unchanged"; an empty value leaves the case as it is.
    if (value.isEmpty())
        return;
    // Words are matched ignoring ASCII case, so "/case=UPPER" gives Upper; "none", which the
    // shells offer after "=", matches no branch and so gives Unchanged.
    if (asciiEqualsIgnoreCase(value, u"lower"))
        request.caseChange = CaseChange::Lower;
    else if (asciiEqualsIgnoreCase(value, u"upper"))
        request.caseChange = CaseChange::Upper;
    else if (asciiEqualsIgnoreCase(value, u"title"))
        request.caseChange = CaseChange::Title;
    else if (asciiEqualsIgnoreCase(value, u"sentence"))
        request.caseChange = CaseChange::Sentence;
    else
        request.caseChange = CaseChange::Unchanged;
}

// Has no fault function, so any word other than skip or overwrite, including "number", a typo or
// an empty value, becomes AutoNumber.
void storeConflict(CommandLineRequest &request, QStringView value)
{
    if (asciiEqualsIgnoreCase(value, u"skip"))
        request.conflict = ConflictMode::Skip;
    else if (asciiEqualsIgnoreCase(value, u"overwrite"))
        request.conflict = ConflictMode::Overwrite;
    else
        request.conflict = ConflictMode::AutoNumber;
}

void storeOnError(CommandLineRequest &request, QStringView value)
{
    // Every word but "skip" gives Stop, but onErrorFault runs first in the parser and turns any
    // word other than stop or skip into a fault, so only those two reach this line.
    request.onError = asciiEqualsIgnoreCase(value, u"skip") ? OnError::Skip : OnError::Stop;
}

QString onErrorFault(QStringView value)
{
    // An empty result means the value is usable; an empty value is neither word and so is a fault.
    if (asciiEqualsIgnoreCase(value, u"stop") || asciiEqualsIgnoreCase(value, u"skip"))
        return {};
    return QCoreApplication::translate("CommandLine", "/onError takes stop or skip, not \"%1\".").arg(value);
}

void storeSort(CommandLineRequest &request, QStringView value)
{
    // sortFault has already accepted the word before store runs, so the parser reaches this only
    // for a word that sortKeyFromWord recognises.
    request.sort = sortKeyFromWord(value);
}

QString sortFault(QStringView value)
{
    if (sortKeyFromWord(value))
        return {};
    return QCoreApplication::translate("CommandLine",
                                       "Unknown sort key \"%1\": use /sort=name, date, size, taken or none.")
        .arg(value);
}

// ASCII letter case ignored, without a copy of the Latin-1 name.
bool nameIs(QStringView name, QLatin1StringView known)
{
    // Latin-1 has one unit per character, so unequal lengths can never match; "dryru" against
    // "dryrun" stops here.
    if (name.size() != known.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i)
        if (asciiLower(name[i].unicode()) != asciiLower(char16_t(uchar(known[i].toLatin1()))))
            return false;
    return true;
}

// Strips every leading and every trailing double quote on its own, so "\"a b\"" gives a b, a lone
// "\"" gives an empty value, and quotes inside the text stay.
QStringView unquoted(QStringView value)
{
    while (value.startsWith(u'"'))
        value = value.sliced(1);
    while (value.endsWith(u'"'))
        value.chop(1);
    return value;
}

QString choiceWords(const OptionField &field)
{
    QStringList words;
    for (QLatin1StringView word : field.choices)
        words.append(word);
    // Three choices a, b and c give "a|b|c"; the same text serves the fault message and
    // presetKeyPlaceholder.
    return words.join(QLatin1Char('|'));
}

// Why a preset-key option's value cannot be used, or an empty text.
QString keyOptionFault(const OptionField &field, QStringView value)
{
    switch (field.kind) {
    case OptionKind::Text:
        // Only the time-shift text field is checked; every other text field takes any value, the
        // empty one included.
        if (field.text == &OptionPanel::timeShift && !timeShiftSeconds(value))
            return QCoreApplication::translate(
                       "CommandLine", "--%1 takes [+|-][D ]HH:MM[:SS], e.g. +01:30 or \"-1 00:00\", not \"%2\".")
                .arg(field.key, value);
        return {};
    case OptionKind::Number:
        // A value counts as a whole number only when intOrDefault gives the same result with
        // default 0 as with default 1, so the default plays no part in the result.
        if (intOrDefault(value.toString(), 0) == intOrDefault(value.toString(), 1))
            return {};
        return QCoreApplication::translate("CommandLine", "--%1 takes a whole number, not \"%2\".")
            .arg(field.key, value);
    case OptionKind::Check:
        // Uses the same rule as checkOptionValue: true, false, 1 or 0.
        if (checkOptionValue(value))
            return {};
        return QCoreApplication::translate("CommandLine", "--%1 takes true or false, not \"%2\".")
            .arg(field.key, value);
    case OptionKind::Choice:
        if (choiceOptionIndex(field, value))
            return {};
        // The index range is counted from the field's choices: a field of three choices reads "(or
        // 0 to 2)".
        return QCoreApplication::translate("CommandLine", "--%1 takes %2 (or 0 to %3), not \"%4\".")
            .arg(field.key, choiceWords(field), QString::number(field.choiceCount() - 1), value);
    }
    // Reached only for a kind that no case above returns for; such a value is accepted.
    return {};
}

// "  /name=VALUE    what it does", further lines of the text under the first.
QString helpRow(const CommandLineOption &option)
{
    // The term is "/name", then "=PLACEHOLDER" for an option and ", /alias" when there is one:
    // help gives "/help, /?".
    QString term = QLatin1Char('/') + option.name;
    if (option.value)
        term += QLatin1Char('=') + translated(option.value);
    if (!option.alias.isEmpty())
        term += QStringLiteral(", /") + option.alias;
    // The text starts in its column when the term leaves two spaces before it, else three spaces on.
    constexpr qsizetype kTextColumn = 17; // after the two spaces of indent
    // Worked example: "/cli" is 4 long, so the gap is 13 and the text starts 2 + 4 + 13 = 19
    // characters in. "/case=lower|upper|title|sentence" is longer than 15, so it gets 3 spaces and
    // its first line is not aligned.
    const qsizetype gap = term.size() <= kTextColumn - 2 ? kTextColumn - term.size() : 3;
    QString row = QStringLiteral("  ") + term + QString(gap, u' ');
    // Splitting after translation lets a translation break its lines where it needs to; each
    // further line is indented by kTextColumn + 2 = 19 spaces, the column of an aligned first
    // line.
    const QStringList lines = translated(option.help).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i)
        row += (i > 0 ? QString(kTextColumn + 2, u' ') : QString()) + lines[i] + u'\n';
    return row;
}

QString helpRows(HelpSection section)
{
    // The heading comes first, then the rows of this section in table order; rows of other
    // sections are skipped.
    QString rows = helpSectionHeading(section) + u'\n';
    for (const CommandLineOption &option : commandLineOptions())
        if (option.section == section)
            rows += helpRow(option);
    return rows;
}

} // namespace

// The static array is built once, on the first call, and lives until the program ends. That keeps
// the pointers from findCommandLineOption valid and lets the parser turn one into a row index by
// subtracting table.data().
std::span<const CommandLineOption> commandLineOptions()
{
    using R = CommandLineRequest;
    using S = HelpSection;
    // New rows: see the comment at CommandLineOption in command_line_args.h.
    static const CommandLineOption options[] = {
        {
            .name = L("cli"),
            .section = S::Switches,
            .help = QT_TRANSLATE_NOOP("CommandLine", "run one batch from the command line"),
            .flag = &R::cli,
        },
        {
            .name = L("quiet"),
            .section = S::Switches,
            .help = QT_TRANSLATE_NOOP("CommandLine",
                                      "no window and no message boxes; messages are printed\n"
                                      "(information to stdout, warnings and errors to stderr)"),
            .flag = &R::quiet,
        },
        {
            .name = L("dryrun"),
            .section = S::Switches,
            .help = QT_TRANSLATE_NOOP("CommandLine",
                                      "build the preview only; touch no file. With /quiet the\n"
                                      "preview is printed: original path, TAB, new name, one\n"
                                      "line per file (TAB, CR, LF and \\ written as \\t \\r \\n \\\\)"),
            .flag = &R::dryRun,
        },
        {
            .name = L("regex"),
            .section = S::Switches,
            .help = QT_TRANSLATE_NOOP("CommandLine", "find and replace with regular expressions"),
            .flag = &R::regex,
        },
        {
            .name = L("undo"),
            .section = S::Switches,
            .help = QT_TRANSLATE_NOOP("CommandLine",
                                      "revert the last batch from its undo log instead; a file\n"
                                      "now standing at an old name is never replaced: that file\n"
                                      "stays at its new name and its line stays in the log"),
            .flag = &R::undo,
        },
        {
            .name = L("undo-history"),
            .section = S::Switches,
            .help = QT_TRANSLATE_NOOP("CommandLine",
                                      "list the batches that can still be undone, newest first\n"
                                      "(the last 20; older ones are reverted from the window)"),
            .flag = &R::undoHistory,
        },
        {
            .name = L("descending"),
            .section = S::Switches,
            .help = QT_TRANSLATE_NOOP("CommandLine", "with /sort: the other way round"),
            .flag = &R::descending,
        },
        {
            .name = L("help"),
            .section = S::Switches,
            .help = QT_TRANSLATE_NOOP("CommandLine", "show this text"),
            .flag = &R::help,
            .alias = L("?"),
        },

        {
            .name = L("pattern"),
            .section = S::Options,
            .value = QT_TRANSLATE_NOOP("CommandLine", "TEXT"),
            .help = QT_TRANSLATE_NOOP("CommandLine",
                                      "name pattern, e.g. {counter}_{name} or {taken:yyyymmdd_hhnnss};\n"
                                      "the keywords are listed in the window's pattern help (the\n"
                                      "\"?\" button beside the pattern)"),
            .store = &storeText<&R::pattern>,
        },
        {
            .name = L("start"),
            .section = S::Options,
            .value = QT_TRANSLATE_NOOP("CommandLine", "N"),
            .help = QT_TRANSLATE_NOOP("CommandLine", "first counter value"),
            .store = &storeText<&R::start>,
        },
        {
            .name = L("digits"),
            .section = S::Options,
            .value = QT_TRANSLATE_NOOP("CommandLine", "N"),
            .help = QT_TRANSLATE_NOOP("CommandLine", "counter digits (1 to 10)"),
            .store = &storeText<&R::digits>,
            .words = {L("1"), L("2"), L("3"), L("4"), L("5"), L("6"), L("7"), L("8"), L("9"), L("10")},
        },
        {
            .name = L("case"),
            .section = S::Options,
            .value = QT_TRANSLATE_NOOP("CommandLine", "lower|upper|title|sentence"),
            .help = QT_TRANSLATE_NOOP("CommandLine",
                                      "case of the new names, in every alphabet: title makes\n"
                                      "each word's first letter upper case, sentence only the\n"
                                      "name's first letter (other: unchanged)"),
            .store = &storeCase,
            .words = {L("lower"), L("upper"), L("title"), L("sentence"), L("none")},
        },
        {
            .name = L("find"),
            .section = S::Options,
            .value = QT_TRANSLATE_NOOP("CommandLine", "TEXT"),
            .help = QT_TRANSLATE_NOOP("CommandLine", "text to find in the new names"),
            .store = &storeText<&R::find>,
        },
        {
            .name = L("replace"),
            .section = S::Options,
            .value = QT_TRANSLATE_NOOP("CommandLine", "TEXT"),
            .help = QT_TRANSLATE_NOOP("CommandLine", "its replacement"),
            .store = &storeText<&R::replace>,
        },
        {
            .name = L("newext"),
            .section = S::Options,
            .value = QT_TRANSLATE_NOOP("CommandLine", "EXT"),
            .help = QT_TRANSLATE_NOOP("CommandLine", "new extension (empty: keep the extension)"),
            .store = &storeText<&R::newExt>,
        },
        {
            .name = L("conflict"),
            .section = S::Options,
            .value = QT_TRANSLATE_NOOP("CommandLine", "skip|overwrite|number"),
            .help = QT_TRANSLATE_NOOP("CommandLine", "when the target exists (default: number)"),
            .store = &storeConflict,
            .words = {L("skip"), L("overwrite"), L("number")},
        },
        {
            .name = L("preset"),
            .section = S::Options,
            .value = QT_TRANSLATE_NOOP("CommandLine", "FILE"),
            .help = QT_TRANSLATE_NOOP("CommandLine", "load a preset first; absent options then keep its values"),
            .store = &storeText<&R::preset>,
            .fileGlob = "*.json",
        },
        {
            .name = L("onError"),
            .section = S::Options,
            .value = QT_TRANSLATE_NOOP("CommandLine", "stop|skip"),
            .help = QT_TRANSLATE_NOOP("CommandLine",
                                      "when a file cannot be renamed: stop there (default),\n"
                                      "or skip it, go on, and list the failures at the end"),
            .store = &storeOnError,
            .fault = &onErrorFault,
            .words = {L("stop"), L("skip")},
        },
        {
            .name = L("sort"),
            .section = S::Options,
            .value = QT_TRANSLATE_NOOP("CommandLine", "name|date|size|taken|none"),
            .help = QT_TRANSLATE_NOOP("CommandLine",
                                      "order of the files before they are numbered:\n"
                                      "name as file managers list names (case ignored, numbers\n"
                                      "by value), date last written, size in bytes, taken the\n"
                                      "date a photo or video was taken (files without one last,\n"
                                      "by --takenFallback's time when set); ties by name. none\n"
                                      "(the default) keeps the order given, each folder's files\n"
                                      "in name order"),
            .store = &storeSort,
            .fault = &sortFault,
            .words = {L("name"), L("date"), L("size"), L("taken"), L("none")},
        },
        {
            .name = L("mask"),
            .section = S::Options,
            .value = QT_TRANSLATE_NOOP("CommandLine", "PATTERNS"),
            .help = QT_TRANSLATE_NOOP("CommandLine",
                                      "take only the files of folders that fit one of the\n"
                                      "patterns, e.g. \"*.jpg;*.png\" (* any text, ? one\n"
                                      "character, case ignored)"),
            .store = &storeText<&R::mask>,
        },

        {
            .name = L("folders"),
            .section = S::FolderItems,
            .help = QT_TRANSLATE_NOOP("CommandLine",
                                      "rename the folders given themselves, not their files\n"
                                      "(with --includeSubfolders=true every folder below them\n"
                                      "too; the deepest are renamed first). Folders are renamed\n"
                                      "in place only: copy and move refuse them."),
            .flag = &R::folders,
        },
    };
    // The array converts to a span of its full length, so adding a row needs no count anywhere.
    return options;
}

const CommandLineOption *findCommandLineOption(QStringView name)
{
    // The name is compared ignoring ASCII case, but the alias is compared exactly; the first row
    // in table order that fits is returned.
    for (const CommandLineOption &option : commandLineOptions())
        if (nameIs(name, option.name) || (!option.alias.isEmpty() && name == option.alias))
            return &option;
    return nullptr;
}

std::optional<bool> checkOptionValue(QStringView value)
{
    // "TRUE" and "True" count, but "1" and "0" are compared exactly, so " 1" or "01" gives
    // nullopt.
    if (asciiEqualsIgnoreCase(value, u"true") || value == u"1")
        return true;
    if (asciiEqualsIgnoreCase(value, u"false") || value == u"0")
        return false;
    return std::nullopt;
}

std::optional<int> choiceOptionIndex(const OptionField &field, QStringView value)
{
    // Words are tried before numbers; with three choices, "2" gives 2, "3" gives nullopt, and "+1"
    // is rejected by the guard below even though toInt parses it.
    for (int i = 0; i < field.choiceCount(); ++i)
        if (asciiEqualsIgnoreCase(value, QString(field.choices[i])))
            return i;
    bool ok = false;
    const int index = value.toInt(&ok);
    if (ok && index >= 0 && index < field.choiceCount() && !value.startsWith(u'+'))
        return index;
    return std::nullopt;
}

const OptionField *keyOptionField(QStringView name)
{
    const OptionField *field = findOptionField(name);
    if (!field)
        return nullptr;
    // A key that is also an option of the table (find, case, ...) is that option.
    const CommandLineOption *own = findCommandLineOption(name);
    // Only a table option hides the preset field. When the table's row of that name is a switch,
    // the field is kept, so the parser (which asks only when there is an "=") treats the name with
    // a value as a preset key and the bare name as the switch.
    return own && !own->isSwitch() ? nullptr : field;
}

CommandLineRequest parseCommandLineArgs(const QStringList &arguments)
{
    CommandLineRequest parsed;
    const std::span<const CommandLineOption> table = commandLineOptions();
    // One entry per table row, indexed the same way as the table.
    std::vector<bool> given(table.size(), false); // the first value of an option counts
    // Once set it is never cleared, so a second "--" is itself a path.
    bool onlyPaths = false;
    for (const QString &argument : arguments) {
        if (onlyPaths) {
            parsed.paths.append(argument);
            continue;
        }
        if (argument == u"--") {
            onlyPaths = true;
            continue;
        }
        QStringView body;
        // "/" alone, "-x" and plain names fail both tests and are paths; "--" alone was taken
        // above.
        if (argument.startsWith(u"--") && argument.size() > 2)
            body = QStringView(argument).sliced(2);
        else if (argument.startsWith(u'/') && argument.size() > 1)
            body = QStringView(argument).sliced(1);
        else {
            parsed.paths.append(argument);
            continue;
        }
        // Only the first "=" splits, so "--find=a=b" gives the name find and the value a=b.
        const qsizetype equals = body.indexOf(u'=');
        const QStringView name = equals < 0 ? body : body.first(equals);
        const QStringView value = equals < 0 ? QStringView() : unquoted(body.sliced(equals + 1));
        // Preset keys are looked up only with an "="; without one, only the table can name the
        // argument.
        const OptionField *keyField = equals >= 0 ? keyOptionField(name) : nullptr;
        // A matching preset key hides the table entirely for this argument.
        const CommandLineOption *option = keyField ? nullptr : findCommandLineOption(name);
        if (keyField) {
            // A preset key, such as --batchMode=copy; "regex" with a value is one too.
            const QString fault = keyOptionFault(*keyField, value);
            if (!fault.isEmpty()) {
                parsed.faults.append(fault);
                continue;
            }
            // A repeated preset key keeps its first value, but each later one is still checked for
            // a fault and still lands in recognized.
            const bool known = std::any_of(parsed.presetKeys.begin(), parsed.presetKeys.end(),
                                           [keyField](const PresetKeyValue &k) { return k.field == keyField; });
            if (!known)
                parsed.presetKeys.append({keyField, value.toString()});
        } else if (!option) {
            // "/name=x" may be a path; "--name=value" is meant as an option (a file of
            // that name is written ./--name=value or after --).
            if (argument.startsWith(u"--") && equals > 0) {
                parsed.faults.append(
                    QCoreApplication::translate("CommandLine", "Unknown option --%1").arg(name.toString()));
                continue;
            }
            // The whole argument is kept as the path, prefix included.
            parsed.paths.append(argument);
            continue;
        } else if (option->isSwitch()) {
            // Any value is refused, even one that reads as true, such as "/dryrun=1".
            if (equals >= 0) {
                parsed.faults.append(
                    QCoreApplication::translate("CommandLine", "The switch /%1 takes no value.").arg(name));
                continue;
            }
            // Setting the same switch twice leaves it true, so repeats are harmless.
            parsed.*option->flag = true;
        } else {
            // Only a missing "=" is a fault; "/pattern=" passes with an empty value.
            if (equals < 0) {
                parsed.faults.append(
                    QCoreApplication::translate("CommandLine", "The option /%1 needs a value: /%1=VALUE.").arg(name));
                continue;
            }
            // The fault check runs on every occurrence, so a bad second value is reported although
            // the first value was stored.
            if (const QString fault = option->fault ? option->fault(value) : QString(); !fault.isEmpty()) {
                parsed.faults.append(fault);
                continue;
            }
            // Valid because findCommandLineOption returns a pointer into the same static array
            // that table views.
            const size_t row = size_t(option - table.data());
            if (!given[row])
                option->store(parsed, value);
            given[row] = true;
        }
        // Switches, options and accepted preset keys all reach here, always written with "/" and
        // the value still quoted as typed: "--Find=\"a b\"" is kept as "/Find=\"a b\""; paths and
        // faults left the loop earlier.
        parsed.recognized.append(QLatin1Char('/') + body.toString());
    }
    return parsed;
}

QString presetKeyPlaceholder(const OptionField &field)
{
    switch (field.kind) {
    case OptionKind::Text:
        return QStringLiteral("TEXT");
    case OptionKind::Number:
        return QStringLiteral("N");
    case OptionKind::Check:
        return QStringLiteral("true|false");
    case OptionKind::Choice:
        // A choice field of three words a, b and c gives "a|b|c (or 0-2)".
        return choiceWords(field) + QStringLiteral(" (or 0-%1)").arg(field.choiceCount() - 1);
    }
    // Reached only for a kind that no case above returns for.
    return {};
}

QString usageIntro()
{
    // Fixed prose, translated as one block; the table rows are not part of it.
    return QCoreApplication::translate("CommandLine",
                                       "Usage: morvane [FILE|FOLDER...]\n"
                                       "       morvane /cli [/quiet] [OPTIONS] FILE|FOLDER...\n"
                                       "       morvane /cli [/quiet] /undo\n"
                                       "       morvane /cli [/quiet] /undo-history\n"
                                       "\n"
                                       "Renames files in a batch. Without /cli the window opens with the files and\n"
                                       "folders given. With /cli one batch runs without questions: the options are\n"
                                       "applied, the preview is built and the new names are applied.\n");
}

QString helpSectionHeading(HelpSection section)
{
    // Each section of the table has its own heading; the fallback empty text is reached only for a
    // value that no case returns for.
    switch (section) {
    case HelpSection::Switches:
        return QCoreApplication::translate("CommandLine", "Switches:");
    case HelpSection::Options:
        return QCoreApplication::translate("CommandLine", "Options:");
    case HelpSection::FolderItems:
        return QCoreApplication::translate("CommandLine", "Folders as items:");
    }
    return {};
}

QString presetKeysHeading()
{
    return QCoreApplication::translate("CommandLine",
                                       "Preset keys, applied after /preset= and before the options above:");
}

QString usageNotes()
{
    // Starts with a newline so that it stands apart from the preset key list printed just before
    // it.
    return QCoreApplication::translate(
        "CommandLine",
        "\n"
        "Every switch and option may also be written as --name or --name=value, in\n"
        "any letter case. Other arguments are files (added) and folders (their files\n"
        "added; with subfolders when the preset says so). A path whose name looks\n"
        "like an option, such as /pattern=x, can be written as /./pattern=x, and\n"
        "every argument after -- is a path. A destination folder is a full path or\n"
        "starts with ~/ for the home folder.\n"
        "\n"
        "Symbolic links are renamed and moved as links. Copy to folder copies the\n"
        "file a link points to, as cp does. One batch or undo runs at a time.\n"
        "\n"
        "New names keep : ? * < > | \" \\ where the target file system takes them\n"
        "(ext4, btrfs, XFS, tmpfs); on FAT, exFAT, NTFS and SMB shares they become _\n"
        "(said before anything moves), and --windowsSafe=true replaces them\n"
        "everywhere. / and control characters always become _.\n"
        "--transliterate=true spells every name in plain Latin letters;\n"
        "--normalize=nfc|nfd stores accents composed or decomposed (none: as each\n"
        "name has them); find and replace match both forms alike.\n"
        "--counterPerFolder=true starts {counter} again in each folder.\n"
        "Names that are not UTF-8 are listed with their odd bytes as \\xE9 and\n"
        "keep them unless renamed; --fromEncoding=cp1252|latin1|cp437|cp850|\n"
        "shift_jis|gbk|big5|koi8-r reads them as text, so caf\\xE9.txt becomes café.txt.\n"
        "\n"
        "Exit status: 0 all done, 1 something refused, left out or undone, 2 usage fault.\n");
}

QString usageText()
{
    // The order is: intro, switches, options, preset keys, notes, and last the folder items, which
    // come after the notes.
    QString text = usageIntro();
    text += u'\n' + helpRows(HelpSection::Switches);
    text += u'\n' + helpRows(HelpSection::Options);
    text += u'\n' + presetKeysHeading() + u'\n';
    QStringList ownOptions;
    for (const OptionField &field : optionFields()) {
        // A preset field is listed with its placeholder when the command line takes it as a preset
        // key; when a table option owns the name, only its key is collected for the sentence
        // below.
        if (keyOptionField(QString(field.key)))
            text += QStringLiteral("  --%1=%2\n").arg(field.key, presetKeyPlaceholder(field));
        else
            ownOptions.append(field.key);
    }
    // The keys are joined with ", " in the order optionFields() gives them.
    text += QCoreApplication::translate("CommandLine", "The preset keys %1 are the options of the same name above.\n")
                .arg(ownOptions.join(QStringLiteral(", ")));
    text += usageNotes();
    // The folder-items section is the only table section printed after the notes.
    text += u'\n' + helpRows(HelpSection::FolderItems);
    return text;
}

} // namespace morvane

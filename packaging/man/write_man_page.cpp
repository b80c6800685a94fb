// Writes the manual page morvane(1) to standard output at build time. The
// switches and options come from the command line's own table, the synopsis,
// notes and exit status from the prose of --help, and the keywords from the
// pattern help of the window, so the page says what the program says.
//
//   write_man_page VERSION DATE > morvane.1

#include "build_config.h"
#include "cli/command_line_args.h"
#include "engine/option_fields.h"
#include "ui/app_texts.h"

#include <QRegularExpression>
#include <QStringList>

#include <cstdio>

using namespace morvane;

namespace {

// Plain text as roff: backslashes and minus signs escaped, and a line that
// would start with a control character made literal.
QString roff(const QString &text)
{
    // Escapes each backslash as \e and each minus as \-, so that roff prints them literally
    // instead of reading an escape or a hyphen. For example, "a-b\c" becomes "a\-b\ec".
    QString out;
    for (QChar c : text) {
        if (c == u'\\')
            out += QStringLiteral("\\e");
        else if (c == u'-')
            out += QStringLiteral("\\-");
        else
            out += c;
    }
    // A leading "." or "'" would make roff read the line as a request. Escaping never changes the
    // first character, so this check after the loop still sees it, and the zero-width \& turns the
    // line into text.
    if (out.startsWith(u'.') || out.startsWith(u'\''))
        out.prepend(QStringLiteral("\\&"));
    return out;
}

QString bold(const QString &text)
{
    // Escapes the text itself and then switches back to roman, so the font change does not leak
    // into whatever follows. Pass plain text only, because markup would be escaped a second time.
    return QStringLiteral("\\fB") + roff(text) + QStringLiteral("\\fR");
}
QString italic(const QString &text)
{
    return QStringLiteral("\\fI") + roff(text) + QStringLiteral("\\fR");
}

// Names in capitals (FILE, TEXT, N) are placeholders: italic; the rest bold.
QString markUp(const QString &text)
{
    // Matches whole words made only of capitals. "/preset=FILE" gives bold "/preset=" and italic
    // "FILE", while "Usage" does not match because the lowercase letters that follow leave no word
    // boundary after the U.
    static const QRegularExpression placeholder(QStringLiteral("\\b[A-Z]+\\b"));
    QString out;
    qsizetype at = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // Only the text between placeholders goes bold, and empty gaps are skipped, so no empty
        // \fB\fR pair is emitted.
        if (m.capturedStart() > at)
            out += bold(text.mid(at, m.capturedStart() - at));
        out += italic(m.captured());
        at = m.capturedEnd();
    }
    // The text after the last placeholder, or the whole text when there is none.
    if (at < text.size())
        out += bold(text.mid(at));
    return out;
}

// A term with its text. Options use it, and so do the examples, where the term is the command and
// the description is the prose.
struct Entry {
    QString term;
    QString description;
};

// Trims the lines and joins each run of non-blank lines with single spaces; blank lines end a run
// and never yield an empty paragraph. For example, ["a", " b", "", "", "c"] gives ["a b", "c"].
QStringList paragraphs(const QStringList &lines)
{
    QStringList out;
    QString current;
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty()) {
            if (!current.isEmpty())
                out.append(current);
            current.clear();
        } else {
            current += (current.isEmpty() ? QString() : QStringLiteral(" ")) + line.trimmed();
        }
    }
    if (!current.isEmpty())
        out.append(current);
    return out;
}

// A row of the table as its term ("/sort=name|date|size|none") and its text on one line.
Entry entryOf(const CommandLineOption &option)
{
    // The value is appended only when present and the alias after a comma. For example, name
    // "sort" with value "name|date|size|none" gives "/sort=name|date|size|none".
    QString term = u'/' + option.name;
    if (option.value)
        term += u'=' + QString::fromUtf8(option.value);
    if (!option.alias.isEmpty())
        term += QStringLiteral(", /") + option.alias;
    // The help's paragraphs are joined into one line, so roff's guard against a leading control
    // character covers the whole text.
    return {term, paragraphs(QString::fromUtf8(option.help).split(u'\n')).join(u' ')};
}

void print(const QString &line)
{
    // Writes the UTF-8 bytes unchanged. Write errors are noticed only through the fflush at the
    // end of main.
    const QByteArray bytes = (line + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

void printParagraphs(const QStringList &paragraphs)
{
    // No .PP before the first paragraph: the section heading or the caller's own .PP already
    // starts it.
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            print(QStringLiteral(".PP"));
        print(roff(paragraphs[i]));
    }
}

void printTagged(const QString &termMarkUp, const QString &description)
{
    // .TP takes the next line as the tag and the following one as the indented body. The term
    // arrives already marked up, while the description is escaped here.
    print(QStringLiteral(".TP"));
    print(termMarkUp);
    print(roff(description));
}

// "0 done, 1 an error ..., 2 usage fault." as one tagged paragraph per code.
void printExitStatus(const QString &text)
{
    // A code is digits at the start or after ", ", followed by a space. The meaning runs to the
    // next match, whose ", " is not part of it. "0 done, 1 an error, 2 usage fault." gives "done",
    // "an error" and "usage fault", the final dot chopped.
    static const QRegularExpression code(QStringLiteral("(?:^|, )(\\d+) "));
    QList<QRegularExpressionMatch> codes;
    for (auto it = code.globalMatch(text); it.hasNext();)
        codes.append(it.next());
    // Text without any codes is printed as one plain paragraph.
    if (codes.isEmpty()) {
        print(roff(text));
        return;
    }
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const qsizetype end = i + 1 < codes.size() ? codes[i + 1].capturedStart() : text.size();
        QString meaning = text.mid(codes[i].capturedEnd(), end - codes[i].capturedEnd()).trimmed();
        if (meaning.endsWith(u'.'))
            meaning.chop(1);
        printTagged(bold(codes[i].captured(1)), meaning);
    }
}

// The keyword list of the pattern help: "{name} - what it is" lines, then
// the formatting examples.
void printKeywords(const QString &patternHelp)
{
    const QStringList lines = patternHelp.split(QRegularExpression(QStringLiteral("\r\n|\n")));
    bool inList = false;
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        // A heading is a line ending in ":" that is not itself a keyword. Only the four named
        // kinds open a list; any other heading closes it, so its lines are skipped until the next
        // listed heading. "Supported keywords" is not printed because the KEYWORDS section stands
        // in for it.
        if (trimmed.endsWith(u':') && !trimmed.startsWith(u'{')) {
            const bool supported = trimmed.startsWith(QStringLiteral("Supported keywords"));
            inList = supported || trimmed.startsWith(QStringLiteral("Formatting"))
                || trimmed.startsWith(QStringLiteral("Photo metadata"))
                || trimmed.startsWith(QStringLiteral("Audio tags"));
            if (inList && !supported)
                print(QStringLiteral(".PP\n") + roff(trimmed));
            continue;
        }
        // Within a list, only keyword lines count; other prose is dropped.
        if (!inList || !trimmed.startsWith(u'{'))
            continue;
        // Splits at the first " - ": "{name} - the name" gives tag "{name}" and body "the name".
        // Adding 3 skips the separator. A line without one, such as a formatting example, becomes
        // an untagged indented paragraph.
        const qsizetype dash = trimmed.indexOf(QStringLiteral(" - "));
        if (dash < 0) {
            print(QStringLiteral(".IP\n") + bold(trimmed));
            continue;
        }
        printTagged(bold(trimmed.first(dash)), trimmed.sliced(dash + 3));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // The first argument becomes the date of the .TH line; with no argument it stays empty.
    const QString date = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // The "Usage:" lines, then the description.
    const QStringList intro = usageIntro().split(u'\n');
    // The intro is expected to hold an empty line: the lines before it are the synopsis, and the
    // rest is the description.
    const qsizetype blank = intro.indexOf(QString());
    QStringList synopsis = intro.first(blank);
    // Only the first usage line carries the "Usage: " prefix; the indentation of the following
    // lines is removed by trimming.
    synopsis.first().remove(0, int(QStringLiteral("Usage: ").size()));
    for (QString &line : synopsis)
        line = line.trimmed();
    // The slice starts at the blank line, which the paragraphs function drops.
    const QStringList description = paragraphs(intro.sliced(blank));
    QStringList notes = paragraphs(usageNotes().split(u'\n'));
    QString exitStatus;
    // An exit-status note is moved to its own section only when it is the last paragraph. 13 is
    // the length of "Exit status: ".
    if (!notes.isEmpty() && notes.last().startsWith(QStringLiteral("Exit status: ")))
        exitStatus = notes.takeLast().sliced(13);

    print(QStringLiteral(".TH MORVANE 1 \"%1\" \"Morvane %2\" \"User Commands\"")
              .arg(date, QStringLiteral(MORVANE_VERSION_TEXT)));
    // Switches such as /preset=FILE are not to be broken at a hyphenation point.
    print(QStringLiteral(".nh"));
    print(QStringLiteral(".SH NAME"));
    // Already written in roff (\-), so it does not go through the escaping function, which would
    // double the backslash.
    print(QStringLiteral("morvane \\- rename many files at once with patterns, rules and a preview"));

    print(QStringLiteral(".SH SYNOPSIS"));
    for (qsizetype i = 0; i < synopsis.size(); ++i) {
        // .br breaks the line between usage forms without the spacing a new paragraph would add.
        if (i > 0)
            print(QStringLiteral(".br"));
        print(markUp(synopsis[i]));
    }

    print(QStringLiteral(".SH DESCRIPTION"));
    printParagraphs(description);
    print(QStringLiteral(".PP"));
    print(
        roff(QStringLiteral("In the window, files are collected with a dialog or by dropping files and folders on it, "
                            "the rules are set, the preview shows every new name beside the old one, and the names are "
                            "applied in place or by copying or moving the files into a folder. Every batch is logged, "
                            "and the last one can be undone.")));

    print(QStringLiteral(".SH OPTIONS"));
    auto printSection = [](HelpSection section) {
        // Drops the heading's last character, its trailing colon, and lists the options of that
        // section in table order.
        print(QStringLiteral(".SS ") + roff(helpSectionHeading(section).chopped(1)));
        for (const CommandLineOption &option : commandLineOptions()) {
            if (option.section == section) {
                const Entry entry = entryOf(option);
                printTagged(markUp(entry.term), entry.description);
            }
        }
    };
    printSection(HelpSection::Switches);
    printSection(HelpSection::Options);
    print(QStringLiteral(".SS ") + roff(presetKeysHeading().chopped(1)));
    QStringList ownOptions;
    for (const OptionField &field : optionFields()) {
        // Keys for which keyOptionField is false are not listed one by one; instead they are named
        // together in the sentence that follows the list.
        if (!keyOptionField(QString(field.key))) {
            ownOptions.append(field.key);
            continue;
        }
        printTagged(markUp(QStringLiteral("--%1=%2").arg(field.key, presetKeyPlaceholder(field))), QString());
    }
    print(QStringLiteral(".PP"));
    print(roff(QStringLiteral("The preset keys %1 are the options of the same name above.")
                   .arg(ownOptions.join(QStringLiteral(", ")))));
    // Folder items come after the preset keys, and the notes close the OPTIONS section.
    printSection(HelpSection::FolderItems);
    if (!notes.isEmpty()) {
        print(QStringLiteral(".PP"));
        printParagraphs(notes);
    }

    print(QStringLiteral(".SH KEYWORDS"));
    print(roff(QStringLiteral("A pattern is plain text with keywords in braces; each keyword stands for a "
                              "value of the file being renamed.")));
    printKeywords(patternHelpText());

    // This section appears only when the notes ended in an exit-status paragraph.
    if (!exitStatus.isEmpty()) {
        print(QStringLiteral(".SH EXIT STATUS"));
        printExitStatus(exitStatus);
    }

    print(QStringLiteral(".SH ENVIRONMENT"));
    printTagged(bold(QStringLiteral("XDG_DATA_HOME")),
                QStringLiteral("Folder of the undo log; when unset or not an absolute path, ~/.local/share is used."));
    printTagged(bold(QStringLiteral("APPDATA")),
                QStringLiteral("When set and not empty, used in place of XDG_DATA_HOME."));

    print(QStringLiteral(".SH FILES"));
    printTagged(italic(QStringLiteral("$XDG_DATA_HOME/Quenzel/Morvane/last_rename.csv")),
                QStringLiteral("The undo log of the last batch: one line per renamed, copied or moved file. "
                               "/undo and the window's undo button read it."));
    printTagged(italic(QStringLiteral("$XDG_DATA_HOME/Quenzel/Morvane/last_rename.csv.unfinished")),
                QStringLiteral("Present only while a batch runs, or after one was cut short; "
                               "the next undo takes it into account."));
    printTagged(italic(QStringLiteral("*.json")),
                QStringLiteral("Presets: the rule set saved from the window, loaded with /preset=FILE. "
                               "They live wherever the user saves them."));

    print(QStringLiteral(".SH EXAMPLES"));
    // In the C++ literal "\\d" is a single backslash, which roff then prints through \e.
    const QList<Entry> examples = {
        {QStringLiteral("morvane ~/Pictures/Holiday"), QStringLiteral("Open the window with the files of a folder.")},
        {QStringLiteral("morvane /cli /quiet /dryrun '/pattern={counter}_{name}' /digits=3 ~/Pictures/Holiday"),
         QStringLiteral("Print the new names without renaming anything.")},
        {QStringLiteral("morvane /cli /quiet '/pattern={modified:yyyy-MM-dd}_{name}' /case=lower *.jpg"),
         QStringLiteral("Put the modification date in front of every name, in lower case.")},
        {QStringLiteral("morvane /cli /quiet /regex '/find=^IMG_(\\d+)' '/replace=photo_$1' ~/Pictures/Holiday"),
         QStringLiteral("Replace with a regular expression and a group.")},
        {QStringLiteral("morvane /cli /quiet /preset=holiday.json /conflict=skip ~/Pictures/Holiday"),
         QStringLiteral("Apply a saved preset and skip names that are taken.")},
        {QStringLiteral("morvane /cli /quiet /undo"), QStringLiteral("Revert the last batch.")},
    };
    // Each example is a paragraph of prose followed by the command, indented with .RS/.RE and kept
    // unfilled between .EX and .EE.
    for (const Entry &example : examples) {
        print(QStringLiteral(".PP"));
        print(roff(example.description));
        print(QStringLiteral(".PP"));
        print(QStringLiteral(".RS"));
        print(QStringLiteral(".EX"));
        print(roff(example.term));
        print(QStringLiteral(".EE"));
        print(QStringLiteral(".RE"));
    }

    print(QStringLiteral(".SH SEE ALSO"));
    print(roff(QStringLiteral(MORVANE_HOME_PAGE)));
    // Returns nonzero when the buffered output could not be written, so a page cut short does not
    // pass as success.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

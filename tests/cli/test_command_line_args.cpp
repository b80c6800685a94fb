/*
 * Checks the command-line parser with data tables: each argument list goes through
 * parseCommandLineArgs, and the result is compared for which words were recognized as options,
 * which were kept as paths, how many faults came up and whether help was asked for. Further slots
 * check the typed values the parser sets (find text, case, sort, conflict, error mode, preset
 * keys), that usageText() names every option and every key of optionFields(), the exact wording of
 * two fault messages, and how dryRunLine escapes control characters. Nothing here touches files;
 * every check works on strings.
 */
#include "cli/command_line_args.h"
#include "cli/console_run.h"
#include "engine/option_fields.h"

#include <QRegularExpression>
#include <QTest>

using namespace morvane;

class TestCommandLineArgs : public QObject {
    Q_OBJECT
private slots:
    void classify_data()
    {
        // Each row gives the raw words, the words expected back in recognized, the words kept as
        // paths, the number of faults and the help flag; a word that is a fault shows up in
        // neither list.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<int>("faults");
        QTest::addColumn<bool>("help");
        using L = QStringList;
        // clang-format off
        QTest::newRow("switches in any case") << L{"/CLI", "/DryRun"} << L{"/CLI", "/DryRun"} << L{} << 0 << false;
        // A double dash comes back spelled with a single slash, and only the text before the first
        // = is taken as the name, so the value a=b stays whole.
        QTest::newRow("double dash spelling") << L{"--cli", "--find=a=b"} << L{"/cli", "/find=a=b"} << L{} << 0 << false;
        QTest::newRow("absolute paths are paths") << L{"/home/u/x.jpg", "/tmp"} << L{} << L{"/home/u/x.jpg", "/tmp"} << 0 << false;
        // The name must match exactly, so a longer name, a single dash and an added digit all
        // leave the word as a path, with no fault.
        QTest::newRow("unknown name is a path") << L{"/patterns=x", "-cli", "--cli2"} << L{} << L{"/patterns=x", "-cli", "--cli2"} << 0 << false;
        // A slash-separated path that merely contains a name after its first character is still a
        // path.
        QTest::newRow("a path spelled around a name") << L{"/./pattern=x", "//pattern=x"} << L{} << L{"/./pattern=x", "//pattern=x"} << 0 << false;
        // The -- itself is dropped, and every word after it is a path, even one that would
        // otherwise be a switch or a help request.
        QTest::newRow("after -- only paths") << L{"/cli", "--", "/dryrun", "--help"} << L{"/cli"} << L{"/dryrun", "--help"} << 0 << false;
        // A switch given a value is one fault and is dropped from both lists, while /cli before it
        // still counts.
        QTest::newRow("switch with a value") << L{"/cli", "/dryrun=1"} << L{"/cli"} << L{} << 1 << false;
        // An option that takes a value but has none is a fault, in either spelling, rather than a
        // path: two faults here.
        QTest::newRow("option without a value") << L{"/cli", "/pattern", "--find"} << L{"/cli"} << L{} << 2 << false;
        QTest::newRow("empty value is a value") << L{"/pattern="} << L{"/pattern="} << L{} << 0 << false;
        QTest::newRow("help spellings") << L{"/?"} << L{"/?"} << L{} << 0 << true;
        // Help may come anywhere and in any case; the other words are still sorted, so x stays a
        // path.
        QTest::newRow("help double dash") << L{"x", "--HELP"} << L{"/HELP"} << L{"x"} << 0 << true;
        QTest::newRow("preset keys with values, any case")
            << L{"--batchMode=copy", "/REMOVEFIRST=2", "--regex=true", "--destination=~/x"}
            << L{"/batchMode=copy", "/REMOVEFIRST=2", "/regex=true", "/destination=~/x"} << L{} << 0 << false;
        // Unlike /pattern, a preset key written without = is kept as a path and raises no fault.
        QTest::newRow("a preset key without a value is a path") << L{"--batchMode"} << L{} << L{"--batchMode"} << 0 << false;
        // Five words, five faults: an unknown mode, a mode number outside 0 to 2, a count that is
        // not a number, an empty count, and yes for a true/false key.
        QTest::newRow("unusable preset key values")
            << L{"--batchMode=teleport", "--batchMode=3", "--removeFirst=two", "--removeFirst=", "--touchModifiedNow=yes"}
            << L{} << L{} << 5 << false;
        QTest::newRow("sort keys") << L{"/sort=Date", "/sort=\"size\"", "/descending"}
                                   << L{"/sort=Date", "/sort=\"size\"", "/descending"} << L{} << 0 << false;
        // An empty sort value is a fault, unlike the empty /pattern= above, which is accepted as a
        // value.
        QTest::newRow("unknown sort key") << L{"/sort=age", "/sort="} << L{} << L{} << 2 << false;
        // A lone slash or dash, or three dashes, names no option and is kept as a path.
        QTest::newRow("lone slash and dashes") << L{"/", "-", "---"} << L{} << L{"/", "-", "---"} << 0 << false;
        // clang-format on
    }
    void classify()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, options);
        QFETCH(QStringList, paths);
        QFETCH(int, faults);
        QFETCH(bool, help);
        const CommandLineRequest parsed = parseCommandLineArgs(arguments);
        QCOMPARE(parsed.recognized, options);
        QCOMPARE(parsed.paths, paths);
        QCOMPARE(parsed.faults.size(), faults);
        QCOMPARE(parsed.help, help);
    }

    void optionValues_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected"); // the find text; "<absent>" when not given
        using L = QStringList;
        // clang-format off
        QTest::newRow("name in upper case") << L{"/FIND=x"} << "x";
        QTest::newRow("empty value") << L{"/find="} << "";
        QTest::newRow("rest after first =") << L{"/find=a=b"} << "a=b";
        QTest::newRow("surrounding quotes removed") << L{"/find=\"x y\""} << "x y";
        // Every leading and trailing quote is stripped while inner ones stay, so the value written
        // here comes out as a"b.
        QTest::newRow("every outer quote removed") << L{"/find=\"\"a\"b\"\""} << "a\"b";
        QTest::newRow("first one counts") << L{"/find=1", "/FIND=2"} << "1";
        QTest::newRow("prefix of a longer name") << L{"/finder=1"} << "<absent>";
        QTest::newRow("switch form is not an option") << L{"/find"} << "<absent>";
        // Only ASCII letters are folded, so the non-ASCII capital in this name does not match find
        // and find stays absent.
        QTest::newRow("non-ASCII letters are not folded") << L{"/F\u0130ND=1"} << "<absent>";
        // clang-format on
    }
    void optionValues()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        // value_or turns an absent find into the marker, so an absent value and an empty one
        // compare differently.
        QCOMPARE(parseCommandLineArgs(arguments).find.value_or(QStringLiteral("<absent>")), expected);
    }

    // Words become typed values once, in the parser; the first option given counts.
    void typedValues()
    {
        // Here /cli=1 is the only fault, /regexx is kept as a path so regex stays off, and of the
        // two /case words and the two --batchMode words only the first counts.
        const CommandLineRequest r =
            parseCommandLineArgs({"/CLI", "/cli=1", "/regexx", "/Dryrun", "/case=Title", "/case=upper", "/conflict=ask",
                                  "/sort=Date", "/onError=SKIP", "--batchMode=copy", "--BATCHMODE=move"});
        QVERIFY(r.cli && r.dryRun && !r.regex && !r.help);
        QCOMPARE(r.paths, QStringList{"/regexx"});
        QCOMPARE(r.faults.size(), 1);
        QCOMPARE(r.caseChange, CaseChange::Title);
        // The word ask maps to AutoNumber.
        QCOMPARE(r.conflict, ConflictMode::AutoNumber);
        QCOMPARE(r.sort, SortKey::Date);
        QCOMPARE(r.onError, OnError::Skip);
        // Repeated preset keys, in any case, collapse into one entry that keeps the first value.
        QCOMPARE(r.presetKeys.size(), 1);
        QCOMPARE(r.presetKeys[0].value, QStringLiteral("copy"));
        // An empty /case= is no case at all; /case=none is "unchanged".
        QCOMPARE(parseCommandLineArgs({"/case="}).caseChange, std::nullopt);
        QCOMPARE(parseCommandLineArgs({"/case=none"}).caseChange, CaseChange::Unchanged);
        // A second /onError word is still checked even though the first one already counted, and
        // its unusable value gives a fault.
        QCOMPARE(parseCommandLineArgs({"/onError=skip", "/onError=later"}).faults,
                 QStringList{"/onError takes stop or skip, not \"later\"."});
    }

    void usageListsEverything()
    {
        const QString usage = usageText();
        for (const char *name :
             {"/cli", "/quiet", "/dryrun", "/regex", "/undo", "/help", "/?", "/pattern=", "/start=", "/digits=",
              "/case=", "/find=", "/replace=", "/newext=", "/conflict=", "/preset=", "/sort=", "/descending", "/mask="})
            QVERIFY2(usage.contains(QLatin1String(name)), name);
        // Every preset key, from the same table the presets use.
        const QString ownOptions = usage.section(QStringLiteral("The preset keys "), 1).section(u'\n', 0, 0);
        // The heading must be found: the words on its line are the preset keys that the usage text
        // covers through its own options instead of a --key= entry.
        QVERIFY(!ownOptions.isEmpty());
        // Each key from optionFields() must appear either as --key= or as one of those words,
        // split on spaces and commas.
        for (const OptionField &field : optionFields())
            QVERIFY2(usage.contains(QStringLiteral("--%1=").arg(field.key))
                         || ownOptions.split(QRegularExpression(QStringLiteral("[ ,]+"))).contains(field.key),
                     field.key.data());
        // The exact spellings for a choice key and a number key, including the numeric range for
        // the mode.
        QVERIFY(usage.contains(QLatin1String("--batchMode=rename|copy|move (or 0-2)")));
        QVERIFY(usage.contains(QLatin1String("--removeFirst=N")));
    }

    void faultMessages()
    {
        // The key is matched in any case, but the message spells it the way the usage text does.
        QCOMPARE(parseCommandLineArgs({"--batchmode=teleport"}).faults,
                 QStringList{"--batchMode takes rename|copy|move (or 0 to 2), not \"teleport\"."});
        QCOMPARE(parseCommandLineArgs({"/sort=age"}).faults,
                 QStringList{"Unknown sort key \"age\": use /sort=name, date, size, taken or none."});
    }

    void dryRunLineEscapes()
    {
        // In the old path, backslash, tab, CR and LF each become a two-character escape; a plain
        // tab then separates the path from the new name.
        QCOMPARE(dryRunLine(QStringLiteral("/a\\b/c\td\r\ne.txt"), QStringLiteral("n_.txt")),
                 QStringLiteral("/a\\\\b/c\\td\\r\\ne.txt\tn_.txt"));
    }
};

QTEST_GUILESS_MAIN(TestCommandLineArgs)
#include "test_command_line_args.moc"

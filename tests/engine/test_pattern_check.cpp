// What a pattern leaves as typed, and a counter that outgrows its digits.

#include "engine/keyword_help.h"
#include "engine/pattern_check.h"

#include <QRegularExpression>
#include <QSet>

#include <QTest>

using namespace morvane;

// Data-driven tests of the pattern checks: unknownKeywords lists each brace token that is no
// keyword, and patternWarnings turns those, and a counter too long for its digits, into messages.
class TestPatternCheck : public QObject {
    Q_OBJECT
private slots:
    void unknownKeywords_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("unknown");
        // clang-format off
        QTest::newRow("all known") << "{counter}_{NAME}.{ext}{modified:yyyy-mm}{imgw}{artist}{name:1:3}" << QStringList();
        QTest::newRow("mistyped") << "{bogus}_{name}" << QStringList{"{bogus}"};
        // A "{" with no closing brace is reported from the "{" to the end of the pattern.
        QTest::newRow("half typed") << "{name}_{modified:yyyy-m" << QStringList{"{modified:yyyy-m"};
        // The first "{" meets another "{" before any "}", so it counts as text and only "{name}"
        // is checked.
        QTest::newRow("brace as text before a keyword") << "a{b{name}" << QStringList();
        QTest::newRow("plain braces") << "set {1}" << QStringList{"{1}"};
        QTest::newRow("no braces") << "photo" << QStringList();
        // clang-format on
    }
    void unknownKeywords()
    {
        QFETCH(QString, pattern);
        QTEST(morvane::unknownKeywords(pattern), "unknown");
    }

    void warnings()
    {
        OptionPanel options;
        options.pattern = "{bogus}_{counter}_{modified:yyyy";
        QCOMPARE(patternWarnings(options, 999),
                 (QStringList{"{bogus} is not a keyword: it stays as typed",
                              "{modified:yyyy has no closing brace: it stays as typed"}));
        // 20,000 files with three digits: 999, then 1000 out of order.
        options.pattern = "{counter}_{name}";
        // The counter reaches 1000 at row 1000, so it starts at 1 and steps by 1; 20,000 rows end
        // at 20000, which needs 5 digits.
        QCOMPARE(patternWarnings(options, 20000),
                 QStringList{"The counter reaches 1000 at row 1000, more than its 3 digit(s): set the digits to 5 to "
                             "keep the names in order"});
        options.counterStart = "10";
        // From 10, row n holds 9 + n, so 990 rows end at 999, still three digits.
        QCOMPARE(patternWarnings(options, 990), QStringList());
        // One row more reaches 1000; only the first 35 characters are compared, which leaves out
        // the digits advice.
        QCOMPARE(patternWarnings(options, 991).value(0).left(35), "The counter reaches 1000 at row 991");
        options.pattern = "{name}";
        QCOMPARE(patternWarnings(options, 20000), QStringList());
    }

    // The Insert menu offers what the help names, every group filled, and nothing that is no keyword.
    void insertMenuMatchesTheHelp()
    {
        QSet<QString> offered;
        QSet<int> groups;
        for (const KeywordInsert &insert : keywordInserts()) {
            // Every menu entry must hold only known keywords, and none may appear twice.
            QVERIFY2(morvane::unknownKeywords(insert.text).isEmpty(), qPrintable(insert.text));
            QVERIFY2(!offered.contains(insert.text), qPrintable(insert.text));
            offered.insert(insert.text);
            groups.insert(int(insert.menu));
        }
        // Counts distinct groups: with groups numbered from zero, each one up to
        // KeywordMenu::Audio must hold an entry.
        QCOMPARE(groups.size(), int(KeywordMenu::Audio) + 1);
        // Each brace token without inner braces in a help line must be one that the menu offers.
        static const QRegularExpression keyword(QStringLiteral("\\{[^{}]+\\}"));
        for (const KeywordHelp &row : keywordHelpLines())
            for (const QRegularExpressionMatch &m : keyword.globalMatch(QString::fromLatin1(row.line)))
                QVERIFY2(offered.contains(m.captured()), qPrintable(m.captured()));
    }
};

QTEST_GUILESS_MAIN(TestPatternCheck)
#include "test_pattern_check.moc"

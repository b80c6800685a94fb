/*
 * Tests FindReplace, the step that rewrites each name. Plain mode matches the find text literally.
 * Regex mode runs a pattern with a rich replacement syntax: numbered and named groups, $&, $`, $',
 * $+, $_ and case conversions. The cases cover Unicode normal forms, locale-dependent case
 * mapping, surrogate pairs, limits on backtracking and growth, compile errors raised lazily as
 * MorvaneError, and reuse of one object across many names. The Regex helper fixes a US English
 * locale unless a test passes another, so results do not depend on the machine's locale.
 */
#include "engine/find_replace.h"
#include "engine/morvane_error.h"
#include "engine/replacement_text.h"

#include <QTest>

using namespace morvane;

namespace {
const QLocale kUs(QLocale::English, QLocale::UnitedStates);

// Builds a regex-mode FindReplace (third argument true) and applies it to one text.
QString Regex(const QString &find, const QString &replace, const QString &text, const QLocale &locale = kUs)
{
    return FindReplace(find, replace, true, locale).apply(text);
}
} // namespace

class TestFindReplace : public QObject {
    Q_OBJECT
private slots:
    void plain_data()
    {
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replace");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("case matters") << "a" << "b" << "Aaa" << "Abb";
        // Matches do not overlap: "aa" in "aaa" matches once at the start and the last a is kept.
        QTest::newRow("no overlap") << "aa" << "b" << "aaa" << "ba";
        QTest::newRow("regex characters are plain") << "." << "_" << "a.b.c" << "a_b_c";
        // Each a becomes aa once, and the inserted text is never searched again, so 3 characters
        // become 6 and the search does not loop.
        QTest::newRow("inserted text not searched") << "a" << "aa" << "aaa" << "aaaaaa";
        // In plain mode $& and \1 are copied literally.
        QTest::newRow("replacement forms are plain") << "b" << "$&\\1" << "abc" << "a$&\\1c";
        QTest::newRow("empty find is off") << "" << "x" << "abc" << "abc";
        QTest::newRow("prefix of the pattern") << "IMG" << "" << "IMG_photo" << "_photo";
        // clang-format on
    }

    void plain()
    {
        QFETCH(QString, find);
        QFETCH(QString, replace);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(FindReplace(find, replace, false).apply(text), expected);
    }

    // A name written by macOS (decomposed) and one typed on Linux (composed)
    // are found alike; a name that only matched nothing keeps its bytes.
    void normalForms_data()
    {
        QTest::addColumn<bool>("regex");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replace");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // nfc holds é as one code point; nfd holds e followed by the combining acute U+0301.
        const QString nfc = QStringLiteral("Caf\u00e9 noir");
        const QString nfd = QStringLiteral("Cafe\u0301 noir");
        // clang-format off
        QTest::newRow("composed find, decomposed name") << false << QStringLiteral("Caf\u00e9") << "Tea" << nfd << "Tea noir";
        QTest::newRow("decomposed find, composed name") << false << QStringLiteral("Cafe\u0301") << "Tea" << nfc << "Tea noir";
        // The composed é matches the e plus accent in nfd, and both code points are replaced by
        // "e".
        QTest::newRow("accent alone") << false << QStringLiteral("\u00e9") << "e" << nfd << "Cafe noir";
        // Only the matched part changes; the rest of the name keeps its decomposed form.
        QTest::newRow("decomposed name stays decomposed") << false << "noir" << "blanc" << nfd
                                                          << QStringLiteral("Cafe\u0301 blanc");
        QTest::newRow("no match keeps the bytes") << false << "x" << "y" << nfd << nfd;
        // A plain "e" does not match the e that carries the combining accent, since together they
        // form one é.
        QTest::newRow("base letter is not the accented one") << false << "e" << "a" << nfd << nfd;
        QTest::newRow("regex, composed pattern") << true << QStringLiteral("(?i)caf\u00e9") << "Tea" << nfd << "Tea noir";
        QTest::newRow("regex, class of accents") << true << QStringLiteral("[\u00e8\u00e9]") << "e" << nfd << "Cafe noir";
        // clang-format on
    }

    void normalForms()
    {
        QFETCH(bool, regex);
        QFETCH(QString, find);
        QFETCH(QString, replace);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(FindReplace(find, replace, regex).apply(text), expected);
    }

    // Every replacement form, on "ab12cd" with the pattern (?<x>b)(1)(2):
    // the match is "b12", groups 1-3 are "b", "1", "2", and x is group 1.
    void replacementForms_data()
    {
        QTest::addColumn<QString>("replace");
        QTest::addColumn<QString>("expected");
        auto row = [](const char *tag, const QString &r, const QString &e) { QTest::newRow(tag) << r << e; };
        row("$0", "[$0]", "a[b12]cd");
        row("\\0", "[\\0]", "a[b12]cd");
        row("$1", "$1", "abcd");
        row("\\3", "\\3", "a2cd");
        // Only three groups exist, so $12 reads as $1 followed by "2", giving "b2".
        row("two digits, too few groups", "$12", "ab2cd");
        // A leading zero still names a group: $03 is group 3, "2".
        row("two digits, leading zero", "$03", "a2cd");
        row("\\ two digits", "\\12", "ab2cd");
        // A group past the count yields nothing.
        row("group beyond count", "$9", "acd");
        // $99 falls back to $9, which is empty, followed by a literal "9".
        row("two digits beyond", "$99", "a9cd");
        row("${n}", "${2}", "a1cd");
        row("${name}", "${x}", "abcd");
        row("${unknown name}", "${nope}", "acd");
        // A huge group number gives an empty result rather than an error.
        row("${large}", "${99999999999}", "acd");
        // Malformed, empty or unclosed braces are copied as they stand.
        row("${malformed}", "${a b}", "a${a b}cd");
        row("${empty}", "${}", "a${}cd");
        row("${ unclosed", "${x", "a${xcd");
        row("\\g<name>", "\\g<x>", "abcd");
        row("\\g<unknown>", "\\g<nope>", "acd");
        row("\\g<unclosed", "\\g<x", "a\\g<xcd");
        row("$&", "$&", "ab12cd");
        row("\\&", "\\&", "ab12cd");
        // $` inserts the text before the match, "a", so the result is "a" + "a" + "cd".
        row("$`", "$`", "aacd");
        row("\\`", "\\`", "aacd");
        // $' inserts the text after the match: "a" + "cd" + "cd".
        row("$'", "$'", "acdcd");
        row("\\'", "\\'", "acdcd");
        // $+ is the last group, "2". $_ is the whole input.
        row("$+", "$+", "a2cd");
        row("\\+", "\\+", "a2cd");
        row("$_", "($_)", "a(ab12cd)cd");
        row("$$", "$$", "a$cd");
        row("\\$", "\\$", "a$cd");
        row("\\\\", "\\\\", "a\\cd");
        row("lone $ at end", "x$", "ax$cd");
        row("lone \\ at end", "x\\", "ax\\cd");
        row("$ before other", "$x", "a$xcd");
        row("\\ before other", "\\q\\_", "a\\q\\_cd");
        row("side by side", "$1$2\\3", "ab12cd");
        // $$ gives "$", and the following 1 stays a plain digit.
        row("$$ then digit", "$$1", "a$1cd");
        // $ is literal here, then \1 inserts "b".
        row("$ then backslash form", "$\\1", "a$bcd");
        row("\\\\ then digit", "\\\\1", "a\\1cd");
        // The inserted "cd" and "b12" are not read again as replacement syntax.
        row("inserted text not reread", "$'$&", "acdb12cd");
        row("\\U", "\\U1\\u2", "aB1cd");
        // As with $12, \U12 takes group 1 and leaves "2" literal.
        row("\\U two digits, too few groups", "\\U12", "aB2cd");
        row("\\U without digit", "\\U", "a\\Ucd");
    }

    void replacementForms()
    {
        QFETCH(QString, replace);
        QFETCH(QString, expected);
        QCOMPARE(Regex("(?<x>b)(1)(2)", replace, "ab12cd"), expected);
    }

    // With eleven groups, $10, \11 and ${11} take two digits, while $1x reads one digit and leaves
    // "x".
    void moreThanNineGroups()
    {
        const QString find = "(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)";
        QCOMPARE(Regex(find, "$10|\\11|${11}|$1x", "abcdefghijk"), QStringLiteral("j|k|k|ax"));
        QCOMPARE(Regex(find, "\\U11\\L1", "abcdefghijk"), QStringLiteral("Ka"));
    }

    void conversions_data()
    {
        QTest::addColumn<QString>("replace");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("U full mapping") << "\\U1" << "straße" << "STRASSE";
        QTest::newRow("L") << "\\l1" << QStringLiteral("ÀB c") << QStringLiteral("àb c");
        // \F uppercases the first letter and lowers the rest.
        QTest::newRow("F") << "\\F1" << "hELLO wORLD" << "Hello world";
        QTest::newRow("F ASCII first only") << "\\f1" << QStringLiteral("élan ÉTÉ") << QStringLiteral("élan été");
        // A non-ASCII first letter keeps its case under \F while the rest is lowered. The row
        // above shows the same first-letter rule for \f.
        QTest::newRow("F non-ASCII first kept") << "\\F1" << QStringLiteral("ÉLAN") << QStringLiteral("Élan");
        QTest::newRow("I words") << "\\I1" << "hELLO wORLD" << "Hello World";
        // Each of these characters ends a word, so the next letter starts one. The row below lists
        // characters that do not.
        QTest::newRow("I delimiters") << "\\i1" << "a-b.c(d[e{f#g+h,i" << "A-B.C(D[E{F#G+H,I";
        QTest::newRow("I not delimiters") << "\\I1" << "a_b/c'd;e" << "A_b/c'd;e";
        // A leading apostrophe is passed over to the first letter, but an apostrophe inside a word
        // starts nothing.
        QTest::newRow("I apostrophe") << "\\I1" << "'tis o'neil" << "'Tis O'neil";
        QTest::newRow("I middle dot") << "\\I1" << QStringLiteral("a·b") << QStringLiteral("A·B");
        // A digit starts the word, so the d after it stays lowercase.
        QTest::newRow("I digit start") << "\\I1" << "3d x" << "3d X";
        QTest::newRow("I non-ASCII") << "\\I1" << QStringLiteral("émile ÖL") << QStringLiteral("Émile Öl");
        // A letter stored as a surrogate pair is uppercased as one character.
        QTest::newRow("I supplementary letter") << "\\I1" << QStringLiteral("𐐨x") << QStringLiteral("𐐀x");
        // clang-format on
    }

    void conversions()
    {
        QFETCH(QString, replace);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The pattern captures the whole text as group 1.
        QCOMPARE(Regex("^(.+)$", replace, text), expected);
    }

    void conversionsFollowTheLocale()
    {
        const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
        // The Turkish locale maps i to dotted capital İ; the US locale gives plain I.
        QCOMPARE(Regex("(.+)", "\\U1", "istanbul", turkish), QStringLiteral("İSTANBUL"));
        QCOMPARE(Regex("(.+)", "\\U1", "istanbul", kUs), QStringLiteral("ISTANBUL"));
    }

    void search_data()
    {
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replace");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("groups swap") << "(\\d+)-(\\d+)" << "$2-$1" << "10-20" << "20-10";
        // Empty matches are skipped, so "x*" changes nothing in "abc". In "axxb" only the run "xx"
        // is replaced.
        QTest::newRow("empty match never counts") << "x*" << "y" << "abc" << "abc";
        QTest::newRow("next non-empty match") << "x*" << "y" << "axxb" << "ayb";
        QTest::newRow("\\U words") << "(\\w+)" << "\\U1" << "ab cd" << "AB CD";
        // A group that does not exist inserts nothing.
        QTest::newRow("missing group") << "(a)(b)" << "$5" << "abc" << "c";
        QTest::newRow("continue after the replacement") << "a" << "aa" << "aaa" << "aaaaaa";
        QTest::newRow("case sensitive") << "a" << "b" << "Aa" << "Ab";
        QTest::newRow("inline caseless") << "(?i)a" << "b" << "Aa" << "bb";
        // Look-behind and $` see the replacements already made.
        QTest::newRow("look-behind sees changes") << "(?<=b)a" << "b" << "baaa" << "bbbb";
        // At the first digit $` is empty, giving "[]" and the text "[]-2". At the second digit $`
        // is "[]-", giving "[[]-]".
        QTest::newRow("before-match sees changes") << "\\d" << "[$`]" << "1-2" << "[]-[[]-]";
        // Once an a is removed, the next a sits at the start, so ^a removes all three.
        QTest::newRow("anchor meets the changed text") << "^a" << "" << "aaa" << "";
        // U+2028 counts as a line end, so . does not match it and only "a-b" is replaced.
        QTest::newRow("any newline ends a line") << "a.b" << "x" << QStringLiteral("a\u2028b a-b") << QStringLiteral("a\u2028b x");
        // $ matches only at the very end of the text, not before "\n".
        QTest::newRow("$ at the very end only") << "a$" << "x" << "a\nab a" << "a\nab x";
        // \d and \w match only ASCII, so ٣ and é stay as they are.
        QTest::newRow("\\d ASCII only") << "\\d" << "#" << QStringLiteral("1٣2") << QStringLiteral("#٣#");
        QTest::newRow("\\w ASCII only") << "\\w+" << "#" << QStringLiteral("ab-éc") << QStringLiteral("#-é#");
        QTest::newRow("pair is one character") << "^.$" << "x" << QStringLiteral("😀") << "x";
        QTest::newRow("pairs replaced whole") << "." << "<$&>" << QStringLiteral("a😀") << QStringLiteral("<a><😀>");
        // A lone surrogate is matched by nothing, not even the dot.
        QTest::newRow("lone surrogate never matches")
            << "." << "x" << QString(QChar(0xD800)) + "ab" << QString(QChar(0xD800)) + "xx";
        QTest::newRow("pattern characters searched") << "IMG" << "" << "IMG_photo" << "_photo";
        // clang-format on
    }

    void search()
    {
        QFETCH(QString, find);
        QFETCH(QString, replace);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(Regex(find, replace, text), expected);
    }

    // A pattern with catastrophic backtracking hits the match limit, which
    // ends the search: the name is left as it is and nothing hangs.
    void catastrophicBacktrackingEnds()
    {
        // The final '!' means $ can never match, so backtracking grows without bound until the
        // match limit ends the search.
        const QString name = QString(5000, u'a') + u'!';
        QCOMPARE(Regex("(a|aa)+$", "x", name), name);
        QCOMPARE(Regex("^(\\w+\\s?)*$", "x", name), name);
    }

    // Each "$`" copies all text before the match, so the text doubles with
    // every match; the search ends long before memory runs out.
    void runawayGrowthEnds()
    {
        // Each match copies everything before it, so 64 characters would double at every match;
        // the test only lets the result reach 32768.
        const QString result = Regex(".", "$`$&", QString(64, u'a'));
        QVERIFY(result.size() > 64);
        QVERIFY(result.size() <= 32768);
        // A text that is long already still gets replacements that do not grow it.
        QCOMPARE(Regex("a", "b", QString(40000, u'a')), QString(40000, u'b'));
    }

    void compileError_data()
    {
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("lone (") << "(" << "Error in regular expression at offset 1: missing closing parenthesis";
        // The offset counts UTF-16 code units: the emoji takes two, so the offset is 3.
        QTest::newRow("offset in code units") << QStringLiteral("😀[") << "Error in regular expression at offset 3: missing terminating ] for character class";
        QTest::newRow("trailing backslash") << "a\\" << "Error in regular expression at offset 2: \\ at end of pattern";
        // clang-format on
    }

    void compileError()
    {
        QFETCH(QString, find);
        QFETCH(QString, message);
        FindReplace step(find, "x", true);       // constructing never throws
        for (const QString text : {"abc", ""}) { // every name fails alike
            try {
                step.apply(text);
                QFAIL("no error raised");
            } catch (const MorvaneError &e) {
                QCOMPARE(e.message(), message);
            }
        }
        // Plain mode searches the pattern literally: "(" is found in "a(b"; the other patterns are
        // not.
        QCOMPARE(FindReplace(find, "x", false).apply("a(b"),
                 find == u"(" ? QStringLiteral("axb") : QStringLiteral("a(b"));
        // An empty regex is switched off and raises no error.
        QCOMPARE(FindReplace("", "x", true).apply("a(b"), QStringLiteral("a(b"));
    }

    // One object serves many names: state from one name never leaks into the next.
    void reuseAcrossNames()
    {
        // The same compiled step is applied to three names in turn, one of them without a match.
        FindReplace step("(\\d+)", "<$1>", true);
        QCOMPARE(step.apply("a1b22"), QStringLiteral("a<1>b<22>"));
        QCOMPARE(step.apply("none"), QStringLiteral("none"));
        QCOMPARE(step.apply("333"), QStringLiteral("<333>"));
    }
};

QTEST_GUILESS_MAIN(TestFindReplace)
#include "test_find_replace.moc"

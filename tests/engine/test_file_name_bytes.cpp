/*
 * Checks how raw file-name bytes and QString names convert in both directions. Valid UTF-8 decodes
 * to its characters. Each byte outside valid UTF-8 becomes a lone low surrogate, U+DC00 plus the
 * byte (0xE9 gives U+DCE9), and encoding turns it back into that byte. Later slots cover the
 * escaped spelling of such bytes, reading them through a chosen legacy encoding, and how
 * NameBuilder writes them into new names. Each *_data slot feeds QTest rows to the slot of the
 * same name.
 */
#include "engine/file_name_bytes.h"
#include "engine/name_builder.h"

#include <QTest>

using namespace morvane;

namespace {

// Builds a QString from the literal's exact UTF-16 code units, so expected names can hold lone
// surrogates such as U+DCE9 that a UTF-8 literal cannot carry.
QString units(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

} // namespace

class TestFileNameBytes : public QObject {
    Q_OBJECT
private slots:
    // Valid UTF-8 rows come first. The rest are broken sequences, where every byte of the broken
    // run becomes its own U+DCxx unit.
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        // clang-format off
        QTest::newRow("ascii") << QByteArray("a b.txt") << units(u"a b.txt");
        QTest::newRow("utf-8") << QByteArray("caf\xc3\xa9 \xe2\x82\xac") << units(u"caf\u00e9 \u20ac");
        QTest::newRow("four bytes") << QByteArray("x\xf0\x9f\x98\x80") << units(u"x\U0001F600");
        // An encoded U+FFFD is ordinary valid text, so it is not mistaken for the mark of a raw
        // byte.
        QTest::newRow("replacement char is text") << QByteArray("x\xef\xbf\xbd") << units(u"x\uFFFD");
        QTest::newRow("latin-1 byte") << QByteArray("caf\xe9.txt") << units(u"caf\xDCE9.txt");
        QTest::newRow("cut sequence") << QByteArray("a\xc3") << units(u"a\xDCC3");
        // The lead byte promises three bytes, but 'z' breaks the sequence. Both bytes before it
        // turn raw, and decoding resumes at 'z', which stays text.
        QTest::newRow("lead then ascii") << QByteArray("\xe2\x82z") << units(u"\xDCE2\xDC82z");
        // Overlong forms, encoded surrogates and values past U+10FFFF are rejected even though
        // their byte pattern looks well formed, so every byte is raw.
        QTest::newRow("overlong") << QByteArray("\xc0\xaf") << units(u"\xDCC0\xDCAF");
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xb3\xa9") << units(u"\xDCED\xDCB3\xDCA9");
        QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << units(u"\xDCF4\xDC90\xDC80\xDC80");
        QTest::newRow("stray continuation") << QByteArray("\x80\xbf") << units(u"\xDC80\xDCBF");
        // A valid character and a raw byte side by side are each handled on their own.
        QTest::newRow("valid beside raw") << QByteArray("\xc3\xa9\xe9") << units(u"\u00e9\xDCE9");
        // clang-format on
    }

    // Each row runs four checks: decoding, encoding back, the predicted byte count, and whether
    // the bytes were valid UTF-8 exactly when the name holds no raw byte.
    void roundTrip()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QCOMPARE(decodeFileName(bytes), name);
        QCOMPARE(encodeFileName(name), bytes);
        QCOMPARE(encodedFileNameSize(name), bytes.size());
        QCOMPARE(isValidUtf8(bytes), !hasRawBytes(name));
    }

    // A raw byte must stand alone: a low surrogate that ends a pair is half of a character.
    void rawBytesOnlyAlone()
    {
        QVERIFY(!hasRawBytes(units(u"\U0001F600"))); // D83D DE00
        // DC80 lies in the range raw bytes use, but after D800 it is the second half of U+10080.
        QVERIFY(!hasRawBytes(units(u"\U00010080"))); // D800 DC80
        QVERIFY(hasRawBytes(units(u"\xDC80")));
        // Other lone surrogates have no bytes: "?" as Qt writes them.
        QCOMPARE(encodeFileName(units(u"a\xD83D")), QByteArray("a?"));
    }

    // shownFileName spells raw bytes as \xHH and leaves real backslashes alone, so its output
    // cannot be read back. escapedFileName also doubles backslashes, which makes unescapedFileName
    // an exact inverse.
    void escapes()
    {
        const QString name = units(u"a\\b caf\xDCE9 \xDCFF.txt");
        QCOMPARE(shownFileName(name), units(u"a\\b caf\\xE9 \\xFF.txt"));
        QCOMPARE(escapedFileName(name), units(u"a\\\\b caf\\xE9 \\xFF.txt"));
        QCOMPARE(unescapedFileName(escapedFileName(name)), name);
        // A name without raw bytes is shown as it is, backslash and all.
        QCOMPARE(shownFileName(units(u"a\\xE9")), units(u"a\\xE9"));
        // Text an escape never makes is refused, not guessed at.
        QCOMPARE(unescapedFileName(u"a\\x41"), std::nullopt);
        // Refused: \x41 names an ASCII byte, which always decodes as text and so is never escaped.
        // \q is unknown, \xE has one hex digit, and a trailing backslash escapes nothing.
        QCOMPARE(unescapedFileName(u"a\\q"), std::nullopt);
        QCOMPARE(unescapedFileName(u"a\\xE"), std::nullopt);
        QCOMPARE(unescapedFileName(u"a\\"), std::nullopt);
    }

    // Each row gives bytes, an encoding, and the text fromEncoding should read from the raw bytes
    // of the decoded name.
    void fromEncoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QString>("expected"); // null: left as it is
        // clang-format off
        QTest::newRow("cp1252") << QByteArray("caf\xe9 \x80 \x93q\x94") << int(FileNameEncoding::Cp1252)
                                << units(u"caf\u00e9 \u20ac \u201cq\u201d");
        QTest::newRow("latin1") << QByteArray("caf\xe9 \xbd") << int(FileNameEncoding::Latin1)
                                << units(u"caf\u00e9 \u00bd");
        QTest::newRow("cp437") << QByteArray("caf\x82 \x9b") << int(FileNameEncoding::Cp437)
                               << units(u"caf\u00e9 \u00a2");
        QTest::newRow("cp850") << QByteArray("caf\x82 \x9d") << int(FileNameEncoding::Cp850)
                               << units(u"caf\u00e9 \u00d8");
        QTest::newRow("shift_jis") << QByteArray("\x83\x65\x83\x58\x83\x67.txt") << int(FileNameEncoding::ShiftJis)
                                   << units(u"\u30c6\u30b9\u30c8.txt");
        QTest::newRow("gbk") << QByteArray("\xd6\xd0\xce\xc4") << int(FileNameEncoding::Gbk) << units(u"\u4e2d\u6587");
        QTest::newRow("big5") << QByteArray("\xa4\xa4\xa4\xe5") << int(FileNameEncoding::Big5) << units(u"\u4e2d\u6587");
        QTest::newRow("koi8-r") << QByteArray("\xf0\xd2\xc9\xd7\xc5\xd4") << int(FileNameEncoding::Koi8R)
                                << units(u"\u041f\u0440\u0438\u0432\u0435\u0442");
        // These bytes are valid UTF-8, so there are no raw bytes to reinterpret, although Latin-1
        // could read them.
        QTest::newRow("utf-8 is left") << QByteArray("caf\xc3\xa9") << int(FileNameEncoding::Latin1) << QString();
        QTest::newRow("none") << QByteArray("caf\xe9") << int(FileNameEncoding::None) << QString();
        // A Shift_JIS lead byte with no second byte makes the whole read fail rather than give a
        // partial name.
        QTest::newRow("cut shift_jis") << QByteArray("a\x83") << int(FileNameEncoding::ShiftJis) << QString();
        // clang-format on
    }

    void fromEncoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, encoding);
        QFETCH(QString, expected);
        // Qualified because this slot's own name, fromEncoding, would hide the library function.
        // The bytes are decoded first so the raw bytes reach it as U+DCxx units.
        const std::optional<QString> text = morvane::fromEncoding(decodeFileName(bytes), FileNameEncoding(encoding));
        QCOMPARE(text.has_value(), !expected.isNull());
        if (text)
            QCOMPARE(*text, expected);
    }

    // New names never hold a raw byte unless they are the file's own name:
    // without an encoding the bytes are spelt as shown, with one the name is read.
    void newNames_data()
    {
        // caseIndex is cast to CaseChange. The rows with 2 and 3 expect upper and title case.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("caseIndex");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<bool>("windowsSafe");
        QTest::addColumn<QString>("find"); // "text>replacement", a regular expression when it starts with "~"
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("kept") << QByteArray("caf\xe9.txt") << "{name}" << 0 << 0 << false << "" << units(u"caf\xDCE9.txt");
        // Once the name changes, the raw byte is written as the four characters \xE9.
        QTest::newRow("prefix") << QByteArray("caf\xe9.txt") << "x {name}" << 0 << 0 << false << "" << units(u"x caf\\xE9.txt");
        // The extension keeps its raw byte and spells it out even when the pattern replaces only
        // the base name.
        QTest::newRow("ext raw") << QByteArray("a.t\xe9") << "b" << 0 << 0 << false << "" << units(u"b.t\\xE9");
        // The x of the escape stays lowercase, so the case change does not touch the escape.
        QTest::newRow("upper") << QByteArray("caf\xe9.txt") << "{name}" << 2 << 0 << false << "" << units(u"CAF\\xE9.txt");
        // Windows-safe mode turns the escape's backslash into an underscore.
        QTest::newRow("windows-safe") << QByteArray("caf\xe9.txt") << "x{name}" << 0 << 0 << true << ""
                                      << units(u"xcaf_xE9.txt");
        QTest::newRow("latin1") << QByteArray("caf\xe9.txt") << "{name}" << 0 << int(FileNameEncoding::Latin1) << false << ""
                                << units(u"caf\u00e9.txt");
        // Only the base is uppercased; the extension é read through Latin-1 stays lowercase.
        QTest::newRow("latin1 upper") << QByteArray("caf\xe9.t\xe9") << "{name}" << 2 << int(FileNameEncoding::Latin1)
                                      << false << "" << units(u"CAF\u00c9.t\u00e9");
        QTest::newRow("koi8-r") << QByteArray("\xf0\xd2\xc9\xd7\xc5\xd4.txt") << "{name}" << 0
                                << int(FileNameEncoding::Koi8R) << false << "" << units(u"\u041f\u0440\u0438\u0432\u0435\u0442.txt");
        // 0x83 cannot be read in Shift_JIS here, so the name falls back to keeping its raw byte.
        QTest::newRow("not in encoding") << QByteArray("a\x83.txt") << "{name}" << 0 << int(FileNameEncoding::ShiftJis)
                                         << false << "" << units(u"a\xDC83.txt");
        QTest::newRow("replacement char") << QByteArray("a\xef\xbf\xbd.txt") << "x{name}" << 0 << 0 << false << ""
                                          << units(u"xa\uFFFD.txt");
        // Find and regex replace work on the shown spelling and leave the escape intact.
        QTest::newRow("find") << QByteArray("caf\xe9 bar.txt") << "{name}" << 0 << 0 << false << "bar>baz"
                              << units(u"caf\\xE9 baz.txt");
        QTest::newRow("regex") << QByteArray("caf\xe9 bar.txt") << "{name}" << 0 << 0 << false << "~b(a)r>$1"
                               << units(u"caf\\xE9 a.txt");
        QTest::newRow("title") << QByteArray("caf\xe9 bar.txt") << "{name}" << 3 << 0 << false << ""
                               << units(u"Caf\\xE9 Bar.txt");
        // clang-format on
    }

    void newNames()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, pattern);
        QFETCH(int, caseIndex);
        QFETCH(int, encoding);
        QFETCH(bool, windowsSafe);
        QFETCH(QString, find);
        QFETCH(QString, expected);
        OptionPanel options;
        // A leading "~" marks a regex. The find text is the part before '>', with the "~" dropped,
        // and the replacement is the part after it. An empty column gives empty find and replace.
        options.regex = find.startsWith(u'~');
        options.find = find.mid(options.regex ? 1 : 0).section(u'>', 0, 0);
        options.replace = find.section(u'>', 1);
        options.caseChange = CaseChange(caseIndex);
        options.fromEncoding = FileNameEncoding(encoding);
        options.windowsSafe = windowsSafe;
        RenameItem item;
        // The item's name is the decoded bytes, so any raw bytes arrive as U+DCxx units.
        item.setPath(QStringLiteral("/d/"), decodeFileName(bytes));
        const QStringList list;
        NameBuilder builder(options, NameContext(), list);
        // Only the options, the item and the pattern vary between rows; the other arguments stay
        // fixed.
        QCOMPARE(builder.buildNewName(item, pattern, QString(), true, QString(), 0), expected);
    }
};

// Runs without a GUI. The moc include supplies the meta-object code for the Q_OBJECT class in this
// source file.
QTEST_GUILESS_MAIN(TestFileNameBytes)
#include "test_file_name_bytes.moc"

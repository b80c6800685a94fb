/*
 * Tests for OptionPanel and the helpers that read its text fields. They cover the default value of
 * each option; intOrDefault, which parses a decimal or hex integer or returns the given default;
 * clampInt, timeShiftSeconds and trimControl. Many options are held as strings, so these readers
 * decide what typed text means.
 */
#include "engine/option_panel.h"

#include <QTest>

using namespace morvane;

class TestOptionPanel : public QObject {
    Q_OBJECT
private slots:
    // A freshly made panel has pattern "{name}", a counter from 1 with three digits, insert
    // position 1, renaming in place with automatic numbering on conflicts, and every listed switch
    // off.
    void startValues()
    {
        const OptionPanel o;
        QCOMPARE(o.pattern, QStringLiteral("{name}"));
        QVERIFY(o.find.isEmpty() && o.replace.isEmpty());
        QCOMPARE(o.caseChange, CaseChange::Unchanged);
        QVERIFY(!o.changeExt);
        QVERIFY(o.newExt.isEmpty() && o.insertText.isEmpty() && o.charactersToRemove.isEmpty());
        QCOMPARE(o.insertPos, QStringLiteral("1"));
        for (const QString &zero : {o.removeFirst, o.removeLast, o.removeFromPos, o.removeTillPos, o.padNumbers})
            QCOMPARE(zero, QStringLiteral("0"));
        QVERIFY(!o.collapseDoubleSpaces && !o.includeSubfolders);
        QVERIFY(o.cropBefore.isEmpty() && o.cropAfter.isEmpty() && o.destination.isEmpty());
        QCOMPARE(o.batchMode, BatchMode::RenameInPlace);
        QCOMPARE(o.counterStart, QStringLiteral("1"));
        QCOMPARE(o.digits, QStringLiteral("3"));
        QCOMPARE(o.conflict, ConflictMode::AutoNumber);
        QVERIFY(!o.regex && !o.touchModifiedNow);
    }

    void intOrDefault_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected"); // default is 77
        // clang-format off
        QTest::newRow("plain") << "42" << 42;
        QTest::newRow("leading spaces") << "   7" << 7;
        QTest::newRow("trailing space") << "7 " << 77;
        QTest::newRow("leading tab") << "\t7" << 77;
        QTest::newRow("plus") << "+7" << 7;
        QTest::newRow("minus") << "-5" << -5;
        QTest::newRow("space after sign") << "- 5" << 77;
        QTest::newRow("two signs") << "--5" << 77;
        QTest::newRow("sign alone") << "+" << 77;
        QTest::newRow("empty") << "" << 77;
        QTest::newRow("spaces only") << "   " << 77;
        QTest::newRow("decimal point") << "1.5" << 77;
        QTest::newRow("letters after") << "12abc" << 77;
        QTest::newRow("letters") << "abc" << 77;
        QTest::newRow("leading zeros") << "007" << 7;
        // The full int range is accepted; one past either end falls back rather than wrapping.
        QTest::newRow("max") << "2147483647" << 2147483647;
        QTest::newRow("min") << "-2147483648" << int(-2147483647 - 1);
        QTest::newRow("max+1") << "2147483648" << 77;
        QTest::newRow("min-1") << "-2147483649" << 77;
        QTest::newRow("many digits") << "99999999999999999999999" << 77;
        // Hex is marked by 0x, 0X, $, x or X after an optional sign.
        QTest::newRow("0x10") << "0x10" << 16;
        QTest::newRow("0X1f") << "0X1f" << 31;
        QTest::newRow("$ff") << "$ff" << 255;
        QTest::newRow("x10") << "x10" << 16;
        QTest::newRow("X10") << "X10" << 16;
        QTest::newRow("-$10") << "-$10" << -16;
        // Hex is read as 32 bits and wraps as two's complement: $FFFFFFFF is -1, and a leading
        // minus then negates it to 1.
        QTest::newRow("$FFFFFFFF") << "$FFFFFFFF" << -1;
        QTest::newRow("-$FFFFFFFF") << "-$FFFFFFFF" << 1;
        QTest::newRow("$80000000") << "$80000000" << int(-2147483647 - 1);
        // $80000000 reads as INT_MIN, and negating it would leave the int range, so the text falls
        // back.
        QTest::newRow("-$80000000 overflows") << "-$80000000" << 77;
        QTest::newRow("$7FFFFFFF") << "$7FFFFFFF" << 2147483647;
        // More than eight significant hex digits fall back; leading zeros do not count toward that
        // limit.
        QTest::newRow("9 hex digits") << "$100000000" << 77;
        QTest::newRow("hex leading zeros") << "$000000000001" << 1;
        QTest::newRow("0x alone") << "0x" << 77;
        QTest::newRow("$ alone") << "$" << 77;
        QTest::newRow("hex bad digit") << "$1G" << 77;
        QTest::newRow("0 alone") << "0" << 0;
        // Only ASCII digits count; digits from other scripts fall back.
        QTest::newRow("arabic-indic digit") << QString(QChar(0x0663)) << 77;
        QTest::newRow("fullwidth digit") << QString(QChar(0xFF17)) << 77;
        // clang-format on
    }

    void intOrDefault()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(morvane::intOrDefault(text, 77), expected);
    }

    void optionReadings()
    {
        // How the option tables combine reading, default and limits.
        auto digits = [](const QString &t) { return clampInt(morvane::intOrDefault(t, 3), 1, 10); };
        QCOMPARE(digits("0"), 1);
        QCOMPARE(digits("-4"), 1);
        QCOMPARE(digits("25"), 10);
        QCOMPARE(digits("abc"), 3);
        // intOrDefault rejects a trailing space, so trimControl must run first for "7 " to read as
        // 7.
        QCOMPARE(morvane::intOrDefault(morvane::trimControl("7 "), 0), 7);
        QCOMPARE(morvane::intOrDefault("7 ", 0), 0);
    }

    void timeShift_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("seconds"); // -1: not a shift
        auto row = [](const char *text, qint64 seconds) { QTest::newRow(text) << QString(text) << seconds; };
        row("", 0);
        // The accepted form is an optional sign, an optional day count and a space, then two-digit
        // ASCII hours and minutes with optional seconds. Surrounding spaces are allowed, and empty
        // text means a shift of zero.
        row("  +01:30 ", 5400);
        row("01:30", 5400);
        row("-00:01:05", -65);
        // The sign covers the day field too: "-1 00:00" is minus one day.
        row("-1 00:00", -86400);
        row("+2 03:04:05", 2 * 86400 + 3 * 3600 + 4 * 60 + 5);
        row("36:00", 36 * 3600); // hours past a day without the day field
        row("1:3", -1);
        // Minutes and seconds must be below 60, and with a day field the hours must be below 24.
        row("01:60", -1);
        row("01:30:6", -1);
        row("1 24:00", -1);
        row("+-01:00", -1);
        row("1 ", -1);
        row("01:30 x", -1);
        row("+", -1);
        row("\u0661:30", -1); // only ASCII digits
    }

    void timeShift()
    {
        QFETCH(QString, text);
        QFETCH(qint64, seconds);
        QCOMPARE(timeShiftSeconds(text).value_or(-1), seconds);
    }

    // trimControl strips characters at or below U+0020 from both ends, NUL included, and keeps
    // everything inside.
    void trimControl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("spaces") << "  png  " << "png";
        // Trimming at the end stops at the DEL, so the 0x1F before it is kept.
        QTest::newRow("controls") << QStringLiteral("\t\r\n\x01png\x1f\x7f") << QStringLiteral("png\x1f\x7f");   // DEL is above U+0020
        QTest::newRow("nul") << QString(QChar(0)) + "a" + QChar(0) << "a";
        QTest::newRow("inner kept") << " a b " << "a b";
        // The no-break space is above U+0020 and is therefore kept.
        QTest::newRow("nbsp kept") << QString(QChar(0xA0)) + "a" << QString(QChar(0xA0)) + "a";
        QTest::newRow("all blank") << " \t " << "";
        // clang-format on
    }

    void trimControl()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(morvane::trimControl(text), expected);
    }
};

QTEST_GUILESS_MAIN(TestOptionPanel)
#include "test_option_panel.moc"

// Whole previews on any option values, names and name list: a finished name
// never holds one of the characters that file names cannot hold nor a control
// character,
// keeps the item's extension (its characters made safe) unless a new one is
// asked for, and the only error is that of a regular expression that does
// not compile.
#include "fuzz_support.h"
#include "engine/morvane_error.h"
#include "engine/name_builder.h"
#include "engine/preview.h"

#include <QTimeZone>

#include <cstdint>

using namespace morvane;

namespace {

// Discards every message and answers true to every confirmation, so buildPreview never waits for a
// user and its outcome depends only on the fuzzed input.
class QuietReporter : public Reporter {
public:
    void information(const QString &) override {}
    void warning(const QString &) override {}
    void error(const QString &) override {}
    bool confirm(const QString &) override { return true; }
};

QString number(FuzzedDataProvider &data)
{
    // Half the time the value is a short run drawn from digits, space, signs, "$" and "x"/"X",
    // which is close to a number; otherwise it is free text. Each numeric option therefore sees
    // both near-valid and arbitrary input.
    return data.ConsumeBool() ? takeFrom(data, u"0123456789 -+$xX", 6) : takeText(data, 12);
}

// No Linux name holds "/" or a control character; Windows-safe names hold none of IllegalNameChars.
bool unsafe(QChar c, bool windowsSafe)
{
    // Codes below 0x20 and 0x7F are control characters, and "/" is unsafe on every platform.
    // IllegalNameChars counts only when windowsSafe is set, mirroring the option under test.
    return c.unicode() < 0x20 || c.unicode() == 0x7F || c == u'/'
        || (windowsSafe && std::u16string_view(IllegalNameChars).find(c.unicode()) != std::u16string_view::npos);
}

// The text is taken by value, so each unsafe character is replaced by "_" in a copy. This gives
// the form an extension is expected to take inside a finished name.
QString safe(QString text, bool windowsSafe)
{
    for (QChar &c : text) {
        if (unsafe(c, windowsSafe))
            c = u'_';
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider provider(data, size);
    OptionPanel o;
    o.pattern = takeText(provider, 200);
    o.find = takeText(provider, 40);
    o.replace = takeText(provider, 40);
    o.insertText = takeText(provider, 20);
    o.charactersToRemove = takeText(provider, 10);
    o.cropBefore = takeText(provider, 10);
    o.cropAfter = takeText(provider, 10);
    o.newExt = takeText(provider, 12);
    o.insertPos = number(provider);
    o.removeFirst = number(provider);
    o.removeLast = number(provider);
    o.removeFromPos = number(provider);
    o.removeTillPos = number(provider);
    o.padNumbers = number(provider);
    o.counterStart = number(provider);
    o.digits = number(provider);
    o.regex = provider.ConsumeBool();
    o.changeExt = provider.ConsumeBool();
    o.collapseDoubleSpaces = provider.ConsumeBool();
    o.caseChange = CaseChange(provider.ConsumeIntegralInRange(0, 4));
    o.windowsSafe = provider.ConsumeBool();
    // Only the value 0 out of 0..7 turns transliteration on, so about one run in eight pays for
    // opening the transform.
    o.transliterate = provider.ConsumeIntegralInRange(0, 7) == 0; // the transform is slow to open
    o.normalize = NormalForm(provider.ConsumeIntegralInRange(0, 2));
    o.counterPerFolder = provider.ConsumeBool();

    RenameItemList items;
    // Each run has at least one item, so buildPreview always has something to name.
    const int count = provider.ConsumeIntegralInRange(1, 3);
    for (int i = 0; i < count; ++i) {
        RenameItem item;
        const QString name = provider.ConsumeBool() ? takeText(provider, 40) : takeUtf16(provider, 20);
        const QString ext = provider.ConsumeBool() ? QString() : u'.' + takeText(provider, 8);
        item.setPath(QStringLiteral("/nonexistent-morvane-fuzz/"), name + ext);
        item.size = provider.ConsumeIntegral<qint64>();
        item.createdUtc = provider.ConsumeFloatingPoint<double>();
        // createdUtc takes any finite double, extremes included, while modifiedUtc stays within a
        // bounded range. Both date paths are exercised.
        item.modifiedUtc = provider.ConsumeFloatingPointInRange(0.0, 2958465.0);
        items.append(item);
    }
    QStringList nameList;
    const int listed = provider.ConsumeIntegralInRange(0, 3);
    for (int i = 0; i < listed; ++i)
        nameList.append(takeText(provider, 20));

    NameContext context;
    context.locale = QLocale(provider.PickValueInArray({"en_US", "de_DE", "tr_TR", "ja_JP", "ar_EG", "C"}));
    context.timeZone = QTimeZone(provider.PickValueInArray({"UTC", "Europe/Berlin", "Australia/Lord_Howe"}));
    // A fixed clock makes any name that uses the current time the same on every run, so a crash
    // can be replayed.
    context.now = [] { return QDateTime(QDate(2024, 7, 1), QTime(9, 5, 3), QTimeZone::utc()); };

    QuietReporter reporter;
    // built stays 0 when buildPreview throws, so the per-item checks below run only on a preview
    // that completed.
    int built = 0;
    try {
        FUZZ_REQUIRE(buildPreview(items, o, context, nameList, reporter));
        built = items.count();
    } catch (const MorvaneError &e) {
        // The only error allowed is a regex find text that does not compile. Plain mode and an
        // empty find text must never throw.
        FUZZ_REQUIRE(o.regex && !o.find.isEmpty());
        FUZZ_REQUIRE(e.message().startsWith(u"Error in regular expression at offset "));
    }
    for (int i = 0; i < built; ++i) {
        const RenameItem &item = items.at(i);
        for (const QChar c : item.newName)
            FUZZ_REQUIRE(!unsafe(c, o.windowsSafe));
        // Normalization can change the code units of the extension, so the raw suffix check is
        // made only with NormalForm::None and no new extension.
        if (!o.changeExt && o.normalize == NormalForm::None)
            FUZZ_REQUIRE(item.newName.endsWith(safe(item.ext().toString(), o.windowsSafe)));
    }
    return 0;
}

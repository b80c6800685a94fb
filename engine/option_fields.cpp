/*
 * Builds the one table that ties each OptionPanel field to its preset key and kind, and reads
 * fields through it. Text and number fields carry a pointer to a QString member. Checks carry a
 * pointer to a bool member plus the value stored for a preset without the key. Choices carry a
 * pair of functions that turn the enum member into an index and back, with one word per index. The
 * table is a function-local static built on first call, so pointers that findOptionField returns
 * stay valid for the rest of the run.
 */
#include "engine/option_fields.h"

#include "engine/ascii.h"

namespace morvane {

namespace {

using L = QLatin1StringView;

OptionField text(const char *key, QString OptionPanel::*member, OptionKind kind = OptionKind::Text)
{
    OptionField f{L(key), kind};
    f.text = member;
    return f;
}

OptionField number(const char *key, QString OptionPanel::*member)
{
    // A number field reads and stores the same QString member as a text field; only its kind
    // differs, and the text is converted where it is used.
    return text(key, member, OptionKind::Number);
}

OptionField check(const char *key, bool OptionPanel::*member, bool whenAbsent = false)
{
    OptionField f{L(key), OptionKind::Check};
    f.check = member;
    f.checkWhenAbsent = whenAbsent;
    return f;
}

// A choice stored as an enum member; an index outside the choices gives fallback.
template <class Enum, Enum OptionPanel::*Member, int Count, Enum Fallback>
OptionField choice(const char *key, QList<QLatin1StringView> words)
{
    Q_ASSERT(words.size() == Count);
    OptionField f{L(key), OptionKind::Choice};
    // The member pointer is a template argument, so neither lambda captures anything. An index
    // outside 0..Count-1 becomes Fallback: a preset's -1 or 7 for conflict sets
    // ConflictMode::AutoNumber.
    f.choiceIndex = [](const OptionPanel &o) { return int(o.*Member); };
    f.setChoiceIndex = [](OptionPanel &o, int index) {
        o.*Member = index >= 0 && index < Count ? Enum(index) : Fallback;
    };
    f.choices = std::move(words);
    return f;
}

} // namespace

std::span<const OptionField> optionFields()
{
    // Each choice's words stand in the order of its enum values, so word k names the value with
    // index k.
    static const OptionField fields[] = {
        text("find", &OptionPanel::find),
        text("replace", &OptionPanel::replace),
        check("regex", &OptionPanel::regex),
        text("pattern", &OptionPanel::pattern),
        number("counterStart", &OptionPanel::counterStart),
        number("digits", &OptionPanel::digits),
        choice<CaseChange, &OptionPanel::caseChange, 5, CaseChange::Unchanged>(
            "case", {L("none"), L("lower"), L("upper"), L("title"), L("sentence")}),
        // A preset without the key once turned the new extension on; kept so old presets read the same.
        check("changeExt", &OptionPanel::changeExt, true),
        text("newExt", &OptionPanel::newExt),
        choice<ConflictMode, &OptionPanel::conflict, 3, ConflictMode::AutoNumber>(
            "conflict", {L("skip"), L("overwrite"), L("number")}),
        text("insertText", &OptionPanel::insertText),
        number("insertPos", &OptionPanel::insertPos),
        number("removeFirst", &OptionPanel::removeFirst),
        number("removeLast", &OptionPanel::removeLast),
        number("removeFromPos", &OptionPanel::removeFromPos),
        number("removeTillPos", &OptionPanel::removeTillPos),
        text("charactersToRemove", &OptionPanel::charactersToRemove),
        check("collapseDoubleSpaces", &OptionPanel::collapseDoubleSpaces),
        text("cropBefore", &OptionPanel::cropBefore),
        text("cropAfter", &OptionPanel::cropAfter),
        number("padNumbers", &OptionPanel::padNumbers),
        check("includeSubfolders", &OptionPanel::includeSubfolders),
        check("includeHidden", &OptionPanel::includeHidden),
        choice<BatchMode, &OptionPanel::batchMode, 3, BatchMode::RenameInPlace>("batchMode",
                                                                                {L("rename"), L("copy"), L("move")}),
        text("destination", &OptionPanel::destination),
        check("touchModifiedNow", &OptionPanel::touchModifiedNow),
        check("counterPerFolder", &OptionPanel::counterPerFolder),
        check("transliterate", &OptionPanel::transliterate),
        choice<NormalForm, &OptionPanel::normalize, 3, NormalForm::None>("normalize", {L("none"), L("nfc"), L("nfd")}),
        check("windowsSafe", &OptionPanel::windowsSafe),
        choice<FileNameEncoding, &OptionPanel::fromEncoding, 9, FileNameEncoding::None>(
            "fromEncoding",
            {L("none"), L("cp1252"), L("latin1"), L("cp437"), L("cp850"), L("shift_jis"), L("gbk"), L("big5"),
             L("koi8-r")}),
        choice<TakenFallback, &OptionPanel::takenFallback, 3, TakenFallback::None>(
            "takenFallback", {L("none"), L("modified"), L("created")}),
        text("timeShift", &OptionPanel::timeShift),
        // On unless a preset says otherwise: presets from before companions followed read the same.
        check("companions", &OptionPanel::companions, true),
    };
    return fields;
}

const OptionField *findOptionField(QStringView key)
{
    // Linear search with the key compared ignoring ASCII letter case, so "Case" and "CASE" both
    // find the case field; nullptr for an unknown key.
    for (const OptionField &f : optionFields())
        if (asciiEqualsIgnoreCase(key, QString(f.key)))
            return &f;
    return nullptr;
}

QString optionText(const OptionPanel &options, const OptionField &field)
{
    // A check gives "true" or "false"; a choice gives its index as decimal text, e.g. "2" for
    // ConflictMode::AutoNumber, not the word from choices.
    switch (field.kind) {
    case OptionKind::Text:
    case OptionKind::Number:
        return options.*field.text;
    case OptionKind::Check:
        return options.*field.check ? QStringLiteral("true") : QStringLiteral("false");
    case OptionKind::Choice:
        return QString::number(field.choiceIndex(options));
    }
    // Reached only for a kind outside the enum's four values; gives empty text.
    return {};
}

} // namespace morvane

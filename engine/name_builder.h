#pragma once

#include "engine/extended_keywords.h"
#include "engine/find_replace.h"
#include "engine/name_context.h"
#include "engine/name_forms.h"
#include "engine/option_panel.h"
#include "engine/rename_item.h"
#include "engine/text_rules.h"

#include <QStringList>

#include <memory>

namespace morvane {

// The characters that file names cannot hold on every target: "/" and the
// Windows-reserved ones (file_system_names.h). "/" and every control character
// (U+0000-U+001F, U+007F) always become "_" in a finished name; the others
// where the target refuses them or windowsSafe asks for it.
inline constexpr char16_t IllegalNameChars[] = u"<>:\"/\\|?*";

// "%.*d": start + index with at least `digits` digits, the minus sign before
// the zeros. The sum is taken in 64 bits, so it never wraps.
//
//   formatCounter(1, 4, 3) == "005"
//   formatCounter(-3, 0, 3) == "-003"
//   formatCounter(98, 2, 2) == "100"
QString formatCounter(int start, int index, int digits);

// Upper and lower case by the full Unicode case mapping, the same in every
// locale ("straße" -> "STRASSE"); titleCase; sentenceCase; else unchanged.
//
//   convertCase("my File", CaseChange::Upper) == "MY FILE"
//   convertCase("my FILE", CaseChange::Title) == "My File"
QString convertCase(const QString &text, CaseChange change);

// Lower case, then every letter that follows neither a letter nor a digit in
// title case, in any alphabet; combining marks belong to their letter.
//
//   titleCase("hello wORLD-2nd take") == "Hello World-2nd Take"
//   titleCase("o'neil") == "O'Neil"
//   titleCase("l'été d'orange") == "L'Été D'Orange"
QString titleCase(const QString &text);

// The first letter in title case, the rest as it is.
//
//   sentenceCase("01 élan VITAL") == "01 Élan VITAL"
QString sentenceCase(const QString &text);

// The name of the folder `level` steps above the file (1: the folder holding
// it); empty above the root.
//
//   parentFolderName("/home/u/photos/a.jpg", 1) == "photos"
//   parentFolderName("/home/u/photos/a.jpg", 2) == "u"
//   parentFolderName("/a.jpg", 1) == ""
QString parentFolderName(const QString &path, int level);
// True when the pattern names a file's size or times ({size}, {created},
// {modified}, with or without a format), any letter case. A name inserted by
// another keyword may still name them; the builder then reads them itself.
bool patternReadsFileFacts(const QString &pattern);

// The local date of a UTC date-time in the zone, "yyyymmdd".
QString formatDateStamp(DateTime utc, const QTimeZone &zone);

// The last pass over every new name, built or typed: "/" and control
// characters become "_" (the Windows-reserved ones too when windowsSafe), so
// does a lone surrogate that stands for no byte, and raw bytes are spelt as
// shown unless the name is ownName, the file's own. True when Windows-reserved
// characters are left in the name for the target's file system to decide.
bool makeNameFit(QString &name, bool windowsSafe, const QString &ownName);

// Builds new names for one preview run. Holds what one run reads once
// (the compiled find pattern) and reads the per-name options from `options`.
class NameBuilder {
public:
    NameBuilder(const OptionPanel &options, const NameContext &context, const QStringList &importedNameList);
    ~NameBuilder();

    QString buildNewName(const RenameItem &item, const QString &pattern, const QString &counterText, bool keepExtension,
                         const QString &newExtension, int index);
    // The same with the counter text formatCounter(counterStart, counterIndex, counterDigits),
    // formatted only when the name holds {counter}; counterIndex -1 counts by index.
    QString buildNewName(const RenameItem &item, const QString &pattern, int counterStart, int counterDigits,
                         bool keepExtension, const QString &newExtension, int index, int counterIndex = -1);
    // Whether the last name built holds a Windows-reserved character (kept
    // because windowsSafe is off): the caller replaces it where the target refuses it.
    bool lastNameHasWindowsReserved() const { return m_lastHasWindowsReserved; }
    // The fallback that gave the last name's {taken} (TakenFallback as a number;
    // 0 when the file had its date taken or the name has none).
    quint8 lastTakenFallback() const { return m_lastTakenFallback; }

    // Why the last name built cannot be used (RenameItem::nameFault): an empty
    // stem, or a tag keyword that found no value.
    quint8 lastNameFault() const { return m_lastFault; }

private:
    QString build(const RenameItem &item, const QString &pattern, const QString *counterText, int counterStart,
                  int counterDigits, bool keepExtension, const QString &newExtension, int index, int counterIndex);
    const ExtendedKeywordPattern &extendedPattern(const QString &pattern);

    const OptionPanel &m_options;
    const NameContext m_context; // with the options' date-taken fallback and shift
    const QStringList &m_importedNameList;
    FindReplace m_findReplace;
    TextRuleNumbers m_textRuleNumbers;
    std::unique_ptr<Transliterator> m_transliterator; // with "Latin letters only"
    bool m_lastHasWindowsReserved = false;
    quint8 m_lastTakenFallback = 0;
    // The pattern of the last name, read once: one run passes the same pattern for every name.
    ExtendedKeywordPattern m_extended;
    bool m_patternKnown = false;
    quint8 m_lastFault = RenameItem::kNameFine;
};

} // namespace morvane

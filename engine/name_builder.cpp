#include "engine/name_builder.h"

#include "engine/ascii.h"
#include "engine/keyword_help.h"
#include "engine/rename_item_list.h"
#include "engine/extended_keywords.h"
#include "engine/file_name_bytes.h"
#include "engine/text_rules.h"

#include <QStringView>

#include <algorithm>
#include <iterator>
#include <string_view>

namespace morvane {

namespace {

// Bit c set for every character of IllegalNameChars and for the control
// characters: U+0000 would end the name early; the others cannot be typed and
// break terminal listings; "/" separates folders.
constexpr quint64 kIllegalBelow64 = [] {
    quint64 bits = 0xFFFFFFFFu;
    for (char16_t c : std::u16string_view(IllegalNameChars))
        if (c < 64)
            bits |= quint64(1) << c;
    return bits;
}();
constexpr quint64 kIllegalFrom64 = [] {
    quint64 bits = quint64(1) << (0x7F - 64);
    for (char16_t c : std::u16string_view(IllegalNameChars))
        if (c >= 64 && c < 128)
            bits |= quint64(1) << (c - 64);
    return bits;
}();

// Any of IllegalNameChars or a control character; "/" and the control
// characters are the ones no Linux name can hold.
bool isIllegalNameChar(char16_t c)
{
    return c < 64 ? (kIllegalBelow64 >> c) & 1 : (c < 128 && ((kIllegalFrom64 >> (c - 64)) & 1));
}

bool isLinuxIllegal(char16_t c)
{
    return c < 0x20 || c == 0x7F || c == u'/';
}

// Position of `keyword` (given in lower case) in s from `from` on, ASCII letter case ignored.
qsizetype findKeyword(const QString &s, QStringView keyword, qsizetype from)
{
    const qsizetype last = s.size() - keyword.size();
    const QChar *p = s.constData();
    for (qsizetype i = from; i <= last; ++i) {
        if (p[i] != u'{')
            continue;
        qsizetype k = 1;
        while (k < keyword.size() && asciiLower(p[i + k].unicode()) == keyword[k].unicode())
            ++k;
        if (k == keyword.size())
            return i;
    }
    return -1;
}

// Replaces every occurrence of keyword in s by value(). The scan resumes after
// each inserted text, so a value is never searched for this keyword again;
// value() runs only when the keyword occurs.
template <typename ValueFn>
bool replaceKeyword(QString &s, QStringView keyword, ValueFn value)
{
    qsizetype at = findKeyword(s, keyword, 0);
    if (at < 0)
        return false;
    if (at == 0 && keyword.size() == s.size()) {
        s = value(); // a pattern of one keyword ({name} by default) is its value
        return true;
    }
    const QString text = value();
    QString out;
    out.reserve(s.size() + text.size());
    qsizetype copied = 0;
    while (at >= 0) {
        out.append(QStringView(s).mid(copied, at - copied));
        out.append(text);
        copied = at + keyword.size();
        at = findKeyword(s, keyword, copied);
    }
    out.append(QStringView(s).mid(copied));
    s = std::move(out);
    return true;
}

// The basic keywords, replaced in this order: a later keyword sees the text
// an earlier one inserted. Each row carries its line of the pattern help.
struct BasicKeyword {
    enum Value { Name, List, Ext, Counter, Date, Time, Created, Modified, Parent, Folder, Size };
    QStringView word;
    Value value;
    KeywordHelp help;
};

constexpr KeywordHelp keywordLine(int place, const char *line)
{
    return {KeywordHelpGroup::Keywords, place, line, false};
}

const BasicKeyword kBasicKeywords[] = {
    {u"{name}", BasicKeyword::Name,
     keywordLine(1, QT_TRANSLATE_NOOP("PatternHelp", "{name} - file name after string replacement"))},
    {u"{list}", BasicKeyword::List,
     keywordLine(10, QT_TRANSLATE_NOOP("PatternHelp", "{list} - imported name list entry"))},
    {u"{ext}", BasicKeyword::Ext,
     keywordLine(2, QT_TRANSLATE_NOOP("PatternHelp", "{ext} - original file extension without dot"))},
    {u"{counter}", BasicKeyword::Counter,
     keywordLine(3, QT_TRANSLATE_NOOP("PatternHelp", "{counter} - auto-increment number"))},
    {u"{date}", BasicKeyword::Date, keywordLine(4, QT_TRANSLATE_NOOP("PatternHelp", "{date} - current date"))},
    {u"{time}", BasicKeyword::Time, keywordLine(5, QT_TRANSLATE_NOOP("PatternHelp", "{time} - current time"))},
    {u"{created}", BasicKeyword::Created,
     keywordLine(6, QT_TRANSLATE_NOOP("PatternHelp", "{created} - file creation date"))},
    {u"{modified}", BasicKeyword::Modified,
     keywordLine(7, QT_TRANSLATE_NOOP("PatternHelp", "{modified} - file modification date"))},
    {u"{parent}", BasicKeyword::Parent,
     keywordLine(8, QT_TRANSLATE_NOOP("PatternHelp", "{parent}/{folder} - parent folder name"))},
    {u"{folder}", BasicKeyword::Folder, keywordLine(8, nullptr)},
    {u"{size}", BasicKeyword::Size, keywordLine(9, QT_TRANSLATE_NOOP("PatternHelp", "{size} - file size in bytes"))},
};

} // namespace

QString formatCounter(int start, int index, int digits)
{
    const qint64 value = qint64(start) + qint64(index);
    const quint64 magnitude = value < 0 ? quint64(0) - quint64(value) : quint64(value);
    QString number = QString::number(magnitude);
    // A precision below 1 still shows one digit, so a 0 is never empty.
    if (digits > number.size())
        number.prepend(QString(digits - number.size(), u'0'));
    if (value < 0)
        number.prepend(u'-');
    return number;
}

QString convertCase(const QString &text, CaseChange change)
{
    switch (change) {
    case CaseChange::Lower:
        return text.toLower();
    case CaseChange::Upper:
        return text.toUpper();
    case CaseChange::Title:
        return titleCase(text);
    case CaseChange::Sentence:
        return sentenceCase(text);
    case CaseChange::Unchanged:
        break;
    }
    return text;
}

QString titleCase(const QString &text)
{
    const QString lower = text.toLower();
    QString s;
    s.reserve(lower.size());
    // Combining marks belong to the letter before them: "e" + U+0301 + "t" is one word.
    bool inWord = false;
    for (qsizetype i = 0, n = lower.size(); i < n;) {
        char32_t c = lower.at(i).unicode();
        qsizetype units = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < n && lower.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(lower.at(i), lower.at(i + 1));
            units = 2;
        }
        if (QChar::isLetter(c)) {
            if (!inWord)
                c = QChar::toTitleCase(c);
            inWord = true;
        } else if (!QChar::isMark(c)) {
            inWord = QChar::isLetterOrNumber(c);
        }
        if (units == 2 || QChar::requiresSurrogates(c)) {
            s.append(QChar::highSurrogate(c));
            s.append(QChar::lowSurrogate(c));
        } else {
            s.append(QChar(char16_t(c)));
        }
        i += units;
    }
    return s;
}

QString sentenceCase(const QString &text)
{
    for (qsizetype i = 0, n = text.size(); i < n; ++i) {
        char32_t c = text.at(i).unicode();
        const bool pair = QChar::isHighSurrogate(c) && i + 1 < n && text.at(i + 1).isLowSurrogate();
        if (pair)
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
        if (!QChar::isLetter(c)) {
            i += pair ? 1 : 0;
            continue;
        }
        const char32_t title = QChar::toTitleCase(c);
        if (title == c || QChar::requiresSurrogates(title) != pair)
            return text;
        QString s = text;
        if (pair) {
            s[i] = QChar::highSurrogate(title);
            s[i + 1] = QChar::lowSurrogate(title);
        } else {
            s[i] = QChar(char16_t(title));
        }
        return s;
    }
    return text;
}

QString parentFolderName(const QString &path, int level)
{
    QString rest = path;
    for (int step = 0; step < qMax(level, 1); ++step) {
        // The folder part: up to the last "/"; the root's "/" and a "/"
        // doubled stay with it.
        const qsizetype slash = rest.lastIndexOf(u'/');
        if (slash < 0)
            rest.clear();
        else if (slash == 0 || rest.at(slash - 1) == u'/')
            rest.truncate(slash + 1);
        else
            rest.truncate(slash);
        if (rest.endsWith(u'/'))
            rest.chop(1);
    }
    return rest.mid(rest.lastIndexOf(u'/') + 1);
}

bool patternReadsFileFacts(const QString &pattern)
{
    for (const QLatin1StringView keyword :
         {QLatin1StringView("{size"), QLatin1StringView("{created"), QLatin1StringView("{modified")}) {
        if (pattern.contains(keyword, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QList<KeywordInsert> basicKeywordInserts()
{
    QList<std::pair<int, KeywordInsert>> placed;
    for (const BasicKeyword &keyword : kBasicKeywords) {
        KeywordMenu menu = KeywordMenu::NameAndExtension;
        switch (keyword.value) {
        case BasicKeyword::Name:
        case BasicKeyword::List:
        case BasicKeyword::Ext:
            menu = KeywordMenu::NameAndExtension;
            break;
        case BasicKeyword::Counter:
            menu = KeywordMenu::Counter;
            break;
        case BasicKeyword::Date:
        case BasicKeyword::Time:
        case BasicKeyword::Created:
        case BasicKeyword::Modified:
            menu = KeywordMenu::Dates;
            break;
        case BasicKeyword::Parent:
        case BasicKeyword::Folder:
            menu = KeywordMenu::Folder;
            break;
        case BasicKeyword::Size:
            menu = KeywordMenu::Sizes;
            break;
        }
        placed.append({keyword.help.place, {menu, keyword.word.toString(), keyword.help.line}});
    }
    // The table's order is the order of replacing; the menu follows the help.
    std::stable_sort(placed.begin(), placed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<KeywordInsert> inserts;
    for (const auto &[place, insert] : placed)
        inserts.append(insert);
    return inserts;
}

QList<KeywordHelp> basicKeywordHelp()
{
    QList<KeywordHelp> rows;
    for (const BasicKeyword &keyword : kBasicKeywords)
        rows.append(keyword.help);
    return rows;
}

namespace {

// f applied to each run of text between raw bytes (file_name_bytes.h), the
// bytes kept in their places; f(text) itself when there is none.
template <typename F>
QString aroundRawBytes(const QString &text, F f)
{
    if (!hasRawBytes(text))
        return f(text);
    QString out;
    out.reserve(text.size());
    qsizetype start = 0;
    const qsizetype n = text.size();
    auto run = [&](qsizetype end) {
        if (end > start)
            out += f(text.mid(start, end - start));
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (isRawByte(c)) {
            run(i);
            out += text[i];
            start = i + 1;
        }
    }
    run(n);
    return out;
}

} // namespace

QString formatDateStamp(DateTime utc, const QTimeZone &zone)
{
    return localFromUtc(utc, zone).toString(QStringLiteral("yyyyMMdd"));
}

NameBuilder::NameBuilder(const OptionPanel &options, const NameContext &context, const QStringList &importedNameList)
    : m_options(options), m_context(withTakenOptions(context, options)), m_importedNameList(importedNameList),
      m_findReplace(options.find, options.replace, options.regex, context.locale), m_textRuleNumbers(options)
{
    if (options.transliterate)
        m_transliterator = std::make_unique<Transliterator>();
}

NameBuilder::~NameBuilder() = default;

bool makeNameFit(QString &s, bool windowsSafe, const QString &ownName)
{
    bool windowsReservedLeft = false;
    QChar *p = s.data();
    qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1].unicode())) {
            ++i; // a whole pair is one character
        } else if (isIllegalNameChar(c)) {
            if (windowsSafe || isLinuxIllegal(c))
                p[i] = u'_';
            else
                windowsReservedLeft = true;
        } else if (isRawByte(c)) {
            // Bytes that are not UTF-8 stay only in the file's own name; a new
            // name spells them as the list shows them, so it is valid text.
            if (s == ownName)
                continue;
            s = shownFileName(s);
            p = s.data();
            n = s.size();
            --i; // the escape's "\" is looked at like any other character
        } else if (QChar::isSurrogate(c)) {
            // Any other lone surrogate (a text rule may cut a pair) has no UTF-8
            // form: the file would get a name other than the one previewed.
            p[i] = u'_';
        }
    }
    return windowsReservedLeft;
}

QString NameBuilder::buildNewName(const RenameItem &item, const QString &pattern, const QString &counterText,
                                  bool keepExtension, const QString &newExtension, int index)
{
    return build(item, pattern, &counterText, 0, 0, keepExtension, newExtension, index, index);
}

QString NameBuilder::buildNewName(const RenameItem &item, const QString &pattern, int counterStart, int counterDigits,
                                  bool keepExtension, const QString &newExtension, int index, int counterIndex)
{
    return build(item, pattern, nullptr, counterStart, counterDigits, keepExtension, newExtension, index,
                 counterIndex < 0 ? index : counterIndex);
}

const ExtendedKeywordPattern &NameBuilder::extendedPattern(const QString &pattern)
{
    if (!m_patternKnown || pattern != m_extended.pattern()) {
        m_extended = ExtendedKeywordPattern(pattern);
        m_patternKnown = true;
    }
    return m_extended;
}

QString NameBuilder::build(const RenameItem &item, const QString &pattern, const QString *counterText, int counterStart,
                           int counterDigits, bool keepExtension, const QString &newExtension, int index,
                           int counterIndex)
{
    // A name in an old encoding is read as text first; its file stays the item's.
    RenameItem read;
    const RenameItem *named = &item;
    if (m_options.fromEncoding != FileNameEncoding::None) {
        if (std::optional<QString> text = fromEncoding(item.fileName(), m_options.fromEncoding)) {
            read.isFolder = item.isFolder;
            read.setPath(item.folder(), std::move(*text));
            named = &read;
        }
    }
    int missing = 0;
    m_lastTakenFallback = 0;
    const ExtendedKeywordPattern &extended = extendedPattern(pattern);
    QString s = extended.hasKeywords() ? extended.expand(item, m_context, &missing, &m_lastTakenFallback) : pattern;

    // Values are made only for keywords that occur; with no "{" left none can.
    bool braces = s.contains(u'{');
    auto value = [&](BasicKeyword::Value which) -> QString {
        switch (which) {
        case BasicKeyword::Name:
            return applyTextRules(named->originalName().toString(), index, m_options, m_textRuleNumbers,
                                  m_importedNameList);
        case BasicKeyword::List:
            return index >= 0 && index < m_importedNameList.size() ? m_importedNameList.at(index) : QString();
        case BasicKeyword::Ext:
            return named->ext().sliced(named->ext().isEmpty() ? 0 : 1).toString();
        case BasicKeyword::Counter:
            return counterText ? *counterText : formatCounter(counterStart, counterIndex, counterDigits);
        case BasicKeyword::Date:
            return m_context.localNow().toString(QStringLiteral("yyyyMMdd"));
        case BasicKeyword::Time:
            return m_context.localNow().toString(QStringLiteral("HHmmss"));
        case BasicKeyword::Created:
            return formatDateStamp(fileFactsOf(item).createdUtc, m_context.timeZone);
        case BasicKeyword::Modified:
            return formatDateStamp(fileFactsOf(item).modifiedUtc, m_context.timeZone);
        case BasicKeyword::Parent:
        case BasicKeyword::Folder:
            return parentFolderName(item.originalPath(), 1);
        case BasicKeyword::Size:
            return item.isFolder ? QString() : QString::number(fileFactsOf(item).size);
        }
        return {};
    };
    for (const BasicKeyword &keyword : kBasicKeywords) {
        if (braces && replaceKeyword(s, keyword.word, [&] { return value(keyword.value); }))
            braces = s.contains(u'{');
    }

    // Unicode functions turn a raw byte (a name that is not UTF-8) into U+FFFD:
    // the rules then work on the text around it. Only such names pay the look.
    const bool rulesOn = !m_options.find.isEmpty() || m_options.caseChange != CaseChange::Unchanged || m_transliterator
        || m_options.normalize != NormalForm::None;
    if (rulesOn && hasRawBytes(s)) {
        s = aroundRawBytes(s, [&](const QString &text) {
            QString t = convertCase(m_findReplace.apply(text), m_options.caseChange);
            return m_transliterator ? m_transliterator->apply(t) : t;
        });
    } else {
        s = m_findReplace.apply(s);
        s = convertCase(s, m_options.caseChange);
        if (m_transliterator)
            s = m_transliterator->apply(s);
    }
    // A name of nothing but its extension (".HEIC", " (1).HEIC" once numbered)
    // hides the file and tells nothing; one the rules leave as it was is kept.
    // A keyword that found no value is named first: it is why the name is empty.
    const bool emptyStem = s.trimmed().isEmpty() && !(keepExtension && s == named->originalName());
    m_lastFault = missing ? quint8(missing) : emptyStem ? RenameItem::kEmptyStem : RenameItem::kNameFine;

    // A folder has no extension to keep or change: a dot in its name is part of the name.
    if (keepExtension || item.isFolder)
        s += named->ext();
    else if (!newExtension.isEmpty())
        s += newExtension.startsWith(u'.') ? newExtension : u'.' + newExtension;

    if (m_options.normalize != NormalForm::None)
        s = aroundRawBytes(s, [&](const QString &text) { return inNormalForm(text, m_options.normalize); });

    m_lastHasWindowsReserved = makeNameFit(s, m_options.windowsSafe, item.fileName());
    return s;
}

} // namespace morvane

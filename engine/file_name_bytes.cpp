/*
 * Converts between the bytes of a Linux file name and a QString. Strict UTF-8 is decoded normally,
 * and each byte outside it becomes one lone surrogate U+DC80-U+DCFF; encoding writes those
 * surrogates back as their bytes. The shared helper utf8Sequence keeps decoding, validation and
 * the encoder's choices in step. Around that pair sit sizing, escaping and display helpers, and
 * fromEncoding, which turns a name back into bytes and reads them with an ICU converter. No state
 * outlives a call.
 */
#include "engine/file_name_bytes.h"

#include <QCoreApplication>

#include <unicode/ucnv.h>

#include <cstring>
#include <memory>

namespace morvane {

namespace {

// A UTF-8 continuation byte has the form 10xxxxxx.
bool isContinuation(uchar b)
{
    return (b & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at p (n bytes left) and its code
// point; 0 when the bytes there are not one (overlong, surrogate, too large, cut).
int utf8Sequence(const uchar *p, qsizetype n, char32_t *code)
{
    const uchar b = p[0];
    int length;
    char32_t c;
    // C0 and C1 could only start overlong two-byte forms, and F5 and above only values past
    // U+10FFFF, so none of them starts a sequence.
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        c = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        c = b & 0x07;
    } else {
        return 0;
    }
    if (n < length)
        return 0;
    for (int k = 1; k < length; ++k) {
        if (!isContinuation(p[k]))
            return 0;
        c = (c << 6) | (p[k] & 0x3F);
    }
    // Rejects overlong three- and four-byte forms (E0 80 80 gives 0) and surrogates (ED A0 80
    // gives U+D800). It also rejects values past U+10FFFF (F4 90 80 80 gives 0x110000).
    if ((length == 3 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) || (length == 4 && (c < 0x10000 || c > 0x10FFFF)))
        return 0;
    *code = c;
    return length;
}

char hexDigit(int v)
{
    // Only the low nibble is used: for c = 0xDCE9, c >> 4 gives digit E and c gives 9, so the
    // escape reads "\xE9".
    return "0123456789ABCDEF"[v & 0xF];
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// Appends the name with each raw byte as "\xHH", and "\" doubled when asked.
QString withEscapes(QStringView name, bool doubleBackslash)
{
    QString out;
    out.reserve(name.size() + 8);
    const qsizetype n = name.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = name[i].unicode();
        // A pair's low half can itself lie in DC80-DCFF, so pairs are taken whole before the
        // raw-byte test.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(name[i + 1].unicode())) {
            out.append(name[i]);
            out.append(name[++i]);
        } else if (isRawByte(c)) {
            const char escape[] = {'\\', 'x', hexDigit(c >> 4), hexDigit(c), 0};
            out.append(QLatin1StringView(escape));
        } else if (c == u'\\' && doubleBackslash) {
            // Doubling lets unescapedFileName tell a literal backslash from the start of a byte
            // escape.
            out.append(QLatin1StringView("\\\\"));
        } else {
            out.append(name[i]);
        }
    }
    return out;
}

struct ConverterCloser {
    void operator()(UConverter *c) const { ucnv_close(c); }
};

const char *icuName(FileNameEncoding encoding)
{
    switch (encoding) {
    case FileNameEncoding::Cp1252:
        return "windows-1252";
    case FileNameEncoding::Latin1:
        return "ISO-8859-1";
    case FileNameEncoding::Cp437:
        return "ibm-437";
    case FileNameEncoding::Cp850:
        return "ibm-850";
    case FileNameEncoding::ShiftJis:
        return "Shift_JIS";
    case FileNameEncoding::Gbk:
        return "GBK";
    case FileNameEncoding::Big5:
        return "Big5";
    case FileNameEncoding::Koi8R:
        return "KOI8-R";
    case FileNameEncoding::None:
        break;
    }
    return nullptr;
}

} // namespace

QString decodeFileName(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    // Scans the leading ASCII run; a name that is all ASCII takes the Latin-1 fast path.
    while (i < n && p[i] < 0x80)
        ++i;
    if (i == n)
        return QString::fromLatin1(bytes.data(), n); // ASCII: most names
    // A sequence of k bytes gives at most k code units.
    QString out(n, Qt::Uninitialized);
    char16_t *d = reinterpret_cast<char16_t *>(out.data());
    for (qsizetype k = 0; k < i; ++k)
        *d++ = p[k];
    while (i < n) {
        if (p[i] < 0x80) {
            *d++ = p[i++];
            continue;
        }
        char32_t c = 0;
        const int length = utf8Sequence(p + i, n - i, &c);
        // Only bytes of 0x80 and above reach here, so 0xDC00 + byte stays in DC80-DCFF; for
        // example, 0xE9 becomes U+DCE9.
        if (length == 0) {
            *d++ = char16_t(0xDC00 + p[i++]);
        } else if (c >= 0x10000) {
            *d++ = QChar::highSurrogate(c);
            *d++ = QChar::lowSurrogate(c);
            i += length;
        } else {
            *d++ = char16_t(c);
            i += length;
        }
    }
    // Drops the room that multi-byte sequences did not use.
    out.truncate(d - reinterpret_cast<char16_t *>(out.data()));
    return out;
}

void appendEncodedFileName(QByteArray &out, QStringView name)
{
    const QChar *p = name.data();
    const qsizetype n = name.size();
    const qsizetype at = out.size();
    // Each UTF-16 unit yields at most three bytes, and a pair yields four for two units, so 3n is
    // enough; the truncation below trims the rest.
    out.resize(at + 3 * n);
    char *d = out.data() + at;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c < 0x80) {
            *d++ = char(c);
        } else if (c < 0x800) {
            *d++ = char(0xC0 | (c >> 6));
            *d++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1].unicode())) {
            const char32_t u = QChar::surrogateToUcs4(c, p[++i].unicode());
            *d++ = char(0xF0 | (u >> 18));
            *d++ = char(0x80 | ((u >> 12) & 0x3F));
            *d++ = char(0x80 | ((u >> 6) & 0x3F));
            *d++ = char(0x80 | (u & 0x3F));
        } else if (isRawByte(c)) {
            *d++ = char(c & 0xFF);
        } else if (QChar::isSurrogate(c)) {
            *d++ = '?';
        } else {
            *d++ = char(0xE0 | (c >> 12));
            *d++ = char(0x80 | ((c >> 6) & 0x3F));
            *d++ = char(0x80 | (c & 0x3F));
        }
    }
    out.truncate(d - out.constData());
}

QByteArray encodeFileName(QStringView name)
{
    QByteArray out;
    appendEncodedFileName(out, name);
    return out;
}

qsizetype encodedFileNameSize(QStringView name)
{
    // Follows the same branches as appendEncodedFileName, so the count matches its output byte for
    // byte.
    qsizetype bytes = 0;
    const qsizetype n = name.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = name[i].unicode();
        if (u < 0x80)
            bytes += 1;
        else if (u < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(name[i + 1].unicode()))
            bytes += 4, ++i;
        else if (QChar::isSurrogate(u))
            bytes += 1; // a raw byte, or "?"
        else
            bytes += 3;
    }
    return bytes;
}

bool isValidUtf8(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        char32_t c = 0;
        const int length = utf8Sequence(p + i, n - i, &c);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

bool hasRawBytes(QStringView name)
{
    const qsizetype n = name.size();
    // Four units at a time: most names have none at U+8000 or above, so none to look at.
    const char16_t *p = reinterpret_cast<const char16_t *>(name.data());
    qsizetype i = 0;
    // Each of the four 16-bit lanes is masked at 0x8000. Every surrogate and raw byte has that
    // bit, so a block without it can be skipped; memcpy avoids an unaligned 64-bit read.
    for (; i + 4 <= n; i += 4) {
        quint64 word;
        std::memcpy(&word, p + i, sizeof word);
        if (word & 0x8000800080008000ULL)
            break;
    }
    for (; i < n; ++i) {
        const char16_t c = name[i].unicode();
        // Units below U+D800 are neither surrogates nor raw bytes.
        if (c < 0xD800)
            continue;
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(name[i + 1].unicode()))
            ++i;
        else if (isRawByte(c))
            return true;
    }
    return false;
}

QString notUtf8Status()
{
    return QCoreApplication::translate("Engine", "Not UTF-8");
}

QString shownFileName(const QString &name)
{
    return hasRawBytes(name) ? withEscapes(name, false) : name;
}

QString escapedFileName(QStringView name)
{
    return withEscapes(name, true);
}

std::optional<QString> unescapedFileName(QStringView text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] != u'\\') {
            out.append(text[i]);
            continue;
        }
        if (i + 1 < n && text[i + 1] == u'\\') {
            out.append(u'\\');
            ++i;
            continue;
        }
        // A byte escape needs "\x" and two hex digits after the backslash. For example, "\xE9"
        // gives high 14 and low 9, which yields U+DCE9.
        const int high = i + 3 < n && text[i + 1] == u'x' ? hexValue(text[i + 2]) : -1;
        const int low = high >= 0 ? hexValue(text[i + 3]) : -1;
        if (low < 0 || high < 8)
            return std::nullopt; // only bytes 80-FF are ever escaped
        out.append(QChar(char16_t(0xDC00 + high * 16 + low)));
        i += 3;
    }
    return out;
}

std::optional<QString> fromEncoding(QStringView name, FileNameEncoding encoding)
{
    const char *converterName = icuName(encoding);
    if (!converterName || !hasRawBytes(name))
        return std::nullopt;
    // Raw bytes go back to their original values, and valid UTF-8 parts become their UTF-8 bytes;
    // the whole byte string is then read in the encoding.
    const QByteArray bytes = encodeFileName(name);
    UErrorCode error = U_ZERO_ERROR;
    // ConverterCloser closes the converter on every return path.
    const std::unique_ptr<UConverter, ConverterCloser> converter(ucnv_open(converterName, &error));
    if (U_FAILURE(error))
        return std::nullopt;
    // A byte the encoding does not define stops the reading: no name made of
    // substitute characters.
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &error);
    // Leaves room for two UTF-16 units per input byte. If ICU needs more, it reports an overflow
    // error, and the function returns nullopt.
    QString text(2 * bytes.size() + 2, Qt::Uninitialized);
    const int32_t length = ucnv_toUChars(converter.get(), reinterpret_cast<UChar *>(text.data()), int32_t(text.size()),
                                         bytes.constData(), int32_t(bytes.size()), &error);
    if (U_FAILURE(error))
        return std::nullopt;
    text.truncate(length);
    return text;
}

} // namespace morvane

#pragma once

#include "engine/option_panel.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace morvane {

// A file name on Linux is bytes, not text. Names are held as QString; the
// bytes that are not part of valid UTF-8 (a name written by an old program in
// cp1252, say) are kept as lone surrogates U+DC80-U+DCFF, one per byte, so
// that every name turns back into exactly its own bytes.
//
//   decodeFileName("caf\xE9.txt") == u"caf\xDCE9.txt"
//   encodeFileName(u"caf\xDCE9.txt") == "caf\xE9.txt"
//   shownFileName(u"caf\xDCE9.txt") == u"caf\\xE9.txt"

// A lone surrogate that stands for one byte.
inline bool isRawByte(char16_t c)
{
    return c >= 0xDC80 && c <= 0xDCFF;
}

// The bytes as a name: strict UTF-8, every other byte kept as its surrogate.
QString decodeFileName(QByteArrayView bytes);

// The bytes of a name: UTF-8, raw bytes as they were. Any other lone
// surrogate has no bytes of its own and becomes "?".
QByteArray encodeFileName(QStringView name);
void appendEncodedFileName(QByteArray &out, QStringView name);
// The length of encodeFileName(name) without making it.
qsizetype encodedFileNameSize(QStringView name);

// True when the bytes are valid UTF-8 (shortest forms, no surrogates).
bool isValidUtf8(QByteArrayView bytes);

// True when the name holds a byte that is not UTF-8.
bool hasRawBytes(QStringView name);

// The Status column's note for a name that is not UTF-8: "Not UTF-8".
QString notUtf8Status();

// The name as text a person can read and copy: each raw byte as "\xE9".
QString shownFileName(const QString &name);

// The same, made so it reads back: a backslash doubled as well. The undo
// log writes the names that hold raw bytes this way.
QString escapedFileName(QStringView name);
// escapedFileName read back; nullopt for a backslash that starts neither form.
std::optional<QString> unescapedFileName(QStringView text);

// The name's bytes read in the encoding; nullopt when the name is valid
// UTF-8 already (nothing to read) or the bytes are not text in the encoding.
//
//   fromEncoding(u"caf\xDCE9", FileNameEncoding::Latin1) == u"café"
std::optional<QString> fromEncoding(QStringView name, FileNameEncoding encoding);

} // namespace morvane

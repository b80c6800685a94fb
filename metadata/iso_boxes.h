#pragma once

#include "metadata/byte_source.h"

#include <QByteArray>
#include <QtGlobal>

namespace morvane::readers {

// The boxes of ISO base media files (MP4, MOV, HEIF, AVIF): a 32-bit size
// (1: a 64-bit size follows; 0: to the end), a four-letter type, the payload.

inline quint32 u32(const unsigned char *b)
{
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
}

inline quint64 u64(const unsigned char *b)
{
    return quint64(u32(b)) << 32 | u32(b + 4);
}

constexpr quint32 fourCc(const char (&s)[5])
{
    return quint32(quint8(s[0])) << 24 | quint32(quint8(s[1])) << 16 | quint32(quint8(s[2])) << 8 | quint8(s[3]);
}

// HEIF and AVIF stills and sequences: pictures whose Exif and XMP are items.
inline bool isHeifBrand(quint32 brand)
{
    for (quint32 b : {fourCc("heic"), fourCc("heix"), fourCc("heim"), fourCc("heis"), fourCc("hevc"), fourCc("hevx"),
                      fourCc("mif1"), fourCc("msf1"), fourCc("avif"), fourCc("avis")}) {
        if (b == brand)
            return true;
    }
    return false;
}

// No walk over one level visits more boxes; no metadata box read whole is larger.
constexpr int kMaxBoxes = 4096;
constexpr qint64 kMaxBoxBytes = 1024 * 1024;

struct Box {
    quint32 type = 0;
    qint64 payload = 0; // first byte after the header
    qint64 end = 0;     // one past its last byte
};

// The boxes in [from, end), one at a time; stops at the first that does not
// fit, and after kMaxBoxes. Each step moves forward, so no input makes it spin.
class BoxWalk {
public:
    BoxWalk(ByteSource &source, qint64 from, qint64 end) : m_source(source), m_pos(from), m_end(end) {}

    bool next(Box *box)
    {
        if (m_count++ >= kMaxBoxes || m_end - m_pos < 8)
            return false;
        const unsigned char *b = m_source.at(m_pos, 8);
        if (!b)
            return false;
        quint64 size = u32(b);
        box->type = u32(b + 4);
        qint64 header = 8;
        if (size == 1) {
            b = m_source.at(m_pos + 8, 8);
            if (!b)
                return false;
            size = u64(b);
            header = 16;
        } else if (size == 0) {
            size = quint64(m_end - m_pos);
        }
        if (size < quint64(header) || size > quint64(m_end - m_pos))
            return false;
        box->payload = m_pos + header;
        box->end = m_pos + qint64(size);
        m_pos = box->end;
        return true;
    }

private:
    ByteSource &m_source;
    qint64 m_pos;
    const qint64 m_end;
    int m_count = 0;
};

// The bytes of [from, end), when there are that many and no more than kMaxBoxBytes.
inline QByteArray bytesOf(ByteSource &source, qint64 from, qint64 end)
{
    if (end < from || end - from > kMaxBoxBytes)
        return {};
    const unsigned char *b = source.at(from, end - from);
    return b ? QByteArray(reinterpret_cast<const char *>(b), end - from) : QByteArray();
}

} // namespace morvane::readers

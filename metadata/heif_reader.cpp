// HEIF and AVIF keep Exif and XMP as items of their meta box. Exiv2 0.27's
// reader of these files misses the Exif of common HEIC files (an item
// location box of version 1), so the few boxes that lead to the items are
// read here, and Exiv2 only decodes what they hold.
#include "metadata/heif_reader.h"

#include "metadata/iso_boxes.h"

#include <QList>

#include <limits>

namespace morvane::readers {

namespace {

// Big-endian fields of a box held in memory, read with bounds checks: a read
// past the end yields zero and marks the reader as failed.
class Fields {
public:
    explicit Fields(const QByteArray &bytes, qint64 pos = 0) : m_bytes(bytes), m_pos(pos) {}

    bool ok() const { return m_ok; }
    qint64 pos() const { return m_pos; }

    quint64 take(int size) // 0, 1, 2, 4 or 8 bytes
    {
        if (size == 0)
            return 0;
        if (!m_ok || m_pos < 0 || m_bytes.size() - m_pos < size) {
            m_ok = false;
            return 0;
        }
        quint64 v = 0;
        for (int k = 0; k < size; ++k)
            v = v << 8 | quint8(m_bytes.at(m_pos + k));
        m_pos += size;
        return v;
    }

    // A NUL-terminated text.
    QByteArray text()
    {
        if (!m_ok || m_pos < 0 || m_pos > m_bytes.size()) {
            m_ok = false;
            return {};
        }
        const qsizetype end = m_bytes.indexOf('\0', m_pos);
        if (end < 0) {
            m_ok = false;
            return {};
        }
        const QByteArray t = m_bytes.mid(m_pos, end - m_pos);
        m_pos = end + 1;
        return t;
    }

private:
    const QByteArray &m_bytes;
    qint64 m_pos;
    bool m_ok = true;
};

struct Wanted {
    quint32 exifId = 0;
    quint32 xmpId = 0;
};

// Item information: which item is the Exif block, which the XMP packet.
Wanted itemsOf(const QByteArray &iinf)
{
    Wanted wanted;
    Fields head(iinf);
    const int version = int(head.take(1));
    head.take(3);
    head.take(version == 0 ? 2 : 4); // entry count: the boxes tell
    if (!head.ok())
        return wanted;
    MemorySource entries(iinf);
    BoxWalk walk(entries, head.pos(), iinf.size());
    for (Box box; walk.next(&box);) {
        if (box.type != fourCc("infe"))
            continue;
        Fields f(iinf, box.payload);
        const int v = int(f.take(1));
        f.take(3);
        if (v < 2)
            continue; // versions 0 and 1 name no item type
        const quint32 id = quint32(f.take(v == 2 ? 2 : 4));
        f.take(2); // protection index
        const quint32 type = quint32(f.take(4));
        f.text(); // item name
        if (!f.ok() || f.pos() > box.end || id == 0)
            continue;
        if (type == fourCc("Exif") && !wanted.exifId)
            wanted.exifId = id;
        else if (type == fourCc("mime") && !wanted.xmpId && f.text() == "application/rdf+xml" && f.pos() <= box.end)
            wanted.xmpId = id;
    }
    return wanted;
}

constexpr quint64 kFar = quint64(1) << 48;

struct Extent {
    qint64 offset = 0;
    qint64 length = 0;
};

struct Location {
    int method = 0; // 0: in the file, 1: in the idat box
    QList<Extent> extents;
};

// The item location box: where the wanted item's bytes lie.
bool locate(const QByteArray &iloc, quint32 item, Location *where)
{
    Fields f(iloc);
    const int version = int(f.take(1));
    f.take(3);
    const int sizes = int(f.take(1));
    const int more = int(f.take(1));
    const int offsetSize = sizes >> 4, lengthSize = sizes & 15, baseSize = more >> 4;
    const int indexSize = (version == 1 || version == 2) ? more & 15 : 0;
    auto valid = [](int size) { return size == 0 || size == 4 || size == 8; };
    if (version > 2 || !valid(offsetSize) || !valid(lengthSize) || !valid(baseSize) || !valid(indexSize))
        return false;
    const quint64 count = f.take(version < 2 ? 2 : 4);
    for (quint64 i = 0; i < count && f.ok(); ++i) {
        const quint32 id = quint32(f.take(version < 2 ? 2 : 4));
        const int method = version >= 1 ? int(f.take(2) & 15) : 0;
        f.take(2); // data reference
        const quint64 base = f.take(baseSize);
        const quint64 extents = f.take(2);
        Location here;
        here.method = method;
        for (quint64 e = 0; e < extents && f.ok(); ++e) {
            f.take(indexSize);
            const quint64 offset = f.take(offsetSize);
            const quint64 length = f.take(lengthSize);
            // No file is 2^48 bytes long: the sums below cannot overflow.
            if (base >= kFar || offset >= kFar || length > quint64(kMaxBoxBytes))
                return false;
            here.extents.append({qint64(base + offset), qint64(length)});
        }
        if (f.ok() && id == item) {
            *where = here;
            return method <= 1 && !here.extents.isEmpty();
        }
    }
    return false;
}

// The bytes of an item, its extents joined; empty when they cannot be read.
QByteArray itemBytes(ByteSource &source, const Location &where, const Box &idat)
{
    QByteArray bytes;
    for (const Extent &e : where.extents) {
        if (e.length == 0 || bytes.size() + e.length > kMaxBoxBytes)
            return {};
        qint64 from = e.offset;
        if (where.method == 1) {
            if (idat.end == 0 || e.offset > idat.end - idat.payload || e.length > idat.end - idat.payload - e.offset)
                return {};
            from = idat.payload + e.offset;
        }
        const QByteArray part = bytesOf(source, from, from + e.length);
        if (part.isEmpty())
            return {};
        bytes += part;
    }
    return bytes;
}

} // namespace

bool isHeif(ByteSource &source)
{
    const unsigned char *b = source.at(0, 12);
    return b && u32(b + 4) == fourCc("ftyp") && u32(b) >= 12 && isHeifBrand(u32(b + 8));
}

HeifItems readHeifItems(ByteSource &source)
{
    HeifItems items;
    BoxWalk top(source, 0, std::numeric_limits<qint64>::max());
    Box meta;
    bool found = false;
    for (Box box; top.next(&box);) {
        if (box.type == fourCc("meta")) {
            meta = box;
            found = true;
            break;
        }
    }
    if (!found)
        return items;
    QByteArray iinf, iloc;
    Box idat;
    BoxWalk children(source, meta.payload + 4, meta.end); // a full box: version and flags first
    for (Box box; children.next(&box);) {
        if (box.type == fourCc("iinf"))
            iinf = bytesOf(source, box.payload, box.end);
        else if (box.type == fourCc("iloc"))
            iloc = bytesOf(source, box.payload, box.end);
        else if (box.type == fourCc("idat"))
            idat = box;
    }
    const Wanted wanted = itemsOf(iinf);
    Location where;
    if (wanted.exifId && locate(iloc, wanted.exifId, &where)) {
        // The item begins with the offset of the TIFF header ("Exif\0\0" before it).
        const QByteArray exif = itemBytes(source, where, idat);
        Fields f(exif);
        const quint64 skip = f.take(4);
        if (f.ok() && skip <= quint64(exif.size() - 4))
            items.exif = exif.mid(4 + qsizetype(skip));
    }
    if (wanted.xmpId && locate(iloc, wanted.xmpId, &where))
        items.xmp = itemBytes(source, where, idat);
    return items;
}

} // namespace morvane::readers

// A small reader of ISO base media (MP4, MOV, M4V, 3GP) boxes: the two
// fields a name needs sit in the movie box, a few hundred bytes that a couple
// of preads reach, so neither MediaInfo nor libavformat (and their dozens of
// libraries, probing the streams) is worth loading for them.
#include "metadata/movie_reader.h"

#include "metadata/iso_boxes.h"

#include <QList>

#include <cstring>
#include <limits>

namespace morvane::readers {

namespace {

constexpr quint64 kMacEpochToUnix = 2082844800; // 1904-01-01 to 1970-01-01, in seconds

// The creation time of a movie header (version 0: 32-bit times; 1: 64-bit).
QDateTime movieHeaderTime(ByteSource &source, const Box &box)
{
    const unsigned char *b = source.at(box.payload, 12);
    if (!b || box.end - box.payload < 12)
        return {};
    quint64 seconds = 0;
    if (b[0] == 0)
        seconds = u32(b + 4);
    else if (b[0] == 1)
        seconds = u64(b + 4);
    else
        return {};
    // Zero is "not set"; anything past year 9999 is nonsense.
    if (seconds == 0 || seconds > kMacEpochToUnix + 253402300799ull)
        return {};
    return QDateTime::fromSecsSinceEpoch(qint64(seconds) - qint64(kMacEpochToUnix), Qt::UTC);
}

// The names of a keys box: entry i (from 1) is the key of ilst child i.
QList<QByteArray> metadataKeys(const QByteArray &keys)
{
    QList<QByteArray> names;
    const auto *b = reinterpret_cast<const unsigned char *>(keys.constData());
    const qint64 n = keys.size();
    if (n < 8)
        return names;
    const quint32 count = u32(b + 4);
    qint64 pos = 8;
    for (quint32 i = 0; i < count && i < quint32(kMaxBoxes) && n - pos >= 8; ++i) {
        const quint32 size = u32(b + pos);
        if (size < 8 || size > quint64(n - pos))
            break;
        names.append(keys.mid(pos + 8, size - 8));
        pos += size;
    }
    return names;
}

// The UTF-8 text of the first data box of an ilst entry; empty for another type.
QString dataText(const QByteArray &item)
{
    const auto *b = reinterpret_cast<const unsigned char *>(item.constData());
    const qint64 n = item.size();
    qint64 pos = 0;
    for (int k = 0; k < kMaxBoxes && n - pos >= 8; ++k) {
        const quint32 size = u32(b + pos);
        if (size < 8 || size > quint64(n - pos))
            break;
        if (u32(b + pos + 4) == fourCc("data")) {
            if (size < 16 || u32(b + pos + 8) != 1) // well-known type 1: UTF-8
                return {};
            return QString::fromUtf8(item.mid(pos + 16, size - 16));
        }
        pos += size;
    }
    return {};
}

// A QuickTime metadata box: a handler, the keys and their values in ilst.
void readMetadata(ByteSource &source, const Box &meta, MovieFacts *facts)
{
    // QuickTime's meta box holds its children at once; ISO's is a full box
    // with four bytes of version and flags first.
    qint64 first = meta.payload;
    const unsigned char *b = source.at(first, 8);
    if (b && u32(b + 4) != fourCc("hdlr"))
        first += 4;
    QByteArray keys, items;
    BoxWalk walk(source, first, meta.end);
    for (Box box; walk.next(&box);) {
        if (box.type == fourCc("keys"))
            keys = bytesOf(source, box.payload, box.end);
        else if (box.type == fourCc("ilst"))
            items = bytesOf(source, box.payload, box.end);
    }
    const QList<QByteArray> names = metadataKeys(keys);
    if (names.isEmpty())
        return;
    const auto *i = reinterpret_cast<const unsigned char *>(items.constData());
    const qint64 n = items.size();
    qint64 pos = 0;
    for (int k = 0; k < kMaxBoxes && n - pos >= 8; ++k) {
        const quint32 size = u32(i + pos);
        if (size < 8 || size > quint64(n - pos))
            break;
        const quint32 index = u32(i + pos + 4);
        if (index >= 1 && index <= quint32(names.size())) {
            const QByteArray &name = names.at(index - 1);
            QString *field = name == "com.apple.quicktime.creationdate" ? &facts->appleCreated
                : name == "com.apple.quicktime.make"                    ? &facts->make
                : name == "com.apple.quicktime.model"                   ? &facts->model
                                                                        : nullptr;
            if (field && field->isEmpty())
                *field = dataText(items.mid(pos + 8, size - 8));
        }
        pos += size;
    }
}

} // namespace

bool isMovie(ByteSource &source)
{
    const unsigned char *b = source.at(0, 12);
    if (!b)
        return false;
    const quint32 type = u32(b + 4);
    if (type == fourCc("ftyp")) {
        // HEIF and AVIF are pictures, and so is Canon's CR3.
        const quint32 brand = u32(b + 8);
        return u32(b) >= 12 && !isHeifBrand(brand) && brand != fourCc("crx ");
    }
    // QuickTime files from before the file-type box begin with one of these.
    return type == fourCc("moov") || type == fourCc("mdat") || type == fourCc("wide") || type == fourCc("free")
        || type == fourCc("skip") || type == fourCc("pnot");
}

MovieFacts readMovie(ByteSource &source)
{
    MovieFacts facts;
    BoxWalk top(source, 0, std::numeric_limits<qint64>::max());
    for (Box box; top.next(&box);) {
        if (box.type != fourCc("moov"))
            continue;
        BoxWalk children(source, box.payload, box.end);
        for (Box child; children.next(&child);) {
            if (child.type == fourCc("mvhd") && !facts.created.isValid())
                facts.created = movieHeaderTime(source, child);
            else if (child.type == fourCc("meta"))
                readMetadata(source, child, &facts);
        }
        break; // one movie box per file
    }
    return facts;
}

} // namespace morvane::readers

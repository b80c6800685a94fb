#include "metadata/byte_source.h"
#include "metadata/heif_reader.h"
#include "metadata/movie_reader.h"
#include "metadata/readers.h"

#include <QFile>
#include <QStringDecoder>

#include <cstring>
#include <mutex>
#include <string>

// Exiv2 0.27 still hands out std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#include <exiv2/webpimage.hpp>

namespace morvane {

struct PhotoMetadata::Data {
    Exiv2::ExifData exif;
    // A video's dates and camera, from its movie box.
    readers::MovieFacts movie;
    // IPTC and XMP are decoded on the first question about them: a JPEG's
    // other metadata segments wait in `segments`, a small JPEG of their own.
    mutable std::once_flag decodeOthers;
    mutable Exiv2::IptcData iptc;
    mutable Exiv2::XmpData xmp;
    QByteArray segments;
    // The date taken, worked out once; an instant when it came from a movie
    // header, else the camera's wall clock as written.
    mutable std::once_flag takenOnce;
    mutable QDateTime taken;
    mutable bool takenIsInstant = false;

    const Exiv2::IptcData &iptcData() const
    {
        decodeSegments();
        return iptc;
    }
    const Exiv2::XmpData &xmpData() const
    {
        decodeSegments();
        return xmp;
    }

private:
    void decodeSegments() const
    {
        std::call_once(decodeOthers, [this] {
            if (segments.isEmpty())
                return;
            try {
                Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(
                    reinterpret_cast<const Exiv2::byte *>(segments.constData()), long(segments.size()));
                if (!image.get() || image->imageType() != Exiv2::ImageType::jpeg)
                    return;
                image->readMetadata();
                iptc = image->iptcData();
                xmp = image->xmpData();
            } catch (...) {
                iptc.clear();
                xmp.clear();
            }
        });
    }
};

namespace {

using readers::ByteSource;
using readers::FileSource;
using readers::MemorySource;

void ignoreLogMessage(int, const char *)
{
}

void lockXmp(void *mutex, bool lock)
{
    if (lock)
        static_cast<std::mutex *>(mutex)->lock();
    else
        static_cast<std::mutex *>(mutex)->unlock();
}

enum class Charset { Guess, Utf8, Latin1 };

// Text in the character set it was written in; unknown, it is UTF-8 where
// that is valid, else Latin-1 (what older programs wrote without saying).
QString decoded(const std::string &raw, Charset charset)
{
    const QByteArrayView bytes(raw.data(), qsizetype(raw.size()));
    if (charset == Charset::Latin1)
        return QString::fromLatin1(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (charset == Charset::Guess && utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

// Tag values are often padded with spaces or NULs; control characters have
// no place in a name.
QString cleanText(const std::string &raw, Charset charset = Charset::Utf8)
{
    QString s = decoded(raw, charset);
    for (QChar &c : s) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u' ';
    }
    return s.trimmed();
}

QString printed(const Exiv2::Metadatum &datum, const Exiv2::ExifData *exif)
{
    try {
        return cleanText(datum.print(exif));
    } catch (...) {
        return {};
    }
}

// Looks a tag up by its number and IFD: ExifData::findKey would build the
// key text of every entry it passes.
Exiv2::ExifData::const_iterator findTag(const Exiv2::ExifData &exif, const Exiv2::ExifKey &key)
{
    const uint16_t tag = key.tag();
    const int ifd = key.ifdId();
    auto it = exif.begin();
    while (it != exif.end() && (it->tag() != tag || it->ifdId() != ifd))
        ++it;
    return it;
}

QString exifText(const Exiv2::ExifData &exif, const Exiv2::ExifKey &key)
{
    const auto it = findTag(exif, key);
    return it == exif.end() ? QString() : printed(*it, &exif);
}

// A date or sub-second tag: its text up to the first NUL, as Exiv2 prints it,
// without the stream that printing builds.
QString exifAscii(const Exiv2::ExifData &exif, const Exiv2::ExifKey &key)
{
    const auto it = findTag(exif, key);
    if (it == exif.end())
        return {};
    if (const auto *ascii = dynamic_cast<const Exiv2::AsciiValue *>(&it->value())) {
        const std::string &raw = ascii->value_;
        return cleanText(raw.substr(0, raw.find('\0')));
    }
    return printed(*it, &exif);
}

// "2024:07:01 09:05:03" (dashes and a "T" pass too); invalid when the
// date or time is blank or impossible.
QDateTime parseExifDate(const QString &text)
{
    int v[6];
    int field = 0;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (field < 6) {
        const qsizetype first = i;
        int value = 0;
        while (i < n && i - first < 4 && text.at(i).isDigit() && text.at(i).unicode() < 0x80)
            value = value * 10 + (text.at(i++).unicode() - u'0');
        if (i == first)
            return {};
        v[field++] = value;
        if (field < 6) {
            if (i >= n)
                return {};
            const char16_t sep = text.at(i).unicode();
            if (sep != u':' && sep != u'-' && sep != u' ' && sep != u'T')
                return {};
            ++i;
        }
    }
    const QDate date(v[0], v[1], v[2]);
    const QTime time(v[3], v[4], v[5]);
    if (!date.isValid() || !time.isValid() || v[0] == 0)
        return {};
    return QDateTime(date, time, Qt::UTC);
}

// "123" is .123 s, "5" is .5 s; only milliseconds are kept.
int subSecondMillis(const QString &text)
{
    int ms = 0;
    int digits = 0;
    for (QChar c : text) {
        if (c.unicode() < u'0' || c.unicode() > u'9')
            break;
        if (digits < 3)
            ms = ms * 10 + (c.unicode() - u'0');
        ++digits;
    }
    if (digits == 0)
        return 0;
    for (; digits < 3; ++digits)
        ms *= 10;
    return ms;
}

// ---- reading only the header of a JPEG -------------------------------------

bool isJpeg(ByteSource &source)
{
    const unsigned char *b = source.at(0, 3);
    return b && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

// Walks a JPEG's header segments up to the first scan. The first APP1 that
// holds Exif goes straight to Exiv2's Exif decoder; the other segments that
// can hold metadata (APP1: XMP; APP13: IPTC) are kept for later. The picture
// data is never read.
void readJpegSegments(ByteSource &source, PhotoMetadata::Data *data)
{
    static const char kExifId[] = "Exif\0\0";
    constexpr int kMaxSegments = 1024;
    constexpr qsizetype kMaxKept = 16 * 1024 * 1024;
    bool exifRead = false;
    QByteArray &kept = data->segments;
    qint64 pos = 2;
    for (int segment = 0; segment < kMaxSegments; ++segment) {
        const unsigned char *b = source.at(pos, 2);
        if (!b || b[0] != 0xFF)
            break;
        const unsigned char marker = b[1];
        if (marker == 0xFF) { // fill byte
            ++pos;
            continue;
        }
        pos += 2;
        if (marker == 0xD9 || marker == 0xDA) // end of image, start of scan
            break;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) // no length
            continue;
        b = source.at(pos, 2);
        if (!b)
            break;
        const int length = (b[0] << 8) | b[1];
        if (length < 2)
            break;
        if (marker == 0xE1 && !exifRead && length >= 2 + 6) {
            const unsigned char *payload = source.at(pos + 2, length - 2);
            if (!payload)
                break;
            if (memcmp(payload, kExifId, 6) == 0) {
                exifRead = true;
                if (Exiv2::ExifParser::decode(data->exif, payload + 6, uint32_t(length - 8)) == Exiv2::invalidByteOrder)
                    data->exif.clear();
                pos += length;
                continue;
            }
        }
        if ((marker == 0xE1 || marker == 0xED) && kept.size() + length + 4 <= kMaxKept) {
            const unsigned char *payload = source.at(pos + 2, length - 2);
            if (!payload)
                break;
            if (kept.isEmpty())
                kept.append("\xFF\xD8", 2);
            const char head[4] = {char(0xFF), char(marker), char(length >> 8), char(length & 0xFF)};
            kept.append(head, 4);
            kept.append(reinterpret_cast<const char *>(payload), length - 2);
        }
        pos += length;
    }
    if (!kept.isEmpty())
        kept.append("\xFF\xD9", 2);
}

// The picture formats whose metadata we read. Opening sniffs the content
// whatever the extension, and Exiv2's video decoders (ASF, Matroska, RIFF,
// QuickTime) can loop forever on a few crafted bytes: they never get the file.
bool isReadablePictureType(int type)
{
    switch (type) {
    case Exiv2::ImageType::jpeg:
    case Exiv2::ImageType::exv:
    case Exiv2::ImageType::crw:
    case Exiv2::ImageType::tiff: // also DNG, NEF, ARW, PEF, SRW
    case Exiv2::ImageType::mrw:
    case Exiv2::ImageType::png:
    case Exiv2::ImageType::cr2:
    case Exiv2::ImageType::raf:
    case Exiv2::ImageType::orf:
    case Exiv2::ImageType::rw2:
    case Exiv2::ImageType::psd:
    case Exiv2::ImageType::jp2:
    case Exiv2::ImageType::webp:
    case Exiv2::ImageType::bmff: // CR3; HEIC and AVIF go to the box reader first
        return true;
    default:
        return false;
    }
}

// Any picture Exiv2 reads, as a whole image object.
std::shared_ptr<PhotoMetadata::Data> readImage(Exiv2::Image::AutoPtr image)
{
    if (!image.get() || !isReadablePictureType(image->imageType()))
        return {};
    image->readMetadata();
    auto data = std::make_shared<PhotoMetadata::Data>();
    data->exif = image->exifData();
    data->iptc = image->iptcData();
    data->xmp = image->xmpData();
    return data;
}

std::shared_ptr<PhotoMetadata::Data> readJpeg(ByteSource &source)
{
    auto data = std::make_shared<PhotoMetadata::Data>();
    readJpegSegments(source, data.get());
    return data;
}

// HEIC and AVIF: their Exif and XMP items, found by the box reader.
std::shared_ptr<PhotoMetadata::Data> readHeif(ByteSource &source)
{
    auto data = std::make_shared<PhotoMetadata::Data>();
    const readers::HeifItems items = readers::readHeifItems(source);
    if (!items.exif.isEmpty()
        && Exiv2::ExifParser::decode(data->exif, reinterpret_cast<const Exiv2::byte *>(items.exif.constData()),
                                     uint32_t(items.exif.size()))
            == Exiv2::invalidByteOrder)
        data->exif.clear();
    if (!items.xmp.isEmpty() && Exiv2::XmpParser::decode(data->xmp, items.xmp.toStdString()) != 0)
        data->xmp.clear();
    return data;
}

// MP4, MOV and their kin: Exiv2's video decoders are never asked.
std::shared_ptr<PhotoMetadata::Data> readMovieBoxes(ByteSource &source)
{
    auto data = std::make_shared<PhotoMetadata::Data>();
    data->movie = readers::readMovie(source);
    return data;
}

} // namespace

namespace readers {

void silencePhotoLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::LogMsg::setHandler(ignoreLogMessage);
        // HEIC, AVIF and CR3 are read only when asked for.
        Exiv2::enableBMFF(true);
        // XMP's toolkit must be set up before readers may run on several
        // threads, with a lock for the namespaces it learns while parsing.
        static std::mutex xmpLock;
        Exiv2::XmpParser::initialize(lockXmp, &xmpLock);
    });
}

MetadataReaders::Photo photoFromBytes(const QByteArray &bytes)
{
    silencePhotoLibrary();
    try {
        MemorySource source(bytes);
        if (isJpeg(source))
            return readJpeg(source);
        if (readers::isMovie(source))
            return readMovieBoxes(source);
        if (readers::isHeif(source))
            return readHeif(source);
        return readImage(
            Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(bytes.constData()), long(bytes.size())));
    } catch (...) {
        // A damaged or hostile file: nothing is known about it.
        return {};
    }
}

MetadataReaders::Photo readPhoto(const QString &path)
{
    silencePhotoLibrary();
    try {
        {
            FileSource source(path);
            if (!source.isOpen())
                return {};
            if (isJpeg(source))
                return readJpeg(source);
            if (readers::isMovie(source))
                return readMovieBoxes(source);
            if (readers::isHeif(source))
                return readHeif(source);
        }
        return readImage(Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString(), false));
    } catch (...) {
        return {};
    }
}

} // namespace readers

namespace {

const Exiv2::ExifKey &exifKey(int which)
{
    static const Exiv2::ExifKey keys[] = {
        Exiv2::ExifKey("Exif.Photo.DateTimeOriginal"),
        Exiv2::ExifKey("Exif.Photo.SubSecTimeOriginal"),
        Exiv2::ExifKey("Exif.Photo.DateTimeDigitized"),
        Exiv2::ExifKey("Exif.Photo.SubSecTimeDigitized"),
        Exiv2::ExifKey("Exif.Image.DateTime"),
        Exiv2::ExifKey("Exif.Photo.SubSecTime"),
        Exiv2::ExifKey("Exif.Image.Make"),
        Exiv2::ExifKey("Exif.Image.Model"),
        Exiv2::ExifKey("Exif.Photo.LensModel"),
    };
    return keys[which];
}

enum KeyIndex { kMake = 6, kModel = 7, kLensModel = 8 };

QString lensOf(const PhotoMetadata::Data &data)
{
    QString lens = exifText(data.exif, exifKey(kLensModel));
    if (lens.isEmpty()) {
        try {
            const auto it = Exiv2::lensName(data.exif);
            if (it != data.exif.end())
                lens = printed(*it, &data.exif);
        } catch (...) {
        }
    }
    return lens;
}

QString isoOf(const PhotoMetadata::Data &data)
{
    try {
        const auto it = Exiv2::isoSpeed(data.exif);
        if (it == data.exif.end())
            return {};
        const long number = it->count() > 0 ? it->toLong() : 0;
        return number > 0 ? QString::number(number) : printed(*it, &data.exif);
    } catch (...) {
        return {};
    }
}

// Where a date taken is looked for, in this order: the originals, then the
// digitized or created dates, then the file's date. An Exif date is followed
// by its sub-seconds in exifKey's table.
struct DateSource {
    int exifDate;
    const char *xmpKey;
};

constexpr DateSource kDateSources[] = {
    {0, nullptr}, {-1, "Xmp.exif.DateTimeOriginal"}, {-1, "Xmp.photoshop.DateCreated"},
    {2, nullptr}, {-1, "Xmp.xmp.CreateDate"},        {4, nullptr},
};

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// An XMP or ISO 8601 date as written, its offset ignored:
// "2024-07-01T09:05:03.25+02:00", "2024-07-01T09:05", "2024-07-01"
// (midnight). A year alone or a year and month are too vague to name by.
QDateTime parseXmpDate(const QString &text)
{
    int v[6] = {0, 1, 1, 0, 0, 0};
    int field = 0;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (field < 6 && i < n) {
        const qsizetype first = i;
        int value = 0;
        while (i < n && i - first < 4 && isAsciiDigit(text.at(i)))
            value = value * 10 + (text.at(i++).unicode() - u'0');
        if (i == first)
            return {};
        v[field++] = value;
        if (i >= n || field == 6)
            break;
        const char16_t sep = text.at(i).unicode();
        if (field >= 4 && (sep == u'+' || sep == u'-' || sep == u'Z'))
            break; // the offset
        if (sep != u':' && sep != u'-' && sep != u' ' && sep != u'T')
            return {};
        ++i;
    }
    if (field != 3 && field != 5 && field != 6)
        return {};
    const QDate date(v[0], v[1], v[2]);
    const QTime time(v[3], v[4], v[5]);
    if (!date.isValid() || !time.isValid() || v[0] == 0)
        return {};
    QDateTime taken(date, time, Qt::UTC);
    if (field == 6 && i < n && text.at(i) == u'.')
        taken = taken.addMSecs(subSecondMillis(text.mid(i + 1)));
    return taken;
}

QDateTime xmpDate(const Exiv2::XmpData &xmp, const char *key)
{
    try {
        const auto it = xmp.findKey(Exiv2::XmpKey(key));
        return it == xmp.end() ? QDateTime() : parseXmpDate(QString::fromStdString(it->toString()));
    } catch (...) {
        return {};
    }
}

// IPTC's coded character set (1:90) as ISO 2022 escapes: ESC % G is UTF-8,
// ESC - A (or ESC . A) Latin-1; without one the text says itself.
Charset iptcCharset(const Exiv2::IptcData &iptc)
{
    for (const auto &datum : iptc) {
        if (datum.record() != 1 || datum.tag() != 90)
            continue;
        const std::string set = datum.toString();
        if (set == "\x1b%G")
            return Charset::Utf8;
        if (set == "\x1b-A" || set == "\x1b.A")
            return Charset::Latin1;
        break;
    }
    return Charset::Guess;
}

// A language alternative gives its x-default text, else its first.
QString xmpText(const Exiv2::Xmpdatum &datum)
{
    if (const auto *alt = dynamic_cast<const Exiv2::LangAltValue *>(&datum.value())) {
        const auto it = alt->value_.find("x-default");
        if (it != alt->value_.end())
            return cleanText(it->second);
        return alt->value_.empty() ? QString() : cleanText(alt->value_.begin()->second);
    }
    return printed(datum, nullptr);
}

} // namespace

namespace readers {

QDateTime photoTaken(const PhotoMetadata::Data &data)
{
    std::call_once(data.takenOnce, [&data] {
        for (const DateSource &source : kDateSources) {
            QDateTime taken;
            if (source.xmpKey) {
                taken = xmpDate(data.xmpData(), source.xmpKey);
            } else {
                taken = parseExifDate(exifAscii(data.exif, exifKey(source.exifDate)));
                if (taken.isValid())
                    taken = taken.addMSecs(subSecondMillis(exifAscii(data.exif, exifKey(source.exifDate + 1))));
            }
            if (taken.isValid()) {
                data.taken = taken;
                return;
            }
        }
        // A video: Apple's date as written, else the movie header's instant.
        data.taken = parseXmpDate(data.movie.appleCreated);
        if (!data.taken.isValid()) {
            data.taken = data.movie.created;
            data.takenIsInstant = data.taken.isValid();
        }
    });
    return data.taken;
}

bool photoTakenIsInstant(const PhotoMetadata::Data &data)
{
    photoTaken(data);
    return data.takenIsInstant;
}

QString photoText(const PhotoMetadata::Data &data, MetadataReaders::PhotoText which)
{
    switch (which) {
    case MetadataReaders::PhotoText::Make: {
        const QString make = exifText(data.exif, exifKey(kMake));
        return make.isEmpty() ? cleanText(data.movie.make.toStdString()) : make;
    }
    case MetadataReaders::PhotoText::Model: {
        const QString model = exifText(data.exif, exifKey(kModel));
        return model.isEmpty() ? cleanText(data.movie.model.toStdString()) : model;
    }
    case MetadataReaders::PhotoText::Lens:
        return lensOf(data);
    case MetadataReaders::PhotoText::Iso:
        return isoOf(data);
    }
    return {};
}

QString photoValue(const PhotoMetadata::Data &data, const QString &key)
{
    const QByteArray wanted = key.trimmed().toUtf8();
    auto same = [&](const std::string &k) {
        return QByteArray::fromRawData(k.data(), qsizetype(k.size())).compare(wanted, Qt::CaseInsensitive) == 0;
    };
    // The family named first picks the one collection to search.
    const QByteArray lower = wanted.toLower();
    auto family = [&](const char *prefix) { return lower.startsWith(prefix); };
    try {
        if (family("exif.")) {
            for (const auto &datum : data.exif)
                if (same(datum.key()))
                    return printed(datum, &data.exif);
        } else if (family("iptc.")) {
            const Exiv2::IptcData &iptc = data.iptcData();
            for (const auto &datum : iptc)
                if (same(datum.key()))
                    return cleanText(datum.print(nullptr), iptcCharset(iptc));
        } else if (family("xmp.")) {
            for (const auto &datum : data.xmpData())
                if (same(datum.key()))
                    return xmpText(datum);
        }
    } catch (...) {
    }
    return {};
}

} // namespace readers

} // namespace morvane

#pragma GCC diagnostic pop

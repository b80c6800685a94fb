// Any bytes as an ISO base media file (MP4, MOV, HEIC, AVIF): the box walks
// end, nothing is read out of bounds, what they return stays within their
// limits, and the metadata built from it holds no control character.
#include "engine/photo_metadata.h"
#include "fuzz_support.h"
#include "metadata/heif_reader.h"
#include "metadata/movie_reader.h"

#include <cstdint>

using namespace morvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    readers::MemorySource source(bytes);
    if (readers::isMovie(source)) {
        const readers::MovieFacts facts = readers::readMovie(source);
        FUZZ_REQUIRE(!facts.created.isValid() || facts.created.date().year() <= 9999);
    }
    if (readers::isHeif(source)) {
        const readers::HeifItems items = readers::readHeifItems(source);
        FUZZ_REQUIRE(items.exif.size() <= 1024 * 1024 && items.xmp.size() <= 1024 * 1024);
    }
    const PhotoMetadata photo = PhotoMetadata::fromBytes(bytes);
    const QDateTime taken = photo.takenOnWallClock(QTimeZone(-11 * 3600));
    FUZZ_REQUIRE(!taken.isValid() || taken.timeSpec() == Qt::UTC);
    for (const QString &text : {photo.camera(), photo.value("Xmp.dc.title"), photo.value("Exif.Image.Model")}) {
        for (QChar c : text)
            FUZZ_REQUIRE(c.unicode() >= 0x20 && c.unicode() != 0x7f);
    }
    return 0;
}

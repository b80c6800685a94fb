#pragma once

#include "metadata/byte_source.h"

#include <QByteArray>

namespace morvane::readers {

// The metadata items of a HEIF or AVIF picture, as stored.
struct HeifItems {
    QByteArray exif; // TIFF data: byte order mark, IFDs
    QByteArray xmp;  // an XMP packet
};

// True when the file's type box names a HEIF or AVIF brand.
bool isHeif(ByteSource &source);

// Finds the Exif and XMP items through the item information and location
// boxes and reads them (each at most 1 MiB); the coded pictures are never
// read. Every walk is bounded and moves forward.
HeifItems readHeifItems(ByteSource &source);

} // namespace morvane::readers

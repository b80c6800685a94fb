#pragma once

#include "metadata/byte_source.h"

#include <QDateTime>
#include <QString>

namespace morvane::readers {

// What the boxes of an MP4, MOV, M4V or 3GP file say about when and with what
// it was made.
struct MovieFacts {
    // The movie header's creation time, an instant (time spec UTC); invalid
    // when the header holds none (zero) or cannot be read.
    QDateTime created;
    // Apple's com.apple.quicktime.creationdate ("2024-07-01T09:05:03+0200"),
    // make and model, as written; empty when absent.
    QString appleCreated;
    QString make;
    QString model;
};

// True when the file begins as a movie does: a file-type box of a movie brand
// (HEIF, AVIF and CR3 brands are pictures, read as such), or the first boxes
// of an old QuickTime file.
bool isMovie(ByteSource &source);

// Walks the top-level boxes to the movie box and reads its header and its
// metadata keys; the media data is never read. Every walk is bounded by the
// box count and moves forward, so no input makes it spin.
MovieFacts readMovie(ByteSource &source);

} // namespace morvane::readers

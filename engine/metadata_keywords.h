#pragma once

#include "engine/audio_tags.h"
#include "engine/name_context.h"
#include "engine/photo_metadata.h"
#include "engine/rename_item_list.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace morvane {

// Expands the keywords read from a file's photo metadata or audio tags:
// {taken} {taken:format} {camera} {make} {model} {lens} {iso} {exif:key}
// {artist} {album} {albumartist} {title} {track} {disc} {year} {genre}, the
// words in any letter case. The file at `path` is opened only when such a
// keyword occurs, at most once as a photo and once as audio. A value the file
// lacks is empty text. Inserted values are not searched again. When the
// context carries a read-ahead that holds `path`, its reading is used.
// With missing: set to 1 + the number of the first keyword that found no
// value (0 when every one found one); metadataKeywordOf names it. A {taken}
// of a file without a date taken falls back on item's time as
// context.takenFallback says (takenFallback then set to it; a value so found
// is no missing one); every {taken} is shifted by context.takenShift.
QString expandMetadataKeywords(const QString &text, const QString &path, const NameContext &context,
                               int *missing = nullptr, const RenameItem *item = nullptr,
                               quint8 *takenFallback = nullptr);

// The keyword of a missing number in its plain form ("{artist}", "{taken}",
// "{exif}"); empty for 0 or a number no keyword has.
QString metadataKeywordOf(int missing);

// What {taken} gives a file: a wall-clock reading (a QDateTime in UTC whose
// fields are that reading), invalid when there is none; fallback is the
// TakenFallback (as a number) that gave it, 0 when the file had its own.
struct TakenValue {
    QDateTime when;
    quint8 fallback = 0;
};
TakenValue takenValue(const PhotoMetadata &photo, const RenameItem *item, const NameContext &context);

// The TakenValue of every item in list order, the files read on a few
// threads; a folder has none.
QList<TakenValue> takenValues(const RenameItemList &items, const NameContext &context);

// The Status column's and the dry run's words for a row whose {taken} fell back.
//
//   takenFallbackStatus(quint8(TakenFallback::Modified)) == "No date taken: the modified time is used"
QString takenFallbackStatus(quint8 fallback);

// True when the text holds one of those keywords.
bool hasMetadataKeywords(const QString &text);
// True when it holds a photo one: {taken}, {camera}, {exif:key} and the like.
bool hasPhotoKeywords(const QString &text);

// Reads the photo metadata of a list of files ahead of the names being
// built, on a few threads and in list order, keeping a bounded number of
// results. The names come out as a reading in place would give them.
class MetadataReadAhead {
public:
    // Null when the pattern reads no file, the list is short or the machine
    // has a single core: the names then read their files themselves.
    static std::unique_ptr<MetadataReadAhead> start(const QString &pattern, const QStringList &paths);
    ~MetadataReadAhead();

    struct Reading {
        std::optional<PhotoMetadata> photo;
        std::optional<AudioTags> audio;
    };
    // The reading of `path` when it is among the next files of the list
    // (waiting for it if need be; the files before it are dropped); null
    // otherwise. Called by one thread, in list order.
    std::unique_ptr<Reading> take(const QString &path);

private:
    struct State;
    explicit MetadataReadAhead(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
};

} // namespace morvane

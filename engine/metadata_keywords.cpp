/*
 * Expands photo and audio metadata keywords in a name pattern and reads that metadata ahead of
 * time. findKeyword finds the next "{" that starts a row of kWords; Values reads a file's photo
 * metadata and audio tags lazily, at most once each, and prefers a reading a MetadataReadAhead
 * already made. expandMetadataKeywords copies the text between matches and inserts the values. The
 * same table supplies the help lines and Insert-menu entries. MetadataReadAhead's threads claim
 * files in list order within a bounded window under one mutex, and take() hands results to a
 * single thread that asks for paths in list order.
 */
#include "engine/metadata_keywords.h"

#include "engine/ascii.h"
#include "engine/audio_tags.h"
#include "engine/date_format.h"
#include "engine/keyword_help.h"
#include "engine/photo_metadata.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace morvane {

namespace {

// Order matters: isPhotoKey treats every key up to Exif as a photo key, and missing numbers are 1
// + the enumerator's value, so inserting or moving a key changes both.
enum class Key {
    Taken,
    TakenFormat,
    Camera,
    Make,
    Model,
    Lens,
    Iso,
    Exif,
    Artist,
    Album,
    AlbumArtist,
    Title,
    Track,
    Disc,
    Year,
    Genre,
};

struct Word {
    QStringView text; // lower case; ends in "}" or, for a keyword with an argument, ":"
    Key key;
    KeywordHelp help = {}; // its line of the pattern help; a line may name several keywords
};

constexpr KeywordHelp photoLine(int place, const char *line)
{
    return {KeywordHelpGroup::Photo, place, line, false};
}

// At each brace the rows are tried in order and the first match wins. The closing "}" or ":" keeps
// texts such as "{album}" and "{albumartist}" from matching each other. A row without its own help
// line takes the menu of the line above it in metadataKeywordInserts.
constexpr Word kWords[] = {
    {u"{taken}", Key::Taken,
     photoLine(1,
               QT_TRANSLATE_NOOP("PatternHelp",
                                 "{taken} - date taken, yyyymmdd; {taken:yyyy-MM-dd_hh-nn-ss.zzz} formatted"))},
    {u"{taken:", Key::TakenFormat},
    {u"{camera}", Key::Camera,
     photoLine(2, QT_TRANSLATE_NOOP("PatternHelp", "{camera} - make and model; {make}, {model}, {lens}, {iso}"))},
    {u"{make}", Key::Make},
    {u"{model}", Key::Model},
    {u"{lens}", Key::Lens},
    {u"{iso}", Key::Iso},
    {u"{exif:", Key::Exif,
     photoLine(3, QT_TRANSLATE_NOOP("PatternHelp", "{exif:Exif.Photo.FNumber} - any Exif, IPTC or XMP key"))},
    {u"{artist}",
     Key::Artist,
     {KeywordHelpGroup::Audio, 1,
      QT_TRANSLATE_NOOP("PatternHelp", "{artist}, {album}, {albumartist}, {title}, {track}, {disc}, {year}, {genre}"),
      false}},
    {u"{album}", Key::Album},
    {u"{albumartist}", Key::AlbumArtist},
    {u"{title}", Key::Title},
    {u"{track}", Key::Track},
    {u"{disc}", Key::Disc},
    {u"{year}", Key::Year},
    {u"{genre}", Key::Genre},
};

// Lowers only the text's characters, so every word must already be lower case; false when fewer
// characters remain than the word has.
bool wordAt(const QString &s, qsizetype at, QStringView word)
{
    if (s.size() - at < word.size())
        return false;
    const QChar *p = s.constData() + at;
    for (qsizetype k = 0; k < word.size(); ++k) {
        if (asciiLower(p[k].unicode()) != word[k].unicode())
            return false;
    }
    return true;
}

struct Match {
    qsizetype start = -1;
    qsizetype length = 0;
    Key key = Key::Taken;
    QString argument;
    explicit operator bool() const { return start >= 0; }
};

// Returns the first match at or after from. An argument keyword with an empty argument ("{exif:}")
// or no closing brace is no match, and the scan goes on with the next row and the next brace. For
// "{taken:yyyy}" at 0 it gives length 12 and argument "yyyy".
Match findKeyword(const QString &s, qsizetype from)
{
    for (qsizetype p = s.indexOf(u'{', from); p >= 0; p = s.indexOf(u'{', p + 1)) {
        for (const Word &w : kWords) {
            if (!wordAt(s, p, w.text))
                continue;
            if (w.text.back() == u'}')
                return {p, w.text.size(), w.key, {}};
            // An argument of at least one character, up to the next "}".
            const qsizetype argStart = p + w.text.size();
            const qsizetype close = s.indexOf(u'}', argStart);
            if (close > argStart)
                return {p, close - p + 1, w.key, s.mid(argStart, close - argStart)};
        }
    }
    return {};
}

// Relies on every photo key coming before Exif in Key.
bool isPhotoKey(Key key)
{
    return key <= Key::Exif;
}

struct Kinds {
    bool photo = false;
    bool audio = false;
    bool taken = false;
};

Kinds kindsIn(const QString &text)
{
    Kinds kinds;
    // Each search resumes after the previous match, so keywords inside an argument are never
    // counted.
    for (Match m = findKeyword(text, 0); m; m = findKeyword(text, m.start + m.length)) {
        (isPhotoKey(m.key) ? kinds.photo : kinds.audio) = true;
        kinds.taken = kinds.taken || m.key == Key::Taken || m.key == Key::TakenFormat;
    }
    return kinds;
}

// Keeps references to path and context, so it must not outlive the call that builds it; one is
// made per expansion.
class Values {
public:
    Values(const QString &path, const NameContext &context, const RenameItem *item)
        : m_path(path), m_context(context), m_item(item)
    {
    }

    quint8 takenFallback() const { return m_takenFallback; }

    QString of(const Match &m)
    {
        if (m_path.isEmpty())
            return {}; // no file to read: a folder
        // Asked only once: take() advances past the path, so a second take would not find it and
        // would return null.
        if (!m_askedReadAhead && m_context.metadataReadAhead) {
            m_askedReadAhead = true;
            if (const auto reading = m_context.metadataReadAhead->take(m_path)) {
                m_photo = std::move(reading->photo);
                m_audio = std::move(reading->audio);
            }
        }
        // Each kind is read on first need and cached, so several photo keywords open the file
        // once; a read-ahead reading with no audio still reads audio tags here.
        if (isPhotoKey(m.key)) {
            if (!m_photo)
                m_photo = PhotoMetadata::read(m_path);
            return photoValue(*m_photo, m);
        }
        if (!m_audio)
            m_audio = readAudioTags(m_path);
        return audioValue(*m_audio, m.key);
    }

private:
    // Records the fallback when one was used; a later {taken} that needed none leaves it set.
    QDateTime taken(const PhotoMetadata &photo)
    {
        const TakenValue value = takenValue(photo, m_item, m_context);
        if (value.fallback)
            m_takenFallback = value.fallback;
        return value.when;
    }

    QString photoValue(const PhotoMetadata &photo, const Match &m)
    {
        switch (m.key) {
        case Key::Taken: {
            const QDateTime taken = this->taken(photo);
            // Plain {taken} is yyyyMMdd; with no time it gives empty text, which the caller counts
            // as missing.
            return taken.isValid() ? taken.toString(QStringLiteral("yyyyMMdd")) : QString();
        }
        case Key::TakenFormat: {
            const QDateTime taken = this->taken(photo);
            return taken.isValid() ? formatDateTimeText(m.argument, taken, dateFormatLocaleFor(m_context.locale))
                                   : QString();
        }
        case Key::Camera:
            return photo.camera();
        case Key::Make:
            return photo.make();
        case Key::Model:
            return photo.model();
        case Key::Lens:
            return photo.lens();
        case Key::Iso:
            return photo.iso();
        case Key::Exif:
            return photo.value(m.argument);
        default:
            return {};
        }
    }

    static QString audioValue(const AudioTags &tags, Key key)
    {
        switch (key) {
        case Key::Artist:
            return tags.artist;
        case Key::Album:
            return tags.album;
        case Key::AlbumArtist:
            return tags.albumArtist;
        case Key::Title:
            return tags.title;
        case Key::Track:
            return tags.track;
        case Key::Disc:
            return tags.disc;
        case Key::Year:
            return tags.year;
        case Key::Genre:
            return tags.genre;
        default:
            return {};
        }
    }

    // References to the caller's objects; see the class comment.
    const QString &m_path;
    const NameContext &m_context;
    const RenameItem *m_item;
    quint8 m_takenFallback = 0;
    bool m_askedReadAhead = false;
    std::optional<PhotoMetadata> m_photo;
    std::optional<AudioTags> m_audio;
};

} // namespace

// The menu carries from the last row with its own line, so the rows after {camera} stay in Photo
// and those after {artist} in Audio.
QList<KeywordInsert> metadataKeywordInserts()
{
    QList<KeywordInsert> inserts;
    KeywordMenu menu = KeywordMenu::Photo;
    for (const Word &word : kWords) {
        // A row without a line of its own belongs with the line above it.
        if (word.help.line)
            menu = word.help.group == KeywordHelpGroup::Audio ? KeywordMenu::Audio : KeywordMenu::Photo;
        QString text = word.text.toString();
        if (!text.endsWith(u'}')) {
            // A keyword with an argument: the example its table's help lines give.
            for (const Word &other : kWords) {
                // The untranslated source line, so the example matches the keyword as written.
                const QString line = QString::fromLatin1(other.help.line);
                const qsizetype at = line.indexOf(text);
                const qsizetype close = at < 0 ? -1 : line.indexOf(u'}', at);
                if (close > 0) {
                    text = line.mid(at, close - at + 1);
                    break;
                }
            }
            if (!text.endsWith(u'}'))
                continue;
        }
        inserts.append({menu, text, word.help.line});
    }
    return inserts;
}

// Includes rows with a null line; keywordHelpLines drops them.
QList<KeywordHelp> metadataKeywordHelp()
{
    QList<KeywordHelp> rows;
    for (const Word &word : kWords)
        rows.append(word.help);
    return rows;
}

// Shared by the worker threads and the one thread calling take(). paths and kinds never change;
// results, next, cursor and the sleep flags are guarded by mutex; each done flag is atomic so
// take() can poll it unlocked.
struct MetadataReadAhead::State {
    // Results held beyond the one being taken: a bound on memory, and enough
    // to keep the threads busy while names are built.
    static constexpr qsizetype kWindow = 64;

    const QStringList paths;
    const Kinds kinds;
    std::mutex mutex;
    std::condition_variable ready; // a result came in while the names' thread slept
    std::condition_variable room;  // the window drained to half, or stop
    std::vector<std::unique_ptr<Reading>> results;
    // One flag per file, set after its result is stored, including when the result is discarded.
    std::unique_ptr<std::atomic<bool>[]> done;
    qsizetype next = 0;   // the next file a thread starts on
    qsizetype cursor = 0; // the first file neither taken nor dropped
    // Lets take() skip notifying room when no worker is asleep.
    int sleepingThreads = 0;
    // Lets a worker skip notifying ready when take() is not waiting.
    bool takerSleeps = false;
    bool stop = false;
    // Declared last, so on destruction the threads join before the mutex, conditions and results
    // they use are destroyed.
    std::vector<std::jthread> threads;

    // The trailing () value-initialises every done flag to false.
    State(const QStringList &p, Kinds k)
        : paths(p), kinds(k), results(size_t(p.size())), done(new std::atomic<bool>[size_t(p.size())]())
    {
    }

    // Each worker claims the next index under the lock and reads it unlocked, so the threads read
    // in parallel.
    void work()
    {
        for (;;) {
            qsizetype i;
            {
                std::unique_lock lock(mutex);
                if (!stop && next < paths.size() && next >= cursor + kWindow) {
                    // A full window: sleep until half of it is taken, not after every name.
                    ++sleepingThreads;
                    // With kWindow 64: at next = 64 and cursor 0, a worker sleeps until cursor
                    // passes 32, then resumes claiming.
                    room.wait(lock, [&] { return stop || next < cursor + kWindow / 2; });
                    --sleepingThreads;
                }
                // A thread ends once stop is set or every file has been claimed.
                if (stop || next >= paths.size())
                    return;
                i = next++;
            }
            auto reading = std::make_unique<Reading>();
            if (kinds.photo) {
                reading->photo = PhotoMetadata::read(paths.at(i));
                if (kinds.taken)
                    reading->photo->taken(); // worked out here, off the names' thread
            }
            if (kinds.audio)
                reading->audio = readAudioTags(paths.at(i));
            bool wake;
            {
                std::lock_guard lock(mutex);
                // A result whose index take() has already passed is discarded; the flag is still
                // set.
                if (i >= cursor) // else dropped while it was read
                    results[size_t(i)] = std::move(reading);
                done[size_t(i)].store(true, std::memory_order_release);
                // Read under the lock that take() holds while setting takerSleeps and checking
                // done, so a waiting taker is not missed.
                wake = takerSleeps;
            }
            if (wake)
                ready.notify_one();
        }
    }
};

// Audio is turned off below, so a read-ahead starts only for patterns with a photo keyword, at
// least 32 files and at least 2 threads; up to 4 threads are used.
std::unique_ptr<MetadataReadAhead> MetadataReadAhead::start(const QString &pattern, const QStringList &paths)
{
    // Below this, starting threads costs about what they would save.
    constexpr qsizetype kMinFiles = 32;
    const int threads = std::min(QThread::idealThreadCount(), 4);
    Kinds kinds = kindsIn(pattern);
    // TagLib's readers on several threads cost more than they save (their
    // shared strings and buffers): audio tags are read where the name asks.
    kinds.audio = false;
    if (!kinds.photo || paths.size() < kMinFiles || threads < 2)
        return {};
    silenceMetadataLibraries();
    auto state = std::make_unique<State>(paths, kinds);
    // The raw pointer stays valid: the returned object owns the state, and its destructor joins
    // the threads before the state is freed.
    for (int t = 0; t < threads; ++t)
        state->threads.emplace_back([s = state.get()] { s->work(); });
    return std::unique_ptr<MetadataReadAhead>(new MetadataReadAhead(std::move(state)));
}

MetadataReadAhead::MetadataReadAhead(std::unique_ptr<State> state) : m_state(std::move(state))
{
}

// stop is set under the lock so a worker about to sleep on room sees it; clearing the threads then
// joins each one, and a worker mid-read finishes its file first.
MetadataReadAhead::~MetadataReadAhead()
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->stop = true;
    }
    m_state->room.notify_all();
    m_state->threads.clear(); // joins: a thread ends after the file it is reading
}

// Searches only [cursor, cursor + kWindow); a path outside it returns null and leaves the cursor
// where it was. With a path listed twice, the first occurrence in the window is the one taken.
std::unique_ptr<MetadataReadAhead::Reading> MetadataReadAhead::take(const QString &path)
{
    State &s = *m_state;
    std::unique_lock lock(s.mutex);
    const qsizetype end = std::min(s.paths.size(), s.cursor + State::kWindow);
    qsizetype at = s.cursor;
    while (at < end && s.paths.at(at) != path)
        ++at;
    if (at == end)
        return {};
    // Within the window every file is started, so this wait ends. A file is
    // read in microseconds: yield a few times before sleeping on it.
    std::atomic<bool> &done = s.done[size_t(at)];
    if (!done.load(std::memory_order_acquire)) {
        lock.unlock();
        for (int spin = 0; spin < 64 && !done.load(std::memory_order_acquire); ++spin)
            std::this_thread::yield();
        lock.lock();
        // Set under the lock before waiting, so a worker finishing the file sees it and notifies.
        s.takerSleeps = true;
        s.ready.wait(lock, [&] { return done.load(std::memory_order_acquire); });
        s.takerSleeps = false;
    }
    // Results before the taken file are dropped; later take() calls never look behind the cursor.
    for (qsizetype k = s.cursor; k < at; ++k)
        s.results[size_t(k)].reset();
    std::unique_ptr<Reading> reading = std::move(s.results[size_t(at)]);
    s.cursor = at + 1;
    // Mirrors the workers' wait condition, so they are woken only when they can go on.
    const bool wake = s.sleepingThreads > 0 && s.next < s.cursor + State::kWindow / 2;
    lock.unlock();
    if (wake)
        s.room.notify_all();
    return reading;
}

bool hasMetadataKeywords(const QString &text)
{
    return bool(findKeyword(text, 0));
}

bool hasPhotoKeywords(const QString &text)
{
    return kindsIn(text).photo;
}

// The file's own date is read in the context's zone. A fallback is used only with an item, a
// non-None setting and a nonzero time. The fields are then stored as UTC and shifted: a reading of
// 23:30 with takenShift 3600 gives 00:30 the next day.
TakenValue takenValue(const PhotoMetadata &photo, const RenameItem *item, const NameContext &context)
{
    TakenValue value;
    QDateTime when = photo.takenOnWallClock(context.timeZone);
    if (!when.isValid() && item && context.takenFallback != TakenFallback::None) {
        const FileFacts facts = fileFactsOf(*item);
        const DateTime time = context.takenFallback == TakenFallback::Created ? facts.createdUtc : facts.modifiedUtc;
        // The zero date-time is a time the file system could not give.
        if (time != 0) {
            when = wallClockFromUtc(time, context.timeZone);
            value.fallback = quint8(context.takenFallback);
        }
    }
    if (when.isValid()) {
        // The fields as read, in UTC: a shift is plain arithmetic, no zone's gap or fold.
        value.when = QDateTime(when.date(), when.time(), Qt::UTC).addSecs(context.takenShift);
    }
    return value;
}

// Folders are left out of the read-ahead list, so take() sees paths in the same order as this
// loop, which skips folders as well. Their values stay invalid.
QList<TakenValue> takenValues(const RenameItemList &items, const NameContext &context)
{
    QStringList files;
    for (int i = 0; i < items.count(); ++i) {
        if (!items.at(i).isFolder)
            files.append(items.at(i).originalPath());
    }
    const std::unique_ptr<MetadataReadAhead> readAhead = MetadataReadAhead::start(QStringLiteral("{taken}"), files);
    QList<TakenValue> values(items.count());
    for (int i = 0; i < items.count(); ++i) {
        const RenameItem &item = items.at(i);
        if (item.isFolder)
            continue;
        const QString path = item.originalPath();
        std::unique_ptr<MetadataReadAhead::Reading> reading = readAhead ? readAhead->take(path) : nullptr;
        // Without a read-ahead, or when take() returned null or no photo, the file is read here.
        const PhotoMetadata photo = reading && reading->photo ? std::move(*reading->photo) : PhotoMetadata::read(path);
        values[i] = takenValue(photo, &item, context);
    }
    return values;
}

// Numbers with no enumerator, like None, give empty text.
QString takenFallbackStatus(quint8 fallback)
{
    switch (TakenFallback(fallback)) {
    case TakenFallback::Modified:
        return QCoreApplication::translate("Engine", "No date taken: the modified time is used");
    case TakenFallback::Created:
        return QCoreApplication::translate("Engine", "No date taken: the creation time is used");
    case TakenFallback::None:
        break;
    }
    return {};
}

// Inverts the missing number; a row ending in ":" is given as its plain form, so "{exif:" becomes
// "{exif}".
QString metadataKeywordOf(int missing)
{
    for (const Word &w : kWords) {
        if (1 + int(w.key) == missing)
            return w.text.back() == u'}' ? w.text.toString() : w.text.chopped(1).toString() + u'}';
    }
    return {};
}

// With no keyword the text is returned without building Values, so no file is opened.
QString expandMetadataKeywords(const QString &text, const QString &path, const NameContext &context, int *missing,
                               const RenameItem *item, quint8 *takenFallback)
{
    if (missing)
        *missing = 0;
    Match m = findKeyword(text, 0);
    if (!m)
        return text;
    Values values(path, context, item);
    QString out;
    qsizetype copied = 0;
    while (m) {
        // Values go into out, not text, and the next search runs on text after the match, so
        // inserted values are never expanded.
        out.append(QStringView(text).mid(copied, m.start - copied));
        const QString value = values.of(m);
        // A folder has no tags to read: its keywords give empty text, which is no fault.
        if (missing && *missing == 0 && value.isEmpty() && !path.isEmpty())
            *missing = 1 + int(m.key == Key::TakenFormat ? Key::Taken : m.key);
        out.append(value);
        copied = m.start + m.length;
        m = findKeyword(text, copied);
    }
    out.append(QStringView(text).mid(copied));
    // Written only when a fallback was used, so otherwise the caller's value is kept.
    if (takenFallback && values.takenFallback())
        *takenFallback = values.takenFallback();
    return out;
}

} // namespace morvane

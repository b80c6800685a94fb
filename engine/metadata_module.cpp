/*
 * Resolves the reader table once and forwards every photo, audio-tag and picture-size call through
 * it. The table is either the pointer handed over by useLinkedMetadataReaders or the entry of a
 * module found by programModuleEntry whose version matches kMetadataReadersVersion. The outcome,
 * table or failure text, is cached in a function-local static, so a failed load is not retried and
 * each later call throws the same reasons. PhotoMetadata holds the table's data for one photo; its
 * accessors return empty values when none was read.
 */
#include "engine/metadata_module.h"

#include "engine/image_size.h"
#include "engine/morvane_error.h"
#include "engine/program_module.h"

#include <QCoreApplication>

#include <string>

namespace morvane {

namespace {

// Must be set before the first metadataReaders() call: load() reads it only once and its outcome
// is kept.
constinit const MetadataReaders *linkedReaders = nullptr;

struct Loaded {
    const MetadataReaders *readers = nullptr;
    QString failure; // why no module could be used, one reason per place looked at
};

using Entry = const MetadataReaders *(*)();

bool isThisBuild(void *entry)
{
    // Calls the module's entry to compare its table's version, so a table of another layout is
    // turned down before it is used.
    const MetadataReaders *readers = reinterpret_cast<Entry>(entry)();
    return readers && readers->version == kMetadataReadersVersion;
}

// Looked for where main looks for the window module. The module stays
// loaded to the end of the process.
Loaded load()
{
    if (linkedReaders)
        return {linkedReaders, {}};
    std::string reasons;
    void *entry = programModuleEntry("morvane-metadata.so", MORVANE_METADATA_MODULE_RELATIVE, MORVANE_METADATA_MODULE,
                                     "morvaneMetadataReaders", &reasons, isThisBuild);
    if (!entry)
        return {nullptr, QString::fromLocal8Bit(reasons).replace(QStringLiteral("\n  "), QStringLiteral("; "))};
    return {reinterpret_cast<Entry>(entry)(), {}};
}

} // namespace

void useLinkedMetadataReaders(const MetadataReaders *readers)
{
    linkedReaders = readers;
}

const MetadataReaders &metadataReaders()
{
    // A local static is initialised once even when threads race, so load() runs a single time.
    static const Loaded loaded = load();
    if (!loaded.readers)
        throw MorvaneError(QCoreApplication::translate("Engine",
                                                       "Photo metadata, audio tags and picture sizes cannot be read: "
                                                       "the module morvane-metadata.so could not be loaded (%1)")
                               .arg(loaded.failure));
    return *loaded.readers;
}

// ---- the calls of the rest of the engine, through the table -----------------

void silenceMetadataLibraries()
{
    metadataReaders().silence();
}

PhotoMetadata PhotoMetadata::read(const QString &path)
{
    PhotoMetadata result;
    result.m_data = metadataReaders().readPhoto(path);
    return result;
}

PhotoMetadata PhotoMetadata::fromBytes(const QByteArray &bytes)
{
    PhotoMetadata result;
    result.m_data = metadataReaders().photoFromBytes(bytes);
    return result;
}

QDateTime PhotoMetadata::taken() const
{
    return m_data ? metadataReaders().photoTaken(*m_data) : QDateTime();
}

bool PhotoMetadata::takenIsInstant() const
{
    return m_data && metadataReaders().photoTakenIsInstant(*m_data);
}

QDateTime PhotoMetadata::takenOnWallClock(const QTimeZone &zone) const
{
    const QDateTime when = taken();
    // A time not marked as an instant is already wall-clock time and is returned as read.
    if (!when.isValid() || !takenIsInstant())
        return when;
    const QDateTime local = when.toTimeZone(zone);
    // Relabelled as UTC so the zone's wall-clock fields survive any later conversion: 12:00 UTC in
    // a UTC+2 zone becomes 14:00 UTC.
    return QDateTime(local.date(), local.time(), Qt::UTC);
}

QString PhotoMetadata::make() const
{
    return m_data ? metadataReaders().photoText(*m_data, MetadataReaders::PhotoText::Make) : QString();
}

QString PhotoMetadata::model() const
{
    return m_data ? metadataReaders().photoText(*m_data, MetadataReaders::PhotoText::Model) : QString();
}

QString PhotoMetadata::camera() const
{
    const QString make = this->make();
    const QString model = this->model();
    // Make "Canon", model "Canon EOS R5" gives the model alone.
    if (make.isEmpty() || model.startsWith(make, Qt::CaseInsensitive))
        return model;
    const QString firstWord = make.section(u' ', 0, 0);
    // Make "NIKON CORPORATION", model "NIKON D750": the first word "NIKON " starts the model, so
    // the model is used; an empty model gives the make.
    if (model.startsWith(firstWord + u' ', Qt::CaseInsensitive) || model.isEmpty())
        return model.isEmpty() ? make : model;
    // Make "Fujifilm", model "X-T3" gives "Fujifilm X-T3".
    return make + u' ' + model;
}

QString PhotoMetadata::lens() const
{
    return m_data ? metadataReaders().photoText(*m_data, MetadataReaders::PhotoText::Lens) : QString();
}

QString PhotoMetadata::iso() const
{
    return m_data ? metadataReaders().photoText(*m_data, MetadataReaders::PhotoText::Iso) : QString();
}

QString PhotoMetadata::value(const QString &key) const
{
    return m_data ? metadataReaders().photoValue(*m_data, key) : QString();
}

AudioTags readAudioTags(const QString &path)
{
    return metadataReaders().readAudioTags(path);
}

bool readImageSize(const QString &path, int *width, int *height)
{
    return metadataReaders().readImageSize(path, width, height);
}

} // namespace morvane

/*
 * Exports one C-linkage, default-visibility function that returns a table of the metadata reader
 * functions, headed by the table's version constant.
 */
#include "metadata/readers.h"

extern "C" __attribute__((visibility("default"))) const morvane::MetadataReaders *morvaneMetadataReaders()
{
    using namespace morvane::readers;
    // A function-local static: built on the first call and kept until the program ends, so the
    // returned pointer stays valid.
    static const morvane::MetadataReaders table{
        morvane::kMetadataReadersVersion,
        readPhoto,
        photoFromBytes,
        photoTaken,
        photoTakenIsInstant,
        photoText,
        photoValue,
        readAudioTags,
        readImageSize,
        silencePhotoLibrary,
    };
    return &table;
}

#pragma once

#include <QByteArray>

#include <absl/container/flat_hash_map.h>

#include <memory>
#include <string>
#include <vector>

namespace morvane {

// The names in one folder, raw bytes with the hash NameTable gives them.
// A live preview checks the same folder again and again: while the folder
// has not changed since it was read (same inode, same change times, and
// those older than a second when it was read, so a change within the file
// system's clock tick cannot hide), the last listing serves again.
//
//   std::shared_ptr<const FolderNames> names = FolderNames::read("/photos");
//   for (size_t i = 0; names && i < names->count(); ++i)
//       use(names->name(i), names->size(i), names->hash(i));
class FolderNames {
public:
    // Null when the folder cannot be read (missing, a file, no permission).
    static std::shared_ptr<const FolderNames> read(const QByteArray &folder);
    // Lets go of the listing kept for the next check: a batch changes the
    // folders it works in, and at a million names the listing is 40 MB.
    static void forgetKept();

    size_t count() const { return m_hashes.size(); }
    const char *name(size_t i) const { return m_bytes.data() + m_offsets[i]; }
    qsizetype size(size_t i) const { return qsizetype(m_offsets[i + 1] - m_offsets[i] - 1); }
    quint64 hash(size_t i) const { return m_hashes[i]; }

    // Whether an entry has this hash (NameTable::hashOf/hashOfUtf8) and a
    // name same(bytes, size) accepts; same is asked only on equal hashes.
    template <typename Same>
    bool contains(quint64 hash, Same same) const
    {
        const auto it = m_index.find(hash);
        if (it == m_index.end())
            return false;
        for (quint32 entry = it->second; entry != kNone; entry = m_sameHash.empty() ? kNone : m_sameHash[entry]) {
            if (same(name(entry), size(entry)))
                return true;
        }
        return false;
    }

    // Starts loading what contains(hash, …) reads, so a loop over many
    // names waits for memory once for several of them.
    void prefetch(quint64 hash) const { m_index.prefetch(hash); }

private:
    static constexpr quint32 kNone = 0xFFFFFFFF;

    std::string m_bytes;            // every name, each ended by a NUL
    std::vector<quint32> m_offsets; // where each name starts, and the end
    std::vector<quint64> m_hashes;

    // Hash -> an entry of that hash; m_sameHash, made only when two names
    // share a hash, chains the others.
    struct AsHashed { // the keys are hashes already
        size_t operator()(quint64 hash) const { return size_t(hash); }
    };
    absl::flat_hash_map<quint64, quint32, AsHashed> m_index;
    std::vector<quint32> m_sameHash;

    void makeIndex();
};

} // namespace morvane

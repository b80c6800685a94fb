#include "engine/name_store.h"

#include <cstring>

namespace morvane {

namespace {

// 32 KB a block: a name that is long for a file name still fits many times,
// and a store holds at most one block's room unused.
constexpr qsizetype kBlockChars = 16384;
// Longer names get a block of their own, as if they were not stored here.
constexpr qsizetype kLongest = kBlockChars / 8;

std::shared_ptr<char16_t[]> newBlock(qsizetype n)
{
    return std::shared_ptr<char16_t[]>(new char16_t[size_t(n)]);
}

} // namespace

PackedName::PackedName(QStringView text) : m_size(text.size())
{
    if (m_size == 0)
        return;
    std::shared_ptr<char16_t[]> block = newBlock(m_size);
    std::memcpy(block.get(), text.utf16(), size_t(m_size) * sizeof(char16_t));
    m_chars = std::shared_ptr<const char16_t>(block, block.get());
}

char16_t *NameStore::reserve(qsizetype n)
{
    if (!m_block || m_used + n > kBlockChars) {
        // The store keeps a share of the block for as long as it fills it.
        m_block = newBlock(kBlockChars);
        m_used = 0;
    }
    char16_t *begin = m_block.get() + m_used;
    m_used += n;
    return begin;
}

PackedName NameStore::handOut(char16_t *begin, qsizetype n) const
{
    return PackedName(std::shared_ptr<const char16_t>(m_block, begin), n);
}

PackedName NameStore::store(QStringView text)
{
    const qsizetype n = text.size();
    if (n == 0 || n > kLongest)
        return PackedName(text);
    char16_t *begin = reserve(n);
    std::memcpy(begin, text.utf16(), size_t(n) * sizeof(char16_t));
    return handOut(begin, n);
}

PackedName NameStore::storeLatin1(QByteArrayView text)
{
    const qsizetype n = text.size();
    if (n == 0 || n > kLongest)
        return PackedName(QString::fromLatin1(text));
    char16_t *begin = reserve(n);
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    for (qsizetype i = 0; i < n; ++i)
        begin[i] = bytes[i];
    return handOut(begin, n);
}

} // namespace morvane

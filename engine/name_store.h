#pragma once

#include <QByteArray>
#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <memory>

namespace morvane {

// The text of a file name, held in a block shared with other names (see
// NameStore) or in one of its own. Copies share the block, which lives while
// any name in it does, so a name costs its characters and no heap block of
// its own. The text never changes: assign a new one.
class PackedName {
public:
    PackedName() = default;
    // A block of its own: for names made one at a time (tests, a rename).
    PackedName(QStringView text);
    PackedName(const QString &text) : PackedName(QStringView(text)) {}
    PackedName(const char16_t *text) : PackedName(QStringView(text)) {}
    PackedName(const char *utf8) : PackedName(QString::fromUtf8(utf8)) {}
    PackedName(QLatin1StringView text) : PackedName(QString(text)) {}

    QStringView view() const { return QStringView(m_chars.get(), m_size); }
    operator QStringView() const { return view(); }
    operator QString() const { return toString(); }
    QString toString() const { return view().toString(); }
    QByteArray toUtf8() const { return view().toUtf8(); }

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    bool startsWith(QChar c) const { return view().startsWith(c); }
    bool startsWith(QStringView text) const { return view().startsWith(text); }
    bool endsWith(QStringView text) const { return view().endsWith(text); }

    friend bool operator==(const PackedName &a, const PackedName &b)
    {
        return (a.m_chars == b.m_chars && a.m_size == b.m_size) || a.view() == b.view();
    }
    friend bool operator==(const PackedName &a, QStringView b) { return a.view() == b; }
    friend bool operator==(const PackedName &a, const QString &b) { return a.view() == QStringView(b); }
    friend bool operator==(const PackedName &a, const char16_t *b) { return a.view() == QStringView(b); }

private:
    friend class NameStore;
    PackedName(std::shared_ptr<const char16_t> chars, qsizetype size) : m_chars(std::move(chars)), m_size(size) {}

    std::shared_ptr<const char16_t> m_chars; // the first character; owns (a share of) its block
    qsizetype m_size = 0;
};

inline size_t qHash(const PackedName &name, size_t seed = 0) noexcept
{
    return qHash(name.view(), seed);
}

// Packs many short names, file names above all, into a few big blocks: a
// name then costs its characters, not a heap block with a header and
// rounding (a 14-character name took 64 bytes, here 28).
class NameStore {
public:
    NameStore() = default;
    NameStore(const NameStore &) = delete;
    NameStore &operator=(const NameStore &) = delete;

    PackedName store(QStringView text);
    // Latin-1 (and so ASCII) bytes widened as they are copied in.
    PackedName storeLatin1(QByteArrayView text);

private:
    // Room for n characters in the block being filled; where they go.
    char16_t *reserve(qsizetype n);
    PackedName handOut(char16_t *begin, qsizetype n) const;

    std::shared_ptr<char16_t[]> m_block;
    qsizetype m_used = 0;
};

} // namespace morvane

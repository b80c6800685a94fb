#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

namespace morvane::readers {

// Where a header's bytes come from: a file read with a few preads, or memory.
// The readers walk the boxes or segments of a file and never load its body.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // n bytes at pos, valid until the next call; null when the data ends first.
    virtual const unsigned char *at(qint64 pos, qint64 n) = 0;
};

class MemorySource : public ByteSource {
public:
    explicit MemorySource(const QByteArray &bytes) : m_bytes(bytes) {}
    const unsigned char *at(qint64 pos, qint64 n) override
    {
        if (pos < 0 || n < 0 || pos > m_bytes.size() || n > m_bytes.size() - pos)
            return nullptr;
        return reinterpret_cast<const unsigned char *>(m_bytes.constData()) + pos;
    }

private:
    const QByteArray &m_bytes;
};

class FileSource : public ByteSource {
public:
    explicit FileSource(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        // Reading a header is no use of the file worth an access-time write.
        m_fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOATIME);
        if (m_fd < 0 && errno == EPERM)
            m_fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        if (m_fd >= 0) {
            const ssize_t got = ::pread(m_fd, m_head, sizeof m_head, 0);
            m_headSize = got > 0 ? got : 0;
        }
    }
    ~FileSource() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileSource(const FileSource &) = delete;
    FileSource &operator=(const FileSource &) = delete;

    bool isOpen() const { return m_fd >= 0; }

    const unsigned char *at(qint64 pos, qint64 n) override
    {
        if (pos < 0 || n < 0 || n > kMaxRead)
            return nullptr;
        if (pos + n <= m_headSize)
            return m_head + pos;
        // Bytes past the first block: read just those.
        if (m_headSize < qint64(sizeof m_head))
            return nullptr; // the file ended inside the first block
        m_more.resize(qsizetype(n));
        char *out = m_more.data();
        while (n > 0) {
            const ssize_t got = ::pread(m_fd, out, size_t(n), off_t(pos));
            if (got <= 0)
                return nullptr;
            out += got;
            pos += got;
            n -= got;
        }
        return reinterpret_cast<const unsigned char *>(m_more.constData());
    }

private:
    // No header a reader asks for is larger; a lying length is not read.
    static constexpr qint64 kMaxRead = 64 * 1024 * 1024;
    // Small pictures and the headers of most photos fit in the first read.
    unsigned char m_head[16 * 1024];
    qint64 m_headSize = 0;
    int m_fd = -1;
    QByteArray m_more;
};

} // namespace morvane::readers

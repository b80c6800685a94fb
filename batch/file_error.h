#pragma once

#include <QString>

#include <utility>

namespace morvane {

// The outcome of a file operation: nothing when it went through, else the
// text the user sees. Returned where fmt would take an std::error_code&; the
// throwing forms wrap it for callers that want an exception.
//
//   if (const FileError error = ops.moveFileNative(from, to, Replace::No))
//       return error;                       // error.text(): "The specified file was not found"
//   ops.moveFileNative(a, b, Replace::No).throwIfFailed();   // MorvaneError instead
class [[nodiscard]] FileError {
public:
    FileError() = default;
    explicit FileError(QString text) : m_text(std::move(text)), m_failed(true) {}
    // The system's description of an errno value.
    static FileError fromErrno(int error);
    // A failure to keep the undo log itself: a batch cannot go on past it,
    // whatever it does with failures of single files.
    static FileError logFailure(QString text);

    explicit operator bool() const { return m_failed; }
    const QString &text() const { return m_text; }
    bool isLogFailure() const { return m_logFailure; }
    // Throws MorvaneError with the text when the operation failed.
    void throwIfFailed() const;

private:
    QString m_text;
    bool m_failed = false;
    bool m_logFailure = false;
};

} // namespace morvane

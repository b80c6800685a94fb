/*
 * Builds failed outcomes from an errno value or an undo-log failure, and turns a failed outcome
 * into a thrown MorvaneError.
 */
#include "batch/file_error.h"

#include "engine/morvane_error.h"

namespace morvane {

FileError FileError::fromErrno(int error)
{
    return FileError(systemErrorText(error));
}

FileError FileError::logFailure(QString text)
{
    FileError error(std::move(text));
    error.m_logFailure = true;
    return error;
}

void FileError::throwIfFailed() const
{
    if (m_failed)
        throw MorvaneError(m_text);
}

} // namespace morvane

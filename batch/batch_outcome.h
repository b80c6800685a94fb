#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace morvane {

// A file the batch could not rename and went on past (OnError::Skip).
struct BatchFailure {
    QString path;   // the file, absolute
    QString step;   // "Renaming /a/b.txt to c.txt"
    QString reason; // the system's or the program's own text
};

// What a batch or an undo did. The messages the user sees at its end have
// gone through the Reporter already; this is what the caller acts on.
//
//   const BatchOutcome outcome = executeBatch(items, options, reporter, env);
//   if (outcome.stopped())
//       showError(*outcome.error);   // "The specified file was not found.\nRenaming ..."
struct BatchOutcome {
    int done = 0;                 // files renamed, copied or moved (undo: put back)
    int clashes = 0;              // left as they were: a file stood at the new name
    QList<BatchFailure> failures; // passed over with OnError::Skip
    int kept = 0;                 // undo: lines left in the log, another file holds their old name
    QStringList firstKept;        // undo: the first of them, as "new -> old"
    std::optional<QString> error; // the error that stopped it; none when it ran to its end
    bool cancelled = false;       // stopped on request after the file in hand
    bool listCleared = false;     // undo: the file list is to be emptied

    bool stopped() const { return error.has_value(); }
    // For callers whose edge is an exception (the unattended run): throws MorvaneError.
    void throwIfStopped() const;
};

} // namespace morvane

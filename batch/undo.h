#pragma once

#include "batch/batch_environment.h"
#include "batch/batch_outcome.h"
#include "batch/file_error.h"
#include "batch/system_calls.h"
#include "engine/rename_item_list.h"
#include "engine/reporter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

namespace morvane {

struct UndoLogEntry {
    QString original;
    QString renamed;
    bool operator==(const UndoLogEntry &) const = default;
};

// One record of the undo log. Written by the journal: two quoted fields, a
// comma between, "" inside a field for one quote, line breaks kept inside
// (RFC 4180); paths that are not UTF-8 escaped, with a third field
// UndoJournal::kEscapedMark, and read back to their raw bytes (the entry then
// holds them as file_name_bytes.h does). Any other line is read as logs always were: trimmed of code
// units <= U+0020, one pair of surrounding quotes removed, split at the first
// "\",\"". Nothing for an empty line or one without the separator. Pure: no
// file system.
std::optional<UndoLogEntry> parseUndoLogLine(const QString &line);

// The log's bytes as records: UTF-8 with an optional byte-order mark, split at
// CR LF, lone CR and lone LF, except inside the quoted fields of a record that
// is complete (the first line, the header, is always one line of its own).
// Throws MorvaneError when the bytes are not UTF-8.
QStringList splitUndoLogLines(QByteArray bytes);
// The same without the exception: nothing when the bytes are not UTF-8.
std::optional<QStringList> readUndoLogLines(QByteArray bytes);

// What undo of one log did.
struct UndoOutcome {
    int reverted = 0;
    int kept = 0;           // lines left in the log: another file holds their old name
    QStringList firstKept;  // the first of them, as "new -> old"
    bool cancelled = false; // stopped on request: the log keeps the lines not reached
    FileError error;        // what stopped it, naming the file; the log keeps the lines not put back
};

// Reverts the log at logPath, last line first; the caller holds the batch
// lock. A line whose old name another file now holds is not reverted: the
// log is rewritten with exactly those lines, or deleted when none is left.
// A failed file operation stops it, as the outcome's error. With cancel set
// (from another thread) it stops after the line in hand.
UndoOutcome revertUndoLog(SystemCalls &sys, const QString &logPath, Reporter &reporter,
                          const std::atomic<bool> *cancel = nullptr);

// The end of an undo that walked its logs to the last one (`last`): the list
// empties as after any undo, and the user hears what stayed or `completed`.
void concludeUndo(const UndoOutcome &last, const QString &completed, RenameItemList &items, Reporter &reporter,
                  const BatchEnvironment &world, BatchOutcome &outcome);

// The Undo button: reverts the last batch from its log, deletes the log and
// empties the list. Never replaces a file that it did not put there; what
// stayed is reported as a warning. A failed file operation stops it: the
// outcome's error names the file, and the log keeps what is left to undo.
BatchOutcome undoLastBatch(RenameItemList &items, Reporter &reporter, const BatchEnvironment &env);

} // namespace morvane

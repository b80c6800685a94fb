#pragma once

#include <QString>

#include <optional>

namespace morvane {

// Letter case of the finished name; preset values 0-4 in this order.
enum class CaseChange { Unchanged, Lower, Upper, Title, Sentence };
// The Unicode normal form new names are written in; preset values 0-2. None
// keeps each name's own form.
enum class NormalForm { None, Nfc, Nfd };
// The encoding of names that are not UTF-8, for reading them as text; preset
// values 0-8 in this order. None leaves such names as they are.
enum class FileNameEncoding { None, Cp1252, Latin1, Cp437, Cp850, ShiftJis, Gbk, Big5, Koi8R };
// What happens when a target name is taken; preset values 0-2 in this order.
enum class ConflictMode { Skip, Overwrite, AutoNumber };
// Where the files go; preset values 0-2 in this order.
enum class BatchMode { RenameInPlace, CopyToFolder, MoveToFolder };

// What {taken} gives for a file without a date taken: nothing (the row is a
// problem), or its modified or creation time; preset values 0-2.
enum class TakenFallback { None, Modified, Created };

// The option values of the main window and the settings dialog, as the raw
// text, choice or checked state of each control. Fields are named by their
// preset keys; the start values are those of a fresh program start.
// Numeric values stay text and are converted at the moment of use. A list
// left without a selection (a preset's -1) is read as its default choice
// where the preset or the combo box is read, so every mode here is valid.
// optionFields() (option_fields.h) lists every field with its preset key.
struct OptionPanel {
    // main window
    QString pattern = QStringLiteral("{name}");
    QString find;
    QString replace;
    CaseChange caseChange = CaseChange::Unchanged; // preset key "case"
    bool changeExt = false;                        // chkNewExt
    QString newExt;                                // edtNewExt, read trimmed
    QString insertText;
    QString insertPos = QStringLiteral("1");
    QString removeFirst = QStringLiteral("0");
    QString removeLast = QStringLiteral("0");
    QString removeFromPos = QStringLiteral("0");
    QString removeTillPos = QStringLiteral("0");
    QString charactersToRemove;
    bool collapseDoubleSpaces = false;
    QString cropBefore; // labelled "Trim from text:"
    QString cropAfter;  // labelled "Trim until text:"
    QString padNumbers = QStringLiteral("0");
    bool includeSubfolders = false;
    bool includeHidden = false; // with subfolders, walk those whose name starts with "." too
    BatchMode batchMode = BatchMode::RenameInPlace;
    QString destination;
    // settings dialog
    QString counterStart = QStringLiteral("1");
    QString digits = QStringLiteral("3");
    ConflictMode conflict = ConflictMode::AutoNumber;
    bool regex = false; // cbRegex
    bool touchModifiedNow = false;
    // names people mean
    bool counterPerFolder = false; // {counter} starts again in each folder
    bool transliterate = false;    // "Latin letters only"
    NormalForm normalize = NormalForm::None;
    bool windowsSafe = false; // replace : ? * < > | " \ on every file system
    FileNameEncoding fromEncoding = FileNameEncoding::None;
    // photos and videos
    TakenFallback takenFallback = TakenFallback::None;
    QString timeShift;      // added to every {taken}, "[+|-][D ]HH:MM[:SS]" (timeShiftSeconds)
    bool companions = true; // sidecars (.xmp, .AAE ...) follow their file (companion_files.h)

    bool operator==(const OptionPanel &) const = default;
};

// Integer reading of every numeric option text: optional leading U+0020
// spaces, a sign, then decimal digits or hexadecimal ones after "$", "x", "X",
// "0x" or "0X" (a 32-bit two's-complement pattern, so "$FFFFFFFF" is -1);
// the whole text consumed and the signed result within 32 bits, else the default.
//
//   intOrDefault(" -12", 0) == -12
//   intOrDefault("$FF", 0) == 255; intOrDefault("0x10", 0) == 16
//   intOrDefault("$FFFFFFFF", 0) == -1
//   intOrDefault("12 ", 7) == 7; intOrDefault("2147483648", 7) == 7
int intOrDefault(const QString &text, int defaultValue);

int clampInt(int value, int low, int high);

// Removes every leading and trailing code unit at or below U+0020.
//
//   trimControl("\t x y \n") == "x y"
QString trimControl(const QString &text);

// The destination folder text as a copy or move uses it: trimmed, and "~"
// alone or before "/" standing for home. Anything else stays as it is; the
// batch refuses a result that is not a full path.
//
//   destinationFolder(u" ~/Photos "_s, u"/home/ann"_s) == u"/home/ann/Photos"
//   destinationFolder(u"~bob/x"_s, u"/home/ann"_s) == u"~bob/x"
QString destinationFolder(const QString &text, const QString &home);

// The seconds of a time shift written "[+|-][D ]HH:MM[:SS]" (days, hours,
// minutes, seconds), spaces around it ignored; empty text is no shift.
// nullopt when the text is not such a shift.
//
//   timeShiftSeconds(u"+01:30") == 5400;  timeShiftSeconds(u"-1 00:00") == -86400
//   timeShiftSeconds(u"") == 0;  timeShiftSeconds(u"1:3") == std::nullopt
std::optional<qint64> timeShiftSeconds(QStringView text);

} // namespace morvane

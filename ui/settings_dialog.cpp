/*
 * Builds the modal settings dialog as a vertical stack of captioned group boxes with a single
 * Close button. Most controls are bound through OptionBinding to OptionPanel keys and take effect
 * as they change. The theme combo talks to ThemeController directly, and the rename-folders check
 * is mirrored onto a QAction by mirrorRenameFolders(). The width is fixed, and the height is
 * recomputed from the size hint whenever the style or font changes, so wrapped lines keep their
 * room.
 */
#include "ui/settings_dialog.h"

#include "ui/option_widgets.h"
#include "ui/theme.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace morvane {

namespace {

QGroupBox *frame(const QString &caption, int height, QWidget *parent)
{
    auto *box = new QGroupBox(caption, parent);
    box->setProperty("captioned", true);
    // The 96-dpi height, or more where the desktop font wraps a line.
    box->setMinimumHeight(height);
    return box;
}

// Long explanatory lines wrap inside their group instead of widening the fixed-width dialog.
QLabel *wrappedLine(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

SettingsDialog::SettingsDialog(OptionPanel &options, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_binding(options)
{
    setObjectName(QStringLiteral("FormSettings"));
    setWindowTitle(tr("Settings"));
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 9, 8, 12);
    layout->setSpacing(0);

    // Counter
    auto *counter = frame(tr("Counter"), 111, this);
    counter->setObjectName(QStringLiteral("GroupBox1"));
    auto *counterGrid = new QGridLayout(counter);
    // The top margin of 20 leaves room for the group's caption above the first row.
    counterGrid->setContentsMargins(12, 20, 12, 10);
    counterGrid->addWidget(
        wrappedLine(tr("If {counter} keyword is used in Pattern, then apply the following rules:"), counter), 0, 0, 1,
        3);
    m_counterStartEdit = new QLineEdit(counter);
    m_counterStartEdit->setObjectName(QStringLiteral("edtCounterStart"));
    m_digitsEdit = new QLineEdit(counter);
    m_digitsEdit->setObjectName(QStringLiteral("edtDigits"));
    // Both counter edits share a fixed width of 73 pixels and accept digits only.
    for (QLineEdit *edit : {m_counterStartEdit, m_digitsEdit}) {
        edit->setFixedWidth(73);
        makeDigitsOnly(edit);
    }
    counterGrid->addWidget(buddyLabel(tr("Counter &start:"), m_counterStartEdit, counter), 1, 0);
    counterGrid->addWidget(m_counterStartEdit, 1, 1);
    counterGrid->addWidget(buddyLabel(tr("&Digits:"), m_digitsEdit, counter), 2, 0);
    counterGrid->addWidget(m_digitsEdit, 2, 1);
    auto *perFolderCheck = new QCheckBox(tr("Restart in each f&older"), counter);
    perFolderCheck->setObjectName(QStringLiteral("chkCounterPerFolder"));
    perFolderCheck->setToolTip(tr("The counter starts again at its start value in each folder, in list order"));
    perFolderCheck->setAccessibleDescription(perFolderCheck->toolTip());
    counterGrid->addWidget(perFolderCheck, 3, 0, 1, 3);
    counterGrid->setColumnStretch(2, 1);
    layout->addWidget(counter);
    layout->addSpacing(13);

    // Conflict
    auto *conflict = frame(tr("Conflict"), 83, this);
    conflict->setObjectName(QStringLiteral("GroupBox2"));
    auto *conflictGrid = new QGridLayout(conflict);
    conflictGrid->setContentsMargins(12, 20, 12, 10);
    conflictGrid->addWidget(
        wrappedLine(tr("If the file name already exists, then apply the following change:"), conflict), 0, 0, 1, 3);
    // The combo gets its entries only just before binding; with AdjustToContents, its width then
    // follows the longest entry, never less than 121 pixels.
    m_conflictCombo = new QComboBox(conflict);
    m_conflictCombo->setObjectName(QStringLiteral("cbConflict"));
    m_conflictCombo->setMinimumWidth(121);
    m_conflictCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    conflictGrid->addWidget(buddyLabel(tr("&Change:"), m_conflictCombo, conflict), 1, 0);
    conflictGrid->addWidget(m_conflictCombo, 1, 1);
    conflictGrid->setColumnStretch(2, 1);
    layout->addWidget(conflict);
    layout->addSpacing(12);

    // Renaming
    auto *renaming = frame(tr("Renaming"), 61, this);
    renaming->setObjectName(QStringLiteral("GroupBox3"));
    auto *renamingLayout = new QVBoxLayout(renaming);
    renamingLayout->setContentsMargins(12, 20, 12, 8);
    m_regexCheck = new QCheckBox(tr("Use &Regular Expressions"), renaming);
    m_regexCheck->setObjectName(QStringLiteral("cbRegex"));
    renamingLayout->addWidget(m_regexCheck);
    m_renameFoldersCheck = new QCheckBox(tr("Rename &folders"), renaming);
    // This check is not in the binding; mirrorRenameFolders() ties it to an action instead.
    m_renameFoldersCheck->setToolTip(tr("Added and dropped folders are renamed themselves, not their files"));
    m_renameFoldersCheck->setAccessibleDescription(m_renameFoldersCheck->toolTip());
    m_renameFoldersCheck->setObjectName(QStringLiteral("chkRenameFolders"));
    renamingLayout->addWidget(m_renameFoldersCheck);
    auto *hiddenCheck = new QCheckBox(tr("Include &hidden folders"), renaming);
    hiddenCheck->setObjectName(QStringLiteral("chkIncludeHidden"));
    hiddenCheck->setToolTip(tr("With Include subfolders, folders whose name starts with \".\" (.git, .cache) are "
                               "entered too; renaming inside them can break the program that owns them"));
    hiddenCheck->setAccessibleDescription(hiddenCheck->toolTip());
    renamingLayout->addWidget(hiddenCheck);
    layout->addWidget(renaming);
    layout->addSpacing(14);

    // Characters: how new names are spelt.
    auto *characters = frame(tr("Characters"), 137, this);
    characters->setObjectName(QStringLiteral("GroupBoxCharacters"));
    auto *charactersGrid = new QGridLayout(characters);
    charactersGrid->setContentsMargins(12, 20, 12, 8);
    auto *latinCheck = new QCheckBox(tr("&Latin letters only"), characters);
    latinCheck->setObjectName(QStringLiteral("chkTransliterate"));
    latinCheck->setToolTip(tr("Accents removed and other scripts spelt in Latin letters: Noël becomes Noel"));
    latinCheck->setAccessibleDescription(latinCheck->toolTip());
    auto *windowsSafeCheck = new QCheckBox(tr("&Windows-safe names"), characters);
    windowsSafeCheck->setObjectName(QStringLiteral("chkWindowsSafe"));
    windowsSafeCheck->setToolTip(
        tr("Replace : ? * < > | \" \\ by _ everywhere, for a USB stick or a Windows share; on drives that "
           "refuse them they are replaced anyway"));
    windowsSafeCheck->setAccessibleDescription(windowsSafeCheck->toolTip());
    auto *normalFormCombo = new QComboBox(characters);
    normalFormCombo->setObjectName(QStringLiteral("cbNormalize"));
    // The order of these entries is fixed, because the bound "normalize" value refers to them.
    normalFormCombo->addItems({tr("As each name has it"), tr("Composed (NFC)"), tr("Decomposed (NFD)")});
    normalFormCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    normalFormCombo->setToolTip(tr("How accented letters are stored in new names; macOS writes them decomposed"));
    normalFormCombo->setAccessibleDescription(normalFormCombo->toolTip());
    // Names written by old systems: their bytes read in the encoding chosen.
    auto *encodingCombo = new QComboBox(characters);
    encodingCombo->setObjectName(QStringLiteral("cbFromEncoding"));
    // The bound "fromEncoding" value refers to these entries in this order; the first leaves names
    // untouched.
    encodingCombo->addItems({tr("Leave as they are"), tr("Windows Western (cp1252)"), tr("Latin-1 (ISO 8859-1)"),
                             tr("DOS (cp437)"), tr("DOS Western (cp850)"), tr("Japanese (Shift JIS)"),
                             tr("Chinese simplified (GBK)"), tr("Chinese traditional (Big5)"), tr("Russian (KOI8-R)")});
    encodingCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    encodingCombo->setToolTip(tr("Names shown with \\xE9 come from an old system: read in its encoding, "
                                 "caf\\xE9.txt becomes café.txt"));
    encodingCombo->setAccessibleDescription(encodingCombo->toolTip());
    charactersGrid->addWidget(latinCheck, 0, 0, 1, 3);
    charactersGrid->addWidget(windowsSafeCheck, 1, 0, 1, 3);
    charactersGrid->addWidget(buddyLabel(tr("&Accents stored:"), normalFormCombo, characters), 2, 0);
    charactersGrid->addWidget(normalFormCombo, 2, 1);
    charactersGrid->addWidget(buddyLabel(tr("&Names not in UTF-8:"), encodingCombo, characters), 3, 0);
    charactersGrid->addWidget(encodingCombo, 3, 1);
    charactersGrid->setColumnStretch(2, 1);
    layout->addWidget(characters);
    layout->addSpacing(14);

    // Photos and videos: {taken} of a file without a date taken, and a camera clock set wrong.
    auto *photos = frame(tr("Photos and videos"), 83, this);
    photos->setObjectName(QStringLiteral("GroupBoxPhotos"));
    auto *photosGrid = new QGridLayout(photos);
    photosGrid->setContentsMargins(12, 20, 12, 10);
    auto *takenFallbackCombo = new QComboBox(photos);
    takenFallbackCombo->setObjectName(QStringLiteral("cbTakenFallback"));
    takenFallbackCombo->addItems(
        {tr("Show it as a problem"), tr("Use its modified time"), tr("Use its creation time")});
    takenFallbackCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    takenFallbackCombo->setToolTip(tr("What {taken} gives a file that has no date taken; the Status column says "
                                      "which rows use the file's time"));
    takenFallbackCombo->setAccessibleDescription(takenFallbackCombo->toolTip());
    auto *timeShiftEdit = new QLineEdit(photos);
    timeShiftEdit->setObjectName(QStringLiteral("edtTimeShift"));
    timeShiftEdit->setFixedWidth(121);
    // The placeholder shows the expected format while the edit is empty.
    timeShiftEdit->setPlaceholderText(QStringLiteral("+01:30"));
    const QString shiftHelp = tr("Added to every {taken}, for a camera whose clock was wrong: [+|-][D ]HH:MM[:SS], "
                                 "e.g. +01:30 or -1 00:00");
    timeShiftEdit->setToolTip(shiftHelp);
    timeShiftEdit->setAccessibleDescription(shiftHelp);
    // A shift that cannot be read counts as none: say so where it is typed.
    connect(timeShiftEdit, &QLineEdit::textChanged, timeShiftEdit, [timeShiftEdit, shiftHelp](const QString &text) {
        // The text counts as readable exactly when timeShiftSeconds() returns a value.
        const bool readable = timeShiftSeconds(text).has_value();
        // An empty style sheet restores the edit's usual frame; an unreadable shift gets a red
        // border.
        timeShiftEdit->setStyleSheet(readable ? QString() : QStringLiteral("QLineEdit { border: 2px solid #d93f2f; }"));
        // The warning is put in front of the format help, so the user sees both.
        timeShiftEdit->setToolTip(readable ? shiftHelp : tr("Not a time shift, so none is applied. %1").arg(shiftHelp));
        timeShiftEdit->setAccessibleDescription(timeShiftEdit->toolTip());
    });
    photosGrid->addWidget(wrappedLine(tr("When a file has no date taken:"), photos), 0, 0, 1, 3);
    photosGrid->addWidget(takenFallbackCombo, 1, 0, 1, 2);
    photosGrid->addWidget(buddyLabel(tr("Shift date taken &by:"), timeShiftEdit, photos), 2, 0);
    photosGrid->addWidget(timeShiftEdit, 2, 1);
    auto *companionsCheck = new QCheckBox(tr("Rename com&panion files with their file"), photos);
    companionsCheck->setObjectName(QStringLiteral("chkCompanions"));
    companionsCheck->setToolTip(tr("Sidecars beside a file with its name (.xmp, .aae, .thm, .pp3, .dop, .on1, .lrv, "
                                   "IMG_0001.JPG.xmp) get its new name and go where it goes"));
    companionsCheck->setAccessibleDescription(companionsCheck->toolTip());
    photosGrid->addWidget(companionsCheck, 3, 0, 1, 3);
    // The toggle is passed on as the dialog's companionsToggled signal, alongside the binding's
    // own handling of "companions".
    connect(companionsCheck, &QCheckBox::toggled, this, &SettingsDialog::companionsToggled);
    photosGrid->setColumnStretch(2, 1);
    layout->addWidget(photos);
    layout->addSpacing(14);

    // Timestamp
    auto *timestamp = frame(tr("Timestamp"), 58, this);
    timestamp->setObjectName(QStringLiteral("GroupBox4"));
    auto *timestampLayout = new QVBoxLayout(timestamp);
    timestampLayout->setContentsMargins(12, 20, 12, 8);
    m_touchModifiedCheck = new QCheckBox(tr("&Update modified date/time"), timestamp);
    m_touchModifiedCheck->setObjectName(QStringLiteral("chkTouchModifiedNow"));
    timestampLayout->addWidget(m_touchModifiedCheck);
    layout->addWidget(timestamp);
    layout->addSpacing(14);

    // Appearance: light or dark, remembered for the next start.
    auto *appearance = frame(tr("Appearance"), 58, this);
    appearance->setObjectName(QStringLiteral("GroupBoxAppearance"));
    auto *appearanceRow = new QHBoxLayout(appearance);
    appearanceRow->setContentsMargins(12, 20, 12, 8);
    m_themeCombo = new QComboBox(appearance);
    m_themeCombo->setObjectName(QStringLiteral("cbTheme"));
    m_themeCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_themeCombo->addItems({tr("System"), tr("Light"), tr("Dark")});
    m_themeCombo->setAccessibleDescription(tr("System follows the desktop's light or dark colours"));
    m_themeCombo->setToolTip(m_themeCombo->accessibleDescription());
    appearanceRow->addWidget(buddyLabel(tr("&Theme:"), m_themeCombo, appearance));
    appearanceRow->addWidget(m_themeCombo);
    appearanceRow->addStretch(1);
    layout->addWidget(appearance);
    layout->addSpacing(14);
    // Without a controller instance, the combo stays on its first entry, "System".
    if (ThemeController *theme = ThemeController::instance())
        m_themeCombo->setCurrentIndex(int(theme->choice()));
    // activated fires only for user choices, so the setCurrentIndex() calls in showOptions() never
    // feed back into the controller.
    connect(m_themeCombo, &QComboBox::activated, this, [](int index) {
        if (ThemeController *theme = ThemeController::instance())
            theme->setChoice(ThemeController::Choice(index));
    });

    // Failures
    auto *failures = frame(tr("Failures"), 83, this);
    failures->setObjectName(QStringLiteral("GroupBox5"));
    auto *failuresGrid = new QGridLayout(failures);
    failuresGrid->setContentsMargins(12, 20, 12, 10);
    failuresGrid->addWidget(wrappedLine(tr("When a file cannot be renamed:"), failures), 0, 0, 1, 2);
    m_onErrorCombo = new QComboBox(failures);
    m_onErrorCombo->setObjectName(QStringLiteral("cbOnError"));
    // The combo is not bound here. Its order, 0 for stop and 1 for skip, matches the mapping used
    // by RememberedSettings::keepOnError().
    m_onErrorCombo->addItems({tr("Stop (default)"), tr("Skip it and go on")});
    m_onErrorCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    failuresGrid->addWidget(m_onErrorCombo, 1, 0);
    failuresGrid->setColumnStretch(1, 1);
    layout->addWidget(failures);
    layout->addSpacing(14);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("Button1"));
    close->setFixedSize(94, 25);
    // As the default button, Close responds to Enter.
    close->setDefault(true);
    buttons->addWidget(close);
    // The stretch pushes the Close row to the bottom when the dialog is taller than its contents.
    layout->addStretch(1);
    layout->addLayout(buttons);

    // There is no cancel: every change counts at once.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // The entries must exist before bind() so the binding can select the current one.
    m_conflictCombo->addItems({tr("Skip"), tr("Overwrite"), tr("Auto-number")});
    m_binding.bind({{m_counterStartEdit, "counterStart"},
                    {m_digitsEdit, "digits"},
                    {m_conflictCombo, "conflict"},
                    {m_regexCheck, "regex"},
                    {hiddenCheck, "includeHidden"},
                    {m_touchModifiedCheck, "touchModifiedNow"},
                    {perFolderCheck, "counterPerFolder"},
                    {latinCheck, "transliterate"},
                    {windowsSafeCheck, "windowsSafe"},
                    {normalFormCombo, "normalize"},
                    {encodingCombo, "fromEncoding"},
                    {takenFallbackCombo, "takenFallback"},
                    {timeShiftEdit, "timeShift"},
                    {companionsCheck, "companions"}});
    // The options are shown first and the size is fitted afterwards, so the size hint reflects the
    // real contents.
    showOptions();
    fitSize();
}

void SettingsDialog::fitSize()
{
    // The width is always 433, and the height is at least 509. For example, a hint of 540 gives
    // 540, and a hint of 480 gives 509.
    setFixedSize(433, std::max(509, sizeHint().height()));
}

void SettingsDialog::changeEvent(QEvent *event)
{
    // The base handler runs first, so Qt finishes its own handling of the change.
    QDialog::changeEvent(event);
    // A theme brings its own style sheet and font: the groups need room again, once the
    // children have taken the new style too.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        QTimer::singleShot(0, this, &SettingsDialog::fitSize);
}

// Refreshes the bound controls, then the theme combo, which the binding does not cover.
void SettingsDialog::showOptions()
{
    m_binding.showOptions();
    if (ThemeController *theme = ThemeController::instance())
        m_themeCombo->setCurrentIndex(int(theme->choice()));
}

void SettingsDialog::mirrorRenameFolders(QAction *renameFolders)
{
    // The check box first takes the action's state; after that, the two connections keep them in
    // step.
    m_renameFoldersCheck->setChecked(renameFolders->isChecked());
    connect(renameFolders, &QAction::toggled, m_renameFoldersCheck, &QCheckBox::setChecked);
    // The connections do not loop, because setChecked() emits toggled only when the value really
    // changes. Each connection ends when either object is destroyed.
    connect(m_renameFoldersCheck, &QCheckBox::toggled, renameFolders, &QAction::setChecked);
}

} // namespace morvane

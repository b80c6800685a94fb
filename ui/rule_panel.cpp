/*
 * Builds the rename-rules panel as three columns of group boxes inside a scroll area that scrolls
 * only sideways. The edits start from 96-dpi widths and may shrink to two thirds of them. Each
 * edit, check box and combo is bound through OptionBinding to a key of the OptionPanel, and
 * showOptions() pushes the option values back into the widgets. The pattern edit also gets a
 * keyword-insert menu and a warning mark. markPattern reads the options rather than the edit, so
 * it is connected after bind().
 */
#include "ui/rule_panel.h"

#include "engine/keyword_help.h"
#include "engine/pattern_check.h"
#include "ui/option_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace morvane {

namespace {

// Height at 96 dpi; Qt scales it with the monitor.
constexpr int kHeight = 215;

// The box gets a fixed width and height; the first column later lifts the width limit on its two
// boxes.
QGroupBox *frame(QWidget *parent, const char *name, int width, int height)
{
    auto *box = new QGroupBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setFixedSize(width, height);
    return box;
}

// An edit of its 96-dpi width, which gives up to a third of it where a wider desktop font needs the room.
class SizedLineEdit : public QLineEdit {
public:
    SizedLineEdit(int width, QWidget *parent) : QLineEdit(parent), m_width(width) {}
    // The width hint is always the declared width, and the height comes from QLineEdit's own hint.
    // Together with the limits set in edit(), the layout starts each edit at full width.
    QSize sizeHint() const override { return {m_width, QLineEdit::sizeHint().height()}; }

private:
    int m_width;
};

QLineEdit *edit(QWidget *parent, const char *name, int width)
{
    auto *e = new SizedLineEdit(width, parent);
    e->setObjectName(QLatin1String(name));
    // Integer division sets the floor. For example, 274 * 2 / 3 gives 182, so the find edit can
    // shrink from 274 down to 182 pixels.
    e->setMinimumWidth(width * 2 / 3);
    e->setMaximumWidth(width);
    // The edit is fixed vertically and Preferred horizontally, so the layout may move it anywhere
    // between its minimum and maximum width.
    e->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return e;
}

// A digits-only edit with its spin buttons, the pair as wide as the edit of the layout.
QWidget *spinEdit(QWidget *parent, QLineEdit **out, const char *name, const char *upDownName, int width)
{
    auto *pair = new QWidget(parent);
    auto *layout = new QHBoxLayout(pair);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    // The edit gets 18 pixels less than the pair, leaving that room for the spin buttons. For a
    // pair of 64, the edit is 46 wide with a minimum of 30.
    auto *e = edit(pair, name, width - 18);
    makeDigitsOnly(e);
    auto *upDown = new UpDownButtons(e, pair);
    upDown->setObjectName(QLatin1String(upDownName));
    layout->addWidget(e);
    layout->addWidget(upDown);
    *out = e;
    return pair;
}

// Every single-row group shares these margins; the padding box narrows them afterwards.
QHBoxLayout *frameRow(QGroupBox *box)
{
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setSpacing(6);
    return layout;
}

} // namespace

RulePanel::RulePanel(OptionPanel &options, QWidget *parent)
    : QScrollArea(parent), m_options(options), m_binding(options)
{
    setObjectName(QStringLiteral("Panel2Scroll"));
    setFrameShape(QFrame::NoFrame);
    // The panel widget follows the viewport's width, so a wider window gives its extra room to the
    // stretching first column.
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The panel's height is fixed, and with the vertical bar off only sideways scrolling remains.
    setFixedHeight(kHeight);
    // The panel is a way through to its edits, not a stop of its own.
    setFocusPolicy(Qt::NoFocus);
    // The panel is created without a parent; setWidget() at the end of the constructor takes
    // ownership of it.
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("Panel2"));
    auto *columns = new QHBoxLayout(panel);
    columns->setContentsMargins(11, 14, 13, 0);
    columns->setSpacing(16);
    auto *left = new QVBoxLayout;
    auto *middle = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    for (QVBoxLayout *c : {left, middle, right}) {
        c->setSpacing(0);
        columns->addLayout(c);
    }
    // Only the left column stretches, so the middle and right columns keep their widths.
    columns->setStretch(0, 1);

    // Find and replace.
    auto *findBox = frame(panel, "GroupBox1", 406, 88);
    auto *findGrid = new QGridLayout(findBox);
    findGrid->setContentsMargins(10, 10, 10, 10);
    findGrid->setVerticalSpacing(10);
    QLineEdit *findEdit = edit(findBox, "edtFind", 274);
    QLineEdit *replaceEdit = edit(findBox, "edtReplace", 274);
    findGrid->addWidget(buddyLabel(tr("&Find in name:"), findEdit, findBox), 0, 0);
    findGrid->addWidget(findEdit, 0, 1);
    findGrid->addWidget(buddyLabel(tr("&Replace with:"), replaceEdit, findBox), 1, 0);
    findGrid->addWidget(replaceEdit, 1, 1);
    findGrid->setColumnStretch(2, 1);

    // Pattern, new extension, case.
    auto *patternBox = frame(panel, "GroupBox2", 406, 84);
    auto *patternGrid = new QGridLayout(patternBox);
    patternGrid->setContentsMargins(10, 8, 10, 8);
    patternGrid->setVerticalSpacing(8);
    QLineEdit *patternEdit = edit(patternBox, "edtPattern", 231);
    // The pattern takes what room the window gives its column.
    patternEdit->setMaximumWidth(QWIDGETSIZE_MAX);
    patternEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_patternEdit = patternEdit;
    auto *insertButton = new QToolButton(patternBox);
    insertButton->setObjectName(QStringLiteral("btnInsertKeyword"));
    insertButton->setText(tr("Insert"));
    insertButton->setToolTip(tr("Insert a keyword at the cursor"));
    insertButton->setAccessibleName(tr("Insert a keyword"));
    insertButton->setFixedHeight(24);
    insertButton->setPopupMode(QToolButton::InstantPopup);
    insertButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The menu is parented to the button, and InstantPopup opens it on any click rather than only
    // from an arrow.
    insertButton->setMenu(keywordMenu(insertButton));
    auto *patternHelpButton = new QPushButton(tr("?"), patternBox);
    patternHelpButton->setObjectName(QStringLiteral("Button1"));
    patternHelpButton->setFixedSize(36, 24);
    patternHelpButton->setToolTip(tr("Keywords of the pattern"));
    patternHelpButton->setAccessibleName(tr("Pattern help"));
    patternHelpButton->setAccessibleDescription(patternHelpButton->toolTip());
    auto *patternRow = new QHBoxLayout;
    patternRow->setSpacing(6);
    patternRow->addWidget(buddyLabel(tr("&Pattern:"), patternEdit, patternBox));
    patternRow->addWidget(patternEdit, 1);
    patternRow->addWidget(insertButton);
    patternRow->addWidget(patternHelpButton);
    m_newExtensionCheck = new QCheckBox(tr("&New extension:"), patternBox);
    m_newExtensionCheck->setObjectName(QStringLiteral("chkNewExt"));
    // This edit is kept as a member so updateNewExtensionEdit() can enable or disable it.
    m_newExtensionEdit = edit(patternBox, "edtNewExt", 100);
    auto *caseCombo = new QComboBox(patternBox);
    caseCombo->setObjectName(QStringLiteral("cbCase"));
    caseCombo->setMinimumWidth(111);
    caseCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    caseCombo->addItems({tr("Unchanged"), tr("lowercase"), tr("UPPERCASE"), tr("Title Case"), tr("Sentence case")});
    auto *extensionRow = new QHBoxLayout;
    extensionRow->setSpacing(6);
    extensionRow->addWidget(m_newExtensionCheck);
    extensionRow->addWidget(m_newExtensionEdit);
    extensionRow->addSpacing(10);
    extensionRow->addWidget(buddyLabel(tr("&Case:"), caseCombo, patternBox));
    extensionRow->addWidget(caseCombo);
    extensionRow->addStretch(1);
    patternGrid->addLayout(patternRow, 0, 0);
    patternGrid->addLayout(extensionRow, 1, 0);

    // The first column takes the width beyond the layout's, for the pattern.
    for (QGroupBox *box : {findBox, patternBox}) {
        box->setMaximumWidth(QWIDGETSIZE_MAX);
        box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    left->addWidget(findBox);
    left->addSpacing(12);
    left->addWidget(patternBox);
    left->addStretch(1);

    // Insert text.
    auto *insertBox = frame(panel, "GroupBox3", 395, 51);
    auto *insertRow = frameRow(insertBox);
    QLineEdit *insertTextEdit = edit(insertBox, "edtInsertText", 101);
    // spinEdit() fills this pointer, so spinEdit() has to run before buddyLabel() can point at the
    // edit.
    QLineEdit *insertPositionEdit = nullptr;
    insertRow->addWidget(buddyLabel(tr("&Insert text"), insertTextEdit, insertBox));
    insertRow->addWidget(insertTextEdit);
    QWidget *insertPosition = spinEdit(insertBox, &insertPositionEdit, "edtInsertPos", "UpDown1", 64);
    insertRow->addWidget(buddyLabel(tr("&at position:"), insertPositionEdit, insertBox));
    insertRow->addWidget(insertPosition);
    insertRow->addStretch(1);

    // Remove first and last.
    auto *removeEndsBox = frame(panel, "GroupBox4", 395, 46);
    auto *removeEndsRow = frameRow(removeEndsBox);
    QLineEdit *removeFirstEdit = nullptr;
    QLineEdit *removeLastEdit = nullptr;
    QWidget *removeFirst = spinEdit(removeEndsBox, &removeFirstEdit, "edtRemoveFirst", "UpDown2", 64);
    removeEndsRow->addWidget(buddyLabel(tr("Remove fir&st:"), removeFirstEdit, removeEndsBox));
    removeEndsRow->addWidget(removeFirst);
    removeEndsRow->addSpacing(8);
    QWidget *removeLast = spinEdit(removeEndsBox, &removeLastEdit, "edtRemoveLast", "UpDown3", 64);
    removeEndsRow->addWidget(buddyLabel(tr("Remove &last:"), removeLastEdit, removeEndsBox));
    removeEndsRow->addWidget(removeLast);
    removeEndsRow->addStretch(1);

    // Remove a position range.
    auto *rangeBox = frame(panel, "GroupBox8", 395, 61);
    auto *rangeRow = frameRow(rangeBox);
    QLineEdit *removeFromEdit = nullptr;
    QLineEdit *removeUntilEdit = nullptr;
    QWidget *removeFrom = spinEdit(rangeBox, &removeFromEdit, "edtRemoveFromPos", "UpDown5", 64);
    auto *fromLabel = buddyLabel(tr("Remove fro&m position"), removeFromEdit, rangeBox);
    fromLabel->setWordWrap(true);
    // Two lines of 74 pixels; wider where the desktop font needs it for the first line.
    const QString firstLine = tr("Remove from");
    // For example, if "Remove from" measures 80 pixels in the current font, the label is 84 wide;
    // anything that fits in 70 pixels keeps it at 74. The height of 34 gives room for the two
    // wrapped lines.
    fromLabel->setFixedSize(std::max(74, fromLabel->fontMetrics().horizontalAdvance(firstLine) + 4), 34);
    rangeRow->addWidget(fromLabel);
    rangeRow->addWidget(removeFrom);
    rangeRow->addSpacing(8);
    QWidget *removeUntil = spinEdit(rangeBox, &removeUntilEdit, "edtRemoveTillPos", "UpDown6", 64);
    rangeRow->addWidget(buddyLabel(tr("&until position:"), removeUntilEdit, rangeBox));
    rangeRow->addWidget(removeUntil);
    rangeRow->addStretch(1);

    middle->addWidget(insertBox);
    middle->addSpacing(13);
    middle->addWidget(removeEndsBox);
    middle->addSpacing(13);
    middle->addWidget(rangeBox);
    middle->addStretch(1);

    // Trims.
    auto *trimBox = frame(panel, "GroupBox5", 395, 51);
    auto *trimRow = frameRow(trimBox);
    QLineEdit *trimFromEdit = edit(trimBox, "edtCropBefore", 86);
    QLineEdit *trimUntilEdit = edit(trimBox, "edtCropAfter", 98);
    trimRow->addWidget(buddyLabel(tr("&Trim from text:"), trimFromEdit, trimBox));
    trimRow->addWidget(trimFromEdit);
    trimRow->addSpacing(4);
    trimRow->addWidget(buddyLabel(tr("Trim until te&xt:"), trimUntilEdit, trimBox));
    trimRow->addWidget(trimUntilEdit);
    trimRow->addStretch(1);

    // Characters to remove, collapsing spaces.
    auto *charactersBox = frame(panel, "GroupBox7", 395, 72);
    auto *charactersGrid = new QGridLayout(charactersBox);
    charactersGrid->setContentsMargins(10, 8, 10, 8);
    charactersGrid->setVerticalSpacing(6);
    QLineEdit *charactersEdit = edit(charactersBox, "edtCharactersToRemove", 253);
    auto *collapseSpacesCheck = new QCheckBox(tr("Collapse &double spaces"), charactersBox);
    collapseSpacesCheck->setObjectName(QStringLiteral("chkCollapseDoubleSpaces"));
    charactersGrid->addWidget(buddyLabel(tr("Remove c&haracters:"), charactersEdit, charactersBox), 0, 0);
    charactersGrid->addWidget(charactersEdit, 0, 1);
    charactersGrid->addWidget(collapseSpacesCheck, 1, 0, 1, 2);
    charactersGrid->setColumnStretch(2, 1);

    // Number padding.
    auto *paddingBox = frame(panel, "GroupBox6", 395, 42);
    auto *paddingRow = frameRow(paddingBox);
    // This replaces the margins from frameRow() to fit the 42-pixel box.
    paddingRow->setContentsMargins(10, 4, 10, 4);
    QLineEdit *padNumbersEdit = nullptr;
    QWidget *padNumbers = spinEdit(paddingBox, &padNumbersEdit, "edtPadNumbers", "UpDown4", 66);
    paddingRow->addWidget(
        buddyLabel(tr("Add leading &zeroes to the numbers. Digits count:"), padNumbersEdit, paddingBox));
    paddingRow->addWidget(padNumbers);
    paddingRow->addStretch(1);

    right->addWidget(trimBox);
    right->addSpacing(8);
    right->addWidget(charactersBox);
    right->addSpacing(11);
    right->addWidget(paddingBox);
    right->addStretch(1);
    setWidget(panel);

    // Each pair ties a widget to an option key; the spin edits are bound through the inner edits
    // that spinEdit() handed out.
    m_binding.bind({
        {findEdit, "find"},
        {replaceEdit, "replace"},
        {patternEdit, "pattern"},
        {caseCombo, "case"},
        {m_newExtensionCheck, "changeExt"},
        {m_newExtensionEdit, "newExt"},
        {insertTextEdit, "insertText"},
        {insertPositionEdit, "insertPos"},
        {removeFirstEdit, "removeFirst"},
        {removeLastEdit, "removeLast"},
        {removeFromEdit, "removeFromPos"},
        {removeUntilEdit, "removeTillPos"},
        {charactersEdit, "charactersToRemove"},
        {collapseSpacesCheck, "collapseDoubleSpaces"},
        {trimFromEdit, "cropBefore"},
        {trimUntilEdit, "cropAfter"},
        {padNumbersEdit, "padNumbers"},
    });
    // The toggle handles the enabled state while the program runs; showOptions() handles it for
    // values that are set in code.
    connect(m_newExtensionCheck, &QCheckBox::toggled, this, &RulePanel::updateNewExtensionEdit);
    connect(patternHelpButton, &QPushButton::clicked, this, &RulePanel::patternHelpRequested);
    // After the binding's own connection, so the options hold the text already.
    connect(patternEdit, &QLineEdit::textChanged, this, &RulePanel::markPattern);
    // The start values come from the options: "{name}", insert position "1", counts "0".
    showOptions();
}

// Pushes every bound option into its widget, then matches the new extension edit's enabled state
// to the check box.
void RulePanel::showOptions()
{
    m_binding.showOptions();
    // The call is made directly because setChecked() emits no toggled signal when the value does
    // not change, which would leave the edit's state stale.
    updateNewExtensionEdit();
}

// Text in braces that is no keyword stays in the names as typed: the field
// says so with a frame of the warning colour, and its tip and accessible
// description carry the words, for readers of the screen too.
void RulePanel::markPattern()
{
    // Computes the warnings from the options, which the binding has already updated from the edit.
    const QStringList warnings = patternWarnings(m_options, 0);
    const bool marked = !warnings.isEmpty();
    // The widget is repolished only when the mark flips. Property-based style sheet rules take
    // effect only after unpolish and polish, and doing that on every keystroke would be wasted
    // work.
    if (m_patternEdit->property("patternWarning").toBool() != marked) {
        m_patternEdit->setProperty("patternWarning", marked);
        m_patternEdit->style()->unpolish(m_patternEdit);
        m_patternEdit->style()->polish(m_patternEdit);
    }
    // An empty warning list gives an empty string, which clears both the tool tip and the
    // accessible description.
    const QString text = warnings.join(u'\n');
    m_patternEdit->setToolTip(text);
    m_patternEdit->setAccessibleDescription(text);
}

// The keywords of the tables, one submenu per group, each put in at the
// pattern's cursor (over its selection) as it is written.
QMenu *RulePanel::keywordMenu(QWidget *parent)
{
    // This order sets the order of the submenus. An insert whose group is not listed here appears
    // in none of them.
    const std::pair<KeywordMenu, QString> titles[] = {
        {KeywordMenu::NameAndExtension, tr("Name and extension")},
        {KeywordMenu::Counter, tr("Counter")},
        {KeywordMenu::Dates, tr("Dates")},
        {KeywordMenu::Folder, tr("Folder")},
        {KeywordMenu::Sizes, tr("File and picture size")},
        {KeywordMenu::Photo, tr("Photo")},
        {KeywordMenu::Audio, tr("Audio")},
    };
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("mnuInsertKeyword"));
    const QList<KeywordInsert> inserts = keywordInserts();
    // The full insert list is scanned once for each group, so every keyword lands in the submenu
    // of its group.
    for (const auto &[group, title] : titles) {
        QMenu *sub = menu->addMenu(title);
        for (const KeywordInsert &insert : inserts) {
            if (insert.menu != group)
                continue;
            // The description is the part of the keyword's own help line after " - ".
            QString label = insert.text;
            // A null help line gives an empty string, so the label stays the bare keyword. Lines
            // are translated in the "PatternHelp" context.
            const QString line = insert.line ? QCoreApplication::translate("PatternHelp", insert.line) : QString();
            const qsizetype dash = line.indexOf(QLatin1String(" - "));
            // For example, text "{name}" with the line "{name} - file name" gives the label
            // "{name}\tfile name". A dash at position 0, or no dash at all (-1), adds nothing.
            if (line.startsWith(insert.text) && dash > 0)
                label += u'\t' + line.mid(dash + 3);
            // The label is copied because replace() works in place. Ampersands are doubled so the
            // menu shows them rather than taking them as mnemonics.
            QAction *action = sub->addAction(QString(label).replace(u'&', QLatin1String("&&")));
            // The action's data keeps the raw keyword, without the description or the doubled
            // ampersands.
            action->setData(insert.text);
            // The text is captured by value, so the slot does not depend on the insert list that
            // goes out of scope.
            connect(action, &QAction::triggered, this, [this, text = insert.text] {
                m_patternEdit->insert(text);
                // Focus goes back to the edit after the popup closes, so typing can continue from
                // the inserted keyword.
                m_patternEdit->setFocus(Qt::PopupFocusReason);
            });
        }
    }
    return menu;
}

// The new extension can be typed only while it is switched on.
void RulePanel::updateNewExtensionEdit()
{
    m_newExtensionEdit->setEnabled(m_newExtensionCheck->isChecked());
}

} // namespace morvane

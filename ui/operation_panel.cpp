/*
 * Builds the strip under the file list: a mode combo, a destination label, edit and "..." button,
 * and the run button. The combo's index drives two things. It enables the destination for a copy
 * or move, and it changes the run button's verb, which is built again from the count saved by
 * showFilesToChange. The constructor sets the first state by hand because the signals are
 * connected only after the combo already holds its items.
 */
#include "ui/operation_panel.h"

#include "ui/option_widgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace morvane {

namespace {

// Height of the strip at 96 dpi; Qt scales it with the monitor.
constexpr int kHeight = 53;

} // namespace

OperationPanel::OperationPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel5"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(kHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 0, 10, 0);
    row->setSpacing(8);
    m_batchModeCombo = new QComboBox(this);
    auto *operationLabel = buddyLabel(tr("Op&eration:"), m_batchModeCombo, this);
    operationLabel->setObjectName(QStringLiteral("Label1"));
    m_batchModeCombo->setObjectName(QStringLiteral("cbBatchMode"));
    m_batchModeCombo->setMinimumWidth(122);
    m_batchModeCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_batchModeCombo->addItems({tr("Rename in place"), tr("Copy to folder"), tr("MOVE to folder")});
    m_destinationEdit = new QLineEdit(this);
    m_destinationLabel = buddyLabel(tr("Destinati&on:"), m_destinationEdit, this);
    m_destinationLabel->setObjectName(QStringLiteral("lblDestination"));
    m_destinationEdit->setObjectName(QStringLiteral("edtDestination"));
    m_destinationButton = new QPushButton(tr("..."), this);
    m_destinationButton->setObjectName(QStringLiteral("Button2"));
    m_destinationButton->setFixedSize(61, 22);
    m_destinationButton->setToolTip(tr("Select destination folder"));
    m_destinationButton->setAccessibleName(m_destinationButton->toolTip());
    row->addWidget(operationLabel);
    row->addWidget(m_batchModeCombo);
    row->addSpacing(10);
    row->addWidget(m_destinationLabel);
    row->addWidget(m_destinationEdit, 1);
    row->addWidget(m_destinationButton);
    m_runButton = new QPushButton(this);
    m_runButton->setObjectName(QStringLiteral("btnRunBatch"));
    // The window's main action, drawn as the default button; it never goes into an overflow menu.
    m_runButton->setDefault(true);
    m_runButton->setMinimumHeight(30);
    row->addSpacing(10);
    row->addWidget(m_runButton);
    // Called only after both the combo and the run button exist, since it reads the mode and
    // writes the button. A count of 0 starts the button disabled.
    showFilesToChange(0);
    // The combo starts at "Rename in place", and the index change from addItems fired before the
    // connections below, so the destination must be greyed here.
    m_destinationLabel->setEnabled(false);
    m_destinationEdit->setEnabled(false);
    m_destinationButton->setEnabled(false);

    // Any change of the mode counts: a greyed destination that the batch still reads would be a trap.
    connect(m_batchModeCombo, &QComboBox::currentIndexChanged, this, &OperationPanel::enableDestinationForMode);
    connect(m_destinationButton, &QPushButton::clicked, this, &OperationPanel::destinationFolderRequested);
    // A mode change keeps the saved count but changes the verb, so the button text is made again
    // from m_filesToChange.
    connect(m_batchModeCombo, &QComboBox::currentIndexChanged, this, [this] { showFilesToChange(m_filesToChange); });
}

void OperationPanel::showFilesToChange(int count)
{
    m_filesToChange = count;
    const bool one = count == 1;
    QString text;
    // The indices follow the addItems order: 0 rename, 1 copy, 2 move. The default branch also
    // covers an index of -1.
    switch (m_batchModeCombo->currentIndex()) {
    case 1:
        text = one ? tr("Copy 1 file") : tr("Copy %1 files");
        break;
    case 2:
        text = one ? tr("Move 1 file") : tr("Move %1 files");
        break;
    default:
        text = one ? tr("Rename 1 file") : tr("Rename %1 files");
        break;
    }
    // The singular texts hold no %1, so only the plural gets the count, formatted in the user's
    // locale; for example, 1234 may read "1,234".
    m_runButton->setText(one ? text : text.arg(QLocale().toString(count)));
    // The count changes the text's length: the button keeps room for all of it.
    const int textWidth = m_runButton->fontMetrics().horizontalAdvance(m_runButton->text())
        + 2 * m_runButton->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, m_runButton) + 8;
    // The width adds the text's advance, the style's margin on both sides and 8 pixels of slack.
    // It never goes below the size hint, so a longer count never clips the text.
    m_runButton->setMinimumWidth(std::max(m_runButton->sizeHint().width(), textWidth));
    m_runButton->setEnabled(count > 0);
}

void OperationPanel::enableDestinationForMode()
{
    // Index 1 (copy) and 2 (move) are the modes that need a folder.
    const bool toFolder = m_batchModeCombo->currentIndex() > 0;
    m_destinationLabel->setEnabled(toFolder);
    m_destinationEdit->setEnabled(toFolder);
    m_destinationButton->setEnabled(toFolder);
}

} // namespace morvane

/*
 * Builds a non-modal help window with a fixed-width contents list on the left and a text browser
 * taking the rest. Choosing a row swaps the browser's text and default font for that section, so
 * showSection only moves the list's current row and the connected handler does the rest. The row
 * number is cast straight to Section, so the order of the added items must match the enum's order.
 */
#include "ui/help_browser.h"

#include "cli/command_line_args.h"
#include "ui/app_texts.h"

#include <QDate>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTextBrowser>

namespace morvane {

HelpBrowser::HelpBrowser(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HelpBrowser"));
    setWindowTitle(tr("Help"));
    setModal(false);
    setSizeGripEnabled(true);

    m_contents = new QListWidget(this);
    m_contents->setObjectName(QStringLiteral("lstHelpContents"));
    m_contents->setAccessibleName(tr("Contents"));
    m_contents->addItems({tr("Pattern and keywords"), tr("Command line"), tr("About")});
    m_contents->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // The width fits the widest entry plus the frame on both sides, so the list takes no share of
    // spare width from the text.
    m_contents->setFixedWidth(m_contents->sizeHintForColumn(0) + 2 * m_contents->frameWidth() + 16);

    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("txtHelp"));
    m_text->setOpenExternalLinks(true);
    m_text->setLineWrapMode(QTextEdit::WidgetWidth);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_contents);
    layout->addWidget(m_text, 1);

    connect(m_contents, &QListWidget::currentRowChanged, this, [this](int row) {
        // The usage lines line up in columns, as in a terminal.
        m_text->document()->setDefaultFont(
            row == CommandLineSection ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : m_text->font());
        switch (Section(row)) {
        case PatternSection:
            m_text->setPlainText(patternHelpText());
            break;
        case CommandLineSection:
            m_text->setPlainText(usageText());
            break;
        case AboutSection:
            m_text->setPlainText(aboutText(QDate::currentDate()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            break;
        }
        // The browser's accessible name follows the chosen section's title, so assistive tools
        // name what is shown.
        m_text->setAccessibleName(m_contents->item(row)->text());
    });
    // This comes after the connection, so the handler fills the browser at once.
    m_contents->setCurrentRow(PatternSection);
    resize(760, 560);
}

void HelpBrowser::showSection(Section section)
{
    // Choosing the row that is already current emits no change, so the text stays as it is.
    m_contents->setCurrentRow(section);
}

HelpBrowser::Section HelpBrowser::currentSection() const
{
    return Section(m_contents->currentRow());
}

QString HelpBrowser::currentText() const
{
    return m_text->toPlainText();
}

} // namespace morvane

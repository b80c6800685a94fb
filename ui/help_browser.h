#pragma once

#include <QDialog>

class QListWidget;
class QTextBrowser;

namespace morvane {

// The program's help in one window beside the main one: a list of contents
// (the pattern and its keywords, the command line, About) and the chosen
// section's text. It does not block the window, so the user can type on.
class HelpBrowser : public QDialog {
    Q_OBJECT
public:
    enum Section { PatternSection, CommandLineSection, AboutSection };

    explicit HelpBrowser(QWidget *parent = nullptr);

    void showSection(Section section);
    Section currentSection() const;
    QString currentText() const;

private:
    QListWidget *m_contents;
    QTextBrowser *m_text;
};

} // namespace morvane

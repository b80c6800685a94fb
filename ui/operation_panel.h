#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace morvane {

// The strip under the file list: the batch mode, and the destination folder
// for a copy or move, and the button that starts the batch. The destination is enabled whenever the mode needs it,
// whether the user, a preset or the command line chose the mode.
class OperationPanel : public QWidget {
    Q_OBJECT
public:
    explicit OperationPanel(QWidget *parent = nullptr);

    QComboBox *batchModeCombo() const { return m_batchModeCombo; }
    QLineEdit *destinationEdit() const { return m_destinationEdit; }
    // The main button at the right end: starts the batch and says how many files it takes.
    QPushButton *runButton() const { return m_runButton; }
    // "Rename 3 files", "Copy 3 files" or "Move 3 files" as the mode says; none disables it.
    void showFilesToChange(int count);

signals:
    // The "..." beside the destination was clicked.
    void destinationFolderRequested();

private:
    void enableDestinationForMode();

    QComboBox *m_batchModeCombo;
    QLabel *m_destinationLabel;
    QLineEdit *m_destinationEdit;
    QPushButton *m_destinationButton;
    QPushButton *m_runButton;
    int m_filesToChange = 0;
};

} // namespace morvane

#pragma once

#include <QElapsedTimer>
#include <QStatusBar>

class QLabel;
class QProgressBar;
class QPushButton;

namespace morvane {

// The main window's status bar: one line of text, and the progress of long
// work in its place.
class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    // The preview's counts beside the text ("2 clashes, 12 ready"); empty hides them.
    void setCounts(const QString &counts);
    QString counts() const;

    // Shows "Working: done of total" at most every 50 ms, with the busy cursor;
    // with a job in the background also a bar and the Cancel button.
    void showProgress(qint64 done, qint64 total);
    void showCancel(bool shown);
    // After long work: the cursor comes back, and the text from before unless the work set its own.
    void endProgress();

signals:
    void cancelRequested();

private:
    QLabel *m_label;
    QLabel *m_counts;
    QProgressBar *m_bar;
    QPushButton *m_cancel;
    QElapsedTimer m_progressClock; // valid while long work runs
    QString m_textBeforeProgress;
    QString m_progressText;
};

} // namespace morvane

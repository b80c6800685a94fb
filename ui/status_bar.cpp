#include "ui/status_bar.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace morvane {

namespace {

// Height at 96 dpi; Qt scales it with the monitor.
constexpr int kHeight = 25;
// Long work repaints the window at most this often.
constexpr int kProgressIntervalMs = 50;

} // namespace

StatusBar::StatusBar(QWidget *parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    setFixedHeight(kHeight);
    m_label = new QLabel(tr("  Add the files"), this);
    m_label->setObjectName(QStringLiteral("StatusBar1Text"));
    addWidget(m_label);
    m_counts = new QLabel(this);
    m_counts->setObjectName(QStringLiteral("StatusBarCounts"));
    addWidget(m_counts, 1);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("ProgressBar1"));
    m_bar->setMaximumWidth(200);
    m_bar->setTextVisible(false);
    m_bar->hide();
    addPermanentWidget(m_bar);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    m_cancel->hide();
    addPermanentWidget(m_cancel);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_cancel->setEnabled(false); // once is enough: the job stops after the file in hand
        emit cancelRequested();
    });
}

void StatusBar::showCancel(bool shown)
{
    m_cancel->setEnabled(true);
    m_cancel->setVisible(shown);
    m_bar->setVisible(shown);
    if (shown)
        m_bar->setRange(0, 0); // busy until the first count arrives
}

void StatusBar::setCounts(const QString &counts)
{
    m_counts->setText(counts.isEmpty() ? QString() : QStringLiteral("   ") + counts);
}

QString StatusBar::counts() const
{
    return m_counts->text().trimmed();
}

QString StatusBar::text() const
{
    return m_label->text();
}

void StatusBar::setText(const QString &text)
{
    m_label->setText(text);
}

void StatusBar::showProgress(qint64 done, qint64 total)
{
    if (total <= 0)
        return;
    if (done >= total) {
        // The end: the final count shows at once (a completion box may follow), not a stale one.
        if (m_progressClock.isValid()) {
            const QLocale locale;
            m_progressText = tr("  Working: %1 of %2").arg(locale.toString(total), locale.toString(total));
            setText(m_progressText);
        }
        return;
    }
    if (!m_progressClock.isValid()) {
        m_textBeforeProgress = text();
        // Busy, not waiting: the Cancel button still takes a click.
        QApplication::setOverrideCursor(Qt::BusyCursor);
    } else if (m_progressClock.elapsed() < kProgressIntervalMs) {
        return;
    }
    m_progressClock.start();
    const QLocale locale;
    m_progressText = tr("  Working: %1 of %2").arg(locale.toString(done), locale.toString(total));
    setText(m_progressText);
    // Counts beyond int stay in proportion.
    const int scale = total > (1 << 30) ? int(total >> 30) + 1 : 1;
    m_bar->setRange(0, int(total / scale));
    m_bar->setValue(int(done / scale));
}

void StatusBar::endProgress()
{
    showCancel(false);
    if (!m_progressClock.isValid())
        return;
    m_progressClock.invalidate();
    if (text() == m_progressText)
        setText(m_textBeforeProgress);
    QApplication::restoreOverrideCursor();
}

} // namespace morvane

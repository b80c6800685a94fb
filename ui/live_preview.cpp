/*
 * Debounces preview rebuilds. Watched widgets and model signals all lead to schedule, which always
 * emits changed and, while the toggle action is checked, restarts one single-shot timer whose
 * timeout emits due. Restarting a running timer pushes its end back, so only the last change in a
 * burst leads to due, kDelayMs after it. Checking the action schedules at once, and unchecking it
 * stops a pending wait.
 */
#include "ui/live_preview.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

namespace morvane {

LivePreview::LivePreview(QAction *toggle, QObject *parent)
    : QObject(parent), m_toggle(toggle), m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("livePreviewTimer"));
    // Each wait ends in at most one due, and a new change must start it again.
    m_timer->setSingleShot(true);
    m_timer->setInterval(kDelayMs);
    connect(m_timer, &QTimer::timeout, this, &LivePreview::due);
    connect(m_toggle, &QAction::toggled, this, &LivePreview::switchedTo);
}

void LivePreview::watchWidgets(QWidget *panel)
{
    // findChildren searches the whole subtree, so nested widgets count too, but only those present
    // at this call are connected.
    for (QLineEdit *edit : panel->findChildren<QLineEdit *>())
        connect(edit, &QLineEdit::textChanged, this, &LivePreview::schedule);
    for (QCheckBox *check : panel->findChildren<QCheckBox *>())
        connect(check, &QCheckBox::toggled, this, &LivePreview::schedule);
    for (QComboBox *combo : panel->findChildren<QComboBox *>())
        connect(combo, &QComboBox::currentIndexChanged, this, &LivePreview::schedule);
}

void LivePreview::watchRows(QAbstractItemModel *model)
{
    // Inserts, removals, reorders and resets count as row changes, but edits of data in existing
    // rows do not.
    connect(model, &QAbstractItemModel::rowsInserted, this, &LivePreview::schedule);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &LivePreview::schedule);
    connect(model, &QAbstractItemModel::layoutChanged, this, &LivePreview::schedule);
    connect(model, &QAbstractItemModel::modelReset, this, &LivePreview::schedule);
}

void LivePreview::schedule()
{
    // This is emitted before the check, so listeners hear of every change even with the switch
    // off.
    emit changed();
    if (m_toggle->isChecked())
        m_timer->start();
}

void LivePreview::cancel()
{
    m_timer->stop();
}

void LivePreview::switchedTo(bool on)
{
    if (on)
        schedule();
    else
        cancel();
}

} // namespace morvane

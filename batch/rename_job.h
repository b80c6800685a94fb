#pragma once

#include "batch/batch_environment.h"
#include "batch/batch_outcome.h"
#include "engine/option_panel.h"
#include "engine/rename_item_list.h"
#include "engine/reporter.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class QThread;

namespace morvane {

// A batch or an undo on a thread of its own, in the manner of KIO's jobs: it
// reports progress as signals, ends with result() carrying the BatchOutcome,
// and kill() stops it after the file in hand (the undo log then names exactly
// what was done, so undo reverts it). The job works on its own copy of the
// items; once it ended, items() holds them as the batch left them.
//
//   RenameJob *job = RenameJob::batch(items, options, env, this);
//   connect(job, &RenameJob::processedAmount, bar, &StatusBar::showProgress);
//   connect(job, &RenameJob::result, this, [this](RenameJob *job) {
//       job->replayMessages(*this);          // "Batch completed. ..."
//       if (job->outcome().stopped()) ...;
//       job->deleteLater();
//   });
//   job->start();
class RenameJob : public QObject {
    Q_OBJECT
public:
    enum class Kind { Batch, Undo, UndoHistory };

    static RenameJob *batch(const RenameItemList &items, const OptionPanel &options, const BatchEnvironment &env,
                            QObject *parent = nullptr);
    static RenameJob *undo(const BatchEnvironment &env, QObject *parent = nullptr);
    // Reverts the batches of the undo history from the newest through entry `through`.
    static RenameJob *undoHistory(int through, const BatchEnvironment &env, QObject *parent = nullptr);
    ~RenameJob() override; // a job still running is killed and waited for

    Kind kind() const { return m_kind; }
    void start();
    // Asks the work to stop after the file in hand; result() follows as ever.
    void kill();
    bool isRunning() const { return m_running; }
    bool wasKilled() const { return m_killed.load(); }

    // After result(): what the work did, the items as it left them, and the
    // messages it gave, in order.
    const BatchOutcome &outcome() const { return m_outcome; }
    RenameItemList &items() { return m_items; }
    void replayMessages(Reporter &reporter) const;

signals:
    // done of total files (undo: log lines), now and then from the worker.
    void processedAmount(qint64 done, qint64 total);
    void result(morvane::RenameJob *job);

private:
    class Relay;
    struct Message {
        enum class Box { Information, Warning, Error } box;
        QString text;
    };

    RenameJob(Kind kind, const BatchEnvironment &env, QObject *parent);
    void work();
    void workEnded();

    const Kind m_kind;
    BatchEnvironment m_env;
    RenameItemList m_items;
    OptionPanel m_options;
    int m_through = 0;
    std::atomic<bool> m_killed{false};
    bool m_running = false;
    BatchOutcome m_outcome;
    QList<Message> m_messages; // written by the worker, read once it ended
    QThread *m_thread = nullptr;
};

} // namespace morvane

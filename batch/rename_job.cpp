#include "batch/rename_job.h"

#include "batch/batch_executor.h"
#include "batch/undo.h"
#include "batch/undo_history.h"

#include <QMetaObject>
#include <QThread>

namespace morvane {

// The worker's reporter: messages wait for the end of the work (boxes belong
// to the window's thread), progress goes across at once as a queued signal.
class RenameJob::Relay : public Reporter {
public:
    explicit Relay(RenameJob &job) : m_job(job) {}
    void information(const QString &text) override { add(Message::Box::Information, text); }
    void warning(const QString &text) override { add(Message::Box::Warning, text); }
    void error(const QString &text) override { add(Message::Box::Error, text); }
    bool confirm(const QString &) override { return true; } // the window asked before the job began
    void progress(qint64 done, qint64 total) override
    {
        QMetaObject::invokeMethod(
            &m_job, [job = &m_job, done, total] { emit job->processedAmount(done, total); }, Qt::QueuedConnection);
    }

private:
    void add(Message::Box box, const QString &text) { m_job.m_messages.append({box, text}); }
    RenameJob &m_job;
};

RenameJob::RenameJob(Kind kind, const BatchEnvironment &env, QObject *parent)
    : QObject(parent), m_kind(kind), m_env(env)
{
    // The window's rows cannot follow from another thread: they are refreshed once the job ended.
    m_env.itemUpdated = nullptr;
    m_env.clearList = nullptr;
    m_env.cancel = &m_killed;
}

RenameJob *RenameJob::batch(const RenameItemList &items, const OptionPanel &options, const BatchEnvironment &env,
                            QObject *parent)
{
    auto *job = new RenameJob(Kind::Batch, env, parent);
    job->m_items = items;
    job->m_options = options;
    return job;
}

RenameJob *RenameJob::undo(const BatchEnvironment &env, QObject *parent)
{
    return new RenameJob(Kind::Undo, env, parent);
}

RenameJob *RenameJob::undoHistory(int through, const BatchEnvironment &env, QObject *parent)
{
    auto *job = new RenameJob(Kind::UndoHistory, env, parent);
    job->m_through = through;
    return job;
}

RenameJob::~RenameJob()
{
    if (m_thread) {
        kill();
        m_thread->wait();
        delete m_thread;
    }
}

void RenameJob::start()
{
    Q_ASSERT(!m_thread);
    m_running = true;
    m_thread = QThread::create([this] { work(); });
    // finished() comes from the worker; the connection runs workEnded() on this object's thread.
    connect(m_thread, &QThread::finished, this, &RenameJob::workEnded);
    m_thread->start();
}

void RenameJob::kill()
{
    m_killed.store(true);
}

void RenameJob::work()
{
    Relay relay(*this);
    switch (m_kind) {
    case Kind::Batch:
        m_outcome = executeBatch(m_items, m_options, relay, m_env);
        break;
    case Kind::Undo:
        m_outcome = undoLastBatch(m_items, relay, m_env);
        break;
    case Kind::UndoHistory:
        m_outcome = undoHistoryThrough(m_through, m_items, relay, m_env);
        break;
    }
}

void RenameJob::workEnded()
{
    m_running = false;
    emit result(this);
}

void RenameJob::replayMessages(Reporter &reporter) const
{
    for (const Message &message : m_messages) {
        switch (message.box) {
        case Message::Box::Information:
            reporter.information(message.text);
            break;
        case Message::Box::Warning:
            reporter.warning(message.text);
            break;
        case Message::Box::Error:
            reporter.error(message.text);
            break;
        }
    }
}

} // namespace morvane

/*
 * Assembles the main window and routes its commands. The constructor builds the command bar, rule
 * panel, file list, operation panel and status bar over the shared m_options and m_items, then
 * wires actions and signals to handlers. Most handlers run inside guarded, which turns any
 * exception into one application error box and ends the status-bar progress unless a job is
 * running. Previews are built on demand or by LivePreview after a pause. A rename or undo runs as
 * a RenameJob: starting it disables the enabled actions and the central widget, and its result
 * signal brings them back and returns the items to the model.
 */
#include "ui/main_window.h"

#include "batch/batch_texts.h"
#include "batch/preflight.h"
#include "batch/rename_job.h"
#include "batch/undo.h"
#include "batch/undo_history.h"
#include "cli/command_line.h"
#include "engine/companion_files.h"
#include "engine/morvane_error.h"
#include "engine/preview.h"
#include "ui/app_texts.h"
#include "ui/file_adder.h"
#include "ui/help_browser.h"
#include "ui/file_list_model.h"
#include "ui/file_list_view.h"
#include "ui/home_page_link.h"
#include "ui/live_preview.h"
#include "ui/operation_panel.h"
#include "ui/preview_status.h"
#include "ui/remembered_settings.h"
#include "ui/rule_files.h"
#include "ui/rule_panel.h"
#include "ui/settings_dialog.h"
#include "ui/status_bar.h"
#include "ui/theme.h"
#include "ui/undo_history_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace morvane {

MainWindow::MainWindow(MainWindowSetup setup, QWidget *parent)
    : QMainWindow(parent), m_dialogs(setup.dialogs), m_arguments(std::move(setup.arguments)),
      m_nameContext(std::move(setup.nameContext)), m_batchEnvironment(std::move(setup.batchEnvironment)),
      m_remembered(std::move(setup.settingsFile)), m_binding(m_options)
{
    // The user's choice, unless a test gave the batch its own surroundings.
    if (!m_batchEnvironment.sys && m_batchEnvironment.appDataFolder.isEmpty()
        && m_remembered.onError() == OnError::Skip)
        m_batchEnvironment.onError = OnError::Skip;
    initUiResources();
    // With no dialogs supplied, the window owns a QtDialogs. m_dialogs points to whichever is in
    // use, and every box and picker goes through it.
    if (!m_dialogs) {
        m_ownDialogs = std::make_unique<QtDialogs>();
        m_dialogs = m_ownDialogs.get();
    }
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(applicationTitle() + u' ' + versionText());
    m_actions = CommandBar::createActions(this);
    m_actions.addShortcutsTo(this);
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_commandBar = new CommandBar(m_actions, central);
    column->addWidget(m_commandBar);

    m_rulePanel = new RulePanel(m_options, central);
    column->addWidget(m_rulePanel);

    m_fileList = new FileListView(m_items, central);
    // The context is asked for at sort time, so sorting by date taken follows the options as they
    // are then, not as they were here.
    m_fileList->setTakenContext([this] { return withTakenOptions(m_nameContext, m_options); });
    m_fileModel = m_fileList->fileModel();
    m_fileList->setDeleteAction(m_actions.removeSelected);
    column->addWidget(m_fileList, 1);
    m_operationPanel = new OperationPanel(central);
    column->addWidget(m_operationPanel);
    setCentralWidget(central);
    m_statusBar = new StatusBar(this);
    setStatusBar(m_statusBar);
    m_homePageLink = new HomePageLink(this);
    m_fileAdder = new FileAdder(m_items, *m_fileModel, *m_dialogs, *this, this);
    // This is a lambda so the adder reads the companions option at each add, after any later
    // change in the settings.
    m_fileAdder->setCompanions([this] { return m_options.companions; });
    m_ruleFiles = new RuleFiles(*m_dialogs, this);
    m_previewStatus = std::make_unique<PreviewStatus>(m_items, m_options, *m_fileList, *m_statusBar);
    m_batchCheck = std::make_unique<PreviewCheck>();
    // Each time the preview status shows its counts, the operation panel's count of files to
    // change is refreshed from it.
    m_previewStatus->onCountsShown([this] { m_operationPanel->showFilesToChange(m_previewStatus->filesToChange()); });

    m_binding.bind({{m_commandBar->includeSubfoldersCheck(), "includeSubfolders"},
                    {m_operationPanel->batchModeCombo(), "batchMode"},
                    {m_operationPanel->destinationEdit(), "destination"}});
    m_settingsDialog = new SettingsDialog(m_options, this);
    m_remembered.keepFolderMask(m_commandBar->folderMaskEdit());
    m_remembered.keepRenameFolders(m_actions.renameFolders);
    connectHandlers();
    watchForLivePreview();
    resize(1252, 645);
    showOptions();
    // Columns are fitted after the resize, once the list has a width to share.
    m_fileList->fitColumns();
    m_fileAdder->acceptDropsOn(this);
    connect(m_fileAdder, &FileAdder::filesDropped, this, &MainWindow::addDroppedFiles);
    connect(m_statusBar, &StatusBar::cancelRequested, this, &MainWindow::cancelJob);
    // The command line runs last, once every widget and connection exists, since it may add files
    // and change options.
    runStartupCommandLine();
}

MainWindow::~MainWindow()
{
    // An editor still open in the list commits as the list goes, after the items are gone.
    m_fileModel->disconnect(this);
}

template <class Sender, class Signal>
void MainWindow::runOn(Sender *sender, Signal signal, void (MainWindow::*handler)())
{
    // Each handler wired this way runs inside guarded, so an exception from it becomes an error
    // box instead of leaving the slot.
    connect(sender, signal, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
}

void MainWindow::connectHandlers()
{
    runOn(m_actions.addFiles, &QAction::triggered, &MainWindow::addFiles);
    runOn(m_actions.addFolder, &QAction::triggered, &MainWindow::chooseFolderToAdd);
    runOn(m_actions.preview, &QAction::triggered, &MainWindow::previewNames);
    runOn(m_actions.rename, &QAction::triggered, &MainWindow::renameFiles);
    runOn(m_actions.undo, &QAction::triggered, &MainWindow::undoLastRename);
    runOn(m_actions.undoHistory, &QAction::triggered, &MainWindow::showUndoHistory);
    m_remembered.keepOnError(m_settingsDialog->onErrorCombo(), &m_batchEnvironment.onError);
    runOn(m_actions.savePreset, &QAction::triggered, &MainWindow::savePresetAs);
    runOn(m_actions.loadPreset, &QAction::triggered, &MainWindow::openPreset);
    runOn(m_actions.loadNameList, &QAction::triggered, &MainWindow::openNameList);
    runOn(m_actions.settings, &QAction::triggered, &MainWindow::showSettings);
    runOn(m_actions.about, &QAction::triggered, &MainWindow::showAbout);
    runOn(m_actions.help, &QAction::triggered, &MainWindow::showHelp);
    runOn(m_rulePanel, &RulePanel::patternHelpRequested, &MainWindow::showPatternHelp);
    runOn(m_operationPanel, &OperationPanel::destinationFolderRequested, &MainWindow::chooseDestinationFolder);
    // The button triggers the action rather than the handler, so a click goes through the same
    // guarded path and does nothing while the action is disabled.
    connect(m_operationPanel->runButton(), &QPushButton::clicked, m_actions.rename, &QAction::trigger);
    runOn(m_homePageLink, &HomePageLink::clicked, &MainWindow::openHomePage);

    runOn(m_fileList, &FileListView::removeRequested, &MainWindow::removeSelected);
    runOn(m_fileList, &FileListView::clearRequested, &MainWindow::clearList);
    // The hidden Clear button, which undo stands for, empties the list whatever is selected.
    runOn(m_commandBar->clearButton(), &QPushButton::clicked, &MainWindow::clearList);
    connect(m_actions.problemsOnly, &QAction::toggled, m_fileList, &FileListView::setProblemsOnly);
    connect(m_fileModel, &FileListModel::leftOutChanged, this,
            [this] { guarded([&] { m_previewStatus->rowsChanged(); }); });
    connect(m_fileModel, &FileListModel::nameTyped, this,
            [this](int row, const QString &name) { guarded([&] { typeName(row, name); }); });
    connect(m_fileList, &FileListView::resetNamesRequested, this,
            [this] { guarded([&] { resetTypedNames(m_fileList->selectedRowNumbers()); }); });

    connect(m_fileList, &FileListView::sortRequested, this,
            [this](int column, Qt::SortOrder order) { guarded([&] { m_fileList->sortByColumn(column, order); }); });
    connect(m_fileList, &FileListView::moveRequested, this,
            [this](int step) { guarded([&] { m_fileList->moveSelected(step); }); });
    m_settingsDialog->mirrorRenameFolders(m_actions.renameFolders);
    connect(m_settingsDialog, &SettingsDialog::companionsToggled, this,
            [this](bool on) { guarded([&] { followCompanions(on); }); });
}

// ---------------------------------------------------------------- live preview

void MainWindow::watchForLivePreview()
{
    // The remembered state is set before the watcher follows the switch: a start is no change.
    m_remembered.keepLivePreview(m_actions.livePreview);
    m_livePreview = new LivePreview(m_actions.livePreview, this);
    connect(m_livePreview, &LivePreview::due, this, &MainWindow::runLivePreview);
    // Without the live rebuild a change leaves the names shown behind the rules.
    connect(m_livePreview, &LivePreview::changed, this, [this] {
        // With the switch on, a rebuild follows shortly, so the names are not marked stale.
        if (!m_actions.livePreview->isChecked())
            m_previewStatus->markStale();
    });
    // Every option widget of the window and of the settings dialog, and the list's rows.
    m_livePreview->watchWidgets(m_rulePanel);
    m_livePreview->watchWidgets(m_operationPanel);
    m_livePreview->watchWidgets(m_settingsDialog);
    m_livePreview->watchRows(m_fileModel);
}

// A live rebuild never opens a box: with no files there is nothing to show,
// and an error (a regular expression half typed) goes to the status bar.
void MainWindow::runLivePreview()
{
    // A job owns the list until it ends, so no rebuild runs meanwhile.
    if (m_items.isEmpty() || m_job)
        return;
    try {
        // This is called directly, not through guarded, so a MorvaneError lands in the status bar
        // instead of a box.
        previewNames();
    } catch (const MorvaneError &e) {
        // The progress the build may have shown is ended here, since guarded is not wrapping this
        // call.
        m_statusBar->endProgress();
        m_previewStatus->markStale();
        m_previewStatus->showInstead(e.message());
    }
}

void MainWindow::runStartupCommandLine()
{
    guarded([this] {
        CommandLineContext context{m_options,
                                   m_items,
                                   m_importedNameList,
                                   *this,
                                   m_nameContext,
                                   batchEnvironment(),
                                   m_actions.renameFolders->isChecked()};
        // The command line may change options and add files even when the run fails.
        struct Refresh {
            MainWindow *window;
            // The destructor runs as the lambda leaves, whether processCommandLine returns or
            // throws. The model therefore learns of appended items, and the rows and widgets are
            // refreshed before guarded shows any error.
            ~Refresh()
            {
                window->m_fileModel->itemsAppended();
                window->m_fileModel->rowsChanged(0, window->m_items.count() - 1);
                window->showOptions();
            }
        } refresh{this};
        m_terminationRequested = processCommandLine(m_arguments, context, m_commandBar->folderMaskEdit()->text());
        // The count is refreshed only when there are files; otherwise the status text stays as it
        // was.
        if (!m_items.isEmpty())
            updateStatusCount();
    });
}

void MainWindow::showOptions()
{
    m_rulePanel->showOptions();
    m_binding.showOptions();
    m_settingsDialog->showOptions();
}

QString MainWindow::statusText() const
{
    return m_statusBar->text();
}

// ---------------------------------------------------------------- errors and long work

template <class Handler>
void MainWindow::guarded(Handler &&handler)
{
    // The failure is kept and shown after the progress is ended, so the box never appears beside a
    // running progress bar.
    std::optional<QString> failure;
    try {
        handler();
    } catch (const MorvaneError &e) {
        failure = e.message();
    } catch (const std::exception &e) {
        // what() is read as local 8-bit text, since a standard exception carries no encoding.
        failure = QString::fromLocal8Bit(e.what());
    } catch (...) {
        // Any other kind of throw carries nothing readable, so a fixed message stands in.
        failure = MainWindow::tr("An unexpected error stopped the operation");
    }
    // A job started by the handler shows its progress until it ends.
    if (!m_job)
        m_statusBar->endProgress();
    if (failure)
        showApplicationError(*failure);
}

void MainWindow::showApplicationError(const QString &message)
{
    m_dialogs->message(this, Dialogs::Box::AppError, applicationTitle(), withFullStop(message));
}

void MainWindow::information(const QString &text)
{
    m_dialogs->message(this, Dialogs::Box::Information, tr("Information"), text);
}

void MainWindow::warning(const QString &text)
{
    m_dialogs->message(this, Dialogs::Box::Warning, tr("Warning"), text);
}

void MainWindow::error(const QString &text)
{
    m_dialogs->message(this, Dialogs::Box::Error, tr("Error"), text);
}

bool MainWindow::confirm(const QString &text)
{
    // The dialogs' answer: callers go on only when this is true.
    return m_dialogs->message(this, Dialogs::Box::Confirm, tr("Confirm"), text);
}

void MainWindow::progress(qint64 done, qint64 total)
{
    m_statusBar->showProgress(done, total);
}

BatchEnvironment MainWindow::batchEnvironment()
{
    BatchEnvironment env = m_batchEnvironment;
    // The copy gets callbacks bound to this window. A job reports an updated item by index so the
    // model repaints that row, and a request to clear the list empties it through clearList.
    env.itemUpdated = [this](int index) { m_fileModel->rowChanged(index); };
    env.clearList = [this] { clearList(); };
    return env;
}

// ---------------------------------------------------------------- window events

void MainWindow::showEvent(QShowEvent *event)
{
    // The window is fitted only on the first show, so a window the user moved or resized keeps its
    // place when shown again.
    if (!m_placed) {
        m_placed = true;
        fitOnScreen(this); // a small screen gets a window that fits it, the list taking what is left
    }
    QMainWindow::showEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The home page link lies over the status bar, so it follows the bar's geometry on each
    // resize.
    m_homePageLink->placeOver(statusBar()->geometry());
    m_fileList->fitColumns();
}

// ---------------------------------------------------------------- handlers

void MainWindow::addFiles()
{
    const std::optional<AddedFiles> added = m_fileAdder->addChosenFiles();
    if (!added)
        return;
    updateStatusCount();
    m_fileAdder->report(*added);
}

void MainWindow::chooseFolderToAdd()
{
    const QString folder = m_fileAdder->chooseFolder();
    if (folder.isEmpty())
        return;
    const AddedFiles added = m_fileAdder->addFolder(folder, folderListing());
    // A folder that was listed gets its names built at once, before the count and the report.
    if (added.folderListed)
        previewNames();
    updateStatusCount();
    m_fileAdder->report(added);
}

void MainWindow::addDroppedFiles(const QStringList &paths)
{
    if (m_job)
        return; // the list is the job's until it ends
    guarded([this, &paths] {
        const AddedFiles added = m_fileAdder->addDropped(paths, folderListing());
        updateStatusCount();
        m_fileAdder->report(added);
    });
}

FolderListing MainWindow::folderListing() const
{
    FolderListing listing(m_options.includeSubfolders);
    listing.includeHidden = m_options.includeHidden;
    listing.mask = FileMask(m_commandBar->folderMaskEdit()->text());
    listing.folderItems = m_actions.renameFolders->isChecked();
    return listing;
}

void MainWindow::removeSelected()
{
    // selectedRowNumbers gives model rows, not those of the filtered view, so the right items go
    // even with problems-only on.
    m_fileModel->removeRowsAt(m_fileList->selectedRowNumbers());
    updateStatusCount();
}

void MainWindow::clearList()
{
    m_fileModel->clear();
    // An emptied list has no order, so the sort indicator goes too.
    m_fileList->clearSortIndicator();
    updateStatusCount();
}

// The list follows the switch at once: its sidecars join their files, or
// become rows of their own again.
void MainWindow::followCompanions(bool on)
{
    // There is nothing to do on an empty list, and a running job owns the list.
    if (m_job || m_items.isEmpty())
        return;
    if (on) {
        QList<int> rows;
        attachCompanions(m_items, 0, &rows);
        // The rows collected by attachCompanions leave the model.
        m_fileModel->removeRowsAt(rows);
    } else if (detachCompanions(m_items) > 0) {
        m_fileModel->itemsAppended();
    }
    // Every row is repainted either way.
    m_fileModel->rowsChanged(0, m_items.count() - 1);
    updateStatusCount();
}

void MainWindow::updateStatusCount()
{
    // The count uses the name context's locale; for example, 1234 files shows as "Files: 1,234"
    // under an English locale.
    m_statusBar->setText(tr("Files: %1").arg(m_nameContext.locale.toString(m_items.count())));
    m_previewStatus->rowsChanged();
}

QString MainWindow::statusCounts() const
{
    return m_statusBar->counts();
}

void MainWindow::previewNames()
{
    // A pending live rebuild is dropped, since this build covers it.
    m_livePreview->cancel();
    // The names written before an error (a broken expression) show too.
    struct NamesShown {
        FileListModel *model;
        // This runs as previewNames leaves by any path: a return, a failed build or an exception.
        ~NamesShown() { model->namesChanged(); }
    } shown{m_fileModel};
    // Names typed by hand hold until the rules change.
    if (m_namesBuiltWith
        && (!sameNamingRules(m_namesBuiltWith->first, m_options) || m_namesBuiltWith->second != m_importedNameList)) {
        for (int i = 0; i < m_items.count(); ++i)
            m_items.setNameTyped(i, false);
    }
    const bool built = buildPreview(m_items, m_options, m_nameContext, m_importedNameList, *this);
    // A failed build leaves m_namesBuiltWith as it was, so typed names are next weighed against
    // the last successful rules.
    if (!built)
        return;
    m_namesBuiltWith.emplace(m_options, m_importedNameList);
    m_fileList->showTakenColumnFor(m_options.pattern);
    m_previewStatus->namesBuilt();
    emit previewBuilt();
}

void MainWindow::typeName(int row, const QString &name)
{
    // An empty typed name sends the row back to the name the rules give it.
    if (name.isEmpty()) {
        resetTypedNames({row});
        return;
    }
    setTypedName(m_items, row, name, m_options);
    m_fileModel->rowChanged(row);
    m_previewStatus->rowsChanged();
}

void MainWindow::resetTypedNames(const QList<int> &rows)
{
    bool any = false;
    for (const int row : rows) {
        // any records whether at least one row had a typed name; when none did, no rebuild runs.
        any = any || m_items.at(row).nameTyped;
        m_items.setNameTyped(row, false);
    }
    if (any)
        previewNames(); // the rules name them again; the other typed names hold
}

void MainWindow::renameFiles()
{
    if (m_items.isEmpty()) {
        information(tr("Nothing to rename. Add files and build a preview first."));
        return;
    }
    // What stops the batch whatever the answer is said before the question.
    if (const QString refusal = batchStartRefusal(m_items, m_options); !refusal.isEmpty()) {
        warning(refusal);
        return;
    }
    // Names built before the last change (or the last batch), or rows without
    // one, are built again: the question is about the names the batch will give.
    PreviewCheck check = checkPreview(m_items, m_options);
    if (m_previewStatus->isStale() || check.count(RowStatus::NotBuilt) > 0) {
        previewNames();
        // The check is run again after the rebuild, so the question counts the names the batch
        // will use.
        check = checkPreview(m_items, m_options);
    }
    if (!confirm(batchConfirmationText(check, m_options)))
        return;
    BatchEnvironment env = batchEnvironment();
    env.leaveUnusableRows = true; // the question named them
    *m_batchCheck = std::move(check);
    startJob(RenameJob::batch(m_items, m_options, env, this));
}

void MainWindow::undoLastRename()
{
    startJob(RenameJob::undo(batchEnvironment(), this));
}

// The job runs on its own thread: the window keeps painting, shows the count
// and a Cancel button, and takes no other command until the job ends.
void MainWindow::startJob(RenameJob *job)
{
    // m_job is set first: guarded, runLivePreview, addDroppedFiles and followCompanions all test
    // it.
    m_job = job;
    m_livePreview->cancel();
    setCommandsEnabled(false);
    m_homePageLink->hide(); // it lies over the status bar's right end, where the bar and Cancel go
    m_statusBar->showCancel(true);
    connect(job, &RenameJob::processedAmount, m_statusBar, &StatusBar::showProgress);
    // finishJob is where m_job is cleared and the commands come back.
    connect(job, &RenameJob::result, this, &MainWindow::finishJob);
    job->start();
}

void MainWindow::cancelJob()
{
    // Without a running job, Cancel does nothing.
    if (m_job)
        m_job->kill();
}

void MainWindow::finishJob(RenameJob *job)
{
    m_job = nullptr;
    // Commands come back before the outcome is handled, so the boxes shown below appear over a
    // usable window.
    setCommandsEnabled(true);
    m_homePageLink->show();
    guarded([this, job] {
        const BatchOutcome &outcome = job->outcome();
        if (job->kind() == RenameJob::Kind::Batch)
            m_fileModel->replaceItems(std::move(job->items())); // moved files: their rows follow
        else if (outcome.listCleared)
            clearList();
        m_statusBar->endProgress();
        // The rows tell what happened to them, also when the batch stopped with an error.
        if (job->kind() == RenameJob::Kind::Batch)
            m_previewStatus->filesRenamed(*m_batchCheck);
        job->replayMessages(*this);
        if (outcome.stopped())
            showApplicationError(*outcome.error);
    });
    // The job's own result signal led here, so it is deleted later, once control is back in the
    // event loop.
    job->deleteLater();
    emit jobFinished();
}

void MainWindow::setCommandsEnabled(bool enabled)
{
    if (!enabled) {
        m_actionsBeforeJob.clear();
        // Only actions enabled now are disabled and remembered, so actions that were already off
        // stay off when the job ends.
        for (QAction *action : findChildren<QAction *>()) {
            if (action->isEnabled()) {
                m_actionsBeforeJob.append(action);
                action->setEnabled(false);
            }
        }
    } else {
        for (QAction *action : std::as_const(m_actionsBeforeJob))
            action->setEnabled(true);
        m_actionsBeforeJob.clear();
    }
    centralWidget()->setEnabled(enabled);
}

void MainWindow::showUndoHistory()
{
    // Undo logs are read from the resolved environment's appDataFolder.
    const BatchEnvironment env = batchEnvironment().resolved();
    const QList<UndoHistoryEntry> entries = listUndoHistory(env.appDataFolder);
    if (entries.isEmpty()) {
        information(tr("No undo log found in AppData."));
        return;
    }
    UndoHistoryDialog dialog(entries, this);
    m_dialogs->showModal(&dialog);
    // chosen counts from the newest batch at 0, and below 0 means no choice was made. For example,
    // choosing 2 asks about and undoes the 3 newest batches.
    const int chosen = dialog.chosen();
    if (chosen < 0)
        return;
    if (!confirm(tr("Undo the %1 newest batch(es), newest first?").arg(chosen + 1)))
        return;
    startJob(RenameJob::undoHistory(chosen, env, this));
}

void MainWindow::savePresetAs()
{
    m_ruleFiles->savePresetAs(m_options);
}

void MainWindow::openPreset()
{
    // The destination widgets keep their state: only a pick by the user changes it.
    if (m_ruleFiles->openPreset(m_options))
        showOptions();
}

void MainWindow::openNameList()
{
    // A name list that was opened rebuilds the preview at once. When the list differs from the one
    // the names were built with, typed names are dropped too.
    if (m_ruleFiles->openNameList(m_importedNameList))
        previewNames();
}

void MainWindow::showSettings()
{
    m_dialogs->showModal(m_settingsDialog);
}

void MainWindow::showAbout()
{
    information(aboutText(m_nameContext.localNow().date()));
}

void MainWindow::showHelp()
{
    // The browser is created once and reused while it exists.
    if (!m_helpBrowser) {
        m_helpBrowser = new HelpBrowser(this);
        m_helpBrowser->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_helpBrowser->show();
    m_helpBrowser->raise();
    m_helpBrowser->activateWindow();
}

// The help stays open beside the pattern, not over it, so its keywords can
// be read while the pattern is typed.
void MainWindow::showPatternHelp()
{
    if (m_patternHelp) {
        m_patternHelp->raise();
        m_patternHelp->activateWindow();
        return;
    }
    m_patternHelp = makeMessageBox(this, Dialogs::Box::Information, tr("Information"), patternHelpText());
    m_patternHelp->setObjectName(QStringLiteral("PatternHelp"));
    m_patternHelp->setWindowModality(Qt::NonModal);
    m_patternHelp->setAttribute(Qt::WA_DeleteOnClose);
    m_patternHelp->show(); // a message box takes its size as it is shown
    const QWidget *patternBox = m_rulePanel->patternEdit()->parentWidget();
    const QRect free = screen()->availableGeometry();
    const QSize size = m_patternHelp->frameGeometry().size();
    QPoint at = patternBox->mapToGlobal(QPoint(patternBox->width() + 4, 0));
    // The clamp keeps the whole box inside the free area, and the max handles a box wider than
    // that area by putting it at the left edge. For example, with a free area of 0 to 1919, a box
    // 600 wide and x wanted at 1500, the upper bound is 1920 - 600 = 1320, so x becomes 1320.
    at.setX(std::clamp(at.x(), free.left(), std::max(free.left(), free.right() + 1 - size.width())));
    at.setY(std::clamp(at.y(), free.top(), std::max(free.top(), free.bottom() + 1 - size.height())));
    m_patternHelp->move(at);
}

void MainWindow::chooseDestinationFolder()
{
    QLineEdit *destination = m_operationPanel->destinationEdit();
    QString start = destination->text();
    // An empty destination, or one that is not a folder, starts the picker at the current
    // directory.
    if (start.isEmpty() || !QFileInfo(start).isDir())
        start = QDir::currentPath();
    const QString folder = m_dialogs->pickFolder(this, tr("Select destination folder"), start);
    if (!folder.isEmpty())
        destination->setText(QFileInfo(folder).absoluteFilePath());
}

void MainWindow::openHomePage()
{
    m_dialogs->openUrl(QUrl(homepageUrl()));
}

} // namespace morvane

/*
 * Connects window controls to QSettings so that each shows its stored value when it is set up and
 * writes every later change straight back. Every read and every write opens a fresh QSettings
 * through open(): either the INI file named at construction or the user's native store.
 */
#include "ui/remembered_settings.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>

namespace morvane {

namespace {
const QString kFolderMaskKey = QStringLiteral("folderMask");
const QString kOnErrorKey = QStringLiteral("batch/onError");
} // namespace

RememberedSettings::RememberedSettings(QString file) : m_file(std::move(file))
{
}

std::unique_ptr<QSettings> RememberedSettings::open() const
{
    // An empty name picks the native per-user store under fixed organisation and application
    // names; any other name is read and written as an INI file.
    if (!m_file.isEmpty())
        return std::make_unique<QSettings>(m_file, QSettings::IniFormat);
    return std::make_unique<QSettings>(QStringLiteral("Quenzel"), QStringLiteral("Morvane"));
}

OnError RememberedSettings::onError() const
{
    // A missing key, or any stored text other than "skip", gives Stop.
    return open()->value(kOnErrorKey).toString() == QLatin1String("skip") ? OnError::Skip : OnError::Stop;
}

void RememberedSettings::keepFolderMask(QLineEdit *mask)
{
    // The text is set before the connection is made, so loading the stored value does not write it
    // straight back.
    mask->setText(open()->value(kFolderMaskKey).toString());
    connect(mask, &QLineEdit::textChanged, this,
            [this](const QString &text) { open()->setValue(kFolderMaskKey, text); });
}

void RememberedSettings::keepRenameFolders(QAction *renameFolders)
{
    keepSwitch(renameFolders, QStringLiteral("renameFolders"));
}

void RememberedSettings::keepLivePreview(QAction *livePreview)
{
    // On unless the user turned it off: a preview that follows the rules is never stale.
    keepSwitch(livePreview, QStringLiteral("livePreview"), true);
}

void RememberedSettings::keepSwitch(QAction *action, const QString &key, bool defaultOn)
{
    action->setChecked(open()->value(key, defaultOn).toBool());
    // The key is captured by value because the reference parameter does not outlive this call.
    connect(action, &QAction::toggled, this, [this, key](bool on) { open()->setValue(key, on); });
}

void RememberedSettings::keepOnError(QComboBox *combo, OnError *onError)
{
    // The combo starts from *onError, not from the stored key. Index 1 means Skip and every other
    // index means Stop.
    combo->setCurrentIndex(*onError == OnError::Skip ? 1 : 0);
    connect(combo, &QComboBox::currentIndexChanged, this, [this, onError](int index) {
        // Any index other than 1, including -1 for an emptied combo, counts as Stop. The onError
        // pointer must outlive the combo's connection.
        const bool skip = index == 1;
        *onError = skip ? OnError::Skip : OnError::Stop;
        open()->setValue(kOnErrorKey, skip ? QStringLiteral("skip") : QStringLiteral("stop"));
    });
}

} // namespace morvane

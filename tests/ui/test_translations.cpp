/*
 * Checks the application's translations end to end. installTranslations picks a language from a
 * list of preferred ones and returns its code. The real main window, built through WindowFixture,
 * and its dialogs must then show translated captions, plural forms and date formats. Two helpers
 * walk a widget tree: clippedTexts compares each visible text's needed width with the width it
 * got, and sharedMnemonics reports any Alt letter claimed twice among texts visible together.
 * cleanup reinstalls English after every case.
 */
#include "batch/preflight.h"
#include "i18n/translator.h"
#include "ui/app_texts.h"
#include "ui/new_version_dialog.h"
#include "ui/settings_dialog.h"
#include "ui/undo_history_dialog.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>

using namespace morvane;

namespace {

// Text of the first label whose buddy has this object name, or an empty string when there is none;
// labels without a buddy are passed over.
QString labelOf(QWidget *window, const char *buddy)
{
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->buddy() && label->buddy()->objectName() == QLatin1String(buddy))
            return label->text();
    }
    return {};
}

// True only for a tool button set to show its icon alone; push buttons and check boxes give false.
bool iconOnly(QAbstractButton *button)
{
    auto *tool = qobject_cast<QToolButton *>(button);
    return tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly;
}

// Labels, check boxes, buttons and column headers narrower than their text: a translation too
// long for its place.
QStringList clippedTexts(QWidget *root)
{
    QStringList clipped;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(root))
            continue;
        auto *label = qobject_cast<QLabel *>(w);
        auto *button = qobject_cast<QAbstractButton *>(w);
        int needed = 0;
        // Labels that do not wrap, check boxes and radio buttons need their whole size hint, which
        // includes the indicator as well as the text. Wrapping labels and buttons without text are
        // never flagged.
        if ((label && !label->wordWrap()) || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
            needed = w->sizeHint().width();
        } else if (button && !button->text().isEmpty() && !iconOnly(button)) {
            // A push or tool button's hint has a minimum width the style adds; the text is what must fit.
            QString plain = button->text();
            // Removes each & not followed by another, so mnemonic markers vanish and an escaped &&
            // becomes one &: "Save && &Quit" is measured as "Save & Quit".
            plain.remove(QRegularExpression(QStringLiteral("&(?!&)")));
            needed = button->fontMetrics().horizontalAdvance(plain)
                + 2 * w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
        }
        // Records the text with both widths, e.g. "Abbrechen (70 < 84)", so a failure names what
        // to shorten or widen.
        if (w->width() < needed)
            clipped.append((label ? label->text() : button->text())
                           + QStringLiteral(" (%1 < %2)").arg(w->width()).arg(needed));
    }
    for (QHeaderView *header : root->findChildren<QHeaderView *>()) {
        if (!header->isVisibleTo(root))
            continue;
        // A header section needs its title's width plus the style's header margin on both sides;
        // hidden sections are never flagged.
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int i = 0; i < header->count(); ++i) {
            const QString title = header->model()->headerData(i, header->orientation()).toString();
            const int needed = header->fontMetrics().horizontalAdvance(title) + margin;
            if (!header->isSectionHidden(i) && header->sectionSize(i) < needed)
                clipped.append(title + QStringLiteral(" (%1 < %2)").arg(header->sectionSize(i)).arg(needed));
        }
    }
    return clipped;
}

void claim(QHash<QChar, QStringList> &claims, QString text)
{
    // Escaped ampersands go first so a literal & is not taken for a mnemonic. The letter after the
    // first remaining & is keyed in lower case, as Alt+F and Alt+f are one key. "&Find in name:"
    // claims f; text without &, or ending in one, claims nothing.
    text.remove(QStringLiteral("&&"));
    const qsizetype at = text.indexOf(u'&');
    if (at >= 0 && at + 1 < text.size())
        claims[text.at(at + 1).toLower()].append(text);
}

QStringList sharedClaims(const QHash<QChar, QStringList> &claims, const QString &where)
{
    QStringList shared;
    // Every letter claimed by two or more texts becomes one line naming the place and those texts;
    // QHash iteration order decides the order of the lines.
    for (auto it = claims.cbegin(); it != claims.cend(); ++it) {
        if (it.value().size() > 1)
            shared.append(where + QStringLiteral(": ") + it.value().join(QStringLiteral(" / ")));
    }
    return shared;
}

// Letters of the mnemonics shown at once that more than one text claims; Alt with such a
// letter would reach only the first.
QStringList sharedMnemonics(QWidget *root)
{
    QHash<QChar, QStringList> claims;
    // Labels, buttons and group box titles that would be visible with the root all go into one
    // pool for the window or dialog; any other widget gives an empty text and claims nothing.
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(root))
            continue;
        QString text;
        if (auto *label = qobject_cast<QLabel *>(w))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            text = button->text();
        else if (auto *box = qobject_cast<QGroupBox *>(w))
            text = box->title();
        claim(claims, text);
    }
    QStringList shared = sharedClaims(claims, root->windowTitle());
    // Within each menu, the letters of its entries.
    for (QMenu *menu : root->findChildren<QMenu *>()) {
        // Menus are checked whether shown or not, each with its own pool of visible entries, since
        // only one open menu's letters are live at a time; the place is the menu's title and
        // object name.
        QHash<QChar, QStringList> entries;
        for (QAction *action : menu->actions())
            if (action->isVisible())
                claim(entries, action->text());
        shared += sharedClaims(entries, menu->title() + u'/' + menu->objectName());
    }
    return shared;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    // Returns to English after each case so a translation or a right-to-left direction cannot
    // carry into the next.
    void cleanup() { installTranslations({QStringLiteral("en")}); }

    // Dates keep the locale's order and separators but never cut the year to two digits.
    void datesShowFourDigitYears_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("date");
        // clang-format off
        QTest::newRow("US") << "en_US" << "12/11/2026";
        QTest::newRow("German") << "de_DE" << "11.12.2026";
        QTest::newRow("French") << "fr_FR" << "11/12/2026";
        QTest::newRow("ISO already") << "sv_SE" << "2026-12-11";
        // clang-format on
    }
    void datesShowFourDigitYears()
    {
        QFETCH(QString, locale);
        QFETCH(QString, date);
        // On 11 December 2026, day and month differ, so the expected prefix shows the locale's
        // order: 12/11/2026 in the US, 11.12.2026 in Germany. The 51 confirms the time of day
        // follows.
        const QDateTime time(QDate(2026, 12, 11), QTime(7, 51));
        const QString text = shortDateTimeText(QLocale(locale), time);
        QVERIFY2(text.startsWith(date), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("51")), qPrintable(text));
    }

    void languageFromTheUsersList_data()
    {
        // Rows pin the fallbacks. A region falls back to its language: de-AT gives de, es-MX gives
        // es. pt-PT takes pt_BR and zh-SG takes zh_CN, while zh-TW is passed over for the next
        // entry. An English entry ahead of others wins, and a list with nothing translated, or the
        // C locale, ends on en.
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("chosen");
        // clang-format off
        QTest::newRow("German") << QStringList{"de-DE", "en-US"} << "de";
        QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
        QTest::newRow("French after an untranslated one") << QStringList{"ko-KR", "fr-CA"} << "fr";
        QTest::newRow("English first") << QStringList{"en-GB", "de-DE"} << "en";
        QTest::newRow("none of ours") << QStringList{"ko-KR"} << "en";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt_BR"} << "pt_BR";
        QTest::newRow("Portugal's Portuguese takes Brazil's") << QStringList{"pt-PT"} << "pt_BR";
        QTest::newRow("Mexican Spanish") << QStringList{"es-MX"} << "es";
        QTest::newRow("Simplified Chinese of Singapore") << QStringList{"zh-SG"} << "zh_CN";
        QTest::newRow("Traditional Chinese is not Simplified") << QStringList{"zh-TW", "ja-JP"} << "ja";
        QTest::newRow("C locale") << QStringList{"C"} << "en";
        // clang-format on
    }
    void languageFromTheUsersList()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, chosen);
        // The Settings caption must be translated exactly when a non-English language was chosen,
        // which shows the catalog was loaded and not merely reported.
        QCOMPARE(installTranslations(uiLanguages), chosen);
        const QString settings = QCoreApplication::translate("morvane::CommandBar", "Settings");
        QCOMPARE(settings == QLatin1String("Settings"), chosen == QLatin1String("en"));
    }

    // The window speaks the language: captions, labels with their mnemonics, tips with the
    // desktop's key names (from Qt's own translation), the settings dialog and Qt's standard buttons.
    void windowShowsTranslatedCaptions_data()
    {
        // The German tip shows Strg for Ctrl, a key name taken from Qt's own catalog; the French
        // texts keep the space before ! and :.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("renameTip");
        QTest::addColumn<QString>("findLabel");
        QTest::addColumn<QString>("settingsTitle");
        QTest::addColumn<QString>("darkTheme");
        QTest::addColumn<QString>("cancel");
        // clang-format off
        QTest::newRow("de") << "de-DE" << "Dateien umbenennen! (Strg+R)" << "&Suchen im Namen:" << "Einstellungen"
                            << "Dunkel" << "Abbrechen";
        QTest::newRow("fr") << "fr-FR" << "Renommer les fichiers ! (Ctrl+R)" << "&Rechercher dans le nom :"
                            << QString::fromUtf8("Paramètres") << "Sombre" << "Annuler";
        QTest::newRow("en") << "en-US" << "Rename Files! (Ctrl+R)" << "&Find in name:" << "Settings" << "Dark"
                            << "Cancel";
        // clang-format on
    }
    void windowShowsTranslatedCaptions()
    {
        QFETCH(QString, language);
        QFETCH(QString, renameTip);
        QFETCH(QString, findLabel);
        QFETCH(QString, settingsTitle);
        QFETCH(QString, darkTheme);
        QFETCH(QString, cancel);
        installTranslations({language});
        WindowFixture f;
        QCOMPARE(f.find<QToolButton>("btnRename")->toolTip(), renameTip);
        QCOMPARE(labelOf(f.window.get(), "edtFind"), findLabel);
        SettingsDialog *settings = f.window->settingsDialog();
        QCOMPARE(settings->windowTitle(), settingsTitle);
        // Item 2 of the theme combo box is the dark entry; Cancel in Qt's QPlatformTheme context
        // shows Qt's standard-button catalog was loaded as well.
        QCOMPARE(settings->findChild<QComboBox *>(QStringLiteral("cbTheme"))->itemText(2), darkTheme);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);

        // Joining and comparing with an empty string makes a failure print every clipped text. The
        // settings dialog is shown first because hidden widgets are skipped.
        QCOMPARE(clippedTexts(f.window.get()).join(u'|'), QString());
        settings->show();
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        QCOMPARE(clippedTexts(settings).join(u'|'), QString());
        settings->hide();
    }

    // Polish and Russian take three forms, by the last digits: 1, 2 to 4 (not 12 to 14), the rest.
    void countsInStatusAndConfirmation_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("renamed");
        QTest::addColumn<QString>("skipped");
        // clang-format off
        QTest::newRow("pl 1") << "pl" << 1 << "1 pominięty, 1 gotowy" << "1 plik otrzyma nową nazwę." << "1 plik zostanie pominięty, bo jego nazwa jest zajęta.";
        QTest::newRow("pl 2") << "pl" << 2 << "2 pominięte, 2 gotowe" << "2 pliki otrzymają nowe nazwy." << "2 pliki zostaną pominięte, bo ich nazwy są zajęte.";
        QTest::newRow("pl 5") << "pl" << 5 << "5 pominiętych, 5 gotowych" << "5 plików otrzyma nowe nazwy." << "5 plików zostanie pominiętych, bo ich nazwy są zajęte.";
        QTest::newRow("pl 21") << "pl" << 21 << "21 pominiętych, 21 gotowych" << "21 plików otrzyma nowe nazwy." << "21 plików zostanie pominiętych, bo ich nazwy są zajęte.";
        QTest::newRow("pl 22") << "pl" << 22 << "22 pominięte, 22 gotowe" << "22 pliki otrzymają nowe nazwy." << "22 pliki zostaną pominięte, bo ich nazwy są zajęte.";
        QTest::newRow("ru 1") << "ru" << 1 << "1 пропуск, 1 готово" << "1 файл будет переименован." << "1 файл будет пропущен: его имя занято.";
        QTest::newRow("ru 2") << "ru" << 2 << "2 пропуска, 2 готово" << "2 файла будут переименованы." << "2 файла будут пропущены: их имена заняты.";
        QTest::newRow("ru 5") << "ru" << 5 << "5 пропусков, 5 готово" << "5 файлов будут переименованы." << "5 файлов будут пропущены: их имена заняты.";
        QTest::newRow("ru 21") << "ru" << 21 << "21 пропуск, 21 готово" << "21 файл будет переименован." << "21 файл будет пропущен: его имя занято.";
        QTest::newRow("ru 22") << "ru" << 22 << "22 пропуска, 22 готово" << "22 файла будут переименованы." << "22 файла будут пропущены: их имена заняты.";
        QTest::newRow("ja 5") << "ja" << 5 << "スキップ 5 件, 準備完了 5 件" << "5 個のファイルの名前を変更します。" << "5 個のファイルは名前が使われているためスキップします。";
        QTest::newRow("zh_CN 1") << "zh_CN" << 1 << "1 个跳过, 1 个就绪" << "将重命名 1 个文件。" << "1 个文件因名称已被占用而跳过。";
        // clang-format on
    }
    void countsInStatusAndConfirmation()
    {
        QFETCH(QString, language);
        QFETCH(int, n);
        QFETCH(QString, status);
        QFETCH(QString, renamed);
        QFETCH(QString, skipped);
        // The language must be installed as asked, with no fallback.
        QCOMPARE(installTranslations({language}), language);
        // n files that land at their new names, n more skipped as their names are taken.
        PreviewCheck check;
        // Counts are indexed by the row action's enum value; only the landing and skipped counts
        // are set.
        check.actionCounts[size_t(RowAction::Lands)] = n;
        check.actionCounts[size_t(RowAction::Skipped)] = n;
        QCOMPARE(rowStatusCountText(check), status);
        OptionPanel options;
        // Renaming in place with taken names skipped gives a confirmation with both a renamed line
        // and a skipped line. Splitting on newlines means each expected text must match one line
        // whole.
        options.batchMode = BatchMode::RenameInPlace;
        options.conflict = ConflictMode::Skip;
        const QStringList lines = batchConfirmationText(check, options).split(u'\n');
        QVERIFY2(lines.contains(renamed), qPrintable(lines.join(u'|')));
        QVERIFY2(lines.contains(skipped), qPrintable(lines.join(u'|')));
    }

    // In every language each text fits its place at the default size, and no two texts of the
    // window or of any of its dialogs, nor two entries of a menu, share a mnemonic.
    void everyLanguageFits_data()
    {
        QTest::addColumn<QString>("language");
        // One row per translated language, plus English.
        for (const QString &language : translatedLanguages())
            QTest::newRow(qPrintable(language)) << language;
        QTest::newRow("en") << QStringLiteral("en");
    }
    void everyLanguageFits()
    {
        QFETCH(QString, language);
        QCOMPARE(installTranslations({language}), language);
        WindowFixture f;
        // Faults from every place are gathered and reported together, so one run lists every
        // clipped text and shared letter of a language.
        QStringList faults = clippedTexts(f.window.get()) + sharedMnemonics(f.window.get());
        SettingsDialog *settings = f.window->settingsDialog();
        settings->show();
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        faults += clippedTexts(settings) + sharedMnemonics(settings);
        settings->hide();
        // The other dialogs of the window, each on its own.
        UndoHistoryDialog history(
            {{QStringLiteral("/tmp/u.log"), QDateTime::currentDateTimeUtc(), 2, {QStringLiteral("/tmp")}, true}},
            f.window.get());
        // An undo history entry and an update message give those two dialogs content. The shell's
        // overrides do nothing, so no error box or browser opens. These dialogs are checked for
        // shared mnemonics only, not for clipping.
        UpdateState state;
        state.updateMessage = QStringLiteral("1.1");
        struct : UpdateShell {
            void showError(QWidget *, const QString &) override {}
            void openUrl(const QUrl &) override {}
        } shell;
        NewVersionDialog update(state, UpdateEndpoint{}, shell);
        for (QDialog *dialog : std::initializer_list<QDialog *>{&history, &update}) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            faults += sharedMnemonics(dialog);
            dialog->hide();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Arabic lays the window out from right to left; the next language puts it back.
    void arabicMirrorsTheWindow()
    {
        // ar-EG is served by ar and turns the application right to left; a window built then takes
        // that direction, and installing German turns it back.
        QCOMPARE(installTranslations({QStringLiteral("ar-EG")}), QStringLiteral("ar"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        WindowFixture f;
        QCOMPARE(f.window->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(installTranslations({QStringLiteral("de")}), QStringLiteral("de"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    // A count picks the language's plural form.
    void countsTakePluralForms()
    {
        // The source text carries %n, which translate replaces with the count; German must pick
        // its singular for 1 and its plural for 2.
        const char *text =
            "%n file name(s) are not valid UTF-8 and cannot be renamed safely, so they were skipped:\n\n%1";
        installTranslations({QStringLiteral("de")});
        const QString one = QCoreApplication::translate("morvane::FileAdder", text, nullptr, 1);
        const QString two = QCoreApplication::translate("morvane::FileAdder", text, nullptr, 2);
        QVERIFY2(one.startsWith(QLatin1String("1 Dateiname ")), qPrintable(one));
        QVERIFY2(two.startsWith(QLatin1String("2 Dateinamen ")), qPrintable(two));
    }
};

// Creates the application and runs the private slots in declaration order, calling cleanup after
// each.
QTEST_MAIN(TestTranslations)
#include "test_translations.moc"

#include "i18n/translator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QVariant>

namespace morvane {

namespace {

// The translation for a language tag: "de-AT" takes "de", "pt-PT" takes "pt_BR", "zh-SG" takes
// "zh_CN"; a translation in another script ("zh-TW" against "zh_CN") is no match.
QString translationFor(const QString &tag)
{
    const QLocale wanted(tag);
    const QStringList ours = translatedLanguages();
    if (ours.contains(wanted.name()))
        return wanted.name();
    for (const QString &language : ours) {
        const QLocale have(language);
        if (have.language() == wanted.language() && have.script() == wanted.script())
            return language;
    }
    return {};
}

// Translators of an earlier call, removed before new ones go in.
QList<QTranslator *> &installed()
{
    static QList<QTranslator *> translators;
    return translators;
}

void install(QTranslator *translator)
{
    QCoreApplication::installTranslator(translator);
    installed().append(translator);
}

} // namespace

QStringList translatedLanguages()
{
    return QStringLiteral(MORVANE_LANGUAGES).split(u',');
}

QString installTranslations(const QStringList &uiLanguages)
{
    for (QTranslator *t : installed()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    installed().clear();

    QString chosen = QStringLiteral("en");
    for (const QString &tag : uiLanguages) {
        // English is the source language; a user who lists it first gets it.
        const QLocale locale(tag);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            break;
        const QString language = translationFor(tag);
        if (language.isEmpty())
            continue;
        auto *own = new QTranslator(QCoreApplication::instance());
        if (!own->load(QStringLiteral(":/i18n/morvane_%1.qm").arg(language))) {
            delete own;
            continue;
        }
        install(own);
        // Qt's own texts (standard buttons, file dialogs) come with Qt; without them those stay English.
        auto *qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(QStringLiteral("qtbase_%1").arg(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            install(qt);
        else
            delete qt;
        chosen = language;
        break;
    }
    // Arabic mirrors the window. Set as a property so the console run, which has no
    // QGuiApplication, is left alone.
    if (QCoreApplication::instance()->metaObject()->indexOfProperty("layoutDirection") >= 0)
        QCoreApplication::instance()->setProperty("layoutDirection",
                                                  QVariant::fromValue(QLocale(chosen).textDirection()));
    return chosen;
}

} // namespace morvane

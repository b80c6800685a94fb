// Each translation keeps what the program or the user reads back out of a text:
// its placeholders, its one mnemonic, the pattern keywords and the option names.
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Message {
    QString context;
    QString source;
    QStringList translations; // one, or each plural form
};

QList<Message> readTs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"message")
            messages.append(current);
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            current = Message{context, {}, {}};
            numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
        } else if (xml.name() == u"source") {
            current.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // Unfinished ones are left to the completeness test.
            if (!xml.attributes().value(QLatin1String("type")).isEmpty())
                xml.skipCurrentElement();
            else if (!numerus)
                current.translations.append(xml.readElementText());
        } else if (xml.name() == u"numerusform") {
            current.translations.append(xml.readElementText());
        }
    }
    return messages;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList matches(const QRegularExpression &re, const QString &text)
{
    QStringList found;
    for (const QRegularExpressionMatch &m : re.globalMatch(text))
        found.append(m.captured(1));
    return sorted(found);
}

// %1 ... %99, %L1 and %n.
const QRegularExpression placeholder(QStringLiteral("(%L?\\d+|%n)"));
// {counter}, {taken:yyyymmdd}, {exif:Exif.Photo.FNumber}: the keyword name only.
const QRegularExpression keyword(QStringLiteral("\\{([a-z]+)[:}]"));
// /sort=, /cli, --help, --windowsSafe=true; "Copy/Move", "Groß-/Kleinschreibung" and paths are not
// options. "--name" and "--name=value" in the help stand for any option and may be translated.
const QRegularExpression option(QStringLiteral("(?<![\\w/.~-])((?:/|--)(?!name\\b)[A-Za-z][\\w-]*=?)"),
                                QRegularExpression::UseUnicodePropertiesOption);

// Every option name of the source is in the translation, which may name more ("--nom" for "--name").
bool keepsOptions(const QString &source, const QString &translation)
{
    const QStringList kept = matches(option, translation);
    for (const QString &name : matches(option, source)) {
        if (!kept.contains(name))
            return false;
    }
    return true;
}

int mnemonics(const QString &text)
{
    QString plain = text;
    plain.remove(QStringLiteral("&&"));
    return int(plain.count(u'&'));
}

// What a translation lost of its source's markers.
QStringList faultsOf(const QString &source, const QString &translation)
{
    QStringList why;
    if (matches(placeholder, translation) != matches(placeholder, source))
        why << QStringLiteral("placeholders");
    // A text without a mnemonic may get one; one that has it keeps exactly one.
    if (mnemonics(source) > 0 ? mnemonics(translation) != mnemonics(source) : mnemonics(translation) > 1)
        why << QStringLiteral("mnemonic");
    if (matches(keyword, translation) != matches(keyword, source))
        why << QStringLiteral("keywords");
    if (!keepsOptions(source, translation))
        why << QStringLiteral("option names");
    return why;
}

} // namespace

class TestTsMarkers : public QObject {
    Q_OBJECT

private slots:
    void translationsKeepMarkers_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString &path : QStringLiteral(MORVANE_TS_FILES).split(u','))
            QTest::newRow(qPrintable(path.section(u'/', -1))) << path;
    }
    void translationsKeepMarkers()
    {
        QFETCH(QString, path);
        const QList<Message> messages = readTs(path);
        QVERIFY2(!messages.isEmpty(), qPrintable(path));
        QStringList faults;
        for (const Message &m : messages) {
            for (const QString &t : m.translations) {
                const QStringList why = faultsOf(m.source, t);
                if (!why.isEmpty())
                    faults << QStringLiteral("%1 (%2): \"%3\" -> \"%4\"")
                                  .arg(m.context, why.join(u','), m.source.left(60), t.left(60));
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The checks themselves: each catches its fault.
    void markersCatchFaults_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<bool>("same");
        // clang-format off
        QTest::newRow("placeholder lost") << "Files: %1" << "Dateien:" << false;
        QTest::newRow("placeholders reordered") << "%1 of %2" << "%2 中的 %1" << true;
        QTest::newRow("plural count lost") << "%n clash(es)" << "conflits" << false;
        QTest::newRow("mnemonic lost") << "&Find in name:" << "Suchen:" << false;
        QTest::newRow("mnemonic doubled") << "&Digits:" << "&Zif&fern:" << false;
        QTest::newRow("escaped ampersand") << "A && B" << "A && B" << true;
        QTest::newRow("keyword translated") << "{counter}_{name}" << "{compteur}_{name}" << false;
        QTest::newRow("keyword format kept") << "{taken:yyyymmdd}" << "{taken:yyyymmdd} (日付)" << true;
        QTest::newRow("option translated") << "use /sort=name" << "usa /ordina=name" << false;
        QTest::newRow("slash inside words") << "Copy/Move mode" << "Kopieren/Verschieben, Groß-/Kleinschreibung" << true;
        QTest::newRow("slash after a letter") << "width/height" << "szerokość/wysokość" << true;
        QTest::newRow("any option's name") << "as --name or --name=value" << "als --nom ou --nom=valeur" << true;
        // clang-format on
    }
    void markersCatchFaults()
    {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(bool, same);
        const bool kept = faultsOf(source, translation).isEmpty();
        QCOMPARE(kept, same);
    }
};

QTEST_GUILESS_MAIN(TestTsMarkers)
#include "test_ts_markers.moc"

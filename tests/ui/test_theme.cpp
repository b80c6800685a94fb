/*
 * Checks the application's colour themes for legibility and behaviour. A small parser splits the
 * generated style sheet into selector rules with property maps. Hex colours are then pulled from
 * property values and icon files, and each text, edge and mark colour is measured against its
 * background by a luminance contrast ratio. Other cases switch schemes through ThemeController and
 * applyTheme and watch the application palette, style sheet, stored choice, dialog size and
 * rendered icons follow. The stored-choice case relies on initTestCase pointing QSettings at an
 * empty temporary folder.
 */
#include "engine/option_panel.h"
#include "ui/settings_dialog.h"
#include "ui/theme.h"

#include <QLayout>

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace morvane;

namespace {

double channel(int value)
{
    const double v = value / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Relative luminance from the linear channels, weighted toward green; white comes out as 1.0 and
// black as 0.0.
double luminance(const QColor &c)
{
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// Lighter luminance over darker, each offset by 0.05, so argument order does not matter: white on
// black gives 1.05 / 0.05 = 21, and equal colours give 1.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every six-digit hex colour in a value, in order of appearance. Short forms such as #fff or rgb()
// yield nothing and so go unchecked. A gradient with two stops yields two colours, and both get
// checked.
QList<QColor> coloursIn(const QString &value)
{
    QList<QColor> colours;
    static const QRegularExpression hex(QStringLiteral("#[0-9a-fA-F]{6}"));
    for (const auto &m : hex.globalMatch(value))
        colours.append(QColor(m.captured()));
    return colours;
}

// One style sheet block: its selector text with whitespace collapsed, and its declarations keyed
// by property name.
struct Rule {
    QString selector;
    QMap<QString, QString> properties;
};

// The selector is the text between one closing brace and the next opening brace. Comments are
// removed first, so braces or colons inside them cannot form rules. For example "QLabel { color:
// #112233; }" gives selector "QLabel" with color mapped to "#112233". A declaration without a
// colon, or starting with one, is dropped. A repeated property keeps its last value, since insert
// replaces.
QList<Rule> rulesOf(QString css)
{
    css.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    QList<Rule> rules;
    static const QRegularExpression block(QStringLiteral("([^{}]+)\\{([^}]*)\\}"));
    for (const auto &m : block.globalMatch(css)) {
        Rule rule{m.captured(1).simplified(), {}};
        for (const QString &declaration : m.captured(2).split(u';', Qt::SkipEmptyParts)) {
            const qsizetype colon = declaration.indexOf(u':');
            if (colon > 0)
                rule.properties.insert(declaration.left(colon).trimmed(), declaration.mid(colon + 1).trimmed());
        }
        rules.append(rule);
    }
    return rules;
}

// Applies the default theme in the given scheme to the whole application, then renders the write
// icon at 40 × 40 with pixel ratio 1. The reason string is never read, and the theme stays applied
// after return.
QImage iconImage(ColorScheme scheme)
{
    QString why;
    applyTheme(*qApp, defaultThemeName(), scheme, &why);
    return themedIcon(QStringLiteral("write")).pixmap(QSize(40, 40), 1.0).toImage();
}

} // namespace

class TestTheme : public QObject {
    Q_OBJECT
    QTemporaryDir m_config;

private slots:
    void initTestCase()
    {
        // Keeps the stored theme choice in a temporary folder that starts empty, so the switch
        // case sees the default System choice and the user's own settings stay untouched.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.path());
        QCoreApplication::setOrganizationName(QStringLiteral("Quenzel"));
        QCoreApplication::setApplicationName(QStringLiteral("MorvaneThemeTest"));
        // Runs once, before any case makes its sheet or icon lookups.
        initUiResources();
    }

    // Each row runs the case once with that scheme; controlEdgeContrast reuses these rows.
    void textContrast_data()
    {
        QTest::addColumn<ColorScheme>("scheme");
        // clang-format off
        QTest::newRow("light") << ColorScheme::Light;
        QTest::newRow("dark") << ColorScheme::Dark;
        // clang-format on
    }

    // Text against its background at 4.5:1 at least, in the palette and in every rule of the
    // sheet; disabled controls are exempt. Text that sets no background sits on the one named here.
    void textContrast()
    {
        QFETCH(ColorScheme, scheme);
        const QPalette palette = themePalette(scheme);
        // Palette roles drawn together as foreground and background; links are checked on both the
        // window and the field background.
        const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
            {QPalette::WindowText, QPalette::Window},
            {QPalette::Text, QPalette::Base},
            {QPalette::Text, QPalette::AlternateBase},
            {QPalette::ButtonText, QPalette::Button},
            {QPalette::HighlightedText, QPalette::Highlight},
            {QPalette::ToolTipText, QPalette::ToolTipBase},
            {QPalette::Link, QPalette::Window},
            {QPalette::Link, QPalette::Base}};
        for (const auto &[text, back] : pairs) {
            const double ratio = contrast(palette.color(text), palette.color(back));
            QVERIFY2(ratio >= 4.5,
                     qPrintable(QStringLiteral("palette roles %1 on %2: %3").arg(text).arg(back).arg(ratio)));
        }

        // In the sheet, a rule with both color and background is checked pair by pair. A rule with
        // color alone must be listed in sitsOn and is checked on that parent's background. A rule
        // with background alone gets the palette's Text colour, and selection colours are checked
        // as their own pair.
        const QString css = themeStyleSheet(defaultThemeName(), scheme);
        QVERIFY(!css.isEmpty());
        const QList<Rule> rules = rulesOf(css);
        // Colours of the background of the first rule whose selector text equals the given one
        // exactly, or an empty list.
        auto backgroundOf = [&](const QString &selector) {
            for (const Rule &r : rules) {
                if (r.selector == selector)
                    return coloursIn(r.properties.value(QStringLiteral("background")));
            }
            return QList<QColor>();
        };
        const QMap<QString, QString> sitsOn = {
            {QStringLiteral("QGroupBox::title"), QStringLiteral("QGroupBox")},
        };
        // Selectors are compared as whole strings, so this entry skips only a rule written with
        // exactly these three selectors in this order.
        const QStringList decorations = {QStringLiteral("QFrame#Bevel1, QFrame#Bevel2, QFrame#Bevel3")};
        int checked = 0;
        for (const Rule &rule : rules) {
            // A check box's square holds no text; its mark is held to 3:1 with the control edges.
            if (rule.selector.contains(QLatin1String(":disabled")) || decorations.contains(rule.selector)
                || rule.selector.contains(QLatin1String("::indicator")))
                continue;
            // Measures every text colour against every background colour. An empty textProperty
            // stands for the palette's Text. An empty backs list is filled from backProperty, and
            // when that name is empty no colour is found and nothing is measured.
            auto check = [&](const QString &textProperty, const QString &backProperty, QList<QColor> backs) {
                const QList<QColor> texts = textProperty.isEmpty() ? QList<QColor>{palette.color(QPalette::Text)}
                                                                   : coloursIn(rule.properties.value(textProperty));
                if (backs.isEmpty())
                    backs = coloursIn(rule.properties.value(backProperty));
                for (const QColor &t : texts) {
                    for (const QColor &b : backs) {
                        const double ratio = contrast(t, b);
                        ++checked;
                        QVERIFY2(ratio >= 4.5,
                                 qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                                                .arg(rule.selector, t.name(), b.name())
                                                .arg(ratio)));
                    }
                }
            };
            const bool hasText = rule.properties.contains(QStringLiteral("color"));
            const bool hasBack = rule.properties.contains(QStringLiteral("background"));
            if (hasText && hasBack) {
                check(QStringLiteral("color"), QStringLiteral("background"), {});
            } else if (hasText) {
                QVERIFY2(sitsOn.contains(rule.selector),
                         qPrintable(rule.selector + QStringLiteral(" sets a colour on no background")));
                check(QStringLiteral("color"), QString(), backgroundOf(sitsOn.value(rule.selector)));
            } else if (hasBack) {
                check(QString(), QStringLiteral("background"), {}); // the palette's text on it
            }
            if (rule.properties.contains(QStringLiteral("selection-color")))
                check(QStringLiteral("selection-color"), QStringLiteral("selection-background-color"), {});
        }
        // Per scheme, more than 20 pairs must have been measured, so a parser or pattern that
        // matches nothing cannot pass vacuously.
        QVERIFY(checked > 20);
    }

    // The edge of every field and button stands out at 3:1 from what is around it: the window
    // and the rule groups' panels. Hover, pressed and disabled looks are exempt, as are the inner
    // lines of a control (a combo box's arrow part, the spin buttons' shared edge).
    void controlEdgeContrast_data() { textContrast_data(); }
    void controlEdgeContrast()
    {
        QFETCH(ColorScheme, scheme);
        const QPalette palette = themePalette(scheme);
        const QList<Rule> rules = rulesOf(themeStyleSheet(defaultThemeName(), scheme));
        // What a control can sit on: the window colour and the group box panel's colour. The size
        // check below requires the QGroupBox rule to give exactly one hex colour.
        QList<QColor> around = {palette.color(QPalette::Window)};
        for (const Rule &r : rules)
            if (r.selector == QLatin1String("QGroupBox"))
                around += coloursIn(r.properties.value(QStringLiteral("background")));
        QCOMPARE(around.size(), 2);
        // Matches selectors that start with one of these controls; morvane--UpDownButtons is the
        // sheet's spelling of the namespaced class, and the word boundary keeps a longer name such
        // as QLineEditX out.
        static const QRegularExpression control(QStringLiteral(
            "^(QLineEdit|QComboBox|QPushButton|morvane--UpDownButtons QToolButton|QCheckBox::indicator)\\b"));
        // Captures a resource path such as :/icons/x.svg from an image: url(...) value.
        static const QRegularExpression markImage(QStringLiteral("url\\((:/icons/[^)]+)\\)"));
        int checked = 0;
        int marks = 0;
        for (const Rule &rule : rules) {
            // Sub-controls and item-view selectors are skipped, except a check box indicator,
            // which is itself the control whose edge and mark are measured.
            const bool indicator = rule.selector.contains(QLatin1String("::indicator"));
            if (!control.match(rule.selector).hasMatch() || rule.selector.contains(QLatin1String(":hover"))
                || rule.selector.contains(QLatin1String(":pressed"))
                || rule.selector.contains(QLatin1String(":disabled"))
                || (rule.selector.contains(QLatin1String("::")) && !indicator)
                || (rule.selector.contains(QLatin1String("QAbstractItemView")) && !indicator))
                continue;
            // The check mark on the square it fills.
            const QRegularExpressionMatch image = markImage.match(rule.properties.value(QStringLiteral("image")));
            if (image.hasMatch()) {
                // Reads the mark's SVG from the resources and measures each hex colour found in it
                // against each background of the same rule at 3:1; an unreadable file, or one with
                // no hex colour, fails.
                QFile svg(image.captured(1));
                QVERIFY2(svg.open(QIODevice::ReadOnly), qPrintable(image.captured(1)));
                const QList<QColor> strokes = coloursIn(QString::fromUtf8(svg.readAll()));
                QVERIFY(!strokes.isEmpty());
                for (const QColor &stroke : strokes) {
                    for (const QColor &back : coloursIn(rule.properties.value(QStringLiteral("background")))) {
                        ++marks;
                        QVERIFY2(
                            contrast(stroke, back) >= 3.0,
                            qPrintable(
                                QStringLiteral("%1: mark %2 on %3").arg(rule.selector, stroke.name(), back.name())));
                    }
                }
            }
            // Each colour named in border or border-color is measured against both surrounding
            // colours, so one edge colour counts twice.
            for (const char *property : {"border", "border-color"}) {
                for (const QColor &edge : coloursIn(rule.properties.value(QString::fromLatin1(property)))) {
                    for (const QColor &back : around) {
                        const double ratio = contrast(edge, back);
                        ++checked;
                        QVERIFY2(ratio >= 3.0,
                                 qPrintable(QStringLiteral("%1: edge %2 on %3 is %4:1")
                                                .arg(rule.selector, edge.name(), back.name())
                                                .arg(ratio)));
                    }
                }
            }
        }
        // At least eight edge pairs and one mark pair per scheme, so a renamed selector or
        // property cannot leave the case passing with nothing measured.
        QVERIFY(checked >= 8);
        QVERIFY(marks >= 1);
    }

    // The dark sheet is the light one with other colours: same rules, same sizes.
    void darkVariantKeepsTheLayout()
    {
        // Reduces a sheet to its structure. Only comments that fit on one line are dropped, since
        // the pattern lacks the dot-matches-newline flag; multi-line ones stay in both sheets
        // alike. Every six-digit colour becomes a bare #, and dark icon file names become light
        // ones. So "border: 1px solid #3a3a3a" and "border: 1px solid #c0c0c0" both become
        // "border: 1px solid #", while any other change makes the sheets differ.
        auto shape = [](QString css) {
            css.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/")));
            css.replace(QRegularExpression(QStringLiteral("#[0-9a-fA-F]{6}")), QStringLiteral("#"));
            css.replace(QStringLiteral("-dark.svg"), QStringLiteral(".svg"));
            return css;
        };
        QCOMPARE(shape(themeStyleSheet(defaultThemeName(), ColorScheme::Dark)),
                 shape(themeStyleSheet(defaultThemeName(), ColorScheme::Light)));
    }

    // The switch recolours the whole application, is remembered, and looking at the
    // desktop's own colours leaves ours in place.
    void switchChangesThePaletteAndIsRemembered()
    {
        // Window colours of both schemes, taken up front to compare the application and widget
        // palettes against.
        const QColor lightWindow = themePalette(ColorScheme::Light).color(QPalette::Window);
        const QColor darkWindow = themePalette(ColorScheme::Dark).color(QPalette::Window);
        QWidget widget;
        widget.show();
        {
            // While this controller lives, instance() returns it. Nothing is stored yet, so the
            // choice is System and the scheme follows the offscreen desktop.
            ThemeController theme(*qApp);
            QCOMPARE(ThemeController::instance(), &theme);
            QCOMPARE(theme.choice(), ThemeController::Choice::System);
            QCOMPARE(theme.scheme(), ColorScheme::Light); // the offscreen desktop is light
            QCOMPARE(QApplication::palette().color(QPalette::Window), lightWindow);

            QSignalSpy changed(&theme, &ThemeController::schemeChanged);
            // Choosing Dark must emit schemeChanged exactly once and replace the application
            // palette and sheet at once. The shown widget may pick up the new palette only after
            // events run, hence the retrying compare.
            theme.setChoice(ThemeController::Choice::Dark);
            QCOMPARE(changed.count(), 1);
            QCOMPARE(QApplication::palette().color(QPalette::Window), darkWindow);
            QTRY_COMPARE(widget.palette().color(QPalette::Window), darkWindow);
            QVERIFY(qApp->styleSheet().contains(QLatin1String("chevron-down-dark.svg")));
            QCOMPARE(appliedColorScheme(), ColorScheme::Dark);

            // Asking for the desktop's scheme reports Light but must not reapply it; the
            // application stays dark.
            QCOMPARE(ThemeController::desktopScheme(), ColorScheme::Light);
            QCOMPARE(QApplication::palette().color(QPalette::Window), darkWindow);
        }
        // Destroying the controller clears the instance.
        QCOMPARE(ThemeController::instance(), nullptr);
        {
            // A new controller reads back the Dark choice the first one stored through QSettings.
            // Switching to Light at the end leaves the light scheme for later cases.
            ThemeController again(*qApp);
            QCOMPARE(again.choice(), ThemeController::Choice::Dark);
            QCOMPARE(QApplication::palette().color(QPalette::Window), darkWindow);
            again.setChoice(ThemeController::Choice::Light);
            QCOMPARE(QApplication::palette().color(QPalette::Window), lightWindow);
        }
    }

    // A style sheet that needs more room, as a theme switch brings, while the dialog is open:
    // it grows to fit its groups instead of squeezing them.
    void settingsMakeRoomAfterAStyleChange()
    {
        // A real settings dialog over a default option panel, shown so it has a laid-out height to
        // compare.
        OptionPanel options;
        SettingsDialog settings(options);
        settings.show();
        QVERIFY(QTest::qWaitForWindowExposed(&settings));
        const int before = settings.height();
        // Enlarges every group box's top padding and margin through the application sheet, as a
        // theme switch would; the height is polled because the relayout follows in later events.
        qApp->setStyleSheet(QStringLiteral("QGroupBox { padding-top: 30px; margin-top: 12px; }"));
        QTRY_VERIFY(settings.height() > before);
        // The new height must also cover the layout's minimum, not merely exceed the old one. The
        // empty sheet afterwards restores the default look for later cases.
        QVERIFY(settings.height() >= settings.layout()->minimumSize().height());
        qApp->setStyleSheet(QString());
    }

    // Icons take the scheme's colours and are drawn at the device's pixel ratio.
    void iconsFollowTheSchemeAndScale()
    {
        // Both images come from applyTheme plus a render at ratio 1, so the light one must be
        // exactly 40 × 40 and must differ in pixels from the dark one.
        const QImage light = iconImage(ColorScheme::Light);
        const QImage dark = iconImage(ColorScheme::Dark);
        QCOMPARE(light.size(), QSize(40, 40));
        QVERIFY(light != dark);
        // At ratio 2, a 40 × 40 request must give an 80 × 80 device-pixel pixmap that reports
        // ratio 2, drawn at full resolution rather than scaled up.
        const QPixmap sharp = themedIcon(QStringLiteral("write")).pixmap(QSize(40, 40), 2.0);
        QCOMPARE(sharp.size(), QSize(80, 80));
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        // Leaves the light scheme applied, since iconImage keeps whichever scheme it applied last.
        applyTheme(*qApp, defaultThemeName(), ColorScheme::Light, nullptr);
    }

    // Message boxes show the tool bar's flat icons, not the style's own.
    void messageBoxesTakeTheFlatIcons()
    {
        // Sets light explicitly so the comparison does not depend on the scheme an earlier case
        // left.
        applyTheme(*qApp, defaultThemeName(), ColorScheme::Light, nullptr);
        const std::pair<QStyle::StandardPixmap, const char *> icons[] = {{QStyle::SP_MessageBoxInformation, "info"},
                                                                         {QStyle::SP_MessageBoxWarning, "problems"},
                                                                         {QStyle::SP_MessageBoxCritical, "error"},
                                                                         {QStyle::SP_MessageBoxQuestion, "question"}};
        for (const auto &[which, name] : icons) {
            // The style's standard message box icon and the themed one must render to identical 32
            // × 32 images. Requiring the themed image to be non-null stops two empty images from
            // comparing equal.
            const QImage shown = QApplication::style()->standardIcon(which).pixmap(32, 32).toImage();
            const QImage flat = themedIcon(QLatin1String(name)).pixmap(32, 32).toImage();
            QVERIFY2(!flat.isNull() && shown == flat, name);
        }
        // A zero hint means dialog button boxes draw no icons on their buttons.
        QCOMPARE(QApplication::style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons), 0);
    }
};

// Creates the application and runs the private slots in declaration order, initTestCase first.
QTEST_MAIN(TestTheme)
#include "test_theme.moc"

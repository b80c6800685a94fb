/*
 * Gives the application its look: a Fusion-based proxy style, a palette of fixed colours for a
 * light or dark scheme, and a style sheet read from the program's resources, all installed
 * together by applyTheme. The scheme last applied lives in a file-level variable that the themed
 * icon engine reads each time it paints, so icons made once by themedIcon recolour themselves
 * after a switch. ThemeController picks the scheme from the user's stored choice or from the
 * desktop, calls applyTheme, and applies it again when the desktop's theme changes. fitOnScreen is
 * a separate helper that shrinks a window to its screen and centres it there.
 */
#include "ui/theme.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleHints>
#include <QSvgRenderer>
#include <QTimer>
#include <QWidget>

#include <memory>

// Q_INIT_RESOURCE must stand outside any namespace.
static void initResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace morvane {

namespace {

// Read by the icon engine at paint time and by the name-only applyTheme; it changes only after a
// theme has been applied successfully.
ColorScheme g_appliedScheme = ColorScheme::Light;
// The controller that instance() returns; each newly constructed controller replaces any earlier
// one here.
ThemeController *g_controller = nullptr;

// QSettings key that holds the Choice as an int.
const char *const kThemeKey = "appearance/theme";

struct Colours {
    QColor window, base, alternate, text, button, highlight, disabledText, disabledBase, toolTipBase, link;
    QColor light, midlight, mid, dark, shadow;
};

// Calm teal and blue on a light, cool grey; the dark variant keeps the hues on deep blue-grey.
Colours coloursOf(ColorScheme scheme)
{
    if (scheme == ColorScheme::Dark)
        return {QColor(0x1A, 0x24, 0x29), QColor(0x12, 0x1B, 0x1F), QColor(0x17, 0x21, 0x26), QColor(0xDD, 0xE8, 0xEC),
                QColor(0x26, 0x34, 0x3A), QColor(0x23, 0x7A, 0x8C), QColor(0x6D, 0x7F, 0x87), QColor(0x1D, 0x27, 0x2B),
                QColor(0x2A, 0x34, 0x39), QColor(0x8C, 0xC4, 0xF0), QColor(0x3A, 0x4D, 0x55), QColor(0x30, 0x40, 0x47),
                QColor(0x40, 0x54, 0x5C), QColor(0x0E, 0x14, 0x17), QColor(0x05, 0x08, 0x0A)};
    return {QColor(0xEE, 0xF3, 0xF5), QColor(0xFF, 0xFF, 0xFF), QColor(0xF4, 0xF8, 0xF9), QColor(0x1C, 0x2B, 0x33),
            QColor(0xE2, 0xEC, 0xEF), QColor(0x23, 0x7A, 0x8C), QColor(0x8A, 0x9A, 0xA2), QColor(0xEE, 0xF3, 0xF5),
            QColor(0xFF, 0xFD, 0xF2), QColor(0x1B, 0x5E, 0x8C), QColor(0xFF, 0xFF, 0xFF), QColor(0xD6, 0xE2, 0xE6),
            QColor(0xB4, 0xC5, 0xCB), QColor(0x8C, 0xA1, 0xA8), QColor(0x4A, 0x5A, 0x60)};
}

// The icons' light colours and what each becomes on a dark background.
const std::pair<const char *, const char *> kDarkIconColours[] = {
    {"#237a8c", "#6cc3d5"}, {"#1b5e8c", "#8cc4f0"}, {"#2b5461", "#b7cdd5"}, {"#cfe6eb", "#28505a"},
    {"#eaf4f6", "#203a42"}, {"#9cc9d3", "#3f7f8d"}, {"#2f95a8", "#4fb3c7"}, {"#b0413e", "#e0736f"},
};

QByteArray svgFor(const QString &name, ColorScheme scheme)
{
    // Icons come from the compiled-in resources as ":/icons/<name>.svg"; a missing one yields
    // empty data, the renderer built from it is invalid, and paint then draws nothing.
    QFile file(QStringLiteral(":/icons/%1.svg").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = file.readAll();
    if (scheme == ColorScheme::Dark) {
        // Recolouring is plain text replacement of the exact, case-sensitive colour strings in the
        // SVG, so a colour written any other way (upper case, rgb()) stays as it is.
        for (const auto &[light, dark] : kDarkIconColours)
            svg.replace(light, dark);
    }
    return svg;
}

// Draws the SVG at the size asked for, in the colours of the scheme applied when it draws.
class ThemedIconEngine : public QIconEngine {
public:
    explicit ThemedIconEngine(const QString &name) : m_name(name) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        QSvgRenderer &r = renderer();
        if (!r.isValid())
            return;
        painter->save();
        // Disabled icons are the same drawing at 40% opacity, not a separate grey variant.
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.4);
        r.render(painter, rect);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // QIcon hands over the size in device pixels already.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // Drawn into a transparent image of exactly the size given, then tagged with the scale, so
        // Qt shows it at size divided by scale in logical pixels: 32×32 with scale 2 appears as
        // 16×16.
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            paint(&p, image.rect(), mode, state);
        }
        QPixmap pm = QPixmap::fromImage(std::move(image));
        pm.setDevicePixelRatio(scale);
        return pm;
    }

    // A vector drawing fits any size, so the size asked for is reported back unchanged.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    // The copy takes only the name; it builds its own renderer at its first paint.
    QIconEngine *clone() const override { return new ThemedIconEngine(m_name); }
    QString key() const override { return QStringLiteral("morvane-themed-svg"); }

private:
    QSvgRenderer &renderer()
    {
        // The renderer is rebuilt lazily whenever the applied scheme differs from the one it was
        // built for, so a scheme switch costs each icon one file read at its next paint, not at
        // the switch itself.
        if (!m_renderer || m_scheme != g_appliedScheme) {
            m_scheme = g_appliedScheme;
            m_renderer = std::make_unique<QSvgRenderer>(svgFor(m_name, m_scheme));
        }
        return *m_renderer;
    }

    QString m_name;
    ColorScheme m_scheme = ColorScheme::Light;
    std::unique_ptr<QSvgRenderer> m_renderer;
};

} // namespace

QPalette themePalette(ColorScheme scheme)
{
    const Colours c = coloursOf(scheme);
    QPalette p;
    p.setColor(QPalette::Window, c.window);
    p.setColor(QPalette::WindowText, c.text);
    p.setColor(QPalette::Base, c.base);
    p.setColor(QPalette::AlternateBase, c.alternate);
    p.setColor(QPalette::ToolTipBase, c.toolTipBase);
    p.setColor(QPalette::ToolTipText, c.text);
    p.setColor(QPalette::PlaceholderText, c.disabledText);
    p.setColor(QPalette::Text, c.text);
    p.setColor(QPalette::Button, c.button);
    p.setColor(QPalette::ButtonText, c.text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Highlight, c.highlight);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, c.link);
    p.setColor(QPalette::Light, c.light);
    p.setColor(QPalette::Midlight, c.midlight);
    p.setColor(QPalette::Mid, c.mid);
    p.setColor(QPalette::Dark, c.dark);
    p.setColor(QPalette::Shadow, c.shadow);
    // Only the three text roles and Base get disabled colours; every other role keeps its normal
    // colour in the Disabled group.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, c.disabledText);
    p.setColor(QPalette::Disabled, QPalette::Base, c.disabledBase);
    return p;
}

QString themeStyleSheet(const QString &name, ColorScheme scheme)
{
    // The dark sheet sits beside the light one with "-dark" appended: the name "plain" gives
    // ":/themes/plain.qss" or ":/themes/plain-dark.qss".
    const QString suffix = scheme == ColorScheme::Dark ? QStringLiteral("-dark") : QString();
    QFile sheet(QStringLiteral(":/themes/%1%2.qss").arg(name, suffix));
    // A missing file yields an empty string, which applyTheme treats as failure; an empty sheet
    // file is treated the same way.
    if (!sheet.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(sheet.readAll());
}

ColorScheme appliedColorScheme()
{
    return g_appliedScheme;
}

QIcon themedIcon(const QString &name)
{
    return QIcon(new ThemedIconEngine(name));
}

void initUiResources()
{
    // A function-local static runs initResources exactly once, however many callers get here;
    // later calls do nothing.
    static const bool done = (initResources(), true);
    Q_UNUSED(done);
}

void applyDesktopFont(QApplication &app)
{
    QFont font = QApplication::font();
    // Only the point size changes; the family and other attributes stay those of the desktop's
    // default font.
    font.setPointSize(9);
    app.setFont(font);
}

namespace {

// Fusion, with message boxes showing the flat icons of the tool bar instead of the style's own.
class ThemeStyle : public QProxyStyle {
public:
    explicit ThemeStyle(QStyle *base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
    {
        switch (which) {
        case SP_MessageBoxInformation:
            return themedIcon(QStringLiteral("info"));
        case SP_MessageBoxWarning:
            return themedIcon(QStringLiteral("problems"));
        case SP_MessageBoxCritical:
            return themedIcon(QStringLiteral("error"));
        case SP_MessageBoxQuestion:
            return themedIcon(QStringLiteral("question"));
        default:
            return QProxyStyle::standardIcon(which, option, widget);
        }
    }

    // Words alone on dialog buttons: the style's little pictures are of another, older set.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // Returning 0 makes dialog button boxes leave out button icons.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// A QPointer, so it turns null if the application deletes the style; applyTheme then wraps a new
// one.
QPointer<QStyle> g_themeStyle; // the application's once set; it owns it

} // namespace

bool applyTheme(QApplication &app, const QString &name, QString *errorMessage)
{
    // Re-applies the named theme in whatever scheme was applied last, which is Light before any
    // success.
    return applyTheme(app, name, g_appliedScheme, errorMessage);
}

bool applyTheme(QApplication &app, const QString &name, ColorScheme scheme, QString *errorMessage)
{
    initUiResources();
    const QString css = themeStyleSheet(name, scheme);
    // Fusion is created only when a sheet was found; an empty sheet and a failed style creation
    // end in the same error and leave the current look untouched.
    QStyle *style = css.isEmpty() ? nullptr : QStyleFactory::create(QStringLiteral("Fusion"));
    if (!style) {
        if (errorMessage)
            *errorMessage = QCoreApplication::translate("morvane::Theme",
                                                        "The visual style \"%1\" cannot be applied: it is not "
                                                        "among the program's resources. The default look is used.")
                                .arg(name);
        return false;
    }
    // The scheme is stored before the palette and sheet are set, so icons repainted because of
    // those changes already draw in the new colours.
    g_appliedScheme = scheme;
    // The proxy is installed once; later calls discard the fresh Fusion style and change only the
    // palette and the sheet, which is all that differs between schemes.
    if (!g_themeStyle) {
        g_themeStyle = new ThemeStyle(style);
        app.setStyle(g_themeStyle); // the application takes ownership
    } else {
        delete style;
    }
    app.setPalette(themePalette(scheme));
    app.setStyleSheet(css);
    return true;
}

// ---------------------------------------------------------------- following the desktop

ThemeController::ThemeController(QApplication &app, QObject *parent) : QObject(parent), m_app(app)
{
    g_controller = this;
    // An absent key reads as 0; only the Light and Dark values are taken, and any other stored
    // value leaves m_choice at its initial value.
    const int stored = QSettings().value(QLatin1String(kThemeKey), 0).toInt();
    if (stored == int(Choice::Light) || stored == int(Choice::Dark))
        m_choice = Choice(stored);
    // An application-wide filter sees ThemeChange events sent to any object; eventFilter acts on
    // them.
    app.installEventFilter(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // On Qt 6.5 and later the desktop's scheme change also arrives as a signal, acted on only
    // while following the desktop.
    connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this, [this] {
        if (m_choice == Choice::System)
            apply();
    });
#endif
    apply();
}

ThemeController::~ThemeController()
{
    // Clears the global only when no newer controller has taken over.
    if (g_controller == this)
        g_controller = nullptr;
}

ThemeController *ThemeController::instance()
{
    return g_controller;
}

void ThemeController::setChoice(Choice choice)
{
    m_choice = choice;
    // Stored before applying, so the choice is kept even if the theme then cannot be applied.
    QSettings().setValue(QLatin1String(kThemeKey), int(choice));
    apply();
}

ColorScheme ThemeController::scheme() const
{
    return m_applied;
}

ColorScheme ThemeController::schemeOfPalette(const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    // Dark when the window background is darker than its text: lightness 0.15 against 0.9 gives
    // Dark, 0.95 against 0.15 gives Light.
    return window.lightnessF() < text.lightnessF() ? ColorScheme::Dark : ColorScheme::Light;
}

ColorScheme ThemeController::desktopScheme()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    switch (QGuiApplication::styleHints()->colorScheme()) {
    case Qt::ColorScheme::Dark:
        return ColorScheme::Dark;
    case Qt::ColorScheme::Light:
        return ColorScheme::Light;
    // An unknown scheme falls through to the palette probe below.
    default:
        break;
    }
#endif
    // Our own palette hides the desktop's: a palette with no roles set resolves to the desktop's again.
    const QPalette own = QApplication::palette();
    // Sets an empty palette, reads what it resolves to, then restores the own palette, so the
    // application palette changes briefly.
    QApplication::setPalette(QPalette());
    const ColorScheme scheme = schemeOfPalette(QApplication::palette());
    QApplication::setPalette(own);
    return scheme;
}

void ThemeController::apply()
{
    // While this is true, eventFilter ignores ThemeChange events, so the palette and sheet changes
    // made here schedule no further apply.
    m_applying = true;
    const ColorScheme scheme = m_choice == Choice::Light ? ColorScheme::Light
        : m_choice == Choice::Dark                       ? ColorScheme::Dark
                                                         : desktopScheme();
    // Compared with the scheme last applied, before it is known whether this attempt succeeds.
    const bool changed = scheme != m_applied;
    m_error.clear();
    // On failure the message stays in m_error and the controller reports Light.
    if (!applyTheme(m_app, defaultThemeName(), scheme, &m_error))
        m_applied = ColorScheme::Light;
    else
        m_applied = scheme;
    m_applying = false;
    if (changed)
        emit schemeChanged(m_applied);
}

bool ThemeController::eventFilter(QObject *watched, QEvent *event)
{
    // The desktop's theme changed: Qt tells every window, so one look-up follows once the news is out.
    Q_UNUSED(watched);
    // m_pending collapses a burst of events into one deferred apply; the choice is checked again
    // when it runs, since setChoice may have been called in between.
    if (event->type() == QEvent::ThemeChange && m_choice == Choice::System && !m_applying && !m_pending) {
        m_pending = true;
        QTimer::singleShot(0, this, [this] {
            m_pending = false;
            if (m_choice == Choice::System)
                apply();
        });
    }
    return QObject::eventFilter(watched, event);
}

void fitOnScreen(QWidget *window)
{
    QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // The frame is the outer geometry minus the client size.
    QSize frame = window->frameGeometry().size() - window->size();
    // Before the window manager has framed the window its frame is unknown: reserve a
    // title bar and borders, or the bottom edge (and the status bar) ends off the screen.
    if (frame.isEmpty())
        frame = QSize(8, window->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8);
    // Only ever shrinks: on a 1920×1040 work area with that frame, a 2000×1200 window becomes
    // 1912×1002.
    window->resize(window->size().boundedTo(available.size() - frame));
    QRect area = window->frameGeometry();
    // Centres the framed rectangle on the work area and moves the window by its top left, since
    // move positions a top-level window by its frame.
    area.moveCenter(available.center());
    window->move(area.topLeft());
}

} // namespace morvane

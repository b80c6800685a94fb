#pragma once

#include "engine/option_panel.h"

#include <QString>

#include <memory>

namespace morvane {

// True when the text may differ between its normal forms: text whose code
// units all lie below U+0300 holds no combining mark and no precomposed
// letter that decomposes beyond Latin-1, so it is in NFC already.
bool mayNeedComposing(QStringView text);

// The text in NFC (a decomposed "Cafe" + U+0301 becomes "Café"); the same
// string at no cost when mayNeedComposing is false.
//
//   composed(u"Cafe\u0301"_s) == u"Caf\u00e9"_s
QString composed(const QString &text);

// The text in the chosen form; NormalForm::None returns it unchanged.
QString inNormalForm(const QString &text, NormalForm form);

// Latin letters for every script, accents and ligatures spelled out in plain
// ASCII, through ICU's transforms "Any-Latin; Latin-ASCII". Characters with no
// Latin spelling (emoji, symbols) stay as they are.
//
//   Transliterator().apply(u"Straße Ærø"_s) == u"Strasse AEro"
//   Transliterator().apply(u"Москва"_s) == u"Moskva"
class Transliterator {
public:
    Transliterator();
    ~Transliterator();
    Transliterator(const Transliterator &) = delete;
    Transliterator &operator=(const Transliterator &) = delete;

    QString apply(const QString &text) const;

private:
    struct Transform;
    std::unique_ptr<Transform> m_transform;
};

} // namespace morvane

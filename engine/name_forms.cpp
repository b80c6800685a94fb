/*
 * Puts names into a chosen Unicode normal form and spells them in ASCII Latin letters through ICU.
 * composed skips Qt's normalization when every code unit lies below U+0300, and inNormalForm picks
 * NFC, NFD or nothing. Transliterator opens the ICU transform once in its constructor and reuses
 * it for each apply call; without a handle, apply returns its input.
 */
#include "engine/name_forms.h"

#include <unicode/utrans.h>

#include <algorithm>

namespace morvane {

bool mayNeedComposing(QStringView text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x300)
            return true;
    return false;
}

QString composed(const QString &text)
{
    return mayNeedComposing(text) ? text.normalized(QString::NormalizationForm_C) : text;
}

QString inNormalForm(const QString &text, NormalForm form)
{
    switch (form) {
    case NormalForm::Nfc:
        return composed(text);
    case NormalForm::Nfd:
        return text.normalized(QString::NormalizationForm_D);
    case NormalForm::None:
        break;
    }
    return text;
}

// Holds the ICU transliterator handle so that utrans_close runs when the Transliterator is
// destroyed; the header sees only the forward declaration.
struct Transliterator::Transform {
    UTransliterator *handle = nullptr;
    ~Transform() { utrans_close(handle); }
};

Transliterator::Transliterator() : m_transform(std::make_unique<Transform>())
{
    static const char16_t id[] = u"Any-Latin; Latin-ASCII";
    UErrorCode error = U_ZERO_ERROR;
    UParseError parseError;
    m_transform->handle =
        utrans_openU(reinterpret_cast<const UChar *>(id), -1, UTRANS_FORWARD, nullptr, 0, &parseError, &error);
    if (U_FAILURE(error))
        m_transform->handle = nullptr; // ICU without its transform data: names stay as built
}

Transliterator::~Transliterator() = default;

QString Transliterator::apply(const QString &text) const
{
    if (!m_transform->handle || std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return text;
    // A transform may lengthen the text ("Æ" -> "AE", one ideograph -> a
    // syllable); grow the buffer until it fits.
    for (qsizetype capacity = text.size() * 4 + 16;; capacity *= 2) {
        // Each try starts again from the original text, not from what an overflowed try left in
        // the buffer; 10 characters first get room for 56, then 112.
        QString buffer = text;
        buffer.resize(capacity);
        int32_t length = int32_t(text.size());
        int32_t limit = length;
        UErrorCode error = U_ZERO_ERROR;
        utrans_transUChars(m_transform->handle, reinterpret_cast<UChar *>(buffer.data()), &length, int32_t(capacity), 0,
                           &limit, &error);
        // Doubling stops at 1 << 20 code units: an overflow past that counts as failure and gives
        // back the original text.
        if (error == U_BUFFER_OVERFLOW_ERROR && capacity < 1 << 20)
            continue;
        if (U_FAILURE(error))
            return text;
        buffer.truncate(length);
        return buffer;
    }
}

} // namespace morvane

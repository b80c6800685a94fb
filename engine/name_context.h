#pragma once

#include "engine/option_panel.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>
#include <functional>

namespace morvane {

class MetadataReadAhead;

// The world a name is built in: the user's locale, the local time zone and
// the clock. Tests pin all three.
struct NameContext {
    QLocale locale = QLocale::system();
    QTimeZone timeZone = QTimeZone::systemTimeZone();
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
    // Files' metadata read ahead by the preview; null: read where asked.
    MetadataReadAhead *metadataReadAhead = nullptr;
    // {taken} of a file without a date taken; and seconds added to every {taken}.
    TakenFallback takenFallback = TakenFallback::None;
    qint64 takenShift = 0;

    // The clock reading as local wall-clock time in timeZone.
    QDateTime localNow() const { return now().toTimeZone(timeZone); }
};

// The context with the options' date-taken fallback and time shift (a shift
// that cannot be read counts as none).
inline NameContext withTakenOptions(NameContext context, const OptionPanel &options)
{
    context.takenFallback = options.takenFallback;
    context.takenShift = timeShiftSeconds(options.timeShift).value_or(0);
    return context;
}

} // namespace morvane

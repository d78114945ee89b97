/*
 * Packs a schedule round's date and optional start time into one date-time value and unpacks it,
 * using 00:00:01 to mark a real midnight start.
 */
#include "data/BaanDatum.h"

namespace BaanDatum {

QVariant Coderen(const QDate& datum, const std::optional<QTime>& tijd)
{
    if (!datum.isValid())
        return QVariant(QMetaType::fromType<QDateTime>());
    if (!tijd || !tijd->isValid())
        return QDateTime(datum, QTime(0, 0));
    // Seconds are dropped; a midnight start becomes 00:00:01 so Lezen does not read it as no time.
    const QTime opMinuut(tijd->hour(), tijd->minute());
    return QDateTime(datum, opMinuut == QTime(0, 0) ? QTime(0, 0, 1) : opMinuut);
}

Ronde Lezen(const QVariant& waarde)
{
    const QDateTime moment = waarde.isNull() ? QDateTime() : waarde.toDateTime();
    if (!moment.isValid())
        return {};
    const QTime tijd = moment.time();
    if (tijd == QTime(0, 0, 1))
        return {moment.date(), QTime(0, 0)};
    // Any other time within the first minute is a date stored without a time.
    if (tijd.hour() == 0 && tijd.minute() == 0)
        return {moment.date(), std::nullopt};
    return {moment.date(), QTime(tijd.hour(), tijd.minute())};
}

}  // namespace BaanDatum

#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QVariant>
#include <optional>

// The Datum of a schedule round holds its date and start time in one value. A start time of
// 00:00 is kept as 00:00:01, because a time part of 00:00:00 means that the round has no time.
namespace BaanDatum {

struct Ronde {
    QDate datum;                // invalid: the round has no date
    std::optional<QTime> tijd;  // no value: the round has no start time
};

// The stored value: Null without a valid date; the date alone without a valid time.
QVariant Coderen(const QDate& datum, const std::optional<QTime>& tijd);
Ronde Lezen(const QVariant& waarde);

}  // namespace BaanDatum

#pragma once

#include "data/Verbinding.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

// A team's stored Uitslagen rows of one round, as one read gives them: per row its own number
// (rowid) and every field. The match load reads them, and the save reads them again before it
// writes, to tell whether anything changed in between.
namespace OpgeslagenRijen {

struct Sleutel {
    int league = 0;
    int seizoen = 0;
    int ronde = 0;
    int team = 0;
    bool operator==(const Sleutel&) const = default;
};

struct Rijen {
    Sleutel sleutel;
    std::shared_ptr<const Verbinding::Kolommen> kolommen;  // "rowid", then the table's fields
    QList<QVariantList> rijen;                             // in the order of their rowid
};

// Throws DatabaseFout.
Rijen Lezen(const Sleutel& sleutel);

// The game whose rows differ between the two reads (a row changed, gone or new), as its Game
// field reads; the lowest game number first. Nothing when both hold the same rows, value for
// value. Rows read under another key all count as changed.
std::optional<QString> GewijzigdeGame(const Rijen& eerder, const Rijen& nu);

}  // namespace OpgeslagenRijen

#include "data/BaanTeam.h"

#include "data/Veldwaarde.h"

namespace BaanTeam {

std::optional<int> Cijfers(const QString& tekst)
{
    if (tekst.isEmpty() || tekst.size() > 9)
        return std::nullopt;
    int getal = 0;
    for (const QChar c : tekst) {
        if (c < '0' || c > '9')
            return std::nullopt;
        getal = getal * 10 + (c.unicode() - u'0');
    }
    return getal;
}

namespace {

// The whole number from 0 on that the field holds as a text of digits or as a number.
std::optional<int> Getal(const QVariant& waarde)
{
    if (waarde.typeId() == QMetaType::QString)
        // Read in place: every lane of every round comes through here.
        return Cijfers(*static_cast<const QString*>(waarde.constData()));
    if (!Veldwaarde::IsGeheel(waarde, "Teams", "TeamNummer"))
        return std::nullopt;
    return Veldwaarde::Geheel(waarde, "Teams", "TeamNummer");
}

}  // namespace

std::optional<int> Lezen(const QVariant& waarde)
{
    const std::optional<int> team = Getal(waarde);
    return team && OpBaan(*team) ? team : std::nullopt;
}

bool IsLeeg(const QVariant& waarde)
{
    return waarde.isNull() || waarde.toString().isEmpty() || Getal(waarde) == 0;
}

int Nummer(const QVariant& waarde, const QString& tabel)
{
    const std::optional<int> team = Veldwaarde::Geheel(waarde, tabel, "TeamNummer");
    const Veldwaarde::Nummerveld& teams = Veldwaarde::TeamNummers;
    if (!team || *team < teams.laagste || *team > teams.hoogste)
        throw OngeldigeWaarde(waarde, "TeamNummer", tabel);
    return *team;
}

}  // namespace BaanTeam

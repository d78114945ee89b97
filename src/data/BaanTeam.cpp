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

std::optional<int> Lezen(const QVariant& waarde)
{
    if (waarde.typeId() == QMetaType::QString) {
        // Read in place: every lane of every round comes through here.
        const std::optional<int> cijfers = Cijfers(*static_cast<const QString*>(waarde.constData()));
        return cijfers && *cijfers <= MaxTeamNummer ? cijfers : std::nullopt;
    }
    if (!Veldwaarde::IsGeheel(waarde, "Teams", "TeamNummer"))
        return std::nullopt;
    const int team = *Veldwaarde::Geheel(waarde, "Teams", "TeamNummer");
    return team >= 0 && team <= MaxTeamNummer ? std::optional(team) : std::nullopt;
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

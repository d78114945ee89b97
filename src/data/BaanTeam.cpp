#include "data/BaanTeam.h"

#include "data/Veldwaarde.h"

namespace BaanTeam {

std::optional<int> Cijfers(const QString& tekst)
{
    if (tekst.isEmpty() || tekst.size() > 9)
        return std::nullopt;
    for (const QChar c : tekst) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    return tekst.toInt();
}

std::optional<int> Lezen(const QVariant& waarde)
{
    if (waarde.typeId() == QMetaType::QString) {
        const std::optional<int> cijfers = Cijfers(waarde.toString());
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
    if (!team || *team < 1 || *team > MaxTeamNummer)
        throw OngeldigeWaarde(waarde, "TeamNummer", tabel);
    return *team;
}

}  // namespace BaanTeam

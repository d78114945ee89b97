#include "data/Aanmaken.h"

#include "data/Schema.h"
#include "data/Verbinding.h"

#include <QFile>

namespace Aanmaken {

namespace {

const QString AanmaakVerbinding = QStringLiteral("Aanmaken");

struct TijdelijkeVerbinding {
    explicit TijdelijkeVerbinding(const QString& pad) : db(Verbinding::Openen(AanmaakVerbinding, pad)) {}
    ~TijdelijkeVerbinding()
    {
        db = QSqlDatabase();
        Verbinding::Sluiten(AanmaakVerbinding);
    }
    QSqlDatabase db;
};

}  // namespace

void HoofdDatabase(const QString& pad)
{
    TijdelijkeVerbinding verbinding(pad);
    Transactie transactie(verbinding.db);
    for (const Schema::Tabel& tabel : Schema::HoofdTabellen())
        Verbinding::Uitvoeren(verbinding.db, Schema::MaakTabel(tabel));
    for (const QString& index : Schema::Indexen())
        Verbinding::Uitvoeren(verbinding.db, index);
    transactie.Bevestigen();
}

void SetupStore(const QString& pad, const QList<QPair<QString, QString>>& rijen)
{
    {
        // Created empty first, so that its permissions hold before a secret is written.
        QFile bestand(pad);
        if (!bestand.open(QIODevice::WriteOnly))
            throw DatabaseFout(bestand.errorString());
        bestand.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    TijdelijkeVerbinding verbinding(pad);
    Transactie transactie(verbinding.db);
    Verbinding::Uitvoeren(verbinding.db, Schema::MaakTabel(Schema::SetupTabel()));
    for (const auto& [sleutel, waarde] : rijen)
        Verbinding::Uitvoeren(verbinding.db, "INSERT INTO Setup (Sleutel, Waarde) VALUES (?, ?)", {sleutel, waarde});
    transactie.Bevestigen();
}

QList<QPair<QString, QString>> StandaardSetup()
{
    return {{"Naam", ""},         {"AantalBanen", "12"},       {"WWWmap", ""},        {"FTPurl", ""},
            {"FTPmap", ""},       {"FTPgebruikersnaam", ""},   {"FTPwachtwoord", ""}, {"VantryAdres", ""}};
}

}  // namespace Aanmaken

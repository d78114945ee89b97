#include "data/Aanmaken.h"

#include "data/Schema.h"
#include "data/Verbinding.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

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

namespace {

// The key as StandaardSetup spells it; empty for a key the store does not know.
QString Sleutel(const QString& sleutel)
{
    for (const auto& rij : StandaardSetup()) {
        if (rij.first.compare(sleutel, Qt::CaseInsensitive) == 0)
            return rij.first;
    }
    return QString();
}

bool HeeftStuurteken(const QString& tekst)
{
    return std::any_of(tekst.begin(), tekst.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

}  // namespace

QString SetupWaardeFout(const QString& sleutel, const QString& waarde)
{
    const QString naam = Sleutel(sleutel);
    if (naam.isEmpty()) {
        QStringList sleutels;
        for (const auto& rij : StandaardSetup())
            sleutels.append(rij.first);
        return QString("De sleutel %1 bestaat niet; mogelijk zijn: %2.").arg(sleutel, sleutels.join(", "));
    }
    if (HeeftStuurteken(waarde))
        return QString("De waarde van %1 mag geen stuurtekens bevatten.").arg(naam);
    if (naam == "AantalBanen") {
        bool getal = false;
        const int banen = waarde.toInt(&getal);
        if (!getal || banen < 1 || banen > 28)
            return "AantalBanen moet een heel getal van 1 tot en met 28 zijn.";
    } else if (naam == "FTPmap") {
        if (waarde.contains("..") || waarde.contains('\\'))
            return "FTPmap mag geen \"..\" of \"\\\" bevatten.";
    } else if (naam == "FTPurl") {
        if (waarde.contains('@') || waarde.contains(' '))
            return "FTPurl is alleen het adres van de server (ftp://server, server of server:poort), zonder "
                   "gebruikersnaam, wachtwoord of spaties.";
    } else if (naam == "WWWmap") {
        if (!waarde.isEmpty() && !waarde.startsWith("http://", Qt::CaseInsensitive)
            && !waarde.startsWith("https://", Qt::CaseInsensitive))
            return "WWWmap is een webadres dat begint met http:// of https://.";
    } else if (naam == "VantryAdres") {
        if (waarde.contains(' '))
            return "VantryAdres is een computernaam of een IP-adres, zonder spaties.";
    }
    return QString();
}

void SetupZetten(const QString& pad, const QString& sleutel, const QString& waarde)
{
    if (const QString fout = SetupWaardeFout(sleutel, waarde); !fout.isEmpty())
        throw DatabaseFout(fout);
    if (!QFileInfo::exists(pad))
        SetupStore(pad, StandaardSetup());
    // Owner only before the value is written: the store holds the FTP password.
    if (!QFile::setPermissions(pad, QFile::ReadOwner | QFile::WriteOwner))
        throw DatabaseFout(QString("De rechten van %1 kunnen niet worden gezet.").arg(pad));
    TijdelijkeVerbinding verbinding(pad);
    Transactie transactie(verbinding.db);
    const QString naam = Sleutel(sleutel);
    Verbinding::Uitvoeren(verbinding.db, "DELETE FROM Setup WHERE Sleutel = ?", {naam});
    Verbinding::Uitvoeren(verbinding.db, "INSERT INTO Setup (Sleutel, Waarde) VALUES (?, ?)", {naam, waarde});
    transactie.Bevestigen();
}

}  // namespace Aanmaken

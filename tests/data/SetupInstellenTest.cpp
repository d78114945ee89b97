#include "data/Aanmaken.h"
#include "data/Verbinding.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

QMap<QString, QString> Rijen(const QString& pad)
{
    QMap<QString, QString> rijen;
    {
        QSqlDatabase db = Verbinding::Openen("SetupLezen", pad, true);
        QSqlQuery query("SELECT Sleutel, Waarde FROM Setup", db);
        while (query.next())
            rijen.insert(query.value(0).toString(), query.value(1).toString());
    }
    Verbinding::Sluiten("SetupLezen");
    return rijen;
}

std::filesystem::perms Rechten(const QString& pad)
{
    return std::filesystem::status(pad.toStdString()).permissions() & std::filesystem::perms::mask;
}

}  // namespace

TEST(SetupInstellenTest, WaardenWordenGecontroleerd)
{
    const struct {
        const char* sleutel;
        const char* waarde;
        bool goed;
    } gevallen[] = {
        {"Naam", "Bowling De Kegel", true},
        {"AantalBanen", "12", true},
        {"aantalbanen", "28", true},
        {"AantalBanen", "29", false},
        {"AantalBanen", "0", false},
        {"AantalBanen", "12,5", false},
        {"AantalBanen", "twaalf", false},
        {"FTPurl", "ftp.example.nl:21", true},
        {"FTPurl", "ftp://piet:geheim@ftp.example.nl", false},
        {"FTPmap", "www/standen", true},
        {"FTPmap", "www/../etc", false},
        {"FTPmap", "www\\standen", false},
        {"FTPgebruikersnaam", "piet", true},
        {"FTPwachtwoord", "g3he!m wachtw00rd", true},
        {"FTPwachtwoord", "twee\nregels", false},
        {"WWWmap", "https://www.example.nl/standen", true},
        {"WWWmap", "", true},
        {"WWWmap", "file:///etc", false},
        {"VantryAdres", "192.168.1.20", true},
        {"VantryAdres", "balie pc", false},
        {"Wachtwoord", "x", false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.sleutel) + " " + g.waarde);
        EXPECT_EQ(Aanmaken::SetupWaardeFout(g.sleutel, QString::fromUtf8(g.waarde)).isEmpty(), g.goed);
    }
}

// The value replaces its key's row; the other rows stay; the store ends readable by its owner
// only, also when it was readable by others before.
TEST(SetupInstellenTest, ZettenVervangtDeRijEnHoudtHetBestandVoorDeEigenaar)
{
    QTemporaryDir map;
    const QString setup = map.filePath("Setup.mdb");
    Aanmaken::SetupStore(setup, Aanmaken::StandaardSetup());
    std::filesystem::permissions(setup.toStdString(), std::filesystem::perms(0644));

    Aanmaken::SetupZetten(setup, "aantalbanen", "16");
    Aanmaken::SetupZetten(setup, "FTPwachtwoord", "geheim");
    Aanmaken::SetupZetten(setup, "Naam", QString::fromUtf8("Bowling Café"));

    QMap<QString, QString> verwacht;
    for (const auto& [sleutel, waarde] : Aanmaken::StandaardSetup())
        verwacht.insert(sleutel, waarde);
    verwacht["AantalBanen"] = "16";
    verwacht["FTPwachtwoord"] = "geheim";
    verwacht["Naam"] = QString::fromUtf8("Bowling Café");
    EXPECT_EQ(Rijen(setup), verwacht);
    EXPECT_EQ(Rechten(setup), std::filesystem::perms(0600));

    EXPECT_THROW(Aanmaken::SetupZetten(setup, "AantalBanen", "40"), DatabaseFout);
    EXPECT_EQ(Rijen(setup).value("AantalBanen"), "16");
}

TEST(SetupInstellenTest, ZonderStoreWordtDieEerstGemaakt)
{
    QTemporaryDir map;
    const QString setup = map.filePath("Setup.mdb");
    Aanmaken::SetupZetten(setup, "VantryAdres", "balie");
    EXPECT_EQ(Rechten(setup), std::filesystem::perms(0600));
    EXPECT_EQ(Rijen(setup).size(), Aanmaken::StandaardSetup().size());
    EXPECT_EQ(Rijen(setup).value("VantryAdres"), "balie");
}

/*
 * Describes the tables of the main database and the setup store as lists of named, typed fields,
 * and turns them into SQLite statements. MaakTabellen builds the main list once. HoofdTabellen
 * keeps that list in a function-local static. MaakTabel and SqlType render a table as CREATE TABLE
 * text, and Indexen gives the index statements. ZoekVeld builds a name lookup on its first call
 * that holds pointers into the static list, and Veldwaarde's Soort uses it to learn a field's
 * declared type when it checks a stored number.
 */
#include "data/Schema.h"

#include <QHash>

namespace Schema {

namespace {

using enum Type;

// Builds the fields naam+i for every i from van to tot inclusive, all of one type. For example,
// ("B", 1, 28) gives B1 to B28, and a van above tot gives an empty list.
QList<Veld> Genummerd(const QString& naam, int van, int tot, Type type)
{
    QList<Veld> velden;
    for (int i = van; i <= tot; ++i)
        velden.append({naam + QString::number(i), type});
    return velden;
}

// The order of the appends is the order of the tables in HoofdTabellen, and the order of each
// table's fields is its column order in MaakTabel.
QList<Tabel> MaakTabellen()
{
    QList<Tabel> tabellen;

    tabellen.append({"Leagues",
                     {{"Id", Teller},
                      {"Seizoen", Int16},
                      {"LeagueNummer", Int16},
                      {"LeagueNaam", Tekst},
                      {"Tijd", DatumTijd},
                      {"AantalSpelers", Int16},
                      {"AantalGames", Int16},
                      {"SpeelWijze", Int16},
                      {"HcpPercentage", Int16},
                      {"HcpProcentVan", Int16},
                      {"HcpMax", Int16},
                      {"PuntenPerGameIndividueel", Single},
                      {"PuntenBijGelijkeGameIndividueel", Single},
                      {"PuntenPerGameTeam", Single},
                      {"PuntenBijGelijkeGameTeam", Single},
                      {"PuntenTeamTotaal", Single},
                      {"PuntenBijGelijkTeamTotaal", Single},
                      {"MinAantalGames", Int16},
                      {"ProcentMinAantalGames", Int16},
                      {"SLSorteerVolgorde", Int16},
                      {"BlindRegelIndividueel", Int16},
                      {"BlindRegelTeam", Int16},
                      {"BlindCompensatieIndividueel", Int16},
                      {"BlindCompensatieTeam", Int16}}});

    Tabel teams{"Teams",
                {{"Id", Teller}, {"LeagueNummer", Int16}, {"Seizoen", Int16}, {"TeamNummer", Int16}, {"TeamNaam", Tekst}}};
    // Teams has five fixed fields followed by SpelerNummer1 to SpelerNummer20, 25 columns in all.
    teams.velden += Genummerd("SpelerNummer", 1, 20, Int32);
    tabellen.append(teams);

    tabellen.append({"Spelers",
                     {{"SpelerNummer", Int32},
                      {"Naam", Tekst},
                      {"VoorNaam", Tekst},
                      {"MV", Tekst},
                      {"Adres", Tekst},
                      {"PostCode", Tekst},
                      {"Plaats", Tekst},
                      {"Telefoon", Tekst},
                      {"Mobiel", Tekst},
                      {"Email", Tekst},
                      {"NBFNummer", Int32},
                      {"Vereniging", Int32}}});

    Tabel schemas{"BaanSchemas", {{"Seizoen", Int16}, {"LeagueNummer", Int16}, {"Speelronde", Int16}, {"Datum", DatumTijd}}};
    schemas.velden += Genummerd("B", 1, 28, Tekst);
    tabellen.append(schemas);

    Tabel uitslagen{"Uitslagen",
                    {{"LeagueNummer", Int16}, {"Seizoen", Int16}, {"Speelronde", Int16}, {"TeamNummer", Int16}, {"Game", Int16}}};
    // Each of slots 1 to 8 gets a number, handicap, game, opponent and points field.
    // UitslagVelden::VanSlot builds the same names from its own text, so a rename here has to
    // agree with it.
    uitslagen.velden += Genummerd("SpelerNummer", 1, 8, Int32);
    uitslagen.velden += Genummerd("SpelerHcp", 1, 8, Int16);
    uitslagen.velden += Genummerd("SpelerGame", 1, 8, Tekst);
    uitslagen.velden += Genummerd("Tegenstander", 1, 8, Int32);
    uitslagen.velden += Genummerd("SpelerPunten", 1, 8, Single);
    uitslagen.velden += {{"TeamGamePunten", Single}, {"TeamSeriePunten", Single}, {"TeamTotaalPunten", Single}};
    tabellen.append(uitslagen);

    // This block is appended after the key fields of five tables (SpelerTotalen, TeamTotalen, both
    // player standings and StandenLijstTeams).
    const QList<Veld> totalen{{"AantalGames", Int16},       {"Pinfall", Int16},       {"Punten", Single},
                              {"AantalGamesTotaal", Int16}, {"PinfallTotaal", Int32}, {"PuntenTotaal", Single}};

    Tabel spelerTotalen{"SpelerTotalen",
                        {{"LeagueNummer", Int16}, {"Seizoen", Int16}, {"Speelronde", Int16}, {"SpelerNummer", Int32}}};
    spelerTotalen.velden += totalen;
    spelerTotalen.velden += {{"Gemiddeld", Double}, {"Handicap", Int16}, {"BerekendeHandicap", Int16}};
    tabellen.append(spelerTotalen);

    Tabel teamTotalen{"TeamTotalen",
                      {{"LeagueNummer", Int16}, {"Seizoen", Int16}, {"Speelronde", Int16}, {"TeamNummer", Int16}}};
    teamTotalen.velden += totalen;
    tabellen.append(teamTotalen);

    // Gives two tables of identical shape that differ only in name.
    for (const QString naam : {"StandenLijstHeren", "StandenLijstDames"}) {
        Tabel lijst{naam, {{"SpelerNummer", Int32}, {"Speelronde", Int16}}};
        lijst.velden += totalen;
        lijst.velden += {{"Gemiddeld", Double}, {"Handicap", Int16}};
        tabellen.append(lijst);
    }

    Tabel lijstTeams{"StandenLijstTeams", {{"TeamNummer", Int16}, {"Speelronde", Int16}}};
    lijstTeams.velden += totalen;
    tabellen.append(lijstTeams);

    tabellen.append({"HGames",
                     {{"SpelerNummer", Int32},
                      {"MV", Tekst},
                      {"Seizoen", Int16},
                      {"LeagueNummer", Int16},
                      {"Speelronde", Int16},
                      {"Game", Int16},
                      {"HCP", Int16}}});

    // Instellingen has the same two fields as the Setup table of SetupTabel, but it belongs to the
    // main database's list.
    tabellen.append({"Instellingen", {{"Sleutel", Tekst}, {"Waarde", Tekst}}});
    return tabellen;
}

// Int16 and Int32 both become INTEGER, and Single and Double both become REAL, so the column does
// not hold a value to its width. That check is made only when a number is read back against the
// declared type.
QString SqlType(Type type)
{
    switch (type) {
    case Teller: return "INTEGER PRIMARY KEY AUTOINCREMENT";
    case Int16:
    case Int32: return "INTEGER";
    case Single:
    case Double: return "REAL";
    case DatumTijd: return "DATETIME";
    case Tekst: break;
    }
    // Text compares without regard to case, as the program has always expected; the
    // connection replaces NOCASE by a collation that folds every letter, not only ASCII.
    return "TEXT COLLATE NOCASE";
}

}  // namespace

const QList<Tabel>& HoofdTabellen()
{
    // Built on the first call, once even across threads, and kept until the program ends. This is
    // why the pointers that ZoekVeld keeps into it stay valid.
    static const QList<Tabel> tabellen = MaakTabellen();
    return tabellen;
}

const Tabel& SetupTabel()
{
    static const Tabel setup{"Setup", {{"Sleutel", Tekst}, {"Waarde", Tekst}}};
    return setup;
}

// For example, Instellingen gives "CREATE TABLE Instellingen (Sleutel TEXT COLLATE NOCASE, Waarde
// TEXT COLLATE NOCASE)". Table and field names go into the text unquoted.
QString MaakTabel(const Tabel& tabel)
{
    QStringList kolommen;
    for (const Veld& veld : tabel.velden)
        kolommen.append(veld.naam + ' ' + SqlType(veld.type));
    return QString("CREATE TABLE %1 (%2)").arg(tabel.naam, kolommen.join(", "));
}

// These statements name their tables, so they can only run after those tables have been created.
QStringList Indexen()
{
    return {
        "CREATE INDEX SpelersNummer ON Spelers (SpelerNummer)",
        "CREATE INDEX SpelersNBFNummer ON Spelers (NBFNummer)",
        "CREATE INDEX SpelersNaam ON Spelers (Naam, VoorNaam)",
        "CREATE INDEX TeamsSleutel ON Teams (LeagueNummer, Seizoen, TeamNummer)",
        "CREATE INDEX BaanSchemasSleutel ON BaanSchemas (LeagueNummer, Seizoen, Speelronde)",
        "CREATE INDEX UitslagenSleutel ON Uitslagen (LeagueNummer, Seizoen, Speelronde, TeamNummer)",
        "CREATE INDEX SpelerTotalenSleutel ON SpelerTotalen (LeagueNummer, Seizoen, SpelerNummer, Speelronde)",
        "CREATE INDEX TeamTotalenSleutel ON TeamTotalen (LeagueNummer, Seizoen, TeamNummer, Speelronde)",
    };
}

const Veld* ZoekVeld(const QString& tabel, const QString& veld)
{
    // Every number read from the database asks for its field's type. The names are found as
    // written at once, another spelling through their folded form (the first of two alike).
    using Velden = QHash<QString, const Veld*>;
    // Built on the first call. Each table is found by its exact name and by its folded name, and a
    // key that is already present is not overwritten.
    static const QHash<QString, Velden> tabellen = [] {
        QHash<QString, Velden> alle;
        for (const Tabel& t : HoofdTabellen()) {
            Velden velden;
            for (const Veld& v : t.velden) {
                if (!velden.contains(v.naam.toCaseFolded()))
                    velden.insert(v.naam.toCaseFolded(), &v);
                // The exact spelling maps to whatever the folded key holds. A later field that
                // folds to the same form therefore resolves to the earlier field.
                velden.insert(v.naam, velden.value(v.naam.toCaseFolded()));
            }
            for (const QString& naam : {t.naam, t.naam.toCaseFolded()}) {
                if (!alle.contains(naam))
                    alle.insert(naam, velden);
            }
        }
        return alle;
    }();
    // For example, ZoekVeld("SPELERS", "naam") misses both exact keys, then finds the table
    // through "spelers" and the field through "naam", giving Naam as Tekst.
    auto t = tabellen.constFind(tabel);
    if (t == tabellen.constEnd())
        t = tabellen.constFind(tabel.toCaseFolded());
    if (t == tabellen.constEnd())
        return nullptr;
    if (const auto v = t->constFind(veld); v != t->constEnd())
        return *v;
    // An unknown field gives nullptr, just as an unknown table does.
    return t->value(veld.toCaseFolded(), nullptr);
}

bool IsDatumTijdVeld(const QString& veld)
{
    // Matches only the names Tijd and Datum, in any case and in any table. In the schema these are
    // exactly the DatumTijd fields (Leagues.Tijd and BaanSchemas.Datum).
    return veld.compare("Tijd", Qt::CaseInsensitive) == 0 || veld.compare("Datum", Qt::CaseInsensitive) == 0;
}

}  // namespace Schema

/*
 * Builds and reads the grid of a match side. It has two fixed heading rows, one row per player,
 * and four merging totals rows at the bottom. Each game takes four adjacent columns after the
 * player, number and handicap columns, and three total columns follow. Column and row positions
 * are derived from the column and row counts alone, so the build, the column-to-game mapping and
 * the totals-row tests must agree on that layout. The grid also keeps what it was loaded with and
 * which scores were typed since, so a stored +Hcp value can be reused only for a row and game left
 * unchanged.
 */
#include "results/UitslagenGrid.h"

#include "platform/Getallen.h"

#include <algorithm>

namespace {
constexpr Qt::Alignment Gecentreerd = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment RechtsBoven = Qt::AlignRight | Qt::AlignTop;
constexpr Qt::Alignment LinksBoven = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment RechtsMidden = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment LinksMidden = Qt::AlignLeft | Qt::AlignVCenter;
}  // namespace

// --- Building ------------------------------------------------------------------------------

// A heading or label: in a merging row it merges with its neighbours of the same text.
void UitslagenGrid::Kop(int rij, int kolom, const QString& tekst)
{
    SetTekst(rij, kolom, tekst);
    m_model.SetCellMerge(rij, kolom, true);
}

// Drops the loaded copy, the stored rows and the typed-score record as well as the cells, so
// nothing from an earlier match decides what a later save reuses.
void UitslagenGrid::Leegmaken()
{
    m_geladenGames.clear();
    m_geladenModel.reset();
    m_opgeslagenRijen.reset();
    m_getypteScores.clear();
    // The rows an empty grid does not keep go first, so only the three it keeps are emptied.
    m_model.SetRows(std::min(Rows(), 3));
    m_model.Clear();
    m_model.SetRows(3);
    m_model.SetFixedRows(2);
    for (int rij = 0; rij < Rows(); ++rij)
        m_model.SetMergeRow(rij, false);
}

void UitslagenGrid::Opbouwen(int aantalGames, int aantalSpelers)
{
    // Emptying first means rebuilding always discards the loaded state, so callers must load again
    // after building.
    Leegmaken();
    // Four columns per game plus six: for 3 games that is 18 columns, with games in columns 3 to
    // 14 and the totals in 15 to 17.
    m_model.SetCols(4 * aantalGames + 6);
    m_model.SetRows(EersteSpelerRij + aantalSpelers);
    m_model.SetFixedRows(2);
    m_model.SetMergeRow(GameKopRij, true);
    m_model.SetColAlignment(SpelerKolom, LinksBoven);

    // The single-space text lets the columns up to Hcp merge into one blank heading block, since
    // merging joins neighbours with equal text.
    for (int kolom = 0; kolom <= HcpKolom; ++kolom)
        Kop(GameKopRij, kolom, QStringLiteral(" "));
    SetTekst(KolomKopRij, SpelerKolom, QStringLiteral("Speler"));
    SetTekst(KolomKopRij, HcpKolom, QStringLiteral("Hcp"));

    for (int game = 1; game <= aantalGames; ++game) {
        const QString kop = QStringLiteral("Game %1").arg(game);
        // The game's four columns share the "Game n" text, so the heading row merges them into one
        // heading.
        for (int kolom = ScratchKolom(game); kolom <= PntKolom(game); ++kolom)
            Kop(GameKopRij, kolom, kop);
        m_model.SetCellAlignment(GameKopRij, ScratchKolom(game), Gecentreerd);
        // Scores right-aligned, a blind score ("B150") as well; the heading as any other.
        m_model.SetColAlignment(ScratchKolom(game), RechtsMidden);
        m_model.SetCellAlignment(KolomKopRij, ScratchKolom(game), LinksMidden);
        SetTekst(KolomKopRij, ScratchKolom(game), QStringLiteral("Scratch"));
        SetTekst(KolomKopRij, PlusHcpKolom(game), QStringLiteral("+Hcp"));
        SetTekst(KolomKopRij, TegenKolom(game), QStringLiteral("Tegen"));
        SetTekst(KolomKopRij, PntKolom(game), QStringLiteral("Pnt"));
    }

    for (int kolom = ScratchTotaalKolom(); kolom <= PntTotaalKolom(); ++kolom)
        Kop(GameKopRij, kolom, QStringLiteral("Totaal"));
    m_model.SetCellAlignment(GameKopRij, ScratchTotaalKolom(), Gecentreerd);
    SetTekst(KolomKopRij, ScratchTotaalKolom(), QStringLiteral("Scratch"));
    SetTekst(KolomKopRij, PlusHcpTotaalKolom(), QStringLiteral("+Hcp"));
    SetTekst(KolomKopRij, PntTotaalKolom(), QStringLiteral("Pnt"));
}

// The three points rows show their label over columns 0 to Cols-2, so the merged span ends
// next to the value; their value starts at "0" until something is counted.
void UitslagenGrid::TotaalRijToevoegen(const QString& label)
{
    m_model.AddItem();
    const int rij = Rows() - 1;
    m_model.SetMergeRow(rij, true);
    for (int kolom = 0; kolom < PntTotaalKolom(); ++kolom) {
        Kop(rij, kolom, label);
        m_model.SetCellAlignment(rij, kolom, RechtsBoven);
        SetVet(rij, kolom, true);
    }
    SetTekst(rij, PntTotaalKolom(), QStringLiteral("0"));
    SetVet(rij, PntTotaalKolom(), true);
}

void UitslagenGrid::TotaalRijenToevoegen()
{
    TotaalRijToevoegen(IndividuelePuntenLabel);

    m_model.AddItem();
    // The team games row is added by hand rather than through TotaalRijToevoegen, so it gets no
    // "0" value and no bold cells.
    const int teamgames = Rows() - 1;
    m_model.SetMergeRow(teamgames, true);
    for (int kolom = 0; kolom <= HcpKolom; ++kolom)
        Kop(teamgames, kolom, TeamgamesLabel);
    // The Tegen cells of the team games row are coloured with GeenWaardeKleur.
    for (int game = 1; game <= AantalGames(); ++game)
        SetAchtergrond(teamgames, TegenKolom(game), GeenWaardeKleur);

    TotaalRijToevoegen(TeamPuntenLabel);
    TotaalRijToevoegen(EindTotaalLabel);
}

// Player rows never merge and the last totals row always does.
bool UitslagenGrid::HeeftTotaalRijen() const
{
    return Rows() >= EersteSpelerRij + 4 && m_model.MergeRow(Rows() - 1);
}

// A width for a column of a grid with aantalGames games. For 3 games, column 15 is the scratch
// total (700) and 16 and 17 are the other totals (600).
int UitslagenGrid::KolomBreedte(int kolom, int aantalGames)
{
    switch (kolom) {
    case SpelerKolom: return 2200;
    case NummerKolom: return 1;
    case HcpKolom: return 400;
    }
    if (kolom == 4 * aantalGames + 3)
        return 700;
    if (kolom == 4 * aantalGames + 4 || kolom == 4 * aantalGames + 5)
        return 600;
    // A game column's kind follows from (kolom + 1) % 4: columns 3, 4, 5 and 6 give 0, 1, 2 and 3.
    switch ((kolom + 1) % 4) {
    case 0: return 700;  // Scratch
    case 1: return 500;  // +Hcp
    case 2: return 600;  // Tegen
    default: return 400; // Pnt
    }
}

// --- Columns -------------------------------------------------------------------------------

int UitslagenGrid::AantalGames() const
{
    // For 18 columns this gives (18 - 6) / 4 = 3. Fewer than six columns, as in an emptied grid,
    // gives 0.
    return std::max(0, (Cols() - 6) / 4);
}

int UitslagenGrid::GameKolom(int game, GameKolomSoort soort)
{
    // Game 2 starts at 4 * 2 - 1 = 7, and the kind's integer value is added to that start.
    return 4 * game - 1 + int(soort);
}

int UitslagenGrid::GameVanKolom(int kolom) const
{
    // Columns before the first game and the total columns belong to no game, so they give 0.
    if (kolom < ScratchKolom(1) || kolom >= ScratchTotaalKolom())
        return 0;
    // Column 10 gives 11 / 4 = 2, so columns 7 to 10 are game 2.
    return (kolom + 1) / 4;
}

std::optional<UitslagenGrid::GameKolomSoort> UitslagenGrid::SoortVanKolom(int kolom) const
{
    if (GameVanKolom(kolom) == 0)
        return std::nullopt;
    return GameKolomSoort((kolom + 1) % 4);
}

// --- Rows ----------------------------------------------------------------------------------

int UitslagenGrid::LaatsteSpelerRij() const
{
    // When the grid has totals rows, the four totals rows follow the last player row. The -5 skips
    // them plus the count-to-index step.
    return HeeftTotaalRijen() ? Rows() - 5 : Rows() - 1;
}

int UitslagenGrid::AantalSpelerRijen() const
{
    return std::max(0, LaatsteSpelerRij() - EersteSpelerRij + 1);
}

bool UitslagenGrid::IsSpelerRij(int rij) const
{
    return rij >= EersteSpelerRij && rij <= LaatsteSpelerRij();
}

int UitslagenGrid::SpelerRijToevoegen()
{
    // With totals rows present, the new row goes in at the individual points row, which pushes the
    // four totals rows down so they stay at the bottom.
    const int rij = HeeftTotaalRijen() ? IndividuelePuntenRij() : Rows();
    m_model.AddItem(QString(), rij);
    return rij;
}

void UitslagenGrid::SpelerRijVerwijderen(int rij)
{
    // Indexes outside the player rows are ignored, so heading and totals rows cannot be removed
    // this way.
    if (IsSpelerRij(rij))
        m_model.RemoveItem(rij);
}

// --- Player rows ---------------------------------------------------------------------------

QString UitslagenGrid::SpelerTekst(int nummer, const QString& naam)
{
    // The number is padded with zeros to five characters, so 42 with name "Jan" gives "00042 Jan".
    // SpelerNummer reads those five characters back.
    return Getallen::MetNullen(nummer, 5) + " " + naam;
}

int UitslagenGrid::SpelerNummer(int rij) const
{
    // A cell whose first five characters are not a number, such as an empty row, gives 0.
    const QString nummer = Tekst(rij, SpelerKolom).left(5);
    return Getallen::IsGetal(nummer) ? Getallen::AfrondenNaarInt(Getallen::TekstNaarGetal(nummer)) : 0;
}

int UitslagenGrid::VerborgenNummer(int rij) const
{
    return IsGetal(rij, NummerKolom) ? Getallen::AfrondenNaarInt(Getal(rij, NummerKolom)) : 0;
}

const UitslagenGrid::GeladenGame* UitslagenGrid::Geladen(int game) const
{
    const auto it = m_geladenGames.constFind(game);
    return it == m_geladenGames.cend() ? nullptr : &*it;
}

bool UitslagenGrid::RijZoalsGeladen(int rij) const
{
    // A grid that was never loaded has no copy, so none of its rows count as loaded.
    const std::optional<const UitslagenGrid> geladen = ZoalsGeladen();
    if (!geladen)
        return false;
    const int geladenRij = geladen->RijMetSleutel(RijSleutel(rij));
    if (geladenRij < 0)
        return false;
    for (int kolom : {SpelerKolom, NummerKolom, HcpKolom}) {
        if (geladen->Tekst(geladenRij, kolom) != Tekst(rij, kolom))
            return false;
    }
    return true;
}

void UitslagenGrid::ScoreGetypt(int rij, int game)
{
    // A key of 0 marks a row without a key, and such a row is not recorded.
    if (const qint64 sleutel = RijSleutel(rij); sleutel != 0)
        m_getypteScores.insert({sleutel, game});
}

std::optional<QString> UitslagenGrid::GeladenPlusHcp(int rij, int game) const
{
    // The stored +Hcp text is reused only while the row's player, number and handicap match the
    // loaded row, no score was typed for that game, and the scratch text is unchanged.
    if (!RijZoalsGeladen(rij) || m_getypteScores.contains({RijSleutel(rij), game}))
        return std::nullopt;
    const std::optional<const UitslagenGrid> geladen = ZoalsGeladen();
    const int geladenRij = geladen->RijMetSleutel(RijSleutel(rij));
    if (geladen->Tekst(geladenRij, ScratchKolom(game)) != Tekst(rij, ScratchKolom(game)))
        return std::nullopt;
    return geladen->Tekst(geladenRij, PlusHcpKolom(game));
}

int UitslagenGrid::RijMetSleutel(qint64 sleutel) const
{
    // Key 0 never matches, so rows without a key are never paired with a loaded row.
    if (sleutel == 0)
        return -1;
    for (int rij = EersteSpelerRij; rij <= LaatsteSpelerRij(); ++rij) {
        if (RijSleutel(rij) == sleutel)
            return rij;
    }
    return -1;
}

bool UitslagenGrid::IsLegeRij(int rij) const
{
    return Tekst(rij, SpelerKolom).isEmpty();
}

bool UitslagenGrid::IsGemarkeerd(int rij) const
{
    return IsDoorgestreept(rij, SpelerKolom);
}

void UitslagenGrid::Markeren(int rij, bool gemarkeerd)
{
    // The strike-through is set on every column, yet IsGemarkeerd reads only the player column.
    for (int kolom = 0; kolom < Cols(); ++kolom)
        SetDoorgestreept(rij, kolom, gemarkeerd);
}

bool UitslagenGrid::IsGeteld(int rij, int game) const
{
    const int kolom = ScratchKolom(game);
    // A struck-through score is not counted even when it holds a number or a blind score.
    return !IsDoorgestreept(rij, kolom) && IsScoreOfBlind(Tekst(rij, kolom));
}

bool UitslagenGrid::HeeftSpeler(int nummer) const
{
    for (int rij = EersteSpelerRij; rij <= LaatsteSpelerRij(); ++rij) {
        if (SpelerNummer(rij) == nummer)
            return true;
    }
    return false;
}

void UitslagenGrid::SpelerZetten(int rij, int nummer, const QString& naam, const QString& hcp)
{
    SetTekst(rij, SpelerKolom, SpelerTekst(nummer, naam));
    // A number already in the hidden column is kept, so replacing the player leaves the number the
    // row was first given.
    if (!IsGetal(rij, NummerKolom))
        SetTekst(rij, NummerKolom, QString::number(nummer));
    SetTekst(rij, HcpKolom, hcp);
}

// --- Cells ---------------------------------------------------------------------------------

QStringList UitslagenGrid::Teksten() const
{
    QStringList teksten;
    // The cells are listed row after row, left to right, giving Rows * Cols entries.
    teksten.reserve(Rows() * Cols());
    for (int rij = 0; rij < Rows(); ++rij)
        for (int kolom = 0; kolom < Cols(); ++kolom)
            teksten << Tekst(rij, kolom);
    return teksten;
}

bool UitslagenGrid::IsGetal(int rij, int kolom) const
{
    return Getallen::IsGetal(Tekst(rij, kolom));
}

double UitslagenGrid::Getal(int rij, int kolom) const
{
    return Getallen::TekstNaarGetal(Tekst(rij, kolom));
}

bool UitslagenGrid::IsBlind(const QString& tekst)
{
    return tekst.startsWith(u'B');
}

std::optional<double> UitslagenGrid::BlindScore(const QString& tekst)
{
    // Only a "B" followed by a number is a blind score. "B150" gives 150.
    if (!IsBlind(tekst) || !Getallen::IsGetal(tekst.mid(1)))
        return std::nullopt;
    return Getallen::TekstNaarGetal(tekst.mid(1));
}

bool UitslagenGrid::IsScoreOfBlind(const QString& tekst)
{
    return Getallen::IsGetal(tekst) || IsBlind(tekst);
}

std::optional<int> UitslagenGrid::BlindMetHcp(const QString& tekst, int handicap)
{
    const std::optional<double> blind = BlindScore(tekst);
    if (!blind)
        return std::nullopt;
    const int metHcp = Getallen::AfrondenNaarInt(*blind) + handicap;
    // "B150" with handicap 20 gives 170. A total below 1 counts as no value.
    return metHcp >= 1 ? std::optional<int>(metHcp) : std::nullopt;
}

int UitslagenGrid::ScratchWaarde(const QString& tekst)
{
    if (Getallen::IsGetal(tekst))
        return Getallen::AfrondenNaarInt(Getallen::TekstNaarGetal(tekst));
    // A blind text gives its rounded blind score, and any other text gives 0.
    return Getallen::AfrondenNaarInt(BlindScore(tekst).value_or(0));
}

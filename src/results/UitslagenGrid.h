#pragma once

#include "data/UitslagVelden.h"
#include "platform/GridModel.h"
#include "results/OpgeslagenRijen.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <QHash>
#include <QSet>

#include <array>
#include <memory>
#include <optional>

// One result grid of a match, on a GridModel without any widget: the form shows it in a Grid,
// the loading, the calculation and the save read and write it here.
//
// Columns: Speler (0), the hidden number column (1), Hcp (2), then per game g (1 to n) Scratch,
// +Hcp, Tegen and Pnt at 4g-1 to 4g+2, and the Scratch, +Hcp and Pnt totals at Cols-3 to Cols-1.
// Rows: two header rows, the player rows from row 2 on, then the four totals rows: individual
// points (Rows-4), Teamgames (Rows-3), team points (Rows-2) and the grand total (Rows-1).
// While the grid is being built the totals rows do not exist yet and the player rows run to
// the last row.
class UitslagenGrid {
public:
    enum class GameKolomSoort { Scratch, PlusHcp, Tegen, Pnt };

    static constexpr int SpelerKolom = 0;
    static constexpr int NummerKolom = 1;
    static constexpr int HcpKolom = 2;

    static constexpr int GameKopRij = 0;
    static constexpr int KolomKopRij = 1;
    static constexpr int EersteSpelerRij = 2;

    static inline const QString IndividuelePuntenLabel = "Totaal aantal individuele punten: ";
    static inline const QString TeamgamesLabel = "Teamgames:";
    static inline const QString TeamPuntenLabel = "Totaal aantal punten voor teamgames en teamserie: ";
    static inline const QString EindTotaalLabel = "Totaal aantal punten deze speelronde: ";

    static inline const QColor Wit{255, 255, 255};
    // The Tegen cells of the Teamgames row never hold a value; this shade says so. It is
    // neither white nor one of the opponent colours.
    static inline const QColor GeenWaardeKleur{192, 192, 192};

    explicit UitslagenGrid(GridModel& model) : m_model(model) {}

    GridModel& Model() { return m_model; }
    const GridModel& Model() const { return m_model; }
    int Rows() const { return m_model.Rows(); }
    int Cols() const { return m_model.Cols(); }

    // --- Building ---
    void Leegmaken();
    void Opbouwen(int aantalGames, int aantalSpelers);
    void TotaalRijenToevoegen();
    bool HeeftTotaalRijen() const;
    static int KolomBreedte(int kolom, int aantalGames);

    // --- Columns ---
    int AantalGames() const;
    static int GameKolom(int game, GameKolomSoort soort);
    static int ScratchKolom(int game) { return 4 * game - 1; }
    static int PlusHcpKolom(int game) { return 4 * game; }
    static int TegenKolom(int game) { return 4 * game + 1; }
    static int PntKolom(int game) { return 4 * game + 2; }
    int GameVanKolom(int kolom) const;
    std::optional<GameKolomSoort> SoortVanKolom(int kolom) const;
    int ScratchTotaalKolom() const { return Cols() - 3; }
    int PlusHcpTotaalKolom() const { return Cols() - 2; }
    int PntTotaalKolom() const { return Cols() - 1; }

    // --- Rows ---
    int LaatsteSpelerRij() const;
    int AantalSpelerRijen() const;
    bool IsSpelerRij(int rij) const;
    int IndividuelePuntenRij() const { return Rows() - 4; }
    int TeamgamesRij() const { return Rows() - 3; }
    int TeamPuntenRij() const { return Rows() - 2; }
    int EindTotaalRij() const { return Rows() - 1; }
    int SpelerRijToevoegen();
    void SpelerRijVerwijderen(int rij);

    // --- Player rows ---
    static QString SpelerTekst(int nummer, const QString& naam);
    int SpelerNummer(int rij) const;
    int VerborgenNummer(int rij) const;
    bool IsLegeRij(int rij) const;
    bool IsGemarkeerd(int rij) const;
    void Markeren(int rij, bool gemarkeerd);
    bool IsGeteld(int rij, int game) const;
    // Whether a player row, marked or not, holds the member.
    bool HeeftSpeler(int nummer) const;
    // A member in place of the row's player: his number and name, his number also in the hidden
    // column when that holds none yet (it keeps the player the row was loaded with), his handicap.
    void SpelerZetten(int rij, int nummer, const QString& naam, const QString& hcp);

    // --- Cells ---
    QString Tekst(int rij, int kolom) const { return m_model.TextMatrix(rij, kolom); }
    void SetTekst(int rij, int kolom, const QString& tekst) { m_model.SetTextMatrix(rij, kolom, tekst); }
    void Kop(int rij, int kolom, const QString& tekst);
    bool IsGetal(int rij, int kolom) const;
    double Getal(int rij, int kolom) const;
    // The text of every cell, row by row.
    QStringList Teksten() const;
    bool IsDoorgestreept(int rij, int kolom) const { return m_model.CellFontStrikeThrough(rij, kolom); }
    void SetDoorgestreept(int rij, int kolom, bool aan) { m_model.SetCellFontStrikeThrough(rij, kolom, aan); }
    bool IsVet(int rij, int kolom) const { return m_model.CellFontBold(rij, kolom); }
    void SetVet(int rij, int kolom, bool vet) { m_model.SetCellFontBold(rij, kolom, vet); }
    QColor Achtergrond(int rij, int kolom) const { return m_model.CellBackColor(rij, kolom); }
    void SetAchtergrond(int rij, int kolom, const QColor& kleur) { m_model.SetCellBackColor(rij, kolom, kleur); }

    // --- Scratch texts: a score (187), a blind score (B150) or "B" alone ---
    static bool IsBlind(const QString& tekst);
    static std::optional<double> BlindScore(const QString& tekst);
    static bool IsScoreOfBlind(const QString& tekst);
    static int ScratchWaarde(const QString& tekst);
    // A blind game's +Hcp: its pins plus the row's handicap, nothing below 1 or for "B" alone.
    static std::optional<int> BlindMetHcp(const QString& tekst, int handicap);

    // --- The stored game rows the grid was loaded from ---
    // A loaded player row carries a key of its own (the model's RowData; 0 for a row the user
    // added), so each stored slot keeps its row wherever rows are inserted or removed.
    static constexpr int AantalSlots = UitslagVelden::AantalSlots;
    struct GeladenGame {
        qint64 rijId = 0;                              // the stored row's own number
        std::array<qint64, AantalSlots + 1> rijSleutel{};  // per slot 1..8: the key of its row; 0: none
        std::array<bool, AantalSlots + 1> zonderScore{};   // the slot names a player without a score
        std::array<QVariant, AantalSlots + 1> tegenstander{};  // a scored slot's opponent; null: none stored
    };
    void GeladenGameZetten(int game, const GeladenGame& geladen) { m_geladenGames.insert(game, geladen); }
    const GeladenGame* Geladen(int game) const;
    qint64 RijSleutel(int rij) const { return m_model.RowData(rij); }
    void SetRijSleutel(int rij, qint64 sleutel) { m_model.SetRowData(rij, sleutel); }
    int RijMetSleutel(qint64 sleutel) const;
    // Keeps the grid as it stands right after loading, so the save can tell what changed since.
    void GeladenVastleggen()
    {
        m_geladenModel = std::make_shared<GridModel>(m_model);
        m_getypteScores.clear();
    }
    // The team's stored rows of the round as the load read them; nothing when the grid was not
    // loaded for a team.
    void OpgeslagenRijenZetten(OpgeslagenRijen::Rijen rijen)
    {
        m_opgeslagenRijen = std::make_shared<const OpgeslagenRijen::Rijen>(std::move(rijen));
    }
    const OpgeslagenRijen::Rijen* Opgeslagen() const { return m_opgeslagenRijen.get(); }
    // A key reached the game's Scratch cell of the row since the grid was loaded.
    void ScoreGetypt(int rij, int game);
    // The +Hcp the game's Scratch cell was loaded with, where that cell is as loaded: in a row that
    // holds the player and Hcp it was loaded with, with its loaded text, and no key typed into it
    // since (not even one that gave it its loaded text again). Nothing otherwise.
    std::optional<QString> GeladenPlusHcp(int rij, int game) const;
    // The grid as it stood right after loading; nothing when it was not loaded.
    std::optional<const UitslagenGrid> ZoalsGeladen() const
    {
        if (!m_geladenModel)
            return std::nullopt;
        return UitslagenGrid(*m_geladenModel);
    }

private:
    void TotaalRijToevoegen(const QString& label);
    // The row holds the player and the Hcp it was loaded with (a row the user added never does).
    bool RijZoalsGeladen(int rij) const;

    GridModel& m_model;
    QHash<int, GeladenGame> m_geladenGames;
    std::shared_ptr<GridModel> m_geladenModel;  // never changed once kept
    std::shared_ptr<const OpgeslagenRijen::Rijen> m_opgeslagenRijen;
    QSet<QPair<qint64, int>> m_getypteScores;  // by the loaded row's key and the game
};

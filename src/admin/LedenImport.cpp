#include "admin/LedenImport.h"

#include "data/DE1.h"
#include "data/Veldwaarde.h"
#include "data/Verbinding.h"
#include "platform/CsvLezer.h"
#include "platform/Getallen.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace LedenImport {

namespace {

using Veldwaarde::HoogsteSpelerNummer;

bool IsCijferReeks(const QString& tekst)
{
    return !tekst.isEmpty() && std::all_of(tekst.begin(), tekst.end(), [](QChar c) { return c >= '0' && c <= '9'; });
}

bool PastInInt(const QString& cijfers)
{
    bool past = false;
    cijfers.toInt(&past);
    return past;
}

QString Naam(const QString& voorvoegsel, const QString& achternaam)
{
    return voorvoegsel.isEmpty() ? achternaam : voorvoegsel + ' ' + achternaam;
}

// The member of the single-column reading: one text per line, split at every comma.
NbfLid UitDelen(const QStringList& d)
{
    return {d[0], Naam(d[3], d[1]), d[5], d[4], d[9] + ' ' + d[10] + d[11], d[12], d[13], d[20], d[21], d[23]};
}

NbfLid UitVelden(const QStringList& v)
{
    QString adres = v[9];
    if (!v[10].isEmpty())
        adres += ' ' + v[10];
    adres += v[11];
    return {v[0], Naam(v[3], v[1]), v[5], v[4], adres, v[12], v[13], v[20], v[21], v[23]};
}

// The lowest free member number, found as EersteVrijeSpelerNummer finds it. Within one import
// members are only added, so the lowest free number never goes down: the search goes on from
// where it stopped instead of starting over at 1.
class VrijeNummers {
public:
    explicit VrijeNummers(const QSqlDatabase& db) : bezet_(HoogsteSpelerNummer + 1, false)
    {
        Verbinding::HerhaaldeOpdracht nummers(db, "SELECT SpelerNummer FROM Spelers WHERE SpelerNummer BETWEEN 1 AND ?");
        nummers.Binden(1, HoogsteSpelerNummer);
        nummers.ElkeRij([this](qint64 nummer) { bezet_[nummer] = true; });
    }

    // 0 when every number is taken.
    int Eerste()
    {
        while (kandidaat_ <= HoogsteSpelerNummer && bezet_[kandidaat_])
            ++kandidaat_;
        return kandidaat_ <= HoogsteSpelerNummer ? kandidaat_ : 0;
    }

    void Nemen(int nummer) { bezet_[nummer] = true; }

private:
    std::vector<bool> bezet_;
    int kandidaat_ = 1;
};

}  // namespace

QString BestandsNaamFout(const QString& bestandsNaam)
{
    if (!bestandsNaam.endsWith(QStringLiteral("csv"), Qt::CaseSensitive))
        return "Ongeldige bestandsnaam. Bestand moet een .csv bestand zijn";
    if (bestandsNaam.contains(' '))
        return "Ongeldige bestandsnaam. Verwijder de spaties uit de bestandsnaam en probeer opnieuw.";
    return {};
}

std::optional<int> NbfNummer(const QString& cel)
{
    // Read digit by digit, without a copy: it runs several times for every member of a file.
    const QStringView cijfers = QStringView(cel).trimmed();
    if (cijfers.isEmpty())
        return std::nullopt;
    qint64 nummer = 0;
    for (const QChar c : cijfers) {
        if (c < '0' || c > '9')
            return std::nullopt;
        nummer = nummer * 10 + (c.unicode() - '0');
        if (nummer > std::numeric_limits<int>::max())
            return std::nullopt;
    }
    if (nummer == 0)
        return std::nullopt;
    return static_cast<int>(nummer);
}

QString AlleenCijfers(const QString& tekst)
{
    QString cijfers(tekst.size(), Qt::Uninitialized);
    QChar* uit = cijfers.data();
    qsizetype aantal = 0;
    for (const QChar c : tekst) {
        if (c >= '0' && c <= '9')
            uit[aantal++] = c;
    }
    if (aantal == 0)
        return {};
    cijfers.truncate(aantal);
    return cijfers;
}

Inlezing Inlezen(const QString& pad)
{
    const CsvLezer::Tekst bestand = CsvLezer::TekstLezen(pad);
    if (!bestand.fout.isEmpty())
        return {{}, bestand.fout};
    return UitTekst(bestand.tekst);
}

Inlezing UitTekst(const QString& tekst)
{
    // A header of one column means the file is not split by commas as a whole: each line is
    // then one text, split at every comma with no regard to quotes.
    const QString eersteRegel = CsvLezer::EersteRegel(tekst);
    if (eersteRegel.isEmpty())
        return {};
    const CsvLezer::Bestand kop = CsvLezer::Splitsen(eersteRegel, true, MinimumVelden);
    if (!kop.fout.isEmpty())
        return {{}, kop.fout};
    const bool eenKolom = kop.records.first().velden.size() == 1;
    if (!eenKolom && kop.records.first().velden.size() < MinimumVelden)
        return {{}, QString("Het bestand heeft minder dan %1 kolommen.").arg(MinimumVelden)};

    // Record by record, keeping only the fields that are used, so that the memory taken stays
    // in proportion to the file whatever it holds.
    Inlezing inlezing;
    bool kopGelezen = false;
    QString fout = CsvLezer::Doorlopen(tekst, !eenKolom, MinimumVelden, [&](CsvLezer::Record& record) {
        if (!kopGelezen) {
            kopGelezen = true;
            return true;
        }
        const QStringList& velden = record.velden;
        if (velden.size() < MinimumVelden) {
            inlezing.fout = QString("Regel %1 heeft minder dan %2 velden.").arg(record.regel).arg(MinimumVelden);
            return false;
        }
        if (const QString nummer = velden[0].trimmed(); IsCijferReeks(nummer) && !PastInInt(nummer)) {
            inlezing.fout = QString("Regel %1: het NBF nummer %2 is te groot.")
                                .arg(record.regel)
                                .arg(CsvLezer::Citaat(nummer));
            return false;
        }
        if (inlezing.leden.size() == MaximumLeden) {
            inlezing.fout = QString("Het bestand bevat meer dan %1 leden en wordt niet ingelezen.").arg(MaximumLeden);
            return false;
        }
        inlezing.leden.append(eenKolom ? UitDelen(velden) : UitVelden(velden));
        return true;
    });
    if (!fout.isEmpty())
        inlezing.fout = fout;
    if (!inlezing.fout.isEmpty())
        inlezing.leden.clear();
    return inlezing;
}

QList<Markering> Markeren(const QList<NbfLid>& leden)
{
    // The questions of NBFnummerInGebruik and NaamInGebruik for a member not yet numbered (0),
    // prepared once for the whole file.
    const QSqlDatabase db = DE1::Hoofd();
    // Inside one transaction the questions share its lock on the file, instead of each taking
    // and releasing one; nothing is written.
    Transactie lezen(db);
    Verbinding::HerhaaldeOpdracht nbfInGebruik(db, "SELECT 1 FROM Spelers WHERE NBFNummer = ? LIMIT 1");
    Verbinding::HerhaaldeOpdracht naamInGebruik(
        db, "SELECT 1 FROM Spelers WHERE Naam = ? AND VoorNaam = ? AND NBFNummer <> ? AND SpelerNummer <> 0 LIMIT 1");
    QList<Markering> markeringen(leden.size());
    for (qsizetype i = 0; i < leden.size(); ++i) {
        if (const auto nbf = NbfNummer(leden[i].nbfNummer)) {
            nbfInGebruik.Binden(1, *nbf);
            markeringen[i].nbfNummer = nbfInGebruik.Eerste().has_value();
        }
    }
    for (qsizetype i = 0; i < leden.size(); ++i) {
        const NbfLid& lid = leden[i];
        naamInGebruik.Binden(1, lid.naam);
        naamInGebruik.Binden(2, lid.voorNaam);
        naamInGebruik.Binden(3, NbfNummer(lid.nbfNummer).value_or(0));
        markeringen[i].naam = naamInGebruik.Eerste().has_value();
    }
    return markeringen;
}

int Opslaan(const QList<NbfLid>& leden, int vereniging, const std::function<void()>& naElkeRij)
{
    const QSqlDatabase db = DE1::Hoofd();
    Transactie transactie(db);
    VrijeNummers vrij(db);
    Verbinding::HerhaaldeOpdracht zoekOpNbf(db, "SELECT rowid FROM Spelers WHERE NBFNummer = ? ORDER BY rowid LIMIT 1");
    Verbinding::HerhaaldeOpdracht zoekOpNaam(
        db, "SELECT rowid FROM Spelers WHERE Naam = ? AND VoorNaam = ? ORDER BY rowid LIMIT 1");
    Verbinding::HerhaaldeOpdracht bijwerken(
        db, "UPDATE Spelers SET NBFNummer = ?, Naam = ?, VoorNaam = ?, MV = ?, Adres = ?, PostCode = ?, Plaats = ?, "
            "Email = ?, Telefoon = ?, Mobiel = ?, Vereniging = ? WHERE rowid = ?");
    Verbinding::HerhaaldeOpdracht toevoegen(
        db, "INSERT INTO Spelers (NBFNummer, Naam, VoorNaam, MV, Adres, PostCode, Plaats, Email, Telefoon, Mobiel, "
            "Vereniging, SpelerNummer) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

    // The member's values, in the order of both the update and the insert. An empty cell is
    // stored and compared as an empty text, never as "no value".
    const auto waardenBinden = [vereniging](Verbinding::HerhaaldeOpdracht& opdracht, int nbf, const NbfLid& lid) {
        opdracht.Binden(1, nbf);
        opdracht.Binden(2, lid.naam);
        opdracht.Binden(3, lid.voorNaam);
        opdracht.Binden(4, lid.mv);
        opdracht.Binden(5, lid.adres);
        opdracht.Binden(6, lid.postCode);
        opdracht.Binden(7, lid.plaats);
        opdracht.Binden(8, lid.email);
        opdracht.Binden(9, AlleenCijfers(lid.telefoon));
        opdracht.Binden(10, AlleenCijfers(lid.mobiel));
        opdracht.Binden(11, vereniging);
    };

    int opgeslagen = 0;
    for (const NbfLid& lid : leden) {
        if (const auto nbf = NbfNummer(lid.nbfNummer)) {
            zoekOpNbf.Binden(1, *nbf);
            std::optional<qint64> rij = zoekOpNbf.Eerste();
            if (!rij) {
                zoekOpNaam.Binden(1, lid.naam);
                zoekOpNaam.Binden(2, lid.voorNaam);
                rij = zoekOpNaam.Eerste();
            }
            if (rij) {
                waardenBinden(bijwerken, *nbf, lid);
                bijwerken.Binden(12, *rij);
                bijwerken.Uitvoeren();
            } else {
                const int nummer = vrij.Eerste();
                if (nummer == 0)
                    throw ImportFout(QString("Er is geen vrij spelernummer meer voor %1 %2: de nummers 1 tot en "
                                             "met %3 zijn alle in gebruik.")
                                         .arg(lid.voorNaam, lid.naam)
                                         .arg(HoogsteSpelerNummer));
                vrij.Nemen(nummer);
                waardenBinden(toevoegen, *nbf, lid);
                toevoegen.Binden(12, nummer);
                toevoegen.Uitvoeren();
            }
            ++opgeslagen;
        }
        if (naElkeRij)
            naElkeRij();
    }
    transactie.Bevestigen();
    return opgeslagen;
}

}  // namespace LedenImport

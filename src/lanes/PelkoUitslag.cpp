/*
 * Parses one fixed-width Pelko result record into a Record: four header fields at positions 1 to
 * 12, then one 19-byte block per slot from position 13. Each number field goes through VeldLezen,
 * which checks for digits and for the field's range. On the first bad field, the message naming
 * that field, its positions and its readable contents lands in the Lezing's fout, and reading
 * stops with no record. Bytes past RecordLengte are never looked at.
 */
#include "lanes/PelkoUitslag.h"

#include "lanes/Cijfervelden.h"
#include "platform/Getallen.h"

namespace PelkoUitslag {

namespace {

// Slot i starts at 13 + 19 * i; slot 2 (i = 1) starts at 32: member 32-36, score 37-39, handicap
// 40-41, opponent 42-46, blind marker 47-50.
constexpr int BlokLengte = 19;
constexpr int EersteBlok = 13;

struct Veld {
    QString naam;
    int positie;
    int breedte;
    int minimum;
    int maximum;
};

// The value of a number field, or the reason it is none, in the words of the message.
std::optional<int> VeldLezen(const QByteArray& bytes, const Veld& veld, QString& fout)
{
    // Positions are 1-based and inclusive: position 4 with width 3 reads "4-6".
    const QString plaats = QString("%1 op positie %2-%3").arg(veld.naam).arg(veld.positie).arg(veld.positie + veld.breedte - 1);
    // mid is 0-based, hence the - 1; the raw contents are quoted in both messages.
    const QString inhoud = Cijfervelden::Leesbaar(bytes.mid(veld.positie - 1, veld.breedte));
    const std::optional<int> getal = Cijfervelden::Getal(bytes, veld.positie, veld.breedte);
    if (!getal) {
        fout = QString("%1 is geen getal (\"%2\")").arg(plaats, inhoud);
        return std::nullopt;
    }
    if (*getal < veld.minimum || *getal > veld.maximum) {
        fout = QString("%1 ligt niet tussen %2 en %3 (\"%4\")").arg(plaats).arg(veld.minimum).arg(veld.maximum).arg(inhoud);
        return std::nullopt;
    }
    return getal;
}

}  // namespace

QString Slot::SpelerGame() const
{
    // Only a blind score gets the "B" prefix; a field of 095 becomes "95" through QString::number.
    return (blind ? QStringLiteral("B") : QString()) + QString::number(score);
}

Lezing Lezen(const QByteArray& bytes)
{
    Lezing lezing;
    // Checked up front so every field below lies inside the bytes.
    if (bytes.size() < RecordLengte) {
        lezing.fout = QString("het bestand is korter dan %1 tekens").arg(RecordLengte);
        return lezing;
    }
    Record record;
    QString& fout = lezing.fout;
    // Header fields use minimum 1, so a 0 is refused; on failure the target gets 0, but the record
    // is dropped anyway.
    const auto kop = [&](const QString& naam, int positie, int breedte, int maximum, int& doel) {
        const std::optional<int> waarde = VeldLezen(bytes, {naam, positie, breedte, 1, maximum}, fout);
        doel = waarde.value_or(0);
        return waarde.has_value();
    };
    // The || chain stops at the first failing field, so fout keeps that field's message alone.
    if (!kop("het leaguenummer", 1, 3, 999, record.leagueNummer) || !kop("de speelronde", 4, 3, 999, record.speelronde)
        || !kop("het teamnummer", 7, 4, 9999, record.teamNummer) || !kop("het gamenummer", 11, 2, 99, record.game))
        return lezing;

    for (int i = 0; i < AantalSlots; ++i) {
        const int begin = EersteBlok + BlokLengte * i;
        const QString speler = QString(" van speler %1").arg(i + 1);
        const Veld velden[] = {{"het spelernummer" + speler, begin, 5, 0, 99999},
                               {"de score" + speler, begin + 5, 3, 0, 300},
                               {"de handicap" + speler, begin + 8, 2, 0, 99},
                               {"de tegenstander" + speler, begin + 10, 5, 0, 99999}};
        int* doelen[] = {&record.spelers[i].spelerNummer, &record.spelers[i].score, &record.spelers[i].handicap,
                         &record.spelers[i].tegenstander};
        for (int v = 0; v < 4; ++v) {
            const std::optional<int> waarde = VeldLezen(bytes, velden[v], fout);
            if (!waarde)
                return lezing;
            *doelen[v] = *waarde;
        }
        // The marker of a blind score: any text that holds a number, such as "   1".
        record.spelers[i].blind = Getallen::IsGetal(QString::fromLatin1(bytes.mid(begin + 15 - 1, 4)));
    }
    // The record is set only after every slot has been read, so a partly read record never leaves
    // this function.
    lezing.record = record;
    return lezing;
}

}  // namespace PelkoUitslag

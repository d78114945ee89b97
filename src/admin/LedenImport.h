#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>

// One member of the federation's member file as the import grid shows it: its columns 1 to 10.
struct NbfLid {
    QString nbfNummer;
    QString naam;  // the name prefix, a blank and the surname
    QString voorNaam;
    QString mv;
    QString adres;
    QString postCode;
    QString plaats;
    QString email;
    QString telefoon;
    QString mobiel;
};
Q_DECLARE_TYPEINFO(NbfLid, Q_RELOCATABLE_TYPE);

// Why an import stops; the text is for the user.
class ImportFout : public std::runtime_error {
public:
    explicit ImportFout(const QString& tekst) : std::runtime_error(tekst.toStdString()), tekst_(tekst) {}
    QString Tekst() const { return tekst_; }

private:
    QString tekst_;
};

// Takes members over from the national bowling federation's member file (NbfLedenbestand):
// a comma-separated text file with a header line and at least 24 fields per member, taken by
// their position.
namespace LedenImport {

inline constexpr int MinimumVelden = 24;
// Twice the members of the federation's whole file; a file with more is refused, so that the
// memory and the screen stay bounded also for a file of many short lines.
inline constexpr qsizetype MaximumLeden = 200000;

// The message for a file name the import refuses; empty when the name is accepted.
QString BestandsNaamFout(const QString& bestandsNaam);

struct Inlezing {
    QList<NbfLid> leden;  // in file order; empty for a file without members
    QString fout;         // why the file cannot be taken; nothing of it is then used
};
// The file is read as CsvLezer::TekstLezen reads it, so a file above its size limit is refused.
Inlezing Inlezen(const QString& pad);
Inlezing UitTekst(const QString& tekst);

// The federation number a cell holds: a positive whole number written in digits only (blanks
// around them allowed) that fits in 32 bits; nothing for any other cell, "0", "-7" and "0,4"
// included, so a member without a federation number (0) is never matched.
std::optional<int> NbfNummer(const QString& cel);

// The digits 0-9 of a telephone number, in their order.
QString AlleenCijfers(const QString& tekst);

// Which cells of a member's grid row show that Spelers already holds the member: the federation
// number when a member has it, the names when a member of that name has another federation number.
struct Markering {
    bool nbfNummer = false;
    bool naam = false;
};
QList<Markering> Markeren(const QList<NbfLid>& leden);

// Stores every member whose federation number cell holds a federation number, in order: into the member
// with that federation number, else into the member of that surname and first name, else into a
// new member under the lowest free member number. All of it is kept or nothing: on a failure
// this throws (DatabaseFout, or ImportFout when no member number is free) and Spelers is as it
// was. naElkeRij is called after every member, stored or skipped. Returns how many were stored.
int Opslaan(const QList<NbfLid>& leden, int vereniging, const std::function<void()>& naElkeRij = {});

}  // namespace LedenImport

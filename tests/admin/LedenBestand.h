#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>

// The federation's member file as the import reads it: the header line and member lines of
// 24 comma-separated fields.
inline const QByteArray Kop =
    "Relatienummer,Achternaam,Roepnaam,Tussenvoegsel,Geslacht,Voornaam,Geboortedatum,Vereniging,"
    "Lid sinds,Straat,Huisnummer,Toevoeging,Postcode,Plaats,Land,Categorie,Licentie,Functie,Team,"
    "Bond,Email,Telefoon,Fax,Mobiel\r\n";

// A member line with 24 fields, filled at the given positions.
inline QByteArray Regel(const std::map<int, QString>& velden, int aantal = 24)
{
    QStringList delen(aantal);
    for (const auto& [positie, waarde] : velden)
        delen[positie] = waarde;
    return delen.join(',').toUtf8() + "\r\n";
}

inline QByteArray Lid(const QString& nbf, const QString& achternaam, const QString& voornaam,
                      const QString& voorvoegsel = QString())
{
    return Regel({{0, nbf}, {1, achternaam}, {3, voorvoegsel}, {4, "M"}, {5, voornaam}});
}

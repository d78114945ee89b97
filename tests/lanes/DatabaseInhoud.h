#pragma once

#include "data/DE1.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

// The rows of one table of the main database as text ("Tabel: v1|v2|...", Null for a NULL),
// sorted; only the rows that meet the condition when one is given.
inline std::vector<std::string> TabelInhoud(const QString& tabel, const QString& voorwaarde = QString())
{
    QSqlQuery rijen(DE1::Hoofd());
    rijen.exec("SELECT * FROM \"" + tabel + "\"" + (voorwaarde.isEmpty() ? QString() : " WHERE " + voorwaarde));
    std::vector<std::string> inhoud;
    while (rijen.next()) {
        QStringList velden;
        for (int i = 0; i < rijen.record().count(); ++i)
            velden << (rijen.isNull(i) ? "Null" : rijen.value(i).toString());
        inhoud.push_back((tabel + ": " + velden.join('|')).toStdString());
    }
    std::sort(inhoud.begin(), inhoud.end());
    return inhoud;
}

// Every row of every table of the main database, as TabelInhoud gives them: two dumps are equal
// exactly when nothing was stored or deleted.
inline std::vector<std::string> DatabaseInhoud()
{
    std::vector<std::string> regels;
    QSqlQuery tabellen(DE1::Hoofd());
    tabellen.exec("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    while (tabellen.next()) {
        const std::vector<std::string> inhoud = TabelInhoud(tabellen.value(0).toString());
        regels.insert(regels.end(), inhoud.begin(), inhoud.end());
    }
    return regels;
}

// A dump one row a line, for the message of a failing test.
inline std::string Regels(const std::vector<std::string>& regels)
{
    std::string tekst;
    for (const std::string& regel : regels)
        tekst += "  " + regel + "\n";
    return tekst;
}

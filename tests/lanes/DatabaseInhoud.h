#pragma once

#include "data/DE1.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

// Every row of every table of the main database as text ("Tabel: v1|v2|...", Null for a NULL),
// sorted within each table: two dumps are equal exactly when nothing was stored or deleted.
inline std::vector<std::string> DatabaseInhoud()
{
    std::vector<std::string> regels;
    QSqlQuery tabellen(DE1::Hoofd());
    tabellen.exec("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    while (tabellen.next()) {
        const QString tabel = tabellen.value(0).toString();
        QSqlQuery rijen(DE1::Hoofd());
        rijen.exec("SELECT * FROM \"" + tabel + "\"");
        std::vector<std::string> inhoud;
        while (rijen.next()) {
            QStringList velden;
            for (int i = 0; i < rijen.record().count(); ++i)
                velden << (rijen.isNull(i) ? "Null" : rijen.value(i).toString());
            inhoud.push_back((tabel + ": " + velden.join('|')).toStdString());
        }
        std::sort(inhoud.begin(), inhoud.end());
        regels.insert(regels.end(), inhoud.begin(), inhoud.end());
    }
    return regels;
}

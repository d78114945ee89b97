#pragma once

#include "core/Mod1.h"
#include "data/Verbinding.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

// Another program on the main database for as long as this lives: its own connection runs the
// statements (a lock such as "BEGIN IMMEDIATE", "BEGIN EXCLUSIVE", or "BEGIN" and a read) and at
// the end rolls its transaction back and closes.
class AnderProgrammaSlot {
public:
    explicit AnderProgrammaSlot(const QStringList& opdrachten, const QString& pad = Mod1::DataPad("Vendrix.mdb"))
        : m_ander(Verbinding::Openen(Naam, pad))
    {
        for (const QString& opdracht : opdrachten)
            Verbinding::Uitvoeren(m_ander, opdracht);
    }
    ~AnderProgrammaSlot()
    {
        QSqlQuery(m_ander).exec("ROLLBACK");
        m_ander = QSqlDatabase();
        Verbinding::Sluiten(Naam);
    }
    AnderProgrammaSlot(const AnderProgrammaSlot&) = delete;
    AnderProgrammaSlot& operator=(const AnderProgrammaSlot&) = delete;

private:
    static inline const QString Naam = QStringLiteral("AnderProgramma");
    QSqlDatabase m_ander;
};

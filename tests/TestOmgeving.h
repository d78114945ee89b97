/*
 * Builds a fresh run for each test: SetUp empties the program-wide values, points the program and
 * scoring folders into a temporary folder, creates and opens both databases, then routes dialogs
 * to the scripted ones. TearDown undoes this in reverse order. The helpers write and read through
 * the open main connection.
 */
#pragma once

#include "core/Mod1.h"
#include "data/Aanmaken.h"
#include "data/DE1.h"
#include "data/Verbinding.h"
#include "platform/Dialogen.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A fresh program folder with an empty database and setup store, opened as at start-up,
// scripted dialogs and the program-wide values of a new run.
class TestOmgeving : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(map.isValid());
        // Reset comes before the folders are set, so no value from an earlier test carries over.
        Mod1::Reset();
        Mod1::ProgrammaMap = map.path();
        Mod1::ScoringMap = map.filePath("scoring");
        QDir(map.path()).mkpath("Data");
        Aanmaken::HoofdDatabase(Mod1::DataPad("Vendrix.mdb"));
        // Subclasses change the setup rows by overriding SetupRijen.
        Aanmaken::SetupStore(Mod1::DataPad("Setup.mdb"), SetupRijen());
        DE1::Connection1Openen(Mod1::DataPad("Vendrix.mdb"));
        DE1::conSetupOpenen(Mod1::DataPad("Setup.mdb"));
        Dialogen::Installeer(&dialogen);
    }

    void TearDown() override
    {
        // Dialogs are uninstalled first, so nothing closing afterwards reaches the scripted
        // dialogs.
        Dialogen::Installeer(nullptr);
        DE1::Sluiten();
        Mod1::Reset();
    }

    virtual QList<QPair<QString, QString>> SetupRijen() const { return Aanmaken::StandaardSetup(); }

    void Sql(const QString& sql, const QVariantList& parameters = {})
    {
        Verbinding::Uitvoeren(DE1::Hoofd(), sql, parameters);
    }

    void SpelerToevoegen(int nummer, const QString& voorNaam, const QString& naam, int nbf = 0,
                         const QString& mv = "M")
    {
        Sql("INSERT INTO Spelers (SpelerNummer, VoorNaam, Naam, NBFNummer, MV) VALUES (?, ?, ?, ?, ?)",
            {nummer, voorNaam, naam, nbf, mv});
    }

    QVariant Waarde(const QString& sql, const QVariantList& parameters = {})
    {
        auto rs = DE1::PrivaatOpenen(sql, parameters);
        // With no row the result is an invalid QVariant, which tests can check with isValid.
        return rs->AantalRijen() == 0 ? QVariant() : rs->Veld(0);
    }

    QTemporaryDir map;
    GescripteDialogen dialogen;
};

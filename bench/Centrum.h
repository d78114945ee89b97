#pragma once

// The made-up centre database (of ten seasons unless told) in a program folder of its own, opened as the program
// opens it, with the last round's first complete match of the latest season as its working league.

#include "centrum/CentrumDatabase.h"
#include "core/Mod1.h"
#include "data/Aanmaken.h"
#include "data/DE1.h"
#include "platform/Dialogen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <stdexcept>

class Centrum {
public:
    explicit Centrum(const CentrumDatabase::Omvang& omvang_ = {}) : omvang(omvang_)
    {
        Dialogen::Installeer(&dialogen);
        Mod1::ProgrammaMap = map_.path();
        Mod1::ScoringMap = map_.filePath("scoring");
        QDir(map_.path()).mkpath("Data");
        pad = Mod1::DataPad("Vendrix.mdb");
        Aanmaken::HoofdDatabase(pad);
        Aanmaken::SetupStore(Mod1::DataPad("Setup.mdb"), Aanmaken::StandaardSetup());
        DE1::Connection1Openen(pad);
        DE1::conSetupOpenen(Mod1::DataPad("Setup.mdb"));
        Mod1::AantalBanen = omvang.teams;

        QElapsedTimer klok;
        klok.start();
        wedstrijden = CentrumDatabase::Maken(omvang);
        std::fprintf(stderr, "Centrumdatabase: %lld wedstrijden in %.1f s\n", qlonglong(wedstrijden.size()),
                     klok.elapsed() / 1000.0);

        const int seizoen = omvang.eersteSeizoen + omvang.seizoenen - 1;
        for (const CentrumDatabase::Wedstrijd& w : wedstrijden) {
            if (w.seizoen == seizoen && w.ronde == omvang.rondes && Volledig(w)) {
                wedstrijd = w;
                break;
            }
        }
        if (wedstrijd.ronde == 0)
            throw std::runtime_error("Geen volledige wedstrijd in de laatste ronde.");
        CentrumDatabase::WerkLeagueKiezen(wedstrijd);
    }

    ~Centrum()
    {
        DE1::Sluiten();
        Dialogen::Installeer(nullptr);
    }

    // Every player of both teams bowls all three games: eight players, 24 games.
    static bool Volledig(const CentrumDatabase::Wedstrijd& w)
    {
        for (const auto* zijde : {&w.links, &w.rechts}) {
            if (zijde->size() != CentrumDatabase::AantalSpelers)
                return false;
            for (const CentrumDatabase::Regel& regel : *zijde)
                for (int score : regel.scores)
                    if (score < 0)
                        return false;
        }
        return true;
    }

    GescripteDialogen dialogen;
    const CentrumDatabase::Omvang omvang;
    QString pad;
    QList<CentrumDatabase::Wedstrijd> wedstrijden;
    CentrumDatabase::Wedstrijd wedstrijd;

private:
    QTemporaryDir map_;
};

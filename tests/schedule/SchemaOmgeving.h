#pragma once

#include "admin/AdminOmgeving.h"
#include "core/Mod1.h"
#include "data/BaanDatum.h"
#include "platform/Grid.h"
#include "schedule/frmBaanSchemas.h"

#include <QDate>
#include <QTest>
#include <QTime>

// The main window over the working league 4 "Woensdag" of 2012, with helpers for the stored
// schedule and the players' round totals.
class SchemaOmgeving : public AdminOmgeving {
protected:
    // A click on a cell of the lane schedule, which makes it the current one.
    static void KlikOpCel(frmBaanSchemas* s, int rij, int kolom)
    {
        QTest::mouseClick(s->Grid1->viewport(), Qt::LeftButton, {}, CelMidden(s, rij, kolom));
        ASSERT_EQ(s->Grid1->Row(), rij);
        ASSERT_EQ(s->Grid1->Col(), kolom);
    }

    static QPoint CelMidden(frmBaanSchemas* s, int rij, int kolom)
    {
        return s->Grid1->visualRect(s->Grid1->model()->index(rij, kolom)).center();
    }

    // A stored round; banen holds the values of B1, B2, ... (an invalid QVariant is Null).
    void RondeOpslaan(int ronde, const QVariant& datum, const QVariantList& banen = {})
    {
        QString velden = "Seizoen, LeagueNummer, Speelronde, Datum";
        QString vragen = "?, ?, ?, ?";
        QVariantList waarden{2012, 4, ronde, datum};
        for (int baan = 1; baan <= banen.size(); ++baan) {
            velden += ", B" + QString::number(baan);
            vragen += ", ?";
            waarden.append(banen.at(baan - 1));
        }
        Sql("INSERT INTO BaanSchemas (" + velden + ") VALUES (" + vragen + ")", waarden);
    }

    static QVariant Op(int jaar, int maand, int dag, std::optional<QTime> tijd = std::nullopt)
    {
        return BaanDatum::Coderen(QDate(jaar, maand, dag), tijd);
    }

    void HandicapOpslaan(int speler, int ronde, int handicap)
    {
        Sql("INSERT INTO SpelerTotalen (LeagueNummer, Seizoen, Speelronde, SpelerNummer, BerekendeHandicap) "
            "VALUES (4, 2012, ?, ?, ?)",
            {ronde, speler, handicap});
    }
};

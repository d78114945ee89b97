#pragma once

#include "QubicaBestandenOpmaak.h"

#include "lanes/frmBestandenInlezen.h"
#include "platform/Dialogen.h"
#include "shell/mdiMain.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

// The three files of a Qubica round in the exchange folder, and their import from the menu.
namespace QubicaInlezen {

inline void Schrijven(const QString& pad, const QByteArray& inhoud, const QDateTime& tijd)
{
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::ReadWrite | QIODevice::Truncate));
    bestand.write(inhoud);
    ASSERT_TRUE(bestand.flush());
    ASSERT_TRUE(bestand.setFileTime(tijd, QFileDevice::FileModificationTime));
}

// Writes the three files with the league prefix into the folder, the scores a minute after the
// line-up.
inline void BestandenSchrijven(const QDir& map, const QList<QByteArray>& lineup, const QList<QByteArray>& scores,
                               const QList<QByteArray>& conversie, const QString& voorvoegsel = "04",
                               const QByteArray& regelEinde = "\r\n")
{
    const QDateTime nu = QDateTime::currentDateTime();
    Schrijven(map.filePath(voorvoegsel + "BMLNUP.FIL"), QubicaOpmaak::Bestand(lineup, regelEinde), nu.addSecs(-120));
    Schrijven(map.filePath(voorvoegsel + "TORL.KDV"), QubicaOpmaak::Bestand(conversie, regelEinde), nu.addSecs(-120));
    Schrijven(map.filePath(voorvoegsel + "bmscrs.fil"), QubicaOpmaak::Bestand(scores, regelEinde), nu.addSecs(-60));
}

// Opens the dialog from the menu and clicks "Bestand inlezen" when asked to; intussen runs while
// the dialog is open, before the click. Gives the dialog's label.
inline QString MenuKlikken(GescripteDialogen& dialogen, mdiMain& hoofd, bool inlezen = true,
                           const std::function<void()>& intussen = {})
{
    QString label;
    dialogen.BijDialoog([&](QDialog& dialoog) {
        auto& formulier = dynamic_cast<frmBestandenInlezen&>(dialoog);
        label = formulier.lblBericht->text();
        dialoog.show();
        if (intussen)
            intussen();
        if (inlezen)
            formulier.cmdInlezen->click();
        EXPECT_FALSE(dialoog.isVisible());
        return dialoog.result();
    });
    hoofd.mnuQubicaBestandenInlezen_Click();
    return label;
}

}  // namespace QubicaInlezen

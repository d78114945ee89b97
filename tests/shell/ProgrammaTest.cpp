/*
 * Tests how the program sets itself up. Qt's own buttons and dialogs get Dutch texts from
 * translators that `VertalingenLaden` or `Inrichten` install, and every window carries the program
 * icon. The info form's link labels turn blue only under the mouse, and child windows are moved
 * and shrunk to fit the MDI work area. Translators stay installed on the application, so each
 * translation test removes them at its end to keep later tests untranslated.
 */
#include "admin/AdminOmgeving.h"

#include "platform/Plaatsen.h"
#include "platform/Twips.h"
#include "shell/Logo.h"
#include "shell/Programma.h"
#include "shell/frmInfo.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

class ProgrammaTest : public AdminOmgeving {};

TEST_F(ProgrammaTest, QtsEigenTekstenInHetNederlands)
{
    const QList<QTranslator*> vertalingen = Programma::VertalingenLaden(QLocale(QLocale::Dutch, QLocale::Netherlands));
    // An empty list means no Qt translation files were found for Dutch.
    ASSERT_FALSE(vertalingen.isEmpty()) << "Qt's Dutch translations (qt6-translations-l10n) are not installed";

    QDialogButtonBox knoppen(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
    EXPECT_EQ(knoppen.button(QDialogButtonBox::Cancel)->text(), "Annuleren");
    QFileDialog bestand(nullptr, "Bestand", map.path());
    // A non-native dialog is built from Qt widgets, so its labels can be found with `findChildren`
    // and checked for untranslated text.
    bestand.setOption(QFileDialog::DontUseNativeDialog);
    QStringList teksten;
    for (const QLabel* label : bestand.findChildren<QLabel*>())
        teksten.append(label->text());
    EXPECT_FALSE(teksten.contains("Look in:")) << teksten.join(", ").toStdString();

    // Removed so the translators do not carry over into later tests.
    for (QTranslator* vertaling : vertalingen)
        QCoreApplication::removeTranslator(vertaling);
}

// Under a system language without Dutch (C.UTF-8), Qt's own buttons and dialogs are Dutch.
TEST_F(ProgrammaTest, QtsEigenTekstenInHetNederlandsWatDeSysteemtaalOokIs)
{
    const QLocale taal;
    // The C locale is default only while `Inrichten` runs, then the saved locale comes back for
    // the rest of the process.
    QLocale::setDefault(QLocale::c());
    Programma::Inrichten();
    QLocale::setDefault(taal);

    QDialogButtonBox knoppen(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    EXPECT_EQ(knoppen.button(QDialogButtonBox::Cancel)->text(), "Annuleren");
    EXPECT_EQ(knoppen.button(QDialogButtonBox::Save)->text(), "Opslaan");

    // The translators that `Inrichten` installed are found as children of the application object,
    // then removed and deleted.
    for (QTranslator* vertaling : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(vertaling);
        delete vertaling;
    }
}

TEST_F(ProgrammaTest, ElkVensterDraagtHetIcoonVanHetProgramma)
{
    Programma::Inrichten();
    // Icons are compared as 32-pixel images.
    const QImage icoon = ProgrammaIcoon().pixmap(32).toImage();
    EXPECT_EQ(QApplication::windowIcon().pixmap(32).toImage(), icoon);
    EXPECT_EQ(hoofd->windowIcon().pixmap(32).toImage(), icoon);
    auto* spelers = Openen<QWidget>("frmSpelers");
    ASSERT_NE(spelers, nullptr);
    // The MDI subwindow frame around the form carries the icon that is shown.
    EXPECT_EQ(spelers->parentWidget()->windowIcon().pixmap(32).toImage(), icoon);
}

TEST_F(ProgrammaTest, InfoLinksKleurenOnderDeMuis)
{
    frmInfo info;
    info.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&info));
    const auto kleur = [](const QLabel* label) { return label->palette().color(QPalette::WindowText); };
    const QColor blauw(0, 0, 255);
    const QColor zwart(0, 0, 0);

    QTest::mouseMove(info.lblinternet, info.lblinternet->rect().center());
    EXPECT_EQ(kleur(info.lblinternet), blauw);
    EXPECT_EQ(kleur(info.lblemail), zwart);
    QTest::mouseMove(info.lblemail, info.lblemail->rect().center());
    EXPECT_EQ(kleur(info.lblemail), blauw);
    EXPECT_EQ(kleur(info.lblinternet), zwart);
    // A point 20 pixels right of the OK button's top-right corner lies on neither label, so both
    // go back to black.
    QTest::mouseMove(&info, info.cmdOK->geometry().topRight() + QPoint(20, 0));
    EXPECT_EQ(kleur(info.lblemail), zwart);
    EXPECT_EQ(kleur(info.lblinternet), zwart);
}

TEST_F(ProgrammaTest, KindVenstersBlijvenBinnenHetWerkgebied)
{
    // A window too large, too far right or too low, and one that fits.
    const QSize gebied(1000, 600);
    // The height of 700 exceeds 600, so it becomes 600 and y moves to 0.
    EXPECT_EQ(BinnenGebied(QRect(50, 40, 500, 700), gebied), QRect(50, 0, 500, 600));
    // The right edge is 700+500=1200, past 1000, so x moves to 500. The bottom is 300+400=700,
    // past 600, so y moves to 200.
    EXPECT_EQ(BinnenGebied(QRect(700, 300, 500, 400), gebied), QRect(500, 200, 500, 400));
    // The width of 1200 is cut to 1000, and x of -20 moves to 0.
    EXPECT_EQ(BinnenGebied(QRect(-20, 10, 1200, 300), gebied), QRect(0, 10, 1000, 300));
    EXPECT_EQ(BinnenGebied(QRect(10, 10, 300, 300), gebied), QRect(10, 10, 300, 300));

    // The main window on a small screen: each new child lies wholly in the work area.
    hoofd->setGeometry(0, 0, 800, 600);
    hoofd->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hoofd.get()));
    // The viewport rectangle is the area the subwindows are placed in.
    const QRect werkgebied = hoofd->MdiArea()->viewport()->rect();
    for (const QString naam : {"frmLeagues", "frmTeams", "frmSpelers", "frmInstellingen"}) {
        SCOPED_TRACE(naam.toStdString());
        QWidget* scherm = Openen<QWidget>(naam);
        ASSERT_NE(scherm, nullptr);
        EXPECT_TRUE(werkgebied.contains(scherm->parentWidget()->geometry()));
    }
    // The player screen keeps its designed width, 7440 twips with the borders.
    EXPECT_EQ(hoofd->OpenFormulier("frmSpelers")->width(), Twips::NaarPixels(7440 - 120));
}

/*
 * Drives the real message boxes and input dialog of SchermDialogen. Each test schedules a handler
 * with ZodraZichtbaar, then calls the blocking dialog method. That method's modal loop runs the
 * handler once the dialog is the active modal widget. The handler inspects the box, ends it by a
 * click, accept or close, and the test checks the returned answer. GescripteDialogen is checked
 * alongside for the icon it records.
 */
#include "platform/Dialogen.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs handeling on the modal dialog as soon as the dialog shows; the handling must close it.
template <typename Venster>
void ZodraZichtbaar(std::function<void(Venster&)> handeling)
{
    // A zero-delay timer fires only once an event loop runs, which here is the modal loop of the
    // dialog opened right after. By then the dialog is activeModalWidget.
    QTimer::singleShot(0, [handeling] {
        auto* venster = qobject_cast<Venster*>(QApplication::activeModalWidget());
        ASSERT_NE(venster, nullptr);
        handeling(*venster);
    });
}

// Finds a box's button by its visible text, the Dutch labels Ja and Nee; it returns null when none
// matches.
QAbstractButton* Knop(QMessageBox& box, const QString& tekst)
{
    for (QAbstractButton* knop : box.buttons()) {
        if (knop->text() == tekst)
            return knop;
    }
    return nullptr;
}

// Searches all descendant labels for one whose text equals tekst exactly; it returns null when
// none does.
QLabel* TekstLabel(QWidget& venster, const QString& tekst)
{
    for (QLabel* label : venster.findChildren<QLabel*>()) {
        if (label->text() == tekst)
            return label;
    }
    return nullptr;
}

}  // namespace

TEST(DialogenTest, EenJaNeeVraagKentGeenUitwegDanJaOfNee)
{
    SchermDialogen dialogen;
    ZodraZichtbaar<QMessageBox>([](QMessageBox& box) {
        // A yes/no box has no cancel answer, so Escape and a close request must both leave it
        // open; only Ja or Nee ends it.
        QTest::keyClick(&box, Qt::Key_Escape);
        EXPECT_TRUE(box.isVisible());
        box.close();  // as the close box does
        EXPECT_TRUE(box.isVisible());
        Knop(box, "Ja")->click();
    });
    EXPECT_EQ(dialogen.VraagJaNee("Opslaan?", Dialogen::Icoon::Geen, "Vraag."), Dialogen::Antwoord::Ja);

    ZodraZichtbaar<QMessageBox>([](QMessageBox& box) {
        QTest::keyClick(&box, Qt::Key_Escape);
        Knop(box, "Nee")->click();
    });
    EXPECT_EQ(dialogen.VraagJaNee("Opslaan?", Dialogen::Icoon::Geen, "Vraag."), Dialogen::Antwoord::Nee);

    // With Annuleren, Esc and the close box mean Annuleren.
    ZodraZichtbaar<QMessageBox>([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(dialogen.VraagJaNeeAnnuleren("Opslaan?", Dialogen::Icoon::Geen, "Vraag."),
              Dialogen::Antwoord::Annuleren);
    ZodraZichtbaar<QMessageBox>([](QMessageBox& box) { box.close(); });
    EXPECT_EQ(dialogen.VraagJaNeeAnnuleren("Opslaan?", Dialogen::Icoon::Geen, "Vraag."),
              Dialogen::Antwoord::Annuleren);
}

TEST(DialogenTest, TekstenStaanErZoalsZeZijnNooitAlsOpmaak)
{
    SchermDialogen dialogen;
    // Both texts contain HTML markup. The labels must keep them as plain text, so a name from data
    // cannot turn into a link or heading.
    const QString link = "Speler <a href=\"https://example.com\">Jansen</a>";
    const QString kop = "<h1>Piet</h1> bestaat al.";

    ZodraZichtbaar<QMessageBox>([&](QMessageBox& box) {
        QLabel* label = TekstLabel(box, link);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        box.accept();
    });
    dialogen.Melding(link, Dialogen::Icoon::Informatie, "Fout");

    ZodraZichtbaar<QMessageBox>([&](QMessageBox& box) {
        QLabel* label = TekstLabel(box, kop);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        Knop(box, "Nee")->click();
    });
    dialogen.VraagJaNee(kop, Dialogen::Icoon::Vraag, "Vraag.");

    ZodraZichtbaar<QInputDialog>([&](QInputDialog& invoer) {
        QLabel* label = TekstLabel(invoer, kop);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        // The input dialog's text comes back wrapped in an optional; accepting with 12 typed must
        // return that text.
        invoer.setTextValue("12");
        invoer.accept();
    });
    EXPECT_EQ(dialogen.Invoer(kop, "Invoer", QString()), std::optional<QString>("12"));
}

TEST(DialogenTest, EenBerichtIsBreedGenoegVoorZijnTitel)
{
    SchermDialogen dialogen;
    const QString titel = "Leagueadministratie: de gegevens van deze league zijn gewijzigd";
    ZodraZichtbaar<QMessageBox>([&](QMessageBox& box) {
        // The width is measured with the bold title-bar font plus a 60-pixel margin, so the whole
        // title fits above the box.
        QFont vet = QApplication::font("QMdiSubWindowTitleBar");
        vet.setBold(true);
        EXPECT_GT(box.width(), QFontMetrics(vet).horizontalAdvance(titel) + 60);
        box.accept();
    });
    dialogen.Melding("Klaar.", Dialogen::Icoon::Informatie, titel);
}

// A message shows the icon its caller names, whatever its title ("Fout" included), on screen and
// in the record of the tests' dialogs.
TEST(DialogenTest, EenMeldingToontHetIcoonVanDeAanroeperWatDeTitelOokIs)
{
    const struct {
        const char* titel;
        Dialogen::Icoon icoon;
        QMessageBox::Icon getoond;
    } gevallen[] = {
        {"Fout", Dialogen::Icoon::Informatie, QMessageBox::Information},
        {"Fout", Dialogen::Icoon::Waarschuwing, QMessageBox::Warning},
        {"Fout", Dialogen::Icoon::Geen, QMessageBox::NoIcon},
        {"Fout", Dialogen::Icoon::Kritiek, QMessageBox::Critical},
        {"Fout.", Dialogen::Icoon::Informatie, QMessageBox::Information},
        {"Fout in upload", Dialogen::Icoon::Waarschuwing, QMessageBox::Warning},
        {"Torl", Dialogen::Icoon::Informatie, QMessageBox::Information},
    };
    SchermDialogen scherm;
    // The on-screen and scripted implementations get the same calls. The scripted one records each
    // message, so its icon can be read back from Meldingen().
    GescripteDialogen gescript;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.titel);
        // Optional, so a box that never showed leaves it empty and the comparison fails instead of
        // matching a default icon.
        std::optional<QMessageBox::Icon> getoond;
        ZodraZichtbaar<QMessageBox>([&](QMessageBox& box) {
            getoond = box.icon();
            box.accept();
        });
        scherm.Melding("Er ging iets mis.", g.icoon, g.titel);
        EXPECT_EQ(getoond, g.getoond);
        gescript.Melding("Er ging iets mis.", g.icoon, g.titel);
        EXPECT_EQ(gescript.Meldingen().last().icoon, g.icoon);
    }
}

// Enter in a message box keeps its meaning: it chooses the button that has the focus, once.
TEST(DialogenTest, EnterKiestDeKnopMetDeFocus)
{
    SchermDialogen dialogen;
    // Both Return and keypad Enter are tried; Enter is only the keypad key when sent with
    // KeypadModifier.
    for (const Qt::Key toets : {Qt::Key_Return, Qt::Key_Enter}) {
        int gekozen = 0;
        ZodraZichtbaar<QMessageBox>([&](QMessageBox& box) {
            QAbstractButton* nee = Knop(box, "Nee");
            // Counting clicks catches a key that chooses the button more than once, for example on
            // press and again on release.
            QObject::connect(nee, &QAbstractButton::clicked, [&] { ++gekozen; });
            nee->setFocus();
            QTest::keyClick(nee, toets, toets == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        });
        EXPECT_EQ(dialogen.VraagJaNeeAnnuleren("Opslaan?", Dialogen::Icoon::Vraag, "Vraag."), Dialogen::Antwoord::Nee);
        EXPECT_EQ(gekozen, 1);
    }
}

/*
 * Tests of the member screen frmSpelers: how saving checks, adds and updates members, how its
 * boxes filter typed keys, and how the import from its menu deals with unsaved edits and the
 * keyboard focus. Each test starts from the fixture's stored member 17 and drives the screen
 * through its click handlers, real key events or the main window's menu. Dialogs are scripted
 * through `dialogen`: `BijDialoog` runs a handler when a modal dialog opens, `Antwoorden` answers
 * questions, and every message lands in `dialogen.berichten`, which tests clear before the step
 * they check. Results are read back from the database with `Waarde` and `TabelInhoud`, so screen
 * and stored state are compared side by side.
 */
#include "AdminOmgeving.h"
#include "EchteDialogen.h"
#include "LedenBestand.h"
#include "lanes/DatabaseInhoud.h"

#include "admin/frmSpelerImporteren.h"
#include "admin/frmSpelerZoeken.h"
#include "admin/frmSpelers.h"
#include "platform/Grid.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

class SpelerSchermTest : public AdminOmgeving {
protected:
    void SetUp() override
    {
        AdminOmgeving::SetUp();
        // Member 17 with federation number 123456 is the record the duplicate checks collide with
        // and the one the screen shows when it opens.
        SpelerToevoegen(17, "Piet", "Jansen", 123456);
    }

    // Member 30 typed in as new, the number box emptied first.
    frmSpelers* NieuweSpeler()
    {
        auto* scherm = Openen<frmSpelers>("frmSpelers");
        scherm->txtSpelerNummer->setText("30");
        // Number 30 is not stored, so this loads no member and the boxes below describe a new one.
        scherm->SchermBijwerken();
        scherm->txtVoornaam->setText("Kees");
        scherm->txtNaam->setText("de Boer");
        scherm->cmbMV->setEditText("M");
        // Unlike setText, keyClick goes through the box's own key handling; the cases that use
        // this member expect DataGewijzigd to be true after a refused save.
        QTest::keyClick(scherm->txtNaam, Qt::Key_End);
        return scherm;
    }

    // The screen as the user opens it: the main window on screen and active, "Spelers" from its
    // menu, the keyboard in the number box.
    frmSpelers* OpHetScherm()
    {
        hoofd->resize(1024, 768);
        hoofd->show();
        hoofd->activateWindow();
        // The caller asserts on nullptr, so a window that never becomes active fails the test
        // instead of sending keys to nothing.
        if (!QTest::qWaitForWindowActive(hoofd.get()))
            return nullptr;
        // Triggering the menu action opens the form the way the user does; OpenFormulier then only
        // fetches the open form.
        hoofd->ZichtbaarMenu()->findChild<QAction*>("mnuSpelers")->trigger();
        auto* scherm = qobject_cast<frmSpelers*>(hoofd->OpenFormulier("frmSpelers"));
        // Focus reaches the number box through the event loop, so it is polled for up to 5000 ms
        // instead of being checked once.
        if (!scherm || !QTest::qWaitFor([scherm] { return scherm->txtSpelerNummer->hasFocus(); }, 5000))
            return nullptr;
        return scherm;
    }

    // A key as the user types it: to the control that has the focus, or to an open pop-up menu.
    void Toets(Qt::Key toets, Qt::KeyboardModifiers met = Qt::NoModifier)
    {
        // An open pop-up menu takes precedence, so after Alt+S the next key chooses a menu item
        // instead of reaching the box behind it; with no focus at all the main window gets the
        // key.
        QWidget* doel = QApplication::activePopupWidget();
        if (!doel)
            doel = QApplication::focusWidget() ? QApplication::focusWidget() : hoofd.get();
        QTest::keyClick(doel, toets, met);
    }

    static QString Naam(const QWidget* control)
    {
        // "(geen)" keeps a null focus readable in the trail of box names printed on failure.
        return control ? control->objectName() : QString("(geen)");
    }
};

TEST_F(SpelerSchermTest, OpslaanWeigertMetDeMeldingVanDeEersteFout)
{
    struct Geval {
        std::function<void(frmSpelers*)> invullen;
        QString melding;
        QString titel;
        Dialogen::Icoon icoon;
    };
    using I = Dialogen::Icoon;
    const QString admin = "Spelersadministratie.";
    // Each case breaks one field of an otherwise valid new member 30 and expects exactly that
    // message: an empty number gives the "Moet" wording, "0" the "Mag" wording. Duplicate
    // federation number and duplicate name use the title "Fout" with an information icon; every
    // other case uses the administration title with a warning icon.
    const Geval gevallen[] = {
        {[](frmSpelers* s) { s->txtSpelerNummer->clear(); },
         "Ongeldig SpelerNummer. (Moet een getal van 1 t/m 99999 zijn.)", admin, I::Waarschuwing},
        {[](frmSpelers* s) { s->txtSpelerNummer->setText("0"); }, "Ongeldig SpelerNummer. (Mag 1 t/m 99999 zijn.)",
         admin, I::Waarschuwing},
        {[](frmSpelers* s) { s->txtNaam->clear(); }, "Geen naam ingevoerd", admin, I::Waarschuwing},
        {[](frmSpelers* s) { s->txtVoornaam->clear(); }, "Geen voornaam ingevoerd", admin, I::Waarschuwing},
        {[](frmSpelers* s) { s->cmbMV->setEditText(""); }, "Geen Man/Vrouw ingevoerd", admin, I::Waarschuwing},
        {[](frmSpelers* s) { s->txtNBFnummer->setText("123456"); },
         "NBF nummer is al in gebruik bij speler 17: Piet Jansen", "Fout", I::Informatie},
        {[](frmSpelers* s) {
             // Lower case "piet" and a leading space in " Jansen" still count as member 17's name.
             s->txtVoornaam->setText("piet");
             s->txtNaam->setText(" Jansen");
         },
         "Naam is al in gebruik bij speler 17: Piet Jansen", "Fout", I::Informatie},
        {[](frmSpelers* s) { s->txtSpelerNummer->setText("17"); }, "SpelerNummer 17 bestaat al.", admin,
         I::Waarschuwing},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.melding.toStdString());
        // Cleared per case, so the single message at index 0 belongs to this case.
        dialogen.berichten.clear();
        frmSpelers* scherm = NieuweSpeler();
        g.invullen(scherm);
        scherm->cmdOpslaan_Click();
        ASSERT_EQ(dialogen.Meldingen().size(), 1);
        EXPECT_EQ(dialogen.Meldingen()[0].tekst, g.melding);
        EXPECT_EQ(dialogen.Meldingen()[0].titel, g.titel);
        EXPECT_EQ(dialogen.Meldingen()[0].icoon, g.icoon);
        EXPECT_TRUE(scherm->DataGewijzigd());
        // Only member 17 is stored, so a count of 1 shows the refused save wrote nothing.
        EXPECT_EQ(Waarde("SELECT COUNT(*) FROM Spelers").toInt(), 1);
        // Cancelling drops the edits, so the next case opens from an unedited screen.
        scherm->cmdAnnuleren_Click();
    }
}

TEST_F(SpelerSchermTest, OpslaanVoegtToeOfWerktDeGeladenSpelerBij)
{
    frmSpelers* scherm = NieuweSpeler();
    // 99999 is the upper end of the range the number check allows.
    scherm->txtSpelerNummer->setText("99999");
    scherm->txtNBFnummer->setText("0");  // 0 is no federation number
    // The surrounding spaces are trimmed away, and "Dorpsstraat 1" is stored.
    scherm->txtAdres->setText(" Dorpsstraat 1 ");
    scherm->cmdOpslaan_Click();
    EXPECT_TRUE(dialogen.berichten.isEmpty());
    auto rij = DE1::PrivaatOpenen("SELECT * FROM Spelers WHERE SpelerNummer = 99999");
    ASSERT_EQ(rij->AantalRijen(), 1);
    EXPECT_EQ(rij->Veld("Adres"), "Dorpsstraat 1");
    EXPECT_EQ(rij->Veld("NBFNummer").toInt(), 0);
    EXPECT_EQ(rij->Veld("Vereniging").toInt(), 0);
    // The stored 0 is shown back as an empty box, not as "0".
    EXPECT_EQ(scherm->txtNBFnummer->text(), "");
    EXPECT_FALSE(scherm->DataGewijzigd());

    // A namesake without a federation number beside one without: accepted.
    scherm->cmdNieuw_Click();
    scherm->txtVoornaam->setText("Kees");
    scherm->txtNaam->setText("de Boer");
    scherm->txtNBFnummer->setText("0");
    QTest::keyClick(scherm->txtNaam, Qt::Key_End);
    // Both de Boer members have federation number 0, and the name check lets them through, unlike
    // the case above where the namesake had number 123456.
    scherm->cmdOpslaan_Click();
    EXPECT_TRUE(dialogen.berichten.isEmpty());
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM Spelers WHERE Naam = 'de Boer'").toInt(), 2);

    // Saving under the number of the member last loaded updates him.
    scherm->txtSpelerNummer->setText("17");
    // Loading member 17 makes him the member last loaded, so the save below updates his row rather
    // than adding a fourth.
    scherm->SchermBijwerken();
    scherm->txtPlaats->setText("Utrecht");
    QTest::keyClick(scherm->txtPlaats, Qt::Key_End);
    scherm->cmdOpslaan_Click();
    EXPECT_EQ(Waarde("SELECT Plaats FROM Spelers WHERE SpelerNummer = 17"), "Utrecht");
    // Three rows: 17, 99999 and the second de Boer; the update added none.
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM Spelers").toInt(), 3);
}

TEST_F(SpelerSchermTest, SqlTekstInEenNaamIsGewoonEenNaam)
{
    // The quote, semicolon and comment marker would end a statement if the name were pasted into
    // SQL text.
    const QString naam = "x'); DROP TABLE Spelers;--";
    frmSpelers* scherm = NieuweSpeler();
    scherm->txtNaam->setText(naam);
    scherm->cmdOpslaan_Click();
    EXPECT_TRUE(dialogen.berichten.isEmpty());
    // The name comes back unchanged and the Spelers table is still there.
    EXPECT_EQ(Waarde("SELECT Naam FROM Spelers WHERE SpelerNummer = 30"), naam);

    // The handler runs while the search dialog is modal, so it can search and inspect the grid
    // before the dialog returns.
    dialogen.BijDialoog([](QDialog& d) {
        auto& zoeken = static_cast<frmSpelerZoeken&>(d);
        zoeken.txtZoekString->setText("DROP TABLE");
        zoeken.cmdZoeken_Click();
        // The stored name is found as plain text in row 1, column 1 of a two-row grid.
        EXPECT_EQ(zoeken.Grid1->Rows(), 2);
        EXPECT_EQ(zoeken.Grid1->TextMatrix(1, 1), "x'); DROP TABLE Spelers;--");
        // Rejected closes the search without choosing a member, so the screen keeps member 30.
        return int(QDialog::Rejected);
    });
    scherm->cmdZoeken_Click();
    EXPECT_EQ(dialogen.dialoogNamen, QStringList{"frmSpelerZoeken"});
}

TEST_F(SpelerSchermTest, NieuwEnOnbekendNummer)
{
    // A totals row for member 17 in league 4 with average 182.8333, shown below with two decimals
    // and a decimal comma as "182,83".
    Sql("INSERT INTO SpelerTotalen (LeagueNummer, Seizoen, Speelronde, SpelerNummer, AantalGamesTotaal, PinfallTotaal, "
        "PuntenTotaal, Gemiddeld, BerekendeHandicap) VALUES (4, 2012, 2, 17, 6, 1097, 3, 182.8333, 21)");
    // The stored association number is what cmdNieuw fills into a new member, checked as "4711"
    // below.
    Mod1::VerenigingOpslaan(4711);
    auto* scherm = Openen<frmSpelers>("frmSpelers");
    EXPECT_EQ(scherm->frameSpelerTotalen->title(), "Spelertotalen in league: 4 Woensdag");
    EXPECT_EQ(scherm->lblGemiddelde->text(), "182,83");
    EXPECT_EQ(scherm->lblHandicap->text(), "21");
    EXPECT_EQ(scherm->cmbMV->currentText(), "M");

    scherm->cmdNieuw_Click();
    // With only member 17 stored, the proposed number is 1.
    EXPECT_EQ(scherm->txtSpelerNummer->text(), "1");
    EXPECT_EQ(scherm->txtVerenigingsNummer->text(), "4711");
    EXPECT_EQ(scherm->txtVoornaam->text(), "");
    EXPECT_EQ(scherm->lblGemiddelde->text(), "");
    EXPECT_EQ(scherm->cmbMV->currentText(), "M");
    EXPECT_FALSE(scherm->cmdBeginstand->isEnabled());
    EXPECT_TRUE(scherm->cmdAnnuleren->isEnabled());
    EXPECT_FALSE(scherm->DataGewijzigd());
    EXPECT_EQ(scherm->frameSpelerTotalen->title(), "Spelertotalen in league: 4 Woensdag");

    // Beginstand for a member that is not stored yet, and without a working league.
    scherm->cmdBeginstand_Click();
    // League number 0 means no league is chosen, which produces the second and third messages.
    Mod1::WerkLeagueNummer = 0;
    scherm->cmdBeginstand_Click();
    scherm->cmdUitslagen_Click();
    EXPECT_EQ(Meldingen(),
              (Teksten{"Speler moet eerst opgeslagen worden voordat de beginstand kan worden ingevoerd. | Fout",
                       "Er moet eerst een league gekozen worden om een beginstand bij in te vullen. | Fout",
                       "Geen league gekozen. | Fout"}));
    for (const auto& melding : dialogen.Meldingen())
        EXPECT_EQ(melding.icoon, Dialogen::Icoon::Informatie) << melding.tekst.toStdString();
    // Reloading member 17 without a league shows the placeholder title and no average.
    scherm->cmdEerste_Click();
    EXPECT_EQ(scherm->frameSpelerTotalen->title(), "Spelertotalen in league: ***geen league gekozen***");
    EXPECT_EQ(scherm->lblGemiddelde->text(), "");
}

TEST_F(SpelerSchermTest, TypenInDeVakken)
{
    auto* scherm = Openen<frmSpelers>("frmSpelers");
    // m and V each replace the text and x is refused, leaving "V".
    QTest::keyClicks(scherm->cmbMV->lineEdit(), "mVx");
    EXPECT_EQ(scherm->cmbMV->currentText(), "V");
    EXPECT_TRUE(scherm->DataGewijzigd());
    QTest::keyClicks(scherm->txtTelefoon, "030-12345678");
    // The dash is dropped and the 11 digits cut to 10: "030-12345678" becomes "0301234567".
    EXPECT_EQ(scherm->txtTelefoon->text(), "0301234567");
    scherm->txtNBFnummer->clear();
    QTest::keyClicks(scherm->txtNBFnummer, "1234567890");
    // The federation number box keeps at most 9 digits.
    EXPECT_EQ(scherm->txtNBFnummer->text(), "123456789");
    scherm->cmdAnnuleren_Click();

    // A character that is no digit opens the member search with that character.
    QString zoektekst;
    dialogen.BijDialoog([&zoektekst](QDialog& d) {
        zoektekst = static_cast<frmSpelerZoeken&>(d).txtZoekString->text();
        return int(QDialog::Rejected);
    });
    // A letter in a filled number box opens the search with that letter and leaves the box at
    // "17".
    QTest::keyClicks(scherm->txtSpelerNummer, "j");
    EXPECT_EQ(zoektekst, "j");
    EXPECT_EQ(scherm->txtSpelerNummer->text(), "17");
    scherm->txtSpelerNummer->clear();
    QTest::keyClicks(scherm->txtSpelerNummer, "j123456");
    EXPECT_EQ(dialogen.dialoogNamen.size(), 1);  // an empty box drops the character silently
    // After the dropped "j" the digits stop at 5, matching the largest number 99999.
    EXPECT_EQ(scherm->txtSpelerNummer->text(), "12345");
}

TEST_F(SpelerSchermTest, MVNeemtAlleenDeToetsenMEnV)
{
    auto* scherm = Openen<frmSpelers>("frmSpelers");
    ASSERT_EQ(scherm->cmbMV->currentText(), "M");
    // A clipboard of "Mv" gives the paste case text that the box must refuse.
    QApplication::clipboard()->setText("Mv");
    scherm->cmbMV->setFocus();

    // Whatever is selected, only m and v (also as capitals) get through; the box has the focus and
    // gets the keys.
    struct Toets {
        const char* naam;
        std::function<void()> typen;
        QString tekst;
        bool gewijzigd;
    };
    QComboBox* mv = scherm->cmbMV;
    // Every case starts from cancel, which restores member 17's "M" unedited; only m and v, in
    // either case, change the text and mark the record edited.
    const Toets toetsen[] = {
        {"x over alles", [mv] { QTest::keyClick(mv, Qt::Key_A, Qt::ControlModifier); QTest::keyClick(mv, 'x'); }, "M",
         false},
        {"x over een muisselectie", [mv] { mv->lineEdit()->setSelection(0, 1); QTest::keyClick(mv, 'x'); }, "M", false},
        {"M met Shift", [mv] { QTest::keyClick(mv, 'M', Qt::ShiftModifier); }, "M", true},
        {"V met Shift", [mv] { QTest::keyClick(mv, 'V', Qt::ShiftModifier); }, "V", true},
        {"plakken", [mv] { mv->lineEdit()->selectAll(); QTest::keyClick(mv, Qt::Key_V, Qt::ControlModifier); }, "M",
         false},
        {"pijl omlaag", [mv] { QTest::keyClick(mv, Qt::Key_Down); }, "M", false},
        {"Backspace", [mv] { QTest::keyClick(mv, Qt::Key_Backspace); }, "M", false},
        {"v", [mv] { mv->lineEdit()->setSelection(0, 1); QTest::keyClick(mv, 'v'); }, "V", true},
        {"m", [mv] { QTest::keyClick(mv, 'm'); }, "M", true},
        {"v na m", [mv] { mv->lineEdit()->end(false); QTest::keyClick(mv, 'v'); }, "V", true},
    };
    for (const Toets& toets : toetsen) {
        SCOPED_TRACE(toets.naam);
        scherm->cmdAnnuleren_Click();
        ASSERT_FALSE(scherm->DataGewijzigd());
        toets.typen();
        EXPECT_EQ(mv->currentText(), toets.tekst);
        EXPECT_EQ(scherm->DataGewijzigd(), toets.gewijzigd);
    }
    // A middle-click paste of the selection clipboard cannot reach the text either.
    QTest::mouseClick(mv->lineEdit(), Qt::MiddleButton);
    EXPECT_EQ(mv->currentText(), "V");

    scherm->cmdOpslaan_Click();
    EXPECT_EQ(Waarde("SELECT MV FROM Spelers WHERE SpelerNummer = 17"), "V");
}

// "Spelers" > "Importeren" stores members and then loads the screen anew. Edits typed on the
// screen are first offered for saving with the question of "Nieuw": "Ja" saves them before the
// import starts, "Nee" drops them, "Annuleren" (or a save that refuses the member) stops the import
// with the edits on screen.
TEST_F(SpelerSchermTest, ImporterenVraagtEerstNaarDeWijzigingen)
{
    struct Geval {
        const char* naam;
        Dialogen::Antwoord antwoord;
        bool naamWissen;  // the member's name emptied too: the save refuses him
        Teksten meldingen;
        bool geimporteerd;
        QString telefoonBijImporteren;  // member 7's stored telephone when the import opens
    };
    const Geval gevallen[] = {
        {"Ja", Dialogen::Antwoord::Ja, false, {"2 spelers opgeslagen. | Import spelers."}, true, "0612345678"},
        {"Nee", Dialogen::Antwoord::Nee, false, {"2 spelers opgeslagen. | Import spelers."}, true, ""},
        {"Annuleren", Dialogen::Antwoord::Annuleren, false, {}, false, {}},
        {"Ja, opslaan geweigerd", Dialogen::Antwoord::Ja, true, {"Geen naam ingevoerd | Spelersadministratie."}, false,
         {}},
    };
    // The file lives in the test's temporary folder and is reused by every case.
    const QString pad = map.filePath("leden.csv");
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    // One row carries member 7's federation number 1007 with a new telephone; the other describes
    // a new member with federation number 2001.
    bestand.write(Kop + Regel({{0, "1007"}, {1, "Vries"}, {3, "de"}, {4, "M"}, {5, "Klaas"}, {21, "0302222222"}})
                  + Lid("2001", "Bakker", "Henk"));
    bestand.close();

    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Each case starts from the same two members, so the before-and-after comparison is exact.
        Sql("DELETE FROM Spelers");
        SpelerToevoegen(7, "Klaas", "de Vries", 1007);
        SpelerToevoegen(17, "Piet", "Jansen", 123456);
        dialogen.berichten.clear();
        dialogen.dialoogNamen.clear();
        const Teksten voor = TabelInhoud("Spelers");

        hoofd->ZichtbaarMenu()->findChild<QAction*>("mnuSpelers")->trigger();
        auto* scherm = qobject_cast<frmSpelers*>(hoofd->OpenFormulier("frmSpelers"));
        ASSERT_NE(scherm, nullptr);
        // The screen opens on member 7, the lowest number stored.
        ASSERT_EQ(scherm->txtSpelerNummer->text(), "7");
        QTest::keyClicks(scherm->txtTelefoon, "0612345678");
        if (g.naamWissen) {
            scherm->txtNaam->selectAll();
            QTest::keyClick(scherm->txtNaam, Qt::Key_Delete);
        }
        ASSERT_TRUE(scherm->DataGewijzigd());

        // The import dialog: what is stored and on screen when it opens, then the file stored.
        std::optional<QString> telefoonBijImporteren;
        bool gewijzigdBijImporteren = true;
        // The handler records what is stored and whether the screen is edited at the moment the
        // dialog opens, then reads the file, sets association 4711 and stores it.
        dialogen.BijDialoog([&](QDialog& dialoog) {
            telefoonBijImporteren = Waarde("SELECT Telefoon FROM Spelers WHERE SpelerNummer = 7").toString();
            gewijzigdBijImporteren = scherm->DataGewijzigd();
            auto& importeren = static_cast<frmSpelerImporteren&>(dialoog);
            dialogen.Paden({pad});
            importeren.cmdImport->click();
            importeren.txtVerenigingNummer->setText("4711");
            importeren.cmdOpslaan->click();
            return int(QDialog::Accepted);
        });
        // The scripted answer goes to the save question that the import asks first.
        dialogen.Antwoorden({g.antwoord});
        QAction* importeren = scherm->Menu()->findChild<QAction*>("mnuSpelersImporteren");
        ASSERT_NE(importeren, nullptr);
        ASSERT_TRUE(importeren->isEnabled());
        importeren->trigger();

        const Teksten na = TabelInhoud("Spelers");
        SCOPED_TRACE("Spelers voor:\n" + Regels(voor) + "Spelers na:\n" + Regels(na));
        ASSERT_FALSE(dialogen.berichten.isEmpty());
        const auto& vraag = dialogen.berichten.front();
        EXPECT_EQ(vraag.soort, GescripteDialogen::Soort::JaNeeAnnuleren);
        EXPECT_EQ(vraag.tekst.toStdString(), "Wilt u de gegevens van de huidige speler opslaan?");
        EXPECT_EQ(vraag.titel.toStdString(), "Gegevens gewijzigd.");
        EXPECT_EQ(Meldingen(), g.meldingen);
        // "Ja" stored 0612345678 before the dialog opened and "Nee" left the telephone empty;
        // either way the import then overwrites it with 0302222222, stores the new member as
        // number 1 and reloads the screen unedited.
        if (g.geimporteerd) {
            EXPECT_EQ(dialogen.dialoogNamen, QStringList{"frmSpelerImporteren"});
            EXPECT_EQ(telefoonBijImporteren.value_or("(niet geopend)").toStdString(),
                      g.telefoonBijImporteren.toStdString());
            EXPECT_FALSE(gewijzigdBijImporteren);
            EXPECT_EQ(Waarde("SELECT Telefoon FROM Spelers WHERE SpelerNummer = 7").toString().toStdString(),
                      "0302222222");
            EXPECT_EQ(Waarde("SELECT SpelerNummer FROM Spelers WHERE NBFNummer = 2001").toInt(), 1);
            EXPECT_EQ(na.size(), 3u);
            EXPECT_EQ(scherm->txtTelefoon->text().toStdString(), "0302222222");
            EXPECT_FALSE(scherm->DataGewijzigd());
        } else {
            EXPECT_TRUE(dialogen.dialoogNamen.isEmpty());
            EXPECT_EQ(na, voor);
            EXPECT_EQ(scherm->txtTelefoon->text().toStdString(), "0612345678");
            EXPECT_TRUE(scherm->DataGewijzigd());
            scherm->cmdAnnuleren_Click();
        }
        ASSERT_TRUE(Sluiten(scherm));
    }
}

// Tab and Shift+Tab through every box of a stored member change nothing: the record is not marked
// edited, and neither "Importeren" nor closing asks about saving.
TEST_F(SpelerSchermTest, TabDoorEenOpgeslagenSpelerIsGeenWijziging)
{
    // A lower-case "m" stored in the database must also show as stored and stay that way.
    for (const QString mv : {"M", "V", "m"}) {
        SCOPED_TRACE(mv.toStdString());
        Sql("UPDATE Spelers SET MV = ? WHERE SpelerNummer = 17", {mv});
        frmSpelers* scherm = OpHetScherm();
        ASSERT_NE(scherm, nullptr);
        ASSERT_EQ(scherm->cmbMV->currentText(), mv);
        QStringList langs;  // the boxes the focus went to, up to the first edited mark
        // Tab forward until the focus is back in the number box, then Shift+Tab back round; an
        // edited mark stops the walk early and 40 keys stop a walk that never returns.
        for (const Qt::Key toets : {Qt::Key_Tab, Qt::Key_Backtab}) {
            do {
                Toets(toets);
                langs << Naam(QApplication::focusWidget());
            } while (QApplication::focusWidget() != scherm->txtSpelerNummer && !scherm->DataGewijzigd()
                     && langs.size() < 40);
        }
        EXPECT_FALSE(scherm->DataGewijzigd()) << "gewijzigd na " << langs.join(", ").toStdString();
        // The MV box is passed once in each direction.
        EXPECT_EQ(langs.count("cmbMV"), 2) << langs.join(", ").toStdString();
        EXPECT_EQ(scherm->cmbMV->currentText(), mv);

        dialogen.BijDialoog([](QDialog&) { return int(QDialog::Rejected); });
        // An unedited member opens the import dialog straight away, with no question.
        scherm->Menu()->findChild<QAction*>("mnuSpelersImporteren")->trigger();
        EXPECT_EQ(dialogen.dialoogNamen, QStringList{"frmSpelerImporteren"});
        ASSERT_TRUE(Sluiten(scherm));
        // Neither the import nor closing asked anything.
        EXPECT_TRUE(dialogen.berichten.isEmpty());
        EXPECT_EQ(Waarde("SELECT MV FROM Spelers WHERE SpelerNummer = 17"), mv);
        dialogen.dialoogNamen.clear();
        dialogen.berichten.clear();
    }
}

// "Spelers" > "Importeren" with the keys, its dialog closed with Esc: the keyboard is back in the
// box of the member screen that had it; after edits and the question before the import, in the
// box the answer left it in ("Ja" saves, and a save chooses the number box).
TEST_F(SpelerSchermTest, EscUitImporterenGeeftDeFocusTerug)
{
    const struct {
        const char* naam;
        const char* typen;  // typed into the telephone box first; nullptr: Tab to the name
        QList<QList<Qt::Key>> toetsen;
        QStringList vensters;
        const char* focus;
    } gevallen[] = {
        {"zonder wijziging", nullptr, {{Qt::Key_Escape}}, {"frmSpelerImporteren"}, "txtNaam"},
        {"gewijzigd, Nee", "0612345678", {{Qt::Key_Tab, Qt::Key_Space}, {Qt::Key_Escape}},
         {"Wilt u de gegevens van de huidige speler opslaan?", "frmSpelerImporteren"}, "txtTelefoon"},
        {"gewijzigd, Ja", "0612345678", {{Qt::Key_Return}, {Qt::Key_Escape}},
         {"Wilt u de gegevens van de huidige speler opslaan?", "frmSpelerImporteren"}, "txtSpelerNummer"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        frmSpelers* scherm = OpHetScherm();
        ASSERT_NE(scherm, nullptr);
        if (geval.typen) {
            scherm->txtTelefoon->setFocus();
            QTest::keyClicks(scherm->txtTelefoon, geval.typen);
            ASSERT_TRUE(scherm->DataGewijzigd());
        } else {
            Toets(Qt::Key_Tab);
            Toets(Qt::Key_Tab);
        }
        {
            // Each inner key list is typed into the next real window that opens, and the windows
            // are recorded in `vensters`.
            EchteDialogen gebruiker(geval.toetsen);
            Toets(Qt::Key_S, Qt::AltModifier);
            ASSERT_NE(QApplication::activePopupWidget(), nullptr);
            Toets(Qt::Key_I);
            EXPECT_EQ(gebruiker.vensters, geval.vensters);
        }
        // The focus comes back through the event loop after the dialog closes, so it is polled.
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget(); }, 5000));
        EXPECT_EQ(Naam(QApplication::focusWidget()).toStdString(), geval.focus);
        EXPECT_EQ(QApplication::activeWindow(), hoofd.get());
        // "Nee" dropped the edits and "Ja" saved them, so neither leaves the record edited.
        EXPECT_FALSE(scherm->DataGewijzigd());
        ASSERT_TRUE(Sluiten(scherm));
    }
}

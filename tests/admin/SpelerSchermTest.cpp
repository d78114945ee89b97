#include "AdminOmgeving.h"

#include "admin/frmSpelerZoeken.h"
#include "admin/frmSpelers.h"
#include "platform/Grid.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class SpelerSchermTest : public AdminOmgeving {
protected:
    void SetUp() override
    {
        AdminOmgeving::SetUp();
        SpelerToevoegen(17, "Piet", "Jansen", 123456);
    }

    // Member 30 typed in as new, the number box emptied first.
    frmSpelers* NieuweSpeler()
    {
        auto* scherm = Openen<frmSpelers>("frmSpelers");
        scherm->txtSpelerNummer->setText("30");
        scherm->SchermBijwerken();
        scherm->txtVoornaam->setText("Kees");
        scherm->txtNaam->setText("de Boer");
        scherm->cmbMV->setEditText("M");
        QTest::keyClick(scherm->txtNaam, Qt::Key_End);
        return scherm;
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
             s->txtVoornaam->setText("piet");
             s->txtNaam->setText(" Jansen");
         },
         "Naam is al in gebruik bij speler 17: Piet Jansen", "Fout", I::Informatie},
        {[](frmSpelers* s) { s->txtSpelerNummer->setText("17"); }, "SpelerNummer 17 bestaat al.", admin,
         I::Waarschuwing},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.melding.toStdString());
        dialogen.berichten.clear();
        frmSpelers* scherm = NieuweSpeler();
        g.invullen(scherm);
        scherm->cmdOpslaan_Click();
        ASSERT_EQ(dialogen.Meldingen().size(), 1);
        EXPECT_EQ(dialogen.Meldingen()[0].tekst, g.melding);
        EXPECT_EQ(dialogen.Meldingen()[0].titel, g.titel);
        EXPECT_EQ(dialogen.Meldingen()[0].icoon, g.icoon);
        EXPECT_TRUE(scherm->DataGewijzigd());
        EXPECT_EQ(Waarde("SELECT COUNT(*) FROM Spelers").toInt(), 1);
        scherm->cmdAnnuleren_Click();
    }
}

TEST_F(SpelerSchermTest, OpslaanVoegtToeOfWerktDeGeladenSpelerBij)
{
    frmSpelers* scherm = NieuweSpeler();
    scherm->txtSpelerNummer->setText("99999");
    scherm->txtNBFnummer->setText("0");  // 0 is no federation number
    scherm->txtAdres->setText(" Dorpsstraat 1 ");
    scherm->cmdOpslaan_Click();
    EXPECT_TRUE(dialogen.berichten.isEmpty());
    auto rij = DE1::PrivaatOpenen("SELECT * FROM Spelers WHERE SpelerNummer = 99999");
    ASSERT_EQ(rij->AantalRijen(), 1);
    EXPECT_EQ(rij->Veld("Adres"), "Dorpsstraat 1");
    EXPECT_EQ(rij->Veld("NBFNummer").toInt(), 0);
    EXPECT_EQ(rij->Veld("Vereniging").toInt(), 0);
    EXPECT_EQ(scherm->txtNBFnummer->text(), "");
    EXPECT_FALSE(scherm->DataGewijzigd());

    // A namesake without a federation number beside one without: accepted.
    scherm->cmdNieuw_Click();
    scherm->txtVoornaam->setText("Kees");
    scherm->txtNaam->setText("de Boer");
    scherm->txtNBFnummer->setText("0");
    QTest::keyClick(scherm->txtNaam, Qt::Key_End);
    scherm->cmdOpslaan_Click();
    EXPECT_TRUE(dialogen.berichten.isEmpty());
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM Spelers WHERE Naam = 'de Boer'").toInt(), 2);

    // Saving under the number of the member last loaded updates him.
    scherm->txtSpelerNummer->setText("17");
    scherm->SchermBijwerken();
    scherm->txtPlaats->setText("Utrecht");
    QTest::keyClick(scherm->txtPlaats, Qt::Key_End);
    scherm->cmdOpslaan_Click();
    EXPECT_EQ(Waarde("SELECT Plaats FROM Spelers WHERE SpelerNummer = 17"), "Utrecht");
    EXPECT_EQ(Waarde("SELECT COUNT(*) FROM Spelers").toInt(), 3);
}

TEST_F(SpelerSchermTest, SqlTekstInEenNaamIsGewoonEenNaam)
{
    const QString naam = "x'); DROP TABLE Spelers;--";
    frmSpelers* scherm = NieuweSpeler();
    scherm->txtNaam->setText(naam);
    scherm->cmdOpslaan_Click();
    EXPECT_TRUE(dialogen.berichten.isEmpty());
    EXPECT_EQ(Waarde("SELECT Naam FROM Spelers WHERE SpelerNummer = 30"), naam);

    dialogen.BijDialoog([](QDialog& d) {
        auto& zoeken = static_cast<frmSpelerZoeken&>(d);
        zoeken.txtZoekString->setText("DROP TABLE");
        zoeken.cmdZoeken_Click();
        EXPECT_EQ(zoeken.Grid1->Rows(), 2);
        EXPECT_EQ(zoeken.Grid1->TextMatrix(1, 1), "x'); DROP TABLE Spelers;--");
        return int(QDialog::Rejected);
    });
    scherm->cmdZoeken_Click();
    EXPECT_EQ(dialogen.dialoogNamen, QStringList{"frmSpelerZoeken"});
}

TEST_F(SpelerSchermTest, NieuwEnOnbekendNummer)
{
    Sql("INSERT INTO SpelerTotalen (LeagueNummer, Seizoen, Speelronde, SpelerNummer, AantalGamesTotaal, PinfallTotaal, "
        "PuntenTotaal, Gemiddeld, BerekendeHandicap) VALUES (4, 2012, 2, 17, 6, 1097, 3, 182.8333, 21)");
    Mod1::VerenigingOpslaan(4711);
    auto* scherm = Openen<frmSpelers>("frmSpelers");
    EXPECT_EQ(scherm->frameSpelerTotalen->title(), "Spelertotalen in league: 4 Woensdag");
    EXPECT_EQ(scherm->lblGemiddelde->text(), "182,83");
    EXPECT_EQ(scherm->lblHandicap->text(), "21");
    EXPECT_EQ(scherm->cmbMV->currentText(), "M");

    scherm->cmdNieuw_Click();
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
    Mod1::WerkLeagueNummer = 0;
    scherm->cmdBeginstand_Click();
    scherm->cmdUitslagen_Click();
    EXPECT_EQ(Meldingen(),
              (Teksten{"Speler moet eerst opgeslagen worden voordat de beginstand kan worden ingevoerd. | Fout",
                       "Er moet eerst een league gekozen worden om een beginstand bij in te vullen. | Fout",
                       "Geen league gekozen. | Fout"}));
    for (const auto& melding : dialogen.Meldingen())
        EXPECT_EQ(melding.icoon, Dialogen::Icoon::Informatie) << melding.tekst.toStdString();
    scherm->cmdEerste_Click();
    EXPECT_EQ(scherm->frameSpelerTotalen->title(), "Spelertotalen in league: ***geen league gekozen***");
    EXPECT_EQ(scherm->lblGemiddelde->text(), "");
}

TEST_F(SpelerSchermTest, TypenInDeVakken)
{
    auto* scherm = Openen<frmSpelers>("frmSpelers");
    QTest::keyClicks(scherm->cmbMV->lineEdit(), "mVx");
    EXPECT_EQ(scherm->cmbMV->currentText(), "V");
    EXPECT_TRUE(scherm->DataGewijzigd());
    QTest::keyClicks(scherm->txtTelefoon, "030-12345678");
    EXPECT_EQ(scherm->txtTelefoon->text(), "0301234567");
    scherm->txtNBFnummer->clear();
    QTest::keyClicks(scherm->txtNBFnummer, "1234567890");
    EXPECT_EQ(scherm->txtNBFnummer->text(), "123456789");
    scherm->cmdAnnuleren_Click();

    // A character that is no digit opens the member search with that character.
    QString zoektekst;
    dialogen.BijDialoog([&zoektekst](QDialog& d) {
        zoektekst = static_cast<frmSpelerZoeken&>(d).txtZoekString->text();
        return int(QDialog::Rejected);
    });
    QTest::keyClicks(scherm->txtSpelerNummer, "j");
    EXPECT_EQ(zoektekst, "j");
    EXPECT_EQ(scherm->txtSpelerNummer->text(), "17");
    scherm->txtSpelerNummer->clear();
    QTest::keyClicks(scherm->txtSpelerNummer, "j123456");
    EXPECT_EQ(dialogen.dialoogNamen.size(), 1);  // an empty box drops the character silently
    EXPECT_EQ(scherm->txtSpelerNummer->text(), "12345");
}

TEST_F(SpelerSchermTest, MVNeemtAlleenDeToetsenMEnV)
{
    auto* scherm = Openen<frmSpelers>("frmSpelers");
    ASSERT_EQ(scherm->cmbMV->currentText(), "M");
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

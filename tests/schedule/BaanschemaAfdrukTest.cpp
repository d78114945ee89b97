#include "schedule/SchemaOmgeving.h"

#include "platform/OpnameTekenvlak.h"
#include "schedule/BaanschemaAfdruk.h"
#include "schedule/BaanschemaPagina.h"
#include "schedule/frmBaanSchemas.h"
#include "schedule/frmUploadBaanschema.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace {

// The pages of a PDF file as its page objects count them.
int PdfPaginas(const QString& pad)
{
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return -1;
    const QString inhoud = QString::fromLatin1(bestand.readAll());
    return int(inhoud.count(QRegularExpression("/Type\\s*/Page(?!s)")));
}

QStringList TekstenVan(const OpnameTekenvlak& vlak)
{
    QStringList teksten;
    for (const Tekenhandeling& h : vlak.Teksten())
        teksten << h.tekst;
    return teksten;
}

}  // namespace

// League 4 with 30 rounds on a centre of 8 lanes: two pages wide (lanes 1 to 6 and 7 to 8) and
// two pages long (26 rounds and 4).
class BaanschemaAfdrukTest : public SchemaOmgeving {
protected:
    void SetUp() override
    {
        SchemaOmgeving::SetUp();
        Mod1::AantalBanen = 8;
        Mod1::OrganisatieNaam = "Bowling Centrum";
        LeagueToevoegen(4, "Woensdag");
        TeamToevoegen(7, "De Pinnen");
        TeamToevoegen(12, "Een team met een heel erg lange naam");
        for (int ronde = 1; ronde <= 30; ++ronde) {
            const QDate datum = QDate(2012, 9, 1).addDays(7 * ronde);
            RondeOpslaan(ronde, Op(datum.year(), datum.month(), datum.day(), QTime(19, 30)),
                         {"12", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), "7"});
        }
    }
};

TEST_F(BaanschemaAfdrukTest, PaginasInDeBreedteEnDeLengte)
{
    const struct {
        int rondes, banen, paginas;
    } gevallen[] = {{0, 8, 0}, {1, 0, 1}, {1, 6, 1}, {26, 6, 1}, {27, 6, 2}, {30, 8, 4}, {52, 28, 10}};
    for (const auto& g : gevallen)
        EXPECT_EQ(BaanschemaAfdruk::AantalPaginas(g.rondes, g.banen), g.paginas) << g.rondes << " " << g.banen;
}

TEST_F(BaanschemaAfdrukTest, TabellenMetTitelBanenEnPaginanummers)
{
    auto selectie = BaanschemaPagina::Selecteren();
    const auto rondes = BaanschemaAfdruk::Lezen(*selectie, 8);
    ASSERT_EQ(rondes.size(), 30u);
    EXPECT_EQ(rondes[0].datum, "08-09-2012");
    EXPECT_EQ(rondes[0].banen.value(0), "0012 Een team met een heel erg lange naam");
    EXPECT_EQ(rondes[0].banen.value(7), "0007 De Pinnen");

    OpnameTekenvlak vlak;
    BaanschemaAfdruk::Tekenen(vlak, BaanschemaAfdruk::Titel(), rondes, 8);
    EXPECT_EQ(vlak.AantalPaginas(), 4);
    EXPECT_TRUE(vlak.Liggend());
    const QStringList teksten = TekstenVan(vlak);
    EXPECT_EQ(teksten.count("Bowling Centrum. Baanschema league 004 Woensdag, seizoen 2012/2013"), 4);
    for (int pagina = 1; pagina <= 4; ++pagina)
        EXPECT_TRUE(teksten.contains(QString("Pagina %1 van 4").arg(pagina))) << pagina;
    EXPECT_EQ(teksten.count("Baan 1 t/m 6"), 2);
    EXPECT_EQ(teksten.count("Baan 7 t/m 8"), 2);
    EXPECT_EQ(teksten.count("Baan 8"), 2);
    EXPECT_EQ(teksten.count("0007 De Pinnen"), 30);
    // A name wider than its column is cut to fit it, never written across the next lane.
    for (const Tekenhandeling& h : vlak.Teksten()) {
        if (h.tekst.startsWith("0012")) {
            EXPECT_LE(vlak.TekstBreedte(h.tekst, h.letter), 1900) << h.tekst.toStdString();
        }
    }
}

// The button on a clean schedule, the dialog's whole schedule, the print dialog's PDF file.
TEST_F(BaanschemaAfdrukTest, AfdrukkenVanuitHetSchemaGeeftEenPdf)
{
    hoofd->show();
    auto* schema = Openen<frmBaanSchemas>("frmBaanSchemas");
    ASSERT_TRUE(schema->cmdAfdrukken->isEnabled());
    const QString pad = map.filePath("baanschema.pdf");
    dialogen.PdfBestanden({pad});
    dialogen.BijDialoog([](QDialog& d) {
        auto& dlg = dynamic_cast<frmUploadBaanschema&>(d);
        EXPECT_EQ(dlg.windowTitle(), "Baanschema afdrukken");
        dlg.cmdUpload->click();
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(schema->cmdAfdrukken, Qt::LeftButton);
    EXPECT_TRUE(dialogen.Meldingen().isEmpty());
    EXPECT_EQ(PdfPaginas(pad), 4);

    // Rounds 5 to 7 fit one page in the width of six lanes and one beside it.
    const QString tweede = map.filePath("ronden.pdf");
    dialogen.PdfBestanden({tweede});
    dialogen.BijDialoog([](QDialog& d) {
        auto& dlg = dynamic_cast<frmUploadBaanschema&>(d);
        dlg.Option1[1]->click();
        dlg.cmbEersteSpeelronde->setCurrentIndex(4);
        dlg.cmbLaatsteSpeelronde->setCurrentIndex(6);
        dlg.cmdUpload->click();
        return int(QDialog::Accepted);
    });
    schema->cmdAfdrukken_Click();
    EXPECT_EQ(PdfPaginas(tweede), 2);

    // Edits not saved: the stored schedule is not what the grid shows, so no printing.
    schema->cmdNieuweSpeelronde_Click();
    EXPECT_FALSE(schema->cmdAfdrukken->isEnabled());
}

// A round is read as its 16-bit field holds it: a value the field cannot hold is named and nothing
// is printed. Round 31 adds a line to the last pages.
TEST_F(BaanschemaAfdrukTest, EenOngeldigeRondeWordtGenoemdEnNietAfgedrukt)
{
    for (const QVariant& waarde : QVariantList{qlonglong(4294967297), 101.6, "abc", 31}) {
        SCOPED_TRACE(waarde.toString().toStdString());
        Sql("DELETE FROM BaanSchemas WHERE Speelronde NOT BETWEEN 1 AND 30");
        Sql("INSERT INTO BaanSchemas (Seizoen, LeagueNummer, Speelronde, B8) VALUES (2012, 4, ?, '7')", {waarde});
        const QString pad = map.filePath("baanschema.pdf");
        QFile::remove(pad);
        dialogen = GescripteDialogen();
        dialogen.PdfBestanden({pad});

        const bool afgedrukt = BaanschemaAfdruk::Afdrukken(*BaanschemaPagina::Selecteren());

        if (waarde == QVariant(31)) {
            EXPECT_TRUE(afgedrukt);
            EXPECT_EQ(Meldingen(), Teksten{});
            EXPECT_EQ(PdfPaginas(pad), 4);
        } else {
            EXPECT_FALSE(afgedrukt);
            EXPECT_EQ(Meldingen(), Teksten{("De waarde " + waarde.toString()
                                            + " in het veld Speelronde van tabel BaanSchemas is ongeldig. | Fout")
                                               .toStdString()});
            EXPECT_FALSE(QFile::exists(pad));
        }
    }
}

// When no program opens the page, the preview says so.
TEST_F(BaanschemaAfdrukTest, VoorbeeldZonderProgrammaMeldtHet)
{
    QDesktopServices::setUrlHandler("file", nullptr, nullptr);
    frmUploadBaanschema dlg;
    dlg.cmdVoorbeeld_Click();
    const QString pad = Mod1::DataPad(BaanschemaPagina::BestandsNaam(4));
    ASSERT_TRUE(QFile::exists(pad));
    // The test platform opens no documents.
    EXPECT_EQ(Meldingen(), Teksten{("Het bestand " + pad + " kan niet worden geopend. | Voorbeeld").toStdString()});
    EXPECT_EQ(dialogen.berichten.value(0).icoon, Dialogen::Icoon::Waarschuwing);
}

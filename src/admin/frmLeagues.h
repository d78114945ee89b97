/*
 * Declares the league screen, a RecordScherm over the leagues of the working season. The protected
 * overrides are the hooks that the base screen calls to list, clear, show, search and save one
 * league. The widgets are public because other code fills them: the search dialog sets
 * txtLeagueNummer and then calls SchermBijwerken.
 */
#pragma once

#include "admin/RecordScherm.h"

#include <array>

class QComboBox;
class QLabel;
class QRadioButton;
class Hoofdvenster;

// "Leagues": the leagues of the working season with their scoring rules, one at a time.
class frmLeagues : public RecordScherm {
    Q_OBJECT
public:
    // The main window is needed only to build the screen's menu.
    explicit frmLeagues(Hoofdvenster& hoofd, QWidget* parent = nullptr);

    QLineEdit* txtLeagueNummer;
    QLineEdit* txtLeagueNaam;
    QLineEdit* txtTijd;
    QLineEdit* txtAantalSpelers;
    QLineEdit* txtAantalGames;
    std::array<QRadioButton*, 2> optSpeelwijze;  // Europees, Amerikaans
    QLineEdit* txtHcpPercentage;
    QLineEdit* txtHcpProcentVan;
    QLineEdit* txtHcpMax;
    // Both blind-rule lists hold the items 0, 1 and 2, and the chosen index is the stored rule.
    QComboBox* cmbBlindRegelIndividueel;
    QLineEdit* txtBlindCompensatieIndividueel;
    QComboBox* cmbBlindRegelTeam;
    // Both compensation boxes start at "0" and take values whose size is at most 100.
    QLineEdit* txtBlindCompensatieTeam;
    QLineEdit* txtPuntenPerGameIndividueel;
    QLineEdit* txtPuntenBijGelijkeGameIndividueel;
    QLineEdit* txtPuntenPerGameTeam;
    QLineEdit* txtPuntenBijGelijkeGameTeam;
    QLineEdit* txtPuntenTeamTotaal;
    QLineEdit* txtPuntenBijGelijkTeamTotaal;
    QLineEdit* txtMinAantalGames;
    QLineEdit* txtProcentMinAantalGames;
    std::array<QRadioButton*, 2> optSorteerVolgorde;  // Scratch, Incl. Handicap

protected:
    void Opslaan() override;
    std::shared_ptr<Recordset> LijstOpenen() override;
    void VeldenLeegmaken() override;
    void RecordTonen(const Recordset& record) override;
    void ZoekenTonen(const QString& zoekTekst) override;
    QWidget* EersteDataBox() const override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void Opbouwen();
    void InvoerregelsZetten();
    void Weigeren(const QString& melding, QWidget* box);
    void CaptionBijwerken(int leagueNummer, const QString& leagueNaam);

    QList<QLineEdit*> normaliseren_;  // boxes whose number is rewritten on leaving
};

#pragma once

#include "data/Verbinding.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

// A client-side snapshot of the rows of one statement: all rows are read into memory when it
// runs, so whatever other statements run meanwhile, the rows a reader walks through stay as
// they were. Fields are found by name without regard to case. A result set of a statement on
// one table (or with that table first after FROM) can add rows and change fields; the changes
// are written back to that table by Bijwerken (the current row) or AllesBijwerken (every
// pending row).
class Recordset {
public:
    Recordset() = default;

    // Runs the statement; a statement that returns no rows leaves the set closed.
    // Throws DatabaseFout when the engine refuses it.
    void Openen(const QSqlDatabase& db, const QString& sql, const QVariantList& parameters, bool bijwerkbaar);

    // A result set of the table's columns without rows, ready for Toevoegen: the way to write
    // new rows without first running a statement that reads none. Throws DatabaseFout.
    void VoorToevoegenOpenen(const QSqlDatabase& db, const QString& tabel);

    bool IsOpen() const { return open_; }
    void Sluiten();
    // Runs the same statement again.
    void OpnieuwUitvoeren();

    int AantalRijen() const { return static_cast<int>(rijen_.size()); }
    bool IsEOF() const { return rijen_.isEmpty() || positie_ >= rijen_.size(); }
    bool IsBOF() const { return rijen_.isEmpty() || positie_ < 0; }
    void NaarEerste();
    void NaarLaatste();
    void NaarVolgende();
    void NaarVorige();
    // Position of the current row, counting from 1; 0 at BOF or EOF.
    int Positie() const;
    void ZetPositie(int positie);

    // Searches forward from the current row (itself included) for the first row whose field
    // equals the value; text compares without regard to case. Not found: EOF.
    bool Zoeken(const QString& veld, const QVariant& waarde);

    const QStringList& Kolommen() const;
    bool HeeftVeld(const QString& veld) const { return Kolom(veld) >= 0; }
    // The place of a field among the columns, for Veld(int) on every row; -1 for an unknown field.
    int Kolom(const QString& veld) const;
    // Field of the current row; throws DatabaseFout at BOF/EOF or for an unknown field. The
    // value stays as it is until the row is changed or the set runs again.
    const QVariant& Veld(const QString& veld) const;
    const QVariant& Veld(int kolom) const;
    void ZetVeld(const QString& veld, const QVariant& waarde);

    // Appends an empty row and makes it current; it is written by Bijwerken.
    void Toevoegen();
    void Bijwerken();
    void AllesBijwerken();
    // Drops the pending changes of the current row (a new row disappears).
    void Annuleren();

    QString Sql() const { return sql_; }

private:
    enum class Staat { Ongewijzigd, Gewijzigd, Nieuw };
    struct Rij {
        QVector<QVariant> waarden;
        QVector<QVariant> origineel;
        QVector<bool> gewijzigd;
        qint64 rijId = -1;
        Staat staat = Staat::Ongewijzigd;
    };

    int KolomOfFout(const QString& veld) const;
    Rij& HuidigeRij();
    const Rij& HuidigeRij() const;
    void Schrijven(Rij& rij);
    void TerugLezen(Rij& rij);
    void Inlezen(const QString& sql, bool metRijId);

    QSqlDatabase db_;
    QString sql_;
    QVariantList parameters_;
    bool bijwerkbaar_ = false;
    bool open_ = false;
    QString basisTabel_;
    std::shared_ptr<const Verbinding::Kolommen> kolommen_;
    std::shared_ptr<const Verbinding::TabelDefinitie> definitie_;  // of basisTabel_, once asked
    QVector<Rij> rijen_;
    qsizetype positie_ = 0;
    qsizetype vorigePositie_ = 0;
};

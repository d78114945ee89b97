#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

// Every message box, question, input box, file and folder choice and modal dialog of the
// program goes through this one interface, so tests can answer them.
class Dialogen {
public:
    enum class Icoon { Geen, Informatie, Waarschuwing, Kritiek, Vraag };
    enum class Antwoord { OK, Ja, Nee, Annuleren };

    virtual ~Dialogen() = default;

    // An empty title shows the program's title. A box shows the icon its caller names, whatever its title.
    virtual void Melding(const QString& tekst, Icoon icoon = Icoon::Geen, const QString& titel = QString()) = 0;
    virtual Antwoord VraagJaNee(const QString& tekst, Icoon icoon = Icoon::Vraag, const QString& titel = QString()) = 0;
    virtual Antwoord VraagJaNeeAnnuleren(const QString& tekst, Icoon icoon = Icoon::Vraag,
                                         const QString& titel = QString()) = 0;
    // Returns nullopt when the user cancels.
    virtual std::optional<QString> Invoer(const QString& vraag, const QString& titel = QString(),
                                          const QString& standaard = QString()) = 0;
    // File and folder choices return an empty text when the user cancels. The save choice
    // asks nothing about an existing file: OpslaanNaamKiezen below does. It tells in
    // gekozenFilter, when given, the entry of the filter that the user left chosen.
    virtual QString OpenBestandKiezen(const QString& titel, const QString& map, const QString& filter) = 0;
    virtual QString OpslaanBestandKiezen(const QString& titel, const QString& voorstel, const QString& filter,
                                         QString* gekozenFilter) = 0;
    virtual QString MapKiezen(const QString& titel, const QString& start) = 0;
    // Shows the dialog modally and returns its result (QDialog::Accepted or Rejected).
    virtual int ToonModaal(QDialog& dialoog) = 0;
    // Lets the user choose the printer (or a PDF file) and its settings for a print job;
    // false when the user cancels.
    virtual bool PrinterKiezen(QPrinter& printer, const QString& titel) = 0;

    static Dialogen& Huidig();
    // Installs the implementation to use; nullptr returns to the real one. Not owned.
    static void Installeer(Dialogen* dialogen);

    static QString ProgrammaTitel();
};

// The real dialogs on screen.
class SchermDialogen : public Dialogen {
public:
    void Melding(const QString& tekst, Icoon icoon, const QString& titel) override;
    Antwoord VraagJaNee(const QString& tekst, Icoon icoon, const QString& titel) override;
    Antwoord VraagJaNeeAnnuleren(const QString& tekst, Icoon icoon, const QString& titel) override;
    std::optional<QString> Invoer(const QString& vraag, const QString& titel, const QString& standaard) override;
    QString OpenBestandKiezen(const QString& titel, const QString& map, const QString& filter) override;
    QString OpslaanBestandKiezen(const QString& titel, const QString& voorstel, const QString& filter,
                                 QString* gekozenFilter) override;
    QString MapKiezen(const QString& titel, const QString& start) override;
    int ToonModaal(QDialog& dialoog) override;
    bool PrinterKiezen(QPrinter& printer, const QString& titel) override;
};

// The name under which to save a file: the save choice, with the extension of the chosen
// filter entry's pattern ("Tekst (*.txt)" gives ".txt") added to a name typed without one, and, when a file
// of that name exists, the question whether to replace it; "Nee" shows the choice again.
// Empty when the user cancels.
QString OpslaanNaamKiezen(const QString& titel, const QString& voorstel, const QString& filter);

// For tests: records every message and question and gives the answers scripted beforehand.
// A folder choice is recorded with its start folder as its text.
// A question without a scripted answer gets "Nee" (or "Annuleren" in the three-way form),
// an input box nullopt, a file or folder choice "", a modal dialog Rejected and a print
// dialog a cancel.
class GescripteDialogen : public Dialogen {
public:
    enum class Soort { Melding, JaNee, JaNeeAnnuleren, Invoer, OpenBestand, OpslaanBestand, Map, Dialoog, Printer };

    struct Bericht {
        Soort soort;
        QString tekst;  // a save choice: the name it proposed
        Icoon icoon;
        QString titel;
        QString filter;  // a file choice: the filter it offered
    };

    void Melding(const QString& tekst, Icoon icoon, const QString& titel) override;
    Antwoord VraagJaNee(const QString& tekst, Icoon icoon, const QString& titel) override;
    Antwoord VraagJaNeeAnnuleren(const QString& tekst, Icoon icoon, const QString& titel) override;
    std::optional<QString> Invoer(const QString& vraag, const QString& titel, const QString& standaard) override;
    QString OpenBestandKiezen(const QString& titel, const QString& map, const QString& filter) override;
    QString OpslaanBestandKiezen(const QString& titel, const QString& voorstel, const QString& filter,
                                 QString* gekozenFilter) override;
    QString MapKiezen(const QString& titel, const QString& start) override;
    int ToonModaal(QDialog& dialoog) override;
    bool PrinterKiezen(QPrinter& printer, const QString& titel) override;

    // Scripted answers, used in order.
    void Antwoorden(std::initializer_list<Antwoord> antwoorden);
    void Invoeren(std::initializer_list<std::optional<QString>> invoer);
    void Paden(std::initializer_list<QString> paden);
    // Called with the dialog instead of showing it; returns the dialog's result.
    void BijDialoog(std::function<int(QDialog&)> handeling);
    // The filter entry each save choice leaves chosen, in order; without one, the first entry.
    void FiltersKiezen(std::initializer_list<QString> filters);
    // Print dialogs: each path sends the job to that PDF file; an empty path cancels.
    void PdfBestanden(std::initializer_list<QString> paden);

    QList<Bericht> berichten;
    QStringList dialoogNamen;  // objectName of every modal dialog shown

    QStringList Teksten() const;
    // Only the messages (no questions).
    QList<Bericht> Meldingen() const;

private:
    Bericht& Noteer(Soort soort, const QString& tekst, Icoon icoon, const QString& titel);

    QList<Antwoord> antwoorden_;
    QList<std::optional<QString>> invoer_;
    QStringList paden_;
    QStringList filters_;
    QList<std::function<int(QDialog&)>> handelingen_;
    QStringList pdfPaden_;
};

#pragma once

#include "platform/Tekenvlak.h"

#include <QPainter>

class QPrinter;

// The printer as a page in twips, from the top-left corner of the printable area. The job
// begins with the first thing drawn, so a document in which nothing was drawn prints nothing,
// and a new page is only begun when something is drawn on it: a page break right before the
// end of the document leaves no empty page. Ending the document sends the job; so does the
// destructor when a report did not.
class PrinterTekenvlak : public Tekenvlak {
public:
    explicit PrinterTekenvlak(QPrinter& printer);
    ~PrinterTekenvlak() override;

    PrinterTekenvlak(const PrinterTekenvlak&) = delete;
    PrinterTekenvlak& operator=(const PrinterTekenvlak&) = delete;

    // False once the job could not be begun or the printer reported an error.
    bool Gelukt() const;

protected:
    double MeetBreedte(const QString& tekst, const Letter& letter) const override;
    double MeetHoogte(const Letter& letter) const override;
    void Teken(const Tekenhandeling& handeling) override;
    void RichtingGewijzigd() override;

private:
    double DotsPerTwip() const;
    bool PaginaKlaar();

    QPrinter& m_printer;
    QPainter m_painter;
    int m_wachtendePaginas = 0;
    bool m_mislukt = false;
};

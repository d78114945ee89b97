#pragma once

#include "platform/Tekenvlak.h"

#include <QWidget>
#include <vector>

class QScrollBar;

// A report drawn on screen, in points from the widget's top-left corner. It keeps what is
// drawn on it until it is cleared, so repainting needs no second build. Its size is the one
// the report gives it (Hoogte, Breedte), at 4/3 pixel per point like the rest of the screens
// (15 twips to the pixel). White, without a border. A new page, the end of the document and
// the orientation mean nothing here.
class SchermTekenvlak : public QWidget, public Tekenvlak {
    Q_OBJECT

public:
    static constexpr double PixelsPerPunt = 4.0 / 3.0;

    explicit SchermTekenvlak(QWidget* parent = nullptr);

    double Breedte() const { return m_breedte; }
    void ZetBreedte(double punten);

    const std::vector<Tekenhandeling>& Handelingen() const { return m_handelingen; }

    static double PuntenVanPixels(int pixels) { return pixels / PixelsPerPunt; }
    static int PixelsVanPunten(double punten);

signals:
    void Geklikt();

protected:
    double MeetBreedte(const QString& tekst, const Letter& letter) const override;
    double MeetHoogte(const Letter& letter) const override;
    void Teken(const Tekenhandeling& handeling) override;
    void HoogteGewijzigd() override;

    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QFont SchermFont(const Letter& letter) const;
    // What a drawing step covers, in pixels.
    QRectF Vak(const Tekenhandeling& handeling) const;

    std::vector<Tekenhandeling> m_handelingen;
    std::vector<QRectF> m_vakken;
    double m_breedte = 0;
};

// The list viewport of the report forms: the surface at the top-left of a viewport widget,
// a vertical scroll bar beside it whose value is how many points the surface is moved up.
namespace Lijstvenster {

struct Bereik {
    int maximum = 0;
    int grotePas = 0;
    int kleinePas = 0;
    bool passenGezet = false;  // when false the steps keep their old values
};

// When the surface is taller than the viewport: maximum = the difference + 10 points, large
// step 0.2 and small step 0.1 of it, all rounded half to even. Otherwise the maximum is 0.
// The scroll bars of the old forms held 16-bit values, beyond which they could not go.
Bereik BerekenBereik(double vlakHoogte, double vensterHoogte);

// Applies the rule to the bar. Its value is kept as far as the new range allows.
void PasAan(QScrollBar& balk, const SchermTekenvlak& vlak, const QWidget& venster);

// Makes the bar move the surface: its top becomes minus the bar's value.
void Koppel(QScrollBar& balk, SchermTekenvlak& vlak);

}  // namespace Lijstvenster

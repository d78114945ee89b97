#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <concepts>
#include <iosfwd>
#include <optional>

class QPainter;

// A font as the reports choose it. Faces the system lacks fall back to Arial (on Linux its
// metric twin Liberation Sans).
struct Letter {
    QString naam = QStringLiteral("Arial");
    double grootte = 10;  // points
    bool vet = false;
    bool onderstreept = false;

    bool operator==(const Letter&) const = default;
};

// One drawing step, as the screen keeps it for repainting and the recorder keeps it for tests.
// Positions are in the unit of the surface that made it.
struct Tekenhandeling {
    enum class Soort { Tekst, Lijn, Kader, NieuwePagina, EindeDocument, Wissen };

    Soort soort = Soort::Tekst;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a text: its top-left corner in x1, y1
    QString tekst;
    Letter letter;                  // a text only
    int pen = 0;                    // a line or box: pen width in device dots
    std::optional<QColor> vulling;  // a box: its fill, none when it is not filled

    static Tekenhandeling Tekst(double x, double y, const QString& tekst, const Letter& letter);
    static Tekenhandeling Lijn(double x1, double y1, double x2, double y2, int pen);
    static Tekenhandeling Kader(double x1, double y1, double x2, double y2, int pen,
                                std::optional<QColor> vulling = std::nullopt);
    static Tekenhandeling Van(Soort soort);

    bool operator==(const Tekenhandeling&) const = default;
};

std::ostream& operator<<(std::ostream& uit, const Tekenhandeling& handeling);

// A page or picture that the reports draw on like the old printer and picture box: a current
// position, a current font, texts that each end their line, lines and boxes, pages.
//
// Positions and sizes are in the surface's own unit: twips on the printer, points on screen.
// Writing a text puts its top-left corner at (X, Y); then X returns to 0 and Y moves down one
// line height of the current font. A line or box leaves the position at its second corner.
// A new page, the end of the document and clearing all set the position to (0, 0).
class Tekenvlak {
public:
    virtual ~Tekenvlak() = default;

    double X() const { return m_x; }
    void ZetX(double x) { m_x = x; }
    double Y() const { return m_y; }
    void ZetY(double y) { m_y = y; }

    const Letter& HuidigeLetter() const { return m_letter; }
    void ZetLetter(const Letter& letter) { m_letter = letter; }
    QString Letternaam() const { return m_letter.naam; }
    void ZetLetternaam(const QString& naam) { m_letter.naam = naam; }
    double Lettergrootte() const { return m_letter.grootte; }
    void ZetLettergrootte(double punten) { m_letter.grootte = punten; }
    bool Vet() const { return m_letter.vet; }
    void ZetVet(bool aan) { m_letter.vet = aan; }
    bool Onderstreept() const { return m_letter.onderstreept; }
    void ZetOnderstreept(bool aan) { m_letter.onderstreept = aan; }

    // Pen width of lines and box edges in dots of the device (printer dots, screen pixels).
    int PenBreedte() const { return m_pen; }
    void ZetPenBreedte(int dots) { m_pen = dots < 1 ? 1 : dots; }
    // Boxes are filled with the fill colour while filling is on; their edge is always black.
    QColor VulKleur() const { return m_vulKleur; }
    void ZetVulKleur(const QColor& kleur) { m_vulKleur = kleur; }
    bool Vullen() const { return m_vullen; }
    void ZetVullen(bool aan) { m_vullen = aan; }

    bool Liggend() const { return m_liggend; }
    void ZetLiggend(bool liggend);

    // The height the report gives the surface; only the screen shows it.
    double Hoogte() const { return m_hoogte; }
    void ZetHoogte(double hoogte);

    // Writes the text (an empty text only moves down a line) and ends the line.
    void Schrijf(const QString& tekst);
    // Writes a number in its printed form, see Getalvorm.
    template <typename T>
    void SchrijfGetal(T waarde) { Schrijf(Getalvorm(waarde)); }

    double TekstBreedte(const QString& tekst) const { return MeetBreedte(tekst, m_letter); }
    // Width in another font than the current one, for layouts measured in a window's own font.
    double TekstBreedte(const QString& tekst, const Letter& letter) const { return MeetBreedte(tekst, letter); }
    // The longest start of the text that fits the room in the current font.
    QString Passend(const QString& tekst, double ruimte) const;
    // The height of one line in the current font: how far Schrijf moves Y.
    double TekstHoogte() const { return MeetHoogte(m_letter); }

    void Lijn(double x1, double y1, double x2, double y2);
    void Kader(double x1, double y1, double x2, double y2);

    void NieuwePagina();
    void EindeDocument();
    void Wissen();

    // A number's digits as the lists show them: no grouping, a minus when negative, the
    // locale's decimal separator and only the decimals it needs. Single precision values
    // (points) keep 7 significant digits so 2.1f shows "2,1".
    template <std::integral T>
    static QString Cijfers(T waarde) { return QString::number(waarde); }
    static QString Cijfers(float waarde);
    static QString Cijfers(double waarde);

    // A number as printed and drawn: a blank in the place of the sign (or the minus), the
    // digits, one blank after. Lists position it by the width of its Cijfers alone.
    template <typename T>
    static QString Getalvorm(T waarde)
    {
        return (waarde < 0 ? QString() : QStringLiteral(" ")) + Cijfers(waarde) + QLatin1Char(' ');
    }

protected:
    virtual double MeetBreedte(const QString& tekst, const Letter& letter) const = 0;
    virtual double MeetHoogte(const Letter& letter) const = 0;
    virtual void Teken(const Tekenhandeling& handeling) = 0;
    virtual void RichtingGewijzigd() {}
    virtual void HoogteGewijzigd() {}

    static QFont AlsQFont(const Letter& letter);
    // Draws a text, line or box with the painter; positions are multiplied by schaal to reach
    // device units, the font is the text's font for that device.
    static void TekenMet(QPainter& painter, const Tekenhandeling& handeling, double schaal, const QFont& font);

private:
    double m_x = 0;
    double m_y = 0;
    Letter m_letter;
    int m_pen = 1;
    QColor m_vulKleur = Qt::black;
    bool m_vullen = false;
    bool m_liggend = false;
    double m_hoogte = 0;
};

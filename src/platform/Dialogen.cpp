/*
 * Shows messages, questions, input and file, folder and printer choices through Dialogen::Huidig,
 * which hands out the object given to Installeer or else one shared SchermDialogen that shows real
 * Qt dialogs. Each screen dialog runs modally through exec, and a FocusTerug living as long as the
 * dialog gives the keyboard back afterwards. GescripteDialogen shows nothing: it notes each call
 * in berichten and answers from queues filled beforehand, with a fixed answer once a queue is
 * empty. OpslaanNaamKiezen goes through Huidig, so it behaves the same on either.
 */
#include "platform/Dialogen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// Not owned here; it is null until Installeer gets an object, and Installeer(nullptr) brings back
// the screen dialogs.
Dialogen* geinstalleerd = nullptr;

QMessageBox::Icon NaarQt(Dialogen::Icoon icoon)
{
    switch (icoon) {
    case Dialogen::Icoon::Informatie: return QMessageBox::Information;
    case Dialogen::Icoon::Waarschuwing: return QMessageBox::Warning;
    case Dialogen::Icoon::Kritiek: return QMessageBox::Critical;
    case Dialogen::Icoon::Vraag: return QMessageBox::Question;
    case Dialogen::Icoon::Geen: break;
    }
    return QMessageBox::NoIcon;
}

QString TitelOfProgramma(const QString& titel)
{
    return titel.isEmpty() ? Dialogen::ProgrammaTitel() : titel;
}

// Gives the keyboard back, when a message or dialog closes, to the window and the control that
// had it when the box opened; without it the keys go nowhere until the window manager
// activates a window. A control that the code chose while the box was open keeps the focus.
class FocusTerug {
public:
    // Captures the active window and the focused control when it is constructed, so an instance
    // must be created before its box is shown; later activations are not seen.
    FocusTerug() : venster_(QApplication::activeWindow()), control_(QApplication::focusWidget())
    {
        // A box that opens right after another one closed (the import dialog after the question
        // about saving) comes before the window system has made that box's window active again.
        if (!venster_ && teruggegeven_ && teruggegeven_->isVisible())
            venster_ = teruggegeven_;
    }
    FocusTerug(const FocusTerug&) = delete;
    FocusTerug& operator=(const FocusTerug&) = delete;

    ~FocusTerug()
    {
        // QPointer turns null when the window is deleted; a hidden or deleted window gets nothing
        // back.
        if (!venster_ || !venster_->isVisible())
            return;
        venster_->activateWindow();
        // Remembered for the constructor of the next FocusTerug, which may run before this
        // activation has taken effect.
        teruggegeven_ = venster_;
        QWidget* focus = venster_->focusWidget();
        // The window's own last focus comes first; control_ only stands in when that one has left
        // the window, is hidden or is disabled.
        if (!Bruikbaar(focus))
            focus = control_;
        if (Bruikbaar(focus))
            focus->setFocus(Qt::ActiveWindowFocusReason);
    }

private:
    bool Bruikbaar(QWidget* control) const
    {
        return control && control->window() == venster_ && control->isVisible() && control->isEnabled();
    }

    QPointer<QWidget> venster_;
    QPointer<QWidget> control_;
    static inline QPointer<QWidget> teruggegeven_;  // the window the last closed box gave the keyboard back to
};

// A message box that shows its text as it stands, never as markup, and is wide enough for its
// whole title. A question with only Ja and Nee has no way out but those two: Esc and the close
// box do nothing there. Where there is an Annuleren button, Esc and the close box mean that.
class Berichtvenster : public QMessageBox {
public:
    Berichtvenster(Dialogen::Icoon icoon, const QString& titel, const QString& tekst, StandardButtons knoppen)
        : QMessageBox(NaarQt(icoon), TitelOfProgramma(titel), tekst, knoppen, QApplication::activeWindow())
    {
        setTextFormat(Qt::PlainText);
        // Only the buttons the box was given exist; button returns null for the others, which are
        // skipped.
        for (const auto& [knop, naam] : {std::pair{Yes, "Ja"}, std::pair{No, "Nee"}, std::pair{Cancel, "Annuleren"}}) {
            if (QAbstractButton* b = button(knop))
                b->setText(naam);
        }
        // True only for exactly Ja plus Nee; with Annuleren added, or with any other set of
        // buttons, Esc and the close box keep their Qt behaviour.
        zonderUitweg_ = knoppen == (Yes | No);
        TitelPlaatsGeven();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Only a bare Esc is swallowed; Esc with a modifier, and every other key, go on to
        // QMessageBox.
        if (zonderUitweg_ && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
            return;
        QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        if (zonderUitweg_) {
            // Ignoring the event keeps the box open, so exec returns only through a button.
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    // The window manager cuts a title that is wider than the box; an empty row as wide as the
    // title (with room for the title bar's icon and buttons) keeps the box that wide.
    void TitelPlaatsGeven()
    {
        auto* indeling = qobject_cast<QGridLayout*>(layout());
        if (!indeling)
            return;
        QFont titelLetter = QApplication::font("QMdiSubWindowTitleBar");
        titelLetter.setBold(true);
        // The 140 pixels stand for the title bar's icon and buttons: a title 300 pixels wide in
        // the bold title font asks for a row 440 pixels wide.
        const int breedte = QFontMetrics(titelLetter).horizontalAdvance(windowTitle()) + 140;
        // The spacer gets a new last row that spans every column and has zero height, so it widens
        // the box without adding visible space.
        indeling->addItem(new QSpacerItem(breedte, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), indeling->rowCount(),
                          0, 1, indeling->columnCount());
    }

    bool zonderUitweg_ = false;
    const FocusTerug focusTerug_;  // gives the keyboard back when the box closes
};

QMessageBox::StandardButton Vraag(const QString& tekst, Dialogen::Icoon icoon, const QString& titel,
                                  QMessageBox::StandardButtons knoppen)
{
    Berichtvenster box(icoon, titel, tekst, knoppen);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

Dialogen& Dialogen::Huidig()
{
    // Created on the first call and kept for the rest of the program; it is used only while
    // nothing is installed.
    static SchermDialogen scherm;
    return geinstalleerd ? *geinstalleerd : scherm;
}

void Dialogen::Installeer(Dialogen* dialogen)
{
    geinstalleerd = dialogen;
}

QString Dialogen::ProgrammaTitel()
{
    return QStringLiteral("Torl");
}

void SchermDialogen::Melding(const QString& tekst, Icoon icoon, const QString& titel)
{
    Berichtvenster box(icoon, titel, tekst, QMessageBox::Ok);
    box.exec();
}

Dialogen::Antwoord SchermDialogen::VraagJaNee(const QString& tekst, Icoon icoon, const QString& titel)
{
    return Vraag(tekst, icoon, titel, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes ? Antwoord::Ja
                                                                                               : Antwoord::Nee;
}

Dialogen::Antwoord SchermDialogen::VraagJaNeeAnnuleren(const QString& tekst, Icoon icoon, const QString& titel)
{
    switch (Vraag(tekst, icoon, titel, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes: return Antwoord::Ja;
    case QMessageBox::No: return Antwoord::Nee;
    default: return Antwoord::Annuleren;
    }
}

std::optional<QString> SchermDialogen::Invoer(const QString& vraag, const QString& titel, const QString& standaard)
{
    // Declared before the dialog, so it is destroyed after it: the keyboard goes back only once
    // the dialog is gone.
    const FocusTerug terug;
    QInputDialog dialoog(QApplication::activeWindow());
    dialoog.setWindowTitle(TitelOfProgramma(titel));
    dialoog.setLabelText(vraag);
    dialoog.setTextValue(standaard);
    // The question as it stands, never as markup.
    for (QLabel* label : dialoog.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    if (dialoog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialoog.textValue();
}

QString SchermDialogen::OpenBestandKiezen(const QString& titel, const QString& map, const QString& filter)
{
    const FocusTerug terug;
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), titel, map, filter);
}

QString SchermDialogen::OpslaanBestandKiezen(const QString& titel, const QString& voorstel, const QString& filter,
                                             QString* gekozenFilter)
{
    const FocusTerug terug;
    // Qt's overwrite question is turned off here because OpslaanNaamKiezen asks it itself, after
    // it has added an extension.
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), titel, voorstel, filter, gekozenFilter,
                                        QFileDialog::DontConfirmOverwrite);
}

QString SchermDialogen::MapKiezen(const QString& titel, const QString& start)
{
    const FocusTerug terug;
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), titel, start);
}

int SchermDialogen::ToonModaal(QDialog& dialoog)
{
    const FocusTerug terug;
    return dialoog.exec();
}

bool SchermDialogen::PrinterKiezen(QPrinter& printer, const QString& titel)
{
    const FocusTerug terug;
    QPrintDialog dialoog(&printer, QApplication::activeWindow());
    dialoog.setWindowTitle(TitelOfProgramma(titel));
    return dialoog.exec() == QDialog::Accepted;
}

QString OpslaanNaamKiezen(const QString& titel, const QString& voorstel, const QString& filter)
{
    // Takes the extension from a filter holding a single pattern: "Uitslagen (*.csv)" gives
    // ".csv", while "(*.csv *.txt)" does not match and gives an empty extension.
    static const QRegularExpression patroon(R"(\(\*(\.[^ ;)*?]+)\))");
    QString naam = voorstel;
    for (;;) {
        QString gekozen;
        // The last name chosen becomes the next proposal, so after a Nee the dialog opens on it
        // again.
        naam = Dialogen::Huidig().OpslaanBestandKiezen(titel, naam, filter, &gekozen);
        if (naam.isEmpty())
            return QString();
        // Without a chosen filter, the whole filter string is searched and the first
        // single-pattern group in it is used.
        const QString extensie = patroon.match(gekozen.isEmpty() ? filter : gekozen).captured(1);
        const QFileInfo info(naam);
        // Only a name without a suffix gets one: "uitslag" becomes "uitslag.csv", "uitslag."
        // becomes "uitslag.csv" without a double dot, and "uitslag.txt" stays as chosen.
        if (info.suffix().isEmpty() && !info.fileName().isEmpty())
            naam += naam.endsWith('.') ? extensie.mid(1) : extensie;
        // A free name returns at once; for an existing one the user is asked, and Nee loops back
        // to the file dialog.
        if (!QFileInfo::exists(naam))
            return naam;
        const QString vraag = QFileInfo(naam).fileName() + " bestaat al.\nWilt u het vervangen?";
        if (Dialogen::Huidig().VraagJaNee(vraag, Dialogen::Icoon::Waarschuwing, titel) == Dialogen::Antwoord::Ja)
            return naam;
    }
}

GescripteDialogen::Bericht& GescripteDialogen::Noteer(Soort soort, const QString& tekst, Icoon icoon,
                                                      const QString& titel)
{
    // The title is stored as it would be shown, so an empty title is stored as the program title.
    berichten.append({soort, tekst, icoon, TitelOfProgramma(titel), QString()});
    return berichten.last();
}

void GescripteDialogen::Melding(const QString& tekst, Icoon icoon, const QString& titel)
{
    Noteer(Soort::Melding, tekst, icoon, titel);
}

Dialogen::Antwoord GescripteDialogen::VraagJaNee(const QString& tekst, Icoon icoon, const QString& titel)
{
    Noteer(Soort::JaNee, tekst, icoon, titel);
    // With no scripted answer left, the question gets Nee.
    return antwoorden_.isEmpty() ? Antwoord::Nee : antwoorden_.takeFirst();
}

Dialogen::Antwoord GescripteDialogen::VraagJaNeeAnnuleren(const QString& tekst, Icoon icoon, const QString& titel)
{
    Noteer(Soort::JaNeeAnnuleren, tekst, icoon, titel);
    // With no scripted answer left, the question gets Annuleren.
    return antwoorden_.isEmpty() ? Antwoord::Annuleren : antwoorden_.takeFirst();
}

std::optional<QString> GescripteDialogen::Invoer(const QString& vraag, const QString& titel, const QString&)
{
    Noteer(Soort::Invoer, vraag, Icoon::Geen, titel);
    // No queued input, or a queued nullopt, acts as a cancelled input.
    return invoer_.isEmpty() ? std::nullopt : invoer_.takeFirst();
}

QString GescripteDialogen::OpenBestandKiezen(const QString& titel, const QString&, const QString&)
{
    Noteer(Soort::OpenBestand, QString(), Icoon::Geen, titel);
    // paden_ is one queue for open, save and folder choices, so the queued paths must follow the
    // order of the calls; an empty result means cancelled.
    return paden_.isEmpty() ? QString() : paden_.takeFirst();
}

QString GescripteDialogen::OpslaanBestandKiezen(const QString& titel, const QString& voorstel, const QString& filter,
                                                QString* gekozenFilter)
{
    // The filter is kept on the noted message so that a script can check what was offered.
    Noteer(Soort::OpslaanBestand, voorstel, Icoon::Geen, titel).filter = filter;
    // Without a queued filter, the first of the ";;"-separated filters counts as chosen.
    if (gekozenFilter)
        *gekozenFilter = filters_.isEmpty() ? filter.section(";;", 0, 0) : filters_.takeFirst();
    return paden_.isEmpty() ? QString() : paden_.takeFirst();
}

void GescripteDialogen::FiltersKiezen(std::initializer_list<QString> filters)
{
    filters_.append(filters);
}

QString GescripteDialogen::MapKiezen(const QString& titel, const QString& start)
{
    Noteer(Soort::Map, start, Icoon::Geen, titel);
    return paden_.isEmpty() ? QString() : paden_.takeFirst();
}

int GescripteDialogen::ToonModaal(QDialog& dialoog)
{
    // Only the dialog's objectName is noted. The next handler acts as a user would, and its return
    // value is the result; the result is Rejected when no handler is queued.
    dialoogNamen.append(dialoog.objectName());
    if (handelingen_.isEmpty())
        return QDialog::Rejected;
    return handelingen_.takeFirst()(dialoog);
}

bool GescripteDialogen::PrinterKiezen(QPrinter& printer, const QString& titel)
{
    Noteer(Soort::Printer, QString(), Icoon::Geen, titel);
    // Without a queued PDF path the choice counts as cancelled; with one, the printer writes a PDF
    // file there.
    const QString pad = pdfPaden_.isEmpty() ? QString() : pdfPaden_.takeFirst();
    if (pad.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pad);
    return true;
}

void GescripteDialogen::Antwoorden(std::initializer_list<Antwoord> antwoorden)
{
    for (const Antwoord a : antwoorden)
        antwoorden_.append(a);
}

void GescripteDialogen::Invoeren(std::initializer_list<std::optional<QString>> invoer)
{
    for (const auto& i : invoer)
        invoer_.append(i);
}

void GescripteDialogen::Paden(std::initializer_list<QString> paden)
{
    for (const QString& p : paden)
        paden_.append(p);
}

void GescripteDialogen::BijDialoog(std::function<int(QDialog&)> handeling)
{
    handelingen_.append(std::move(handeling));
}

void GescripteDialogen::PdfBestanden(std::initializer_list<QString> paden)
{
    for (const QString& p : paden)
        pdfPaden_.append(p);
}

// Gives the texts of all kinds of messages, in order, including input questions and save
// proposals; file and printer choices appear as empty texts.
QStringList GescripteDialogen::Teksten() const
{
    QStringList teksten;
    for (const Bericht& b : berichten)
        teksten.append(b.tekst);
    return teksten;
}

QList<GescripteDialogen::Bericht> GescripteDialogen::Meldingen() const
{
    QList<Bericht> meldingen;
    for (const Bericht& b : berichten) {
        if (b.soort == Soort::Melding)
            meldingen.append(b);
    }
    return meldingen;
}

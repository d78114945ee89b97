/*
 * Builds the menu bar of the main window or of a child screen, depending on Soort. Maken creates a
 * temporary Bouwer, whose Bouwen adds the menus and actions in the order that Soort chooses, and
 * returns the bar. Each item's object name is also the key under which Eigen may supply its own
 * handler; otherwise the item calls a member function of Hoofdvenster. The Venster menu refills
 * its window list each time it opens. The Qubica item is shown or hidden last, once the whole bar
 * exists.
 */
#include "core/Hoofdmenu.h"

#include "core/Hoofdvenster.h"
#include "core/Mod1.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace Hoofdmenu {

namespace {

using Handler = void (Hoofdvenster::*)();

// naam is both the action's object name and the key looked up in Eigen's handlers; handler may be
// null, and zichtbaar false adds the item hidden.
struct Item {
    QString naam;
    QString caption;
    Handler handler;
    bool zichtbaar = true;
};

class Bouwer {
public:
    Bouwer(Soort soort, Hoofdvenster& hoofd, const Eigen& eigen) : soort_(soort), hoofd_(hoofd), eigen_(eigen)
    {
        balk_ = new QMenuBar;
        balk_->setObjectName(soort == Soort::Hoofd ? "mnuHoofd" : "mnuKopie");
        // The bar stays inside its window instead of being handed to a platform-wide menu bar.
        balk_->setNativeMenuBar(false);
    }

    QMenuBar* Bouwen()
    {
        // The options menu comes first on the results screen and after Venster on the lane
        // schedule; on other screens it is not added.
        if (soort_ == Soort::Uitslagen)
            Opties();
        Menu("&Programma", "mnuProgramma", ProgrammaItems());
        Actie({"mnuLeagues", "&Leagues", &Hoofdvenster::mnuLeagues_Click});
        Actie({"mnuTeams", "&Teams", &Hoofdvenster::mnuTeams_Click});
        if (soort_ == Soort::Spelers) {
            QMenu* spelers = balk_->addMenu("&Spelers");
            spelers->setObjectName("mnuSpelers");
            // Importeren has no Hoofdvenster handler; it only acts when Eigen supplies one under
            // "mnuSpelersImporteren".
            Toevoegen(spelers, {"mnuSpelersImporteren", "&Importeren", nullptr});
        } else {
            Actie({"mnuSpelers", "&Spelers", &Hoofdvenster::mnuSpelers_Click});
        }
        Actie({"mnuBaanSchema", "&Baanschema", &Hoofdvenster::mnuBaanschema_Click});
        Menu("&Uitslagen", "mnuUitslagen", UitslagenItems());
        Venster();
        if (soort_ == Soort::BaanSchemas)
            Opties();
        // Info is a top-level action on these two screens and sits inside a Help menu on the
        // others.
        if (soort_ == Soort::Spelers || soort_ == Soort::BaanSchemas)
            Actie({"mnuInfo", "&Info", &Hoofdvenster::mnuInfo_Click});
        else
            Menu("&Help", "mnuHelp", {{"mnuInfo", "&Info", &Hoofdvenster::mnuInfo_Click}});
        // Runs last because QubicaItem searches the finished bar.
        QubicaItemZetten();
        return balk_;
    }

private:
    // The object names differ per screen, such as "mnuLeagueKiezen" and "mnuWerkLeagueKiezen", and
    // an Eigen handler only matches the exact name used here.
    QList<Item> ProgrammaItems() const
    {
        const Item instellingen{"mnuInstellingen", "&Instellingen", &Hoofdvenster::mnuInstellingen_Click};
        switch (soort_) {
        case Soort::Spelers:
            return {{"mnuLeagueKiezen", "&League kiezen", &Hoofdvenster::mnuLeagueKiezen_Click}, instellingen};
        case Soort::BaanSchemas:
            return {instellingen, {"mnuLeagueKiezen", "&Werkleague kiezen", &Hoofdvenster::mnuLeagueKiezen_Click}};
        case Soort::Leagues:
            return {{"mnuWerkLeagueKiezen", "&Werkleague kiezen", &Hoofdvenster::mnuLeagueKiezen_Click}, instellingen};
        case Soort::Uitslagen:
        case Soort::HoogsteGames:
        case Soort::HoogsteStijger:
            return {{"mnuWerkleagueKiezen", "&Werkleague kiezen", &Hoofdvenster::mnuLeagueKiezen_Click}, instellingen};
        case Soort::Hoofd: break;
        }
        return {{"mnuLeagueKiezen", "&Werkleague kiezen", &Hoofdvenster::mnuLeagueKiezen_Click}, instellingen};
    }

    QList<Item> UitslagenItems() const
    {
        const Item gespeeld{"mnuGespeeldeWedstrijden", "&Gespeelde wedstrijden",
                            &Hoofdvenster::mnuGespeeldeWedstrijden_Click};
        const Item perRonde{"mnuStandPerSpeelronde", "Stand &per speelronde",
                            &Hoofdvenster::mnuStandPerSpeelronde_Click};
        const Item games{"mnuHoogsteGames", "&Hoogste games", &Hoofdvenster::mnuHoogsteGames_Click};
        // The two Qubica items differ in the case of their names and in caption; QubicaItem
        // compares names without case, so it finds either.
        const Item qubica{"mnuQubicabestandenInlezen", "&Qubicabestanden inlezen",
                          &Hoofdvenster::mnuQubicaBestandenInlezen_Click};
        const Item qubicaLos{"mnuQubicaBestandenInlezen", "&Qubica bestanden inlezen",
                             &Hoofdvenster::mnuQubicaBestandenInlezen_Click};
        const auto stijger = [](bool zichtbaar) {
            return Item{"mnuHoogsteStijger", "Hoogste s&tijger", &Hoofdvenster::mnuHoogsteStijger_Click, zichtbaar};
        };
        const auto standen = [](const QString& naam, const QString& caption) {
            return Item{naam, caption, &Hoofdvenster::mnuStandenlijsten_Click};
        };
        switch (soort_) {
        case Soort::Hoofd:
            return {gespeeld, perRonde, standen("mnuStandenlijsten", "&Standenlijsten"), games, stijger(false), qubicaLos};
        case Soort::Leagues:
            return {gespeeld, perRonde, standen("mnuStandenlijsten", "&Standenlijst"), games, stijger(false), qubicaLos};
        case Soort::Spelers:
            return {gespeeld, perRonde, standen("mnuStandenlijsten", "&Standenlijsten"), games, stijger(false), qubica};
        case Soort::BaanSchemas:
            return {gespeeld, standen("mnuStandenLijsten", "&Standenlijst"), perRonde, games, stijger(false), qubica};
        case Soort::Uitslagen:
            return {gespeeld, perRonde, standen("mnuStandenlijsten", "&Standenlijsten"),
                    {"mnuHoogsteGame", "&Hoogste game", &Hoofdvenster::mnuHoogsteGames_Click}, stijger(true), qubica};
        case Soort::HoogsteGames:
            return {gespeeld, perRonde, standen("mnuStandenLijsten", "&Standenlijst"), games, stijger(true), qubicaLos};
        case Soort::HoogsteStijger:
            return {gespeeld, perRonde, standen("mnuStandenLijsten", "&Standenlijst"), games, stijger(false), qubicaLos};
        }
        return {};
    }

    // A handler from Eigen with the item's name takes precedence; an item with neither gives an
    // empty function, and its action is left unconnected.
    std::function<void()> HandlerVan(const Item& item) const
    {
        const auto eigen = eigen_.handlers.find(item.naam);
        if (eigen != eigen_.handlers.end())
            return *eigen;
        if (!item.handler)
            return {};
        Hoofdvenster* hoofd = &hoofd_;
        const Handler handler = item.handler;
        // The lambda keeps only the window pointer and the member pointer, because the Bouwer is
        // gone once Maken returns.
        return [hoofd, handler] { (hoofd->*handler)(); };
    }

    QAction* Toevoegen(QWidget* waar, const Item& item)
    {
        auto* actie = new QAction(item.caption, waar);
        actie->setObjectName(item.naam);
        actie->setVisible(item.zichtbaar);
        if (auto handler = HandlerVan(item))
            QObject::connect(actie, &QAction::triggered, actie, [handler] { handler(); });
        waar->addAction(actie);
        return actie;
    }

    void Actie(const Item& item) { Toevoegen(balk_, item); }

    void Menu(const QString& caption, const QString& naam, const QList<Item>& items)
    {
        QMenu* menu = balk_->addMenu(caption);
        menu->setObjectName(naam);
        // The menu's own action gets the same object name, so a search through the bar's actions
        // finds the menu by it too.
        menu->menuAction()->setObjectName(naam);
        for (const Item& item : items)
            Toevoegen(menu, item);
    }

    void Venster()
    {
        QMenu* venster = balk_->addMenu("&Venster");
        venster->setObjectName("mnuVenster");
        Hoofdvenster* hoofd = &hoofd_;
        // The list is rebuilt each time the menu opens, so it shows the child windows open at that
        // moment.
        QObject::connect(venster, &QMenu::aboutToShow, venster, [venster, hoofd] {
            venster->clear();
            // As the platform's window list: each window under its number, which is its access key.
            const QString toetsen = QStringLiteral("123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
            const QList<QMdiSubWindow*> vensters = hoofd->MdiArea()->subWindowList();
            for (qsizetype i = 0; i < vensters.size(); ++i) {
                QMdiSubWindow* kind = vensters.at(i);
                // Only the first 35 windows get an access key: the 1st gets "&1 ", the 10th "&A ",
                // and from the 36th on no prefix.
                const QString nummer = i < toetsen.size() ? QString('&') + toetsen.at(i) + ' ' : QString();
                // Ampersands in a window title are doubled so they are shown rather than taken as
                // access keys.
                QAction* actie = venster->addAction(nummer + QString(kind->windowTitle()).replace('&', "&&"));
                actie->setCheckable(true);
                actie->setChecked(kind == hoofd->MdiArea()->activeSubWindow());
                // The window is the context object, so a closed and deleted window takes its
                // connection with it.
                QObject::connect(actie, &QAction::triggered, kind,
                                 [hoofd, kind] { hoofd->MdiArea()->setActiveSubWindow(kind); });
            }
        });
    }

    void Opties()
    {
        // The options menu comes from Eigen; without one there is no Opties menu.
        if (!eigen_.opties)
            return;
        eigen_.opties->setTitle("Opties");
        // The options menu is added hidden.
        balk_->addMenu(eigen_.opties)->setVisible(false);
    }

    void QubicaItemZetten()
    {
        bool zichtbaar = false;
        // The main window never shows the Qubica item; on other screens it is shown only when the
        // score system reads "Qubica", and a failed read hides it.
        if (soort_ != Soort::Hoofd) {
            try {
                zichtbaar = Mod1::ScoreSysteemLezen() == "Qubica";
            } catch (const std::exception&) {
                zichtbaar = false;
            }
        }
        if (QAction* item = QubicaItem(*balk_))
            item->setVisible(zichtbaar);
    }

    Soort soort_;
    Hoofdvenster& hoofd_;
    const Eigen& eigen_;
    QMenuBar* balk_;
};

}  // namespace

// The Bouwer exists only for this call; the returned bar has no parent.
QMenuBar* Maken(Soort soort, Hoofdvenster& hoofd, const Eigen& eigen)
{
    return Bouwer(soort, hoofd, eigen).Bouwen();
}

// The first action whose object name matches "mnuQubicaBestandenInlezen" regardless of case, or
// nullptr when the bar has none.
QAction* QubicaItem(const QMenuBar& menu)
{
    for (QAction* actie : menu.findChildren<QAction*>()) {
        if (actie->objectName().compare("mnuQubicaBestandenInlezen", Qt::CaseInsensitive) == 0)
            return actie;
    }
    return nullptr;
}

}  // namespace Hoofdmenu

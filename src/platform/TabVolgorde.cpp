#include "platform/TabVolgorde.h"

#include <QRadioButton>
#include <QWidget>

#include <algorithm>
#include <map>
#include <vector>

namespace {

bool NeemtTab(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// The direct children of the container that lead to a control taking Tab: such controls
// themselves, and containers that hold one.
std::vector<QWidget*> Plaatsen(QWidget* container)
{
    std::vector<QWidget*> plaatsen;
    for (QWidget* kind : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (kind->isHidden() || kind->isWindow())
            continue;
        if (NeemtTab(kind)) {
            plaatsen.push_back(kind);
            continue;
        }
        const auto binnen = kind->findChildren<QWidget*>();
        if (std::any_of(binnen.begin(), binnen.end(), [](QWidget* w) { return !w->isHidden() && NeemtTab(w); }))
            plaatsen.push_back(kind);
    }
    // By line, then from the left. A place belongs to the line while its middle lies within the
    // height of every place on it, so that beside a tall frame the controls stacked one above
    // the other make lines of their own. Of places above each other the upper comes first.
    std::stable_sort(plaatsen.begin(), plaatsen.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    std::vector<QWidget*> geordend;
    for (size_t begin = 0; begin < plaatsen.size();) {
        // The places come by their tops: a middle lies within every height on the line when it
        // lies above the highest of their bottom edges.
        int onder = plaatsen[begin]->geometry().bottom();
        size_t eind = begin + 1;
        for (; eind < plaatsen.size(); ++eind) {
            const QRect plaats = plaatsen[eind]->geometry();
            if (plaats.center().y() > onder)
                break;
            onder = std::min(onder, plaats.bottom());
        }
        std::stable_sort(plaatsen.begin() + long(begin), plaatsen.begin() + long(eind),
                         [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        geordend.insert(geordend.end(), plaatsen.begin() + long(begin), plaatsen.begin() + long(eind));
        begin = eind;
    }
    return geordend;
}

void Verzamelen(QWidget* container, std::vector<QWidget*>& volgorde)
{
    for (QWidget* plaats : Plaatsen(container)) {
        if (NeemtTab(plaats))
            volgorde.push_back(plaats);
        else
            Verzamelen(plaats, volgorde);
    }
}

// The options of one frame are one Tab stop: the chosen one, or the first while none is.
// Qt itself leaves the stop on the option that last had the focus, also when the choice has
// changed since (another record loaded), so the stop follows every change of the choice. The
// other options take no focus of their own, or a window opening on the frame would give it to
// the first of them; the arrow keys and a click still choose them and move the focus there.
void OptiesEenTabStop(const std::vector<QWidget*>& volgorde)
{
    std::map<QWidget*, std::vector<QRadioButton*>> groepen;
    for (QWidget* widget : volgorde) {
        if (auto* optie = qobject_cast<QRadioButton*>(widget); optie && optie->autoExclusive())
            groepen[optie->parentWidget()].push_back(optie);
    }
    for (const auto& [frame, opties] : groepen) {
        const auto tabStopZetten = [opties] {
            QRadioButton* stop = opties.front();
            for (QRadioButton* optie : opties) {
                if (optie->isChecked())
                    stop = optie;
            }
            for (QRadioButton* optie : opties)
                optie->setFocusPolicy(optie == stop ? Qt::StrongFocus : Qt::NoFocus);
        };
        tabStopZetten();
        for (QRadioButton* optie : opties) {
            QObject::connect(optie, &QRadioButton::toggled, frame, tabStopZetten);
            // An option chosen by a click takes the focus, as in a standard dialog.
            QObject::connect(optie, &QRadioButton::clicked, optie, [optie] { optie->setFocus(Qt::MouseFocusReason); });
        }
    }
}

}  // namespace

void TabVolgordeNaarPlaats(QWidget* venster)
{
    std::vector<QWidget*> volgorde;
    Verzamelen(venster, volgorde);
    for (size_t i = 1; i < volgorde.size(); ++i)
        QWidget::setTabOrder(volgorde[i - 1], volgorde[i]);
    OptiesEenTabStop(volgorde);
}

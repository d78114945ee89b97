#pragma once

#include "core/KindFormulier.h"
#include "standings/Standen.h"

#include <functional>
#include <optional>

class QComboBox;

// What the two standings windows share: the round list read once the window is on screen, a
// close that waits while a build or an output of the window runs, and the check that makes every
// output show the stored results as they are when it is made.
//
// The window remembers which build of its own last filled the scratch tables (its fill number
// and round) and what that build read from the stored data. An output that finds the tables
// holding another build's rows or another round, or finds that a build would read otherwise now
// (the league's results changed by a save, a result file from the lanes, the three-file import
// or another program), builds the list again first.
class StandenVenster : public KindFormulier {
    Q_OBJECT

public:
    using KindFormulier::KindFormulier;

    QComboBox* cmbSpeelrondes = nullptr;

    // Fills the round list with the rounds of the working league that have results.
    void Form_Load();

    // True while the scratch tables hold this window's build of the chosen round.
    bool EigenOpbouwActueel() const;

    // How often an output builds the list again after finding the results changed since its build,
    // before it gives up: another program may keep changing them.
    static constexpr int MaxOpnieuwOpbouwen = 3;

protected:
    void Form_QueryUnload(bool& cancel) override;
    void showEvent(QShowEvent* event) override;

    std::optional<int> GekozenRonde() const;

    // What the window's build of the round reads from the stored data now. Throws DatabaseFout.
    virtual Standen::Invoer OpbouwInvoer(int ronde) const = 0;

    // The build of the round that filled the scratch tables just now, from what it read.
    void OpbouwOnthouden(int vulling, int ronde, const Standen::Invoer& invoer);
    // The tables hold no build of this window from here on.
    void OpbouwVergeten();
    // The fill number of the window's last build; 0 when the tables hold none.
    int EigenVulling() const;

    // What an output does first, with the build guard held: builds the list again (bouwen, which
    // shows it and gives false when it failed) while the tables hold anything but this window's
    // build of the chosen round from the stored data as they are now; then runs lezen in the same
    // read of the database as the last comparison, so that all the output reads belongs to one
    // moment. False when a build or the read failed, or when the results were still changed after
    // MaxOpnieuwOpbouwen builds (the user was told).
    bool ActueelLezen(const std::function<bool()>& bouwen, const std::function<void()>& lezen = {});

    // While it lives the window is reading or writing for a build or an output: a close waits
    // until it is done (nested ones count as one).
    class Bezig {
    public:
        explicit Bezig(StandenVenster& venster);
        ~Bezig();
        Bezig(const Bezig&) = delete;
        Bezig& operator=(const Bezig&) = delete;

    private:
        StandenVenster& venster_;
        bool buiten_;
    };

private:
    struct Opbouw {
        int vulling = 0;
        int ronde = 0;
        Standen::Invoer invoer;
    };
    std::optional<Opbouw> opbouw_;
    bool geladen_ = false;
    bool bezig_ = false;
    bool sluitenGevraagd_ = false;
};

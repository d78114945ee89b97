#pragma once

#include "core/KindFormulier.h"

class QComboBox;

// What the two standings windows share: the round list read once the window is on screen, and
// a close that waits while a build or an output of the window runs.
class StandenVenster : public KindFormulier {
    Q_OBJECT

public:
    using KindFormulier::KindFormulier;

    QComboBox* cmbSpeelrondes = nullptr;

    // Fills the round list with the rounds of the working league that have results.
    void Form_Load();

protected:
    void Form_QueryUnload(bool& cancel) override;
    void showEvent(QShowEvent* event) override;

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
    bool geladen_ = false;
    bool bezig_ = false;
    bool sluitenGevraagd_ = false;
};

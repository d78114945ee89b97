#pragma once

// One standings or highest-game build at a time, in the whole program: the builds share the
// scratch tables and yield to the event loop while they run, so a second build started from
// another form (or from an output of the same form) would mix their rows.
//
//     LijstOpbouw opbouw;
//     if (!opbouw.Genomen()) { LijstOpbouw::Geweigerd(); return; }
//     ... build; the guard is released on every way out ...
class LijstOpbouw {
public:
    LijstOpbouw();
    ~LijstOpbouw();
    LijstOpbouw(const LijstOpbouw&) = delete;
    LijstOpbouw& operator=(const LijstOpbouw&) = delete;

    // False when another build held the guard already; this one then holds nothing.
    bool Genomen() const { return genomen_; }

    static bool Bezig();
    // Tells the user that a build is running and this one is refused.
    static void Geweigerd();

private:
    bool genomen_ = false;
};

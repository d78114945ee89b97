#pragma once

#include <QWidget>

class QMenuBar;

// A child window of the main window. Its open flag is True from its creation until it is
// gone; a form with a copy of the main menu hands it to the main window, which shows it
// while the form is the active child window.
class KindFormulier : public QWidget {
    Q_OBJECT
public:
    KindFormulier(const QString& naam, bool* openVlag, QWidget* parent = nullptr);
    ~KindFormulier() override;

    QMenuBar* Menu() const { return menu_; }

    // Caption and borders of a child window take this much of its outer size, in twips.
    static constexpr int RandBreedte = 120;
    static constexpr int RandHoogte = 510;

    // The window opens at the size VensterGrootte gave it.
    QSize sizeHint() const override;

protected:
    void ZetMenu(QMenuBar* menu);
    // The window's size in twips, its caption and borders included.
    void VensterGrootte(int breedte, int hoogte);
    // Called before the form closes; set cancel to keep it open.
    virtual void Form_QueryUnload(bool& cancel);
    void closeEvent(QCloseEvent* event) override;

private:
    bool* openVlag_;
    QMenuBar* menu_ = nullptr;
    QSize grootte_;
};

/*
 * Declares the Info dialog, whose public handlers run from its event filter and mouse events.
 * Kleur is the shared helper that sets a label's text colour through its palette.
 */
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// "Info": the product's logo and the maker's web and e-mail addresses.
class frmInfo : public QDialog {
    Q_OBJECT
public:
    explicit frmInfo(QWidget* parent = nullptr);

    void cmdOK_Click();
    void lblinternet_Click();
    void lblinternet_MouseMove();
    void lblemail_MouseMove();
    void Form_MouseMove();

    QLabel* Image1;
    QLabel* lblinternet;
    QLabel* lblemail;
    QFrame* Frame1;
    QPushButton* cmdOK;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static void Kleur(QLabel* label, const QColor& kleur);
};

/*
 * Checks, for each kind of dialog Dialogen can show, that closing it returns focus to the window
 * and to the line edit that had it. Each case shows its dialog through Dialogen::Huidig() while an
 * EchteDialogen object answers with one key. The key is Return for the message and yes/no, and
 * Escape for the rest.
 */
#include "EchteDialogen.h"

#include <QDialog>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <functional>

// Whatever box or dialog shows, when it closes the keyboard is back in the window and the
// control that had it.
TEST(DialogenFocusTest, NaElkVensterDeFocusTerug)
{
    QWidget venster;
    auto* indeling = new QVBoxLayout(&venster);
    auto* eerste = new QLineEdit(&venster);
    auto* tweede = new QLineEdit(&venster);
    indeling->addWidget(eerste);
    indeling->addWidget(tweede);
    venster.show();
    QApplication::setActiveWindow(&venster);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));

    const struct {
        const char* soort;
        Qt::Key toets;
        std::function<void()> tonen;
    } gevallen[] = {
        {"melding", Qt::Key_Return, [] { Dialogen::Huidig().Melding("Opgeslagen."); }},
        {"ja/nee", Qt::Key_Return, [] { Dialogen::Huidig().VraagJaNee("Opslaan?"); }},
        {"ja/nee/annuleren", Qt::Key_Escape, [] { Dialogen::Huidig().VraagJaNeeAnnuleren("Opslaan?"); }},
        {"invoer", Qt::Key_Escape, [] { Dialogen::Huidig().Invoer("Nummer?"); }},
        {"dialoog", Qt::Key_Escape,
         [&venster] {
             QDialog dialoog(&venster);
             new QLineEdit(&dialoog);
             Dialogen::Huidig().ToonModaal(dialoog);
         }},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.soort);
        // Focus goes to the second edit rather than the first, so a fall back to the window's
        // first control would be caught.
        tweede->setFocus();
        {
            // The inner block ends gebruiker before the focus checks, so they see the window after
            // the dialog handling is gone.
            EchteDialogen gebruiker({{g.toets}});
            g.tonen();
            EXPECT_EQ(gebruiker.vensters.size(), 1);
        }
        EXPECT_TRUE(QTest::qWaitForWindowActive(&venster, 10000));
        EXPECT_EQ(QApplication::focusWidget(), tweede);
    }
}

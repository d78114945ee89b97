/*
 * Sets the process up the way the program does, offscreen and with the Dutch locale as default,
 * then runs every GoogleTest test.
 */
#include "platform/Tijdzone.h"
#include "platform/Toetsenbord.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // This is set before QApplication exists, so the offscreen platform is chosen without needing
    // a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("TORL_BRON"))
        qputenv("TORL_BRON", TORL_BRON_MAP);
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    Tijdzone::EenmaalLezen();  // as the program does
    QApplication app(argc, argv);
    Toetsenbord::Inrichten();  // as the program does
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

/*
 * Calls Tijdzone::EenmaalLezen before the QApplication exists, sets up the program and its two
 * folders, then runs the event loop only if the main window loads; otherwise it returns 1.
 */
#include "core/Mod1.h"
#include "shell/Programma.h"
#include "platform/Tijdzone.h"
#include "shell/mdiMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    Tijdzone::EenmaalLezen();
    QApplication app(argc, argv);
    Programma::Inrichten();
    Mod1::ProgrammaMap = QCoreApplication::applicationDirPath();
    Mod1::ScoringMap = Mod1::StandaardScoringMap();

    mdiMain hoofd;
    if (!hoofd.Form_Load())
        return 1;
    return app.exec();
}

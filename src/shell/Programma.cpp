#include "shell/Programma.h"

#include "shell/Logo.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void Programma::Inrichten()
{
    QApplication::setApplicationName("Torl");
    QApplication::setWindowIcon(ProgrammaIcoon());
    VertalingenLaden(QLocale());
}

QList<QTranslator*> Programma::VertalingenLaden(const QLocale& taal)
{
    // "qt" gathers the translations of all Qt modules; Debian's qt6-translations-l10n has them.
    auto* vertaling = new QTranslator(QCoreApplication::instance());
    if (!vertaling->load(taal, "qt", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(vertaling)) {
        delete vertaling;
        return {};
    }
    return {vertaling};
}

#include "data/Compacteren.h"

#include "data/Verbinding.h"

#include <QFile>
#include <filesystem>
#include <system_error>

namespace Compacteren {

void Database(const QString& pad, const QString& kopiePad)
{
    const QString verbinding = QStringLiteral("Compacteren");
    QFile::remove(kopiePad);
    try {
        {
            QSqlDatabase db = Verbinding::Openen(verbinding, pad);
            Verbinding::Uitvoeren(db, "VACUUM INTO ?", {kopiePad});
        }
        Verbinding::Sluiten(verbinding);
    } catch (const DatabaseFout&) {
        Verbinding::Sluiten(verbinding);
        QFile::remove(kopiePad);
        throw;
    }
    std::error_code fout;
    std::filesystem::rename(std::filesystem::path(kopiePad.toStdU16String()), std::filesystem::path(pad.toStdU16String()), fout);
    if (fout) {
        QFile::remove(kopiePad);
        throw DatabaseFout(QString::fromStdString(fout.message()));
    }
}

}  // namespace Compacteren

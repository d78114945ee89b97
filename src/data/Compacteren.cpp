#include "data/Compacteren.h"

#include "data/Verbinding.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <filesystem>
#include <system_error>

namespace Compacteren {

namespace {

namespace fs = std::filesystem;

// The file the database path leads to, after every symbolic link.
QString Doel(const QString& pad)
{
    const QString doel = QFileInfo(pad).canonicalFilePath();
    return doel.isEmpty() ? pad : doel;
}

// The engine's code for a full disk.
bool IsSchijfVol(const QSqlError& fout)
{
    constexpr int SqliteFull = 13;
    return (fout.nativeErrorCode().toInt() & 0xFF) == SqliteFull;
}

}  // namespace

QString KopiePad(const QString& pad)
{
    const QFileInfo doel(Doel(pad));
    const QString suffix = doel.suffix();
    return doel.dir().filePath(doel.completeBaseName() + "Compact" + (suffix.isEmpty() ? "" : "." + suffix));
}

Uitkomst Database(const QString& pad)
{
    const QString doel = Doel(pad);
    std::error_code fout;
    const fs::perms rechten = fs::status(fs::path(doel.toStdU16String()), fout).permissions();
    if (fout)
        throw DatabaseFout(QString("%1: %2").arg(doel, QString::fromStdString(fout.message())));
    if ((rechten & fs::perms::owner_write) == fs::perms::none)
        throw DatabaseFout(
            QString("De database %1 is alleen-lezen; het programma verandert dat niet.").arg(QDir::toNativeSeparators(doel)));

    // The engine rewrites the file's pages in place under its rollback journal: the file stays
    // the same file (owner, group, permission bits, links, ACLs), and an interruption at any
    // moment leaves the old database, which the journal restores at the next open.
    const QString verbinding = QStringLiteral("Compacteren");
    QSqlError vacuumFout;
    {
        QSqlDatabase db = Verbinding::Openen(verbinding, doel);
        QSqlQuery query(db);
        if (!query.exec("VACUUM"))
            vacuumFout = query.lastError();
    }
    Verbinding::Sluiten(verbinding);
    if (vacuumFout.type() == QSqlError::NoError)
        return Uitkomst::Gecompacteerd;
    if (IsSchijfVol(vacuumFout))
        return Uitkomst::TeWeinigRuimte;
    throw DatabaseFout(vacuumFout);
}

}  // namespace Compacteren

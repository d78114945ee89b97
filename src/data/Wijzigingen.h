#pragma once

#include <QSqlDatabase>

namespace Verbinding {

// How many rows the connection's statements inserted, changed or deleted since it was opened.
qint64 AantalWijzigingen(const QSqlDatabase& db);

}  // namespace Verbinding

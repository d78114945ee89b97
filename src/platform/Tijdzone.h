#pragma once

#include <QFileInfo>
#include <QtGlobal>

namespace Tijdzone {

// Without TZ the C library looks at /etc/localtime again for every conversion to local time,
// which costs more than the rest of reading a stored date-time. Named once, the zone is read
// once: a change of the machine's zone while the program runs counts from its next start.
// Call before any date is converted, before the application object.
inline void EenmaalLezen()
{
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists("/etc/localtime"))
        return;
    qputenv("TZ", ":/etc/localtime");
}

}  // namespace Tijdzone

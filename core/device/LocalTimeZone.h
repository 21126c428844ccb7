#pragma once

#include <QFile>
#include <QtGlobal>

namespace Tamvorin {

// Every local-time conversion (time stamps of values, rows of logged data,
// exports) goes through the C library's mktime. Without TZ, glibc checks the
// system's zone file on every single call (a stat of /etc/localtime each time,
// most of the cost of a conversion); with TZ naming that same file it reads
// it once. Same zone, same results; a change of the system's zone is taken up
// at the next start. Call before the application object exists; a TZ the user
// set stays as it is.
inline void pinLocalTimeZone()
{
#if defined(Q_OS_LINUX)
    if (!qEnvironmentVariableIsSet("TZ") && QFile::exists(QStringLiteral("/etc/localtime")))
        qputenv("TZ", ":/etc/localtime");
#endif
}

} // namespace Tamvorin

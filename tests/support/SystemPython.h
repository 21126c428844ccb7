#pragma once

#include <QFile>
#include <QString>

namespace TamvorinTest {

// The distribution's python3 when there is one, else the first on the path.
// A python3 found on the path may be a version manager's shim (a shell script
// that starts several more before Python): in the tests that run Python
// often, the shims took more processor time than the tests themselves.
inline QString systemPython()
{
    const QString distribution = QStringLiteral("/usr/bin/python3");
    return QFile::exists(distribution) ? distribution : QStringLiteral("python3");
}

} // namespace TamvorinTest

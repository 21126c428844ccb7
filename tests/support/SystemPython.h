#pragma once

#include <QFile>
#include <QString>

namespace TamvorinTest {

// The distribution's python3 when there is one, else the first on the path.
// It has the packages of scripts/setup.sh (python3-cbor2) and the run's
// locale; a python3 found first on the path may lack them, or be a version
// manager's shim (a shell script that starts several more before Python),
// which in the tests that run Python often took more processor time than
// the tests themselves.
inline QString systemPython()
{
    const QString distribution = QStringLiteral("/usr/bin/python3");
    return QFile::exists(distribution) ? distribution : QStringLiteral("python3");
}

} // namespace TamvorinTest

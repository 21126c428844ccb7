#pragma once

#include <QString>

namespace Tamvorin {

// What the start-up set-up of the application data folder needs of the
// database layer: it installs the shipped database file or upgrades an
// installed one. DataBaseController implements it; FileHelper, which sits
// below the database layer, only knows this interface.
class ApplicationDatabaseInstaller
{
public:
    virtual ~ApplicationDatabaseInstaller() = default;

    // Installs the shipped database at `filePath` when no usable file is
    // there and upgrades an older one; never loses the rows of an installed
    // file. Returns false when no usable database file is in place afterwards.
    virtual bool installOrUpgradeDatabase(const QString &filePath) = 0;
};

} // namespace Tamvorin

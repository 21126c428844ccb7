// Restoring a database file of any content over the application database.
// Invariants: the database is open afterwards; a restored file passes SQLite's
// check and accepts a save; a refused one leaves the database as it was, and
// it still accepts a save.
#include "FuzzSupport.h"

#include "DatabaseFuzzSupport.h"

#include "core/database/DatabaseFileUpgrade.h"
#include "libraries/TamvorinUi/dbactions/DatabaseFileTransfer.h"

#include <QSqlDatabase>


namespace {
TamvorinFuzz::DatabaseRig *rig = nullptr;

bool fileIsSound(const QString &path)
{
    const QString name = QStringLiteral("fuzz_check");
    bool sound = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        sound = db.open() && Tamvorin::DatabaseFileUpgrade::passesQuickCheck(db)
            && Tamvorin::DatabaseFileUpgrade::schemaGaps(db).isEmpty();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return sound;
}
} // namespace

void fuzzSetUp()
{
    rig = new TamvorinFuzz::DatabaseRig;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    rig->reset({QStringLiteral("Kept")});
    const QString source = TamvorinFuzz::writeFile(QStringLiteral("restore.db"),
                                                   QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    QString error;
    const bool restored = TamvorinUi::DatabaseFileTransfer::importDatabase(source, rig->database(), &error);
    TAMVORIN_FUZZ_CHECK(rig->database()->isOpen());
    if (restored) {
        TAMVORIN_FUZZ_CHECK(error.isEmpty());
        TAMVORIN_FUZZ_CHECK(fileIsSound(rig->file()));
    } else {
        TAMVORIN_FUZZ_CHECK(!error.isEmpty());
        TAMVORIN_FUZZ_CHECK(rig->customerRows() == 1);
    }
    TAMVORIN_FUZZ_CHECK(rig->saveCustomer(QStringLiteral("after")) > 0);
    return 0;
}

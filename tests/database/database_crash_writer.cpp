// Saves into a database in an endless loop for the crash test, which kills
// this process at some point. Each transaction writes more than SQLite keeps
// in its page cache, so pages reach the file before the commit. Prints
// "saved <customer key>" after each save and "committed <customer key>"
// after each commit.
#include "core/database/DataBaseController.h"
#include "core/measurement/ContactType.h"
#include "core/measurement/MeasurementType.h"

#include <QCoreApplication>

#include <cstdio>

using namespace Tamvorin;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    DataBaseController db;
    if (!db.openDatabase(QString::fromLocal8Bit(argv[1])))
        return 3;
    for (int round = 1;; ++round) {
        const QByteArray data(128 * 1024, char('a' + round % 26));
        if (!db.beginTransaction())
            return 4;
        int lastCustomer = 0;
        // Rewrites the measurements of the last round first, so that pages
        // the committed rows use change as well.
        for (int key = 40 * (round - 2) + 1; round > 1 && key <= 40 * (round - 1); ++key) {
            MeasurementType earlier;
            earlier.setMeasKey(key);
            earlier.setCustomerKey(key);
            earlier.setMeasBinaryData(data);
            int resolved = -1;
            int position = -1;
            db.resolveMeasurementKey(&earlier, resolved, position);
            if (resolved != key || db.saveMeasurement(&earlier, QByteArray(), resolved, position) != key)
                return 7;
        }
        for (int i = 0; i < 40; ++i) {
            ContactType customer;
            customer.setContactName(QStringLiteral("Customer %1/%2").arg(round).arg(i));
            lastCustomer = db.saveCustomer(&customer, false);
            MeasurementType measurement;
            measurement.setCustomerKey(lastCustomer);
            measurement.setMeasBinaryData(data);
            int key = -1;
            int position = -1;
            db.resolveMeasurementKey(&measurement, key, position);
            if (lastCustomer < 1 || db.saveMeasurement(&measurement, QByteArray(), key, position) < 1)
                return 5;
            std::printf("saved %d\n", lastCustomer);
            std::fflush(stdout);
        }
        if (!db.commitTransaction())
            return 6;
        std::printf("committed %d\n", lastCustomer);
        std::fflush(stdout);
    }
}

// Customers: created, changed, selected and deleted, seen in the customers
// rows (sqlite3) and in the report files (xmllint); the remembered customer
// of work without the database; logo and signature of the report.
#include "MasterDataTestRig.h"
#include "TestEnvironment.h"

#include "core/database/FileHelper.h"

#include <QSignalSpy>

using namespace MasterDataTest;
using Tamvorin::FileHelper;

namespace {

// In the same order as the entries of customer(), because tests compare the texts read for these
// ids with such a list entry by entry.
const QStringList CustomerIds = { "CUST_COMPANY_FIELD", "CUST_NAME_FIELD",   "CUST_FIRSTNAME_FIELD",
                                  "CUST_STREET_FIELD",  "CUST_STREETNR_FIELD", "CUST_POSTCODE_FIELD",
                                  "CUST_CITY_FIELD",    "CUST_PHONE_FIELD",  "CUST_FAX_FIELD",
                                  "CUST_EMAIL_FIELD",   "CUST_WEB_FIELD" };

// The eleven entries an interface call takes without the two additional numbers. Company and last
// name can vary, and the company comes first, so first() on a returned list tells customers apart.
// The umlaut in the city also takes a non-ASCII character through database and XML.
QStringList customer(const QString &name, const QString &lastName = QStringLiteral("Maier"))
{
    return { name, lastName, "Eva", "Hauptstr.", "7", "80331", "München", "089 1", "089 2", "e@x.de", "x.de" };
}

} // namespace

// Each test makes its own Rig, so it starts with fresh report files and a new copy of the
// database, and list indexes count from 0 for the customers it adds.
class tst_CustomerInput : public QObject
{
    Q_OBJECT

private slots:
    void createdCustomerIsStoredListedAndSelected_data()
    {
        QTest::addColumn<bool>("additionalData");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("numbers"); // customerNo|contactNo of the row
        // With both numbers empty, just the separator sqlite3 prints between the two columns
        // remains, so the expected row reads "Bäckerei Korn|Maier|München|||0".
        QTest::newRow("eleven entries") << false << customer("Bäckerei Korn") << "|";
        // The additional entries stand in front, facility number first, giving thirteen values.
        // The query asks for customerNo before contactNo, so the expected text has them the other
        // way round: "K-7|F-12".
        QTest::newRow("with facility and customer no.")
            << true << (QStringList{ "F-12", "K-7" } + customer("Bäckerei Korn")) << "K-7|F-12";
    }

    void createdCustomerIsStoredListedAndSelected()
    {
        QFETCH(bool, additionalData);
        QFETCH(QStringList, values);
        QFETCH(QString, numbers);
        Rig rig;
        QVERIFY(rig.isValid());
        // Has to be set before the append, as it decides whether the list is read as eleven or
        // thirteen entries.
        rig.customers->setCustomerAdditionalData(additionalData);
        QSignalSpy keys(rig.customers.get(), &TamvorinUi::CustomerInputInterface::customerKeyChanged);
        QSignalSpy selected(rig.projects.get(), &TamvorinUi::ProjectManagementInterface::currentCustomerChanged);

        QCOMPARE(rig.customers->appendCustomerToList(values), 0);
        const int key = rig.customers->customerKey();
        QVERIFY(key > 0);
        QCOMPARE(keys.count(), 1);
        // Creating a customer also selects it, and the project interface follows with one change
        // of its own.
        QCOMPARE(selected.count(), 1);
        QCOMPARE(rig.projects->currentCustomer()->customerKey(), key);
        QCOMPARE(rig.sql(QStringLiteral("SELECT customerName, lastName, city, customerNo, contactNo, "
                                        "IFNULL(length(imgLogo), 0) FROM customers WHERE customerKey = %1")
                             .arg(key)),
                 QStringList(QStringLiteral("Bäckerei Korn|Maier|München|%1|0").arg(numbers)));
        // The values come back in the shape they were given, with the two numbers in front when
        // those are switched on.
        QCOMPARE(rig.customers->getCustomerValues(0).toStringList(), values);
        QCOMPARE(rig.customers->getCustomerIndexByCustomerKey(key), 0);
        QCOMPARE(rig.customers->isCustomerExisting(QStringLiteral("Bäckerei Korn"), QStringLiteral("Maier")), 0);
        // Both names have to match, and upper and lower case count: the same company in small
        // letters is not found.
        QCOMPARE(rig.customers->isCustomerExisting(QStringLiteral("bäckerei korn"), QStringLiteral("Maier")), -1);
        // An index behind the last customer gives an invalid QVariant, not an empty list.
        QVERIFY(!rig.customers->getCustomerValues(1).isValid());
    }

    void shortListsCreateAndChangeNothing()
    {
        Rig rig;
        // Ten entries are one too few, which is reported as -1.
        QCOMPARE(rig.customers->appendCustomerToList(customer("A").mid(0, 10)), -1);
        QCOMPARE(rig.customers->appendCustomerToList(customer("A")), 0);
        // An empty list is not reported as -1, yet it adds nothing: the query below still finds
        // the one customer "A".
        QCOMPARE(rig.customers->appendCustomerToList(QStringList()), 0);
        rig.customers->replaceCustomerInList(customer("B").mid(0, 10), 0);
        rig.customers->updateCustomerInReport(QStringList{ "x" });
        rig.customers->updateCurrentCustomerValues(QStringList{ "x" });
        QCOMPARE(rig.sqlValue(QStringLiteral("SELECT group_concat(customerName) FROM customers")), QStringLiteral("A"));
        // An empty entry would be written as a single blank, as
        // rememberedCustomerWithoutDatabase() shows. An empty text here therefore means that the
        // short lists were not written at all.
        QCOMPARE(parameter(dataTemplate(), "CUST_COMPANY_FIELD"), QString());
        QCOMPARE(parameter(serviceValues(), "CUST_COMPANY_FIELD"), QString());
    }

    // The mobile number is not among the entries of a list, and the two other numbers are not
    // while the additional data is off. A change has to take all three over from the record in the
    // list.
    void changingACustomerKeepsWhatTheListDoesNotCarry()
    {
        Rig rig;
        rig.customers->setCustomerAdditionalData(true);
        rig.customers->appendCustomerToList(QStringList{ "F-1", "K-1" } + customer("Alt"));
        const int key = rig.customers->customerKey();
        // Set behind the interface's back, directly in the file. An UPDATE prints no rows, so
        // empty output is expected.
        QVERIFY(rig.sql(QStringLiteral("UPDATE customers SET mobile = '0171' WHERE customerKey = %1").arg(key)).isEmpty());
        rig.customers->updateCustomerObjectModel(true); // the row now carries the mobile number
        // From here on a list has eleven entries, so F-1 and K-1 are no longer part of what the
        // change passes in.
        rig.customers->setCustomerAdditionalData(false);

        rig.customers->replaceCustomerInList(customer("Neu", "Schulz"), 0);
        QCOMPARE(rig.sql(QStringLiteral("SELECT customerKey, customerName, lastName, customerNo, contactNo, mobile "
                                        "FROM customers")),
                 QStringList(QStringLiteral("%1|Neu|Schulz|K-1|F-1|0171").arg(key)));
        // The reload above left no customer selected, so this also shows that changing a customer
        // selects it, under its old key.
        QCOMPARE(rig.customers->customerKey(), key);
        QCOMPARE(rig.customers->currentCustomer()->contactName(), QStringLiteral("Neu"));
        QCOMPARE(rig.customers->customers()->rowCount(), 1);
    }

    void failedSaveKeepsListAndSelectionAndSaysWhy()
    {
        Rig rig;
        rig.customers->appendCustomerToList(customer("Bleibt"));
        // Kept as a pointer, to show later that the selection is still the same object and not an
        // equal copy.
        Tamvorin::ContactType *before = rig.customers->currentCustomer();
        const int key = rig.customers->customerKey();
        // The spies start after the append, so they count nothing but what the failed saves cause.
        QSignalSpy errors(rig.customers.get(), &TamvorinUi::CustomerInputInterface::errorOccurred);
        QSignalSpy keys(rig.customers.get(), &TamvorinUi::CustomerInputInterface::customerKeyChanged);
        // Without an open database the saves below fail, while the list in memory stays readable.
        rig.database.closeDatabase();

        rig.customers->replaceCustomerInList(customer("Verloren"), 0);
        QCOMPARE(errors.count(), 1);
        QVERIFY(!errors.first().first().toString().isEmpty());
        QCOMPARE(keys.count(), 0);
        QCOMPARE(rig.customers->currentCustomer(), before);
        QCOMPARE(rig.customers->customerKey(), key);
        QCOMPARE(rig.customers->getCustomerValues(0).toStringList().first(), QStringLiteral("Bleibt"));

        // A failed append returns 0 here as well, so the second error and the unchanged row count
        // are what show that nothing was added.
        QCOMPARE(rig.customers->appendCustomerToList(customer("Neu")), 0);
        QCOMPARE(errors.count(), 2);
        QCOMPARE(rig.customers->customers()->rowCount(), 1);
        QCOMPARE(rig.customers->currentCustomer(), before);
    }

    void selectingWritesTheCustomerIntoTheTemplate()
    {
        Rig rig;
        rig.customers->appendCustomerToList(customer("Erster"));
        rig.customers->appendCustomerToList(customer("Zweiter", "Roth"));
        const int second = rig.customers->customerKey();
        // An index of -1 clears the selection: the key becomes 0 and the default record takes the
        // customer's place.
        rig.customers->onCustomerSelected(-1);
        QCOMPARE(rig.customers->customerKey(), 0);
        QCOMPARE(rig.customers->currentCustomer(), rig.customers->defaultCustomer());

        // Index 1 is the customer appended second, so its key has to come back and its eleven
        // entries have to be in the template.
        rig.customers->onCustomerSelected(1);
        QCOMPARE(rig.customers->customerKey(), second);
        QCOMPARE(parameters(dataTemplate(), CustomerIds), customer("Zweiter", "Roth"));

        QSignalSpy keys(rig.customers.get(), &TamvorinUi::CustomerInputInterface::customerKeyChanged);
        QSignalSpy current(rig.customers.get(), &TamvorinUi::CustomerInputInterface::currentCustomerChanged);
        rig.customers->onCustomerSelected(2); // the row count: nothing at all
        // Unlike -1, which clears the selection, -2 is out of range and ignored just as the row
        // count is.
        rig.customers->onCustomerSelected(-2);
        QCOMPARE(keys.count() + current.count(), 0);
        QCOMPARE(rig.customers->customerKey(), second);
    }

    void deletingRemovesRowAndSelection()
    {
        Rig rig;
        rig.customers->appendCustomerToList(customer("Weg"));
        const int key = rig.customers->customerKey();
        QSignalSpy removing(rig.customers.get(), &TamvorinUi::CustomerInputInterface::customerRemove);
        rig.customers->removeCustomerFromList(0);
        QCOMPARE(removing.count(), 1);
        // The signal carries the key of the customer, not its index in the list.
        QCOMPARE(removing.first().first().toInt(), key);
        QCOMPARE(rig.sqlValue(QStringLiteral("SELECT count(*) FROM customers")), QStringLiteral("0"));
        QCOMPARE(rig.customers->customers()->rowCount(), 0);
        QCOMPARE(rig.customers->customerKey(), 0);
        // Nothing selected is the empty record, so bindings to its fields keep working.
        QCOMPARE(rig.customers->currentCustomer(), rig.customers->defaultCustomer());
        // The list is empty by now, so index 0 is out of range and no second signal comes.
        rig.customers->removeCustomerFromList(0);
        QCOMPARE(removing.count(), 1);
    }

    void reloadReadsEveryCustomerAndSelectsNone()
    {
        Rig rig;
        // Appended against the alphabet, so that the sorted view has to differ from the order of
        // creation.
        rig.customers->appendCustomerToList(customer("B-Kunde"));
        rig.customers->appendCustomerToList(customer("A-Kunde"));
        QSignalSpy reload(rig.customers.get(), &TamvorinUi::CustomerInputInterface::customerReloadChanged);
        QSignalSpy lists(rig.customers.get(), &TamvorinUi::CustomerInputInterface::customersChanged);
        rig.customers->updateCustomerObjectModel(true);
        QCOMPARE(lists.count(), 1);
        QCOMPARE(reload.count(), 1);
        QVERIFY(rig.customers->customerReload());
        // Appending had selected a customer; reading the list again drops that selection but keeps
        // both rows.
        QCOMPARE(rig.customers->customerKey(), 0);
        QCOMPARE(rig.customers->customers()->rowCount(), 2);
        // The ordered view sorts by name.
        const int first = rig.customers->getObjectModelIndexFromSortModelIndex(0);
        // `first` is an index into the customer list, obtained from row 0 of the sorted view; the
        // next check maps it back to 0.
        QCOMPARE(rig.customers->getCustomerValues(first).toStringList().first(), QStringLiteral("A-Kunde"));
        QCOMPARE(rig.customers->getFilterModelIndexFromObjectModelIndex(first), 0);
        // -1, meaning no row, is passed through the mapping unchanged.
        QCOMPARE(rig.customers->getFilterModelIndexFromObjectModelIndex(-1), -1);

        rig.customers->updateCustomerObjectModel(false);
        QVERIFY(!rig.customers->customerReload());
        rig.customers->setCustomerReload(true);
        rig.customers->setCustomerReload(true);
        // Each of the four settings signals, even the last one, which sets true where true already
        // was: one by the first reload, one by the reload with false, two by the setter.
        QCOMPARE(reload.count(), 4);
        QSignalSpy additional(rig.customers.get(), &TamvorinUi::CustomerInputInterface::customerAdditionalDataChanged);
        rig.customers->setCustomerAdditionalData(true);
        rig.customers->setCustomerAdditionalData(true);
        // This setter signals a change of value alone, so the second call adds nothing.
        QCOMPARE(additional.count(), 1);
        // With the additional data on, the labels of the two numbers lead the list, in the same
        // order as the values.
        QCOMPARE(rig.customers->getCustomerContactTranslations().toStringList().mid(0, 3),
                 (QStringList{ "Facility no.", "Customer no.", "Customer" }));
    }

    void rememberedCustomerWithoutDatabase()
    {
        Rig rig;
        // Empty entries go into both files as a single blank, and reading them back turns the
        // blank into an empty string again. Without that step the interface would show blanks as
        // if they had been entered.
        rig.customers->updateCurrentCustomerValues(QStringList(11, QString()));
        QCOMPARE(parameters(serviceValues(), CustomerIds), QStringList(11, QStringLiteral(" ")));
        QCOMPARE(parameters(dataTemplate(), CustomerIds), QStringList(11, QStringLiteral(" ")));
        QCOMPARE(rig.customers->getCurrentCustomerValues().toStringList(), QStringList(11, QString()));

        rig.customers->updateCurrentCustomerValues(customer("Lokal"));
        QCOMPARE(rig.customers->getCurrentCustomerValues().toStringList(), customer("Lokal"));
        // With the numbers switched on, the eleven remembered entries stay the eleven fields.
        rig.customers->setCustomerAdditionalData(true);
        // The record is made from the remembered values, with no customer stored in the database.
        Tamvorin::ContactType *remembered = rig.customers->getCurrentCustomer();
        QVERIFY(remembered);
        QCOMPARE(remembered->contactName(), QStringLiteral("Lokal"));
        QCOMPARE(remembered->homepage(), QStringLiteral("x.de"));
        // If the switch moved the entries by two, "Lokal" would end up in this number and not in
        // the company name.
        QVERIFY(remembered->contactNo().isEmpty());
    }

    // An empty path means something different in the two columns: the logo already in the template
    // stays, but the signature is cleared.
    void reportGetsLogoAndSignatureApart_data()
    {
        QTest::addColumn<QString>("logo");
        QTest::addColumn<QString>("signature");
        QTest::addColumn<QString>("logoPath");      // empty: unchanged
        QTest::addColumn<QString>("signaturePath"); // empty: none
        QTest::newRow("both") << "logo_k.png" << "sign_k.png" << "logo_k.png" << "sign_k.png";
        QTest::newRow("logo only") << "logo_k.png" << "" << "logo_k.png" << "";
        // A name made of blanks counts as no name.
        QTest::newRow("blank names") << " " << " " << "" << "";
        // The last part of a name is all that is used: "../../etc/logo.png" becomes "logo.png" in
        // the images folder, and "x/../sign.png" becomes "sign.png".
        QTest::newRow("names with folders stay in the images folder")
            << "../../etc/logo.png" << "x/../sign.png" << "logo.png" << "sign.png";
    }

    void reportGetsLogoAndSignatureApart()
    {
        QFETCH(QString, logo);
        QFETCH(QString, signature);
        QFETCH(QString, logoPath);
        QFETCH(QString, signaturePath);
        Rig rig;
        // An earlier customer's signature must not stay in the report.
        rig.customers->updateCustomerInReport(customer("Vorher"), QString(), QStringLiteral("old.png"));
        rig.customers->updateCustomerInReport(customer("Kunde"), logo, signature);

        const QString images = FileHelper::imagesPath() + QLatin1Char('/');
        // Left empty when no logo is expected, so the check below knows to look for the shipped
        // picture.
        const QString expectedLogo = logoPath.isEmpty() ? QString() : images + logoPath;
        const QString expectedSignature = signaturePath.isEmpty() ? QString() : images + signaturePath;
        QCOMPARE(parameters(dataTemplate(), CustomerIds), customer("Kunde"));
        // Without a signature the parameter holds a single blank, while the cell checked next is
        // empty. Either way "old.png" from the first call has to be gone.
        QCOMPARE(parameter(dataTemplate(), "INSP_SIGNAGECUST_FIELD"),
                 expectedSignature.isEmpty() ? QStringLiteral(" ") : expectedSignature);
        QCOMPARE(dataTemplateCell(dataTemplate(), "INSP_SIGNAGECUST_FIELD"), expectedSignature);
        // The logo is an image cell only; no name keeps the one there.
        QCOMPARE(dataTemplateCell(dataTemplate(), "CUST_LOGO_FIELD"),
                 expectedLogo.isEmpty() ? QStringLiteral("../images/cust_logo.png") : expectedLogo);
        QCOMPARE(parameter(dataTemplate(), "CUST_LOGO_FIELD"), QStringLiteral("<none>"));
        // The remembered-values file is not touched by the report write.
        QCOMPARE(parameter(serviceValues(), "CUST_COMPANY_FIELD"), QString());
    }
};

TAMVORIN_TEST_GUILESS_MAIN(tst_CustomerInput)
#include "tst_customerinput.moc"

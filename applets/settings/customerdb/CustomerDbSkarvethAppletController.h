#pragma once

#include "libraries/TamvorinUi/controller/AppletControllerM6150.h"

#include "core/device/memory/DeviceMemory.h"
#include "core/measurement/FilterProxyModel.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

namespace Tamvorin {
class DataObjectModel;
class LoggedDataParserM6150;
} // namespace Tamvorin

namespace TamvorinUi {

class CustomerInputInterface;

// Controller of the customer-database applet: edits "DATABASE.CSV" in the
// folder "MEMORY" of an analyser's memory card, and fills it from the
// program's marked customers by a tag configuration (which customer field
// becomes the entry name and each of the seven sub tags).
//
// Every change is written at once. A change the file cannot hold (";", a line
// break, a character outside the instrument's code page) or a failed write is
// undone in the list and told through errorOccured, so the list always shows
// what the card holds. Nothing is written to a drive without "MEMORY" except
// by createNewDatabase.
// Settings group: "CustomerDbSkarvethAppletController" ("SelectedTagConfiguration").
class CustomerDbSkarvethAppletController : public AppletControllerM6150
{
    Q_OBJECT
    Q_PROPERTY(Tamvorin::DeviceMemory *deviceMemory READ deviceMemory NOTIFY deviceMemoryChanged)
    Q_PROPERTY(Tamvorin::DeviceDatabaseEntryList *deviceDatabaseEntryList READ deviceDatabaseEntryList WRITE
                   setDeviceDatabaseEntryList NOTIFY deviceDatabaseEntryListChanged)
    Q_PROPERTY(Tamvorin::FilterProxyModel *filteredDeviceDatabaseEntryList READ filteredDeviceDatabaseEntryList WRITE
                   setFilteredDeviceDatabaseEntryList NOTIFY filteredDeviceDatabaseEntryListChanged)
    Q_PROPERTY(QString deviceCustomerDbPath READ deviceCustomerDbPath WRITE setDeviceCustomerDbPath NOTIFY
                   deviceCustomerDbPathChanged)
    Q_PROPERTY(QList<int> selectedTagConfiguration READ selectedTagConfiguration WRITE setSelectedTagConfiguration
                   NOTIFY selectedTagConfigurationChanged)
    // The folder "MEMORY" exists on the attached drive.
    Q_PROPERTY(bool databaseFolderExists READ databaseFolderExists NOTIFY deviceCustomerDbPathChanged)

public:
    static constexpr char ControllerName[] = "CustomerDbSkarvethAppletController";
    static constexpr char KeySelectedTagConfiguration[] = "SelectedTagConfiguration";
    static constexpr char MemoryFolderName[] = "MEMORY";
    // The database an export replaced, beside it on the card.
    static constexpr char BackupFileName[] = "DATABASE.BAK";
    static constexpr int EntryFieldCount = 8;
    static constexpr int CustomerValueCount = 14;

    explicit CustomerDbSkarvethAppletController(QObject *parent = nullptr);
    ~CustomerDbSkarvethAppletController() override;

    static QList<int> defaultTagConfiguration() { return { 0, 1, 2, 3, 4, 5, 6, 7 }; }
    // The entry texts of a customer's values by the configuration; an index
    // outside the values adds nothing, so the result may hold fewer than eight.
    static QStringList entryTexts(const QStringList &customerValues, const QList<int> &configuration);

    Tamvorin::DeviceMemory *deviceMemory() { return &m_deviceMemory; }
    Tamvorin::DeviceDatabaseEntryList *deviceDatabaseEntryList() const { return m_deviceDatabaseEntryList; }
    Tamvorin::FilterProxyModel *filteredDeviceDatabaseEntryList() const { return m_filteredDeviceDatabaseEntryList; }
    QString deviceCustomerDbPath() const { return m_deviceCustomerDbPath; }
    QList<int> selectedTagConfiguration() const { return m_selectedTagConfiguration; }
    bool databaseFolderExists() const;

    void setDeviceDatabaseEntryList(Tamvorin::DeviceDatabaseEntryList *list);
    void setFilteredDeviceDatabaseEntryList(Tamvorin::FilterProxyModel *list);
    void setDeviceCustomerDbPath(const QString &path);
    void setSelectedTagConfiguration(const QList<int> &configuration);

    // The customers an export takes (rows of Tamvorin::ContactType); by
    // default those of the program's customer interface.
    void setCustomerModel(Tamvorin::DataObjectModel *customers) { m_customerModel = customers; }
    Tamvorin::LoggedDataParserM6150 *parser() const;

    bool isCompatibleDevice() override { return true; }

    // Each returns whether the card now holds the change.
    Q_INVOKABLE bool addNewCustomerDbEntry(QStringList entryValues);
    Q_INVOKABLE bool updateCurrentCustomerDbEntry(int currentIndex, QStringList entryValues);
    Q_INVOKABLE bool deleteCurrentCustomerDbEntry(int currentIndex);
    Q_INVOKABLE bool createNewDatabase();
    // Writes the marked customers as the whole database; the number of
    // entries written, -1 when nothing was written.
    Q_INVOKABLE int exportSelectedCustomerToDeviceDb();
    // One element of the tag configuration (position 0..7) = customer value index.
    Q_INVOKABLE void setTagConfigurationElement(int position, int valueIndex);

public slots:
    void onStoragePathChanged(const QString &path);
    void onIsVisibleChanged(bool isVisible);

signals:
    void deviceMemoryChanged();
    void deviceDatabaseEntryListChanged();
    void deviceCustomerDbPathChanged();
    void filteredDeviceDatabaseEntryListChanged();
    void selectedTagConfigurationChanged();
    // The card could not take a change, or a database could not be read; the text says why.
    void errorOccured(QString errorText);
    // An export wrote `exported` entries; `skipped` marked customers gave no entry.
    void customersExported(int exported, int skipped);

private:
    void onEntryListReplaced(Tamvorin::DeviceDatabaseEntryList *list);
    // Writes the list; on failure runs `undo` and tells why.
    bool writeOrUndo(const std::function<void()> &undo);
    Tamvorin::DeviceDatabaseEntryValue *entryFrom(const QStringList &entryValues);
    int sourceRow(int currentIndex) const;

    Tamvorin::DeviceMemory m_deviceMemory;
    Tamvorin::DeviceDatabaseEntryList *m_deviceDatabaseEntryList = nullptr;
    Tamvorin::FilterProxyModel *m_filteredDeviceDatabaseEntryList = nullptr;
    QString m_deviceCustomerDbPath;
    QList<int> m_selectedTagConfiguration;
    QPointer<Tamvorin::DataObjectModel> m_customerModel;
    Tamvorin::LoggedDataParserM6150 *m_parser = nullptr;
};

} // namespace TamvorinUi

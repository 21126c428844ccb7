#pragma once

#include "LogProcessContentDataList.h"
#include "LogProcessList.h"

#include "core/measurement/FilterProxyModel.h"

#include <QPointer>
#include <QStringList>

namespace Tamvorin {
class DataObjectModel;
class LoggedFileType;
} // namespace Tamvorin

namespace TamvorinUi {

// The logged files of the current logger storage, grouped into log processes
// (the files of one logger run: same process start and same sensor list, in a
// row), with a list sorted newest first and filterable by date, the process
// titles and the free capacity of the storage.
//
// Each setStorageContent builds a new list and a new proxy. The pages hear of
// them through the change signals; the old ones are deleted only after control
// has returned to the event loop, so a view still bound to them never reads a
// deleted model. A selection of the old list counts as none.
class StorageContentViewInterface : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList logProcessTitles READ logProcessTitles NOTIFY logProcessTitlesChanged)
    Q_PROPERTY(Tamvorin::FilterProxyModel *sortedLogProcessList READ sortedLogProcessList NOTIFY
                   sortedLogProcessListChanged)
    Q_PROPERTY(TamvorinUi::LogProcessList *logProcessList READ logProcessList NOTIFY logProcessListChanged)
    Q_PROPERTY(TamvorinUi::LogProcessContentDataList *logProcessContentDataList READ logProcessContentDataList NOTIFY
                   logProcessContentDataListChanged)
    Q_PROPERTY(double storageCapacity READ storageCapacity WRITE setStorageCapacity NOTIFY storageCapacityChanged)

public:
    Q_INVOKABLE explicit StorageContentViewInterface(QObject *parent = nullptr);
    ~StorageContentViewInterface() override;

    QStringList logProcessTitles() const { return m_logProcessTitles; }
    Tamvorin::FilterProxyModel *sortedLogProcessList() const { return m_sortedLogProcessList; }
    LogProcessList *logProcessList() const { return m_logProcessList; }
    LogProcessContentDataList *logProcessContentDataList() const { return m_logProcessContentDataList; }
    double storageCapacity() const { return m_storageCapacity; }

    // The title of a process: the first file's title (and its sensors), then
    // on a second line the process start and the number of files.
    static QString logProcessTitle(const Tamvorin::LoggedFileType &file, int fileCount);
    // "From <start>\nto <end>" of one file.
    static QString fileCaption(const Tamvorin::LoggedFileType &file);

    // Rebuilds the processes from the parser's storage content (rows of
    // Tamvorin::LoggedFileType in link-file order); null gives an empty list.
    void setStorageContent(Tamvorin::DataObjectModel *storageContent);

    // Selects the process shown in row `index` of sortedLogProcessList; a
    // negative index clears the selection. Signals in both cases.
    Q_INVOKABLE void selectLogProcessContentDatatList(int index);

public slots:
    void setStorageCapacity(double storageCapacity);

signals:
    void logProcessTitlesChanged();
    void sortedLogProcessListChanged();
    void logProcessListChanged();
    void logProcessContentDataListChanged(TamvorinUi::LogProcessContentDataList *logProcessContentDataList);
    void storageCapacityChanged(double storageCapacity);

private:
    QStringList m_logProcessTitles;
    QPointer<LogProcessList> m_logProcessList;
    QPointer<LogProcessContentDataList> m_logProcessContentDataList;
    QPointer<Tamvorin::FilterProxyModel> m_sortedLogProcessList;
    double m_storageCapacity = 0.0;
};

} // namespace TamvorinUi

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// Stand in for the program's filter and raw data-view interfaces (module
// "TamvorinTypes"), with the members the views use.
class FilterDataViewInterfaceFake : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList groupTitles READ groupTitles NOTIFY groupTitlesChanged)
    Q_PROPERTY(QVariantList groupDataInputList READ groupDataInputList NOTIFY groupDataInputListChanged)
    Q_PROPERTY(QStringList filterIds READ filterIds NOTIFY filterIdsChanged)

public:
    using QObject::QObject;

    QStringList groupTitles() const { return m_groupTitles; }
    QVariantList groupDataInputList() const { return m_groupDataInputList; }
    QStringList filterIds() const { return m_filterIds; }

public slots:
    void setFilterData1IDs(const QVariant &filterIds)
    {
        m_filterIds = filterIds.toStringList();
        emit filterIdsChanged();
    }

signals:
    void groupTitlesChanged();
    void groupDataInputListChanged();
    void filterIdsChanged();

private:
    QStringList m_groupTitles;
    QVariantList m_groupDataInputList;
    QStringList m_filterIds;
};

class RawDataViewInterfaceFake : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString rawData READ rawData NOTIFY rawDataChanged)
    Q_PROPERTY(int copyCount READ copyCount NOTIFY copyCountChanged)

public:
    using QObject::QObject;

    QString rawData() const { return m_rawData; }
    int copyCount() const { return m_copyCount; }

    // Lets a test play the device that sends bytes (Latin-1, one character
    // per byte, as the real interface decodes them).
    Q_INVOKABLE void receive(const QByteArray &bytes)
    {
        m_rawData = QString::fromLatin1(bytes);
        emit rawDataChanged(m_rawData);
    }
    Q_INVOKABLE void copyRawDataToClipboard()
    {
        ++m_copyCount;
        emit copyCountChanged();
    }

signals:
    void rawDataChanged(const QString &rawData);
    void copyCountChanged();

private:
    QString m_rawData;
    int m_copyCount = 0;
};

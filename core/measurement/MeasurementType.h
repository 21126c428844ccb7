#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

namespace Tamvorin {

// Where a measurement of a list finds its large stored fields once they are
// asked for: a list of thousands of records is loaded at start, and only the
// records that are opened need their data and graphs.
class MeasurementStoredData
{
public:
    struct Fields
    {
        QByteArray binaryData;
        QByteArray loggerData;
        QByteArray graphImg1;
        QByteArray graphImg2;
        QByteArray graphImg3;
        QByteArray inspectionImg;
    };
    virtual ~MeasurementStoredData() = default;
    // The stored fields of the record with that key; false when they cannot
    // be read (the fields then stay empty).
    virtual bool read(int measKey, Fields &fields) const = 0;
};

// One stored measurement of the database, with its data, logger data and
// chart images.
class MeasurementType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int measKey READ measKey WRITE setMeasKey NOTIFY measKeyChanged)
    Q_PROPERTY(int measLocKey READ measLocKey WRITE setMeasLocKey NOTIFY measLocKeyChanged)
    Q_PROPERTY(int customerKey READ customerKey WRITE setCustomerKey NOTIFY customerKeyChanged)
    Q_PROPERTY(QString measType READ measType WRITE setMeasType NOTIFY measTypeChanged)
    Q_PROPERTY(QString measDate READ measDate WRITE setMeasDate NOTIFY measDateChanged)
    Q_PROPERTY(QString measComment READ measComment WRITE setMeasComment NOTIFY measCommentChanged)
    Q_PROPERTY(QString measResult READ measResult WRITE setMeasResult NOTIFY measResultChanged)
    Q_PROPERTY(QByteArray measBinaryData READ measBinaryData WRITE setMeasBinaryData NOTIFY measBinaryDataChanged)
    Q_PROPERTY(QByteArray measLoggerData READ measLoggerData WRITE setMeasLoggerData NOTIFY measLoggerDataChanged)
    Q_PROPERTY(QByteArray graphImg1 READ graphImg1 WRITE setGraphImg1 NOTIFY graphImg1Changed)
    Q_PROPERTY(QByteArray graphImg2 READ graphImg2 WRITE setGraphImg2 NOTIFY graphImg2Changed)
    Q_PROPERTY(QByteArray graphImg3 READ graphImg3 WRITE setGraphImg3 NOTIFY graphImg3Changed)
    Q_PROPERTY(QByteArray inspectionImg READ inspectionImg WRITE setInspectionImg NOTIFY inspectionImgChanged)
    Q_PROPERTY(QStringList values READ values NOTIFY valuesChanged)
    Q_PROPERTY(int orderKey READ orderKey WRITE setOrderKey NOTIFY orderKeyChanged)
    Q_PROPERTY(int inspectionKey READ inspectionKey WRITE setInspectionKey NOTIFY inspectionKeyChanged)
    Q_PROPERTY(bool itemChecked READ itemChecked WRITE setItemChecked NOTIFY itemCheckedChanged)

public:
    Q_INVOKABLE explicit MeasurementType(QObject *parent = nullptr);
    ~MeasurementType() override;

    int measKey() const { return m_measKey; }
    int measLocKey() const { return m_measLocKey; }
    int customerKey() const { return m_customerKey; }
    QString measType() const { return m_measType; }
    QString measDate() const { return m_measDate; }
    QString measComment() const { return m_measComment; }
    QString measResult() const { return m_measResult; }
    QByteArray measBinaryData() const { return storedData().binaryData; }
    QByteArray measLoggerData() const { return storedData().loggerData; }
    QByteArray graphImg1() const { return storedData().graphImg1; }
    QByteArray graphImg2() const { return storedData().graphImg2; }
    QByteArray graphImg3() const { return storedData().graphImg3; }
    QByteArray inspectionImg() const { return storedData().inspectionImg; }
    int orderKey() const { return m_orderKey; }
    int inspectionKey() const { return m_inspectionKey; }
    bool itemChecked() const { return m_itemChecked; }
    // The result colour as stored with setMeasResultColor (no property, no signal).
    QString measResultColor() const { return m_measResultColor; }

    // Kind, date, comment and result; filled on the first read and kept.
    QStringList values() const;

    // The data, logger data, graphs and inspection picture are read from
    // `source` (under measKey, set before) when one of them is first read or
    // written; until then they take no memory. A load of a list sets it.
    // A read that fails leaves them unread: the next read tries again, and
    // fields written meanwhile keep what was written.
    void deferStoredData(std::shared_ptr<const MeasurementStoredData> source);
    // Whether the data, graphs and picture are known (read now if they are
    // still in the file): false while they cannot be read, when a save would
    // write empty fields over the stored ones.
    bool storedDataRead() const;

    void setGraphImg1(const QByteArray &graphImg1);
    void setGraphImg2(const QByteArray &graphImg2);
    void setGraphImg3(const QByteArray &graphImg3);
    void setInspectionImg(const QByteArray &inspectionImg);
    void setOrderKey(int orderKey);
    void setInspectionKey(int inspectionKey);
    void setItemChecked(bool itemChecked);

public slots:
    void setMeasKey(int measKey);
    void setMeasLocKey(int measLocKey);
    void setCustomerKey(int customerKey);
    void setMeasType(const QString &measType);
    void setMeasDate(const QString &measDate);
    void setMeasComment(const QString &measComment);
    void setMeasResult(const QString &measResult);
    void setMeasBinaryData(const QByteArray &measBinaryData);
    void setMeasLoggerData(const QByteArray &measLoggerData);
    // Colour of the result text as the measuring applet chose it; kept with
    // the record, not shown.
    void setMeasResultColor(const QString &newMeasResultColor);

signals:
    void measKeyChanged(int measKey);
    void measLocKeyChanged(int measLocKey);
    void customerKeyChanged(int customerKey);
    void measTypeChanged(const QString &measType);
    void measDateChanged(const QString &measDate);
    void measCommentChanged(const QString &measComment);
    void measResultChanged(const QString &measResult);
    void measBinaryDataChanged(const QByteArray &measBinaryData);
    void measLoggerDataChanged(const QByteArray &measLoggerData);
    void graphImg1Changed();
    void graphImg2Changed();
    void graphImg3Changed();
    void inspectionImgChanged();
    void valuesChanged(const QStringList &values);
    void orderKeyChanged();
    void inspectionKeyChanged();
    void itemCheckedChanged();

private:
    int m_measKey = 0;
    int m_measLocKey = 0;
    int m_customerKey = 0;
    int m_orderKey = 0;
    int m_inspectionKey = 0;
    QString m_measType;
    QString m_measDate;
    QString m_measComment;
    QString m_measResult;
    QString m_measResultColor;
    mutable QStringList m_values;
    bool m_itemChecked = false;

    // The stored fields, read from m_storedDataSource first while pending.
    const MeasurementStoredData::Fields &storedData() const;
    // The field a setter writes; while the fields are unread it is marked as
    // written, so that a later read keeps it.
    QByteArray &changedStoredField(QByteArray MeasurementStoredData::Fields::*field);
    // Made when a field is first given a value (most records of a list
    // never are); null reads as empty fields.
    mutable std::unique_ptr<MeasurementStoredData::Fields> m_stored;
    mutable std::shared_ptr<const MeasurementStoredData> m_storedDataSource;
    mutable std::atomic<bool> m_storedDataPending{ false };
    int m_storedDataKey = 0; // the key the pending fields are stored under
    // Fields written while unread, as bits in the order of Fields.
    mutable unsigned char m_writtenWhilePending = 0;
};

} // namespace Tamvorin

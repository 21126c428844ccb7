#pragma once

#include <QAbstractTableModel>
#include <QByteArray>
#include <QList>
#include <QStringList>

namespace Tamvorin {

class DeviceSettingServiceDate;

// The reference steps of a validation run as a table: one row per step, one
// column per reference quantity (gas, draft, temperatures). Cells are texts
// and may be empty. Filled from the validation file, edited cell by cell.
class DeviceSettingsValidationValues : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(QString gasSteps READ gasSteps WRITE setGasSteps NOTIFY gasStepsChanged)
    Q_PROPERTY(QString pressureSteps READ pressureSteps WRITE setPressureSteps NOTIFY pressureStepsChanged)
    Q_PROPERTY(QString temperatureSteps READ temperatureSteps WRITE setTemperatureSteps NOTIFY
                   temperatureStepsChanged)

public:
    explicit DeviceSettingsValidationValues(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QString gasSteps() const { return m_gasSteps; }
    void setGasSteps(const QString &gasSteps);
    QString pressureSteps() const { return m_pressureSteps; }
    void setPressureSteps(const QString &pressureSteps);
    QString temperatureSteps() const { return m_temperatureSteps; }
    void setTemperatureSteps(const QString &temperatureSteps);

    // Fills the table from the file's lines, already split at ";": the header
    // line, then one line per step (step number first). `stepLine` is the
    // three-field first line of the file (gas, pressure, temperature step
    // counts) or empty.
    void setCsvData(const QList<QStringList> &lines, const QStringList &stepLine);
    // The table as lines for writing: header, then each step number with its
    // cells. A three-field step line first takes the current step counts.
    QList<QStringList> toCsvRows();
    QStringList stepLine() const { return m_stepLine; }
    QStringList header() const { return m_header; }
    QString stepNumber(int row) const { return m_stepColumn.value(row); }
    QStringList rowCells(int row) const { return m_rows.value(row); }

    // The validation text after the service-date line: "Validation-Steps;" with
    // the gas calibration time, the row count and the step line (LF), then one
    // "Validation-Data;" line per step, LF between them.
    QString transmissionText(int gasCalibrationTime) const;

    // The 30-byte validation record of `row` for the service dongle; bytes 2, 28
    // and 29 are left for the dongle.
    QByteArray validationBeaconRecord(const DeviceSettingServiceDate *serviceDate, const QString &userId,
                                      int gasCalibrationTime, int row) const;

signals:
    void gasStepsChanged();
    void pressureStepsChanged();
    void temperatureStepsChanged();

private:
    QStringList m_stepLine;
    QStringList m_header;
    QStringList m_stepColumn;
    QList<QStringList> m_rows;
    QString m_gasSteps;
    QString m_pressureSteps;
    QString m_temperatureSteps;
};

} // namespace Tamvorin

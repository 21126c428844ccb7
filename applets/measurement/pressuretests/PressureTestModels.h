#pragma once

#include "core/measurement/DataObjectModel.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

namespace TamvorinUi {

// The catalogue of normative pressure tests while the applet is open: the
// list of tests (with the country and field-of-use choices), one description
// per test, and per test seven lists of setting rows. Every text is an
// English source text, translated for display in the context below.

// One row of a setting: a test pressure, an operating pressure, a measuring
// environment, a line-volume class, a time or an allowed pressure loss.
class PressureTestSettingsValue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(QString value READ value CONSTANT)
    Q_PROPERTY(QString unit READ unit CONSTANT)
    Q_PROPERTY(bool editable READ editable CONSTANT)

public:
    explicit PressureTestSettingsValue(QObject *parent = nullptr);

    // The kind of choice of a measuring-environment row ("line_material",
    // "nominal_size", "pipelines"); empty for every other row.
    QString type() const { return m_type; }
    // The row's text as the catalogue has it ("150", "0,1", "< 100l", "Steel").
    QString value() const { return m_value; }
    // "bar", "mbar", "min", "h", "h/m³"; empty where the row has none.
    QString unit() const { return m_unit; }
    // The user may type the value instead (test pressures only).
    bool editable() const { return m_editable; }

    // Plain assignments, no signals: the loader fills a row before anyone sees it.
    void setType(const QString &type) { m_type = type; }
    void setValue(const QString &value) { m_value = value; }
    void setUnit(const QString &unit) { m_unit = unit; }
    void setEditable(bool editable) { m_editable = editable; }

    // Type, value and unit; whether the row is editable does not count.
    bool operator==(const PressureTestSettingsValue &other) const;
    bool operator!=(const PressureTestSettingsValue &other) const { return !(*this == other); }

private:
    QString m_type;
    QString m_value;
    QString m_unit;
    bool m_editable = false;
};

// The rows of one setting of a test, in catalogue order.
class PressureTestSettingsModel : public Tamvorin::DataObjectModel
{
    Q_OBJECT
public:
    explicit PressureTestSettingsModel(QObject *parent = nullptr);

    // "dataObject": the row; "dataObjectString": the translated value, and
    // when the row has a unit, a blank and the translated unit.
    QVariant data(const QModelIndex &index, int role) const override;

    // The row as it is shown in lists.
    static QString displayText(const PressureTestSettingsValue &row);

public slots:
    // Null outside the rows.
    PressureTestSettingsValue *get(int i) const override;
    PressureTestSettingsValue *at(int i) const override { return get(i); }
};

// One normative test. Its settings models, their rows and the description
// itself belong to the test list that loaded them.
class PressureTestDescription : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString testId READ testId WRITE setTestId NOTIFY testIdChanged)
    Q_PROPERTY(QString testName READ testName WRITE setTestName NOTIFY testNameChanged)
    Q_PROPERTY(QString fieldOfUse READ fieldOfUse WRITE setFieldOfUse NOTIFY fieldOfUseChanged)
    Q_PROPERTY(QStringList compatibleQorbsSens READ compatibleQorbsSens WRITE setCompatibleQorbsSens NOTIFY
                   compatibleQorbsSensChanged)
    Q_PROPERTY(QString region READ region WRITE setRegion NOTIFY regionChanged)
    Q_PROPERTY(QStringList testMediums READ testMediums WRITE setTestMediums NOTIFY testMediumsChanged)
    Q_PROPERTY(TamvorinUi::PressureTestSettingsModel *testPressures READ testPressures WRITE setTestPressures NOTIFY
                   testPressuresChanged)
    Q_PROPERTY(TamvorinUi::PressureTestSettingsModel *operatingPressures READ operatingPressures WRITE
                   setOperatingPressures NOTIFY operatingPressuresChanged)
    Q_PROPERTY(TamvorinUi::PressureTestSettingsModel *measEnvironments READ measEnvironments WRITE
                   setMeasEnvironments NOTIFY measEnvironmentsChanged)
    Q_PROPERTY(TamvorinUi::PressureTestSettingsModel *lineVolumes READ lineVolumes WRITE setLineVolumes NOTIFY
                   lineVolumesChanged)
    Q_PROPERTY(TamvorinUi::PressureTestSettingsModel *stabilizationTimes READ stabilizationTimes WRITE
                   setStabilizationTimes NOTIFY stabilizationTimesChanged)
    Q_PROPERTY(TamvorinUi::PressureTestSettingsModel *measurementTimes READ measurementTimes WRITE
                   setMeasurementTimes NOTIFY measurementTimesChanged)
    Q_PROPERTY(TamvorinUi::PressureTestSettingsModel *pressureLosses READ pressureLosses WRITE setPressureLosses
                   NOTIFY pressureLossesChanged)

public:
    explicit PressureTestDescription(QObject *parent = nullptr);

    QString testId() const { return m_testId; }
    QString testName() const { return m_testName; }
    QString fieldOfUse() const { return m_fieldOfUse; }
    QStringList compatibleQorbsSens() const { return m_compatibleQorbsSens; }
    QString region() const { return m_region; }
    QStringList testMediums() const { return m_testMediums; }
    PressureTestSettingsModel *testPressures() const { return m_testPressures; }
    PressureTestSettingsModel *operatingPressures() const { return m_operatingPressures; }
    PressureTestSettingsModel *measEnvironments() const { return m_measEnvironments; }
    PressureTestSettingsModel *lineVolumes() const { return m_lineVolumes; }
    PressureTestSettingsModel *stabilizationTimes() const { return m_stabilizationTimes; }
    PressureTestSettingsModel *measurementTimes() const { return m_measurementTimes; }
    PressureTestSettingsModel *pressureLosses() const { return m_pressureLosses; }

    // Each assigns and signals only when the value differs (models by pointer).
    void setTestId(const QString &testId);
    void setTestName(const QString &testName);
    void setFieldOfUse(const QString &fieldOfUse);
    void setCompatibleQorbsSens(const QStringList &types);
    void setRegion(const QString &region);
    void setTestMediums(const QStringList &mediums);
    void setTestPressures(PressureTestSettingsModel *model);
    void setOperatingPressures(PressureTestSettingsModel *model);
    void setMeasEnvironments(PressureTestSettingsModel *model);
    void setLineVolumes(PressureTestSettingsModel *model);
    void setStabilizationTimes(PressureTestSettingsModel *model);
    void setMeasurementTimes(PressureTestSettingsModel *model);
    void setPressureLosses(PressureTestSettingsModel *model);

signals:
    void testIdChanged();
    void testNameChanged();
    void fieldOfUseChanged();
    void compatibleQorbsSensChanged();
    void regionChanged();
    void testMediumsChanged();
    void testPressuresChanged();
    void operatingPressuresChanged();
    void measEnvironmentsChanged();
    void lineVolumesChanged();
    void stabilizationTimesChanged();
    void measurementTimesChanged();
    void pressureLossesChanged();

private:
    QString m_testId;
    QString m_testName;
    QString m_fieldOfUse;
    QStringList m_compatibleQorbsSens;
    QString m_region;
    QStringList m_testMediums;
    PressureTestSettingsModel *m_testPressures = nullptr;
    PressureTestSettingsModel *m_operatingPressures = nullptr;
    PressureTestSettingsModel *m_measEnvironments = nullptr;
    PressureTestSettingsModel *m_lineVolumes = nullptr;
    PressureTestSettingsModel *m_stabilizationTimes = nullptr;
    PressureTestSettingsModel *m_measurementTimes = nullptr;
    PressureTestSettingsModel *m_pressureLosses = nullptr;
};

// The list of tests, filled from the catalogue file. Everything it loads
// (descriptions, settings models, rows) is its child and goes with it.
class PressureTestsDataModel : public Tamvorin::DataObjectModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList countryList READ countryList WRITE setCountryList NOTIFY countryListChanged)
    Q_PROPERTY(QStringList fieldOfUseList READ fieldOfUseList WRITE setFieldOfUseList NOTIFY fieldOfUseListChanged)

public:
    static constexpr char DefinitionsPath[] =
            ":/applets/measurement/NormativePressureTests/supporting/pressure_tests_definitions.json";
    static constexpr char TranslationContext[] = "Applet::NormativePressureTests";

    explicit PressureTestsDataModel(QObject *parent = nullptr);

    QStringList countryList() const { return m_countryList; }
    QStringList fieldOfUseList() const { return m_fieldOfUseList; }
    void setCountryList(const QStringList &list);
    void setFieldOfUseList(const QStringList &list);

    // Adds the tests of the catalogue file that the model does not hold yet
    // (same identifier and name); with withSelectionLists also appends the
    // countries and the fields of use of the default locale. A file that
    // cannot be read adds nothing and is logged with the reason.
    Q_INVOKABLE void loadDefinitions(bool withSelectionLists);

    // The same from the file's bytes and a locale name ("de_CH"). Returns
    // the reason when the bytes are no catalogue (nothing is added then), an
    // empty text otherwise. Keys that are missing read as empty.
    QString loadDefinitionsFrom(const QByteArray &json, bool withSelectionLists, const QString &localeName);

    // "dataObject": the test; "dataObjectString": its translated field of
    // use followed directly by its country (the search key of the test list).
    QVariant data(const QModelIndex &index, int role) const override;

public slots:
    // Null outside the rows.
    PressureTestDescription *get(int i) const override;

signals:
    void countryListChanged();
    void fieldOfUseListChanged();

private:
    bool holdsTest(const QString &testId, const QString &testName) const;

    QStringList m_countryList;
    QStringList m_fieldOfUseList;
};

} // namespace TamvorinUi

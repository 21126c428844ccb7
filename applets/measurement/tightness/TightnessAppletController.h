#pragma once

#include "libraries/TamvorinUi/controller/AppletControllerQorbs.h"
#include "libraries/TamvorinUi/controller/UnitChoice.h"

#include "core/measurement/AllowedUnitList.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace TamvorinUi {

class TightnessDataProvider;

// Controller of the tightness test: a pressure test of a pipe system with a
// pressure sensor module, run as the guided workflow (settings,
// stabilization as pre-measurement, measurement, result). It keeps the test
// settings the page edits in its settings group and hands them to its data
// provider, builds the chart of the pressure and zeroes the module.
//
// Test objects, test media and line-volume classes are kept as their English
// texts (the keys) and shown translated: the settings store holds the key,
// so a choice made under one language is found again under another. A
// stored text that is no key (settings of an older version held the shown
// text) is taken as it is.
//
// The load test and the normative pressure tests derive from it; they replace
// the lists and the provider with the setters for derived controllers.
class TightnessAppletController : public AppletControllerQorbs
{
    Q_OBJECT
    Q_PROPERTY(QStringList allowedPressureUnitDescriptionList READ allowedPressureUnitDescriptionList NOTIFY
                   allowedUnitListChanged)
    Q_PROPERTY(int currentUnitPressureIndex READ currentUnitPressureIndex NOTIFY currentUnitChanged)
    Q_PROPERTY(QStringList testObjects READ testObjects NOTIFY testObjectsChanged)
    Q_PROPERTY(QString currentTestObject READ currentTestObject WRITE setCurrentTestObject NOTIFY
                   currentTestObjectChanged)
    Q_PROPERTY(QStringList testMediums READ testMediums NOTIFY testMediumsChanged)
    Q_PROPERTY(QString currentTestMedium READ currentTestMedium WRITE setCurrentTestMedium NOTIFY
                   currentTestMediumChanged)
    Q_PROPERTY(QStringList lineVolumes READ lineVolumes NOTIFY lineVolumesChanged)
    Q_PROPERTY(QString currentLineVolume READ currentLineVolume WRITE setCurrentLineVolume NOTIFY
                   currentLineVolumeChanged)
    Q_PROPERTY(double allowedPressureLoss READ allowedPressureLoss NOTIFY allowedPressureLossChanged)
    Q_PROPERTY(int maximumStabilizationTime READ maximumStabilizationTime NOTIFY maximumStabilizationTimeChanged)
    Q_PROPERTY(int maximumMeasurementTime READ maximumMeasurementTime NOTIFY maximumMeasurementTimeChanged)

public:
    // Keys of the settings group (the object name).
    static constexpr char KeyPressureUnit[] = "PressureUnit";
    static constexpr char KeyUseStabilization[] = "UseStabilization";
    static constexpr char KeyAllowedPressureLoss[] = "AllowedPressureLoss";
    static constexpr char KeyMaximumStabilizationTime[] = "MaximumStabilizationTime";
    static constexpr char KeyMaximumMeasurementTime[] = "MaximumMeasurementTime";
    static constexpr char KeyCurrentTestObject[] = "CurrentTestObject";
    static constexpr char KeyCurrentTestMedium[] = "CurrentTestMedium";

    // Translation context of the tightness test's lists.
    static constexpr char ListContext[] = "Applet::Tightness";
    // The entry that stands for no choice; never translated.
    static constexpr char NoChoice[] = "----";

    static constexpr int DefaultTime = 600; // seconds
    // Maximum stabilization and measurement time (seconds) of each line-volume class.
    struct LineVolumeTimes
    {
        int stabilization;
        int measurement;
    };

    explicit TightnessAppletController(QObject *parent = nullptr);
    ~TightnessAppletController() override;

    // The compatible module types and the keys of the three lists, in order.
    static QStringList compatibleTypes();
    static QStringList defaultTestObjectKeys();
    static QStringList defaultTestMediumKeys();
    static QStringList defaultLineVolumeKeys();
    static QList<LineVolumeTimes> defaultLineVolumeTimes();

    QStringList allowedPressureUnitDescriptionList() const { return m_pressureUnit.symbols(); }
    int currentUnitPressureIndex() const { return m_pressureUnit.index(); }
    int currentPressureUnit() const { return m_pressureUnit.unit(); }

    // The lists as shown (translated) and as kept (keys).
    QStringList testObjects() const { return shownList(m_testObjects); }
    QStringList testMediums() const { return shownList(m_testMediums); }
    QStringList lineVolumes() const { return shownList(m_lineVolumes); }
    QStringList testObjectKeys() const { return m_testObjects; }
    QStringList testMediumKeys() const { return m_testMediums; }
    QStringList lineVolumeKeys() const { return m_lineVolumes; }

    // The choices as shown, and as stored.
    QString currentTestObject() const { return shown(m_currentTestObject); }
    QString currentTestMedium() const { return shown(m_currentTestMedium); }
    QString currentLineVolume() const { return shown(m_currentLineVolume); }
    QString currentTestObjectKey() const { return m_currentTestObject; }
    QString currentTestMediumKey() const { return m_currentTestMedium; }
    QString currentLineVolumeKey() const { return m_currentLineVolume; }

    double allowedPressureLoss() const { return m_allowedPressureLoss; }
    int maximumStabilizationTime() const { return m_maximumStabilizationTime; }
    int maximumMeasurementTime() const { return m_maximumMeasurementTime; }

    // Y1: the pressure, with the range of the module's sensor type shown in
    // the selected unit; Y2 empty.
    Q_INVOKABLE void configureGraph() override;
    // Selects the pressure unit by its position in the symbol list (hPa
    // outside it), stores it and tells the provider; with reset the allowed
    // pressure loss goes back to 0 (a loss in the old unit means nothing in
    // the new one). Also when nothing changed.
    Q_INVOKABLE void setCurrentUnitPressureIndex(int index, bool reset = true);
    // The test settings: each call assigns, signals, stores and tells the
    // provider, also with an unchanged value. A negative or non-finite value
    // is refused: the value stays, and its signal repeats it so that an
    // input showing the refused value shows the kept one again.
    Q_INVOKABLE void setAllowedPressureLoss(double allowedPressureLoss);
    Q_INVOKABLE void setMaximumStabilizationTime(int seconds);
    Q_INVOKABLE void setMaximumMeasurementTime(int seconds);
    // Zeroes the module's pressure sensor; the shown values read 0 meanwhile.
    Q_INVOKABLE void setZeroPoint();

    // The choice by its shown text (or its key); a text that is neither is
    // taken as it is. Signals (which reaches the provider) and stores the key.
    Q_INVOKABLE virtual void setCurrentTestObject(const QString &text);
    Q_INVOKABLE virtual void setCurrentTestMedium(const QString &text);
    // A line-volume class also sets both maximum times of the class; any
    // other text leaves them. Signalled, never stored.
    Q_INVOKABLE virtual void setCurrentLineVolume(const QString &text);

    // The CSV export carries the result rows (both phases' start and end
    // pressures and differences) above the logged series.
    Q_INVOKABLE int shareMeasurement(QString exportFormatName, QString measurementName = tr("Measurement"),
                                     QString pdfFileName = tr("report"), bool standardReportTitle = true,
                                     QString currentCsvContent = QString(), bool extendedReport = false) override;

    // Stores "UseStabilization" besides.
    void setUsePreMeasurement(bool usePreMeasurement) override;
    // No minimum or maximum texts in this applet's data view.
    void updateMinMaxVisibility() override;
    // The provider follows the step.
    void setWorkflowState(WorkflowStateType state) override;

    // --- for derived controllers ---------------------------------------------
    // The lists by their keys; an equal list changes nothing.
    void setTestObjects(const QStringList &keys);
    void setTestMediums(const QStringList &keys);
    void setLineVolumes(const QStringList &keys);
    Tamvorin::AllowedUnitList allowedUnitList() const { return m_pressureUnit.allowedUnits(); }
    int defaultPressureUnit() const { return m_pressureUnit.defaultUnit(); }
    // The provider the setters talk to; the caller hands it to setDataProvider as well.
    void setTightnessDataProvider(TightnessDataProvider *provider) { m_provider = provider; }
    TightnessDataProvider *tightnessDataProvider() const { return m_provider; }
    // The times each line-volume class sets, by the class's position; a class
    // without a row (all of them, with an empty list) leaves the times alone.
    void setLineVolumeTimes(const QList<LineVolumeTimes> &times) { m_lineVolumeTimes = times; }

signals:
    void testObjectsChanged();
    void currentTestObjectChanged(QString currentTestObject);
    void testMediumsChanged();
    void currentTestMediumChanged(QString currentTestMedium);
    void lineVolumesChanged();
    void currentLineVolumeChanged(QString currentLineVolume);
    void allowedPressureLossChanged(double allowedPressureLoss);
    void maximumStabilizationTimeChanged(int seconds);
    void maximumMeasurementTimeChanged(int seconds);

protected:
    // The context the list keys are translated in (derived controllers with
    // lists of their own name theirs). The text must live as long as the controller.
    void setListTranslationContext(const char *context) { m_listContext = context; }
    // A key as shown: translated in the list context; an empty text stays empty.
    QString shown(const QString &key) const;
    QStringList shownList(const QStringList &keys) const;
    // The key of a shown text or of a key of the list; any other text itself.
    QString keyOf(const QStringList &keys, const QString &text) const;

    // Reads the pressure unit of the group of the object name (written back
    // at once), tells the provider and signals.
    void restorePressureUnit();
    // Restores the test settings of the group of the object name through
    // their setters (which store them there again).
    void restoreTestSettings(bool useStabilizationByDefault);

private:
    ControllerSettingsGroup settings() const { return ControllerSettingsGroup(objectName()); }
    void applyPressureUnit(int unit);

    QString m_currentTestObject;
    QString m_currentTestMedium;
    QString m_currentLineVolume;
    TightnessDataProvider *m_provider = nullptr;
    UnitChoice m_pressureUnit;
    QStringList m_testObjects;
    QStringList m_testMediums;
    QStringList m_lineVolumes;
    QList<LineVolumeTimes> m_lineVolumeTimes;
    double m_allowedPressureLoss = 0.0;
    int m_maximumStabilizationTime = 0;
    int m_maximumMeasurementTime = 0;
    const char *m_listContext = ListContext;
};

} // namespace TamvorinUi

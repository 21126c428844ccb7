#pragma once

#include "AppletControllerBase.h"

#include "core/measurement/QorbsIdType.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace TamvorinUi {

class MeasurementXmlConverter;

// Base of the applet controllers of the device line (analysers on serial
// lines, classic Bluetooth or serial-over-GATT): accepts the line's models,
// follows the measurement application the instrument runs and instruments
// that send only header data, and exports the measurement as "RIR" or
// "WinChim" XML.
//
// The XML comes from a MeasurementXmlConverter made by the factory that the
// data exchange registers at start-up (setRirConverterFactory); without one
// those two formats report that they are not available.
class AppletControllerM6150 : public AppletControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool hasOnlyM6150HeaderData READ hasOnlyM6150HeaderData NOTIFY hasOnlyM6150HeaderDataChanged)

public:
    using RirConverterFactory = std::function<std::unique_ptr<MeasurementXmlConverter>(Tamvorin::DeviceProvider *)>;

    static constexpr char XmlExportFileName[] = "measurement_tmp.xml";

    // Used by every controller made afterwards; an empty function removes it.
    static void setRirConverterFactory(RirConverterFactory factory);

    explicit AppletControllerM6150(bool useLocalDeviceProvider = false, QObject *parent = nullptr);
    ~AppletControllerM6150() override;

    // The models offered always, and the three added in admin mode.
    static QStringList compatibleModelNames();
    static QStringList adminModelNames();

    Tamvorin::QorbsIdType currentQorbsId() const { return m_currentQorbsId; }
    bool hasOnlyM6150HeaderData() const { return m_hasOnlyM6150HeaderData; }

    // Replaces the converter of the XML exports (null: none).
    void setRirConverter(std::unique_ptr<MeasurementXmlConverter> converter);
    MeasurementXmlConverter *rirConverter() const { return m_rirConverter.get(); }
    // RIR and WinChim while a data converter is installed.
    bool isExportFormatAvailable(const QString &exportFormatName) const override;

    // Platforms 1, 2, 3 and 5 (everything but none and sensor modules).
    bool isCompatibleDevice() override;

    // "RIR" and "WinChim": the instrument's data as XML; other formats as the base.
    Q_INVOKABLE int shareMeasurement(QString exportFormatName, QString measurementName = tr("Measurement"),
                                     QString pdfFileName = tr("report"), bool standardReportTitle = true,
                                     QString currentCsvContent = QString(), bool extendedReport = false) override;

public slots:
    // In admin mode the admin models join the list, once.
    void onVisibleChanged(bool visible);
    void onDeviceChanged() override;
    void setCurrentQorbsIdChanged(Tamvorin::QorbsIdType currentQorbsId);
    // The instrument stopped (true) or started (false) a measurement
    // application: a running measurement ends, a new application clears the series.
    void setHasOnlyM6150HeaderData(bool hasOnlyM6150HeaderData);

signals:
    void currentQorbsIdChanged(Tamvorin::QorbsIdType currentQorbsId);
    void hasOnlyM6150HeaderDataChanged(bool hasOnlyM6150HeaderData);

private:
    void connectInstrumentApplication();
    // Empties the value log and drops every chart but the first.
    void resetSeries();

    Tamvorin::QorbsIdType m_currentQorbsId = Tamvorin::QorbsIdInvalid;
    bool m_hasOnlyM6150HeaderData = false;
    std::unique_ptr<MeasurementXmlConverter> m_rirConverter;
};

} // namespace TamvorinUi

#pragma once

#include "core/applet/DataProvider.h"

#include <QList>

#include <functional>

namespace TamvorinUi {

class CustomInputValue;

// Data flow of the QR-code applet: the visible measured values and settings
// of a scanned analyser code, the data set's entries without title and name,
// the two timer values of a limit-switch test in seconds, and after them the
// rows of the applet's form (the chain dimensions only with an answered chain).
//
// The form rows are read at every pass through the row source the controller
// installs; the provider keeps no address of the controller's list.
class QrCodeDataProvider : public Tamvorin::DataProvider
{
    Q_OBJECT
public:
    using RowSource = std::function<QList<CustomInputValue *>()>;

    static constexpr int FirstDataSetEntryId = 256;
    static constexpr int LastDataSetEntryId = 263;
    static constexpr int HeatingTimeId = 296;
    static constexpr int SwitchOffTimeId = 297;
    static constexpr int ChainRowIndex = 3;

    explicit QrCodeDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    void setRowSource(RowSource source) { m_rowSource = std::move(source); }

    void processDeviceData(Tamvorin::MeasurementEntityMultiMap &data) override;
    void addCalculatedValues(Tamvorin::MeasurementEntityMultiMap &data) override;

public slots:
    // The controller announces its list of form rows (its address is not kept).
    void setCustomInputValues(QList<TamvorinUi::CustomInputValue *> *customInputValues);

private:
    RowSource m_rowSource;
    bool m_rowsAnnounced = false;
};

} // namespace TamvorinUi

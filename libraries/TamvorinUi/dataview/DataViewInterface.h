#pragma once

#include "DataViewInterfaceBase.h"

#include <QMetaObject>

namespace TamvorinUi {

// The plain data view of an applet: follows its data provider's dataChanged
// and shows the provider's statistics where the provider makes them visible.
class DataViewInterface : public DataViewInterfaceBase
{
    Q_OBJECT
public:
    explicit DataViewInterface(QObject *parent = nullptr);

    // Binds to a provider (null is ignored) and rebuilds at once from its displayed data.
    void setDataProvider(Tamvorin::DataProvider *provider);

public slots:
    // Stores the flag and rebuilds from the provider's displayed data (held or current).
    void setHold(bool hold) override;
    QString minimumText(const Tamvorin::MeasurementEntity &entity) override;
    QString maximumText(const Tamvorin::MeasurementEntity &entity) override;
    QString averageText(const Tamvorin::MeasurementEntity &entity) override;
    bool isMinimumVisible(int index) override;
    bool isMaximumVisible(int index) override;
    bool isAverageVisible(int index) override;
    void onDataChanged(Tamvorin::MeasurementEntityMultiMap data);

private:
    QMetaObject::Connection m_dataChangedLink;
};

} // namespace TamvorinUi

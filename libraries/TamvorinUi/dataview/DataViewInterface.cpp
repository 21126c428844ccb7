/*
 * Connects the rows of the base class to a data provider. setDataProvider() links dataChanged to
 * onDataChanged() and does the first fill; each later signal runs updateFromData(), which calls
 * back into the overrides here for the statistics. Without a provider these report nothing visible
 * and empty texts.
 */
#include "DataViewInterface.h"

#include "core/applet/DataProvider.h"

namespace TamvorinUi {

DataViewInterface::DataViewInterface(QObject *parent)
    : DataViewInterfaceBase(parent)
{
}

void DataViewInterface::setDataProvider(Tamvorin::DataProvider *provider)
{
    if (!provider)
        return;
    // Without this the previous provider would keep filling the view, and binding the same one
    // twice would deliver each change twice. On the first call the link is empty and nothing
    // happens.
    disconnect(m_dataChangedLink);
    // Set before the first fill, which reads pressure ids and statistics through it.
    setDataProviderPointer(provider);
    m_dataChangedLink = connect(provider, &Tamvorin::DataProvider::dataChanged, this, &DataViewInterface::onDataChanged);
    onDataChanged(provider->displayData());
}

void DataViewInterface::setHold(bool hold)
{
    // Stored before the rebuild, because fillRow() reads the flag for each row.
    storeHold(hold);
    if (Tamvorin::DataProvider *provider = dataProvider())
        updateFromData(provider->displayData());
}

QString DataViewInterface::minimumText(const Tamvorin::MeasurementEntity &entity)
{
    Tamvorin::DataProvider *provider = dataProvider();
    return provider ? provider->minimumValueText(entity) : QString();
}

QString DataViewInterface::maximumText(const Tamvorin::MeasurementEntity &entity)
{
    Tamvorin::DataProvider *provider = dataProvider();
    return provider ? provider->maximumValueText(entity) : QString();
}

QString DataViewInterface::averageText(const Tamvorin::MeasurementEntity &entity)
{
    Tamvorin::DataProvider *provider = dataProvider();
    return provider ? provider->averageValueText(entity) : QString();
}

bool DataViewInterface::isMinimumVisible(int index)
{
    Tamvorin::DataProvider *provider = dataProvider();
    return provider && provider->isMinimumVisible(index);
}

bool DataViewInterface::isMaximumVisible(int index)
{
    Tamvorin::DataProvider *provider = dataProvider();
    return provider && provider->isMaximumVisible(index);
}

bool DataViewInterface::isAverageVisible(int index)
{
    Tamvorin::DataProvider *provider = dataProvider();
    return provider && provider->isAverageVisible(index);
}

void DataViewInterface::onDataChanged(Tamvorin::MeasurementEntityMultiMap data)
{
    updateFromData(data);
}

} // namespace TamvorinUi

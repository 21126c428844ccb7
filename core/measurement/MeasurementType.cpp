#include "MeasurementType.h"

namespace Tamvorin {

MeasurementType::MeasurementType(QObject *parent)
    : QObject(parent)
{
}

QStringList MeasurementType::values() const
{
    if (m_values.isEmpty())
        m_values = { m_measType, m_measDate, m_measComment, m_measResult };
    return m_values;
}

void MeasurementType::setGraphImg1(const QByteArray &graphImg1)
{
    if (m_graphImg1 == graphImg1)
        return;
    m_graphImg1 = graphImg1;
    emit graphImg1Changed();
}

void MeasurementType::setGraphImg2(const QByteArray &graphImg2)
{
    if (m_graphImg2 == graphImg2)
        return;
    m_graphImg2 = graphImg2;
    emit graphImg2Changed();
}

void MeasurementType::setGraphImg3(const QByteArray &graphImg3)
{
    if (m_graphImg3 == graphImg3)
        return;
    m_graphImg3 = graphImg3;
    emit graphImg3Changed();
}

void MeasurementType::setInspectionImg(const QByteArray &inspectionImg)
{
    if (m_inspectionImg == inspectionImg)
        return;
    m_inspectionImg = inspectionImg;
    emit inspectionImgChanged();
}

void MeasurementType::setOrderKey(int orderKey)
{
    if (m_orderKey == orderKey)
        return;
    m_orderKey = orderKey;
    emit orderKeyChanged();
}

void MeasurementType::setInspectionKey(int inspectionKey)
{
    if (m_inspectionKey == inspectionKey)
        return;
    m_inspectionKey = inspectionKey;
    emit inspectionKeyChanged();
}

void MeasurementType::setItemChecked(bool itemChecked)
{
    if (m_itemChecked == itemChecked)
        return;
    m_itemChecked = itemChecked;
    emit itemCheckedChanged();
}

void MeasurementType::setMeasKey(int measKey)
{
    if (m_measKey == measKey)
        return;
    m_measKey = measKey;
    emit measKeyChanged(measKey);
}

void MeasurementType::setMeasLocKey(int measLocKey)
{
    if (m_measLocKey == measLocKey)
        return;
    m_measLocKey = measLocKey;
    emit measLocKeyChanged(measLocKey);
}

void MeasurementType::setCustomerKey(int customerKey)
{
    if (m_customerKey == customerKey)
        return;
    m_customerKey = customerKey;
    emit customerKeyChanged(customerKey);
}

void MeasurementType::setMeasType(const QString &measType)
{
    if (m_measType == measType)
        return;
    m_measType = measType;
    emit measTypeChanged(measType);
}

void MeasurementType::setMeasDate(const QString &measDate)
{
    if (m_measDate == measDate)
        return;
    m_measDate = measDate;
    emit measDateChanged(measDate);
}

void MeasurementType::setMeasComment(const QString &measComment)
{
    if (m_measComment == measComment)
        return;
    m_measComment = measComment;
    emit measCommentChanged(measComment);
}

void MeasurementType::setMeasResult(const QString &measResult)
{
    if (m_measResult == measResult)
        return;
    m_measResult = measResult;
    emit measResultChanged(measResult);
}

void MeasurementType::setMeasBinaryData(const QByteArray &measBinaryData)
{
    if (m_measBinaryData == measBinaryData)
        return;
    m_measBinaryData = measBinaryData;
    emit measBinaryDataChanged(measBinaryData);
}

void MeasurementType::setMeasLoggerData(const QByteArray &measLoggerData)
{
    if (m_measLoggerData == measLoggerData)
        return;
    m_measLoggerData = measLoggerData;
    emit measLoggerDataChanged(measLoggerData);
}

void MeasurementType::setMeasResultColor(const QString &newMeasResultColor)
{
    m_measResultColor = newMeasResultColor;
}

} // namespace Tamvorin

#include "ServiceCompanyInputInterface.h"

#include "MasterDataValueLists.h"

#include "core/database/FileHelper.h"
#include "core/measurement/ContactType.h"
#include "core/measurement/DefinedTranslations.h"
#include "core/measurement/MeasurementType.h"
#include "core/reporting/reportdata/ReportXmlDataController.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QUrl>

namespace TamvorinUi {

namespace {

ServiceCompanyInputInterface *s_instance = nullptr;

const QString LogoId = QStringLiteral("TEST_LOGO_FIELD");
const QString DataTemplateSource = QStringLiteral("DataTemplate");

QString languageOf(const QString &localeName)
{
    const int separator = localeName.indexOf(QLatin1Char('_'));
    return separator >= 0 ? localeName.left(separator) : localeName;
}

} // namespace

ServiceCompanyInputInterface::ServiceCompanyInputInterface(const QString &systemLocaleName, QObject *parent)
    : QObject(parent)
{
    const QString localeName = systemLocaleName.isEmpty() ? QLocale::system().name() : systemLocaleName;
    if (languageOf(localeName) == QLatin1String("nl"))
        m_logoSuffix = QStringLiteral("_nl");
}

ServiceCompanyInputInterface::~ServiceCompanyInputInterface()
{
    if (s_instance == this)
        s_instance = nullptr;
}

ServiceCompanyInputInterface *ServiceCompanyInputInterface::getInstance()
{
    if (!s_instance)
        s_instance = new ServiceCompanyInputInterface();
    return s_instance;
}

void ServiceCompanyInputInterface::setInstance(ServiceCompanyInputInterface *instance)
{
    s_instance = instance;
}

void ServiceCompanyInputInterface::setReportXmlDataController(Tamvorin::ReportXmlDataController *controller)
{
    m_reportData = controller;
    clearReportDataTemplate();
}

void ServiceCompanyInputInterface::setApplicationDataPath(const QString &path)
{
    m_applicationDataPath = path;
}

QString ServiceCompanyInputInterface::defaultLogoUrl() const
{
    const QString images = Tamvorin::FileHelper::imagesPath();
    const QString file = QGuiApplication::applicationDisplayName().contains(QLatin1String("Tamvorin link"))
                             ? images + QStringLiteral("/cust_logo_skarveth") + m_logoSuffix + QStringLiteral(".png")
                             : images + QStringLiteral("/cust_logo.png");
    return QUrl::fromLocalFile(file).toString();
}

void ServiceCompanyInputInterface::clearReportDataTemplate()
{
    if (m_reportData)
        m_reportData->updateParameters(MasterDataValueLists::dataTemplateFile(), nullptr,
                                       Tamvorin::DataKind_Clear, QString());
}

QVariant ServiceCompanyInputInterface::getServiceContact()
{
    Tamvorin::ContactType *contact = m_reportData
                                         ? m_reportData->readServiceContact(MasterDataValueLists::serviceValuesFile())
                                         : new Tamvorin::ContactType(nullptr);
    // Nobody keeps it: QML collects it when its last reference goes.
    QQmlEngine::setObjectOwnership(contact, QQmlEngine::JavaScriptOwnership);
    return QVariant::fromValue(contact);
}

QVariant ServiceCompanyInputInterface::getServiceContactTranslations()
{
    QStringList labels = Tamvorin::DefinedTranslations::contactLabels();
    labels[0] = QCoreApplication::translate("Tamvorin::ServiceCompany", "Service Company");
    return labels;
}

QVariant ServiceCompanyInputInterface::getServiceMaintainerLabel()
{
    return Tamvorin::DefinedTranslations::inspectionLabels().value(1);
}

QVariant ServiceCompanyInputInterface::getServiceCompanyLogo()
{
    if (m_reportData) {
        const QStringList stored =
            m_reportData->readParameterValues(MasterDataValueLists::serviceValuesFile(), { LogoId });
        if (stored.size() == 1 && stored.first().size() > 1
            && Tamvorin::FileHelper::fileExists(QUrl(stored.first()).toLocalFile()))
            return stored.first();
    }
    return defaultLogoUrl();
}

void ServiceCompanyInputInterface::onServiceEntered(QVariant service)
{
    QObject *company = service.value<QObject *>();
    if (!company || !m_reportData)
        return;
    m_reportData->updateParameters(MasterDataValueLists::serviceValuesFile(), company,
                                   Tamvorin::DataKind_ServiceCompany, m_applicationDataPath);
    m_reportData->updateParameters(MasterDataValueLists::dataTemplateFile(), company,
                                   Tamvorin::DataKind_ServiceCompany, m_applicationDataPath);
}

void ServiceCompanyInputInterface::setServiceCompanyLogo(QVariant logo)
{
    if (!m_reportData)
        return;
    const QString source = QUrl(logo.toString()).toLocalFile();
    QString logoUrl = defaultLogoUrl();
    if (!source.isEmpty() && Tamvorin::FileHelper::fileExists(source)) {
        const QByteArray bytes = Tamvorin::FileHelper::readFile(source);
        const QString saved = bytes.isEmpty()
                                  ? QString()
                                  : Tamvorin::FileHelper::saveImage(
                                      bytes, QStringLiteral("service_company_logo.") + QFileInfo(source).completeSuffix());
        if (!saved.isEmpty())
            logoUrl = QUrl::fromLocalFile(saved).toString();
    }
    m_reportData->setParameterValues({ LogoId }, { logoUrl }, MasterDataValueLists::serviceValuesFile());
    m_reportData->setParameterValues({ LogoId }, { logoUrl }, MasterDataValueLists::dataTemplateFile());
    m_reportData->setDataSourceValue(MasterDataValueLists::dataTemplateFile(), DataTemplateSource, LogoId,
                                     QUrl(logoUrl).toLocalFile());
}

void ServiceCompanyInputInterface::setServiceDataValues(QVariant values)
{
    const QStringList entries = MasterDataValueLists::toStringList(values);
    if (entries.size() < 2 || !m_reportData)
        return;
    Tamvorin::MeasurementType serviceData;
    serviceData.setMeasResult(entries.at(0));
    serviceData.setMeasComment(entries.at(1));
    m_reportData->updateParameters(MasterDataValueLists::dataTemplateFile(), &serviceData,
                                   Tamvorin::DataKind_ServiceData, m_applicationDataPath);
}

} // namespace TamvorinUi

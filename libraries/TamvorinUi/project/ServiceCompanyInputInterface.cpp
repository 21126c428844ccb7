/*
 * Gives QML the service company's contact, labels and logo, and writes what the user enters into
 * two parameter files. Contact and logo are read from the remembered values. Company and logo are
 * written there and to the data template, while the service data goes to the template alone. Reads
 * and writes of both files pass through m_reportData, so setReportXmlDataController has to come
 * first; until then the contact is a new object, the logo is the default one and writes do
 * nothing.
 */
#include "ServiceCompanyInputInterface.h"

#include "MasterDataValueLists.h"

#include "core/database/FileHelper.h"
#include "core/measurement/ContactType.h"
#include "core/measurement/DefinedTranslations.h"
#include "core/measurement/MeasurementType.h"
#include "core/reporting/reportdata/ReportXmlDataController.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLocale>
#include <QQmlEngine>
#include <QUrl>

namespace TamvorinUi {

namespace {

// May point to an object made elsewhere and handed to setInstance, so the destructor resets it
// rather than leaving a dangling pointer.
ServiceCompanyInputInterface *s_serviceCompanyInput = nullptr;

const QString LogoId = QStringLiteral("TEST_LOGO_FIELD");
const QString ServiceCompanyDataTemplateSource = QStringLiteral("DataTemplate");

// The report prints the logo 45 x 11 mm; pictures beyond this size only
// bloat every report (and the data template they are copied into).
constexpr qint64 MaximumLogoBytes = 2 * 1024 * 1024;

// What the picture's bytes are, whatever its name says: only these formats
// are drawn by every report reader.
bool isLogoPicture(const QByteArray &bytes)
{
    // The limit itself is accepted: 2097152 bytes pass, 2097153 do not.
    if (bytes.isEmpty() || bytes.size() > MaximumLogoBytes)
        return false;
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    // The reader sees a buffer without a file name, so the format comes from the content: a PNG
    // named "logo.jpg" still reports "png".
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg" && format != "bmp")
        return false;
    const QSize size = reader.size();
    return size.isValid() && size.width() > 0 && size.height() > 0;
}

// "nl_BE" gives "nl"; a name without an underscore, such as "C", comes back whole.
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
    // Compares the language alone, so "nl_NL" and "nl_BE" both select the suffix; for other
    // languages it stays empty.
    if (languageOf(localeName) == QLatin1String("nl"))
        m_logoSuffix = QStringLiteral("_nl");
}

ServiceCompanyInputInterface::~ServiceCompanyInputInterface()
{
    // Another instance may have been registered meanwhile, and that one must stay.
    if (s_serviceCompanyInput == this)
        s_serviceCompanyInput = nullptr;
}

ServiceCompanyInputInterface *ServiceCompanyInputInterface::getInstance()
{
    if (!s_serviceCompanyInput)
        s_serviceCompanyInput = new ServiceCompanyInputInterface();
    return s_serviceCompanyInput;
}

void ServiceCompanyInputInterface::setInstance(ServiceCompanyInputInterface *instance)
{
    // The instance answered before is not deleted here; whoever made it still has to.
    s_serviceCompanyInput = instance;
}

void ServiceCompanyInputInterface::setReportXmlDataController(Tamvorin::ReportXmlDataController *controller)
{
    // The pointer must be stored before the clearing, which works through it. A null controller
    // only drops the old one.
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
    // Only the first picture has language variants: with the suffix "_nl" its name ends in
    // "_nl.png". The other one ignores m_logoSuffix.
    const QString file = QGuiApplication::applicationDisplayName().contains(QLatin1String("Tamvorin link"))
                             ? images + QStringLiteral("/cust_logo_skarveth") + m_logoSuffix + QStringLiteral(".png")
                             : images + QStringLiteral("/cust_logo.png");
    return QUrl::fromLocalFile(file).toString();
}

void ServiceCompanyInputInterface::clearReportDataTemplate()
{
    // m_reportData is a QPointer and turns null when the controller is destroyed, so this check
    // also covers a controller that is gone.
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
    // The first label is overwritten without a size check, so contactLabels must return at least
    // one entry.
    QStringList labels = Tamvorin::DefinedTranslations::contactLabels();
    labels[0] = QCoreApplication::translate("Tamvorin::ServiceCompany", "Service Company");
    return labels;
}

QVariant ServiceCompanyInputInterface::getServiceMaintainerLabel()
{
    // value(1) gives an empty string when the list has fewer than two entries.
    return Tamvorin::DefinedTranslations::inspectionLabels().value(1);
}

QVariant ServiceCompanyInputInterface::getMaintainerSignature()
{
    const QString file = Tamvorin::FileHelper::imagesPath() + QStringLiteral("/Signature1.png");
    return Tamvorin::FileHelper::fileExists(file) ? QUrl::fromLocalFile(file).toString() : QString();
}

QVariant ServiceCompanyInputInterface::getServiceCompanyLogo()
{
    if (m_reportData) {
        const QStringList stored =
            m_reportData->readParameterValues(MasterDataValueLists::serviceValuesFile(), { LogoId });
        // A text of one character or none, such as the " " of a cleared field, counts as no logo.
        // The stored text is a URL and has to become a local path before the file can be looked
        // up.
        if (stored.size() == 1 && stored.first().size() > 1
            && Tamvorin::FileHelper::fileExists(QUrl(stored.first()).toLocalFile()))
            return stored.first();
    }
    return defaultLogoUrl();
}

void ServiceCompanyInputInterface::onServiceEntered(QVariant service)
{
    // A variant that holds no QObject gives null here, and then neither file is touched.
    QObject *company = service.value<QObject *>();
    if (!company || !m_reportData)
        return;
    m_reportData->updateParameters(MasterDataValueLists::serviceValuesFile(), company,
                                   Tamvorin::DataKind_ServiceCompany, m_applicationDataPath);
    m_reportData->updateParameters(MasterDataValueLists::dataTemplateFile(), company,
                                   Tamvorin::DataKind_ServiceCompany, m_applicationDataPath);
}

bool ServiceCompanyInputInterface::isAcceptableLogo(QVariant logo)
{
    // toLocalFile answers an empty string for anything but a "file:" URL, so a web address or a
    // bare path is refused here.
    const QString source = QUrl(logo.toString()).toLocalFile();
    if (source.isEmpty() || !Tamvorin::FileHelper::fileExists(source))
        return false;
    // Checked on disk first, so that an oversized file is never loaded into memory.
    if (QFileInfo(source).size() > MaximumLogoBytes)
        return false;
    return isLogoPicture(Tamvorin::FileHelper::readFile(source));
}

bool ServiceCompanyInputInterface::setServiceCompanyLogo(QVariant logo)
{
    if (!m_reportData)
        return false;
    // Three outcomes follow. A source that is empty or does not exist stores the default logo and
    // returns true, a refused picture returns false before anything is written, and an accepted
    // one is copied and its copy stored.
    const QString source = QUrl(logo.toString()).toLocalFile();
    QString logoUrl = defaultLogoUrl();
    if (!source.isEmpty() && Tamvorin::FileHelper::fileExists(source)) {
        // A file that is no logo picture (or far too large) is refused and
        // the stored logo stays; the form tells why.
        if (QFileInfo(source).size() > MaximumLogoBytes)
            return false;
        const QByteArray bytes = Tamvorin::FileHelper::readFile(source);
        if (!isLogoPicture(bytes))
            return false;
        // completeSuffix takes everything after the first dot: "firm.v2.png" is saved as
        // "service_company_logo.v2.png".
        const QString saved = Tamvorin::FileHelper::saveImage(
            bytes, QStringLiteral("service_company_logo.") + QFileInfo(source).completeSuffix());
        // When saving fails, logoUrl still holds the default logo, which is then stored.
        if (!saved.isEmpty())
            logoUrl = QUrl::fromLocalFile(saved).toString();
    }
    m_reportData->setParameterValues({ LogoId }, { logoUrl }, MasterDataValueLists::serviceValuesFile());
    m_reportData->setParameterValues({ LogoId }, { logoUrl }, MasterDataValueLists::dataTemplateFile());
    m_reportData->setDataSourceValue(MasterDataValueLists::dataTemplateFile(), ServiceCompanyDataTemplateSource, LogoId,
                                     QUrl(logoUrl).toLocalFile());
    return true;
}

void ServiceCompanyInputInterface::setServiceDataValues(QVariant values)
{
    const QStringList entries = MasterDataValueLists::toStringList(values);
    if (entries.size() < 2 || !m_reportData)
        return;
    // Serves only as a carrier for the two texts; entries after the second are ignored.
    Tamvorin::MeasurementType serviceData;
    serviceData.setMeasResult(entries.at(0));
    serviceData.setMeasComment(entries.at(1));
    m_reportData->updateParameters(MasterDataValueLists::dataTemplateFile(), &serviceData,
                                   Tamvorin::DataKind_ServiceData, m_applicationDataPath);
}

} // namespace TamvorinUi

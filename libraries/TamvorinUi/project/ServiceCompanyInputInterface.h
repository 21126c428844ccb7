#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace Tamvorin {
class ReportXmlDataController;
}

namespace TamvorinUi {

// The service company (the firm doing the work, whose address and logo head
// every report) for QML, as "serviceInterface". It keeps no record of its
// own: the company lives in the remembered-values file "ServiceValues.xml"
// and is copied into the report data template whenever it is entered. The
// same object clears the template, answers the company's labels and logo and
// writes the service data of a service report.
//
// One instance for the program (getInstance); tests make their own and hand
// it to setInstance. GUI thread only.
class ServiceCompanyInputInterface : public QObject
{
    Q_OBJECT

public:
    // `systemLocaleName` decides the default logo: Dutch systems get the
    // "_nl" picture.
    explicit ServiceCompanyInputInterface(const QString &systemLocaleName = QString(), QObject *parent = nullptr);
    ~ServiceCompanyInputInterface() override;

    static ServiceCompanyInputInterface *getInstance();
    // The object getInstance answers from now on (not owned; null: a new one
    // on the next call). An instance that is destroyed stops being answered.
    static void setInstance(ServiceCompanyInputInterface *instance);

    // Stores the writer and clears the report data template at once.
    void setReportXmlDataController(Tamvorin::ReportXmlDataController *controller);
    void setApplicationDataPath(const QString &path);

    QString logoSuffix() const { return m_logoSuffix; }
    // The shipped logo for this edition and language, as a URL text.
    QString defaultLogoUrl() const;

public slots:
    // Empties every parameter of the data template but captions, contact
    // labels, the service company, the version and the table-layout switch.
    void clearReportDataTemplate();
    // A new ContactType (owned by the caller, or by QML) with the remembered company.
    QVariant getServiceContact();
    QVariant getServiceContactTranslations();
    QVariant getServiceMaintainerLabel();
    // The stored logo while its file exists, else the default logo.
    QVariant getServiceCompanyLogo();
    // Writes the company (a ContactType; fields holding " " clear the stored
    // value) into the remembered-values file and the data template.
    void onServiceEntered(QVariant service);
    // Copies the chosen picture into the images folder as
    // "service_company_logo.<suffix>" and makes it the logo of both files; a
    // missing or unreadable picture makes the default logo the logo.
    void setServiceCompanyLogo(QVariant logo);
    // Entry 0 the device-specific data, entry 1 the service reason; a list
    // of fewer than two entries writes nothing.
    void setServiceDataValues(QVariant values);

signals:
    void serviceContactRestored();

private:
    QPointer<Tamvorin::ReportXmlDataController> m_reportData;
    QString m_applicationDataPath;
    QString m_logoSuffix;
};

} // namespace TamvorinUi

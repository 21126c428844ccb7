#pragma once

#include "libraries/TamvorinUi/controller/ApplicationControllerInterface.h"
#include "libraries/TamvorinUi/controller/FileShareService.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// Stand-ins for the application controller and its share service in tests of
// the applet controllers: they record what the controllers ask of them.

class RecordingShareService : public TamvorinUi::FileShareService
{
public:
    struct SentFile
    {
        QString filePath;
        QString title;
        QString mimeType;
        int requestId = 0;
        bool altImpl = false;
        QString targetFilename; // at the time of sending
        QByteArray content;     // of the file at the time of sending
    };

    QString getTargetFilename() const override { return m_targetFilename; }
    void setTargetFilename(const QString &targetFilename) override { m_targetFilename = targetFilename; }
    void sendFile(const QString &filePath, const QString &title, const QString &mimeType, int requestId,
                  bool altImpl) override;

    QString lastSavedPath() const override { return savedPath; }
    QString lastError() const override { return error; }

    QList<SentFile> sent;
    // What the service reports of its last sendFile.
    QString savedPath;
    QString error;

private:
    QString m_targetFilename;
};

class FakeApplicationController : public QObject, public TamvorinUi::ApplicationControllerInterface
{
    Q_OBJECT
    Q_INTERFACES(TamvorinUi::ApplicationControllerInterface)
public:
    explicit FakeApplicationController(const QString &dataPath, QObject *parent = nullptr)
        : QObject(parent)
        , dataPath(dataPath)
    {
    }

    bool adminMode() const override { return admin; }
    int adminModeType() const override { return adminType; }
    QString getApplicationDataPath() const override { return dataPath; }
    bool createPdfReport(QVariant appletControllerVariant, QString reportTitle, QString pdfFileName,
                         bool enableTableLayout, bool standartReportTitle, bool extendedReport) override;
    bool openPdfReport(QString pdfFileName, QString subject) override
    {
        opened << pdfFileName + "|" + subject;
        return viewerOpens;
    }
    QString pdfReportPath(const QString &pdfFileName) const override { return dataPath + "/reports/" + pdfFileName; }
    QString lastPdfReportError() const override { return pdfAvailable && viewerOpens ? QString() : pdfError; }
    bool pdfReportExists(const QString &pdfFileName) const override { return createdPdfs.contains(pdfFileName); }
    TamvorinUi::FileShareService *fileShareService() override { return withShareService ? &share : nullptr; }
    bool pdfReportsAvailable() const override { return pdfAvailable; }

    bool admin = false;
    int adminType = 0;
    QString dataPath;
    bool pdfAvailable = true;
    // Whether the desktop opens a report (pdfError gives the reason when not).
    bool viewerOpens = true;
    // The reason a failed report gives (pdfAvailable false).
    QString pdfError;
    bool withShareService = true;
    // "title|file|tableLayout|standardTitle|extended" per call, and the controller passed.
    QStringList reports;
    QList<QObject *> reportControllers;
    QStringList opened;
    // The file names of the reports made, as if in the reports folder.
    QStringList createdPdfs;
    RecordingShareService share;
};

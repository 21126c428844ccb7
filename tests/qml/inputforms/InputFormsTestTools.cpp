/*
 * Lets the QML form tests prepare files and look at stored results without going through the
 * forms. Report data and database questions are passed on to the MasterDataTest helpers and the
 * rig, while pictures and texts are written to the test's home folder. Methods that take a path
 * also accept a file URL where they go through fileOf().
 */
#include "InputFormsTestTools.h"

#include "MasterDataTestRig.h"
#include "TestEnvironment.h"
#include "xml/XmlLint.h"

#include "core/database/FileHelper.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

using Tamvorin::FileHelper;

QUrl FormsApplicationController::picturesPath() const
{
    return QUrl::fromLocalFile(TamvorinTest::homePath());
}

QString FormsApplicationController::getApplicationImagePath() const
{
    return FileHelper::imagesPath();
}

// The rig is only pointed to and not owned, so it has to outlive this object.
InputFormsTestTools::InputFormsTestTools(MasterDataTest::Rig *rig, QObject *parent)
    : QObject(parent)
    , m_rig(rig)
{
}

void InputFormsTestTools::resetFiles()
{
    MasterDataTest::resetApplicationData(&m_rig->reportData);
}

namespace {

// Any name other than exactly "service" selects the report data template.
QString reportFile(const QString &file)
{
    return file == QLatin1String("service") ? MasterDataTest::serviceValues() : MasterDataTest::dataTemplate();
}

} // namespace

QString InputFormsTestTools::parameter(const QString &file, const QString &id) const
{
    return MasterDataTest::parameter(reportFile(file), id);
}

QString InputFormsTestTools::templateCell(const QString &column) const
{
    return MasterDataTest::dataTemplateCell(MasterDataTest::dataTemplate(), column);
}

QString InputFormsTestTools::xmlProblems(const QString &file) const
{
    return TamvorinTest::XmlLint::problems(reportFile(file));
}

QString InputFormsTestTools::sqlValue(const QString &statement) const
{
    return m_rig->sqlValue(statement);
}

bool InputFormsTestTools::prepareModels()
{
    return m_rig->prepareModels();
}

QUrl InputFormsTestTools::writePicture(const QString &name, const QString &format, int width, int height,
                                       const QString &color) const
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(QColor(color));
    const QString path = TamvorinTest::homePath() + QLatin1Char('/') + name;
    // The format is given explicitly and not taken from the suffix, so a file named ".png" can
    // hold a BMP. An empty URL reports a failed save.
    if (!image.save(path, format.toLatin1().constData()))
        return QUrl();
    return QUrl::fromLocalFile(path);
}

QUrl InputFormsTestTools::writeText(const QString &name, const QString &text) const
{
    const QString path = TamvorinTest::homePath() + QLatin1Char('/') + name;
    if (!MasterDataTest::writeFile(path, text.toUtf8()))
        return QUrl();
    return QUrl::fromLocalFile(path);
}

QString InputFormsTestTools::fileOf(const QString &pathOrUrl) const
{
    return pathOrUrl.startsWith(QLatin1String("file:")) ? QUrl(pathOrUrl).toLocalFile() : pathOrUrl;
}

bool InputFormsTestTools::sameBytes(const QString &first, const QString &second) const
{
    const QString a = fileOf(first);
    const QString b = fileOf(second);
    // Both files have to exist, so two missing ones don't count as equal.
    return QFileInfo::exists(a) && QFileInfo::exists(b) && FileHelper::readFile(a) == FileHelper::readFile(b);
}

bool InputFormsTestTools::fileExists(const QString &pathOrUrl) const
{
    // A folder of that name, as makeFolder() creates, gives false.
    return QFileInfo(fileOf(pathOrUrl)).isFile();
}

bool InputFormsTestTools::makeFolder(const QString &path) const
{
    // Missing parent folders are created too, and a folder that already exists counts as success.
    return QDir().mkpath(path);
}

QString InputFormsTestTools::appDataPath() const
{
    return FileHelper::appDataPath();
}

QString InputFormsTestTools::imagesPath() const
{
    return FileHelper::imagesPath();
}

#include "FileHelper.h"

#include "ApplicationDatabaseInstaller.h"
#include "ReportDataFileAccess.h"
#include "ShippedFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QReadLocker>
#include <QReadWriteLock>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextCodec>
#include <QWriteLocker>
#include <QXmlStreamReader>
#include <QtDebug>
#include <QtEndian>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>
#include "core/database/SaveFileCommit.h"

namespace Tamvorin {

namespace {

struct Paths
{
    QString appData;
    QString templates;
    QString images;
    QString database;
    QString reports;
    QString moduleFirmware;
};

QMutex &keptDamagedMutex()
{
    static QMutex mutex;
    return mutex;
}

QStringList &keptDamaged()
{
    static QStringList kept;
    return kept;
}

QReadWriteLock &pathsLock()
{
    static QReadWriteLock lock;
    return lock;
}

Paths &paths()
{
    static Paths p;
    return p;
}

QString readPath(QString Paths::*member)
{
    QReadLocker lock(&pathsLock());
    return paths().*member;
}

constexpr QFileDevice::Permissions shippedCopyPermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The codec of a name, the locale's without one; null (with a warning) for a
// name the registry does not know.
QTextCodec *codecFor(const QByteArray &codecName, bool utf8WithoutLocale)
{
    if (codecName.isEmpty()) {
        if (QTextCodec *locale = QTextCodec::codecForLocale())
            return locale;
        return utf8WithoutLocale ? QTextCodec::codecForName("UTF-8") : nullptr;
    }
    QTextCodec *codec = QTextCodec::codecForName(codecName);
    if (!codec)
        qWarning("FileHelper: unknown text codec \"%s\"", codecName.constData());
    return codec;
}

// The byte-order mark of a Unicode codec, empty for the others.
QByteArray byteOrderMark(const QTextCodec *codec)
{
    switch (codec->mibEnum()) {
    case 106: // UTF-8
        return QByteArrayLiteral("\xEF\xBB\xBF");
    case 1013: // UTF-16BE
        return QByteArrayLiteral("\xFE\xFF");
    case 1014: // UTF-16LE
    case 1015: // UTF-16, which Qt writes in little-endian order without a mark
        return QByteArrayLiteral("\xFF\xFE");
    case 1018: // UTF-32BE
        return QByteArrayLiteral("\x00\x00\xFE\xFF");
    case 1019: // UTF-32LE
    case 1017: // UTF-32
        return QByteArrayLiteral("\xFF\xFE\x00\x00");
    default:
        return QByteArray();
    }
}

QString folderPath(ShippedFile::Folder folder)
{
    switch (folder) {
    case ShippedFile::Folder::Images:
        return FileHelper::imagesPath();
    case ShippedFile::Folder::Database:
        return FileHelper::databasePath();
    case ShippedFile::Folder::Templates:
        return FileHelper::templatesPath();
    }
    return QString();
}

QString targetOf(const ShippedFile &file)
{
    return folderPath(file.folder) + QLatin1Char('/') + file.fileName;
}

QString fileVersion(ReportDataFileAccess *reportData, const QString &filePath)
{
    if (!QFile::exists(filePath))
        return QString();
    return reportData ? reportData->readFileVersion(filePath) : FileHelper::readFileVersion(filePath);
}

// Whether both files can be read and hold the same bytes.
bool sameContent(const QString &first, const QString &second)
{
    QFile a(first);
    QFile b(second);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
        return false;
    return a.readAll() == b.readAll();
}

// Whether `target` is what a copy from the resources leaves: a file of its
// own (no link, no second name) with exactly the copy's permissions (no
// set-id or sticky bits) and the resource's bytes.
bool isPristineCopy(const QString &resource, const QString &target)
{
#ifdef Q_OS_WIN
    const std::filesystem::path path(target.toStdWString());
#else
    const std::filesystem::path path(QFile::encodeName(target).toStdString());
#endif
    namespace fs = std::filesystem;
    std::error_code code;
    const fs::file_status status = fs::symlink_status(path, code);
    if (code || status.type() != fs::file_type::regular
        || status.permissions() != (fs::perms::owner_read | fs::perms::owner_write))
        return false;
    const std::uintmax_t links = fs::hard_link_count(path, code);
    if (code || links != 1)
        return false;
    return sameContent(resource, target);
}

// Copies never overwrite, so a refresh removes the old copy first. A copy
// that holds the shipped bytes already stays as it is: removing and writing
// it again (synced to the disk) would give the same file.
bool replaceFromResources(const ShippedFile &file)
{
    if (!QFile::exists(file.resource))
        return true;
    const QString target = targetOf(file);
    if (isPristineCopy(file.resource, target))
        return true;
    QFile::remove(target);
    return FileHelper::copyFromResources(file.resource, target);
}

// Whether the report-data file can be read: by the report-data code when
// it is there, else as XML with a root element.
bool isReadableReportData(const QString &filePath, ReportDataFileAccess *reportData)
{
    if (reportData)
        return reportData->isReadable(filePath);
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    bool root = false;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            root = true;
    }
    return root && !xml.hasError();
}

// Keeps a file that cannot be read beside its place as
// "<name>.damaged-<time>", for the user to look at or send in; the name is
// free afterwards. Where it was kept; empty when it could not be moved.
QString keepDamaged(const QString &target)
{
    const QString stem = target + QStringLiteral(".damaged-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString kept = stem;
    for (int n = 2; QFileInfo::exists(kept); ++n)
        kept = stem + QLatin1Char('-') + QString::number(n);
    QString error;
    if (!FileHelper::replaceFile(target, kept, &error)) {
        qWarning("FileHelper: %s cannot be read and cannot be moved aside (%s); it is left as it is",
                 qPrintable(QDir::toNativeSeparators(target)), qPrintable(error));
        return QString();
    }
    qWarning("FileHelper: %s cannot be read; it is kept as %s and the shipped file is used",
             qPrintable(QDir::toNativeSeparators(target)), qPrintable(QDir::toNativeSeparators(kept)));
    QMutexLocker lock(&keptDamagedMutex());
    keptDamaged().append(kept);
    return kept;
}

// A shipped file that the user may have edited is replaced only when the
// shipped one carries another FILE_VERSION text. One that cannot be read at
// all is kept aside and replaced.
bool replaceWhenVersionDiffers(const ShippedFile &file, ReportDataFileAccess *reportData)
{
    if (!QFile::exists(file.resource))
        return true;
    const QString target = targetOf(file);
    // The shipped file itself, unedited (most starts): the same version
    // without reading it.
    if (QFile::exists(target) && sameContent(file.resource, target))
        return true;
    // An empty file (a write cut short) holds nothing to keep: it is
    // replaced below, by its version.
    if (QFileInfo(target).size() > 0 && !isReadableReportData(target, reportData)) {
        const QString kept = keepDamaged(target);
        if (kept.isEmpty() || !FileHelper::copyFromResources(file.resource, target))
            return false;
        // The service company may still be named in the report data template.
        if (file.rule == ShippedFile::Rule::ServiceValues && reportData) {
            reportData->carryOverServiceCompany(FileHelper::templatesPath()
                                                    + QStringLiteral("/TamvorinReportDataTemplate.xml"),
                                                kept, target, FileHelper::appDataPath());
        }
        return true;
    }
    if (fileVersion(reportData, file.resource) == fileVersion(reportData, target))
        return true;

    if (file.rule != ShippedFile::Rule::ServiceValues || !QFile::exists(target)) {
        QFile::remove(target);
        return FileHelper::copyFromResources(file.resource, target);
    }

    // The installed file holds the user's service company. Without the report
    // code it cannot be carried over, so the installed file stays.
    if (!reportData) {
        qInfo("FileHelper: keeping %s; the service company cannot be carried over here",
              qPrintable(QDir::toNativeSeparators(target)));
        return true;
    }
    const QString previous = target + QStringLiteral(".previous");
    QFile::remove(previous);
    if (!QFile::rename(target, previous))
        return false;
    if (!FileHelper::copyFromResources(file.resource, target)) {
        QFile::remove(target);
        QFile::rename(previous, target);
        return false;
    }
    reportData->carryOverServiceCompany(FileHelper::templatesPath()
                                            + QStringLiteral("/TamvorinReportDataTemplate.xml"),
                                        previous, target, FileHelper::appDataPath());
    QFile::remove(previous);
    return true;
}

bool isHidden(const QFileInfo &info)
{
    return info.isHidden() || info.fileName().startsWith(QLatin1Char('.'));
}

// The non-hidden entries below `folder`, each folder before its content;
// hidden folders are not entered, linked folders are not followed.
void collectEntries(const QString &folder, QList<QFileInfo> &entries)
{
    const QFileInfoList list = QDir(folder).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot,
                                                          QDir::Name | QDir::DirsFirst);
    for (const QFileInfo &info : list) {
        if (isHidden(info))
            continue;
        entries.append(info);
        if (info.isDir() && !info.isSymLink())
            collectEntries(info.absoluteFilePath(), entries);
    }
}

} // namespace

FileHelper::FileHelper(QObject *parent)
    : QObject(parent)
{
}

QString FileHelper::appDataPath() { return readPath(&Paths::appData); }
QString FileHelper::templatesPath() { return readPath(&Paths::templates); }
QString FileHelper::imagesPath() { return readPath(&Paths::images); }
QString FileHelper::databasePath() { return readPath(&Paths::database); }
QString FileHelper::reportsPath() { return readPath(&Paths::reports); }
QString FileHelper::moduleFirmwarePath() { return readPath(&Paths::moduleFirmware); }

bool FileHelper::initApplicationData(ReportDataFileAccess *reportData, ApplicationDatabaseInstaller *database)
{
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    {
        QWriteLocker lock(&pathsLock());
        Paths &p = paths();
        p.appData = appData;
        p.templates = appData + QStringLiteral("/templates");
        p.images = appData + QStringLiteral("/images");
        p.database = appData + QStringLiteral("/db");
        p.moduleFirmware = QCoreApplication::applicationDirPath() + QStringLiteral("/FwUpdateQorbsModuleFirmware/firmware");
    }
    if (appData.isEmpty())
        qFatal("Cannot determine settings storage location");

    QDir dir;
    if (dir.mkpath(appData)) {
        for (const QString &folder : { imagesPath(), databasePath(), templatesPath(), moduleFirmwarePath() })
            dir.mkpath(folder);

        for (const ShippedFile &file : ShippedFiles::all()) {
            if (file.stage != ShippedFile::Stage::ApplicationData || !dir.exists(folderPath(file.folder)))
                continue;
            switch (file.rule) {
            case ShippedFile::Rule::ReplaceAtStart:
                replaceFromResources(file);
                break;
            case ShippedFile::Rule::ReplaceWhenVersionDiffers:
            case ShippedFile::Rule::ServiceValues:
                replaceWhenVersionDiffers(file, reportData);
                break;
            case ShippedFile::Rule::ApplicationDatabase:
                if (database)
                    database->installOrUpgradeDatabase(targetOf(file));
                break;
            }
        }
        dir.mkdir(appData + QStringLiteral("/reports"));
    }
    QWriteLocker lock(&pathsLock());
    paths().reports = appData + QStringLiteral("/reports");
    return true;
}

QStringList FileHelper::takeKeptDamagedFiles()
{
    QMutexLocker lock(&keptDamagedMutex());
    return std::exchange(keptDamaged(), QStringList());
}

bool FileHelper::installReportTemplates(ReportDataFileAccess *reportData)
{
    QDir dir;
    if (appDataPath().isEmpty() || !dir.mkpath(appDataPath()) || !dir.mkpath(templatesPath()))
        return true;
    for (const ShippedFile &file : ShippedFiles::all()) {
        if (file.stage != ShippedFile::Stage::ReportTemplates)
            continue;
        const bool copied = file.rule == ShippedFile::Rule::ReplaceAtStart
                                ? replaceFromResources(file)
                                : replaceWhenVersionDiffers(file, reportData);
        if (!copied)
            return false;
    }
    return true;
}

void FileHelper::installObjectValues()
{
    if (const ShippedFile *file = ShippedFiles::find(QStringLiteral("ObjectValues.xml"))) {
        if (!databasePath().isEmpty() && QDir(databasePath()).exists())
            replaceFromResources(*file);
    }
}

QString FileHelper::readFileVersion(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QXmlStreamReader xml(&file);
    QString version;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("d"))
            continue;
        if (xml.attributes().value(QLatin1String("id")) != QLatin1String("FILE_VERSION"))
            continue;
        const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
        if (!text.isEmpty())
            version = text;
    }
    return version;
}

bool FileHelper::copyFromResources(const QString &resource, const QString &target)
{
    if (!QFile::copy(resource, target))
        return false;
    QFile::setPermissions(target, shippedCopyPermissions);
    return true;
}

QByteArray FileHelper::readFile(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QString FileHelper::readTextFile(const QString &filePath, const QByteArray &codecName)
{
    QTextCodec *codec = codecFor(codecName, false);
    QFile file(filePath);
    if (!codec || !file.open(QIODevice::ReadOnly))
        return QString();
    return codec->toUnicode(file.readAll());
}

QList<QStringList> FileHelper::readCsvFile(const QString &filePath, const QByteArray &codecName)
{
    QList<QStringList> rows;
    QTextCodec *codec = codecFor(codecName, true);
    QFile file(filePath);
    if (!codec || !file.open(QIODevice::ReadOnly))
        return rows;
    // One decoder for the whole file, so that a byte-order mark is dropped once.
    std::unique_ptr<QTextDecoder> decoder(codec->makeDecoder());
    while (!file.atEnd()) {
        QByteArray bytes = file.readLine();
        bytes.replace('\n', QByteArray());
        const QString line = decoder->toUnicode(bytes);
        if (line.size() > 1)
            rows.append(line.split(QLatin1Char(';')));
    }
    return rows;
}

bool FileHelper::writeFile(const QString &folder, const QString &fileName, const QByteArray &bytes)
{
    if (!QDir().mkpath(folder))
        return false;
    QSaveFile file(folder + QLatin1Char('/') + fileName);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const qint64 written = file.write(bytes);
    return commitSaveFile(file) && written > 0;
}

bool FileHelper::writeTextFile(const QString &filePath, const QString &text, const QByteArray &codecName,
                               bool byteOrderMark, bool append, QString *failure)
{
    QTextCodec *codec = codecFor(codecName, true);
    if (!codec)
        return false;
    // Codecs of unspecified byte order would add a mark of their own.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QByteArray bytes = codec->fromUnicode(text.constData(), int(text.size()), &state);
    // The mark is written before the text, not prepended to it: prepending
    // would copy an export of many megabytes once more.
    const QByteArray mark = byteOrderMark ? ::Tamvorin::byteOrderMark(codec) : QByteArray();

    if (append) {
        QFile file(filePath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            if (failure)
                *failure = fileWriteFailure(file);
            return false;
        }
        file.write(mark);
        file.write(bytes);
        file.close();
        if (failure)
            *failure = fileWriteFailure(file);
        return file.error() == QFileDevice::NoError;
    }
    if (!QFileInfo(filePath).absoluteDir().exists())
        return false;
    QSaveFile file(filePath);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        if (failure)
            *failure = fileWriteFailure(file);
        return false;
    }
    // A write the disk does not take fails the save at once (its reason
    // taken before the cancelled commit puts its own error in its place).
    if (file.write(mark) != mark.size() || file.write(bytes) != bytes.size()) {
        if (failure)
            *failure = fileWriteFailure(file);
        file.cancelWriting();
        file.commit(); // discards the new file
        return false;
    }
    return commitSaveFile(file, failure);
}

QString FileHelper::saveImage(const QByteArray &bytes, const QString &fileName)
{
    const QString folder = imagesPath();
    // Nothing to write leaves an earlier image of that name as it is.
    if (bytes.isEmpty() || folder.isEmpty() || fileName.isEmpty() || QFileInfo(fileName).fileName() != fileName
        || fileName.contains(QLatin1Char('\\')) || fileName == QLatin1String("..")) {
        return QString();
    }
    const QString target = folder + QLatin1Char('/') + fileName;
    QSaveFile file(target);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(bytes);
    return commitSaveFile(file) ? target : QString();
}

bool FileHelper::copyFile(const QString &source, const QString &destination)
{
    if (!QDir().mkpath(QFileInfo(destination).absolutePath()))
        return false;
    return QFile::copy(source, destination);
}

QString FileHelper::fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

QStringList FileHelper::subdirectoryNames(const QString &folder)
{
    QStringList names;
    const QFileInfoList list = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo &info : list) {
        if (!isHidden(info))
            names.append(info.baseName());
    }
    return names;
}

bool FileHelper::directoryExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool FileHelper::fileExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool FileHelper::removeDirectory(const QString &path)
{
    // QDir("") is the working folder; never remove that or the root by accident.
    if (path.trimmed().isEmpty())
        return false;
    QDir dir(path);
    if (dir.isRoot() || !dir.exists())
        return false;
    return dir.removeRecursively();
}

QByteArray FileHelper::intListToByteArray(const QList<int> &list)
{
    QByteArray bytes(4 * (list.size() + 1), Qt::Uninitialized);
    uchar *out = reinterpret_cast<uchar *>(bytes.data());
    qToBigEndian<qint32>(qint32(list.size()), out);
    for (int value : list) {
        out += 4;
        qToBigEndian<qint32>(value, out);
    }
    return bytes;
}

QList<int> FileHelper::intListFromByteArray(const QByteArray &bytes)
{
    QList<int> list;
    if (bytes.size() < 4)
        return list;
    const uchar *in = reinterpret_cast<const uchar *>(bytes.constData());
    const qint64 count = qFromBigEndian<qint32>(in);
    const qint64 complete = qMin<qint64>(count, (bytes.size() - 4) / 4);
    list.reserve(complete > 0 ? complete : 0);
    for (qint64 i = 0; i < complete; ++i)
        list.append(qFromBigEndian<qint32>(in + 4 * (i + 1)));
    return list;
}

QString FileHelper::copyDirectory(const QString &source, const QString &destination, bool removeSource,
                                  FileHelper *receiver)
{
    const QString base = QFileInfo(source).absoluteFilePath();
    QList<QFileInfo> entries;
    collectEntries(base, entries);
    qint64 fileCount = 0;
    for (const QFileInfo &entry : entries)
        fileCount += entry.isFile() ? 1 : 0;

    qint64 copied = 0;
    for (const QFileInfo &entry : entries) {
        // A drive root ends with "/" already: no "//" in the names.
        const QString target = QDir::cleanPath(destination + entry.absoluteFilePath().mid(base.size()));
        if (entry.isDir()) {
            QDir().mkpath(target);
            continue;
        }
        QFile::remove(target);
        if (fileCount <= 0 || !copyFile(entry.absoluteFilePath(), target))
            return QString();
        copied += 100;
        if (receiver)
            emit receiver->progressChanged(double(copied / fileCount));
    }

    if (removeSource)
        removeDirectory(base);
    if (copied == 0)
        return QString();

    const QString info = QString::fromUtf8(readFile(destination + QStringLiteral("FW_INFO.TXT")));
    if (!info.isEmpty())
        return info;
    const QStringList parts = destination.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    if (parts.size() < 2)
        return destination;
    return parts.at(parts.size() - 2);
}

bool FileHelper::replaceFile(const QString &from, const QString &to, QString *error)
{
#ifdef Q_OS_WIN
    const std::filesystem::path source(from.toStdWString());
    const std::filesystem::path target(to.toStdWString());
#else
    const std::filesystem::path source(QFile::encodeName(from).toStdString());
    const std::filesystem::path target(QFile::encodeName(to).toStdString());
#endif
    std::error_code code;
    std::filesystem::rename(source, target, code);
    if (code && error)
        *error = QString::fromStdString(code.message());
    return !code;
}

void FileHelper::removeDatabaseFile(const QString &filePath)
{
    QFile::remove(filePath);
    QFile::remove(filePath + QStringLiteral("-journal"));
}

} // namespace Tamvorin

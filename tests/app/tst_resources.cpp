// The resources of a program as the build merges them into one resource root
// (cmake/TamvorinResources.cmake): every file of every merged .qrc, the
// libraries' (QML modules, pictures, data files) and the program's own, is
// found at its old path with the bytes of its source file. The build writes
// the list of merged files (.qrc name, resource path, source file) for this
// program; TAMVORIN_MERGED_RESOURCES names it.
#include "TestEnvironment.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QResource>
#include <QtTest>

namespace {
struct Entry {
    QString path; // resource path, e.g. "/TamvorinUi/qmldir"
    QString file; // the source file rcc read
};
} // namespace

Q_DECLARE_METATYPE(QList<Entry>)

namespace {

// The merged files by .qrc name, in the order of the list.
QList<std::pair<QString, QList<Entry>>> mergedFiles()
{
    QList<std::pair<QString, QList<Entry>>> result;
    QFile list(qEnvironmentVariable("TAMVORIN_MERGED_RESOURCES"));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return result;
    QHash<QString, qsizetype> index;
    while (!list.atEnd()) {
        const QStringList fields = QString::fromUtf8(list.readLine()).trimmed().split(QLatin1Char('\t'));
        if (fields.size() != 3)
            continue;
        auto at = index.constFind(fields[0]);
        if (at == index.cend()) {
            at = index.insert(fields[0], result.size());
            result.append({fields[0], {}});
        }
        result[*at].second.append({fields[1], fields[2]});
    }
    return result;
}
} // namespace

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void mergedFilesKeepPathAndBytes_data()
    {
        QTest::addColumn<QList<Entry>>("entries");
        const auto files = mergedFiles();
        if (files.isEmpty())
            QSKIP("no merged resources in this build (TAMVORIN_MERGE_RESOURCES=OFF)");
        for (const auto &[qrc, entries] : files)
            QTest::newRow(qPrintable(qrc)) << entries;
    }

    // One row per merged .qrc: the program's own probe resource, a QML
    // module's qmldir and QML files, pictures, data files and Qt's
    // translation catalogues.
    void mergedFilesKeepPathAndBytes()
    {
        QFETCH(QList<Entry>, entries);
        QVERIFY(!entries.isEmpty());
        for (const Entry &entry : entries) {
            const QString path = QLatin1Char(':') + entry.path;
            QVERIFY2(QFileInfo(path).isFile(), qPrintable(path + QStringLiteral(" is not in the resources")));
            QFile resource(path);
            QFile source(entry.file);
            QVERIFY2(resource.open(QIODevice::ReadOnly), qPrintable(path));
            QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(entry.file));
            QVERIFY2(resource.readAll() == source.readAll(), qPrintable(path + QStringLiteral(" differs from ") + entry.file));
        }
    }

    // The tree lists each merged folder's files, beside those of resources
    // that stay roots of their own (compiled translations, fonts).
    void foldersListMergedAndOwnRootFiles()
    {
        const auto files = mergedFiles();
        if (files.isEmpty())
            QSKIP("no merged resources in this build (TAMVORIN_MERGE_RESOURCES=OFF)");
        QSet<QString> listed;
        QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            listed.insert(it.next().mid(1));
        for (const auto &[qrc, entries] : files) {
            for (const Entry &entry : entries)
                QVERIFY2(listed.contains(entry.path), qPrintable(entry.path + QStringLiteral(" not listed")));
        }
        // A folder shared by a merged resource and one of its own root:
        // both parts list (":/translations": Qt's catalogues merged, the
        // program's compiled ones not).
        QVERIFY(listed.contains(QStringLiteral("/translations/TamvorinProject.de.qm")));
        QVERIFY(listed.contains(QStringLiteral("/translations/qtbase_de.qm")));
        // The fonts stay uncompressed, in a root of their own.
        QCOMPARE(QResource(QStringLiteral(":/TamvorinUi/fonts/LiberationSans-Regular.ttf")).compressionAlgorithm(),
                 QResource::NoCompression);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"

#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

namespace MasterDataTest {
class Rig;
}

// The members of the program's application controller that the forms use;
// the tests switch the database controls on and off.
class FormsApplicationController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl picturesPath READ picturesPath CONSTANT)
    // The share page's database usage (-1: none, as in this edition).
    Q_PROPERTY(int dbUsageMode MEMBER m_dbUsageMode NOTIFY dbUsageModeChanged)
    Q_PROPERTY(int maximumTempMeasurements MEMBER m_maximumTempMeasurements CONSTANT)

public:
    using QObject::QObject;
    QUrl picturesPath() const;
    Q_INVOKABLE QString getApplicationImagePath() const;
    Q_INVOKABLE bool areDbControlsVisible() const { return m_dbControlsVisible; }
    Q_INVOKABLE void setDbControlsVisible(bool visible) { m_dbControlsVisible = visible; }
    Q_INVOKABLE void changeKeyboardVisibility(bool) { }
    Q_INVOKABLE int getAndroidVersion() const { return 100; }

signals:
    void dbUsageModeChanged();

private:
    bool m_dbControlsVisible = false;
    int m_dbUsageMode = -1;
    int m_maximumTempMeasurements = 10;
};

// Files and rows for the form tests (context property "FormTools"): the
// report data files read with xmllint, database rows with sqlite3, pictures
// and other files to pick.
class InputFormsTestTools : public QObject
{
    Q_OBJECT

public:
    InputFormsTestTools(MasterDataTest::Rig *rig, QObject *parent = nullptr);

    // Fresh report data files and an empty images folder (the database stays).
    Q_INVOKABLE void resetFiles();
    // "service" ("ServiceValues.xml") or "template" (the report data template).
    Q_INVOKABLE QString parameter(const QString &file, const QString &id) const;
    Q_INVOKABLE QString templateCell(const QString &column) const;
    // xmllint's complaints about the file; empty when it is well-formed.
    Q_INVOKABLE QString xmlProblems(const QString &file) const;
    Q_INVOKABLE QString sqlValue(const QString &statement) const;
    Q_INVOKABLE bool prepareModels();

    // A picture of one colour in the home folder, in the given format
    // ("PNG", "JPG", "BMP"); returns its URL.
    Q_INVOKABLE QUrl writePicture(const QString &name, const QString &format, int width, int height,
                                  const QString &color) const;
    Q_INVOKABLE QUrl writeText(const QString &name, const QString &text) const;
    Q_INVOKABLE bool sameBytes(const QString &first, const QString &second) const;
    Q_INVOKABLE bool fileExists(const QString &pathOrUrl) const;
    // A folder at that path: no file can be saved under its name.
    Q_INVOKABLE bool makeFolder(const QString &path) const;
    Q_INVOKABLE QString appDataPath() const;
    Q_INVOKABLE QString imagesPath() const;
    Q_INVOKABLE QString fileOf(const QString &pathOrUrl) const;

private:
    MasterDataTest::Rig *m_rig;
};

#pragma once

#include <QObject>
#include <QString>

namespace TamvorinUi {

// Hook through which a platform's own file picker hands the chosen file back
// to QML (FilePickerItem). The desktop opens a file dialog instead: there
// searchFile() does nothing and nothing calls returnFileName().
class FilePickerInterface : public QObject
{
    Q_OBJECT
    // The last path handed back; empty after construction.
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileNameChanged)

public:
    explicit FilePickerInterface(QObject *parent = nullptr);

    QString fileName() const { return m_fileName; }

public slots:
    // Asks the platform's file picker to open; nothing on the desktop.
    void searchFile();
    // Stores the path and announces it, also when it equals the stored one.
    void returnFileName(const QString &path);

signals:
    void fileNameChanged(const QString &fileName);

private:
    QString m_fileName;
};

} // namespace TamvorinUi

#pragma once

#include <QObject>
#include <QString>

namespace TamvorinUi {

// Hook through which a platform's own picture picker hands the chosen picture
// back to QML (ImagePickerItem, SignatureDialog). The desktop opens file
// dialogs instead: there searchImage() does nothing and nothing calls
// returnImage().
class ImagePickerInterface : public QObject
{
    Q_OBJECT
    // The last path handed back; empty after construction.
    Q_PROPERTY(QString imageSrc READ imageSrc NOTIFY imageSourceChanged)

public:
    explicit ImagePickerInterface(QObject *parent = nullptr);

    QString imageSrc() const { return m_imageSrc; }

public slots:
    // Asks the platform's picture picker to open; nothing on the desktop.
    void searchImage();
    // Stores the path and announces it, also when it equals the stored one:
    // picking the same picture again is a choice the item must hear of.
    void returnImage(const QString &path);

signals:
    void imageSourceChanged(const QString &imageSrc);

private:
    QString m_imageSrc;
};

} // namespace TamvorinUi

#pragma once

#include <QObject>
#include <QUrl>
#include <QVariantList>

// Stands in for the program's application controller (context property
// "ApplicationController") with the members the controls use; records the
// requests to show or hide the on-screen keyboard.
class ApplicationControllerStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl picturesPath READ picturesPath CONSTANT)
    Q_PROPERTY(QVariantList keyboardRequests READ keyboardRequests NOTIFY keyboardRequestsChanged)

public:
    using QObject::QObject;

    QUrl picturesPath() const { return QUrl(); }
    QVariantList keyboardRequests() const { return m_keyboardRequests; }

    Q_INVOKABLE void changeKeyboardVisibility(bool visible)
    {
        m_keyboardRequests.append(visible);
        emit keyboardRequestsChanged();
    }
    Q_INVOKABLE void clearKeyboardRequests()
    {
        m_keyboardRequests.clear();
        emit keyboardRequestsChanged();
    }

signals:
    void keyboardRequestsChanged();

private:
    QVariantList m_keyboardRequests;
};

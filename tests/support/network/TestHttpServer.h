#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

// A tiny HTTP server on the loopback interface for the update check and the
// download dialog: answers every GET with the configured status and body and
// closes the connection. A status of 0 closes the connection without an
// answer. While holdBack is set, an answer stops after the first half of its
// body until release() sends the rest (a download caught half-way).
class TestHttpServer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int port READ port CONSTANT)
    Q_PROPERTY(QString baseUrl READ baseUrl CONSTANT)
    Q_PROPERTY(QString body READ body WRITE setBody NOTIFY bodyChanged)
    Q_PROPERTY(int statusCode MEMBER m_statusCode NOTIFY statusCodeChanged)
    Q_PROPERTY(int requestCount READ requestCount NOTIFY requestCountChanged)
    Q_PROPERTY(QString lastPath READ lastPath NOTIFY requestCountChanged)
    Q_PROPERTY(bool holdBack MEMBER m_holdBack NOTIFY holdBackChanged)
    Q_PROPERTY(int heldBackCount READ heldBackCount NOTIFY heldBackCountChanged)

public:
    explicit TestHttpServer(QObject *parent = nullptr);

    int port() const;
    QString baseUrl() const;
    QString body() const { return QString::fromUtf8(m_body); }
    void setBody(const QString &body);
    int requestCount() const { return m_requestCount; }
    QString lastPath() const { return m_lastPath; }
    // Answers stopped half-way and not yet released.
    int heldBackCount() const { return int(m_heldBack.size()); }

    // Sends the rest of every answer held back.
    Q_INVOKABLE void release();

signals:
    void bodyChanged();
    void statusCodeChanged();
    void requestCountChanged();
    void holdBackChanged();
    void heldBackCountChanged();

private:
    void onNewConnection();

    QTcpServer m_server;
    QByteArray m_body;
    int m_statusCode = 200;
    int m_requestCount = 0;
    QString m_lastPath;
    bool m_holdBack = false;
    struct HeldBack
    {
        QPointer<QTcpSocket> socket;
        QByteArray rest;
    };
    QList<HeldBack> m_heldBack;
};

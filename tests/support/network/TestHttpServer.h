#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpServer>

// A tiny HTTP server on the loopback interface for the update check: answers
// every GET with the configured status and body and closes the connection.
// A status of 0 closes the connection without an answer.
class TestHttpServer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int port READ port CONSTANT)
    Q_PROPERTY(QString baseUrl READ baseUrl CONSTANT)
    Q_PROPERTY(QString body READ body WRITE setBody NOTIFY bodyChanged)
    Q_PROPERTY(int statusCode MEMBER m_statusCode NOTIFY statusCodeChanged)
    Q_PROPERTY(int requestCount READ requestCount NOTIFY requestCountChanged)
    Q_PROPERTY(QString lastPath READ lastPath NOTIFY requestCountChanged)

public:
    explicit TestHttpServer(QObject *parent = nullptr);

    int port() const;
    QString baseUrl() const;
    QString body() const { return QString::fromUtf8(m_body); }
    void setBody(const QString &body);
    int requestCount() const { return m_requestCount; }
    QString lastPath() const { return m_lastPath; }

signals:
    void bodyChanged();
    void statusCodeChanged();
    void requestCountChanged();

private:
    void onNewConnection();

    QTcpServer m_server;
    QByteArray m_body;
    int m_statusCode = 200;
    int m_requestCount = 0;
    QString m_lastPath;
};

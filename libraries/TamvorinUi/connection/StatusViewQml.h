#pragma once

#include "StatusView.h"

namespace TamvorinUi {

// The QML face of the connection status log: the context property
// "StatusViewController". The log only grows; QML reads `text` when the
// status dialog opens rather than binding to it.
class StatusViewQml : public StatusView
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    explicit StatusViewQml(Tamvorin::ConnectionProvider *connectionProvider);
    ~StatusViewQml() override;

    QString text() const { return m_text; }
    void appendStatusLine(QString line) override;
    void clearStatus() override;

public slots:
    void setText(QString text);

signals:
    void textChanged(QString text);

private:
    QString m_text;
};

} // namespace TamvorinUi

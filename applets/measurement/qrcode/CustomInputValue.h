#pragma once

#include <QObject>
#include <QString>

namespace TamvorinUi {

// One row a user enters in a form of the QR-code applet: it becomes a row of
// the data and the report. The unit is a unit id (0: none); it is no property.
class CustomInputValue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)

public:
    explicit CustomInputValue(QObject *parent = nullptr);
    CustomInputValue(const QString &title, const QString &name, const QString &value, int unit,
                     QObject *parent = nullptr);

    QString title() const { return m_title; }
    QString name() const { return m_name; }
    QString value() const { return m_value; }
    int unit() const { return m_unit; }

    void setTitle(const QString &title);
    void setName(const QString &name);
    void setValue(const QString &value);
    void setUnit(int unit) { m_unit = unit; }

signals:
    void titleChanged();
    void nameChanged();
    void valueChanged();

private:
    QString m_title;
    QString m_name;
    QString m_value;
    int m_unit = 0;
};

} // namespace TamvorinUi

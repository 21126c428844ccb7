#pragma once

#include "core/device/memory/LoggedFileData.h"
#include "core/measurement/DataObjectModel.h"

#include <QString>

namespace TamvorinUi {

// The logged files of one log process (one logger run), one LoggedFileData
// per row in storage order, with the process's title and start time as the
// lists show them.
class LogProcessContentDataList : public Tamvorin::DataObjectModel
{
    Q_OBJECT
    Q_PROPERTY(QString logProcessTitle READ logProcessTitle WRITE setLogProcessTitle NOTIFY logProcessTitleChanged)
    Q_PROPERTY(QString logProcessDateTime READ logProcessDateTime WRITE setLogProcessDateTime NOTIFY
                   logProcessDateTimeChanged)

public:
    Q_INVOKABLE explicit LogProcessContentDataList(QObject *parent = nullptr);

    // Two lines: title with sensors, then start time and file count.
    QString logProcessTitle() const { return m_logProcessTitle; }
    // The process start in the locale's short date-time format.
    QString logProcessDateTime() const { return m_logProcessDateTime; }

    void setLogProcessTitle(const QString &title);
    void setLogProcessDateTime(const QString &dateTime);

    Q_INVOKABLE Tamvorin::LoggedFileData *get(int i) const override;

signals:
    void logProcessTitleChanged(QString logProcessTitle);
    void logProcessDateTimeChanged(QString logProcessDateTime);

private:
    QString m_logProcessTitle;
    QString m_logProcessDateTime;
};

} // namespace TamvorinUi

#pragma once

#include <QObject>
#include <QString>

namespace TamvorinUi {

// One row of a data view (one data field in QML): title, value, unit,
// information line, status, statistics, hold and the edit state of views that
// let the user correct a title or value. Created by a data-view interface,
// which owns it until its next rebuild.
//
// Write patterns: visible, entityId and the edit flags signal only on change;
// the texts, alarms and hold signal on every write (QML rebuilds on each).
class DataViewData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString infotext READ infotext WRITE setInfotext NOTIFY infotextChanged)
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(QString unittext READ unittext WRITE setUnittext NOTIFY unittextChanged)
    Q_PROPERTY(QString valuetext READ valuetext WRITE setValuetext NOTIFY valuetextChanged)
    Q_PROPERTY(QString maxtext READ maxtext WRITE setMaxtext NOTIFY maxtextChanged)
    Q_PROPERTY(QString mintext READ mintext WRITE setMintext NOTIFY mintextChanged)
    Q_PROPERTY(QString avgtext READ avgtext WRITE setAvgtext NOTIFY avgtextChanged)
    Q_PROPERTY(bool valuealarm READ valuealarm WRITE setValuealarm NOTIFY valuealarmChanged)
    Q_PROPERTY(bool maxalarm READ maxalarm WRITE setMaxalarm NOTIFY maxalarmChanged)
    Q_PROPERTY(bool minalarm READ minalarm WRITE setMinalarm NOTIFY minalarmChanged)
    Q_PROPERTY(bool hold READ hold WRITE setHold NOTIFY holdChanged)
    Q_PROPERTY(QString entityId READ entityId WRITE setEntityId NOTIFY entityIdChanged)
    Q_PROPERTY(bool editable READ editable WRITE setEditable NOTIFY editableChanged)
    Q_PROPERTY(bool titleEditable READ titleEditable WRITE setTitleEditable NOTIFY titleEditableChanged)
    Q_PROPERTY(bool valueEditable READ valueEditable WRITE setValueEditable NOTIFY valueEditableChanged)
    Q_PROPERTY(bool inEditMode READ inEditMode WRITE setInEditMode NOTIFY inEditModeChanged)
    Q_PROPERTY(QString originalTitle READ originalTitle NOTIFY originalTitleChanged)
    Q_PROPERTY(QString originalValuetext READ originalValuetext NOTIFY originalValuetextChanged)
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY hasChangesChanged)
    Q_PROPERTY(bool isNumber READ isNumber NOTIFY isNumberChanged)

public:
    // Status texts of a row.
    static QString statusNone() { return QStringLiteral("none"); }
    static QString statusWarning() { return QStringLiteral("warning"); }
    static QString statusError() { return QStringLiteral("error"); }
    static QString statusSuccess() { return QStringLiteral("success"); }

    explicit DataViewData(QObject *parent = nullptr);

    QString visible() const { return m_visible; }
    QString title() const { return m_title; }
    QString infotext() const { return m_infotext; }
    QString status() const { return m_status; }
    QString unittext() const { return m_unittext; }
    QString valuetext() const { return m_valuetext; }
    QString maxtext() const { return m_maxtext; }
    QString mintext() const { return m_mintext; }
    QString avgtext() const { return m_avgtext; }
    bool valuealarm() const { return m_valuealarm; }
    bool maxalarm() const { return m_maxalarm; }
    bool minalarm() const { return m_minalarm; }
    bool hold() const { return m_hold; }
    QString entityId() const { return m_entityId; }
    bool editable() const { return m_editable; }
    bool titleEditable() const { return m_titleEditable; }
    bool valueEditable() const { return m_valueEditable; }
    bool inEditMode() const { return m_inEditMode; }
    QString originalTitle() const { return m_originalTitle; }
    QString originalValuetext() const { return m_originalValuetext; }
    // True unless title and value text equal the texts from before the first edit.
    bool hasChanges() const { return m_title != m_originalTitle || m_valuetext != m_originalValuetext; }
    bool isNumber() const { return m_isNumber; }

    void setVisible(const QString &visible);
    void setTitle(const QString &title);
    void setInfotext(const QString &infotext);
    void setStatus(const QString &status);
    void setUnittext(const QString &unittext);
    void setValuetext(const QString &valuetext);
    void setMaxtext(const QString &maxtext);
    void setMintext(const QString &mintext);
    void setAvgtext(const QString &avgtext);
    void setValuealarm(bool valuealarm);
    void setMaxalarm(bool maxalarm);
    void setMinalarm(bool minalarm);
    void setHold(bool hold);
    void setEntityId(const QString &entityId);
    void setEditable(bool editable);
    void setTitleEditable(bool titleEditable);
    void setValueEditable(bool valueEditable);
    void setInEditMode(bool inEditMode);
    // Set by the views (the value must be a number); not writable from QML.
    void setIsNumber(bool isNumber);
    // Back to a new row's state before the row is filled again with a later
    // value: no edit, no remembered original texts, no editable parts, no
    // statistics. The editable flag is left to the view that sets it.
    void resetForRefill();

public slots:
    // Only for an editable row not yet in edit: remembers the texts from before the edit.
    void startEdit();
    // Only in edit: restores the texts from before the first edit.
    void cancelEdit();
    // Only in edit: ends the edit keeping the texts; the originals stay, so
    // hasChanges tells whether the row differs from what was delivered.
    void commitEdit();
    // True when the title is not blank; otherwise reports "Title cannot be empty".
    bool validateInput(const QString &newTitle, const QString &newValue);

signals:
    void visibleChanged();
    void titleChanged(QString title);
    void infotextChanged(QString infotext);
    void statusChanged(QString status);
    void unittextChanged(QString unittext);
    void valuetextChanged(QString valuetext);
    void maxtextChanged(QString maxtext);
    void mintextChanged(QString mintext);
    void avgtextChanged(QString avgtext);
    void valuealarmChanged(bool valuealarm);
    void maxalarmChanged(bool maxalarm);
    void minalarmChanged(bool minalarm);
    void holdChanged(bool hold);
    void entityIdChanged(QString entityId);
    void editableChanged(bool editable);
    void titleEditableChanged(bool titleEditable);
    void valueEditableChanged(bool valueEditable);
    void inEditModeChanged(bool inEditMode);
    void originalTitleChanged();
    void originalValuetextChanged();
    void hasChangesChanged(bool hasChanges);
    void isNumberChanged();

    void editStarted();
    void editCancelled();
    void editCommitted(QString oldTitle, QString newTitle, QString oldValue, QString newValue);
    void validationFailed(QString error);

private:
    QString m_visible;
    QString m_title;
    QString m_infotext;
    QString m_status;
    QString m_unittext;
    QString m_valuetext;
    QString m_maxtext;
    QString m_mintext;
    QString m_avgtext;
    bool m_valuealarm = false;
    bool m_maxalarm = false;
    bool m_minalarm = false;
    bool m_hold = false;
    QString m_entityId;
    bool m_editable = false;
    bool m_titleEditable = false;
    bool m_valueEditable = false;
    bool m_inEditMode = false;
    QString m_originalTitle;
    QString m_originalValuetext;
    bool m_isNumber = false;
};

} // namespace TamvorinUi

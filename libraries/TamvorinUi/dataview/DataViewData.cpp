/*
 * Holds the texts and flags of one row and announces writes through signals. An edit runs from
 * startEdit(), which remembers title and value as originals, to either cancelEdit(), which writes
 * the originals back, or commitEdit(), which keeps the current texts. resetForRefill() drops the
 * edit state so that the same object can take a later value.
 */
#include "DataViewData.h"

#include <QCoreApplication>

namespace TamvorinUi {

DataViewData::DataViewData(QObject *parent)
    : QObject(parent)
    // A non-empty text shows the field; code 1 is "shown" without meaning anything else.
    , m_visible(QString(QChar(1)))
    , m_status(statusNone())
    , m_entityId(QStringLiteral("-1"))
{
}

void DataViewData::setVisible(const QString &visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

void DataViewData::setTitle(const QString &title)
{
    m_title = title;
    emit titleChanged(m_title);
}

void DataViewData::setInfotext(const QString &infotext)
{
    m_infotext = infotext;
    emit infotextChanged(m_infotext);
}

void DataViewData::setStatus(const QString &status)
{
    m_status = status;
    emit statusChanged(m_status);
}

void DataViewData::setUnittext(const QString &unittext)
{
    m_unittext = unittext;
    emit unittextChanged(m_unittext);
}

void DataViewData::setValuetext(const QString &valuetext)
{
    m_valuetext = valuetext;
    emit valuetextChanged(m_valuetext);
}

void DataViewData::setMaxtext(const QString &maxtext)
{
    m_maxtext = maxtext;
    emit maxtextChanged(m_maxtext);
}

void DataViewData::setMintext(const QString &mintext)
{
    m_mintext = mintext;
    emit mintextChanged(m_mintext);
}

void DataViewData::setAvgtext(const QString &avgtext)
{
    m_avgtext = avgtext;
    emit avgtextChanged(m_avgtext);
}

void DataViewData::setValuealarm(bool valuealarm)
{
    m_valuealarm = valuealarm;
    emit valuealarmChanged(m_valuealarm);
}

void DataViewData::setMaxalarm(bool maxalarm)
{
    m_maxalarm = maxalarm;
    emit maxalarmChanged(m_maxalarm);
}

void DataViewData::setMinalarm(bool minalarm)
{
    m_minalarm = minalarm;
    emit minalarmChanged(m_minalarm);
}

void DataViewData::setHold(bool hold)
{
    m_hold = hold;
    emit holdChanged(m_hold);
}

void DataViewData::setEntityId(const QString &entityId)
{
    if (m_entityId == entityId)
        return;
    m_entityId = entityId;
    emit entityIdChanged(m_entityId);
}

// The flag is read only when startEdit() is called, so turning it off does not end a running edit.
void DataViewData::setEditable(bool editable)
{
    if (m_editable == editable)
        return;
    m_editable = editable;
    emit editableChanged(m_editable);
}

void DataViewData::setTitleEditable(bool titleEditable)
{
    if (m_titleEditable == titleEditable)
        return;
    m_titleEditable = titleEditable;
    emit titleEditableChanged(m_titleEditable);
}

void DataViewData::setValueEditable(bool valueEditable)
{
    if (m_valueEditable == valueEditable)
        return;
    m_valueEditable = valueEditable;
    emit valueEditableChanged(m_valueEditable);
}

// Changes the flag alone; remembering the originals and emitting the edit signals is left to
// startEdit(), cancelEdit() and commitEdit().
void DataViewData::setInEditMode(bool inEditMode)
{
    if (m_inEditMode == inEditMode)
        return;
    m_inEditMode = inEditMode;
    emit inEditModeChanged(m_inEditMode);
}

void DataViewData::setIsNumber(bool isNumber)
{
    if (m_isNumber == isNumber)
        return;
    m_isNumber = isNumber;
    emit isNumberChanged();
}

// Each step signals only when it changes something, so a row already in its fresh state stays
// quiet. Title, value, unit and alarms are not touched.
void DataViewData::resetForRefill()
{
    // A running edit ends without editCancelled() and without restoring the texts, because the
    // refill writes new ones.
    setInEditMode(false);
    if (!m_originalTitle.isEmpty() || !m_originalValuetext.isEmpty()) {
        m_originalTitle.clear();
        m_originalValuetext.clear();
        emit originalTitleChanged();
        emit originalValuetextChanged();
        emit hasChangesChanged(hasChanges());
    }
    setTitleEditable(false);
    setValueEditable(false);
    setIsNumber(false);
    // The statistics setters signal on every write, so the test for empty text is what avoids
    // needless signals here.
    if (!m_mintext.isEmpty())
        setMintext(QString());
    if (!m_maxtext.isEmpty())
        setMaxtext(QString());
    if (!m_avgtext.isEmpty())
        setAvgtext(QString());
}

void DataViewData::startEdit()
{
    if (!m_editable || m_inEditMode)
        return;
    // Filled only while empty, so later edits keep the first original: a title "A" committed as
    // "B" and edited again still has "A" here.
    if (m_originalTitle.isEmpty())
        m_originalTitle = m_title;
    if (m_originalValuetext.isEmpty())
        m_originalValuetext = m_valuetext;
    emit originalTitleChanged();
    emit originalValuetextChanged();
    // Raised last, so whoever reacts to the flag finds the originals set and announced.
    setInEditMode(true);
    emit editStarted();
}

void DataViewData::cancelEdit()
{
    if (!m_inEditMode)
        return;
    // Goes back past earlier commits too: with "A" committed as "B" and then "C" typed, the title
    // becomes "A".
    setTitle(m_originalTitle);
    setValuetext(m_originalValuetext);
    // No comparison is needed, as both texts have just been set to the originals.
    emit hasChangesChanged(false);
    setInEditMode(false);
    emit editCancelled();
}

void DataViewData::commitEdit()
{
    if (!m_inEditMode)
        return;
    // Copied before setInEditMode() emits, so a slot that writes to the row cannot alter what
    // editCommitted() reports. The old texts are the originals, not those of the last commit.
    const QString oldTitle = m_originalTitle;
    const QString oldValue = m_originalValuetext;
    const QString newTitle = m_title;
    const QString newValue = m_valuetext;
    setInEditMode(false);
    if (m_originalTitle.isEmpty())
        m_originalTitle = m_title;
    if (m_originalValuetext.isEmpty())
        m_originalValuetext = m_valuetext;
    emit originalTitleChanged();
    emit originalValuetextChanged();
    emit editCommitted(oldTitle, newTitle, oldValue, newValue);
    emit hasChangesChanged(hasChanges());
}

// A title of blanks fails because trimmed() leaves it empty; the value is not checked.
// commitEdit() does not call this, so a view that wants the check runs it first.
bool DataViewData::validateInput(const QString &newTitle, const QString &newValue)
{
    Q_UNUSED(newValue)
    if (!newTitle.trimmed().isEmpty())
        return true;
    emit validationFailed(QCoreApplication::translate(
            "TamvorinUi::DataViewData", "Title cannot be empty"));
    return false;
}

} // namespace TamvorinUi

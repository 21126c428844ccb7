/*
 * Keeps the title, name, value and unit of one form row: a text setter stores the new text first
 * and emits afterwards, so a slot reads the new text, and setting an equal text emits nothing,
 * which ends two-way binding loops.
 */
#include "CustomInputValue.h"

namespace TamvorinUi {

CustomInputValue::CustomInputValue(QObject *parent)
    : QObject(parent)
{
}

CustomInputValue::CustomInputValue(const QString &title, const QString &name, const QString &value, int unit,
                                   QObject *parent)
    : QObject(parent)
    , m_title(title)
    , m_name(name)
    , m_value(value)
    , m_unit(unit)
{
}

void CustomInputValue::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit titleChanged();
}

void CustomInputValue::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

void CustomInputValue::setValue(const QString &value)
{
    if (m_value == value)
        return;
    m_value = value;
    emit valueChanged();
}

} // namespace TamvorinUi

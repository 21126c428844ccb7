/*
 * Keeps the eight texts of one database record and announces a change through the signal of the
 * field concerned. The numbered sub tag setters all go through setSubTag, the one place where a
 * sub tag is compared, stored and announced.
 */
#include "DeviceDatabaseEntryValue.h"

namespace Tamvorin {

DeviceDatabaseEntryValue::DeviceDatabaseEntryValue(QObject *parent)
    : QObject(parent)
{
}

void DeviceDatabaseEntryValue::setEntryName(const QString &entryName)
{
    if (m_entryName == entryName)
        return;
    m_entryName = entryName;
    emit entryNameChanged();
}

QString DeviceDatabaseEntryValue::subTag(int index) const
{
    return index >= 0 && index < SubTagCount ? m_subTags[index] : QString();
}

void DeviceDatabaseEntryValue::setSubTag(int index, const QString &subTag)
{
    // The range test comes first, so a bad index never reaches the array.
    if (index < 0 || index >= SubTagCount || m_subTags[index] == subTag)
        return;
    m_subTags[index] = subTag;
    // Index 0 announces sub tag 1; raising SubTagCount also needs a new signal and a case here.
    switch (index) {
    case 0: emit subTag1Changed(); break;
    case 1: emit subTag2Changed(); break;
    case 2: emit subTag3Changed(); break;
    case 3: emit subTag4Changed(); break;
    case 4: emit subTag5Changed(); break;
    case 5: emit subTag6Changed(); break;
    case 6: emit subTag7Changed(); break;
    }
}

QStringList DeviceDatabaseEntryValue::fields() const
{
    QStringList fields;
    fields.reserve(1 + SubTagCount);
    fields.append(m_entryName);
    for (const QString &subTag : m_subTags)
        fields.append(subTag);
    return fields;
}

} // namespace Tamvorin

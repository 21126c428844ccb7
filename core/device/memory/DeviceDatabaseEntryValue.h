#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace Tamvorin {

// One record of an analyser's customer database: the entry name and seven sub
// tags (address lines, phone numbers, ... as the technician filled them in).
class DeviceDatabaseEntryValue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString entryName READ entryName WRITE setEntryName NOTIFY entryNameChanged)
    Q_PROPERTY(QString subTag1 READ subTag1 WRITE setSubTag1 NOTIFY subTag1Changed)
    Q_PROPERTY(QString subTag2 READ subTag2 WRITE setSubTag2 NOTIFY subTag2Changed)
    Q_PROPERTY(QString subTag3 READ subTag3 WRITE setSubTag3 NOTIFY subTag3Changed)
    Q_PROPERTY(QString subTag4 READ subTag4 WRITE setSubTag4 NOTIFY subTag4Changed)
    Q_PROPERTY(QString subTag5 READ subTag5 WRITE setSubTag5 NOTIFY subTag5Changed)
    Q_PROPERTY(QString subTag6 READ subTag6 WRITE setSubTag6 NOTIFY subTag6Changed)
    Q_PROPERTY(QString subTag7 READ subTag7 WRITE setSubTag7 NOTIFY subTag7Changed)

public:
    static constexpr int SubTagCount = 7;

    Q_INVOKABLE explicit DeviceDatabaseEntryValue(QObject *parent = nullptr);

    QString entryName() const { return m_entryName; }
    QString subTag1() const { return m_subTags[0]; }
    QString subTag2() const { return m_subTags[1]; }
    QString subTag3() const { return m_subTags[2]; }
    QString subTag4() const { return m_subTags[3]; }
    QString subTag5() const { return m_subTags[4]; }
    QString subTag6() const { return m_subTags[5]; }
    QString subTag7() const { return m_subTags[6]; }

    // Setters emit only when the text changes.
    void setEntryName(const QString &entryName);
    void setSubTag1(const QString &subTag) { setSubTag(0, subTag); }
    void setSubTag2(const QString &subTag) { setSubTag(1, subTag); }
    void setSubTag3(const QString &subTag) { setSubTag(2, subTag); }
    void setSubTag4(const QString &subTag) { setSubTag(3, subTag); }
    void setSubTag5(const QString &subTag) { setSubTag(4, subTag); }
    void setSubTag6(const QString &subTag) { setSubTag(5, subTag); }
    void setSubTag7(const QString &subTag) { setSubTag(6, subTag); }

    // Sub tag 1 to 7 by 0-based index; out-of-range indexes read empty and write nothing.
    QString subTag(int index) const;
    void setSubTag(int index, const QString &subTag);

    // The eight texts in file order: entry name, then the seven sub tags.
    QStringList fields() const;

signals:
    void entryNameChanged();
    void subTag1Changed();
    void subTag2Changed();
    void subTag3Changed();
    void subTag4Changed();
    void subTag5Changed();
    void subTag6Changed();
    void subTag7Changed();

private:
    QString m_entryName;
    QString m_subTags[SubTagCount];
};

} // namespace Tamvorin

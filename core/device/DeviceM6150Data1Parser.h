#pragma once

#include "DeviceM6150ReplyRules.h"

#include "core/connection/DeviceM6150Status.h"
#include "core/measurement/Data1Description.h"
#include "core/measurement/ExtendedData1DescriptionConverter.h"
#include "core/measurement/MeasurementEntity.h"
#include "core/measurement/QorbsIdType.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace Tamvorin {

class Device;

// Turns the payload of an analyser's "DATA1" reply (lines of identifier;value,
// extended values identifier;value;unit) into measurement entities keyed by
// identifier, with the rules of the instrument's generation applied. Keeps
// what an analyser's replies carry from one reply to the next: the running
// measurement application, whether the instrument shows header values only,
// the decoded status value and the serial number. No transport inside: the
// analyser device feeds it the replies its connection reports, tests and
// tools feed it bytes.
//
// An instrument sends the same lines reply after reply with new values. The
// parse keeps the last reply's structure and, while the next reply has the
// same layout (see reuseKeptReply), puts only the new values into its
// entities; the result is the same as a full parse's.
//
// The rules are virtual operations; by default each runs the rule of the same
// name in DeviceM6150ReplyRules.
class DeviceM6150Data1Parser
{
public:
    // Loads the value descriptions and the sensor-module types.
    DeviceM6150Data1Parser();
    virtual ~DeviceM6150Data1Parser();
    DeviceM6150Data1Parser(const DeviceM6150Data1Parser &) = delete;
    DeviceM6150Data1Parser &operator=(const DeviceM6150Data1Parser &) = delete;

    // One reply: every entity gets the time stamp and the device. Lines with
    // fewer than two fields are skipped but counted, so an entity's position
    // is its line number.
    MeasurementEntityMultiHash parse(const QByteArray &payload, int replyFormat, const QDateTime &timeStamp,
                                     Device *device = nullptr);

    // The application of the last id-115 line while it was a measurement;
    // latched until the instrument goes back to a non-measuring application.
    QorbsIdType currentQorbsId() const { return m_currentQorbsId; }
    // True until the first id-115 line and whenever the last one named no measurement.
    bool hasOnlyHeaderData() const { return m_hasOnlyHeaderData; }
    // The status value of the last reply (all zero before and when it had none).
    const DeviceM6150Status &status() const { return m_status; }
    // The serial number of the last reply: its first 248 line (after the rules).
    QString serialNumber() const { return m_serialNumber; }

    const Data1DescriptionTable &data1Descriptions() const { return m_data1Descriptions; }
    const ExtendedData1DescriptionConverter &extendedConverter() const { return m_extendedConverter; }
    const QList<DeviceM6150ReplyRules::SensorTypeName> &sensorTypeNames() const;

    // An entity of a kept reply and its key in the hash.
    struct KeptEntity
    {
        int key;
        MeasurementEntity *entity;
    };
    // The entities of a reply that shares its data with the reply the parser
    // keeps, in the hash's order, for reading while the reply is not changed;
    // nullptr for any other reply and when they are not listed. The list is
    // valid until the next parse.
    const std::vector<KeptEntity> *keptEntitiesOf(const MeasurementEntityMultiHash &reply) const;

    // The rules, in the order the parse runs them. normalizeEntry runs the
    // three normalize steps and formatEntryValue, each through its virtual operation.
    virtual void normalizeEntry(int &identifier, QString &value, int replyFormat);
    virtual void normalizeHeaderEntry(int &identifier, QString &value, int replyFormat);
    virtual void normalizeFirstGenerationEntry(int &identifier, QString &value, int replyFormat);
    virtual void normalizeSecondGenerationEntry(int &identifier, QString &value, int replyFormat);
    virtual void formatEntryValue(int &identifier, QString &value);
    virtual void adjustPressureUnit(MeasurementEntity &entity, int replyFormat);
    virtual void addDerivedEntities(MeasurementEntityMultiHash &reply, int replyFormat);
    virtual void applyAveragingTimes(MeasurementEntityMultiHash &reply);
    virtual void convertExtendedEntities(MeasurementEntityMultiHash &reply);
    virtual void applyCombinedMeasurementTitles(MeasurementEntityMultiHash &reply);

protected:
    // True when every rule operation is this class's own. Only then may a
    // reply whose layout repeats the last one reuse the last reply's
    // entities: the reuse relies on what the default rules read. By default
    // true for this class itself and false for every subclass; a subclass
    // that forwards the rules answers for where they go.
    virtual bool hasDefaultRules() const;

    // Called when the parse sets the serial number (to empty at the start of
    // every reply, then to the first serial-number line) and when the current
    // application changes.
    virtual void serialNumberChanged(const QString &serialNumber);
    virtual void currentQorbsIdChanged(QorbsIdType currentQorbsId);

private:
    // The translated texts of a line of this identifier: its name and unit.
    struct LineTexts
    {
        QString name;
        int unit = 0;
    };

    // One line of the last reply, as the structure kept between replies
    // compares the next reply's line with it.
    struct KeptLine
    {
        bool entry = false;     // has a separator: an entity was made of it
        bool structural = false; // a rule reads its value: it must not change
        bool countsDecimals = false;
        int identifier = 0;     // after the rules
        int rawIdentifier = 0;  // the number of idField, before the rules
        QString idField;        // the text before the first separator
        QString tail;           // the text after the value field, its separator included
        QString rawValue;       // the value field, trimmed, before the rules
        QString value;          // the value after the rules
        // The rules left the value field as it was: rawValue is not held,
        // value stands for it.
        bool rawIsValue = false;
        const QString &rawValueText() const { return rawIsValue ? value : rawValue; }
    };

    void setSerialNumber(const QString &serialNumber);
    void readStatus(const QByteArray &payload);
    // The application line's effect on the header-only flag and the current application.
    void enterApplication(QorbsIdType application);
    // Builds the reply from the kept structure when the payload's lines have
    // the kept layout; false (nothing changed, nothing announced) otherwise.
    bool reuseKeptReply(const QList<QStringView> &lines, int replyFormat, const QDateTime &timeStamp,
                        Device *device, MeasurementEntityMultiHash &reply);
    // Keeps the reply and its lines for the next reply, when the reply's
    // entities are one per line and the rules wrote no value.
    void keepReply(QList<KeptLine> &&lines, const MeasurementEntityMultiHash &reply, int replyFormat,
                   const QByteArray &statusText);
    // Drops the kept structure: the next reply is parsed in full.
    void forgetKeptReply();
    // The entities of m_keptReply in its order, after making the hash its
    // own (a detach copies it when it is shared).
    const std::vector<KeptEntity> &keptEntities();
    // Forgets the translated texts when the translations changed since they were made.
    void checkTranslations();
    const LineTexts &lineTexts(int identifier, const Data1Description &tableEntry);
    const QString &applicationTitle(QorbsIdType application);

    Data1DescriptionTable m_data1Descriptions;
    mutable std::optional<QList<DeviceM6150ReplyRules::SensorTypeName>> m_sensorTypeNames;
    ExtendedData1DescriptionConverter m_extendedConverter;
    bool m_hasOnlyHeaderData = true;
    QorbsIdType m_currentQorbsId = QorbsIdInvalid;
    DeviceM6150Status m_status;
    // The status text decoded last and what it gave.
    bool m_lastStatusDecoded = false;
    QByteArray m_lastStatusText;
    DeviceM6150Status m_lastStatus;
    QString m_serialNumber;
    const MeasurementEntity m_blankEntity;
    // Translated texts, made once per language instead of once per line.
    bool m_translationsCached = false;
    quint64 m_translationGeneration = 0;
    QString m_generalTitle;
    QHash<int, LineTexts> m_lineTexts;
    QHash<int, QString> m_applicationTitles;
    LineTexts m_uncachedTexts;
    QString m_uncachedTitle;
    // The structure of the last reply, kept while replies repeat its layout.
    bool m_replyKept = false;
    int m_keptFormat = 0;
    QByteArray m_statusText;
    QByteArray m_keptStatusText;
    QList<KeptLine> m_keptLines;
    MeasurementEntityMultiHash m_keptReply;
    // The reply kept before m_keptReply: replies are made in turn in the two,
    // see reuseKeptReply. Its entities lack the values of the lines in
    // m_spareOutdatedLines.
    MeasurementEntityMultiHash m_spareReply;
    bool m_spareKept = false;
    // The entities of m_keptReply and m_spareReply in their hash's order,
    // see keptEntities; each list goes with its hash.
    std::vector<KeptEntity> m_keptEntities;
    std::vector<KeptEntity> m_spareEntities;
    // This and m_changes are standard vectors: they keep their room when
    // cleared, and an append is inline.
    std::vector<qsizetype> m_spareOutdatedLines;
    // A line whose value changed in the reply being reused.
    struct Change
    {
        qsizetype line;
        QString rawValue; // held only when it differs from value
        QString value;
        bool rawIsValue = false;
    };
    std::vector<Change> m_changes;
    QList<bool> m_lineChanged;
    quint64 m_parseCount = 0;
};

// The lines of a reply: ends of line are CR LF, CR or LF; empty lines and the
// text after the last end of line are lines too.
QList<QStringView> splitReplyLines(QStringView text);

} // namespace Tamvorin

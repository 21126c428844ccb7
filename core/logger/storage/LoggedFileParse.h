#pragma once

#include "core/measurement/Data1Description.h"
#include "core/measurement/ExtendedData1DescriptionConverter.h"
#include "core/measurement/LoggedDataType.h"
#include "core/measurement/MeasurementEntity.h"
#include "core/measurement/MeasurementValueDescription.h"
#include "core/measurement/QorbsIdType.h"

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QTime>

#include <functional>

namespace Tamvorin {

// What one logged file holds once read: its header values, the measurement
// application, the start of the log, the serial numbers, the channels and the
// table of values. A parse builds it on its worker thread; the parser takes it
// over on the GUI thread.
struct ParsedLoggedFile
{
    MeasurementEntityMultiHash headerEntities;
    MeasurementEntityMultiMap deviceDataSortedById; // the header values in id order
    QString applicationName;
    QorbsIdType applicationId = QorbsIdInvalid;
    QDate startDate;
    QTime startTime;
    QString serialNumber;
    QString qorbsSerial;
    QList<MeasurementValueDescription> availableConfigurations;
    LoggedDataType loggedData;
    // Translated; set when the file ends early (cut off while it was written
    // or copied) and only the rows before the cut were read.
    QString warning;
};

struct LoggedFileParseResult
{
    enum Status { Parsed, Aborted, CannotRead, UnexpectedFormat, UnknownFormat };
    Status status = CannotRead;
    QString message; // translated; empty when parsed or aborted
    ParsedLoggedFile data; // empty unless parsed

    bool ok() const { return status == Parsed; }
};

// The tables a parse looks channel descriptions up in; copies share them, so a
// worker thread takes its own copy.
struct LoggedFileParseContext
{
    Data1DescriptionTable data1Descriptions = readData1Descriptions();
    ExtendedData1DescriptionConverter extendedConverter;
};

struct LoggedFileParseHooks
{
    std::function<bool()> aborted;                             // asked before every element of the document
    std::function<void()> opened;                              // the file was opened for reading
    std::function<void(float, const QString &)> progress;      // 0..1 and a status text, at most once per percent
};

// Reads a logged file (XML, streamed: the file is never held whole) into its
// header, channels and values. Rows in the form loggers write them are taken
// straight from the file's bytes; a file in any other form is read by the XML
// reader, with the same result.
//
// Failures: a missing, empty or malformed file gives CannotRead ("Can't read
// file %1."), a channel element out of sequence UnexpectedFormat ("File %1 has
// unexpected file format."), no "Measurement" root or no header element
// UnknownFormat ("File %1 has unknown file format."); none of them leaves a
// table. Row values before the row's time, channels outside the header's and
// texts that are no numbers are skipped (the value stays NaN).
LoggedFileParseResult parseLoggedFile(const QString &filePath, const LoggedFileParseContext &context,
                                      const LoggedFileParseHooks &hooks = {});

// A header value of a logged file: the description takes the id's category and
// translated name from the Data1 table.
MeasurementEntity loggedHeaderEntity(const Data1DescriptionTable &data1Descriptions, int id, const QString &value,
                                     int position = -1, bool visible = true);

// The status texts of an import (translated, context "Applet::DataLogger").
namespace LoggedFileImportText {
QString readingDescription();
QString readingMeasurementValues();
QString reading();
QString visualizingData();
QString finished();
// "Log file import aborted!"
QString aborted();
} // namespace LoggedFileImportText

} // namespace Tamvorin

Q_DECLARE_METATYPE(Tamvorin::ParsedLoggedFile)

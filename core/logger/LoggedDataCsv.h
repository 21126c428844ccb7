#pragma once

#include "core/measurement/LoggedDataType.h"

#include <QChar>
#include <QString>

namespace Tamvorin {

// The CSV text of measured series, as every CSV export of logged values writes it:
//   - a header: "Date", "Time", then per channel its name, with " [unit]" when
//     the channel has a unit;
//   - one line per row of `values`: ISO date, ISO time (no fraction), the
//     channels' values;
//   - "min value", "max value", "avg value" lines (an empty first field, the
//     label, the statistic of each channel) for each of the three summary
//     tables that holds exactly one row.
// Every field is followed by the separator, every line ends with "\n";
// nothing is quoted. Values are fixed-point with the channel's decimals, in
// the default locale (with its group separators) when useLocale is true, else
// locale-independent; a missing value reads "nan". The text is not encoded:
// the writer chooses the codec. Safe from any thread.
QString loggedDataCsvContent(const LoggedDataType &values, const LoggedDataType &minimum,
                             const LoggedDataType &maximum, const LoggedDataType &average, bool useLocale,
                             QChar separator);

} // namespace Tamvorin

#pragma once

#include <QLoggingCategory>

namespace Tamvorin {

// Why a report data file was left alone or could not be saved.
Q_DECLARE_LOGGING_CATEGORY(lcReportData)

} // namespace Tamvorin

#pragma once

#include <QByteArray>

namespace Tamvorin {

// The one command the stored-data transports (file, static data, demo
// analysers) answer. Compared as a whole: a trailing zero byte or line end
// makes it another command.
inline constexpr char StoredDataRequestCommand[] = "DATA1";

inline bool isStoredDataRequest(const QByteArray &data)
{
    return data == QByteArray(StoredDataRequestCommand);
}

} // namespace Tamvorin

#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace Tamvorin {

// The link file of one memory block ("*.JS" in the block's folder): a script
// that assigns a JSON object with the block's folder, tags and measurements.
// The instrument writes it with a fixed 33-character prefix and a fixed
// 9-character tail; the tail is cut off and replaced by "]}" to close the
// measurement array and the object.
class DeviceMemoryLinkFile
{
public:
    static constexpr int PrefixLength = 33;
    static constexpr int TailLength = 9;
    static constexpr int SubTagCount = 7;

    struct Measurement
    {
        QString link;       // file name inside the block's folder
        QDateTime dateTime; // invalid when "time_date" is no "dd.MM.yy HH:mm"
        int qorbId = 0;     // as stored; 0 when not a decimal integer
    };

    struct Block
    {
        bool framed = false; // false when the text was too short or no JSON object after the cut
        QString directory;
        QString mainTag;
        QStringList subTags; // always seven texts
        QList<Measurement> measurements; // elements with a "link" only
    };

    // The JSON object inside a decoded link file; empty when the text is
    // shorter than prefix and tail or is no JSON object after the cut.
    static QJsonObject unwrap(const QString &text, bool *ok = nullptr);
    static Block parse(const QString &text);

    // "05.03.24 14:07" is 5 March 2024, 14:07 local time: two-digit years are 20yy.
    static QDateTime parseTimeDate(const QString &text);

    // True for a file name the memory walk takes: "*.JS" in any letter case.
    static bool isLinkFileName(const QString &fileName);
};

} // namespace Tamvorin

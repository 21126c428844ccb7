#pragma once

#include <QObject>

namespace Tamvorin {

// Request codes handed to the share operations and returned in their
// signals. Every exporting caller passes NO_RESPONSE_TEXT.
class RequestIds : public QObject
{
    Q_OBJECT
public:
    enum Enum {
        NO_RESPONSE_TEXT = -4,
        NO_RESPONSE_IMAGE = -3,
        NO_RESPONSE_PDF = -2,
        NO_RESPONSE_JPEG = -1,
        NO_RESPONSE_DOCX = 0,
        EDIT_FILE_IMAGE = 1,
        EDIT_FILE_PDF = 2,
        EDIT_FILE_JPEG = 3,
        EDIT_FILE_DOCX = 4,
        VIEW_FILE_IMAGE = 5,
        VIEW_FILE_PDF = 6,
        VIEW_FILE_JPEG = 7,
        VIEW_FILE_DOCX = 8,
        SEND_FILE_IMAGE = 9,
        SEND_FILE_PDF = 10,
        SEND_FILE_JPEG = 11,
        SEND_FILE_DOCX = 12,
    };
    Q_ENUM(Enum)

    using QObject::QObject;
};

} // namespace Tamvorin

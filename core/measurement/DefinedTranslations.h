#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace Tamvorin {

// Captions shown in several places (report sections, contact, device,
// location and inspection field labels). Each call translates anew, so the
// texts follow the language loaded at that moment. Label lists are addressed
// by index; their order is fixed.
class DefinedTranslations : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    static QString titleAttachment();
    static QString genericComment();
    static QString titleAddress();
    static QString titleCustomer();
    static QString titleTestingDeviceInformation();
    static QString titleDiagrams();
    static QString titleLocation();
    static QString titleMeasurements();
    static QString titleNotes();
    static QString genericPhoto();
    static QString titleMeasurementProtocol();
    static QString titleServiceCompany();

    static QStringList contactLabels();
    static QStringList deviceLabels();
    static QStringList inspectionLabels();
    static QStringList locationLabels();
    static QStringList measurementInputLabels();
    static QStringList serviceShareLabels();
};

} // namespace Tamvorin

/*
 * Supplies captions and label lists in the language loaded at the time of the call. Each method
 * passes a context and an English source text to translated, which asks QCoreApplication for the
 * translation. The context appears both as the lookup argument and inside QT_TRANSLATE_NOOP, where
 * lupdate reads it; the two must agree, or the text is filed under one context and searched in
 * another. Nothing is cached here, so a caller that keeps a result has to ask again after a
 * language change.
 */
#include "DefinedTranslations.h"

#include <QCoreApplication>

namespace Tamvorin {

namespace {

// QT_TRANSLATE_NOOP marks the texts for lupdate; the lookup happens at each call.
QString translated(const char *context, const char *source)
{
    // Returns the source text itself when no installed translator has an entry, so an untranslated
    // caption appears in English rather than empty.
    return QCoreApplication::translate(context, source);
}

} // namespace

QString DefinedTranslations::titleAttachment()
{
    // The macro expands to its second argument alone, so the call receives "Attachment" as its
    // source text. That text is part of the lookup key: rewording it here leaves translations
    // stored under the old wording unused.
    return translated("Tamvorin::TitleLabels", QT_TRANSLATE_NOOP("Tamvorin::TitleLabels", "Attachment"));
}

QString DefinedTranslations::genericComment()
{
    // measurementInputLabels has a "Comment" too, but under another context, so the two are
    // separate entries and can be translated differently.
    return translated("Tamvorin::GenericLabels", QT_TRANSLATE_NOOP("Tamvorin::GenericLabels", "Comment"));
}

QString DefinedTranslations::titleAddress()
{
    return translated("Tamvorin::TitleLabels", QT_TRANSLATE_NOOP("Tamvorin::TitleLabels", "Address"));
}

QString DefinedTranslations::titleCustomer()
{
    return translated("Tamvorin::TitleLabels", QT_TRANSLATE_NOOP("Tamvorin::TitleLabels", "Customer"));
}

QString DefinedTranslations::titleTestingDeviceInformation()
{
    return translated("Tamvorin::TitleLabels",
              QT_TRANSLATE_NOOP("Tamvorin::TitleLabels", "Testing device information"));
}

QString DefinedTranslations::titleDiagrams()
{
    return translated("Tamvorin::TitleLabels", QT_TRANSLATE_NOOP("Tamvorin::TitleLabels", "Diagrams"));
}

QString DefinedTranslations::titleLocation()
{
    return translated("Tamvorin::TitleLabels", QT_TRANSLATE_NOOP("Tamvorin::TitleLabels", "Location"));
}

QString DefinedTranslations::titleMeasurements()
{
    return translated("Tamvorin::TitleLabels", QT_TRANSLATE_NOOP("Tamvorin::TitleLabels", "Measurements"));
}

QString DefinedTranslations::titleNotes()
{
    return translated("Tamvorin::TitleLabels", QT_TRANSLATE_NOOP("Tamvorin::TitleLabels", "Notes"));
}

QString DefinedTranslations::genericPhoto()
{
    return translated("Tamvorin::GenericLabels", QT_TRANSLATE_NOOP("Tamvorin::GenericLabels", "Photo"));
}

QString DefinedTranslations::titleMeasurementProtocol()
{
    // Case counts in the lookup: "Measurement Protocol" and "Measurement protocol" would be two
    // different entries.
    return translated("Tamvorin::TitleLabels",
              QT_TRANSLATE_NOOP("Tamvorin::TitleLabels", "Measurement Protocol"));
}

QString DefinedTranslations::titleServiceCompany()
{
    return translated("Tamvorin::TitleLabels", QT_TRANSLATE_NOOP("Tamvorin::TitleLabels", "Service Company"));
}

QStringList DefinedTranslations::contactLabels()
{
    // Serves the lookup only. lupdate reads the source code and not the value of a variable, so
    // the context is still written out as a literal in each macro.
    const char *context = "Tamvorin::ContactLabels";
    // Positions run from 0 "Contact name" to 10 "Web". A label inserted after "Forename" would
    // move "Street" from 3 to 4 and shift the rest for every caller that uses an index, so a new
    // one belongs at the end.
    return {
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::ContactLabels", "Contact name")),
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::ContactLabels", "Name")),
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::ContactLabels", "Forename")),
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::ContactLabels", "Street")),
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::ContactLabels", "Street No")),
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::ContactLabels", "Postcode")),
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::ContactLabels", "City")),
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::ContactLabels", "Phone")),
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::ContactLabels", "Fax")),
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::ContactLabels", "E-Mail")),
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::ContactLabels", "Web")),
    };
}

QStringList DefinedTranslations::deviceLabels()
{
    const char *context = "Tamvorin::DeviceLabels";
    // Eight labels, from 0 "Manufacturer" to 7 "Bootloader version".
    return {
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::DeviceLabels", "Manufacturer")),
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::DeviceLabels", "Device")),
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::DeviceLabels", "Firmware version")),
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::DeviceLabels", "Firmware date")),
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::DeviceLabels", "Serial")),
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::DeviceLabels", "Fabrication number")),
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::DeviceLabels", "HW version")),
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::DeviceLabels", "Bootloader version")),
    };
}

QStringList DefinedTranslations::inspectionLabels()
{
    const char *context = "Tamvorin::InspectionLabels";
    // Position 0, "Summary", is looked up among the title labels and the other four among the
    // inspection labels, so changing the context variable would not affect the first. "Name" at
    // position 2 is a different entry from the "Name" of contactLabels.
    return {
        translated("Tamvorin::TitleLabels", QT_TRANSLATE_NOOP("Tamvorin::TitleLabels", "Summary")),
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::InspectionLabels", "Maintainer signature")),
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::InspectionLabels", "Name")),
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::InspectionLabels", "Customer signature")),
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::InspectionLabels", "Test result")),
    };
}

QStringList DefinedTranslations::locationLabels()
{
    const char *context = "Tamvorin::LocationLabels";
    // Positions 0 to 3 follow the order in which DataObjectModel joins the fields for its
    // LocationRole: building, floor, apartment, room. Positions 4 to 7 have no counterpart in that
    // text.
    return {
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::LocationLabels", "Building")),
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::LocationLabels", "Floor")),
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::LocationLabels", "Apartment")),
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::LocationLabels", "Room")),
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::LocationLabels", "Heat generator")),
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::LocationLabels", "Additional information")),
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::LocationLabels", "Location specific comment")),
        translated(context, QT_TRANSLATE_NOOP("Tamvorin::LocationLabels", "Picture of Location")),
    };
}

QStringList DefinedTranslations::measurementInputLabels()
{
    // This context begins with TamvorinUi, not Tamvorin. Changing the prefix to match the other
    // lists would make the lookup miss translations stored under this one.
    const char *context = "TamvorinUi::MeasurementInput";
    return {
        translated(context, QT_TRANSLATE_NOOP("TamvorinUi::MeasurementInput", "Overview")),
        translated(context, QT_TRANSLATE_NOOP("TamvorinUi::MeasurementInput", "Date")),
        translated(context, QT_TRANSLATE_NOOP("TamvorinUi::MeasurementInput", "Type")),
        translated(context, QT_TRANSLATE_NOOP("TamvorinUi::MeasurementInput", "Graphs")),
        translated(context, QT_TRANSLATE_NOOP("TamvorinUi::MeasurementInput", "Photo")),
        translated(context, QT_TRANSLATE_NOOP("TamvorinUi::MeasurementInput", "Comment")),
        translated(context, QT_TRANSLATE_NOOP("TamvorinUi::MeasurementInput", "Test result")),
    };
}

QStringList DefinedTranslations::serviceShareLabels()
{
    // Two labels, 0 "Device specific data" and 1 "Service reason", again under a TamvorinUi
    // context.
    const char *context = "TamvorinUi::ServiceSharePage";
    return {
        translated(context, QT_TRANSLATE_NOOP("TamvorinUi::ServiceSharePage", "Device specific data")),
        translated(context, QT_TRANSLATE_NOOP("TamvorinUi::ServiceSharePage", "Service reason")),
    };
}

} // namespace Tamvorin

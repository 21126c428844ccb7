#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace TamvorinUi {

// The two fonts compiled into the resources: the icon font of the status
// glyphs and Liberation Sans, the metric twin of Arial that the PDF reports
// are measured with. They are registered with the font database straight
// from the resource data (stored uncompressed), so the process keeps no copy
// of the files: only the pages of a font that text actually reads become
// resident. Each font is registered once per process, the first time its
// family is asked for.
//
// QML: the singleton ApplicationFonts of the module TamvorinUi.Services.
class ApplicationFonts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Family of the icon font; empty if it could not be registered.
    Q_PROPERTY(QString iconFamily READ iconFamily CONSTANT)
    // Family to measure report text with: Arial, which the system's font
    // configuration answers with the registered Liberation Sans where Arial
    // itself is missing.
    Q_PROPERTY(QString reportFamily READ reportFamily CONSTANT)

public:
    using QObject::QObject;

    static constexpr const char *IconFontResource = ":/TamvorinUi/fonts/FontAwesome.ttf";
    static constexpr const char *ReportFontResource = ":/TamvorinUi/fonts/LiberationSans-Regular.ttf";

    static QString iconFamily();
    static QString reportFamily();
    // Registers both fonts now, on the calling thread, if that has not
    // happened yet. Each registration tells every Qt Quick window that the
    // font database changed, and a window told so lays out all its texts
    // again before its next frame; registered before the first window
    // exists, the fonts cost no window a second layout.
    static void registerFonts();

    // Registers a font of the resources without copying it and returns its
    // first family, or an empty text when the resource is missing, stored
    // compressed or no font.
    static QString registerFromResource(const QString &path);
};

} // namespace TamvorinUi

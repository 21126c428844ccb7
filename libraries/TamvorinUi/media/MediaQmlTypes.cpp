/*
 * Makes the picker and image-writing classes creatable from QML. The registrations sit in the
 * initialiser of a function-local static, so they run on the first call and not again.
 */
#include "MediaQmlTypes.h"

#include "FilePickerInterface.h"
#include "ImageFileWriter.h"
#include "ImagePickerInterface.h"

#include <QtQml/qqml.h>

namespace TamvorinUi {

void registerMediaQmlTypes()
{
    static const bool registered = [] {
        constexpr const char *uri = "TamvorinTypes";
        qmlRegisterType<ImagePickerInterface>(uri, 1, 0, "ImagePickerInterface");
        qmlRegisterType<FilePickerInterface>(uri, 1, 0, "FilePickerInterface");
        qmlRegisterType<ImageFileWriter>(uri, 1, 0, "ImageFileWriter");
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace TamvorinUi

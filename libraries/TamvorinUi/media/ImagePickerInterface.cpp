#include "ImagePickerInterface.h"

namespace TamvorinUi {

ImagePickerInterface::ImagePickerInterface(QObject *parent)
    : QObject(parent)
{
}

void ImagePickerInterface::searchImage()
{
    // The desktop has no platform picker: the items open a file dialog.
}

void ImagePickerInterface::returnImage(const QString &path)
{
    m_imageSrc = path;
    emit imageSourceChanged(m_imageSrc);
}

} // namespace TamvorinUi

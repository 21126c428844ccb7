/*
 * Serves the most recently set screen image to Qt Quick, and a black one until the first arrives.
 */
#include "RemoteDisplayPixmapProvider.h"

namespace TamvorinUi {

RemoteDisplayPixmapProvider::RemoteDisplayPixmapProvider(int width, int height)
    : QQuickImageProvider(QQuickImageProvider::Pixmap)
    , m_pixmap(width, height)
{
    // A QPixmap made from a size alone has undefined content, so it is painted before anyone can
    // request it.
    m_pixmap.fill(Qt::black);
}

RemoteDisplayPixmapProvider::~RemoteDisplayPixmapProvider() = default;

QPixmap RemoteDisplayPixmapProvider::requestPixmap(const QString &id, QSize *size, const QSize &requestedSize)
{
    Q_UNUSED(id)
    Q_UNUSED(requestedSize)
    if (size)
        *size = m_pixmap.size();
    return m_pixmap;
}

void RemoteDisplayPixmapProvider::setPixmap(const QPixmap &pixmap)
{
    if (m_pixmap.paintingActive())
        return;
    m_pixmap = pixmap;
}

} // namespace TamvorinUi

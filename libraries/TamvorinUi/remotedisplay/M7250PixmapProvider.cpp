/*
 * Passes the 480 x 800 screen size to the shared provider base, which does the remaining work.
 */
#include "M7250PixmapProvider.h"

namespace TamvorinUi {

M7250PixmapProvider::M7250PixmapProvider()
    : RemoteDisplayPixmapProvider(Width, Height)
{
}

M7250PixmapProvider::~M7250PixmapProvider() = default;

QPointer<M7250PixmapProvider> M7250PixmapProvider::provideIn(QQmlEngine *engine)
{
    return provide<M7250PixmapProvider>(engine);
}

} // namespace TamvorinUi

/*
 * Passes the 240 x 320 screen size to the shared provider base, which does the remaining work.
 */
#include "M6150PixmapProvider.h"

namespace TamvorinUi {

M6150PixmapProvider::M6150PixmapProvider()
    : RemoteDisplayPixmapProvider(Width, Height)
{
}

M6150PixmapProvider::~M6150PixmapProvider() = default;

QPointer<M6150PixmapProvider> M6150PixmapProvider::provideIn(QQmlEngine *engine)
{
    return provide<M6150PixmapProvider>(engine);
}

} // namespace TamvorinUi

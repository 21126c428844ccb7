#pragma once

#include "RemoteDisplayPixmapProvider.h"

namespace TamvorinUi {

// The remote-display screen of the M6150 line: 240 x 320 pixels, id "m6150remoteview".
class M6150PixmapProvider : public RemoteDisplayPixmapProvider
{
    Q_OBJECT
public:
    static constexpr char ProviderId[] = "m6150remoteview";
    static constexpr int Width = 240;
    static constexpr int Height = 320;

    M6150PixmapProvider();
    ~M6150PixmapProvider() override;

    // The engine's provider of this kind (see RemoteDisplayPixmapProvider).
    static QPointer<M6150PixmapProvider> provideIn(QQmlEngine *engine);
};

} // namespace TamvorinUi

#pragma once

#include "RemoteDisplayPixmapProvider.h"

namespace TamvorinUi {

// The remote-display screen of the M7250 line: 480 x 800 pixels, id "m7250remoteview".
class M7250PixmapProvider : public RemoteDisplayPixmapProvider
{
    Q_OBJECT
public:
    static constexpr char ProviderId[] = "m7250remoteview";
    static constexpr int Width = 480;
    static constexpr int Height = 800;

    M7250PixmapProvider();
    ~M7250PixmapProvider() override;

    // The engine's provider of this kind (see RemoteDisplayPixmapProvider).
    static QPointer<M7250PixmapProvider> provideIn(QQmlEngine *engine);
};

} // namespace TamvorinUi

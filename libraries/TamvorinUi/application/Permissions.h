#pragma once

namespace Tamvorin {

// The media permissions (camera, pictures) of the platform. The desktop grants
// them without asking, so the permission state stays 0 there; the stored state
// only travels through setState for the settings round trip.
class Permissions
{
public:
    Permissions() = default;
    virtual ~Permissions();

    // Asks the platform for the missing permissions; nothing to ask on the desktop.
    virtual void requestPermissions();
    // The platform's current state, not the stored one: always 0 on the desktop.
    virtual int permissionState() const;

    void setState(int state) { m_state = state; }
    int state() const { return m_state; }

private:
    int m_state = 0;
};

} // namespace Tamvorin

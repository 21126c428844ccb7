#pragma once

#include <QByteArray>
#include <QString>

namespace Tamvorin {

// Keys of an analyser's remote display: key n (1..10) has the code 2^(n-1)
// written with three digits; 10 touches a screen point. Every other number
// stands for the screen request "000".
enum RemoteDisplayKey : int {
    RemoteDisplayKey_Screen = 0,
    RemoteDisplayKey_Clear = 1,
    RemoteDisplayKey_Enter = 2,
    RemoteDisplayKey_Power = 3,
    RemoteDisplayKey_Up = 4,
    RemoteDisplayKey_Down = 5,
    RemoteDisplayKey_ScrollUp = 6,
    RemoteDisplayKey_ScrollDown = 7,
    RemoteDisplayKey_Pause = 8,
    RemoteDisplayKey_Print = 9,
    RemoteDisplayKey_Touch = 10, // the favourites key touches (0, 0)
};

// The command that asks for the current screen content.
inline constexpr char RemoteDisplayScreenCommand[] = "DISP_000";

// "001" .. "512" for the keys 1 to 10, "000" for every other number.
QString remoteDisplayKeyCode(int key);

// "DISP_" and the key code; for the touch key also "_x_y", each at least three
// digits with leading zeros ("DISP_512_120_045"). No line end.
QByteArray remoteDisplayKeyCommand(int key, int x = 0, int y = 0);

} // namespace Tamvorin

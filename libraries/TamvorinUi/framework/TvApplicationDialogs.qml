import QtQuick
import QtQuick.Controls.Material

// The application window's own dialogs, used until an edition gives its own
// (TvApplication's ...DialogComponent properties). Each is created when it is
// opened and destroyed when it closes.
QtObject {
    // Asks before the shown applet is left.
    property Component confirmAppletChange: Component { ConfirmAppletChangeDialog { } }

    // The disclaimer; accepting it is remembered by the application controller.
    property Component about: Component { AboutDialog { } }

    property Component privacy: Component { PrivacyDialog { } }

    // The access code of the extended mode.
    property Component extendedMode: Component { ExtendedModeDialog { } }

    property Component confirmQuit: Component { ConfirmQuitDialog { } }

    property Component permissionsChanged: Component { PermissionsChangedDialog { } }
}

// Firmware update of the BLE module of the DORVANTIX V1 over USB (ESP32
// flashing); the connection step comes first here.
FwUpdateEsp32BasedApplet {
    id: applet

    deviceTerm: qsTranslate("Applet::FirmwareUpdateV1BleModule", "%1DORVANTIX®%2V1").arg(" ").arg("\u00a0")
    title: qsTranslate("Applet::FirmwareUpdateV1BleModule", "Firmware Update%1\nBLE module").arg(deviceTerm)
    appletIconSource: "qrc:/libraries/TamvorinUi/images/Firmware_V1_Ble_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/Firmware_V1_Ble_Icon_highlight.png"

    stepNames: [qsTranslate("Applet::FirmwareUpdateV1BleModule", "Connect your %1 with your PC").arg(deviceTerm),
                qsTranslate("Applet::FirmwareUpdateV1BleModule", "Switch your %1 over in update mode").arg(deviceTerm)]
    stepBullets: [[qsTranslate("Applet::FirmwareUpdateV1BleModule", "Power on your %1").arg(deviceTerm) + ".",
                   qsTranslate("Applet::FirmwareUpdateV1BleModule", "Connect your %1 with the PC running this software by using an USB cable of type C").arg(deviceTerm) + ".",
                   qsTranslate("Applet::FirmwareUpdateV1BleModule", "Wait for some seconds until the operation system has finished setting up your connected %1").arg(deviceTerm) + "."],
                  [qsTranslate("Applet::FirmwareUpdateV1BleModule", "Navigate to Menu Settings -> Bluetooth-Smart %1").arg(deviceTerm) + ".",
                   qsTranslate("Applet::FirmwareUpdateV1BleModule", "Activate menu point \"Bluetooth firmwareupdate\"") + ".",
                   qsTranslate("Applet::FirmwareUpdateV1BleModule", "When your %1 shows a static screen with update information you can start over").arg(deviceTerm) + "."]]
    stepPictures: ["qrc:/applets/settings/FwUpdateEsp32BasedDevices/images/V1_connect_pc.gif",
                   "qrc:/applets/settings/FwUpdateEsp32BasedDevices/images/V1_start_ble_bl.gif"]
    connectionStepIndex: 0
    refreshFolderOnCheck: true
    listUrlPath: "/files/96_dl_ExternalDownloads/03_dl_Espressif_AT_firmware/dl_Espressif_AT_firmware.txt"
    imageFolderPath: "/files/96_dl_ExternalDownloads/03_dl_Espressif_AT_firmware/"
    listFileName: "dorvantix_v1_ble_firmware.txt"

    noInstrumentMessage: ({
        title: qsTranslate("Applet::FirmwareUpdateV1BleModule", "Error"),
        text: qsTranslate("Applet::FirmwareUpdateV1BleModule", "No %1 found.").arg(deviceTerm) + "\n"
              + qsTranslate("Applet::FirmwareUpdateV1BleModule", "Make sure that the USB cable is plugged in at the top of the %1.").arg(deviceTerm) + " "
              + qsTranslate("Applet::FirmwareUpdateV1BleModule", "Please use the original (steel blue) USB cable.") + "\n\n"
              + qsTranslate("Applet::FirmwareUpdateV1BleModule", "Please redo step 1.")
    })
    successMessage: ({
        title: qsTranslate("Applet::FirmwareUpdateV1BleModule", "Firmware update successful"),
        text: qsTranslate("Applet::FirmwareUpdateV1BleModule", "The firmware update process has successfully finished!") + "\n\n"
              + "• " + qsTranslate("Applet::FirmwareUpdateV1BleModule", "Disconnect your %1 from the PC running this software").arg(deviceTerm) + ".\n\n"
              + "• " + qsTranslate("Applet::FirmwareUpdateV1BleModule", "Toggle checkbox \"Bluetooth SMART active\" on your %1 and wait until \"FW-W\" is displayed").arg(deviceTerm) + "."
    })
    errorMessage: ({
        title: qsTranslate("Applet::FirmwareUpdateV1BleModule", "Error"),
        text: qsTranslate("Applet::FirmwareUpdateV1BleModule", "An error occured during the firmware update process") + ".\n\n"
              + qsTranslate("Applet::FirmwareUpdateV1BleModule", "Please try it again") + "."
    })
    connectionErrorMessage: ({
        title: qsTranslate("Applet::FirmwareUpdateV1BleModule", "Error on %1 connection").arg(deviceTerm),
        text: qsTranslate("Applet::FirmwareUpdateV1BleModule", "A connection error occured before the firmware update process has started") + ".\n\n"
              + "• " + qsTranslate("Applet::FirmwareUpdateV1BleModule", "Disconnect your %1 from the PC running this software").arg(deviceTerm) + ".\n"
              + "• " + qsTranslate("Applet::FirmwareUpdateV1BleModule", "Please try it again from the beginning") + "."
    })
}

// Firmware update of the M2150 over USB (ESP32 flashing).
FwUpdateEsp32BasedApplet {
    id: applet

    deviceTerm: qsTranslate("Applet::FirmwareUpdateM2150Device", "%1M2150®").arg("\u00a0")
    title: qsTranslate("Applet::FirmwareUpdateM2150Device", "Firmware Update%1").arg(deviceTerm)
    appletIconSource: "qrc:/libraries/TamvorinUi/images/Firmware_M2150_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/Firmware_M2150_Icon_highlight.png"

    stepNames: [qsTranslate("Applet::FirmwareUpdateM2150Device", "Switch your %1 over in update mode").arg(deviceTerm),
                qsTranslate("Applet::FirmwareUpdateM2150Device", "Connect your %1 with your PC").arg(deviceTerm)]
    stepBullets: [[qsTranslate("Applet::FirmwareUpdateM2150Device", "Power off your %1").arg(deviceTerm) + " (10 s).",
                   qsTranslate("Applet::FirmwareUpdateM2150Device", "Press and hold the menu/enter key of your %1").arg(deviceTerm) + ".",
                   qsTranslate("Applet::FirmwareUpdateM2150Device", "While still holding the right key of your %1, press shortly the power key to start your %1 in update mode").arg(deviceTerm) + ".",
                   qsTranslate("Applet::FirmwareUpdateM2150Device", "When your %1 shows \"USB\" on the display you successfully started your %1 in update mode").arg(deviceTerm) + ".",
                   qsTranslate("Applet::FirmwareUpdateM2150Device", "When your %1 does NOT show \"USB\" on display, please redo the steps above").arg(deviceTerm) + "."],
                  [qsTranslate("Applet::FirmwareUpdateM2150Device", "Make sure that the USB cable is plugged in at the bottom of the %1.").arg(deviceTerm),
                   qsTranslate("Applet::FirmwareUpdateM2150Device", "Connect your %1 with the PC running this software by using a MINI USB cable").arg(deviceTerm) + ".",
                   qsTranslate("Applet::FirmwareUpdateM2150Device", "Wait for some seconds until the operation system has finished setting up your connected %1").arg(deviceTerm) + "."]]
    stepPictures: ["qrc:/applets/settings/FwUpdateEsp32BasedDevices/images/M2150_start_bl.gif",
                   "qrc:/applets/settings/FwUpdateEsp32BasedDevices/images/M2150_connect_pc.gif"]
    connectionStepIndex: 1
    listUrlPath: "/files/96_dl_ExternalDownloads/04_dl_M2150_firmware/dl_M2150_firmware.txt"
    imageFolderPath: "/files/96_dl_ExternalDownloads/04_dl_M2150_firmware/"
    listFileName: "M2150_firmware.txt"

    noInstrumentMessage: ({
        title: qsTranslate("Applet::FirmwareUpdateM2150Device", "Error"),
        text: qsTranslate("Applet::FirmwareUpdateM2150Device", "No %1 found.").arg(deviceTerm) + "\n"
              + qsTranslate("Applet::FirmwareUpdateM2150Device", "Make sure that the USB cable is plugged in at the bottom of the %1.").arg(deviceTerm) + " "
              + qsTranslate("Applet::FirmwareUpdateM2150Device", "Please use the original (steel blue) USB cable.") + "\n\n"
              + qsTranslate("Applet::FirmwareUpdateM2150Device", "Please redo step 2.")
    })
    successMessage: ({
        title: qsTranslate("Applet::FirmwareUpdateM2150Device", "Firmware update successful"),
        text: qsTranslate("Applet::FirmwareUpdateM2150Device", "The firmware update process has successfully finished!") + "\n\n"
              + "• " + qsTranslate("Applet::FirmwareUpdateM2150Device", "Disconnect your %1 from the PC running this software").arg(deviceTerm) + ".\n"
              + "• " + qsTranslate("Applet::FirmwareUpdateM2150Device", "Please press the power key for more than three seconds to power off your %1").arg(deviceTerm) + "."
    })
    errorMessage: ({
        title: qsTranslate("Applet::FirmwareUpdateM2150Device", "Error"),
        text: qsTranslate("Applet::FirmwareUpdateM2150Device", "An error occured during the firmware update process") + ".\n\n"
              + qsTranslate("Applet::FirmwareUpdateM2150Device", "Please try it again") + "."
    })
    connectionErrorMessage: ({
        title: qsTranslate("Applet::FirmwareUpdateM2150Device", "Error on %1 connection").arg(deviceTerm),
        text: qsTranslate("Applet::FirmwareUpdateM2150Device", "A connection error occured before the firmware update process has started") + ".\n\n"
              + "• " + qsTranslate("Applet::FirmwareUpdateM2150Device", "Disconnect your %1 from the PC running this software").arg(deviceTerm) + ".\n"
              + "• " + qsTranslate("Applet::FirmwareUpdateM2150Device", "Please press power key for more than three seconds to power off your %1").arg(deviceTerm) + ".\n"
              + "• " + qsTranslate("Applet::FirmwareUpdateM2150Device", "Please try it again from the beginning") + "."
    })
}

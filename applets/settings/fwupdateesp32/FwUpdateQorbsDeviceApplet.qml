// Firmware update of the sensor-system device (with its QL23 Logger or QL13
// Basic interface) over USB (ESP32 flashing).
FwUpdateEsp32BasedApplet {
    id: applet

    deviceTerm: qsTranslate("Applet::FirmwareUpdateQorbsDevice", "%1QORBs®%2device").arg("\u00a0").arg("\u00a0")
    title: qsTranslate("Applet::FirmwareUpdateQorbsDevice", "Firmware Update%1").arg(deviceTerm)
    appletIconSource: "qrc:/libraries/TamvorinUi/images/Firmware_QORBs_device_Icon.png"
    appletIconSourceHighlighted: "qrc:/libraries/TamvorinUi/images/Firmware_QORBs_device_Icon_highlight.png"

    stepNames: [qsTranslate("Applet::FirmwareUpdateQorbsDevice", "Switch your %1 over in update mode").arg(deviceTerm),
                qsTranslate("Applet::FirmwareUpdateQorbsDevice", "Connect your %1 with your PC").arg(deviceTerm)]
    stepBullets: [[qsTranslate("Applet::FirmwareUpdateQorbsDevice", "Power off your %1").arg(deviceTerm) + " (10 s).",
                   qsTranslate("Applet::FirmwareUpdateQorbsDevice", "Press and hold the right key (enter key) of your %1").arg(deviceTerm) + ".",
                   qsTranslate("Applet::FirmwareUpdateQorbsDevice", "While still holding the right key of your %1, press the left key (back key) to start your %1 in update mode").arg(deviceTerm) + ".",
                   qsTranslate("Applet::FirmwareUpdateQorbsDevice", "When your %1 shows a white screen which doesn't change, you successfully started your %1 in update mode").arg(deviceTerm) + ".",
                   qsTranslate("Applet::FirmwareUpdateQorbsDevice", "When your %1 does NOT show a static white screen, please redo the steps above").arg(deviceTerm) + "."],
                  [qsTranslate("Applet::FirmwareUpdateQorbsDevice", "Make sure that the QORBs interface containing USB port is plugged in at the bottom of the %1.").arg(deviceTerm),
                   qsTranslate("Applet::FirmwareUpdateQorbsDevice", "Connect your %1 with the PC running this software by using an USB cable of type C").arg(deviceTerm) + ".",
                   qsTranslate("Applet::FirmwareUpdateQorbsDevice", "Wait for some seconds until the operation system has finished setting up your connected %1").arg(deviceTerm) + "."]]
    stepPictures: ["qrc:/applets/settings/FwUpdateEsp32BasedDevices/images/qorbs_device_start_bl.gif",
                   "qrc:/applets/settings/FwUpdateEsp32BasedDevices/images/qorbs_device_connect_pc.gif"]
    picturesAlwaysShown: true
    connectionStepIndex: 1
    listUrlPath: "/files/96_dl_ExternalDownloads/01_dl_QORBs_device_firmware/dl_QORBs_device_firmware.txt"
    imageFolderPath: "/files/96_dl_ExternalDownloads/01_dl_QORBs_device_firmware/"
    listFileName: "QORBs_device_firmware.txt"

    noInstrumentMessage: ({
        title: qsTranslate("Applet::FirmwareUpdateQorbsDevice", "Error"),
        text: qsTranslate("Applet::FirmwareUpdateQorbsDevice", "No %1 found.").arg(deviceTerm) + "\n"
              + qsTranslate("Applet::FirmwareUpdateQorbsDevice", "Make sure that the QORBs interface containing USB port is plugged in at the bottom of the %1.").arg(deviceTerm) + "\n"
              + qsTranslate("Applet::FirmwareUpdateQorbsDevice", "Please use the original (steel blue) USB cable.") + "\n\n"
              + qsTranslate("Applet::FirmwareUpdateQorbsDevice", "Please redo step 2.")
    })
    successMessage: ({
        title: qsTranslate("Applet::FirmwareUpdateQorbsDevice", "Firmware update successful"),
        text: qsTranslate("Applet::FirmwareUpdateQorbsDevice", "The firmware update process has successfully finished!") + "\n\n"
              + "• " + qsTranslate("Applet::FirmwareUpdateQorbsDevice", "Disconnect your %1 from the PC running this software").arg(deviceTerm) + ".\n"
              + "• " + qsTranslate("Applet::FirmwareUpdateQorbsDevice", "Please press the left key (back key) for more than three seconds to power off your %1").arg(deviceTerm) + "."
    })
    errorMessage: ({
        title: qsTranslate("Applet::FirmwareUpdateQorbsDevice", "Error"),
        text: qsTranslate("Applet::FirmwareUpdateQorbsDevice", "An error occured during the firmware update process") + ".\n"
              + qsTranslate("Applet::FirmwareUpdateQorbsDevice", "Make sure that the QORBs interface containing USB port is plugged in at the bottom of the %1.").arg(deviceTerm) + "\n\n"
              + qsTranslate("Applet::FirmwareUpdateQorbsDevice", "Please try it again") + "."
    })
    connectionErrorMessage: ({
        title: qsTranslate("Applet::FirmwareUpdateQorbsDevice", "Error on %1 connection").arg(deviceTerm),
        text: qsTranslate("Applet::FirmwareUpdateQorbsDevice", "A connection error occured before the firmware update process has started") + ".\n\n"
              + "• " + qsTranslate("Applet::FirmwareUpdateQorbsDevice", "Disconnect your %1 from the PC running this software").arg(deviceTerm) + ".\n"
              + "• " + qsTranslate("Applet::FirmwareUpdateQorbsDevice", "Please press the left key (back key) for more than three seconds to power off your %1").arg(deviceTerm) + ".\n"
              + "• " + qsTranslate("Applet::FirmwareUpdateQorbsDevice", "Make sure that the QORBs interface containing USB port is plugged in at the bottom of the %1.").arg(deviceTerm) + "\n\n"
              + "• " + qsTranslate("Applet::FirmwareUpdateQorbsDevice", "Please try it again from the beginning") + "."
    })
}

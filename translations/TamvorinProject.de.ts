<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Applet::About</name>
        <message>
            <source>Extended mode enabled!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Project management mode enabled!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Extended mode disabled!
Wrong password!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Extended mode disabled!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Extended mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Access code</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unlock extended mode</source>
            <translation>Erweiterten Modus freischalten</translation>
        </message>
        <message>
            <source>Enter password</source>
            <translation>Passwort eingeben</translation>
        </message>
    </context>
    <context>
        <name>Applet::DataViewSection</name>
        <message>
            <source>Hold</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Min / Max</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Average</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>View</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Applet::DeviceDataView</name>
        <message>
            <source>Read more details...</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Applet::GenericData</name>
        <message>
            <source>Generic</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Applet::NormativePressureTests</name>
        <message>
            <source>Normative pressure tests</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Applet::Skarveth</name>
        <message>
            <source>SkarVeth</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Share</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Format</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Chart images for the report: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>graph data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Data Console</source>
            <translation>Datenkonsole</translation>
        </message>
    </context>
    <context>
        <name>Applet::Tutorial</name>
        <message>
            <source>Back to overview</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Application</name>
        <message>
            <source>QORBs®%1device</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>QORBs®%1module</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select your handle</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose your applet</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ProductPageLink</name>
        <message>
            <source>For more information about Pyrovane®</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>For more information about compatible pressure QORBs®</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>For more information about compatible QORBs®</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Discover the possibilities with Pyrovane®</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Discover the World of QORBs® for professional line testing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Discover the World of QORBs®</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>RawDataView</name>
        <message>
            <source>Copy to clipboard</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::ActionType</name>
        <message>
            <source>Idle</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Resetting</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Searching devices</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connecting device</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Disconnecting device</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Writing serial data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reading GATT data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Writing GATT data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Writing GATT descriptor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unknown action</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::Connection</name>
        <message numerus="yes">
            <source>Found %n device(s)</source>
            <translation type="unfinished">
                <numerusform />
                <numerusform />
            </translation>
        </message>
    </context>
    <context>
        <name>Tamvorin::ConnectionBluetoothQtBc</name>
        <message>
            <source>Bluetooth Pairing Error %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bluetooth Service Discovery Error %1 (%2)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bluetooth Socket Error %1 (%2)</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::ConnectionBluetoothQtBle</name>
        <message>
            <source>BLE Controller Error %1 (%2)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>BLE Service Error %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bluetooth Pairing Error %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::ConnectionDemo</name>
        <message>
            <source>Demo</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::ConnectionDongle</name>
        <message>
            <source>Switching to command mode failed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Terminating connections failed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Invalid device address %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::ConnectionFile</name>
        <message>
            <source>File</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot open %1: %2</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::ConnectionStaticData</name>
        <message>
            <source>Static Data</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::ConnectionType</name>
        <message>
            <source>Unknown connection type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bluetooth</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bluetooth LE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Demo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bluetooth LE (Dongle)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bluetooth LE (Service Dongle)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>File</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Serial Port</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Static Data</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::ContactLabels</name>
        <message>
            <source>Contact name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Forename</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Street</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Street No</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Postcode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>City</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Phone</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fax</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>E-Mail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Web</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::DeviceDataType</name>
        <message>
            <source>Pressure</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Draft</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Yes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>difference</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pressure-Start</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pressure-End</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pressure-Difference</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Barometer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Valve-Start</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Valve-End</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Valve-Difference</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Operating-Pressure</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pressure-Reference</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Temperature 3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Temperature 4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>T3 - T4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>T 0:00</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>T 0:15</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>T 0:30</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>T 0:45</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>T 1:00</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>T 1:30</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>T 2:00</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>T 2:30</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CO2 max</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CO2 min</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CO max</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CO min</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unknown</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sensor ID 0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sensor ID 1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sensor ID 2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sensor ID 3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Manufacturer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Model Number</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Serial Number</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hardware Revision</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware Revision</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bootloader Revision</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Battery status</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Date</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Time</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::DeviceLabels</name>
        <message>
            <source>Manufacturer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware version</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware date</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Serial</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fabrication number</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>HW version</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bootloader version</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::DeviceMemory</name>
        <message>
            <source>The customer database "%1" cannot be written: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The folder "%1" cannot be created.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The folder "%1" does not exist.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The customer database "%1" cannot be read.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The memory block "%1" is not listed: the file is damaged.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The memory block "%1" is not listed: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A measurement of the memory block "%1" is not listed: %2</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::DeviceSettings</name>
        <message>
            <source>The saved device settings could not be read (%1). The default settings are used; the unreadable file was kept as %2.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The saved validation values do not fit the validation table and were replaced by the defaults; the previous file was kept as %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the application data folder is not set up</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Could not save %1: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Could not keep a copy of %1 as %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The saved device settings are not fit for use: %1. The default settings are used with the entries that fit; the previous file was kept as %2.</source>
            <translation>Die gespeicherten Geräteeinstellungen sind nicht verwendbar: %1. Es werden die Standardeinstellungen mit den passenden Einträgen verwendet; die bisherige Datei wurde als %2 aufbewahrt.</translation>
        </message>
        <message>
            <source>The device settings hold no entry "%1"; the values were not stored.</source>
            <translation>Die Geräteeinstellungen enthalten keinen Eintrag „%1“; die Werte wurden nicht gespeichert.</translation>
        </message>
        <message>
            <source>the entry "%1" is missing</source>
            <translation>der Eintrag „%1“ fehlt</translation>
        </message>
        <message>
            <source>the entry "%1" is there %2 times</source>
            <translation>der Eintrag „%1“ ist %2-mal vorhanden</translation>
        </message>
        <message>
            <source>the number of the user fuel "%1" is not 1 to 6</source>
            <translation>die Nummer des Benutzerbrennstoffs „%1“ liegt nicht zwischen 1 und 6</translation>
        </message>
        <message>
            <source>the user fuel "%1" has an unknown fuel type</source>
            <translation>der Benutzerbrennstoff „%1“ hat eine unbekannte Brennstoffart</translation>
        </message>
        <message>
            <source>the service place is not a number of up to five digits</source>
            <translation>die Servicestellen-Nummer ist keine Zahl mit höchstens fünf Stellen</translation>
        </message>
    </context>
    <context>
        <name>Tamvorin::Dongle</name>
        <message>
            <source>Dongle already connected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Can't connect to dongle</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connected to dongle</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dongle not connected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Can't disconnect from dongle</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Disconnected from dongle</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Can't write to dongle, dongle not connected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Writing to dongle failed</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::ErrorType</name>
        <message>
            <source>No error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Access to local adapter not possible</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Access to device not possible</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Received invalid data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>There is already a connected device</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device not connected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Interruption requested</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not implemented</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Timeout</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unknown error</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::GenericLabels</name>
        <message>
            <source>Comment</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Photo</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::InspectionLabels</name>
        <message>
            <source>Maintainer signature</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Customer signature</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Test result</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::LocationLabels</name>
        <message>
            <source>Building</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Floor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Apartment</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Room</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Heat generator</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Additional information</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Location specific comment</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Picture of Location</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Description</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::M6150MeasurementApplication</name>
        <message>
            <source>None</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Memory</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>M4150</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pyrovane R2/R2x</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Load Test</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pitot Measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Leakage Rate Measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Info</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Leakproofing Test</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fluegas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Paddle Wheel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pressure Measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pressure Loss</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Zephlon Actual Value</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Temperature Measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Upgrade</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Zephlon Interval Measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CO Ambient Measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>BImSchV Measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Gas Leakage Measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Draft Measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>O2/CO Measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Legionella Measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Gaspressure Measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Boiler Calorimetry</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sensor Tag</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Leakage Measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>UNI 10389 Average</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dust Measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OENORM</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Exhaustcheck Measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dust-Classify Measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ventilation Loss</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>4-Pa Test</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CO Decret</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Surface Losses</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Qorbs Switcher</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>VOC Measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Humidity Measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Swiss METAS Measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Differential Temperature Measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CO2 Ambient Measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>EC/pH Measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>KORVASTACK R2 Measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>44. BImSchV Measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fluegas measurement with mean values</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Anode test</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bacterial load measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Refrigerant leakage measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>UNI 10389-2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cisternax measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unknown</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Combined measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>External Sensor</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::QorbsFirmwareUpdater</name>
        <message>
            <source>Firmware transfer to sensor modules is not available in this version</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The firmware file cannot be read.</source>
            <translation>Die Firmware-Datei kann nicht gelesen werden.</translation>
        </message>
        <message>
            <source>The firmware file is too large for a sensor module (%1 bytes, at most %2).</source>
            <translation>Die Firmware-Datei ist für ein Sensormodul zu groß (%1 Bytes, höchstens %2).</translation>
        </message>
        <message>
            <source>The firmware file is empty.</source>
            <translation>Die Firmware-Datei ist leer.</translation>
        </message>
        <message>
            <source>Starting firmware update</source>
            <translation>Firmware-Update wird gestartet</translation>
        </message>
        <message>
            <source>Sending firmware data</source>
            <translation>Firmware-Daten werden gesendet</translation>
        </message>
        <message>
            <source>Firmware verification</source>
            <translation>Firmware wird geprüft</translation>
        </message>
        <message>
            <source>Firmware update complete</source>
            <translation>Firmware-Update abgeschlossen</translation>
        </message>
        <message>
            <source>Firmware update aborted</source>
            <translation>Firmware-Update abgebrochen</translation>
        </message>
    </context>
    <context>
        <name>Tamvorin::QorbsSensorStatusDescription</name>
        <message>
            <source>No Data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Data OK</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>AD Converter Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Communication Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cable Defect</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cable Shortened</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Value Missing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Warmup</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Overflow</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Underflow</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Out of Range</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Low Power</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Status %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::ReportXmlDataController</name>
        <message>
            <source>Measurement date</source>
            <translation>Messdatum</translation>
        </message>
        <message>
            <source>Customer</source>
            <translation>Kunde</translation>
        </message>
        <message>
            <source>Company</source>
            <translation>Firma</translation>
        </message>
        <message>
            <source>avg.</source>
            <translation>Mittelw.</translation>
        </message>
        <message>
            <source>min.</source>
            <translation>min.</translation>
        </message>
        <message>
            <source>max.</source>
            <translation>max.</translation>
        </message>
    </context>
    <context>
        <name>Tamvorin::TitleLabels</name>
        <message>
            <source>Attachment</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Address</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Customer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Testing device information</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Diagrams</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Location</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Measurements</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Notes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Measurement Protocol</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Service Company</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Summary</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::WebSocketServer</name>
        <message>
            <source>Server</source>
            <translation>Server</translation>
        </message>
        <message>
            <source>Client refused, origin not allowed: %1</source>
            <translation>Client abgewiesen, Herkunft nicht zugelassen: %1</translation>
        </message>
        <message>
            <source>Client refused, max. clients connected: %1</source>
            <translation>Client abgewiesen, max. Anzahl Clients verbunden: %1</translation>
        </message>
        <message>
            <source>Max. clients connected: %1</source>
            <translation>Max. Anzahl Clients verbunden: %1</translation>
        </message>
        <message>
            <source>New client connected: %1</source>
            <translation>Neuer Client verbunden: %1</translation>
        </message>
        <message>
            <source>Client</source>
            <translation>Client</translation>
        </message>
        <message>
            <source>Message: %1</source>
            <translation>Nachricht: %1</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Message too large, connection closed: %1</source>
            <translation>Nachricht zu groß, Verbindung geschlossen: %1</translation>
        </message>
        <message>
            <source>Client disconnected: %1</source>
            <translation>Client getrennt: %1</translation>
        </message>
        <message>
            <source>Resume accepting clients: %1</source>
            <translation>Clients werden wieder angenommen: %1</translation>
        </message>
    </context>
    <context>
        <name>TamvorinApplication</name>
        <message>
            <source>Companion program for portable measuring instruments.</source>
            <translation>Begleitprogramm für tragbare Messgeräte.</translation>
        </message>
        <message>
            <source>Quit as soon as the window shows its first frame.</source>
            <translation>Beenden, sobald das Fenster sein erstes Bild zeigt.</translation>
        </message>
        <message>
            <source>Switch the Demo transport on (demo instruments).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show the library's other applets, for analysers and sensor modules alike.</source>
            <translation>Die weiteren Applets der Bibliothek zeigen, für Analysegeräte und Sensormodule gleichermaßen.</translation>
        </message>
        <message>
            <source>Database use of the library view: -1 none, 0 measurement collections, 1 project management.</source>
            <translation>Datenbanknutzung der Bibliotheksansicht: -1 keine, 0 Messungssammlungen, 1 Projektverwaltung.</translation>
        </message>
        <message>
            <source>--db-usage-mode takes -1, 0 or 1, not "%1".</source>
            <translation>--db-usage-mode erwartet -1, 0 oder 1, nicht "%1".</translation>
        </message>
        <message>
            <source>--db-usage-mode applies to the library view only (--library-view); it is ignored.</source>
            <translation>--db-usage-mode gilt nur für die Bibliotheksansicht (--library-view); die Angabe wird ignoriert.</translation>
        </message>
    </context>
    <context>
        <name>TamvorinApplication::TamvorinLinkController</name>
        <message>
            <source>Companion program for the portable measuring instruments of Quelvaris: live values, data logger, instrument memory, instrument settings and firmware updates.</source>
            <translation>Begleitprogramm für die tragbaren Messgeräte von Quelvaris: Live-Werte, Datenlogger, Gerätespeicher, Geräteeinstellungen und Firmware-Aktualisierungen.</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>Datenbank</translation>
        </message>
        <message>
            <source>The database could not be opened.</source>
            <translation>Die Datenbank konnte nicht geöffnet werden.</translation>
        </message>
        <message>
            <source>Customers, locations and measurements can neither be shown nor stored until the problem is solved. If it persists, contact support by e-mail.</source>
            <translation>Kunden, Standorte und Messungen können weder angezeigt noch gespeichert werden, bis das Problem behoben ist. Wenn es bestehen bleibt, wenden Sie sich per E-Mail an den Support.</translation>
        </message>
        <message>
            <source>The database file could not be read completely and was replaced.</source>
            <translation>Die Datenbankdatei konnte nicht vollständig gelesen werden und wurde ersetzt.</translation>
        </message>
        <message>
            <source>The previous file was kept at %1.</source>
            <translation>Die bisherige Datei wurde unter %1 aufbewahrt.</translation>
        </message>
    </context>
    <context>
        <name>TamvorinUi::Applet</name>
        <message>
            <source>Page</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show connections</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Incompatible measurement device</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The currently connected measurement device is incompatible with this applet.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please connect with a compatible measurement device.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change applet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show Connection Menu</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::AppletControllerBase</name>
        <message>
            <source>No Restrictions</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>report</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export format %1 is not implemented.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The report cannot be created before the applet is ready.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PDF reports are not available in this version of the program.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The CSV file cannot be exported before the applet is ready.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The CSV file could not be written to %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>logged_data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Logged measurement data %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Exported file doesn't contain any measurement data.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please start recording a graph to get a non-empty CSV export file.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::AppletControllerM6150</name>
        <message>
            <source>M4150 R2 series</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The measurement cannot be exported before the applet is ready.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export format %1 is not available in this version of the program.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The XML file could not be written to %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Measurement %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>report</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::AppletControllerQorbs</name>
        <message>
            <source>QORBs measurement devices</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::AppletStatusView</name>
        <message>
            <source>Show Connection Menu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Applet Status</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device connected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No device connected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reading device data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device compatible</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device not compatible</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Received measurement data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reading measurement data</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::Application</name>
        <message>
            <source>Connections</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Applets</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Start</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Starting compatible applet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Showing compatible applets</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device control</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device information</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Selection</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unknown Applet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Changing to connections applet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Leaving Applet</source>
            <translation>Applet verlassen</translation>
        </message>
        <message>
            <source>Do you really want to leave this applet? Data that has not been stored will be lost.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Disclaimer</source>
            <translation>Haftungsausschluss</translation>
        </message>
        <message>
            <source>Privacy policy</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quit</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>Do you want to quit the application?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Missing media permissions</source>
            <translation>Fehlende Medienberechtigungen</translation>
        </message>
        <message>
            <source>The camera or the storage may not be used. Open the settings of the application to allow it.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Checking for new software version</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Checking for new version failed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Software is up to date</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New version for %1 available: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Click on the following link to download the new version from the internet:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Update available</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Do you really want to leave the current applet?</source>
            <translation>Möchten Sie das aktuelle Applet wirklich verlassen?</translation>
        </message>
        <message>
            <source>All unsaved data will be lost.</source>
            <translation>Alle nicht gespeicherten Daten gehen verloren.</translation>
        </message>
        <message>
            <source>Do you really want to quit the application?</source>
            <translation>Möchten Sie die Anwendung wirklich beenden?</translation>
        </message>
        <message>
            <source>The app is not allowed to use the media gallery.</source>
            <translation>Die App darf die Mediengalerie nicht verwenden.</translation>
        </message>
        <message>
            <source>The media gallery is used to choose custom logos or images.</source>
            <translation>Die Mediengalerie wird zur Auswahl eigener Logos oder Bilder verwendet.</translation>
        </message>
        <message>
            <source>Do you want to change media permissions in app settings?</source>
            <translation>Möchten Sie die Medienberechtigungen in den App-Einstellungen ändern?</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Datenschutzerklärung</translation>
        </message>
        <message>
            <source>Error loading image</source>
            <translation>Fehler beim Laden des Bildes</translation>
        </message>
        <message>
            <source>App could not load image from gallery.</source>
            <translation>Die App konnte das Bild nicht aus der Galerie laden.</translation>
        </message>
        <message>
            <source>Please check permissions in app settings.</source>
            <translation>Bitte prüfen Sie die Berechtigungen in den App-Einstellungen.</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Automatisch</translation>
        </message>
        <message>
            <source>Sunlight</source>
            <translation>Sonnenlicht</translation>
        </message>
        <message>
            <source>Cloudy</source>
            <translation>Bewölkt</translation>
        </message>
        <message>
            <source>Tungsten</source>
            <translation>Glühlampe</translation>
        </message>
    </context>
    <context>
        <name>TamvorinUi::ChartView</name>
        <message>
            <source>Measurement values</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No values selected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Measurement range</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Automatic</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Manual</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Minimum</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Maximum</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Time interval for measurements</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1 second</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>10 seconds</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1 minute</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>10 minutes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Maximum measurement duration</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Maximum number of measurements shown</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Graph</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Graph Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show advanced settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Y-axis</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select value</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Autoscaling</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Configure graph views</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Configuration y-axis 1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Configuration y-axis</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Configuration y-axis 2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Configuration for graph </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add graph</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>General configuration</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>General options</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Advanced mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Automatic scaling</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Graphs</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stop</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reset</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Start</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Previous</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Next</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Time</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::CompatibleDevicesView</name>
        <message>
            <source>Compatible Measurement Devices</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::ConnectionControl</name>
        <message>
            <source>Connection types</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Auto connect</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::ConnectionHelp</name>
        <message>
            <source>Connection problems troubleshooting</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Activate Bluetooth on your computer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please check whether Bluetooth is switched on in the system settings of your computer and whether a Bluetooth adapter is present.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The app is using Bluetooth LE to communicate with your measurement device.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Activate connection type "Bluetooth LE" in the app</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please check whether you have marked the "Bluetooth LE" checkbox in the "Connection types" settings in the app.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Allow access to Bluetooth and the USB dongle</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>On Linux the Bluetooth service (BlueZ) must be running, and your user needs read and write access to the device files of the USB dongle and the serial ports:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The Bluetooth service is started with "systemctl start bluetooth".</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The USB dongle is a "/dev/hidraw" device; ask your administrator for a udev rule that lets your user use it.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Serial ports need membership of the group "dialout".</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Further troubleshooting</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>If the app still doesn't find or doesn't connect to your measurement device:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unpair ("Remove") your measurement device in the Bluetooth settings of your operating system.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Switch the measurement device off and on again and press "Reset connections".</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reinstall this app.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::CustomerInput</name>
        <message>
            <source>Search Customers</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::DataView</name>
        <message>
            <source>No data</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::DataViewSection</name>
        <message>
            <source>Measurement Data</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::DbActionsPage</name>
        <message>
            <source>Do you really want to overwrite current database?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Importing %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>File format error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Database file not found or database file has no correct suffix (*.db) !</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Exporting %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export Tamvorin.db with correct suffix (*.db) !</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Importing...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Database file not found or csv template file has no correct suffix (*.csv) !</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export csv template with correct suffix (*.csv) !</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Information</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Database file succesfully imported!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Database file could not be imported!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Database file succesfully exported!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Database file could not be exported!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Data from CSV succesfully imported!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import failed!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Csv-Template file succesfully exported!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Csv-Template file could not be exported!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose database file (*.db)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose csv template file (*.csv)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Progress</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import/share database from/to another Tamvorin proof installation</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Database file status</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import database from csv file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import csv</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Share *.csv template</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CSV file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The database is not available.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The file cannot be found.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The file holds no datasets below its header line.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dataset %1 could not be saved. Nothing was imported.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dataset %1 of %2 imported</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The imported datasets could not be stored. Nothing was imported.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Another import is still running.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No target file was chosen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 cannot be read.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 cannot be written.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The backup of the current database could not be written. Nothing was imported.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 is not a database of this program.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The database file cannot be found.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The current database is in use by another program.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The current database could not be replaced.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The restored database could not be opened.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 is not a database of this program: it lacks %2.</source>
            <translation>%1 ist keine Datenbank dieses Programms: es fehlt %2.</translation>
        </message>
    </context>
    <context>
        <name>TamvorinUi::DeviceControl</name>
        <message>
            <source>Search for devices</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reset connections</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show Device Info</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Scan</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device Info</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Devices found</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Measuring devices using BLE must first be paired via the Windows Bluetooth settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No devices</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show help</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::DeviceInfoSection</name>
        <message>
            <source>Measurement Device</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose Device</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device Info</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Serial Number</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::FileDownload</name>
        <message>
            <source>Invalid download address: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Refused to download over an insecure connection: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No destination file given</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The file %1 exists already</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot write %1: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Download cancelled</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The file at %1 is larger than %2 bytes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The server answered %1 for %2</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::FolderShareService</name>
        <message>
            <source>The file to save does not exist.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The folder %1 cannot be created.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The file cannot be copied to %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The file cannot be saved as %1.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::Framework</name>
        <message>
            <source>Select item or enter text</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit data field</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Title</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Title cannot be empty</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Value</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Invalid number format</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Input text is too long</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open</source>
            <translation>Öffnen</translation>
        </message>
        <message>
            <source>Filename</source>
            <translation>Dateiname</translation>
        </message>
    </context>
    <context>
        <name>TamvorinUi::MeasurementInput</name>
        <message>
            <source>Overview</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Date</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Graphs</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Photo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Comment</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Test result</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::ProjectManagement</name>
        <message>
            <source>Measuring point</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Measuring point for new measurement selected!</source>
            <translation>Messstelle für neue Messung ausgewählt!</translation>
        </message>
        <message>
            <source>Sign &amp; Share</source>
            <translation>Unterschreiben &amp; Teilen</translation>
        </message>
    </context>
    <context>
        <name>TamvorinUi::RawDataView</name>
        <message>
            <source>Raw data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No data</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::ServiceSharePage</name>
        <message>
            <source>Device specific data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Service reason</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::StatusView</name>
        <message>
            <source>%1: </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> %1:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> %1...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> %1.</source>
            <translation type="unfinished" />
        </message>
        <message numerus="yes">
            <source>Received %n byte(s)</source>
            <translation type="unfinished">
                <numerusform />
                <numerusform />
            </translation>
        </message>
        <message>
            <source>Data packages received/requested: %1/%2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> failed (ERROR: %1).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> succeed.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::WizardExpert</name>
        <message>
            <source>Back</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Continue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Finish</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::DataConverterModel</name>
        <message>
            <source>JSON-CBOR</source>
            <translation>JSON-CBOR</translation>
        </message>
        <message>
            <source>Empty</source>
            <translation>Leer</translation>
        </message>
        <message>
            <source>no output</source>
            <translation>keine Ausgabe</translation>
        </message>
        <message>
            <source>german association of chimney sweeps</source>
            <translation>Bundesverband des Schornsteinfegerhandwerks</translation>
        </message>
        <message>
            <source>No M6150 device connected.</source>
            <translation>Kein M6150-Messgerät verbunden.</translation>
        </message>
        <message>
            <source>Selected fuel is not supported.</source>
            <translation>Der gewählte Brennstoff wird nicht unterstützt.</translation>
        </message>
        <message>
            <source>Selected measurement program is not supported.</source>
            <translation>Das gewählte Messprogramm wird nicht unterstützt.</translation>
        </message>
        <message>
            <source>The analyser data did not arrive within %1 ms.</source>
            <translation>Die Daten des Messgeräts sind nicht innerhalb von %1 ms eingetroffen.</translation>
        </message>
        <message>
            <source>The analyser data could not be read: %1</source>
            <translation>Die Daten des Messgeräts konnten nicht gelesen werden: %1</translation>
        </message>
    </context>
    <context>
        <name>Tamvorin::LoggerExportCsvTask</name>
        <message>
            <source>No file name was given.</source>
            <translation>Es wurde kein Dateiname angegeben.</translation>
        </message>
        <message>
            <source>The folder %1 does not exist.</source>
            <translation>Der Ordner %1 existiert nicht.</translation>
        </message>
        <message>
            <source>The CSV file %1 could not be written: %2</source>
            <translation>Die CSV-Datei %1 konnte nicht geschrieben werden: %2</translation>
        </message>
    </context>
    <context>
        <name>Applet::DataLogger</name>
        <message>
            <source>Reading description</source>
            <translation>Beschreibung wird gelesen</translation>
        </message>
        <message>
            <source>Reading measurement values</source>
            <translation>Messwerte werden gelesen</translation>
        </message>
        <message>
            <source>Reading</source>
            <translation>Wird gelesen</translation>
        </message>
        <message>
            <source>Visualizing data</source>
            <translation>Daten werden dargestellt</translation>
        </message>
        <message>
            <source>Finished</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>Log file import aborted</source>
            <translation>Import der Logdatei abgebrochen</translation>
        </message>
        <message>
            <source>Data Logger</source>
            <translation>Datenlogger</translation>
        </message>
        <message>
            <source>Show log info</source>
            <translation>Log-Info anzeigen</translation>
        </message>
        <message>
            <source>Select file directly</source>
            <translation>Datei direkt auswählen</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>Storing logging process</source>
            <translation>Aufzeichnungsvorgang wird gespeichert</translation>
        </message>
        <message>
            <source>Storing part %1</source>
            <translation>Teil %1 wird gespeichert</translation>
        </message>
        <message>
            <source>Storing successful</source>
            <translation>Speichern erfolgreich</translation>
        </message>
        <message>
            <source>Logging process exists already</source>
            <translation>Aufzeichnungsvorgang existiert bereits</translation>
        </message>
        <message>
            <source>Cannot read logging process</source>
            <translation>Aufzeichnungsvorgang kann nicht gelesen werden</translation>
        </message>
        <message>
            <source>Cannot create local logging process</source>
            <translation>Lokaler Aufzeichnungsvorgang kann nicht angelegt werden</translation>
        </message>
        <message>
            <source>Export logging process aborted</source>
            <translation>Export des Aufzeichnungsvorgangs abgebrochen</translation>
        </message>
        <message>
            <source>Exporting log as CSV</source>
            <translation>Aufzeichnung wird als CSV exportiert</translation>
        </message>
        <message>
            <source>CSV export succesful</source>
            <translation>CSV-Export erfolgreich</translation>
        </message>
        <message>
            <source>Importing</source>
            <translation>Wird importiert</translation>
        </message>
        <message>
            <source>Storage path:</source>
            <translation>Speicherpfad:</translation>
        </message>
        <message>
            <source>No storage detected</source>
            <translation>Kein Speicher erkannt</translation>
        </message>
        <message>
            <source>Storage capacity: %1</source>
            <translation>Speicherkapazität: %1</translation>
        </message>
        <message>
            <source>%1 % free</source>
            <translation>%1 % frei</translation>
        </message>
        <message>
            <source>Select logging process</source>
            <translation>Aufzeichnungsvorgang auswählen</translation>
        </message>
        <message>
            <source>Storage management</source>
            <translation>Speicherverwaltung</translation>
        </message>
        <message>
            <source>Log info</source>
            <translation>Log-Info</translation>
        </message>
        <message>
            <source>Progress</source>
            <translation>Fortschritt</translation>
        </message>
        <message>
            <source>Use local drive</source>
            <translation>Lokales Laufwerk verwenden</translation>
        </message>
        <message>
            <source>Please choose a log file</source>
            <translation>Bitte wählen Sie eine Logdatei</translation>
        </message>
        <message>
            <source>Log files (*.xml *.XML)</source>
            <translation>Logdateien (*.xml *.XML)</translation>
        </message>
        <message>
            <source>Log file selected</source>
            <translation>Logdatei ausgewählt</translation>
        </message>
        <message>
            <source>Storage mode</source>
            <translation>Speichermodus</translation>
        </message>
        <message>
            <source>QORBs interface</source>
            <translation>QORBs-Schnittstelle</translation>
        </message>
        <message>
            <source>Skarveth SD card</source>
            <translation>Skarveth-SD-Karte</translation>
        </message>
        <message>
            <source>Local drive</source>
            <translation>Lokales Laufwerk</translation>
        </message>
        <message>
            <source>Loading logging processes%1</source>
            <translation>Aufzeichnungsvorgänge werden geladen%1</translation>
        </message>
        <message>
            <source>Enter date for search</source>
            <translation>Datum für die Suche eingeben</translation>
        </message>
        <message>
            <source>Store logging process</source>
            <translation>Aufzeichnungsvorgang speichern</translation>
        </message>
        <message>
            <source>Do you want to store current selected logging process on harddisk?</source>
            <translation>Möchten Sie den ausgewählten Aufzeichnungsvorgang auf der Festplatte speichern?</translation>
        </message>
        <message>
            <source>Remove logging process</source>
            <translation>Aufzeichnungsvorgang entfernen</translation>
        </message>
        <message>
            <source>Do you want to remove selected logging process?</source>
            <translation>Möchten Sie den ausgewählten Aufzeichnungsvorgang entfernen?</translation>
        </message>
        <message>
            <source>No logging process selected</source>
            <translation>Kein Aufzeichnungsvorgang ausgewählt</translation>
        </message>
        <message>
            <source>Cannot write logging process</source>
            <translation>Aufzeichnungsvorgang kann nicht geschrieben werden</translation>
        </message>
        <message>
            <source>Log meta data</source>
            <translation>Metadaten der Aufzeichnung</translation>
        </message>
        <message>
            <source>Log duration [hh:mm:ss]</source>
            <translation>Aufzeichnungsdauer [hh:mm:ss]</translation>
        </message>
        <message>
            <source>Log interval [mm:ss]</source>
            <translation>Aufzeichnungsintervall [mm:ss]</translation>
        </message>
        <message>
            <source>Log start time</source>
            <translation>Startzeit der Aufzeichnung</translation>
        </message>
        <message>
            <source>Log end time</source>
            <translation>Endzeit der Aufzeichnung</translation>
        </message>
        <message numerus="yes">
            <source>%n file(s)</source>
            <translation>
                <numerusform>%n Datei</numerusform>
                <numerusform>%n Dateien</numerusform>
            </translation>
        </message>
        <message>
            <source>From %1</source>
            <translation>Von %1</translation>
        </message>
        <message>
            <source>to %1</source>
            <translation>bis %1</translation>
        </message>
    </context>
    <context>
        <name>Tamvorin::LoggedDataImportTask</name>
        <message>
            <source>Can't read file %1.</source>
            <translation>Datei %1 kann nicht gelesen werden.</translation>
        </message>
        <message>
            <source>File %1 has unexpected file format.</source>
            <translation>Datei %1 hat ein unerwartetes Dateiformat.</translation>
        </message>
        <message>
            <source>File %1 has unknown file format.</source>
            <translation>Datei %1 hat ein unbekanntes Dateiformat.</translation>
        </message>
    </context>
    <context>
        <name>Tamvorin::LoggerStorage</name>
        <message>
            <source>The link file %1 cannot be read.</source>
            <translation>Die Linkdatei %1 kann nicht gelesen werden.</translation>
        </message>
        <message>
            <source>The logged files %1 cannot be removed.</source>
            <translation>Die Logdateien %1 können nicht entfernt werden.</translation>
        </message>
        <message>
            <source>The link file %1 is read-only.</source>
            <translation>Die Linkdatei %1 ist schreibgeschützt.</translation>
        </message>
        <message>
            <source>The link file %1 cannot be written: %2</source>
            <translation>Die Linkdatei %1 kann nicht geschrieben werden: %2</translation>
        </message>
    </context>
    <context>
        <name>TamvorinUi::Collection</name>
        <message>
            <source>Measurement collections</source>
            <translation>Messungssammlungen</translation>
        </message>
        <message>
            <source>Loading...</source>
            <translation>Wird geladen...</translation>
        </message>
        <message>
            <source>No measurement data available</source>
            <translation>Keine Messdaten vorhanden</translation>
        </message>
        <message>
            <source>Project Management</source>
            <translation>Projektverwaltung</translation>
        </message>
    </context>
    <context>
        <name>TamvorinUi::DownloadDialog</name>
        <message>
            <source>Warning</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>Download is in progress. Do not close dialog.</source>
            <translation>Der Download läuft. Schließen Sie den Dialog nicht.</translation>
        </message>
        <message>
            <source>Checking download</source>
            <translation>Download wird geprüft</translation>
        </message>
        <message>
            <source>Downloading </source>
            <translation>Herunterladen von </translation>
        </message>
        <message>
            <source>Download finished</source>
            <translation>Download abgeschlossen</translation>
        </message>
        <message>
            <source>Current download</source>
            <translation>Aktueller Download</translation>
        </message>
        <message>
            <source>Download progress</source>
            <translation>Download-Fortschritt</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>TamvorinUi::SharePage</name>
        <message>
            <source>New</source>
            <translation>Neu</translation>
        </message>
        <message>
            <source>Share all</source>
            <translation>Alle teilen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>Teilen</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>Format</source>
            <translation>Format</translation>
        </message>
        <message>
            <source>Chart images for the report: %1</source>
            <translation>Diagrammbilder für den Bericht: %1</translation>
        </message>
    </context>
    <context>
        <name>TamvorinUi::SignatureDialog</name>
        <message>
            <source>Download</source>
            <translation>Download</translation>
        </message>
        <message>
            <source>Signature</source>
            <translation>Unterschrift</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Laden</translation>
        </message>
        <message>
            <source>The picture could not be loaded.</source>
            <translation>Das Bild konnte nicht geladen werden.</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Zurücksetzen</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>The signature could not be taken from the screen.</source>
            <translation>Die Unterschrift konnte nicht vom Bildschirm übernommen werden.</translation>
        </message>
        <message>
            <source>Please turn your device to landscape format to create a signature</source>
            <translation>Bitte drehen Sie Ihr Gerät ins Querformat, um eine Unterschrift zu erstellen</translation>
        </message>
    </context>
    <context>
        <name>TamvorinUi::DatePickerItem</name>
        <message>
            <source>Today</source>
            <translation>Heute</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>TamvorinUi::ImageFileWriter</name>
        <message>
            <source>No file name was given for the picture.</source>
            <translation>Für das Bild wurde kein Dateiname angegeben.</translation>
        </message>
        <message>
            <source>"%1" is not a plain file name; the picture was not saved.</source>
            <translation>"%1" ist kein einfacher Dateiname; das Bild wurde nicht gespeichert.</translation>
        </message>
        <message>
            <source>No folder was given for the picture "%1".</source>
            <translation>Für das Bild "%1" wurde kein Ordner angegeben.</translation>
        </message>
        <message>
            <source>There is no picture to save as "%1".</source>
            <translation>Es gibt kein Bild, das als "%1" gespeichert werden kann.</translation>
        </message>
        <message>
            <source>"%1" names no known picture format.</source>
            <translation>"%1" bezeichnet kein bekanntes Bildformat.</translation>
        </message>
        <message>
            <source>Cannot create the folder %1.</source>
            <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
        </message>
        <message>
            <source>Cannot write %1: %2</source>
            <translation>%1 kann nicht geschrieben werden: %2</translation>
        </message>
    </context>
    <context>
        <name>TamvorinUi::LocationInput</name>
        <message>
            <source>Load picture</source>
            <translation>Bild laden</translation>
        </message>
        <message>
            <source>Capture picture</source>
            <translation>Bild aufnehmen</translation>
        </message>
    </context>
    <context>
        <name>TamvorinUi::TimePickerDialog</name>
        <message>
            <source>Set Time</source>
            <translation>Uhrzeit einstellen</translation>
        </message>
    </context>
    <context>
        <name>TamvorinUi::TimePickerItem</name>
        <message>
            <source>Hours</source>
            <translation>Stunden</translation>
        </message>
        <message>
            <source>Minutes</source>
            <translation>Minuten</translation>
        </message>
    </context>
    <context>
        <name>Applet::DataConsole</name>
        <message>
            <source>Data Console</source>
            <extracomment>Applet title, do not translate</extracomment>
            <translation>Data Console</translation>
        </message>
    </context>
    <context>
        <name>Applet::DataConsoleApplet</name>
        <message>
            <source>Received serial data</source>
            <translation>Empfangene serielle Daten</translation>
        </message>
        <message>
            <source>Copied log to clipboard</source>
            <translation>Protokoll in die Zwischenablage kopiert</translation>
        </message>
        <message>
            <source>Detail log</source>
            <translation>Detailprotokoll</translation>
        </message>
        <message>
            <source>Input controls</source>
            <translation>Eingabe</translation>
        </message>
        <message>
            <source>Data to send</source>
            <translation>Zu sendende Daten</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Senden</translation>
        </message>
        <message>
            <source>Commands to send</source>
            <translation>Zu sendende Befehle</translation>
        </message>
        <message>
            <source>Choose command to send</source>
            <translation>Befehl zum Senden wählen</translation>
        </message>
        <message>
            <source>Automatic send time [ms]</source>
            <translation>Automatische Sendezeit [ms]</translation>
        </message>
        <message>
            <source>Send automatic active</source>
            <translation>Automatisches Senden aktiv</translation>
        </message>
        <message numerus="yes">
            <source>millisecond(s)</source>
            <translation>
                <numerusform>Millisekunde</numerusform>
                <numerusform>Millisekunden</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>Applet::RemoteControl</name>
        <message>
            <source>Remote Control</source>
            <translation>Fernbedienung</translation>
        </message>
    </context>
    <context>
        <name>TamvorinUi::M7250RemoteDisplay</name>
        <message>
            <source>Starting the remote display program …</source>
            <translation>Das Fernanzeigeprogramm wird gestartet …</translation>
        </message>
        <message>
            <source>Connecting to the remote display program …</source>
            <translation>Verbindung zum Fernanzeigeprogramm wird hergestellt …</translation>
        </message>
        <message>
            <source>No remote display program is set.</source>
            <translation>Es ist kein Fernanzeigeprogramm eingestellt.</translation>
        </message>
        <message>
            <source>The remote display program "%1" was not found.</source>
            <translation>Das Fernanzeigeprogramm „%1“ wurde nicht gefunden.</translation>
        </message>
        <message>
            <source>The remote display program could not be started: %1</source>
            <translation>Das Fernanzeigeprogramm konnte nicht gestartet werden: %1</translation>
        </message>
        <message>
            <source>The remote display program does not answer.</source>
            <translation>Das Fernanzeigeprogramm antwortet nicht.</translation>
        </message>
        <message>
            <source>The remote display program has ended.</source>
            <translation>Das Fernanzeigeprogramm wurde beendet.</translation>
        </message>
        <message>
            <source>The connection to the remote display program was lost.</source>
            <translation>Die Verbindung zum Fernanzeigeprogramm wurde unterbrochen.</translation>
        </message>
        <message>
            <source>The image memory of the remote display could not be set up.</source>
            <translation>Der Bildspeicher der Fernanzeige konnte nicht eingerichtet werden.</translation>
        </message>
    </context>
    <context>
        <name>Tamvorin::ConnectionSerial</name>
        <message>
            <source>Connection to %1 lost: %2</source>
            <translation>Verbindung zu %1 unterbrochen: %2</translation>
        </message>
    </context>
    <context>
        <name>Tamvorin::CustomerCompany</name>
        <message>
            <source>Customer</source>
            <translation>Kunde</translation>
        </message>
        <message>
            <source>Customer no.</source>
            <translation>Kundennr.</translation>
        </message>
        <message>
            <source>Facility no.</source>
            <translation>Anlagennr.</translation>
        </message>
    </context>
    <context>
        <name>Tamvorin::ServiceCompany</name>
        <message>
            <source>Service Company</source>
            <translation>Servicefirma</translation>
        </message>
    </context>
    <context>
        <name>TamvorinUi::CustomerInputInterface</name>
        <message>
            <source>The customer could not be saved.</source>
            <translation>Der Kunde konnte nicht gespeichert werden.</translation>
        </message>
        <message>
            <source>The changes to the customer could not be saved.</source>
            <translation>Die Änderungen am Kunden konnten nicht gespeichert werden.</translation>
        </message>
        <message>
            <source>The customer could not be deleted.</source>
            <translation>Der Kunde konnte nicht gelöscht werden.</translation>
        </message>
    </context>
    <context>
        <name>TamvorinUi::LocationInputInterface</name>
        <message>
            <source>The location could not be saved.</source>
            <translation>Der Messort konnte nicht gespeichert werden.</translation>
        </message>
        <message>
            <source>The changes to the location could not be saved.</source>
            <translation>Die Änderungen am Messort konnten nicht gespeichert werden.</translation>
        </message>
        <message>
            <source>The location could not be deleted.</source>
            <translation>Der Messort konnte nicht gelöscht werden.</translation>
        </message>
    </context>
    <context>
        <name>TamvorinUi::MeasurementDataController</name>
        <message>
            <source>The measurement could not be saved: there is no database.</source>
            <translation>Die Messung konnte nicht gespeichert werden: Es ist keine Datenbank vorhanden.</translation>
        </message>
        <message>
            <source>The measurement could not be saved: the database is not open.</source>
            <translation>Die Messung konnte nicht gespeichert werden: Die Datenbank ist nicht geöffnet.</translation>
        </message>
        <message>
            <source>The measurement could not be saved in the database.</source>
            <translation>Die Messung konnte nicht in der Datenbank gespeichert werden.</translation>
        </message>
        <message>
            <source>The measurement could not be saved in the database: %1</source>
            <translation>Die Messung konnte nicht in der Datenbank gespeichert werden: %1</translation>
        </message>
        <message>
            <source>The measurement could not be saved: the file %1 could not be copied into its folder (%2).</source>
            <translation>Die Messung konnte nicht gespeichert werden: Die Datei %1 konnte nicht in ihren Ordner kopiert werden (%2).</translation>
        </message>
        <message>
            <source>The measurement could not be deleted from the database.</source>
            <translation>Die Messung konnte nicht aus der Datenbank gelöscht werden.</translation>
        </message>
        <message>
            <source>The measurement could not be saved: its report could not be prepared (%1).</source>
            <translation>Die Messung konnte nicht gespeichert werden: Ihr Bericht konnte nicht vorbereitet werden (%1).</translation>
        </message>
    </context>
    <context>
        <name>TamvorinUi::MeasurementFiles</name>
        <message>
            <source>the file does not exist</source>
            <translation>die Datei ist nicht vorhanden</translation>
        </message>
        <message>
            <source>the folder cannot be created</source>
            <translation>der Ordner kann nicht angelegt werden</translation>
        </message>
        <message>
            <source>no file is named</source>
            <translation>es ist keine Datei angegeben</translation>
        </message>
    </context>
    <context>
        <name>Applet::QRCode</name>
        <message>
            <source>QR Code error</source>
            <translation>QR-Code-Fehler</translation>
        </message>
        <message>
            <source>QORBs®%1device is not supported by this applet. Please use our app "Tamvorin pulse" instead.</source>
            <translation>QORBs®%1Geräte werden von diesem Applet nicht unterstützt. Bitte verwenden Sie stattdessen unsere App "Tamvorin pulse".</translation>
        </message>
        <message>
            <source>SkarVeth measurement devices are not supported by this applet. Please use our app "Tamvorin link" instead.</source>
            <translation>SkarVeth-Messgeräte werden von diesem Applet nicht unterstützt. Bitte verwenden Sie stattdessen unsere App "Tamvorin link".</translation>
        </message>
        <message>
            <source>QR Code not compatible with this applet.</source>
            <translation>Der QR-Code ist mit diesem Applet nicht kompatibel.</translation>
        </message>
    </context>
    <context>
        <name>QrCodeOverlay</name>
        <message>
            <source>Scan barcode</source>
            <translation>Barcode scannen</translation>
        </message>
    </context>
    <context>
        <name>Tamvorin::LoggerConfigApplication</name>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>Alert on higher value</source>
            <translation>Alarm bei höherem Wert</translation>
        </message>
        <message>
            <source>Alert on lower value</source>
            <translation>Alarm bei niedrigerem Wert</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>Manuell</translation>
        </message>
        <message>
            <source>Automatic on selected date / time</source>
            <translation>Automatisch zu gewähltem Datum / Uhrzeit</translation>
        </message>
        <message>
            <source>Automatic on higher value</source>
            <translation>Automatisch bei höherem Wert</translation>
        </message>
        <message>
            <source>Automatic on lower value</source>
            <translation>Automatisch bei niedrigerem Wert</translation>
        </message>
        <message>
            <source>Automatic after start duration</source>
            <translation>Automatisch nach Startverzögerung</translation>
        </message>
        <message>
            <source>Automatic after duration</source>
            <translation>Automatisch nach Dauer</translation>
        </message>
        <message>
            <source>Storage full</source>
            <translation>Speicher voll</translation>
        </message>
        <message>
            <source>Ring buffer</source>
            <translation>Ringspeicher</translation>
        </message>
        <message>
            <source>Low power</source>
            <translation>Stromsparend</translation>
        </message>
        <message>
            <source>Normal power</source>
            <translation>Normalbetrieb</translation>
        </message>
        <message>
            <source>With sound</source>
            <translation>Mit Ton</translation>
        </message>
        <message>
            <source>No sound</source>
            <translation>Ohne Ton</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Unbekannt</translation>
        </message>
    </context>
    <context>
        <name>Tamvorin::LoggerConfigExport</name>
        <message>
            <source>The profile has no sensor module.</source>
            <translation>Dem Profil ist kein Sensormodul zugeordnet.</translation>
        </message>
        <message>
            <source>The profile name must not contain "=", ";" or a line break.</source>
            <translation>Der Profilname darf weder "=" noch ";" noch einen Zeilenumbruch enthalten.</translation>
        </message>
        <message>
            <source>The start trigger needs a date and time.</source>
            <translation>Der Startauslöser braucht Datum und Uhrzeit.</translation>
        </message>
        <message>
            <source>The start trigger needs a measured value.</source>
            <translation>Der Startauslöser braucht einen Messwert.</translation>
        </message>
        <message>
            <source>The stop trigger needs a date and time.</source>
            <translation>Der Stoppauslöser braucht Datum und Uhrzeit.</translation>
        </message>
        <message>
            <source>The stop trigger needs a measured value.</source>
            <translation>Der Stoppauslöser braucht einen Messwert.</translation>
        </message>
        <message>
            <source>No logger storage is connected.</source>
            <translation>Es ist kein Loggerspeicher angeschlossen.</translation>
        </message>
        <message>
            <source>No profile is chosen.</source>
            <translation>Es ist kein Profil gewählt.</translation>
        </message>
        <message>
            <source>The profile has no valid number.</source>
            <translation>Das Profil hat keine gültige Nummer.</translation>
        </message>
        <message>
            <source>The folder %1 could not be created.</source>
            <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
        </message>
        <message>
            <source>The profile could not be written to %1: %2</source>
            <translation>Das Profil konnte nicht nach %1 geschrieben werden: %2</translation>
        </message>
        <message>
            <source>The profile has no sensor module or no valid number.</source>
            <translation>Dem Profil fehlt das Sensormodul oder eine gültige Nummer.</translation>
        </message>
        <message>
            <source>The folder %1 could not be deleted.</source>
            <translation>Der Ordner %1 konnte nicht gelöscht werden.</translation>
        </message>
    </context>
    <context>
        <name>Applet::FirmwareUpdateQorbsDevice</name>
        <message>
            <source>%1QORBs®%2device</source>
            <translation>%1QORBs®%2Gerät</translation>
        </message>
        <message>
            <source>Connect your %1 with your PC</source>
            <translation>Verbinden Sie Ihr %1 mit Ihrem PC</translation>
        </message>
        <message>
            <source>Use the QORBs QL23 Logger together with your %1</source>
            <translation>Verwenden Sie den QORBs QL23 Logger zusammen mit Ihrem %1</translation>
        </message>
        <message>
            <source>Make sure that the QORBs interface containing USB port is plugged in at the bottom of the %1.</source>
            <translation>Stellen Sie sicher, dass die QORBs-Schnittstelle mit USB-Anschluss unten am %1 eingesteckt ist.</translation>
        </message>
        <message>
            <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
            <translation>Verbinden Sie Ihr %1 über ein USB-Kabel vom Typ C mit dem PC, auf dem diese Software läuft</translation>
        </message>
        <message>
            <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
            <translation>Warten Sie einige Sekunden, bis das Betriebssystem Ihr angeschlossenes %1 eingerichtet hat</translation>
        </message>
        <message>
            <source>Firmware Update%1</source>
            <translation>Firmware-Update%1</translation>
        </message>
        <message>
            <source>Switch your %1 over in update mode</source>
            <translation>Schalten Sie Ihr %1 in den Update-Modus</translation>
        </message>
        <message>
            <source>Power off your %1</source>
            <translation>Schalten Sie Ihr %1 aus</translation>
        </message>
        <message>
            <source>Press and hold the right key (enter key) of your %1</source>
            <translation>Halten Sie die rechte Taste (Enter-Taste) Ihres %1 gedrückt</translation>
        </message>
        <message>
            <source>While still holding the right key of your %1, press the left key (back key) to start your %1 in update mode</source>
            <translation>Drücken Sie, während Sie die rechte Taste Ihres %1 weiter halten, die linke Taste (Zurück-Taste), um Ihr %1 im Update-Modus zu starten</translation>
        </message>
        <message>
            <source>When your %1 shows a white screen which doesn&apos;t change, you successfully started your %1 in update mode</source>
            <translation>Wenn Ihr %1 einen weißen Bildschirm zeigt, der sich nicht ändert, haben Sie Ihr %1 erfolgreich im Update-Modus gestartet</translation>
        </message>
        <message>
            <source>When your %1 does NOT show a static white screen, please redo the steps above</source>
            <translation>Wenn Ihr %1 KEINEN unveränderlichen weißen Bildschirm zeigt, wiederholen Sie bitte die Schritte oben</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>No %1 found.</source>
            <translation>Kein %1 gefunden.</translation>
        </message>
        <message>
            <source>Please use the original (steel blue) USB cable.</source>
            <translation>Bitte verwenden Sie das originale (stahlblaue) USB-Kabel.</translation>
        </message>
        <message>
            <source>Please redo step 2.</source>
            <translation>Bitte wiederholen Sie Schritt 2.</translation>
        </message>
        <message>
            <source>Firmware update successful</source>
            <translation>Firmware-Update erfolgreich</translation>
        </message>
        <message>
            <source>The firmware update process has successfully finished!</source>
            <translation>Das Firmware-Update wurde erfolgreich abgeschlossen!</translation>
        </message>
        <message>
            <source>Disconnect your %1 from the PC running this software</source>
            <translation>Trennen Sie Ihr %1 von dem PC, auf dem diese Software läuft</translation>
        </message>
        <message>
            <source>Please press the left key (back key) for more than three seconds to power off your %1</source>
            <translation>Halten Sie die linke Taste (Zurück-Taste) länger als drei Sekunden gedrückt, um Ihr %1 auszuschalten</translation>
        </message>
        <message>
            <source>An error occured during the firmware update process</source>
            <translation>Beim Firmware-Update ist ein Fehler aufgetreten</translation>
        </message>
        <message>
            <source>Please try it again</source>
            <translation>Bitte versuchen Sie es erneut</translation>
        </message>
        <message>
            <source>Error on %1 connection</source>
            <translation>Fehler bei der Verbindung mit %1</translation>
        </message>
        <message>
            <source>A connection error occured before the firmware update process has started</source>
            <translation>Vor dem Start des Firmware-Updates ist ein Verbindungsfehler aufgetreten</translation>
        </message>
        <message>
            <source>Please try it again from the beginning</source>
            <translation>Bitte versuchen Sie es von Anfang an erneut</translation>
        </message>
    </context>
    <context>
        <name>TamvorinUi::DataLoggerAppletController</name>
        <message>
            <source>The CSV file cannot be exported before the applet is ready.</source>
            <translation>Die CSV-Datei kann erst exportiert werden, wenn das Applet bereit ist.</translation>
        </message>
        <message>
            <source>logged_data</source>
            <translation>Logdaten</translation>
        </message>
        <message>
            <source>Logged measurement data %1</source>
            <translation>Aufgezeichnete Messdaten %1</translation>
        </message>
        <message>
            <source>Measurement</source>
            <translation>Messung</translation>
        </message>
        <message>
            <source>report</source>
            <translation>Bericht</translation>
        </message>
    </context>
    <context>
        <name>TamvorinUi::DataLoggerConfig</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>Form::DeviceCustomerDbEntry</name>
        <message>
            <source>Entry name</source>
            <translation>Eintragsname</translation>
        </message>
        <message>
            <source>Sub tag 1</source>
            <translation>Unterfeld 1</translation>
        </message>
        <message>
            <source>Sub tag 2</source>
            <translation>Unterfeld 2</translation>
        </message>
        <message>
            <source>Sub tag 3</source>
            <translation>Unterfeld 3</translation>
        </message>
        <message>
            <source>Sub tag 4</source>
            <translation>Unterfeld 4</translation>
        </message>
        <message>
            <source>Sub tag 5</source>
            <translation>Unterfeld 5</translation>
        </message>
        <message>
            <source>Sub tag 6</source>
            <translation>Unterfeld 6</translation>
        </message>
        <message>
            <source>Sub tag 7</source>
            <translation>Unterfeld 7</translation>
        </message>
        <message>
            <source>The instrument does not allow ";"</source>
            <translation>Das Messgerät erlaubt kein ";"</translation>
        </message>
        <message>
            <source>The instrument does not allow line breaks</source>
            <translation>Das Messgerät erlaubt keine Zeilenumbrüche</translation>
        </message>
        <message>
            <source>Selected database entry</source>
            <translation>Ausgewählter Datenbankeintrag</translation>
        </message>
    </context>
    <context>
        <name>Form::Lsp</name>
        <message>
            <source>Functional test of limit switch</source>
            <translation>Funktionsprüfung Grenzwertgeber</translation>
        </message>
        <message>
            <source>Product</source>
            <translation>Produkt</translation>
        </message>
        <message>
            <source>Select product</source>
            <translation>Produkt auswählen</translation>
        </message>
        <message>
            <source>Individual</source>
            <translation>Individuell</translation>
        </message>
        <message>
            <source>Manufacturer</source>
            <translation>Hersteller</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Typ</translation>
        </message>
        <message>
            <source>Limit switch chain</source>
            <translation>Grenzwertgeberkette</translation>
        </message>
        <message>
            <source>Limit switch chain yes / no</source>
            <translation>Grenzwertgeberkette ja / nein</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nein</translation>
        </message>
        <message>
            <source>Setting dimension E in mm (in the tank)</source>
            <translation>Einstellmaß E in mm (im Tank)</translation>
        </message>
        <message>
            <source>Control dimension Ye in mm (above the tank)</source>
            <translation>Kontrollmaß Ye in mm (über dem Tank)</translation>
        </message>
        <message>
            <source>Setting dimensions</source>
            <translation>Einstellmaße</translation>
        </message>
        <message>
            <source>Setting dimension X in mm (in the tank)</source>
            <translation>Einstellmaß X in mm (im Tank)</translation>
        </message>
        <message>
            <source>Control dimension Y in mm (above the tank)</source>
            <translation>Kontrollmaß Y in mm (über dem Tank)</translation>
        </message>
    </context>
    <context>
        <name>InspectionSelectionDialog</name>
        <message>
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Aktualisieren</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>Applet::FirmwareUpdateM6150</name>
        <message>
            <source>Firmware Update SkarVeth</source>
            <translation>Firmware-Update SkarVeth</translation>
        </message>
    </context>
    <context>
        <name>Applet::FirmwareUpdateQorbsModule</name>
        <message>
            <source>Firmware Update</source>
            <translation>Firmware-Update</translation>
        </message>
        <message>
            <source>Firmware file selected</source>
            <translation>Firmware-Datei ausgewählt</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Please choose a firmware file first.</source>
            <translation>Bitte zuerst eine Firmware-Datei auswählen.</translation>
        </message>
        <message>
            <source>Selected firmware version already installed.</source>
            <translation>Die ausgewählte Firmware-Version ist bereits installiert.</translation>
        </message>
        <message>
            <source>Firmware update started!</source>
            <translation>Firmware-Update gestartet!</translation>
        </message>
        <message>
            <source>Firmware update successful</source>
            <translation>Firmware-Update erfolgreich</translation>
        </message>
        <message>
            <source>The firmware update process has successfully finished!</source>
            <translation>Das Firmware-Update wurde erfolgreich abgeschlossen!</translation>
        </message>
        <message>
            <source>An error occured during the firmware update process</source>
            <translation>Beim Firmware-Update ist ein Fehler aufgetreten</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>Firmware update timed out.</source>
            <translation>Zeitüberschreitung beim Firmware-Update.</translation>
        </message>
        <message>
            <source>Please choose a firmware file</source>
            <translation>Bitte eine Firmware-Datei auswählen</translation>
        </message>
        <message>
            <source>Firmware files</source>
            <translation>Firmware-Dateien</translation>
        </message>
        <message>
            <source>All files</source>
            <translation>Alle Dateien</translation>
        </message>
        <message>
            <source>Device Info</source>
            <translation>Geräteinformationen</translation>
        </message>
        <message>
            <source>Instruction</source>
            <translation>Anleitung</translation>
        </message>
        <message>
            <source>Connect to your QORBs module measurement device</source>
            <translation>Verbinden Sie Ihr QORBs-Modul-Messgerät</translation>
        </message>
        <message>
            <source>When connected, you will see detailed information about your connected device</source>
            <translation>Nach dem Verbinden sehen Sie ausführliche Informationen zum verbundenen Messgerät</translation>
        </message>
        <message>
            <source>Choose the wanted firmware version</source>
            <translation>Wählen Sie die gewünschte Firmware-Version</translation>
        </message>
        <message>
            <source>Start the update process by pressing the button "Start update"</source>
            <translation>Starten Sie das Update mit der Schaltfläche „Start“</translation>
        </message>
        <message>
            <source>Firmware version</source>
            <translation>Firmware-Version</translation>
        </message>
        <message>
            <source>Fetch new versions</source>
            <translation>Neue Versionen abrufen</translation>
        </message>
        <message>
            <source>Load from file</source>
            <translation>Aus Datei laden</translation>
        </message>
    </context>
    <context>
        <name>TamvorinUi::FwUpdateQorbsModuleAppletController</name>
        <message>
            <source>The firmware list is too large.</source>
            <translation>Die Firmware-Liste ist zu groß.</translation>
        </message>
        <message>
            <source>The firmware list names no firmware file.</source>
            <translation>Die Firmware-Liste nennt keine Firmware-Datei.</translation>
        </message>
        <message>
            <source>The firmware list does not name a firmware file.</source>
            <translation>Die Firmware-Liste nennt keine gültige Firmware-Datei.</translation>
        </message>
        <message>
            <source>The firmware list cannot be read.</source>
            <translation>Die Firmware-Liste kann nicht gelesen werden.</translation>
        </message>
    </context>
    <context>
        <name>Applet::FirmwareUpdateDorvantixV1</name>
        <message>
            <source>%1DORVANTIX®%2V1</source>
            <translation>%1DORVANTIX®%2V1</translation>
        </message>
        <message>
            <source>Firmware Update%1</source>
            <translation>Firmware-Update%1</translation>
        </message>
        <message>
            <source>Firmware update successful</source>
            <translation>Firmware-Update erfolgreich</translation>
        </message>
        <message>
            <source>The firmware transmission process has successfully finished!</source>
            <translation>Die Übertragung der Firmware wurde erfolgreich abgeschlossen!</translation>
        </message>
        <message>
            <source>Disconnect your %1 from the PC running this software</source>
            <translation>Trennen Sie Ihr %1 von dem PC, auf dem diese Software läuft</translation>
        </message>
        <message>
            <source>Shutdown and restart your %1 to finish firmware update on the device</source>
            <translation>Schalten Sie Ihr %1 aus und wieder ein, um das Firmware-Update auf dem Messgerät abzuschließen</translation>
        </message>
        <message>
            <source>Make factory settings after the firmware update to activate the new features</source>
            <translation>Stellen Sie nach dem Firmware-Update die Werkseinstellungen her, um die neuen Funktionen zu aktivieren</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>An error occured during the firmware update process</source>
            <translation>Beim Firmware-Update ist ein Fehler aufgetreten</translation>
        </message>
        <message>
            <source>Please try it again</source>
            <translation>Bitte versuchen Sie es erneut</translation>
        </message>
        <message>
            <source>Error on %1 connection</source>
            <translation>Fehler bei der Verbindung mit %1</translation>
        </message>
        <message>
            <source>A connection error occured before the firmware update process has started</source>
            <translation>Vor dem Start des Firmware-Updates ist ein Verbindungsfehler aufgetreten</translation>
        </message>
        <message>
            <source>Please try it again from the beginning</source>
            <translation>Bitte versuchen Sie es von Anfang an erneut</translation>
        </message>
        <message>
            <source>No %1 found.</source>
            <translation>Kein %1 gefunden.</translation>
        </message>
        <message>
            <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
            <translation>Stellen Sie sicher, dass das USB-Kabel oben am %1 eingesteckt ist.</translation>
        </message>
        <message>
            <source>Please use the original (steel blue) USB cable.</source>
            <translation>Bitte verwenden Sie das originale (stahlblaue) USB-Kabel.</translation>
        </message>
        <message>
            <source>If you want to select %1 storage manually click &quot;Ok&quot; else click &quot;Cancel&quot; and proceed with step 1.</source>
            <translation>Wenn Sie den Speicher des %1 selbst auswählen möchten, klicken Sie auf &quot;OK&quot;, sonst auf &quot;Abbrechen&quot; und fahren Sie mit Schritt 1 fort.</translation>
        </message>
        <message>
            <source>Confirm the storage</source>
            <translation>Speicher bestätigen</translation>
        </message>
        <message>
            <source>The drive %1 does not look like the storage of your %2: it holds no &quot;MEMORY&quot; folder.</source>
            <translation>Das Laufwerk %1 sieht nicht wie der Speicher Ihres %2 aus: Es enthält keinen Ordner &quot;MEMORY&quot;.</translation>
        </message>
        <message>
            <source>Copy the firmware package onto this drive only if it is the storage of your %1. Click &quot;Ok&quot; to use it, &quot;Cancel&quot; to choose the storage yourself.</source>
            <translation>Kopieren Sie das Firmware-Paket nur dann auf dieses Laufwerk, wenn es der Speicher Ihres %1 ist. Klicken Sie auf &quot;OK&quot;, um es zu verwenden, oder auf &quot;Abbrechen&quot;, um den Speicher selbst auszuwählen.</translation>
        </message>
        <message>
            <source>Please select %1 storage path</source>
            <translation>Bitte wählen Sie den Speicherpfad des %1</translation>
        </message>
        <message>
            <source>Firmware file selected</source>
            <translation>Firmware-Datei ausgewählt</translation>
        </message>
        <message>
            <source>Step 1</source>
            <translation>Schritt 1</translation>
        </message>
        <message>
            <source>Connect your %1 with your PC</source>
            <translation>Verbinden Sie Ihr %1 mit Ihrem PC</translation>
        </message>
        <message>
            <source>Power on your %1</source>
            <translation>Schalten Sie Ihr %1 ein</translation>
        </message>
        <message>
            <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
            <translation>Verbinden Sie Ihr %1 über ein USB-Kabel Typ C mit dem PC, auf dem diese Software läuft</translation>
        </message>
        <message>
            <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
            <translation>Warten Sie einige Sekunden, bis das Betriebssystem Ihr angeschlossenes %1 eingerichtet hat</translation>
        </message>
        <message>
            <source>Step 2</source>
            <translation>Schritt 2</translation>
        </message>
        <message>
            <source>Start firmware update</source>
            <translation>Firmware-Update starten</translation>
        </message>
        <message>
            <source>Instruction</source>
            <translation>Anleitung</translation>
        </message>
        <message>
            <source>Choose the wanted firmware version</source>
            <translation>Wählen Sie die gewünschte Firmware-Version</translation>
        </message>
        <message>
            <source>Start the update process by pressing the button &quot;Start update&quot;</source>
            <translation>Starten Sie das Update mit der Schaltfläche &quot;Update starten&quot;</translation>
        </message>
        <message>
            <source>Firmware version</source>
            <translation>Firmware-Version</translation>
        </message>
        <message>
            <source>Please choose a firmware package file</source>
            <translation>Bitte wählen Sie eine Firmware-Paketdatei</translation>
        </message>
        <message>
            <source>Firmware package file selected</source>
            <translation>Firmware-Paketdatei ausgewählt</translation>
        </message>
        <message>
            <source>Firmware package selected</source>
            <translation>Firmware-Paket ausgewählt</translation>
        </message>
    </context>
    <context>
        <name>Applet::FirmwareUpdateM2150Device</name>
        <message>
            <source>%1M2150®</source>
            <translation>%1M2150®</translation>
        </message>
        <message>
            <source>Firmware Update%1</source>
            <translation>Firmware-Update%1</translation>
        </message>
        <message>
            <source>Switch your %1 over in update mode</source>
            <translation>Schalten Sie Ihr %1 in den Update-Modus</translation>
        </message>
        <message>
            <source>Connect your %1 with your PC</source>
            <translation>Verbinden Sie Ihr %1 mit Ihrem PC</translation>
        </message>
        <message>
            <source>Power off your %1</source>
            <translation>Schalten Sie Ihr %1 aus</translation>
        </message>
        <message>
            <source>Press and hold the menu/enter key of your %1</source>
            <translation>Halten Sie die Menü-/Enter-Taste Ihres %1 gedrückt</translation>
        </message>
        <message>
            <source>While still holding the right key of your %1, press shortly the power key to start your %1 in update mode</source>
            <translation>Drücken Sie, während Sie die rechte Taste Ihres %1 weiter halten, kurz die Ein/Aus-Taste, um Ihr %1 im Update-Modus zu starten</translation>
        </message>
        <message>
            <source>When your %1 shows &quot;USB&quot; on the display you successfully started your %1 in update mode</source>
            <translation>Wenn Ihr %1 &quot;USB&quot; im Display zeigt, haben Sie Ihr %1 erfolgreich im Update-Modus gestartet</translation>
        </message>
        <message>
            <source>When your %1 does NOT show &quot;USB&quot; on display, please redo the steps above</source>
            <translation>Wenn Ihr %1 NICHT &quot;USB&quot; im Display zeigt, wiederholen Sie bitte die Schritte oben</translation>
        </message>
        <message>
            <source>Make sure that the USB cable is plugged in at the bottom of the %1.</source>
            <translation>Stellen Sie sicher, dass das USB-Kabel unten am %1 eingesteckt ist.</translation>
        </message>
        <message>
            <source>Connect your %1 with the PC running this software by using a MINI USB cable</source>
            <translation>Verbinden Sie Ihr %1 über ein MINI-USB-Kabel mit dem PC, auf dem diese Software läuft</translation>
        </message>
        <message>
            <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
            <translation>Warten Sie einige Sekunden, bis das Betriebssystem Ihr angeschlossenes %1 eingerichtet hat</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>No %1 found.</source>
            <translation>Kein %1 gefunden.</translation>
        </message>
        <message>
            <source>Please use the original (steel blue) USB cable.</source>
            <translation>Bitte verwenden Sie das originale (stahlblaue) USB-Kabel.</translation>
        </message>
        <message>
            <source>Please redo step 2.</source>
            <translation>Bitte wiederholen Sie Schritt 2.</translation>
        </message>
        <message>
            <source>Firmware update successful</source>
            <translation>Firmware-Update erfolgreich</translation>
        </message>
        <message>
            <source>The firmware update process has successfully finished!</source>
            <translation>Das Firmware-Update wurde erfolgreich abgeschlossen!</translation>
        </message>
        <message>
            <source>Disconnect your %1 from the PC running this software</source>
            <translation>Trennen Sie Ihr %1 von dem PC, auf dem diese Software läuft</translation>
        </message>
        <message>
            <source>Please press the power key for more than three seconds to power off your %1</source>
            <translation>Halten Sie die Ein/Aus-Taste länger als drei Sekunden gedrückt, um Ihr %1 auszuschalten</translation>
        </message>
        <message>
            <source>An error occured during the firmware update process</source>
            <translation>Beim Firmware-Update ist ein Fehler aufgetreten</translation>
        </message>
        <message>
            <source>Please try it again</source>
            <translation>Bitte versuchen Sie es erneut</translation>
        </message>
        <message>
            <source>Error on %1 connection</source>
            <translation>Fehler bei der Verbindung mit %1</translation>
        </message>
        <message>
            <source>A connection error occured before the firmware update process has started</source>
            <translation>Vor dem Start des Firmware-Updates ist ein Verbindungsfehler aufgetreten</translation>
        </message>
        <message>
            <source>Please press power key for more than three seconds to power off your %1</source>
            <translation>Halten Sie die Ein/Aus-Taste länger als drei Sekunden gedrückt, um Ihr %1 auszuschalten</translation>
        </message>
        <message>
            <source>Please try it again from the beginning</source>
            <translation>Bitte versuchen Sie es von Anfang an erneut</translation>
        </message>
    </context>
    <context>
        <name>Applet::FirmwareUpdateTools</name>
        <message>
            <source>Details</source>
            <translation>Details</translation>
        </message>
        <message>
            <source>Fetch new versions</source>
            <translation>Neue Versionen holen</translation>
        </message>
        <message>
            <source>Load from file</source>
            <translation>Aus Datei laden</translation>
        </message>
        <message>
            <source>Step %1</source>
            <translation>Schritt %1</translation>
        </message>
        <message>
            <source>Firmware file selected</source>
            <translation>Firmware-Datei ausgewählt</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>Start firmware update</source>
            <translation>Firmware-Update starten</translation>
        </message>
        <message>
            <source>Instruction</source>
            <translation>Anleitung</translation>
        </message>
        <message>
            <source>Choose the wanted firmware version</source>
            <translation>Wählen Sie die gewünschte Firmware-Version</translation>
        </message>
        <message>
            <source>Start the update process by pressing the button &quot;Start update&quot;</source>
            <translation>Starten Sie das Update mit der Schaltfläche &quot;Update starten&quot;</translation>
        </message>
        <message>
            <source>Firmware version</source>
            <translation>Firmware-Version</translation>
        </message>
        <message>
            <source>Please choose a firmware file</source>
            <translation>Bitte wählen Sie eine Firmware-Datei</translation>
        </message>
    </context>
    <context>
        <name>Applet::FirmwareUpdateV1BleModule</name>
        <message>
            <source>%1DORVANTIX®%2V1</source>
            <translation>%1DORVANTIX®%2V1</translation>
        </message>
        <message>
            <source>Firmware Update%1
BLE module</source>
            <translation>Firmware-Update%1
BLE-Modul</translation>
        </message>
        <message>
            <source>Connect your %1 with your PC</source>
            <translation>Verbinden Sie Ihr %1 mit Ihrem PC</translation>
        </message>
        <message>
            <source>Switch your %1 over in update mode</source>
            <translation>Schalten Sie Ihr %1 in den Update-Modus</translation>
        </message>
        <message>
            <source>Power on your %1</source>
            <translation>Schalten Sie Ihr %1 ein</translation>
        </message>
        <message>
            <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
            <translation>Verbinden Sie Ihr %1 über ein USB-Kabel Typ C mit dem PC, auf dem diese Software läuft</translation>
        </message>
        <message>
            <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
            <translation>Warten Sie einige Sekunden, bis das Betriebssystem Ihr angeschlossenes %1 eingerichtet hat</translation>
        </message>
        <message>
            <source>Navigate to Menu Settings -&gt; Bluetooth-Smart %1</source>
            <translation>Öffnen Sie Menü Einstellungen -&gt; Bluetooth-Smart %1</translation>
        </message>
        <message>
            <source>Activate menu point &quot;Bluetooth firmwareupdate&quot;</source>
            <translation>Aktivieren Sie den Menüpunkt &quot;Bluetooth Firmwareupdate&quot;</translation>
        </message>
        <message>
            <source>When your %1 shows a static screen with update information you can start over</source>
            <translation>Wenn Ihr %1 einen festen Bildschirm mit Update-Informationen zeigt, können Sie fortfahren</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>No %1 found.</source>
            <translation>Kein %1 gefunden.</translation>
        </message>
        <message>
            <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
            <translation>Stellen Sie sicher, dass das USB-Kabel oben am %1 eingesteckt ist.</translation>
        </message>
        <message>
            <source>Please use the original (steel blue) USB cable.</source>
            <translation>Bitte verwenden Sie das originale (stahlblaue) USB-Kabel.</translation>
        </message>
        <message>
            <source>Please redo step 1.</source>
            <translation>Bitte wiederholen Sie Schritt 1.</translation>
        </message>
        <message>
            <source>Firmware update successful</source>
            <translation>Firmware-Update erfolgreich</translation>
        </message>
        <message>
            <source>The firmware update process has successfully finished!</source>
            <translation>Das Firmware-Update wurde erfolgreich abgeschlossen!</translation>
        </message>
        <message>
            <source>Disconnect your %1 from the PC running this software</source>
            <translation>Trennen Sie Ihr %1 von dem PC, auf dem diese Software läuft</translation>
        </message>
        <message>
            <source>Toggle checkbox &quot;Bluetooth SMART active&quot; on your %1 and wait until &quot;FW-W&quot; is displayed</source>
            <translation>Schalten Sie das Kontrollkästchen &quot;Bluetooth SMART aktiv&quot; an Ihrem %1 um und warten Sie, bis &quot;FW-W&quot; angezeigt wird</translation>
        </message>
        <message>
            <source>An error occured during the firmware update process</source>
            <translation>Beim Firmware-Update ist ein Fehler aufgetreten</translation>
        </message>
        <message>
            <source>Please try it again</source>
            <translation>Bitte versuchen Sie es erneut</translation>
        </message>
        <message>
            <source>Error on %1 connection</source>
            <translation>Fehler bei der Verbindung mit %1</translation>
        </message>
        <message>
            <source>A connection error occured before the firmware update process has started</source>
            <translation>Vor dem Start des Firmware-Updates ist ein Verbindungsfehler aufgetreten</translation>
        </message>
        <message>
            <source>Please try it again from the beginning</source>
            <translation>Bitte versuchen Sie es von Anfang an erneut</translation>
        </message>
    </context>
    <context>
        <name>TamvorinUi::FirmwareFiles</name>
        <message>
            <source>No firmware file is chosen.</source>
            <translation>Es ist keine Firmware-Datei ausgewählt.</translation>
        </message>
        <message>
            <source>The firmware file %1 does not exist.</source>
            <translation>Die Firmware-Datei %1 existiert nicht.</translation>
        </message>
        <message>
            <source>%1 is not a firmware file.</source>
            <translation>%1 ist keine Firmware-Datei.</translation>
        </message>
        <message>
            <source>The firmware file %1 is empty.</source>
            <translation>Die Firmware-Datei %1 ist leer.</translation>
        </message>
        <message>
            <source>The firmware file %1 cannot be read.</source>
            <translation>Die Firmware-Datei %1 kann nicht gelesen werden.</translation>
        </message>
    </context>
    <context>
        <name>TamvorinUi::FwUpdateEsp32BasedDevicesAppletController</name>
        <message>
            <source>A firmware update is still running.</source>
            <translation>Ein Firmware-Update läuft noch.</translation>
        </message>
        <message>
            <source>The flashing tool %1 cannot be started: %2</source>
            <translation>Das Flash-Programm %1 kann nicht gestartet werden: %2</translation>
        </message>
        <message>
            <source>The flashing tool ended unexpectedly.</source>
            <translation>Das Flash-Programm wurde unerwartet beendet.</translation>
        </message>
        <message>
            <source>The flashing tool ended with code %1.</source>
            <translation>Das Flash-Programm endete mit Code %1.</translation>
        </message>
    </context>
    <context>
        <name>TamvorinUi::FwUpdateM7250AppletController</name>
        <message>
            <source>A firmware update is still running.</source>
            <translation>Ein Firmware-Update läuft noch.</translation>
        </message>
        <message>
            <source>The drive %1 is not confirmed as the instrument&apos;s storage.</source>
            <translation>Das Laufwerk %1 ist nicht als Speicher des Messgeräts bestätigt.</translation>
        </message>
        <message>
            <source>The temporary folder %1 cannot be emptied.</source>
            <translation>Der temporäre Ordner %1 kann nicht geleert werden.</translation>
        </message>
        <message>
            <source>Extracting firmware package file to temporary folder...</source>
            <translation>Firmware-Paket wird in einen temporären Ordner entpackt...</translation>
        </message>
        <message>
            <source>The unpack tool %1 cannot be started: %2</source>
            <translation>Das Entpackprogramm %1 kann nicht gestartet werden: %2</translation>
        </message>
        <message>
            <source>The unpack tool ended unexpectedly.</source>
            <translation>Das Entpackprogramm wurde unerwartet beendet.</translation>
        </message>
        <message>
            <source>The unpack tool ended with code %1.</source>
            <translation>Das Entpackprogramm endete mit Code %1.</translation>
        </message>
        <message>
            <source>Firmware Info:</source>
            <translation>Firmware-Info:</translation>
        </message>
        <message>
            <source>Copying firmware package files to device storage...</source>
            <translation>Dateien des Firmware-Pakets werden auf den Gerätespeicher kopiert...</translation>
        </message>
        <message>
            <source>The firmware package holds a link or an entry outside its folder: %1</source>
            <translation>Das Firmware-Paket enthält eine Verknüpfung oder einen Eintrag außerhalb seines Ordners: %1</translation>
        </message>
        <message>
            <source>The firmware package files could not all be copied to the device storage.</source>
            <translation>Nicht alle Dateien des Firmware-Pakets konnten auf den Gerätespeicher kopiert werden.</translation>
        </message>
    </context>
</TS>

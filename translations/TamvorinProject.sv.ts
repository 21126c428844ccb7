<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Tamvorin::ActionType</name>
    <message>
        <source>Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnecting device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing serial data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading GATT data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing GATT data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing GATT descriptor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::Connection</name>
    <message numerus="yes">
        <source>Found %n device(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBc</name>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth Service Discovery Error %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth Socket Error %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBle</name>
    <message>
        <source>BLE Controller Error %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLE Service Error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionDemo</name>
    <message>
        <source>Demo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionDongle</name>
    <message>
        <source>Switching to command mode failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminating connections failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid device address %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionFile</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionStaticData</name>
    <message>
        <source>Static Data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionType</name>
    <message>
        <source>Unknown connection type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth LE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth LE (Dongle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth LE (Service Dongle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static Data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::ContactLabels</name>
    <message>
        <source>Contact name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Street</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Street No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceDataType</name>
    <message>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure-Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure-End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure-Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valve-Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valve-End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valve-Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating-Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure-Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T3 - T4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T 0:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T 0:15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T 0:30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T 0:45</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T 1:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T 1:30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T 2:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T 2:30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2 max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor ID 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor ID 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor ID 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor ID 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Revision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bootloader Revision</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceLabels</name>
    <message>
        <source>Manufacturer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fabrication number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HW version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceSettings</name>
    <message>
        <source>The saved device settings could not be read (%1). The default settings are used; the unreadable file was kept as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved validation values do not fit the validation table and were replaced by the defaults; the previous file was kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the application data folder is not set up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not keep a copy of %1 as %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::Dongle</name>
    <message>
        <source>Dongle already connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t connect to dongle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to dongle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dongle not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t disconnect from dongle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected from dongle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t write to dongle, dongle not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing to dongle failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::ErrorType</name>
    <message>
        <source>No error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access to local adapter not possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access to device not possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received invalid data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is already a connected device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interruption requested</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not implemented</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::GenericLabels</name>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::InspectionLabels</name>
    <message>
        <source>Maintainer signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::LocationLabels</name>
    <message>
        <source>Building</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apartment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat generator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location specific comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture of Location</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::M6150MeasurementApplication</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M4150</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pyrovane R2/R2x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitot Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leakage Rate Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leakproofing Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluegas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paddle Wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zephlon Actual Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zephlon Interval Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO Ambient Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BImSchV Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draft Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O2/CO Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legionella Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaspressure Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boiler Calorimetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leakage Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNI 10389 Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dust Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OENORM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exhaustcheck Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dust-Classify Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ventilation Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4-Pa Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO Decret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Losses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qorbs Switcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VOC Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swiss METAS Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differential Temperature Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2 Ambient Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EC/pH Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KORVASTACK R2 Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>44. BImSchV Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluegas measurement with mean values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anode test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bacterial load measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refrigerant leakage measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNI 10389-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cisternax measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Sensor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsFirmwareUpdater</name>
    <message>
        <source>Firmware transfer to sensor modules is not available in this version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsSensorStatusDescription</name>
    <message>
        <source>No Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AD Converter Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cable Defect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cable Shortened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::TitleLabels</name>
    <message>
        <source>Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing device information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinApplication</name>
    <message>
        <source>Companion program for portable measuring instruments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit as soon as the window shows its first frame.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinApplication::TamvorinLinkController</name>
    <message>
        <source>Companion program for the portable measuring instruments of Quelvaris: live values, data logger, instrument memory, instrument settings and firmware updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customers, locations and measurements can neither be shown nor stored until the problem is solved. If it persists, contact support by e-mail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file could not be read completely and was replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previous file was kept at %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Applet</name>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInput</name>
    <message>
        <source>Search Customers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Framework</name>
    <message>
        <source>Select item or enter text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit data field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid number format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input text is too long</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementInput</name>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ServiceSharePage</name>
    <message>
        <source>Device specific data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service reason</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

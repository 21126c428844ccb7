<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enter password</source>
            <translation type="unfinished" />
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
            <source>No export format is available in this version of the program.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Saved as %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open folder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Data Console</source>
            <translation type="unfinished" />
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
        <message>
            <source>Unit number</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Status1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Temperature 1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Temperature 2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Temperature difference</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Relative humidity</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Absolute humidity</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dew point</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>O2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CO</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CO2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>H2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NO</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NOx</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NO2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SO2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CO referenced</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NO referenced</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NOx referenced</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CO emission referenced</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Efficiency Hi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Efficiency</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Losses</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Excess air</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>O2 reference</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fuel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CO2 max (fuel parameter)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>HiHg (fuel parameter)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C (fuel parameter)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>D (fuel parameter)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A2 (fuel parameter)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>B (fuel parameter)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Measurement type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Smoke number 1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Smoke number 2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Smoke number 3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Oil residue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Memory pointer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Temperature boiler</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Temperature 1 min</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Temperature 1 max</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Temperature 2 min</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Temperature 2 max</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pressure min</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pressure max</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Poissoness index Cenelec – GIC</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Poissoness index Gastec – GIG</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>QORB</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Flow</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Volume flow</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CO cross-section</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SO2 referenced</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Flow loss</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sheath loss</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Extra loss</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Diameter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Power</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>O2 annular gap</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CO annular gap</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Draft annular gap</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Temperature air annular gap</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dust emission referenced</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dust</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dust emission referenced uncertainty</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CO emission referenced uncertainty</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>O2 mean value (30sec)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ratio CO/CO2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NO2 referenced</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Volume</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>O2 mean value</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CO mean value</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Speed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Heat quantity</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Heat flow</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Acceleration x-direction</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Acceleration y-direction</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Acceleration z-direction</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Height</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Gas leakage</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Leakage rate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Leakage</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CH4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CH4 max</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Oil pressure</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TVOC</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TVOC max</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TVOC CO2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TVOC CO2 max</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pressure (data array)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Efficiency net</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Efficiency gross</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Efficiency Hs</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Efficiency Hs+</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Settling time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Measurement time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Measurement medium</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pipeline volume</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Result</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pressure sensor type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sensor ID</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CO emission ref. minus uncertainty</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dust mean value</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dust emission ref. minus uncertainty</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Electrical conductivity</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Salinity</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Total dissolved solids – TDS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pH</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CO2 mean value</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NOx emission referenced</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NOx emission ref. uncertainty</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device producer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware version</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware release date</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Factory ID</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Operation time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Next service</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Leasing end</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Serial number</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>MIN device ID</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>QORBs sens serial</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bootloader version</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hardware revision</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Technician</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Comment</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dataset main entry</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dataset sub entry 1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dataset sub entry 2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dataset sub entry 3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dataset sub entry 4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dataset sub entry 5</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dataset sub entry 6</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dataset sub entry 7</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NO2 mean value</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NO mean value</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Water hardness</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Losses uncertainty</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Current</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Voltage</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Heating time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Switch-off time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Resistance</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Electrical power</source>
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
            <translation type="unfinished" />
        </message>
        <message>
            <source>The device settings hold no entry "%1"; the values were not stored.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the entry "%1" is missing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the entry "%1" is there %2 times</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the number of the user fuel "%1" is not 1 to 6</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the user fuel "%1" has an unknown fuel type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the service place is not a number of up to five digits</source>
            <translation type="unfinished" />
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
            <translation type="unfinished" />
        </message>
        <message>
            <source>The firmware file is too large for a sensor module (%1 bytes, at most %2).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The firmware file is empty.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Starting firmware update</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sending firmware data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware verification</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware update complete</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware update aborted</source>
            <translation type="unfinished" />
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
        <name>TamvorinApplication</name>
        <message>
            <source>Companion program for portable measuring instruments.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quit as soon as the window shows its first frame.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Switch the Demo transport on (demo instruments).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show the library's other applets, for analysers and sensor modules alike.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Database use of the library view: -1 none, 0 measurement collections, 1 project management.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>--db-usage-mode takes -1, 0 or 1, not "%1".</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>--db-usage-mode applies to the library view only (--library-view); it is ignored.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinApplication::TamvorinLinkController</name>
        <message>
            <source>Companion program for the portable measuring instruments of Quelvaris: live values, data logger, instrument memory, instrument settings and firmware updates.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Database</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The database could not be opened.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Customers, locations and measurements can neither be shown nor stored until the problem is solved. If it persists, contact support by e-mail.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The database file could not be read completely and was replaced.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The previous file was kept at %1.</source>
            <translation type="unfinished" />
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
        <message>
            <source>The file could not be saved: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Nothing has been exported yet.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The PDF report could not be created.</source>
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
            <translation type="unfinished" />
        </message>
        <message>
            <source>Do you really want to leave this applet? Data that has not been stored will be lost.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Disclaimer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Privacy policy</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Do you want to quit the application?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Missing media permissions</source>
            <translation type="unfinished" />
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
            <source>Previous page</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Next page</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A measurement is running or has not been stored. Quit anyway? Data that has not been stored will be lost.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Widen the applet list</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Narrow the applet list</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show or hide the applet list</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>More actions</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Share</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Project management</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stored measurements</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Do you really want to leave the current applet?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>All unsaved data will be lost.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Do you really want to quit the application?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The app is not allowed to use the media gallery.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The media gallery is used to choose custom logos or images.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Do you want to change media permissions in app settings?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error loading image</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>App could not load image from gallery.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please check permissions in app settings.</source>
            <translation type="unfinished" />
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
        <message>
            <source>No value</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show no value on this axis</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OK</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show the values at the marker</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show two graphs on the page</source>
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
        <message>
            <source>%1: %2</source>
            <extracomment>Why a transport failed: the action (e.g. "Searching devices") and the error.</extracomment>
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
            <translation type="unfinished" />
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
        <message>
            <source>Status log</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The status log is empty.</source>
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
        <name>TamvorinUi::FolderOpener</name>
        <message>
            <source>The folder %1 does not exist.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The file manager "%1" could not be started.</source>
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
            <source>Clear the search</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Filename</source>
            <translation type="unfinished" />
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
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sign &amp; Share</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Order</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Location name</source>
            <translation type="unfinished" />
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
        <name>TamvorinUi::SkarvethAppletController</name>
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
        <name>Tamvorin::ReportXmlDataController</name>
        <message>
            <source>Measurement date</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Customer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Company</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>avg.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>min.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>max.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::WebSocketServer</name>
        <message>
            <source>Server</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Client refused, origin not allowed: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Client refused, max. clients connected: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Max. clients connected: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New client connected: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Client</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Message: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Status</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Message too large, connection closed: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Client disconnected: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Resume accepting clients: %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::DataConverterModel</name>
        <message>
            <source>JSON-CBOR</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Empty</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>no output</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>german association of chimney sweeps</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No M6150 device connected.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Selected fuel is not supported.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Selected measurement program is not supported.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The analyser data did not arrive within %1 ms.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The analyser data could not be read: %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::LoggerExportCsvTask</name>
        <message>
            <source>No file name was given.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The folder %1 does not exist.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The CSV file %1 could not be written: %2</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Applet::DataLogger</name>
        <message>
            <source>Reading description</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reading measurement values</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reading</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Visualizing data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Finished</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Log file import aborted</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Data Logger</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show log info</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select file directly</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Storing logging process</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Storing part %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Storing successful</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Logging process exists already</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot read logging process</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot create local logging process</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export logging process aborted</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Exporting log as CSV</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CSV export succesful</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Importing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Storage path:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No storage detected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Storage capacity: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 % free</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select logging process</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Storage management</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Log info</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Progress</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Use local drive</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please choose a log file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Log files (*.xml *.XML)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Log file selected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Storage mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>QORBs interface</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Skarveth SD card</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Local drive</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Loading logging processes%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enter date for search</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Store logging process</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Do you want to store current selected logging process on harddisk?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove logging process</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Do you want to remove selected logging process?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No logging process selected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot write logging process</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Log meta data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Log duration [hh:mm:ss]</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Log interval [mm:ss]</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Log start time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Log end time</source>
            <translation type="unfinished" />
        </message>
        <message numerus="yes">
            <source>%n file(s)</source>
            <translation type="unfinished">
                <numerusform />
                <numerusform />
            </translation>
        </message>
        <message>
            <source>From %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>to %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::LoggedDataImportTask</name>
        <message>
            <source>Can't read file %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>File %1 has unexpected file format.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>File %1 has unknown file format.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::LoggerStorage</name>
        <message>
            <source>The link file %1 cannot be read.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The logged files %1 cannot be removed.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The link file %1 is read-only.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The link file %1 cannot be written: %2</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::Collection</name>
        <message>
            <source>Measurement collections</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Loading...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No measurement data available</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Project Management</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::DownloadDialog</name>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Download is in progress. Do not close dialog.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Checking download</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Downloading </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Download finished</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Current download</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Download progress</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OK</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::SharePage</name>
        <message>
            <source>New</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Share all</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Next</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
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
    </context>
    <context>
        <name>TamvorinUi::SignatureDialog</name>
        <message>
            <source>Download</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Signature</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Load</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The picture could not be loaded.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reset</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OK</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The signature could not be taken from the screen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please turn your device to landscape format to create a signature</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::DatePickerItem</name>
        <message>
            <source>Today</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OK</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::ImageFileWriter</name>
        <message>
            <source>No file name was given for the picture.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"%1" is not a plain file name; the picture was not saved.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No folder was given for the picture "%1".</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>There is no picture to save as "%1".</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"%1" names no known picture format.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot create the folder %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot write %1: %2</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::LocationInput</name>
        <message>
            <source>Load picture</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Capture picture</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::TimePickerDialog</name>
        <message>
            <source>Set Time</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::TimePickerItem</name>
        <message>
            <source>Hours</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Minutes</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Applet::DataConsole</name>
        <message>
            <source>Data Console</source>
            <extracomment>Applet title, do not translate</extracomment>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Applet::DataConsoleApplet</name>
        <message>
            <source>Received serial data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copied log to clipboard</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Detail log</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Input controls</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Data to send</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Send</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Commands to send</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose command to send</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Automatic send time [ms]</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Send automatic active</source>
            <translation type="unfinished" />
        </message>
        <message numerus="yes">
            <source>millisecond(s)</source>
            <translation type="unfinished">
                <numerusform />
                <numerusform />
            </translation>
        </message>
    </context>
    <context>
        <name>Applet::RemoteControl</name>
        <message>
            <source>Remote Control</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::M7250RemoteDisplay</name>
        <message>
            <source>Starting the remote display program …</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connecting to the remote display program …</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No remote display program is set.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The remote display program "%1" was not found.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The remote display program could not be started: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The remote display program does not answer.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The remote display program has ended.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The connection to the remote display program was lost.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The image memory of the remote display could not be set up.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::ConnectionSerial</name>
        <message>
            <source>Connection to %1 lost: %2</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::CustomerCompany</name>
        <message>
            <source>Customer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Customer no.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Facility no.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::ServiceCompany</name>
        <message>
            <source>Service Company</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::CustomerInputInterface</name>
        <message>
            <source>The customer could not be saved.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The changes to the customer could not be saved.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The customer could not be deleted.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::LocationInputInterface</name>
        <message>
            <source>The location could not be saved.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The changes to the location could not be saved.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The location could not be deleted.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::MeasurementDataController</name>
        <message>
            <source>The measurement could not be saved: there is no database.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The measurement could not be saved: the database is not open.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The measurement could not be saved in the database.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The measurement could not be saved in the database: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The measurement could not be saved: the file %1 could not be copied into its folder (%2).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The measurement could not be deleted from the database.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The measurement could not be saved: its report could not be prepared (%1).</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::MeasurementFiles</name>
        <message>
            <source>the file does not exist</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the folder cannot be created</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>no file is named</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::LoggerConfigApplication</name>
        <message>
            <source>None</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Alert on higher value</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Alert on lower value</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Manual</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Automatic on selected date / time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Automatic on higher value</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Automatic on lower value</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Automatic after start duration</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Automatic after duration</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Storage full</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ring buffer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Low power</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Normal power</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>With sound</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No sound</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unknown</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::LoggerConfigExport</name>
        <message>
            <source>The profile has no sensor module.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The profile name must not contain "=", ";" or a line break.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The start trigger needs a date and time.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The start trigger needs a measured value.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The stop trigger needs a date and time.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The stop trigger needs a measured value.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No logger storage is connected.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No profile is chosen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The profile has no valid number.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The folder %1 could not be created.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The profile could not be written to %1: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The profile has no sensor module or no valid number.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The folder %1 could not be deleted.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Applet::FirmwareUpdateQorbsDevice</name>
        <message>
            <source>%1QORBs®%2device</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connect your %1 with your PC</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Use the QORBs QL23 Logger together with your %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Make sure that the QORBs interface containing USB port is plugged in at the bottom of the %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware Update%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Switch your %1 over in update mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Power off your %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Press and hold the right key (enter key) of your %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>While still holding the right key of your %1, press the left key (back key) to start your %1 in update mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>When your %1 shows a white screen which doesn't change, you successfully started your %1 in update mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>When your %1 does NOT show a static white screen, please redo the steps above</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No %1 found.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please use the original (steel blue) USB cable.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please redo step 2.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware update successful</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The firmware update process has successfully finished!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Disconnect your %1 from the PC running this software</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please press the left key (back key) for more than three seconds to power off your %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>An error occured during the firmware update process</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please try it again</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error on %1 connection</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A connection error occured before the firmware update process has started</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please try it again from the beginning</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::DataLoggerAppletController</name>
        <message>
            <source>The CSV file cannot be exported before the applet is ready.</source>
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
            <source>Measurement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>report</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::DataLoggerConfig</name>
        <message>
            <source>OK</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Applet::FirmwareUpdateM6150</name>
        <message>
            <source>Firmware Update SkarVeth</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Applet::FirmwareUpdateQorbsModule</name>
        <message>
            <source>Firmware Update</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware file selected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Information</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please choose a firmware file first.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Selected firmware version already installed.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware update started!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware update successful</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The firmware update process has successfully finished!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>An error occured during the firmware update process</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware update timed out.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please choose a firmware file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware files</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>All files</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device Info</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Instruction</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connect to your QORBs module measurement device</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>When connected, you will see detailed information about your connected device</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose the wanted firmware version</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Start the update process by pressing the button "Start update"</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware version</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fetch new versions</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Load from file</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::FwUpdateQorbsModuleAppletController</name>
        <message>
            <source>The firmware list is too large.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The firmware list names no firmware file.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The firmware list does not name a firmware file.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The firmware list cannot be read.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::PdfReportRun</name>
        <message>
            <source>The reports folder %1 cannot be created.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::ReportRenderer</name>
        <message>
            <source>The report data file %1 is missing.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The report data file %1 cannot be read: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The report data file %1 is damaged: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Only report templates from files can be rendered.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No report template was given.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The report template %1 is missing.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The report template %1 cannot be read: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The report template %1 is damaged: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The PDF file %1 cannot be written: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The page header and footer of %1 leave no room for the report.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The PDF file %1 cannot be written.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tamvorin::ReportTemplate</name>
        <message>
            <source>Line %1: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"%1" is not a size for %2.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"%1" does not name a parameter or a column.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unknown condition "%1".</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Conditions are nested too deeply.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unknown element "%1" in a row.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Expected a row, found "%1".</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The template is empty.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Line %1, column %2: %3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This is not a report template.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The font size must be above zero.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A table needs a datasource and a detail.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unknown element "%1" in the body.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::ApplicationController</name>
        <message>
            <source>No report was created: reports are made from a measurement applet.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::LocationLabels</name>
        <message>
            <source>Description</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Result</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Applet::DeviceSettingsCalibrationBeacon</name>
        <message>
            <source>Searching calibration beacon</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Calibration beacon detected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Initialize uart connection</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Initialize calibration beacon</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Transmit calibration data to devices</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stop data transmission</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error detected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close uart connection</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Calibration beacon for Dorvantix V1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sending identification data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sending validation step %1 / %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remaining time %1 seconds</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Validation mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Calibration</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Be sure that you filled in your calibration data correctly</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Set the Dorvantix V1 into service mode for calibration via calibration beacon</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Activate scanning for calibration beacon on the devices</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Activate transmission of the former entered calibration data via calibration beacon</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Validation wizard</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Set the amount of steps for gas-, pressure- and temperature validation steps</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fill the validation values table with your data e.g: gas values step 1 to 5 represent gas values in row 1 to 5</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose the configurations to send from the table</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Activate the transmission and wait until the data from the table is transmitted</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Gas validation steps</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pressure validation steps</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Temperature validation steps</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Activate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Deactivate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device validation data exported</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device validation export failed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Calibration beacon</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Applet::DeviceSettingsSkarvethApplet</name>
        <message>
            <source>Export</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Calibrate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SkarVeth service settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Entered service address exceeds max possible length!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Entered service address has too much lines!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The service password key is not configured on this computer.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please wait %1 seconds before the next try.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enter valid user password</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enter valid service identification numbers</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Calibration settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Service address export successful</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Service address export failed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Service date export successful</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Service date export failed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Calibration settings export successful</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Calibration settings export failed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Service address</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enter valid address for service point</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Send</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device calibration</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose device type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Service place and date</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>User ID (initials)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Gas calibration</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>O2/CO</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>H2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NO</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CO high</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SO2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>XSens</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pressure calibration</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Temperature calibration</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SkarVeth device settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A user fuel name must not contain ";", "$" or a line break.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Entered printer address exceeds max possible length!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Entered printer address has too much lines!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Printer address export successful</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Printer address export failed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>User fuels export successful</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>User fuels export failed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Printer address</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enter valid address for printer output</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>User fuels</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose user fuel to modify</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>User fuel name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>user fuel will be deleted</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>User fuel type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enter number</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Exports cannot be stored in the program folder. Please choose another folder.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please check format: %1 lines with max %2 characters</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The characters ";" and "$" cannot be sent to the device.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Too many characters entered in line %1!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please choose a location to store device setting</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New settings transmitted successfully</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Transmission failed, please try again!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connection to device lost. Please reconnect to device and try again!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enter your service identification numbers and user password.
Service place number has 5 digits.
User id consists of your initial letters.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PW (10 signs)</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Applet::FirmwareUpdateDorvantixV1</name>
        <message>
            <source>%1DORVANTIX®%2V1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware Update%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware update successful</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The firmware transmission process has successfully finished!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Disconnect your %1 from the PC running this software</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Shutdown and restart your %1 to finish firmware update on the device</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Make factory settings after the firmware update to activate the new features</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>An error occured during the firmware update process</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please try it again</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error on %1 connection</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A connection error occured before the firmware update process has started</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please try it again from the beginning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No %1 found.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please use the original (steel blue) USB cable.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>If you want to select %1 storage manually click "Ok" else click "Cancel" and proceed with step 1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Confirm the storage</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The drive %1 does not look like the storage of your %2: it holds no "MEMORY" folder.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copy the firmware package onto this drive only if it is the storage of your %1. Click "Ok" to use it, "Cancel" to choose the storage yourself.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please select %1 storage path</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware file selected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Step 1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connect your %1 with your PC</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Power on your %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Step 2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Start firmware update</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Instruction</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose the wanted firmware version</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Start the update process by pressing the button "Start update"</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware version</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please choose a firmware package file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware package file selected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware package selected</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Applet::FirmwareUpdateM2150Device</name>
        <message>
            <source>%1M2150®</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware Update%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Switch your %1 over in update mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connect your %1 with your PC</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Power off your %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Press and hold the menu/enter key of your %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>While still holding the right key of your %1, press shortly the power key to start your %1 in update mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>When your %1 shows "USB" on the display you successfully started your %1 in update mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>When your %1 does NOT show "USB" on display, please redo the steps above</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Make sure that the USB cable is plugged in at the bottom of the %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connect your %1 with the PC running this software by using a MINI USB cable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No %1 found.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please use the original (steel blue) USB cable.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please redo step 2.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware update successful</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The firmware update process has successfully finished!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Disconnect your %1 from the PC running this software</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please press the power key for more than three seconds to power off your %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>An error occured during the firmware update process</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please try it again</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error on %1 connection</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A connection error occured before the firmware update process has started</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please press power key for more than three seconds to power off your %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please try it again from the beginning</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Applet::FirmwareUpdateTools</name>
        <message>
            <source>Details</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fetch new versions</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Load from file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Step %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware file selected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Start firmware update</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Instruction</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose the wanted firmware version</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Start the update process by pressing the button "Start update"</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware version</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please choose a firmware file</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Applet::FirmwareUpdateV1BleModule</name>
        <message>
            <source>%1DORVANTIX®%2V1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware Update%1
BLE module</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connect your %1 with your PC</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Switch your %1 over in update mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Power on your %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Navigate to Menu Settings -&gt; Bluetooth-Smart %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Activate menu point "Bluetooth firmwareupdate"</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>When your %1 shows a static screen with update information you can start over</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No %1 found.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please use the original (steel blue) USB cable.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please redo step 1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware update successful</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The firmware update process has successfully finished!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Disconnect your %1 from the PC running this software</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Toggle checkbox "Bluetooth SMART active" on your %1 and wait until "FW-W" is displayed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>An error occured during the firmware update process</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please try it again</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error on %1 connection</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A connection error occured before the firmware update process has started</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please try it again from the beginning</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::FirmwareFiles</name>
        <message>
            <source>No firmware file is chosen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The firmware file %1 does not exist.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 is not a firmware file.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The firmware file %1 is empty.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The firmware file %1 cannot be read.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::FwUpdateEsp32BasedDevicesAppletController</name>
        <message>
            <source>A firmware update is still running.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The flashing tool %1 cannot be started: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The flashing tool ended unexpectedly.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The flashing tool ended with code %1.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TamvorinUi::FwUpdateM7250AppletController</name>
        <message>
            <source>A firmware update is still running.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The drive %1 is not confirmed as the instrument's storage.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The temporary folder %1 cannot be emptied.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Extracting firmware package file to temporary folder...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The unpack tool %1 cannot be started: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The unpack tool ended unexpectedly.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The unpack tool ended with code %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware Info:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copying firmware package files to device storage...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The firmware package holds a link or an entry outside its folder: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The firmware package files could not all be copied to the device storage.</source>
            <translation type="unfinished" />
        </message>
    </context>
</TS>

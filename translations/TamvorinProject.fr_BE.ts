<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_BE">
<context>
    <name>Applet::About</name>
    <message>
        <source>Extended mode enabled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project management mode enabled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended mode disabled!
Wrong password!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended mode disabled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock extended mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Applet title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::AirFlow</name>
    <message>
        <source>Air Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter valid shape dimensions before proceeding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape of test object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross section of test object [m²]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start air flow measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>circular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitot factor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::AirQuality</name>
    <message>
        <source>Indoor Air Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place the sensor in fresh air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for some seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the &quot;Start calibration&quot; button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::AnodeTest</name>
    <message>
        <source>Anode test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure the boiler is filled with water. This is the only way to perform an anode test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Disconnect the connection cable between the anode and the boiler from the connection point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Clamp the red measuring cable to the anode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Clamp the black measuring cable to the boiler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anode status display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept anode status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anode OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anode error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::AppletManager</name>
    <message>
        <source>Applet Manager</source>
        <extracomment>Applet title</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::BacterialLoad</name>
    <message>
        <source>Bacterial load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bacterial load display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch bacterial load limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom command: (starts with &apos;Z_&apos; e.g.: &apos;Z_SV_104&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A command must start with &quot;Z_&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A command may only contain printable ASCII characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A command may have at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands to the module are offered in service or admin mode only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>limit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::ContactData</name>
    <message>
        <source>Contact data</source>
        <extracomment>Applet title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact data saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::CustomerDbSkarvethApplet</name>
    <message>
        <source>SkarVeth customer database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 customers exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select customer from list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drive %1 has no memory folder. &quot;New database&quot; creates it there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to add new database entry?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to edit current database entry?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save new database entry?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to overwrite current database entry?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete current database entry?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Du you want to create a new database on devices SD-card? All data will be deleted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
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
    <message>
        <source>Select input field assignment for device database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to replace the customer database on %1 by the marked customers? The previous database is kept as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::DataConsole</name>
    <message>
        <source>Data Console</source>
        <extracomment>Applet title, do not translate</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::DataConsoleApplet</name>
    <message>
        <source>Received serial data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied log to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data to send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands to send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose command to send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic send time [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send automatic active</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>millisecond(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Applet::DataLogger</name>
    <message>
        <source>Reading description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading measurement values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualizing data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log file import aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show log info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select file directly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storing logging process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storing part %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storing successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging process exists already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read logging process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create local logging process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export logging process aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting log as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV export succesful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No storage detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage capacity: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 % free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select logging process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use local drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a log file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log files (*.xml *.XML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log file selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QORBs interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skarveth SD card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading logging processes%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter date for search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store logging process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to store current selected logging process on harddisk?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove logging process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to remove selected logging process?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No logging process selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write logging process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log meta data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log duration [hh:mm:ss]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log interval [mm:ss]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log end time</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>From %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log interval of the file (%1 s) is not valid; the chart shows the values %2 s apart.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::DataLoggerConfig</name>
    <message>
        <source>Data Logger Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit logger configuration for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxmum amount of configurations for %1 reached!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration could not be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to add a new configuration for current selected %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to remove current configuration?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save current configuration changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to discard current configuration changes? Configuration changes will not be saved!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datalogger configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select logger configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current selected QORBs sens information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select QORBs sens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected QORBs sens</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::DataViewSection</name>
    <message>
        <source>Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min / Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::DeviceDataView</name>
    <message>
        <source>Read more details...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::DeviceMemorySkarvethApplet</name>
    <message>
        <source>SkarVeth measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import SkarVeth memory content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device memory content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove SkarVeth memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to remove current selected SkarVeth memory from local hard disk?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please use a plain folder name without %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To import SkarVeth memory content from your device storage to local hard drive enter a name for a new local entry or choose existing name to overwrite local SkarVeth content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SkarVeth memory name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select existing names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose skarveth memory storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading contents from </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No stored measurements in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove SkarVeth memory block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to remove selected SkarVeth memory block from %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a folder; it is not removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be removed completely.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skarveth device storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a name for the local copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is no plain folder name: please use no %2 and no control characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; must not start or end with a space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no block folder of the memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data folder of the program is not known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A copy is running already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The memory could not be copied to &quot;%1&quot;, or it holds nothing to copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The memory was copied to &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no local copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No memory is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement &quot;%1&quot; cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settling time &quot;%1&quot; of the measurement is not a time of minutes and seconds; it is not marked.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::DeviceSettingsCalibrationBeacon</name>
    <message>
        <source>Searching calibration beacon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration beacon detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize uart connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize calibration beacon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmit calibration data to devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop data transmission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close uart connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration beacon for Dorvantix V1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending identification data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending validation step %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining time %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be sure that you filled in your calibration data correctly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the Dorvantix V1 into service mode for calibration via calibration beacon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate scanning for calibration beacon on the devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate transmission of the former entered calibration data via calibration beacon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the amount of steps for gas-, pressure- and temperature validation steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill the validation values table with your data e.g: gas values step 1 to 5 represent gas values in row 1 to 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the configurations to send from the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate the transmission and wait until the data from the table is transmitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas validation steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure validation steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature validation steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device validation data exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device validation export failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration beacon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::DeviceSettingsSkarvethApplet</name>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SkarVeth service settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entered service address exceeds max possible length!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entered service address has too much lines!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service password key is not configured on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait %1 seconds before the next try.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter valid user password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter valid service identification numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service address export successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service address export failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service date export successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service date export failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration settings export successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration settings export failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter valid address for service point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose device type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service place and date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User ID (initials)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O2/CO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XSens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SkarVeth device settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A user fuel name must not contain &quot;;&quot;, &quot;$&quot; or a line break.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entered printer address exceeds max possible length!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entered printer address has too much lines!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer address export successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer address export failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User fuels export successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User fuels export failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter valid address for printer output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User fuels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose user fuel to modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User fuel name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user fuel will be deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User fuel type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exports cannot be stored in the program folder. Please choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check format: %1 lines with max %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The characters &quot;;&quot; and &quot;$&quot; cannot be sent to the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many characters entered in line %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a location to store device setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New settings transmitted successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmission failed, please try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection to device lost. Please reconnect to device and try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your service identification numbers and user password.
Service place number has 5 digits.
User id consists of your initial letters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PW (10 signs)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateDorvantixV1</name>
    <message>
        <source>%1DORVANTIX®%2V1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Update%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware transmission process has successfully finished!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutdown and restart your %1 to finish firmware update on the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make factory settings after the firmware update to activate the new features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to select %1 storage manually click &quot;Ok&quot; else click &quot;Cancel&quot; and proceed with step 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm the storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drive %1 does not look like the storage of your %2: it holds no &quot;MEMORY&quot; folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the firmware package onto this drive only if it is the storage of your %1. Click &quot;Ok&quot; to use it, &quot;Cancel&quot; to choose the storage yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select %1 storage path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a firmware package file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware package file selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware package selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateM2150Device</name>
    <message>
        <source>%1M2150®</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Update%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press and hold the menu/enter key of your %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press shortly the power key to start your %1 in update mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When your %1 shows &quot;USB&quot; on the display you successfully started your %1 in update mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When your %1 does NOT show &quot;USB&quot; on display, please redo the steps above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the bottom of the %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using a MINI USB cable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please press the power key for more than three seconds to power off your %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please press power key for more than three seconds to power off your %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateM6150</name>
    <message>
        <source>Firmware Update SkarVeth</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateQorbsDevice</name>
    <message>
        <source>%1QORBs®%2device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the QORBs QL23 Logger together with your %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure that the QORBs interface containing USB port is plugged in at the bottom of the %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Update%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press and hold the right key (enter key) of your %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press the left key (back key) to start your %1 in update mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When your %1 shows a white screen which doesn&apos;t change, you successfully started your %1 in update mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When your %1 does NOT show a static white screen, please redo the steps above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please press the left key (back key) for more than three seconds to power off your %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateQorbsModule</name>
    <message>
        <source>Firmware Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a firmware file first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected firmware version already installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update started!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to your QORBs module measurement device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When connected, you will see detailed information about your connected device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetch new versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateTools</name>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetch new versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateV1BleModule</name>
    <message>
        <source>%1DORVANTIX®%2V1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Update%1
BLE module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigate to Menu Settings -&gt; Bluetooth-Smart %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate menu point &quot;Bluetooth firmwareupdate&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When your %1 shows a static screen with update information you can start over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please redo step 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle checkbox &quot;Bluetooth SMART active&quot; on your %1 and wait until &quot;FW-W&quot; is displayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::FourPaTest</name>
    <message>
        <source>4Pa Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1: Connect hoses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect the capillary hoses to the QORBs sens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue hose on positive pressure connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white hose on negative pressure connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2: Lay hoses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lay the white capillary hose (negative) through the window seal or door rebate to the outside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the blue capillary tube in the installation room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 3: Set Zero point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set the zero point when the window / door is open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 4: Start measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch on the fireplace and exhaust air system (maximum output) and open the window / door</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement procedure for 5 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 seconds with the window / door open (= zero line)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 seconds with the window / door closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement time reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to stop current measurement?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::GasLeakage</name>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor overloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas sensor is overloaded. For restarting the sensor, please do the following steps:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the sensor to fresh air and wait for some seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press and release the &quot;Power&quot; button of your measurement device and wait for the sensor to restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Pressing the &quot;Power&quot; button of your measurement device while your sensor is still exposed to gas can cause sensor damage.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::GenericData</name>
    <message>
        <source>Generic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::Humidity</name>
    <message>
        <source>Humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::HydraulicBalancing</name>
    <message>
        <source>Enter name of local SkarVeth memory (e.g. device serial)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hydraulic Balancing</source>
        <extracomment>Applet title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the bypass on the measurement device by turning the wheel to the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative pressure difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have the measuring hoses been correctly connected to the system and measuring device?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is the valve flowing correctly?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The valve catalogue holds sample values, not the manufacturers&apos; figures. Check the Kvs value against the data sheet of the valve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select valve manufacturer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select valve type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select valve design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kvs value for flow measurement</source>
        <extracomment>Kvs = flow factor. Don&apos;t change until absolutely sure.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum differential pressure [kPa]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect measurement device to system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect measurement device with system you want to test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 3</source>
        <extracomment>Vent = Remove air from system</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vent the pressure system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the bypass on the measurement device by turning the wheel to the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait until the connecting hoses are vented</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Zero Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set the zero point while bypass is opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close bypass on measurement device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open all consumers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the pump to proportional mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset all valves to a theoretical pressure loss of 10 kPa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valve settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify valve setting for correct flow measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current valve setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Kv value from valve setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start balancing by adjusting the flow of the valve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop measurement when flow value is correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valve adjustment results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter results of valve adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual volume flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter volume flow in [m³/h]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kvs value not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set a valid Kvs value before proceeding. Value must be greater than 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The valve catalogue could not be read: no valve can be chosen. Enter the Kvs value of the valve by hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valve description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual flow value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kvs value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min diff. pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::HygieneFlushing</name>
    <message>
        <source>Hygiene Flushing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a number greater than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1: Measurement settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water line type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum measurement volume [l]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum measurement duration [s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature range for constancy [K]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start hygiene flushing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement volume has been reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement duration reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement duration has been reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature constancy reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature constancy has been reached. Do you want to finish the measurement?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement is invalid because valid volume cannot be determinated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NPW (non-potable water)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature constancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum temperature difference</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::LeakageRate</name>
    <message>
        <source>Leakage Rate Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assume volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your reference volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the line volume by removing the reference volume (carefully pull the syringe) and confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for compensation time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept measurement or restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For correct measurement a valid line volume is needed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stabilization phase started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume determination ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume determination is not possible! Pressure difference is too low.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume determination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start pressure [hPa]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End pressure [hPa]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determined gas line volume [l]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the impression valve on the measuring device before setting the zero point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2: Apply test pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose operating pressure from list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test pressure [hPa]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply test pressure to system and start measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 3: Volume determination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose between manual volume input or automatic volume determination of the gas line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual volume input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic volume determination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas line volume [l]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference volume [ml]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 4: Measurement settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After automatic volume determination add the formerly removed reference volume again to the line volume (carefully push the syringe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stabilization Time [min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Time [min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference operating pressure [hPa]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 5: Start measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start leakage rate test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparation data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlimited usability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduced usability (check system within 4 weeks)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No usability (system must be taken out of operation immediately)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference operating pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::LoadTest</name>
    <message>
        <source>Load Test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::NormativePressureTests</name>
    <message>
        <source>Normative pressure tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure test preparations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a valid test pressure before starting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before continuing apply selected test pressure to pressure system!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 preparations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nominal size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pipelines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before removing the hoses, carefully release the pressure in the system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field of usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select operating pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enter valid value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressurize system with set test pressure: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start measurement after applying test pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select field of usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select pressure test for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drinking water dry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drinking water wet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heating and cooling systems dry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heating and cooling systems wet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water pipe dry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water pipe wet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LPG systems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVGW TRGI load test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVGW TRGI tightness test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVGW-G2 pressure measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ÖVGW-G K63 tightness test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZVSHK tightness test dry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZVSHK load test dry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVGW tightness test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZVSHK solidity test wet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZVSHK tightness test wet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVGW solidity test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVGW end test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BTGA tightness test dry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BTGA load test dry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test dry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suissetec tightness test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suissetec solidity test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BTGA load test wet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test wet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 load test dry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 tightness test dry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 pressure test wet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / EN 806-4:2010 pressure test wet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVFG-TRF solidity test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVFG-TRF tightness test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inert gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>propane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; 100l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;= 100l &lt; 200l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;= 200l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supply line per 1m³</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (10 min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (60 min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 + MOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;= 200l &lt; 300l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;= 300l &lt; 400l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;= 400l &lt; 500l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;= 500l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;= DN50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt; DN50 &lt;= DN100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; 50l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;= 50l &lt; 100l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;= 100l &lt; 150l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;= 150l &lt; 200l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;= 200l &lt; 250l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;= 250l &lt; 300l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;= 300l &lt; 350l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;= 350l &lt; 400l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>operating pressure, max 6 bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metal, multilayer composite and PVC piping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PP, PE, PE-X, PB pipelines (as well as combined metal and multilayer composite pipelines)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>operating pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.3 x max. operating pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipelines not buried</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipelines partially or completely buried</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h/m³</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure loss</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::Pressure</name>
    <message>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::ProjectManagementApplet</name>
    <message>
        <source>Project Management</source>
        <extracomment>Applet title</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::Pyrovane</name>
    <message>
        <source>Water in device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pyrovane R2/R2x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q-flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::QRCode</name>
    <message>
        <source>QR%1Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QORBs®%1device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera scanner could not be loaded. Please install the program again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the QR code of the measuring instrument in front of the camera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill in your reason for the service request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share the information as pdf file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the pdf file to your local service partner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QORBs®%1device is not supported by this applet. Please use our app &quot;Tamvorin pulse&quot; instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SkarVeth measurement devices are not supported by this applet. Please use our app &quot;Tamvorin link&quot; instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR Code not compatible with this applet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR Code error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::RemoteControl</name>
    <message>
        <source>Remote Control</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::Settings</name>
    <message>
        <source>Settings</source>
        <extracomment>Applet title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service company values saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo size and format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. size: 45 x 11 mm (auto scale for bigger logos)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image formats: BMP, JPG, PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The signature could not be saved; the signature saved before stays.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::Skarveth</name>
    <message>
        <source>SkarVeth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>graph data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Console</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::TamvorinUi</name>
    <message>
        <source>QORBs sens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::Temperature</name>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(T2 - T1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::TemperatureProfile</name>
    <message>
        <source>Temperature profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Pyrovane R2/R2x should be rinsed again with cold water from the previous tapping point after EVERY PWH measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slightly turn on the cold water at the tapping point and press the &quot;Start PWC measurement&quot; button to start the measurement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternatively, the power button on the Pyrovane R2/R2x can be used to start the measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then turn on the cold water fully at the tapping point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start PWH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PWC measurement started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PWH measurement started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occured during cold water measurement. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occured during hot water measurement. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 liters have been reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To start the PWH (hot water) measurement, slightly turn on the hot water and press the &quot;Start PWH measurement&quot; button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternatively, press the power button on the Pyrovane R2/R2x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then turn on the hot water fully at the tapping point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the &quot;Stop measurement&quot; button to end the measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cold water temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot water temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature at %1 l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration for %1 l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature after 30s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::ThermalDisinfection</name>
    <message>
        <source>Thermal disinfection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1: Preparations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn the water tap on hot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on the hot water and start the measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal disinfection requires a water temperature of 70 °C and a rinsing time of 3 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start thermal disinfection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal disinfection complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal disinfection minimum duration has been reached. Do you want to finish the measurement?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water in device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration from</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::Tightness</name>
    <message>
        <source>Stabilization phase started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select line volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allowed Pressure Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 3: Connect device to system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 4: Pressurize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tightness Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select test object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressurize System and start measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drinking water pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heating pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underfloor heating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oil pipe</source>
        <translation>Conduite mazout</translation>
    </message>
    <message>
        <source>Sewage pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solar pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inert gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; 100l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;= 100l &lt; 200l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;= 200l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::Tutorial</name>
    <message>
        <source>Back to overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial</source>
        <extracomment>Applet title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect QORBs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For switching on, press and hold down for two seconds the multi-purpose key of the QORBs device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The flashing blue LED indicates the search for a Bluetooth Smart connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your type of measurement device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start search for the device. The QORBs must be on while the search is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the required QORBs. When the connection is established, the colour of the LED at the QORBs LED changes from blue to green.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the required measurement applet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To change the unit, select the menu &quot;Change units&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the required unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you finished your measurement, switch to the &quot;Share&quot; page of your applet to share your measurement data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the &quot;Share&quot; page, you can open further sections to enter details of your company, your customer or the measurement location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the section &quot;Service Company&quot;, you can enter details of your company, add your company&apos;s logo and your own signature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the sections &quot;Customer&quot; and &quot;Location&quot;, you can enter details of your customer and the measurement location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the section &quot;Measurement&quot;, you can add a comment, ask for a customer signature before the final export or add an additional photo to your measurement report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finally, press the &quot;Share&quot; button to create and share your report.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Applet::WaterQuality</name>
    <message>
        <source>Water Quality</source>
        <extracomment>Applet title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untreated water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Softened water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demineralised water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH increase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemical additives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrated PTS value approaches the valid limit. The pH measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrated K-Factor low approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrated K-Factor high approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTS value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K-Factor low is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K-Factor high value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EC calibration value is completely outside the defined range! The measuring device must be reset to factory default. Please renew your calibration fluid before performing the next calibration after factory reset. If the error persists, the pH / EC sensor has been used up and must be replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calibration was not possible due to wrong calibration fluid. Please renew your calibration fluid before performing the next calibration. If the error persists, the pH/EC sensor has been used up and must be replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot change operation mode! Calibration is in progress!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration is not possible! Currently no %1 connected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot change mode! Operation is in progress!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 calibration ended with error! Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 calibration succesful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>out of bounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EC calibration started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PH calibration started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EC calibration value stable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PH calibration value stable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EC calibration value unstable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PH calibration value unstable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For correct pH calibration calibrate now %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 calibration ended with temperature error! All following %1 measurements will be uncorrect. Try calibration again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluid error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor used up, please replace the sensor head.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 PTS error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EC calibration ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH calibration succesful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not calibrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please calibrate your %1 first before you use it for measurements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual hardness input required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error. Please start measurement again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose measurement mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose calibration mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1: Prepare fluids for %1 calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shake bottles containing buffer solution and %1 calibration solution before every usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill buffer and %1 calibration solution into the plastic beakers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the bottles immediately after filling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For an exact %1 calibration, the probe must be conditioned in the %1 calibration solution for approx. 4 minutes. Then renew the %1 calibration solution for the %1 calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conditioning progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2: Clean %1 before %2 calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean the probe carefully by dipping it several times in the cleaning liquid supplied and then dry the probe with a cloth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 3: Prepare %1 for %2 calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place the probe holder on the supplied measuring cup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dip the probe in the %1 calibration solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before calibration by quickly shaking the probe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH 10 calibration allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual total hardness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your selected water treatment is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To determine the total hardness, a sample must be titrated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rinse the test tube thoroughly with the water to be tested</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill the test tube up to the 5 ml mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the titration solution drop by drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of drops until the color changes corresponds to the total hardness in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual hardness %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>approaching limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K-Factor low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K-Factor high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage of Slope (PTS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TDS Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Temperature [°C]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1: Clean %1 before %2 measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For an exact EC measurement, the probe must be conditioned in the sample for approx. 4 minutes. Then renew the sample for the measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2: Prepare %1 for %2 measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dip the probe in the sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before measurement by quickly shaking the probe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement duration will be 2 minutes: 1 minute EC, 1 minute pH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute EC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute pH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose water treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water hardness (manual)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Quality additional information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TDS factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature coefficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference temperature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>QORBs®%1device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QORBs®%1module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select your handle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your applet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form::DeviceCustomerDbEntry</name>
    <message>
        <source>Entry name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub tag 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub tag 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub tag 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub tag 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub tag 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub tag 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub tag 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The instrument does not allow &quot;;&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The instrument does not allow line breaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected database entry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form::Lsp</name>
    <message>
        <source>Functional test of limit switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Individual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit switch chain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit switch chain yes / no</source>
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
        <source>Setting dimension E in mm (in the tank)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control dimension Ye in mm (above the tank)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting dimension X in mm (in the tank)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control dimension Y in mm (above the tank)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit switch check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer / Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting dimension X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control dimension Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting dimension E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control dimension Ye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electrical function test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wet test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InspectionSelectionDialog</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProductPageLink</name>
    <message>
        <source>For more information about Pyrovane®</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For more information about compatible pressure QORBs®</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For more information about compatible QORBs®</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discover the possibilities with Pyrovane®</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discover the World of QORBs® for professional line testing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discover the World of QORBs®</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QrCodeOverlay</name>
    <message>
        <source>Scan barcode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RawDataView</name>
    <message>
        <source>Copy to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <name>Tamvorin::ConnectionSerial</name>
    <message>
        <source>Connection to %1 lost: %2</source>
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
    <name>Tamvorin::CustomerCompany</name>
    <message>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::DataConverterModel</name>
    <message>
        <source>JSON-CBOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>german association of chimney sweeps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No M6150 device connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected fuel is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected measurement program is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The analyser data did not arrive within %1 ms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The analyser data could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::DesktopShareUtils</name>
    <message>
        <source>The file to save does not exist: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be saved as %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No save dialog is available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceData</name>
    <message>
        <source>MMM d yyyy</source>
        <extracomment>The form of an instrument&apos;s firmware date in reports, a Qt date format (MMM is the English month name).</extracomment>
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
    <message>
        <source>Battery status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dew point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO referenced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO referenced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOx referenced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO emission referenced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Efficiency Hi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Losses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excess air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O2 reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2 max (fuel parameter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HiHg (fuel parameter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C (fuel parameter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D (fuel parameter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A2 (fuel parameter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B (fuel parameter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoke number 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoke number 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoke number 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oil residue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature boiler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature 1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature 1 max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature 2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature 2 max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poissoness index Cenelec – GIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poissoness index Gastec – GIG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QORB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO cross-section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SO2 referenced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheath loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O2 annular gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO annular gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draft annular gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature air annular gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dust emission referenced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dust emission referenced uncertainty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO emission referenced uncertainty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O2 mean value (30sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio CO/CO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO2 referenced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O2 mean value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO mean value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceleration x-direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceleration y-direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceleration z-direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas leakage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leakage rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leakage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH4 max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oil pressure</source>
        <translation>Pression mazout</translation>
    </message>
    <message>
        <source>TVOC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TVOC max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TVOC CO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TVOC CO2 max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure (data array)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Efficiency net</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Efficiency gross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Efficiency Hs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Efficiency Hs+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settling time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipeline volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure sensor type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO emission ref. minus uncertainty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dust mean value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dust emission ref. minus uncertainty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salinity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total dissolved solids – TDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2 mean value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOx emission referenced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOx emission ref. uncertainty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device producer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware release date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leasing end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIN device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QORBs sens serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware revision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technician</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dataset main entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dataset sub entry 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dataset sub entry 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dataset sub entry 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dataset sub entry 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dataset sub entry 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dataset sub entry 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dataset sub entry 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO2 mean value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO mean value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water hardness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Losses uncertainty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heating time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch-off time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrical power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitot factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>avg value</source>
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
    <name>Tamvorin::DeviceMemory</name>
    <message>
        <source>The customer database &quot;%1&quot; cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: the file is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A measurement of the memory block &quot;%1&quot; is not listed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be kept as &quot;%2&quot;; nothing was written.</source>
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
    <message>
        <source>The saved device settings are not fit for use: %1. The default settings are used with the entries that fit; the previous file was kept as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device settings hold no entry &quot;%1&quot;; the values were not stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is there %2 times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the number of the user fuel &quot;%1&quot; is not 1 to 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the user fuel &quot;%1&quot; has an unknown fuel type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the service place is not a number of up to five digits</source>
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
    <name>Tamvorin::FileWrite</name>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::FuelNames</name>
    <message>
        <source>No. 2 Oil</source>
        <translation>Mazout</translation>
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
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggedDataImportTask</name>
    <message>
        <source>Can&apos;t read file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 has unexpected file format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 has unknown file format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link file of %1 ends early; the log processes after its end are not listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 ends early; only its readable part is shown.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfig</name>
    <message>
        <source>No configuration is chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the configuration a name before saving it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfigApplication</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert on higher value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert on lower value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic on selected date / time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic on higher value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic on lower value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic after start duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic after duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring buffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfigExport</name>
    <message>
        <source>The profile has no sensor module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile name must not contain &quot;=&quot;, &quot;;&quot; or a line break.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start trigger needs a date and time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start trigger needs a measured value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stop trigger needs a date and time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stop trigger needs a measured value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No logger storage is connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No profile is chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile has no valid number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile could not be written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile has no sensor module or no valid number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerExportCsvTask</name>
    <message>
        <source>No file name was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CSV file %1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerStorage</name>
    <message>
        <source>The link file %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logged files %1 cannot be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link file %1 is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link file %1 cannot be written: %2</source>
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
    <name>Tamvorin::PdfReportRun</name>
    <message>
        <source>The reports folder %1 cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::ProjectManagement</name>
    <message>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsFirmwareUpdater</name>
    <message>
        <source>The firmware file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware file is too large for a sensor module (%1 bytes, at most %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting firmware update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending firmware data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware verification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update aborted</source>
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
    <message>
        <source>Tilt angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt Angle Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportRenderer</name>
    <message>
        <source>The report data file %1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report data file %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report data file %1 is damaged: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only report templates from files can be rendered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No report template was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report template %1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report template %1 is damaged: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page header and footer of %1 leave no room for the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportTemplate</name>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a size for %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not name a parameter or a column.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown condition &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conditions are nested too deeply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in a row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected a row, found &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a report template.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font size must be above zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A table needs a datasource and a detail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in the body.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportXmlDataController</name>
    <message>
        <source>Measurement date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>avg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tamvorin::ServiceCompany</name>
    <message>
        <source>Service Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo</source>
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
    <name>Tamvorin::WebSocketServer</name>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client refused, origin not allowed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client refused, max. clients connected: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. clients connected: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New client connected: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message too large, connection closed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client disconnected: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume accepting clients: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client does not read, connection closed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client idle, connection closed: %1</source>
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
    <message>
        <source>Switch the Demo transport on (demo instruments).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the library&apos;s other applets, for analysers and sensor modules alike.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database use of the library view: -1 none, 0 measurement collections, 1 project management.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--db-usage-mode takes -1, 0 or 1, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--db-usage-mode applies to the library view only (--library-view); it is ignored.</source>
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
        <translation>Les clients, les sites et les mesures ne peuvent être ni affichés ni enregistrés tant que le problème n&apos;est pas résolu. S&apos;il persiste, contactez le support par e-mail.</translation>
    </message>
    <message>
        <source>The database file could not be read completely and was replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previous file was kept at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data folder of the program cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements, customers, settings and exports cannot be saved until it can be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files of the program could not be read and were replaced by the files supplied with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unreadable files were kept:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previous settings were kept. Make room on the drive and change the setting again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file could not be read and was written anew.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unreadable file was kept at %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Applet</name>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incompatible measurement device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The currently connected measurement device is incompatible with this applet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please connect with a compatible measurement device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change applet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Connection Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No instrument connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect an instrument on the Connections page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerBase</name>
    <message>
        <source>No Restrictions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export format %1 is not implemented.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report cannot be created before the applet is ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported file doesn&apos;t contain any measurement data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please start recording a graph to get a non-empty CSV export file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has been exported yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF report could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF report was saved, but it could not be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerM6150</name>
    <message>
        <source>M4150 R2 series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement cannot be exported before the applet is ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export format %1 is not available in this version of the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The XML file could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerQorbs</name>
    <message>
        <source>QORBs measurement devices</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletStatusView</name>
    <message>
        <source>Show Connection Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applet Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading device data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device compatible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not compatible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received measurement data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading measurement data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Application</name>
    <message>
        <source>Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting compatible applet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing compatible applets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Applet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing to connections applet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leaving Applet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing media permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for new software version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for new version failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software is up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New version for %1 available: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on the following link to download the new version from the internet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A measurement is running or has not been stored. Quit anyway? Data that has not been stored will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widen the applet list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Narrow the applet list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the applet list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to leave the current applet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to quit the application?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The app is not allowed to use the media gallery.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The media gallery is used to choose custom logos or images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to change media permissions in app settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App could not load image from gallery.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check permissions in app settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect the analyser on the Connections page first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available at the moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ApplicationController</name>
    <message>
        <source>No report was created: reports are made from a measurement applet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no report %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ButtonTips</name>
    <message>
        <source>Previous file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from the collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose from the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit or save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About the logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ChartView</name>
    <message>
        <source>Measurement values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No values selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time interval for measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum measurement duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum number of measurements shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autoscaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure graph views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration y-axis 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration y-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration y-axis 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration for graph </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show no value on this axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the values at the marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show two graphs on the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The values are fixed while a measurement is recorded and after it. &quot;Reset&quot; on the graph page lets you choose them again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis settings: values shown and range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The interval cannot change while a measurement is recorded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Collection</name>
    <message>
        <source>Measurement collections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No measurement data available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill in %1 and save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CompatibleDevicesView</name>
    <message>
        <source>Compatible Measurement Devices</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ConnectionControl</name>
    <message>
        <source>Connection types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Why a transport failed: the action (e.g. &quot;Searching devices&quot;) and the error.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ConnectionHelp</name>
    <message>
        <source>Connection problems troubleshooting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Bluetooth on your computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check whether Bluetooth is switched on in the system settings of your computer and whether a Bluetooth adapter is present.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The app is using Bluetooth LE to communicate with your measurement device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate connection type &quot;Bluetooth LE&quot; in the app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check whether you have marked the &quot;Bluetooth LE&quot; checkbox in the &quot;Connection types&quot; settings in the app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow access to Bluetooth and the USB dongle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Linux the Bluetooth service (BlueZ) must be running, and your user needs read and write access to the device files of the USB dongle and the serial ports:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Bluetooth service is started with &quot;systemctl start bluetooth&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The USB dongle is a &quot;/dev/hidraw&quot; device; ask your administrator for a udev rule that lets your user use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial ports need membership of the group &quot;dialout&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Further troubleshooting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the app still doesn&apos;t find or doesn&apos;t connect to your measurement device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpair (&quot;Remove&quot;) your measurement device in the Bluetooth settings of your operating system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch the measurement device off and on again and press &quot;Reset connections&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinstall this app.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInput</name>
    <message>
        <source>Search Customers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill in all required customer information before you add a new customer!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to overwrite current customer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to create a new customer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to edit current selected customer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer %1 updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer %1 added!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer %1 %2 selected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputInterface</name>
    <message>
        <source>The customer could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes to the customer could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The customer could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputSection</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataLoggerAppletController</name>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataLoggerConfig</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select QORBs sens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger profile name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger interval for measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification for alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start trigger measurement value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start trigger auto start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start trigger auto start value higher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start trigger auto start value lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop trigger measurement value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop trigger auto stop duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop trigger auto stop date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop trigger auto start value higher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop trigger auto stop value lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert trigger measurement value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert trigger value higher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert trigger value lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QORBs sens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select alert trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure alert trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select measurement value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert on value higher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert on value lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General logger settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit selection of measurement values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select unit for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QORBs device operation modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select storage mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select power mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select alert notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select start trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure start trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger auto start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger auto start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start log on value higher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start log on value lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select stop trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure stop trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop log after duration (max 150 h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger auto stop date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger auto stop time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop log on value higher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop log on value lower</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataView</name>
    <message>
        <source>No data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewData</name>
    <message>
        <source>Title cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewSection</name>
    <message>
        <source>Measurement Data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DatePickerItem</name>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DbActionsPage</name>
    <message>
        <source>Do you really want to overwrite current database?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File format error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database file not found or database file has no correct suffix (*.db) !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Tamvorin.db with correct suffix (*.db) !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database file not found or csv template file has no correct suffix (*.csv) !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export csv template with correct suffix (*.csv) !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database file succesfully imported!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database file could not be imported!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database file succesfully exported!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database file could not be exported!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data from CSV succesfully imported!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Csv-Template file succesfully exported!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Csv-Template file could not be exported!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose database file (*.db)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose csv template file (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import/share database from/to another Tamvorin proof installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database file status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import database from csv file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share *.csv template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no datasets below its header line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dataset %1 could not be saved. Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dataset %1 of %2 imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The imported datasets could not be stored. Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another import is still running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No target file was chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup of the current database could not be written. Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a database of this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current database is in use by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current database could not be replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The restored database could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a database of this program: it lacks %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceControl</name>
    <message>
        <source>Search for devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Device Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring devices using BLE must first be paired via the Windows Bluetooth settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The status log is empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceInfoSection</name>
    <message>
        <source>Measurement Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceMemory</name>
    <message>
        <source>Invalid entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for SkarVeth memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On DORVANTIX V1 export the datatabase in the memory menu first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter entry name for search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device memory block:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceMemorySkarvethAppletController</name>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device_memory_data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DownloadDialog</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download is in progress. Do not close dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ExportService</name>
    <message>
        <source>report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to prepare measurement data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AppletController not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FileDownload</name>
    <message>
        <source>Invalid download address: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused to download over an insecure connection: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No destination file given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 exists already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file at %1 is larger than %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server answered %1 for %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FirmwareFiles</name>
    <message>
        <source>No firmware file is chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware file %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a firmware file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderOpener</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file manager &quot;%1&quot; could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderShareService</name>
    <message>
        <source>The file to save does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be copied to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be saved as %1.</source>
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
    <message>
        <source>Clear the search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot be changed here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateEsp32BasedDevicesAppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The flashing tool %1 cannot be started: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The flashing tool ended unexpectedly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The flashing tool ended with code %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateM7250AppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drive %1 is not confirmed as the instrument&apos;s storage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be emptied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting firmware package file to temporary folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unpack tool %1 cannot be started: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unpack tool ended unexpectedly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unpack tool ended with code %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying firmware package files to device storage...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware package holds a link or an entry outside its folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware package files could not all be copied to the device storage.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateQorbsModuleAppletController</name>
    <message>
        <source>The firmware list is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware list names no firmware file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware list does not name a firmware file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware list cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ImageFileWriter</name>
    <message>
        <source>No file name was given for the picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name; the picture was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folder was given for the picture &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no picture to save as &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no known picture format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInput</name>
    <message>
        <source>Load picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete current customer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill in all required information before you add a new measurement location!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report has room for %1 characters per field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location %1 updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location %1 added!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be sure that you have selected a customer!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to overwrite current location?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apartment %1 in building %2 selected!</source>
        <extracomment>the arguments are the names of apartment and building</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Measurement Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete current location?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInputInterface</name>
    <message>
        <source>The location could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes to the location could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The location could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationLabels</name>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::M7250RemoteDisplay</name>
    <message>
        <source>Starting the remote display program …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to the remote display program …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remote display program is set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remote display program &quot;%1&quot; was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remote display program could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remote display program does not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remote display program has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the remote display program was lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image memory of the remote display could not be set up.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementDataController</name>
    <message>
        <source>The measurement could not be saved: there is no database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement could not be saved: the database is not open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement could not be saved: the file %1 could not be copied into its folder (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement could not be deleted from the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement could not be saved: its report could not be prepared (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: the disk of the database is full.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementFiles</name>
    <message>
        <source>the file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file is named</source>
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
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No measurement graphs available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add customer signature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagement</name>
    <message>
        <source>Measuring point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring point for new measurement selected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign &amp; Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>processing pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>processing finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement added to order!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signature required but SharePage is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill in valid customer information!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New customer added!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current customer updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not store the customer!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill in valid project location information!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New project location added!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current project location updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not store the project location!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill in valid measuring point information!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New measuring point added!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current measuring point updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not store the measuring point!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill in valid order information!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New order added!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current order updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not store the order!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected rooms: %1, Selected inspections: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available measurements: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No measurement available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No customer selected. Add or select a customer first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No location selected. Add or select a location first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose measuring points for current order: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select measuring points for next measurement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>building</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>measuring points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search orders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search locations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>measurement pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill in valid room information!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New room added!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current room updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not store the room!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete current customer and all corresponding orders, locations, rooms and measuring points?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete current location and all corresponding rooms and measuring points?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete current order and all corresponding references to locations, rooms and measuring points?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No room selected. Add or select a room first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available measuring points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete current measuring point?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projectmanagement description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project management description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Create a new customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Add locations/buildings to the customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add rooms and measurement points to the location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Create an order for the selected customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select measurement points (all points can be selected using the &apos;Checkbox&apos; button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the selection of measurement points using the &apos;Save&apos; button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create the order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Start a Pyrovane R2/R2x measurement applet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Perform measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the customer in the pop-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on &apos;Orders&apos; and select the order just created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a measurement point and perform the measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. Save and finalize the measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the test result, add a comment or photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the measurement to the project using &apos;Add&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the measurement using &apos;Save&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &apos;Next&apos; to proceed to the next measurement at the next measurement point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finalize the order using &apos;Sign &amp; Share&apos; and share the measurements in a complete PDF measurement report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add and edit customers, locations, rooms and measurement points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate orders and then assign locations, rooms and the corresponding measuring points to an order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the desired measurement applet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the measurement point for the measurement in the upcoming popup after applet start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting project data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit measuring point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to store selection of measurement points to current order?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to clear selection of measurement points from current order?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete current room and all corresponding measuring points?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No order selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No measurements available for export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagementInterface</name>
    <message>
        <source>The order could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project location could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The room could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measuring point could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes to the order could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes to the project location could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes to the room could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes to the measuring point could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The order could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project location could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measuring point could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The room could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project records could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::QrCodeAppletController</name>
    <message>
        <source>No Restrictions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::RawDataView</name>
    <message>
        <source>Raw data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data</source>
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
    <message>
        <source>Service request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SharePage</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum allowed number (%1) of stored measurements reached! Do you want to clear current stored measurements?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete all measurements?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ongoing measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to share unfinished measurement results?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement? Your current measurement has not yet been saved!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting all measurements to PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting current measurement to PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting in format: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export progress: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF-Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF export canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type your preferred pdf filename without .pdf suffix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The filename can&apos;t contain any of the following characters:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SignatureDialog</name>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The signature could not be taken from the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please turn your device to landscape format to create a signature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SkarvethAppletController</name>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::StatusView</name>
    <message>
        <source>%1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Received %n byte(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Data packages received/requested: %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> failed (ERROR: %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> succeed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TemperatureProfileAppletController</name>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TightnessAppletController</name>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TimePickerDialog</name>
    <message>
        <source>Set Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TimePickerItem</name>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::UnitChangeDialog</name>
    <message>
        <source>Change units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing unit will reset measurement data.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::WaterQualityAppletController</name>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TamvorinUi::WizardExpert</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

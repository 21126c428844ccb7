<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>Applet::About</name>
    <message>
        <source>Extended mode enabled!</source>
        <translation>Udvidet tilstand aktiveret!</translation>
    </message>
    <message>
        <source>Project management mode enabled!</source>
        <translation>Projektstyringstilstand aktiveret!</translation>
    </message>
    <message>
        <source>Extended mode disabled!
Wrong password!</source>
        <translation>Udvidet tilstand deaktiveret!
Forkert adgangskode!</translation>
    </message>
    <message>
        <source>Extended mode disabled!</source>
        <translation>Udvidet tilstand deaktiveret!</translation>
    </message>
    <message>
        <source>Unlock extended mode</source>
        <translation>Lås udvidet tilstand op</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Indtast adgangskode</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Applet title</extracomment>
        <translation>Om</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Imprint</source>
        <translation>Kolofon</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Status Log</source>
        <translation>Statuslog</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Ansvarsfraskrivelse</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privatlivspolitik</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Tak til</translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation>Tredjepartslicenser</translation>
    </message>
</context>
<context>
    <name>Applet::AirFlow</name>
    <message>
        <source>Air Flow</source>
        <translation>Luftstrøm</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Please enter valid shape dimensions before proceeding.</source>
        <translation>Indtast gyldige mål for prøveobjektet, før du fortsætter.</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Målefase startet</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Målefase afsluttet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Der opstod en fejl under målefasen. Prøv igen.</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Eksperttilstand</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Tryk</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Volumenstrøm</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Trin 1: Indstil nulpunkt</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nulpunkt</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Indstil nulpunktet, mens måleinstrumentet er trykløst</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>Trin 2: Måleindstillinger</translation>
    </message>
    <message>
        <source>Shape of test object</source>
        <translation>Prøveobjektets form</translation>
    </message>
    <message>
        <source>Diameter [mm]</source>
        <translation>Diameter [mm]</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Længde [mm]</translation>
    </message>
    <message>
        <source>Width [mm]</source>
        <translation>Bredde [mm]</translation>
    </message>
    <message>
        <source>Cross section of test object [m²]</source>
        <translation>Prøveobjektets tværsnit [m²]</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>Trin 3: Start måling</translation>
    </message>
    <message>
        <source>Start air flow measurement</source>
        <translation>Start luftstrømsmåling</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Forberedelser</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Måling</translation>
    </message>
    <message>
        <source>not defined</source>
        <translation>ikke defineret</translation>
    </message>
    <message>
        <source>circular</source>
        <translation>rund</translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation>rektangulær</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Værdi mangler</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Ugyldig værdi</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Yderligere oplysninger</translation>
    </message>
    <message>
        <source>Test shape</source>
        <translation>Prøveobjektets form</translation>
    </message>
    <message>
        <source>Cross section</source>
        <translation>Tværsnit</translation>
    </message>
    <message>
        <source>Pitot factor</source>
        <translation>Pitotfaktor</translation>
    </message>
</context>
<context>
    <name>Applet::AirQuality</name>
    <message>
        <source>Indoor Air Quality</source>
        <translation>Indeklima</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Allow calibration</source>
        <translation>Tillad kalibrering</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Opvarmning</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Place the sensor in fresh air</source>
        <translation>Anbring sensoren i frisk luft</translation>
    </message>
    <message>
        <source>Wait for some seconds</source>
        <translation>Vent nogle sekunder</translation>
    </message>
    <message>
        <source>Press the &quot;Start calibration&quot; button</source>
        <translation>Tryk på knappen »Start kalibrering«</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
</context>
<context>
    <name>Applet::AnodeTest</name>
    <message>
        <source>Anode test</source>
        <translation>Anodetest</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Connection scheme</source>
        <translation>Tilslutningsdiagram</translation>
    </message>
    <message>
        <source>Make sure the boiler is filled with water. This is the only way to perform an anode test</source>
        <translation>Sørg for, at beholderen er fyldt med vand. Kun sådan kan en anodetest udføres</translation>
    </message>
    <message>
        <source>1. Disconnect the connection cable between the anode and the boiler from the connection point</source>
        <translation>1. Afbryd forbindelseskablet mellem anoden og beholderen ved tilslutningspunktet</translation>
    </message>
    <message>
        <source>2. Clamp the red measuring cable to the anode</source>
        <translation>2. Klem det røde målekabel fast på anoden</translation>
    </message>
    <message>
        <source>3. Clamp the black measuring cable to the boiler</source>
        <translation>3. Klem det sorte målekabel fast på beholderen</translation>
    </message>
    <message>
        <source>Anode status display</source>
        <translation>Visning af anodestatus</translation>
    </message>
    <message>
        <source>Accept anode status</source>
        <translation>Anvend anodestatus</translation>
    </message>
    <message>
        <source>Anode OK</source>
        <translation>Anode OK</translation>
    </message>
    <message>
        <source>Anode error</source>
        <translation>Anode defekt</translation>
    </message>
</context>
<context>
    <name>Applet::AppletManager</name>
    <message>
        <source>Applet Manager</source>
        <extracomment>Applet title</extracomment>
        <translation>Applet-styring</translation>
    </message>
</context>
<context>
    <name>Applet::BacterialLoad</name>
    <message>
        <source>Bacterial load</source>
        <translation>Kimbelastning</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Bacterial load display</source>
        <translation>Visning af kimbelastning</translation>
    </message>
    <message>
        <source>Switch bacterial load limit</source>
        <translation>Skift grænseværdi for kimbelastning</translation>
    </message>
    <message>
        <source>Custom command: (starts with &apos;Z_&apos; e.g.: &apos;Z_SV_104&apos;)</source>
        <translation>Egen kommando: (starter med &apos;Z_&apos;, f.eks.: &apos;Z_SV_104&apos;)</translation>
    </message>
    <message>
        <source>A command must start with &quot;Z_&quot;.</source>
        <translation>En kommando skal starte med &quot;Z_&quot;.</translation>
    </message>
    <message>
        <source>A command may only contain printable ASCII characters.</source>
        <translation>En kommando må kun indeholde udskrivbare ASCII-tegn.</translation>
    </message>
    <message>
        <source>A command may have at most %1 characters.</source>
        <translation>En kommando må højst have %1 tegn.</translation>
    </message>
    <message>
        <source>Commands to the module are offered in service or admin mode only.</source>
        <translation>Kommandoer til modulet findes kun i service- eller admintilstand.</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>grænseværdi</translation>
    </message>
</context>
<context>
    <name>Applet::ContactData</name>
    <message>
        <source>Contact data</source>
        <extracomment>Applet title</extracomment>
        <translation>Kontaktdata</translation>
    </message>
    <message>
        <source>Contact data saved</source>
        <translation>Kontaktdata gemt</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Servicefirma</translation>
    </message>
    <message>
        <source>Customer data</source>
        <translation>Kundedata</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>Importér/eksportér database</translation>
    </message>
</context>
<context>
    <name>Applet::CustomerDbSkarvethApplet</name>
    <message>
        <source>SkarVeth customer database</source>
        <translation>SkarVeth-kundedatabase</translation>
    </message>
    <message>
        <source>%1 customers exported</source>
        <translation>%1 kunder eksporteret</translation>
    </message>
    <message>
        <source>Customer database</source>
        <translation>Kundedatabase</translation>
    </message>
    <message>
        <source>Select customer from list</source>
        <translation>Vælg kunde på listen</translation>
    </message>
    <message>
        <source>The drive %1 has no memory folder. &quot;New database&quot; creates it there.</source>
        <translation>Drevet %1 har ingen hukommelsesmappe. »Ny database« opretter den der.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Do you want to add new database entry?</source>
        <translation>Vil du tilføje en ny databasepost?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigér</translation>
    </message>
    <message>
        <source>Do you want to edit current database entry?</source>
        <translation>Vil du redigere den aktuelle databasepost?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Do you want to save new database entry?</source>
        <translation>Vil du gemme den nye databasepost?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overskriv</translation>
    </message>
    <message>
        <source>Do you want to overwrite current database entry?</source>
        <translation>Vil du overskrive den aktuelle databasepost?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Do you want to delete current database entry?</source>
        <translation>Vil du slette den aktuelle databasepost?</translation>
    </message>
    <message>
        <source>New database</source>
        <translation>Ny database</translation>
    </message>
    <message>
        <source>Du you want to create a new database on devices SD-card? All data will be deleted!</source>
        <translation>Vil du oprette en ny database på instrumentets SD-kort? Alle data slettes!</translation>
    </message>
    <message>
        <source>Customer export</source>
        <translation>Kundeeksport</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>Anlægsnr.</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Kundenr.</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Gade</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>Husnr.</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Postnr.</translation>
    </message>
    <message>
        <source>City</source>
        <translation>By</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Select input field assignment for device database</source>
        <translation>Vælg tildeling af indtastningsfelter til instrumentdatabasen</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Fravælg alle</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vælg alle</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>Do you want to replace the customer database on %1 by the marked customers? The previous database is kept as %2.</source>
        <translation>Vil du erstatte kundedatabasen på %1 med de markerede kunder? Den tidligere database bevares som %2.</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>Der er ikke tilsluttet nogen instrumenthukommelse.</translation>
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
        <translation>Modtagne serielle data</translation>
    </message>
    <message>
        <source>Copied log to clipboard</source>
        <translation>Log kopieret til udklipsholderen</translation>
    </message>
    <message>
        <source>Detail log</source>
        <translation>Detaljeret log</translation>
    </message>
    <message>
        <source>Input controls</source>
        <translation>Indtastning</translation>
    </message>
    <message>
        <source>Data to send</source>
        <translation>Data, der skal sendes</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Commands to send</source>
        <translation>Kommandoer at sende</translation>
    </message>
    <message>
        <source>Choose command to send</source>
        <translation>Vælg kommando, der skal sendes</translation>
    </message>
    <message>
        <source>Automatic send time [ms]</source>
        <translation>Automatisk sendetid [ms]</translation>
    </message>
    <message>
        <source>Send automatic active</source>
        <translation>Automatisk afsendelse aktiv</translation>
    </message>
    <message numerus="yes">
        <source>millisecond(s)</source>
        <translation>
            <numerusform>millisekund</numerusform>
            <numerusform>millisekunder</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Applet::DataLogger</name>
    <message>
        <source>Reading description</source>
        <translation>Læser beskrivelse</translation>
    </message>
    <message>
        <source>Reading measurement values</source>
        <translation>Læser måleværdier</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Læser</translation>
    </message>
    <message>
        <source>Visualizing data</source>
        <translation>Visualiserer data</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Log file import aborted</source>
        <translation>Import af logfil afbrudt</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Datalogger</translation>
    </message>
    <message>
        <source>Show log info</source>
        <translation>Vis loginfo</translation>
    </message>
    <message>
        <source>Select file directly</source>
        <translation>Vælg fil direkte</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Storing logging process</source>
        <translation>Gemmer logning</translation>
    </message>
    <message>
        <source>Storing part %1</source>
        <translation>Gemmer del %1</translation>
    </message>
    <message>
        <source>Storing successful</source>
        <translation>Gemt</translation>
    </message>
    <message>
        <source>Logging process exists already</source>
        <translation>Logningen findes allerede</translation>
    </message>
    <message>
        <source>Cannot read logging process</source>
        <translation>Kan ikke læse logningen</translation>
    </message>
    <message>
        <source>Cannot create local logging process</source>
        <translation>Kan ikke oprette lokal logning</translation>
    </message>
    <message>
        <source>Export logging process aborted</source>
        <translation>Eksport af logning afbrudt</translation>
    </message>
    <message>
        <source>Exporting log as CSV</source>
        <translation>Eksporterer log som CSV</translation>
    </message>
    <message>
        <source>CSV export succesful</source>
        <translation>CSV-eksport gennemført</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importerer</translation>
    </message>
    <message>
        <source>Storage path:</source>
        <translation>Lagersti:</translation>
    </message>
    <message>
        <source>No storage detected</source>
        <translation>Intet lager fundet</translation>
    </message>
    <message>
        <source>Storage capacity: %1</source>
        <translation>Lagerkapacitet: %1</translation>
    </message>
    <message>
        <source>%1 % free</source>
        <translation>%1 % ledig</translation>
    </message>
    <message>
        <source>Select logging process</source>
        <translation>Vælg logning</translation>
    </message>
    <message>
        <source>Storage management</source>
        <translation>Lagerstyring</translation>
    </message>
    <message>
        <source>Log info</source>
        <translation>Loginfo</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Forløb</translation>
    </message>
    <message>
        <source>Use local drive</source>
        <translation>Brug lokalt drev</translation>
    </message>
    <message>
        <source>Please choose a log file</source>
        <translation>Vælg en logfil</translation>
    </message>
    <message>
        <source>Log files (*.xml *.XML)</source>
        <translation>Logfiler (*.xml *.XML)</translation>
    </message>
    <message>
        <source>Log file selected</source>
        <translation>Logfil valgt</translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation>Lagertilstand</translation>
    </message>
    <message>
        <source>QORBs interface</source>
        <translation>QORBs-interface</translation>
    </message>
    <message>
        <source>Skarveth SD card</source>
        <translation>Skarveth SD-kort</translation>
    </message>
    <message>
        <source>Local drive</source>
        <translation>Lokalt drev</translation>
    </message>
    <message>
        <source>Loading logging processes%1</source>
        <translation>Indlæser logninger%1</translation>
    </message>
    <message>
        <source>Enter date for search</source>
        <translation>Indtast dato til søgning</translation>
    </message>
    <message>
        <source>Store logging process</source>
        <translation>Gem logning</translation>
    </message>
    <message>
        <source>Do you want to store current selected logging process on harddisk?</source>
        <translation>Vil du gemme den valgte logning på harddisken?</translation>
    </message>
    <message>
        <source>Remove logging process</source>
        <translation>Fjern logning</translation>
    </message>
    <message>
        <source>Do you want to remove selected logging process?</source>
        <translation>Vil du fjerne den valgte logning?</translation>
    </message>
    <message>
        <source>No logging process selected</source>
        <translation>Ingen logning valgt</translation>
    </message>
    <message>
        <source>Cannot write logging process</source>
        <translation>Kan ikke skrive logningen</translation>
    </message>
    <message>
        <source>Log meta data</source>
        <translation>Logningens metadata</translation>
    </message>
    <message>
        <source>Log duration [hh:mm:ss]</source>
        <translation>Logvarighed [hh:mm:ss]</translation>
    </message>
    <message>
        <source>Log interval [mm:ss]</source>
        <translation>Loginterval [mm:ss]</translation>
    </message>
    <message>
        <source>Log start time</source>
        <translation>Logstart</translation>
    </message>
    <message>
        <source>Log end time</source>
        <translation>Logslut</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n fil</numerusform>
            <numerusform>%n filer</numerusform>
        </translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Fra %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>til %1</translation>
    </message>
    <message>
        <source>The log interval of the file (%1 s) is not valid; the chart shows the values %2 s apart.</source>
        <translation>Filens loginterval (%1 s) er ugyldigt; diagrammet viser værdierne med %2 s mellemrum.</translation>
    </message>
</context>
<context>
    <name>Applet::DataLoggerConfig</name>
    <message>
        <source>Data Logger Config</source>
        <translation>Dataloggerkonfiguration</translation>
    </message>
    <message>
        <source>Edit logger configuration for %1</source>
        <translation>Redigér loggerkonfiguration for %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Maxmum amount of configurations for %1 reached!</source>
        <translation>Maksimalt antal konfigurationer for %1 nået!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Konfiguration gemt</translation>
    </message>
    <message>
        <source>The configuration could not be saved.</source>
        <translation>Konfigurationen kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>The configuration could not be removed.</source>
        <translation>Konfigurationen kunne ikke fjernes.</translation>
    </message>
    <message>
        <source>Do you want to add a new configuration for current selected %1?</source>
        <translation>Vil du tilføje en ny konfiguration for den valgte %1?</translation>
    </message>
    <message>
        <source>Do you want to remove current configuration?</source>
        <translation>Vil du fjerne den aktuelle konfiguration?</translation>
    </message>
    <message>
        <source>Do you want to save current configuration changes?</source>
        <translation>Vil du gemme ændringerne i den aktuelle konfiguration?</translation>
    </message>
    <message>
        <source>Do you want to discard current configuration changes? Configuration changes will not be saved!</source>
        <translation>Vil du kassere ændringerne i den aktuelle konfiguration? Ændringerne gemmes ikke!</translation>
    </message>
    <message>
        <source>Datalogger configuration</source>
        <translation>Dataloggerkonfiguration</translation>
    </message>
    <message>
        <source>Select logger configuration</source>
        <translation>Vælg loggerkonfiguration</translation>
    </message>
    <message>
        <source>Current selected QORBs sens information</source>
        <translation>Oplysninger om den valgte QORBs sens</translation>
    </message>
    <message>
        <source>Add configuration</source>
        <translation>Tilføj konfiguration</translation>
    </message>
    <message>
        <source>Edit configuration</source>
        <translation>Redigér konfiguration</translation>
    </message>
    <message>
        <source>Remove configuration</source>
        <translation>Fjern konfiguration</translation>
    </message>
    <message>
        <source>Select QORBs sens</source>
        <translation>Vælg QORBs sens</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profilnavn</translation>
    </message>
    <message>
        <source>Selected QORBs sens</source>
        <translation>Valgt QORBs sens</translation>
    </message>
</context>
<context>
    <name>Applet::DataViewSection</name>
    <message>
        <source>Hold</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>Min / Max</source>
        <translation>Min / Maks</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Middelværdi</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigér</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceDataView</name>
    <message>
        <source>Read more details...</source>
        <translation>Læs mere …</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceMemorySkarvethApplet</name>
    <message>
        <source>SkarVeth measurements</source>
        <translation>SkarVeth-målinger</translation>
    </message>
    <message>
        <source>Device memory</source>
        <translation>Instrumenthukommelse</translation>
    </message>
    <message>
        <source>Import SkarVeth memory content</source>
        <translation>Importér SkarVeth-hukommelsesindhold</translation>
    </message>
    <message>
        <source>Device memory content</source>
        <translation>Hukommelsesindhold</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory</source>
        <translation>Fjern SkarVeth-hukommelse</translation>
    </message>
    <message>
        <source>Do you want to remove current selected SkarVeth memory from local hard disk?</source>
        <translation>Vil du fjerne den valgte SkarVeth-hukommelse fra den lokale harddisk?</translation>
    </message>
    <message>
        <source>Please use a plain folder name without %1.</source>
        <translation>Brug et enkelt mappenavn uden %1.</translation>
    </message>
    <message>
        <source>To import SkarVeth memory content from your device storage to local hard drive enter a name for a new local entry or choose existing name to overwrite local SkarVeth content</source>
        <translation>For at importere SkarVeth-hukommelsesindhold fra instrumentets lager til den lokale harddisk skal du indtaste et navn til en ny lokal post eller vælge et eksisterende navn for at overskrive det lokale SkarVeth-indhold</translation>
    </message>
    <message>
        <source>SkarVeth memory name</source>
        <translation>SkarVeth-hukommelsens navn</translation>
    </message>
    <message>
        <source>Select existing names</source>
        <translation>Vælg eksisterende navne</translation>
    </message>
    <message>
        <source>Choose skarveth memory storage</source>
        <translation>Vælg SkarVeth-hukommelse</translation>
    </message>
    <message>
        <source>Reading contents from </source>
        <translation>Læser indhold fra </translation>
    </message>
    <message>
        <source>No stored measurements in %1.</source>
        <translation>Ingen gemte målinger i %1.</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory block</source>
        <translation>Fjern SkarVeth-hukommelsesblok</translation>
    </message>
    <message>
        <source>Do you want to remove selected SkarVeth memory block from %1?</source>
        <translation>Vil du fjerne den valgte SkarVeth-hukommelsesblok fra %1?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a folder; it is not removed.</source>
        <translation>»%1« er et link, ikke en mappe; det fjernes ikke.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Mappen »%1« findes ikke.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be removed completely.</source>
        <translation>Mappen »%1« kunne ikke fjernes helt.</translation>
    </message>
    <message>
        <source>Skarveth device storage</source>
        <translation>Skarveth-instrumentlager</translation>
    </message>
    <message>
        <source>Please enter a name for the local copy.</source>
        <translation>Indtast et navn til den lokale kopi.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is no plain folder name: please use no %2 and no control characters.</source>
        <translation>Navnet »%1« er ikke et enkelt mappenavn: brug ingen %2 og ingen kontroltegn.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; must not start or end with a space.</source>
        <translation>Navnet »%1« må ikke starte eller slutte med et mellemrum.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no block folder of the memory.</source>
        <translation>»%1« er ikke en blokmappe i hukommelsen.</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>Der er ikke tilsluttet nogen instrumenthukommelse.</translation>
    </message>
    <message>
        <source>The data folder of the program is not known.</source>
        <translation>Programmets datamappe er ukendt.</translation>
    </message>
    <message>
        <source>A copy is running already.</source>
        <translation>En kopiering kører allerede.</translation>
    </message>
    <message>
        <source>The memory could not be copied to &quot;%1&quot;, or it holds nothing to copy.</source>
        <translation>Hukommelsen kunne ikke kopieres til »%1«, eller den indeholder intet at kopiere.</translation>
    </message>
    <message>
        <source>The memory was copied to &quot;%1&quot;.</source>
        <translation>Hukommelsen blev kopieret til »%1«.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no local copy.</source>
        <translation>»%1« er ikke en lokal kopi.</translation>
    </message>
    <message>
        <source>No memory is shown.</source>
        <translation>Der vises ingen hukommelse.</translation>
    </message>
    <message>
        <source>The measurement &quot;%1&quot; cannot be read.</source>
        <translation>Målingen »%1« kan ikke læses.</translation>
    </message>
    <message>
        <source>The settling time &quot;%1&quot; of the measurement is not a time of minutes and seconds; it is not marked.</source>
        <translation>Målingens stabiliseringstid »%1« er ikke en tid i minutter og sekunder; den markeres ikke.</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceSettingsCalibrationBeacon</name>
    <message>
        <source>Searching calibration beacon</source>
        <translation>Søger kalibreringsbeacon</translation>
    </message>
    <message>
        <source>Calibration beacon detected</source>
        <translation>Kalibreringsbeacon fundet</translation>
    </message>
    <message>
        <source>Initialize uart connection</source>
        <translation>Initialiserer UART-forbindelse</translation>
    </message>
    <message>
        <source>Initialize calibration beacon</source>
        <translation>Initialiserer kalibreringsbeacon</translation>
    </message>
    <message>
        <source>Transmit calibration data to devices</source>
        <translation>Overfører kalibreringsdata til instrumenterne</translation>
    </message>
    <message>
        <source>Stop data transmission</source>
        <translation>Stopper dataoverførsel</translation>
    </message>
    <message>
        <source>Error detected</source>
        <translation>Fejl registreret</translation>
    </message>
    <message>
        <source>Close uart connection</source>
        <translation>Lukker UART-forbindelse</translation>
    </message>
    <message>
        <source>Calibration beacon for Dorvantix V1</source>
        <translation>Kalibreringsbeacon til Dorvantix V1</translation>
    </message>
    <message>
        <source>Sending identification data</source>
        <translation>Sender identifikationsdata</translation>
    </message>
    <message>
        <source>Sending validation step %1 / %2</source>
        <translation>Sender valideringstrin %1 / %2</translation>
    </message>
    <message>
        <source>Remaining time %1 seconds</source>
        <translation>Resterende tid %1 sekunder</translation>
    </message>
    <message>
        <source>Validation mode</source>
        <translation>Valideringstilstand</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Be sure that you filled in your calibration data correctly</source>
        <translation>Kontrollér, at kalibreringsdataene er indtastet korrekt</translation>
    </message>
    <message>
        <source>Set the Dorvantix V1 into service mode for calibration via calibration beacon</source>
        <translation>Sæt Dorvantix V1 i servicetilstand til kalibrering via kalibreringsbeacon</translation>
    </message>
    <message>
        <source>Activate scanning for calibration beacon on the devices</source>
        <translation>Aktivér søgning efter kalibreringsbeacon på instrumenterne</translation>
    </message>
    <message>
        <source>Activate transmission of the former entered calibration data via calibration beacon</source>
        <translation>Aktivér overførsel af de tidligere indtastede kalibreringsdata via kalibreringsbeacon</translation>
    </message>
    <message>
        <source>Validation wizard</source>
        <translation>Valideringsguide</translation>
    </message>
    <message>
        <source>Set the amount of steps for gas-, pressure- and temperature validation steps</source>
        <translation>Indstil antallet af valideringstrin for gas, tryk og temperatur</translation>
    </message>
    <message>
        <source>Fill the validation values table with your data e.g: gas values step 1 to 5 represent gas values in row 1 to 5</source>
        <translation>Udfyld tabellen med valideringsværdier med dine data, f.eks.: gasværdier for trin 1 til 5 står i række 1 til 5</translation>
    </message>
    <message>
        <source>Choose the configurations to send from the table</source>
        <translation>Vælg de konfigurationer i tabellen, der skal sendes</translation>
    </message>
    <message>
        <source>Activate the transmission and wait until the data from the table is transmitted</source>
        <translation>Aktivér overførslen, og vent, til dataene i tabellen er overført</translation>
    </message>
    <message>
        <source>Gas validation steps</source>
        <translation>Valideringstrin gas</translation>
    </message>
    <message>
        <source>Pressure validation steps</source>
        <translation>Valideringstrin tryk</translation>
    </message>
    <message>
        <source>Temperature validation steps</source>
        <translation>Valideringstrin temperatur</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivér</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Deaktivér</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Device validation data exported</source>
        <translation>Valideringsdata eksporteret</translation>
    </message>
    <message>
        <source>Device validation export failed</source>
        <translation>Eksport af valideringsdata mislykkedes</translation>
    </message>
    <message>
        <source>Calibration beacon</source>
        <translation>Kalibreringsbeacon</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceSettingsSkarvethApplet</name>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrér</translation>
    </message>
    <message>
        <source>SkarVeth service settings</source>
        <translation>SkarVeth-serviceindstillinger</translation>
    </message>
    <message>
        <source>Entered service address exceeds max possible length!</source>
        <translation>Den indtastede serviceadresse overskrider den maksimale længde!</translation>
    </message>
    <message>
        <source>Entered service address has too much lines!</source>
        <translation>Den indtastede serviceadresse har for mange linjer!</translation>
    </message>
    <message>
        <source>The service password key is not configured on this computer.</source>
        <translation>Nøglen til serviceadgangskoden er ikke konfigureret på denne computer.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds before the next try.</source>
        <translation>Vent %1 sekunder før næste forsøg.</translation>
    </message>
    <message>
        <source>Enter valid user password</source>
        <translation>Indtast gyldig brugeradgangskode</translation>
    </message>
    <message>
        <source>Enter valid service identification numbers</source>
        <translation>Indtast gyldige serviceidentifikationsnumre</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Calibration settings</source>
        <translation>Kalibreringsindstillinger</translation>
    </message>
    <message>
        <source>Service address export successful</source>
        <translation>Eksport af serviceadresse gennemført</translation>
    </message>
    <message>
        <source>Service address export failed</source>
        <translation>Eksport af serviceadresse mislykkedes</translation>
    </message>
    <message>
        <source>Service date export successful</source>
        <translation>Eksport af servicedato gennemført</translation>
    </message>
    <message>
        <source>Service date export failed</source>
        <translation>Eksport af servicedato mislykkedes</translation>
    </message>
    <message>
        <source>Calibration settings export successful</source>
        <translation>Eksport af kalibreringsindstillinger gennemført</translation>
    </message>
    <message>
        <source>Calibration settings export failed</source>
        <translation>Eksport af kalibreringsindstillinger mislykkedes</translation>
    </message>
    <message>
        <source>Service address</source>
        <translation>Serviceadresse</translation>
    </message>
    <message>
        <source>Enter valid address for service point</source>
        <translation>Indtast gyldig adresse for servicestedet</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Device calibration</source>
        <translation>Instrumentkalibrering</translation>
    </message>
    <message>
        <source>Choose device type</source>
        <translation>Vælg instrumenttype</translation>
    </message>
    <message>
        <source>Service place and date</source>
        <translation>Servicested og -dato</translation>
    </message>
    <message>
        <source>User ID (initials)</source>
        <translation>Bruger-ID (initialer)</translation>
    </message>
    <message>
        <source>Change data</source>
        <translation>Ændr data</translation>
    </message>
    <message>
        <source>Gas calibration</source>
        <translation>Gaskalibrering</translation>
    </message>
    <message>
        <source>O2/CO</source>
        <translation>O2/CO</translation>
    </message>
    <message>
        <source>H2</source>
        <translation>H2</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>CO high</source>
        <translation>CO høj</translation>
    </message>
    <message>
        <source>SO2</source>
        <translation>SO2</translation>
    </message>
    <message>
        <source>XSens</source>
        <translation>XSens</translation>
    </message>
    <message>
        <source>Pressure calibration</source>
        <translation>Trykkalibrering</translation>
    </message>
    <message>
        <source>Temperature calibration</source>
        <translation>Temperaturkalibrering</translation>
    </message>
    <message>
        <source>SkarVeth device settings</source>
        <translation>SkarVeth-instrumentindstillinger</translation>
    </message>
    <message>
        <source>A user fuel name must not contain &quot;;&quot;, &quot;$&quot; or a line break.</source>
        <translation>Navnet på et brugerbrændsel må ikke indeholde &quot;;&quot;, &quot;$&quot; eller et linjeskift.</translation>
    </message>
    <message>
        <source>Entered printer address exceeds max possible length!</source>
        <translation>Den indtastede printeradresse overskrider den maksimale længde!</translation>
    </message>
    <message>
        <source>Entered printer address has too much lines!</source>
        <translation>Den indtastede printeradresse har for mange linjer!</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Instrumentindstillinger</translation>
    </message>
    <message>
        <source>Printer address export successful</source>
        <translation>Eksport af printeradresse gennemført</translation>
    </message>
    <message>
        <source>Printer address export failed</source>
        <translation>Eksport af printeradresse mislykkedes</translation>
    </message>
    <message>
        <source>User fuels export successful</source>
        <translation>Eksport af brugerbrændsler gennemført</translation>
    </message>
    <message>
        <source>User fuels export failed</source>
        <translation>Eksport af brugerbrændsler mislykkedes</translation>
    </message>
    <message>
        <source>Printer address</source>
        <translation>Printeradresse</translation>
    </message>
    <message>
        <source>Enter valid address for printer output</source>
        <translation>Indtast gyldig adresse til udskrift</translation>
    </message>
    <message>
        <source>User fuels</source>
        <translation>Brugerbrændsler</translation>
    </message>
    <message>
        <source>Choose user fuel to modify</source>
        <translation>Vælg brugerbrændsel, der skal ændres</translation>
    </message>
    <message>
        <source>User fuel name</source>
        <translation>Brugerbrændslets navn</translation>
    </message>
    <message>
        <source>user fuel will be deleted</source>
        <translation>brugerbrændslet slettes</translation>
    </message>
    <message>
        <source>User fuel type</source>
        <translation>Type af brugerbrændsel</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Indtast tal</translation>
    </message>
    <message>
        <source>Exports cannot be stored in the program folder. Please choose another folder.</source>
        <translation>Eksporter kan ikke gemmes i programmappen. Vælg en anden mappe.</translation>
    </message>
    <message>
        <source>Please check format: %1 lines with max %2 characters</source>
        <translation>Kontrollér formatet: %1 linjer med højst %2 tegn</translation>
    </message>
    <message>
        <source>The characters &quot;;&quot; and &quot;$&quot; cannot be sent to the device.</source>
        <translation>Tegnene &quot;;&quot; og &quot;$&quot; kan ikke sendes til instrumentet.</translation>
    </message>
    <message>
        <source>Too many characters entered in line %1!</source>
        <translation>For mange tegn indtastet i linje %1!</translation>
    </message>
    <message>
        <source>Please choose a location to store device setting</source>
        <translation>Vælg en placering til at gemme instrumentindstillingen</translation>
    </message>
    <message>
        <source>New settings transmitted successfully</source>
        <translation>Nye indstillinger overført</translation>
    </message>
    <message>
        <source>Transmission failed, please try again!</source>
        <translation>Overførslen mislykkedes, prøv igen!</translation>
    </message>
    <message>
        <source>Connection to device lost. Please reconnect to device and try again!</source>
        <translation>Forbindelsen til instrumentet blev afbrudt. Forbind til instrumentet igen, og prøv igen!</translation>
    </message>
    <message>
        <source>Enter your service identification numbers and user password.
Service place number has 5 digits.
User id consists of your initial letters.</source>
        <translation>Indtast dine serviceidentifikationsnumre og din brugeradgangskode.
Servicestedets nummer har 5 cifre.
Bruger-ID består af dine initialer.</translation>
    </message>
    <message>
        <source>PW (10 signs)</source>
        <translation>AK (10 tegn)</translation>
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
        <translation>Firmwareopdatering%1</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Firmwareopdatering gennemført</translation>
    </message>
    <message>
        <source>The firmware transmission process has successfully finished!</source>
        <translation>Overførslen af firmwaren er gennemført!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Afbryd forbindelsen mellem din %1 og pc&apos;en, der kører dette program</translation>
    </message>
    <message>
        <source>Shutdown and restart your %1 to finish firmware update on the device</source>
        <translation>Sluk og genstart din %1 for at afslutte firmwareopdateringen på instrumentet</translation>
    </message>
    <message>
        <source>Make factory settings after the firmware update to activate the new features</source>
        <translation>Gendan fabriksindstillingerne efter firmwareopdateringen for at aktivere de nye funktioner</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Der opstod en fejl under firmwareopdateringen</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Fejl i forbindelsen til %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Der opstod en forbindelsesfejl, før firmwareopdateringen startede</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Prøv igen fra begyndelsen</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>Ingen %1 fundet.</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation>Kontrollér, at USB-kablet er sat i øverst på %1.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Brug det originale (stålblå) USB-kabel.</translation>
    </message>
    <message>
        <source>If you want to select %1 storage manually click &quot;Ok&quot; else click &quot;Cancel&quot; and proceed with step 1.</source>
        <translation>Hvis du vil vælge lageret på %1 manuelt, skal du klikke på &quot;OK&quot;, ellers på &quot;Annuller&quot; og fortsætte med trin 1.</translation>
    </message>
    <message>
        <source>Confirm the storage</source>
        <translation>Bekræft lageret</translation>
    </message>
    <message>
        <source>The drive %1 does not look like the storage of your %2: it holds no &quot;MEMORY&quot; folder.</source>
        <translation>Drevet %1 ligner ikke lageret på din %2: det indeholder ingen mappe &quot;MEMORY&quot;.</translation>
    </message>
    <message>
        <source>Copy the firmware package onto this drive only if it is the storage of your %1. Click &quot;Ok&quot; to use it, &quot;Cancel&quot; to choose the storage yourself.</source>
        <translation>Kopiér kun firmwarepakken til dette drev, hvis det er lageret på din %1. Klik på &quot;OK&quot; for at bruge det, &quot;Annuller&quot; for selv at vælge lageret.</translation>
    </message>
    <message>
        <source>Please select %1 storage path</source>
        <translation>Vælg stien til lageret på %1</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Firmwarefil valgt</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Trin 1</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Forbind din %1 med pc&apos;en</translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation>Tænd din %1</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Forbind din %1 med pc&apos;en, der kører dette program, via et USB-kabel type C</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Vent nogle sekunder, til operativsystemet har konfigureret din tilsluttede %1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Trin 2</translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation>Start firmwareopdatering</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Vejledning</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Vælg den ønskede firmwareversion</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Start opdateringen med knappen &quot;Start opdatering&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Please choose a firmware package file</source>
        <translation>Vælg en firmwarepakkefil</translation>
    </message>
    <message>
        <source>Firmware package file selected</source>
        <translation>Firmwarepakkefil valgt</translation>
    </message>
    <message>
        <source>Firmware package selected</source>
        <translation>Firmwarepakke valgt</translation>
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
        <translation>Firmwareopdatering%1</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Sæt din %1 i opdateringstilstand</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Forbind din %1 med pc&apos;en</translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation>Sluk din %1</translation>
    </message>
    <message>
        <source>Press and hold the menu/enter key of your %1</source>
        <translation>Hold menu-/enter-tasten på din %1 nede</translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press shortly the power key to start your %1 in update mode</source>
        <translation>Mens du fortsat holder den højre tast på din %1 nede, skal du trykke kort på tænd/sluk-tasten for at starte din %1 i opdateringstilstand</translation>
    </message>
    <message>
        <source>When your %1 shows &quot;USB&quot; on the display you successfully started your %1 in update mode</source>
        <translation>Når din %1 viser &quot;USB&quot; på displayet, er din %1 startet i opdateringstilstand</translation>
    </message>
    <message>
        <source>When your %1 does NOT show &quot;USB&quot; on display, please redo the steps above</source>
        <translation>Hvis din %1 IKKE viser &quot;USB&quot; på displayet, skal du gentage trinene ovenfor</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the bottom of the %1.</source>
        <translation>Kontrollér, at USB-kablet er sat i nederst på %1.</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using a MINI USB cable</source>
        <translation>Forbind din %1 med pc&apos;en, der kører dette program, via et MINI-USB-kabel</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Vent nogle sekunder, til operativsystemet har konfigureret din tilsluttede %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>Ingen %1 fundet.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Brug det originale (stålblå) USB-kabel.</translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation>Gentag trin 2.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Firmwareopdatering gennemført</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Firmwareopdateringen er gennemført!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Afbryd forbindelsen mellem din %1 og pc&apos;en, der kører dette program</translation>
    </message>
    <message>
        <source>Please press the power key for more than three seconds to power off your %1</source>
        <translation>Hold tænd/sluk-tasten nede i mere end tre sekunder for at slukke din %1</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Der opstod en fejl under firmwareopdateringen</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Fejl i forbindelsen til %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Der opstod en forbindelsesfejl, før firmwareopdateringen startede</translation>
    </message>
    <message>
        <source>Please press power key for more than three seconds to power off your %1</source>
        <translation>Hold tænd/sluk-tasten nede i mere end tre sekunder for at slukke din %1</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Prøv igen fra begyndelsen</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateM6150</name>
    <message>
        <source>Firmware Update SkarVeth</source>
        <translation>Firmwareopdatering SkarVeth</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateQorbsDevice</name>
    <message>
        <source>%1QORBs®%2device</source>
        <translation>%1QORBs®%2instrument</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Forbind din %1 med pc&apos;en</translation>
    </message>
    <message>
        <source>Use the QORBs QL23 Logger together with your %1</source>
        <translation>Brug QORBs QL23 Logger sammen med din %1</translation>
    </message>
    <message>
        <source>Make sure that the QORBs interface containing USB port is plugged in at the bottom of the %1.</source>
        <translation>Kontrollér, at QORBs-interfacet med USB-port er sat i nederst på %1.</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Forbind din %1 med pc&apos;en, der kører dette program, via et USB-kabel type C</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Vent nogle sekunder, til operativsystemet har konfigureret din tilsluttede %1</translation>
    </message>
    <message>
        <source>Firmware Update%1</source>
        <translation>Firmwareopdatering%1</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Sæt din %1 i opdateringstilstand</translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation>Sluk din %1</translation>
    </message>
    <message>
        <source>Press and hold the right key (enter key) of your %1</source>
        <translation>Hold den højre tast (enter-tasten) på din %1 nede</translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press the left key (back key) to start your %1 in update mode</source>
        <translation>Mens du fortsat holder den højre tast på din %1 nede, skal du trykke på den venstre tast (tilbage-tasten) for at starte din %1 i opdateringstilstand</translation>
    </message>
    <message>
        <source>When your %1 shows a white screen which doesn&apos;t change, you successfully started your %1 in update mode</source>
        <translation>Når din %1 viser en hvid skærm, der ikke ændrer sig, er din %1 startet i opdateringstilstand</translation>
    </message>
    <message>
        <source>When your %1 does NOT show a static white screen, please redo the steps above</source>
        <translation>Hvis din %1 IKKE viser en statisk hvid skærm, skal du gentage trinene ovenfor</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>Ingen %1 fundet.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Brug det originale (stålblå) USB-kabel.</translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation>Gentag trin 2.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Firmwareopdatering gennemført</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Firmwareopdateringen er gennemført!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Afbryd forbindelsen mellem din %1 og pc&apos;en, der kører dette program</translation>
    </message>
    <message>
        <source>Please press the left key (back key) for more than three seconds to power off your %1</source>
        <translation>Hold den venstre tast (tilbage-tasten) nede i mere end tre sekunder for at slukke din %1</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Der opstod en fejl under firmwareopdateringen</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Fejl i forbindelsen til %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Der opstod en forbindelsesfejl, før firmwareopdateringen startede</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Prøv igen fra begyndelsen</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateQorbsModule</name>
    <message>
        <source>Firmware Update</source>
        <translation>Firmwareopdatering</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Firmwarefil valgt</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please choose a firmware file first.</source>
        <translation>Vælg først en firmwarefil.</translation>
    </message>
    <message>
        <source>Selected firmware version already installed.</source>
        <translation>Den valgte firmwareversion er allerede installeret.</translation>
    </message>
    <message>
        <source>Firmware update started!</source>
        <translation>Firmwareopdatering startet!</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Firmwareopdatering gennemført</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Firmwareopdateringen er gennemført!</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Der opstod en fejl under firmwareopdateringen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Firmware update timed out.</source>
        <translation>Tidsgrænsen for firmwareopdateringen blev overskredet.</translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation>Vælg en firmwarefil</translation>
    </message>
    <message>
        <source>Firmware files</source>
        <translation>Firmwarefiler</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle filer</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Instrumentinfo</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Vejledning</translation>
    </message>
    <message>
        <source>Connect to your QORBs module measurement device</source>
        <translation>Forbind dit QORBs-modulinstrument</translation>
    </message>
    <message>
        <source>When connected, you will see detailed information about your connected device</source>
        <translation>Når instrumentet er forbundet, vises detaljerede oplysninger om det</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Vælg den ønskede firmwareversion</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Start opdateringen med knappen &quot;Start opdatering&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Fetch new versions</source>
        <translation>Hent nye versioner</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Indlæs fra fil</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateTools</name>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Fetch new versions</source>
        <translation>Hent nye versioner</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Indlæs fra fil</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Trin %1</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Firmwarefil valgt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation>Start firmwareopdatering</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Vejledning</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Vælg den ønskede firmwareversion</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Start opdateringen med knappen &quot;Start opdatering&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation>Vælg en firmwarefil</translation>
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
        <translation>Firmwareopdatering%1
BLE-modul</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Forbind din %1 med pc&apos;en</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Sæt din %1 i opdateringstilstand</translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation>Tænd din %1</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Forbind din %1 med pc&apos;en, der kører dette program, via et USB-kabel type C</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Vent nogle sekunder, til operativsystemet har konfigureret din tilsluttede %1</translation>
    </message>
    <message>
        <source>Navigate to Menu Settings -&gt; Bluetooth-Smart %1</source>
        <translation>Gå til Menu Indstillinger -&gt; Bluetooth-Smart %1</translation>
    </message>
    <message>
        <source>Activate menu point &quot;Bluetooth firmwareupdate&quot;</source>
        <translation>Aktivér menupunktet &quot;Bluetooth firmwareupdate&quot;</translation>
    </message>
    <message>
        <source>When your %1 shows a static screen with update information you can start over</source>
        <translation>Når din %1 viser en statisk skærm med opdateringsoplysninger, kan du fortsætte</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>Ingen %1 fundet.</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation>Kontrollér, at USB-kablet er sat i øverst på %1.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Brug det originale (stålblå) USB-kabel.</translation>
    </message>
    <message>
        <source>Please redo step 1.</source>
        <translation>Gentag trin 1.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Firmwareopdatering gennemført</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Firmwareopdateringen er gennemført!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Afbryd forbindelsen mellem din %1 og pc&apos;en, der kører dette program</translation>
    </message>
    <message>
        <source>Toggle checkbox &quot;Bluetooth SMART active&quot; on your %1 and wait until &quot;FW-W&quot; is displayed</source>
        <translation>Skift afkrydsningsfeltet &quot;Bluetooth SMART aktiv&quot; på din %1, og vent, til &quot;FW-W&quot; vises</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Der opstod en fejl under firmwareopdateringen</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Fejl i forbindelsen til %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Der opstod en forbindelsesfejl, før firmwareopdateringen startede</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Prøv igen fra begyndelsen</translation>
    </message>
</context>
<context>
    <name>Applet::FourPaTest</name>
    <message>
        <source>4Pa Test</source>
        <translation>4 Pa-test</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Eksperttilstand</translation>
    </message>
    <message>
        <source>Step 1: Connect hoses</source>
        <translation>Trin 1: Tilslut slanger</translation>
    </message>
    <message>
        <source>Connect the capillary hoses to the QORBs sens</source>
        <translation>Tilslut kapillarslangerne til QORBs sens</translation>
    </message>
    <message>
        <source>Blue hose on positive pressure connection</source>
        <translation>Blå slange til plus-tilslutningen</translation>
    </message>
    <message>
        <source>white hose on negative pressure connection</source>
        <translation>hvid slange til minus-tilslutningen</translation>
    </message>
    <message>
        <source>Step 2: Lay hoses</source>
        <translation>Trin 2: Træk slanger</translation>
    </message>
    <message>
        <source>Lay the white capillary hose (negative) through the window seal or door rebate to the outside</source>
        <translation>Træk den hvide kapillarslange (minus) ud gennem vinduespakningen eller dørfalsen</translation>
    </message>
    <message>
        <source>Leave the blue capillary tube in the installation room</source>
        <translation>Lad den blå kapillarslange blive i opstillingsrummet</translation>
    </message>
    <message>
        <source>Step 3: Set Zero point</source>
        <translation>Trin 3: Indstil nulpunkt</translation>
    </message>
    <message>
        <source>Please set the zero point when the window / door is open</source>
        <translation>Indstil nulpunktet med vinduet / døren åben</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nulpunkt</translation>
    </message>
    <message>
        <source>Step 4: Start measurement</source>
        <translation>Trin 4: Start måling</translation>
    </message>
    <message>
        <source>Switch on the fireplace and exhaust air system (maximum output) and open the window / door</source>
        <translation>Tænd for ildstedet og udsugningsanlægget (maksimal ydelse), og åbn vinduet / døren</translation>
    </message>
    <message>
        <source>Measurement procedure for 5 minutes</source>
        <translation>Måleforløb over 5 minutter</translation>
    </message>
    <message>
        <source>30 seconds with the window / door open (= zero line)</source>
        <translation>30 sekunder med vinduet / døren åben (= nullinje)</translation>
    </message>
    <message>
        <source>30 seconds with the window / door closed</source>
        <translation>30 sekunder med vinduet / døren lukket</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Målefase startet</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Målefase afsluttet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Der opstod en fejl under målefasen. Prøv igen.</translation>
    </message>
    <message>
        <source>Measurement time reached</source>
        <translation>Måletid nået</translation>
    </message>
    <message>
        <source>Do you want to stop current measurement?</source>
        <translation>Vil du stoppe den igangværende måling?</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Tryk</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Måletid</translation>
    </message>
    <message>
        <source>Minimum pressure</source>
        <translation>Mindste tryk</translation>
    </message>
    <message>
        <source>Maximum pressure</source>
        <translation>Største tryk</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Værdi mangler</translation>
    </message>
</context>
<context>
    <name>Applet::GasLeakage</name>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>Gaslækmåling</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Sensor overloaded</source>
        <translation>Sensor overbelastet</translation>
    </message>
    <message>
        <source>Gas sensor is overloaded. For restarting the sensor, please do the following steps:</source>
        <translation>Gassensoren er overbelastet. Gør følgende for at genstarte sensoren:</translation>
    </message>
    <message>
        <source>Take the sensor to fresh air and wait for some seconds.</source>
        <translation>Bring sensoren ud i frisk luft, og vent nogle sekunder.</translation>
    </message>
    <message>
        <source>Press and release the &quot;Power&quot; button of your measurement device and wait for the sensor to restart.</source>
        <translation>Tryk kort på knappen &quot;Power&quot; på måleinstrumentet, og vent, til sensoren er genstartet.</translation>
    </message>
    <message>
        <source>Warning: Pressing the &quot;Power&quot; button of your measurement device while your sensor is still exposed to gas can cause sensor damage.</source>
        <translation>Advarsel: Hvis der trykkes på knappen &quot;Power&quot; på måleinstrumentet, mens sensoren stadig er udsat for gas, kan sensoren blive beskadiget.</translation>
    </message>
</context>
<context>
    <name>Applet::GenericData</name>
    <message>
        <source>Generic</source>
        <translation>Generelt</translation>
    </message>
</context>
<context>
    <name>Applet::Humidity</name>
    <message>
        <source>Humidity</source>
        <translation>Fugtighed</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Værdi mangler</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Ugyldig værdi</translation>
    </message>
</context>
<context>
    <name>Applet::HydraulicBalancing</name>
    <message>
        <source>Enter name of local SkarVeth memory (e.g. device serial)</source>
        <translation>Indtast navn på lokal SkarVeth-hukommelse (f.eks. instrumentets serienummer)</translation>
    </message>
    <message>
        <source>Hydraulic Balancing</source>
        <extracomment>Applet title</extracomment>
        <translation>Hydraulisk indregulering</translation>
    </message>
    <message>
        <source>Close the bypass on the measurement device by turning the wheel to the right</source>
        <translation>Luk bypass på måleinstrumentet ved at dreje hjulet til højre</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Eksperttilstand</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Målefase startet</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Målefase afsluttet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Der opstod en fejl under målefasen. Prøv igen.</translation>
    </message>
    <message>
        <source>Negative pressure difference</source>
        <translation>Negativt differenstryk</translation>
    </message>
    <message>
        <source>Have the measuring hoses been correctly connected to the system and measuring device?</source>
        <translation>Er måleslangerne tilsluttet korrekt til anlægget og måleinstrumentet?</translation>
    </message>
    <message>
        <source>Is the valve flowing correctly?</source>
        <translation>Gennemstrømmes ventilen i den rigtige retning?</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Trin 1</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>Måleindstillinger</translation>
    </message>
    <message>
        <source>The valve catalogue holds sample values, not the manufacturers&apos; figures. Check the Kvs value against the data sheet of the valve.</source>
        <translation>Ventilkataloget indeholder eksempelværdier, ikke producenternes data. Kontrollér Kvs-værdien i ventilens datablad.</translation>
    </message>
    <message>
        <source>Select valve manufacturer</source>
        <translation>Vælg ventilproducent</translation>
    </message>
    <message>
        <source>Select valve type</source>
        <translation>Vælg ventiltype</translation>
    </message>
    <message>
        <source>Select valve design</source>
        <translation>Vælg ventiludførelse</translation>
    </message>
    <message>
        <source>Kvs value for flow measurement</source>
        <extracomment>Kvs = flow factor. Don&apos;t change until absolutely sure.</extracomment>
        <translation>Kvs-værdi til flowmåling</translation>
    </message>
    <message>
        <source>Minimum differential pressure [kPa]</source>
        <translation>Mindste differenstryk [kPa]</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Trin 2</translation>
    </message>
    <message>
        <source>Connect measurement device to system</source>
        <translation>Forbind måleinstrumentet med anlægget</translation>
    </message>
    <message>
        <source>Connect measurement device with system you want to test</source>
        <translation>Forbind måleinstrumentet med det anlæg, der skal prøves</translation>
    </message>
    <message>
        <source>Step 3</source>
        <extracomment>Vent = Remove air from system</extracomment>
        <translation>Trin 3</translation>
    </message>
    <message>
        <source>Vent the pressure system</source>
        <translation>Udluft tryksystemet</translation>
    </message>
    <message>
        <source>Open the bypass on the measurement device by turning the wheel to the left</source>
        <translation>Åbn bypass på måleinstrumentet ved at dreje hjulet til venstre</translation>
    </message>
    <message>
        <source>Wait until the connecting hoses are vented</source>
        <translation>Vent, til forbindelsesslangerne er udluftet</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>Trin 4</translation>
    </message>
    <message>
        <source>Set Zero Point</source>
        <translation>Indstil nulpunkt</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nulpunkt</translation>
    </message>
    <message>
        <source>Please set the zero point while bypass is opened</source>
        <translation>Indstil nulpunktet med åben bypass</translation>
    </message>
    <message>
        <source>Step 5</source>
        <translation>Trin 5</translation>
    </message>
    <message>
        <source>Close bypass on measurement device</source>
        <translation>Luk bypass på måleinstrumentet</translation>
    </message>
    <message>
        <source>Start the measurement</source>
        <translation>Start målingen</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Forberedelser</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Forberedelse</translation>
    </message>
    <message>
        <source>Open all consumers</source>
        <translation>Åbn alle forbrugere</translation>
    </message>
    <message>
        <source>Set the pump to proportional mode</source>
        <translation>Indstil pumpen til proportionaltryk</translation>
    </message>
    <message>
        <source>Preset all valves to a theoretical pressure loss of 10 kPa</source>
        <translation>Forindstil alle ventiler til et beregnet tryktab på 10 kPa</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Måling</translation>
    </message>
    <message>
        <source>Valve settings</source>
        <translation>Ventilindstillinger</translation>
    </message>
    <message>
        <source>Modify valve setting for correct flow measurement</source>
        <translation>Ændr ventilindstillingen for korrekt flowmåling</translation>
    </message>
    <message>
        <source>Current valve setting</source>
        <translation>Aktuel ventilindstilling</translation>
    </message>
    <message>
        <source>Current Kv value from valve setting</source>
        <translation>Aktuel Kv-værdi fra ventilindstillingen</translation>
    </message>
    <message>
        <source>Start balancing by adjusting the flow of the valve</source>
        <translation>Start indreguleringen ved at indstille flowet på ventilen</translation>
    </message>
    <message>
        <source>Stop measurement when flow value is correct</source>
        <translation>Stop målingen, når flowet er korrekt</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Tryk</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Flow</translation>
    </message>
    <message>
        <source>Valve adjustment results</source>
        <translation>Resultat af ventilindstilling</translation>
    </message>
    <message>
        <source>Enter results of valve adjustment</source>
        <translation>Indtast resultat af ventilindstilling</translation>
    </message>
    <message>
        <source>Manual volume flow</source>
        <translation>Manuel volumenstrøm</translation>
    </message>
    <message>
        <source>Enter volume flow in [m³/h]</source>
        <translation>Indtast volumenstrøm i [m³/h]</translation>
    </message>
    <message>
        <source>Kvs value not valid</source>
        <translation>Ugyldig Kvs-værdi</translation>
    </message>
    <message>
        <source>Please set a valid Kvs value before proceeding. Value must be greater than 0.</source>
        <translation>Indstil en gyldig Kvs-værdi, før du fortsætter. Værdien skal være større end 0.</translation>
    </message>
    <message>
        <source>The valve catalogue could not be read: no valve can be chosen. Enter the Kvs value of the valve by hand.</source>
        <translation>Ventilkataloget kunne ikke læses: der kan ikke vælges nogen ventil. Indtast ventilens Kvs-værdi manuelt.</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Intet valg</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Værdi mangler</translation>
    </message>
    <message>
        <source>Valve description</source>
        <translation>Ventilbeskrivelse</translation>
    </message>
    <message>
        <source>Manual flow value</source>
        <translation>Manuelt flow</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Udførelse</translation>
    </message>
    <message>
        <source>Kvs value</source>
        <translation>Kvs-værdi</translation>
    </message>
    <message>
        <source>Min diff. pressure</source>
        <translation>Min. differenstryk</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Indstilling</translation>
    </message>
</context>
<context>
    <name>Applet::HygieneFlushing</name>
    <message>
        <source>Hygiene Flushing</source>
        <translation>Hygiejneskylning</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Enter a number greater than 0</source>
        <translation>Indtast et tal større end 0</translation>
    </message>
    <message>
        <source>Step 1: Measurement settings</source>
        <translation>Trin 1: Måleindstillinger</translation>
    </message>
    <message>
        <source>Water line type</source>
        <translation>Type vandledning</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Måletilstand</translation>
    </message>
    <message>
        <source>Maximum measurement volume [l]</source>
        <translation>Største målevolumen [l]</translation>
    </message>
    <message>
        <source>Maximum measurement duration [s]</source>
        <translation>Længste målevarighed [s]</translation>
    </message>
    <message>
        <source>Temperature range for constancy [K]</source>
        <translation>Temperaturområde for konstans [K]</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>Trin 2: Start måling</translation>
    </message>
    <message>
        <source>Start hygiene flushing</source>
        <translation>Start hygiejneskylning</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Eksperttilstand</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>Målevolumen nået</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement volume has been reached</source>
        <translation>Målingen er stoppet, fordi det indtastede målevolumen er nået</translation>
    </message>
    <message>
        <source>Measurement duration reached</source>
        <translation>Målevarighed nået</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement duration has been reached</source>
        <translation>Målingen er stoppet, fordi den indtastede målevarighed er nået</translation>
    </message>
    <message>
        <source>Temperature constancy reached</source>
        <translation>Temperaturkonstans nået</translation>
    </message>
    <message>
        <source>Temperature constancy has been reached. Do you want to finish the measurement?</source>
        <translation>Temperaturkonstans er nået. Vil du afslutte målingen?</translation>
    </message>
    <message>
        <source>Measurement is invalid because valid volume cannot be determinated</source>
        <translation>Målingen er ugyldig, fordi der ikke kan bestemmes et gyldigt volumen</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Volumenstrøm</translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation>PWC (drikkevand koldt)</translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation>PWH (drikkevand varmt)</translation>
    </message>
    <message>
        <source>NPW (non-potable water)</source>
        <translation>NPW (ikke-drikkevand)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Varighed</translation>
    </message>
    <message>
        <source>Temperature constancy</source>
        <translation>Temperaturkonstans</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Yderligere oplysninger</translation>
    </message>
    <message>
        <source>Maximum volume</source>
        <translation>Største volumen</translation>
    </message>
    <message>
        <source>Maximum duration</source>
        <translation>Længste varighed</translation>
    </message>
    <message>
        <source>Maximum temperature difference</source>
        <translation>Største temperaturforskel</translation>
    </message>
</context>
<context>
    <name>Applet::LeakageRate</name>
    <message>
        <source>Leakage Rate Test</source>
        <translation>Lækrateprøvning</translation>
    </message>
    <message>
        <source>Start process</source>
        <translation>Start forløb</translation>
    </message>
    <message>
        <source>Confirm changes</source>
        <translation>Bekræft ændringer</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>Stop måling</translation>
    </message>
    <message>
        <source>Assume volume</source>
        <translation>Anvend volumen</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Kassér ændringer</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>Annuller måling</translation>
    </message>
    <message>
        <source>Restart measurement</source>
        <translation>Genstart måling</translation>
    </message>
    <message>
        <source>Enter your reference volume</source>
        <translation>Indtast dit referencevolumen</translation>
    </message>
    <message>
        <source>Change the line volume by removing the reference volume (carefully pull the syringe) and confirm</source>
        <translation>Ændr ledningsvolumenet ved at udtage referencevolumenet (træk forsigtigt sprøjten op), og bekræft</translation>
    </message>
    <message>
        <source>Wait for compensation time</source>
        <translation>Afvent udligningstiden</translation>
    </message>
    <message>
        <source>Accept measurement or restart</source>
        <translation>Godkend målingen, eller genstart</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>For correct measurement a valid line volume is needed!</source>
        <translation>En korrekt måling kræver et gyldigt ledningsvolumen!</translation>
    </message>
    <message>
        <source>Stabilization phase started</source>
        <translation>Stabiliseringsfase startet</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Målefase startet</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Målefase afsluttet</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>Der opstod en fejl under stabiliseringsfasen. Prøv igen.</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Der opstod en fejl under målefasen. Prøv igen.</translation>
    </message>
    <message>
        <source>Volume determination ended</source>
        <translation>Volumenbestemmelse afsluttet</translation>
    </message>
    <message>
        <source>Volume determination is not possible! Pressure difference is too low.</source>
        <translation>Volumenbestemmelse ikke mulig! Trykforskellen er for lille.</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Tryk</translation>
    </message>
    <message>
        <source>Volume determination</source>
        <translation>Volumenbestemmelse</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Varighed</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Start pressure [hPa]</source>
        <translation>Starttryk [hPa]</translation>
    </message>
    <message>
        <source>End pressure [hPa]</source>
        <translation>Sluttryk [hPa]</translation>
    </message>
    <message>
        <source>Determined gas line volume [l]</source>
        <translation>Bestemt gasledningsvolumen [l]</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Trin 1: Indstil nulpunkt</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nulpunkt</translation>
    </message>
    <message>
        <source>Open the impression valve on the measuring device before setting the zero point</source>
        <translation>Åbn trykventilen på måleinstrumentet, før nulpunktet indstilles</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Indstil nulpunktet, mens måleinstrumentet er trykløst</translation>
    </message>
    <message>
        <source>Step 2: Apply test pressure</source>
        <translation>Trin 2: Påfør prøvetryk</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>Vælg prøvemedie</translation>
    </message>
    <message>
        <source>Choose operating pressure from list</source>
        <translation>Vælg driftstryk på listen</translation>
    </message>
    <message>
        <source>Test pressure [hPa]</source>
        <translation>Prøvetryk [hPa]</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>Forbind måleinstrumentet med det anlæg, der skal prøves</translation>
    </message>
    <message>
        <source>Apply test pressure to system and start measurement</source>
        <translation>Påfør prøvetryk på anlægget, og start målingen</translation>
    </message>
    <message>
        <source>Step 3: Volume determination</source>
        <translation>Trin 3: Volumenbestemmelse</translation>
    </message>
    <message>
        <source>Please choose between manual volume input or automatic volume determination of the gas line</source>
        <translation>Vælg mellem manuel indtastning af volumen og automatisk volumenbestemmelse af gasledningen</translation>
    </message>
    <message>
        <source>Manual volume input</source>
        <translation>Manuel indtastning af volumen</translation>
    </message>
    <message>
        <source>Automatic volume determination</source>
        <translation>Automatisk volumenbestemmelse</translation>
    </message>
    <message>
        <source>Gas line volume [l]</source>
        <translation>Gasledningsvolumen [l]</translation>
    </message>
    <message>
        <source>Reference volume [ml]</source>
        <translation>Referencevolumen [ml]</translation>
    </message>
    <message>
        <source>Step 4: Measurement settings</source>
        <translation>Trin 4: Måleindstillinger</translation>
    </message>
    <message>
        <source>After automatic volume determination add the formerly removed reference volume again to the line volume (carefully push the syringe)</source>
        <translation>Efter den automatiske volumenbestemmelse tilføres det tidligere udtagne referencevolumen igen til ledningsvolumenet (tryk forsigtigt sprøjten ind)</translation>
    </message>
    <message>
        <source>Stabilization Time [min]</source>
        <translation>Stabiliseringstid [min]</translation>
    </message>
    <message>
        <source>Measurement Time [min]</source>
        <translation>Måletid [min]</translation>
    </message>
    <message>
        <source>Reference operating pressure [hPa]</source>
        <translation>Referencedriftstryk [hPa]</translation>
    </message>
    <message>
        <source>Step 5: Start measurement</source>
        <translation>Trin 5: Start måling</translation>
    </message>
    <message>
        <source>Start leakage rate test</source>
        <translation>Start lækrateprøvning</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Forberedelser</translation>
    </message>
    <message>
        <source>Preparation data</source>
        <translation>Forberedelsesdata</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilisering</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Spring over</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Måling</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation>Naturgas</translation>
    </message>
    <message>
        <source>Unlimited usability</source>
        <translation>Ubegrænset anvendelighed</translation>
    </message>
    <message>
        <source>Reduced usability (check system within 4 weeks)</source>
        <translation>Begrænset anvendelighed (kontrollér anlægget inden for 4 uger)</translation>
    </message>
    <message>
        <source>No usability (system must be taken out of operation immediately)</source>
        <translation>Ingen anvendelighed (anlægget skal straks tages ud af drift)</translation>
    </message>
    <message>
        <source>Start pressure</source>
        <translation>Starttryk</translation>
    </message>
    <message>
        <source>No result</source>
        <translation>Intet resultat</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>Sluttryk</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Yderligere oplysninger</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Prøvemedie</translation>
    </message>
    <message>
        <source>Reference operating pressure</source>
        <translation>Referencedriftstryk</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>Stabiliseringstid</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Måletid</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>Længste stabiliseringstid</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>Længste måletid</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Værdi mangler</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Ugyldig værdi</translation>
    </message>
</context>
<context>
    <name>Applet::LoadTest</name>
    <message>
        <source>Load Test</source>
        <translation>Belastningsprøvning</translation>
    </message>
</context>
<context>
    <name>Applet::NormativePressureTests</name>
    <message>
        <source>Normative pressure tests</source>
        <translation>Normative trykprøvninger</translation>
    </message>
    <message>
        <source>Pressure test preparations</source>
        <translation>Forberedelse af trykprøvning</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Enter a valid test pressure before starting.</source>
        <translation>Indtast et gyldigt prøvetryk før start.</translation>
    </message>
    <message>
        <source>Before continuing apply selected test pressure to pressure system!</source>
        <translation>Påfør det valgte prøvetryk på tryksystemet, før du fortsætter!</translation>
    </message>
    <message>
        <source>%1 preparations</source>
        <translation>Forberedelse: %1</translation>
    </message>
    <message>
        <source>nominal size</source>
        <translation>dimension</translation>
    </message>
    <message>
        <source>line material</source>
        <translation>ledningsmateriale</translation>
    </message>
    <message>
        <source>pipelines</source>
        <translation>ledninger</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Vælg %1</translation>
    </message>
    <message>
        <source>Before removing the hoses, carefully release the pressure in the system</source>
        <translation>Slip forsigtigt trykket ud af systemet, før slangerne tages af</translation>
    </message>
    <message>
        <source>Field of usage</source>
        <translation>Anvendelsesområde</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Prøvemedie</translation>
    </message>
    <message>
        <source>Operating pressure</source>
        <translation>Driftstryk</translation>
    </message>
    <message>
        <source>Select operating pressure</source>
        <translation>Vælg driftstryk</translation>
    </message>
    <message>
        <source>Test pressure</source>
        <translation>Prøvetryk</translation>
    </message>
    <message>
        <source>Default is</source>
        <translation>Standard er</translation>
    </message>
    <message>
        <source>enter valid value</source>
        <translation>indtast gyldig værdi</translation>
    </message>
    <message>
        <source>value valid</source>
        <translation>værdi gyldig</translation>
    </message>
    <message>
        <source>Pressurize system with set test pressure: %1</source>
        <translation>Sæt systemet under det indstillede prøvetryk: %1</translation>
    </message>
    <message>
        <source>Start measurement after applying test pressure</source>
        <translation>Start målingen, når prøvetrykket er påført</translation>
    </message>
    <message>
        <source>Select field of usage</source>
        <translation>Vælg anvendelsesområde</translation>
    </message>
    <message>
        <source>Select pressure test for %1</source>
        <translation>Vælg trykprøvning for %1</translation>
    </message>
    <message>
        <source>Device status</source>
        <translation>Instrumentstatus</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation>Naturgas</translation>
    </message>
    <message>
        <source>Drinking water dry</source>
        <translation>Drikkevand tør</translation>
    </message>
    <message>
        <source>Drinking water wet</source>
        <translation>Drikkevand våd</translation>
    </message>
    <message>
        <source>Heating and cooling systems dry</source>
        <translation>Varme- og køleanlæg tør</translation>
    </message>
    <message>
        <source>Heating and cooling systems wet</source>
        <translation>Varme- og køleanlæg våd</translation>
    </message>
    <message>
        <source>Water pipe dry</source>
        <translation>Vandledning tør</translation>
    </message>
    <message>
        <source>Water pipe wet</source>
        <translation>Vandledning våd</translation>
    </message>
    <message>
        <source>LPG systems</source>
        <translation>F-gasanlæg (LPG)</translation>
    </message>
    <message>
        <source>DVGW TRGI load test</source>
        <translation>DVGW TRGI belastningsprøvning</translation>
    </message>
    <message>
        <source>DVGW TRGI tightness test</source>
        <translation>DVGW TRGI tæthedsprøvning</translation>
    </message>
    <message>
        <source>SVGW-G2 pressure measurement</source>
        <translation>SVGW-G2 trykmåling</translation>
    </message>
    <message>
        <source>ÖVGW-G K63 tightness test</source>
        <translation>ÖVGW-G K63 tæthedsprøvning</translation>
    </message>
    <message>
        <source>ZVSHK tightness test dry</source>
        <translation>ZVSHK tæthedsprøvning tør</translation>
    </message>
    <message>
        <source>ZVSHK load test dry</source>
        <translation>ZVSHK belastningsprøvning tør</translation>
    </message>
    <message>
        <source>SVGW tightness test</source>
        <translation>SVGW tæthedsprøvning</translation>
    </message>
    <message>
        <source>ZVSHK solidity test wet</source>
        <translation>ZVSHK styrkeprøvning våd</translation>
    </message>
    <message>
        <source>ZVSHK tightness test wet</source>
        <translation>ZVSHK tæthedsprøvning våd</translation>
    </message>
    <message>
        <source>SVGW solidity test</source>
        <translation>SVGW styrkeprøvning</translation>
    </message>
    <message>
        <source>SVGW end test</source>
        <translation>SVGW slutprøvning</translation>
    </message>
    <message>
        <source>BTGA tightness test dry</source>
        <translation>BTGA tæthedsprøvning tør</translation>
    </message>
    <message>
        <source>BTGA load test dry</source>
        <translation>BTGA belastningsprøvning tør</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test dry</source>
        <translation>DIN EN 1264-4 tæthedsprøvning tør</translation>
    </message>
    <message>
        <source>Suissetec tightness test</source>
        <translation>Suissetec tæthedsprøvning</translation>
    </message>
    <message>
        <source>Suissetec solidity test</source>
        <translation>Suissetec styrkeprøvning</translation>
    </message>
    <message>
        <source>BTGA load test wet</source>
        <translation>BTGA belastningsprøvning våd</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test wet</source>
        <translation>DIN EN 1264-4 tæthedsprøvning våd</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 load test dry</source>
        <translation>ÖN B 2531:2019 belastningsprøvning tør</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 tightness test dry</source>
        <translation>ÖN B 2531:2019 tæthedsprøvning tør</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 trykprøvning våd</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / EN 806-4:2010 trykprøvning våd</translation>
    </message>
    <message>
        <source>DVFG-TRF solidity test</source>
        <translation>DVFG-TRF styrkeprøvning</translation>
    </message>
    <message>
        <source>DVFG-TRF tightness test</source>
        <translation>DVFG-TRF tæthedsprøvning</translation>
    </message>
    <message>
        <source>air</source>
        <translation>luft</translation>
    </message>
    <message>
        <source>inert gas</source>
        <translation>inaktiv gas</translation>
    </message>
    <message>
        <source>water</source>
        <translation>vand</translation>
    </message>
    <message>
        <source>propane</source>
        <translation>propan</translation>
    </message>
    <message>
        <source>&lt; 100l</source>
        <translation>&lt; 100 l</translation>
    </message>
    <message>
        <source>&gt;= 100l &lt; 200l</source>
        <translation>&gt;= 100 l &lt; 200 l</translation>
    </message>
    <message>
        <source>&gt;= 200l</source>
        <translation>&gt;= 200 l</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Stål</translation>
    </message>
    <message>
        <source>PE</source>
        <translation>PE</translation>
    </message>
    <message>
        <source>Supply line per 1m³</source>
        <translation>Forsyningsledning pr. 1 m³</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (10 min)</source>
        <translation>Stikledning &lt; 0,4 m³ (10 min)</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (60 min)</source>
        <translation>Stikledning &lt; 0,4 m³ (60 min)</translation>
    </message>
    <message>
        <source>2 + MOP</source>
        <translation>2 + MOP</translation>
    </message>
    <message>
        <source>&gt;= 200l &lt; 300l</source>
        <translation>&gt;= 200 l &lt; 300 l</translation>
    </message>
    <message>
        <source>&gt;= 300l &lt; 400l</source>
        <translation>&gt;= 300 l &lt; 400 l</translation>
    </message>
    <message>
        <source>&gt;= 400l &lt; 500l</source>
        <translation>&gt;= 400 l &lt; 500 l</translation>
    </message>
    <message>
        <source>&gt;= 500l</source>
        <translation>&gt;= 500 l</translation>
    </message>
    <message>
        <source>&lt;= DN50</source>
        <translation>&lt;= DN50</translation>
    </message>
    <message>
        <source>&gt; DN50 &lt;= DN100</source>
        <translation>&gt; DN50 &lt;= DN100</translation>
    </message>
    <message>
        <source>&lt; 50l</source>
        <translation>&lt; 50 l</translation>
    </message>
    <message>
        <source>&gt;= 50l &lt; 100l</source>
        <translation>&gt;= 50 l &lt; 100 l</translation>
    </message>
    <message>
        <source>&gt;= 100l &lt; 150l</source>
        <translation>&gt;= 100 l &lt; 150 l</translation>
    </message>
    <message>
        <source>&gt;= 150l &lt; 200l</source>
        <translation>&gt;= 150 l &lt; 200 l</translation>
    </message>
    <message>
        <source>&gt;= 200l &lt; 250l</source>
        <translation>&gt;= 200 l &lt; 250 l</translation>
    </message>
    <message>
        <source>&gt;= 250l &lt; 300l</source>
        <translation>&gt;= 250 l &lt; 300 l</translation>
    </message>
    <message>
        <source>&gt;= 300l &lt; 350l</source>
        <translation>&gt;= 300 l &lt; 350 l</translation>
    </message>
    <message>
        <source>&gt;= 350l &lt; 400l</source>
        <translation>&gt;= 350 l &lt; 400 l</translation>
    </message>
    <message>
        <source>operating pressure, max 6 bar</source>
        <translation>driftstryk, maks. 6 bar</translation>
    </message>
    <message>
        <source>Metal, multilayer composite and PVC piping</source>
        <translation>Rørledninger af metal, flerlagskomposit og PVC</translation>
    </message>
    <message>
        <source>PP, PE, PE-X, PB pipelines (as well as combined metal and multilayer composite pipelines)</source>
        <translation>Rørledninger af PP, PE, PE-X, PB (samt kombinerede rørledninger af metal og flerlagskomposit)</translation>
    </message>
    <message>
        <source>operating pressure</source>
        <translation>driftstryk</translation>
    </message>
    <message>
        <source>1.3 x max. operating pressure</source>
        <translation>1,3 x maks. driftstryk</translation>
    </message>
    <message>
        <source>Pipelines not buried</source>
        <translation>Ledninger ikke nedgravet</translation>
    </message>
    <message>
        <source>Pipelines partially or completely buried</source>
        <translation>Ledninger delvist eller helt nedgravet</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>mbar</source>
        <translation>mbar</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>h/m³</source>
        <translation>h/m³</translation>
    </message>
    <message>
        <source>Pressure loss</source>
        <translation>Tryktab</translation>
    </message>
</context>
<context>
    <name>Applet::Pressure</name>
    <message>
        <source>Pressure</source>
        <translation>Tryk</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nulpunkt</translation>
    </message>
</context>
<context>
    <name>Applet::ProjectManagementApplet</name>
    <message>
        <source>Project Management</source>
        <extracomment>Applet title</extracomment>
        <translation>Projektstyring</translation>
    </message>
</context>
<context>
    <name>Applet::Pyrovane</name>
    <message>
        <source>Water in device</source>
        <translation>Vand i instrumentet</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>Der er trængt vand ind i måleinstrumentets hus. Send måleinstrumentet til kontrol hos din nærmeste servicepartner.</translation>
    </message>
    <message>
        <source>Pyrovane R2/R2x</source>
        <translation>Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Volumenstrøm</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Værdi mangler</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Q-flow</source>
        <translation>Varmestrøm</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Måletid</translation>
    </message>
    <message>
        <source>Temperature end</source>
        <translation>Temperatur slut</translation>
    </message>
    <message>
        <source>Temperature start</source>
        <translation>Temperatur start</translation>
    </message>
</context>
<context>
    <name>Applet::QRCode</name>
    <message>
        <source>QR%1Code</source>
        <translation>QR%1-kode</translation>
    </message>
    <message>
        <source>QORBs®%1device</source>
        <translation>QORBs®%1instrument</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>The camera scanner could not be loaded. Please install the program again.</source>
        <translation>Kamerascanneren kunne ikke indlæses. Installér programmet igen.</translation>
    </message>
    <message>
        <source>Hold the QR code of the measuring instrument in front of the camera.</source>
        <translation>Hold måleinstrumentets QR-kode foran kameraet.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Fill in your reason for the service request</source>
        <translation>Angiv årsagen til serviceanmodningen</translation>
    </message>
    <message>
        <source>Share the information as pdf file</source>
        <translation>Del oplysningerne som PDF-fil</translation>
    </message>
    <message>
        <source>Send the pdf file to your local service partner</source>
        <translation>Send PDF-filen til din lokale servicepartner</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>QORBs®%1device is not supported by this applet. Please use our app &quot;Tamvorin pulse&quot; instead.</source>
        <translation>QORBs®%1instrumenter understøttes ikke af denne applet. Brug i stedet vores app &quot;Tamvorin pulse&quot;.</translation>
    </message>
    <message>
        <source>SkarVeth measurement devices are not supported by this applet. Please use our app &quot;Tamvorin link&quot; instead.</source>
        <translation>SkarVeth-måleinstrumenter understøttes ikke af denne applet. Brug i stedet vores app &quot;Tamvorin link&quot;.</translation>
    </message>
    <message>
        <source>QR Code not compatible with this applet.</source>
        <translation>QR-koden er ikke kompatibel med denne applet.</translation>
    </message>
    <message>
        <source>QR Code error</source>
        <translation>QR-kodefejl</translation>
    </message>
</context>
<context>
    <name>Applet::RemoteControl</name>
    <message>
        <source>Remote Control</source>
        <translation>Fjernbetjening</translation>
    </message>
</context>
<context>
    <name>Applet::Settings</name>
    <message>
        <source>Settings</source>
        <extracomment>Applet title</extracomment>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Service company values saved</source>
        <translation>Servicefirmaets data gemt</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Servicefirma</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>Importér/eksportér database</translation>
    </message>
    <message>
        <source>Logo size and format</source>
        <translation>Logo: størrelse og format</translation>
    </message>
    <message>
        <source>Max. size: 45 x 11 mm (auto scale for bigger logos)</source>
        <translation>Maks. størrelse: 45 x 11 mm (større logoer skaleres automatisk)</translation>
    </message>
    <message>
        <source>Image formats: BMP, JPG, PNG</source>
        <translation>Billedformater: BMP, JPG, PNG</translation>
    </message>
    <message>
        <source>The signature could not be saved; the signature saved before stays.</source>
        <translation>Underskriften kunne ikke gemmes; den tidligere gemte underskrift bevares.</translation>
    </message>
</context>
<context>
    <name>Applet::Skarveth</name>
    <message>
        <source>SkarVeth</source>
        <translation>SkarVeth</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>graph data</source>
        <translation>diagramdata</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gemt som %1</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Åbn mappe</translation>
    </message>
    <message>
        <source>Data Console</source>
        <translation>Datakonsol</translation>
    </message>
</context>
<context>
    <name>Applet::TamvorinUi</name>
    <message>
        <source>QORBs sens</source>
        <translation>QORBs sens</translation>
    </message>
    <message>
        <source>Measurement program</source>
        <translation>Måleprogram</translation>
    </message>
</context>
<context>
    <name>Applet::Temperature</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>(T2 - T1)</source>
        <translation>(T2 - T1)</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Værdi mangler</translation>
    </message>
</context>
<context>
    <name>Applet::TemperatureProfile</name>
    <message>
        <source>Temperature profile</source>
        <translation>Temperaturprofil</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>The Pyrovane R2/R2x should be rinsed again with cold water from the previous tapping point after EVERY PWH measurement</source>
        <translation>Pyrovane R2/R2x bør skylles igen med koldt vand fra det forrige tappested efter HVER PWH-måling</translation>
    </message>
    <message>
        <source>Start conditions</source>
        <translation>Startbetingelser</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>Hold Pyrovane R2/R2x lodret under tappestedet</translation>
    </message>
    <message>
        <source>Slightly turn on the cold water at the tapping point and press the &quot;Start PWC measurement&quot; button to start the measurement.</source>
        <translation>Åbn let for det kolde vand ved tappestedet, og tryk på knappen »Start PWC-måling« for at starte målingen.</translation>
    </message>
    <message>
        <source>Alternatively, the power button on the Pyrovane R2/R2x can be used to start the measurement</source>
        <translation>Alternativt kan målingen startes med tænd/sluk-knappen på Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Then turn on the cold water fully at the tapping point</source>
        <translation>Åbn derefter helt for det kolde vand ved tappestedet</translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation>PWC (drikkevand koldt)</translation>
    </message>
    <message>
        <source>Start PWH</source>
        <translation>Start PWH</translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation>PWH (drikkevand varmt)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>PWC measurement started</source>
        <translation>PWC-måling startet</translation>
    </message>
    <message>
        <source>PWH measurement started</source>
        <translation>PWH-måling startet</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Målefase afsluttet</translation>
    </message>
    <message>
        <source>An error occured during cold water measurement. Please try again.</source>
        <translation>Der opstod en fejl under koldtvandsmålingen. Prøv igen.</translation>
    </message>
    <message>
        <source>An error occured during hot water measurement. Please try again.</source>
        <translation>Der opstod en fejl under varmtvandsmålingen. Prøv igen.</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>Målevolumen nået</translation>
    </message>
    <message>
        <source>5 liters have been reached</source>
        <translation>5 liter er nået</translation>
    </message>
    <message>
        <source>To start the PWH (hot water) measurement, slightly turn on the hot water and press the &quot;Start PWH measurement&quot; button</source>
        <translation>For at starte PWH-målingen (varmt vand) skal du åbne let for det varme vand og trykke på knappen »Start PWH-måling«</translation>
    </message>
    <message>
        <source>Alternatively, press the power button on the Pyrovane R2/R2x</source>
        <translation>Alternativt kan du trykke på tænd/sluk-knappen på Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Then turn on the hot water fully at the tapping point</source>
        <translation>Åbn derefter helt for det varme vand ved tappestedet</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>Pas på skoldning fra udstrømmende vand</translation>
    </message>
    <message>
        <source>Press the &quot;Stop measurement&quot; button to end the measurement</source>
        <translation>Tryk på knappen »Stop måling« for at afslutte målingen</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Volumenstrøm</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsæt</translation>
    </message>
    <message>
        <source>Cold water temperature</source>
        <translation>Koldtvandstemperatur</translation>
    </message>
    <message>
        <source>Hot water temperature</source>
        <translation>Varmtvandstemperatur</translation>
    </message>
    <message>
        <source>Temperature at %1 l</source>
        <translation>Temperatur ved %1 l</translation>
    </message>
    <message>
        <source>Duration for %1 l</source>
        <translation>Varighed for %1 l</translation>
    </message>
    <message>
        <source>Temperature after 30s</source>
        <translation>Temperatur efter 30 s</translation>
    </message>
</context>
<context>
    <name>Applet::ThermalDisinfection</name>
    <message>
        <source>Thermal disinfection</source>
        <translation>Termisk desinfektion</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Step 1: Preparations</source>
        <translation>Trin 1: Forberedelser</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>Hold Pyrovane R2/R2x lodret under tappestedet</translation>
    </message>
    <message>
        <source>Turn the water tap on hot</source>
        <translation>Stil armaturet på varmt</translation>
    </message>
    <message>
        <source>Turn on the hot water and start the measurement</source>
        <translation>Åbn for det varme vand, og start målingen</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>Pas på skoldning fra udstrømmende vand</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>Trin 2: Start måling</translation>
    </message>
    <message>
        <source>Thermal disinfection requires a water temperature of 70 °C and a rinsing time of 3 minutes</source>
        <translation>Termisk desinfektion kræver en vandtemperatur på 70 °C og en skylletid på 3 minutter</translation>
    </message>
    <message>
        <source>Start thermal disinfection</source>
        <translation>Start termisk desinfektion</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Volumenstrøm</translation>
    </message>
    <message>
        <source>Thermal disinfection complete</source>
        <translation>Termisk desinfektion gennemført</translation>
    </message>
    <message>
        <source>Thermal disinfection minimum duration has been reached. Do you want to finish the measurement?</source>
        <translation>Minimumsvarigheden for termisk desinfektion er nået. Vil du afslutte målingen?</translation>
    </message>
    <message>
        <source>Water in device</source>
        <translation>Vand i instrumentet</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>Der er trængt vand ind i måleinstrumentets hus. Send måleinstrumentet til kontrol hos din nærmeste servicepartner.</translation>
    </message>
    <message>
        <source>Duration from</source>
        <translation>Varighed fra</translation>
    </message>
</context>
<context>
    <name>Applet::Tightness</name>
    <message>
        <source>Stabilization phase started</source>
        <translation>Stabiliseringsfase startet</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Målefase startet</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Målefase afsluttet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>Der opstod en fejl under stabiliseringsfasen. Prøv igen.</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Der opstod en fejl under målefasen. Prøv igen.</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Eksperttilstand</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Tryk</translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <translation>
            <numerusform>minut</numerusform>
            <numerusform>minutter</numerusform>
        </translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Trin 1: Indstil nulpunkt</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nulpunkt</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Indstil nulpunktet, mens måleinstrumentet er trykløst</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>Trin 2: Måleindstillinger</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>Vælg prøvemedie</translation>
    </message>
    <message>
        <source>Select line volume</source>
        <translation>Vælg ledningsvolumen</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>Stabiliseringstid</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Måletid</translation>
    </message>
    <message>
        <source>Allowed Pressure Loss</source>
        <translation>Tilladt tryktab</translation>
    </message>
    <message>
        <source>Step 3: Connect device to system</source>
        <translation>Trin 3: Forbind instrumentet med anlægget</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>Forbind måleinstrumentet med det anlæg, der skal prøves</translation>
    </message>
    <message>
        <source>Step 4: Pressurize</source>
        <translation>Trin 4: Sæt under tryk</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilisering</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Spring over</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Måling</translation>
    </message>
    <message>
        <source>Tightness Test</source>
        <translation>Tæthedsprøvning</translation>
    </message>
    <message>
        <source>Select test object</source>
        <translation>Vælg prøveobjekt</translation>
    </message>
    <message>
        <source>Pressurize System and start measurement</source>
        <translation>Sæt anlægget under tryk, og start målingen</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Forberedelser</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Yderligere oplysninger</translation>
    </message>
    <message>
        <source>Drinking water pipe</source>
        <translation>Drikkevandsledning</translation>
    </message>
    <message>
        <source>Heating pipe</source>
        <translation>Varmeledning</translation>
    </message>
    <message>
        <source>Underfloor heating</source>
        <translation>Gulvvarme</translation>
    </message>
    <message>
        <source>Gas pipe</source>
        <translation>Gasledning</translation>
    </message>
    <message>
        <source>Oil pipe</source>
        <translation>Olieledning</translation>
    </message>
    <message>
        <source>Sewage pipe</source>
        <translation>Afløbsledning</translation>
    </message>
    <message>
        <source>Solar pipe</source>
        <translation>Solvarmeledning</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Inert gas</source>
        <translation>Inaktiv gas</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Vand</translation>
    </message>
    <message>
        <source>&lt; 100l</source>
        <translation>&lt; 100 l</translation>
    </message>
    <message>
        <source>&gt;= 100l &lt; 200l</source>
        <translation>&gt;= 100 l &lt; 200 l</translation>
    </message>
    <message>
        <source>&gt;= 200l</source>
        <translation>&gt;= 200 l</translation>
    </message>
    <message>
        <source>Start pressure</source>
        <translation>Starttryk</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>Sluttryk</translation>
    </message>
    <message>
        <source>Line volume</source>
        <translation>Ledningsvolumen</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Værdi mangler</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>Længste stabiliseringstid</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>Længste måletid</translation>
    </message>
    <message>
        <source>Test object</source>
        <translation>Prøveobjekt</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Prøvemedie</translation>
    </message>
</context>
<context>
    <name>Applet::Tutorial</name>
    <message>
        <source>Back to overview</source>
        <translation>Tilbage til oversigten</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <extracomment>Applet title</extracomment>
        <translation>Vejledning</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Oversigt</translation>
    </message>
    <message>
        <source>Connect QORBs</source>
        <translation>Forbind QORBs</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>Skift enhed</translation>
    </message>
    <message>
        <source>Share data</source>
        <translation>Del data</translation>
    </message>
    <message>
        <source>For switching on, press and hold down for two seconds the multi-purpose key of the QORBs device.</source>
        <translation>Tænd QORBs-instrumentet ved at holde multifunktionstasten nede i to sekunder.</translation>
    </message>
    <message>
        <source>The flashing blue LED indicates the search for a Bluetooth Smart connection.</source>
        <translation>Den blinkende blå LED viser, at der søges efter en Bluetooth Smart-forbindelse.</translation>
    </message>
    <message>
        <source>Choose your type of measurement device.</source>
        <translation>Vælg typen af måleinstrument.</translation>
    </message>
    <message>
        <source>Start search for the device. The QORBs must be on while the search is running.</source>
        <translation>Start søgningen efter instrumentet. QORBs skal være tændt, mens søgningen kører.</translation>
    </message>
    <message>
        <source>Select the required QORBs. When the connection is established, the colour of the LED at the QORBs LED changes from blue to green.</source>
        <translation>Vælg den ønskede QORBs. Når forbindelsen er oprettet, skifter LED&apos;en på QORBs farve fra blå til grøn.</translation>
    </message>
    <message>
        <source>Start the required measurement applet.</source>
        <translation>Start den ønskede måle-applet.</translation>
    </message>
    <message>
        <source>To change the unit, select the menu &quot;Change units&quot;.</source>
        <translation>Vælg menuen &quot;Skift enheder&quot; for at skifte enhed.</translation>
    </message>
    <message>
        <source>Choose the required unit.</source>
        <translation>Vælg den ønskede enhed.</translation>
    </message>
    <message>
        <source>When you finished your measurement, switch to the &quot;Share&quot; page of your applet to share your measurement data.</source>
        <translation>Når du er færdig med målingen, skal du skifte til siden &quot;Del&quot; i din applet for at dele dine måledata.</translation>
    </message>
    <message>
        <source>On the &quot;Share&quot; page, you can open further sections to enter details of your company, your customer or the measurement location.</source>
        <translation>På siden &quot;Del&quot; kan du åbne flere afsnit for at indtaste oplysninger om dit firma, din kunde eller målestedet.</translation>
    </message>
    <message>
        <source>In the section &quot;Service Company&quot;, you can enter details of your company, add your company&apos;s logo and your own signature.</source>
        <translation>I afsnittet &quot;Servicefirma&quot; kan du indtaste oplysninger om dit firma og tilføje firmaets logo og din egen underskrift.</translation>
    </message>
    <message>
        <source>In the sections &quot;Customer&quot; and &quot;Location&quot;, you can enter details of your customer and the measurement location.</source>
        <translation>I afsnittene &quot;Kunde&quot; og &quot;Lokation&quot; kan du indtaste oplysninger om din kunde og målestedet.</translation>
    </message>
    <message>
        <source>In the section &quot;Measurement&quot;, you can add a comment, ask for a customer signature before the final export or add an additional photo to your measurement report.</source>
        <translation>I afsnittet &quot;Måling&quot; kan du tilføje en kommentar, bede om kundens underskrift før den endelige eksport eller tilføje et ekstra foto til målerapporten.</translation>
    </message>
    <message>
        <source>Finally, press the &quot;Share&quot; button to create and share your report.</source>
        <translation>Tryk til sidst på knappen &quot;Del&quot; for at oprette og dele din rapport.</translation>
    </message>
</context>
<context>
    <name>Applet::WaterQuality</name>
    <message>
        <source>Water Quality</source>
        <extracomment>Applet title</extracomment>
        <translation>Vandkvalitet</translation>
    </message>
    <message>
        <source>Untreated water</source>
        <translation>Ubehandlet vand</translation>
    </message>
    <message>
        <source>Softened water</source>
        <translation>Blødgjort vand</translation>
    </message>
    <message>
        <source>Demineralised water</source>
        <translation>Demineraliseret vand</translation>
    </message>
    <message>
        <source>pH increase</source>
        <translation>pH-hævning</translation>
    </message>
    <message>
        <source>Chemical additives</source>
        <translation>Kemiske tilsætninger</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Calibrated PTS value approaches the valid limit. The pH measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Den kalibrerede PTS-værdi nærmer sig den gyldige grænse. pH-målingen kan vise forkerte værdier. Vil du udføre kalibreringen igen?</translation>
    </message>
    <message>
        <source>Calibrated K-Factor low approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Den kalibrerede K-faktor lav nærmer sig den gyldige grænse. EC-målingen kan vise forkerte værdier. Vil du udføre kalibreringen igen?</translation>
    </message>
    <message>
        <source>Calibrated K-Factor high approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Den kalibrerede K-faktor høj nærmer sig den gyldige grænse. EC-målingen kan vise forkerte værdier. Vil du udføre kalibreringen igen?</translation>
    </message>
    <message>
        <source>PTS value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>PTS-værdien ligger uden for området! Enten er sensoren opbrugt, eller kalibreringen mislykkedes. Kalibrér instrumentet igen for en sikkerheds skyld.</translation>
    </message>
    <message>
        <source>K-Factor low is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>K-faktor lav ligger uden for området! Enten er sensoren opbrugt, eller kalibreringen mislykkedes. Kalibrér instrumentet igen for en sikkerheds skyld.</translation>
    </message>
    <message>
        <source>K-Factor high value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>Værdien for K-faktor høj ligger uden for området! Enten er sensoren opbrugt, eller kalibreringen mislykkedes. Kalibrér instrumentet igen for en sikkerheds skyld.</translation>
    </message>
    <message>
        <source>EC calibration value is completely outside the defined range! The measuring device must be reset to factory default. Please renew your calibration fluid before performing the next calibration after factory reset. If the error persists, the pH / EC sensor has been used up and must be replaced.</source>
        <translation>EC-kalibreringsværdien ligger helt uden for det definerede område! Måleinstrumentet skal nulstilles til fabriksindstillinger. Udskift kalibreringsvæsken efter nulstillingen, før du udfører næste kalibrering. Hvis fejlen fortsætter, er pH-/EC-sensoren opbrugt og skal udskiftes.</translation>
    </message>
    <message>
        <source>calibration was not possible due to wrong calibration fluid. Please renew your calibration fluid before performing the next calibration. If the error persists, the pH/EC sensor has been used up and must be replaced.</source>
        <translation>kalibrering var ikke mulig på grund af forkert kalibreringsvæske. Udskift kalibreringsvæsken, før du udfører næste kalibrering. Hvis fejlen fortsætter, er pH-/EC-sensoren opbrugt og skal udskiftes.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>You cannot change operation mode! Calibration is in progress!</source>
        <translation>Du kan ikke skifte driftstilstand! Kalibrering i gang!</translation>
    </message>
    <message>
        <source>Calibration is not possible! Currently no %1 connected!</source>
        <translation>Kalibrering ikke mulig! Der er i øjeblikket ingen %1 forbundet!</translation>
    </message>
    <message>
        <source>You cannot change mode! Operation is in progress!</source>
        <translation>Du kan ikke skifte tilstand! En handling er i gang!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>%1 calibration ended with error! Try again.</source>
        <translation>%1-kalibrering afsluttet med fejl! Prøv igen.</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>gyldig</translation>
    </message>
    <message>
        <source>%1 calibration succesful!</source>
        <translation>%1-kalibrering gennemført!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advarsel</translation>
    </message>
    <message>
        <source>error</source>
        <translation>fejl</translation>
    </message>
    <message>
        <source>out of bounds</source>
        <translation>uden for grænserne</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Current %1:</source>
        <translation>Aktuel %1:</translation>
    </message>
    <message>
        <source>EC calibration started</source>
        <translation>EC-kalibrering startet</translation>
    </message>
    <message>
        <source>PH calibration started</source>
        <translation>pH-kalibrering startet</translation>
    </message>
    <message>
        <source>EC calibration value stable</source>
        <translation>EC-kalibreringsværdi stabil</translation>
    </message>
    <message>
        <source>PH calibration value stable</source>
        <translation>pH-kalibreringsværdi stabil</translation>
    </message>
    <message>
        <source>EC calibration value unstable</source>
        <translation>EC-kalibreringsværdi ustabil</translation>
    </message>
    <message>
        <source>PH calibration value unstable</source>
        <translation>pH-kalibreringsværdi ustabil</translation>
    </message>
    <message>
        <source>For correct pH calibration calibrate now %1</source>
        <translation>For korrekt pH-kalibrering skal du nu kalibrere %1</translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation>Temperaturfejl</translation>
    </message>
    <message>
        <source>%1 calibration ended with temperature error! All following %1 measurements will be uncorrect. Try calibration again.</source>
        <translation>%1-kalibrering afsluttet med temperaturfejl! Alle følgende %1-målinger bliver forkerte. Prøv kalibreringen igen.</translation>
    </message>
    <message>
        <source>Fluid error</source>
        <translation>Væskefejl</translation>
    </message>
    <message>
        <source>Sensor used up, please replace the sensor head.</source>
        <translation>Sensoren er opbrugt, udskift sensorhovedet.</translation>
    </message>
    <message>
        <source>%1 PTS error</source>
        <translation>%1 PTS-fejl</translation>
    </message>
    <message>
        <source>EC calibration ended</source>
        <translation>EC-kalibrering afsluttet</translation>
    </message>
    <message>
        <source>pH calibration succesful</source>
        <translation>pH-kalibrering gennemført</translation>
    </message>
    <message>
        <source>%1 not calibrated</source>
        <translation>%1 ikke kalibreret</translation>
    </message>
    <message>
        <source>Please calibrate your %1 first before you use it for measurements.</source>
        <translation>Kalibrér din %1, før du bruger den til målinger.</translation>
    </message>
    <message>
        <source>Manual hardness input required</source>
        <translation>Manuel indtastning af hårdhed påkrævet</translation>
    </message>
    <message>
        <source>Unknown error. Please start measurement again.</source>
        <translation>Ukendt fejl. Start målingen igen.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Måletilstand</translation>
    </message>
    <message>
        <source>Calibration mode</source>
        <translation>Kalibreringstilstand</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Eksperttilstand</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Måling</translation>
    </message>
    <message>
        <source>Choose measurement mode</source>
        <translation>Vælg måletilstand</translation>
    </message>
    <message>
        <source>Choose calibration mode</source>
        <translation>Vælg kalibreringstilstand</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Hårdhed</translation>
    </message>
    <message>
        <source>Step 1: Prepare fluids for %1 calibration</source>
        <translation>Trin 1: Forbered væsker til %1-kalibrering</translation>
    </message>
    <message>
        <source>Shake bottles containing buffer solution and %1 calibration solution before every usage</source>
        <translation>Ryst flaskerne med bufferopløsning og %1-kalibreringsopløsning før hver brug</translation>
    </message>
    <message>
        <source>Fill buffer and %1 calibration solution into the plastic beakers</source>
        <translation>Fyld buffer- og %1-kalibreringsopløsning i plastbægrene</translation>
    </message>
    <message>
        <source>Close the bottles immediately after filling</source>
        <translation>Luk flaskerne straks efter påfyldning</translation>
    </message>
    <message>
        <source>For an exact %1 calibration, the probe must be conditioned in the %1 calibration solution for approx. 4 minutes. Then renew the %1 calibration solution for the %1 calibration</source>
        <translation>For en nøjagtig %1-kalibrering skal sonden konditioneres i %1-kalibreringsopløsningen i ca. 4 minutter. Udskift derefter %1-kalibreringsopløsningen til %1-kalibreringen</translation>
    </message>
    <message>
        <source>Conditioning progress</source>
        <translation>Konditionering, forløb</translation>
    </message>
    <message>
        <source>Step 2: Clean %1 before %2 calibration</source>
        <translation>Trin 2: Rengør %1 før %2-kalibrering</translation>
    </message>
    <message>
        <source>Clean the probe carefully by dipping it several times in the cleaning liquid supplied and then dry the probe with a cloth</source>
        <translation>Rengør sonden omhyggeligt ved at dyppe den flere gange i den medfølgende rengøringsvæske, og tør derefter sonden med en klud</translation>
    </message>
    <message>
        <source>Step 3: Prepare %1 for %2 calibration</source>
        <translation>Trin 3: Forbered %1 til %2-kalibrering</translation>
    </message>
    <message>
        <source>Place the probe holder on the supplied measuring cup</source>
        <translation>Sæt sondeholderen på det medfølgende målebæger</translation>
    </message>
    <message>
        <source>Dip the probe in the %1 calibration solution</source>
        <translation>Dyp sonden i %1-kalibreringsopløsningen</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before calibration by quickly shaking the probe</source>
        <translation>Fjern luftbobler på sonden før kalibreringen ved at ryste sonden hurtigt</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before calibration</source>
        <translation>foretag en visuel kontrol af den nedsænkede sonde gennem det gennemsigtige bæger før kalibreringen</translation>
    </message>
    <message>
        <source>Calibration progress</source>
        <translation>Kalibrering, forløb</translation>
    </message>
    <message>
        <source>pH 10 calibration allowed</source>
        <translation>pH 10-kalibrering tilladt</translation>
    </message>
    <message>
        <source>Manual total hardness</source>
        <translation>Manuel totalhårdhed</translation>
    </message>
    <message>
        <source>Your selected water treatment is</source>
        <translation>Den valgte vandbehandling er</translation>
    </message>
    <message>
        <source>To determine the total hardness, a sample must be titrated.</source>
        <translation>For at bestemme totalhårdheden skal en prøve titreres.</translation>
    </message>
    <message>
        <source>Rinse the test tube thoroughly with the water to be tested</source>
        <translation>Skyl reagensglasset grundigt med det vand, der skal prøves</translation>
    </message>
    <message>
        <source>Fill the test tube up to the 5 ml mark</source>
        <translation>Fyld reagensglasset op til 5 ml-mærket</translation>
    </message>
    <message>
        <source>Add the titration solution drop by drop</source>
        <translation>Tilsæt titreringsopløsningen dråbe for dråbe</translation>
    </message>
    <message>
        <source>The number of drops until the color changes corresponds to the total hardness in %1</source>
        <translation>Antallet af dråber, indtil farven skifter, svarer til totalhårdheden i %1</translation>
    </message>
    <message>
        <source>Manual hardness %1</source>
        <translation>Manuel hårdhed %1</translation>
    </message>
    <message>
        <source>approaching limit</source>
        <translation>tæt på grænsen</translation>
    </message>
    <message>
        <source>not valid</source>
        <translation>ugyldig</translation>
    </message>
    <message>
        <source>Calibration values</source>
        <translation>Kalibreringsværdier</translation>
    </message>
    <message>
        <source>K-Factor low</source>
        <translation>K-faktor lav</translation>
    </message>
    <message>
        <source>K-Factor high</source>
        <translation>K-faktor høj</translation>
    </message>
    <message>
        <source>Percentage of Slope (PTS)</source>
        <translation>Hældning i procent (PTS)</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>Måleindstillinger</translation>
    </message>
    <message>
        <source>TDS Factor</source>
        <translation>TDS-faktor</translation>
    </message>
    <message>
        <source>Reference Temperature [°C]</source>
        <translation>Referencetemperatur [°C]</translation>
    </message>
    <message>
        <source>Temperature Coefficient</source>
        <translation>Temperaturkoefficient</translation>
    </message>
    <message>
        <source>Step 1: Clean %1 before %2 measurement</source>
        <translation>Trin 1: Rengør %1 før %2-måling</translation>
    </message>
    <message>
        <source>For an exact EC measurement, the probe must be conditioned in the sample for approx. 4 minutes. Then renew the sample for the measurement</source>
        <translation>For en nøjagtig EC-måling skal sonden konditioneres i prøven i ca. 4 minutter. Udskift derefter prøven til målingen</translation>
    </message>
    <message>
        <source>Step 2: Prepare %1 for %2 measurement</source>
        <translation>Trin 2: Forbered %1 til %2-måling</translation>
    </message>
    <message>
        <source>Dip the probe in the sample</source>
        <translation>Dyp sonden i prøven</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before measurement by quickly shaking the probe</source>
        <translation>Fjern luftbobler på sonden før målingen ved at ryste sonden hurtigt</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before measurement</source>
        <translation>foretag en visuel kontrol af den nedsænkede sonde gennem det gennemsigtige bæger før målingen</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Start måling</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>Trin 3: Start måling</translation>
    </message>
    <message>
        <source>Measurement duration will be 2 minutes: 1 minute EC, 1 minute pH</source>
        <translation>Målevarigheden bliver 2 minutter: 1 minut EC, 1 minut pH</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute EC</source>
        <translation>Målevarigheden bliver 1 minut EC</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute pH</source>
        <translation>Målevarigheden bliver 1 minut pH</translation>
    </message>
    <message>
        <source>Choose water treatment</source>
        <translation>Vælg vandbehandling</translation>
    </message>
    <message>
        <source>Measurement progress</source>
        <translation>Måling, forløb</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Værdi mangler</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Ugyldig værdi</translation>
    </message>
    <message>
        <source>Water hardness (manual)</source>
        <translation>Vandhårdhed (manuel)</translation>
    </message>
    <message>
        <source>Water Quality additional information</source>
        <translation>Vandkvalitet, yderligere oplysninger</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Måletid</translation>
    </message>
    <message>
        <source>Water treatment</source>
        <translation>Vandbehandling</translation>
    </message>
    <message>
        <source>TDS factor</source>
        <translation>TDS-faktor</translation>
    </message>
    <message>
        <source>Temperature coefficient</source>
        <translation>Temperaturkoefficient</translation>
    </message>
    <message>
        <source>Reference temperature</source>
        <translation>Referencetemperatur</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>QORBs®%1device</source>
        <translation>QORBs®%1instrument</translation>
    </message>
    <message>
        <source>QORBs®%1module</source>
        <translation>QORBs®%1modul</translation>
    </message>
    <message>
        <source>Select your handle</source>
        <translation>Vælg dit håndinstrument</translation>
    </message>
    <message>
        <source>Choose your applet</source>
        <translation>Vælg din applet</translation>
    </message>
</context>
<context>
    <name>Form::DeviceCustomerDbEntry</name>
    <message>
        <source>Entry name</source>
        <translation>Postens navn</translation>
    </message>
    <message>
        <source>Sub tag 1</source>
        <translation>Underfelt 1</translation>
    </message>
    <message>
        <source>Sub tag 2</source>
        <translation>Underfelt 2</translation>
    </message>
    <message>
        <source>Sub tag 3</source>
        <translation>Underfelt 3</translation>
    </message>
    <message>
        <source>Sub tag 4</source>
        <translation>Underfelt 4</translation>
    </message>
    <message>
        <source>Sub tag 5</source>
        <translation>Underfelt 5</translation>
    </message>
    <message>
        <source>Sub tag 6</source>
        <translation>Underfelt 6</translation>
    </message>
    <message>
        <source>Sub tag 7</source>
        <translation>Underfelt 7</translation>
    </message>
    <message>
        <source>The instrument does not allow &quot;;&quot;</source>
        <translation>Instrumentet tillader ikke &quot;;&quot;</translation>
    </message>
    <message>
        <source>The instrument does not allow line breaks</source>
        <translation>Instrumentet tillader ikke linjeskift</translation>
    </message>
    <message>
        <source>Selected database entry</source>
        <translation>Valgt databasepost</translation>
    </message>
</context>
<context>
    <name>Form::Lsp</name>
    <message>
        <source>Functional test of limit switch</source>
        <translation>Funktionsprøvning af overfyldningssikring</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Select product</source>
        <translation>Vælg produkt</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individuel</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Limit switch chain</source>
        <translation>Overfyldningssikringskæde</translation>
    </message>
    <message>
        <source>Limit switch chain yes / no</source>
        <translation>Overfyldningssikringskæde ja / nej</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Setting dimension E in mm (in the tank)</source>
        <translation>Indstillingsmål E i mm (i tanken)</translation>
    </message>
    <message>
        <source>Control dimension Ye in mm (above the tank)</source>
        <translation>Kontrolmål Ye i mm (over tanken)</translation>
    </message>
    <message>
        <source>Setting dimensions</source>
        <translation>Indstillingsmål</translation>
    </message>
    <message>
        <source>Setting dimension X in mm (in the tank)</source>
        <translation>Indstillingsmål X i mm (i tanken)</translation>
    </message>
    <message>
        <source>Control dimension Y in mm (above the tank)</source>
        <translation>Kontrolmål Y i mm (over tanken)</translation>
    </message>
    <message>
        <source>Limit switch check</source>
        <translation>Kontrol af overfyldningssikring</translation>
    </message>
    <message>
        <source>Manufacturer / Type</source>
        <translation>Producent / type</translation>
    </message>
    <message>
        <source>Setting dimension X</source>
        <translation>Indstillingsmål X</translation>
    </message>
    <message>
        <source>Control dimension Y</source>
        <translation>Kontrolmål Y</translation>
    </message>
    <message>
        <source>Setting dimension E</source>
        <translation>Indstillingsmål E</translation>
    </message>
    <message>
        <source>Control dimension Ye</source>
        <translation>Kontrolmål Ye</translation>
    </message>
    <message>
        <source>electrical function test</source>
        <translation>elektrisk funktionsprøvning</translation>
    </message>
    <message>
        <source>wet test</source>
        <translation>vådprøvning</translation>
    </message>
</context>
<context>
    <name>InspectionSelectionDialog</name>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Opdatér</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>ProductPageLink</name>
    <message>
        <source>For more information about Pyrovane®</source>
        <translation>Flere oplysninger om Pyrovane®</translation>
    </message>
    <message>
        <source>For more information about compatible pressure QORBs®</source>
        <translation>Flere oplysninger om kompatible tryk-QORBs®</translation>
    </message>
    <message>
        <source>For more information about compatible QORBs®</source>
        <translation>Flere oplysninger om kompatible QORBs®</translation>
    </message>
    <message>
        <source>Discover the possibilities with Pyrovane®</source>
        <translation>Oplev mulighederne med Pyrovane®</translation>
    </message>
    <message>
        <source>Discover the World of QORBs® for professional line testing</source>
        <translation>Oplev QORBs®-verdenen til professionel ledningsprøvning</translation>
    </message>
    <message>
        <source>Discover the World of QORBs®</source>
        <translation>Oplev QORBs®-verdenen</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Gem alle</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja til &amp;alle</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Ne&amp;j til alle</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbryd</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Forkast</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Genskab standarder</translation>
    </message>
</context>
<context>
    <name>QrCodeOverlay</name>
    <message>
        <source>Scan barcode</source>
        <translation>Scan stregkode</translation>
    </message>
</context>
<context>
    <name>RawDataView</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiér til udklipsholderen</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ActionType</name>
    <message>
        <source>Idle</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Nulstiller</translation>
    </message>
    <message>
        <source>Searching devices</source>
        <translation>Søger instrumenter</translation>
    </message>
    <message>
        <source>Connecting device</source>
        <translation>Forbinder instrument</translation>
    </message>
    <message>
        <source>Disconnecting device</source>
        <translation>Frakobler instrument</translation>
    </message>
    <message>
        <source>Writing serial data</source>
        <translation>Skriver serielle data</translation>
    </message>
    <message>
        <source>Reading GATT data</source>
        <translation>Læser GATT-data</translation>
    </message>
    <message>
        <source>Writing GATT data</source>
        <translation>Skriver GATT-data</translation>
    </message>
    <message>
        <source>Writing GATT descriptor</source>
        <translation>Skriver GATT-deskriptor</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>Ukendt handling</translation>
    </message>
</context>
<context>
    <name>Tamvorin::Connection</name>
    <message numerus="yes">
        <source>Found %n device(s)</source>
        <translation>
            <numerusform>%n instrument fundet</numerusform>
            <numerusform>%n instrumenter fundet</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBc</name>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>Bluetooth-parringsfejl %1</translation>
    </message>
    <message>
        <source>Bluetooth Service Discovery Error %1 (%2)</source>
        <translation>Bluetooth-fejl ved tjenestesøgning %1 (%2)</translation>
    </message>
    <message>
        <source>Bluetooth Socket Error %1 (%2)</source>
        <translation>Bluetooth-socketfejl %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBle</name>
    <message>
        <source>BLE Controller Error %1 (%2)</source>
        <translation>BLE-controllerfejl %1 (%2)</translation>
    </message>
    <message>
        <source>BLE Service Error %1</source>
        <translation>BLE-tjenestefejl %1</translation>
    </message>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>Bluetooth-parringsfejl %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionDemo</name>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionDongle</name>
    <message>
        <source>Switching to command mode failed</source>
        <translation>Skift til kommandotilstand mislykkedes</translation>
    </message>
    <message>
        <source>Terminating connections failed</source>
        <translation>Afslutning af forbindelserne mislykkedes</translation>
    </message>
    <message>
        <source>Invalid device address %1</source>
        <translation>Ugyldig instrumentadresse %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionFile</name>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Kan ikke åbne %1: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionSerial</name>
    <message>
        <source>Connection to %1 lost: %2</source>
        <translation>Forbindelsen til %1 blev afbrudt: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionStaticData</name>
    <message>
        <source>Static Data</source>
        <translation>Statiske data</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionType</name>
    <message>
        <source>Unknown connection type</source>
        <translation>Ukendt forbindelsestype</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth LE</source>
        <translation>Bluetooth LE</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Bluetooth LE (Dongle)</source>
        <translation>Bluetooth LE (dongle)</translation>
    </message>
    <message>
        <source>Bluetooth LE (Service Dongle)</source>
        <translation>Bluetooth LE (servicedongle)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Seriel port</translation>
    </message>
    <message>
        <source>Static Data</source>
        <translation>Statiske data</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ContactLabels</name>
    <message>
        <source>Contact name</source>
        <translation>Kontaktperson</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Gade</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>Husnr.</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Postnr.</translation>
    </message>
    <message>
        <source>City</source>
        <translation>By</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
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
        <translation>Kundenr.</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>Anlægsnr.</translation>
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
        <translation>Tom</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>intet output</translation>
    </message>
    <message>
        <source>german association of chimney sweeps</source>
        <translation>tysk skorstensfejerforbund</translation>
    </message>
    <message>
        <source>No M6150 device connected.</source>
        <translation>Intet M6150-instrument forbundet.</translation>
    </message>
    <message>
        <source>Selected fuel is not supported.</source>
        <translation>Det valgte brændsel understøttes ikke.</translation>
    </message>
    <message>
        <source>Selected measurement program is not supported.</source>
        <translation>Det valgte måleprogram understøttes ikke.</translation>
    </message>
    <message>
        <source>The analyser data did not arrive within %1 ms.</source>
        <translation>Analysatorens data ankom ikke inden for %1 ms.</translation>
    </message>
    <message>
        <source>The analyser data could not be read: %1</source>
        <translation>Analysatorens data kunne ikke læses: %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DesktopShareUtils</name>
    <message>
        <source>The file to save does not exist: %1</source>
        <translation>Filen, der skal gemmes, findes ikke: %1</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 er en mappe.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Filen %1 kan ikke læses: %2</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1: %2</source>
        <translation>Filen kan ikke gemmes som %1: %2</translation>
    </message>
    <message>
        <source>No save dialog is available.</source>
        <translation>Der er ingen dialogboks til at gemme.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceData</name>
    <message>
        <source>MMM d yyyy</source>
        <extracomment>The form of an instrument&apos;s firmware date in reports, a Qt date format (MMM is the English month name).</extracomment>
        <translation>dd-MM-yyyy</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceDataType</name>
    <message>
        <source>Pressure</source>
        <translation>Tryk</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Træk</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>differens</translation>
    </message>
    <message>
        <source>Pressure-Start</source>
        <translation>Tryk start</translation>
    </message>
    <message>
        <source>Pressure-End</source>
        <translation>Tryk slut</translation>
    </message>
    <message>
        <source>Pressure-Difference</source>
        <translation>Trykdifferens</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barometer</translation>
    </message>
    <message>
        <source>Valve-Start</source>
        <translation>Ventil start</translation>
    </message>
    <message>
        <source>Valve-End</source>
        <translation>Ventil slut</translation>
    </message>
    <message>
        <source>Valve-Difference</source>
        <translation>Ventil differens</translation>
    </message>
    <message>
        <source>Operating-Pressure</source>
        <translation>Driftstryk</translation>
    </message>
    <message>
        <source>Pressure-Reference</source>
        <translation>Referencetryk</translation>
    </message>
    <message>
        <source>Temperature 3</source>
        <translation>Temperatur 3</translation>
    </message>
    <message>
        <source>Temperature 4</source>
        <translation>Temperatur 4</translation>
    </message>
    <message>
        <source>T3 - T4</source>
        <translation>T3 - T4</translation>
    </message>
    <message>
        <source>T 0:00</source>
        <translation>T 0:00</translation>
    </message>
    <message>
        <source>T 0:15</source>
        <translation>T 0:15</translation>
    </message>
    <message>
        <source>T 0:30</source>
        <translation>T 0:30</translation>
    </message>
    <message>
        <source>T 0:45</source>
        <translation>T 0:45</translation>
    </message>
    <message>
        <source>T 1:00</source>
        <translation>T 1:00</translation>
    </message>
    <message>
        <source>T 1:30</source>
        <translation>T 1:30</translation>
    </message>
    <message>
        <source>T 2:00</source>
        <translation>T 2:00</translation>
    </message>
    <message>
        <source>T 2:30</source>
        <translation>T 2:30</translation>
    </message>
    <message>
        <source>CO2 max</source>
        <translation>CO2 maks.</translation>
    </message>
    <message>
        <source>CO2 min</source>
        <translation>CO2 min.</translation>
    </message>
    <message>
        <source>CO max</source>
        <translation>CO maks.</translation>
    </message>
    <message>
        <source>CO min</source>
        <translation>CO min.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Sensor ID 0</source>
        <translation>Sensor-ID 0</translation>
    </message>
    <message>
        <source>Sensor ID 1</source>
        <translation>Sensor-ID 1</translation>
    </message>
    <message>
        <source>Sensor ID 2</source>
        <translation>Sensor-ID 2</translation>
    </message>
    <message>
        <source>Sensor ID 3</source>
        <translation>Sensor-ID 3</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Instrumentnavn</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Modelnummer</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Hardware Revision</source>
        <translation>Hardwareversion</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Bootloader Revision</source>
        <translation>Bootloaderversion</translation>
    </message>
    <message>
        <source>Battery status</source>
        <translation>Batteristatus</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Unit number</source>
        <translation>Instrumentnummer</translation>
    </message>
    <message>
        <source>Status1</source>
        <translation>Status 1</translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation>Temperatur 1</translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation>Temperatur 2</translation>
    </message>
    <message>
        <source>Temperature difference</source>
        <translation>Temperaturdifferens</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Relativ fugtighed</translation>
    </message>
    <message>
        <source>Absolute humidity</source>
        <translation>Absolut fugtighed</translation>
    </message>
    <message>
        <source>Dew point</source>
        <translation>Dugpunkt</translation>
    </message>
    <message>
        <source>O2</source>
        <translation>O2</translation>
    </message>
    <message>
        <source>CO</source>
        <translation>CO</translation>
    </message>
    <message>
        <source>CO2</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>H2</source>
        <translation>H2</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>NOx</source>
        <translation>NOx</translation>
    </message>
    <message>
        <source>NO2</source>
        <translation>NO2</translation>
    </message>
    <message>
        <source>SO2</source>
        <translation>SO2</translation>
    </message>
    <message>
        <source>CO referenced</source>
        <translation>CO omregnet</translation>
    </message>
    <message>
        <source>NO referenced</source>
        <translation>NO omregnet</translation>
    </message>
    <message>
        <source>NOx referenced</source>
        <translation>NOx omregnet</translation>
    </message>
    <message>
        <source>CO emission referenced</source>
        <translation>CO-emission omregnet</translation>
    </message>
    <message>
        <source>Efficiency Hi</source>
        <translation>Virkningsgrad Hi</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Virkningsgrad</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Røggastab</translation>
    </message>
    <message>
        <source>Excess air</source>
        <translation>Luftoverskud</translation>
    </message>
    <message>
        <source>O2 reference</source>
        <translation>O2-reference</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Brændsel</translation>
    </message>
    <message>
        <source>CO2 max (fuel parameter)</source>
        <translation>CO2 maks. (brændselsparameter)</translation>
    </message>
    <message>
        <source>HiHg (fuel parameter)</source>
        <translation>HiHg (brændselsparameter)</translation>
    </message>
    <message>
        <source>C (fuel parameter)</source>
        <translation>C (brændselsparameter)</translation>
    </message>
    <message>
        <source>D (fuel parameter)</source>
        <translation>D (brændselsparameter)</translation>
    </message>
    <message>
        <source>A2 (fuel parameter)</source>
        <translation>A2 (brændselsparameter)</translation>
    </message>
    <message>
        <source>B (fuel parameter)</source>
        <translation>B (brændselsparameter)</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Målingstype</translation>
    </message>
    <message>
        <source>Smoke number 1</source>
        <translation>Sodtal 1</translation>
    </message>
    <message>
        <source>Smoke number 2</source>
        <translation>Sodtal 2</translation>
    </message>
    <message>
        <source>Smoke number 3</source>
        <translation>Sodtal 3</translation>
    </message>
    <message>
        <source>Oil residue</source>
        <translation>Olierester</translation>
    </message>
    <message>
        <source>Memory pointer</source>
        <translation>Hukommelsesplads</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Instrumenttype</translation>
    </message>
    <message>
        <source>Temperature boiler</source>
        <translation>Kedeltemperatur</translation>
    </message>
    <message>
        <source>Temperature 1 min</source>
        <translation>Temperatur 1 min.</translation>
    </message>
    <message>
        <source>Temperature 1 max</source>
        <translation>Temperatur 1 maks.</translation>
    </message>
    <message>
        <source>Temperature 2 min</source>
        <translation>Temperatur 2 min.</translation>
    </message>
    <message>
        <source>Temperature 2 max</source>
        <translation>Temperatur 2 maks.</translation>
    </message>
    <message>
        <source>Pressure min</source>
        <translation>Tryk min.</translation>
    </message>
    <message>
        <source>Pressure max</source>
        <translation>Tryk maks.</translation>
    </message>
    <message>
        <source>Poissoness index Cenelec – GIC</source>
        <translation>Giftighedsindeks Cenelec – GIC</translation>
    </message>
    <message>
        <source>Poissoness index Gastec – GIG</source>
        <translation>Giftighedsindeks Gastec – GIG</translation>
    </message>
    <message>
        <source>QORB</source>
        <translation>QORB</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Strømningshastighed</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Volumenstrøm</translation>
    </message>
    <message>
        <source>CO cross-section</source>
        <translation>CO i tværsnit</translation>
    </message>
    <message>
        <source>SO2 referenced</source>
        <translation>SO2 omregnet</translation>
    </message>
    <message>
        <source>Flow loss</source>
        <translation>Strømningstab</translation>
    </message>
    <message>
        <source>Sheath loss</source>
        <translation>Kappetab</translation>
    </message>
    <message>
        <source>Extra loss</source>
        <translation>Ekstra tab</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>O2 annular gap</source>
        <translation>O2 ringspalte</translation>
    </message>
    <message>
        <source>CO annular gap</source>
        <translation>CO ringspalte</translation>
    </message>
    <message>
        <source>Draft annular gap</source>
        <translation>Træk ringspalte</translation>
    </message>
    <message>
        <source>Temperature air annular gap</source>
        <translation>Lufttemperatur ringspalte</translation>
    </message>
    <message>
        <source>Dust emission referenced</source>
        <translation>Støvemission omregnet</translation>
    </message>
    <message>
        <source>Dust</source>
        <translation>Støv</translation>
    </message>
    <message>
        <source>Dust emission referenced uncertainty</source>
        <translation>Måleusikkerhed støvemission omregnet</translation>
    </message>
    <message>
        <source>CO emission referenced uncertainty</source>
        <translation>Måleusikkerhed CO-emission omregnet</translation>
    </message>
    <message>
        <source>O2 mean value (30sec)</source>
        <translation>O2-middelværdi (30 s)</translation>
    </message>
    <message>
        <source>Ratio CO/CO2</source>
        <translation>Forhold CO/CO2</translation>
    </message>
    <message>
        <source>NO2 referenced</source>
        <translation>NO2 omregnet</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>O2 mean value</source>
        <translation>O2-middelværdi</translation>
    </message>
    <message>
        <source>CO mean value</source>
        <translation>CO-middelværdi</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighed</translation>
    </message>
    <message>
        <source>Heat quantity</source>
        <translation>Varmemængde</translation>
    </message>
    <message>
        <source>Heat flow</source>
        <translation>Varmestrøm</translation>
    </message>
    <message>
        <source>Acceleration x-direction</source>
        <translation>Acceleration x-retning</translation>
    </message>
    <message>
        <source>Acceleration y-direction</source>
        <translation>Acceleration y-retning</translation>
    </message>
    <message>
        <source>Acceleration z-direction</source>
        <translation>Acceleration z-retning</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Højde</translation>
    </message>
    <message>
        <source>Gas leakage</source>
        <translation>Gaslæk</translation>
    </message>
    <message>
        <source>Leakage rate</source>
        <translation>Lækrate</translation>
    </message>
    <message>
        <source>Leakage</source>
        <translation>Lækmængde</translation>
    </message>
    <message>
        <source>CH4</source>
        <translation>CH4</translation>
    </message>
    <message>
        <source>CH4 max</source>
        <translation>CH4 maks.</translation>
    </message>
    <message>
        <source>Oil pressure</source>
        <translation>Olietryk</translation>
    </message>
    <message>
        <source>TVOC</source>
        <translation>TVOC</translation>
    </message>
    <message>
        <source>TVOC max</source>
        <translation>TVOC maks.</translation>
    </message>
    <message>
        <source>TVOC CO2</source>
        <translation>TVOC CO2</translation>
    </message>
    <message>
        <source>TVOC CO2 max</source>
        <translation>TVOC CO2 maks.</translation>
    </message>
    <message>
        <source>Pressure (data array)</source>
        <translation>Tryk (datafelt)</translation>
    </message>
    <message>
        <source>Efficiency net</source>
        <translation>Virkningsgrad netto</translation>
    </message>
    <message>
        <source>Efficiency gross</source>
        <translation>Virkningsgrad brutto</translation>
    </message>
    <message>
        <source>Efficiency Hs</source>
        <translation>Virkningsgrad Hs</translation>
    </message>
    <message>
        <source>Efficiency Hs+</source>
        <translation>Virkningsgrad Hs+</translation>
    </message>
    <message>
        <source>Settling time</source>
        <translation>Stabiliseringstid</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Måletid</translation>
    </message>
    <message>
        <source>Measurement medium</source>
        <translation>Prøvemedie</translation>
    </message>
    <message>
        <source>Pipeline volume</source>
        <translation>Ledningsvolumen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Pressure sensor type</source>
        <translation>Tryksensortype</translation>
    </message>
    <message>
        <source>Sensor ID</source>
        <translation>Sensor-ID</translation>
    </message>
    <message>
        <source>CO emission ref. minus uncertainty</source>
        <translation>CO-emission omr. minus måleusikkerhed</translation>
    </message>
    <message>
        <source>Dust mean value</source>
        <translation>Støv middelværdi</translation>
    </message>
    <message>
        <source>Dust emission ref. minus uncertainty</source>
        <translation>Støvemission omr. minus måleusikkerhed</translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation>Elektrisk ledningsevne</translation>
    </message>
    <message>
        <source>Salinity</source>
        <translation>Saltindhold</translation>
    </message>
    <message>
        <source>Total dissolved solids – TDS</source>
        <translation>Totalt opløste stoffer – TDS</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>CO2 mean value</source>
        <translation>CO2-middelværdi</translation>
    </message>
    <message>
        <source>NOx emission referenced</source>
        <translation>NOx-emission omregnet</translation>
    </message>
    <message>
        <source>NOx emission ref. uncertainty</source>
        <translation>Måleusikkerhed NOx-emission omr.</translation>
    </message>
    <message>
        <source>Device producer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Firmware release date</source>
        <translation>Firmwaredato</translation>
    </message>
    <message>
        <source>Factory ID</source>
        <translation>Fabriks-ID</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Driftstid</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Næste service</translation>
    </message>
    <message>
        <source>Leasing end</source>
        <translation>Leasingudløb</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>MIN device ID</source>
        <translation>MIN-instrument-ID</translation>
    </message>
    <message>
        <source>QORBs sens serial</source>
        <translation>QORBs sens serienr.</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Bootloaderversion</translation>
    </message>
    <message>
        <source>Hardware revision</source>
        <translation>Hardwareversion</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Tekniker</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Dataset main entry</source>
        <translation>Datasæt hovedpost</translation>
    </message>
    <message>
        <source>Dataset sub entry 1</source>
        <translation>Datasæt underpost 1</translation>
    </message>
    <message>
        <source>Dataset sub entry 2</source>
        <translation>Datasæt underpost 2</translation>
    </message>
    <message>
        <source>Dataset sub entry 3</source>
        <translation>Datasæt underpost 3</translation>
    </message>
    <message>
        <source>Dataset sub entry 4</source>
        <translation>Datasæt underpost 4</translation>
    </message>
    <message>
        <source>Dataset sub entry 5</source>
        <translation>Datasæt underpost 5</translation>
    </message>
    <message>
        <source>Dataset sub entry 6</source>
        <translation>Datasæt underpost 6</translation>
    </message>
    <message>
        <source>Dataset sub entry 7</source>
        <translation>Datasæt underpost 7</translation>
    </message>
    <message>
        <source>NO2 mean value</source>
        <translation>NO2-middelværdi</translation>
    </message>
    <message>
        <source>NO mean value</source>
        <translation>NO-middelværdi</translation>
    </message>
    <message>
        <source>Water hardness</source>
        <translation>Vandhårdhed</translation>
    </message>
    <message>
        <source>Losses uncertainty</source>
        <translation>Måleusikkerhed røggastab</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Strøm</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spænding</translation>
    </message>
    <message>
        <source>Heating time</source>
        <translation>Opvarmningstid</translation>
    </message>
    <message>
        <source>Switch-off time</source>
        <translation>Frakoblingstid</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Modstand</translation>
    </message>
    <message>
        <source>Electrical power</source>
        <translation>Elektrisk effekt</translation>
    </message>
    <message>
        <source>Pitot factor</source>
        <translation>Pitotfaktor</translation>
    </message>
    <message>
        <source>Pressure difference</source>
        <translation>Trykdifferens</translation>
    </message>
    <message>
        <source>TDS</source>
        <translation>TDS</translation>
    </message>
    <message>
        <source>min value</source>
        <translation>min.-værdi</translation>
    </message>
    <message>
        <source>max value</source>
        <translation>maks.-værdi</translation>
    </message>
    <message>
        <source>avg value</source>
        <translation>middelværdi</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceLabels</name>
    <message>
        <source>Manufacturer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Firmware date</source>
        <translation>Firmwaredato</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Fabrication number</source>
        <translation>Fabrikationsnummer</translation>
    </message>
    <message>
        <source>HW version</source>
        <translation>HW-version</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Bootloaderversion</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceMemory</name>
    <message>
        <source>The customer database &quot;%1&quot; cannot be written: %2</source>
        <translation>Kundedatabasen »%1« kan ikke skrives: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>Mappen »%1« kan ikke oprettes.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Mappen »%1« findes ikke.</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be read.</source>
        <translation>Kundedatabasen »%1« kan ikke læses.</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: the file is damaged.</source>
        <translation>Hukommelsesblokken »%1« er ikke på listen: filen er beskadiget.</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: %2</source>
        <translation>Hukommelsesblokken »%1« er ikke på listen: %2</translation>
    </message>
    <message>
        <source>A measurement of the memory block &quot;%1&quot; is not listed: %2</source>
        <translation>En måling i hukommelsesblokken »%1« er ikke på listen: %2</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be kept as &quot;%2&quot;; nothing was written.</source>
        <translation>Kundedatabasen »%1« kan ikke bevares som »%2«; intet blev skrevet.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceSettings</name>
    <message>
        <source>The saved device settings could not be read (%1). The default settings are used; the unreadable file was kept as %2.</source>
        <translation>De gemte instrumentindstillinger kunne ikke læses (%1). Standardindstillingerne bruges; den ulæselige fil blev bevaret som %2.</translation>
    </message>
    <message>
        <source>The saved validation values do not fit the validation table and were replaced by the defaults; the previous file was kept as %1.</source>
        <translation>De gemte valideringsværdier passer ikke til valideringstabellen og blev erstattet af standardværdierne; den tidligere fil blev bevaret som %1.</translation>
    </message>
    <message>
        <source>the application data folder is not set up</source>
        <translation>programmets datamappe er ikke konfigureret</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Kunne ikke gemme %1: %2</translation>
    </message>
    <message>
        <source>Could not keep a copy of %1 as %2</source>
        <translation>Kunne ikke bevare en kopi af %1 som %2</translation>
    </message>
    <message>
        <source>The saved device settings are not fit for use: %1. The default settings are used with the entries that fit; the previous file was kept as %2.</source>
        <translation>De gemte instrumentindstillinger kan ikke bruges: %1. Standardindstillingerne bruges med de poster, der passer; den tidligere fil blev bevaret som %2.</translation>
    </message>
    <message>
        <source>The device settings hold no entry &quot;%1&quot;; the values were not stored.</source>
        <translation>Instrumentindstillingerne indeholder ingen post »%1«; værdierne blev ikke gemt.</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is missing</source>
        <translation>posten »%1« mangler</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is there %2 times</source>
        <translation>posten »%1« findes %2 gange</translation>
    </message>
    <message>
        <source>the number of the user fuel &quot;%1&quot; is not 1 to 6</source>
        <translation>nummeret på brugerbrændslet »%1« er ikke 1 til 6</translation>
    </message>
    <message>
        <source>the user fuel &quot;%1&quot; has an unknown fuel type</source>
        <translation>brugerbrændslet »%1« har en ukendt brændselstype</translation>
    </message>
    <message>
        <source>the service place is not a number of up to five digits</source>
        <translation>servicestedet er ikke et tal med højst fem cifre</translation>
    </message>
</context>
<context>
    <name>Tamvorin::Dongle</name>
    <message>
        <source>Dongle already connected</source>
        <translation>Donglen er allerede forbundet</translation>
    </message>
    <message>
        <source>Can&apos;t connect to dongle</source>
        <translation>Kan ikke forbinde til donglen</translation>
    </message>
    <message>
        <source>Connected to dongle</source>
        <translation>Forbundet til donglen</translation>
    </message>
    <message>
        <source>Dongle not connected</source>
        <translation>Donglen er ikke forbundet</translation>
    </message>
    <message>
        <source>Can&apos;t disconnect from dongle</source>
        <translation>Kan ikke afbryde forbindelsen til donglen</translation>
    </message>
    <message>
        <source>Disconnected from dongle</source>
        <translation>Afbrudt fra donglen</translation>
    </message>
    <message>
        <source>Can&apos;t write to dongle, dongle not connected</source>
        <translation>Kan ikke skrive til donglen, donglen er ikke forbundet</translation>
    </message>
    <message>
        <source>Writing to dongle failed</source>
        <translation>Skrivning til donglen mislykkedes</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ErrorType</name>
    <message>
        <source>No error</source>
        <translation>Ingen fejl</translation>
    </message>
    <message>
        <source>Access to local adapter not possible</source>
        <translation>Adgang til lokal adapter ikke mulig</translation>
    </message>
    <message>
        <source>Access to device not possible</source>
        <translation>Adgang til instrumentet ikke mulig</translation>
    </message>
    <message>
        <source>Received invalid data</source>
        <translation>Ugyldige data modtaget</translation>
    </message>
    <message>
        <source>There is already a connected device</source>
        <translation>Der er allerede et instrument forbundet</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Instrument ikke forbundet</translation>
    </message>
    <message>
        <source>Interruption requested</source>
        <translation>Afbrydelse anmodet</translation>
    </message>
    <message>
        <source>Not implemented</source>
        <translation>Ikke implementeret</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Tidsgrænse overskredet</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Ukendt fejl</translation>
    </message>
</context>
<context>
    <name>Tamvorin::FileWrite</name>
    <message>
        <source>the disk is full</source>
        <translation>disken er fuld</translation>
    </message>
</context>
<context>
    <name>Tamvorin::FuelNames</name>
    <message>
        <source>No. 2 Oil</source>
        <translation>Fyringsolie</translation>
    </message>
</context>
<context>
    <name>Tamvorin::GenericLabels</name>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
</context>
<context>
    <name>Tamvorin::InspectionLabels</name>
    <message>
        <source>Maintainer signature</source>
        <translation>Teknikerens underskrift</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Customer signature</source>
        <translation>Kundens underskrift</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Prøveresultat</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LocationLabels</name>
    <message>
        <source>Building</source>
        <translation>Bygning</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Etage</translation>
    </message>
    <message>
        <source>Apartment</source>
        <translation>Lejlighed</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Heat generator</source>
        <translation>Varmekilde</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Yderligere oplysninger</translation>
    </message>
    <message>
        <source>Location specific comment</source>
        <translation>Kommentar til lokationen</translation>
    </message>
    <message>
        <source>Picture of Location</source>
        <translation>Billede af lokationen</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Measuring point</source>
        <translation>Målepunkt</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggedDataImportTask</name>
    <message>
        <source>Can&apos;t read file %1.</source>
        <translation>Kan ikke læse filen %1.</translation>
    </message>
    <message>
        <source>File %1 has unexpected file format.</source>
        <translation>Filen %1 har et uventet filformat.</translation>
    </message>
    <message>
        <source>File %1 has unknown file format.</source>
        <translation>Filen %1 har et ukendt filformat.</translation>
    </message>
    <message>
        <source>The link file of %1 ends early; the log processes after its end are not listed.</source>
        <translation>Linkfilen for %1 slutter for tidligt; logningerne efter dens slutning vises ikke.</translation>
    </message>
    <message>
        <source>The file %1 ends early; only its readable part is shown.</source>
        <translation>Filen %1 slutter for tidligt; kun den læselige del vises.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfig</name>
    <message>
        <source>No configuration is chosen.</source>
        <translation>Der er ikke valgt nogen konfiguration.</translation>
    </message>
    <message>
        <source>Give the configuration a name before saving it.</source>
        <translation>Giv konfigurationen et navn, før du gemmer den.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfigApplication</name>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Alert on higher value</source>
        <translation>Alarm ved højere værdi</translation>
    </message>
    <message>
        <source>Alert on lower value</source>
        <translation>Alarm ved lavere værdi</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Automatic on selected date / time</source>
        <translation>Automatisk på valgt dato / klokkeslæt</translation>
    </message>
    <message>
        <source>Automatic on higher value</source>
        <translation>Automatisk ved højere værdi</translation>
    </message>
    <message>
        <source>Automatic on lower value</source>
        <translation>Automatisk ved lavere værdi</translation>
    </message>
    <message>
        <source>Automatic after start duration</source>
        <translation>Automatisk efter startforsinkelse</translation>
    </message>
    <message>
        <source>Automatic after duration</source>
        <translation>Automatisk efter varighed</translation>
    </message>
    <message>
        <source>Storage full</source>
        <translation>Lager fuldt</translation>
    </message>
    <message>
        <source>Ring buffer</source>
        <translation>Ringbuffer</translation>
    </message>
    <message>
        <source>Low power</source>
        <translation>Strømbesparende</translation>
    </message>
    <message>
        <source>Normal power</source>
        <translation>Normal drift</translation>
    </message>
    <message>
        <source>With sound</source>
        <translation>Med lyd</translation>
    </message>
    <message>
        <source>No sound</source>
        <translation>Uden lyd</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfigExport</name>
    <message>
        <source>The profile has no sensor module.</source>
        <translation>Profilen har intet sensormodul.</translation>
    </message>
    <message>
        <source>The profile name must not contain &quot;=&quot;, &quot;;&quot; or a line break.</source>
        <translation>Profilnavnet må ikke indeholde &quot;=&quot;, &quot;;&quot; eller et linjeskift.</translation>
    </message>
    <message>
        <source>The start trigger needs a date and time.</source>
        <translation>Starttriggeren kræver dato og klokkeslæt.</translation>
    </message>
    <message>
        <source>The start trigger needs a measured value.</source>
        <translation>Starttriggeren kræver en måleværdi.</translation>
    </message>
    <message>
        <source>The stop trigger needs a date and time.</source>
        <translation>Stoptriggeren kræver dato og klokkeslæt.</translation>
    </message>
    <message>
        <source>The stop trigger needs a measured value.</source>
        <translation>Stoptriggeren kræver en måleværdi.</translation>
    </message>
    <message>
        <source>No logger storage is connected.</source>
        <translation>Der er ikke tilsluttet noget loggerlager.</translation>
    </message>
    <message>
        <source>No profile is chosen.</source>
        <translation>Der er ikke valgt nogen profil.</translation>
    </message>
    <message>
        <source>The profile has no valid number.</source>
        <translation>Profilen har intet gyldigt nummer.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Mappen %1 kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>The profile could not be written to %1: %2</source>
        <translation>Profilen kunne ikke skrives til %1: %2</translation>
    </message>
    <message>
        <source>The profile has no sensor module or no valid number.</source>
        <translation>Profilen har intet sensormodul eller intet gyldigt nummer.</translation>
    </message>
    <message>
        <source>The folder %1 could not be deleted.</source>
        <translation>Mappen %1 kunne ikke slettes.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerExportCsvTask</name>
    <message>
        <source>No file name was given.</source>
        <translation>Der blev ikke angivet noget filnavn.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Mappen %1 findes ikke.</translation>
    </message>
    <message>
        <source>The CSV file %1 could not be written: %2</source>
        <translation>CSV-filen %1 kunne ikke skrives: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerStorage</name>
    <message>
        <source>The link file %1 cannot be read.</source>
        <translation>Linkfilen %1 kan ikke læses.</translation>
    </message>
    <message>
        <source>The logged files %1 cannot be removed.</source>
        <translation>Logfilerne %1 kan ikke fjernes.</translation>
    </message>
    <message>
        <source>The link file %1 is read-only.</source>
        <translation>Linkfilen %1 er skrivebeskyttet.</translation>
    </message>
    <message>
        <source>The link file %1 cannot be written: %2</source>
        <translation>Linkfilen %1 kan ikke skrives: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::M6150MeasurementApplication</name>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Hukommelse</translation>
    </message>
    <message>
        <source>M4150</source>
        <translation>M4150</translation>
    </message>
    <message>
        <source>Pyrovane R2/R2x</source>
        <translation>Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Load Test</source>
        <translation>Belastningsprøvning</translation>
    </message>
    <message>
        <source>Pitot Measurement</source>
        <translation>Pitotmåling</translation>
    </message>
    <message>
        <source>Leakage Rate Measurement</source>
        <translation>Lækratemåling</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Leakproofing Test</source>
        <translation>Tæthedsprøvning</translation>
    </message>
    <message>
        <source>Fluegas</source>
        <translation>Røggas</translation>
    </message>
    <message>
        <source>Paddle Wheel</source>
        <translation>Vingehjul</translation>
    </message>
    <message>
        <source>Pressure Measurement</source>
        <translation>Trykmåling</translation>
    </message>
    <message>
        <source>Pressure Loss</source>
        <translation>Tryktab</translation>
    </message>
    <message>
        <source>Zephlon Actual Value</source>
        <translation>Zephlon aktuel værdi</translation>
    </message>
    <message>
        <source>Temperature Measurement</source>
        <translation>Temperaturmåling</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Opgradering</translation>
    </message>
    <message>
        <source>Zephlon Interval Measurement</source>
        <translation>Zephlon intervalmåling</translation>
    </message>
    <message>
        <source>CO Ambient Measurement</source>
        <translation>CO-omgivelsesmåling</translation>
    </message>
    <message>
        <source>BImSchV Measurement</source>
        <translation>BImSchV-måling</translation>
    </message>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>Gaslæksøgning</translation>
    </message>
    <message>
        <source>Draft Measurement</source>
        <translation>Trækmåling</translation>
    </message>
    <message>
        <source>O2/CO Measurement</source>
        <translation>O2/CO-måling</translation>
    </message>
    <message>
        <source>Legionella Measurement</source>
        <translation>Legionellamåling</translation>
    </message>
    <message>
        <source>Gaspressure Measurement</source>
        <translation>Gastrykmåling</translation>
    </message>
    <message>
        <source>Boiler Calorimetry</source>
        <translation>Kedelkalorimetri</translation>
    </message>
    <message>
        <source>Sensor Tag</source>
        <translation>Sensor Tag</translation>
    </message>
    <message>
        <source>Leakage Measurement</source>
        <translation>Lækagemåling</translation>
    </message>
    <message>
        <source>UNI 10389 Average</source>
        <translation>UNI 10389 middelværdi</translation>
    </message>
    <message>
        <source>Dust Measurement</source>
        <translation>Støvmåling</translation>
    </message>
    <message>
        <source>OENORM</source>
        <translation>ÖNORM</translation>
    </message>
    <message>
        <source>Exhaustcheck Measurement</source>
        <translation>Kontrol af røggasvej</translation>
    </message>
    <message>
        <source>Dust-Classify Measurement</source>
        <translation>Støvklassificering</translation>
    </message>
    <message>
        <source>Ventilation Loss</source>
        <translation>Ventilationstab</translation>
    </message>
    <message>
        <source>4-Pa Test</source>
        <translation>4 Pa-test</translation>
    </message>
    <message>
        <source>CO Decret</source>
        <translation>CO-dekret</translation>
    </message>
    <message>
        <source>Surface Losses</source>
        <translation>Overfladetab</translation>
    </message>
    <message>
        <source>Qorbs Switcher</source>
        <translation>QORBs-omskifter</translation>
    </message>
    <message>
        <source>VOC Measurement</source>
        <translation>VOC-måling</translation>
    </message>
    <message>
        <source>Humidity Measurement</source>
        <translation>Fugtmåling</translation>
    </message>
    <message>
        <source>Swiss METAS Measurement</source>
        <translation>Schweizisk METAS-måling</translation>
    </message>
    <message>
        <source>Differential Temperature Measurement</source>
        <translation>Differenstemperaturmåling</translation>
    </message>
    <message>
        <source>CO2 Ambient Measurement</source>
        <translation>CO2-omgivelsesmåling</translation>
    </message>
    <message>
        <source>EC/pH Measurement</source>
        <translation>EC/pH-måling</translation>
    </message>
    <message>
        <source>KORVASTACK R2 Measurement</source>
        <translation>KORVASTACK R2-måling</translation>
    </message>
    <message>
        <source>44. BImSchV Measurement</source>
        <translation>Måling efter 44. BImSchV</translation>
    </message>
    <message>
        <source>Fluegas measurement with mean values</source>
        <translation>Røggasmåling med middelværdier</translation>
    </message>
    <message>
        <source>Anode test</source>
        <translation>Anodetest</translation>
    </message>
    <message>
        <source>Bacterial load measurement</source>
        <translation>Måling af kimbelastning</translation>
    </message>
    <message>
        <source>Refrigerant leakage measurement</source>
        <translation>Lækagesøgning kølemiddel</translation>
    </message>
    <message>
        <source>UNI 10389-2</source>
        <translation>UNI 10389-2</translation>
    </message>
    <message>
        <source>Cisternax measurement</source>
        <translation>Cisternax-måling</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Combined measurement</source>
        <translation>Kombineret måling</translation>
    </message>
    <message>
        <source>External Sensor</source>
        <translation>Ekstern sensor</translation>
    </message>
</context>
<context>
    <name>Tamvorin::PdfReportRun</name>
    <message>
        <source>The reports folder %1 cannot be created.</source>
        <translation>Rapportmappen %1 kan ikke oprettes.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ProjectManagement</name>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsFirmwareUpdater</name>
    <message>
        <source>The firmware file cannot be read.</source>
        <translation>Firmwarefilen kan ikke læses.</translation>
    </message>
    <message>
        <source>The firmware file is too large for a sensor module (%1 bytes, at most %2).</source>
        <translation>Firmwarefilen er for stor til et sensormodul (%1 byte, højst %2).</translation>
    </message>
    <message>
        <source>The firmware file is empty.</source>
        <translation>Firmwarefilen er tom.</translation>
    </message>
    <message>
        <source>Starting firmware update</source>
        <translation>Starter firmwareopdatering</translation>
    </message>
    <message>
        <source>Sending firmware data</source>
        <translation>Sender firmwaredata</translation>
    </message>
    <message>
        <source>Firmware verification</source>
        <translation>Verificerer firmware</translation>
    </message>
    <message>
        <source>Firmware update complete</source>
        <translation>Firmwareopdatering gennemført</translation>
    </message>
    <message>
        <source>Firmware update aborted</source>
        <translation>Firmwareopdatering afbrudt</translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsSensorStatusDescription</name>
    <message>
        <source>No Data</source>
        <translation>Ingen data</translation>
    </message>
    <message>
        <source>Data OK</source>
        <translation>Data OK</translation>
    </message>
    <message>
        <source>AD Converter Error</source>
        <translation>AD-konverterfejl</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Kommunikationsfejl</translation>
    </message>
    <message>
        <source>Cable Defect</source>
        <translation>Kabel defekt</translation>
    </message>
    <message>
        <source>Cable Shortened</source>
        <translation>Kabel kortsluttet</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Værdi mangler</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Opvarmning</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overløb</translation>
    </message>
    <message>
        <source>Underflow</source>
        <translation>Underløb</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Uden for måleområdet</translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation>Lavt batteri</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>Status %1</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Fejl %1</translation>
    </message>
    <message>
        <source>Tilt angle</source>
        <translation>Hældningsvinkel</translation>
    </message>
    <message>
        <source>Tilt Angle Error</source>
        <translation>Hældningsvinkelfejl</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportRenderer</name>
    <message>
        <source>The report data file %1 is missing.</source>
        <translation>Rapportdatafilen %1 mangler.</translation>
    </message>
    <message>
        <source>The report data file %1 cannot be read: %2</source>
        <translation>Rapportdatafilen %1 kan ikke læses: %2</translation>
    </message>
    <message>
        <source>The report data file %1 is damaged: %2</source>
        <translation>Rapportdatafilen %1 er beskadiget: %2</translation>
    </message>
    <message>
        <source>Only report templates from files can be rendered.</source>
        <translation>Kun rapportskabeloner fra filer kan gengives.</translation>
    </message>
    <message>
        <source>No report template was given.</source>
        <translation>Der blev ikke angivet nogen rapportskabelon.</translation>
    </message>
    <message>
        <source>The report template %1 is missing.</source>
        <translation>Rapportskabelonen %1 mangler.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: %2</source>
        <translation>Rapportskabelonen %1 kan ikke læses: %2</translation>
    </message>
    <message>
        <source>The report template %1 is damaged: %2</source>
        <translation>Rapportskabelonen %1 er beskadiget: %2</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: %2</source>
        <translation>PDF-filen %1 kan ikke skrives: %2</translation>
    </message>
    <message>
        <source>The page header and footer of %1 leave no room for the report.</source>
        <translation>Sidehoved og sidefod i %1 efterlader ikke plads til rapporten.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation>PDF-filen %1 kan ikke skrives.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportTemplate</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Linje %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a size for %2.</source>
        <translation>&quot;%1&quot; er ikke en størrelse for %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not name a parameter or a column.</source>
        <translation>&quot;%1&quot; angiver hverken en parameter eller en kolonne.</translation>
    </message>
    <message>
        <source>Unknown condition &quot;%1&quot;.</source>
        <translation>Ukendt betingelse &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Conditions are nested too deeply.</source>
        <translation>Betingelserne er indlejret for dybt.</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in a row.</source>
        <translation>Ukendt element &quot;%1&quot; i en række.</translation>
    </message>
    <message>
        <source>Expected a row, found &quot;%1&quot;.</source>
        <translation>Forventede en række, fandt &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The template is empty.</source>
        <translation>Skabelonen er tom.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Linje %1, kolonne %2: %3</translation>
    </message>
    <message>
        <source>This is not a report template.</source>
        <translation>Dette er ikke en rapportskabelon.</translation>
    </message>
    <message>
        <source>The font size must be above zero.</source>
        <translation>Skriftstørrelsen skal være større end nul.</translation>
    </message>
    <message>
        <source>A table needs a datasource and a detail.</source>
        <translation>En tabel kræver en datakilde og en detaljelinje.</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in the body.</source>
        <translation>Ukendt element &quot;%1&quot; i rapportens brødtekst.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportXmlDataController</name>
    <message>
        <source>Measurement date</source>
        <translation>Målingsdato</translation>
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
        <translation>gns.</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>max.</source>
        <translation>maks.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ServiceCompany</name>
    <message>
        <source>Service Company</source>
        <translation>Servicefirma</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
</context>
<context>
    <name>Tamvorin::TitleLabels</name>
    <message>
        <source>Attachment</source>
        <translation>Bilag</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Testing device information</source>
        <translation>Oplysninger om måleinstrumentet</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagrammer</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokation</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Målinger</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noter</translation>
    </message>
    <message>
        <source>Measurement Protocol</source>
        <translation>Måleprotokol</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Servicefirma</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sammenfatning</translation>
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
        <translation>Klient afvist, oprindelse ikke tilladt: %1</translation>
    </message>
    <message>
        <source>Client refused, max. clients connected: %1</source>
        <translation>Klient afvist, maks. antal klienter forbundet: %1</translation>
    </message>
    <message>
        <source>Max. clients connected: %1</source>
        <translation>Maks. antal klienter forbundet: %1</translation>
    </message>
    <message>
        <source>New client connected: %1</source>
        <translation>Ny klient forbundet: %1</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Meddelelse: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Message too large, connection closed: %1</source>
        <translation>Meddelelsen er for stor, forbindelsen lukket: %1</translation>
    </message>
    <message>
        <source>Client disconnected: %1</source>
        <translation>Klient afbrudt: %1</translation>
    </message>
    <message>
        <source>Resume accepting clients: %1</source>
        <translation>Modtager klienter igen: %1</translation>
    </message>
    <message>
        <source>Client does not read, connection closed: %1</source>
        <translation>Klienten læser ikke, forbindelsen lukket: %1</translation>
    </message>
    <message>
        <source>Client idle, connection closed: %1</source>
        <translation>Klienten er inaktiv, forbindelsen lukket: %1</translation>
    </message>
</context>
<context>
    <name>TamvorinApplication</name>
    <message>
        <source>Companion program for portable measuring instruments.</source>
        <translation>Ledsageprogram til bærbare måleinstrumenter.</translation>
    </message>
    <message>
        <source>Quit as soon as the window shows its first frame.</source>
        <translation>Afslut, så snart vinduet viser sit første billede.</translation>
    </message>
    <message>
        <source>Switch the Demo transport on (demo instruments).</source>
        <translation>Slå demoforbindelsen til (demoinstrumenter).</translation>
    </message>
    <message>
        <source>Show the library&apos;s other applets, for analysers and sensor modules alike.</source>
        <translation>Vis bibliotekets øvrige applets, både til analysatorer og sensormoduler.</translation>
    </message>
    <message>
        <source>Database use of the library view: -1 none, 0 measurement collections, 1 project management.</source>
        <translation>Databasebrug i biblioteksvisningen: -1 ingen, 0 målesamlinger, 1 projektstyring.</translation>
    </message>
    <message>
        <source>--db-usage-mode takes -1, 0 or 1, not &quot;%1&quot;.</source>
        <translation>--db-usage-mode tager -1, 0 eller 1, ikke &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--db-usage-mode applies to the library view only (--library-view); it is ignored.</source>
        <translation>--db-usage-mode gælder kun biblioteksvisningen (--library-view); det ignoreres.</translation>
    </message>
</context>
<context>
    <name>TamvorinApplication::TamvorinLinkController</name>
    <message>
        <source>Companion program for the portable measuring instruments of Quelvaris: live values, data logger, instrument memory, instrument settings and firmware updates.</source>
        <translation>Ledsageprogram til Quelvaris&apos; bærbare måleinstrumenter: live-værdier, datalogger, instrumenthukommelse, instrumentindstillinger og firmwareopdateringer.</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>The database could not be opened.</source>
        <translation>Databasen kunne ikke åbnes.</translation>
    </message>
    <message>
        <source>Customers, locations and measurements can neither be shown nor stored until the problem is solved. If it persists, contact support by e-mail.</source>
        <translation>Kunder, lokationer og målinger kan hverken vises eller gemmes, før problemet er løst. Hvis det fortsætter, skal du kontakte support via e-mail.</translation>
    </message>
    <message>
        <source>The database file could not be read completely and was replaced.</source>
        <translation>Databasefilen kunne ikke læses fuldstændigt og er blevet erstattet.</translation>
    </message>
    <message>
        <source>The previous file was kept at %1.</source>
        <translation>Den tidligere fil blev bevaret i %1.</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Datamappe</translation>
    </message>
    <message>
        <source>The data folder of the program cannot be written.</source>
        <translation>Der kan ikke skrives i programmets datamappe.</translation>
    </message>
    <message>
        <source>Measurements, customers, settings and exports cannot be saved until it can be written.</source>
        <translation>Målinger, kunder, indstillinger og eksporter kan ikke gemmes, før der kan skrives i den.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Files of the program could not be read and were replaced by the files supplied with it.</source>
        <translation>Programfiler kunne ikke læses og er blevet erstattet af de medfølgende filer.</translation>
    </message>
    <message>
        <source>The unreadable files were kept:</source>
        <translation>De ulæselige filer blev bevaret:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Indstillingerne kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>The previous settings were kept. Make room on the drive and change the setting again.</source>
        <translation>De tidligere indstillinger blev bevaret. Frigør plads på drevet, og ændr indstillingen igen.</translation>
    </message>
    <message>
        <source>The settings file could not be read and was written anew.</source>
        <translation>Indstillingsfilen kunne ikke læses og er blevet skrevet på ny.</translation>
    </message>
    <message>
        <source>The unreadable file was kept at %1.</source>
        <translation>Den ulæselige fil blev bevaret i %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Applet</name>
    <message>
        <source>Page</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>Show connections</source>
        <translation>Vis forbindelser</translation>
    </message>
    <message>
        <source>Incompatible measurement device</source>
        <translation>Inkompatibelt måleinstrument</translation>
    </message>
    <message>
        <source>The currently connected measurement device is incompatible with this applet.</source>
        <translation>Det forbundne måleinstrument er ikke kompatibelt med denne applet.</translation>
    </message>
    <message>
        <source>Please connect with a compatible measurement device.</source>
        <translation>Forbind med et kompatibelt måleinstrument.</translation>
    </message>
    <message>
        <source>Change applet</source>
        <translation>Skift applet</translation>
    </message>
    <message>
        <source>Show Connection Menu</source>
        <translation>Vis forbindelsesmenuen</translation>
    </message>
    <message>
        <source>No instrument connected</source>
        <translation>Intet instrument forbundet</translation>
    </message>
    <message>
        <source>Connect an instrument on the Connections page.</source>
        <translation>Forbind et instrument på siden Forbindelser.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerBase</name>
    <message>
        <source>No Restrictions</source>
        <translation>Ingen begrænsninger</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Måling</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapport</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>Export format %1 is not implemented.</source>
        <translation>Eksportformatet %1 er ikke implementeret.</translation>
    </message>
    <message>
        <source>The report cannot be created before the applet is ready.</source>
        <translation>Rapporten kan ikke oprettes, før appletten er klar.</translation>
    </message>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>CSV-filen kan ikke eksporteres, før appletten er klar.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>CSV-filen kunne ikke skrives til %1.</translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation>logdata</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Loggede måledata %1</translation>
    </message>
    <message>
        <source>Exported file doesn&apos;t contain any measurement data.</source>
        <translation>Den eksporterede fil indeholder ingen måledata.</translation>
    </message>
    <message>
        <source>Please start recording a graph to get a non-empty CSV export file.</source>
        <translation>Start optagelsen af et diagram for at få en CSV-eksportfil med indhold.</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Filen kunne ikke gemmes: %1</translation>
    </message>
    <message>
        <source>Nothing has been exported yet.</source>
        <translation>Der er endnu ikke eksporteret noget.</translation>
    </message>
    <message>
        <source>The PDF report could not be created.</source>
        <translation>PDF-rapporten kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1: %2.</source>
        <translation>CSV-filen kunne ikke skrives til %1: %2.</translation>
    </message>
    <message>
        <source>The PDF report was saved, but it could not be opened: %1</source>
        <translation>PDF-rapporten blev gemt, men kunne ikke åbnes: %1</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>skrivebordet har intet program til PDF-filer.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerM6150</name>
    <message>
        <source>M4150 R2 series</source>
        <translation>M4150 R2-serien</translation>
    </message>
    <message>
        <source>The measurement cannot be exported before the applet is ready.</source>
        <translation>Målingen kan ikke eksporteres, før appletten er klar.</translation>
    </message>
    <message>
        <source>Export format %1 is not available in this version of the program.</source>
        <translation>Eksportformatet %1 findes ikke i denne programversion.</translation>
    </message>
    <message>
        <source>The XML file could not be written to %1.</source>
        <translation>XML-filen kunne ikke skrives til %1.</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>måling</translation>
    </message>
    <message>
        <source>Measurement %1</source>
        <translation>Måling %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Måling</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapport</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerQorbs</name>
    <message>
        <source>QORBs measurement devices</source>
        <translation>QORBs-måleinstrumenter</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletStatusView</name>
    <message>
        <source>Show Connection Menu</source>
        <translation>Vis forbindelsesmenuen</translation>
    </message>
    <message>
        <source>Applet Status</source>
        <translation>Applet-status</translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation>Instrument forbundet</translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation>Intet instrument forbundet</translation>
    </message>
    <message>
        <source>Reading device data</source>
        <translation>Læser instrumentdata</translation>
    </message>
    <message>
        <source>Device compatible</source>
        <translation>Instrument kompatibelt</translation>
    </message>
    <message>
        <source>Device not compatible</source>
        <translation>Instrument ikke kompatibelt</translation>
    </message>
    <message>
        <source>Received measurement data</source>
        <translation>Måledata modtaget</translation>
    </message>
    <message>
        <source>Reading measurement data</source>
        <translation>Læser måledata</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Application</name>
    <message>
        <source>Connections</source>
        <translation>Forbindelser</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>Applets</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Starting compatible applet</source>
        <translation>Starter kompatibel applet</translation>
    </message>
    <message>
        <source>Showing compatible applets</source>
        <translation>Viser kompatible applets</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Instrumentstyring</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Instrumentoplysninger</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Udvalg</translation>
    </message>
    <message>
        <source>Unknown Applet</source>
        <translation>Ukendt applet</translation>
    </message>
    <message>
        <source>Changing to connections applet</source>
        <translation>Skifter til appletten Forbindelser</translation>
    </message>
    <message>
        <source>Leaving Applet</source>
        <translation>Forlader applet</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Ansvarsfraskrivelse</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Missing media permissions</source>
        <translation>Manglende medietilladelser</translation>
    </message>
    <message>
        <source>Checking for new software version</source>
        <translation>Søger efter ny softwareversion</translation>
    </message>
    <message>
        <source>Checking for new version failed</source>
        <translation>Søgning efter ny version mislykkedes</translation>
    </message>
    <message>
        <source>Software is up to date</source>
        <translation>Softwaren er opdateret</translation>
    </message>
    <message>
        <source>New version for %1 available: %2</source>
        <translation>Ny version til %1 tilgængelig: %2</translation>
    </message>
    <message>
        <source>Click on the following link to download the new version from the internet:</source>
        <translation>Klik på følgende link for at downloade den nye version fra internettet:</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Opdatering tilgængelig</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Forrige side</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Næste side</translation>
    </message>
    <message>
        <source>A measurement is running or has not been stored. Quit anyway? Data that has not been stored will be lost.</source>
        <translation>En måling er i gang eller er ikke gemt. Afslut alligevel? Data, der ikke er gemt, går tabt.</translation>
    </message>
    <message>
        <source>Widen the applet list</source>
        <translation>Gør applet-listen bredere</translation>
    </message>
    <message>
        <source>Narrow the applet list</source>
        <translation>Gør applet-listen smallere</translation>
    </message>
    <message>
        <source>Show or hide the applet list</source>
        <translation>Vis eller skjul applet-listen</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Flere handlinger</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Project management</source>
        <translation>Projektstyring</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>Gemte målinger</translation>
    </message>
    <message>
        <source>Do you really want to leave the current applet?</source>
        <translation>Vil du virkelig forlade den aktuelle applet?</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Alle ikke-gemte data går tabt.</translation>
    </message>
    <message>
        <source>Do you really want to quit the application?</source>
        <translation>Vil du virkelig afslutte programmet?</translation>
    </message>
    <message>
        <source>The app is not allowed to use the media gallery.</source>
        <translation>Appen må ikke bruge mediegalleriet.</translation>
    </message>
    <message>
        <source>The media gallery is used to choose custom logos or images.</source>
        <translation>Mediegalleriet bruges til at vælge egne logoer eller billeder.</translation>
    </message>
    <message>
        <source>Do you want to change media permissions in app settings?</source>
        <translation>Vil du ændre medietilladelserne i appindstillingerne?</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privatlivspolitik</translation>
    </message>
    <message>
        <source>Error loading image</source>
        <translation>Fejl ved indlæsning af billede</translation>
    </message>
    <message>
        <source>App could not load image from gallery.</source>
        <translation>Appen kunne ikke indlæse billedet fra galleriet.</translation>
    </message>
    <message>
        <source>Please check permissions in app settings.</source>
        <translation>Kontrollér tilladelserne i appindstillingerne.</translation>
    </message>
    <message>
        <source>Disconnect the analyser on the Connections page first</source>
        <translation>Afbryd først forbindelsen til analysatoren på siden Forbindelser</translation>
    </message>
    <message>
        <source>Not available at the moment</source>
        <translation>Ikke tilgængelig i øjeblikket</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Sunlight</source>
        <translation>Sollys</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Overskyet</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Glødepære</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ApplicationController</name>
    <message>
        <source>No report was created: reports are made from a measurement applet.</source>
        <translation>Der blev ikke oprettet nogen rapport: rapporter oprettes fra en måle-applet.</translation>
    </message>
    <message>
        <source>There is no report %1.</source>
        <translation>Der findes ingen rapport %1.</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>skrivebordet har intet program til PDF-filer.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ButtonTips</name>
    <message>
        <source>Previous file</source>
        <translation>Forrige fil</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Næste fil</translation>
    </message>
    <message>
        <source>Undo the changes</source>
        <translation>Fortryd ændringerne</translation>
    </message>
    <message>
        <source>Clear the log</source>
        <translation>Ryd loggen</translation>
    </message>
    <message>
        <source>Copy the log</source>
        <translation>Kopiér loggen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Remove from the collection</source>
        <translation>Fjern fra samlingen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Forkast</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekræft</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Choose from the list</source>
        <translation>Vælg på listen</translation>
    </message>
    <message>
        <source>New customer</source>
        <translation>Ny kunde</translation>
    </message>
    <message>
        <source>Edit or save</source>
        <translation>Redigér eller gem</translation>
    </message>
    <message>
        <source>New location</source>
        <translation>Ny lokation</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Remove the graph</source>
        <translation>Fjern diagrammet</translation>
    </message>
    <message>
        <source>About the logo</source>
        <translation>Om logoet</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>Vælg dato</translation>
    </message>
    <message>
        <source>Choose the time</source>
        <translation>Vælg klokkeslæt</translation>
    </message>
    <message>
        <source>Choose the duration</source>
        <translation>Vælg varighed</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigér</translation>
    </message>
    <message>
        <source>Use this entry</source>
        <translation>Brug denne post</translation>
    </message>
    <message>
        <source>Edit the rooms</source>
        <translation>Redigér rummene</translation>
    </message>
    <message>
        <source>Select entries</source>
        <translation>Vælg poster</translation>
    </message>
    <message>
        <source>Add an entry</source>
        <translation>Tilføj en post</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vælg alle</translation>
    </message>
    <message>
        <source>Delete the selected entries</source>
        <translation>Slet de valgte poster</translation>
    </message>
    <message>
        <source>Show or hide</source>
        <translation>Vis eller skjul</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Kameraindstillinger</translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation>Vis billedet</translation>
    </message>
    <message>
        <source>Close the camera</source>
        <translation>Luk kameraet</translation>
    </message>
    <message>
        <source>Take a picture</source>
        <translation>Tag et billede</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Forrige måned</translation>
    </message>
    <message>
        <source>Choose the year</source>
        <translation>Vælg år</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Næste måned</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>Fjern billedet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Use this picture</source>
        <translation>Brug dette billede</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ChartView</name>
    <message>
        <source>Measurement values</source>
        <translation>Måleværdier</translation>
    </message>
    <message>
        <source>No values selected</source>
        <translation>Ingen værdier valgt</translation>
    </message>
    <message>
        <source>Measurement range</source>
        <translation>Måleområde</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>Time interval for measurements</source>
        <translation>Måleinterval</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 sekund</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 sekunder</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minut</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutter</translation>
    </message>
    <message>
        <source>Maximum measurement duration</source>
        <translation>Længste målevarighed</translation>
    </message>
    <message>
        <source>Maximum number of measurements shown</source>
        <translation>Største antal viste måleværdier</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation>Diagramindstillinger</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Vis avancerede indstillinger</translation>
    </message>
    <message>
        <source>Y-axis</source>
        <translation>Y-akse</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Ingen data</translation>
    </message>
    <message>
        <source>Select value</source>
        <translation>Vælg værdi</translation>
    </message>
    <message>
        <source>Autoscaling</source>
        <translation>Autoskalering</translation>
    </message>
    <message>
        <source>Configure graph views</source>
        <translation>Konfigurér diagramvisninger</translation>
    </message>
    <message>
        <source>Configuration y-axis 1</source>
        <translation>Indstilling y-akse 1</translation>
    </message>
    <message>
        <source>Configuration y-axis</source>
        <translation>Indstilling y-akse</translation>
    </message>
    <message>
        <source>Configuration y-axis 2</source>
        <translation>Indstilling y-akse 2</translation>
    </message>
    <message>
        <source>Configuration for graph </source>
        <translation>Indstilling for diagram </translation>
    </message>
    <message>
        <source>Add graph</source>
        <translation>Tilføj diagram</translation>
    </message>
    <message>
        <source>General configuration</source>
        <translation>Generelle indstillinger</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Generelle valgmuligheder</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Avanceret tilstand</translation>
    </message>
    <message>
        <source>Automatic scaling</source>
        <translation>Automatisk skalering</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Diagrammer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Ingen værdi</translation>
    </message>
    <message>
        <source>Show no value on this axis</source>
        <translation>Vis ingen værdi på denne akse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show the values at the marker</source>
        <translation>Vis værdierne ved markøren</translation>
    </message>
    <message>
        <source>Show two graphs on the page</source>
        <translation>Vis to diagrammer på siden</translation>
    </message>
    <message>
        <source>The values are fixed while a measurement is recorded and after it. &quot;Reset&quot; on the graph page lets you choose them again.</source>
        <translation>Værdierne er låst, mens en måling optages, og bagefter. Med »Nulstil« på diagramsiden kan du vælge dem igen.</translation>
    </message>
    <message>
        <source>Axis settings: values shown and range</source>
        <translation>Akseindstillinger: viste værdier og område</translation>
    </message>
    <message>
        <source>The interval cannot change while a measurement is recorded.</source>
        <translation>Intervallet kan ikke ændres, mens en måling optages.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Collection</name>
    <message>
        <source>Measurement collections</source>
        <translation>Målesamlinger</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Indlæser …</translation>
    </message>
    <message>
        <source>No measurement data available</source>
        <translation>Ingen måledata tilgængelige</translation>
    </message>
    <message>
        <source>Project Management</source>
        <translation>Projektstyring</translation>
    </message>
    <message>
        <source>Fill in %1 and save</source>
        <translation>Udfyld %1, og gem</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>Gemte målinger</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sammenfatning</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CompatibleDevicesView</name>
    <message>
        <source>Compatible Measurement Devices</source>
        <translation>Kompatible måleinstrumenter</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ConnectionControl</name>
    <message>
        <source>Connection types</source>
        <translation>Forbindelsestyper</translation>
    </message>
    <message>
        <source>Auto connect</source>
        <translation>Forbind automatisk</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Why a transport failed: the action (e.g. &quot;Searching devices&quot;) and the error.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ConnectionHelp</name>
    <message>
        <source>Connection problems troubleshooting</source>
        <translation>Fejlfinding ved forbindelsesproblemer</translation>
    </message>
    <message>
        <source>Activate Bluetooth on your computer</source>
        <translation>Aktivér Bluetooth på din computer</translation>
    </message>
    <message>
        <source>Please check whether Bluetooth is switched on in the system settings of your computer and whether a Bluetooth adapter is present.</source>
        <translation>Kontrollér, om Bluetooth er slået til i computerens systemindstillinger, og om der findes en Bluetooth-adapter.</translation>
    </message>
    <message>
        <source>The app is using Bluetooth LE to communicate with your measurement device.</source>
        <translation>Appen bruger Bluetooth LE til at kommunikere med dit måleinstrument.</translation>
    </message>
    <message>
        <source>Activate connection type &quot;Bluetooth LE&quot; in the app</source>
        <translation>Aktivér forbindelsestypen »Bluetooth LE« i appen</translation>
    </message>
    <message>
        <source>Please check whether you have marked the &quot;Bluetooth LE&quot; checkbox in the &quot;Connection types&quot; settings in the app.</source>
        <translation>Kontrollér, om du har markeret afkrydsningsfeltet »Bluetooth LE« i indstillingen »Forbindelsestyper« i appen.</translation>
    </message>
    <message>
        <source>Allow access to Bluetooth and the USB dongle</source>
        <translation>Tillad adgang til Bluetooth og USB-donglen</translation>
    </message>
    <message>
        <source>On Linux the Bluetooth service (BlueZ) must be running, and your user needs read and write access to the device files of the USB dongle and the serial ports:</source>
        <translation>På Linux skal Bluetooth-tjenesten (BlueZ) køre, og din bruger skal have læse- og skriveadgang til enhedsfilerne for USB-donglen og de serielle porte:</translation>
    </message>
    <message>
        <source>The Bluetooth service is started with &quot;systemctl start bluetooth&quot;.</source>
        <translation>Bluetooth-tjenesten startes med »systemctl start bluetooth«.</translation>
    </message>
    <message>
        <source>The USB dongle is a &quot;/dev/hidraw&quot; device; ask your administrator for a udev rule that lets your user use it.</source>
        <translation>USB-donglen er en »/dev/hidraw«-enhed; bed din administrator om en udev-regel, der lader din bruger bruge den.</translation>
    </message>
    <message>
        <source>Serial ports need membership of the group &quot;dialout&quot;.</source>
        <translation>Serielle porte kræver medlemskab af gruppen »dialout«.</translation>
    </message>
    <message>
        <source>Further troubleshooting</source>
        <translation>Yderligere fejlfinding</translation>
    </message>
    <message>
        <source>If the app still doesn&apos;t find or doesn&apos;t connect to your measurement device:</source>
        <translation>Hvis appen stadig ikke finder eller ikke forbinder til dit måleinstrument:</translation>
    </message>
    <message>
        <source>Unpair (&quot;Remove&quot;) your measurement device in the Bluetooth settings of your operating system.</source>
        <translation>Fjern parringen (»Fjern«) af dit måleinstrument i operativsystemets Bluetooth-indstillinger.</translation>
    </message>
    <message>
        <source>Switch the measurement device off and on again and press &quot;Reset connections&quot;.</source>
        <translation>Sluk og tænd måleinstrumentet igen, og tryk på »Nulstil forbindelser«.</translation>
    </message>
    <message>
        <source>Reinstall this app.</source>
        <translation>Geninstallér appen.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInput</name>
    <message>
        <source>Search Customers</source>
        <translation>Søg kunder</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Please fill in all required customer information before you add a new customer!</source>
        <translation>Udfyld alle påkrævede kundeoplysninger, før du tilføjer en ny kunde!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overskriv</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current customer?</source>
        <translation>Vil du virkelig overskrive den aktuelle kunde?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Do you want to create a new customer?</source>
        <translation>Vil du oprette en ny kunde?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigér</translation>
    </message>
    <message>
        <source>Do you want to edit current selected customer?</source>
        <translation>Vil du redigere den valgte kunde?</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>Vil du fortryde de aktuelle ændringer?</translation>
    </message>
    <message>
        <source>Customer %1 updated!</source>
        <translation>Kunde %1 opdateret!</translation>
    </message>
    <message>
        <source>Customer %1 added!</source>
        <translation>Kunde %1 tilføjet!</translation>
    </message>
    <message>
        <source>Customer %1 %2 selected!</source>
        <translation>Kunde %1 %2 valgt!</translation>
    </message>
    <message>
        <source>Choose Customer</source>
        <translation>Vælg kunde</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputInterface</name>
    <message>
        <source>The customer could not be saved.</source>
        <translation>Kunden kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>The changes to the customer could not be saved.</source>
        <translation>Ændringerne af kunden kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>The customer could not be deleted.</source>
        <translation>Kunden kunne ikke slettes.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputSection</name>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>Vil du fortryde de aktuelle ændringer?</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataLoggerAppletController</name>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>CSV-filen kan ikke eksporteres, før appletten er klar.</translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation>logdata</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Loggede måledata %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Måling</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapport</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataLoggerConfig</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select QORBs sens</source>
        <translation>Vælg QORBs sens</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Forkast</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 sekund</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 sekunder</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minut</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutter</translation>
    </message>
    <message>
        <source>Logger profile name</source>
        <translation>Loggerprofilens navn</translation>
    </message>
    <message>
        <source>Logger interval for measurements</source>
        <translation>Loggerinterval for målinger</translation>
    </message>
    <message>
        <source>Unit for %1</source>
        <translation>Enhed for %1</translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation>Lagertilstand</translation>
    </message>
    <message>
        <source>Power mode</source>
        <translation>Strømtilstand</translation>
    </message>
    <message>
        <source>Notification for alert</source>
        <translation>Besked ved alarm</translation>
    </message>
    <message>
        <source>Start trigger</source>
        <translation>Starttrigger</translation>
    </message>
    <message>
        <source>Start trigger measurement value</source>
        <translation>Starttriggerens måleværdi</translation>
    </message>
    <message>
        <source>Start trigger auto start date</source>
        <translation>Starttriggerens automatiske startdato</translation>
    </message>
    <message>
        <source>Start trigger auto start value higher</source>
        <translation>Automatisk start ved højere værdi</translation>
    </message>
    <message>
        <source>Start trigger auto start value lower</source>
        <translation>Automatisk start ved lavere værdi</translation>
    </message>
    <message>
        <source>Stop trigger</source>
        <translation>Stoptrigger</translation>
    </message>
    <message>
        <source>Stop trigger measurement value</source>
        <translation>Stoptriggerens måleværdi</translation>
    </message>
    <message>
        <source>Stop trigger auto stop duration</source>
        <translation>Automatisk stop efter varighed</translation>
    </message>
    <message>
        <source>Stop trigger auto stop date</source>
        <translation>Stoptriggerens automatiske stopdato</translation>
    </message>
    <message>
        <source>Stop trigger auto start value higher</source>
        <translation>Automatisk stop ved højere værdi</translation>
    </message>
    <message>
        <source>Stop trigger auto stop value lower</source>
        <translation>Automatisk stop ved lavere værdi</translation>
    </message>
    <message>
        <source>Alert trigger</source>
        <translation>Alarmtrigger</translation>
    </message>
    <message>
        <source>Alert trigger measurement value</source>
        <translation>Alarmtriggerens måleværdi</translation>
    </message>
    <message>
        <source>Alert trigger value higher</source>
        <translation>Alarm ved højere værdi</translation>
    </message>
    <message>
        <source>Alert trigger value lower</source>
        <translation>Alarm ved lavere værdi</translation>
    </message>
    <message>
        <source>QORBs sens</source>
        <translation>QORBs sens</translation>
    </message>
    <message>
        <source>Measurement program</source>
        <translation>Måleprogram</translation>
    </message>
    <message>
        <source>Measurement values</source>
        <translation>Måleværdier</translation>
    </message>
    <message>
        <source>Select alert trigger</source>
        <translation>Vælg alarmtrigger</translation>
    </message>
    <message>
        <source>Configure alert trigger</source>
        <translation>Konfigurér alarmtrigger</translation>
    </message>
    <message>
        <source>Select measurement value</source>
        <translation>Vælg måleværdi</translation>
    </message>
    <message>
        <source>Alert on value higher</source>
        <translation>Alarm ved højere værdi</translation>
    </message>
    <message>
        <source>Alert on value lower</source>
        <translation>Alarm ved lavere værdi</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Generelle indstillinger</translation>
    </message>
    <message>
        <source>General logger settings</source>
        <translation>Generelle loggerindstillinger</translation>
    </message>
    <message>
        <source>Unit selection of measurement values</source>
        <translation>Valg af enhed for måleværdier</translation>
    </message>
    <message>
        <source>Select unit for %1</source>
        <translation>Vælg enhed for %1</translation>
    </message>
    <message>
        <source>QORBs device operation modes</source>
        <translation>QORBs-instrumentets driftstilstande</translation>
    </message>
    <message>
        <source>Select storage mode</source>
        <translation>Vælg lagertilstand</translation>
    </message>
    <message>
        <source>Select power mode</source>
        <translation>Vælg strømtilstand</translation>
    </message>
    <message>
        <source>Select alert notification</source>
        <translation>Vælg alarmbesked</translation>
    </message>
    <message>
        <source>Select start trigger</source>
        <translation>Vælg starttrigger</translation>
    </message>
    <message>
        <source>Configure start trigger</source>
        <translation>Konfigurér starttrigger</translation>
    </message>
    <message>
        <source>Logger auto start date</source>
        <translation>Loggerens automatiske startdato</translation>
    </message>
    <message>
        <source>Logger auto start time</source>
        <translation>Loggerens automatiske starttid</translation>
    </message>
    <message>
        <source>Start log on value higher</source>
        <translation>Start logning ved højere værdi</translation>
    </message>
    <message>
        <source>Start log on value lower</source>
        <translation>Start logning ved lavere værdi</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Indstil klokkeslæt</translation>
    </message>
    <message>
        <source>Select stop trigger</source>
        <translation>Vælg stoptrigger</translation>
    </message>
    <message>
        <source>Configure stop trigger</source>
        <translation>Konfigurér stoptrigger</translation>
    </message>
    <message>
        <source>Stop log after duration (max 150 h)</source>
        <translation>Stop logning efter varighed (maks. 150 h)</translation>
    </message>
    <message>
        <source>Logger auto stop date</source>
        <translation>Loggerens automatiske stopdato</translation>
    </message>
    <message>
        <source>Logger auto stop time</source>
        <translation>Loggerens automatiske stoptid</translation>
    </message>
    <message>
        <source>Stop log on value higher</source>
        <translation>Stop logning ved højere værdi</translation>
    </message>
    <message>
        <source>Stop log on value lower</source>
        <translation>Stop logning ved lavere værdi</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataView</name>
    <message>
        <source>No data</source>
        <translation>Ingen data</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewData</name>
    <message>
        <source>Title cannot be empty</source>
        <translation>Titlen må ikke være tom</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewSection</name>
    <message>
        <source>Measurement Data</source>
        <translation>Måledata</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DatePickerItem</name>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DbActionsPage</name>
    <message>
        <source>Do you really want to overwrite current database?</source>
        <translation>Vil du virkelig overskrive den aktuelle database?</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importerer %1</translation>
    </message>
    <message>
        <source>File format error</source>
        <translation>Fejl i filformatet</translation>
    </message>
    <message>
        <source>Database file not found or database file has no correct suffix (*.db) !</source>
        <translation>Databasefilen blev ikke fundet, eller den har ikke den korrekte filtype (*.db)!</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>Eksporterer %1</translation>
    </message>
    <message>
        <source>Export Tamvorin.db with correct suffix (*.db) !</source>
        <translation>Eksportér Tamvorin.db med den korrekte filtype (*.db)!</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importerer …</translation>
    </message>
    <message>
        <source>Database file not found or csv template file has no correct suffix (*.csv) !</source>
        <translation>Databasefilen blev ikke fundet, eller CSV-skabelonen har ikke den korrekte filtype (*.csv)!</translation>
    </message>
    <message>
        <source>Export csv template with correct suffix (*.csv) !</source>
        <translation>Eksportér CSV-skabelonen med den korrekte filtype (*.csv)!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Database file succesfully imported!</source>
        <translation>Databasefilen er importeret!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Database file could not be imported!</source>
        <translation>Databasefilen kunne ikke importeres!</translation>
    </message>
    <message>
        <source>Database file succesfully exported!</source>
        <translation>Databasefilen er eksporteret!</translation>
    </message>
    <message>
        <source>Database file could not be exported!</source>
        <translation>Databasefilen kunne ikke eksporteres!</translation>
    </message>
    <message>
        <source>Data from CSV succesfully imported!</source>
        <translation>Data fra CSV er importeret!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importen mislykkedes!</translation>
    </message>
    <message>
        <source>Csv-Template file succesfully exported!</source>
        <translation>CSV-skabelonen er eksporteret!</translation>
    </message>
    <message>
        <source>Csv-Template file could not be exported!</source>
        <translation>CSV-skabelonen kunne ikke eksporteres!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Choose database file (*.db)</source>
        <translation>Vælg databasefil (*.db)</translation>
    </message>
    <message>
        <source>Choose csv template file (*.csv)</source>
        <translation>Vælg CSV-skabelon (*.csv)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Forløb</translation>
    </message>
    <message>
        <source>Import/share database from/to another Tamvorin proof installation</source>
        <translation>Importér/del database fra/til en anden Tamvorin proof-installation</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>Database file status</source>
        <translation>Databasefilens status</translation>
    </message>
    <message>
        <source>Import database from csv file</source>
        <translation>Importér database fra CSV-fil</translation>
    </message>
    <message>
        <source>Import csv</source>
        <translation>Importér CSV</translation>
    </message>
    <message>
        <source>Share *.csv template</source>
        <translation>Del *.csv-skabelon</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>CSV-fil</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>Databasen er ikke tilgængelig.</translation>
    </message>
    <message>
        <source>The file cannot be found.</source>
        <translation>Filen blev ikke fundet.</translation>
    </message>
    <message>
        <source>The file holds no datasets below its header line.</source>
        <translation>Filen indeholder ingen datasæt under overskriftslinjen.</translation>
    </message>
    <message>
        <source>Dataset %1 could not be saved. Nothing was imported.</source>
        <translation>Datasæt %1 kunne ikke gemmes. Intet blev importeret.</translation>
    </message>
    <message>
        <source>Dataset %1 of %2 imported</source>
        <translation>Datasæt %1 af %2 importeret</translation>
    </message>
    <message>
        <source>The imported datasets could not be stored. Nothing was imported.</source>
        <translation>De importerede datasæt kunne ikke gemmes. Intet blev importeret.</translation>
    </message>
    <message>
        <source>Another import is still running.</source>
        <translation>En anden import kører stadig.</translation>
    </message>
    <message>
        <source>No target file was chosen.</source>
        <translation>Der blev ikke valgt nogen målfil.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kan ikke læses.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>%1 kan ikke skrives.</translation>
    </message>
    <message>
        <source>The backup of the current database could not be written. Nothing was imported.</source>
        <translation>Sikkerhedskopien af den aktuelle database kunne ikke skrives. Intet blev importeret.</translation>
    </message>
    <message>
        <source>%1 is not a database of this program.</source>
        <translation>%1 er ikke en database for dette program.</translation>
    </message>
    <message>
        <source>The database file cannot be found.</source>
        <translation>Databasefilen blev ikke fundet.</translation>
    </message>
    <message>
        <source>The current database is in use by another program.</source>
        <translation>Den aktuelle database bruges af et andet program.</translation>
    </message>
    <message>
        <source>The current database could not be replaced.</source>
        <translation>Den aktuelle database kunne ikke erstattes.</translation>
    </message>
    <message>
        <source>The restored database could not be opened.</source>
        <translation>Den gendannede database kunne ikke åbnes.</translation>
    </message>
    <message>
        <source>%1 is not a database of this program: it lacks %2.</source>
        <translation>%1 er ikke en database for dette program: %2 mangler.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 kan ikke skrives: %2.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceControl</name>
    <message>
        <source>Search for devices</source>
        <translation>Søg efter instrumenter</translation>
    </message>
    <message>
        <source>Reset connections</source>
        <translation>Nulstil forbindelser</translation>
    </message>
    <message>
        <source>Show Device Info</source>
        <translation>Vis instrumentinfo</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Instrumentinfo</translation>
    </message>
    <message>
        <source>Devices found</source>
        <translation>Fundne instrumenter</translation>
    </message>
    <message>
        <source>Measuring devices using BLE must first be paired via the Windows Bluetooth settings</source>
        <translation>Måleinstrumenter med BLE skal først parres i Windows&apos; Bluetooth-indstillinger</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Ingen instrumenter</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Vis hjælp</translation>
    </message>
    <message>
        <source>Status log</source>
        <translation>Statuslog</translation>
    </message>
    <message>
        <source>The status log is empty.</source>
        <translation>Statusloggen er tom.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceInfoSection</name>
    <message>
        <source>Measurement Device</source>
        <translation>Måleinstrument</translation>
    </message>
    <message>
        <source>Choose Device</source>
        <translation>Vælg instrument</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Instrumentinfo</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Instrumentnavn</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceMemory</name>
    <message>
        <source>Invalid entry</source>
        <translation>Ugyldig post</translation>
    </message>
    <message>
        <source>Waiting for SkarVeth memory</source>
        <translation>Venter på SkarVeth-hukommelse</translation>
    </message>
    <message>
        <source>On DORVANTIX V1 export the datatabase in the memory menu first</source>
        <translation>På DORVANTIX V1 skal databasen først eksporteres i hukommelsesmenuen</translation>
    </message>
    <message>
        <source>Enter entry name for search</source>
        <translation>Indtast postnavn til søgning</translation>
    </message>
    <message>
        <source>Device memory block:</source>
        <translation>Instrumenthukommelsesblok:</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceMemorySkarvethAppletController</name>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>CSV-filen kan ikke eksporteres, før appletten er klar.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>CSV-filen kunne ikke skrives til %1.</translation>
    </message>
    <message>
        <source>device_memory_data</source>
        <translation>instrumenthukommelsesdata</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Loggede måledata %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Måling</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapport</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DownloadDialog</name>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Download is in progress. Do not close dialog.</source>
        <translation>Download er i gang. Luk ikke dialogboksen.</translation>
    </message>
    <message>
        <source>Checking download</source>
        <translation>Kontrollerer download</translation>
    </message>
    <message>
        <source>Downloading </source>
        <translation>Downloader </translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Download afsluttet</translation>
    </message>
    <message>
        <source>Current download</source>
        <translation>Aktuel download</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Downloadforløb</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ExportService</name>
    <message>
        <source>report</source>
        <translation>rapport</translation>
    </message>
    <message>
        <source>Failed to prepare measurement data</source>
        <translation>Måledataene kunne ikke forberedes</translation>
    </message>
    <message>
        <source>AppletController not available</source>
        <translation>AppletController ikke tilgængelig</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Ukendt fejl</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Graph %1</source>
        <translation>Diagram %1</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Eksporten mislykkedes: </translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FileDownload</name>
    <message>
        <source>Invalid download address: %1</source>
        <translation>Ugyldig downloadadresse: %1</translation>
    </message>
    <message>
        <source>Refused to download over an insecure connection: %1</source>
        <translation>Download via en usikker forbindelse afvist: %1</translation>
    </message>
    <message>
        <source>No destination file given</source>
        <translation>Ingen målfil angivet</translation>
    </message>
    <message>
        <source>The file %1 exists already</source>
        <translation>Filen %1 findes allerede</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan ikke skrive %1: %2</translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation>Download annulleret</translation>
    </message>
    <message>
        <source>The file at %1 is larger than %2 bytes</source>
        <translation>Filen på %1 er større end %2 byte</translation>
    </message>
    <message>
        <source>The server answered %1 for %2</source>
        <translation>Serveren svarede %1 for %2</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FirmwareFiles</name>
    <message>
        <source>No firmware file is chosen.</source>
        <translation>Der er ikke valgt nogen firmwarefil.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not exist.</source>
        <translation>Firmwarefilen %1 findes ikke.</translation>
    </message>
    <message>
        <source>%1 is not a firmware file.</source>
        <translation>%1 er ikke en firmwarefil.</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>Firmwarefilen %1 er tom.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>Firmwarefilen %1 kan ikke læses.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderOpener</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Mappen %1 findes ikke.</translation>
    </message>
    <message>
        <source>The file manager &quot;%1&quot; could not be started.</source>
        <translation>Filhåndteringen »%1« kunne ikke startes.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderShareService</name>
    <message>
        <source>The file to save does not exist.</source>
        <translation>Filen, der skal gemmes, findes ikke.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Mappen %1 kan ikke oprettes.</translation>
    </message>
    <message>
        <source>The file cannot be copied to %1.</source>
        <translation>Filen kan ikke kopieres til %1.</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1.</source>
        <translation>Filen kan ikke gemmes som %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Framework</name>
    <message>
        <source>Select item or enter text</source>
        <translation>Vælg post, eller indtast tekst</translation>
    </message>
    <message>
        <source>Edit data field</source>
        <translation>Redigér datafelt</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Title cannot be empty</source>
        <translation>Titlen må ikke være tom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Invalid number format</source>
        <translation>Ugyldigt talformat</translation>
    </message>
    <message>
        <source>Input text is too long</source>
        <translation>Teksten er for lang</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Ryd søgningen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Filnavn</translation>
    </message>
    <message>
        <source>Cannot be changed here</source>
        <translation>Kan ikke ændres her</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateEsp32BasedDevicesAppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation>En firmwareopdatering kører stadig.</translation>
    </message>
    <message>
        <source>The flashing tool %1 cannot be started: %2</source>
        <translation>Flashværktøjet %1 kan ikke startes: %2</translation>
    </message>
    <message>
        <source>The flashing tool ended unexpectedly.</source>
        <translation>Flashværktøjet sluttede uventet.</translation>
    </message>
    <message>
        <source>The flashing tool ended with code %1.</source>
        <translation>Flashværktøjet sluttede med kode %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateM7250AppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation>En firmwareopdatering kører stadig.</translation>
    </message>
    <message>
        <source>The drive %1 is not confirmed as the instrument&apos;s storage.</source>
        <translation>Drevet %1 er ikke bekræftet som instrumentets lager.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be emptied.</source>
        <translation>Den midlertidige mappe %1 kan ikke tømmes.</translation>
    </message>
    <message>
        <source>Extracting firmware package file to temporary folder...</source>
        <translation>Udpakker firmwarepakken til midlertidig mappe …</translation>
    </message>
    <message>
        <source>The unpack tool %1 cannot be started: %2</source>
        <translation>Udpakningsværktøjet %1 kan ikke startes: %2</translation>
    </message>
    <message>
        <source>The unpack tool ended unexpectedly.</source>
        <translation>Udpakningsværktøjet sluttede uventet.</translation>
    </message>
    <message>
        <source>The unpack tool ended with code %1.</source>
        <translation>Udpakningsværktøjet sluttede med kode %1.</translation>
    </message>
    <message>
        <source>Firmware Info:</source>
        <translation>Firmwareinfo:</translation>
    </message>
    <message>
        <source>Copying firmware package files to device storage...</source>
        <translation>Kopierer firmwarepakkens filer til instrumentets lager …</translation>
    </message>
    <message>
        <source>The firmware package holds a link or an entry outside its folder: %1</source>
        <translation>Firmwarepakken indeholder et link eller en post uden for sin mappe: %1</translation>
    </message>
    <message>
        <source>The firmware package files could not all be copied to the device storage.</source>
        <translation>Ikke alle filer i firmwarepakken kunne kopieres til instrumentets lager.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateQorbsModuleAppletController</name>
    <message>
        <source>The firmware list is too large.</source>
        <translation>Firmwarelisten er for stor.</translation>
    </message>
    <message>
        <source>The firmware list names no firmware file.</source>
        <translation>Firmwarelisten angiver ingen firmwarefil.</translation>
    </message>
    <message>
        <source>The firmware list does not name a firmware file.</source>
        <translation>Firmwarelisten angiver ingen gyldig firmwarefil.</translation>
    </message>
    <message>
        <source>The firmware list cannot be read.</source>
        <translation>Firmwarelisten kan ikke læses.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ImageFileWriter</name>
    <message>
        <source>No file name was given for the picture.</source>
        <translation>Der blev ikke angivet noget filnavn til billedet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name; the picture was not saved.</source>
        <translation>&quot;%1&quot; er ikke et enkelt filnavn; billedet blev ikke gemt.</translation>
    </message>
    <message>
        <source>No folder was given for the picture &quot;%1&quot;.</source>
        <translation>Der blev ikke angivet nogen mappe til billedet &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>There is no picture to save as &quot;%1&quot;.</source>
        <translation>Der er intet billede at gemme som &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no known picture format.</source>
        <translation>&quot;%1&quot; angiver ikke noget kendt billedformat.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Kan ikke oprette mappen %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan ikke skrive %1: %2</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInput</name>
    <message>
        <source>Load picture</source>
        <translation>Indlæs billede</translation>
    </message>
    <message>
        <source>Capture picture</source>
        <translation>Tag billede</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokation</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Do you really want to delete current customer?</source>
        <translation>Vil du virkelig slette den aktuelle kunde?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Please fill in all required information before you add a new measurement location!</source>
        <translation>Udfyld alle påkrævede oplysninger, før du tilføjer et nyt målested!</translation>
    </message>
    <message>
        <source>The report has room for %1 characters per field.</source>
        <translation>Rapporten har plads til %1 tegn pr. felt.</translation>
    </message>
    <message>
        <source>Location %1 updated!</source>
        <translation>Lokation %1 opdateret!</translation>
    </message>
    <message>
        <source>Location %1 added!</source>
        <translation>Lokation %1 tilføjet!</translation>
    </message>
    <message>
        <source>Be sure that you have selected a customer!</source>
        <translation>Kontrollér, at du har valgt en kunde!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overskriv</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current location?</source>
        <translation>Vil du virkelig overskrive den aktuelle lokation?</translation>
    </message>
    <message>
        <source>Apartment %1 in building %2 selected!</source>
        <extracomment>the arguments are the names of apartment and building</extracomment>
        <translation>Lejlighed %1 i bygning %2 valgt!</translation>
    </message>
    <message>
        <source>Choose Measurement Location</source>
        <translation>Vælg målested</translation>
    </message>
    <message>
        <source>Do you really want to delete current location?</source>
        <translation>Vil du virkelig slette den aktuelle lokation?</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInputInterface</name>
    <message>
        <source>The location could not be saved.</source>
        <translation>Lokationen kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>The changes to the location could not be saved.</source>
        <translation>Ændringerne af lokationen kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>The location could not be deleted.</source>
        <translation>Lokationen kunne ikke slettes.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationLabels</name>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::M7250RemoteDisplay</name>
    <message>
        <source>Starting the remote display program …</source>
        <translation>Starter fjernvisningsprogrammet …</translation>
    </message>
    <message>
        <source>Connecting to the remote display program …</source>
        <translation>Forbinder til fjernvisningsprogrammet …</translation>
    </message>
    <message>
        <source>No remote display program is set.</source>
        <translation>Der er ikke indstillet noget fjernvisningsprogram.</translation>
    </message>
    <message>
        <source>The remote display program &quot;%1&quot; was not found.</source>
        <translation>Fjernvisningsprogrammet »%1« blev ikke fundet.</translation>
    </message>
    <message>
        <source>The remote display program could not be started: %1</source>
        <translation>Fjernvisningsprogrammet kunne ikke startes: %1</translation>
    </message>
    <message>
        <source>The remote display program does not answer.</source>
        <translation>Fjernvisningsprogrammet svarer ikke.</translation>
    </message>
    <message>
        <source>The remote display program has ended.</source>
        <translation>Fjernvisningsprogrammet er afsluttet.</translation>
    </message>
    <message>
        <source>The connection to the remote display program was lost.</source>
        <translation>Forbindelsen til fjernvisningsprogrammet blev afbrudt.</translation>
    </message>
    <message>
        <source>The image memory of the remote display could not be set up.</source>
        <translation>Fjernvisningens billedhukommelse kunne ikke konfigureres.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementDataController</name>
    <message>
        <source>The measurement could not be saved: there is no database.</source>
        <translation>Målingen kunne ikke gemmes: der er ingen database.</translation>
    </message>
    <message>
        <source>The measurement could not be saved: the database is not open.</source>
        <translation>Målingen kunne ikke gemmes: databasen er ikke åben.</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database.</source>
        <translation>Målingen kunne ikke gemmes i databasen.</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: %1</source>
        <translation>Målingen kunne ikke gemmes i databasen: %1</translation>
    </message>
    <message>
        <source>The measurement could not be saved: the file %1 could not be copied into its folder (%2).</source>
        <translation>Målingen kunne ikke gemmes: filen %1 kunne ikke kopieres til sin mappe (%2).</translation>
    </message>
    <message>
        <source>The measurement could not be deleted from the database.</source>
        <translation>Målingen kunne ikke slettes fra databasen.</translation>
    </message>
    <message>
        <source>The measurement could not be saved: its report could not be prepared (%1).</source>
        <translation>Målingen kunne ikke gemmes: dens rapport kunne ikke forberedes (%1).</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: the disk of the database is full.</source>
        <translation>Målingen kunne ikke gemmes i databasen: databasens disk er fuld.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementFiles</name>
    <message>
        <source>the file does not exist</source>
        <translation>filen findes ikke</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>mappen kan ikke oprettes</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>der er ikke angivet nogen fil</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementInput</name>
    <message>
        <source>Overview</source>
        <translation>Oversigt</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Diagrammer</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Prøveresultat</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Måling</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>bestået</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>ikke bestået</translation>
    </message>
    <message>
        <source>No measurement graphs available</source>
        <translation>Ingen målediagrammer tilgængelige</translation>
    </message>
    <message>
        <source>Add customer signature</source>
        <translation>Tilføj kundens underskrift</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagement</name>
    <message>
        <source>Measuring point</source>
        <translation>Målepunkt</translation>
    </message>
    <message>
        <source>Measuring point for new measurement selected!</source>
        <translation>Målepunkt til ny måling valgt!</translation>
    </message>
    <message>
        <source>Sign &amp; Share</source>
        <translation>Underskriv &amp; del</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>Lokationsnavn</translation>
    </message>
    <message>
        <source>processing pending</source>
        <translation>behandling afventer</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>i gang</translation>
    </message>
    <message>
        <source>processing finished</source>
        <translation>behandling afsluttet</translation>
    </message>
    <message>
        <source>Measurement added to order!</source>
        <translation>Måling føjet til ordren!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Signature required but SharePage is not available</source>
        <translation>Underskrift påkrævet, men delingssiden er ikke tilgængelig</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Please fill in valid customer information!</source>
        <translation>Udfyld gyldige kundeoplysninger!</translation>
    </message>
    <message>
        <source>New customer added!</source>
        <translation>Ny kunde tilføjet!</translation>
    </message>
    <message>
        <source>Current customer updated!</source>
        <translation>Aktuel kunde opdateret!</translation>
    </message>
    <message>
        <source>Could not store the customer!</source>
        <translation>Kunden kunne ikke gemmes!</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Lokationer</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Ordrer</translation>
    </message>
    <message>
        <source>Add order</source>
        <translation>Tilføj ordre</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokation</translation>
    </message>
    <message>
        <source>Please fill in valid project location information!</source>
        <translation>Udfyld gyldige oplysninger om projektlokationen!</translation>
    </message>
    <message>
        <source>New project location added!</source>
        <translation>Ny projektlokation tilføjet!</translation>
    </message>
    <message>
        <source>Current project location updated!</source>
        <translation>Aktuel projektlokation opdateret!</translation>
    </message>
    <message>
        <source>Could not store the project location!</source>
        <translation>Projektlokationen kunne ikke gemmes!</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Please fill in valid measuring point information!</source>
        <translation>Udfyld gyldige oplysninger om målepunktet!</translation>
    </message>
    <message>
        <source>New measuring point added!</source>
        <translation>Nyt målepunkt tilføjet!</translation>
    </message>
    <message>
        <source>Current measuring point updated!</source>
        <translation>Aktuelt målepunkt opdateret!</translation>
    </message>
    <message>
        <source>Could not store the measuring point!</source>
        <translation>Målepunktet kunne ikke gemmes!</translation>
    </message>
    <message>
        <source>Please fill in valid order information!</source>
        <translation>Udfyld gyldige ordreoplysninger!</translation>
    </message>
    <message>
        <source>New order added!</source>
        <translation>Ny ordre tilføjet!</translation>
    </message>
    <message>
        <source>Current order updated!</source>
        <translation>Aktuel ordre opdateret!</translation>
    </message>
    <message>
        <source>Could not store the order!</source>
        <translation>Ordren kunne ikke gemmes!</translation>
    </message>
    <message>
        <source>Selected rooms: %1, Selected inspections: %2</source>
        <translation>Valgte rum: %1, valgte målepunkter: %2</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Målinger</translation>
    </message>
    <message>
        <source>Available measurements: %1</source>
        <translation>Tilgængelige målinger: %1</translation>
    </message>
    <message>
        <source>No measurement available</source>
        <translation>Ingen måling tilgængelig</translation>
    </message>
    <message>
        <source>failure</source>
        <translation>fejl</translation>
    </message>
    <message>
        <source>No customer selected. Add or select a customer first.</source>
        <translation>Ingen kunde valgt. Tilføj eller vælg først en kunde.</translation>
    </message>
    <message>
        <source>No location selected. Add or select a location first.</source>
        <translation>Ingen lokation valgt. Tilføj eller vælg først en lokation.</translation>
    </message>
    <message>
        <source>Choose measuring points for current order: %1</source>
        <translation>Vælg målepunkter til den aktuelle ordre: %1</translation>
    </message>
    <message>
        <source>Select measuring points for next measurement.</source>
        <translation>Vælg målepunkter til næste måling.</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>måling</translation>
    </message>
    <message>
        <source>result</source>
        <translation>resultat</translation>
    </message>
    <message>
        <source>building</source>
        <translation>bygning</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>etage</translation>
    </message>
    <message>
        <source>measuring points</source>
        <translation>målepunkter</translation>
    </message>
    <message>
        <source>Search orders</source>
        <translation>Søg ordrer</translation>
    </message>
    <message>
        <source>Search locations</source>
        <translation>Søg lokationer</translation>
    </message>
    <message>
        <source>Search rooms</source>
        <translation>Søg rum</translation>
    </message>
    <message>
        <source>measurement pending</source>
        <translation>måling afventer</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Please fill in valid room information!</source>
        <translation>Udfyld gyldige rumoplysninger!</translation>
    </message>
    <message>
        <source>New room added!</source>
        <translation>Nyt rum tilføjet!</translation>
    </message>
    <message>
        <source>Current room updated!</source>
        <translation>Aktuelt rum opdateret!</translation>
    </message>
    <message>
        <source>Could not store the room!</source>
        <translation>Rummet kunne ikke gemmes!</translation>
    </message>
    <message>
        <source>Measuring points</source>
        <translation>Målepunkter</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Kunder</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Do you want to delete current customer and all corresponding orders, locations, rooms and measuring points?</source>
        <translation>Vil du slette den aktuelle kunde og alle tilhørende ordrer, lokationer, rum og målepunkter?</translation>
    </message>
    <message>
        <source>Selected location</source>
        <translation>Valgt lokation</translation>
    </message>
    <message>
        <source>Do you want to delete current location and all corresponding rooms and measuring points?</source>
        <translation>Vil du slette den aktuelle lokation og alle tilhørende rum og målepunkter?</translation>
    </message>
    <message>
        <source>Do you want to delete current order and all corresponding references to locations, rooms and measuring points?</source>
        <translation>Vil du slette den aktuelle ordre og alle tilhørende henvisninger til lokationer, rum og målepunkter?</translation>
    </message>
    <message>
        <source>No room selected. Add or select a room first.</source>
        <translation>Intet rum valgt. Tilføj eller vælg først et rum.</translation>
    </message>
    <message>
        <source>Available measuring points</source>
        <translation>Tilgængelige målepunkter</translation>
    </message>
    <message>
        <source>Do you want to delete current measuring point?</source>
        <translation>Vil du slette det aktuelle målepunkt?</translation>
    </message>
    <message>
        <source>Projectmanagement description</source>
        <translation>Beskrivelse projektstyring</translation>
    </message>
    <message>
        <source>Project management description</source>
        <translation>Beskrivelse af projektstyringen</translation>
    </message>
    <message>
        <source>1. Create a new customer</source>
        <translation>1. Opret en ny kunde</translation>
    </message>
    <message>
        <source>Add a new customer</source>
        <translation>Tilføj en ny kunde</translation>
    </message>
    <message>
        <source>2. Add locations/buildings to the customer</source>
        <translation>2. Tilføj lokationer/bygninger til kunden</translation>
    </message>
    <message>
        <source>Add rooms and measurement points to the location</source>
        <translation>Tilføj rum og målepunkter til lokationen</translation>
    </message>
    <message>
        <source>3. Create an order for the selected customer</source>
        <translation>3. Opret en ordre til den valgte kunde</translation>
    </message>
    <message>
        <source>Select measurement points (all points can be selected using the &apos;Checkbox&apos; button</source>
        <translation>Vælg målepunkter (alle punkter kan vælges med knappen &apos;Afkrydsningsfelt&apos;</translation>
    </message>
    <message>
        <source>Save the selection of measurement points using the &apos;Save&apos; button</source>
        <translation>Gem valget af målepunkter med knappen &apos;Gem&apos;</translation>
    </message>
    <message>
        <source>Create the order</source>
        <translation>Opret ordren</translation>
    </message>
    <message>
        <source>4. Start a Pyrovane R2/R2x measurement applet</source>
        <translation>4. Start en måle-applet til Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>5. Perform measurements</source>
        <translation>5. Udfør målinger</translation>
    </message>
    <message>
        <source>Select the customer in the pop-up</source>
        <translation>Vælg kunden i pop op-vinduet</translation>
    </message>
    <message>
        <source>Click on &apos;Orders&apos; and select the order just created</source>
        <translation>Klik på &apos;Ordrer&apos;, og vælg den ordre, der lige er oprettet</translation>
    </message>
    <message>
        <source>Select a measurement point and perform the measurement</source>
        <translation>Vælg et målepunkt, og udfør målingen</translation>
    </message>
    <message>
        <source>6. Save and finalize the measurement</source>
        <translation>6. Gem og afslut målingen</translation>
    </message>
    <message>
        <source>Select the test result, add a comment or photo</source>
        <translation>Vælg prøveresultatet, tilføj en kommentar eller et foto</translation>
    </message>
    <message>
        <source>Add the measurement to the project using &apos;Add&apos;</source>
        <translation>Føj målingen til projektet med &apos;Tilføj&apos;</translation>
    </message>
    <message>
        <source>Save the measurement using &apos;Save&apos;</source>
        <translation>Gem målingen med &apos;Gem&apos;</translation>
    </message>
    <message>
        <source>Use &apos;Next&apos; to proceed to the next measurement at the next measurement point</source>
        <translation>Brug &apos;Næste&apos; for at gå videre til næste måling ved næste målepunkt</translation>
    </message>
    <message>
        <source>Finalize the order using &apos;Sign &amp; Share&apos; and share the measurements in a complete PDF measurement report</source>
        <translation>Afslut ordren med &apos;Underskriv &amp; del&apos;, og del målingerne i en komplet PDF-målerapport</translation>
    </message>
    <message>
        <source>Add and edit customers, locations, rooms and measurement points</source>
        <translation>Tilføj og redigér kunder, lokationer, rum og målepunkter</translation>
    </message>
    <message>
        <source>Generate orders and then assign locations, rooms and the corresponding measuring points to an order</source>
        <translation>Opret ordrer, og tildel derefter lokationer, rum og de tilhørende målepunkter til en ordre</translation>
    </message>
    <message>
        <source>Start the desired measurement applet</source>
        <translation>Start den ønskede måle-applet</translation>
    </message>
    <message>
        <source>Select the measurement point for the measurement in the upcoming popup after applet start</source>
        <translation>Vælg målepunktet til målingen i det pop op-vindue, der vises, når appletten er startet</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Eksporten mislykkedes: </translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Eksporten mislykkedes</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>Eksporten er gennemført</translation>
    </message>
    <message>
        <source>Exporting project data...</source>
        <translation>Eksporterer projektdata …</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Udvalg</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Edit customer</source>
        <translation>Redigér kunde</translation>
    </message>
    <message>
        <source>Edit order</source>
        <translation>Redigér ordre</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Eksportér til PDF</translation>
    </message>
    <message>
        <source>Edit location</source>
        <translation>Redigér lokation</translation>
    </message>
    <message>
        <source>Edit room</source>
        <translation>Redigér rum</translation>
    </message>
    <message>
        <source>Edit measuring point</source>
        <translation>Redigér målepunkt</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>Målingsdetaljer</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Do you want to store selection of measurement points to current order?</source>
        <translation>Vil du gemme valget af målepunkter i den aktuelle ordre?</translation>
    </message>
    <message>
        <source>Do you want to clear selection of measurement points from current order?</source>
        <translation>Vil du rydde valget af målepunkter fra den aktuelle ordre?</translation>
    </message>
    <message>
        <source>Do you want to delete current room and all corresponding measuring points?</source>
        <translation>Vil du slette det aktuelle rum og alle tilhørende målepunkter?</translation>
    </message>
    <message>
        <source>Order Report</source>
        <translation>Ordrerapport</translation>
    </message>
    <message>
        <source>No order selected</source>
        <translation>Ingen ordre valgt</translation>
    </message>
    <message>
        <source>No measurements available for export</source>
        <translation>Ingen målinger tilgængelige til eksport</translation>
    </message>
    <message>
        <source>Project information</source>
        <translation>Projektoplysninger</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagementInterface</name>
    <message>
        <source>The order could not be saved.</source>
        <translation>Ordren kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>The project location could not be saved.</source>
        <translation>Projektlokationen kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>The room could not be saved.</source>
        <translation>Rummet kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>The measuring point could not be saved.</source>
        <translation>Målepunktet kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>The changes to the order could not be saved.</source>
        <translation>Ændringerne af ordren kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>The changes to the project location could not be saved.</source>
        <translation>Ændringerne af projektlokationen kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>The changes to the room could not be saved.</source>
        <translation>Ændringerne af rummet kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>The changes to the measuring point could not be saved.</source>
        <translation>Ændringerne af målepunktet kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>The order could not be deleted.</source>
        <translation>Ordren kunne ikke slettes.</translation>
    </message>
    <message>
        <source>The project location could not be deleted.</source>
        <translation>Projektlokationen kunne ikke slettes.</translation>
    </message>
    <message>
        <source>The measuring point could not be deleted.</source>
        <translation>Målepunktet kunne ikke slettes.</translation>
    </message>
    <message>
        <source>The room could not be deleted.</source>
        <translation>Rummet kunne ikke slettes.</translation>
    </message>
    <message>
        <source>The project records could not be deleted.</source>
        <translation>Projektposterne kunne ikke slettes.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::QrCodeAppletController</name>
    <message>
        <source>No Restrictions</source>
        <translation>Ingen begrænsninger</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapport</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::RawDataView</name>
    <message>
        <source>Raw data</source>
        <translation>Rådata</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Ingen data</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ServiceSharePage</name>
    <message>
        <source>Device specific data</source>
        <translation>Instrumentspecifikke data</translation>
    </message>
    <message>
        <source>Service reason</source>
        <translation>Serviceårsag</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Serviceanmodning</translation>
    </message>
    <message>
        <source>Service data</source>
        <translation>Servicedata</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SharePage</name>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Share all</source>
        <translation>Del alle</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>New Measurement</source>
        <translation>Ny måling</translation>
    </message>
    <message>
        <source>Maximum measurements</source>
        <translation>Største antal målinger</translation>
    </message>
    <message>
        <source>Maximum allowed number (%1) of stored measurements reached! Do you want to clear current stored measurements?</source>
        <translation>Det største tilladte antal (%1) gemte målinger er nået! Vil du rydde de gemte målinger?</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Slet alle</translation>
    </message>
    <message>
        <source>Do you really want to delete all measurements?</source>
        <translation>Vil du virkelig slette alle målinger?</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapport</translation>
    </message>
    <message>
        <source>Ongoing measurement</source>
        <translation>Igangværende måling</translation>
    </message>
    <message>
        <source>Do you really want to share unfinished measurement results?</source>
        <translation>Vil du virkelig dele ufærdige måleresultater?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Eksporten mislykkedes: </translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement? Your current measurement has not yet been saved!</source>
        <translation>Vil du virkelig oprette en ny måling? Din aktuelle måling er endnu ikke gemt!</translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement?</source>
        <translation>Vil du virkelig oprette en ny måling?</translation>
    </message>
    <message>
        <source>Exporting all measurements to PDF</source>
        <translation>Eksporterer alle målinger til PDF</translation>
    </message>
    <message>
        <source>Exporting current measurement to PDF</source>
        <translation>Eksporterer aktuel måling til PDF</translation>
    </message>
    <message>
        <source>Exporting in format: </source>
        <translation>Eksporterer i format: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>Eksporten er gennemført</translation>
    </message>
    <message>
        <source>Export progress: </source>
        <translation>Eksportforløb: </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>PDF-Name</source>
        <translation>PDF-navn</translation>
    </message>
    <message>
        <source>PDF export canceled</source>
        <translation>PDF-eksport annulleret</translation>
    </message>
    <message>
        <source>Type your preferred pdf filename without .pdf suffix</source>
        <translation>Indtast det ønskede PDF-filnavn uden filtypen .pdf</translation>
    </message>
    <message>
        <source>The filename can&apos;t contain any of the following characters:</source>
        <translation>Filnavnet må ikke indeholde nogen af følgende tegn:</translation>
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
        <translation>Underskrift</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Indlæs</translation>
    </message>
    <message>
        <source>The picture could not be loaded.</source>
        <translation>Billedet kunne ikke indlæses.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>The signature could not be taken from the screen.</source>
        <translation>Underskriften kunne ikke hentes fra skærmen.</translation>
    </message>
    <message>
        <source>Please turn your device to landscape format to create a signature</source>
        <translation>Drej enheden til liggende format for at oprette en underskrift</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SkarvethAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Måling</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapport</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::StatusView</name>
    <message>
        <source>%1: </source>
        <translation>%1: </translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source> %1:</source>
        <translation> %1:</translation>
    </message>
    <message>
        <source> %1...</source>
        <translation> %1 …</translation>
    </message>
    <message>
        <source> %1.</source>
        <translation> %1.</translation>
    </message>
    <message numerus="yes">
        <source>Received %n byte(s)</source>
        <translation>
            <numerusform>%n byte modtaget</numerusform>
            <numerusform>%n byte modtaget</numerusform>
        </translation>
    </message>
    <message>
        <source>Data packages received/requested: %1/%2</source>
        <translation>Datapakker modtaget/anmodet: %1/%2</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <source> failed (ERROR: %1).</source>
        <translation> mislykkedes (FEJL: %1).</translation>
    </message>
    <message>
        <source> succeed.</source>
        <translation> gennemført.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TemperatureProfileAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Måling</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapport</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TightnessAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Måling</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapport</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TimePickerDialog</name>
    <message>
        <source>Set Time</source>
        <translation>Indstil klokkeslæt</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TimePickerItem</name>
    <message>
        <source>Hours</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutter</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::UnitChangeDialog</name>
    <message>
        <source>Change units</source>
        <translation>Skift enheder</translation>
    </message>
    <message>
        <source>Changing unit will reset measurement data.</source>
        <translation>Skift af enhed nulstiller måledataene.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::WaterQualityAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Måling</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapport</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::WizardExpert</name>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsæt</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Afslut</translation>
    </message>
</context>
</TS>

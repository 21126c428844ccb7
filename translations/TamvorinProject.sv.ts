<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Applet::About</name>
    <message>
        <source>Extended mode enabled!</source>
        <translation>Utökat läge aktiverat!</translation>
    </message>
    <message>
        <source>Project management mode enabled!</source>
        <translation>Projekthanteringsläge aktiverat!</translation>
    </message>
    <message>
        <source>Extended mode disabled!
Wrong password!</source>
        <translation>Utökat läge avaktiverat!
Fel lösenord!</translation>
    </message>
    <message>
        <source>Extended mode disabled!</source>
        <translation>Utökat läge avaktiverat!</translation>
    </message>
    <message>
        <source>Unlock extended mode</source>
        <translation>Lås upp utökat läge</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Ange lösenord</translation>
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
        <translation>Utgivare</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Status Log</source>
        <translation>Statuslogg</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Ansvarsfriskrivning</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Integritetspolicy</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Tack till</translation>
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
        <translation>Luftflöde</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Please enter valid shape dimensions before proceeding.</source>
        <translation>Ange giltiga mått för provobjektet innan du fortsätter.</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Mätfas startad</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Mätfas avslutad</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Ett fel uppstod under mätfasen. Försök igen.</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertläge</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Tryck</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Volymflöde</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Steg 1: Ställ in nollpunkt</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nollpunkt</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Ställ in nollpunkten medan mätinstrumentet är trycklöst</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>Steg 2: Mätinställningar</translation>
    </message>
    <message>
        <source>Shape of test object</source>
        <translation>Provobjektets form</translation>
    </message>
    <message>
        <source>Diameter [mm]</source>
        <translation>Diameter [mm]</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Längd [mm]</translation>
    </message>
    <message>
        <source>Width [mm]</source>
        <translation>Bredd [mm]</translation>
    </message>
    <message>
        <source>Cross section of test object [m²]</source>
        <translation>Provobjektets tvärsnitt [m²]</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>Steg 3: Starta mätning</translation>
    </message>
    <message>
        <source>Start air flow measurement</source>
        <translation>Starta luftflödesmätning</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Förberedelser</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mätning</translation>
    </message>
    <message>
        <source>not defined</source>
        <translation>ej definierad</translation>
    </message>
    <message>
        <source>circular</source>
        <translation>rund</translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation>rektangulär</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Värde saknas</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Ogiltigt värde</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Ytterligare information</translation>
    </message>
    <message>
        <source>Test shape</source>
        <translation>Provobjektets form</translation>
    </message>
    <message>
        <source>Cross section</source>
        <translation>Tvärsnitt</translation>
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
        <translation>Inomhusluftkvalitet</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Allow calibration</source>
        <translation>Tillåt kalibrering</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Uppvärmning</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Place the sensor in fresh air</source>
        <translation>Placera givaren i frisk luft</translation>
    </message>
    <message>
        <source>Wait for some seconds</source>
        <translation>Vänta några sekunder</translation>
    </message>
    <message>
        <source>Press the &quot;Start calibration&quot; button</source>
        <translation>Tryck på knappen ”Starta kalibrering”</translation>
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
        <translation>Anodtest</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Connection scheme</source>
        <translation>Kopplingsschema</translation>
    </message>
    <message>
        <source>Make sure the boiler is filled with water. This is the only way to perform an anode test</source>
        <translation>Kontrollera att beredaren är fylld med vatten. Endast då kan ett anodtest utföras</translation>
    </message>
    <message>
        <source>1. Disconnect the connection cable between the anode and the boiler from the connection point</source>
        <translation>1. Lossa anslutningskabeln mellan anoden och beredaren från anslutningspunkten</translation>
    </message>
    <message>
        <source>2. Clamp the red measuring cable to the anode</source>
        <translation>2. Kläm fast den röda mätkabeln på anoden</translation>
    </message>
    <message>
        <source>3. Clamp the black measuring cable to the boiler</source>
        <translation>3. Kläm fast den svarta mätkabeln på beredaren</translation>
    </message>
    <message>
        <source>Anode status display</source>
        <translation>Visning av anodstatus</translation>
    </message>
    <message>
        <source>Accept anode status</source>
        <translation>Använd anodstatus</translation>
    </message>
    <message>
        <source>Anode OK</source>
        <translation>Anod OK</translation>
    </message>
    <message>
        <source>Anode error</source>
        <translation>Anod felaktig</translation>
    </message>
</context>
<context>
    <name>Applet::AppletManager</name>
    <message>
        <source>Applet Manager</source>
        <extracomment>Applet title</extracomment>
        <translation>Applethanterare</translation>
    </message>
</context>
<context>
    <name>Applet::BacterialLoad</name>
    <message>
        <source>Bacterial load</source>
        <translation>Bakteriebelastning</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Bacterial load display</source>
        <translation>Visning av bakteriebelastning</translation>
    </message>
    <message>
        <source>Switch bacterial load limit</source>
        <translation>Växla gränsvärde för bakteriebelastning</translation>
    </message>
    <message>
        <source>Custom command: (starts with &apos;Z_&apos; e.g.: &apos;Z_SV_104&apos;)</source>
        <translation>Eget kommando: (börjar med &apos;Z_&apos;, t.ex.: &apos;Z_SV_104&apos;)</translation>
    </message>
    <message>
        <source>A command must start with &quot;Z_&quot;.</source>
        <translation>Ett kommando måste börja med &quot;Z_&quot;.</translation>
    </message>
    <message>
        <source>A command may only contain printable ASCII characters.</source>
        <translation>Ett kommando får endast innehålla utskrivbara ASCII-tecken.</translation>
    </message>
    <message>
        <source>A command may have at most %1 characters.</source>
        <translation>Ett kommando får ha högst %1 tecken.</translation>
    </message>
    <message>
        <source>Commands to the module are offered in service or admin mode only.</source>
        <translation>Kommandon till modulen finns endast i service- eller adminläge.</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>gränsvärde</translation>
    </message>
</context>
<context>
    <name>Applet::ContactData</name>
    <message>
        <source>Contact data</source>
        <extracomment>Applet title</extracomment>
        <translation>Kontaktuppgifter</translation>
    </message>
    <message>
        <source>Contact data saved</source>
        <translation>Kontaktuppgifter sparade</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Serviceföretag</translation>
    </message>
    <message>
        <source>Customer data</source>
        <translation>Kunddata</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>Importera/exportera databas</translation>
    </message>
</context>
<context>
    <name>Applet::CustomerDbSkarvethApplet</name>
    <message>
        <source>SkarVeth customer database</source>
        <translation>SkarVeth-kunddatabas</translation>
    </message>
    <message>
        <source>%1 customers exported</source>
        <translation>%1 kunder exporterade</translation>
    </message>
    <message>
        <source>Customer database</source>
        <translation>Kunddatabas</translation>
    </message>
    <message>
        <source>Select customer from list</source>
        <translation>Välj kund i listan</translation>
    </message>
    <message>
        <source>The drive %1 has no memory folder. &quot;New database&quot; creates it there.</source>
        <translation>Enheten %1 saknar minnesmapp. ”Ny databas” skapar den där.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Do you want to add new database entry?</source>
        <translation>Vill du lägga till en ny databaspost?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Do you want to edit current database entry?</source>
        <translation>Vill du redigera aktuell databaspost?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Do you want to save new database entry?</source>
        <translation>Vill du spara den nya databasposten?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Skriv över</translation>
    </message>
    <message>
        <source>Do you want to overwrite current database entry?</source>
        <translation>Vill du skriva över aktuell databaspost?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Radera</translation>
    </message>
    <message>
        <source>Do you want to delete current database entry?</source>
        <translation>Vill du radera aktuell databaspost?</translation>
    </message>
    <message>
        <source>New database</source>
        <translation>Ny databas</translation>
    </message>
    <message>
        <source>Du you want to create a new database on devices SD-card? All data will be deleted!</source>
        <translation>Vill du skapa en ny databas på instrumentets SD-kort? Alla data raderas!</translation>
    </message>
    <message>
        <source>Customer export</source>
        <translation>Kundexport</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>Anläggningsnr</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Kundnr</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kund</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Gata</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>Gatunr</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Postnr</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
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
        <translation>E-post</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Webb</translation>
    </message>
    <message>
        <source>Select input field assignment for device database</source>
        <translation>Välj tilldelning av inmatningsfält för instrumentdatabasen</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Do you want to replace the customer database on %1 by the marked customers? The previous database is kept as %2.</source>
        <translation>Vill du ersätta kunddatabasen på %1 med de markerade kunderna? Den tidigare databasen behålls som %2.</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>Inget instrumentminne är anslutet.</translation>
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
        <translation>Mottagna seriella data</translation>
    </message>
    <message>
        <source>Copied log to clipboard</source>
        <translation>Logg kopierad till urklipp</translation>
    </message>
    <message>
        <source>Detail log</source>
        <translation>Detaljlogg</translation>
    </message>
    <message>
        <source>Input controls</source>
        <translation>Inmatning</translation>
    </message>
    <message>
        <source>Data to send</source>
        <translation>Data att skicka</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Commands to send</source>
        <translation>Kommandon att skicka</translation>
    </message>
    <message>
        <source>Choose command to send</source>
        <translation>Välj kommando att skicka</translation>
    </message>
    <message>
        <source>Automatic send time [ms]</source>
        <translation>Automatisk sändtid [ms]</translation>
    </message>
    <message>
        <source>Send automatic active</source>
        <translation>Automatisk sändning aktiv</translation>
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
        <translation>Läser beskrivning</translation>
    </message>
    <message>
        <source>Reading measurement values</source>
        <translation>Läser mätvärden</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Läser</translation>
    </message>
    <message>
        <source>Visualizing data</source>
        <translation>Visualiserar data</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Log file import aborted</source>
        <translation>Import av loggfil avbruten</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Datalogger</translation>
    </message>
    <message>
        <source>Show log info</source>
        <translation>Visa logginfo</translation>
    </message>
    <message>
        <source>Select file directly</source>
        <translation>Välj fil direkt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Storing logging process</source>
        <translation>Sparar loggning</translation>
    </message>
    <message>
        <source>Storing part %1</source>
        <translation>Sparar del %1</translation>
    </message>
    <message>
        <source>Storing successful</source>
        <translation>Sparat</translation>
    </message>
    <message>
        <source>Logging process exists already</source>
        <translation>Loggningen finns redan</translation>
    </message>
    <message>
        <source>Cannot read logging process</source>
        <translation>Kan inte läsa loggningen</translation>
    </message>
    <message>
        <source>Cannot create local logging process</source>
        <translation>Kan inte skapa lokal loggning</translation>
    </message>
    <message>
        <source>Export logging process aborted</source>
        <translation>Export av loggning avbruten</translation>
    </message>
    <message>
        <source>Exporting log as CSV</source>
        <translation>Exporterar logg som CSV</translation>
    </message>
    <message>
        <source>CSV export succesful</source>
        <translation>CSV-export lyckades</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importerar</translation>
    </message>
    <message>
        <source>Storage path:</source>
        <translation>Lagringssökväg:</translation>
    </message>
    <message>
        <source>No storage detected</source>
        <translation>Inget minne hittades</translation>
    </message>
    <message>
        <source>Storage capacity: %1</source>
        <translation>Minneskapacitet: %1</translation>
    </message>
    <message>
        <source>%1 % free</source>
        <translation>%1 % ledigt</translation>
    </message>
    <message>
        <source>Select logging process</source>
        <translation>Välj loggning</translation>
    </message>
    <message>
        <source>Storage management</source>
        <translation>Minneshantering</translation>
    </message>
    <message>
        <source>Log info</source>
        <translation>Logginfo</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Förlopp</translation>
    </message>
    <message>
        <source>Use local drive</source>
        <translation>Använd lokal enhet</translation>
    </message>
    <message>
        <source>Please choose a log file</source>
        <translation>Välj en loggfil</translation>
    </message>
    <message>
        <source>Log files (*.xml *.XML)</source>
        <translation>Loggfiler (*.xml *.XML)</translation>
    </message>
    <message>
        <source>Log file selected</source>
        <translation>Loggfil vald</translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation>Lagringsläge</translation>
    </message>
    <message>
        <source>QORBs interface</source>
        <translation>QORBs-gränssnitt</translation>
    </message>
    <message>
        <source>Skarveth SD card</source>
        <translation>Skarveth SD-kort</translation>
    </message>
    <message>
        <source>Local drive</source>
        <translation>Lokal enhet</translation>
    </message>
    <message>
        <source>Loading logging processes%1</source>
        <translation>Laddar loggningar%1</translation>
    </message>
    <message>
        <source>Enter date for search</source>
        <translation>Ange datum för sökning</translation>
    </message>
    <message>
        <source>Store logging process</source>
        <translation>Spara loggning</translation>
    </message>
    <message>
        <source>Do you want to store current selected logging process on harddisk?</source>
        <translation>Vill du spara den valda loggningen på hårddisken?</translation>
    </message>
    <message>
        <source>Remove logging process</source>
        <translation>Ta bort loggning</translation>
    </message>
    <message>
        <source>Do you want to remove selected logging process?</source>
        <translation>Vill du ta bort den valda loggningen?</translation>
    </message>
    <message>
        <source>No logging process selected</source>
        <translation>Ingen loggning vald</translation>
    </message>
    <message>
        <source>Cannot write logging process</source>
        <translation>Kan inte skriva loggningen</translation>
    </message>
    <message>
        <source>Log meta data</source>
        <translation>Loggningens metadata</translation>
    </message>
    <message>
        <source>Log duration [hh:mm:ss]</source>
        <translation>Loggtid [hh:mm:ss]</translation>
    </message>
    <message>
        <source>Log interval [mm:ss]</source>
        <translation>Loggintervall [mm:ss]</translation>
    </message>
    <message>
        <source>Log start time</source>
        <translation>Loggstart</translation>
    </message>
    <message>
        <source>Log end time</source>
        <translation>Loggslut</translation>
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
        <translation>Från %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>till %1</translation>
    </message>
    <message>
        <source>The log interval of the file (%1 s) is not valid; the chart shows the values %2 s apart.</source>
        <translation>Filens loggintervall (%1 s) är ogiltigt; diagrammet visar värdena med %2 s mellanrum.</translation>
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
        <translation>Redigera loggerkonfiguration för %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Maxmum amount of configurations for %1 reached!</source>
        <translation>Maximalt antal konfigurationer för %1 uppnått!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Konfiguration sparad</translation>
    </message>
    <message>
        <source>The configuration could not be saved.</source>
        <translation>Konfigurationen kunde inte sparas.</translation>
    </message>
    <message>
        <source>The configuration could not be removed.</source>
        <translation>Konfigurationen kunde inte tas bort.</translation>
    </message>
    <message>
        <source>Do you want to add a new configuration for current selected %1?</source>
        <translation>Vill du lägga till en ny konfiguration för vald %1?</translation>
    </message>
    <message>
        <source>Do you want to remove current configuration?</source>
        <translation>Vill du ta bort aktuell konfiguration?</translation>
    </message>
    <message>
        <source>Do you want to save current configuration changes?</source>
        <translation>Vill du spara ändringarna i aktuell konfiguration?</translation>
    </message>
    <message>
        <source>Do you want to discard current configuration changes? Configuration changes will not be saved!</source>
        <translation>Vill du förkasta ändringarna i aktuell konfiguration? Ändringarna sparas inte!</translation>
    </message>
    <message>
        <source>Datalogger configuration</source>
        <translation>Dataloggerkonfiguration</translation>
    </message>
    <message>
        <source>Select logger configuration</source>
        <translation>Välj loggerkonfiguration</translation>
    </message>
    <message>
        <source>Current selected QORBs sens information</source>
        <translation>Information om vald QORBs sens</translation>
    </message>
    <message>
        <source>Add configuration</source>
        <translation>Lägg till konfiguration</translation>
    </message>
    <message>
        <source>Edit configuration</source>
        <translation>Redigera konfiguration</translation>
    </message>
    <message>
        <source>Remove configuration</source>
        <translation>Ta bort konfiguration</translation>
    </message>
    <message>
        <source>Select QORBs sens</source>
        <translation>Välj QORBs sens</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profilnamn</translation>
    </message>
    <message>
        <source>Selected QORBs sens</source>
        <translation>Vald QORBs sens</translation>
    </message>
</context>
<context>
    <name>Applet::DataViewSection</name>
    <message>
        <source>Hold</source>
        <translation>Frys</translation>
    </message>
    <message>
        <source>Min / Max</source>
        <translation>Min / Max</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Medelvärde</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vy</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceDataView</name>
    <message>
        <source>Read more details...</source>
        <translation>Läs mer …</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceMemorySkarvethApplet</name>
    <message>
        <source>SkarVeth measurements</source>
        <translation>SkarVeth-mätningar</translation>
    </message>
    <message>
        <source>Device memory</source>
        <translation>Instrumentminne</translation>
    </message>
    <message>
        <source>Import SkarVeth memory content</source>
        <translation>Importera SkarVeth-minnesinnehåll</translation>
    </message>
    <message>
        <source>Device memory content</source>
        <translation>Instrumentminnets innehåll</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory</source>
        <translation>Ta bort SkarVeth-minne</translation>
    </message>
    <message>
        <source>Do you want to remove current selected SkarVeth memory from local hard disk?</source>
        <translation>Vill du ta bort det valda SkarVeth-minnet från den lokala hårddisken?</translation>
    </message>
    <message>
        <source>Please use a plain folder name without %1.</source>
        <translation>Använd ett enkelt mappnamn utan %1.</translation>
    </message>
    <message>
        <source>To import SkarVeth memory content from your device storage to local hard drive enter a name for a new local entry or choose existing name to overwrite local SkarVeth content</source>
        <translation>För att importera SkarVeth-minnesinnehåll från instrumentminnet till den lokala hårddisken anger du ett namn för en ny lokal post eller väljer ett befintligt namn för att skriva över det lokala SkarVeth-innehållet</translation>
    </message>
    <message>
        <source>SkarVeth memory name</source>
        <translation>SkarVeth-minnets namn</translation>
    </message>
    <message>
        <source>Select existing names</source>
        <translation>Välj befintliga namn</translation>
    </message>
    <message>
        <source>Choose skarveth memory storage</source>
        <translation>Välj SkarVeth-minne</translation>
    </message>
    <message>
        <source>Reading contents from </source>
        <translation>Läser innehåll från </translation>
    </message>
    <message>
        <source>No stored measurements in %1.</source>
        <translation>Inga sparade mätningar i %1.</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory block</source>
        <translation>Ta bort SkarVeth-minnesblock</translation>
    </message>
    <message>
        <source>Do you want to remove selected SkarVeth memory block from %1?</source>
        <translation>Vill du ta bort det valda SkarVeth-minnesblocket från %1?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a folder; it is not removed.</source>
        <translation>”%1” är en länk, inte en mapp; den tas inte bort.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Mappen ”%1” finns inte.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be removed completely.</source>
        <translation>Mappen ”%1” kunde inte tas bort helt.</translation>
    </message>
    <message>
        <source>Skarveth device storage</source>
        <translation>Skarveth-instrumentminne</translation>
    </message>
    <message>
        <source>Please enter a name for the local copy.</source>
        <translation>Ange ett namn för den lokala kopian.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is no plain folder name: please use no %2 and no control characters.</source>
        <translation>Namnet ”%1” är inget enkelt mappnamn: använd inga %2 och inga styrtecken.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; must not start or end with a space.</source>
        <translation>Namnet ”%1” får inte börja eller sluta med mellanslag.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no block folder of the memory.</source>
        <translation>”%1” är ingen blockmapp i minnet.</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>Inget instrumentminne är anslutet.</translation>
    </message>
    <message>
        <source>The data folder of the program is not known.</source>
        <translation>Programmets datamapp är okänd.</translation>
    </message>
    <message>
        <source>A copy is running already.</source>
        <translation>En kopiering pågår redan.</translation>
    </message>
    <message>
        <source>The memory could not be copied to &quot;%1&quot;, or it holds nothing to copy.</source>
        <translation>Minnet kunde inte kopieras till ”%1”, eller så innehåller det inget att kopiera.</translation>
    </message>
    <message>
        <source>The memory was copied to &quot;%1&quot;.</source>
        <translation>Minnet kopierades till ”%1”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no local copy.</source>
        <translation>”%1” är ingen lokal kopia.</translation>
    </message>
    <message>
        <source>No memory is shown.</source>
        <translation>Inget minne visas.</translation>
    </message>
    <message>
        <source>The measurement &quot;%1&quot; cannot be read.</source>
        <translation>Mätningen ”%1” kan inte läsas.</translation>
    </message>
    <message>
        <source>The settling time &quot;%1&quot; of the measurement is not a time of minutes and seconds; it is not marked.</source>
        <translation>Mätningens stabiliseringstid ”%1” är ingen tid i minuter och sekunder; den markeras inte.</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceSettingsCalibrationBeacon</name>
    <message>
        <source>Searching calibration beacon</source>
        <translation>Söker kalibreringsbeacon</translation>
    </message>
    <message>
        <source>Calibration beacon detected</source>
        <translation>Kalibreringsbeacon hittad</translation>
    </message>
    <message>
        <source>Initialize uart connection</source>
        <translation>Initierar UART-anslutning</translation>
    </message>
    <message>
        <source>Initialize calibration beacon</source>
        <translation>Initierar kalibreringsbeacon</translation>
    </message>
    <message>
        <source>Transmit calibration data to devices</source>
        <translation>Överför kalibreringsdata till instrumenten</translation>
    </message>
    <message>
        <source>Stop data transmission</source>
        <translation>Stoppar dataöverföring</translation>
    </message>
    <message>
        <source>Error detected</source>
        <translation>Fel upptäckt</translation>
    </message>
    <message>
        <source>Close uart connection</source>
        <translation>Stänger UART-anslutning</translation>
    </message>
    <message>
        <source>Calibration beacon for Dorvantix V1</source>
        <translation>Kalibreringsbeacon för Dorvantix V1</translation>
    </message>
    <message>
        <source>Sending identification data</source>
        <translation>Skickar identifieringsdata</translation>
    </message>
    <message>
        <source>Sending validation step %1 / %2</source>
        <translation>Skickar valideringssteg %1 / %2</translation>
    </message>
    <message>
        <source>Remaining time %1 seconds</source>
        <translation>Återstående tid %1 sekunder</translation>
    </message>
    <message>
        <source>Validation mode</source>
        <translation>Valideringsläge</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Be sure that you filled in your calibration data correctly</source>
        <translation>Kontrollera att kalibreringsdata har angetts korrekt</translation>
    </message>
    <message>
        <source>Set the Dorvantix V1 into service mode for calibration via calibration beacon</source>
        <translation>Sätt Dorvantix V1 i serviceläge för kalibrering via kalibreringsbeacon</translation>
    </message>
    <message>
        <source>Activate scanning for calibration beacon on the devices</source>
        <translation>Aktivera sökning efter kalibreringsbeacon på instrumenten</translation>
    </message>
    <message>
        <source>Activate transmission of the former entered calibration data via calibration beacon</source>
        <translation>Aktivera överföring av tidigare angivna kalibreringsdata via kalibreringsbeacon</translation>
    </message>
    <message>
        <source>Validation wizard</source>
        <translation>Valideringsguide</translation>
    </message>
    <message>
        <source>Set the amount of steps for gas-, pressure- and temperature validation steps</source>
        <translation>Ställ in antalet valideringssteg för gas, tryck och temperatur</translation>
    </message>
    <message>
        <source>Fill the validation values table with your data e.g: gas values step 1 to 5 represent gas values in row 1 to 5</source>
        <translation>Fyll i tabellen med valideringsvärden med dina data, t.ex.: gasvärden för steg 1 till 5 står i rad 1 till 5</translation>
    </message>
    <message>
        <source>Choose the configurations to send from the table</source>
        <translation>Välj konfigurationerna som ska skickas i tabellen</translation>
    </message>
    <message>
        <source>Activate the transmission and wait until the data from the table is transmitted</source>
        <translation>Aktivera överföringen och vänta tills data i tabellen har överförts</translation>
    </message>
    <message>
        <source>Gas validation steps</source>
        <translation>Valideringssteg gas</translation>
    </message>
    <message>
        <source>Pressure validation steps</source>
        <translation>Valideringssteg tryck</translation>
    </message>
    <message>
        <source>Temperature validation steps</source>
        <translation>Valideringssteg temperatur</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Avaktivera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Device validation data exported</source>
        <translation>Valideringsdata exporterade</translation>
    </message>
    <message>
        <source>Device validation export failed</source>
        <translation>Export av valideringsdata misslyckades</translation>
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
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrera</translation>
    </message>
    <message>
        <source>SkarVeth service settings</source>
        <translation>SkarVeth serviceinställningar</translation>
    </message>
    <message>
        <source>Entered service address exceeds max possible length!</source>
        <translation>Den angivna serviceadressen överskrider maximal längd!</translation>
    </message>
    <message>
        <source>Entered service address has too much lines!</source>
        <translation>Den angivna serviceadressen har för många rader!</translation>
    </message>
    <message>
        <source>The service password key is not configured on this computer.</source>
        <translation>Nyckeln för servicelösenordet är inte konfigurerad på den här datorn.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds before the next try.</source>
        <translation>Vänta %1 sekunder före nästa försök.</translation>
    </message>
    <message>
        <source>Enter valid user password</source>
        <translation>Ange giltigt användarlösenord</translation>
    </message>
    <message>
        <source>Enter valid service identification numbers</source>
        <translation>Ange giltiga serviceidentifieringsnummer</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Calibration settings</source>
        <translation>Kalibreringsinställningar</translation>
    </message>
    <message>
        <source>Service address export successful</source>
        <translation>Export av serviceadress lyckades</translation>
    </message>
    <message>
        <source>Service address export failed</source>
        <translation>Export av serviceadress misslyckades</translation>
    </message>
    <message>
        <source>Service date export successful</source>
        <translation>Export av servicedatum lyckades</translation>
    </message>
    <message>
        <source>Service date export failed</source>
        <translation>Export av servicedatum misslyckades</translation>
    </message>
    <message>
        <source>Calibration settings export successful</source>
        <translation>Export av kalibreringsinställningar lyckades</translation>
    </message>
    <message>
        <source>Calibration settings export failed</source>
        <translation>Export av kalibreringsinställningar misslyckades</translation>
    </message>
    <message>
        <source>Service address</source>
        <translation>Serviceadress</translation>
    </message>
    <message>
        <source>Enter valid address for service point</source>
        <translation>Ange giltig adress för serviceplatsen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Device calibration</source>
        <translation>Instrumentkalibrering</translation>
    </message>
    <message>
        <source>Choose device type</source>
        <translation>Välj instrumenttyp</translation>
    </message>
    <message>
        <source>Service place and date</source>
        <translation>Serviceplats och datum</translation>
    </message>
    <message>
        <source>User ID (initials)</source>
        <translation>Användar-ID (initialer)</translation>
    </message>
    <message>
        <source>Change data</source>
        <translation>Ändra data</translation>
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
        <translation>CO hög</translation>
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
        <translation>Tryckkalibrering</translation>
    </message>
    <message>
        <source>Temperature calibration</source>
        <translation>Temperaturkalibrering</translation>
    </message>
    <message>
        <source>SkarVeth device settings</source>
        <translation>SkarVeth instrumentinställningar</translation>
    </message>
    <message>
        <source>A user fuel name must not contain &quot;;&quot;, &quot;$&quot; or a line break.</source>
        <translation>Namnet på ett användarbränsle får inte innehålla &quot;;&quot;, &quot;$&quot; eller radbrytning.</translation>
    </message>
    <message>
        <source>Entered printer address exceeds max possible length!</source>
        <translation>Den angivna skrivaradressen överskrider maximal längd!</translation>
    </message>
    <message>
        <source>Entered printer address has too much lines!</source>
        <translation>Den angivna skrivaradressen har för många rader!</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Instrumentinställningar</translation>
    </message>
    <message>
        <source>Printer address export successful</source>
        <translation>Export av skrivaradress lyckades</translation>
    </message>
    <message>
        <source>Printer address export failed</source>
        <translation>Export av skrivaradress misslyckades</translation>
    </message>
    <message>
        <source>User fuels export successful</source>
        <translation>Export av användarbränslen lyckades</translation>
    </message>
    <message>
        <source>User fuels export failed</source>
        <translation>Export av användarbränslen misslyckades</translation>
    </message>
    <message>
        <source>Printer address</source>
        <translation>Skrivaradress</translation>
    </message>
    <message>
        <source>Enter valid address for printer output</source>
        <translation>Ange giltig adress för utskrift</translation>
    </message>
    <message>
        <source>User fuels</source>
        <translation>Användarbränslen</translation>
    </message>
    <message>
        <source>Choose user fuel to modify</source>
        <translation>Välj användarbränsle att ändra</translation>
    </message>
    <message>
        <source>User fuel name</source>
        <translation>Användarbränslets namn</translation>
    </message>
    <message>
        <source>user fuel will be deleted</source>
        <translation>användarbränslet raderas</translation>
    </message>
    <message>
        <source>User fuel type</source>
        <translation>Typ av användarbränsle</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Ange tal</translation>
    </message>
    <message>
        <source>Exports cannot be stored in the program folder. Please choose another folder.</source>
        <translation>Exporter kan inte sparas i programmappen. Välj en annan mapp.</translation>
    </message>
    <message>
        <source>Please check format: %1 lines with max %2 characters</source>
        <translation>Kontrollera formatet: %1 rader med högst %2 tecken</translation>
    </message>
    <message>
        <source>The characters &quot;;&quot; and &quot;$&quot; cannot be sent to the device.</source>
        <translation>Tecknen &quot;;&quot; och &quot;$&quot; kan inte skickas till instrumentet.</translation>
    </message>
    <message>
        <source>Too many characters entered in line %1!</source>
        <translation>För många tecken angivna på rad %1!</translation>
    </message>
    <message>
        <source>Please choose a location to store device setting</source>
        <translation>Välj en plats att spara instrumentinställningen</translation>
    </message>
    <message>
        <source>New settings transmitted successfully</source>
        <translation>Nya inställningar har överförts</translation>
    </message>
    <message>
        <source>Transmission failed, please try again!</source>
        <translation>Överföringen misslyckades, försök igen!</translation>
    </message>
    <message>
        <source>Connection to device lost. Please reconnect to device and try again!</source>
        <translation>Anslutningen till instrumentet förlorades. Anslut till instrumentet igen och försök på nytt!</translation>
    </message>
    <message>
        <source>Enter your service identification numbers and user password.
Service place number has 5 digits.
User id consists of your initial letters.</source>
        <translation>Ange dina serviceidentifieringsnummer och användarlösenord.
Serviceplatsens nummer har 5 siffror.
Användar-ID består av dina initialer.</translation>
    </message>
    <message>
        <source>PW (10 signs)</source>
        <translation>LÖ (10 tecken)</translation>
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
        <translation>Firmwareuppdatering%1</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Firmwareuppdateringen lyckades</translation>
    </message>
    <message>
        <source>The firmware transmission process has successfully finished!</source>
        <translation>Överföringen av firmware har slutförts!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Koppla bort din %1 från datorn som kör denna programvara</translation>
    </message>
    <message>
        <source>Shutdown and restart your %1 to finish firmware update on the device</source>
        <translation>Stäng av och starta om din %1 för att slutföra firmwareuppdateringen på instrumentet</translation>
    </message>
    <message>
        <source>Make factory settings after the firmware update to activate the new features</source>
        <translation>Återställ fabriksinställningarna efter firmwareuppdateringen för att aktivera de nya funktionerna</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Ett fel uppstod under firmwareuppdateringen</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Fel i anslutningen till %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Ett anslutningsfel uppstod innan firmwareuppdateringen startade</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Försök igen från början</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>Ingen %1 hittades.</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation>Kontrollera att USB-kabeln är ansluten upptill på %1.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Använd originalkabeln (stålblå USB-kabel).</translation>
    </message>
    <message>
        <source>If you want to select %1 storage manually click &quot;Ok&quot; else click &quot;Cancel&quot; and proceed with step 1.</source>
        <translation>Om du vill välja minnet för %1 manuellt klickar du på &quot;OK&quot;, annars på &quot;Avbryt&quot; och fortsätter med steg 1.</translation>
    </message>
    <message>
        <source>Confirm the storage</source>
        <translation>Bekräfta minnet</translation>
    </message>
    <message>
        <source>The drive %1 does not look like the storage of your %2: it holds no &quot;MEMORY&quot; folder.</source>
        <translation>Enheten %1 ser inte ut som minnet i din %2: den innehåller ingen mapp &quot;MEMORY&quot;.</translation>
    </message>
    <message>
        <source>Copy the firmware package onto this drive only if it is the storage of your %1. Click &quot;Ok&quot; to use it, &quot;Cancel&quot; to choose the storage yourself.</source>
        <translation>Kopiera firmwarepaketet till denna enhet endast om det är minnet i din %1. Klicka på &quot;OK&quot; för att använda det, &quot;Avbryt&quot; för att själv välja minne.</translation>
    </message>
    <message>
        <source>Please select %1 storage path</source>
        <translation>Välj sökväg till minnet i %1</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Firmwarefil vald</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Steg 1</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Anslut din %1 till datorn</translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation>Slå på din %1</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Anslut din %1 till datorn som kör denna programvara med en USB-kabel typ C</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Vänta några sekunder tills operativsystemet har konfigurerat din anslutna %1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Steg 2</translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation>Starta firmwareuppdatering</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instruktion</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Välj önskad firmwareversion</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Starta uppdateringen med knappen &quot;Starta uppdatering&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Please choose a firmware package file</source>
        <translation>Välj en firmwarepaketfil</translation>
    </message>
    <message>
        <source>Firmware package file selected</source>
        <translation>Firmwarepaketfil vald</translation>
    </message>
    <message>
        <source>Firmware package selected</source>
        <translation>Firmwarepaket valt</translation>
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
        <translation>Firmwareuppdatering%1</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Sätt din %1 i uppdateringsläge</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Anslut din %1 till datorn</translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation>Stäng av din %1</translation>
    </message>
    <message>
        <source>Press and hold the menu/enter key of your %1</source>
        <translation>Håll meny-/enterknappen på din %1 intryckt</translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press shortly the power key to start your %1 in update mode</source>
        <translation>Håll den högra knappen på din %1 intryckt och tryck kort på strömknappen för att starta din %1 i uppdateringsläge</translation>
    </message>
    <message>
        <source>When your %1 shows &quot;USB&quot; on the display you successfully started your %1 in update mode</source>
        <translation>När din %1 visar &quot;USB&quot; på displayen har du startat din %1 i uppdateringsläge</translation>
    </message>
    <message>
        <source>When your %1 does NOT show &quot;USB&quot; on display, please redo the steps above</source>
        <translation>Om din %1 INTE visar &quot;USB&quot; på displayen, upprepa stegen ovan</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the bottom of the %1.</source>
        <translation>Kontrollera att USB-kabeln är ansluten nedtill på %1.</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using a MINI USB cable</source>
        <translation>Anslut din %1 till datorn som kör denna programvara med en MINI-USB-kabel</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Vänta några sekunder tills operativsystemet har konfigurerat din anslutna %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>Ingen %1 hittades.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Använd originalkabeln (stålblå USB-kabel).</translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation>Upprepa steg 2.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Firmwareuppdateringen lyckades</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Firmwareuppdateringen har slutförts!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Koppla bort din %1 från datorn som kör denna programvara</translation>
    </message>
    <message>
        <source>Please press the power key for more than three seconds to power off your %1</source>
        <translation>Håll strömknappen intryckt i mer än tre sekunder för att stänga av din %1</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Ett fel uppstod under firmwareuppdateringen</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Fel i anslutningen till %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Ett anslutningsfel uppstod innan firmwareuppdateringen startade</translation>
    </message>
    <message>
        <source>Please press power key for more than three seconds to power off your %1</source>
        <translation>Håll strömknappen intryckt i mer än tre sekunder för att stänga av din %1</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Försök igen från början</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateM6150</name>
    <message>
        <source>Firmware Update SkarVeth</source>
        <translation>Firmwareuppdatering SkarVeth</translation>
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
        <translation>Anslut din %1 till datorn</translation>
    </message>
    <message>
        <source>Use the QORBs QL23 Logger together with your %1</source>
        <translation>Använd QORBs QL23 Logger tillsammans med din %1</translation>
    </message>
    <message>
        <source>Make sure that the QORBs interface containing USB port is plugged in at the bottom of the %1.</source>
        <translation>Kontrollera att QORBs-gränssnittet med USB-port är anslutet nedtill på %1.</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Anslut din %1 till datorn som kör denna programvara med en USB-kabel typ C</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Vänta några sekunder tills operativsystemet har konfigurerat din anslutna %1</translation>
    </message>
    <message>
        <source>Firmware Update%1</source>
        <translation>Firmwareuppdatering%1</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Sätt din %1 i uppdateringsläge</translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation>Stäng av din %1</translation>
    </message>
    <message>
        <source>Press and hold the right key (enter key) of your %1</source>
        <translation>Håll den högra knappen (enterknappen) på din %1 intryckt</translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press the left key (back key) to start your %1 in update mode</source>
        <translation>Håll den högra knappen på din %1 intryckt och tryck på den vänstra knappen (bakåtknappen) för att starta din %1 i uppdateringsläge</translation>
    </message>
    <message>
        <source>When your %1 shows a white screen which doesn&apos;t change, you successfully started your %1 in update mode</source>
        <translation>När din %1 visar en vit skärm som inte ändras har du startat din %1 i uppdateringsläge</translation>
    </message>
    <message>
        <source>When your %1 does NOT show a static white screen, please redo the steps above</source>
        <translation>Om din %1 INTE visar en statisk vit skärm, upprepa stegen ovan</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>Ingen %1 hittades.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Använd originalkabeln (stålblå USB-kabel).</translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation>Upprepa steg 2.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Firmwareuppdateringen lyckades</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Firmwareuppdateringen har slutförts!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Koppla bort din %1 från datorn som kör denna programvara</translation>
    </message>
    <message>
        <source>Please press the left key (back key) for more than three seconds to power off your %1</source>
        <translation>Håll den vänstra knappen (bakåtknappen) intryckt i mer än tre sekunder för att stänga av din %1</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Ett fel uppstod under firmwareuppdateringen</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Fel i anslutningen till %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Ett anslutningsfel uppstod innan firmwareuppdateringen startade</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Försök igen från början</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateQorbsModule</name>
    <message>
        <source>Firmware Update</source>
        <translation>Firmwareuppdatering</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Firmwarefil vald</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please choose a firmware file first.</source>
        <translation>Välj först en firmwarefil.</translation>
    </message>
    <message>
        <source>Selected firmware version already installed.</source>
        <translation>Den valda firmwareversionen är redan installerad.</translation>
    </message>
    <message>
        <source>Firmware update started!</source>
        <translation>Firmwareuppdatering startad!</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Firmwareuppdateringen lyckades</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Firmwareuppdateringen har slutförts!</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Ett fel uppstod under firmwareuppdateringen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Firmware update timed out.</source>
        <translation>Tidsgränsen för firmwareuppdateringen överskreds.</translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation>Välj en firmwarefil</translation>
    </message>
    <message>
        <source>Firmware files</source>
        <translation>Firmwarefiler</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alla filer</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Instrumentinfo</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instruktion</translation>
    </message>
    <message>
        <source>Connect to your QORBs module measurement device</source>
        <translation>Anslut ditt QORBs-modulinstrument</translation>
    </message>
    <message>
        <source>When connected, you will see detailed information about your connected device</source>
        <translation>När instrumentet är anslutet visas detaljerad information om det</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Välj önskad firmwareversion</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Starta uppdateringen med knappen &quot;Starta uppdatering&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Fetch new versions</source>
        <translation>Hämta nya versioner</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Läs in från fil</translation>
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
        <translation>Hämta nya versioner</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Läs in från fil</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Steg %1</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Firmwarefil vald</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation>Starta firmwareuppdatering</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instruktion</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Välj önskad firmwareversion</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Starta uppdateringen med knappen &quot;Starta uppdatering&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation>Välj en firmwarefil</translation>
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
        <translation>Firmwareuppdatering%1
BLE-modul</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Anslut din %1 till datorn</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Sätt din %1 i uppdateringsläge</translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation>Slå på din %1</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Anslut din %1 till datorn som kör denna programvara med en USB-kabel typ C</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Vänta några sekunder tills operativsystemet har konfigurerat din anslutna %1</translation>
    </message>
    <message>
        <source>Navigate to Menu Settings -&gt; Bluetooth-Smart %1</source>
        <translation>Gå till Meny Inställningar -&gt; Bluetooth-Smart %1</translation>
    </message>
    <message>
        <source>Activate menu point &quot;Bluetooth firmwareupdate&quot;</source>
        <translation>Aktivera menypunkten &quot;Bluetooth firmwareupdate&quot;</translation>
    </message>
    <message>
        <source>When your %1 shows a static screen with update information you can start over</source>
        <translation>När din %1 visar en statisk skärm med uppdateringsinformation kan du fortsätta</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>Ingen %1 hittades.</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation>Kontrollera att USB-kabeln är ansluten upptill på %1.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Använd originalkabeln (stålblå USB-kabel).</translation>
    </message>
    <message>
        <source>Please redo step 1.</source>
        <translation>Upprepa steg 1.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Firmwareuppdateringen lyckades</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Firmwareuppdateringen har slutförts!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Koppla bort din %1 från datorn som kör denna programvara</translation>
    </message>
    <message>
        <source>Toggle checkbox &quot;Bluetooth SMART active&quot; on your %1 and wait until &quot;FW-W&quot; is displayed</source>
        <translation>Växla kryssrutan &quot;Bluetooth SMART aktiv&quot; på din %1 och vänta tills &quot;FW-W&quot; visas</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Ett fel uppstod under firmwareuppdateringen</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Fel i anslutningen till %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Ett anslutningsfel uppstod innan firmwareuppdateringen startade</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Försök igen från början</translation>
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
        <translation>Expertläge</translation>
    </message>
    <message>
        <source>Step 1: Connect hoses</source>
        <translation>Steg 1: Anslut slangar</translation>
    </message>
    <message>
        <source>Connect the capillary hoses to the QORBs sens</source>
        <translation>Anslut kapillärslangarna till QORBs sens</translation>
    </message>
    <message>
        <source>Blue hose on positive pressure connection</source>
        <translation>Blå slang till plusanslutningen</translation>
    </message>
    <message>
        <source>white hose on negative pressure connection</source>
        <translation>vit slang till minusanslutningen</translation>
    </message>
    <message>
        <source>Step 2: Lay hoses</source>
        <translation>Steg 2: Dra slangar</translation>
    </message>
    <message>
        <source>Lay the white capillary hose (negative) through the window seal or door rebate to the outside</source>
        <translation>Dra den vita kapillärslangen (minus) ut genom fönstertätningen eller dörrfalsen</translation>
    </message>
    <message>
        <source>Leave the blue capillary tube in the installation room</source>
        <translation>Lämna den blå kapillärslangen i uppställningsrummet</translation>
    </message>
    <message>
        <source>Step 3: Set Zero point</source>
        <translation>Steg 3: Ställ in nollpunkt</translation>
    </message>
    <message>
        <source>Please set the zero point when the window / door is open</source>
        <translation>Ställ in nollpunkten med fönstret / dörren öppen</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nollpunkt</translation>
    </message>
    <message>
        <source>Step 4: Start measurement</source>
        <translation>Steg 4: Starta mätning</translation>
    </message>
    <message>
        <source>Switch on the fireplace and exhaust air system (maximum output) and open the window / door</source>
        <translation>Slå på eldstaden och frånluftsanläggningen (maximal effekt) och öppna fönstret / dörren</translation>
    </message>
    <message>
        <source>Measurement procedure for 5 minutes</source>
        <translation>Mätförlopp under 5 minuter</translation>
    </message>
    <message>
        <source>30 seconds with the window / door open (= zero line)</source>
        <translation>30 sekunder med fönstret / dörren öppen (= nollinje)</translation>
    </message>
    <message>
        <source>30 seconds with the window / door closed</source>
        <translation>30 sekunder med fönstret / dörren stängd</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Mätfas startad</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Mätfas avslutad</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Ett fel uppstod under mätfasen. Försök igen.</translation>
    </message>
    <message>
        <source>Measurement time reached</source>
        <translation>Mättid uppnådd</translation>
    </message>
    <message>
        <source>Do you want to stop current measurement?</source>
        <translation>Vill du stoppa den pågående mätningen?</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Tryck</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Mättid</translation>
    </message>
    <message>
        <source>Minimum pressure</source>
        <translation>Minsta tryck</translation>
    </message>
    <message>
        <source>Maximum pressure</source>
        <translation>Högsta tryck</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Värde saknas</translation>
    </message>
</context>
<context>
    <name>Applet::GasLeakage</name>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>Gasläckagemätning</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Sensor overloaded</source>
        <translation>Givare överbelastad</translation>
    </message>
    <message>
        <source>Gas sensor is overloaded. For restarting the sensor, please do the following steps:</source>
        <translation>Gasgivaren är överbelastad. Gör så här för att starta om givaren:</translation>
    </message>
    <message>
        <source>Take the sensor to fresh air and wait for some seconds.</source>
        <translation>För givaren till frisk luft och vänta några sekunder.</translation>
    </message>
    <message>
        <source>Press and release the &quot;Power&quot; button of your measurement device and wait for the sensor to restart.</source>
        <translation>Tryck kort på knappen &quot;Power&quot; på mätinstrumentet och vänta tills givaren har startat om.</translation>
    </message>
    <message>
        <source>Warning: Pressing the &quot;Power&quot; button of your measurement device while your sensor is still exposed to gas can cause sensor damage.</source>
        <translation>Varning: Om knappen &quot;Power&quot; på mätinstrumentet trycks medan givaren fortfarande utsätts för gas kan givaren skadas.</translation>
    </message>
</context>
<context>
    <name>Applet::GenericData</name>
    <message>
        <source>Generic</source>
        <translation>Allmänt</translation>
    </message>
</context>
<context>
    <name>Applet::Humidity</name>
    <message>
        <source>Humidity</source>
        <translation>Fuktighet</translation>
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
        <translation>Värde saknas</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Ogiltigt värde</translation>
    </message>
</context>
<context>
    <name>Applet::HydraulicBalancing</name>
    <message>
        <source>Enter name of local SkarVeth memory (e.g. device serial)</source>
        <translation>Ange namn på lokalt SkarVeth-minne (t.ex. instrumentets serienummer)</translation>
    </message>
    <message>
        <source>Hydraulic Balancing</source>
        <extracomment>Applet title</extracomment>
        <translation>Injustering</translation>
    </message>
    <message>
        <source>Close the bypass on the measurement device by turning the wheel to the right</source>
        <translation>Stäng bypass på mätinstrumentet genom att vrida ratten åt höger</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertläge</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Mätfas startad</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Mätfas avslutad</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Ett fel uppstod under mätfasen. Försök igen.</translation>
    </message>
    <message>
        <source>Negative pressure difference</source>
        <translation>Negativt differenstryck</translation>
    </message>
    <message>
        <source>Have the measuring hoses been correctly connected to the system and measuring device?</source>
        <translation>Är mätslangarna korrekt anslutna till anläggningen och mätinstrumentet?</translation>
    </message>
    <message>
        <source>Is the valve flowing correctly?</source>
        <translation>Genomströmmas ventilen i rätt riktning?</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Steg 1</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>Mätinställningar</translation>
    </message>
    <message>
        <source>The valve catalogue holds sample values, not the manufacturers&apos; figures. Check the Kvs value against the data sheet of the valve.</source>
        <translation>Ventilkatalogen innehåller exempelvärden, inte tillverkarnas uppgifter. Kontrollera Kvs-värdet mot ventilens datablad.</translation>
    </message>
    <message>
        <source>Select valve manufacturer</source>
        <translation>Välj ventiltillverkare</translation>
    </message>
    <message>
        <source>Select valve type</source>
        <translation>Välj ventiltyp</translation>
    </message>
    <message>
        <source>Select valve design</source>
        <translation>Välj ventilutförande</translation>
    </message>
    <message>
        <source>Kvs value for flow measurement</source>
        <extracomment>Kvs = flow factor. Don&apos;t change until absolutely sure.</extracomment>
        <translation>Kvs-värde för flödesmätning</translation>
    </message>
    <message>
        <source>Minimum differential pressure [kPa]</source>
        <translation>Minsta differenstryck [kPa]</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Steg 2</translation>
    </message>
    <message>
        <source>Connect measurement device to system</source>
        <translation>Anslut mätinstrumentet till anläggningen</translation>
    </message>
    <message>
        <source>Connect measurement device with system you want to test</source>
        <translation>Anslut mätinstrumentet till anläggningen som ska provas</translation>
    </message>
    <message>
        <source>Step 3</source>
        <extracomment>Vent = Remove air from system</extracomment>
        <translation>Steg 3</translation>
    </message>
    <message>
        <source>Vent the pressure system</source>
        <translation>Avlufta trycksystemet</translation>
    </message>
    <message>
        <source>Open the bypass on the measurement device by turning the wheel to the left</source>
        <translation>Öppna bypass på mätinstrumentet genom att vrida ratten åt vänster</translation>
    </message>
    <message>
        <source>Wait until the connecting hoses are vented</source>
        <translation>Vänta tills anslutningsslangarna är avluftade</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>Steg 4</translation>
    </message>
    <message>
        <source>Set Zero Point</source>
        <translation>Ställ in nollpunkt</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nollpunkt</translation>
    </message>
    <message>
        <source>Please set the zero point while bypass is opened</source>
        <translation>Ställ in nollpunkten med öppen bypass</translation>
    </message>
    <message>
        <source>Step 5</source>
        <translation>Steg 5</translation>
    </message>
    <message>
        <source>Close bypass on measurement device</source>
        <translation>Stäng bypass på mätinstrumentet</translation>
    </message>
    <message>
        <source>Start the measurement</source>
        <translation>Starta mätningen</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Förberedelser</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Förberedelse</translation>
    </message>
    <message>
        <source>Open all consumers</source>
        <translation>Öppna alla förbrukare</translation>
    </message>
    <message>
        <source>Set the pump to proportional mode</source>
        <translation>Ställ pumpen i proportionaltrycksläge</translation>
    </message>
    <message>
        <source>Preset all valves to a theoretical pressure loss of 10 kPa</source>
        <translation>Förinställ alla ventiler till ett beräknat tryckfall på 10 kPa</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mätning</translation>
    </message>
    <message>
        <source>Valve settings</source>
        <translation>Ventilinställningar</translation>
    </message>
    <message>
        <source>Modify valve setting for correct flow measurement</source>
        <translation>Ändra ventilinställningen för korrekt flödesmätning</translation>
    </message>
    <message>
        <source>Current valve setting</source>
        <translation>Aktuell ventilinställning</translation>
    </message>
    <message>
        <source>Current Kv value from valve setting</source>
        <translation>Aktuellt Kv-värde från ventilinställningen</translation>
    </message>
    <message>
        <source>Start balancing by adjusting the flow of the valve</source>
        <translation>Börja injusteringen genom att ställa in flödet på ventilen</translation>
    </message>
    <message>
        <source>Stop measurement when flow value is correct</source>
        <translation>Stoppa mätningen när flödet är korrekt</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Tryck</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Flöde</translation>
    </message>
    <message>
        <source>Valve adjustment results</source>
        <translation>Resultat av ventilinställning</translation>
    </message>
    <message>
        <source>Enter results of valve adjustment</source>
        <translation>Ange resultat av ventilinställning</translation>
    </message>
    <message>
        <source>Manual volume flow</source>
        <translation>Manuellt volymflöde</translation>
    </message>
    <message>
        <source>Enter volume flow in [m³/h]</source>
        <translation>Ange volymflöde i [m³/h]</translation>
    </message>
    <message>
        <source>Kvs value not valid</source>
        <translation>Ogiltigt Kvs-värde</translation>
    </message>
    <message>
        <source>Please set a valid Kvs value before proceeding. Value must be greater than 0.</source>
        <translation>Ställ in ett giltigt Kvs-värde innan du fortsätter. Värdet måste vara större än 0.</translation>
    </message>
    <message>
        <source>The valve catalogue could not be read: no valve can be chosen. Enter the Kvs value of the valve by hand.</source>
        <translation>Ventilkatalogen kunde inte läsas: ingen ventil kan väljas. Ange ventilens Kvs-värde manuellt.</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Inget val</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Värde saknas</translation>
    </message>
    <message>
        <source>Valve description</source>
        <translation>Ventilbeskrivning</translation>
    </message>
    <message>
        <source>Manual flow value</source>
        <translation>Manuellt flöde</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Tillverkare</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Utförande</translation>
    </message>
    <message>
        <source>Kvs value</source>
        <translation>Kvs-värde</translation>
    </message>
    <message>
        <source>Min diff. pressure</source>
        <translation>Min. differenstryck</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Inställning</translation>
    </message>
</context>
<context>
    <name>Applet::HygieneFlushing</name>
    <message>
        <source>Hygiene Flushing</source>
        <translation>Hygienspolning</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Enter a number greater than 0</source>
        <translation>Ange ett tal större än 0</translation>
    </message>
    <message>
        <source>Step 1: Measurement settings</source>
        <translation>Steg 1: Mätinställningar</translation>
    </message>
    <message>
        <source>Water line type</source>
        <translation>Typ av vattenledning</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Mätläge</translation>
    </message>
    <message>
        <source>Maximum measurement volume [l]</source>
        <translation>Största mätvolym [l]</translation>
    </message>
    <message>
        <source>Maximum measurement duration [s]</source>
        <translation>Längsta mättid [s]</translation>
    </message>
    <message>
        <source>Temperature range for constancy [K]</source>
        <translation>Temperaturområde för konstans [K]</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>Steg 2: Starta mätning</translation>
    </message>
    <message>
        <source>Start hygiene flushing</source>
        <translation>Starta hygienspolning</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertläge</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>Mätvolym uppnådd</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement volume has been reached</source>
        <translation>Mätningen har stoppats eftersom den angivna mätvolymen har uppnåtts</translation>
    </message>
    <message>
        <source>Measurement duration reached</source>
        <translation>Mättid uppnådd</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement duration has been reached</source>
        <translation>Mätningen har stoppats eftersom den angivna mättiden har uppnåtts</translation>
    </message>
    <message>
        <source>Temperature constancy reached</source>
        <translation>Temperaturkonstans uppnådd</translation>
    </message>
    <message>
        <source>Temperature constancy has been reached. Do you want to finish the measurement?</source>
        <translation>Temperaturkonstans har uppnåtts. Vill du avsluta mätningen?</translation>
    </message>
    <message>
        <source>Measurement is invalid because valid volume cannot be determinated</source>
        <translation>Mätningen är ogiltig eftersom ingen giltig volym kan bestämmas</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Volymflöde</translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation>PWC (dricksvatten kallt)</translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation>PWH (dricksvatten varmt)</translation>
    </message>
    <message>
        <source>NPW (non-potable water)</source>
        <translation>NPW (icke-dricksvatten)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Temperature constancy</source>
        <translation>Temperaturkonstans</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Ytterligare information</translation>
    </message>
    <message>
        <source>Maximum volume</source>
        <translation>Största volym</translation>
    </message>
    <message>
        <source>Maximum duration</source>
        <translation>Längsta tid</translation>
    </message>
    <message>
        <source>Maximum temperature difference</source>
        <translation>Största temperaturskillnad</translation>
    </message>
</context>
<context>
    <name>Applet::LeakageRate</name>
    <message>
        <source>Leakage Rate Test</source>
        <translation>Läckflödesprovning</translation>
    </message>
    <message>
        <source>Start process</source>
        <translation>Starta förlopp</translation>
    </message>
    <message>
        <source>Confirm changes</source>
        <translation>Bekräfta ändringar</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>Stoppa mätning</translation>
    </message>
    <message>
        <source>Assume volume</source>
        <translation>Använd volym</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Förkasta ändringar</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>Avbryt mätning</translation>
    </message>
    <message>
        <source>Restart measurement</source>
        <translation>Starta om mätning</translation>
    </message>
    <message>
        <source>Enter your reference volume</source>
        <translation>Ange din referensvolym</translation>
    </message>
    <message>
        <source>Change the line volume by removing the reference volume (carefully pull the syringe) and confirm</source>
        <translation>Ändra ledningsvolymen genom att ta ut referensvolymen (dra försiktigt upp sprutan) och bekräfta</translation>
    </message>
    <message>
        <source>Wait for compensation time</source>
        <translation>Vänta ut utjämningstiden</translation>
    </message>
    <message>
        <source>Accept measurement or restart</source>
        <translation>Godkänn mätningen eller starta om</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>For correct measurement a valid line volume is needed!</source>
        <translation>För en korrekt mätning krävs en giltig ledningsvolym!</translation>
    </message>
    <message>
        <source>Stabilization phase started</source>
        <translation>Stabiliseringsfas startad</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Mätfas startad</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Mätfas avslutad</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>Ett fel uppstod under stabiliseringsfasen. Försök igen.</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Ett fel uppstod under mätfasen. Försök igen.</translation>
    </message>
    <message>
        <source>Volume determination ended</source>
        <translation>Volymbestämning avslutad</translation>
    </message>
    <message>
        <source>Volume determination is not possible! Pressure difference is too low.</source>
        <translation>Volymbestämning inte möjlig! Tryckskillnaden är för liten.</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Tryck</translation>
    </message>
    <message>
        <source>Volume determination</source>
        <translation>Volymbestämning</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Start pressure [hPa]</source>
        <translation>Starttryck [hPa]</translation>
    </message>
    <message>
        <source>End pressure [hPa]</source>
        <translation>Sluttryck [hPa]</translation>
    </message>
    <message>
        <source>Determined gas line volume [l]</source>
        <translation>Bestämd gasledningsvolym [l]</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Steg 1: Ställ in nollpunkt</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nollpunkt</translation>
    </message>
    <message>
        <source>Open the impression valve on the measuring device before setting the zero point</source>
        <translation>Öppna tryckventilen på mätinstrumentet innan nollpunkten ställs in</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Ställ in nollpunkten medan mätinstrumentet är trycklöst</translation>
    </message>
    <message>
        <source>Step 2: Apply test pressure</source>
        <translation>Steg 2: Lägg på provtryck</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>Välj provmedium</translation>
    </message>
    <message>
        <source>Choose operating pressure from list</source>
        <translation>Välj drifttryck i listan</translation>
    </message>
    <message>
        <source>Test pressure [hPa]</source>
        <translation>Provtryck [hPa]</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>Anslut mätinstrumentet till anläggningen som ska provas</translation>
    </message>
    <message>
        <source>Apply test pressure to system and start measurement</source>
        <translation>Lägg på provtryck på anläggningen och starta mätningen</translation>
    </message>
    <message>
        <source>Step 3: Volume determination</source>
        <translation>Steg 3: Volymbestämning</translation>
    </message>
    <message>
        <source>Please choose between manual volume input or automatic volume determination of the gas line</source>
        <translation>Välj mellan manuell inmatning av volym och automatisk volymbestämning av gasledningen</translation>
    </message>
    <message>
        <source>Manual volume input</source>
        <translation>Manuell volyminmatning</translation>
    </message>
    <message>
        <source>Automatic volume determination</source>
        <translation>Automatisk volymbestämning</translation>
    </message>
    <message>
        <source>Gas line volume [l]</source>
        <translation>Gasledningsvolym [l]</translation>
    </message>
    <message>
        <source>Reference volume [ml]</source>
        <translation>Referensvolym [ml]</translation>
    </message>
    <message>
        <source>Step 4: Measurement settings</source>
        <translation>Steg 4: Mätinställningar</translation>
    </message>
    <message>
        <source>After automatic volume determination add the formerly removed reference volume again to the line volume (carefully push the syringe)</source>
        <translation>Efter den automatiska volymbestämningen tillförs den tidigare uttagna referensvolymen åter till ledningsvolymen (tryck försiktigt in sprutan)</translation>
    </message>
    <message>
        <source>Stabilization Time [min]</source>
        <translation>Stabiliseringstid [min]</translation>
    </message>
    <message>
        <source>Measurement Time [min]</source>
        <translation>Mättid [min]</translation>
    </message>
    <message>
        <source>Reference operating pressure [hPa]</source>
        <translation>Referensdrifttryck [hPa]</translation>
    </message>
    <message>
        <source>Step 5: Start measurement</source>
        <translation>Steg 5: Starta mätning</translation>
    </message>
    <message>
        <source>Start leakage rate test</source>
        <translation>Starta läckflödesprovning</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Förberedelser</translation>
    </message>
    <message>
        <source>Preparation data</source>
        <translation>Förberedelsedata</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilisering</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hoppa över</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mätning</translation>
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
        <translation>Obegränsad brukbarhet</translation>
    </message>
    <message>
        <source>Reduced usability (check system within 4 weeks)</source>
        <translation>Begränsad brukbarhet (kontrollera anläggningen inom 4 veckor)</translation>
    </message>
    <message>
        <source>No usability (system must be taken out of operation immediately)</source>
        <translation>Ej brukbar (anläggningen måste omedelbart tas ur drift)</translation>
    </message>
    <message>
        <source>Start pressure</source>
        <translation>Starttryck</translation>
    </message>
    <message>
        <source>No result</source>
        <translation>Inget resultat</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>Sluttryck</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Ytterligare information</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Provmedium</translation>
    </message>
    <message>
        <source>Reference operating pressure</source>
        <translation>Referensdrifttryck</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>Stabiliseringstid</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Mättid</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>Längsta stabiliseringstid</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>Längsta mättid</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Värde saknas</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Ogiltigt värde</translation>
    </message>
</context>
<context>
    <name>Applet::LoadTest</name>
    <message>
        <source>Load Test</source>
        <translation>Belastningsprovning</translation>
    </message>
</context>
<context>
    <name>Applet::NormativePressureTests</name>
    <message>
        <source>Normative pressure tests</source>
        <translation>Normenliga tryckprovningar</translation>
    </message>
    <message>
        <source>Pressure test preparations</source>
        <translation>Förberedelse av tryckprovning</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Enter a valid test pressure before starting.</source>
        <translation>Ange ett giltigt provtryck före start.</translation>
    </message>
    <message>
        <source>Before continuing apply selected test pressure to pressure system!</source>
        <translation>Lägg på det valda provtrycket på trycksystemet innan du fortsätter!</translation>
    </message>
    <message>
        <source>%1 preparations</source>
        <translation>Förberedelse: %1</translation>
    </message>
    <message>
        <source>nominal size</source>
        <translation>dimension</translation>
    </message>
    <message>
        <source>line material</source>
        <translation>ledningsmaterial</translation>
    </message>
    <message>
        <source>pipelines</source>
        <translation>ledningar</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Välj %1</translation>
    </message>
    <message>
        <source>Before removing the hoses, carefully release the pressure in the system</source>
        <translation>Släpp försiktigt ut trycket i systemet innan slangarna tas bort</translation>
    </message>
    <message>
        <source>Field of usage</source>
        <translation>Användningsområde</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Provmedium</translation>
    </message>
    <message>
        <source>Operating pressure</source>
        <translation>Drifttryck</translation>
    </message>
    <message>
        <source>Select operating pressure</source>
        <translation>Välj drifttryck</translation>
    </message>
    <message>
        <source>Test pressure</source>
        <translation>Provtryck</translation>
    </message>
    <message>
        <source>Default is</source>
        <translation>Standard är</translation>
    </message>
    <message>
        <source>enter valid value</source>
        <translation>ange giltigt värde</translation>
    </message>
    <message>
        <source>value valid</source>
        <translation>värde giltigt</translation>
    </message>
    <message>
        <source>Pressurize system with set test pressure: %1</source>
        <translation>Trycksätt systemet med inställt provtryck: %1</translation>
    </message>
    <message>
        <source>Start measurement after applying test pressure</source>
        <translation>Starta mätningen efter att provtrycket lagts på</translation>
    </message>
    <message>
        <source>Select field of usage</source>
        <translation>Välj användningsområde</translation>
    </message>
    <message>
        <source>Select pressure test for %1</source>
        <translation>Välj tryckprovning för %1</translation>
    </message>
    <message>
        <source>Device status</source>
        <translation>Instrumentstatus</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation>Naturgas</translation>
    </message>
    <message>
        <source>Drinking water dry</source>
        <translation>Dricksvatten torr</translation>
    </message>
    <message>
        <source>Drinking water wet</source>
        <translation>Dricksvatten våt</translation>
    </message>
    <message>
        <source>Heating and cooling systems dry</source>
        <translation>Värme- och kylsystem torr</translation>
    </message>
    <message>
        <source>Heating and cooling systems wet</source>
        <translation>Värme- och kylsystem våt</translation>
    </message>
    <message>
        <source>Water pipe dry</source>
        <translation>Vattenledning torr</translation>
    </message>
    <message>
        <source>Water pipe wet</source>
        <translation>Vattenledning våt</translation>
    </message>
    <message>
        <source>LPG systems</source>
        <translation>Gasolanläggningar</translation>
    </message>
    <message>
        <source>DVGW TRGI load test</source>
        <translation>DVGW TRGI belastningsprovning</translation>
    </message>
    <message>
        <source>DVGW TRGI tightness test</source>
        <translation>DVGW TRGI täthetsprovning</translation>
    </message>
    <message>
        <source>SVGW-G2 pressure measurement</source>
        <translation>SVGW-G2 tryckmätning</translation>
    </message>
    <message>
        <source>ÖVGW-G K63 tightness test</source>
        <translation>ÖVGW-G K63 täthetsprovning</translation>
    </message>
    <message>
        <source>ZVSHK tightness test dry</source>
        <translation>ZVSHK täthetsprovning torr</translation>
    </message>
    <message>
        <source>ZVSHK load test dry</source>
        <translation>ZVSHK belastningsprovning torr</translation>
    </message>
    <message>
        <source>SVGW tightness test</source>
        <translation>SVGW täthetsprovning</translation>
    </message>
    <message>
        <source>ZVSHK solidity test wet</source>
        <translation>ZVSHK hållfasthetsprovning våt</translation>
    </message>
    <message>
        <source>ZVSHK tightness test wet</source>
        <translation>ZVSHK täthetsprovning våt</translation>
    </message>
    <message>
        <source>SVGW solidity test</source>
        <translation>SVGW hållfasthetsprovning</translation>
    </message>
    <message>
        <source>SVGW end test</source>
        <translation>SVGW slutprovning</translation>
    </message>
    <message>
        <source>BTGA tightness test dry</source>
        <translation>BTGA täthetsprovning torr</translation>
    </message>
    <message>
        <source>BTGA load test dry</source>
        <translation>BTGA belastningsprovning torr</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test dry</source>
        <translation>DIN EN 1264-4 täthetsprovning torr</translation>
    </message>
    <message>
        <source>Suissetec tightness test</source>
        <translation>Suissetec täthetsprovning</translation>
    </message>
    <message>
        <source>Suissetec solidity test</source>
        <translation>Suissetec hållfasthetsprovning</translation>
    </message>
    <message>
        <source>BTGA load test wet</source>
        <translation>BTGA belastningsprovning våt</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test wet</source>
        <translation>DIN EN 1264-4 täthetsprovning våt</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 load test dry</source>
        <translation>ÖN B 2531:2019 belastningsprovning torr</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 tightness test dry</source>
        <translation>ÖN B 2531:2019 täthetsprovning torr</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 tryckprovning våt</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / EN 806-4:2010 tryckprovning våt</translation>
    </message>
    <message>
        <source>DVFG-TRF solidity test</source>
        <translation>DVFG-TRF hållfasthetsprovning</translation>
    </message>
    <message>
        <source>DVFG-TRF tightness test</source>
        <translation>DVFG-TRF täthetsprovning</translation>
    </message>
    <message>
        <source>air</source>
        <translation>luft</translation>
    </message>
    <message>
        <source>inert gas</source>
        <translation>inert gas</translation>
    </message>
    <message>
        <source>water</source>
        <translation>vatten</translation>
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
        <translation>Matarledning per 1 m³</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (10 min)</source>
        <translation>Anslutningsledning &lt; 0,4 m³ (10 min)</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (60 min)</source>
        <translation>Anslutningsledning &lt; 0,4 m³ (60 min)</translation>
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
        <translation>drifttryck, max. 6 bar</translation>
    </message>
    <message>
        <source>Metal, multilayer composite and PVC piping</source>
        <translation>Rörledningar av metall, flerskiktskomposit och PVC</translation>
    </message>
    <message>
        <source>PP, PE, PE-X, PB pipelines (as well as combined metal and multilayer composite pipelines)</source>
        <translation>Rörledningar av PP, PE, PE-X, PB (samt kombinerade rörledningar av metall och flerskiktskomposit)</translation>
    </message>
    <message>
        <source>operating pressure</source>
        <translation>drifttryck</translation>
    </message>
    <message>
        <source>1.3 x max. operating pressure</source>
        <translation>1,3 x max. drifttryck</translation>
    </message>
    <message>
        <source>Pipelines not buried</source>
        <translation>Ledningar ej nedgrävda</translation>
    </message>
    <message>
        <source>Pipelines partially or completely buried</source>
        <translation>Ledningar delvis eller helt nedgrävda</translation>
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
        <translation>Tryckfall</translation>
    </message>
</context>
<context>
    <name>Applet::Pressure</name>
    <message>
        <source>Pressure</source>
        <translation>Tryck</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nollpunkt</translation>
    </message>
</context>
<context>
    <name>Applet::ProjectManagementApplet</name>
    <message>
        <source>Project Management</source>
        <extracomment>Applet title</extracomment>
        <translation>Projekthantering</translation>
    </message>
</context>
<context>
    <name>Applet::Pyrovane</name>
    <message>
        <source>Water in device</source>
        <translation>Vatten i instrumentet</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>Vatten har trängt in i mätinstrumentets hölje. Skicka mätinstrumentet till närmaste servicepartner för kontroll.</translation>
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
        <translation>Volymflöde</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Värde saknas</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
    <message>
        <source>Q-flow</source>
        <translation>Värmeflöde</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Mättid</translation>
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
        <translation>QR%1-kod</translation>
    </message>
    <message>
        <source>QORBs®%1device</source>
        <translation>QORBs®%1instrument</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Skanner</translation>
    </message>
    <message>
        <source>The camera scanner could not be loaded. Please install the program again.</source>
        <translation>Kameraskannern kunde inte laddas. Installera om programmet.</translation>
    </message>
    <message>
        <source>Hold the QR code of the measuring instrument in front of the camera.</source>
        <translation>Håll mätinstrumentets QR-kod framför kameran.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Fill in your reason for the service request</source>
        <translation>Ange orsaken till serviceförfrågan</translation>
    </message>
    <message>
        <source>Share the information as pdf file</source>
        <translation>Dela informationen som PDF-fil</translation>
    </message>
    <message>
        <source>Send the pdf file to your local service partner</source>
        <translation>Skicka PDF-filen till din lokala servicepartner</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Dela</translation>
    </message>
    <message>
        <source>QORBs®%1device is not supported by this applet. Please use our app &quot;Tamvorin pulse&quot; instead.</source>
        <translation>QORBs®%1instrument stöds inte av denna applet. Använd i stället vår app &quot;Tamvorin pulse&quot;.</translation>
    </message>
    <message>
        <source>SkarVeth measurement devices are not supported by this applet. Please use our app &quot;Tamvorin link&quot; instead.</source>
        <translation>SkarVeth-mätinstrument stöds inte av denna applet. Använd i stället vår app &quot;Tamvorin link&quot;.</translation>
    </message>
    <message>
        <source>QR Code not compatible with this applet.</source>
        <translation>QR-koden är inte kompatibel med denna applet.</translation>
    </message>
    <message>
        <source>QR Code error</source>
        <translation>QR-kodfel</translation>
    </message>
</context>
<context>
    <name>Applet::RemoteControl</name>
    <message>
        <source>Remote Control</source>
        <translation>Fjärrstyrning</translation>
    </message>
</context>
<context>
    <name>Applet::Settings</name>
    <message>
        <source>Settings</source>
        <extracomment>Applet title</extracomment>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Service company values saved</source>
        <translation>Serviceföretagets uppgifter sparade</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Serviceföretag</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>Importera/exportera databas</translation>
    </message>
    <message>
        <source>Logo size and format</source>
        <translation>Logotyp: storlek och format</translation>
    </message>
    <message>
        <source>Max. size: 45 x 11 mm (auto scale for bigger logos)</source>
        <translation>Max. storlek: 45 x 11 mm (större logotyper skalas automatiskt)</translation>
    </message>
    <message>
        <source>Image formats: BMP, JPG, PNG</source>
        <translation>Bildformat: BMP, JPG, PNG</translation>
    </message>
    <message>
        <source>The signature could not be saved; the signature saved before stays.</source>
        <translation>Signaturen kunde inte sparas; den tidigare sparade signaturen behålls.</translation>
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
        <translation>Sparad som %1</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Öppna mapp</translation>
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
        <translation>Mätprogram</translation>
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
        <translation>Värde saknas</translation>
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
        <translation>Pyrovane R2/R2x bör sköljas igen med kallt vatten från föregående tappställe efter VARJE PWH-mätning</translation>
    </message>
    <message>
        <source>Start conditions</source>
        <translation>Startvillkor</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>Håll Pyrovane R2/R2x lodrätt under tappstället</translation>
    </message>
    <message>
        <source>Slightly turn on the cold water at the tapping point and press the &quot;Start PWC measurement&quot; button to start the measurement.</source>
        <translation>Öppna kallvattnet lätt vid tappstället och tryck på knappen ”Starta PWC-mätning” för att starta mätningen.</translation>
    </message>
    <message>
        <source>Alternatively, the power button on the Pyrovane R2/R2x can be used to start the measurement</source>
        <translation>Alternativt kan mätningen startas med strömknappen på Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Then turn on the cold water fully at the tapping point</source>
        <translation>Öppna sedan kallvattnet helt vid tappstället</translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation>PWC (dricksvatten kallt)</translation>
    </message>
    <message>
        <source>Start PWH</source>
        <translation>Starta PWH</translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation>PWH (dricksvatten varmt)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>PWC measurement started</source>
        <translation>PWC-mätning startad</translation>
    </message>
    <message>
        <source>PWH measurement started</source>
        <translation>PWH-mätning startad</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Mätfas avslutad</translation>
    </message>
    <message>
        <source>An error occured during cold water measurement. Please try again.</source>
        <translation>Ett fel uppstod vid kallvattenmätningen. Försök igen.</translation>
    </message>
    <message>
        <source>An error occured during hot water measurement. Please try again.</source>
        <translation>Ett fel uppstod vid varmvattenmätningen. Försök igen.</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>Mätvolym uppnådd</translation>
    </message>
    <message>
        <source>5 liters have been reached</source>
        <translation>5 liter har uppnåtts</translation>
    </message>
    <message>
        <source>To start the PWH (hot water) measurement, slightly turn on the hot water and press the &quot;Start PWH measurement&quot; button</source>
        <translation>För att starta PWH-mätningen (varmvatten) öppnar du varmvattnet lätt och trycker på knappen ”Starta PWH-mätning”</translation>
    </message>
    <message>
        <source>Alternatively, press the power button on the Pyrovane R2/R2x</source>
        <translation>Alternativt trycker du på strömknappen på Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Then turn on the hot water fully at the tapping point</source>
        <translation>Öppna sedan varmvattnet helt vid tappstället</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>Se upp för skållning från utströmmande vatten</translation>
    </message>
    <message>
        <source>Press the &quot;Stop measurement&quot; button to end the measurement</source>
        <translation>Tryck på knappen ”Stoppa mätning” för att avsluta mätningen</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Volymflöde</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Cold water temperature</source>
        <translation>Kallvattentemperatur</translation>
    </message>
    <message>
        <source>Hot water temperature</source>
        <translation>Varmvattentemperatur</translation>
    </message>
    <message>
        <source>Temperature at %1 l</source>
        <translation>Temperatur vid %1 l</translation>
    </message>
    <message>
        <source>Duration for %1 l</source>
        <translation>Tid för %1 l</translation>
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
        <translation>Steg 1: Förberedelser</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>Håll Pyrovane R2/R2x lodrätt under tappstället</translation>
    </message>
    <message>
        <source>Turn the water tap on hot</source>
        <translation>Ställ blandaren på varmt</translation>
    </message>
    <message>
        <source>Turn on the hot water and start the measurement</source>
        <translation>Öppna varmvattnet och starta mätningen</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>Se upp för skållning från utströmmande vatten</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>Steg 2: Starta mätning</translation>
    </message>
    <message>
        <source>Thermal disinfection requires a water temperature of 70 °C and a rinsing time of 3 minutes</source>
        <translation>Termisk desinfektion kräver en vattentemperatur på 70 °C och en spoltid på 3 minuter</translation>
    </message>
    <message>
        <source>Start thermal disinfection</source>
        <translation>Starta termisk desinfektion</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Volymflöde</translation>
    </message>
    <message>
        <source>Thermal disinfection complete</source>
        <translation>Termisk desinfektion slutförd</translation>
    </message>
    <message>
        <source>Thermal disinfection minimum duration has been reached. Do you want to finish the measurement?</source>
        <translation>Minsta tid för termisk desinfektion har uppnåtts. Vill du avsluta mätningen?</translation>
    </message>
    <message>
        <source>Water in device</source>
        <translation>Vatten i instrumentet</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>Vatten har trängt in i mätinstrumentets hölje. Skicka mätinstrumentet till närmaste servicepartner för kontroll.</translation>
    </message>
    <message>
        <source>Duration from</source>
        <translation>Tid från</translation>
    </message>
</context>
<context>
    <name>Applet::Tightness</name>
    <message>
        <source>Stabilization phase started</source>
        <translation>Stabiliseringsfas startad</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Mätfas startad</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Mätfas avslutad</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>Ett fel uppstod under stabiliseringsfasen. Försök igen.</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Ett fel uppstod under mätfasen. Försök igen.</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertläge</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Tryck</translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <translation>
            <numerusform>minut</numerusform>
            <numerusform>minuter</numerusform>
        </translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Steg 1: Ställ in nollpunkt</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nollpunkt</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Ställ in nollpunkten medan mätinstrumentet är trycklöst</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>Steg 2: Mätinställningar</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>Välj provmedium</translation>
    </message>
    <message>
        <source>Select line volume</source>
        <translation>Välj ledningsvolym</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>Stabiliseringstid</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Mättid</translation>
    </message>
    <message>
        <source>Allowed Pressure Loss</source>
        <translation>Tillåtet tryckfall</translation>
    </message>
    <message>
        <source>Step 3: Connect device to system</source>
        <translation>Steg 3: Anslut instrumentet till anläggningen</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>Anslut mätinstrumentet till anläggningen som ska provas</translation>
    </message>
    <message>
        <source>Step 4: Pressurize</source>
        <translation>Steg 4: Trycksätt</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilisering</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hoppa över</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mätning</translation>
    </message>
    <message>
        <source>Tightness Test</source>
        <translation>Täthetsprovning</translation>
    </message>
    <message>
        <source>Select test object</source>
        <translation>Välj provobjekt</translation>
    </message>
    <message>
        <source>Pressurize System and start measurement</source>
        <translation>Trycksätt anläggningen och starta mätningen</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Förberedelser</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Ytterligare information</translation>
    </message>
    <message>
        <source>Drinking water pipe</source>
        <translation>Dricksvattenledning</translation>
    </message>
    <message>
        <source>Heating pipe</source>
        <translation>Värmeledning</translation>
    </message>
    <message>
        <source>Underfloor heating</source>
        <translation>Golvvärme</translation>
    </message>
    <message>
        <source>Gas pipe</source>
        <translation>Gasledning</translation>
    </message>
    <message>
        <source>Oil pipe</source>
        <translation>Oljeledning</translation>
    </message>
    <message>
        <source>Sewage pipe</source>
        <translation>Avloppsledning</translation>
    </message>
    <message>
        <source>Solar pipe</source>
        <translation>Solvärmeledning</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Inert gas</source>
        <translation>Inert gas</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Vatten</translation>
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
        <translation>Starttryck</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>Sluttryck</translation>
    </message>
    <message>
        <source>Line volume</source>
        <translation>Ledningsvolym</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Värde saknas</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>Längsta stabiliseringstid</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>Längsta mättid</translation>
    </message>
    <message>
        <source>Test object</source>
        <translation>Provobjekt</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Provmedium</translation>
    </message>
</context>
<context>
    <name>Applet::Tutorial</name>
    <message>
        <source>Back to overview</source>
        <translation>Tillbaka till översikten</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <extracomment>Applet title</extracomment>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Översikt</translation>
    </message>
    <message>
        <source>Connect QORBs</source>
        <translation>Anslut QORBs</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>Byt enhet</translation>
    </message>
    <message>
        <source>Share data</source>
        <translation>Dela data</translation>
    </message>
    <message>
        <source>For switching on, press and hold down for two seconds the multi-purpose key of the QORBs device.</source>
        <translation>Slå på QORBs-instrumentet genom att hålla multifunktionsknappen intryckt i två sekunder.</translation>
    </message>
    <message>
        <source>The flashing blue LED indicates the search for a Bluetooth Smart connection.</source>
        <translation>Den blinkande blå lysdioden visar att en Bluetooth Smart-anslutning söks.</translation>
    </message>
    <message>
        <source>Choose your type of measurement device.</source>
        <translation>Välj typ av mätinstrument.</translation>
    </message>
    <message>
        <source>Start search for the device. The QORBs must be on while the search is running.</source>
        <translation>Starta sökningen efter instrumentet. QORBs måste vara påslagen medan sökningen pågår.</translation>
    </message>
    <message>
        <source>Select the required QORBs. When the connection is established, the colour of the LED at the QORBs LED changes from blue to green.</source>
        <translation>Välj önskad QORBs. När anslutningen har upprättats växlar lysdioden på QORBs från blått till grönt.</translation>
    </message>
    <message>
        <source>Start the required measurement applet.</source>
        <translation>Starta önskad mätapplet.</translation>
    </message>
    <message>
        <source>To change the unit, select the menu &quot;Change units&quot;.</source>
        <translation>Välj menyn &quot;Byt enheter&quot; för att byta enhet.</translation>
    </message>
    <message>
        <source>Choose the required unit.</source>
        <translation>Välj önskad enhet.</translation>
    </message>
    <message>
        <source>When you finished your measurement, switch to the &quot;Share&quot; page of your applet to share your measurement data.</source>
        <translation>När mätningen är klar går du till sidan &quot;Dela&quot; i din applet för att dela dina mätdata.</translation>
    </message>
    <message>
        <source>On the &quot;Share&quot; page, you can open further sections to enter details of your company, your customer or the measurement location.</source>
        <translation>På sidan &quot;Dela&quot; kan du öppna fler avsnitt för att ange uppgifter om ditt företag, din kund eller mätplatsen.</translation>
    </message>
    <message>
        <source>In the section &quot;Service Company&quot;, you can enter details of your company, add your company&apos;s logo and your own signature.</source>
        <translation>I avsnittet &quot;Serviceföretag&quot; kan du ange uppgifter om ditt företag, lägga till företagets logotyp och din egen signatur.</translation>
    </message>
    <message>
        <source>In the sections &quot;Customer&quot; and &quot;Location&quot;, you can enter details of your customer and the measurement location.</source>
        <translation>I avsnitten &quot;Kund&quot; och &quot;Plats&quot; kan du ange uppgifter om din kund och mätplatsen.</translation>
    </message>
    <message>
        <source>In the section &quot;Measurement&quot;, you can add a comment, ask for a customer signature before the final export or add an additional photo to your measurement report.</source>
        <translation>I avsnittet &quot;Mätning&quot; kan du lägga till en kommentar, begära kundens signatur före den slutliga exporten eller lägga till ett extra foto i mätrapporten.</translation>
    </message>
    <message>
        <source>Finally, press the &quot;Share&quot; button to create and share your report.</source>
        <translation>Tryck slutligen på knappen &quot;Dela&quot; för att skapa och dela din rapport.</translation>
    </message>
</context>
<context>
    <name>Applet::WaterQuality</name>
    <message>
        <source>Water Quality</source>
        <extracomment>Applet title</extracomment>
        <translation>Vattenkvalitet</translation>
    </message>
    <message>
        <source>Untreated water</source>
        <translation>Obehandlat vatten</translation>
    </message>
    <message>
        <source>Softened water</source>
        <translation>Avhärdat vatten</translation>
    </message>
    <message>
        <source>Demineralised water</source>
        <translation>Avmineraliserat vatten</translation>
    </message>
    <message>
        <source>pH increase</source>
        <translation>pH-höjning</translation>
    </message>
    <message>
        <source>Chemical additives</source>
        <translation>Kemiska tillsatser</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Calibrated PTS value approaches the valid limit. The pH measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Det kalibrerade PTS-värdet närmar sig den giltiga gränsen. pH-mätningen kan visa felaktiga värden. Vill du utföra kalibreringen igen?</translation>
    </message>
    <message>
        <source>Calibrated K-Factor low approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Den kalibrerade K-faktorn låg närmar sig den giltiga gränsen. EC-mätningen kan visa felaktiga värden. Vill du utföra kalibreringen igen?</translation>
    </message>
    <message>
        <source>Calibrated K-Factor high approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Den kalibrerade K-faktorn hög närmar sig den giltiga gränsen. EC-mätningen kan visa felaktiga värden. Vill du utföra kalibreringen igen?</translation>
    </message>
    <message>
        <source>PTS value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>PTS-värdet ligger utanför området! Antingen är givaren förbrukad eller så misslyckades kalibreringen. Kalibrera instrumentet igen för säkerhets skull.</translation>
    </message>
    <message>
        <source>K-Factor low is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>K-faktor låg ligger utanför området! Antingen är givaren förbrukad eller så misslyckades kalibreringen. Kalibrera instrumentet igen för säkerhets skull.</translation>
    </message>
    <message>
        <source>K-Factor high value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>Värdet för K-faktor hög ligger utanför området! Antingen är givaren förbrukad eller så misslyckades kalibreringen. Kalibrera instrumentet igen för säkerhets skull.</translation>
    </message>
    <message>
        <source>EC calibration value is completely outside the defined range! The measuring device must be reset to factory default. Please renew your calibration fluid before performing the next calibration after factory reset. If the error persists, the pH / EC sensor has been used up and must be replaced.</source>
        <translation>EC-kalibreringsvärdet ligger helt utanför det definierade området! Mätinstrumentet måste återställas till fabriksinställningar. Byt kalibreringsvätskan efter återställningen innan du utför nästa kalibrering. Om felet kvarstår är pH-/EC-givaren förbrukad och måste bytas.</translation>
    </message>
    <message>
        <source>calibration was not possible due to wrong calibration fluid. Please renew your calibration fluid before performing the next calibration. If the error persists, the pH/EC sensor has been used up and must be replaced.</source>
        <translation>kalibrering var inte möjlig på grund av fel kalibreringsvätska. Byt kalibreringsvätskan innan du utför nästa kalibrering. Om felet kvarstår är pH-/EC-givaren förbrukad och måste bytas.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>You cannot change operation mode! Calibration is in progress!</source>
        <translation>Du kan inte byta driftläge! Kalibrering pågår!</translation>
    </message>
    <message>
        <source>Calibration is not possible! Currently no %1 connected!</source>
        <translation>Kalibrering inte möjlig! Ingen %1 är ansluten för närvarande!</translation>
    </message>
    <message>
        <source>You cannot change mode! Operation is in progress!</source>
        <translation>Du kan inte byta läge! En åtgärd pågår!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>%1 calibration ended with error! Try again.</source>
        <translation>%1-kalibrering avslutades med fel! Försök igen.</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>giltig</translation>
    </message>
    <message>
        <source>%1 calibration succesful!</source>
        <translation>%1-kalibrering lyckades!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>varning</translation>
    </message>
    <message>
        <source>error</source>
        <translation>fel</translation>
    </message>
    <message>
        <source>out of bounds</source>
        <translation>utanför gränserna</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Current %1:</source>
        <translation>Aktuell %1:</translation>
    </message>
    <message>
        <source>EC calibration started</source>
        <translation>EC-kalibrering startad</translation>
    </message>
    <message>
        <source>PH calibration started</source>
        <translation>pH-kalibrering startad</translation>
    </message>
    <message>
        <source>EC calibration value stable</source>
        <translation>EC-kalibreringsvärde stabilt</translation>
    </message>
    <message>
        <source>PH calibration value stable</source>
        <translation>pH-kalibreringsvärde stabilt</translation>
    </message>
    <message>
        <source>EC calibration value unstable</source>
        <translation>EC-kalibreringsvärde instabilt</translation>
    </message>
    <message>
        <source>PH calibration value unstable</source>
        <translation>pH-kalibreringsvärde instabilt</translation>
    </message>
    <message>
        <source>For correct pH calibration calibrate now %1</source>
        <translation>För korrekt pH-kalibrering, kalibrera nu %1</translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation>Temperaturfel</translation>
    </message>
    <message>
        <source>%1 calibration ended with temperature error! All following %1 measurements will be uncorrect. Try calibration again.</source>
        <translation>%1-kalibrering avslutades med temperaturfel! Alla följande %1-mätningar blir felaktiga. Försök kalibrera igen.</translation>
    </message>
    <message>
        <source>Fluid error</source>
        <translation>Vätskefel</translation>
    </message>
    <message>
        <source>Sensor used up, please replace the sensor head.</source>
        <translation>Givaren är förbrukad, byt givarhuvudet.</translation>
    </message>
    <message>
        <source>%1 PTS error</source>
        <translation>%1 PTS-fel</translation>
    </message>
    <message>
        <source>EC calibration ended</source>
        <translation>EC-kalibrering avslutad</translation>
    </message>
    <message>
        <source>pH calibration succesful</source>
        <translation>pH-kalibrering lyckades</translation>
    </message>
    <message>
        <source>%1 not calibrated</source>
        <translation>%1 ej kalibrerad</translation>
    </message>
    <message>
        <source>Please calibrate your %1 first before you use it for measurements.</source>
        <translation>Kalibrera din %1 innan du använder den för mätningar.</translation>
    </message>
    <message>
        <source>Manual hardness input required</source>
        <translation>Manuell inmatning av hårdhet krävs</translation>
    </message>
    <message>
        <source>Unknown error. Please start measurement again.</source>
        <translation>Okänt fel. Starta mätningen igen.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Mätläge</translation>
    </message>
    <message>
        <source>Calibration mode</source>
        <translation>Kalibreringsläge</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertläge</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mätning</translation>
    </message>
    <message>
        <source>Choose measurement mode</source>
        <translation>Välj mätläge</translation>
    </message>
    <message>
        <source>Choose calibration mode</source>
        <translation>Välj kalibreringsläge</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Hårdhet</translation>
    </message>
    <message>
        <source>Step 1: Prepare fluids for %1 calibration</source>
        <translation>Steg 1: Förbered vätskor för %1-kalibrering</translation>
    </message>
    <message>
        <source>Shake bottles containing buffer solution and %1 calibration solution before every usage</source>
        <translation>Skaka flaskorna med buffertlösning och %1-kalibreringslösning före varje användning</translation>
    </message>
    <message>
        <source>Fill buffer and %1 calibration solution into the plastic beakers</source>
        <translation>Fyll buffert- och %1-kalibreringslösning i plastbägarna</translation>
    </message>
    <message>
        <source>Close the bottles immediately after filling</source>
        <translation>Stäng flaskorna direkt efter påfyllning</translation>
    </message>
    <message>
        <source>For an exact %1 calibration, the probe must be conditioned in the %1 calibration solution for approx. 4 minutes. Then renew the %1 calibration solution for the %1 calibration</source>
        <translation>För en exakt %1-kalibrering måste sonden konditioneras i %1-kalibreringslösningen i ca 4 minuter. Byt sedan %1-kalibreringslösningen för %1-kalibreringen</translation>
    </message>
    <message>
        <source>Conditioning progress</source>
        <translation>Konditionering, förlopp</translation>
    </message>
    <message>
        <source>Step 2: Clean %1 before %2 calibration</source>
        <translation>Steg 2: Rengör %1 före %2-kalibrering</translation>
    </message>
    <message>
        <source>Clean the probe carefully by dipping it several times in the cleaning liquid supplied and then dry the probe with a cloth</source>
        <translation>Rengör sonden noggrant genom att doppa den flera gånger i den medföljande rengöringsvätskan och torka sedan sonden med en duk</translation>
    </message>
    <message>
        <source>Step 3: Prepare %1 for %2 calibration</source>
        <translation>Steg 3: Förbered %1 för %2-kalibrering</translation>
    </message>
    <message>
        <source>Place the probe holder on the supplied measuring cup</source>
        <translation>Placera sondhållaren på den medföljande mätbägaren</translation>
    </message>
    <message>
        <source>Dip the probe in the %1 calibration solution</source>
        <translation>Doppa sonden i %1-kalibreringslösningen</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before calibration by quickly shaking the probe</source>
        <translation>Avlägsna luftbubblor på sonden före kalibreringen genom att snabbt skaka sonden</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before calibration</source>
        <translation>kontrollera den nedsänkta sonden visuellt genom den genomskinliga bägaren före kalibreringen</translation>
    </message>
    <message>
        <source>Calibration progress</source>
        <translation>Kalibrering, förlopp</translation>
    </message>
    <message>
        <source>pH 10 calibration allowed</source>
        <translation>pH 10-kalibrering tillåten</translation>
    </message>
    <message>
        <source>Manual total hardness</source>
        <translation>Manuell totalhårdhet</translation>
    </message>
    <message>
        <source>Your selected water treatment is</source>
        <translation>Vald vattenbehandling är</translation>
    </message>
    <message>
        <source>To determine the total hardness, a sample must be titrated.</source>
        <translation>För att bestämma totalhårdheten måste ett prov titreras.</translation>
    </message>
    <message>
        <source>Rinse the test tube thoroughly with the water to be tested</source>
        <translation>Skölj provröret noggrant med vattnet som ska provas</translation>
    </message>
    <message>
        <source>Fill the test tube up to the 5 ml mark</source>
        <translation>Fyll provröret upp till 5 ml-markeringen</translation>
    </message>
    <message>
        <source>Add the titration solution drop by drop</source>
        <translation>Tillsätt titreringslösningen droppe för droppe</translation>
    </message>
    <message>
        <source>The number of drops until the color changes corresponds to the total hardness in %1</source>
        <translation>Antalet droppar tills färgen slår om motsvarar totalhårdheten i %1</translation>
    </message>
    <message>
        <source>Manual hardness %1</source>
        <translation>Manuell hårdhet %1</translation>
    </message>
    <message>
        <source>approaching limit</source>
        <translation>nära gränsen</translation>
    </message>
    <message>
        <source>not valid</source>
        <translation>ogiltig</translation>
    </message>
    <message>
        <source>Calibration values</source>
        <translation>Kalibreringsvärden</translation>
    </message>
    <message>
        <source>K-Factor low</source>
        <translation>K-faktor låg</translation>
    </message>
    <message>
        <source>K-Factor high</source>
        <translation>K-faktor hög</translation>
    </message>
    <message>
        <source>Percentage of Slope (PTS)</source>
        <translation>Lutning i procent (PTS)</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>Mätinställningar</translation>
    </message>
    <message>
        <source>TDS Factor</source>
        <translation>TDS-faktor</translation>
    </message>
    <message>
        <source>Reference Temperature [°C]</source>
        <translation>Referenstemperatur [°C]</translation>
    </message>
    <message>
        <source>Temperature Coefficient</source>
        <translation>Temperaturkoefficient</translation>
    </message>
    <message>
        <source>Step 1: Clean %1 before %2 measurement</source>
        <translation>Steg 1: Rengör %1 före %2-mätning</translation>
    </message>
    <message>
        <source>For an exact EC measurement, the probe must be conditioned in the sample for approx. 4 minutes. Then renew the sample for the measurement</source>
        <translation>För en exakt EC-mätning måste sonden konditioneras i provet i ca 4 minuter. Byt sedan provet för mätningen</translation>
    </message>
    <message>
        <source>Step 2: Prepare %1 for %2 measurement</source>
        <translation>Steg 2: Förbered %1 för %2-mätning</translation>
    </message>
    <message>
        <source>Dip the probe in the sample</source>
        <translation>Doppa sonden i provet</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before measurement by quickly shaking the probe</source>
        <translation>Avlägsna luftbubblor på sonden före mätningen genom att snabbt skaka sonden</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before measurement</source>
        <translation>kontrollera den nedsänkta sonden visuellt genom den genomskinliga bägaren före mätningen</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Starta mätning</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>Steg 3: Starta mätning</translation>
    </message>
    <message>
        <source>Measurement duration will be 2 minutes: 1 minute EC, 1 minute pH</source>
        <translation>Mättiden blir 2 minuter: 1 minut EC, 1 minut pH</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute EC</source>
        <translation>Mättiden blir 1 minut EC</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute pH</source>
        <translation>Mättiden blir 1 minut pH</translation>
    </message>
    <message>
        <source>Choose water treatment</source>
        <translation>Välj vattenbehandling</translation>
    </message>
    <message>
        <source>Measurement progress</source>
        <translation>Mätning, förlopp</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Värde saknas</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Ogiltigt värde</translation>
    </message>
    <message>
        <source>Water hardness (manual)</source>
        <translation>Vattenhårdhet (manuell)</translation>
    </message>
    <message>
        <source>Water Quality additional information</source>
        <translation>Vattenkvalitet, ytterligare information</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Mättid</translation>
    </message>
    <message>
        <source>Water treatment</source>
        <translation>Vattenbehandling</translation>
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
        <translation>Referenstemperatur</translation>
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
        <translation>Välj ditt handinstrument</translation>
    </message>
    <message>
        <source>Choose your applet</source>
        <translation>Välj din applet</translation>
    </message>
</context>
<context>
    <name>Form::DeviceCustomerDbEntry</name>
    <message>
        <source>Entry name</source>
        <translation>Postens namn</translation>
    </message>
    <message>
        <source>Sub tag 1</source>
        <translation>Underfält 1</translation>
    </message>
    <message>
        <source>Sub tag 2</source>
        <translation>Underfält 2</translation>
    </message>
    <message>
        <source>Sub tag 3</source>
        <translation>Underfält 3</translation>
    </message>
    <message>
        <source>Sub tag 4</source>
        <translation>Underfält 4</translation>
    </message>
    <message>
        <source>Sub tag 5</source>
        <translation>Underfält 5</translation>
    </message>
    <message>
        <source>Sub tag 6</source>
        <translation>Underfält 6</translation>
    </message>
    <message>
        <source>Sub tag 7</source>
        <translation>Underfält 7</translation>
    </message>
    <message>
        <source>The instrument does not allow &quot;;&quot;</source>
        <translation>Instrumentet tillåter inte &quot;;&quot;</translation>
    </message>
    <message>
        <source>The instrument does not allow line breaks</source>
        <translation>Instrumentet tillåter inte radbrytningar</translation>
    </message>
    <message>
        <source>Selected database entry</source>
        <translation>Vald databaspost</translation>
    </message>
</context>
<context>
    <name>Form::Lsp</name>
    <message>
        <source>Functional test of limit switch</source>
        <translation>Funktionsprovning av gränsvärdesgivare</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Select product</source>
        <translation>Välj produkt</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individuell</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Tillverkare</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Limit switch chain</source>
        <translation>Gränsvärdesgivarkedja</translation>
    </message>
    <message>
        <source>Limit switch chain yes / no</source>
        <translation>Gränsvärdesgivarkedja ja / nej</translation>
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
        <translation>Inställningsmått E i mm (i tanken)</translation>
    </message>
    <message>
        <source>Control dimension Ye in mm (above the tank)</source>
        <translation>Kontrollmått Ye i mm (ovanför tanken)</translation>
    </message>
    <message>
        <source>Setting dimensions</source>
        <translation>Inställningsmått</translation>
    </message>
    <message>
        <source>Setting dimension X in mm (in the tank)</source>
        <translation>Inställningsmått X i mm (i tanken)</translation>
    </message>
    <message>
        <source>Control dimension Y in mm (above the tank)</source>
        <translation>Kontrollmått Y i mm (ovanför tanken)</translation>
    </message>
    <message>
        <source>Limit switch check</source>
        <translation>Kontroll av gränsvärdesgivare</translation>
    </message>
    <message>
        <source>Manufacturer / Type</source>
        <translation>Tillverkare / typ</translation>
    </message>
    <message>
        <source>Setting dimension X</source>
        <translation>Inställningsmått X</translation>
    </message>
    <message>
        <source>Control dimension Y</source>
        <translation>Kontrollmått Y</translation>
    </message>
    <message>
        <source>Setting dimension E</source>
        <translation>Inställningsmått E</translation>
    </message>
    <message>
        <source>Control dimension Ye</source>
        <translation>Kontrollmått Ye</translation>
    </message>
    <message>
        <source>electrical function test</source>
        <translation>elektrisk funktionsprovning</translation>
    </message>
    <message>
        <source>wet test</source>
        <translation>våtprovning</translation>
    </message>
</context>
<context>
    <name>InspectionSelectionDialog</name>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ProductPageLink</name>
    <message>
        <source>For more information about Pyrovane®</source>
        <translation>Mer information om Pyrovane®</translation>
    </message>
    <message>
        <source>For more information about compatible pressure QORBs®</source>
        <translation>Mer information om kompatibla tryck-QORBs®</translation>
    </message>
    <message>
        <source>For more information about compatible QORBs®</source>
        <translation>Mer information om kompatibla QORBs®</translation>
    </message>
    <message>
        <source>Discover the possibilities with Pyrovane®</source>
        <translation>Upptäck möjligheterna med Pyrovane®</translation>
    </message>
    <message>
        <source>Discover the World of QORBs® for professional line testing</source>
        <translation>Upptäck QORBs® värld för professionell ledningsprovning</translation>
    </message>
    <message>
        <source>Discover the World of QORBs®</source>
        <translation>Upptäck QORBs® värld</translation>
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
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Spara alla</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja till &amp;alla</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ej till alla</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Förkasta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Återställ standard</translation>
    </message>
</context>
<context>
    <name>QrCodeOverlay</name>
    <message>
        <source>Scan barcode</source>
        <translation>Skanna streckkod</translation>
    </message>
</context>
<context>
    <name>RawDataView</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiera till urklipp</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ActionType</name>
    <message>
        <source>Idle</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Återställer</translation>
    </message>
    <message>
        <source>Searching devices</source>
        <translation>Söker instrument</translation>
    </message>
    <message>
        <source>Connecting device</source>
        <translation>Ansluter instrument</translation>
    </message>
    <message>
        <source>Disconnecting device</source>
        <translation>Kopplar från</translation>
    </message>
    <message>
        <source>Writing serial data</source>
        <translation>Skriver seriella data</translation>
    </message>
    <message>
        <source>Reading GATT data</source>
        <translation>Läser GATT-data</translation>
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
        <translation>Okänd åtgärd</translation>
    </message>
</context>
<context>
    <name>Tamvorin::Connection</name>
    <message numerus="yes">
        <source>Found %n device(s)</source>
        <translation>
            <numerusform>%n instrument hittades</numerusform>
            <numerusform>%n instrument hittades</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBc</name>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>Bluetooth-parkopplingsfel %1</translation>
    </message>
    <message>
        <source>Bluetooth Service Discovery Error %1 (%2)</source>
        <translation>Bluetooth-fel vid tjänstesökning %1 (%2)</translation>
    </message>
    <message>
        <source>Bluetooth Socket Error %1 (%2)</source>
        <translation>Bluetooth-socketfel %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBle</name>
    <message>
        <source>BLE Controller Error %1 (%2)</source>
        <translation>BLE-kontrollerfel %1 (%2)</translation>
    </message>
    <message>
        <source>BLE Service Error %1</source>
        <translation>BLE-tjänstfel %1</translation>
    </message>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>Bluetooth-parkopplingsfel %1</translation>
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
        <translation>Byte till kommandoläge misslyckades</translation>
    </message>
    <message>
        <source>Terminating connections failed</source>
        <translation>Det gick inte att avsluta anslutningarna</translation>
    </message>
    <message>
        <source>Invalid device address %1</source>
        <translation>Ogiltig instrumentadress %1</translation>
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
        <translation>Kan inte öppna %1: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionSerial</name>
    <message>
        <source>Connection to %1 lost: %2</source>
        <translation>Anslutningen till %1 förlorades: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionStaticData</name>
    <message>
        <source>Static Data</source>
        <translation>Statiska data</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionType</name>
    <message>
        <source>Unknown connection type</source>
        <translation>Okänd anslutningstyp</translation>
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
        <translation>Bluetooth LE (dongel)</translation>
    </message>
    <message>
        <source>Bluetooth LE (Service Dongle)</source>
        <translation>Bluetooth LE (servicedongel)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Seriell port</translation>
    </message>
    <message>
        <source>Static Data</source>
        <translation>Statiska data</translation>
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
        <translation>Namn</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Gata</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>Gatunr</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Postnr</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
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
        <translation>E-post</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Webb</translation>
    </message>
</context>
<context>
    <name>Tamvorin::CustomerCompany</name>
    <message>
        <source>Customer</source>
        <translation>Kund</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Kundnr</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>Anläggningsnr</translation>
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
        <translation>ingen utdata</translation>
    </message>
    <message>
        <source>german association of chimney sweeps</source>
        <translation>tyska sotarförbundet</translation>
    </message>
    <message>
        <source>No M6150 device connected.</source>
        <translation>Inget M6150-instrument anslutet.</translation>
    </message>
    <message>
        <source>Selected fuel is not supported.</source>
        <translation>Valt bränsle stöds inte.</translation>
    </message>
    <message>
        <source>Selected measurement program is not supported.</source>
        <translation>Valt mätprogram stöds inte.</translation>
    </message>
    <message>
        <source>The analyser data did not arrive within %1 ms.</source>
        <translation>Analysatorns data kom inte inom %1 ms.</translation>
    </message>
    <message>
        <source>The analyser data could not be read: %1</source>
        <translation>Analysatorns data kunde inte läsas: %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DesktopShareUtils</name>
    <message>
        <source>The file to save does not exist: %1</source>
        <translation>Filen som ska sparas finns inte: %1</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 är en mapp.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Filen %1 kan inte läsas: %2</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1: %2</source>
        <translation>Filen kan inte sparas som %1: %2</translation>
    </message>
    <message>
        <source>No save dialog is available.</source>
        <translation>Ingen dialogruta för att spara finns tillgänglig.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceData</name>
    <message>
        <source>MMM d yyyy</source>
        <extracomment>The form of an instrument&apos;s firmware date in reports, a Qt date format (MMM is the English month name).</extracomment>
        <translation>yyyy-MM-dd</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceDataType</name>
    <message>
        <source>Pressure</source>
        <translation>Tryck</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Drag</translation>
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
        <translation>Tryck start</translation>
    </message>
    <message>
        <source>Pressure-End</source>
        <translation>Tryck slut</translation>
    </message>
    <message>
        <source>Pressure-Difference</source>
        <translation>Tryckdifferens</translation>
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
        <translation>Drifttryck</translation>
    </message>
    <message>
        <source>Pressure-Reference</source>
        <translation>Referenstryck</translation>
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
        <translation>CO2 max</translation>
    </message>
    <message>
        <source>CO2 min</source>
        <translation>CO2 min</translation>
    </message>
    <message>
        <source>CO max</source>
        <translation>CO max</translation>
    </message>
    <message>
        <source>CO min</source>
        <translation>CO min</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Sensor ID 0</source>
        <translation>Givar-ID 0</translation>
    </message>
    <message>
        <source>Sensor ID 1</source>
        <translation>Givar-ID 1</translation>
    </message>
    <message>
        <source>Sensor ID 2</source>
        <translation>Givar-ID 2</translation>
    </message>
    <message>
        <source>Sensor ID 3</source>
        <translation>Givar-ID 3</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Instrumentnamn</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Tillverkare</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Modellnummer</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Hardware Revision</source>
        <translation>Hårdvaruversion</translation>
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
        <translation>Datum</translation>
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
        <translation>Relativ fuktighet</translation>
    </message>
    <message>
        <source>Absolute humidity</source>
        <translation>Absolut fuktighet</translation>
    </message>
    <message>
        <source>Dew point</source>
        <translation>Daggpunkt</translation>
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
        <translation>CO omräknad</translation>
    </message>
    <message>
        <source>NO referenced</source>
        <translation>NO omräknad</translation>
    </message>
    <message>
        <source>NOx referenced</source>
        <translation>NOx omräknad</translation>
    </message>
    <message>
        <source>CO emission referenced</source>
        <translation>CO-emission omräknad</translation>
    </message>
    <message>
        <source>Efficiency Hi</source>
        <translation>Verkningsgrad Hi</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Verkningsgrad</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Rökgasförlust</translation>
    </message>
    <message>
        <source>Excess air</source>
        <translation>Luftöverskott</translation>
    </message>
    <message>
        <source>O2 reference</source>
        <translation>O2-referensvärde</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Bränsle</translation>
    </message>
    <message>
        <source>CO2 max (fuel parameter)</source>
        <translation>CO2 max (bränsleparameter)</translation>
    </message>
    <message>
        <source>HiHg (fuel parameter)</source>
        <translation>HiHg (bränsleparameter)</translation>
    </message>
    <message>
        <source>C (fuel parameter)</source>
        <translation>C (bränsleparameter)</translation>
    </message>
    <message>
        <source>D (fuel parameter)</source>
        <translation>D (bränsleparameter)</translation>
    </message>
    <message>
        <source>A2 (fuel parameter)</source>
        <translation>A2 (bränsleparameter)</translation>
    </message>
    <message>
        <source>B (fuel parameter)</source>
        <translation>B (bränsleparameter)</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Mättyp</translation>
    </message>
    <message>
        <source>Smoke number 1</source>
        <translation>Sottal 1</translation>
    </message>
    <message>
        <source>Smoke number 2</source>
        <translation>Sottal 2</translation>
    </message>
    <message>
        <source>Smoke number 3</source>
        <translation>Sottal 3</translation>
    </message>
    <message>
        <source>Oil residue</source>
        <translation>Oljerester</translation>
    </message>
    <message>
        <source>Memory pointer</source>
        <translation>Minnesplats</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Instrumenttyp</translation>
    </message>
    <message>
        <source>Temperature boiler</source>
        <translation>Panntemperatur</translation>
    </message>
    <message>
        <source>Temperature 1 min</source>
        <translation>Temperatur 1 min</translation>
    </message>
    <message>
        <source>Temperature 1 max</source>
        <translation>Temperatur 1 max</translation>
    </message>
    <message>
        <source>Temperature 2 min</source>
        <translation>Temperatur 2 min</translation>
    </message>
    <message>
        <source>Temperature 2 max</source>
        <translation>Temperatur 2 max</translation>
    </message>
    <message>
        <source>Pressure min</source>
        <translation>Tryck min</translation>
    </message>
    <message>
        <source>Pressure max</source>
        <translation>Tryck max</translation>
    </message>
    <message>
        <source>Poissoness index Cenelec – GIC</source>
        <translation>Giftighetsindex Cenelec – GIC</translation>
    </message>
    <message>
        <source>Poissoness index Gastec – GIG</source>
        <translation>Giftighetsindex Gastec – GIG</translation>
    </message>
    <message>
        <source>QORB</source>
        <translation>QORB</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Strömningshastighet</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Volymflöde</translation>
    </message>
    <message>
        <source>CO cross-section</source>
        <translation>CO i tvärsnitt</translation>
    </message>
    <message>
        <source>SO2 referenced</source>
        <translation>SO2 omräknad</translation>
    </message>
    <message>
        <source>Flow loss</source>
        <translation>Flödesförlust</translation>
    </message>
    <message>
        <source>Sheath loss</source>
        <translation>Mantelförlust</translation>
    </message>
    <message>
        <source>Extra loss</source>
        <translation>Extra förlust</translation>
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
        <translation>O2 ringspalt</translation>
    </message>
    <message>
        <source>CO annular gap</source>
        <translation>CO ringspalt</translation>
    </message>
    <message>
        <source>Draft annular gap</source>
        <translation>Drag ringspalt</translation>
    </message>
    <message>
        <source>Temperature air annular gap</source>
        <translation>Lufttemperatur ringspalt</translation>
    </message>
    <message>
        <source>Dust emission referenced</source>
        <translation>Stoftemission omräknad</translation>
    </message>
    <message>
        <source>Dust</source>
        <translation>Stoft</translation>
    </message>
    <message>
        <source>Dust emission referenced uncertainty</source>
        <translation>Mätosäkerhet stoftemission omräknad</translation>
    </message>
    <message>
        <source>CO emission referenced uncertainty</source>
        <translation>Mätosäkerhet CO-emission omräknad</translation>
    </message>
    <message>
        <source>O2 mean value (30sec)</source>
        <translation>O2-medelvärde (30 s)</translation>
    </message>
    <message>
        <source>Ratio CO/CO2</source>
        <translation>Förhållande CO/CO2</translation>
    </message>
    <message>
        <source>NO2 referenced</source>
        <translation>NO2 omräknad</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
    <message>
        <source>O2 mean value</source>
        <translation>O2-medelvärde</translation>
    </message>
    <message>
        <source>CO mean value</source>
        <translation>CO-medelvärde</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighet</translation>
    </message>
    <message>
        <source>Heat quantity</source>
        <translation>Värmemängd</translation>
    </message>
    <message>
        <source>Heat flow</source>
        <translation>Värmeflöde</translation>
    </message>
    <message>
        <source>Acceleration x-direction</source>
        <translation>Acceleration x-riktning</translation>
    </message>
    <message>
        <source>Acceleration y-direction</source>
        <translation>Acceleration y-riktning</translation>
    </message>
    <message>
        <source>Acceleration z-direction</source>
        <translation>Acceleration z-riktning</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>Gas leakage</source>
        <translation>Gasläcka</translation>
    </message>
    <message>
        <source>Leakage rate</source>
        <translation>Läckflöde</translation>
    </message>
    <message>
        <source>Leakage</source>
        <translation>Läckmängd</translation>
    </message>
    <message>
        <source>CH4</source>
        <translation>CH4</translation>
    </message>
    <message>
        <source>CH4 max</source>
        <translation>CH4 max</translation>
    </message>
    <message>
        <source>Oil pressure</source>
        <translation>Oljetryck</translation>
    </message>
    <message>
        <source>TVOC</source>
        <translation>TVOC</translation>
    </message>
    <message>
        <source>TVOC max</source>
        <translation>TVOC max</translation>
    </message>
    <message>
        <source>TVOC CO2</source>
        <translation>TVOC CO2</translation>
    </message>
    <message>
        <source>TVOC CO2 max</source>
        <translation>TVOC CO2 max</translation>
    </message>
    <message>
        <source>Pressure (data array)</source>
        <translation>Tryck (datafält)</translation>
    </message>
    <message>
        <source>Efficiency net</source>
        <translation>Verkningsgrad netto</translation>
    </message>
    <message>
        <source>Efficiency gross</source>
        <translation>Verkningsgrad brutto</translation>
    </message>
    <message>
        <source>Efficiency Hs</source>
        <translation>Verkningsgrad Hs</translation>
    </message>
    <message>
        <source>Efficiency Hs+</source>
        <translation>Verkningsgrad Hs+</translation>
    </message>
    <message>
        <source>Settling time</source>
        <translation>Stabiliseringstid</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Mättid</translation>
    </message>
    <message>
        <source>Measurement medium</source>
        <translation>Provmedium</translation>
    </message>
    <message>
        <source>Pipeline volume</source>
        <translation>Ledningsvolym</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Pressure sensor type</source>
        <translation>Tryckgivartyp</translation>
    </message>
    <message>
        <source>Sensor ID</source>
        <translation>Givar-ID</translation>
    </message>
    <message>
        <source>CO emission ref. minus uncertainty</source>
        <translation>CO-emission omr. minus mätosäkerhet</translation>
    </message>
    <message>
        <source>Dust mean value</source>
        <translation>Stoft medelvärde</translation>
    </message>
    <message>
        <source>Dust emission ref. minus uncertainty</source>
        <translation>Stoftemission omr. minus mätosäkerhet</translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation>Elektrisk konduktivitet</translation>
    </message>
    <message>
        <source>Salinity</source>
        <translation>Salthalt</translation>
    </message>
    <message>
        <source>Total dissolved solids – TDS</source>
        <translation>Totalt lösta ämnen – TDS</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>CO2 mean value</source>
        <translation>CO2-medelvärde</translation>
    </message>
    <message>
        <source>NOx emission referenced</source>
        <translation>NOx-emission omräknad</translation>
    </message>
    <message>
        <source>NOx emission ref. uncertainty</source>
        <translation>Mätosäkerhet NOx-emission omr.</translation>
    </message>
    <message>
        <source>Device producer</source>
        <translation>Tillverkare</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Firmware release date</source>
        <translation>Firmwaredatum</translation>
    </message>
    <message>
        <source>Factory ID</source>
        <translation>Fabriks-ID</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Drifttid</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Nästa service</translation>
    </message>
    <message>
        <source>Leasing end</source>
        <translation>Leasingslut</translation>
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
        <translation>QORBs sens serienr</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Bootloaderversion</translation>
    </message>
    <message>
        <source>Hardware revision</source>
        <translation>Hårdvaruversion</translation>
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
        <translation>Datapost huvudpost</translation>
    </message>
    <message>
        <source>Dataset sub entry 1</source>
        <translation>Datapost underpost 1</translation>
    </message>
    <message>
        <source>Dataset sub entry 2</source>
        <translation>Datapost underpost 2</translation>
    </message>
    <message>
        <source>Dataset sub entry 3</source>
        <translation>Datapost underpost 3</translation>
    </message>
    <message>
        <source>Dataset sub entry 4</source>
        <translation>Datapost underpost 4</translation>
    </message>
    <message>
        <source>Dataset sub entry 5</source>
        <translation>Datapost underpost 5</translation>
    </message>
    <message>
        <source>Dataset sub entry 6</source>
        <translation>Datapost underpost 6</translation>
    </message>
    <message>
        <source>Dataset sub entry 7</source>
        <translation>Datapost underpost 7</translation>
    </message>
    <message>
        <source>NO2 mean value</source>
        <translation>NO2-medelvärde</translation>
    </message>
    <message>
        <source>NO mean value</source>
        <translation>NO-medelvärde</translation>
    </message>
    <message>
        <source>Water hardness</source>
        <translation>Vattenhårdhet</translation>
    </message>
    <message>
        <source>Losses uncertainty</source>
        <translation>Mätosäkerhet rökgasförlust</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ström</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spänning</translation>
    </message>
    <message>
        <source>Heating time</source>
        <translation>Uppvärmningstid</translation>
    </message>
    <message>
        <source>Switch-off time</source>
        <translation>Frånslagstid</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Resistans</translation>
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
        <translation>Tryckdifferens</translation>
    </message>
    <message>
        <source>TDS</source>
        <translation>TDS</translation>
    </message>
    <message>
        <source>min value</source>
        <translation>minvärde</translation>
    </message>
    <message>
        <source>max value</source>
        <translation>maxvärde</translation>
    </message>
    <message>
        <source>avg value</source>
        <translation>medelvärde</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceLabels</name>
    <message>
        <source>Manufacturer</source>
        <translation>Tillverkare</translation>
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
        <translation>Firmwaredatum</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serienr</translation>
    </message>
    <message>
        <source>Fabrication number</source>
        <translation>Tillverkningsnummer</translation>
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
        <translation>Kunddatabasen ”%1” kan inte skrivas: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>Mappen ”%1” kan inte skapas.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Mappen ”%1” finns inte.</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be read.</source>
        <translation>Kunddatabasen ”%1” kan inte läsas.</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: the file is damaged.</source>
        <translation>Minnesblocket ”%1” finns inte i listan: filen är skadad.</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: %2</source>
        <translation>Minnesblocket ”%1” finns inte i listan: %2</translation>
    </message>
    <message>
        <source>A measurement of the memory block &quot;%1&quot; is not listed: %2</source>
        <translation>En mätning i minnesblocket ”%1” finns inte i listan: %2</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be kept as &quot;%2&quot;; nothing was written.</source>
        <translation>Kunddatabasen ”%1” kan inte behållas som ”%2”; inget skrevs.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceSettings</name>
    <message>
        <source>The saved device settings could not be read (%1). The default settings are used; the unreadable file was kept as %2.</source>
        <translation>De sparade instrumentinställningarna kunde inte läsas (%1). Standardinställningarna används; den oläsbara filen behölls som %2.</translation>
    </message>
    <message>
        <source>The saved validation values do not fit the validation table and were replaced by the defaults; the previous file was kept as %1.</source>
        <translation>De sparade valideringsvärdena passar inte valideringstabellen och ersattes med standardvärdena; den tidigare filen behölls som %1.</translation>
    </message>
    <message>
        <source>the application data folder is not set up</source>
        <translation>programmets datamapp är inte konfigurerad</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Kunde inte spara %1: %2</translation>
    </message>
    <message>
        <source>Could not keep a copy of %1 as %2</source>
        <translation>Kunde inte behålla en kopia av %1 som %2</translation>
    </message>
    <message>
        <source>The saved device settings are not fit for use: %1. The default settings are used with the entries that fit; the previous file was kept as %2.</source>
        <translation>De sparade instrumentinställningarna är inte användbara: %1. Standardinställningarna används med de poster som passar; den tidigare filen behölls som %2.</translation>
    </message>
    <message>
        <source>The device settings hold no entry &quot;%1&quot;; the values were not stored.</source>
        <translation>Instrumentinställningarna innehåller ingen post ”%1”; värdena sparades inte.</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is missing</source>
        <translation>posten ”%1” saknas</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is there %2 times</source>
        <translation>posten ”%1” finns %2 gånger</translation>
    </message>
    <message>
        <source>the number of the user fuel &quot;%1&quot; is not 1 to 6</source>
        <translation>numret på användarbränslet ”%1” är inte 1 till 6</translation>
    </message>
    <message>
        <source>the user fuel &quot;%1&quot; has an unknown fuel type</source>
        <translation>användarbränslet ”%1” har en okänd bränsletyp</translation>
    </message>
    <message>
        <source>the service place is not a number of up to five digits</source>
        <translation>serviceplatsen är inte ett tal med högst fem siffror</translation>
    </message>
</context>
<context>
    <name>Tamvorin::Dongle</name>
    <message>
        <source>Dongle already connected</source>
        <translation>Dongeln är redan ansluten</translation>
    </message>
    <message>
        <source>Can&apos;t connect to dongle</source>
        <translation>Kan inte ansluta till dongeln</translation>
    </message>
    <message>
        <source>Connected to dongle</source>
        <translation>Ansluten till dongeln</translation>
    </message>
    <message>
        <source>Dongle not connected</source>
        <translation>Dongeln är inte ansluten</translation>
    </message>
    <message>
        <source>Can&apos;t disconnect from dongle</source>
        <translation>Kan inte koppla från dongeln</translation>
    </message>
    <message>
        <source>Disconnected from dongle</source>
        <translation>Frånkopplad från dongeln</translation>
    </message>
    <message>
        <source>Can&apos;t write to dongle, dongle not connected</source>
        <translation>Kan inte skriva till dongeln, dongeln är inte ansluten</translation>
    </message>
    <message>
        <source>Writing to dongle failed</source>
        <translation>Skrivning till dongeln misslyckades</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ErrorType</name>
    <message>
        <source>No error</source>
        <translation>Inget fel</translation>
    </message>
    <message>
        <source>Access to local adapter not possible</source>
        <translation>Åtkomst till lokal adapter inte möjlig</translation>
    </message>
    <message>
        <source>Access to device not possible</source>
        <translation>Åtkomst till instrumentet inte möjlig</translation>
    </message>
    <message>
        <source>Received invalid data</source>
        <translation>Ogiltiga data mottagna</translation>
    </message>
    <message>
        <source>There is already a connected device</source>
        <translation>Ett instrument är redan anslutet</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Instrumentet är inte anslutet</translation>
    </message>
    <message>
        <source>Interruption requested</source>
        <translation>Avbrott begärt</translation>
    </message>
    <message>
        <source>Not implemented</source>
        <translation>Inte implementerat</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Tidsgräns överskriden</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Okänt fel</translation>
    </message>
</context>
<context>
    <name>Tamvorin::FileWrite</name>
    <message>
        <source>the disk is full</source>
        <translation>disken är full</translation>
    </message>
</context>
<context>
    <name>Tamvorin::FuelNames</name>
    <message>
        <source>No. 2 Oil</source>
        <translation>Eldningsolja 1</translation>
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
        <translation>Teknikerns signatur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Customer signature</source>
        <translation>Kundens signatur</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Provresultat</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LocationLabels</name>
    <message>
        <source>Building</source>
        <translation>Byggnad</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Våning</translation>
    </message>
    <message>
        <source>Apartment</source>
        <translation>Lägenhet</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Heat generator</source>
        <translation>Värmekälla</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Ytterligare information</translation>
    </message>
    <message>
        <source>Location specific comment</source>
        <translation>Kommentar om platsen</translation>
    </message>
    <message>
        <source>Picture of Location</source>
        <translation>Bild av platsen</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Measuring point</source>
        <translation>Mätpunkt</translation>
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
        <translation>Kan inte läsa filen %1.</translation>
    </message>
    <message>
        <source>File %1 has unexpected file format.</source>
        <translation>Filen %1 har ett oväntat filformat.</translation>
    </message>
    <message>
        <source>File %1 has unknown file format.</source>
        <translation>Filen %1 har ett okänt filformat.</translation>
    </message>
    <message>
        <source>The link file of %1 ends early; the log processes after its end are not listed.</source>
        <translation>Länkfilen för %1 slutar i förtid; loggningarna efter dess slut listas inte.</translation>
    </message>
    <message>
        <source>The file %1 ends early; only its readable part is shown.</source>
        <translation>Filen %1 slutar i förtid; endast den läsbara delen visas.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfig</name>
    <message>
        <source>No configuration is chosen.</source>
        <translation>Ingen konfiguration är vald.</translation>
    </message>
    <message>
        <source>Give the configuration a name before saving it.</source>
        <translation>Ge konfigurationen ett namn innan du sparar den.</translation>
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
        <translation>Larm vid högre värde</translation>
    </message>
    <message>
        <source>Alert on lower value</source>
        <translation>Larm vid lägre värde</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Automatic on selected date / time</source>
        <translation>Automatiskt vid valt datum / klockslag</translation>
    </message>
    <message>
        <source>Automatic on higher value</source>
        <translation>Automatiskt vid högre värde</translation>
    </message>
    <message>
        <source>Automatic on lower value</source>
        <translation>Automatiskt vid lägre värde</translation>
    </message>
    <message>
        <source>Automatic after start duration</source>
        <translation>Automatiskt efter startfördröjning</translation>
    </message>
    <message>
        <source>Automatic after duration</source>
        <translation>Automatiskt efter tid</translation>
    </message>
    <message>
        <source>Storage full</source>
        <translation>Minnet fullt</translation>
    </message>
    <message>
        <source>Ring buffer</source>
        <translation>Ringbuffert</translation>
    </message>
    <message>
        <source>Low power</source>
        <translation>Energisparläge</translation>
    </message>
    <message>
        <source>Normal power</source>
        <translation>Normal drift</translation>
    </message>
    <message>
        <source>With sound</source>
        <translation>Med ljud</translation>
    </message>
    <message>
        <source>No sound</source>
        <translation>Utan ljud</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfigExport</name>
    <message>
        <source>The profile has no sensor module.</source>
        <translation>Profilen har ingen givarmodul.</translation>
    </message>
    <message>
        <source>The profile name must not contain &quot;=&quot;, &quot;;&quot; or a line break.</source>
        <translation>Profilnamnet får inte innehålla &quot;=&quot;, &quot;;&quot; eller radbrytning.</translation>
    </message>
    <message>
        <source>The start trigger needs a date and time.</source>
        <translation>Starttriggern kräver datum och klockslag.</translation>
    </message>
    <message>
        <source>The start trigger needs a measured value.</source>
        <translation>Starttriggern kräver ett mätvärde.</translation>
    </message>
    <message>
        <source>The stop trigger needs a date and time.</source>
        <translation>Stopptriggern kräver datum och klockslag.</translation>
    </message>
    <message>
        <source>The stop trigger needs a measured value.</source>
        <translation>Stopptriggern kräver ett mätvärde.</translation>
    </message>
    <message>
        <source>No logger storage is connected.</source>
        <translation>Inget loggerminne är anslutet.</translation>
    </message>
    <message>
        <source>No profile is chosen.</source>
        <translation>Ingen profil är vald.</translation>
    </message>
    <message>
        <source>The profile has no valid number.</source>
        <translation>Profilen har inget giltigt nummer.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Mappen %1 kunde inte skapas.</translation>
    </message>
    <message>
        <source>The profile could not be written to %1: %2</source>
        <translation>Profilen kunde inte skrivas till %1: %2</translation>
    </message>
    <message>
        <source>The profile has no sensor module or no valid number.</source>
        <translation>Profilen har ingen givarmodul eller inget giltigt nummer.</translation>
    </message>
    <message>
        <source>The folder %1 could not be deleted.</source>
        <translation>Mappen %1 kunde inte raderas.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerExportCsvTask</name>
    <message>
        <source>No file name was given.</source>
        <translation>Inget filnamn angavs.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Mappen %1 finns inte.</translation>
    </message>
    <message>
        <source>The CSV file %1 could not be written: %2</source>
        <translation>CSV-filen %1 kunde inte skrivas: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerStorage</name>
    <message>
        <source>The link file %1 cannot be read.</source>
        <translation>Länkfilen %1 kan inte läsas.</translation>
    </message>
    <message>
        <source>The logged files %1 cannot be removed.</source>
        <translation>Loggfilerna %1 kan inte tas bort.</translation>
    </message>
    <message>
        <source>The link file %1 is read-only.</source>
        <translation>Länkfilen %1 är skrivskyddad.</translation>
    </message>
    <message>
        <source>The link file %1 cannot be written: %2</source>
        <translation>Länkfilen %1 kan inte skrivas: %2</translation>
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
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Minne</translation>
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
        <translation>Belastningsprovning</translation>
    </message>
    <message>
        <source>Pitot Measurement</source>
        <translation>Pitotmätning</translation>
    </message>
    <message>
        <source>Leakage Rate Measurement</source>
        <translation>Läckflödesmätning</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Leakproofing Test</source>
        <translation>Täthetsprovning</translation>
    </message>
    <message>
        <source>Fluegas</source>
        <translation>Rökgas</translation>
    </message>
    <message>
        <source>Paddle Wheel</source>
        <translation>Vinghjul</translation>
    </message>
    <message>
        <source>Pressure Measurement</source>
        <translation>Tryckmätning</translation>
    </message>
    <message>
        <source>Pressure Loss</source>
        <translation>Tryckfall</translation>
    </message>
    <message>
        <source>Zephlon Actual Value</source>
        <translation>Zephlon ärvärde</translation>
    </message>
    <message>
        <source>Temperature Measurement</source>
        <translation>Temperaturmätning</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Uppgradering</translation>
    </message>
    <message>
        <source>Zephlon Interval Measurement</source>
        <translation>Zephlon intervallmätning</translation>
    </message>
    <message>
        <source>CO Ambient Measurement</source>
        <translation>CO-omgivningsmätning</translation>
    </message>
    <message>
        <source>BImSchV Measurement</source>
        <translation>BImSchV-mätning</translation>
    </message>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>Gasläcksökning</translation>
    </message>
    <message>
        <source>Draft Measurement</source>
        <translation>Dragmätning</translation>
    </message>
    <message>
        <source>O2/CO Measurement</source>
        <translation>O2/CO-mätning</translation>
    </message>
    <message>
        <source>Legionella Measurement</source>
        <translation>Legionellamätning</translation>
    </message>
    <message>
        <source>Gaspressure Measurement</source>
        <translation>Gastryckmätning</translation>
    </message>
    <message>
        <source>Boiler Calorimetry</source>
        <translation>Pannkalorimetri</translation>
    </message>
    <message>
        <source>Sensor Tag</source>
        <translation>Sensor Tag</translation>
    </message>
    <message>
        <source>Leakage Measurement</source>
        <translation>Läckagemätning</translation>
    </message>
    <message>
        <source>UNI 10389 Average</source>
        <translation>UNI 10389 medelvärde</translation>
    </message>
    <message>
        <source>Dust Measurement</source>
        <translation>Stoftmätning</translation>
    </message>
    <message>
        <source>OENORM</source>
        <translation>ÖNORM</translation>
    </message>
    <message>
        <source>Exhaustcheck Measurement</source>
        <translation>Rökgasvägskontroll</translation>
    </message>
    <message>
        <source>Dust-Classify Measurement</source>
        <translation>Stoftklassificering</translation>
    </message>
    <message>
        <source>Ventilation Loss</source>
        <translation>Ventilationsförlust</translation>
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
        <translation>Ytförluster</translation>
    </message>
    <message>
        <source>Qorbs Switcher</source>
        <translation>QORBs-omkopplare</translation>
    </message>
    <message>
        <source>VOC Measurement</source>
        <translation>VOC-mätning</translation>
    </message>
    <message>
        <source>Humidity Measurement</source>
        <translation>Fuktmätning</translation>
    </message>
    <message>
        <source>Swiss METAS Measurement</source>
        <translation>Schweizisk METAS-mätning</translation>
    </message>
    <message>
        <source>Differential Temperature Measurement</source>
        <translation>Differenstemperaturmätning</translation>
    </message>
    <message>
        <source>CO2 Ambient Measurement</source>
        <translation>CO2-omgivningsmätning</translation>
    </message>
    <message>
        <source>EC/pH Measurement</source>
        <translation>EC/pH-mätning</translation>
    </message>
    <message>
        <source>KORVASTACK R2 Measurement</source>
        <translation>KORVASTACK R2-mätning</translation>
    </message>
    <message>
        <source>44. BImSchV Measurement</source>
        <translation>Mätning enligt 44. BImSchV</translation>
    </message>
    <message>
        <source>Fluegas measurement with mean values</source>
        <translation>Rökgasmätning med medelvärden</translation>
    </message>
    <message>
        <source>Anode test</source>
        <translation>Anodtest</translation>
    </message>
    <message>
        <source>Bacterial load measurement</source>
        <translation>Mätning av bakteriebelastning</translation>
    </message>
    <message>
        <source>Refrigerant leakage measurement</source>
        <translation>Läcksökning köldmedium</translation>
    </message>
    <message>
        <source>UNI 10389-2</source>
        <translation>UNI 10389-2</translation>
    </message>
    <message>
        <source>Cisternax measurement</source>
        <translation>Cisternax-mätning</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Combined measurement</source>
        <translation>Kombinerad mätning</translation>
    </message>
    <message>
        <source>External Sensor</source>
        <translation>Extern givare</translation>
    </message>
</context>
<context>
    <name>Tamvorin::PdfReportRun</name>
    <message>
        <source>The reports folder %1 cannot be created.</source>
        <translation>Rapportmappen %1 kan inte skapas.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ProjectManagement</name>
    <message>
        <source>Order</source>
        <translation>Order</translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsFirmwareUpdater</name>
    <message>
        <source>The firmware file cannot be read.</source>
        <translation>Firmwarefilen kan inte läsas.</translation>
    </message>
    <message>
        <source>The firmware file is too large for a sensor module (%1 bytes, at most %2).</source>
        <translation>Firmwarefilen är för stor för en givarmodul (%1 byte, högst %2).</translation>
    </message>
    <message>
        <source>The firmware file is empty.</source>
        <translation>Firmwarefilen är tom.</translation>
    </message>
    <message>
        <source>Starting firmware update</source>
        <translation>Startar firmwareuppdatering</translation>
    </message>
    <message>
        <source>Sending firmware data</source>
        <translation>Skickar firmwaredata</translation>
    </message>
    <message>
        <source>Firmware verification</source>
        <translation>Verifierar firmware</translation>
    </message>
    <message>
        <source>Firmware update complete</source>
        <translation>Firmwareuppdatering slutförd</translation>
    </message>
    <message>
        <source>Firmware update aborted</source>
        <translation>Firmwareuppdatering avbruten</translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsSensorStatusDescription</name>
    <message>
        <source>No Data</source>
        <translation>Inga data</translation>
    </message>
    <message>
        <source>Data OK</source>
        <translation>Data OK</translation>
    </message>
    <message>
        <source>AD Converter Error</source>
        <translation>AD-omvandlarfel</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Kommunikationsfel</translation>
    </message>
    <message>
        <source>Cable Defect</source>
        <translation>Kabel defekt</translation>
    </message>
    <message>
        <source>Cable Shortened</source>
        <translation>Kabel kortsluten</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Värde saknas</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Uppvärmning</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Överflöde</translation>
    </message>
    <message>
        <source>Underflow</source>
        <translation>Underflöde</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Utanför mätområdet</translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation>Låg batterinivå</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>Status %1</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Fel %1</translation>
    </message>
    <message>
        <source>Tilt angle</source>
        <translation>Lutningsvinkel</translation>
    </message>
    <message>
        <source>Tilt Angle Error</source>
        <translation>Lutningsvinkelfel</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportRenderer</name>
    <message>
        <source>The report data file %1 is missing.</source>
        <translation>Rapportdatafilen %1 saknas.</translation>
    </message>
    <message>
        <source>The report data file %1 cannot be read: %2</source>
        <translation>Rapportdatafilen %1 kan inte läsas: %2</translation>
    </message>
    <message>
        <source>The report data file %1 is damaged: %2</source>
        <translation>Rapportdatafilen %1 är skadad: %2</translation>
    </message>
    <message>
        <source>Only report templates from files can be rendered.</source>
        <translation>Endast rapportmallar från filer kan återges.</translation>
    </message>
    <message>
        <source>No report template was given.</source>
        <translation>Ingen rapportmall angavs.</translation>
    </message>
    <message>
        <source>The report template %1 is missing.</source>
        <translation>Rapportmallen %1 saknas.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: %2</source>
        <translation>Rapportmallen %1 kan inte läsas: %2</translation>
    </message>
    <message>
        <source>The report template %1 is damaged: %2</source>
        <translation>Rapportmallen %1 är skadad: %2</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: %2</source>
        <translation>PDF-filen %1 kan inte skrivas: %2</translation>
    </message>
    <message>
        <source>The page header and footer of %1 leave no room for the report.</source>
        <translation>Sidhuvud och sidfot i %1 lämnar inget utrymme för rapporten.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation>PDF-filen %1 kan inte skrivas.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportTemplate</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Rad %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a size for %2.</source>
        <translation>&quot;%1&quot; är ingen storlek för %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not name a parameter or a column.</source>
        <translation>&quot;%1&quot; anger varken en parameter eller en kolumn.</translation>
    </message>
    <message>
        <source>Unknown condition &quot;%1&quot;.</source>
        <translation>Okänt villkor &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Conditions are nested too deeply.</source>
        <translation>Villkoren är för djupt nästlade.</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in a row.</source>
        <translation>Okänt element &quot;%1&quot; i en rad.</translation>
    </message>
    <message>
        <source>Expected a row, found &quot;%1&quot;.</source>
        <translation>En rad förväntades, &quot;%1&quot; hittades.</translation>
    </message>
    <message>
        <source>The template is empty.</source>
        <translation>Mallen är tom.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Rad %1, kolumn %2: %3</translation>
    </message>
    <message>
        <source>This is not a report template.</source>
        <translation>Detta är ingen rapportmall.</translation>
    </message>
    <message>
        <source>The font size must be above zero.</source>
        <translation>Teckenstorleken måste vara större än noll.</translation>
    </message>
    <message>
        <source>A table needs a datasource and a detail.</source>
        <translation>En tabell kräver en datakälla och en detaljrad.</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in the body.</source>
        <translation>Okänt element &quot;%1&quot; i rapportkroppen.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportXmlDataController</name>
    <message>
        <source>Measurement date</source>
        <translation>Mätdatum</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kund</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Företag</translation>
    </message>
    <message>
        <source>avg.</source>
        <translation>medel</translation>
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
    <name>Tamvorin::ServiceCompany</name>
    <message>
        <source>Service Company</source>
        <translation>Serviceföretag</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotyp</translation>
    </message>
</context>
<context>
    <name>Tamvorin::TitleLabels</name>
    <message>
        <source>Attachment</source>
        <translation>Bilaga</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kund</translation>
    </message>
    <message>
        <source>Testing device information</source>
        <translation>Information om mätinstrumentet</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mätningar</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Anteckningar</translation>
    </message>
    <message>
        <source>Measurement Protocol</source>
        <translation>Mätprotokoll</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Serviceföretag</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sammanfattning</translation>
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
        <translation>Klient nekad, ursprung inte tillåtet: %1</translation>
    </message>
    <message>
        <source>Client refused, max. clients connected: %1</source>
        <translation>Klient nekad, max. antal klienter anslutna: %1</translation>
    </message>
    <message>
        <source>Max. clients connected: %1</source>
        <translation>Max. antal klienter anslutna: %1</translation>
    </message>
    <message>
        <source>New client connected: %1</source>
        <translation>Ny klient ansluten: %1</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Meddelande: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Message too large, connection closed: %1</source>
        <translation>Meddelandet är för stort, anslutningen stängd: %1</translation>
    </message>
    <message>
        <source>Client disconnected: %1</source>
        <translation>Klient frånkopplad: %1</translation>
    </message>
    <message>
        <source>Resume accepting clients: %1</source>
        <translation>Tar emot klienter igen: %1</translation>
    </message>
    <message>
        <source>Client does not read, connection closed: %1</source>
        <translation>Klienten läser inte, anslutningen stängd: %1</translation>
    </message>
    <message>
        <source>Client idle, connection closed: %1</source>
        <translation>Klienten inaktiv, anslutningen stängd: %1</translation>
    </message>
</context>
<context>
    <name>TamvorinApplication</name>
    <message>
        <source>Companion program for portable measuring instruments.</source>
        <translation>Kompletterande program för bärbara mätinstrument.</translation>
    </message>
    <message>
        <source>Quit as soon as the window shows its first frame.</source>
        <translation>Avsluta så snart fönstret visar sin första bild.</translation>
    </message>
    <message>
        <source>Switch the Demo transport on (demo instruments).</source>
        <translation>Slå på demoanslutningen (demoinstrument).</translation>
    </message>
    <message>
        <source>Show the library&apos;s other applets, for analysers and sensor modules alike.</source>
        <translation>Visa bibliotekets övriga appletar, både för analysatorer och givarmoduler.</translation>
    </message>
    <message>
        <source>Database use of the library view: -1 none, 0 measurement collections, 1 project management.</source>
        <translation>Databasanvändning i biblioteksvyn: -1 ingen, 0 mätsamlingar, 1 projekthantering.</translation>
    </message>
    <message>
        <source>--db-usage-mode takes -1, 0 or 1, not &quot;%1&quot;.</source>
        <translation>--db-usage-mode tar -1, 0 eller 1, inte &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--db-usage-mode applies to the library view only (--library-view); it is ignored.</source>
        <translation>--db-usage-mode gäller endast biblioteksvyn (--library-view); det ignoreras.</translation>
    </message>
</context>
<context>
    <name>TamvorinApplication::TamvorinLinkController</name>
    <message>
        <source>Companion program for the portable measuring instruments of Quelvaris: live values, data logger, instrument memory, instrument settings and firmware updates.</source>
        <translation>Kompletterande program för Quelvaris bärbara mätinstrument: realtidsvärden, datalogger, instrumentminne, instrumentinställningar och firmwareuppdateringar.</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databas</translation>
    </message>
    <message>
        <source>The database could not be opened.</source>
        <translation>Databasen kunde inte öppnas.</translation>
    </message>
    <message>
        <source>Customers, locations and measurements can neither be shown nor stored until the problem is solved. If it persists, contact support by e-mail.</source>
        <translation>Kunder, platser och mätningar kan varken visas eller sparas förrän problemet är löst. Om det kvarstår, kontakta supporten via e-post.</translation>
    </message>
    <message>
        <source>The database file could not be read completely and was replaced.</source>
        <translation>Databasfilen kunde inte läsas fullständigt och har ersatts.</translation>
    </message>
    <message>
        <source>The previous file was kept at %1.</source>
        <translation>Den tidigare filen behölls i %1.</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Datamapp</translation>
    </message>
    <message>
        <source>The data folder of the program cannot be written.</source>
        <translation>Det går inte att skriva i programmets datamapp.</translation>
    </message>
    <message>
        <source>Measurements, customers, settings and exports cannot be saved until it can be written.</source>
        <translation>Mätningar, kunder, inställningar och exporter kan inte sparas förrän det går att skriva i den.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Files of the program could not be read and were replaced by the files supplied with it.</source>
        <translation>Programfiler kunde inte läsas och har ersatts med de medföljande filerna.</translation>
    </message>
    <message>
        <source>The unreadable files were kept:</source>
        <translation>De oläsbara filerna behölls:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Inställningarna kunde inte sparas.</translation>
    </message>
    <message>
        <source>The previous settings were kept. Make room on the drive and change the setting again.</source>
        <translation>De tidigare inställningarna behölls. Frigör utrymme på enheten och ändra inställningen igen.</translation>
    </message>
    <message>
        <source>The settings file could not be read and was written anew.</source>
        <translation>Inställningsfilen kunde inte läsas och har skrivits på nytt.</translation>
    </message>
    <message>
        <source>The unreadable file was kept at %1.</source>
        <translation>Den oläsbara filen behölls i %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Applet</name>
    <message>
        <source>Page</source>
        <translation>Sida</translation>
    </message>
    <message>
        <source>Show connections</source>
        <translation>Visa anslutningar</translation>
    </message>
    <message>
        <source>Incompatible measurement device</source>
        <translation>Inkompatibelt mätinstrument</translation>
    </message>
    <message>
        <source>The currently connected measurement device is incompatible with this applet.</source>
        <translation>Det anslutna mätinstrumentet är inte kompatibelt med denna applet.</translation>
    </message>
    <message>
        <source>Please connect with a compatible measurement device.</source>
        <translation>Anslut ett kompatibelt mätinstrument.</translation>
    </message>
    <message>
        <source>Change applet</source>
        <translation>Byt applet</translation>
    </message>
    <message>
        <source>Show Connection Menu</source>
        <translation>Visa anslutningsmenyn</translation>
    </message>
    <message>
        <source>No instrument connected</source>
        <translation>Inget instrument anslutet</translation>
    </message>
    <message>
        <source>Connect an instrument on the Connections page.</source>
        <translation>Anslut ett instrument på sidan Anslutningar.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerBase</name>
    <message>
        <source>No Restrictions</source>
        <translation>Inga begränsningar</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mätning</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapport</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Export format %1 is not implemented.</source>
        <translation>Exportformatet %1 är inte implementerat.</translation>
    </message>
    <message>
        <source>The report cannot be created before the applet is ready.</source>
        <translation>Rapporten kan inte skapas förrän appleten är redo.</translation>
    </message>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>CSV-filen kan inte exporteras förrän appleten är redo.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>CSV-filen kunde inte skrivas till %1.</translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation>loggdata</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Loggade mätdata %1</translation>
    </message>
    <message>
        <source>Exported file doesn&apos;t contain any measurement data.</source>
        <translation>Den exporterade filen innehåller inga mätdata.</translation>
    </message>
    <message>
        <source>Please start recording a graph to get a non-empty CSV export file.</source>
        <translation>Starta registreringen av ett diagram för att få en CSV-exportfil med innehåll.</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Filen kunde inte sparas: %1</translation>
    </message>
    <message>
        <source>Nothing has been exported yet.</source>
        <translation>Inget har exporterats ännu.</translation>
    </message>
    <message>
        <source>The PDF report could not be created.</source>
        <translation>PDF-rapporten kunde inte skapas.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1: %2.</source>
        <translation>CSV-filen kunde inte skrivas till %1: %2.</translation>
    </message>
    <message>
        <source>The PDF report was saved, but it could not be opened: %1</source>
        <translation>PDF-rapporten sparades men kunde inte öppnas: %1</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>skrivbordet har inget program för PDF-filer.</translation>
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
        <translation>Mätningen kan inte exporteras förrän appleten är redo.</translation>
    </message>
    <message>
        <source>Export format %1 is not available in this version of the program.</source>
        <translation>Exportformatet %1 finns inte i denna programversion.</translation>
    </message>
    <message>
        <source>The XML file could not be written to %1.</source>
        <translation>XML-filen kunde inte skrivas till %1.</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>mätning</translation>
    </message>
    <message>
        <source>Measurement %1</source>
        <translation>Mätning %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mätning</translation>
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
        <translation>QORBs-mätinstrument</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletStatusView</name>
    <message>
        <source>Show Connection Menu</source>
        <translation>Visa anslutningsmenyn</translation>
    </message>
    <message>
        <source>Applet Status</source>
        <translation>Appletstatus</translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation>Instrument anslutet</translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation>Inget instrument anslutet</translation>
    </message>
    <message>
        <source>Reading device data</source>
        <translation>Läser instrumentdata</translation>
    </message>
    <message>
        <source>Device compatible</source>
        <translation>Instrument kompatibelt</translation>
    </message>
    <message>
        <source>Device not compatible</source>
        <translation>Instrument inte kompatibelt</translation>
    </message>
    <message>
        <source>Received measurement data</source>
        <translation>Mätdata mottagna</translation>
    </message>
    <message>
        <source>Reading measurement data</source>
        <translation>Läser mätdata</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Application</name>
    <message>
        <source>Connections</source>
        <translation>Anslutningar</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>Appletar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Starting compatible applet</source>
        <translation>Startar kompatibel applet</translation>
    </message>
    <message>
        <source>Showing compatible applets</source>
        <translation>Visar kompatibla appletar</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Instrumentstyrning</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Instrumentinformation</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Urval</translation>
    </message>
    <message>
        <source>Unknown Applet</source>
        <translation>Okänd applet</translation>
    </message>
    <message>
        <source>Changing to connections applet</source>
        <translation>Byter till appleten Anslutningar</translation>
    </message>
    <message>
        <source>Leaving Applet</source>
        <translation>Lämnar applet</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Ansvarsfriskrivning</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Missing media permissions</source>
        <translation>Mediebehörigheter saknas</translation>
    </message>
    <message>
        <source>Checking for new software version</source>
        <translation>Söker efter ny programversion</translation>
    </message>
    <message>
        <source>Checking for new version failed</source>
        <translation>Sökning efter ny version misslyckades</translation>
    </message>
    <message>
        <source>Software is up to date</source>
        <translation>Programvaran är uppdaterad</translation>
    </message>
    <message>
        <source>New version for %1 available: %2</source>
        <translation>Ny version för %1 tillgänglig: %2</translation>
    </message>
    <message>
        <source>Click on the following link to download the new version from the internet:</source>
        <translation>Klicka på följande länk för att ladda ned den nya versionen från internet:</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Föregående sida</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nästa sida</translation>
    </message>
    <message>
        <source>A measurement is running or has not been stored. Quit anyway? Data that has not been stored will be lost.</source>
        <translation>En mätning pågår eller har inte sparats. Avsluta ändå? Data som inte har sparats går förlorade.</translation>
    </message>
    <message>
        <source>Widen the applet list</source>
        <translation>Bredda appletlistan</translation>
    </message>
    <message>
        <source>Narrow the applet list</source>
        <translation>Smalna av appletlistan</translation>
    </message>
    <message>
        <source>Show or hide the applet list</source>
        <translation>Visa eller dölj appletlistan</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Fler åtgärder</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Dela</translation>
    </message>
    <message>
        <source>Project management</source>
        <translation>Projekthantering</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>Sparade mätningar</translation>
    </message>
    <message>
        <source>Do you really want to leave the current applet?</source>
        <translation>Vill du verkligen lämna den aktuella appleten?</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Alla osparade data går förlorade.</translation>
    </message>
    <message>
        <source>Do you really want to quit the application?</source>
        <translation>Vill du verkligen avsluta programmet?</translation>
    </message>
    <message>
        <source>The app is not allowed to use the media gallery.</source>
        <translation>Appen får inte använda mediegalleriet.</translation>
    </message>
    <message>
        <source>The media gallery is used to choose custom logos or images.</source>
        <translation>Mediegalleriet används för att välja egna logotyper eller bilder.</translation>
    </message>
    <message>
        <source>Do you want to change media permissions in app settings?</source>
        <translation>Vill du ändra mediebehörigheterna i appinställningarna?</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Integritetspolicy</translation>
    </message>
    <message>
        <source>Error loading image</source>
        <translation>Fel vid inläsning av bild</translation>
    </message>
    <message>
        <source>App could not load image from gallery.</source>
        <translation>Appen kunde inte läsa in bilden från galleriet.</translation>
    </message>
    <message>
        <source>Please check permissions in app settings.</source>
        <translation>Kontrollera behörigheterna i appinställningarna.</translation>
    </message>
    <message>
        <source>Disconnect the analyser on the Connections page first</source>
        <translation>Koppla först från analysatorn på sidan Anslutningar</translation>
    </message>
    <message>
        <source>Not available at the moment</source>
        <translation>Inte tillgängligt för tillfället</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Sunlight</source>
        <translation>Solljus</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Molnigt</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Glödlampa</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ApplicationController</name>
    <message>
        <source>No report was created: reports are made from a measurement applet.</source>
        <translation>Ingen rapport skapades: rapporter skapas från en mätapplet.</translation>
    </message>
    <message>
        <source>There is no report %1.</source>
        <translation>Det finns ingen rapport %1.</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>skrivbordet har inget program för PDF-filer.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ButtonTips</name>
    <message>
        <source>Previous file</source>
        <translation>Föregående fil</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Nästa fil</translation>
    </message>
    <message>
        <source>Undo the changes</source>
        <translation>Ångra ändringarna</translation>
    </message>
    <message>
        <source>Clear the log</source>
        <translation>Töm loggen</translation>
    </message>
    <message>
        <source>Copy the log</source>
        <translation>Kopiera loggen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Remove from the collection</source>
        <translation>Ta bort från samlingen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Förkasta</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Radera</translation>
    </message>
    <message>
        <source>Choose from the list</source>
        <translation>Välj i listan</translation>
    </message>
    <message>
        <source>New customer</source>
        <translation>Ny kund</translation>
    </message>
    <message>
        <source>Edit or save</source>
        <translation>Redigera eller spara</translation>
    </message>
    <message>
        <source>New location</source>
        <translation>Ny plats</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Remove the graph</source>
        <translation>Ta bort diagrammet</translation>
    </message>
    <message>
        <source>About the logo</source>
        <translation>Om logotypen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>Välj datum</translation>
    </message>
    <message>
        <source>Choose the time</source>
        <translation>Välj klockslag</translation>
    </message>
    <message>
        <source>Choose the duration</source>
        <translation>Välj tid</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Use this entry</source>
        <translation>Använd denna post</translation>
    </message>
    <message>
        <source>Edit the rooms</source>
        <translation>Redigera rummen</translation>
    </message>
    <message>
        <source>Select entries</source>
        <translation>Välj poster</translation>
    </message>
    <message>
        <source>Add an entry</source>
        <translation>Lägg till en post</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Delete the selected entries</source>
        <translation>Radera valda poster</translation>
    </message>
    <message>
        <source>Show or hide</source>
        <translation>Visa eller dölj</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Kamerainställningar</translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation>Visa bilden</translation>
    </message>
    <message>
        <source>Close the camera</source>
        <translation>Stäng kameran</translation>
    </message>
    <message>
        <source>Take a picture</source>
        <translation>Ta en bild</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Föregående månad</translation>
    </message>
    <message>
        <source>Choose the year</source>
        <translation>Välj år</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nästa månad</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>Ta bort bilden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Use this picture</source>
        <translation>Använd denna bild</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ChartView</name>
    <message>
        <source>Measurement values</source>
        <translation>Mätvärden</translation>
    </message>
    <message>
        <source>No values selected</source>
        <translation>Inga värden valda</translation>
    </message>
    <message>
        <source>Measurement range</source>
        <translation>Mätområde</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Time interval for measurements</source>
        <translation>Mätintervall</translation>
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
        <translation>10 minuter</translation>
    </message>
    <message>
        <source>Maximum measurement duration</source>
        <translation>Längsta mättid</translation>
    </message>
    <message>
        <source>Maximum number of measurements shown</source>
        <translation>Största antal visade mätvärden</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation>Diagraminställningar</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Visa avancerade inställningar</translation>
    </message>
    <message>
        <source>Y-axis</source>
        <translation>Y-axel</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Inga data</translation>
    </message>
    <message>
        <source>Select value</source>
        <translation>Välj värde</translation>
    </message>
    <message>
        <source>Autoscaling</source>
        <translation>Autoskalning</translation>
    </message>
    <message>
        <source>Configure graph views</source>
        <translation>Konfigurera diagramvyer</translation>
    </message>
    <message>
        <source>Configuration y-axis 1</source>
        <translation>Inställning y-axel 1</translation>
    </message>
    <message>
        <source>Configuration y-axis</source>
        <translation>Inställning y-axel</translation>
    </message>
    <message>
        <source>Configuration y-axis 2</source>
        <translation>Inställning y-axel 2</translation>
    </message>
    <message>
        <source>Configuration for graph </source>
        <translation>Inställning för diagram </translation>
    </message>
    <message>
        <source>Add graph</source>
        <translation>Lägg till diagram</translation>
    </message>
    <message>
        <source>General configuration</source>
        <translation>Allmänna inställningar</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Allmänna alternativ</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Avancerat läge</translation>
    </message>
    <message>
        <source>Automatic scaling</source>
        <translation>Automatisk skalning</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Inget värde</translation>
    </message>
    <message>
        <source>Show no value on this axis</source>
        <translation>Visa inget värde på denna axel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show the values at the marker</source>
        <translation>Visa värdena vid markören</translation>
    </message>
    <message>
        <source>Show two graphs on the page</source>
        <translation>Visa två diagram på sidan</translation>
    </message>
    <message>
        <source>The values are fixed while a measurement is recorded and after it. &quot;Reset&quot; on the graph page lets you choose them again.</source>
        <translation>Värdena är låsta medan en mätning registreras och efteråt. Med ”Återställ” på diagramsidan kan du välja dem igen.</translation>
    </message>
    <message>
        <source>Axis settings: values shown and range</source>
        <translation>Axelinställningar: visade värden och område</translation>
    </message>
    <message>
        <source>The interval cannot change while a measurement is recorded.</source>
        <translation>Intervallet kan inte ändras medan en mätning registreras.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Collection</name>
    <message>
        <source>Measurement collections</source>
        <translation>Mätsamlingar</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laddar …</translation>
    </message>
    <message>
        <source>No measurement data available</source>
        <translation>Inga mätdata tillgängliga</translation>
    </message>
    <message>
        <source>Project Management</source>
        <translation>Projekthantering</translation>
    </message>
    <message>
        <source>Fill in %1 and save</source>
        <translation>Fyll i %1 och spara</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>Sparade mätningar</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sammanfattning</translation>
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
        <translation>Kompatibla mätinstrument</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ConnectionControl</name>
    <message>
        <source>Connection types</source>
        <translation>Anslutningstyper</translation>
    </message>
    <message>
        <source>Auto connect</source>
        <translation>Anslut automatiskt</translation>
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
        <translation>Felsökning av anslutningsproblem</translation>
    </message>
    <message>
        <source>Activate Bluetooth on your computer</source>
        <translation>Aktivera Bluetooth på datorn</translation>
    </message>
    <message>
        <source>Please check whether Bluetooth is switched on in the system settings of your computer and whether a Bluetooth adapter is present.</source>
        <translation>Kontrollera om Bluetooth är påslaget i datorns systeminställningar och om det finns en Bluetooth-adapter.</translation>
    </message>
    <message>
        <source>The app is using Bluetooth LE to communicate with your measurement device.</source>
        <translation>Appen använder Bluetooth LE för att kommunicera med ditt mätinstrument.</translation>
    </message>
    <message>
        <source>Activate connection type &quot;Bluetooth LE&quot; in the app</source>
        <translation>Aktivera anslutningstypen ”Bluetooth LE” i appen</translation>
    </message>
    <message>
        <source>Please check whether you have marked the &quot;Bluetooth LE&quot; checkbox in the &quot;Connection types&quot; settings in the app.</source>
        <translation>Kontrollera om du har markerat kryssrutan ”Bluetooth LE” i inställningen ”Anslutningstyper” i appen.</translation>
    </message>
    <message>
        <source>Allow access to Bluetooth and the USB dongle</source>
        <translation>Tillåt åtkomst till Bluetooth och USB-dongeln</translation>
    </message>
    <message>
        <source>On Linux the Bluetooth service (BlueZ) must be running, and your user needs read and write access to the device files of the USB dongle and the serial ports:</source>
        <translation>I Linux måste Bluetooth-tjänsten (BlueZ) köras, och din användare behöver läs- och skrivbehörighet till enhetsfilerna för USB-dongeln och de seriella portarna:</translation>
    </message>
    <message>
        <source>The Bluetooth service is started with &quot;systemctl start bluetooth&quot;.</source>
        <translation>Bluetooth-tjänsten startas med ”systemctl start bluetooth”.</translation>
    </message>
    <message>
        <source>The USB dongle is a &quot;/dev/hidraw&quot; device; ask your administrator for a udev rule that lets your user use it.</source>
        <translation>USB-dongeln är en ”/dev/hidraw”-enhet; be din administratör om en udev-regel som låter din användare använda den.</translation>
    </message>
    <message>
        <source>Serial ports need membership of the group &quot;dialout&quot;.</source>
        <translation>Seriella portar kräver medlemskap i gruppen ”dialout”.</translation>
    </message>
    <message>
        <source>Further troubleshooting</source>
        <translation>Ytterligare felsökning</translation>
    </message>
    <message>
        <source>If the app still doesn&apos;t find or doesn&apos;t connect to your measurement device:</source>
        <translation>Om appen fortfarande inte hittar eller inte ansluter till ditt mätinstrument:</translation>
    </message>
    <message>
        <source>Unpair (&quot;Remove&quot;) your measurement device in the Bluetooth settings of your operating system.</source>
        <translation>Ta bort parkopplingen (”Ta bort”) för ditt mätinstrument i operativsystemets Bluetooth-inställningar.</translation>
    </message>
    <message>
        <source>Switch the measurement device off and on again and press &quot;Reset connections&quot;.</source>
        <translation>Stäng av och slå på mätinstrumentet igen och tryck på ”Återställ anslutningar”.</translation>
    </message>
    <message>
        <source>Reinstall this app.</source>
        <translation>Installera om appen.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInput</name>
    <message>
        <source>Search Customers</source>
        <translation>Sök kunder</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Please fill in all required customer information before you add a new customer!</source>
        <translation>Fyll i alla obligatoriska kunduppgifter innan du lägger till en ny kund!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Skriv över</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current customer?</source>
        <translation>Vill du verkligen skriva över aktuell kund?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Do you want to create a new customer?</source>
        <translation>Vill du skapa en ny kund?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Do you want to edit current selected customer?</source>
        <translation>Vill du redigera den valda kunden?</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>Vill du ångra de aktuella ändringarna?</translation>
    </message>
    <message>
        <source>Customer %1 updated!</source>
        <translation>Kund %1 uppdaterad!</translation>
    </message>
    <message>
        <source>Customer %1 added!</source>
        <translation>Kund %1 tillagd!</translation>
    </message>
    <message>
        <source>Customer %1 %2 selected!</source>
        <translation>Kund %1 %2 vald!</translation>
    </message>
    <message>
        <source>Choose Customer</source>
        <translation>Välj kund</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kund</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Radera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputInterface</name>
    <message>
        <source>The customer could not be saved.</source>
        <translation>Kunden kunde inte sparas.</translation>
    </message>
    <message>
        <source>The changes to the customer could not be saved.</source>
        <translation>Ändringarna av kunden kunde inte sparas.</translation>
    </message>
    <message>
        <source>The customer could not be deleted.</source>
        <translation>Kunden kunde inte raderas.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputSection</name>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>Vill du ångra de aktuella ändringarna?</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kund</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataLoggerAppletController</name>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>CSV-filen kan inte exporteras förrän appleten är redo.</translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation>loggdata</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Loggade mätdata %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mätning</translation>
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
        <translation>Välj QORBs sens</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Förkasta</translation>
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
        <translation>10 minuter</translation>
    </message>
    <message>
        <source>Logger profile name</source>
        <translation>Loggerprofilens namn</translation>
    </message>
    <message>
        <source>Logger interval for measurements</source>
        <translation>Loggerintervall för mätningar</translation>
    </message>
    <message>
        <source>Unit for %1</source>
        <translation>Enhet för %1</translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation>Lagringsläge</translation>
    </message>
    <message>
        <source>Power mode</source>
        <translation>Energiläge</translation>
    </message>
    <message>
        <source>Notification for alert</source>
        <translation>Avisering vid larm</translation>
    </message>
    <message>
        <source>Start trigger</source>
        <translation>Starttrigger</translation>
    </message>
    <message>
        <source>Start trigger measurement value</source>
        <translation>Starttriggerns mätvärde</translation>
    </message>
    <message>
        <source>Start trigger auto start date</source>
        <translation>Starttriggerns automatiska startdatum</translation>
    </message>
    <message>
        <source>Start trigger auto start value higher</source>
        <translation>Automatisk start vid högre värde</translation>
    </message>
    <message>
        <source>Start trigger auto start value lower</source>
        <translation>Automatisk start vid lägre värde</translation>
    </message>
    <message>
        <source>Stop trigger</source>
        <translation>Stopptrigger</translation>
    </message>
    <message>
        <source>Stop trigger measurement value</source>
        <translation>Stopptriggerns mätvärde</translation>
    </message>
    <message>
        <source>Stop trigger auto stop duration</source>
        <translation>Automatiskt stopp efter tid</translation>
    </message>
    <message>
        <source>Stop trigger auto stop date</source>
        <translation>Stopptriggerns automatiska stoppdatum</translation>
    </message>
    <message>
        <source>Stop trigger auto start value higher</source>
        <translation>Automatiskt stopp vid högre värde</translation>
    </message>
    <message>
        <source>Stop trigger auto stop value lower</source>
        <translation>Automatiskt stopp vid lägre värde</translation>
    </message>
    <message>
        <source>Alert trigger</source>
        <translation>Larmtrigger</translation>
    </message>
    <message>
        <source>Alert trigger measurement value</source>
        <translation>Larmtriggerns mätvärde</translation>
    </message>
    <message>
        <source>Alert trigger value higher</source>
        <translation>Larm vid högre värde</translation>
    </message>
    <message>
        <source>Alert trigger value lower</source>
        <translation>Larm vid lägre värde</translation>
    </message>
    <message>
        <source>QORBs sens</source>
        <translation>QORBs sens</translation>
    </message>
    <message>
        <source>Measurement program</source>
        <translation>Mätprogram</translation>
    </message>
    <message>
        <source>Measurement values</source>
        <translation>Mätvärden</translation>
    </message>
    <message>
        <source>Select alert trigger</source>
        <translation>Välj larmtrigger</translation>
    </message>
    <message>
        <source>Configure alert trigger</source>
        <translation>Konfigurera larmtrigger</translation>
    </message>
    <message>
        <source>Select measurement value</source>
        <translation>Välj mätvärde</translation>
    </message>
    <message>
        <source>Alert on value higher</source>
        <translation>Larm vid högre värde</translation>
    </message>
    <message>
        <source>Alert on value lower</source>
        <translation>Larm vid lägre värde</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Allmänna inställningar</translation>
    </message>
    <message>
        <source>General logger settings</source>
        <translation>Allmänna loggerinställningar</translation>
    </message>
    <message>
        <source>Unit selection of measurement values</source>
        <translation>Val av enhet för mätvärden</translation>
    </message>
    <message>
        <source>Select unit for %1</source>
        <translation>Välj enhet för %1</translation>
    </message>
    <message>
        <source>QORBs device operation modes</source>
        <translation>QORBs-instrumentets driftlägen</translation>
    </message>
    <message>
        <source>Select storage mode</source>
        <translation>Välj lagringsläge</translation>
    </message>
    <message>
        <source>Select power mode</source>
        <translation>Välj energiläge</translation>
    </message>
    <message>
        <source>Select alert notification</source>
        <translation>Välj larmavisering</translation>
    </message>
    <message>
        <source>Select start trigger</source>
        <translation>Välj starttrigger</translation>
    </message>
    <message>
        <source>Configure start trigger</source>
        <translation>Konfigurera starttrigger</translation>
    </message>
    <message>
        <source>Logger auto start date</source>
        <translation>Loggerns automatiska startdatum</translation>
    </message>
    <message>
        <source>Logger auto start time</source>
        <translation>Loggerns automatiska starttid</translation>
    </message>
    <message>
        <source>Start log on value higher</source>
        <translation>Starta loggning vid högre värde</translation>
    </message>
    <message>
        <source>Start log on value lower</source>
        <translation>Starta loggning vid lägre värde</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Ställ in tid</translation>
    </message>
    <message>
        <source>Select stop trigger</source>
        <translation>Välj stopptrigger</translation>
    </message>
    <message>
        <source>Configure stop trigger</source>
        <translation>Konfigurera stopptrigger</translation>
    </message>
    <message>
        <source>Stop log after duration (max 150 h)</source>
        <translation>Stoppa loggning efter tid (max 150 h)</translation>
    </message>
    <message>
        <source>Logger auto stop date</source>
        <translation>Loggerns automatiska stoppdatum</translation>
    </message>
    <message>
        <source>Logger auto stop time</source>
        <translation>Loggerns automatiska stopptid</translation>
    </message>
    <message>
        <source>Stop log on value higher</source>
        <translation>Stoppa loggning vid högre värde</translation>
    </message>
    <message>
        <source>Stop log on value lower</source>
        <translation>Stoppa loggning vid lägre värde</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataView</name>
    <message>
        <source>No data</source>
        <translation>Inga data</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewData</name>
    <message>
        <source>Title cannot be empty</source>
        <translation>Titeln får inte vara tom</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewSection</name>
    <message>
        <source>Measurement Data</source>
        <translation>Mätdata</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DatePickerItem</name>
    <message>
        <source>Today</source>
        <translation>Idag</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Vill du verkligen skriva över aktuell databas?</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importerar %1</translation>
    </message>
    <message>
        <source>File format error</source>
        <translation>Fel i filformatet</translation>
    </message>
    <message>
        <source>Database file not found or database file has no correct suffix (*.db) !</source>
        <translation>Databasfilen hittades inte eller har inte rätt filändelse (*.db)!</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>Exporterar %1</translation>
    </message>
    <message>
        <source>Export Tamvorin.db with correct suffix (*.db) !</source>
        <translation>Exportera Tamvorin.db med rätt filändelse (*.db)!</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importerar …</translation>
    </message>
    <message>
        <source>Database file not found or csv template file has no correct suffix (*.csv) !</source>
        <translation>Databasfilen hittades inte eller CSV-mallen har inte rätt filändelse (*.csv)!</translation>
    </message>
    <message>
        <source>Export csv template with correct suffix (*.csv) !</source>
        <translation>Exportera CSV-mallen med rätt filändelse (*.csv)!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Database file succesfully imported!</source>
        <translation>Databasfilen har importerats!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Database file could not be imported!</source>
        <translation>Databasfilen kunde inte importeras!</translation>
    </message>
    <message>
        <source>Database file succesfully exported!</source>
        <translation>Databasfilen har exporterats!</translation>
    </message>
    <message>
        <source>Database file could not be exported!</source>
        <translation>Databasfilen kunde inte exporteras!</translation>
    </message>
    <message>
        <source>Data from CSV succesfully imported!</source>
        <translation>Data från CSV har importerats!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importen misslyckades!</translation>
    </message>
    <message>
        <source>Csv-Template file succesfully exported!</source>
        <translation>CSV-mallen har exporterats!</translation>
    </message>
    <message>
        <source>Csv-Template file could not be exported!</source>
        <translation>CSV-mallen kunde inte exporteras!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Choose database file (*.db)</source>
        <translation>Välj databasfil (*.db)</translation>
    </message>
    <message>
        <source>Choose csv template file (*.csv)</source>
        <translation>Välj CSV-mall (*.csv)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Förlopp</translation>
    </message>
    <message>
        <source>Import/share database from/to another Tamvorin proof installation</source>
        <translation>Importera/dela databas från/till en annan Tamvorin proof-installation</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Database file status</source>
        <translation>Databasfilens status</translation>
    </message>
    <message>
        <source>Import database from csv file</source>
        <translation>Importera databas från CSV-fil</translation>
    </message>
    <message>
        <source>Import csv</source>
        <translation>Importera CSV</translation>
    </message>
    <message>
        <source>Share *.csv template</source>
        <translation>Dela *.csv-mall</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>CSV-fil</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>Databasen är inte tillgänglig.</translation>
    </message>
    <message>
        <source>The file cannot be found.</source>
        <translation>Filen hittades inte.</translation>
    </message>
    <message>
        <source>The file holds no datasets below its header line.</source>
        <translation>Filen innehåller inga dataposter under rubrikraden.</translation>
    </message>
    <message>
        <source>Dataset %1 could not be saved. Nothing was imported.</source>
        <translation>Datapost %1 kunde inte sparas. Inget importerades.</translation>
    </message>
    <message>
        <source>Dataset %1 of %2 imported</source>
        <translation>Datapost %1 av %2 importerad</translation>
    </message>
    <message>
        <source>The imported datasets could not be stored. Nothing was imported.</source>
        <translation>De importerade dataposterna kunde inte sparas. Inget importerades.</translation>
    </message>
    <message>
        <source>Another import is still running.</source>
        <translation>En annan import pågår fortfarande.</translation>
    </message>
    <message>
        <source>No target file was chosen.</source>
        <translation>Ingen målfil valdes.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kan inte läsas.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>%1 kan inte skrivas.</translation>
    </message>
    <message>
        <source>The backup of the current database could not be written. Nothing was imported.</source>
        <translation>Säkerhetskopian av aktuell databas kunde inte skrivas. Inget importerades.</translation>
    </message>
    <message>
        <source>%1 is not a database of this program.</source>
        <translation>%1 är ingen databas för detta program.</translation>
    </message>
    <message>
        <source>The database file cannot be found.</source>
        <translation>Databasfilen hittades inte.</translation>
    </message>
    <message>
        <source>The current database is in use by another program.</source>
        <translation>Aktuell databas används av ett annat program.</translation>
    </message>
    <message>
        <source>The current database could not be replaced.</source>
        <translation>Aktuell databas kunde inte ersättas.</translation>
    </message>
    <message>
        <source>The restored database could not be opened.</source>
        <translation>Den återställda databasen kunde inte öppnas.</translation>
    </message>
    <message>
        <source>%1 is not a database of this program: it lacks %2.</source>
        <translation>%1 är ingen databas för detta program: %2 saknas.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 kan inte skrivas: %2.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceControl</name>
    <message>
        <source>Search for devices</source>
        <translation>Sök efter instrument</translation>
    </message>
    <message>
        <source>Reset connections</source>
        <translation>Återställ anslutningar</translation>
    </message>
    <message>
        <source>Show Device Info</source>
        <translation>Visa instrumentinfo</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skanna</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Instrumentinfo</translation>
    </message>
    <message>
        <source>Devices found</source>
        <translation>Hittade instrument</translation>
    </message>
    <message>
        <source>Measuring devices using BLE must first be paired via the Windows Bluetooth settings</source>
        <translation>Mätinstrument med BLE måste först parkopplas i Windows Bluetooth-inställningar</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Inga instrument</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Visa hjälp</translation>
    </message>
    <message>
        <source>Status log</source>
        <translation>Statuslogg</translation>
    </message>
    <message>
        <source>The status log is empty.</source>
        <translation>Statusloggen är tom.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceInfoSection</name>
    <message>
        <source>Measurement Device</source>
        <translation>Mätinstrument</translation>
    </message>
    <message>
        <source>Choose Device</source>
        <translation>Välj instrument</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Instrumentinfo</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Instrumentnamn</translation>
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
        <translation>Ogiltig post</translation>
    </message>
    <message>
        <source>Waiting for SkarVeth memory</source>
        <translation>Väntar på SkarVeth-minne</translation>
    </message>
    <message>
        <source>On DORVANTIX V1 export the datatabase in the memory menu first</source>
        <translation>På DORVANTIX V1, exportera först databasen i minnesmenyn</translation>
    </message>
    <message>
        <source>Enter entry name for search</source>
        <translation>Ange postnamn för sökning</translation>
    </message>
    <message>
        <source>Device memory block:</source>
        <translation>Instrumentminnesblock:</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceMemorySkarvethAppletController</name>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>CSV-filen kan inte exporteras förrän appleten är redo.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>CSV-filen kunde inte skrivas till %1.</translation>
    </message>
    <message>
        <source>device_memory_data</source>
        <translation>instrumentminnesdata</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Loggade mätdata %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mätning</translation>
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
        <translation>Varning</translation>
    </message>
    <message>
        <source>Download is in progress. Do not close dialog.</source>
        <translation>Nedladdning pågår. Stäng inte dialogrutan.</translation>
    </message>
    <message>
        <source>Checking download</source>
        <translation>Kontrollerar nedladdning</translation>
    </message>
    <message>
        <source>Downloading </source>
        <translation>Laddar ned </translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Nedladdning klar</translation>
    </message>
    <message>
        <source>Current download</source>
        <translation>Aktuell nedladdning</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Nedladdningsförlopp</translation>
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
        <translation>Det gick inte att förbereda mätdata</translation>
    </message>
    <message>
        <source>AppletController not available</source>
        <translation>AppletController inte tillgänglig</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Okänt fel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Graph %1</source>
        <translation>Diagram %1</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Exporten misslyckades: </translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FileDownload</name>
    <message>
        <source>Invalid download address: %1</source>
        <translation>Ogiltig nedladdningsadress: %1</translation>
    </message>
    <message>
        <source>Refused to download over an insecure connection: %1</source>
        <translation>Nedladdning via osäker anslutning nekades: %1</translation>
    </message>
    <message>
        <source>No destination file given</source>
        <translation>Ingen målfil angiven</translation>
    </message>
    <message>
        <source>The file %1 exists already</source>
        <translation>Filen %1 finns redan</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan inte skriva %1: %2</translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation>Nedladdning avbruten</translation>
    </message>
    <message>
        <source>The file at %1 is larger than %2 bytes</source>
        <translation>Filen på %1 är större än %2 byte</translation>
    </message>
    <message>
        <source>The server answered %1 for %2</source>
        <translation>Servern svarade %1 för %2</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FirmwareFiles</name>
    <message>
        <source>No firmware file is chosen.</source>
        <translation>Ingen firmwarefil är vald.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not exist.</source>
        <translation>Firmwarefilen %1 finns inte.</translation>
    </message>
    <message>
        <source>%1 is not a firmware file.</source>
        <translation>%1 är ingen firmwarefil.</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>Firmwarefilen %1 är tom.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>Firmwarefilen %1 kan inte läsas.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderOpener</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Mappen %1 finns inte.</translation>
    </message>
    <message>
        <source>The file manager &quot;%1&quot; could not be started.</source>
        <translation>Filhanteraren ”%1” kunde inte startas.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderShareService</name>
    <message>
        <source>The file to save does not exist.</source>
        <translation>Filen som ska sparas finns inte.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Mappen %1 kan inte skapas.</translation>
    </message>
    <message>
        <source>The file cannot be copied to %1.</source>
        <translation>Filen kan inte kopieras till %1.</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1.</source>
        <translation>Filen kan inte sparas som %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Framework</name>
    <message>
        <source>Select item or enter text</source>
        <translation>Välj post eller ange text</translation>
    </message>
    <message>
        <source>Edit data field</source>
        <translation>Redigera datafält</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Title cannot be empty</source>
        <translation>Titeln får inte vara tom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Invalid number format</source>
        <translation>Ogiltigt talformat</translation>
    </message>
    <message>
        <source>Input text is too long</source>
        <translation>Texten är för lång</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Rensa sökningen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>Cannot be changed here</source>
        <translation>Kan inte ändras här</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateEsp32BasedDevicesAppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation>En firmwareuppdatering pågår fortfarande.</translation>
    </message>
    <message>
        <source>The flashing tool %1 cannot be started: %2</source>
        <translation>Flashverktyget %1 kan inte startas: %2</translation>
    </message>
    <message>
        <source>The flashing tool ended unexpectedly.</source>
        <translation>Flashverktyget avslutades oväntat.</translation>
    </message>
    <message>
        <source>The flashing tool ended with code %1.</source>
        <translation>Flashverktyget avslutades med kod %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateM7250AppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation>En firmwareuppdatering pågår fortfarande.</translation>
    </message>
    <message>
        <source>The drive %1 is not confirmed as the instrument&apos;s storage.</source>
        <translation>Enheten %1 är inte bekräftad som instrumentets minne.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be emptied.</source>
        <translation>Den tillfälliga mappen %1 kan inte tömmas.</translation>
    </message>
    <message>
        <source>Extracting firmware package file to temporary folder...</source>
        <translation>Packar upp firmwarepaketet till tillfällig mapp …</translation>
    </message>
    <message>
        <source>The unpack tool %1 cannot be started: %2</source>
        <translation>Uppackningsverktyget %1 kan inte startas: %2</translation>
    </message>
    <message>
        <source>The unpack tool ended unexpectedly.</source>
        <translation>Uppackningsverktyget avslutades oväntat.</translation>
    </message>
    <message>
        <source>The unpack tool ended with code %1.</source>
        <translation>Uppackningsverktyget avslutades med kod %1.</translation>
    </message>
    <message>
        <source>Firmware Info:</source>
        <translation>Firmwareinfo:</translation>
    </message>
    <message>
        <source>Copying firmware package files to device storage...</source>
        <translation>Kopierar firmwarepaketets filer till instrumentminnet …</translation>
    </message>
    <message>
        <source>The firmware package holds a link or an entry outside its folder: %1</source>
        <translation>Firmwarepaketet innehåller en länk eller en post utanför sin mapp: %1</translation>
    </message>
    <message>
        <source>The firmware package files could not all be copied to the device storage.</source>
        <translation>Alla filer i firmwarepaketet kunde inte kopieras till instrumentminnet.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateQorbsModuleAppletController</name>
    <message>
        <source>The firmware list is too large.</source>
        <translation>Firmwarelistan är för stor.</translation>
    </message>
    <message>
        <source>The firmware list names no firmware file.</source>
        <translation>Firmwarelistan anger ingen firmwarefil.</translation>
    </message>
    <message>
        <source>The firmware list does not name a firmware file.</source>
        <translation>Firmwarelistan anger ingen giltig firmwarefil.</translation>
    </message>
    <message>
        <source>The firmware list cannot be read.</source>
        <translation>Firmwarelistan kan inte läsas.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ImageFileWriter</name>
    <message>
        <source>No file name was given for the picture.</source>
        <translation>Inget filnamn angavs för bilden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name; the picture was not saved.</source>
        <translation>&quot;%1&quot; är inget enkelt filnamn; bilden sparades inte.</translation>
    </message>
    <message>
        <source>No folder was given for the picture &quot;%1&quot;.</source>
        <translation>Ingen mapp angavs för bilden &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>There is no picture to save as &quot;%1&quot;.</source>
        <translation>Det finns ingen bild att spara som &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no known picture format.</source>
        <translation>&quot;%1&quot; anger inget känt bildformat.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Kan inte skapa mappen %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan inte skriva %1: %2</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInput</name>
    <message>
        <source>Load picture</source>
        <translation>Läs in bild</translation>
    </message>
    <message>
        <source>Capture picture</source>
        <translation>Ta bild</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Radera</translation>
    </message>
    <message>
        <source>Do you really want to delete current customer?</source>
        <translation>Vill du verkligen radera aktuell kund?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Please fill in all required information before you add a new measurement location!</source>
        <translation>Fyll i all obligatorisk information innan du lägger till en ny mätplats!</translation>
    </message>
    <message>
        <source>The report has room for %1 characters per field.</source>
        <translation>Rapporten har plats för %1 tecken per fält.</translation>
    </message>
    <message>
        <source>Location %1 updated!</source>
        <translation>Plats %1 uppdaterad!</translation>
    </message>
    <message>
        <source>Location %1 added!</source>
        <translation>Plats %1 tillagd!</translation>
    </message>
    <message>
        <source>Be sure that you have selected a customer!</source>
        <translation>Kontrollera att du har valt en kund!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Skriv över</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current location?</source>
        <translation>Vill du verkligen skriva över aktuell plats?</translation>
    </message>
    <message>
        <source>Apartment %1 in building %2 selected!</source>
        <extracomment>the arguments are the names of apartment and building</extracomment>
        <translation>Lägenhet %1 i byggnad %2 vald!</translation>
    </message>
    <message>
        <source>Choose Measurement Location</source>
        <translation>Välj mätplats</translation>
    </message>
    <message>
        <source>Do you really want to delete current location?</source>
        <translation>Vill du verkligen radera aktuell plats?</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInputInterface</name>
    <message>
        <source>The location could not be saved.</source>
        <translation>Platsen kunde inte sparas.</translation>
    </message>
    <message>
        <source>The changes to the location could not be saved.</source>
        <translation>Ändringarna av platsen kunde inte sparas.</translation>
    </message>
    <message>
        <source>The location could not be deleted.</source>
        <translation>Platsen kunde inte raderas.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationLabels</name>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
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
        <translation>Startar fjärrvisningsprogrammet …</translation>
    </message>
    <message>
        <source>Connecting to the remote display program …</source>
        <translation>Ansluter till fjärrvisningsprogrammet …</translation>
    </message>
    <message>
        <source>No remote display program is set.</source>
        <translation>Inget fjärrvisningsprogram är inställt.</translation>
    </message>
    <message>
        <source>The remote display program &quot;%1&quot; was not found.</source>
        <translation>Fjärrvisningsprogrammet ”%1” hittades inte.</translation>
    </message>
    <message>
        <source>The remote display program could not be started: %1</source>
        <translation>Fjärrvisningsprogrammet kunde inte startas: %1</translation>
    </message>
    <message>
        <source>The remote display program does not answer.</source>
        <translation>Fjärrvisningsprogrammet svarar inte.</translation>
    </message>
    <message>
        <source>The remote display program has ended.</source>
        <translation>Fjärrvisningsprogrammet har avslutats.</translation>
    </message>
    <message>
        <source>The connection to the remote display program was lost.</source>
        <translation>Anslutningen till fjärrvisningsprogrammet förlorades.</translation>
    </message>
    <message>
        <source>The image memory of the remote display could not be set up.</source>
        <translation>Fjärrvisningens bildminne kunde inte konfigureras.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementDataController</name>
    <message>
        <source>The measurement could not be saved: there is no database.</source>
        <translation>Mätningen kunde inte sparas: det finns ingen databas.</translation>
    </message>
    <message>
        <source>The measurement could not be saved: the database is not open.</source>
        <translation>Mätningen kunde inte sparas: databasen är inte öppen.</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database.</source>
        <translation>Mätningen kunde inte sparas i databasen.</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: %1</source>
        <translation>Mätningen kunde inte sparas i databasen: %1</translation>
    </message>
    <message>
        <source>The measurement could not be saved: the file %1 could not be copied into its folder (%2).</source>
        <translation>Mätningen kunde inte sparas: filen %1 kunde inte kopieras till sin mapp (%2).</translation>
    </message>
    <message>
        <source>The measurement could not be deleted from the database.</source>
        <translation>Mätningen kunde inte raderas från databasen.</translation>
    </message>
    <message>
        <source>The measurement could not be saved: its report could not be prepared (%1).</source>
        <translation>Mätningen kunde inte sparas: dess rapport kunde inte förberedas (%1).</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: the disk of the database is full.</source>
        <translation>Mätningen kunde inte sparas i databasen: databasens disk är full.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementFiles</name>
    <message>
        <source>the file does not exist</source>
        <translation>filen finns inte</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>mappen kan inte skapas</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>ingen fil är angiven</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementInput</name>
    <message>
        <source>Overview</source>
        <translation>Översikt</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Diagram</translation>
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
        <translation>Provresultat</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mätning</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>godkänd</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>underkänd</translation>
    </message>
    <message>
        <source>No measurement graphs available</source>
        <translation>Inga mätdiagram tillgängliga</translation>
    </message>
    <message>
        <source>Add customer signature</source>
        <translation>Lägg till kundens signatur</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagement</name>
    <message>
        <source>Measuring point</source>
        <translation>Mätpunkt</translation>
    </message>
    <message>
        <source>Measuring point for new measurement selected!</source>
        <translation>Mätpunkt för ny mätning vald!</translation>
    </message>
    <message>
        <source>Sign &amp; Share</source>
        <translation>Signera &amp; dela</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>Platsens namn</translation>
    </message>
    <message>
        <source>processing pending</source>
        <translation>bearbetning väntar</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>pågår</translation>
    </message>
    <message>
        <source>processing finished</source>
        <translation>bearbetning klar</translation>
    </message>
    <message>
        <source>Measurement added to order!</source>
        <translation>Mätning tillagd i ordern!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Signature required but SharePage is not available</source>
        <translation>Signatur krävs men delningssidan är inte tillgänglig</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Please fill in valid customer information!</source>
        <translation>Fyll i giltiga kunduppgifter!</translation>
    </message>
    <message>
        <source>New customer added!</source>
        <translation>Ny kund tillagd!</translation>
    </message>
    <message>
        <source>Current customer updated!</source>
        <translation>Aktuell kund uppdaterad!</translation>
    </message>
    <message>
        <source>Could not store the customer!</source>
        <translation>Kunden kunde inte sparas!</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Platser</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Ordrar</translation>
    </message>
    <message>
        <source>Add order</source>
        <translation>Lägg till order</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>Please fill in valid project location information!</source>
        <translation>Fyll i giltiga uppgifter om projektplatsen!</translation>
    </message>
    <message>
        <source>New project location added!</source>
        <translation>Ny projektplats tillagd!</translation>
    </message>
    <message>
        <source>Current project location updated!</source>
        <translation>Aktuell projektplats uppdaterad!</translation>
    </message>
    <message>
        <source>Could not store the project location!</source>
        <translation>Projektplatsen kunde inte sparas!</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Please fill in valid measuring point information!</source>
        <translation>Fyll i giltiga uppgifter om mätpunkten!</translation>
    </message>
    <message>
        <source>New measuring point added!</source>
        <translation>Ny mätpunkt tillagd!</translation>
    </message>
    <message>
        <source>Current measuring point updated!</source>
        <translation>Aktuell mätpunkt uppdaterad!</translation>
    </message>
    <message>
        <source>Could not store the measuring point!</source>
        <translation>Mätpunkten kunde inte sparas!</translation>
    </message>
    <message>
        <source>Please fill in valid order information!</source>
        <translation>Fyll i giltiga orderuppgifter!</translation>
    </message>
    <message>
        <source>New order added!</source>
        <translation>Ny order tillagd!</translation>
    </message>
    <message>
        <source>Current order updated!</source>
        <translation>Aktuell order uppdaterad!</translation>
    </message>
    <message>
        <source>Could not store the order!</source>
        <translation>Ordern kunde inte sparas!</translation>
    </message>
    <message>
        <source>Selected rooms: %1, Selected inspections: %2</source>
        <translation>Valda rum: %1, valda mätpunkter: %2</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mätningar</translation>
    </message>
    <message>
        <source>Available measurements: %1</source>
        <translation>Tillgängliga mätningar: %1</translation>
    </message>
    <message>
        <source>No measurement available</source>
        <translation>Ingen mätning tillgänglig</translation>
    </message>
    <message>
        <source>failure</source>
        <translation>fel</translation>
    </message>
    <message>
        <source>No customer selected. Add or select a customer first.</source>
        <translation>Ingen kund vald. Lägg till eller välj först en kund.</translation>
    </message>
    <message>
        <source>No location selected. Add or select a location first.</source>
        <translation>Ingen plats vald. Lägg till eller välj först en plats.</translation>
    </message>
    <message>
        <source>Choose measuring points for current order: %1</source>
        <translation>Välj mätpunkter för aktuell order: %1</translation>
    </message>
    <message>
        <source>Select measuring points for next measurement.</source>
        <translation>Välj mätpunkter för nästa mätning.</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>mätning</translation>
    </message>
    <message>
        <source>result</source>
        <translation>resultat</translation>
    </message>
    <message>
        <source>building</source>
        <translation>byggnad</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>våning</translation>
    </message>
    <message>
        <source>measuring points</source>
        <translation>mätpunkter</translation>
    </message>
    <message>
        <source>Search orders</source>
        <translation>Sök ordrar</translation>
    </message>
    <message>
        <source>Search locations</source>
        <translation>Sök platser</translation>
    </message>
    <message>
        <source>Search rooms</source>
        <translation>Sök rum</translation>
    </message>
    <message>
        <source>measurement pending</source>
        <translation>mätning väntar</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Please fill in valid room information!</source>
        <translation>Fyll i giltiga rumsuppgifter!</translation>
    </message>
    <message>
        <source>New room added!</source>
        <translation>Nytt rum tillagt!</translation>
    </message>
    <message>
        <source>Current room updated!</source>
        <translation>Aktuellt rum uppdaterat!</translation>
    </message>
    <message>
        <source>Could not store the room!</source>
        <translation>Rummet kunde inte sparas!</translation>
    </message>
    <message>
        <source>Measuring points</source>
        <translation>Mätpunkter</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Kunder</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Radera</translation>
    </message>
    <message>
        <source>Do you want to delete current customer and all corresponding orders, locations, rooms and measuring points?</source>
        <translation>Vill du radera aktuell kund och alla tillhörande ordrar, platser, rum och mätpunkter?</translation>
    </message>
    <message>
        <source>Selected location</source>
        <translation>Vald plats</translation>
    </message>
    <message>
        <source>Do you want to delete current location and all corresponding rooms and measuring points?</source>
        <translation>Vill du radera aktuell plats och alla tillhörande rum och mätpunkter?</translation>
    </message>
    <message>
        <source>Do you want to delete current order and all corresponding references to locations, rooms and measuring points?</source>
        <translation>Vill du radera aktuell order och alla tillhörande hänvisningar till platser, rum och mätpunkter?</translation>
    </message>
    <message>
        <source>No room selected. Add or select a room first.</source>
        <translation>Inget rum valt. Lägg till eller välj först ett rum.</translation>
    </message>
    <message>
        <source>Available measuring points</source>
        <translation>Tillgängliga mätpunkter</translation>
    </message>
    <message>
        <source>Do you want to delete current measuring point?</source>
        <translation>Vill du radera aktuell mätpunkt?</translation>
    </message>
    <message>
        <source>Projectmanagement description</source>
        <translation>Beskrivning projekthantering</translation>
    </message>
    <message>
        <source>Project management description</source>
        <translation>Beskrivning av projekthanteringen</translation>
    </message>
    <message>
        <source>1. Create a new customer</source>
        <translation>1. Skapa en ny kund</translation>
    </message>
    <message>
        <source>Add a new customer</source>
        <translation>Lägg till en ny kund</translation>
    </message>
    <message>
        <source>2. Add locations/buildings to the customer</source>
        <translation>2. Lägg till platser/byggnader för kunden</translation>
    </message>
    <message>
        <source>Add rooms and measurement points to the location</source>
        <translation>Lägg till rum och mätpunkter för platsen</translation>
    </message>
    <message>
        <source>3. Create an order for the selected customer</source>
        <translation>3. Skapa en order för den valda kunden</translation>
    </message>
    <message>
        <source>Select measurement points (all points can be selected using the &apos;Checkbox&apos; button</source>
        <translation>Välj mätpunkter (alla punkter kan väljas med knappen &apos;Kryssruta&apos;</translation>
    </message>
    <message>
        <source>Save the selection of measurement points using the &apos;Save&apos; button</source>
        <translation>Spara valet av mätpunkter med knappen &apos;Spara&apos;</translation>
    </message>
    <message>
        <source>Create the order</source>
        <translation>Skapa ordern</translation>
    </message>
    <message>
        <source>4. Start a Pyrovane R2/R2x measurement applet</source>
        <translation>4. Starta en mätapplet för Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>5. Perform measurements</source>
        <translation>5. Utför mätningar</translation>
    </message>
    <message>
        <source>Select the customer in the pop-up</source>
        <translation>Välj kunden i popup-fönstret</translation>
    </message>
    <message>
        <source>Click on &apos;Orders&apos; and select the order just created</source>
        <translation>Klicka på &apos;Ordrar&apos; och välj den order som just skapats</translation>
    </message>
    <message>
        <source>Select a measurement point and perform the measurement</source>
        <translation>Välj en mätpunkt och utför mätningen</translation>
    </message>
    <message>
        <source>6. Save and finalize the measurement</source>
        <translation>6. Spara och slutför mätningen</translation>
    </message>
    <message>
        <source>Select the test result, add a comment or photo</source>
        <translation>Välj provresultat, lägg till en kommentar eller ett foto</translation>
    </message>
    <message>
        <source>Add the measurement to the project using &apos;Add&apos;</source>
        <translation>Lägg till mätningen i projektet med &apos;Lägg till&apos;</translation>
    </message>
    <message>
        <source>Save the measurement using &apos;Save&apos;</source>
        <translation>Spara mätningen med &apos;Spara&apos;</translation>
    </message>
    <message>
        <source>Use &apos;Next&apos; to proceed to the next measurement at the next measurement point</source>
        <translation>Använd &apos;Nästa&apos; för att gå vidare till nästa mätning vid nästa mätpunkt</translation>
    </message>
    <message>
        <source>Finalize the order using &apos;Sign &amp; Share&apos; and share the measurements in a complete PDF measurement report</source>
        <translation>Slutför ordern med &apos;Signera &amp; dela&apos; och dela mätningarna i en komplett PDF-mätrapport</translation>
    </message>
    <message>
        <source>Add and edit customers, locations, rooms and measurement points</source>
        <translation>Lägg till och redigera kunder, platser, rum och mätpunkter</translation>
    </message>
    <message>
        <source>Generate orders and then assign locations, rooms and the corresponding measuring points to an order</source>
        <translation>Skapa ordrar och tilldela sedan platser, rum och tillhörande mätpunkter till en order</translation>
    </message>
    <message>
        <source>Start the desired measurement applet</source>
        <translation>Starta önskad mätapplet</translation>
    </message>
    <message>
        <source>Select the measurement point for the measurement in the upcoming popup after applet start</source>
        <translation>Välj mätpunkt för mätningen i popup-fönstret som visas när appleten har startat</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Exporten misslyckades: </translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Exporten misslyckades</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>Exporten har slutförts</translation>
    </message>
    <message>
        <source>Exporting project data...</source>
        <translation>Exporterar projektdata …</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Urval</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Edit customer</source>
        <translation>Redigera kund</translation>
    </message>
    <message>
        <source>Edit order</source>
        <translation>Redigera order</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Exportera till PDF</translation>
    </message>
    <message>
        <source>Edit location</source>
        <translation>Redigera plats</translation>
    </message>
    <message>
        <source>Edit room</source>
        <translation>Redigera rum</translation>
    </message>
    <message>
        <source>Edit measuring point</source>
        <translation>Redigera mätpunkt</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>Mätningsdetaljer</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Do you want to store selection of measurement points to current order?</source>
        <translation>Vill du spara valet av mätpunkter i aktuell order?</translation>
    </message>
    <message>
        <source>Do you want to clear selection of measurement points from current order?</source>
        <translation>Vill du rensa valet av mätpunkter från aktuell order?</translation>
    </message>
    <message>
        <source>Do you want to delete current room and all corresponding measuring points?</source>
        <translation>Vill du radera aktuellt rum och alla tillhörande mätpunkter?</translation>
    </message>
    <message>
        <source>Order Report</source>
        <translation>Orderrapport</translation>
    </message>
    <message>
        <source>No order selected</source>
        <translation>Ingen order vald</translation>
    </message>
    <message>
        <source>No measurements available for export</source>
        <translation>Inga mätningar tillgängliga för export</translation>
    </message>
    <message>
        <source>Project information</source>
        <translation>Projektinformation</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagementInterface</name>
    <message>
        <source>The order could not be saved.</source>
        <translation>Ordern kunde inte sparas.</translation>
    </message>
    <message>
        <source>The project location could not be saved.</source>
        <translation>Projektplatsen kunde inte sparas.</translation>
    </message>
    <message>
        <source>The room could not be saved.</source>
        <translation>Rummet kunde inte sparas.</translation>
    </message>
    <message>
        <source>The measuring point could not be saved.</source>
        <translation>Mätpunkten kunde inte sparas.</translation>
    </message>
    <message>
        <source>The changes to the order could not be saved.</source>
        <translation>Ändringarna av ordern kunde inte sparas.</translation>
    </message>
    <message>
        <source>The changes to the project location could not be saved.</source>
        <translation>Ändringarna av projektplatsen kunde inte sparas.</translation>
    </message>
    <message>
        <source>The changes to the room could not be saved.</source>
        <translation>Ändringarna av rummet kunde inte sparas.</translation>
    </message>
    <message>
        <source>The changes to the measuring point could not be saved.</source>
        <translation>Ändringarna av mätpunkten kunde inte sparas.</translation>
    </message>
    <message>
        <source>The order could not be deleted.</source>
        <translation>Ordern kunde inte raderas.</translation>
    </message>
    <message>
        <source>The project location could not be deleted.</source>
        <translation>Projektplatsen kunde inte raderas.</translation>
    </message>
    <message>
        <source>The measuring point could not be deleted.</source>
        <translation>Mätpunkten kunde inte raderas.</translation>
    </message>
    <message>
        <source>The room could not be deleted.</source>
        <translation>Rummet kunde inte raderas.</translation>
    </message>
    <message>
        <source>The project records could not be deleted.</source>
        <translation>Projektposterna kunde inte raderas.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::QrCodeAppletController</name>
    <message>
        <source>No Restrictions</source>
        <translation>Inga begränsningar</translation>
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
        <translation>Inga data</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ServiceSharePage</name>
    <message>
        <source>Device specific data</source>
        <translation>Instrumentspecifika data</translation>
    </message>
    <message>
        <source>Service reason</source>
        <translation>Serviceorsak</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Serviceförfrågan</translation>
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
        <translation>Dela alla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Dela</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>New Measurement</source>
        <translation>Ny mätning</translation>
    </message>
    <message>
        <source>Maximum measurements</source>
        <translation>Högsta antal mätningar</translation>
    </message>
    <message>
        <source>Maximum allowed number (%1) of stored measurements reached! Do you want to clear current stored measurements?</source>
        <translation>Högsta tillåtna antal (%1) sparade mätningar har uppnåtts! Vill du rensa de sparade mätningarna?</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Radera alla</translation>
    </message>
    <message>
        <source>Do you really want to delete all measurements?</source>
        <translation>Vill du verkligen radera alla mätningar?</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapport</translation>
    </message>
    <message>
        <source>Ongoing measurement</source>
        <translation>Pågående mätning</translation>
    </message>
    <message>
        <source>Do you really want to share unfinished measurement results?</source>
        <translation>Vill du verkligen dela ofullständiga mätresultat?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Exporten misslyckades: </translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement? Your current measurement has not yet been saved!</source>
        <translation>Vill du verkligen skapa en ny mätning? Din aktuella mätning har inte sparats ännu!</translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement?</source>
        <translation>Vill du verkligen skapa en ny mätning?</translation>
    </message>
    <message>
        <source>Exporting all measurements to PDF</source>
        <translation>Exporterar alla mätningar till PDF</translation>
    </message>
    <message>
        <source>Exporting current measurement to PDF</source>
        <translation>Exporterar aktuell mätning till PDF</translation>
    </message>
    <message>
        <source>Exporting in format: </source>
        <translation>Exporterar i format: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>Exporten har slutförts</translation>
    </message>
    <message>
        <source>Export progress: </source>
        <translation>Exportförlopp: </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>PDF-Name</source>
        <translation>PDF-namn</translation>
    </message>
    <message>
        <source>PDF export canceled</source>
        <translation>PDF-export avbruten</translation>
    </message>
    <message>
        <source>Type your preferred pdf filename without .pdf suffix</source>
        <translation>Ange önskat PDF-filnamn utan filändelsen .pdf</translation>
    </message>
    <message>
        <source>The filename can&apos;t contain any of the following characters:</source>
        <translation>Filnamnet får inte innehålla något av följande tecken:</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SignatureDialog</name>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signatur</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Läs in</translation>
    </message>
    <message>
        <source>The picture could not be loaded.</source>
        <translation>Bilden kunde inte läsas in.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The signature could not be taken from the screen.</source>
        <translation>Signaturen kunde inte hämtas från skärmen.</translation>
    </message>
    <message>
        <source>Please turn your device to landscape format to create a signature</source>
        <translation>Vrid enheten till liggande format för att skapa en signatur</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SkarvethAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Mätning</translation>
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
            <numerusform>%n byte mottagen</numerusform>
            <numerusform>%n byte mottagna</numerusform>
        </translation>
    </message>
    <message>
        <source>Data packages received/requested: %1/%2</source>
        <translation>Datapaket mottagna/begärda: %1/%2</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <source> failed (ERROR: %1).</source>
        <translation> misslyckades (FEL: %1).</translation>
    </message>
    <message>
        <source> succeed.</source>
        <translation> lyckades.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TemperatureProfileAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Mätning</translation>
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
        <translation>Mätning</translation>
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
        <translation>Ställ in tid</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TimePickerItem</name>
    <message>
        <source>Hours</source>
        <translation>Timmar</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuter</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::UnitChangeDialog</name>
    <message>
        <source>Change units</source>
        <translation>Byt enheter</translation>
    </message>
    <message>
        <source>Changing unit will reset measurement data.</source>
        <translation>Byte av enhet återställer mätdata.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::WaterQualityAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Mätning</translation>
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
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Slutför</translation>
    </message>
</context>
</TS>

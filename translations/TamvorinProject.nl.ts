<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Applet::About</name>
    <message>
        <source>Extended mode enabled!</source>
        <translation>Uitgebreide modus ingeschakeld!</translation>
    </message>
    <message>
        <source>Project management mode enabled!</source>
        <translation>Projectbeheermodus ingeschakeld!</translation>
    </message>
    <message>
        <source>Extended mode disabled!
Wrong password!</source>
        <translation>Uitgebreide modus uitgeschakeld!
Onjuist wachtwoord!</translation>
    </message>
    <message>
        <source>Extended mode disabled!</source>
        <translation>Uitgebreide modus uitgeschakeld!</translation>
    </message>
    <message>
        <source>Unlock extended mode</source>
        <translation>Uitgebreide modus ontgrendelen</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Wachtwoord invoeren</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Applet title</extracomment>
        <translation>Over</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Imprint</source>
        <translation>Colofon</translation>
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
        <translation>Statuslogboek</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Disclaimer</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacyverklaring</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Dankwoord</translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation>Licenties van derden</translation>
    </message>
</context>
<context>
    <name>Applet::AirFlow</name>
    <message>
        <source>Air Flow</source>
        <translation>Luchtsnelheid</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Please enter valid shape dimensions before proceeding.</source>
        <translation>Voer geldige afmetingen van het meetobject in voordat u verdergaat.</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Meetfase gestart</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Meetfase beëindigd</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Tijdens de meetfase is een fout opgetreden. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertmodus</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druk</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Volumestroom</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Stap 1: nulpunt instellen</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nulpunt</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Stel het nulpunt in terwijl er geen druk op het meetinstrument staat</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>Stap 2: meetinstellingen</translation>
    </message>
    <message>
        <source>Shape of test object</source>
        <translation>Vorm van het meetobject</translation>
    </message>
    <message>
        <source>Diameter [mm]</source>
        <translation>Diameter [mm]</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Lengte [mm]</translation>
    </message>
    <message>
        <source>Width [mm]</source>
        <translation>Breedte [mm]</translation>
    </message>
    <message>
        <source>Cross section of test object [m²]</source>
        <translation>Doorsnede van het meetobject [m²]</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>Stap 3: meting starten</translation>
    </message>
    <message>
        <source>Start air flow measurement</source>
        <translation>Luchtsnelheidsmeting starten</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Voorbereiding</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meting</translation>
    </message>
    <message>
        <source>not defined</source>
        <translation>niet gedefinieerd</translation>
    </message>
    <message>
        <source>circular</source>
        <translation>rond</translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation>rechthoekig</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Waarde ontbreekt</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Waarde ongeldig</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Aanvullende informatie</translation>
    </message>
    <message>
        <source>Test shape</source>
        <translation>Vorm meetobject</translation>
    </message>
    <message>
        <source>Cross section</source>
        <translation>Doorsnede</translation>
    </message>
    <message>
        <source>Pitot factor</source>
        <translation>Pitotfactor</translation>
    </message>
</context>
<context>
    <name>Applet::AirQuality</name>
    <message>
        <source>Indoor Air Quality</source>
        <translation>Binnenluchtkwaliteit</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Allow calibration</source>
        <translation>Kalibratie toestaan</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Opwarmen</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Place the sensor in fresh air</source>
        <translation>Breng de sensor in de buitenlucht</translation>
    </message>
    <message>
        <source>Wait for some seconds</source>
        <translation>Wacht enkele seconden</translation>
    </message>
    <message>
        <source>Press the &quot;Start calibration&quot; button</source>
        <translation>Druk op de knop &apos;Kalibratie starten&apos;</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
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
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Connection scheme</source>
        <translation>Aansluitschema</translation>
    </message>
    <message>
        <source>Make sure the boiler is filled with water. This is the only way to perform an anode test</source>
        <translation>Zorg ervoor dat de boiler met water gevuld is. Alleen zo kan een anodetest worden uitgevoerd</translation>
    </message>
    <message>
        <source>1. Disconnect the connection cable between the anode and the boiler from the connection point</source>
        <translation>1. Maak de verbindingskabel tussen anode en boiler los van het aansluitpunt</translation>
    </message>
    <message>
        <source>2. Clamp the red measuring cable to the anode</source>
        <translation>2. Klem de rode meetkabel op de anode</translation>
    </message>
    <message>
        <source>3. Clamp the black measuring cable to the boiler</source>
        <translation>3. Klem de zwarte meetkabel op de boiler</translation>
    </message>
    <message>
        <source>Anode status display</source>
        <translation>Weergave anodestatus</translation>
    </message>
    <message>
        <source>Accept anode status</source>
        <translation>Anodestatus overnemen</translation>
    </message>
    <message>
        <source>Anode OK</source>
        <translation>Anode OK</translation>
    </message>
    <message>
        <source>Anode error</source>
        <translation>Anode defect</translation>
    </message>
</context>
<context>
    <name>Applet::AppletManager</name>
    <message>
        <source>Applet Manager</source>
        <extracomment>Applet title</extracomment>
        <translation>Appletbeheer</translation>
    </message>
</context>
<context>
    <name>Applet::BacterialLoad</name>
    <message>
        <source>Bacterial load</source>
        <translation>Kiembelasting</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Bacterial load display</source>
        <translation>Weergave kiembelasting</translation>
    </message>
    <message>
        <source>Switch bacterial load limit</source>
        <translation>Grenswaarde kiembelasting omschakelen</translation>
    </message>
    <message>
        <source>Custom command: (starts with &apos;Z_&apos; e.g.: &apos;Z_SV_104&apos;)</source>
        <translation>Eigen commando: (begint met &apos;Z_&apos;, bijv.: &apos;Z_SV_104&apos;)</translation>
    </message>
    <message>
        <source>A command must start with &quot;Z_&quot;.</source>
        <translation>Een commando moet met &quot;Z_&quot; beginnen.</translation>
    </message>
    <message>
        <source>A command may only contain printable ASCII characters.</source>
        <translation>Een commando mag alleen afdrukbare ASCII-tekens bevatten.</translation>
    </message>
    <message>
        <source>A command may have at most %1 characters.</source>
        <translation>Een commando mag maximaal %1 tekens hebben.</translation>
    </message>
    <message>
        <source>Commands to the module are offered in service or admin mode only.</source>
        <translation>Commando&apos;s naar de module zijn alleen beschikbaar in service- of beheerdersmodus.</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>grenswaarde</translation>
    </message>
</context>
<context>
    <name>Applet::ContactData</name>
    <message>
        <source>Contact data</source>
        <extracomment>Applet title</extracomment>
        <translation>Contactgegevens</translation>
    </message>
    <message>
        <source>Contact data saved</source>
        <translation>Contactgegevens opgeslagen</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Servicebedrijf</translation>
    </message>
    <message>
        <source>Customer data</source>
        <translation>Klantgegevens</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>Database importeren/exporteren</translation>
    </message>
</context>
<context>
    <name>Applet::CustomerDbSkarvethApplet</name>
    <message>
        <source>SkarVeth customer database</source>
        <translation>SkarVeth-klantendatabase</translation>
    </message>
    <message>
        <source>%1 customers exported</source>
        <translation>%1 klanten geëxporteerd</translation>
    </message>
    <message>
        <source>Customer database</source>
        <translation>Klantendatabase</translation>
    </message>
    <message>
        <source>Select customer from list</source>
        <translation>Klant uit lijst kiezen</translation>
    </message>
    <message>
        <source>The drive %1 has no memory folder. &quot;New database&quot; creates it there.</source>
        <translation>Het station %1 heeft geen geheugenmap. &apos;Nieuwe database&apos; maakt deze daar aan.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Do you want to add new database entry?</source>
        <translation>Wilt u een nieuw database-item toevoegen?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Do you want to edit current database entry?</source>
        <translation>Wilt u het huidige database-item bewerken?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Do you want to save new database entry?</source>
        <translation>Wilt u het nieuwe database-item opslaan?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overschrijven</translation>
    </message>
    <message>
        <source>Do you want to overwrite current database entry?</source>
        <translation>Wilt u het huidige database-item overschrijven?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Do you want to delete current database entry?</source>
        <translation>Wilt u het huidige database-item verwijderen?</translation>
    </message>
    <message>
        <source>New database</source>
        <translation>Nieuwe database</translation>
    </message>
    <message>
        <source>Du you want to create a new database on devices SD-card? All data will be deleted!</source>
        <translation>Wilt u een nieuwe database op de SD-kaart van het apparaat aanmaken? Alle gegevens worden verwijderd!</translation>
    </message>
    <message>
        <source>Customer export</source>
        <translation>Klantenexport</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>Installatienr.</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Klantnr.</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klant</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Straat</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>Huisnr.</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefoon</translation>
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
        <translation>Toewijzing van invoervelden voor de apparaatdatabase kiezen</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Alles deselecteren</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Do you want to replace the customer database on %1 by the marked customers? The previous database is kept as %2.</source>
        <translation>Wilt u de klantendatabase op %1 vervangen door de gemarkeerde klanten? De vorige database blijft bewaard als %2.</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>Er is geen geheugen van een meetinstrument aangesloten.</translation>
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
        <translation>Ontvangen seriële gegevens</translation>
    </message>
    <message>
        <source>Copied log to clipboard</source>
        <translation>Logboek naar klembord gekopieerd</translation>
    </message>
    <message>
        <source>Detail log</source>
        <translation>Detaillogboek</translation>
    </message>
    <message>
        <source>Input controls</source>
        <translation>Invoer</translation>
    </message>
    <message>
        <source>Data to send</source>
        <translation>Te verzenden gegevens</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Commands to send</source>
        <translation>Te verzenden commando&apos;s</translation>
    </message>
    <message>
        <source>Choose command to send</source>
        <translation>Te verzenden commando kiezen</translation>
    </message>
    <message>
        <source>Automatic send time [ms]</source>
        <translation>Automatische verzendtijd [ms]</translation>
    </message>
    <message>
        <source>Send automatic active</source>
        <translation>Automatisch verzenden actief</translation>
    </message>
    <message numerus="yes">
        <source>millisecond(s)</source>
        <translation>
            <numerusform>milliseconde</numerusform>
            <numerusform>milliseconden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Applet::DataLogger</name>
    <message>
        <source>Reading description</source>
        <translation>Beschrijving wordt gelezen</translation>
    </message>
    <message>
        <source>Reading measurement values</source>
        <translation>Meetwaarden worden gelezen</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <source>Visualizing data</source>
        <translation>Gegevens worden weergegeven</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Log file import aborted</source>
        <translation>Import van logbestand afgebroken</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Datalogger</translation>
    </message>
    <message>
        <source>Show log info</source>
        <translation>Loginfo tonen</translation>
    </message>
    <message>
        <source>Select file directly</source>
        <translation>Bestand direct kiezen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Storing logging process</source>
        <translation>Registratie wordt opgeslagen</translation>
    </message>
    <message>
        <source>Storing part %1</source>
        <translation>Deel %1 wordt opgeslagen</translation>
    </message>
    <message>
        <source>Storing successful</source>
        <translation>Opslaan geslaagd</translation>
    </message>
    <message>
        <source>Logging process exists already</source>
        <translation>Registratie bestaat al</translation>
    </message>
    <message>
        <source>Cannot read logging process</source>
        <translation>Registratie kan niet worden gelezen</translation>
    </message>
    <message>
        <source>Cannot create local logging process</source>
        <translation>Lokale registratie kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>Export logging process aborted</source>
        <translation>Export van registratie afgebroken</translation>
    </message>
    <message>
        <source>Exporting log as CSV</source>
        <translation>Registratie wordt als CSV geëxporteerd</translation>
    </message>
    <message>
        <source>CSV export succesful</source>
        <translation>CSV-export geslaagd</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Storage path:</source>
        <translation>Opslagpad:</translation>
    </message>
    <message>
        <source>No storage detected</source>
        <translation>Geen geheugen gevonden</translation>
    </message>
    <message>
        <source>Storage capacity: %1</source>
        <translation>Geheugencapaciteit: %1</translation>
    </message>
    <message>
        <source>%1 % free</source>
        <translation>%1 % vrij</translation>
    </message>
    <message>
        <source>Select logging process</source>
        <translation>Registratie kiezen</translation>
    </message>
    <message>
        <source>Storage management</source>
        <translation>Geheugenbeheer</translation>
    </message>
    <message>
        <source>Log info</source>
        <translation>Loginfo</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Use local drive</source>
        <translation>Lokaal station gebruiken</translation>
    </message>
    <message>
        <source>Please choose a log file</source>
        <translation>Kies een logbestand</translation>
    </message>
    <message>
        <source>Log files (*.xml *.XML)</source>
        <translation>Logbestanden (*.xml *.XML)</translation>
    </message>
    <message>
        <source>Log file selected</source>
        <translation>Logbestand gekozen</translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation>Geheugenmodus</translation>
    </message>
    <message>
        <source>QORBs interface</source>
        <translation>QORBs-interface</translation>
    </message>
    <message>
        <source>Skarveth SD card</source>
        <translation>Skarveth-SD-kaart</translation>
    </message>
    <message>
        <source>Local drive</source>
        <translation>Lokaal station</translation>
    </message>
    <message>
        <source>Loading logging processes%1</source>
        <translation>Registraties worden geladen%1</translation>
    </message>
    <message>
        <source>Enter date for search</source>
        <translation>Datum voor zoeken invoeren</translation>
    </message>
    <message>
        <source>Store logging process</source>
        <translation>Registratie opslaan</translation>
    </message>
    <message>
        <source>Do you want to store current selected logging process on harddisk?</source>
        <translation>Wilt u de gekozen registratie op de harde schijf opslaan?</translation>
    </message>
    <message>
        <source>Remove logging process</source>
        <translation>Registratie verwijderen</translation>
    </message>
    <message>
        <source>Do you want to remove selected logging process?</source>
        <translation>Wilt u de gekozen registratie verwijderen?</translation>
    </message>
    <message>
        <source>No logging process selected</source>
        <translation>Geen registratie gekozen</translation>
    </message>
    <message>
        <source>Cannot write logging process</source>
        <translation>Registratie kan niet worden geschreven</translation>
    </message>
    <message>
        <source>Log meta data</source>
        <translation>Metagegevens registratie</translation>
    </message>
    <message>
        <source>Log duration [hh:mm:ss]</source>
        <translation>Registratieduur [hh:mm:ss]</translation>
    </message>
    <message>
        <source>Log interval [mm:ss]</source>
        <translation>Registratie-interval [mm:ss]</translation>
    </message>
    <message>
        <source>Log start time</source>
        <translation>Starttijd registratie</translation>
    </message>
    <message>
        <source>Log end time</source>
        <translation>Eindtijd registratie</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n bestand</numerusform>
            <numerusform>%n bestanden</numerusform>
        </translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Van %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>tot %1</translation>
    </message>
    <message>
        <source>The log interval of the file (%1 s) is not valid; the chart shows the values %2 s apart.</source>
        <translation>Het registratie-interval van het bestand (%1 s) is ongeldig; de grafiek toont de waarden met een tussenruimte van %2 s.</translation>
    </message>
</context>
<context>
    <name>Applet::DataLoggerConfig</name>
    <message>
        <source>Data Logger Config</source>
        <translation>Dataloggerconfiguratie</translation>
    </message>
    <message>
        <source>Edit logger configuration for %1</source>
        <translation>Loggerconfiguratie voor %1 bewerken</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Maxmum amount of configurations for %1 reached!</source>
        <translation>Maximaal aantal configuraties voor %1 bereikt!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Configuratie opgeslagen</translation>
    </message>
    <message>
        <source>The configuration could not be saved.</source>
        <translation>De configuratie kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The configuration could not be removed.</source>
        <translation>De configuratie kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Do you want to add a new configuration for current selected %1?</source>
        <translation>Wilt u een nieuwe configuratie toevoegen voor de gekozen %1?</translation>
    </message>
    <message>
        <source>Do you want to remove current configuration?</source>
        <translation>Wilt u de huidige configuratie verwijderen?</translation>
    </message>
    <message>
        <source>Do you want to save current configuration changes?</source>
        <translation>Wilt u de wijzigingen in de huidige configuratie opslaan?</translation>
    </message>
    <message>
        <source>Do you want to discard current configuration changes? Configuration changes will not be saved!</source>
        <translation>Wilt u de wijzigingen in de huidige configuratie verwerpen? De wijzigingen worden niet opgeslagen!</translation>
    </message>
    <message>
        <source>Datalogger configuration</source>
        <translation>Dataloggerconfiguratie</translation>
    </message>
    <message>
        <source>Select logger configuration</source>
        <translation>Loggerconfiguratie kiezen</translation>
    </message>
    <message>
        <source>Current selected QORBs sens information</source>
        <translation>Informatie over de gekozen QORBs sens</translation>
    </message>
    <message>
        <source>Add configuration</source>
        <translation>Configuratie toevoegen</translation>
    </message>
    <message>
        <source>Edit configuration</source>
        <translation>Configuratie bewerken</translation>
    </message>
    <message>
        <source>Remove configuration</source>
        <translation>Configuratie verwijderen</translation>
    </message>
    <message>
        <source>Select QORBs sens</source>
        <translation>QORBs sens kiezen</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profielnaam</translation>
    </message>
    <message>
        <source>Selected QORBs sens</source>
        <translation>Gekozen QORBs sens</translation>
    </message>
</context>
<context>
    <name>Applet::DataViewSection</name>
    <message>
        <source>Hold</source>
        <translation>Vasthouden</translation>
    </message>
    <message>
        <source>Min / Max</source>
        <translation>Min. / max.</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceDataView</name>
    <message>
        <source>Read more details...</source>
        <translation>Meer details…</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceMemorySkarvethApplet</name>
    <message>
        <source>SkarVeth measurements</source>
        <translation>SkarVeth-metingen</translation>
    </message>
    <message>
        <source>Device memory</source>
        <translation>Apparaatgeheugen</translation>
    </message>
    <message>
        <source>Import SkarVeth memory content</source>
        <translation>SkarVeth-geheugeninhoud importeren</translation>
    </message>
    <message>
        <source>Device memory content</source>
        <translation>Inhoud apparaatgeheugen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory</source>
        <translation>SkarVeth-geheugen verwijderen</translation>
    </message>
    <message>
        <source>Do you want to remove current selected SkarVeth memory from local hard disk?</source>
        <translation>Wilt u het gekozen SkarVeth-geheugen van de lokale harde schijf verwijderen?</translation>
    </message>
    <message>
        <source>Please use a plain folder name without %1.</source>
        <translation>Gebruik een eenvoudige mapnaam zonder %1.</translation>
    </message>
    <message>
        <source>To import SkarVeth memory content from your device storage to local hard drive enter a name for a new local entry or choose existing name to overwrite local SkarVeth content</source>
        <translation>Om SkarVeth-geheugeninhoud van het apparaatgeheugen naar de lokale harde schijf te importeren, voert u een naam in voor een nieuw lokaal item of kiest u een bestaande naam om de lokale SkarVeth-inhoud te overschrijven</translation>
    </message>
    <message>
        <source>SkarVeth memory name</source>
        <translation>Naam SkarVeth-geheugen</translation>
    </message>
    <message>
        <source>Select existing names</source>
        <translation>Bestaande namen kiezen</translation>
    </message>
    <message>
        <source>Choose skarveth memory storage</source>
        <translation>SkarVeth-geheugen kiezen</translation>
    </message>
    <message>
        <source>Reading contents from </source>
        <translation>Inhoud wordt gelezen uit </translation>
    </message>
    <message>
        <source>No stored measurements in %1.</source>
        <translation>Geen opgeslagen metingen in %1.</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory block</source>
        <translation>SkarVeth-geheugenblok verwijderen</translation>
    </message>
    <message>
        <source>Do you want to remove selected SkarVeth memory block from %1?</source>
        <translation>Wilt u het gekozen SkarVeth-geheugenblok uit %1 verwijderen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a folder; it is not removed.</source>
        <translation>&apos;%1&apos; is een koppeling, geen map; deze wordt niet verwijderd.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>De map &apos;%1&apos; bestaat niet.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be removed completely.</source>
        <translation>De map &apos;%1&apos; kon niet volledig worden verwijderd.</translation>
    </message>
    <message>
        <source>Skarveth device storage</source>
        <translation>Skarveth-apparaatgeheugen</translation>
    </message>
    <message>
        <source>Please enter a name for the local copy.</source>
        <translation>Voer een naam in voor de lokale kopie.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is no plain folder name: please use no %2 and no control characters.</source>
        <translation>De naam &apos;%1&apos; is geen eenvoudige mapnaam: gebruik geen %2 en geen stuurtekens.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; must not start or end with a space.</source>
        <translation>De naam &apos;%1&apos; mag niet met een spatie beginnen of eindigen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no block folder of the memory.</source>
        <translation>&apos;%1&apos; is geen blokmap van het geheugen.</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>Er is geen geheugen van een meetinstrument aangesloten.</translation>
    </message>
    <message>
        <source>The data folder of the program is not known.</source>
        <translation>De gegevensmap van het programma is niet bekend.</translation>
    </message>
    <message>
        <source>A copy is running already.</source>
        <translation>Er loopt al een kopie.</translation>
    </message>
    <message>
        <source>The memory could not be copied to &quot;%1&quot;, or it holds nothing to copy.</source>
        <translation>Het geheugen kon niet naar &apos;%1&apos; worden gekopieerd, of het bevat niets om te kopiëren.</translation>
    </message>
    <message>
        <source>The memory was copied to &quot;%1&quot;.</source>
        <translation>Het geheugen is naar &apos;%1&apos; gekopieerd.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no local copy.</source>
        <translation>&apos;%1&apos; is geen lokale kopie.</translation>
    </message>
    <message>
        <source>No memory is shown.</source>
        <translation>Er wordt geen geheugen weergegeven.</translation>
    </message>
    <message>
        <source>The measurement &quot;%1&quot; cannot be read.</source>
        <translation>De meting &apos;%1&apos; kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The settling time &quot;%1&quot; of the measurement is not a time of minutes and seconds; it is not marked.</source>
        <translation>De stabilisatietijd &apos;%1&apos; van de meting is geen tijd in minuten en seconden; deze wordt niet gemarkeerd.</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceSettingsCalibrationBeacon</name>
    <message>
        <source>Searching calibration beacon</source>
        <translation>Kalibratiebaken wordt gezocht</translation>
    </message>
    <message>
        <source>Calibration beacon detected</source>
        <translation>Kalibratiebaken gevonden</translation>
    </message>
    <message>
        <source>Initialize uart connection</source>
        <translation>UART-verbinding wordt geïnitialiseerd</translation>
    </message>
    <message>
        <source>Initialize calibration beacon</source>
        <translation>Kalibratiebaken wordt geïnitialiseerd</translation>
    </message>
    <message>
        <source>Transmit calibration data to devices</source>
        <translation>Kalibratiegegevens worden naar de apparaten verzonden</translation>
    </message>
    <message>
        <source>Stop data transmission</source>
        <translation>Gegevensoverdracht wordt gestopt</translation>
    </message>
    <message>
        <source>Error detected</source>
        <translation>Fout gedetecteerd</translation>
    </message>
    <message>
        <source>Close uart connection</source>
        <translation>UART-verbinding wordt gesloten</translation>
    </message>
    <message>
        <source>Calibration beacon for Dorvantix V1</source>
        <translation>Kalibratiebaken voor Dorvantix V1</translation>
    </message>
    <message>
        <source>Sending identification data</source>
        <translation>Identificatiegegevens worden verzonden</translation>
    </message>
    <message>
        <source>Sending validation step %1 / %2</source>
        <translation>Validatiestap %1 / %2 wordt verzonden</translation>
    </message>
    <message>
        <source>Remaining time %1 seconds</source>
        <translation>Resterende tijd %1 seconden</translation>
    </message>
    <message>
        <source>Validation mode</source>
        <translation>Validatiemodus</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Be sure that you filled in your calibration data correctly</source>
        <translation>Controleer of uw kalibratiegegevens juist zijn ingevuld</translation>
    </message>
    <message>
        <source>Set the Dorvantix V1 into service mode for calibration via calibration beacon</source>
        <translation>Zet de Dorvantix V1 in servicemodus voor kalibratie via het kalibratiebaken</translation>
    </message>
    <message>
        <source>Activate scanning for calibration beacon on the devices</source>
        <translation>Zoeken naar het kalibratiebaken op de apparaten inschakelen</translation>
    </message>
    <message>
        <source>Activate transmission of the former entered calibration data via calibration beacon</source>
        <translation>Overdracht van de eerder ingevoerde kalibratiegegevens via het kalibratiebaken inschakelen</translation>
    </message>
    <message>
        <source>Validation wizard</source>
        <translation>Validatie-assistent</translation>
    </message>
    <message>
        <source>Set the amount of steps for gas-, pressure- and temperature validation steps</source>
        <translation>Het aantal validatiestappen voor gas, druk en temperatuur instellen</translation>
    </message>
    <message>
        <source>Fill the validation values table with your data e.g: gas values step 1 to 5 represent gas values in row 1 to 5</source>
        <translation>Vul de tabel met validatiewaarden met uw gegevens, bijv.: de gaswaarden van stap 1 t/m 5 staan in rij 1 t/m 5</translation>
    </message>
    <message>
        <source>Choose the configurations to send from the table</source>
        <translation>Kies in de tabel de te verzenden configuraties</translation>
    </message>
    <message>
        <source>Activate the transmission and wait until the data from the table is transmitted</source>
        <translation>Schakel de overdracht in en wacht tot de gegevens uit de tabel zijn verzonden</translation>
    </message>
    <message>
        <source>Gas validation steps</source>
        <translation>Validatiestappen gas</translation>
    </message>
    <message>
        <source>Pressure validation steps</source>
        <translation>Validatiestappen druk</translation>
    </message>
    <message>
        <source>Temperature validation steps</source>
        <translation>Validatiestappen temperatuur</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activeren</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Deactiveren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Device validation data exported</source>
        <translation>Validatiegegevens geëxporteerd</translation>
    </message>
    <message>
        <source>Device validation export failed</source>
        <translation>Export van validatiegegevens mislukt</translation>
    </message>
    <message>
        <source>Calibration beacon</source>
        <translation>Kalibratiebaken</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceSettingsSkarvethApplet</name>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibreren</translation>
    </message>
    <message>
        <source>SkarVeth service settings</source>
        <translation>SkarVeth-service-instellingen</translation>
    </message>
    <message>
        <source>Entered service address exceeds max possible length!</source>
        <translation>Het ingevoerde serviceadres overschrijdt de maximale lengte!</translation>
    </message>
    <message>
        <source>Entered service address has too much lines!</source>
        <translation>Het ingevoerde serviceadres heeft te veel regels!</translation>
    </message>
    <message>
        <source>The service password key is not configured on this computer.</source>
        <translation>De sleutel voor het servicewachtwoord is op deze computer niet ingesteld.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds before the next try.</source>
        <translation>Wacht %1 seconden tot de volgende poging.</translation>
    </message>
    <message>
        <source>Enter valid user password</source>
        <translation>Geldig gebruikerswachtwoord invoeren</translation>
    </message>
    <message>
        <source>Enter valid service identification numbers</source>
        <translation>Geldige service-identificatienummers invoeren</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Calibration settings</source>
        <translation>Kalibratie-instellingen</translation>
    </message>
    <message>
        <source>Service address export successful</source>
        <translation>Export van serviceadres geslaagd</translation>
    </message>
    <message>
        <source>Service address export failed</source>
        <translation>Export van serviceadres mislukt</translation>
    </message>
    <message>
        <source>Service date export successful</source>
        <translation>Export van servicedatum geslaagd</translation>
    </message>
    <message>
        <source>Service date export failed</source>
        <translation>Export van servicedatum mislukt</translation>
    </message>
    <message>
        <source>Calibration settings export successful</source>
        <translation>Export van kalibratie-instellingen geslaagd</translation>
    </message>
    <message>
        <source>Calibration settings export failed</source>
        <translation>Export van kalibratie-instellingen mislukt</translation>
    </message>
    <message>
        <source>Service address</source>
        <translation>Serviceadres</translation>
    </message>
    <message>
        <source>Enter valid address for service point</source>
        <translation>Geldig adres van het servicepunt invoeren</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Device calibration</source>
        <translation>Apparaatkalibratie</translation>
    </message>
    <message>
        <source>Choose device type</source>
        <translation>Apparaattype kiezen</translation>
    </message>
    <message>
        <source>Service place and date</source>
        <translation>Servicepunt en -datum</translation>
    </message>
    <message>
        <source>User ID (initials)</source>
        <translation>Gebruikers-ID (initialen)</translation>
    </message>
    <message>
        <source>Change data</source>
        <translation>Gegevens wijzigen</translation>
    </message>
    <message>
        <source>Gas calibration</source>
        <translation>Gaskalibratie</translation>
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
        <translation>CO hoog</translation>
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
        <translation>Drukkalibratie</translation>
    </message>
    <message>
        <source>Temperature calibration</source>
        <translation>Temperatuurkalibratie</translation>
    </message>
    <message>
        <source>SkarVeth device settings</source>
        <translation>SkarVeth-apparaatinstellingen</translation>
    </message>
    <message>
        <source>A user fuel name must not contain &quot;;&quot;, &quot;$&quot; or a line break.</source>
        <translation>De naam van een gebruikersbrandstof mag geen &quot;;&quot;, &quot;$&quot; of regeleinde bevatten.</translation>
    </message>
    <message>
        <source>Entered printer address exceeds max possible length!</source>
        <translation>Het ingevoerde printeradres overschrijdt de maximale lengte!</translation>
    </message>
    <message>
        <source>Entered printer address has too much lines!</source>
        <translation>Het ingevoerde printeradres heeft te veel regels!</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Apparaatinstellingen</translation>
    </message>
    <message>
        <source>Printer address export successful</source>
        <translation>Export van printeradres geslaagd</translation>
    </message>
    <message>
        <source>Printer address export failed</source>
        <translation>Export van printeradres mislukt</translation>
    </message>
    <message>
        <source>User fuels export successful</source>
        <translation>Export van gebruikersbrandstoffen geslaagd</translation>
    </message>
    <message>
        <source>User fuels export failed</source>
        <translation>Export van gebruikersbrandstoffen mislukt</translation>
    </message>
    <message>
        <source>Printer address</source>
        <translation>Printeradres</translation>
    </message>
    <message>
        <source>Enter valid address for printer output</source>
        <translation>Geldig adres voor de afdruk invoeren</translation>
    </message>
    <message>
        <source>User fuels</source>
        <translation>Gebruikersbrandstoffen</translation>
    </message>
    <message>
        <source>Choose user fuel to modify</source>
        <translation>Te wijzigen gebruikersbrandstof kiezen</translation>
    </message>
    <message>
        <source>User fuel name</source>
        <translation>Naam gebruikersbrandstof</translation>
    </message>
    <message>
        <source>user fuel will be deleted</source>
        <translation>gebruikersbrandstof wordt verwijderd</translation>
    </message>
    <message>
        <source>User fuel type</source>
        <translation>Type gebruikersbrandstof</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Getal invoeren</translation>
    </message>
    <message>
        <source>Exports cannot be stored in the program folder. Please choose another folder.</source>
        <translation>Exports kunnen niet in de programmamap worden opgeslagen. Kies een andere map.</translation>
    </message>
    <message>
        <source>Please check format: %1 lines with max %2 characters</source>
        <translation>Controleer het formaat: %1 regels met max. %2 tekens</translation>
    </message>
    <message>
        <source>The characters &quot;;&quot; and &quot;$&quot; cannot be sent to the device.</source>
        <translation>De tekens &quot;;&quot; en &quot;$&quot; kunnen niet naar het apparaat worden verzonden.</translation>
    </message>
    <message>
        <source>Too many characters entered in line %1!</source>
        <translation>Te veel tekens ingevoerd in regel %1!</translation>
    </message>
    <message>
        <source>Please choose a location to store device setting</source>
        <translation>Kies een locatie om de apparaatinstelling op te slaan</translation>
    </message>
    <message>
        <source>New settings transmitted successfully</source>
        <translation>Nieuwe instellingen met succes verzonden</translation>
    </message>
    <message>
        <source>Transmission failed, please try again!</source>
        <translation>Overdracht mislukt, probeer het opnieuw!</translation>
    </message>
    <message>
        <source>Connection to device lost. Please reconnect to device and try again!</source>
        <translation>Verbinding met het apparaat verbroken. Maak opnieuw verbinding met het apparaat en probeer het nogmaals!</translation>
    </message>
    <message>
        <source>Enter your service identification numbers and user password.
Service place number has 5 digits.
User id consists of your initial letters.</source>
        <translation>Voer uw service-identificatienummers en gebruikerswachtwoord in.
Het servicepuntnummer heeft 5 cijfers.
De gebruikers-ID bestaat uit uw initialen.</translation>
    </message>
    <message>
        <source>PW (10 signs)</source>
        <translation>WW (10 tekens)</translation>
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
        <translation>Firmware-update%1</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Firmware-update geslaagd</translation>
    </message>
    <message>
        <source>The firmware transmission process has successfully finished!</source>
        <translation>De overdracht van de firmware is met succes voltooid!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Koppel uw %1 los van de pc waarop deze software draait</translation>
    </message>
    <message>
        <source>Shutdown and restart your %1 to finish firmware update on the device</source>
        <translation>Schakel uw %1 uit en weer in om de firmware-update op het apparaat te voltooien</translation>
    </message>
    <message>
        <source>Make factory settings after the firmware update to activate the new features</source>
        <translation>Zet na de firmware-update de fabrieksinstellingen terug om de nieuwe functies te activeren</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Tijdens de firmware-update is een fout opgetreden</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Probeer het opnieuw</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Fout bij de verbinding met %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Er is een verbindingsfout opgetreden voordat de firmware-update was gestart</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Probeer het opnieuw vanaf het begin</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>Geen %1 gevonden.</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation>Zorg ervoor dat de USB-kabel bovenaan de %1 is aangesloten.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Gebruik de originele (staalblauwe) USB-kabel.</translation>
    </message>
    <message>
        <source>If you want to select %1 storage manually click &quot;Ok&quot; else click &quot;Cancel&quot; and proceed with step 1.</source>
        <translation>Als u het geheugen van de %1 zelf wilt kiezen, klikt u op &quot;OK&quot;, anders op &quot;Annuleren&quot; en gaat u verder met stap 1.</translation>
    </message>
    <message>
        <source>Confirm the storage</source>
        <translation>Geheugen bevestigen</translation>
    </message>
    <message>
        <source>The drive %1 does not look like the storage of your %2: it holds no &quot;MEMORY&quot; folder.</source>
        <translation>Het station %1 lijkt niet op het geheugen van uw %2: het bevat geen map &quot;MEMORY&quot;.</translation>
    </message>
    <message>
        <source>Copy the firmware package onto this drive only if it is the storage of your %1. Click &quot;Ok&quot; to use it, &quot;Cancel&quot; to choose the storage yourself.</source>
        <translation>Kopieer het firmwarepakket alleen naar dit station als het het geheugen van uw %1 is. Klik op &quot;OK&quot; om het te gebruiken, op &quot;Annuleren&quot; om het geheugen zelf te kiezen.</translation>
    </message>
    <message>
        <source>Please select %1 storage path</source>
        <translation>Kies het geheugenpad van de %1</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Firmwarebestand gekozen</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Stap 1</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Verbind uw %1 met uw pc</translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation>Schakel uw %1 in</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Verbind uw %1 met een USB-kabel type C met de pc waarop deze software draait</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Wacht enkele seconden tot het besturingssysteem uw aangesloten %1 heeft ingesteld</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Stap 2</translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation>Firmware-update starten</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instructie</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Kies de gewenste firmwareversie</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Start de update met de knop &apos;Update starten&apos;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversie</translation>
    </message>
    <message>
        <source>Please choose a firmware package file</source>
        <translation>Kies een firmwarepakketbestand</translation>
    </message>
    <message>
        <source>Firmware package file selected</source>
        <translation>Firmwarepakketbestand gekozen</translation>
    </message>
    <message>
        <source>Firmware package selected</source>
        <translation>Firmwarepakket gekozen</translation>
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
        <translation>Firmware-update%1</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Zet uw %1 in de updatemodus</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Verbind uw %1 met uw pc</translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation>Schakel uw %1 uit</translation>
    </message>
    <message>
        <source>Press and hold the menu/enter key of your %1</source>
        <translation>Houd de menu-/entertoets van uw %1 ingedrukt</translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press shortly the power key to start your %1 in update mode</source>
        <translation>Druk, terwijl u de rechtertoets van uw %1 ingedrukt houdt, kort op de aan/uit-toets om uw %1 in de updatemodus te starten</translation>
    </message>
    <message>
        <source>When your %1 shows &quot;USB&quot; on the display you successfully started your %1 in update mode</source>
        <translation>Als uw %1 &quot;USB&quot; op het display toont, hebt u uw %1 met succes in de updatemodus gestart</translation>
    </message>
    <message>
        <source>When your %1 does NOT show &quot;USB&quot; on display, please redo the steps above</source>
        <translation>Als uw %1 GEEN &quot;USB&quot; op het display toont, herhaal dan de bovenstaande stappen</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the bottom of the %1.</source>
        <translation>Zorg ervoor dat de USB-kabel onderaan de %1 is aangesloten.</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using a MINI USB cable</source>
        <translation>Verbind uw %1 met een MINI-USB-kabel met de pc waarop deze software draait</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Wacht enkele seconden tot het besturingssysteem uw aangesloten %1 heeft ingesteld</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>Geen %1 gevonden.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Gebruik de originele (staalblauwe) USB-kabel.</translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation>Herhaal stap 2.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Firmware-update geslaagd</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>De firmware-update is met succes voltooid!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Koppel uw %1 los van de pc waarop deze software draait</translation>
    </message>
    <message>
        <source>Please press the power key for more than three seconds to power off your %1</source>
        <translation>Houd de aan/uit-toets langer dan drie seconden ingedrukt om uw %1 uit te schakelen</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Tijdens de firmware-update is een fout opgetreden</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Probeer het opnieuw</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Fout bij de verbinding met %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Er is een verbindingsfout opgetreden voordat de firmware-update was gestart</translation>
    </message>
    <message>
        <source>Please press power key for more than three seconds to power off your %1</source>
        <translation>Houd de aan/uit-toets langer dan drie seconden ingedrukt om uw %1 uit te schakelen</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Probeer het opnieuw vanaf het begin</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateM6150</name>
    <message>
        <source>Firmware Update SkarVeth</source>
        <translation>Firmware-update SkarVeth</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateQorbsDevice</name>
    <message>
        <source>%1QORBs®%2device</source>
        <translation>%1QORBs®%2apparaat</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Verbind uw %1 met uw pc</translation>
    </message>
    <message>
        <source>Use the QORBs QL23 Logger together with your %1</source>
        <translation>Gebruik de QORBs QL23 Logger samen met uw %1</translation>
    </message>
    <message>
        <source>Make sure that the QORBs interface containing USB port is plugged in at the bottom of the %1.</source>
        <translation>Zorg ervoor dat de QORBs-interface met USB-poort onderaan de %1 is aangesloten.</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Verbind uw %1 met een USB-kabel type C met de pc waarop deze software draait</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Wacht enkele seconden tot het besturingssysteem uw aangesloten %1 heeft ingesteld</translation>
    </message>
    <message>
        <source>Firmware Update%1</source>
        <translation>Firmware-update%1</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Zet uw %1 in de updatemodus</translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation>Schakel uw %1 uit</translation>
    </message>
    <message>
        <source>Press and hold the right key (enter key) of your %1</source>
        <translation>Houd de rechtertoets (entertoets) van uw %1 ingedrukt</translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press the left key (back key) to start your %1 in update mode</source>
        <translation>Druk, terwijl u de rechtertoets van uw %1 ingedrukt houdt, op de linkertoets (terugtoets) om uw %1 in de updatemodus te starten</translation>
    </message>
    <message>
        <source>When your %1 shows a white screen which doesn&apos;t change, you successfully started your %1 in update mode</source>
        <translation>Als uw %1 een wit scherm toont dat niet verandert, hebt u uw %1 met succes in de updatemodus gestart</translation>
    </message>
    <message>
        <source>When your %1 does NOT show a static white screen, please redo the steps above</source>
        <translation>Als uw %1 GEEN vast wit scherm toont, herhaal dan de bovenstaande stappen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>Geen %1 gevonden.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Gebruik de originele (staalblauwe) USB-kabel.</translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation>Herhaal stap 2.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Firmware-update geslaagd</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>De firmware-update is met succes voltooid!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Koppel uw %1 los van de pc waarop deze software draait</translation>
    </message>
    <message>
        <source>Please press the left key (back key) for more than three seconds to power off your %1</source>
        <translation>Houd de linkertoets (terugtoets) langer dan drie seconden ingedrukt om uw %1 uit te schakelen</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Tijdens de firmware-update is een fout opgetreden</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Probeer het opnieuw</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Fout bij de verbinding met %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Er is een verbindingsfout opgetreden voordat de firmware-update was gestart</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Probeer het opnieuw vanaf het begin</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateQorbsModule</name>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-update</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Firmwarebestand gekozen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Please choose a firmware file first.</source>
        <translation>Kies eerst een firmwarebestand.</translation>
    </message>
    <message>
        <source>Selected firmware version already installed.</source>
        <translation>De gekozen firmwareversie is al geïnstalleerd.</translation>
    </message>
    <message>
        <source>Firmware update started!</source>
        <translation>Firmware-update gestart!</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Firmware-update geslaagd</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>De firmware-update is met succes voltooid!</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Tijdens de firmware-update is een fout opgetreden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Firmware update timed out.</source>
        <translation>Time-out bij de firmware-update.</translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation>Kies een firmwarebestand</translation>
    </message>
    <message>
        <source>Firmware files</source>
        <translation>Firmwarebestanden</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Apparaatinfo</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instructie</translation>
    </message>
    <message>
        <source>Connect to your QORBs module measurement device</source>
        <translation>Maak verbinding met uw meetinstrument met QORBs-module</translation>
    </message>
    <message>
        <source>When connected, you will see detailed information about your connected device</source>
        <translation>Na het verbinden ziet u gedetailleerde informatie over uw verbonden apparaat</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Kies de gewenste firmwareversie</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Start de update met de knop &apos;Update starten&apos;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversie</translation>
    </message>
    <message>
        <source>Fetch new versions</source>
        <translation>Nieuwe versies ophalen</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Uit bestand laden</translation>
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
        <translation>Nieuwe versies ophalen</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Uit bestand laden</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Stap %1</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Firmwarebestand gekozen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation>Firmware-update starten</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instructie</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Kies de gewenste firmwareversie</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Start de update met de knop &apos;Update starten&apos;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversie</translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation>Kies een firmwarebestand</translation>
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
        <translation>Firmware-update%1
BLE-module</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Verbind uw %1 met uw pc</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Zet uw %1 in de updatemodus</translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation>Schakel uw %1 in</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Verbind uw %1 met een USB-kabel type C met de pc waarop deze software draait</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Wacht enkele seconden tot het besturingssysteem uw aangesloten %1 heeft ingesteld</translation>
    </message>
    <message>
        <source>Navigate to Menu Settings -&gt; Bluetooth-Smart %1</source>
        <translation>Ga naar Menu Instellingen -&gt; Bluetooth-Smart %1</translation>
    </message>
    <message>
        <source>Activate menu point &quot;Bluetooth firmwareupdate&quot;</source>
        <translation>Activeer het menu-item &quot;Bluetooth firmwareupdate&quot;</translation>
    </message>
    <message>
        <source>When your %1 shows a static screen with update information you can start over</source>
        <translation>Als uw %1 een vast scherm met update-informatie toont, kunt u verdergaan</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>Geen %1 gevonden.</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation>Zorg ervoor dat de USB-kabel bovenaan de %1 is aangesloten.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Gebruik de originele (staalblauwe) USB-kabel.</translation>
    </message>
    <message>
        <source>Please redo step 1.</source>
        <translation>Herhaal stap 1.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Firmware-update geslaagd</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>De firmware-update is met succes voltooid!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Koppel uw %1 los van de pc waarop deze software draait</translation>
    </message>
    <message>
        <source>Toggle checkbox &quot;Bluetooth SMART active&quot; on your %1 and wait until &quot;FW-W&quot; is displayed</source>
        <translation>Zet het selectievakje &quot;Bluetooth SMART actief&quot; op uw %1 om en wacht tot &quot;FW-W&quot; wordt weergegeven</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Tijdens de firmware-update is een fout opgetreden</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Probeer het opnieuw</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Fout bij de verbinding met %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Er is een verbindingsfout opgetreden voordat de firmware-update was gestart</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Probeer het opnieuw vanaf het begin</translation>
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
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertmodus</translation>
    </message>
    <message>
        <source>Step 1: Connect hoses</source>
        <translation>Stap 1: slangen aansluiten</translation>
    </message>
    <message>
        <source>Connect the capillary hoses to the QORBs sens</source>
        <translation>Sluit de capillaire slangen aan op de QORBs sens</translation>
    </message>
    <message>
        <source>Blue hose on positive pressure connection</source>
        <translation>Blauwe slang op de overdrukaansluiting</translation>
    </message>
    <message>
        <source>white hose on negative pressure connection</source>
        <translation>witte slang op de onderdrukaansluiting</translation>
    </message>
    <message>
        <source>Step 2: Lay hoses</source>
        <translation>Stap 2: slangen leggen</translation>
    </message>
    <message>
        <source>Lay the white capillary hose (negative) through the window seal or door rebate to the outside</source>
        <translation>Leg de witte capillaire slang (onderdruk) via de raamafdichting of de deursponning naar buiten</translation>
    </message>
    <message>
        <source>Leave the blue capillary tube in the installation room</source>
        <translation>Laat de blauwe capillaire slang in de opstellingsruimte</translation>
    </message>
    <message>
        <source>Step 3: Set Zero point</source>
        <translation>Stap 3: nulpunt instellen</translation>
    </message>
    <message>
        <source>Please set the zero point when the window / door is open</source>
        <translation>Stel het nulpunt in terwijl het raam / de deur open is</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nulpunt</translation>
    </message>
    <message>
        <source>Step 4: Start measurement</source>
        <translation>Stap 4: meting starten</translation>
    </message>
    <message>
        <source>Switch on the fireplace and exhaust air system (maximum output) and open the window / door</source>
        <translation>Schakel het verbrandingstoestel en de afzuiginstallatie in (maximaal vermogen) en open het raam / de deur</translation>
    </message>
    <message>
        <source>Measurement procedure for 5 minutes</source>
        <translation>Meetverloop over 5 minuten</translation>
    </message>
    <message>
        <source>30 seconds with the window / door open (= zero line)</source>
        <translation>30 seconden met raam / deur open (= nullijn)</translation>
    </message>
    <message>
        <source>30 seconds with the window / door closed</source>
        <translation>30 seconden met raam / deur dicht</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Meetfase gestart</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Meetfase beëindigd</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Tijdens de meetfase is een fout opgetreden. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Measurement time reached</source>
        <translation>Meettijd bereikt</translation>
    </message>
    <message>
        <source>Do you want to stop current measurement?</source>
        <translation>Wilt u de lopende meting stoppen?</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druk</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Meettijd</translation>
    </message>
    <message>
        <source>Minimum pressure</source>
        <translation>Minimale druk</translation>
    </message>
    <message>
        <source>Maximum pressure</source>
        <translation>Maximale druk</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Waarde ontbreekt</translation>
    </message>
</context>
<context>
    <name>Applet::GasLeakage</name>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>Gaslekdetectie</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Sensor overloaded</source>
        <translation>Sensor overbelast</translation>
    </message>
    <message>
        <source>Gas sensor is overloaded. For restarting the sensor, please do the following steps:</source>
        <translation>De gassensor is overbelast. Voer de volgende stappen uit om de sensor opnieuw te starten:</translation>
    </message>
    <message>
        <source>Take the sensor to fresh air and wait for some seconds.</source>
        <translation>Breng de sensor in de buitenlucht en wacht enkele seconden.</translation>
    </message>
    <message>
        <source>Press and release the &quot;Power&quot; button of your measurement device and wait for the sensor to restart.</source>
        <translation>Druk kort op de knop &quot;Power&quot; van uw meetinstrument en wacht tot de sensor opnieuw is gestart.</translation>
    </message>
    <message>
        <source>Warning: Pressing the &quot;Power&quot; button of your measurement device while your sensor is still exposed to gas can cause sensor damage.</source>
        <translation>Waarschuwing: als u op de knop &quot;Power&quot; van uw meetinstrument drukt terwijl de sensor nog aan gas is blootgesteld, kan de sensor beschadigd raken.</translation>
    </message>
</context>
<context>
    <name>Applet::GenericData</name>
    <message>
        <source>Generic</source>
        <translation>Algemeen</translation>
    </message>
</context>
<context>
    <name>Applet::Humidity</name>
    <message>
        <source>Humidity</source>
        <translation>Vochtigheid</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Waarde ontbreekt</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Waarde ongeldig</translation>
    </message>
</context>
<context>
    <name>Applet::HydraulicBalancing</name>
    <message>
        <source>Enter name of local SkarVeth memory (e.g. device serial)</source>
        <translation>Naam van het lokale SkarVeth-geheugen invoeren (bijv. serienummer van het apparaat)</translation>
    </message>
    <message>
        <source>Hydraulic Balancing</source>
        <extracomment>Applet title</extracomment>
        <translation>Waterzijdig inregelen</translation>
    </message>
    <message>
        <source>Close the bypass on the measurement device by turning the wheel to the right</source>
        <translation>Sluit de bypass op het meetinstrument door het wieltje naar rechts te draaien</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertmodus</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Meetfase gestart</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Meetfase beëindigd</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Tijdens de meetfase is een fout opgetreden. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Negative pressure difference</source>
        <translation>Negatief drukverschil</translation>
    </message>
    <message>
        <source>Have the measuring hoses been correctly connected to the system and measuring device?</source>
        <translation>Zijn de meetslangen correct op de installatie en het meetinstrument aangesloten?</translation>
    </message>
    <message>
        <source>Is the valve flowing correctly?</source>
        <translation>Wordt de afsluiter in de juiste richting doorstroomd?</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Stap 1</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>Meetinstellingen</translation>
    </message>
    <message>
        <source>The valve catalogue holds sample values, not the manufacturers&apos; figures. Check the Kvs value against the data sheet of the valve.</source>
        <translation>De afsluitercatalogus bevat voorbeeldwaarden, niet de gegevens van de fabrikanten. Controleer de Kvs-waarde aan de hand van het gegevensblad van de afsluiter.</translation>
    </message>
    <message>
        <source>Select valve manufacturer</source>
        <translation>Fabrikant afsluiter kiezen</translation>
    </message>
    <message>
        <source>Select valve type</source>
        <translation>Type afsluiter kiezen</translation>
    </message>
    <message>
        <source>Select valve design</source>
        <translation>Uitvoering afsluiter kiezen</translation>
    </message>
    <message>
        <source>Kvs value for flow measurement</source>
        <extracomment>Kvs = flow factor. Don&apos;t change until absolutely sure.</extracomment>
        <translation>Kvs-waarde voor debietmeting</translation>
    </message>
    <message>
        <source>Minimum differential pressure [kPa]</source>
        <translation>Minimale verschildruk [kPa]</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Stap 2</translation>
    </message>
    <message>
        <source>Connect measurement device to system</source>
        <translation>Meetinstrument op de installatie aansluiten</translation>
    </message>
    <message>
        <source>Connect measurement device with system you want to test</source>
        <translation>Sluit het meetinstrument aan op de te beproeven installatie</translation>
    </message>
    <message>
        <source>Step 3</source>
        <extracomment>Vent = Remove air from system</extracomment>
        <translation>Stap 3</translation>
    </message>
    <message>
        <source>Vent the pressure system</source>
        <translation>Druksysteem ontluchten</translation>
    </message>
    <message>
        <source>Open the bypass on the measurement device by turning the wheel to the left</source>
        <translation>Open de bypass op het meetinstrument door het wieltje naar links te draaien</translation>
    </message>
    <message>
        <source>Wait until the connecting hoses are vented</source>
        <translation>Wacht tot de verbindingsslangen ontlucht zijn</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>Stap 4</translation>
    </message>
    <message>
        <source>Set Zero Point</source>
        <translation>Nulpunt instellen</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nulpunt</translation>
    </message>
    <message>
        <source>Please set the zero point while bypass is opened</source>
        <translation>Stel het nulpunt in terwijl de bypass open is</translation>
    </message>
    <message>
        <source>Step 5</source>
        <translation>Stap 5</translation>
    </message>
    <message>
        <source>Close bypass on measurement device</source>
        <translation>Bypass op het meetinstrument sluiten</translation>
    </message>
    <message>
        <source>Start the measurement</source>
        <translation>Start de meting</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Voorbereiding</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Voorbereiding</translation>
    </message>
    <message>
        <source>Open all consumers</source>
        <translation>Alle verbruikers openen</translation>
    </message>
    <message>
        <source>Set the pump to proportional mode</source>
        <translation>Pomp op proportionele drukregeling zetten</translation>
    </message>
    <message>
        <source>Preset all valves to a theoretical pressure loss of 10 kPa</source>
        <translation>Alle afsluiters voorinstellen op een berekend drukverlies van 10 kPa</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meting</translation>
    </message>
    <message>
        <source>Valve settings</source>
        <translation>Afsluiterinstellingen</translation>
    </message>
    <message>
        <source>Modify valve setting for correct flow measurement</source>
        <translation>Afsluiterinstelling wijzigen voor een juiste debietmeting</translation>
    </message>
    <message>
        <source>Current valve setting</source>
        <translation>Huidige afsluiterinstelling</translation>
    </message>
    <message>
        <source>Current Kv value from valve setting</source>
        <translation>Huidige Kv-waarde uit de afsluiterinstelling</translation>
    </message>
    <message>
        <source>Start balancing by adjusting the flow of the valve</source>
        <translation>Begin met inregelen door het debiet van de afsluiter in te stellen</translation>
    </message>
    <message>
        <source>Stop measurement when flow value is correct</source>
        <translation>Stop de meting als het debiet juist is</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druk</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Debiet</translation>
    </message>
    <message>
        <source>Valve adjustment results</source>
        <translation>Resultaten afsluiterinstelling</translation>
    </message>
    <message>
        <source>Enter results of valve adjustment</source>
        <translation>Resultaten van de afsluiterinstelling invoeren</translation>
    </message>
    <message>
        <source>Manual volume flow</source>
        <translation>Handmatige volumestroom</translation>
    </message>
    <message>
        <source>Enter volume flow in [m³/h]</source>
        <translation>Volumestroom invoeren in [m³/h]</translation>
    </message>
    <message>
        <source>Kvs value not valid</source>
        <translation>Kvs-waarde ongeldig</translation>
    </message>
    <message>
        <source>Please set a valid Kvs value before proceeding. Value must be greater than 0.</source>
        <translation>Stel een geldige Kvs-waarde in voordat u verdergaat. De waarde moet groter zijn dan 0.</translation>
    </message>
    <message>
        <source>The valve catalogue could not be read: no valve can be chosen. Enter the Kvs value of the valve by hand.</source>
        <translation>De afsluitercatalogus kon niet worden gelezen: er kan geen afsluiter worden gekozen. Voer de Kvs-waarde van de afsluiter handmatig in.</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Geen selectie</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Waarde ontbreekt</translation>
    </message>
    <message>
        <source>Valve description</source>
        <translation>Beschrijving afsluiter</translation>
    </message>
    <message>
        <source>Manual flow value</source>
        <translation>Handmatig debiet</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabrikant</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Uitvoering</translation>
    </message>
    <message>
        <source>Kvs value</source>
        <translation>Kvs-waarde</translation>
    </message>
    <message>
        <source>Min diff. pressure</source>
        <translation>Min. verschildruk</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Instelling</translation>
    </message>
</context>
<context>
    <name>Applet::HygieneFlushing</name>
    <message>
        <source>Hygiene Flushing</source>
        <translation>Hygiënisch spoelen</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Enter a number greater than 0</source>
        <translation>Voer een getal groter dan 0 in</translation>
    </message>
    <message>
        <source>Step 1: Measurement settings</source>
        <translation>Stap 1: meetinstellingen</translation>
    </message>
    <message>
        <source>Water line type</source>
        <translation>Type waterleiding</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Meetmodus</translation>
    </message>
    <message>
        <source>Maximum measurement volume [l]</source>
        <translation>Maximaal meetvolume [l]</translation>
    </message>
    <message>
        <source>Maximum measurement duration [s]</source>
        <translation>Maximale meetduur [s]</translation>
    </message>
    <message>
        <source>Temperature range for constancy [K]</source>
        <translation>Temperatuurbereik voor constantheid [K]</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>Stap 2: meting starten</translation>
    </message>
    <message>
        <source>Start hygiene flushing</source>
        <translation>Hygiënisch spoelen starten</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertmodus</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>Meetvolume bereikt</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement volume has been reached</source>
        <translation>De meting is gestopt omdat het ingevoerde meetvolume is bereikt</translation>
    </message>
    <message>
        <source>Measurement duration reached</source>
        <translation>Meetduur bereikt</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement duration has been reached</source>
        <translation>De meting is gestopt omdat de ingevoerde meetduur is bereikt</translation>
    </message>
    <message>
        <source>Temperature constancy reached</source>
        <translation>Temperatuurconstantheid bereikt</translation>
    </message>
    <message>
        <source>Temperature constancy has been reached. Do you want to finish the measurement?</source>
        <translation>De temperatuurconstantheid is bereikt. Wilt u de meting beëindigen?</translation>
    </message>
    <message>
        <source>Measurement is invalid because valid volume cannot be determinated</source>
        <translation>De meting is ongeldig omdat er geen geldig volume kan worden bepaald</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Volumestroom</translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation>KW (koud drinkwater)</translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation>WW (warm drinkwater)</translation>
    </message>
    <message>
        <source>NPW (non-potable water)</source>
        <translation>NDW (niet-drinkwater)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Temperature constancy</source>
        <translation>Temperatuurconstantheid</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Aanvullende informatie</translation>
    </message>
    <message>
        <source>Maximum volume</source>
        <translation>Maximaal volume</translation>
    </message>
    <message>
        <source>Maximum duration</source>
        <translation>Maximale duur</translation>
    </message>
    <message>
        <source>Maximum temperature difference</source>
        <translation>Maximaal temperatuurverschil</translation>
    </message>
</context>
<context>
    <name>Applet::LeakageRate</name>
    <message>
        <source>Leakage Rate Test</source>
        <translation>Lekdebietmeting</translation>
    </message>
    <message>
        <source>Start process</source>
        <translation>Proces starten</translation>
    </message>
    <message>
        <source>Confirm changes</source>
        <translation>Wijzigingen bevestigen</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>Meting stoppen</translation>
    </message>
    <message>
        <source>Assume volume</source>
        <translation>Volume overnemen</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Wijzigingen verwerpen</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>Meting annuleren</translation>
    </message>
    <message>
        <source>Restart measurement</source>
        <translation>Meting opnieuw starten</translation>
    </message>
    <message>
        <source>Enter your reference volume</source>
        <translation>Voer uw referentievolume in</translation>
    </message>
    <message>
        <source>Change the line volume by removing the reference volume (carefully pull the syringe) and confirm</source>
        <translation>Wijzig het leidingvolume door het referentievolume te onttrekken (spuit voorzichtig optrekken) en bevestig</translation>
    </message>
    <message>
        <source>Wait for compensation time</source>
        <translation>Vereffeningstijd afwachten</translation>
    </message>
    <message>
        <source>Accept measurement or restart</source>
        <translation>Meting overnemen of opnieuw starten</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>For correct measurement a valid line volume is needed!</source>
        <translation>Voor een correcte meting is een geldig leidingvolume nodig!</translation>
    </message>
    <message>
        <source>Stabilization phase started</source>
        <translation>Stabilisatiefase gestart</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Meetfase gestart</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Meetfase beëindigd</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>Tijdens de stabilisatiefase is een fout opgetreden. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Tijdens de meetfase is een fout opgetreden. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Volume determination ended</source>
        <translation>Volumebepaling beëindigd</translation>
    </message>
    <message>
        <source>Volume determination is not possible! Pressure difference is too low.</source>
        <translation>Volumebepaling niet mogelijk! Het drukverschil is te klein.</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druk</translation>
    </message>
    <message>
        <source>Volume determination</source>
        <translation>Volumebepaling</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Start pressure [hPa]</source>
        <translation>Begindruk [hPa]</translation>
    </message>
    <message>
        <source>End pressure [hPa]</source>
        <translation>Einddruk [hPa]</translation>
    </message>
    <message>
        <source>Determined gas line volume [l]</source>
        <translation>Bepaald gasleidingvolume [l]</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Stap 1: nulpunt instellen</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nulpunt</translation>
    </message>
    <message>
        <source>Open the impression valve on the measuring device before setting the zero point</source>
        <translation>Open het drukventiel op het meetinstrument voordat u het nulpunt instelt</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Stel het nulpunt in terwijl er geen druk op het meetinstrument staat</translation>
    </message>
    <message>
        <source>Step 2: Apply test pressure</source>
        <translation>Stap 2: beproevingsdruk opbouwen</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>Beproevingsmedium kiezen</translation>
    </message>
    <message>
        <source>Choose operating pressure from list</source>
        <translation>Bedrijfsdruk uit de lijst kiezen</translation>
    </message>
    <message>
        <source>Test pressure [hPa]</source>
        <translation>Beproevingsdruk [hPa]</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>Sluit het meetinstrument aan op de te beproeven installatie</translation>
    </message>
    <message>
        <source>Apply test pressure to system and start measurement</source>
        <translation>Beproevingsdruk op de installatie opbouwen en meting starten</translation>
    </message>
    <message>
        <source>Step 3: Volume determination</source>
        <translation>Stap 3: volumebepaling</translation>
    </message>
    <message>
        <source>Please choose between manual volume input or automatic volume determination of the gas line</source>
        <translation>Kies tussen handmatige volume-invoer en automatische volumebepaling van de gasleiding</translation>
    </message>
    <message>
        <source>Manual volume input</source>
        <translation>Handmatige volume-invoer</translation>
    </message>
    <message>
        <source>Automatic volume determination</source>
        <translation>Automatische volumebepaling</translation>
    </message>
    <message>
        <source>Gas line volume [l]</source>
        <translation>Gasleidingvolume [l]</translation>
    </message>
    <message>
        <source>Reference volume [ml]</source>
        <translation>Referentievolume [ml]</translation>
    </message>
    <message>
        <source>Step 4: Measurement settings</source>
        <translation>Stap 4: meetinstellingen</translation>
    </message>
    <message>
        <source>After automatic volume determination add the formerly removed reference volume again to the line volume (carefully push the syringe)</source>
        <translation>Voeg na de automatische volumebepaling het eerder onttrokken referentievolume weer toe aan het leidingvolume (spuit voorzichtig indrukken)</translation>
    </message>
    <message>
        <source>Stabilization Time [min]</source>
        <translation>Stabilisatietijd [min]</translation>
    </message>
    <message>
        <source>Measurement Time [min]</source>
        <translation>Meettijd [min]</translation>
    </message>
    <message>
        <source>Reference operating pressure [hPa]</source>
        <translation>Referentiebedrijfsdruk [hPa]</translation>
    </message>
    <message>
        <source>Step 5: Start measurement</source>
        <translation>Stap 5: meting starten</translation>
    </message>
    <message>
        <source>Start leakage rate test</source>
        <translation>Lekdebietmeting starten</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Voorbereiding</translation>
    </message>
    <message>
        <source>Preparation data</source>
        <translation>Voorbereidingsgegevens</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilisatie</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meting</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Lucht</translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation>Aardgas</translation>
    </message>
    <message>
        <source>Unlimited usability</source>
        <translation>Onbeperkt bruikbaar</translation>
    </message>
    <message>
        <source>Reduced usability (check system within 4 weeks)</source>
        <translation>Beperkt bruikbaar (installatie binnen 4 weken controleren)</translation>
    </message>
    <message>
        <source>No usability (system must be taken out of operation immediately)</source>
        <translation>Niet bruikbaar (installatie moet onmiddellijk buiten bedrijf worden gesteld)</translation>
    </message>
    <message>
        <source>Start pressure</source>
        <translation>Begindruk</translation>
    </message>
    <message>
        <source>No result</source>
        <translation>Geen resultaat</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>Einddruk</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Aanvullende informatie</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Beproevingsmedium</translation>
    </message>
    <message>
        <source>Reference operating pressure</source>
        <translation>Referentiebedrijfsdruk</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>Stabilisatietijd</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Meettijd</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>Maximale stabilisatietijd</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>Maximale meettijd</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Waarde ontbreekt</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Waarde ongeldig</translation>
    </message>
</context>
<context>
    <name>Applet::LoadTest</name>
    <message>
        <source>Load Test</source>
        <translation>Belastingsbeproeving</translation>
    </message>
</context>
<context>
    <name>Applet::NormativePressureTests</name>
    <message>
        <source>Normative pressure tests</source>
        <translation>Genormeerde drukbeproevingen</translation>
    </message>
    <message>
        <source>Pressure test preparations</source>
        <translation>Voorbereiding drukbeproeving</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Enter a valid test pressure before starting.</source>
        <translation>Voer vóór het starten een geldige beproevingsdruk in.</translation>
    </message>
    <message>
        <source>Before continuing apply selected test pressure to pressure system!</source>
        <translation>Breng vóór het verdergaan de gekozen beproevingsdruk op het systeem aan!</translation>
    </message>
    <message>
        <source>%1 preparations</source>
        <translation>Voorbereiding: %1</translation>
    </message>
    <message>
        <source>nominal size</source>
        <translation>nominale diameter</translation>
    </message>
    <message>
        <source>line material</source>
        <translation>leidingmateriaal</translation>
    </message>
    <message>
        <source>pipelines</source>
        <translation>leidingen</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1 kiezen</translation>
    </message>
    <message>
        <source>Before removing the hoses, carefully release the pressure in the system</source>
        <translation>Laat de druk in het systeem voorzichtig af voordat u de slangen verwijdert</translation>
    </message>
    <message>
        <source>Field of usage</source>
        <translation>Toepassingsgebied</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Beproevingsmedium</translation>
    </message>
    <message>
        <source>Operating pressure</source>
        <translation>Bedrijfsdruk</translation>
    </message>
    <message>
        <source>Select operating pressure</source>
        <translation>Bedrijfsdruk kiezen</translation>
    </message>
    <message>
        <source>Test pressure</source>
        <translation>Beproevingsdruk</translation>
    </message>
    <message>
        <source>Default is</source>
        <translation>Standaard is</translation>
    </message>
    <message>
        <source>enter valid value</source>
        <translation>geldige waarde invoeren</translation>
    </message>
    <message>
        <source>value valid</source>
        <translation>waarde geldig</translation>
    </message>
    <message>
        <source>Pressurize system with set test pressure: %1</source>
        <translation>Systeem op de ingestelde beproevingsdruk brengen: %1</translation>
    </message>
    <message>
        <source>Start measurement after applying test pressure</source>
        <translation>Start de meting na het opbouwen van de beproevingsdruk</translation>
    </message>
    <message>
        <source>Select field of usage</source>
        <translation>Toepassingsgebied kiezen</translation>
    </message>
    <message>
        <source>Select pressure test for %1</source>
        <translation>Drukbeproeving voor %1 kiezen</translation>
    </message>
    <message>
        <source>Device status</source>
        <translation>Apparaatstatus</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation>Aardgas</translation>
    </message>
    <message>
        <source>Drinking water dry</source>
        <translation>Drinkwater droog</translation>
    </message>
    <message>
        <source>Drinking water wet</source>
        <translation>Drinkwater nat</translation>
    </message>
    <message>
        <source>Heating and cooling systems dry</source>
        <translation>Verwarmings- en koelinstallaties droog</translation>
    </message>
    <message>
        <source>Heating and cooling systems wet</source>
        <translation>Verwarmings- en koelinstallaties nat</translation>
    </message>
    <message>
        <source>Water pipe dry</source>
        <translation>Waterleiding droog</translation>
    </message>
    <message>
        <source>Water pipe wet</source>
        <translation>Waterleiding nat</translation>
    </message>
    <message>
        <source>LPG systems</source>
        <translation>LPG-installaties</translation>
    </message>
    <message>
        <source>DVGW TRGI load test</source>
        <translation>DVGW TRGI belastingsbeproeving</translation>
    </message>
    <message>
        <source>DVGW TRGI tightness test</source>
        <translation>DVGW TRGI dichtheidsbeproeving</translation>
    </message>
    <message>
        <source>SVGW-G2 pressure measurement</source>
        <translation>SVGW-G2 drukmeting</translation>
    </message>
    <message>
        <source>ÖVGW-G K63 tightness test</source>
        <translation>ÖVGW-G K63 dichtheidsbeproeving</translation>
    </message>
    <message>
        <source>ZVSHK tightness test dry</source>
        <translation>ZVSHK dichtheidsbeproeving droog</translation>
    </message>
    <message>
        <source>ZVSHK load test dry</source>
        <translation>ZVSHK belastingsbeproeving droog</translation>
    </message>
    <message>
        <source>SVGW tightness test</source>
        <translation>SVGW dichtheidsbeproeving</translation>
    </message>
    <message>
        <source>ZVSHK solidity test wet</source>
        <translation>ZVSHK sterktebeproeving nat</translation>
    </message>
    <message>
        <source>ZVSHK tightness test wet</source>
        <translation>ZVSHK dichtheidsbeproeving nat</translation>
    </message>
    <message>
        <source>SVGW solidity test</source>
        <translation>SVGW sterktebeproeving</translation>
    </message>
    <message>
        <source>SVGW end test</source>
        <translation>SVGW eindbeproeving</translation>
    </message>
    <message>
        <source>BTGA tightness test dry</source>
        <translation>BTGA dichtheidsbeproeving droog</translation>
    </message>
    <message>
        <source>BTGA load test dry</source>
        <translation>BTGA belastingsbeproeving droog</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test dry</source>
        <translation>DIN EN 1264-4 dichtheidsbeproeving droog</translation>
    </message>
    <message>
        <source>Suissetec tightness test</source>
        <translation>Suissetec dichtheidsbeproeving</translation>
    </message>
    <message>
        <source>Suissetec solidity test</source>
        <translation>Suissetec sterktebeproeving</translation>
    </message>
    <message>
        <source>BTGA load test wet</source>
        <translation>BTGA belastingsbeproeving nat</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test wet</source>
        <translation>DIN EN 1264-4 dichtheidsbeproeving nat</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 load test dry</source>
        <translation>ÖN B 2531:2019 belastingsbeproeving droog</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 tightness test dry</source>
        <translation>ÖN B 2531:2019 dichtheidsbeproeving droog</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 drukbeproeving nat</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / EN 806-4:2010 drukbeproeving nat</translation>
    </message>
    <message>
        <source>DVFG-TRF solidity test</source>
        <translation>DVFG-TRF sterktebeproeving</translation>
    </message>
    <message>
        <source>DVFG-TRF tightness test</source>
        <translation>DVFG-TRF dichtheidsbeproeving</translation>
    </message>
    <message>
        <source>air</source>
        <translation>lucht</translation>
    </message>
    <message>
        <source>inert gas</source>
        <translation>inert gas</translation>
    </message>
    <message>
        <source>water</source>
        <translation>water</translation>
    </message>
    <message>
        <source>propane</source>
        <translation>propaan</translation>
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
        <translation>Staal</translation>
    </message>
    <message>
        <source>PE</source>
        <translation>PE</translation>
    </message>
    <message>
        <source>Supply line per 1m³</source>
        <translation>Toevoerleiding per 1 m³</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (10 min)</source>
        <translation>Aansluitleiding &lt; 0,4 m³ (10 min)</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (60 min)</source>
        <translation>Aansluitleiding &lt; 0,4 m³ (60 min)</translation>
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
        <translation>bedrijfsdruk, max. 6 bar</translation>
    </message>
    <message>
        <source>Metal, multilayer composite and PVC piping</source>
        <translation>Leidingen van metaal, meerlagencomposiet en PVC</translation>
    </message>
    <message>
        <source>PP, PE, PE-X, PB pipelines (as well as combined metal and multilayer composite pipelines)</source>
        <translation>Leidingen van PP, PE, PE-X, PB (en gecombineerde leidingen van metaal en meerlagencomposiet)</translation>
    </message>
    <message>
        <source>operating pressure</source>
        <translation>bedrijfsdruk</translation>
    </message>
    <message>
        <source>1.3 x max. operating pressure</source>
        <translation>1,3 x max. bedrijfsdruk</translation>
    </message>
    <message>
        <source>Pipelines not buried</source>
        <translation>Leidingen niet ingegraven</translation>
    </message>
    <message>
        <source>Pipelines partially or completely buried</source>
        <translation>Leidingen gedeeltelijk of volledig ingegraven</translation>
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
        <translation>Drukverlies</translation>
    </message>
</context>
<context>
    <name>Applet::Pressure</name>
    <message>
        <source>Pressure</source>
        <translation>Druk</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nulpunt</translation>
    </message>
</context>
<context>
    <name>Applet::ProjectManagementApplet</name>
    <message>
        <source>Project Management</source>
        <extracomment>Applet title</extracomment>
        <translation>Projectbeheer</translation>
    </message>
</context>
<context>
    <name>Applet::Pyrovane</name>
    <message>
        <source>Water in device</source>
        <translation>Water in apparaat</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>Er is water in de behuizing van het meetinstrument binnengedrongen. Stuur het meetinstrument ter controle naar uw dichtstbijzijnde servicepartner.</translation>
    </message>
    <message>
        <source>Pyrovane R2/R2x</source>
        <translation>Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Volumestroom</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Waarde ontbreekt</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Q-flow</source>
        <translation>Warmtestroom</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Meettijd</translation>
    </message>
    <message>
        <source>Temperature end</source>
        <translation>Temperatuur einde</translation>
    </message>
    <message>
        <source>Temperature start</source>
        <translation>Temperatuur begin</translation>
    </message>
</context>
<context>
    <name>Applet::QRCode</name>
    <message>
        <source>QR%1Code</source>
        <translation>QR%1Code</translation>
    </message>
    <message>
        <source>QORBs®%1device</source>
        <translation>QORBs®%1apparaat</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>The camera scanner could not be loaded. Please install the program again.</source>
        <translation>De camerascanner kon niet worden geladen. Installeer het programma opnieuw.</translation>
    </message>
    <message>
        <source>Hold the QR code of the measuring instrument in front of the camera.</source>
        <translation>Houd de QR-code van het meetinstrument voor de camera.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Fill in your reason for the service request</source>
        <translation>Vul de reden voor de serviceaanvraag in</translation>
    </message>
    <message>
        <source>Share the information as pdf file</source>
        <translation>Deel de gegevens als PDF-bestand</translation>
    </message>
    <message>
        <source>Send the pdf file to your local service partner</source>
        <translation>Stuur het PDF-bestand naar uw lokale servicepartner</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>QORBs®%1device is not supported by this applet. Please use our app &quot;Tamvorin pulse&quot; instead.</source>
        <translation>QORBs®%1apparaten worden niet ondersteund door deze applet. Gebruik in plaats daarvan onze app &quot;Tamvorin pulse&quot;.</translation>
    </message>
    <message>
        <source>SkarVeth measurement devices are not supported by this applet. Please use our app &quot;Tamvorin link&quot; instead.</source>
        <translation>SkarVeth-meetinstrumenten worden niet ondersteund door deze applet. Gebruik in plaats daarvan onze app &quot;Tamvorin link&quot;.</translation>
    </message>
    <message>
        <source>QR Code not compatible with this applet.</source>
        <translation>QR-code niet compatibel met deze applet.</translation>
    </message>
    <message>
        <source>QR Code error</source>
        <translation>QR-codefout</translation>
    </message>
</context>
<context>
    <name>Applet::RemoteControl</name>
    <message>
        <source>Remote Control</source>
        <translation>Afstandsbediening</translation>
    </message>
</context>
<context>
    <name>Applet::Settings</name>
    <message>
        <source>Settings</source>
        <extracomment>Applet title</extracomment>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Service company values saved</source>
        <translation>Gegevens servicebedrijf opgeslagen</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Servicebedrijf</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>Database importeren/exporteren</translation>
    </message>
    <message>
        <source>Logo size and format</source>
        <translation>Logoformaat en -type</translation>
    </message>
    <message>
        <source>Max. size: 45 x 11 mm (auto scale for bigger logos)</source>
        <translation>Max. grootte: 45 x 11 mm (grotere logo&apos;s worden automatisch geschaald)</translation>
    </message>
    <message>
        <source>Image formats: BMP, JPG, PNG</source>
        <translation>Afbeeldingsformaten: BMP, JPG, PNG</translation>
    </message>
    <message>
        <source>The signature could not be saved; the signature saved before stays.</source>
        <translation>De handtekening kon niet worden opgeslagen; de eerder opgeslagen handtekening blijft behouden.</translation>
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
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>graph data</source>
        <translation>grafiekgegevens</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Opgeslagen als %1</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Data Console</source>
        <translation>Dataconsole</translation>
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
        <translation>Meetprogramma</translation>
    </message>
</context>
<context>
    <name>Applet::Temperature</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>(T2 - T1)</source>
        <translation>(T2 - T1)</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Waarde ontbreekt</translation>
    </message>
</context>
<context>
    <name>Applet::TemperatureProfile</name>
    <message>
        <source>Temperature profile</source>
        <translation>Temperatuurprofiel</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>The Pyrovane R2/R2x should be rinsed again with cold water from the previous tapping point after EVERY PWH measurement</source>
        <translation>De Pyrovane R2/R2x moet na ELKE WW-meting opnieuw worden gespoeld met koud water van het vorige tappunt</translation>
    </message>
    <message>
        <source>Start conditions</source>
        <translation>Startvoorwaarden</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>Houd de Pyrovane R2/R2x verticaal onder het tappunt</translation>
    </message>
    <message>
        <source>Slightly turn on the cold water at the tapping point and press the &quot;Start PWC measurement&quot; button to start the measurement.</source>
        <translation>Draai het koude water aan het tappunt een beetje open en druk op de knop &apos;KW-meting starten&apos; om de meting te starten.</translation>
    </message>
    <message>
        <source>Alternatively, the power button on the Pyrovane R2/R2x can be used to start the measurement</source>
        <translation>De meting kan ook worden gestart met de aan/uit-knop van de Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Then turn on the cold water fully at the tapping point</source>
        <translation>Draai daarna het koude water aan het tappunt volledig open</translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation>KW (koud drinkwater)</translation>
    </message>
    <message>
        <source>Start PWH</source>
        <translation>WW starten</translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation>WW (warm drinkwater)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>PWC measurement started</source>
        <translation>KW-meting gestart</translation>
    </message>
    <message>
        <source>PWH measurement started</source>
        <translation>WW-meting gestart</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Meetfase beëindigd</translation>
    </message>
    <message>
        <source>An error occured during cold water measurement. Please try again.</source>
        <translation>Tijdens de koudwatermeting is een fout opgetreden. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>An error occured during hot water measurement. Please try again.</source>
        <translation>Tijdens de warmwatermeting is een fout opgetreden. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>Meetvolume bereikt</translation>
    </message>
    <message>
        <source>5 liters have been reached</source>
        <translation>5 liter is bereikt</translation>
    </message>
    <message>
        <source>To start the PWH (hot water) measurement, slightly turn on the hot water and press the &quot;Start PWH measurement&quot; button</source>
        <translation>Om de WW-meting (warm water) te starten, draait u het warme water een beetje open en drukt u op de knop &apos;WW-meting starten&apos;</translation>
    </message>
    <message>
        <source>Alternatively, press the power button on the Pyrovane R2/R2x</source>
        <translation>U kunt ook op de aan/uit-knop van de Pyrovane R2/R2x drukken</translation>
    </message>
    <message>
        <source>Then turn on the hot water fully at the tapping point</source>
        <translation>Draai daarna het warme water aan het tappunt volledig open</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>Pas op voor verbranding door uitstromend water</translation>
    </message>
    <message>
        <source>Press the &quot;Stop measurement&quot; button to end the measurement</source>
        <translation>Druk op de knop &apos;Meting stoppen&apos; om de meting te beëindigen</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Volumestroom</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Cold water temperature</source>
        <translation>Koudwatertemperatuur</translation>
    </message>
    <message>
        <source>Hot water temperature</source>
        <translation>Warmwatertemperatuur</translation>
    </message>
    <message>
        <source>Temperature at %1 l</source>
        <translation>Temperatuur bij %1 l</translation>
    </message>
    <message>
        <source>Duration for %1 l</source>
        <translation>Duur voor %1 l</translation>
    </message>
    <message>
        <source>Temperature after 30s</source>
        <translation>Temperatuur na 30 s</translation>
    </message>
</context>
<context>
    <name>Applet::ThermalDisinfection</name>
    <message>
        <source>Thermal disinfection</source>
        <translation>Thermische desinfectie</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Step 1: Preparations</source>
        <translation>Stap 1: voorbereiding</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>Houd de Pyrovane R2/R2x verticaal onder het tappunt</translation>
    </message>
    <message>
        <source>Turn the water tap on hot</source>
        <translation>Zet de kraan op heet</translation>
    </message>
    <message>
        <source>Turn on the hot water and start the measurement</source>
        <translation>Draai het hete water open en start de meting</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>Pas op voor verbranding door uitstromend water</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>Stap 2: meting starten</translation>
    </message>
    <message>
        <source>Thermal disinfection requires a water temperature of 70 °C and a rinsing time of 3 minutes</source>
        <translation>Thermische desinfectie vereist een watertemperatuur van 70 °C en een spoeltijd van 3 minuten</translation>
    </message>
    <message>
        <source>Start thermal disinfection</source>
        <translation>Thermische desinfectie starten</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Volumestroom</translation>
    </message>
    <message>
        <source>Thermal disinfection complete</source>
        <translation>Thermische desinfectie voltooid</translation>
    </message>
    <message>
        <source>Thermal disinfection minimum duration has been reached. Do you want to finish the measurement?</source>
        <translation>De minimale duur van de thermische desinfectie is bereikt. Wilt u de meting beëindigen?</translation>
    </message>
    <message>
        <source>Water in device</source>
        <translation>Water in apparaat</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>Er is water in de behuizing van het meetinstrument binnengedrongen. Stuur het meetinstrument ter controle naar uw dichtstbijzijnde servicepartner.</translation>
    </message>
    <message>
        <source>Duration from</source>
        <translation>Duur vanaf</translation>
    </message>
</context>
<context>
    <name>Applet::Tightness</name>
    <message>
        <source>Stabilization phase started</source>
        <translation>Stabilisatiefase gestart</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Meetfase gestart</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Meetfase beëindigd</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>Tijdens de stabilisatiefase is een fout opgetreden. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Tijdens de meetfase is een fout opgetreden. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertmodus</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druk</translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <translation>
            <numerusform>minuut</numerusform>
            <numerusform>minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Stap 1: nulpunt instellen</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nulpunt</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Stel het nulpunt in terwijl er geen druk op het meetinstrument staat</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>Stap 2: meetinstellingen</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>Beproevingsmedium kiezen</translation>
    </message>
    <message>
        <source>Select line volume</source>
        <translation>Leidingvolume kiezen</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>Stabilisatietijd</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Meettijd</translation>
    </message>
    <message>
        <source>Allowed Pressure Loss</source>
        <translation>Toelaatbaar drukverlies</translation>
    </message>
    <message>
        <source>Step 3: Connect device to system</source>
        <translation>Stap 3: apparaat op de installatie aansluiten</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>Sluit het meetinstrument aan op de te beproeven installatie</translation>
    </message>
    <message>
        <source>Step 4: Pressurize</source>
        <translation>Stap 4: druk opbouwen</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilisatie</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meting</translation>
    </message>
    <message>
        <source>Tightness Test</source>
        <translation>Dichtheidsbeproeving</translation>
    </message>
    <message>
        <source>Select test object</source>
        <translation>Beproevingsobject kiezen</translation>
    </message>
    <message>
        <source>Pressurize System and start measurement</source>
        <translation>Installatie onder druk zetten en meting starten</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Voorbereiding</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Aanvullende informatie</translation>
    </message>
    <message>
        <source>Drinking water pipe</source>
        <translation>Drinkwaterleiding</translation>
    </message>
    <message>
        <source>Heating pipe</source>
        <translation>Verwarmingsleiding</translation>
    </message>
    <message>
        <source>Underfloor heating</source>
        <translation>Vloerverwarming</translation>
    </message>
    <message>
        <source>Gas pipe</source>
        <translation>Gasleiding</translation>
    </message>
    <message>
        <source>Oil pipe</source>
        <translation>Olieleiding</translation>
    </message>
    <message>
        <source>Sewage pipe</source>
        <translation>Rioolleiding</translation>
    </message>
    <message>
        <source>Solar pipe</source>
        <translation>Solarleiding</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Lucht</translation>
    </message>
    <message>
        <source>Inert gas</source>
        <translation>Inert gas</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Water</translation>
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
        <translation>Begindruk</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>Einddruk</translation>
    </message>
    <message>
        <source>Line volume</source>
        <translation>Leidingvolume</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Waarde ontbreekt</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>Maximale stabilisatietijd</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>Maximale meettijd</translation>
    </message>
    <message>
        <source>Test object</source>
        <translation>Beproevingsobject</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Beproevingsmedium</translation>
    </message>
</context>
<context>
    <name>Applet::Tutorial</name>
    <message>
        <source>Back to overview</source>
        <translation>Terug naar overzicht</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <extracomment>Applet title</extracomment>
        <translation>Handleiding</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>Connect QORBs</source>
        <translation>QORBs verbinden</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>Eenheid wijzigen</translation>
    </message>
    <message>
        <source>Share data</source>
        <translation>Gegevens delen</translation>
    </message>
    <message>
        <source>For switching on, press and hold down for two seconds the multi-purpose key of the QORBs device.</source>
        <translation>Houd om in te schakelen de multifunctionele toets van het QORBs-apparaat twee seconden ingedrukt.</translation>
    </message>
    <message>
        <source>The flashing blue LED indicates the search for a Bluetooth Smart connection.</source>
        <translation>De knipperende blauwe led geeft aan dat er naar een Bluetooth Smart-verbinding wordt gezocht.</translation>
    </message>
    <message>
        <source>Choose your type of measurement device.</source>
        <translation>Kies het type van uw meetinstrument.</translation>
    </message>
    <message>
        <source>Start search for the device. The QORBs must be on while the search is running.</source>
        <translation>Start het zoeken naar het apparaat. De QORBs moet tijdens het zoeken ingeschakeld zijn.</translation>
    </message>
    <message>
        <source>Select the required QORBs. When the connection is established, the colour of the LED at the QORBs LED changes from blue to green.</source>
        <translation>Kies de gewenste QORBs. Zodra de verbinding tot stand is gebracht, verandert de kleur van de led op de QORBs van blauw naar groen.</translation>
    </message>
    <message>
        <source>Start the required measurement applet.</source>
        <translation>Start de gewenste meetapplet.</translation>
    </message>
    <message>
        <source>To change the unit, select the menu &quot;Change units&quot;.</source>
        <translation>Kies het menu &apos;Eenheden wijzigen&apos; om de eenheid te wijzigen.</translation>
    </message>
    <message>
        <source>Choose the required unit.</source>
        <translation>Kies de gewenste eenheid.</translation>
    </message>
    <message>
        <source>When you finished your measurement, switch to the &quot;Share&quot; page of your applet to share your measurement data.</source>
        <translation>Ga na afloop van uw meting naar de pagina &apos;Delen&apos; van uw applet om uw meetgegevens te delen.</translation>
    </message>
    <message>
        <source>On the &quot;Share&quot; page, you can open further sections to enter details of your company, your customer or the measurement location.</source>
        <translation>Op de pagina &apos;Delen&apos; kunt u meer secties openen om gegevens over uw bedrijf, uw klant of de meetlocatie in te voeren.</translation>
    </message>
    <message>
        <source>In the section &quot;Service Company&quot;, you can enter details of your company, add your company&apos;s logo and your own signature.</source>
        <translation>In de sectie &apos;Servicebedrijf&apos; kunt u gegevens over uw bedrijf invoeren en het logo van uw bedrijf en uw eigen handtekening toevoegen.</translation>
    </message>
    <message>
        <source>In the sections &quot;Customer&quot; and &quot;Location&quot;, you can enter details of your customer and the measurement location.</source>
        <translation>In de secties &apos;Klant&apos; en &apos;Locatie&apos; kunt u gegevens over uw klant en de meetlocatie invoeren.</translation>
    </message>
    <message>
        <source>In the section &quot;Measurement&quot;, you can add a comment, ask for a customer signature before the final export or add an additional photo to your measurement report.</source>
        <translation>In de sectie &apos;Meting&apos; kunt u een opmerking toevoegen, vóór de definitieve export om een handtekening van de klant vragen of een extra foto aan uw meetrapport toevoegen.</translation>
    </message>
    <message>
        <source>Finally, press the &quot;Share&quot; button to create and share your report.</source>
        <translation>Druk tot slot op de knop &apos;Delen&apos; om uw rapport aan te maken en te delen.</translation>
    </message>
</context>
<context>
    <name>Applet::WaterQuality</name>
    <message>
        <source>Water Quality</source>
        <extracomment>Applet title</extracomment>
        <translation>Waterkwaliteit</translation>
    </message>
    <message>
        <source>Untreated water</source>
        <translation>Onbehandeld water</translation>
    </message>
    <message>
        <source>Softened water</source>
        <translation>Onthard water</translation>
    </message>
    <message>
        <source>Demineralised water</source>
        <translation>Gedemineraliseerd water</translation>
    </message>
    <message>
        <source>pH increase</source>
        <translation>pH-verhoging</translation>
    </message>
    <message>
        <source>Chemical additives</source>
        <translation>Chemische toevoegingen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Calibrated PTS value approaches the valid limit. The pH measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>De gekalibreerde PTS-waarde nadert de geldige grens. De pH-meting kan onjuiste waarden tonen. Wilt u de kalibratie opnieuw uitvoeren?</translation>
    </message>
    <message>
        <source>Calibrated K-Factor low approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>De gekalibreerde K-factor laag nadert de geldige grens. De EC-meting kan onjuiste waarden tonen. Wilt u de kalibratie opnieuw uitvoeren?</translation>
    </message>
    <message>
        <source>Calibrated K-Factor high approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>De gekalibreerde K-factor hoog nadert de geldige grens. De EC-meting kan onjuiste waarden tonen. Wilt u de kalibratie opnieuw uitvoeren?</translation>
    </message>
    <message>
        <source>PTS value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>De PTS-waarde ligt buiten het bereik! Ofwel is uw sensor versleten, ofwel is de kalibratie mislukt. Kalibreer uw apparaat voor de zekerheid opnieuw.</translation>
    </message>
    <message>
        <source>K-Factor low is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>De K-factor laag ligt buiten het bereik! Ofwel is uw sensor versleten, ofwel is de kalibratie mislukt. Kalibreer uw apparaat voor de zekerheid opnieuw.</translation>
    </message>
    <message>
        <source>K-Factor high value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>De waarde van de K-factor hoog ligt buiten het bereik! Ofwel is uw sensor versleten, ofwel is de kalibratie mislukt. Kalibreer uw apparaat voor de zekerheid opnieuw.</translation>
    </message>
    <message>
        <source>EC calibration value is completely outside the defined range! The measuring device must be reset to factory default. Please renew your calibration fluid before performing the next calibration after factory reset. If the error persists, the pH / EC sensor has been used up and must be replaced.</source>
        <translation>De EC-kalibratiewaarde ligt volledig buiten het vastgelegde bereik! Het meetinstrument moet naar de fabrieksinstellingen worden teruggezet. Vernieuw na het terugzetten uw kalibratievloeistof voordat u de volgende kalibratie uitvoert. Als de fout blijft bestaan, is de pH-/EC-sensor versleten en moet deze worden vervangen.</translation>
    </message>
    <message>
        <source>calibration was not possible due to wrong calibration fluid. Please renew your calibration fluid before performing the next calibration. If the error persists, the pH/EC sensor has been used up and must be replaced.</source>
        <translation>kalibratie was niet mogelijk door een verkeerde kalibratievloeistof. Vernieuw uw kalibratievloeistof voordat u de volgende kalibratie uitvoert. Als de fout blijft bestaan, is de pH-/EC-sensor versleten en moet deze worden vervangen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>You cannot change operation mode! Calibration is in progress!</source>
        <translation>De bedrijfsmodus kan niet worden gewijzigd! Er loopt een kalibratie!</translation>
    </message>
    <message>
        <source>Calibration is not possible! Currently no %1 connected!</source>
        <translation>Kalibratie niet mogelijk! Er is momenteel geen %1 verbonden!</translation>
    </message>
    <message>
        <source>You cannot change mode! Operation is in progress!</source>
        <translation>De modus kan niet worden gewijzigd! Er loopt een bewerking!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>%1 calibration ended with error! Try again.</source>
        <translation>%1-kalibratie met fout beëindigd! Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>geldig</translation>
    </message>
    <message>
        <source>%1 calibration succesful!</source>
        <translation>%1-kalibratie geslaagd!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>waarschuwing</translation>
    </message>
    <message>
        <source>error</source>
        <translation>fout</translation>
    </message>
    <message>
        <source>out of bounds</source>
        <translation>buiten de grenzen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Current %1:</source>
        <translation>Huidige %1:</translation>
    </message>
    <message>
        <source>EC calibration started</source>
        <translation>EC-kalibratie gestart</translation>
    </message>
    <message>
        <source>PH calibration started</source>
        <translation>pH-kalibratie gestart</translation>
    </message>
    <message>
        <source>EC calibration value stable</source>
        <translation>EC-kalibratiewaarde stabiel</translation>
    </message>
    <message>
        <source>PH calibration value stable</source>
        <translation>pH-kalibratiewaarde stabiel</translation>
    </message>
    <message>
        <source>EC calibration value unstable</source>
        <translation>EC-kalibratiewaarde instabiel</translation>
    </message>
    <message>
        <source>PH calibration value unstable</source>
        <translation>pH-kalibratiewaarde instabiel</translation>
    </message>
    <message>
        <source>For correct pH calibration calibrate now %1</source>
        <translation>Kalibreer nu %1 voor een correcte pH-kalibratie</translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation>Temperatuurfout</translation>
    </message>
    <message>
        <source>%1 calibration ended with temperature error! All following %1 measurements will be uncorrect. Try calibration again.</source>
        <translation>%1-kalibratie met temperatuurfout beëindigd! Alle volgende %1-metingen zullen onjuist zijn. Voer de kalibratie opnieuw uit.</translation>
    </message>
    <message>
        <source>Fluid error</source>
        <translation>Vloeistoffout</translation>
    </message>
    <message>
        <source>Sensor used up, please replace the sensor head.</source>
        <translation>Sensor versleten, vervang de sensorkop.</translation>
    </message>
    <message>
        <source>%1 PTS error</source>
        <translation>%1 PTS-fout</translation>
    </message>
    <message>
        <source>EC calibration ended</source>
        <translation>EC-kalibratie beëindigd</translation>
    </message>
    <message>
        <source>pH calibration succesful</source>
        <translation>pH-kalibratie geslaagd</translation>
    </message>
    <message>
        <source>%1 not calibrated</source>
        <translation>%1 niet gekalibreerd</translation>
    </message>
    <message>
        <source>Please calibrate your %1 first before you use it for measurements.</source>
        <translation>Kalibreer uw %1 eerst voordat u het voor metingen gebruikt.</translation>
    </message>
    <message>
        <source>Manual hardness input required</source>
        <translation>Handmatige invoer van de hardheid vereist</translation>
    </message>
    <message>
        <source>Unknown error. Please start measurement again.</source>
        <translation>Onbekende fout. Start de meting opnieuw.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Meetmodus</translation>
    </message>
    <message>
        <source>Calibration mode</source>
        <translation>Kalibratiemodus</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertmodus</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meting</translation>
    </message>
    <message>
        <source>Choose measurement mode</source>
        <translation>Meetmodus kiezen</translation>
    </message>
    <message>
        <source>Choose calibration mode</source>
        <translation>Kalibratiemodus kiezen</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Hardheid</translation>
    </message>
    <message>
        <source>Step 1: Prepare fluids for %1 calibration</source>
        <translation>Stap 1: vloeistoffen voor de %1-kalibratie voorbereiden</translation>
    </message>
    <message>
        <source>Shake bottles containing buffer solution and %1 calibration solution before every usage</source>
        <translation>Schud de flessen met bufferoplossing en %1-kalibratieoplossing vóór elk gebruik</translation>
    </message>
    <message>
        <source>Fill buffer and %1 calibration solution into the plastic beakers</source>
        <translation>Giet de buffer- en %1-kalibratieoplossing in de kunststof bekers</translation>
    </message>
    <message>
        <source>Close the bottles immediately after filling</source>
        <translation>Sluit de flessen direct na het vullen</translation>
    </message>
    <message>
        <source>For an exact %1 calibration, the probe must be conditioned in the %1 calibration solution for approx. 4 minutes. Then renew the %1 calibration solution for the %1 calibration</source>
        <translation>Voor een nauwkeurige %1-kalibratie moet de sonde ca. 4 minuten in de %1-kalibratieoplossing worden geconditioneerd. Vernieuw daarna de %1-kalibratieoplossing voor de %1-kalibratie</translation>
    </message>
    <message>
        <source>Conditioning progress</source>
        <translation>Voortgang conditionering</translation>
    </message>
    <message>
        <source>Step 2: Clean %1 before %2 calibration</source>
        <translation>Stap 2: %1 reinigen vóór de %2-kalibratie</translation>
    </message>
    <message>
        <source>Clean the probe carefully by dipping it several times in the cleaning liquid supplied and then dry the probe with a cloth</source>
        <translation>Reinig de sonde zorgvuldig door deze meerdere keren in de meegeleverde reinigingsvloeistof te dompelen en droog de sonde daarna af met een doek</translation>
    </message>
    <message>
        <source>Step 3: Prepare %1 for %2 calibration</source>
        <translation>Stap 3: %1 voorbereiden op de %2-kalibratie</translation>
    </message>
    <message>
        <source>Place the probe holder on the supplied measuring cup</source>
        <translation>Plaats de sondehouder op de meegeleverde maatbeker</translation>
    </message>
    <message>
        <source>Dip the probe in the %1 calibration solution</source>
        <translation>Dompel de sonde in de %1-kalibratieoplossing</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before calibration by quickly shaking the probe</source>
        <translation>Verwijder vóór de kalibratie luchtbellen van de sonde door de sonde snel te schudden</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before calibration</source>
        <translation>controleer vóór de kalibratie de ondergedompelde sonde visueel door de doorzichtige beker</translation>
    </message>
    <message>
        <source>Calibration progress</source>
        <translation>Voortgang kalibratie</translation>
    </message>
    <message>
        <source>pH 10 calibration allowed</source>
        <translation>pH 10-kalibratie toegestaan</translation>
    </message>
    <message>
        <source>Manual total hardness</source>
        <translation>Handmatige totale hardheid</translation>
    </message>
    <message>
        <source>Your selected water treatment is</source>
        <translation>Uw gekozen waterbehandeling is</translation>
    </message>
    <message>
        <source>To determine the total hardness, a sample must be titrated.</source>
        <translation>Om de totale hardheid te bepalen, moet een monster worden getitreerd.</translation>
    </message>
    <message>
        <source>Rinse the test tube thoroughly with the water to be tested</source>
        <translation>Spoel de reageerbuis grondig met het te testen water</translation>
    </message>
    <message>
        <source>Fill the test tube up to the 5 ml mark</source>
        <translation>Vul de reageerbuis tot de 5 ml-markering</translation>
    </message>
    <message>
        <source>Add the titration solution drop by drop</source>
        <translation>Voeg de titratieoplossing druppel voor druppel toe</translation>
    </message>
    <message>
        <source>The number of drops until the color changes corresponds to the total hardness in %1</source>
        <translation>Het aantal druppels tot de kleuromslag komt overeen met de totale hardheid in %1</translation>
    </message>
    <message>
        <source>Manual hardness %1</source>
        <translation>Handmatige hardheid %1</translation>
    </message>
    <message>
        <source>approaching limit</source>
        <translation>nadert de grens</translation>
    </message>
    <message>
        <source>not valid</source>
        <translation>ongeldig</translation>
    </message>
    <message>
        <source>Calibration values</source>
        <translation>Kalibratiewaarden</translation>
    </message>
    <message>
        <source>K-Factor low</source>
        <translation>K-factor laag</translation>
    </message>
    <message>
        <source>K-Factor high</source>
        <translation>K-factor hoog</translation>
    </message>
    <message>
        <source>Percentage of Slope (PTS)</source>
        <translation>Steilheid in procent (PTS)</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>Meetinstellingen</translation>
    </message>
    <message>
        <source>TDS Factor</source>
        <translation>TDS-factor</translation>
    </message>
    <message>
        <source>Reference Temperature [°C]</source>
        <translation>Referentietemperatuur [°C]</translation>
    </message>
    <message>
        <source>Temperature Coefficient</source>
        <translation>Temperatuurcoëfficiënt</translation>
    </message>
    <message>
        <source>Step 1: Clean %1 before %2 measurement</source>
        <translation>Stap 1: %1 reinigen vóór de %2-meting</translation>
    </message>
    <message>
        <source>For an exact EC measurement, the probe must be conditioned in the sample for approx. 4 minutes. Then renew the sample for the measurement</source>
        <translation>Voor een nauwkeurige EC-meting moet de sonde ca. 4 minuten in het monster worden geconditioneerd. Vernieuw daarna het monster voor de meting</translation>
    </message>
    <message>
        <source>Step 2: Prepare %1 for %2 measurement</source>
        <translation>Stap 2: %1 voorbereiden op de %2-meting</translation>
    </message>
    <message>
        <source>Dip the probe in the sample</source>
        <translation>Dompel de sonde in het monster</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before measurement by quickly shaking the probe</source>
        <translation>Verwijder vóór de meting luchtbellen van de sonde door de sonde snel te schudden</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before measurement</source>
        <translation>controleer vóór de meting de ondergedompelde sonde visueel door de doorzichtige beker</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Meting starten</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>Stap 3: meting starten</translation>
    </message>
    <message>
        <source>Measurement duration will be 2 minutes: 1 minute EC, 1 minute pH</source>
        <translation>De meting duurt 2 minuten: 1 minuut EC, 1 minuut pH</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute EC</source>
        <translation>De meting duurt 1 minuut EC</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute pH</source>
        <translation>De meting duurt 1 minuut pH</translation>
    </message>
    <message>
        <source>Choose water treatment</source>
        <translation>Waterbehandeling kiezen</translation>
    </message>
    <message>
        <source>Measurement progress</source>
        <translation>Voortgang meting</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Waarde ontbreekt</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Waarde ongeldig</translation>
    </message>
    <message>
        <source>Water hardness (manual)</source>
        <translation>Waterhardheid (handmatig)</translation>
    </message>
    <message>
        <source>Water Quality additional information</source>
        <translation>Waterkwaliteit: aanvullende informatie</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Meettijd</translation>
    </message>
    <message>
        <source>Water treatment</source>
        <translation>Waterbehandeling</translation>
    </message>
    <message>
        <source>TDS factor</source>
        <translation>TDS-factor</translation>
    </message>
    <message>
        <source>Temperature coefficient</source>
        <translation>Temperatuurcoëfficiënt</translation>
    </message>
    <message>
        <source>Reference temperature</source>
        <translation>Referentietemperatuur</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>QORBs®%1device</source>
        <translation>QORBs®%1apparaat</translation>
    </message>
    <message>
        <source>QORBs®%1module</source>
        <translation>QORBs®%1module</translation>
    </message>
    <message>
        <source>Select your handle</source>
        <translation>Kies uw handinstrument</translation>
    </message>
    <message>
        <source>Choose your applet</source>
        <translation>Kies uw applet</translation>
    </message>
</context>
<context>
    <name>Form::DeviceCustomerDbEntry</name>
    <message>
        <source>Entry name</source>
        <translation>Naam item</translation>
    </message>
    <message>
        <source>Sub tag 1</source>
        <translation>Subveld 1</translation>
    </message>
    <message>
        <source>Sub tag 2</source>
        <translation>Subveld 2</translation>
    </message>
    <message>
        <source>Sub tag 3</source>
        <translation>Subveld 3</translation>
    </message>
    <message>
        <source>Sub tag 4</source>
        <translation>Subveld 4</translation>
    </message>
    <message>
        <source>Sub tag 5</source>
        <translation>Subveld 5</translation>
    </message>
    <message>
        <source>Sub tag 6</source>
        <translation>Subveld 6</translation>
    </message>
    <message>
        <source>Sub tag 7</source>
        <translation>Subveld 7</translation>
    </message>
    <message>
        <source>The instrument does not allow &quot;;&quot;</source>
        <translation>Het meetinstrument staat &quot;;&quot; niet toe</translation>
    </message>
    <message>
        <source>The instrument does not allow line breaks</source>
        <translation>Het meetinstrument staat geen regeleinden toe</translation>
    </message>
    <message>
        <source>Selected database entry</source>
        <translation>Gekozen database-item</translation>
    </message>
</context>
<context>
    <name>Form::Lsp</name>
    <message>
        <source>Functional test of limit switch</source>
        <translation>Functietest grenswaardegever</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Select product</source>
        <translation>Product kiezen</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individueel</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabrikant</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Limit switch chain</source>
        <translation>Grenswaardegeverketen</translation>
    </message>
    <message>
        <source>Limit switch chain yes / no</source>
        <translation>Grenswaardegeverketen ja / nee</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Setting dimension E in mm (in the tank)</source>
        <translation>Instelmaat E in mm (in de tank)</translation>
    </message>
    <message>
        <source>Control dimension Ye in mm (above the tank)</source>
        <translation>Controlemaat Ye in mm (boven de tank)</translation>
    </message>
    <message>
        <source>Setting dimensions</source>
        <translation>Instelmaten</translation>
    </message>
    <message>
        <source>Setting dimension X in mm (in the tank)</source>
        <translation>Instelmaat X in mm (in de tank)</translation>
    </message>
    <message>
        <source>Control dimension Y in mm (above the tank)</source>
        <translation>Controlemaat Y in mm (boven de tank)</translation>
    </message>
    <message>
        <source>Limit switch check</source>
        <translation>Controle grenswaardegever</translation>
    </message>
    <message>
        <source>Manufacturer / Type</source>
        <translation>Fabrikant / type</translation>
    </message>
    <message>
        <source>Setting dimension X</source>
        <translation>Instelmaat X</translation>
    </message>
    <message>
        <source>Control dimension Y</source>
        <translation>Controlemaat Y</translation>
    </message>
    <message>
        <source>Setting dimension E</source>
        <translation>Instelmaat E</translation>
    </message>
    <message>
        <source>Control dimension Ye</source>
        <translation>Controlemaat Ye</translation>
    </message>
    <message>
        <source>electrical function test</source>
        <translation>elektrische functietest</translation>
    </message>
    <message>
        <source>wet test</source>
        <translation>natte test</translation>
    </message>
</context>
<context>
    <name>InspectionSelectionDialog</name>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ProductPageLink</name>
    <message>
        <source>For more information about Pyrovane®</source>
        <translation>Meer informatie over Pyrovane®</translation>
    </message>
    <message>
        <source>For more information about compatible pressure QORBs®</source>
        <translation>Meer informatie over compatibele druk-QORBs®</translation>
    </message>
    <message>
        <source>For more information about compatible QORBs®</source>
        <translation>Meer informatie over compatibele QORBs®</translation>
    </message>
    <message>
        <source>Discover the possibilities with Pyrovane®</source>
        <translation>Ontdek de mogelijkheden met Pyrovane®</translation>
    </message>
    <message>
        <source>Discover the World of QORBs® for professional line testing</source>
        <translation>Ontdek de wereld van QORBs® voor professionele leidingbeproeving</translation>
    </message>
    <message>
        <source>Discover the World of QORBs®</source>
        <translation>Ontdek de wereld van QORBs®</translation>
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
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles opslaan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja op &amp;alles</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Nee &amp;op alles</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standaard herstellen</translation>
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
    <name>RawDataView</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Naar klembord kopiëren</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ActionType</name>
    <message>
        <source>Idle</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Searching devices</source>
        <translation>Apparaten zoeken</translation>
    </message>
    <message>
        <source>Connecting device</source>
        <translation>Apparaat verbinden</translation>
    </message>
    <message>
        <source>Disconnecting device</source>
        <translation>Apparaat loskoppelen</translation>
    </message>
    <message>
        <source>Writing serial data</source>
        <translation>Seriële gegevens schrijven</translation>
    </message>
    <message>
        <source>Reading GATT data</source>
        <translation>GATT-gegevens lezen</translation>
    </message>
    <message>
        <source>Writing GATT data</source>
        <translation>GATT-gegevens schrijven</translation>
    </message>
    <message>
        <source>Writing GATT descriptor</source>
        <translation>GATT-descriptor schrijven</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>Onbekende actie</translation>
    </message>
</context>
<context>
    <name>Tamvorin::Connection</name>
    <message numerus="yes">
        <source>Found %n device(s)</source>
        <translation>
            <numerusform>%n apparaat gevonden</numerusform>
            <numerusform>%n apparaten gevonden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBc</name>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>Bluetooth-koppelingsfout %1</translation>
    </message>
    <message>
        <source>Bluetooth Service Discovery Error %1 (%2)</source>
        <translation>Bluetooth-fout bij het zoeken naar services %1 (%2)</translation>
    </message>
    <message>
        <source>Bluetooth Socket Error %1 (%2)</source>
        <translation>Bluetooth-socketfout %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBle</name>
    <message>
        <source>BLE Controller Error %1 (%2)</source>
        <translation>BLE-controllerfout %1 (%2)</translation>
    </message>
    <message>
        <source>BLE Service Error %1</source>
        <translation>BLE-servicefout %1</translation>
    </message>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>Bluetooth-koppelingsfout %1</translation>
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
        <translation>Overschakelen naar commandomodus mislukt</translation>
    </message>
    <message>
        <source>Terminating connections failed</source>
        <translation>Beëindigen van de verbindingen mislukt</translation>
    </message>
    <message>
        <source>Invalid device address %1</source>
        <translation>Ongeldig apparaatadres %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionFile</name>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kan niet worden geopend: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionSerial</name>
    <message>
        <source>Connection to %1 lost: %2</source>
        <translation>Verbinding met %1 verbroken: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionStaticData</name>
    <message>
        <source>Static Data</source>
        <translation>Statische gegevens</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionType</name>
    <message>
        <source>Unknown connection type</source>
        <translation>Onbekend verbindingstype</translation>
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
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Seriële poort</translation>
    </message>
    <message>
        <source>Static Data</source>
        <translation>Statische gegevens</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ContactLabels</name>
    <message>
        <source>Contact name</source>
        <translation>Contactpersoon</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Straat</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>Huisnr.</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefoon</translation>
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
        <translation>Klant</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Klantnr.</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>Installatienr.</translation>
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
        <translation>Leeg</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>geen uitvoer</translation>
    </message>
    <message>
        <source>german association of chimney sweeps</source>
        <translation>Duitse federatie van schoorsteenvegers</translation>
    </message>
    <message>
        <source>No M6150 device connected.</source>
        <translation>Geen M6150-apparaat verbonden.</translation>
    </message>
    <message>
        <source>Selected fuel is not supported.</source>
        <translation>De gekozen brandstof wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>Selected measurement program is not supported.</source>
        <translation>Het gekozen meetprogramma wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>The analyser data did not arrive within %1 ms.</source>
        <translation>De gegevens van de analyser zijn niet binnen %1 ms ontvangen.</translation>
    </message>
    <message>
        <source>The analyser data could not be read: %1</source>
        <translation>De gegevens van de analyser konden niet worden gelezen: %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DesktopShareUtils</name>
    <message>
        <source>The file to save does not exist: %1</source>
        <translation>Het op te slaan bestand bestaat niet: %1</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 is een map.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Het bestand %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1: %2</source>
        <translation>Het bestand kan niet worden opgeslagen als %1: %2</translation>
    </message>
    <message>
        <source>No save dialog is available.</source>
        <translation>Er is geen dialoogvenster voor opslaan beschikbaar.</translation>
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
        <translation>Druk</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Trek</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>verschil</translation>
    </message>
    <message>
        <source>Pressure-Start</source>
        <translation>Druk begin</translation>
    </message>
    <message>
        <source>Pressure-End</source>
        <translation>Druk einde</translation>
    </message>
    <message>
        <source>Pressure-Difference</source>
        <translation>Drukverschil</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barometer</translation>
    </message>
    <message>
        <source>Valve-Start</source>
        <translation>Afsluiter begin</translation>
    </message>
    <message>
        <source>Valve-End</source>
        <translation>Afsluiter einde</translation>
    </message>
    <message>
        <source>Valve-Difference</source>
        <translation>Afsluiter verschil</translation>
    </message>
    <message>
        <source>Operating-Pressure</source>
        <translation>Bedrijfsdruk</translation>
    </message>
    <message>
        <source>Pressure-Reference</source>
        <translation>Referentiedruk</translation>
    </message>
    <message>
        <source>Temperature 3</source>
        <translation>Temperatuur 3</translation>
    </message>
    <message>
        <source>Temperature 4</source>
        <translation>Temperatuur 4</translation>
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
        <translation>CO2 max.</translation>
    </message>
    <message>
        <source>CO2 min</source>
        <translation>CO2 min.</translation>
    </message>
    <message>
        <source>CO max</source>
        <translation>CO max.</translation>
    </message>
    <message>
        <source>CO min</source>
        <translation>CO min.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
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
        <translation>Apparaatnaam</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabrikant</translation>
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
        <translation>Hardwarerevisie</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Firmwarerevisie</translation>
    </message>
    <message>
        <source>Bootloader Revision</source>
        <translation>Bootloaderrevisie</translation>
    </message>
    <message>
        <source>Battery status</source>
        <translation>Batterijstatus</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Unit number</source>
        <translation>Apparaatnummer</translation>
    </message>
    <message>
        <source>Status1</source>
        <translation>Status 1</translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation>Temperatuur 1</translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation>Temperatuur 2</translation>
    </message>
    <message>
        <source>Temperature difference</source>
        <translation>Temperatuurverschil</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Relatieve vochtigheid</translation>
    </message>
    <message>
        <source>Absolute humidity</source>
        <translation>Absolute vochtigheid</translation>
    </message>
    <message>
        <source>Dew point</source>
        <translation>Dauwpunt</translation>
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
        <translation>CO omgerekend</translation>
    </message>
    <message>
        <source>NO referenced</source>
        <translation>NO omgerekend</translation>
    </message>
    <message>
        <source>NOx referenced</source>
        <translation>NOx omgerekend</translation>
    </message>
    <message>
        <source>CO emission referenced</source>
        <translation>CO-emissie omgerekend</translation>
    </message>
    <message>
        <source>Efficiency Hi</source>
        <translation>Rendement Hi</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Rendement</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Rookgasverlies</translation>
    </message>
    <message>
        <source>Excess air</source>
        <translation>Luchtovermaat</translation>
    </message>
    <message>
        <source>O2 reference</source>
        <translation>O2-referentie</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Brandstof</translation>
    </message>
    <message>
        <source>CO2 max (fuel parameter)</source>
        <translation>CO2 max. (brandstofparameter)</translation>
    </message>
    <message>
        <source>HiHg (fuel parameter)</source>
        <translation>HiHg (brandstofparameter)</translation>
    </message>
    <message>
        <source>C (fuel parameter)</source>
        <translation>C (brandstofparameter)</translation>
    </message>
    <message>
        <source>D (fuel parameter)</source>
        <translation>D (brandstofparameter)</translation>
    </message>
    <message>
        <source>A2 (fuel parameter)</source>
        <translation>A2 (brandstofparameter)</translation>
    </message>
    <message>
        <source>B (fuel parameter)</source>
        <translation>B (brandstofparameter)</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Meettype</translation>
    </message>
    <message>
        <source>Smoke number 1</source>
        <translation>Roetgetal 1</translation>
    </message>
    <message>
        <source>Smoke number 2</source>
        <translation>Roetgetal 2</translation>
    </message>
    <message>
        <source>Smoke number 3</source>
        <translation>Roetgetal 3</translation>
    </message>
    <message>
        <source>Oil residue</source>
        <translation>Oliederivaten</translation>
    </message>
    <message>
        <source>Memory pointer</source>
        <translation>Geheugenplaats</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Apparaattype</translation>
    </message>
    <message>
        <source>Temperature boiler</source>
        <translation>Keteltemperatuur</translation>
    </message>
    <message>
        <source>Temperature 1 min</source>
        <translation>Temperatuur 1 min.</translation>
    </message>
    <message>
        <source>Temperature 1 max</source>
        <translation>Temperatuur 1 max.</translation>
    </message>
    <message>
        <source>Temperature 2 min</source>
        <translation>Temperatuur 2 min.</translation>
    </message>
    <message>
        <source>Temperature 2 max</source>
        <translation>Temperatuur 2 max.</translation>
    </message>
    <message>
        <source>Pressure min</source>
        <translation>Druk min.</translation>
    </message>
    <message>
        <source>Pressure max</source>
        <translation>Druk max.</translation>
    </message>
    <message>
        <source>Poissoness index Cenelec – GIC</source>
        <translation>Giftigheidsindex Cenelec – GIC</translation>
    </message>
    <message>
        <source>Poissoness index Gastec – GIG</source>
        <translation>Giftigheidsindex Gastec – GIG</translation>
    </message>
    <message>
        <source>QORB</source>
        <translation>QORB</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Stroomsnelheid</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Volumestroom</translation>
    </message>
    <message>
        <source>CO cross-section</source>
        <translation>CO in doorsnede</translation>
    </message>
    <message>
        <source>SO2 referenced</source>
        <translation>SO2 omgerekend</translation>
    </message>
    <message>
        <source>Flow loss</source>
        <translation>Stromingsverlies</translation>
    </message>
    <message>
        <source>Sheath loss</source>
        <translation>Mantelverlies</translation>
    </message>
    <message>
        <source>Extra loss</source>
        <translation>Extra verlies</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Vermogen</translation>
    </message>
    <message>
        <source>O2 annular gap</source>
        <translation>O2 ringspleet</translation>
    </message>
    <message>
        <source>CO annular gap</source>
        <translation>CO ringspleet</translation>
    </message>
    <message>
        <source>Draft annular gap</source>
        <translation>Trek ringspleet</translation>
    </message>
    <message>
        <source>Temperature air annular gap</source>
        <translation>Luchttemperatuur ringspleet</translation>
    </message>
    <message>
        <source>Dust emission referenced</source>
        <translation>Stofemissie omgerekend</translation>
    </message>
    <message>
        <source>Dust</source>
        <translation>Stof</translation>
    </message>
    <message>
        <source>Dust emission referenced uncertainty</source>
        <translation>Meetonzekerheid stofemissie omgerekend</translation>
    </message>
    <message>
        <source>CO emission referenced uncertainty</source>
        <translation>Meetonzekerheid CO-emissie omgerekend</translation>
    </message>
    <message>
        <source>O2 mean value (30sec)</source>
        <translation>O2-gemiddelde (30 s)</translation>
    </message>
    <message>
        <source>Ratio CO/CO2</source>
        <translation>Verhouding CO/CO2</translation>
    </message>
    <message>
        <source>NO2 referenced</source>
        <translation>NO2 omgerekend</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>O2 mean value</source>
        <translation>O2-gemiddelde</translation>
    </message>
    <message>
        <source>CO mean value</source>
        <translation>CO-gemiddelde</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Heat quantity</source>
        <translation>Warmtehoeveelheid</translation>
    </message>
    <message>
        <source>Heat flow</source>
        <translation>Warmtestroom</translation>
    </message>
    <message>
        <source>Acceleration x-direction</source>
        <translation>Versnelling x-richting</translation>
    </message>
    <message>
        <source>Acceleration y-direction</source>
        <translation>Versnelling y-richting</translation>
    </message>
    <message>
        <source>Acceleration z-direction</source>
        <translation>Versnelling z-richting</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Gas leakage</source>
        <translation>Gaslek</translation>
    </message>
    <message>
        <source>Leakage rate</source>
        <translation>Lekdebiet</translation>
    </message>
    <message>
        <source>Leakage</source>
        <translation>Lekhoeveelheid</translation>
    </message>
    <message>
        <source>CH4</source>
        <translation>CH4</translation>
    </message>
    <message>
        <source>CH4 max</source>
        <translation>CH4 max.</translation>
    </message>
    <message>
        <source>Oil pressure</source>
        <translation>Oliedruk</translation>
    </message>
    <message>
        <source>TVOC</source>
        <translation>TVOC</translation>
    </message>
    <message>
        <source>TVOC max</source>
        <translation>TVOC max.</translation>
    </message>
    <message>
        <source>TVOC CO2</source>
        <translation>TVOC CO2</translation>
    </message>
    <message>
        <source>TVOC CO2 max</source>
        <translation>TVOC CO2 max.</translation>
    </message>
    <message>
        <source>Pressure (data array)</source>
        <translation>Druk (gegevensreeks)</translation>
    </message>
    <message>
        <source>Efficiency net</source>
        <translation>Rendement netto</translation>
    </message>
    <message>
        <source>Efficiency gross</source>
        <translation>Rendement bruto</translation>
    </message>
    <message>
        <source>Efficiency Hs</source>
        <translation>Rendement Hs</translation>
    </message>
    <message>
        <source>Efficiency Hs+</source>
        <translation>Rendement Hs+</translation>
    </message>
    <message>
        <source>Settling time</source>
        <translation>Stabilisatietijd</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Meettijd</translation>
    </message>
    <message>
        <source>Measurement medium</source>
        <translation>Beproevingsmedium</translation>
    </message>
    <message>
        <source>Pipeline volume</source>
        <translation>Leidingvolume</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>Pressure sensor type</source>
        <translation>Type druksensor</translation>
    </message>
    <message>
        <source>Sensor ID</source>
        <translation>Sensor-ID</translation>
    </message>
    <message>
        <source>CO emission ref. minus uncertainty</source>
        <translation>CO-emissie omger. min meetonzekerheid</translation>
    </message>
    <message>
        <source>Dust mean value</source>
        <translation>Stofgemiddelde</translation>
    </message>
    <message>
        <source>Dust emission ref. minus uncertainty</source>
        <translation>Stofemissie omger. min meetonzekerheid</translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation>Elektrische geleidbaarheid</translation>
    </message>
    <message>
        <source>Salinity</source>
        <translation>Zoutgehalte</translation>
    </message>
    <message>
        <source>Total dissolved solids – TDS</source>
        <translation>Totaal opgeloste stoffen – TDS</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>CO2 mean value</source>
        <translation>CO2-gemiddelde</translation>
    </message>
    <message>
        <source>NOx emission referenced</source>
        <translation>NOx-emissie omgerekend</translation>
    </message>
    <message>
        <source>NOx emission ref. uncertainty</source>
        <translation>Meetonzekerheid NOx-emissie omger.</translation>
    </message>
    <message>
        <source>Device producer</source>
        <translation>Fabrikant apparaat</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversie</translation>
    </message>
    <message>
        <source>Firmware release date</source>
        <translation>Firmwaredatum</translation>
    </message>
    <message>
        <source>Factory ID</source>
        <translation>Fabrieks-ID</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Bedrijfstijd</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Volgende service</translation>
    </message>
    <message>
        <source>Leasing end</source>
        <translation>Einde lease</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>MIN device ID</source>
        <translation>MIN-apparaat-ID</translation>
    </message>
    <message>
        <source>QORBs sens serial</source>
        <translation>Serienummer QORBs sens</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Bootloaderversie</translation>
    </message>
    <message>
        <source>Hardware revision</source>
        <translation>Hardwarerevisie</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Monteur</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Dataset main entry</source>
        <translation>Gegevensset hoofditem</translation>
    </message>
    <message>
        <source>Dataset sub entry 1</source>
        <translation>Gegevensset subitem 1</translation>
    </message>
    <message>
        <source>Dataset sub entry 2</source>
        <translation>Gegevensset subitem 2</translation>
    </message>
    <message>
        <source>Dataset sub entry 3</source>
        <translation>Gegevensset subitem 3</translation>
    </message>
    <message>
        <source>Dataset sub entry 4</source>
        <translation>Gegevensset subitem 4</translation>
    </message>
    <message>
        <source>Dataset sub entry 5</source>
        <translation>Gegevensset subitem 5</translation>
    </message>
    <message>
        <source>Dataset sub entry 6</source>
        <translation>Gegevensset subitem 6</translation>
    </message>
    <message>
        <source>Dataset sub entry 7</source>
        <translation>Gegevensset subitem 7</translation>
    </message>
    <message>
        <source>NO2 mean value</source>
        <translation>NO2-gemiddelde</translation>
    </message>
    <message>
        <source>NO mean value</source>
        <translation>NO-gemiddelde</translation>
    </message>
    <message>
        <source>Water hardness</source>
        <translation>Waterhardheid</translation>
    </message>
    <message>
        <source>Losses uncertainty</source>
        <translation>Meetonzekerheid rookgasverlies</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Stroom</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>Heating time</source>
        <translation>Opwarmtijd</translation>
    </message>
    <message>
        <source>Switch-off time</source>
        <translation>Uitschakeltijd</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Weerstand</translation>
    </message>
    <message>
        <source>Electrical power</source>
        <translation>Elektrisch vermogen</translation>
    </message>
    <message>
        <source>Pitot factor</source>
        <translation>Pitotfactor</translation>
    </message>
    <message>
        <source>Pressure difference</source>
        <translation>Drukverschil</translation>
    </message>
    <message>
        <source>TDS</source>
        <translation>TDS</translation>
    </message>
    <message>
        <source>min value</source>
        <translation>min. waarde</translation>
    </message>
    <message>
        <source>max value</source>
        <translation>max. waarde</translation>
    </message>
    <message>
        <source>avg value</source>
        <translation>gem. waarde</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceLabels</name>
    <message>
        <source>Manufacturer</source>
        <translation>Fabrikant</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversie</translation>
    </message>
    <message>
        <source>Firmware date</source>
        <translation>Firmwaredatum</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Fabrication number</source>
        <translation>Fabricagenummer</translation>
    </message>
    <message>
        <source>HW version</source>
        <translation>HW-versie</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Bootloaderversie</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceMemory</name>
    <message>
        <source>The customer database &quot;%1&quot; cannot be written: %2</source>
        <translation>De klantendatabase &apos;%1&apos; kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>De map &apos;%1&apos; kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>De map &apos;%1&apos; bestaat niet.</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be read.</source>
        <translation>De klantendatabase &apos;%1&apos; kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: the file is damaged.</source>
        <translation>Het geheugenblok &apos;%1&apos; staat niet in de lijst: het bestand is beschadigd.</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: %2</source>
        <translation>Het geheugenblok &apos;%1&apos; staat niet in de lijst: %2</translation>
    </message>
    <message>
        <source>A measurement of the memory block &quot;%1&quot; is not listed: %2</source>
        <translation>Een meting van het geheugenblok &apos;%1&apos; staat niet in de lijst: %2</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be kept as &quot;%2&quot;; nothing was written.</source>
        <translation>De klantendatabase &apos;%1&apos; kan niet als &apos;%2&apos; worden bewaard; er is niets geschreven.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceSettings</name>
    <message>
        <source>The saved device settings could not be read (%1). The default settings are used; the unreadable file was kept as %2.</source>
        <translation>De opgeslagen apparaatinstellingen konden niet worden gelezen (%1). De standaardinstellingen worden gebruikt; het onleesbare bestand is bewaard als %2.</translation>
    </message>
    <message>
        <source>The saved validation values do not fit the validation table and were replaced by the defaults; the previous file was kept as %1.</source>
        <translation>De opgeslagen validatiewaarden passen niet bij de validatietabel en zijn vervangen door de standaardwaarden; het vorige bestand is bewaard als %1.</translation>
    </message>
    <message>
        <source>the application data folder is not set up</source>
        <translation>de gegevensmap van de toepassing is niet ingesteld</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 kon niet worden opgeslagen: %2</translation>
    </message>
    <message>
        <source>Could not keep a copy of %1 as %2</source>
        <translation>Er kon geen kopie van %1 worden bewaard als %2</translation>
    </message>
    <message>
        <source>The saved device settings are not fit for use: %1. The default settings are used with the entries that fit; the previous file was kept as %2.</source>
        <translation>De opgeslagen apparaatinstellingen zijn niet bruikbaar: %1. De standaardinstellingen worden gebruikt met de passende items; het vorige bestand is bewaard als %2.</translation>
    </message>
    <message>
        <source>The device settings hold no entry &quot;%1&quot;; the values were not stored.</source>
        <translation>De apparaatinstellingen bevatten geen item &apos;%1&apos;; de waarden zijn niet opgeslagen.</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is missing</source>
        <translation>het item &apos;%1&apos; ontbreekt</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is there %2 times</source>
        <translation>het item &apos;%1&apos; komt %2 keer voor</translation>
    </message>
    <message>
        <source>the number of the user fuel &quot;%1&quot; is not 1 to 6</source>
        <translation>het nummer van de gebruikersbrandstof &apos;%1&apos; ligt niet tussen 1 en 6</translation>
    </message>
    <message>
        <source>the user fuel &quot;%1&quot; has an unknown fuel type</source>
        <translation>de gebruikersbrandstof &apos;%1&apos; heeft een onbekend brandstoftype</translation>
    </message>
    <message>
        <source>the service place is not a number of up to five digits</source>
        <translation>het servicepunt is geen getal van maximaal vijf cijfers</translation>
    </message>
</context>
<context>
    <name>Tamvorin::Dongle</name>
    <message>
        <source>Dongle already connected</source>
        <translation>Dongle al verbonden</translation>
    </message>
    <message>
        <source>Can&apos;t connect to dongle</source>
        <translation>Kan geen verbinding maken met dongle</translation>
    </message>
    <message>
        <source>Connected to dongle</source>
        <translation>Verbonden met dongle</translation>
    </message>
    <message>
        <source>Dongle not connected</source>
        <translation>Dongle niet verbonden</translation>
    </message>
    <message>
        <source>Can&apos;t disconnect from dongle</source>
        <translation>Kan dongle niet loskoppelen</translation>
    </message>
    <message>
        <source>Disconnected from dongle</source>
        <translation>Losgekoppeld van dongle</translation>
    </message>
    <message>
        <source>Can&apos;t write to dongle, dongle not connected</source>
        <translation>Kan niet naar dongle schrijven, dongle niet verbonden</translation>
    </message>
    <message>
        <source>Writing to dongle failed</source>
        <translation>Schrijven naar dongle mislukt</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ErrorType</name>
    <message>
        <source>No error</source>
        <translation>Geen fout</translation>
    </message>
    <message>
        <source>Access to local adapter not possible</source>
        <translation>Toegang tot lokale adapter niet mogelijk</translation>
    </message>
    <message>
        <source>Access to device not possible</source>
        <translation>Toegang tot apparaat niet mogelijk</translation>
    </message>
    <message>
        <source>Received invalid data</source>
        <translation>Ongeldige gegevens ontvangen</translation>
    </message>
    <message>
        <source>There is already a connected device</source>
        <translation>Er is al een apparaat verbonden</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Apparaat niet verbonden</translation>
    </message>
    <message>
        <source>Interruption requested</source>
        <translation>Onderbreking aangevraagd</translation>
    </message>
    <message>
        <source>Not implemented</source>
        <translation>Niet geïmplementeerd</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Time-out</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>Tamvorin::FileWrite</name>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
</context>
<context>
    <name>Tamvorin::FuelNames</name>
    <message>
        <source>No. 2 Oil</source>
        <translation>Huisbrandolie</translation>
    </message>
</context>
<context>
    <name>Tamvorin::GenericLabels</name>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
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
        <translation>Handtekening monteur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Customer signature</source>
        <translation>Handtekening klant</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Testresultaat</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LocationLabels</name>
    <message>
        <source>Building</source>
        <translation>Gebouw</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Verdieping</translation>
    </message>
    <message>
        <source>Apartment</source>
        <translation>Appartement</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Ruimte</translation>
    </message>
    <message>
        <source>Heat generator</source>
        <translation>Warmteopwekker</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Aanvullende informatie</translation>
    </message>
    <message>
        <source>Location specific comment</source>
        <translation>Opmerking over de locatie</translation>
    </message>
    <message>
        <source>Picture of Location</source>
        <translation>Foto van de locatie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Measuring point</source>
        <translation>Meetpunt</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggedDataImportTask</name>
    <message>
        <source>Can&apos;t read file %1.</source>
        <translation>Bestand %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>File %1 has unexpected file format.</source>
        <translation>Bestand %1 heeft een onverwacht bestandsformaat.</translation>
    </message>
    <message>
        <source>File %1 has unknown file format.</source>
        <translation>Bestand %1 heeft een onbekend bestandsformaat.</translation>
    </message>
    <message>
        <source>The link file of %1 ends early; the log processes after its end are not listed.</source>
        <translation>Het koppelingsbestand van %1 eindigt voortijdig; de registraties na het einde ervan worden niet vermeld.</translation>
    </message>
    <message>
        <source>The file %1 ends early; only its readable part is shown.</source>
        <translation>Het bestand %1 eindigt voortijdig; alleen het leesbare deel wordt getoond.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfig</name>
    <message>
        <source>No configuration is chosen.</source>
        <translation>Er is geen configuratie gekozen.</translation>
    </message>
    <message>
        <source>Give the configuration a name before saving it.</source>
        <translation>Geef de configuratie een naam voordat u deze opslaat.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfigApplication</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Alert on higher value</source>
        <translation>Alarm bij hogere waarde</translation>
    </message>
    <message>
        <source>Alert on lower value</source>
        <translation>Alarm bij lagere waarde</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Automatic on selected date / time</source>
        <translation>Automatisch op gekozen datum / tijd</translation>
    </message>
    <message>
        <source>Automatic on higher value</source>
        <translation>Automatisch bij hogere waarde</translation>
    </message>
    <message>
        <source>Automatic on lower value</source>
        <translation>Automatisch bij lagere waarde</translation>
    </message>
    <message>
        <source>Automatic after start duration</source>
        <translation>Automatisch na startvertraging</translation>
    </message>
    <message>
        <source>Automatic after duration</source>
        <translation>Automatisch na duur</translation>
    </message>
    <message>
        <source>Storage full</source>
        <translation>Geheugen vol</translation>
    </message>
    <message>
        <source>Ring buffer</source>
        <translation>Ringbuffer</translation>
    </message>
    <message>
        <source>Low power</source>
        <translation>Energiebesparend</translation>
    </message>
    <message>
        <source>Normal power</source>
        <translation>Normaal vermogen</translation>
    </message>
    <message>
        <source>With sound</source>
        <translation>Met geluid</translation>
    </message>
    <message>
        <source>No sound</source>
        <translation>Zonder geluid</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfigExport</name>
    <message>
        <source>The profile has no sensor module.</source>
        <translation>Het profiel heeft geen sensormodule.</translation>
    </message>
    <message>
        <source>The profile name must not contain &quot;=&quot;, &quot;;&quot; or a line break.</source>
        <translation>De profielnaam mag geen &quot;=&quot;, &quot;;&quot; of regeleinde bevatten.</translation>
    </message>
    <message>
        <source>The start trigger needs a date and time.</source>
        <translation>De starttrigger heeft een datum en tijd nodig.</translation>
    </message>
    <message>
        <source>The start trigger needs a measured value.</source>
        <translation>De starttrigger heeft een meetwaarde nodig.</translation>
    </message>
    <message>
        <source>The stop trigger needs a date and time.</source>
        <translation>De stoptrigger heeft een datum en tijd nodig.</translation>
    </message>
    <message>
        <source>The stop trigger needs a measured value.</source>
        <translation>De stoptrigger heeft een meetwaarde nodig.</translation>
    </message>
    <message>
        <source>No logger storage is connected.</source>
        <translation>Er is geen loggergeheugen aangesloten.</translation>
    </message>
    <message>
        <source>No profile is chosen.</source>
        <translation>Er is geen profiel gekozen.</translation>
    </message>
    <message>
        <source>The profile has no valid number.</source>
        <translation>Het profiel heeft geen geldig nummer.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>De map %1 kon niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>The profile could not be written to %1: %2</source>
        <translation>Het profiel kon niet naar %1 worden geschreven: %2</translation>
    </message>
    <message>
        <source>The profile has no sensor module or no valid number.</source>
        <translation>Het profiel heeft geen sensormodule of geen geldig nummer.</translation>
    </message>
    <message>
        <source>The folder %1 could not be deleted.</source>
        <translation>De map %1 kon niet worden verwijderd.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerExportCsvTask</name>
    <message>
        <source>No file name was given.</source>
        <translation>Er is geen bestandsnaam opgegeven.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>De map %1 bestaat niet.</translation>
    </message>
    <message>
        <source>The CSV file %1 could not be written: %2</source>
        <translation>Het CSV-bestand %1 kon niet worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerStorage</name>
    <message>
        <source>The link file %1 cannot be read.</source>
        <translation>Het koppelingsbestand %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The logged files %1 cannot be removed.</source>
        <translation>De logbestanden %1 kunnen niet worden verwijderd.</translation>
    </message>
    <message>
        <source>The link file %1 is read-only.</source>
        <translation>Het koppelingsbestand %1 is alleen-lezen.</translation>
    </message>
    <message>
        <source>The link file %1 cannot be written: %2</source>
        <translation>Het koppelingsbestand %1 kan niet worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::M6150MeasurementApplication</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Geheugen</translation>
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
        <translation>Belastingsbeproeving</translation>
    </message>
    <message>
        <source>Pitot Measurement</source>
        <translation>Pitotmeting</translation>
    </message>
    <message>
        <source>Leakage Rate Measurement</source>
        <translation>Lekdebietmeting</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Leakproofing Test</source>
        <translation>Dichtheidsbeproeving</translation>
    </message>
    <message>
        <source>Fluegas</source>
        <translation>Rookgas</translation>
    </message>
    <message>
        <source>Paddle Wheel</source>
        <translation>Schoepenwiel</translation>
    </message>
    <message>
        <source>Pressure Measurement</source>
        <translation>Drukmeting</translation>
    </message>
    <message>
        <source>Pressure Loss</source>
        <translation>Drukverlies</translation>
    </message>
    <message>
        <source>Zephlon Actual Value</source>
        <translation>Zephlon actuele waarde</translation>
    </message>
    <message>
        <source>Temperature Measurement</source>
        <translation>Temperatuurmeting</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Zephlon Interval Measurement</source>
        <translation>Zephlon intervalmeting</translation>
    </message>
    <message>
        <source>CO Ambient Measurement</source>
        <translation>CO-omgevingsmeting</translation>
    </message>
    <message>
        <source>BImSchV Measurement</source>
        <translation>BImSchV-meting</translation>
    </message>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>Gaslekdetectie</translation>
    </message>
    <message>
        <source>Draft Measurement</source>
        <translation>Trekmeting</translation>
    </message>
    <message>
        <source>O2/CO Measurement</source>
        <translation>O2/CO-meting</translation>
    </message>
    <message>
        <source>Legionella Measurement</source>
        <translation>Legionellameting</translation>
    </message>
    <message>
        <source>Gaspressure Measurement</source>
        <translation>Gasdrukmeting</translation>
    </message>
    <message>
        <source>Boiler Calorimetry</source>
        <translation>Ketelcalorimetrie</translation>
    </message>
    <message>
        <source>Sensor Tag</source>
        <translation>Sensor Tag</translation>
    </message>
    <message>
        <source>Leakage Measurement</source>
        <translation>Lekmeting</translation>
    </message>
    <message>
        <source>UNI 10389 Average</source>
        <translation>UNI 10389 gemiddelde</translation>
    </message>
    <message>
        <source>Dust Measurement</source>
        <translation>Stofmeting</translation>
    </message>
    <message>
        <source>OENORM</source>
        <translation>ÖNORM</translation>
    </message>
    <message>
        <source>Exhaustcheck Measurement</source>
        <translation>Controle rookgasafvoer</translation>
    </message>
    <message>
        <source>Dust-Classify Measurement</source>
        <translation>Stofclassificatie</translation>
    </message>
    <message>
        <source>Ventilation Loss</source>
        <translation>Ventilatieverlies</translation>
    </message>
    <message>
        <source>4-Pa Test</source>
        <translation>4 Pa-test</translation>
    </message>
    <message>
        <source>CO Decret</source>
        <translation>CO Decreet</translation>
    </message>
    <message>
        <source>Surface Losses</source>
        <translation>Oppervlakteverliezen</translation>
    </message>
    <message>
        <source>Qorbs Switcher</source>
        <translation>QORBs-schakelaar</translation>
    </message>
    <message>
        <source>VOC Measurement</source>
        <translation>VOC-meting</translation>
    </message>
    <message>
        <source>Humidity Measurement</source>
        <translation>Vochtigheidsmeting</translation>
    </message>
    <message>
        <source>Swiss METAS Measurement</source>
        <translation>Zwitserse METAS-meting</translation>
    </message>
    <message>
        <source>Differential Temperature Measurement</source>
        <translation>Verschiltemperatuurmeting</translation>
    </message>
    <message>
        <source>CO2 Ambient Measurement</source>
        <translation>CO2-omgevingsmeting</translation>
    </message>
    <message>
        <source>EC/pH Measurement</source>
        <translation>EC/pH-meting</translation>
    </message>
    <message>
        <source>KORVASTACK R2 Measurement</source>
        <translation>KORVASTACK R2-meting</translation>
    </message>
    <message>
        <source>44. BImSchV Measurement</source>
        <translation>Meting volgens 44e BImSchV</translation>
    </message>
    <message>
        <source>Fluegas measurement with mean values</source>
        <translation>Rookgasmeting met gemiddelden</translation>
    </message>
    <message>
        <source>Anode test</source>
        <translation>Anodetest</translation>
    </message>
    <message>
        <source>Bacterial load measurement</source>
        <translation>Kiembelastingsmeting</translation>
    </message>
    <message>
        <source>Refrigerant leakage measurement</source>
        <translation>Koudemiddellekdetectie</translation>
    </message>
    <message>
        <source>UNI 10389-2</source>
        <translation>UNI 10389-2</translation>
    </message>
    <message>
        <source>Cisternax measurement</source>
        <translation>Cisternax-meting</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Combined measurement</source>
        <translation>Gecombineerde meting</translation>
    </message>
    <message>
        <source>External Sensor</source>
        <translation>Externe sensor</translation>
    </message>
</context>
<context>
    <name>Tamvorin::PdfReportRun</name>
    <message>
        <source>The reports folder %1 cannot be created.</source>
        <translation>De rapportenmap %1 kan niet worden aangemaakt.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ProjectManagement</name>
    <message>
        <source>Order</source>
        <translation>Opdracht</translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsFirmwareUpdater</name>
    <message>
        <source>The firmware file cannot be read.</source>
        <translation>Het firmwarebestand kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The firmware file is too large for a sensor module (%1 bytes, at most %2).</source>
        <translation>Het firmwarebestand is te groot voor een sensormodule (%1 bytes, maximaal %2).</translation>
    </message>
    <message>
        <source>The firmware file is empty.</source>
        <translation>Het firmwarebestand is leeg.</translation>
    </message>
    <message>
        <source>Starting firmware update</source>
        <translation>Firmware-update wordt gestart</translation>
    </message>
    <message>
        <source>Sending firmware data</source>
        <translation>Firmwaregegevens worden verzonden</translation>
    </message>
    <message>
        <source>Firmware verification</source>
        <translation>Firmware wordt gecontroleerd</translation>
    </message>
    <message>
        <source>Firmware update complete</source>
        <translation>Firmware-update voltooid</translation>
    </message>
    <message>
        <source>Firmware update aborted</source>
        <translation>Firmware-update afgebroken</translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsSensorStatusDescription</name>
    <message>
        <source>No Data</source>
        <translation>Geen gegevens</translation>
    </message>
    <message>
        <source>Data OK</source>
        <translation>Gegevens OK</translation>
    </message>
    <message>
        <source>AD Converter Error</source>
        <translation>Fout AD-omzetter</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Communicatiefout</translation>
    </message>
    <message>
        <source>Cable Defect</source>
        <translation>Kabel defect</translation>
    </message>
    <message>
        <source>Cable Shortened</source>
        <translation>Kabel kortgesloten</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Waarde ontbreekt</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Opwarmen</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overloop</translation>
    </message>
    <message>
        <source>Underflow</source>
        <translation>Onderloop</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Buiten meetbereik</translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation>Batterij bijna leeg</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>Status %1</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Fout %1</translation>
    </message>
    <message>
        <source>Tilt angle</source>
        <translation>Hellingshoek</translation>
    </message>
    <message>
        <source>Tilt Angle Error</source>
        <translation>Fout hellingshoek</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportRenderer</name>
    <message>
        <source>The report data file %1 is missing.</source>
        <translation>Het rapportgegevensbestand %1 ontbreekt.</translation>
    </message>
    <message>
        <source>The report data file %1 cannot be read: %2</source>
        <translation>Het rapportgegevensbestand %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The report data file %1 is damaged: %2</source>
        <translation>Het rapportgegevensbestand %1 is beschadigd: %2</translation>
    </message>
    <message>
        <source>Only report templates from files can be rendered.</source>
        <translation>Alleen rapportsjablonen uit bestanden kunnen worden weergegeven.</translation>
    </message>
    <message>
        <source>No report template was given.</source>
        <translation>Er is geen rapportsjabloon opgegeven.</translation>
    </message>
    <message>
        <source>The report template %1 is missing.</source>
        <translation>Het rapportsjabloon %1 ontbreekt.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: %2</source>
        <translation>Het rapportsjabloon %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The report template %1 is damaged: %2</source>
        <translation>Het rapportsjabloon %1 is beschadigd: %2</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: %2</source>
        <translation>Het PDF-bestand %1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>The page header and footer of %1 leave no room for the report.</source>
        <translation>De kop- en voettekst van %1 laten geen ruimte voor het rapport.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation>Het PDF-bestand %1 kan niet worden geschreven.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportTemplate</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Regel %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a size for %2.</source>
        <translation>&quot;%1&quot; is geen grootte voor %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not name a parameter or a column.</source>
        <translation>&quot;%1&quot; noemt geen parameter of kolom.</translation>
    </message>
    <message>
        <source>Unknown condition &quot;%1&quot;.</source>
        <translation>Onbekende voorwaarde &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Conditions are nested too deeply.</source>
        <translation>De voorwaarden zijn te diep genest.</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in a row.</source>
        <translation>Onbekend element &quot;%1&quot; in een rij.</translation>
    </message>
    <message>
        <source>Expected a row, found &quot;%1&quot;.</source>
        <translation>Rij verwacht, &quot;%1&quot; gevonden.</translation>
    </message>
    <message>
        <source>The template is empty.</source>
        <translation>Het sjabloon is leeg.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Regel %1, kolom %2: %3</translation>
    </message>
    <message>
        <source>This is not a report template.</source>
        <translation>Dit is geen rapportsjabloon.</translation>
    </message>
    <message>
        <source>The font size must be above zero.</source>
        <translation>De lettergrootte moet groter zijn dan nul.</translation>
    </message>
    <message>
        <source>A table needs a datasource and a detail.</source>
        <translation>Een tabel heeft een gegevensbron en een detailregel nodig.</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in the body.</source>
        <translation>Onbekend element &quot;%1&quot; in de hoofdtekst.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportXmlDataController</name>
    <message>
        <source>Measurement date</source>
        <translation>Meetdatum</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klant</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Bedrijf</translation>
    </message>
    <message>
        <source>avg.</source>
        <translation>gem.</translation>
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
        <translation>Servicebedrijf</translation>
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
        <translation>Bijlage</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klant</translation>
    </message>
    <message>
        <source>Testing device information</source>
        <translation>Informatie over het meetinstrument</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Grafieken</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Metingen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Measurement Protocol</source>
        <translation>Meetrapport</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Servicebedrijf</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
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
        <translation>Client geweigerd, herkomst niet toegestaan: %1</translation>
    </message>
    <message>
        <source>Client refused, max. clients connected: %1</source>
        <translation>Client geweigerd, max. aantal clients verbonden: %1</translation>
    </message>
    <message>
        <source>Max. clients connected: %1</source>
        <translation>Max. aantal clients verbonden: %1</translation>
    </message>
    <message>
        <source>New client connected: %1</source>
        <translation>Nieuwe client verbonden: %1</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Bericht: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Message too large, connection closed: %1</source>
        <translation>Bericht te groot, verbinding gesloten: %1</translation>
    </message>
    <message>
        <source>Client disconnected: %1</source>
        <translation>Client losgekoppeld: %1</translation>
    </message>
    <message>
        <source>Resume accepting clients: %1</source>
        <translation>Clients worden weer geaccepteerd: %1</translation>
    </message>
    <message>
        <source>Client does not read, connection closed: %1</source>
        <translation>Client leest niet, verbinding gesloten: %1</translation>
    </message>
    <message>
        <source>Client idle, connection closed: %1</source>
        <translation>Client inactief, verbinding gesloten: %1</translation>
    </message>
</context>
<context>
    <name>TamvorinApplication</name>
    <message>
        <source>Companion program for portable measuring instruments.</source>
        <translation>Begeleidend programma voor draagbare meetinstrumenten.</translation>
    </message>
    <message>
        <source>Quit as soon as the window shows its first frame.</source>
        <translation>Afsluiten zodra het venster zijn eerste beeld toont.</translation>
    </message>
    <message>
        <source>Switch the Demo transport on (demo instruments).</source>
        <translation>De demoverbinding inschakelen (demo-instrumenten).</translation>
    </message>
    <message>
        <source>Show the library&apos;s other applets, for analysers and sensor modules alike.</source>
        <translation>De overige applets van de bibliotheek tonen, zowel voor analysers als voor sensormodules.</translation>
    </message>
    <message>
        <source>Database use of the library view: -1 none, 0 measurement collections, 1 project management.</source>
        <translation>Databasegebruik van de bibliotheekweergave: -1 geen, 0 meetverzamelingen, 1 projectbeheer.</translation>
    </message>
    <message>
        <source>--db-usage-mode takes -1, 0 or 1, not &quot;%1&quot;.</source>
        <translation>--db-usage-mode accepteert -1, 0 of 1, niet &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--db-usage-mode applies to the library view only (--library-view); it is ignored.</source>
        <translation>--db-usage-mode geldt alleen voor de bibliotheekweergave (--library-view); de optie wordt genegeerd.</translation>
    </message>
</context>
<context>
    <name>TamvorinApplication::TamvorinLinkController</name>
    <message>
        <source>Companion program for the portable measuring instruments of Quelvaris: live values, data logger, instrument memory, instrument settings and firmware updates.</source>
        <translation>Begeleidend programma voor de draagbare meetinstrumenten van Quelvaris: actuele waarden, datalogger, instrumentgeheugen, instrumentinstellingen en firmware-updates.</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>The database could not be opened.</source>
        <translation>De database kon niet worden geopend.</translation>
    </message>
    <message>
        <source>Customers, locations and measurements can neither be shown nor stored until the problem is solved. If it persists, contact support by e-mail.</source>
        <translation>Klanten, locaties en metingen kunnen niet worden getoond of opgeslagen totdat het probleem is opgelost. Neem bij aanhoudende problemen per e-mail contact op met support.</translation>
    </message>
    <message>
        <source>The database file could not be read completely and was replaced.</source>
        <translation>Het databasebestand kon niet volledig worden gelezen en is vervangen.</translation>
    </message>
    <message>
        <source>The previous file was kept at %1.</source>
        <translation>Het vorige bestand is bewaard als %1.</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Gegevensmap</translation>
    </message>
    <message>
        <source>The data folder of the program cannot be written.</source>
        <translation>Er kan niet naar de gegevensmap van het programma worden geschreven.</translation>
    </message>
    <message>
        <source>Measurements, customers, settings and exports cannot be saved until it can be written.</source>
        <translation>Metingen, klanten, instellingen en exports kunnen pas worden opgeslagen als er naar de map kan worden geschreven.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Files of the program could not be read and were replaced by the files supplied with it.</source>
        <translation>Bestanden van het programma konden niet worden gelezen en zijn vervangen door de meegeleverde bestanden.</translation>
    </message>
    <message>
        <source>The unreadable files were kept:</source>
        <translation>De onleesbare bestanden zijn bewaard:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>De instellingen konden niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The previous settings were kept. Make room on the drive and change the setting again.</source>
        <translation>De vorige instellingen zijn behouden. Maak ruimte vrij op het station en wijzig de instelling opnieuw.</translation>
    </message>
    <message>
        <source>The settings file could not be read and was written anew.</source>
        <translation>Het instellingenbestand kon niet worden gelezen en is opnieuw geschreven.</translation>
    </message>
    <message>
        <source>The unreadable file was kept at %1.</source>
        <translation>Het onleesbare bestand is bewaard als %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Applet</name>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Show connections</source>
        <translation>Verbindingen tonen</translation>
    </message>
    <message>
        <source>Incompatible measurement device</source>
        <translation>Incompatibel meetinstrument</translation>
    </message>
    <message>
        <source>The currently connected measurement device is incompatible with this applet.</source>
        <translation>Het momenteel verbonden meetinstrument is niet compatibel met deze applet.</translation>
    </message>
    <message>
        <source>Please connect with a compatible measurement device.</source>
        <translation>Maak verbinding met een compatibel meetinstrument.</translation>
    </message>
    <message>
        <source>Change applet</source>
        <translation>Applet wisselen</translation>
    </message>
    <message>
        <source>Show Connection Menu</source>
        <translation>Verbindingsmenu tonen</translation>
    </message>
    <message>
        <source>No instrument connected</source>
        <translation>Geen meetinstrument verbonden</translation>
    </message>
    <message>
        <source>Connect an instrument on the Connections page.</source>
        <translation>Verbind een meetinstrument op de pagina &apos;Verbindingen&apos;.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerBase</name>
    <message>
        <source>No Restrictions</source>
        <translation>Geen beperkingen</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meting</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapport</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Export format %1 is not implemented.</source>
        <translation>Het exportformaat %1 is niet geïmplementeerd.</translation>
    </message>
    <message>
        <source>The report cannot be created before the applet is ready.</source>
        <translation>Het rapport kan pas worden gemaakt als de applet gereed is.</translation>
    </message>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>Het CSV-bestand kan pas worden geëxporteerd als de applet gereed is.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>Het CSV-bestand kon niet naar %1 worden geschreven.</translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation>meetgegevens</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Geregistreerde meetgegevens %1</translation>
    </message>
    <message>
        <source>Exported file doesn&apos;t contain any measurement data.</source>
        <translation>Het geëxporteerde bestand bevat geen meetgegevens.</translation>
    </message>
    <message>
        <source>Please start recording a graph to get a non-empty CSV export file.</source>
        <translation>Start de registratie van een grafiek om een CSV-exportbestand met gegevens te krijgen.</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Het bestand kon niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>Nothing has been exported yet.</source>
        <translation>Er is nog niets geëxporteerd.</translation>
    </message>
    <message>
        <source>The PDF report could not be created.</source>
        <translation>Het PDF-rapport kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1: %2.</source>
        <translation>Het CSV-bestand kon niet naar %1 worden geschreven: %2.</translation>
    </message>
    <message>
        <source>The PDF report was saved, but it could not be opened: %1</source>
        <translation>Het PDF-rapport is opgeslagen, maar kon niet worden geopend: %1</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>op het bureaublad is geen programma voor PDF-bestanden ingesteld.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerM6150</name>
    <message>
        <source>M4150 R2 series</source>
        <translation>M4150 R2-serie</translation>
    </message>
    <message>
        <source>The measurement cannot be exported before the applet is ready.</source>
        <translation>De meting kan pas worden geëxporteerd als de applet gereed is.</translation>
    </message>
    <message>
        <source>Export format %1 is not available in this version of the program.</source>
        <translation>Het exportformaat %1 is niet beschikbaar in deze versie van het programma.</translation>
    </message>
    <message>
        <source>The XML file could not be written to %1.</source>
        <translation>Het XML-bestand kon niet naar %1 worden geschreven.</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>meting</translation>
    </message>
    <message>
        <source>Measurement %1</source>
        <translation>Meting %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meting</translation>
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
        <translation>QORBs-meetinstrumenten</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletStatusView</name>
    <message>
        <source>Show Connection Menu</source>
        <translation>Verbindingsmenu tonen</translation>
    </message>
    <message>
        <source>Applet Status</source>
        <translation>Appletstatus</translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation>Apparaat verbonden</translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation>Geen apparaat verbonden</translation>
    </message>
    <message>
        <source>Reading device data</source>
        <translation>Apparaatgegevens worden gelezen</translation>
    </message>
    <message>
        <source>Device compatible</source>
        <translation>Apparaat compatibel</translation>
    </message>
    <message>
        <source>Device not compatible</source>
        <translation>Apparaat niet compatibel</translation>
    </message>
    <message>
        <source>Received measurement data</source>
        <translation>Meetgegevens ontvangen</translation>
    </message>
    <message>
        <source>Reading measurement data</source>
        <translation>Meetgegevens worden gelezen</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Application</name>
    <message>
        <source>Connections</source>
        <translation>Verbindingen</translation>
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
        <translation>Compatibele applet wordt gestart</translation>
    </message>
    <message>
        <source>Showing compatible applets</source>
        <translation>Compatibele applets worden getoond</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Apparaatbesturing</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Apparaatinformatie</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selectie</translation>
    </message>
    <message>
        <source>Unknown Applet</source>
        <translation>Onbekende applet</translation>
    </message>
    <message>
        <source>Changing to connections applet</source>
        <translation>Overschakelen naar applet &apos;Verbindingen&apos;</translation>
    </message>
    <message>
        <source>Leaving Applet</source>
        <translation>Applet verlaten</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Disclaimer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Missing media permissions</source>
        <translation>Mediamachtigingen ontbreken</translation>
    </message>
    <message>
        <source>Checking for new software version</source>
        <translation>Zoeken naar nieuwe softwareversie</translation>
    </message>
    <message>
        <source>Checking for new version failed</source>
        <translation>Zoeken naar nieuwe versie mislukt</translation>
    </message>
    <message>
        <source>Software is up to date</source>
        <translation>De software is up-to-date</translation>
    </message>
    <message>
        <source>New version for %1 available: %2</source>
        <translation>Nieuwe versie voor %1 beschikbaar: %2</translation>
    </message>
    <message>
        <source>Click on the following link to download the new version from the internet:</source>
        <translation>Klik op de volgende link om de nieuwe versie van internet te downloaden:</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige pagina</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>A measurement is running or has not been stored. Quit anyway? Data that has not been stored will be lost.</source>
        <translation>Er loopt een meting of een meting is nog niet opgeslagen. Toch afsluiten? Niet-opgeslagen gegevens gaan verloren.</translation>
    </message>
    <message>
        <source>Widen the applet list</source>
        <translation>Appletlijst verbreden</translation>
    </message>
    <message>
        <source>Narrow the applet list</source>
        <translation>Appletlijst versmallen</translation>
    </message>
    <message>
        <source>Show or hide the applet list</source>
        <translation>Appletlijst tonen of verbergen</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Meer acties</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Project management</source>
        <translation>Projectbeheer</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>Opgeslagen metingen</translation>
    </message>
    <message>
        <source>Do you really want to leave the current applet?</source>
        <translation>Wilt u de huidige applet echt verlaten?</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Alle niet-opgeslagen gegevens gaan verloren.</translation>
    </message>
    <message>
        <source>Do you really want to quit the application?</source>
        <translation>Wilt u de toepassing echt afsluiten?</translation>
    </message>
    <message>
        <source>The app is not allowed to use the media gallery.</source>
        <translation>De app mag de mediagalerij niet gebruiken.</translation>
    </message>
    <message>
        <source>The media gallery is used to choose custom logos or images.</source>
        <translation>De mediagalerij wordt gebruikt om eigen logo&apos;s of afbeeldingen te kiezen.</translation>
    </message>
    <message>
        <source>Do you want to change media permissions in app settings?</source>
        <translation>Wilt u de mediamachtigingen in de app-instellingen wijzigen?</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacyverklaring</translation>
    </message>
    <message>
        <source>Error loading image</source>
        <translation>Fout bij het laden van de afbeelding</translation>
    </message>
    <message>
        <source>App could not load image from gallery.</source>
        <translation>De app kon de afbeelding niet uit de galerij laden.</translation>
    </message>
    <message>
        <source>Please check permissions in app settings.</source>
        <translation>Controleer de machtigingen in de app-instellingen.</translation>
    </message>
    <message>
        <source>Disconnect the analyser on the Connections page first</source>
        <translation>Koppel eerst de analyser los op de pagina &apos;Verbindingen&apos;</translation>
    </message>
    <message>
        <source>Not available at the moment</source>
        <translation>Momenteel niet beschikbaar</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Sunlight</source>
        <translation>Zonlicht</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Bewolkt</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Gloeilamp</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ApplicationController</name>
    <message>
        <source>No report was created: reports are made from a measurement applet.</source>
        <translation>Er is geen rapport gemaakt: rapporten worden vanuit een meetapplet gemaakt.</translation>
    </message>
    <message>
        <source>There is no report %1.</source>
        <translation>Er is geen rapport %1.</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>op het bureaublad is geen programma voor PDF-bestanden ingesteld.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ButtonTips</name>
    <message>
        <source>Previous file</source>
        <translation>Vorig bestand</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Volgend bestand</translation>
    </message>
    <message>
        <source>Undo the changes</source>
        <translation>Wijzigingen ongedaan maken</translation>
    </message>
    <message>
        <source>Clear the log</source>
        <translation>Logboek wissen</translation>
    </message>
    <message>
        <source>Copy the log</source>
        <translation>Logboek kopiëren</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Remove from the collection</source>
        <translation>Uit de verzameling verwijderen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Choose from the list</source>
        <translation>Uit de lijst kiezen</translation>
    </message>
    <message>
        <source>New customer</source>
        <translation>Nieuwe klant</translation>
    </message>
    <message>
        <source>Edit or save</source>
        <translation>Bewerken of opslaan</translation>
    </message>
    <message>
        <source>New location</source>
        <translation>Nieuwe locatie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Remove the graph</source>
        <translation>Grafiek verwijderen</translation>
    </message>
    <message>
        <source>About the logo</source>
        <translation>Over het logo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>Datum kiezen</translation>
    </message>
    <message>
        <source>Choose the time</source>
        <translation>Tijd kiezen</translation>
    </message>
    <message>
        <source>Choose the duration</source>
        <translation>Duur kiezen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Use this entry</source>
        <translation>Dit item gebruiken</translation>
    </message>
    <message>
        <source>Edit the rooms</source>
        <translation>Ruimtes bewerken</translation>
    </message>
    <message>
        <source>Select entries</source>
        <translation>Items selecteren</translation>
    </message>
    <message>
        <source>Add an entry</source>
        <translation>Item toevoegen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Delete the selected entries</source>
        <translation>Geselecteerde items verwijderen</translation>
    </message>
    <message>
        <source>Show or hide</source>
        <translation>Tonen of verbergen</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Camera-instellingen</translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation>Foto tonen</translation>
    </message>
    <message>
        <source>Close the camera</source>
        <translation>Camera sluiten</translation>
    </message>
    <message>
        <source>Take a picture</source>
        <translation>Foto maken</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorige maand</translation>
    </message>
    <message>
        <source>Choose the year</source>
        <translation>Jaar kiezen</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Volgende maand</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>Foto verwijderen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Use this picture</source>
        <translation>Deze foto gebruiken</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ChartView</name>
    <message>
        <source>Measurement values</source>
        <translation>Meetwaarden</translation>
    </message>
    <message>
        <source>No values selected</source>
        <translation>Geen waarden geselecteerd</translation>
    </message>
    <message>
        <source>Measurement range</source>
        <translation>Meetbereik</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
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
        <translation>Meetinterval</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 seconden</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuut</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuten</translation>
    </message>
    <message>
        <source>Maximum measurement duration</source>
        <translation>Maximale meetduur</translation>
    </message>
    <message>
        <source>Maximum number of measurements shown</source>
        <translation>Maximaal aantal getoonde meetwaarden</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation>Grafiekinstellingen</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Geavanceerde instellingen tonen</translation>
    </message>
    <message>
        <source>Y-axis</source>
        <translation>Y-as</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Geen gegevens</translation>
    </message>
    <message>
        <source>Select value</source>
        <translation>Waarde kiezen</translation>
    </message>
    <message>
        <source>Autoscaling</source>
        <translation>Automatisch schalen</translation>
    </message>
    <message>
        <source>Configure graph views</source>
        <translation>Grafiekweergaven instellen</translation>
    </message>
    <message>
        <source>Configuration y-axis 1</source>
        <translation>Instelling Y-as 1</translation>
    </message>
    <message>
        <source>Configuration y-axis</source>
        <translation>Instelling Y-as</translation>
    </message>
    <message>
        <source>Configuration y-axis 2</source>
        <translation>Instelling Y-as 2</translation>
    </message>
    <message>
        <source>Configuration for graph </source>
        <translation>Instelling voor grafiek </translation>
    </message>
    <message>
        <source>Add graph</source>
        <translation>Grafiek toevoegen</translation>
    </message>
    <message>
        <source>General configuration</source>
        <translation>Algemene instellingen</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Algemene opties</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Geavanceerde modus</translation>
    </message>
    <message>
        <source>Automatic scaling</source>
        <translation>Automatische schaling</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafieken</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Geen waarde</translation>
    </message>
    <message>
        <source>Show no value on this axis</source>
        <translation>Geen waarde op deze as tonen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show the values at the marker</source>
        <translation>Waarden bij de markering tonen</translation>
    </message>
    <message>
        <source>Show two graphs on the page</source>
        <translation>Twee grafieken op de pagina tonen</translation>
    </message>
    <message>
        <source>The values are fixed while a measurement is recorded and after it. &quot;Reset&quot; on the graph page lets you choose them again.</source>
        <translation>Tijdens en na de registratie van een meting liggen de waarden vast. Met &apos;Reset&apos; op de grafiekpagina kunt u ze opnieuw kiezen.</translation>
    </message>
    <message>
        <source>Axis settings: values shown and range</source>
        <translation>Asinstellingen: getoonde waarden en bereik</translation>
    </message>
    <message>
        <source>The interval cannot change while a measurement is recorded.</source>
        <translation>Het interval kan niet worden gewijzigd terwijl een meting wordt geregistreerd.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Collection</name>
    <message>
        <source>Measurement collections</source>
        <translation>Meetverzamelingen</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>No measurement data available</source>
        <translation>Geen meetgegevens beschikbaar</translation>
    </message>
    <message>
        <source>Project Management</source>
        <translation>Projectbeheer</translation>
    </message>
    <message>
        <source>Fill in %1 and save</source>
        <translation>%1 invullen en opslaan</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>Opgeslagen metingen</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CompatibleDevicesView</name>
    <message>
        <source>Compatible Measurement Devices</source>
        <translation>Compatibele meetinstrumenten</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ConnectionControl</name>
    <message>
        <source>Connection types</source>
        <translation>Verbindingstypen</translation>
    </message>
    <message>
        <source>Auto connect</source>
        <translation>Automatisch verbinden</translation>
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
        <translation>Verbindingsproblemen oplossen</translation>
    </message>
    <message>
        <source>Activate Bluetooth on your computer</source>
        <translation>Bluetooth op uw computer inschakelen</translation>
    </message>
    <message>
        <source>Please check whether Bluetooth is switched on in the system settings of your computer and whether a Bluetooth adapter is present.</source>
        <translation>Controleer of Bluetooth is ingeschakeld in de systeeminstellingen van uw computer en of er een Bluetooth-adapter aanwezig is.</translation>
    </message>
    <message>
        <source>The app is using Bluetooth LE to communicate with your measurement device.</source>
        <translation>De app gebruikt Bluetooth LE om met uw meetinstrument te communiceren.</translation>
    </message>
    <message>
        <source>Activate connection type &quot;Bluetooth LE&quot; in the app</source>
        <translation>Verbindingstype &apos;Bluetooth LE&apos; in de app activeren</translation>
    </message>
    <message>
        <source>Please check whether you have marked the &quot;Bluetooth LE&quot; checkbox in the &quot;Connection types&quot; settings in the app.</source>
        <translation>Controleer of u het selectievakje &apos;Bluetooth LE&apos; hebt aangevinkt in de instellingen &apos;Verbindingstypen&apos; van de app.</translation>
    </message>
    <message>
        <source>Allow access to Bluetooth and the USB dongle</source>
        <translation>Toegang tot Bluetooth en de USB-dongle toestaan</translation>
    </message>
    <message>
        <source>On Linux the Bluetooth service (BlueZ) must be running, and your user needs read and write access to the device files of the USB dongle and the serial ports:</source>
        <translation>Onder Linux moet de Bluetooth-service (BlueZ) actief zijn en heeft uw gebruiker lees- en schrijftoegang nodig tot de apparaatbestanden van de USB-dongle en de seriële poorten:</translation>
    </message>
    <message>
        <source>The Bluetooth service is started with &quot;systemctl start bluetooth&quot;.</source>
        <translation>De Bluetooth-service wordt gestart met &apos;systemctl start bluetooth&apos;.</translation>
    </message>
    <message>
        <source>The USB dongle is a &quot;/dev/hidraw&quot; device; ask your administrator for a udev rule that lets your user use it.</source>
        <translation>De USB-dongle is een &apos;/dev/hidraw&apos;-apparaat; vraag uw beheerder om een udev-regel waarmee uw gebruiker het kan gebruiken.</translation>
    </message>
    <message>
        <source>Serial ports need membership of the group &quot;dialout&quot;.</source>
        <translation>Seriële poorten vereisen lidmaatschap van de groep &apos;dialout&apos;.</translation>
    </message>
    <message>
        <source>Further troubleshooting</source>
        <translation>Meer hulp</translation>
    </message>
    <message>
        <source>If the app still doesn&apos;t find or doesn&apos;t connect to your measurement device:</source>
        <translation>Als de app uw meetinstrument nog steeds niet vindt of er geen verbinding mee maakt:</translation>
    </message>
    <message>
        <source>Unpair (&quot;Remove&quot;) your measurement device in the Bluetooth settings of your operating system.</source>
        <translation>Ontkoppel (&apos;Verwijderen&apos;) uw meetinstrument in de Bluetooth-instellingen van uw besturingssysteem.</translation>
    </message>
    <message>
        <source>Switch the measurement device off and on again and press &quot;Reset connections&quot;.</source>
        <translation>Schakel het meetinstrument uit en weer in en druk op &apos;Verbindingen resetten&apos;.</translation>
    </message>
    <message>
        <source>Reinstall this app.</source>
        <translation>Installeer deze app opnieuw.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInput</name>
    <message>
        <source>Search Customers</source>
        <translation>Klanten zoeken</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Please fill in all required customer information before you add a new customer!</source>
        <translation>Vul alle vereiste klantgegevens in voordat u een nieuwe klant toevoegt!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overschrijven</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current customer?</source>
        <translation>Wilt u de huidige klant echt overschrijven?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Do you want to create a new customer?</source>
        <translation>Wilt u een nieuwe klant aanmaken?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Do you want to edit current selected customer?</source>
        <translation>Wilt u de gekozen klant bewerken?</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>Wilt u de huidige wijzigingen ongedaan maken?</translation>
    </message>
    <message>
        <source>Customer %1 updated!</source>
        <translation>Klant %1 bijgewerkt!</translation>
    </message>
    <message>
        <source>Customer %1 added!</source>
        <translation>Klant %1 toegevoegd!</translation>
    </message>
    <message>
        <source>Customer %1 %2 selected!</source>
        <translation>Klant %1 %2 gekozen!</translation>
    </message>
    <message>
        <source>Choose Customer</source>
        <translation>Klant kiezen</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klant</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputInterface</name>
    <message>
        <source>The customer could not be saved.</source>
        <translation>De klant kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The changes to the customer could not be saved.</source>
        <translation>De wijzigingen aan de klant konden niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The customer could not be deleted.</source>
        <translation>De klant kon niet worden verwijderd.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputSection</name>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>Wilt u de huidige wijzigingen ongedaan maken?</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klant</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataLoggerAppletController</name>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>Het CSV-bestand kan pas worden geëxporteerd als de applet gereed is.</translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation>loggegevens</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Geregistreerde meetgegevens %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meting</translation>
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
        <translation>QORBs sens kiezen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 seconden</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuut</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuten</translation>
    </message>
    <message>
        <source>Logger profile name</source>
        <translation>Naam loggerprofiel</translation>
    </message>
    <message>
        <source>Logger interval for measurements</source>
        <translation>Loggerinterval voor metingen</translation>
    </message>
    <message>
        <source>Unit for %1</source>
        <translation>Eenheid voor %1</translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation>Geheugenmodus</translation>
    </message>
    <message>
        <source>Power mode</source>
        <translation>Energiemodus</translation>
    </message>
    <message>
        <source>Notification for alert</source>
        <translation>Melding bij alarm</translation>
    </message>
    <message>
        <source>Start trigger</source>
        <translation>Starttrigger</translation>
    </message>
    <message>
        <source>Start trigger measurement value</source>
        <translation>Meetwaarde starttrigger</translation>
    </message>
    <message>
        <source>Start trigger auto start date</source>
        <translation>Automatische startdatum</translation>
    </message>
    <message>
        <source>Start trigger auto start value higher</source>
        <translation>Automatisch starten bij hogere waarde</translation>
    </message>
    <message>
        <source>Start trigger auto start value lower</source>
        <translation>Automatisch starten bij lagere waarde</translation>
    </message>
    <message>
        <source>Stop trigger</source>
        <translation>Stoptrigger</translation>
    </message>
    <message>
        <source>Stop trigger measurement value</source>
        <translation>Meetwaarde stoptrigger</translation>
    </message>
    <message>
        <source>Stop trigger auto stop duration</source>
        <translation>Automatisch stoppen na duur</translation>
    </message>
    <message>
        <source>Stop trigger auto stop date</source>
        <translation>Automatische stopdatum</translation>
    </message>
    <message>
        <source>Stop trigger auto start value higher</source>
        <translation>Automatisch stoppen bij hogere waarde</translation>
    </message>
    <message>
        <source>Stop trigger auto stop value lower</source>
        <translation>Automatisch stoppen bij lagere waarde</translation>
    </message>
    <message>
        <source>Alert trigger</source>
        <translation>Alarmtrigger</translation>
    </message>
    <message>
        <source>Alert trigger measurement value</source>
        <translation>Meetwaarde alarmtrigger</translation>
    </message>
    <message>
        <source>Alert trigger value higher</source>
        <translation>Alarm bij hogere waarde</translation>
    </message>
    <message>
        <source>Alert trigger value lower</source>
        <translation>Alarm bij lagere waarde</translation>
    </message>
    <message>
        <source>QORBs sens</source>
        <translation>QORBs sens</translation>
    </message>
    <message>
        <source>Measurement program</source>
        <translation>Meetprogramma</translation>
    </message>
    <message>
        <source>Measurement values</source>
        <translation>Meetwaarden</translation>
    </message>
    <message>
        <source>Select alert trigger</source>
        <translation>Alarmtrigger kiezen</translation>
    </message>
    <message>
        <source>Configure alert trigger</source>
        <translation>Alarmtrigger instellen</translation>
    </message>
    <message>
        <source>Select measurement value</source>
        <translation>Meetwaarde kiezen</translation>
    </message>
    <message>
        <source>Alert on value higher</source>
        <translation>Alarm bij hogere waarde</translation>
    </message>
    <message>
        <source>Alert on value lower</source>
        <translation>Alarm bij lagere waarde</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Algemene instellingen</translation>
    </message>
    <message>
        <source>General logger settings</source>
        <translation>Algemene loggerinstellingen</translation>
    </message>
    <message>
        <source>Unit selection of measurement values</source>
        <translation>Eenheidskeuze van de meetwaarden</translation>
    </message>
    <message>
        <source>Select unit for %1</source>
        <translation>Eenheid voor %1 kiezen</translation>
    </message>
    <message>
        <source>QORBs device operation modes</source>
        <translation>Bedrijfsmodi van het QORBs-apparaat</translation>
    </message>
    <message>
        <source>Select storage mode</source>
        <translation>Geheugenmodus kiezen</translation>
    </message>
    <message>
        <source>Select power mode</source>
        <translation>Energiemodus kiezen</translation>
    </message>
    <message>
        <source>Select alert notification</source>
        <translation>Alarmmelding kiezen</translation>
    </message>
    <message>
        <source>Select start trigger</source>
        <translation>Starttrigger kiezen</translation>
    </message>
    <message>
        <source>Configure start trigger</source>
        <translation>Starttrigger instellen</translation>
    </message>
    <message>
        <source>Logger auto start date</source>
        <translation>Automatische startdatum logger</translation>
    </message>
    <message>
        <source>Logger auto start time</source>
        <translation>Automatische starttijd logger</translation>
    </message>
    <message>
        <source>Start log on value higher</source>
        <translation>Registratie starten bij hogere waarde</translation>
    </message>
    <message>
        <source>Start log on value lower</source>
        <translation>Registratie starten bij lagere waarde</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Tijd instellen</translation>
    </message>
    <message>
        <source>Select stop trigger</source>
        <translation>Stoptrigger kiezen</translation>
    </message>
    <message>
        <source>Configure stop trigger</source>
        <translation>Stoptrigger instellen</translation>
    </message>
    <message>
        <source>Stop log after duration (max 150 h)</source>
        <translation>Registratie stoppen na duur (max. 150 h)</translation>
    </message>
    <message>
        <source>Logger auto stop date</source>
        <translation>Automatische stopdatum logger</translation>
    </message>
    <message>
        <source>Logger auto stop time</source>
        <translation>Automatische stoptijd logger</translation>
    </message>
    <message>
        <source>Stop log on value higher</source>
        <translation>Registratie stoppen bij hogere waarde</translation>
    </message>
    <message>
        <source>Stop log on value lower</source>
        <translation>Registratie stoppen bij lagere waarde</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataView</name>
    <message>
        <source>No data</source>
        <translation>Geen gegevens</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewData</name>
    <message>
        <source>Title cannot be empty</source>
        <translation>De titel mag niet leeg zijn</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewSection</name>
    <message>
        <source>Measurement Data</source>
        <translation>Meetgegevens</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DatePickerItem</name>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Wilt u de huidige database echt overschrijven?</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>%1 wordt geïmporteerd</translation>
    </message>
    <message>
        <source>File format error</source>
        <translation>Fout in bestandsformaat</translation>
    </message>
    <message>
        <source>Database file not found or database file has no correct suffix (*.db) !</source>
        <translation>Databasebestand niet gevonden of zonder de juiste extensie (*.db)!</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>%1 wordt geëxporteerd</translation>
    </message>
    <message>
        <source>Export Tamvorin.db with correct suffix (*.db) !</source>
        <translation>Exporteer Tamvorin.db met de juiste extensie (*.db)!</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importeren...</translation>
    </message>
    <message>
        <source>Database file not found or csv template file has no correct suffix (*.csv) !</source>
        <translation>Databasebestand niet gevonden of CSV-sjabloon zonder de juiste extensie (*.csv)!</translation>
    </message>
    <message>
        <source>Export csv template with correct suffix (*.csv) !</source>
        <translation>Exporteer het CSV-sjabloon met de juiste extensie (*.csv)!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Database file succesfully imported!</source>
        <translation>Databasebestand met succes geïmporteerd!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Database file could not be imported!</source>
        <translation>Het databasebestand kon niet worden geïmporteerd!</translation>
    </message>
    <message>
        <source>Database file succesfully exported!</source>
        <translation>Databasebestand met succes geëxporteerd!</translation>
    </message>
    <message>
        <source>Database file could not be exported!</source>
        <translation>Het databasebestand kon niet worden geëxporteerd!</translation>
    </message>
    <message>
        <source>Data from CSV succesfully imported!</source>
        <translation>Gegevens uit CSV met succes geïmporteerd!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import mislukt!</translation>
    </message>
    <message>
        <source>Csv-Template file succesfully exported!</source>
        <translation>CSV-sjabloon met succes geëxporteerd!</translation>
    </message>
    <message>
        <source>Csv-Template file could not be exported!</source>
        <translation>Het CSV-sjabloon kon niet worden geëxporteerd!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Choose database file (*.db)</source>
        <translation>Databasebestand kiezen (*.db)</translation>
    </message>
    <message>
        <source>Choose csv template file (*.csv)</source>
        <translation>CSV-sjabloon kiezen (*.csv)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Import/share database from/to another Tamvorin proof installation</source>
        <translation>Database importeren uit/delen met een andere Tamvorin proof-installatie</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Database file status</source>
        <translation>Status databasebestand</translation>
    </message>
    <message>
        <source>Import database from csv file</source>
        <translation>Database importeren uit CSV-bestand</translation>
    </message>
    <message>
        <source>Import csv</source>
        <translation>CSV importeren</translation>
    </message>
    <message>
        <source>Share *.csv template</source>
        <translation>*.csv-sjabloon delen</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>CSV-bestand</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>De database is niet beschikbaar.</translation>
    </message>
    <message>
        <source>The file cannot be found.</source>
        <translation>Het bestand is niet gevonden.</translation>
    </message>
    <message>
        <source>The file holds no datasets below its header line.</source>
        <translation>Het bestand bevat geen gegevenssets onder de kopregel.</translation>
    </message>
    <message>
        <source>Dataset %1 could not be saved. Nothing was imported.</source>
        <translation>Gegevensset %1 kon niet worden opgeslagen. Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>Dataset %1 of %2 imported</source>
        <translation>Gegevensset %1 van %2 geïmporteerd</translation>
    </message>
    <message>
        <source>The imported datasets could not be stored. Nothing was imported.</source>
        <translation>De geïmporteerde gegevenssets konden niet worden opgeslagen. Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>Another import is still running.</source>
        <translation>Er loopt nog een andere import.</translation>
    </message>
    <message>
        <source>No target file was chosen.</source>
        <translation>Er is geen doelbestand gekozen.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>%1 kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>The backup of the current database could not be written. Nothing was imported.</source>
        <translation>De back-up van de huidige database kon niet worden geschreven. Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>%1 is not a database of this program.</source>
        <translation>%1 is geen database van dit programma.</translation>
    </message>
    <message>
        <source>The database file cannot be found.</source>
        <translation>Het databasebestand is niet gevonden.</translation>
    </message>
    <message>
        <source>The current database is in use by another program.</source>
        <translation>De huidige database wordt door een ander programma gebruikt.</translation>
    </message>
    <message>
        <source>The current database could not be replaced.</source>
        <translation>De huidige database kon niet worden vervangen.</translation>
    </message>
    <message>
        <source>The restored database could not be opened.</source>
        <translation>De herstelde database kon niet worden geopend.</translation>
    </message>
    <message>
        <source>%1 is not a database of this program: it lacks %2.</source>
        <translation>%1 is geen database van dit programma: %2 ontbreekt.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 kan niet worden geschreven: %2.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceControl</name>
    <message>
        <source>Search for devices</source>
        <translation>Apparaten zoeken</translation>
    </message>
    <message>
        <source>Reset connections</source>
        <translation>Verbindingen resetten</translation>
    </message>
    <message>
        <source>Show Device Info</source>
        <translation>Apparaatinfo tonen</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Apparaatinfo</translation>
    </message>
    <message>
        <source>Devices found</source>
        <translation>Gevonden apparaten</translation>
    </message>
    <message>
        <source>Measuring devices using BLE must first be paired via the Windows Bluetooth settings</source>
        <translation>Meetinstrumenten met BLE moeten eerst worden gekoppeld via de Bluetooth-instellingen van Windows</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Geen apparaten</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Help tonen</translation>
    </message>
    <message>
        <source>Status log</source>
        <translation>Statuslogboek</translation>
    </message>
    <message>
        <source>The status log is empty.</source>
        <translation>Het statuslogboek is leeg.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceInfoSection</name>
    <message>
        <source>Measurement Device</source>
        <translation>Meetinstrument</translation>
    </message>
    <message>
        <source>Choose Device</source>
        <translation>Apparaat kiezen</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Apparaatinfo</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Apparaatnaam</translation>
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
        <translation>Ongeldig item</translation>
    </message>
    <message>
        <source>Waiting for SkarVeth memory</source>
        <translation>Wachten op SkarVeth-geheugen</translation>
    </message>
    <message>
        <source>On DORVANTIX V1 export the datatabase in the memory menu first</source>
        <translation>Exporteer bij de DORVANTIX V1 eerst de database in het geheugenmenu</translation>
    </message>
    <message>
        <source>Enter entry name for search</source>
        <translation>Itemnaam voor zoeken invoeren</translation>
    </message>
    <message>
        <source>Device memory block:</source>
        <translation>Geheugenblok apparaat:</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceMemorySkarvethAppletController</name>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>Het CSV-bestand kan pas worden geëxporteerd als de applet gereed is.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>Het CSV-bestand kon niet naar %1 worden geschreven.</translation>
    </message>
    <message>
        <source>device_memory_data</source>
        <translation>apparaatgeheugen_gegevens</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Geregistreerde meetgegevens %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meting</translation>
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
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Download is in progress. Do not close dialog.</source>
        <translation>Download bezig. Sluit het dialoogvenster niet.</translation>
    </message>
    <message>
        <source>Checking download</source>
        <translation>Download wordt gecontroleerd</translation>
    </message>
    <message>
        <source>Downloading </source>
        <translation>Downloaden van </translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Download voltooid</translation>
    </message>
    <message>
        <source>Current download</source>
        <translation>Huidige download</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Voortgang download</translation>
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
        <translation>Meetgegevens konden niet worden voorbereid</translation>
    </message>
    <message>
        <source>AppletController not available</source>
        <translation>AppletController niet beschikbaar</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Graph %1</source>
        <translation>Grafiek %1</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Export mislukt: </translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FileDownload</name>
    <message>
        <source>Invalid download address: %1</source>
        <translation>Ongeldig downloadadres: %1</translation>
    </message>
    <message>
        <source>Refused to download over an insecure connection: %1</source>
        <translation>Download via een onveilige verbinding geweigerd: %1</translation>
    </message>
    <message>
        <source>No destination file given</source>
        <translation>Geen doelbestand opgegeven</translation>
    </message>
    <message>
        <source>The file %1 exists already</source>
        <translation>Het bestand %1 bestaat al</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation>Download geannuleerd</translation>
    </message>
    <message>
        <source>The file at %1 is larger than %2 bytes</source>
        <translation>Het bestand op %1 is groter dan %2 bytes</translation>
    </message>
    <message>
        <source>The server answered %1 for %2</source>
        <translation>De server antwoordde %1 voor %2</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FirmwareFiles</name>
    <message>
        <source>No firmware file is chosen.</source>
        <translation>Er is geen firmwarebestand gekozen.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not exist.</source>
        <translation>Het firmwarebestand %1 bestaat niet.</translation>
    </message>
    <message>
        <source>%1 is not a firmware file.</source>
        <translation>%1 is geen firmwarebestand.</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>Het firmwarebestand %1 is leeg.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>Het firmwarebestand %1 kan niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderOpener</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>De map %1 bestaat niet.</translation>
    </message>
    <message>
        <source>The file manager &quot;%1&quot; could not be started.</source>
        <translation>Bestandsbeheer &apos;%1&apos; kon niet worden gestart.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderShareService</name>
    <message>
        <source>The file to save does not exist.</source>
        <translation>Het op te slaan bestand bestaat niet.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>De map %1 kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>The file cannot be copied to %1.</source>
        <translation>Het bestand kan niet naar %1 worden gekopieerd.</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1.</source>
        <translation>Het bestand kan niet worden opgeslagen als %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Framework</name>
    <message>
        <source>Select item or enter text</source>
        <translation>Item kiezen of tekst invoeren</translation>
    </message>
    <message>
        <source>Edit data field</source>
        <translation>Gegevensveld bewerken</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Title cannot be empty</source>
        <translation>De titel mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Invalid number format</source>
        <translation>Ongeldige getalnotatie</translation>
    </message>
    <message>
        <source>Input text is too long</source>
        <translation>De ingevoerde tekst is te lang</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Zoekopdracht wissen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Cannot be changed here</source>
        <translation>Hier niet te wijzigen</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateEsp32BasedDevicesAppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation>Er loopt nog een firmware-update.</translation>
    </message>
    <message>
        <source>The flashing tool %1 cannot be started: %2</source>
        <translation>Het flashprogramma %1 kan niet worden gestart: %2</translation>
    </message>
    <message>
        <source>The flashing tool ended unexpectedly.</source>
        <translation>Het flashprogramma is onverwacht beëindigd.</translation>
    </message>
    <message>
        <source>The flashing tool ended with code %1.</source>
        <translation>Het flashprogramma is beëindigd met code %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateM7250AppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation>Er loopt nog een firmware-update.</translation>
    </message>
    <message>
        <source>The drive %1 is not confirmed as the instrument&apos;s storage.</source>
        <translation>Het station %1 is niet bevestigd als geheugen van het meetinstrument.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be emptied.</source>
        <translation>De tijdelijke map %1 kan niet worden geleegd.</translation>
    </message>
    <message>
        <source>Extracting firmware package file to temporary folder...</source>
        <translation>Firmwarepakket wordt uitgepakt in een tijdelijke map...</translation>
    </message>
    <message>
        <source>The unpack tool %1 cannot be started: %2</source>
        <translation>Het uitpakprogramma %1 kan niet worden gestart: %2</translation>
    </message>
    <message>
        <source>The unpack tool ended unexpectedly.</source>
        <translation>Het uitpakprogramma is onverwacht beëindigd.</translation>
    </message>
    <message>
        <source>The unpack tool ended with code %1.</source>
        <translation>Het uitpakprogramma is beëindigd met code %1.</translation>
    </message>
    <message>
        <source>Firmware Info:</source>
        <translation>Firmware-info:</translation>
    </message>
    <message>
        <source>Copying firmware package files to device storage...</source>
        <translation>Bestanden van het firmwarepakket worden naar het apparaatgeheugen gekopieerd...</translation>
    </message>
    <message>
        <source>The firmware package holds a link or an entry outside its folder: %1</source>
        <translation>Het firmwarepakket bevat een koppeling of een item buiten de eigen map: %1</translation>
    </message>
    <message>
        <source>The firmware package files could not all be copied to the device storage.</source>
        <translation>Niet alle bestanden van het firmwarepakket konden naar het apparaatgeheugen worden gekopieerd.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateQorbsModuleAppletController</name>
    <message>
        <source>The firmware list is too large.</source>
        <translation>De firmwarelijst is te groot.</translation>
    </message>
    <message>
        <source>The firmware list names no firmware file.</source>
        <translation>De firmwarelijst noemt geen firmwarebestand.</translation>
    </message>
    <message>
        <source>The firmware list does not name a firmware file.</source>
        <translation>De firmwarelijst noemt geen geldig firmwarebestand.</translation>
    </message>
    <message>
        <source>The firmware list cannot be read.</source>
        <translation>De firmwarelijst kan niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ImageFileWriter</name>
    <message>
        <source>No file name was given for the picture.</source>
        <translation>Er is geen bestandsnaam voor de foto opgegeven.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name; the picture was not saved.</source>
        <translation>&quot;%1&quot; is geen eenvoudige bestandsnaam; de foto is niet opgeslagen.</translation>
    </message>
    <message>
        <source>No folder was given for the picture &quot;%1&quot;.</source>
        <translation>Er is geen map opgegeven voor de foto &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>There is no picture to save as &quot;%1&quot;.</source>
        <translation>Er is geen foto om op te slaan als &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no known picture format.</source>
        <translation>&quot;%1&quot; noemt geen bekend afbeeldingsformaat.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>De map %1 kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kan niet worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInput</name>
    <message>
        <source>Load picture</source>
        <translation>Foto laden</translation>
    </message>
    <message>
        <source>Capture picture</source>
        <translation>Foto maken</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Do you really want to delete current customer?</source>
        <translation>Wilt u de huidige klant echt verwijderen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Please fill in all required information before you add a new measurement location!</source>
        <translation>Vul alle vereiste gegevens in voordat u een nieuwe meetlocatie toevoegt!</translation>
    </message>
    <message>
        <source>The report has room for %1 characters per field.</source>
        <translation>Het rapport heeft ruimte voor %1 tekens per veld.</translation>
    </message>
    <message>
        <source>Location %1 updated!</source>
        <translation>Locatie %1 bijgewerkt!</translation>
    </message>
    <message>
        <source>Location %1 added!</source>
        <translation>Locatie %1 toegevoegd!</translation>
    </message>
    <message>
        <source>Be sure that you have selected a customer!</source>
        <translation>Zorg ervoor dat u een klant hebt gekozen!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overschrijven</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current location?</source>
        <translation>Wilt u de huidige locatie echt overschrijven?</translation>
    </message>
    <message>
        <source>Apartment %1 in building %2 selected!</source>
        <extracomment>the arguments are the names of apartment and building</extracomment>
        <translation>Appartement %1 in gebouw %2 gekozen!</translation>
    </message>
    <message>
        <source>Choose Measurement Location</source>
        <translation>Meetlocatie kiezen</translation>
    </message>
    <message>
        <source>Do you really want to delete current location?</source>
        <translation>Wilt u de huidige locatie echt verwijderen?</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInputInterface</name>
    <message>
        <source>The location could not be saved.</source>
        <translation>De locatie kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The changes to the location could not be saved.</source>
        <translation>De wijzigingen aan de locatie konden niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The location could not be deleted.</source>
        <translation>De locatie kon niet worden verwijderd.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationLabels</name>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::M7250RemoteDisplay</name>
    <message>
        <source>Starting the remote display program …</source>
        <translation>Het programma voor weergave op afstand wordt gestart …</translation>
    </message>
    <message>
        <source>Connecting to the remote display program …</source>
        <translation>Verbinding met het programma voor weergave op afstand wordt gemaakt …</translation>
    </message>
    <message>
        <source>No remote display program is set.</source>
        <translation>Er is geen programma voor weergave op afstand ingesteld.</translation>
    </message>
    <message>
        <source>The remote display program &quot;%1&quot; was not found.</source>
        <translation>Het programma voor weergave op afstand &apos;%1&apos; is niet gevonden.</translation>
    </message>
    <message>
        <source>The remote display program could not be started: %1</source>
        <translation>Het programma voor weergave op afstand kon niet worden gestart: %1</translation>
    </message>
    <message>
        <source>The remote display program does not answer.</source>
        <translation>Het programma voor weergave op afstand antwoordt niet.</translation>
    </message>
    <message>
        <source>The remote display program has ended.</source>
        <translation>Het programma voor weergave op afstand is beëindigd.</translation>
    </message>
    <message>
        <source>The connection to the remote display program was lost.</source>
        <translation>De verbinding met het programma voor weergave op afstand is verbroken.</translation>
    </message>
    <message>
        <source>The image memory of the remote display could not be set up.</source>
        <translation>Het beeldgeheugen van de weergave op afstand kon niet worden ingesteld.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementDataController</name>
    <message>
        <source>The measurement could not be saved: there is no database.</source>
        <translation>De meting kon niet worden opgeslagen: er is geen database.</translation>
    </message>
    <message>
        <source>The measurement could not be saved: the database is not open.</source>
        <translation>De meting kon niet worden opgeslagen: de database is niet geopend.</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database.</source>
        <translation>De meting kon niet in de database worden opgeslagen.</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: %1</source>
        <translation>De meting kon niet in de database worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>The measurement could not be saved: the file %1 could not be copied into its folder (%2).</source>
        <translation>De meting kon niet worden opgeslagen: het bestand %1 kon niet naar de bijbehorende map worden gekopieerd (%2).</translation>
    </message>
    <message>
        <source>The measurement could not be deleted from the database.</source>
        <translation>De meting kon niet uit de database worden verwijderd.</translation>
    </message>
    <message>
        <source>The measurement could not be saved: its report could not be prepared (%1).</source>
        <translation>De meting kon niet worden opgeslagen: het rapport ervan kon niet worden voorbereid (%1).</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: the disk of the database is full.</source>
        <translation>De meting kon niet in de database worden opgeslagen: de schijf van de database is vol.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementFiles</name>
    <message>
        <source>the file does not exist</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>de map kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>er is geen bestand opgegeven</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementInput</name>
    <message>
        <source>Overview</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafieken</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Testresultaat</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meting</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>goedgekeurd</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>afgekeurd</translation>
    </message>
    <message>
        <source>No measurement graphs available</source>
        <translation>Geen meetgrafieken beschikbaar</translation>
    </message>
    <message>
        <source>Add customer signature</source>
        <translation>Handtekening klant toevoegen</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagement</name>
    <message>
        <source>Measuring point</source>
        <translation>Meetpunt</translation>
    </message>
    <message>
        <source>Measuring point for new measurement selected!</source>
        <translation>Meetpunt voor nieuwe meting gekozen!</translation>
    </message>
    <message>
        <source>Sign &amp; Share</source>
        <translation>Ondertekenen en delen</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Opdracht</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>Naam locatie</translation>
    </message>
    <message>
        <source>processing pending</source>
        <translation>verwerking in afwachting</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>bezig</translation>
    </message>
    <message>
        <source>processing finished</source>
        <translation>verwerking voltooid</translation>
    </message>
    <message>
        <source>Measurement added to order!</source>
        <translation>Meting aan opdracht toegevoegd!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Signature required but SharePage is not available</source>
        <translation>Handtekening vereist, maar de pagina Delen is niet beschikbaar</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Please fill in valid customer information!</source>
        <translation>Vul geldige klantgegevens in!</translation>
    </message>
    <message>
        <source>New customer added!</source>
        <translation>Nieuwe klant toegevoegd!</translation>
    </message>
    <message>
        <source>Current customer updated!</source>
        <translation>Huidige klant bijgewerkt!</translation>
    </message>
    <message>
        <source>Could not store the customer!</source>
        <translation>De klant kon niet worden opgeslagen!</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Locaties</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Opdrachten</translation>
    </message>
    <message>
        <source>Add order</source>
        <translation>Opdracht toevoegen</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Please fill in valid project location information!</source>
        <translation>Vul geldige gegevens voor de projectlocatie in!</translation>
    </message>
    <message>
        <source>New project location added!</source>
        <translation>Nieuwe projectlocatie toegevoegd!</translation>
    </message>
    <message>
        <source>Current project location updated!</source>
        <translation>Huidige projectlocatie bijgewerkt!</translation>
    </message>
    <message>
        <source>Could not store the project location!</source>
        <translation>De projectlocatie kon niet worden opgeslagen!</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Ruimtes</translation>
    </message>
    <message>
        <source>Please fill in valid measuring point information!</source>
        <translation>Vul geldige meetpuntgegevens in!</translation>
    </message>
    <message>
        <source>New measuring point added!</source>
        <translation>Nieuw meetpunt toegevoegd!</translation>
    </message>
    <message>
        <source>Current measuring point updated!</source>
        <translation>Huidig meetpunt bijgewerkt!</translation>
    </message>
    <message>
        <source>Could not store the measuring point!</source>
        <translation>Het meetpunt kon niet worden opgeslagen!</translation>
    </message>
    <message>
        <source>Please fill in valid order information!</source>
        <translation>Vul geldige opdrachtgegevens in!</translation>
    </message>
    <message>
        <source>New order added!</source>
        <translation>Nieuwe opdracht toegevoegd!</translation>
    </message>
    <message>
        <source>Current order updated!</source>
        <translation>Huidige opdracht bijgewerkt!</translation>
    </message>
    <message>
        <source>Could not store the order!</source>
        <translation>De opdracht kon niet worden opgeslagen!</translation>
    </message>
    <message>
        <source>Selected rooms: %1, Selected inspections: %2</source>
        <translation>Gekozen ruimtes: %1, gekozen meetpunten: %2</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Metingen</translation>
    </message>
    <message>
        <source>Available measurements: %1</source>
        <translation>Beschikbare metingen: %1</translation>
    </message>
    <message>
        <source>No measurement available</source>
        <translation>Geen meting beschikbaar</translation>
    </message>
    <message>
        <source>failure</source>
        <translation>fout</translation>
    </message>
    <message>
        <source>No customer selected. Add or select a customer first.</source>
        <translation>Geen klant gekozen. Voeg eerst een klant toe of kies er een.</translation>
    </message>
    <message>
        <source>No location selected. Add or select a location first.</source>
        <translation>Geen locatie gekozen. Voeg eerst een locatie toe of kies er een.</translation>
    </message>
    <message>
        <source>Choose measuring points for current order: %1</source>
        <translation>Meetpunten voor de huidige opdracht kiezen: %1</translation>
    </message>
    <message>
        <source>Select measuring points for next measurement.</source>
        <translation>Kies meetpunten voor de volgende meting.</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>meting</translation>
    </message>
    <message>
        <source>result</source>
        <translation>resultaat</translation>
    </message>
    <message>
        <source>building</source>
        <translation>gebouw</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>verdieping</translation>
    </message>
    <message>
        <source>measuring points</source>
        <translation>meetpunten</translation>
    </message>
    <message>
        <source>Search orders</source>
        <translation>Opdrachten zoeken</translation>
    </message>
    <message>
        <source>Search locations</source>
        <translation>Locaties zoeken</translation>
    </message>
    <message>
        <source>Search rooms</source>
        <translation>Ruimtes zoeken</translation>
    </message>
    <message>
        <source>measurement pending</source>
        <translation>meting in afwachting</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Ruimte</translation>
    </message>
    <message>
        <source>Please fill in valid room information!</source>
        <translation>Vul geldige ruimtegegevens in!</translation>
    </message>
    <message>
        <source>New room added!</source>
        <translation>Nieuwe ruimte toegevoegd!</translation>
    </message>
    <message>
        <source>Current room updated!</source>
        <translation>Huidige ruimte bijgewerkt!</translation>
    </message>
    <message>
        <source>Could not store the room!</source>
        <translation>De ruimte kon niet worden opgeslagen!</translation>
    </message>
    <message>
        <source>Measuring points</source>
        <translation>Meetpunten</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Klanten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Do you want to delete current customer and all corresponding orders, locations, rooms and measuring points?</source>
        <translation>Wilt u de huidige klant met alle bijbehorende opdrachten, locaties, ruimtes en meetpunten verwijderen?</translation>
    </message>
    <message>
        <source>Selected location</source>
        <translation>Gekozen locatie</translation>
    </message>
    <message>
        <source>Do you want to delete current location and all corresponding rooms and measuring points?</source>
        <translation>Wilt u de huidige locatie met alle bijbehorende ruimtes en meetpunten verwijderen?</translation>
    </message>
    <message>
        <source>Do you want to delete current order and all corresponding references to locations, rooms and measuring points?</source>
        <translation>Wilt u de huidige opdracht en alle bijbehorende verwijzingen naar locaties, ruimtes en meetpunten verwijderen?</translation>
    </message>
    <message>
        <source>No room selected. Add or select a room first.</source>
        <translation>Geen ruimte gekozen. Voeg eerst een ruimte toe of kies er een.</translation>
    </message>
    <message>
        <source>Available measuring points</source>
        <translation>Beschikbare meetpunten</translation>
    </message>
    <message>
        <source>Do you want to delete current measuring point?</source>
        <translation>Wilt u het huidige meetpunt verwijderen?</translation>
    </message>
    <message>
        <source>Projectmanagement description</source>
        <translation>Beschrijving projectbeheer</translation>
    </message>
    <message>
        <source>Project management description</source>
        <translation>Beschrijving van het projectbeheer</translation>
    </message>
    <message>
        <source>1. Create a new customer</source>
        <translation>1. Een nieuwe klant aanmaken</translation>
    </message>
    <message>
        <source>Add a new customer</source>
        <translation>Een nieuwe klant toevoegen</translation>
    </message>
    <message>
        <source>2. Add locations/buildings to the customer</source>
        <translation>2. Locaties/gebouwen aan de klant toevoegen</translation>
    </message>
    <message>
        <source>Add rooms and measurement points to the location</source>
        <translation>Ruimtes en meetpunten aan de locatie toevoegen</translation>
    </message>
    <message>
        <source>3. Create an order for the selected customer</source>
        <translation>3. Een opdracht voor de gekozen klant aanmaken</translation>
    </message>
    <message>
        <source>Select measurement points (all points can be selected using the &apos;Checkbox&apos; button</source>
        <translation>Meetpunten selecteren (alle punten kunnen worden geselecteerd met de knop &apos;Selectievakje&apos;</translation>
    </message>
    <message>
        <source>Save the selection of measurement points using the &apos;Save&apos; button</source>
        <translation>De selectie van meetpunten opslaan met de knop &apos;Opslaan&apos;</translation>
    </message>
    <message>
        <source>Create the order</source>
        <translation>De opdracht aanmaken</translation>
    </message>
    <message>
        <source>4. Start a Pyrovane R2/R2x measurement applet</source>
        <translation>4. Een Pyrovane R2/R2x-meetapplet starten</translation>
    </message>
    <message>
        <source>5. Perform measurements</source>
        <translation>5. Metingen uitvoeren</translation>
    </message>
    <message>
        <source>Select the customer in the pop-up</source>
        <translation>De klant in het pop-upvenster kiezen</translation>
    </message>
    <message>
        <source>Click on &apos;Orders&apos; and select the order just created</source>
        <translation>Op &apos;Opdrachten&apos; klikken en de zojuist aangemaakte opdracht kiezen</translation>
    </message>
    <message>
        <source>Select a measurement point and perform the measurement</source>
        <translation>Een meetpunt kiezen en de meting uitvoeren</translation>
    </message>
    <message>
        <source>6. Save and finalize the measurement</source>
        <translation>6. De meting opslaan en afronden</translation>
    </message>
    <message>
        <source>Select the test result, add a comment or photo</source>
        <translation>Het testresultaat kiezen, een opmerking of foto toevoegen</translation>
    </message>
    <message>
        <source>Add the measurement to the project using &apos;Add&apos;</source>
        <translation>De meting met &apos;Toevoegen&apos; aan het project toevoegen</translation>
    </message>
    <message>
        <source>Save the measurement using &apos;Save&apos;</source>
        <translation>De meting met &apos;Opslaan&apos; opslaan</translation>
    </message>
    <message>
        <source>Use &apos;Next&apos; to proceed to the next measurement at the next measurement point</source>
        <translation>Met &apos;Volgende&apos; doorgaan naar de volgende meting op het volgende meetpunt</translation>
    </message>
    <message>
        <source>Finalize the order using &apos;Sign &amp; Share&apos; and share the measurements in a complete PDF measurement report</source>
        <translation>De opdracht afronden met &apos;Ondertekenen en delen&apos; en de metingen delen in een volledig PDF-meetrapport</translation>
    </message>
    <message>
        <source>Add and edit customers, locations, rooms and measurement points</source>
        <translation>Klanten, locaties, ruimtes en meetpunten toevoegen en bewerken</translation>
    </message>
    <message>
        <source>Generate orders and then assign locations, rooms and the corresponding measuring points to an order</source>
        <translation>Opdrachten aanmaken en er daarna locaties, ruimtes en de bijbehorende meetpunten aan toewijzen</translation>
    </message>
    <message>
        <source>Start the desired measurement applet</source>
        <translation>De gewenste meetapplet starten</translation>
    </message>
    <message>
        <source>Select the measurement point for the measurement in the upcoming popup after applet start</source>
        <translation>Na het starten van de applet het meetpunt voor de meting kiezen in het pop-upvenster dat verschijnt</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Export mislukt: </translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export mislukt</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>Export met succes voltooid</translation>
    </message>
    <message>
        <source>Exporting project data...</source>
        <translation>Projectgegevens worden geëxporteerd...</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selectie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Edit customer</source>
        <translation>Klant bewerken</translation>
    </message>
    <message>
        <source>Edit order</source>
        <translation>Opdracht bewerken</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Exporteren naar PDF</translation>
    </message>
    <message>
        <source>Edit location</source>
        <translation>Locatie bewerken</translation>
    </message>
    <message>
        <source>Edit room</source>
        <translation>Ruimte bewerken</translation>
    </message>
    <message>
        <source>Edit measuring point</source>
        <translation>Meetpunt bewerken</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>Meetdetails</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Do you want to store selection of measurement points to current order?</source>
        <translation>Wilt u de selectie van meetpunten in de huidige opdracht opslaan?</translation>
    </message>
    <message>
        <source>Do you want to clear selection of measurement points from current order?</source>
        <translation>Wilt u de selectie van meetpunten uit de huidige opdracht wissen?</translation>
    </message>
    <message>
        <source>Do you want to delete current room and all corresponding measuring points?</source>
        <translation>Wilt u de huidige ruimte met alle bijbehorende meetpunten verwijderen?</translation>
    </message>
    <message>
        <source>Order Report</source>
        <translation>Opdrachtrapport</translation>
    </message>
    <message>
        <source>No order selected</source>
        <translation>Geen opdracht gekozen</translation>
    </message>
    <message>
        <source>No measurements available for export</source>
        <translation>Geen metingen beschikbaar voor export</translation>
    </message>
    <message>
        <source>Project information</source>
        <translation>Projectinformatie</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagementInterface</name>
    <message>
        <source>The order could not be saved.</source>
        <translation>De opdracht kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The project location could not be saved.</source>
        <translation>De projectlocatie kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The room could not be saved.</source>
        <translation>De ruimte kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The measuring point could not be saved.</source>
        <translation>Het meetpunt kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The changes to the order could not be saved.</source>
        <translation>De wijzigingen aan de opdracht konden niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The changes to the project location could not be saved.</source>
        <translation>De wijzigingen aan de projectlocatie konden niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The changes to the room could not be saved.</source>
        <translation>De wijzigingen aan de ruimte konden niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The changes to the measuring point could not be saved.</source>
        <translation>De wijzigingen aan het meetpunt konden niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The order could not be deleted.</source>
        <translation>De opdracht kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>The project location could not be deleted.</source>
        <translation>De projectlocatie kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>The measuring point could not be deleted.</source>
        <translation>Het meetpunt kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>The room could not be deleted.</source>
        <translation>De ruimte kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>The project records could not be deleted.</source>
        <translation>De projectgegevens konden niet worden verwijderd.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::QrCodeAppletController</name>
    <message>
        <source>No Restrictions</source>
        <translation>Geen beperkingen</translation>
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
        <translation>Ruwe gegevens</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Geen gegevens</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ServiceSharePage</name>
    <message>
        <source>Device specific data</source>
        <translation>Apparaatspecifieke gegevens</translation>
    </message>
    <message>
        <source>Service reason</source>
        <translation>Reden voor service</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Serviceaanvraag</translation>
    </message>
    <message>
        <source>Service data</source>
        <translation>Servicegegevens</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SharePage</name>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Share all</source>
        <translation>Alles delen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>New Measurement</source>
        <translation>Nieuwe meting</translation>
    </message>
    <message>
        <source>Maximum measurements</source>
        <translation>Maximaal aantal metingen</translation>
    </message>
    <message>
        <source>Maximum allowed number (%1) of stored measurements reached! Do you want to clear current stored measurements?</source>
        <translation>Maximaal toegestaan aantal (%1) opgeslagen metingen bereikt! Wilt u de opgeslagen metingen wissen?</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Do you really want to delete all measurements?</source>
        <translation>Wilt u echt alle metingen verwijderen?</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapport</translation>
    </message>
    <message>
        <source>Ongoing measurement</source>
        <translation>Lopende meting</translation>
    </message>
    <message>
        <source>Do you really want to share unfinished measurement results?</source>
        <translation>Wilt u echt onvoltooide meetresultaten delen?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Export mislukt: </translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement? Your current measurement has not yet been saved!</source>
        <translation>Wilt u echt een nieuwe meting aanmaken? Uw huidige meting is nog niet opgeslagen!</translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement?</source>
        <translation>Wilt u echt een nieuwe meting aanmaken?</translation>
    </message>
    <message>
        <source>Exporting all measurements to PDF</source>
        <translation>Alle metingen worden naar PDF geëxporteerd</translation>
    </message>
    <message>
        <source>Exporting current measurement to PDF</source>
        <translation>Huidige meting wordt naar PDF geëxporteerd</translation>
    </message>
    <message>
        <source>Exporting in format: </source>
        <translation>Export in formaat: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>Export met succes voltooid</translation>
    </message>
    <message>
        <source>Export progress: </source>
        <translation>Voortgang export: </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>PDF-Name</source>
        <translation>PDF-naam</translation>
    </message>
    <message>
        <source>PDF export canceled</source>
        <translation>PDF-export geannuleerd</translation>
    </message>
    <message>
        <source>Type your preferred pdf filename without .pdf suffix</source>
        <translation>Typ de gewenste PDF-bestandsnaam zonder de extensie .pdf</translation>
    </message>
    <message>
        <source>The filename can&apos;t contain any of the following characters:</source>
        <translation>De bestandsnaam mag geen van de volgende tekens bevatten:</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SignatureDialog</name>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Handtekening</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>The picture could not be loaded.</source>
        <translation>De afbeelding kon niet worden geladen.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The signature could not be taken from the screen.</source>
        <translation>De handtekening kon niet van het scherm worden overgenomen.</translation>
    </message>
    <message>
        <source>Please turn your device to landscape format to create a signature</source>
        <translation>Draai uw apparaat naar liggend formaat om een handtekening te maken</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SkarvethAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Meting</translation>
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
        <translation> %1...</translation>
    </message>
    <message>
        <source> %1.</source>
        <translation> %1.</translation>
    </message>
    <message numerus="yes">
        <source>Received %n byte(s)</source>
        <translation>
            <numerusform>%n byte ontvangen</numerusform>
            <numerusform>%n bytes ontvangen</numerusform>
        </translation>
    </message>
    <message>
        <source>Data packages received/requested: %1/%2</source>
        <translation>Datapakketten ontvangen/aangevraagd: %1/%2</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <source> failed (ERROR: %1).</source>
        <translation> mislukt (FOUT: %1).</translation>
    </message>
    <message>
        <source> succeed.</source>
        <translation> geslaagd.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TemperatureProfileAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Meting</translation>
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
        <translation>Meting</translation>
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
        <translation>Tijd instellen</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TimePickerItem</name>
    <message>
        <source>Hours</source>
        <translation>Uren</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::UnitChangeDialog</name>
    <message>
        <source>Change units</source>
        <translation>Eenheden wijzigen</translation>
    </message>
    <message>
        <source>Changing unit will reset measurement data.</source>
        <translation>Het wijzigen van de eenheid zet de meetgegevens terug.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::WaterQualityAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Meting</translation>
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
        <translation>Terug</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Voltooien</translation>
    </message>
</context>
</TS>

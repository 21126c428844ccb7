<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Applet::About</name>
    <message>
        <source>Extended mode enabled!</source>
        <translation>Erweiterter Modus aktiviert!</translation>
    </message>
    <message>
        <source>Project management mode enabled!</source>
        <translation>Projektverwaltungsmodus aktiviert!</translation>
    </message>
    <message>
        <source>Extended mode disabled!
Wrong password!</source>
        <translation>Erweiterter Modus deaktiviert!
Falsches Passwort!</translation>
    </message>
    <message>
        <source>Extended mode disabled!</source>
        <translation>Erweiterter Modus deaktiviert!</translation>
    </message>
    <message>
        <source>Unlock extended mode</source>
        <translation>Erweiterten Modus freischalten</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Applet title</extracomment>
        <translation>Über</translation>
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
        <translation>Impressum</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Status Log</source>
        <translation>Statusprotokoll</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation>Lizenzen von Drittanbietern</translation>
    </message>
</context>
<context>
    <name>Applet::AirFlow</name>
    <message>
        <source>not defined</source>
        <translation>nicht definiert</translation>
    </message>
    <message>
        <source>circular</source>
        <translation>rund</translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation>rechteckig</translation>
    </message>
    <message>
        <source>Air Flow</source>
        <translation>Strömungsgeschwindigkeit</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Wert fehlt</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Wert ungültig</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Zusätzliche Informationen</translation>
    </message>
    <message>
        <source>Test shape</source>
        <translation>Form des Prüfobjekts</translation>
    </message>
    <message>
        <source>Cross section</source>
        <translation>Querschnitt</translation>
    </message>
    <message>
        <source>Pitot factor</source>
        <translation>Staurohrfaktor</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Please enter valid shape dimensions before proceeding.</source>
        <translation>Bitte geben Sie gültige Abmessungen des Prüfobjekts ein, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Messphase gestartet</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Messphase beendet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Während der Messphase ist ein Fehler aufgetreten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Volumenstrom</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Schritt 1: Nullpunkt setzen</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nullpunkt</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Bitte setzen Sie den Nullpunkt, während kein Druck am Messgerät anliegt</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>Schritt 2: Messeinstellungen</translation>
    </message>
    <message>
        <source>Shape of test object</source>
        <translation>Form des Prüfobjekts</translation>
    </message>
    <message>
        <source>Diameter [mm]</source>
        <translation>Durchmesser [mm]</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Länge [mm]</translation>
    </message>
    <message>
        <source>Width [mm]</source>
        <translation>Breite [mm]</translation>
    </message>
    <message>
        <source>Cross section of test object [m²]</source>
        <translation>Querschnitt des Prüfobjekts [m²]</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>Schritt 3: Messung starten</translation>
    </message>
    <message>
        <source>Start air flow measurement</source>
        <translation>Strömungsmessung starten</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Vorbereitungen</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
</context>
<context>
    <name>Applet::AirQuality</name>
    <message>
        <source>Indoor Air Quality</source>
        <translation>Raumluftqualität</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Allow calibration</source>
        <translation>Kalibrierung erlauben</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Aufwärmphase</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Place the sensor in fresh air</source>
        <translation>Bringen Sie den Sensor an die frische Luft</translation>
    </message>
    <message>
        <source>Wait for some seconds</source>
        <translation>Warten Sie einige Sekunden</translation>
    </message>
    <message>
        <source>Press the &quot;Start calibration&quot; button</source>
        <translation>Drücken Sie die Schaltfläche „Kalibrierung starten“</translation>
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
        <translation>Anodentest</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Anode OK</source>
        <translation>Anode in Ordnung</translation>
    </message>
    <message>
        <source>Anode error</source>
        <translation>Anode fehlerhaft</translation>
    </message>
    <message>
        <source>Connection scheme</source>
        <translation>Anschlussschema</translation>
    </message>
    <message>
        <source>Make sure the boiler is filled with water. This is the only way to perform an anode test</source>
        <translation>Stellen Sie sicher, dass der Speicher mit Wasser gefüllt ist. Nur so kann ein Anodentest durchgeführt werden</translation>
    </message>
    <message>
        <source>1. Disconnect the connection cable between the anode and the boiler from the connection point</source>
        <translation>1. Trennen Sie das Verbindungskabel zwischen Anode und Speicher vom Anschlusspunkt</translation>
    </message>
    <message>
        <source>2. Clamp the red measuring cable to the anode</source>
        <translation>2. Klemmen Sie das rote Messkabel an die Anode</translation>
    </message>
    <message>
        <source>3. Clamp the black measuring cable to the boiler</source>
        <translation>3. Klemmen Sie das schwarze Messkabel an den Speicher</translation>
    </message>
    <message>
        <source>Anode status display</source>
        <translation>Anzeige des Anodenstatus</translation>
    </message>
    <message>
        <source>Accept anode status</source>
        <translation>Anodenstatus übernehmen</translation>
    </message>
</context>
<context>
    <name>Applet::AppletManager</name>
    <message>
        <source>Applet Manager</source>
        <extracomment>Applet title</extracomment>
        <translation>Applet-Verwaltung</translation>
    </message>
</context>
<context>
    <name>Applet::BacterialLoad</name>
    <message>
        <source>Bacterial load</source>
        <translation>Keimbelastung</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>Grenzwert</translation>
    </message>
    <message>
        <source>Bacterial load display</source>
        <translation>Anzeige der Keimbelastung</translation>
    </message>
    <message>
        <source>Switch bacterial load limit</source>
        <translation>Grenzwert der Keimbelastung umschalten</translation>
    </message>
    <message>
        <source>Custom command: (starts with &apos;Z_&apos; e.g.: &apos;Z_SV_104&apos;)</source>
        <translation>Eigener Befehl: (beginnt mit &apos;Z_&apos;, z. B.: &apos;Z_SV_104&apos;)</translation>
    </message>
    <message>
        <source>A command must start with &quot;Z_&quot;.</source>
        <translation>Ein Befehl muss mit &quot;Z_&quot; beginnen.</translation>
    </message>
    <message>
        <source>A command may only contain printable ASCII characters.</source>
        <translation>Ein Befehl darf nur druckbare ASCII-Zeichen enthalten.</translation>
    </message>
    <message>
        <source>A command may have at most %1 characters.</source>
        <translation>Ein Befehl darf höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>Commands to the module are offered in service or admin mode only.</source>
        <translation>Befehle an das Modul gibt es nur im Service- oder Admin-Modus.</translation>
    </message>
</context>
<context>
    <name>Applet::ContactData</name>
    <message>
        <source>Contact data</source>
        <extracomment>Applet title</extracomment>
        <translation>Kontaktdaten</translation>
    </message>
    <message>
        <source>Contact data saved</source>
        <translation>Kontaktdaten gespeichert</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Servicefirma</translation>
    </message>
    <message>
        <source>Customer data</source>
        <translation>Kundendaten</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>Datenbank importieren/exportieren</translation>
    </message>
</context>
<context>
    <name>Applet::CustomerDbSkarvethApplet</name>
    <message>
        <source>%1 customers exported</source>
        <translation>%1 Kunden exportiert</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Customer database</source>
        <translation>Kundendatenbank</translation>
    </message>
    <message>
        <source>Customer export</source>
        <translation>Kundenexport</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Kundennr.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Do you want to add new database entry?</source>
        <translation>Möchten Sie einen neuen Datenbankeintrag anlegen?</translation>
    </message>
    <message>
        <source>Do you want to delete current database entry?</source>
        <translation>Möchten Sie den aktuellen Datenbankeintrag löschen?</translation>
    </message>
    <message>
        <source>Do you want to edit current database entry?</source>
        <translation>Möchten Sie den aktuellen Datenbankeintrag bearbeiten?</translation>
    </message>
    <message>
        <source>Do you want to overwrite current database entry?</source>
        <translation>Möchten Sie den aktuellen Datenbankeintrag überschreiben?</translation>
    </message>
    <message>
        <source>Do you want to replace the customer database on %1 by the marked customers? The previous database is kept as %2.</source>
        <translation>Möchten Sie die Kundendatenbank auf %1 durch die markierten Kunden ersetzen? Die bisherige Datenbank bleibt als %2 erhalten.</translation>
    </message>
    <message>
        <source>Do you want to save new database entry?</source>
        <translation>Möchten Sie den neuen Datenbankeintrag speichern?</translation>
    </message>
    <message>
        <source>Du you want to create a new database on devices SD-card? All data will be deleted!</source>
        <translation>Möchten Sie eine neue Datenbank auf der SD-Karte des Messgeräts anlegen? Alle Daten werden gelöscht!</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>Anlagennr.</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New database</source>
        <translation>Neue Datenbank</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>Es ist kein Speicher eines Messgeräts angeschlossen.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Select customer from list</source>
        <translation>Kunde aus Liste auswählen</translation>
    </message>
    <message>
        <source>Select input field assignment for device database</source>
        <translation>Zuordnung der Eingabefelder für die Gerätedatenbank wählen</translation>
    </message>
    <message>
        <source>SkarVeth customer database</source>
        <translation>SkarVeth-Kundendatenbank</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>Hausnr.</translation>
    </message>
    <message>
        <source>The drive %1 has no memory folder. &quot;New database&quot; creates it there.</source>
        <translation>Das Laufwerk %1 hat keinen Speicherordner. „Neue Datenbank“ legt ihn dort an.</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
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
    <message>
        <source>The log interval of the file (%1 s) is not valid; the chart shows the values %2 s apart.</source>
        <translation>Das Aufzeichnungsintervall der Datei (%1 s) ist ungültig; das Diagramm zeigt die Werte im Abstand von %2 s.</translation>
    </message>
</context>
<context>
    <name>Applet::DataLoggerConfig</name>
    <message>
        <source>Data Logger Config</source>
        <translation>Datenlogger-Konfiguration</translation>
    </message>
    <message>
        <source>Datalogger configuration</source>
        <translation>Datenlogger-Konfiguration</translation>
    </message>
    <message>
        <source>Select logger configuration</source>
        <translation>Logger-Konfiguration auswählen</translation>
    </message>
    <message>
        <source>Current selected QORBs sens information</source>
        <translation>Informationen zum ausgewählten QORBs sens</translation>
    </message>
    <message>
        <source>Edit logger configuration for %1</source>
        <translation>Logger-Konfiguration für %1 bearbeiten</translation>
    </message>
    <message>
        <source>Add configuration</source>
        <translation>Konfiguration hinzufügen</translation>
    </message>
    <message>
        <source>Edit configuration</source>
        <translation>Konfiguration bearbeiten</translation>
    </message>
    <message>
        <source>Remove configuration</source>
        <translation>Konfiguration entfernen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Maxmum amount of configurations for %1 reached!</source>
        <translation>Maximale Anzahl an Konfigurationen für %1 erreicht!</translation>
    </message>
    <message>
        <source>Do you want to add a new configuration for current selected %1?</source>
        <translation>Möchten Sie eine neue Konfiguration für das ausgewählte %1 hinzufügen?</translation>
    </message>
    <message>
        <source>Do you want to remove current configuration?</source>
        <translation>Möchten Sie die aktuelle Konfiguration entfernen?</translation>
    </message>
    <message>
        <source>Do you want to save current configuration changes?</source>
        <translation>Möchten Sie die Änderungen der aktuellen Konfiguration speichern?</translation>
    </message>
    <message>
        <source>Do you want to discard current configuration changes? Configuration changes will not be saved!</source>
        <translation>Möchten Sie die Änderungen der aktuellen Konfiguration verwerfen? Die Änderungen werden nicht gespeichert!</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profilname</translation>
    </message>
    <message>
        <source>Selected QORBs sens</source>
        <translation>Ausgewähltes QORBs sens</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Konfiguration gespeichert</translation>
    </message>
    <message>
        <source>The configuration could not be saved.</source>
        <translation>Die Konfiguration konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The configuration could not be removed.</source>
        <translation>Die Konfiguration konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Select QORBs sens</source>
        <translation>QORBs sens auswählen</translation>
    </message>
</context>
<context>
    <name>Applet::DataViewSection</name>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Min / Max</source>
        <translation>Min. / Max.</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceDataView</name>
    <message>
        <source>Read more details...</source>
        <translation>Weitere Details lesen …</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceMemorySkarvethApplet</name>
    <message>
        <source>A copy is running already.</source>
        <translation>Es läuft bereits eine Kopie.</translation>
    </message>
    <message>
        <source>Choose skarveth memory storage</source>
        <translation>SkarVeth-Speicher wählen</translation>
    </message>
    <message>
        <source>Device memory</source>
        <translation>Gerätespeicher</translation>
    </message>
    <message>
        <source>Device memory content</source>
        <translation>Gerätespeicherinhalt</translation>
    </message>
    <message>
        <source>Do you want to remove current selected SkarVeth memory from local hard disk?</source>
        <translation>Möchten Sie den gewählten SkarVeth-Speicher von der lokalen Festplatte entfernen?</translation>
    </message>
    <message>
        <source>Do you want to remove selected SkarVeth memory block from %1?</source>
        <translation>Möchten Sie den gewählten SkarVeth-Speicherblock aus %1 entfernen?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Import SkarVeth memory content</source>
        <translation>SkarVeth-Speicherinhalt importieren</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>Es ist kein Speicher eines Messgeräts angeschlossen.</translation>
    </message>
    <message>
        <source>No memory is shown.</source>
        <translation>Es wird kein Speicher angezeigt.</translation>
    </message>
    <message>
        <source>No stored measurements in %1.</source>
        <translation>Keine gespeicherten Messungen in %1.</translation>
    </message>
    <message>
        <source>Please enter a name for the local copy.</source>
        <translation>Bitte geben Sie einen Namen für die lokale Kopie ein.</translation>
    </message>
    <message>
        <source>Please use a plain folder name without %1.</source>
        <translation>Bitte verwenden Sie einen einfachen Ordnernamen ohne %1.</translation>
    </message>
    <message>
        <source>Reading contents from </source>
        <translation>Lese Inhalte aus </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory</source>
        <translation>SkarVeth-Speicher entfernen</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory block</source>
        <translation>SkarVeth-Speicherblock entfernen</translation>
    </message>
    <message>
        <source>Select existing names</source>
        <translation>Vorhandene Namen wählen</translation>
    </message>
    <message>
        <source>SkarVeth measurements</source>
        <translation>SkarVeth-Messungen</translation>
    </message>
    <message>
        <source>SkarVeth memory name</source>
        <translation>Name des SkarVeth-Speichers</translation>
    </message>
    <message>
        <source>Skarveth device storage</source>
        <translation>Skarveth-Gerätespeicher</translation>
    </message>
    <message>
        <source>The data folder of the program is not known.</source>
        <translation>Der Datenordner des Programms ist nicht bekannt.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be removed completely.</source>
        <translation>Der Ordner „%1“ konnte nicht vollständig entfernt werden.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The measurement &quot;%1&quot; cannot be read.</source>
        <translation>Die Messung „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The memory could not be copied to &quot;%1&quot;, or it holds nothing to copy.</source>
        <translation>Der Speicher konnte nicht nach „%1“ kopiert werden, oder er enthält nichts zum Kopieren.</translation>
    </message>
    <message>
        <source>The memory was copied to &quot;%1&quot;.</source>
        <translation>Der Speicher wurde nach „%1“ kopiert.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is no plain folder name: please use no %2 and no control characters.</source>
        <translation>Der Name „%1“ ist kein einfacher Ordnername: bitte keine %2 und keine Steuerzeichen verwenden.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; must not start or end with a space.</source>
        <translation>Der Name „%1“ darf nicht mit einem Leerzeichen beginnen oder enden.</translation>
    </message>
    <message>
        <source>To import SkarVeth memory content from your device storage to local hard drive enter a name for a new local entry or choose existing name to overwrite local SkarVeth content</source>
        <translation>Um SkarVeth-Speicherinhalte vom Gerätespeicher auf die lokale Festplatte zu importieren, geben Sie einen Namen für einen neuen lokalen Eintrag ein oder wählen Sie einen vorhandenen Namen, um den lokalen SkarVeth-Inhalt zu überschreiben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a folder; it is not removed.</source>
        <translation>„%1“ ist eine Verknüpfung, kein Ordner; sie wird nicht entfernt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no block folder of the memory.</source>
        <translation>„%1“ ist kein Blockordner des Speichers.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no local copy.</source>
        <translation>„%1“ ist keine lokale Kopie.</translation>
    </message>
    <message>
        <source>The settling time &quot;%1&quot; of the measurement is not a time of minutes and seconds; it is not marked.</source>
        <translation>Die Beruhigungszeit „%1“ der Messung ist keine Zeit aus Minuten und Sekunden; sie wird nicht markiert.</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceSettingsCalibrationBeacon</name>
    <message>
        <source>Searching calibration beacon</source>
        <translation>Kalibrierbake wird gesucht</translation>
    </message>
    <message>
        <source>Calibration beacon detected</source>
        <translation>Kalibrierbake erkannt</translation>
    </message>
    <message>
        <source>Initialize uart connection</source>
        <translation>UART-Verbindung wird initialisiert</translation>
    </message>
    <message>
        <source>Initialize calibration beacon</source>
        <translation>Kalibrierbake wird initialisiert</translation>
    </message>
    <message>
        <source>Transmit calibration data to devices</source>
        <translation>Kalibrierdaten werden an die Messgeräte übertragen</translation>
    </message>
    <message>
        <source>Stop data transmission</source>
        <translation>Datenübertragung wird gestoppt</translation>
    </message>
    <message>
        <source>Error detected</source>
        <translation>Fehler erkannt</translation>
    </message>
    <message>
        <source>Close uart connection</source>
        <translation>UART-Verbindung wird geschlossen</translation>
    </message>
    <message>
        <source>Calibration beacon for Dorvantix V1</source>
        <translation>Kalibrierbake für Dorvantix V1</translation>
    </message>
    <message>
        <source>Sending identification data</source>
        <translation>Identifikationsdaten werden gesendet</translation>
    </message>
    <message>
        <source>Sending validation step %1 / %2</source>
        <translation>Validierungsschritt %1 / %2 wird gesendet</translation>
    </message>
    <message>
        <source>Remaining time %1 seconds</source>
        <translation>Verbleibende Zeit %1 Sekunden</translation>
    </message>
    <message>
        <source>Validation mode</source>
        <translation>Validierungsmodus</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Be sure that you filled in your calibration data correctly</source>
        <translation>Stellen Sie sicher, dass Ihre Kalibrierdaten richtig eingetragen sind</translation>
    </message>
    <message>
        <source>Set the Dorvantix V1 into service mode for calibration via calibration beacon</source>
        <translation>Den Dorvantix V1 für die Kalibrierung über die Kalibrierbake in den Servicemodus versetzen</translation>
    </message>
    <message>
        <source>Activate scanning for calibration beacon on the devices</source>
        <translation>Die Suche nach der Kalibrierbake an den Messgeräten einschalten</translation>
    </message>
    <message>
        <source>Activate transmission of the former entered calibration data via calibration beacon</source>
        <translation>Die Übertragung der zuvor eingegebenen Kalibrierdaten über die Kalibrierbake einschalten</translation>
    </message>
    <message>
        <source>Validation wizard</source>
        <translation>Validierungsassistent</translation>
    </message>
    <message>
        <source>Set the amount of steps for gas-, pressure- and temperature validation steps</source>
        <translation>Die Anzahl der Gas-, Druck- und Temperatur-Validierungsschritte einstellen</translation>
    </message>
    <message>
        <source>Fill the validation values table with your data e.g: gas values step 1 to 5 represent gas values in row 1 to 5</source>
        <translation>Die Tabelle der Validierungswerte mit Ihren Daten füllen, z. B.: Die Gaswerte der Schritte 1 bis 5 stehen in den Zeilen 1 bis 5</translation>
    </message>
    <message>
        <source>Choose the configurations to send from the table</source>
        <translation>Die zu sendenden Konfigurationen in der Tabelle wählen</translation>
    </message>
    <message>
        <source>Activate the transmission and wait until the data from the table is transmitted</source>
        <translation>Die Übertragung einschalten und warten, bis die Daten der Tabelle übertragen sind</translation>
    </message>
    <message>
        <source>Gas validation steps</source>
        <translation>Gas-Validierungsschritte</translation>
    </message>
    <message>
        <source>Pressure validation steps</source>
        <translation>Druck-Validierungsschritte</translation>
    </message>
    <message>
        <source>Temperature validation steps</source>
        <translation>Temperatur-Validierungsschritte</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Device validation data exported</source>
        <translation>Validierungsdaten exportiert</translation>
    </message>
    <message>
        <source>Device validation export failed</source>
        <translation>Export der Validierungsdaten fehlgeschlagen</translation>
    </message>
    <message>
        <source>Calibration beacon</source>
        <translation>Kalibrierbake</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceSettingsSkarvethApplet</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>SkarVeth service settings</source>
        <translation>SkarVeth Serviceeinstellungen</translation>
    </message>
    <message>
        <source>Entered service address exceeds max possible length!</source>
        <translation>Die eingegebene Serviceadresse überschreitet die maximal mögliche Länge!</translation>
    </message>
    <message>
        <source>Entered service address has too much lines!</source>
        <translation>Die eingegebene Serviceadresse hat zu viele Zeilen!</translation>
    </message>
    <message>
        <source>The service password key is not configured on this computer.</source>
        <translation>Der Schlüssel für das Servicepasswort ist auf diesem Computer nicht eingerichtet.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds before the next try.</source>
        <translation>Bitte %1 Sekunden bis zum nächsten Versuch warten.</translation>
    </message>
    <message>
        <source>Enter valid user password</source>
        <translation>Gültiges Benutzerpasswort eingeben</translation>
    </message>
    <message>
        <source>Enter valid service identification numbers</source>
        <translation>Gültige Service-Identifikationsnummern eingeben</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Calibration settings</source>
        <translation>Kalibriereinstellungen</translation>
    </message>
    <message>
        <source>Service address export successful</source>
        <translation>Export der Serviceadresse erfolgreich</translation>
    </message>
    <message>
        <source>Service address export failed</source>
        <translation>Export der Serviceadresse fehlgeschlagen</translation>
    </message>
    <message>
        <source>Service date export successful</source>
        <translation>Export des Servicedatums erfolgreich</translation>
    </message>
    <message>
        <source>Service date export failed</source>
        <translation>Export des Servicedatums fehlgeschlagen</translation>
    </message>
    <message>
        <source>Calibration settings export successful</source>
        <translation>Export der Kalibriereinstellungen erfolgreich</translation>
    </message>
    <message>
        <source>Calibration settings export failed</source>
        <translation>Export der Kalibriereinstellungen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Service address</source>
        <translation>Serviceadresse</translation>
    </message>
    <message>
        <source>Enter valid address for service point</source>
        <translation>Gültige Adresse der Servicestelle eingeben</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Device calibration</source>
        <translation>Gerätekalibrierung</translation>
    </message>
    <message>
        <source>Choose device type</source>
        <translation>Gerätetyp wählen</translation>
    </message>
    <message>
        <source>Service place and date</source>
        <translation>Servicestelle und -datum</translation>
    </message>
    <message>
        <source>User ID (initials)</source>
        <translation>Benutzer-ID (Initialen)</translation>
    </message>
    <message>
        <source>Change data</source>
        <translation>Daten ändern</translation>
    </message>
    <message>
        <source>Gas calibration</source>
        <translation>Gaskalibrierung</translation>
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
        <translation>CO hoch</translation>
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
        <translation>Druckkalibrierung</translation>
    </message>
    <message>
        <source>Temperature calibration</source>
        <translation>Temperaturkalibrierung</translation>
    </message>
    <message>
        <source>SkarVeth device settings</source>
        <translation>SkarVeth Geräteeinstellungen</translation>
    </message>
    <message>
        <source>A user fuel name must not contain &quot;;&quot;, &quot;$&quot; or a line break.</source>
        <translation>Der Name eines Anwenderbrennstoffs darf weder &quot;;&quot; noch &quot;$&quot; noch einen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>Entered printer address exceeds max possible length!</source>
        <translation>Die eingegebene Druckeradresse überschreitet die maximal mögliche Länge!</translation>
    </message>
    <message>
        <source>Entered printer address has too much lines!</source>
        <translation>Die eingegebene Druckeradresse hat zu viele Zeilen!</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Printer address export successful</source>
        <translation>Export der Druckeradresse erfolgreich</translation>
    </message>
    <message>
        <source>Printer address export failed</source>
        <translation>Export der Druckeradresse fehlgeschlagen</translation>
    </message>
    <message>
        <source>User fuels export successful</source>
        <translation>Export der Anwenderbrennstoffe erfolgreich</translation>
    </message>
    <message>
        <source>User fuels export failed</source>
        <translation>Export der Anwenderbrennstoffe fehlgeschlagen</translation>
    </message>
    <message>
        <source>Printer address</source>
        <translation>Druckeradresse</translation>
    </message>
    <message>
        <source>Enter valid address for printer output</source>
        <translation>Gültige Adresse für den Ausdruck eingeben</translation>
    </message>
    <message>
        <source>User fuels</source>
        <translation>Anwenderbrennstoffe</translation>
    </message>
    <message>
        <source>Choose user fuel to modify</source>
        <translation>Zu ändernden Anwenderbrennstoff wählen</translation>
    </message>
    <message>
        <source>User fuel name</source>
        <translation>Name des Anwenderbrennstoffs</translation>
    </message>
    <message>
        <source>user fuel will be deleted</source>
        <translation>Anwenderbrennstoff wird gelöscht</translation>
    </message>
    <message>
        <source>User fuel type</source>
        <translation>Art des Anwenderbrennstoffs</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Zahl eingeben</translation>
    </message>
    <message>
        <source>Exports cannot be stored in the program folder. Please choose another folder.</source>
        <translation>Exporte können nicht im Programmordner gespeichert werden. Bitte einen anderen Ordner wählen.</translation>
    </message>
    <message>
        <source>Please check format: %1 lines with max %2 characters</source>
        <translation>Bitte Format prüfen: %1 Zeilen mit höchstens %2 Zeichen</translation>
    </message>
    <message>
        <source>The characters &quot;;&quot; and &quot;$&quot; cannot be sent to the device.</source>
        <translation>Die Zeichen &quot;;&quot; und &quot;$&quot; können nicht an das Messgerät gesendet werden.</translation>
    </message>
    <message>
        <source>Too many characters entered in line %1!</source>
        <translation>Zu viele Zeichen in Zeile %1 eingegeben!</translation>
    </message>
    <message>
        <source>Please choose a location to store device setting</source>
        <translation>Bitte einen Speicherort für die Geräteeinstellung wählen</translation>
    </message>
    <message>
        <source>New settings transmitted successfully</source>
        <translation>Neue Einstellungen erfolgreich übertragen</translation>
    </message>
    <message>
        <source>Transmission failed, please try again!</source>
        <translation>Übertragung fehlgeschlagen, bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>Connection to device lost. Please reconnect to device and try again!</source>
        <translation>Verbindung zum Messgerät verloren. Bitte erneut mit dem Messgerät verbinden und nochmals versuchen!</translation>
    </message>
    <message>
        <source>Enter your service identification numbers and user password.
Service place number has 5 digits.
User id consists of your initial letters.</source>
        <translation>Service-Identifikationsnummern und Benutzerpasswort eingeben.
Die Nummer der Servicestelle hat 5 Ziffern.
Die Benutzer-ID besteht aus Ihren Anfangsbuchstaben.</translation>
    </message>
    <message>
        <source>PW (10 signs)</source>
        <translation>PW (10 Zeichen)</translation>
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
    <name>Applet::FirmwareUpdateM6150</name>
    <message>
        <source>Firmware Update SkarVeth</source>
        <translation>Firmware-Update SkarVeth</translation>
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
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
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
    <name>Applet::FourPaTest</name>
    <message>
        <source>4Pa Test</source>
        <translation>4-Pa-Test</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Measurement time reached</source>
        <translation>Messzeit erreicht</translation>
    </message>
    <message>
        <source>Do you want to stop current measurement?</source>
        <translation>Möchten Sie die laufende Messung beenden?</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Messphase gestartet</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Messphase beendet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Während der Messphase ist ein Fehler aufgetreten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Step 1: Connect hoses</source>
        <translation>Schritt 1: Schläuche anschließen</translation>
    </message>
    <message>
        <source>Connect the capillary hoses to the QORBs sens</source>
        <translation>Schließen Sie die Kapillarschläuche an den QORBs-Sensor an</translation>
    </message>
    <message>
        <source>Blue hose on positive pressure connection</source>
        <translation>blauer Schlauch an den Plus-Anschluss</translation>
    </message>
    <message>
        <source>white hose on negative pressure connection</source>
        <translation>weißer Schlauch an den Minus-Anschluss</translation>
    </message>
    <message>
        <source>Step 2: Lay hoses</source>
        <translation>Schritt 2: Schläuche verlegen</translation>
    </message>
    <message>
        <source>Lay the white capillary hose (negative) through the window seal or door rebate to the outside</source>
        <translation>Verlegen Sie den weißen Kapillarschlauch (Minus) durch die Fensterdichtung oder den Türfalz nach außen</translation>
    </message>
    <message>
        <source>Leave the blue capillary tube in the installation room</source>
        <translation>Lassen Sie den blauen Kapillarschlauch im Aufstellraum</translation>
    </message>
    <message>
        <source>Step 3: Set Zero point</source>
        <translation>Schritt 3: Nullpunkt setzen</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nullpunkt</translation>
    </message>
    <message>
        <source>Please set the zero point when the window / door is open</source>
        <translation>Bitte setzen Sie den Nullpunkt bei geöffnetem Fenster / geöffneter Tür</translation>
    </message>
    <message>
        <source>Step 4: Start measurement</source>
        <translation>Schritt 4: Messung starten</translation>
    </message>
    <message>
        <source>Switch on the fireplace and exhaust air system (maximum output) and open the window / door</source>
        <translation>Schalten Sie die Feuerstätte und die Abluftanlage ein (maximale Leistung) und öffnen Sie das Fenster / die Tür</translation>
    </message>
    <message>
        <source>Measurement procedure for 5 minutes</source>
        <translation>Messablauf über 5 Minuten</translation>
    </message>
    <message>
        <source>30 seconds with the window / door open (= zero line)</source>
        <translation>30 Sekunden bei geöffnetem Fenster / geöffneter Tür (= Nulllinie)</translation>
    </message>
    <message>
        <source>30 seconds with the window / door closed</source>
        <translation>30 Sekunden bei geschlossenem Fenster / geschlossener Tür</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Messzeit</translation>
    </message>
    <message>
        <source>Minimum pressure</source>
        <translation>Minimaler Druck</translation>
    </message>
    <message>
        <source>Maximum pressure</source>
        <translation>Maximaler Druck</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Wert fehlt</translation>
    </message>
</context>
<context>
    <name>Applet::GasLeakage</name>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>Gasleckmessung</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Sensor overloaded</source>
        <translation>Sensor überlastet</translation>
    </message>
    <message>
        <source>Gas sensor is overloaded. For restarting the sensor, please do the following steps:</source>
        <translation>Der Gassensor ist überlastet. Um den Sensor neu zu starten, gehen Sie bitte so vor:</translation>
    </message>
    <message>
        <source>Take the sensor to fresh air and wait for some seconds.</source>
        <translation>Bringen Sie den Sensor an die frische Luft und warten Sie einige Sekunden.</translation>
    </message>
    <message>
        <source>Press and release the &quot;Power&quot; button of your measurement device and wait for the sensor to restart.</source>
        <translation>Drücken Sie kurz die Taste &quot;Power&quot; Ihres Messgeräts und warten Sie, bis der Sensor neu gestartet ist.</translation>
    </message>
    <message>
        <source>Warning: Pressing the &quot;Power&quot; button of your measurement device while your sensor is still exposed to gas can cause sensor damage.</source>
        <translation>Warnung: Wird die Taste &quot;Power&quot; Ihres Messgeräts gedrückt, während der Sensor noch Gas ausgesetzt ist, kann der Sensor beschädigt werden.</translation>
    </message>
</context>
<context>
    <name>Applet::GenericData</name>
    <message>
        <source>Generic</source>
        <translation>Allgemein</translation>
    </message>
</context>
<context>
    <name>Applet::Humidity</name>
    <message>
        <source>Humidity</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Wert fehlt</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Wert ungültig</translation>
    </message>
</context>
<context>
    <name>Applet::HydraulicBalancing</name>
    <message>
        <source>Enter name of local SkarVeth memory (e.g. device serial)</source>
        <translation>Name des lokalen SkarVeth-Speichers eingeben (z. B. Geräteseriennummer)</translation>
    </message>
    <message>
        <source>The valve catalogue could not be read: no valve can be chosen. Enter the Kvs value of the valve by hand.</source>
        <translation>Der Ventilkatalog konnte nicht gelesen werden: Es kann kein Ventil ausgewählt werden. Geben Sie den Kvs-Wert des Ventils von Hand ein.</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Keine Auswahl</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Wert fehlt</translation>
    </message>
    <message>
        <source>Valve description</source>
        <translation>Ventilbeschreibung</translation>
    </message>
    <message>
        <source>Manual flow value</source>
        <translation>Manueller Volumenstrom</translation>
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
        <source>Design</source>
        <translation>Ausführung</translation>
    </message>
    <message>
        <source>Kvs value</source>
        <translation>Kvs-Wert</translation>
    </message>
    <message>
        <source>Min diff. pressure</source>
        <translation>Min. Differenzdruck</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Während der Messphase ist ein Fehler aufgetreten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Close bypass on measurement device</source>
        <translation>Bypass am Messgerät schließen</translation>
    </message>
    <message>
        <source>Close the bypass on the measurement device by turning the wheel to the right</source>
        <translation>Schließen Sie den Bypass am Messgerät, indem Sie das Rad nach rechts drehen</translation>
    </message>
    <message>
        <source>Connect measurement device to system</source>
        <translation>Messgerät mit der Anlage verbinden</translation>
    </message>
    <message>
        <source>Connect measurement device with system you want to test</source>
        <translation>Verbinden Sie das Messgerät mit der zu prüfenden Anlage</translation>
    </message>
    <message>
        <source>Current Kv value from valve setting</source>
        <translation>Aktueller Kv-Wert aus der Ventileinstellung</translation>
    </message>
    <message>
        <source>Current valve setting</source>
        <translation>Aktuelle Ventileinstellung</translation>
    </message>
    <message>
        <source>Enter results of valve adjustment</source>
        <translation>Ergebnis der Ventileinstellung eingeben</translation>
    </message>
    <message>
        <source>Enter volume flow in [m³/h]</source>
        <translation>Volumenstrom in [m³/h] eingeben</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Volumenstrom</translation>
    </message>
    <message>
        <source>Have the measuring hoses been correctly connected to the system and measuring device?</source>
        <translation>Sind die Messschläuche richtig an Anlage und Messgerät angeschlossen?</translation>
    </message>
    <message>
        <source>Hydraulic Balancing</source>
        <extracomment>Applet title</extracomment>
        <translation>Hydraulischer Abgleich</translation>
    </message>
    <message>
        <source>Is the valve flowing correctly?</source>
        <translation>Wird das Ventil in der richtigen Richtung durchströmt?</translation>
    </message>
    <message>
        <source>Kvs value for flow measurement</source>
        <extracomment>Kvs = flow factor. Don&apos;t change until absolutely sure.</extracomment>
        <translation>Kvs-Wert für die Volumenstrommessung</translation>
    </message>
    <message>
        <source>Kvs value not valid</source>
        <translation>Kvs-Wert ungültig</translation>
    </message>
    <message>
        <source>Manual volume flow</source>
        <translation>Manueller Volumenstrom</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Messphase beendet</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Messphase gestartet</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>Messeinstellungen</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Minimum differential pressure [kPa]</source>
        <translation>Minimaler Differenzdruck [kPa]</translation>
    </message>
    <message>
        <source>Modify valve setting for correct flow measurement</source>
        <translation>Ventileinstellung für die richtige Volumenstrommessung ändern</translation>
    </message>
    <message>
        <source>Negative pressure difference</source>
        <translation>Negativer Differenzdruck</translation>
    </message>
    <message>
        <source>Open all consumers</source>
        <translation>Alle Verbraucher öffnen</translation>
    </message>
    <message>
        <source>Open the bypass on the measurement device by turning the wheel to the left</source>
        <translation>Öffnen Sie den Bypass am Messgerät, indem Sie das Rad nach links drehen</translation>
    </message>
    <message>
        <source>Please set a valid Kvs value before proceeding. Value must be greater than 0.</source>
        <translation>Bitte stellen Sie vor dem Fortfahren einen gültigen Kvs-Wert ein. Der Wert muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>Please set the zero point while bypass is opened</source>
        <translation>Bitte setzen Sie den Nullpunkt bei geöffnetem Bypass</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Vorbereitung</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Vorbereitungen</translation>
    </message>
    <message>
        <source>Preset all valves to a theoretical pressure loss of 10 kPa</source>
        <translation>Alle Ventile auf einen rechnerischen Druckverlust von 10 kPa voreinstellen</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Select valve design</source>
        <translation>Ventilausführung wählen</translation>
    </message>
    <message>
        <source>Select valve manufacturer</source>
        <translation>Ventilhersteller wählen</translation>
    </message>
    <message>
        <source>Select valve type</source>
        <translation>Ventiltyp wählen</translation>
    </message>
    <message>
        <source>Set Zero Point</source>
        <translation>Nullpunkt setzen</translation>
    </message>
    <message>
        <source>Set the pump to proportional mode</source>
        <translation>Pumpe auf Proportionaldruck stellen</translation>
    </message>
    <message>
        <source>Start balancing by adjusting the flow of the valve</source>
        <translation>Beginnen Sie den Abgleich, indem Sie den Durchfluss am Ventil einstellen</translation>
    </message>
    <message>
        <source>Start the measurement</source>
        <translation>Starten Sie die Messung</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Schritt 1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Schritt 2</translation>
    </message>
    <message>
        <source>Step 3</source>
        <extracomment>Vent = Remove air from system</extracomment>
        <translation>Schritt 3</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>Schritt 4</translation>
    </message>
    <message>
        <source>Step 5</source>
        <translation>Schritt 5</translation>
    </message>
    <message>
        <source>Stop measurement when flow value is correct</source>
        <translation>Beenden Sie die Messung, wenn der Volumenstrom stimmt</translation>
    </message>
    <message>
        <source>The valve catalogue holds sample values, not the manufacturers&apos; figures. Check the Kvs value against the data sheet of the valve.</source>
        <translation>Der Ventilkatalog enthält Beispielwerte, nicht die Angaben der Hersteller. Prüfen Sie den Kvs-Wert anhand des Datenblatts des Ventils.</translation>
    </message>
    <message>
        <source>Valve adjustment results</source>
        <translation>Ergebnis der Ventileinstellung</translation>
    </message>
    <message>
        <source>Valve settings</source>
        <translation>Ventileinstellungen</translation>
    </message>
    <message>
        <source>Vent the pressure system</source>
        <translation>Drucksystem entlüften</translation>
    </message>
    <message>
        <source>Wait until the connecting hoses are vented</source>
        <translation>Warten Sie, bis die Verbindungsschläuche entlüftet sind</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nullpunkt</translation>
    </message>
</context>
<context>
    <name>Applet::HygieneFlushing</name>
    <message>
        <source>Hygiene Flushing</source>
        <translation>Hygienespülung</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Enter a number greater than 0</source>
        <translation>Geben Sie eine Zahl größer als 0 ein</translation>
    </message>
    <message>
        <source>Step 1: Measurement settings</source>
        <translation>Schritt 1: Messeinstellungen</translation>
    </message>
    <message>
        <source>Water line type</source>
        <translation>Art der Wasserleitung</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Messmodus</translation>
    </message>
    <message>
        <source>Maximum measurement volume [l]</source>
        <translation>Maximales Messvolumen [l]</translation>
    </message>
    <message>
        <source>Maximum measurement duration [s]</source>
        <translation>Maximale Messdauer [s]</translation>
    </message>
    <message>
        <source>Temperature range for constancy [K]</source>
        <translation>Temperaturbereich für Konstanz [K]</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>Schritt 2: Messung starten</translation>
    </message>
    <message>
        <source>Start hygiene flushing</source>
        <translation>Hygienespülung starten</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>Messvolumen erreicht</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement volume has been reached</source>
        <translation>Die Messung wurde beendet, weil das eingegebene Messvolumen erreicht wurde</translation>
    </message>
    <message>
        <source>Measurement duration reached</source>
        <translation>Messdauer erreicht</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement duration has been reached</source>
        <translation>Die Messung wurde beendet, weil die eingegebene Messdauer erreicht wurde</translation>
    </message>
    <message>
        <source>Temperature constancy reached</source>
        <translation>Temperaturkonstanz erreicht</translation>
    </message>
    <message>
        <source>Temperature constancy has been reached. Do you want to finish the measurement?</source>
        <translation>Die Temperaturkonstanz wurde erreicht. Möchten Sie die Messung beenden?</translation>
    </message>
    <message>
        <source>Measurement is invalid because valid volume cannot be determinated</source>
        <translation>Die Messung ist ungültig, weil kein gültiges Volumen bestimmt werden kann</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Volumenstrom</translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation>PWC (Trinkwasser kalt)</translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation>PWH (Trinkwasser warm)</translation>
    </message>
    <message>
        <source>NPW (non-potable water)</source>
        <translation>NPW (Nichttrinkwasser)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Temperature constancy</source>
        <translation>Temperaturkonstanz</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Zusätzliche Informationen</translation>
    </message>
    <message>
        <source>Maximum volume</source>
        <translation>Maximales Volumen</translation>
    </message>
    <message>
        <source>Maximum duration</source>
        <translation>Maximale Dauer</translation>
    </message>
    <message>
        <source>Maximum temperature difference</source>
        <translation>Maximale Temperaturdifferenz</translation>
    </message>
</context>
<context>
    <name>Applet::LeakageRate</name>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation>Erdgas</translation>
    </message>
    <message>
        <source>Accept measurement or restart</source>
        <translation>Messung übernehmen oder neu starten</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Zusätzliche Informationen</translation>
    </message>
    <message>
        <source>After automatic volume determination add the formerly removed reference volume again to the line volume (carefully push the syringe)</source>
        <translation>Nach der automatischen Volumenbestimmung das zuvor entnommene Referenzvolumen wieder dem Leitungsvolumen zuführen (Spritze vorsichtig eindrücken)</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Während der Messphase ist ein Fehler aufgetreten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>Während der Stabilisierungsphase ist ein Fehler aufgetreten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Apply test pressure to system and start measurement</source>
        <translation>Prüfdruck an der Anlage aufbauen und Messung starten</translation>
    </message>
    <message>
        <source>Assume volume</source>
        <translation>Volumen übernehmen</translation>
    </message>
    <message>
        <source>Automatic volume determination</source>
        <translation>Automatische Volumenbestimmung</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>Messung abbrechen</translation>
    </message>
    <message>
        <source>Change the line volume by removing the reference volume (carefully pull the syringe) and confirm</source>
        <translation>Leitungsvolumen durch Entnahme des Referenzvolumens ändern (Spritze vorsichtig aufziehen) und bestätigen</translation>
    </message>
    <message>
        <source>Choose operating pressure from list</source>
        <translation>Betriebsdruck aus der Liste wählen</translation>
    </message>
    <message>
        <source>Confirm changes</source>
        <translation>Änderungen bestätigen</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>Verbinden Sie das Messgerät mit der zu prüfenden Anlage</translation>
    </message>
    <message>
        <source>Determined gas line volume [l]</source>
        <translation>Ermitteltes Gasleitungsvolumen [l]</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>Enddruck</translation>
    </message>
    <message>
        <source>End pressure [hPa]</source>
        <translation>Enddruck [hPa]</translation>
    </message>
    <message>
        <source>Enter your reference volume</source>
        <translation>Geben Sie Ihr Referenzvolumen ein</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>For correct measurement a valid line volume is needed!</source>
        <translation>Für eine korrekte Messung wird ein gültiges Leitungsvolumen benötigt!</translation>
    </message>
    <message>
        <source>Gas line volume [l]</source>
        <translation>Gasleitungsvolumen [l]</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Leakage Rate Test</source>
        <translation>Leckratenprüfung</translation>
    </message>
    <message>
        <source>Manual volume input</source>
        <translation>Manuelle Volumeneingabe</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>Maximale Messzeit</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>Maximale Stabilisierungszeit</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Messzeit</translation>
    </message>
    <message>
        <source>Measurement Time [min]</source>
        <translation>Messzeit [min]</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Messphase beendet</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Messphase gestartet</translation>
    </message>
    <message>
        <source>No result</source>
        <translation>Kein Ergebnis</translation>
    </message>
    <message>
        <source>No usability (system must be taken out of operation immediately)</source>
        <translation>Keine Gebrauchsfähigkeit (Anlage muss sofort außer Betrieb genommen werden)</translation>
    </message>
    <message>
        <source>Open the impression valve on the measuring device before setting the zero point</source>
        <translation>Öffnen Sie vor dem Setzen des Nullpunkts das Druckventil am Messgerät</translation>
    </message>
    <message>
        <source>Please choose between manual volume input or automatic volume determination of the gas line</source>
        <translation>Bitte wählen Sie zwischen manueller Volumeneingabe und automatischer Volumenbestimmung der Gasleitung</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Bitte setzen Sie den Nullpunkt, solange kein Druck am Messgerät anliegt</translation>
    </message>
    <message>
        <source>Preparation data</source>
        <translation>Vorbereitungsdaten</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Vorbereitungen</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Reduced usability (check system within 4 weeks)</source>
        <translation>Verminderte Gebrauchsfähigkeit (Anlage innerhalb von 4 Wochen prüfen)</translation>
    </message>
    <message>
        <source>Reference operating pressure</source>
        <translation>Referenz-Betriebsdruck</translation>
    </message>
    <message>
        <source>Reference operating pressure [hPa]</source>
        <translation>Referenz-Betriebsdruck [hPa]</translation>
    </message>
    <message>
        <source>Reference volume [ml]</source>
        <translation>Referenzvolumen [ml]</translation>
    </message>
    <message>
        <source>Restart measurement</source>
        <translation>Messung neu starten</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>Prüfmedium auswählen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilisierung</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>Stabilisierungszeit</translation>
    </message>
    <message>
        <source>Stabilization Time [min]</source>
        <translation>Stabilisierungszeit [min]</translation>
    </message>
    <message>
        <source>Stabilization phase started</source>
        <translation>Stabilisierungsphase gestartet</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start leakage rate test</source>
        <translation>Leckratenprüfung starten</translation>
    </message>
    <message>
        <source>Start pressure</source>
        <translation>Startdruck</translation>
    </message>
    <message>
        <source>Start pressure [hPa]</source>
        <translation>Startdruck [hPa]</translation>
    </message>
    <message>
        <source>Start process</source>
        <translation>Vorgang starten</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Schritt 1: Nullpunkt setzen</translation>
    </message>
    <message>
        <source>Step 2: Apply test pressure</source>
        <translation>Schritt 2: Prüfdruck aufbauen</translation>
    </message>
    <message>
        <source>Step 3: Volume determination</source>
        <translation>Schritt 3: Volumenbestimmung</translation>
    </message>
    <message>
        <source>Step 4: Measurement settings</source>
        <translation>Schritt 4: Messeinstellungen</translation>
    </message>
    <message>
        <source>Step 5: Start measurement</source>
        <translation>Schritt 5: Messung starten</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>Messung beenden</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Prüfmedium</translation>
    </message>
    <message>
        <source>Test pressure [hPa]</source>
        <translation>Prüfdruck [hPa]</translation>
    </message>
    <message>
        <source>Unlimited usability</source>
        <translation>Uneingeschränkte Gebrauchsfähigkeit</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Wert fehlt</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Wert ungültig</translation>
    </message>
    <message>
        <source>Volume determination</source>
        <translation>Volumenbestimmung</translation>
    </message>
    <message>
        <source>Volume determination ended</source>
        <translation>Volumenbestimmung beendet</translation>
    </message>
    <message>
        <source>Volume determination is not possible! Pressure difference is too low.</source>
        <translation>Volumenbestimmung nicht möglich! Die Druckdifferenz ist zu gering.</translation>
    </message>
    <message>
        <source>Wait for compensation time</source>
        <translation>Ausgleichszeit abwarten</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nullpunkt</translation>
    </message>
</context>
<context>
    <name>Applet::LoadTest</name>
    <message>
        <source>Load Test</source>
        <translation>Belastungsprüfung</translation>
    </message>
</context>
<context>
    <name>Applet::NormativePressureTests</name>
    <message>
        <source>Field of usage</source>
        <translation>Einsatzbereich</translation>
    </message>
    <message>
        <source>Operating pressure</source>
        <translation>Betriebsdruck</translation>
    </message>
    <message>
        <source>Test pressure</source>
        <translation>Prüfdruck</translation>
    </message>
    <message>
        <source>nominal size</source>
        <translation>Nennweite</translation>
    </message>
    <message>
        <source>line material</source>
        <translation>Leitungswerkstoff</translation>
    </message>
    <message>
        <source>pipelines</source>
        <translation>Leitungen</translation>
    </message>
    <message>
        <source>Pressure loss</source>
        <translation>Druckverlust</translation>
    </message>
    <message>
        <source>Pressure test preparations</source>
        <translation>Vorbereitung der Druckprüfung</translation>
    </message>
    <message>
        <source>%1 preparations</source>
        <translation>Vorbereitung: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Enter a valid test pressure before starting.</source>
        <translation>Vor dem Start einen gültigen Prüfdruck eingeben.</translation>
    </message>
    <message>
        <source>Before continuing apply selected test pressure to pressure system!</source>
        <translation>Vor dem Fortfahren den gewählten Prüfdruck auf das System geben!</translation>
    </message>
    <message>
        <source>Before removing the hoses, carefully release the pressure in the system</source>
        <translation>Vor dem Abziehen der Schläuche den Druck im System vorsichtig ablassen</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Prüfmedium</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1 wählen</translation>
    </message>
    <message>
        <source>Select operating pressure</source>
        <translation>Betriebsdruck wählen</translation>
    </message>
    <message>
        <source>Default is</source>
        <translation>Vorgabe ist</translation>
    </message>
    <message>
        <source>enter valid value</source>
        <translation>gültigen Wert eingeben</translation>
    </message>
    <message>
        <source>value valid</source>
        <translation>Wert gültig</translation>
    </message>
    <message>
        <source>Pressurize system with set test pressure: %1</source>
        <translation>System mit dem eingestellten Prüfdruck beaufschlagen: %1</translation>
    </message>
    <message>
        <source>Start measurement after applying test pressure</source>
        <translation>Messung nach dem Aufbringen des Prüfdrucks starten</translation>
    </message>
    <message>
        <source>Select field of usage</source>
        <translation>Einsatzbereich wählen</translation>
    </message>
    <message>
        <source>Select pressure test for %1</source>
        <translation>Druckprüfung für %1 wählen</translation>
    </message>
    <message>
        <source>Device status</source>
        <translation>Gerätestatus</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Normative pressure tests</source>
        <translation>Normgerechte Druckprüfungen</translation>
    </message>
    <message>
        <source>1.3 x max. operating pressure</source>
        <translation>1,3 x max. Betriebsdruck</translation>
    </message>
    <message>
        <source>2 + MOP</source>
        <translation>2 + MOP</translation>
    </message>
    <message>
        <source>&lt; 100l</source>
        <translation>&lt; 100 l</translation>
    </message>
    <message>
        <source>&lt; 50l</source>
        <translation>&lt; 50 l</translation>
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
        <source>&gt;= 100l &lt; 150l</source>
        <translation>&gt;= 100 l &lt; 150 l</translation>
    </message>
    <message>
        <source>&gt;= 100l &lt; 200l</source>
        <translation>&gt;= 100 l &lt; 200 l</translation>
    </message>
    <message>
        <source>&gt;= 150l &lt; 200l</source>
        <translation>&gt;= 150 l &lt; 200 l</translation>
    </message>
    <message>
        <source>&gt;= 200l</source>
        <translation>&gt;= 200 l</translation>
    </message>
    <message>
        <source>&gt;= 200l &lt; 250l</source>
        <translation>&gt;= 200 l &lt; 250 l</translation>
    </message>
    <message>
        <source>&gt;= 200l &lt; 300l</source>
        <translation>&gt;= 200 l &lt; 300 l</translation>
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
        <source>&gt;= 300l &lt; 400l</source>
        <translation>&gt;= 300 l &lt; 400 l</translation>
    </message>
    <message>
        <source>&gt;= 350l &lt; 400l</source>
        <translation>&gt;= 350 l &lt; 400 l</translation>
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
        <source>&gt;= 50l &lt; 100l</source>
        <translation>&gt;= 50 l &lt; 100 l</translation>
    </message>
    <message>
        <source>BTGA load test dry</source>
        <translation>BTGA Belastungsprüfung trocken</translation>
    </message>
    <message>
        <source>BTGA load test wet</source>
        <translation>BTGA Belastungsprüfung nass</translation>
    </message>
    <message>
        <source>BTGA tightness test dry</source>
        <translation>BTGA Dichtheitsprüfung trocken</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (10 min)</source>
        <translation>Anschlussleitung &lt; 0,4 m³ (10 min)</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (60 min)</source>
        <translation>Anschlussleitung &lt; 0,4 m³ (60 min)</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test dry</source>
        <translation>DIN EN 1264-4 Dichtheitsprüfung trocken</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test wet</source>
        <translation>DIN EN 1264-4 Dichtheitsprüfung nass</translation>
    </message>
    <message>
        <source>DVFG-TRF solidity test</source>
        <translation>DVFG-TRF Festigkeitsprüfung</translation>
    </message>
    <message>
        <source>DVFG-TRF tightness test</source>
        <translation>DVFG-TRF Dichtheitsprüfung</translation>
    </message>
    <message>
        <source>DVGW TRGI load test</source>
        <translation>DVGW-TRGI Belastungsprüfung</translation>
    </message>
    <message>
        <source>DVGW TRGI tightness test</source>
        <translation>DVGW-TRGI Dichtheitsprüfung</translation>
    </message>
    <message>
        <source>Drinking water dry</source>
        <translation>Trinkwasser trocken</translation>
    </message>
    <message>
        <source>Drinking water wet</source>
        <translation>Trinkwasser nass</translation>
    </message>
    <message>
        <source>Heating and cooling systems dry</source>
        <translation>Heiz- und Kühlanlagen trocken</translation>
    </message>
    <message>
        <source>Heating and cooling systems wet</source>
        <translation>Heiz- und Kühlanlagen nass</translation>
    </message>
    <message>
        <source>LPG systems</source>
        <translation>Flüssiggasanlagen</translation>
    </message>
    <message>
        <source>Metal, multilayer composite and PVC piping</source>
        <translation>Rohrleitungen aus Metall, Mehrschichtverbund und PVC</translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation>Erdgas</translation>
    </message>
    <message>
        <source>PE</source>
        <translation>PE</translation>
    </message>
    <message>
        <source>PP, PE, PE-X, PB pipelines (as well as combined metal and multilayer composite pipelines)</source>
        <translation>Rohrleitungen aus PP, PE, PE-X, PB (sowie kombinierte Rohrleitungen aus Metall und Mehrschichtverbund)</translation>
    </message>
    <message>
        <source>Pipelines not buried</source>
        <translation>Leitungen nicht erdverlegt</translation>
    </message>
    <message>
        <source>Pipelines partially or completely buried</source>
        <translation>Leitungen teilweise oder vollständig erdverlegt</translation>
    </message>
    <message>
        <source>SVGW end test</source>
        <translation>SVGW Schlussprüfung</translation>
    </message>
    <message>
        <source>SVGW solidity test</source>
        <translation>SVGW Festigkeitsprüfung</translation>
    </message>
    <message>
        <source>SVGW tightness test</source>
        <translation>SVGW Dichtheitsprüfung</translation>
    </message>
    <message>
        <source>SVGW-G2 pressure measurement</source>
        <translation>SVGW-G2 Druckmessung</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Stahl</translation>
    </message>
    <message>
        <source>Suissetec solidity test</source>
        <translation>Suissetec Festigkeitsprüfung</translation>
    </message>
    <message>
        <source>Suissetec tightness test</source>
        <translation>Suissetec Dichtheitsprüfung</translation>
    </message>
    <message>
        <source>Supply line per 1m³</source>
        <translation>Versorgungsleitung je 1 m³</translation>
    </message>
    <message>
        <source>Water pipe dry</source>
        <translation>Wasserleitung trocken</translation>
    </message>
    <message>
        <source>Water pipe wet</source>
        <translation>Wasserleitung nass</translation>
    </message>
    <message>
        <source>ZVSHK load test dry</source>
        <translation>ZVSHK Belastungsprüfung trocken</translation>
    </message>
    <message>
        <source>ZVSHK solidity test wet</source>
        <translation>ZVSHK Festigkeitsprüfung nass</translation>
    </message>
    <message>
        <source>ZVSHK tightness test dry</source>
        <translation>ZVSHK Dichtheitsprüfung trocken</translation>
    </message>
    <message>
        <source>ZVSHK tightness test wet</source>
        <translation>ZVSHK Dichtheitsprüfung nass</translation>
    </message>
    <message>
        <source>air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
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
        <source>inert gas</source>
        <translation>Inertgas</translation>
    </message>
    <message>
        <source>mbar</source>
        <translation>mbar</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>operating pressure</source>
        <translation>Betriebsdruck</translation>
    </message>
    <message>
        <source>operating pressure, max 6 bar</source>
        <translation>Betriebsdruck, max. 6 bar</translation>
    </message>
    <message>
        <source>propane</source>
        <translation>Propan</translation>
    </message>
    <message>
        <source>water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / EN 806-4:2010 Druckprüfung nass</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 Druckprüfung nass</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 load test dry</source>
        <translation>ÖN B 2531:2019 Belastungsprüfung trocken</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 tightness test dry</source>
        <translation>ÖN B 2531:2019 Dichtheitsprüfung trocken</translation>
    </message>
    <message>
        <source>ÖVGW-G K63 tightness test</source>
        <translation>ÖVGW-G K63 Dichtheitsprüfung</translation>
    </message>
</context>
<context>
    <name>Applet::Pressure</name>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nullpunkt</translation>
    </message>
</context>
<context>
    <name>Applet::ProjectManagementApplet</name>
    <message>
        <source>Project Management</source>
        <extracomment>Applet title</extracomment>
        <translation>Projektverwaltung</translation>
    </message>
</context>
<context>
    <name>Applet::Pyrovane</name>
    <message>
        <source>Pyrovane R2/R2x</source>
        <translation>Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Wert fehlt</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Q-flow</source>
        <translation>Wärmestrom</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Messzeit</translation>
    </message>
    <message>
        <source>Temperature start</source>
        <translation>Temperatur Start</translation>
    </message>
    <message>
        <source>Temperature end</source>
        <translation>Temperatur Ende</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Volumenstrom</translation>
    </message>
    <message>
        <source>Water in device</source>
        <translation>Wasser im Gerät</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>Im Gehäuse des Messgeräts ist Wasser eingedrungen. Bitte senden Sie das Messgerät zur Prüfung an Ihren nächstgelegenen Servicepartner.</translation>
    </message>
</context>
<context>
    <name>Applet::QRCode</name>
    <message>
        <source>QR Code error</source>
        <translation>QR-Code-Fehler</translation>
    </message>
    <message>
        <source>QORBs®%1device is not supported by this applet. Please use our app &quot;Tamvorin pulse&quot; instead.</source>
        <translation>QORBs®%1Geräte werden von diesem Applet nicht unterstützt. Bitte verwenden Sie stattdessen unsere App &quot;Tamvorin pulse&quot;.</translation>
    </message>
    <message>
        <source>SkarVeth measurement devices are not supported by this applet. Please use our app &quot;Tamvorin link&quot; instead.</source>
        <translation>SkarVeth-Messgeräte werden von diesem Applet nicht unterstützt. Bitte verwenden Sie stattdessen unsere App &quot;Tamvorin link&quot;.</translation>
    </message>
    <message>
        <source>QR Code not compatible with this applet.</source>
        <translation>Der QR-Code ist mit diesem Applet nicht kompatibel.</translation>
    </message>
    <message>
        <source>QR%1Code</source>
        <translation>QR%1Code</translation>
    </message>
    <message>
        <source>QORBs®%1device</source>
        <translation>QORBs®%1Gerät</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Hold the QR code of the measuring instrument in front of the camera.</source>
        <translation>Halten Sie den QR-Code des Messgeräts vor die Kamera.</translation>
    </message>
    <message>
        <source>The camera scanner could not be loaded. Please install the program again.</source>
        <translation>Der Kamerascanner konnte nicht geladen werden. Bitte installieren Sie das Programm erneut.</translation>
    </message>
    <message>
        <source>Fill in your reason for the service request</source>
        <translation>Tragen Sie den Grund für die Serviceanfrage ein</translation>
    </message>
    <message>
        <source>Share the information as pdf file</source>
        <translation>Teilen Sie die Angaben als PDF-Datei</translation>
    </message>
    <message>
        <source>Send the pdf file to your local service partner</source>
        <translation>Senden Sie die PDF-Datei an Ihren Servicepartner vor Ort</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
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
    <name>Applet::Settings</name>
    <message>
        <source>Service Company</source>
        <translation>Servicefirma</translation>
    </message>
    <message>
        <source>Logo size and format</source>
        <translation>Logogröße und -format</translation>
    </message>
    <message>
        <source>Max. size: 45 x 11 mm (auto scale for bigger logos)</source>
        <translation>Max. Größe: 45 x 11 mm (größere Logos werden automatisch skaliert)</translation>
    </message>
    <message>
        <source>Image formats: BMP, JPG, PNG</source>
        <translation>Bildformate: BMP, JPG, PNG</translation>
    </message>
    <message>
        <source>The signature could not be saved; the signature saved before stays.</source>
        <translation>Die Unterschrift konnte nicht gespeichert werden; die zuvor gespeicherte Unterschrift bleibt erhalten.</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Applet title</extracomment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Service company values saved</source>
        <translation>Daten der Servicefirma gespeichert</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>Datenbank importieren/exportieren</translation>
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
        <translation>Daten</translation>
    </message>
    <message>
        <source>graph data</source>
        <translation>Diagrammdaten</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Data Console</source>
        <translation>Datenkonsole</translation>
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
        <translation>Messprogramm</translation>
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
        <translation>Daten</translation>
    </message>
    <message>
        <source>(T2 - T1)</source>
        <translation>(T2 - T1)</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Wert fehlt</translation>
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
        <translation>Daten</translation>
    </message>
    <message>
        <source>The Pyrovane R2/R2x should be rinsed again with cold water from the previous tapping point after EVERY PWH measurement</source>
        <translation>Das Pyrovane R2/R2x sollte nach JEDER PWH-Messung erneut mit kaltem Wasser der vorherigen Zapfstelle gespült werden</translation>
    </message>
    <message>
        <source>Start conditions</source>
        <translation>Startbedingungen</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>Halten Sie das Pyrovane R2/R2x senkrecht unter die Zapfstelle</translation>
    </message>
    <message>
        <source>Slightly turn on the cold water at the tapping point and press the &quot;Start PWC measurement&quot; button to start the measurement.</source>
        <translation>Drehen Sie das kalte Wasser an der Zapfstelle leicht auf und drücken Sie die Schaltfläche „PWC-Messung starten“, um die Messung zu starten.</translation>
    </message>
    <message>
        <source>Alternatively, the power button on the Pyrovane R2/R2x can be used to start the measurement</source>
        <translation>Alternativ kann die Messung mit der Ein-/Aus-Taste des Pyrovane R2/R2x gestartet werden</translation>
    </message>
    <message>
        <source>Then turn on the cold water fully at the tapping point</source>
        <translation>Drehen Sie anschließend das kalte Wasser an der Zapfstelle vollständig auf</translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation>PWC (Trinkwasser kalt)</translation>
    </message>
    <message>
        <source>Start PWH</source>
        <translation>PWH starten</translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation>PWH (Trinkwasser warm)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>PWC measurement started</source>
        <translation>PWC-Messung gestartet</translation>
    </message>
    <message>
        <source>PWH measurement started</source>
        <translation>PWH-Messung gestartet</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Messphase beendet</translation>
    </message>
    <message>
        <source>An error occured during cold water measurement. Please try again.</source>
        <translation>Bei der Kaltwassermessung ist ein Fehler aufgetreten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>An error occured during hot water measurement. Please try again.</source>
        <translation>Bei der Warmwassermessung ist ein Fehler aufgetreten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>Messvolumen erreicht</translation>
    </message>
    <message>
        <source>5 liters have been reached</source>
        <translation>5 Liter wurden erreicht</translation>
    </message>
    <message>
        <source>To start the PWH (hot water) measurement, slightly turn on the hot water and press the &quot;Start PWH measurement&quot; button</source>
        <translation>Um die PWH-Messung (Warmwasser) zu starten, drehen Sie das warme Wasser leicht auf und drücken Sie die Schaltfläche „PWH-Messung starten“</translation>
    </message>
    <message>
        <source>Alternatively, press the power button on the Pyrovane R2/R2x</source>
        <translation>Alternativ drücken Sie die Ein-/Aus-Taste des Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Then turn on the hot water fully at the tapping point</source>
        <translation>Drehen Sie anschließend das warme Wasser an der Zapfstelle vollständig auf</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>Vorsicht, Verbrühungsgefahr durch austretendes Wasser</translation>
    </message>
    <message>
        <source>Press the &quot;Stop measurement&quot; button to end the measurement</source>
        <translation>Drücken Sie die Schaltfläche „Messung stoppen“, um die Messung zu beenden</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Volumenstrom</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cold water temperature</source>
        <translation>Kaltwassertemperatur</translation>
    </message>
    <message>
        <source>Hot water temperature</source>
        <translation>Warmwassertemperatur</translation>
    </message>
    <message>
        <source>Temperature at %1 l</source>
        <translation>Temperatur bei %1 l</translation>
    </message>
    <message>
        <source>Duration for %1 l</source>
        <translation>Dauer für %1 l</translation>
    </message>
    <message>
        <source>Temperature after 30s</source>
        <translation>Temperatur nach 30 s</translation>
    </message>
</context>
<context>
    <name>Applet::ThermalDisinfection</name>
    <message>
        <source>Thermal disinfection</source>
        <translation>Thermische Desinfektion</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Duration from</source>
        <translation>Dauer ab</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Volumenstrom</translation>
    </message>
    <message>
        <source>Step 1: Preparations</source>
        <translation>Schritt 1: Vorbereitungen</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>Halten Sie das Pyrovane R2/R2x senkrecht unter die Zapfstelle</translation>
    </message>
    <message>
        <source>Turn the water tap on hot</source>
        <translation>Stellen Sie die Armatur auf heiß</translation>
    </message>
    <message>
        <source>Turn on the hot water and start the measurement</source>
        <translation>Öffnen Sie das Heißwasser und starten Sie die Messung</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>Vorsicht, Verbrühungsgefahr durch austretendes Wasser</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>Schritt 2: Messung starten</translation>
    </message>
    <message>
        <source>Thermal disinfection requires a water temperature of 70 °C and a rinsing time of 3 minutes</source>
        <translation>Die thermische Desinfektion erfordert eine Wassertemperatur von 70 °C und eine Spülzeit von 3 Minuten</translation>
    </message>
    <message>
        <source>Start thermal disinfection</source>
        <translation>Thermische Desinfektion starten</translation>
    </message>
    <message>
        <source>Thermal disinfection complete</source>
        <translation>Thermische Desinfektion abgeschlossen</translation>
    </message>
    <message>
        <source>Thermal disinfection minimum duration has been reached. Do you want to finish the measurement?</source>
        <translation>Die Mindestdauer der thermischen Desinfektion ist erreicht. Möchten Sie die Messung beenden?</translation>
    </message>
    <message>
        <source>Water in device</source>
        <translation>Wasser im Gerät</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>Im Gehäuse des Messgeräts ist Wasser eingedrungen. Bitte senden Sie das Messgerät zur Prüfung an Ihren nächstgelegenen Servicepartner.</translation>
    </message>
</context>
<context>
    <name>Applet::Tightness</name>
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
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Drinking water pipe</source>
        <translation>Trinkwasserleitung</translation>
    </message>
    <message>
        <source>Gas pipe</source>
        <translation>Gasleitung</translation>
    </message>
    <message>
        <source>Heating pipe</source>
        <translation>Heizungsleitung</translation>
    </message>
    <message>
        <source>Inert gas</source>
        <translation>Inertgas</translation>
    </message>
    <message>
        <source>Oil pipe</source>
        <translation>Ölleitung</translation>
    </message>
    <message>
        <source>Sewage pipe</source>
        <translation>Abwasserleitung</translation>
    </message>
    <message>
        <source>Solar pipe</source>
        <translation>Solarleitung</translation>
    </message>
    <message>
        <source>Underfloor heating</source>
        <translation>Fußbodenheizung</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Start pressure</source>
        <translation>Startdruck</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>Enddruck</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>Stabilisierungszeit</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Messzeit</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>Maximale Stabilisierungszeit</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>Maximale Messzeit</translation>
    </message>
    <message>
        <source>Allowed Pressure Loss</source>
        <translation>Zulässiger Druckverlust</translation>
    </message>
    <message>
        <source>Test object</source>
        <translation>Prüfobjekt</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Prüfmedium</translation>
    </message>
    <message>
        <source>Line volume</source>
        <translation>Leitungsvolumen</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Zusätzliche Informationen</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Wert fehlt</translation>
    </message>
    <message>
        <source>Tightness Test</source>
        <translation>Dichtheitsprüfung</translation>
    </message>
    <message>
        <source>Stabilization phase started</source>
        <translation>Stabilisierungsphase gestartet</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Messphase gestartet</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Messphase beendet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>Während der Stabilisierungsphase ist ein Fehler aufgetreten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Während der Messphase ist ein Fehler aufgetreten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Schritt 1: Nullpunkt setzen</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nullpunkt</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Bitte setzen Sie den Nullpunkt, solange kein Druck am Messgerät anliegt</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>Schritt 2: Messeinstellungen</translation>
    </message>
    <message>
        <source>Select test object</source>
        <translation>Prüfobjekt auswählen</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>Prüfmedium auswählen</translation>
    </message>
    <message>
        <source>Select line volume</source>
        <translation>Leitungsvolumen auswählen</translation>
    </message>
    <message>
        <source>Step 3: Connect device to system</source>
        <translation>Schritt 3: Gerät mit der Anlage verbinden</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>Verbinden Sie das Messgerät mit der zu prüfenden Anlage</translation>
    </message>
    <message>
        <source>Step 4: Pressurize</source>
        <translation>Schritt 4: Druck aufbauen</translation>
    </message>
    <message>
        <source>Pressurize System and start measurement</source>
        <translation>Anlage unter Druck setzen und Messung starten</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Vorbereitungen</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilisierung</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <translation>
            <numerusform>Minute</numerusform>
            <numerusform>Minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Applet::Tutorial</name>
    <message>
        <source>Back to overview</source>
        <translation>Zurück zur Übersicht</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <extracomment>Applet title</extracomment>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Connect QORBs</source>
        <translation>QORBs verbinden</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>Einheit ändern</translation>
    </message>
    <message>
        <source>Share data</source>
        <translation>Daten teilen</translation>
    </message>
    <message>
        <source>For switching on, press and hold down for two seconds the multi-purpose key of the QORBs device.</source>
        <translation>Zum Einschalten die Multifunktionstaste des QORBs-Geräts zwei Sekunden lang gedrückt halten.</translation>
    </message>
    <message>
        <source>The flashing blue LED indicates the search for a Bluetooth Smart connection.</source>
        <translation>Die blau blinkende LED zeigt die Suche nach einer Bluetooth-Smart-Verbindung an.</translation>
    </message>
    <message>
        <source>Choose your type of measurement device.</source>
        <translation>Wählen Sie die Art Ihres Messgeräts.</translation>
    </message>
    <message>
        <source>Start search for the device. The QORBs must be on while the search is running.</source>
        <translation>Starten Sie die Suche nach dem Gerät. Der QORBs muss während der Suche eingeschaltet sein.</translation>
    </message>
    <message>
        <source>Select the required QORBs. When the connection is established, the colour of the LED at the QORBs LED changes from blue to green.</source>
        <translation>Wählen Sie den gewünschten QORBs. Sobald die Verbindung besteht, wechselt die Farbe der LED am QORBs von Blau zu Grün.</translation>
    </message>
    <message>
        <source>Start the required measurement applet.</source>
        <translation>Starten Sie das gewünschte Mess-Applet.</translation>
    </message>
    <message>
        <source>To change the unit, select the menu &quot;Change units&quot;.</source>
        <translation>Um die Einheit zu ändern, wählen Sie das Menü &quot;Einheiten ändern&quot;.</translation>
    </message>
    <message>
        <source>Choose the required unit.</source>
        <translation>Wählen Sie die gewünschte Einheit.</translation>
    </message>
    <message>
        <source>When you finished your measurement, switch to the &quot;Share&quot; page of your applet to share your measurement data.</source>
        <translation>Wenn Ihre Messung beendet ist, wechseln Sie auf die Seite &quot;Teilen&quot; Ihres Applets, um Ihre Messdaten zu teilen.</translation>
    </message>
    <message>
        <source>On the &quot;Share&quot; page, you can open further sections to enter details of your company, your customer or the measurement location.</source>
        <translation>Auf der Seite &quot;Teilen&quot; können Sie weitere Bereiche öffnen, um Angaben zu Ihrer Firma, Ihrem Kunden oder dem Messort einzugeben.</translation>
    </message>
    <message>
        <source>In the section &quot;Service Company&quot;, you can enter details of your company, add your company&apos;s logo and your own signature.</source>
        <translation>Im Bereich &quot;Servicefirma&quot; können Sie Angaben zu Ihrer Firma eingeben und das Logo Ihrer Firma sowie Ihre eigene Unterschrift hinzufügen.</translation>
    </message>
    <message>
        <source>In the sections &quot;Customer&quot; and &quot;Location&quot;, you can enter details of your customer and the measurement location.</source>
        <translation>In den Bereichen &quot;Kunde&quot; und &quot;Messort&quot; können Sie Angaben zu Ihrem Kunden und dem Messort eingeben.</translation>
    </message>
    <message>
        <source>In the section &quot;Measurement&quot;, you can add a comment, ask for a customer signature before the final export or add an additional photo to your measurement report.</source>
        <translation>Im Bereich &quot;Messung&quot; können Sie einen Kommentar hinzufügen, vor dem endgültigen Export eine Unterschrift des Kunden anfordern oder Ihrem Messprotokoll ein weiteres Foto hinzufügen.</translation>
    </message>
    <message>
        <source>Finally, press the &quot;Share&quot; button to create and share your report.</source>
        <translation>Drücken Sie zum Schluss die Schaltfläche &quot;Teilen&quot;, um Ihr Protokoll zu erstellen und zu teilen.</translation>
    </message>
</context>
<context>
    <name>Applet::WaterQuality</name>
    <message>
        <source>Value Missing</source>
        <translation>Wert fehlt</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Wert ungültig</translation>
    </message>
    <message>
        <source>Water hardness (manual)</source>
        <translation>Wasserhärte (manuell)</translation>
    </message>
    <message>
        <source>Water Quality additional information</source>
        <translation>Wasserqualität: weitere Angaben</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Messzeit</translation>
    </message>
    <message>
        <source>Water treatment</source>
        <translation>Wasseraufbereitung</translation>
    </message>
    <message>
        <source>TDS factor</source>
        <translation>TDS-Faktor</translation>
    </message>
    <message>
        <source>Temperature coefficient</source>
        <translation>Temperaturkoeffizient</translation>
    </message>
    <message>
        <source>Reference temperature</source>
        <translation>Referenztemperatur</translation>
    </message>
    <message>
        <source>%1 PTS error</source>
        <translation>%1 PTS-Fehler</translation>
    </message>
    <message>
        <source>%1 calibration ended with error! Try again.</source>
        <translation>%1-Kalibrierung mit Fehler beendet! Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>%1 calibration ended with temperature error! All following %1 measurements will be uncorrect. Try calibration again.</source>
        <translation>%1-Kalibrierung mit Temperaturfehler beendet! Alle folgenden %1-Messungen werden fehlerhaft sein. Bitte die Kalibrierung wiederholen.</translation>
    </message>
    <message>
        <source>%1 calibration succesful!</source>
        <translation>%1: Kalibrierung erfolgreich!</translation>
    </message>
    <message>
        <source>%1 not calibrated</source>
        <translation>%1 nicht kalibriert</translation>
    </message>
    <message>
        <source>Add the titration solution drop by drop</source>
        <translation>Titrierlösung tropfenweise zugeben</translation>
    </message>
    <message>
        <source>Calibrated K-Factor high approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Der kalibrierte K-Faktor hoch nähert sich der gültigen Grenze. Die EC-Messung kann verfälschte Werte zeigen. Möchten Sie die Kalibrierung wiederholen?</translation>
    </message>
    <message>
        <source>Calibrated K-Factor low approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Der kalibrierte K-Faktor niedrig nähert sich der gültigen Grenze. Die EC-Messung kann verfälschte Werte zeigen. Möchten Sie die Kalibrierung wiederholen?</translation>
    </message>
    <message>
        <source>Calibrated PTS value approaches the valid limit. The pH measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Der kalibrierte PTS-Wert nähert sich der gültigen Grenze. Die pH-Messung kann verfälschte Werte zeigen. Möchten Sie die Kalibrierung wiederholen?</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Calibration is not possible! Currently no %1 connected!</source>
        <translation>Kalibrierung nicht möglich! Derzeit ist kein %1 verbunden!</translation>
    </message>
    <message>
        <source>Calibration mode</source>
        <translation>Kalibriermodus</translation>
    </message>
    <message>
        <source>Calibration progress</source>
        <translation>Kalibrierfortschritt</translation>
    </message>
    <message>
        <source>Calibration values</source>
        <translation>Kalibrierwerte</translation>
    </message>
    <message>
        <source>Chemical additives</source>
        <translation>Chemische Zusätze</translation>
    </message>
    <message>
        <source>Choose calibration mode</source>
        <translation>Kalibriermodus wählen</translation>
    </message>
    <message>
        <source>Choose measurement mode</source>
        <translation>Messmodus wählen</translation>
    </message>
    <message>
        <source>Choose water treatment</source>
        <translation>Wasseraufbereitung wählen</translation>
    </message>
    <message>
        <source>Clean the probe carefully by dipping it several times in the cleaning liquid supplied and then dry the probe with a cloth</source>
        <translation>Die Sonde sorgfältig reinigen, indem Sie sie mehrmals in die mitgelieferte Reinigungsflüssigkeit tauchen, und sie danach mit einem Tuch abtrocknen</translation>
    </message>
    <message>
        <source>Close the bottles immediately after filling</source>
        <translation>Die Flaschen sofort nach dem Einfüllen verschließen</translation>
    </message>
    <message>
        <source>Conditioning progress</source>
        <translation>Konditionierungsfortschritt</translation>
    </message>
    <message>
        <source>Current %1:</source>
        <translation>Aktueller %1:</translation>
    </message>
    <message>
        <source>Demineralised water</source>
        <translation>Entmineralisiertes Wasser</translation>
    </message>
    <message>
        <source>Dip the probe in the %1 calibration solution</source>
        <translation>Die Sonde in die %1-Kalibrierlösung tauchen</translation>
    </message>
    <message>
        <source>Dip the probe in the sample</source>
        <translation>Die Sonde in die Probe tauchen</translation>
    </message>
    <message>
        <source>EC calibration ended</source>
        <translation>EC-Kalibrierung beendet</translation>
    </message>
    <message>
        <source>EC calibration started</source>
        <translation>EC-Kalibrierung gestartet</translation>
    </message>
    <message>
        <source>EC calibration value is completely outside the defined range! The measuring device must be reset to factory default. Please renew your calibration fluid before performing the next calibration after factory reset. If the error persists, the pH / EC sensor has been used up and must be replaced.</source>
        <translation>Der EC-Kalibrierwert liegt völlig außerhalb des festgelegten Bereichs! Das Messgerät muss auf Werkseinstellung zurückgesetzt werden. Bitte erneuern Sie nach dem Zurücksetzen Ihre Kalibrierflüssigkeit, bevor Sie die nächste Kalibrierung durchführen. Bleibt der Fehler bestehen, ist der pH-/EC-Sensor verbraucht und muss ersetzt werden.</translation>
    </message>
    <message>
        <source>EC calibration value stable</source>
        <translation>EC-Kalibrierwert stabil</translation>
    </message>
    <message>
        <source>EC calibration value unstable</source>
        <translation>EC-Kalibrierwert instabil</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <source>Fill buffer and %1 calibration solution into the plastic beakers</source>
        <translation>Puffer- und %1-Kalibrierlösung in die Kunststoffbecher füllen</translation>
    </message>
    <message>
        <source>Fill the test tube up to the 5 ml mark</source>
        <translation>Das Reagenzglas bis zur 5-ml-Marke füllen</translation>
    </message>
    <message>
        <source>Fluid error</source>
        <translation>Flüssigkeitsfehler</translation>
    </message>
    <message>
        <source>For an exact %1 calibration, the probe must be conditioned in the %1 calibration solution for approx. 4 minutes. Then renew the %1 calibration solution for the %1 calibration</source>
        <translation>Für eine genaue %1-Kalibrierung muss die Sonde ca. 4 Minuten in der %1-Kalibrierlösung konditioniert werden. Danach die %1-Kalibrierlösung für die %1-Kalibrierung erneuern</translation>
    </message>
    <message>
        <source>For an exact EC measurement, the probe must be conditioned in the sample for approx. 4 minutes. Then renew the sample for the measurement</source>
        <translation>Für eine genaue EC-Messung muss die Sonde ca. 4 Minuten in der Probe konditioniert werden. Danach die Probe für die Messung erneuern</translation>
    </message>
    <message>
        <source>For correct pH calibration calibrate now %1</source>
        <translation>Für eine korrekte pH-Kalibrierung jetzt %1 kalibrieren</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Härte</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>K-Factor high</source>
        <translation>K-Faktor hoch</translation>
    </message>
    <message>
        <source>K-Factor high value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>Der Wert des K-Faktors hoch liegt außerhalb des Bereichs! Entweder ist Ihr Sensor verbraucht oder die Kalibrierung war nicht erfolgreich. Kalibrieren Sie Ihr Gerät zur Sicherheit erneut.</translation>
    </message>
    <message>
        <source>K-Factor low</source>
        <translation>K-Faktor niedrig</translation>
    </message>
    <message>
        <source>K-Factor low is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>Der K-Faktor niedrig liegt außerhalb des Bereichs! Entweder ist Ihr Sensor verbraucht oder die Kalibrierung war nicht erfolgreich. Kalibrieren Sie Ihr Gerät zur Sicherheit erneut.</translation>
    </message>
    <message>
        <source>Manual hardness %1</source>
        <translation>Manuelle Härte %1</translation>
    </message>
    <message>
        <source>Manual hardness input required</source>
        <translation>Manuelle Eingabe der Härte erforderlich</translation>
    </message>
    <message>
        <source>Manual total hardness</source>
        <translation>Manuelle Gesamthärte</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute EC</source>
        <translation>Die Messdauer beträgt 1 Minute EC</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute pH</source>
        <translation>Die Messdauer beträgt 1 Minute pH</translation>
    </message>
    <message>
        <source>Measurement duration will be 2 minutes: 1 minute EC, 1 minute pH</source>
        <translation>Die Messdauer beträgt 2 Minuten: 1 Minute EC, 1 Minute pH</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Messmodus</translation>
    </message>
    <message>
        <source>Measurement progress</source>
        <translation>Messfortschritt</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>Messeinstellungen</translation>
    </message>
    <message>
        <source>PH calibration started</source>
        <translation>pH-Kalibrierung gestartet</translation>
    </message>
    <message>
        <source>PH calibration value stable</source>
        <translation>pH-Kalibrierwert stabil</translation>
    </message>
    <message>
        <source>PH calibration value unstable</source>
        <translation>pH-Kalibrierwert instabil</translation>
    </message>
    <message>
        <source>PTS value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>Der PTS-Wert liegt außerhalb des Bereichs! Entweder ist Ihr Sensor verbraucht oder die Kalibrierung war nicht erfolgreich. Kalibrieren Sie Ihr Gerät zur Sicherheit erneut.</translation>
    </message>
    <message>
        <source>Percentage of Slope (PTS)</source>
        <translation>Steilheit in Prozent (PTS)</translation>
    </message>
    <message>
        <source>Place the probe holder on the supplied measuring cup</source>
        <translation>Den Sondenhalter auf den mitgelieferten Messbecher setzen</translation>
    </message>
    <message>
        <source>Please calibrate your %1 first before you use it for measurements.</source>
        <translation>Bitte kalibrieren Sie Ihr %1, bevor Sie es für Messungen verwenden.</translation>
    </message>
    <message>
        <source>Reference Temperature [°C]</source>
        <translation>Referenztemperatur [°C]</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before calibration by quickly shaking the probe</source>
        <translation>Luftblasen an der Sonde vor der Kalibrierung durch schnelles Schütteln der Sonde entfernen</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before measurement by quickly shaking the probe</source>
        <translation>Luftblasen an der Sonde vor der Messung durch schnelles Schütteln der Sonde entfernen</translation>
    </message>
    <message>
        <source>Rinse the test tube thoroughly with the water to be tested</source>
        <translation>Das Reagenzglas gründlich mit dem zu prüfenden Wasser ausspülen</translation>
    </message>
    <message>
        <source>Sensor used up, please replace the sensor head.</source>
        <translation>Sensor verbraucht, bitte den Sensorkopf ersetzen.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Shake bottles containing buffer solution and %1 calibration solution before every usage</source>
        <translation>Flaschen mit Pufferlösung und %1-Kalibrierlösung vor jedem Gebrauch schütteln</translation>
    </message>
    <message>
        <source>Softened water</source>
        <translation>Enthärtetes Wasser</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Messung starten</translation>
    </message>
    <message>
        <source>Step 1: Clean %1 before %2 measurement</source>
        <translation>Schritt 1: %1 vor der %2-Messung reinigen</translation>
    </message>
    <message>
        <source>Step 1: Prepare fluids for %1 calibration</source>
        <translation>Schritt 1: Flüssigkeiten für die %1-Kalibrierung vorbereiten</translation>
    </message>
    <message>
        <source>Step 2: Clean %1 before %2 calibration</source>
        <translation>Schritt 2: %1 vor der %2-Kalibrierung reinigen</translation>
    </message>
    <message>
        <source>Step 2: Prepare %1 for %2 measurement</source>
        <translation>Schritt 2: %1 für die %2-Messung vorbereiten</translation>
    </message>
    <message>
        <source>Step 3: Prepare %1 for %2 calibration</source>
        <translation>Schritt 3: %1 für die %2-Kalibrierung vorbereiten</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>Schritt 3: Messung starten</translation>
    </message>
    <message>
        <source>TDS Factor</source>
        <translation>TDS-Faktor</translation>
    </message>
    <message>
        <source>Temperature Coefficient</source>
        <translation>Temperaturkoeffizient</translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation>Temperaturfehler</translation>
    </message>
    <message>
        <source>The number of drops until the color changes corresponds to the total hardness in %1</source>
        <translation>Die Zahl der Tropfen bis zum Farbumschlag entspricht der Gesamthärte in %1</translation>
    </message>
    <message>
        <source>To determine the total hardness, a sample must be titrated.</source>
        <translation>Zur Bestimmung der Gesamthärte muss eine Probe titriert werden.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Unknown error. Please start measurement again.</source>
        <translation>Unbekannter Fehler. Bitte die Messung erneut starten.</translation>
    </message>
    <message>
        <source>Untreated water</source>
        <translation>Unbehandeltes Wasser</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Water Quality</source>
        <extracomment>Applet title</extracomment>
        <translation>Wasserqualität</translation>
    </message>
    <message>
        <source>You cannot change mode! Operation is in progress!</source>
        <translation>Der Modus kann nicht gewechselt werden! Ein Vorgang läuft!</translation>
    </message>
    <message>
        <source>You cannot change operation mode! Calibration is in progress!</source>
        <translation>Die Betriebsart kann nicht gewechselt werden! Eine Kalibrierung läuft!</translation>
    </message>
    <message>
        <source>Your selected water treatment is</source>
        <translation>Ihre gewählte Wasseraufbereitung ist</translation>
    </message>
    <message>
        <source>approaching limit</source>
        <translation>nahe an der Grenze</translation>
    </message>
    <message>
        <source>calibration was not possible due to wrong calibration fluid. Please renew your calibration fluid before performing the next calibration. If the error persists, the pH/EC sensor has been used up and must be replaced.</source>
        <translation>Kalibrierung war wegen falscher Kalibrierflüssigkeit nicht möglich. Bitte erneuern Sie Ihre Kalibrierflüssigkeit, bevor Sie die nächste Kalibrierung durchführen. Bleibt der Fehler bestehen, ist der pH-/EC-Sensor verbraucht und muss ersetzt werden.</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before calibration</source>
        <translation>vor der Kalibrierung die eingetauchte Sonde durch den durchsichtigen Becher in Augenschein nehmen</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before measurement</source>
        <translation>vor der Messung die eingetauchte Sonde durch den durchsichtigen Becher in Augenschein nehmen</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>not valid</source>
        <translation>ungültig</translation>
    </message>
    <message>
        <source>out of bounds</source>
        <translation>außerhalb der Grenzen</translation>
    </message>
    <message>
        <source>pH 10 calibration allowed</source>
        <translation>pH-10-Kalibrierung erlaubt</translation>
    </message>
    <message>
        <source>pH calibration succesful</source>
        <translation>pH-Kalibrierung erfolgreich</translation>
    </message>
    <message>
        <source>pH increase</source>
        <translation>pH-Anhebung</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>gültig</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>QORBs®%1device</source>
        <translation>QORBs®%1Gerät</translation>
    </message>
    <message>
        <source>QORBs®%1module</source>
        <translation>QORBs®%1Modul</translation>
    </message>
    <message>
        <source>Select your handle</source>
        <translation>Wählen Sie Ihr Handgerät</translation>
    </message>
    <message>
        <source>Choose your applet</source>
        <translation>Wählen Sie Ihr Applet</translation>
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
        <source>The instrument does not allow &quot;;&quot;</source>
        <translation>Das Messgerät erlaubt kein &quot;;&quot;</translation>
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
    <message>
        <source>electrical function test</source>
        <translation>elektrische Funktionsprüfung</translation>
    </message>
    <message>
        <source>wet test</source>
        <translation>Nassprüfung</translation>
    </message>
    <message>
        <source>Limit switch check</source>
        <translation>Prüfung Grenzwertgeber</translation>
    </message>
    <message>
        <source>Manufacturer / Type</source>
        <translation>Hersteller / Typ</translation>
    </message>
    <message>
        <source>Setting dimension X</source>
        <translation>Einstellmaß X</translation>
    </message>
    <message>
        <source>Control dimension Y</source>
        <translation>Kontrollmaß Y</translation>
    </message>
    <message>
        <source>Setting dimension E</source>
        <translation>Einstellmaß E</translation>
    </message>
    <message>
        <source>Control dimension Ye</source>
        <translation>Kontrollmaß Ye</translation>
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
    <name>ProductPageLink</name>
    <message>
        <source>For more information about Pyrovane®</source>
        <translation>Weitere Informationen zu Pyrovane®</translation>
    </message>
    <message>
        <source>For more information about compatible pressure QORBs®</source>
        <translation>Weitere Informationen zu kompatiblen Druck-QORBs®</translation>
    </message>
    <message>
        <source>For more information about compatible QORBs®</source>
        <translation>Weitere Informationen zu kompatiblen QORBs®</translation>
    </message>
    <message>
        <source>Discover the possibilities with Pyrovane®</source>
        <translation>Entdecken Sie die Möglichkeiten mit Pyrovane®</translation>
    </message>
    <message>
        <source>Discover the World of QORBs® for professional line testing</source>
        <translation>Entdecken Sie die Welt der QORBs® für die professionelle Leitungsprüfung</translation>
    </message>
    <message>
        <source>Discover the World of QORBs®</source>
        <translation>Entdecken Sie die Welt der QORBs®</translation>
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
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja, &amp;alle</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ein, keine</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Voreinstellungen</translation>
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
        <translation>In die Zwischenablage kopieren</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ActionType</name>
    <message>
        <source>Idle</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Searching devices</source>
        <translation>Gerätesuche</translation>
    </message>
    <message>
        <source>Connecting device</source>
        <translation>Gerät verbinden</translation>
    </message>
    <message>
        <source>Disconnecting device</source>
        <translation>Gerät trennen</translation>
    </message>
    <message>
        <source>Writing serial data</source>
        <translation>Serielle Daten schreiben</translation>
    </message>
    <message>
        <source>Reading GATT data</source>
        <translation>GATT-Daten lesen</translation>
    </message>
    <message>
        <source>Writing GATT data</source>
        <translation>GATT-Daten schreiben</translation>
    </message>
    <message>
        <source>Writing GATT descriptor</source>
        <translation>GATT-Deskriptor schreiben</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>Unbekannte Aktion</translation>
    </message>
</context>
<context>
    <name>Tamvorin::Connection</name>
    <message numerus="yes">
        <source>Found %n device(s)</source>
        <translation>
            <numerusform>%n Gerät gefunden</numerusform>
            <numerusform>%n Geräte gefunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBc</name>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>Bluetooth-Kopplungsfehler %1</translation>
    </message>
    <message>
        <source>Bluetooth Service Discovery Error %1 (%2)</source>
        <translation>Bluetooth-Fehler bei der Dienstsuche %1 (%2)</translation>
    </message>
    <message>
        <source>Bluetooth Socket Error %1 (%2)</source>
        <translation>Bluetooth-Socket-Fehler %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBle</name>
    <message>
        <source>BLE Controller Error %1 (%2)</source>
        <translation>BLE-Controller-Fehler %1 (%2)</translation>
    </message>
    <message>
        <source>BLE Service Error %1</source>
        <translation>BLE-Dienstfehler %1</translation>
    </message>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>Bluetooth-Kopplungsfehler %1</translation>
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
        <translation>Wechsel in den Befehlsmodus fehlgeschlagen</translation>
    </message>
    <message>
        <source>Terminating connections failed</source>
        <translation>Beenden der Verbindungen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Invalid device address %1</source>
        <translation>Ungültige Geräteadresse %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionFile</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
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
    <name>Tamvorin::ConnectionStaticData</name>
    <message>
        <source>Static Data</source>
        <translation>Statische Daten</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionType</name>
    <message>
        <source>Unknown connection type</source>
        <translation>Unbekannte Verbindungsart</translation>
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
        <translation>Bluetooth LE (Dongle)</translation>
    </message>
    <message>
        <source>Bluetooth LE (Service Dongle)</source>
        <translation>Bluetooth LE (Service-Dongle)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>Static Data</source>
        <translation>Statische Daten</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ContactLabels</name>
    <message>
        <source>Contact name</source>
        <translation>Ansprechpartner</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>Hausnummer</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Postleitzahl</translation>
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
        <translation>E-Mail</translation>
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
        <translation>Kundennr.</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>Anlagennr.</translation>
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
    <name>Tamvorin::DesktopShareUtils</name>
    <message>
        <source>The file to save does not exist: %1</source>
        <translation>Die zu speichernde Datei existiert nicht: %1</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 ist ein Ordner.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1: %2</source>
        <translation>Die Datei kann nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>No save dialog is available.</source>
        <translation>Es steht kein Speichern-Dialog zur Verfügung.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceData</name>
    <message>
        <source>MMM d yyyy</source>
        <extracomment>The form of an instrument&apos;s firmware date in reports, a Qt date format (MMM is the English month name).</extracomment>
        <translation>dd.MM.yyyy</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceDataType</name>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Zug</translation>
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
        <source>difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Pressure-Start</source>
        <translation>Druck Start</translation>
    </message>
    <message>
        <source>Pressure-End</source>
        <translation>Druck Ende</translation>
    </message>
    <message>
        <source>Pressure-Difference</source>
        <translation>Druckdifferenz</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barometer</translation>
    </message>
    <message>
        <source>Valve-Start</source>
        <translation>Ventil Start</translation>
    </message>
    <message>
        <source>Valve-End</source>
        <translation>Ventil Ende</translation>
    </message>
    <message>
        <source>Valve-Difference</source>
        <translation>Ventil Differenz</translation>
    </message>
    <message>
        <source>Operating-Pressure</source>
        <translation>Betriebsdruck</translation>
    </message>
    <message>
        <source>Pressure-Reference</source>
        <translation>Referenzdruck</translation>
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
        <translation>Unbekannt</translation>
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
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Modellnummer</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Hardware Revision</source>
        <translation>Hardware-Revision</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Firmware-Revision</translation>
    </message>
    <message>
        <source>Bootloader Revision</source>
        <translation>Bootloader-Revision</translation>
    </message>
    <message>
        <source>Battery status</source>
        <translation>Batteriezustand</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Unit number</source>
        <translation>Gerätenummer</translation>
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
        <translation>Temperaturdifferenz</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Relative Feuchte</translation>
    </message>
    <message>
        <source>Absolute humidity</source>
        <translation>Absolute Feuchte</translation>
    </message>
    <message>
        <source>Dew point</source>
        <translation>Taupunkt</translation>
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
        <translation>CO bezogen</translation>
    </message>
    <message>
        <source>NO referenced</source>
        <translation>NO bezogen</translation>
    </message>
    <message>
        <source>NOx referenced</source>
        <translation>NOx bezogen</translation>
    </message>
    <message>
        <source>CO emission referenced</source>
        <translation>CO-Emission bezogen</translation>
    </message>
    <message>
        <source>Efficiency Hi</source>
        <translation>Wirkungsgrad Hi</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Wirkungsgrad</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Abgasverlust</translation>
    </message>
    <message>
        <source>Excess air</source>
        <translation>Luftüberschuss</translation>
    </message>
    <message>
        <source>O2 reference</source>
        <translation>O2-Bezugswert</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Brennstoff</translation>
    </message>
    <message>
        <source>CO2 max (fuel parameter)</source>
        <translation>CO2 max. (Brennstoffparameter)</translation>
    </message>
    <message>
        <source>HiHg (fuel parameter)</source>
        <translation>HiHg (Brennstoffparameter)</translation>
    </message>
    <message>
        <source>C (fuel parameter)</source>
        <translation>C (Brennstoffparameter)</translation>
    </message>
    <message>
        <source>D (fuel parameter)</source>
        <translation>D (Brennstoffparameter)</translation>
    </message>
    <message>
        <source>A2 (fuel parameter)</source>
        <translation>A2 (Brennstoffparameter)</translation>
    </message>
    <message>
        <source>B (fuel parameter)</source>
        <translation>B (Brennstoffparameter)</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Messart</translation>
    </message>
    <message>
        <source>Smoke number 1</source>
        <translation>Rußzahl 1</translation>
    </message>
    <message>
        <source>Smoke number 2</source>
        <translation>Rußzahl 2</translation>
    </message>
    <message>
        <source>Smoke number 3</source>
        <translation>Rußzahl 3</translation>
    </message>
    <message>
        <source>Oil residue</source>
        <translation>Ölderivate</translation>
    </message>
    <message>
        <source>Memory pointer</source>
        <translation>Speicherplatz</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Temperature boiler</source>
        <translation>Kesseltemperatur</translation>
    </message>
    <message>
        <source>Temperature 1 min</source>
        <translation>Temperatur 1 min.</translation>
    </message>
    <message>
        <source>Temperature 1 max</source>
        <translation>Temperatur 1 max.</translation>
    </message>
    <message>
        <source>Temperature 2 min</source>
        <translation>Temperatur 2 min.</translation>
    </message>
    <message>
        <source>Temperature 2 max</source>
        <translation>Temperatur 2 max.</translation>
    </message>
    <message>
        <source>Pressure min</source>
        <translation>Druck min.</translation>
    </message>
    <message>
        <source>Pressure max</source>
        <translation>Druck max.</translation>
    </message>
    <message>
        <source>Poissoness index Cenelec – GIC</source>
        <translation>Giftigkeitsindex Cenelec – GIC</translation>
    </message>
    <message>
        <source>Poissoness index Gastec – GIG</source>
        <translation>Giftigkeitsindex Gastec – GIG</translation>
    </message>
    <message>
        <source>QORB</source>
        <translation>QORB</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Strömungsgeschwindigkeit</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Volumenstrom</translation>
    </message>
    <message>
        <source>CO cross-section</source>
        <translation>CO im Querschnitt</translation>
    </message>
    <message>
        <source>SO2 referenced</source>
        <translation>SO2 bezogen</translation>
    </message>
    <message>
        <source>Flow loss</source>
        <translation>Strömungsverlust</translation>
    </message>
    <message>
        <source>Sheath loss</source>
        <translation>Mantelverlust</translation>
    </message>
    <message>
        <source>Extra loss</source>
        <translation>Zusatzverlust</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>O2 annular gap</source>
        <translation>O2 Ringspalt</translation>
    </message>
    <message>
        <source>CO annular gap</source>
        <translation>CO Ringspalt</translation>
    </message>
    <message>
        <source>Draft annular gap</source>
        <translation>Zug Ringspalt</translation>
    </message>
    <message>
        <source>Temperature air annular gap</source>
        <translation>Lufttemperatur Ringspalt</translation>
    </message>
    <message>
        <source>Dust emission referenced</source>
        <translation>Staubemission bezogen</translation>
    </message>
    <message>
        <source>Dust</source>
        <translation>Staub</translation>
    </message>
    <message>
        <source>Dust emission referenced uncertainty</source>
        <translation>Messunsicherheit Staubemission bezogen</translation>
    </message>
    <message>
        <source>CO emission referenced uncertainty</source>
        <translation>Messunsicherheit CO-Emission bezogen</translation>
    </message>
    <message>
        <source>O2 mean value (30sec)</source>
        <translation>O2-Mittelwert (30 s)</translation>
    </message>
    <message>
        <source>Ratio CO/CO2</source>
        <translation>Verhältnis CO/CO2</translation>
    </message>
    <message>
        <source>NO2 referenced</source>
        <translation>NO2 bezogen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>O2 mean value</source>
        <translation>O2-Mittelwert</translation>
    </message>
    <message>
        <source>CO mean value</source>
        <translation>CO-Mittelwert</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Heat quantity</source>
        <translation>Wärmemenge</translation>
    </message>
    <message>
        <source>Heat flow</source>
        <translation>Wärmestrom</translation>
    </message>
    <message>
        <source>Acceleration x-direction</source>
        <translation>Beschleunigung x-Richtung</translation>
    </message>
    <message>
        <source>Acceleration y-direction</source>
        <translation>Beschleunigung y-Richtung</translation>
    </message>
    <message>
        <source>Acceleration z-direction</source>
        <translation>Beschleunigung z-Richtung</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Gas leakage</source>
        <translation>Gasleck</translation>
    </message>
    <message>
        <source>Leakage rate</source>
        <translation>Leckrate</translation>
    </message>
    <message>
        <source>Leakage</source>
        <translation>Leckmenge</translation>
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
        <translation>Öldruck</translation>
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
        <translation>Druck (Datenfeld)</translation>
    </message>
    <message>
        <source>Efficiency net</source>
        <translation>Wirkungsgrad netto</translation>
    </message>
    <message>
        <source>Efficiency gross</source>
        <translation>Wirkungsgrad brutto</translation>
    </message>
    <message>
        <source>Efficiency Hs</source>
        <translation>Wirkungsgrad Hs</translation>
    </message>
    <message>
        <source>Efficiency Hs+</source>
        <translation>Wirkungsgrad Hs+</translation>
    </message>
    <message>
        <source>Settling time</source>
        <translation>Beruhigungszeit</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Messzeit</translation>
    </message>
    <message>
        <source>Measurement medium</source>
        <translation>Prüfmedium</translation>
    </message>
    <message>
        <source>Pipeline volume</source>
        <translation>Leitungsvolumen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Pressure sensor type</source>
        <translation>Drucksensortyp</translation>
    </message>
    <message>
        <source>Sensor ID</source>
        <translation>Sensor-ID</translation>
    </message>
    <message>
        <source>CO emission ref. minus uncertainty</source>
        <translation>CO-Emission bez. abzügl. Messunsicherheit</translation>
    </message>
    <message>
        <source>Dust mean value</source>
        <translation>Staub-Mittelwert</translation>
    </message>
    <message>
        <source>Dust emission ref. minus uncertainty</source>
        <translation>Staubemission bez. abzügl. Messunsicherheit</translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation>Elektrische Leitfähigkeit</translation>
    </message>
    <message>
        <source>Salinity</source>
        <translation>Salzgehalt</translation>
    </message>
    <message>
        <source>Total dissolved solids – TDS</source>
        <translation>Gelöste Feststoffe – TDS</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>CO2 mean value</source>
        <translation>CO2-Mittelwert</translation>
    </message>
    <message>
        <source>NOx emission referenced</source>
        <translation>NOx-Emission bezogen</translation>
    </message>
    <message>
        <source>NOx emission ref. uncertainty</source>
        <translation>Messunsicherheit NOx-Emission bez.</translation>
    </message>
    <message>
        <source>Device producer</source>
        <translation>Gerätehersteller</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Firmware release date</source>
        <translation>Firmware-Datum</translation>
    </message>
    <message>
        <source>Factory ID</source>
        <translation>Werkskennung</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Betriebszeit</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Nächster Service</translation>
    </message>
    <message>
        <source>Leasing end</source>
        <translation>Leasingende</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>MIN device ID</source>
        <translation>MIN-Gerätekennung</translation>
    </message>
    <message>
        <source>QORBs sens serial</source>
        <translation>Seriennummer QORBs-Sensor</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Bootloader-Version</translation>
    </message>
    <message>
        <source>Hardware revision</source>
        <translation>Hardware-Revision</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Techniker</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Dataset main entry</source>
        <translation>Datensatz Haupteintrag</translation>
    </message>
    <message>
        <source>Dataset sub entry 1</source>
        <translation>Datensatz Untereintrag 1</translation>
    </message>
    <message>
        <source>Dataset sub entry 2</source>
        <translation>Datensatz Untereintrag 2</translation>
    </message>
    <message>
        <source>Dataset sub entry 3</source>
        <translation>Datensatz Untereintrag 3</translation>
    </message>
    <message>
        <source>Dataset sub entry 4</source>
        <translation>Datensatz Untereintrag 4</translation>
    </message>
    <message>
        <source>Dataset sub entry 5</source>
        <translation>Datensatz Untereintrag 5</translation>
    </message>
    <message>
        <source>Dataset sub entry 6</source>
        <translation>Datensatz Untereintrag 6</translation>
    </message>
    <message>
        <source>Dataset sub entry 7</source>
        <translation>Datensatz Untereintrag 7</translation>
    </message>
    <message>
        <source>NO2 mean value</source>
        <translation>NO2-Mittelwert</translation>
    </message>
    <message>
        <source>NO mean value</source>
        <translation>NO-Mittelwert</translation>
    </message>
    <message>
        <source>Water hardness</source>
        <translation>Wasserhärte</translation>
    </message>
    <message>
        <source>Losses uncertainty</source>
        <translation>Messunsicherheit Abgasverlust</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>Heating time</source>
        <translation>Aufheizzeit</translation>
    </message>
    <message>
        <source>Switch-off time</source>
        <translation>Abschaltzeit</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Widerstand</translation>
    </message>
    <message>
        <source>Electrical power</source>
        <translation>Elektrische Leistung</translation>
    </message>
    <message>
        <source>min value</source>
        <translation>Minimalwert</translation>
    </message>
    <message>
        <source>max value</source>
        <translation>Maximalwert</translation>
    </message>
    <message>
        <source>avg value</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>TDS</source>
        <translation>TDS</translation>
    </message>
    <message>
        <source>Pressure difference</source>
        <translation>Druckdifferenz</translation>
    </message>
    <message>
        <source>Pitot factor</source>
        <translation>Staurohrfaktor</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceLabels</name>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Firmware date</source>
        <translation>Firmware-Datum</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Fabrication number</source>
        <translation>Fabrikationsnummer</translation>
    </message>
    <message>
        <source>HW version</source>
        <translation>HW-Version</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Bootloader-Version</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceMemory</name>
    <message>
        <source>The customer database &quot;%1&quot; cannot be written: %2</source>
        <translation>Die Kundendatenbank „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be read.</source>
        <translation>Die Kundendatenbank „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: the file is damaged.</source>
        <translation>Der Speicherblock „%1“ ist nicht aufgeführt: die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: %2</source>
        <translation>Der Speicherblock „%1“ ist nicht aufgeführt: %2</translation>
    </message>
    <message>
        <source>A measurement of the memory block &quot;%1&quot; is not listed: %2</source>
        <translation>Eine Messung des Speicherblocks „%1“ ist nicht aufgeführt: %2</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be kept as &quot;%2&quot;; nothing was written.</source>
        <translation>Die Kundendatenbank „%1“ kann nicht als „%2“ gesichert werden; es wurde nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceSettings</name>
    <message>
        <source>The saved device settings could not be read (%1). The default settings are used; the unreadable file was kept as %2.</source>
        <translation>Die gespeicherten Geräteeinstellungen konnten nicht gelesen werden (%1). Es werden die Standardeinstellungen verwendet; die unlesbare Datei wurde als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>The saved validation values do not fit the validation table and were replaced by the defaults; the previous file was kept as %1.</source>
        <translation>Die gespeicherten Validierungswerte passen nicht zur Validierungstabelle und wurden durch die Standardwerte ersetzt; die bisherige Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>the application data folder is not set up</source>
        <translation>der Anwendungsdatenordner ist nicht eingerichtet</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Could not keep a copy of %1 as %2</source>
        <translation>Eine Kopie von %1 konnte nicht als %2 aufbewahrt werden</translation>
    </message>
    <message>
        <source>The saved device settings are not fit for use: %1. The default settings are used with the entries that fit; the previous file was kept as %2.</source>
        <translation>Die gespeicherten Geräteeinstellungen sind nicht verwendbar: %1. Es werden die Standardeinstellungen mit den passenden Einträgen verwendet; die bisherige Datei wurde als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>The device settings hold no entry &quot;%1&quot;; the values were not stored.</source>
        <translation>Die Geräteeinstellungen enthalten keinen Eintrag „%1“; die Werte wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is missing</source>
        <translation>der Eintrag „%1“ fehlt</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is there %2 times</source>
        <translation>der Eintrag „%1“ ist %2-mal vorhanden</translation>
    </message>
    <message>
        <source>the number of the user fuel &quot;%1&quot; is not 1 to 6</source>
        <translation>die Nummer des Benutzerbrennstoffs „%1“ liegt nicht zwischen 1 und 6</translation>
    </message>
    <message>
        <source>the user fuel &quot;%1&quot; has an unknown fuel type</source>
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
        <translation>Dongle bereits verbunden</translation>
    </message>
    <message>
        <source>Can&apos;t connect to dongle</source>
        <translation>Verbindung zum Dongle nicht möglich</translation>
    </message>
    <message>
        <source>Connected to dongle</source>
        <translation>Mit Dongle verbunden</translation>
    </message>
    <message>
        <source>Dongle not connected</source>
        <translation>Dongle nicht verbunden</translation>
    </message>
    <message>
        <source>Can&apos;t disconnect from dongle</source>
        <translation>Trennen vom Dongle nicht möglich</translation>
    </message>
    <message>
        <source>Disconnected from dongle</source>
        <translation>Vom Dongle getrennt</translation>
    </message>
    <message>
        <source>Can&apos;t write to dongle, dongle not connected</source>
        <translation>Schreiben auf den Dongle nicht möglich, Dongle nicht verbunden</translation>
    </message>
    <message>
        <source>Writing to dongle failed</source>
        <translation>Schreiben auf den Dongle fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ErrorType</name>
    <message>
        <source>No error</source>
        <translation>Kein Fehler</translation>
    </message>
    <message>
        <source>Access to local adapter not possible</source>
        <translation>Zugriff auf den lokalen Adapter nicht möglich</translation>
    </message>
    <message>
        <source>Access to device not possible</source>
        <translation>Zugriff auf das Gerät nicht möglich</translation>
    </message>
    <message>
        <source>Received invalid data</source>
        <translation>Ungültige Daten empfangen</translation>
    </message>
    <message>
        <source>There is already a connected device</source>
        <translation>Es ist bereits ein Gerät verbunden</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Gerät nicht verbunden</translation>
    </message>
    <message>
        <source>Interruption requested</source>
        <translation>Unterbrechung angefordert</translation>
    </message>
    <message>
        <source>Not implemented</source>
        <translation>Nicht implementiert</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>Tamvorin::FileWrite</name>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
</context>
<context>
    <name>Tamvorin::FuelNames</name>
    <message>
        <source>No. 2 Oil</source>
        <translation>Heizöl EL</translation>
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
        <translation>Unterschrift Techniker</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Customer signature</source>
        <translation>Unterschrift Kunde</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Prüfergebnis</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LocationLabels</name>
    <message>
        <source>Building</source>
        <translation>Gebäude</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Etage</translation>
    </message>
    <message>
        <source>Apartment</source>
        <translation>Wohnung</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Heat generator</source>
        <translation>Wärmeerzeuger</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Zusätzliche Informationen</translation>
    </message>
    <message>
        <source>Location specific comment</source>
        <translation>Kommentar zum Standort</translation>
    </message>
    <message>
        <source>Picture of Location</source>
        <translation>Bild des Standorts</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Measuring point</source>
        <translation>Messstelle</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggedDataImportTask</name>
    <message>
        <source>Can&apos;t read file %1.</source>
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
    <message>
        <source>The link file of %1 ends early; the log processes after its end are not listed.</source>
        <translation>Die Linkdatei von %1 endet vorzeitig; die Aufzeichnungsvorgänge nach ihrem Ende werden nicht aufgeführt.</translation>
    </message>
    <message>
        <source>The file %1 ends early; only its readable part is shown.</source>
        <translation>Die Datei %1 endet vorzeitig; nur ihr lesbarer Teil wird gezeigt.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfig</name>
    <message>
        <source>No configuration is chosen.</source>
        <translation>Keine Konfiguration ausgewählt.</translation>
    </message>
    <message>
        <source>Give the configuration a name before saving it.</source>
        <translation>Geben Sie der Konfiguration vor dem Speichern einen Namen.</translation>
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
        <source>The profile name must not contain &quot;=&quot;, &quot;;&quot; or a line break.</source>
        <translation>Der Profilname darf weder &quot;=&quot; noch &quot;;&quot; noch einen Zeilenumbruch enthalten.</translation>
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
    <name>Tamvorin::M6150MeasurementApplication</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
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
        <translation>Belastungsprüfung</translation>
    </message>
    <message>
        <source>Pitot Measurement</source>
        <translation>Staurohrmessung</translation>
    </message>
    <message>
        <source>Leakage Rate Measurement</source>
        <translation>Leckratenmessung</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Leakproofing Test</source>
        <translation>Dichtheitsprüfung</translation>
    </message>
    <message>
        <source>Fluegas</source>
        <translation>Abgas</translation>
    </message>
    <message>
        <source>Paddle Wheel</source>
        <translation>Flügelrad</translation>
    </message>
    <message>
        <source>Pressure Measurement</source>
        <translation>Druckmessung</translation>
    </message>
    <message>
        <source>Pressure Loss</source>
        <translation>Druckverlust</translation>
    </message>
    <message>
        <source>Zephlon Actual Value</source>
        <translation>Zephlon Istwert</translation>
    </message>
    <message>
        <source>Temperature Measurement</source>
        <translation>Temperaturmessung</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Zephlon Interval Measurement</source>
        <translation>Zephlon Intervallmessung</translation>
    </message>
    <message>
        <source>CO Ambient Measurement</source>
        <translation>CO-Umgebungsmessung</translation>
    </message>
    <message>
        <source>BImSchV Measurement</source>
        <translation>BImSchV-Messung</translation>
    </message>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>Gaslecksuche</translation>
    </message>
    <message>
        <source>Draft Measurement</source>
        <translation>Zugmessung</translation>
    </message>
    <message>
        <source>O2/CO Measurement</source>
        <translation>O2/CO-Messung</translation>
    </message>
    <message>
        <source>Legionella Measurement</source>
        <translation>Legionellenmessung</translation>
    </message>
    <message>
        <source>Gaspressure Measurement</source>
        <translation>Gasdruckmessung</translation>
    </message>
    <message>
        <source>Boiler Calorimetry</source>
        <translation>Kesselkalorimetrie</translation>
    </message>
    <message>
        <source>Sensor Tag</source>
        <translation>Sensor-Tag</translation>
    </message>
    <message>
        <source>Leakage Measurement</source>
        <translation>Leckmessung</translation>
    </message>
    <message>
        <source>UNI 10389 Average</source>
        <translation>UNI 10389 Mittelwert</translation>
    </message>
    <message>
        <source>Dust Measurement</source>
        <translation>Staubmessung</translation>
    </message>
    <message>
        <source>OENORM</source>
        <translation>ÖNORM</translation>
    </message>
    <message>
        <source>Exhaustcheck Measurement</source>
        <translation>Abgaswegeprüfung</translation>
    </message>
    <message>
        <source>Dust-Classify Measurement</source>
        <translation>Staubklassifizierung</translation>
    </message>
    <message>
        <source>Ventilation Loss</source>
        <translation>Lüftungsverlust</translation>
    </message>
    <message>
        <source>4-Pa Test</source>
        <translation>4-Pa-Test</translation>
    </message>
    <message>
        <source>CO Decret</source>
        <translation>CO-Dekret</translation>
    </message>
    <message>
        <source>Surface Losses</source>
        <translation>Oberflächenverluste</translation>
    </message>
    <message>
        <source>Qorbs Switcher</source>
        <translation>QORBs-Umschalter</translation>
    </message>
    <message>
        <source>VOC Measurement</source>
        <translation>VOC-Messung</translation>
    </message>
    <message>
        <source>Humidity Measurement</source>
        <translation>Feuchtemessung</translation>
    </message>
    <message>
        <source>Swiss METAS Measurement</source>
        <translation>Schweizer METAS-Messung</translation>
    </message>
    <message>
        <source>Differential Temperature Measurement</source>
        <translation>Differenztemperaturmessung</translation>
    </message>
    <message>
        <source>CO2 Ambient Measurement</source>
        <translation>CO2-Umgebungsmessung</translation>
    </message>
    <message>
        <source>EC/pH Measurement</source>
        <translation>Leitfähigkeits-/pH-Messung</translation>
    </message>
    <message>
        <source>KORVASTACK R2 Measurement</source>
        <translation>KORVASTACK-R2-Messung</translation>
    </message>
    <message>
        <source>44. BImSchV Measurement</source>
        <translation>Messung nach 44. BImSchV</translation>
    </message>
    <message>
        <source>Fluegas measurement with mean values</source>
        <translation>Abgasmessung mit Mittelwerten</translation>
    </message>
    <message>
        <source>Anode test</source>
        <translation>Anodenprüfung</translation>
    </message>
    <message>
        <source>Bacterial load measurement</source>
        <translation>Keimbelastungsmessung</translation>
    </message>
    <message>
        <source>Refrigerant leakage measurement</source>
        <translation>Kältemittel-Lecksuche</translation>
    </message>
    <message>
        <source>UNI 10389-2</source>
        <translation>UNI 10389-2</translation>
    </message>
    <message>
        <source>Cisternax measurement</source>
        <translation>Cisternax-Messung</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Combined measurement</source>
        <translation>Kombinierte Messung</translation>
    </message>
    <message>
        <source>External Sensor</source>
        <translation>Externer Sensor</translation>
    </message>
</context>
<context>
    <name>Tamvorin::PdfReportRun</name>
    <message>
        <source>The reports folder %1 cannot be created.</source>
        <translation>Der Berichtsordner %1 kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ProjectManagement</name>
    <message>
        <source>Order</source>
        <translation>Auftrag</translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsFirmwareUpdater</name>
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
        <translation>Keine Daten</translation>
    </message>
    <message>
        <source>Data OK</source>
        <translation>Daten in Ordnung</translation>
    </message>
    <message>
        <source>AD Converter Error</source>
        <translation>Fehler des AD-Wandlers</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>Cable Defect</source>
        <translation>Kabel defekt</translation>
    </message>
    <message>
        <source>Cable Shortened</source>
        <translation>Kabel kurzgeschlossen</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Wert fehlt</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Aufwärmphase</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Underflow</source>
        <translation>Unterlauf</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Außerhalb des Messbereichs</translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation>Batterie schwach</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>Status %1</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>Tilt Angle Error</source>
        <translation>Neigungswinkelfehler</translation>
    </message>
    <message>
        <source>Tilt angle</source>
        <translation>Neigungswinkel</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportRenderer</name>
    <message>
        <source>The report data file %1 is missing.</source>
        <translation>Die Berichtsdatendatei %1 fehlt.</translation>
    </message>
    <message>
        <source>The report data file %1 cannot be read: %2</source>
        <translation>Die Berichtsdatendatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The report data file %1 is damaged: %2</source>
        <translation>Die Berichtsdatendatei %1 ist beschädigt: %2</translation>
    </message>
    <message>
        <source>Only report templates from files can be rendered.</source>
        <translation>Nur Berichtsvorlagen aus Dateien können ausgegeben werden.</translation>
    </message>
    <message>
        <source>No report template was given.</source>
        <translation>Es wurde keine Berichtsvorlage angegeben.</translation>
    </message>
    <message>
        <source>The report template %1 is missing.</source>
        <translation>Die Berichtsvorlage %1 fehlt.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: %2</source>
        <translation>Die Berichtsvorlage %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The report template %1 is damaged: %2</source>
        <translation>Die Berichtsvorlage %1 ist beschädigt: %2</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: %2</source>
        <translation>Die PDF-Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The page header and footer of %1 leave no room for the report.</source>
        <translation>Kopf- und Fußzeile von %1 lassen keinen Platz für den Bericht.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation>Die PDF-Datei %1 kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportTemplate</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a size for %2.</source>
        <translation>&quot;%1&quot; ist keine Größenangabe für %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not name a parameter or a column.</source>
        <translation>&quot;%1&quot; nennt keinen Parameter und keine Spalte.</translation>
    </message>
    <message>
        <source>Unknown condition &quot;%1&quot;.</source>
        <translation>Unbekannte Bedingung &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Conditions are nested too deeply.</source>
        <translation>Die Bedingungen sind zu tief verschachtelt.</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in a row.</source>
        <translation>Unbekanntes Element &quot;%1&quot; in einer Zeile.</translation>
    </message>
    <message>
        <source>Expected a row, found &quot;%1&quot;.</source>
        <translation>Zeile erwartet, &quot;%1&quot; gefunden.</translation>
    </message>
    <message>
        <source>The template is empty.</source>
        <translation>Die Vorlage ist leer.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>This is not a report template.</source>
        <translation>Dies ist keine Berichtsvorlage.</translation>
    </message>
    <message>
        <source>The font size must be above zero.</source>
        <translation>Die Schriftgröße muss größer als null sein.</translation>
    </message>
    <message>
        <source>A table needs a datasource and a detail.</source>
        <translation>Eine Tabelle braucht eine Datenquelle und eine Detailzeile.</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in the body.</source>
        <translation>Unbekanntes Element &quot;%1&quot; im Berichtsrumpf.</translation>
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
        <translation>Anhang</translation>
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
        <translation>Informationen zum Prüfgerät</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Measurement Protocol</source>
        <translation>Messprotokoll</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Servicefirma</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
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
    <message>
        <source>Client does not read, connection closed: %1</source>
        <translation>Client liest nicht, Verbindung geschlossen: %1</translation>
    </message>
    <message>
        <source>Client idle, connection closed: %1</source>
        <translation>Client inaktiv, Verbindung geschlossen: %1</translation>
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
        <translation>Die Demo-Verbindung einschalten (Demo-Messgeräte).</translation>
    </message>
    <message>
        <source>Show the library&apos;s other applets, for analysers and sensor modules alike.</source>
        <translation>Die weiteren Applets der Bibliothek zeigen, für Analysegeräte und Sensormodule gleichermaßen.</translation>
    </message>
    <message>
        <source>Database use of the library view: -1 none, 0 measurement collections, 1 project management.</source>
        <translation>Datenbanknutzung der Bibliotheksansicht: -1 keine, 0 Messungssammlungen, 1 Projektverwaltung.</translation>
    </message>
    <message>
        <source>--db-usage-mode takes -1, 0 or 1, not &quot;%1&quot;.</source>
        <translation>--db-usage-mode erwartet -1, 0 oder 1, nicht &quot;%1&quot;.</translation>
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
    <message>
        <source>Data folder</source>
        <translation>Datenordner</translation>
    </message>
    <message>
        <source>The data folder of the program cannot be written.</source>
        <translation>Der Datenordner des Programms kann nicht beschrieben werden.</translation>
    </message>
    <message>
        <source>Measurements, customers, settings and exports cannot be saved until it can be written.</source>
        <translation>Messungen, Kunden, Einstellungen und Exporte können erst gespeichert werden, wenn er beschrieben werden kann.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Files of the program could not be read and were replaced by the files supplied with it.</source>
        <translation>Dateien des Programms konnten nicht gelesen werden und wurden durch die mitgelieferten Dateien ersetzt.</translation>
    </message>
    <message>
        <source>The unreadable files were kept:</source>
        <translation>Die unlesbaren Dateien wurden aufbewahrt:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The previous settings were kept. Make room on the drive and change the setting again.</source>
        <translation>Die bisherigen Einstellungen wurden beibehalten. Schaffen Sie Platz auf dem Laufwerk und ändern Sie die Einstellung erneut.</translation>
    </message>
    <message>
        <source>The settings file could not be read and was written anew.</source>
        <translation>Die Einstellungsdatei konnte nicht gelesen werden und wurde neu geschrieben.</translation>
    </message>
    <message>
        <source>The unreadable file was kept at %1.</source>
        <translation>Die unlesbare Datei wurde unter %1 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Applet</name>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Show connections</source>
        <translation>Verbindungen anzeigen</translation>
    </message>
    <message>
        <source>Incompatible measurement device</source>
        <translation>Inkompatibles Messgerät</translation>
    </message>
    <message>
        <source>The currently connected measurement device is incompatible with this applet.</source>
        <translation>Das verbundene Messgerät ist mit diesem Applet nicht kompatibel.</translation>
    </message>
    <message>
        <source>Please connect with a compatible measurement device.</source>
        <translation>Bitte verbinden Sie ein kompatibles Messgerät.</translation>
    </message>
    <message>
        <source>Change applet</source>
        <translation>Applet wechseln</translation>
    </message>
    <message>
        <source>Show Connection Menu</source>
        <translation>Verbindungsmenü anzeigen</translation>
    </message>
    <message>
        <source>No instrument connected</source>
        <translation>Kein Messgerät verbunden</translation>
    </message>
    <message>
        <source>Connect an instrument on the Connections page.</source>
        <translation>Verbinden Sie ein Messgerät auf der Seite „Verbindungen“.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerBase</name>
    <message>
        <source>No Restrictions</source>
        <translation>Keine Einschränkungen</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Export format %1 is not implemented.</source>
        <translation>Das Exportformat %1 ist nicht implementiert.</translation>
    </message>
    <message>
        <source>The report cannot be created before the applet is ready.</source>
        <translation>Der Bericht kann erst erstellt werden, wenn das Applet bereit ist.</translation>
    </message>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>Die CSV-Datei kann erst exportiert werden, wenn das Applet bereit ist.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>Die CSV-Datei konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation>Messdaten</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Aufgezeichnete Messdaten %1</translation>
    </message>
    <message>
        <source>Exported file doesn&apos;t contain any measurement data.</source>
        <translation>Die exportierte Datei enthält keine Messdaten.</translation>
    </message>
    <message>
        <source>Please start recording a graph to get a non-empty CSV export file.</source>
        <translation>Bitte starten Sie die Aufzeichnung eines Diagramms, um eine CSV-Datei mit Messwerten zu erhalten.</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Die Datei konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Nothing has been exported yet.</source>
        <translation>Es wurde noch nichts exportiert.</translation>
    </message>
    <message>
        <source>The PDF report could not be created.</source>
        <translation>Der PDF-Bericht konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The PDF report was saved, but it could not be opened: %1</source>
        <translation>Der PDF-Bericht wurde gespeichert, konnte aber nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>Auf dem Desktop ist kein Programm für PDF-Dateien eingerichtet.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1: %2.</source>
        <translation>Die CSV-Datei konnte nicht nach %1 geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerM6150</name>
    <message>
        <source>M4150 R2 series</source>
        <translation>M4150-R2-Serie</translation>
    </message>
    <message>
        <source>The measurement cannot be exported before the applet is ready.</source>
        <translation>Die Messung kann erst exportiert werden, wenn das Applet bereit ist.</translation>
    </message>
    <message>
        <source>Export format %1 is not available in this version of the program.</source>
        <translation>Das Exportformat %1 ist in dieser Programmversion nicht verfügbar.</translation>
    </message>
    <message>
        <source>The XML file could not be written to %1.</source>
        <translation>Die XML-Datei konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Measurement %1</source>
        <translation>Messung %1</translation>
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
    <name>TamvorinUi::AppletControllerQorbs</name>
    <message>
        <source>QORBs measurement devices</source>
        <translation>QORBs-Messgeräte</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletStatusView</name>
    <message>
        <source>Show Connection Menu</source>
        <translation>Verbindungsmenü anzeigen</translation>
    </message>
    <message>
        <source>Applet Status</source>
        <translation>Applet-Status</translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation>Gerät verbunden</translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation>Kein Gerät verbunden</translation>
    </message>
    <message>
        <source>Reading device data</source>
        <translation>Gerätedaten werden gelesen</translation>
    </message>
    <message>
        <source>Device compatible</source>
        <translation>Gerät kompatibel</translation>
    </message>
    <message>
        <source>Device not compatible</source>
        <translation>Gerät nicht kompatibel</translation>
    </message>
    <message>
        <source>Received measurement data</source>
        <translation>Messdaten empfangen</translation>
    </message>
    <message>
        <source>Reading measurement data</source>
        <translation>Messdaten werden gelesen</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Application</name>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>Applet-Übersicht</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Starting compatible applet</source>
        <translation>Kompatibles Applet wird gestartet</translation>
    </message>
    <message>
        <source>Showing compatible applets</source>
        <translation>Kompatible Applets werden angezeigt</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Gerätesteuerung</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Unknown Applet</source>
        <translation>Unbekanntes Applet</translation>
    </message>
    <message>
        <source>Changing to connections applet</source>
        <translation>Wechsel zum Applet „Verbindungen“</translation>
    </message>
    <message>
        <source>Leaving Applet</source>
        <translation>Applet verlassen</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Missing media permissions</source>
        <translation>Fehlende Medienberechtigungen</translation>
    </message>
    <message>
        <source>Checking for new software version</source>
        <translation>Suche nach neuer Softwareversion</translation>
    </message>
    <message>
        <source>Checking for new version failed</source>
        <translation>Suche nach neuer Version fehlgeschlagen</translation>
    </message>
    <message>
        <source>Software is up to date</source>
        <translation>Die Software ist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>New version for %1 available: %2</source>
        <translation>Neue Version für %1 verfügbar: %2</translation>
    </message>
    <message>
        <source>Click on the following link to download the new version from the internet:</source>
        <translation>Klicken Sie auf den folgenden Link, um die neue Version aus dem Internet herunterzuladen:</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Aktualisierung verfügbar</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>A measurement is running or has not been stored. Quit anyway? Data that has not been stored will be lost.</source>
        <translation>Eine Messung läuft oder ist noch nicht gespeichert. Trotzdem beenden? Nicht gespeicherte Daten gehen verloren.</translation>
    </message>
    <message>
        <source>Widen the applet list</source>
        <translation>Appletliste verbreitern</translation>
    </message>
    <message>
        <source>Narrow the applet list</source>
        <translation>Appletliste verschmälern</translation>
    </message>
    <message>
        <source>Show or hide the applet list</source>
        <translation>Appletliste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Weitere Aktionen</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Project management</source>
        <translation>Projektverwaltung</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>Gespeicherte Messungen</translation>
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
    <message>
        <source>Not available at the moment</source>
        <translation>Zurzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>Disconnect the analyser on the Connections page first</source>
        <translation>Trennen Sie zuerst das Messgerät auf der Seite „Verbindungen“</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ApplicationController</name>
    <message>
        <source>No report was created: reports are made from a measurement applet.</source>
        <translation>Es wurde kein Bericht erstellt: Berichte werden aus einem Mess-Applet erstellt.</translation>
    </message>
    <message>
        <source>There is no report %1.</source>
        <translation>Es gibt keinen Bericht %1.</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>Auf dem Desktop ist kein Programm für PDF-Dateien eingerichtet.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ButtonTips</name>
    <message>
        <source>About the logo</source>
        <translation>Zum Logo</translation>
    </message>
    <message>
        <source>Add an entry</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Kameraeinstellungen</translation>
    </message>
    <message>
        <source>Choose from the list</source>
        <translation>Aus der Liste wählen</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>Datum wählen</translation>
    </message>
    <message>
        <source>Choose the duration</source>
        <translation>Dauer wählen</translation>
    </message>
    <message>
        <source>Choose the time</source>
        <translation>Uhrzeit wählen</translation>
    </message>
    <message>
        <source>Choose the year</source>
        <translation>Jahr wählen</translation>
    </message>
    <message>
        <source>Clear the log</source>
        <translation>Protokoll leeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the camera</source>
        <translation>Kamera schließen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the log</source>
        <translation>Protokoll kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the selected entries</source>
        <translation>Ausgewählte Einträge löschen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit or save</source>
        <translation>Bearbeiten oder speichern</translation>
    </message>
    <message>
        <source>Edit the rooms</source>
        <translation>Räume bearbeiten</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>New customer</source>
        <translation>Neuer Kunde</translation>
    </message>
    <message>
        <source>New location</source>
        <translation>Neuer Standort</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Nächste Datei</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation>Vorherige Datei</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Remove from the collection</source>
        <translation>Aus der Sammlung entfernen</translation>
    </message>
    <message>
        <source>Remove the graph</source>
        <translation>Grafik entfernen</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Select entries</source>
        <translation>Einträge auswählen</translation>
    </message>
    <message>
        <source>Show or hide</source>
        <translation>Ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation>Bild anzeigen</translation>
    </message>
    <message>
        <source>Take a picture</source>
        <translation>Foto aufnehmen</translation>
    </message>
    <message>
        <source>Undo the changes</source>
        <translation>Änderungen rückgängig machen</translation>
    </message>
    <message>
        <source>Use this entry</source>
        <translation>Diesen Eintrag verwenden</translation>
    </message>
    <message>
        <source>Use this picture</source>
        <translation>Dieses Bild verwenden</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ChartView</name>
    <message>
        <source>Measurement values</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>No values selected</source>
        <translation>Keine Werte ausgewählt</translation>
    </message>
    <message>
        <source>Measurement range</source>
        <translation>Messbereich</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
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
        <translation>Messintervall</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 Sekunden</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <source>Maximum measurement duration</source>
        <translation>Maximale Messdauer</translation>
    </message>
    <message>
        <source>Maximum number of measurements shown</source>
        <translation>Maximale Anzahl angezeigter Messwerte</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation>Diagrammeinstellungen</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Erweiterte Einstellungen anzeigen</translation>
    </message>
    <message>
        <source>Y-axis</source>
        <translation>Y-Achse</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Keine Daten</translation>
    </message>
    <message>
        <source>Select value</source>
        <translation>Wert auswählen</translation>
    </message>
    <message>
        <source>Autoscaling</source>
        <translation>Automatische Skalierung</translation>
    </message>
    <message>
        <source>Configure graph views</source>
        <translation>Diagrammansichten einrichten</translation>
    </message>
    <message>
        <source>Configuration y-axis 1</source>
        <translation>Einstellung Y-Achse 1</translation>
    </message>
    <message>
        <source>Configuration y-axis</source>
        <translation>Einstellung Y-Achse</translation>
    </message>
    <message>
        <source>Configuration y-axis 2</source>
        <translation>Einstellung Y-Achse 2</translation>
    </message>
    <message>
        <source>Configuration for graph </source>
        <translation>Einstellung für Diagramm </translation>
    </message>
    <message>
        <source>Add graph</source>
        <translation>Diagramm hinzufügen</translation>
    </message>
    <message>
        <source>General configuration</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Allgemeine Optionen</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Erweiterter Modus</translation>
    </message>
    <message>
        <source>Automatic scaling</source>
        <translation>Automatische Skalierung</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Kein Wert</translation>
    </message>
    <message>
        <source>Show no value on this axis</source>
        <translation>Auf dieser Achse keinen Wert anzeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show the values at the marker</source>
        <translation>Werte an der Markierung anzeigen</translation>
    </message>
    <message>
        <source>Show two graphs on the page</source>
        <translation>Zwei Diagramme auf der Seite zeigen</translation>
    </message>
    <message>
        <source>The values are fixed while a measurement is recorded and after it. &quot;Reset&quot; on the graph page lets you choose them again.</source>
        <translation>Während einer Aufzeichnung und danach bleiben die Werte fest. Mit „Zurücksetzen“ auf der Diagrammseite lassen sie sich wieder wählen.</translation>
    </message>
    <message>
        <source>Axis settings: values shown and range</source>
        <translation>Achseneinstellungen: angezeigte Werte und Bereich</translation>
    </message>
    <message>
        <source>The interval cannot change while a measurement is recorded.</source>
        <translation>Während einer Aufzeichnung lässt sich das Intervall nicht ändern.</translation>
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
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>Gespeicherte Messungen</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Fill in %1 and save</source>
        <translation>%1 ausfüllen und speichern</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CompatibleDevicesView</name>
    <message>
        <source>Compatible Measurement Devices</source>
        <translation>Kompatible Messgeräte</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ConnectionControl</name>
    <message>
        <source>Connection types</source>
        <translation>Verbindungsarten</translation>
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
        <translation>Hilfe bei Verbindungsproblemen</translation>
    </message>
    <message>
        <source>Activate Bluetooth on your computer</source>
        <translation>Bluetooth am Computer einschalten</translation>
    </message>
    <message>
        <source>Please check whether Bluetooth is switched on in the system settings of your computer and whether a Bluetooth adapter is present.</source>
        <translation>Bitte prüfen Sie, ob Bluetooth in den Systemeinstellungen Ihres Computers eingeschaltet ist und ob ein Bluetooth-Adapter vorhanden ist.</translation>
    </message>
    <message>
        <source>The app is using Bluetooth LE to communicate with your measurement device.</source>
        <translation>Das Programm verwendet Bluetooth LE, um mit Ihrem Messgerät zu kommunizieren.</translation>
    </message>
    <message>
        <source>Activate connection type &quot;Bluetooth LE&quot; in the app</source>
        <translation>Verbindungsart „Bluetooth LE“ im Programm aktivieren</translation>
    </message>
    <message>
        <source>Please check whether you have marked the &quot;Bluetooth LE&quot; checkbox in the &quot;Connection types&quot; settings in the app.</source>
        <translation>Bitte prüfen Sie, ob unter „Verbindungsarten“ im Programm das Kästchen „Bluetooth LE“ angekreuzt ist.</translation>
    </message>
    <message>
        <source>Allow access to Bluetooth and the USB dongle</source>
        <translation>Zugriff auf Bluetooth und den USB-Dongle erlauben</translation>
    </message>
    <message>
        <source>On Linux the Bluetooth service (BlueZ) must be running, and your user needs read and write access to the device files of the USB dongle and the serial ports:</source>
        <translation>Unter Linux muss der Bluetooth-Dienst (BlueZ) laufen, und Ihr Benutzer braucht Lese- und Schreibzugriff auf die Gerätedateien des USB-Dongles und der seriellen Schnittstellen:</translation>
    </message>
    <message>
        <source>The Bluetooth service is started with &quot;systemctl start bluetooth&quot;.</source>
        <translation>Der Bluetooth-Dienst wird mit „systemctl start bluetooth“ gestartet.</translation>
    </message>
    <message>
        <source>The USB dongle is a &quot;/dev/hidraw&quot; device; ask your administrator for a udev rule that lets your user use it.</source>
        <translation>Der USB-Dongle ist ein „/dev/hidraw“-Gerät; bitten Sie Ihren Administrator um eine udev-Regel, die Ihrem Benutzer den Zugriff erlaubt.</translation>
    </message>
    <message>
        <source>Serial ports need membership of the group &quot;dialout&quot;.</source>
        <translation>Serielle Schnittstellen erfordern die Mitgliedschaft in der Gruppe „dialout“.</translation>
    </message>
    <message>
        <source>Further troubleshooting</source>
        <translation>Weitere Hilfe</translation>
    </message>
    <message>
        <source>If the app still doesn&apos;t find or doesn&apos;t connect to your measurement device:</source>
        <translation>Wenn das Programm Ihr Messgerät weiterhin nicht findet oder sich nicht verbindet:</translation>
    </message>
    <message>
        <source>Unpair (&quot;Remove&quot;) your measurement device in the Bluetooth settings of your operating system.</source>
        <translation>Heben Sie die Kopplung Ihres Messgeräts in den Bluetooth-Einstellungen Ihres Betriebssystems auf („Entfernen“).</translation>
    </message>
    <message>
        <source>Switch the measurement device off and on again and press &quot;Reset connections&quot;.</source>
        <translation>Schalten Sie das Messgerät aus und wieder ein und drücken Sie „Verbindungen zurücksetzen“.</translation>
    </message>
    <message>
        <source>Reinstall this app.</source>
        <translation>Installieren Sie das Programm neu.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInput</name>
    <message>
        <source>Search Customers</source>
        <translation>Kunden suchen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Please fill in all required customer information before you add a new customer!</source>
        <translation>Bitte füllen Sie alle erforderlichen Kundenangaben aus, bevor Sie einen neuen Kunden anlegen!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current customer?</source>
        <translation>Wollen Sie den aktuellen Kunden wirklich überschreiben?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Do you want to create a new customer?</source>
        <translation>Wollen Sie einen neuen Kunden anlegen?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Do you want to edit current selected customer?</source>
        <translation>Wollen Sie den ausgewählten Kunden bearbeiten?</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>Wollen Sie die aktuellen Änderungen rückgängig machen?</translation>
    </message>
    <message>
        <source>Customer %1 updated!</source>
        <translation>Kunde %1 aktualisiert!</translation>
    </message>
    <message>
        <source>Customer %1 added!</source>
        <translation>Kunde %1 hinzugefügt!</translation>
    </message>
    <message>
        <source>Customer %1 %2 selected!</source>
        <translation>Kunde %1 %2 ausgewählt!</translation>
    </message>
    <message>
        <source>Choose Customer</source>
        <translation>Kunde auswählen</translation>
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
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
    <name>TamvorinUi::CustomerInputSection</name>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>Wollen Sie die aktuellen Änderungen rückgängig machen?</translation>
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
    <message>
        <source>QORBs sens</source>
        <translation>QORBs sens</translation>
    </message>
    <message>
        <source>Measurement program</source>
        <translation>Messprogramm</translation>
    </message>
    <message>
        <source>Measurement values</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 Sekunden</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <source>Logger profile name</source>
        <translation>Logger-Profilname</translation>
    </message>
    <message>
        <source>Logger interval for measurements</source>
        <translation>Logger-Intervall für Messungen</translation>
    </message>
    <message>
        <source>Unit for %1</source>
        <translation>Einheit für %1</translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation>Speichermodus</translation>
    </message>
    <message>
        <source>Power mode</source>
        <translation>Energiemodus</translation>
    </message>
    <message>
        <source>Notification for alert</source>
        <translation>Benachrichtigung bei Alarm</translation>
    </message>
    <message>
        <source>Start trigger</source>
        <translation>Start-Trigger</translation>
    </message>
    <message>
        <source>Start trigger measurement value</source>
        <translation>Messwert des Start-Triggers</translation>
    </message>
    <message>
        <source>Start trigger auto start date</source>
        <translation>Automatisches Startdatum des Start-Triggers</translation>
    </message>
    <message>
        <source>Start trigger auto start value higher</source>
        <translation>Automatischer Start bei höherem Wert</translation>
    </message>
    <message>
        <source>Start trigger auto start value lower</source>
        <translation>Automatischer Start bei niedrigerem Wert</translation>
    </message>
    <message>
        <source>Stop trigger</source>
        <translation>Stopp-Trigger</translation>
    </message>
    <message>
        <source>Stop trigger measurement value</source>
        <translation>Messwert des Stopp-Triggers</translation>
    </message>
    <message>
        <source>Stop trigger auto stop duration</source>
        <translation>Automatischer Stopp nach Dauer</translation>
    </message>
    <message>
        <source>Stop trigger auto stop date</source>
        <translation>Automatisches Stoppdatum des Stopp-Triggers</translation>
    </message>
    <message>
        <source>Stop trigger auto start value higher</source>
        <translation>Automatischer Stopp bei höherem Wert</translation>
    </message>
    <message>
        <source>Stop trigger auto stop value lower</source>
        <translation>Automatischer Stopp bei niedrigerem Wert</translation>
    </message>
    <message>
        <source>Alert trigger</source>
        <translation>Alarm-Trigger</translation>
    </message>
    <message>
        <source>Alert trigger measurement value</source>
        <translation>Messwert des Alarm-Triggers</translation>
    </message>
    <message>
        <source>Alert trigger value higher</source>
        <translation>Alarm bei höherem Wert</translation>
    </message>
    <message>
        <source>Alert trigger value lower</source>
        <translation>Alarm bei niedrigerem Wert</translation>
    </message>
    <message>
        <source>Select start trigger</source>
        <translation>Start-Trigger auswählen</translation>
    </message>
    <message>
        <source>Configure start trigger</source>
        <translation>Start-Trigger konfigurieren</translation>
    </message>
    <message>
        <source>Select measurement value</source>
        <translation>Messwert auswählen</translation>
    </message>
    <message>
        <source>Logger auto start date</source>
        <translation>Automatisches Startdatum des Loggers</translation>
    </message>
    <message>
        <source>Logger auto start time</source>
        <translation>Automatische Startzeit des Loggers</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Uhrzeit einstellen</translation>
    </message>
    <message>
        <source>Start log on value higher</source>
        <translation>Aufzeichnung bei höherem Wert starten</translation>
    </message>
    <message>
        <source>Start log on value lower</source>
        <translation>Aufzeichnung bei niedrigerem Wert starten</translation>
    </message>
    <message>
        <source>Select stop trigger</source>
        <translation>Stopp-Trigger auswählen</translation>
    </message>
    <message>
        <source>Configure stop trigger</source>
        <translation>Stopp-Trigger konfigurieren</translation>
    </message>
    <message>
        <source>Stop log after duration (max 150 h)</source>
        <translation>Aufzeichnung nach Dauer beenden (max. 150 h)</translation>
    </message>
    <message>
        <source>Logger auto stop date</source>
        <translation>Automatisches Stoppdatum des Loggers</translation>
    </message>
    <message>
        <source>Logger auto stop time</source>
        <translation>Automatische Stoppzeit des Loggers</translation>
    </message>
    <message>
        <source>Stop log on value higher</source>
        <translation>Aufzeichnung bei höherem Wert beenden</translation>
    </message>
    <message>
        <source>Stop log on value lower</source>
        <translation>Aufzeichnung bei niedrigerem Wert beenden</translation>
    </message>
    <message>
        <source>Select alert trigger</source>
        <translation>Alarm-Trigger auswählen</translation>
    </message>
    <message>
        <source>Configure alert trigger</source>
        <translation>Alarm-Trigger konfigurieren</translation>
    </message>
    <message>
        <source>Alert on value higher</source>
        <translation>Alarm bei höherem Wert</translation>
    </message>
    <message>
        <source>Alert on value lower</source>
        <translation>Alarm bei niedrigerem Wert</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>General logger settings</source>
        <translation>Allgemeine Logger-Einstellungen</translation>
    </message>
    <message>
        <source>Unit selection of measurement values</source>
        <translation>Einheitenauswahl der Messwerte</translation>
    </message>
    <message>
        <source>Select unit for %1</source>
        <translation>Einheit für %1 auswählen</translation>
    </message>
    <message>
        <source>QORBs device operation modes</source>
        <translation>Betriebsarten des QORBs-Geräts</translation>
    </message>
    <message>
        <source>Select storage mode</source>
        <translation>Speichermodus auswählen</translation>
    </message>
    <message>
        <source>Select power mode</source>
        <translation>Energiemodus auswählen</translation>
    </message>
    <message>
        <source>Select alert notification</source>
        <translation>Alarmbenachrichtigung auswählen</translation>
    </message>
    <message>
        <source>Select QORBs sens</source>
        <translation>QORBs sens auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataView</name>
    <message>
        <source>No data</source>
        <translation>Keine Daten</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewData</name>
    <message>
        <source>Title cannot be empty</source>
        <translation>Der Titel darf nicht leer sein</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewSection</name>
    <message>
        <source>Measurement Data</source>
        <translation>Messdaten</translation>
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
    <name>TamvorinUi::DbActionsPage</name>
    <message>
        <source>Do you really want to overwrite current database?</source>
        <translation>Möchten Sie die aktuelle Datenbank wirklich überschreiben?</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>%1 wird importiert</translation>
    </message>
    <message>
        <source>File format error</source>
        <translation>Fehler im Dateiformat</translation>
    </message>
    <message>
        <source>Database file not found or database file has no correct suffix (*.db) !</source>
        <translation>Datenbankdatei nicht gefunden oder ohne die richtige Endung (*.db)!</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>%1 wird exportiert</translation>
    </message>
    <message>
        <source>Export Tamvorin.db with correct suffix (*.db) !</source>
        <translation>Tamvorin.db mit der richtigen Endung (*.db) exportieren!</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Import läuft …</translation>
    </message>
    <message>
        <source>Database file not found or csv template file has no correct suffix (*.csv) !</source>
        <translation>Datenbankdatei nicht gefunden oder CSV-Vorlage ohne die richtige Endung (*.csv)!</translation>
    </message>
    <message>
        <source>Export csv template with correct suffix (*.csv) !</source>
        <translation>CSV-Vorlage mit der richtigen Endung (*.csv) exportieren!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Database file succesfully imported!</source>
        <translation>Datenbankdatei erfolgreich importiert!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Database file could not be imported!</source>
        <translation>Die Datenbankdatei konnte nicht importiert werden!</translation>
    </message>
    <message>
        <source>Database file succesfully exported!</source>
        <translation>Datenbankdatei erfolgreich exportiert!</translation>
    </message>
    <message>
        <source>Database file could not be exported!</source>
        <translation>Die Datenbankdatei konnte nicht exportiert werden!</translation>
    </message>
    <message>
        <source>Data from CSV succesfully imported!</source>
        <translation>Daten aus der CSV-Datei erfolgreich importiert!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Csv-Template file succesfully exported!</source>
        <translation>CSV-Vorlage erfolgreich exportiert!</translation>
    </message>
    <message>
        <source>Csv-Template file could not be exported!</source>
        <translation>Die CSV-Vorlage konnte nicht exportiert werden!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Choose database file (*.db)</source>
        <translation>Datenbankdatei wählen (*.db)</translation>
    </message>
    <message>
        <source>Choose csv template file (*.csv)</source>
        <translation>CSV-Vorlage wählen (*.csv)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Import/share database from/to another Tamvorin proof installation</source>
        <translation>Datenbank aus einer anderen Tamvorin-proof-Installation importieren oder dorthin teilen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Database file status</source>
        <translation>Zustand der Datenbankdatei</translation>
    </message>
    <message>
        <source>Import database from csv file</source>
        <translation>Datenbank aus CSV-Datei importieren</translation>
    </message>
    <message>
        <source>Import csv</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>Share *.csv template</source>
        <translation>*.csv-Vorlage teilen</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>CSV-Datei</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>Die Datenbank ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The file cannot be found.</source>
        <translation>Die Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The file holds no datasets below its header line.</source>
        <translation>Die Datei enthält unter der Kopfzeile keine Datensätze.</translation>
    </message>
    <message>
        <source>Dataset %1 could not be saved. Nothing was imported.</source>
        <translation>Datensatz %1 konnte nicht gespeichert werden. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Dataset %1 of %2 imported</source>
        <translation>Datensatz %1 von %2 importiert</translation>
    </message>
    <message>
        <source>The imported datasets could not be stored. Nothing was imported.</source>
        <translation>Die importierten Datensätze konnten nicht gespeichert werden. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Another import is still running.</source>
        <translation>Ein anderer Import läuft noch.</translation>
    </message>
    <message>
        <source>No target file was chosen.</source>
        <translation>Es wurde keine Zieldatei gewählt.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The backup of the current database could not be written. Nothing was imported.</source>
        <translation>Die Sicherung der aktuellen Datenbank konnte nicht geschrieben werden. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>%1 is not a database of this program.</source>
        <translation>%1 ist keine Datenbank dieses Programms.</translation>
    </message>
    <message>
        <source>The database file cannot be found.</source>
        <translation>Die Datenbankdatei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The current database is in use by another program.</source>
        <translation>Die aktuelle Datenbank wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>The current database could not be replaced.</source>
        <translation>Die aktuelle Datenbank konnte nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>The restored database could not be opened.</source>
        <translation>Die wiederhergestellte Datenbank konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>%1 is not a database of this program: it lacks %2.</source>
        <translation>%1 ist keine Datenbank dieses Programms: es fehlt %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceControl</name>
    <message>
        <source>Search for devices</source>
        <translation>Nach Geräten suchen</translation>
    </message>
    <message>
        <source>Reset connections</source>
        <translation>Verbindungen zurücksetzen</translation>
    </message>
    <message>
        <source>Show Device Info</source>
        <translation>Geräteinformationen anzeigen</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>Devices found</source>
        <translation>Gefundene Geräte</translation>
    </message>
    <message>
        <source>Measuring devices using BLE must first be paired via the Windows Bluetooth settings</source>
        <translation>Messgeräte mit BLE müssen zuerst in den Bluetooth-Einstellungen von Windows gekoppelt werden</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Keine Geräte</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Status log</source>
        <translation>Statusprotokoll</translation>
    </message>
    <message>
        <source>The status log is empty.</source>
        <translation>Das Statusprotokoll ist leer.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceInfoSection</name>
    <message>
        <source>Measurement Device</source>
        <translation>Messgerät</translation>
    </message>
    <message>
        <source>Choose Device</source>
        <translation>Gerät wählen</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceMemory</name>
    <message>
        <source>Device memory block:</source>
        <translation>Gerätespeicherblock:</translation>
    </message>
    <message>
        <source>Enter entry name for search</source>
        <translation>Eintragsnamen für die Suche eingeben</translation>
    </message>
    <message>
        <source>Invalid entry</source>
        <translation>Ungültiger Eintrag</translation>
    </message>
    <message>
        <source>On DORVANTIX V1 export the datatabase in the memory menu first</source>
        <translation>Beim DORVANTIX V1 zuerst die Datenbank im Speichermenü exportieren</translation>
    </message>
    <message>
        <source>Waiting for SkarVeth memory</source>
        <translation>Warte auf SkarVeth-Speicher</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceMemorySkarvethAppletController</name>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Aufgezeichnete Messdaten %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>Die CSV-Datei kann erst exportiert werden, wenn das Applet bereit ist.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>Die CSV-Datei konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>device_memory_data</source>
        <translation>geraetespeicher_daten</translation>
    </message>
    <message>
        <source>report</source>
        <translation>bericht</translation>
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
    <name>TamvorinUi::ExportService</name>
    <message>
        <source>report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Failed to prepare measurement data</source>
        <translation>Die Messdaten konnten nicht vorbereitet werden</translation>
    </message>
    <message>
        <source>AppletController not available</source>
        <translation>Keine Applet-Steuerung verfügbar</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Graph %1</source>
        <translation>Diagramm %1</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Export fehlgeschlagen: </translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FileDownload</name>
    <message>
        <source>Invalid download address: %1</source>
        <translation>Ungültige Download-Adresse: %1</translation>
    </message>
    <message>
        <source>Refused to download over an insecure connection: %1</source>
        <translation>Download über eine unsichere Verbindung abgelehnt: %1</translation>
    </message>
    <message>
        <source>No destination file given</source>
        <translation>Keine Zieldatei angegeben</translation>
    </message>
    <message>
        <source>The file %1 exists already</source>
        <translation>Die Datei %1 existiert bereits</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation>Download abgebrochen</translation>
    </message>
    <message>
        <source>The file at %1 is larger than %2 bytes</source>
        <translation>Die Datei unter %1 ist größer als %2 Byte</translation>
    </message>
    <message>
        <source>The server answered %1 for %2</source>
        <translation>Der Server antwortete %1 für %2</translation>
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
    <name>TamvorinUi::FolderOpener</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The file manager &quot;%1&quot; could not be started.</source>
        <translation>Der Dateimanager „%1“ konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderShareService</name>
    <message>
        <source>The file to save does not exist.</source>
        <translation>Die zu speichernde Datei existiert nicht.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The file cannot be copied to %1.</source>
        <translation>Die Datei kann nicht nach %1 kopiert werden.</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1.</source>
        <translation>Die Datei kann nicht als %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Framework</name>
    <message>
        <source>Select item or enter text</source>
        <translation>Eintrag wählen oder Text eingeben</translation>
    </message>
    <message>
        <source>Edit data field</source>
        <translation>Datenfeld bearbeiten</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Title cannot be empty</source>
        <translation>Der Titel darf nicht leer sein</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Invalid number format</source>
        <translation>Ungültiges Zahlenformat</translation>
    </message>
    <message>
        <source>Input text is too long</source>
        <translation>Der eingegebene Text ist zu lang</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Cannot be changed here</source>
        <translation>Hier nicht änderbar</translation>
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
    <name>TamvorinUi::ImageFileWriter</name>
    <message>
        <source>No file name was given for the picture.</source>
        <translation>Für das Bild wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name; the picture was not saved.</source>
        <translation>&quot;%1&quot; ist kein einfacher Dateiname; das Bild wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>No folder was given for the picture &quot;%1&quot;.</source>
        <translation>Für das Bild &quot;%1&quot; wurde kein Ordner angegeben.</translation>
    </message>
    <message>
        <source>There is no picture to save as &quot;%1&quot;.</source>
        <translation>Es gibt kein Bild, das als &quot;%1&quot; gespeichert werden kann.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no known picture format.</source>
        <translation>&quot;%1&quot; bezeichnet kein bekanntes Bildformat.</translation>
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
    <message>
        <source>Location</source>
        <translation>Messort</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Please fill in all required information before you add a new measurement location!</source>
        <translation>Bitte füllen Sie alle Pflichtfelder aus, bevor Sie einen neuen Messort anlegen!</translation>
    </message>
    <message>
        <source>The report has room for %1 characters per field.</source>
        <translation>Der Bericht bietet Platz für %1 Zeichen je Feld.</translation>
    </message>
    <message>
        <source>Location %1 updated!</source>
        <translation>Messort %1 aktualisiert!</translation>
    </message>
    <message>
        <source>Location %1 added!</source>
        <translation>Messort %1 hinzugefügt!</translation>
    </message>
    <message>
        <source>Be sure that you have selected a customer!</source>
        <translation>Bitte wählen Sie zuerst einen Kunden aus!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current location?</source>
        <translation>Möchten Sie den aktuellen Messort wirklich überschreiben?</translation>
    </message>
    <message>
        <source>Apartment %1 in building %2 selected!</source>
        <extracomment>the arguments are the names of apartment and building</extracomment>
        <translation>Wohnung %1 in Gebäude %2 ausgewählt!</translation>
    </message>
    <message>
        <source>Choose Measurement Location</source>
        <translation>Messort auswählen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Do you really want to delete current location?</source>
        <translation>Möchten Sie den aktuellen Messort wirklich löschen?</translation>
    </message>
    <message>
        <source>Do you really want to delete current customer?</source>
        <translation>Wollen Sie den aktuellen Kunden wirklich löschen?</translation>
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
    <name>TamvorinUi::LocationLabels</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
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
        <source>The remote display program &quot;%1&quot; was not found.</source>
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
    <message>
        <source>The measurement could not be saved in the database: the disk of the database is full.</source>
        <translation>Die Messung konnte nicht in der Datenbank gespeichert werden: Der Datenträger der Datenbank ist voll.</translation>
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
    <name>TamvorinUi::MeasurementInput</name>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Diagramme</translation>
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
        <translation>Prüfergebnis</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>nicht bestanden</translation>
    </message>
    <message>
        <source>No measurement graphs available</source>
        <translation>Keine Messdiagramme vorhanden</translation>
    </message>
    <message>
        <source>Add customer signature</source>
        <translation>Kundenunterschrift hinzufügen</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagement</name>
    <message>
        <source>Measuring point</source>
        <translation>Messstelle</translation>
    </message>
    <message>
        <source>Measuring point for new measurement selected!</source>
        <translation>Messstelle für neue Messung ausgewählt!</translation>
    </message>
    <message>
        <source>Sign &amp; Share</source>
        <translation>Unterschreiben &amp; Teilen</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>Standortname</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Aufträge</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Standorte</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Räume</translation>
    </message>
    <message>
        <source>Measuring points</source>
        <translation>Messstellen</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Edit customer</source>
        <translation>Kunde bearbeiten</translation>
    </message>
    <message>
        <source>Edit order</source>
        <translation>Auftrag bearbeiten</translation>
    </message>
    <message>
        <source>Edit location</source>
        <translation>Standort bearbeiten</translation>
    </message>
    <message>
        <source>Edit room</source>
        <translation>Raum bearbeiten</translation>
    </message>
    <message>
        <source>Edit measuring point</source>
        <translation>Messstelle bearbeiten</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>Messungsdetails</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Projectmanagement description</source>
        <translation>Beschreibung Projektverwaltung</translation>
    </message>
    <message>
        <source>Project management description</source>
        <translation>Beschreibung der Projektverwaltung</translation>
    </message>
    <message>
        <source>1. Create a new customer</source>
        <translation>1. Neuen Kunden anlegen</translation>
    </message>
    <message>
        <source>Add a new customer</source>
        <translation>Einen neuen Kunden hinzufügen</translation>
    </message>
    <message>
        <source>2. Add locations/buildings to the customer</source>
        <translation>2. Standorte/Gebäude zum Kunden hinzufügen</translation>
    </message>
    <message>
        <source>Add rooms and measurement points to the location</source>
        <translation>Räume und Messstellen zum Standort hinzufügen</translation>
    </message>
    <message>
        <source>3. Create an order for the selected customer</source>
        <translation>3. Einen Auftrag für den ausgewählten Kunden anlegen</translation>
    </message>
    <message>
        <source>Select measurement points (all points can be selected using the &apos;Checkbox&apos; button</source>
        <translation>Messstellen auswählen (alle Messstellen lassen sich mit der Schaltfläche &apos;Checkbox&apos; auswählen</translation>
    </message>
    <message>
        <source>Save the selection of measurement points using the &apos;Save&apos; button</source>
        <translation>Die Auswahl der Messstellen mit der Schaltfläche &apos;Speichern&apos; sichern</translation>
    </message>
    <message>
        <source>Create the order</source>
        <translation>Den Auftrag anlegen</translation>
    </message>
    <message>
        <source>4. Start a Pyrovane R2/R2x measurement applet</source>
        <translation>4. Ein Pyrovane-R2/R2x-Messapplet starten</translation>
    </message>
    <message>
        <source>5. Perform measurements</source>
        <translation>5. Messungen durchführen</translation>
    </message>
    <message>
        <source>Select the customer in the pop-up</source>
        <translation>Den Kunden im Auswahlfenster wählen</translation>
    </message>
    <message>
        <source>Click on &apos;Orders&apos; and select the order just created</source>
        <translation>Auf &apos;Aufträge&apos; klicken und den soeben angelegten Auftrag wählen</translation>
    </message>
    <message>
        <source>Select a measurement point and perform the measurement</source>
        <translation>Eine Messstelle wählen und die Messung durchführen</translation>
    </message>
    <message>
        <source>6. Save and finalize the measurement</source>
        <translation>6. Die Messung speichern und abschließen</translation>
    </message>
    <message>
        <source>Select the test result, add a comment or photo</source>
        <translation>Das Prüfergebnis wählen, einen Kommentar oder ein Foto hinzufügen</translation>
    </message>
    <message>
        <source>Add the measurement to the project using &apos;Add&apos;</source>
        <translation>Die Messung mit &apos;Hinzufügen&apos; zum Projekt hinzufügen</translation>
    </message>
    <message>
        <source>Save the measurement using &apos;Save&apos;</source>
        <translation>Die Messung mit &apos;Speichern&apos; sichern</translation>
    </message>
    <message>
        <source>Use &apos;Next&apos; to proceed to the next measurement at the next measurement point</source>
        <translation>Mit &apos;Weiter&apos; zur nächsten Messung an der nächsten Messstelle gehen</translation>
    </message>
    <message>
        <source>Finalize the order using &apos;Sign &amp; Share&apos; and share the measurements in a complete PDF measurement report</source>
        <translation>Den Auftrag mit &apos;Unterschreiben &amp; Teilen&apos; abschließen und die Messungen in einem vollständigen PDF-Messbericht teilen</translation>
    </message>
    <message>
        <source>Add and edit customers, locations, rooms and measurement points</source>
        <translation>Kunden, Standorte, Räume und Messstellen anlegen und bearbeiten</translation>
    </message>
    <message>
        <source>Generate orders and then assign locations, rooms and the corresponding measuring points to an order</source>
        <translation>Aufträge erzeugen und ihnen dann Standorte, Räume und die zugehörigen Messstellen zuweisen</translation>
    </message>
    <message>
        <source>Start the desired measurement applet</source>
        <translation>Das gewünschte Messapplet starten</translation>
    </message>
    <message>
        <source>Select the measurement point for the measurement in the upcoming popup after applet start</source>
        <translation>Nach dem Start des Applets die Messstelle für die Messung im folgenden Auswahlfenster wählen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Do you want to delete current customer and all corresponding orders, locations, rooms and measuring points?</source>
        <translation>Möchten Sie den aktuellen Kunden mit allen zugehörigen Aufträgen, Standorten, Räumen und Messstellen löschen?</translation>
    </message>
    <message>
        <source>Do you want to delete current order and all corresponding references to locations, rooms and measuring points?</source>
        <translation>Möchten Sie den aktuellen Auftrag und alle zugehörigen Verweise auf Standorte, Räume und Messstellen löschen?</translation>
    </message>
    <message>
        <source>Do you want to delete current location and all corresponding rooms and measuring points?</source>
        <translation>Möchten Sie den aktuellen Standort mit allen zugehörigen Räumen und Messstellen löschen?</translation>
    </message>
    <message>
        <source>Do you want to delete current room and all corresponding measuring points?</source>
        <translation>Möchten Sie den aktuellen Raum mit allen zugehörigen Messstellen löschen?</translation>
    </message>
    <message>
        <source>Do you want to delete current measuring point?</source>
        <translation>Möchten Sie die aktuelle Messstelle löschen?</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Do you want to store selection of measurement points to current order?</source>
        <translation>Möchten Sie die Auswahl der Messstellen im aktuellen Auftrag speichern?</translation>
    </message>
    <message>
        <source>Do you want to clear selection of measurement points from current order?</source>
        <translation>Möchten Sie die Auswahl der Messstellen aus dem aktuellen Auftrag entfernen?</translation>
    </message>
    <message>
        <source>Selected location</source>
        <translation>Ausgewählter Standort</translation>
    </message>
    <message>
        <source>No room selected. Add or select a room first.</source>
        <translation>Kein Raum ausgewählt. Bitte zuerst einen Raum anlegen oder wählen.</translation>
    </message>
    <message>
        <source>Available measuring points</source>
        <translation>Verfügbare Messstellen</translation>
    </message>
    <message>
        <source>No customer selected. Add or select a customer first.</source>
        <translation>Kein Kunde ausgewählt. Bitte zuerst einen Kunden anlegen oder wählen.</translation>
    </message>
    <message>
        <source>No location selected. Add or select a location first.</source>
        <translation>Kein Standort ausgewählt. Bitte zuerst einen Standort anlegen oder wählen.</translation>
    </message>
    <message>
        <source>Choose measuring points for current order: %1</source>
        <translation>Messstellen für den aktuellen Auftrag wählen: %1</translation>
    </message>
    <message>
        <source>Select measuring points for next measurement.</source>
        <translation>Messstellen für die nächste Messung wählen.</translation>
    </message>
    <message>
        <source>Search orders</source>
        <translation>Aufträge suchen</translation>
    </message>
    <message>
        <source>Search locations</source>
        <translation>Standorte suchen</translation>
    </message>
    <message>
        <source>Search rooms</source>
        <translation>Räume suchen</translation>
    </message>
    <message>
        <source>result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>building</source>
        <translation>Gebäude</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>Etage</translation>
    </message>
    <message>
        <source>measuring points</source>
        <translation>Messstellen</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>measurement pending</source>
        <translation>Messung ausstehend</translation>
    </message>
    <message>
        <source>processing pending</source>
        <translation>Bearbeitung ausstehend</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>in Bearbeitung</translation>
    </message>
    <message>
        <source>processing finished</source>
        <translation>Bearbeitung abgeschlossen</translation>
    </message>
    <message>
        <source>failure</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Order Report</source>
        <translation>Auftragsbericht</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>No order selected</source>
        <translation>Kein Auftrag ausgewählt</translation>
    </message>
    <message>
        <source>No measurements available for export</source>
        <translation>Keine Messungen für den Export vorhanden</translation>
    </message>
    <message>
        <source>Add order</source>
        <translation>Auftrag hinzufügen</translation>
    </message>
    <message>
        <source>Available measurements: %1</source>
        <translation>Verfügbare Messungen: %1</translation>
    </message>
    <message>
        <source>Could not store the customer!</source>
        <translation>Der Kunde konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Could not store the measuring point!</source>
        <translation>Die Messstelle konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Could not store the order!</source>
        <translation>Der Auftrag konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Could not store the project location!</source>
        <translation>Der Projektstandort konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Could not store the room!</source>
        <translation>Der Raum konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Current customer updated!</source>
        <translation>Aktueller Kunde aktualisiert!</translation>
    </message>
    <message>
        <source>Current measuring point updated!</source>
        <translation>Aktuelle Messstelle aktualisiert!</translation>
    </message>
    <message>
        <source>Current order updated!</source>
        <translation>Aktueller Auftrag aktualisiert!</translation>
    </message>
    <message>
        <source>Current project location updated!</source>
        <translation>Aktueller Projektstandort aktualisiert!</translation>
    </message>
    <message>
        <source>Current room updated!</source>
        <translation>Aktueller Raum aktualisiert!</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>Export erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Export fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Exporting project data...</source>
        <translation>Projektdaten werden exportiert...</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>New customer added!</source>
        <translation>Neuer Kunde hinzugefügt!</translation>
    </message>
    <message>
        <source>New measuring point added!</source>
        <translation>Neue Messstelle hinzugefügt!</translation>
    </message>
    <message>
        <source>New order added!</source>
        <translation>Neuer Auftrag hinzugefügt!</translation>
    </message>
    <message>
        <source>New project location added!</source>
        <translation>Neuer Projektstandort hinzugefügt!</translation>
    </message>
    <message>
        <source>New room added!</source>
        <translation>Neuer Raum hinzugefügt!</translation>
    </message>
    <message>
        <source>No measurement available</source>
        <translation>Keine Messung vorhanden</translation>
    </message>
    <message>
        <source>Please fill in valid customer information!</source>
        <translation>Bitte gültige Kundendaten eingeben!</translation>
    </message>
    <message>
        <source>Please fill in valid measuring point information!</source>
        <translation>Bitte gültige Messstellendaten eingeben!</translation>
    </message>
    <message>
        <source>Please fill in valid order information!</source>
        <translation>Bitte gültige Auftragsdaten eingeben!</translation>
    </message>
    <message>
        <source>Please fill in valid project location information!</source>
        <translation>Bitte gültige Projektstandortdaten eingeben!</translation>
    </message>
    <message>
        <source>Please fill in valid room information!</source>
        <translation>Bitte gültige Raumdaten eingeben!</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Selected rooms: %1, Selected inspections: %2</source>
        <translation>Ausgewählte Räume: %1, ausgewählte Messstellen: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Measurement added to order!</source>
        <translation>Messung zum Auftrag hinzugefügt!</translation>
    </message>
    <message>
        <source>Signature required but SharePage is not available</source>
        <translation>Unterschrift erforderlich, aber die Seite zum Teilen ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Project information</source>
        <translation>Projektinformationen</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagementInterface</name>
    <message>
        <source>The order could not be saved.</source>
        <translation>Der Auftrag konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The project location could not be saved.</source>
        <translation>Der Projektstandort konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The room could not be saved.</source>
        <translation>Der Raum konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The measuring point could not be saved.</source>
        <translation>Die Messstelle konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The changes to the order could not be saved.</source>
        <translation>Die Änderungen am Auftrag konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The changes to the project location could not be saved.</source>
        <translation>Die Änderungen am Projektstandort konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The changes to the room could not be saved.</source>
        <translation>Die Änderungen am Raum konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The changes to the measuring point could not be saved.</source>
        <translation>Die Änderungen an der Messstelle konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The order could not be deleted.</source>
        <translation>Der Auftrag konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The project location could not be deleted.</source>
        <translation>Der Projektstandort konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The measuring point could not be deleted.</source>
        <translation>Die Messstelle konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The room could not be deleted.</source>
        <translation>Der Raum konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The project records could not be deleted.</source>
        <translation>Die Projektdaten konnten nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::QrCodeAppletController</name>
    <message>
        <source>No Restrictions</source>
        <translation>Keine Einschränkungen</translation>
    </message>
    <message>
        <source>report</source>
        <translation>Bericht</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::RawDataView</name>
    <message>
        <source>Raw data</source>
        <translation>Rohdaten</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Keine Daten</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ServiceSharePage</name>
    <message>
        <source>Device specific data</source>
        <translation>Gerätespezifische Daten</translation>
    </message>
    <message>
        <source>Service reason</source>
        <translation>Servicegrund</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Serviceanfrage</translation>
    </message>
    <message>
        <source>Service data</source>
        <translation>Servicedaten</translation>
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
        <source>report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Ongoing measurement</source>
        <translation>Laufende Messung</translation>
    </message>
    <message>
        <source>Do you really want to share unfinished measurement results?</source>
        <translation>Wollen Sie unfertige Messergebnisse wirklich teilen?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Export fehlgeschlagen: </translation>
    </message>
    <message>
        <source>New Measurement</source>
        <translation>Neue Messung</translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement? Your current measurement has not yet been saved!</source>
        <translation>Wollen Sie wirklich eine neue Messung anlegen? Ihre aktuelle Messung wurde noch nicht gespeichert!</translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement?</source>
        <translation>Wollen Sie wirklich eine neue Messung anlegen?</translation>
    </message>
    <message>
        <source>Exporting all measurements to PDF</source>
        <translation>Alle Messungen werden als PDF exportiert</translation>
    </message>
    <message>
        <source>Exporting current measurement to PDF</source>
        <translation>Aktuelle Messung wird als PDF exportiert</translation>
    </message>
    <message>
        <source>Exporting in format: </source>
        <translation>Export im Format: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>Export erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Export progress: </source>
        <translation>Exportfortschritt: </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Maximum measurements</source>
        <translation>Maximale Anzahl Messungen</translation>
    </message>
    <message>
        <source>Maximum allowed number (%1) of stored measurements reached! Do you want to clear current stored measurements?</source>
        <translation>Die maximal erlaubte Anzahl (%1) gespeicherter Messungen ist erreicht! Wollen Sie die gespeicherten Messungen löschen?</translation>
    </message>
    <message>
        <source>PDF-Name</source>
        <translation>PDF-Name</translation>
    </message>
    <message>
        <source>PDF export canceled</source>
        <translation>PDF-Export abgebrochen</translation>
    </message>
    <message>
        <source>Type your preferred pdf filename without .pdf suffix</source>
        <translation>Geben Sie den gewünschten PDF-Dateinamen ohne die Endung .pdf ein</translation>
    </message>
    <message>
        <source>The filename can&apos;t contain any of the following characters:</source>
        <translation>Der Dateiname darf keines der folgenden Zeichen enthalten:</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Do you really want to delete all measurements?</source>
        <translation>Wollen Sie wirklich alle Messungen löschen?</translation>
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
    <name>TamvorinUi::SkarvethAppletController</name>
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
            <numerusform>%n Byte empfangen</numerusform>
            <numerusform>%n Byte empfangen</numerusform>
        </translation>
    </message>
    <message>
        <source>Data packages received/requested: %1/%2</source>
        <translation>Datenpakete empfangen/angefordert: %1/%2</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <source> failed (ERROR: %1).</source>
        <translation> fehlgeschlagen (FEHLER: %1).</translation>
    </message>
    <message>
        <source> succeed.</source>
        <translation> erfolgreich.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TemperatureProfileAppletController</name>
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
    <name>TamvorinUi::TightnessAppletController</name>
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
    <name>TamvorinUi::UnitChangeDialog</name>
    <message>
        <source>Change units</source>
        <translation>Einheiten ändern</translation>
    </message>
    <message>
        <source>Changing unit will reset measurement data.</source>
        <translation>Das Ändern der Einheit setzt die Messdaten zurück.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::WaterQualityAppletController</name>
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
    <name>TamvorinUi::WizardExpert</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
</context>
</TS>

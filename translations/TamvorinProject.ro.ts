<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>Applet::About</name>
    <message>
        <source>Extended mode enabled!</source>
        <translation>Mod extins activat!</translation>
    </message>
    <message>
        <source>Project management mode enabled!</source>
        <translation>Mod de gestionare a proiectelor activat!</translation>
    </message>
    <message>
        <source>Extended mode disabled!
Wrong password!</source>
        <translation>Mod extins dezactivat!
Parolă greșită!</translation>
    </message>
    <message>
        <source>Extended mode disabled!</source>
        <translation>Mod extins dezactivat!</translation>
    </message>
    <message>
        <source>Unlock extended mode</source>
        <translation>Deblochează modul extins</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Introduceți parola</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Applet title</extracomment>
        <translation>Despre</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versiune</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Drepturi de autor</translation>
    </message>
    <message>
        <source>Imprint</source>
        <translation>Date legale</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Asistență</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Status Log</source>
        <translation>Jurnal de stare</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Declinarea răspunderii</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politica de confidențialitate</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Mulțumiri</translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation>Licențe terțe</translation>
    </message>
</context>
<context>
    <name>Applet::AirFlow</name>
    <message>
        <source>Air Flow</source>
        <translation>Viteza aerului</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Please enter valid shape dimensions before proceeding.</source>
        <translation>Introduceți dimensiuni valide ale obiectului de măsurat înainte de a continua.</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Faza de măsurare a început</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Faza de măsurare s-a încheiat</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>A apărut o eroare în faza de măsurare. Încercați din nou.</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Mod expert</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presiune</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatură</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Debit volumic</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Pasul 1: setarea punctului zero</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Punct zero</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Setați punctul zero cât timp aparatul de măsură nu este sub presiune</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>Pasul 2: setări de măsurare</translation>
    </message>
    <message>
        <source>Shape of test object</source>
        <translation>Forma obiectului de măsurat</translation>
    </message>
    <message>
        <source>Diameter [mm]</source>
        <translation>Diametru [mm]</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Lungime [mm]</translation>
    </message>
    <message>
        <source>Width [mm]</source>
        <translation>Lățime [mm]</translation>
    </message>
    <message>
        <source>Cross section of test object [m²]</source>
        <translation>Secțiunea obiectului de măsurat [m²]</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>Pasul 3: pornirea măsurării</translation>
    </message>
    <message>
        <source>Start air flow measurement</source>
        <translation>Pornește măsurarea vitezei aerului</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Pregătiri</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Măsurare</translation>
    </message>
    <message>
        <source>not defined</source>
        <translation>nedefinit</translation>
    </message>
    <message>
        <source>circular</source>
        <translation>circulară</translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation>dreptunghiulară</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valoare lipsă</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Valoare nevalidă</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Informații suplimentare</translation>
    </message>
    <message>
        <source>Test shape</source>
        <translation>Forma obiectului</translation>
    </message>
    <message>
        <source>Cross section</source>
        <translation>Secțiune</translation>
    </message>
    <message>
        <source>Pitot factor</source>
        <translation>Factor tub Pitot</translation>
    </message>
</context>
<context>
    <name>Applet::AirQuality</name>
    <message>
        <source>Indoor Air Quality</source>
        <translation>Calitatea aerului interior</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Allow calibration</source>
        <translation>Permite calibrarea</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Încălzire</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrare</translation>
    </message>
    <message>
        <source>Place the sensor in fresh air</source>
        <translation>Duceți senzorul la aer curat</translation>
    </message>
    <message>
        <source>Wait for some seconds</source>
        <translation>Așteptați câteva secunde</translation>
    </message>
    <message>
        <source>Press the &quot;Start calibration&quot; button</source>
        <translation>Apăsați butonul „Pornește calibrarea”</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatură</translation>
    </message>
</context>
<context>
    <name>Applet::AnodeTest</name>
    <message>
        <source>Anode test</source>
        <translation>Test anod</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Connection scheme</source>
        <translation>Schema de conectare</translation>
    </message>
    <message>
        <source>Make sure the boiler is filled with water. This is the only way to perform an anode test</source>
        <translation>Asigurați-vă că boilerul este umplut cu apă. Numai așa se poate efectua testul anodului</translation>
    </message>
    <message>
        <source>1. Disconnect the connection cable between the anode and the boiler from the connection point</source>
        <translation>1. Deconectați de la punctul de conectare cablul dintre anod și boiler</translation>
    </message>
    <message>
        <source>2. Clamp the red measuring cable to the anode</source>
        <translation>2. Prindeți cablul de măsură roșu de anod</translation>
    </message>
    <message>
        <source>3. Clamp the black measuring cable to the boiler</source>
        <translation>3. Prindeți cablul de măsură negru de boiler</translation>
    </message>
    <message>
        <source>Anode status display</source>
        <translation>Afișarea stării anodului</translation>
    </message>
    <message>
        <source>Accept anode status</source>
        <translation>Preia starea anodului</translation>
    </message>
    <message>
        <source>Anode OK</source>
        <translation>Anod în regulă</translation>
    </message>
    <message>
        <source>Anode error</source>
        <translation>Anod defect</translation>
    </message>
</context>
<context>
    <name>Applet::AppletManager</name>
    <message>
        <source>Applet Manager</source>
        <extracomment>Applet title</extracomment>
        <translation>Gestionare aplicații</translation>
    </message>
</context>
<context>
    <name>Applet::BacterialLoad</name>
    <message>
        <source>Bacterial load</source>
        <translation>Încărcare bacteriană</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Bacterial load display</source>
        <translation>Afișarea încărcării bacteriene</translation>
    </message>
    <message>
        <source>Switch bacterial load limit</source>
        <translation>Comută limita încărcării bacteriene</translation>
    </message>
    <message>
        <source>Custom command: (starts with &apos;Z_&apos; e.g.: &apos;Z_SV_104&apos;)</source>
        <translation>Comandă proprie: (începe cu &apos;Z_&apos;, de ex.: &apos;Z_SV_104&apos;)</translation>
    </message>
    <message>
        <source>A command must start with &quot;Z_&quot;.</source>
        <translation>O comandă trebuie să înceapă cu &quot;Z_&quot;.</translation>
    </message>
    <message>
        <source>A command may only contain printable ASCII characters.</source>
        <translation>O comandă poate conține numai caractere ASCII imprimabile.</translation>
    </message>
    <message>
        <source>A command may have at most %1 characters.</source>
        <translation>O comandă poate avea cel mult %1 caractere.</translation>
    </message>
    <message>
        <source>Commands to the module are offered in service or admin mode only.</source>
        <translation>Comenzile către modul sunt disponibile numai în modul service sau administrator.</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>limită</translation>
    </message>
</context>
<context>
    <name>Applet::ContactData</name>
    <message>
        <source>Contact data</source>
        <extracomment>Applet title</extracomment>
        <translation>Date de contact</translation>
    </message>
    <message>
        <source>Contact data saved</source>
        <translation>Datele de contact au fost salvate</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Firmă de service</translation>
    </message>
    <message>
        <source>Customer data</source>
        <translation>Date client</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>Import/export bază de date</translation>
    </message>
</context>
<context>
    <name>Applet::CustomerDbSkarvethApplet</name>
    <message>
        <source>SkarVeth customer database</source>
        <translation>Baza de date clienți SkarVeth</translation>
    </message>
    <message>
        <source>%1 customers exported</source>
        <translation>Clienți exportați: %1</translation>
    </message>
    <message>
        <source>Customer database</source>
        <translation>Bază de date clienți</translation>
    </message>
    <message>
        <source>Select customer from list</source>
        <translation>Selectați clientul din listă</translation>
    </message>
    <message>
        <source>The drive %1 has no memory folder. &quot;New database&quot; creates it there.</source>
        <translation>Unitatea %1 nu are un folder de memorie. „Bază de date nouă” îl creează acolo.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nou</translation>
    </message>
    <message>
        <source>Do you want to add new database entry?</source>
        <translation>Doriți să adăugați o înregistrare nouă în baza de date?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editează</translation>
    </message>
    <message>
        <source>Do you want to edit current database entry?</source>
        <translation>Doriți să editați înregistrarea curentă din baza de date?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Do you want to save new database entry?</source>
        <translation>Doriți să salvați noua înregistrare în baza de date?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Suprascrie</translation>
    </message>
    <message>
        <source>Do you want to overwrite current database entry?</source>
        <translation>Doriți să suprascrieți înregistrarea curentă din baza de date?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Do you want to delete current database entry?</source>
        <translation>Doriți să ștergeți înregistrarea curentă din baza de date?</translation>
    </message>
    <message>
        <source>New database</source>
        <translation>Bază de date nouă</translation>
    </message>
    <message>
        <source>Du you want to create a new database on devices SD-card? All data will be deleted!</source>
        <translation>Doriți să creați o bază de date nouă pe cardul SD al aparatului? Toate datele vor fi șterse!</translation>
    </message>
    <message>
        <source>Customer export</source>
        <translation>Export clienți</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>Nr. instalație</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Nr. client</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Prenume</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Stradă</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Cod poștal</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Localitate</translation>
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
        <translation>Selectați alocarea câmpurilor de introducere pentru baza de date a aparatului</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Deselectează tot</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selectează tot</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Do you want to replace the customer database on %1 by the marked customers? The previous database is kept as %2.</source>
        <translation>Doriți să înlocuiți baza de date clienți de pe %1 cu clienții marcați? Baza de date anterioară se păstrează ca %2.</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>Nu este conectată memoria niciunui aparat de măsură.</translation>
    </message>
</context>
<context>
    <name>Applet::DataConsole</name>
    <message>
        <source>Data Console</source>
        <extracomment>Applet title, do not translate</extracomment>
        <translation>Consolă de date</translation>
    </message>
</context>
<context>
    <name>Applet::DataConsoleApplet</name>
    <message>
        <source>Received serial data</source>
        <translation>Date seriale primite</translation>
    </message>
    <message>
        <source>Copied log to clipboard</source>
        <translation>Jurnal copiat în clipboard</translation>
    </message>
    <message>
        <source>Detail log</source>
        <translation>Jurnal detaliat</translation>
    </message>
    <message>
        <source>Input controls</source>
        <translation>Introducere</translation>
    </message>
    <message>
        <source>Data to send</source>
        <translation>Date de trimis</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Trimite</translation>
    </message>
    <message>
        <source>Commands to send</source>
        <translation>Comenzi de trimis</translation>
    </message>
    <message>
        <source>Choose command to send</source>
        <translation>Alegeți comanda de trimis</translation>
    </message>
    <message>
        <source>Automatic send time [ms]</source>
        <translation>Interval de trimitere automată [ms]</translation>
    </message>
    <message>
        <source>Send automatic active</source>
        <translation>Trimitere automată activă</translation>
    </message>
    <message numerus="yes">
        <source>millisecond(s)</source>
        <translation>
            <numerusform>milisecundă</numerusform>
            <numerusform>milisecunde</numerusform>
            <numerusform>de milisecunde</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Applet::DataLogger</name>
    <message>
        <source>Reading description</source>
        <translation>Se citește descrierea</translation>
    </message>
    <message>
        <source>Reading measurement values</source>
        <translation>Se citesc valorile măsurate</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Se citește</translation>
    </message>
    <message>
        <source>Visualizing data</source>
        <translation>Se afișează datele</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminat</translation>
    </message>
    <message>
        <source>Log file import aborted</source>
        <translation>Importul fișierului jurnal a fost întrerupt</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Înregistrator de date</translation>
    </message>
    <message>
        <source>Show log info</source>
        <translation>Afișează info înregistrare</translation>
    </message>
    <message>
        <source>Select file directly</source>
        <translation>Selectați direct fișierul</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Storing logging process</source>
        <translation>Se salvează procesul de înregistrare</translation>
    </message>
    <message>
        <source>Storing part %1</source>
        <translation>Se salvează partea %1</translation>
    </message>
    <message>
        <source>Storing successful</source>
        <translation>Salvare reușită</translation>
    </message>
    <message>
        <source>Logging process exists already</source>
        <translation>Procesul de înregistrare există deja</translation>
    </message>
    <message>
        <source>Cannot read logging process</source>
        <translation>Procesul de înregistrare nu poate fi citit</translation>
    </message>
    <message>
        <source>Cannot create local logging process</source>
        <translation>Procesul de înregistrare local nu poate fi creat</translation>
    </message>
    <message>
        <source>Export logging process aborted</source>
        <translation>Exportul procesului de înregistrare a fost întrerupt</translation>
    </message>
    <message>
        <source>Exporting log as CSV</source>
        <translation>Se exportă înregistrarea ca CSV</translation>
    </message>
    <message>
        <source>CSV export succesful</source>
        <translation>Export CSV reușit</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Se importă</translation>
    </message>
    <message>
        <source>Storage path:</source>
        <translation>Cale de salvare:</translation>
    </message>
    <message>
        <source>No storage detected</source>
        <translation>Nicio memorie detectată</translation>
    </message>
    <message>
        <source>Storage capacity: %1</source>
        <translation>Capacitate memorie: %1</translation>
    </message>
    <message>
        <source>%1 % free</source>
        <translation>%1 % liber</translation>
    </message>
    <message>
        <source>Select logging process</source>
        <translation>Selectați procesul de înregistrare</translation>
    </message>
    <message>
        <source>Storage management</source>
        <translation>Gestionare memorie</translation>
    </message>
    <message>
        <source>Log info</source>
        <translation>Info înregistrare</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progres</translation>
    </message>
    <message>
        <source>Use local drive</source>
        <translation>Folosește unitatea locală</translation>
    </message>
    <message>
        <source>Please choose a log file</source>
        <translation>Alegeți un fișier jurnal</translation>
    </message>
    <message>
        <source>Log files (*.xml *.XML)</source>
        <translation>Fișiere jurnal (*.xml *.XML)</translation>
    </message>
    <message>
        <source>Log file selected</source>
        <translation>Fișier jurnal selectat</translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation>Mod memorie</translation>
    </message>
    <message>
        <source>QORBs interface</source>
        <translation>Interfață QORBs</translation>
    </message>
    <message>
        <source>Skarveth SD card</source>
        <translation>Card SD Skarveth</translation>
    </message>
    <message>
        <source>Local drive</source>
        <translation>Unitate locală</translation>
    </message>
    <message>
        <source>Loading logging processes%1</source>
        <translation>Se încarcă procesele de înregistrare%1</translation>
    </message>
    <message>
        <source>Enter date for search</source>
        <translation>Introduceți data pentru căutare</translation>
    </message>
    <message>
        <source>Store logging process</source>
        <translation>Salvează procesul de înregistrare</translation>
    </message>
    <message>
        <source>Do you want to store current selected logging process on harddisk?</source>
        <translation>Doriți să salvați procesul de înregistrare selectat pe hard disk?</translation>
    </message>
    <message>
        <source>Remove logging process</source>
        <translation>Elimină procesul de înregistrare</translation>
    </message>
    <message>
        <source>Do you want to remove selected logging process?</source>
        <translation>Doriți să eliminați procesul de înregistrare selectat?</translation>
    </message>
    <message>
        <source>No logging process selected</source>
        <translation>Niciun proces de înregistrare selectat</translation>
    </message>
    <message>
        <source>Cannot write logging process</source>
        <translation>Procesul de înregistrare nu poate fi scris</translation>
    </message>
    <message>
        <source>Log meta data</source>
        <translation>Metadate înregistrare</translation>
    </message>
    <message>
        <source>Log duration [hh:mm:ss]</source>
        <translation>Durată înregistrare [hh:mm:ss]</translation>
    </message>
    <message>
        <source>Log interval [mm:ss]</source>
        <translation>Interval înregistrare [mm:ss]</translation>
    </message>
    <message>
        <source>Log start time</source>
        <translation>Ora de început a înregistrării</translation>
    </message>
    <message>
        <source>Log end time</source>
        <translation>Ora de sfârșit a înregistrării</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n fișier</numerusform>
            <numerusform>%n fișiere</numerusform>
            <numerusform>%n de fișiere</numerusform>
        </translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>De la %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>până la %1</translation>
    </message>
    <message>
        <source>The log interval of the file (%1 s) is not valid; the chart shows the values %2 s apart.</source>
        <translation>Intervalul de înregistrare din fișier (%1 s) nu este valid; graficul afișează valorile la %2 s distanță.</translation>
    </message>
</context>
<context>
    <name>Applet::DataLoggerConfig</name>
    <message>
        <source>Data Logger Config</source>
        <translation>Configurare logger</translation>
    </message>
    <message>
        <source>Edit logger configuration for %1</source>
        <translation>Editați configurația loggerului pentru %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Maxmum amount of configurations for %1 reached!</source>
        <translation>S-a atins numărul maxim de configurații pentru %1!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Configurație salvată</translation>
    </message>
    <message>
        <source>The configuration could not be saved.</source>
        <translation>Configurația nu a putut fi salvată.</translation>
    </message>
    <message>
        <source>The configuration could not be removed.</source>
        <translation>Configurația nu a putut fi eliminată.</translation>
    </message>
    <message>
        <source>Do you want to add a new configuration for current selected %1?</source>
        <translation>Doriți să adăugați o configurație nouă pentru %1 selectat?</translation>
    </message>
    <message>
        <source>Do you want to remove current configuration?</source>
        <translation>Doriți să eliminați configurația curentă?</translation>
    </message>
    <message>
        <source>Do you want to save current configuration changes?</source>
        <translation>Doriți să salvați modificările configurației curente?</translation>
    </message>
    <message>
        <source>Do you want to discard current configuration changes? Configuration changes will not be saved!</source>
        <translation>Doriți să renunțați la modificările configurației curente? Modificările nu vor fi salvate!</translation>
    </message>
    <message>
        <source>Datalogger configuration</source>
        <translation>Configurare logger</translation>
    </message>
    <message>
        <source>Select logger configuration</source>
        <translation>Selectați configurația loggerului</translation>
    </message>
    <message>
        <source>Current selected QORBs sens information</source>
        <translation>Informații despre QORBs sens selectat</translation>
    </message>
    <message>
        <source>Add configuration</source>
        <translation>Adaugă configurație</translation>
    </message>
    <message>
        <source>Edit configuration</source>
        <translation>Editează configurația</translation>
    </message>
    <message>
        <source>Remove configuration</source>
        <translation>Elimină configurația</translation>
    </message>
    <message>
        <source>Select QORBs sens</source>
        <translation>Selectați QORBs sens</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nume profil</translation>
    </message>
    <message>
        <source>Selected QORBs sens</source>
        <translation>QORBs sens selectat</translation>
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
        <translation>Min. / Max.</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Medie</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editează</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceDataView</name>
    <message>
        <source>Read more details...</source>
        <translation>Mai multe detalii…</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceMemorySkarvethApplet</name>
    <message>
        <source>SkarVeth measurements</source>
        <translation>Măsurări SkarVeth</translation>
    </message>
    <message>
        <source>Device memory</source>
        <translation>Memoria aparatului</translation>
    </message>
    <message>
        <source>Import SkarVeth memory content</source>
        <translation>Importă conținutul memoriei SkarVeth</translation>
    </message>
    <message>
        <source>Device memory content</source>
        <translation>Conținutul memoriei aparatului</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importă</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimină</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory</source>
        <translation>Elimină memoria SkarVeth</translation>
    </message>
    <message>
        <source>Do you want to remove current selected SkarVeth memory from local hard disk?</source>
        <translation>Doriți să eliminați memoria SkarVeth selectată de pe hard diskul local?</translation>
    </message>
    <message>
        <source>Please use a plain folder name without %1.</source>
        <translation>Folosiți un nume simplu de folder, fără %1.</translation>
    </message>
    <message>
        <source>To import SkarVeth memory content from your device storage to local hard drive enter a name for a new local entry or choose existing name to overwrite local SkarVeth content</source>
        <translation>Pentru a importa conținutul memoriei SkarVeth din memoria aparatului pe hard diskul local, introduceți un nume pentru o înregistrare locală nouă sau alegeți un nume existent pentru a suprascrie conținutul SkarVeth local</translation>
    </message>
    <message>
        <source>SkarVeth memory name</source>
        <translation>Nume memorie SkarVeth</translation>
    </message>
    <message>
        <source>Select existing names</source>
        <translation>Selectați nume existente</translation>
    </message>
    <message>
        <source>Choose skarveth memory storage</source>
        <translation>Alegeți memoria SkarVeth</translation>
    </message>
    <message>
        <source>Reading contents from </source>
        <translation>Se citește conținutul din </translation>
    </message>
    <message>
        <source>No stored measurements in %1.</source>
        <translation>Nicio măsurare salvată în %1.</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory block</source>
        <translation>Elimină blocul de memorie SkarVeth</translation>
    </message>
    <message>
        <source>Do you want to remove selected SkarVeth memory block from %1?</source>
        <translation>Doriți să eliminați blocul de memorie SkarVeth selectat din %1?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a folder; it is not removed.</source>
        <translation>„%1” este o legătură, nu un folder; nu se elimină.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Folderul „%1” nu există.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be removed completely.</source>
        <translation>Folderul „%1” nu a putut fi eliminat complet.</translation>
    </message>
    <message>
        <source>Skarveth device storage</source>
        <translation>Memoria aparatului Skarveth</translation>
    </message>
    <message>
        <source>Please enter a name for the local copy.</source>
        <translation>Introduceți un nume pentru copia locală.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is no plain folder name: please use no %2 and no control characters.</source>
        <translation>Numele „%1” nu este un nume simplu de folder: nu folosiți %2 și nici caractere de control.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; must not start or end with a space.</source>
        <translation>Numele „%1” nu trebuie să înceapă sau să se termine cu un spațiu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no block folder of the memory.</source>
        <translation>„%1” nu este un folder de bloc al memoriei.</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>Nu este conectată memoria niciunui aparat de măsură.</translation>
    </message>
    <message>
        <source>The data folder of the program is not known.</source>
        <translation>Folderul de date al programului nu este cunoscut.</translation>
    </message>
    <message>
        <source>A copy is running already.</source>
        <translation>O copiere este deja în curs.</translation>
    </message>
    <message>
        <source>The memory could not be copied to &quot;%1&quot;, or it holds nothing to copy.</source>
        <translation>Memoria nu a putut fi copiată în „%1” sau nu conține nimic de copiat.</translation>
    </message>
    <message>
        <source>The memory was copied to &quot;%1&quot;.</source>
        <translation>Memoria a fost copiată în „%1”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no local copy.</source>
        <translation>„%1” nu este o copie locală.</translation>
    </message>
    <message>
        <source>No memory is shown.</source>
        <translation>Nu se afișează nicio memorie.</translation>
    </message>
    <message>
        <source>The measurement &quot;%1&quot; cannot be read.</source>
        <translation>Măsurarea „%1” nu poate fi citită.</translation>
    </message>
    <message>
        <source>The settling time &quot;%1&quot; of the measurement is not a time of minutes and seconds; it is not marked.</source>
        <translation>Timpul de stabilizare „%1” al măsurării nu este un timp în minute și secunde; nu este marcat.</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceSettingsCalibrationBeacon</name>
    <message>
        <source>Searching calibration beacon</source>
        <translation>Se caută baliza de calibrare</translation>
    </message>
    <message>
        <source>Calibration beacon detected</source>
        <translation>Baliză de calibrare detectată</translation>
    </message>
    <message>
        <source>Initialize uart connection</source>
        <translation>Se inițializează conexiunea UART</translation>
    </message>
    <message>
        <source>Initialize calibration beacon</source>
        <translation>Se inițializează baliza de calibrare</translation>
    </message>
    <message>
        <source>Transmit calibration data to devices</source>
        <translation>Se transmit datele de calibrare către aparate</translation>
    </message>
    <message>
        <source>Stop data transmission</source>
        <translation>Se oprește transmisia datelor</translation>
    </message>
    <message>
        <source>Error detected</source>
        <translation>Eroare detectată</translation>
    </message>
    <message>
        <source>Close uart connection</source>
        <translation>Se închide conexiunea UART</translation>
    </message>
    <message>
        <source>Calibration beacon for Dorvantix V1</source>
        <translation>Baliză de calibrare pentru Dorvantix V1</translation>
    </message>
    <message>
        <source>Sending identification data</source>
        <translation>Se trimit datele de identificare</translation>
    </message>
    <message>
        <source>Sending validation step %1 / %2</source>
        <translation>Se trimite pasul de validare %1 / %2</translation>
    </message>
    <message>
        <source>Remaining time %1 seconds</source>
        <translation>Timp rămas %1 secunde</translation>
    </message>
    <message>
        <source>Validation mode</source>
        <translation>Mod validare</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrare</translation>
    </message>
    <message>
        <source>Be sure that you filled in your calibration data correctly</source>
        <translation>Asigurați-vă că ați completat corect datele de calibrare</translation>
    </message>
    <message>
        <source>Set the Dorvantix V1 into service mode for calibration via calibration beacon</source>
        <translation>Treceți Dorvantix V1 în modul service pentru calibrarea prin baliza de calibrare</translation>
    </message>
    <message>
        <source>Activate scanning for calibration beacon on the devices</source>
        <translation>Activați pe aparate căutarea balizei de calibrare</translation>
    </message>
    <message>
        <source>Activate transmission of the former entered calibration data via calibration beacon</source>
        <translation>Activați transmiterea datelor de calibrare introduse anterior prin baliza de calibrare</translation>
    </message>
    <message>
        <source>Validation wizard</source>
        <translation>Asistent de validare</translation>
    </message>
    <message>
        <source>Set the amount of steps for gas-, pressure- and temperature validation steps</source>
        <translation>Setați numărul de pași de validare pentru gaz, presiune și temperatură</translation>
    </message>
    <message>
        <source>Fill the validation values table with your data e.g: gas values step 1 to 5 represent gas values in row 1 to 5</source>
        <translation>Completați tabelul valorilor de validare cu datele dvs., de ex.: valorile de gaz ale pașilor 1–5 corespund rândurilor 1–5</translation>
    </message>
    <message>
        <source>Choose the configurations to send from the table</source>
        <translation>Alegeți din tabel configurațiile de trimis</translation>
    </message>
    <message>
        <source>Activate the transmission and wait until the data from the table is transmitted</source>
        <translation>Activați transmisia și așteptați până când datele din tabel sunt transmise</translation>
    </message>
    <message>
        <source>Gas validation steps</source>
        <translation>Pași de validare gaz</translation>
    </message>
    <message>
        <source>Pressure validation steps</source>
        <translation>Pași de validare presiune</translation>
    </message>
    <message>
        <source>Temperature validation steps</source>
        <translation>Pași de validare temperatură</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activează</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Dezactivează</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Device validation data exported</source>
        <translation>Datele de validare ale aparatului au fost exportate</translation>
    </message>
    <message>
        <source>Device validation export failed</source>
        <translation>Exportul datelor de validare a eșuat</translation>
    </message>
    <message>
        <source>Calibration beacon</source>
        <translation>Baliză de calibrare</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceSettingsSkarvethApplet</name>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrează</translation>
    </message>
    <message>
        <source>SkarVeth service settings</source>
        <translation>Setări service SkarVeth</translation>
    </message>
    <message>
        <source>Entered service address exceeds max possible length!</source>
        <translation>Adresa de service introdusă depășește lungimea maximă posibilă!</translation>
    </message>
    <message>
        <source>Entered service address has too much lines!</source>
        <translation>Adresa de service introdusă are prea multe rânduri!</translation>
    </message>
    <message>
        <source>The service password key is not configured on this computer.</source>
        <translation>Cheia parolei de service nu este configurată pe acest computer.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds before the next try.</source>
        <translation>Așteptați %1 secunde până la următoarea încercare.</translation>
    </message>
    <message>
        <source>Enter valid user password</source>
        <translation>Introduceți o parolă de utilizator validă</translation>
    </message>
    <message>
        <source>Enter valid service identification numbers</source>
        <translation>Introduceți numere de identificare service valide</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Calibration settings</source>
        <translation>Setări de calibrare</translation>
    </message>
    <message>
        <source>Service address export successful</source>
        <translation>Export adresă service reușit</translation>
    </message>
    <message>
        <source>Service address export failed</source>
        <translation>Exportul adresei de service a eșuat</translation>
    </message>
    <message>
        <source>Service date export successful</source>
        <translation>Export dată service reușit</translation>
    </message>
    <message>
        <source>Service date export failed</source>
        <translation>Exportul datei de service a eșuat</translation>
    </message>
    <message>
        <source>Calibration settings export successful</source>
        <translation>Export setări de calibrare reușit</translation>
    </message>
    <message>
        <source>Calibration settings export failed</source>
        <translation>Exportul setărilor de calibrare a eșuat</translation>
    </message>
    <message>
        <source>Service address</source>
        <translation>Adresă service</translation>
    </message>
    <message>
        <source>Enter valid address for service point</source>
        <translation>Introduceți o adresă validă a punctului de service</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Trimite</translation>
    </message>
    <message>
        <source>Device calibration</source>
        <translation>Calibrarea aparatului</translation>
    </message>
    <message>
        <source>Choose device type</source>
        <translation>Alegeți tipul aparatului</translation>
    </message>
    <message>
        <source>Service place and date</source>
        <translation>Loc și dată service</translation>
    </message>
    <message>
        <source>User ID (initials)</source>
        <translation>ID utilizator (inițiale)</translation>
    </message>
    <message>
        <source>Change data</source>
        <translation>Modifică datele</translation>
    </message>
    <message>
        <source>Gas calibration</source>
        <translation>Calibrare gaz</translation>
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
        <translation>CO ridicat</translation>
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
        <translation>Calibrare presiune</translation>
    </message>
    <message>
        <source>Temperature calibration</source>
        <translation>Calibrare temperatură</translation>
    </message>
    <message>
        <source>SkarVeth device settings</source>
        <translation>Setări aparat SkarVeth</translation>
    </message>
    <message>
        <source>A user fuel name must not contain &quot;;&quot;, &quot;$&quot; or a line break.</source>
        <translation>Numele unui combustibil definit de utilizator nu trebuie să conțină &quot;;&quot;, &quot;$&quot; sau un sfârșit de rând.</translation>
    </message>
    <message>
        <source>Entered printer address exceeds max possible length!</source>
        <translation>Adresa de imprimare introdusă depășește lungimea maximă posibilă!</translation>
    </message>
    <message>
        <source>Entered printer address has too much lines!</source>
        <translation>Adresa de imprimare introdusă are prea multe rânduri!</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Setări aparat</translation>
    </message>
    <message>
        <source>Printer address export successful</source>
        <translation>Export adresă de imprimare reușit</translation>
    </message>
    <message>
        <source>Printer address export failed</source>
        <translation>Exportul adresei de imprimare a eșuat</translation>
    </message>
    <message>
        <source>User fuels export successful</source>
        <translation>Export combustibili utilizator reușit</translation>
    </message>
    <message>
        <source>User fuels export failed</source>
        <translation>Exportul combustibililor utilizator a eșuat</translation>
    </message>
    <message>
        <source>Printer address</source>
        <translation>Adresă de imprimare</translation>
    </message>
    <message>
        <source>Enter valid address for printer output</source>
        <translation>Introduceți o adresă validă pentru imprimare</translation>
    </message>
    <message>
        <source>User fuels</source>
        <translation>Combustibili utilizator</translation>
    </message>
    <message>
        <source>Choose user fuel to modify</source>
        <translation>Alegeți combustibilul utilizator de modificat</translation>
    </message>
    <message>
        <source>User fuel name</source>
        <translation>Nume combustibil utilizator</translation>
    </message>
    <message>
        <source>user fuel will be deleted</source>
        <translation>combustibilul utilizator va fi șters</translation>
    </message>
    <message>
        <source>User fuel type</source>
        <translation>Tip combustibil utilizator</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Introduceți un număr</translation>
    </message>
    <message>
        <source>Exports cannot be stored in the program folder. Please choose another folder.</source>
        <translation>Exporturile nu pot fi salvate în folderul programului. Alegeți alt folder.</translation>
    </message>
    <message>
        <source>Please check format: %1 lines with max %2 characters</source>
        <translation>Verificați formatul: %1 rânduri cu cel mult %2 caractere</translation>
    </message>
    <message>
        <source>The characters &quot;;&quot; and &quot;$&quot; cannot be sent to the device.</source>
        <translation>Caracterele &quot;;&quot; și &quot;$&quot; nu pot fi trimise către aparat.</translation>
    </message>
    <message>
        <source>Too many characters entered in line %1!</source>
        <translation>Prea multe caractere introduse pe rândul %1!</translation>
    </message>
    <message>
        <source>Please choose a location to store device setting</source>
        <translation>Alegeți o locație pentru salvarea setării aparatului</translation>
    </message>
    <message>
        <source>New settings transmitted successfully</source>
        <translation>Setările noi au fost transmise cu succes</translation>
    </message>
    <message>
        <source>Transmission failed, please try again!</source>
        <translation>Transmisia a eșuat, încercați din nou!</translation>
    </message>
    <message>
        <source>Connection to device lost. Please reconnect to device and try again!</source>
        <translation>Conexiunea cu aparatul s-a pierdut. Reconectați aparatul și încercați din nou!</translation>
    </message>
    <message>
        <source>Enter your service identification numbers and user password.
Service place number has 5 digits.
User id consists of your initial letters.</source>
        <translation>Introduceți numerele de identificare service și parola de utilizator.
Numărul punctului de service are 5 cifre.
ID-ul de utilizator constă din inițialele dvs.</translation>
    </message>
    <message>
        <source>PW (10 signs)</source>
        <translation>Parolă (10 caractere)</translation>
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
        <translation>Actualizare firmware%1</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Actualizare firmware reușită</translation>
    </message>
    <message>
        <source>The firmware transmission process has successfully finished!</source>
        <translation>Transmiterea firmware-ului s-a încheiat cu succes!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Deconectați %1 de la PC-ul pe care rulează acest program</translation>
    </message>
    <message>
        <source>Shutdown and restart your %1 to finish firmware update on the device</source>
        <translation>Opriți și reporniți %1 pentru a finaliza actualizarea firmware pe aparat</translation>
    </message>
    <message>
        <source>Make factory settings after the firmware update to activate the new features</source>
        <translation>După actualizarea firmware, restabiliți setările din fabrică pentru a activa noile funcții</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>A apărut o eroare în timpul actualizării firmware</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Încercați din nou</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Eroare la conexiunea %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>A apărut o eroare de conexiune înainte de începerea actualizării firmware</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Încercați din nou de la început</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>Nu s-a găsit niciun %1.</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation>Asigurați-vă că cablul USB este conectat în partea de sus a %1.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Folosiți cablul USB original (albastru oțel).</translation>
    </message>
    <message>
        <source>If you want to select %1 storage manually click &quot;Ok&quot; else click &quot;Cancel&quot; and proceed with step 1.</source>
        <translation>Dacă doriți să selectați manual memoria %1, faceți clic pe &quot;OK&quot;, altfel faceți clic pe &quot;Anulează&quot; și continuați cu pasul 1.</translation>
    </message>
    <message>
        <source>Confirm the storage</source>
        <translation>Confirmați memoria</translation>
    </message>
    <message>
        <source>The drive %1 does not look like the storage of your %2: it holds no &quot;MEMORY&quot; folder.</source>
        <translation>Unitatea %1 nu pare a fi memoria %2: nu conține un folder &quot;MEMORY&quot;.</translation>
    </message>
    <message>
        <source>Copy the firmware package onto this drive only if it is the storage of your %1. Click &quot;Ok&quot; to use it, &quot;Cancel&quot; to choose the storage yourself.</source>
        <translation>Copiați pachetul firmware pe această unitate numai dacă este memoria %1. Faceți clic pe &quot;OK&quot; pentru a o folosi sau pe &quot;Anulează&quot; pentru a alege singur memoria.</translation>
    </message>
    <message>
        <source>Please select %1 storage path</source>
        <translation>Selectați calea memoriei %1</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Fișier firmware selectat</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Pasul 1</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Conectați %1 la PC</translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation>Porniți %1</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Conectați %1 la PC-ul pe care rulează acest program cu un cablu USB de tip C</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Așteptați câteva secunde până când sistemul de operare termină configurarea %1 conectat</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Pasul 2</translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation>Pornește actualizarea firmware</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrucțiuni</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Alegeți versiunea de firmware dorită</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Porniți actualizarea cu butonul &quot;Pornește actualizarea&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versiune firmware</translation>
    </message>
    <message>
        <source>Please choose a firmware package file</source>
        <translation>Alegeți un fișier pachet firmware</translation>
    </message>
    <message>
        <source>Firmware package file selected</source>
        <translation>Fișier pachet firmware selectat</translation>
    </message>
    <message>
        <source>Firmware package selected</source>
        <translation>Pachet firmware selectat</translation>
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
        <translation>Actualizare firmware%1</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Treceți %1 în modul de actualizare</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Conectați %1 la PC</translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation>Opriți %1</translation>
    </message>
    <message>
        <source>Press and hold the menu/enter key of your %1</source>
        <translation>Țineți apăsată tasta meniu/enter a %1</translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press shortly the power key to start your %1 in update mode</source>
        <translation>Ținând în continuare apăsată tasta dreaptă a %1, apăsați scurt tasta de pornire pentru a porni %1 în modul de actualizare</translation>
    </message>
    <message>
        <source>When your %1 shows &quot;USB&quot; on the display you successfully started your %1 in update mode</source>
        <translation>Când %1 afișează &quot;USB&quot; pe ecran, %1 a pornit cu succes în modul de actualizare</translation>
    </message>
    <message>
        <source>When your %1 does NOT show &quot;USB&quot; on display, please redo the steps above</source>
        <translation>Dacă %1 NU afișează &quot;USB&quot; pe ecran, repetați pașii de mai sus</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the bottom of the %1.</source>
        <translation>Asigurați-vă că cablul USB este conectat în partea de jos a %1.</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using a MINI USB cable</source>
        <translation>Conectați %1 la PC-ul pe care rulează acest program cu un cablu MINI USB</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Așteptați câteva secunde până când sistemul de operare termină configurarea %1 conectat</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>Nu s-a găsit niciun %1.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Folosiți cablul USB original (albastru oțel).</translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation>Repetați pasul 2.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Actualizare firmware reușită</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Actualizarea firmware s-a încheiat cu succes!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Deconectați %1 de la PC-ul pe care rulează acest program</translation>
    </message>
    <message>
        <source>Please press the power key for more than three seconds to power off your %1</source>
        <translation>Țineți apăsată tasta de pornire mai mult de trei secunde pentru a opri %1</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>A apărut o eroare în timpul actualizării firmware</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Încercați din nou</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Eroare la conexiunea %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>A apărut o eroare de conexiune înainte de începerea actualizării firmware</translation>
    </message>
    <message>
        <source>Please press power key for more than three seconds to power off your %1</source>
        <translation>Țineți apăsată tasta de pornire mai mult de trei secunde pentru a opri %1</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Încercați din nou de la început</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateM6150</name>
    <message>
        <source>Firmware Update SkarVeth</source>
        <translation>Actualizare firmware SkarVeth</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateQorbsDevice</name>
    <message>
        <source>%1QORBs®%2device</source>
        <translation>%1QORBs®%2aparat</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Conectați %1 la PC</translation>
    </message>
    <message>
        <source>Use the QORBs QL23 Logger together with your %1</source>
        <translation>Folosiți loggerul QORBs QL23 împreună cu %1</translation>
    </message>
    <message>
        <source>Make sure that the QORBs interface containing USB port is plugged in at the bottom of the %1.</source>
        <translation>Asigurați-vă că interfața QORBs cu port USB este conectată în partea de jos a %1.</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Conectați %1 la PC-ul pe care rulează acest program cu un cablu USB de tip C</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Așteptați câteva secunde până când sistemul de operare termină configurarea %1 conectat</translation>
    </message>
    <message>
        <source>Firmware Update%1</source>
        <translation>Actualizare firmware%1</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Treceți %1 în modul de actualizare</translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation>Opriți %1</translation>
    </message>
    <message>
        <source>Press and hold the right key (enter key) of your %1</source>
        <translation>Țineți apăsată tasta dreaptă (enter) a %1</translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press the left key (back key) to start your %1 in update mode</source>
        <translation>Ținând în continuare apăsată tasta dreaptă a %1, apăsați tasta stângă (înapoi) pentru a porni %1 în modul de actualizare</translation>
    </message>
    <message>
        <source>When your %1 shows a white screen which doesn&apos;t change, you successfully started your %1 in update mode</source>
        <translation>Când %1 afișează un ecran alb care nu se schimbă, %1 a pornit cu succes în modul de actualizare</translation>
    </message>
    <message>
        <source>When your %1 does NOT show a static white screen, please redo the steps above</source>
        <translation>Dacă %1 NU afișează un ecran alb static, repetați pașii de mai sus</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>Nu s-a găsit niciun %1.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Folosiți cablul USB original (albastru oțel).</translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation>Repetați pasul 2.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Actualizare firmware reușită</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Actualizarea firmware s-a încheiat cu succes!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Deconectați %1 de la PC-ul pe care rulează acest program</translation>
    </message>
    <message>
        <source>Please press the left key (back key) for more than three seconds to power off your %1</source>
        <translation>Țineți apăsată tasta stângă (înapoi) mai mult de trei secunde pentru a opri %1</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>A apărut o eroare în timpul actualizării firmware</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Încercați din nou</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Eroare la conexiunea %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>A apărut o eroare de conexiune înainte de începerea actualizării firmware</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Încercați din nou de la început</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateQorbsModule</name>
    <message>
        <source>Firmware Update</source>
        <translation>Actualizare firmware</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Fișier firmware selectat</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Please choose a firmware file first.</source>
        <translation>Alegeți mai întâi un fișier firmware.</translation>
    </message>
    <message>
        <source>Selected firmware version already installed.</source>
        <translation>Versiunea de firmware selectată este deja instalată.</translation>
    </message>
    <message>
        <source>Firmware update started!</source>
        <translation>Actualizarea firmware a pornit!</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Actualizare firmware reușită</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Actualizarea firmware s-a încheiat cu succes!</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>A apărut o eroare în timpul actualizării firmware</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Firmware update timed out.</source>
        <translation>Timpul pentru actualizarea firmware a expirat.</translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation>Alegeți un fișier firmware</translation>
    </message>
    <message>
        <source>Firmware files</source>
        <translation>Fișiere firmware</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Toate fișierele</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Info aparat</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrucțiuni</translation>
    </message>
    <message>
        <source>Connect to your QORBs module measurement device</source>
        <translation>Conectați-vă la aparatul de măsură cu modul QORBs</translation>
    </message>
    <message>
        <source>When connected, you will see detailed information about your connected device</source>
        <translation>După conectare veți vedea informații detaliate despre aparatul conectat</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Alegeți versiunea de firmware dorită</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Porniți actualizarea cu butonul &quot;Pornește actualizarea&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versiune firmware</translation>
    </message>
    <message>
        <source>Fetch new versions</source>
        <translation>Obține versiuni noi</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Încarcă din fișier</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateTools</name>
    <message>
        <source>Details</source>
        <translation>Detalii</translation>
    </message>
    <message>
        <source>Fetch new versions</source>
        <translation>Obține versiuni noi</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Încarcă din fișier</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Pasul %1</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Fișier firmware selectat</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation>Pornește actualizarea firmware</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrucțiuni</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Alegeți versiunea de firmware dorită</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Porniți actualizarea cu butonul &quot;Pornește actualizarea&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versiune firmware</translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation>Alegeți un fișier firmware</translation>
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
        <translation>Actualizare firmware%1
modul BLE</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Conectați %1 la PC</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Treceți %1 în modul de actualizare</translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation>Porniți %1</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Conectați %1 la PC-ul pe care rulează acest program cu un cablu USB de tip C</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Așteptați câteva secunde până când sistemul de operare termină configurarea %1 conectat</translation>
    </message>
    <message>
        <source>Navigate to Menu Settings -&gt; Bluetooth-Smart %1</source>
        <translation>Deschideți meniul Setări -&gt; Bluetooth-Smart %1</translation>
    </message>
    <message>
        <source>Activate menu point &quot;Bluetooth firmwareupdate&quot;</source>
        <translation>Activați opțiunea de meniu &quot;Bluetooth firmwareupdate&quot;</translation>
    </message>
    <message>
        <source>When your %1 shows a static screen with update information you can start over</source>
        <translation>Când %1 afișează un ecran static cu informații despre actualizare, puteți continua</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>Nu s-a găsit niciun %1.</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation>Asigurați-vă că cablul USB este conectat în partea de sus a %1.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Folosiți cablul USB original (albastru oțel).</translation>
    </message>
    <message>
        <source>Please redo step 1.</source>
        <translation>Repetați pasul 1.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Actualizare firmware reușită</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Actualizarea firmware s-a încheiat cu succes!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Deconectați %1 de la PC-ul pe care rulează acest program</translation>
    </message>
    <message>
        <source>Toggle checkbox &quot;Bluetooth SMART active&quot; on your %1 and wait until &quot;FW-W&quot; is displayed</source>
        <translation>Comutați caseta &quot;Bluetooth SMART active&quot; pe %1 și așteptați până se afișează &quot;FW-W&quot;</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>A apărut o eroare în timpul actualizării firmware</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Încercați din nou</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Eroare la conexiunea %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>A apărut o eroare de conexiune înainte de începerea actualizării firmware</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Încercați din nou de la început</translation>
    </message>
</context>
<context>
    <name>Applet::FourPaTest</name>
    <message>
        <source>4Pa Test</source>
        <translation>Test 4 Pa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Mod expert</translation>
    </message>
    <message>
        <source>Step 1: Connect hoses</source>
        <translation>Pasul 1: conectarea furtunurilor</translation>
    </message>
    <message>
        <source>Connect the capillary hoses to the QORBs sens</source>
        <translation>Conectați furtunurile capilare la QORBs sens</translation>
    </message>
    <message>
        <source>Blue hose on positive pressure connection</source>
        <translation>Furtunul albastru la racordul de presiune pozitivă</translation>
    </message>
    <message>
        <source>white hose on negative pressure connection</source>
        <translation>furtunul alb la racordul de presiune negativă</translation>
    </message>
    <message>
        <source>Step 2: Lay hoses</source>
        <translation>Pasul 2: pozarea furtunurilor</translation>
    </message>
    <message>
        <source>Lay the white capillary hose (negative) through the window seal or door rebate to the outside</source>
        <translation>Treceți furtunul capilar alb (negativ) spre exterior prin garnitura ferestrei sau falțul ușii</translation>
    </message>
    <message>
        <source>Leave the blue capillary tube in the installation room</source>
        <translation>Lăsați furtunul capilar albastru în încăperea de amplasare</translation>
    </message>
    <message>
        <source>Step 3: Set Zero point</source>
        <translation>Pasul 3: setarea punctului zero</translation>
    </message>
    <message>
        <source>Please set the zero point when the window / door is open</source>
        <translation>Setați punctul zero cu fereastra / ușa deschisă</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Punct zero</translation>
    </message>
    <message>
        <source>Step 4: Start measurement</source>
        <translation>Pasul 4: pornirea măsurării</translation>
    </message>
    <message>
        <source>Switch on the fireplace and exhaust air system (maximum output) and open the window / door</source>
        <translation>Porniți aparatul de ardere și instalația de evacuare a aerului (putere maximă) și deschideți fereastra / ușa</translation>
    </message>
    <message>
        <source>Measurement procedure for 5 minutes</source>
        <translation>Procedura de măsurare de 5 minute</translation>
    </message>
    <message>
        <source>30 seconds with the window / door open (= zero line)</source>
        <translation>30 de secunde cu fereastra / ușa deschisă (= linie zero)</translation>
    </message>
    <message>
        <source>30 seconds with the window / door closed</source>
        <translation>30 de secunde cu fereastra / ușa închisă</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Faza de măsurare a început</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Faza de măsurare s-a încheiat</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>A apărut o eroare în faza de măsurare. Încercați din nou.</translation>
    </message>
    <message>
        <source>Measurement time reached</source>
        <translation>Timpul de măsurare a fost atins</translation>
    </message>
    <message>
        <source>Do you want to stop current measurement?</source>
        <translation>Doriți să opriți măsurarea curentă?</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presiune</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Timp de măsurare</translation>
    </message>
    <message>
        <source>Minimum pressure</source>
        <translation>Presiune minimă</translation>
    </message>
    <message>
        <source>Maximum pressure</source>
        <translation>Presiune maximă</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valoare lipsă</translation>
    </message>
</context>
<context>
    <name>Applet::GasLeakage</name>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>Detectare scurgeri gaz</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Sensor overloaded</source>
        <translation>Senzor suprasolicitat</translation>
    </message>
    <message>
        <source>Gas sensor is overloaded. For restarting the sensor, please do the following steps:</source>
        <translation>Senzorul de gaz este suprasolicitat. Pentru a reporni senzorul, procedați astfel:</translation>
    </message>
    <message>
        <source>Take the sensor to fresh air and wait for some seconds.</source>
        <translation>Duceți senzorul la aer curat și așteptați câteva secunde.</translation>
    </message>
    <message>
        <source>Press and release the &quot;Power&quot; button of your measurement device and wait for the sensor to restart.</source>
        <translation>Apăsați scurt butonul &quot;Power&quot; al aparatului de măsură și așteptați repornirea senzorului.</translation>
    </message>
    <message>
        <source>Warning: Pressing the &quot;Power&quot; button of your measurement device while your sensor is still exposed to gas can cause sensor damage.</source>
        <translation>Avertisment: apăsarea butonului &quot;Power&quot; al aparatului de măsură cât timp senzorul este încă expus la gaz poate deteriora senzorul.</translation>
    </message>
</context>
<context>
    <name>Applet::GenericData</name>
    <message>
        <source>Generic</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>Applet::Humidity</name>
    <message>
        <source>Humidity</source>
        <translation>Umiditate</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatură</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valoare lipsă</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Valoare nevalidă</translation>
    </message>
</context>
<context>
    <name>Applet::HydraulicBalancing</name>
    <message>
        <source>Enter name of local SkarVeth memory (e.g. device serial)</source>
        <translation>Introduceți numele memoriei SkarVeth locale (de ex. seria aparatului)</translation>
    </message>
    <message>
        <source>Hydraulic Balancing</source>
        <extracomment>Applet title</extracomment>
        <translation>Echilibrare hidraulică</translation>
    </message>
    <message>
        <source>Close the bypass on the measurement device by turning the wheel to the right</source>
        <translation>Închideți bypassul aparatului de măsură rotind roata spre dreapta</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Mod expert</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Faza de măsurare a început</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Faza de măsurare s-a încheiat</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>A apărut o eroare în faza de măsurare. Încercați din nou.</translation>
    </message>
    <message>
        <source>Negative pressure difference</source>
        <translation>Presiune diferențială negativă</translation>
    </message>
    <message>
        <source>Have the measuring hoses been correctly connected to the system and measuring device?</source>
        <translation>Sunt furtunurile de măsură conectate corect la instalație și la aparat?</translation>
    </message>
    <message>
        <source>Is the valve flowing correctly?</source>
        <translation>Curge fluidul prin ventil în direcția corectă?</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Pasul 1</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>Setări de măsurare</translation>
    </message>
    <message>
        <source>The valve catalogue holds sample values, not the manufacturers&apos; figures. Check the Kvs value against the data sheet of the valve.</source>
        <translation>Catalogul de ventile conține valori exemplificative, nu datele producătorilor. Verificați valoarea Kvs în fișa tehnică a ventilului.</translation>
    </message>
    <message>
        <source>Select valve manufacturer</source>
        <translation>Selectați producătorul ventilului</translation>
    </message>
    <message>
        <source>Select valve type</source>
        <translation>Selectați tipul ventilului</translation>
    </message>
    <message>
        <source>Select valve design</source>
        <translation>Selectați execuția ventilului</translation>
    </message>
    <message>
        <source>Kvs value for flow measurement</source>
        <extracomment>Kvs = flow factor. Don&apos;t change until absolutely sure.</extracomment>
        <translation>Valoarea Kvs pentru măsurarea debitului</translation>
    </message>
    <message>
        <source>Minimum differential pressure [kPa]</source>
        <translation>Presiune diferențială minimă [kPa]</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Pasul 2</translation>
    </message>
    <message>
        <source>Connect measurement device to system</source>
        <translation>Conectați aparatul la instalație</translation>
    </message>
    <message>
        <source>Connect measurement device with system you want to test</source>
        <translation>Conectați aparatul de măsură la instalația de verificat</translation>
    </message>
    <message>
        <source>Step 3</source>
        <extracomment>Vent = Remove air from system</extracomment>
        <translation>Pasul 3</translation>
    </message>
    <message>
        <source>Vent the pressure system</source>
        <translation>Aerisiți sistemul sub presiune</translation>
    </message>
    <message>
        <source>Open the bypass on the measurement device by turning the wheel to the left</source>
        <translation>Deschideți bypassul aparatului de măsură rotind roata spre stânga</translation>
    </message>
    <message>
        <source>Wait until the connecting hoses are vented</source>
        <translation>Așteptați până când furtunurile de legătură sunt aerisite</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>Pasul 4</translation>
    </message>
    <message>
        <source>Set Zero Point</source>
        <translation>Setează punctul zero</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Punct zero</translation>
    </message>
    <message>
        <source>Please set the zero point while bypass is opened</source>
        <translation>Setați punctul zero cu bypassul deschis</translation>
    </message>
    <message>
        <source>Step 5</source>
        <translation>Pasul 5</translation>
    </message>
    <message>
        <source>Close bypass on measurement device</source>
        <translation>Închideți bypassul aparatului</translation>
    </message>
    <message>
        <source>Start the measurement</source>
        <translation>Porniți măsurarea</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Pregătiri</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Pregătire</translation>
    </message>
    <message>
        <source>Open all consumers</source>
        <translation>Deschideți toți consumatorii</translation>
    </message>
    <message>
        <source>Set the pump to proportional mode</source>
        <translation>Setați pompa în modul presiune proporțională</translation>
    </message>
    <message>
        <source>Preset all valves to a theoretical pressure loss of 10 kPa</source>
        <translation>Prereglați toate ventilele la o pierdere de presiune calculată de 10 kPa</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Măsurare</translation>
    </message>
    <message>
        <source>Valve settings</source>
        <translation>Setări ventil</translation>
    </message>
    <message>
        <source>Modify valve setting for correct flow measurement</source>
        <translation>Modificați setarea ventilului pentru măsurarea corectă a debitului</translation>
    </message>
    <message>
        <source>Current valve setting</source>
        <translation>Setarea curentă a ventilului</translation>
    </message>
    <message>
        <source>Current Kv value from valve setting</source>
        <translation>Valoarea Kv curentă din setarea ventilului</translation>
    </message>
    <message>
        <source>Start balancing by adjusting the flow of the valve</source>
        <translation>Începeți echilibrarea reglând debitul ventilului</translation>
    </message>
    <message>
        <source>Stop measurement when flow value is correct</source>
        <translation>Opriți măsurarea când debitul este corect</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presiune</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>Valve adjustment results</source>
        <translation>Rezultatele reglării ventilului</translation>
    </message>
    <message>
        <source>Enter results of valve adjustment</source>
        <translation>Introduceți rezultatele reglării ventilului</translation>
    </message>
    <message>
        <source>Manual volume flow</source>
        <translation>Debit volumic manual</translation>
    </message>
    <message>
        <source>Enter volume flow in [m³/h]</source>
        <translation>Introduceți debitul volumic în [m³/h]</translation>
    </message>
    <message>
        <source>Kvs value not valid</source>
        <translation>Valoare Kvs nevalidă</translation>
    </message>
    <message>
        <source>Please set a valid Kvs value before proceeding. Value must be greater than 0.</source>
        <translation>Setați o valoare Kvs validă înainte de a continua. Valoarea trebuie să fie mai mare decât 0.</translation>
    </message>
    <message>
        <source>The valve catalogue could not be read: no valve can be chosen. Enter the Kvs value of the valve by hand.</source>
        <translation>Catalogul de ventile nu a putut fi citit: nu se poate alege niciun ventil. Introduceți manual valoarea Kvs a ventilului.</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Nicio selecție</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valoare lipsă</translation>
    </message>
    <message>
        <source>Valve description</source>
        <translation>Descrierea ventilului</translation>
    </message>
    <message>
        <source>Manual flow value</source>
        <translation>Debit manual</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Producător</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Execuție</translation>
    </message>
    <message>
        <source>Kvs value</source>
        <translation>Valoare Kvs</translation>
    </message>
    <message>
        <source>Min diff. pressure</source>
        <translation>Pres. dif. min.</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Reglare</translation>
    </message>
</context>
<context>
    <name>Applet::HygieneFlushing</name>
    <message>
        <source>Hygiene Flushing</source>
        <translation>Spălare igienică</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Enter a number greater than 0</source>
        <translation>Introduceți un număr mai mare decât 0</translation>
    </message>
    <message>
        <source>Step 1: Measurement settings</source>
        <translation>Pasul 1: setări de măsurare</translation>
    </message>
    <message>
        <source>Water line type</source>
        <translation>Tipul conductei de apă</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Mod de măsurare</translation>
    </message>
    <message>
        <source>Maximum measurement volume [l]</source>
        <translation>Volum maxim de măsurare [l]</translation>
    </message>
    <message>
        <source>Maximum measurement duration [s]</source>
        <translation>Durată maximă de măsurare [s]</translation>
    </message>
    <message>
        <source>Temperature range for constancy [K]</source>
        <translation>Interval de temperatură pentru constanță [K]</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>Pasul 2: pornirea măsurării</translation>
    </message>
    <message>
        <source>Start hygiene flushing</source>
        <translation>Pornește spălarea igienică</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Mod expert</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>Volumul de măsurare a fost atins</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement volume has been reached</source>
        <translation>Măsurarea a fost oprită deoarece s-a atins volumul de măsurare introdus</translation>
    </message>
    <message>
        <source>Measurement duration reached</source>
        <translation>Durata de măsurare a fost atinsă</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement duration has been reached</source>
        <translation>Măsurarea a fost oprită deoarece s-a atins durata de măsurare introdusă</translation>
    </message>
    <message>
        <source>Temperature constancy reached</source>
        <translation>Constanța temperaturii a fost atinsă</translation>
    </message>
    <message>
        <source>Temperature constancy has been reached. Do you want to finish the measurement?</source>
        <translation>Constanța temperaturii a fost atinsă. Doriți să încheiați măsurarea?</translation>
    </message>
    <message>
        <source>Measurement is invalid because valid volume cannot be determinated</source>
        <translation>Măsurarea nu este validă deoarece nu se poate determina un volum valid</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatură</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Debit volumic</translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation>PWC (apă potabilă rece)</translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation>PWH (apă potabilă caldă)</translation>
    </message>
    <message>
        <source>NPW (non-potable water)</source>
        <translation>NPW (apă nepotabilă)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volum</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durată</translation>
    </message>
    <message>
        <source>Temperature constancy</source>
        <translation>Constanța temperaturii</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Informații suplimentare</translation>
    </message>
    <message>
        <source>Maximum volume</source>
        <translation>Volum maxim</translation>
    </message>
    <message>
        <source>Maximum duration</source>
        <translation>Durată maximă</translation>
    </message>
    <message>
        <source>Maximum temperature difference</source>
        <translation>Diferență maximă de temperatură</translation>
    </message>
</context>
<context>
    <name>Applet::LeakageRate</name>
    <message>
        <source>Leakage Rate Test</source>
        <translation>Test debit de scurgere</translation>
    </message>
    <message>
        <source>Start process</source>
        <translation>Pornește procesul</translation>
    </message>
    <message>
        <source>Confirm changes</source>
        <translation>Confirmă modificările</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>Oprește măsurarea</translation>
    </message>
    <message>
        <source>Assume volume</source>
        <translation>Preia volumul</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Renunță la modificări</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>Anulează măsurarea</translation>
    </message>
    <message>
        <source>Restart measurement</source>
        <translation>Repornește măsurarea</translation>
    </message>
    <message>
        <source>Enter your reference volume</source>
        <translation>Introduceți volumul de referință</translation>
    </message>
    <message>
        <source>Change the line volume by removing the reference volume (carefully pull the syringe) and confirm</source>
        <translation>Modificați volumul conductei extrăgând volumul de referință (trageți cu grijă seringa) și confirmați</translation>
    </message>
    <message>
        <source>Wait for compensation time</source>
        <translation>Așteptați timpul de compensare</translation>
    </message>
    <message>
        <source>Accept measurement or restart</source>
        <translation>Acceptați măsurarea sau reporniți</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>For correct measurement a valid line volume is needed!</source>
        <translation>Pentru o măsurare corectă este necesar un volum valid al conductei!</translation>
    </message>
    <message>
        <source>Stabilization phase started</source>
        <translation>Faza de stabilizare a început</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Faza de măsurare a început</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Faza de măsurare s-a încheiat</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>A apărut o eroare în faza de stabilizare. Încercați din nou.</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>A apărut o eroare în faza de măsurare. Încercați din nou.</translation>
    </message>
    <message>
        <source>Volume determination ended</source>
        <translation>Determinarea volumului s-a încheiat</translation>
    </message>
    <message>
        <source>Volume determination is not possible! Pressure difference is too low.</source>
        <translation>Determinarea volumului nu este posibilă! Diferența de presiune este prea mică.</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presiune</translation>
    </message>
    <message>
        <source>Volume determination</source>
        <translation>Determinarea volumului</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durată</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Start pressure [hPa]</source>
        <translation>Presiune inițială [hPa]</translation>
    </message>
    <message>
        <source>End pressure [hPa]</source>
        <translation>Presiune finală [hPa]</translation>
    </message>
    <message>
        <source>Determined gas line volume [l]</source>
        <translation>Volumul determinat al conductei de gaz [l]</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Pasul 1: setarea punctului zero</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Punct zero</translation>
    </message>
    <message>
        <source>Open the impression valve on the measuring device before setting the zero point</source>
        <translation>Deschideți ventilul de presiune al aparatului înainte de a seta punctul zero</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Setați punctul zero cât timp aparatul de măsură nu este sub presiune</translation>
    </message>
    <message>
        <source>Step 2: Apply test pressure</source>
        <translation>Pasul 2: aplicarea presiunii de probă</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>Selectați mediul de probă</translation>
    </message>
    <message>
        <source>Choose operating pressure from list</source>
        <translation>Alegeți presiunea de lucru din listă</translation>
    </message>
    <message>
        <source>Test pressure [hPa]</source>
        <translation>Presiune de probă [hPa]</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>Conectați aparatul de măsură la instalația de verificat</translation>
    </message>
    <message>
        <source>Apply test pressure to system and start measurement</source>
        <translation>Aplicați presiunea de probă în instalație și porniți măsurarea</translation>
    </message>
    <message>
        <source>Step 3: Volume determination</source>
        <translation>Pasul 3: determinarea volumului</translation>
    </message>
    <message>
        <source>Please choose between manual volume input or automatic volume determination of the gas line</source>
        <translation>Alegeți între introducerea manuală a volumului și determinarea automată a volumului conductei de gaz</translation>
    </message>
    <message>
        <source>Manual volume input</source>
        <translation>Introducere manuală a volumului</translation>
    </message>
    <message>
        <source>Automatic volume determination</source>
        <translation>Determinare automată a volumului</translation>
    </message>
    <message>
        <source>Gas line volume [l]</source>
        <translation>Volumul conductei de gaz [l]</translation>
    </message>
    <message>
        <source>Reference volume [ml]</source>
        <translation>Volum de referință [ml]</translation>
    </message>
    <message>
        <source>Step 4: Measurement settings</source>
        <translation>Pasul 4: setări de măsurare</translation>
    </message>
    <message>
        <source>After automatic volume determination add the formerly removed reference volume again to the line volume (carefully push the syringe)</source>
        <translation>După determinarea automată a volumului, readăugați în conductă volumul de referință extras anterior (împingeți cu grijă seringa)</translation>
    </message>
    <message>
        <source>Stabilization Time [min]</source>
        <translation>Timp de stabilizare [min]</translation>
    </message>
    <message>
        <source>Measurement Time [min]</source>
        <translation>Timp de măsurare [min]</translation>
    </message>
    <message>
        <source>Reference operating pressure [hPa]</source>
        <translation>Presiune de lucru de referință [hPa]</translation>
    </message>
    <message>
        <source>Step 5: Start measurement</source>
        <translation>Pasul 5: pornirea măsurării</translation>
    </message>
    <message>
        <source>Start leakage rate test</source>
        <translation>Pornește testul debitului de scurgere</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Pregătiri</translation>
    </message>
    <message>
        <source>Preparation data</source>
        <translation>Date de pregătire</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilizare</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omite</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Măsurare</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aer</translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation>Gaz natural</translation>
    </message>
    <message>
        <source>Unlimited usability</source>
        <translation>Utilizabil fără restricții</translation>
    </message>
    <message>
        <source>Reduced usability (check system within 4 weeks)</source>
        <translation>Utilizabil cu restricții (verificați instalația în 4 săptămâni)</translation>
    </message>
    <message>
        <source>No usability (system must be taken out of operation immediately)</source>
        <translation>Neutilizabil (instalația trebuie scoasă imediat din funcțiune)</translation>
    </message>
    <message>
        <source>Start pressure</source>
        <translation>Presiune inițială</translation>
    </message>
    <message>
        <source>No result</source>
        <translation>Niciun rezultat</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>Presiune finală</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Informații suplimentare</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Mediu de probă</translation>
    </message>
    <message>
        <source>Reference operating pressure</source>
        <translation>Presiune de lucru de referință</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>Timp de stabilizare</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Timp de măsurare</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>Timp maxim de stabilizare</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>Timp maxim de măsurare</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valoare lipsă</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Valoare nevalidă</translation>
    </message>
</context>
<context>
    <name>Applet::LoadTest</name>
    <message>
        <source>Load Test</source>
        <translation>Probă de rezistență</translation>
    </message>
</context>
<context>
    <name>Applet::NormativePressureTests</name>
    <message>
        <source>Normative pressure tests</source>
        <translation>Probe de presiune normative</translation>
    </message>
    <message>
        <source>Pressure test preparations</source>
        <translation>Pregătirea probei de presiune</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Enter a valid test pressure before starting.</source>
        <translation>Introduceți o presiune de probă validă înainte de pornire.</translation>
    </message>
    <message>
        <source>Before continuing apply selected test pressure to pressure system!</source>
        <translation>Înainte de a continua, aplicați presiunea de probă selectată în sistem!</translation>
    </message>
    <message>
        <source>%1 preparations</source>
        <translation>Pregătire: %1</translation>
    </message>
    <message>
        <source>nominal size</source>
        <translation>diametru nominal</translation>
    </message>
    <message>
        <source>line material</source>
        <translation>material conductă</translation>
    </message>
    <message>
        <source>pipelines</source>
        <translation>conducte</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Selectați %1</translation>
    </message>
    <message>
        <source>Before removing the hoses, carefully release the pressure in the system</source>
        <translation>Înainte de a scoate furtunurile, eliberați cu grijă presiunea din sistem</translation>
    </message>
    <message>
        <source>Field of usage</source>
        <translation>Domeniu de utilizare</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Mediu de probă</translation>
    </message>
    <message>
        <source>Operating pressure</source>
        <translation>Presiune de lucru</translation>
    </message>
    <message>
        <source>Select operating pressure</source>
        <translation>Selectați presiunea de lucru</translation>
    </message>
    <message>
        <source>Test pressure</source>
        <translation>Presiune de probă</translation>
    </message>
    <message>
        <source>Default is</source>
        <translation>Implicit este</translation>
    </message>
    <message>
        <source>enter valid value</source>
        <translation>introduceți o valoare validă</translation>
    </message>
    <message>
        <source>value valid</source>
        <translation>valoare validă</translation>
    </message>
    <message>
        <source>Pressurize system with set test pressure: %1</source>
        <translation>Aplicați în sistem presiunea de probă setată: %1</translation>
    </message>
    <message>
        <source>Start measurement after applying test pressure</source>
        <translation>Porniți măsurarea după aplicarea presiunii de probă</translation>
    </message>
    <message>
        <source>Select field of usage</source>
        <translation>Selectați domeniul de utilizare</translation>
    </message>
    <message>
        <source>Select pressure test for %1</source>
        <translation>Selectați proba de presiune pentru %1</translation>
    </message>
    <message>
        <source>Device status</source>
        <translation>Starea aparatului</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selectează</translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation>Gaz natural</translation>
    </message>
    <message>
        <source>Drinking water dry</source>
        <translation>Apă potabilă, probă uscată</translation>
    </message>
    <message>
        <source>Drinking water wet</source>
        <translation>Apă potabilă, probă umedă</translation>
    </message>
    <message>
        <source>Heating and cooling systems dry</source>
        <translation>Instalații de încălzire și răcire, probă uscată</translation>
    </message>
    <message>
        <source>Heating and cooling systems wet</source>
        <translation>Instalații de încălzire și răcire, probă umedă</translation>
    </message>
    <message>
        <source>Water pipe dry</source>
        <translation>Conductă de apă, probă uscată</translation>
    </message>
    <message>
        <source>Water pipe wet</source>
        <translation>Conductă de apă, probă umedă</translation>
    </message>
    <message>
        <source>LPG systems</source>
        <translation>Instalații GPL</translation>
    </message>
    <message>
        <source>DVGW TRGI load test</source>
        <translation>DVGW TRGI probă de rezistență</translation>
    </message>
    <message>
        <source>DVGW TRGI tightness test</source>
        <translation>DVGW TRGI probă de etanșeitate</translation>
    </message>
    <message>
        <source>SVGW-G2 pressure measurement</source>
        <translation>SVGW-G2 măsurarea presiunii</translation>
    </message>
    <message>
        <source>ÖVGW-G K63 tightness test</source>
        <translation>ÖVGW-G K63 probă de etanșeitate</translation>
    </message>
    <message>
        <source>ZVSHK tightness test dry</source>
        <translation>ZVSHK probă de etanșeitate, uscată</translation>
    </message>
    <message>
        <source>ZVSHK load test dry</source>
        <translation>ZVSHK probă de rezistență, uscată</translation>
    </message>
    <message>
        <source>SVGW tightness test</source>
        <translation>SVGW probă de etanșeitate</translation>
    </message>
    <message>
        <source>ZVSHK solidity test wet</source>
        <translation>ZVSHK probă de rezistență, umedă</translation>
    </message>
    <message>
        <source>ZVSHK tightness test wet</source>
        <translation>ZVSHK probă de etanșeitate, umedă</translation>
    </message>
    <message>
        <source>SVGW solidity test</source>
        <translation>SVGW probă de rezistență</translation>
    </message>
    <message>
        <source>SVGW end test</source>
        <translation>SVGW probă finală</translation>
    </message>
    <message>
        <source>BTGA tightness test dry</source>
        <translation>BTGA probă de etanșeitate, uscată</translation>
    </message>
    <message>
        <source>BTGA load test dry</source>
        <translation>BTGA probă de rezistență, uscată</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test dry</source>
        <translation>DIN EN 1264-4 probă de etanșeitate, uscată</translation>
    </message>
    <message>
        <source>Suissetec tightness test</source>
        <translation>Suissetec probă de etanșeitate</translation>
    </message>
    <message>
        <source>Suissetec solidity test</source>
        <translation>Suissetec probă de rezistență</translation>
    </message>
    <message>
        <source>BTGA load test wet</source>
        <translation>BTGA probă de rezistență, umedă</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test wet</source>
        <translation>DIN EN 1264-4 probă de etanșeitate, umedă</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 load test dry</source>
        <translation>ÖN B 2531:2019 probă de rezistență, uscată</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 tightness test dry</source>
        <translation>ÖN B 2531:2019 probă de etanșeitate, uscată</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 probă de presiune, umedă</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / EN 806-4:2010 probă de presiune, umedă</translation>
    </message>
    <message>
        <source>DVFG-TRF solidity test</source>
        <translation>DVFG-TRF probă de rezistență</translation>
    </message>
    <message>
        <source>DVFG-TRF tightness test</source>
        <translation>DVFG-TRF probă de etanșeitate</translation>
    </message>
    <message>
        <source>air</source>
        <translation>aer</translation>
    </message>
    <message>
        <source>inert gas</source>
        <translation>gaz inert</translation>
    </message>
    <message>
        <source>water</source>
        <translation>apă</translation>
    </message>
    <message>
        <source>propane</source>
        <translation>propan</translation>
    </message>
    <message>
        <source>&lt; 100l</source>
        <translation>&lt; 100l</translation>
    </message>
    <message>
        <source>&gt;= 100l &lt; 200l</source>
        <translation>&gt;= 100l &lt; 200l</translation>
    </message>
    <message>
        <source>&gt;= 200l</source>
        <translation>&gt;= 200l</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Oțel</translation>
    </message>
    <message>
        <source>PE</source>
        <translation>PE</translation>
    </message>
    <message>
        <source>Supply line per 1m³</source>
        <translation>Conductă de distribuție per 1m³</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (10 min)</source>
        <translation>Branșament &lt; 0,4m³ (10 min)</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (60 min)</source>
        <translation>Branșament &lt; 0,4m³ (60 min)</translation>
    </message>
    <message>
        <source>2 + MOP</source>
        <translation>2 + MOP</translation>
    </message>
    <message>
        <source>&gt;= 200l &lt; 300l</source>
        <translation>&gt;= 200l &lt; 300l</translation>
    </message>
    <message>
        <source>&gt;= 300l &lt; 400l</source>
        <translation>&gt;= 300l &lt; 400l</translation>
    </message>
    <message>
        <source>&gt;= 400l &lt; 500l</source>
        <translation>&gt;= 400l &lt; 500l</translation>
    </message>
    <message>
        <source>&gt;= 500l</source>
        <translation>&gt;= 500l</translation>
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
        <translation>&lt; 50l</translation>
    </message>
    <message>
        <source>&gt;= 50l &lt; 100l</source>
        <translation>&gt;= 50l &lt; 100l</translation>
    </message>
    <message>
        <source>&gt;= 100l &lt; 150l</source>
        <translation>&gt;= 100l &lt; 150l</translation>
    </message>
    <message>
        <source>&gt;= 150l &lt; 200l</source>
        <translation>&gt;= 150l &lt; 200l</translation>
    </message>
    <message>
        <source>&gt;= 200l &lt; 250l</source>
        <translation>&gt;= 200l &lt; 250l</translation>
    </message>
    <message>
        <source>&gt;= 250l &lt; 300l</source>
        <translation>&gt;= 250l &lt; 300l</translation>
    </message>
    <message>
        <source>&gt;= 300l &lt; 350l</source>
        <translation>&gt;= 300l &lt; 350l</translation>
    </message>
    <message>
        <source>&gt;= 350l &lt; 400l</source>
        <translation>&gt;= 350l &lt; 400l</translation>
    </message>
    <message>
        <source>operating pressure, max 6 bar</source>
        <translation>presiune de lucru, max. 6 bar</translation>
    </message>
    <message>
        <source>Metal, multilayer composite and PVC piping</source>
        <translation>Conducte din metal, multistrat și PVC</translation>
    </message>
    <message>
        <source>PP, PE, PE-X, PB pipelines (as well as combined metal and multilayer composite pipelines)</source>
        <translation>Conducte din PP, PE, PE-X, PB (precum și conducte combinate din metal și multistrat)</translation>
    </message>
    <message>
        <source>operating pressure</source>
        <translation>presiune de lucru</translation>
    </message>
    <message>
        <source>1.3 x max. operating pressure</source>
        <translation>1,3 x presiunea de lucru max.</translation>
    </message>
    <message>
        <source>Pipelines not buried</source>
        <translation>Conducte neîngropate</translation>
    </message>
    <message>
        <source>Pipelines partially or completely buried</source>
        <translation>Conducte îngropate parțial sau complet</translation>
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
        <translation>Pierdere de presiune</translation>
    </message>
</context>
<context>
    <name>Applet::Pressure</name>
    <message>
        <source>Pressure</source>
        <translation>Presiune</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Punct zero</translation>
    </message>
</context>
<context>
    <name>Applet::ProjectManagementApplet</name>
    <message>
        <source>Project Management</source>
        <extracomment>Applet title</extracomment>
        <translation>Gestionare proiecte</translation>
    </message>
</context>
<context>
    <name>Applet::Pyrovane</name>
    <message>
        <source>Water in device</source>
        <translation>Apă în aparat</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>În carcasa aparatului de măsură a pătruns apă. Trimiteți aparatul pentru verificare la cel mai apropiat partener de service.</translation>
    </message>
    <message>
        <source>Pyrovane R2/R2x</source>
        <translation>Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatură</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Debit volumic</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valoare lipsă</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volum</translation>
    </message>
    <message>
        <source>Q-flow</source>
        <translation>Flux termic</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Timp de măsurare</translation>
    </message>
    <message>
        <source>Temperature end</source>
        <translation>Temperatură finală</translation>
    </message>
    <message>
        <source>Temperature start</source>
        <translation>Temperatură inițială</translation>
    </message>
</context>
<context>
    <name>Applet::QRCode</name>
    <message>
        <source>QR%1Code</source>
        <translation>Cod%1QR</translation>
    </message>
    <message>
        <source>QORBs®%1device</source>
        <translation>QORBs®%1aparat</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scaner</translation>
    </message>
    <message>
        <source>The camera scanner could not be loaded. Please install the program again.</source>
        <translation>Scanerul camerei nu a putut fi încărcat. Reinstalați programul.</translation>
    </message>
    <message>
        <source>Hold the QR code of the measuring instrument in front of the camera.</source>
        <translation>Țineți codul QR al aparatului de măsură în fața camerei.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Fill in your reason for the service request</source>
        <translation>Completați motivul solicitării de service</translation>
    </message>
    <message>
        <source>Share the information as pdf file</source>
        <translation>Partajați informațiile ca fișier PDF</translation>
    </message>
    <message>
        <source>Send the pdf file to your local service partner</source>
        <translation>Trimiteți fișierul PDF partenerului de service local</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partajează</translation>
    </message>
    <message>
        <source>QORBs®%1device is not supported by this applet. Please use our app &quot;Tamvorin pulse&quot; instead.</source>
        <translation>QORBs®%1aparatele nu sunt acceptate de această aplicație. Folosiți în schimb aplicația noastră &quot;Tamvorin pulse&quot;.</translation>
    </message>
    <message>
        <source>SkarVeth measurement devices are not supported by this applet. Please use our app &quot;Tamvorin link&quot; instead.</source>
        <translation>Aparatele de măsură SkarVeth nu sunt acceptate de această aplicație. Folosiți în schimb aplicația noastră &quot;Tamvorin link&quot;.</translation>
    </message>
    <message>
        <source>QR Code not compatible with this applet.</source>
        <translation>Codul QR nu este compatibil cu această aplicație.</translation>
    </message>
    <message>
        <source>QR Code error</source>
        <translation>Eroare cod QR</translation>
    </message>
</context>
<context>
    <name>Applet::RemoteControl</name>
    <message>
        <source>Remote Control</source>
        <translation>Telecomandă</translation>
    </message>
</context>
<context>
    <name>Applet::Settings</name>
    <message>
        <source>Settings</source>
        <extracomment>Applet title</extracomment>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Service company values saved</source>
        <translation>Datele firmei de service au fost salvate</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Firmă de service</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>Import/export bază de date</translation>
    </message>
    <message>
        <source>Logo size and format</source>
        <translation>Dimensiunea și formatul siglei</translation>
    </message>
    <message>
        <source>Max. size: 45 x 11 mm (auto scale for bigger logos)</source>
        <translation>Dimensiune max.: 45 x 11 mm (siglele mai mari se scalează automat)</translation>
    </message>
    <message>
        <source>Image formats: BMP, JPG, PNG</source>
        <translation>Formate imagine: BMP, JPG, PNG</translation>
    </message>
    <message>
        <source>The signature could not be saved; the signature saved before stays.</source>
        <translation>Semnătura nu a putut fi salvată; se păstrează semnătura salvată anterior.</translation>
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
        <translation>Date</translation>
    </message>
    <message>
        <source>graph data</source>
        <translation>date grafic</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Salvat ca %1</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Deschide folderul</translation>
    </message>
    <message>
        <source>Data Console</source>
        <translation>Consolă de date</translation>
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
        <translation>Program de măsurare</translation>
    </message>
</context>
<context>
    <name>Applet::Temperature</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatură</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>(T2 - T1)</source>
        <translation>(T2 - T1)</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valoare lipsă</translation>
    </message>
</context>
<context>
    <name>Applet::TemperatureProfile</name>
    <message>
        <source>Temperature profile</source>
        <translation>Profil de temperatură</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>The Pyrovane R2/R2x should be rinsed again with cold water from the previous tapping point after EVERY PWH measurement</source>
        <translation>Pyrovane R2/R2x trebuie clătit din nou cu apă rece de la punctul de consum anterior după FIECARE măsurare PWH</translation>
    </message>
    <message>
        <source>Start conditions</source>
        <translation>Condiții de pornire</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>Țineți Pyrovane R2/R2x vertical sub punctul de consum</translation>
    </message>
    <message>
        <source>Slightly turn on the cold water at the tapping point and press the &quot;Start PWC measurement&quot; button to start the measurement.</source>
        <translation>Deschideți puțin apa rece la punctul de consum și apăsați butonul „Pornește măsurarea PWC” pentru a porni măsurarea.</translation>
    </message>
    <message>
        <source>Alternatively, the power button on the Pyrovane R2/R2x can be used to start the measurement</source>
        <translation>Alternativ, măsurarea poate fi pornită cu butonul de pornire al Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Then turn on the cold water fully at the tapping point</source>
        <translation>Apoi deschideți complet apa rece la punctul de consum</translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation>PWC (apă potabilă rece)</translation>
    </message>
    <message>
        <source>Start PWH</source>
        <translation>Pornește PWH</translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation>PWH (apă potabilă caldă)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>PWC measurement started</source>
        <translation>Măsurarea PWC a pornit</translation>
    </message>
    <message>
        <source>PWH measurement started</source>
        <translation>Măsurarea PWH a pornit</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Faza de măsurare s-a încheiat</translation>
    </message>
    <message>
        <source>An error occured during cold water measurement. Please try again.</source>
        <translation>A apărut o eroare la măsurarea apei reci. Încercați din nou.</translation>
    </message>
    <message>
        <source>An error occured during hot water measurement. Please try again.</source>
        <translation>A apărut o eroare la măsurarea apei calde. Încercați din nou.</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>Volumul de măsurare a fost atins</translation>
    </message>
    <message>
        <source>5 liters have been reached</source>
        <translation>S-au atins 5 litri</translation>
    </message>
    <message>
        <source>To start the PWH (hot water) measurement, slightly turn on the hot water and press the &quot;Start PWH measurement&quot; button</source>
        <translation>Pentru a porni măsurarea PWH (apă caldă), deschideți puțin apa caldă și apăsați butonul „Pornește măsurarea PWH”</translation>
    </message>
    <message>
        <source>Alternatively, press the power button on the Pyrovane R2/R2x</source>
        <translation>Alternativ, apăsați butonul de pornire al Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Then turn on the hot water fully at the tapping point</source>
        <translation>Apoi deschideți complet apa caldă la punctul de consum</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>Atenție, pericol de opărire cu apa care iese</translation>
    </message>
    <message>
        <source>Press the &quot;Stop measurement&quot; button to end the measurement</source>
        <translation>Apăsați butonul „Oprește măsurarea” pentru a încheia măsurarea</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatură</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Debit volumic</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuă</translation>
    </message>
    <message>
        <source>Cold water temperature</source>
        <translation>Temperatura apei reci</translation>
    </message>
    <message>
        <source>Hot water temperature</source>
        <translation>Temperatura apei calde</translation>
    </message>
    <message>
        <source>Temperature at %1 l</source>
        <translation>Temperatura la %1 l</translation>
    </message>
    <message>
        <source>Duration for %1 l</source>
        <translation>Durata pentru %1 l</translation>
    </message>
    <message>
        <source>Temperature after 30s</source>
        <translation>Temperatura după 30 s</translation>
    </message>
</context>
<context>
    <name>Applet::ThermalDisinfection</name>
    <message>
        <source>Thermal disinfection</source>
        <translation>Dezinfecție termică</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Step 1: Preparations</source>
        <translation>Pasul 1: pregătiri</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>Țineți Pyrovane R2/R2x vertical sub punctul de consum</translation>
    </message>
    <message>
        <source>Turn the water tap on hot</source>
        <translation>Treceți robinetul pe cald</translation>
    </message>
    <message>
        <source>Turn on the hot water and start the measurement</source>
        <translation>Deschideți apa caldă și porniți măsurarea</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>Atenție, pericol de opărire cu apa care iese</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>Pasul 2: pornirea măsurării</translation>
    </message>
    <message>
        <source>Thermal disinfection requires a water temperature of 70 °C and a rinsing time of 3 minutes</source>
        <translation>Dezinfecția termică necesită o temperatură a apei de 70 °C și un timp de clătire de 3 minute</translation>
    </message>
    <message>
        <source>Start thermal disinfection</source>
        <translation>Pornește dezinfecția termică</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatură</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Debit volumic</translation>
    </message>
    <message>
        <source>Thermal disinfection complete</source>
        <translation>Dezinfecție termică încheiată</translation>
    </message>
    <message>
        <source>Thermal disinfection minimum duration has been reached. Do you want to finish the measurement?</source>
        <translation>Durata minimă a dezinfecției termice a fost atinsă. Doriți să încheiați măsurarea?</translation>
    </message>
    <message>
        <source>Water in device</source>
        <translation>Apă în aparat</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>În carcasa aparatului de măsură a pătruns apă. Trimiteți aparatul pentru verificare la cel mai apropiat partener de service.</translation>
    </message>
    <message>
        <source>Duration from</source>
        <translation>Durată de la</translation>
    </message>
</context>
<context>
    <name>Applet::Tightness</name>
    <message>
        <source>Stabilization phase started</source>
        <translation>Faza de stabilizare a început</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Faza de măsurare a început</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Faza de măsurare s-a încheiat</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>A apărut o eroare în faza de stabilizare. Încercați din nou.</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>A apărut o eroare în faza de măsurare. Încercați din nou.</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Mod expert</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presiune</translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <translation>
            <numerusform>minut</numerusform>
            <numerusform>minute</numerusform>
            <numerusform>de minute</numerusform>
        </translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Pasul 1: setarea punctului zero</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Punct zero</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Setați punctul zero cât timp aparatul de măsură nu este sub presiune</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>Pasul 2: setări de măsurare</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>Selectați mediul de probă</translation>
    </message>
    <message>
        <source>Select line volume</source>
        <translation>Selectați volumul conductei</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>Timp de stabilizare</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Timp de măsurare</translation>
    </message>
    <message>
        <source>Allowed Pressure Loss</source>
        <translation>Pierdere de presiune admisă</translation>
    </message>
    <message>
        <source>Step 3: Connect device to system</source>
        <translation>Pasul 3: conectarea aparatului la instalație</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>Conectați aparatul de măsură la instalația de verificat</translation>
    </message>
    <message>
        <source>Step 4: Pressurize</source>
        <translation>Pasul 4: punerea sub presiune</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilizare</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omite</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Măsurare</translation>
    </message>
    <message>
        <source>Tightness Test</source>
        <translation>Probă de etanșeitate</translation>
    </message>
    <message>
        <source>Select test object</source>
        <translation>Selectați obiectul de probă</translation>
    </message>
    <message>
        <source>Pressurize System and start measurement</source>
        <translation>Puneți instalația sub presiune și porniți măsurarea</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Pregătiri</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Informații suplimentare</translation>
    </message>
    <message>
        <source>Drinking water pipe</source>
        <translation>Conductă de apă potabilă</translation>
    </message>
    <message>
        <source>Heating pipe</source>
        <translation>Conductă de încălzire</translation>
    </message>
    <message>
        <source>Underfloor heating</source>
        <translation>Încălzire prin pardoseală</translation>
    </message>
    <message>
        <source>Gas pipe</source>
        <translation>Conductă de gaz</translation>
    </message>
    <message>
        <source>Oil pipe</source>
        <translation>Conductă de motorină</translation>
    </message>
    <message>
        <source>Sewage pipe</source>
        <translation>Conductă de canalizare</translation>
    </message>
    <message>
        <source>Solar pipe</source>
        <translation>Conductă solară</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aer</translation>
    </message>
    <message>
        <source>Inert gas</source>
        <translation>Gaz inert</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Apă</translation>
    </message>
    <message>
        <source>&lt; 100l</source>
        <translation>&lt; 100l</translation>
    </message>
    <message>
        <source>&gt;= 100l &lt; 200l</source>
        <translation>&gt;= 100l &lt; 200l</translation>
    </message>
    <message>
        <source>&gt;= 200l</source>
        <translation>&gt;= 200l</translation>
    </message>
    <message>
        <source>Start pressure</source>
        <translation>Presiune inițială</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>Presiune finală</translation>
    </message>
    <message>
        <source>Line volume</source>
        <translation>Volumul conductei</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valoare lipsă</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>Timp maxim de stabilizare</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>Timp maxim de măsurare</translation>
    </message>
    <message>
        <source>Test object</source>
        <translation>Obiect de probă</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Mediu de probă</translation>
    </message>
</context>
<context>
    <name>Applet::Tutorial</name>
    <message>
        <source>Back to overview</source>
        <translation>Înapoi la prezentare</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <extracomment>Applet title</extracomment>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Prezentare generală</translation>
    </message>
    <message>
        <source>Connect QORBs</source>
        <translation>Conectare QORBs</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>Schimbare unitate</translation>
    </message>
    <message>
        <source>Share data</source>
        <translation>Partajare date</translation>
    </message>
    <message>
        <source>For switching on, press and hold down for two seconds the multi-purpose key of the QORBs device.</source>
        <translation>Pentru pornire, țineți apăsată timp de două secunde tasta multifuncțională a aparatului QORBs.</translation>
    </message>
    <message>
        <source>The flashing blue LED indicates the search for a Bluetooth Smart connection.</source>
        <translation>LED-ul albastru intermitent indică căutarea unei conexiuni Bluetooth Smart.</translation>
    </message>
    <message>
        <source>Choose your type of measurement device.</source>
        <translation>Alegeți tipul aparatului de măsură.</translation>
    </message>
    <message>
        <source>Start search for the device. The QORBs must be on while the search is running.</source>
        <translation>Porniți căutarea aparatului. QORBs trebuie să fie pornit în timpul căutării.</translation>
    </message>
    <message>
        <source>Select the required QORBs. When the connection is established, the colour of the LED at the QORBs LED changes from blue to green.</source>
        <translation>Selectați QORBs dorit. După stabilirea conexiunii, culoarea LED-ului QORBs se schimbă din albastru în verde.</translation>
    </message>
    <message>
        <source>Start the required measurement applet.</source>
        <translation>Porniți aplicația de măsurare dorită.</translation>
    </message>
    <message>
        <source>To change the unit, select the menu &quot;Change units&quot;.</source>
        <translation>Pentru a schimba unitatea, selectați meniul &quot;Schimbă unitățile&quot;.</translation>
    </message>
    <message>
        <source>Choose the required unit.</source>
        <translation>Alegeți unitatea dorită.</translation>
    </message>
    <message>
        <source>When you finished your measurement, switch to the &quot;Share&quot; page of your applet to share your measurement data.</source>
        <translation>După terminarea măsurării, treceți la pagina &quot;Partajează&quot; a aplicației pentru a partaja datele de măsurare.</translation>
    </message>
    <message>
        <source>On the &quot;Share&quot; page, you can open further sections to enter details of your company, your customer or the measurement location.</source>
        <translation>Pe pagina &quot;Partajează&quot; puteți deschide alte secțiuni pentru a introduce detalii despre firma dvs., client sau locația măsurării.</translation>
    </message>
    <message>
        <source>In the section &quot;Service Company&quot;, you can enter details of your company, add your company&apos;s logo and your own signature.</source>
        <translation>În secțiunea &quot;Firmă de service&quot; puteți introduce detalii despre firma dvs., adăuga sigla firmei și semnătura proprie.</translation>
    </message>
    <message>
        <source>In the sections &quot;Customer&quot; and &quot;Location&quot;, you can enter details of your customer and the measurement location.</source>
        <translation>În secțiunile &quot;Client&quot; și &quot;Locație&quot; puteți introduce detalii despre client și locația măsurării.</translation>
    </message>
    <message>
        <source>In the section &quot;Measurement&quot;, you can add a comment, ask for a customer signature before the final export or add an additional photo to your measurement report.</source>
        <translation>În secțiunea &quot;Măsurare&quot; puteți adăuga un comentariu, solicita semnătura clientului înainte de exportul final sau adăuga o fotografie suplimentară la raportul de măsurare.</translation>
    </message>
    <message>
        <source>Finally, press the &quot;Share&quot; button to create and share your report.</source>
        <translation>La final, apăsați butonul &quot;Partajează&quot; pentru a crea și partaja raportul.</translation>
    </message>
</context>
<context>
    <name>Applet::WaterQuality</name>
    <message>
        <source>Water Quality</source>
        <extracomment>Applet title</extracomment>
        <translation>Calitatea apei</translation>
    </message>
    <message>
        <source>Untreated water</source>
        <translation>Apă netratată</translation>
    </message>
    <message>
        <source>Softened water</source>
        <translation>Apă dedurizată</translation>
    </message>
    <message>
        <source>Demineralised water</source>
        <translation>Apă demineralizată</translation>
    </message>
    <message>
        <source>pH increase</source>
        <translation>Creșterea pH-ului</translation>
    </message>
    <message>
        <source>Chemical additives</source>
        <translation>Aditivi chimici</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Necunoscut</translation>
    </message>
    <message>
        <source>Calibrated PTS value approaches the valid limit. The pH measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Valoarea PTS calibrată se apropie de limita validă. Măsurarea pH poate afișa valori eronate. Doriți să repetați calibrarea?</translation>
    </message>
    <message>
        <source>Calibrated K-Factor low approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Factorul K inferior calibrat se apropie de limita validă. Măsurarea EC poate afișa valori eronate. Doriți să repetați calibrarea?</translation>
    </message>
    <message>
        <source>Calibrated K-Factor high approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Factorul K superior calibrat se apropie de limita validă. Măsurarea EC poate afișa valori eronate. Doriți să repetați calibrarea?</translation>
    </message>
    <message>
        <source>PTS value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>Valoarea PTS este în afara domeniului! Fie senzorul este uzat, fie calibrarea nu a reușit. Pentru siguranță, calibrați din nou aparatul.</translation>
    </message>
    <message>
        <source>K-Factor low is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>Factorul K inferior este în afara domeniului! Fie senzorul este uzat, fie calibrarea nu a reușit. Pentru siguranță, calibrați din nou aparatul.</translation>
    </message>
    <message>
        <source>K-Factor high value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>Valoarea factorului K superior este în afara domeniului! Fie senzorul este uzat, fie calibrarea nu a reușit. Pentru siguranță, calibrați din nou aparatul.</translation>
    </message>
    <message>
        <source>EC calibration value is completely outside the defined range! The measuring device must be reset to factory default. Please renew your calibration fluid before performing the next calibration after factory reset. If the error persists, the pH / EC sensor has been used up and must be replaced.</source>
        <translation>Valoarea de calibrare EC este complet în afara domeniului definit! Aparatul de măsură trebuie resetat la setările din fabrică. După resetare, înlocuiți lichidul de calibrare înainte de următoarea calibrare. Dacă eroarea persistă, senzorul pH/EC este uzat și trebuie înlocuit.</translation>
    </message>
    <message>
        <source>calibration was not possible due to wrong calibration fluid. Please renew your calibration fluid before performing the next calibration. If the error persists, the pH/EC sensor has been used up and must be replaced.</source>
        <translation>calibrarea nu a fost posibilă din cauza lichidului de calibrare greșit. Înlocuiți lichidul de calibrare înainte de următoarea calibrare. Dacă eroarea persistă, senzorul pH/EC este uzat și trebuie înlocuit.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>You cannot change operation mode! Calibration is in progress!</source>
        <translation>Nu puteți schimba modul de funcționare! Calibrarea este în curs!</translation>
    </message>
    <message>
        <source>Calibration is not possible! Currently no %1 connected!</source>
        <translation>Calibrarea nu este posibilă! În prezent nu este conectat niciun %1!</translation>
    </message>
    <message>
        <source>You cannot change mode! Operation is in progress!</source>
        <translation>Nu puteți schimba modul! O operație este în curs!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>%1 calibration ended with error! Try again.</source>
        <translation>Calibrarea %1 s-a încheiat cu eroare! Încercați din nou.</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>valid</translation>
    </message>
    <message>
        <source>%1 calibration succesful!</source>
        <translation>Calibrarea %1 reușită!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avertisment</translation>
    </message>
    <message>
        <source>error</source>
        <translation>eroare</translation>
    </message>
    <message>
        <source>out of bounds</source>
        <translation>în afara limitelor</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Current %1:</source>
        <translation>%1 curent:</translation>
    </message>
    <message>
        <source>EC calibration started</source>
        <translation>Calibrarea EC a pornit</translation>
    </message>
    <message>
        <source>PH calibration started</source>
        <translation>Calibrarea pH a pornit</translation>
    </message>
    <message>
        <source>EC calibration value stable</source>
        <translation>Valoarea de calibrare EC este stabilă</translation>
    </message>
    <message>
        <source>PH calibration value stable</source>
        <translation>Valoarea de calibrare pH este stabilă</translation>
    </message>
    <message>
        <source>EC calibration value unstable</source>
        <translation>Valoarea de calibrare EC este instabilă</translation>
    </message>
    <message>
        <source>PH calibration value unstable</source>
        <translation>Valoarea de calibrare pH este instabilă</translation>
    </message>
    <message>
        <source>For correct pH calibration calibrate now %1</source>
        <translation>Pentru o calibrare pH corectă, calibrați acum %1</translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation>Eroare de temperatură</translation>
    </message>
    <message>
        <source>%1 calibration ended with temperature error! All following %1 measurements will be uncorrect. Try calibration again.</source>
        <translation>Calibrarea %1 s-a încheiat cu eroare de temperatură! Toate măsurările %1 ulterioare vor fi incorecte. Repetați calibrarea.</translation>
    </message>
    <message>
        <source>Fluid error</source>
        <translation>Eroare de lichid</translation>
    </message>
    <message>
        <source>Sensor used up, please replace the sensor head.</source>
        <translation>Senzor uzat, înlocuiți capul senzorului.</translation>
    </message>
    <message>
        <source>%1 PTS error</source>
        <translation>%1 eroare PTS</translation>
    </message>
    <message>
        <source>EC calibration ended</source>
        <translation>Calibrarea EC s-a încheiat</translation>
    </message>
    <message>
        <source>pH calibration succesful</source>
        <translation>Calibrare pH reușită</translation>
    </message>
    <message>
        <source>%1 not calibrated</source>
        <translation>%1 necalibrat</translation>
    </message>
    <message>
        <source>Please calibrate your %1 first before you use it for measurements.</source>
        <translation>Calibrați mai întâi %1 înainte de a-l folosi pentru măsurări.</translation>
    </message>
    <message>
        <source>Manual hardness input required</source>
        <translation>Este necesară introducerea manuală a durității</translation>
    </message>
    <message>
        <source>Unknown error. Please start measurement again.</source>
        <translation>Eroare necunoscută. Porniți din nou măsurarea.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Mod de măsurare</translation>
    </message>
    <message>
        <source>Calibration mode</source>
        <translation>Mod de calibrare</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Mod expert</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrare</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Măsurare</translation>
    </message>
    <message>
        <source>Choose measurement mode</source>
        <translation>Alegeți modul de măsurare</translation>
    </message>
    <message>
        <source>Choose calibration mode</source>
        <translation>Alegeți modul de calibrare</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Duritate</translation>
    </message>
    <message>
        <source>Step 1: Prepare fluids for %1 calibration</source>
        <translation>Pasul 1: pregătirea lichidelor pentru calibrarea %1</translation>
    </message>
    <message>
        <source>Shake bottles containing buffer solution and %1 calibration solution before every usage</source>
        <translation>Agitați flacoanele cu soluție tampon și soluție de calibrare %1 înainte de fiecare utilizare</translation>
    </message>
    <message>
        <source>Fill buffer and %1 calibration solution into the plastic beakers</source>
        <translation>Turnați soluția tampon și soluția de calibrare %1 în paharele de plastic</translation>
    </message>
    <message>
        <source>Close the bottles immediately after filling</source>
        <translation>Închideți flacoanele imediat după umplere</translation>
    </message>
    <message>
        <source>For an exact %1 calibration, the probe must be conditioned in the %1 calibration solution for approx. 4 minutes. Then renew the %1 calibration solution for the %1 calibration</source>
        <translation>Pentru o calibrare %1 exactă, sonda trebuie condiționată în soluția de calibrare %1 aprox. 4 minute. Apoi înlocuiți soluția de calibrare %1 pentru calibrarea %1</translation>
    </message>
    <message>
        <source>Conditioning progress</source>
        <translation>Progresul condiționării</translation>
    </message>
    <message>
        <source>Step 2: Clean %1 before %2 calibration</source>
        <translation>Pasul 2: curățarea %1 înainte de calibrarea %2</translation>
    </message>
    <message>
        <source>Clean the probe carefully by dipping it several times in the cleaning liquid supplied and then dry the probe with a cloth</source>
        <translation>Curățați cu grijă sonda scufundând-o de mai multe ori în lichidul de curățare furnizat, apoi uscați sonda cu o lavetă</translation>
    </message>
    <message>
        <source>Step 3: Prepare %1 for %2 calibration</source>
        <translation>Pasul 3: pregătirea %1 pentru calibrarea %2</translation>
    </message>
    <message>
        <source>Place the probe holder on the supplied measuring cup</source>
        <translation>Așezați suportul sondei pe paharul de măsură furnizat</translation>
    </message>
    <message>
        <source>Dip the probe in the %1 calibration solution</source>
        <translation>Scufundați sonda în soluția de calibrare %1</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before calibration by quickly shaking the probe</source>
        <translation>Înainte de calibrare, îndepărtați bulele de aer de pe sondă scuturând-o rapid</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before calibration</source>
        <translation>înainte de calibrare, verificați vizual sonda scufundată prin paharul transparent</translation>
    </message>
    <message>
        <source>Calibration progress</source>
        <translation>Progresul calibrării</translation>
    </message>
    <message>
        <source>pH 10 calibration allowed</source>
        <translation>Calibrare pH 10 permisă</translation>
    </message>
    <message>
        <source>Manual total hardness</source>
        <translation>Duritate totală manuală</translation>
    </message>
    <message>
        <source>Your selected water treatment is</source>
        <translation>Tratarea apei selectată este</translation>
    </message>
    <message>
        <source>To determine the total hardness, a sample must be titrated.</source>
        <translation>Pentru determinarea durității totale trebuie titrată o probă.</translation>
    </message>
    <message>
        <source>Rinse the test tube thoroughly with the water to be tested</source>
        <translation>Clătiți bine eprubeta cu apa de testat</translation>
    </message>
    <message>
        <source>Fill the test tube up to the 5 ml mark</source>
        <translation>Umpleți eprubeta până la marcajul de 5 ml</translation>
    </message>
    <message>
        <source>Add the titration solution drop by drop</source>
        <translation>Adăugați soluția de titrare picătură cu picătură</translation>
    </message>
    <message>
        <source>The number of drops until the color changes corresponds to the total hardness in %1</source>
        <translation>Numărul de picături până la schimbarea culorii corespunde durității totale în %1</translation>
    </message>
    <message>
        <source>Manual hardness %1</source>
        <translation>Duritate manuală %1</translation>
    </message>
    <message>
        <source>approaching limit</source>
        <translation>aproape de limită</translation>
    </message>
    <message>
        <source>not valid</source>
        <translation>nevalid</translation>
    </message>
    <message>
        <source>Calibration values</source>
        <translation>Valori de calibrare</translation>
    </message>
    <message>
        <source>K-Factor low</source>
        <translation>Factor K inferior</translation>
    </message>
    <message>
        <source>K-Factor high</source>
        <translation>Factor K superior</translation>
    </message>
    <message>
        <source>Percentage of Slope (PTS)</source>
        <translation>Procentul pantei (PTS)</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>Setări de măsurare</translation>
    </message>
    <message>
        <source>TDS Factor</source>
        <translation>Factor TDS</translation>
    </message>
    <message>
        <source>Reference Temperature [°C]</source>
        <translation>Temperatură de referință [°C]</translation>
    </message>
    <message>
        <source>Temperature Coefficient</source>
        <translation>Coeficient de temperatură</translation>
    </message>
    <message>
        <source>Step 1: Clean %1 before %2 measurement</source>
        <translation>Pasul 1: curățarea %1 înainte de măsurarea %2</translation>
    </message>
    <message>
        <source>For an exact EC measurement, the probe must be conditioned in the sample for approx. 4 minutes. Then renew the sample for the measurement</source>
        <translation>Pentru o măsurare EC exactă, sonda trebuie condiționată în probă aprox. 4 minute. Apoi înlocuiți proba pentru măsurare</translation>
    </message>
    <message>
        <source>Step 2: Prepare %1 for %2 measurement</source>
        <translation>Pasul 2: pregătirea %1 pentru măsurarea %2</translation>
    </message>
    <message>
        <source>Dip the probe in the sample</source>
        <translation>Scufundați sonda în probă</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before measurement by quickly shaking the probe</source>
        <translation>Înainte de măsurare, îndepărtați bulele de aer de pe sondă scuturând-o rapid</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before measurement</source>
        <translation>înainte de măsurare, verificați vizual sonda scufundată prin paharul transparent</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Pornește măsurarea</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>Pasul 3: pornirea măsurării</translation>
    </message>
    <message>
        <source>Measurement duration will be 2 minutes: 1 minute EC, 1 minute pH</source>
        <translation>Durata măsurării va fi de 2 minute: 1 minut EC, 1 minut pH</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute EC</source>
        <translation>Durata măsurării va fi de 1 minut EC</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute pH</source>
        <translation>Durata măsurării va fi de 1 minut pH</translation>
    </message>
    <message>
        <source>Choose water treatment</source>
        <translation>Alegeți tratarea apei</translation>
    </message>
    <message>
        <source>Measurement progress</source>
        <translation>Progresul măsurării</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valoare lipsă</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Valoare nevalidă</translation>
    </message>
    <message>
        <source>Water hardness (manual)</source>
        <translation>Duritatea apei (manual)</translation>
    </message>
    <message>
        <source>Water Quality additional information</source>
        <translation>Calitatea apei: informații suplimentare</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Timp de măsurare</translation>
    </message>
    <message>
        <source>Water treatment</source>
        <translation>Tratarea apei</translation>
    </message>
    <message>
        <source>TDS factor</source>
        <translation>Factor TDS</translation>
    </message>
    <message>
        <source>Temperature coefficient</source>
        <translation>Coeficient de temperatură</translation>
    </message>
    <message>
        <source>Reference temperature</source>
        <translation>Temperatură de referință</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>QORBs®%1device</source>
        <translation>QORBs®%1aparat</translation>
    </message>
    <message>
        <source>QORBs®%1module</source>
        <translation>QORBs®%1modul</translation>
    </message>
    <message>
        <source>Select your handle</source>
        <translation>Selectați aparatul portabil</translation>
    </message>
    <message>
        <source>Choose your applet</source>
        <translation>Alegeți aplicația</translation>
    </message>
</context>
<context>
    <name>Form::DeviceCustomerDbEntry</name>
    <message>
        <source>Entry name</source>
        <translation>Nume înregistrare</translation>
    </message>
    <message>
        <source>Sub tag 1</source>
        <translation>Subcâmp 1</translation>
    </message>
    <message>
        <source>Sub tag 2</source>
        <translation>Subcâmp 2</translation>
    </message>
    <message>
        <source>Sub tag 3</source>
        <translation>Subcâmp 3</translation>
    </message>
    <message>
        <source>Sub tag 4</source>
        <translation>Subcâmp 4</translation>
    </message>
    <message>
        <source>Sub tag 5</source>
        <translation>Subcâmp 5</translation>
    </message>
    <message>
        <source>Sub tag 6</source>
        <translation>Subcâmp 6</translation>
    </message>
    <message>
        <source>Sub tag 7</source>
        <translation>Subcâmp 7</translation>
    </message>
    <message>
        <source>The instrument does not allow &quot;;&quot;</source>
        <translation>Aparatul de măsură nu permite &quot;;&quot;</translation>
    </message>
    <message>
        <source>The instrument does not allow line breaks</source>
        <translation>Aparatul de măsură nu permite sfârșituri de rând</translation>
    </message>
    <message>
        <source>Selected database entry</source>
        <translation>Înregistrarea selectată</translation>
    </message>
</context>
<context>
    <name>Form::Lsp</name>
    <message>
        <source>Functional test of limit switch</source>
        <translation>Verificarea funcționării limitatorului de umplere</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produs</translation>
    </message>
    <message>
        <source>Select product</source>
        <translation>Selectați produsul</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Producător</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Limit switch chain</source>
        <translation>Lanț de limitatoare de umplere</translation>
    </message>
    <message>
        <source>Limit switch chain yes / no</source>
        <translation>Lanț de limitatoare de umplere da / nu</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Setting dimension E in mm (in the tank)</source>
        <translation>Cota de reglare E în mm (în rezervor)</translation>
    </message>
    <message>
        <source>Control dimension Ye in mm (above the tank)</source>
        <translation>Cota de control Ye în mm (deasupra rezervorului)</translation>
    </message>
    <message>
        <source>Setting dimensions</source>
        <translation>Cote de reglare</translation>
    </message>
    <message>
        <source>Setting dimension X in mm (in the tank)</source>
        <translation>Cota de reglare X în mm (în rezervor)</translation>
    </message>
    <message>
        <source>Control dimension Y in mm (above the tank)</source>
        <translation>Cota de control Y în mm (deasupra rezervorului)</translation>
    </message>
    <message>
        <source>Limit switch check</source>
        <translation>Verificare limitator de umplere</translation>
    </message>
    <message>
        <source>Manufacturer / Type</source>
        <translation>Producător / tip</translation>
    </message>
    <message>
        <source>Setting dimension X</source>
        <translation>Cota de reglare X</translation>
    </message>
    <message>
        <source>Control dimension Y</source>
        <translation>Cota de control Y</translation>
    </message>
    <message>
        <source>Setting dimension E</source>
        <translation>Cota de reglare E</translation>
    </message>
    <message>
        <source>Control dimension Ye</source>
        <translation>Cota de control Ye</translation>
    </message>
    <message>
        <source>electrical function test</source>
        <translation>verificare funcțională electrică</translation>
    </message>
    <message>
        <source>wet test</source>
        <translation>probă umedă</translation>
    </message>
</context>
<context>
    <name>InspectionSelectionDialog</name>
    <message>
        <source>Add</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizează</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>ProductPageLink</name>
    <message>
        <source>For more information about Pyrovane®</source>
        <translation>Mai multe informații despre Pyrovane®</translation>
    </message>
    <message>
        <source>For more information about compatible pressure QORBs®</source>
        <translation>Mai multe informații despre QORBs® de presiune compatibile</translation>
    </message>
    <message>
        <source>For more information about compatible QORBs®</source>
        <translation>Mai multe informații despre QORBs® compatibile</translation>
    </message>
    <message>
        <source>Discover the possibilities with Pyrovane®</source>
        <translation>Descoperiți posibilitățile oferite de Pyrovane®</translation>
    </message>
    <message>
        <source>Discover the World of QORBs® for professional line testing</source>
        <translation>Descoperiți lumea QORBs® pentru verificarea profesională a conductelor</translation>
    </message>
    <message>
        <source>Discover the World of QORBs®</source>
        <translation>Descoperiți lumea QORBs®</translation>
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
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salvează toate</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Da la &amp;toate</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nu</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;u la toate</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonează</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reîncearcă</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoră</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Renunță</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplică</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetează</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Valori implicite</translation>
    </message>
</context>
<context>
    <name>QrCodeOverlay</name>
    <message>
        <source>Scan barcode</source>
        <translation>Scanează codul de bare</translation>
    </message>
</context>
<context>
    <name>RawDataView</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiază în clipboard</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ActionType</name>
    <message>
        <source>Idle</source>
        <translation>Inactiv</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Resetare</translation>
    </message>
    <message>
        <source>Searching devices</source>
        <translation>Căutare aparate</translation>
    </message>
    <message>
        <source>Connecting device</source>
        <translation>Conectare aparat</translation>
    </message>
    <message>
        <source>Disconnecting device</source>
        <translation>Deconectare aparat</translation>
    </message>
    <message>
        <source>Writing serial data</source>
        <translation>Scriere date seriale</translation>
    </message>
    <message>
        <source>Reading GATT data</source>
        <translation>Citire date GATT</translation>
    </message>
    <message>
        <source>Writing GATT data</source>
        <translation>Scriere date GATT</translation>
    </message>
    <message>
        <source>Writing GATT descriptor</source>
        <translation>Scriere descriptor GATT</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>Acțiune necunoscută</translation>
    </message>
</context>
<context>
    <name>Tamvorin::Connection</name>
    <message numerus="yes">
        <source>Found %n device(s)</source>
        <translation>
            <numerusform>S-a găsit %n aparat</numerusform>
            <numerusform>S-au găsit %n aparate</numerusform>
            <numerusform>S-au găsit %n de aparate</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBc</name>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>Eroare de asociere Bluetooth %1</translation>
    </message>
    <message>
        <source>Bluetooth Service Discovery Error %1 (%2)</source>
        <translation>Eroare la descoperirea serviciilor Bluetooth %1 (%2)</translation>
    </message>
    <message>
        <source>Bluetooth Socket Error %1 (%2)</source>
        <translation>Eroare socket Bluetooth %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBle</name>
    <message>
        <source>BLE Controller Error %1 (%2)</source>
        <translation>Eroare controler BLE %1 (%2)</translation>
    </message>
    <message>
        <source>BLE Service Error %1</source>
        <translation>Eroare serviciu BLE %1</translation>
    </message>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>Eroare de asociere Bluetooth %1</translation>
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
        <translation>Trecerea în modul comandă a eșuat</translation>
    </message>
    <message>
        <source>Terminating connections failed</source>
        <translation>Închiderea conexiunilor a eșuat</translation>
    </message>
    <message>
        <source>Invalid device address %1</source>
        <translation>Adresă de aparat nevalidă %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionFile</name>
    <message>
        <source>File</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 nu poate fi deschis: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionSerial</name>
    <message>
        <source>Connection to %1 lost: %2</source>
        <translation>Conexiunea cu %1 s-a pierdut: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionStaticData</name>
    <message>
        <source>Static Data</source>
        <translation>Date statice</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionType</name>
    <message>
        <source>Unknown connection type</source>
        <translation>Tip de conexiune necunoscut</translation>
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
        <translation>Bluetooth LE (dongle service)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Port serial</translation>
    </message>
    <message>
        <source>Static Data</source>
        <translation>Date statice</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ContactLabels</name>
    <message>
        <source>Contact name</source>
        <translation>Persoană de contact</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Prenume</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Stradă</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Cod poștal</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Localitate</translation>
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
        <translation>Client</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Nr. client</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>Nr. instalație</translation>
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
        <translation>Gol</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>nicio ieșire</translation>
    </message>
    <message>
        <source>german association of chimney sweeps</source>
        <translation>asociația germană a coșarilor</translation>
    </message>
    <message>
        <source>No M6150 device connected.</source>
        <translation>Niciun aparat M6150 conectat.</translation>
    </message>
    <message>
        <source>Selected fuel is not supported.</source>
        <translation>Combustibilul selectat nu este acceptat.</translation>
    </message>
    <message>
        <source>Selected measurement program is not supported.</source>
        <translation>Programul de măsurare selectat nu este acceptat.</translation>
    </message>
    <message>
        <source>The analyser data did not arrive within %1 ms.</source>
        <translation>Datele analizorului nu au sosit în %1 ms.</translation>
    </message>
    <message>
        <source>The analyser data could not be read: %1</source>
        <translation>Datele analizorului nu au putut fi citite: %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DesktopShareUtils</name>
    <message>
        <source>The file to save does not exist: %1</source>
        <translation>Fișierul de salvat nu există: %1</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 este un folder.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Fișierul %1 nu poate fi citit: %2</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1: %2</source>
        <translation>Fișierul nu poate fi salvat ca %1: %2</translation>
    </message>
    <message>
        <source>No save dialog is available.</source>
        <translation>Nu este disponibil niciun dialog de salvare.</translation>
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
        <translation>Presiune</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Tiraj</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>diferență</translation>
    </message>
    <message>
        <source>Pressure-Start</source>
        <translation>Presiune inițială</translation>
    </message>
    <message>
        <source>Pressure-End</source>
        <translation>Presiune finală</translation>
    </message>
    <message>
        <source>Pressure-Difference</source>
        <translation>Diferență de presiune</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barometru</translation>
    </message>
    <message>
        <source>Valve-Start</source>
        <translation>Ventil inițial</translation>
    </message>
    <message>
        <source>Valve-End</source>
        <translation>Ventil final</translation>
    </message>
    <message>
        <source>Valve-Difference</source>
        <translation>Ventil diferență</translation>
    </message>
    <message>
        <source>Operating-Pressure</source>
        <translation>Presiune de lucru</translation>
    </message>
    <message>
        <source>Pressure-Reference</source>
        <translation>Presiune de referință</translation>
    </message>
    <message>
        <source>Temperature 3</source>
        <translation>Temperatura 3</translation>
    </message>
    <message>
        <source>Temperature 4</source>
        <translation>Temperatura 4</translation>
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
        <translation>Necunoscut</translation>
    </message>
    <message>
        <source>Sensor ID 0</source>
        <translation>ID senzor 0</translation>
    </message>
    <message>
        <source>Sensor ID 1</source>
        <translation>ID senzor 1</translation>
    </message>
    <message>
        <source>Sensor ID 2</source>
        <translation>ID senzor 2</translation>
    </message>
    <message>
        <source>Sensor ID 3</source>
        <translation>ID senzor 3</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nume aparat</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Producător</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Număr model</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Număr de serie</translation>
    </message>
    <message>
        <source>Hardware Revision</source>
        <translation>Revizie hardware</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Revizie firmware</translation>
    </message>
    <message>
        <source>Bootloader Revision</source>
        <translation>Revizie bootloader</translation>
    </message>
    <message>
        <source>Battery status</source>
        <translation>Stare baterie</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Unit number</source>
        <translation>Număr aparat</translation>
    </message>
    <message>
        <source>Status1</source>
        <translation>Stare 1</translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation>Temperatura 1</translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation>Temperatura 2</translation>
    </message>
    <message>
        <source>Temperature difference</source>
        <translation>Diferență de temperatură</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Umiditate relativă</translation>
    </message>
    <message>
        <source>Absolute humidity</source>
        <translation>Umiditate absolută</translation>
    </message>
    <message>
        <source>Dew point</source>
        <translation>Punct de rouă</translation>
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
        <translation>CO raportat</translation>
    </message>
    <message>
        <source>NO referenced</source>
        <translation>NO raportat</translation>
    </message>
    <message>
        <source>NOx referenced</source>
        <translation>NOx raportat</translation>
    </message>
    <message>
        <source>CO emission referenced</source>
        <translation>Emisie CO raportată</translation>
    </message>
    <message>
        <source>Efficiency Hi</source>
        <translation>Randament Hi</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Randament</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Pierderi gaze de ardere</translation>
    </message>
    <message>
        <source>Excess air</source>
        <translation>Exces de aer</translation>
    </message>
    <message>
        <source>O2 reference</source>
        <translation>O2 de referință</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Combustibil</translation>
    </message>
    <message>
        <source>CO2 max (fuel parameter)</source>
        <translation>CO2 max. (parametru combustibil)</translation>
    </message>
    <message>
        <source>HiHg (fuel parameter)</source>
        <translation>HiHg (parametru combustibil)</translation>
    </message>
    <message>
        <source>C (fuel parameter)</source>
        <translation>C (parametru combustibil)</translation>
    </message>
    <message>
        <source>D (fuel parameter)</source>
        <translation>D (parametru combustibil)</translation>
    </message>
    <message>
        <source>A2 (fuel parameter)</source>
        <translation>A2 (parametru combustibil)</translation>
    </message>
    <message>
        <source>B (fuel parameter)</source>
        <translation>B (parametru combustibil)</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Tip de măsurare</translation>
    </message>
    <message>
        <source>Smoke number 1</source>
        <translation>Indice de fum 1</translation>
    </message>
    <message>
        <source>Smoke number 2</source>
        <translation>Indice de fum 2</translation>
    </message>
    <message>
        <source>Smoke number 3</source>
        <translation>Indice de fum 3</translation>
    </message>
    <message>
        <source>Oil residue</source>
        <translation>Derivate de petrol</translation>
    </message>
    <message>
        <source>Memory pointer</source>
        <translation>Poziție memorie</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tip aparat</translation>
    </message>
    <message>
        <source>Temperature boiler</source>
        <translation>Temperatura cazanului</translation>
    </message>
    <message>
        <source>Temperature 1 min</source>
        <translation>Temperatura 1 min.</translation>
    </message>
    <message>
        <source>Temperature 1 max</source>
        <translation>Temperatura 1 max.</translation>
    </message>
    <message>
        <source>Temperature 2 min</source>
        <translation>Temperatura 2 min.</translation>
    </message>
    <message>
        <source>Temperature 2 max</source>
        <translation>Temperatura 2 max.</translation>
    </message>
    <message>
        <source>Pressure min</source>
        <translation>Presiune min.</translation>
    </message>
    <message>
        <source>Pressure max</source>
        <translation>Presiune max.</translation>
    </message>
    <message>
        <source>Poissoness index Cenelec – GIC</source>
        <translation>Indice de toxicitate Cenelec – GIC</translation>
    </message>
    <message>
        <source>Poissoness index Gastec – GIG</source>
        <translation>Indice de toxicitate Gastec – GIG</translation>
    </message>
    <message>
        <source>QORB</source>
        <translation>QORB</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Debit volumic</translation>
    </message>
    <message>
        <source>CO cross-section</source>
        <translation>CO în secțiune</translation>
    </message>
    <message>
        <source>SO2 referenced</source>
        <translation>SO2 raportat</translation>
    </message>
    <message>
        <source>Flow loss</source>
        <translation>Pierderi de curgere</translation>
    </message>
    <message>
        <source>Sheath loss</source>
        <translation>Pierderi prin manta</translation>
    </message>
    <message>
        <source>Extra loss</source>
        <translation>Pierderi suplimentare</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diametru</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Putere</translation>
    </message>
    <message>
        <source>O2 annular gap</source>
        <translation>O2 spațiu inelar</translation>
    </message>
    <message>
        <source>CO annular gap</source>
        <translation>CO spațiu inelar</translation>
    </message>
    <message>
        <source>Draft annular gap</source>
        <translation>Tiraj spațiu inelar</translation>
    </message>
    <message>
        <source>Temperature air annular gap</source>
        <translation>Temp. aer spațiu inelar</translation>
    </message>
    <message>
        <source>Dust emission referenced</source>
        <translation>Emisie de praf raportată</translation>
    </message>
    <message>
        <source>Dust</source>
        <translation>Praf</translation>
    </message>
    <message>
        <source>Dust emission referenced uncertainty</source>
        <translation>Incertitudine emisie de praf raportată</translation>
    </message>
    <message>
        <source>CO emission referenced uncertainty</source>
        <translation>Incertitudine emisie CO raportată</translation>
    </message>
    <message>
        <source>O2 mean value (30sec)</source>
        <translation>Medie O2 (30 s)</translation>
    </message>
    <message>
        <source>Ratio CO/CO2</source>
        <translation>Raport CO/CO2</translation>
    </message>
    <message>
        <source>NO2 referenced</source>
        <translation>NO2 raportat</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volum</translation>
    </message>
    <message>
        <source>O2 mean value</source>
        <translation>Medie O2</translation>
    </message>
    <message>
        <source>CO mean value</source>
        <translation>Medie CO</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Viteză</translation>
    </message>
    <message>
        <source>Heat quantity</source>
        <translation>Cantitate de căldură</translation>
    </message>
    <message>
        <source>Heat flow</source>
        <translation>Flux termic</translation>
    </message>
    <message>
        <source>Acceleration x-direction</source>
        <translation>Accelerație pe direcția x</translation>
    </message>
    <message>
        <source>Acceleration y-direction</source>
        <translation>Accelerație pe direcția y</translation>
    </message>
    <message>
        <source>Acceleration z-direction</source>
        <translation>Accelerație pe direcția z</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Înălțime</translation>
    </message>
    <message>
        <source>Gas leakage</source>
        <translation>Scurgere de gaz</translation>
    </message>
    <message>
        <source>Leakage rate</source>
        <translation>Debit de scurgere</translation>
    </message>
    <message>
        <source>Leakage</source>
        <translation>Cantitate scursă</translation>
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
        <translation>Presiune combustibil</translation>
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
        <translation>Presiune (tablou de date)</translation>
    </message>
    <message>
        <source>Efficiency net</source>
        <translation>Randament net</translation>
    </message>
    <message>
        <source>Efficiency gross</source>
        <translation>Randament brut</translation>
    </message>
    <message>
        <source>Efficiency Hs</source>
        <translation>Randament Hs</translation>
    </message>
    <message>
        <source>Efficiency Hs+</source>
        <translation>Randament Hs+</translation>
    </message>
    <message>
        <source>Settling time</source>
        <translation>Timp de stabilizare</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Timp de măsurare</translation>
    </message>
    <message>
        <source>Measurement medium</source>
        <translation>Mediu de probă</translation>
    </message>
    <message>
        <source>Pipeline volume</source>
        <translation>Volumul conductei</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>Pressure sensor type</source>
        <translation>Tip senzor de presiune</translation>
    </message>
    <message>
        <source>Sensor ID</source>
        <translation>ID senzor</translation>
    </message>
    <message>
        <source>CO emission ref. minus uncertainty</source>
        <translation>Emisie CO rap. minus incertitudine</translation>
    </message>
    <message>
        <source>Dust mean value</source>
        <translation>Medie praf</translation>
    </message>
    <message>
        <source>Dust emission ref. minus uncertainty</source>
        <translation>Emisie praf rap. minus incertitudine</translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation>Conductivitate electrică</translation>
    </message>
    <message>
        <source>Salinity</source>
        <translation>Salinitate</translation>
    </message>
    <message>
        <source>Total dissolved solids – TDS</source>
        <translation>Total solide dizolvate – TDS</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>CO2 mean value</source>
        <translation>Medie CO2</translation>
    </message>
    <message>
        <source>NOx emission referenced</source>
        <translation>Emisie NOx raportată</translation>
    </message>
    <message>
        <source>NOx emission ref. uncertainty</source>
        <translation>Incertitudine emisie NOx rap.</translation>
    </message>
    <message>
        <source>Device producer</source>
        <translation>Producător aparat</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versiune firmware</translation>
    </message>
    <message>
        <source>Firmware release date</source>
        <translation>Data firmware</translation>
    </message>
    <message>
        <source>Factory ID</source>
        <translation>ID fabrică</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Timp de funcționare</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Următorul service</translation>
    </message>
    <message>
        <source>Leasing end</source>
        <translation>Sfârșit leasing</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Număr de serie</translation>
    </message>
    <message>
        <source>MIN device ID</source>
        <translation>ID aparat MIN</translation>
    </message>
    <message>
        <source>QORBs sens serial</source>
        <translation>Serie QORBs sens</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Versiune bootloader</translation>
    </message>
    <message>
        <source>Hardware revision</source>
        <translation>Revizie hardware</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Tehnician</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentariu</translation>
    </message>
    <message>
        <source>Dataset main entry</source>
        <translation>Înregistrare principală</translation>
    </message>
    <message>
        <source>Dataset sub entry 1</source>
        <translation>Subînregistrare set de date 1</translation>
    </message>
    <message>
        <source>Dataset sub entry 2</source>
        <translation>Subînregistrare set de date 2</translation>
    </message>
    <message>
        <source>Dataset sub entry 3</source>
        <translation>Subînregistrare set de date 3</translation>
    </message>
    <message>
        <source>Dataset sub entry 4</source>
        <translation>Subînregistrare set de date 4</translation>
    </message>
    <message>
        <source>Dataset sub entry 5</source>
        <translation>Subînregistrare set de date 5</translation>
    </message>
    <message>
        <source>Dataset sub entry 6</source>
        <translation>Subînregistrare set de date 6</translation>
    </message>
    <message>
        <source>Dataset sub entry 7</source>
        <translation>Subînregistrare set de date 7</translation>
    </message>
    <message>
        <source>NO2 mean value</source>
        <translation>Medie NO2</translation>
    </message>
    <message>
        <source>NO mean value</source>
        <translation>Medie NO</translation>
    </message>
    <message>
        <source>Water hardness</source>
        <translation>Duritatea apei</translation>
    </message>
    <message>
        <source>Losses uncertainty</source>
        <translation>Incertitudine pierderi</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Curent</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensiune</translation>
    </message>
    <message>
        <source>Heating time</source>
        <translation>Timp de încălzire</translation>
    </message>
    <message>
        <source>Switch-off time</source>
        <translation>Timp de deconectare</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Rezistență</translation>
    </message>
    <message>
        <source>Electrical power</source>
        <translation>Putere electrică</translation>
    </message>
    <message>
        <source>Pitot factor</source>
        <translation>Factor tub Pitot</translation>
    </message>
    <message>
        <source>Pressure difference</source>
        <translation>Diferență de presiune</translation>
    </message>
    <message>
        <source>TDS</source>
        <translation>TDS</translation>
    </message>
    <message>
        <source>min value</source>
        <translation>valoare min.</translation>
    </message>
    <message>
        <source>max value</source>
        <translation>valoare max.</translation>
    </message>
    <message>
        <source>avg value</source>
        <translation>valoare medie</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceLabels</name>
    <message>
        <source>Manufacturer</source>
        <translation>Producător</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Aparat</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versiune firmware</translation>
    </message>
    <message>
        <source>Firmware date</source>
        <translation>Data firmware</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Fabrication number</source>
        <translation>Număr de fabricație</translation>
    </message>
    <message>
        <source>HW version</source>
        <translation>Versiune HW</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Versiune bootloader</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceMemory</name>
    <message>
        <source>The customer database &quot;%1&quot; cannot be written: %2</source>
        <translation>Baza de date clienți „%1” nu poate fi scrisă: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>Folderul „%1” nu poate fi creat.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Folderul „%1” nu există.</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be read.</source>
        <translation>Baza de date clienți „%1” nu poate fi citită.</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: the file is damaged.</source>
        <translation>Blocul de memorie „%1” nu este listat: fișierul este deteriorat.</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: %2</source>
        <translation>Blocul de memorie „%1” nu este listat: %2</translation>
    </message>
    <message>
        <source>A measurement of the memory block &quot;%1&quot; is not listed: %2</source>
        <translation>O măsurare a blocului de memorie „%1” nu este listată: %2</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be kept as &quot;%2&quot;; nothing was written.</source>
        <translation>Baza de date clienți „%1” nu poate fi păstrată ca „%2”; nu s-a scris nimic.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceSettings</name>
    <message>
        <source>The saved device settings could not be read (%1). The default settings are used; the unreadable file was kept as %2.</source>
        <translation>Setările salvate ale aparatului nu au putut fi citite (%1). Se folosesc setările implicite; fișierul ilizibil a fost păstrat ca %2.</translation>
    </message>
    <message>
        <source>The saved validation values do not fit the validation table and were replaced by the defaults; the previous file was kept as %1.</source>
        <translation>Valorile de validare salvate nu corespund tabelului de validare și au fost înlocuite cu valorile implicite; fișierul anterior a fost păstrat ca %1.</translation>
    </message>
    <message>
        <source>the application data folder is not set up</source>
        <translation>folderul de date al aplicației nu este configurat</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 nu a putut fi salvat: %2</translation>
    </message>
    <message>
        <source>Could not keep a copy of %1 as %2</source>
        <translation>Nu s-a putut păstra o copie a %1 ca %2</translation>
    </message>
    <message>
        <source>The saved device settings are not fit for use: %1. The default settings are used with the entries that fit; the previous file was kept as %2.</source>
        <translation>Setările salvate ale aparatului nu pot fi folosite: %1. Se folosesc setările implicite cu înregistrările potrivite; fișierul anterior a fost păstrat ca %2.</translation>
    </message>
    <message>
        <source>The device settings hold no entry &quot;%1&quot;; the values were not stored.</source>
        <translation>Setările aparatului nu conțin înregistrarea „%1”; valorile nu au fost salvate.</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is missing</source>
        <translation>înregistrarea „%1” lipsește</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is there %2 times</source>
        <translation>înregistrarea „%1” apare de %2 ori</translation>
    </message>
    <message>
        <source>the number of the user fuel &quot;%1&quot; is not 1 to 6</source>
        <translation>numărul combustibilului utilizator „%1” nu este între 1 și 6</translation>
    </message>
    <message>
        <source>the user fuel &quot;%1&quot; has an unknown fuel type</source>
        <translation>combustibilul utilizator „%1” are un tip de combustibil necunoscut</translation>
    </message>
    <message>
        <source>the service place is not a number of up to five digits</source>
        <translation>punctul de service nu este un număr de cel mult cinci cifre</translation>
    </message>
</context>
<context>
    <name>Tamvorin::Dongle</name>
    <message>
        <source>Dongle already connected</source>
        <translation>Dongle deja conectat</translation>
    </message>
    <message>
        <source>Can&apos;t connect to dongle</source>
        <translation>Nu se poate conecta la dongle</translation>
    </message>
    <message>
        <source>Connected to dongle</source>
        <translation>Conectat la dongle</translation>
    </message>
    <message>
        <source>Dongle not connected</source>
        <translation>Dongle neconectat</translation>
    </message>
    <message>
        <source>Can&apos;t disconnect from dongle</source>
        <translation>Nu se poate deconecta de la dongle</translation>
    </message>
    <message>
        <source>Disconnected from dongle</source>
        <translation>Deconectat de la dongle</translation>
    </message>
    <message>
        <source>Can&apos;t write to dongle, dongle not connected</source>
        <translation>Nu se poate scrie pe dongle, dongle neconectat</translation>
    </message>
    <message>
        <source>Writing to dongle failed</source>
        <translation>Scrierea pe dongle a eșuat</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ErrorType</name>
    <message>
        <source>No error</source>
        <translation>Nicio eroare</translation>
    </message>
    <message>
        <source>Access to local adapter not possible</source>
        <translation>Accesul la adaptorul local nu este posibil</translation>
    </message>
    <message>
        <source>Access to device not possible</source>
        <translation>Accesul la aparat nu este posibil</translation>
    </message>
    <message>
        <source>Received invalid data</source>
        <translation>S-au primit date nevalide</translation>
    </message>
    <message>
        <source>There is already a connected device</source>
        <translation>Există deja un aparat conectat</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Aparat neconectat</translation>
    </message>
    <message>
        <source>Interruption requested</source>
        <translation>Întrerupere solicitată</translation>
    </message>
    <message>
        <source>Not implemented</source>
        <translation>Neimplementat</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timp expirat</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Eroare necunoscută</translation>
    </message>
</context>
<context>
    <name>Tamvorin::FileWrite</name>
    <message>
        <source>the disk is full</source>
        <translation>discul este plin</translation>
    </message>
</context>
<context>
    <name>Tamvorin::FuelNames</name>
    <message>
        <source>No. 2 Oil</source>
        <translation>Combustibil lichid ușor</translation>
    </message>
</context>
<context>
    <name>Tamvorin::GenericLabels</name>
    <message>
        <source>Comment</source>
        <translation>Comentariu</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotografie</translation>
    </message>
</context>
<context>
    <name>Tamvorin::InspectionLabels</name>
    <message>
        <source>Maintainer signature</source>
        <translation>Semnătura tehnicianului</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Customer signature</source>
        <translation>Semnătura clientului</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Rezultatul verificării</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LocationLabels</name>
    <message>
        <source>Building</source>
        <translation>Clădire</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Etaj</translation>
    </message>
    <message>
        <source>Apartment</source>
        <translation>Apartament</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Încăpere</translation>
    </message>
    <message>
        <source>Heat generator</source>
        <translation>Generator de căldură</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Informații suplimentare</translation>
    </message>
    <message>
        <source>Location specific comment</source>
        <translation>Comentariu specific locației</translation>
    </message>
    <message>
        <source>Picture of Location</source>
        <translation>Imaginea locației</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Measuring point</source>
        <translation>Punct de măsurare</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Rezultat</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggedDataImportTask</name>
    <message>
        <source>Can&apos;t read file %1.</source>
        <translation>Fișierul %1 nu poate fi citit.</translation>
    </message>
    <message>
        <source>File %1 has unexpected file format.</source>
        <translation>Fișierul %1 are un format neașteptat.</translation>
    </message>
    <message>
        <source>File %1 has unknown file format.</source>
        <translation>Fișierul %1 are un format necunoscut.</translation>
    </message>
    <message>
        <source>The link file of %1 ends early; the log processes after its end are not listed.</source>
        <translation>Fișierul de legături %1 se termină prematur; procesele de înregistrare de după sfârșitul său nu sunt listate.</translation>
    </message>
    <message>
        <source>The file %1 ends early; only its readable part is shown.</source>
        <translation>Fișierul %1 se termină prematur; se afișează doar partea sa lizibilă.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfig</name>
    <message>
        <source>No configuration is chosen.</source>
        <translation>Nicio configurație aleasă.</translation>
    </message>
    <message>
        <source>Give the configuration a name before saving it.</source>
        <translation>Dați un nume configurației înainte de a o salva.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfigApplication</name>
    <message>
        <source>None</source>
        <translation>Niciunul</translation>
    </message>
    <message>
        <source>Alert on higher value</source>
        <translation>Alarmă la valoare mai mare</translation>
    </message>
    <message>
        <source>Alert on lower value</source>
        <translation>Alarmă la valoare mai mică</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Automatic on selected date / time</source>
        <translation>Automat la data / ora selectată</translation>
    </message>
    <message>
        <source>Automatic on higher value</source>
        <translation>Automat la valoare mai mare</translation>
    </message>
    <message>
        <source>Automatic on lower value</source>
        <translation>Automat la valoare mai mică</translation>
    </message>
    <message>
        <source>Automatic after start duration</source>
        <translation>Automat după întârzierea de pornire</translation>
    </message>
    <message>
        <source>Automatic after duration</source>
        <translation>Automat după o durată</translation>
    </message>
    <message>
        <source>Storage full</source>
        <translation>Memorie plină</translation>
    </message>
    <message>
        <source>Ring buffer</source>
        <translation>Buffer circular</translation>
    </message>
    <message>
        <source>Low power</source>
        <translation>Consum redus</translation>
    </message>
    <message>
        <source>Normal power</source>
        <translation>Consum normal</translation>
    </message>
    <message>
        <source>With sound</source>
        <translation>Cu sunet</translation>
    </message>
    <message>
        <source>No sound</source>
        <translation>Fără sunet</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Necunoscut</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfigExport</name>
    <message>
        <source>The profile has no sensor module.</source>
        <translation>Profilul nu are niciun modul senzor.</translation>
    </message>
    <message>
        <source>The profile name must not contain &quot;=&quot;, &quot;;&quot; or a line break.</source>
        <translation>Numele profilului nu trebuie să conțină &quot;=&quot;, &quot;;&quot; sau un sfârșit de rând.</translation>
    </message>
    <message>
        <source>The start trigger needs a date and time.</source>
        <translation>Declanșatorul de pornire necesită o dată și o oră.</translation>
    </message>
    <message>
        <source>The start trigger needs a measured value.</source>
        <translation>Declanșatorul de pornire necesită o valoare măsurată.</translation>
    </message>
    <message>
        <source>The stop trigger needs a date and time.</source>
        <translation>Declanșatorul de oprire necesită o dată și o oră.</translation>
    </message>
    <message>
        <source>The stop trigger needs a measured value.</source>
        <translation>Declanșatorul de oprire necesită o valoare măsurată.</translation>
    </message>
    <message>
        <source>No logger storage is connected.</source>
        <translation>Nu este conectată nicio memorie de logger.</translation>
    </message>
    <message>
        <source>No profile is chosen.</source>
        <translation>Niciun profil ales.</translation>
    </message>
    <message>
        <source>The profile has no valid number.</source>
        <translation>Profilul nu are un număr valid.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Folderul %1 nu a putut fi creat.</translation>
    </message>
    <message>
        <source>The profile could not be written to %1: %2</source>
        <translation>Profilul nu a putut fi scris în %1: %2</translation>
    </message>
    <message>
        <source>The profile has no sensor module or no valid number.</source>
        <translation>Profilul nu are modul senzor sau număr valid.</translation>
    </message>
    <message>
        <source>The folder %1 could not be deleted.</source>
        <translation>Folderul %1 nu a putut fi șters.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerExportCsvTask</name>
    <message>
        <source>No file name was given.</source>
        <translation>Nu s-a indicat niciun nume de fișier.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Folderul %1 nu există.</translation>
    </message>
    <message>
        <source>The CSV file %1 could not be written: %2</source>
        <translation>Fișierul CSV %1 nu a putut fi scris: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerStorage</name>
    <message>
        <source>The link file %1 cannot be read.</source>
        <translation>Fișierul de legături %1 nu poate fi citit.</translation>
    </message>
    <message>
        <source>The logged files %1 cannot be removed.</source>
        <translation>Fișierele înregistrate %1 nu pot fi eliminate.</translation>
    </message>
    <message>
        <source>The link file %1 is read-only.</source>
        <translation>Fișierul de legături %1 este doar în citire.</translation>
    </message>
    <message>
        <source>The link file %1 cannot be written: %2</source>
        <translation>Fișierul de legături %1 nu poate fi scris: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::M6150MeasurementApplication</name>
    <message>
        <source>None</source>
        <translation>Niciunul</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memorie</translation>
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
        <translation>Probă de rezistență</translation>
    </message>
    <message>
        <source>Pitot Measurement</source>
        <translation>Măsurare cu tub Pitot</translation>
    </message>
    <message>
        <source>Leakage Rate Measurement</source>
        <translation>Măsurarea debitului de scurgere</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Leakproofing Test</source>
        <translation>Probă de etanșeitate</translation>
    </message>
    <message>
        <source>Fluegas</source>
        <translation>Gaze de ardere</translation>
    </message>
    <message>
        <source>Paddle Wheel</source>
        <translation>Anemometru cu palete</translation>
    </message>
    <message>
        <source>Pressure Measurement</source>
        <translation>Măsurarea presiunii</translation>
    </message>
    <message>
        <source>Pressure Loss</source>
        <translation>Pierdere de presiune</translation>
    </message>
    <message>
        <source>Zephlon Actual Value</source>
        <translation>Zephlon valoare actuală</translation>
    </message>
    <message>
        <source>Temperature Measurement</source>
        <translation>Măsurarea temperaturii</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizare</translation>
    </message>
    <message>
        <source>Zephlon Interval Measurement</source>
        <translation>Zephlon măsurare la interval</translation>
    </message>
    <message>
        <source>CO Ambient Measurement</source>
        <translation>Măsurare CO ambiant</translation>
    </message>
    <message>
        <source>BImSchV Measurement</source>
        <translation>Măsurare BImSchV</translation>
    </message>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>Detectare scurgeri gaz</translation>
    </message>
    <message>
        <source>Draft Measurement</source>
        <translation>Măsurarea tirajului</translation>
    </message>
    <message>
        <source>O2/CO Measurement</source>
        <translation>Măsurare O2/CO</translation>
    </message>
    <message>
        <source>Legionella Measurement</source>
        <translation>Măsurare legionella</translation>
    </message>
    <message>
        <source>Gaspressure Measurement</source>
        <translation>Măsurarea presiunii gazului</translation>
    </message>
    <message>
        <source>Boiler Calorimetry</source>
        <translation>Calorimetria cazanului</translation>
    </message>
    <message>
        <source>Sensor Tag</source>
        <translation>Sensor Tag</translation>
    </message>
    <message>
        <source>Leakage Measurement</source>
        <translation>Măsurarea scurgerilor</translation>
    </message>
    <message>
        <source>UNI 10389 Average</source>
        <translation>UNI 10389 medie</translation>
    </message>
    <message>
        <source>Dust Measurement</source>
        <translation>Măsurarea prafului</translation>
    </message>
    <message>
        <source>OENORM</source>
        <translation>ÖNORM</translation>
    </message>
    <message>
        <source>Exhaustcheck Measurement</source>
        <translation>Verificare traseu gaze arse</translation>
    </message>
    <message>
        <source>Dust-Classify Measurement</source>
        <translation>Clasificarea prafului</translation>
    </message>
    <message>
        <source>Ventilation Loss</source>
        <translation>Pierderi prin ventilație</translation>
    </message>
    <message>
        <source>4-Pa Test</source>
        <translation>Test 4 Pa</translation>
    </message>
    <message>
        <source>CO Decret</source>
        <translation>CO Decret</translation>
    </message>
    <message>
        <source>Surface Losses</source>
        <translation>Pierderi prin suprafață</translation>
    </message>
    <message>
        <source>Qorbs Switcher</source>
        <translation>Comutator QORBs</translation>
    </message>
    <message>
        <source>VOC Measurement</source>
        <translation>Măsurare VOC</translation>
    </message>
    <message>
        <source>Humidity Measurement</source>
        <translation>Măsurarea umidității</translation>
    </message>
    <message>
        <source>Swiss METAS Measurement</source>
        <translation>Măsurare METAS (Elveția)</translation>
    </message>
    <message>
        <source>Differential Temperature Measurement</source>
        <translation>Măsurarea diferenței de temperatură</translation>
    </message>
    <message>
        <source>CO2 Ambient Measurement</source>
        <translation>Măsurare CO2 ambiant</translation>
    </message>
    <message>
        <source>EC/pH Measurement</source>
        <translation>Măsurare EC/pH</translation>
    </message>
    <message>
        <source>KORVASTACK R2 Measurement</source>
        <translation>Măsurare KORVASTACK R2</translation>
    </message>
    <message>
        <source>44. BImSchV Measurement</source>
        <translation>Măsurare conform 44. BImSchV</translation>
    </message>
    <message>
        <source>Fluegas measurement with mean values</source>
        <translation>Măsurarea gazelor de ardere cu valori medii</translation>
    </message>
    <message>
        <source>Anode test</source>
        <translation>Test anod</translation>
    </message>
    <message>
        <source>Bacterial load measurement</source>
        <translation>Măsurarea încărcării bacteriene</translation>
    </message>
    <message>
        <source>Refrigerant leakage measurement</source>
        <translation>Detectarea scurgerilor de agent frigorific</translation>
    </message>
    <message>
        <source>UNI 10389-2</source>
        <translation>UNI 10389-2</translation>
    </message>
    <message>
        <source>Cisternax measurement</source>
        <translation>Măsurare Cisternax</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Necunoscut</translation>
    </message>
    <message>
        <source>Combined measurement</source>
        <translation>Măsurare combinată</translation>
    </message>
    <message>
        <source>External Sensor</source>
        <translation>Senzor extern</translation>
    </message>
</context>
<context>
    <name>Tamvorin::PdfReportRun</name>
    <message>
        <source>The reports folder %1 cannot be created.</source>
        <translation>Folderul de rapoarte %1 nu poate fi creat.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ProjectManagement</name>
    <message>
        <source>Order</source>
        <translation>Comandă</translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsFirmwareUpdater</name>
    <message>
        <source>The firmware file cannot be read.</source>
        <translation>Fișierul firmware nu poate fi citit.</translation>
    </message>
    <message>
        <source>The firmware file is too large for a sensor module (%1 bytes, at most %2).</source>
        <translation>Fișierul firmware este prea mare pentru un modul senzor (%1 octeți, cel mult %2).</translation>
    </message>
    <message>
        <source>The firmware file is empty.</source>
        <translation>Fișierul firmware este gol.</translation>
    </message>
    <message>
        <source>Starting firmware update</source>
        <translation>Se pornește actualizarea firmware</translation>
    </message>
    <message>
        <source>Sending firmware data</source>
        <translation>Se trimit datele firmware</translation>
    </message>
    <message>
        <source>Firmware verification</source>
        <translation>Verificare firmware</translation>
    </message>
    <message>
        <source>Firmware update complete</source>
        <translation>Actualizare firmware finalizată</translation>
    </message>
    <message>
        <source>Firmware update aborted</source>
        <translation>Actualizare firmware întreruptă</translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsSensorStatusDescription</name>
    <message>
        <source>No Data</source>
        <translation>Nicio dată</translation>
    </message>
    <message>
        <source>Data OK</source>
        <translation>Date în regulă</translation>
    </message>
    <message>
        <source>AD Converter Error</source>
        <translation>Eroare convertor AD</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Eroare de comunicare</translation>
    </message>
    <message>
        <source>Cable Defect</source>
        <translation>Cablu defect</translation>
    </message>
    <message>
        <source>Cable Shortened</source>
        <translation>Cablu în scurtcircuit</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valoare lipsă</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Încălzire</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Depășire superioară</translation>
    </message>
    <message>
        <source>Underflow</source>
        <translation>Depășire inferioară</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>În afara domeniului</translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation>Baterie descărcată</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>Stare %1</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Eroare %1</translation>
    </message>
    <message>
        <source>Tilt angle</source>
        <translation>Unghi de înclinare</translation>
    </message>
    <message>
        <source>Tilt Angle Error</source>
        <translation>Eroare unghi de înclinare</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportRenderer</name>
    <message>
        <source>The report data file %1 is missing.</source>
        <translation>Fișierul de date al raportului %1 lipsește.</translation>
    </message>
    <message>
        <source>The report data file %1 cannot be read: %2</source>
        <translation>Fișierul de date al raportului %1 nu poate fi citit: %2</translation>
    </message>
    <message>
        <source>The report data file %1 is damaged: %2</source>
        <translation>Fișierul de date al raportului %1 este deteriorat: %2</translation>
    </message>
    <message>
        <source>Only report templates from files can be rendered.</source>
        <translation>Pot fi generate numai șabloane de raport din fișiere.</translation>
    </message>
    <message>
        <source>No report template was given.</source>
        <translation>Nu s-a indicat niciun șablon de raport.</translation>
    </message>
    <message>
        <source>The report template %1 is missing.</source>
        <translation>Șablonul de raport %1 lipsește.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: %2</source>
        <translation>Șablonul de raport %1 nu poate fi citit: %2</translation>
    </message>
    <message>
        <source>The report template %1 is damaged: %2</source>
        <translation>Șablonul de raport %1 este deteriorat: %2</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: %2</source>
        <translation>Fișierul PDF %1 nu poate fi scris: %2</translation>
    </message>
    <message>
        <source>The page header and footer of %1 leave no room for the report.</source>
        <translation>Antetul și subsolul paginii din %1 nu lasă loc pentru raport.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation>Fișierul PDF %1 nu poate fi scris.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportTemplate</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Rândul %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a size for %2.</source>
        <translation>&quot;%1&quot; nu este o dimensiune pentru %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not name a parameter or a column.</source>
        <translation>&quot;%1&quot; nu denumește un parametru sau o coloană.</translation>
    </message>
    <message>
        <source>Unknown condition &quot;%1&quot;.</source>
        <translation>Condiție necunoscută &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Conditions are nested too deeply.</source>
        <translation>Condițiile sunt imbricate prea adânc.</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in a row.</source>
        <translation>Element necunoscut &quot;%1&quot; într-un rând.</translation>
    </message>
    <message>
        <source>Expected a row, found &quot;%1&quot;.</source>
        <translation>Se aștepta un rând, s-a găsit &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The template is empty.</source>
        <translation>Șablonul este gol.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Rândul %1, coloana %2: %3</translation>
    </message>
    <message>
        <source>This is not a report template.</source>
        <translation>Acesta nu este un șablon de raport.</translation>
    </message>
    <message>
        <source>The font size must be above zero.</source>
        <translation>Dimensiunea fontului trebuie să fie mai mare decât zero.</translation>
    </message>
    <message>
        <source>A table needs a datasource and a detail.</source>
        <translation>Un tabel necesită o sursă de date și un rând de detaliu.</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in the body.</source>
        <translation>Element necunoscut &quot;%1&quot; în corpul raportului.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportXmlDataController</name>
    <message>
        <source>Measurement date</source>
        <translation>Data măsurării</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firmă</translation>
    </message>
    <message>
        <source>avg.</source>
        <translation>med.</translation>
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
        <translation>Firmă de service</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Siglă</translation>
    </message>
</context>
<context>
    <name>Tamvorin::TitleLabels</name>
    <message>
        <source>Attachment</source>
        <translation>Anexă</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresă</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Testing device information</source>
        <translation>Informații despre aparatul de măsură</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Grafice</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locație</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Măsurări</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Measurement Protocol</source>
        <translation>Proces-verbal de măsurare</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Firmă de service</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Rezumat</translation>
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
        <translation>Client refuzat, origine nepermisă: %1</translation>
    </message>
    <message>
        <source>Client refused, max. clients connected: %1</source>
        <translation>Client refuzat, număr maxim de clienți conectați: %1</translation>
    </message>
    <message>
        <source>Max. clients connected: %1</source>
        <translation>Număr maxim de clienți conectați: %1</translation>
    </message>
    <message>
        <source>New client connected: %1</source>
        <translation>Client nou conectat: %1</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Mesaj: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Message too large, connection closed: %1</source>
        <translation>Mesaj prea mare, conexiune închisă: %1</translation>
    </message>
    <message>
        <source>Client disconnected: %1</source>
        <translation>Client deconectat: %1</translation>
    </message>
    <message>
        <source>Resume accepting clients: %1</source>
        <translation>Se acceptă din nou clienți: %1</translation>
    </message>
    <message>
        <source>Client does not read, connection closed: %1</source>
        <translation>Clientul nu citește, conexiune închisă: %1</translation>
    </message>
    <message>
        <source>Client idle, connection closed: %1</source>
        <translation>Client inactiv, conexiune închisă: %1</translation>
    </message>
</context>
<context>
    <name>TamvorinApplication</name>
    <message>
        <source>Companion program for portable measuring instruments.</source>
        <translation>Program însoțitor pentru aparate de măsură portabile.</translation>
    </message>
    <message>
        <source>Quit as soon as the window shows its first frame.</source>
        <translation>Închide programul imediat ce fereastra afișează primul cadru.</translation>
    </message>
    <message>
        <source>Switch the Demo transport on (demo instruments).</source>
        <translation>Activează conexiunea Demo (aparate demo).</translation>
    </message>
    <message>
        <source>Show the library&apos;s other applets, for analysers and sensor modules alike.</source>
        <translation>Afișează celelalte aplicații ale bibliotecii, atât pentru analizoare, cât și pentru module senzor.</translation>
    </message>
    <message>
        <source>Database use of the library view: -1 none, 0 measurement collections, 1 project management.</source>
        <translation>Utilizarea bazei de date în vizualizarea bibliotecă: -1 deloc, 0 colecții de măsurări, 1 gestionare proiecte.</translation>
    </message>
    <message>
        <source>--db-usage-mode takes -1, 0 or 1, not &quot;%1&quot;.</source>
        <translation>--db-usage-mode acceptă -1, 0 sau 1, nu &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--db-usage-mode applies to the library view only (--library-view); it is ignored.</source>
        <translation>--db-usage-mode se aplică numai vizualizării bibliotecă (--library-view); este ignorat.</translation>
    </message>
</context>
<context>
    <name>TamvorinApplication::TamvorinLinkController</name>
    <message>
        <source>Companion program for the portable measuring instruments of Quelvaris: live values, data logger, instrument memory, instrument settings and firmware updates.</source>
        <translation>Program însoțitor pentru aparatele de măsură portabile Quelvaris: valori live, înregistrator de date, memoria aparatului, setările aparatului și actualizări firmware.</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Bază de date</translation>
    </message>
    <message>
        <source>The database could not be opened.</source>
        <translation>Baza de date nu a putut fi deschisă.</translation>
    </message>
    <message>
        <source>Customers, locations and measurements can neither be shown nor stored until the problem is solved. If it persists, contact support by e-mail.</source>
        <translation>Clienții, locațiile și măsurările nu pot fi afișate sau salvate până la rezolvarea problemei. Dacă aceasta persistă, contactați asistența prin e-mail.</translation>
    </message>
    <message>
        <source>The database file could not be read completely and was replaced.</source>
        <translation>Fișierul bazei de date nu a putut fi citit complet și a fost înlocuit.</translation>
    </message>
    <message>
        <source>The previous file was kept at %1.</source>
        <translation>Fișierul anterior a fost păstrat la %1.</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Folder de date</translation>
    </message>
    <message>
        <source>The data folder of the program cannot be written.</source>
        <translation>Nu se poate scrie în folderul de date al programului.</translation>
    </message>
    <message>
        <source>Measurements, customers, settings and exports cannot be saved until it can be written.</source>
        <translation>Măsurările, clienții, setările și exporturile nu pot fi salvate până când nu se poate scrie în el.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fișiere</translation>
    </message>
    <message>
        <source>Files of the program could not be read and were replaced by the files supplied with it.</source>
        <translation>Unele fișiere ale programului nu au putut fi citite și au fost înlocuite cu fișierele livrate împreună cu acesta.</translation>
    </message>
    <message>
        <source>The unreadable files were kept:</source>
        <translation>Fișierele ilizibile au fost păstrate:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Setările nu au putut fi salvate.</translation>
    </message>
    <message>
        <source>The previous settings were kept. Make room on the drive and change the setting again.</source>
        <translation>Setările anterioare au fost păstrate. Eliberați spațiu pe unitate și modificați din nou setarea.</translation>
    </message>
    <message>
        <source>The settings file could not be read and was written anew.</source>
        <translation>Fișierul de setări nu a putut fi citit și a fost scris din nou.</translation>
    </message>
    <message>
        <source>The unreadable file was kept at %1.</source>
        <translation>Fișierul ilizibil a fost păstrat la %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Applet</name>
    <message>
        <source>Page</source>
        <translation>Pagină</translation>
    </message>
    <message>
        <source>Show connections</source>
        <translation>Afișează conexiunile</translation>
    </message>
    <message>
        <source>Incompatible measurement device</source>
        <translation>Aparat incompatibil</translation>
    </message>
    <message>
        <source>The currently connected measurement device is incompatible with this applet.</source>
        <translation>Aparatul de măsură conectat este incompatibil cu această aplicație.</translation>
    </message>
    <message>
        <source>Please connect with a compatible measurement device.</source>
        <translation>Conectați un aparat de măsură compatibil.</translation>
    </message>
    <message>
        <source>Change applet</source>
        <translation>Schimbă aplicația</translation>
    </message>
    <message>
        <source>Show Connection Menu</source>
        <translation>Afișează meniul de conexiuni</translation>
    </message>
    <message>
        <source>No instrument connected</source>
        <translation>Niciun aparat conectat</translation>
    </message>
    <message>
        <source>Connect an instrument on the Connections page.</source>
        <translation>Conectați un aparat pe pagina Conexiuni.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerBase</name>
    <message>
        <source>No Restrictions</source>
        <translation>Fără restricții</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Măsurare</translation>
    </message>
    <message>
        <source>report</source>
        <translation>raport</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Export format %1 is not implemented.</source>
        <translation>Formatul de export %1 nu este implementat.</translation>
    </message>
    <message>
        <source>The report cannot be created before the applet is ready.</source>
        <translation>Raportul nu poate fi creat înainte ca aplicația să fie pregătită.</translation>
    </message>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>Fișierul CSV nu poate fi exportat înainte ca aplicația să fie pregătită.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>Fișierul CSV nu a putut fi scris în %1.</translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation>date_inregistrate</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Date de măsurare înregistrate %1</translation>
    </message>
    <message>
        <source>Exported file doesn&apos;t contain any measurement data.</source>
        <translation>Fișierul exportat nu conține date de măsurare.</translation>
    </message>
    <message>
        <source>Please start recording a graph to get a non-empty CSV export file.</source>
        <translation>Porniți înregistrarea unui grafic pentru a obține un fișier CSV exportat care nu este gol.</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Fișierul nu a putut fi salvat: %1</translation>
    </message>
    <message>
        <source>Nothing has been exported yet.</source>
        <translation>Încă nu s-a exportat nimic.</translation>
    </message>
    <message>
        <source>The PDF report could not be created.</source>
        <translation>Raportul PDF nu a putut fi creat.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1: %2.</source>
        <translation>Fișierul CSV nu a putut fi scris în %1: %2.</translation>
    </message>
    <message>
        <source>The PDF report was saved, but it could not be opened: %1</source>
        <translation>Raportul PDF a fost salvat, dar nu a putut fi deschis: %1</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>sistemul nu are niciun program pentru fișiere PDF.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerM6150</name>
    <message>
        <source>M4150 R2 series</source>
        <translation>Seria M4150 R2</translation>
    </message>
    <message>
        <source>The measurement cannot be exported before the applet is ready.</source>
        <translation>Măsurarea nu poate fi exportată înainte ca aplicația să fie pregătită.</translation>
    </message>
    <message>
        <source>Export format %1 is not available in this version of the program.</source>
        <translation>Formatul de export %1 nu este disponibil în această versiune a programului.</translation>
    </message>
    <message>
        <source>The XML file could not be written to %1.</source>
        <translation>Fișierul XML nu a putut fi scris în %1.</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>măsurare</translation>
    </message>
    <message>
        <source>Measurement %1</source>
        <translation>Măsurare %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Măsurare</translation>
    </message>
    <message>
        <source>report</source>
        <translation>raport</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerQorbs</name>
    <message>
        <source>QORBs measurement devices</source>
        <translation>Aparate de măsură QORBs</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletStatusView</name>
    <message>
        <source>Show Connection Menu</source>
        <translation>Afișează meniul de conexiuni</translation>
    </message>
    <message>
        <source>Applet Status</source>
        <translation>Starea aplicației</translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation>Aparat conectat</translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation>Niciun aparat conectat</translation>
    </message>
    <message>
        <source>Reading device data</source>
        <translation>Se citesc datele aparatului</translation>
    </message>
    <message>
        <source>Device compatible</source>
        <translation>Aparat compatibil</translation>
    </message>
    <message>
        <source>Device not compatible</source>
        <translation>Aparat incompatibil</translation>
    </message>
    <message>
        <source>Received measurement data</source>
        <translation>Date de măsurare primite</translation>
    </message>
    <message>
        <source>Reading measurement data</source>
        <translation>Se citesc datele de măsurare</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Application</name>
    <message>
        <source>Connections</source>
        <translation>Conexiuni</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>Aplicații</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Starting compatible applet</source>
        <translation>Se pornește aplicația compatibilă</translation>
    </message>
    <message>
        <source>Showing compatible applets</source>
        <translation>Se afișează aplicațiile compatibile</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Control aparat</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informații aparat</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selecție</translation>
    </message>
    <message>
        <source>Unknown Applet</source>
        <translation>Aplicație necunoscută</translation>
    </message>
    <message>
        <source>Changing to connections applet</source>
        <translation>Se trece la aplicația Conexiuni</translation>
    </message>
    <message>
        <source>Leaving Applet</source>
        <translation>Se părăsește aplicația</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Declinarea răspunderii</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Missing media permissions</source>
        <translation>Lipsesc permisiunile media</translation>
    </message>
    <message>
        <source>Checking for new software version</source>
        <translation>Se caută o versiune nouă a programului</translation>
    </message>
    <message>
        <source>Checking for new version failed</source>
        <translation>Căutarea unei versiuni noi a eșuat</translation>
    </message>
    <message>
        <source>Software is up to date</source>
        <translation>Programul este actualizat</translation>
    </message>
    <message>
        <source>New version for %1 available: %2</source>
        <translation>Versiune nouă disponibilă pentru %1: %2</translation>
    </message>
    <message>
        <source>Click on the following link to download the new version from the internet:</source>
        <translation>Faceți clic pe linkul următor pentru a descărca noua versiune de pe internet:</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Actualizare disponibilă</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Pagina anterioară</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Pagina următoare</translation>
    </message>
    <message>
        <source>A measurement is running or has not been stored. Quit anyway? Data that has not been stored will be lost.</source>
        <translation>O măsurare este în curs sau nu a fost salvată. Ieșiți oricum? Datele nesalvate se vor pierde.</translation>
    </message>
    <message>
        <source>Widen the applet list</source>
        <translation>Lărgește lista de aplicații</translation>
    </message>
    <message>
        <source>Narrow the applet list</source>
        <translation>Îngustează lista de aplicații</translation>
    </message>
    <message>
        <source>Show or hide the applet list</source>
        <translation>Afișează sau ascunde lista de aplicații</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Mai multe acțiuni</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partajează</translation>
    </message>
    <message>
        <source>Project management</source>
        <translation>Gestionare proiecte</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>Măsurări salvate</translation>
    </message>
    <message>
        <source>Do you really want to leave the current applet?</source>
        <translation>Sigur doriți să părăsiți aplicația curentă?</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Toate datele nesalvate se vor pierde.</translation>
    </message>
    <message>
        <source>Do you really want to quit the application?</source>
        <translation>Sigur doriți să închideți programul?</translation>
    </message>
    <message>
        <source>The app is not allowed to use the media gallery.</source>
        <translation>Aplicației nu i se permite să folosească galeria media.</translation>
    </message>
    <message>
        <source>The media gallery is used to choose custom logos or images.</source>
        <translation>Galeria media este folosită pentru alegerea siglelor sau imaginilor proprii.</translation>
    </message>
    <message>
        <source>Do you want to change media permissions in app settings?</source>
        <translation>Doriți să modificați permisiunile media în setările aplicației?</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politica de confidențialitate</translation>
    </message>
    <message>
        <source>Error loading image</source>
        <translation>Eroare la încărcarea imaginii</translation>
    </message>
    <message>
        <source>App could not load image from gallery.</source>
        <translation>Aplicația nu a putut încărca imaginea din galerie.</translation>
    </message>
    <message>
        <source>Please check permissions in app settings.</source>
        <translation>Verificați permisiunile în setările aplicației.</translation>
    </message>
    <message>
        <source>Disconnect the analyser on the Connections page first</source>
        <translation>Deconectați mai întâi analizorul pe pagina Conexiuni</translation>
    </message>
    <message>
        <source>Not available at the moment</source>
        <translation>Indisponibil momentan</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Sunlight</source>
        <translation>Lumină solară</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Înnorat</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Incandescent</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ApplicationController</name>
    <message>
        <source>No report was created: reports are made from a measurement applet.</source>
        <translation>Nu s-a creat niciun raport: rapoartele se creează dintr-o aplicație de măsurare.</translation>
    </message>
    <message>
        <source>There is no report %1.</source>
        <translation>Nu există raportul %1.</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>sistemul nu are niciun program pentru fișiere PDF.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ButtonTips</name>
    <message>
        <source>Previous file</source>
        <translation>Fișierul anterior</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Fișierul următor</translation>
    </message>
    <message>
        <source>Undo the changes</source>
        <translation>Anulează modificările</translation>
    </message>
    <message>
        <source>Clear the log</source>
        <translation>Golește jurnalul</translation>
    </message>
    <message>
        <source>Copy the log</source>
        <translation>Copiază jurnalul</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Remove from the collection</source>
        <translation>Elimină din colecție</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Renunță</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmă</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Choose from the list</source>
        <translation>Alegeți din listă</translation>
    </message>
    <message>
        <source>New customer</source>
        <translation>Client nou</translation>
    </message>
    <message>
        <source>Edit or save</source>
        <translation>Editează sau salvează</translation>
    </message>
    <message>
        <source>New location</source>
        <translation>Locație nouă</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Remove the graph</source>
        <translation>Elimină graficul</translation>
    </message>
    <message>
        <source>About the logo</source>
        <translation>Despre siglă</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>Alegeți data</translation>
    </message>
    <message>
        <source>Choose the time</source>
        <translation>Alegeți ora</translation>
    </message>
    <message>
        <source>Choose the duration</source>
        <translation>Alegeți durata</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editează</translation>
    </message>
    <message>
        <source>Use this entry</source>
        <translation>Folosește această înregistrare</translation>
    </message>
    <message>
        <source>Edit the rooms</source>
        <translation>Editează încăperile</translation>
    </message>
    <message>
        <source>Select entries</source>
        <translation>Selectează înregistrări</translation>
    </message>
    <message>
        <source>Add an entry</source>
        <translation>Adaugă o înregistrare</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selectează</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selectează tot</translation>
    </message>
    <message>
        <source>Delete the selected entries</source>
        <translation>Șterge înregistrările selectate</translation>
    </message>
    <message>
        <source>Show or hide</source>
        <translation>Afișează sau ascunde</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Setări cameră</translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation>Afișează imaginea</translation>
    </message>
    <message>
        <source>Close the camera</source>
        <translation>Închide camera</translation>
    </message>
    <message>
        <source>Take a picture</source>
        <translation>Fă o fotografie</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Luna anterioară</translation>
    </message>
    <message>
        <source>Choose the year</source>
        <translation>Alegeți anul</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Luna următoare</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>Elimină imaginea</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Use this picture</source>
        <translation>Folosește această imagine</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ChartView</name>
    <message>
        <source>Measurement values</source>
        <translation>Valori măsurate</translation>
    </message>
    <message>
        <source>No values selected</source>
        <translation>Nicio valoare selectată</translation>
    </message>
    <message>
        <source>Measurement range</source>
        <translation>Domeniu de măsurare</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minim</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maxim</translation>
    </message>
    <message>
        <source>Time interval for measurements</source>
        <translation>Interval de măsurare</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 secundă</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 secunde</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minut</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minute</translation>
    </message>
    <message>
        <source>Maximum measurement duration</source>
        <translation>Durată maximă de măsurare</translation>
    </message>
    <message>
        <source>Maximum number of measurements shown</source>
        <translation>Număr maxim de valori afișate</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafic</translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation>Setări grafic</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Afișează setările avansate</translation>
    </message>
    <message>
        <source>Y-axis</source>
        <translation>Axa Y</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Nicio dată</translation>
    </message>
    <message>
        <source>Select value</source>
        <translation>Selectați valoarea</translation>
    </message>
    <message>
        <source>Autoscaling</source>
        <translation>Scalare automată</translation>
    </message>
    <message>
        <source>Configure graph views</source>
        <translation>Configurează vizualizările graficelor</translation>
    </message>
    <message>
        <source>Configuration y-axis 1</source>
        <translation>Configurare axa Y 1</translation>
    </message>
    <message>
        <source>Configuration y-axis</source>
        <translation>Configurare axa Y</translation>
    </message>
    <message>
        <source>Configuration y-axis 2</source>
        <translation>Configurare axa Y 2</translation>
    </message>
    <message>
        <source>Configuration for graph </source>
        <translation>Configurare pentru graficul </translation>
    </message>
    <message>
        <source>Add graph</source>
        <translation>Adaugă grafic</translation>
    </message>
    <message>
        <source>General configuration</source>
        <translation>Configurare generală</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Opțiuni generale</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Mod avansat</translation>
    </message>
    <message>
        <source>Automatic scaling</source>
        <translation>Scalare automată</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafice</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetează</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Nicio valoare</translation>
    </message>
    <message>
        <source>Show no value on this axis</source>
        <translation>Nu afișa nicio valoare pe această axă</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show the values at the marker</source>
        <translation>Afișează valorile la marcaj</translation>
    </message>
    <message>
        <source>Show two graphs on the page</source>
        <translation>Afișează două grafice pe pagină</translation>
    </message>
    <message>
        <source>The values are fixed while a measurement is recorded and after it. &quot;Reset&quot; on the graph page lets you choose them again.</source>
        <translation>Valorile sunt fixe în timpul înregistrării unei măsurări și după aceasta. „Resetează” pe pagina graficului vă permite să le alegeți din nou.</translation>
    </message>
    <message>
        <source>Axis settings: values shown and range</source>
        <translation>Setări axă: valori afișate și domeniu</translation>
    </message>
    <message>
        <source>The interval cannot change while a measurement is recorded.</source>
        <translation>Intervalul nu poate fi modificat în timpul înregistrării unei măsurări.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Collection</name>
    <message>
        <source>Measurement collections</source>
        <translation>Colecții de măsurări</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Se încarcă...</translation>
    </message>
    <message>
        <source>No measurement data available</source>
        <translation>Nu există date de măsurare</translation>
    </message>
    <message>
        <source>Project Management</source>
        <translation>Gestionare proiecte</translation>
    </message>
    <message>
        <source>Fill in %1 and save</source>
        <translation>Completați %1 și salvați</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>Măsurări salvate</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Rezumat</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CompatibleDevicesView</name>
    <message>
        <source>Compatible Measurement Devices</source>
        <translation>Aparate de măsură compatibile</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ConnectionControl</name>
    <message>
        <source>Connection types</source>
        <translation>Tipuri de conexiune</translation>
    </message>
    <message>
        <source>Auto connect</source>
        <translation>Conectare automată</translation>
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
        <translation>Depanarea problemelor de conexiune</translation>
    </message>
    <message>
        <source>Activate Bluetooth on your computer</source>
        <translation>Activați Bluetooth pe computer</translation>
    </message>
    <message>
        <source>Please check whether Bluetooth is switched on in the system settings of your computer and whether a Bluetooth adapter is present.</source>
        <translation>Verificați dacă Bluetooth este activat în setările de sistem ale computerului și dacă există un adaptor Bluetooth.</translation>
    </message>
    <message>
        <source>The app is using Bluetooth LE to communicate with your measurement device.</source>
        <translation>Aplicația folosește Bluetooth LE pentru a comunica cu aparatul de măsură.</translation>
    </message>
    <message>
        <source>Activate connection type &quot;Bluetooth LE&quot; in the app</source>
        <translation>Activați tipul de conexiune „Bluetooth LE” în aplicație</translation>
    </message>
    <message>
        <source>Please check whether you have marked the &quot;Bluetooth LE&quot; checkbox in the &quot;Connection types&quot; settings in the app.</source>
        <translation>Verificați dacă ați bifat caseta „Bluetooth LE” în setările „Tipuri de conexiune” din aplicație.</translation>
    </message>
    <message>
        <source>Allow access to Bluetooth and the USB dongle</source>
        <translation>Permiteți accesul la Bluetooth și la dongle-ul USB</translation>
    </message>
    <message>
        <source>On Linux the Bluetooth service (BlueZ) must be running, and your user needs read and write access to the device files of the USB dongle and the serial ports:</source>
        <translation>Pe Linux, serviciul Bluetooth (BlueZ) trebuie să ruleze, iar utilizatorul dvs. are nevoie de acces de citire și scriere la fișierele de dispozitiv ale dongle-ului USB și ale porturilor seriale:</translation>
    </message>
    <message>
        <source>The Bluetooth service is started with &quot;systemctl start bluetooth&quot;.</source>
        <translation>Serviciul Bluetooth se pornește cu „systemctl start bluetooth”.</translation>
    </message>
    <message>
        <source>The USB dongle is a &quot;/dev/hidraw&quot; device; ask your administrator for a udev rule that lets your user use it.</source>
        <translation>Dongle-ul USB este un dispozitiv „/dev/hidraw”; cereți administratorului o regulă udev care să permită utilizatorului dvs. să îl folosească.</translation>
    </message>
    <message>
        <source>Serial ports need membership of the group &quot;dialout&quot;.</source>
        <translation>Porturile seriale necesită apartenența la grupul „dialout”.</translation>
    </message>
    <message>
        <source>Further troubleshooting</source>
        <translation>Depanare suplimentară</translation>
    </message>
    <message>
        <source>If the app still doesn&apos;t find or doesn&apos;t connect to your measurement device:</source>
        <translation>Dacă aplicația tot nu găsește aparatul de măsură sau nu se conectează la el:</translation>
    </message>
    <message>
        <source>Unpair (&quot;Remove&quot;) your measurement device in the Bluetooth settings of your operating system.</source>
        <translation>Anulați asocierea („Eliminare”) aparatului de măsură în setările Bluetooth ale sistemului de operare.</translation>
    </message>
    <message>
        <source>Switch the measurement device off and on again and press &quot;Reset connections&quot;.</source>
        <translation>Opriți și porniți din nou aparatul de măsură și apăsați „Resetează conexiunile”.</translation>
    </message>
    <message>
        <source>Reinstall this app.</source>
        <translation>Reinstalați această aplicație.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInput</name>
    <message>
        <source>Search Customers</source>
        <translation>Căutare clienți</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Please fill in all required customer information before you add a new customer!</source>
        <translation>Completați toate informațiile obligatorii despre client înainte de a adăuga un client nou!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Suprascrie</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current customer?</source>
        <translation>Sigur doriți să suprascrieți clientul curent?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nou</translation>
    </message>
    <message>
        <source>Do you want to create a new customer?</source>
        <translation>Doriți să creați un client nou?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editează</translation>
    </message>
    <message>
        <source>Do you want to edit current selected customer?</source>
        <translation>Doriți să editați clientul selectat?</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>Doriți să anulați modificările curente?</translation>
    </message>
    <message>
        <source>Customer %1 updated!</source>
        <translation>Clientul %1 a fost actualizat!</translation>
    </message>
    <message>
        <source>Customer %1 added!</source>
        <translation>Clientul %1 a fost adăugat!</translation>
    </message>
    <message>
        <source>Customer %1 %2 selected!</source>
        <translation>Clientul %1 %2 a fost selectat!</translation>
    </message>
    <message>
        <source>Choose Customer</source>
        <translation>Alegeți clientul</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresă</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selectează</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputInterface</name>
    <message>
        <source>The customer could not be saved.</source>
        <translation>Clientul nu a putut fi salvat.</translation>
    </message>
    <message>
        <source>The changes to the customer could not be saved.</source>
        <translation>Modificările clientului nu au putut fi salvate.</translation>
    </message>
    <message>
        <source>The customer could not be deleted.</source>
        <translation>Clientul nu a putut fi șters.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputSection</name>
    <message>
        <source>Undo</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>Doriți să anulați modificările curente?</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataLoggerAppletController</name>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>Fișierul CSV nu poate fi exportat înainte ca aplicația să fie pregătită.</translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation>date_inregistrate</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Date de măsurare înregistrate %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Măsurare</translation>
    </message>
    <message>
        <source>report</source>
        <translation>raport</translation>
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
        <translation>Selectați QORBs sens</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Renunță</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 secundă</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 secunde</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minut</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minute</translation>
    </message>
    <message>
        <source>Logger profile name</source>
        <translation>Nume profil logger</translation>
    </message>
    <message>
        <source>Logger interval for measurements</source>
        <translation>Interval logger pentru măsurări</translation>
    </message>
    <message>
        <source>Unit for %1</source>
        <translation>Unitate pentru %1</translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation>Mod memorie</translation>
    </message>
    <message>
        <source>Power mode</source>
        <translation>Mod de alimentare</translation>
    </message>
    <message>
        <source>Notification for alert</source>
        <translation>Notificare la alarmă</translation>
    </message>
    <message>
        <source>Start trigger</source>
        <translation>Declanșator de pornire</translation>
    </message>
    <message>
        <source>Start trigger measurement value</source>
        <translation>Valoare măsurată pentru declanșatorul de pornire</translation>
    </message>
    <message>
        <source>Start trigger auto start date</source>
        <translation>Data pornirii automate</translation>
    </message>
    <message>
        <source>Start trigger auto start value higher</source>
        <translation>Pornire automată la valoare mai mare</translation>
    </message>
    <message>
        <source>Start trigger auto start value lower</source>
        <translation>Pornire automată la valoare mai mică</translation>
    </message>
    <message>
        <source>Stop trigger</source>
        <translation>Declanșator de oprire</translation>
    </message>
    <message>
        <source>Stop trigger measurement value</source>
        <translation>Valoare măsurată pentru declanșatorul de oprire</translation>
    </message>
    <message>
        <source>Stop trigger auto stop duration</source>
        <translation>Oprire automată după durată</translation>
    </message>
    <message>
        <source>Stop trigger auto stop date</source>
        <translation>Data opririi automate</translation>
    </message>
    <message>
        <source>Stop trigger auto start value higher</source>
        <translation>Oprire automată la valoare mai mare</translation>
    </message>
    <message>
        <source>Stop trigger auto stop value lower</source>
        <translation>Oprire automată la valoare mai mică</translation>
    </message>
    <message>
        <source>Alert trigger</source>
        <translation>Declanșator de alarmă</translation>
    </message>
    <message>
        <source>Alert trigger measurement value</source>
        <translation>Valoare măsurată pentru declanșatorul de alarmă</translation>
    </message>
    <message>
        <source>Alert trigger value higher</source>
        <translation>Alarmă la valoare mai mare</translation>
    </message>
    <message>
        <source>Alert trigger value lower</source>
        <translation>Alarmă la valoare mai mică</translation>
    </message>
    <message>
        <source>QORBs sens</source>
        <translation>QORBs sens</translation>
    </message>
    <message>
        <source>Measurement program</source>
        <translation>Program de măsurare</translation>
    </message>
    <message>
        <source>Measurement values</source>
        <translation>Valori măsurate</translation>
    </message>
    <message>
        <source>Select alert trigger</source>
        <translation>Selectați declanșatorul de alarmă</translation>
    </message>
    <message>
        <source>Configure alert trigger</source>
        <translation>Configurați declanșatorul de alarmă</translation>
    </message>
    <message>
        <source>Select measurement value</source>
        <translation>Selectați valoarea măsurată</translation>
    </message>
    <message>
        <source>Alert on value higher</source>
        <translation>Alarmă la valoare mai mare</translation>
    </message>
    <message>
        <source>Alert on value lower</source>
        <translation>Alarmă la valoare mai mică</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Setări generale</translation>
    </message>
    <message>
        <source>General logger settings</source>
        <translation>Setări generale logger</translation>
    </message>
    <message>
        <source>Unit selection of measurement values</source>
        <translation>Selectarea unităților valorilor măsurate</translation>
    </message>
    <message>
        <source>Select unit for %1</source>
        <translation>Selectați unitatea pentru %1</translation>
    </message>
    <message>
        <source>QORBs device operation modes</source>
        <translation>Moduri de funcționare ale aparatului QORBs</translation>
    </message>
    <message>
        <source>Select storage mode</source>
        <translation>Selectați modul de memorie</translation>
    </message>
    <message>
        <source>Select power mode</source>
        <translation>Selectați modul de alimentare</translation>
    </message>
    <message>
        <source>Select alert notification</source>
        <translation>Selectați notificarea de alarmă</translation>
    </message>
    <message>
        <source>Select start trigger</source>
        <translation>Selectați declanșatorul de pornire</translation>
    </message>
    <message>
        <source>Configure start trigger</source>
        <translation>Configurați declanșatorul de pornire</translation>
    </message>
    <message>
        <source>Logger auto start date</source>
        <translation>Data pornirii automate a loggerului</translation>
    </message>
    <message>
        <source>Logger auto start time</source>
        <translation>Ora pornirii automate a loggerului</translation>
    </message>
    <message>
        <source>Start log on value higher</source>
        <translation>Pornește înregistrarea la valoare mai mare</translation>
    </message>
    <message>
        <source>Start log on value lower</source>
        <translation>Pornește înregistrarea la valoare mai mică</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Setează ora</translation>
    </message>
    <message>
        <source>Select stop trigger</source>
        <translation>Selectați declanșatorul de oprire</translation>
    </message>
    <message>
        <source>Configure stop trigger</source>
        <translation>Configurați declanșatorul de oprire</translation>
    </message>
    <message>
        <source>Stop log after duration (max 150 h)</source>
        <translation>Oprește înregistrarea după durată (max. 150 h)</translation>
    </message>
    <message>
        <source>Logger auto stop date</source>
        <translation>Data opririi automate a loggerului</translation>
    </message>
    <message>
        <source>Logger auto stop time</source>
        <translation>Ora opririi automate a loggerului</translation>
    </message>
    <message>
        <source>Stop log on value higher</source>
        <translation>Oprește înregistrarea la valoare mai mare</translation>
    </message>
    <message>
        <source>Stop log on value lower</source>
        <translation>Oprește înregistrarea la valoare mai mică</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataView</name>
    <message>
        <source>No data</source>
        <translation>Nicio dată</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewData</name>
    <message>
        <source>Title cannot be empty</source>
        <translation>Titlul nu poate fi gol</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewSection</name>
    <message>
        <source>Measurement Data</source>
        <translation>Date de măsurare</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DatePickerItem</name>
    <message>
        <source>Today</source>
        <translation>Astăzi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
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
        <translation>Sigur doriți să suprascrieți baza de date curentă?</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Se importă %1</translation>
    </message>
    <message>
        <source>File format error</source>
        <translation>Eroare de format al fișierului</translation>
    </message>
    <message>
        <source>Database file not found or database file has no correct suffix (*.db) !</source>
        <translation>Fișierul bazei de date nu a fost găsit sau nu are extensia corectă (*.db)!</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>Se exportă %1</translation>
    </message>
    <message>
        <source>Export Tamvorin.db with correct suffix (*.db) !</source>
        <translation>Exportați Tamvorin.db cu extensia corectă (*.db)!</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Se importă...</translation>
    </message>
    <message>
        <source>Database file not found or csv template file has no correct suffix (*.csv) !</source>
        <translation>Fișierul bazei de date nu a fost găsit sau șablonul CSV nu are extensia corectă (*.csv)!</translation>
    </message>
    <message>
        <source>Export csv template with correct suffix (*.csv) !</source>
        <translation>Exportați șablonul CSV cu extensia corectă (*.csv)!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Database file succesfully imported!</source>
        <translation>Fișierul bazei de date a fost importat cu succes!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Database file could not be imported!</source>
        <translation>Fișierul bazei de date nu a putut fi importat!</translation>
    </message>
    <message>
        <source>Database file succesfully exported!</source>
        <translation>Fișierul bazei de date a fost exportat cu succes!</translation>
    </message>
    <message>
        <source>Database file could not be exported!</source>
        <translation>Fișierul bazei de date nu a putut fi exportat!</translation>
    </message>
    <message>
        <source>Data from CSV succesfully imported!</source>
        <translation>Datele din CSV au fost importate cu succes!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importul a eșuat!</translation>
    </message>
    <message>
        <source>Csv-Template file succesfully exported!</source>
        <translation>Șablonul CSV a fost exportat cu succes!</translation>
    </message>
    <message>
        <source>Csv-Template file could not be exported!</source>
        <translation>Șablonul CSV nu a putut fi exportat!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Choose database file (*.db)</source>
        <translation>Alegeți fișierul bazei de date (*.db)</translation>
    </message>
    <message>
        <source>Choose csv template file (*.csv)</source>
        <translation>Alegeți șablonul CSV (*.csv)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progres</translation>
    </message>
    <message>
        <source>Import/share database from/to another Tamvorin proof installation</source>
        <translation>Importați/partajați baza de date din/către altă instalare Tamvorin proof</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importă</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Database file status</source>
        <translation>Starea fișierului bazei de date</translation>
    </message>
    <message>
        <source>Import database from csv file</source>
        <translation>Importă baza de date din fișier CSV</translation>
    </message>
    <message>
        <source>Import csv</source>
        <translation>Importă CSV</translation>
    </message>
    <message>
        <source>Share *.csv template</source>
        <translation>Partajează șablonul *.csv</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>Fișier CSV</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>Baza de date nu este disponibilă.</translation>
    </message>
    <message>
        <source>The file cannot be found.</source>
        <translation>Fișierul nu poate fi găsit.</translation>
    </message>
    <message>
        <source>The file holds no datasets below its header line.</source>
        <translation>Fișierul nu conține seturi de date sub rândul de antet.</translation>
    </message>
    <message>
        <source>Dataset %1 could not be saved. Nothing was imported.</source>
        <translation>Setul de date %1 nu a putut fi salvat. Nu s-a importat nimic.</translation>
    </message>
    <message>
        <source>Dataset %1 of %2 imported</source>
        <translation>Setul de date %1 din %2 importat</translation>
    </message>
    <message>
        <source>The imported datasets could not be stored. Nothing was imported.</source>
        <translation>Seturile de date importate nu au putut fi stocate. Nu s-a importat nimic.</translation>
    </message>
    <message>
        <source>Another import is still running.</source>
        <translation>Un alt import este încă în curs.</translation>
    </message>
    <message>
        <source>No target file was chosen.</source>
        <translation>Nu s-a ales niciun fișier țintă.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 nu poate fi citit.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>%1 nu poate fi scris.</translation>
    </message>
    <message>
        <source>The backup of the current database could not be written. Nothing was imported.</source>
        <translation>Copia de siguranță a bazei de date curente nu a putut fi scrisă. Nu s-a importat nimic.</translation>
    </message>
    <message>
        <source>%1 is not a database of this program.</source>
        <translation>%1 nu este o bază de date a acestui program.</translation>
    </message>
    <message>
        <source>The database file cannot be found.</source>
        <translation>Fișierul bazei de date nu poate fi găsit.</translation>
    </message>
    <message>
        <source>The current database is in use by another program.</source>
        <translation>Baza de date curentă este folosită de alt program.</translation>
    </message>
    <message>
        <source>The current database could not be replaced.</source>
        <translation>Baza de date curentă nu a putut fi înlocuită.</translation>
    </message>
    <message>
        <source>The restored database could not be opened.</source>
        <translation>Baza de date restaurată nu a putut fi deschisă.</translation>
    </message>
    <message>
        <source>%1 is not a database of this program: it lacks %2.</source>
        <translation>%1 nu este o bază de date a acestui program: lipsește %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 nu poate fi scris: %2.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceControl</name>
    <message>
        <source>Search for devices</source>
        <translation>Caută aparate</translation>
    </message>
    <message>
        <source>Reset connections</source>
        <translation>Resetează conexiunile</translation>
    </message>
    <message>
        <source>Show Device Info</source>
        <translation>Afișează info aparat</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scanează</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Info aparat</translation>
    </message>
    <message>
        <source>Devices found</source>
        <translation>Aparate găsite</translation>
    </message>
    <message>
        <source>Measuring devices using BLE must first be paired via the Windows Bluetooth settings</source>
        <translation>Aparatele de măsură cu BLE trebuie mai întâi asociate în setările Bluetooth din Windows</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Niciun aparat</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Afișează ajutorul</translation>
    </message>
    <message>
        <source>Status log</source>
        <translation>Jurnal de stare</translation>
    </message>
    <message>
        <source>The status log is empty.</source>
        <translation>Jurnalul de stare este gol.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceInfoSection</name>
    <message>
        <source>Measurement Device</source>
        <translation>Aparat de măsură</translation>
    </message>
    <message>
        <source>Choose Device</source>
        <translation>Alegeți aparatul</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Info aparat</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nume aparat</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Număr de serie</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceMemory</name>
    <message>
        <source>Invalid entry</source>
        <translation>Înregistrare nevalidă</translation>
    </message>
    <message>
        <source>Waiting for SkarVeth memory</source>
        <translation>Se așteaptă memoria SkarVeth</translation>
    </message>
    <message>
        <source>On DORVANTIX V1 export the datatabase in the memory menu first</source>
        <translation>Pe DORVANTIX V1 exportați mai întâi baza de date din meniul memorie</translation>
    </message>
    <message>
        <source>Enter entry name for search</source>
        <translation>Introduceți numele înregistrării pentru căutare</translation>
    </message>
    <message>
        <source>Device memory block:</source>
        <translation>Bloc de memorie aparat:</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceMemorySkarvethAppletController</name>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>Fișierul CSV nu poate fi exportat înainte ca aplicația să fie pregătită.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>Fișierul CSV nu a putut fi scris în %1.</translation>
    </message>
    <message>
        <source>device_memory_data</source>
        <translation>date_memorie_aparat</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Date de măsurare înregistrate %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Măsurare</translation>
    </message>
    <message>
        <source>report</source>
        <translation>raport</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DownloadDialog</name>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Download is in progress. Do not close dialog.</source>
        <translation>Descărcarea este în curs. Nu închideți dialogul.</translation>
    </message>
    <message>
        <source>Checking download</source>
        <translation>Se verifică descărcarea</translation>
    </message>
    <message>
        <source>Downloading </source>
        <translation>Se descarcă </translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Descărcare finalizată</translation>
    </message>
    <message>
        <source>Current download</source>
        <translation>Descărcarea curentă</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progresul descărcării</translation>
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
        <translation>raport</translation>
    </message>
    <message>
        <source>Failed to prepare measurement data</source>
        <translation>Pregătirea datelor de măsurare a eșuat</translation>
    </message>
    <message>
        <source>AppletController not available</source>
        <translation>Controlerul aplicației nu este disponibil</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Eroare necunoscută</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Graph %1</source>
        <translation>Grafic %1</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Exportul a eșuat: </translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FileDownload</name>
    <message>
        <source>Invalid download address: %1</source>
        <translation>Adresă de descărcare nevalidă: %1</translation>
    </message>
    <message>
        <source>Refused to download over an insecure connection: %1</source>
        <translation>Descărcarea printr-o conexiune nesigură a fost refuzată: %1</translation>
    </message>
    <message>
        <source>No destination file given</source>
        <translation>Nu s-a indicat niciun fișier destinație</translation>
    </message>
    <message>
        <source>The file %1 exists already</source>
        <translation>Fișierul %1 există deja</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 nu poate fi scris: %2</translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation>Descărcare anulată</translation>
    </message>
    <message>
        <source>The file at %1 is larger than %2 bytes</source>
        <translation>Fișierul de la %1 este mai mare de %2 octeți</translation>
    </message>
    <message>
        <source>The server answered %1 for %2</source>
        <translation>Serverul a răspuns %1 pentru %2</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FirmwareFiles</name>
    <message>
        <source>No firmware file is chosen.</source>
        <translation>Niciun fișier firmware ales.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not exist.</source>
        <translation>Fișierul firmware %1 nu există.</translation>
    </message>
    <message>
        <source>%1 is not a firmware file.</source>
        <translation>%1 nu este un fișier firmware.</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>Fișierul firmware %1 este gol.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>Fișierul firmware %1 nu poate fi citit.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderOpener</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Folderul %1 nu există.</translation>
    </message>
    <message>
        <source>The file manager &quot;%1&quot; could not be started.</source>
        <translation>Managerul de fișiere „%1” nu a putut fi pornit.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderShareService</name>
    <message>
        <source>The file to save does not exist.</source>
        <translation>Fișierul de salvat nu există.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Folderul %1 nu poate fi creat.</translation>
    </message>
    <message>
        <source>The file cannot be copied to %1.</source>
        <translation>Fișierul nu poate fi copiat în %1.</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1.</source>
        <translation>Fișierul nu poate fi salvat ca %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Framework</name>
    <message>
        <source>Select item or enter text</source>
        <translation>Selectați un element sau introduceți text</translation>
    </message>
    <message>
        <source>Edit data field</source>
        <translation>Editează câmpul de date</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titlu</translation>
    </message>
    <message>
        <source>Title cannot be empty</source>
        <translation>Titlul nu poate fi gol</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valoare</translation>
    </message>
    <message>
        <source>Invalid number format</source>
        <translation>Format de număr nevalid</translation>
    </message>
    <message>
        <source>Input text is too long</source>
        <translation>Textul introdus este prea lung</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Golește căutarea</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nume fișier</translation>
    </message>
    <message>
        <source>Cannot be changed here</source>
        <translation>Nu poate fi modificat aici</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateEsp32BasedDevicesAppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation>O actualizare firmware este încă în curs.</translation>
    </message>
    <message>
        <source>The flashing tool %1 cannot be started: %2</source>
        <translation>Instrumentul de scriere a firmware-ului %1 nu poate fi pornit: %2</translation>
    </message>
    <message>
        <source>The flashing tool ended unexpectedly.</source>
        <translation>Instrumentul de scriere a firmware-ului s-a încheiat neașteptat.</translation>
    </message>
    <message>
        <source>The flashing tool ended with code %1.</source>
        <translation>Instrumentul de scriere a firmware-ului s-a încheiat cu codul %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateM7250AppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation>O actualizare firmware este încă în curs.</translation>
    </message>
    <message>
        <source>The drive %1 is not confirmed as the instrument&apos;s storage.</source>
        <translation>Unitatea %1 nu este confirmată ca memorie a aparatului.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be emptied.</source>
        <translation>Folderul temporar %1 nu poate fi golit.</translation>
    </message>
    <message>
        <source>Extracting firmware package file to temporary folder...</source>
        <translation>Se extrage fișierul pachet firmware în folderul temporar...</translation>
    </message>
    <message>
        <source>The unpack tool %1 cannot be started: %2</source>
        <translation>Instrumentul de dezarhivare %1 nu poate fi pornit: %2</translation>
    </message>
    <message>
        <source>The unpack tool ended unexpectedly.</source>
        <translation>Instrumentul de dezarhivare s-a încheiat neașteptat.</translation>
    </message>
    <message>
        <source>The unpack tool ended with code %1.</source>
        <translation>Instrumentul de dezarhivare s-a încheiat cu codul %1.</translation>
    </message>
    <message>
        <source>Firmware Info:</source>
        <translation>Info firmware:</translation>
    </message>
    <message>
        <source>Copying firmware package files to device storage...</source>
        <translation>Se copiază fișierele pachetului firmware în memoria aparatului...</translation>
    </message>
    <message>
        <source>The firmware package holds a link or an entry outside its folder: %1</source>
        <translation>Pachetul firmware conține o legătură sau o intrare din afara folderului său: %1</translation>
    </message>
    <message>
        <source>The firmware package files could not all be copied to the device storage.</source>
        <translation>Nu toate fișierele pachetului firmware au putut fi copiate în memoria aparatului.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateQorbsModuleAppletController</name>
    <message>
        <source>The firmware list is too large.</source>
        <translation>Lista de firmware este prea mare.</translation>
    </message>
    <message>
        <source>The firmware list names no firmware file.</source>
        <translation>Lista de firmware nu conține niciun fișier firmware.</translation>
    </message>
    <message>
        <source>The firmware list does not name a firmware file.</source>
        <translation>Lista de firmware nu indică un fișier firmware.</translation>
    </message>
    <message>
        <source>The firmware list cannot be read.</source>
        <translation>Lista de firmware nu poate fi citită.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ImageFileWriter</name>
    <message>
        <source>No file name was given for the picture.</source>
        <translation>Nu s-a indicat niciun nume de fișier pentru imagine.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name; the picture was not saved.</source>
        <translation>&quot;%1&quot; nu este un nume simplu de fișier; imaginea nu a fost salvată.</translation>
    </message>
    <message>
        <source>No folder was given for the picture &quot;%1&quot;.</source>
        <translation>Nu s-a indicat niciun folder pentru imaginea &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>There is no picture to save as &quot;%1&quot;.</source>
        <translation>Nu există nicio imagine de salvat ca &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no known picture format.</source>
        <translation>&quot;%1&quot; nu denumește un format de imagine cunoscut.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Folderul %1 nu poate fi creat.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 nu poate fi scris: %2</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInput</name>
    <message>
        <source>Load picture</source>
        <translation>Încarcă imaginea</translation>
    </message>
    <message>
        <source>Capture picture</source>
        <translation>Fă o fotografie</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locație</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Do you really want to delete current customer?</source>
        <translation>Sigur doriți să ștergeți clientul curent?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Please fill in all required information before you add a new measurement location!</source>
        <translation>Completați toate informațiile obligatorii înainte de a adăuga o locație de măsurare nouă!</translation>
    </message>
    <message>
        <source>The report has room for %1 characters per field.</source>
        <translation>Raportul are loc pentru %1 caractere pe câmp.</translation>
    </message>
    <message>
        <source>Location %1 updated!</source>
        <translation>Locația %1 a fost actualizată!</translation>
    </message>
    <message>
        <source>Location %1 added!</source>
        <translation>Locația %1 a fost adăugată!</translation>
    </message>
    <message>
        <source>Be sure that you have selected a customer!</source>
        <translation>Asigurați-vă că ați selectat un client!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Suprascrie</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current location?</source>
        <translation>Sigur doriți să suprascrieți locația curentă?</translation>
    </message>
    <message>
        <source>Apartment %1 in building %2 selected!</source>
        <extracomment>the arguments are the names of apartment and building</extracomment>
        <translation>Apartamentul %1 din clădirea %2 a fost selectat!</translation>
    </message>
    <message>
        <source>Choose Measurement Location</source>
        <translation>Alegeți locația de măsurare</translation>
    </message>
    <message>
        <source>Do you really want to delete current location?</source>
        <translation>Sigur doriți să ștergeți locația curentă?</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInputInterface</name>
    <message>
        <source>The location could not be saved.</source>
        <translation>Locația nu a putut fi salvată.</translation>
    </message>
    <message>
        <source>The changes to the location could not be saved.</source>
        <translation>Modificările locației nu au putut fi salvate.</translation>
    </message>
    <message>
        <source>The location could not be deleted.</source>
        <translation>Locația nu a putut fi ștearsă.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationLabels</name>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Rezultat</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::M7250RemoteDisplay</name>
    <message>
        <source>Starting the remote display program …</source>
        <translation>Se pornește programul de afișare la distanță …</translation>
    </message>
    <message>
        <source>Connecting to the remote display program …</source>
        <translation>Se conectează la programul de afișare la distanță …</translation>
    </message>
    <message>
        <source>No remote display program is set.</source>
        <translation>Nu este setat niciun program de afișare la distanță.</translation>
    </message>
    <message>
        <source>The remote display program &quot;%1&quot; was not found.</source>
        <translation>Programul de afișare la distanță „%1” nu a fost găsit.</translation>
    </message>
    <message>
        <source>The remote display program could not be started: %1</source>
        <translation>Programul de afișare la distanță nu a putut fi pornit: %1</translation>
    </message>
    <message>
        <source>The remote display program does not answer.</source>
        <translation>Programul de afișare la distanță nu răspunde.</translation>
    </message>
    <message>
        <source>The remote display program has ended.</source>
        <translation>Programul de afișare la distanță s-a încheiat.</translation>
    </message>
    <message>
        <source>The connection to the remote display program was lost.</source>
        <translation>Conexiunea cu programul de afișare la distanță s-a pierdut.</translation>
    </message>
    <message>
        <source>The image memory of the remote display could not be set up.</source>
        <translation>Memoria de imagine a afișajului la distanță nu a putut fi configurată.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementDataController</name>
    <message>
        <source>The measurement could not be saved: there is no database.</source>
        <translation>Măsurarea nu a putut fi salvată: nu există o bază de date.</translation>
    </message>
    <message>
        <source>The measurement could not be saved: the database is not open.</source>
        <translation>Măsurarea nu a putut fi salvată: baza de date nu este deschisă.</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database.</source>
        <translation>Măsurarea nu a putut fi salvată în baza de date.</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: %1</source>
        <translation>Măsurarea nu a putut fi salvată în baza de date: %1</translation>
    </message>
    <message>
        <source>The measurement could not be saved: the file %1 could not be copied into its folder (%2).</source>
        <translation>Măsurarea nu a putut fi salvată: fișierul %1 nu a putut fi copiat în folderul său (%2).</translation>
    </message>
    <message>
        <source>The measurement could not be deleted from the database.</source>
        <translation>Măsurarea nu a putut fi ștearsă din baza de date.</translation>
    </message>
    <message>
        <source>The measurement could not be saved: its report could not be prepared (%1).</source>
        <translation>Măsurarea nu a putut fi salvată: raportul ei nu a putut fi pregătit (%1).</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: the disk of the database is full.</source>
        <translation>Măsurarea nu a putut fi salvată în baza de date: discul bazei de date este plin.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementFiles</name>
    <message>
        <source>the file does not exist</source>
        <translation>fișierul nu există</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>folderul nu poate fi creat</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>nu este indicat niciun fișier</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementInput</name>
    <message>
        <source>Overview</source>
        <translation>Prezentare generală</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafice</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotografie</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentariu</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Rezultatul verificării</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Măsurare</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>admis</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>respins</translation>
    </message>
    <message>
        <source>No measurement graphs available</source>
        <translation>Nu există grafice de măsurare</translation>
    </message>
    <message>
        <source>Add customer signature</source>
        <translation>Adaugă semnătura clientului</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagement</name>
    <message>
        <source>Measuring point</source>
        <translation>Punct de măsurare</translation>
    </message>
    <message>
        <source>Measuring point for new measurement selected!</source>
        <translation>Punctul de măsurare pentru noua măsurare a fost selectat!</translation>
    </message>
    <message>
        <source>Sign &amp; Share</source>
        <translation>Semnează &amp; partajează</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Comandă</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>Nume locație</translation>
    </message>
    <message>
        <source>processing pending</source>
        <translation>procesare în așteptare</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>în curs</translation>
    </message>
    <message>
        <source>processing finished</source>
        <translation>procesare încheiată</translation>
    </message>
    <message>
        <source>Measurement added to order!</source>
        <translation>Măsurarea a fost adăugată la comandă!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Signature required but SharePage is not available</source>
        <translation>Semnătura este necesară, dar pagina de partajare nu este disponibilă</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Pornire automată</translation>
    </message>
    <message>
        <source>Please fill in valid customer information!</source>
        <translation>Completați informații valide despre client!</translation>
    </message>
    <message>
        <source>New customer added!</source>
        <translation>Client nou adăugat!</translation>
    </message>
    <message>
        <source>Current customer updated!</source>
        <translation>Clientul curent a fost actualizat!</translation>
    </message>
    <message>
        <source>Could not store the customer!</source>
        <translation>Clientul nu a putut fi stocat!</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Locații</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Comenzi</translation>
    </message>
    <message>
        <source>Add order</source>
        <translation>Adaugă comandă</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locație</translation>
    </message>
    <message>
        <source>Please fill in valid project location information!</source>
        <translation>Completați informații valide despre locația proiectului!</translation>
    </message>
    <message>
        <source>New project location added!</source>
        <translation>Locație de proiect nouă adăugată!</translation>
    </message>
    <message>
        <source>Current project location updated!</source>
        <translation>Locația de proiect curentă a fost actualizată!</translation>
    </message>
    <message>
        <source>Could not store the project location!</source>
        <translation>Locația proiectului nu a putut fi stocată!</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Încăperi</translation>
    </message>
    <message>
        <source>Please fill in valid measuring point information!</source>
        <translation>Completați informații valide despre punctul de măsurare!</translation>
    </message>
    <message>
        <source>New measuring point added!</source>
        <translation>Punct de măsurare nou adăugat!</translation>
    </message>
    <message>
        <source>Current measuring point updated!</source>
        <translation>Punctul de măsurare curent a fost actualizat!</translation>
    </message>
    <message>
        <source>Could not store the measuring point!</source>
        <translation>Punctul de măsurare nu a putut fi stocat!</translation>
    </message>
    <message>
        <source>Please fill in valid order information!</source>
        <translation>Completați informații valide despre comandă!</translation>
    </message>
    <message>
        <source>New order added!</source>
        <translation>Comandă nouă adăugată!</translation>
    </message>
    <message>
        <source>Current order updated!</source>
        <translation>Comanda curentă a fost actualizată!</translation>
    </message>
    <message>
        <source>Could not store the order!</source>
        <translation>Comanda nu a putut fi stocată!</translation>
    </message>
    <message>
        <source>Selected rooms: %1, Selected inspections: %2</source>
        <translation>Încăperi selectate: %1, puncte de măsurare selectate: %2</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Măsurări</translation>
    </message>
    <message>
        <source>Available measurements: %1</source>
        <translation>Măsurări disponibile: %1</translation>
    </message>
    <message>
        <source>No measurement available</source>
        <translation>Nicio măsurare disponibilă</translation>
    </message>
    <message>
        <source>failure</source>
        <translation>eșec</translation>
    </message>
    <message>
        <source>No customer selected. Add or select a customer first.</source>
        <translation>Niciun client selectat. Adăugați sau selectați mai întâi un client.</translation>
    </message>
    <message>
        <source>No location selected. Add or select a location first.</source>
        <translation>Nicio locație selectată. Adăugați sau selectați mai întâi o locație.</translation>
    </message>
    <message>
        <source>Choose measuring points for current order: %1</source>
        <translation>Alegeți punctele de măsurare pentru comanda curentă: %1</translation>
    </message>
    <message>
        <source>Select measuring points for next measurement.</source>
        <translation>Selectați punctele de măsurare pentru următoarea măsurare.</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>măsurare</translation>
    </message>
    <message>
        <source>result</source>
        <translation>rezultat</translation>
    </message>
    <message>
        <source>building</source>
        <translation>clădire</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>etaj</translation>
    </message>
    <message>
        <source>measuring points</source>
        <translation>puncte de măsurare</translation>
    </message>
    <message>
        <source>Search orders</source>
        <translation>Caută comenzi</translation>
    </message>
    <message>
        <source>Search locations</source>
        <translation>Caută locații</translation>
    </message>
    <message>
        <source>Search rooms</source>
        <translation>Caută încăperi</translation>
    </message>
    <message>
        <source>measurement pending</source>
        <translation>măsurare în așteptare</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Încăpere</translation>
    </message>
    <message>
        <source>Please fill in valid room information!</source>
        <translation>Completați informații valide despre încăpere!</translation>
    </message>
    <message>
        <source>New room added!</source>
        <translation>Încăpere nouă adăugată!</translation>
    </message>
    <message>
        <source>Current room updated!</source>
        <translation>Încăperea curentă a fost actualizată!</translation>
    </message>
    <message>
        <source>Could not store the room!</source>
        <translation>Încăperea nu a putut fi stocată!</translation>
    </message>
    <message>
        <source>Measuring points</source>
        <translation>Puncte de măsurare</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clienți</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Do you want to delete current customer and all corresponding orders, locations, rooms and measuring points?</source>
        <translation>Doriți să ștergeți clientul curent și toate comenzile, locațiile, încăperile și punctele de măsurare aferente?</translation>
    </message>
    <message>
        <source>Selected location</source>
        <translation>Locația selectată</translation>
    </message>
    <message>
        <source>Do you want to delete current location and all corresponding rooms and measuring points?</source>
        <translation>Doriți să ștergeți locația curentă și toate încăperile și punctele de măsurare aferente?</translation>
    </message>
    <message>
        <source>Do you want to delete current order and all corresponding references to locations, rooms and measuring points?</source>
        <translation>Doriți să ștergeți comanda curentă și toate referințele aferente la locații, încăperi și puncte de măsurare?</translation>
    </message>
    <message>
        <source>No room selected. Add or select a room first.</source>
        <translation>Nicio încăpere selectată. Adăugați sau selectați mai întâi o încăpere.</translation>
    </message>
    <message>
        <source>Available measuring points</source>
        <translation>Puncte de măsurare disponibile</translation>
    </message>
    <message>
        <source>Do you want to delete current measuring point?</source>
        <translation>Doriți să ștergeți punctul de măsurare curent?</translation>
    </message>
    <message>
        <source>Projectmanagement description</source>
        <translation>Descriere gestionare proiecte</translation>
    </message>
    <message>
        <source>Project management description</source>
        <translation>Descrierea gestionării proiectelor</translation>
    </message>
    <message>
        <source>1. Create a new customer</source>
        <translation>1. Creați un client nou</translation>
    </message>
    <message>
        <source>Add a new customer</source>
        <translation>Adăugați un client nou</translation>
    </message>
    <message>
        <source>2. Add locations/buildings to the customer</source>
        <translation>2. Adăugați locații/clădiri la client</translation>
    </message>
    <message>
        <source>Add rooms and measurement points to the location</source>
        <translation>Adăugați încăperi și puncte de măsurare la locație</translation>
    </message>
    <message>
        <source>3. Create an order for the selected customer</source>
        <translation>3. Creați o comandă pentru clientul selectat</translation>
    </message>
    <message>
        <source>Select measurement points (all points can be selected using the &apos;Checkbox&apos; button</source>
        <translation>Selectați punctele de măsurare (toate punctele pot fi selectate cu butonul &apos;Checkbox&apos;</translation>
    </message>
    <message>
        <source>Save the selection of measurement points using the &apos;Save&apos; button</source>
        <translation>Salvați selecția punctelor de măsurare cu butonul &apos;Salvează&apos;</translation>
    </message>
    <message>
        <source>Create the order</source>
        <translation>Creați comanda</translation>
    </message>
    <message>
        <source>4. Start a Pyrovane R2/R2x measurement applet</source>
        <translation>4. Porniți o aplicație de măsurare Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>5. Perform measurements</source>
        <translation>5. Efectuați măsurările</translation>
    </message>
    <message>
        <source>Select the customer in the pop-up</source>
        <translation>Selectați clientul în fereastra pop-up</translation>
    </message>
    <message>
        <source>Click on &apos;Orders&apos; and select the order just created</source>
        <translation>Faceți clic pe &apos;Comenzi&apos; și selectați comanda tocmai creată</translation>
    </message>
    <message>
        <source>Select a measurement point and perform the measurement</source>
        <translation>Selectați un punct de măsurare și efectuați măsurarea</translation>
    </message>
    <message>
        <source>6. Save and finalize the measurement</source>
        <translation>6. Salvați și finalizați măsurarea</translation>
    </message>
    <message>
        <source>Select the test result, add a comment or photo</source>
        <translation>Selectați rezultatul verificării, adăugați un comentariu sau o fotografie</translation>
    </message>
    <message>
        <source>Add the measurement to the project using &apos;Add&apos;</source>
        <translation>Adăugați măsurarea la proiect cu &apos;Adaugă&apos;</translation>
    </message>
    <message>
        <source>Save the measurement using &apos;Save&apos;</source>
        <translation>Salvați măsurarea cu &apos;Salvează&apos;</translation>
    </message>
    <message>
        <source>Use &apos;Next&apos; to proceed to the next measurement at the next measurement point</source>
        <translation>Folosiți &apos;Înainte&apos; pentru a trece la următoarea măsurare în următorul punct de măsurare</translation>
    </message>
    <message>
        <source>Finalize the order using &apos;Sign &amp; Share&apos; and share the measurements in a complete PDF measurement report</source>
        <translation>Finalizați comanda cu &apos;Semnează &amp; partajează&apos; și partajați măsurările într-un raport de măsurare PDF complet</translation>
    </message>
    <message>
        <source>Add and edit customers, locations, rooms and measurement points</source>
        <translation>Adăugați și editați clienți, locații, încăperi și puncte de măsurare</translation>
    </message>
    <message>
        <source>Generate orders and then assign locations, rooms and the corresponding measuring points to an order</source>
        <translation>Generați comenzi și apoi atribuiți unei comenzi locații, încăperi și punctele de măsurare aferente</translation>
    </message>
    <message>
        <source>Start the desired measurement applet</source>
        <translation>Porniți aplicația de măsurare dorită</translation>
    </message>
    <message>
        <source>Select the measurement point for the measurement in the upcoming popup after applet start</source>
        <translation>După pornirea aplicației, selectați punctul de măsurare pentru măsurare în fereastra pop-up care apare</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Exportul a eșuat: </translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Exportul a eșuat</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>Export finalizat cu succes</translation>
    </message>
    <message>
        <source>Exporting project data...</source>
        <translation>Se exportă datele proiectului...</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selecție</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Edit customer</source>
        <translation>Editează clientul</translation>
    </message>
    <message>
        <source>Edit order</source>
        <translation>Editează comanda</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Export în PDF</translation>
    </message>
    <message>
        <source>Edit location</source>
        <translation>Editează locația</translation>
    </message>
    <message>
        <source>Edit room</source>
        <translation>Editează încăperea</translation>
    </message>
    <message>
        <source>Edit measuring point</source>
        <translation>Editează punctul de măsurare</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>Detalii măsurare</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golește</translation>
    </message>
    <message>
        <source>Do you want to store selection of measurement points to current order?</source>
        <translation>Doriți să stocați selecția punctelor de măsurare în comanda curentă?</translation>
    </message>
    <message>
        <source>Do you want to clear selection of measurement points from current order?</source>
        <translation>Doriți să goliți selecția punctelor de măsurare din comanda curentă?</translation>
    </message>
    <message>
        <source>Do you want to delete current room and all corresponding measuring points?</source>
        <translation>Doriți să ștergeți încăperea curentă și toate punctele de măsurare aferente?</translation>
    </message>
    <message>
        <source>Order Report</source>
        <translation>Raport comandă</translation>
    </message>
    <message>
        <source>No order selected</source>
        <translation>Nicio comandă selectată</translation>
    </message>
    <message>
        <source>No measurements available for export</source>
        <translation>Nu există măsurări disponibile pentru export</translation>
    </message>
    <message>
        <source>Project information</source>
        <translation>Informații proiect</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagementInterface</name>
    <message>
        <source>The order could not be saved.</source>
        <translation>Comanda nu a putut fi salvată.</translation>
    </message>
    <message>
        <source>The project location could not be saved.</source>
        <translation>Locația proiectului nu a putut fi salvată.</translation>
    </message>
    <message>
        <source>The room could not be saved.</source>
        <translation>Încăperea nu a putut fi salvată.</translation>
    </message>
    <message>
        <source>The measuring point could not be saved.</source>
        <translation>Punctul de măsurare nu a putut fi salvat.</translation>
    </message>
    <message>
        <source>The changes to the order could not be saved.</source>
        <translation>Modificările comenzii nu au putut fi salvate.</translation>
    </message>
    <message>
        <source>The changes to the project location could not be saved.</source>
        <translation>Modificările locației proiectului nu au putut fi salvate.</translation>
    </message>
    <message>
        <source>The changes to the room could not be saved.</source>
        <translation>Modificările încăperii nu au putut fi salvate.</translation>
    </message>
    <message>
        <source>The changes to the measuring point could not be saved.</source>
        <translation>Modificările punctului de măsurare nu au putut fi salvate.</translation>
    </message>
    <message>
        <source>The order could not be deleted.</source>
        <translation>Comanda nu a putut fi ștearsă.</translation>
    </message>
    <message>
        <source>The project location could not be deleted.</source>
        <translation>Locația proiectului nu a putut fi ștearsă.</translation>
    </message>
    <message>
        <source>The measuring point could not be deleted.</source>
        <translation>Punctul de măsurare nu a putut fi șters.</translation>
    </message>
    <message>
        <source>The room could not be deleted.</source>
        <translation>Încăperea nu a putut fi ștearsă.</translation>
    </message>
    <message>
        <source>The project records could not be deleted.</source>
        <translation>Înregistrările proiectului nu au putut fi șterse.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::QrCodeAppletController</name>
    <message>
        <source>No Restrictions</source>
        <translation>Fără restricții</translation>
    </message>
    <message>
        <source>report</source>
        <translation>raport</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::RawDataView</name>
    <message>
        <source>Raw data</source>
        <translation>Date brute</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Nicio dată</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ServiceSharePage</name>
    <message>
        <source>Device specific data</source>
        <translation>Date specifice aparatului</translation>
    </message>
    <message>
        <source>Service reason</source>
        <translation>Motivul service-ului</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Solicitare de service</translation>
    </message>
    <message>
        <source>Service data</source>
        <translation>Date service</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SharePage</name>
    <message>
        <source>New</source>
        <translation>Nou</translation>
    </message>
    <message>
        <source>Share all</source>
        <translation>Partajează tot</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partajează</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>New Measurement</source>
        <translation>Măsurare nouă</translation>
    </message>
    <message>
        <source>Maximum measurements</source>
        <translation>Număr maxim de măsurări</translation>
    </message>
    <message>
        <source>Maximum allowed number (%1) of stored measurements reached! Do you want to clear current stored measurements?</source>
        <translation>S-a atins numărul maxim permis (%1) de măsurări stocate! Doriți să ștergeți măsurările stocate curent?</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Șterge tot</translation>
    </message>
    <message>
        <source>Do you really want to delete all measurements?</source>
        <translation>Sigur doriți să ștergeți toate măsurările?</translation>
    </message>
    <message>
        <source>report</source>
        <translation>raport</translation>
    </message>
    <message>
        <source>Ongoing measurement</source>
        <translation>Măsurare în curs</translation>
    </message>
    <message>
        <source>Do you really want to share unfinished measurement results?</source>
        <translation>Sigur doriți să partajați rezultate de măsurare neterminate?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Exportul a eșuat: </translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement? Your current measurement has not yet been saved!</source>
        <translation>Sigur doriți să creați o măsurare nouă? Măsurarea curentă nu a fost încă salvată!</translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement?</source>
        <translation>Sigur doriți să creați o măsurare nouă?</translation>
    </message>
    <message>
        <source>Exporting all measurements to PDF</source>
        <translation>Se exportă toate măsurările în PDF</translation>
    </message>
    <message>
        <source>Exporting current measurement to PDF</source>
        <translation>Se exportă măsurarea curentă în PDF</translation>
    </message>
    <message>
        <source>Exporting in format: </source>
        <translation>Se exportă în formatul: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>Export finalizat cu succes</translation>
    </message>
    <message>
        <source>Export progress: </source>
        <translation>Progres export: </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>PDF-Name</source>
        <translation>Nume PDF</translation>
    </message>
    <message>
        <source>PDF export canceled</source>
        <translation>Export PDF anulat</translation>
    </message>
    <message>
        <source>Type your preferred pdf filename without .pdf suffix</source>
        <translation>Introduceți numele dorit al fișierului PDF, fără extensia .pdf</translation>
    </message>
    <message>
        <source>The filename can&apos;t contain any of the following characters:</source>
        <translation>Numele fișierului nu poate conține niciunul dintre următoarele caractere:</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SignatureDialog</name>
    <message>
        <source>Download</source>
        <translation>Descarcă</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Semnătură</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Încarcă</translation>
    </message>
    <message>
        <source>The picture could not be loaded.</source>
        <translation>Imaginea nu a putut fi încărcată.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetează</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>The signature could not be taken from the screen.</source>
        <translation>Semnătura nu a putut fi preluată de pe ecran.</translation>
    </message>
    <message>
        <source>Please turn your device to landscape format to create a signature</source>
        <translation>Rotiți dispozitivul în format peisaj pentru a crea o semnătură</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SkarvethAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Măsurare</translation>
    </message>
    <message>
        <source>report</source>
        <translation>raport</translation>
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
            <numerusform>S-a primit %n octet</numerusform>
            <numerusform>S-au primit %n octeți</numerusform>
            <numerusform>S-au primit %n de octeți</numerusform>
        </translation>
    </message>
    <message>
        <source>Data packages received/requested: %1/%2</source>
        <translation>Pachete de date primite/solicitate: %1/%2</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <source> failed (ERROR: %1).</source>
        <translation> a eșuat (EROARE: %1).</translation>
    </message>
    <message>
        <source> succeed.</source>
        <translation> a reușit.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TemperatureProfileAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Măsurare</translation>
    </message>
    <message>
        <source>report</source>
        <translation>raport</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TightnessAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Măsurare</translation>
    </message>
    <message>
        <source>report</source>
        <translation>raport</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TimePickerDialog</name>
    <message>
        <source>Set Time</source>
        <translation>Setează ora</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TimePickerItem</name>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minute</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::UnitChangeDialog</name>
    <message>
        <source>Change units</source>
        <translation>Schimbă unitățile</translation>
    </message>
    <message>
        <source>Changing unit will reset measurement data.</source>
        <translation>Schimbarea unității va reseta datele de măsurare.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::WaterQualityAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Măsurare</translation>
    </message>
    <message>
        <source>report</source>
        <translation>raport</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::WizardExpert</name>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuă</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizare</translation>
    </message>
</context>
</TS>

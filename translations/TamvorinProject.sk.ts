<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>Applet::About</name>
    <message>
        <source>Extended mode enabled!</source>
        <translation>Rozšírený režim zapnutý!</translation>
    </message>
    <message>
        <source>Project management mode enabled!</source>
        <translation>Režim správy projektov zapnutý!</translation>
    </message>
    <message>
        <source>Extended mode disabled!
Wrong password!</source>
        <translation>Rozšírený režim vypnutý!
Nesprávne heslo!</translation>
    </message>
    <message>
        <source>Extended mode disabled!</source>
        <translation>Rozšírený režim vypnutý!</translation>
    </message>
    <message>
        <source>Unlock extended mode</source>
        <translation>Odomknúť rozšírený režim</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Zadajte heslo</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Applet title</extracomment>
        <translation>O programe</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzia</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Imprint</source>
        <translation>Tiráž</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Podpora</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Status Log</source>
        <translation>Stavový protokol</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Vylúčenie zodpovednosti</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Ochrana osobných údajov</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Poďakovanie</translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation>Licencie tretích strán</translation>
    </message>
</context>
<context>
    <name>Applet::AirFlow</name>
    <message>
        <source>Air Flow</source>
        <translation>Prúdenie vzduchu</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Please enter valid shape dimensions before proceeding.</source>
        <translation>Pred pokračovaním zadajte platné rozmery meraného objektu.</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Fáza merania spustená</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Fáza merania ukončená</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Počas fázy merania došlo k chybe. Skúste to znova.</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertný režim</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Tlak</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Objemový prietok</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Krok 1: Nastaviť nulový bod</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nulový bod</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Nulový bod nastavte, keď na merací prístroj nepôsobí žiadny tlak</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>Krok 2: Nastavenia merania</translation>
    </message>
    <message>
        <source>Shape of test object</source>
        <translation>Tvar meraného objektu</translation>
    </message>
    <message>
        <source>Diameter [mm]</source>
        <translation>Priemer [mm]</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Dĺžka [mm]</translation>
    </message>
    <message>
        <source>Width [mm]</source>
        <translation>Šírka [mm]</translation>
    </message>
    <message>
        <source>Cross section of test object [m²]</source>
        <translation>Prierez meraného objektu [m²]</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>Krok 3: Spustiť meranie</translation>
    </message>
    <message>
        <source>Start air flow measurement</source>
        <translation>Spustiť meranie prúdenia</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Príprava</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meranie</translation>
    </message>
    <message>
        <source>not defined</source>
        <translation>nedefinované</translation>
    </message>
    <message>
        <source>circular</source>
        <translation>kruhový</translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation>obdĺžnikový</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Chýba hodnota</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Neplatná hodnota</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Doplňujúce informácie</translation>
    </message>
    <message>
        <source>Test shape</source>
        <translation>Tvar objektu</translation>
    </message>
    <message>
        <source>Cross section</source>
        <translation>Prierez</translation>
    </message>
    <message>
        <source>Pitot factor</source>
        <translation>Pitotov faktor</translation>
    </message>
</context>
<context>
    <name>Applet::AirQuality</name>
    <message>
        <source>Indoor Air Quality</source>
        <translation>Kvalita vnútorného ovzdušia</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Údaje</translation>
    </message>
    <message>
        <source>Allow calibration</source>
        <translation>Povoliť kalibráciu</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Zahrievanie</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrácia</translation>
    </message>
    <message>
        <source>Place the sensor in fresh air</source>
        <translation>Umiestnite snímač na čerstvý vzduch</translation>
    </message>
    <message>
        <source>Wait for some seconds</source>
        <translation>Počkajte niekoľko sekúnd</translation>
    </message>
    <message>
        <source>Press the &quot;Start calibration&quot; button</source>
        <translation>Stlačte tlačidlo „Spustiť kalibráciu“</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Plyn</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
</context>
<context>
    <name>Applet::AnodeTest</name>
    <message>
        <source>Anode test</source>
        <translation>Test anódy</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Údaje</translation>
    </message>
    <message>
        <source>Connection scheme</source>
        <translation>Schéma zapojenia</translation>
    </message>
    <message>
        <source>Make sure the boiler is filled with water. This is the only way to perform an anode test</source>
        <translation>Uistite sa, že je zásobník naplnený vodou. Len tak možno vykonať test anódy</translation>
    </message>
    <message>
        <source>1. Disconnect the connection cable between the anode and the boiler from the connection point</source>
        <translation>1. Odpojte spojovací kábel medzi anódou a zásobníkom od prípojného bodu</translation>
    </message>
    <message>
        <source>2. Clamp the red measuring cable to the anode</source>
        <translation>2. Pripojte červený merací kábel k anóde</translation>
    </message>
    <message>
        <source>3. Clamp the black measuring cable to the boiler</source>
        <translation>3. Pripojte čierny merací kábel k zásobníku</translation>
    </message>
    <message>
        <source>Anode status display</source>
        <translation>Zobrazenie stavu anódy</translation>
    </message>
    <message>
        <source>Accept anode status</source>
        <translation>Prevziať stav anódy</translation>
    </message>
    <message>
        <source>Anode OK</source>
        <translation>Anóda v poriadku</translation>
    </message>
    <message>
        <source>Anode error</source>
        <translation>Anóda chybná</translation>
    </message>
</context>
<context>
    <name>Applet::AppletManager</name>
    <message>
        <source>Applet Manager</source>
        <extracomment>Applet title</extracomment>
        <translation>Správa appletov</translation>
    </message>
</context>
<context>
    <name>Applet::BacterialLoad</name>
    <message>
        <source>Bacterial load</source>
        <translation>Bakteriálna záťaž</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Údaje</translation>
    </message>
    <message>
        <source>Bacterial load display</source>
        <translation>Zobrazenie bakteriálnej záťaže</translation>
    </message>
    <message>
        <source>Switch bacterial load limit</source>
        <translation>Prepnúť medznú hodnotu bakteriálnej záťaže</translation>
    </message>
    <message>
        <source>Custom command: (starts with &apos;Z_&apos; e.g.: &apos;Z_SV_104&apos;)</source>
        <translation>Vlastný príkaz: (začína &apos;Z_&apos;, napr.: &apos;Z_SV_104&apos;)</translation>
    </message>
    <message>
        <source>A command must start with &quot;Z_&quot;.</source>
        <translation>Príkaz musí začínať &quot;Z_&quot;.</translation>
    </message>
    <message>
        <source>A command may only contain printable ASCII characters.</source>
        <translation>Príkaz smie obsahovať iba tlačiteľné znaky ASCII.</translation>
    </message>
    <message>
        <source>A command may have at most %1 characters.</source>
        <translation>Príkaz smie mať najviac %1 znakov.</translation>
    </message>
    <message>
        <source>Commands to the module are offered in service or admin mode only.</source>
        <translation>Príkazy pre modul sú k dispozícii iba v servisnom alebo administrátorskom režime.</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>medzná hodnota</translation>
    </message>
</context>
<context>
    <name>Applet::ContactData</name>
    <message>
        <source>Contact data</source>
        <extracomment>Applet title</extracomment>
        <translation>Kontaktné údaje</translation>
    </message>
    <message>
        <source>Contact data saved</source>
        <translation>Kontaktné údaje uložené</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Servisná firma</translation>
    </message>
    <message>
        <source>Customer data</source>
        <translation>Údaje zákazníka</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>Import/export databázy</translation>
    </message>
</context>
<context>
    <name>Applet::CustomerDbSkarvethApplet</name>
    <message>
        <source>SkarVeth customer database</source>
        <translation>Databáza zákazníkov SkarVeth</translation>
    </message>
    <message>
        <source>%1 customers exported</source>
        <translation>Exportovaní zákazníci: %1</translation>
    </message>
    <message>
        <source>Customer database</source>
        <translation>Databáza zákazníkov</translation>
    </message>
    <message>
        <source>Select customer from list</source>
        <translation>Vybrať zákazníka zo zoznamu</translation>
    </message>
    <message>
        <source>The drive %1 has no memory folder. &quot;New database&quot; creates it there.</source>
        <translation>Jednotka %1 nemá priečinok pamäte. „Nová databáza“ ho tam vytvorí.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Do you want to add new database entry?</source>
        <translation>Chcete pridať nový záznam do databázy?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Do you want to edit current database entry?</source>
        <translation>Chcete upraviť aktuálny záznam databázy?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Do you want to save new database entry?</source>
        <translation>Chcete uložiť nový záznam databázy?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Prepísať</translation>
    </message>
    <message>
        <source>Do you want to overwrite current database entry?</source>
        <translation>Chcete prepísať aktuálny záznam databázy?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Do you want to delete current database entry?</source>
        <translation>Chcete vymazať aktuálny záznam databázy?</translation>
    </message>
    <message>
        <source>New database</source>
        <translation>Nová databáza</translation>
    </message>
    <message>
        <source>Du you want to create a new database on devices SD-card? All data will be deleted!</source>
        <translation>Chcete vytvoriť novú databázu na SD karte prístroja? Všetky údaje budú vymazané!</translation>
    </message>
    <message>
        <source>Customer export</source>
        <translation>Export zákazníkov</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>Č. zariadenia</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Č. zákazníka</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Zákazník</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Priezvisko</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Ulica</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>Súp. č.</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>PSČ</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Obec</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefón</translation>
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
        <translation>Vyberte priradenie vstupných polí pre databázu prístroja</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Zrušiť výber</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vybrať všetko</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Do you want to replace the customer database on %1 by the marked customers? The previous database is kept as %2.</source>
        <translation>Chcete nahradiť databázu zákazníkov na %1 označenými zákazníkmi? Predchádzajúca databáza zostane zachovaná ako %2.</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>Nie je pripojená pamäť žiadneho meracieho prístroja.</translation>
    </message>
</context>
<context>
    <name>Applet::DataConsole</name>
    <message>
        <source>Data Console</source>
        <extracomment>Applet title, do not translate</extracomment>
        <translation>Dátová konzola</translation>
    </message>
</context>
<context>
    <name>Applet::DataConsoleApplet</name>
    <message>
        <source>Received serial data</source>
        <translation>Prijaté sériové údaje</translation>
    </message>
    <message>
        <source>Copied log to clipboard</source>
        <translation>Protokol skopírovaný do schránky</translation>
    </message>
    <message>
        <source>Detail log</source>
        <translation>Podrobný protokol</translation>
    </message>
    <message>
        <source>Input controls</source>
        <translation>Vstup</translation>
    </message>
    <message>
        <source>Data to send</source>
        <translation>Údaje na odoslanie</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>Commands to send</source>
        <translation>Príkazy na odoslanie</translation>
    </message>
    <message>
        <source>Choose command to send</source>
        <translation>Vyberte príkaz na odoslanie</translation>
    </message>
    <message>
        <source>Automatic send time [ms]</source>
        <translation>Interval autom. odosielania [ms]</translation>
    </message>
    <message>
        <source>Send automatic active</source>
        <translation>Automatické odosielanie aktívne</translation>
    </message>
    <message numerus="yes">
        <source>millisecond(s)</source>
        <translation>
            <numerusform>milisekunda</numerusform>
            <numerusform>milisekundy</numerusform>
            <numerusform>milisekúnd</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Applet::DataLogger</name>
    <message>
        <source>Reading description</source>
        <translation>Číta sa popis</translation>
    </message>
    <message>
        <source>Reading measurement values</source>
        <translation>Čítajú sa namerané hodnoty</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Čítanie</translation>
    </message>
    <message>
        <source>Visualizing data</source>
        <translation>Zobrazujú sa údaje</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Log file import aborted</source>
        <translation>Import súboru záznamu prerušený</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Datalogger</translation>
    </message>
    <message>
        <source>Show log info</source>
        <translation>Info o zázname</translation>
    </message>
    <message>
        <source>Select file directly</source>
        <translation>Vybrať súbor priamo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Storing logging process</source>
        <translation>Ukladá sa záznam</translation>
    </message>
    <message>
        <source>Storing part %1</source>
        <translation>Ukladá sa časť %1</translation>
    </message>
    <message>
        <source>Storing successful</source>
        <translation>Uloženie úspešné</translation>
    </message>
    <message>
        <source>Logging process exists already</source>
        <translation>Záznam už existuje</translation>
    </message>
    <message>
        <source>Cannot read logging process</source>
        <translation>Záznam nemožno načítať</translation>
    </message>
    <message>
        <source>Cannot create local logging process</source>
        <translation>Miestny záznam nemožno vytvoriť</translation>
    </message>
    <message>
        <source>Export logging process aborted</source>
        <translation>Export záznamu prerušený</translation>
    </message>
    <message>
        <source>Exporting log as CSV</source>
        <translation>Záznam sa exportuje ako CSV</translation>
    </message>
    <message>
        <source>CSV export succesful</source>
        <translation>Export CSV úspešný</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importuje sa</translation>
    </message>
    <message>
        <source>Storage path:</source>
        <translation>Cesta k úložisku:</translation>
    </message>
    <message>
        <source>No storage detected</source>
        <translation>Nenašlo sa žiadne úložisko</translation>
    </message>
    <message>
        <source>Storage capacity: %1</source>
        <translation>Kapacita úložiska: %1</translation>
    </message>
    <message>
        <source>%1 % free</source>
        <translation>%1 % voľné</translation>
    </message>
    <message>
        <source>Select logging process</source>
        <translation>Vybrať záznam</translation>
    </message>
    <message>
        <source>Storage management</source>
        <translation>Správa úložiska</translation>
    </message>
    <message>
        <source>Log info</source>
        <translation>Info o zázname</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Priebeh</translation>
    </message>
    <message>
        <source>Use local drive</source>
        <translation>Použiť miestny disk</translation>
    </message>
    <message>
        <source>Please choose a log file</source>
        <translation>Vyberte súbor záznamu</translation>
    </message>
    <message>
        <source>Log files (*.xml *.XML)</source>
        <translation>Súbory záznamu (*.xml *.XML)</translation>
    </message>
    <message>
        <source>Log file selected</source>
        <translation>Súbor záznamu vybraný</translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation>Režim úložiska</translation>
    </message>
    <message>
        <source>QORBs interface</source>
        <translation>Rozhranie QORBs</translation>
    </message>
    <message>
        <source>Skarveth SD card</source>
        <translation>SD karta Skarveth</translation>
    </message>
    <message>
        <source>Local drive</source>
        <translation>Miestny disk</translation>
    </message>
    <message>
        <source>Loading logging processes%1</source>
        <translation>Načítavajú sa záznamy%1</translation>
    </message>
    <message>
        <source>Enter date for search</source>
        <translation>Zadajte dátum na vyhľadávanie</translation>
    </message>
    <message>
        <source>Store logging process</source>
        <translation>Uložiť záznam</translation>
    </message>
    <message>
        <source>Do you want to store current selected logging process on harddisk?</source>
        <translation>Chcete uložiť vybraný záznam na pevný disk?</translation>
    </message>
    <message>
        <source>Remove logging process</source>
        <translation>Odstrániť záznam</translation>
    </message>
    <message>
        <source>Do you want to remove selected logging process?</source>
        <translation>Chcete odstrániť vybraný záznam?</translation>
    </message>
    <message>
        <source>No logging process selected</source>
        <translation>Nie je vybraný žiadny záznam</translation>
    </message>
    <message>
        <source>Cannot write logging process</source>
        <translation>Záznam nemožno zapísať</translation>
    </message>
    <message>
        <source>Log meta data</source>
        <translation>Metadáta záznamu</translation>
    </message>
    <message>
        <source>Log duration [hh:mm:ss]</source>
        <translation>Trvanie záznamu [hh:mm:ss]</translation>
    </message>
    <message>
        <source>Log interval [mm:ss]</source>
        <translation>Interval záznamu [mm:ss]</translation>
    </message>
    <message>
        <source>Log start time</source>
        <translation>Začiatok záznamu</translation>
    </message>
    <message>
        <source>Log end time</source>
        <translation>Koniec záznamu</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n súbor</numerusform>
            <numerusform>%n súbory</numerusform>
            <numerusform>%n súborov</numerusform>
        </translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Od %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>do %1</translation>
    </message>
    <message>
        <source>The log interval of the file (%1 s) is not valid; the chart shows the values %2 s apart.</source>
        <translation>Interval záznamu v súbore (%1 s) je neplatný; graf zobrazuje hodnoty v odstupe %2 s.</translation>
    </message>
</context>
<context>
    <name>Applet::DataLoggerConfig</name>
    <message>
        <source>Data Logger Config</source>
        <translation>Konfigurácia dataloggera</translation>
    </message>
    <message>
        <source>Edit logger configuration for %1</source>
        <translation>Upraviť konfiguráciu dataloggera pre %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Maxmum amount of configurations for %1 reached!</source>
        <translation>Dosiahnutý maximálny počet konfigurácií pre %1!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Konfigurácia uložená</translation>
    </message>
    <message>
        <source>The configuration could not be saved.</source>
        <translation>Konfiguráciu nemožno uložiť.</translation>
    </message>
    <message>
        <source>The configuration could not be removed.</source>
        <translation>Konfiguráciu nemožno odstrániť.</translation>
    </message>
    <message>
        <source>Do you want to add a new configuration for current selected %1?</source>
        <translation>Chcete pridať novú konfiguráciu pre vybraný %1?</translation>
    </message>
    <message>
        <source>Do you want to remove current configuration?</source>
        <translation>Chcete odstrániť aktuálnu konfiguráciu?</translation>
    </message>
    <message>
        <source>Do you want to save current configuration changes?</source>
        <translation>Chcete uložiť zmeny aktuálnej konfigurácie?</translation>
    </message>
    <message>
        <source>Do you want to discard current configuration changes? Configuration changes will not be saved!</source>
        <translation>Chcete zahodiť zmeny aktuálnej konfigurácie? Zmeny nebudú uložené!</translation>
    </message>
    <message>
        <source>Datalogger configuration</source>
        <translation>Konfigurácia dataloggera</translation>
    </message>
    <message>
        <source>Select logger configuration</source>
        <translation>Vybrať konfiguráciu dataloggera</translation>
    </message>
    <message>
        <source>Current selected QORBs sens information</source>
        <translation>Informácie o vybranom QORBs sens</translation>
    </message>
    <message>
        <source>Add configuration</source>
        <translation>Pridať konfiguráciu</translation>
    </message>
    <message>
        <source>Edit configuration</source>
        <translation>Upraviť konfiguráciu</translation>
    </message>
    <message>
        <source>Remove configuration</source>
        <translation>Odstrániť konfiguráciu</translation>
    </message>
    <message>
        <source>Select QORBs sens</source>
        <translation>Vybrať QORBs sens</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Názov profilu</translation>
    </message>
    <message>
        <source>Selected QORBs sens</source>
        <translation>Vybraný QORBs sens</translation>
    </message>
</context>
<context>
    <name>Applet::DataViewSection</name>
    <message>
        <source>Hold</source>
        <translation>Podržať</translation>
    </message>
    <message>
        <source>Min / Max</source>
        <translation>Min. / Max.</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Priemer</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazenie</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceDataView</name>
    <message>
        <source>Read more details...</source>
        <translation>Zobraziť podrobnosti…</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceMemorySkarvethApplet</name>
    <message>
        <source>SkarVeth measurements</source>
        <translation>Merania SkarVeth</translation>
    </message>
    <message>
        <source>Device memory</source>
        <translation>Pamäť prístroja</translation>
    </message>
    <message>
        <source>Import SkarVeth memory content</source>
        <translation>Importovať obsah pamäte SkarVeth</translation>
    </message>
    <message>
        <source>Device memory content</source>
        <translation>Obsah pamäte prístroja</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovať</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory</source>
        <translation>Odstrániť pamäť SkarVeth</translation>
    </message>
    <message>
        <source>Do you want to remove current selected SkarVeth memory from local hard disk?</source>
        <translation>Chcete odstrániť vybranú pamäť SkarVeth z miestneho pevného disku?</translation>
    </message>
    <message>
        <source>Please use a plain folder name without %1.</source>
        <translation>Použite jednoduchý názov priečinka bez %1.</translation>
    </message>
    <message>
        <source>To import SkarVeth memory content from your device storage to local hard drive enter a name for a new local entry or choose existing name to overwrite local SkarVeth content</source>
        <translation>Ak chcete importovať obsah pamäte SkarVeth z úložiska prístroja na miestny pevný disk, zadajte názov novej miestnej položky alebo vyberte existujúci názov a prepíšte miestny obsah SkarVeth</translation>
    </message>
    <message>
        <source>SkarVeth memory name</source>
        <translation>Názov pamäte SkarVeth</translation>
    </message>
    <message>
        <source>Select existing names</source>
        <translation>Vybrať existujúce názvy</translation>
    </message>
    <message>
        <source>Choose skarveth memory storage</source>
        <translation>Vyberte úložisko pamäte SkarVeth</translation>
    </message>
    <message>
        <source>Reading contents from </source>
        <translation>Číta sa obsah z </translation>
    </message>
    <message>
        <source>No stored measurements in %1.</source>
        <translation>V %1 nie sú uložené žiadne merania.</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory block</source>
        <translation>Odstrániť blok pamäte SkarVeth</translation>
    </message>
    <message>
        <source>Do you want to remove selected SkarVeth memory block from %1?</source>
        <translation>Chcete odstrániť vybraný blok pamäte SkarVeth z %1?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a folder; it is not removed.</source>
        <translation>„%1“ je odkaz, nie priečinok; nebude odstránený.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Priečinok „%1“ neexistuje.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be removed completely.</source>
        <translation>Priečinok „%1“ nemožno úplne odstrániť.</translation>
    </message>
    <message>
        <source>Skarveth device storage</source>
        <translation>Úložisko prístroja Skarveth</translation>
    </message>
    <message>
        <source>Please enter a name for the local copy.</source>
        <translation>Zadajte názov miestnej kópie.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is no plain folder name: please use no %2 and no control characters.</source>
        <translation>Názov „%1“ nie je jednoduchý názov priečinka: nepoužívajte %2 ani riadiace znaky.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; must not start or end with a space.</source>
        <translation>Názov „%1“ nesmie začínať ani končiť medzerou.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no block folder of the memory.</source>
        <translation>„%1“ nie je priečinok bloku pamäte.</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>Nie je pripojená pamäť žiadneho meracieho prístroja.</translation>
    </message>
    <message>
        <source>The data folder of the program is not known.</source>
        <translation>Dátový priečinok programu nie je známy.</translation>
    </message>
    <message>
        <source>A copy is running already.</source>
        <translation>Kopírovanie už prebieha.</translation>
    </message>
    <message>
        <source>The memory could not be copied to &quot;%1&quot;, or it holds nothing to copy.</source>
        <translation>Pamäť nemožno skopírovať do „%1“, alebo neobsahuje nič na kopírovanie.</translation>
    </message>
    <message>
        <source>The memory was copied to &quot;%1&quot;.</source>
        <translation>Pamäť bola skopírovaná do „%1“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no local copy.</source>
        <translation>„%1“ nie je miestna kópia.</translation>
    </message>
    <message>
        <source>No memory is shown.</source>
        <translation>Nie je zobrazená žiadna pamäť.</translation>
    </message>
    <message>
        <source>The measurement &quot;%1&quot; cannot be read.</source>
        <translation>Meranie „%1“ nemožno načítať.</translation>
    </message>
    <message>
        <source>The settling time &quot;%1&quot; of the measurement is not a time of minutes and seconds; it is not marked.</source>
        <translation>Čas ustálenia „%1“ merania nie je čas v minútach a sekundách; nebude označený.</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceSettingsCalibrationBeacon</name>
    <message>
        <source>Searching calibration beacon</source>
        <translation>Hľadá sa kalibračný maják</translation>
    </message>
    <message>
        <source>Calibration beacon detected</source>
        <translation>Kalibračný maják nájdený</translation>
    </message>
    <message>
        <source>Initialize uart connection</source>
        <translation>Inicializácia pripojenia UART</translation>
    </message>
    <message>
        <source>Initialize calibration beacon</source>
        <translation>Inicializácia kalibračného majáka</translation>
    </message>
    <message>
        <source>Transmit calibration data to devices</source>
        <translation>Prenos kalibračných údajov do prístrojov</translation>
    </message>
    <message>
        <source>Stop data transmission</source>
        <translation>Zastavenie prenosu údajov</translation>
    </message>
    <message>
        <source>Error detected</source>
        <translation>Zistená chyba</translation>
    </message>
    <message>
        <source>Close uart connection</source>
        <translation>Zatvorenie pripojenia UART</translation>
    </message>
    <message>
        <source>Calibration beacon for Dorvantix V1</source>
        <translation>Kalibračný maják pre Dorvantix V1</translation>
    </message>
    <message>
        <source>Sending identification data</source>
        <translation>Odosielajú sa identifikačné údaje</translation>
    </message>
    <message>
        <source>Sending validation step %1 / %2</source>
        <translation>Odosiela sa validačný krok %1 / %2</translation>
    </message>
    <message>
        <source>Remaining time %1 seconds</source>
        <translation>Zostávajúci čas %1 sekúnd</translation>
    </message>
    <message>
        <source>Validation mode</source>
        <translation>Validačný režim</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrácia</translation>
    </message>
    <message>
        <source>Be sure that you filled in your calibration data correctly</source>
        <translation>Uistite sa, že ste kalibračné údaje zadali správne</translation>
    </message>
    <message>
        <source>Set the Dorvantix V1 into service mode for calibration via calibration beacon</source>
        <translation>Prepnite Dorvantix V1 do servisného režimu na kalibráciu pomocou kalibračného majáka</translation>
    </message>
    <message>
        <source>Activate scanning for calibration beacon on the devices</source>
        <translation>Zapnite na prístrojoch vyhľadávanie kalibračného majáka</translation>
    </message>
    <message>
        <source>Activate transmission of the former entered calibration data via calibration beacon</source>
        <translation>Zapnite prenos skôr zadaných kalibračných údajov cez kalibračný maják</translation>
    </message>
    <message>
        <source>Validation wizard</source>
        <translation>Sprievodca validáciou</translation>
    </message>
    <message>
        <source>Set the amount of steps for gas-, pressure- and temperature validation steps</source>
        <translation>Nastavte počet validačných krokov pre plyn, tlak a teplotu</translation>
    </message>
    <message>
        <source>Fill the validation values table with your data e.g: gas values step 1 to 5 represent gas values in row 1 to 5</source>
        <translation>Vyplňte tabuľku validačných hodnôt svojimi údajmi, napr.: hodnoty plynu krokov 1 až 5 zodpovedajú riadkom 1 až 5</translation>
    </message>
    <message>
        <source>Choose the configurations to send from the table</source>
        <translation>Vyberte v tabuľke konfigurácie na odoslanie</translation>
    </message>
    <message>
        <source>Activate the transmission and wait until the data from the table is transmitted</source>
        <translation>Zapnite prenos a počkajte, kým sa údaje z tabuľky prenesú</translation>
    </message>
    <message>
        <source>Gas validation steps</source>
        <translation>Validačné kroky plynu</translation>
    </message>
    <message>
        <source>Pressure validation steps</source>
        <translation>Validačné kroky tlaku</translation>
    </message>
    <message>
        <source>Temperature validation steps</source>
        <translation>Validačné kroky teploty</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivovať</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Deaktivovať</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Device validation data exported</source>
        <translation>Validačné údaje exportované</translation>
    </message>
    <message>
        <source>Device validation export failed</source>
        <translation>Export validačných údajov zlyhal</translation>
    </message>
    <message>
        <source>Calibration beacon</source>
        <translation>Kalibračný maják</translation>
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
        <translation>Kalibrovať</translation>
    </message>
    <message>
        <source>SkarVeth service settings</source>
        <translation>Servisné nastavenia SkarVeth</translation>
    </message>
    <message>
        <source>Entered service address exceeds max possible length!</source>
        <translation>Zadaná servisná adresa prekračuje maximálnu možnú dĺžku!</translation>
    </message>
    <message>
        <source>Entered service address has too much lines!</source>
        <translation>Zadaná servisná adresa má príliš veľa riadkov!</translation>
    </message>
    <message>
        <source>The service password key is not configured on this computer.</source>
        <translation>Kľúč servisného hesla nie je na tomto počítači nastavený.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds before the next try.</source>
        <translation>Pred ďalším pokusom počkajte %1 sekúnd.</translation>
    </message>
    <message>
        <source>Enter valid user password</source>
        <translation>Zadajte platné používateľské heslo</translation>
    </message>
    <message>
        <source>Enter valid service identification numbers</source>
        <translation>Zadajte platné servisné identifikačné čísla</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Calibration settings</source>
        <translation>Nastavenia kalibrácie</translation>
    </message>
    <message>
        <source>Service address export successful</source>
        <translation>Export servisnej adresy úspešný</translation>
    </message>
    <message>
        <source>Service address export failed</source>
        <translation>Export servisnej adresy zlyhal</translation>
    </message>
    <message>
        <source>Service date export successful</source>
        <translation>Export dátumu servisu úspešný</translation>
    </message>
    <message>
        <source>Service date export failed</source>
        <translation>Export dátumu servisu zlyhal</translation>
    </message>
    <message>
        <source>Calibration settings export successful</source>
        <translation>Export nastavení kalibrácie úspešný</translation>
    </message>
    <message>
        <source>Calibration settings export failed</source>
        <translation>Export nastavení kalibrácie zlyhal</translation>
    </message>
    <message>
        <source>Service address</source>
        <translation>Servisná adresa</translation>
    </message>
    <message>
        <source>Enter valid address for service point</source>
        <translation>Zadajte platnú adresu servisného miesta</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>Device calibration</source>
        <translation>Kalibrácia prístroja</translation>
    </message>
    <message>
        <source>Choose device type</source>
        <translation>Vyberte typ prístroja</translation>
    </message>
    <message>
        <source>Service place and date</source>
        <translation>Miesto a dátum servisu</translation>
    </message>
    <message>
        <source>User ID (initials)</source>
        <translation>ID používateľa (iniciály)</translation>
    </message>
    <message>
        <source>Change data</source>
        <translation>Zmeniť údaje</translation>
    </message>
    <message>
        <source>Gas calibration</source>
        <translation>Kalibrácia plynu</translation>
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
        <translation>CO vysoké</translation>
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
        <translation>Kalibrácia tlaku</translation>
    </message>
    <message>
        <source>Temperature calibration</source>
        <translation>Kalibrácia teploty</translation>
    </message>
    <message>
        <source>SkarVeth device settings</source>
        <translation>Nastavenia prístroja SkarVeth</translation>
    </message>
    <message>
        <source>A user fuel name must not contain &quot;;&quot;, &quot;$&quot; or a line break.</source>
        <translation>Názov používateľského paliva nesmie obsahovať &quot;;&quot;, &quot;$&quot; ani zalomenie riadka.</translation>
    </message>
    <message>
        <source>Entered printer address exceeds max possible length!</source>
        <translation>Zadaná adresa pre tlač prekračuje maximálnu možnú dĺžku!</translation>
    </message>
    <message>
        <source>Entered printer address has too much lines!</source>
        <translation>Zadaná adresa pre tlač má príliš veľa riadkov!</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Nastavenia prístroja</translation>
    </message>
    <message>
        <source>Printer address export successful</source>
        <translation>Export adresy pre tlač úspešný</translation>
    </message>
    <message>
        <source>Printer address export failed</source>
        <translation>Export adresy pre tlač zlyhal</translation>
    </message>
    <message>
        <source>User fuels export successful</source>
        <translation>Export používateľských palív úspešný</translation>
    </message>
    <message>
        <source>User fuels export failed</source>
        <translation>Export používateľských palív zlyhal</translation>
    </message>
    <message>
        <source>Printer address</source>
        <translation>Adresa pre tlač</translation>
    </message>
    <message>
        <source>Enter valid address for printer output</source>
        <translation>Zadajte platnú adresu pre výtlačok</translation>
    </message>
    <message>
        <source>User fuels</source>
        <translation>Používateľské palivá</translation>
    </message>
    <message>
        <source>Choose user fuel to modify</source>
        <translation>Vyberte používateľské palivo na zmenu</translation>
    </message>
    <message>
        <source>User fuel name</source>
        <translation>Názov používateľského paliva</translation>
    </message>
    <message>
        <source>user fuel will be deleted</source>
        <translation>používateľské palivo bude vymazané</translation>
    </message>
    <message>
        <source>User fuel type</source>
        <translation>Druh používateľského paliva</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Zadajte číslo</translation>
    </message>
    <message>
        <source>Exports cannot be stored in the program folder. Please choose another folder.</source>
        <translation>Exporty nemožno ukladať do priečinka programu. Vyberte iný priečinok.</translation>
    </message>
    <message>
        <source>Please check format: %1 lines with max %2 characters</source>
        <translation>Skontrolujte formát: %1 riadkov s najviac %2 znakmi</translation>
    </message>
    <message>
        <source>The characters &quot;;&quot; and &quot;$&quot; cannot be sent to the device.</source>
        <translation>Znaky &quot;;&quot; a &quot;$&quot; nemožno odoslať do prístroja.</translation>
    </message>
    <message>
        <source>Too many characters entered in line %1!</source>
        <translation>V riadku %1 zadaných príliš veľa znakov!</translation>
    </message>
    <message>
        <source>Please choose a location to store device setting</source>
        <translation>Vyberte umiestnenie na uloženie nastavenia prístroja</translation>
    </message>
    <message>
        <source>New settings transmitted successfully</source>
        <translation>Nové nastavenia úspešne prenesené</translation>
    </message>
    <message>
        <source>Transmission failed, please try again!</source>
        <translation>Prenos zlyhal, skúste to znova!</translation>
    </message>
    <message>
        <source>Connection to device lost. Please reconnect to device and try again!</source>
        <translation>Pripojenie k prístroju stratené. Znova sa pripojte k prístroju a skúste to znova!</translation>
    </message>
    <message>
        <source>Enter your service identification numbers and user password.
Service place number has 5 digits.
User id consists of your initial letters.</source>
        <translation>Zadajte servisné identifikačné čísla a používateľské heslo.
Číslo servisného miesta má 5 číslic.
ID používateľa tvoria vaše iniciály.</translation>
    </message>
    <message>
        <source>PW (10 signs)</source>
        <translation>Heslo (10 znakov)</translation>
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
        <translation>Aktualizácia firmvéru%1</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Aktualizácia firmvéru úspešná</translation>
    </message>
    <message>
        <source>The firmware transmission process has successfully finished!</source>
        <translation>Prenos firmvéru bol úspešne dokončený!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Odpojte %1 od počítača, na ktorom beží tento softvér</translation>
    </message>
    <message>
        <source>Shutdown and restart your %1 to finish firmware update on the device</source>
        <translation>Vypnite a znova zapnite %1, aby sa dokončila aktualizácia firmvéru v prístroji</translation>
    </message>
    <message>
        <source>Make factory settings after the firmware update to activate the new features</source>
        <translation>Po aktualizácii firmvéru obnovte výrobné nastavenia, aby sa aktivovali nové funkcie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Počas aktualizácie firmvéru došlo k chybe</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Skúste to znova</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Chyba pripojenia k %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Pred začatím aktualizácie firmvéru došlo k chybe pripojenia</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Skúste to znova od začiatku</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>%1 sa nenašiel.</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation>Uistite sa, že je kábel USB zapojený hore na %1.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Použite originálny (oceľovo modrý) kábel USB.</translation>
    </message>
    <message>
        <source>If you want to select %1 storage manually click &quot;Ok&quot; else click &quot;Cancel&quot; and proceed with step 1.</source>
        <translation>Ak chcete úložisko %1 vybrať ručne, kliknite na &quot;Ok&quot;, inak kliknite na &quot;Zrušiť&quot; a pokračujte krokom 1.</translation>
    </message>
    <message>
        <source>Confirm the storage</source>
        <translation>Potvrdiť úložisko</translation>
    </message>
    <message>
        <source>The drive %1 does not look like the storage of your %2: it holds no &quot;MEMORY&quot; folder.</source>
        <translation>Jednotka %1 nevyzerá ako úložisko vášho %2: neobsahuje priečinok &quot;MEMORY&quot;.</translation>
    </message>
    <message>
        <source>Copy the firmware package onto this drive only if it is the storage of your %1. Click &quot;Ok&quot; to use it, &quot;Cancel&quot; to choose the storage yourself.</source>
        <translation>Balík firmvéru kopírujte na túto jednotku, len ak je to úložisko vášho %1. Kliknutím na &quot;Ok&quot; ju použijete, kliknutím na &quot;Zrušiť&quot; vyberiete úložisko sami.</translation>
    </message>
    <message>
        <source>Please select %1 storage path</source>
        <translation>Vyberte cestu k úložisku %1</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Súbor firmvéru vybraný</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Krok 1</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Pripojte %1 k počítaču</translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation>Zapnite %1</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Pripojte %1 káblom USB typu C k počítaču, na ktorom beží tento softvér</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Počkajte niekoľko sekúnd, kým operačný systém dokončí nastavenie pripojeného %1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Krok 2</translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation>Spustiť aktualizáciu firmvéru</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Návod</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Vyberte požadovanú verziu firmvéru</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Spustite aktualizáciu tlačidlom &quot;Spustiť aktualizáciu&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Verzia firmvéru</translation>
    </message>
    <message>
        <source>Please choose a firmware package file</source>
        <translation>Vyberte súbor balíka firmvéru</translation>
    </message>
    <message>
        <source>Firmware package file selected</source>
        <translation>Súbor balíka firmvéru vybraný</translation>
    </message>
    <message>
        <source>Firmware package selected</source>
        <translation>Balík firmvéru vybraný</translation>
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
        <translation>Aktualizácia firmvéru%1</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Prepnite %1 do režimu aktualizácie</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Pripojte %1 k počítaču</translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation>Vypnite %1</translation>
    </message>
    <message>
        <source>Press and hold the menu/enter key of your %1</source>
        <translation>Stlačte a držte tlačidlo Menu/Enter na %1</translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press shortly the power key to start your %1 in update mode</source>
        <translation>Stále držte pravé tlačidlo na %1 a krátko stlačte vypínač, aby sa %1 spustil v režime aktualizácie</translation>
    </message>
    <message>
        <source>When your %1 shows &quot;USB&quot; on the display you successfully started your %1 in update mode</source>
        <translation>Ak %1 zobrazuje na displeji &quot;USB&quot;, úspešne ste spustili %1 v režime aktualizácie</translation>
    </message>
    <message>
        <source>When your %1 does NOT show &quot;USB&quot; on display, please redo the steps above</source>
        <translation>Ak %1 NEzobrazuje na displeji &quot;USB&quot;, zopakujte vyššie uvedené kroky</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the bottom of the %1.</source>
        <translation>Uistite sa, že je kábel USB zapojený dole na %1.</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using a MINI USB cable</source>
        <translation>Pripojte %1 káblom MINI USB k počítaču, na ktorom beží tento softvér</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Počkajte niekoľko sekúnd, kým operačný systém dokončí nastavenie pripojeného %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>%1 sa nenašiel.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Použite originálny (oceľovo modrý) kábel USB.</translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation>Zopakujte krok 2.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Aktualizácia firmvéru úspešná</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Aktualizácia firmvéru bola úspešne dokončená!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Odpojte %1 od počítača, na ktorom beží tento softvér</translation>
    </message>
    <message>
        <source>Please press the power key for more than three seconds to power off your %1</source>
        <translation>Stlačte vypínač dlhšie ako tri sekundy, aby ste %1 vypli</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Počas aktualizácie firmvéru došlo k chybe</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Skúste to znova</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Chyba pripojenia k %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Pred začatím aktualizácie firmvéru došlo k chybe pripojenia</translation>
    </message>
    <message>
        <source>Please press power key for more than three seconds to power off your %1</source>
        <translation>Stlačte vypínač dlhšie ako tri sekundy, aby ste %1 vypli</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Skúste to znova od začiatku</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateM6150</name>
    <message>
        <source>Firmware Update SkarVeth</source>
        <translation>Aktualizácia firmvéru SkarVeth</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateQorbsDevice</name>
    <message>
        <source>%1QORBs®%2device</source>
        <translation>%1QORBs®%2zariadenie</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Pripojte %1 k počítaču</translation>
    </message>
    <message>
        <source>Use the QORBs QL23 Logger together with your %1</source>
        <translation>Použite QORBs QL23 Logger spolu s %1</translation>
    </message>
    <message>
        <source>Make sure that the QORBs interface containing USB port is plugged in at the bottom of the %1.</source>
        <translation>Uistite sa, že je rozhranie QORBs s portom USB zapojené dole na %1.</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Pripojte %1 káblom USB typu C k počítaču, na ktorom beží tento softvér</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Počkajte niekoľko sekúnd, kým operačný systém dokončí nastavenie pripojeného %1</translation>
    </message>
    <message>
        <source>Firmware Update%1</source>
        <translation>Aktualizácia firmvéru%1</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Prepnite %1 do režimu aktualizácie</translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation>Vypnite %1</translation>
    </message>
    <message>
        <source>Press and hold the right key (enter key) of your %1</source>
        <translation>Stlačte a držte pravé tlačidlo (Enter) na %1</translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press the left key (back key) to start your %1 in update mode</source>
        <translation>Stále držte pravé tlačidlo na %1 a stlačte ľavé tlačidlo (Späť), aby sa %1 spustil v režime aktualizácie</translation>
    </message>
    <message>
        <source>When your %1 shows a white screen which doesn&apos;t change, you successfully started your %1 in update mode</source>
        <translation>Ak %1 zobrazuje bielu obrazovku, ktorá sa nemení, úspešne ste spustili %1 v režime aktualizácie</translation>
    </message>
    <message>
        <source>When your %1 does NOT show a static white screen, please redo the steps above</source>
        <translation>Ak %1 NEzobrazuje statickú bielu obrazovku, zopakujte vyššie uvedené kroky</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>%1 sa nenašiel.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Použite originálny (oceľovo modrý) kábel USB.</translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation>Zopakujte krok 2.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Aktualizácia firmvéru úspešná</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Aktualizácia firmvéru bola úspešne dokončená!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Odpojte %1 od počítača, na ktorom beží tento softvér</translation>
    </message>
    <message>
        <source>Please press the left key (back key) for more than three seconds to power off your %1</source>
        <translation>Stlačte ľavé tlačidlo (Späť) dlhšie ako tri sekundy, aby ste %1 vypli</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Počas aktualizácie firmvéru došlo k chybe</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Skúste to znova</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Chyba pripojenia k %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Pred začatím aktualizácie firmvéru došlo k chybe pripojenia</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Skúste to znova od začiatku</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateQorbsModule</name>
    <message>
        <source>Firmware Update</source>
        <translation>Aktualizácia firmvéru</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Súbor firmvéru vybraný</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Please choose a firmware file first.</source>
        <translation>Najprv vyberte súbor firmvéru.</translation>
    </message>
    <message>
        <source>Selected firmware version already installed.</source>
        <translation>Vybraná verzia firmvéru je už nainštalovaná.</translation>
    </message>
    <message>
        <source>Firmware update started!</source>
        <translation>Aktualizácia firmvéru spustená!</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Aktualizácia firmvéru úspešná</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Aktualizácia firmvéru bola úspešne dokončená!</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Počas aktualizácie firmvéru došlo k chybe</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Firmware update timed out.</source>
        <translation>Časový limit aktualizácie firmvéru vypršal.</translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation>Vyberte súbor firmvéru</translation>
    </message>
    <message>
        <source>Firmware files</source>
        <translation>Súbory firmvéru</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Všetky súbory</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Info o prístroji</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Návod</translation>
    </message>
    <message>
        <source>Connect to your QORBs module measurement device</source>
        <translation>Pripojte svoj merací prístroj s modulom QORBs</translation>
    </message>
    <message>
        <source>When connected, you will see detailed information about your connected device</source>
        <translation>Po pripojení uvidíte podrobné informácie o pripojenom prístroji</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Vyberte požadovanú verziu firmvéru</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Spustite aktualizáciu tlačidlom &quot;Spustiť aktualizáciu&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Verzia firmvéru</translation>
    </message>
    <message>
        <source>Fetch new versions</source>
        <translation>Načítať nové verzie</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Načítať zo súboru</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateTools</name>
    <message>
        <source>Details</source>
        <translation>Podrobnosti</translation>
    </message>
    <message>
        <source>Fetch new versions</source>
        <translation>Načítať nové verzie</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Načítať zo súboru</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Krok %1</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Súbor firmvéru vybraný</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation>Spustiť aktualizáciu firmvéru</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Návod</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Vyberte požadovanú verziu firmvéru</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Spustite aktualizáciu tlačidlom &quot;Spustiť aktualizáciu&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Verzia firmvéru</translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation>Vyberte súbor firmvéru</translation>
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
        <translation>Aktualizácia firmvéru%1
modul BLE</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Pripojte %1 k počítaču</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Prepnite %1 do režimu aktualizácie</translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation>Zapnite %1</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Pripojte %1 káblom USB typu C k počítaču, na ktorom beží tento softvér</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Počkajte niekoľko sekúnd, kým operačný systém dokončí nastavenie pripojeného %1</translation>
    </message>
    <message>
        <source>Navigate to Menu Settings -&gt; Bluetooth-Smart %1</source>
        <translation>Prejdite do menu Nastavenia -&gt; Bluetooth-Smart %1</translation>
    </message>
    <message>
        <source>Activate menu point &quot;Bluetooth firmwareupdate&quot;</source>
        <translation>Aktivujte položku menu &quot;Bluetooth firmwareupdate&quot;</translation>
    </message>
    <message>
        <source>When your %1 shows a static screen with update information you can start over</source>
        <translation>Keď %1 zobrazí statickú obrazovku s informáciami o aktualizácii, môžete pokračovať</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>%1 sa nenašiel.</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation>Uistite sa, že je kábel USB zapojený hore na %1.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Použite originálny (oceľovo modrý) kábel USB.</translation>
    </message>
    <message>
        <source>Please redo step 1.</source>
        <translation>Zopakujte krok 1.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Aktualizácia firmvéru úspešná</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Aktualizácia firmvéru bola úspešne dokončená!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Odpojte %1 od počítača, na ktorom beží tento softvér</translation>
    </message>
    <message>
        <source>Toggle checkbox &quot;Bluetooth SMART active&quot; on your %1 and wait until &quot;FW-W&quot; is displayed</source>
        <translation>Prepnite na %1 začiarkavacie políčko &quot;Bluetooth SMART active&quot; a počkajte, kým sa zobrazí &quot;FW-W&quot;</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Počas aktualizácie firmvéru došlo k chybe</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Skúste to znova</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Chyba pripojenia k %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Pred začatím aktualizácie firmvéru došlo k chybe pripojenia</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Skúste to znova od začiatku</translation>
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
        <translation>Údaje</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertný režim</translation>
    </message>
    <message>
        <source>Step 1: Connect hoses</source>
        <translation>Krok 1: Pripojiť hadičky</translation>
    </message>
    <message>
        <source>Connect the capillary hoses to the QORBs sens</source>
        <translation>Pripojte kapilárne hadičky k QORBs sens</translation>
    </message>
    <message>
        <source>Blue hose on positive pressure connection</source>
        <translation>Modrú hadičku na prípojku pretlaku</translation>
    </message>
    <message>
        <source>white hose on negative pressure connection</source>
        <translation>bielu hadičku na prípojku podtlaku</translation>
    </message>
    <message>
        <source>Step 2: Lay hoses</source>
        <translation>Krok 2: Položiť hadičky</translation>
    </message>
    <message>
        <source>Lay the white capillary hose (negative) through the window seal or door rebate to the outside</source>
        <translation>Veďte bielu kapilárnu hadičku (podtlak) tesnením okna alebo polodrážkou dverí von</translation>
    </message>
    <message>
        <source>Leave the blue capillary tube in the installation room</source>
        <translation>Modrú kapilárnu hadičku nechajte v miestnosti inštalácie</translation>
    </message>
    <message>
        <source>Step 3: Set Zero point</source>
        <translation>Krok 3: Nastaviť nulový bod</translation>
    </message>
    <message>
        <source>Please set the zero point when the window / door is open</source>
        <translation>Nulový bod nastavte pri otvorenom okne / dverách</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nulový bod</translation>
    </message>
    <message>
        <source>Step 4: Start measurement</source>
        <translation>Krok 4: Spustiť meranie</translation>
    </message>
    <message>
        <source>Switch on the fireplace and exhaust air system (maximum output) and open the window / door</source>
        <translation>Zapnite spotrebič a odsávacie zariadenie (maximálny výkon) a otvorte okno / dvere</translation>
    </message>
    <message>
        <source>Measurement procedure for 5 minutes</source>
        <translation>Priebeh merania počas 5 minút</translation>
    </message>
    <message>
        <source>30 seconds with the window / door open (= zero line)</source>
        <translation>30 sekúnd s otvoreným oknom / dverami (= nulová čiara)</translation>
    </message>
    <message>
        <source>30 seconds with the window / door closed</source>
        <translation>30 sekúnd so zatvoreným oknom / dverami</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Fáza merania spustená</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Fáza merania ukončená</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Počas fázy merania došlo k chybe. Skúste to znova.</translation>
    </message>
    <message>
        <source>Measurement time reached</source>
        <translation>Čas merania dosiahnutý</translation>
    </message>
    <message>
        <source>Do you want to stop current measurement?</source>
        <translation>Chcete zastaviť prebiehajúce meranie?</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Tlak</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Čas merania</translation>
    </message>
    <message>
        <source>Minimum pressure</source>
        <translation>Minimálny tlak</translation>
    </message>
    <message>
        <source>Maximum pressure</source>
        <translation>Maximálny tlak</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Chýba hodnota</translation>
    </message>
</context>
<context>
    <name>Applet::GasLeakage</name>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>Hľadanie úniku plynu</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Údaje</translation>
    </message>
    <message>
        <source>Sensor overloaded</source>
        <translation>Snímač preťažený</translation>
    </message>
    <message>
        <source>Gas sensor is overloaded. For restarting the sensor, please do the following steps:</source>
        <translation>Snímač plynu je preťažený. Na reštart snímača postupujte takto:</translation>
    </message>
    <message>
        <source>Take the sensor to fresh air and wait for some seconds.</source>
        <translation>Vyneste snímač na čerstvý vzduch a počkajte niekoľko sekúnd.</translation>
    </message>
    <message>
        <source>Press and release the &quot;Power&quot; button of your measurement device and wait for the sensor to restart.</source>
        <translation>Krátko stlačte tlačidlo &quot;Power&quot; meracieho prístroja a počkajte, kým sa snímač reštartuje.</translation>
    </message>
    <message>
        <source>Warning: Pressing the &quot;Power&quot; button of your measurement device while your sensor is still exposed to gas can cause sensor damage.</source>
        <translation>Upozornenie: Stlačenie tlačidla &quot;Power&quot; meracieho prístroja, keď je snímač stále vystavený plynu, môže snímač poškodiť.</translation>
    </message>
</context>
<context>
    <name>Applet::GenericData</name>
    <message>
        <source>Generic</source>
        <translation>Všeobecné</translation>
    </message>
</context>
<context>
    <name>Applet::Humidity</name>
    <message>
        <source>Humidity</source>
        <translation>Vlhkosť</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Údaje</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Chýba hodnota</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Neplatná hodnota</translation>
    </message>
</context>
<context>
    <name>Applet::HydraulicBalancing</name>
    <message>
        <source>Enter name of local SkarVeth memory (e.g. device serial)</source>
        <translation>Zadajte názov miestnej pamäte SkarVeth (napr. sériové číslo prístroja)</translation>
    </message>
    <message>
        <source>Hydraulic Balancing</source>
        <extracomment>Applet title</extracomment>
        <translation>Hydraulické vyváženie</translation>
    </message>
    <message>
        <source>Close the bypass on the measurement device by turning the wheel to the right</source>
        <translation>Uzavrite obtok na meracom prístroji otočením kolieska doprava</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertný režim</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Fáza merania spustená</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Fáza merania ukončená</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Počas fázy merania došlo k chybe. Skúste to znova.</translation>
    </message>
    <message>
        <source>Negative pressure difference</source>
        <translation>Záporný diferenčný tlak</translation>
    </message>
    <message>
        <source>Have the measuring hoses been correctly connected to the system and measuring device?</source>
        <translation>Sú meracie hadičky správne pripojené k sústave a meraciemu prístroju?</translation>
    </message>
    <message>
        <source>Is the valve flowing correctly?</source>
        <translation>Preteká ventil správnym smerom?</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Krok 1</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>Nastavenia merania</translation>
    </message>
    <message>
        <source>The valve catalogue holds sample values, not the manufacturers&apos; figures. Check the Kvs value against the data sheet of the valve.</source>
        <translation>Katalóg ventilov obsahuje vzorové hodnoty, nie údaje výrobcov. Skontrolujte hodnotu Kvs podľa katalógového listu ventilu.</translation>
    </message>
    <message>
        <source>Select valve manufacturer</source>
        <translation>Vyberte výrobcu ventilu</translation>
    </message>
    <message>
        <source>Select valve type</source>
        <translation>Vyberte typ ventilu</translation>
    </message>
    <message>
        <source>Select valve design</source>
        <translation>Vyberte vyhotovenie ventilu</translation>
    </message>
    <message>
        <source>Kvs value for flow measurement</source>
        <extracomment>Kvs = flow factor. Don&apos;t change until absolutely sure.</extracomment>
        <translation>Hodnota Kvs na meranie prietoku</translation>
    </message>
    <message>
        <source>Minimum differential pressure [kPa]</source>
        <translation>Minimálny diferenčný tlak [kPa]</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Krok 2</translation>
    </message>
    <message>
        <source>Connect measurement device to system</source>
        <translation>Pripojiť merací prístroj k sústave</translation>
    </message>
    <message>
        <source>Connect measurement device with system you want to test</source>
        <translation>Pripojte merací prístroj k sústave, ktorú chcete skúšať</translation>
    </message>
    <message>
        <source>Step 3</source>
        <extracomment>Vent = Remove air from system</extracomment>
        <translation>Krok 3</translation>
    </message>
    <message>
        <source>Vent the pressure system</source>
        <translation>Odvzdušniť tlakový systém</translation>
    </message>
    <message>
        <source>Open the bypass on the measurement device by turning the wheel to the left</source>
        <translation>Otvorte obtok na meracom prístroji otočením kolieska doľava</translation>
    </message>
    <message>
        <source>Wait until the connecting hoses are vented</source>
        <translation>Počkajte, kým budú spojovacie hadičky odvzdušnené</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>Krok 4</translation>
    </message>
    <message>
        <source>Set Zero Point</source>
        <translation>Nastaviť nulový bod</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nulový bod</translation>
    </message>
    <message>
        <source>Please set the zero point while bypass is opened</source>
        <translation>Nulový bod nastavte pri otvorenom obtoku</translation>
    </message>
    <message>
        <source>Step 5</source>
        <translation>Krok 5</translation>
    </message>
    <message>
        <source>Close bypass on measurement device</source>
        <translation>Uzavrieť obtok na meracom prístroji</translation>
    </message>
    <message>
        <source>Start the measurement</source>
        <translation>Spustite meranie</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Príprava</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Príprava</translation>
    </message>
    <message>
        <source>Open all consumers</source>
        <translation>Otvorte všetky spotrebiče</translation>
    </message>
    <message>
        <source>Set the pump to proportional mode</source>
        <translation>Nastavte čerpadlo na proporcionálny tlak</translation>
    </message>
    <message>
        <source>Preset all valves to a theoretical pressure loss of 10 kPa</source>
        <translation>Prednastavte všetky ventily na výpočtovú tlakovú stratu 10 kPa</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meranie</translation>
    </message>
    <message>
        <source>Valve settings</source>
        <translation>Nastavenia ventilov</translation>
    </message>
    <message>
        <source>Modify valve setting for correct flow measurement</source>
        <translation>Zmeňte nastavenie ventilu na správne meranie prietoku</translation>
    </message>
    <message>
        <source>Current valve setting</source>
        <translation>Aktuálne nastavenie ventilu</translation>
    </message>
    <message>
        <source>Current Kv value from valve setting</source>
        <translation>Aktuálna hodnota Kv z nastavenia ventilu</translation>
    </message>
    <message>
        <source>Start balancing by adjusting the flow of the valve</source>
        <translation>Začnite vyváženie nastavením prietoku ventilom</translation>
    </message>
    <message>
        <source>Stop measurement when flow value is correct</source>
        <translation>Ukončite meranie, keď je prietok správny</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Tlak</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Objemový prietok</translation>
    </message>
    <message>
        <source>Valve adjustment results</source>
        <translation>Výsledok nastavenia ventilu</translation>
    </message>
    <message>
        <source>Enter results of valve adjustment</source>
        <translation>Zadajte výsledok nastavenia ventilu</translation>
    </message>
    <message>
        <source>Manual volume flow</source>
        <translation>Ručný objemový prietok</translation>
    </message>
    <message>
        <source>Enter volume flow in [m³/h]</source>
        <translation>Zadajte objemový prietok v [m³/h]</translation>
    </message>
    <message>
        <source>Kvs value not valid</source>
        <translation>Neplatná hodnota Kvs</translation>
    </message>
    <message>
        <source>Please set a valid Kvs value before proceeding. Value must be greater than 0.</source>
        <translation>Pred pokračovaním nastavte platnú hodnotu Kvs. Hodnota musí byť väčšia ako 0.</translation>
    </message>
    <message>
        <source>The valve catalogue could not be read: no valve can be chosen. Enter the Kvs value of the valve by hand.</source>
        <translation>Katalóg ventilov nemožno načítať: nemožno vybrať žiadny ventil. Zadajte hodnotu Kvs ventilu ručne.</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Bez výberu</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Chýba hodnota</translation>
    </message>
    <message>
        <source>Valve description</source>
        <translation>Popis ventilu</translation>
    </message>
    <message>
        <source>Manual flow value</source>
        <translation>Ručná hodnota prietoku</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Výrobca</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Vyhotovenie</translation>
    </message>
    <message>
        <source>Kvs value</source>
        <translation>Hodnota Kvs</translation>
    </message>
    <message>
        <source>Min diff. pressure</source>
        <translation>Min. dif. tlak</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Nastavenie</translation>
    </message>
</context>
<context>
    <name>Applet::HygieneFlushing</name>
    <message>
        <source>Hygiene Flushing</source>
        <translation>Hygienický preplach</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Údaje</translation>
    </message>
    <message>
        <source>Enter a number greater than 0</source>
        <translation>Zadajte číslo väčšie ako 0</translation>
    </message>
    <message>
        <source>Step 1: Measurement settings</source>
        <translation>Krok 1: Nastavenia merania</translation>
    </message>
    <message>
        <source>Water line type</source>
        <translation>Druh vodovodného potrubia</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Režim merania</translation>
    </message>
    <message>
        <source>Maximum measurement volume [l]</source>
        <translation>Maximálny meraný objem [l]</translation>
    </message>
    <message>
        <source>Maximum measurement duration [s]</source>
        <translation>Maximálny čas merania [s]</translation>
    </message>
    <message>
        <source>Temperature range for constancy [K]</source>
        <translation>Teplotný rozsah na ustálenie [K]</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>Krok 2: Spustiť meranie</translation>
    </message>
    <message>
        <source>Start hygiene flushing</source>
        <translation>Spustiť hygienický preplach</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertný režim</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>Meraný objem dosiahnutý</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement volume has been reached</source>
        <translation>Meranie bolo zastavené, pretože sa dosiahol zadaný meraný objem</translation>
    </message>
    <message>
        <source>Measurement duration reached</source>
        <translation>Čas merania dosiahnutý</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement duration has been reached</source>
        <translation>Meranie bolo zastavené, pretože sa dosiahol zadaný čas merania</translation>
    </message>
    <message>
        <source>Temperature constancy reached</source>
        <translation>Teplota ustálená</translation>
    </message>
    <message>
        <source>Temperature constancy has been reached. Do you want to finish the measurement?</source>
        <translation>Teplota sa ustálila. Chcete meranie ukončiť?</translation>
    </message>
    <message>
        <source>Measurement is invalid because valid volume cannot be determinated</source>
        <translation>Meranie je neplatné, pretože nemožno určiť platný objem</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Objemový prietok</translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation>PWC (pitná voda studená)</translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation>PWH (pitná voda teplá)</translation>
    </message>
    <message>
        <source>NPW (non-potable water)</source>
        <translation>NPW (nepitná voda)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Objem</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trvanie</translation>
    </message>
    <message>
        <source>Temperature constancy</source>
        <translation>Ustálenie teploty</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Doplňujúce informácie</translation>
    </message>
    <message>
        <source>Maximum volume</source>
        <translation>Maximálny objem</translation>
    </message>
    <message>
        <source>Maximum duration</source>
        <translation>Maximálne trvanie</translation>
    </message>
    <message>
        <source>Maximum temperature difference</source>
        <translation>Maximálny rozdiel teplôt</translation>
    </message>
</context>
<context>
    <name>Applet::LeakageRate</name>
    <message>
        <source>Leakage Rate Test</source>
        <translation>Skúška miery netesnosti</translation>
    </message>
    <message>
        <source>Start process</source>
        <translation>Spustiť postup</translation>
    </message>
    <message>
        <source>Confirm changes</source>
        <translation>Potvrdiť zmeny</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>Ukončiť meranie</translation>
    </message>
    <message>
        <source>Assume volume</source>
        <translation>Prevziať objem</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Zahodiť zmeny</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>Zrušiť meranie</translation>
    </message>
    <message>
        <source>Restart measurement</source>
        <translation>Znova spustiť meranie</translation>
    </message>
    <message>
        <source>Enter your reference volume</source>
        <translation>Zadajte referenčný objem</translation>
    </message>
    <message>
        <source>Change the line volume by removing the reference volume (carefully pull the syringe) and confirm</source>
        <translation>Zmeňte objem potrubia odobratím referenčného objemu (opatrne natiahnite striekačku) a potvrďte</translation>
    </message>
    <message>
        <source>Wait for compensation time</source>
        <translation>Počkajte na čas vyrovnania</translation>
    </message>
    <message>
        <source>Accept measurement or restart</source>
        <translation>Prevziať meranie alebo spustiť znova</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>For correct measurement a valid line volume is needed!</source>
        <translation>Na správne meranie je potrebný platný objem potrubia!</translation>
    </message>
    <message>
        <source>Stabilization phase started</source>
        <translation>Fáza stabilizácie spustená</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Fáza merania spustená</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Fáza merania ukončená</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>Počas fázy stabilizácie došlo k chybe. Skúste to znova.</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Počas fázy merania došlo k chybe. Skúste to znova.</translation>
    </message>
    <message>
        <source>Volume determination ended</source>
        <translation>Určenie objemu ukončené</translation>
    </message>
    <message>
        <source>Volume determination is not possible! Pressure difference is too low.</source>
        <translation>Určenie objemu nie je možné! Rozdiel tlakov je príliš malý.</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Tlak</translation>
    </message>
    <message>
        <source>Volume determination</source>
        <translation>Určenie objemu</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trvanie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Start pressure [hPa]</source>
        <translation>Počiatočný tlak [hPa]</translation>
    </message>
    <message>
        <source>End pressure [hPa]</source>
        <translation>Konečný tlak [hPa]</translation>
    </message>
    <message>
        <source>Determined gas line volume [l]</source>
        <translation>Zistený objem plynovodu [l]</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Štart</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Krok 1: Nastaviť nulový bod</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nulový bod</translation>
    </message>
    <message>
        <source>Open the impression valve on the measuring device before setting the zero point</source>
        <translation>Pred nastavením nulového bodu otvorte tlakový ventil na meracom prístroji</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Nulový bod nastavte, keď na merací prístroj nepôsobí žiadny tlak</translation>
    </message>
    <message>
        <source>Step 2: Apply test pressure</source>
        <translation>Krok 2: Natlakovať skúšobným tlakom</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>Vyberte skúšobné médium</translation>
    </message>
    <message>
        <source>Choose operating pressure from list</source>
        <translation>Vyberte prevádzkový tlak zo zoznamu</translation>
    </message>
    <message>
        <source>Test pressure [hPa]</source>
        <translation>Skúšobný tlak [hPa]</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>Pripojte merací prístroj k sústave, ktorú chcete skúšať</translation>
    </message>
    <message>
        <source>Apply test pressure to system and start measurement</source>
        <translation>Natlakujte sústavu skúšobným tlakom a spustite meranie</translation>
    </message>
    <message>
        <source>Step 3: Volume determination</source>
        <translation>Krok 3: Určenie objemu</translation>
    </message>
    <message>
        <source>Please choose between manual volume input or automatic volume determination of the gas line</source>
        <translation>Zvoľte ručné zadanie objemu alebo automatické určenie objemu plynovodu</translation>
    </message>
    <message>
        <source>Manual volume input</source>
        <translation>Ručné zadanie objemu</translation>
    </message>
    <message>
        <source>Automatic volume determination</source>
        <translation>Automatické určenie objemu</translation>
    </message>
    <message>
        <source>Gas line volume [l]</source>
        <translation>Objem plynovodu [l]</translation>
    </message>
    <message>
        <source>Reference volume [ml]</source>
        <translation>Referenčný objem [ml]</translation>
    </message>
    <message>
        <source>Step 4: Measurement settings</source>
        <translation>Krok 4: Nastavenia merania</translation>
    </message>
    <message>
        <source>After automatic volume determination add the formerly removed reference volume again to the line volume (carefully push the syringe)</source>
        <translation>Po automatickom určení objemu vráťte skôr odobratý referenčný objem späť do potrubia (opatrne zatlačte striekačku)</translation>
    </message>
    <message>
        <source>Stabilization Time [min]</source>
        <translation>Čas stabilizácie [min]</translation>
    </message>
    <message>
        <source>Measurement Time [min]</source>
        <translation>Čas merania [min]</translation>
    </message>
    <message>
        <source>Reference operating pressure [hPa]</source>
        <translation>Referenčný prevádzkový tlak [hPa]</translation>
    </message>
    <message>
        <source>Step 5: Start measurement</source>
        <translation>Krok 5: Spustiť meranie</translation>
    </message>
    <message>
        <source>Start leakage rate test</source>
        <translation>Spustiť skúšku miery netesnosti</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Príprava</translation>
    </message>
    <message>
        <source>Preparation data</source>
        <translation>Údaje prípravy</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilizácia</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Preskočiť</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meranie</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Vzduch</translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation>Zemný plyn</translation>
    </message>
    <message>
        <source>Unlimited usability</source>
        <translation>Neobmedzená použiteľnosť</translation>
    </message>
    <message>
        <source>Reduced usability (check system within 4 weeks)</source>
        <translation>Obmedzená použiteľnosť (skontrolovať sústavu do 4 týždňov)</translation>
    </message>
    <message>
        <source>No usability (system must be taken out of operation immediately)</source>
        <translation>Nepoužiteľné (sústavu treba ihneď odstaviť z prevádzky)</translation>
    </message>
    <message>
        <source>Start pressure</source>
        <translation>Počiatočný tlak</translation>
    </message>
    <message>
        <source>No result</source>
        <translation>Žiadny výsledok</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>Konečný tlak</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Doplňujúce informácie</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Skúšobné médium</translation>
    </message>
    <message>
        <source>Reference operating pressure</source>
        <translation>Referenčný prevádzkový tlak</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>Čas stabilizácie</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Čas merania</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>Max. čas stabilizácie</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>Max. čas merania</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Chýba hodnota</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Neplatná hodnota</translation>
    </message>
</context>
<context>
    <name>Applet::LoadTest</name>
    <message>
        <source>Load Test</source>
        <translation>Zaťažovacia skúška</translation>
    </message>
</context>
<context>
    <name>Applet::NormativePressureTests</name>
    <message>
        <source>Normative pressure tests</source>
        <translation>Tlakové skúšky podľa noriem</translation>
    </message>
    <message>
        <source>Pressure test preparations</source>
        <translation>Príprava tlakovej skúšky</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Enter a valid test pressure before starting.</source>
        <translation>Pred spustením zadajte platný skúšobný tlak.</translation>
    </message>
    <message>
        <source>Before continuing apply selected test pressure to pressure system!</source>
        <translation>Pred pokračovaním natlakujte systém zvoleným skúšobným tlakom!</translation>
    </message>
    <message>
        <source>%1 preparations</source>
        <translation>Príprava: %1</translation>
    </message>
    <message>
        <source>nominal size</source>
        <translation>menovitá svetlosť</translation>
    </message>
    <message>
        <source>line material</source>
        <translation>materiál potrubia</translation>
    </message>
    <message>
        <source>pipelines</source>
        <translation>potrubia</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Vybrať %1</translation>
    </message>
    <message>
        <source>Before removing the hoses, carefully release the pressure in the system</source>
        <translation>Pred odpojením hadičiek opatrne vypustite tlak zo systému</translation>
    </message>
    <message>
        <source>Field of usage</source>
        <translation>Oblasť použitia</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Skúšobné médium</translation>
    </message>
    <message>
        <source>Operating pressure</source>
        <translation>Prevádzkový tlak</translation>
    </message>
    <message>
        <source>Select operating pressure</source>
        <translation>Vyberte prevádzkový tlak</translation>
    </message>
    <message>
        <source>Test pressure</source>
        <translation>Skúšobný tlak</translation>
    </message>
    <message>
        <source>Default is</source>
        <translation>Predvolené je</translation>
    </message>
    <message>
        <source>enter valid value</source>
        <translation>zadajte platnú hodnotu</translation>
    </message>
    <message>
        <source>value valid</source>
        <translation>hodnota platná</translation>
    </message>
    <message>
        <source>Pressurize system with set test pressure: %1</source>
        <translation>Natlakujte systém nastaveným skúšobným tlakom: %1</translation>
    </message>
    <message>
        <source>Start measurement after applying test pressure</source>
        <translation>Po natlakovaní skúšobným tlakom spustite meranie</translation>
    </message>
    <message>
        <source>Select field of usage</source>
        <translation>Vyberte oblasť použitia</translation>
    </message>
    <message>
        <source>Select pressure test for %1</source>
        <translation>Vyberte tlakovú skúšku pre %1</translation>
    </message>
    <message>
        <source>Device status</source>
        <translation>Stav prístroja</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrať</translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation>Zemný plyn</translation>
    </message>
    <message>
        <source>Drinking water dry</source>
        <translation>Pitná voda suchá</translation>
    </message>
    <message>
        <source>Drinking water wet</source>
        <translation>Pitná voda mokrá</translation>
    </message>
    <message>
        <source>Heating and cooling systems dry</source>
        <translation>Vykurovacie a chladiace sústavy suché</translation>
    </message>
    <message>
        <source>Heating and cooling systems wet</source>
        <translation>Vykurovacie a chladiace sústavy mokré</translation>
    </message>
    <message>
        <source>Water pipe dry</source>
        <translation>Vodovod suchý</translation>
    </message>
    <message>
        <source>Water pipe wet</source>
        <translation>Vodovod mokrý</translation>
    </message>
    <message>
        <source>LPG systems</source>
        <translation>Zariadenia na LPG</translation>
    </message>
    <message>
        <source>DVGW TRGI load test</source>
        <translation>DVGW TRGI zaťažovacia skúška</translation>
    </message>
    <message>
        <source>DVGW TRGI tightness test</source>
        <translation>DVGW TRGI skúška tesnosti</translation>
    </message>
    <message>
        <source>SVGW-G2 pressure measurement</source>
        <translation>SVGW-G2 meranie tlaku</translation>
    </message>
    <message>
        <source>ÖVGW-G K63 tightness test</source>
        <translation>ÖVGW-G K63 skúška tesnosti</translation>
    </message>
    <message>
        <source>ZVSHK tightness test dry</source>
        <translation>ZVSHK skúška tesnosti suchá</translation>
    </message>
    <message>
        <source>ZVSHK load test dry</source>
        <translation>ZVSHK zaťažovacia skúška suchá</translation>
    </message>
    <message>
        <source>SVGW tightness test</source>
        <translation>SVGW skúška tesnosti</translation>
    </message>
    <message>
        <source>ZVSHK solidity test wet</source>
        <translation>ZVSHK skúška pevnosti mokrá</translation>
    </message>
    <message>
        <source>ZVSHK tightness test wet</source>
        <translation>ZVSHK skúška tesnosti mokrá</translation>
    </message>
    <message>
        <source>SVGW solidity test</source>
        <translation>SVGW skúška pevnosti</translation>
    </message>
    <message>
        <source>SVGW end test</source>
        <translation>SVGW záverečná skúška</translation>
    </message>
    <message>
        <source>BTGA tightness test dry</source>
        <translation>BTGA skúška tesnosti suchá</translation>
    </message>
    <message>
        <source>BTGA load test dry</source>
        <translation>BTGA zaťažovacia skúška suchá</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test dry</source>
        <translation>DIN EN 1264-4 skúška tesnosti suchá</translation>
    </message>
    <message>
        <source>Suissetec tightness test</source>
        <translation>Suissetec skúška tesnosti</translation>
    </message>
    <message>
        <source>Suissetec solidity test</source>
        <translation>Suissetec skúška pevnosti</translation>
    </message>
    <message>
        <source>BTGA load test wet</source>
        <translation>BTGA zaťažovacia skúška mokrá</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test wet</source>
        <translation>DIN EN 1264-4 skúška tesnosti mokrá</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 load test dry</source>
        <translation>ÖN B 2531:2019 zaťažovacia skúška suchá</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 tightness test dry</source>
        <translation>ÖN B 2531:2019 skúška tesnosti suchá</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 tlaková skúška mokrá</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / EN 806-4:2010 tlaková skúška mokrá</translation>
    </message>
    <message>
        <source>DVFG-TRF solidity test</source>
        <translation>DVFG-TRF skúška pevnosti</translation>
    </message>
    <message>
        <source>DVFG-TRF tightness test</source>
        <translation>DVFG-TRF skúška tesnosti</translation>
    </message>
    <message>
        <source>air</source>
        <translation>vzduch</translation>
    </message>
    <message>
        <source>inert gas</source>
        <translation>inertný plyn</translation>
    </message>
    <message>
        <source>water</source>
        <translation>voda</translation>
    </message>
    <message>
        <source>propane</source>
        <translation>propán</translation>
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
        <translation>Oceľ</translation>
    </message>
    <message>
        <source>PE</source>
        <translation>PE</translation>
    </message>
    <message>
        <source>Supply line per 1m³</source>
        <translation>Rozvodné potrubie na 1 m³</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (10 min)</source>
        <translation>Prípojka &lt; 0,4 m³ (10 min)</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (60 min)</source>
        <translation>Prípojka &lt; 0,4 m³ (60 min)</translation>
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
        <translation>prevádzkový tlak, max. 6 bar</translation>
    </message>
    <message>
        <source>Metal, multilayer composite and PVC piping</source>
        <translation>Potrubie z kovu, viacvrstvových kompozitov a PVC</translation>
    </message>
    <message>
        <source>PP, PE, PE-X, PB pipelines (as well as combined metal and multilayer composite pipelines)</source>
        <translation>Potrubie z PP, PE, PE-X, PB (aj kombinované potrubie z kovu a viacvrstvových kompozitov)</translation>
    </message>
    <message>
        <source>operating pressure</source>
        <translation>prevádzkový tlak</translation>
    </message>
    <message>
        <source>1.3 x max. operating pressure</source>
        <translation>1,3 x max. prevádzkový tlak</translation>
    </message>
    <message>
        <source>Pipelines not buried</source>
        <translation>Potrubie neuložené v zemi</translation>
    </message>
    <message>
        <source>Pipelines partially or completely buried</source>
        <translation>Potrubie čiastočne alebo úplne uložené v zemi</translation>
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
        <translation>Tlaková strata</translation>
    </message>
</context>
<context>
    <name>Applet::Pressure</name>
    <message>
        <source>Pressure</source>
        <translation>Tlak</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Údaje</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nulový bod</translation>
    </message>
</context>
<context>
    <name>Applet::ProjectManagementApplet</name>
    <message>
        <source>Project Management</source>
        <extracomment>Applet title</extracomment>
        <translation>Správa projektov</translation>
    </message>
</context>
<context>
    <name>Applet::Pyrovane</name>
    <message>
        <source>Water in device</source>
        <translation>Voda v prístroji</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>Do puzdra meracieho prístroja vnikla voda. Zašlite merací prístroj na kontrolu najbližšiemu servisnému partnerovi.</translation>
    </message>
    <message>
        <source>Pyrovane R2/R2x</source>
        <translation>Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Údaje</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Objemový prietok</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Chýba hodnota</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Objem</translation>
    </message>
    <message>
        <source>Q-flow</source>
        <translation>Tepelný tok</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Čas merania</translation>
    </message>
    <message>
        <source>Temperature end</source>
        <translation>Teplota koniec</translation>
    </message>
    <message>
        <source>Temperature start</source>
        <translation>Teplota začiatok</translation>
    </message>
</context>
<context>
    <name>Applet::QRCode</name>
    <message>
        <source>QR%1Code</source>
        <translation>QR%1kód</translation>
    </message>
    <message>
        <source>QORBs®%1device</source>
        <translation>QORBs®%1zariadenie</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Skener</translation>
    </message>
    <message>
        <source>The camera scanner could not be loaded. Please install the program again.</source>
        <translation>Skener kamery nemožno načítať. Nainštalujte program znova.</translation>
    </message>
    <message>
        <source>Hold the QR code of the measuring instrument in front of the camera.</source>
        <translation>Podržte QR kód meracieho prístroja pred kamerou.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Údaje</translation>
    </message>
    <message>
        <source>Fill in your reason for the service request</source>
        <translation>Uveďte dôvod servisnej požiadavky</translation>
    </message>
    <message>
        <source>Share the information as pdf file</source>
        <translation>Zdieľajte údaje ako súbor PDF</translation>
    </message>
    <message>
        <source>Send the pdf file to your local service partner</source>
        <translation>Odošlite súbor PDF miestnemu servisnému partnerovi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Zdieľať</translation>
    </message>
    <message>
        <source>QORBs®%1device is not supported by this applet. Please use our app &quot;Tamvorin pulse&quot; instead.</source>
        <translation>Zariadenia QORBs®%1nie sú týmto appletom podporované. Použite namiesto toho našu aplikáciu &quot;Tamvorin pulse&quot;.</translation>
    </message>
    <message>
        <source>SkarVeth measurement devices are not supported by this applet. Please use our app &quot;Tamvorin link&quot; instead.</source>
        <translation>Meracie prístroje SkarVeth nie sú týmto appletom podporované. Použite namiesto toho našu aplikáciu &quot;Tamvorin link&quot;.</translation>
    </message>
    <message>
        <source>QR Code not compatible with this applet.</source>
        <translation>QR kód nie je s týmto appletom kompatibilný.</translation>
    </message>
    <message>
        <source>QR Code error</source>
        <translation>Chyba QR kódu</translation>
    </message>
</context>
<context>
    <name>Applet::RemoteControl</name>
    <message>
        <source>Remote Control</source>
        <translation>Diaľkové ovládanie</translation>
    </message>
</context>
<context>
    <name>Applet::Settings</name>
    <message>
        <source>Settings</source>
        <extracomment>Applet title</extracomment>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Service company values saved</source>
        <translation>Údaje servisnej firmy uložené</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Servisná firma</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>Import/export databázy</translation>
    </message>
    <message>
        <source>Logo size and format</source>
        <translation>Veľkosť a formát loga</translation>
    </message>
    <message>
        <source>Max. size: 45 x 11 mm (auto scale for bigger logos)</source>
        <translation>Max. veľkosť: 45 x 11 mm (väčšie logá sa automaticky zmenšia)</translation>
    </message>
    <message>
        <source>Image formats: BMP, JPG, PNG</source>
        <translation>Formáty obrázkov: BMP, JPG, PNG</translation>
    </message>
    <message>
        <source>The signature could not be saved; the signature saved before stays.</source>
        <translation>Podpis nemožno uložiť; zostáva skôr uložený podpis.</translation>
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
        <translation>Údaje</translation>
    </message>
    <message>
        <source>graph data</source>
        <translation>údaje grafu</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Uložené ako %1</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otvoriť priečinok</translation>
    </message>
    <message>
        <source>Data Console</source>
        <translation>Dátová konzola</translation>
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
        <translation>Program merania</translation>
    </message>
</context>
<context>
    <name>Applet::Temperature</name>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Údaje</translation>
    </message>
    <message>
        <source>(T2 - T1)</source>
        <translation>(T2 - T1)</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Chýba hodnota</translation>
    </message>
</context>
<context>
    <name>Applet::TemperatureProfile</name>
    <message>
        <source>Temperature profile</source>
        <translation>Teplotný profil</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Údaje</translation>
    </message>
    <message>
        <source>The Pyrovane R2/R2x should be rinsed again with cold water from the previous tapping point after EVERY PWH measurement</source>
        <translation>Pyrovane R2/R2x treba po KAŽDOM meraní PWH znova prepláchnuť studenou vodou z predchádzajúceho odberného miesta</translation>
    </message>
    <message>
        <source>Start conditions</source>
        <translation>Počiatočné podmienky</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>Umiestnite Pyrovane R2/R2x zvisle pod odberné miesto</translation>
    </message>
    <message>
        <source>Slightly turn on the cold water at the tapping point and press the &quot;Start PWC measurement&quot; button to start the measurement.</source>
        <translation>Mierne pustite studenú vodu na odbernom mieste a stlačte tlačidlo „Spustiť meranie PWC“, čím spustíte meranie.</translation>
    </message>
    <message>
        <source>Alternatively, the power button on the Pyrovane R2/R2x can be used to start the measurement</source>
        <translation>Meranie možno spustiť aj vypínačom na Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Then turn on the cold water fully at the tapping point</source>
        <translation>Potom pustite studenú vodu na odbernom mieste naplno</translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation>PWC (pitná voda studená)</translation>
    </message>
    <message>
        <source>Start PWH</source>
        <translation>Spustiť PWH</translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation>PWH (pitná voda teplá)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>PWC measurement started</source>
        <translation>Meranie PWC spustené</translation>
    </message>
    <message>
        <source>PWH measurement started</source>
        <translation>Meranie PWH spustené</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Fáza merania ukončená</translation>
    </message>
    <message>
        <source>An error occured during cold water measurement. Please try again.</source>
        <translation>Počas merania studenej vody došlo k chybe. Skúste to znova.</translation>
    </message>
    <message>
        <source>An error occured during hot water measurement. Please try again.</source>
        <translation>Počas merania teplej vody došlo k chybe. Skúste to znova.</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>Meraný objem dosiahnutý</translation>
    </message>
    <message>
        <source>5 liters have been reached</source>
        <translation>Dosiahnutých 5 litrov</translation>
    </message>
    <message>
        <source>To start the PWH (hot water) measurement, slightly turn on the hot water and press the &quot;Start PWH measurement&quot; button</source>
        <translation>Na spustenie merania PWH (teplá voda) mierne pustite teplú vodu a stlačte tlačidlo „Spustiť meranie PWH“</translation>
    </message>
    <message>
        <source>Alternatively, press the power button on the Pyrovane R2/R2x</source>
        <translation>Prípadne stlačte vypínač na Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Then turn on the hot water fully at the tapping point</source>
        <translation>Potom pustite teplú vodu na odbernom mieste naplno</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>Pozor na obarenie vytekajúcou vodou</translation>
    </message>
    <message>
        <source>Press the &quot;Stop measurement&quot; button to end the measurement</source>
        <translation>Stlačením tlačidla „Zastaviť meranie“ meranie ukončíte</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Objemový prietok</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovať</translation>
    </message>
    <message>
        <source>Cold water temperature</source>
        <translation>Teplota studenej vody</translation>
    </message>
    <message>
        <source>Hot water temperature</source>
        <translation>Teplota teplej vody</translation>
    </message>
    <message>
        <source>Temperature at %1 l</source>
        <translation>Teplota pri %1 l</translation>
    </message>
    <message>
        <source>Duration for %1 l</source>
        <translation>Trvanie pre %1 l</translation>
    </message>
    <message>
        <source>Temperature after 30s</source>
        <translation>Teplota po 30 s</translation>
    </message>
</context>
<context>
    <name>Applet::ThermalDisinfection</name>
    <message>
        <source>Thermal disinfection</source>
        <translation>Termická dezinfekcia</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Údaje</translation>
    </message>
    <message>
        <source>Step 1: Preparations</source>
        <translation>Krok 1: Príprava</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>Umiestnite Pyrovane R2/R2x zvisle pod odberné miesto</translation>
    </message>
    <message>
        <source>Turn the water tap on hot</source>
        <translation>Nastavte batériu na horúcu vodu</translation>
    </message>
    <message>
        <source>Turn on the hot water and start the measurement</source>
        <translation>Pustite horúcu vodu a spustite meranie</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>Pozor na obarenie vytekajúcou vodou</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>Krok 2: Spustiť meranie</translation>
    </message>
    <message>
        <source>Thermal disinfection requires a water temperature of 70 °C and a rinsing time of 3 minutes</source>
        <translation>Termická dezinfekcia vyžaduje teplotu vody 70 °C a čas preplachu 3 minúty</translation>
    </message>
    <message>
        <source>Start thermal disinfection</source>
        <translation>Spustiť termickú dezinfekciu</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Objemový prietok</translation>
    </message>
    <message>
        <source>Thermal disinfection complete</source>
        <translation>Termická dezinfekcia dokončená</translation>
    </message>
    <message>
        <source>Thermal disinfection minimum duration has been reached. Do you want to finish the measurement?</source>
        <translation>Minimálny čas termickej dezinfekcie bol dosiahnutý. Chcete meranie ukončiť?</translation>
    </message>
    <message>
        <source>Water in device</source>
        <translation>Voda v prístroji</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>Do puzdra meracieho prístroja vnikla voda. Zašlite merací prístroj na kontrolu najbližšiemu servisnému partnerovi.</translation>
    </message>
    <message>
        <source>Duration from</source>
        <translation>Trvanie od</translation>
    </message>
</context>
<context>
    <name>Applet::Tightness</name>
    <message>
        <source>Stabilization phase started</source>
        <translation>Fáza stabilizácie spustená</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Fáza merania spustená</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Fáza merania ukončená</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>Počas fázy stabilizácie došlo k chybe. Skúste to znova.</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Počas fázy merania došlo k chybe. Skúste to znova.</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertný režim</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Tlak</translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <translation>
            <numerusform>minúta</numerusform>
            <numerusform>minúty</numerusform>
            <numerusform>minút</numerusform>
        </translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Krok 1: Nastaviť nulový bod</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nulový bod</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Nulový bod nastavte, keď na merací prístroj nepôsobí žiadny tlak</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>Krok 2: Nastavenia merania</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>Vyberte skúšobné médium</translation>
    </message>
    <message>
        <source>Select line volume</source>
        <translation>Vyberte objem potrubia</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>Čas stabilizácie</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Čas merania</translation>
    </message>
    <message>
        <source>Allowed Pressure Loss</source>
        <translation>Prípustná tlaková strata</translation>
    </message>
    <message>
        <source>Step 3: Connect device to system</source>
        <translation>Krok 3: Pripojiť prístroj k sústave</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>Pripojte merací prístroj k sústave, ktorú chcete skúšať</translation>
    </message>
    <message>
        <source>Step 4: Pressurize</source>
        <translation>Krok 4: Natlakovať</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilizácia</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Preskočiť</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meranie</translation>
    </message>
    <message>
        <source>Tightness Test</source>
        <translation>Skúška tesnosti</translation>
    </message>
    <message>
        <source>Select test object</source>
        <translation>Vyberte skúšaný objekt</translation>
    </message>
    <message>
        <source>Pressurize System and start measurement</source>
        <translation>Natlakujte sústavu a spustite meranie</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Príprava</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Doplňujúce informácie</translation>
    </message>
    <message>
        <source>Drinking water pipe</source>
        <translation>Vodovod pitnej vody</translation>
    </message>
    <message>
        <source>Heating pipe</source>
        <translation>Vykurovacie potrubie</translation>
    </message>
    <message>
        <source>Underfloor heating</source>
        <translation>Podlahové vykurovanie</translation>
    </message>
    <message>
        <source>Gas pipe</source>
        <translation>Plynovod</translation>
    </message>
    <message>
        <source>Oil pipe</source>
        <translation>Olejové potrubie</translation>
    </message>
    <message>
        <source>Sewage pipe</source>
        <translation>Kanalizačné potrubie</translation>
    </message>
    <message>
        <source>Solar pipe</source>
        <translation>Solárne potrubie</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Vzduch</translation>
    </message>
    <message>
        <source>Inert gas</source>
        <translation>Inertný plyn</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Voda</translation>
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
        <translation>Počiatočný tlak</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>Konečný tlak</translation>
    </message>
    <message>
        <source>Line volume</source>
        <translation>Objem potrubia</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Chýba hodnota</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>Max. čas stabilizácie</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>Max. čas merania</translation>
    </message>
    <message>
        <source>Test object</source>
        <translation>Skúšaný objekt</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Skúšobné médium</translation>
    </message>
</context>
<context>
    <name>Applet::Tutorial</name>
    <message>
        <source>Back to overview</source>
        <translation>Späť na prehľad</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <extracomment>Applet title</extracomment>
        <translation>Návod</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Prehľad</translation>
    </message>
    <message>
        <source>Connect QORBs</source>
        <translation>Pripojiť QORBs</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>Zmeniť jednotku</translation>
    </message>
    <message>
        <source>Share data</source>
        <translation>Zdieľať údaje</translation>
    </message>
    <message>
        <source>For switching on, press and hold down for two seconds the multi-purpose key of the QORBs device.</source>
        <translation>Na zapnutie podržte multifunkčné tlačidlo zariadenia QORBs stlačené dve sekundy.</translation>
    </message>
    <message>
        <source>The flashing blue LED indicates the search for a Bluetooth Smart connection.</source>
        <translation>Modro blikajúca LED signalizuje vyhľadávanie pripojenia Bluetooth Smart.</translation>
    </message>
    <message>
        <source>Choose your type of measurement device.</source>
        <translation>Vyberte typ svojho meracieho prístroja.</translation>
    </message>
    <message>
        <source>Start search for the device. The QORBs must be on while the search is running.</source>
        <translation>Spustite vyhľadávanie prístroja. QORBs musí byť počas vyhľadávania zapnutý.</translation>
    </message>
    <message>
        <source>Select the required QORBs. When the connection is established, the colour of the LED at the QORBs LED changes from blue to green.</source>
        <translation>Vyberte požadovaný QORBs. Po nadviazaní pripojenia zmení LED na QORBs farbu z modrej na zelenú.</translation>
    </message>
    <message>
        <source>Start the required measurement applet.</source>
        <translation>Spustite požadovaný merací applet.</translation>
    </message>
    <message>
        <source>To change the unit, select the menu &quot;Change units&quot;.</source>
        <translation>Na zmenu jednotky zvoľte menu &quot;Zmeniť jednotky&quot;.</translation>
    </message>
    <message>
        <source>Choose the required unit.</source>
        <translation>Vyberte požadovanú jednotku.</translation>
    </message>
    <message>
        <source>When you finished your measurement, switch to the &quot;Share&quot; page of your applet to share your measurement data.</source>
        <translation>Po dokončení merania prejdite na stránku &quot;Zdieľať&quot; svojho appletu a zdieľajte namerané údaje.</translation>
    </message>
    <message>
        <source>On the &quot;Share&quot; page, you can open further sections to enter details of your company, your customer or the measurement location.</source>
        <translation>Na stránke &quot;Zdieľať&quot; môžete otvoriť ďalšie sekcie a zadať údaje o svojej firme, zákazníkovi alebo mieste merania.</translation>
    </message>
    <message>
        <source>In the section &quot;Service Company&quot;, you can enter details of your company, add your company&apos;s logo and your own signature.</source>
        <translation>V sekcii &quot;Servisná firma&quot; môžete zadať údaje o svojej firme, pridať logo firmy a svoj podpis.</translation>
    </message>
    <message>
        <source>In the sections &quot;Customer&quot; and &quot;Location&quot;, you can enter details of your customer and the measurement location.</source>
        <translation>V sekciách &quot;Zákazník&quot; a &quot;Miesto&quot; môžete zadať údaje o zákazníkovi a mieste merania.</translation>
    </message>
    <message>
        <source>In the section &quot;Measurement&quot;, you can add a comment, ask for a customer signature before the final export or add an additional photo to your measurement report.</source>
        <translation>V sekcii &quot;Meranie&quot; môžete pridať komentár, pred konečným exportom vyžiadať podpis zákazníka alebo pridať do protokolu o meraní ďalšiu fotografiu.</translation>
    </message>
    <message>
        <source>Finally, press the &quot;Share&quot; button to create and share your report.</source>
        <translation>Nakoniec stlačte tlačidlo &quot;Zdieľať&quot; na vytvorenie a zdieľanie protokolu.</translation>
    </message>
</context>
<context>
    <name>Applet::WaterQuality</name>
    <message>
        <source>Water Quality</source>
        <extracomment>Applet title</extracomment>
        <translation>Kvalita vody</translation>
    </message>
    <message>
        <source>Untreated water</source>
        <translation>Neupravená voda</translation>
    </message>
    <message>
        <source>Softened water</source>
        <translation>Zmäkčená voda</translation>
    </message>
    <message>
        <source>Demineralised water</source>
        <translation>Demineralizovaná voda</translation>
    </message>
    <message>
        <source>pH increase</source>
        <translation>Zvýšenie pH</translation>
    </message>
    <message>
        <source>Chemical additives</source>
        <translation>Chemické prísady</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznáme</translation>
    </message>
    <message>
        <source>Calibrated PTS value approaches the valid limit. The pH measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Kalibrovaná hodnota PTS sa blíži k platnej hranici. Meranie pH môže ukazovať skreslené hodnoty. Chcete kalibráciu vykonať znova?</translation>
    </message>
    <message>
        <source>Calibrated K-Factor low approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Kalibrovaný K-faktor nízky sa blíži k platnej hranici. Meranie vodivosti môže ukazovať skreslené hodnoty. Chcete kalibráciu vykonať znova?</translation>
    </message>
    <message>
        <source>Calibrated K-Factor high approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Kalibrovaný K-faktor vysoký sa blíži k platnej hranici. Meranie vodivosti môže ukazovať skreslené hodnoty. Chcete kalibráciu vykonať znova?</translation>
    </message>
    <message>
        <source>PTS value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>Hodnota PTS je mimo rozsahu! Buď je snímač opotrebovaný, alebo kalibrácia nebola úspešná. Pre istotu prístroj znova nakalibrujte.</translation>
    </message>
    <message>
        <source>K-Factor low is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>K-faktor nízky je mimo rozsahu! Buď je snímač opotrebovaný, alebo kalibrácia nebola úspešná. Pre istotu prístroj znova nakalibrujte.</translation>
    </message>
    <message>
        <source>K-Factor high value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>Hodnota K-faktora vysoký je mimo rozsahu! Buď je snímač opotrebovaný, alebo kalibrácia nebola úspešná. Pre istotu prístroj znova nakalibrujte.</translation>
    </message>
    <message>
        <source>EC calibration value is completely outside the defined range! The measuring device must be reset to factory default. Please renew your calibration fluid before performing the next calibration after factory reset. If the error persists, the pH / EC sensor has been used up and must be replaced.</source>
        <translation>Kalibračná hodnota vodivosti je úplne mimo stanoveného rozsahu! Merací prístroj treba obnoviť na výrobné nastavenia. Po obnovení výrobných nastavení vymeňte kalibračný roztok, skôr ako vykonáte ďalšiu kalibráciu. Ak chyba pretrváva, snímač pH / vodivosti je opotrebovaný a musí sa vymeniť.</translation>
    </message>
    <message>
        <source>calibration was not possible due to wrong calibration fluid. Please renew your calibration fluid before performing the next calibration. If the error persists, the pH/EC sensor has been used up and must be replaced.</source>
        <translation>kalibrácia nebola možná pre nesprávny kalibračný roztok. Pred ďalšou kalibráciou vymeňte kalibračný roztok. Ak chyba pretrváva, snímač pH/vodivosti je opotrebovaný a musí sa vymeniť.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>You cannot change operation mode! Calibration is in progress!</source>
        <translation>Prevádzkový režim nemožno zmeniť! Prebieha kalibrácia!</translation>
    </message>
    <message>
        <source>Calibration is not possible! Currently no %1 connected!</source>
        <translation>Kalibrácia nie je možná! Momentálne nie je pripojený žiadny %1!</translation>
    </message>
    <message>
        <source>You cannot change mode! Operation is in progress!</source>
        <translation>Režim nemožno zmeniť! Prebieha operácia!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>%1 calibration ended with error! Try again.</source>
        <translation>Kalibrácia %1 skončila chybou! Skúste to znova.</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>platné</translation>
    </message>
    <message>
        <source>%1 calibration succesful!</source>
        <translation>Kalibrácia %1 úspešná!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>upozornenie</translation>
    </message>
    <message>
        <source>error</source>
        <translation>chyba</translation>
    </message>
    <message>
        <source>out of bounds</source>
        <translation>mimo hraníc</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Current %1:</source>
        <translation>Aktuálny %1:</translation>
    </message>
    <message>
        <source>EC calibration started</source>
        <translation>Kalibrácia vodivosti spustená</translation>
    </message>
    <message>
        <source>PH calibration started</source>
        <translation>Kalibrácia pH spustená</translation>
    </message>
    <message>
        <source>EC calibration value stable</source>
        <translation>Kalibračná hodnota vodivosti stabilná</translation>
    </message>
    <message>
        <source>PH calibration value stable</source>
        <translation>Kalibračná hodnota pH stabilná</translation>
    </message>
    <message>
        <source>EC calibration value unstable</source>
        <translation>Kalibračná hodnota vodivosti nestabilná</translation>
    </message>
    <message>
        <source>PH calibration value unstable</source>
        <translation>Kalibračná hodnota pH nestabilná</translation>
    </message>
    <message>
        <source>For correct pH calibration calibrate now %1</source>
        <translation>Na správnu kalibráciu pH teraz kalibrujte %1</translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation>Chyba teploty</translation>
    </message>
    <message>
        <source>%1 calibration ended with temperature error! All following %1 measurements will be uncorrect. Try calibration again.</source>
        <translation>Kalibrácia %1 skončila chybou teploty! Všetky nasledujúce merania %1 budú nesprávne. Zopakujte kalibráciu.</translation>
    </message>
    <message>
        <source>Fluid error</source>
        <translation>Chyba roztoku</translation>
    </message>
    <message>
        <source>Sensor used up, please replace the sensor head.</source>
        <translation>Snímač opotrebovaný, vymeňte hlavu snímača.</translation>
    </message>
    <message>
        <source>%1 PTS error</source>
        <translation>%1 chyba PTS</translation>
    </message>
    <message>
        <source>EC calibration ended</source>
        <translation>Kalibrácia vodivosti ukončená</translation>
    </message>
    <message>
        <source>pH calibration succesful</source>
        <translation>Kalibrácia pH úspešná</translation>
    </message>
    <message>
        <source>%1 not calibrated</source>
        <translation>%1 nekalibrovaný</translation>
    </message>
    <message>
        <source>Please calibrate your %1 first before you use it for measurements.</source>
        <translation>Pred použitím na meranie najprv nakalibrujte %1.</translation>
    </message>
    <message>
        <source>Manual hardness input required</source>
        <translation>Potrebné ručné zadanie tvrdosti</translation>
    </message>
    <message>
        <source>Unknown error. Please start measurement again.</source>
        <translation>Neznáma chyba. Spustite meranie znova.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Režim merania</translation>
    </message>
    <message>
        <source>Calibration mode</source>
        <translation>Režim kalibrácie</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertný režim</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrácia</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meranie</translation>
    </message>
    <message>
        <source>Choose measurement mode</source>
        <translation>Vyberte režim merania</translation>
    </message>
    <message>
        <source>Choose calibration mode</source>
        <translation>Vyberte režim kalibrácie</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Tvrdosť</translation>
    </message>
    <message>
        <source>Step 1: Prepare fluids for %1 calibration</source>
        <translation>Krok 1: Pripraviť roztoky na kalibráciu %1</translation>
    </message>
    <message>
        <source>Shake bottles containing buffer solution and %1 calibration solution before every usage</source>
        <translation>Fľaše s pufrovacím roztokom a kalibračným roztokom %1 pred každým použitím pretrepte</translation>
    </message>
    <message>
        <source>Fill buffer and %1 calibration solution into the plastic beakers</source>
        <translation>Nalejte pufrovací a kalibračný roztok %1 do plastových kadičiek</translation>
    </message>
    <message>
        <source>Close the bottles immediately after filling</source>
        <translation>Fľaše ihneď po naliatí uzavrite</translation>
    </message>
    <message>
        <source>For an exact %1 calibration, the probe must be conditioned in the %1 calibration solution for approx. 4 minutes. Then renew the %1 calibration solution for the %1 calibration</source>
        <translation>Na presnú kalibráciu %1 musí byť sonda asi 4 minúty kondicionovaná v kalibračnom roztoku %1. Potom kalibračný roztok %1 na kalibráciu %1 vymeňte</translation>
    </message>
    <message>
        <source>Conditioning progress</source>
        <translation>Priebeh kondicionovania</translation>
    </message>
    <message>
        <source>Step 2: Clean %1 before %2 calibration</source>
        <translation>Krok 2: Vyčistiť %1 pred kalibráciou %2</translation>
    </message>
    <message>
        <source>Clean the probe carefully by dipping it several times in the cleaning liquid supplied and then dry the probe with a cloth</source>
        <translation>Sondu dôkladne vyčistite niekoľkonásobným ponorením do dodanej čistiacej kvapaliny a potom ju osušte handričkou</translation>
    </message>
    <message>
        <source>Step 3: Prepare %1 for %2 calibration</source>
        <translation>Krok 3: Pripraviť %1 na kalibráciu %2</translation>
    </message>
    <message>
        <source>Place the probe holder on the supplied measuring cup</source>
        <translation>Nasaďte držiak sondy na dodanú meraciu kadičku</translation>
    </message>
    <message>
        <source>Dip the probe in the %1 calibration solution</source>
        <translation>Ponorte sondu do kalibračného roztoku %1</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before calibration by quickly shaking the probe</source>
        <translation>Pred kalibráciou odstráňte vzduchové bubliny na sonde rýchlym pretrepaním sondy</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before calibration</source>
        <translation>pred kalibráciou vizuálne skontrolujte ponorenú sondu cez priehľadnú kadičku</translation>
    </message>
    <message>
        <source>Calibration progress</source>
        <translation>Priebeh kalibrácie</translation>
    </message>
    <message>
        <source>pH 10 calibration allowed</source>
        <translation>Kalibrácia pH 10 povolená</translation>
    </message>
    <message>
        <source>Manual total hardness</source>
        <translation>Ručná celková tvrdosť</translation>
    </message>
    <message>
        <source>Your selected water treatment is</source>
        <translation>Zvolená úprava vody je</translation>
    </message>
    <message>
        <source>To determine the total hardness, a sample must be titrated.</source>
        <translation>Na stanovenie celkovej tvrdosti treba vzorku titrovať.</translation>
    </message>
    <message>
        <source>Rinse the test tube thoroughly with the water to be tested</source>
        <translation>Skúmavku dôkladne vypláchnite skúšanou vodou</translation>
    </message>
    <message>
        <source>Fill the test tube up to the 5 ml mark</source>
        <translation>Naplňte skúmavku po značku 5 ml</translation>
    </message>
    <message>
        <source>Add the titration solution drop by drop</source>
        <translation>Pridávajte titračný roztok po kvapkách</translation>
    </message>
    <message>
        <source>The number of drops until the color changes corresponds to the total hardness in %1</source>
        <translation>Počet kvapiek do zmeny farby zodpovedá celkovej tvrdosti v %1</translation>
    </message>
    <message>
        <source>Manual hardness %1</source>
        <translation>Ručná tvrdosť %1</translation>
    </message>
    <message>
        <source>approaching limit</source>
        <translation>blízko hranice</translation>
    </message>
    <message>
        <source>not valid</source>
        <translation>neplatné</translation>
    </message>
    <message>
        <source>Calibration values</source>
        <translation>Kalibračné hodnoty</translation>
    </message>
    <message>
        <source>K-Factor low</source>
        <translation>K-faktor nízky</translation>
    </message>
    <message>
        <source>K-Factor high</source>
        <translation>K-faktor vysoký</translation>
    </message>
    <message>
        <source>Percentage of Slope (PTS)</source>
        <translation>Strmosť v percentách (PTS)</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>Nastavenia merania</translation>
    </message>
    <message>
        <source>TDS Factor</source>
        <translation>Faktor TDS</translation>
    </message>
    <message>
        <source>Reference Temperature [°C]</source>
        <translation>Referenčná teplota [°C]</translation>
    </message>
    <message>
        <source>Temperature Coefficient</source>
        <translation>Teplotný koeficient</translation>
    </message>
    <message>
        <source>Step 1: Clean %1 before %2 measurement</source>
        <translation>Krok 1: Vyčistiť %1 pred meraním %2</translation>
    </message>
    <message>
        <source>For an exact EC measurement, the probe must be conditioned in the sample for approx. 4 minutes. Then renew the sample for the measurement</source>
        <translation>Na presné meranie vodivosti musí byť sonda asi 4 minúty kondicionovaná vo vzorke. Potom vzorku na meranie vymeňte</translation>
    </message>
    <message>
        <source>Step 2: Prepare %1 for %2 measurement</source>
        <translation>Krok 2: Pripraviť %1 na meranie %2</translation>
    </message>
    <message>
        <source>Dip the probe in the sample</source>
        <translation>Ponorte sondu do vzorky</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before measurement by quickly shaking the probe</source>
        <translation>Pred meraním odstráňte vzduchové bubliny na sonde rýchlym pretrepaním sondy</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before measurement</source>
        <translation>pred meraním vizuálne skontrolujte ponorenú sondu cez priehľadnú kadičku</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Spustiť meranie</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>Krok 3: Spustiť meranie</translation>
    </message>
    <message>
        <source>Measurement duration will be 2 minutes: 1 minute EC, 1 minute pH</source>
        <translation>Meranie potrvá 2 minúty: 1 minúta vodivosť, 1 minúta pH</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute EC</source>
        <translation>Meranie potrvá 1 minútu vodivosť</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute pH</source>
        <translation>Meranie potrvá 1 minútu pH</translation>
    </message>
    <message>
        <source>Choose water treatment</source>
        <translation>Vyberte úpravu vody</translation>
    </message>
    <message>
        <source>Measurement progress</source>
        <translation>Priebeh merania</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Chýba hodnota</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Neplatná hodnota</translation>
    </message>
    <message>
        <source>Water hardness (manual)</source>
        <translation>Tvrdosť vody (ručne)</translation>
    </message>
    <message>
        <source>Water Quality additional information</source>
        <translation>Kvalita vody – doplňujúce údaje</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Čas merania</translation>
    </message>
    <message>
        <source>Water treatment</source>
        <translation>Úprava vody</translation>
    </message>
    <message>
        <source>TDS factor</source>
        <translation>Faktor TDS</translation>
    </message>
    <message>
        <source>Temperature coefficient</source>
        <translation>Teplotný koeficient</translation>
    </message>
    <message>
        <source>Reference temperature</source>
        <translation>Referenčná teplota</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>QORBs®%1device</source>
        <translation>QORBs®%1zariadenie</translation>
    </message>
    <message>
        <source>QORBs®%1module</source>
        <translation>QORBs®%1modul</translation>
    </message>
    <message>
        <source>Select your handle</source>
        <translation>Vyberte ručný prístroj</translation>
    </message>
    <message>
        <source>Choose your applet</source>
        <translation>Vyberte applet</translation>
    </message>
</context>
<context>
    <name>Form::DeviceCustomerDbEntry</name>
    <message>
        <source>Entry name</source>
        <translation>Názov záznamu</translation>
    </message>
    <message>
        <source>Sub tag 1</source>
        <translation>Podpole 1</translation>
    </message>
    <message>
        <source>Sub tag 2</source>
        <translation>Podpole 2</translation>
    </message>
    <message>
        <source>Sub tag 3</source>
        <translation>Podpole 3</translation>
    </message>
    <message>
        <source>Sub tag 4</source>
        <translation>Podpole 4</translation>
    </message>
    <message>
        <source>Sub tag 5</source>
        <translation>Podpole 5</translation>
    </message>
    <message>
        <source>Sub tag 6</source>
        <translation>Podpole 6</translation>
    </message>
    <message>
        <source>Sub tag 7</source>
        <translation>Podpole 7</translation>
    </message>
    <message>
        <source>The instrument does not allow &quot;;&quot;</source>
        <translation>Prístroj nepovoľuje &quot;;&quot;</translation>
    </message>
    <message>
        <source>The instrument does not allow line breaks</source>
        <translation>Prístroj nepovoľuje zalomenie riadkov</translation>
    </message>
    <message>
        <source>Selected database entry</source>
        <translation>Vybraný záznam databázy</translation>
    </message>
</context>
<context>
    <name>Form::Lsp</name>
    <message>
        <source>Functional test of limit switch</source>
        <translation>Funkčná skúška limitného snímača</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Select product</source>
        <translation>Vyberte produkt</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individuálne</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Výrobca</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Limit switch chain</source>
        <translation>Reťazec limitných snímačov</translation>
    </message>
    <message>
        <source>Limit switch chain yes / no</source>
        <translation>Reťazec limitných snímačov áno / nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Setting dimension E in mm (in the tank)</source>
        <translation>Nastavovací rozmer E v mm (v nádrži)</translation>
    </message>
    <message>
        <source>Control dimension Ye in mm (above the tank)</source>
        <translation>Kontrolný rozmer Ye v mm (nad nádržou)</translation>
    </message>
    <message>
        <source>Setting dimensions</source>
        <translation>Nastavovacie rozmery</translation>
    </message>
    <message>
        <source>Setting dimension X in mm (in the tank)</source>
        <translation>Nastavovací rozmer X v mm (v nádrži)</translation>
    </message>
    <message>
        <source>Control dimension Y in mm (above the tank)</source>
        <translation>Kontrolný rozmer Y v mm (nad nádržou)</translation>
    </message>
    <message>
        <source>Limit switch check</source>
        <translation>Kontrola limitného snímača</translation>
    </message>
    <message>
        <source>Manufacturer / Type</source>
        <translation>Výrobca / typ</translation>
    </message>
    <message>
        <source>Setting dimension X</source>
        <translation>Nastavovací rozmer X</translation>
    </message>
    <message>
        <source>Control dimension Y</source>
        <translation>Kontrolný rozmer Y</translation>
    </message>
    <message>
        <source>Setting dimension E</source>
        <translation>Nastavovací rozmer E</translation>
    </message>
    <message>
        <source>Control dimension Ye</source>
        <translation>Kontrolný rozmer Ye</translation>
    </message>
    <message>
        <source>electrical function test</source>
        <translation>elektrická funkčná skúška</translation>
    </message>
    <message>
        <source>wet test</source>
        <translation>mokrá skúška</translation>
    </message>
</context>
<context>
    <name>InspectionSelectionDialog</name>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>ProductPageLink</name>
    <message>
        <source>For more information about Pyrovane®</source>
        <translation>Ďalšie informácie o Pyrovane®</translation>
    </message>
    <message>
        <source>For more information about compatible pressure QORBs®</source>
        <translation>Ďalšie informácie o kompatibilných tlakových QORBs®</translation>
    </message>
    <message>
        <source>For more information about compatible QORBs®</source>
        <translation>Ďalšie informácie o kompatibilných QORBs®</translation>
    </message>
    <message>
        <source>Discover the possibilities with Pyrovane®</source>
        <translation>Objavte možnosti s Pyrovane®</translation>
    </message>
    <message>
        <source>Discover the World of QORBs® for professional line testing</source>
        <translation>Objavte svet QORBs® pre profesionálne skúšanie potrubí</translation>
    </message>
    <message>
        <source>Discover the World of QORBs®</source>
        <translation>Objavte svet QORBs®</translation>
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
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Uložiť všetko</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Áno</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Áno &amp;všetkým</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ie všetkým</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Prerušiť</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Skúsiť znova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorovať</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodiť</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Obnoviť predvolené</translation>
    </message>
</context>
<context>
    <name>QrCodeOverlay</name>
    <message>
        <source>Scan barcode</source>
        <translation>Skenovať čiarový kód</translation>
    </message>
</context>
<context>
    <name>RawDataView</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopírovať do schránky</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ActionType</name>
    <message>
        <source>Idle</source>
        <translation>Pripravené</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Resetovanie</translation>
    </message>
    <message>
        <source>Searching devices</source>
        <translation>Hľadanie prístrojov</translation>
    </message>
    <message>
        <source>Connecting device</source>
        <translation>Pripájanie prístroja</translation>
    </message>
    <message>
        <source>Disconnecting device</source>
        <translation>Odpájanie prístroja</translation>
    </message>
    <message>
        <source>Writing serial data</source>
        <translation>Zápis sériových údajov</translation>
    </message>
    <message>
        <source>Reading GATT data</source>
        <translation>Čítanie údajov GATT</translation>
    </message>
    <message>
        <source>Writing GATT data</source>
        <translation>Zápis údajov GATT</translation>
    </message>
    <message>
        <source>Writing GATT descriptor</source>
        <translation>Zápis deskriptora GATT</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>Neznáma akcia</translation>
    </message>
</context>
<context>
    <name>Tamvorin::Connection</name>
    <message numerus="yes">
        <source>Found %n device(s)</source>
        <translation>
            <numerusform>Nájdený %n prístroj</numerusform>
            <numerusform>Nájdené %n prístroje</numerusform>
            <numerusform>Nájdených %n prístrojov</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBc</name>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>Chyba párovania Bluetooth %1</translation>
    </message>
    <message>
        <source>Bluetooth Service Discovery Error %1 (%2)</source>
        <translation>Chyba vyhľadávania služieb Bluetooth %1 (%2)</translation>
    </message>
    <message>
        <source>Bluetooth Socket Error %1 (%2)</source>
        <translation>Chyba soketu Bluetooth %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBle</name>
    <message>
        <source>BLE Controller Error %1 (%2)</source>
        <translation>Chyba radiča BLE %1 (%2)</translation>
    </message>
    <message>
        <source>BLE Service Error %1</source>
        <translation>Chyba služby BLE %1</translation>
    </message>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>Chyba párovania Bluetooth %1</translation>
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
        <translation>Prepnutie do príkazového režimu zlyhalo</translation>
    </message>
    <message>
        <source>Terminating connections failed</source>
        <translation>Ukončenie pripojení zlyhalo</translation>
    </message>
    <message>
        <source>Invalid device address %1</source>
        <translation>Neplatná adresa prístroja %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionFile</name>
    <message>
        <source>File</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 nemožno otvoriť: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionSerial</name>
    <message>
        <source>Connection to %1 lost: %2</source>
        <translation>Pripojenie k %1 stratené: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionStaticData</name>
    <message>
        <source>Static Data</source>
        <translation>Statické údaje</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionType</name>
    <message>
        <source>Unknown connection type</source>
        <translation>Neznámy typ pripojenia</translation>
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
        <translation>Bluetooth LE (servisný dongle)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Sériový port</translation>
    </message>
    <message>
        <source>Static Data</source>
        <translation>Statické údaje</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ContactLabels</name>
    <message>
        <source>Contact name</source>
        <translation>Kontaktná osoba</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Priezvisko</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Ulica</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>Súp. č.</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>PSČ</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Obec</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefón</translation>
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
        <translation>Zákazník</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Č. zákazníka</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>Č. zariadenia</translation>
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
        <translation>Prázdne</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>žiadny výstup</translation>
    </message>
    <message>
        <source>german association of chimney sweeps</source>
        <translation>nemecký spolok kominárov</translation>
    </message>
    <message>
        <source>No M6150 device connected.</source>
        <translation>Nie je pripojený žiadny prístroj M6150.</translation>
    </message>
    <message>
        <source>Selected fuel is not supported.</source>
        <translation>Zvolené palivo nie je podporované.</translation>
    </message>
    <message>
        <source>Selected measurement program is not supported.</source>
        <translation>Zvolený program merania nie je podporovaný.</translation>
    </message>
    <message>
        <source>The analyser data did not arrive within %1 ms.</source>
        <translation>Údaje analyzátora neprišli do %1 ms.</translation>
    </message>
    <message>
        <source>The analyser data could not be read: %1</source>
        <translation>Údaje analyzátora nemožno načítať: %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DesktopShareUtils</name>
    <message>
        <source>The file to save does not exist: %1</source>
        <translation>Súbor na uloženie neexistuje: %1</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 je priečinok.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Súbor %1 nemožno načítať: %2</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1: %2</source>
        <translation>Súbor nemožno uložiť ako %1: %2</translation>
    </message>
    <message>
        <source>No save dialog is available.</source>
        <translation>Dialóg na uloženie nie je k dispozícii.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceData</name>
    <message>
        <source>MMM d yyyy</source>
        <extracomment>The form of an instrument&apos;s firmware date in reports, a Qt date format (MMM is the English month name).</extracomment>
        <translation>d. M. yyyy</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceDataType</name>
    <message>
        <source>Pressure</source>
        <translation>Tlak</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Ťah</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>rozdiel</translation>
    </message>
    <message>
        <source>Pressure-Start</source>
        <translation>Tlak začiatok</translation>
    </message>
    <message>
        <source>Pressure-End</source>
        <translation>Tlak koniec</translation>
    </message>
    <message>
        <source>Pressure-Difference</source>
        <translation>Rozdiel tlakov</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barometer</translation>
    </message>
    <message>
        <source>Valve-Start</source>
        <translation>Ventil začiatok</translation>
    </message>
    <message>
        <source>Valve-End</source>
        <translation>Ventil koniec</translation>
    </message>
    <message>
        <source>Valve-Difference</source>
        <translation>Ventil rozdiel</translation>
    </message>
    <message>
        <source>Operating-Pressure</source>
        <translation>Prevádzkový tlak</translation>
    </message>
    <message>
        <source>Pressure-Reference</source>
        <translation>Referenčný tlak</translation>
    </message>
    <message>
        <source>Temperature 3</source>
        <translation>Teplota 3</translation>
    </message>
    <message>
        <source>Temperature 4</source>
        <translation>Teplota 4</translation>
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
        <translation>Neznáme</translation>
    </message>
    <message>
        <source>Sensor ID 0</source>
        <translation>ID snímača 0</translation>
    </message>
    <message>
        <source>Sensor ID 1</source>
        <translation>ID snímača 1</translation>
    </message>
    <message>
        <source>Sensor ID 2</source>
        <translation>ID snímača 2</translation>
    </message>
    <message>
        <source>Sensor ID 3</source>
        <translation>ID snímača 3</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Názov prístroja</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Výrobca</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Číslo modelu</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Hardware Revision</source>
        <translation>Revízia hardvéru</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Revízia firmvéru</translation>
    </message>
    <message>
        <source>Bootloader Revision</source>
        <translation>Revízia bootloadera</translation>
    </message>
    <message>
        <source>Battery status</source>
        <translation>Stav batérie</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Unit number</source>
        <translation>Číslo prístroja</translation>
    </message>
    <message>
        <source>Status1</source>
        <translation>Stav 1</translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation>Teplota 1</translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation>Teplota 2</translation>
    </message>
    <message>
        <source>Temperature difference</source>
        <translation>Rozdiel teplôt</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Relatívna vlhkosť</translation>
    </message>
    <message>
        <source>Absolute humidity</source>
        <translation>Absolútna vlhkosť</translation>
    </message>
    <message>
        <source>Dew point</source>
        <translation>Rosný bod</translation>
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
        <translation>CO prepočítaný</translation>
    </message>
    <message>
        <source>NO referenced</source>
        <translation>NO prepočítaný</translation>
    </message>
    <message>
        <source>NOx referenced</source>
        <translation>NOx prepočítaný</translation>
    </message>
    <message>
        <source>CO emission referenced</source>
        <translation>Emisie CO prepočítané</translation>
    </message>
    <message>
        <source>Efficiency Hi</source>
        <translation>Účinnosť Hi</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Účinnosť</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Komínová strata</translation>
    </message>
    <message>
        <source>Excess air</source>
        <translation>Prebytok vzduchu</translation>
    </message>
    <message>
        <source>O2 reference</source>
        <translation>Referenčný O2</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Palivo</translation>
    </message>
    <message>
        <source>CO2 max (fuel parameter)</source>
        <translation>CO2 max. (parameter paliva)</translation>
    </message>
    <message>
        <source>HiHg (fuel parameter)</source>
        <translation>HiHg (parameter paliva)</translation>
    </message>
    <message>
        <source>C (fuel parameter)</source>
        <translation>C (parameter paliva)</translation>
    </message>
    <message>
        <source>D (fuel parameter)</source>
        <translation>D (parameter paliva)</translation>
    </message>
    <message>
        <source>A2 (fuel parameter)</source>
        <translation>A2 (parameter paliva)</translation>
    </message>
    <message>
        <source>B (fuel parameter)</source>
        <translation>B (parameter paliva)</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Druh merania</translation>
    </message>
    <message>
        <source>Smoke number 1</source>
        <translation>Číslo sadzí 1</translation>
    </message>
    <message>
        <source>Smoke number 2</source>
        <translation>Číslo sadzí 2</translation>
    </message>
    <message>
        <source>Smoke number 3</source>
        <translation>Číslo sadzí 3</translation>
    </message>
    <message>
        <source>Oil residue</source>
        <translation>Olejové deriváty</translation>
    </message>
    <message>
        <source>Memory pointer</source>
        <translation>Pamäťové miesto</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Typ prístroja</translation>
    </message>
    <message>
        <source>Temperature boiler</source>
        <translation>Teplota kotla</translation>
    </message>
    <message>
        <source>Temperature 1 min</source>
        <translation>Teplota 1 min.</translation>
    </message>
    <message>
        <source>Temperature 1 max</source>
        <translation>Teplota 1 max.</translation>
    </message>
    <message>
        <source>Temperature 2 min</source>
        <translation>Teplota 2 min.</translation>
    </message>
    <message>
        <source>Temperature 2 max</source>
        <translation>Teplota 2 max.</translation>
    </message>
    <message>
        <source>Pressure min</source>
        <translation>Tlak min.</translation>
    </message>
    <message>
        <source>Pressure max</source>
        <translation>Tlak max.</translation>
    </message>
    <message>
        <source>Poissoness index Cenelec – GIC</source>
        <translation>Index toxicity Cenelec – GIC</translation>
    </message>
    <message>
        <source>Poissoness index Gastec – GIG</source>
        <translation>Index toxicity Gastec – GIG</translation>
    </message>
    <message>
        <source>QORB</source>
        <translation>QORB</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Rýchlosť prúdenia</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Objemový prietok</translation>
    </message>
    <message>
        <source>CO cross-section</source>
        <translation>CO v priereze</translation>
    </message>
    <message>
        <source>SO2 referenced</source>
        <translation>SO2 prepočítaný</translation>
    </message>
    <message>
        <source>Flow loss</source>
        <translation>Strata prúdením</translation>
    </message>
    <message>
        <source>Sheath loss</source>
        <translation>Strata plášťom</translation>
    </message>
    <message>
        <source>Extra loss</source>
        <translation>Dodatočná strata</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Priemer</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Výkon</translation>
    </message>
    <message>
        <source>O2 annular gap</source>
        <translation>O2 medzikružie</translation>
    </message>
    <message>
        <source>CO annular gap</source>
        <translation>CO medzikružie</translation>
    </message>
    <message>
        <source>Draft annular gap</source>
        <translation>Ťah medzikružie</translation>
    </message>
    <message>
        <source>Temperature air annular gap</source>
        <translation>Teplota vzduchu medzikružie</translation>
    </message>
    <message>
        <source>Dust emission referenced</source>
        <translation>Emisie prachu prepočítané</translation>
    </message>
    <message>
        <source>Dust</source>
        <translation>Prach</translation>
    </message>
    <message>
        <source>Dust emission referenced uncertainty</source>
        <translation>Neistota emisií prachu prepočítaných</translation>
    </message>
    <message>
        <source>CO emission referenced uncertainty</source>
        <translation>Neistota emisií CO prepočítaných</translation>
    </message>
    <message>
        <source>O2 mean value (30sec)</source>
        <translation>Priemer O2 (30 s)</translation>
    </message>
    <message>
        <source>Ratio CO/CO2</source>
        <translation>Pomer CO/CO2</translation>
    </message>
    <message>
        <source>NO2 referenced</source>
        <translation>NO2 prepočítaný</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Objem</translation>
    </message>
    <message>
        <source>O2 mean value</source>
        <translation>Priemer O2</translation>
    </message>
    <message>
        <source>CO mean value</source>
        <translation>Priemer CO</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rýchlosť</translation>
    </message>
    <message>
        <source>Heat quantity</source>
        <translation>Množstvo tepla</translation>
    </message>
    <message>
        <source>Heat flow</source>
        <translation>Tepelný tok</translation>
    </message>
    <message>
        <source>Acceleration x-direction</source>
        <translation>Zrýchlenie v smere x</translation>
    </message>
    <message>
        <source>Acceleration y-direction</source>
        <translation>Zrýchlenie v smere y</translation>
    </message>
    <message>
        <source>Acceleration z-direction</source>
        <translation>Zrýchlenie v smere z</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>Gas leakage</source>
        <translation>Únik plynu</translation>
    </message>
    <message>
        <source>Leakage rate</source>
        <translation>Miera netesnosti</translation>
    </message>
    <message>
        <source>Leakage</source>
        <translation>Množstvo úniku</translation>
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
        <translation>Tlak oleja</translation>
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
        <translation>Tlak (dátové pole)</translation>
    </message>
    <message>
        <source>Efficiency net</source>
        <translation>Účinnosť netto</translation>
    </message>
    <message>
        <source>Efficiency gross</source>
        <translation>Účinnosť brutto</translation>
    </message>
    <message>
        <source>Efficiency Hs</source>
        <translation>Účinnosť Hs</translation>
    </message>
    <message>
        <source>Efficiency Hs+</source>
        <translation>Účinnosť Hs+</translation>
    </message>
    <message>
        <source>Settling time</source>
        <translation>Čas ustálenia</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Čas merania</translation>
    </message>
    <message>
        <source>Measurement medium</source>
        <translation>Skúšobné médium</translation>
    </message>
    <message>
        <source>Pipeline volume</source>
        <translation>Objem potrubia</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Výsledok</translation>
    </message>
    <message>
        <source>Pressure sensor type</source>
        <translation>Typ snímača tlaku</translation>
    </message>
    <message>
        <source>Sensor ID</source>
        <translation>ID snímača</translation>
    </message>
    <message>
        <source>CO emission ref. minus uncertainty</source>
        <translation>Emisie CO prep. mínus neistota</translation>
    </message>
    <message>
        <source>Dust mean value</source>
        <translation>Priemer prachu</translation>
    </message>
    <message>
        <source>Dust emission ref. minus uncertainty</source>
        <translation>Emisie prachu prep. mínus neistota</translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation>Elektrická vodivosť</translation>
    </message>
    <message>
        <source>Salinity</source>
        <translation>Salinita</translation>
    </message>
    <message>
        <source>Total dissolved solids – TDS</source>
        <translation>Rozpustené látky – TDS</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>CO2 mean value</source>
        <translation>Priemer CO2</translation>
    </message>
    <message>
        <source>NOx emission referenced</source>
        <translation>Emisie NOx prepočítané</translation>
    </message>
    <message>
        <source>NOx emission ref. uncertainty</source>
        <translation>Neistota emisií NOx prep.</translation>
    </message>
    <message>
        <source>Device producer</source>
        <translation>Výrobca prístroja</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Verzia firmvéru</translation>
    </message>
    <message>
        <source>Firmware release date</source>
        <translation>Dátum firmvéru</translation>
    </message>
    <message>
        <source>Factory ID</source>
        <translation>Výrobné ID</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Čas prevádzky</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Ďalší servis</translation>
    </message>
    <message>
        <source>Leasing end</source>
        <translation>Koniec lízingu</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>MIN device ID</source>
        <translation>ID prístroja MIN</translation>
    </message>
    <message>
        <source>QORBs sens serial</source>
        <translation>Sériové č. QORBs sens</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Verzia bootloadera</translation>
    </message>
    <message>
        <source>Hardware revision</source>
        <translation>Revízia hardvéru</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentár</translation>
    </message>
    <message>
        <source>Dataset main entry</source>
        <translation>Dátový záznam hlavná položka</translation>
    </message>
    <message>
        <source>Dataset sub entry 1</source>
        <translation>Dátový záznam podpoložka 1</translation>
    </message>
    <message>
        <source>Dataset sub entry 2</source>
        <translation>Dátový záznam podpoložka 2</translation>
    </message>
    <message>
        <source>Dataset sub entry 3</source>
        <translation>Dátový záznam podpoložka 3</translation>
    </message>
    <message>
        <source>Dataset sub entry 4</source>
        <translation>Dátový záznam podpoložka 4</translation>
    </message>
    <message>
        <source>Dataset sub entry 5</source>
        <translation>Dátový záznam podpoložka 5</translation>
    </message>
    <message>
        <source>Dataset sub entry 6</source>
        <translation>Dátový záznam podpoložka 6</translation>
    </message>
    <message>
        <source>Dataset sub entry 7</source>
        <translation>Dátový záznam podpoložka 7</translation>
    </message>
    <message>
        <source>NO2 mean value</source>
        <translation>Priemer NO2</translation>
    </message>
    <message>
        <source>NO mean value</source>
        <translation>Priemer NO</translation>
    </message>
    <message>
        <source>Water hardness</source>
        <translation>Tvrdosť vody</translation>
    </message>
    <message>
        <source>Losses uncertainty</source>
        <translation>Neistota komínovej straty</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Prúd</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Napätie</translation>
    </message>
    <message>
        <source>Heating time</source>
        <translation>Čas ohrevu</translation>
    </message>
    <message>
        <source>Switch-off time</source>
        <translation>Čas vypnutia</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Odpor</translation>
    </message>
    <message>
        <source>Electrical power</source>
        <translation>Elektrický výkon</translation>
    </message>
    <message>
        <source>Pitot factor</source>
        <translation>Pitotov faktor</translation>
    </message>
    <message>
        <source>Pressure difference</source>
        <translation>Rozdiel tlakov</translation>
    </message>
    <message>
        <source>TDS</source>
        <translation>TDS</translation>
    </message>
    <message>
        <source>min value</source>
        <translation>min. hodnota</translation>
    </message>
    <message>
        <source>max value</source>
        <translation>max. hodnota</translation>
    </message>
    <message>
        <source>avg value</source>
        <translation>priemerná hodnota</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceLabels</name>
    <message>
        <source>Manufacturer</source>
        <translation>Výrobca</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Prístroj</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Verzia firmvéru</translation>
    </message>
    <message>
        <source>Firmware date</source>
        <translation>Dátum firmvéru</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Fabrication number</source>
        <translation>Výrobné číslo</translation>
    </message>
    <message>
        <source>HW version</source>
        <translation>Verzia HW</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Verzia bootloadera</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceMemory</name>
    <message>
        <source>The customer database &quot;%1&quot; cannot be written: %2</source>
        <translation>Databázu zákazníkov „%1“ nemožno zapísať: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>Priečinok „%1“ nemožno vytvoriť.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Priečinok „%1“ neexistuje.</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be read.</source>
        <translation>Databázu zákazníkov „%1“ nemožno načítať.</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: the file is damaged.</source>
        <translation>Blok pamäte „%1“ nie je uvedený: súbor je poškodený.</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: %2</source>
        <translation>Blok pamäte „%1“ nie je uvedený: %2</translation>
    </message>
    <message>
        <source>A measurement of the memory block &quot;%1&quot; is not listed: %2</source>
        <translation>Meranie bloku pamäte „%1“ nie je uvedené: %2</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be kept as &quot;%2&quot;; nothing was written.</source>
        <translation>Databázu zákazníkov „%1“ nemožno zachovať ako „%2“; nič nebolo zapísané.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceSettings</name>
    <message>
        <source>The saved device settings could not be read (%1). The default settings are used; the unreadable file was kept as %2.</source>
        <translation>Uložené nastavenia prístroja nemožno načítať (%1). Použijú sa predvolené nastavenia; nečitateľný súbor bol zachovaný ako %2.</translation>
    </message>
    <message>
        <source>The saved validation values do not fit the validation table and were replaced by the defaults; the previous file was kept as %1.</source>
        <translation>Uložené validačné hodnoty nezodpovedajú validačnej tabuľke a boli nahradené predvolenými; predchádzajúci súbor bol zachovaný ako %1.</translation>
    </message>
    <message>
        <source>the application data folder is not set up</source>
        <translation>dátový priečinok aplikácie nie je nastavený</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 nemožno uložiť: %2</translation>
    </message>
    <message>
        <source>Could not keep a copy of %1 as %2</source>
        <translation>Kópiu %1 nemožno zachovať ako %2</translation>
    </message>
    <message>
        <source>The saved device settings are not fit for use: %1. The default settings are used with the entries that fit; the previous file was kept as %2.</source>
        <translation>Uložené nastavenia prístroja nie sú použiteľné: %1. Použijú sa predvolené nastavenia s vyhovujúcimi položkami; predchádzajúci súbor bol zachovaný ako %2.</translation>
    </message>
    <message>
        <source>The device settings hold no entry &quot;%1&quot;; the values were not stored.</source>
        <translation>Nastavenia prístroja neobsahujú položku „%1“; hodnoty neboli uložené.</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is missing</source>
        <translation>chýba položka „%1“</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is there %2 times</source>
        <translation>položka „%1“ je uvedená %2-krát</translation>
    </message>
    <message>
        <source>the number of the user fuel &quot;%1&quot; is not 1 to 6</source>
        <translation>číslo používateľského paliva „%1“ nie je 1 až 6</translation>
    </message>
    <message>
        <source>the user fuel &quot;%1&quot; has an unknown fuel type</source>
        <translation>používateľské palivo „%1“ má neznámy druh paliva</translation>
    </message>
    <message>
        <source>the service place is not a number of up to five digits</source>
        <translation>číslo servisného miesta nie je číslo s najviac piatimi číslicami</translation>
    </message>
</context>
<context>
    <name>Tamvorin::Dongle</name>
    <message>
        <source>Dongle already connected</source>
        <translation>Dongle je už pripojený</translation>
    </message>
    <message>
        <source>Can&apos;t connect to dongle</source>
        <translation>K donglu sa nemožno pripojiť</translation>
    </message>
    <message>
        <source>Connected to dongle</source>
        <translation>Pripojené k donglu</translation>
    </message>
    <message>
        <source>Dongle not connected</source>
        <translation>Dongle nie je pripojený</translation>
    </message>
    <message>
        <source>Can&apos;t disconnect from dongle</source>
        <translation>Od donglu sa nemožno odpojiť</translation>
    </message>
    <message>
        <source>Disconnected from dongle</source>
        <translation>Odpojené od donglu</translation>
    </message>
    <message>
        <source>Can&apos;t write to dongle, dongle not connected</source>
        <translation>Do donglu nemožno zapisovať, dongle nie je pripojený</translation>
    </message>
    <message>
        <source>Writing to dongle failed</source>
        <translation>Zápis do donglu zlyhal</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ErrorType</name>
    <message>
        <source>No error</source>
        <translation>Žiadna chyba</translation>
    </message>
    <message>
        <source>Access to local adapter not possible</source>
        <translation>Prístup k miestnemu adaptéru nie je možný</translation>
    </message>
    <message>
        <source>Access to device not possible</source>
        <translation>Prístup k prístroju nie je možný</translation>
    </message>
    <message>
        <source>Received invalid data</source>
        <translation>Prijaté neplatné údaje</translation>
    </message>
    <message>
        <source>There is already a connected device</source>
        <translation>Už je pripojený iný prístroj</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Prístroj nie je pripojený</translation>
    </message>
    <message>
        <source>Interruption requested</source>
        <translation>Vyžiadané prerušenie</translation>
    </message>
    <message>
        <source>Not implemented</source>
        <translation>Nie je implementované</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Časový limit vypršal</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Neznáma chyba</translation>
    </message>
</context>
<context>
    <name>Tamvorin::FileWrite</name>
    <message>
        <source>the disk is full</source>
        <translation>disk je plný</translation>
    </message>
</context>
<context>
    <name>Tamvorin::FuelNames</name>
    <message>
        <source>No. 2 Oil</source>
        <translation>Ľahký vykurovací olej</translation>
    </message>
</context>
<context>
    <name>Tamvorin::GenericLabels</name>
    <message>
        <source>Comment</source>
        <translation>Komentár</translation>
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
        <translation>Podpis technika</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Priezvisko</translation>
    </message>
    <message>
        <source>Customer signature</source>
        <translation>Podpis zákazníka</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Výsledok skúšky</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LocationLabels</name>
    <message>
        <source>Building</source>
        <translation>Budova</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Podlažie</translation>
    </message>
    <message>
        <source>Apartment</source>
        <translation>Byt</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Miestnosť</translation>
    </message>
    <message>
        <source>Heat generator</source>
        <translation>Zdroj tepla</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Doplňujúce informácie</translation>
    </message>
    <message>
        <source>Location specific comment</source>
        <translation>Komentár k miestu</translation>
    </message>
    <message>
        <source>Picture of Location</source>
        <translation>Obrázok miesta</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Measuring point</source>
        <translation>Meracie miesto</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Výsledok</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggedDataImportTask</name>
    <message>
        <source>Can&apos;t read file %1.</source>
        <translation>Súbor %1 nemožno načítať.</translation>
    </message>
    <message>
        <source>File %1 has unexpected file format.</source>
        <translation>Súbor %1 má neočakávaný formát.</translation>
    </message>
    <message>
        <source>File %1 has unknown file format.</source>
        <translation>Súbor %1 má neznámy formát.</translation>
    </message>
    <message>
        <source>The link file of %1 ends early; the log processes after its end are not listed.</source>
        <translation>Súbor odkazov %1 končí predčasne; záznamy za jeho koncom nie sú uvedené.</translation>
    </message>
    <message>
        <source>The file %1 ends early; only its readable part is shown.</source>
        <translation>Súbor %1 končí predčasne; zobrazená je len jeho čitateľná časť.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfig</name>
    <message>
        <source>No configuration is chosen.</source>
        <translation>Nie je vybraná žiadna konfigurácia.</translation>
    </message>
    <message>
        <source>Give the configuration a name before saving it.</source>
        <translation>Pred uložením konfiguráciu pomenujte.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfigApplication</name>
    <message>
        <source>None</source>
        <translation>Žiadne</translation>
    </message>
    <message>
        <source>Alert on higher value</source>
        <translation>Alarm pri vyššej hodnote</translation>
    </message>
    <message>
        <source>Alert on lower value</source>
        <translation>Alarm pri nižšej hodnote</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručne</translation>
    </message>
    <message>
        <source>Automatic on selected date / time</source>
        <translation>Automaticky vo zvolený dátum / čas</translation>
    </message>
    <message>
        <source>Automatic on higher value</source>
        <translation>Automaticky pri vyššej hodnote</translation>
    </message>
    <message>
        <source>Automatic on lower value</source>
        <translation>Automaticky pri nižšej hodnote</translation>
    </message>
    <message>
        <source>Automatic after start duration</source>
        <translation>Automaticky po oneskorení štartu</translation>
    </message>
    <message>
        <source>Automatic after duration</source>
        <translation>Automaticky po uplynutí času</translation>
    </message>
    <message>
        <source>Storage full</source>
        <translation>Pamäť plná</translation>
    </message>
    <message>
        <source>Ring buffer</source>
        <translation>Kruhová pamäť</translation>
    </message>
    <message>
        <source>Low power</source>
        <translation>Úsporný režim</translation>
    </message>
    <message>
        <source>Normal power</source>
        <translation>Normálny režim</translation>
    </message>
    <message>
        <source>With sound</source>
        <translation>So zvukom</translation>
    </message>
    <message>
        <source>No sound</source>
        <translation>Bez zvuku</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznáme</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfigExport</name>
    <message>
        <source>The profile has no sensor module.</source>
        <translation>Profil nemá žiadny modul snímača.</translation>
    </message>
    <message>
        <source>The profile name must not contain &quot;=&quot;, &quot;;&quot; or a line break.</source>
        <translation>Názov profilu nesmie obsahovať &quot;=&quot;, &quot;;&quot; ani zalomenie riadka.</translation>
    </message>
    <message>
        <source>The start trigger needs a date and time.</source>
        <translation>Spúšťacia podmienka vyžaduje dátum a čas.</translation>
    </message>
    <message>
        <source>The start trigger needs a measured value.</source>
        <translation>Spúšťacia podmienka vyžaduje nameranú hodnotu.</translation>
    </message>
    <message>
        <source>The stop trigger needs a date and time.</source>
        <translation>Podmienka zastavenia vyžaduje dátum a čas.</translation>
    </message>
    <message>
        <source>The stop trigger needs a measured value.</source>
        <translation>Podmienka zastavenia vyžaduje nameranú hodnotu.</translation>
    </message>
    <message>
        <source>No logger storage is connected.</source>
        <translation>Nie je pripojená žiadna pamäť dataloggera.</translation>
    </message>
    <message>
        <source>No profile is chosen.</source>
        <translation>Nie je vybraný žiadny profil.</translation>
    </message>
    <message>
        <source>The profile has no valid number.</source>
        <translation>Profil nemá platné číslo.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Priečinok %1 nemožno vytvoriť.</translation>
    </message>
    <message>
        <source>The profile could not be written to %1: %2</source>
        <translation>Profil nemožno zapísať do %1: %2</translation>
    </message>
    <message>
        <source>The profile has no sensor module or no valid number.</source>
        <translation>Profil nemá modul snímača alebo platné číslo.</translation>
    </message>
    <message>
        <source>The folder %1 could not be deleted.</source>
        <translation>Priečinok %1 nemožno vymazať.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerExportCsvTask</name>
    <message>
        <source>No file name was given.</source>
        <translation>Nebol zadaný názov súboru.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Priečinok %1 neexistuje.</translation>
    </message>
    <message>
        <source>The CSV file %1 could not be written: %2</source>
        <translation>Súbor CSV %1 nemožno zapísať: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerStorage</name>
    <message>
        <source>The link file %1 cannot be read.</source>
        <translation>Súbor odkazov %1 nemožno načítať.</translation>
    </message>
    <message>
        <source>The logged files %1 cannot be removed.</source>
        <translation>Súbory záznamu %1 nemožno odstrániť.</translation>
    </message>
    <message>
        <source>The link file %1 is read-only.</source>
        <translation>Súbor odkazov %1 je len na čítanie.</translation>
    </message>
    <message>
        <source>The link file %1 cannot be written: %2</source>
        <translation>Súbor odkazov %1 nemožno zapísať: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::M6150MeasurementApplication</name>
    <message>
        <source>None</source>
        <translation>Žiadne</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Pamäť</translation>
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
        <translation>Zaťažovacia skúška</translation>
    </message>
    <message>
        <source>Pitot Measurement</source>
        <translation>Meranie Pitotovou trubicou</translation>
    </message>
    <message>
        <source>Leakage Rate Measurement</source>
        <translation>Meranie miery netesnosti</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Leakproofing Test</source>
        <translation>Skúška tesnosti</translation>
    </message>
    <message>
        <source>Fluegas</source>
        <translation>Spaliny</translation>
    </message>
    <message>
        <source>Paddle Wheel</source>
        <translation>Lopatkové koleso</translation>
    </message>
    <message>
        <source>Pressure Measurement</source>
        <translation>Meranie tlaku</translation>
    </message>
    <message>
        <source>Pressure Loss</source>
        <translation>Tlaková strata</translation>
    </message>
    <message>
        <source>Zephlon Actual Value</source>
        <translation>Zephlon skutočná hodnota</translation>
    </message>
    <message>
        <source>Temperature Measurement</source>
        <translation>Meranie teploty</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizácia</translation>
    </message>
    <message>
        <source>Zephlon Interval Measurement</source>
        <translation>Zephlon intervalové meranie</translation>
    </message>
    <message>
        <source>CO Ambient Measurement</source>
        <translation>Meranie okolitého CO</translation>
    </message>
    <message>
        <source>BImSchV Measurement</source>
        <translation>Meranie podľa BImSchV</translation>
    </message>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>Hľadanie úniku plynu</translation>
    </message>
    <message>
        <source>Draft Measurement</source>
        <translation>Meranie ťahu</translation>
    </message>
    <message>
        <source>O2/CO Measurement</source>
        <translation>Meranie O2/CO</translation>
    </message>
    <message>
        <source>Legionella Measurement</source>
        <translation>Meranie legionel</translation>
    </message>
    <message>
        <source>Gaspressure Measurement</source>
        <translation>Meranie tlaku plynu</translation>
    </message>
    <message>
        <source>Boiler Calorimetry</source>
        <translation>Kalorimetria kotla</translation>
    </message>
    <message>
        <source>Sensor Tag</source>
        <translation>Sensor Tag</translation>
    </message>
    <message>
        <source>Leakage Measurement</source>
        <translation>Meranie úniku</translation>
    </message>
    <message>
        <source>UNI 10389 Average</source>
        <translation>UNI 10389 priemer</translation>
    </message>
    <message>
        <source>Dust Measurement</source>
        <translation>Meranie prachu</translation>
    </message>
    <message>
        <source>OENORM</source>
        <translation>ÖNORM</translation>
    </message>
    <message>
        <source>Exhaustcheck Measurement</source>
        <translation>Kontrola spalinovej cesty</translation>
    </message>
    <message>
        <source>Dust-Classify Measurement</source>
        <translation>Klasifikácia prachu</translation>
    </message>
    <message>
        <source>Ventilation Loss</source>
        <translation>Strata vetraním</translation>
    </message>
    <message>
        <source>4-Pa Test</source>
        <translation>Test 4 Pa</translation>
    </message>
    <message>
        <source>CO Decret</source>
        <translation>CO dekrét</translation>
    </message>
    <message>
        <source>Surface Losses</source>
        <translation>Povrchové straty</translation>
    </message>
    <message>
        <source>Qorbs Switcher</source>
        <translation>Prepínač QORBs</translation>
    </message>
    <message>
        <source>VOC Measurement</source>
        <translation>Meranie VOC</translation>
    </message>
    <message>
        <source>Humidity Measurement</source>
        <translation>Meranie vlhkosti</translation>
    </message>
    <message>
        <source>Swiss METAS Measurement</source>
        <translation>Švajčiarske meranie METAS</translation>
    </message>
    <message>
        <source>Differential Temperature Measurement</source>
        <translation>Meranie rozdielu teplôt</translation>
    </message>
    <message>
        <source>CO2 Ambient Measurement</source>
        <translation>Meranie okolitého CO2</translation>
    </message>
    <message>
        <source>EC/pH Measurement</source>
        <translation>Meranie vodivosti/pH</translation>
    </message>
    <message>
        <source>KORVASTACK R2 Measurement</source>
        <translation>Meranie KORVASTACK R2</translation>
    </message>
    <message>
        <source>44. BImSchV Measurement</source>
        <translation>Meranie podľa 44. BImSchV</translation>
    </message>
    <message>
        <source>Fluegas measurement with mean values</source>
        <translation>Meranie spalín s priemernými hodnotami</translation>
    </message>
    <message>
        <source>Anode test</source>
        <translation>Test anódy</translation>
    </message>
    <message>
        <source>Bacterial load measurement</source>
        <translation>Meranie bakteriálnej záťaže</translation>
    </message>
    <message>
        <source>Refrigerant leakage measurement</source>
        <translation>Vyhľadávanie úniku chladiva</translation>
    </message>
    <message>
        <source>UNI 10389-2</source>
        <translation>UNI 10389-2</translation>
    </message>
    <message>
        <source>Cisternax measurement</source>
        <translation>Meranie Cisternax</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznáme</translation>
    </message>
    <message>
        <source>Combined measurement</source>
        <translation>Kombinované meranie</translation>
    </message>
    <message>
        <source>External Sensor</source>
        <translation>Externý snímač</translation>
    </message>
</context>
<context>
    <name>Tamvorin::PdfReportRun</name>
    <message>
        <source>The reports folder %1 cannot be created.</source>
        <translation>Priečinok protokolov %1 nemožno vytvoriť.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ProjectManagement</name>
    <message>
        <source>Order</source>
        <translation>Zákazka</translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsFirmwareUpdater</name>
    <message>
        <source>The firmware file cannot be read.</source>
        <translation>Súbor firmvéru nemožno načítať.</translation>
    </message>
    <message>
        <source>The firmware file is too large for a sensor module (%1 bytes, at most %2).</source>
        <translation>Súbor firmvéru je pre modul snímača príliš veľký (%1 bajtov, najviac %2).</translation>
    </message>
    <message>
        <source>The firmware file is empty.</source>
        <translation>Súbor firmvéru je prázdny.</translation>
    </message>
    <message>
        <source>Starting firmware update</source>
        <translation>Spúšťa sa aktualizácia firmvéru</translation>
    </message>
    <message>
        <source>Sending firmware data</source>
        <translation>Odosielajú sa údaje firmvéru</translation>
    </message>
    <message>
        <source>Firmware verification</source>
        <translation>Overovanie firmvéru</translation>
    </message>
    <message>
        <source>Firmware update complete</source>
        <translation>Aktualizácia firmvéru dokončená</translation>
    </message>
    <message>
        <source>Firmware update aborted</source>
        <translation>Aktualizácia firmvéru prerušená</translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsSensorStatusDescription</name>
    <message>
        <source>No Data</source>
        <translation>Žiadne údaje</translation>
    </message>
    <message>
        <source>Data OK</source>
        <translation>Údaje v poriadku</translation>
    </message>
    <message>
        <source>AD Converter Error</source>
        <translation>Chyba A/D prevodníka</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Chyba komunikácie</translation>
    </message>
    <message>
        <source>Cable Defect</source>
        <translation>Chybný kábel</translation>
    </message>
    <message>
        <source>Cable Shortened</source>
        <translation>Skrat kábla</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Chýba hodnota</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Zahrievanie</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Pretečenie</translation>
    </message>
    <message>
        <source>Underflow</source>
        <translation>Podtečenie</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Mimo rozsahu</translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation>Slabá batéria</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>Stav %1</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Chyba %1</translation>
    </message>
    <message>
        <source>Tilt angle</source>
        <translation>Uhol náklonu</translation>
    </message>
    <message>
        <source>Tilt Angle Error</source>
        <translation>Chyba uhla náklonu</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportRenderer</name>
    <message>
        <source>The report data file %1 is missing.</source>
        <translation>Dátový súbor protokolu %1 chýba.</translation>
    </message>
    <message>
        <source>The report data file %1 cannot be read: %2</source>
        <translation>Dátový súbor protokolu %1 nemožno načítať: %2</translation>
    </message>
    <message>
        <source>The report data file %1 is damaged: %2</source>
        <translation>Dátový súbor protokolu %1 je poškodený: %2</translation>
    </message>
    <message>
        <source>Only report templates from files can be rendered.</source>
        <translation>Vykresliť možno iba šablóny protokolov zo súborov.</translation>
    </message>
    <message>
        <source>No report template was given.</source>
        <translation>Nebola zadaná šablóna protokolu.</translation>
    </message>
    <message>
        <source>The report template %1 is missing.</source>
        <translation>Šablóna protokolu %1 chýba.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: %2</source>
        <translation>Šablónu protokolu %1 nemožno načítať: %2</translation>
    </message>
    <message>
        <source>The report template %1 is damaged: %2</source>
        <translation>Šablóna protokolu %1 je poškodená: %2</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: %2</source>
        <translation>Súbor PDF %1 nemožno zapísať: %2</translation>
    </message>
    <message>
        <source>The page header and footer of %1 leave no room for the report.</source>
        <translation>Hlavička a päta strany %1 nenechávajú pre protokol žiadne miesto.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation>Súbor PDF %1 nemožno zapísať.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportTemplate</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Riadok %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a size for %2.</source>
        <translation>&quot;%1&quot; nie je veľkosť pre %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not name a parameter or a column.</source>
        <translation>&quot;%1&quot; neoznačuje parameter ani stĺpec.</translation>
    </message>
    <message>
        <source>Unknown condition &quot;%1&quot;.</source>
        <translation>Neznáma podmienka &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Conditions are nested too deeply.</source>
        <translation>Podmienky sú vnorené príliš hlboko.</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in a row.</source>
        <translation>Neznámy prvok &quot;%1&quot; v riadku.</translation>
    </message>
    <message>
        <source>Expected a row, found &quot;%1&quot;.</source>
        <translation>Očakávaný riadok, nájdené &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The template is empty.</source>
        <translation>Šablóna je prázdna.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Riadok %1, stĺpec %2: %3</translation>
    </message>
    <message>
        <source>This is not a report template.</source>
        <translation>Toto nie je šablóna protokolu.</translation>
    </message>
    <message>
        <source>The font size must be above zero.</source>
        <translation>Veľkosť písma musí byť väčšia ako nula.</translation>
    </message>
    <message>
        <source>A table needs a datasource and a detail.</source>
        <translation>Tabuľka potrebuje zdroj údajov a riadok detailu.</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in the body.</source>
        <translation>Neznámy prvok &quot;%1&quot; v tele protokolu.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportXmlDataController</name>
    <message>
        <source>Measurement date</source>
        <translation>Dátum merania</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Zákazník</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>avg.</source>
        <translation>priem.</translation>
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
        <translation>Servisná firma</translation>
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
        <translation>Príloha</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Zákazník</translation>
    </message>
    <message>
        <source>Testing device information</source>
        <translation>Informácie o meracom prístroji</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Grafy</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Miesto</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Merania</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>Measurement Protocol</source>
        <translation>Protokol o meraní</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Servisná firma</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Súhrn</translation>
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
        <translation>Klient odmietnutý, pôvod nie je povolený: %1</translation>
    </message>
    <message>
        <source>Client refused, max. clients connected: %1</source>
        <translation>Klient odmietnutý, pripojený max. počet klientov: %1</translation>
    </message>
    <message>
        <source>Max. clients connected: %1</source>
        <translation>Pripojený max. počet klientov: %1</translation>
    </message>
    <message>
        <source>New client connected: %1</source>
        <translation>Pripojený nový klient: %1</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Správa: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Message too large, connection closed: %1</source>
        <translation>Správa príliš veľká, pripojenie ukončené: %1</translation>
    </message>
    <message>
        <source>Client disconnected: %1</source>
        <translation>Klient odpojený: %1</translation>
    </message>
    <message>
        <source>Resume accepting clients: %1</source>
        <translation>Klienti sa opäť prijímajú: %1</translation>
    </message>
    <message>
        <source>Client does not read, connection closed: %1</source>
        <translation>Klient nečíta, pripojenie ukončené: %1</translation>
    </message>
    <message>
        <source>Client idle, connection closed: %1</source>
        <translation>Klient nečinný, pripojenie ukončené: %1</translation>
    </message>
</context>
<context>
    <name>TamvorinApplication</name>
    <message>
        <source>Companion program for portable measuring instruments.</source>
        <translation>Sprievodný program pre prenosné meracie prístroje.</translation>
    </message>
    <message>
        <source>Quit as soon as the window shows its first frame.</source>
        <translation>Ukončiť, hneď ako okno zobrazí prvú snímku.</translation>
    </message>
    <message>
        <source>Switch the Demo transport on (demo instruments).</source>
        <translation>Zapnúť demo pripojenie (demo prístroje).</translation>
    </message>
    <message>
        <source>Show the library&apos;s other applets, for analysers and sensor modules alike.</source>
        <translation>Zobraziť ďalšie applety knižnice, pre analyzátory aj moduly snímačov.</translation>
    </message>
    <message>
        <source>Database use of the library view: -1 none, 0 measurement collections, 1 project management.</source>
        <translation>Použitie databázy v zobrazení knižnice: -1 žiadne, 0 zbierky meraní, 1 správa projektov.</translation>
    </message>
    <message>
        <source>--db-usage-mode takes -1, 0 or 1, not &quot;%1&quot;.</source>
        <translation>--db-usage-mode prijíma -1, 0 alebo 1, nie &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--db-usage-mode applies to the library view only (--library-view); it is ignored.</source>
        <translation>--db-usage-mode platí len pre zobrazenie knižnice (--library-view); ignoruje sa.</translation>
    </message>
</context>
<context>
    <name>TamvorinApplication::TamvorinLinkController</name>
    <message>
        <source>Companion program for the portable measuring instruments of Quelvaris: live values, data logger, instrument memory, instrument settings and firmware updates.</source>
        <translation>Sprievodný program pre prenosné meracie prístroje Quelvaris: aktuálne hodnoty, datalogger, pamäť prístroja, nastavenia prístroja a aktualizácie firmvéru.</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databáza</translation>
    </message>
    <message>
        <source>The database could not be opened.</source>
        <translation>Databázu nemožno otvoriť.</translation>
    </message>
    <message>
        <source>Customers, locations and measurements can neither be shown nor stored until the problem is solved. If it persists, contact support by e-mail.</source>
        <translation>Zákazníkov, miesta a merania nemožno zobraziť ani uložiť, kým sa problém nevyrieši. Ak pretrváva, kontaktujte podporu e-mailom.</translation>
    </message>
    <message>
        <source>The database file could not be read completely and was replaced.</source>
        <translation>Súbor databázy nemožno úplne načítať a bol nahradený.</translation>
    </message>
    <message>
        <source>The previous file was kept at %1.</source>
        <translation>Predchádzajúci súbor bol zachovaný v %1.</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Dátový priečinok</translation>
    </message>
    <message>
        <source>The data folder of the program cannot be written.</source>
        <translation>Do dátového priečinka programu nemožno zapisovať.</translation>
    </message>
    <message>
        <source>Measurements, customers, settings and exports cannot be saved until it can be written.</source>
        <translation>Merania, zákazníkov, nastavenia a exporty nemožno uložiť, kým doň nebude možné zapisovať.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Súbory</translation>
    </message>
    <message>
        <source>Files of the program could not be read and were replaced by the files supplied with it.</source>
        <translation>Súbory programu nemožno načítať a boli nahradené súbormi dodanými s programom.</translation>
    </message>
    <message>
        <source>The unreadable files were kept:</source>
        <translation>Nečitateľné súbory boli zachované:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Nastavenia nemožno uložiť.</translation>
    </message>
    <message>
        <source>The previous settings were kept. Make room on the drive and change the setting again.</source>
        <translation>Predchádzajúce nastavenia boli zachované. Uvoľnite miesto na disku a zmeňte nastavenie znova.</translation>
    </message>
    <message>
        <source>The settings file could not be read and was written anew.</source>
        <translation>Súbor nastavení nemožno načítať a bol zapísaný nanovo.</translation>
    </message>
    <message>
        <source>The unreadable file was kept at %1.</source>
        <translation>Nečitateľný súbor bol zachovaný v %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Applet</name>
    <message>
        <source>Page</source>
        <translation>Strana</translation>
    </message>
    <message>
        <source>Show connections</source>
        <translation>Zobraziť pripojenia</translation>
    </message>
    <message>
        <source>Incompatible measurement device</source>
        <translation>Nekompatibilný merací prístroj</translation>
    </message>
    <message>
        <source>The currently connected measurement device is incompatible with this applet.</source>
        <translation>Aktuálne pripojený merací prístroj nie je s týmto appletom kompatibilný.</translation>
    </message>
    <message>
        <source>Please connect with a compatible measurement device.</source>
        <translation>Pripojte kompatibilný merací prístroj.</translation>
    </message>
    <message>
        <source>Change applet</source>
        <translation>Zmeniť applet</translation>
    </message>
    <message>
        <source>Show Connection Menu</source>
        <translation>Zobraziť menu pripojení</translation>
    </message>
    <message>
        <source>No instrument connected</source>
        <translation>Prístroj nepripojený</translation>
    </message>
    <message>
        <source>Connect an instrument on the Connections page.</source>
        <translation>Pripojte prístroj na stránke „Pripojenia“.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerBase</name>
    <message>
        <source>No Restrictions</source>
        <translation>Bez obmedzení</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meranie</translation>
    </message>
    <message>
        <source>report</source>
        <translation>protokol</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Export format %1 is not implemented.</source>
        <translation>Formát exportu %1 nie je implementovaný.</translation>
    </message>
    <message>
        <source>The report cannot be created before the applet is ready.</source>
        <translation>Protokol nemožno vytvoriť, kým applet nie je pripravený.</translation>
    </message>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>Súbor CSV nemožno exportovať, kým applet nie je pripravený.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>Súbor CSV nemožno zapísať do %1.</translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation>zaznamenane_udaje</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Zaznamenané namerané údaje %1</translation>
    </message>
    <message>
        <source>Exported file doesn&apos;t contain any measurement data.</source>
        <translation>Exportovaný súbor neobsahuje žiadne namerané údaje.</translation>
    </message>
    <message>
        <source>Please start recording a graph to get a non-empty CSV export file.</source>
        <translation>Spustite záznam grafu, aby ste získali neprázdny súbor CSV.</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Súbor nemožno uložiť: %1</translation>
    </message>
    <message>
        <source>Nothing has been exported yet.</source>
        <translation>Zatiaľ nebolo nič exportované.</translation>
    </message>
    <message>
        <source>The PDF report could not be created.</source>
        <translation>Protokol PDF nemožno vytvoriť.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1: %2.</source>
        <translation>Súbor CSV nemožno zapísať do %1: %2.</translation>
    </message>
    <message>
        <source>The PDF report was saved, but it could not be opened: %1</source>
        <translation>Protokol PDF bol uložený, ale nemožno ho otvoriť: %1</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>v systéme nie je program pre súbory PDF.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerM6150</name>
    <message>
        <source>M4150 R2 series</source>
        <translation>Rad M4150 R2</translation>
    </message>
    <message>
        <source>The measurement cannot be exported before the applet is ready.</source>
        <translation>Meranie nemožno exportovať, kým applet nie je pripravený.</translation>
    </message>
    <message>
        <source>Export format %1 is not available in this version of the program.</source>
        <translation>Formát exportu %1 nie je v tejto verzii programu k dispozícii.</translation>
    </message>
    <message>
        <source>The XML file could not be written to %1.</source>
        <translation>Súbor XML nemožno zapísať do %1.</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>meranie</translation>
    </message>
    <message>
        <source>Measurement %1</source>
        <translation>Meranie %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meranie</translation>
    </message>
    <message>
        <source>report</source>
        <translation>protokol</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerQorbs</name>
    <message>
        <source>QORBs measurement devices</source>
        <translation>Meracie prístroje QORBs</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletStatusView</name>
    <message>
        <source>Show Connection Menu</source>
        <translation>Zobraziť menu pripojení</translation>
    </message>
    <message>
        <source>Applet Status</source>
        <translation>Stav appletu</translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation>Prístroj pripojený</translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation>Prístroj nepripojený</translation>
    </message>
    <message>
        <source>Reading device data</source>
        <translation>Čítajú sa údaje prístroja</translation>
    </message>
    <message>
        <source>Device compatible</source>
        <translation>Prístroj kompatibilný</translation>
    </message>
    <message>
        <source>Device not compatible</source>
        <translation>Prístroj nie je kompatibilný</translation>
    </message>
    <message>
        <source>Received measurement data</source>
        <translation>Namerané údaje prijaté</translation>
    </message>
    <message>
        <source>Reading measurement data</source>
        <translation>Čítajú sa namerané údaje</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Application</name>
    <message>
        <source>Connections</source>
        <translation>Pripojenia</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>Applety</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Štart</translation>
    </message>
    <message>
        <source>Starting compatible applet</source>
        <translation>Spúšťa sa kompatibilný applet</translation>
    </message>
    <message>
        <source>Showing compatible applets</source>
        <translation>Zobrazujú sa kompatibilné applety</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Ovládanie prístroja</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informácie o prístroji</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Výber</translation>
    </message>
    <message>
        <source>Unknown Applet</source>
        <translation>Neznámy applet</translation>
    </message>
    <message>
        <source>Changing to connections applet</source>
        <translation>Prechod na applet Pripojenia</translation>
    </message>
    <message>
        <source>Leaving Applet</source>
        <translation>Opustenie appletu</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Vylúčenie zodpovednosti</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Missing media permissions</source>
        <translation>Chýba oprávnenie k médiám</translation>
    </message>
    <message>
        <source>Checking for new software version</source>
        <translation>Hľadá sa nová verzia softvéru</translation>
    </message>
    <message>
        <source>Checking for new version failed</source>
        <translation>Hľadanie novej verzie zlyhalo</translation>
    </message>
    <message>
        <source>Software is up to date</source>
        <translation>Softvér je aktuálny</translation>
    </message>
    <message>
        <source>New version for %1 available: %2</source>
        <translation>Je k dispozícii nová verzia pre %1: %2</translation>
    </message>
    <message>
        <source>Click on the following link to download the new version from the internet:</source>
        <translation>Kliknutím na nasledujúci odkaz stiahnete novú verziu z internetu:</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Aktualizácia k dispozícii</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Predchádzajúca strana</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Ďalšia strana</translation>
    </message>
    <message>
        <source>A measurement is running or has not been stored. Quit anyway? Data that has not been stored will be lost.</source>
        <translation>Prebieha meranie alebo nebolo uložené. Napriek tomu ukončiť? Neuložené údaje sa stratia.</translation>
    </message>
    <message>
        <source>Widen the applet list</source>
        <translation>Rozšíriť zoznam appletov</translation>
    </message>
    <message>
        <source>Narrow the applet list</source>
        <translation>Zúžiť zoznam appletov</translation>
    </message>
    <message>
        <source>Show or hide the applet list</source>
        <translation>Zobraziť alebo skryť zoznam appletov</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Ďalšie akcie</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Zdieľať</translation>
    </message>
    <message>
        <source>Project management</source>
        <translation>Správa projektov</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>Uložené merania</translation>
    </message>
    <message>
        <source>Do you really want to leave the current applet?</source>
        <translation>Naozaj chcete opustiť aktuálny applet?</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Všetky neuložené údaje sa stratia.</translation>
    </message>
    <message>
        <source>Do you really want to quit the application?</source>
        <translation>Naozaj chcete ukončiť aplikáciu?</translation>
    </message>
    <message>
        <source>The app is not allowed to use the media gallery.</source>
        <translation>Aplikácia nemá povolený prístup ku galérii médií.</translation>
    </message>
    <message>
        <source>The media gallery is used to choose custom logos or images.</source>
        <translation>Galéria médií slúži na výber vlastných lôg alebo obrázkov.</translation>
    </message>
    <message>
        <source>Do you want to change media permissions in app settings?</source>
        <translation>Chcete zmeniť oprávnenia k médiám v nastaveniach aplikácie?</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Ochrana osobných údajov</translation>
    </message>
    <message>
        <source>Error loading image</source>
        <translation>Chyba pri načítaní obrázka</translation>
    </message>
    <message>
        <source>App could not load image from gallery.</source>
        <translation>Aplikácia nemohla načítať obrázok z galérie.</translation>
    </message>
    <message>
        <source>Please check permissions in app settings.</source>
        <translation>Skontrolujte oprávnenia v nastaveniach aplikácie.</translation>
    </message>
    <message>
        <source>Disconnect the analyser on the Connections page first</source>
        <translation>Najprv odpojte analyzátor na stránke „Pripojenia“</translation>
    </message>
    <message>
        <source>Not available at the moment</source>
        <translation>Momentálne nie je k dispozícii</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Sunlight</source>
        <translation>Slnko</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Zamračené</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Žiarovka</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ApplicationController</name>
    <message>
        <source>No report was created: reports are made from a measurement applet.</source>
        <translation>Nebol vytvorený žiadny protokol: protokoly sa vytvárajú z meracieho appletu.</translation>
    </message>
    <message>
        <source>There is no report %1.</source>
        <translation>Protokol %1 neexistuje.</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>v systéme nie je program pre súbory PDF.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ButtonTips</name>
    <message>
        <source>Previous file</source>
        <translation>Predchádzajúci súbor</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Ďalší súbor</translation>
    </message>
    <message>
        <source>Undo the changes</source>
        <translation>Vrátiť zmeny späť</translation>
    </message>
    <message>
        <source>Clear the log</source>
        <translation>Vymazať protokol</translation>
    </message>
    <message>
        <source>Copy the log</source>
        <translation>Kopírovať protokol</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Remove from the collection</source>
        <translation>Odobrať zo zbierky</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodiť</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdiť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Choose from the list</source>
        <translation>Vybrať zo zoznamu</translation>
    </message>
    <message>
        <source>New customer</source>
        <translation>Nový zákazník</translation>
    </message>
    <message>
        <source>Edit or save</source>
        <translation>Upraviť alebo uložiť</translation>
    </message>
    <message>
        <source>New location</source>
        <translation>Nové miesto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Remove the graph</source>
        <translation>Odobrať graf</translation>
    </message>
    <message>
        <source>About the logo</source>
        <translation>O logu</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>Vybrať dátum</translation>
    </message>
    <message>
        <source>Choose the time</source>
        <translation>Vybrať čas</translation>
    </message>
    <message>
        <source>Choose the duration</source>
        <translation>Vybrať trvanie</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Use this entry</source>
        <translation>Použiť tento záznam</translation>
    </message>
    <message>
        <source>Edit the rooms</source>
        <translation>Upraviť miestnosti</translation>
    </message>
    <message>
        <source>Select entries</source>
        <translation>Vybrať záznamy</translation>
    </message>
    <message>
        <source>Add an entry</source>
        <translation>Pridať záznam</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrať</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vybrať všetko</translation>
    </message>
    <message>
        <source>Delete the selected entries</source>
        <translation>Vymazať vybrané záznamy</translation>
    </message>
    <message>
        <source>Show or hide</source>
        <translation>Zobraziť alebo skryť</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Nastavenia kamery</translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation>Zobraziť obrázok</translation>
    </message>
    <message>
        <source>Close the camera</source>
        <translation>Zavrieť kameru</translation>
    </message>
    <message>
        <source>Take a picture</source>
        <translation>Odfotiť</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Predchádzajúci mesiac</translation>
    </message>
    <message>
        <source>Choose the year</source>
        <translation>Vybrať rok</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Ďalší mesiac</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>Odobrať obrázok</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Use this picture</source>
        <translation>Použiť tento obrázok</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ChartView</name>
    <message>
        <source>Measurement values</source>
        <translation>Namerané hodnoty</translation>
    </message>
    <message>
        <source>No values selected</source>
        <translation>Žiadne vybrané hodnoty</translation>
    </message>
    <message>
        <source>Measurement range</source>
        <translation>Rozsah merania</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručne</translation>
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
        <translation>Interval merania</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 sekunda</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 sekúnd</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minúta</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minút</translation>
    </message>
    <message>
        <source>Maximum measurement duration</source>
        <translation>Maximálny čas merania</translation>
    </message>
    <message>
        <source>Maximum number of measurements shown</source>
        <translation>Max. počet zobrazených hodnôt</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graf</translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation>Nastavenia grafu</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Zobraziť rozšírené nastavenia</translation>
    </message>
    <message>
        <source>Y-axis</source>
        <translation>Os Y</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Žiadne údaje</translation>
    </message>
    <message>
        <source>Select value</source>
        <translation>Vybrať hodnotu</translation>
    </message>
    <message>
        <source>Autoscaling</source>
        <translation>Automatická mierka</translation>
    </message>
    <message>
        <source>Configure graph views</source>
        <translation>Nastaviť zobrazenie grafov</translation>
    </message>
    <message>
        <source>Configuration y-axis 1</source>
        <translation>Nastavenie osi Y 1</translation>
    </message>
    <message>
        <source>Configuration y-axis</source>
        <translation>Nastavenie osi Y</translation>
    </message>
    <message>
        <source>Configuration y-axis 2</source>
        <translation>Nastavenie osi Y 2</translation>
    </message>
    <message>
        <source>Configuration for graph </source>
        <translation>Nastavenie pre graf </translation>
    </message>
    <message>
        <source>Add graph</source>
        <translation>Pridať graf</translation>
    </message>
    <message>
        <source>General configuration</source>
        <translation>Všeobecné nastavenia</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Všeobecné voľby</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Rozšírený režim</translation>
    </message>
    <message>
        <source>Automatic scaling</source>
        <translation>Automatická mierka</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafy</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Štart</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalej</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Žiadna hodnota</translation>
    </message>
    <message>
        <source>Show no value on this axis</source>
        <translation>Na tejto osi nezobrazovať žiadnu hodnotu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show the values at the marker</source>
        <translation>Zobraziť hodnoty pri značke</translation>
    </message>
    <message>
        <source>Show two graphs on the page</source>
        <translation>Zobraziť na stránke dva grafy</translation>
    </message>
    <message>
        <source>The values are fixed while a measurement is recorded and after it. &quot;Reset&quot; on the graph page lets you choose them again.</source>
        <translation>Počas záznamu merania a po ňom sú hodnoty pevné. Tlačidlom „Obnoviť“ na stránke grafu ich možno znova zvoliť.</translation>
    </message>
    <message>
        <source>Axis settings: values shown and range</source>
        <translation>Nastavenia osí: zobrazené hodnoty a rozsah</translation>
    </message>
    <message>
        <source>The interval cannot change while a measurement is recorded.</source>
        <translation>Počas záznamu merania nemožno interval zmeniť.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Collection</name>
    <message>
        <source>Measurement collections</source>
        <translation>Zbierky meraní</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Načítava sa...</translation>
    </message>
    <message>
        <source>No measurement data available</source>
        <translation>Nie sú k dispozícii žiadne namerané údaje</translation>
    </message>
    <message>
        <source>Project Management</source>
        <translation>Správa projektov</translation>
    </message>
    <message>
        <source>Fill in %1 and save</source>
        <translation>Vyplňte %1 a uložte</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>Uložené merania</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Súhrn</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Údaje</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CompatibleDevicesView</name>
    <message>
        <source>Compatible Measurement Devices</source>
        <translation>Kompatibilné meracie prístroje</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ConnectionControl</name>
    <message>
        <source>Connection types</source>
        <translation>Typy pripojenia</translation>
    </message>
    <message>
        <source>Auto connect</source>
        <translation>Automaticky pripojiť</translation>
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
        <translation>Riešenie problémov s pripojením</translation>
    </message>
    <message>
        <source>Activate Bluetooth on your computer</source>
        <translation>Zapnite Bluetooth v počítači</translation>
    </message>
    <message>
        <source>Please check whether Bluetooth is switched on in the system settings of your computer and whether a Bluetooth adapter is present.</source>
        <translation>Skontrolujte, či je Bluetooth zapnuté v nastaveniach systému počítača a či je k dispozícii adaptér Bluetooth.</translation>
    </message>
    <message>
        <source>The app is using Bluetooth LE to communicate with your measurement device.</source>
        <translation>Aplikácia komunikuje s meracím prístrojom cez Bluetooth LE.</translation>
    </message>
    <message>
        <source>Activate connection type &quot;Bluetooth LE&quot; in the app</source>
        <translation>Aktivujte v aplikácii typ pripojenia „Bluetooth LE“</translation>
    </message>
    <message>
        <source>Please check whether you have marked the &quot;Bluetooth LE&quot; checkbox in the &quot;Connection types&quot; settings in the app.</source>
        <translation>Skontrolujte, či je v nastavení „Typy pripojenia“ v aplikácii začiarknuté políčko „Bluetooth LE“.</translation>
    </message>
    <message>
        <source>Allow access to Bluetooth and the USB dongle</source>
        <translation>Povoľte prístup k Bluetooth a USB donglu</translation>
    </message>
    <message>
        <source>On Linux the Bluetooth service (BlueZ) must be running, and your user needs read and write access to the device files of the USB dongle and the serial ports:</source>
        <translation>V Linuxe musí bežať služba Bluetooth (BlueZ) a váš používateľ potrebuje prístup na čítanie a zápis k súborom zariadení USB donglu a sériových portov:</translation>
    </message>
    <message>
        <source>The Bluetooth service is started with &quot;systemctl start bluetooth&quot;.</source>
        <translation>Služba Bluetooth sa spúšťa príkazom „systemctl start bluetooth“.</translation>
    </message>
    <message>
        <source>The USB dongle is a &quot;/dev/hidraw&quot; device; ask your administrator for a udev rule that lets your user use it.</source>
        <translation>USB dongle je zariadenie „/dev/hidraw“; požiadajte správcu o pravidlo udev, ktoré vášmu používateľovi umožní ho používať.</translation>
    </message>
    <message>
        <source>Serial ports need membership of the group &quot;dialout&quot;.</source>
        <translation>Sériové porty vyžadujú členstvo v skupine „dialout“.</translation>
    </message>
    <message>
        <source>Further troubleshooting</source>
        <translation>Ďalšia pomoc</translation>
    </message>
    <message>
        <source>If the app still doesn&apos;t find or doesn&apos;t connect to your measurement device:</source>
        <translation>Ak aplikácia merací prístroj stále nenájde alebo sa k nemu nepripojí:</translation>
    </message>
    <message>
        <source>Unpair (&quot;Remove&quot;) your measurement device in the Bluetooth settings of your operating system.</source>
        <translation>Zrušte spárovanie („Odstrániť“) meracieho prístroja v nastaveniach Bluetooth operačného systému.</translation>
    </message>
    <message>
        <source>Switch the measurement device off and on again and press &quot;Reset connections&quot;.</source>
        <translation>Vypnite a znova zapnite merací prístroj a stlačte „Resetovať pripojenia“.</translation>
    </message>
    <message>
        <source>Reinstall this app.</source>
        <translation>Preinštalujte túto aplikáciu.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInput</name>
    <message>
        <source>Search Customers</source>
        <translation>Hľadať zákazníkov</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Please fill in all required customer information before you add a new customer!</source>
        <translation>Pred pridaním nového zákazníka vyplňte všetky povinné údaje zákazníka!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Prepísať</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current customer?</source>
        <translation>Naozaj chcete prepísať aktuálneho zákazníka?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Do you want to create a new customer?</source>
        <translation>Chcete vytvoriť nového zákazníka?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Do you want to edit current selected customer?</source>
        <translation>Chcete upraviť vybraného zákazníka?</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>Chcete vrátiť aktuálne zmeny?</translation>
    </message>
    <message>
        <source>Customer %1 updated!</source>
        <translation>Zákazník %1 aktualizovaný!</translation>
    </message>
    <message>
        <source>Customer %1 added!</source>
        <translation>Zákazník %1 pridaný!</translation>
    </message>
    <message>
        <source>Customer %1 %2 selected!</source>
        <translation>Zákazník %1 %2 vybraný!</translation>
    </message>
    <message>
        <source>Choose Customer</source>
        <translation>Vybrať zákazníka</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Zákazník</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrať</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputInterface</name>
    <message>
        <source>The customer could not be saved.</source>
        <translation>Zákazníka nemožno uložiť.</translation>
    </message>
    <message>
        <source>The changes to the customer could not be saved.</source>
        <translation>Zmeny zákazníka nemožno uložiť.</translation>
    </message>
    <message>
        <source>The customer could not be deleted.</source>
        <translation>Zákazníka nemožno vymazať.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputSection</name>
    <message>
        <source>Undo</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>Chcete vrátiť aktuálne zmeny?</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Zákazník</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataLoggerAppletController</name>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>Súbor CSV nemožno exportovať, kým applet nie je pripravený.</translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation>zaznamenane_udaje</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Zaznamenané namerané údaje %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meranie</translation>
    </message>
    <message>
        <source>report</source>
        <translation>protokol</translation>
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
        <translation>Vybrať QORBs sens</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodiť</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 sekunda</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 sekúnd</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minúta</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minút</translation>
    </message>
    <message>
        <source>Logger profile name</source>
        <translation>Názov profilu dataloggera</translation>
    </message>
    <message>
        <source>Logger interval for measurements</source>
        <translation>Interval merania dataloggera</translation>
    </message>
    <message>
        <source>Unit for %1</source>
        <translation>Jednotka pre %1</translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation>Režim úložiska</translation>
    </message>
    <message>
        <source>Power mode</source>
        <translation>Režim napájania</translation>
    </message>
    <message>
        <source>Notification for alert</source>
        <translation>Upozornenie na alarm</translation>
    </message>
    <message>
        <source>Start trigger</source>
        <translation>Spúšťacia podmienka</translation>
    </message>
    <message>
        <source>Start trigger measurement value</source>
        <translation>Nameraná hodnota spúšťacej podmienky</translation>
    </message>
    <message>
        <source>Start trigger auto start date</source>
        <translation>Dátum automatického štartu</translation>
    </message>
    <message>
        <source>Start trigger auto start value higher</source>
        <translation>Automatický štart pri vyššej hodnote</translation>
    </message>
    <message>
        <source>Start trigger auto start value lower</source>
        <translation>Automatický štart pri nižšej hodnote</translation>
    </message>
    <message>
        <source>Stop trigger</source>
        <translation>Podmienka zastavenia</translation>
    </message>
    <message>
        <source>Stop trigger measurement value</source>
        <translation>Nameraná hodnota podmienky zastavenia</translation>
    </message>
    <message>
        <source>Stop trigger auto stop duration</source>
        <translation>Automatické zastavenie po čase</translation>
    </message>
    <message>
        <source>Stop trigger auto stop date</source>
        <translation>Dátum automatického zastavenia</translation>
    </message>
    <message>
        <source>Stop trigger auto start value higher</source>
        <translation>Automatické zastavenie pri vyššej hodnote</translation>
    </message>
    <message>
        <source>Stop trigger auto stop value lower</source>
        <translation>Automatické zastavenie pri nižšej hodnote</translation>
    </message>
    <message>
        <source>Alert trigger</source>
        <translation>Podmienka alarmu</translation>
    </message>
    <message>
        <source>Alert trigger measurement value</source>
        <translation>Nameraná hodnota podmienky alarmu</translation>
    </message>
    <message>
        <source>Alert trigger value higher</source>
        <translation>Alarm pri vyššej hodnote</translation>
    </message>
    <message>
        <source>Alert trigger value lower</source>
        <translation>Alarm pri nižšej hodnote</translation>
    </message>
    <message>
        <source>QORBs sens</source>
        <translation>QORBs sens</translation>
    </message>
    <message>
        <source>Measurement program</source>
        <translation>Program merania</translation>
    </message>
    <message>
        <source>Measurement values</source>
        <translation>Namerané hodnoty</translation>
    </message>
    <message>
        <source>Select alert trigger</source>
        <translation>Vybrať podmienku alarmu</translation>
    </message>
    <message>
        <source>Configure alert trigger</source>
        <translation>Nastaviť podmienku alarmu</translation>
    </message>
    <message>
        <source>Select measurement value</source>
        <translation>Vybrať nameranú hodnotu</translation>
    </message>
    <message>
        <source>Alert on value higher</source>
        <translation>Alarm pri vyššej hodnote</translation>
    </message>
    <message>
        <source>Alert on value lower</source>
        <translation>Alarm pri nižšej hodnote</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Všeobecné nastavenia</translation>
    </message>
    <message>
        <source>General logger settings</source>
        <translation>Všeobecné nastavenia dataloggera</translation>
    </message>
    <message>
        <source>Unit selection of measurement values</source>
        <translation>Výber jednotiek nameraných hodnôt</translation>
    </message>
    <message>
        <source>Select unit for %1</source>
        <translation>Vybrať jednotku pre %1</translation>
    </message>
    <message>
        <source>QORBs device operation modes</source>
        <translation>Prevádzkové režimy zariadenia QORBs</translation>
    </message>
    <message>
        <source>Select storage mode</source>
        <translation>Vybrať režim ukladania</translation>
    </message>
    <message>
        <source>Select power mode</source>
        <translation>Vybrať režim napájania</translation>
    </message>
    <message>
        <source>Select alert notification</source>
        <translation>Vybrať upozornenie na alarm</translation>
    </message>
    <message>
        <source>Select start trigger</source>
        <translation>Vybrať spúšťaciu podmienku</translation>
    </message>
    <message>
        <source>Configure start trigger</source>
        <translation>Nastaviť spúšťaciu podmienku</translation>
    </message>
    <message>
        <source>Logger auto start date</source>
        <translation>Dátum automatického štartu dataloggera</translation>
    </message>
    <message>
        <source>Logger auto start time</source>
        <translation>Čas automatického štartu dataloggera</translation>
    </message>
    <message>
        <source>Start log on value higher</source>
        <translation>Spustiť záznam pri vyššej hodnote</translation>
    </message>
    <message>
        <source>Start log on value lower</source>
        <translation>Spustiť záznam pri nižšej hodnote</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Nastaviť čas</translation>
    </message>
    <message>
        <source>Select stop trigger</source>
        <translation>Vybrať podmienku zastavenia</translation>
    </message>
    <message>
        <source>Configure stop trigger</source>
        <translation>Nastaviť podmienku zastavenia</translation>
    </message>
    <message>
        <source>Stop log after duration (max 150 h)</source>
        <translation>Ukončiť záznam po čase (max. 150 h)</translation>
    </message>
    <message>
        <source>Logger auto stop date</source>
        <translation>Dátum automatického zastavenia dataloggera</translation>
    </message>
    <message>
        <source>Logger auto stop time</source>
        <translation>Čas automatického zastavenia dataloggera</translation>
    </message>
    <message>
        <source>Stop log on value higher</source>
        <translation>Ukončiť záznam pri vyššej hodnote</translation>
    </message>
    <message>
        <source>Stop log on value lower</source>
        <translation>Ukončiť záznam pri nižšej hodnote</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataView</name>
    <message>
        <source>No data</source>
        <translation>Žiadne údaje</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewData</name>
    <message>
        <source>Title cannot be empty</source>
        <translation>Názov nesmie byť prázdny</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewSection</name>
    <message>
        <source>Measurement Data</source>
        <translation>Namerané údaje</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DatePickerItem</name>
    <message>
        <source>Today</source>
        <translation>Dnes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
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
        <translation>Naozaj chcete prepísať aktuálnu databázu?</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importuje sa %1</translation>
    </message>
    <message>
        <source>File format error</source>
        <translation>Chyba formátu súboru</translation>
    </message>
    <message>
        <source>Database file not found or database file has no correct suffix (*.db) !</source>
        <translation>Súbor databázy sa nenašiel alebo nemá správnu príponu (*.db)!</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>Exportuje sa %1</translation>
    </message>
    <message>
        <source>Export Tamvorin.db with correct suffix (*.db) !</source>
        <translation>Exportujte Tamvorin.db so správnou príponou (*.db)!</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Import prebieha...</translation>
    </message>
    <message>
        <source>Database file not found or csv template file has no correct suffix (*.csv) !</source>
        <translation>Súbor databázy sa nenašiel alebo šablóna CSV nemá správnu príponu (*.csv)!</translation>
    </message>
    <message>
        <source>Export csv template with correct suffix (*.csv) !</source>
        <translation>Exportujte šablónu CSV so správnou príponou (*.csv)!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Database file succesfully imported!</source>
        <translation>Súbor databázy úspešne importovaný!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Database file could not be imported!</source>
        <translation>Súbor databázy nemožno importovať!</translation>
    </message>
    <message>
        <source>Database file succesfully exported!</source>
        <translation>Súbor databázy úspešne exportovaný!</translation>
    </message>
    <message>
        <source>Database file could not be exported!</source>
        <translation>Súbor databázy nemožno exportovať!</translation>
    </message>
    <message>
        <source>Data from CSV succesfully imported!</source>
        <translation>Údaje zo súboru CSV úspešne importované!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import zlyhal!</translation>
    </message>
    <message>
        <source>Csv-Template file succesfully exported!</source>
        <translation>Šablóna CSV úspešne exportovaná!</translation>
    </message>
    <message>
        <source>Csv-Template file could not be exported!</source>
        <translation>Šablónu CSV nemožno exportovať!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Choose database file (*.db)</source>
        <translation>Vyberte súbor databázy (*.db)</translation>
    </message>
    <message>
        <source>Choose csv template file (*.csv)</source>
        <translation>Vyberte šablónu CSV (*.csv)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Priebeh</translation>
    </message>
    <message>
        <source>Import/share database from/to another Tamvorin proof installation</source>
        <translation>Import/zdieľanie databázy z/do inej inštalácie Tamvorin proof</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovať</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Database file status</source>
        <translation>Stav súboru databázy</translation>
    </message>
    <message>
        <source>Import database from csv file</source>
        <translation>Importovať databázu zo súboru CSV</translation>
    </message>
    <message>
        <source>Import csv</source>
        <translation>Importovať CSV</translation>
    </message>
    <message>
        <source>Share *.csv template</source>
        <translation>Zdieľať šablónu *.csv</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>Súbor CSV</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>Databáza nie je k dispozícii.</translation>
    </message>
    <message>
        <source>The file cannot be found.</source>
        <translation>Súbor sa nenašiel.</translation>
    </message>
    <message>
        <source>The file holds no datasets below its header line.</source>
        <translation>Súbor neobsahuje pod riadkom hlavičky žiadne dátové záznamy.</translation>
    </message>
    <message>
        <source>Dataset %1 could not be saved. Nothing was imported.</source>
        <translation>Dátový záznam %1 nemožno uložiť. Nič nebolo importované.</translation>
    </message>
    <message>
        <source>Dataset %1 of %2 imported</source>
        <translation>Importovaný dátový záznam %1 z %2</translation>
    </message>
    <message>
        <source>The imported datasets could not be stored. Nothing was imported.</source>
        <translation>Importované dátové záznamy nemožno uložiť. Nič nebolo importované.</translation>
    </message>
    <message>
        <source>Another import is still running.</source>
        <translation>Stále prebieha iný import.</translation>
    </message>
    <message>
        <source>No target file was chosen.</source>
        <translation>Nebol vybraný cieľový súbor.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 nemožno načítať.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>%1 nemožno zapísať.</translation>
    </message>
    <message>
        <source>The backup of the current database could not be written. Nothing was imported.</source>
        <translation>Zálohu aktuálnej databázy nemožno zapísať. Nič nebolo importované.</translation>
    </message>
    <message>
        <source>%1 is not a database of this program.</source>
        <translation>%1 nie je databáza tohto programu.</translation>
    </message>
    <message>
        <source>The database file cannot be found.</source>
        <translation>Súbor databázy sa nenašiel.</translation>
    </message>
    <message>
        <source>The current database is in use by another program.</source>
        <translation>Aktuálnu databázu používa iný program.</translation>
    </message>
    <message>
        <source>The current database could not be replaced.</source>
        <translation>Aktuálnu databázu nemožno nahradiť.</translation>
    </message>
    <message>
        <source>The restored database could not be opened.</source>
        <translation>Obnovenú databázu nemožno otvoriť.</translation>
    </message>
    <message>
        <source>%1 is not a database of this program: it lacks %2.</source>
        <translation>%1 nie je databáza tohto programu: chýba %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 nemožno zapísať: %2.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceControl</name>
    <message>
        <source>Search for devices</source>
        <translation>Hľadať prístroje</translation>
    </message>
    <message>
        <source>Reset connections</source>
        <translation>Resetovať pripojenia</translation>
    </message>
    <message>
        <source>Show Device Info</source>
        <translation>Zobraziť info o prístroji</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Info o prístroji</translation>
    </message>
    <message>
        <source>Devices found</source>
        <translation>Nájdené prístroje</translation>
    </message>
    <message>
        <source>Measuring devices using BLE must first be paired via the Windows Bluetooth settings</source>
        <translation>Meracie prístroje s BLE treba najprv spárovať v nastaveniach Bluetooth systému Windows</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Žiadne prístroje</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Zobraziť pomocníka</translation>
    </message>
    <message>
        <source>Status log</source>
        <translation>Stavový protokol</translation>
    </message>
    <message>
        <source>The status log is empty.</source>
        <translation>Stavový protokol je prázdny.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceInfoSection</name>
    <message>
        <source>Measurement Device</source>
        <translation>Merací prístroj</translation>
    </message>
    <message>
        <source>Choose Device</source>
        <translation>Vybrať prístroj</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Info o prístroji</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Názov prístroja</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sériové číslo</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceMemory</name>
    <message>
        <source>Invalid entry</source>
        <translation>Neplatný záznam</translation>
    </message>
    <message>
        <source>Waiting for SkarVeth memory</source>
        <translation>Čaká sa na pamäť SkarVeth</translation>
    </message>
    <message>
        <source>On DORVANTIX V1 export the datatabase in the memory menu first</source>
        <translation>Pri DORVANTIX V1 najprv exportujte databázu v menu pamäte</translation>
    </message>
    <message>
        <source>Enter entry name for search</source>
        <translation>Zadajte názov záznamu na vyhľadávanie</translation>
    </message>
    <message>
        <source>Device memory block:</source>
        <translation>Blok pamäte prístroja:</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceMemorySkarvethAppletController</name>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>Súbor CSV nemožno exportovať, kým applet nie je pripravený.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>Súbor CSV nemožno zapísať do %1.</translation>
    </message>
    <message>
        <source>device_memory_data</source>
        <translation>udaje_pamate_pristroja</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Zaznamenané namerané údaje %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meranie</translation>
    </message>
    <message>
        <source>report</source>
        <translation>protokol</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DownloadDialog</name>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Download is in progress. Do not close dialog.</source>
        <translation>Prebieha sťahovanie. Nezatvárajte dialóg.</translation>
    </message>
    <message>
        <source>Checking download</source>
        <translation>Kontroluje sa sťahovanie</translation>
    </message>
    <message>
        <source>Downloading </source>
        <translation>Sťahuje sa </translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Sťahovanie dokončené</translation>
    </message>
    <message>
        <source>Current download</source>
        <translation>Aktuálne sťahovanie</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Priebeh sťahovania</translation>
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
        <translation>protokol</translation>
    </message>
    <message>
        <source>Failed to prepare measurement data</source>
        <translation>Namerané údaje nemožno pripraviť</translation>
    </message>
    <message>
        <source>AppletController not available</source>
        <translation>AppletController nie je k dispozícii</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Neznáma chyba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Graph %1</source>
        <translation>Graf %1</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Export zlyhal: </translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FileDownload</name>
    <message>
        <source>Invalid download address: %1</source>
        <translation>Neplatná adresa na stiahnutie: %1</translation>
    </message>
    <message>
        <source>Refused to download over an insecure connection: %1</source>
        <translation>Sťahovanie cez nezabezpečené pripojenie odmietnuté: %1</translation>
    </message>
    <message>
        <source>No destination file given</source>
        <translation>Nebol zadaný cieľový súbor</translation>
    </message>
    <message>
        <source>The file %1 exists already</source>
        <translation>Súbor %1 už existuje</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 nemožno zapísať: %2</translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation>Sťahovanie zrušené</translation>
    </message>
    <message>
        <source>The file at %1 is larger than %2 bytes</source>
        <translation>Súbor na %1 je väčší ako %2 bajtov</translation>
    </message>
    <message>
        <source>The server answered %1 for %2</source>
        <translation>Server odpovedal %1 pre %2</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FirmwareFiles</name>
    <message>
        <source>No firmware file is chosen.</source>
        <translation>Nie je vybraný žiadny súbor firmvéru.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not exist.</source>
        <translation>Súbor firmvéru %1 neexistuje.</translation>
    </message>
    <message>
        <source>%1 is not a firmware file.</source>
        <translation>%1 nie je súbor firmvéru.</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>Súbor firmvéru %1 je prázdny.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>Súbor firmvéru %1 nemožno načítať.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderOpener</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Priečinok %1 neexistuje.</translation>
    </message>
    <message>
        <source>The file manager &quot;%1&quot; could not be started.</source>
        <translation>Správcu súborov „%1“ nemožno spustiť.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderShareService</name>
    <message>
        <source>The file to save does not exist.</source>
        <translation>Súbor na uloženie neexistuje.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Priečinok %1 nemožno vytvoriť.</translation>
    </message>
    <message>
        <source>The file cannot be copied to %1.</source>
        <translation>Súbor nemožno skopírovať do %1.</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1.</source>
        <translation>Súbor nemožno uložiť ako %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Framework</name>
    <message>
        <source>Select item or enter text</source>
        <translation>Vyberte položku alebo zadajte text</translation>
    </message>
    <message>
        <source>Edit data field</source>
        <translation>Upraviť dátové pole</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Title cannot be empty</source>
        <translation>Názov nesmie byť prázdny</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Invalid number format</source>
        <translation>Neplatný formát čísla</translation>
    </message>
    <message>
        <source>Input text is too long</source>
        <translation>Zadaný text je príliš dlhý</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Vymazať vyhľadávanie</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Názov súboru</translation>
    </message>
    <message>
        <source>Cannot be changed here</source>
        <translation>Tu nemožno zmeniť</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateEsp32BasedDevicesAppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation>Aktualizácia firmvéru stále prebieha.</translation>
    </message>
    <message>
        <source>The flashing tool %1 cannot be started: %2</source>
        <translation>Nástroj na flashovanie %1 nemožno spustiť: %2</translation>
    </message>
    <message>
        <source>The flashing tool ended unexpectedly.</source>
        <translation>Nástroj na flashovanie neočakávane skončil.</translation>
    </message>
    <message>
        <source>The flashing tool ended with code %1.</source>
        <translation>Nástroj na flashovanie skončil s kódom %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateM7250AppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation>Aktualizácia firmvéru stále prebieha.</translation>
    </message>
    <message>
        <source>The drive %1 is not confirmed as the instrument&apos;s storage.</source>
        <translation>Jednotka %1 nie je potvrdená ako úložisko prístroja.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be emptied.</source>
        <translation>Dočasný priečinok %1 nemožno vyprázdniť.</translation>
    </message>
    <message>
        <source>Extracting firmware package file to temporary folder...</source>
        <translation>Rozbaľuje sa balík firmvéru do dočasného priečinka...</translation>
    </message>
    <message>
        <source>The unpack tool %1 cannot be started: %2</source>
        <translation>Nástroj na rozbalenie %1 nemožno spustiť: %2</translation>
    </message>
    <message>
        <source>The unpack tool ended unexpectedly.</source>
        <translation>Nástroj na rozbalenie neočakávane skončil.</translation>
    </message>
    <message>
        <source>The unpack tool ended with code %1.</source>
        <translation>Nástroj na rozbalenie skončil s kódom %1.</translation>
    </message>
    <message>
        <source>Firmware Info:</source>
        <translation>Info o firmvéri:</translation>
    </message>
    <message>
        <source>Copying firmware package files to device storage...</source>
        <translation>Kopírujú sa súbory balíka firmvéru do úložiska prístroja...</translation>
    </message>
    <message>
        <source>The firmware package holds a link or an entry outside its folder: %1</source>
        <translation>Balík firmvéru obsahuje odkaz alebo položku mimo svojho priečinka: %1</translation>
    </message>
    <message>
        <source>The firmware package files could not all be copied to the device storage.</source>
        <translation>Nie všetky súbory balíka firmvéru bolo možné skopírovať do úložiska prístroja.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateQorbsModuleAppletController</name>
    <message>
        <source>The firmware list is too large.</source>
        <translation>Zoznam firmvérov je príliš veľký.</translation>
    </message>
    <message>
        <source>The firmware list names no firmware file.</source>
        <translation>Zoznam firmvérov neuvádza žiadny súbor firmvéru.</translation>
    </message>
    <message>
        <source>The firmware list does not name a firmware file.</source>
        <translation>Zoznam firmvérov neuvádza platný súbor firmvéru.</translation>
    </message>
    <message>
        <source>The firmware list cannot be read.</source>
        <translation>Zoznam firmvérov nemožno načítať.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ImageFileWriter</name>
    <message>
        <source>No file name was given for the picture.</source>
        <translation>Pre obrázok nebol zadaný názov súboru.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name; the picture was not saved.</source>
        <translation>&quot;%1&quot; nie je jednoduchý názov súboru; obrázok nebol uložený.</translation>
    </message>
    <message>
        <source>No folder was given for the picture &quot;%1&quot;.</source>
        <translation>Pre obrázok &quot;%1&quot; nebol zadaný priečinok.</translation>
    </message>
    <message>
        <source>There is no picture to save as &quot;%1&quot;.</source>
        <translation>Nie je žiadny obrázok na uloženie ako &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no known picture format.</source>
        <translation>&quot;%1&quot; neoznačuje žiadny známy formát obrázka.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Priečinok %1 nemožno vytvoriť.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 nemožno zapísať: %2</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInput</name>
    <message>
        <source>Load picture</source>
        <translation>Načítať obrázok</translation>
    </message>
    <message>
        <source>Capture picture</source>
        <translation>Nasnímať obrázok</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Miesto merania</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Do you really want to delete current customer?</source>
        <translation>Naozaj chcete vymazať aktuálneho zákazníka?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Please fill in all required information before you add a new measurement location!</source>
        <translation>Pred pridaním nového miesta merania vyplňte všetky povinné údaje!</translation>
    </message>
    <message>
        <source>The report has room for %1 characters per field.</source>
        <translation>Protokol má miesto pre %1 znakov na pole.</translation>
    </message>
    <message>
        <source>Location %1 updated!</source>
        <translation>Miesto %1 aktualizované!</translation>
    </message>
    <message>
        <source>Location %1 added!</source>
        <translation>Miesto %1 pridané!</translation>
    </message>
    <message>
        <source>Be sure that you have selected a customer!</source>
        <translation>Uistite sa, že ste vybrali zákazníka!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Prepísať</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current location?</source>
        <translation>Naozaj chcete prepísať aktuálne miesto?</translation>
    </message>
    <message>
        <source>Apartment %1 in building %2 selected!</source>
        <extracomment>the arguments are the names of apartment and building</extracomment>
        <translation>Vybraný byt %1 v budove %2!</translation>
    </message>
    <message>
        <source>Choose Measurement Location</source>
        <translation>Vybrať miesto merania</translation>
    </message>
    <message>
        <source>Do you really want to delete current location?</source>
        <translation>Naozaj chcete vymazať aktuálne miesto?</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInputInterface</name>
    <message>
        <source>The location could not be saved.</source>
        <translation>Miesto nemožno uložiť.</translation>
    </message>
    <message>
        <source>The changes to the location could not be saved.</source>
        <translation>Zmeny miesta nemožno uložiť.</translation>
    </message>
    <message>
        <source>The location could not be deleted.</source>
        <translation>Miesto nemožno vymazať.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationLabels</name>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Výsledok</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::M7250RemoteDisplay</name>
    <message>
        <source>Starting the remote display program …</source>
        <translation>Spúšťa sa program vzdialeného displeja …</translation>
    </message>
    <message>
        <source>Connecting to the remote display program …</source>
        <translation>Pripája sa k programu vzdialeného displeja …</translation>
    </message>
    <message>
        <source>No remote display program is set.</source>
        <translation>Nie je nastavený žiadny program vzdialeného displeja.</translation>
    </message>
    <message>
        <source>The remote display program &quot;%1&quot; was not found.</source>
        <translation>Program vzdialeného displeja „%1“ sa nenašiel.</translation>
    </message>
    <message>
        <source>The remote display program could not be started: %1</source>
        <translation>Program vzdialeného displeja nemožno spustiť: %1</translation>
    </message>
    <message>
        <source>The remote display program does not answer.</source>
        <translation>Program vzdialeného displeja neodpovedá.</translation>
    </message>
    <message>
        <source>The remote display program has ended.</source>
        <translation>Program vzdialeného displeja skončil.</translation>
    </message>
    <message>
        <source>The connection to the remote display program was lost.</source>
        <translation>Pripojenie k programu vzdialeného displeja sa stratilo.</translation>
    </message>
    <message>
        <source>The image memory of the remote display could not be set up.</source>
        <translation>Obrazovú pamäť vzdialeného displeja nemožno nastaviť.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementDataController</name>
    <message>
        <source>The measurement could not be saved: there is no database.</source>
        <translation>Meranie nemožno uložiť: neexistuje žiadna databáza.</translation>
    </message>
    <message>
        <source>The measurement could not be saved: the database is not open.</source>
        <translation>Meranie nemožno uložiť: databáza nie je otvorená.</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database.</source>
        <translation>Meranie nemožno uložiť do databázy.</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: %1</source>
        <translation>Meranie nemožno uložiť do databázy: %1</translation>
    </message>
    <message>
        <source>The measurement could not be saved: the file %1 could not be copied into its folder (%2).</source>
        <translation>Meranie nemožno uložiť: súbor %1 nemožno skopírovať do jeho priečinka (%2).</translation>
    </message>
    <message>
        <source>The measurement could not be deleted from the database.</source>
        <translation>Meranie nemožno vymazať z databázy.</translation>
    </message>
    <message>
        <source>The measurement could not be saved: its report could not be prepared (%1).</source>
        <translation>Meranie nemožno uložiť: jeho protokol nemožno pripraviť (%1).</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: the disk of the database is full.</source>
        <translation>Meranie nemožno uložiť do databázy: disk databázy je plný.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementFiles</name>
    <message>
        <source>the file does not exist</source>
        <translation>súbor neexistuje</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>priečinok nemožno vytvoriť</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>nie je zadaný žiadny súbor</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementInput</name>
    <message>
        <source>Overview</source>
        <translation>Prehľad</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafy</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentár</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Výsledok skúšky</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meranie</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>vyhovuje</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>nevyhovuje</translation>
    </message>
    <message>
        <source>No measurement graphs available</source>
        <translation>Nie sú k dispozícii žiadne grafy merania</translation>
    </message>
    <message>
        <source>Add customer signature</source>
        <translation>Pridať podpis zákazníka</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagement</name>
    <message>
        <source>Measuring point</source>
        <translation>Meracie miesto</translation>
    </message>
    <message>
        <source>Measuring point for new measurement selected!</source>
        <translation>Meracie miesto pre nové meranie vybrané!</translation>
    </message>
    <message>
        <source>Sign &amp; Share</source>
        <translation>Podpísať a zdieľať</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Zákazka</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>Názov miesta</translation>
    </message>
    <message>
        <source>processing pending</source>
        <translation>čaká na spracovanie</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>prebieha</translation>
    </message>
    <message>
        <source>processing finished</source>
        <translation>spracovanie dokončené</translation>
    </message>
    <message>
        <source>Measurement added to order!</source>
        <translation>Meranie pridané do zákazky!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Signature required but SharePage is not available</source>
        <translation>Vyžaduje sa podpis, ale stránka zdieľania nie je k dispozícii</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Autoštart</translation>
    </message>
    <message>
        <source>Please fill in valid customer information!</source>
        <translation>Vyplňte platné údaje zákazníka!</translation>
    </message>
    <message>
        <source>New customer added!</source>
        <translation>Nový zákazník pridaný!</translation>
    </message>
    <message>
        <source>Current customer updated!</source>
        <translation>Aktuálny zákazník aktualizovaný!</translation>
    </message>
    <message>
        <source>Could not store the customer!</source>
        <translation>Zákazníka nemožno uložiť!</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Miesta</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Zákazky</translation>
    </message>
    <message>
        <source>Add order</source>
        <translation>Pridať zákazku</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Miesto merania</translation>
    </message>
    <message>
        <source>Please fill in valid project location information!</source>
        <translation>Vyplňte platné údaje o mieste projektu!</translation>
    </message>
    <message>
        <source>New project location added!</source>
        <translation>Nové miesto projektu pridané!</translation>
    </message>
    <message>
        <source>Current project location updated!</source>
        <translation>Aktuálne miesto projektu aktualizované!</translation>
    </message>
    <message>
        <source>Could not store the project location!</source>
        <translation>Miesto projektu nemožno uložiť!</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Miestnosti</translation>
    </message>
    <message>
        <source>Please fill in valid measuring point information!</source>
        <translation>Vyplňte platné údaje o meracom mieste!</translation>
    </message>
    <message>
        <source>New measuring point added!</source>
        <translation>Nové meracie miesto pridané!</translation>
    </message>
    <message>
        <source>Current measuring point updated!</source>
        <translation>Aktuálne meracie miesto aktualizované!</translation>
    </message>
    <message>
        <source>Could not store the measuring point!</source>
        <translation>Meracie miesto nemožno uložiť!</translation>
    </message>
    <message>
        <source>Please fill in valid order information!</source>
        <translation>Vyplňte platné údaje zákazky!</translation>
    </message>
    <message>
        <source>New order added!</source>
        <translation>Nová zákazka pridaná!</translation>
    </message>
    <message>
        <source>Current order updated!</source>
        <translation>Aktuálna zákazka aktualizovaná!</translation>
    </message>
    <message>
        <source>Could not store the order!</source>
        <translation>Zákazku nemožno uložiť!</translation>
    </message>
    <message>
        <source>Selected rooms: %1, Selected inspections: %2</source>
        <translation>Vybrané miestnosti: %1, vybrané prehliadky: %2</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Merania</translation>
    </message>
    <message>
        <source>Available measurements: %1</source>
        <translation>Dostupné merania: %1</translation>
    </message>
    <message>
        <source>No measurement available</source>
        <translation>Žiadne dostupné meranie</translation>
    </message>
    <message>
        <source>failure</source>
        <translation>zlyhanie</translation>
    </message>
    <message>
        <source>No customer selected. Add or select a customer first.</source>
        <translation>Nie je vybraný žiadny zákazník. Najprv zákazníka pridajte alebo vyberte.</translation>
    </message>
    <message>
        <source>No location selected. Add or select a location first.</source>
        <translation>Nie je vybrané žiadne miesto. Najprv miesto pridajte alebo vyberte.</translation>
    </message>
    <message>
        <source>Choose measuring points for current order: %1</source>
        <translation>Vyberte meracie miesta pre aktuálnu zákazku: %1</translation>
    </message>
    <message>
        <source>Select measuring points for next measurement.</source>
        <translation>Vyberte meracie miesta pre ďalšie meranie.</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>meranie</translation>
    </message>
    <message>
        <source>result</source>
        <translation>výsledok</translation>
    </message>
    <message>
        <source>building</source>
        <translation>budova</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>podlažie</translation>
    </message>
    <message>
        <source>measuring points</source>
        <translation>meracie miesta</translation>
    </message>
    <message>
        <source>Search orders</source>
        <translation>Hľadať zákazky</translation>
    </message>
    <message>
        <source>Search locations</source>
        <translation>Hľadať miesta</translation>
    </message>
    <message>
        <source>Search rooms</source>
        <translation>Hľadať miestnosti</translation>
    </message>
    <message>
        <source>measurement pending</source>
        <translation>čaká na meranie</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Miestnosť</translation>
    </message>
    <message>
        <source>Please fill in valid room information!</source>
        <translation>Vyplňte platné údaje o miestnosti!</translation>
    </message>
    <message>
        <source>New room added!</source>
        <translation>Nová miestnosť pridaná!</translation>
    </message>
    <message>
        <source>Current room updated!</source>
        <translation>Aktuálna miestnosť aktualizovaná!</translation>
    </message>
    <message>
        <source>Could not store the room!</source>
        <translation>Miestnosť nemožno uložiť!</translation>
    </message>
    <message>
        <source>Measuring points</source>
        <translation>Meracie miesta</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Zákazníci</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Do you want to delete current customer and all corresponding orders, locations, rooms and measuring points?</source>
        <translation>Chcete vymazať aktuálneho zákazníka a všetky súvisiace zákazky, miesta, miestnosti a meracie miesta?</translation>
    </message>
    <message>
        <source>Selected location</source>
        <translation>Vybrané miesto</translation>
    </message>
    <message>
        <source>Do you want to delete current location and all corresponding rooms and measuring points?</source>
        <translation>Chcete vymazať aktuálne miesto a všetky súvisiace miestnosti a meracie miesta?</translation>
    </message>
    <message>
        <source>Do you want to delete current order and all corresponding references to locations, rooms and measuring points?</source>
        <translation>Chcete vymazať aktuálnu zákazku a všetky súvisiace odkazy na miesta, miestnosti a meracie miesta?</translation>
    </message>
    <message>
        <source>No room selected. Add or select a room first.</source>
        <translation>Nie je vybraná žiadna miestnosť. Najprv miestnosť pridajte alebo vyberte.</translation>
    </message>
    <message>
        <source>Available measuring points</source>
        <translation>Dostupné meracie miesta</translation>
    </message>
    <message>
        <source>Do you want to delete current measuring point?</source>
        <translation>Chcete vymazať aktuálne meracie miesto?</translation>
    </message>
    <message>
        <source>Projectmanagement description</source>
        <translation>Popis správy projektov</translation>
    </message>
    <message>
        <source>Project management description</source>
        <translation>Popis správy projektov</translation>
    </message>
    <message>
        <source>1. Create a new customer</source>
        <translation>1. Vytvorte nového zákazníka</translation>
    </message>
    <message>
        <source>Add a new customer</source>
        <translation>Pridajte nového zákazníka</translation>
    </message>
    <message>
        <source>2. Add locations/buildings to the customer</source>
        <translation>2. Pridajte k zákazníkovi miesta/budovy</translation>
    </message>
    <message>
        <source>Add rooms and measurement points to the location</source>
        <translation>Pridajte k miestu miestnosti a meracie miesta</translation>
    </message>
    <message>
        <source>3. Create an order for the selected customer</source>
        <translation>3. Vytvorte zákazku pre vybraného zákazníka</translation>
    </message>
    <message>
        <source>Select measurement points (all points can be selected using the &apos;Checkbox&apos; button</source>
        <translation>Vyberte meracie miesta (všetky miesta možno vybrať tlačidlom &apos;Začiarkavacie políčko&apos;</translation>
    </message>
    <message>
        <source>Save the selection of measurement points using the &apos;Save&apos; button</source>
        <translation>Uložte výber meracích miest tlačidlom &apos;Uložiť&apos;</translation>
    </message>
    <message>
        <source>Create the order</source>
        <translation>Vytvorte zákazku</translation>
    </message>
    <message>
        <source>4. Start a Pyrovane R2/R2x measurement applet</source>
        <translation>4. Spustite merací applet Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>5. Perform measurements</source>
        <translation>5. Vykonajte merania</translation>
    </message>
    <message>
        <source>Select the customer in the pop-up</source>
        <translation>Vyberte zákazníka vo vyskakovacom okne</translation>
    </message>
    <message>
        <source>Click on &apos;Orders&apos; and select the order just created</source>
        <translation>Kliknite na &apos;Zákazky&apos; a vyberte práve vytvorenú zákazku</translation>
    </message>
    <message>
        <source>Select a measurement point and perform the measurement</source>
        <translation>Vyberte meracie miesto a vykonajte meranie</translation>
    </message>
    <message>
        <source>6. Save and finalize the measurement</source>
        <translation>6. Uložte a dokončite meranie</translation>
    </message>
    <message>
        <source>Select the test result, add a comment or photo</source>
        <translation>Vyberte výsledok skúšky, pridajte komentár alebo fotografiu</translation>
    </message>
    <message>
        <source>Add the measurement to the project using &apos;Add&apos;</source>
        <translation>Pridajte meranie do projektu tlačidlom &apos;Pridať&apos;</translation>
    </message>
    <message>
        <source>Save the measurement using &apos;Save&apos;</source>
        <translation>Uložte meranie tlačidlom &apos;Uložiť&apos;</translation>
    </message>
    <message>
        <source>Use &apos;Next&apos; to proceed to the next measurement at the next measurement point</source>
        <translation>Tlačidlom &apos;Ďalej&apos; prejdete na ďalšie meranie na ďalšom meracom mieste</translation>
    </message>
    <message>
        <source>Finalize the order using &apos;Sign &amp; Share&apos; and share the measurements in a complete PDF measurement report</source>
        <translation>Dokončite zákazku tlačidlom &apos;Podpísať a zdieľať&apos; a zdieľajte merania v úplnom protokole o meraní vo formáte PDF</translation>
    </message>
    <message>
        <source>Add and edit customers, locations, rooms and measurement points</source>
        <translation>Pridávajte a upravujte zákazníkov, miesta, miestnosti a meracie miesta</translation>
    </message>
    <message>
        <source>Generate orders and then assign locations, rooms and the corresponding measuring points to an order</source>
        <translation>Vytvárajte zákazky a potom im priraďte miesta, miestnosti a príslušné meracie miesta</translation>
    </message>
    <message>
        <source>Start the desired measurement applet</source>
        <translation>Spustite požadovaný merací applet</translation>
    </message>
    <message>
        <source>Select the measurement point for the measurement in the upcoming popup after applet start</source>
        <translation>Po spustení appletu vyberte v nasledujúcom vyskakovacom okne meracie miesto pre meranie</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Export zlyhal: </translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export zlyhal</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>Export úspešne dokončený</translation>
    </message>
    <message>
        <source>Exporting project data...</source>
        <translation>Exportujú sa údaje projektu...</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Výber</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Edit customer</source>
        <translation>Upraviť zákazníka</translation>
    </message>
    <message>
        <source>Edit order</source>
        <translation>Upraviť zákazku</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Exportovať do PDF</translation>
    </message>
    <message>
        <source>Edit location</source>
        <translation>Upraviť miesto</translation>
    </message>
    <message>
        <source>Edit room</source>
        <translation>Upraviť miestnosť</translation>
    </message>
    <message>
        <source>Edit measuring point</source>
        <translation>Upraviť meracie miesto</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>Podrobnosti merania</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Do you want to store selection of measurement points to current order?</source>
        <translation>Chcete uložiť výber meracích miest do aktuálnej zákazky?</translation>
    </message>
    <message>
        <source>Do you want to clear selection of measurement points from current order?</source>
        <translation>Chcete vymazať výber meracích miest z aktuálnej zákazky?</translation>
    </message>
    <message>
        <source>Do you want to delete current room and all corresponding measuring points?</source>
        <translation>Chcete vymazať aktuálnu miestnosť a všetky súvisiace meracie miesta?</translation>
    </message>
    <message>
        <source>Order Report</source>
        <translation>Protokol zákazky</translation>
    </message>
    <message>
        <source>No order selected</source>
        <translation>Nie je vybraná žiadna zákazka</translation>
    </message>
    <message>
        <source>No measurements available for export</source>
        <translation>Nie sú k dispozícii žiadne merania na export</translation>
    </message>
    <message>
        <source>Project information</source>
        <translation>Informácie o projekte</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagementInterface</name>
    <message>
        <source>The order could not be saved.</source>
        <translation>Zákazku nemožno uložiť.</translation>
    </message>
    <message>
        <source>The project location could not be saved.</source>
        <translation>Miesto projektu nemožno uložiť.</translation>
    </message>
    <message>
        <source>The room could not be saved.</source>
        <translation>Miestnosť nemožno uložiť.</translation>
    </message>
    <message>
        <source>The measuring point could not be saved.</source>
        <translation>Meracie miesto nemožno uložiť.</translation>
    </message>
    <message>
        <source>The changes to the order could not be saved.</source>
        <translation>Zmeny zákazky nemožno uložiť.</translation>
    </message>
    <message>
        <source>The changes to the project location could not be saved.</source>
        <translation>Zmeny miesta projektu nemožno uložiť.</translation>
    </message>
    <message>
        <source>The changes to the room could not be saved.</source>
        <translation>Zmeny miestnosti nemožno uložiť.</translation>
    </message>
    <message>
        <source>The changes to the measuring point could not be saved.</source>
        <translation>Zmeny meracieho miesta nemožno uložiť.</translation>
    </message>
    <message>
        <source>The order could not be deleted.</source>
        <translation>Zákazku nemožno vymazať.</translation>
    </message>
    <message>
        <source>The project location could not be deleted.</source>
        <translation>Miesto projektu nemožno vymazať.</translation>
    </message>
    <message>
        <source>The measuring point could not be deleted.</source>
        <translation>Meracie miesto nemožno vymazať.</translation>
    </message>
    <message>
        <source>The room could not be deleted.</source>
        <translation>Miestnosť nemožno vymazať.</translation>
    </message>
    <message>
        <source>The project records could not be deleted.</source>
        <translation>Záznamy projektu nemožno vymazať.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::QrCodeAppletController</name>
    <message>
        <source>No Restrictions</source>
        <translation>Bez obmedzení</translation>
    </message>
    <message>
        <source>report</source>
        <translation>protokol</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::RawDataView</name>
    <message>
        <source>Raw data</source>
        <translation>Surové údaje</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Žiadne údaje</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ServiceSharePage</name>
    <message>
        <source>Device specific data</source>
        <translation>Údaje špecifické pre prístroj</translation>
    </message>
    <message>
        <source>Service reason</source>
        <translation>Dôvod servisu</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Servisná požiadavka</translation>
    </message>
    <message>
        <source>Service data</source>
        <translation>Servisné údaje</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SharePage</name>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Share all</source>
        <translation>Zdieľať všetko</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ďalej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Zdieľať</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>New Measurement</source>
        <translation>Nové meranie</translation>
    </message>
    <message>
        <source>Maximum measurements</source>
        <translation>Maximum meraní</translation>
    </message>
    <message>
        <source>Maximum allowed number (%1) of stored measurements reached! Do you want to clear current stored measurements?</source>
        <translation>Dosiahnutý maximálny povolený počet (%1) uložených meraní! Chcete vymazať aktuálne uložené merania?</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Vymazať všetko</translation>
    </message>
    <message>
        <source>Do you really want to delete all measurements?</source>
        <translation>Naozaj chcete vymazať všetky merania?</translation>
    </message>
    <message>
        <source>report</source>
        <translation>protokol</translation>
    </message>
    <message>
        <source>Ongoing measurement</source>
        <translation>Prebiehajúce meranie</translation>
    </message>
    <message>
        <source>Do you really want to share unfinished measurement results?</source>
        <translation>Naozaj chcete zdieľať nedokončené výsledky merania?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Export zlyhal: </translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement? Your current measurement has not yet been saved!</source>
        <translation>Naozaj chcete vytvoriť nové meranie? Aktuálne meranie ešte nebolo uložené!</translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement?</source>
        <translation>Naozaj chcete vytvoriť nové meranie?</translation>
    </message>
    <message>
        <source>Exporting all measurements to PDF</source>
        <translation>Exportujú sa všetky merania do PDF</translation>
    </message>
    <message>
        <source>Exporting current measurement to PDF</source>
        <translation>Exportuje sa aktuálne meranie do PDF</translation>
    </message>
    <message>
        <source>Exporting in format: </source>
        <translation>Export vo formáte: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>Export úspešne dokončený</translation>
    </message>
    <message>
        <source>Export progress: </source>
        <translation>Priebeh exportu: </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>PDF-Name</source>
        <translation>Názov PDF</translation>
    </message>
    <message>
        <source>PDF export canceled</source>
        <translation>Export PDF zrušený</translation>
    </message>
    <message>
        <source>Type your preferred pdf filename without .pdf suffix</source>
        <translation>Zadajte požadovaný názov súboru PDF bez prípony .pdf</translation>
    </message>
    <message>
        <source>The filename can&apos;t contain any of the following characters:</source>
        <translation>Názov súboru nesmie obsahovať žiadny z nasledujúcich znakov:</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SignatureDialog</name>
    <message>
        <source>Download</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Podpis</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Načítať</translation>
    </message>
    <message>
        <source>The picture could not be loaded.</source>
        <translation>Obrázok nemožno načítať.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>The signature could not be taken from the screen.</source>
        <translation>Podpis nemožno prevziať z obrazovky.</translation>
    </message>
    <message>
        <source>Please turn your device to landscape format to create a signature</source>
        <translation>Na vytvorenie podpisu otočte zariadenie na šírku</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SkarvethAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Meranie</translation>
    </message>
    <message>
        <source>report</source>
        <translation>protokol</translation>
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
            <numerusform>Prijatý %n bajt</numerusform>
            <numerusform>Prijaté %n bajty</numerusform>
            <numerusform>Prijatých %n bajtov</numerusform>
        </translation>
    </message>
    <message>
        <source>Data packages received/requested: %1/%2</source>
        <translation>Dátové pakety prijaté/vyžiadané: %1/%2</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <source> failed (ERROR: %1).</source>
        <translation> zlyhalo (CHYBA: %1).</translation>
    </message>
    <message>
        <source> succeed.</source>
        <translation> úspešné.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TemperatureProfileAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Meranie</translation>
    </message>
    <message>
        <source>report</source>
        <translation>protokol</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TightnessAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Meranie</translation>
    </message>
    <message>
        <source>report</source>
        <translation>protokol</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TimePickerDialog</name>
    <message>
        <source>Set Time</source>
        <translation>Nastaviť čas</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TimePickerItem</name>
    <message>
        <source>Hours</source>
        <translation>Hodiny</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minúty</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::UnitChangeDialog</name>
    <message>
        <source>Change units</source>
        <translation>Zmeniť jednotky</translation>
    </message>
    <message>
        <source>Changing unit will reset measurement data.</source>
        <translation>Zmena jednotky vynuluje namerané údaje.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::WaterQualityAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Meranie</translation>
    </message>
    <message>
        <source>report</source>
        <translation>protokol</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::WizardExpert</name>
    <message>
        <source>Back</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovať</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokončiť</translation>
    </message>
</context>
</TS>

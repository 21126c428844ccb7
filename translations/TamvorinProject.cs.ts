<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Applet::About</name>
    <message>
        <source>Extended mode enabled!</source>
        <translation>Rozšířený režim zapnut!</translation>
    </message>
    <message>
        <source>Project management mode enabled!</source>
        <translation>Režim správy projektů zapnut!</translation>
    </message>
    <message>
        <source>Extended mode disabled!
Wrong password!</source>
        <translation>Rozšířený režim vypnut!
Nesprávné heslo!</translation>
    </message>
    <message>
        <source>Extended mode disabled!</source>
        <translation>Rozšířený režim vypnut!</translation>
    </message>
    <message>
        <source>Unlock extended mode</source>
        <translation>Odemknout rozšířený režim</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Zadejte heslo</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Applet title</extracomment>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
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
        <translation>Vyloučení odpovědnosti</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Ochrana osobních údajů</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Poděkování</translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation>Licence třetích stran</translation>
    </message>
</context>
<context>
    <name>Applet::AirFlow</name>
    <message>
        <source>Air Flow</source>
        <translation>Proudění vzduchu</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Please enter valid shape dimensions before proceeding.</source>
        <translation>Před pokračováním zadejte platné rozměry měřeného objektu.</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Fáze měření spuštěna</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Fáze měření ukončena</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Během fáze měření došlo k chybě. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertní režim</translation>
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
        <translation>Objemový průtok</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Krok 1: Nastavit nulový bod</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nulový bod</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Nulový bod nastavte, když na měřicí přístroj nepůsobí žádný tlak</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>Krok 2: Nastavení měření</translation>
    </message>
    <message>
        <source>Shape of test object</source>
        <translation>Tvar měřeného objektu</translation>
    </message>
    <message>
        <source>Diameter [mm]</source>
        <translation>Průměr [mm]</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Délka [mm]</translation>
    </message>
    <message>
        <source>Width [mm]</source>
        <translation>Šířka [mm]</translation>
    </message>
    <message>
        <source>Cross section of test object [m²]</source>
        <translation>Průřez měřeného objektu [m²]</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>Krok 3: Spustit měření</translation>
    </message>
    <message>
        <source>Start air flow measurement</source>
        <translation>Spustit měření proudění</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Příprava</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>not defined</source>
        <translation>nedefinováno</translation>
    </message>
    <message>
        <source>circular</source>
        <translation>kruhový</translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation>obdélníkový</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Chybí hodnota</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Neplatná hodnota</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Doplňující informace</translation>
    </message>
    <message>
        <source>Test shape</source>
        <translation>Tvar objektu</translation>
    </message>
    <message>
        <source>Cross section</source>
        <translation>Průřez</translation>
    </message>
    <message>
        <source>Pitot factor</source>
        <translation>Pitotův faktor</translation>
    </message>
</context>
<context>
    <name>Applet::AirQuality</name>
    <message>
        <source>Indoor Air Quality</source>
        <translation>Kvalita vnitřního ovzduší</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Allow calibration</source>
        <translation>Povolit kalibraci</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Zahřívání</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrace</translation>
    </message>
    <message>
        <source>Place the sensor in fresh air</source>
        <translation>Umístěte snímač na čerstvý vzduch</translation>
    </message>
    <message>
        <source>Wait for some seconds</source>
        <translation>Počkejte několik sekund</translation>
    </message>
    <message>
        <source>Press the &quot;Start calibration&quot; button</source>
        <translation>Stiskněte tlačítko „Spustit kalibraci“</translation>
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
        <translation>Test anody</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Connection scheme</source>
        <translation>Schéma zapojení</translation>
    </message>
    <message>
        <source>Make sure the boiler is filled with water. This is the only way to perform an anode test</source>
        <translation>Ujistěte se, že je zásobník naplněn vodou. Jen tak lze provést test anody</translation>
    </message>
    <message>
        <source>1. Disconnect the connection cable between the anode and the boiler from the connection point</source>
        <translation>1. Odpojte spojovací kabel mezi anodou a zásobníkem od přípojného bodu</translation>
    </message>
    <message>
        <source>2. Clamp the red measuring cable to the anode</source>
        <translation>2. Připojte červený měřicí kabel k anodě</translation>
    </message>
    <message>
        <source>3. Clamp the black measuring cable to the boiler</source>
        <translation>3. Připojte černý měřicí kabel k zásobníku</translation>
    </message>
    <message>
        <source>Anode status display</source>
        <translation>Zobrazení stavu anody</translation>
    </message>
    <message>
        <source>Accept anode status</source>
        <translation>Převzít stav anody</translation>
    </message>
    <message>
        <source>Anode OK</source>
        <translation>Anoda v pořádku</translation>
    </message>
    <message>
        <source>Anode error</source>
        <translation>Anoda vadná</translation>
    </message>
</context>
<context>
    <name>Applet::AppletManager</name>
    <message>
        <source>Applet Manager</source>
        <extracomment>Applet title</extracomment>
        <translation>Správa appletů</translation>
    </message>
</context>
<context>
    <name>Applet::BacterialLoad</name>
    <message>
        <source>Bacterial load</source>
        <translation>Bakteriální zátěž</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Bacterial load display</source>
        <translation>Zobrazení bakteriální zátěže</translation>
    </message>
    <message>
        <source>Switch bacterial load limit</source>
        <translation>Přepnout mezní hodnotu bakteriální zátěže</translation>
    </message>
    <message>
        <source>Custom command: (starts with &apos;Z_&apos; e.g.: &apos;Z_SV_104&apos;)</source>
        <translation>Vlastní příkaz: (začíná &apos;Z_&apos;, např.: &apos;Z_SV_104&apos;)</translation>
    </message>
    <message>
        <source>A command must start with &quot;Z_&quot;.</source>
        <translation>Příkaz musí začínat &quot;Z_&quot;.</translation>
    </message>
    <message>
        <source>A command may only contain printable ASCII characters.</source>
        <translation>Příkaz smí obsahovat pouze tisknutelné znaky ASCII.</translation>
    </message>
    <message>
        <source>A command may have at most %1 characters.</source>
        <translation>Příkaz smí mít nejvýše %1 znaků.</translation>
    </message>
    <message>
        <source>Commands to the module are offered in service or admin mode only.</source>
        <translation>Příkazy pro modul jsou k dispozici pouze v servisním nebo administrátorském režimu.</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>mezní hodnota</translation>
    </message>
</context>
<context>
    <name>Applet::ContactData</name>
    <message>
        <source>Contact data</source>
        <extracomment>Applet title</extracomment>
        <translation>Kontaktní údaje</translation>
    </message>
    <message>
        <source>Contact data saved</source>
        <translation>Kontaktní údaje uloženy</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Servisní firma</translation>
    </message>
    <message>
        <source>Customer data</source>
        <translation>Údaje zákazníka</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>Import/export databáze</translation>
    </message>
</context>
<context>
    <name>Applet::CustomerDbSkarvethApplet</name>
    <message>
        <source>SkarVeth customer database</source>
        <translation>Databáze zákazníků SkarVeth</translation>
    </message>
    <message>
        <source>%1 customers exported</source>
        <translation>Exportováno zákazníků: %1</translation>
    </message>
    <message>
        <source>Customer database</source>
        <translation>Databáze zákazníků</translation>
    </message>
    <message>
        <source>Select customer from list</source>
        <translation>Vybrat zákazníka ze seznamu</translation>
    </message>
    <message>
        <source>The drive %1 has no memory folder. &quot;New database&quot; creates it there.</source>
        <translation>Jednotka %1 nemá složku paměti. „Nová databáze“ ji tam vytvoří.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Do you want to add new database entry?</source>
        <translation>Chcete přidat nový záznam do databáze?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Do you want to edit current database entry?</source>
        <translation>Chcete upravit aktuální záznam databáze?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Do you want to save new database entry?</source>
        <translation>Chcete uložit nový záznam databáze?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Přepsat</translation>
    </message>
    <message>
        <source>Do you want to overwrite current database entry?</source>
        <translation>Chcete přepsat aktuální záznam databáze?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Do you want to delete current database entry?</source>
        <translation>Chcete smazat aktuální záznam databáze?</translation>
    </message>
    <message>
        <source>New database</source>
        <translation>Nová databáze</translation>
    </message>
    <message>
        <source>Du you want to create a new database on devices SD-card? All data will be deleted!</source>
        <translation>Chcete vytvořit novou databázi na SD kartě přístroje? Všechna data budou smazána!</translation>
    </message>
    <message>
        <source>Customer export</source>
        <translation>Export zákazníků</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>Č. zařízení</translation>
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
        <translation>Příjmení</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Ulice</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>Č. p.</translation>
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
        <translation>Vyberte přiřazení vstupních polí pro databázi přístroje</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Zrušit výběr</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Do you want to replace the customer database on %1 by the marked customers? The previous database is kept as %2.</source>
        <translation>Chcete nahradit databázi zákazníků na %1 označenými zákazníky? Předchozí databáze zůstane zachována jako %2.</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>Není připojena paměť žádného měřicího přístroje.</translation>
    </message>
</context>
<context>
    <name>Applet::DataConsole</name>
    <message>
        <source>Data Console</source>
        <extracomment>Applet title, do not translate</extracomment>
        <translation>Datová konzole</translation>
    </message>
</context>
<context>
    <name>Applet::DataConsoleApplet</name>
    <message>
        <source>Received serial data</source>
        <translation>Přijatá sériová data</translation>
    </message>
    <message>
        <source>Copied log to clipboard</source>
        <translation>Protokol zkopírován do schránky</translation>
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
        <translation>Data k odeslání</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Commands to send</source>
        <translation>Příkazy k odeslání</translation>
    </message>
    <message>
        <source>Choose command to send</source>
        <translation>Vyberte příkaz k odeslání</translation>
    </message>
    <message>
        <source>Automatic send time [ms]</source>
        <translation>Interval automat. odesílání [ms]</translation>
    </message>
    <message>
        <source>Send automatic active</source>
        <translation>Automatické odesílání aktivní</translation>
    </message>
    <message numerus="yes">
        <source>millisecond(s)</source>
        <translation>
            <numerusform>milisekunda</numerusform>
            <numerusform>milisekundy</numerusform>
            <numerusform>milisekund</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Applet::DataLogger</name>
    <message>
        <source>Reading description</source>
        <translation>Čte se popis</translation>
    </message>
    <message>
        <source>Reading measurement values</source>
        <translation>Čtou se naměřené hodnoty</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Čtení</translation>
    </message>
    <message>
        <source>Visualizing data</source>
        <translation>Zobrazují se data</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Log file import aborted</source>
        <translation>Import souboru záznamu přerušen</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Datalogger</translation>
    </message>
    <message>
        <source>Show log info</source>
        <translation>Info o záznamu</translation>
    </message>
    <message>
        <source>Select file directly</source>
        <translation>Vybrat soubor přímo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Storing logging process</source>
        <translation>Ukládá se záznam</translation>
    </message>
    <message>
        <source>Storing part %1</source>
        <translation>Ukládá se část %1</translation>
    </message>
    <message>
        <source>Storing successful</source>
        <translation>Uložení úspěšné</translation>
    </message>
    <message>
        <source>Logging process exists already</source>
        <translation>Záznam již existuje</translation>
    </message>
    <message>
        <source>Cannot read logging process</source>
        <translation>Záznam nelze načíst</translation>
    </message>
    <message>
        <source>Cannot create local logging process</source>
        <translation>Místní záznam nelze vytvořit</translation>
    </message>
    <message>
        <source>Export logging process aborted</source>
        <translation>Export záznamu přerušen</translation>
    </message>
    <message>
        <source>Exporting log as CSV</source>
        <translation>Záznam se exportuje jako CSV</translation>
    </message>
    <message>
        <source>CSV export succesful</source>
        <translation>Export CSV úspěšný</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importuje se</translation>
    </message>
    <message>
        <source>Storage path:</source>
        <translation>Cesta k úložišti:</translation>
    </message>
    <message>
        <source>No storage detected</source>
        <translation>Nenalezeno žádné úložiště</translation>
    </message>
    <message>
        <source>Storage capacity: %1</source>
        <translation>Kapacita úložiště: %1</translation>
    </message>
    <message>
        <source>%1 % free</source>
        <translation>%1 % volné</translation>
    </message>
    <message>
        <source>Select logging process</source>
        <translation>Vybrat záznam</translation>
    </message>
    <message>
        <source>Storage management</source>
        <translation>Správa úložiště</translation>
    </message>
    <message>
        <source>Log info</source>
        <translation>Info o záznamu</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Průběh</translation>
    </message>
    <message>
        <source>Use local drive</source>
        <translation>Použít místní disk</translation>
    </message>
    <message>
        <source>Please choose a log file</source>
        <translation>Vyberte soubor záznamu</translation>
    </message>
    <message>
        <source>Log files (*.xml *.XML)</source>
        <translation>Soubory záznamu (*.xml *.XML)</translation>
    </message>
    <message>
        <source>Log file selected</source>
        <translation>Soubor záznamu vybrán</translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation>Režim úložiště</translation>
    </message>
    <message>
        <source>QORBs interface</source>
        <translation>Rozhraní QORBs</translation>
    </message>
    <message>
        <source>Skarveth SD card</source>
        <translation>SD karta Skarveth</translation>
    </message>
    <message>
        <source>Local drive</source>
        <translation>Místní disk</translation>
    </message>
    <message>
        <source>Loading logging processes%1</source>
        <translation>Načítají se záznamy%1</translation>
    </message>
    <message>
        <source>Enter date for search</source>
        <translation>Zadejte datum pro hledání</translation>
    </message>
    <message>
        <source>Store logging process</source>
        <translation>Uložit záznam</translation>
    </message>
    <message>
        <source>Do you want to store current selected logging process on harddisk?</source>
        <translation>Chcete uložit vybraný záznam na pevný disk?</translation>
    </message>
    <message>
        <source>Remove logging process</source>
        <translation>Odstranit záznam</translation>
    </message>
    <message>
        <source>Do you want to remove selected logging process?</source>
        <translation>Chcete odstranit vybraný záznam?</translation>
    </message>
    <message>
        <source>No logging process selected</source>
        <translation>Není vybrán žádný záznam</translation>
    </message>
    <message>
        <source>Cannot write logging process</source>
        <translation>Záznam nelze zapsat</translation>
    </message>
    <message>
        <source>Log meta data</source>
        <translation>Metadata záznamu</translation>
    </message>
    <message>
        <source>Log duration [hh:mm:ss]</source>
        <translation>Doba záznamu [hh:mm:ss]</translation>
    </message>
    <message>
        <source>Log interval [mm:ss]</source>
        <translation>Interval záznamu [mm:ss]</translation>
    </message>
    <message>
        <source>Log start time</source>
        <translation>Začátek záznamu</translation>
    </message>
    <message>
        <source>Log end time</source>
        <translation>Konec záznamu</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n soubor</numerusform>
            <numerusform>%n soubory</numerusform>
            <numerusform>%n souborů</numerusform>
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
        <translation>Interval záznamu v souboru (%1 s) je neplatný; graf zobrazuje hodnoty v rozestupu %2 s.</translation>
    </message>
</context>
<context>
    <name>Applet::DataLoggerConfig</name>
    <message>
        <source>Data Logger Config</source>
        <translation>Konfigurace dataloggeru</translation>
    </message>
    <message>
        <source>Edit logger configuration for %1</source>
        <translation>Upravit konfiguraci dataloggeru pro %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Maxmum amount of configurations for %1 reached!</source>
        <translation>Dosažen maximální počet konfigurací pro %1!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Konfigurace uložena</translation>
    </message>
    <message>
        <source>The configuration could not be saved.</source>
        <translation>Konfiguraci nelze uložit.</translation>
    </message>
    <message>
        <source>The configuration could not be removed.</source>
        <translation>Konfiguraci nelze odstranit.</translation>
    </message>
    <message>
        <source>Do you want to add a new configuration for current selected %1?</source>
        <translation>Chcete přidat novou konfiguraci pro vybraný %1?</translation>
    </message>
    <message>
        <source>Do you want to remove current configuration?</source>
        <translation>Chcete odstranit aktuální konfiguraci?</translation>
    </message>
    <message>
        <source>Do you want to save current configuration changes?</source>
        <translation>Chcete uložit změny aktuální konfigurace?</translation>
    </message>
    <message>
        <source>Do you want to discard current configuration changes? Configuration changes will not be saved!</source>
        <translation>Chcete zahodit změny aktuální konfigurace? Změny nebudou uloženy!</translation>
    </message>
    <message>
        <source>Datalogger configuration</source>
        <translation>Konfigurace dataloggeru</translation>
    </message>
    <message>
        <source>Select logger configuration</source>
        <translation>Vybrat konfiguraci dataloggeru</translation>
    </message>
    <message>
        <source>Current selected QORBs sens information</source>
        <translation>Informace o vybraném QORBs sens</translation>
    </message>
    <message>
        <source>Add configuration</source>
        <translation>Přidat konfiguraci</translation>
    </message>
    <message>
        <source>Edit configuration</source>
        <translation>Upravit konfiguraci</translation>
    </message>
    <message>
        <source>Remove configuration</source>
        <translation>Odstranit konfiguraci</translation>
    </message>
    <message>
        <source>Select QORBs sens</source>
        <translation>Vybrat QORBs sens</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Název profilu</translation>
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
        <translation>Podržet</translation>
    </message>
    <message>
        <source>Min / Max</source>
        <translation>Min. / Max.</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Průměr</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceDataView</name>
    <message>
        <source>Read more details...</source>
        <translation>Zobrazit podrobnosti…</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceMemorySkarvethApplet</name>
    <message>
        <source>SkarVeth measurements</source>
        <translation>Měření SkarVeth</translation>
    </message>
    <message>
        <source>Device memory</source>
        <translation>Paměť přístroje</translation>
    </message>
    <message>
        <source>Import SkarVeth memory content</source>
        <translation>Importovat obsah paměti SkarVeth</translation>
    </message>
    <message>
        <source>Device memory content</source>
        <translation>Obsah paměti přístroje</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory</source>
        <translation>Odstranit paměť SkarVeth</translation>
    </message>
    <message>
        <source>Do you want to remove current selected SkarVeth memory from local hard disk?</source>
        <translation>Chcete odstranit vybranou paměť SkarVeth z místního pevného disku?</translation>
    </message>
    <message>
        <source>Please use a plain folder name without %1.</source>
        <translation>Použijte jednoduchý název složky bez %1.</translation>
    </message>
    <message>
        <source>To import SkarVeth memory content from your device storage to local hard drive enter a name for a new local entry or choose existing name to overwrite local SkarVeth content</source>
        <translation>Chcete-li importovat obsah paměti SkarVeth z úložiště přístroje na místní pevný disk, zadejte název nové místní položky nebo vyberte existující název a přepište místní obsah SkarVeth</translation>
    </message>
    <message>
        <source>SkarVeth memory name</source>
        <translation>Název paměti SkarVeth</translation>
    </message>
    <message>
        <source>Select existing names</source>
        <translation>Vybrat existující názvy</translation>
    </message>
    <message>
        <source>Choose skarveth memory storage</source>
        <translation>Vyberte úložiště paměti SkarVeth</translation>
    </message>
    <message>
        <source>Reading contents from </source>
        <translation>Čte se obsah z </translation>
    </message>
    <message>
        <source>No stored measurements in %1.</source>
        <translation>V %1 nejsou uložena žádná měření.</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory block</source>
        <translation>Odstranit blok paměti SkarVeth</translation>
    </message>
    <message>
        <source>Do you want to remove selected SkarVeth memory block from %1?</source>
        <translation>Chcete odstranit vybraný blok paměti SkarVeth z %1?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a folder; it is not removed.</source>
        <translation>„%1“ je odkaz, nikoli složka; nebude odstraněn.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Složka „%1“ neexistuje.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be removed completely.</source>
        <translation>Složku „%1“ nelze zcela odstranit.</translation>
    </message>
    <message>
        <source>Skarveth device storage</source>
        <translation>Úložiště přístroje Skarveth</translation>
    </message>
    <message>
        <source>Please enter a name for the local copy.</source>
        <translation>Zadejte název místní kopie.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is no plain folder name: please use no %2 and no control characters.</source>
        <translation>Název „%1“ není jednoduchý název složky: nepoužívejte %2 ani řídicí znaky.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; must not start or end with a space.</source>
        <translation>Název „%1“ nesmí začínat ani končit mezerou.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no block folder of the memory.</source>
        <translation>„%1“ není složka bloku paměti.</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>Není připojena paměť žádného měřicího přístroje.</translation>
    </message>
    <message>
        <source>The data folder of the program is not known.</source>
        <translation>Datová složka programu není známa.</translation>
    </message>
    <message>
        <source>A copy is running already.</source>
        <translation>Kopírování již probíhá.</translation>
    </message>
    <message>
        <source>The memory could not be copied to &quot;%1&quot;, or it holds nothing to copy.</source>
        <translation>Paměť nelze zkopírovat do „%1“, nebo neobsahuje nic ke kopírování.</translation>
    </message>
    <message>
        <source>The memory was copied to &quot;%1&quot;.</source>
        <translation>Paměť byla zkopírována do „%1“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no local copy.</source>
        <translation>„%1“ není místní kopie.</translation>
    </message>
    <message>
        <source>No memory is shown.</source>
        <translation>Není zobrazena žádná paměť.</translation>
    </message>
    <message>
        <source>The measurement &quot;%1&quot; cannot be read.</source>
        <translation>Měření „%1“ nelze načíst.</translation>
    </message>
    <message>
        <source>The settling time &quot;%1&quot; of the measurement is not a time of minutes and seconds; it is not marked.</source>
        <translation>Doba ustálení „%1“ měření není čas v minutách a sekundách; nebude označena.</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceSettingsCalibrationBeacon</name>
    <message>
        <source>Searching calibration beacon</source>
        <translation>Hledá se kalibrační maják</translation>
    </message>
    <message>
        <source>Calibration beacon detected</source>
        <translation>Kalibrační maják nalezen</translation>
    </message>
    <message>
        <source>Initialize uart connection</source>
        <translation>Inicializace připojení UART</translation>
    </message>
    <message>
        <source>Initialize calibration beacon</source>
        <translation>Inicializace kalibračního majáku</translation>
    </message>
    <message>
        <source>Transmit calibration data to devices</source>
        <translation>Přenos kalibračních dat do přístrojů</translation>
    </message>
    <message>
        <source>Stop data transmission</source>
        <translation>Zastavení přenosu dat</translation>
    </message>
    <message>
        <source>Error detected</source>
        <translation>Zjištěna chyba</translation>
    </message>
    <message>
        <source>Close uart connection</source>
        <translation>Zavření připojení UART</translation>
    </message>
    <message>
        <source>Calibration beacon for Dorvantix V1</source>
        <translation>Kalibrační maják pro Dorvantix V1</translation>
    </message>
    <message>
        <source>Sending identification data</source>
        <translation>Odesílají se identifikační data</translation>
    </message>
    <message>
        <source>Sending validation step %1 / %2</source>
        <translation>Odesílá se validační krok %1 / %2</translation>
    </message>
    <message>
        <source>Remaining time %1 seconds</source>
        <translation>Zbývající čas %1 sekund</translation>
    </message>
    <message>
        <source>Validation mode</source>
        <translation>Validační režim</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrace</translation>
    </message>
    <message>
        <source>Be sure that you filled in your calibration data correctly</source>
        <translation>Ujistěte se, že jste kalibrační data zadali správně</translation>
    </message>
    <message>
        <source>Set the Dorvantix V1 into service mode for calibration via calibration beacon</source>
        <translation>Přepněte Dorvantix V1 do servisního režimu pro kalibraci pomocí kalibračního majáku</translation>
    </message>
    <message>
        <source>Activate scanning for calibration beacon on the devices</source>
        <translation>Zapněte na přístrojích hledání kalibračního majáku</translation>
    </message>
    <message>
        <source>Activate transmission of the former entered calibration data via calibration beacon</source>
        <translation>Zapněte přenos dříve zadaných kalibračních dat přes kalibrační maják</translation>
    </message>
    <message>
        <source>Validation wizard</source>
        <translation>Průvodce validací</translation>
    </message>
    <message>
        <source>Set the amount of steps for gas-, pressure- and temperature validation steps</source>
        <translation>Nastavte počet validačních kroků pro plyn, tlak a teplotu</translation>
    </message>
    <message>
        <source>Fill the validation values table with your data e.g: gas values step 1 to 5 represent gas values in row 1 to 5</source>
        <translation>Vyplňte tabulku validačních hodnot svými daty, např.: hodnoty plynu kroků 1 až 5 odpovídají řádkům 1 až 5</translation>
    </message>
    <message>
        <source>Choose the configurations to send from the table</source>
        <translation>Vyberte v tabulce konfigurace k odeslání</translation>
    </message>
    <message>
        <source>Activate the transmission and wait until the data from the table is transmitted</source>
        <translation>Zapněte přenos a počkejte, až budou data z tabulky přenesena</translation>
    </message>
    <message>
        <source>Gas validation steps</source>
        <translation>Validační kroky plynu</translation>
    </message>
    <message>
        <source>Pressure validation steps</source>
        <translation>Validační kroky tlaku</translation>
    </message>
    <message>
        <source>Temperature validation steps</source>
        <translation>Validační kroky teploty</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivovat</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Deaktivovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Device validation data exported</source>
        <translation>Validační data exportována</translation>
    </message>
    <message>
        <source>Device validation export failed</source>
        <translation>Export validačních dat selhal</translation>
    </message>
    <message>
        <source>Calibration beacon</source>
        <translation>Kalibrační maják</translation>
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
        <translation>Kalibrovat</translation>
    </message>
    <message>
        <source>SkarVeth service settings</source>
        <translation>Servisní nastavení SkarVeth</translation>
    </message>
    <message>
        <source>Entered service address exceeds max possible length!</source>
        <translation>Zadaná servisní adresa překračuje maximální možnou délku!</translation>
    </message>
    <message>
        <source>Entered service address has too much lines!</source>
        <translation>Zadaná servisní adresa má příliš mnoho řádků!</translation>
    </message>
    <message>
        <source>The service password key is not configured on this computer.</source>
        <translation>Klíč servisního hesla není na tomto počítači nastaven.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds before the next try.</source>
        <translation>Před dalším pokusem počkejte %1 sekund.</translation>
    </message>
    <message>
        <source>Enter valid user password</source>
        <translation>Zadejte platné uživatelské heslo</translation>
    </message>
    <message>
        <source>Enter valid service identification numbers</source>
        <translation>Zadejte platná servisní identifikační čísla</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Calibration settings</source>
        <translation>Nastavení kalibrace</translation>
    </message>
    <message>
        <source>Service address export successful</source>
        <translation>Export servisní adresy úspěšný</translation>
    </message>
    <message>
        <source>Service address export failed</source>
        <translation>Export servisní adresy selhal</translation>
    </message>
    <message>
        <source>Service date export successful</source>
        <translation>Export data servisu úspěšný</translation>
    </message>
    <message>
        <source>Service date export failed</source>
        <translation>Export data servisu selhal</translation>
    </message>
    <message>
        <source>Calibration settings export successful</source>
        <translation>Export nastavení kalibrace úspěšný</translation>
    </message>
    <message>
        <source>Calibration settings export failed</source>
        <translation>Export nastavení kalibrace selhal</translation>
    </message>
    <message>
        <source>Service address</source>
        <translation>Servisní adresa</translation>
    </message>
    <message>
        <source>Enter valid address for service point</source>
        <translation>Zadejte platnou adresu servisního místa</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Device calibration</source>
        <translation>Kalibrace přístroje</translation>
    </message>
    <message>
        <source>Choose device type</source>
        <translation>Vyberte typ přístroje</translation>
    </message>
    <message>
        <source>Service place and date</source>
        <translation>Místo a datum servisu</translation>
    </message>
    <message>
        <source>User ID (initials)</source>
        <translation>ID uživatele (iniciály)</translation>
    </message>
    <message>
        <source>Change data</source>
        <translation>Změnit data</translation>
    </message>
    <message>
        <source>Gas calibration</source>
        <translation>Kalibrace plynu</translation>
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
        <translation>Kalibrace tlaku</translation>
    </message>
    <message>
        <source>Temperature calibration</source>
        <translation>Kalibrace teploty</translation>
    </message>
    <message>
        <source>SkarVeth device settings</source>
        <translation>Nastavení přístroje SkarVeth</translation>
    </message>
    <message>
        <source>A user fuel name must not contain &quot;;&quot;, &quot;$&quot; or a line break.</source>
        <translation>Název uživatelského paliva nesmí obsahovat &quot;;&quot;, &quot;$&quot; ani zalomení řádku.</translation>
    </message>
    <message>
        <source>Entered printer address exceeds max possible length!</source>
        <translation>Zadaná adresa pro tisk překračuje maximální možnou délku!</translation>
    </message>
    <message>
        <source>Entered printer address has too much lines!</source>
        <translation>Zadaná adresa pro tisk má příliš mnoho řádků!</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Nastavení přístroje</translation>
    </message>
    <message>
        <source>Printer address export successful</source>
        <translation>Export adresy pro tisk úspěšný</translation>
    </message>
    <message>
        <source>Printer address export failed</source>
        <translation>Export adresy pro tisk selhal</translation>
    </message>
    <message>
        <source>User fuels export successful</source>
        <translation>Export uživatelských paliv úspěšný</translation>
    </message>
    <message>
        <source>User fuels export failed</source>
        <translation>Export uživatelských paliv selhal</translation>
    </message>
    <message>
        <source>Printer address</source>
        <translation>Adresa pro tisk</translation>
    </message>
    <message>
        <source>Enter valid address for printer output</source>
        <translation>Zadejte platnou adresu pro výtisk</translation>
    </message>
    <message>
        <source>User fuels</source>
        <translation>Uživatelská paliva</translation>
    </message>
    <message>
        <source>Choose user fuel to modify</source>
        <translation>Vyberte uživatelské palivo ke změně</translation>
    </message>
    <message>
        <source>User fuel name</source>
        <translation>Název uživatelského paliva</translation>
    </message>
    <message>
        <source>user fuel will be deleted</source>
        <translation>uživatelské palivo bude smazáno</translation>
    </message>
    <message>
        <source>User fuel type</source>
        <translation>Druh uživatelského paliva</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Zadejte číslo</translation>
    </message>
    <message>
        <source>Exports cannot be stored in the program folder. Please choose another folder.</source>
        <translation>Exporty nelze ukládat do složky programu. Vyberte jinou složku.</translation>
    </message>
    <message>
        <source>Please check format: %1 lines with max %2 characters</source>
        <translation>Zkontrolujte formát: %1 řádků s nejvýše %2 znaky</translation>
    </message>
    <message>
        <source>The characters &quot;;&quot; and &quot;$&quot; cannot be sent to the device.</source>
        <translation>Znaky &quot;;&quot; a &quot;$&quot; nelze odeslat do přístroje.</translation>
    </message>
    <message>
        <source>Too many characters entered in line %1!</source>
        <translation>Na řádku %1 zadáno příliš mnoho znaků!</translation>
    </message>
    <message>
        <source>Please choose a location to store device setting</source>
        <translation>Vyberte umístění pro uložení nastavení přístroje</translation>
    </message>
    <message>
        <source>New settings transmitted successfully</source>
        <translation>Nová nastavení úspěšně přenesena</translation>
    </message>
    <message>
        <source>Transmission failed, please try again!</source>
        <translation>Přenos selhal, zkuste to znovu!</translation>
    </message>
    <message>
        <source>Connection to device lost. Please reconnect to device and try again!</source>
        <translation>Připojení k přístroji ztraceno. Znovu se připojte k přístroji a zkuste to znovu!</translation>
    </message>
    <message>
        <source>Enter your service identification numbers and user password.
Service place number has 5 digits.
User id consists of your initial letters.</source>
        <translation>Zadejte servisní identifikační čísla a uživatelské heslo.
Číslo servisního místa má 5 číslic.
ID uživatele tvoří vaše iniciály.</translation>
    </message>
    <message>
        <source>PW (10 signs)</source>
        <translation>Heslo (10 znaků)</translation>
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
        <translation>Aktualizace firmwaru%1</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Aktualizace firmwaru úspěšná</translation>
    </message>
    <message>
        <source>The firmware transmission process has successfully finished!</source>
        <translation>Přenos firmwaru byl úspěšně dokončen!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Odpojte %1 od počítače, na kterém běží tento software</translation>
    </message>
    <message>
        <source>Shutdown and restart your %1 to finish firmware update on the device</source>
        <translation>Vypněte a znovu zapněte %1, aby se dokončila aktualizace firmwaru v přístroji</translation>
    </message>
    <message>
        <source>Make factory settings after the firmware update to activate the new features</source>
        <translation>Po aktualizaci firmwaru obnovte tovární nastavení, aby se aktivovaly nové funkce</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Během aktualizace firmwaru došlo k chybě</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Zkuste to prosím znovu</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Chyba připojení k %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Před zahájením aktualizace firmwaru došlo k chybě připojení</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Zkuste to prosím znovu od začátku</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>%1 nenalezen.</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation>Ujistěte se, že je kabel USB zapojen nahoře na %1.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Použijte originální (ocelově modrý) kabel USB.</translation>
    </message>
    <message>
        <source>If you want to select %1 storage manually click &quot;Ok&quot; else click &quot;Cancel&quot; and proceed with step 1.</source>
        <translation>Chcete-li úložiště %1 vybrat ručně, klikněte na &quot;Ok&quot;, jinak klikněte na &quot;Zrušit&quot; a pokračujte krokem 1.</translation>
    </message>
    <message>
        <source>Confirm the storage</source>
        <translation>Potvrdit úložiště</translation>
    </message>
    <message>
        <source>The drive %1 does not look like the storage of your %2: it holds no &quot;MEMORY&quot; folder.</source>
        <translation>Jednotka %1 nevypadá jako úložiště vašeho %2: neobsahuje složku &quot;MEMORY&quot;.</translation>
    </message>
    <message>
        <source>Copy the firmware package onto this drive only if it is the storage of your %1. Click &quot;Ok&quot; to use it, &quot;Cancel&quot; to choose the storage yourself.</source>
        <translation>Kopírujte balíček firmwaru na tuto jednotku, jen pokud je to úložiště vašeho %1. Kliknutím na &quot;Ok&quot; ji použijete, kliknutím na &quot;Zrušit&quot; vyberete úložiště sami.</translation>
    </message>
    <message>
        <source>Please select %1 storage path</source>
        <translation>Vyberte cestu k úložišti %1</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Soubor firmwaru vybrán</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Krok 1</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Připojte %1 k počítači</translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation>Zapněte %1</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Připojte %1 kabelem USB typu C k počítači, na kterém běží tento software</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Počkejte několik sekund, než operační systém dokončí nastavení připojeného %1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Krok 2</translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation>Spustit aktualizaci firmwaru</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Návod</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Vyberte požadovanou verzi firmwaru</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Spusťte aktualizaci tlačítkem &quot;Spustit aktualizaci&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Verze firmwaru</translation>
    </message>
    <message>
        <source>Please choose a firmware package file</source>
        <translation>Vyberte soubor balíčku firmwaru</translation>
    </message>
    <message>
        <source>Firmware package file selected</source>
        <translation>Soubor balíčku firmwaru vybrán</translation>
    </message>
    <message>
        <source>Firmware package selected</source>
        <translation>Balíček firmwaru vybrán</translation>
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
        <translation>Aktualizace firmwaru%1</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Přepněte %1 do režimu aktualizace</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Připojte %1 k počítači</translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation>Vypněte %1</translation>
    </message>
    <message>
        <source>Press and hold the menu/enter key of your %1</source>
        <translation>Stiskněte a držte tlačítko Menu/Enter na %1</translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press shortly the power key to start your %1 in update mode</source>
        <translation>Stále držte pravé tlačítko na %1 a krátce stiskněte vypínač, aby se %1 spustil v režimu aktualizace</translation>
    </message>
    <message>
        <source>When your %1 shows &quot;USB&quot; on the display you successfully started your %1 in update mode</source>
        <translation>Pokud %1 zobrazuje na displeji &quot;USB&quot;, úspěšně jste spustili %1 v režimu aktualizace</translation>
    </message>
    <message>
        <source>When your %1 does NOT show &quot;USB&quot; on display, please redo the steps above</source>
        <translation>Pokud %1 NEzobrazuje na displeji &quot;USB&quot;, zopakujte výše uvedené kroky</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the bottom of the %1.</source>
        <translation>Ujistěte se, že je kabel USB zapojen dole na %1.</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using a MINI USB cable</source>
        <translation>Připojte %1 kabelem MINI USB k počítači, na kterém běží tento software</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Počkejte několik sekund, než operační systém dokončí nastavení připojeného %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>%1 nenalezen.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Použijte originální (ocelově modrý) kabel USB.</translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation>Zopakujte krok 2.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Aktualizace firmwaru úspěšná</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Aktualizace firmwaru byla úspěšně dokončena!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Odpojte %1 od počítače, na kterém běží tento software</translation>
    </message>
    <message>
        <source>Please press the power key for more than three seconds to power off your %1</source>
        <translation>Stiskněte vypínač déle než tři sekundy, abyste %1 vypnuli</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Během aktualizace firmwaru došlo k chybě</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Zkuste to prosím znovu</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Chyba připojení k %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Před zahájením aktualizace firmwaru došlo k chybě připojení</translation>
    </message>
    <message>
        <source>Please press power key for more than three seconds to power off your %1</source>
        <translation>Stiskněte vypínač déle než tři sekundy, abyste %1 vypnuli</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Zkuste to prosím znovu od začátku</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateM6150</name>
    <message>
        <source>Firmware Update SkarVeth</source>
        <translation>Aktualizace firmwaru SkarVeth</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateQorbsDevice</name>
    <message>
        <source>%1QORBs®%2device</source>
        <translation>%1QORBs®%2zařízení</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Připojte %1 k počítači</translation>
    </message>
    <message>
        <source>Use the QORBs QL23 Logger together with your %1</source>
        <translation>Použijte QORBs QL23 Logger spolu s %1</translation>
    </message>
    <message>
        <source>Make sure that the QORBs interface containing USB port is plugged in at the bottom of the %1.</source>
        <translation>Ujistěte se, že je rozhraní QORBs s portem USB zapojeno dole na %1.</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Připojte %1 kabelem USB typu C k počítači, na kterém běží tento software</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Počkejte několik sekund, než operační systém dokončí nastavení připojeného %1</translation>
    </message>
    <message>
        <source>Firmware Update%1</source>
        <translation>Aktualizace firmwaru%1</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Přepněte %1 do režimu aktualizace</translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation>Vypněte %1</translation>
    </message>
    <message>
        <source>Press and hold the right key (enter key) of your %1</source>
        <translation>Stiskněte a držte pravé tlačítko (Enter) na %1</translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press the left key (back key) to start your %1 in update mode</source>
        <translation>Stále držte pravé tlačítko na %1 a stiskněte levé tlačítko (Zpět), aby se %1 spustil v režimu aktualizace</translation>
    </message>
    <message>
        <source>When your %1 shows a white screen which doesn&apos;t change, you successfully started your %1 in update mode</source>
        <translation>Pokud %1 zobrazuje bílou obrazovku, která se nemění, úspěšně jste spustili %1 v režimu aktualizace</translation>
    </message>
    <message>
        <source>When your %1 does NOT show a static white screen, please redo the steps above</source>
        <translation>Pokud %1 NEzobrazuje statickou bílou obrazovku, zopakujte výše uvedené kroky</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>%1 nenalezen.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Použijte originální (ocelově modrý) kabel USB.</translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation>Zopakujte krok 2.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Aktualizace firmwaru úspěšná</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Aktualizace firmwaru byla úspěšně dokončena!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Odpojte %1 od počítače, na kterém běží tento software</translation>
    </message>
    <message>
        <source>Please press the left key (back key) for more than three seconds to power off your %1</source>
        <translation>Stiskněte levé tlačítko (Zpět) déle než tři sekundy, abyste %1 vypnuli</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Během aktualizace firmwaru došlo k chybě</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Zkuste to prosím znovu</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Chyba připojení k %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Před zahájením aktualizace firmwaru došlo k chybě připojení</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Zkuste to prosím znovu od začátku</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateQorbsModule</name>
    <message>
        <source>Firmware Update</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Soubor firmwaru vybrán</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Please choose a firmware file first.</source>
        <translation>Nejprve vyberte soubor firmwaru.</translation>
    </message>
    <message>
        <source>Selected firmware version already installed.</source>
        <translation>Vybraná verze firmwaru je již nainstalována.</translation>
    </message>
    <message>
        <source>Firmware update started!</source>
        <translation>Aktualizace firmwaru spuštěna!</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Aktualizace firmwaru úspěšná</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Aktualizace firmwaru byla úspěšně dokončena!</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Během aktualizace firmwaru došlo k chybě</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Firmware update timed out.</source>
        <translation>Časový limit aktualizace firmwaru vypršel.</translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation>Vyberte soubor firmwaru</translation>
    </message>
    <message>
        <source>Firmware files</source>
        <translation>Soubory firmwaru</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Všechny soubory</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Info o přístroji</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Návod</translation>
    </message>
    <message>
        <source>Connect to your QORBs module measurement device</source>
        <translation>Připojte svůj měřicí přístroj s modulem QORBs</translation>
    </message>
    <message>
        <source>When connected, you will see detailed information about your connected device</source>
        <translation>Po připojení uvidíte podrobné informace o připojeném přístroji</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Vyberte požadovanou verzi firmwaru</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Spusťte aktualizaci tlačítkem &quot;Spustit aktualizaci&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Verze firmwaru</translation>
    </message>
    <message>
        <source>Fetch new versions</source>
        <translation>Načíst nové verze</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Načíst ze souboru</translation>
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
        <translation>Načíst nové verze</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Načíst ze souboru</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Krok %1</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Soubor firmwaru vybrán</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation>Spustit aktualizaci firmwaru</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Návod</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Vyberte požadovanou verzi firmwaru</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Spusťte aktualizaci tlačítkem &quot;Spustit aktualizaci&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Verze firmwaru</translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation>Vyberte soubor firmwaru</translation>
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
        <translation>Aktualizace firmwaru%1
modul BLE</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Připojte %1 k počítači</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Přepněte %1 do režimu aktualizace</translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation>Zapněte %1</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Připojte %1 kabelem USB typu C k počítači, na kterém běží tento software</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Počkejte několik sekund, než operační systém dokončí nastavení připojeného %1</translation>
    </message>
    <message>
        <source>Navigate to Menu Settings -&gt; Bluetooth-Smart %1</source>
        <translation>Přejděte do menu Nastavení -&gt; Bluetooth-Smart %1</translation>
    </message>
    <message>
        <source>Activate menu point &quot;Bluetooth firmwareupdate&quot;</source>
        <translation>Aktivujte položku menu &quot;Bluetooth firmwareupdate&quot;</translation>
    </message>
    <message>
        <source>When your %1 shows a static screen with update information you can start over</source>
        <translation>Jakmile %1 zobrazí statickou obrazovku s informacemi o aktualizaci, můžete pokračovat</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>%1 nenalezen.</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation>Ujistěte se, že je kabel USB zapojen nahoře na %1.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Použijte originální (ocelově modrý) kabel USB.</translation>
    </message>
    <message>
        <source>Please redo step 1.</source>
        <translation>Zopakujte krok 1.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Aktualizace firmwaru úspěšná</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Aktualizace firmwaru byla úspěšně dokončena!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Odpojte %1 od počítače, na kterém běží tento software</translation>
    </message>
    <message>
        <source>Toggle checkbox &quot;Bluetooth SMART active&quot; on your %1 and wait until &quot;FW-W&quot; is displayed</source>
        <translation>Přepněte na %1 zaškrtávací políčko &quot;Bluetooth SMART active&quot; a počkejte, až se zobrazí &quot;FW-W&quot;</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Během aktualizace firmwaru došlo k chybě</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Zkuste to prosím znovu</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Chyba připojení k %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Před zahájením aktualizace firmwaru došlo k chybě připojení</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Zkuste to prosím znovu od začátku</translation>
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
        <translation>Data</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertní režim</translation>
    </message>
    <message>
        <source>Step 1: Connect hoses</source>
        <translation>Krok 1: Připojit hadičky</translation>
    </message>
    <message>
        <source>Connect the capillary hoses to the QORBs sens</source>
        <translation>Připojte kapilární hadičky k QORBs sens</translation>
    </message>
    <message>
        <source>Blue hose on positive pressure connection</source>
        <translation>Modrou hadičku na přípojku přetlaku</translation>
    </message>
    <message>
        <source>white hose on negative pressure connection</source>
        <translation>bílou hadičku na přípojku podtlaku</translation>
    </message>
    <message>
        <source>Step 2: Lay hoses</source>
        <translation>Krok 2: Položit hadičky</translation>
    </message>
    <message>
        <source>Lay the white capillary hose (negative) through the window seal or door rebate to the outside</source>
        <translation>Veďte bílou kapilární hadičku (podtlak) těsněním okna nebo polodrážkou dveří ven</translation>
    </message>
    <message>
        <source>Leave the blue capillary tube in the installation room</source>
        <translation>Modrou kapilární hadičku ponechte v místnosti instalace</translation>
    </message>
    <message>
        <source>Step 3: Set Zero point</source>
        <translation>Krok 3: Nastavit nulový bod</translation>
    </message>
    <message>
        <source>Please set the zero point when the window / door is open</source>
        <translation>Nulový bod nastavte při otevřeném okně / dveřích</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nulový bod</translation>
    </message>
    <message>
        <source>Step 4: Start measurement</source>
        <translation>Krok 4: Spustit měření</translation>
    </message>
    <message>
        <source>Switch on the fireplace and exhaust air system (maximum output) and open the window / door</source>
        <translation>Zapněte spotřebič a odsávací zařízení (maximální výkon) a otevřete okno / dveře</translation>
    </message>
    <message>
        <source>Measurement procedure for 5 minutes</source>
        <translation>Průběh měření po dobu 5 minut</translation>
    </message>
    <message>
        <source>30 seconds with the window / door open (= zero line)</source>
        <translation>30 sekund s otevřeným oknem / dveřmi (= nulová čára)</translation>
    </message>
    <message>
        <source>30 seconds with the window / door closed</source>
        <translation>30 sekund se zavřeným oknem / dveřmi</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Fáze měření spuštěna</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Fáze měření ukončena</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Během fáze měření došlo k chybě. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>Measurement time reached</source>
        <translation>Doba měření dosažena</translation>
    </message>
    <message>
        <source>Do you want to stop current measurement?</source>
        <translation>Chcete zastavit probíhající měření?</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Tlak</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Doba měření</translation>
    </message>
    <message>
        <source>Minimum pressure</source>
        <translation>Minimální tlak</translation>
    </message>
    <message>
        <source>Maximum pressure</source>
        <translation>Maximální tlak</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Chybí hodnota</translation>
    </message>
</context>
<context>
    <name>Applet::GasLeakage</name>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>Hledání úniku plynu</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Sensor overloaded</source>
        <translation>Snímač přetížen</translation>
    </message>
    <message>
        <source>Gas sensor is overloaded. For restarting the sensor, please do the following steps:</source>
        <translation>Snímač plynu je přetížen. Pro restart snímače postupujte takto:</translation>
    </message>
    <message>
        <source>Take the sensor to fresh air and wait for some seconds.</source>
        <translation>Vyneste snímač na čerstvý vzduch a počkejte několik sekund.</translation>
    </message>
    <message>
        <source>Press and release the &quot;Power&quot; button of your measurement device and wait for the sensor to restart.</source>
        <translation>Krátce stiskněte tlačítko &quot;Power&quot; měřicího přístroje a počkejte, až se snímač restartuje.</translation>
    </message>
    <message>
        <source>Warning: Pressing the &quot;Power&quot; button of your measurement device while your sensor is still exposed to gas can cause sensor damage.</source>
        <translation>Varování: Stisknutí tlačítka &quot;Power&quot; měřicího přístroje, když je snímač stále vystaven plynu, může snímač poškodit.</translation>
    </message>
</context>
<context>
    <name>Applet::GenericData</name>
    <message>
        <source>Generic</source>
        <translation>Obecné</translation>
    </message>
</context>
<context>
    <name>Applet::Humidity</name>
    <message>
        <source>Humidity</source>
        <translation>Vlhkost</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Chybí hodnota</translation>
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
        <translation>Zadejte název místní paměti SkarVeth (např. sériové číslo přístroje)</translation>
    </message>
    <message>
        <source>Hydraulic Balancing</source>
        <extracomment>Applet title</extracomment>
        <translation>Hydraulické vyvážení</translation>
    </message>
    <message>
        <source>Close the bypass on the measurement device by turning the wheel to the right</source>
        <translation>Uzavřete obtok na měřicím přístroji otočením kolečka doprava</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertní režim</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Fáze měření spuštěna</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Fáze měření ukončena</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Během fáze měření došlo k chybě. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>Negative pressure difference</source>
        <translation>Záporný diferenční tlak</translation>
    </message>
    <message>
        <source>Have the measuring hoses been correctly connected to the system and measuring device?</source>
        <translation>Jsou měřicí hadičky správně připojeny k soustavě a měřicímu přístroji?</translation>
    </message>
    <message>
        <source>Is the valve flowing correctly?</source>
        <translation>Protéká ventil správným směrem?</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Krok 1</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>Nastavení měření</translation>
    </message>
    <message>
        <source>The valve catalogue holds sample values, not the manufacturers&apos; figures. Check the Kvs value against the data sheet of the valve.</source>
        <translation>Katalog ventilů obsahuje vzorové hodnoty, nikoli údaje výrobců. Zkontrolujte hodnotu Kvs podle katalogového listu ventilu.</translation>
    </message>
    <message>
        <source>Select valve manufacturer</source>
        <translation>Vyberte výrobce ventilu</translation>
    </message>
    <message>
        <source>Select valve type</source>
        <translation>Vyberte typ ventilu</translation>
    </message>
    <message>
        <source>Select valve design</source>
        <translation>Vyberte provedení ventilu</translation>
    </message>
    <message>
        <source>Kvs value for flow measurement</source>
        <extracomment>Kvs = flow factor. Don&apos;t change until absolutely sure.</extracomment>
        <translation>Hodnota Kvs pro měření průtoku</translation>
    </message>
    <message>
        <source>Minimum differential pressure [kPa]</source>
        <translation>Minimální diferenční tlak [kPa]</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Krok 2</translation>
    </message>
    <message>
        <source>Connect measurement device to system</source>
        <translation>Připojit měřicí přístroj k soustavě</translation>
    </message>
    <message>
        <source>Connect measurement device with system you want to test</source>
        <translation>Připojte měřicí přístroj k soustavě, kterou chcete zkoušet</translation>
    </message>
    <message>
        <source>Step 3</source>
        <extracomment>Vent = Remove air from system</extracomment>
        <translation>Krok 3</translation>
    </message>
    <message>
        <source>Vent the pressure system</source>
        <translation>Odvzdušnit tlakový systém</translation>
    </message>
    <message>
        <source>Open the bypass on the measurement device by turning the wheel to the left</source>
        <translation>Otevřete obtok na měřicím přístroji otočením kolečka doleva</translation>
    </message>
    <message>
        <source>Wait until the connecting hoses are vented</source>
        <translation>Počkejte, až budou spojovací hadičky odvzdušněny</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>Krok 4</translation>
    </message>
    <message>
        <source>Set Zero Point</source>
        <translation>Nastavit nulový bod</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nulový bod</translation>
    </message>
    <message>
        <source>Please set the zero point while bypass is opened</source>
        <translation>Nulový bod nastavte při otevřeném obtoku</translation>
    </message>
    <message>
        <source>Step 5</source>
        <translation>Krok 5</translation>
    </message>
    <message>
        <source>Close bypass on measurement device</source>
        <translation>Uzavřít obtok na měřicím přístroji</translation>
    </message>
    <message>
        <source>Start the measurement</source>
        <translation>Spusťte měření</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Příprava</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Příprava</translation>
    </message>
    <message>
        <source>Open all consumers</source>
        <translation>Otevřete všechny spotřebiče</translation>
    </message>
    <message>
        <source>Set the pump to proportional mode</source>
        <translation>Nastavte čerpadlo na proporcionální tlak</translation>
    </message>
    <message>
        <source>Preset all valves to a theoretical pressure loss of 10 kPa</source>
        <translation>Přednastavte všechny ventily na výpočtovou tlakovou ztrátu 10 kPa</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>Valve settings</source>
        <translation>Nastavení ventilů</translation>
    </message>
    <message>
        <source>Modify valve setting for correct flow measurement</source>
        <translation>Změňte nastavení ventilu pro správné měření průtoku</translation>
    </message>
    <message>
        <source>Current valve setting</source>
        <translation>Aktuální nastavení ventilu</translation>
    </message>
    <message>
        <source>Current Kv value from valve setting</source>
        <translation>Aktuální hodnota Kv z nastavení ventilu</translation>
    </message>
    <message>
        <source>Start balancing by adjusting the flow of the valve</source>
        <translation>Zahajte vyvážení nastavením průtoku ventilem</translation>
    </message>
    <message>
        <source>Stop measurement when flow value is correct</source>
        <translation>Ukončete měření, jakmile je průtok správný</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Tlak</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Objemový průtok</translation>
    </message>
    <message>
        <source>Valve adjustment results</source>
        <translation>Výsledek nastavení ventilu</translation>
    </message>
    <message>
        <source>Enter results of valve adjustment</source>
        <translation>Zadejte výsledek nastavení ventilu</translation>
    </message>
    <message>
        <source>Manual volume flow</source>
        <translation>Ruční objemový průtok</translation>
    </message>
    <message>
        <source>Enter volume flow in [m³/h]</source>
        <translation>Zadejte objemový průtok v [m³/h]</translation>
    </message>
    <message>
        <source>Kvs value not valid</source>
        <translation>Neplatná hodnota Kvs</translation>
    </message>
    <message>
        <source>Please set a valid Kvs value before proceeding. Value must be greater than 0.</source>
        <translation>Před pokračováním nastavte platnou hodnotu Kvs. Hodnota musí být větší než 0.</translation>
    </message>
    <message>
        <source>The valve catalogue could not be read: no valve can be chosen. Enter the Kvs value of the valve by hand.</source>
        <translation>Katalog ventilů nelze načíst: nelze vybrat žádný ventil. Zadejte hodnotu Kvs ventilu ručně.</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Bez výběru</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Chybí hodnota</translation>
    </message>
    <message>
        <source>Valve description</source>
        <translation>Popis ventilu</translation>
    </message>
    <message>
        <source>Manual flow value</source>
        <translation>Ruční hodnota průtoku</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Výrobce</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Provedení</translation>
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
        <translation>Nastavení</translation>
    </message>
</context>
<context>
    <name>Applet::HygieneFlushing</name>
    <message>
        <source>Hygiene Flushing</source>
        <translation>Hygienický proplach</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Enter a number greater than 0</source>
        <translation>Zadejte číslo větší než 0</translation>
    </message>
    <message>
        <source>Step 1: Measurement settings</source>
        <translation>Krok 1: Nastavení měření</translation>
    </message>
    <message>
        <source>Water line type</source>
        <translation>Druh vodovodního potrubí</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Režim měření</translation>
    </message>
    <message>
        <source>Maximum measurement volume [l]</source>
        <translation>Maximální měřený objem [l]</translation>
    </message>
    <message>
        <source>Maximum measurement duration [s]</source>
        <translation>Maximální doba měření [s]</translation>
    </message>
    <message>
        <source>Temperature range for constancy [K]</source>
        <translation>Teplotní rozsah pro ustálení [K]</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>Krok 2: Spustit měření</translation>
    </message>
    <message>
        <source>Start hygiene flushing</source>
        <translation>Spustit hygienický proplach</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertní režim</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>Měřený objem dosažen</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement volume has been reached</source>
        <translation>Měření bylo zastaveno, protože byl dosažen zadaný měřený objem</translation>
    </message>
    <message>
        <source>Measurement duration reached</source>
        <translation>Doba měření dosažena</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement duration has been reached</source>
        <translation>Měření bylo zastaveno, protože byla dosažena zadaná doba měření</translation>
    </message>
    <message>
        <source>Temperature constancy reached</source>
        <translation>Teplota ustálena</translation>
    </message>
    <message>
        <source>Temperature constancy has been reached. Do you want to finish the measurement?</source>
        <translation>Teplota se ustálila. Chcete měření ukončit?</translation>
    </message>
    <message>
        <source>Measurement is invalid because valid volume cannot be determinated</source>
        <translation>Měření je neplatné, protože nelze určit platný objem</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Objemový průtok</translation>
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
        <translation>Doba</translation>
    </message>
    <message>
        <source>Temperature constancy</source>
        <translation>Ustálení teploty</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Doplňující informace</translation>
    </message>
    <message>
        <source>Maximum volume</source>
        <translation>Maximální objem</translation>
    </message>
    <message>
        <source>Maximum duration</source>
        <translation>Maximální doba</translation>
    </message>
    <message>
        <source>Maximum temperature difference</source>
        <translation>Maximální rozdíl teplot</translation>
    </message>
</context>
<context>
    <name>Applet::LeakageRate</name>
    <message>
        <source>Leakage Rate Test</source>
        <translation>Zkouška míry netěsnosti</translation>
    </message>
    <message>
        <source>Start process</source>
        <translation>Spustit postup</translation>
    </message>
    <message>
        <source>Confirm changes</source>
        <translation>Potvrdit změny</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>Ukončit měření</translation>
    </message>
    <message>
        <source>Assume volume</source>
        <translation>Převzít objem</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Zahodit změny</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>Zrušit měření</translation>
    </message>
    <message>
        <source>Restart measurement</source>
        <translation>Znovu spustit měření</translation>
    </message>
    <message>
        <source>Enter your reference volume</source>
        <translation>Zadejte referenční objem</translation>
    </message>
    <message>
        <source>Change the line volume by removing the reference volume (carefully pull the syringe) and confirm</source>
        <translation>Změňte objem potrubí odebráním referenčního objemu (opatrně natáhněte stříkačku) a potvrďte</translation>
    </message>
    <message>
        <source>Wait for compensation time</source>
        <translation>Vyčkejte doby vyrovnání</translation>
    </message>
    <message>
        <source>Accept measurement or restart</source>
        <translation>Převzít měření nebo spustit znovu</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>For correct measurement a valid line volume is needed!</source>
        <translation>Pro správné měření je nutný platný objem potrubí!</translation>
    </message>
    <message>
        <source>Stabilization phase started</source>
        <translation>Fáze stabilizace spuštěna</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Fáze měření spuštěna</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Fáze měření ukončena</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>Během fáze stabilizace došlo k chybě. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Během fáze měření došlo k chybě. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>Volume determination ended</source>
        <translation>Určení objemu ukončeno</translation>
    </message>
    <message>
        <source>Volume determination is not possible! Pressure difference is too low.</source>
        <translation>Určení objemu není možné! Rozdíl tlaků je příliš malý.</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Tlak</translation>
    </message>
    <message>
        <source>Volume determination</source>
        <translation>Určení objemu</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Doba</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Start pressure [hPa]</source>
        <translation>Počáteční tlak [hPa]</translation>
    </message>
    <message>
        <source>End pressure [hPa]</source>
        <translation>Konečný tlak [hPa]</translation>
    </message>
    <message>
        <source>Determined gas line volume [l]</source>
        <translation>Zjištěný objem plynovodu [l]</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Krok 1: Nastavit nulový bod</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nulový bod</translation>
    </message>
    <message>
        <source>Open the impression valve on the measuring device before setting the zero point</source>
        <translation>Před nastavením nulového bodu otevřete tlakový ventil na měřicím přístroji</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Nulový bod nastavte, když na měřicí přístroj nepůsobí žádný tlak</translation>
    </message>
    <message>
        <source>Step 2: Apply test pressure</source>
        <translation>Krok 2: Natlakovat zkušebním tlakem</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>Vyberte zkušební médium</translation>
    </message>
    <message>
        <source>Choose operating pressure from list</source>
        <translation>Vyberte provozní tlak ze seznamu</translation>
    </message>
    <message>
        <source>Test pressure [hPa]</source>
        <translation>Zkušební tlak [hPa]</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>Připojte měřicí přístroj k soustavě, kterou chcete zkoušet</translation>
    </message>
    <message>
        <source>Apply test pressure to system and start measurement</source>
        <translation>Natlakujte soustavu zkušebním tlakem a spusťte měření</translation>
    </message>
    <message>
        <source>Step 3: Volume determination</source>
        <translation>Krok 3: Určení objemu</translation>
    </message>
    <message>
        <source>Please choose between manual volume input or automatic volume determination of the gas line</source>
        <translation>Zvolte ruční zadání objemu nebo automatické určení objemu plynovodu</translation>
    </message>
    <message>
        <source>Manual volume input</source>
        <translation>Ruční zadání objemu</translation>
    </message>
    <message>
        <source>Automatic volume determination</source>
        <translation>Automatické určení objemu</translation>
    </message>
    <message>
        <source>Gas line volume [l]</source>
        <translation>Objem plynovodu [l]</translation>
    </message>
    <message>
        <source>Reference volume [ml]</source>
        <translation>Referenční objem [ml]</translation>
    </message>
    <message>
        <source>Step 4: Measurement settings</source>
        <translation>Krok 4: Nastavení měření</translation>
    </message>
    <message>
        <source>After automatic volume determination add the formerly removed reference volume again to the line volume (carefully push the syringe)</source>
        <translation>Po automatickém určení objemu vraťte dříve odebraný referenční objem zpět do potrubí (opatrně zatlačte stříkačku)</translation>
    </message>
    <message>
        <source>Stabilization Time [min]</source>
        <translation>Doba stabilizace [min]</translation>
    </message>
    <message>
        <source>Measurement Time [min]</source>
        <translation>Doba měření [min]</translation>
    </message>
    <message>
        <source>Reference operating pressure [hPa]</source>
        <translation>Referenční provozní tlak [hPa]</translation>
    </message>
    <message>
        <source>Step 5: Start measurement</source>
        <translation>Krok 5: Spustit měření</translation>
    </message>
    <message>
        <source>Start leakage rate test</source>
        <translation>Spustit zkoušku míry netěsnosti</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Příprava</translation>
    </message>
    <message>
        <source>Preparation data</source>
        <translation>Údaje přípravy</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilizace</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Přeskočit</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Vzduch</translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation>Zemní plyn</translation>
    </message>
    <message>
        <source>Unlimited usability</source>
        <translation>Neomezená použitelnost</translation>
    </message>
    <message>
        <source>Reduced usability (check system within 4 weeks)</source>
        <translation>Omezená použitelnost (zkontrolovat soustavu do 4 týdnů)</translation>
    </message>
    <message>
        <source>No usability (system must be taken out of operation immediately)</source>
        <translation>Nepoužitelné (soustavu je nutno ihned odstavit z provozu)</translation>
    </message>
    <message>
        <source>Start pressure</source>
        <translation>Počáteční tlak</translation>
    </message>
    <message>
        <source>No result</source>
        <translation>Žádný výsledek</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>Konečný tlak</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Doplňující informace</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Zkušební médium</translation>
    </message>
    <message>
        <source>Reference operating pressure</source>
        <translation>Referenční provozní tlak</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>Doba stabilizace</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Doba měření</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>Max. doba stabilizace</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>Max. doba měření</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Chybí hodnota</translation>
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
        <translation>Zatěžovací zkouška</translation>
    </message>
</context>
<context>
    <name>Applet::NormativePressureTests</name>
    <message>
        <source>Normative pressure tests</source>
        <translation>Tlakové zkoušky dle norem</translation>
    </message>
    <message>
        <source>Pressure test preparations</source>
        <translation>Příprava tlakové zkoušky</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Enter a valid test pressure before starting.</source>
        <translation>Před spuštěním zadejte platný zkušební tlak.</translation>
    </message>
    <message>
        <source>Before continuing apply selected test pressure to pressure system!</source>
        <translation>Před pokračováním natlakujte systém zvoleným zkušebním tlakem!</translation>
    </message>
    <message>
        <source>%1 preparations</source>
        <translation>Příprava: %1</translation>
    </message>
    <message>
        <source>nominal size</source>
        <translation>jmenovitá světlost</translation>
    </message>
    <message>
        <source>line material</source>
        <translation>materiál potrubí</translation>
    </message>
    <message>
        <source>pipelines</source>
        <translation>potrubí</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Vybrat %1</translation>
    </message>
    <message>
        <source>Before removing the hoses, carefully release the pressure in the system</source>
        <translation>Před odpojením hadiček opatrně vypusťte tlak ze systému</translation>
    </message>
    <message>
        <source>Field of usage</source>
        <translation>Oblast použití</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Zkušební médium</translation>
    </message>
    <message>
        <source>Operating pressure</source>
        <translation>Provozní tlak</translation>
    </message>
    <message>
        <source>Select operating pressure</source>
        <translation>Vyberte provozní tlak</translation>
    </message>
    <message>
        <source>Test pressure</source>
        <translation>Zkušební tlak</translation>
    </message>
    <message>
        <source>Default is</source>
        <translation>Výchozí je</translation>
    </message>
    <message>
        <source>enter valid value</source>
        <translation>zadejte platnou hodnotu</translation>
    </message>
    <message>
        <source>value valid</source>
        <translation>hodnota platná</translation>
    </message>
    <message>
        <source>Pressurize system with set test pressure: %1</source>
        <translation>Natlakujte systém nastaveným zkušebním tlakem: %1</translation>
    </message>
    <message>
        <source>Start measurement after applying test pressure</source>
        <translation>Po natlakování zkušebním tlakem spusťte měření</translation>
    </message>
    <message>
        <source>Select field of usage</source>
        <translation>Vyberte oblast použití</translation>
    </message>
    <message>
        <source>Select pressure test for %1</source>
        <translation>Vyberte tlakovou zkoušku pro %1</translation>
    </message>
    <message>
        <source>Device status</source>
        <translation>Stav přístroje</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation>Zemní plyn</translation>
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
        <translation>Otopné a chladicí soustavy suché</translation>
    </message>
    <message>
        <source>Heating and cooling systems wet</source>
        <translation>Otopné a chladicí soustavy mokré</translation>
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
        <translation>Zařízení na LPG</translation>
    </message>
    <message>
        <source>DVGW TRGI load test</source>
        <translation>DVGW TRGI zatěžovací zkouška</translation>
    </message>
    <message>
        <source>DVGW TRGI tightness test</source>
        <translation>DVGW TRGI zkouška těsnosti</translation>
    </message>
    <message>
        <source>SVGW-G2 pressure measurement</source>
        <translation>SVGW-G2 měření tlaku</translation>
    </message>
    <message>
        <source>ÖVGW-G K63 tightness test</source>
        <translation>ÖVGW-G K63 zkouška těsnosti</translation>
    </message>
    <message>
        <source>ZVSHK tightness test dry</source>
        <translation>ZVSHK zkouška těsnosti suchá</translation>
    </message>
    <message>
        <source>ZVSHK load test dry</source>
        <translation>ZVSHK zatěžovací zkouška suchá</translation>
    </message>
    <message>
        <source>SVGW tightness test</source>
        <translation>SVGW zkouška těsnosti</translation>
    </message>
    <message>
        <source>ZVSHK solidity test wet</source>
        <translation>ZVSHK zkouška pevnosti mokrá</translation>
    </message>
    <message>
        <source>ZVSHK tightness test wet</source>
        <translation>ZVSHK zkouška těsnosti mokrá</translation>
    </message>
    <message>
        <source>SVGW solidity test</source>
        <translation>SVGW zkouška pevnosti</translation>
    </message>
    <message>
        <source>SVGW end test</source>
        <translation>SVGW závěrečná zkouška</translation>
    </message>
    <message>
        <source>BTGA tightness test dry</source>
        <translation>BTGA zkouška těsnosti suchá</translation>
    </message>
    <message>
        <source>BTGA load test dry</source>
        <translation>BTGA zatěžovací zkouška suchá</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test dry</source>
        <translation>DIN EN 1264-4 zkouška těsnosti suchá</translation>
    </message>
    <message>
        <source>Suissetec tightness test</source>
        <translation>Suissetec zkouška těsnosti</translation>
    </message>
    <message>
        <source>Suissetec solidity test</source>
        <translation>Suissetec zkouška pevnosti</translation>
    </message>
    <message>
        <source>BTGA load test wet</source>
        <translation>BTGA zatěžovací zkouška mokrá</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test wet</source>
        <translation>DIN EN 1264-4 zkouška těsnosti mokrá</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 load test dry</source>
        <translation>ÖN B 2531:2019 zatěžovací zkouška suchá</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 tightness test dry</source>
        <translation>ÖN B 2531:2019 zkouška těsnosti suchá</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 tlaková zkouška mokrá</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / EN 806-4:2010 tlaková zkouška mokrá</translation>
    </message>
    <message>
        <source>DVFG-TRF solidity test</source>
        <translation>DVFG-TRF zkouška pevnosti</translation>
    </message>
    <message>
        <source>DVFG-TRF tightness test</source>
        <translation>DVFG-TRF zkouška těsnosti</translation>
    </message>
    <message>
        <source>air</source>
        <translation>vzduch</translation>
    </message>
    <message>
        <source>inert gas</source>
        <translation>inertní plyn</translation>
    </message>
    <message>
        <source>water</source>
        <translation>voda</translation>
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
        <translation>Ocel</translation>
    </message>
    <message>
        <source>PE</source>
        <translation>PE</translation>
    </message>
    <message>
        <source>Supply line per 1m³</source>
        <translation>Rozvodné potrubí na 1 m³</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (10 min)</source>
        <translation>Přípojka &lt; 0,4 m³ (10 min)</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (60 min)</source>
        <translation>Přípojka &lt; 0,4 m³ (60 min)</translation>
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
        <translation>provozní tlak, max. 6 bar</translation>
    </message>
    <message>
        <source>Metal, multilayer composite and PVC piping</source>
        <translation>Potrubí z kovu, vícevrstvých kompozitů a PVC</translation>
    </message>
    <message>
        <source>PP, PE, PE-X, PB pipelines (as well as combined metal and multilayer composite pipelines)</source>
        <translation>Potrubí z PP, PE, PE-X, PB (i kombinované potrubí z kovu a vícevrstvých kompozitů)</translation>
    </message>
    <message>
        <source>operating pressure</source>
        <translation>provozní tlak</translation>
    </message>
    <message>
        <source>1.3 x max. operating pressure</source>
        <translation>1,3 x max. provozní tlak</translation>
    </message>
    <message>
        <source>Pipelines not buried</source>
        <translation>Potrubí neuložené v zemi</translation>
    </message>
    <message>
        <source>Pipelines partially or completely buried</source>
        <translation>Potrubí částečně nebo zcela uložené v zemi</translation>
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
        <translation>Tlaková ztráta</translation>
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
        <translation>Data</translation>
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
        <translation>Správa projektů</translation>
    </message>
</context>
<context>
    <name>Applet::Pyrovane</name>
    <message>
        <source>Water in device</source>
        <translation>Voda v přístroji</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>Do pouzdra měřicího přístroje vnikla voda. Zašlete měřicí přístroj ke kontrole nejbližšímu servisnímu partnerovi.</translation>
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
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Objemový průtok</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Chybí hodnota</translation>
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
        <translation>Doba měření</translation>
    </message>
    <message>
        <source>Temperature end</source>
        <translation>Teplota konec</translation>
    </message>
    <message>
        <source>Temperature start</source>
        <translation>Teplota začátek</translation>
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
        <translation>QORBs®%1zařízení</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Skener</translation>
    </message>
    <message>
        <source>The camera scanner could not be loaded. Please install the program again.</source>
        <translation>Skener kamery nelze načíst. Nainstalujte program znovu.</translation>
    </message>
    <message>
        <source>Hold the QR code of the measuring instrument in front of the camera.</source>
        <translation>Podržte QR kód měřicího přístroje před kamerou.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Fill in your reason for the service request</source>
        <translation>Uveďte důvod servisního požadavku</translation>
    </message>
    <message>
        <source>Share the information as pdf file</source>
        <translation>Sdílejte údaje jako soubor PDF</translation>
    </message>
    <message>
        <source>Send the pdf file to your local service partner</source>
        <translation>Odešlete soubor PDF místnímu servisnímu partnerovi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Sdílet</translation>
    </message>
    <message>
        <source>QORBs®%1device is not supported by this applet. Please use our app &quot;Tamvorin pulse&quot; instead.</source>
        <translation>Zařízení QORBs®%1nejsou tímto appletem podporována. Použijte místo toho naši aplikaci &quot;Tamvorin pulse&quot;.</translation>
    </message>
    <message>
        <source>SkarVeth measurement devices are not supported by this applet. Please use our app &quot;Tamvorin link&quot; instead.</source>
        <translation>Měřicí přístroje SkarVeth nejsou tímto appletem podporovány. Použijte místo toho naši aplikaci &quot;Tamvorin link&quot;.</translation>
    </message>
    <message>
        <source>QR Code not compatible with this applet.</source>
        <translation>QR kód není s tímto appletem kompatibilní.</translation>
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
        <translation>Dálkové ovládání</translation>
    </message>
</context>
<context>
    <name>Applet::Settings</name>
    <message>
        <source>Settings</source>
        <extracomment>Applet title</extracomment>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Service company values saved</source>
        <translation>Údaje servisní firmy uloženy</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Servisní firma</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>Import/export databáze</translation>
    </message>
    <message>
        <source>Logo size and format</source>
        <translation>Velikost a formát loga</translation>
    </message>
    <message>
        <source>Max. size: 45 x 11 mm (auto scale for bigger logos)</source>
        <translation>Max. velikost: 45 x 11 mm (větší loga se automaticky zmenší)</translation>
    </message>
    <message>
        <source>Image formats: BMP, JPG, PNG</source>
        <translation>Formáty obrázků: BMP, JPG, PNG</translation>
    </message>
    <message>
        <source>The signature could not be saved; the signature saved before stays.</source>
        <translation>Podpis nelze uložit; zůstává dříve uložený podpis.</translation>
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
        <translation>data grafu</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Uloženo jako %1</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Data Console</source>
        <translation>Datová konzole</translation>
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
        <translation>Program měření</translation>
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
        <translation>Data</translation>
    </message>
    <message>
        <source>(T2 - T1)</source>
        <translation>(T2 - T1)</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Chybí hodnota</translation>
    </message>
</context>
<context>
    <name>Applet::TemperatureProfile</name>
    <message>
        <source>Temperature profile</source>
        <translation>Teplotní profil</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>The Pyrovane R2/R2x should be rinsed again with cold water from the previous tapping point after EVERY PWH measurement</source>
        <translation>Pyrovane R2/R2x je nutno po KAŽDÉM měření PWH znovu propláchnout studenou vodou z předchozího odběrného místa</translation>
    </message>
    <message>
        <source>Start conditions</source>
        <translation>Počáteční podmínky</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>Umístěte Pyrovane R2/R2x svisle pod odběrné místo</translation>
    </message>
    <message>
        <source>Slightly turn on the cold water at the tapping point and press the &quot;Start PWC measurement&quot; button to start the measurement.</source>
        <translation>Mírně pusťte studenou vodu na odběrném místě a stiskněte tlačítko „Spustit měření PWC“, abyste spustili měření.</translation>
    </message>
    <message>
        <source>Alternatively, the power button on the Pyrovane R2/R2x can be used to start the measurement</source>
        <translation>Měření lze spustit také vypínačem na Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Then turn on the cold water fully at the tapping point</source>
        <translation>Poté pusťte studenou vodu na odběrném místě naplno</translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation>PWC (pitná voda studená)</translation>
    </message>
    <message>
        <source>Start PWH</source>
        <translation>Spustit PWH</translation>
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
        <translation>Měření PWC spuštěno</translation>
    </message>
    <message>
        <source>PWH measurement started</source>
        <translation>Měření PWH spuštěno</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Fáze měření ukončena</translation>
    </message>
    <message>
        <source>An error occured during cold water measurement. Please try again.</source>
        <translation>Během měření studené vody došlo k chybě. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>An error occured during hot water measurement. Please try again.</source>
        <translation>Během měření teplé vody došlo k chybě. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>Měřený objem dosažen</translation>
    </message>
    <message>
        <source>5 liters have been reached</source>
        <translation>Bylo dosaženo 5 litrů</translation>
    </message>
    <message>
        <source>To start the PWH (hot water) measurement, slightly turn on the hot water and press the &quot;Start PWH measurement&quot; button</source>
        <translation>Pro spuštění měření PWH (teplá voda) mírně pusťte teplou vodu a stiskněte tlačítko „Spustit měření PWH“</translation>
    </message>
    <message>
        <source>Alternatively, press the power button on the Pyrovane R2/R2x</source>
        <translation>Případně stiskněte vypínač na Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Then turn on the hot water fully at the tapping point</source>
        <translation>Poté pusťte teplou vodu na odběrném místě naplno</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>Pozor na opaření vytékající vodou</translation>
    </message>
    <message>
        <source>Press the &quot;Stop measurement&quot; button to end the measurement</source>
        <translation>Stisknutím tlačítka „Zastavit měření“ měření ukončíte</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Objemový průtok</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Cold water temperature</source>
        <translation>Teplota studené vody</translation>
    </message>
    <message>
        <source>Hot water temperature</source>
        <translation>Teplota teplé vody</translation>
    </message>
    <message>
        <source>Temperature at %1 l</source>
        <translation>Teplota při %1 l</translation>
    </message>
    <message>
        <source>Duration for %1 l</source>
        <translation>Doba pro %1 l</translation>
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
        <translation>Termická dezinfekce</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Step 1: Preparations</source>
        <translation>Krok 1: Příprava</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>Umístěte Pyrovane R2/R2x svisle pod odběrné místo</translation>
    </message>
    <message>
        <source>Turn the water tap on hot</source>
        <translation>Nastavte baterii na horkou vodu</translation>
    </message>
    <message>
        <source>Turn on the hot water and start the measurement</source>
        <translation>Pusťte horkou vodu a spusťte měření</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>Pozor na opaření vytékající vodou</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>Krok 2: Spustit měření</translation>
    </message>
    <message>
        <source>Thermal disinfection requires a water temperature of 70 °C and a rinsing time of 3 minutes</source>
        <translation>Termická dezinfekce vyžaduje teplotu vody 70 °C a dobu proplachu 3 minuty</translation>
    </message>
    <message>
        <source>Start thermal disinfection</source>
        <translation>Spustit termickou dezinfekci</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Objemový průtok</translation>
    </message>
    <message>
        <source>Thermal disinfection complete</source>
        <translation>Termická dezinfekce dokončena</translation>
    </message>
    <message>
        <source>Thermal disinfection minimum duration has been reached. Do you want to finish the measurement?</source>
        <translation>Minimální doba termické dezinfekce byla dosažena. Chcete měření ukončit?</translation>
    </message>
    <message>
        <source>Water in device</source>
        <translation>Voda v přístroji</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>Do pouzdra měřicího přístroje vnikla voda. Zašlete měřicí přístroj ke kontrole nejbližšímu servisnímu partnerovi.</translation>
    </message>
    <message>
        <source>Duration from</source>
        <translation>Doba od</translation>
    </message>
</context>
<context>
    <name>Applet::Tightness</name>
    <message>
        <source>Stabilization phase started</source>
        <translation>Fáze stabilizace spuštěna</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Fáze měření spuštěna</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Fáze měření ukončena</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>Během fáze stabilizace došlo k chybě. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Během fáze měření došlo k chybě. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertní režim</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Tlak</translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <translation>
            <numerusform>minuta</numerusform>
            <numerusform>minuty</numerusform>
            <numerusform>minut</numerusform>
        </translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Krok 1: Nastavit nulový bod</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nulový bod</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Nulový bod nastavte, když na měřicí přístroj nepůsobí žádný tlak</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>Krok 2: Nastavení měření</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>Vyberte zkušební médium</translation>
    </message>
    <message>
        <source>Select line volume</source>
        <translation>Vyberte objem potrubí</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>Doba stabilizace</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Doba měření</translation>
    </message>
    <message>
        <source>Allowed Pressure Loss</source>
        <translation>Přípustná tlaková ztráta</translation>
    </message>
    <message>
        <source>Step 3: Connect device to system</source>
        <translation>Krok 3: Připojit přístroj k soustavě</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>Připojte měřicí přístroj k soustavě, kterou chcete zkoušet</translation>
    </message>
    <message>
        <source>Step 4: Pressurize</source>
        <translation>Krok 4: Natlakovat</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilizace</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Přeskočit</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>Tightness Test</source>
        <translation>Zkouška těsnosti</translation>
    </message>
    <message>
        <source>Select test object</source>
        <translation>Vyberte zkoušený objekt</translation>
    </message>
    <message>
        <source>Pressurize System and start measurement</source>
        <translation>Natlakujte soustavu a spusťte měření</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Příprava</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Doplňující informace</translation>
    </message>
    <message>
        <source>Drinking water pipe</source>
        <translation>Vodovod pitné vody</translation>
    </message>
    <message>
        <source>Heating pipe</source>
        <translation>Otopné potrubí</translation>
    </message>
    <message>
        <source>Underfloor heating</source>
        <translation>Podlahové vytápění</translation>
    </message>
    <message>
        <source>Gas pipe</source>
        <translation>Plynovod</translation>
    </message>
    <message>
        <source>Oil pipe</source>
        <translation>Olejové potrubí</translation>
    </message>
    <message>
        <source>Sewage pipe</source>
        <translation>Kanalizační potrubí</translation>
    </message>
    <message>
        <source>Solar pipe</source>
        <translation>Solární potrubí</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Vzduch</translation>
    </message>
    <message>
        <source>Inert gas</source>
        <translation>Inertní plyn</translation>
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
        <translation>Počáteční tlak</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>Konečný tlak</translation>
    </message>
    <message>
        <source>Line volume</source>
        <translation>Objem potrubí</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Chybí hodnota</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>Max. doba stabilizace</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>Max. doba měření</translation>
    </message>
    <message>
        <source>Test object</source>
        <translation>Zkoušený objekt</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Zkušební médium</translation>
    </message>
</context>
<context>
    <name>Applet::Tutorial</name>
    <message>
        <source>Back to overview</source>
        <translation>Zpět na přehled</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <extracomment>Applet title</extracomment>
        <translation>Návod</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Přehled</translation>
    </message>
    <message>
        <source>Connect QORBs</source>
        <translation>Připojit QORBs</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>Změnit jednotku</translation>
    </message>
    <message>
        <source>Share data</source>
        <translation>Sdílet data</translation>
    </message>
    <message>
        <source>For switching on, press and hold down for two seconds the multi-purpose key of the QORBs device.</source>
        <translation>Pro zapnutí podržte multifunkční tlačítko zařízení QORBs stisknuté dvě sekundy.</translation>
    </message>
    <message>
        <source>The flashing blue LED indicates the search for a Bluetooth Smart connection.</source>
        <translation>Modře blikající LED signalizuje hledání připojení Bluetooth Smart.</translation>
    </message>
    <message>
        <source>Choose your type of measurement device.</source>
        <translation>Vyberte typ svého měřicího přístroje.</translation>
    </message>
    <message>
        <source>Start search for the device. The QORBs must be on while the search is running.</source>
        <translation>Spusťte hledání přístroje. QORBs musí být během hledání zapnutý.</translation>
    </message>
    <message>
        <source>Select the required QORBs. When the connection is established, the colour of the LED at the QORBs LED changes from blue to green.</source>
        <translation>Vyberte požadovaný QORBs. Po navázání připojení změní LED na QORBs barvu z modré na zelenou.</translation>
    </message>
    <message>
        <source>Start the required measurement applet.</source>
        <translation>Spusťte požadovaný měřicí applet.</translation>
    </message>
    <message>
        <source>To change the unit, select the menu &quot;Change units&quot;.</source>
        <translation>Pro změnu jednotky zvolte menu &quot;Změnit jednotky&quot;.</translation>
    </message>
    <message>
        <source>Choose the required unit.</source>
        <translation>Vyberte požadovanou jednotku.</translation>
    </message>
    <message>
        <source>When you finished your measurement, switch to the &quot;Share&quot; page of your applet to share your measurement data.</source>
        <translation>Po dokončení měření přejděte na stránku &quot;Sdílet&quot; svého appletu a sdílejte naměřená data.</translation>
    </message>
    <message>
        <source>On the &quot;Share&quot; page, you can open further sections to enter details of your company, your customer or the measurement location.</source>
        <translation>Na stránce &quot;Sdílet&quot; můžete otevřít další oddíly a zadat údaje o své firmě, zákazníkovi nebo místě měření.</translation>
    </message>
    <message>
        <source>In the section &quot;Service Company&quot;, you can enter details of your company, add your company&apos;s logo and your own signature.</source>
        <translation>V oddílu &quot;Servisní firma&quot; můžete zadat údaje o své firmě, přidat logo firmy a svůj podpis.</translation>
    </message>
    <message>
        <source>In the sections &quot;Customer&quot; and &quot;Location&quot;, you can enter details of your customer and the measurement location.</source>
        <translation>V oddílech &quot;Zákazník&quot; a &quot;Místo&quot; můžete zadat údaje o zákazníkovi a místě měření.</translation>
    </message>
    <message>
        <source>In the section &quot;Measurement&quot;, you can add a comment, ask for a customer signature before the final export or add an additional photo to your measurement report.</source>
        <translation>V oddílu &quot;Měření&quot; můžete přidat komentář, před konečným exportem vyžádat podpis zákazníka nebo přidat do protokolu o měření další fotografii.</translation>
    </message>
    <message>
        <source>Finally, press the &quot;Share&quot; button to create and share your report.</source>
        <translation>Nakonec stiskněte tlačítko &quot;Sdílet&quot; pro vytvoření a sdílení protokolu.</translation>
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
        <translation>Změkčená voda</translation>
    </message>
    <message>
        <source>Demineralised water</source>
        <translation>Demineralizovaná voda</translation>
    </message>
    <message>
        <source>pH increase</source>
        <translation>Zvýšení pH</translation>
    </message>
    <message>
        <source>Chemical additives</source>
        <translation>Chemické přísady</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Calibrated PTS value approaches the valid limit. The pH measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Kalibrovaná hodnota PTS se blíží platné mezi. Měření pH může ukazovat zkreslené hodnoty. Chcete kalibraci provést znovu?</translation>
    </message>
    <message>
        <source>Calibrated K-Factor low approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Kalibrovaný K-faktor nízký se blíží platné mezi. Měření vodivosti může ukazovat zkreslené hodnoty. Chcete kalibraci provést znovu?</translation>
    </message>
    <message>
        <source>Calibrated K-Factor high approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Kalibrovaný K-faktor vysoký se blíží platné mezi. Měření vodivosti může ukazovat zkreslené hodnoty. Chcete kalibraci provést znovu?</translation>
    </message>
    <message>
        <source>PTS value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>Hodnota PTS je mimo rozsah! Buď je snímač opotřebovaný, nebo kalibrace nebyla úspěšná. Pro jistotu přístroj znovu zkalibrujte.</translation>
    </message>
    <message>
        <source>K-Factor low is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>K-faktor nízký je mimo rozsah! Buď je snímač opotřebovaný, nebo kalibrace nebyla úspěšná. Pro jistotu přístroj znovu zkalibrujte.</translation>
    </message>
    <message>
        <source>K-Factor high value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>Hodnota K-faktoru vysoký je mimo rozsah! Buď je snímač opotřebovaný, nebo kalibrace nebyla úspěšná. Pro jistotu přístroj znovu zkalibrujte.</translation>
    </message>
    <message>
        <source>EC calibration value is completely outside the defined range! The measuring device must be reset to factory default. Please renew your calibration fluid before performing the next calibration after factory reset. If the error persists, the pH / EC sensor has been used up and must be replaced.</source>
        <translation>Kalibrační hodnota vodivosti je zcela mimo stanovený rozsah! Měřicí přístroj je nutno obnovit do továrního nastavení. Po obnovení továrního nastavení vyměňte kalibrační roztok, než provedete další kalibraci. Pokud chyba přetrvává, je snímač pH / vodivosti opotřebovaný a musí být vyměněn.</translation>
    </message>
    <message>
        <source>calibration was not possible due to wrong calibration fluid. Please renew your calibration fluid before performing the next calibration. If the error persists, the pH/EC sensor has been used up and must be replaced.</source>
        <translation>kalibrace nebyla možná kvůli nesprávnému kalibračnímu roztoku. Před další kalibrací vyměňte kalibrační roztok. Pokud chyba přetrvává, je snímač pH/vodivosti opotřebovaný a musí být vyměněn.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>You cannot change operation mode! Calibration is in progress!</source>
        <translation>Provozní režim nelze změnit! Probíhá kalibrace!</translation>
    </message>
    <message>
        <source>Calibration is not possible! Currently no %1 connected!</source>
        <translation>Kalibrace není možná! Momentálně není připojen žádný %1!</translation>
    </message>
    <message>
        <source>You cannot change mode! Operation is in progress!</source>
        <translation>Režim nelze změnit! Probíhá operace!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>%1 calibration ended with error! Try again.</source>
        <translation>Kalibrace %1 skončila chybou! Zkuste to znovu.</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>platné</translation>
    </message>
    <message>
        <source>%1 calibration succesful!</source>
        <translation>Kalibrace %1 úspěšná!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>varování</translation>
    </message>
    <message>
        <source>error</source>
        <translation>chyba</translation>
    </message>
    <message>
        <source>out of bounds</source>
        <translation>mimo meze</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Current %1:</source>
        <translation>Aktuální %1:</translation>
    </message>
    <message>
        <source>EC calibration started</source>
        <translation>Kalibrace vodivosti spuštěna</translation>
    </message>
    <message>
        <source>PH calibration started</source>
        <translation>Kalibrace pH spuštěna</translation>
    </message>
    <message>
        <source>EC calibration value stable</source>
        <translation>Kalibrační hodnota vodivosti stabilní</translation>
    </message>
    <message>
        <source>PH calibration value stable</source>
        <translation>Kalibrační hodnota pH stabilní</translation>
    </message>
    <message>
        <source>EC calibration value unstable</source>
        <translation>Kalibrační hodnota vodivosti nestabilní</translation>
    </message>
    <message>
        <source>PH calibration value unstable</source>
        <translation>Kalibrační hodnota pH nestabilní</translation>
    </message>
    <message>
        <source>For correct pH calibration calibrate now %1</source>
        <translation>Pro správnou kalibraci pH nyní kalibrujte %1</translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation>Chyba teploty</translation>
    </message>
    <message>
        <source>%1 calibration ended with temperature error! All following %1 measurements will be uncorrect. Try calibration again.</source>
        <translation>Kalibrace %1 skončila chybou teploty! Všechna následující měření %1 budou nesprávná. Zopakujte kalibraci.</translation>
    </message>
    <message>
        <source>Fluid error</source>
        <translation>Chyba roztoku</translation>
    </message>
    <message>
        <source>Sensor used up, please replace the sensor head.</source>
        <translation>Snímač opotřebovaný, vyměňte hlavu snímače.</translation>
    </message>
    <message>
        <source>%1 PTS error</source>
        <translation>%1 chyba PTS</translation>
    </message>
    <message>
        <source>EC calibration ended</source>
        <translation>Kalibrace vodivosti ukončena</translation>
    </message>
    <message>
        <source>pH calibration succesful</source>
        <translation>Kalibrace pH úspěšná</translation>
    </message>
    <message>
        <source>%1 not calibrated</source>
        <translation>%1 nekalibrován</translation>
    </message>
    <message>
        <source>Please calibrate your %1 first before you use it for measurements.</source>
        <translation>Před použitím k měření nejprve zkalibrujte %1.</translation>
    </message>
    <message>
        <source>Manual hardness input required</source>
        <translation>Nutné ruční zadání tvrdosti</translation>
    </message>
    <message>
        <source>Unknown error. Please start measurement again.</source>
        <translation>Neznámá chyba. Spusťte měření znovu.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Režim měření</translation>
    </message>
    <message>
        <source>Calibration mode</source>
        <translation>Režim kalibrace</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Expertní režim</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrace</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>Choose measurement mode</source>
        <translation>Vyberte režim měření</translation>
    </message>
    <message>
        <source>Choose calibration mode</source>
        <translation>Vyberte režim kalibrace</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Tvrdost</translation>
    </message>
    <message>
        <source>Step 1: Prepare fluids for %1 calibration</source>
        <translation>Krok 1: Připravit roztoky pro kalibraci %1</translation>
    </message>
    <message>
        <source>Shake bottles containing buffer solution and %1 calibration solution before every usage</source>
        <translation>Lahve s pufrovacím roztokem a kalibračním roztokem %1 před každým použitím protřepejte</translation>
    </message>
    <message>
        <source>Fill buffer and %1 calibration solution into the plastic beakers</source>
        <translation>Nalijte pufrovací a kalibrační roztok %1 do plastových kádinek</translation>
    </message>
    <message>
        <source>Close the bottles immediately after filling</source>
        <translation>Lahve ihned po nalití uzavřete</translation>
    </message>
    <message>
        <source>For an exact %1 calibration, the probe must be conditioned in the %1 calibration solution for approx. 4 minutes. Then renew the %1 calibration solution for the %1 calibration</source>
        <translation>Pro přesnou kalibraci %1 musí být sonda asi 4 minuty kondicionována v kalibračním roztoku %1. Poté kalibrační roztok %1 pro kalibraci %1 vyměňte</translation>
    </message>
    <message>
        <source>Conditioning progress</source>
        <translation>Průběh kondicionování</translation>
    </message>
    <message>
        <source>Step 2: Clean %1 before %2 calibration</source>
        <translation>Krok 2: Vyčistit %1 před kalibrací %2</translation>
    </message>
    <message>
        <source>Clean the probe carefully by dipping it several times in the cleaning liquid supplied and then dry the probe with a cloth</source>
        <translation>Sondu pečlivě vyčistěte několikerým ponořením do dodané čisticí kapaliny a poté ji osušte hadříkem</translation>
    </message>
    <message>
        <source>Step 3: Prepare %1 for %2 calibration</source>
        <translation>Krok 3: Připravit %1 na kalibraci %2</translation>
    </message>
    <message>
        <source>Place the probe holder on the supplied measuring cup</source>
        <translation>Nasaďte držák sondy na dodanou měřicí kádinku</translation>
    </message>
    <message>
        <source>Dip the probe in the %1 calibration solution</source>
        <translation>Ponořte sondu do kalibračního roztoku %1</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before calibration by quickly shaking the probe</source>
        <translation>Před kalibrací odstraňte vzduchové bubliny na sondě rychlým protřepáním sondy</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before calibration</source>
        <translation>před kalibrací vizuálně zkontrolujte ponořenou sondu průhlednou kádinkou</translation>
    </message>
    <message>
        <source>Calibration progress</source>
        <translation>Průběh kalibrace</translation>
    </message>
    <message>
        <source>pH 10 calibration allowed</source>
        <translation>Kalibrace pH 10 povolena</translation>
    </message>
    <message>
        <source>Manual total hardness</source>
        <translation>Ruční celková tvrdost</translation>
    </message>
    <message>
        <source>Your selected water treatment is</source>
        <translation>Zvolená úprava vody je</translation>
    </message>
    <message>
        <source>To determine the total hardness, a sample must be titrated.</source>
        <translation>Pro stanovení celkové tvrdosti je nutno vzorek titrovat.</translation>
    </message>
    <message>
        <source>Rinse the test tube thoroughly with the water to be tested</source>
        <translation>Zkumavku důkladně vypláchněte zkoušenou vodou</translation>
    </message>
    <message>
        <source>Fill the test tube up to the 5 ml mark</source>
        <translation>Naplňte zkumavku po značku 5 ml</translation>
    </message>
    <message>
        <source>Add the titration solution drop by drop</source>
        <translation>Přidávejte titrační roztok po kapkách</translation>
    </message>
    <message>
        <source>The number of drops until the color changes corresponds to the total hardness in %1</source>
        <translation>Počet kapek do změny barvy odpovídá celkové tvrdosti v %1</translation>
    </message>
    <message>
        <source>Manual hardness %1</source>
        <translation>Ruční tvrdost %1</translation>
    </message>
    <message>
        <source>approaching limit</source>
        <translation>blízko meze</translation>
    </message>
    <message>
        <source>not valid</source>
        <translation>neplatné</translation>
    </message>
    <message>
        <source>Calibration values</source>
        <translation>Kalibrační hodnoty</translation>
    </message>
    <message>
        <source>K-Factor low</source>
        <translation>K-faktor nízký</translation>
    </message>
    <message>
        <source>K-Factor high</source>
        <translation>K-faktor vysoký</translation>
    </message>
    <message>
        <source>Percentage of Slope (PTS)</source>
        <translation>Strmost v procentech (PTS)</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>Nastavení měření</translation>
    </message>
    <message>
        <source>TDS Factor</source>
        <translation>Faktor TDS</translation>
    </message>
    <message>
        <source>Reference Temperature [°C]</source>
        <translation>Referenční teplota [°C]</translation>
    </message>
    <message>
        <source>Temperature Coefficient</source>
        <translation>Teplotní koeficient</translation>
    </message>
    <message>
        <source>Step 1: Clean %1 before %2 measurement</source>
        <translation>Krok 1: Vyčistit %1 před měřením %2</translation>
    </message>
    <message>
        <source>For an exact EC measurement, the probe must be conditioned in the sample for approx. 4 minutes. Then renew the sample for the measurement</source>
        <translation>Pro přesné měření vodivosti musí být sonda asi 4 minuty kondicionována ve vzorku. Poté vzorek pro měření vyměňte</translation>
    </message>
    <message>
        <source>Step 2: Prepare %1 for %2 measurement</source>
        <translation>Krok 2: Připravit %1 na měření %2</translation>
    </message>
    <message>
        <source>Dip the probe in the sample</source>
        <translation>Ponořte sondu do vzorku</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before measurement by quickly shaking the probe</source>
        <translation>Před měřením odstraňte vzduchové bubliny na sondě rychlým protřepáním sondy</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before measurement</source>
        <translation>před měřením vizuálně zkontrolujte ponořenou sondu průhlednou kádinkou</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Spustit měření</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>Krok 3: Spustit měření</translation>
    </message>
    <message>
        <source>Measurement duration will be 2 minutes: 1 minute EC, 1 minute pH</source>
        <translation>Měření potrvá 2 minuty: 1 minuta vodivost, 1 minuta pH</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute EC</source>
        <translation>Měření potrvá 1 minutu vodivost</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute pH</source>
        <translation>Měření potrvá 1 minutu pH</translation>
    </message>
    <message>
        <source>Choose water treatment</source>
        <translation>Vyberte úpravu vody</translation>
    </message>
    <message>
        <source>Measurement progress</source>
        <translation>Průběh měření</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Chybí hodnota</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Neplatná hodnota</translation>
    </message>
    <message>
        <source>Water hardness (manual)</source>
        <translation>Tvrdost vody (ručně)</translation>
    </message>
    <message>
        <source>Water Quality additional information</source>
        <translation>Kvalita vody – doplňující údaje</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Doba měření</translation>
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
        <translation>Teplotní koeficient</translation>
    </message>
    <message>
        <source>Reference temperature</source>
        <translation>Referenční teplota</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>QORBs®%1device</source>
        <translation>QORBs®%1zařízení</translation>
    </message>
    <message>
        <source>QORBs®%1module</source>
        <translation>QORBs®%1modul</translation>
    </message>
    <message>
        <source>Select your handle</source>
        <translation>Vyberte ruční přístroj</translation>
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
        <translation>Název záznamu</translation>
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
        <translation>Přístroj nepovoluje &quot;;&quot;</translation>
    </message>
    <message>
        <source>The instrument does not allow line breaks</source>
        <translation>Přístroj nepovoluje zalomení řádků</translation>
    </message>
    <message>
        <source>Selected database entry</source>
        <translation>Vybraný záznam databáze</translation>
    </message>
</context>
<context>
    <name>Form::Lsp</name>
    <message>
        <source>Functional test of limit switch</source>
        <translation>Funkční zkouška limitního snímače</translation>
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
        <translation>Individuální</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Výrobce</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Limit switch chain</source>
        <translation>Řetězec limitních snímačů</translation>
    </message>
    <message>
        <source>Limit switch chain yes / no</source>
        <translation>Řetězec limitních snímačů ano / ne</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Setting dimension E in mm (in the tank)</source>
        <translation>Nastavovací rozměr E v mm (v nádrži)</translation>
    </message>
    <message>
        <source>Control dimension Ye in mm (above the tank)</source>
        <translation>Kontrolní rozměr Ye v mm (nad nádrží)</translation>
    </message>
    <message>
        <source>Setting dimensions</source>
        <translation>Nastavovací rozměry</translation>
    </message>
    <message>
        <source>Setting dimension X in mm (in the tank)</source>
        <translation>Nastavovací rozměr X v mm (v nádrži)</translation>
    </message>
    <message>
        <source>Control dimension Y in mm (above the tank)</source>
        <translation>Kontrolní rozměr Y v mm (nad nádrží)</translation>
    </message>
    <message>
        <source>Limit switch check</source>
        <translation>Kontrola limitního snímače</translation>
    </message>
    <message>
        <source>Manufacturer / Type</source>
        <translation>Výrobce / typ</translation>
    </message>
    <message>
        <source>Setting dimension X</source>
        <translation>Nastavovací rozměr X</translation>
    </message>
    <message>
        <source>Control dimension Y</source>
        <translation>Kontrolní rozměr Y</translation>
    </message>
    <message>
        <source>Setting dimension E</source>
        <translation>Nastavovací rozměr E</translation>
    </message>
    <message>
        <source>Control dimension Ye</source>
        <translation>Kontrolní rozměr Ye</translation>
    </message>
    <message>
        <source>electrical function test</source>
        <translation>elektrická funkční zkouška</translation>
    </message>
    <message>
        <source>wet test</source>
        <translation>mokrá zkouška</translation>
    </message>
</context>
<context>
    <name>InspectionSelectionDialog</name>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>ProductPageLink</name>
    <message>
        <source>For more information about Pyrovane®</source>
        <translation>Další informace o Pyrovane®</translation>
    </message>
    <message>
        <source>For more information about compatible pressure QORBs®</source>
        <translation>Další informace o kompatibilních tlakových QORBs®</translation>
    </message>
    <message>
        <source>For more information about compatible QORBs®</source>
        <translation>Další informace o kompatibilních QORBs®</translation>
    </message>
    <message>
        <source>Discover the possibilities with Pyrovane®</source>
        <translation>Objevte možnosti s Pyrovane®</translation>
    </message>
    <message>
        <source>Discover the World of QORBs® for professional line testing</source>
        <translation>Objevte svět QORBs® pro profesionální zkoušení potrubí</translation>
    </message>
    <message>
        <source>Discover the World of QORBs®</source>
        <translation>Objevte svět QORBs®</translation>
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
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Uložit vše</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ano, &amp;vše</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;e, žádné</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vrátit</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
</context>
<context>
    <name>QrCodeOverlay</name>
    <message>
        <source>Scan barcode</source>
        <translation>Skenovat čárový kód</translation>
    </message>
</context>
<context>
    <name>RawDataView</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopírovat do schránky</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ActionType</name>
    <message>
        <source>Idle</source>
        <translation>Připraveno</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Resetování</translation>
    </message>
    <message>
        <source>Searching devices</source>
        <translation>Hledání přístrojů</translation>
    </message>
    <message>
        <source>Connecting device</source>
        <translation>Připojování přístroje</translation>
    </message>
    <message>
        <source>Disconnecting device</source>
        <translation>Odpojování přístroje</translation>
    </message>
    <message>
        <source>Writing serial data</source>
        <translation>Zápis sériových dat</translation>
    </message>
    <message>
        <source>Reading GATT data</source>
        <translation>Čtení dat GATT</translation>
    </message>
    <message>
        <source>Writing GATT data</source>
        <translation>Zápis dat GATT</translation>
    </message>
    <message>
        <source>Writing GATT descriptor</source>
        <translation>Zápis deskriptoru GATT</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>Neznámá akce</translation>
    </message>
</context>
<context>
    <name>Tamvorin::Connection</name>
    <message numerus="yes">
        <source>Found %n device(s)</source>
        <translation>
            <numerusform>Nalezen %n přístroj</numerusform>
            <numerusform>Nalezeny %n přístroje</numerusform>
            <numerusform>Nalezeno %n přístrojů</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBc</name>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>Chyba párování Bluetooth %1</translation>
    </message>
    <message>
        <source>Bluetooth Service Discovery Error %1 (%2)</source>
        <translation>Chyba hledání služeb Bluetooth %1 (%2)</translation>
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
        <translation>Chyba řadiče BLE %1 (%2)</translation>
    </message>
    <message>
        <source>BLE Service Error %1</source>
        <translation>Chyba služby BLE %1</translation>
    </message>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>Chyba párování Bluetooth %1</translation>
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
        <translation>Přepnutí do příkazového režimu selhalo</translation>
    </message>
    <message>
        <source>Terminating connections failed</source>
        <translation>Ukončení připojení selhalo</translation>
    </message>
    <message>
        <source>Invalid device address %1</source>
        <translation>Neplatná adresa přístroje %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionFile</name>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 nelze otevřít: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionSerial</name>
    <message>
        <source>Connection to %1 lost: %2</source>
        <translation>Připojení k %1 ztraceno: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionStaticData</name>
    <message>
        <source>Static Data</source>
        <translation>Statická data</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionType</name>
    <message>
        <source>Unknown connection type</source>
        <translation>Neznámý typ připojení</translation>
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
        <translation>Bluetooth LE (servisní dongle)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Sériový port</translation>
    </message>
    <message>
        <source>Static Data</source>
        <translation>Statická data</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ContactLabels</name>
    <message>
        <source>Contact name</source>
        <translation>Kontaktní osoba</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Příjmení</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Ulice</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>Č. p.</translation>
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
        <translation>Zákazník</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Č. zákazníka</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>Č. zařízení</translation>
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
        <translation>Prázdné</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>žádný výstup</translation>
    </message>
    <message>
        <source>german association of chimney sweeps</source>
        <translation>německý spolek kominíků</translation>
    </message>
    <message>
        <source>No M6150 device connected.</source>
        <translation>Není připojen žádný přístroj M6150.</translation>
    </message>
    <message>
        <source>Selected fuel is not supported.</source>
        <translation>Zvolené palivo není podporováno.</translation>
    </message>
    <message>
        <source>Selected measurement program is not supported.</source>
        <translation>Zvolený program měření není podporován.</translation>
    </message>
    <message>
        <source>The analyser data did not arrive within %1 ms.</source>
        <translation>Data analyzátoru nedorazila do %1 ms.</translation>
    </message>
    <message>
        <source>The analyser data could not be read: %1</source>
        <translation>Data analyzátoru nelze načíst: %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DesktopShareUtils</name>
    <message>
        <source>The file to save does not exist: %1</source>
        <translation>Soubor k uložení neexistuje: %1</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 je složka.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Soubor %1 nelze načíst: %2</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1: %2</source>
        <translation>Soubor nelze uložit jako %1: %2</translation>
    </message>
    <message>
        <source>No save dialog is available.</source>
        <translation>Dialog pro uložení není k dispozici.</translation>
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
        <translation>Tah</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>rozdíl</translation>
    </message>
    <message>
        <source>Pressure-Start</source>
        <translation>Tlak začátek</translation>
    </message>
    <message>
        <source>Pressure-End</source>
        <translation>Tlak konec</translation>
    </message>
    <message>
        <source>Pressure-Difference</source>
        <translation>Rozdíl tlaků</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barometr</translation>
    </message>
    <message>
        <source>Valve-Start</source>
        <translation>Ventil začátek</translation>
    </message>
    <message>
        <source>Valve-End</source>
        <translation>Ventil konec</translation>
    </message>
    <message>
        <source>Valve-Difference</source>
        <translation>Ventil rozdíl</translation>
    </message>
    <message>
        <source>Operating-Pressure</source>
        <translation>Provozní tlak</translation>
    </message>
    <message>
        <source>Pressure-Reference</source>
        <translation>Referenční tlak</translation>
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
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Sensor ID 0</source>
        <translation>ID snímače 0</translation>
    </message>
    <message>
        <source>Sensor ID 1</source>
        <translation>ID snímače 1</translation>
    </message>
    <message>
        <source>Sensor ID 2</source>
        <translation>ID snímače 2</translation>
    </message>
    <message>
        <source>Sensor ID 3</source>
        <translation>ID snímače 3</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Název přístroje</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Výrobce</translation>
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
        <translation>Revize hardwaru</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Revize firmwaru</translation>
    </message>
    <message>
        <source>Bootloader Revision</source>
        <translation>Revize bootloaderu</translation>
    </message>
    <message>
        <source>Battery status</source>
        <translation>Stav baterie</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Unit number</source>
        <translation>Číslo přístroje</translation>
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
        <translation>Rozdíl teplot</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Relativní vlhkost</translation>
    </message>
    <message>
        <source>Absolute humidity</source>
        <translation>Absolutní vlhkost</translation>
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
        <translation>CO přepočtený</translation>
    </message>
    <message>
        <source>NO referenced</source>
        <translation>NO přepočtený</translation>
    </message>
    <message>
        <source>NOx referenced</source>
        <translation>NOx přepočtený</translation>
    </message>
    <message>
        <source>CO emission referenced</source>
        <translation>Emise CO přepočtené</translation>
    </message>
    <message>
        <source>Efficiency Hi</source>
        <translation>Účinnost Hi</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Účinnost</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Komínová ztráta</translation>
    </message>
    <message>
        <source>Excess air</source>
        <translation>Přebytek vzduchu</translation>
    </message>
    <message>
        <source>O2 reference</source>
        <translation>Referenční O2</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Palivo</translation>
    </message>
    <message>
        <source>CO2 max (fuel parameter)</source>
        <translation>CO2 max. (parametr paliva)</translation>
    </message>
    <message>
        <source>HiHg (fuel parameter)</source>
        <translation>HiHg (parametr paliva)</translation>
    </message>
    <message>
        <source>C (fuel parameter)</source>
        <translation>C (parametr paliva)</translation>
    </message>
    <message>
        <source>D (fuel parameter)</source>
        <translation>D (parametr paliva)</translation>
    </message>
    <message>
        <source>A2 (fuel parameter)</source>
        <translation>A2 (parametr paliva)</translation>
    </message>
    <message>
        <source>B (fuel parameter)</source>
        <translation>B (parametr paliva)</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Druh měření</translation>
    </message>
    <message>
        <source>Smoke number 1</source>
        <translation>Číslo sazí 1</translation>
    </message>
    <message>
        <source>Smoke number 2</source>
        <translation>Číslo sazí 2</translation>
    </message>
    <message>
        <source>Smoke number 3</source>
        <translation>Číslo sazí 3</translation>
    </message>
    <message>
        <source>Oil residue</source>
        <translation>Olejové deriváty</translation>
    </message>
    <message>
        <source>Memory pointer</source>
        <translation>Paměťové místo</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Typ přístroje</translation>
    </message>
    <message>
        <source>Temperature boiler</source>
        <translation>Teplota kotle</translation>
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
        <translation>Rychlost proudění</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Objemový průtok</translation>
    </message>
    <message>
        <source>CO cross-section</source>
        <translation>CO v průřezu</translation>
    </message>
    <message>
        <source>SO2 referenced</source>
        <translation>SO2 přepočtený</translation>
    </message>
    <message>
        <source>Flow loss</source>
        <translation>Ztráta prouděním</translation>
    </message>
    <message>
        <source>Sheath loss</source>
        <translation>Ztráta pláštěm</translation>
    </message>
    <message>
        <source>Extra loss</source>
        <translation>Dodatečná ztráta</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Průměr</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Výkon</translation>
    </message>
    <message>
        <source>O2 annular gap</source>
        <translation>O2 mezikruží</translation>
    </message>
    <message>
        <source>CO annular gap</source>
        <translation>CO mezikruží</translation>
    </message>
    <message>
        <source>Draft annular gap</source>
        <translation>Tah mezikruží</translation>
    </message>
    <message>
        <source>Temperature air annular gap</source>
        <translation>Teplota vzduchu mezikruží</translation>
    </message>
    <message>
        <source>Dust emission referenced</source>
        <translation>Emise prachu přepočtené</translation>
    </message>
    <message>
        <source>Dust</source>
        <translation>Prach</translation>
    </message>
    <message>
        <source>Dust emission referenced uncertainty</source>
        <translation>Nejistota emisí prachu přepočtených</translation>
    </message>
    <message>
        <source>CO emission referenced uncertainty</source>
        <translation>Nejistota emisí CO přepočtených</translation>
    </message>
    <message>
        <source>O2 mean value (30sec)</source>
        <translation>Průměr O2 (30 s)</translation>
    </message>
    <message>
        <source>Ratio CO/CO2</source>
        <translation>Poměr CO/CO2</translation>
    </message>
    <message>
        <source>NO2 referenced</source>
        <translation>NO2 přepočtený</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Objem</translation>
    </message>
    <message>
        <source>O2 mean value</source>
        <translation>Průměr O2</translation>
    </message>
    <message>
        <source>CO mean value</source>
        <translation>Průměr CO</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>Heat quantity</source>
        <translation>Množství tepla</translation>
    </message>
    <message>
        <source>Heat flow</source>
        <translation>Tepelný tok</translation>
    </message>
    <message>
        <source>Acceleration x-direction</source>
        <translation>Zrychlení ve směru x</translation>
    </message>
    <message>
        <source>Acceleration y-direction</source>
        <translation>Zrychlení ve směru y</translation>
    </message>
    <message>
        <source>Acceleration z-direction</source>
        <translation>Zrychlení ve směru z</translation>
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
        <translation>Míra netěsnosti</translation>
    </message>
    <message>
        <source>Leakage</source>
        <translation>Množství úniku</translation>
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
        <translation>Tlak oleje</translation>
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
        <translation>Tlak (datové pole)</translation>
    </message>
    <message>
        <source>Efficiency net</source>
        <translation>Účinnost netto</translation>
    </message>
    <message>
        <source>Efficiency gross</source>
        <translation>Účinnost brutto</translation>
    </message>
    <message>
        <source>Efficiency Hs</source>
        <translation>Účinnost Hs</translation>
    </message>
    <message>
        <source>Efficiency Hs+</source>
        <translation>Účinnost Hs+</translation>
    </message>
    <message>
        <source>Settling time</source>
        <translation>Doba ustálení</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Doba měření</translation>
    </message>
    <message>
        <source>Measurement medium</source>
        <translation>Zkušební médium</translation>
    </message>
    <message>
        <source>Pipeline volume</source>
        <translation>Objem potrubí</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>Pressure sensor type</source>
        <translation>Typ snímače tlaku</translation>
    </message>
    <message>
        <source>Sensor ID</source>
        <translation>ID snímače</translation>
    </message>
    <message>
        <source>CO emission ref. minus uncertainty</source>
        <translation>Emise CO přep. minus nejistota</translation>
    </message>
    <message>
        <source>Dust mean value</source>
        <translation>Průměr prachu</translation>
    </message>
    <message>
        <source>Dust emission ref. minus uncertainty</source>
        <translation>Emise prachu přep. minus nejistota</translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation>Elektrická vodivost</translation>
    </message>
    <message>
        <source>Salinity</source>
        <translation>Salinita</translation>
    </message>
    <message>
        <source>Total dissolved solids – TDS</source>
        <translation>Rozpuštěné látky – TDS</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>CO2 mean value</source>
        <translation>Průměr CO2</translation>
    </message>
    <message>
        <source>NOx emission referenced</source>
        <translation>Emise NOx přepočtené</translation>
    </message>
    <message>
        <source>NOx emission ref. uncertainty</source>
        <translation>Nejistota emisí NOx přep.</translation>
    </message>
    <message>
        <source>Device producer</source>
        <translation>Výrobce přístroje</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Verze firmwaru</translation>
    </message>
    <message>
        <source>Firmware release date</source>
        <translation>Datum firmwaru</translation>
    </message>
    <message>
        <source>Factory ID</source>
        <translation>Výrobní ID</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Doba provozu</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Příští servis</translation>
    </message>
    <message>
        <source>Leasing end</source>
        <translation>Konec leasingu</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>MIN device ID</source>
        <translation>ID přístroje MIN</translation>
    </message>
    <message>
        <source>QORBs sens serial</source>
        <translation>Sériové č. QORBs sens</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Verze bootloaderu</translation>
    </message>
    <message>
        <source>Hardware revision</source>
        <translation>Revize hardwaru</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentář</translation>
    </message>
    <message>
        <source>Dataset main entry</source>
        <translation>Datový záznam hlavní položka</translation>
    </message>
    <message>
        <source>Dataset sub entry 1</source>
        <translation>Datový záznam podpoložka 1</translation>
    </message>
    <message>
        <source>Dataset sub entry 2</source>
        <translation>Datový záznam podpoložka 2</translation>
    </message>
    <message>
        <source>Dataset sub entry 3</source>
        <translation>Datový záznam podpoložka 3</translation>
    </message>
    <message>
        <source>Dataset sub entry 4</source>
        <translation>Datový záznam podpoložka 4</translation>
    </message>
    <message>
        <source>Dataset sub entry 5</source>
        <translation>Datový záznam podpoložka 5</translation>
    </message>
    <message>
        <source>Dataset sub entry 6</source>
        <translation>Datový záznam podpoložka 6</translation>
    </message>
    <message>
        <source>Dataset sub entry 7</source>
        <translation>Datový záznam podpoložka 7</translation>
    </message>
    <message>
        <source>NO2 mean value</source>
        <translation>Průměr NO2</translation>
    </message>
    <message>
        <source>NO mean value</source>
        <translation>Průměr NO</translation>
    </message>
    <message>
        <source>Water hardness</source>
        <translation>Tvrdost vody</translation>
    </message>
    <message>
        <source>Losses uncertainty</source>
        <translation>Nejistota komínové ztráty</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Proud</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Napětí</translation>
    </message>
    <message>
        <source>Heating time</source>
        <translation>Doba ohřevu</translation>
    </message>
    <message>
        <source>Switch-off time</source>
        <translation>Doba vypnutí</translation>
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
        <translation>Pitotův faktor</translation>
    </message>
    <message>
        <source>Pressure difference</source>
        <translation>Rozdíl tlaků</translation>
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
        <translation>průměrná hodnota</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceLabels</name>
    <message>
        <source>Manufacturer</source>
        <translation>Výrobce</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Přístroj</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Verze firmwaru</translation>
    </message>
    <message>
        <source>Firmware date</source>
        <translation>Datum firmwaru</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Fabrication number</source>
        <translation>Výrobní číslo</translation>
    </message>
    <message>
        <source>HW version</source>
        <translation>Verze HW</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Verze bootloaderu</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceMemory</name>
    <message>
        <source>The customer database &quot;%1&quot; cannot be written: %2</source>
        <translation>Databázi zákazníků „%1“ nelze zapsat: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>Složku „%1“ nelze vytvořit.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Složka „%1“ neexistuje.</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be read.</source>
        <translation>Databázi zákazníků „%1“ nelze načíst.</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: the file is damaged.</source>
        <translation>Blok paměti „%1“ není uveden: soubor je poškozen.</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: %2</source>
        <translation>Blok paměti „%1“ není uveden: %2</translation>
    </message>
    <message>
        <source>A measurement of the memory block &quot;%1&quot; is not listed: %2</source>
        <translation>Měření bloku paměti „%1“ není uvedeno: %2</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be kept as &quot;%2&quot;; nothing was written.</source>
        <translation>Databázi zákazníků „%1“ nelze zachovat jako „%2“; nic nebylo zapsáno.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceSettings</name>
    <message>
        <source>The saved device settings could not be read (%1). The default settings are used; the unreadable file was kept as %2.</source>
        <translation>Uložená nastavení přístroje nelze načíst (%1). Použijí se výchozí nastavení; nečitelný soubor byl zachován jako %2.</translation>
    </message>
    <message>
        <source>The saved validation values do not fit the validation table and were replaced by the defaults; the previous file was kept as %1.</source>
        <translation>Uložené validační hodnoty neodpovídají validační tabulce a byly nahrazeny výchozími; předchozí soubor byl zachován jako %1.</translation>
    </message>
    <message>
        <source>the application data folder is not set up</source>
        <translation>datová složka aplikace není nastavena</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 nelze uložit: %2</translation>
    </message>
    <message>
        <source>Could not keep a copy of %1 as %2</source>
        <translation>Kopii %1 nelze zachovat jako %2</translation>
    </message>
    <message>
        <source>The saved device settings are not fit for use: %1. The default settings are used with the entries that fit; the previous file was kept as %2.</source>
        <translation>Uložená nastavení přístroje nejsou použitelná: %1. Použijí se výchozí nastavení s vyhovujícími položkami; předchozí soubor byl zachován jako %2.</translation>
    </message>
    <message>
        <source>The device settings hold no entry &quot;%1&quot;; the values were not stored.</source>
        <translation>Nastavení přístroje neobsahují položku „%1“; hodnoty nebyly uloženy.</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is missing</source>
        <translation>chybí položka „%1“</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is there %2 times</source>
        <translation>položka „%1“ je uvedena %2krát</translation>
    </message>
    <message>
        <source>the number of the user fuel &quot;%1&quot; is not 1 to 6</source>
        <translation>číslo uživatelského paliva „%1“ není 1 až 6</translation>
    </message>
    <message>
        <source>the user fuel &quot;%1&quot; has an unknown fuel type</source>
        <translation>uživatelské palivo „%1“ má neznámý druh paliva</translation>
    </message>
    <message>
        <source>the service place is not a number of up to five digits</source>
        <translation>číslo servisního místa není číslo s nejvýše pěti číslicemi</translation>
    </message>
</context>
<context>
    <name>Tamvorin::Dongle</name>
    <message>
        <source>Dongle already connected</source>
        <translation>Dongle je již připojen</translation>
    </message>
    <message>
        <source>Can&apos;t connect to dongle</source>
        <translation>K donglu se nelze připojit</translation>
    </message>
    <message>
        <source>Connected to dongle</source>
        <translation>Připojeno k donglu</translation>
    </message>
    <message>
        <source>Dongle not connected</source>
        <translation>Dongle není připojen</translation>
    </message>
    <message>
        <source>Can&apos;t disconnect from dongle</source>
        <translation>Od donglu se nelze odpojit</translation>
    </message>
    <message>
        <source>Disconnected from dongle</source>
        <translation>Odpojeno od donglu</translation>
    </message>
    <message>
        <source>Can&apos;t write to dongle, dongle not connected</source>
        <translation>Do donglu nelze zapisovat, dongle není připojen</translation>
    </message>
    <message>
        <source>Writing to dongle failed</source>
        <translation>Zápis do donglu selhal</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ErrorType</name>
    <message>
        <source>No error</source>
        <translation>Žádná chyba</translation>
    </message>
    <message>
        <source>Access to local adapter not possible</source>
        <translation>Přístup k místnímu adaptéru není možný</translation>
    </message>
    <message>
        <source>Access to device not possible</source>
        <translation>Přístup k přístroji není možný</translation>
    </message>
    <message>
        <source>Received invalid data</source>
        <translation>Přijata neplatná data</translation>
    </message>
    <message>
        <source>There is already a connected device</source>
        <translation>Již je připojen jiný přístroj</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Přístroj není připojen</translation>
    </message>
    <message>
        <source>Interruption requested</source>
        <translation>Vyžádáno přerušení</translation>
    </message>
    <message>
        <source>Not implemented</source>
        <translation>Není implementováno</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Časový limit vypršel</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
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
        <translation>Lehký topný olej</translation>
    </message>
</context>
<context>
    <name>Tamvorin::GenericLabels</name>
    <message>
        <source>Comment</source>
        <translation>Komentář</translation>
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
        <translation>Příjmení</translation>
    </message>
    <message>
        <source>Customer signature</source>
        <translation>Podpis zákazníka</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Výsledek zkoušky</translation>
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
        <translation>Podlaží</translation>
    </message>
    <message>
        <source>Apartment</source>
        <translation>Byt</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Místnost</translation>
    </message>
    <message>
        <source>Heat generator</source>
        <translation>Zdroj tepla</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Doplňující informace</translation>
    </message>
    <message>
        <source>Location specific comment</source>
        <translation>Komentář k místu</translation>
    </message>
    <message>
        <source>Picture of Location</source>
        <translation>Obrázek místa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Measuring point</source>
        <translation>Měřicí místo</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Výsledek</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggedDataImportTask</name>
    <message>
        <source>Can&apos;t read file %1.</source>
        <translation>Soubor %1 nelze načíst.</translation>
    </message>
    <message>
        <source>File %1 has unexpected file format.</source>
        <translation>Soubor %1 má neočekávaný formát.</translation>
    </message>
    <message>
        <source>File %1 has unknown file format.</source>
        <translation>Soubor %1 má neznámý formát.</translation>
    </message>
    <message>
        <source>The link file of %1 ends early; the log processes after its end are not listed.</source>
        <translation>Soubor odkazů %1 končí předčasně; záznamy za jeho koncem nejsou uvedeny.</translation>
    </message>
    <message>
        <source>The file %1 ends early; only its readable part is shown.</source>
        <translation>Soubor %1 končí předčasně; zobrazena je jen jeho čitelná část.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfig</name>
    <message>
        <source>No configuration is chosen.</source>
        <translation>Není vybrána žádná konfigurace.</translation>
    </message>
    <message>
        <source>Give the configuration a name before saving it.</source>
        <translation>Před uložením konfiguraci pojmenujte.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfigApplication</name>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
    <message>
        <source>Alert on higher value</source>
        <translation>Alarm při vyšší hodnotě</translation>
    </message>
    <message>
        <source>Alert on lower value</source>
        <translation>Alarm při nižší hodnotě</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Automatic on selected date / time</source>
        <translation>Automaticky ve zvolené datum / čas</translation>
    </message>
    <message>
        <source>Automatic on higher value</source>
        <translation>Automaticky při vyšší hodnotě</translation>
    </message>
    <message>
        <source>Automatic on lower value</source>
        <translation>Automaticky při nižší hodnotě</translation>
    </message>
    <message>
        <source>Automatic after start duration</source>
        <translation>Automaticky po zpoždění startu</translation>
    </message>
    <message>
        <source>Automatic after duration</source>
        <translation>Automaticky po uplynutí doby</translation>
    </message>
    <message>
        <source>Storage full</source>
        <translation>Paměť plná</translation>
    </message>
    <message>
        <source>Ring buffer</source>
        <translation>Kruhová paměť</translation>
    </message>
    <message>
        <source>Low power</source>
        <translation>Úsporný režim</translation>
    </message>
    <message>
        <source>Normal power</source>
        <translation>Normální režim</translation>
    </message>
    <message>
        <source>With sound</source>
        <translation>Se zvukem</translation>
    </message>
    <message>
        <source>No sound</source>
        <translation>Bez zvuku</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfigExport</name>
    <message>
        <source>The profile has no sensor module.</source>
        <translation>Profil nemá žádný modul snímače.</translation>
    </message>
    <message>
        <source>The profile name must not contain &quot;=&quot;, &quot;;&quot; or a line break.</source>
        <translation>Název profilu nesmí obsahovat &quot;=&quot;, &quot;;&quot; ani zalomení řádku.</translation>
    </message>
    <message>
        <source>The start trigger needs a date and time.</source>
        <translation>Spouštěcí podmínka vyžaduje datum a čas.</translation>
    </message>
    <message>
        <source>The start trigger needs a measured value.</source>
        <translation>Spouštěcí podmínka vyžaduje naměřenou hodnotu.</translation>
    </message>
    <message>
        <source>The stop trigger needs a date and time.</source>
        <translation>Podmínka zastavení vyžaduje datum a čas.</translation>
    </message>
    <message>
        <source>The stop trigger needs a measured value.</source>
        <translation>Podmínka zastavení vyžaduje naměřenou hodnotu.</translation>
    </message>
    <message>
        <source>No logger storage is connected.</source>
        <translation>Není připojena žádná paměť dataloggeru.</translation>
    </message>
    <message>
        <source>No profile is chosen.</source>
        <translation>Není vybrán žádný profil.</translation>
    </message>
    <message>
        <source>The profile has no valid number.</source>
        <translation>Profil nemá platné číslo.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Složku %1 nelze vytvořit.</translation>
    </message>
    <message>
        <source>The profile could not be written to %1: %2</source>
        <translation>Profil nelze zapsat do %1: %2</translation>
    </message>
    <message>
        <source>The profile has no sensor module or no valid number.</source>
        <translation>Profil nemá modul snímače nebo platné číslo.</translation>
    </message>
    <message>
        <source>The folder %1 could not be deleted.</source>
        <translation>Složku %1 nelze smazat.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerExportCsvTask</name>
    <message>
        <source>No file name was given.</source>
        <translation>Nebyl zadán název souboru.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Složka %1 neexistuje.</translation>
    </message>
    <message>
        <source>The CSV file %1 could not be written: %2</source>
        <translation>Soubor CSV %1 nelze zapsat: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerStorage</name>
    <message>
        <source>The link file %1 cannot be read.</source>
        <translation>Soubor odkazů %1 nelze načíst.</translation>
    </message>
    <message>
        <source>The logged files %1 cannot be removed.</source>
        <translation>Soubory záznamu %1 nelze odstranit.</translation>
    </message>
    <message>
        <source>The link file %1 is read-only.</source>
        <translation>Soubor odkazů %1 je jen pro čtení.</translation>
    </message>
    <message>
        <source>The link file %1 cannot be written: %2</source>
        <translation>Soubor odkazů %1 nelze zapsat: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::M6150MeasurementApplication</name>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Paměť</translation>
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
        <translation>Zatěžovací zkouška</translation>
    </message>
    <message>
        <source>Pitot Measurement</source>
        <translation>Měření Pitotovou trubicí</translation>
    </message>
    <message>
        <source>Leakage Rate Measurement</source>
        <translation>Měření míry netěsnosti</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Leakproofing Test</source>
        <translation>Zkouška těsnosti</translation>
    </message>
    <message>
        <source>Fluegas</source>
        <translation>Spaliny</translation>
    </message>
    <message>
        <source>Paddle Wheel</source>
        <translation>Lopatkové kolo</translation>
    </message>
    <message>
        <source>Pressure Measurement</source>
        <translation>Měření tlaku</translation>
    </message>
    <message>
        <source>Pressure Loss</source>
        <translation>Tlaková ztráta</translation>
    </message>
    <message>
        <source>Zephlon Actual Value</source>
        <translation>Zephlon skutečná hodnota</translation>
    </message>
    <message>
        <source>Temperature Measurement</source>
        <translation>Měření teploty</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>Zephlon Interval Measurement</source>
        <translation>Zephlon intervalové měření</translation>
    </message>
    <message>
        <source>CO Ambient Measurement</source>
        <translation>Měření okolního CO</translation>
    </message>
    <message>
        <source>BImSchV Measurement</source>
        <translation>Měření dle BImSchV</translation>
    </message>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>Hledání úniku plynu</translation>
    </message>
    <message>
        <source>Draft Measurement</source>
        <translation>Měření tahu</translation>
    </message>
    <message>
        <source>O2/CO Measurement</source>
        <translation>Měření O2/CO</translation>
    </message>
    <message>
        <source>Legionella Measurement</source>
        <translation>Měření legionel</translation>
    </message>
    <message>
        <source>Gaspressure Measurement</source>
        <translation>Měření tlaku plynu</translation>
    </message>
    <message>
        <source>Boiler Calorimetry</source>
        <translation>Kalorimetrie kotle</translation>
    </message>
    <message>
        <source>Sensor Tag</source>
        <translation>Sensor Tag</translation>
    </message>
    <message>
        <source>Leakage Measurement</source>
        <translation>Měření úniku</translation>
    </message>
    <message>
        <source>UNI 10389 Average</source>
        <translation>UNI 10389 průměr</translation>
    </message>
    <message>
        <source>Dust Measurement</source>
        <translation>Měření prachu</translation>
    </message>
    <message>
        <source>OENORM</source>
        <translation>ÖNORM</translation>
    </message>
    <message>
        <source>Exhaustcheck Measurement</source>
        <translation>Kontrola spalinové cesty</translation>
    </message>
    <message>
        <source>Dust-Classify Measurement</source>
        <translation>Klasifikace prachu</translation>
    </message>
    <message>
        <source>Ventilation Loss</source>
        <translation>Ztráta větráním</translation>
    </message>
    <message>
        <source>4-Pa Test</source>
        <translation>Test 4 Pa</translation>
    </message>
    <message>
        <source>CO Decret</source>
        <translation>CO dekret</translation>
    </message>
    <message>
        <source>Surface Losses</source>
        <translation>Povrchové ztráty</translation>
    </message>
    <message>
        <source>Qorbs Switcher</source>
        <translation>Přepínač QORBs</translation>
    </message>
    <message>
        <source>VOC Measurement</source>
        <translation>Měření VOC</translation>
    </message>
    <message>
        <source>Humidity Measurement</source>
        <translation>Měření vlhkosti</translation>
    </message>
    <message>
        <source>Swiss METAS Measurement</source>
        <translation>Švýcarské měření METAS</translation>
    </message>
    <message>
        <source>Differential Temperature Measurement</source>
        <translation>Měření rozdílu teplot</translation>
    </message>
    <message>
        <source>CO2 Ambient Measurement</source>
        <translation>Měření okolního CO2</translation>
    </message>
    <message>
        <source>EC/pH Measurement</source>
        <translation>Měření vodivosti/pH</translation>
    </message>
    <message>
        <source>KORVASTACK R2 Measurement</source>
        <translation>Měření KORVASTACK R2</translation>
    </message>
    <message>
        <source>44. BImSchV Measurement</source>
        <translation>Měření dle 44. BImSchV</translation>
    </message>
    <message>
        <source>Fluegas measurement with mean values</source>
        <translation>Měření spalin s průměrnými hodnotami</translation>
    </message>
    <message>
        <source>Anode test</source>
        <translation>Test anody</translation>
    </message>
    <message>
        <source>Bacterial load measurement</source>
        <translation>Měření bakteriální zátěže</translation>
    </message>
    <message>
        <source>Refrigerant leakage measurement</source>
        <translation>Hledání úniku chladiva</translation>
    </message>
    <message>
        <source>UNI 10389-2</source>
        <translation>UNI 10389-2</translation>
    </message>
    <message>
        <source>Cisternax measurement</source>
        <translation>Měření Cisternax</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Combined measurement</source>
        <translation>Kombinované měření</translation>
    </message>
    <message>
        <source>External Sensor</source>
        <translation>Externí snímač</translation>
    </message>
</context>
<context>
    <name>Tamvorin::PdfReportRun</name>
    <message>
        <source>The reports folder %1 cannot be created.</source>
        <translation>Složku protokolů %1 nelze vytvořit.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ProjectManagement</name>
    <message>
        <source>Order</source>
        <translation>Zakázka</translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsFirmwareUpdater</name>
    <message>
        <source>The firmware file cannot be read.</source>
        <translation>Soubor firmwaru nelze načíst.</translation>
    </message>
    <message>
        <source>The firmware file is too large for a sensor module (%1 bytes, at most %2).</source>
        <translation>Soubor firmwaru je pro modul snímače příliš velký (%1 bajtů, nejvýše %2).</translation>
    </message>
    <message>
        <source>The firmware file is empty.</source>
        <translation>Soubor firmwaru je prázdný.</translation>
    </message>
    <message>
        <source>Starting firmware update</source>
        <translation>Spouští se aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Sending firmware data</source>
        <translation>Odesílají se data firmwaru</translation>
    </message>
    <message>
        <source>Firmware verification</source>
        <translation>Ověřování firmwaru</translation>
    </message>
    <message>
        <source>Firmware update complete</source>
        <translation>Aktualizace firmwaru dokončena</translation>
    </message>
    <message>
        <source>Firmware update aborted</source>
        <translation>Aktualizace firmwaru přerušena</translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsSensorStatusDescription</name>
    <message>
        <source>No Data</source>
        <translation>Žádná data</translation>
    </message>
    <message>
        <source>Data OK</source>
        <translation>Data v pořádku</translation>
    </message>
    <message>
        <source>AD Converter Error</source>
        <translation>Chyba A/D převodníku</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Chyba komunikace</translation>
    </message>
    <message>
        <source>Cable Defect</source>
        <translation>Vadný kabel</translation>
    </message>
    <message>
        <source>Cable Shortened</source>
        <translation>Zkrat kabelu</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Chybí hodnota</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Zahřívání</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Přetečení</translation>
    </message>
    <message>
        <source>Underflow</source>
        <translation>Podtečení</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Mimo rozsah</translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation>Slabá baterie</translation>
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
        <translation>Úhel náklonu</translation>
    </message>
    <message>
        <source>Tilt Angle Error</source>
        <translation>Chyba úhlu náklonu</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportRenderer</name>
    <message>
        <source>The report data file %1 is missing.</source>
        <translation>Datový soubor protokolu %1 chybí.</translation>
    </message>
    <message>
        <source>The report data file %1 cannot be read: %2</source>
        <translation>Datový soubor protokolu %1 nelze načíst: %2</translation>
    </message>
    <message>
        <source>The report data file %1 is damaged: %2</source>
        <translation>Datový soubor protokolu %1 je poškozen: %2</translation>
    </message>
    <message>
        <source>Only report templates from files can be rendered.</source>
        <translation>Vykreslit lze pouze šablony protokolů ze souborů.</translation>
    </message>
    <message>
        <source>No report template was given.</source>
        <translation>Nebyla zadána šablona protokolu.</translation>
    </message>
    <message>
        <source>The report template %1 is missing.</source>
        <translation>Šablona protokolu %1 chybí.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: %2</source>
        <translation>Šablonu protokolu %1 nelze načíst: %2</translation>
    </message>
    <message>
        <source>The report template %1 is damaged: %2</source>
        <translation>Šablona protokolu %1 je poškozena: %2</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: %2</source>
        <translation>Soubor PDF %1 nelze zapsat: %2</translation>
    </message>
    <message>
        <source>The page header and footer of %1 leave no room for the report.</source>
        <translation>Záhlaví a zápatí stránky %1 nenechávají pro protokol žádné místo.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation>Soubor PDF %1 nelze zapsat.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportTemplate</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Řádek %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a size for %2.</source>
        <translation>&quot;%1&quot; není velikost pro %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not name a parameter or a column.</source>
        <translation>&quot;%1&quot; neoznačuje parametr ani sloupec.</translation>
    </message>
    <message>
        <source>Unknown condition &quot;%1&quot;.</source>
        <translation>Neznámá podmínka &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Conditions are nested too deeply.</source>
        <translation>Podmínky jsou vnořeny příliš hluboko.</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in a row.</source>
        <translation>Neznámý prvek &quot;%1&quot; v řádku.</translation>
    </message>
    <message>
        <source>Expected a row, found &quot;%1&quot;.</source>
        <translation>Očekáván řádek, nalezeno &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The template is empty.</source>
        <translation>Šablona je prázdná.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Řádek %1, sloupec %2: %3</translation>
    </message>
    <message>
        <source>This is not a report template.</source>
        <translation>Toto není šablona protokolu.</translation>
    </message>
    <message>
        <source>The font size must be above zero.</source>
        <translation>Velikost písma musí být větší než nula.</translation>
    </message>
    <message>
        <source>A table needs a datasource and a detail.</source>
        <translation>Tabulka potřebuje zdroj dat a řádek detailu.</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in the body.</source>
        <translation>Neznámý prvek &quot;%1&quot; v těle protokolu.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportXmlDataController</name>
    <message>
        <source>Measurement date</source>
        <translation>Datum měření</translation>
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
        <translation>prům.</translation>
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
        <translation>Servisní firma</translation>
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
        <translation>Příloha</translation>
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
        <translation>Informace o měřicím přístroji</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Grafy</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Místo</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>Measurement Protocol</source>
        <translation>Protokol o měření</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Servisní firma</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Souhrn</translation>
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
        <translation>Klient odmítnut, původ není povolen: %1</translation>
    </message>
    <message>
        <source>Client refused, max. clients connected: %1</source>
        <translation>Klient odmítnut, připojen max. počet klientů: %1</translation>
    </message>
    <message>
        <source>Max. clients connected: %1</source>
        <translation>Připojen max. počet klientů: %1</translation>
    </message>
    <message>
        <source>New client connected: %1</source>
        <translation>Připojen nový klient: %1</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Zpráva: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Message too large, connection closed: %1</source>
        <translation>Zpráva příliš velká, připojení ukončeno: %1</translation>
    </message>
    <message>
        <source>Client disconnected: %1</source>
        <translation>Klient odpojen: %1</translation>
    </message>
    <message>
        <source>Resume accepting clients: %1</source>
        <translation>Klienti se opět přijímají: %1</translation>
    </message>
    <message>
        <source>Client does not read, connection closed: %1</source>
        <translation>Klient nečte, připojení ukončeno: %1</translation>
    </message>
    <message>
        <source>Client idle, connection closed: %1</source>
        <translation>Klient nečinný, připojení ukončeno: %1</translation>
    </message>
</context>
<context>
    <name>TamvorinApplication</name>
    <message>
        <source>Companion program for portable measuring instruments.</source>
        <translation>Doprovodný program pro přenosné měřicí přístroje.</translation>
    </message>
    <message>
        <source>Quit as soon as the window shows its first frame.</source>
        <translation>Ukončit, jakmile okno zobrazí první snímek.</translation>
    </message>
    <message>
        <source>Switch the Demo transport on (demo instruments).</source>
        <translation>Zapnout demo připojení (demo přístroje).</translation>
    </message>
    <message>
        <source>Show the library&apos;s other applets, for analysers and sensor modules alike.</source>
        <translation>Zobrazit další applety knihovny, pro analyzátory i moduly snímačů.</translation>
    </message>
    <message>
        <source>Database use of the library view: -1 none, 0 measurement collections, 1 project management.</source>
        <translation>Použití databáze v zobrazení knihovny: -1 žádné, 0 sbírky měření, 1 správa projektů.</translation>
    </message>
    <message>
        <source>--db-usage-mode takes -1, 0 or 1, not &quot;%1&quot;.</source>
        <translation>--db-usage-mode přijímá -1, 0 nebo 1, ne &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--db-usage-mode applies to the library view only (--library-view); it is ignored.</source>
        <translation>--db-usage-mode platí jen pro zobrazení knihovny (--library-view); ignoruje se.</translation>
    </message>
</context>
<context>
    <name>TamvorinApplication::TamvorinLinkController</name>
    <message>
        <source>Companion program for the portable measuring instruments of Quelvaris: live values, data logger, instrument memory, instrument settings and firmware updates.</source>
        <translation>Doprovodný program pro přenosné měřicí přístroje Quelvaris: aktuální hodnoty, datalogger, paměť přístroje, nastavení přístroje a aktualizace firmwaru.</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databáze</translation>
    </message>
    <message>
        <source>The database could not be opened.</source>
        <translation>Databázi nelze otevřít.</translation>
    </message>
    <message>
        <source>Customers, locations and measurements can neither be shown nor stored until the problem is solved. If it persists, contact support by e-mail.</source>
        <translation>Zákazníky, místa a měření nelze zobrazit ani uložit, dokud nebude problém vyřešen. Pokud přetrvává, kontaktujte podporu e-mailem.</translation>
    </message>
    <message>
        <source>The database file could not be read completely and was replaced.</source>
        <translation>Soubor databáze nelze zcela načíst a byl nahrazen.</translation>
    </message>
    <message>
        <source>The previous file was kept at %1.</source>
        <translation>Předchozí soubor byl zachován v %1.</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Datová složka</translation>
    </message>
    <message>
        <source>The data folder of the program cannot be written.</source>
        <translation>Do datové složky programu nelze zapisovat.</translation>
    </message>
    <message>
        <source>Measurements, customers, settings and exports cannot be saved until it can be written.</source>
        <translation>Měření, zákazníky, nastavení a exporty nelze uložit, dokud do ní nebude možné zapisovat.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Soubory</translation>
    </message>
    <message>
        <source>Files of the program could not be read and were replaced by the files supplied with it.</source>
        <translation>Soubory programu nelze načíst a byly nahrazeny soubory dodanými s programem.</translation>
    </message>
    <message>
        <source>The unreadable files were kept:</source>
        <translation>Nečitelné soubory byly zachovány:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Nastavení nelze uložit.</translation>
    </message>
    <message>
        <source>The previous settings were kept. Make room on the drive and change the setting again.</source>
        <translation>Předchozí nastavení byla zachována. Uvolněte místo na disku a změňte nastavení znovu.</translation>
    </message>
    <message>
        <source>The settings file could not be read and was written anew.</source>
        <translation>Soubor nastavení nelze načíst a byl zapsán znovu.</translation>
    </message>
    <message>
        <source>The unreadable file was kept at %1.</source>
        <translation>Nečitelný soubor byl zachován v %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Applet</name>
    <message>
        <source>Page</source>
        <translation>Stránka</translation>
    </message>
    <message>
        <source>Show connections</source>
        <translation>Zobrazit připojení</translation>
    </message>
    <message>
        <source>Incompatible measurement device</source>
        <translation>Nekompatibilní měřicí přístroj</translation>
    </message>
    <message>
        <source>The currently connected measurement device is incompatible with this applet.</source>
        <translation>Aktuálně připojený měřicí přístroj není s tímto appletem kompatibilní.</translation>
    </message>
    <message>
        <source>Please connect with a compatible measurement device.</source>
        <translation>Připojte kompatibilní měřicí přístroj.</translation>
    </message>
    <message>
        <source>Change applet</source>
        <translation>Změnit applet</translation>
    </message>
    <message>
        <source>Show Connection Menu</source>
        <translation>Zobrazit menu připojení</translation>
    </message>
    <message>
        <source>No instrument connected</source>
        <translation>Přístroj nepřipojen</translation>
    </message>
    <message>
        <source>Connect an instrument on the Connections page.</source>
        <translation>Připojte přístroj na stránce „Připojení“.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerBase</name>
    <message>
        <source>No Restrictions</source>
        <translation>Bez omezení</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Měření</translation>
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
        <translation>Formát exportu %1 není implementován.</translation>
    </message>
    <message>
        <source>The report cannot be created before the applet is ready.</source>
        <translation>Protokol nelze vytvořit, dokud applet není připraven.</translation>
    </message>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>Soubor CSV nelze exportovat, dokud applet není připraven.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>Soubor CSV nelze zapsat do %1.</translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation>zaznamenana_data</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Zaznamenaná naměřená data %1</translation>
    </message>
    <message>
        <source>Exported file doesn&apos;t contain any measurement data.</source>
        <translation>Exportovaný soubor neobsahuje žádná naměřená data.</translation>
    </message>
    <message>
        <source>Please start recording a graph to get a non-empty CSV export file.</source>
        <translation>Spusťte záznam grafu, abyste získali neprázdný soubor CSV.</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Soubor nelze uložit: %1</translation>
    </message>
    <message>
        <source>Nothing has been exported yet.</source>
        <translation>Zatím nebylo nic exportováno.</translation>
    </message>
    <message>
        <source>The PDF report could not be created.</source>
        <translation>Protokol PDF nelze vytvořit.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1: %2.</source>
        <translation>Soubor CSV nelze zapsat do %1: %2.</translation>
    </message>
    <message>
        <source>The PDF report was saved, but it could not be opened: %1</source>
        <translation>Protokol PDF byl uložen, ale nelze jej otevřít: %1</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>v systému není program pro soubory PDF.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerM6150</name>
    <message>
        <source>M4150 R2 series</source>
        <translation>Řada M4150 R2</translation>
    </message>
    <message>
        <source>The measurement cannot be exported before the applet is ready.</source>
        <translation>Měření nelze exportovat, dokud applet není připraven.</translation>
    </message>
    <message>
        <source>Export format %1 is not available in this version of the program.</source>
        <translation>Formát exportu %1 není v této verzi programu k dispozici.</translation>
    </message>
    <message>
        <source>The XML file could not be written to %1.</source>
        <translation>Soubor XML nelze zapsat do %1.</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>mereni</translation>
    </message>
    <message>
        <source>Measurement %1</source>
        <translation>Měření %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Měření</translation>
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
        <translation>Měřicí přístroje QORBs</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletStatusView</name>
    <message>
        <source>Show Connection Menu</source>
        <translation>Zobrazit menu připojení</translation>
    </message>
    <message>
        <source>Applet Status</source>
        <translation>Stav appletu</translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation>Přístroj připojen</translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation>Přístroj nepřipojen</translation>
    </message>
    <message>
        <source>Reading device data</source>
        <translation>Čtou se data přístroje</translation>
    </message>
    <message>
        <source>Device compatible</source>
        <translation>Přístroj kompatibilní</translation>
    </message>
    <message>
        <source>Device not compatible</source>
        <translation>Přístroj není kompatibilní</translation>
    </message>
    <message>
        <source>Received measurement data</source>
        <translation>Naměřená data přijata</translation>
    </message>
    <message>
        <source>Reading measurement data</source>
        <translation>Čtou se naměřená data</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Application</name>
    <message>
        <source>Connections</source>
        <translation>Připojení</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>Applety</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Starting compatible applet</source>
        <translation>Spouští se kompatibilní applet</translation>
    </message>
    <message>
        <source>Showing compatible applets</source>
        <translation>Zobrazují se kompatibilní applety</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Ovládání přístroje</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informace o přístroji</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Výběr</translation>
    </message>
    <message>
        <source>Unknown Applet</source>
        <translation>Neznámý applet</translation>
    </message>
    <message>
        <source>Changing to connections applet</source>
        <translation>Přechod na applet Připojení</translation>
    </message>
    <message>
        <source>Leaving Applet</source>
        <translation>Opuštění appletu</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Vyloučení odpovědnosti</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Missing media permissions</source>
        <translation>Chybí oprávnění k médiím</translation>
    </message>
    <message>
        <source>Checking for new software version</source>
        <translation>Hledá se nová verze softwaru</translation>
    </message>
    <message>
        <source>Checking for new version failed</source>
        <translation>Hledání nové verze selhalo</translation>
    </message>
    <message>
        <source>Software is up to date</source>
        <translation>Software je aktuální</translation>
    </message>
    <message>
        <source>New version for %1 available: %2</source>
        <translation>Je k dispozici nová verze pro %1: %2</translation>
    </message>
    <message>
        <source>Click on the following link to download the new version from the internet:</source>
        <translation>Kliknutím na následující odkaz stáhnete novou verzi z internetu:</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Aktualizace k dispozici</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Předchozí stránka</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Další stránka</translation>
    </message>
    <message>
        <source>A measurement is running or has not been stored. Quit anyway? Data that has not been stored will be lost.</source>
        <translation>Probíhá měření nebo nebylo uloženo. Přesto ukončit? Neuložená data budou ztracena.</translation>
    </message>
    <message>
        <source>Widen the applet list</source>
        <translation>Rozšířit seznam appletů</translation>
    </message>
    <message>
        <source>Narrow the applet list</source>
        <translation>Zúžit seznam appletů</translation>
    </message>
    <message>
        <source>Show or hide the applet list</source>
        <translation>Zobrazit nebo skrýt seznam appletů</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Další akce</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Sdílet</translation>
    </message>
    <message>
        <source>Project management</source>
        <translation>Správa projektů</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>Uložená měření</translation>
    </message>
    <message>
        <source>Do you really want to leave the current applet?</source>
        <translation>Opravdu chcete opustit aktuální applet?</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Všechna neuložená data budou ztracena.</translation>
    </message>
    <message>
        <source>Do you really want to quit the application?</source>
        <translation>Opravdu chcete ukončit aplikaci?</translation>
    </message>
    <message>
        <source>The app is not allowed to use the media gallery.</source>
        <translation>Aplikace nemá povolen přístup ke galerii médií.</translation>
    </message>
    <message>
        <source>The media gallery is used to choose custom logos or images.</source>
        <translation>Galerie médií slouží k výběru vlastních log nebo obrázků.</translation>
    </message>
    <message>
        <source>Do you want to change media permissions in app settings?</source>
        <translation>Chcete změnit oprávnění k médiím v nastavení aplikace?</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Ochrana osobních údajů</translation>
    </message>
    <message>
        <source>Error loading image</source>
        <translation>Chyba při načítání obrázku</translation>
    </message>
    <message>
        <source>App could not load image from gallery.</source>
        <translation>Aplikace nemohla načíst obrázek z galerie.</translation>
    </message>
    <message>
        <source>Please check permissions in app settings.</source>
        <translation>Zkontrolujte oprávnění v nastavení aplikace.</translation>
    </message>
    <message>
        <source>Disconnect the analyser on the Connections page first</source>
        <translation>Nejprve odpojte analyzátor na stránce „Připojení“</translation>
    </message>
    <message>
        <source>Not available at the moment</source>
        <translation>Momentálně není k dispozici</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Sunlight</source>
        <translation>Slunce</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Zataženo</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Žárovka</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ApplicationController</name>
    <message>
        <source>No report was created: reports are made from a measurement applet.</source>
        <translation>Nebyl vytvořen žádný protokol: protokoly se vytvářejí z měřicího appletu.</translation>
    </message>
    <message>
        <source>There is no report %1.</source>
        <translation>Protokol %1 neexistuje.</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>v systému není program pro soubory PDF.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ButtonTips</name>
    <message>
        <source>Previous file</source>
        <translation>Předchozí soubor</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Další soubor</translation>
    </message>
    <message>
        <source>Undo the changes</source>
        <translation>Vrátit změny zpět</translation>
    </message>
    <message>
        <source>Clear the log</source>
        <translation>Vymazat protokol</translation>
    </message>
    <message>
        <source>Copy the log</source>
        <translation>Kopírovat protokol</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Remove from the collection</source>
        <translation>Odebrat ze sbírky</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Choose from the list</source>
        <translation>Vybrat ze seznamu</translation>
    </message>
    <message>
        <source>New customer</source>
        <translation>Nový zákazník</translation>
    </message>
    <message>
        <source>Edit or save</source>
        <translation>Upravit nebo uložit</translation>
    </message>
    <message>
        <source>New location</source>
        <translation>Nové místo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Remove the graph</source>
        <translation>Odebrat graf</translation>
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
        <translation>Vybrat datum</translation>
    </message>
    <message>
        <source>Choose the time</source>
        <translation>Vybrat čas</translation>
    </message>
    <message>
        <source>Choose the duration</source>
        <translation>Vybrat dobu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Use this entry</source>
        <translation>Použít tento záznam</translation>
    </message>
    <message>
        <source>Edit the rooms</source>
        <translation>Upravit místnosti</translation>
    </message>
    <message>
        <source>Select entries</source>
        <translation>Vybrat záznamy</translation>
    </message>
    <message>
        <source>Add an entry</source>
        <translation>Přidat záznam</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Delete the selected entries</source>
        <translation>Smazat vybrané záznamy</translation>
    </message>
    <message>
        <source>Show or hide</source>
        <translation>Zobrazit nebo skrýt</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Nastavení kamery</translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation>Zobrazit obrázek</translation>
    </message>
    <message>
        <source>Close the camera</source>
        <translation>Zavřít kameru</translation>
    </message>
    <message>
        <source>Take a picture</source>
        <translation>Vyfotit</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Předchozí měsíc</translation>
    </message>
    <message>
        <source>Choose the year</source>
        <translation>Vybrat rok</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Další měsíc</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>Odebrat obrázek</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Use this picture</source>
        <translation>Použít tento obrázek</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ChartView</name>
    <message>
        <source>Measurement values</source>
        <translation>Naměřené hodnoty</translation>
    </message>
    <message>
        <source>No values selected</source>
        <translation>Žádné vybrané hodnoty</translation>
    </message>
    <message>
        <source>Measurement range</source>
        <translation>Rozsah měření</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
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
        <translation>Interval měření</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 sekunda</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 sekund</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuta</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minut</translation>
    </message>
    <message>
        <source>Maximum measurement duration</source>
        <translation>Maximální doba měření</translation>
    </message>
    <message>
        <source>Maximum number of measurements shown</source>
        <translation>Max. počet zobrazených hodnot</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graf</translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation>Nastavení grafu</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Zobrazit rozšířená nastavení</translation>
    </message>
    <message>
        <source>Y-axis</source>
        <translation>Osa Y</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Žádná data</translation>
    </message>
    <message>
        <source>Select value</source>
        <translation>Vybrat hodnotu</translation>
    </message>
    <message>
        <source>Autoscaling</source>
        <translation>Automatické měřítko</translation>
    </message>
    <message>
        <source>Configure graph views</source>
        <translation>Nastavit zobrazení grafů</translation>
    </message>
    <message>
        <source>Configuration y-axis 1</source>
        <translation>Nastavení osy Y 1</translation>
    </message>
    <message>
        <source>Configuration y-axis</source>
        <translation>Nastavení osy Y</translation>
    </message>
    <message>
        <source>Configuration y-axis 2</source>
        <translation>Nastavení osy Y 2</translation>
    </message>
    <message>
        <source>Configuration for graph </source>
        <translation>Nastavení pro graf </translation>
    </message>
    <message>
        <source>Add graph</source>
        <translation>Přidat graf</translation>
    </message>
    <message>
        <source>General configuration</source>
        <translation>Obecná nastavení</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Obecné volby</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Rozšířený režim</translation>
    </message>
    <message>
        <source>Automatic scaling</source>
        <translation>Automatické měřítko</translation>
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
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Žádná hodnota</translation>
    </message>
    <message>
        <source>Show no value on this axis</source>
        <translation>Na této ose nezobrazovat žádnou hodnotu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show the values at the marker</source>
        <translation>Zobrazit hodnoty u značky</translation>
    </message>
    <message>
        <source>Show two graphs on the page</source>
        <translation>Zobrazit na stránce dva grafy</translation>
    </message>
    <message>
        <source>The values are fixed while a measurement is recorded and after it. &quot;Reset&quot; on the graph page lets you choose them again.</source>
        <translation>Během záznamu měření a po něm jsou hodnoty pevné. Tlačítkem „Obnovit“ na stránce grafu je lze znovu zvolit.</translation>
    </message>
    <message>
        <source>Axis settings: values shown and range</source>
        <translation>Nastavení os: zobrazené hodnoty a rozsah</translation>
    </message>
    <message>
        <source>The interval cannot change while a measurement is recorded.</source>
        <translation>Během záznamu měření nelze interval změnit.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Collection</name>
    <message>
        <source>Measurement collections</source>
        <translation>Sbírky měření</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Načítání...</translation>
    </message>
    <message>
        <source>No measurement data available</source>
        <translation>Nejsou k dispozici žádná naměřená data</translation>
    </message>
    <message>
        <source>Project Management</source>
        <translation>Správa projektů</translation>
    </message>
    <message>
        <source>Fill in %1 and save</source>
        <translation>Vyplňte %1 a uložte</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>Uložená měření</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Souhrn</translation>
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
        <translation>Kompatibilní měřicí přístroje</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ConnectionControl</name>
    <message>
        <source>Connection types</source>
        <translation>Typy připojení</translation>
    </message>
    <message>
        <source>Auto connect</source>
        <translation>Automaticky připojit</translation>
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
        <translation>Řešení problémů s připojením</translation>
    </message>
    <message>
        <source>Activate Bluetooth on your computer</source>
        <translation>Zapněte Bluetooth v počítači</translation>
    </message>
    <message>
        <source>Please check whether Bluetooth is switched on in the system settings of your computer and whether a Bluetooth adapter is present.</source>
        <translation>Zkontrolujte, zda je Bluetooth zapnuto v nastavení systému počítače a zda je k dispozici adaptér Bluetooth.</translation>
    </message>
    <message>
        <source>The app is using Bluetooth LE to communicate with your measurement device.</source>
        <translation>Aplikace komunikuje s měřicím přístrojem přes Bluetooth LE.</translation>
    </message>
    <message>
        <source>Activate connection type &quot;Bluetooth LE&quot; in the app</source>
        <translation>Aktivujte v aplikaci typ připojení „Bluetooth LE“</translation>
    </message>
    <message>
        <source>Please check whether you have marked the &quot;Bluetooth LE&quot; checkbox in the &quot;Connection types&quot; settings in the app.</source>
        <translation>Zkontrolujte, zda je v nastavení „Typy připojení“ v aplikaci zaškrtnuto políčko „Bluetooth LE“.</translation>
    </message>
    <message>
        <source>Allow access to Bluetooth and the USB dongle</source>
        <translation>Povolte přístup k Bluetooth a USB donglu</translation>
    </message>
    <message>
        <source>On Linux the Bluetooth service (BlueZ) must be running, and your user needs read and write access to the device files of the USB dongle and the serial ports:</source>
        <translation>V Linuxu musí běžet služba Bluetooth (BlueZ) a váš uživatel potřebuje přístup pro čtení a zápis k souborům zařízení USB donglu a sériových portů:</translation>
    </message>
    <message>
        <source>The Bluetooth service is started with &quot;systemctl start bluetooth&quot;.</source>
        <translation>Služba Bluetooth se spouští příkazem „systemctl start bluetooth“.</translation>
    </message>
    <message>
        <source>The USB dongle is a &quot;/dev/hidraw&quot; device; ask your administrator for a udev rule that lets your user use it.</source>
        <translation>USB dongle je zařízení „/dev/hidraw“; požádejte správce o pravidlo udev, které vašemu uživateli umožní jej používat.</translation>
    </message>
    <message>
        <source>Serial ports need membership of the group &quot;dialout&quot;.</source>
        <translation>Sériové porty vyžadují členství ve skupině „dialout“.</translation>
    </message>
    <message>
        <source>Further troubleshooting</source>
        <translation>Další pomoc</translation>
    </message>
    <message>
        <source>If the app still doesn&apos;t find or doesn&apos;t connect to your measurement device:</source>
        <translation>Pokud aplikace měřicí přístroj stále nenajde nebo se k němu nepřipojí:</translation>
    </message>
    <message>
        <source>Unpair (&quot;Remove&quot;) your measurement device in the Bluetooth settings of your operating system.</source>
        <translation>Zrušte spárování („Odebrat“) měřicího přístroje v nastavení Bluetooth operačního systému.</translation>
    </message>
    <message>
        <source>Switch the measurement device off and on again and press &quot;Reset connections&quot;.</source>
        <translation>Vypněte a znovu zapněte měřicí přístroj a stiskněte „Resetovat připojení“.</translation>
    </message>
    <message>
        <source>Reinstall this app.</source>
        <translation>Přeinstalujte tuto aplikaci.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInput</name>
    <message>
        <source>Search Customers</source>
        <translation>Hledat zákazníky</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Please fill in all required customer information before you add a new customer!</source>
        <translation>Před přidáním nového zákazníka vyplňte všechny povinné údaje zákazníka!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Přepsat</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current customer?</source>
        <translation>Opravdu chcete přepsat aktuálního zákazníka?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Do you want to create a new customer?</source>
        <translation>Chcete vytvořit nového zákazníka?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Do you want to edit current selected customer?</source>
        <translation>Chcete upravit vybraného zákazníka?</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>Chcete vrátit aktuální změny?</translation>
    </message>
    <message>
        <source>Customer %1 updated!</source>
        <translation>Zákazník %1 aktualizován!</translation>
    </message>
    <message>
        <source>Customer %1 added!</source>
        <translation>Zákazník %1 přidán!</translation>
    </message>
    <message>
        <source>Customer %1 %2 selected!</source>
        <translation>Zákazník %1 %2 vybrán!</translation>
    </message>
    <message>
        <source>Choose Customer</source>
        <translation>Vybrat zákazníka</translation>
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
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputInterface</name>
    <message>
        <source>The customer could not be saved.</source>
        <translation>Zákazníka nelze uložit.</translation>
    </message>
    <message>
        <source>The changes to the customer could not be saved.</source>
        <translation>Změny zákazníka nelze uložit.</translation>
    </message>
    <message>
        <source>The customer could not be deleted.</source>
        <translation>Zákazníka nelze smazat.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputSection</name>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>Chcete vrátit aktuální změny?</translation>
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
        <translation>Soubor CSV nelze exportovat, dokud applet není připraven.</translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation>zaznamenana_data</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Zaznamenaná naměřená data %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Měření</translation>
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
        <translation>Vybrat QORBs sens</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 sekunda</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 sekund</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuta</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minut</translation>
    </message>
    <message>
        <source>Logger profile name</source>
        <translation>Název profilu dataloggeru</translation>
    </message>
    <message>
        <source>Logger interval for measurements</source>
        <translation>Interval měření dataloggeru</translation>
    </message>
    <message>
        <source>Unit for %1</source>
        <translation>Jednotka pro %1</translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation>Režim úložiště</translation>
    </message>
    <message>
        <source>Power mode</source>
        <translation>Režim napájení</translation>
    </message>
    <message>
        <source>Notification for alert</source>
        <translation>Upozornění na alarm</translation>
    </message>
    <message>
        <source>Start trigger</source>
        <translation>Spouštěcí podmínka</translation>
    </message>
    <message>
        <source>Start trigger measurement value</source>
        <translation>Naměřená hodnota spouštěcí podmínky</translation>
    </message>
    <message>
        <source>Start trigger auto start date</source>
        <translation>Datum automatického startu</translation>
    </message>
    <message>
        <source>Start trigger auto start value higher</source>
        <translation>Automatický start při vyšší hodnotě</translation>
    </message>
    <message>
        <source>Start trigger auto start value lower</source>
        <translation>Automatický start při nižší hodnotě</translation>
    </message>
    <message>
        <source>Stop trigger</source>
        <translation>Podmínka zastavení</translation>
    </message>
    <message>
        <source>Stop trigger measurement value</source>
        <translation>Naměřená hodnota podmínky zastavení</translation>
    </message>
    <message>
        <source>Stop trigger auto stop duration</source>
        <translation>Automatické zastavení po době</translation>
    </message>
    <message>
        <source>Stop trigger auto stop date</source>
        <translation>Datum automatického zastavení</translation>
    </message>
    <message>
        <source>Stop trigger auto start value higher</source>
        <translation>Automatické zastavení při vyšší hodnotě</translation>
    </message>
    <message>
        <source>Stop trigger auto stop value lower</source>
        <translation>Automatické zastavení při nižší hodnotě</translation>
    </message>
    <message>
        <source>Alert trigger</source>
        <translation>Podmínka alarmu</translation>
    </message>
    <message>
        <source>Alert trigger measurement value</source>
        <translation>Naměřená hodnota podmínky alarmu</translation>
    </message>
    <message>
        <source>Alert trigger value higher</source>
        <translation>Alarm při vyšší hodnotě</translation>
    </message>
    <message>
        <source>Alert trigger value lower</source>
        <translation>Alarm při nižší hodnotě</translation>
    </message>
    <message>
        <source>QORBs sens</source>
        <translation>QORBs sens</translation>
    </message>
    <message>
        <source>Measurement program</source>
        <translation>Program měření</translation>
    </message>
    <message>
        <source>Measurement values</source>
        <translation>Naměřené hodnoty</translation>
    </message>
    <message>
        <source>Select alert trigger</source>
        <translation>Vybrat podmínku alarmu</translation>
    </message>
    <message>
        <source>Configure alert trigger</source>
        <translation>Nastavit podmínku alarmu</translation>
    </message>
    <message>
        <source>Select measurement value</source>
        <translation>Vybrat naměřenou hodnotu</translation>
    </message>
    <message>
        <source>Alert on value higher</source>
        <translation>Alarm při vyšší hodnotě</translation>
    </message>
    <message>
        <source>Alert on value lower</source>
        <translation>Alarm při nižší hodnotě</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Obecná nastavení</translation>
    </message>
    <message>
        <source>General logger settings</source>
        <translation>Obecná nastavení dataloggeru</translation>
    </message>
    <message>
        <source>Unit selection of measurement values</source>
        <translation>Výběr jednotek naměřených hodnot</translation>
    </message>
    <message>
        <source>Select unit for %1</source>
        <translation>Vybrat jednotku pro %1</translation>
    </message>
    <message>
        <source>QORBs device operation modes</source>
        <translation>Provozní režimy zařízení QORBs</translation>
    </message>
    <message>
        <source>Select storage mode</source>
        <translation>Vybrat režim ukládání</translation>
    </message>
    <message>
        <source>Select power mode</source>
        <translation>Vybrat režim napájení</translation>
    </message>
    <message>
        <source>Select alert notification</source>
        <translation>Vybrat upozornění na alarm</translation>
    </message>
    <message>
        <source>Select start trigger</source>
        <translation>Vybrat spouštěcí podmínku</translation>
    </message>
    <message>
        <source>Configure start trigger</source>
        <translation>Nastavit spouštěcí podmínku</translation>
    </message>
    <message>
        <source>Logger auto start date</source>
        <translation>Datum automatického startu dataloggeru</translation>
    </message>
    <message>
        <source>Logger auto start time</source>
        <translation>Čas automatického startu dataloggeru</translation>
    </message>
    <message>
        <source>Start log on value higher</source>
        <translation>Spustit záznam při vyšší hodnotě</translation>
    </message>
    <message>
        <source>Start log on value lower</source>
        <translation>Spustit záznam při nižší hodnotě</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Nastavit čas</translation>
    </message>
    <message>
        <source>Select stop trigger</source>
        <translation>Vybrat podmínku zastavení</translation>
    </message>
    <message>
        <source>Configure stop trigger</source>
        <translation>Nastavit podmínku zastavení</translation>
    </message>
    <message>
        <source>Stop log after duration (max 150 h)</source>
        <translation>Ukončit záznam po době (max. 150 h)</translation>
    </message>
    <message>
        <source>Logger auto stop date</source>
        <translation>Datum automatického zastavení dataloggeru</translation>
    </message>
    <message>
        <source>Logger auto stop time</source>
        <translation>Čas automatického zastavení dataloggeru</translation>
    </message>
    <message>
        <source>Stop log on value higher</source>
        <translation>Ukončit záznam při vyšší hodnotě</translation>
    </message>
    <message>
        <source>Stop log on value lower</source>
        <translation>Ukončit záznam při nižší hodnotě</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataView</name>
    <message>
        <source>No data</source>
        <translation>Žádná data</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewData</name>
    <message>
        <source>Title cannot be empty</source>
        <translation>Název nesmí být prázdný</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewSection</name>
    <message>
        <source>Measurement Data</source>
        <translation>Naměřená data</translation>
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
        <translation>Zrušit</translation>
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
        <translation>Opravdu chcete přepsat aktuální databázi?</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importuje se %1</translation>
    </message>
    <message>
        <source>File format error</source>
        <translation>Chyba formátu souboru</translation>
    </message>
    <message>
        <source>Database file not found or database file has no correct suffix (*.db) !</source>
        <translation>Soubor databáze nenalezen nebo nemá správnou příponu (*.db)!</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>Exportuje se %1</translation>
    </message>
    <message>
        <source>Export Tamvorin.db with correct suffix (*.db) !</source>
        <translation>Exportujte Tamvorin.db se správnou příponou (*.db)!</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Import probíhá...</translation>
    </message>
    <message>
        <source>Database file not found or csv template file has no correct suffix (*.csv) !</source>
        <translation>Soubor databáze nenalezen nebo šablona CSV nemá správnou příponu (*.csv)!</translation>
    </message>
    <message>
        <source>Export csv template with correct suffix (*.csv) !</source>
        <translation>Exportujte šablonu CSV se správnou příponou (*.csv)!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Database file succesfully imported!</source>
        <translation>Soubor databáze úspěšně importován!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Database file could not be imported!</source>
        <translation>Soubor databáze nelze importovat!</translation>
    </message>
    <message>
        <source>Database file succesfully exported!</source>
        <translation>Soubor databáze úspěšně exportován!</translation>
    </message>
    <message>
        <source>Database file could not be exported!</source>
        <translation>Soubor databáze nelze exportovat!</translation>
    </message>
    <message>
        <source>Data from CSV succesfully imported!</source>
        <translation>Data ze souboru CSV úspěšně importována!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import selhal!</translation>
    </message>
    <message>
        <source>Csv-Template file succesfully exported!</source>
        <translation>Šablona CSV úspěšně exportována!</translation>
    </message>
    <message>
        <source>Csv-Template file could not be exported!</source>
        <translation>Šablonu CSV nelze exportovat!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Choose database file (*.db)</source>
        <translation>Vyberte soubor databáze (*.db)</translation>
    </message>
    <message>
        <source>Choose csv template file (*.csv)</source>
        <translation>Vyberte šablonu CSV (*.csv)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Průběh</translation>
    </message>
    <message>
        <source>Import/share database from/to another Tamvorin proof installation</source>
        <translation>Import/sdílení databáze z/do jiné instalace Tamvorin proof</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Database file status</source>
        <translation>Stav souboru databáze</translation>
    </message>
    <message>
        <source>Import database from csv file</source>
        <translation>Importovat databázi ze souboru CSV</translation>
    </message>
    <message>
        <source>Import csv</source>
        <translation>Importovat CSV</translation>
    </message>
    <message>
        <source>Share *.csv template</source>
        <translation>Sdílet šablonu *.csv</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>Soubor CSV</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>Databáze není k dispozici.</translation>
    </message>
    <message>
        <source>The file cannot be found.</source>
        <translation>Soubor nebyl nalezen.</translation>
    </message>
    <message>
        <source>The file holds no datasets below its header line.</source>
        <translation>Soubor neobsahuje pod řádkem záhlaví žádné datové záznamy.</translation>
    </message>
    <message>
        <source>Dataset %1 could not be saved. Nothing was imported.</source>
        <translation>Datový záznam %1 nelze uložit. Nic nebylo importováno.</translation>
    </message>
    <message>
        <source>Dataset %1 of %2 imported</source>
        <translation>Importován datový záznam %1 z %2</translation>
    </message>
    <message>
        <source>The imported datasets could not be stored. Nothing was imported.</source>
        <translation>Importované datové záznamy nelze uložit. Nic nebylo importováno.</translation>
    </message>
    <message>
        <source>Another import is still running.</source>
        <translation>Stále probíhá jiný import.</translation>
    </message>
    <message>
        <source>No target file was chosen.</source>
        <translation>Nebyl vybrán cílový soubor.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 nelze načíst.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>%1 nelze zapsat.</translation>
    </message>
    <message>
        <source>The backup of the current database could not be written. Nothing was imported.</source>
        <translation>Zálohu aktuální databáze nelze zapsat. Nic nebylo importováno.</translation>
    </message>
    <message>
        <source>%1 is not a database of this program.</source>
        <translation>%1 není databáze tohoto programu.</translation>
    </message>
    <message>
        <source>The database file cannot be found.</source>
        <translation>Soubor databáze nebyl nalezen.</translation>
    </message>
    <message>
        <source>The current database is in use by another program.</source>
        <translation>Aktuální databázi používá jiný program.</translation>
    </message>
    <message>
        <source>The current database could not be replaced.</source>
        <translation>Aktuální databázi nelze nahradit.</translation>
    </message>
    <message>
        <source>The restored database could not be opened.</source>
        <translation>Obnovenou databázi nelze otevřít.</translation>
    </message>
    <message>
        <source>%1 is not a database of this program: it lacks %2.</source>
        <translation>%1 není databáze tohoto programu: chybí %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 nelze zapsat: %2.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceControl</name>
    <message>
        <source>Search for devices</source>
        <translation>Hledat přístroje</translation>
    </message>
    <message>
        <source>Reset connections</source>
        <translation>Resetovat připojení</translation>
    </message>
    <message>
        <source>Show Device Info</source>
        <translation>Zobrazit info o přístroji</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Info o přístroji</translation>
    </message>
    <message>
        <source>Devices found</source>
        <translation>Nalezené přístroje</translation>
    </message>
    <message>
        <source>Measuring devices using BLE must first be paired via the Windows Bluetooth settings</source>
        <translation>Měřicí přístroje s BLE je nutno nejprve spárovat v nastavení Bluetooth systému Windows</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Žádné přístroje</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Zobrazit nápovědu</translation>
    </message>
    <message>
        <source>Status log</source>
        <translation>Stavový protokol</translation>
    </message>
    <message>
        <source>The status log is empty.</source>
        <translation>Stavový protokol je prázdný.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceInfoSection</name>
    <message>
        <source>Measurement Device</source>
        <translation>Měřicí přístroj</translation>
    </message>
    <message>
        <source>Choose Device</source>
        <translation>Vybrat přístroj</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Info o přístroji</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Název přístroje</translation>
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
        <translation>Čeká se na paměť SkarVeth</translation>
    </message>
    <message>
        <source>On DORVANTIX V1 export the datatabase in the memory menu first</source>
        <translation>U DORVANTIX V1 nejprve exportujte databázi v menu paměti</translation>
    </message>
    <message>
        <source>Enter entry name for search</source>
        <translation>Zadejte název záznamu pro hledání</translation>
    </message>
    <message>
        <source>Device memory block:</source>
        <translation>Blok paměti přístroje:</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceMemorySkarvethAppletController</name>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>Soubor CSV nelze exportovat, dokud applet není připraven.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>Soubor CSV nelze zapsat do %1.</translation>
    </message>
    <message>
        <source>device_memory_data</source>
        <translation>data_pameti_pristroje</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Zaznamenaná naměřená data %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Měření</translation>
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
        <translation>Varování</translation>
    </message>
    <message>
        <source>Download is in progress. Do not close dialog.</source>
        <translation>Probíhá stahování. Nezavírejte dialog.</translation>
    </message>
    <message>
        <source>Checking download</source>
        <translation>Kontroluje se stahování</translation>
    </message>
    <message>
        <source>Downloading </source>
        <translation>Stahuje se </translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Stahování dokončeno</translation>
    </message>
    <message>
        <source>Current download</source>
        <translation>Aktuální stahování</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Průběh stahování</translation>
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
        <translation>Naměřená data nelze připravit</translation>
    </message>
    <message>
        <source>AppletController not available</source>
        <translation>AppletController není k dispozici</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Graph %1</source>
        <translation>Graf %1</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Export selhal: </translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FileDownload</name>
    <message>
        <source>Invalid download address: %1</source>
        <translation>Neplatná adresa ke stažení: %1</translation>
    </message>
    <message>
        <source>Refused to download over an insecure connection: %1</source>
        <translation>Stahování přes nezabezpečené připojení odmítnuto: %1</translation>
    </message>
    <message>
        <source>No destination file given</source>
        <translation>Nebyl zadán cílový soubor</translation>
    </message>
    <message>
        <source>The file %1 exists already</source>
        <translation>Soubor %1 již existuje</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 nelze zapsat: %2</translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation>Stahování zrušeno</translation>
    </message>
    <message>
        <source>The file at %1 is larger than %2 bytes</source>
        <translation>Soubor na %1 je větší než %2 bajtů</translation>
    </message>
    <message>
        <source>The server answered %1 for %2</source>
        <translation>Server odpověděl %1 pro %2</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FirmwareFiles</name>
    <message>
        <source>No firmware file is chosen.</source>
        <translation>Není vybrán žádný soubor firmwaru.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not exist.</source>
        <translation>Soubor firmwaru %1 neexistuje.</translation>
    </message>
    <message>
        <source>%1 is not a firmware file.</source>
        <translation>%1 není soubor firmwaru.</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>Soubor firmwaru %1 je prázdný.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>Soubor firmwaru %1 nelze načíst.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderOpener</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Složka %1 neexistuje.</translation>
    </message>
    <message>
        <source>The file manager &quot;%1&quot; could not be started.</source>
        <translation>Správce souborů „%1“ nelze spustit.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderShareService</name>
    <message>
        <source>The file to save does not exist.</source>
        <translation>Soubor k uložení neexistuje.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Složku %1 nelze vytvořit.</translation>
    </message>
    <message>
        <source>The file cannot be copied to %1.</source>
        <translation>Soubor nelze zkopírovat do %1.</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1.</source>
        <translation>Soubor nelze uložit jako %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Framework</name>
    <message>
        <source>Select item or enter text</source>
        <translation>Vyberte položku nebo zadejte text</translation>
    </message>
    <message>
        <source>Edit data field</source>
        <translation>Upravit datové pole</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Title cannot be empty</source>
        <translation>Název nesmí být prázdný</translation>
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
        <translation>Zadaný text je příliš dlouhý</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Vymazat hledání</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Název souboru</translation>
    </message>
    <message>
        <source>Cannot be changed here</source>
        <translation>Zde nelze změnit</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateEsp32BasedDevicesAppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation>Aktualizace firmwaru stále probíhá.</translation>
    </message>
    <message>
        <source>The flashing tool %1 cannot be started: %2</source>
        <translation>Nástroj pro flashování %1 nelze spustit: %2</translation>
    </message>
    <message>
        <source>The flashing tool ended unexpectedly.</source>
        <translation>Nástroj pro flashování neočekávaně skončil.</translation>
    </message>
    <message>
        <source>The flashing tool ended with code %1.</source>
        <translation>Nástroj pro flashování skončil s kódem %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateM7250AppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation>Aktualizace firmwaru stále probíhá.</translation>
    </message>
    <message>
        <source>The drive %1 is not confirmed as the instrument&apos;s storage.</source>
        <translation>Jednotka %1 není potvrzena jako úložiště přístroje.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be emptied.</source>
        <translation>Dočasnou složku %1 nelze vyprázdnit.</translation>
    </message>
    <message>
        <source>Extracting firmware package file to temporary folder...</source>
        <translation>Rozbaluje se balíček firmwaru do dočasné složky...</translation>
    </message>
    <message>
        <source>The unpack tool %1 cannot be started: %2</source>
        <translation>Nástroj pro rozbalení %1 nelze spustit: %2</translation>
    </message>
    <message>
        <source>The unpack tool ended unexpectedly.</source>
        <translation>Nástroj pro rozbalení neočekávaně skončil.</translation>
    </message>
    <message>
        <source>The unpack tool ended with code %1.</source>
        <translation>Nástroj pro rozbalení skončil s kódem %1.</translation>
    </message>
    <message>
        <source>Firmware Info:</source>
        <translation>Info o firmwaru:</translation>
    </message>
    <message>
        <source>Copying firmware package files to device storage...</source>
        <translation>Kopírují se soubory balíčku firmwaru do úložiště přístroje...</translation>
    </message>
    <message>
        <source>The firmware package holds a link or an entry outside its folder: %1</source>
        <translation>Balíček firmwaru obsahuje odkaz nebo položku mimo svou složku: %1</translation>
    </message>
    <message>
        <source>The firmware package files could not all be copied to the device storage.</source>
        <translation>Ne všechny soubory balíčku firmwaru bylo možné zkopírovat do úložiště přístroje.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateQorbsModuleAppletController</name>
    <message>
        <source>The firmware list is too large.</source>
        <translation>Seznam firmwarů je příliš velký.</translation>
    </message>
    <message>
        <source>The firmware list names no firmware file.</source>
        <translation>Seznam firmwarů neuvádí žádný soubor firmwaru.</translation>
    </message>
    <message>
        <source>The firmware list does not name a firmware file.</source>
        <translation>Seznam firmwarů neuvádí platný soubor firmwaru.</translation>
    </message>
    <message>
        <source>The firmware list cannot be read.</source>
        <translation>Seznam firmwarů nelze načíst.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ImageFileWriter</name>
    <message>
        <source>No file name was given for the picture.</source>
        <translation>Pro obrázek nebyl zadán název souboru.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name; the picture was not saved.</source>
        <translation>&quot;%1&quot; není jednoduchý název souboru; obrázek nebyl uložen.</translation>
    </message>
    <message>
        <source>No folder was given for the picture &quot;%1&quot;.</source>
        <translation>Pro obrázek &quot;%1&quot; nebyla zadána složka.</translation>
    </message>
    <message>
        <source>There is no picture to save as &quot;%1&quot;.</source>
        <translation>Není žádný obrázek k uložení jako &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no known picture format.</source>
        <translation>&quot;%1&quot; neoznačuje žádný známý formát obrázku.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Složku %1 nelze vytvořit.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 nelze zapsat: %2</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInput</name>
    <message>
        <source>Load picture</source>
        <translation>Načíst obrázek</translation>
    </message>
    <message>
        <source>Capture picture</source>
        <translation>Pořídit snímek</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Místo měření</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Do you really want to delete current customer?</source>
        <translation>Opravdu chcete smazat aktuálního zákazníka?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Please fill in all required information before you add a new measurement location!</source>
        <translation>Před přidáním nového místa měření vyplňte všechny povinné údaje!</translation>
    </message>
    <message>
        <source>The report has room for %1 characters per field.</source>
        <translation>Protokol má místo pro %1 znaků na pole.</translation>
    </message>
    <message>
        <source>Location %1 updated!</source>
        <translation>Místo %1 aktualizováno!</translation>
    </message>
    <message>
        <source>Location %1 added!</source>
        <translation>Místo %1 přidáno!</translation>
    </message>
    <message>
        <source>Be sure that you have selected a customer!</source>
        <translation>Ujistěte se, že jste vybrali zákazníka!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Přepsat</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current location?</source>
        <translation>Opravdu chcete přepsat aktuální místo?</translation>
    </message>
    <message>
        <source>Apartment %1 in building %2 selected!</source>
        <extracomment>the arguments are the names of apartment and building</extracomment>
        <translation>Vybrán byt %1 v budově %2!</translation>
    </message>
    <message>
        <source>Choose Measurement Location</source>
        <translation>Vybrat místo měření</translation>
    </message>
    <message>
        <source>Do you really want to delete current location?</source>
        <translation>Opravdu chcete smazat aktuální místo?</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInputInterface</name>
    <message>
        <source>The location could not be saved.</source>
        <translation>Místo nelze uložit.</translation>
    </message>
    <message>
        <source>The changes to the location could not be saved.</source>
        <translation>Změny místa nelze uložit.</translation>
    </message>
    <message>
        <source>The location could not be deleted.</source>
        <translation>Místo nelze smazat.</translation>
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
        <translation>Výsledek</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::M7250RemoteDisplay</name>
    <message>
        <source>Starting the remote display program …</source>
        <translation>Spouští se program vzdáleného displeje …</translation>
    </message>
    <message>
        <source>Connecting to the remote display program …</source>
        <translation>Připojování k programu vzdáleného displeje …</translation>
    </message>
    <message>
        <source>No remote display program is set.</source>
        <translation>Není nastaven žádný program vzdáleného displeje.</translation>
    </message>
    <message>
        <source>The remote display program &quot;%1&quot; was not found.</source>
        <translation>Program vzdáleného displeje „%1“ nebyl nalezen.</translation>
    </message>
    <message>
        <source>The remote display program could not be started: %1</source>
        <translation>Program vzdáleného displeje nelze spustit: %1</translation>
    </message>
    <message>
        <source>The remote display program does not answer.</source>
        <translation>Program vzdáleného displeje neodpovídá.</translation>
    </message>
    <message>
        <source>The remote display program has ended.</source>
        <translation>Program vzdáleného displeje skončil.</translation>
    </message>
    <message>
        <source>The connection to the remote display program was lost.</source>
        <translation>Připojení k programu vzdáleného displeje bylo ztraceno.</translation>
    </message>
    <message>
        <source>The image memory of the remote display could not be set up.</source>
        <translation>Obrazovou paměť vzdáleného displeje nelze nastavit.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementDataController</name>
    <message>
        <source>The measurement could not be saved: there is no database.</source>
        <translation>Měření nelze uložit: neexistuje žádná databáze.</translation>
    </message>
    <message>
        <source>The measurement could not be saved: the database is not open.</source>
        <translation>Měření nelze uložit: databáze není otevřena.</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database.</source>
        <translation>Měření nelze uložit do databáze.</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: %1</source>
        <translation>Měření nelze uložit do databáze: %1</translation>
    </message>
    <message>
        <source>The measurement could not be saved: the file %1 could not be copied into its folder (%2).</source>
        <translation>Měření nelze uložit: soubor %1 nelze zkopírovat do jeho složky (%2).</translation>
    </message>
    <message>
        <source>The measurement could not be deleted from the database.</source>
        <translation>Měření nelze smazat z databáze.</translation>
    </message>
    <message>
        <source>The measurement could not be saved: its report could not be prepared (%1).</source>
        <translation>Měření nelze uložit: jeho protokol nelze připravit (%1).</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: the disk of the database is full.</source>
        <translation>Měření nelze uložit do databáze: disk databáze je plný.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementFiles</name>
    <message>
        <source>the file does not exist</source>
        <translation>soubor neexistuje</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>složku nelze vytvořit</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>není zadán žádný soubor</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementInput</name>
    <message>
        <source>Overview</source>
        <translation>Přehled</translation>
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
        <translation>Grafy</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentář</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Výsledek zkoušky</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Měření</translation>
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
        <translation>Nejsou k dispozici žádné grafy měření</translation>
    </message>
    <message>
        <source>Add customer signature</source>
        <translation>Přidat podpis zákazníka</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagement</name>
    <message>
        <source>Measuring point</source>
        <translation>Měřicí místo</translation>
    </message>
    <message>
        <source>Measuring point for new measurement selected!</source>
        <translation>Měřicí místo pro nové měření vybráno!</translation>
    </message>
    <message>
        <source>Sign &amp; Share</source>
        <translation>Podepsat a sdílet</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Zakázka</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>Název místa</translation>
    </message>
    <message>
        <source>processing pending</source>
        <translation>čeká na zpracování</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>probíhá</translation>
    </message>
    <message>
        <source>processing finished</source>
        <translation>zpracování dokončeno</translation>
    </message>
    <message>
        <source>Measurement added to order!</source>
        <translation>Měření přidáno do zakázky!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Signature required but SharePage is not available</source>
        <translation>Je vyžadován podpis, ale stránka sdílení není k dispozici</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Please fill in valid customer information!</source>
        <translation>Vyplňte platné údaje zákazníka!</translation>
    </message>
    <message>
        <source>New customer added!</source>
        <translation>Nový zákazník přidán!</translation>
    </message>
    <message>
        <source>Current customer updated!</source>
        <translation>Aktuální zákazník aktualizován!</translation>
    </message>
    <message>
        <source>Could not store the customer!</source>
        <translation>Zákazníka nelze uložit!</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Místa</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Zakázky</translation>
    </message>
    <message>
        <source>Add order</source>
        <translation>Přidat zakázku</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Místo měření</translation>
    </message>
    <message>
        <source>Please fill in valid project location information!</source>
        <translation>Vyplňte platné údaje o místě projektu!</translation>
    </message>
    <message>
        <source>New project location added!</source>
        <translation>Nové místo projektu přidáno!</translation>
    </message>
    <message>
        <source>Current project location updated!</source>
        <translation>Aktuální místo projektu aktualizováno!</translation>
    </message>
    <message>
        <source>Could not store the project location!</source>
        <translation>Místo projektu nelze uložit!</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Místnosti</translation>
    </message>
    <message>
        <source>Please fill in valid measuring point information!</source>
        <translation>Vyplňte platné údaje o měřicím místě!</translation>
    </message>
    <message>
        <source>New measuring point added!</source>
        <translation>Nové měřicí místo přidáno!</translation>
    </message>
    <message>
        <source>Current measuring point updated!</source>
        <translation>Aktuální měřicí místo aktualizováno!</translation>
    </message>
    <message>
        <source>Could not store the measuring point!</source>
        <translation>Měřicí místo nelze uložit!</translation>
    </message>
    <message>
        <source>Please fill in valid order information!</source>
        <translation>Vyplňte platné údaje zakázky!</translation>
    </message>
    <message>
        <source>New order added!</source>
        <translation>Nová zakázka přidána!</translation>
    </message>
    <message>
        <source>Current order updated!</source>
        <translation>Aktuální zakázka aktualizována!</translation>
    </message>
    <message>
        <source>Could not store the order!</source>
        <translation>Zakázku nelze uložit!</translation>
    </message>
    <message>
        <source>Selected rooms: %1, Selected inspections: %2</source>
        <translation>Vybrané místnosti: %1, vybrané prohlídky: %2</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>Available measurements: %1</source>
        <translation>Dostupná měření: %1</translation>
    </message>
    <message>
        <source>No measurement available</source>
        <translation>Není k dispozici žádné měření</translation>
    </message>
    <message>
        <source>failure</source>
        <translation>selhání</translation>
    </message>
    <message>
        <source>No customer selected. Add or select a customer first.</source>
        <translation>Není vybrán žádný zákazník. Nejprve zákazníka přidejte nebo vyberte.</translation>
    </message>
    <message>
        <source>No location selected. Add or select a location first.</source>
        <translation>Není vybráno žádné místo. Nejprve místo přidejte nebo vyberte.</translation>
    </message>
    <message>
        <source>Choose measuring points for current order: %1</source>
        <translation>Vyberte měřicí místa pro aktuální zakázku: %1</translation>
    </message>
    <message>
        <source>Select measuring points for next measurement.</source>
        <translation>Vyberte měřicí místa pro další měření.</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>mereni</translation>
    </message>
    <message>
        <source>result</source>
        <translation>výsledek</translation>
    </message>
    <message>
        <source>building</source>
        <translation>budova</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>podlaží</translation>
    </message>
    <message>
        <source>measuring points</source>
        <translation>měřicí místa</translation>
    </message>
    <message>
        <source>Search orders</source>
        <translation>Hledat zakázky</translation>
    </message>
    <message>
        <source>Search locations</source>
        <translation>Hledat místa</translation>
    </message>
    <message>
        <source>Search rooms</source>
        <translation>Hledat místnosti</translation>
    </message>
    <message>
        <source>measurement pending</source>
        <translation>čeká na měření</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Místnost</translation>
    </message>
    <message>
        <source>Please fill in valid room information!</source>
        <translation>Vyplňte platné údaje o místnosti!</translation>
    </message>
    <message>
        <source>New room added!</source>
        <translation>Nová místnost přidána!</translation>
    </message>
    <message>
        <source>Current room updated!</source>
        <translation>Aktuální místnost aktualizována!</translation>
    </message>
    <message>
        <source>Could not store the room!</source>
        <translation>Místnost nelze uložit!</translation>
    </message>
    <message>
        <source>Measuring points</source>
        <translation>Měřicí místa</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Zákazníci</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Do you want to delete current customer and all corresponding orders, locations, rooms and measuring points?</source>
        <translation>Chcete smazat aktuálního zákazníka a všechny související zakázky, místa, místnosti a měřicí místa?</translation>
    </message>
    <message>
        <source>Selected location</source>
        <translation>Vybrané místo</translation>
    </message>
    <message>
        <source>Do you want to delete current location and all corresponding rooms and measuring points?</source>
        <translation>Chcete smazat aktuální místo a všechny související místnosti a měřicí místa?</translation>
    </message>
    <message>
        <source>Do you want to delete current order and all corresponding references to locations, rooms and measuring points?</source>
        <translation>Chcete smazat aktuální zakázku a všechny související odkazy na místa, místnosti a měřicí místa?</translation>
    </message>
    <message>
        <source>No room selected. Add or select a room first.</source>
        <translation>Není vybrána žádná místnost. Nejprve místnost přidejte nebo vyberte.</translation>
    </message>
    <message>
        <source>Available measuring points</source>
        <translation>Dostupná měřicí místa</translation>
    </message>
    <message>
        <source>Do you want to delete current measuring point?</source>
        <translation>Chcete smazat aktuální měřicí místo?</translation>
    </message>
    <message>
        <source>Projectmanagement description</source>
        <translation>Popis správy projektů</translation>
    </message>
    <message>
        <source>Project management description</source>
        <translation>Popis správy projektů</translation>
    </message>
    <message>
        <source>1. Create a new customer</source>
        <translation>1. Vytvořte nového zákazníka</translation>
    </message>
    <message>
        <source>Add a new customer</source>
        <translation>Přidejte nového zákazníka</translation>
    </message>
    <message>
        <source>2. Add locations/buildings to the customer</source>
        <translation>2. Přidejte k zákazníkovi místa/budovy</translation>
    </message>
    <message>
        <source>Add rooms and measurement points to the location</source>
        <translation>Přidejte k místu místnosti a měřicí místa</translation>
    </message>
    <message>
        <source>3. Create an order for the selected customer</source>
        <translation>3. Vytvořte zakázku pro vybraného zákazníka</translation>
    </message>
    <message>
        <source>Select measurement points (all points can be selected using the &apos;Checkbox&apos; button</source>
        <translation>Vyberte měřicí místa (všechna místa lze vybrat tlačítkem &apos;Zaškrtávací políčko&apos;</translation>
    </message>
    <message>
        <source>Save the selection of measurement points using the &apos;Save&apos; button</source>
        <translation>Uložte výběr měřicích míst tlačítkem &apos;Uložit&apos;</translation>
    </message>
    <message>
        <source>Create the order</source>
        <translation>Vytvořte zakázku</translation>
    </message>
    <message>
        <source>4. Start a Pyrovane R2/R2x measurement applet</source>
        <translation>4. Spusťte měřicí applet Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>5. Perform measurements</source>
        <translation>5. Proveďte měření</translation>
    </message>
    <message>
        <source>Select the customer in the pop-up</source>
        <translation>Vyberte zákazníka ve vyskakovacím okně</translation>
    </message>
    <message>
        <source>Click on &apos;Orders&apos; and select the order just created</source>
        <translation>Klikněte na &apos;Zakázky&apos; a vyberte právě vytvořenou zakázku</translation>
    </message>
    <message>
        <source>Select a measurement point and perform the measurement</source>
        <translation>Vyberte měřicí místo a proveďte měření</translation>
    </message>
    <message>
        <source>6. Save and finalize the measurement</source>
        <translation>6. Uložte a dokončete měření</translation>
    </message>
    <message>
        <source>Select the test result, add a comment or photo</source>
        <translation>Vyberte výsledek zkoušky, přidejte komentář nebo fotografii</translation>
    </message>
    <message>
        <source>Add the measurement to the project using &apos;Add&apos;</source>
        <translation>Přidejte měření do projektu tlačítkem &apos;Přidat&apos;</translation>
    </message>
    <message>
        <source>Save the measurement using &apos;Save&apos;</source>
        <translation>Uložte měření tlačítkem &apos;Uložit&apos;</translation>
    </message>
    <message>
        <source>Use &apos;Next&apos; to proceed to the next measurement at the next measurement point</source>
        <translation>Tlačítkem &apos;Další&apos; přejdete k dalšímu měření na dalším měřicím místě</translation>
    </message>
    <message>
        <source>Finalize the order using &apos;Sign &amp; Share&apos; and share the measurements in a complete PDF measurement report</source>
        <translation>Dokončete zakázku tlačítkem &apos;Podepsat a sdílet&apos; a sdílejte měření v úplném protokolu o měření ve formátu PDF</translation>
    </message>
    <message>
        <source>Add and edit customers, locations, rooms and measurement points</source>
        <translation>Přidávejte a upravujte zákazníky, místa, místnosti a měřicí místa</translation>
    </message>
    <message>
        <source>Generate orders and then assign locations, rooms and the corresponding measuring points to an order</source>
        <translation>Vytvářejte zakázky a poté jim přiřaďte místa, místnosti a příslušná měřicí místa</translation>
    </message>
    <message>
        <source>Start the desired measurement applet</source>
        <translation>Spusťte požadovaný měřicí applet</translation>
    </message>
    <message>
        <source>Select the measurement point for the measurement in the upcoming popup after applet start</source>
        <translation>Po spuštění appletu vyberte v následujícím vyskakovacím okně měřicí místo pro měření</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Export selhal: </translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export selhal</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>Export úspěšně dokončen</translation>
    </message>
    <message>
        <source>Exporting project data...</source>
        <translation>Exportují se data projektu...</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Výběr</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Edit customer</source>
        <translation>Upravit zákazníka</translation>
    </message>
    <message>
        <source>Edit order</source>
        <translation>Upravit zakázku</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Exportovat do PDF</translation>
    </message>
    <message>
        <source>Edit location</source>
        <translation>Upravit místo</translation>
    </message>
    <message>
        <source>Edit room</source>
        <translation>Upravit místnost</translation>
    </message>
    <message>
        <source>Edit measuring point</source>
        <translation>Upravit měřicí místo</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>Podrobnosti měření</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Do you want to store selection of measurement points to current order?</source>
        <translation>Chcete uložit výběr měřicích míst do aktuální zakázky?</translation>
    </message>
    <message>
        <source>Do you want to clear selection of measurement points from current order?</source>
        <translation>Chcete vymazat výběr měřicích míst z aktuální zakázky?</translation>
    </message>
    <message>
        <source>Do you want to delete current room and all corresponding measuring points?</source>
        <translation>Chcete smazat aktuální místnost a všechna související měřicí místa?</translation>
    </message>
    <message>
        <source>Order Report</source>
        <translation>Protokol zakázky</translation>
    </message>
    <message>
        <source>No order selected</source>
        <translation>Není vybrána žádná zakázka</translation>
    </message>
    <message>
        <source>No measurements available for export</source>
        <translation>Nejsou k dispozici žádná měření k exportu</translation>
    </message>
    <message>
        <source>Project information</source>
        <translation>Informace o projektu</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagementInterface</name>
    <message>
        <source>The order could not be saved.</source>
        <translation>Zakázku nelze uložit.</translation>
    </message>
    <message>
        <source>The project location could not be saved.</source>
        <translation>Místo projektu nelze uložit.</translation>
    </message>
    <message>
        <source>The room could not be saved.</source>
        <translation>Místnost nelze uložit.</translation>
    </message>
    <message>
        <source>The measuring point could not be saved.</source>
        <translation>Měřicí místo nelze uložit.</translation>
    </message>
    <message>
        <source>The changes to the order could not be saved.</source>
        <translation>Změny zakázky nelze uložit.</translation>
    </message>
    <message>
        <source>The changes to the project location could not be saved.</source>
        <translation>Změny místa projektu nelze uložit.</translation>
    </message>
    <message>
        <source>The changes to the room could not be saved.</source>
        <translation>Změny místnosti nelze uložit.</translation>
    </message>
    <message>
        <source>The changes to the measuring point could not be saved.</source>
        <translation>Změny měřicího místa nelze uložit.</translation>
    </message>
    <message>
        <source>The order could not be deleted.</source>
        <translation>Zakázku nelze smazat.</translation>
    </message>
    <message>
        <source>The project location could not be deleted.</source>
        <translation>Místo projektu nelze smazat.</translation>
    </message>
    <message>
        <source>The measuring point could not be deleted.</source>
        <translation>Měřicí místo nelze smazat.</translation>
    </message>
    <message>
        <source>The room could not be deleted.</source>
        <translation>Místnost nelze smazat.</translation>
    </message>
    <message>
        <source>The project records could not be deleted.</source>
        <translation>Záznamy projektu nelze smazat.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::QrCodeAppletController</name>
    <message>
        <source>No Restrictions</source>
        <translation>Bez omezení</translation>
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
        <translation>Surová data</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Žádná data</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ServiceSharePage</name>
    <message>
        <source>Device specific data</source>
        <translation>Data specifická pro přístroj</translation>
    </message>
    <message>
        <source>Service reason</source>
        <translation>Důvod servisu</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Servisní požadavek</translation>
    </message>
    <message>
        <source>Service data</source>
        <translation>Servisní data</translation>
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
        <translation>Sdílet vše</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Sdílet</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>New Measurement</source>
        <translation>Nové měření</translation>
    </message>
    <message>
        <source>Maximum measurements</source>
        <translation>Maximum měření</translation>
    </message>
    <message>
        <source>Maximum allowed number (%1) of stored measurements reached! Do you want to clear current stored measurements?</source>
        <translation>Dosažen maximální povolený počet (%1) uložených měření! Chcete vymazat aktuálně uložená měření?</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Smazat vše</translation>
    </message>
    <message>
        <source>Do you really want to delete all measurements?</source>
        <translation>Opravdu chcete smazat všechna měření?</translation>
    </message>
    <message>
        <source>report</source>
        <translation>protokol</translation>
    </message>
    <message>
        <source>Ongoing measurement</source>
        <translation>Probíhající měření</translation>
    </message>
    <message>
        <source>Do you really want to share unfinished measurement results?</source>
        <translation>Opravdu chcete sdílet nedokončené výsledky měření?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Export selhal: </translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement? Your current measurement has not yet been saved!</source>
        <translation>Opravdu chcete vytvořit nové měření? Aktuální měření ještě nebylo uloženo!</translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement?</source>
        <translation>Opravdu chcete vytvořit nové měření?</translation>
    </message>
    <message>
        <source>Exporting all measurements to PDF</source>
        <translation>Exportují se všechna měření do PDF</translation>
    </message>
    <message>
        <source>Exporting current measurement to PDF</source>
        <translation>Exportuje se aktuální měření do PDF</translation>
    </message>
    <message>
        <source>Exporting in format: </source>
        <translation>Export ve formátu: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>Export úspěšně dokončen</translation>
    </message>
    <message>
        <source>Export progress: </source>
        <translation>Průběh exportu: </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>PDF-Name</source>
        <translation>Název PDF</translation>
    </message>
    <message>
        <source>PDF export canceled</source>
        <translation>Export PDF zrušen</translation>
    </message>
    <message>
        <source>Type your preferred pdf filename without .pdf suffix</source>
        <translation>Zadejte požadovaný název souboru PDF bez přípony .pdf</translation>
    </message>
    <message>
        <source>The filename can&apos;t contain any of the following characters:</source>
        <translation>Název souboru nesmí obsahovat žádný z následujících znaků:</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SignatureDialog</name>
    <message>
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Podpis</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>The picture could not be loaded.</source>
        <translation>Obrázek nelze načíst.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>The signature could not be taken from the screen.</source>
        <translation>Podpis nelze převzít z obrazovky.</translation>
    </message>
    <message>
        <source>Please turn your device to landscape format to create a signature</source>
        <translation>Pro vytvoření podpisu otočte zařízení na šířku</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SkarvethAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Měření</translation>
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
            <numerusform>Přijat %n bajt</numerusform>
            <numerusform>Přijaty %n bajty</numerusform>
            <numerusform>Přijato %n bajtů</numerusform>
        </translation>
    </message>
    <message>
        <source>Data packages received/requested: %1/%2</source>
        <translation>Datové pakety přijaté/vyžádané: %1/%2</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <source> failed (ERROR: %1).</source>
        <translation> selhalo (CHYBA: %1).</translation>
    </message>
    <message>
        <source> succeed.</source>
        <translation> úspěšné.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TemperatureProfileAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Měření</translation>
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
        <translation>Měření</translation>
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
        <translation>Nastavit čas</translation>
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
        <translation>Minuty</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::UnitChangeDialog</name>
    <message>
        <source>Change units</source>
        <translation>Změnit jednotky</translation>
    </message>
    <message>
        <source>Changing unit will reset measurement data.</source>
        <translation>Změna jednotky vynuluje naměřená data.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::WaterQualityAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Měření</translation>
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
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokončit</translation>
    </message>
</context>
</TS>

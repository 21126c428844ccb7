<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>Applet::About</name>
    <message>
        <source>Extended mode enabled!</source>
        <translation>Išplėstinis režimas įjungtas!</translation>
    </message>
    <message>
        <source>Project management mode enabled!</source>
        <translation>Projektų valdymo režimas įjungtas!</translation>
    </message>
    <message>
        <source>Extended mode disabled!
Wrong password!</source>
        <translation>Išplėstinis režimas išjungtas!
Neteisingas slaptažodis!</translation>
    </message>
    <message>
        <source>Extended mode disabled!</source>
        <translation>Išplėstinis režimas išjungtas!</translation>
    </message>
    <message>
        <source>Unlock extended mode</source>
        <translation>Atrakinti išplėstinį režimą</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Įveskite slaptažodį</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Applet title</extracomment>
        <translation>Apie</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versija</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Autorių teisės</translation>
    </message>
    <message>
        <source>Imprint</source>
        <translation>Rekvizitai</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Pagalba</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>El. paštas</translation>
    </message>
    <message>
        <source>Status Log</source>
        <translation>Būsenos žurnalas</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Atsakomybės apribojimas</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privatumo politika</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Padėkos</translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation>Trečiųjų šalių licencijos</translation>
    </message>
</context>
<context>
    <name>Applet::AirFlow</name>
    <message>
        <source>Air Flow</source>
        <translation>Oro srautas</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Įspėjimas</translation>
    </message>
    <message>
        <source>Please enter valid shape dimensions before proceeding.</source>
        <translation>Prieš tęsdami įveskite teisingus bandomojo objekto matmenis.</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Matavimo etapas pradėtas</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Matavimo etapas baigtas</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Matavimo etapo metu įvyko klaida. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Eksperto režimas</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Slėgis</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatūra</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Tūrinis srautas</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>1 žingsnis: nustatykite nulio tašką</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nulio taškas</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Nustatykite nulio tašką, kai matavimo prietaisas neveikiamas slėgio</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>2 žingsnis: matavimo nustatymai</translation>
    </message>
    <message>
        <source>Shape of test object</source>
        <translation>Bandomojo objekto forma</translation>
    </message>
    <message>
        <source>Diameter [mm]</source>
        <translation>Skersmuo [mm]</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Ilgis [mm]</translation>
    </message>
    <message>
        <source>Width [mm]</source>
        <translation>Plotis [mm]</translation>
    </message>
    <message>
        <source>Cross section of test object [m²]</source>
        <translation>Bandomojo objekto skerspjūvis [m²]</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>3 žingsnis: pradėkite matavimą</translation>
    </message>
    <message>
        <source>Start air flow measurement</source>
        <translation>Pradėti oro srauto matavimą</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Pasiruošimas</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Matavimas</translation>
    </message>
    <message>
        <source>not defined</source>
        <translation>neapibrėžta</translation>
    </message>
    <message>
        <source>circular</source>
        <translation>apskritas</translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation>stačiakampis</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Trūksta vertės</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Vertė netinkama</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Papildoma informacija</translation>
    </message>
    <message>
        <source>Test shape</source>
        <translation>Objekto forma</translation>
    </message>
    <message>
        <source>Cross section</source>
        <translation>Skerspjūvis</translation>
    </message>
    <message>
        <source>Pitot factor</source>
        <translation>Pito koeficientas</translation>
    </message>
</context>
<context>
    <name>Applet::AirQuality</name>
    <message>
        <source>Indoor Air Quality</source>
        <translation>Patalpų oro kokybė</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Duomenys</translation>
    </message>
    <message>
        <source>Allow calibration</source>
        <translation>Leisti kalibravimą</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Įšilimas</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibravimas</translation>
    </message>
    <message>
        <source>Place the sensor in fresh air</source>
        <translation>Padėkite jutiklį gryname ore</translation>
    </message>
    <message>
        <source>Wait for some seconds</source>
        <translation>Palaukite kelias sekundes</translation>
    </message>
    <message>
        <source>Press the &quot;Start calibration&quot; button</source>
        <translation>Paspauskite mygtuką „Pradėti kalibravimą“</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Dujos</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatūra</translation>
    </message>
</context>
<context>
    <name>Applet::AnodeTest</name>
    <message>
        <source>Anode test</source>
        <translation>Anodo bandymas</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Duomenys</translation>
    </message>
    <message>
        <source>Connection scheme</source>
        <translation>Prijungimo schema</translation>
    </message>
    <message>
        <source>Make sure the boiler is filled with water. This is the only way to perform an anode test</source>
        <translation>Įsitikinkite, kad talpykla pripildyta vandens. Tik taip galima atlikti anodo bandymą</translation>
    </message>
    <message>
        <source>1. Disconnect the connection cable between the anode and the boiler from the connection point</source>
        <translation>1. Atjunkite anodą ir talpyklą jungiantį kabelį nuo prijungimo taško</translation>
    </message>
    <message>
        <source>2. Clamp the red measuring cable to the anode</source>
        <translation>2. Prijunkite raudoną matavimo laidą prie anodo</translation>
    </message>
    <message>
        <source>3. Clamp the black measuring cable to the boiler</source>
        <translation>3. Prijunkite juodą matavimo laidą prie talpyklos</translation>
    </message>
    <message>
        <source>Anode status display</source>
        <translation>Anodo būsenos rodinys</translation>
    </message>
    <message>
        <source>Accept anode status</source>
        <translation>Priimti anodo būseną</translation>
    </message>
    <message>
        <source>Anode OK</source>
        <translation>Anodas tvarkingas</translation>
    </message>
    <message>
        <source>Anode error</source>
        <translation>Anodas sugedęs</translation>
    </message>
</context>
<context>
    <name>Applet::AppletManager</name>
    <message>
        <source>Applet Manager</source>
        <extracomment>Applet title</extracomment>
        <translation>Programėlių tvarkyklė</translation>
    </message>
</context>
<context>
    <name>Applet::BacterialLoad</name>
    <message>
        <source>Bacterial load</source>
        <translation>Bakterinė tarša</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Duomenys</translation>
    </message>
    <message>
        <source>Bacterial load display</source>
        <translation>Bakterinės taršos rodinys</translation>
    </message>
    <message>
        <source>Switch bacterial load limit</source>
        <translation>Perjungti bakterinės taršos ribinę vertę</translation>
    </message>
    <message>
        <source>Custom command: (starts with &apos;Z_&apos; e.g.: &apos;Z_SV_104&apos;)</source>
        <translation>Sava komanda: (prasideda &apos;Z_&apos;, pvz.: &apos;Z_SV_104&apos;)</translation>
    </message>
    <message>
        <source>A command must start with &quot;Z_&quot;.</source>
        <translation>Komanda turi prasidėti &quot;Z_&quot;.</translation>
    </message>
    <message>
        <source>A command may only contain printable ASCII characters.</source>
        <translation>Komandoje gali būti tik spausdinami ASCII simboliai.</translation>
    </message>
    <message>
        <source>A command may have at most %1 characters.</source>
        <translation>Komandoje gali būti ne daugiau kaip %1 simbolių.</translation>
    </message>
    <message>
        <source>Commands to the module are offered in service or admin mode only.</source>
        <translation>Komandos moduliui siūlomos tik serviso arba administratoriaus režimu.</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>riba</translation>
    </message>
</context>
<context>
    <name>Applet::ContactData</name>
    <message>
        <source>Contact data</source>
        <extracomment>Applet title</extracomment>
        <translation>Kontaktiniai duomenys</translation>
    </message>
    <message>
        <source>Contact data saved</source>
        <translation>Kontaktiniai duomenys įrašyti</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Serviso įmonė</translation>
    </message>
    <message>
        <source>Customer data</source>
        <translation>Kliento duomenys</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>Duomenų bazės importas/eksportas</translation>
    </message>
</context>
<context>
    <name>Applet::CustomerDbSkarvethApplet</name>
    <message>
        <source>SkarVeth customer database</source>
        <translation>SkarVeth klientų duomenų bazė</translation>
    </message>
    <message>
        <source>%1 customers exported</source>
        <translation>Eksportuota klientų: %1</translation>
    </message>
    <message>
        <source>Customer database</source>
        <translation>Klientų duomenų bazė</translation>
    </message>
    <message>
        <source>Select customer from list</source>
        <translation>Pasirinkite klientą iš sąrašo</translation>
    </message>
    <message>
        <source>The drive %1 has no memory folder. &quot;New database&quot; creates it there.</source>
        <translation>Diske %1 nėra atminties aplanko. „Nauja duomenų bazė“ jį ten sukurs.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Naujas</translation>
    </message>
    <message>
        <source>Do you want to add new database entry?</source>
        <translation>Ar pridėti naują duomenų bazės įrašą?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redaguoti</translation>
    </message>
    <message>
        <source>Do you want to edit current database entry?</source>
        <translation>Ar redaguoti dabartinį duomenų bazės įrašą?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <source>Do you want to save new database entry?</source>
        <translation>Ar įrašyti naują duomenų bazės įrašą?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Perrašyti</translation>
    </message>
    <message>
        <source>Do you want to overwrite current database entry?</source>
        <translation>Ar perrašyti dabartinį duomenų bazės įrašą?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Šalinti</translation>
    </message>
    <message>
        <source>Do you want to delete current database entry?</source>
        <translation>Ar šalinti dabartinį duomenų bazės įrašą?</translation>
    </message>
    <message>
        <source>New database</source>
        <translation>Nauja duomenų bazė</translation>
    </message>
    <message>
        <source>Du you want to create a new database on devices SD-card? All data will be deleted!</source>
        <translation>Ar sukurti naują duomenų bazę prietaiso SD kortelėje? Visi duomenys bus ištrinti!</translation>
    </message>
    <message>
        <source>Customer export</source>
        <translation>Klientų eksportas</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>Įrenginio Nr.</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Kliento Nr.</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klientas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pavardė</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Vardas</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Gatvė</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>Namo Nr.</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Pašto kodas</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Miestas</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefonas</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Faksas</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>El. paštas</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Svetainė</translation>
    </message>
    <message>
        <source>Select input field assignment for device database</source>
        <translation>Pasirinkite įvesties laukų priskyrimą prietaiso duomenų bazei</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Nežymėti nieko</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Žymėti viską</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuoti</translation>
    </message>
    <message>
        <source>Do you want to replace the customer database on %1 by the marked customers? The previous database is kept as %2.</source>
        <translation>Ar pakeisti klientų duomenų bazę %1 pažymėtais klientais? Ankstesnė duomenų bazė išsaugoma kaip %2.</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>Neprijungta jokio prietaiso atmintis.</translation>
    </message>
</context>
<context>
    <name>Applet::DataConsole</name>
    <message>
        <source>Data Console</source>
        <extracomment>Applet title, do not translate</extracomment>
        <translation>Duomenų konsolė</translation>
    </message>
</context>
<context>
    <name>Applet::DataConsoleApplet</name>
    <message>
        <source>Received serial data</source>
        <translation>Gauti nuoseklieji duomenys</translation>
    </message>
    <message>
        <source>Copied log to clipboard</source>
        <translation>Žurnalas nukopijuotas į iškarpinę</translation>
    </message>
    <message>
        <source>Detail log</source>
        <translation>Išsamus žurnalas</translation>
    </message>
    <message>
        <source>Input controls</source>
        <translation>Įvestis</translation>
    </message>
    <message>
        <source>Data to send</source>
        <translation>Siunčiami duomenys</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Siųsti</translation>
    </message>
    <message>
        <source>Commands to send</source>
        <translation>Siunčiamos komandos</translation>
    </message>
    <message>
        <source>Choose command to send</source>
        <translation>Pasirinkite siunčiamą komandą</translation>
    </message>
    <message>
        <source>Automatic send time [ms]</source>
        <translation>Autom. siuntimo laikas [ms]</translation>
    </message>
    <message>
        <source>Send automatic active</source>
        <translation>Automatinis siuntimas aktyvus</translation>
    </message>
    <message numerus="yes">
        <source>millisecond(s)</source>
        <translation>
            <numerusform>milisekundė</numerusform>
            <numerusform>milisekundės</numerusform>
            <numerusform>milisekundžių</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Applet::DataLogger</name>
    <message>
        <source>Reading description</source>
        <translation>Skaitomas aprašas</translation>
    </message>
    <message>
        <source>Reading measurement values</source>
        <translation>Skaitomos išmatuotos vertės</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Skaitoma</translation>
    </message>
    <message>
        <source>Visualizing data</source>
        <translation>Duomenys vaizduojami</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Baigta</translation>
    </message>
    <message>
        <source>Log file import aborted</source>
        <translation>Žurnalo failo importas nutrauktas</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Duomenų registratorius</translation>
    </message>
    <message>
        <source>Show log info</source>
        <translation>Rodyti registr. info</translation>
    </message>
    <message>
        <source>Select file directly</source>
        <translation>Pasirinkti failą tiesiogiai</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>Storing logging process</source>
        <translation>Įrašomas registravimas</translation>
    </message>
    <message>
        <source>Storing part %1</source>
        <translation>Įrašoma %1 dalis</translation>
    </message>
    <message>
        <source>Storing successful</source>
        <translation>Įrašyta sėkmingai</translation>
    </message>
    <message>
        <source>Logging process exists already</source>
        <translation>Registravimas jau yra</translation>
    </message>
    <message>
        <source>Cannot read logging process</source>
        <translation>Nepavyksta nuskaityti registravimo</translation>
    </message>
    <message>
        <source>Cannot create local logging process</source>
        <translation>Nepavyksta sukurti vietinio registravimo</translation>
    </message>
    <message>
        <source>Export logging process aborted</source>
        <translation>Registravimo eksportas nutrauktas</translation>
    </message>
    <message>
        <source>Exporting log as CSV</source>
        <translation>Registravimas eksportuojamas į CSV</translation>
    </message>
    <message>
        <source>CSV export succesful</source>
        <translation>CSV eksportas sėkmingas</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importuojama</translation>
    </message>
    <message>
        <source>Storage path:</source>
        <translation>Saugojimo kelias:</translation>
    </message>
    <message>
        <source>No storage detected</source>
        <translation>Atmintis neaptikta</translation>
    </message>
    <message>
        <source>Storage capacity: %1</source>
        <translation>Atminties talpa: %1</translation>
    </message>
    <message>
        <source>%1 % free</source>
        <translation>%1 % laisva</translation>
    </message>
    <message>
        <source>Select logging process</source>
        <translation>Pasirinkite registravimą</translation>
    </message>
    <message>
        <source>Storage management</source>
        <translation>Atminties valdymas</translation>
    </message>
    <message>
        <source>Log info</source>
        <translation>Registr. info</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Eiga</translation>
    </message>
    <message>
        <source>Use local drive</source>
        <translation>Naudoti vietinį diską</translation>
    </message>
    <message>
        <source>Please choose a log file</source>
        <translation>Pasirinkite žurnalo failą</translation>
    </message>
    <message>
        <source>Log files (*.xml *.XML)</source>
        <translation>Žurnalo failai (*.xml *.XML)</translation>
    </message>
    <message>
        <source>Log file selected</source>
        <translation>Žurnalo failas pasirinktas</translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation>Saugojimo režimas</translation>
    </message>
    <message>
        <source>QORBs interface</source>
        <translation>QORBs sąsaja</translation>
    </message>
    <message>
        <source>Skarveth SD card</source>
        <translation>Skarveth SD kortelė</translation>
    </message>
    <message>
        <source>Local drive</source>
        <translation>Vietinis diskas</translation>
    </message>
    <message>
        <source>Loading logging processes%1</source>
        <translation>Įkeliami registravimai%1</translation>
    </message>
    <message>
        <source>Enter date for search</source>
        <translation>Įveskite paieškos datą</translation>
    </message>
    <message>
        <source>Store logging process</source>
        <translation>Įrašyti registravimą</translation>
    </message>
    <message>
        <source>Do you want to store current selected logging process on harddisk?</source>
        <translation>Ar įrašyti pasirinktą registravimą į standųjį diską?</translation>
    </message>
    <message>
        <source>Remove logging process</source>
        <translation>Pašalinti registravimą</translation>
    </message>
    <message>
        <source>Do you want to remove selected logging process?</source>
        <translation>Ar pašalinti pasirinktą registravimą?</translation>
    </message>
    <message>
        <source>No logging process selected</source>
        <translation>Nepasirinktas registravimas</translation>
    </message>
    <message>
        <source>Cannot write logging process</source>
        <translation>Nepavyksta įrašyti registravimo</translation>
    </message>
    <message>
        <source>Log meta data</source>
        <translation>Registravimo metaduomenys</translation>
    </message>
    <message>
        <source>Log duration [hh:mm:ss]</source>
        <translation>Registravimo trukmė [hh:mm:ss]</translation>
    </message>
    <message>
        <source>Log interval [mm:ss]</source>
        <translation>Registravimo intervalas [mm:ss]</translation>
    </message>
    <message>
        <source>Log start time</source>
        <translation>Registravimo pradžia</translation>
    </message>
    <message>
        <source>Log end time</source>
        <translation>Registravimo pabaiga</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n failas</numerusform>
            <numerusform>%n failai</numerusform>
            <numerusform>%n failų</numerusform>
        </translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Nuo %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>iki %1</translation>
    </message>
    <message>
        <source>The log interval of the file (%1 s) is not valid; the chart shows the values %2 s apart.</source>
        <translation>Failo registravimo intervalas (%1 s) netinkamas; grafike vertės rodomos kas %2 s.</translation>
    </message>
</context>
<context>
    <name>Applet::DataLoggerConfig</name>
    <message>
        <source>Data Logger Config</source>
        <translation>Registratoriaus konfigūracija</translation>
    </message>
    <message>
        <source>Edit logger configuration for %1</source>
        <translation>Redaguoti registratoriaus konfigūraciją: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Įspėjimas</translation>
    </message>
    <message>
        <source>Maxmum amount of configurations for %1 reached!</source>
        <translation>Pasiektas didžiausias konfigūracijų skaičius: %1!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Konfigūracija įrašyta</translation>
    </message>
    <message>
        <source>The configuration could not be saved.</source>
        <translation>Nepavyko įrašyti konfigūracijos.</translation>
    </message>
    <message>
        <source>The configuration could not be removed.</source>
        <translation>Nepavyko pašalinti konfigūracijos.</translation>
    </message>
    <message>
        <source>Do you want to add a new configuration for current selected %1?</source>
        <translation>Ar pridėti naują konfigūraciją pasirinktam %1?</translation>
    </message>
    <message>
        <source>Do you want to remove current configuration?</source>
        <translation>Ar pašalinti dabartinę konfigūraciją?</translation>
    </message>
    <message>
        <source>Do you want to save current configuration changes?</source>
        <translation>Ar įrašyti dabartinės konfigūracijos pakeitimus?</translation>
    </message>
    <message>
        <source>Do you want to discard current configuration changes? Configuration changes will not be saved!</source>
        <translation>Ar atmesti dabartinės konfigūracijos pakeitimus? Pakeitimai nebus įrašyti!</translation>
    </message>
    <message>
        <source>Datalogger configuration</source>
        <translation>Registratoriaus konfigūracija</translation>
    </message>
    <message>
        <source>Select logger configuration</source>
        <translation>Pasirinkite registratoriaus konfigūraciją</translation>
    </message>
    <message>
        <source>Current selected QORBs sens information</source>
        <translation>Pasirinkto QORBs sens informacija</translation>
    </message>
    <message>
        <source>Add configuration</source>
        <translation>Pridėti konfigūraciją</translation>
    </message>
    <message>
        <source>Edit configuration</source>
        <translation>Redaguoti konfigūraciją</translation>
    </message>
    <message>
        <source>Remove configuration</source>
        <translation>Pašalinti konfigūraciją</translation>
    </message>
    <message>
        <source>Select QORBs sens</source>
        <translation>Pasirinkite QORBs sens</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profilio pavadinimas</translation>
    </message>
    <message>
        <source>Selected QORBs sens</source>
        <translation>Pasirinktas QORBs sens</translation>
    </message>
</context>
<context>
    <name>Applet::DataViewSection</name>
    <message>
        <source>Hold</source>
        <translation>Fiksuoti</translation>
    </message>
    <message>
        <source>Min / Max</source>
        <translation>Min. / Maks.</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Vidurkis</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Rodinys</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redaguoti</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceDataView</name>
    <message>
        <source>Read more details...</source>
        <translation>Daugiau informacijos…</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceMemorySkarvethApplet</name>
    <message>
        <source>SkarVeth measurements</source>
        <translation>SkarVeth matavimai</translation>
    </message>
    <message>
        <source>Device memory</source>
        <translation>Prietaiso atmintis</translation>
    </message>
    <message>
        <source>Import SkarVeth memory content</source>
        <translation>Importuoti SkarVeth atminties turinį</translation>
    </message>
    <message>
        <source>Device memory content</source>
        <translation>Prietaiso atminties turinys</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuoti</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Pašalinti</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory</source>
        <translation>Pašalinti SkarVeth atmintį</translation>
    </message>
    <message>
        <source>Do you want to remove current selected SkarVeth memory from local hard disk?</source>
        <translation>Ar pašalinti pasirinktą SkarVeth atmintį iš vietinio standžiojo disko?</translation>
    </message>
    <message>
        <source>Please use a plain folder name without %1.</source>
        <translation>Naudokite paprastą aplanko pavadinimą be %1.</translation>
    </message>
    <message>
        <source>To import SkarVeth memory content from your device storage to local hard drive enter a name for a new local entry or choose existing name to overwrite local SkarVeth content</source>
        <translation>Norėdami importuoti SkarVeth atminties turinį iš prietaiso atminties į vietinį standųjį diską, įveskite naujo vietinio įrašo pavadinimą arba pasirinkite esamą pavadinimą, kad perrašytumėte vietinį SkarVeth turinį</translation>
    </message>
    <message>
        <source>SkarVeth memory name</source>
        <translation>SkarVeth atminties pavadinimas</translation>
    </message>
    <message>
        <source>Select existing names</source>
        <translation>Pasirinkite esamus pavadinimus</translation>
    </message>
    <message>
        <source>Choose skarveth memory storage</source>
        <translation>Pasirinkite SkarVeth atmintį</translation>
    </message>
    <message>
        <source>Reading contents from </source>
        <translation>Skaitomas turinys iš </translation>
    </message>
    <message>
        <source>No stored measurements in %1.</source>
        <translation>%1 nėra įrašytų matavimų.</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory block</source>
        <translation>Pašalinti SkarVeth atminties bloką</translation>
    </message>
    <message>
        <source>Do you want to remove selected SkarVeth memory block from %1?</source>
        <translation>Ar pašalinti pasirinktą SkarVeth atminties bloką iš %1?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a folder; it is not removed.</source>
        <translation>„%1“ yra nuoroda, o ne aplankas; ji nepašalinama.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Aplanko „%1“ nėra.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be removed completely.</source>
        <translation>Nepavyko visiškai pašalinti aplanko „%1“.</translation>
    </message>
    <message>
        <source>Skarveth device storage</source>
        <translation>Skarveth prietaiso atmintis</translation>
    </message>
    <message>
        <source>Please enter a name for the local copy.</source>
        <translation>Įveskite vietinės kopijos pavadinimą.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is no plain folder name: please use no %2 and no control characters.</source>
        <translation>Pavadinimas „%1“ nėra paprastas aplanko pavadinimas: nenaudokite %2 ir valdymo simbolių.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; must not start or end with a space.</source>
        <translation>Pavadinimas „%1“ negali prasidėti ar baigtis tarpu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no block folder of the memory.</source>
        <translation>„%1“ nėra atminties bloko aplankas.</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>Neprijungta jokio prietaiso atmintis.</translation>
    </message>
    <message>
        <source>The data folder of the program is not known.</source>
        <translation>Programos duomenų aplankas nežinomas.</translation>
    </message>
    <message>
        <source>A copy is running already.</source>
        <translation>Kopijavimas jau vyksta.</translation>
    </message>
    <message>
        <source>The memory could not be copied to &quot;%1&quot;, or it holds nothing to copy.</source>
        <translation>Nepavyko nukopijuoti atminties į „%1“ arba joje nėra ką kopijuoti.</translation>
    </message>
    <message>
        <source>The memory was copied to &quot;%1&quot;.</source>
        <translation>Atmintis nukopijuota į „%1“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no local copy.</source>
        <translation>„%1“ nėra vietinė kopija.</translation>
    </message>
    <message>
        <source>No memory is shown.</source>
        <translation>Nerodoma jokia atmintis.</translation>
    </message>
    <message>
        <source>The measurement &quot;%1&quot; cannot be read.</source>
        <translation>Nepavyksta nuskaityti matavimo „%1“.</translation>
    </message>
    <message>
        <source>The settling time &quot;%1&quot; of the measurement is not a time of minutes and seconds; it is not marked.</source>
        <translation>Matavimo nusistovėjimo laikas „%1“ nėra laikas minutėmis ir sekundėmis; jis nepažymimas.</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceSettingsCalibrationBeacon</name>
    <message>
        <source>Searching calibration beacon</source>
        <translation>Ieškoma kalibravimo švyturio</translation>
    </message>
    <message>
        <source>Calibration beacon detected</source>
        <translation>Kalibravimo švyturys aptiktas</translation>
    </message>
    <message>
        <source>Initialize uart connection</source>
        <translation>Inicijuojamas UART ryšys</translation>
    </message>
    <message>
        <source>Initialize calibration beacon</source>
        <translation>Inicijuojamas kalibravimo švyturys</translation>
    </message>
    <message>
        <source>Transmit calibration data to devices</source>
        <translation>Kalibravimo duomenys perduodami prietaisams</translation>
    </message>
    <message>
        <source>Stop data transmission</source>
        <translation>Stabdomas duomenų perdavimas</translation>
    </message>
    <message>
        <source>Error detected</source>
        <translation>Aptikta klaida</translation>
    </message>
    <message>
        <source>Close uart connection</source>
        <translation>Nutraukiamas UART ryšys</translation>
    </message>
    <message>
        <source>Calibration beacon for Dorvantix V1</source>
        <translation>Kalibravimo švyturys Dorvantix V1</translation>
    </message>
    <message>
        <source>Sending identification data</source>
        <translation>Siunčiami identifikavimo duomenys</translation>
    </message>
    <message>
        <source>Sending validation step %1 / %2</source>
        <translation>Siunčiamas patikros žingsnis %1 / %2</translation>
    </message>
    <message>
        <source>Remaining time %1 seconds</source>
        <translation>Liko laiko: %1 s</translation>
    </message>
    <message>
        <source>Validation mode</source>
        <translation>Patikros režimas</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibravimas</translation>
    </message>
    <message>
        <source>Be sure that you filled in your calibration data correctly</source>
        <translation>Įsitikinkite, kad kalibravimo duomenys įvesti teisingai</translation>
    </message>
    <message>
        <source>Set the Dorvantix V1 into service mode for calibration via calibration beacon</source>
        <translation>Perjunkite Dorvantix V1 į serviso režimą kalibravimui per kalibravimo švyturį</translation>
    </message>
    <message>
        <source>Activate scanning for calibration beacon on the devices</source>
        <translation>Įjunkite kalibravimo švyturio paiešką prietaisuose</translation>
    </message>
    <message>
        <source>Activate transmission of the former entered calibration data via calibration beacon</source>
        <translation>Įjunkite anksčiau įvestų kalibravimo duomenų perdavimą per kalibravimo švyturį</translation>
    </message>
    <message>
        <source>Validation wizard</source>
        <translation>Patikros vedlys</translation>
    </message>
    <message>
        <source>Set the amount of steps for gas-, pressure- and temperature validation steps</source>
        <translation>Nustatykite dujų, slėgio ir temperatūros patikros žingsnių skaičių</translation>
    </message>
    <message>
        <source>Fill the validation values table with your data e.g: gas values step 1 to 5 represent gas values in row 1 to 5</source>
        <translation>Užpildykite patikros verčių lentelę savo duomenimis, pvz.: 1–5 žingsnių dujų vertės atitinka 1–5 eilutes</translation>
    </message>
    <message>
        <source>Choose the configurations to send from the table</source>
        <translation>Pasirinkite lentelėje siunčiamas konfigūracijas</translation>
    </message>
    <message>
        <source>Activate the transmission and wait until the data from the table is transmitted</source>
        <translation>Įjunkite perdavimą ir palaukite, kol lentelės duomenys bus perduoti</translation>
    </message>
    <message>
        <source>Gas validation steps</source>
        <translation>Dujų patikros žingsniai</translation>
    </message>
    <message>
        <source>Pressure validation steps</source>
        <translation>Slėgio patikros žingsniai</translation>
    </message>
    <message>
        <source>Temperature validation steps</source>
        <translation>Temperatūros patikros žingsniai</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktyvinti</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Deaktyvinti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Užverti</translation>
    </message>
    <message>
        <source>Device validation data exported</source>
        <translation>Prietaiso patikros duomenys eksportuoti</translation>
    </message>
    <message>
        <source>Device validation export failed</source>
        <translation>Prietaiso patikros duomenų eksportas nepavyko</translation>
    </message>
    <message>
        <source>Calibration beacon</source>
        <translation>Kalibravimo švyturys</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceSettingsSkarvethApplet</name>
    <message>
        <source>Export</source>
        <translation>Eksportuoti</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibruoti</translation>
    </message>
    <message>
        <source>SkarVeth service settings</source>
        <translation>SkarVeth serviso nustatymai</translation>
    </message>
    <message>
        <source>Entered service address exceeds max possible length!</source>
        <translation>Įvestas serviso adresas viršija didžiausią leistiną ilgį!</translation>
    </message>
    <message>
        <source>Entered service address has too much lines!</source>
        <translation>Įvestame serviso adrese per daug eilučių!</translation>
    </message>
    <message>
        <source>The service password key is not configured on this computer.</source>
        <translation>Šiame kompiuteryje nesukonfigūruotas serviso slaptažodžio raktas.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds before the next try.</source>
        <translation>Prieš kitą bandymą palaukite %1 s.</translation>
    </message>
    <message>
        <source>Enter valid user password</source>
        <translation>Įveskite teisingą naudotojo slaptažodį</translation>
    </message>
    <message>
        <source>Enter valid service identification numbers</source>
        <translation>Įveskite teisingus serviso identifikavimo numerius</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Įspėjimas</translation>
    </message>
    <message>
        <source>Calibration settings</source>
        <translation>Kalibravimo nustatymai</translation>
    </message>
    <message>
        <source>Service address export successful</source>
        <translation>Serviso adreso eksportas sėkmingas</translation>
    </message>
    <message>
        <source>Service address export failed</source>
        <translation>Serviso adreso eksportas nepavyko</translation>
    </message>
    <message>
        <source>Service date export successful</source>
        <translation>Serviso datos eksportas sėkmingas</translation>
    </message>
    <message>
        <source>Service date export failed</source>
        <translation>Serviso datos eksportas nepavyko</translation>
    </message>
    <message>
        <source>Calibration settings export successful</source>
        <translation>Kalibravimo nustatymų eksportas sėkmingas</translation>
    </message>
    <message>
        <source>Calibration settings export failed</source>
        <translation>Kalibravimo nustatymų eksportas nepavyko</translation>
    </message>
    <message>
        <source>Service address</source>
        <translation>Serviso adresas</translation>
    </message>
    <message>
        <source>Enter valid address for service point</source>
        <translation>Įveskite teisingą serviso punkto adresą</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Siųsti</translation>
    </message>
    <message>
        <source>Device calibration</source>
        <translation>Prietaiso kalibravimas</translation>
    </message>
    <message>
        <source>Choose device type</source>
        <translation>Pasirinkite prietaiso tipą</translation>
    </message>
    <message>
        <source>Service place and date</source>
        <translation>Serviso vieta ir data</translation>
    </message>
    <message>
        <source>User ID (initials)</source>
        <translation>Naudotojo ID (inicialai)</translation>
    </message>
    <message>
        <source>Change data</source>
        <translation>Keisti duomenis</translation>
    </message>
    <message>
        <source>Gas calibration</source>
        <translation>Dujų kalibravimas</translation>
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
        <translation>CO didelis</translation>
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
        <translation>Slėgio kalibravimas</translation>
    </message>
    <message>
        <source>Temperature calibration</source>
        <translation>Temperatūros kalibravimas</translation>
    </message>
    <message>
        <source>SkarVeth device settings</source>
        <translation>SkarVeth prietaiso nustatymai</translation>
    </message>
    <message>
        <source>A user fuel name must not contain &quot;;&quot;, &quot;$&quot; or a line break.</source>
        <translation>Naudotojo kuro pavadinime negali būti &quot;;&quot;, &quot;$&quot; ar eilutės lūžio.</translation>
    </message>
    <message>
        <source>Entered printer address exceeds max possible length!</source>
        <translation>Įvestas spausdinimo adresas viršija didžiausią leistiną ilgį!</translation>
    </message>
    <message>
        <source>Entered printer address has too much lines!</source>
        <translation>Įvestame spausdinimo adrese per daug eilučių!</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Prietaiso nustatymai</translation>
    </message>
    <message>
        <source>Printer address export successful</source>
        <translation>Spausdinimo adreso eksportas sėkmingas</translation>
    </message>
    <message>
        <source>Printer address export failed</source>
        <translation>Spausdinimo adreso eksportas nepavyko</translation>
    </message>
    <message>
        <source>User fuels export successful</source>
        <translation>Naudotojo kuro eksportas sėkmingas</translation>
    </message>
    <message>
        <source>User fuels export failed</source>
        <translation>Naudotojo kuro eksportas nepavyko</translation>
    </message>
    <message>
        <source>Printer address</source>
        <translation>Spausdinimo adresas</translation>
    </message>
    <message>
        <source>Enter valid address for printer output</source>
        <translation>Įveskite teisingą spausdinimo adresą</translation>
    </message>
    <message>
        <source>User fuels</source>
        <translation>Naudotojo kuras</translation>
    </message>
    <message>
        <source>Choose user fuel to modify</source>
        <translation>Pasirinkite keičiamą naudotojo kurą</translation>
    </message>
    <message>
        <source>User fuel name</source>
        <translation>Naudotojo kuro pavadinimas</translation>
    </message>
    <message>
        <source>user fuel will be deleted</source>
        <translation>naudotojo kuras bus ištrintas</translation>
    </message>
    <message>
        <source>User fuel type</source>
        <translation>Naudotojo kuro rūšis</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Įveskite skaičių</translation>
    </message>
    <message>
        <source>Exports cannot be stored in the program folder. Please choose another folder.</source>
        <translation>Eksportų negalima saugoti programos aplanke. Pasirinkite kitą aplanką.</translation>
    </message>
    <message>
        <source>Please check format: %1 lines with max %2 characters</source>
        <translation>Patikrinkite formatą: %1 eil. po ne daugiau kaip %2 simb.</translation>
    </message>
    <message>
        <source>The characters &quot;;&quot; and &quot;$&quot; cannot be sent to the device.</source>
        <translation>Simbolių &quot;;&quot; ir &quot;$&quot; negalima siųsti į prietaisą.</translation>
    </message>
    <message>
        <source>Too many characters entered in line %1!</source>
        <translation>%1 eilutėje įvesta per daug simbolių!</translation>
    </message>
    <message>
        <source>Please choose a location to store device setting</source>
        <translation>Pasirinkite prietaiso nustatymų saugojimo vietą</translation>
    </message>
    <message>
        <source>New settings transmitted successfully</source>
        <translation>Nauji nustatymai sėkmingai perduoti</translation>
    </message>
    <message>
        <source>Transmission failed, please try again!</source>
        <translation>Perdavimas nepavyko, bandykite dar kartą!</translation>
    </message>
    <message>
        <source>Connection to device lost. Please reconnect to device and try again!</source>
        <translation>Ryšys su prietaisu nutrūko. Vėl prisijunkite prie prietaiso ir bandykite dar kartą!</translation>
    </message>
    <message>
        <source>Enter your service identification numbers and user password.
Service place number has 5 digits.
User id consists of your initial letters.</source>
        <translation>Įveskite serviso identifikavimo numerius ir naudotojo slaptažodį.
Serviso punkto numeris turi 5 skaitmenis.
Naudotojo ID – tai jūsų inicialai.</translation>
    </message>
    <message>
        <source>PW (10 signs)</source>
        <translation>SL (10 simbolių)</translation>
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
        <translation>Mikroprogramos naujinimas%1</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Mikroprogramos naujinimas sėkmingas</translation>
    </message>
    <message>
        <source>The firmware transmission process has successfully finished!</source>
        <translation>Mikroprogramos perdavimas sėkmingai baigtas!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Atjunkite prietaisą %1 nuo kompiuterio, kuriame veikia ši programa</translation>
    </message>
    <message>
        <source>Shutdown and restart your %1 to finish firmware update on the device</source>
        <translation>Išjunkite ir vėl įjunkite prietaisą %1, kad užbaigtumėte mikroprogramos naujinimą</translation>
    </message>
    <message>
        <source>Make factory settings after the firmware update to activate the new features</source>
        <translation>Po mikroprogramos naujinimo atkurkite gamyklinius nustatymus, kad suaktyvintumėte naujas funkcijas</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Naujinant mikroprogramą įvyko klaida</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Bandykite dar kartą</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Ryšio su %1 klaida</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Prieš pradedant mikroprogramos naujinimą įvyko ryšio klaida</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Bandykite dar kartą nuo pradžių</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>%1 nerastas.</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation>Įsitikinkite, kad USB kabelis prijungtas prietaiso %1 viršuje.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Naudokite originalų (plieno mėlynos spalvos) USB kabelį.</translation>
    </message>
    <message>
        <source>If you want to select %1 storage manually click &quot;Ok&quot; else click &quot;Cancel&quot; and proceed with step 1.</source>
        <translation>Jei norite prietaiso %1 atmintį pasirinkti rankiniu būdu, spustelėkite &quot;Gerai&quot;, kitu atveju spustelėkite &quot;Atsisakyti&quot; ir tęskite nuo 1 žingsnio.</translation>
    </message>
    <message>
        <source>Confirm the storage</source>
        <translation>Patvirtinkite atmintį</translation>
    </message>
    <message>
        <source>The drive %1 does not look like the storage of your %2: it holds no &quot;MEMORY&quot; folder.</source>
        <translation>Diskas %1 neatrodo kaip prietaiso %2 atmintis: jame nėra aplanko &quot;MEMORY&quot;.</translation>
    </message>
    <message>
        <source>Copy the firmware package onto this drive only if it is the storage of your %1. Click &quot;Ok&quot; to use it, &quot;Cancel&quot; to choose the storage yourself.</source>
        <translation>Kopijuokite mikroprogramos paketą į šį diską tik tada, jei tai prietaiso %1 atmintis. Spustelėkite &quot;Gerai&quot;, kad jį naudotumėte, arba &quot;Atsisakyti&quot;, kad atmintį pasirinktumėte patys.</translation>
    </message>
    <message>
        <source>Please select %1 storage path</source>
        <translation>Pasirinkite prietaiso %1 atminties kelią</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Mikroprogramos failas pasirinktas</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>1 žingsnis</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Prijunkite prietaisą %1 prie kompiuterio</translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation>Įjunkite prietaisą %1</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>C tipo USB kabeliu prijunkite prietaisą %1 prie kompiuterio, kuriame veikia ši programa</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Palaukite kelias sekundes, kol operacinė sistema parengs prijungtą prietaisą %1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>2 žingsnis</translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation>Pradėti naujinimą</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrukcija</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Pasirinkite norimą mikroprogramos versiją</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Pradėkite naujinimą mygtuku &quot;Pradėti naujinimą&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Mikroprogramos versija</translation>
    </message>
    <message>
        <source>Please choose a firmware package file</source>
        <translation>Pasirinkite mikroprogramos paketo failą</translation>
    </message>
    <message>
        <source>Firmware package file selected</source>
        <translation>Mikroprogramos paketo failas pasirinktas</translation>
    </message>
    <message>
        <source>Firmware package selected</source>
        <translation>Mikroprogramos paketas pasirinktas</translation>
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
        <translation>Mikroprogramos naujinimas%1</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Perjunkite prietaisą %1 į naujinimo režimą</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Prijunkite prietaisą %1 prie kompiuterio</translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation>Išjunkite prietaisą %1</translation>
    </message>
    <message>
        <source>Press and hold the menu/enter key of your %1</source>
        <translation>Paspauskite ir laikykite prietaiso %1 mygtuką Meniu/Enter</translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press shortly the power key to start your %1 in update mode</source>
        <translation>Vis dar laikydami prietaiso %1 dešinįjį mygtuką, trumpai paspauskite maitinimo mygtuką, kad %1 pasileistų naujinimo režimu</translation>
    </message>
    <message>
        <source>When your %1 shows &quot;USB&quot; on the display you successfully started your %1 in update mode</source>
        <translation>Kai prietaiso %1 ekrane rodoma &quot;USB&quot;, prietaisas %1 sėkmingai paleistas naujinimo režimu</translation>
    </message>
    <message>
        <source>When your %1 does NOT show &quot;USB&quot; on display, please redo the steps above</source>
        <translation>Jei prietaiso %1 ekrane NErodoma &quot;USB&quot;, pakartokite aukščiau nurodytus žingsnius</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the bottom of the %1.</source>
        <translation>Įsitikinkite, kad USB kabelis prijungtas prietaiso %1 apačioje.</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using a MINI USB cable</source>
        <translation>MINI USB kabeliu prijunkite prietaisą %1 prie kompiuterio, kuriame veikia ši programa</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Palaukite kelias sekundes, kol operacinė sistema parengs prijungtą prietaisą %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>%1 nerastas.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Naudokite originalų (plieno mėlynos spalvos) USB kabelį.</translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation>Pakartokite 2 žingsnį.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Mikroprogramos naujinimas sėkmingas</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Mikroprogramos naujinimas sėkmingai baigtas!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Atjunkite prietaisą %1 nuo kompiuterio, kuriame veikia ši programa</translation>
    </message>
    <message>
        <source>Please press the power key for more than three seconds to power off your %1</source>
        <translation>Spauskite maitinimo mygtuką ilgiau nei tris sekundes, kad išjungtumėte prietaisą %1</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Naujinant mikroprogramą įvyko klaida</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Bandykite dar kartą</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Ryšio su %1 klaida</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Prieš pradedant mikroprogramos naujinimą įvyko ryšio klaida</translation>
    </message>
    <message>
        <source>Please press power key for more than three seconds to power off your %1</source>
        <translation>Spauskite maitinimo mygtuką ilgiau nei tris sekundes, kad išjungtumėte prietaisą %1</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Bandykite dar kartą nuo pradžių</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateM6150</name>
    <message>
        <source>Firmware Update SkarVeth</source>
        <translation>SkarVeth mikroprogramos naujinimas</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateQorbsDevice</name>
    <message>
        <source>%1QORBs®%2device</source>
        <translation>%1QORBs®%2prietaisas</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Prijunkite prietaisą %1 prie kompiuterio</translation>
    </message>
    <message>
        <source>Use the QORBs QL23 Logger together with your %1</source>
        <translation>Naudokite QORBs QL23 registratorių kartu su prietaisu %1</translation>
    </message>
    <message>
        <source>Make sure that the QORBs interface containing USB port is plugged in at the bottom of the %1.</source>
        <translation>Įsitikinkite, kad QORBs sąsaja su USB jungtimi prijungta prietaiso %1 apačioje.</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>C tipo USB kabeliu prijunkite prietaisą %1 prie kompiuterio, kuriame veikia ši programa</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Palaukite kelias sekundes, kol operacinė sistema parengs prijungtą prietaisą %1</translation>
    </message>
    <message>
        <source>Firmware Update%1</source>
        <translation>Mikroprogramos naujinimas%1</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Perjunkite prietaisą %1 į naujinimo režimą</translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation>Išjunkite prietaisą %1</translation>
    </message>
    <message>
        <source>Press and hold the right key (enter key) of your %1</source>
        <translation>Paspauskite ir laikykite prietaiso %1 dešinįjį mygtuką (Enter)</translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press the left key (back key) to start your %1 in update mode</source>
        <translation>Vis dar laikydami prietaiso %1 dešinįjį mygtuką, paspauskite kairįjį mygtuką (Atgal), kad %1 pasileistų naujinimo režimu</translation>
    </message>
    <message>
        <source>When your %1 shows a white screen which doesn&apos;t change, you successfully started your %1 in update mode</source>
        <translation>Kai prietaisas %1 rodo nekintantį baltą ekraną, prietaisas %1 sėkmingai paleistas naujinimo režimu</translation>
    </message>
    <message>
        <source>When your %1 does NOT show a static white screen, please redo the steps above</source>
        <translation>Jei prietaisas %1 NErodo nekintančio balto ekrano, pakartokite aukščiau nurodytus žingsnius</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>%1 nerastas.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Naudokite originalų (plieno mėlynos spalvos) USB kabelį.</translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation>Pakartokite 2 žingsnį.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Mikroprogramos naujinimas sėkmingas</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Mikroprogramos naujinimas sėkmingai baigtas!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Atjunkite prietaisą %1 nuo kompiuterio, kuriame veikia ši programa</translation>
    </message>
    <message>
        <source>Please press the left key (back key) for more than three seconds to power off your %1</source>
        <translation>Spauskite kairįjį mygtuką (Atgal) ilgiau nei tris sekundes, kad išjungtumėte prietaisą %1</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Naujinant mikroprogramą įvyko klaida</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Bandykite dar kartą</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Ryšio su %1 klaida</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Prieš pradedant mikroprogramos naujinimą įvyko ryšio klaida</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Bandykite dar kartą nuo pradžių</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateQorbsModule</name>
    <message>
        <source>Firmware Update</source>
        <translation>Mikroprogramos naujinimas</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Mikroprogramos failas pasirinktas</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacija</translation>
    </message>
    <message>
        <source>Please choose a firmware file first.</source>
        <translation>Pirmiausia pasirinkite mikroprogramos failą.</translation>
    </message>
    <message>
        <source>Selected firmware version already installed.</source>
        <translation>Pasirinkta mikroprogramos versija jau įdiegta.</translation>
    </message>
    <message>
        <source>Firmware update started!</source>
        <translation>Mikroprogramos naujinimas pradėtas!</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Mikroprogramos naujinimas sėkmingas</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Mikroprogramos naujinimas sėkmingai baigtas!</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Naujinant mikroprogramą įvyko klaida</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>Firmware update timed out.</source>
        <translation>Baigėsi mikroprogramos naujinimo laikas.</translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation>Pasirinkite mikroprogramos failą</translation>
    </message>
    <message>
        <source>Firmware files</source>
        <translation>Mikroprogramos failai</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Visi failai</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Prietaiso informacija</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrukcija</translation>
    </message>
    <message>
        <source>Connect to your QORBs module measurement device</source>
        <translation>Prisijunkite prie matavimo prietaiso su QORBs moduliu</translation>
    </message>
    <message>
        <source>When connected, you will see detailed information about your connected device</source>
        <translation>Prisijungę matysite išsamią informaciją apie prijungtą prietaisą</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Pasirinkite norimą mikroprogramos versiją</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Pradėkite naujinimą mygtuku &quot;Pradėti naujinimą&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Mikroprogramos versija</translation>
    </message>
    <message>
        <source>Fetch new versions</source>
        <translation>Gauti naujas versijas</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Įkelti iš failo</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateTools</name>
    <message>
        <source>Details</source>
        <translation>Išsamiau</translation>
    </message>
    <message>
        <source>Fetch new versions</source>
        <translation>Gauti naujas versijas</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Įkelti iš failo</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>%1 žingsnis</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Mikroprogramos failas pasirinktas</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation>Pradėti naujinimą</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrukcija</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Pasirinkite norimą mikroprogramos versiją</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Pradėkite naujinimą mygtuku &quot;Pradėti naujinimą&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Mikroprogramos versija</translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation>Pasirinkite mikroprogramos failą</translation>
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
        <translation>Mikroprogramos naujinimas%1
BLE modulis</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Prijunkite prietaisą %1 prie kompiuterio</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Perjunkite prietaisą %1 į naujinimo režimą</translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation>Įjunkite prietaisą %1</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>C tipo USB kabeliu prijunkite prietaisą %1 prie kompiuterio, kuriame veikia ši programa</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Palaukite kelias sekundes, kol operacinė sistema parengs prijungtą prietaisą %1</translation>
    </message>
    <message>
        <source>Navigate to Menu Settings -&gt; Bluetooth-Smart %1</source>
        <translation>Eikite į Meniu Nustatymai -&gt; Bluetooth-Smart %1</translation>
    </message>
    <message>
        <source>Activate menu point &quot;Bluetooth firmwareupdate&quot;</source>
        <translation>Aktyvinkite meniu punktą &quot;Bluetooth firmwareupdate&quot;</translation>
    </message>
    <message>
        <source>When your %1 shows a static screen with update information you can start over</source>
        <translation>Kai prietaisas %1 rodo nekintantį ekraną su naujinimo informacija, galite tęsti</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>%1 nerastas.</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation>Įsitikinkite, kad USB kabelis prijungtas prietaiso %1 viršuje.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Naudokite originalų (plieno mėlynos spalvos) USB kabelį.</translation>
    </message>
    <message>
        <source>Please redo step 1.</source>
        <translation>Pakartokite 1 žingsnį.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Mikroprogramos naujinimas sėkmingas</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Mikroprogramos naujinimas sėkmingai baigtas!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Atjunkite prietaisą %1 nuo kompiuterio, kuriame veikia ši programa</translation>
    </message>
    <message>
        <source>Toggle checkbox &quot;Bluetooth SMART active&quot; on your %1 and wait until &quot;FW-W&quot; is displayed</source>
        <translation>Prietaise %1 perjunkite žymimąjį langelį &quot;Bluetooth SMART active&quot; ir palaukite, kol bus parodyta &quot;FW-W&quot;</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Naujinant mikroprogramą įvyko klaida</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Bandykite dar kartą</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Ryšio su %1 klaida</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Prieš pradedant mikroprogramos naujinimą įvyko ryšio klaida</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Bandykite dar kartą nuo pradžių</translation>
    </message>
</context>
<context>
    <name>Applet::FourPaTest</name>
    <message>
        <source>4Pa Test</source>
        <translation>4 Pa bandymas</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Duomenys</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Eksperto režimas</translation>
    </message>
    <message>
        <source>Step 1: Connect hoses</source>
        <translation>1 žingsnis: prijunkite žarnas</translation>
    </message>
    <message>
        <source>Connect the capillary hoses to the QORBs sens</source>
        <translation>Prijunkite kapiliarines žarnas prie QORBs sens</translation>
    </message>
    <message>
        <source>Blue hose on positive pressure connection</source>
        <translation>Mėlyna žarna prie teigiamo slėgio jungties</translation>
    </message>
    <message>
        <source>white hose on negative pressure connection</source>
        <translation>balta žarna prie neigiamo slėgio jungties</translation>
    </message>
    <message>
        <source>Step 2: Lay hoses</source>
        <translation>2 žingsnis: nutieskite žarnas</translation>
    </message>
    <message>
        <source>Lay the white capillary hose (negative) through the window seal or door rebate to the outside</source>
        <translation>Baltą kapiliarinę žarną (neigiamą) išveskite į lauką per lango sandariklį arba durų staktą</translation>
    </message>
    <message>
        <source>Leave the blue capillary tube in the installation room</source>
        <translation>Mėlyną kapiliarinę žarną palikite įrenginio patalpoje</translation>
    </message>
    <message>
        <source>Step 3: Set Zero point</source>
        <translation>3 žingsnis: nustatykite nulio tašką</translation>
    </message>
    <message>
        <source>Please set the zero point when the window / door is open</source>
        <translation>Nulio tašką nustatykite, kai langas / durys atidaryti</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nulio taškas</translation>
    </message>
    <message>
        <source>Step 4: Start measurement</source>
        <translation>4 žingsnis: pradėkite matavimą</translation>
    </message>
    <message>
        <source>Switch on the fireplace and exhaust air system (maximum output) and open the window / door</source>
        <translation>Įjunkite kūrenimo įrenginį ir ištraukiamąją ventiliaciją (didžiausia galia) ir atidarykite langą / duris</translation>
    </message>
    <message>
        <source>Measurement procedure for 5 minutes</source>
        <translation>Matavimo eiga 5 minutes</translation>
    </message>
    <message>
        <source>30 seconds with the window / door open (= zero line)</source>
        <translation>30 sekundžių atidarius langą / duris (= nulinė linija)</translation>
    </message>
    <message>
        <source>30 seconds with the window / door closed</source>
        <translation>30 sekundžių uždarius langą / duris</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Matavimo etapas pradėtas</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Matavimo etapas baigtas</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Matavimo etapo metu įvyko klaida. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Measurement time reached</source>
        <translation>Matavimo laikas pasiektas</translation>
    </message>
    <message>
        <source>Do you want to stop current measurement?</source>
        <translation>Ar sustabdyti dabartinį matavimą?</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Slėgis</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Matavimo laikas</translation>
    </message>
    <message>
        <source>Minimum pressure</source>
        <translation>Mažiausias slėgis</translation>
    </message>
    <message>
        <source>Maximum pressure</source>
        <translation>Didžiausias slėgis</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Trūksta vertės</translation>
    </message>
</context>
<context>
    <name>Applet::GasLeakage</name>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>Dujų nuotėkio matavimas</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Duomenys</translation>
    </message>
    <message>
        <source>Sensor overloaded</source>
        <translation>Jutiklis perkrautas</translation>
    </message>
    <message>
        <source>Gas sensor is overloaded. For restarting the sensor, please do the following steps:</source>
        <translation>Dujų jutiklis perkrautas. Norėdami iš naujo paleisti jutiklį, atlikite šiuos veiksmus:</translation>
    </message>
    <message>
        <source>Take the sensor to fresh air and wait for some seconds.</source>
        <translation>Išneškite jutiklį į gryną orą ir palaukite kelias sekundes.</translation>
    </message>
    <message>
        <source>Press and release the &quot;Power&quot; button of your measurement device and wait for the sensor to restart.</source>
        <translation>Paspauskite ir atleiskite matavimo prietaiso mygtuką &quot;Power&quot; ir palaukite, kol jutiklis pasileis iš naujo.</translation>
    </message>
    <message>
        <source>Warning: Pressing the &quot;Power&quot; button of your measurement device while your sensor is still exposed to gas can cause sensor damage.</source>
        <translation>Įspėjimas: paspaudus matavimo prietaiso mygtuką &quot;Power&quot;, kai jutiklį vis dar veikia dujos, jutiklis gali būti sugadintas.</translation>
    </message>
</context>
<context>
    <name>Applet::GenericData</name>
    <message>
        <source>Generic</source>
        <translation>Bendrieji</translation>
    </message>
</context>
<context>
    <name>Applet::Humidity</name>
    <message>
        <source>Humidity</source>
        <translation>Drėgmė</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Duomenys</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatūra</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Trūksta vertės</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Vertė netinkama</translation>
    </message>
</context>
<context>
    <name>Applet::HydraulicBalancing</name>
    <message>
        <source>Enter name of local SkarVeth memory (e.g. device serial)</source>
        <translation>Įveskite vietinės SkarVeth atminties pavadinimą (pvz., prietaiso serijos numerį)</translation>
    </message>
    <message>
        <source>Hydraulic Balancing</source>
        <extracomment>Applet title</extracomment>
        <translation>Hidraulinis balansavimas</translation>
    </message>
    <message>
        <source>Close the bypass on the measurement device by turning the wheel to the right</source>
        <translation>Uždarykite matavimo prietaiso apylanką, sukdami ratuką į dešinę</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Eksperto režimas</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Matavimo etapas pradėtas</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Matavimo etapas baigtas</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Matavimo etapo metu įvyko klaida. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Negative pressure difference</source>
        <translation>Neigiamas slėgių skirtumas</translation>
    </message>
    <message>
        <source>Have the measuring hoses been correctly connected to the system and measuring device?</source>
        <translation>Ar matavimo žarnos teisingai prijungtos prie sistemos ir matavimo prietaiso?</translation>
    </message>
    <message>
        <source>Is the valve flowing correctly?</source>
        <translation>Ar vožtuvu teka teisinga kryptimi?</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>1 žingsnis</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>Matavimo nustatymai</translation>
    </message>
    <message>
        <source>The valve catalogue holds sample values, not the manufacturers&apos; figures. Check the Kvs value against the data sheet of the valve.</source>
        <translation>Vožtuvų kataloge pateiktos pavyzdinės vertės, o ne gamintojų duomenys. Patikrinkite Kvs vertę pagal vožtuvo duomenų lapą.</translation>
    </message>
    <message>
        <source>Select valve manufacturer</source>
        <translation>Pasirinkite vožtuvo gamintoją</translation>
    </message>
    <message>
        <source>Select valve type</source>
        <translation>Pasirinkite vožtuvo tipą</translation>
    </message>
    <message>
        <source>Select valve design</source>
        <translation>Pasirinkite vožtuvo modelį</translation>
    </message>
    <message>
        <source>Kvs value for flow measurement</source>
        <extracomment>Kvs = flow factor. Don&apos;t change until absolutely sure.</extracomment>
        <translation>Kvs vertė srauto matavimui</translation>
    </message>
    <message>
        <source>Minimum differential pressure [kPa]</source>
        <translation>Mažiausias slėgių skirtumas [kPa]</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>2 žingsnis</translation>
    </message>
    <message>
        <source>Connect measurement device to system</source>
        <translation>Prijunkite matavimo prietaisą prie sistemos</translation>
    </message>
    <message>
        <source>Connect measurement device with system you want to test</source>
        <translation>Prijunkite matavimo prietaisą prie tikrinamos sistemos</translation>
    </message>
    <message>
        <source>Step 3</source>
        <extracomment>Vent = Remove air from system</extracomment>
        <translation>3 žingsnis</translation>
    </message>
    <message>
        <source>Vent the pressure system</source>
        <translation>Išleiskite orą iš sistemos</translation>
    </message>
    <message>
        <source>Open the bypass on the measurement device by turning the wheel to the left</source>
        <translation>Atidarykite matavimo prietaiso apylanką, sukdami ratuką į kairę</translation>
    </message>
    <message>
        <source>Wait until the connecting hoses are vented</source>
        <translation>Palaukite, kol iš jungiamųjų žarnų bus išleistas oras</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>4 žingsnis</translation>
    </message>
    <message>
        <source>Set Zero Point</source>
        <translation>Nustatyti nulio tašką</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nulio taškas</translation>
    </message>
    <message>
        <source>Please set the zero point while bypass is opened</source>
        <translation>Nulio tašką nustatykite, kai apylanka atidaryta</translation>
    </message>
    <message>
        <source>Step 5</source>
        <translation>5 žingsnis</translation>
    </message>
    <message>
        <source>Close bypass on measurement device</source>
        <translation>Uždarykite matavimo prietaiso apylanką</translation>
    </message>
    <message>
        <source>Start the measurement</source>
        <translation>Pradėkite matavimą</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Pasiruošimas</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Pasiruošimas</translation>
    </message>
    <message>
        <source>Open all consumers</source>
        <translation>Atidarykite visus vartotojus</translation>
    </message>
    <message>
        <source>Set the pump to proportional mode</source>
        <translation>Nustatykite siurblį į proporcinio slėgio režimą</translation>
    </message>
    <message>
        <source>Preset all valves to a theoretical pressure loss of 10 kPa</source>
        <translation>Iš anksto nustatykite visus vožtuvus 10 kPa skaičiuotiniam slėgio nuostoliui</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Matavimas</translation>
    </message>
    <message>
        <source>Valve settings</source>
        <translation>Vožtuvo nustatymai</translation>
    </message>
    <message>
        <source>Modify valve setting for correct flow measurement</source>
        <translation>Pakeiskite vožtuvo nustatymą, kad srautas būtų išmatuotas teisingai</translation>
    </message>
    <message>
        <source>Current valve setting</source>
        <translation>Dabartinis vožtuvo nustatymas</translation>
    </message>
    <message>
        <source>Current Kv value from valve setting</source>
        <translation>Dabartinė Kv vertė pagal vožtuvo nustatymą</translation>
    </message>
    <message>
        <source>Start balancing by adjusting the flow of the valve</source>
        <translation>Pradėkite balansavimą reguliuodami vožtuvo srautą</translation>
    </message>
    <message>
        <source>Stop measurement when flow value is correct</source>
        <translation>Sustabdykite matavimą, kai srauto vertė teisinga</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Slėgis</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Srautas</translation>
    </message>
    <message>
        <source>Valve adjustment results</source>
        <translation>Vožtuvo reguliavimo rezultatai</translation>
    </message>
    <message>
        <source>Enter results of valve adjustment</source>
        <translation>Įveskite vožtuvo reguliavimo rezultatus</translation>
    </message>
    <message>
        <source>Manual volume flow</source>
        <translation>Rankinis tūrinis srautas</translation>
    </message>
    <message>
        <source>Enter volume flow in [m³/h]</source>
        <translation>Įveskite tūrinį srautą [m³/h]</translation>
    </message>
    <message>
        <source>Kvs value not valid</source>
        <translation>Netinkama Kvs vertė</translation>
    </message>
    <message>
        <source>Please set a valid Kvs value before proceeding. Value must be greater than 0.</source>
        <translation>Prieš tęsdami nustatykite tinkamą Kvs vertę. Vertė turi būti didesnė už 0.</translation>
    </message>
    <message>
        <source>The valve catalogue could not be read: no valve can be chosen. Enter the Kvs value of the valve by hand.</source>
        <translation>Nepavyko nuskaityti vožtuvų katalogo: vožtuvo pasirinkti negalima. Įveskite vožtuvo Kvs vertę rankiniu būdu.</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Nepasirinkta</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Trūksta vertės</translation>
    </message>
    <message>
        <source>Valve description</source>
        <translation>Vožtuvo aprašas</translation>
    </message>
    <message>
        <source>Manual flow value</source>
        <translation>Rankinė srauto vertė</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Gamintojas</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipas</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Modelis</translation>
    </message>
    <message>
        <source>Kvs value</source>
        <translation>Kvs vertė</translation>
    </message>
    <message>
        <source>Min diff. pressure</source>
        <translation>Min. slėgių skirt.</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Nustatymas</translation>
    </message>
</context>
<context>
    <name>Applet::HygieneFlushing</name>
    <message>
        <source>Hygiene Flushing</source>
        <translation>Higieninis praplovimas</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Duomenys</translation>
    </message>
    <message>
        <source>Enter a number greater than 0</source>
        <translation>Įveskite skaičių, didesnį už 0</translation>
    </message>
    <message>
        <source>Step 1: Measurement settings</source>
        <translation>1 žingsnis: matavimo nustatymai</translation>
    </message>
    <message>
        <source>Water line type</source>
        <translation>Vandentiekio linijos tipas</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Matavimo režimas</translation>
    </message>
    <message>
        <source>Maximum measurement volume [l]</source>
        <translation>Didžiausias matavimo tūris [l]</translation>
    </message>
    <message>
        <source>Maximum measurement duration [s]</source>
        <translation>Didžiausia matavimo trukmė [s]</translation>
    </message>
    <message>
        <source>Temperature range for constancy [K]</source>
        <translation>Temperatūros pastovumo intervalas [K]</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>2 žingsnis: pradėkite matavimą</translation>
    </message>
    <message>
        <source>Start hygiene flushing</source>
        <translation>Pradėti higieninį praplovimą</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Eksperto režimas</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>Matavimo tūris pasiektas</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement volume has been reached</source>
        <translation>Matavimas sustabdytas, nes pasiektas įvestas matavimo tūris</translation>
    </message>
    <message>
        <source>Measurement duration reached</source>
        <translation>Matavimo trukmė pasiekta</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement duration has been reached</source>
        <translation>Matavimas sustabdytas, nes pasiekta įvesta matavimo trukmė</translation>
    </message>
    <message>
        <source>Temperature constancy reached</source>
        <translation>Temperatūros pastovumas pasiektas</translation>
    </message>
    <message>
        <source>Temperature constancy has been reached. Do you want to finish the measurement?</source>
        <translation>Temperatūros pastovumas pasiektas. Ar baigti matavimą?</translation>
    </message>
    <message>
        <source>Measurement is invalid because valid volume cannot be determinated</source>
        <translation>Matavimas netinkamas, nes nepavyksta nustatyti tinkamo tūrio</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatūra</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Tūrinis srautas</translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation>PWC (geriamasis vanduo, šaltas)</translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation>PWH (geriamasis vanduo, karštas)</translation>
    </message>
    <message>
        <source>NPW (non-potable water)</source>
        <translation>NPW (negeriamasis vanduo)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Tūris</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trukmė</translation>
    </message>
    <message>
        <source>Temperature constancy</source>
        <translation>Temperatūros pastovumas</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Papildoma informacija</translation>
    </message>
    <message>
        <source>Maximum volume</source>
        <translation>Didžiausias tūris</translation>
    </message>
    <message>
        <source>Maximum duration</source>
        <translation>Didžiausia trukmė</translation>
    </message>
    <message>
        <source>Maximum temperature difference</source>
        <translation>Didžiausias temperatūrų skirtumas</translation>
    </message>
</context>
<context>
    <name>Applet::LeakageRate</name>
    <message>
        <source>Leakage Rate Test</source>
        <translation>Nuotėkio greičio bandymas</translation>
    </message>
    <message>
        <source>Start process</source>
        <translation>Pradėti procesą</translation>
    </message>
    <message>
        <source>Confirm changes</source>
        <translation>Patvirtinti pakeitimus</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>Sustabdyti matavimą</translation>
    </message>
    <message>
        <source>Assume volume</source>
        <translation>Priimti tūrį</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Atmesti pakeitimus</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>Atšaukti matavimą</translation>
    </message>
    <message>
        <source>Restart measurement</source>
        <translation>Pradėti matavimą iš naujo</translation>
    </message>
    <message>
        <source>Enter your reference volume</source>
        <translation>Įveskite etaloninį tūrį</translation>
    </message>
    <message>
        <source>Change the line volume by removing the reference volume (carefully pull the syringe) and confirm</source>
        <translation>Pakeiskite linijos tūrį paimdami etaloninį tūrį (atsargiai patraukite švirkštą) ir patvirtinkite</translation>
    </message>
    <message>
        <source>Wait for compensation time</source>
        <translation>Palaukite išlyginimo laiką</translation>
    </message>
    <message>
        <source>Accept measurement or restart</source>
        <translation>Priimkite matavimą arba pradėkite iš naujo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>For correct measurement a valid line volume is needed!</source>
        <translation>Teisingam matavimui reikalingas tinkamas linijos tūris!</translation>
    </message>
    <message>
        <source>Stabilization phase started</source>
        <translation>Stabilizavimo etapas pradėtas</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Matavimo etapas pradėtas</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Matavimo etapas baigtas</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>Stabilizavimo etapo metu įvyko klaida. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Matavimo etapo metu įvyko klaida. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Volume determination ended</source>
        <translation>Tūrio nustatymas baigtas</translation>
    </message>
    <message>
        <source>Volume determination is not possible! Pressure difference is too low.</source>
        <translation>Tūrio nustatyti neįmanoma! Slėgių skirtumas per mažas.</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Slėgis</translation>
    </message>
    <message>
        <source>Volume determination</source>
        <translation>Tūrio nustatymas</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trukmė</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacija</translation>
    </message>
    <message>
        <source>Start pressure [hPa]</source>
        <translation>Pradinis slėgis [hPa]</translation>
    </message>
    <message>
        <source>End pressure [hPa]</source>
        <translation>Galutinis slėgis [hPa]</translation>
    </message>
    <message>
        <source>Determined gas line volume [l]</source>
        <translation>Nustatytas dujotiekio tūris [l]</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Pradėti</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>1 žingsnis: nustatykite nulio tašką</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nulio taškas</translation>
    </message>
    <message>
        <source>Open the impression valve on the measuring device before setting the zero point</source>
        <translation>Prieš nustatydami nulio tašką atidarykite matavimo prietaiso slėgio vožtuvą</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Nustatykite nulio tašką, kai matavimo prietaisas neveikiamas slėgio</translation>
    </message>
    <message>
        <source>Step 2: Apply test pressure</source>
        <translation>2 žingsnis: sudarykite bandomąjį slėgį</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>Pasirinkite bandymo terpę</translation>
    </message>
    <message>
        <source>Choose operating pressure from list</source>
        <translation>Pasirinkite darbinį slėgį iš sąrašo</translation>
    </message>
    <message>
        <source>Test pressure [hPa]</source>
        <translation>Bandomasis slėgis [hPa]</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>Prijunkite matavimo prietaisą prie tikrinamos sistemos</translation>
    </message>
    <message>
        <source>Apply test pressure to system and start measurement</source>
        <translation>Sudarykite sistemoje bandomąjį slėgį ir pradėkite matavimą</translation>
    </message>
    <message>
        <source>Step 3: Volume determination</source>
        <translation>3 žingsnis: tūrio nustatymas</translation>
    </message>
    <message>
        <source>Please choose between manual volume input or automatic volume determination of the gas line</source>
        <translation>Pasirinkite rankinį tūrio įvedimą arba automatinį dujotiekio tūrio nustatymą</translation>
    </message>
    <message>
        <source>Manual volume input</source>
        <translation>Rankinis tūrio įvedimas</translation>
    </message>
    <message>
        <source>Automatic volume determination</source>
        <translation>Automatinis tūrio nustatymas</translation>
    </message>
    <message>
        <source>Gas line volume [l]</source>
        <translation>Dujotiekio tūris [l]</translation>
    </message>
    <message>
        <source>Reference volume [ml]</source>
        <translation>Etaloninis tūris [ml]</translation>
    </message>
    <message>
        <source>Step 4: Measurement settings</source>
        <translation>4 žingsnis: matavimo nustatymai</translation>
    </message>
    <message>
        <source>After automatic volume determination add the formerly removed reference volume again to the line volume (carefully push the syringe)</source>
        <translation>Po automatinio tūrio nustatymo grąžinkite anksčiau paimtą etaloninį tūrį į liniją (atsargiai įspauskite švirkštą)</translation>
    </message>
    <message>
        <source>Stabilization Time [min]</source>
        <translation>Stabilizavimo laikas [min]</translation>
    </message>
    <message>
        <source>Measurement Time [min]</source>
        <translation>Matavimo laikas [min]</translation>
    </message>
    <message>
        <source>Reference operating pressure [hPa]</source>
        <translation>Etaloninis darbinis slėgis [hPa]</translation>
    </message>
    <message>
        <source>Step 5: Start measurement</source>
        <translation>5 žingsnis: pradėkite matavimą</translation>
    </message>
    <message>
        <source>Start leakage rate test</source>
        <translation>Pradėti nuotėkio greičio bandymą</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Pasiruošimas</translation>
    </message>
    <message>
        <source>Preparation data</source>
        <translation>Pasiruošimo duomenys</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilizavimas</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Praleisti</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Matavimas</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Oras</translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation>Gamtinės dujos</translation>
    </message>
    <message>
        <source>Unlimited usability</source>
        <translation>Tinkama naudoti be apribojimų</translation>
    </message>
    <message>
        <source>Reduced usability (check system within 4 weeks)</source>
        <translation>Ribotai tinkama naudoti (patikrinkite sistemą per 4 savaites)</translation>
    </message>
    <message>
        <source>No usability (system must be taken out of operation immediately)</source>
        <translation>Netinkama naudoti (sistemą būtina nedelsiant išjungti)</translation>
    </message>
    <message>
        <source>Start pressure</source>
        <translation>Pradinis slėgis</translation>
    </message>
    <message>
        <source>No result</source>
        <translation>Nėra rezultato</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>Galutinis slėgis</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Papildoma informacija</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Bandymo terpė</translation>
    </message>
    <message>
        <source>Reference operating pressure</source>
        <translation>Etaloninis darbinis slėgis</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>Stabilizavimo laikas</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Matavimo laikas</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>Didžiausias stabilizavimo laikas</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>Didžiausias matavimo laikas</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Trūksta vertės</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Vertė netinkama</translation>
    </message>
</context>
<context>
    <name>Applet::LoadTest</name>
    <message>
        <source>Load Test</source>
        <translation>Apkrovos bandymas</translation>
    </message>
</context>
<context>
    <name>Applet::NormativePressureTests</name>
    <message>
        <source>Normative pressure tests</source>
        <translation>Norminiai slėgio bandymai</translation>
    </message>
    <message>
        <source>Pressure test preparations</source>
        <translation>Pasiruošimas slėgio bandymui</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Įspėjimas</translation>
    </message>
    <message>
        <source>Enter a valid test pressure before starting.</source>
        <translation>Prieš pradėdami įveskite tinkamą bandomąjį slėgį.</translation>
    </message>
    <message>
        <source>Before continuing apply selected test pressure to pressure system!</source>
        <translation>Prieš tęsdami sudarykite slėgio sistemoje pasirinktą bandomąjį slėgį!</translation>
    </message>
    <message>
        <source>%1 preparations</source>
        <translation>Pasiruošimas: %1</translation>
    </message>
    <message>
        <source>nominal size</source>
        <translation>vardinis skersmuo</translation>
    </message>
    <message>
        <source>line material</source>
        <translation>vamzdyno medžiaga</translation>
    </message>
    <message>
        <source>pipelines</source>
        <translation>vamzdynai</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Pasirinkite: %1</translation>
    </message>
    <message>
        <source>Before removing the hoses, carefully release the pressure in the system</source>
        <translation>Prieš nuimdami žarnas atsargiai išleiskite slėgį iš sistemos</translation>
    </message>
    <message>
        <source>Field of usage</source>
        <translation>Naudojimo sritis</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Bandymo terpė</translation>
    </message>
    <message>
        <source>Operating pressure</source>
        <translation>Darbinis slėgis</translation>
    </message>
    <message>
        <source>Select operating pressure</source>
        <translation>Pasirinkite darbinį slėgį</translation>
    </message>
    <message>
        <source>Test pressure</source>
        <translation>Bandomasis slėgis</translation>
    </message>
    <message>
        <source>Default is</source>
        <translation>Numatytasis</translation>
    </message>
    <message>
        <source>enter valid value</source>
        <translation>įveskite tinkamą vertę</translation>
    </message>
    <message>
        <source>value valid</source>
        <translation>vertė tinkama</translation>
    </message>
    <message>
        <source>Pressurize system with set test pressure: %1</source>
        <translation>Sudarykite sistemoje nustatytą bandomąjį slėgį: %1</translation>
    </message>
    <message>
        <source>Start measurement after applying test pressure</source>
        <translation>Sudarę bandomąjį slėgį pradėkite matavimą</translation>
    </message>
    <message>
        <source>Select field of usage</source>
        <translation>Pasirinkite naudojimo sritį</translation>
    </message>
    <message>
        <source>Select pressure test for %1</source>
        <translation>Pasirinkite slėgio bandymą: %1</translation>
    </message>
    <message>
        <source>Device status</source>
        <translation>Prietaiso būsena</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Pasirinkti</translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation>Gamtinės dujos</translation>
    </message>
    <message>
        <source>Drinking water dry</source>
        <translation>Geriamasis vanduo, sausas bandymas</translation>
    </message>
    <message>
        <source>Drinking water wet</source>
        <translation>Geriamasis vanduo, šlapias bandymas</translation>
    </message>
    <message>
        <source>Heating and cooling systems dry</source>
        <translation>Šildymo ir vėsinimo sistemos, sausas bandymas</translation>
    </message>
    <message>
        <source>Heating and cooling systems wet</source>
        <translation>Šildymo ir vėsinimo sistemos, šlapias bandymas</translation>
    </message>
    <message>
        <source>Water pipe dry</source>
        <translation>Vandentiekis, sausas bandymas</translation>
    </message>
    <message>
        <source>Water pipe wet</source>
        <translation>Vandentiekis, šlapias bandymas</translation>
    </message>
    <message>
        <source>LPG systems</source>
        <translation>Suskystintųjų dujų sistemos</translation>
    </message>
    <message>
        <source>DVGW TRGI load test</source>
        <translation>DVGW TRGI apkrovos bandymas</translation>
    </message>
    <message>
        <source>DVGW TRGI tightness test</source>
        <translation>DVGW TRGI sandarumo bandymas</translation>
    </message>
    <message>
        <source>SVGW-G2 pressure measurement</source>
        <translation>SVGW-G2 slėgio matavimas</translation>
    </message>
    <message>
        <source>ÖVGW-G K63 tightness test</source>
        <translation>ÖVGW-G K63 sandarumo bandymas</translation>
    </message>
    <message>
        <source>ZVSHK tightness test dry</source>
        <translation>ZVSHK sandarumo bandymas, sausas</translation>
    </message>
    <message>
        <source>ZVSHK load test dry</source>
        <translation>ZVSHK apkrovos bandymas, sausas</translation>
    </message>
    <message>
        <source>SVGW tightness test</source>
        <translation>SVGW sandarumo bandymas</translation>
    </message>
    <message>
        <source>ZVSHK solidity test wet</source>
        <translation>ZVSHK stiprumo bandymas, šlapias</translation>
    </message>
    <message>
        <source>ZVSHK tightness test wet</source>
        <translation>ZVSHK sandarumo bandymas, šlapias</translation>
    </message>
    <message>
        <source>SVGW solidity test</source>
        <translation>SVGW stiprumo bandymas</translation>
    </message>
    <message>
        <source>SVGW end test</source>
        <translation>SVGW baigiamasis bandymas</translation>
    </message>
    <message>
        <source>BTGA tightness test dry</source>
        <translation>BTGA sandarumo bandymas, sausas</translation>
    </message>
    <message>
        <source>BTGA load test dry</source>
        <translation>BTGA apkrovos bandymas, sausas</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test dry</source>
        <translation>DIN EN 1264-4 sandarumo bandymas, sausas</translation>
    </message>
    <message>
        <source>Suissetec tightness test</source>
        <translation>Suissetec sandarumo bandymas</translation>
    </message>
    <message>
        <source>Suissetec solidity test</source>
        <translation>Suissetec stiprumo bandymas</translation>
    </message>
    <message>
        <source>BTGA load test wet</source>
        <translation>BTGA apkrovos bandymas, šlapias</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test wet</source>
        <translation>DIN EN 1264-4 sandarumo bandymas, šlapias</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 load test dry</source>
        <translation>ÖN B 2531:2019 apkrovos bandymas, sausas</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 tightness test dry</source>
        <translation>ÖN B 2531:2019 sandarumo bandymas, sausas</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 slėgio bandymas, šlapias</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / EN 806-4:2010 slėgio bandymas, šlapias</translation>
    </message>
    <message>
        <source>DVFG-TRF solidity test</source>
        <translation>DVFG-TRF stiprumo bandymas</translation>
    </message>
    <message>
        <source>DVFG-TRF tightness test</source>
        <translation>DVFG-TRF sandarumo bandymas</translation>
    </message>
    <message>
        <source>air</source>
        <translation>oras</translation>
    </message>
    <message>
        <source>inert gas</source>
        <translation>inertinės dujos</translation>
    </message>
    <message>
        <source>water</source>
        <translation>vanduo</translation>
    </message>
    <message>
        <source>propane</source>
        <translation>propanas</translation>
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
        <translation>Plienas</translation>
    </message>
    <message>
        <source>PE</source>
        <translation>PE</translation>
    </message>
    <message>
        <source>Supply line per 1m³</source>
        <translation>Tiekimo linija 1 m³</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (10 min)</source>
        <translation>Įvadas &lt; 0,4 m³ (10 min)</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (60 min)</source>
        <translation>Įvadas &lt; 0,4 m³ (60 min)</translation>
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
        <translation>darbinis slėgis, maks. 6 bar</translation>
    </message>
    <message>
        <source>Metal, multilayer composite and PVC piping</source>
        <translation>Metalo, daugiasluoksnių kompozitinių ir PVC vamzdžių vamzdynai</translation>
    </message>
    <message>
        <source>PP, PE, PE-X, PB pipelines (as well as combined metal and multilayer composite pipelines)</source>
        <translation>PP, PE, PE-X, PB vamzdynai (taip pat kombinuoti metalo ir daugiasluoksnių kompozitinių vamzdžių vamzdynai)</translation>
    </message>
    <message>
        <source>operating pressure</source>
        <translation>darbinis slėgis</translation>
    </message>
    <message>
        <source>1.3 x max. operating pressure</source>
        <translation>1,3 x maks. darbinis slėgis</translation>
    </message>
    <message>
        <source>Pipelines not buried</source>
        <translation>Vamzdynai nepakloti žemėje</translation>
    </message>
    <message>
        <source>Pipelines partially or completely buried</source>
        <translation>Vamzdynai iš dalies arba visiškai pakloti žemėje</translation>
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
        <translation>Slėgio nuostolis</translation>
    </message>
</context>
<context>
    <name>Applet::Pressure</name>
    <message>
        <source>Pressure</source>
        <translation>Slėgis</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Duomenys</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nulio taškas</translation>
    </message>
</context>
<context>
    <name>Applet::ProjectManagementApplet</name>
    <message>
        <source>Project Management</source>
        <extracomment>Applet title</extracomment>
        <translation>Projektų valdymas</translation>
    </message>
</context>
<context>
    <name>Applet::Pyrovane</name>
    <message>
        <source>Water in device</source>
        <translation>Vanduo prietaise</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>Į matavimo prietaiso korpusą pateko vandens. Nusiųskite matavimo prietaisą patikrinti artimiausiam serviso partneriui.</translation>
    </message>
    <message>
        <source>Pyrovane R2/R2x</source>
        <translation>Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Duomenys</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatūra</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Tūrinis srautas</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Trūksta vertės</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Tūris</translation>
    </message>
    <message>
        <source>Q-flow</source>
        <translation>Šilumos srautas</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Matavimo laikas</translation>
    </message>
    <message>
        <source>Temperature end</source>
        <translation>Galutinė temperatūra</translation>
    </message>
    <message>
        <source>Temperature start</source>
        <translation>Pradinė temperatūra</translation>
    </message>
</context>
<context>
    <name>Applet::QRCode</name>
    <message>
        <source>QR%1Code</source>
        <translation>QR%1kodas</translation>
    </message>
    <message>
        <source>QORBs®%1device</source>
        <translation>QORBs®%1prietaisas</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Skaitytuvas</translation>
    </message>
    <message>
        <source>The camera scanner could not be loaded. Please install the program again.</source>
        <translation>Nepavyko įkelti kameros skaitytuvo. Įdiekite programą iš naujo.</translation>
    </message>
    <message>
        <source>Hold the QR code of the measuring instrument in front of the camera.</source>
        <translation>Laikykite matavimo prietaiso QR kodą prieš kamerą.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Duomenys</translation>
    </message>
    <message>
        <source>Fill in your reason for the service request</source>
        <translation>Įrašykite serviso užklausos priežastį</translation>
    </message>
    <message>
        <source>Share the information as pdf file</source>
        <translation>Bendrinkite informaciją kaip PDF failą</translation>
    </message>
    <message>
        <source>Send the pdf file to your local service partner</source>
        <translation>Nusiųskite PDF failą vietiniam serviso partneriui</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Užverti</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Bendrinti</translation>
    </message>
    <message>
        <source>QORBs®%1device is not supported by this applet. Please use our app &quot;Tamvorin pulse&quot; instead.</source>
        <translation>QORBs®%1prietaisai šioje programėlėje nepalaikomi. Naudokite mūsų programą &quot;Tamvorin pulse&quot;.</translation>
    </message>
    <message>
        <source>SkarVeth measurement devices are not supported by this applet. Please use our app &quot;Tamvorin link&quot; instead.</source>
        <translation>SkarVeth matavimo prietaisai šioje programėlėje nepalaikomi. Naudokite mūsų programą &quot;Tamvorin link&quot;.</translation>
    </message>
    <message>
        <source>QR Code not compatible with this applet.</source>
        <translation>QR kodas nesuderinamas su šia programėle.</translation>
    </message>
    <message>
        <source>QR Code error</source>
        <translation>QR kodo klaida</translation>
    </message>
</context>
<context>
    <name>Applet::RemoteControl</name>
    <message>
        <source>Remote Control</source>
        <translation>Nuotolinis valdymas</translation>
    </message>
</context>
<context>
    <name>Applet::Settings</name>
    <message>
        <source>Settings</source>
        <extracomment>Applet title</extracomment>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>Service company values saved</source>
        <translation>Serviso įmonės duomenys įrašyti</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Serviso įmonė</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>Duomenų bazės importas/eksportas</translation>
    </message>
    <message>
        <source>Logo size and format</source>
        <translation>Logotipo dydis ir formatas</translation>
    </message>
    <message>
        <source>Max. size: 45 x 11 mm (auto scale for bigger logos)</source>
        <translation>Maks. dydis: 45 x 11 mm (didesni logotipai mastelio keičiami automatiškai)</translation>
    </message>
    <message>
        <source>Image formats: BMP, JPG, PNG</source>
        <translation>Vaizdų formatai: BMP, JPG, PNG</translation>
    </message>
    <message>
        <source>The signature could not be saved; the signature saved before stays.</source>
        <translation>Nepavyko įrašyti parašo; lieka anksčiau įrašytas parašas.</translation>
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
        <translation>Duomenys</translation>
    </message>
    <message>
        <source>graph data</source>
        <translation>grafiko duomenys</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Įrašyta kaip %1</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Atverti aplanką</translation>
    </message>
    <message>
        <source>Data Console</source>
        <translation>Duomenų konsolė</translation>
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
        <translation>Matavimo programa</translation>
    </message>
</context>
<context>
    <name>Applet::Temperature</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatūra</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Duomenys</translation>
    </message>
    <message>
        <source>(T2 - T1)</source>
        <translation>(T2 - T1)</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Trūksta vertės</translation>
    </message>
</context>
<context>
    <name>Applet::TemperatureProfile</name>
    <message>
        <source>Temperature profile</source>
        <translation>Temperatūros profilis</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Duomenys</translation>
    </message>
    <message>
        <source>The Pyrovane R2/R2x should be rinsed again with cold water from the previous tapping point after EVERY PWH measurement</source>
        <translation>Po KIEKVIENO PWH matavimo Pyrovane R2/R2x reikia vėl praplauti šaltu vandeniu iš ankstesnio vandens ėmimo taško</translation>
    </message>
    <message>
        <source>Start conditions</source>
        <translation>Pradžios sąlygos</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>Padėkite Pyrovane R2/R2x vertikaliai po vandens ėmimo tašku</translation>
    </message>
    <message>
        <source>Slightly turn on the cold water at the tapping point and press the &quot;Start PWC measurement&quot; button to start the measurement.</source>
        <translation>Šiek tiek atsukite šaltą vandenį vandens ėmimo taške ir paspauskite mygtuką „Pradėti PWC matavimą“, kad pradėtumėte matavimą.</translation>
    </message>
    <message>
        <source>Alternatively, the power button on the Pyrovane R2/R2x can be used to start the measurement</source>
        <translation>Matavimą taip pat galima pradėti Pyrovane R2/R2x maitinimo mygtuku</translation>
    </message>
    <message>
        <source>Then turn on the cold water fully at the tapping point</source>
        <translation>Tada iki galo atsukite šaltą vandenį vandens ėmimo taške</translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation>PWC (geriamasis vanduo, šaltas)</translation>
    </message>
    <message>
        <source>Start PWH</source>
        <translation>Pradėti PWH</translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation>PWH (geriamasis vanduo, karštas)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>PWC measurement started</source>
        <translation>PWC matavimas pradėtas</translation>
    </message>
    <message>
        <source>PWH measurement started</source>
        <translation>PWH matavimas pradėtas</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Matavimo etapas baigtas</translation>
    </message>
    <message>
        <source>An error occured during cold water measurement. Please try again.</source>
        <translation>Matuojant šaltą vandenį įvyko klaida. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>An error occured during hot water measurement. Please try again.</source>
        <translation>Matuojant karštą vandenį įvyko klaida. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>Matavimo tūris pasiektas</translation>
    </message>
    <message>
        <source>5 liters have been reached</source>
        <translation>Pasiekta 5 litrai</translation>
    </message>
    <message>
        <source>To start the PWH (hot water) measurement, slightly turn on the hot water and press the &quot;Start PWH measurement&quot; button</source>
        <translation>Norėdami pradėti PWH (karšto vandens) matavimą, šiek tiek atsukite karštą vandenį ir paspauskite mygtuką „Pradėti PWH matavimą“</translation>
    </message>
    <message>
        <source>Alternatively, press the power button on the Pyrovane R2/R2x</source>
        <translation>Arba paspauskite Pyrovane R2/R2x maitinimo mygtuką</translation>
    </message>
    <message>
        <source>Then turn on the hot water fully at the tapping point</source>
        <translation>Tada iki galo atsukite karštą vandenį vandens ėmimo taške</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>Saugokitės nusiplikymo ištekančiu vandeniu</translation>
    </message>
    <message>
        <source>Press the &quot;Stop measurement&quot; button to end the measurement</source>
        <translation>Paspauskite mygtuką „Stabdyti matavimą“, kad baigtumėte matavimą</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatūra</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Tūrinis srautas</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Toliau</translation>
    </message>
    <message>
        <source>Cold water temperature</source>
        <translation>Šalto vandens temperatūra</translation>
    </message>
    <message>
        <source>Hot water temperature</source>
        <translation>Karšto vandens temperatūra</translation>
    </message>
    <message>
        <source>Temperature at %1 l</source>
        <translation>Temperatūra ties %1 l</translation>
    </message>
    <message>
        <source>Duration for %1 l</source>
        <translation>Trukmė %1 l</translation>
    </message>
    <message>
        <source>Temperature after 30s</source>
        <translation>Temperatūra po 30 s</translation>
    </message>
</context>
<context>
    <name>Applet::ThermalDisinfection</name>
    <message>
        <source>Thermal disinfection</source>
        <translation>Terminė dezinfekcija</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Duomenys</translation>
    </message>
    <message>
        <source>Step 1: Preparations</source>
        <translation>1 žingsnis: pasiruošimas</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>Padėkite Pyrovane R2/R2x vertikaliai po vandens ėmimo tašku</translation>
    </message>
    <message>
        <source>Turn the water tap on hot</source>
        <translation>Pasukite maišytuvą į karštą padėtį</translation>
    </message>
    <message>
        <source>Turn on the hot water and start the measurement</source>
        <translation>Atsukite karštą vandenį ir pradėkite matavimą</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>Saugokitės nusiplikymo ištekančiu vandeniu</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>2 žingsnis: pradėkite matavimą</translation>
    </message>
    <message>
        <source>Thermal disinfection requires a water temperature of 70 °C and a rinsing time of 3 minutes</source>
        <translation>Terminei dezinfekcijai reikia 70 °C vandens temperatūros ir 3 minučių plovimo trukmės</translation>
    </message>
    <message>
        <source>Start thermal disinfection</source>
        <translation>Pradėti terminę dezinfekciją</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatūra</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Tūrinis srautas</translation>
    </message>
    <message>
        <source>Thermal disinfection complete</source>
        <translation>Terminė dezinfekcija baigta</translation>
    </message>
    <message>
        <source>Thermal disinfection minimum duration has been reached. Do you want to finish the measurement?</source>
        <translation>Pasiekta mažiausia terminės dezinfekcijos trukmė. Ar baigti matavimą?</translation>
    </message>
    <message>
        <source>Water in device</source>
        <translation>Vanduo prietaise</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>Į matavimo prietaiso korpusą pateko vandens. Nusiųskite matavimo prietaisą patikrinti artimiausiam serviso partneriui.</translation>
    </message>
    <message>
        <source>Duration from</source>
        <translation>Trukmė nuo</translation>
    </message>
</context>
<context>
    <name>Applet::Tightness</name>
    <message>
        <source>Stabilization phase started</source>
        <translation>Stabilizavimo etapas pradėtas</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Matavimo etapas pradėtas</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Matavimo etapas baigtas</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>Stabilizavimo etapo metu įvyko klaida. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Matavimo etapo metu įvyko klaida. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Eksperto režimas</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Slėgis</translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <translation>
            <numerusform>minutė</numerusform>
            <numerusform>minutės</numerusform>
            <numerusform>minučių</numerusform>
        </translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>1 žingsnis: nustatykite nulio tašką</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Nulio taškas</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Nustatykite nulio tašką, kai matavimo prietaisas neveikiamas slėgio</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>2 žingsnis: matavimo nustatymai</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>Pasirinkite bandymo terpę</translation>
    </message>
    <message>
        <source>Select line volume</source>
        <translation>Pasirinkite linijos tūrį</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>Stabilizavimo laikas</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Matavimo laikas</translation>
    </message>
    <message>
        <source>Allowed Pressure Loss</source>
        <translation>Leistinas slėgio nuostolis</translation>
    </message>
    <message>
        <source>Step 3: Connect device to system</source>
        <translation>3 žingsnis: prijunkite prietaisą prie sistemos</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>Prijunkite matavimo prietaisą prie tikrinamos sistemos</translation>
    </message>
    <message>
        <source>Step 4: Pressurize</source>
        <translation>4 žingsnis: sudarykite slėgį</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilizavimas</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Praleisti</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Matavimas</translation>
    </message>
    <message>
        <source>Tightness Test</source>
        <translation>Sandarumo bandymas</translation>
    </message>
    <message>
        <source>Select test object</source>
        <translation>Pasirinkite bandomąjį objektą</translation>
    </message>
    <message>
        <source>Pressurize System and start measurement</source>
        <translation>Sudarykite sistemoje slėgį ir pradėkite matavimą</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Pasiruošimas</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Papildoma informacija</translation>
    </message>
    <message>
        <source>Drinking water pipe</source>
        <translation>Geriamojo vandens vamzdynas</translation>
    </message>
    <message>
        <source>Heating pipe</source>
        <translation>Šildymo vamzdynas</translation>
    </message>
    <message>
        <source>Underfloor heating</source>
        <translation>Grindinis šildymas</translation>
    </message>
    <message>
        <source>Gas pipe</source>
        <translation>Dujotiekis</translation>
    </message>
    <message>
        <source>Oil pipe</source>
        <translation>Skystojo kuro vamzdynas</translation>
    </message>
    <message>
        <source>Sewage pipe</source>
        <translation>Nuotekų vamzdynas</translation>
    </message>
    <message>
        <source>Solar pipe</source>
        <translation>Saulės kolektorių vamzdynas</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Oras</translation>
    </message>
    <message>
        <source>Inert gas</source>
        <translation>Inertinės dujos</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Vanduo</translation>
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
        <translation>Pradinis slėgis</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>Galutinis slėgis</translation>
    </message>
    <message>
        <source>Line volume</source>
        <translation>Linijos tūris</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Trūksta vertės</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>Didžiausias stabilizavimo laikas</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>Didžiausias matavimo laikas</translation>
    </message>
    <message>
        <source>Test object</source>
        <translation>Bandomasis objektas</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Bandymo terpė</translation>
    </message>
</context>
<context>
    <name>Applet::Tutorial</name>
    <message>
        <source>Back to overview</source>
        <translation>Atgal į apžvalgą</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <extracomment>Applet title</extracomment>
        <translation>Mokymas</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Apžvalga</translation>
    </message>
    <message>
        <source>Connect QORBs</source>
        <translation>Prijungti QORBs</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>Keisti vienetą</translation>
    </message>
    <message>
        <source>Share data</source>
        <translation>Bendrinti duomenis</translation>
    </message>
    <message>
        <source>For switching on, press and hold down for two seconds the multi-purpose key of the QORBs device.</source>
        <translation>Norėdami įjungti, dvi sekundes laikykite nuspaudę QORBs prietaiso daugiafunkcį mygtuką.</translation>
    </message>
    <message>
        <source>The flashing blue LED indicates the search for a Bluetooth Smart connection.</source>
        <translation>Mirksintis mėlynas šviesos diodas rodo Bluetooth Smart ryšio paiešką.</translation>
    </message>
    <message>
        <source>Choose your type of measurement device.</source>
        <translation>Pasirinkite matavimo prietaiso tipą.</translation>
    </message>
    <message>
        <source>Start search for the device. The QORBs must be on while the search is running.</source>
        <translation>Pradėkite prietaiso paiešką. Paieškos metu QORBs turi būti įjungtas.</translation>
    </message>
    <message>
        <source>Select the required QORBs. When the connection is established, the colour of the LED at the QORBs LED changes from blue to green.</source>
        <translation>Pasirinkite reikiamą QORBs. Užmezgus ryšį, QORBs šviesos diodo spalva pasikeičia iš mėlynos į žalią.</translation>
    </message>
    <message>
        <source>Start the required measurement applet.</source>
        <translation>Paleiskite reikiamą matavimo programėlę.</translation>
    </message>
    <message>
        <source>To change the unit, select the menu &quot;Change units&quot;.</source>
        <translation>Norėdami pakeisti vienetą, pasirinkite meniu &quot;Keisti vienetus&quot;.</translation>
    </message>
    <message>
        <source>Choose the required unit.</source>
        <translation>Pasirinkite reikiamą vienetą.</translation>
    </message>
    <message>
        <source>When you finished your measurement, switch to the &quot;Share&quot; page of your applet to share your measurement data.</source>
        <translation>Baigę matavimą pereikite į programėlės puslapį &quot;Bendrinti&quot;, kad bendrintumėte matavimo duomenis.</translation>
    </message>
    <message>
        <source>On the &quot;Share&quot; page, you can open further sections to enter details of your company, your customer or the measurement location.</source>
        <translation>Puslapyje &quot;Bendrinti&quot; galite atverti kitas skiltis ir įvesti savo įmonės, kliento arba matavimo vietos duomenis.</translation>
    </message>
    <message>
        <source>In the section &quot;Service Company&quot;, you can enter details of your company, add your company&apos;s logo and your own signature.</source>
        <translation>Skiltyje &quot;Serviso įmonė&quot; galite įvesti savo įmonės duomenis, pridėti įmonės logotipą ir savo parašą.</translation>
    </message>
    <message>
        <source>In the sections &quot;Customer&quot; and &quot;Location&quot;, you can enter details of your customer and the measurement location.</source>
        <translation>Skiltyse &quot;Klientas&quot; ir &quot;Vieta&quot; galite įvesti kliento ir matavimo vietos duomenis.</translation>
    </message>
    <message>
        <source>In the section &quot;Measurement&quot;, you can add a comment, ask for a customer signature before the final export or add an additional photo to your measurement report.</source>
        <translation>Skiltyje &quot;Matavimas&quot; galite pridėti komentarą, prieš galutinį eksportą paprašyti kliento parašo arba pridėti papildomą nuotrauką prie matavimo ataskaitos.</translation>
    </message>
    <message>
        <source>Finally, press the &quot;Share&quot; button to create and share your report.</source>
        <translation>Galiausiai paspauskite mygtuką &quot;Bendrinti&quot;, kad sukurtumėte ir bendrintumėte ataskaitą.</translation>
    </message>
</context>
<context>
    <name>Applet::WaterQuality</name>
    <message>
        <source>Water Quality</source>
        <extracomment>Applet title</extracomment>
        <translation>Vandens kokybė</translation>
    </message>
    <message>
        <source>Untreated water</source>
        <translation>Neapdorotas vanduo</translation>
    </message>
    <message>
        <source>Softened water</source>
        <translation>Suminkštintas vanduo</translation>
    </message>
    <message>
        <source>Demineralised water</source>
        <translation>Demineralizuotas vanduo</translation>
    </message>
    <message>
        <source>pH increase</source>
        <translation>pH didinimas</translation>
    </message>
    <message>
        <source>Chemical additives</source>
        <translation>Cheminiai priedai</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nežinoma</translation>
    </message>
    <message>
        <source>Calibrated PTS value approaches the valid limit. The pH measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Sukalibruota PTS vertė artėja prie leistinos ribos. pH matavimas gali rodyti iškreiptas vertes. Ar kalibruoti dar kartą?</translation>
    </message>
    <message>
        <source>Calibrated K-Factor low approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Sukalibruotas K koeficientas (mažas) artėja prie leistinos ribos. EC matavimas gali rodyti iškreiptas vertes. Ar kalibruoti dar kartą?</translation>
    </message>
    <message>
        <source>Calibrated K-Factor high approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Sukalibruotas K koeficientas (didelis) artėja prie leistinos ribos. EC matavimas gali rodyti iškreiptas vertes. Ar kalibruoti dar kartą?</translation>
    </message>
    <message>
        <source>PTS value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>PTS vertė už ribų! Arba jutiklis susidėvėjęs, arba kalibravimas nepavyko. Dėl viso pikto kalibruokite prietaisą dar kartą.</translation>
    </message>
    <message>
        <source>K-Factor low is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>K koeficientas (mažas) už ribų! Arba jutiklis susidėvėjęs, arba kalibravimas nepavyko. Dėl viso pikto kalibruokite prietaisą dar kartą.</translation>
    </message>
    <message>
        <source>K-Factor high value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>K koeficiento (didelis) vertė už ribų! Arba jutiklis susidėvėjęs, arba kalibravimas nepavyko. Dėl viso pikto kalibruokite prietaisą dar kartą.</translation>
    </message>
    <message>
        <source>EC calibration value is completely outside the defined range! The measuring device must be reset to factory default. Please renew your calibration fluid before performing the next calibration after factory reset. If the error persists, the pH / EC sensor has been used up and must be replaced.</source>
        <translation>EC kalibravimo vertė visiškai už nustatyto intervalo! Matavimo prietaisą būtina atstatyti į gamyklinius nustatymus. Atstatę pakeiskite kalibravimo skystį prieš kitą kalibravimą. Jei klaida kartojasi, pH/EC jutiklis susidėvėjęs ir jį reikia pakeisti.</translation>
    </message>
    <message>
        <source>calibration was not possible due to wrong calibration fluid. Please renew your calibration fluid before performing the next calibration. If the error persists, the pH/EC sensor has been used up and must be replaced.</source>
        <translation>kalibruoti nepavyko dėl netinkamo kalibravimo skysčio. Pakeiskite kalibravimo skystį prieš kitą kalibravimą. Jei klaida kartojasi, pH/EC jutiklis susidėvėjęs ir jį reikia pakeisti.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Įspėjimas</translation>
    </message>
    <message>
        <source>You cannot change operation mode! Calibration is in progress!</source>
        <translation>Darbo režimo pakeisti negalima! Vyksta kalibravimas!</translation>
    </message>
    <message>
        <source>Calibration is not possible! Currently no %1 connected!</source>
        <translation>Kalibruoti negalima! Šiuo metu neprijungtas %1!</translation>
    </message>
    <message>
        <source>You cannot change mode! Operation is in progress!</source>
        <translation>Režimo pakeisti negalima! Vyksta operacija!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>%1 calibration ended with error! Try again.</source>
        <translation>%1 kalibravimas baigėsi klaida! Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>tinkama</translation>
    </message>
    <message>
        <source>%1 calibration succesful!</source>
        <translation>%1 kalibravimas sėkmingas!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>įspėjimas</translation>
    </message>
    <message>
        <source>error</source>
        <translation>klaida</translation>
    </message>
    <message>
        <source>out of bounds</source>
        <translation>už ribų</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacija</translation>
    </message>
    <message>
        <source>Current %1:</source>
        <translation>Dabartinis %1:</translation>
    </message>
    <message>
        <source>EC calibration started</source>
        <translation>EC kalibravimas pradėtas</translation>
    </message>
    <message>
        <source>PH calibration started</source>
        <translation>pH kalibravimas pradėtas</translation>
    </message>
    <message>
        <source>EC calibration value stable</source>
        <translation>EC kalibravimo vertė stabili</translation>
    </message>
    <message>
        <source>PH calibration value stable</source>
        <translation>pH kalibravimo vertė stabili</translation>
    </message>
    <message>
        <source>EC calibration value unstable</source>
        <translation>EC kalibravimo vertė nestabili</translation>
    </message>
    <message>
        <source>PH calibration value unstable</source>
        <translation>pH kalibravimo vertė nestabili</translation>
    </message>
    <message>
        <source>For correct pH calibration calibrate now %1</source>
        <translation>Kad pH kalibravimas būtų teisingas, dabar kalibruokite %1</translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation>Temperatūros klaida</translation>
    </message>
    <message>
        <source>%1 calibration ended with temperature error! All following %1 measurements will be uncorrect. Try calibration again.</source>
        <translation>%1 kalibravimas baigėsi temperatūros klaida! Visi tolesni %1 matavimai bus neteisingi. Kalibruokite dar kartą.</translation>
    </message>
    <message>
        <source>Fluid error</source>
        <translation>Skysčio klaida</translation>
    </message>
    <message>
        <source>Sensor used up, please replace the sensor head.</source>
        <translation>Jutiklis susidėvėjęs, pakeiskite jutiklio galvutę.</translation>
    </message>
    <message>
        <source>%1 PTS error</source>
        <translation>%1 PTS klaida</translation>
    </message>
    <message>
        <source>EC calibration ended</source>
        <translation>EC kalibravimas baigtas</translation>
    </message>
    <message>
        <source>pH calibration succesful</source>
        <translation>pH kalibravimas sėkmingas</translation>
    </message>
    <message>
        <source>%1 not calibrated</source>
        <translation>%1 nesukalibruotas</translation>
    </message>
    <message>
        <source>Please calibrate your %1 first before you use it for measurements.</source>
        <translation>Prieš naudodami %1 matavimams, pirmiausia jį sukalibruokite.</translation>
    </message>
    <message>
        <source>Manual hardness input required</source>
        <translation>Būtina rankiniu būdu įvesti kietumą</translation>
    </message>
    <message>
        <source>Unknown error. Please start measurement again.</source>
        <translation>Nežinoma klaida. Pradėkite matavimą iš naujo.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Matavimo režimas</translation>
    </message>
    <message>
        <source>Calibration mode</source>
        <translation>Kalibravimo režimas</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Eksperto režimas</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibravimas</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Matavimas</translation>
    </message>
    <message>
        <source>Choose measurement mode</source>
        <translation>Pasirinkite matavimo režimą</translation>
    </message>
    <message>
        <source>Choose calibration mode</source>
        <translation>Pasirinkite kalibravimo režimą</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Kietumas</translation>
    </message>
    <message>
        <source>Step 1: Prepare fluids for %1 calibration</source>
        <translation>1 žingsnis: paruoškite skysčius %1 kalibravimui</translation>
    </message>
    <message>
        <source>Shake bottles containing buffer solution and %1 calibration solution before every usage</source>
        <translation>Prieš kiekvieną naudojimą suplakite buferinio tirpalo ir %1 kalibravimo tirpalo butelius</translation>
    </message>
    <message>
        <source>Fill buffer and %1 calibration solution into the plastic beakers</source>
        <translation>Įpilkite buferinio ir %1 kalibravimo tirpalo į plastikines stiklines</translation>
    </message>
    <message>
        <source>Close the bottles immediately after filling</source>
        <translation>Butelius uždarykite iškart po įpylimo</translation>
    </message>
    <message>
        <source>For an exact %1 calibration, the probe must be conditioned in the %1 calibration solution for approx. 4 minutes. Then renew the %1 calibration solution for the %1 calibration</source>
        <translation>Tiksliam %1 kalibravimui zondą reikia kondicionuoti %1 kalibravimo tirpale apie 4 minutes. Tada %1 kalibravimui pakeiskite %1 kalibravimo tirpalą</translation>
    </message>
    <message>
        <source>Conditioning progress</source>
        <translation>Kondicionavimo eiga</translation>
    </message>
    <message>
        <source>Step 2: Clean %1 before %2 calibration</source>
        <translation>2 žingsnis: išvalykite %1 prieš %2 kalibravimą</translation>
    </message>
    <message>
        <source>Clean the probe carefully by dipping it several times in the cleaning liquid supplied and then dry the probe with a cloth</source>
        <translation>Kruopščiai išvalykite zondą kelis kartus pamerkdami į pridėtą valymo skystį, tada nusausinkite zondą šluoste</translation>
    </message>
    <message>
        <source>Step 3: Prepare %1 for %2 calibration</source>
        <translation>3 žingsnis: paruoškite %1 %2 kalibravimui</translation>
    </message>
    <message>
        <source>Place the probe holder on the supplied measuring cup</source>
        <translation>Uždėkite zondo laikiklį ant pridėtos matavimo stiklinės</translation>
    </message>
    <message>
        <source>Dip the probe in the %1 calibration solution</source>
        <translation>Pamerkite zondą į %1 kalibravimo tirpalą</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before calibration by quickly shaking the probe</source>
        <translation>Prieš kalibravimą pašalinkite oro burbuliukus nuo zondo greitai jį pakratydami</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before calibration</source>
        <translation>prieš kalibravimą apžiūrėkite panardintą zondą pro skaidrią stiklinę</translation>
    </message>
    <message>
        <source>Calibration progress</source>
        <translation>Kalibravimo eiga</translation>
    </message>
    <message>
        <source>pH 10 calibration allowed</source>
        <translation>pH 10 kalibravimas leidžiamas</translation>
    </message>
    <message>
        <source>Manual total hardness</source>
        <translation>Rankinis bendrasis kietumas</translation>
    </message>
    <message>
        <source>Your selected water treatment is</source>
        <translation>Pasirinktas vandens ruošimas:</translation>
    </message>
    <message>
        <source>To determine the total hardness, a sample must be titrated.</source>
        <translation>Bendrajam kietumui nustatyti mėginį reikia titruoti.</translation>
    </message>
    <message>
        <source>Rinse the test tube thoroughly with the water to be tested</source>
        <translation>Kruopščiai išskalaukite mėgintuvėlį tiriamu vandeniu</translation>
    </message>
    <message>
        <source>Fill the test tube up to the 5 ml mark</source>
        <translation>Pripildykite mėgintuvėlį iki 5 ml žymos</translation>
    </message>
    <message>
        <source>Add the titration solution drop by drop</source>
        <translation>Lašinkite titravimo tirpalą po lašą</translation>
    </message>
    <message>
        <source>The number of drops until the color changes corresponds to the total hardness in %1</source>
        <translation>Lašų skaičius iki spalvos pasikeitimo atitinka bendrąjį kietumą %1</translation>
    </message>
    <message>
        <source>Manual hardness %1</source>
        <translation>Rankinis kietumas %1</translation>
    </message>
    <message>
        <source>approaching limit</source>
        <translation>artėja prie ribos</translation>
    </message>
    <message>
        <source>not valid</source>
        <translation>netinkama</translation>
    </message>
    <message>
        <source>Calibration values</source>
        <translation>Kalibravimo vertės</translation>
    </message>
    <message>
        <source>K-Factor low</source>
        <translation>K koeficientas mažas</translation>
    </message>
    <message>
        <source>K-Factor high</source>
        <translation>K koeficientas didelis</translation>
    </message>
    <message>
        <source>Percentage of Slope (PTS)</source>
        <translation>Statumas procentais (PTS)</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>Matavimo nustatymai</translation>
    </message>
    <message>
        <source>TDS Factor</source>
        <translation>TDS koeficientas</translation>
    </message>
    <message>
        <source>Reference Temperature [°C]</source>
        <translation>Etaloninė temperatūra [°C]</translation>
    </message>
    <message>
        <source>Temperature Coefficient</source>
        <translation>Temperatūros koeficientas</translation>
    </message>
    <message>
        <source>Step 1: Clean %1 before %2 measurement</source>
        <translation>1 žingsnis: išvalykite %1 prieš %2 matavimą</translation>
    </message>
    <message>
        <source>For an exact EC measurement, the probe must be conditioned in the sample for approx. 4 minutes. Then renew the sample for the measurement</source>
        <translation>Tiksliam EC matavimui zondą reikia kondicionuoti mėginyje apie 4 minutes. Tada matavimui pakeiskite mėginį</translation>
    </message>
    <message>
        <source>Step 2: Prepare %1 for %2 measurement</source>
        <translation>2 žingsnis: paruoškite %1 %2 matavimui</translation>
    </message>
    <message>
        <source>Dip the probe in the sample</source>
        <translation>Pamerkite zondą į mėginį</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before measurement by quickly shaking the probe</source>
        <translation>Prieš matavimą pašalinkite oro burbuliukus nuo zondo greitai jį pakratydami</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before measurement</source>
        <translation>prieš matavimą apžiūrėkite panardintą zondą pro skaidrią stiklinę</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Pradėti matavimą</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>3 žingsnis: pradėkite matavimą</translation>
    </message>
    <message>
        <source>Measurement duration will be 2 minutes: 1 minute EC, 1 minute pH</source>
        <translation>Matavimas truks 2 minutes: 1 minutę EC, 1 minutę pH</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute EC</source>
        <translation>Matavimas truks 1 minutę EC</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute pH</source>
        <translation>Matavimas truks 1 minutę pH</translation>
    </message>
    <message>
        <source>Choose water treatment</source>
        <translation>Pasirinkite vandens ruošimą</translation>
    </message>
    <message>
        <source>Measurement progress</source>
        <translation>Matavimo eiga</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Trūksta vertės</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Vertė netinkama</translation>
    </message>
    <message>
        <source>Water hardness (manual)</source>
        <translation>Vandens kietumas (rankinis)</translation>
    </message>
    <message>
        <source>Water Quality additional information</source>
        <translation>Vandens kokybė: papildoma informacija</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Matavimo laikas</translation>
    </message>
    <message>
        <source>Water treatment</source>
        <translation>Vandens ruošimas</translation>
    </message>
    <message>
        <source>TDS factor</source>
        <translation>TDS koeficientas</translation>
    </message>
    <message>
        <source>Temperature coefficient</source>
        <translation>Temperatūros koeficientas</translation>
    </message>
    <message>
        <source>Reference temperature</source>
        <translation>Etaloninė temperatūra</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>QORBs®%1device</source>
        <translation>QORBs®%1prietaisas</translation>
    </message>
    <message>
        <source>QORBs®%1module</source>
        <translation>QORBs®%1modulis</translation>
    </message>
    <message>
        <source>Select your handle</source>
        <translation>Pasirinkite rankinį prietaisą</translation>
    </message>
    <message>
        <source>Choose your applet</source>
        <translation>Pasirinkite programėlę</translation>
    </message>
</context>
<context>
    <name>Form::DeviceCustomerDbEntry</name>
    <message>
        <source>Entry name</source>
        <translation>Įrašo pavadinimas</translation>
    </message>
    <message>
        <source>Sub tag 1</source>
        <translation>Polaukis 1</translation>
    </message>
    <message>
        <source>Sub tag 2</source>
        <translation>Polaukis 2</translation>
    </message>
    <message>
        <source>Sub tag 3</source>
        <translation>Polaukis 3</translation>
    </message>
    <message>
        <source>Sub tag 4</source>
        <translation>Polaukis 4</translation>
    </message>
    <message>
        <source>Sub tag 5</source>
        <translation>Polaukis 5</translation>
    </message>
    <message>
        <source>Sub tag 6</source>
        <translation>Polaukis 6</translation>
    </message>
    <message>
        <source>Sub tag 7</source>
        <translation>Polaukis 7</translation>
    </message>
    <message>
        <source>The instrument does not allow &quot;;&quot;</source>
        <translation>Prietaisas neleidžia &quot;;&quot;</translation>
    </message>
    <message>
        <source>The instrument does not allow line breaks</source>
        <translation>Prietaisas neleidžia eilučių lūžių</translation>
    </message>
    <message>
        <source>Selected database entry</source>
        <translation>Pasirinktas duomenų bazės įrašas</translation>
    </message>
</context>
<context>
    <name>Form::Lsp</name>
    <message>
        <source>Functional test of limit switch</source>
        <translation>Ribinio jutiklio veikimo bandymas</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produktas</translation>
    </message>
    <message>
        <source>Select product</source>
        <translation>Pasirinkite produktą</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individualus</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Gamintojas</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipas</translation>
    </message>
    <message>
        <source>Limit switch chain</source>
        <translation>Ribinių jutiklių grandinė</translation>
    </message>
    <message>
        <source>Limit switch chain yes / no</source>
        <translation>Ribinių jutiklių grandinė taip / ne</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Taip</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Setting dimension E in mm (in the tank)</source>
        <translation>Nustatymo matmuo E, mm (talpykloje)</translation>
    </message>
    <message>
        <source>Control dimension Ye in mm (above the tank)</source>
        <translation>Kontrolinis matmuo Ye, mm (virš talpyklos)</translation>
    </message>
    <message>
        <source>Setting dimensions</source>
        <translation>Nustatymo matmenys</translation>
    </message>
    <message>
        <source>Setting dimension X in mm (in the tank)</source>
        <translation>Nustatymo matmuo X, mm (talpykloje)</translation>
    </message>
    <message>
        <source>Control dimension Y in mm (above the tank)</source>
        <translation>Kontrolinis matmuo Y, mm (virš talpyklos)</translation>
    </message>
    <message>
        <source>Limit switch check</source>
        <translation>Ribinio jutiklio patikra</translation>
    </message>
    <message>
        <source>Manufacturer / Type</source>
        <translation>Gamintojas / tipas</translation>
    </message>
    <message>
        <source>Setting dimension X</source>
        <translation>Nustatymo matmuo X</translation>
    </message>
    <message>
        <source>Control dimension Y</source>
        <translation>Kontrolinis matmuo Y</translation>
    </message>
    <message>
        <source>Setting dimension E</source>
        <translation>Nustatymo matmuo E</translation>
    </message>
    <message>
        <source>Control dimension Ye</source>
        <translation>Kontrolinis matmuo Ye</translation>
    </message>
    <message>
        <source>electrical function test</source>
        <translation>elektrinis veikimo bandymas</translation>
    </message>
    <message>
        <source>wet test</source>
        <translation>šlapias bandymas</translation>
    </message>
</context>
<context>
    <name>InspectionSelectionDialog</name>
    <message>
        <source>Add</source>
        <translation>Pridėti</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atnaujinti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
</context>
<context>
    <name>ProductPageLink</name>
    <message>
        <source>For more information about Pyrovane®</source>
        <translation>Daugiau informacijos apie Pyrovane®</translation>
    </message>
    <message>
        <source>For more information about compatible pressure QORBs®</source>
        <translation>Daugiau informacijos apie suderinamus slėgio QORBs®</translation>
    </message>
    <message>
        <source>For more information about compatible QORBs®</source>
        <translation>Daugiau informacijos apie suderinamus QORBs®</translation>
    </message>
    <message>
        <source>Discover the possibilities with Pyrovane®</source>
        <translation>Atraskite Pyrovane® galimybes</translation>
    </message>
    <message>
        <source>Discover the World of QORBs® for professional line testing</source>
        <translation>Atraskite QORBs® pasaulį profesionaliam linijų bandymui</translation>
    </message>
    <message>
        <source>Discover the World of QORBs®</source>
        <translation>Atraskite QORBs® pasaulį</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Įrašyti viską</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atverti</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Taip</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Taip &amp;visiems</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;e visiems</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Nutraukti</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Kartoti</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Nepaisyti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Užverti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Atmesti</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Žinynas</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Taikyti</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atstatyti</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Atkurti numatytuosius</translation>
    </message>
</context>
<context>
    <name>QrCodeOverlay</name>
    <message>
        <source>Scan barcode</source>
        <translation>Skenuoti brūkšninį kodą</translation>
    </message>
</context>
<context>
    <name>RawDataView</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopijuoti į iškarpinę</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ActionType</name>
    <message>
        <source>Idle</source>
        <translation>Parengta</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Atstatoma</translation>
    </message>
    <message>
        <source>Searching devices</source>
        <translation>Ieškoma prietaisų</translation>
    </message>
    <message>
        <source>Connecting device</source>
        <translation>Prijungiamas prietaisas</translation>
    </message>
    <message>
        <source>Disconnecting device</source>
        <translation>Atjungiamas prietaisas</translation>
    </message>
    <message>
        <source>Writing serial data</source>
        <translation>Rašomi nuoseklieji duomenys</translation>
    </message>
    <message>
        <source>Reading GATT data</source>
        <translation>Skaitomi GATT duomenys</translation>
    </message>
    <message>
        <source>Writing GATT data</source>
        <translation>Rašomi GATT duomenys</translation>
    </message>
    <message>
        <source>Writing GATT descriptor</source>
        <translation>Rašomas GATT deskriptorius</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>Nežinomas veiksmas</translation>
    </message>
</context>
<context>
    <name>Tamvorin::Connection</name>
    <message numerus="yes">
        <source>Found %n device(s)</source>
        <translation>
            <numerusform>Rastas %n prietaisas</numerusform>
            <numerusform>Rasti %n prietaisai</numerusform>
            <numerusform>Rasta %n prietaisų</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBc</name>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>Bluetooth susiejimo klaida %1</translation>
    </message>
    <message>
        <source>Bluetooth Service Discovery Error %1 (%2)</source>
        <translation>Bluetooth paslaugų aptikimo klaida %1 (%2)</translation>
    </message>
    <message>
        <source>Bluetooth Socket Error %1 (%2)</source>
        <translation>Bluetooth lizdo klaida %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBle</name>
    <message>
        <source>BLE Controller Error %1 (%2)</source>
        <translation>BLE valdiklio klaida %1 (%2)</translation>
    </message>
    <message>
        <source>BLE Service Error %1</source>
        <translation>BLE paslaugos klaida %1</translation>
    </message>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>Bluetooth susiejimo klaida %1</translation>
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
        <translation>Nepavyko perjungti į komandų režimą</translation>
    </message>
    <message>
        <source>Terminating connections failed</source>
        <translation>Nepavyko nutraukti ryšių</translation>
    </message>
    <message>
        <source>Invalid device address %1</source>
        <translation>Netinkamas prietaiso adresas %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionFile</name>
    <message>
        <source>File</source>
        <translation>Failas</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Nepavyksta atverti %1: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionSerial</name>
    <message>
        <source>Connection to %1 lost: %2</source>
        <translation>Ryšys su %1 nutrūko: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionStaticData</name>
    <message>
        <source>Static Data</source>
        <translation>Statiniai duomenys</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionType</name>
    <message>
        <source>Unknown connection type</source>
        <translation>Nežinomas ryšio tipas</translation>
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
        <translation>Bluetooth LE (raktas)</translation>
    </message>
    <message>
        <source>Bluetooth LE (Service Dongle)</source>
        <translation>Bluetooth LE (serviso raktas)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Failas</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Nuoseklusis prievadas</translation>
    </message>
    <message>
        <source>Static Data</source>
        <translation>Statiniai duomenys</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ContactLabels</name>
    <message>
        <source>Contact name</source>
        <translation>Kontaktinis asmuo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pavardė</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Vardas</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Gatvė</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>Namo Nr.</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Pašto kodas</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Miestas</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefonas</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Faksas</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>El. paštas</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Svetainė</translation>
    </message>
</context>
<context>
    <name>Tamvorin::CustomerCompany</name>
    <message>
        <source>Customer</source>
        <translation>Klientas</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Kliento Nr.</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>Įrenginio Nr.</translation>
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
        <translation>Tuščia</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>nėra išvesties</translation>
    </message>
    <message>
        <source>german association of chimney sweeps</source>
        <translation>Vokietijos kaminų valytojų asociacija</translation>
    </message>
    <message>
        <source>No M6150 device connected.</source>
        <translation>Neprijungtas M6150 prietaisas.</translation>
    </message>
    <message>
        <source>Selected fuel is not supported.</source>
        <translation>Pasirinktas kuras nepalaikomas.</translation>
    </message>
    <message>
        <source>Selected measurement program is not supported.</source>
        <translation>Pasirinkta matavimo programa nepalaikoma.</translation>
    </message>
    <message>
        <source>The analyser data did not arrive within %1 ms.</source>
        <translation>Analizatoriaus duomenys negauti per %1 ms.</translation>
    </message>
    <message>
        <source>The analyser data could not be read: %1</source>
        <translation>Nepavyko nuskaityti analizatoriaus duomenų: %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DesktopShareUtils</name>
    <message>
        <source>The file to save does not exist: %1</source>
        <translation>Įrašomo failo nėra: %1</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 yra aplankas.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Nepavyksta nuskaityti failo %1: %2</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1: %2</source>
        <translation>Failo nepavyksta įrašyti kaip %1: %2</translation>
    </message>
    <message>
        <source>No save dialog is available.</source>
        <translation>Įrašymo dialogas neprieinamas.</translation>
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
        <translation>Slėgis</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Trauka</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Taip</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>skirtumas</translation>
    </message>
    <message>
        <source>Pressure-Start</source>
        <translation>Slėgis pradžioje</translation>
    </message>
    <message>
        <source>Pressure-End</source>
        <translation>Slėgis pabaigoje</translation>
    </message>
    <message>
        <source>Pressure-Difference</source>
        <translation>Slėgių skirtumas</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barometras</translation>
    </message>
    <message>
        <source>Valve-Start</source>
        <translation>Vožtuvas pradžioje</translation>
    </message>
    <message>
        <source>Valve-End</source>
        <translation>Vožtuvas pabaigoje</translation>
    </message>
    <message>
        <source>Valve-Difference</source>
        <translation>Vožtuvo skirtumas</translation>
    </message>
    <message>
        <source>Operating-Pressure</source>
        <translation>Darbinis slėgis</translation>
    </message>
    <message>
        <source>Pressure-Reference</source>
        <translation>Etaloninis slėgis</translation>
    </message>
    <message>
        <source>Temperature 3</source>
        <translation>Temperatūra 3</translation>
    </message>
    <message>
        <source>Temperature 4</source>
        <translation>Temperatūra 4</translation>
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
        <translation>Nežinoma</translation>
    </message>
    <message>
        <source>Sensor ID 0</source>
        <translation>Jutiklio ID 0</translation>
    </message>
    <message>
        <source>Sensor ID 1</source>
        <translation>Jutiklio ID 1</translation>
    </message>
    <message>
        <source>Sensor ID 2</source>
        <translation>Jutiklio ID 2</translation>
    </message>
    <message>
        <source>Sensor ID 3</source>
        <translation>Jutiklio ID 3</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Prietaiso pavadinimas</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Gamintojas</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Modelio numeris</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serijos numeris</translation>
    </message>
    <message>
        <source>Hardware Revision</source>
        <translation>Aparatinės įr. versija</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Mikroprogramos versija</translation>
    </message>
    <message>
        <source>Bootloader Revision</source>
        <translation>Paleidyklės versija</translation>
    </message>
    <message>
        <source>Battery status</source>
        <translation>Baterijos būsena</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Laikas</translation>
    </message>
    <message>
        <source>Unit number</source>
        <translation>Prietaiso numeris</translation>
    </message>
    <message>
        <source>Status1</source>
        <translation>Būsena 1</translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation>Temperatūra 1</translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation>Temperatūra 2</translation>
    </message>
    <message>
        <source>Temperature difference</source>
        <translation>Temperatūrų skirtumas</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Santykinė drėgmė</translation>
    </message>
    <message>
        <source>Absolute humidity</source>
        <translation>Absoliutinė drėgmė</translation>
    </message>
    <message>
        <source>Dew point</source>
        <translation>Rasos taškas</translation>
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
        <translation>CO perskaičiuotas</translation>
    </message>
    <message>
        <source>NO referenced</source>
        <translation>NO perskaičiuotas</translation>
    </message>
    <message>
        <source>NOx referenced</source>
        <translation>NOx perskaičiuotas</translation>
    </message>
    <message>
        <source>CO emission referenced</source>
        <translation>CO emisija perskaičiuota</translation>
    </message>
    <message>
        <source>Efficiency Hi</source>
        <translation>NK Hi</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Naudingumo koef.</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Dūmų nuostoliai</translation>
    </message>
    <message>
        <source>Excess air</source>
        <translation>Oro perteklius</translation>
    </message>
    <message>
        <source>O2 reference</source>
        <translation>Etaloninis O2</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Kuras</translation>
    </message>
    <message>
        <source>CO2 max (fuel parameter)</source>
        <translation>CO2 maks. (kuro parametras)</translation>
    </message>
    <message>
        <source>HiHg (fuel parameter)</source>
        <translation>HiHg (kuro parametras)</translation>
    </message>
    <message>
        <source>C (fuel parameter)</source>
        <translation>C (kuro parametras)</translation>
    </message>
    <message>
        <source>D (fuel parameter)</source>
        <translation>D (kuro parametras)</translation>
    </message>
    <message>
        <source>A2 (fuel parameter)</source>
        <translation>A2 (kuro parametras)</translation>
    </message>
    <message>
        <source>B (fuel parameter)</source>
        <translation>B (kuro parametras)</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Matavimo tipas</translation>
    </message>
    <message>
        <source>Smoke number 1</source>
        <translation>Suodžių skaičius 1</translation>
    </message>
    <message>
        <source>Smoke number 2</source>
        <translation>Suodžių skaičius 2</translation>
    </message>
    <message>
        <source>Smoke number 3</source>
        <translation>Suodžių skaičius 3</translation>
    </message>
    <message>
        <source>Oil residue</source>
        <translation>Alyvos dariniai</translation>
    </message>
    <message>
        <source>Memory pointer</source>
        <translation>Atminties vieta</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Prietaiso tipas</translation>
    </message>
    <message>
        <source>Temperature boiler</source>
        <translation>Katilo temperatūra</translation>
    </message>
    <message>
        <source>Temperature 1 min</source>
        <translation>Temperatūra 1 min.</translation>
    </message>
    <message>
        <source>Temperature 1 max</source>
        <translation>Temperatūra 1 maks.</translation>
    </message>
    <message>
        <source>Temperature 2 min</source>
        <translation>Temperatūra 2 min.</translation>
    </message>
    <message>
        <source>Temperature 2 max</source>
        <translation>Temperatūra 2 maks.</translation>
    </message>
    <message>
        <source>Pressure min</source>
        <translation>Slėgis min.</translation>
    </message>
    <message>
        <source>Pressure max</source>
        <translation>Slėgis maks.</translation>
    </message>
    <message>
        <source>Poissoness index Cenelec – GIC</source>
        <translation>Toksiškumo indeksas Cenelec – GIC</translation>
    </message>
    <message>
        <source>Poissoness index Gastec – GIG</source>
        <translation>Toksiškumo indeksas Gastec – GIG</translation>
    </message>
    <message>
        <source>QORB</source>
        <translation>QORB</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Srautas</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Tūrinis srautas</translation>
    </message>
    <message>
        <source>CO cross-section</source>
        <translation>CO skerspjūvyje</translation>
    </message>
    <message>
        <source>SO2 referenced</source>
        <translation>SO2 perskaičiuotas</translation>
    </message>
    <message>
        <source>Flow loss</source>
        <translation>Srauto nuostolis</translation>
    </message>
    <message>
        <source>Sheath loss</source>
        <translation>Apvalkalo nuostolis</translation>
    </message>
    <message>
        <source>Extra loss</source>
        <translation>Papildomas nuostolis</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Skersmuo</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Galia</translation>
    </message>
    <message>
        <source>O2 annular gap</source>
        <translation>O2 žiediniame tarpe</translation>
    </message>
    <message>
        <source>CO annular gap</source>
        <translation>CO žiediniame tarpe</translation>
    </message>
    <message>
        <source>Draft annular gap</source>
        <translation>Trauka žied. tarpe</translation>
    </message>
    <message>
        <source>Temperature air annular gap</source>
        <translation>Oro temperatūra žiediniame tarpe</translation>
    </message>
    <message>
        <source>Dust emission referenced</source>
        <translation>Dulkių emisija perskaičiuota</translation>
    </message>
    <message>
        <source>Dust</source>
        <translation>Dulkės</translation>
    </message>
    <message>
        <source>Dust emission referenced uncertainty</source>
        <translation>Perskaičiuotos dulkių emisijos neapibrėžtis</translation>
    </message>
    <message>
        <source>CO emission referenced uncertainty</source>
        <translation>Perskaičiuotos CO emisijos neapibrėžtis</translation>
    </message>
    <message>
        <source>O2 mean value (30sec)</source>
        <translation>O2 vidurkis (30 s)</translation>
    </message>
    <message>
        <source>Ratio CO/CO2</source>
        <translation>Santykis CO/CO2</translation>
    </message>
    <message>
        <source>NO2 referenced</source>
        <translation>NO2 perskaičiuotas</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Tūris</translation>
    </message>
    <message>
        <source>O2 mean value</source>
        <translation>O2 vidurkis</translation>
    </message>
    <message>
        <source>CO mean value</source>
        <translation>CO vidurkis</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Greitis</translation>
    </message>
    <message>
        <source>Heat quantity</source>
        <translation>Šilumos kiekis</translation>
    </message>
    <message>
        <source>Heat flow</source>
        <translation>Šilumos srautas</translation>
    </message>
    <message>
        <source>Acceleration x-direction</source>
        <translation>Pagreitis x kryptimi</translation>
    </message>
    <message>
        <source>Acceleration y-direction</source>
        <translation>Pagreitis y kryptimi</translation>
    </message>
    <message>
        <source>Acceleration z-direction</source>
        <translation>Pagreitis z kryptimi</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Aukštis</translation>
    </message>
    <message>
        <source>Gas leakage</source>
        <translation>Dujų nuotėkis</translation>
    </message>
    <message>
        <source>Leakage rate</source>
        <translation>Nuotėkio greitis</translation>
    </message>
    <message>
        <source>Leakage</source>
        <translation>Nuotėkio kiekis</translation>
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
        <translation>Kuro slėgis</translation>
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
        <translation>Slėgis (duomenų masyvas)</translation>
    </message>
    <message>
        <source>Efficiency net</source>
        <translation>NK neto</translation>
    </message>
    <message>
        <source>Efficiency gross</source>
        <translation>NK bruto</translation>
    </message>
    <message>
        <source>Efficiency Hs</source>
        <translation>NK Hs</translation>
    </message>
    <message>
        <source>Efficiency Hs+</source>
        <translation>NK Hs+</translation>
    </message>
    <message>
        <source>Settling time</source>
        <translation>Nusistovėjimo laikas</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Matavimo laikas</translation>
    </message>
    <message>
        <source>Measurement medium</source>
        <translation>Bandymo terpė</translation>
    </message>
    <message>
        <source>Pipeline volume</source>
        <translation>Vamzdyno tūris</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Rezultatas</translation>
    </message>
    <message>
        <source>Pressure sensor type</source>
        <translation>Slėgio jutiklio tipas</translation>
    </message>
    <message>
        <source>Sensor ID</source>
        <translation>Jutiklio ID</translation>
    </message>
    <message>
        <source>CO emission ref. minus uncertainty</source>
        <translation>CO emisija persk. minus neapibrėžtis</translation>
    </message>
    <message>
        <source>Dust mean value</source>
        <translation>Dulkių vidurkis</translation>
    </message>
    <message>
        <source>Dust emission ref. minus uncertainty</source>
        <translation>Dulkių emisija persk. minus neapibrėžtis</translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation>Elektrinis laidumas</translation>
    </message>
    <message>
        <source>Salinity</source>
        <translation>Druskingumas</translation>
    </message>
    <message>
        <source>Total dissolved solids – TDS</source>
        <translation>Ištirpusios kietosios medžiagos – TDS</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>CO2 mean value</source>
        <translation>CO2 vidurkis</translation>
    </message>
    <message>
        <source>NOx emission referenced</source>
        <translation>NOx emisija perskaičiuota</translation>
    </message>
    <message>
        <source>NOx emission ref. uncertainty</source>
        <translation>NOx emisijos persk. neapibrėžtis</translation>
    </message>
    <message>
        <source>Device producer</source>
        <translation>Prietaiso gamintojas</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Mikroprogramos versija</translation>
    </message>
    <message>
        <source>Firmware release date</source>
        <translation>Mikroprogramos data</translation>
    </message>
    <message>
        <source>Factory ID</source>
        <translation>Gamyklinis ID</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Veikimo laikas</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Kitas servisas</translation>
    </message>
    <message>
        <source>Leasing end</source>
        <translation>Lizingo pabaiga</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serijos numeris</translation>
    </message>
    <message>
        <source>MIN device ID</source>
        <translation>MIN prietaiso ID</translation>
    </message>
    <message>
        <source>QORBs sens serial</source>
        <translation>QORBs sens serijos nr.</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Paleidyklės versija</translation>
    </message>
    <message>
        <source>Hardware revision</source>
        <translation>Aparatinės įr. versija</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Technikas</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentaras</translation>
    </message>
    <message>
        <source>Dataset main entry</source>
        <translation>Pagrindinis įrašas</translation>
    </message>
    <message>
        <source>Dataset sub entry 1</source>
        <translation>Duomenų rinkinio poįrašis 1</translation>
    </message>
    <message>
        <source>Dataset sub entry 2</source>
        <translation>Duomenų rinkinio poįrašis 2</translation>
    </message>
    <message>
        <source>Dataset sub entry 3</source>
        <translation>Duomenų rinkinio poįrašis 3</translation>
    </message>
    <message>
        <source>Dataset sub entry 4</source>
        <translation>Duomenų rinkinio poįrašis 4</translation>
    </message>
    <message>
        <source>Dataset sub entry 5</source>
        <translation>Duomenų rinkinio poįrašis 5</translation>
    </message>
    <message>
        <source>Dataset sub entry 6</source>
        <translation>Duomenų rinkinio poįrašis 6</translation>
    </message>
    <message>
        <source>Dataset sub entry 7</source>
        <translation>Duomenų rinkinio poįrašis 7</translation>
    </message>
    <message>
        <source>NO2 mean value</source>
        <translation>NO2 vidurkis</translation>
    </message>
    <message>
        <source>NO mean value</source>
        <translation>NO vidurkis</translation>
    </message>
    <message>
        <source>Water hardness</source>
        <translation>Vandens kietumas</translation>
    </message>
    <message>
        <source>Losses uncertainty</source>
        <translation>Dūmų nuostolių neapibrėžtis</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Srovė</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Įtampa</translation>
    </message>
    <message>
        <source>Heating time</source>
        <translation>Įkaitimo laikas</translation>
    </message>
    <message>
        <source>Switch-off time</source>
        <translation>Išjungimo laikas</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Varža</translation>
    </message>
    <message>
        <source>Electrical power</source>
        <translation>Elektrinė galia</translation>
    </message>
    <message>
        <source>Pitot factor</source>
        <translation>Pito koeficientas</translation>
    </message>
    <message>
        <source>Pressure difference</source>
        <translation>Slėgių skirtumas</translation>
    </message>
    <message>
        <source>TDS</source>
        <translation>TDS</translation>
    </message>
    <message>
        <source>min value</source>
        <translation>min. vertė</translation>
    </message>
    <message>
        <source>max value</source>
        <translation>maks. vertė</translation>
    </message>
    <message>
        <source>avg value</source>
        <translation>vid. vertė</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceLabels</name>
    <message>
        <source>Manufacturer</source>
        <translation>Gamintojas</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Prietaisas</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Mikroprogramos versija</translation>
    </message>
    <message>
        <source>Firmware date</source>
        <translation>Mikroprogramos data</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serijos nr.</translation>
    </message>
    <message>
        <source>Fabrication number</source>
        <translation>Gamyklinis numeris</translation>
    </message>
    <message>
        <source>HW version</source>
        <translation>AĮ versija</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Paleidyklės versija</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceMemory</name>
    <message>
        <source>The customer database &quot;%1&quot; cannot be written: %2</source>
        <translation>Nepavyksta įrašyti klientų duomenų bazės „%1“: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>Nepavyksta sukurti aplanko „%1“.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Aplanko „%1“ nėra.</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be read.</source>
        <translation>Nepavyksta nuskaityti klientų duomenų bazės „%1“.</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: the file is damaged.</source>
        <translation>Atminties blokas „%1“ neįtrauktas į sąrašą: failas sugadintas.</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: %2</source>
        <translation>Atminties blokas „%1“ neįtrauktas į sąrašą: %2</translation>
    </message>
    <message>
        <source>A measurement of the memory block &quot;%1&quot; is not listed: %2</source>
        <translation>Atminties bloko „%1“ matavimas neįtrauktas į sąrašą: %2</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be kept as &quot;%2&quot;; nothing was written.</source>
        <translation>Klientų duomenų bazės „%1“ nepavyksta išsaugoti kaip „%2“; niekas neįrašyta.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceSettings</name>
    <message>
        <source>The saved device settings could not be read (%1). The default settings are used; the unreadable file was kept as %2.</source>
        <translation>Nepavyko nuskaityti įrašytų prietaiso nustatymų (%1). Naudojami numatytieji nustatymai; neskaitomas failas išsaugotas kaip %2.</translation>
    </message>
    <message>
        <source>The saved validation values do not fit the validation table and were replaced by the defaults; the previous file was kept as %1.</source>
        <translation>Įrašytos patikros vertės netinka patikros lentelei ir buvo pakeistos numatytosiomis; ankstesnis failas išsaugotas kaip %1.</translation>
    </message>
    <message>
        <source>the application data folder is not set up</source>
        <translation>programos duomenų aplankas nenustatytas</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Nepavyko įrašyti %1: %2</translation>
    </message>
    <message>
        <source>Could not keep a copy of %1 as %2</source>
        <translation>Nepavyko išsaugoti %1 kopijos kaip %2</translation>
    </message>
    <message>
        <source>The saved device settings are not fit for use: %1. The default settings are used with the entries that fit; the previous file was kept as %2.</source>
        <translation>Įrašyti prietaiso nustatymai netinkami naudoti: %1. Naudojami numatytieji nustatymai su tinkamais įrašais; ankstesnis failas išsaugotas kaip %2.</translation>
    </message>
    <message>
        <source>The device settings hold no entry &quot;%1&quot;; the values were not stored.</source>
        <translation>Prietaiso nustatymuose nėra įrašo „%1“; vertės neįrašytos.</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is missing</source>
        <translation>trūksta įrašo „%1“</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is there %2 times</source>
        <translation>įrašas „%1“ yra %2 kartus</translation>
    </message>
    <message>
        <source>the number of the user fuel &quot;%1&quot; is not 1 to 6</source>
        <translation>naudotojo kuro „%1“ numeris nėra nuo 1 iki 6</translation>
    </message>
    <message>
        <source>the user fuel &quot;%1&quot; has an unknown fuel type</source>
        <translation>naudotojo kuro „%1“ rūšis nežinoma</translation>
    </message>
    <message>
        <source>the service place is not a number of up to five digits</source>
        <translation>serviso punkto numeris nėra iki penkių skaitmenų skaičius</translation>
    </message>
</context>
<context>
    <name>Tamvorin::Dongle</name>
    <message>
        <source>Dongle already connected</source>
        <translation>Raktas jau prijungtas</translation>
    </message>
    <message>
        <source>Can&apos;t connect to dongle</source>
        <translation>Nepavyksta prisijungti prie rakto</translation>
    </message>
    <message>
        <source>Connected to dongle</source>
        <translation>Prisijungta prie rakto</translation>
    </message>
    <message>
        <source>Dongle not connected</source>
        <translation>Raktas neprijungtas</translation>
    </message>
    <message>
        <source>Can&apos;t disconnect from dongle</source>
        <translation>Nepavyksta atsijungti nuo rakto</translation>
    </message>
    <message>
        <source>Disconnected from dongle</source>
        <translation>Atsijungta nuo rakto</translation>
    </message>
    <message>
        <source>Can&apos;t write to dongle, dongle not connected</source>
        <translation>Nepavyksta rašyti į raktą, raktas neprijungtas</translation>
    </message>
    <message>
        <source>Writing to dongle failed</source>
        <translation>Rašymas į raktą nepavyko</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ErrorType</name>
    <message>
        <source>No error</source>
        <translation>Klaidų nėra</translation>
    </message>
    <message>
        <source>Access to local adapter not possible</source>
        <translation>Prieiga prie vietinio adapterio negalima</translation>
    </message>
    <message>
        <source>Access to device not possible</source>
        <translation>Prieiga prie prietaiso negalima</translation>
    </message>
    <message>
        <source>Received invalid data</source>
        <translation>Gauti netinkami duomenys</translation>
    </message>
    <message>
        <source>There is already a connected device</source>
        <translation>Prietaisas jau prijungtas</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Prietaisas neprijungtas</translation>
    </message>
    <message>
        <source>Interruption requested</source>
        <translation>Paprašyta nutraukti</translation>
    </message>
    <message>
        <source>Not implemented</source>
        <translation>Neįgyvendinta</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Baigėsi laikas</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nežinoma klaida</translation>
    </message>
</context>
<context>
    <name>Tamvorin::FileWrite</name>
    <message>
        <source>the disk is full</source>
        <translation>diskas pilnas</translation>
    </message>
</context>
<context>
    <name>Tamvorin::FuelNames</name>
    <message>
        <source>No. 2 Oil</source>
        <translation>Lengvasis krosnių kuras</translation>
    </message>
</context>
<context>
    <name>Tamvorin::GenericLabels</name>
    <message>
        <source>Comment</source>
        <translation>Komentaras</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Nuotrauka</translation>
    </message>
</context>
<context>
    <name>Tamvorin::InspectionLabels</name>
    <message>
        <source>Maintainer signature</source>
        <translation>Techniko parašas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pavardė</translation>
    </message>
    <message>
        <source>Customer signature</source>
        <translation>Kliento parašas</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Bandymo rezultatas</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LocationLabels</name>
    <message>
        <source>Building</source>
        <translation>Pastatas</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Aukštas</translation>
    </message>
    <message>
        <source>Apartment</source>
        <translation>Butas</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Patalpa</translation>
    </message>
    <message>
        <source>Heat generator</source>
        <translation>Šilumos šaltinis</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Papildoma informacija</translation>
    </message>
    <message>
        <source>Location specific comment</source>
        <translation>Komentaras apie vietą</translation>
    </message>
    <message>
        <source>Picture of Location</source>
        <translation>Vietos nuotrauka</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Aprašas</translation>
    </message>
    <message>
        <source>Measuring point</source>
        <translation>Matavimo taškas</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Rezultatas</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggedDataImportTask</name>
    <message>
        <source>Can&apos;t read file %1.</source>
        <translation>Nepavyksta nuskaityti failo %1.</translation>
    </message>
    <message>
        <source>File %1 has unexpected file format.</source>
        <translation>Failo %1 formatas netikėtas.</translation>
    </message>
    <message>
        <source>File %1 has unknown file format.</source>
        <translation>Failo %1 formatas nežinomas.</translation>
    </message>
    <message>
        <source>The link file of %1 ends early; the log processes after its end are not listed.</source>
        <translation>Failo %1 nuorodų failas baigiasi anksčiau laiko; registravimai po jo pabaigos neįtraukti į sąrašą.</translation>
    </message>
    <message>
        <source>The file %1 ends early; only its readable part is shown.</source>
        <translation>Failas %1 baigiasi anksčiau laiko; rodoma tik jo skaitoma dalis.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfig</name>
    <message>
        <source>No configuration is chosen.</source>
        <translation>Nepasirinkta jokia konfigūracija.</translation>
    </message>
    <message>
        <source>Give the configuration a name before saving it.</source>
        <translation>Prieš įrašydami suteikite konfigūracijai pavadinimą.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfigApplication</name>
    <message>
        <source>None</source>
        <translation>Nėra</translation>
    </message>
    <message>
        <source>Alert on higher value</source>
        <translation>Aliarmas esant didesnei vertei</translation>
    </message>
    <message>
        <source>Alert on lower value</source>
        <translation>Aliarmas esant mažesnei vertei</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Rankinis</translation>
    </message>
    <message>
        <source>Automatic on selected date / time</source>
        <translation>Automatiškai pasirinktą datą / laiką</translation>
    </message>
    <message>
        <source>Automatic on higher value</source>
        <translation>Automatiškai esant didesnei vertei</translation>
    </message>
    <message>
        <source>Automatic on lower value</source>
        <translation>Automatiškai esant mažesnei vertei</translation>
    </message>
    <message>
        <source>Automatic after start duration</source>
        <translation>Automatiškai po paleidimo delsos</translation>
    </message>
    <message>
        <source>Automatic after duration</source>
        <translation>Automatiškai po trukmės</translation>
    </message>
    <message>
        <source>Storage full</source>
        <translation>Atmintis pilna</translation>
    </message>
    <message>
        <source>Ring buffer</source>
        <translation>Žiedinis buferis</translation>
    </message>
    <message>
        <source>Low power</source>
        <translation>Mažos galios</translation>
    </message>
    <message>
        <source>Normal power</source>
        <translation>Įprastos galios</translation>
    </message>
    <message>
        <source>With sound</source>
        <translation>Su garsu</translation>
    </message>
    <message>
        <source>No sound</source>
        <translation>Be garso</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nežinoma</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfigExport</name>
    <message>
        <source>The profile has no sensor module.</source>
        <translation>Profilis neturi jutiklio modulio.</translation>
    </message>
    <message>
        <source>The profile name must not contain &quot;=&quot;, &quot;;&quot; or a line break.</source>
        <translation>Profilio pavadinime negali būti &quot;=&quot;, &quot;;&quot; ar eilutės lūžio.</translation>
    </message>
    <message>
        <source>The start trigger needs a date and time.</source>
        <translation>Pradžios trigeriui reikia datos ir laiko.</translation>
    </message>
    <message>
        <source>The start trigger needs a measured value.</source>
        <translation>Pradžios trigeriui reikia išmatuotos vertės.</translation>
    </message>
    <message>
        <source>The stop trigger needs a date and time.</source>
        <translation>Pabaigos trigeriui reikia datos ir laiko.</translation>
    </message>
    <message>
        <source>The stop trigger needs a measured value.</source>
        <translation>Pabaigos trigeriui reikia išmatuotos vertės.</translation>
    </message>
    <message>
        <source>No logger storage is connected.</source>
        <translation>Neprijungta registratoriaus atmintis.</translation>
    </message>
    <message>
        <source>No profile is chosen.</source>
        <translation>Nepasirinktas profilis.</translation>
    </message>
    <message>
        <source>The profile has no valid number.</source>
        <translation>Profilis neturi tinkamo numerio.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Nepavyko sukurti aplanko %1.</translation>
    </message>
    <message>
        <source>The profile could not be written to %1: %2</source>
        <translation>Nepavyko įrašyti profilio į %1: %2</translation>
    </message>
    <message>
        <source>The profile has no sensor module or no valid number.</source>
        <translation>Profilis neturi jutiklio modulio arba tinkamo numerio.</translation>
    </message>
    <message>
        <source>The folder %1 could not be deleted.</source>
        <translation>Nepavyko ištrinti aplanko %1.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerExportCsvTask</name>
    <message>
        <source>No file name was given.</source>
        <translation>Nenurodytas failo pavadinimas.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Aplanko %1 nėra.</translation>
    </message>
    <message>
        <source>The CSV file %1 could not be written: %2</source>
        <translation>Nepavyko įrašyti CSV failo %1: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerStorage</name>
    <message>
        <source>The link file %1 cannot be read.</source>
        <translation>Nepavyksta nuskaityti nuorodų failo %1.</translation>
    </message>
    <message>
        <source>The logged files %1 cannot be removed.</source>
        <translation>Nepavyksta pašalinti registravimo failų %1.</translation>
    </message>
    <message>
        <source>The link file %1 is read-only.</source>
        <translation>Nuorodų failas %1 tik skaitomas.</translation>
    </message>
    <message>
        <source>The link file %1 cannot be written: %2</source>
        <translation>Nepavyksta įrašyti nuorodų failo %1: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::M6150MeasurementApplication</name>
    <message>
        <source>None</source>
        <translation>Nėra</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Atmintis</translation>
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
        <translation>Apkrovos bandymas</translation>
    </message>
    <message>
        <source>Pitot Measurement</source>
        <translation>Matavimas Pito vamzdeliu</translation>
    </message>
    <message>
        <source>Leakage Rate Measurement</source>
        <translation>Nuotėkio greičio matavimas</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Leakproofing Test</source>
        <translation>Sandarumo bandymas</translation>
    </message>
    <message>
        <source>Fluegas</source>
        <translation>Dūmų dujos</translation>
    </message>
    <message>
        <source>Paddle Wheel</source>
        <translation>Sparnuotė</translation>
    </message>
    <message>
        <source>Pressure Measurement</source>
        <translation>Slėgio matavimas</translation>
    </message>
    <message>
        <source>Pressure Loss</source>
        <translation>Slėgio nuostolis</translation>
    </message>
    <message>
        <source>Zephlon Actual Value</source>
        <translation>Zephlon faktinė vertė</translation>
    </message>
    <message>
        <source>Temperature Measurement</source>
        <translation>Temperatūros matavimas</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Naujinimas</translation>
    </message>
    <message>
        <source>Zephlon Interval Measurement</source>
        <translation>Zephlon intervalinis matavimas</translation>
    </message>
    <message>
        <source>CO Ambient Measurement</source>
        <translation>Aplinkos CO matavimas</translation>
    </message>
    <message>
        <source>BImSchV Measurement</source>
        <translation>BImSchV matavimas</translation>
    </message>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>Dujų nuotėkio matavimas</translation>
    </message>
    <message>
        <source>Draft Measurement</source>
        <translation>Traukos matavimas</translation>
    </message>
    <message>
        <source>O2/CO Measurement</source>
        <translation>O2/CO matavimas</translation>
    </message>
    <message>
        <source>Legionella Measurement</source>
        <translation>Legionelių matavimas</translation>
    </message>
    <message>
        <source>Gaspressure Measurement</source>
        <translation>Dujų slėgio matavimas</translation>
    </message>
    <message>
        <source>Boiler Calorimetry</source>
        <translation>Katilo kalorimetrija</translation>
    </message>
    <message>
        <source>Sensor Tag</source>
        <translation>Sensor Tag</translation>
    </message>
    <message>
        <source>Leakage Measurement</source>
        <translation>Nuotėkio matavimas</translation>
    </message>
    <message>
        <source>UNI 10389 Average</source>
        <translation>UNI 10389 vidurkis</translation>
    </message>
    <message>
        <source>Dust Measurement</source>
        <translation>Dulkių matavimas</translation>
    </message>
    <message>
        <source>OENORM</source>
        <translation>ÖNORM</translation>
    </message>
    <message>
        <source>Exhaustcheck Measurement</source>
        <translation>Dūmtakio patikra</translation>
    </message>
    <message>
        <source>Dust-Classify Measurement</source>
        <translation>Dulkių klasifikavimas</translation>
    </message>
    <message>
        <source>Ventilation Loss</source>
        <translation>Vėdinimo nuostolis</translation>
    </message>
    <message>
        <source>4-Pa Test</source>
        <translation>4 Pa bandymas</translation>
    </message>
    <message>
        <source>CO Decret</source>
        <translation>CO dekretas</translation>
    </message>
    <message>
        <source>Surface Losses</source>
        <translation>Paviršiaus nuostoliai</translation>
    </message>
    <message>
        <source>Qorbs Switcher</source>
        <translation>QORBs perjungiklis</translation>
    </message>
    <message>
        <source>VOC Measurement</source>
        <translation>LOJ matavimas</translation>
    </message>
    <message>
        <source>Humidity Measurement</source>
        <translation>Drėgmės matavimas</translation>
    </message>
    <message>
        <source>Swiss METAS Measurement</source>
        <translation>Šveicarijos METAS matavimas</translation>
    </message>
    <message>
        <source>Differential Temperature Measurement</source>
        <translation>Temperatūrų skirtumo matavimas</translation>
    </message>
    <message>
        <source>CO2 Ambient Measurement</source>
        <translation>Aplinkos CO2 matavimas</translation>
    </message>
    <message>
        <source>EC/pH Measurement</source>
        <translation>Laidumo/pH matavimas</translation>
    </message>
    <message>
        <source>KORVASTACK R2 Measurement</source>
        <translation>KORVASTACK R2 matavimas</translation>
    </message>
    <message>
        <source>44. BImSchV Measurement</source>
        <translation>Matavimas pagal 44. BImSchV</translation>
    </message>
    <message>
        <source>Fluegas measurement with mean values</source>
        <translation>Dūmų dujų matavimas su vidurkiais</translation>
    </message>
    <message>
        <source>Anode test</source>
        <translation>Anodo bandymas</translation>
    </message>
    <message>
        <source>Bacterial load measurement</source>
        <translation>Bakterinės taršos matavimas</translation>
    </message>
    <message>
        <source>Refrigerant leakage measurement</source>
        <translation>Šaldalo nuotėkio paieška</translation>
    </message>
    <message>
        <source>UNI 10389-2</source>
        <translation>UNI 10389-2</translation>
    </message>
    <message>
        <source>Cisternax measurement</source>
        <translation>Cisternax matavimas</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nežinoma</translation>
    </message>
    <message>
        <source>Combined measurement</source>
        <translation>Jungtinis matavimas</translation>
    </message>
    <message>
        <source>External Sensor</source>
        <translation>Išorinis jutiklis</translation>
    </message>
</context>
<context>
    <name>Tamvorin::PdfReportRun</name>
    <message>
        <source>The reports folder %1 cannot be created.</source>
        <translation>Nepavyksta sukurti ataskaitų aplanko %1.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ProjectManagement</name>
    <message>
        <source>Order</source>
        <translation>Užsakymas</translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsFirmwareUpdater</name>
    <message>
        <source>The firmware file cannot be read.</source>
        <translation>Nepavyksta nuskaityti mikroprogramos failo.</translation>
    </message>
    <message>
        <source>The firmware file is too large for a sensor module (%1 bytes, at most %2).</source>
        <translation>Mikroprogramos failas per didelis jutiklio moduliui (%1 baitų, daugiausia %2).</translation>
    </message>
    <message>
        <source>The firmware file is empty.</source>
        <translation>Mikroprogramos failas tuščias.</translation>
    </message>
    <message>
        <source>Starting firmware update</source>
        <translation>Pradedamas mikroprogramos naujinimas</translation>
    </message>
    <message>
        <source>Sending firmware data</source>
        <translation>Siunčiami mikroprogramos duomenys</translation>
    </message>
    <message>
        <source>Firmware verification</source>
        <translation>Mikroprogramos tikrinimas</translation>
    </message>
    <message>
        <source>Firmware update complete</source>
        <translation>Mikroprogramos naujinimas baigtas</translation>
    </message>
    <message>
        <source>Firmware update aborted</source>
        <translation>Mikroprogramos naujinimas nutrauktas</translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsSensorStatusDescription</name>
    <message>
        <source>No Data</source>
        <translation>Nėra duomenų</translation>
    </message>
    <message>
        <source>Data OK</source>
        <translation>Duomenys tvarkingi</translation>
    </message>
    <message>
        <source>AD Converter Error</source>
        <translation>ASK klaida</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Ryšio klaida</translation>
    </message>
    <message>
        <source>Cable Defect</source>
        <translation>Kabelis sugedęs</translation>
    </message>
    <message>
        <source>Cable Shortened</source>
        <translation>Kabelio trumpasis jungimas</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Trūksta vertės</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Įšilimas</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Perpildymas</translation>
    </message>
    <message>
        <source>Underflow</source>
        <translation>Per maža vertė</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Už matavimo ribų</translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation>Senka baterija</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>Būsena %1</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Klaida %1</translation>
    </message>
    <message>
        <source>Tilt angle</source>
        <translation>Posvyrio kampas</translation>
    </message>
    <message>
        <source>Tilt Angle Error</source>
        <translation>Posvyrio kampo klaida</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportRenderer</name>
    <message>
        <source>The report data file %1 is missing.</source>
        <translation>Trūksta ataskaitos duomenų failo %1.</translation>
    </message>
    <message>
        <source>The report data file %1 cannot be read: %2</source>
        <translation>Nepavyksta nuskaityti ataskaitos duomenų failo %1: %2</translation>
    </message>
    <message>
        <source>The report data file %1 is damaged: %2</source>
        <translation>Ataskaitos duomenų failas %1 sugadintas: %2</translation>
    </message>
    <message>
        <source>Only report templates from files can be rendered.</source>
        <translation>Atvaizduoti galima tik ataskaitų šablonus iš failų.</translation>
    </message>
    <message>
        <source>No report template was given.</source>
        <translation>Nenurodytas ataskaitos šablonas.</translation>
    </message>
    <message>
        <source>The report template %1 is missing.</source>
        <translation>Trūksta ataskaitos šablono %1.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: %2</source>
        <translation>Nepavyksta nuskaityti ataskaitos šablono %1: %2</translation>
    </message>
    <message>
        <source>The report template %1 is damaged: %2</source>
        <translation>Ataskaitos šablonas %1 sugadintas: %2</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: %2</source>
        <translation>Nepavyksta įrašyti PDF failo %1: %2</translation>
    </message>
    <message>
        <source>The page header and footer of %1 leave no room for the report.</source>
        <translation>Puslapio %1 antraštė ir poraštė nepalieka vietos ataskaitai.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation>Nepavyksta įrašyti PDF failo %1.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportTemplate</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Eilutė %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a size for %2.</source>
        <translation>&quot;%1&quot; nėra %2 dydis.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not name a parameter or a column.</source>
        <translation>&quot;%1&quot; nėra parametro ar stulpelio pavadinimas.</translation>
    </message>
    <message>
        <source>Unknown condition &quot;%1&quot;.</source>
        <translation>Nežinoma sąlyga &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Conditions are nested too deeply.</source>
        <translation>Sąlygos įdėtos per giliai.</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in a row.</source>
        <translation>Nežinomas elementas &quot;%1&quot; eilutėje.</translation>
    </message>
    <message>
        <source>Expected a row, found &quot;%1&quot;.</source>
        <translation>Tikėtasi eilutės, rasta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The template is empty.</source>
        <translation>Šablonas tuščias.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Eilutė %1, stulpelis %2: %3</translation>
    </message>
    <message>
        <source>This is not a report template.</source>
        <translation>Tai nėra ataskaitos šablonas.</translation>
    </message>
    <message>
        <source>The font size must be above zero.</source>
        <translation>Šrifto dydis turi būti didesnis už nulį.</translation>
    </message>
    <message>
        <source>A table needs a datasource and a detail.</source>
        <translation>Lentelei reikia duomenų šaltinio ir detalių eilutės.</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in the body.</source>
        <translation>Nežinomas elementas &quot;%1&quot; turinyje.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportXmlDataController</name>
    <message>
        <source>Measurement date</source>
        <translation>Matavimo data</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klientas</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Įmonė</translation>
    </message>
    <message>
        <source>avg.</source>
        <translation>vid.</translation>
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
        <translation>Serviso įmonė</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipas</translation>
    </message>
</context>
<context>
    <name>Tamvorin::TitleLabels</name>
    <message>
        <source>Attachment</source>
        <translation>Priedas</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresas</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klientas</translation>
    </message>
    <message>
        <source>Testing device information</source>
        <translation>Bandymo prietaiso informacija</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagramos</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Vieta</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Matavimai</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Pastabos</translation>
    </message>
    <message>
        <source>Measurement Protocol</source>
        <translation>Matavimo protokolas</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Serviso įmonė</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Santrauka</translation>
    </message>
</context>
<context>
    <name>Tamvorin::WebSocketServer</name>
    <message>
        <source>Server</source>
        <translation>Serveris</translation>
    </message>
    <message>
        <source>Client refused, origin not allowed: %1</source>
        <translation>Klientas atmestas, kilmė neleidžiama: %1</translation>
    </message>
    <message>
        <source>Client refused, max. clients connected: %1</source>
        <translation>Klientas atmestas, prijungta maks. klientų: %1</translation>
    </message>
    <message>
        <source>Max. clients connected: %1</source>
        <translation>Prijungta maks. klientų: %1</translation>
    </message>
    <message>
        <source>New client connected: %1</source>
        <translation>Prijungtas naujas klientas: %1</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klientas</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Pranešimas: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Būsena</translation>
    </message>
    <message>
        <source>Message too large, connection closed: %1</source>
        <translation>Pranešimas per didelis, ryšys nutrauktas: %1</translation>
    </message>
    <message>
        <source>Client disconnected: %1</source>
        <translation>Klientas atsijungė: %1</translation>
    </message>
    <message>
        <source>Resume accepting clients: %1</source>
        <translation>Vėl priimami klientai: %1</translation>
    </message>
    <message>
        <source>Client does not read, connection closed: %1</source>
        <translation>Klientas neskaito, ryšys nutrauktas: %1</translation>
    </message>
    <message>
        <source>Client idle, connection closed: %1</source>
        <translation>Klientas neaktyvus, ryšys nutrauktas: %1</translation>
    </message>
</context>
<context>
    <name>TamvorinApplication</name>
    <message>
        <source>Companion program for portable measuring instruments.</source>
        <translation>Pagalbinė programa nešiojamiesiems matavimo prietaisams.</translation>
    </message>
    <message>
        <source>Quit as soon as the window shows its first frame.</source>
        <translation>Baigti darbą, kai tik langas parodys pirmą kadrą.</translation>
    </message>
    <message>
        <source>Switch the Demo transport on (demo instruments).</source>
        <translation>Įjungti Demo ryšį (demonstraciniai prietaisai).</translation>
    </message>
    <message>
        <source>Show the library&apos;s other applets, for analysers and sensor modules alike.</source>
        <translation>Rodyti kitas bibliotekos programėles – tiek analizatoriams, tiek jutiklių moduliams.</translation>
    </message>
    <message>
        <source>Database use of the library view: -1 none, 0 measurement collections, 1 project management.</source>
        <translation>Bibliotekos rodinio duomenų bazės naudojimas: -1 nėra, 0 matavimų rinkiniai, 1 projektų valdymas.</translation>
    </message>
    <message>
        <source>--db-usage-mode takes -1, 0 or 1, not &quot;%1&quot;.</source>
        <translation>--db-usage-mode priima -1, 0 arba 1, o ne &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--db-usage-mode applies to the library view only (--library-view); it is ignored.</source>
        <translation>--db-usage-mode taikomas tik bibliotekos rodiniui (--library-view); jo nepaisoma.</translation>
    </message>
</context>
<context>
    <name>TamvorinApplication::TamvorinLinkController</name>
    <message>
        <source>Companion program for the portable measuring instruments of Quelvaris: live values, data logger, instrument memory, instrument settings and firmware updates.</source>
        <translation>Pagalbinė programa Quelvaris nešiojamiesiems matavimo prietaisams: esamos vertės, duomenų registratorius, prietaiso atmintis, prietaiso nustatymai ir mikroprogramos naujinimai.</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Duomenų bazė</translation>
    </message>
    <message>
        <source>The database could not be opened.</source>
        <translation>Nepavyko atverti duomenų bazės.</translation>
    </message>
    <message>
        <source>Customers, locations and measurements can neither be shown nor stored until the problem is solved. If it persists, contact support by e-mail.</source>
        <translation>Kol problema neišspręsta, klientų, vietų ir matavimų negalima nei rodyti, nei įrašyti. Jei problema išlieka, kreipkitės į pagalbos tarnybą el. paštu.</translation>
    </message>
    <message>
        <source>The database file could not be read completely and was replaced.</source>
        <translation>Nepavyko visiškai nuskaityti duomenų bazės failo, todėl jis buvo pakeistas.</translation>
    </message>
    <message>
        <source>The previous file was kept at %1.</source>
        <translation>Ankstesnis failas išsaugotas %1.</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Duomenų aplankas</translation>
    </message>
    <message>
        <source>The data folder of the program cannot be written.</source>
        <translation>Į programos duomenų aplanką negalima rašyti.</translation>
    </message>
    <message>
        <source>Measurements, customers, settings and exports cannot be saved until it can be written.</source>
        <translation>Matavimų, klientų, nustatymų ir eksportų negalima įrašyti, kol į jį nebus galima rašyti.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Failai</translation>
    </message>
    <message>
        <source>Files of the program could not be read and were replaced by the files supplied with it.</source>
        <translation>Programos failų nepavyko nuskaityti, todėl jie pakeisti kartu pateiktais failais.</translation>
    </message>
    <message>
        <source>The unreadable files were kept:</source>
        <translation>Neskaitomi failai išsaugoti:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Nepavyko įrašyti nustatymų.</translation>
    </message>
    <message>
        <source>The previous settings were kept. Make room on the drive and change the setting again.</source>
        <translation>Ankstesni nustatymai išlaikyti. Atlaisvinkite vietos diske ir vėl pakeiskite nustatymą.</translation>
    </message>
    <message>
        <source>The settings file could not be read and was written anew.</source>
        <translation>Nustatymų failo nepavyko nuskaityti, todėl jis įrašytas iš naujo.</translation>
    </message>
    <message>
        <source>The unreadable file was kept at %1.</source>
        <translation>Neskaitomas failas išsaugotas %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Applet</name>
    <message>
        <source>Page</source>
        <translation>Puslapis</translation>
    </message>
    <message>
        <source>Show connections</source>
        <translation>Rodyti ryšius</translation>
    </message>
    <message>
        <source>Incompatible measurement device</source>
        <translation>Nesuderinamas matavimo prietaisas</translation>
    </message>
    <message>
        <source>The currently connected measurement device is incompatible with this applet.</source>
        <translation>Šiuo metu prijungtas matavimo prietaisas nesuderinamas su šia programėle.</translation>
    </message>
    <message>
        <source>Please connect with a compatible measurement device.</source>
        <translation>Prijunkite suderinamą matavimo prietaisą.</translation>
    </message>
    <message>
        <source>Change applet</source>
        <translation>Keisti programėlę</translation>
    </message>
    <message>
        <source>Show Connection Menu</source>
        <translation>Rodyti ryšių meniu</translation>
    </message>
    <message>
        <source>No instrument connected</source>
        <translation>Neprijungtas joks prietaisas</translation>
    </message>
    <message>
        <source>Connect an instrument on the Connections page.</source>
        <translation>Prijunkite prietaisą puslapyje „Ryšiai“.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerBase</name>
    <message>
        <source>No Restrictions</source>
        <translation>Be apribojimų</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Matavimas</translation>
    </message>
    <message>
        <source>report</source>
        <translation>ataskaita</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuoti</translation>
    </message>
    <message>
        <source>Export format %1 is not implemented.</source>
        <translation>Eksporto formatas %1 neįgyvendintas.</translation>
    </message>
    <message>
        <source>The report cannot be created before the applet is ready.</source>
        <translation>Ataskaitą galima sukurti tik programėlei parengus.</translation>
    </message>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>CSV failą galima eksportuoti tik programėlei parengus.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>Nepavyko įrašyti CSV failo į %1.</translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation>matavimo_duomenys</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Užregistruoti matavimo duomenys %1</translation>
    </message>
    <message>
        <source>Exported file doesn&apos;t contain any measurement data.</source>
        <translation>Eksportuotame faile nėra matavimo duomenų.</translation>
    </message>
    <message>
        <source>Please start recording a graph to get a non-empty CSV export file.</source>
        <translation>Pradėkite grafiko registravimą, kad gautumėte netuščią CSV eksporto failą.</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Nepavyko įrašyti failo: %1</translation>
    </message>
    <message>
        <source>Nothing has been exported yet.</source>
        <translation>Dar niekas neeksportuota.</translation>
    </message>
    <message>
        <source>The PDF report could not be created.</source>
        <translation>Nepavyko sukurti PDF ataskaitos.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1: %2.</source>
        <translation>Nepavyko įrašyti CSV failo į %1: %2.</translation>
    </message>
    <message>
        <source>The PDF report was saved, but it could not be opened: %1</source>
        <translation>PDF ataskaita įrašyta, bet jos nepavyko atverti: %1</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>sistemoje nėra programos PDF failams.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerM6150</name>
    <message>
        <source>M4150 R2 series</source>
        <translation>M4150 R2 serija</translation>
    </message>
    <message>
        <source>The measurement cannot be exported before the applet is ready.</source>
        <translation>Matavimą galima eksportuoti tik programėlei parengus.</translation>
    </message>
    <message>
        <source>Export format %1 is not available in this version of the program.</source>
        <translation>Eksporto formatas %1 šioje programos versijoje neprieinamas.</translation>
    </message>
    <message>
        <source>The XML file could not be written to %1.</source>
        <translation>Nepavyko įrašyti XML failo į %1.</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>matavimas</translation>
    </message>
    <message>
        <source>Measurement %1</source>
        <translation>Matavimas %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Matavimas</translation>
    </message>
    <message>
        <source>report</source>
        <translation>ataskaita</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerQorbs</name>
    <message>
        <source>QORBs measurement devices</source>
        <translation>QORBs matavimo prietaisai</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletStatusView</name>
    <message>
        <source>Show Connection Menu</source>
        <translation>Rodyti ryšių meniu</translation>
    </message>
    <message>
        <source>Applet Status</source>
        <translation>Programėlės būsena</translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation>Prietaisas prijungtas</translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation>Neprijungtas joks prietaisas</translation>
    </message>
    <message>
        <source>Reading device data</source>
        <translation>Skaitomi prietaiso duomenys</translation>
    </message>
    <message>
        <source>Device compatible</source>
        <translation>Prietaisas suderinamas</translation>
    </message>
    <message>
        <source>Device not compatible</source>
        <translation>Prietaisas nesuderinamas</translation>
    </message>
    <message>
        <source>Received measurement data</source>
        <translation>Gauti matavimo duomenys</translation>
    </message>
    <message>
        <source>Reading measurement data</source>
        <translation>Skaitomi matavimo duomenys</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Application</name>
    <message>
        <source>Connections</source>
        <translation>Ryšiai</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>Programėlės</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Pradėti</translation>
    </message>
    <message>
        <source>Starting compatible applet</source>
        <translation>Paleidžiama suderinama programėlė</translation>
    </message>
    <message>
        <source>Showing compatible applets</source>
        <translation>Rodomos suderinamos programėlės</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Prietaiso valdymas</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Prietaiso informacija</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Pasirinkimas</translation>
    </message>
    <message>
        <source>Unknown Applet</source>
        <translation>Nežinoma programėlė</translation>
    </message>
    <message>
        <source>Changing to connections applet</source>
        <translation>Pereinama į programėlę „Ryšiai“</translation>
    </message>
    <message>
        <source>Leaving Applet</source>
        <translation>Išeinama iš programėlės</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Atsakomybės apribojimas</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Baigti</translation>
    </message>
    <message>
        <source>Missing media permissions</source>
        <translation>Trūksta medijos leidimų</translation>
    </message>
    <message>
        <source>Checking for new software version</source>
        <translation>Tikrinama, ar yra nauja programos versija</translation>
    </message>
    <message>
        <source>Checking for new version failed</source>
        <translation>Nepavyko patikrinti naujos versijos</translation>
    </message>
    <message>
        <source>Software is up to date</source>
        <translation>Programa naujausios versijos</translation>
    </message>
    <message>
        <source>New version for %1 available: %2</source>
        <translation>Yra nauja %1 versija: %2</translation>
    </message>
    <message>
        <source>Click on the following link to download the new version from the internet:</source>
        <translation>Spustelėkite šią nuorodą, kad atsisiųstumėte naują versiją iš interneto:</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Yra naujinimas</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Ankstesnis puslapis</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Kitas puslapis</translation>
    </message>
    <message>
        <source>A measurement is running or has not been stored. Quit anyway? Data that has not been stored will be lost.</source>
        <translation>Matavimas vyksta arba dar neįrašytas. Vis tiek baigti? Neįrašyti duomenys bus prarasti.</translation>
    </message>
    <message>
        <source>Widen the applet list</source>
        <translation>Išplėsti programėlių sąrašą</translation>
    </message>
    <message>
        <source>Narrow the applet list</source>
        <translation>Susiaurinti programėlių sąrašą</translation>
    </message>
    <message>
        <source>Show or hide the applet list</source>
        <translation>Rodyti arba slėpti programėlių sąrašą</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Daugiau veiksmų</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Bendrinti</translation>
    </message>
    <message>
        <source>Project management</source>
        <translation>Projektų valdymas</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>Įrašyti matavimai</translation>
    </message>
    <message>
        <source>Do you really want to leave the current applet?</source>
        <translation>Ar tikrai išeiti iš dabartinės programėlės?</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Visi neįrašyti duomenys bus prarasti.</translation>
    </message>
    <message>
        <source>Do you really want to quit the application?</source>
        <translation>Ar tikrai baigti darbą su programa?</translation>
    </message>
    <message>
        <source>The app is not allowed to use the media gallery.</source>
        <translation>Programai neleidžiama naudoti medijos galerijos.</translation>
    </message>
    <message>
        <source>The media gallery is used to choose custom logos or images.</source>
        <translation>Medijos galerija naudojama savo logotipams ar vaizdams pasirinkti.</translation>
    </message>
    <message>
        <source>Do you want to change media permissions in app settings?</source>
        <translation>Ar pakeisti medijos leidimus programos nustatymuose?</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privatumo politika</translation>
    </message>
    <message>
        <source>Error loading image</source>
        <translation>Vaizdo įkėlimo klaida</translation>
    </message>
    <message>
        <source>App could not load image from gallery.</source>
        <translation>Programa nepajėgė įkelti vaizdo iš galerijos.</translation>
    </message>
    <message>
        <source>Please check permissions in app settings.</source>
        <translation>Patikrinkite leidimus programos nustatymuose.</translation>
    </message>
    <message>
        <source>Disconnect the analyser on the Connections page first</source>
        <translation>Pirmiausia atjunkite analizatorių puslapyje „Ryšiai“</translation>
    </message>
    <message>
        <source>Not available at the moment</source>
        <translation>Šiuo metu neprieinama</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatiškai</translation>
    </message>
    <message>
        <source>Sunlight</source>
        <translation>Saulės šviesa</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Debesuota</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Kaitrinė lempa</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ApplicationController</name>
    <message>
        <source>No report was created: reports are made from a measurement applet.</source>
        <translation>Ataskaita nesukurta: ataskaitos kuriamos matavimo programėlėje.</translation>
    </message>
    <message>
        <source>There is no report %1.</source>
        <translation>Ataskaitos %1 nėra.</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>sistemoje nėra programos PDF failams.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ButtonTips</name>
    <message>
        <source>Previous file</source>
        <translation>Ankstesnis failas</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Kitas failas</translation>
    </message>
    <message>
        <source>Undo the changes</source>
        <translation>Anuliuoti pakeitimus</translation>
    </message>
    <message>
        <source>Clear the log</source>
        <translation>Išvalyti žurnalą</translation>
    </message>
    <message>
        <source>Copy the log</source>
        <translation>Kopijuoti žurnalą</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>Remove from the collection</source>
        <translation>Pašalinti iš rinkinio</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Atmesti</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Patvirtinti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Šalinti</translation>
    </message>
    <message>
        <source>Choose from the list</source>
        <translation>Pasirinkti iš sąrašo</translation>
    </message>
    <message>
        <source>New customer</source>
        <translation>Naujas klientas</translation>
    </message>
    <message>
        <source>Edit or save</source>
        <translation>Redaguoti arba įrašyti</translation>
    </message>
    <message>
        <source>New location</source>
        <translation>Nauja vieta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <source>Remove the graph</source>
        <translation>Pašalinti grafiką</translation>
    </message>
    <message>
        <source>About the logo</source>
        <translation>Apie logotipą</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuoti</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>Pasirinkti datą</translation>
    </message>
    <message>
        <source>Choose the time</source>
        <translation>Pasirinkti laiką</translation>
    </message>
    <message>
        <source>Choose the duration</source>
        <translation>Pasirinkti trukmę</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redaguoti</translation>
    </message>
    <message>
        <source>Use this entry</source>
        <translation>Naudoti šį įrašą</translation>
    </message>
    <message>
        <source>Edit the rooms</source>
        <translation>Redaguoti patalpas</translation>
    </message>
    <message>
        <source>Select entries</source>
        <translation>Pažymėti įrašus</translation>
    </message>
    <message>
        <source>Add an entry</source>
        <translation>Pridėti įrašą</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Pasirinkti</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopijuoti</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Žymėti viską</translation>
    </message>
    <message>
        <source>Delete the selected entries</source>
        <translation>Šalinti pažymėtus įrašus</translation>
    </message>
    <message>
        <source>Show or hide</source>
        <translation>Rodyti arba slėpti</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Kameros nustatymai</translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation>Rodyti nuotrauką</translation>
    </message>
    <message>
        <source>Close the camera</source>
        <translation>Užverti kamerą</translation>
    </message>
    <message>
        <source>Take a picture</source>
        <translation>Fotografuoti</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Ankstesnis mėnuo</translation>
    </message>
    <message>
        <source>Choose the year</source>
        <translation>Pasirinkti metus</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Kitas mėnuo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Žinynas</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>Pašalinti nuotrauką</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Užverti</translation>
    </message>
    <message>
        <source>Use this picture</source>
        <translation>Naudoti šią nuotrauką</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ChartView</name>
    <message>
        <source>Measurement values</source>
        <translation>Išmatuotos vertės</translation>
    </message>
    <message>
        <source>No values selected</source>
        <translation>Nepasirinkta verčių</translation>
    </message>
    <message>
        <source>Measurement range</source>
        <translation>Matavimo diapazonas</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatiškai</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Rankinis</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimumas</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimumas</translation>
    </message>
    <message>
        <source>Time interval for measurements</source>
        <translation>Matavimų intervalas</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 sekundė</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 sekundžių</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minutė</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minučių</translation>
    </message>
    <message>
        <source>Maximum measurement duration</source>
        <translation>Didžiausia matavimo trukmė</translation>
    </message>
    <message>
        <source>Maximum number of measurements shown</source>
        <translation>Maks. rodomų matavimų skaičius</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafikas</translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation>Grafiko nustatymai</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Rodyti išplėstinius nustatymus</translation>
    </message>
    <message>
        <source>Y-axis</source>
        <translation>Y ašis</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Nėra duomenų</translation>
    </message>
    <message>
        <source>Select value</source>
        <translation>Pasirinkite vertę</translation>
    </message>
    <message>
        <source>Autoscaling</source>
        <translation>Automatinis mastelis</translation>
    </message>
    <message>
        <source>Configure graph views</source>
        <translation>Konfigūruoti grafikų rodinius</translation>
    </message>
    <message>
        <source>Configuration y-axis 1</source>
        <translation>Y ašies 1 konfigūracija</translation>
    </message>
    <message>
        <source>Configuration y-axis</source>
        <translation>Y ašies konfigūracija</translation>
    </message>
    <message>
        <source>Configuration y-axis 2</source>
        <translation>Y ašies 2 konfigūracija</translation>
    </message>
    <message>
        <source>Configuration for graph </source>
        <translation>Grafiko konfigūracija </translation>
    </message>
    <message>
        <source>Add graph</source>
        <translation>Pridėti grafiką</translation>
    </message>
    <message>
        <source>General configuration</source>
        <translation>Bendroji konfigūracija</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Bendrosios parinktys</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Išplėstinis režimas</translation>
    </message>
    <message>
        <source>Automatic scaling</source>
        <translation>Automatinis mastelio keitimas</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafikai</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stabdyti</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atstatyti</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Pradėti</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Toliau</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Laikas</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Nėra vertės</translation>
    </message>
    <message>
        <source>Show no value on this axis</source>
        <translation>Šioje ašyje vertės nerodyti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Show the values at the marker</source>
        <translation>Rodyti vertes ties žyme</translation>
    </message>
    <message>
        <source>Show two graphs on the page</source>
        <translation>Rodyti du grafikus puslapyje</translation>
    </message>
    <message>
        <source>The values are fixed while a measurement is recorded and after it. &quot;Reset&quot; on the graph page lets you choose them again.</source>
        <translation>Registruojant matavimą ir po jo vertės fiksuotos. Mygtukas „Atstatyti“ grafiko puslapyje leidžia jas pasirinkti iš naujo.</translation>
    </message>
    <message>
        <source>Axis settings: values shown and range</source>
        <translation>Ašies nustatymai: rodomos vertės ir diapazonas</translation>
    </message>
    <message>
        <source>The interval cannot change while a measurement is recorded.</source>
        <translation>Registruojant matavimą intervalo pakeisti negalima.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Collection</name>
    <message>
        <source>Measurement collections</source>
        <translation>Matavimų rinkiniai</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Įkeliama...</translation>
    </message>
    <message>
        <source>No measurement data available</source>
        <translation>Nėra matavimo duomenų</translation>
    </message>
    <message>
        <source>Project Management</source>
        <translation>Projektų valdymas</translation>
    </message>
    <message>
        <source>Fill in %1 and save</source>
        <translation>Užpildykite %1 ir įrašykite</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>Įrašyti matavimai</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Santrauka</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Duomenys</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CompatibleDevicesView</name>
    <message>
        <source>Compatible Measurement Devices</source>
        <translation>Suderinami matavimo prietaisai</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ConnectionControl</name>
    <message>
        <source>Connection types</source>
        <translation>Ryšio tipai</translation>
    </message>
    <message>
        <source>Auto connect</source>
        <translation>Automatinis prijungimas</translation>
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
        <translation>Ryšio problemų šalinimas</translation>
    </message>
    <message>
        <source>Activate Bluetooth on your computer</source>
        <translation>Įjunkite Bluetooth kompiuteryje</translation>
    </message>
    <message>
        <source>Please check whether Bluetooth is switched on in the system settings of your computer and whether a Bluetooth adapter is present.</source>
        <translation>Patikrinkite, ar kompiuterio sistemos nustatymuose įjungtas Bluetooth ir ar yra Bluetooth adapteris.</translation>
    </message>
    <message>
        <source>The app is using Bluetooth LE to communicate with your measurement device.</source>
        <translation>Programa su matavimo prietaisu bendrauja per Bluetooth LE.</translation>
    </message>
    <message>
        <source>Activate connection type &quot;Bluetooth LE&quot; in the app</source>
        <translation>Įjunkite programoje ryšio tipą „Bluetooth LE“</translation>
    </message>
    <message>
        <source>Please check whether you have marked the &quot;Bluetooth LE&quot; checkbox in the &quot;Connection types&quot; settings in the app.</source>
        <translation>Patikrinkite, ar programos nustatymuose „Ryšio tipai“ pažymėtas langelis „Bluetooth LE“.</translation>
    </message>
    <message>
        <source>Allow access to Bluetooth and the USB dongle</source>
        <translation>Leiskite prieigą prie Bluetooth ir USB rakto</translation>
    </message>
    <message>
        <source>On Linux the Bluetooth service (BlueZ) must be running, and your user needs read and write access to the device files of the USB dongle and the serial ports:</source>
        <translation>Linux sistemoje turi veikti Bluetooth paslauga (BlueZ), o jūsų naudotojui reikia skaitymo ir rašymo prieigos prie USB rakto ir nuosekliųjų prievadų įrenginių failų:</translation>
    </message>
    <message>
        <source>The Bluetooth service is started with &quot;systemctl start bluetooth&quot;.</source>
        <translation>Bluetooth paslauga paleidžiama komanda „systemctl start bluetooth“.</translation>
    </message>
    <message>
        <source>The USB dongle is a &quot;/dev/hidraw&quot; device; ask your administrator for a udev rule that lets your user use it.</source>
        <translation>USB raktas yra „/dev/hidraw“ įrenginys; paprašykite administratoriaus udev taisyklės, leidžiančios jūsų naudotojui jį naudoti.</translation>
    </message>
    <message>
        <source>Serial ports need membership of the group &quot;dialout&quot;.</source>
        <translation>Nuosekliesiems prievadams reikia narystės grupėje „dialout“.</translation>
    </message>
    <message>
        <source>Further troubleshooting</source>
        <translation>Daugiau pagalbos</translation>
    </message>
    <message>
        <source>If the app still doesn&apos;t find or doesn&apos;t connect to your measurement device:</source>
        <translation>Jei programa vis tiek neranda matavimo prietaiso arba prie jo neprisijungia:</translation>
    </message>
    <message>
        <source>Unpair (&quot;Remove&quot;) your measurement device in the Bluetooth settings of your operating system.</source>
        <translation>Operacinės sistemos Bluetooth nustatymuose atsiekite („Šalinti“) matavimo prietaisą.</translation>
    </message>
    <message>
        <source>Switch the measurement device off and on again and press &quot;Reset connections&quot;.</source>
        <translation>Išjunkite ir vėl įjunkite matavimo prietaisą, tada paspauskite „Atstatyti ryšius“.</translation>
    </message>
    <message>
        <source>Reinstall this app.</source>
        <translation>Įdiekite šią programą iš naujo.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInput</name>
    <message>
        <source>Search Customers</source>
        <translation>Ieškoti klientų</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Įspėjimas</translation>
    </message>
    <message>
        <source>Please fill in all required customer information before you add a new customer!</source>
        <translation>Prieš pridėdami naują klientą užpildykite visus privalomus kliento duomenis!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Perrašyti</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current customer?</source>
        <translation>Ar tikrai perrašyti dabartinį klientą?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Naujas</translation>
    </message>
    <message>
        <source>Do you want to create a new customer?</source>
        <translation>Ar sukurti naują klientą?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redaguoti</translation>
    </message>
    <message>
        <source>Do you want to edit current selected customer?</source>
        <translation>Ar redaguoti pasirinktą klientą?</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anuliuoti</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>Ar anuliuoti dabartinius pakeitimus?</translation>
    </message>
    <message>
        <source>Customer %1 updated!</source>
        <translation>Klientas %1 atnaujintas!</translation>
    </message>
    <message>
        <source>Customer %1 added!</source>
        <translation>Klientas %1 pridėtas!</translation>
    </message>
    <message>
        <source>Customer %1 %2 selected!</source>
        <translation>Pasirinktas klientas %1 %2!</translation>
    </message>
    <message>
        <source>Choose Customer</source>
        <translation>Pasirinkite klientą</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klientas</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontaktas</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresas</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Pasirinkti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Šalinti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputInterface</name>
    <message>
        <source>The customer could not be saved.</source>
        <translation>Nepavyko įrašyti kliento.</translation>
    </message>
    <message>
        <source>The changes to the customer could not be saved.</source>
        <translation>Nepavyko įrašyti kliento pakeitimų.</translation>
    </message>
    <message>
        <source>The customer could not be deleted.</source>
        <translation>Nepavyko ištrinti kliento.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputSection</name>
    <message>
        <source>Undo</source>
        <translation>Anuliuoti</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>Ar anuliuoti dabartinius pakeitimus?</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klientas</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataLoggerAppletController</name>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>CSV failą galima eksportuoti tik programėlei parengus.</translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation>matavimo_duomenys</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Užregistruoti matavimo duomenys %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Matavimas</translation>
    </message>
    <message>
        <source>report</source>
        <translation>ataskaita</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataLoggerConfig</name>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Select QORBs sens</source>
        <translation>Pasirinkite QORBs sens</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Atmesti</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 sekundė</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 sekundžių</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minutė</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minučių</translation>
    </message>
    <message>
        <source>Logger profile name</source>
        <translation>Registratoriaus profilis</translation>
    </message>
    <message>
        <source>Logger interval for measurements</source>
        <translation>Registratoriaus matavimų intervalas</translation>
    </message>
    <message>
        <source>Unit for %1</source>
        <translation>Vienetas: %1</translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation>Saugojimo režimas</translation>
    </message>
    <message>
        <source>Power mode</source>
        <translation>Energijos režimas</translation>
    </message>
    <message>
        <source>Notification for alert</source>
        <translation>Aliarmo pranešimas</translation>
    </message>
    <message>
        <source>Start trigger</source>
        <translation>Pradžios trigeris</translation>
    </message>
    <message>
        <source>Start trigger measurement value</source>
        <translation>Pradžios trigerio išmatuota vertė</translation>
    </message>
    <message>
        <source>Start trigger auto start date</source>
        <translation>Automatinės pradžios data</translation>
    </message>
    <message>
        <source>Start trigger auto start value higher</source>
        <translation>Automatinė pradžia esant didesnei vertei</translation>
    </message>
    <message>
        <source>Start trigger auto start value lower</source>
        <translation>Automatinė pradžia esant mažesnei vertei</translation>
    </message>
    <message>
        <source>Stop trigger</source>
        <translation>Pabaigos trigeris</translation>
    </message>
    <message>
        <source>Stop trigger measurement value</source>
        <translation>Pabaigos trigerio išmatuota vertė</translation>
    </message>
    <message>
        <source>Stop trigger auto stop duration</source>
        <translation>Automatinė pabaiga po trukmės</translation>
    </message>
    <message>
        <source>Stop trigger auto stop date</source>
        <translation>Automatinės pabaigos data</translation>
    </message>
    <message>
        <source>Stop trigger auto start value higher</source>
        <translation>Automatinė pabaiga esant didesnei vertei</translation>
    </message>
    <message>
        <source>Stop trigger auto stop value lower</source>
        <translation>Automatinė pabaiga esant mažesnei vertei</translation>
    </message>
    <message>
        <source>Alert trigger</source>
        <translation>Aliarmo trigeris</translation>
    </message>
    <message>
        <source>Alert trigger measurement value</source>
        <translation>Aliarmo trigerio išmatuota vertė</translation>
    </message>
    <message>
        <source>Alert trigger value higher</source>
        <translation>Aliarmas esant didesnei vertei</translation>
    </message>
    <message>
        <source>Alert trigger value lower</source>
        <translation>Aliarmas esant mažesnei vertei</translation>
    </message>
    <message>
        <source>QORBs sens</source>
        <translation>QORBs sens</translation>
    </message>
    <message>
        <source>Measurement program</source>
        <translation>Matavimo programa</translation>
    </message>
    <message>
        <source>Measurement values</source>
        <translation>Išmatuotos vertės</translation>
    </message>
    <message>
        <source>Select alert trigger</source>
        <translation>Pasirinkite aliarmo trigerį</translation>
    </message>
    <message>
        <source>Configure alert trigger</source>
        <translation>Konfigūruoti aliarmo trigerį</translation>
    </message>
    <message>
        <source>Select measurement value</source>
        <translation>Pasirinkite išmatuotą vertę</translation>
    </message>
    <message>
        <source>Alert on value higher</source>
        <translation>Aliarmas esant didesnei vertei</translation>
    </message>
    <message>
        <source>Alert on value lower</source>
        <translation>Aliarmas esant mažesnei vertei</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Bendrieji nustatymai</translation>
    </message>
    <message>
        <source>General logger settings</source>
        <translation>Bendrieji registratoriaus nustatymai</translation>
    </message>
    <message>
        <source>Unit selection of measurement values</source>
        <translation>Išmatuotų verčių vienetų pasirinkimas</translation>
    </message>
    <message>
        <source>Select unit for %1</source>
        <translation>Pasirinkite vienetą: %1</translation>
    </message>
    <message>
        <source>QORBs device operation modes</source>
        <translation>QORBs prietaiso darbo režimai</translation>
    </message>
    <message>
        <source>Select storage mode</source>
        <translation>Pasirinkite saugojimo režimą</translation>
    </message>
    <message>
        <source>Select power mode</source>
        <translation>Pasirinkite energijos režimą</translation>
    </message>
    <message>
        <source>Select alert notification</source>
        <translation>Pasirinkite aliarmo pranešimą</translation>
    </message>
    <message>
        <source>Select start trigger</source>
        <translation>Pasirinkite pradžios trigerį</translation>
    </message>
    <message>
        <source>Configure start trigger</source>
        <translation>Konfigūruoti pradžios trigerį</translation>
    </message>
    <message>
        <source>Logger auto start date</source>
        <translation>Registratoriaus automatinės pradžios data</translation>
    </message>
    <message>
        <source>Logger auto start time</source>
        <translation>Registratoriaus automatinės pradžios laikas</translation>
    </message>
    <message>
        <source>Start log on value higher</source>
        <translation>Pradėti registravimą esant didesnei vertei</translation>
    </message>
    <message>
        <source>Start log on value lower</source>
        <translation>Pradėti registravimą esant mažesnei vertei</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Nustatyti laiką</translation>
    </message>
    <message>
        <source>Select stop trigger</source>
        <translation>Pasirinkite pabaigos trigerį</translation>
    </message>
    <message>
        <source>Configure stop trigger</source>
        <translation>Konfigūruoti pabaigos trigerį</translation>
    </message>
    <message>
        <source>Stop log after duration (max 150 h)</source>
        <translation>Baigti registravimą po trukmės (maks. 150 h)</translation>
    </message>
    <message>
        <source>Logger auto stop date</source>
        <translation>Registratoriaus automatinės pabaigos data</translation>
    </message>
    <message>
        <source>Logger auto stop time</source>
        <translation>Registratoriaus automatinės pabaigos laikas</translation>
    </message>
    <message>
        <source>Stop log on value higher</source>
        <translation>Baigti registravimą esant didesnei vertei</translation>
    </message>
    <message>
        <source>Stop log on value lower</source>
        <translation>Baigti registravimą esant mažesnei vertei</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataView</name>
    <message>
        <source>No data</source>
        <translation>Nėra duomenų</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewData</name>
    <message>
        <source>Title cannot be empty</source>
        <translation>Pavadinimas negali būti tuščias</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewSection</name>
    <message>
        <source>Measurement Data</source>
        <translation>Matavimo duomenys</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DatePickerItem</name>
    <message>
        <source>Today</source>
        <translation>Šiandien</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DbActionsPage</name>
    <message>
        <source>Do you really want to overwrite current database?</source>
        <translation>Ar tikrai perrašyti dabartinę duomenų bazę?</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importuojama %1</translation>
    </message>
    <message>
        <source>File format error</source>
        <translation>Failo formato klaida</translation>
    </message>
    <message>
        <source>Database file not found or database file has no correct suffix (*.db) !</source>
        <translation>Duomenų bazės failas nerastas arba jo plėtinys netinkamas (*.db)!</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>Eksportuojama %1</translation>
    </message>
    <message>
        <source>Export Tamvorin.db with correct suffix (*.db) !</source>
        <translation>Eksportuokite Tamvorin.db su tinkamu plėtiniu (*.db)!</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importuojama...</translation>
    </message>
    <message>
        <source>Database file not found or csv template file has no correct suffix (*.csv) !</source>
        <translation>Duomenų bazės failas nerastas arba CSV šablono plėtinys netinkamas (*.csv)!</translation>
    </message>
    <message>
        <source>Export csv template with correct suffix (*.csv) !</source>
        <translation>Eksportuokite CSV šabloną su tinkamu plėtiniu (*.csv)!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacija</translation>
    </message>
    <message>
        <source>Database file succesfully imported!</source>
        <translation>Duomenų bazės failas sėkmingai importuotas!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>Database file could not be imported!</source>
        <translation>Nepavyko importuoti duomenų bazės failo!</translation>
    </message>
    <message>
        <source>Database file succesfully exported!</source>
        <translation>Duomenų bazės failas sėkmingai eksportuotas!</translation>
    </message>
    <message>
        <source>Database file could not be exported!</source>
        <translation>Nepavyko eksportuoti duomenų bazės failo!</translation>
    </message>
    <message>
        <source>Data from CSV succesfully imported!</source>
        <translation>Duomenys iš CSV sėkmingai importuoti!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importas nepavyko!</translation>
    </message>
    <message>
        <source>Csv-Template file succesfully exported!</source>
        <translation>CSV šablonas sėkmingai eksportuotas!</translation>
    </message>
    <message>
        <source>Csv-Template file could not be exported!</source>
        <translation>Nepavyko eksportuoti CSV šablono!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Įspėjimas</translation>
    </message>
    <message>
        <source>Choose database file (*.db)</source>
        <translation>Pasirinkite duomenų bazės failą (*.db)</translation>
    </message>
    <message>
        <source>Choose csv template file (*.csv)</source>
        <translation>Pasirinkite CSV šabloną (*.csv)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Eiga</translation>
    </message>
    <message>
        <source>Import/share database from/to another Tamvorin proof installation</source>
        <translation>Importuoti / bendrinti duomenų bazę iš / į kitą Tamvorin proof diegimą</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuoti</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuoti</translation>
    </message>
    <message>
        <source>Database file status</source>
        <translation>Duomenų bazės failo būsena</translation>
    </message>
    <message>
        <source>Import database from csv file</source>
        <translation>Importuoti duomenų bazę iš CSV failo</translation>
    </message>
    <message>
        <source>Import csv</source>
        <translation>Importuoti CSV</translation>
    </message>
    <message>
        <source>Share *.csv template</source>
        <translation>Bendrinti *.csv šabloną</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>CSV failas</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>Duomenų bazė neprieinama.</translation>
    </message>
    <message>
        <source>The file cannot be found.</source>
        <translation>Failas nerastas.</translation>
    </message>
    <message>
        <source>The file holds no datasets below its header line.</source>
        <translation>Faile po antraštės eilute nėra duomenų rinkinių.</translation>
    </message>
    <message>
        <source>Dataset %1 could not be saved. Nothing was imported.</source>
        <translation>Nepavyko įrašyti duomenų rinkinio %1. Niekas neimportuota.</translation>
    </message>
    <message>
        <source>Dataset %1 of %2 imported</source>
        <translation>Importuotas duomenų rinkinys %1 iš %2</translation>
    </message>
    <message>
        <source>The imported datasets could not be stored. Nothing was imported.</source>
        <translation>Nepavyko įrašyti importuotų duomenų rinkinių. Niekas neimportuota.</translation>
    </message>
    <message>
        <source>Another import is still running.</source>
        <translation>Vis dar vyksta kitas importas.</translation>
    </message>
    <message>
        <source>No target file was chosen.</source>
        <translation>Nepasirinktas paskirties failas.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Nepavyksta nuskaityti %1.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>Nepavyksta įrašyti %1.</translation>
    </message>
    <message>
        <source>The backup of the current database could not be written. Nothing was imported.</source>
        <translation>Nepavyko įrašyti dabartinės duomenų bazės atsarginės kopijos. Niekas neimportuota.</translation>
    </message>
    <message>
        <source>%1 is not a database of this program.</source>
        <translation>%1 nėra šios programos duomenų bazė.</translation>
    </message>
    <message>
        <source>The database file cannot be found.</source>
        <translation>Duomenų bazės failas nerastas.</translation>
    </message>
    <message>
        <source>The current database is in use by another program.</source>
        <translation>Dabartinę duomenų bazę naudoja kita programa.</translation>
    </message>
    <message>
        <source>The current database could not be replaced.</source>
        <translation>Nepavyko pakeisti dabartinės duomenų bazės.</translation>
    </message>
    <message>
        <source>The restored database could not be opened.</source>
        <translation>Nepavyko atverti atkurtos duomenų bazės.</translation>
    </message>
    <message>
        <source>%1 is not a database of this program: it lacks %2.</source>
        <translation>%1 nėra šios programos duomenų bazė: trūksta %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>Nepavyksta įrašyti %1: %2.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceControl</name>
    <message>
        <source>Search for devices</source>
        <translation>Ieškoti prietaisų</translation>
    </message>
    <message>
        <source>Reset connections</source>
        <translation>Atstatyti ryšius</translation>
    </message>
    <message>
        <source>Show Device Info</source>
        <translation>Rodyti prietaiso informaciją</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skenuoti</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Prietaiso informacija</translation>
    </message>
    <message>
        <source>Devices found</source>
        <translation>Rasti prietaisai</translation>
    </message>
    <message>
        <source>Measuring devices using BLE must first be paired via the Windows Bluetooth settings</source>
        <translation>Matavimo prietaisus su BLE pirmiausia reikia susieti Windows Bluetooth nustatymuose</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Nėra prietaisų</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Rodyti žinyną</translation>
    </message>
    <message>
        <source>Status log</source>
        <translation>Būsenos žurnalas</translation>
    </message>
    <message>
        <source>The status log is empty.</source>
        <translation>Būsenos žurnalas tuščias.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceInfoSection</name>
    <message>
        <source>Measurement Device</source>
        <translation>Matavimo prietaisas</translation>
    </message>
    <message>
        <source>Choose Device</source>
        <translation>Pasirinkite prietaisą</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Prietaiso informacija</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Prietaiso pavadinimas</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serijos numeris</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceMemory</name>
    <message>
        <source>Invalid entry</source>
        <translation>Netinkamas įrašas</translation>
    </message>
    <message>
        <source>Waiting for SkarVeth memory</source>
        <translation>Laukiama SkarVeth atminties</translation>
    </message>
    <message>
        <source>On DORVANTIX V1 export the datatabase in the memory menu first</source>
        <translation>DORVANTIX V1 prietaise pirmiausia eksportuokite duomenų bazę atminties meniu</translation>
    </message>
    <message>
        <source>Enter entry name for search</source>
        <translation>Įveskite ieškomo įrašo pavadinimą</translation>
    </message>
    <message>
        <source>Device memory block:</source>
        <translation>Prietaiso atminties blokas:</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceMemorySkarvethAppletController</name>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>CSV failą galima eksportuoti tik programėlei parengus.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>Nepavyko įrašyti CSV failo į %1.</translation>
    </message>
    <message>
        <source>device_memory_data</source>
        <translation>prietaiso_atminties_duomenys</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Užregistruoti matavimo duomenys %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Matavimas</translation>
    </message>
    <message>
        <source>report</source>
        <translation>ataskaita</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DownloadDialog</name>
    <message>
        <source>Warning</source>
        <translation>Įspėjimas</translation>
    </message>
    <message>
        <source>Download is in progress. Do not close dialog.</source>
        <translation>Vyksta atsisiuntimas. Neuždarykite dialogo.</translation>
    </message>
    <message>
        <source>Checking download</source>
        <translation>Tikrinamas atsisiuntimas</translation>
    </message>
    <message>
        <source>Downloading </source>
        <translation>Atsisiunčiama </translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Atsisiuntimas baigtas</translation>
    </message>
    <message>
        <source>Current download</source>
        <translation>Dabartinis atsisiuntimas</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Atsisiuntimo eiga</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ExportService</name>
    <message>
        <source>report</source>
        <translation>ataskaita</translation>
    </message>
    <message>
        <source>Failed to prepare measurement data</source>
        <translation>Nepavyko paruošti matavimo duomenų</translation>
    </message>
    <message>
        <source>AppletController not available</source>
        <translation>Programėlės valdiklis neprieinamas</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nežinoma klaida</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Įspėjimas</translation>
    </message>
    <message>
        <source>Graph %1</source>
        <translation>Grafikas %1</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Eksportas nepavyko: </translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FileDownload</name>
    <message>
        <source>Invalid download address: %1</source>
        <translation>Netinkamas atsisiuntimo adresas: %1</translation>
    </message>
    <message>
        <source>Refused to download over an insecure connection: %1</source>
        <translation>Atsisakyta atsisiųsti per nesaugų ryšį: %1</translation>
    </message>
    <message>
        <source>No destination file given</source>
        <translation>Nenurodytas paskirties failas</translation>
    </message>
    <message>
        <source>The file %1 exists already</source>
        <translation>Failas %1 jau yra</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nepavyksta įrašyti %1: %2</translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation>Atsisiuntimas atšauktas</translation>
    </message>
    <message>
        <source>The file at %1 is larger than %2 bytes</source>
        <translation>Failas adresu %1 didesnis nei %2 baitų</translation>
    </message>
    <message>
        <source>The server answered %1 for %2</source>
        <translation>Serveris atsakė %1 į %2</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FirmwareFiles</name>
    <message>
        <source>No firmware file is chosen.</source>
        <translation>Nepasirinktas mikroprogramos failas.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not exist.</source>
        <translation>Mikroprogramos failo %1 nėra.</translation>
    </message>
    <message>
        <source>%1 is not a firmware file.</source>
        <translation>%1 nėra mikroprogramos failas.</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>Mikroprogramos failas %1 tuščias.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>Nepavyksta nuskaityti mikroprogramos failo %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderOpener</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Aplanko %1 nėra.</translation>
    </message>
    <message>
        <source>The file manager &quot;%1&quot; could not be started.</source>
        <translation>Nepavyko paleisti failų tvarkyklės „%1“.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderShareService</name>
    <message>
        <source>The file to save does not exist.</source>
        <translation>Įrašomo failo nėra.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Nepavyksta sukurti aplanko %1.</translation>
    </message>
    <message>
        <source>The file cannot be copied to %1.</source>
        <translation>Failo nepavyksta nukopijuoti į %1.</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1.</source>
        <translation>Failo nepavyksta įrašyti kaip %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Framework</name>
    <message>
        <source>Select item or enter text</source>
        <translation>Pasirinkite elementą arba įveskite tekstą</translation>
    </message>
    <message>
        <source>Edit data field</source>
        <translation>Redaguoti duomenų lauką</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>Title cannot be empty</source>
        <translation>Pavadinimas negali būti tuščias</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vertė</translation>
    </message>
    <message>
        <source>Invalid number format</source>
        <translation>Netinkamas skaičiaus formatas</translation>
    </message>
    <message>
        <source>Input text is too long</source>
        <translation>Įvestas tekstas per ilgas</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Išvalyti paiešką</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atverti</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Failo pavadinimas</translation>
    </message>
    <message>
        <source>Cannot be changed here</source>
        <translation>Čia keisti negalima</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateEsp32BasedDevicesAppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation>Mikroprogramos naujinimas vis dar vyksta.</translation>
    </message>
    <message>
        <source>The flashing tool %1 cannot be started: %2</source>
        <translation>Nepavyksta paleisti įrašymo įrankio %1: %2</translation>
    </message>
    <message>
        <source>The flashing tool ended unexpectedly.</source>
        <translation>Įrašymo įrankis netikėtai baigė darbą.</translation>
    </message>
    <message>
        <source>The flashing tool ended with code %1.</source>
        <translation>Įrašymo įrankis baigė darbą su kodu %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateM7250AppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation>Mikroprogramos naujinimas vis dar vyksta.</translation>
    </message>
    <message>
        <source>The drive %1 is not confirmed as the instrument&apos;s storage.</source>
        <translation>Diskas %1 nepatvirtintas kaip prietaiso atmintis.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be emptied.</source>
        <translation>Nepavyksta išvalyti laikinojo aplanko %1.</translation>
    </message>
    <message>
        <source>Extracting firmware package file to temporary folder...</source>
        <translation>Mikroprogramos paketas išskleidžiamas į laikinąjį aplanką...</translation>
    </message>
    <message>
        <source>The unpack tool %1 cannot be started: %2</source>
        <translation>Nepavyksta paleisti išskleidimo įrankio %1: %2</translation>
    </message>
    <message>
        <source>The unpack tool ended unexpectedly.</source>
        <translation>Išskleidimo įrankis netikėtai baigė darbą.</translation>
    </message>
    <message>
        <source>The unpack tool ended with code %1.</source>
        <translation>Išskleidimo įrankis baigė darbą su kodu %1.</translation>
    </message>
    <message>
        <source>Firmware Info:</source>
        <translation>Mikroprogramos info:</translation>
    </message>
    <message>
        <source>Copying firmware package files to device storage...</source>
        <translation>Mikroprogramos paketo failai kopijuojami į prietaiso atmintį...</translation>
    </message>
    <message>
        <source>The firmware package holds a link or an entry outside its folder: %1</source>
        <translation>Mikroprogramos pakete yra nuoroda arba įrašas už jo aplanko ribų: %1</translation>
    </message>
    <message>
        <source>The firmware package files could not all be copied to the device storage.</source>
        <translation>Ne visus mikroprogramos paketo failus pavyko nukopijuoti į prietaiso atmintį.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateQorbsModuleAppletController</name>
    <message>
        <source>The firmware list is too large.</source>
        <translation>Mikroprogramų sąrašas per didelis.</translation>
    </message>
    <message>
        <source>The firmware list names no firmware file.</source>
        <translation>Mikroprogramų sąraše nenurodytas joks mikroprogramos failas.</translation>
    </message>
    <message>
        <source>The firmware list does not name a firmware file.</source>
        <translation>Mikroprogramų sąraše nenurodytas tinkamas mikroprogramos failas.</translation>
    </message>
    <message>
        <source>The firmware list cannot be read.</source>
        <translation>Nepavyksta nuskaityti mikroprogramų sąrašo.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ImageFileWriter</name>
    <message>
        <source>No file name was given for the picture.</source>
        <translation>Nenurodytas nuotraukos failo pavadinimas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name; the picture was not saved.</source>
        <translation>&quot;%1&quot; nėra paprastas failo pavadinimas; nuotrauka neįrašyta.</translation>
    </message>
    <message>
        <source>No folder was given for the picture &quot;%1&quot;.</source>
        <translation>Nenurodytas aplankas nuotraukai &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>There is no picture to save as &quot;%1&quot;.</source>
        <translation>Nėra nuotraukos, kurią būtų galima įrašyti kaip &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no known picture format.</source>
        <translation>&quot;%1&quot; nenurodo žinomo vaizdo formato.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Nepavyksta sukurti aplanko %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nepavyksta įrašyti %1: %2</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInput</name>
    <message>
        <source>Load picture</source>
        <translation>Įkelti nuotrauką</translation>
    </message>
    <message>
        <source>Capture picture</source>
        <translation>Fotografuoti</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Vieta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Šalinti</translation>
    </message>
    <message>
        <source>Do you really want to delete current customer?</source>
        <translation>Ar tikrai ištrinti dabartinį klientą?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Įspėjimas</translation>
    </message>
    <message>
        <source>Please fill in all required information before you add a new measurement location!</source>
        <translation>Prieš pridėdami naują matavimo vietą užpildykite visus privalomus laukus!</translation>
    </message>
    <message>
        <source>The report has room for %1 characters per field.</source>
        <translation>Ataskaitoje vienam laukui skirta %1 simbolių.</translation>
    </message>
    <message>
        <source>Location %1 updated!</source>
        <translation>Vieta %1 atnaujinta!</translation>
    </message>
    <message>
        <source>Location %1 added!</source>
        <translation>Vieta %1 pridėta!</translation>
    </message>
    <message>
        <source>Be sure that you have selected a customer!</source>
        <translation>Pirmiausia pasirinkite klientą!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Perrašyti</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current location?</source>
        <translation>Ar tikrai perrašyti dabartinę vietą?</translation>
    </message>
    <message>
        <source>Apartment %1 in building %2 selected!</source>
        <extracomment>the arguments are the names of apartment and building</extracomment>
        <translation>Pasirinktas butas %1 pastate %2!</translation>
    </message>
    <message>
        <source>Choose Measurement Location</source>
        <translation>Pasirinkite matavimo vietą</translation>
    </message>
    <message>
        <source>Do you really want to delete current location?</source>
        <translation>Ar tikrai ištrinti dabartinę vietą?</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInputInterface</name>
    <message>
        <source>The location could not be saved.</source>
        <translation>Nepavyko įrašyti vietos.</translation>
    </message>
    <message>
        <source>The changes to the location could not be saved.</source>
        <translation>Nepavyko įrašyti vietos pakeitimų.</translation>
    </message>
    <message>
        <source>The location could not be deleted.</source>
        <translation>Nepavyko ištrinti vietos.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationLabels</name>
    <message>
        <source>Description</source>
        <translation>Aprašas</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Rezultatas</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::M7250RemoteDisplay</name>
    <message>
        <source>Starting the remote display program …</source>
        <translation>Paleidžiama nuotolinio ekrano programa …</translation>
    </message>
    <message>
        <source>Connecting to the remote display program …</source>
        <translation>Jungiamasi prie nuotolinio ekrano programos …</translation>
    </message>
    <message>
        <source>No remote display program is set.</source>
        <translation>Nenustatyta nuotolinio ekrano programa.</translation>
    </message>
    <message>
        <source>The remote display program &quot;%1&quot; was not found.</source>
        <translation>Nuotolinio ekrano programa „%1“ nerasta.</translation>
    </message>
    <message>
        <source>The remote display program could not be started: %1</source>
        <translation>Nepavyko paleisti nuotolinio ekrano programos: %1</translation>
    </message>
    <message>
        <source>The remote display program does not answer.</source>
        <translation>Nuotolinio ekrano programa neatsako.</translation>
    </message>
    <message>
        <source>The remote display program has ended.</source>
        <translation>Nuotolinio ekrano programa baigė darbą.</translation>
    </message>
    <message>
        <source>The connection to the remote display program was lost.</source>
        <translation>Ryšys su nuotolinio ekrano programa nutrūko.</translation>
    </message>
    <message>
        <source>The image memory of the remote display could not be set up.</source>
        <translation>Nepavyko parengti nuotolinio ekrano vaizdo atminties.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementDataController</name>
    <message>
        <source>The measurement could not be saved: there is no database.</source>
        <translation>Nepavyko įrašyti matavimo: nėra duomenų bazės.</translation>
    </message>
    <message>
        <source>The measurement could not be saved: the database is not open.</source>
        <translation>Nepavyko įrašyti matavimo: duomenų bazė neatverta.</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database.</source>
        <translation>Nepavyko įrašyti matavimo į duomenų bazę.</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: %1</source>
        <translation>Nepavyko įrašyti matavimo į duomenų bazę: %1</translation>
    </message>
    <message>
        <source>The measurement could not be saved: the file %1 could not be copied into its folder (%2).</source>
        <translation>Nepavyko įrašyti matavimo: failo %1 nepavyko nukopijuoti į jo aplanką (%2).</translation>
    </message>
    <message>
        <source>The measurement could not be deleted from the database.</source>
        <translation>Nepavyko ištrinti matavimo iš duomenų bazės.</translation>
    </message>
    <message>
        <source>The measurement could not be saved: its report could not be prepared (%1).</source>
        <translation>Nepavyko įrašyti matavimo: nepavyko parengti jo ataskaitos (%1).</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: the disk of the database is full.</source>
        <translation>Nepavyko įrašyti matavimo į duomenų bazę: duomenų bazės diskas pilnas.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementFiles</name>
    <message>
        <source>the file does not exist</source>
        <translation>failo nėra</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>aplanko sukurti nepavyksta</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>nenurodytas failas</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementInput</name>
    <message>
        <source>Overview</source>
        <translation>Apžvalga</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipas</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafikai</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Nuotrauka</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentaras</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Bandymo rezultatas</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Matavimas</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>atitinka</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>neatitinka</translation>
    </message>
    <message>
        <source>No measurement graphs available</source>
        <translation>Nėra matavimo grafikų</translation>
    </message>
    <message>
        <source>Add customer signature</source>
        <translation>Pridėti kliento parašą</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagement</name>
    <message>
        <source>Measuring point</source>
        <translation>Matavimo taškas</translation>
    </message>
    <message>
        <source>Measuring point for new measurement selected!</source>
        <translation>Pasirinktas naujo matavimo matavimo taškas!</translation>
    </message>
    <message>
        <source>Sign &amp; Share</source>
        <translation>Pasirašyti ir bendrinti</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Užsakymas</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>Vietos pavadinimas</translation>
    </message>
    <message>
        <source>processing pending</source>
        <translation>laukia apdorojimo</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>vykdoma</translation>
    </message>
    <message>
        <source>processing finished</source>
        <translation>apdorojimas baigtas</translation>
    </message>
    <message>
        <source>Measurement added to order!</source>
        <translation>Matavimas pridėtas prie užsakymo!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>Signature required but SharePage is not available</source>
        <translation>Reikia parašo, bet bendrinimo puslapis neprieinamas</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Autopaleidimas</translation>
    </message>
    <message>
        <source>Please fill in valid customer information!</source>
        <translation>Užpildykite tinkamus kliento duomenis!</translation>
    </message>
    <message>
        <source>New customer added!</source>
        <translation>Pridėtas naujas klientas!</translation>
    </message>
    <message>
        <source>Current customer updated!</source>
        <translation>Dabartinis klientas atnaujintas!</translation>
    </message>
    <message>
        <source>Could not store the customer!</source>
        <translation>Nepavyko įrašyti kliento!</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Vietos</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Užsakymai</translation>
    </message>
    <message>
        <source>Add order</source>
        <translation>Pridėti užsakymą</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Vieta</translation>
    </message>
    <message>
        <source>Please fill in valid project location information!</source>
        <translation>Užpildykite tinkamus projekto vietos duomenis!</translation>
    </message>
    <message>
        <source>New project location added!</source>
        <translation>Pridėta nauja projekto vieta!</translation>
    </message>
    <message>
        <source>Current project location updated!</source>
        <translation>Dabartinė projekto vieta atnaujinta!</translation>
    </message>
    <message>
        <source>Could not store the project location!</source>
        <translation>Nepavyko įrašyti projekto vietos!</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Patalpos</translation>
    </message>
    <message>
        <source>Please fill in valid measuring point information!</source>
        <translation>Užpildykite tinkamus matavimo taško duomenis!</translation>
    </message>
    <message>
        <source>New measuring point added!</source>
        <translation>Pridėtas naujas matavimo taškas!</translation>
    </message>
    <message>
        <source>Current measuring point updated!</source>
        <translation>Dabartinis matavimo taškas atnaujintas!</translation>
    </message>
    <message>
        <source>Could not store the measuring point!</source>
        <translation>Nepavyko įrašyti matavimo taško!</translation>
    </message>
    <message>
        <source>Please fill in valid order information!</source>
        <translation>Užpildykite tinkamus užsakymo duomenis!</translation>
    </message>
    <message>
        <source>New order added!</source>
        <translation>Pridėtas naujas užsakymas!</translation>
    </message>
    <message>
        <source>Current order updated!</source>
        <translation>Dabartinis užsakymas atnaujintas!</translation>
    </message>
    <message>
        <source>Could not store the order!</source>
        <translation>Nepavyko įrašyti užsakymo!</translation>
    </message>
    <message>
        <source>Selected rooms: %1, Selected inspections: %2</source>
        <translation>Pasirinktos patalpos: %1, pasirinkti matavimo taškai: %2</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Matavimai</translation>
    </message>
    <message>
        <source>Available measurements: %1</source>
        <translation>Galimi matavimai: %1</translation>
    </message>
    <message>
        <source>No measurement available</source>
        <translation>Nėra matavimų</translation>
    </message>
    <message>
        <source>failure</source>
        <translation>klaida</translation>
    </message>
    <message>
        <source>No customer selected. Add or select a customer first.</source>
        <translation>Nepasirinktas klientas. Pirmiausia pridėkite arba pasirinkite klientą.</translation>
    </message>
    <message>
        <source>No location selected. Add or select a location first.</source>
        <translation>Nepasirinkta vieta. Pirmiausia pridėkite arba pasirinkite vietą.</translation>
    </message>
    <message>
        <source>Choose measuring points for current order: %1</source>
        <translation>Pasirinkite dabartinio užsakymo matavimo taškus: %1</translation>
    </message>
    <message>
        <source>Select measuring points for next measurement.</source>
        <translation>Pasirinkite kito matavimo matavimo taškus.</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>matavimas</translation>
    </message>
    <message>
        <source>result</source>
        <translation>rezultatas</translation>
    </message>
    <message>
        <source>building</source>
        <translation>pastatas</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>aukštas</translation>
    </message>
    <message>
        <source>measuring points</source>
        <translation>matavimo taškai</translation>
    </message>
    <message>
        <source>Search orders</source>
        <translation>Ieškoti užsakymų</translation>
    </message>
    <message>
        <source>Search locations</source>
        <translation>Ieškoti vietų</translation>
    </message>
    <message>
        <source>Search rooms</source>
        <translation>Ieškoti patalpų</translation>
    </message>
    <message>
        <source>measurement pending</source>
        <translation>laukia matavimo</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Patalpa</translation>
    </message>
    <message>
        <source>Please fill in valid room information!</source>
        <translation>Užpildykite tinkamus patalpos duomenis!</translation>
    </message>
    <message>
        <source>New room added!</source>
        <translation>Pridėta nauja patalpa!</translation>
    </message>
    <message>
        <source>Current room updated!</source>
        <translation>Dabartinė patalpa atnaujinta!</translation>
    </message>
    <message>
        <source>Could not store the room!</source>
        <translation>Nepavyko įrašyti patalpos!</translation>
    </message>
    <message>
        <source>Measuring points</source>
        <translation>Matavimo taškai</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Klientai</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Šalinti</translation>
    </message>
    <message>
        <source>Do you want to delete current customer and all corresponding orders, locations, rooms and measuring points?</source>
        <translation>Ar ištrinti dabartinį klientą ir visus susijusius užsakymus, vietas, patalpas ir matavimo taškus?</translation>
    </message>
    <message>
        <source>Selected location</source>
        <translation>Pasirinkta vieta</translation>
    </message>
    <message>
        <source>Do you want to delete current location and all corresponding rooms and measuring points?</source>
        <translation>Ar ištrinti dabartinę vietą ir visas susijusias patalpas bei matavimo taškus?</translation>
    </message>
    <message>
        <source>Do you want to delete current order and all corresponding references to locations, rooms and measuring points?</source>
        <translation>Ar ištrinti dabartinį užsakymą ir visas susijusias nuorodas į vietas, patalpas ir matavimo taškus?</translation>
    </message>
    <message>
        <source>No room selected. Add or select a room first.</source>
        <translation>Nepasirinkta patalpa. Pirmiausia pridėkite arba pasirinkite patalpą.</translation>
    </message>
    <message>
        <source>Available measuring points</source>
        <translation>Galimi matavimo taškai</translation>
    </message>
    <message>
        <source>Do you want to delete current measuring point?</source>
        <translation>Ar ištrinti dabartinį matavimo tašką?</translation>
    </message>
    <message>
        <source>Projectmanagement description</source>
        <translation>Projektų valdymo aprašas</translation>
    </message>
    <message>
        <source>Project management description</source>
        <translation>Projektų valdymo aprašas</translation>
    </message>
    <message>
        <source>1. Create a new customer</source>
        <translation>1. Sukurkite naują klientą</translation>
    </message>
    <message>
        <source>Add a new customer</source>
        <translation>Pridėkite naują klientą</translation>
    </message>
    <message>
        <source>2. Add locations/buildings to the customer</source>
        <translation>2. Pridėkite klientui vietų / pastatų</translation>
    </message>
    <message>
        <source>Add rooms and measurement points to the location</source>
        <translation>Pridėkite vietai patalpų ir matavimo taškų</translation>
    </message>
    <message>
        <source>3. Create an order for the selected customer</source>
        <translation>3. Sukurkite užsakymą pasirinktam klientui</translation>
    </message>
    <message>
        <source>Select measurement points (all points can be selected using the &apos;Checkbox&apos; button</source>
        <translation>Pasirinkite matavimo taškus (visus taškus galima pažymėti mygtuku &apos;Žymimasis langelis&apos;</translation>
    </message>
    <message>
        <source>Save the selection of measurement points using the &apos;Save&apos; button</source>
        <translation>Įrašykite matavimo taškų pasirinkimą mygtuku &apos;Įrašyti&apos;</translation>
    </message>
    <message>
        <source>Create the order</source>
        <translation>Sukurkite užsakymą</translation>
    </message>
    <message>
        <source>4. Start a Pyrovane R2/R2x measurement applet</source>
        <translation>4. Paleiskite Pyrovane R2/R2x matavimo programėlę</translation>
    </message>
    <message>
        <source>5. Perform measurements</source>
        <translation>5. Atlikite matavimus</translation>
    </message>
    <message>
        <source>Select the customer in the pop-up</source>
        <translation>Iškylančiame lange pasirinkite klientą</translation>
    </message>
    <message>
        <source>Click on &apos;Orders&apos; and select the order just created</source>
        <translation>Spustelėkite &apos;Užsakymai&apos; ir pasirinkite ką tik sukurtą užsakymą</translation>
    </message>
    <message>
        <source>Select a measurement point and perform the measurement</source>
        <translation>Pasirinkite matavimo tašką ir atlikite matavimą</translation>
    </message>
    <message>
        <source>6. Save and finalize the measurement</source>
        <translation>6. Įrašykite ir užbaikite matavimą</translation>
    </message>
    <message>
        <source>Select the test result, add a comment or photo</source>
        <translation>Pasirinkite bandymo rezultatą, pridėkite komentarą arba nuotrauką</translation>
    </message>
    <message>
        <source>Add the measurement to the project using &apos;Add&apos;</source>
        <translation>Pridėkite matavimą prie projekto mygtuku &apos;Pridėti&apos;</translation>
    </message>
    <message>
        <source>Save the measurement using &apos;Save&apos;</source>
        <translation>Įrašykite matavimą mygtuku &apos;Įrašyti&apos;</translation>
    </message>
    <message>
        <source>Use &apos;Next&apos; to proceed to the next measurement at the next measurement point</source>
        <translation>Mygtuku &apos;Toliau&apos; pereikite prie kito matavimo kitame matavimo taške</translation>
    </message>
    <message>
        <source>Finalize the order using &apos;Sign &amp; Share&apos; and share the measurements in a complete PDF measurement report</source>
        <translation>Užbaikite užsakymą mygtuku &apos;Pasirašyti ir bendrinti&apos; ir bendrinkite matavimus išsamioje PDF matavimo ataskaitoje</translation>
    </message>
    <message>
        <source>Add and edit customers, locations, rooms and measurement points</source>
        <translation>Pridėkite ir redaguokite klientus, vietas, patalpas ir matavimo taškus</translation>
    </message>
    <message>
        <source>Generate orders and then assign locations, rooms and the corresponding measuring points to an order</source>
        <translation>Kurkite užsakymus ir priskirkite jiems vietas, patalpas ir atitinkamus matavimo taškus</translation>
    </message>
    <message>
        <source>Start the desired measurement applet</source>
        <translation>Paleiskite norimą matavimo programėlę</translation>
    </message>
    <message>
        <source>Select the measurement point for the measurement in the upcoming popup after applet start</source>
        <translation>Paleidę programėlę, iškylančiame lange pasirinkite matavimo tašką</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Eksportas nepavyko: </translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Eksportas nepavyko</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Įspėjimas</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>Eksportas sėkmingai baigtas</translation>
    </message>
    <message>
        <source>Exporting project data...</source>
        <translation>Eksportuojami projekto duomenys...</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Pasirinkimas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Žinynas</translation>
    </message>
    <message>
        <source>Edit customer</source>
        <translation>Redaguoti klientą</translation>
    </message>
    <message>
        <source>Edit order</source>
        <translation>Redaguoti užsakymą</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Eksportuoti į PDF</translation>
    </message>
    <message>
        <source>Edit location</source>
        <translation>Redaguoti vietą</translation>
    </message>
    <message>
        <source>Edit room</source>
        <translation>Redaguoti patalpą</translation>
    </message>
    <message>
        <source>Edit measuring point</source>
        <translation>Redaguoti matavimo tašką</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>Matavimo informacija</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Išvalyti</translation>
    </message>
    <message>
        <source>Do you want to store selection of measurement points to current order?</source>
        <translation>Ar įrašyti matavimo taškų pasirinkimą dabartiniame užsakyme?</translation>
    </message>
    <message>
        <source>Do you want to clear selection of measurement points from current order?</source>
        <translation>Ar išvalyti matavimo taškų pasirinkimą dabartiniame užsakyme?</translation>
    </message>
    <message>
        <source>Do you want to delete current room and all corresponding measuring points?</source>
        <translation>Ar ištrinti dabartinę patalpą ir visus susijusius matavimo taškus?</translation>
    </message>
    <message>
        <source>Order Report</source>
        <translation>Užsakymo ataskaita</translation>
    </message>
    <message>
        <source>No order selected</source>
        <translation>Nepasirinktas užsakymas</translation>
    </message>
    <message>
        <source>No measurements available for export</source>
        <translation>Nėra matavimų eksportui</translation>
    </message>
    <message>
        <source>Project information</source>
        <translation>Projekto informacija</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagementInterface</name>
    <message>
        <source>The order could not be saved.</source>
        <translation>Nepavyko įrašyti užsakymo.</translation>
    </message>
    <message>
        <source>The project location could not be saved.</source>
        <translation>Nepavyko įrašyti projekto vietos.</translation>
    </message>
    <message>
        <source>The room could not be saved.</source>
        <translation>Nepavyko įrašyti patalpos.</translation>
    </message>
    <message>
        <source>The measuring point could not be saved.</source>
        <translation>Nepavyko įrašyti matavimo taško.</translation>
    </message>
    <message>
        <source>The changes to the order could not be saved.</source>
        <translation>Nepavyko įrašyti užsakymo pakeitimų.</translation>
    </message>
    <message>
        <source>The changes to the project location could not be saved.</source>
        <translation>Nepavyko įrašyti projekto vietos pakeitimų.</translation>
    </message>
    <message>
        <source>The changes to the room could not be saved.</source>
        <translation>Nepavyko įrašyti patalpos pakeitimų.</translation>
    </message>
    <message>
        <source>The changes to the measuring point could not be saved.</source>
        <translation>Nepavyko įrašyti matavimo taško pakeitimų.</translation>
    </message>
    <message>
        <source>The order could not be deleted.</source>
        <translation>Nepavyko ištrinti užsakymo.</translation>
    </message>
    <message>
        <source>The project location could not be deleted.</source>
        <translation>Nepavyko ištrinti projekto vietos.</translation>
    </message>
    <message>
        <source>The measuring point could not be deleted.</source>
        <translation>Nepavyko ištrinti matavimo taško.</translation>
    </message>
    <message>
        <source>The room could not be deleted.</source>
        <translation>Nepavyko ištrinti patalpos.</translation>
    </message>
    <message>
        <source>The project records could not be deleted.</source>
        <translation>Nepavyko ištrinti projekto įrašų.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::QrCodeAppletController</name>
    <message>
        <source>No Restrictions</source>
        <translation>Be apribojimų</translation>
    </message>
    <message>
        <source>report</source>
        <translation>ataskaita</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::RawDataView</name>
    <message>
        <source>Raw data</source>
        <translation>Neapdoroti duomenys</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Nėra duomenų</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ServiceSharePage</name>
    <message>
        <source>Device specific data</source>
        <translation>Prietaisui būdingi duomenys</translation>
    </message>
    <message>
        <source>Service reason</source>
        <translation>Serviso priežastis</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Serviso užklausa</translation>
    </message>
    <message>
        <source>Service data</source>
        <translation>Serviso duomenys</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SharePage</name>
    <message>
        <source>New</source>
        <translation>Naujas</translation>
    </message>
    <message>
        <source>Share all</source>
        <translation>Bendrinti viską</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Užverti</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Toliau</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Bendrinti</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuoti</translation>
    </message>
    <message>
        <source>New Measurement</source>
        <translation>Naujas matavimas</translation>
    </message>
    <message>
        <source>Maximum measurements</source>
        <translation>Daugiausia matavimų</translation>
    </message>
    <message>
        <source>Maximum allowed number (%1) of stored measurements reached! Do you want to clear current stored measurements?</source>
        <translation>Pasiektas didžiausias leistinas įrašytų matavimų skaičius (%1)! Ar išvalyti dabar įrašytus matavimus?</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Šalinti viską</translation>
    </message>
    <message>
        <source>Do you really want to delete all measurements?</source>
        <translation>Ar tikrai šalinti visus matavimus?</translation>
    </message>
    <message>
        <source>report</source>
        <translation>ataskaita</translation>
    </message>
    <message>
        <source>Ongoing measurement</source>
        <translation>Vykstantis matavimas</translation>
    </message>
    <message>
        <source>Do you really want to share unfinished measurement results?</source>
        <translation>Ar tikrai bendrinti nebaigtus matavimo rezultatus?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Eksportas nepavyko: </translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement? Your current measurement has not yet been saved!</source>
        <translation>Ar tikrai sukurti naują matavimą? Dabartinis matavimas dar neįrašytas!</translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement?</source>
        <translation>Ar tikrai sukurti naują matavimą?</translation>
    </message>
    <message>
        <source>Exporting all measurements to PDF</source>
        <translation>Visi matavimai eksportuojami į PDF</translation>
    </message>
    <message>
        <source>Exporting current measurement to PDF</source>
        <translation>Dabartinis matavimas eksportuojamas į PDF</translation>
    </message>
    <message>
        <source>Exporting in format: </source>
        <translation>Eksportuojama formatu: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Įspėjimas</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>Eksportas sėkmingai baigtas</translation>
    </message>
    <message>
        <source>Export progress: </source>
        <translation>Eksporto eiga: </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridėti</translation>
    </message>
    <message>
        <source>PDF-Name</source>
        <translation>PDF pavadinimas</translation>
    </message>
    <message>
        <source>PDF export canceled</source>
        <translation>PDF eksportas atšauktas</translation>
    </message>
    <message>
        <source>Type your preferred pdf filename without .pdf suffix</source>
        <translation>Įveskite norimą PDF failo pavadinimą be plėtinio .pdf</translation>
    </message>
    <message>
        <source>The filename can&apos;t contain any of the following characters:</source>
        <translation>Failo pavadinime negali būti šių simbolių:</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SignatureDialog</name>
    <message>
        <source>Download</source>
        <translation>Atsisiųsti</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Parašas</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Įkelti</translation>
    </message>
    <message>
        <source>The picture could not be loaded.</source>
        <translation>Nepavyko įkelti vaizdo.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atstatyti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>The signature could not be taken from the screen.</source>
        <translation>Nepavyko paimti parašo iš ekrano.</translation>
    </message>
    <message>
        <source>Please turn your device to landscape format to create a signature</source>
        <translation>Pasukite prietaisą į gulsčią padėtį, kad galėtumėte pasirašyti</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SkarvethAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Matavimas</translation>
    </message>
    <message>
        <source>report</source>
        <translation>ataskaita</translation>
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
            <numerusform>Gautas %n baitas</numerusform>
            <numerusform>Gauti %n baitai</numerusform>
            <numerusform>Gauta %n baitų</numerusform>
        </translation>
    </message>
    <message>
        <source>Data packages received/requested: %1/%2</source>
        <translation>Duomenų paketai gauti/užklausti: %1/%2</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <source> failed (ERROR: %1).</source>
        <translation> nepavyko (KLAIDA: %1).</translation>
    </message>
    <message>
        <source> succeed.</source>
        <translation> pavyko.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TemperatureProfileAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Matavimas</translation>
    </message>
    <message>
        <source>report</source>
        <translation>ataskaita</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TightnessAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Matavimas</translation>
    </message>
    <message>
        <source>report</source>
        <translation>ataskaita</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TimePickerDialog</name>
    <message>
        <source>Set Time</source>
        <translation>Nustatyti laiką</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TimePickerItem</name>
    <message>
        <source>Hours</source>
        <translation>Valandos</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutės</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::UnitChangeDialog</name>
    <message>
        <source>Change units</source>
        <translation>Keisti vienetus</translation>
    </message>
    <message>
        <source>Changing unit will reset measurement data.</source>
        <translation>Pakeitus vienetą, matavimo duomenys bus atstatyti.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::WaterQualityAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Matavimas</translation>
    </message>
    <message>
        <source>report</source>
        <translation>ataskaita</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::WizardExpert</name>
    <message>
        <source>Back</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Toliau</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Baigti</translation>
    </message>
</context>
</TS>

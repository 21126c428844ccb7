<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Applet::About</name>
    <message>
        <source>Extended mode enabled!</source>
        <translation>Tryb rozszerzony włączony!</translation>
    </message>
    <message>
        <source>Project management mode enabled!</source>
        <translation>Tryb zarządzania projektami włączony!</translation>
    </message>
    <message>
        <source>Extended mode disabled!
Wrong password!</source>
        <translation>Tryb rozszerzony wyłączony!
Nieprawidłowe hasło!</translation>
    </message>
    <message>
        <source>Extended mode disabled!</source>
        <translation>Tryb rozszerzony wyłączony!</translation>
    </message>
    <message>
        <source>Unlock extended mode</source>
        <translation>Odblokuj tryb rozszerzony</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Wprowadź hasło</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Applet title</extracomment>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Prawa autorskie</translation>
    </message>
    <message>
        <source>Imprint</source>
        <translation>Nota prawna</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Wsparcie</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Status Log</source>
        <translation>Dziennik stanu</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Wyłączenie odpowiedzialności</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Podziękowania</translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation>Licencje stron trzecich</translation>
    </message>
</context>
<context>
    <name>Applet::AirFlow</name>
    <message>
        <source>Air Flow</source>
        <translation>Przepływ powietrza</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Please enter valid shape dimensions before proceeding.</source>
        <translation>Przed kontynuacją wprowadź prawidłowe wymiary obiektu badanego.</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Faza pomiaru rozpoczęta</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Faza pomiaru zakończona</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Podczas fazy pomiaru wystąpił błąd. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Tryb eksperta</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Ciśnienie</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Strumień objętości</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Krok 1: Ustaw punkt zerowy</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Punkt zerowy</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Ustaw punkt zerowy, gdy na przyrząd pomiarowy nie działa ciśnienie</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>Krok 2: Ustawienia pomiaru</translation>
    </message>
    <message>
        <source>Shape of test object</source>
        <translation>Kształt obiektu badanego</translation>
    </message>
    <message>
        <source>Diameter [mm]</source>
        <translation>Średnica [mm]</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Długość [mm]</translation>
    </message>
    <message>
        <source>Width [mm]</source>
        <translation>Szerokość [mm]</translation>
    </message>
    <message>
        <source>Cross section of test object [m²]</source>
        <translation>Przekrój obiektu badanego [m²]</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>Krok 3: Rozpocznij pomiar</translation>
    </message>
    <message>
        <source>Start air flow measurement</source>
        <translation>Rozpocznij pomiar przepływu</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Przygotowanie</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>not defined</source>
        <translation>nie zdefiniowano</translation>
    </message>
    <message>
        <source>circular</source>
        <translation>okrągły</translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation>prostokątny</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Brak wartości</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Wartość nieprawidłowa</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Informacje dodatkowe</translation>
    </message>
    <message>
        <source>Test shape</source>
        <translation>Kształt obiektu</translation>
    </message>
    <message>
        <source>Cross section</source>
        <translation>Przekrój</translation>
    </message>
    <message>
        <source>Pitot factor</source>
        <translation>Współczynnik Pitota</translation>
    </message>
</context>
<context>
    <name>Applet::AirQuality</name>
    <message>
        <source>Indoor Air Quality</source>
        <translation>Jakość powietrza</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Allow calibration</source>
        <translation>Zezwól na kalibrację</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Nagrzewanie</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Place the sensor in fresh air</source>
        <translation>Umieść czujnik na świeżym powietrzu</translation>
    </message>
    <message>
        <source>Wait for some seconds</source>
        <translation>Odczekaj kilka sekund</translation>
    </message>
    <message>
        <source>Press the &quot;Start calibration&quot; button</source>
        <translation>Naciśnij przycisk „Rozpocznij kalibrację”</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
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
        <translation>Dane</translation>
    </message>
    <message>
        <source>Connection scheme</source>
        <translation>Schemat podłączenia</translation>
    </message>
    <message>
        <source>Make sure the boiler is filled with water. This is the only way to perform an anode test</source>
        <translation>Upewnij się, że zasobnik jest napełniony wodą. Tylko wtedy można wykonać test anody</translation>
    </message>
    <message>
        <source>1. Disconnect the connection cable between the anode and the boiler from the connection point</source>
        <translation>1. Odłącz od punktu przyłączenia przewód łączący anodę z zasobnikiem</translation>
    </message>
    <message>
        <source>2. Clamp the red measuring cable to the anode</source>
        <translation>2. Podłącz czerwony przewód pomiarowy do anody</translation>
    </message>
    <message>
        <source>3. Clamp the black measuring cable to the boiler</source>
        <translation>3. Podłącz czarny przewód pomiarowy do zasobnika</translation>
    </message>
    <message>
        <source>Anode status display</source>
        <translation>Wskazanie stanu anody</translation>
    </message>
    <message>
        <source>Accept anode status</source>
        <translation>Przyjmij stan anody</translation>
    </message>
    <message>
        <source>Anode OK</source>
        <translation>Anoda sprawna</translation>
    </message>
    <message>
        <source>Anode error</source>
        <translation>Anoda uszkodzona</translation>
    </message>
</context>
<context>
    <name>Applet::AppletManager</name>
    <message>
        <source>Applet Manager</source>
        <extracomment>Applet title</extracomment>
        <translation>Menedżer apletów</translation>
    </message>
</context>
<context>
    <name>Applet::BacterialLoad</name>
    <message>
        <source>Bacterial load</source>
        <translation>Skażenie bakteryjne</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Bacterial load display</source>
        <translation>Wskazanie skażenia bakteryjnego</translation>
    </message>
    <message>
        <source>Switch bacterial load limit</source>
        <translation>Przełącz wartość graniczną skażenia bakteryjnego</translation>
    </message>
    <message>
        <source>Custom command: (starts with &apos;Z_&apos; e.g.: &apos;Z_SV_104&apos;)</source>
        <translation>Własne polecenie: (zaczyna się od &apos;Z_&apos;, np.: &apos;Z_SV_104&apos;)</translation>
    </message>
    <message>
        <source>A command must start with &quot;Z_&quot;.</source>
        <translation>Polecenie musi zaczynać się od &quot;Z_&quot;.</translation>
    </message>
    <message>
        <source>A command may only contain printable ASCII characters.</source>
        <translation>Polecenie może zawierać tylko drukowalne znaki ASCII.</translation>
    </message>
    <message>
        <source>A command may have at most %1 characters.</source>
        <translation>Polecenie może mieć najwyżej %1 znaków.</translation>
    </message>
    <message>
        <source>Commands to the module are offered in service or admin mode only.</source>
        <translation>Polecenia do modułu są dostępne tylko w trybie serwisowym lub administratora.</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>wartość graniczna</translation>
    </message>
</context>
<context>
    <name>Applet::ContactData</name>
    <message>
        <source>Contact data</source>
        <extracomment>Applet title</extracomment>
        <translation>Dane kontaktowe</translation>
    </message>
    <message>
        <source>Contact data saved</source>
        <translation>Dane kontaktowe zapisane</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Firma serwisowa</translation>
    </message>
    <message>
        <source>Customer data</source>
        <translation>Dane klienta</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>Import/eksport bazy danych</translation>
    </message>
</context>
<context>
    <name>Applet::CustomerDbSkarvethApplet</name>
    <message>
        <source>SkarVeth customer database</source>
        <translation>Baza klientów SkarVeth</translation>
    </message>
    <message>
        <source>%1 customers exported</source>
        <translation>Wyeksportowano klientów: %1</translation>
    </message>
    <message>
        <source>Customer database</source>
        <translation>Baza klientów</translation>
    </message>
    <message>
        <source>Select customer from list</source>
        <translation>Wybierz klienta z listy</translation>
    </message>
    <message>
        <source>The drive %1 has no memory folder. &quot;New database&quot; creates it there.</source>
        <translation>Napęd %1 nie ma folderu pamięci. „Nowa baza danych” utworzy go tam.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Do you want to add new database entry?</source>
        <translation>Czy dodać nowy wpis w bazie danych?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Do you want to edit current database entry?</source>
        <translation>Czy edytować bieżący wpis w bazie danych?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Do you want to save new database entry?</source>
        <translation>Czy zapisać nowy wpis w bazie danych?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Nadpisz</translation>
    </message>
    <message>
        <source>Do you want to overwrite current database entry?</source>
        <translation>Czy nadpisać bieżący wpis w bazie danych?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Do you want to delete current database entry?</source>
        <translation>Czy usunąć bieżący wpis z bazy danych?</translation>
    </message>
    <message>
        <source>New database</source>
        <translation>Nowa baza danych</translation>
    </message>
    <message>
        <source>Du you want to create a new database on devices SD-card? All data will be deleted!</source>
        <translation>Czy utworzyć nową bazę danych na karcie SD przyrządu? Wszystkie dane zostaną usunięte!</translation>
    </message>
    <message>
        <source>Customer export</source>
        <translation>Eksport klientów</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>Nr instalacji</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Nr klienta</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Ulica</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>Nr domu</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Kod pocztowy</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Miejscowość</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Faks</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>WWW</translation>
    </message>
    <message>
        <source>Select input field assignment for device database</source>
        <translation>Wybierz przypisanie pól wejściowych dla bazy danych urządzenia</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Do you want to replace the customer database on %1 by the marked customers? The previous database is kept as %2.</source>
        <translation>Czy zastąpić bazę klientów na %1 zaznaczonymi klientami? Poprzednia baza zostanie zachowana jako %2.</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>Nie podłączono pamięci przyrządu pomiarowego.</translation>
    </message>
</context>
<context>
    <name>Applet::DataConsole</name>
    <message>
        <source>Data Console</source>
        <extracomment>Applet title, do not translate</extracomment>
        <translation>Konsola danych</translation>
    </message>
</context>
<context>
    <name>Applet::DataConsoleApplet</name>
    <message>
        <source>Received serial data</source>
        <translation>Odebrane dane szeregowe</translation>
    </message>
    <message>
        <source>Copied log to clipboard</source>
        <translation>Dziennik skopiowano do schowka</translation>
    </message>
    <message>
        <source>Detail log</source>
        <translation>Dziennik szczegółowy</translation>
    </message>
    <message>
        <source>Input controls</source>
        <translation>Wprowadzanie</translation>
    </message>
    <message>
        <source>Data to send</source>
        <translation>Dane do wysłania</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Commands to send</source>
        <translation>Polecenia do wysłania</translation>
    </message>
    <message>
        <source>Choose command to send</source>
        <translation>Wybierz polecenie do wysłania</translation>
    </message>
    <message>
        <source>Automatic send time [ms]</source>
        <translation>Interwał autowysyłania [ms]</translation>
    </message>
    <message>
        <source>Send automatic active</source>
        <translation>Automatyczne wysyłanie aktywne</translation>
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
        <translation>Odczyt opisu</translation>
    </message>
    <message>
        <source>Reading measurement values</source>
        <translation>Odczyt wartości zmierzonych</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Odczyt</translation>
    </message>
    <message>
        <source>Visualizing data</source>
        <translation>Wizualizacja danych</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Log file import aborted</source>
        <translation>Import pliku rejestracji przerwany</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Rejestrator danych</translation>
    </message>
    <message>
        <source>Show log info</source>
        <translation>Pokaż info o rejestracji</translation>
    </message>
    <message>
        <source>Select file directly</source>
        <translation>Wybierz plik bezpośrednio</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Storing logging process</source>
        <translation>Zapisywanie rejestracji</translation>
    </message>
    <message>
        <source>Storing part %1</source>
        <translation>Zapisywanie części %1</translation>
    </message>
    <message>
        <source>Storing successful</source>
        <translation>Zapisano pomyślnie</translation>
    </message>
    <message>
        <source>Logging process exists already</source>
        <translation>Rejestracja już istnieje</translation>
    </message>
    <message>
        <source>Cannot read logging process</source>
        <translation>Nie można odczytać rejestracji</translation>
    </message>
    <message>
        <source>Cannot create local logging process</source>
        <translation>Nie można utworzyć lokalnej rejestracji</translation>
    </message>
    <message>
        <source>Export logging process aborted</source>
        <translation>Eksport rejestracji przerwany</translation>
    </message>
    <message>
        <source>Exporting log as CSV</source>
        <translation>Eksport rejestracji do CSV</translation>
    </message>
    <message>
        <source>CSV export succesful</source>
        <translation>Eksport CSV zakończony pomyślnie</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importowanie</translation>
    </message>
    <message>
        <source>Storage path:</source>
        <translation>Ścieżka zapisu:</translation>
    </message>
    <message>
        <source>No storage detected</source>
        <translation>Nie wykryto pamięci</translation>
    </message>
    <message>
        <source>Storage capacity: %1</source>
        <translation>Pojemność pamięci: %1</translation>
    </message>
    <message>
        <source>%1 % free</source>
        <translation>%1 % wolne</translation>
    </message>
    <message>
        <source>Select logging process</source>
        <translation>Wybierz rejestrację</translation>
    </message>
    <message>
        <source>Storage management</source>
        <translation>Zarządzanie pamięcią</translation>
    </message>
    <message>
        <source>Log info</source>
        <translation>Info o rejestracji</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Use local drive</source>
        <translation>Użyj dysku lokalnego</translation>
    </message>
    <message>
        <source>Please choose a log file</source>
        <translation>Wybierz plik rejestracji</translation>
    </message>
    <message>
        <source>Log files (*.xml *.XML)</source>
        <translation>Pliki rejestracji (*.xml *.XML)</translation>
    </message>
    <message>
        <source>Log file selected</source>
        <translation>Wybrano plik rejestracji</translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation>Tryb zapisu</translation>
    </message>
    <message>
        <source>QORBs interface</source>
        <translation>Interfejs QORBs</translation>
    </message>
    <message>
        <source>Skarveth SD card</source>
        <translation>Karta SD Skarveth</translation>
    </message>
    <message>
        <source>Local drive</source>
        <translation>Dysk lokalny</translation>
    </message>
    <message>
        <source>Loading logging processes%1</source>
        <translation>Wczytywanie rejestracji%1</translation>
    </message>
    <message>
        <source>Enter date for search</source>
        <translation>Wprowadź datę do wyszukania</translation>
    </message>
    <message>
        <source>Store logging process</source>
        <translation>Zapisz rejestrację</translation>
    </message>
    <message>
        <source>Do you want to store current selected logging process on harddisk?</source>
        <translation>Czy zapisać wybraną rejestrację na dysku twardym?</translation>
    </message>
    <message>
        <source>Remove logging process</source>
        <translation>Usuń rejestrację</translation>
    </message>
    <message>
        <source>Do you want to remove selected logging process?</source>
        <translation>Czy usunąć wybraną rejestrację?</translation>
    </message>
    <message>
        <source>No logging process selected</source>
        <translation>Nie wybrano rejestracji</translation>
    </message>
    <message>
        <source>Cannot write logging process</source>
        <translation>Nie można zapisać rejestracji</translation>
    </message>
    <message>
        <source>Log meta data</source>
        <translation>Metadane rejestracji</translation>
    </message>
    <message>
        <source>Log duration [hh:mm:ss]</source>
        <translation>Czas rejestracji [hh:mm:ss]</translation>
    </message>
    <message>
        <source>Log interval [mm:ss]</source>
        <translation>Interwał rejestracji [mm:ss]</translation>
    </message>
    <message>
        <source>Log start time</source>
        <translation>Początek rejestracji</translation>
    </message>
    <message>
        <source>Log end time</source>
        <translation>Koniec rejestracji</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n plik</numerusform>
            <numerusform>%n pliki</numerusform>
            <numerusform>%n plików</numerusform>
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
        <translation>Interwał rejestracji w pliku (%1 s) jest nieprawidłowy; wykres pokazuje wartości co %2 s.</translation>
    </message>
</context>
<context>
    <name>Applet::DataLoggerConfig</name>
    <message>
        <source>Data Logger Config</source>
        <translation>Konfiguracja rejestratora</translation>
    </message>
    <message>
        <source>Edit logger configuration for %1</source>
        <translation>Edytuj konfigurację rejestratora dla %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Maxmum amount of configurations for %1 reached!</source>
        <translation>Osiągnięto maksymalną liczbę konfiguracji dla %1!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Konfiguracja zapisana</translation>
    </message>
    <message>
        <source>The configuration could not be saved.</source>
        <translation>Nie udało się zapisać konfiguracji.</translation>
    </message>
    <message>
        <source>The configuration could not be removed.</source>
        <translation>Nie udało się usunąć konfiguracji.</translation>
    </message>
    <message>
        <source>Do you want to add a new configuration for current selected %1?</source>
        <translation>Czy dodać nową konfigurację dla wybranego %1?</translation>
    </message>
    <message>
        <source>Do you want to remove current configuration?</source>
        <translation>Czy usunąć bieżącą konfigurację?</translation>
    </message>
    <message>
        <source>Do you want to save current configuration changes?</source>
        <translation>Czy zapisać zmiany bieżącej konfiguracji?</translation>
    </message>
    <message>
        <source>Do you want to discard current configuration changes? Configuration changes will not be saved!</source>
        <translation>Czy odrzucić zmiany bieżącej konfiguracji? Zmiany nie zostaną zapisane!</translation>
    </message>
    <message>
        <source>Datalogger configuration</source>
        <translation>Konfiguracja rejestratora danych</translation>
    </message>
    <message>
        <source>Select logger configuration</source>
        <translation>Wybierz konfigurację rejestratora</translation>
    </message>
    <message>
        <source>Current selected QORBs sens information</source>
        <translation>Informacje o wybranym QORBs sens</translation>
    </message>
    <message>
        <source>Add configuration</source>
        <translation>Dodaj konfigurację</translation>
    </message>
    <message>
        <source>Edit configuration</source>
        <translation>Edytuj konfigurację</translation>
    </message>
    <message>
        <source>Remove configuration</source>
        <translation>Usuń konfigurację</translation>
    </message>
    <message>
        <source>Select QORBs sens</source>
        <translation>Wybierz QORBs sens</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nazwa profilu</translation>
    </message>
    <message>
        <source>Selected QORBs sens</source>
        <translation>Wybrany QORBs sens</translation>
    </message>
</context>
<context>
    <name>Applet::DataViewSection</name>
    <message>
        <source>Hold</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Min / Max</source>
        <translation>Min. / Maks.</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceDataView</name>
    <message>
        <source>Read more details...</source>
        <translation>Więcej szczegółów…</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceMemorySkarvethApplet</name>
    <message>
        <source>SkarVeth measurements</source>
        <translation>Pomiary SkarVeth</translation>
    </message>
    <message>
        <source>Device memory</source>
        <translation>Pamięć urządzenia</translation>
    </message>
    <message>
        <source>Import SkarVeth memory content</source>
        <translation>Importuj zawartość pamięci SkarVeth</translation>
    </message>
    <message>
        <source>Device memory content</source>
        <translation>Zawartość pamięci urządzenia</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory</source>
        <translation>Usuń pamięć SkarVeth</translation>
    </message>
    <message>
        <source>Do you want to remove current selected SkarVeth memory from local hard disk?</source>
        <translation>Czy usunąć wybraną pamięć SkarVeth z lokalnego dysku twardego?</translation>
    </message>
    <message>
        <source>Please use a plain folder name without %1.</source>
        <translation>Użyj prostej nazwy folderu bez %1.</translation>
    </message>
    <message>
        <source>To import SkarVeth memory content from your device storage to local hard drive enter a name for a new local entry or choose existing name to overwrite local SkarVeth content</source>
        <translation>Aby zaimportować zawartość pamięci SkarVeth z pamięci urządzenia na lokalny dysk twardy, wprowadź nazwę nowego wpisu lokalnego lub wybierz istniejącą nazwę, aby nadpisać lokalną zawartość SkarVeth</translation>
    </message>
    <message>
        <source>SkarVeth memory name</source>
        <translation>Nazwa pamięci SkarVeth</translation>
    </message>
    <message>
        <source>Select existing names</source>
        <translation>Wybierz istniejące nazwy</translation>
    </message>
    <message>
        <source>Choose skarveth memory storage</source>
        <translation>Wybierz pamięć SkarVeth</translation>
    </message>
    <message>
        <source>Reading contents from </source>
        <translation>Odczyt zawartości z </translation>
    </message>
    <message>
        <source>No stored measurements in %1.</source>
        <translation>Brak zapisanych pomiarów w %1.</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory block</source>
        <translation>Usuń blok pamięci SkarVeth</translation>
    </message>
    <message>
        <source>Do you want to remove selected SkarVeth memory block from %1?</source>
        <translation>Czy usunąć wybrany blok pamięci SkarVeth z %1?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a folder; it is not removed.</source>
        <translation>„%1” jest skrótem, a nie folderem; nie zostanie usunięty.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Folder „%1” nie istnieje.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be removed completely.</source>
        <translation>Nie udało się całkowicie usunąć folderu „%1”.</translation>
    </message>
    <message>
        <source>Skarveth device storage</source>
        <translation>Pamięć urządzenia Skarveth</translation>
    </message>
    <message>
        <source>Please enter a name for the local copy.</source>
        <translation>Wprowadź nazwę kopii lokalnej.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is no plain folder name: please use no %2 and no control characters.</source>
        <translation>Nazwa „%1” nie jest prostą nazwą folderu: nie używaj %2 ani znaków sterujących.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; must not start or end with a space.</source>
        <translation>Nazwa „%1” nie może zaczynać się ani kończyć spacją.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no block folder of the memory.</source>
        <translation>„%1” nie jest folderem bloku pamięci.</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>Nie podłączono pamięci przyrządu pomiarowego.</translation>
    </message>
    <message>
        <source>The data folder of the program is not known.</source>
        <translation>Folder danych programu jest nieznany.</translation>
    </message>
    <message>
        <source>A copy is running already.</source>
        <translation>Kopiowanie już trwa.</translation>
    </message>
    <message>
        <source>The memory could not be copied to &quot;%1&quot;, or it holds nothing to copy.</source>
        <translation>Nie udało się skopiować pamięci do „%1” lub nie zawiera ona nic do skopiowania.</translation>
    </message>
    <message>
        <source>The memory was copied to &quot;%1&quot;.</source>
        <translation>Pamięć skopiowano do „%1”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no local copy.</source>
        <translation>„%1” nie jest kopią lokalną.</translation>
    </message>
    <message>
        <source>No memory is shown.</source>
        <translation>Nie wyświetlono żadnej pamięci.</translation>
    </message>
    <message>
        <source>The measurement &quot;%1&quot; cannot be read.</source>
        <translation>Nie można odczytać pomiaru „%1”.</translation>
    </message>
    <message>
        <source>The settling time &quot;%1&quot; of the measurement is not a time of minutes and seconds; it is not marked.</source>
        <translation>Czas stabilizacji „%1” pomiaru nie jest czasem w minutach i sekundach; nie zostanie oznaczony.</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceSettingsCalibrationBeacon</name>
    <message>
        <source>Searching calibration beacon</source>
        <translation>Wyszukiwanie nadajnika kalibracyjnego</translation>
    </message>
    <message>
        <source>Calibration beacon detected</source>
        <translation>Wykryto nadajnik kalibracyjny</translation>
    </message>
    <message>
        <source>Initialize uart connection</source>
        <translation>Inicjalizacja połączenia UART</translation>
    </message>
    <message>
        <source>Initialize calibration beacon</source>
        <translation>Inicjalizacja nadajnika kalibracyjnego</translation>
    </message>
    <message>
        <source>Transmit calibration data to devices</source>
        <translation>Przesyłanie danych kalibracyjnych do urządzeń</translation>
    </message>
    <message>
        <source>Stop data transmission</source>
        <translation>Zatrzymywanie transmisji danych</translation>
    </message>
    <message>
        <source>Error detected</source>
        <translation>Wykryto błąd</translation>
    </message>
    <message>
        <source>Close uart connection</source>
        <translation>Zamykanie połączenia UART</translation>
    </message>
    <message>
        <source>Calibration beacon for Dorvantix V1</source>
        <translation>Nadajnik kalibracyjny dla Dorvantix V1</translation>
    </message>
    <message>
        <source>Sending identification data</source>
        <translation>Wysyłanie danych identyfikacyjnych</translation>
    </message>
    <message>
        <source>Sending validation step %1 / %2</source>
        <translation>Wysyłanie kroku walidacji %1 / %2</translation>
    </message>
    <message>
        <source>Remaining time %1 seconds</source>
        <translation>Pozostały czas %1 s</translation>
    </message>
    <message>
        <source>Validation mode</source>
        <translation>Tryb walidacji</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Be sure that you filled in your calibration data correctly</source>
        <translation>Upewnij się, że dane kalibracyjne zostały wprowadzone poprawnie</translation>
    </message>
    <message>
        <source>Set the Dorvantix V1 into service mode for calibration via calibration beacon</source>
        <translation>Przełącz Dorvantix V1 w tryb serwisowy do kalibracji za pomocą nadajnika kalibracyjnego</translation>
    </message>
    <message>
        <source>Activate scanning for calibration beacon on the devices</source>
        <translation>Włącz w urządzeniach wyszukiwanie nadajnika kalibracyjnego</translation>
    </message>
    <message>
        <source>Activate transmission of the former entered calibration data via calibration beacon</source>
        <translation>Włącz przesyłanie wcześniej wprowadzonych danych kalibracyjnych przez nadajnik kalibracyjny</translation>
    </message>
    <message>
        <source>Validation wizard</source>
        <translation>Kreator walidacji</translation>
    </message>
    <message>
        <source>Set the amount of steps for gas-, pressure- and temperature validation steps</source>
        <translation>Ustaw liczbę kroków walidacji gazu, ciśnienia i temperatury</translation>
    </message>
    <message>
        <source>Fill the validation values table with your data e.g: gas values step 1 to 5 represent gas values in row 1 to 5</source>
        <translation>Wypełnij tabelę wartości walidacji swoimi danymi, np.: wartości gazu kroków 1 do 5 odpowiadają wierszom 1 do 5</translation>
    </message>
    <message>
        <source>Choose the configurations to send from the table</source>
        <translation>Wybierz z tabeli konfiguracje do wysłania</translation>
    </message>
    <message>
        <source>Activate the transmission and wait until the data from the table is transmitted</source>
        <translation>Włącz transmisję i poczekaj, aż dane z tabeli zostaną przesłane</translation>
    </message>
    <message>
        <source>Gas validation steps</source>
        <translation>Kroki walidacji gazu</translation>
    </message>
    <message>
        <source>Pressure validation steps</source>
        <translation>Kroki walidacji ciśnienia</translation>
    </message>
    <message>
        <source>Temperature validation steps</source>
        <translation>Kroki walidacji temperatury</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktywuj</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Dezaktywuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Device validation data exported</source>
        <translation>Wyeksportowano dane walidacji</translation>
    </message>
    <message>
        <source>Device validation export failed</source>
        <translation>Eksport danych walidacji nie powiódł się</translation>
    </message>
    <message>
        <source>Calibration beacon</source>
        <translation>Nadajnik kalibracyjny</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceSettingsSkarvethApplet</name>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibruj</translation>
    </message>
    <message>
        <source>SkarVeth service settings</source>
        <translation>Ustawienia serwisowe SkarVeth</translation>
    </message>
    <message>
        <source>Entered service address exceeds max possible length!</source>
        <translation>Wprowadzony adres serwisu przekracza maksymalną długość!</translation>
    </message>
    <message>
        <source>Entered service address has too much lines!</source>
        <translation>Wprowadzony adres serwisu ma za dużo wierszy!</translation>
    </message>
    <message>
        <source>The service password key is not configured on this computer.</source>
        <translation>Klucz hasła serwisowego nie jest skonfigurowany na tym komputerze.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds before the next try.</source>
        <translation>Odczekaj %1 s przed kolejną próbą.</translation>
    </message>
    <message>
        <source>Enter valid user password</source>
        <translation>Wprowadź prawidłowe hasło użytkownika</translation>
    </message>
    <message>
        <source>Enter valid service identification numbers</source>
        <translation>Wprowadź prawidłowe numery identyfikacyjne serwisu</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Calibration settings</source>
        <translation>Ustawienia kalibracji</translation>
    </message>
    <message>
        <source>Service address export successful</source>
        <translation>Eksport adresu serwisu zakończony pomyślnie</translation>
    </message>
    <message>
        <source>Service address export failed</source>
        <translation>Eksport adresu serwisu nie powiódł się</translation>
    </message>
    <message>
        <source>Service date export successful</source>
        <translation>Eksport daty serwisu zakończony pomyślnie</translation>
    </message>
    <message>
        <source>Service date export failed</source>
        <translation>Eksport daty serwisu nie powiódł się</translation>
    </message>
    <message>
        <source>Calibration settings export successful</source>
        <translation>Eksport ustawień kalibracji zakończony pomyślnie</translation>
    </message>
    <message>
        <source>Calibration settings export failed</source>
        <translation>Eksport ustawień kalibracji nie powiódł się</translation>
    </message>
    <message>
        <source>Service address</source>
        <translation>Adres serwisu</translation>
    </message>
    <message>
        <source>Enter valid address for service point</source>
        <translation>Wprowadź prawidłowy adres punktu serwisowego</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Device calibration</source>
        <translation>Kalibracja urządzenia</translation>
    </message>
    <message>
        <source>Choose device type</source>
        <translation>Wybierz typ urządzenia</translation>
    </message>
    <message>
        <source>Service place and date</source>
        <translation>Miejsce i data serwisu</translation>
    </message>
    <message>
        <source>User ID (initials)</source>
        <translation>ID użytkownika (inicjały)</translation>
    </message>
    <message>
        <source>Change data</source>
        <translation>Zmień dane</translation>
    </message>
    <message>
        <source>Gas calibration</source>
        <translation>Kalibracja gazu</translation>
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
        <translation>CO wysokie</translation>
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
        <translation>Kalibracja ciśnienia</translation>
    </message>
    <message>
        <source>Temperature calibration</source>
        <translation>Kalibracja temperatury</translation>
    </message>
    <message>
        <source>SkarVeth device settings</source>
        <translation>Ustawienia urządzenia SkarVeth</translation>
    </message>
    <message>
        <source>A user fuel name must not contain &quot;;&quot;, &quot;$&quot; or a line break.</source>
        <translation>Nazwa paliwa użytkownika nie może zawierać &quot;;&quot;, &quot;$&quot; ani podziału wiersza.</translation>
    </message>
    <message>
        <source>Entered printer address exceeds max possible length!</source>
        <translation>Wprowadzony adres wydruku przekracza maksymalną długość!</translation>
    </message>
    <message>
        <source>Entered printer address has too much lines!</source>
        <translation>Wprowadzony adres wydruku ma za dużo wierszy!</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Ustawienia urządzenia</translation>
    </message>
    <message>
        <source>Printer address export successful</source>
        <translation>Eksport adresu wydruku zakończony pomyślnie</translation>
    </message>
    <message>
        <source>Printer address export failed</source>
        <translation>Eksport adresu wydruku nie powiódł się</translation>
    </message>
    <message>
        <source>User fuels export successful</source>
        <translation>Eksport paliw użytkownika zakończony pomyślnie</translation>
    </message>
    <message>
        <source>User fuels export failed</source>
        <translation>Eksport paliw użytkownika nie powiódł się</translation>
    </message>
    <message>
        <source>Printer address</source>
        <translation>Adres wydruku</translation>
    </message>
    <message>
        <source>Enter valid address for printer output</source>
        <translation>Wprowadź prawidłowy adres do wydruku</translation>
    </message>
    <message>
        <source>User fuels</source>
        <translation>Paliwa użytkownika</translation>
    </message>
    <message>
        <source>Choose user fuel to modify</source>
        <translation>Wybierz paliwo użytkownika do zmiany</translation>
    </message>
    <message>
        <source>User fuel name</source>
        <translation>Nazwa paliwa użytkownika</translation>
    </message>
    <message>
        <source>user fuel will be deleted</source>
        <translation>paliwo użytkownika zostanie usunięte</translation>
    </message>
    <message>
        <source>User fuel type</source>
        <translation>Rodzaj paliwa użytkownika</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Wprowadź liczbę</translation>
    </message>
    <message>
        <source>Exports cannot be stored in the program folder. Please choose another folder.</source>
        <translation>Eksportów nie można zapisywać w folderze programu. Wybierz inny folder.</translation>
    </message>
    <message>
        <source>Please check format: %1 lines with max %2 characters</source>
        <translation>Sprawdź format: %1 wierszy po maks. %2 znaków</translation>
    </message>
    <message>
        <source>The characters &quot;;&quot; and &quot;$&quot; cannot be sent to the device.</source>
        <translation>Znaków &quot;;&quot; i &quot;$&quot; nie można wysłać do urządzenia.</translation>
    </message>
    <message>
        <source>Too many characters entered in line %1!</source>
        <translation>Za dużo znaków w wierszu %1!</translation>
    </message>
    <message>
        <source>Please choose a location to store device setting</source>
        <translation>Wybierz miejsce zapisu ustawień urządzenia</translation>
    </message>
    <message>
        <source>New settings transmitted successfully</source>
        <translation>Nowe ustawienia przesłano pomyślnie</translation>
    </message>
    <message>
        <source>Transmission failed, please try again!</source>
        <translation>Transmisja nie powiodła się, spróbuj ponownie!</translation>
    </message>
    <message>
        <source>Connection to device lost. Please reconnect to device and try again!</source>
        <translation>Utracono połączenie z urządzeniem. Połącz się ponownie z urządzeniem i spróbuj jeszcze raz!</translation>
    </message>
    <message>
        <source>Enter your service identification numbers and user password.
Service place number has 5 digits.
User id consists of your initial letters.</source>
        <translation>Wprowadź numery identyfikacyjne serwisu i hasło użytkownika.
Numer punktu serwisowego ma 5 cyfr.
ID użytkownika to Twoje inicjały.</translation>
    </message>
    <message>
        <source>PW (10 signs)</source>
        <translation>Hasło (10 znaków)</translation>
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
        <translation>Aktualizacja firmware%1</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Aktualizacja firmware zakończona pomyślnie</translation>
    </message>
    <message>
        <source>The firmware transmission process has successfully finished!</source>
        <translation>Przesyłanie firmware zakończyło się pomyślnie!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Odłącz urządzenie %1 od komputera, na którym działa ten program</translation>
    </message>
    <message>
        <source>Shutdown and restart your %1 to finish firmware update on the device</source>
        <translation>Wyłącz i ponownie włącz urządzenie %1, aby zakończyć aktualizację firmware</translation>
    </message>
    <message>
        <source>Make factory settings after the firmware update to activate the new features</source>
        <translation>Po aktualizacji firmware przywróć ustawienia fabryczne, aby aktywować nowe funkcje</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Podczas aktualizacji firmware wystąpił błąd</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Błąd połączenia z %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Przed rozpoczęciem aktualizacji firmware wystąpił błąd połączenia</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Spróbuj ponownie od początku</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>Nie znaleziono %1.</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation>Upewnij się, że kabel USB jest podłączony u góry urządzenia %1.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Użyj oryginalnego (stalowoniebieskiego) kabla USB.</translation>
    </message>
    <message>
        <source>If you want to select %1 storage manually click &quot;Ok&quot; else click &quot;Cancel&quot; and proceed with step 1.</source>
        <translation>Aby samodzielnie wybrać pamięć urządzenia %1, kliknij &quot;OK&quot;, w przeciwnym razie kliknij &quot;Anuluj&quot; i przejdź do kroku 1.</translation>
    </message>
    <message>
        <source>Confirm the storage</source>
        <translation>Potwierdź pamięć</translation>
    </message>
    <message>
        <source>The drive %1 does not look like the storage of your %2: it holds no &quot;MEMORY&quot; folder.</source>
        <translation>Napęd %1 nie wygląda na pamięć urządzenia %2: nie zawiera folderu &quot;MEMORY&quot;.</translation>
    </message>
    <message>
        <source>Copy the firmware package onto this drive only if it is the storage of your %1. Click &quot;Ok&quot; to use it, &quot;Cancel&quot; to choose the storage yourself.</source>
        <translation>Kopiuj pakiet firmware na ten napęd tylko wtedy, gdy jest to pamięć urządzenia %1. Kliknij &quot;OK&quot;, aby go użyć, lub &quot;Anuluj&quot;, aby samodzielnie wybrać pamięć.</translation>
    </message>
    <message>
        <source>Please select %1 storage path</source>
        <translation>Wybierz ścieżkę pamięci urządzenia %1</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Wybrano plik firmware</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Krok 1</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Połącz urządzenie %1 z komputerem</translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation>Włącz urządzenie %1</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Połącz urządzenie %1 kablem USB typu C z komputerem, na którym działa ten program</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Odczekaj kilka sekund, aż system operacyjny skonfiguruje podłączone urządzenie %1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Krok 2</translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation>Aktualizuj firmware</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Wybierz żądaną wersję firmware</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Rozpocznij aktualizację przyciskiem &quot;Rozpocznij aktualizację&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Wersja firmware</translation>
    </message>
    <message>
        <source>Please choose a firmware package file</source>
        <translation>Wybierz plik pakietu firmware</translation>
    </message>
    <message>
        <source>Firmware package file selected</source>
        <translation>Wybrano plik pakietu firmware</translation>
    </message>
    <message>
        <source>Firmware package selected</source>
        <translation>Wybrano pakiet firmware</translation>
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
        <translation>Aktualizacja firmware%1</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Przełącz urządzenie %1 w tryb aktualizacji</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Połącz urządzenie %1 z komputerem</translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation>Wyłącz urządzenie %1</translation>
    </message>
    <message>
        <source>Press and hold the menu/enter key of your %1</source>
        <translation>Naciśnij i przytrzymaj klawisz Menu/Enter urządzenia %1</translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press shortly the power key to start your %1 in update mode</source>
        <translation>Trzymając nadal prawy klawisz urządzenia %1, krótko naciśnij klawisz zasilania, aby uruchomić %1 w trybie aktualizacji</translation>
    </message>
    <message>
        <source>When your %1 shows &quot;USB&quot; on the display you successfully started your %1 in update mode</source>
        <translation>Gdy urządzenie %1 wyświetla &quot;USB&quot;, urządzenie %1 zostało poprawnie uruchomione w trybie aktualizacji</translation>
    </message>
    <message>
        <source>When your %1 does NOT show &quot;USB&quot; on display, please redo the steps above</source>
        <translation>Jeśli urządzenie %1 NIE wyświetla &quot;USB&quot;, powtórz powyższe kroki</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the bottom of the %1.</source>
        <translation>Upewnij się, że kabel USB jest podłączony u dołu urządzenia %1.</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using a MINI USB cable</source>
        <translation>Połącz urządzenie %1 kablem MINI USB z komputerem, na którym działa ten program</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Odczekaj kilka sekund, aż system operacyjny skonfiguruje podłączone urządzenie %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>Nie znaleziono %1.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Użyj oryginalnego (stalowoniebieskiego) kabla USB.</translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation>Powtórz krok 2.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Aktualizacja firmware zakończona pomyślnie</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Aktualizacja firmware zakończyła się pomyślnie!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Odłącz urządzenie %1 od komputera, na którym działa ten program</translation>
    </message>
    <message>
        <source>Please press the power key for more than three seconds to power off your %1</source>
        <translation>Naciśnij klawisz zasilania dłużej niż trzy sekundy, aby wyłączyć urządzenie %1</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Podczas aktualizacji firmware wystąpił błąd</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Błąd połączenia z %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Przed rozpoczęciem aktualizacji firmware wystąpił błąd połączenia</translation>
    </message>
    <message>
        <source>Please press power key for more than three seconds to power off your %1</source>
        <translation>Naciśnij klawisz zasilania dłużej niż trzy sekundy, aby wyłączyć urządzenie %1</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Spróbuj ponownie od początku</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateM6150</name>
    <message>
        <source>Firmware Update SkarVeth</source>
        <translation>Aktualizacja firmware SkarVeth</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateQorbsDevice</name>
    <message>
        <source>%1QORBs®%2device</source>
        <translation>%1Urządzenie%2QORBs®</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Połącz urządzenie %1 z komputerem</translation>
    </message>
    <message>
        <source>Use the QORBs QL23 Logger together with your %1</source>
        <translation>Użyj rejestratora QORBs QL23 razem z urządzeniem %1</translation>
    </message>
    <message>
        <source>Make sure that the QORBs interface containing USB port is plugged in at the bottom of the %1.</source>
        <translation>Upewnij się, że interfejs QORBs z portem USB jest podłączony u dołu urządzenia %1.</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Połącz urządzenie %1 kablem USB typu C z komputerem, na którym działa ten program</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Odczekaj kilka sekund, aż system operacyjny skonfiguruje podłączone urządzenie %1</translation>
    </message>
    <message>
        <source>Firmware Update%1</source>
        <translation>Aktualizacja firmware%1</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Przełącz urządzenie %1 w tryb aktualizacji</translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation>Wyłącz urządzenie %1</translation>
    </message>
    <message>
        <source>Press and hold the right key (enter key) of your %1</source>
        <translation>Naciśnij i przytrzymaj prawy klawisz (Enter) urządzenia %1</translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press the left key (back key) to start your %1 in update mode</source>
        <translation>Trzymając nadal prawy klawisz urządzenia %1, naciśnij lewy klawisz (Wstecz), aby uruchomić %1 w trybie aktualizacji</translation>
    </message>
    <message>
        <source>When your %1 shows a white screen which doesn&apos;t change, you successfully started your %1 in update mode</source>
        <translation>Gdy urządzenie %1 pokazuje niezmieniający się biały ekran, urządzenie %1 zostało poprawnie uruchomione w trybie aktualizacji</translation>
    </message>
    <message>
        <source>When your %1 does NOT show a static white screen, please redo the steps above</source>
        <translation>Jeśli urządzenie %1 NIE pokazuje stałego białego ekranu, powtórz powyższe kroki</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>Nie znaleziono %1.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Użyj oryginalnego (stalowoniebieskiego) kabla USB.</translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation>Powtórz krok 2.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Aktualizacja firmware zakończona pomyślnie</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Aktualizacja firmware zakończyła się pomyślnie!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Odłącz urządzenie %1 od komputera, na którym działa ten program</translation>
    </message>
    <message>
        <source>Please press the left key (back key) for more than three seconds to power off your %1</source>
        <translation>Naciśnij lewy klawisz (Wstecz) dłużej niż trzy sekundy, aby wyłączyć urządzenie %1</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Podczas aktualizacji firmware wystąpił błąd</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Błąd połączenia z %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Przed rozpoczęciem aktualizacji firmware wystąpił błąd połączenia</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Spróbuj ponownie od początku</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateQorbsModule</name>
    <message>
        <source>Firmware Update</source>
        <translation>Aktualizacja firmware</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Wybrano plik firmware</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Please choose a firmware file first.</source>
        <translation>Najpierw wybierz plik firmware.</translation>
    </message>
    <message>
        <source>Selected firmware version already installed.</source>
        <translation>Wybrana wersja firmware jest już zainstalowana.</translation>
    </message>
    <message>
        <source>Firmware update started!</source>
        <translation>Aktualizacja firmware rozpoczęta!</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Aktualizacja firmware zakończona pomyślnie</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Aktualizacja firmware zakończyła się pomyślnie!</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Podczas aktualizacji firmware wystąpił błąd</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Firmware update timed out.</source>
        <translation>Przekroczono limit czasu aktualizacji firmware.</translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation>Wybierz plik firmware</translation>
    </message>
    <message>
        <source>Firmware files</source>
        <translation>Pliki firmware</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Informacje o urządzeniu</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>Connect to your QORBs module measurement device</source>
        <translation>Połącz się z urządzeniem pomiarowym z modułem QORBs</translation>
    </message>
    <message>
        <source>When connected, you will see detailed information about your connected device</source>
        <translation>Po połączeniu zobaczysz szczegółowe informacje o podłączonym urządzeniu</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Wybierz żądaną wersję firmware</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Rozpocznij aktualizację przyciskiem &quot;Rozpocznij aktualizację&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Wersja firmware</translation>
    </message>
    <message>
        <source>Fetch new versions</source>
        <translation>Pobierz nowe wersje</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Wczytaj z pliku</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateTools</name>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Fetch new versions</source>
        <translation>Pobierz nowe wersje</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Wczytaj z pliku</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Krok %1</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Wybrano plik firmware</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation>Aktualizuj firmware</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Wybierz żądaną wersję firmware</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Rozpocznij aktualizację przyciskiem &quot;Rozpocznij aktualizację&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Wersja firmware</translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation>Wybierz plik firmware</translation>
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
        <translation>Aktualizacja firmware%1
Moduł BLE</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Połącz urządzenie %1 z komputerem</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Przełącz urządzenie %1 w tryb aktualizacji</translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation>Włącz urządzenie %1</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Połącz urządzenie %1 kablem USB typu C z komputerem, na którym działa ten program</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Odczekaj kilka sekund, aż system operacyjny skonfiguruje podłączone urządzenie %1</translation>
    </message>
    <message>
        <source>Navigate to Menu Settings -&gt; Bluetooth-Smart %1</source>
        <translation>Przejdź do Menu Ustawienia -&gt; Bluetooth-Smart %1</translation>
    </message>
    <message>
        <source>Activate menu point &quot;Bluetooth firmwareupdate&quot;</source>
        <translation>Aktywuj pozycję menu &quot;Bluetooth firmwareupdate&quot;</translation>
    </message>
    <message>
        <source>When your %1 shows a static screen with update information you can start over</source>
        <translation>Gdy urządzenie %1 pokazuje stały ekran z informacjami o aktualizacji, możesz kontynuować</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>Nie znaleziono %1.</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation>Upewnij się, że kabel USB jest podłączony u góry urządzenia %1.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Użyj oryginalnego (stalowoniebieskiego) kabla USB.</translation>
    </message>
    <message>
        <source>Please redo step 1.</source>
        <translation>Powtórz krok 1.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Aktualizacja firmware zakończona pomyślnie</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Aktualizacja firmware zakończyła się pomyślnie!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Odłącz urządzenie %1 od komputera, na którym działa ten program</translation>
    </message>
    <message>
        <source>Toggle checkbox &quot;Bluetooth SMART active&quot; on your %1 and wait until &quot;FW-W&quot; is displayed</source>
        <translation>Przełącz pole wyboru &quot;Bluetooth SMART active&quot; w urządzeniu %1 i poczekaj, aż pojawi się &quot;FW-W&quot;</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Podczas aktualizacji firmware wystąpił błąd</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Błąd połączenia z %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Przed rozpoczęciem aktualizacji firmware wystąpił błąd połączenia</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Spróbuj ponownie od początku</translation>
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
        <translation>Dane</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Tryb eksperta</translation>
    </message>
    <message>
        <source>Step 1: Connect hoses</source>
        <translation>Krok 1: Podłącz węże</translation>
    </message>
    <message>
        <source>Connect the capillary hoses to the QORBs sens</source>
        <translation>Podłącz węże kapilarne do QORBs sens</translation>
    </message>
    <message>
        <source>Blue hose on positive pressure connection</source>
        <translation>Niebieski wąż do przyłącza nadciśnienia (+)</translation>
    </message>
    <message>
        <source>white hose on negative pressure connection</source>
        <translation>biały wąż do przyłącza podciśnienia (−)</translation>
    </message>
    <message>
        <source>Step 2: Lay hoses</source>
        <translation>Krok 2: Poprowadź węże</translation>
    </message>
    <message>
        <source>Lay the white capillary hose (negative) through the window seal or door rebate to the outside</source>
        <translation>Poprowadź biały wąż kapilarny (−) na zewnątrz przez uszczelkę okna lub przylgę drzwi</translation>
    </message>
    <message>
        <source>Leave the blue capillary tube in the installation room</source>
        <translation>Pozostaw niebieski wąż kapilarny w pomieszczeniu instalacji</translation>
    </message>
    <message>
        <source>Step 3: Set Zero point</source>
        <translation>Krok 3: Ustaw punkt zerowy</translation>
    </message>
    <message>
        <source>Please set the zero point when the window / door is open</source>
        <translation>Ustaw punkt zerowy przy otwartym oknie / otwartych drzwiach</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Punkt zerowy</translation>
    </message>
    <message>
        <source>Step 4: Start measurement</source>
        <translation>Krok 4: Rozpocznij pomiar</translation>
    </message>
    <message>
        <source>Switch on the fireplace and exhaust air system (maximum output) and open the window / door</source>
        <translation>Włącz palenisko i instalację wyciągową (moc maksymalna) i otwórz okno / drzwi</translation>
    </message>
    <message>
        <source>Measurement procedure for 5 minutes</source>
        <translation>Przebieg pomiaru przez 5 minut</translation>
    </message>
    <message>
        <source>30 seconds with the window / door open (= zero line)</source>
        <translation>30 sekund przy otwartym oknie / otwartych drzwiach (= linia zerowa)</translation>
    </message>
    <message>
        <source>30 seconds with the window / door closed</source>
        <translation>30 sekund przy zamkniętym oknie / zamkniętych drzwiach</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Faza pomiaru rozpoczęta</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Faza pomiaru zakończona</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Podczas fazy pomiaru wystąpił błąd. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Measurement time reached</source>
        <translation>Osiągnięto czas pomiaru</translation>
    </message>
    <message>
        <source>Do you want to stop current measurement?</source>
        <translation>Czy zatrzymać bieżący pomiar?</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Ciśnienie</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Czas pomiaru</translation>
    </message>
    <message>
        <source>Minimum pressure</source>
        <translation>Ciśnienie minimalne</translation>
    </message>
    <message>
        <source>Maximum pressure</source>
        <translation>Ciśnienie maksymalne</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Brak wartości</translation>
    </message>
</context>
<context>
    <name>Applet::GasLeakage</name>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>Wykrywanie wycieku gazu</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Sensor overloaded</source>
        <translation>Czujnik przeciążony</translation>
    </message>
    <message>
        <source>Gas sensor is overloaded. For restarting the sensor, please do the following steps:</source>
        <translation>Czujnik gazu jest przeciążony. Aby ponownie uruchomić czujnik, wykonaj następujące kroki:</translation>
    </message>
    <message>
        <source>Take the sensor to fresh air and wait for some seconds.</source>
        <translation>Wynieś czujnik na świeże powietrze i odczekaj kilka sekund.</translation>
    </message>
    <message>
        <source>Press and release the &quot;Power&quot; button of your measurement device and wait for the sensor to restart.</source>
        <translation>Naciśnij i zwolnij przycisk &quot;Power&quot; przyrządu pomiarowego i poczekaj, aż czujnik uruchomi się ponownie.</translation>
    </message>
    <message>
        <source>Warning: Pressing the &quot;Power&quot; button of your measurement device while your sensor is still exposed to gas can cause sensor damage.</source>
        <translation>Ostrzeżenie: naciśnięcie przycisku &quot;Power&quot; przyrządu pomiarowego, gdy czujnik jest nadal narażony na gaz, może uszkodzić czujnik.</translation>
    </message>
</context>
<context>
    <name>Applet::GenericData</name>
    <message>
        <source>Generic</source>
        <translation>Ogólne</translation>
    </message>
</context>
<context>
    <name>Applet::Humidity</name>
    <message>
        <source>Humidity</source>
        <translation>Wilgotność</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Brak wartości</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Wartość nieprawidłowa</translation>
    </message>
</context>
<context>
    <name>Applet::HydraulicBalancing</name>
    <message>
        <source>Enter name of local SkarVeth memory (e.g. device serial)</source>
        <translation>Wprowadź nazwę lokalnej pamięci SkarVeth (np. numer seryjny urządzenia)</translation>
    </message>
    <message>
        <source>Hydraulic Balancing</source>
        <extracomment>Applet title</extracomment>
        <translation>Równoważenie hydrauliczne</translation>
    </message>
    <message>
        <source>Close the bypass on the measurement device by turning the wheel to the right</source>
        <translation>Zamknij obejście w przyrządzie pomiarowym, obracając pokrętło w prawo</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Tryb eksperta</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Faza pomiaru rozpoczęta</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Faza pomiaru zakończona</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Podczas fazy pomiaru wystąpił błąd. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Negative pressure difference</source>
        <translation>Ujemna różnica ciśnień</translation>
    </message>
    <message>
        <source>Have the measuring hoses been correctly connected to the system and measuring device?</source>
        <translation>Czy węże pomiarowe są prawidłowo podłączone do instalacji i przyrządu pomiarowego?</translation>
    </message>
    <message>
        <source>Is the valve flowing correctly?</source>
        <translation>Czy przepływ przez zawór jest we właściwym kierunku?</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Krok 1</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>Ustawienia pomiaru</translation>
    </message>
    <message>
        <source>The valve catalogue holds sample values, not the manufacturers&apos; figures. Check the Kvs value against the data sheet of the valve.</source>
        <translation>Katalog zaworów zawiera wartości przykładowe, a nie dane producentów. Sprawdź wartość Kvs w karcie katalogowej zaworu.</translation>
    </message>
    <message>
        <source>Select valve manufacturer</source>
        <translation>Wybierz producenta zaworu</translation>
    </message>
    <message>
        <source>Select valve type</source>
        <translation>Wybierz typ zaworu</translation>
    </message>
    <message>
        <source>Select valve design</source>
        <translation>Wybierz wykonanie zaworu</translation>
    </message>
    <message>
        <source>Kvs value for flow measurement</source>
        <extracomment>Kvs = flow factor. Don&apos;t change until absolutely sure.</extracomment>
        <translation>Wartość Kvs do pomiaru przepływu</translation>
    </message>
    <message>
        <source>Minimum differential pressure [kPa]</source>
        <translation>Minimalne ciśnienie różnicowe [kPa]</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Krok 2</translation>
    </message>
    <message>
        <source>Connect measurement device to system</source>
        <translation>Podłącz przyrząd pomiarowy do instalacji</translation>
    </message>
    <message>
        <source>Connect measurement device with system you want to test</source>
        <translation>Podłącz przyrząd pomiarowy do badanej instalacji</translation>
    </message>
    <message>
        <source>Step 3</source>
        <extracomment>Vent = Remove air from system</extracomment>
        <translation>Krok 3</translation>
    </message>
    <message>
        <source>Vent the pressure system</source>
        <translation>Odpowietrz układ ciśnieniowy</translation>
    </message>
    <message>
        <source>Open the bypass on the measurement device by turning the wheel to the left</source>
        <translation>Otwórz obejście w przyrządzie pomiarowym, obracając pokrętło w lewo</translation>
    </message>
    <message>
        <source>Wait until the connecting hoses are vented</source>
        <translation>Poczekaj, aż węże łączące zostaną odpowietrzone</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>Krok 4</translation>
    </message>
    <message>
        <source>Set Zero Point</source>
        <translation>Ustaw punkt zerowy</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Punkt zerowy</translation>
    </message>
    <message>
        <source>Please set the zero point while bypass is opened</source>
        <translation>Ustaw punkt zerowy przy otwartym obejściu</translation>
    </message>
    <message>
        <source>Step 5</source>
        <translation>Krok 5</translation>
    </message>
    <message>
        <source>Close bypass on measurement device</source>
        <translation>Zamknij obejście w przyrządzie pomiarowym</translation>
    </message>
    <message>
        <source>Start the measurement</source>
        <translation>Rozpocznij pomiar</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Przygotowanie</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Przygotowanie</translation>
    </message>
    <message>
        <source>Open all consumers</source>
        <translation>Otwórz wszystkie odbiorniki</translation>
    </message>
    <message>
        <source>Set the pump to proportional mode</source>
        <translation>Ustaw pompę w tryb proporcjonalny</translation>
    </message>
    <message>
        <source>Preset all valves to a theoretical pressure loss of 10 kPa</source>
        <translation>Ustaw wstępnie wszystkie zawory na obliczeniowy spadek ciśnienia 10 kPa</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>Valve settings</source>
        <translation>Nastawy zaworu</translation>
    </message>
    <message>
        <source>Modify valve setting for correct flow measurement</source>
        <translation>Zmień nastawę zaworu, aby poprawnie zmierzyć przepływ</translation>
    </message>
    <message>
        <source>Current valve setting</source>
        <translation>Bieżąca nastawa zaworu</translation>
    </message>
    <message>
        <source>Current Kv value from valve setting</source>
        <translation>Bieżąca wartość Kv z nastawy zaworu</translation>
    </message>
    <message>
        <source>Start balancing by adjusting the flow of the valve</source>
        <translation>Rozpocznij równoważenie, regulując przepływ na zaworze</translation>
    </message>
    <message>
        <source>Stop measurement when flow value is correct</source>
        <translation>Zatrzymaj pomiar, gdy przepływ jest prawidłowy</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Ciśnienie</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Przepływ</translation>
    </message>
    <message>
        <source>Valve adjustment results</source>
        <translation>Wyniki nastawy zaworu</translation>
    </message>
    <message>
        <source>Enter results of valve adjustment</source>
        <translation>Wprowadź wyniki nastawy zaworu</translation>
    </message>
    <message>
        <source>Manual volume flow</source>
        <translation>Przepływ ręczny</translation>
    </message>
    <message>
        <source>Enter volume flow in [m³/h]</source>
        <translation>Wprowadź przepływ w [m³/h]</translation>
    </message>
    <message>
        <source>Kvs value not valid</source>
        <translation>Nieprawidłowa wartość Kvs</translation>
    </message>
    <message>
        <source>Please set a valid Kvs value before proceeding. Value must be greater than 0.</source>
        <translation>Przed kontynuacją ustaw prawidłową wartość Kvs. Wartość musi być większa od 0.</translation>
    </message>
    <message>
        <source>The valve catalogue could not be read: no valve can be chosen. Enter the Kvs value of the valve by hand.</source>
        <translation>Nie udało się odczytać katalogu zaworów: nie można wybrać zaworu. Wprowadź wartość Kvs zaworu ręcznie.</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Brak wyboru</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Brak wartości</translation>
    </message>
    <message>
        <source>Valve description</source>
        <translation>Opis zaworu</translation>
    </message>
    <message>
        <source>Manual flow value</source>
        <translation>Przepływ ręczny</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Wykonanie</translation>
    </message>
    <message>
        <source>Kvs value</source>
        <translation>Wartość Kvs</translation>
    </message>
    <message>
        <source>Min diff. pressure</source>
        <translation>Min. ciśn. różnicowe</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Nastawa</translation>
    </message>
</context>
<context>
    <name>Applet::HygieneFlushing</name>
    <message>
        <source>Hygiene Flushing</source>
        <translation>Płukanie higieniczne</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Enter a number greater than 0</source>
        <translation>Wprowadź liczbę większą od 0</translation>
    </message>
    <message>
        <source>Step 1: Measurement settings</source>
        <translation>Krok 1: Ustawienia pomiaru</translation>
    </message>
    <message>
        <source>Water line type</source>
        <translation>Rodzaj instalacji wodnej</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Tryb pomiaru</translation>
    </message>
    <message>
        <source>Maximum measurement volume [l]</source>
        <translation>Maksymalna objętość pomiaru [l]</translation>
    </message>
    <message>
        <source>Maximum measurement duration [s]</source>
        <translation>Maksymalny czas pomiaru [s]</translation>
    </message>
    <message>
        <source>Temperature range for constancy [K]</source>
        <translation>Zakres temperatury dla stałości [K]</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>Krok 2: Rozpocznij pomiar</translation>
    </message>
    <message>
        <source>Start hygiene flushing</source>
        <translation>Rozpocznij płukanie</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Tryb eksperta</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>Osiągnięto objętość pomiaru</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement volume has been reached</source>
        <translation>Pomiar zatrzymano, ponieważ osiągnięto wprowadzoną objętość pomiaru</translation>
    </message>
    <message>
        <source>Measurement duration reached</source>
        <translation>Osiągnięto czas pomiaru</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement duration has been reached</source>
        <translation>Pomiar zatrzymano, ponieważ osiągnięto wprowadzony czas pomiaru</translation>
    </message>
    <message>
        <source>Temperature constancy reached</source>
        <translation>Osiągnięto stałą temperaturę</translation>
    </message>
    <message>
        <source>Temperature constancy has been reached. Do you want to finish the measurement?</source>
        <translation>Osiągnięto stałą temperaturę. Czy zakończyć pomiar?</translation>
    </message>
    <message>
        <source>Measurement is invalid because valid volume cannot be determinated</source>
        <translation>Pomiar jest nieprawidłowy, ponieważ nie można określić prawidłowej objętości</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Strumień objętości</translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation>PWC (woda pitna zimna)</translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation>PWH (woda pitna ciepła)</translation>
    </message>
    <message>
        <source>NPW (non-potable water)</source>
        <translation>NPW (woda niepitna)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Objętość</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Temperature constancy</source>
        <translation>Stałość temperatury</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Informacje dodatkowe</translation>
    </message>
    <message>
        <source>Maximum volume</source>
        <translation>Objętość maksymalna</translation>
    </message>
    <message>
        <source>Maximum duration</source>
        <translation>Maksymalny czas</translation>
    </message>
    <message>
        <source>Maximum temperature difference</source>
        <translation>Maksymalna różnica temperatur</translation>
    </message>
</context>
<context>
    <name>Applet::LeakageRate</name>
    <message>
        <source>Leakage Rate Test</source>
        <translation>Pomiar wielkości wycieku</translation>
    </message>
    <message>
        <source>Start process</source>
        <translation>Rozpocznij proces</translation>
    </message>
    <message>
        <source>Confirm changes</source>
        <translation>Potwierdź zmiany</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>Zatrzymaj pomiar</translation>
    </message>
    <message>
        <source>Assume volume</source>
        <translation>Przyjmij objętość</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Odrzuć zmiany</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>Anuluj pomiar</translation>
    </message>
    <message>
        <source>Restart measurement</source>
        <translation>Uruchom pomiar ponownie</translation>
    </message>
    <message>
        <source>Enter your reference volume</source>
        <translation>Wprowadź objętość odniesienia</translation>
    </message>
    <message>
        <source>Change the line volume by removing the reference volume (carefully pull the syringe) and confirm</source>
        <translation>Zmień objętość przewodu, pobierając objętość odniesienia (ostrożnie odciągnij strzykawkę), i potwierdź</translation>
    </message>
    <message>
        <source>Wait for compensation time</source>
        <translation>Odczekaj czas wyrównania</translation>
    </message>
    <message>
        <source>Accept measurement or restart</source>
        <translation>Przyjmij pomiar lub uruchom ponownie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>For correct measurement a valid line volume is needed!</source>
        <translation>Do poprawnego pomiaru potrzebna jest prawidłowa objętość przewodu!</translation>
    </message>
    <message>
        <source>Stabilization phase started</source>
        <translation>Faza stabilizacji rozpoczęta</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Faza pomiaru rozpoczęta</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Faza pomiaru zakończona</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>Podczas fazy stabilizacji wystąpił błąd. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Podczas fazy pomiaru wystąpił błąd. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Volume determination ended</source>
        <translation>Określanie objętości zakończone</translation>
    </message>
    <message>
        <source>Volume determination is not possible! Pressure difference is too low.</source>
        <translation>Nie można określić objętości! Różnica ciśnień jest za mała.</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Ciśnienie</translation>
    </message>
    <message>
        <source>Volume determination</source>
        <translation>Określanie objętości</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Start pressure [hPa]</source>
        <translation>Ciśn. początkowe [hPa]</translation>
    </message>
    <message>
        <source>End pressure [hPa]</source>
        <translation>Ciśn. końcowe [hPa]</translation>
    </message>
    <message>
        <source>Determined gas line volume [l]</source>
        <translation>Określona objętość przewodu gazowego [l]</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Krok 1: Ustaw punkt zerowy</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Punkt zerowy</translation>
    </message>
    <message>
        <source>Open the impression valve on the measuring device before setting the zero point</source>
        <translation>Przed ustawieniem punktu zerowego otwórz zawór ciśnieniowy w przyrządzie pomiarowym</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Ustaw punkt zerowy, gdy na przyrząd pomiarowy nie działa ciśnienie</translation>
    </message>
    <message>
        <source>Step 2: Apply test pressure</source>
        <translation>Krok 2: Wytwórz ciśnienie próbne</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>Wybierz medium próbne</translation>
    </message>
    <message>
        <source>Choose operating pressure from list</source>
        <translation>Wybierz ciśnienie robocze z listy</translation>
    </message>
    <message>
        <source>Test pressure [hPa]</source>
        <translation>Ciśnienie próbne [hPa]</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>Podłącz przyrząd pomiarowy do badanej instalacji</translation>
    </message>
    <message>
        <source>Apply test pressure to system and start measurement</source>
        <translation>Wytwórz ciśnienie próbne w instalacji i rozpocznij pomiar</translation>
    </message>
    <message>
        <source>Step 3: Volume determination</source>
        <translation>Krok 3: Określanie objętości</translation>
    </message>
    <message>
        <source>Please choose between manual volume input or automatic volume determination of the gas line</source>
        <translation>Wybierz ręczne wprowadzenie objętości lub automatyczne określanie objętości przewodu gazowego</translation>
    </message>
    <message>
        <source>Manual volume input</source>
        <translation>Ręczne wprowadzenie objętości</translation>
    </message>
    <message>
        <source>Automatic volume determination</source>
        <translation>Automatyczne określanie objętości</translation>
    </message>
    <message>
        <source>Gas line volume [l]</source>
        <translation>Objętość przewodu gazowego [l]</translation>
    </message>
    <message>
        <source>Reference volume [ml]</source>
        <translation>Objętość odniesienia [ml]</translation>
    </message>
    <message>
        <source>Step 4: Measurement settings</source>
        <translation>Krok 4: Ustawienia pomiaru</translation>
    </message>
    <message>
        <source>After automatic volume determination add the formerly removed reference volume again to the line volume (carefully push the syringe)</source>
        <translation>Po automatycznym określeniu objętości dodaj z powrotem pobraną wcześniej objętość odniesienia do objętości przewodu (ostrożnie wciśnij strzykawkę)</translation>
    </message>
    <message>
        <source>Stabilization Time [min]</source>
        <translation>Czas stabilizacji [min]</translation>
    </message>
    <message>
        <source>Measurement Time [min]</source>
        <translation>Czas pomiaru [min]</translation>
    </message>
    <message>
        <source>Reference operating pressure [hPa]</source>
        <translation>Odniesieniowe ciśnienie robocze [hPa]</translation>
    </message>
    <message>
        <source>Step 5: Start measurement</source>
        <translation>Krok 5: Rozpocznij pomiar</translation>
    </message>
    <message>
        <source>Start leakage rate test</source>
        <translation>Rozpocznij pomiar wycieku</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Przygotowanie</translation>
    </message>
    <message>
        <source>Preparation data</source>
        <translation>Dane przygotowania</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilizacja</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Powietrze</translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation>Gaz ziemny</translation>
    </message>
    <message>
        <source>Unlimited usability</source>
        <translation>Nieograniczona przydatność do użytku</translation>
    </message>
    <message>
        <source>Reduced usability (check system within 4 weeks)</source>
        <translation>Ograniczona przydatność do użytku (sprawdź instalację w ciągu 4 tygodni)</translation>
    </message>
    <message>
        <source>No usability (system must be taken out of operation immediately)</source>
        <translation>Brak przydatności do użytku (instalację należy natychmiast wyłączyć z eksploatacji)</translation>
    </message>
    <message>
        <source>Start pressure</source>
        <translation>Ciśnienie początkowe</translation>
    </message>
    <message>
        <source>No result</source>
        <translation>Brak wyniku</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>Ciśnienie końcowe</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Informacje dodatkowe</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Medium próbne</translation>
    </message>
    <message>
        <source>Reference operating pressure</source>
        <translation>Odniesieniowe ciśnienie robocze</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>Czas stabilizacji</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Czas pomiaru</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>Maksymalny czas stabilizacji</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>Maksymalny czas pomiaru</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Brak wartości</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Wartość nieprawidłowa</translation>
    </message>
</context>
<context>
    <name>Applet::LoadTest</name>
    <message>
        <source>Load Test</source>
        <translation>Próba obciążeniowa</translation>
    </message>
</context>
<context>
    <name>Applet::NormativePressureTests</name>
    <message>
        <source>Normative pressure tests</source>
        <translation>Normowe próby ciśnieniowe</translation>
    </message>
    <message>
        <source>Pressure test preparations</source>
        <translation>Przygotowanie próby ciśnieniowej</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Enter a valid test pressure before starting.</source>
        <translation>Przed rozpoczęciem wprowadź prawidłowe ciśnienie próbne.</translation>
    </message>
    <message>
        <source>Before continuing apply selected test pressure to pressure system!</source>
        <translation>Przed kontynuacją wytwórz w układzie wybrane ciśnienie próbne!</translation>
    </message>
    <message>
        <source>%1 preparations</source>
        <translation>Przygotowanie: %1</translation>
    </message>
    <message>
        <source>nominal size</source>
        <translation>średnica nominalna</translation>
    </message>
    <message>
        <source>line material</source>
        <translation>materiał przewodu</translation>
    </message>
    <message>
        <source>pipelines</source>
        <translation>przewody</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Wybierz: %1</translation>
    </message>
    <message>
        <source>Before removing the hoses, carefully release the pressure in the system</source>
        <translation>Przed odłączeniem węży ostrożnie zredukuj ciśnienie w układzie</translation>
    </message>
    <message>
        <source>Field of usage</source>
        <translation>Zakres zastosowania</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Medium próbne</translation>
    </message>
    <message>
        <source>Operating pressure</source>
        <translation>Ciśnienie robocze</translation>
    </message>
    <message>
        <source>Select operating pressure</source>
        <translation>Wybierz ciśnienie robocze</translation>
    </message>
    <message>
        <source>Test pressure</source>
        <translation>Ciśnienie próbne</translation>
    </message>
    <message>
        <source>Default is</source>
        <translation>Domyślnie</translation>
    </message>
    <message>
        <source>enter valid value</source>
        <translation>wprowadź prawidłową wartość</translation>
    </message>
    <message>
        <source>value valid</source>
        <translation>wartość prawidłowa</translation>
    </message>
    <message>
        <source>Pressurize system with set test pressure: %1</source>
        <translation>Wytwórz w układzie ustawione ciśnienie próbne: %1</translation>
    </message>
    <message>
        <source>Start measurement after applying test pressure</source>
        <translation>Po wytworzeniu ciśnienia próbnego rozpocznij pomiar</translation>
    </message>
    <message>
        <source>Select field of usage</source>
        <translation>Wybierz zakres zastosowania</translation>
    </message>
    <message>
        <source>Select pressure test for %1</source>
        <translation>Wybierz próbę ciśnieniową dla %1</translation>
    </message>
    <message>
        <source>Device status</source>
        <translation>Stan urządzenia</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation>Gaz ziemny</translation>
    </message>
    <message>
        <source>Drinking water dry</source>
        <translation>Woda pitna – na sucho</translation>
    </message>
    <message>
        <source>Drinking water wet</source>
        <translation>Woda pitna – na mokro</translation>
    </message>
    <message>
        <source>Heating and cooling systems dry</source>
        <translation>Instalacje grzewcze i chłodnicze – na sucho</translation>
    </message>
    <message>
        <source>Heating and cooling systems wet</source>
        <translation>Instalacje grzewcze i chłodnicze – na mokro</translation>
    </message>
    <message>
        <source>Water pipe dry</source>
        <translation>Przewód wodny – na sucho</translation>
    </message>
    <message>
        <source>Water pipe wet</source>
        <translation>Przewód wodny – na mokro</translation>
    </message>
    <message>
        <source>LPG systems</source>
        <translation>Instalacje LPG</translation>
    </message>
    <message>
        <source>DVGW TRGI load test</source>
        <translation>DVGW TRGI próba obciążeniowa</translation>
    </message>
    <message>
        <source>DVGW TRGI tightness test</source>
        <translation>DVGW TRGI próba szczelności</translation>
    </message>
    <message>
        <source>SVGW-G2 pressure measurement</source>
        <translation>SVGW-G2 pomiar ciśnienia</translation>
    </message>
    <message>
        <source>ÖVGW-G K63 tightness test</source>
        <translation>ÖVGW-G K63 próba szczelności</translation>
    </message>
    <message>
        <source>ZVSHK tightness test dry</source>
        <translation>ZVSHK próba szczelności na sucho</translation>
    </message>
    <message>
        <source>ZVSHK load test dry</source>
        <translation>ZVSHK próba obciążeniowa na sucho</translation>
    </message>
    <message>
        <source>SVGW tightness test</source>
        <translation>SVGW próba szczelności</translation>
    </message>
    <message>
        <source>ZVSHK solidity test wet</source>
        <translation>ZVSHK próba wytrzymałości na mokro</translation>
    </message>
    <message>
        <source>ZVSHK tightness test wet</source>
        <translation>ZVSHK próba szczelności na mokro</translation>
    </message>
    <message>
        <source>SVGW solidity test</source>
        <translation>SVGW próba wytrzymałości</translation>
    </message>
    <message>
        <source>SVGW end test</source>
        <translation>SVGW próba końcowa</translation>
    </message>
    <message>
        <source>BTGA tightness test dry</source>
        <translation>BTGA próba szczelności na sucho</translation>
    </message>
    <message>
        <source>BTGA load test dry</source>
        <translation>BTGA próba obciążeniowa na sucho</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test dry</source>
        <translation>DIN EN 1264-4 próba szczelności na sucho</translation>
    </message>
    <message>
        <source>Suissetec tightness test</source>
        <translation>Suissetec próba szczelności</translation>
    </message>
    <message>
        <source>Suissetec solidity test</source>
        <translation>Suissetec próba wytrzymałości</translation>
    </message>
    <message>
        <source>BTGA load test wet</source>
        <translation>BTGA próba obciążeniowa na mokro</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test wet</source>
        <translation>DIN EN 1264-4 próba szczelności na mokro</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 load test dry</source>
        <translation>ÖN B 2531:2019 próba obciążeniowa na sucho</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 tightness test dry</source>
        <translation>ÖN B 2531:2019 próba szczelności na sucho</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 próba ciśnieniowa na mokro</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / EN 806-4:2010 próba ciśnieniowa na mokro</translation>
    </message>
    <message>
        <source>DVFG-TRF solidity test</source>
        <translation>DVFG-TRF próba wytrzymałości</translation>
    </message>
    <message>
        <source>DVFG-TRF tightness test</source>
        <translation>DVFG-TRF próba szczelności</translation>
    </message>
    <message>
        <source>air</source>
        <translation>powietrze</translation>
    </message>
    <message>
        <source>inert gas</source>
        <translation>gaz obojętny</translation>
    </message>
    <message>
        <source>water</source>
        <translation>woda</translation>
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
        <translation>Stal</translation>
    </message>
    <message>
        <source>PE</source>
        <translation>PE</translation>
    </message>
    <message>
        <source>Supply line per 1m³</source>
        <translation>Przewód zasilający na 1 m³</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (10 min)</source>
        <translation>Przyłącze &lt; 0,4 m³ (10 min)</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (60 min)</source>
        <translation>Przyłącze &lt; 0,4 m³ (60 min)</translation>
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
        <translation>ciśnienie robocze, maks. 6 bar</translation>
    </message>
    <message>
        <source>Metal, multilayer composite and PVC piping</source>
        <translation>Rurociągi z metalu, rur wielowarstwowych i PVC</translation>
    </message>
    <message>
        <source>PP, PE, PE-X, PB pipelines (as well as combined metal and multilayer composite pipelines)</source>
        <translation>Rurociągi z PP, PE, PE-X, PB (oraz rurociągi łączone z metalu i rur wielowarstwowych)</translation>
    </message>
    <message>
        <source>operating pressure</source>
        <translation>ciśnienie robocze</translation>
    </message>
    <message>
        <source>1.3 x max. operating pressure</source>
        <translation>1,3 x maks. ciśnienie robocze</translation>
    </message>
    <message>
        <source>Pipelines not buried</source>
        <translation>Przewody niezakopane w ziemi</translation>
    </message>
    <message>
        <source>Pipelines partially or completely buried</source>
        <translation>Przewody częściowo lub całkowicie zakopane w ziemi</translation>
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
        <translation>Spadek ciśnienia</translation>
    </message>
</context>
<context>
    <name>Applet::Pressure</name>
    <message>
        <source>Pressure</source>
        <translation>Ciśnienie</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Punkt zerowy</translation>
    </message>
</context>
<context>
    <name>Applet::ProjectManagementApplet</name>
    <message>
        <source>Project Management</source>
        <extracomment>Applet title</extracomment>
        <translation>Zarządzanie projektami</translation>
    </message>
</context>
<context>
    <name>Applet::Pyrovane</name>
    <message>
        <source>Water in device</source>
        <translation>Woda w urządzeniu</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>Do obudowy przyrządu pomiarowego dostała się woda. Wyślij przyrząd do najbliższego partnera serwisowego w celu sprawdzenia.</translation>
    </message>
    <message>
        <source>Pyrovane R2/R2x</source>
        <translation>Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Strumień objętości</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Brak wartości</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Objętość</translation>
    </message>
    <message>
        <source>Q-flow</source>
        <translation>Strumień ciepła</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Czas pomiaru</translation>
    </message>
    <message>
        <source>Temperature end</source>
        <translation>Temperatura końcowa</translation>
    </message>
    <message>
        <source>Temperature start</source>
        <translation>Temperatura początkowa</translation>
    </message>
</context>
<context>
    <name>Applet::QRCode</name>
    <message>
        <source>QR%1Code</source>
        <translation>Kod%1QR</translation>
    </message>
    <message>
        <source>QORBs®%1device</source>
        <translation>Urządzenie%1QORBs®</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Skaner</translation>
    </message>
    <message>
        <source>The camera scanner could not be loaded. Please install the program again.</source>
        <translation>Nie udało się wczytać skanera kamery. Zainstaluj program ponownie.</translation>
    </message>
    <message>
        <source>Hold the QR code of the measuring instrument in front of the camera.</source>
        <translation>Przytrzymaj kod QR przyrządu pomiarowego przed kamerą.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Fill in your reason for the service request</source>
        <translation>Wpisz powód zgłoszenia serwisowego</translation>
    </message>
    <message>
        <source>Share the information as pdf file</source>
        <translation>Udostępnij informacje jako plik PDF</translation>
    </message>
    <message>
        <source>Send the pdf file to your local service partner</source>
        <translation>Wyślij plik PDF do lokalnego partnera serwisowego</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>QORBs®%1device is not supported by this applet. Please use our app &quot;Tamvorin pulse&quot; instead.</source>
        <translation>Urządzenia%1QORBs® nie są obsługiwane przez ten aplet. Użyj zamiast tego naszej aplikacji &quot;Tamvorin pulse&quot;.</translation>
    </message>
    <message>
        <source>SkarVeth measurement devices are not supported by this applet. Please use our app &quot;Tamvorin link&quot; instead.</source>
        <translation>Przyrządy pomiarowe SkarVeth nie są obsługiwane przez ten aplet. Użyj zamiast tego naszej aplikacji &quot;Tamvorin link&quot;.</translation>
    </message>
    <message>
        <source>QR Code not compatible with this applet.</source>
        <translation>Kod QR nie jest zgodny z tym apletem.</translation>
    </message>
    <message>
        <source>QR Code error</source>
        <translation>Błąd kodu QR</translation>
    </message>
</context>
<context>
    <name>Applet::RemoteControl</name>
    <message>
        <source>Remote Control</source>
        <translation>Zdalne sterowanie</translation>
    </message>
</context>
<context>
    <name>Applet::Settings</name>
    <message>
        <source>Settings</source>
        <extracomment>Applet title</extracomment>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Service company values saved</source>
        <translation>Dane firmy serwisowej zapisane</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Firma serwisowa</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>Import/eksport bazy danych</translation>
    </message>
    <message>
        <source>Logo size and format</source>
        <translation>Rozmiar i format logo</translation>
    </message>
    <message>
        <source>Max. size: 45 x 11 mm (auto scale for bigger logos)</source>
        <translation>Maks. rozmiar: 45 x 11 mm (większe logo jest skalowane automatycznie)</translation>
    </message>
    <message>
        <source>Image formats: BMP, JPG, PNG</source>
        <translation>Formaty obrazów: BMP, JPG, PNG</translation>
    </message>
    <message>
        <source>The signature could not be saved; the signature saved before stays.</source>
        <translation>Nie udało się zapisać podpisu; pozostaje wcześniej zapisany podpis.</translation>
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
        <translation>Dane</translation>
    </message>
    <message>
        <source>graph data</source>
        <translation>dane wykresu</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Zapisano jako %1</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Data Console</source>
        <translation>Konsola danych</translation>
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
        <translation>Program pomiarowy</translation>
    </message>
</context>
<context>
    <name>Applet::Temperature</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>(T2 - T1)</source>
        <translation>(T2 - T1)</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Brak wartości</translation>
    </message>
</context>
<context>
    <name>Applet::TemperatureProfile</name>
    <message>
        <source>Temperature profile</source>
        <translation>Profil temperatury</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>The Pyrovane R2/R2x should be rinsed again with cold water from the previous tapping point after EVERY PWH measurement</source>
        <translation>Po KAŻDYM pomiarze PWH Pyrovane R2/R2x należy ponownie przepłukać zimną wodą z poprzedniego punktu poboru</translation>
    </message>
    <message>
        <source>Start conditions</source>
        <translation>Warunki początkowe</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>Ustaw Pyrovane R2/R2x pionowo pod punktem poboru</translation>
    </message>
    <message>
        <source>Slightly turn on the cold water at the tapping point and press the &quot;Start PWC measurement&quot; button to start the measurement.</source>
        <translation>Lekko odkręć zimną wodę w punkcie poboru i naciśnij przycisk „Rozpocznij pomiar PWC”, aby rozpocząć pomiar.</translation>
    </message>
    <message>
        <source>Alternatively, the power button on the Pyrovane R2/R2x can be used to start the measurement</source>
        <translation>Pomiar można też rozpocząć przyciskiem zasilania Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Then turn on the cold water fully at the tapping point</source>
        <translation>Następnie całkowicie odkręć zimną wodę w punkcie poboru</translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation>PWC (woda pitna zimna)</translation>
    </message>
    <message>
        <source>Start PWH</source>
        <translation>Start PWH</translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation>PWH (woda pitna ciepła)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>PWC measurement started</source>
        <translation>Pomiar PWC rozpoczęty</translation>
    </message>
    <message>
        <source>PWH measurement started</source>
        <translation>Pomiar PWH rozpoczęty</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Faza pomiaru zakończona</translation>
    </message>
    <message>
        <source>An error occured during cold water measurement. Please try again.</source>
        <translation>Podczas pomiaru zimnej wody wystąpił błąd. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>An error occured during hot water measurement. Please try again.</source>
        <translation>Podczas pomiaru ciepłej wody wystąpił błąd. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>Osiągnięto objętość pomiaru</translation>
    </message>
    <message>
        <source>5 liters have been reached</source>
        <translation>Osiągnięto 5 litrów</translation>
    </message>
    <message>
        <source>To start the PWH (hot water) measurement, slightly turn on the hot water and press the &quot;Start PWH measurement&quot; button</source>
        <translation>Aby rozpocząć pomiar PWH (ciepła woda), lekko odkręć ciepłą wodę i naciśnij przycisk „Rozpocznij pomiar PWH”</translation>
    </message>
    <message>
        <source>Alternatively, press the power button on the Pyrovane R2/R2x</source>
        <translation>Możesz też nacisnąć przycisk zasilania Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Then turn on the hot water fully at the tapping point</source>
        <translation>Następnie całkowicie odkręć ciepłą wodę w punkcie poboru</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>Uwaga: niebezpieczeństwo poparzenia wypływającą wodą</translation>
    </message>
    <message>
        <source>Press the &quot;Stop measurement&quot; button to end the measurement</source>
        <translation>Naciśnij przycisk „Zatrzymaj pomiar”, aby zakończyć pomiar</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Strumień objętości</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Cold water temperature</source>
        <translation>Temperatura wody zimnej</translation>
    </message>
    <message>
        <source>Hot water temperature</source>
        <translation>Temperatura wody ciepłej</translation>
    </message>
    <message>
        <source>Temperature at %1 l</source>
        <translation>Temperatura przy %1 l</translation>
    </message>
    <message>
        <source>Duration for %1 l</source>
        <translation>Czas dla %1 l</translation>
    </message>
    <message>
        <source>Temperature after 30s</source>
        <translation>Temperatura po 30 s</translation>
    </message>
</context>
<context>
    <name>Applet::ThermalDisinfection</name>
    <message>
        <source>Thermal disinfection</source>
        <translation>Dezynfekcja termiczna</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Step 1: Preparations</source>
        <translation>Krok 1: Przygotowanie</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>Ustaw Pyrovane R2/R2x pionowo pod punktem poboru</translation>
    </message>
    <message>
        <source>Turn the water tap on hot</source>
        <translation>Ustaw baterię na gorącą wodę</translation>
    </message>
    <message>
        <source>Turn on the hot water and start the measurement</source>
        <translation>Odkręć gorącą wodę i rozpocznij pomiar</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>Uwaga: niebezpieczeństwo poparzenia wypływającą wodą</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>Krok 2: Rozpocznij pomiar</translation>
    </message>
    <message>
        <source>Thermal disinfection requires a water temperature of 70 °C and a rinsing time of 3 minutes</source>
        <translation>Dezynfekcja termiczna wymaga temperatury wody 70 °C i czasu płukania 3 minuty</translation>
    </message>
    <message>
        <source>Start thermal disinfection</source>
        <translation>Rozpocznij dezynfekcję termiczną</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Strumień objętości</translation>
    </message>
    <message>
        <source>Thermal disinfection complete</source>
        <translation>Dezynfekcja termiczna zakończona</translation>
    </message>
    <message>
        <source>Thermal disinfection minimum duration has been reached. Do you want to finish the measurement?</source>
        <translation>Osiągnięto minimalny czas dezynfekcji termicznej. Czy zakończyć pomiar?</translation>
    </message>
    <message>
        <source>Water in device</source>
        <translation>Woda w urządzeniu</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>Do obudowy przyrządu pomiarowego dostała się woda. Wyślij przyrząd do najbliższego partnera serwisowego w celu sprawdzenia.</translation>
    </message>
    <message>
        <source>Duration from</source>
        <translation>Czas od</translation>
    </message>
</context>
<context>
    <name>Applet::Tightness</name>
    <message>
        <source>Stabilization phase started</source>
        <translation>Faza stabilizacji rozpoczęta</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Faza pomiaru rozpoczęta</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Faza pomiaru zakończona</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>Podczas fazy stabilizacji wystąpił błąd. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Podczas fazy pomiaru wystąpił błąd. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Tryb eksperta</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Ciśnienie</translation>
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
        <translation>Krok 1: Ustaw punkt zerowy</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Punkt zerowy</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Ustaw punkt zerowy, gdy na przyrząd pomiarowy nie działa ciśnienie</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>Krok 2: Ustawienia pomiaru</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>Wybierz medium próbne</translation>
    </message>
    <message>
        <source>Select line volume</source>
        <translation>Wybierz objętość przewodu</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>Czas stabilizacji</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Czas pomiaru</translation>
    </message>
    <message>
        <source>Allowed Pressure Loss</source>
        <translation>Dopuszczalny spadek ciśnienia</translation>
    </message>
    <message>
        <source>Step 3: Connect device to system</source>
        <translation>Krok 3: Podłącz urządzenie do instalacji</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>Podłącz przyrząd pomiarowy do badanej instalacji</translation>
    </message>
    <message>
        <source>Step 4: Pressurize</source>
        <translation>Krok 4: Wytwórz ciśnienie</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilizacja</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>Tightness Test</source>
        <translation>Próba szczelności</translation>
    </message>
    <message>
        <source>Select test object</source>
        <translation>Wybierz obiekt badany</translation>
    </message>
    <message>
        <source>Pressurize System and start measurement</source>
        <translation>Wytwórz ciśnienie w instalacji i rozpocznij pomiar</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Przygotowanie</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Informacje dodatkowe</translation>
    </message>
    <message>
        <source>Drinking water pipe</source>
        <translation>Przewód wody pitnej</translation>
    </message>
    <message>
        <source>Heating pipe</source>
        <translation>Przewód grzewczy</translation>
    </message>
    <message>
        <source>Underfloor heating</source>
        <translation>Ogrzewanie podłogowe</translation>
    </message>
    <message>
        <source>Gas pipe</source>
        <translation>Przewód gazowy</translation>
    </message>
    <message>
        <source>Oil pipe</source>
        <translation>Przewód olejowy</translation>
    </message>
    <message>
        <source>Sewage pipe</source>
        <translation>Przewód kanalizacyjny</translation>
    </message>
    <message>
        <source>Solar pipe</source>
        <translation>Przewód solarny</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Powietrze</translation>
    </message>
    <message>
        <source>Inert gas</source>
        <translation>Gaz obojętny</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Woda</translation>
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
        <translation>Ciśnienie początkowe</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>Ciśnienie końcowe</translation>
    </message>
    <message>
        <source>Line volume</source>
        <translation>Objętość przewodu</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Brak wartości</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>Maksymalny czas stabilizacji</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>Maksymalny czas pomiaru</translation>
    </message>
    <message>
        <source>Test object</source>
        <translation>Obiekt badany</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Medium próbne</translation>
    </message>
</context>
<context>
    <name>Applet::Tutorial</name>
    <message>
        <source>Back to overview</source>
        <translation>Powrót do przeglądu</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <extracomment>Applet title</extracomment>
        <translation>Samouczek</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Przegląd</translation>
    </message>
    <message>
        <source>Connect QORBs</source>
        <translation>Połącz QORBs</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>Zmień jednostkę</translation>
    </message>
    <message>
        <source>Share data</source>
        <translation>Udostępnij dane</translation>
    </message>
    <message>
        <source>For switching on, press and hold down for two seconds the multi-purpose key of the QORBs device.</source>
        <translation>Aby włączyć, naciśnij i przytrzymaj przez dwie sekundy klawisz wielofunkcyjny urządzenia QORBs.</translation>
    </message>
    <message>
        <source>The flashing blue LED indicates the search for a Bluetooth Smart connection.</source>
        <translation>Migająca niebieska dioda LED sygnalizuje wyszukiwanie połączenia Bluetooth Smart.</translation>
    </message>
    <message>
        <source>Choose your type of measurement device.</source>
        <translation>Wybierz rodzaj przyrządu pomiarowego.</translation>
    </message>
    <message>
        <source>Start search for the device. The QORBs must be on while the search is running.</source>
        <translation>Rozpocznij wyszukiwanie urządzenia. Podczas wyszukiwania QORBs musi być włączony.</translation>
    </message>
    <message>
        <source>Select the required QORBs. When the connection is established, the colour of the LED at the QORBs LED changes from blue to green.</source>
        <translation>Wybierz żądany QORBs. Po nawiązaniu połączenia dioda LED na QORBs zmienia kolor z niebieskiego na zielony.</translation>
    </message>
    <message>
        <source>Start the required measurement applet.</source>
        <translation>Uruchom żądany aplet pomiarowy.</translation>
    </message>
    <message>
        <source>To change the unit, select the menu &quot;Change units&quot;.</source>
        <translation>Aby zmienić jednostkę, wybierz menu &quot;Zmień jednostki&quot;.</translation>
    </message>
    <message>
        <source>Choose the required unit.</source>
        <translation>Wybierz żądaną jednostkę.</translation>
    </message>
    <message>
        <source>When you finished your measurement, switch to the &quot;Share&quot; page of your applet to share your measurement data.</source>
        <translation>Po zakończeniu pomiaru przejdź na stronę &quot;Udostępnij&quot; apletu, aby udostępnić dane pomiarowe.</translation>
    </message>
    <message>
        <source>On the &quot;Share&quot; page, you can open further sections to enter details of your company, your customer or the measurement location.</source>
        <translation>Na stronie &quot;Udostępnij&quot; możesz otworzyć kolejne sekcje, aby wprowadzić dane firmy, klienta lub miejsca pomiaru.</translation>
    </message>
    <message>
        <source>In the section &quot;Service Company&quot;, you can enter details of your company, add your company&apos;s logo and your own signature.</source>
        <translation>W sekcji &quot;Firma serwisowa&quot; możesz wprowadzić dane swojej firmy, dodać logo firmy i własny podpis.</translation>
    </message>
    <message>
        <source>In the sections &quot;Customer&quot; and &quot;Location&quot;, you can enter details of your customer and the measurement location.</source>
        <translation>W sekcjach &quot;Klient&quot; i &quot;Lokalizacja&quot; możesz wprowadzić dane klienta i miejsca pomiaru.</translation>
    </message>
    <message>
        <source>In the section &quot;Measurement&quot;, you can add a comment, ask for a customer signature before the final export or add an additional photo to your measurement report.</source>
        <translation>W sekcji &quot;Pomiar&quot; możesz dodać komentarz, poprosić klienta o podpis przed ostatecznym eksportem lub dodać zdjęcie do raportu z pomiaru.</translation>
    </message>
    <message>
        <source>Finally, press the &quot;Share&quot; button to create and share your report.</source>
        <translation>Na koniec naciśnij przycisk &quot;Udostępnij&quot;, aby utworzyć i udostępnić raport.</translation>
    </message>
</context>
<context>
    <name>Applet::WaterQuality</name>
    <message>
        <source>Water Quality</source>
        <extracomment>Applet title</extracomment>
        <translation>Jakość wody</translation>
    </message>
    <message>
        <source>Untreated water</source>
        <translation>Woda nieuzdatniona</translation>
    </message>
    <message>
        <source>Softened water</source>
        <translation>Woda zmiękczona</translation>
    </message>
    <message>
        <source>Demineralised water</source>
        <translation>Woda demineralizowana</translation>
    </message>
    <message>
        <source>pH increase</source>
        <translation>Podwyższenie pH</translation>
    </message>
    <message>
        <source>Chemical additives</source>
        <translation>Dodatki chemiczne</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Calibrated PTS value approaches the valid limit. The pH measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Skalibrowana wartość PTS zbliża się do granicy ważności. Pomiar pH może pokazywać zafałszowane wartości. Czy powtórzyć kalibrację?</translation>
    </message>
    <message>
        <source>Calibrated K-Factor low approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Skalibrowany współczynnik K (niski) zbliża się do granicy ważności. Pomiar EC może pokazywać zafałszowane wartości. Czy powtórzyć kalibrację?</translation>
    </message>
    <message>
        <source>Calibrated K-Factor high approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Skalibrowany współczynnik K (wysoki) zbliża się do granicy ważności. Pomiar EC może pokazywać zafałszowane wartości. Czy powtórzyć kalibrację?</translation>
    </message>
    <message>
        <source>PTS value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>Wartość PTS poza zakresem! Czujnik jest zużyty albo kalibracja się nie powiodła. Dla pewności skalibruj urządzenie ponownie.</translation>
    </message>
    <message>
        <source>K-Factor low is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>Współczynnik K (niski) poza zakresem! Czujnik jest zużyty albo kalibracja się nie powiodła. Dla pewności skalibruj urządzenie ponownie.</translation>
    </message>
    <message>
        <source>K-Factor high value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>Wartość współczynnika K (wysoki) poza zakresem! Czujnik jest zużyty albo kalibracja się nie powiodła. Dla pewności skalibruj urządzenie ponownie.</translation>
    </message>
    <message>
        <source>EC calibration value is completely outside the defined range! The measuring device must be reset to factory default. Please renew your calibration fluid before performing the next calibration after factory reset. If the error persists, the pH / EC sensor has been used up and must be replaced.</source>
        <translation>Wartość kalibracji EC jest całkowicie poza określonym zakresem! Przyrząd pomiarowy należy przywrócić do ustawień fabrycznych. Po przywróceniu wymień płyn kalibracyjny przed następną kalibracją. Jeśli błąd nie ustąpi, czujnik pH/EC jest zużyty i należy go wymienić.</translation>
    </message>
    <message>
        <source>calibration was not possible due to wrong calibration fluid. Please renew your calibration fluid before performing the next calibration. If the error persists, the pH/EC sensor has been used up and must be replaced.</source>
        <translation>kalibracja nie była możliwa z powodu niewłaściwego płynu kalibracyjnego. Wymień płyn kalibracyjny przed następną kalibracją. Jeśli błąd nie ustąpi, czujnik pH/EC jest zużyty i należy go wymienić.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>You cannot change operation mode! Calibration is in progress!</source>
        <translation>Nie można zmienić trybu pracy! Trwa kalibracja!</translation>
    </message>
    <message>
        <source>Calibration is not possible! Currently no %1 connected!</source>
        <translation>Kalibracja niemożliwa! Obecnie nie podłączono %1!</translation>
    </message>
    <message>
        <source>You cannot change mode! Operation is in progress!</source>
        <translation>Nie można zmienić trybu! Trwa operacja!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>%1 calibration ended with error! Try again.</source>
        <translation>Kalibracja %1 zakończona błędem! Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>prawidłowy</translation>
    </message>
    <message>
        <source>%1 calibration succesful!</source>
        <translation>Kalibracja %1 zakończona pomyślnie!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>ostrzeżenie</translation>
    </message>
    <message>
        <source>error</source>
        <translation>błąd</translation>
    </message>
    <message>
        <source>out of bounds</source>
        <translation>poza zakresem</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Current %1:</source>
        <translation>Bieżące %1:</translation>
    </message>
    <message>
        <source>EC calibration started</source>
        <translation>Kalibracja EC rozpoczęta</translation>
    </message>
    <message>
        <source>PH calibration started</source>
        <translation>Kalibracja pH rozpoczęta</translation>
    </message>
    <message>
        <source>EC calibration value stable</source>
        <translation>Wartość kalibracji EC stabilna</translation>
    </message>
    <message>
        <source>PH calibration value stable</source>
        <translation>Wartość kalibracji pH stabilna</translation>
    </message>
    <message>
        <source>EC calibration value unstable</source>
        <translation>Wartość kalibracji EC niestabilna</translation>
    </message>
    <message>
        <source>PH calibration value unstable</source>
        <translation>Wartość kalibracji pH niestabilna</translation>
    </message>
    <message>
        <source>For correct pH calibration calibrate now %1</source>
        <translation>Aby poprawnie skalibrować pH, skalibruj teraz %1</translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation>Błąd temperatury</translation>
    </message>
    <message>
        <source>%1 calibration ended with temperature error! All following %1 measurements will be uncorrect. Try calibration again.</source>
        <translation>Kalibracja %1 zakończona błędem temperatury! Wszystkie kolejne pomiary %1 będą nieprawidłowe. Powtórz kalibrację.</translation>
    </message>
    <message>
        <source>Fluid error</source>
        <translation>Błąd płynu</translation>
    </message>
    <message>
        <source>Sensor used up, please replace the sensor head.</source>
        <translation>Czujnik zużyty, wymień głowicę czujnika.</translation>
    </message>
    <message>
        <source>%1 PTS error</source>
        <translation>%1 błąd PTS</translation>
    </message>
    <message>
        <source>EC calibration ended</source>
        <translation>Kalibracja EC zakończona</translation>
    </message>
    <message>
        <source>pH calibration succesful</source>
        <translation>Kalibracja pH zakończona pomyślnie</translation>
    </message>
    <message>
        <source>%1 not calibrated</source>
        <translation>%1 nie skalibrowano</translation>
    </message>
    <message>
        <source>Please calibrate your %1 first before you use it for measurements.</source>
        <translation>Skalibruj urządzenie %1 przed użyciem go do pomiarów.</translation>
    </message>
    <message>
        <source>Manual hardness input required</source>
        <translation>Wymagane ręczne wprowadzenie twardości</translation>
    </message>
    <message>
        <source>Unknown error. Please start measurement again.</source>
        <translation>Nieznany błąd. Rozpocznij pomiar ponownie.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Tryb pomiaru</translation>
    </message>
    <message>
        <source>Calibration mode</source>
        <translation>Tryb kalibracji</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Tryb eksperta</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>Choose measurement mode</source>
        <translation>Wybierz tryb pomiaru</translation>
    </message>
    <message>
        <source>Choose calibration mode</source>
        <translation>Wybierz tryb kalibracji</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Twardość</translation>
    </message>
    <message>
        <source>Step 1: Prepare fluids for %1 calibration</source>
        <translation>Krok 1: Przygotuj płyny do kalibracji %1</translation>
    </message>
    <message>
        <source>Shake bottles containing buffer solution and %1 calibration solution before every usage</source>
        <translation>Przed każdym użyciem wstrząśnij butelkami z roztworem buforowym i roztworem kalibracyjnym %1</translation>
    </message>
    <message>
        <source>Fill buffer and %1 calibration solution into the plastic beakers</source>
        <translation>Wlej roztwór buforowy i roztwór kalibracyjny %1 do plastikowych zlewek</translation>
    </message>
    <message>
        <source>Close the bottles immediately after filling</source>
        <translation>Zamknij butelki natychmiast po napełnieniu</translation>
    </message>
    <message>
        <source>For an exact %1 calibration, the probe must be conditioned in the %1 calibration solution for approx. 4 minutes. Then renew the %1 calibration solution for the %1 calibration</source>
        <translation>Do dokładnej kalibracji %1 sondę należy kondycjonować w roztworze kalibracyjnym %1 przez ok. 4 minuty. Następnie wymień roztwór kalibracyjny %1 na potrzeby kalibracji %1</translation>
    </message>
    <message>
        <source>Conditioning progress</source>
        <translation>Postęp kondycjonowania</translation>
    </message>
    <message>
        <source>Step 2: Clean %1 before %2 calibration</source>
        <translation>Krok 2: Wyczyść %1 przed kalibracją %2</translation>
    </message>
    <message>
        <source>Clean the probe carefully by dipping it several times in the cleaning liquid supplied and then dry the probe with a cloth</source>
        <translation>Starannie wyczyść sondę, zanurzając ją kilkakrotnie w dołączonym płynie czyszczącym, a następnie osusz ją ściereczką</translation>
    </message>
    <message>
        <source>Step 3: Prepare %1 for %2 calibration</source>
        <translation>Krok 3: Przygotuj %1 do kalibracji %2</translation>
    </message>
    <message>
        <source>Place the probe holder on the supplied measuring cup</source>
        <translation>Umieść uchwyt sondy na dołączonym kubku pomiarowym</translation>
    </message>
    <message>
        <source>Dip the probe in the %1 calibration solution</source>
        <translation>Zanurz sondę w roztworze kalibracyjnym %1</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before calibration by quickly shaking the probe</source>
        <translation>Przed kalibracją usuń pęcherzyki powietrza z sondy, szybko nią potrząsając</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before calibration</source>
        <translation>przed kalibracją obejrzyj zanurzoną sondę przez przezroczystą zlewkę</translation>
    </message>
    <message>
        <source>Calibration progress</source>
        <translation>Postęp kalibracji</translation>
    </message>
    <message>
        <source>pH 10 calibration allowed</source>
        <translation>Kalibracja pH 10 dozwolona</translation>
    </message>
    <message>
        <source>Manual total hardness</source>
        <translation>Twardość całkowita ręcznie</translation>
    </message>
    <message>
        <source>Your selected water treatment is</source>
        <translation>Wybrane uzdatnianie wody:</translation>
    </message>
    <message>
        <source>To determine the total hardness, a sample must be titrated.</source>
        <translation>Aby określić twardość całkowitą, należy zmiareczkować próbkę.</translation>
    </message>
    <message>
        <source>Rinse the test tube thoroughly with the water to be tested</source>
        <translation>Dokładnie przepłucz probówkę badaną wodą</translation>
    </message>
    <message>
        <source>Fill the test tube up to the 5 ml mark</source>
        <translation>Napełnij probówkę do kreski 5 ml</translation>
    </message>
    <message>
        <source>Add the titration solution drop by drop</source>
        <translation>Dodawaj roztwór do miareczkowania kropla po kropli</translation>
    </message>
    <message>
        <source>The number of drops until the color changes corresponds to the total hardness in %1</source>
        <translation>Liczba kropli do zmiany barwy odpowiada twardości całkowitej w %1</translation>
    </message>
    <message>
        <source>Manual hardness %1</source>
        <translation>Twardość ręcznie %1</translation>
    </message>
    <message>
        <source>approaching limit</source>
        <translation>blisko granicy</translation>
    </message>
    <message>
        <source>not valid</source>
        <translation>nieprawidłowy</translation>
    </message>
    <message>
        <source>Calibration values</source>
        <translation>Wartości kalibracji</translation>
    </message>
    <message>
        <source>K-Factor low</source>
        <translation>Współczynnik K niski</translation>
    </message>
    <message>
        <source>K-Factor high</source>
        <translation>Współczynnik K wysoki</translation>
    </message>
    <message>
        <source>Percentage of Slope (PTS)</source>
        <translation>Nachylenie w procentach (PTS)</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>Ustawienia pomiaru</translation>
    </message>
    <message>
        <source>TDS Factor</source>
        <translation>Współczynnik TDS</translation>
    </message>
    <message>
        <source>Reference Temperature [°C]</source>
        <translation>Temperatura odniesienia [°C]</translation>
    </message>
    <message>
        <source>Temperature Coefficient</source>
        <translation>Współczynnik temperaturowy</translation>
    </message>
    <message>
        <source>Step 1: Clean %1 before %2 measurement</source>
        <translation>Krok 1: Wyczyść %1 przed pomiarem %2</translation>
    </message>
    <message>
        <source>For an exact EC measurement, the probe must be conditioned in the sample for approx. 4 minutes. Then renew the sample for the measurement</source>
        <translation>Do dokładnego pomiaru EC sondę należy kondycjonować w próbce przez ok. 4 minuty. Następnie wymień próbkę na potrzeby pomiaru</translation>
    </message>
    <message>
        <source>Step 2: Prepare %1 for %2 measurement</source>
        <translation>Krok 2: Przygotuj %1 do pomiaru %2</translation>
    </message>
    <message>
        <source>Dip the probe in the sample</source>
        <translation>Zanurz sondę w próbce</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before measurement by quickly shaking the probe</source>
        <translation>Przed pomiarem usuń pęcherzyki powietrza z sondy, szybko nią potrząsając</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before measurement</source>
        <translation>przed pomiarem obejrzyj zanurzoną sondę przez przezroczystą zlewkę</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Rozpocznij pomiar</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>Krok 3: Rozpocznij pomiar</translation>
    </message>
    <message>
        <source>Measurement duration will be 2 minutes: 1 minute EC, 1 minute pH</source>
        <translation>Pomiar potrwa 2 minuty: 1 minuta EC, 1 minuta pH</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute EC</source>
        <translation>Pomiar potrwa 1 minutę EC</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute pH</source>
        <translation>Pomiar potrwa 1 minutę pH</translation>
    </message>
    <message>
        <source>Choose water treatment</source>
        <translation>Wybierz uzdatnianie wody</translation>
    </message>
    <message>
        <source>Measurement progress</source>
        <translation>Postęp pomiaru</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Brak wartości</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Wartość nieprawidłowa</translation>
    </message>
    <message>
        <source>Water hardness (manual)</source>
        <translation>Twardość wody (ręcznie)</translation>
    </message>
    <message>
        <source>Water Quality additional information</source>
        <translation>Jakość wody – informacje dodatkowe</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Czas pomiaru</translation>
    </message>
    <message>
        <source>Water treatment</source>
        <translation>Uzdatnianie wody</translation>
    </message>
    <message>
        <source>TDS factor</source>
        <translation>Współczynnik TDS</translation>
    </message>
    <message>
        <source>Temperature coefficient</source>
        <translation>Współczynnik temperaturowy</translation>
    </message>
    <message>
        <source>Reference temperature</source>
        <translation>Temperatura odniesienia</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>QORBs®%1device</source>
        <translation>Urządzenie%1QORBs®</translation>
    </message>
    <message>
        <source>QORBs®%1module</source>
        <translation>Moduł%1QORBs®</translation>
    </message>
    <message>
        <source>Select your handle</source>
        <translation>Wybierz urządzenie ręczne</translation>
    </message>
    <message>
        <source>Choose your applet</source>
        <translation>Wybierz aplet</translation>
    </message>
</context>
<context>
    <name>Form::DeviceCustomerDbEntry</name>
    <message>
        <source>Entry name</source>
        <translation>Nazwa wpisu</translation>
    </message>
    <message>
        <source>Sub tag 1</source>
        <translation>Pole podrzędne 1</translation>
    </message>
    <message>
        <source>Sub tag 2</source>
        <translation>Pole podrzędne 2</translation>
    </message>
    <message>
        <source>Sub tag 3</source>
        <translation>Pole podrzędne 3</translation>
    </message>
    <message>
        <source>Sub tag 4</source>
        <translation>Pole podrzędne 4</translation>
    </message>
    <message>
        <source>Sub tag 5</source>
        <translation>Pole podrzędne 5</translation>
    </message>
    <message>
        <source>Sub tag 6</source>
        <translation>Pole podrzędne 6</translation>
    </message>
    <message>
        <source>Sub tag 7</source>
        <translation>Pole podrzędne 7</translation>
    </message>
    <message>
        <source>The instrument does not allow &quot;;&quot;</source>
        <translation>Przyrząd nie dopuszcza znaku &quot;;&quot;</translation>
    </message>
    <message>
        <source>The instrument does not allow line breaks</source>
        <translation>Przyrząd nie dopuszcza podziałów wiersza</translation>
    </message>
    <message>
        <source>Selected database entry</source>
        <translation>Wybrany wpis bazy danych</translation>
    </message>
</context>
<context>
    <name>Form::Lsp</name>
    <message>
        <source>Functional test of limit switch</source>
        <translation>Test działania czujnika granicznego</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Select product</source>
        <translation>Wybierz produkt</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Indywidualny</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Limit switch chain</source>
        <translation>Łańcuch czujników granicznych</translation>
    </message>
    <message>
        <source>Limit switch chain yes / no</source>
        <translation>Łańcuch czujników granicznych tak / nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Setting dimension E in mm (in the tank)</source>
        <translation>Wymiar nastawczy E w mm (w zbiorniku)</translation>
    </message>
    <message>
        <source>Control dimension Ye in mm (above the tank)</source>
        <translation>Wymiar kontrolny Ye w mm (nad zbiornikiem)</translation>
    </message>
    <message>
        <source>Setting dimensions</source>
        <translation>Wymiary nastawcze</translation>
    </message>
    <message>
        <source>Setting dimension X in mm (in the tank)</source>
        <translation>Wymiar nastawczy X w mm (w zbiorniku)</translation>
    </message>
    <message>
        <source>Control dimension Y in mm (above the tank)</source>
        <translation>Wymiar kontrolny Y w mm (nad zbiornikiem)</translation>
    </message>
    <message>
        <source>Limit switch check</source>
        <translation>Kontrola czujnika granicznego</translation>
    </message>
    <message>
        <source>Manufacturer / Type</source>
        <translation>Producent / typ</translation>
    </message>
    <message>
        <source>Setting dimension X</source>
        <translation>Wymiar nastawczy X</translation>
    </message>
    <message>
        <source>Control dimension Y</source>
        <translation>Wymiar kontrolny Y</translation>
    </message>
    <message>
        <source>Setting dimension E</source>
        <translation>Wymiar nastawczy E</translation>
    </message>
    <message>
        <source>Control dimension Ye</source>
        <translation>Wymiar kontrolny Ye</translation>
    </message>
    <message>
        <source>electrical function test</source>
        <translation>elektryczny test działania</translation>
    </message>
    <message>
        <source>wet test</source>
        <translation>test na mokro</translation>
    </message>
</context>
<context>
    <name>InspectionSelectionDialog</name>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ProductPageLink</name>
    <message>
        <source>For more information about Pyrovane®</source>
        <translation>Więcej informacji o Pyrovane®</translation>
    </message>
    <message>
        <source>For more information about compatible pressure QORBs®</source>
        <translation>Więcej informacji o zgodnych ciśnieniowych QORBs®</translation>
    </message>
    <message>
        <source>For more information about compatible QORBs®</source>
        <translation>Więcej informacji o zgodnych QORBs®</translation>
    </message>
    <message>
        <source>Discover the possibilities with Pyrovane®</source>
        <translation>Poznaj możliwości Pyrovane®</translation>
    </message>
    <message>
        <source>Discover the World of QORBs® for professional line testing</source>
        <translation>Poznaj świat QORBs® do profesjonalnego badania instalacji</translation>
    </message>
    <message>
        <source>Discover the World of QORBs®</source>
        <translation>Poznaj świat QORBs®</translation>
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
        <translation>Zachowaj</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Zachowaj wszystko</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ta&amp;k dla wszystkich</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Ni&amp;e dla wszystkich</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Zignoruj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zresetuj</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
</context>
<context>
    <name>QrCodeOverlay</name>
    <message>
        <source>Scan barcode</source>
        <translation>Skanuj kod kreskowy</translation>
    </message>
</context>
<context>
    <name>RawDataView</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ActionType</name>
    <message>
        <source>Idle</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Resetowanie</translation>
    </message>
    <message>
        <source>Searching devices</source>
        <translation>Wyszukiwanie urządzeń</translation>
    </message>
    <message>
        <source>Connecting device</source>
        <translation>Łączenie z urządzeniem</translation>
    </message>
    <message>
        <source>Disconnecting device</source>
        <translation>Rozłączanie urządzenia</translation>
    </message>
    <message>
        <source>Writing serial data</source>
        <translation>Zapis danych szeregowych</translation>
    </message>
    <message>
        <source>Reading GATT data</source>
        <translation>Odczyt danych GATT</translation>
    </message>
    <message>
        <source>Writing GATT data</source>
        <translation>Zapis danych GATT</translation>
    </message>
    <message>
        <source>Writing GATT descriptor</source>
        <translation>Zapis deskryptora GATT</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>Nieznana akcja</translation>
    </message>
</context>
<context>
    <name>Tamvorin::Connection</name>
    <message numerus="yes">
        <source>Found %n device(s)</source>
        <translation>
            <numerusform>Znaleziono %n urządzenie</numerusform>
            <numerusform>Znaleziono %n urządzenia</numerusform>
            <numerusform>Znaleziono %n urządzeń</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBc</name>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>Błąd parowania Bluetooth %1</translation>
    </message>
    <message>
        <source>Bluetooth Service Discovery Error %1 (%2)</source>
        <translation>Błąd wykrywania usług Bluetooth %1 (%2)</translation>
    </message>
    <message>
        <source>Bluetooth Socket Error %1 (%2)</source>
        <translation>Błąd gniazda Bluetooth %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBle</name>
    <message>
        <source>BLE Controller Error %1 (%2)</source>
        <translation>Błąd kontrolera BLE %1 (%2)</translation>
    </message>
    <message>
        <source>BLE Service Error %1</source>
        <translation>Błąd usługi BLE %1</translation>
    </message>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>Błąd parowania Bluetooth %1</translation>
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
        <translation>Przełączenie w tryb poleceń nie powiodło się</translation>
    </message>
    <message>
        <source>Terminating connections failed</source>
        <translation>Zakończenie połączeń nie powiodło się</translation>
    </message>
    <message>
        <source>Invalid device address %1</source>
        <translation>Nieprawidłowy adres urządzenia %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionFile</name>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionSerial</name>
    <message>
        <source>Connection to %1 lost: %2</source>
        <translation>Utracono połączenie z %1: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionStaticData</name>
    <message>
        <source>Static Data</source>
        <translation>Dane statyczne</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionType</name>
    <message>
        <source>Unknown connection type</source>
        <translation>Nieznany rodzaj połączenia</translation>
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
        <translation>Bluetooth LE (dongle serwisowy)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Port szeregowy</translation>
    </message>
    <message>
        <source>Static Data</source>
        <translation>Dane statyczne</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ContactLabels</name>
    <message>
        <source>Contact name</source>
        <translation>Osoba kontaktowa</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Ulica</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>Nr domu</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Kod pocztowy</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Miejscowość</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Faks</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>WWW</translation>
    </message>
</context>
<context>
    <name>Tamvorin::CustomerCompany</name>
    <message>
        <source>Customer</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Nr klienta</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>Nr instalacji</translation>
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
        <translation>Pusty</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>brak wyjścia</translation>
    </message>
    <message>
        <source>german association of chimney sweeps</source>
        <translation>niemieckie stowarzyszenie kominiarzy</translation>
    </message>
    <message>
        <source>No M6150 device connected.</source>
        <translation>Nie podłączono przyrządu M6150.</translation>
    </message>
    <message>
        <source>Selected fuel is not supported.</source>
        <translation>Wybrane paliwo nie jest obsługiwane.</translation>
    </message>
    <message>
        <source>Selected measurement program is not supported.</source>
        <translation>Wybrany program pomiarowy nie jest obsługiwany.</translation>
    </message>
    <message>
        <source>The analyser data did not arrive within %1 ms.</source>
        <translation>Dane analizatora nie dotarły w ciągu %1 ms.</translation>
    </message>
    <message>
        <source>The analyser data could not be read: %1</source>
        <translation>Nie udało się odczytać danych analizatora: %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DesktopShareUtils</name>
    <message>
        <source>The file to save does not exist: %1</source>
        <translation>Plik do zapisania nie istnieje: %1</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 jest folderem.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Nie można odczytać pliku %1: %2</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1: %2</source>
        <translation>Nie można zapisać pliku jako %1: %2</translation>
    </message>
    <message>
        <source>No save dialog is available.</source>
        <translation>Okno dialogowe zapisu jest niedostępne.</translation>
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
        <translation>Ciśnienie</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Ciąg</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>różnica</translation>
    </message>
    <message>
        <source>Pressure-Start</source>
        <translation>Ciśnienie początkowe</translation>
    </message>
    <message>
        <source>Pressure-End</source>
        <translation>Ciśnienie końcowe</translation>
    </message>
    <message>
        <source>Pressure-Difference</source>
        <translation>Różnica ciśnień</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barometr</translation>
    </message>
    <message>
        <source>Valve-Start</source>
        <translation>Zawór początek</translation>
    </message>
    <message>
        <source>Valve-End</source>
        <translation>Zawór koniec</translation>
    </message>
    <message>
        <source>Valve-Difference</source>
        <translation>Zawór różnica</translation>
    </message>
    <message>
        <source>Operating-Pressure</source>
        <translation>Ciśnienie robocze</translation>
    </message>
    <message>
        <source>Pressure-Reference</source>
        <translation>Ciśnienie odniesienia</translation>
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
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Sensor ID 0</source>
        <translation>ID czujnika 0</translation>
    </message>
    <message>
        <source>Sensor ID 1</source>
        <translation>ID czujnika 1</translation>
    </message>
    <message>
        <source>Sensor ID 2</source>
        <translation>ID czujnika 2</translation>
    </message>
    <message>
        <source>Sensor ID 3</source>
        <translation>ID czujnika 3</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Numer modelu</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Hardware Revision</source>
        <translation>Wersja sprzętu</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Wersja firmware</translation>
    </message>
    <message>
        <source>Bootloader Revision</source>
        <translation>Wersja bootloadera</translation>
    </message>
    <message>
        <source>Battery status</source>
        <translation>Stan baterii</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Unit number</source>
        <translation>Numer urządzenia</translation>
    </message>
    <message>
        <source>Status1</source>
        <translation>Status 1</translation>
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
        <translation>Różnica temperatur</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Wilgotność względna</translation>
    </message>
    <message>
        <source>Absolute humidity</source>
        <translation>Wilgotność bezwzględna</translation>
    </message>
    <message>
        <source>Dew point</source>
        <translation>Punkt rosy</translation>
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
        <translation>CO odniesione</translation>
    </message>
    <message>
        <source>NO referenced</source>
        <translation>NO odniesione</translation>
    </message>
    <message>
        <source>NOx referenced</source>
        <translation>NOx odniesione</translation>
    </message>
    <message>
        <source>CO emission referenced</source>
        <translation>Emisja CO odniesiona</translation>
    </message>
    <message>
        <source>Efficiency Hi</source>
        <translation>Sprawność Hi</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Sprawność</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Strata kominowa</translation>
    </message>
    <message>
        <source>Excess air</source>
        <translation>Nadmiar powietrza</translation>
    </message>
    <message>
        <source>O2 reference</source>
        <translation>O2 odniesienia</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Paliwo</translation>
    </message>
    <message>
        <source>CO2 max (fuel parameter)</source>
        <translation>CO2 maks. (parametr paliwa)</translation>
    </message>
    <message>
        <source>HiHg (fuel parameter)</source>
        <translation>HiHg (parametr paliwa)</translation>
    </message>
    <message>
        <source>C (fuel parameter)</source>
        <translation>C (parametr paliwa)</translation>
    </message>
    <message>
        <source>D (fuel parameter)</source>
        <translation>D (parametr paliwa)</translation>
    </message>
    <message>
        <source>A2 (fuel parameter)</source>
        <translation>A2 (parametr paliwa)</translation>
    </message>
    <message>
        <source>B (fuel parameter)</source>
        <translation>B (parametr paliwa)</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Rodzaj pomiaru</translation>
    </message>
    <message>
        <source>Smoke number 1</source>
        <translation>Liczba sadzy 1</translation>
    </message>
    <message>
        <source>Smoke number 2</source>
        <translation>Liczba sadzy 2</translation>
    </message>
    <message>
        <source>Smoke number 3</source>
        <translation>Liczba sadzy 3</translation>
    </message>
    <message>
        <source>Oil residue</source>
        <translation>Pochodne oleju</translation>
    </message>
    <message>
        <source>Memory pointer</source>
        <translation>Miejsce w pamięci</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Typ urządzenia</translation>
    </message>
    <message>
        <source>Temperature boiler</source>
        <translation>Temperatura kotła</translation>
    </message>
    <message>
        <source>Temperature 1 min</source>
        <translation>Temperatura 1 min.</translation>
    </message>
    <message>
        <source>Temperature 1 max</source>
        <translation>Temperatura 1 maks.</translation>
    </message>
    <message>
        <source>Temperature 2 min</source>
        <translation>Temperatura 2 min.</translation>
    </message>
    <message>
        <source>Temperature 2 max</source>
        <translation>Temperatura 2 maks.</translation>
    </message>
    <message>
        <source>Pressure min</source>
        <translation>Ciśnienie min.</translation>
    </message>
    <message>
        <source>Pressure max</source>
        <translation>Ciśnienie maks.</translation>
    </message>
    <message>
        <source>Poissoness index Cenelec – GIC</source>
        <translation>Wskaźnik toksyczności Cenelec – GIC</translation>
    </message>
    <message>
        <source>Poissoness index Gastec – GIG</source>
        <translation>Wskaźnik toksyczności Gastec – GIG</translation>
    </message>
    <message>
        <source>QORB</source>
        <translation>QORB</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Prędkość przepływu</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Strumień objętości</translation>
    </message>
    <message>
        <source>CO cross-section</source>
        <translation>CO w przekroju</translation>
    </message>
    <message>
        <source>SO2 referenced</source>
        <translation>SO2 odniesione</translation>
    </message>
    <message>
        <source>Flow loss</source>
        <translation>Strata przepływu</translation>
    </message>
    <message>
        <source>Sheath loss</source>
        <translation>Strata przez obudowę</translation>
    </message>
    <message>
        <source>Extra loss</source>
        <translation>Strata dodatkowa</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Średnica</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Moc</translation>
    </message>
    <message>
        <source>O2 annular gap</source>
        <translation>O2 szczelina pierśc.</translation>
    </message>
    <message>
        <source>CO annular gap</source>
        <translation>CO szczelina pierśc.</translation>
    </message>
    <message>
        <source>Draft annular gap</source>
        <translation>Ciąg szczelina pierśc.</translation>
    </message>
    <message>
        <source>Temperature air annular gap</source>
        <translation>Temp. powietrza szczelina pierśc.</translation>
    </message>
    <message>
        <source>Dust emission referenced</source>
        <translation>Emisja pyłu odniesiona</translation>
    </message>
    <message>
        <source>Dust</source>
        <translation>Pył</translation>
    </message>
    <message>
        <source>Dust emission referenced uncertainty</source>
        <translation>Niepewność emisji pyłu odniesionej</translation>
    </message>
    <message>
        <source>CO emission referenced uncertainty</source>
        <translation>Niepewność emisji CO odniesionej</translation>
    </message>
    <message>
        <source>O2 mean value (30sec)</source>
        <translation>Wartość średnia O2 (30 s)</translation>
    </message>
    <message>
        <source>Ratio CO/CO2</source>
        <translation>Stosunek CO/CO2</translation>
    </message>
    <message>
        <source>NO2 referenced</source>
        <translation>NO2 odniesione</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Objętość</translation>
    </message>
    <message>
        <source>O2 mean value</source>
        <translation>Wartość średnia O2</translation>
    </message>
    <message>
        <source>CO mean value</source>
        <translation>Wartość średnia CO</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Heat quantity</source>
        <translation>Ilość ciepła</translation>
    </message>
    <message>
        <source>Heat flow</source>
        <translation>Strumień ciepła</translation>
    </message>
    <message>
        <source>Acceleration x-direction</source>
        <translation>Przyspieszenie w kierunku x</translation>
    </message>
    <message>
        <source>Acceleration y-direction</source>
        <translation>Przyspieszenie w kierunku y</translation>
    </message>
    <message>
        <source>Acceleration z-direction</source>
        <translation>Przyspieszenie w kierunku z</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Gas leakage</source>
        <translation>Wyciek gazu</translation>
    </message>
    <message>
        <source>Leakage rate</source>
        <translation>Wielkość wycieku</translation>
    </message>
    <message>
        <source>Leakage</source>
        <translation>Ilość wycieku</translation>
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
        <translation>Ciśnienie oleju</translation>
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
        <translation>Ciśnienie (tablica danych)</translation>
    </message>
    <message>
        <source>Efficiency net</source>
        <translation>Sprawność netto</translation>
    </message>
    <message>
        <source>Efficiency gross</source>
        <translation>Sprawność brutto</translation>
    </message>
    <message>
        <source>Efficiency Hs</source>
        <translation>Sprawność Hs</translation>
    </message>
    <message>
        <source>Efficiency Hs+</source>
        <translation>Sprawność Hs+</translation>
    </message>
    <message>
        <source>Settling time</source>
        <translation>Czas stabilizacji</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Czas pomiaru</translation>
    </message>
    <message>
        <source>Measurement medium</source>
        <translation>Medium próbne</translation>
    </message>
    <message>
        <source>Pipeline volume</source>
        <translation>Objętość przewodu</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Pressure sensor type</source>
        <translation>Typ czujnika ciśnienia</translation>
    </message>
    <message>
        <source>Sensor ID</source>
        <translation>ID czujnika</translation>
    </message>
    <message>
        <source>CO emission ref. minus uncertainty</source>
        <translation>Emisja CO odn. minus niepewność</translation>
    </message>
    <message>
        <source>Dust mean value</source>
        <translation>Wartość średnia pyłu</translation>
    </message>
    <message>
        <source>Dust emission ref. minus uncertainty</source>
        <translation>Emisja pyłu odn. minus niepewność</translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation>Przewodność elektryczna</translation>
    </message>
    <message>
        <source>Salinity</source>
        <translation>Zasolenie</translation>
    </message>
    <message>
        <source>Total dissolved solids – TDS</source>
        <translation>Substancje rozpuszczone – TDS</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>CO2 mean value</source>
        <translation>Wartość średnia CO2</translation>
    </message>
    <message>
        <source>NOx emission referenced</source>
        <translation>Emisja NOx odniesiona</translation>
    </message>
    <message>
        <source>NOx emission ref. uncertainty</source>
        <translation>Niepewność emisji NOx odn.</translation>
    </message>
    <message>
        <source>Device producer</source>
        <translation>Producent urządzenia</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Wersja firmware</translation>
    </message>
    <message>
        <source>Firmware release date</source>
        <translation>Data firmware</translation>
    </message>
    <message>
        <source>Factory ID</source>
        <translation>ID fabryczne</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Czas pracy</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Następny serwis</translation>
    </message>
    <message>
        <source>Leasing end</source>
        <translation>Koniec leasingu</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>MIN device ID</source>
        <translation>ID urządzenia MIN</translation>
    </message>
    <message>
        <source>QORBs sens serial</source>
        <translation>Nr seryjny QORBs sens</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Wersja bootloadera</translation>
    </message>
    <message>
        <source>Hardware revision</source>
        <translation>Wersja sprzętu</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>Dataset main entry</source>
        <translation>Rekord – wpis główny</translation>
    </message>
    <message>
        <source>Dataset sub entry 1</source>
        <translation>Rekord – wpis podrzędny 1</translation>
    </message>
    <message>
        <source>Dataset sub entry 2</source>
        <translation>Rekord – wpis podrzędny 2</translation>
    </message>
    <message>
        <source>Dataset sub entry 3</source>
        <translation>Rekord – wpis podrzędny 3</translation>
    </message>
    <message>
        <source>Dataset sub entry 4</source>
        <translation>Rekord – wpis podrzędny 4</translation>
    </message>
    <message>
        <source>Dataset sub entry 5</source>
        <translation>Rekord – wpis podrzędny 5</translation>
    </message>
    <message>
        <source>Dataset sub entry 6</source>
        <translation>Rekord – wpis podrzędny 6</translation>
    </message>
    <message>
        <source>Dataset sub entry 7</source>
        <translation>Rekord – wpis podrzędny 7</translation>
    </message>
    <message>
        <source>NO2 mean value</source>
        <translation>Wartość średnia NO2</translation>
    </message>
    <message>
        <source>NO mean value</source>
        <translation>Wartość średnia NO</translation>
    </message>
    <message>
        <source>Water hardness</source>
        <translation>Twardość wody</translation>
    </message>
    <message>
        <source>Losses uncertainty</source>
        <translation>Niepewność straty kominowej</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Prąd</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Napięcie</translation>
    </message>
    <message>
        <source>Heating time</source>
        <translation>Czas nagrzewania</translation>
    </message>
    <message>
        <source>Switch-off time</source>
        <translation>Czas wyłączenia</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Rezystancja</translation>
    </message>
    <message>
        <source>Electrical power</source>
        <translation>Moc elektryczna</translation>
    </message>
    <message>
        <source>Pitot factor</source>
        <translation>Współczynnik Pitota</translation>
    </message>
    <message>
        <source>Pressure difference</source>
        <translation>Różnica ciśnień</translation>
    </message>
    <message>
        <source>TDS</source>
        <translation>TDS</translation>
    </message>
    <message>
        <source>min value</source>
        <translation>wartość min.</translation>
    </message>
    <message>
        <source>max value</source>
        <translation>wartość maks.</translation>
    </message>
    <message>
        <source>avg value</source>
        <translation>wartość średnia</translation>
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
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Wersja firmware</translation>
    </message>
    <message>
        <source>Firmware date</source>
        <translation>Data firmware</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Nr seryjny</translation>
    </message>
    <message>
        <source>Fabrication number</source>
        <translation>Numer fabryczny</translation>
    </message>
    <message>
        <source>HW version</source>
        <translation>Wersja HW</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Wersja bootloadera</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceMemory</name>
    <message>
        <source>The customer database &quot;%1&quot; cannot be written: %2</source>
        <translation>Nie można zapisać bazy klientów „%1”: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>Nie można utworzyć folderu „%1”.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Folder „%1” nie istnieje.</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be read.</source>
        <translation>Nie można odczytać bazy klientów „%1”.</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: the file is damaged.</source>
        <translation>Blok pamięci „%1” nie jest wymieniony: plik jest uszkodzony.</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: %2</source>
        <translation>Blok pamięci „%1” nie jest wymieniony: %2</translation>
    </message>
    <message>
        <source>A measurement of the memory block &quot;%1&quot; is not listed: %2</source>
        <translation>Pomiar z bloku pamięci „%1” nie jest wymieniony: %2</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be kept as &quot;%2&quot;; nothing was written.</source>
        <translation>Nie można zachować bazy klientów „%1” jako „%2”; nic nie zostało zapisane.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceSettings</name>
    <message>
        <source>The saved device settings could not be read (%1). The default settings are used; the unreadable file was kept as %2.</source>
        <translation>Nie udało się odczytać zapisanych ustawień urządzenia (%1). Używane są ustawienia domyślne; nieczytelny plik zachowano jako %2.</translation>
    </message>
    <message>
        <source>The saved validation values do not fit the validation table and were replaced by the defaults; the previous file was kept as %1.</source>
        <translation>Zapisane wartości walidacji nie pasują do tabeli walidacji i zostały zastąpione wartościami domyślnymi; poprzedni plik zachowano jako %1.</translation>
    </message>
    <message>
        <source>the application data folder is not set up</source>
        <translation>folder danych aplikacji nie jest skonfigurowany</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Nie udało się zapisać %1: %2</translation>
    </message>
    <message>
        <source>Could not keep a copy of %1 as %2</source>
        <translation>Nie udało się zachować kopii %1 jako %2</translation>
    </message>
    <message>
        <source>The saved device settings are not fit for use: %1. The default settings are used with the entries that fit; the previous file was kept as %2.</source>
        <translation>Zapisane ustawienia urządzenia nie nadają się do użytku: %1. Używane są ustawienia domyślne z pasującymi wpisami; poprzedni plik zachowano jako %2.</translation>
    </message>
    <message>
        <source>The device settings hold no entry &quot;%1&quot;; the values were not stored.</source>
        <translation>Ustawienia urządzenia nie zawierają wpisu „%1”; wartości nie zostały zapisane.</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is missing</source>
        <translation>brak wpisu „%1”</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is there %2 times</source>
        <translation>wpis „%1” występuje %2 razy</translation>
    </message>
    <message>
        <source>the number of the user fuel &quot;%1&quot; is not 1 to 6</source>
        <translation>numer paliwa użytkownika „%1” nie mieści się w zakresie 1–6</translation>
    </message>
    <message>
        <source>the user fuel &quot;%1&quot; has an unknown fuel type</source>
        <translation>paliwo użytkownika „%1” ma nieznany rodzaj paliwa</translation>
    </message>
    <message>
        <source>the service place is not a number of up to five digits</source>
        <translation>numer punktu serwisowego nie jest liczbą o najwyżej pięciu cyfrach</translation>
    </message>
</context>
<context>
    <name>Tamvorin::Dongle</name>
    <message>
        <source>Dongle already connected</source>
        <translation>Dongle jest już podłączony</translation>
    </message>
    <message>
        <source>Can&apos;t connect to dongle</source>
        <translation>Nie można połączyć się z dongle</translation>
    </message>
    <message>
        <source>Connected to dongle</source>
        <translation>Połączono z dongle</translation>
    </message>
    <message>
        <source>Dongle not connected</source>
        <translation>Dongle nie jest podłączony</translation>
    </message>
    <message>
        <source>Can&apos;t disconnect from dongle</source>
        <translation>Nie można odłączyć się od dongle</translation>
    </message>
    <message>
        <source>Disconnected from dongle</source>
        <translation>Odłączono od dongle</translation>
    </message>
    <message>
        <source>Can&apos;t write to dongle, dongle not connected</source>
        <translation>Nie można zapisać do dongle, dongle nie jest podłączony</translation>
    </message>
    <message>
        <source>Writing to dongle failed</source>
        <translation>Zapis do dongle nie powiódł się</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ErrorType</name>
    <message>
        <source>No error</source>
        <translation>Brak błędu</translation>
    </message>
    <message>
        <source>Access to local adapter not possible</source>
        <translation>Brak dostępu do lokalnego adaptera</translation>
    </message>
    <message>
        <source>Access to device not possible</source>
        <translation>Brak dostępu do urządzenia</translation>
    </message>
    <message>
        <source>Received invalid data</source>
        <translation>Odebrano nieprawidłowe dane</translation>
    </message>
    <message>
        <source>There is already a connected device</source>
        <translation>Urządzenie jest już podłączone</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Urządzenie niepodłączone</translation>
    </message>
    <message>
        <source>Interruption requested</source>
        <translation>Zażądano przerwania</translation>
    </message>
    <message>
        <source>Not implemented</source>
        <translation>Nie zaimplementowano</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Przekroczenie czasu</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>Tamvorin::FileWrite</name>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
</context>
<context>
    <name>Tamvorin::FuelNames</name>
    <message>
        <source>No. 2 Oil</source>
        <translation>Olej opałowy lekki</translation>
    </message>
</context>
<context>
    <name>Tamvorin::GenericLabels</name>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Zdjęcie</translation>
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
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>Customer signature</source>
        <translation>Podpis klienta</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Wynik badania</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LocationLabels</name>
    <message>
        <source>Building</source>
        <translation>Budynek</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Piętro</translation>
    </message>
    <message>
        <source>Apartment</source>
        <translation>Mieszkanie</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Pomieszczenie</translation>
    </message>
    <message>
        <source>Heat generator</source>
        <translation>Źródło ciepła</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Informacje dodatkowe</translation>
    </message>
    <message>
        <source>Location specific comment</source>
        <translation>Komentarz do lokalizacji</translation>
    </message>
    <message>
        <source>Picture of Location</source>
        <translation>Zdjęcie lokalizacji</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Measuring point</source>
        <translation>Punkt pomiarowy</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggedDataImportTask</name>
    <message>
        <source>Can&apos;t read file %1.</source>
        <translation>Nie można odczytać pliku %1.</translation>
    </message>
    <message>
        <source>File %1 has unexpected file format.</source>
        <translation>Plik %1 ma nieoczekiwany format.</translation>
    </message>
    <message>
        <source>File %1 has unknown file format.</source>
        <translation>Plik %1 ma nieznany format.</translation>
    </message>
    <message>
        <source>The link file of %1 ends early; the log processes after its end are not listed.</source>
        <translation>Plik łączy %1 kończy się przedwcześnie; rejestracje po jego końcu nie są wymienione.</translation>
    </message>
    <message>
        <source>The file %1 ends early; only its readable part is shown.</source>
        <translation>Plik %1 kończy się przedwcześnie; wyświetlana jest tylko jego czytelna część.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfig</name>
    <message>
        <source>No configuration is chosen.</source>
        <translation>Nie wybrano konfiguracji.</translation>
    </message>
    <message>
        <source>Give the configuration a name before saving it.</source>
        <translation>Przed zapisaniem nadaj konfiguracji nazwę.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfigApplication</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Alert on higher value</source>
        <translation>Alarm przy wyższej wartości</translation>
    </message>
    <message>
        <source>Alert on lower value</source>
        <translation>Alarm przy niższej wartości</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Automatic on selected date / time</source>
        <translation>Automatycznie o wybranej dacie / godzinie</translation>
    </message>
    <message>
        <source>Automatic on higher value</source>
        <translation>Automatycznie przy wyższej wartości</translation>
    </message>
    <message>
        <source>Automatic on lower value</source>
        <translation>Automatycznie przy niższej wartości</translation>
    </message>
    <message>
        <source>Automatic after start duration</source>
        <translation>Automatycznie po opóźnieniu startu</translation>
    </message>
    <message>
        <source>Automatic after duration</source>
        <translation>Automatycznie po czasie</translation>
    </message>
    <message>
        <source>Storage full</source>
        <translation>Pamięć pełna</translation>
    </message>
    <message>
        <source>Ring buffer</source>
        <translation>Bufor pierścieniowy</translation>
    </message>
    <message>
        <source>Low power</source>
        <translation>Tryb oszczędny</translation>
    </message>
    <message>
        <source>Normal power</source>
        <translation>Praca normalna</translation>
    </message>
    <message>
        <source>With sound</source>
        <translation>Z dźwiękiem</translation>
    </message>
    <message>
        <source>No sound</source>
        <translation>Bez dźwięku</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfigExport</name>
    <message>
        <source>The profile has no sensor module.</source>
        <translation>Profil nie ma przypisanego modułu czujnika.</translation>
    </message>
    <message>
        <source>The profile name must not contain &quot;=&quot;, &quot;;&quot; or a line break.</source>
        <translation>Nazwa profilu nie może zawierać &quot;=&quot;, &quot;;&quot; ani podziału wiersza.</translation>
    </message>
    <message>
        <source>The start trigger needs a date and time.</source>
        <translation>Wyzwalacz startu wymaga daty i godziny.</translation>
    </message>
    <message>
        <source>The start trigger needs a measured value.</source>
        <translation>Wyzwalacz startu wymaga wartości zmierzonej.</translation>
    </message>
    <message>
        <source>The stop trigger needs a date and time.</source>
        <translation>Wyzwalacz stopu wymaga daty i godziny.</translation>
    </message>
    <message>
        <source>The stop trigger needs a measured value.</source>
        <translation>Wyzwalacz stopu wymaga wartości zmierzonej.</translation>
    </message>
    <message>
        <source>No logger storage is connected.</source>
        <translation>Nie podłączono pamięci rejestratora.</translation>
    </message>
    <message>
        <source>No profile is chosen.</source>
        <translation>Nie wybrano profilu.</translation>
    </message>
    <message>
        <source>The profile has no valid number.</source>
        <translation>Profil nie ma prawidłowego numeru.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Nie udało się utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>The profile could not be written to %1: %2</source>
        <translation>Nie udało się zapisać profilu do %1: %2</translation>
    </message>
    <message>
        <source>The profile has no sensor module or no valid number.</source>
        <translation>Profil nie ma modułu czujnika lub prawidłowego numeru.</translation>
    </message>
    <message>
        <source>The folder %1 could not be deleted.</source>
        <translation>Nie udało się usunąć folderu %1.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerExportCsvTask</name>
    <message>
        <source>No file name was given.</source>
        <translation>Nie podano nazwy pliku.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Folder %1 nie istnieje.</translation>
    </message>
    <message>
        <source>The CSV file %1 could not be written: %2</source>
        <translation>Nie udało się zapisać pliku CSV %1: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerStorage</name>
    <message>
        <source>The link file %1 cannot be read.</source>
        <translation>Nie można odczytać pliku łączy %1.</translation>
    </message>
    <message>
        <source>The logged files %1 cannot be removed.</source>
        <translation>Nie można usunąć plików rejestracji %1.</translation>
    </message>
    <message>
        <source>The link file %1 is read-only.</source>
        <translation>Plik łączy %1 jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>The link file %1 cannot be written: %2</source>
        <translation>Nie można zapisać pliku łączy %1: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::M6150MeasurementApplication</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Pamięć</translation>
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
        <translation>Próba obciążeniowa</translation>
    </message>
    <message>
        <source>Pitot Measurement</source>
        <translation>Pomiar rurką Pitota</translation>
    </message>
    <message>
        <source>Leakage Rate Measurement</source>
        <translation>Pomiar wielkości wycieku</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Leakproofing Test</source>
        <translation>Próba szczelności</translation>
    </message>
    <message>
        <source>Fluegas</source>
        <translation>Spaliny</translation>
    </message>
    <message>
        <source>Paddle Wheel</source>
        <translation>Wiatraczek</translation>
    </message>
    <message>
        <source>Pressure Measurement</source>
        <translation>Pomiar ciśnienia</translation>
    </message>
    <message>
        <source>Pressure Loss</source>
        <translation>Spadek ciśnienia</translation>
    </message>
    <message>
        <source>Zephlon Actual Value</source>
        <translation>Zephlon wartość rzeczywista</translation>
    </message>
    <message>
        <source>Temperature Measurement</source>
        <translation>Pomiar temperatury</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Zephlon Interval Measurement</source>
        <translation>Zephlon pomiar interwałowy</translation>
    </message>
    <message>
        <source>CO Ambient Measurement</source>
        <translation>Pomiar CO w otoczeniu</translation>
    </message>
    <message>
        <source>BImSchV Measurement</source>
        <translation>Pomiar BImSchV</translation>
    </message>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>Wykrywanie wycieku gazu</translation>
    </message>
    <message>
        <source>Draft Measurement</source>
        <translation>Pomiar ciągu</translation>
    </message>
    <message>
        <source>O2/CO Measurement</source>
        <translation>Pomiar O2/CO</translation>
    </message>
    <message>
        <source>Legionella Measurement</source>
        <translation>Pomiar Legionelli</translation>
    </message>
    <message>
        <source>Gaspressure Measurement</source>
        <translation>Pomiar ciśnienia gazu</translation>
    </message>
    <message>
        <source>Boiler Calorimetry</source>
        <translation>Kalorymetria kotła</translation>
    </message>
    <message>
        <source>Sensor Tag</source>
        <translation>Sensor Tag</translation>
    </message>
    <message>
        <source>Leakage Measurement</source>
        <translation>Pomiar wycieku</translation>
    </message>
    <message>
        <source>UNI 10389 Average</source>
        <translation>UNI 10389 średnia</translation>
    </message>
    <message>
        <source>Dust Measurement</source>
        <translation>Pomiar pyłu</translation>
    </message>
    <message>
        <source>OENORM</source>
        <translation>ÖNORM</translation>
    </message>
    <message>
        <source>Exhaustcheck Measurement</source>
        <translation>Kontrola drogi spalin</translation>
    </message>
    <message>
        <source>Dust-Classify Measurement</source>
        <translation>Klasyfikacja pyłu</translation>
    </message>
    <message>
        <source>Ventilation Loss</source>
        <translation>Strata wentylacyjna</translation>
    </message>
    <message>
        <source>4-Pa Test</source>
        <translation>Test 4 Pa</translation>
    </message>
    <message>
        <source>CO Decret</source>
        <translation>Dekret CO</translation>
    </message>
    <message>
        <source>Surface Losses</source>
        <translation>Straty powierzchniowe</translation>
    </message>
    <message>
        <source>Qorbs Switcher</source>
        <translation>Przełącznik QORBs</translation>
    </message>
    <message>
        <source>VOC Measurement</source>
        <translation>Pomiar VOC</translation>
    </message>
    <message>
        <source>Humidity Measurement</source>
        <translation>Pomiar wilgotności</translation>
    </message>
    <message>
        <source>Swiss METAS Measurement</source>
        <translation>Pomiar szwajcarski METAS</translation>
    </message>
    <message>
        <source>Differential Temperature Measurement</source>
        <translation>Pomiar różnicy temperatur</translation>
    </message>
    <message>
        <source>CO2 Ambient Measurement</source>
        <translation>Pomiar CO2 w otoczeniu</translation>
    </message>
    <message>
        <source>EC/pH Measurement</source>
        <translation>Pomiar przewodności/pH</translation>
    </message>
    <message>
        <source>KORVASTACK R2 Measurement</source>
        <translation>Pomiar KORVASTACK R2</translation>
    </message>
    <message>
        <source>44. BImSchV Measurement</source>
        <translation>Pomiar wg 44. BImSchV</translation>
    </message>
    <message>
        <source>Fluegas measurement with mean values</source>
        <translation>Pomiar spalin z wartościami średnimi</translation>
    </message>
    <message>
        <source>Anode test</source>
        <translation>Test anody</translation>
    </message>
    <message>
        <source>Bacterial load measurement</source>
        <translation>Pomiar skażenia bakteryjnego</translation>
    </message>
    <message>
        <source>Refrigerant leakage measurement</source>
        <translation>Wykrywanie wycieku czynnika chłodniczego</translation>
    </message>
    <message>
        <source>UNI 10389-2</source>
        <translation>UNI 10389-2</translation>
    </message>
    <message>
        <source>Cisternax measurement</source>
        <translation>Pomiar Cisternax</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Combined measurement</source>
        <translation>Pomiar łączony</translation>
    </message>
    <message>
        <source>External Sensor</source>
        <translation>Czujnik zewnętrzny</translation>
    </message>
</context>
<context>
    <name>Tamvorin::PdfReportRun</name>
    <message>
        <source>The reports folder %1 cannot be created.</source>
        <translation>Nie można utworzyć folderu raportów %1.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ProjectManagement</name>
    <message>
        <source>Order</source>
        <translation>Zlecenie</translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsFirmwareUpdater</name>
    <message>
        <source>The firmware file cannot be read.</source>
        <translation>Nie można odczytać pliku firmware.</translation>
    </message>
    <message>
        <source>The firmware file is too large for a sensor module (%1 bytes, at most %2).</source>
        <translation>Plik firmware jest za duży dla modułu czujnika (%1 bajtów, najwyżej %2).</translation>
    </message>
    <message>
        <source>The firmware file is empty.</source>
        <translation>Plik firmware jest pusty.</translation>
    </message>
    <message>
        <source>Starting firmware update</source>
        <translation>Rozpoczynanie aktualizacji firmware</translation>
    </message>
    <message>
        <source>Sending firmware data</source>
        <translation>Wysyłanie danych firmware</translation>
    </message>
    <message>
        <source>Firmware verification</source>
        <translation>Weryfikacja firmware</translation>
    </message>
    <message>
        <source>Firmware update complete</source>
        <translation>Aktualizacja firmware zakończona</translation>
    </message>
    <message>
        <source>Firmware update aborted</source>
        <translation>Aktualizacja firmware przerwana</translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsSensorStatusDescription</name>
    <message>
        <source>No Data</source>
        <translation>Brak danych</translation>
    </message>
    <message>
        <source>Data OK</source>
        <translation>Dane OK</translation>
    </message>
    <message>
        <source>AD Converter Error</source>
        <translation>Błąd przetwornika A/C</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Błąd komunikacji</translation>
    </message>
    <message>
        <source>Cable Defect</source>
        <translation>Uszkodzony kabel</translation>
    </message>
    <message>
        <source>Cable Shortened</source>
        <translation>Zwarcie kabla</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Brak wartości</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Nagrzewanie</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Przepełnienie</translation>
    </message>
    <message>
        <source>Underflow</source>
        <translation>Niedomiar</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Poza zakresem pomiarowym</translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation>Niski stan baterii</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>Status %1</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Błąd %1</translation>
    </message>
    <message>
        <source>Tilt angle</source>
        <translation>Kąt nachylenia</translation>
    </message>
    <message>
        <source>Tilt Angle Error</source>
        <translation>Błąd kąta nachylenia</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportRenderer</name>
    <message>
        <source>The report data file %1 is missing.</source>
        <translation>Brak pliku danych raportu %1.</translation>
    </message>
    <message>
        <source>The report data file %1 cannot be read: %2</source>
        <translation>Nie można odczytać pliku danych raportu %1: %2</translation>
    </message>
    <message>
        <source>The report data file %1 is damaged: %2</source>
        <translation>Plik danych raportu %1 jest uszkodzony: %2</translation>
    </message>
    <message>
        <source>Only report templates from files can be rendered.</source>
        <translation>Można generować tylko szablony raportów z plików.</translation>
    </message>
    <message>
        <source>No report template was given.</source>
        <translation>Nie podano szablonu raportu.</translation>
    </message>
    <message>
        <source>The report template %1 is missing.</source>
        <translation>Brak szablonu raportu %1.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: %2</source>
        <translation>Nie można odczytać szablonu raportu %1: %2</translation>
    </message>
    <message>
        <source>The report template %1 is damaged: %2</source>
        <translation>Szablon raportu %1 jest uszkodzony: %2</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: %2</source>
        <translation>Nie można zapisać pliku PDF %1: %2</translation>
    </message>
    <message>
        <source>The page header and footer of %1 leave no room for the report.</source>
        <translation>Nagłówek i stopka strony %1 nie zostawiają miejsca na raport.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation>Nie można zapisać pliku PDF %1.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportTemplate</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a size for %2.</source>
        <translation>&quot;%1&quot; nie jest rozmiarem dla %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not name a parameter or a column.</source>
        <translation>&quot;%1&quot; nie jest nazwą parametru ani kolumny.</translation>
    </message>
    <message>
        <source>Unknown condition &quot;%1&quot;.</source>
        <translation>Nieznany warunek &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Conditions are nested too deeply.</source>
        <translation>Warunki są zagnieżdżone zbyt głęboko.</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in a row.</source>
        <translation>Nieznany element &quot;%1&quot; w wierszu.</translation>
    </message>
    <message>
        <source>Expected a row, found &quot;%1&quot;.</source>
        <translation>Oczekiwano wiersza, znaleziono &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The template is empty.</source>
        <translation>Szablon jest pusty.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Wiersz %1, kolumna %2: %3</translation>
    </message>
    <message>
        <source>This is not a report template.</source>
        <translation>To nie jest szablon raportu.</translation>
    </message>
    <message>
        <source>The font size must be above zero.</source>
        <translation>Rozmiar czcionki musi być większy od zera.</translation>
    </message>
    <message>
        <source>A table needs a datasource and a detail.</source>
        <translation>Tabela wymaga źródła danych i wiersza szczegółów.</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in the body.</source>
        <translation>Nieznany element &quot;%1&quot; w treści.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportXmlDataController</name>
    <message>
        <source>Measurement date</source>
        <translation>Data pomiaru</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>avg.</source>
        <translation>śr.</translation>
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
        <translation>Firma serwisowa</translation>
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
        <translation>Załącznik</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Testing device information</source>
        <translation>Informacje o przyrządzie pomiarowym</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Wykresy</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Measurement Protocol</source>
        <translation>Protokół pomiaru</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Firma serwisowa</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
</context>
<context>
    <name>Tamvorin::WebSocketServer</name>
    <message>
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>Client refused, origin not allowed: %1</source>
        <translation>Klient odrzucony, niedozwolone pochodzenie: %1</translation>
    </message>
    <message>
        <source>Client refused, max. clients connected: %1</source>
        <translation>Klient odrzucony, połączono maks. liczbę klientów: %1</translation>
    </message>
    <message>
        <source>Max. clients connected: %1</source>
        <translation>Połączono maks. liczbę klientów: %1</translation>
    </message>
    <message>
        <source>New client connected: %1</source>
        <translation>Połączono nowego klienta: %1</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Wiadomość: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Message too large, connection closed: %1</source>
        <translation>Wiadomość za duża, połączenie zamknięte: %1</translation>
    </message>
    <message>
        <source>Client disconnected: %1</source>
        <translation>Klient rozłączony: %1</translation>
    </message>
    <message>
        <source>Resume accepting clients: %1</source>
        <translation>Ponowne przyjmowanie klientów: %1</translation>
    </message>
    <message>
        <source>Client does not read, connection closed: %1</source>
        <translation>Klient nie odczytuje, połączenie zamknięte: %1</translation>
    </message>
    <message>
        <source>Client idle, connection closed: %1</source>
        <translation>Klient nieaktywny, połączenie zamknięte: %1</translation>
    </message>
</context>
<context>
    <name>TamvorinApplication</name>
    <message>
        <source>Companion program for portable measuring instruments.</source>
        <translation>Program towarzyszący dla przenośnych przyrządów pomiarowych.</translation>
    </message>
    <message>
        <source>Quit as soon as the window shows its first frame.</source>
        <translation>Zakończ, gdy tylko okno pokaże pierwszą klatkę.</translation>
    </message>
    <message>
        <source>Switch the Demo transport on (demo instruments).</source>
        <translation>Włącz transport Demo (przyrządy demonstracyjne).</translation>
    </message>
    <message>
        <source>Show the library&apos;s other applets, for analysers and sensor modules alike.</source>
        <translation>Pokaż pozostałe aplety biblioteki, zarówno dla analizatorów, jak i modułów czujników.</translation>
    </message>
    <message>
        <source>Database use of the library view: -1 none, 0 measurement collections, 1 project management.</source>
        <translation>Użycie bazy danych w widoku biblioteki: -1 brak, 0 zbiory pomiarów, 1 zarządzanie projektami.</translation>
    </message>
    <message>
        <source>--db-usage-mode takes -1, 0 or 1, not &quot;%1&quot;.</source>
        <translation>--db-usage-mode przyjmuje -1, 0 lub 1, a nie &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--db-usage-mode applies to the library view only (--library-view); it is ignored.</source>
        <translation>--db-usage-mode dotyczy tylko widoku biblioteki (--library-view); zostanie zignorowany.</translation>
    </message>
</context>
<context>
    <name>TamvorinApplication::TamvorinLinkController</name>
    <message>
        <source>Companion program for the portable measuring instruments of Quelvaris: live values, data logger, instrument memory, instrument settings and firmware updates.</source>
        <translation>Program towarzyszący dla przenośnych przyrządów pomiarowych Quelvaris: wartości bieżące, rejestrator danych, pamięć przyrządu, ustawienia przyrządu i aktualizacje firmware.</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Baza danych</translation>
    </message>
    <message>
        <source>The database could not be opened.</source>
        <translation>Nie udało się otworzyć bazy danych.</translation>
    </message>
    <message>
        <source>Customers, locations and measurements can neither be shown nor stored until the problem is solved. If it persists, contact support by e-mail.</source>
        <translation>Do czasu rozwiązania problemu nie można wyświetlać ani zapisywać klientów, lokalizacji i pomiarów. Jeśli problem się utrzymuje, skontaktuj się z pomocą techniczną przez e-mail.</translation>
    </message>
    <message>
        <source>The database file could not be read completely and was replaced.</source>
        <translation>Nie udało się odczytać w całości pliku bazy danych; został on zastąpiony.</translation>
    </message>
    <message>
        <source>The previous file was kept at %1.</source>
        <translation>Poprzedni plik zachowano w %1.</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Folder danych</translation>
    </message>
    <message>
        <source>The data folder of the program cannot be written.</source>
        <translation>Nie można zapisywać w folderze danych programu.</translation>
    </message>
    <message>
        <source>Measurements, customers, settings and exports cannot be saved until it can be written.</source>
        <translation>Pomiarów, klientów, ustawień i eksportów nie można zapisać, dopóki zapis w nim nie będzie możliwy.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Files of the program could not be read and were replaced by the files supplied with it.</source>
        <translation>Nie udało się odczytać plików programu; zostały zastąpione plikami dostarczonymi z programem.</translation>
    </message>
    <message>
        <source>The unreadable files were kept:</source>
        <translation>Nieczytelne pliki zachowano:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Nie udało się zapisać ustawień.</translation>
    </message>
    <message>
        <source>The previous settings were kept. Make room on the drive and change the setting again.</source>
        <translation>Zachowano poprzednie ustawienia. Zwolnij miejsce na dysku i zmień ustawienie ponownie.</translation>
    </message>
    <message>
        <source>The settings file could not be read and was written anew.</source>
        <translation>Nie udało się odczytać pliku ustawień; został zapisany na nowo.</translation>
    </message>
    <message>
        <source>The unreadable file was kept at %1.</source>
        <translation>Nieczytelny plik zachowano w %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Applet</name>
    <message>
        <source>Page</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Show connections</source>
        <translation>Pokaż połączenia</translation>
    </message>
    <message>
        <source>Incompatible measurement device</source>
        <translation>Niezgodny przyrząd pomiarowy</translation>
    </message>
    <message>
        <source>The currently connected measurement device is incompatible with this applet.</source>
        <translation>Obecnie podłączony przyrząd pomiarowy nie jest zgodny z tym apletem.</translation>
    </message>
    <message>
        <source>Please connect with a compatible measurement device.</source>
        <translation>Połącz się ze zgodnym przyrządem pomiarowym.</translation>
    </message>
    <message>
        <source>Change applet</source>
        <translation>Zmień aplet</translation>
    </message>
    <message>
        <source>Show Connection Menu</source>
        <translation>Pokaż menu połączeń</translation>
    </message>
    <message>
        <source>No instrument connected</source>
        <translation>Brak podłączonego przyrządu</translation>
    </message>
    <message>
        <source>Connect an instrument on the Connections page.</source>
        <translation>Podłącz przyrząd na stronie „Połączenia”.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerBase</name>
    <message>
        <source>No Restrictions</source>
        <translation>Bez ograniczeń</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>report</source>
        <translation>raport</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Export format %1 is not implemented.</source>
        <translation>Format eksportu %1 nie jest zaimplementowany.</translation>
    </message>
    <message>
        <source>The report cannot be created before the applet is ready.</source>
        <translation>Raport można utworzyć dopiero, gdy aplet będzie gotowy.</translation>
    </message>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>Plik CSV można wyeksportować dopiero, gdy aplet będzie gotowy.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>Nie udało się zapisać pliku CSV do %1.</translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation>dane_pomiarowe</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Zarejestrowane dane pomiarowe %1</translation>
    </message>
    <message>
        <source>Exported file doesn&apos;t contain any measurement data.</source>
        <translation>Wyeksportowany plik nie zawiera danych pomiarowych.</translation>
    </message>
    <message>
        <source>Please start recording a graph to get a non-empty CSV export file.</source>
        <translation>Rozpocznij rejestrację wykresu, aby otrzymać niepusty plik eksportu CSV.</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Nie udało się zapisać pliku: %1</translation>
    </message>
    <message>
        <source>Nothing has been exported yet.</source>
        <translation>Nic jeszcze nie wyeksportowano.</translation>
    </message>
    <message>
        <source>The PDF report could not be created.</source>
        <translation>Nie udało się utworzyć raportu PDF.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1: %2.</source>
        <translation>Nie udało się zapisać pliku CSV do %1: %2.</translation>
    </message>
    <message>
        <source>The PDF report was saved, but it could not be opened: %1</source>
        <translation>Raport PDF zapisano, ale nie można go otworzyć: %1</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>w systemie nie ma programu do plików PDF.</translation>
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
        <translation>Pomiar można wyeksportować dopiero, gdy aplet będzie gotowy.</translation>
    </message>
    <message>
        <source>Export format %1 is not available in this version of the program.</source>
        <translation>Format eksportu %1 nie jest dostępny w tej wersji programu.</translation>
    </message>
    <message>
        <source>The XML file could not be written to %1.</source>
        <translation>Nie udało się zapisać pliku XML do %1.</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>pomiar</translation>
    </message>
    <message>
        <source>Measurement %1</source>
        <translation>Pomiar %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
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
        <translation>Przyrządy pomiarowe QORBs</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletStatusView</name>
    <message>
        <source>Show Connection Menu</source>
        <translation>Pokaż menu połączeń</translation>
    </message>
    <message>
        <source>Applet Status</source>
        <translation>Status apletu</translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation>Urządzenie podłączone</translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation>Brak podłączonego urządzenia</translation>
    </message>
    <message>
        <source>Reading device data</source>
        <translation>Odczyt danych urządzenia</translation>
    </message>
    <message>
        <source>Device compatible</source>
        <translation>Urządzenie zgodne</translation>
    </message>
    <message>
        <source>Device not compatible</source>
        <translation>Urządzenie niezgodne</translation>
    </message>
    <message>
        <source>Received measurement data</source>
        <translation>Odebrano dane pomiarowe</translation>
    </message>
    <message>
        <source>Reading measurement data</source>
        <translation>Odczyt danych pomiarowych</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Application</name>
    <message>
        <source>Connections</source>
        <translation>Połączenia</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>Aplety</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Starting compatible applet</source>
        <translation>Uruchamianie zgodnego apletu</translation>
    </message>
    <message>
        <source>Showing compatible applets</source>
        <translation>Wyświetlanie zgodnych apletów</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Sterowanie urządzeniem</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informacje o urządzeniu</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Wybór</translation>
    </message>
    <message>
        <source>Unknown Applet</source>
        <translation>Nieznany aplet</translation>
    </message>
    <message>
        <source>Changing to connections applet</source>
        <translation>Przejście do apletu „Połączenia”</translation>
    </message>
    <message>
        <source>Leaving Applet</source>
        <translation>Opuszczanie apletu</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Wyłączenie odpowiedzialności</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Missing media permissions</source>
        <translation>Brak uprawnień do multimediów</translation>
    </message>
    <message>
        <source>Checking for new software version</source>
        <translation>Sprawdzanie nowej wersji oprogramowania</translation>
    </message>
    <message>
        <source>Checking for new version failed</source>
        <translation>Sprawdzanie nowej wersji nie powiodło się</translation>
    </message>
    <message>
        <source>Software is up to date</source>
        <translation>Oprogramowanie jest aktualne</translation>
    </message>
    <message>
        <source>New version for %1 available: %2</source>
        <translation>Dostępna nowa wersja dla %1: %2</translation>
    </message>
    <message>
        <source>Click on the following link to download the new version from the internet:</source>
        <translation>Kliknij poniższy link, aby pobrać nową wersję z internetu:</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>A measurement is running or has not been stored. Quit anyway? Data that has not been stored will be lost.</source>
        <translation>Pomiar trwa lub nie został zapisany. Mimo to zakończyć? Niezapisane dane zostaną utracone.</translation>
    </message>
    <message>
        <source>Widen the applet list</source>
        <translation>Poszerz listę apletów</translation>
    </message>
    <message>
        <source>Narrow the applet list</source>
        <translation>Zwęź listę apletów</translation>
    </message>
    <message>
        <source>Show or hide the applet list</source>
        <translation>Pokaż lub ukryj listę apletów</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Więcej akcji</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>Project management</source>
        <translation>Zarządzanie projektami</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>Zapisane pomiary</translation>
    </message>
    <message>
        <source>Do you really want to leave the current applet?</source>
        <translation>Czy na pewno opuścić bieżący aplet?</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Wszystkie niezapisane dane zostaną utracone.</translation>
    </message>
    <message>
        <source>Do you really want to quit the application?</source>
        <translation>Czy na pewno zakończyć aplikację?</translation>
    </message>
    <message>
        <source>The app is not allowed to use the media gallery.</source>
        <translation>Aplikacja nie ma uprawnień do galerii multimediów.</translation>
    </message>
    <message>
        <source>The media gallery is used to choose custom logos or images.</source>
        <translation>Galeria multimediów służy do wybierania własnych logo lub obrazów.</translation>
    </message>
    <message>
        <source>Do you want to change media permissions in app settings?</source>
        <translation>Czy zmienić uprawnienia do multimediów w ustawieniach aplikacji?</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <source>Error loading image</source>
        <translation>Błąd wczytywania obrazu</translation>
    </message>
    <message>
        <source>App could not load image from gallery.</source>
        <translation>Aplikacja nie mogła wczytać obrazu z galerii.</translation>
    </message>
    <message>
        <source>Please check permissions in app settings.</source>
        <translation>Sprawdź uprawnienia w ustawieniach aplikacji.</translation>
    </message>
    <message>
        <source>Disconnect the analyser on the Connections page first</source>
        <translation>Najpierw odłącz analizator na stronie „Połączenia”</translation>
    </message>
    <message>
        <source>Not available at the moment</source>
        <translation>Obecnie niedostępne</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Sunlight</source>
        <translation>Światło słoneczne</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Pochmurno</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Żarówka</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ApplicationController</name>
    <message>
        <source>No report was created: reports are made from a measurement applet.</source>
        <translation>Nie utworzono raportu: raporty tworzy się z apletu pomiarowego.</translation>
    </message>
    <message>
        <source>There is no report %1.</source>
        <translation>Nie ma raportu %1.</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>w systemie nie ma programu do plików PDF.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ButtonTips</name>
    <message>
        <source>Previous file</source>
        <translation>Poprzedni plik</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Następny plik</translation>
    </message>
    <message>
        <source>Undo the changes</source>
        <translation>Cofnij zmiany</translation>
    </message>
    <message>
        <source>Clear the log</source>
        <translation>Wyczyść dziennik</translation>
    </message>
    <message>
        <source>Copy the log</source>
        <translation>Kopiuj dziennik</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Remove from the collection</source>
        <translation>Usuń ze zbioru</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Choose from the list</source>
        <translation>Wybierz z listy</translation>
    </message>
    <message>
        <source>New customer</source>
        <translation>Nowy klient</translation>
    </message>
    <message>
        <source>Edit or save</source>
        <translation>Edytuj lub zapisz</translation>
    </message>
    <message>
        <source>New location</source>
        <translation>Nowa lokalizacja</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Remove the graph</source>
        <translation>Usuń wykres</translation>
    </message>
    <message>
        <source>About the logo</source>
        <translation>O logo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>Wybierz datę</translation>
    </message>
    <message>
        <source>Choose the time</source>
        <translation>Wybierz godzinę</translation>
    </message>
    <message>
        <source>Choose the duration</source>
        <translation>Wybierz czas trwania</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Use this entry</source>
        <translation>Użyj tego wpisu</translation>
    </message>
    <message>
        <source>Edit the rooms</source>
        <translation>Edytuj pomieszczenia</translation>
    </message>
    <message>
        <source>Select entries</source>
        <translation>Zaznacz wpisy</translation>
    </message>
    <message>
        <source>Add an entry</source>
        <translation>Dodaj wpis</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Delete the selected entries</source>
        <translation>Usuń zaznaczone wpisy</translation>
    </message>
    <message>
        <source>Show or hide</source>
        <translation>Pokaż lub ukryj</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Ustawienia kamery</translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation>Pokaż zdjęcie</translation>
    </message>
    <message>
        <source>Close the camera</source>
        <translation>Zamknij kamerę</translation>
    </message>
    <message>
        <source>Take a picture</source>
        <translation>Zrób zdjęcie</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Poprzedni miesiąc</translation>
    </message>
    <message>
        <source>Choose the year</source>
        <translation>Wybierz rok</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Następny miesiąc</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>Usuń zdjęcie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Use this picture</source>
        <translation>Użyj tego zdjęcia</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ChartView</name>
    <message>
        <source>Measurement values</source>
        <translation>Wartości zmierzone</translation>
    </message>
    <message>
        <source>No values selected</source>
        <translation>Nie wybrano wartości</translation>
    </message>
    <message>
        <source>Measurement range</source>
        <translation>Zakres pomiarowy</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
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
        <translation>Interwał pomiarów</translation>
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
        <translation>Maksymalny czas pomiaru</translation>
    </message>
    <message>
        <source>Maximum number of measurements shown</source>
        <translation>Maks. liczba wyświetlanych pomiarów</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation>Ustawienia wykresu</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Pokaż ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Y-axis</source>
        <translation>Oś Y</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Brak danych</translation>
    </message>
    <message>
        <source>Select value</source>
        <translation>Wybierz wartość</translation>
    </message>
    <message>
        <source>Autoscaling</source>
        <translation>Autoskalowanie</translation>
    </message>
    <message>
        <source>Configure graph views</source>
        <translation>Konfiguruj widoki wykresów</translation>
    </message>
    <message>
        <source>Configuration y-axis 1</source>
        <translation>Konfiguracja osi Y 1</translation>
    </message>
    <message>
        <source>Configuration y-axis</source>
        <translation>Konfiguracja osi Y</translation>
    </message>
    <message>
        <source>Configuration y-axis 2</source>
        <translation>Konfiguracja osi Y 2</translation>
    </message>
    <message>
        <source>Configuration for graph </source>
        <translation>Konfiguracja wykresu </translation>
    </message>
    <message>
        <source>Add graph</source>
        <translation>Dodaj wykres</translation>
    </message>
    <message>
        <source>General configuration</source>
        <translation>Konfiguracja ogólna</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Opcje ogólne</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Tryb zaawansowany</translation>
    </message>
    <message>
        <source>Automatic scaling</source>
        <translation>Automatyczne skalowanie</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Wykresy</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Brak wartości</translation>
    </message>
    <message>
        <source>Show no value on this axis</source>
        <translation>Nie pokazuj wartości na tej osi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show the values at the marker</source>
        <translation>Pokaż wartości przy znaczniku</translation>
    </message>
    <message>
        <source>Show two graphs on the page</source>
        <translation>Pokaż dwa wykresy na stronie</translation>
    </message>
    <message>
        <source>The values are fixed while a measurement is recorded and after it. &quot;Reset&quot; on the graph page lets you choose them again.</source>
        <translation>Podczas rejestracji pomiaru i po niej wartości są stałe. Przycisk „Resetuj” na stronie wykresu pozwala wybrać je ponownie.</translation>
    </message>
    <message>
        <source>Axis settings: values shown and range</source>
        <translation>Ustawienia osi: wyświetlane wartości i zakres</translation>
    </message>
    <message>
        <source>The interval cannot change while a measurement is recorded.</source>
        <translation>Podczas rejestracji pomiaru nie można zmienić interwału.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Collection</name>
    <message>
        <source>Measurement collections</source>
        <translation>Zbiory pomiarów</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>No measurement data available</source>
        <translation>Brak danych pomiarowych</translation>
    </message>
    <message>
        <source>Project Management</source>
        <translation>Zarządzanie projektami</translation>
    </message>
    <message>
        <source>Fill in %1 and save</source>
        <translation>Wypełnij %1 i zapisz</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>Zapisane pomiary</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CompatibleDevicesView</name>
    <message>
        <source>Compatible Measurement Devices</source>
        <translation>Zgodne przyrządy pomiarowe</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ConnectionControl</name>
    <message>
        <source>Connection types</source>
        <translation>Rodzaje połączeń</translation>
    </message>
    <message>
        <source>Auto connect</source>
        <translation>Łącz automatycznie</translation>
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
        <translation>Rozwiązywanie problemów z połączeniem</translation>
    </message>
    <message>
        <source>Activate Bluetooth on your computer</source>
        <translation>Włącz Bluetooth w komputerze</translation>
    </message>
    <message>
        <source>Please check whether Bluetooth is switched on in the system settings of your computer and whether a Bluetooth adapter is present.</source>
        <translation>Sprawdź, czy Bluetooth jest włączony w ustawieniach systemowych komputera i czy jest dostępny adapter Bluetooth.</translation>
    </message>
    <message>
        <source>The app is using Bluetooth LE to communicate with your measurement device.</source>
        <translation>Aplikacja komunikuje się z przyrządem pomiarowym przez Bluetooth LE.</translation>
    </message>
    <message>
        <source>Activate connection type &quot;Bluetooth LE&quot; in the app</source>
        <translation>Włącz w aplikacji rodzaj połączenia „Bluetooth LE”</translation>
    </message>
    <message>
        <source>Please check whether you have marked the &quot;Bluetooth LE&quot; checkbox in the &quot;Connection types&quot; settings in the app.</source>
        <translation>Sprawdź, czy w aplikacji w ustawieniach „Rodzaje połączeń” zaznaczono pole „Bluetooth LE”.</translation>
    </message>
    <message>
        <source>Allow access to Bluetooth and the USB dongle</source>
        <translation>Zezwól na dostęp do Bluetooth i dongle USB</translation>
    </message>
    <message>
        <source>On Linux the Bluetooth service (BlueZ) must be running, and your user needs read and write access to the device files of the USB dongle and the serial ports:</source>
        <translation>W systemie Linux musi działać usługa Bluetooth (BlueZ), a Twój użytkownik potrzebuje prawa odczytu i zapisu do plików urządzeń dongle USB i portów szeregowych:</translation>
    </message>
    <message>
        <source>The Bluetooth service is started with &quot;systemctl start bluetooth&quot;.</source>
        <translation>Usługę Bluetooth uruchamia się poleceniem „systemctl start bluetooth”.</translation>
    </message>
    <message>
        <source>The USB dongle is a &quot;/dev/hidraw&quot; device; ask your administrator for a udev rule that lets your user use it.</source>
        <translation>Dongle USB jest urządzeniem „/dev/hidraw”; poproś administratora o regułę udev, która pozwoli Twojemu użytkownikowi z niego korzystać.</translation>
    </message>
    <message>
        <source>Serial ports need membership of the group &quot;dialout&quot;.</source>
        <translation>Porty szeregowe wymagają członkostwa w grupie „dialout”.</translation>
    </message>
    <message>
        <source>Further troubleshooting</source>
        <translation>Dalsza pomoc</translation>
    </message>
    <message>
        <source>If the app still doesn&apos;t find or doesn&apos;t connect to your measurement device:</source>
        <translation>Jeśli aplikacja nadal nie znajduje przyrządu pomiarowego lub nie może się z nim połączyć:</translation>
    </message>
    <message>
        <source>Unpair (&quot;Remove&quot;) your measurement device in the Bluetooth settings of your operating system.</source>
        <translation>Usuń parowanie („Usuń”) przyrządu pomiarowego w ustawieniach Bluetooth systemu operacyjnego.</translation>
    </message>
    <message>
        <source>Switch the measurement device off and on again and press &quot;Reset connections&quot;.</source>
        <translation>Wyłącz i ponownie włącz przyrząd pomiarowy, a następnie naciśnij „Resetuj połączenia”.</translation>
    </message>
    <message>
        <source>Reinstall this app.</source>
        <translation>Zainstaluj aplikację ponownie.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInput</name>
    <message>
        <source>Search Customers</source>
        <translation>Szukaj klientów</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Please fill in all required customer information before you add a new customer!</source>
        <translation>Przed dodaniem nowego klienta wypełnij wszystkie wymagane dane klienta!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Nadpisz</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current customer?</source>
        <translation>Czy na pewno nadpisać bieżącego klienta?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Do you want to create a new customer?</source>
        <translation>Czy utworzyć nowego klienta?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Do you want to edit current selected customer?</source>
        <translation>Czy edytować wybranego klienta?</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>Czy cofnąć bieżące zmiany?</translation>
    </message>
    <message>
        <source>Customer %1 updated!</source>
        <translation>Klient %1 zaktualizowany!</translation>
    </message>
    <message>
        <source>Customer %1 added!</source>
        <translation>Klient %1 dodany!</translation>
    </message>
    <message>
        <source>Customer %1 %2 selected!</source>
        <translation>Wybrano klienta %1 %2!</translation>
    </message>
    <message>
        <source>Choose Customer</source>
        <translation>Wybierz klienta</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputInterface</name>
    <message>
        <source>The customer could not be saved.</source>
        <translation>Nie udało się zapisać klienta.</translation>
    </message>
    <message>
        <source>The changes to the customer could not be saved.</source>
        <translation>Nie udało się zapisać zmian klienta.</translation>
    </message>
    <message>
        <source>The customer could not be deleted.</source>
        <translation>Nie udało się usunąć klienta.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputSection</name>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>Czy cofnąć bieżące zmiany?</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Klient</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataLoggerAppletController</name>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>Plik CSV można wyeksportować dopiero, gdy aplet będzie gotowy.</translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation>dane_pomiarowe</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Zarejestrowane dane pomiarowe %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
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
        <translation>Wybierz QORBs sens</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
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
        <translation>Nazwa profilu rejestratora</translation>
    </message>
    <message>
        <source>Logger interval for measurements</source>
        <translation>Interwał pomiarów rejestratora</translation>
    </message>
    <message>
        <source>Unit for %1</source>
        <translation>Jednostka dla %1</translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation>Tryb zapisu</translation>
    </message>
    <message>
        <source>Power mode</source>
        <translation>Tryb zasilania</translation>
    </message>
    <message>
        <source>Notification for alert</source>
        <translation>Powiadomienie o alarmie</translation>
    </message>
    <message>
        <source>Start trigger</source>
        <translation>Wyzwalacz startu</translation>
    </message>
    <message>
        <source>Start trigger measurement value</source>
        <translation>Wartość zmierzona wyzwalacza startu</translation>
    </message>
    <message>
        <source>Start trigger auto start date</source>
        <translation>Data automatycznego startu</translation>
    </message>
    <message>
        <source>Start trigger auto start value higher</source>
        <translation>Automatyczny start przy wyższej wartości</translation>
    </message>
    <message>
        <source>Start trigger auto start value lower</source>
        <translation>Automatyczny start przy niższej wartości</translation>
    </message>
    <message>
        <source>Stop trigger</source>
        <translation>Wyzwalacz stopu</translation>
    </message>
    <message>
        <source>Stop trigger measurement value</source>
        <translation>Wartość zmierzona wyzwalacza stopu</translation>
    </message>
    <message>
        <source>Stop trigger auto stop duration</source>
        <translation>Automatyczny stop po czasie</translation>
    </message>
    <message>
        <source>Stop trigger auto stop date</source>
        <translation>Data automatycznego stopu</translation>
    </message>
    <message>
        <source>Stop trigger auto start value higher</source>
        <translation>Automatyczny stop przy wyższej wartości</translation>
    </message>
    <message>
        <source>Stop trigger auto stop value lower</source>
        <translation>Automatyczny stop przy niższej wartości</translation>
    </message>
    <message>
        <source>Alert trigger</source>
        <translation>Wyzwalacz alarmu</translation>
    </message>
    <message>
        <source>Alert trigger measurement value</source>
        <translation>Wartość zmierzona wyzwalacza alarmu</translation>
    </message>
    <message>
        <source>Alert trigger value higher</source>
        <translation>Alarm przy wyższej wartości</translation>
    </message>
    <message>
        <source>Alert trigger value lower</source>
        <translation>Alarm przy niższej wartości</translation>
    </message>
    <message>
        <source>QORBs sens</source>
        <translation>QORBs sens</translation>
    </message>
    <message>
        <source>Measurement program</source>
        <translation>Program pomiarowy</translation>
    </message>
    <message>
        <source>Measurement values</source>
        <translation>Wartości zmierzone</translation>
    </message>
    <message>
        <source>Select alert trigger</source>
        <translation>Wybierz wyzwalacz alarmu</translation>
    </message>
    <message>
        <source>Configure alert trigger</source>
        <translation>Konfiguruj wyzwalacz alarmu</translation>
    </message>
    <message>
        <source>Select measurement value</source>
        <translation>Wybierz wartość zmierzoną</translation>
    </message>
    <message>
        <source>Alert on value higher</source>
        <translation>Alarm przy wyższej wartości</translation>
    </message>
    <message>
        <source>Alert on value lower</source>
        <translation>Alarm przy niższej wartości</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message>
        <source>General logger settings</source>
        <translation>Ogólne ustawienia rejestratora</translation>
    </message>
    <message>
        <source>Unit selection of measurement values</source>
        <translation>Wybór jednostek wartości zmierzonych</translation>
    </message>
    <message>
        <source>Select unit for %1</source>
        <translation>Wybierz jednostkę dla %1</translation>
    </message>
    <message>
        <source>QORBs device operation modes</source>
        <translation>Tryby pracy urządzenia QORBs</translation>
    </message>
    <message>
        <source>Select storage mode</source>
        <translation>Wybierz tryb zapisu</translation>
    </message>
    <message>
        <source>Select power mode</source>
        <translation>Wybierz tryb zasilania</translation>
    </message>
    <message>
        <source>Select alert notification</source>
        <translation>Wybierz powiadomienie o alarmie</translation>
    </message>
    <message>
        <source>Select start trigger</source>
        <translation>Wybierz wyzwalacz startu</translation>
    </message>
    <message>
        <source>Configure start trigger</source>
        <translation>Konfiguruj wyzwalacz startu</translation>
    </message>
    <message>
        <source>Logger auto start date</source>
        <translation>Data automatycznego startu rejestratora</translation>
    </message>
    <message>
        <source>Logger auto start time</source>
        <translation>Godzina automatycznego startu rejestratora</translation>
    </message>
    <message>
        <source>Start log on value higher</source>
        <translation>Rozpocznij rejestrację przy wyższej wartości</translation>
    </message>
    <message>
        <source>Start log on value lower</source>
        <translation>Rozpocznij rejestrację przy niższej wartości</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Ustaw godzinę</translation>
    </message>
    <message>
        <source>Select stop trigger</source>
        <translation>Wybierz wyzwalacz stopu</translation>
    </message>
    <message>
        <source>Configure stop trigger</source>
        <translation>Konfiguruj wyzwalacz stopu</translation>
    </message>
    <message>
        <source>Stop log after duration (max 150 h)</source>
        <translation>Zakończ rejestrację po czasie (maks. 150 h)</translation>
    </message>
    <message>
        <source>Logger auto stop date</source>
        <translation>Data automatycznego stopu rejestratora</translation>
    </message>
    <message>
        <source>Logger auto stop time</source>
        <translation>Godzina automatycznego stopu rejestratora</translation>
    </message>
    <message>
        <source>Stop log on value higher</source>
        <translation>Zakończ rejestrację przy wyższej wartości</translation>
    </message>
    <message>
        <source>Stop log on value lower</source>
        <translation>Zakończ rejestrację przy niższej wartości</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataView</name>
    <message>
        <source>No data</source>
        <translation>Brak danych</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewData</name>
    <message>
        <source>Title cannot be empty</source>
        <translation>Tytuł nie może być pusty</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewSection</name>
    <message>
        <source>Measurement Data</source>
        <translation>Dane pomiarowe</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DatePickerItem</name>
    <message>
        <source>Today</source>
        <translation>Dziś</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Czy na pewno nadpisać bieżącą bazę danych?</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importowanie %1</translation>
    </message>
    <message>
        <source>File format error</source>
        <translation>Błąd formatu pliku</translation>
    </message>
    <message>
        <source>Database file not found or database file has no correct suffix (*.db) !</source>
        <translation>Nie znaleziono pliku bazy danych lub plik nie ma prawidłowego rozszerzenia (*.db)!</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>Eksportowanie %1</translation>
    </message>
    <message>
        <source>Export Tamvorin.db with correct suffix (*.db) !</source>
        <translation>Eksportuj Tamvorin.db z prawidłowym rozszerzeniem (*.db)!</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importowanie...</translation>
    </message>
    <message>
        <source>Database file not found or csv template file has no correct suffix (*.csv) !</source>
        <translation>Nie znaleziono pliku bazy danych lub szablon CSV nie ma prawidłowego rozszerzenia (*.csv)!</translation>
    </message>
    <message>
        <source>Export csv template with correct suffix (*.csv) !</source>
        <translation>Eksportuj szablon CSV z prawidłowym rozszerzeniem (*.csv)!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Database file succesfully imported!</source>
        <translation>Plik bazy danych zaimportowano pomyślnie!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Database file could not be imported!</source>
        <translation>Nie udało się zaimportować pliku bazy danych!</translation>
    </message>
    <message>
        <source>Database file succesfully exported!</source>
        <translation>Plik bazy danych wyeksportowano pomyślnie!</translation>
    </message>
    <message>
        <source>Database file could not be exported!</source>
        <translation>Nie udało się wyeksportować pliku bazy danych!</translation>
    </message>
    <message>
        <source>Data from CSV succesfully imported!</source>
        <translation>Dane z pliku CSV zaimportowano pomyślnie!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import nie powiódł się!</translation>
    </message>
    <message>
        <source>Csv-Template file succesfully exported!</source>
        <translation>Szablon CSV wyeksportowano pomyślnie!</translation>
    </message>
    <message>
        <source>Csv-Template file could not be exported!</source>
        <translation>Nie udało się wyeksportować szablonu CSV!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Choose database file (*.db)</source>
        <translation>Wybierz plik bazy danych (*.db)</translation>
    </message>
    <message>
        <source>Choose csv template file (*.csv)</source>
        <translation>Wybierz szablon CSV (*.csv)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Import/share database from/to another Tamvorin proof installation</source>
        <translation>Importuj/udostępnij bazę danych z/do innej instalacji Tamvorin proof</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Database file status</source>
        <translation>Stan pliku bazy danych</translation>
    </message>
    <message>
        <source>Import database from csv file</source>
        <translation>Importuj bazę danych z pliku CSV</translation>
    </message>
    <message>
        <source>Import csv</source>
        <translation>Importuj CSV</translation>
    </message>
    <message>
        <source>Share *.csv template</source>
        <translation>Udostępnij szablon *.csv</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>Plik CSV</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>Baza danych jest niedostępna.</translation>
    </message>
    <message>
        <source>The file cannot be found.</source>
        <translation>Nie znaleziono pliku.</translation>
    </message>
    <message>
        <source>The file holds no datasets below its header line.</source>
        <translation>Plik nie zawiera rekordów poniżej wiersza nagłówka.</translation>
    </message>
    <message>
        <source>Dataset %1 could not be saved. Nothing was imported.</source>
        <translation>Nie udało się zapisać rekordu %1. Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>Dataset %1 of %2 imported</source>
        <translation>Zaimportowano rekord %1 z %2</translation>
    </message>
    <message>
        <source>The imported datasets could not be stored. Nothing was imported.</source>
        <translation>Nie udało się zapisać zaimportowanych rekordów. Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>Another import is still running.</source>
        <translation>Inny import jest nadal w toku.</translation>
    </message>
    <message>
        <source>No target file was chosen.</source>
        <translation>Nie wybrano pliku docelowego.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Nie można odczytać %1.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>Nie można zapisać %1.</translation>
    </message>
    <message>
        <source>The backup of the current database could not be written. Nothing was imported.</source>
        <translation>Nie udało się zapisać kopii zapasowej bieżącej bazy danych. Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>%1 is not a database of this program.</source>
        <translation>%1 nie jest bazą danych tego programu.</translation>
    </message>
    <message>
        <source>The database file cannot be found.</source>
        <translation>Nie znaleziono pliku bazy danych.</translation>
    </message>
    <message>
        <source>The current database is in use by another program.</source>
        <translation>Bieżąca baza danych jest używana przez inny program.</translation>
    </message>
    <message>
        <source>The current database could not be replaced.</source>
        <translation>Nie udało się zastąpić bieżącej bazy danych.</translation>
    </message>
    <message>
        <source>The restored database could not be opened.</source>
        <translation>Nie udało się otworzyć przywróconej bazy danych.</translation>
    </message>
    <message>
        <source>%1 is not a database of this program: it lacks %2.</source>
        <translation>%1 nie jest bazą danych tego programu: brakuje %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>Nie można zapisać %1: %2.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceControl</name>
    <message>
        <source>Search for devices</source>
        <translation>Szukaj urządzeń</translation>
    </message>
    <message>
        <source>Reset connections</source>
        <translation>Resetuj połączenia</translation>
    </message>
    <message>
        <source>Show Device Info</source>
        <translation>Pokaż informacje o urządzeniu</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skanuj</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Informacje o urządzeniu</translation>
    </message>
    <message>
        <source>Devices found</source>
        <translation>Znalezione urządzenia</translation>
    </message>
    <message>
        <source>Measuring devices using BLE must first be paired via the Windows Bluetooth settings</source>
        <translation>Przyrządy pomiarowe z BLE należy najpierw sparować w ustawieniach Bluetooth systemu Windows</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Brak urządzeń</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Pokaż pomoc</translation>
    </message>
    <message>
        <source>Status log</source>
        <translation>Dziennik stanu</translation>
    </message>
    <message>
        <source>The status log is empty.</source>
        <translation>Dziennik stanu jest pusty.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceInfoSection</name>
    <message>
        <source>Measurement Device</source>
        <translation>Przyrząd pomiarowy</translation>
    </message>
    <message>
        <source>Choose Device</source>
        <translation>Wybierz urządzenie</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Informacje o urządzeniu</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceMemory</name>
    <message>
        <source>Invalid entry</source>
        <translation>Nieprawidłowy wpis</translation>
    </message>
    <message>
        <source>Waiting for SkarVeth memory</source>
        <translation>Oczekiwanie na pamięć SkarVeth</translation>
    </message>
    <message>
        <source>On DORVANTIX V1 export the datatabase in the memory menu first</source>
        <translation>W DORVANTIX V1 najpierw wyeksportuj bazę danych w menu pamięci</translation>
    </message>
    <message>
        <source>Enter entry name for search</source>
        <translation>Wprowadź nazwę wpisu do wyszukania</translation>
    </message>
    <message>
        <source>Device memory block:</source>
        <translation>Blok pamięci urządzenia:</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceMemorySkarvethAppletController</name>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>Plik CSV można wyeksportować dopiero, gdy aplet będzie gotowy.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>Nie udało się zapisać pliku CSV do %1.</translation>
    </message>
    <message>
        <source>device_memory_data</source>
        <translation>dane_pamieci_urzadzenia</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Zarejestrowane dane pomiarowe %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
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
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Download is in progress. Do not close dialog.</source>
        <translation>Trwa pobieranie. Nie zamykaj okna dialogowego.</translation>
    </message>
    <message>
        <source>Checking download</source>
        <translation>Sprawdzanie pobierania</translation>
    </message>
    <message>
        <source>Downloading </source>
        <translation>Pobieranie </translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Pobieranie zakończone</translation>
    </message>
    <message>
        <source>Current download</source>
        <translation>Bieżące pobieranie</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Postęp pobierania</translation>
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
        <translation>Nie udało się przygotować danych pomiarowych</translation>
    </message>
    <message>
        <source>AppletController not available</source>
        <translation>Sterowanie apletem niedostępne</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Graph %1</source>
        <translation>Wykres %1</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Eksport nie powiódł się: </translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FileDownload</name>
    <message>
        <source>Invalid download address: %1</source>
        <translation>Nieprawidłowy adres pobierania: %1</translation>
    </message>
    <message>
        <source>Refused to download over an insecure connection: %1</source>
        <translation>Odmówiono pobierania przez niezabezpieczone połączenie: %1</translation>
    </message>
    <message>
        <source>No destination file given</source>
        <translation>Nie podano pliku docelowego</translation>
    </message>
    <message>
        <source>The file %1 exists already</source>
        <translation>Plik %1 już istnieje</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation>Pobieranie anulowane</translation>
    </message>
    <message>
        <source>The file at %1 is larger than %2 bytes</source>
        <translation>Plik pod adresem %1 jest większy niż %2 bajtów</translation>
    </message>
    <message>
        <source>The server answered %1 for %2</source>
        <translation>Serwer odpowiedział %1 dla %2</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FirmwareFiles</name>
    <message>
        <source>No firmware file is chosen.</source>
        <translation>Nie wybrano pliku firmware.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not exist.</source>
        <translation>Plik firmware %1 nie istnieje.</translation>
    </message>
    <message>
        <source>%1 is not a firmware file.</source>
        <translation>%1 nie jest plikiem firmware.</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>Plik firmware %1 jest pusty.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>Nie można odczytać pliku firmware %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderOpener</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Folder %1 nie istnieje.</translation>
    </message>
    <message>
        <source>The file manager &quot;%1&quot; could not be started.</source>
        <translation>Nie udało się uruchomić menedżera plików „%1”.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderShareService</name>
    <message>
        <source>The file to save does not exist.</source>
        <translation>Plik do zapisania nie istnieje.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>The file cannot be copied to %1.</source>
        <translation>Nie można skopiować pliku do %1.</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1.</source>
        <translation>Nie można zapisać pliku jako %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Framework</name>
    <message>
        <source>Select item or enter text</source>
        <translation>Wybierz pozycję lub wprowadź tekst</translation>
    </message>
    <message>
        <source>Edit data field</source>
        <translation>Edytuj pole danych</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Title cannot be empty</source>
        <translation>Tytuł nie może być pusty</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Invalid number format</source>
        <translation>Nieprawidłowy format liczby</translation>
    </message>
    <message>
        <source>Input text is too long</source>
        <translation>Wprowadzony tekst jest za długi</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Wyczyść wyszukiwanie</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Cannot be changed here</source>
        <translation>Nie można tu zmienić</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateEsp32BasedDevicesAppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation>Aktualizacja firmware jest nadal w toku.</translation>
    </message>
    <message>
        <source>The flashing tool %1 cannot be started: %2</source>
        <translation>Nie można uruchomić narzędzia do flashowania %1: %2</translation>
    </message>
    <message>
        <source>The flashing tool ended unexpectedly.</source>
        <translation>Narzędzie do flashowania zakończyło się nieoczekiwanie.</translation>
    </message>
    <message>
        <source>The flashing tool ended with code %1.</source>
        <translation>Narzędzie do flashowania zakończyło się z kodem %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateM7250AppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation>Aktualizacja firmware jest nadal w toku.</translation>
    </message>
    <message>
        <source>The drive %1 is not confirmed as the instrument&apos;s storage.</source>
        <translation>Napęd %1 nie został potwierdzony jako pamięć przyrządu.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be emptied.</source>
        <translation>Nie można opróżnić folderu tymczasowego %1.</translation>
    </message>
    <message>
        <source>Extracting firmware package file to temporary folder...</source>
        <translation>Rozpakowywanie pakietu firmware do folderu tymczasowego...</translation>
    </message>
    <message>
        <source>The unpack tool %1 cannot be started: %2</source>
        <translation>Nie można uruchomić narzędzia do rozpakowywania %1: %2</translation>
    </message>
    <message>
        <source>The unpack tool ended unexpectedly.</source>
        <translation>Narzędzie do rozpakowywania zakończyło się nieoczekiwanie.</translation>
    </message>
    <message>
        <source>The unpack tool ended with code %1.</source>
        <translation>Narzędzie do rozpakowywania zakończyło się z kodem %1.</translation>
    </message>
    <message>
        <source>Firmware Info:</source>
        <translation>Info o firmware:</translation>
    </message>
    <message>
        <source>Copying firmware package files to device storage...</source>
        <translation>Kopiowanie plików pakietu firmware do pamięci urządzenia...</translation>
    </message>
    <message>
        <source>The firmware package holds a link or an entry outside its folder: %1</source>
        <translation>Pakiet firmware zawiera skrót lub wpis spoza swojego folderu: %1</translation>
    </message>
    <message>
        <source>The firmware package files could not all be copied to the device storage.</source>
        <translation>Nie udało się skopiować wszystkich plików pakietu firmware do pamięci urządzenia.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateQorbsModuleAppletController</name>
    <message>
        <source>The firmware list is too large.</source>
        <translation>Lista firmware jest za duża.</translation>
    </message>
    <message>
        <source>The firmware list names no firmware file.</source>
        <translation>Lista firmware nie wymienia żadnego pliku firmware.</translation>
    </message>
    <message>
        <source>The firmware list does not name a firmware file.</source>
        <translation>Lista firmware nie wymienia prawidłowego pliku firmware.</translation>
    </message>
    <message>
        <source>The firmware list cannot be read.</source>
        <translation>Nie można odczytać listy firmware.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ImageFileWriter</name>
    <message>
        <source>No file name was given for the picture.</source>
        <translation>Nie podano nazwy pliku dla zdjęcia.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name; the picture was not saved.</source>
        <translation>&quot;%1&quot; nie jest prostą nazwą pliku; zdjęcia nie zapisano.</translation>
    </message>
    <message>
        <source>No folder was given for the picture &quot;%1&quot;.</source>
        <translation>Nie podano folderu dla zdjęcia &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>There is no picture to save as &quot;%1&quot;.</source>
        <translation>Brak zdjęcia do zapisania jako &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no known picture format.</source>
        <translation>&quot;%1&quot; nie oznacza znanego formatu obrazu.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInput</name>
    <message>
        <source>Load picture</source>
        <translation>Wczytaj zdjęcie</translation>
    </message>
    <message>
        <source>Capture picture</source>
        <translation>Zrób zdjęcie</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Do you really want to delete current customer?</source>
        <translation>Czy na pewno usunąć bieżącego klienta?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Please fill in all required information before you add a new measurement location!</source>
        <translation>Przed dodaniem nowej lokalizacji pomiaru wypełnij wszystkie wymagane pola!</translation>
    </message>
    <message>
        <source>The report has room for %1 characters per field.</source>
        <translation>Raport mieści %1 znaków na pole.</translation>
    </message>
    <message>
        <source>Location %1 updated!</source>
        <translation>Lokalizacja %1 zaktualizowana!</translation>
    </message>
    <message>
        <source>Location %1 added!</source>
        <translation>Lokalizacja %1 dodana!</translation>
    </message>
    <message>
        <source>Be sure that you have selected a customer!</source>
        <translation>Najpierw wybierz klienta!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Nadpisz</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current location?</source>
        <translation>Czy na pewno nadpisać bieżącą lokalizację?</translation>
    </message>
    <message>
        <source>Apartment %1 in building %2 selected!</source>
        <extracomment>the arguments are the names of apartment and building</extracomment>
        <translation>Wybrano mieszkanie %1 w budynku %2!</translation>
    </message>
    <message>
        <source>Choose Measurement Location</source>
        <translation>Wybierz lokalizację pomiaru</translation>
    </message>
    <message>
        <source>Do you really want to delete current location?</source>
        <translation>Czy na pewno usunąć bieżącą lokalizację?</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInputInterface</name>
    <message>
        <source>The location could not be saved.</source>
        <translation>Nie udało się zapisać lokalizacji.</translation>
    </message>
    <message>
        <source>The changes to the location could not be saved.</source>
        <translation>Nie udało się zapisać zmian lokalizacji.</translation>
    </message>
    <message>
        <source>The location could not be deleted.</source>
        <translation>Nie udało się usunąć lokalizacji.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationLabels</name>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::M7250RemoteDisplay</name>
    <message>
        <source>Starting the remote display program …</source>
        <translation>Uruchamianie programu zdalnego wyświetlacza …</translation>
    </message>
    <message>
        <source>Connecting to the remote display program …</source>
        <translation>Łączenie z programem zdalnego wyświetlacza …</translation>
    </message>
    <message>
        <source>No remote display program is set.</source>
        <translation>Nie ustawiono programu zdalnego wyświetlacza.</translation>
    </message>
    <message>
        <source>The remote display program &quot;%1&quot; was not found.</source>
        <translation>Nie znaleziono programu zdalnego wyświetlacza „%1”.</translation>
    </message>
    <message>
        <source>The remote display program could not be started: %1</source>
        <translation>Nie udało się uruchomić programu zdalnego wyświetlacza: %1</translation>
    </message>
    <message>
        <source>The remote display program does not answer.</source>
        <translation>Program zdalnego wyświetlacza nie odpowiada.</translation>
    </message>
    <message>
        <source>The remote display program has ended.</source>
        <translation>Program zdalnego wyświetlacza zakończył działanie.</translation>
    </message>
    <message>
        <source>The connection to the remote display program was lost.</source>
        <translation>Utracono połączenie z programem zdalnego wyświetlacza.</translation>
    </message>
    <message>
        <source>The image memory of the remote display could not be set up.</source>
        <translation>Nie udało się skonfigurować pamięci obrazu zdalnego wyświetlacza.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementDataController</name>
    <message>
        <source>The measurement could not be saved: there is no database.</source>
        <translation>Nie udało się zapisać pomiaru: brak bazy danych.</translation>
    </message>
    <message>
        <source>The measurement could not be saved: the database is not open.</source>
        <translation>Nie udało się zapisać pomiaru: baza danych nie jest otwarta.</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database.</source>
        <translation>Nie udało się zapisać pomiaru w bazie danych.</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: %1</source>
        <translation>Nie udało się zapisać pomiaru w bazie danych: %1</translation>
    </message>
    <message>
        <source>The measurement could not be saved: the file %1 could not be copied into its folder (%2).</source>
        <translation>Nie udało się zapisać pomiaru: nie można skopiować pliku %1 do jego folderu (%2).</translation>
    </message>
    <message>
        <source>The measurement could not be deleted from the database.</source>
        <translation>Nie udało się usunąć pomiaru z bazy danych.</translation>
    </message>
    <message>
        <source>The measurement could not be saved: its report could not be prepared (%1).</source>
        <translation>Nie udało się zapisać pomiaru: nie można przygotować jego raportu (%1).</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: the disk of the database is full.</source>
        <translation>Nie udało się zapisać pomiaru w bazie danych: dysk bazy danych jest pełny.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementFiles</name>
    <message>
        <source>the file does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>nie można utworzyć folderu</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>nie podano pliku</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementInput</name>
    <message>
        <source>Overview</source>
        <translation>Przegląd</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Wykresy</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Wynik badania</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>pozytywny</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>negatywny</translation>
    </message>
    <message>
        <source>No measurement graphs available</source>
        <translation>Brak wykresów pomiarowych</translation>
    </message>
    <message>
        <source>Add customer signature</source>
        <translation>Dodaj podpis klienta</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagement</name>
    <message>
        <source>Measuring point</source>
        <translation>Punkt pomiarowy</translation>
    </message>
    <message>
        <source>Measuring point for new measurement selected!</source>
        <translation>Wybrano punkt pomiarowy dla nowego pomiaru!</translation>
    </message>
    <message>
        <source>Sign &amp; Share</source>
        <translation>Podpisz i udostępnij</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Zlecenie</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>Nazwa lokalizacji</translation>
    </message>
    <message>
        <source>processing pending</source>
        <translation>oczekuje na realizację</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>w realizacji</translation>
    </message>
    <message>
        <source>processing finished</source>
        <translation>realizacja zakończona</translation>
    </message>
    <message>
        <source>Measurement added to order!</source>
        <translation>Pomiar dodano do zlecenia!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Signature required but SharePage is not available</source>
        <translation>Wymagany podpis, ale strona udostępniania jest niedostępna</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Please fill in valid customer information!</source>
        <translation>Wprowadź prawidłowe dane klienta!</translation>
    </message>
    <message>
        <source>New customer added!</source>
        <translation>Dodano nowego klienta!</translation>
    </message>
    <message>
        <source>Current customer updated!</source>
        <translation>Zaktualizowano bieżącego klienta!</translation>
    </message>
    <message>
        <source>Could not store the customer!</source>
        <translation>Nie udało się zapisać klienta!</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Lokalizacje</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Zlecenia</translation>
    </message>
    <message>
        <source>Add order</source>
        <translation>Dodaj zlecenie</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>Please fill in valid project location information!</source>
        <translation>Wprowadź prawidłowe dane lokalizacji projektu!</translation>
    </message>
    <message>
        <source>New project location added!</source>
        <translation>Dodano nową lokalizację projektu!</translation>
    </message>
    <message>
        <source>Current project location updated!</source>
        <translation>Zaktualizowano bieżącą lokalizację projektu!</translation>
    </message>
    <message>
        <source>Could not store the project location!</source>
        <translation>Nie udało się zapisać lokalizacji projektu!</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Pomieszczenia</translation>
    </message>
    <message>
        <source>Please fill in valid measuring point information!</source>
        <translation>Wprowadź prawidłowe dane punktu pomiarowego!</translation>
    </message>
    <message>
        <source>New measuring point added!</source>
        <translation>Dodano nowy punkt pomiarowy!</translation>
    </message>
    <message>
        <source>Current measuring point updated!</source>
        <translation>Zaktualizowano bieżący punkt pomiarowy!</translation>
    </message>
    <message>
        <source>Could not store the measuring point!</source>
        <translation>Nie udało się zapisać punktu pomiarowego!</translation>
    </message>
    <message>
        <source>Please fill in valid order information!</source>
        <translation>Wprowadź prawidłowe dane zlecenia!</translation>
    </message>
    <message>
        <source>New order added!</source>
        <translation>Dodano nowe zlecenie!</translation>
    </message>
    <message>
        <source>Current order updated!</source>
        <translation>Zaktualizowano bieżące zlecenie!</translation>
    </message>
    <message>
        <source>Could not store the order!</source>
        <translation>Nie udało się zapisać zlecenia!</translation>
    </message>
    <message>
        <source>Selected rooms: %1, Selected inspections: %2</source>
        <translation>Wybrane pomieszczenia: %1, wybrane punkty pomiarowe: %2</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>Available measurements: %1</source>
        <translation>Dostępne pomiary: %1</translation>
    </message>
    <message>
        <source>No measurement available</source>
        <translation>Brak dostępnego pomiaru</translation>
    </message>
    <message>
        <source>failure</source>
        <translation>błąd</translation>
    </message>
    <message>
        <source>No customer selected. Add or select a customer first.</source>
        <translation>Nie wybrano klienta. Najpierw dodaj lub wybierz klienta.</translation>
    </message>
    <message>
        <source>No location selected. Add or select a location first.</source>
        <translation>Nie wybrano lokalizacji. Najpierw dodaj lub wybierz lokalizację.</translation>
    </message>
    <message>
        <source>Choose measuring points for current order: %1</source>
        <translation>Wybierz punkty pomiarowe dla bieżącego zlecenia: %1</translation>
    </message>
    <message>
        <source>Select measuring points for next measurement.</source>
        <translation>Wybierz punkty pomiarowe dla następnego pomiaru.</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>pomiar</translation>
    </message>
    <message>
        <source>result</source>
        <translation>wynik</translation>
    </message>
    <message>
        <source>building</source>
        <translation>budynek</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>piętro</translation>
    </message>
    <message>
        <source>measuring points</source>
        <translation>punkty pomiarowe</translation>
    </message>
    <message>
        <source>Search orders</source>
        <translation>Szukaj zleceń</translation>
    </message>
    <message>
        <source>Search locations</source>
        <translation>Szukaj lokalizacji</translation>
    </message>
    <message>
        <source>Search rooms</source>
        <translation>Szukaj pomieszczeń</translation>
    </message>
    <message>
        <source>measurement pending</source>
        <translation>pomiar oczekuje</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Pomieszczenie</translation>
    </message>
    <message>
        <source>Please fill in valid room information!</source>
        <translation>Wprowadź prawidłowe dane pomieszczenia!</translation>
    </message>
    <message>
        <source>New room added!</source>
        <translation>Dodano nowe pomieszczenie!</translation>
    </message>
    <message>
        <source>Current room updated!</source>
        <translation>Zaktualizowano bieżące pomieszczenie!</translation>
    </message>
    <message>
        <source>Could not store the room!</source>
        <translation>Nie udało się zapisać pomieszczenia!</translation>
    </message>
    <message>
        <source>Measuring points</source>
        <translation>Punkty pomiarowe</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Klienci</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Do you want to delete current customer and all corresponding orders, locations, rooms and measuring points?</source>
        <translation>Czy usunąć bieżącego klienta wraz ze wszystkimi powiązanymi zleceniami, lokalizacjami, pomieszczeniami i punktami pomiarowymi?</translation>
    </message>
    <message>
        <source>Selected location</source>
        <translation>Wybrana lokalizacja</translation>
    </message>
    <message>
        <source>Do you want to delete current location and all corresponding rooms and measuring points?</source>
        <translation>Czy usunąć bieżącą lokalizację wraz ze wszystkimi powiązanymi pomieszczeniami i punktami pomiarowymi?</translation>
    </message>
    <message>
        <source>Do you want to delete current order and all corresponding references to locations, rooms and measuring points?</source>
        <translation>Czy usunąć bieżące zlecenie i wszystkie powiązane odwołania do lokalizacji, pomieszczeń i punktów pomiarowych?</translation>
    </message>
    <message>
        <source>No room selected. Add or select a room first.</source>
        <translation>Nie wybrano pomieszczenia. Najpierw dodaj lub wybierz pomieszczenie.</translation>
    </message>
    <message>
        <source>Available measuring points</source>
        <translation>Dostępne punkty pomiarowe</translation>
    </message>
    <message>
        <source>Do you want to delete current measuring point?</source>
        <translation>Czy usunąć bieżący punkt pomiarowy?</translation>
    </message>
    <message>
        <source>Projectmanagement description</source>
        <translation>Opis zarządzania projektami</translation>
    </message>
    <message>
        <source>Project management description</source>
        <translation>Opis zarządzania projektami</translation>
    </message>
    <message>
        <source>1. Create a new customer</source>
        <translation>1. Utwórz nowego klienta</translation>
    </message>
    <message>
        <source>Add a new customer</source>
        <translation>Dodaj nowego klienta</translation>
    </message>
    <message>
        <source>2. Add locations/buildings to the customer</source>
        <translation>2. Dodaj lokalizacje/budynki do klienta</translation>
    </message>
    <message>
        <source>Add rooms and measurement points to the location</source>
        <translation>Dodaj pomieszczenia i punkty pomiarowe do lokalizacji</translation>
    </message>
    <message>
        <source>3. Create an order for the selected customer</source>
        <translation>3. Utwórz zlecenie dla wybranego klienta</translation>
    </message>
    <message>
        <source>Select measurement points (all points can be selected using the &apos;Checkbox&apos; button</source>
        <translation>Wybierz punkty pomiarowe (wszystkie punkty można zaznaczyć przyciskiem &apos;Pole wyboru&apos;</translation>
    </message>
    <message>
        <source>Save the selection of measurement points using the &apos;Save&apos; button</source>
        <translation>Zapisz wybór punktów pomiarowych przyciskiem &apos;Zapisz&apos;</translation>
    </message>
    <message>
        <source>Create the order</source>
        <translation>Utwórz zlecenie</translation>
    </message>
    <message>
        <source>4. Start a Pyrovane R2/R2x measurement applet</source>
        <translation>4. Uruchom aplet pomiarowy Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>5. Perform measurements</source>
        <translation>5. Wykonaj pomiary</translation>
    </message>
    <message>
        <source>Select the customer in the pop-up</source>
        <translation>Wybierz klienta w oknie wyboru</translation>
    </message>
    <message>
        <source>Click on &apos;Orders&apos; and select the order just created</source>
        <translation>Kliknij &apos;Zlecenia&apos; i wybierz właśnie utworzone zlecenie</translation>
    </message>
    <message>
        <source>Select a measurement point and perform the measurement</source>
        <translation>Wybierz punkt pomiarowy i wykonaj pomiar</translation>
    </message>
    <message>
        <source>6. Save and finalize the measurement</source>
        <translation>6. Zapisz i zakończ pomiar</translation>
    </message>
    <message>
        <source>Select the test result, add a comment or photo</source>
        <translation>Wybierz wynik badania, dodaj komentarz lub zdjęcie</translation>
    </message>
    <message>
        <source>Add the measurement to the project using &apos;Add&apos;</source>
        <translation>Dodaj pomiar do projektu przyciskiem &apos;Dodaj&apos;</translation>
    </message>
    <message>
        <source>Save the measurement using &apos;Save&apos;</source>
        <translation>Zapisz pomiar przyciskiem &apos;Zapisz&apos;</translation>
    </message>
    <message>
        <source>Use &apos;Next&apos; to proceed to the next measurement at the next measurement point</source>
        <translation>Przyciskiem &apos;Dalej&apos; przejdź do następnego pomiaru w następnym punkcie pomiarowym</translation>
    </message>
    <message>
        <source>Finalize the order using &apos;Sign &amp; Share&apos; and share the measurements in a complete PDF measurement report</source>
        <translation>Zakończ zlecenie przyciskiem &apos;Podpisz i udostępnij&apos; i udostępnij pomiary w kompletnym raporcie pomiarowym PDF</translation>
    </message>
    <message>
        <source>Add and edit customers, locations, rooms and measurement points</source>
        <translation>Dodawaj i edytuj klientów, lokalizacje, pomieszczenia i punkty pomiarowe</translation>
    </message>
    <message>
        <source>Generate orders and then assign locations, rooms and the corresponding measuring points to an order</source>
        <translation>Twórz zlecenia, a następnie przypisuj do nich lokalizacje, pomieszczenia i odpowiednie punkty pomiarowe</translation>
    </message>
    <message>
        <source>Start the desired measurement applet</source>
        <translation>Uruchom żądany aplet pomiarowy</translation>
    </message>
    <message>
        <source>Select the measurement point for the measurement in the upcoming popup after applet start</source>
        <translation>Po uruchomieniu apletu wybierz punkt pomiarowy w wyświetlonym oknie wyboru</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Eksport nie powiódł się: </translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>Eksport zakończony pomyślnie</translation>
    </message>
    <message>
        <source>Exporting project data...</source>
        <translation>Eksportowanie danych projektu...</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Wybór</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Edit customer</source>
        <translation>Edytuj klienta</translation>
    </message>
    <message>
        <source>Edit order</source>
        <translation>Edytuj zlecenie</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Eksportuj do PDF</translation>
    </message>
    <message>
        <source>Edit location</source>
        <translation>Edytuj lokalizację</translation>
    </message>
    <message>
        <source>Edit room</source>
        <translation>Edytuj pomieszczenie</translation>
    </message>
    <message>
        <source>Edit measuring point</source>
        <translation>Edytuj punkt pomiarowy</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>Szczegóły pomiaru</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Do you want to store selection of measurement points to current order?</source>
        <translation>Czy zapisać wybór punktów pomiarowych w bieżącym zleceniu?</translation>
    </message>
    <message>
        <source>Do you want to clear selection of measurement points from current order?</source>
        <translation>Czy usunąć wybór punktów pomiarowych z bieżącego zlecenia?</translation>
    </message>
    <message>
        <source>Do you want to delete current room and all corresponding measuring points?</source>
        <translation>Czy usunąć bieżące pomieszczenie wraz ze wszystkimi powiązanymi punktami pomiarowymi?</translation>
    </message>
    <message>
        <source>Order Report</source>
        <translation>Raport zlecenia</translation>
    </message>
    <message>
        <source>No order selected</source>
        <translation>Nie wybrano zlecenia</translation>
    </message>
    <message>
        <source>No measurements available for export</source>
        <translation>Brak pomiarów do eksportu</translation>
    </message>
    <message>
        <source>Project information</source>
        <translation>Informacje o projekcie</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagementInterface</name>
    <message>
        <source>The order could not be saved.</source>
        <translation>Nie udało się zapisać zlecenia.</translation>
    </message>
    <message>
        <source>The project location could not be saved.</source>
        <translation>Nie udało się zapisać lokalizacji projektu.</translation>
    </message>
    <message>
        <source>The room could not be saved.</source>
        <translation>Nie udało się zapisać pomieszczenia.</translation>
    </message>
    <message>
        <source>The measuring point could not be saved.</source>
        <translation>Nie udało się zapisać punktu pomiarowego.</translation>
    </message>
    <message>
        <source>The changes to the order could not be saved.</source>
        <translation>Nie udało się zapisać zmian zlecenia.</translation>
    </message>
    <message>
        <source>The changes to the project location could not be saved.</source>
        <translation>Nie udało się zapisać zmian lokalizacji projektu.</translation>
    </message>
    <message>
        <source>The changes to the room could not be saved.</source>
        <translation>Nie udało się zapisać zmian pomieszczenia.</translation>
    </message>
    <message>
        <source>The changes to the measuring point could not be saved.</source>
        <translation>Nie udało się zapisać zmian punktu pomiarowego.</translation>
    </message>
    <message>
        <source>The order could not be deleted.</source>
        <translation>Nie udało się usunąć zlecenia.</translation>
    </message>
    <message>
        <source>The project location could not be deleted.</source>
        <translation>Nie udało się usunąć lokalizacji projektu.</translation>
    </message>
    <message>
        <source>The measuring point could not be deleted.</source>
        <translation>Nie udało się usunąć punktu pomiarowego.</translation>
    </message>
    <message>
        <source>The room could not be deleted.</source>
        <translation>Nie udało się usunąć pomieszczenia.</translation>
    </message>
    <message>
        <source>The project records could not be deleted.</source>
        <translation>Nie udało się usunąć danych projektu.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::QrCodeAppletController</name>
    <message>
        <source>No Restrictions</source>
        <translation>Bez ograniczeń</translation>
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
        <translation>Dane surowe</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Brak danych</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ServiceSharePage</name>
    <message>
        <source>Device specific data</source>
        <translation>Dane urządzenia</translation>
    </message>
    <message>
        <source>Service reason</source>
        <translation>Powód serwisu</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Zgłoszenie serwisowe</translation>
    </message>
    <message>
        <source>Service data</source>
        <translation>Dane serwisowe</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SharePage</name>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Share all</source>
        <translation>Udostępnij wszystko</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>New Measurement</source>
        <translation>Nowy pomiar</translation>
    </message>
    <message>
        <source>Maximum measurements</source>
        <translation>Maksymalna liczba pomiarów</translation>
    </message>
    <message>
        <source>Maximum allowed number (%1) of stored measurements reached! Do you want to clear current stored measurements?</source>
        <translation>Osiągnięto maksymalną dozwoloną liczbę (%1) zapisanych pomiarów! Czy usunąć bieżące zapisane pomiary?</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Do you really want to delete all measurements?</source>
        <translation>Czy na pewno usunąć wszystkie pomiary?</translation>
    </message>
    <message>
        <source>report</source>
        <translation>raport</translation>
    </message>
    <message>
        <source>Ongoing measurement</source>
        <translation>Trwający pomiar</translation>
    </message>
    <message>
        <source>Do you really want to share unfinished measurement results?</source>
        <translation>Czy na pewno udostępnić niezakończone wyniki pomiaru?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Eksport nie powiódł się: </translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement? Your current measurement has not yet been saved!</source>
        <translation>Czy na pewno utworzyć nowy pomiar? Bieżący pomiar nie został jeszcze zapisany!</translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement?</source>
        <translation>Czy na pewno utworzyć nowy pomiar?</translation>
    </message>
    <message>
        <source>Exporting all measurements to PDF</source>
        <translation>Eksportowanie wszystkich pomiarów do PDF</translation>
    </message>
    <message>
        <source>Exporting current measurement to PDF</source>
        <translation>Eksportowanie bieżącego pomiaru do PDF</translation>
    </message>
    <message>
        <source>Exporting in format: </source>
        <translation>Eksport w formacie: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>Eksport zakończony pomyślnie</translation>
    </message>
    <message>
        <source>Export progress: </source>
        <translation>Postęp eksportu: </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>PDF-Name</source>
        <translation>Nazwa PDF</translation>
    </message>
    <message>
        <source>PDF export canceled</source>
        <translation>Eksport PDF anulowany</translation>
    </message>
    <message>
        <source>Type your preferred pdf filename without .pdf suffix</source>
        <translation>Wpisz żądaną nazwę pliku PDF bez rozszerzenia .pdf</translation>
    </message>
    <message>
        <source>The filename can&apos;t contain any of the following characters:</source>
        <translation>Nazwa pliku nie może zawierać żadnego z następujących znaków:</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SignatureDialog</name>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Podpis</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>The picture could not be loaded.</source>
        <translation>Nie udało się wczytać obrazu.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The signature could not be taken from the screen.</source>
        <translation>Nie udało się pobrać podpisu z ekranu.</translation>
    </message>
    <message>
        <source>Please turn your device to landscape format to create a signature</source>
        <translation>Obróć urządzenie do orientacji poziomej, aby złożyć podpis</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SkarvethAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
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
            <numerusform>Odebrano %n bajt</numerusform>
            <numerusform>Odebrano %n bajty</numerusform>
            <numerusform>Odebrano %n bajtów</numerusform>
        </translation>
    </message>
    <message>
        <source>Data packages received/requested: %1/%2</source>
        <translation>Pakiety danych odebrane/żądane: %1/%2</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <source> failed (ERROR: %1).</source>
        <translation> nie powiodło się (BŁĄD: %1).</translation>
    </message>
    <message>
        <source> succeed.</source>
        <translation> powiodło się.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TemperatureProfileAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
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
        <translation>Pomiar</translation>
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
        <translation>Ustaw godzinę</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TimePickerItem</name>
    <message>
        <source>Hours</source>
        <translation>Godziny</translation>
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
        <translation>Zmień jednostki</translation>
    </message>
    <message>
        <source>Changing unit will reset measurement data.</source>
        <translation>Zmiana jednostki zresetuje dane pomiarowe.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::WaterQualityAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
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
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Applet::About</name>
    <message>
        <source>Extended mode enabled!</source>
        <translation>Modalità estesa attivata!</translation>
    </message>
    <message>
        <source>Project management mode enabled!</source>
        <translation>Modalità gestione progetti attivata!</translation>
    </message>
    <message>
        <source>Extended mode disabled!
Wrong password!</source>
        <translation>Modalità estesa disattivata!
Password errata!</translation>
    </message>
    <message>
        <source>Extended mode disabled!</source>
        <translation>Modalità estesa disattivata!</translation>
    </message>
    <message>
        <source>Unlock extended mode</source>
        <translation>Sblocca modalità estesa</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Inserire la password</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Applet title</extracomment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Imprint</source>
        <translation>Note legali</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Status Log</source>
        <translation>Log di stato</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Esclusione di responsabilità</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Ringraziamenti</translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation>Licenze di terze parti</translation>
    </message>
</context>
<context>
    <name>Applet::AirFlow</name>
    <message>
        <source>Air Flow</source>
        <translation>Velocità dell&apos;aria</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Please enter valid shape dimensions before proceeding.</source>
        <translation>Inserire dimensioni valide dell&apos;oggetto di prova prima di proseguire.</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Fase di misura avviata</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Fase di misura terminata</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Si è verificato un errore durante la fase di misura. Riprovare.</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Modalità esperto</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Portata volumetrica</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Passo 1: Impostare il punto zero</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Punto zero</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Impostare il punto zero quando lo strumento non è sotto pressione</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>Passo 2: Impostazioni di misura</translation>
    </message>
    <message>
        <source>Shape of test object</source>
        <translation>Forma dell&apos;oggetto di prova</translation>
    </message>
    <message>
        <source>Diameter [mm]</source>
        <translation>Diametro [mm]</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Lunghezza [mm]</translation>
    </message>
    <message>
        <source>Width [mm]</source>
        <translation>Larghezza [mm]</translation>
    </message>
    <message>
        <source>Cross section of test object [m²]</source>
        <translation>Sezione dell&apos;oggetto di prova [m²]</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>Passo 3: Avviare la misura</translation>
    </message>
    <message>
        <source>Start air flow measurement</source>
        <translation>Avvia misura velocità dell&apos;aria</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Preparativi</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>not defined</source>
        <translation>non definito</translation>
    </message>
    <message>
        <source>circular</source>
        <translation>circolare</translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation>rettangolare</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valore mancante</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Valore non valido</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Informazioni aggiuntive</translation>
    </message>
    <message>
        <source>Test shape</source>
        <translation>Forma oggetto</translation>
    </message>
    <message>
        <source>Cross section</source>
        <translation>Sezione</translation>
    </message>
    <message>
        <source>Pitot factor</source>
        <translation>Fattore Pitot</translation>
    </message>
</context>
<context>
    <name>Applet::AirQuality</name>
    <message>
        <source>Indoor Air Quality</source>
        <translation>Qualità dell&apos;aria interna</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Allow calibration</source>
        <translation>Consenti calibrazione</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Riscaldamento</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Place the sensor in fresh air</source>
        <translation>Portare il sensore all&apos;aria aperta</translation>
    </message>
    <message>
        <source>Wait for some seconds</source>
        <translation>Attendere alcuni secondi</translation>
    </message>
    <message>
        <source>Press the &quot;Start calibration&quot; button</source>
        <translation>Premere il pulsante «Avvia calibrazione»</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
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
        <translation>Prova anodo</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Connection scheme</source>
        <translation>Schema di collegamento</translation>
    </message>
    <message>
        <source>Make sure the boiler is filled with water. This is the only way to perform an anode test</source>
        <translation>Assicurarsi che il bollitore sia pieno d&apos;acqua. Solo così è possibile eseguire una prova dell&apos;anodo</translation>
    </message>
    <message>
        <source>1. Disconnect the connection cable between the anode and the boiler from the connection point</source>
        <translation>1. Scollegare dal punto di collegamento il cavo tra anodo e bollitore</translation>
    </message>
    <message>
        <source>2. Clamp the red measuring cable to the anode</source>
        <translation>2. Collegare con il morsetto il cavo di misura rosso all&apos;anodo</translation>
    </message>
    <message>
        <source>3. Clamp the black measuring cable to the boiler</source>
        <translation>3. Collegare con il morsetto il cavo di misura nero al bollitore</translation>
    </message>
    <message>
        <source>Anode status display</source>
        <translation>Visualizzazione stato anodo</translation>
    </message>
    <message>
        <source>Accept anode status</source>
        <translation>Conferma stato anodo</translation>
    </message>
    <message>
        <source>Anode OK</source>
        <translation>Anodo in ordine</translation>
    </message>
    <message>
        <source>Anode error</source>
        <translation>Anodo difettoso</translation>
    </message>
</context>
<context>
    <name>Applet::AppletManager</name>
    <message>
        <source>Applet Manager</source>
        <extracomment>Applet title</extracomment>
        <translation>Gestione applet</translation>
    </message>
</context>
<context>
    <name>Applet::BacterialLoad</name>
    <message>
        <source>Bacterial load</source>
        <translation>Carica batterica</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Bacterial load display</source>
        <translation>Visualizzazione carica batterica</translation>
    </message>
    <message>
        <source>Switch bacterial load limit</source>
        <translation>Cambia limite carica batterica</translation>
    </message>
    <message>
        <source>Custom command: (starts with &apos;Z_&apos; e.g.: &apos;Z_SV_104&apos;)</source>
        <translation>Comando personalizzato: (inizia con &apos;Z_&apos;, ad es.: &apos;Z_SV_104&apos;)</translation>
    </message>
    <message>
        <source>A command must start with &quot;Z_&quot;.</source>
        <translation>Un comando deve iniziare con &quot;Z_&quot;.</translation>
    </message>
    <message>
        <source>A command may only contain printable ASCII characters.</source>
        <translation>Un comando può contenere solo caratteri ASCII stampabili.</translation>
    </message>
    <message>
        <source>A command may have at most %1 characters.</source>
        <translation>Un comando può avere al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>Commands to the module are offered in service or admin mode only.</source>
        <translation>I comandi al modulo sono disponibili solo in modalità service o amministratore.</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>limite</translation>
    </message>
</context>
<context>
    <name>Applet::ContactData</name>
    <message>
        <source>Contact data</source>
        <extracomment>Applet title</extracomment>
        <translation>Dati di contatto</translation>
    </message>
    <message>
        <source>Contact data saved</source>
        <translation>Dati di contatto salvati</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Ditta di assistenza</translation>
    </message>
    <message>
        <source>Customer data</source>
        <translation>Dati cliente</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>Importa/esporta database</translation>
    </message>
</context>
<context>
    <name>Applet::CustomerDbSkarvethApplet</name>
    <message>
        <source>SkarVeth customer database</source>
        <translation>Database clienti SkarVeth</translation>
    </message>
    <message>
        <source>%1 customers exported</source>
        <translation>%1 clienti esportati</translation>
    </message>
    <message>
        <source>Customer database</source>
        <translation>Database clienti</translation>
    </message>
    <message>
        <source>Select customer from list</source>
        <translation>Seleziona cliente dall&apos;elenco</translation>
    </message>
    <message>
        <source>The drive %1 has no memory folder. &quot;New database&quot; creates it there.</source>
        <translation>L&apos;unità %1 non ha una cartella di memoria. «Nuovo database» la crea lì.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Do you want to add new database entry?</source>
        <translation>Aggiungere una nuova voce al database?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Do you want to edit current database entry?</source>
        <translation>Modificare la voce corrente del database?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Do you want to save new database entry?</source>
        <translation>Salvare la nuova voce del database?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>Do you want to overwrite current database entry?</source>
        <translation>Sovrascrivere la voce corrente del database?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Do you want to delete current database entry?</source>
        <translation>Eliminare la voce corrente del database?</translation>
    </message>
    <message>
        <source>New database</source>
        <translation>Nuovo database</translation>
    </message>
    <message>
        <source>Du you want to create a new database on devices SD-card? All data will be deleted!</source>
        <translation>Creare un nuovo database sulla scheda SD dello strumento? Tutti i dati verranno cancellati!</translation>
    </message>
    <message>
        <source>Customer export</source>
        <translation>Esporta clienti</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>N. impianto</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>N. cliente</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Via</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>N. civico</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Località</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefono</translation>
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
        <translation>Selezionare l&apos;assegnazione dei campi per il database dello strumento</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Do you want to replace the customer database on %1 by the marked customers? The previous database is kept as %2.</source>
        <translation>Sostituire il database clienti su %1 con i clienti selezionati? Il database precedente viene conservato come %2.</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>Nessuna memoria dello strumento collegata.</translation>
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
        <translation>Dati seriali ricevuti</translation>
    </message>
    <message>
        <source>Copied log to clipboard</source>
        <translation>Log copiato negli appunti</translation>
    </message>
    <message>
        <source>Detail log</source>
        <translation>Log dettagliato</translation>
    </message>
    <message>
        <source>Input controls</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Data to send</source>
        <translation>Dati da inviare</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Commands to send</source>
        <translation>Comandi da inviare</translation>
    </message>
    <message>
        <source>Choose command to send</source>
        <translation>Scegliere il comando da inviare</translation>
    </message>
    <message>
        <source>Automatic send time [ms]</source>
        <translation>Intervallo di invio automatico [ms]</translation>
    </message>
    <message>
        <source>Send automatic active</source>
        <translation>Invio automatico attivo</translation>
    </message>
    <message numerus="yes">
        <source>millisecond(s)</source>
        <translation>
            <numerusform>millisecondo</numerusform>
            <numerusform>millisecondi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Applet::DataLogger</name>
    <message>
        <source>Reading description</source>
        <translation>Lettura descrizione</translation>
    </message>
    <message>
        <source>Reading measurement values</source>
        <translation>Lettura valori misurati</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lettura in corso</translation>
    </message>
    <message>
        <source>Visualizing data</source>
        <translation>Visualizzazione dati</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Log file import aborted</source>
        <translation>Importazione del file di log interrotta</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Data logger</translation>
    </message>
    <message>
        <source>Show log info</source>
        <translation>Mostra info log</translation>
    </message>
    <message>
        <source>Select file directly</source>
        <translation>Seleziona file direttamente</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Storing logging process</source>
        <translation>Salvataggio registrazione</translation>
    </message>
    <message>
        <source>Storing part %1</source>
        <translation>Salvataggio parte %1</translation>
    </message>
    <message>
        <source>Storing successful</source>
        <translation>Salvataggio riuscito</translation>
    </message>
    <message>
        <source>Logging process exists already</source>
        <translation>La registrazione esiste già</translation>
    </message>
    <message>
        <source>Cannot read logging process</source>
        <translation>Impossibile leggere la registrazione</translation>
    </message>
    <message>
        <source>Cannot create local logging process</source>
        <translation>Impossibile creare la registrazione locale</translation>
    </message>
    <message>
        <source>Export logging process aborted</source>
        <translation>Esportazione della registrazione interrotta</translation>
    </message>
    <message>
        <source>Exporting log as CSV</source>
        <translation>Esportazione log come CSV</translation>
    </message>
    <message>
        <source>CSV export succesful</source>
        <translation>Esportazione CSV riuscita</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importazione in corso</translation>
    </message>
    <message>
        <source>Storage path:</source>
        <translation>Percorso di memoria:</translation>
    </message>
    <message>
        <source>No storage detected</source>
        <translation>Nessuna memoria rilevata</translation>
    </message>
    <message>
        <source>Storage capacity: %1</source>
        <translation>Capacità di memoria: %1</translation>
    </message>
    <message>
        <source>%1 % free</source>
        <translation>%1 % libero</translation>
    </message>
    <message>
        <source>Select logging process</source>
        <translation>Seleziona registrazione</translation>
    </message>
    <message>
        <source>Storage management</source>
        <translation>Gestione memoria</translation>
    </message>
    <message>
        <source>Log info</source>
        <translation>Info log</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Use local drive</source>
        <translation>Usa unità locale</translation>
    </message>
    <message>
        <source>Please choose a log file</source>
        <translation>Scegliere un file di log</translation>
    </message>
    <message>
        <source>Log files (*.xml *.XML)</source>
        <translation>File di log (*.xml *.XML)</translation>
    </message>
    <message>
        <source>Log file selected</source>
        <translation>File di log selezionato</translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation>Modalità memoria</translation>
    </message>
    <message>
        <source>QORBs interface</source>
        <translation>Interfaccia QORBs</translation>
    </message>
    <message>
        <source>Skarveth SD card</source>
        <translation>Scheda SD Skarveth</translation>
    </message>
    <message>
        <source>Local drive</source>
        <translation>Unità locale</translation>
    </message>
    <message>
        <source>Loading logging processes%1</source>
        <translation>Caricamento registrazioni%1</translation>
    </message>
    <message>
        <source>Enter date for search</source>
        <translation>Inserire la data per la ricerca</translation>
    </message>
    <message>
        <source>Store logging process</source>
        <translation>Salva registrazione</translation>
    </message>
    <message>
        <source>Do you want to store current selected logging process on harddisk?</source>
        <translation>Salvare la registrazione selezionata sul disco rigido?</translation>
    </message>
    <message>
        <source>Remove logging process</source>
        <translation>Rimuovi registrazione</translation>
    </message>
    <message>
        <source>Do you want to remove selected logging process?</source>
        <translation>Rimuovere la registrazione selezionata?</translation>
    </message>
    <message>
        <source>No logging process selected</source>
        <translation>Nessuna registrazione selezionata</translation>
    </message>
    <message>
        <source>Cannot write logging process</source>
        <translation>Impossibile scrivere la registrazione</translation>
    </message>
    <message>
        <source>Log meta data</source>
        <translation>Metadati della registrazione</translation>
    </message>
    <message>
        <source>Log duration [hh:mm:ss]</source>
        <translation>Durata registrazione [hh:mm:ss]</translation>
    </message>
    <message>
        <source>Log interval [mm:ss]</source>
        <translation>Intervallo registrazione [mm:ss]</translation>
    </message>
    <message>
        <source>Log start time</source>
        <translation>Inizio registrazione</translation>
    </message>
    <message>
        <source>Log end time</source>
        <translation>Fine registrazione</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n file</numerusform>
        </translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Da %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>a %1</translation>
    </message>
    <message>
        <source>The log interval of the file (%1 s) is not valid; the chart shows the values %2 s apart.</source>
        <translation>L&apos;intervallo di registrazione del file (%1 s) non è valido; il grafico mostra i valori a %2 s di distanza.</translation>
    </message>
</context>
<context>
    <name>Applet::DataLoggerConfig</name>
    <message>
        <source>Data Logger Config</source>
        <translation>Config. data logger</translation>
    </message>
    <message>
        <source>Edit logger configuration for %1</source>
        <translation>Modifica configurazione logger per %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Maxmum amount of configurations for %1 reached!</source>
        <translation>Numero massimo di configurazioni per %1 raggiunto!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Configurazione salvata</translation>
    </message>
    <message>
        <source>The configuration could not be saved.</source>
        <translation>Impossibile salvare la configurazione.</translation>
    </message>
    <message>
        <source>The configuration could not be removed.</source>
        <translation>Impossibile rimuovere la configurazione.</translation>
    </message>
    <message>
        <source>Do you want to add a new configuration for current selected %1?</source>
        <translation>Aggiungere una nuova configurazione per il %1 selezionato?</translation>
    </message>
    <message>
        <source>Do you want to remove current configuration?</source>
        <translation>Rimuovere la configurazione corrente?</translation>
    </message>
    <message>
        <source>Do you want to save current configuration changes?</source>
        <translation>Salvare le modifiche alla configurazione corrente?</translation>
    </message>
    <message>
        <source>Do you want to discard current configuration changes? Configuration changes will not be saved!</source>
        <translation>Scartare le modifiche alla configurazione corrente? Le modifiche non verranno salvate!</translation>
    </message>
    <message>
        <source>Datalogger configuration</source>
        <translation>Configurazione data logger</translation>
    </message>
    <message>
        <source>Select logger configuration</source>
        <translation>Seleziona configurazione logger</translation>
    </message>
    <message>
        <source>Current selected QORBs sens information</source>
        <translation>Informazioni sul QORBs sens selezionato</translation>
    </message>
    <message>
        <source>Add configuration</source>
        <translation>Aggiungi configurazione</translation>
    </message>
    <message>
        <source>Edit configuration</source>
        <translation>Modifica configurazione</translation>
    </message>
    <message>
        <source>Remove configuration</source>
        <translation>Rimuovi configurazione</translation>
    </message>
    <message>
        <source>Select QORBs sens</source>
        <translation>Seleziona QORBs sens</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nome profilo</translation>
    </message>
    <message>
        <source>Selected QORBs sens</source>
        <translation>QORBs sens selezionato</translation>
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
        <translation>Min / Max</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceDataView</name>
    <message>
        <source>Read more details...</source>
        <translation>Altri dettagli…</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceMemorySkarvethApplet</name>
    <message>
        <source>SkarVeth measurements</source>
        <translation>Misure SkarVeth</translation>
    </message>
    <message>
        <source>Device memory</source>
        <translation>Memoria strumento</translation>
    </message>
    <message>
        <source>Import SkarVeth memory content</source>
        <translation>Importa contenuto memoria SkarVeth</translation>
    </message>
    <message>
        <source>Device memory content</source>
        <translation>Contenuto memoria</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory</source>
        <translation>Rimuovi memoria SkarVeth</translation>
    </message>
    <message>
        <source>Do you want to remove current selected SkarVeth memory from local hard disk?</source>
        <translation>Rimuovere dal disco rigido locale la memoria SkarVeth selezionata?</translation>
    </message>
    <message>
        <source>Please use a plain folder name without %1.</source>
        <translation>Usare un semplice nome di cartella senza %1.</translation>
    </message>
    <message>
        <source>To import SkarVeth memory content from your device storage to local hard drive enter a name for a new local entry or choose existing name to overwrite local SkarVeth content</source>
        <translation>Per importare il contenuto della memoria SkarVeth dallo strumento al disco rigido locale, inserire un nome per una nuova voce locale o scegliere un nome esistente per sovrascrivere il contenuto SkarVeth locale</translation>
    </message>
    <message>
        <source>SkarVeth memory name</source>
        <translation>Nome memoria SkarVeth</translation>
    </message>
    <message>
        <source>Select existing names</source>
        <translation>Scegli nomi esistenti</translation>
    </message>
    <message>
        <source>Choose skarveth memory storage</source>
        <translation>Scegli memoria SkarVeth</translation>
    </message>
    <message>
        <source>Reading contents from </source>
        <translation>Lettura contenuto da </translation>
    </message>
    <message>
        <source>No stored measurements in %1.</source>
        <translation>Nessuna misura salvata in %1.</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory block</source>
        <translation>Rimuovi blocco di memoria SkarVeth</translation>
    </message>
    <message>
        <source>Do you want to remove selected SkarVeth memory block from %1?</source>
        <translation>Rimuovere da %1 il blocco di memoria SkarVeth selezionato?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a folder; it is not removed.</source>
        <translation>«%1» è un collegamento, non una cartella; non viene rimosso.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>La cartella «%1» non esiste.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be removed completely.</source>
        <translation>Impossibile rimuovere completamente la cartella «%1».</translation>
    </message>
    <message>
        <source>Skarveth device storage</source>
        <translation>Memoria Skarveth</translation>
    </message>
    <message>
        <source>Please enter a name for the local copy.</source>
        <translation>Inserire un nome per la copia locale.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is no plain folder name: please use no %2 and no control characters.</source>
        <translation>Il nome «%1» non è un semplice nome di cartella: non usare %2 né caratteri di controllo.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; must not start or end with a space.</source>
        <translation>Il nome «%1» non deve iniziare o terminare con uno spazio.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no block folder of the memory.</source>
        <translation>«%1» non è una cartella di blocco della memoria.</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>Nessuna memoria dello strumento collegata.</translation>
    </message>
    <message>
        <source>The data folder of the program is not known.</source>
        <translation>La cartella dati del programma non è nota.</translation>
    </message>
    <message>
        <source>A copy is running already.</source>
        <translation>È già in corso una copia.</translation>
    </message>
    <message>
        <source>The memory could not be copied to &quot;%1&quot;, or it holds nothing to copy.</source>
        <translation>Impossibile copiare la memoria in «%1», oppure non contiene nulla da copiare.</translation>
    </message>
    <message>
        <source>The memory was copied to &quot;%1&quot;.</source>
        <translation>La memoria è stata copiata in «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no local copy.</source>
        <translation>«%1» non è una copia locale.</translation>
    </message>
    <message>
        <source>No memory is shown.</source>
        <translation>Nessuna memoria visualizzata.</translation>
    </message>
    <message>
        <source>The measurement &quot;%1&quot; cannot be read.</source>
        <translation>Impossibile leggere la misura «%1».</translation>
    </message>
    <message>
        <source>The settling time &quot;%1&quot; of the measurement is not a time of minutes and seconds; it is not marked.</source>
        <translation>Il tempo di stabilizzazione «%1» della misura non è un tempo in minuti e secondi; non viene contrassegnato.</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceSettingsCalibrationBeacon</name>
    <message>
        <source>Searching calibration beacon</source>
        <translation>Ricerca beacon di calibrazione</translation>
    </message>
    <message>
        <source>Calibration beacon detected</source>
        <translation>Beacon di calibrazione rilevato</translation>
    </message>
    <message>
        <source>Initialize uart connection</source>
        <translation>Inizializzazione connessione UART</translation>
    </message>
    <message>
        <source>Initialize calibration beacon</source>
        <translation>Inizializzazione beacon di calibrazione</translation>
    </message>
    <message>
        <source>Transmit calibration data to devices</source>
        <translation>Trasmissione dati di calibrazione agli strumenti</translation>
    </message>
    <message>
        <source>Stop data transmission</source>
        <translation>Arresto trasmissione dati</translation>
    </message>
    <message>
        <source>Error detected</source>
        <translation>Errore rilevato</translation>
    </message>
    <message>
        <source>Close uart connection</source>
        <translation>Chiusura connessione UART</translation>
    </message>
    <message>
        <source>Calibration beacon for Dorvantix V1</source>
        <translation>Beacon di calibrazione per Dorvantix V1</translation>
    </message>
    <message>
        <source>Sending identification data</source>
        <translation>Invio dati di identificazione</translation>
    </message>
    <message>
        <source>Sending validation step %1 / %2</source>
        <translation>Invio passo di convalida %1 / %2</translation>
    </message>
    <message>
        <source>Remaining time %1 seconds</source>
        <translation>Tempo rimanente %1 secondi</translation>
    </message>
    <message>
        <source>Validation mode</source>
        <translation>Modalità convalida</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Be sure that you filled in your calibration data correctly</source>
        <translation>Assicurarsi di aver inserito correttamente i dati di calibrazione</translation>
    </message>
    <message>
        <source>Set the Dorvantix V1 into service mode for calibration via calibration beacon</source>
        <translation>Portare il Dorvantix V1 in modalità service per la calibrazione tramite beacon di calibrazione</translation>
    </message>
    <message>
        <source>Activate scanning for calibration beacon on the devices</source>
        <translation>Attivare sugli strumenti la ricerca del beacon di calibrazione</translation>
    </message>
    <message>
        <source>Activate transmission of the former entered calibration data via calibration beacon</source>
        <translation>Attivare la trasmissione dei dati di calibrazione inseriti in precedenza tramite il beacon di calibrazione</translation>
    </message>
    <message>
        <source>Validation wizard</source>
        <translation>Procedura guidata di convalida</translation>
    </message>
    <message>
        <source>Set the amount of steps for gas-, pressure- and temperature validation steps</source>
        <translation>Impostare il numero di passi di convalida per gas, pressione e temperatura</translation>
    </message>
    <message>
        <source>Fill the validation values table with your data e.g: gas values step 1 to 5 represent gas values in row 1 to 5</source>
        <translation>Compilare la tabella dei valori di convalida con i propri dati, ad es.: i valori gas dei passi da 1 a 5 corrispondono alle righe da 1 a 5</translation>
    </message>
    <message>
        <source>Choose the configurations to send from the table</source>
        <translation>Scegliere dalla tabella le configurazioni da inviare</translation>
    </message>
    <message>
        <source>Activate the transmission and wait until the data from the table is transmitted</source>
        <translation>Attivare la trasmissione e attendere che i dati della tabella siano stati trasmessi</translation>
    </message>
    <message>
        <source>Gas validation steps</source>
        <translation>Passi di convalida gas</translation>
    </message>
    <message>
        <source>Pressure validation steps</source>
        <translation>Passi di convalida pressione</translation>
    </message>
    <message>
        <source>Temperature validation steps</source>
        <translation>Passi di convalida temperatura</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Device validation data exported</source>
        <translation>Dati di convalida esportati</translation>
    </message>
    <message>
        <source>Device validation export failed</source>
        <translation>Esportazione dati di convalida non riuscita</translation>
    </message>
    <message>
        <source>Calibration beacon</source>
        <translation>Beacon di calibrazione</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceSettingsSkarvethApplet</name>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>SkarVeth service settings</source>
        <translation>Impostazioni service SkarVeth</translation>
    </message>
    <message>
        <source>Entered service address exceeds max possible length!</source>
        <translation>L&apos;indirizzo di assistenza inserito supera la lunghezza massima consentita!</translation>
    </message>
    <message>
        <source>Entered service address has too much lines!</source>
        <translation>L&apos;indirizzo di assistenza inserito ha troppe righe!</translation>
    </message>
    <message>
        <source>The service password key is not configured on this computer.</source>
        <translation>La chiave della password di assistenza non è configurata su questo computer.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds before the next try.</source>
        <translation>Attendere %1 secondi prima del prossimo tentativo.</translation>
    </message>
    <message>
        <source>Enter valid user password</source>
        <translation>Inserire una password utente valida</translation>
    </message>
    <message>
        <source>Enter valid service identification numbers</source>
        <translation>Inserire numeri di identificazione service validi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Calibration settings</source>
        <translation>Impostazioni di calibrazione</translation>
    </message>
    <message>
        <source>Service address export successful</source>
        <translation>Indirizzo di assistenza esportato</translation>
    </message>
    <message>
        <source>Service address export failed</source>
        <translation>Esportazione indirizzo di assistenza non riuscita</translation>
    </message>
    <message>
        <source>Service date export successful</source>
        <translation>Data di assistenza esportata</translation>
    </message>
    <message>
        <source>Service date export failed</source>
        <translation>Esportazione data di assistenza non riuscita</translation>
    </message>
    <message>
        <source>Calibration settings export successful</source>
        <translation>Impostazioni di calibrazione esportate</translation>
    </message>
    <message>
        <source>Calibration settings export failed</source>
        <translation>Esportazione impostazioni di calibrazione non riuscita</translation>
    </message>
    <message>
        <source>Service address</source>
        <translation>Indirizzo di assistenza</translation>
    </message>
    <message>
        <source>Enter valid address for service point</source>
        <translation>Inserire un indirizzo valido del centro assistenza</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Device calibration</source>
        <translation>Calibrazione strumento</translation>
    </message>
    <message>
        <source>Choose device type</source>
        <translation>Scegli tipo di strumento</translation>
    </message>
    <message>
        <source>Service place and date</source>
        <translation>Luogo e data assistenza</translation>
    </message>
    <message>
        <source>User ID (initials)</source>
        <translation>ID utente (iniziali)</translation>
    </message>
    <message>
        <source>Change data</source>
        <translation>Modifica dati</translation>
    </message>
    <message>
        <source>Gas calibration</source>
        <translation>Calibrazione gas</translation>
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
        <translation>CO alto</translation>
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
        <translation>Calibrazione pressione</translation>
    </message>
    <message>
        <source>Temperature calibration</source>
        <translation>Calibrazione temperatura</translation>
    </message>
    <message>
        <source>SkarVeth device settings</source>
        <translation>Impostazioni strumento SkarVeth</translation>
    </message>
    <message>
        <source>A user fuel name must not contain &quot;;&quot;, &quot;$&quot; or a line break.</source>
        <translation>Il nome di un combustibile utente non può contenere &quot;;&quot;, &quot;$&quot; o un a capo.</translation>
    </message>
    <message>
        <source>Entered printer address exceeds max possible length!</source>
        <translation>L&apos;indirizzo di stampa inserito supera la lunghezza massima consentita!</translation>
    </message>
    <message>
        <source>Entered printer address has too much lines!</source>
        <translation>L&apos;indirizzo di stampa inserito ha troppe righe!</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Impostazioni strumento</translation>
    </message>
    <message>
        <source>Printer address export successful</source>
        <translation>Indirizzo di stampa esportato</translation>
    </message>
    <message>
        <source>Printer address export failed</source>
        <translation>Esportazione indirizzo di stampa non riuscita</translation>
    </message>
    <message>
        <source>User fuels export successful</source>
        <translation>Combustibili utente esportati</translation>
    </message>
    <message>
        <source>User fuels export failed</source>
        <translation>Esportazione combustibili utente non riuscita</translation>
    </message>
    <message>
        <source>Printer address</source>
        <translation>Indirizzo di stampa</translation>
    </message>
    <message>
        <source>Enter valid address for printer output</source>
        <translation>Inserire un indirizzo valido per la stampa</translation>
    </message>
    <message>
        <source>User fuels</source>
        <translation>Combustibili utente</translation>
    </message>
    <message>
        <source>Choose user fuel to modify</source>
        <translation>Scegliere il combustibile utente da modificare</translation>
    </message>
    <message>
        <source>User fuel name</source>
        <translation>Nome combustibile utente</translation>
    </message>
    <message>
        <source>user fuel will be deleted</source>
        <translation>il combustibile utente verrà eliminato</translation>
    </message>
    <message>
        <source>User fuel type</source>
        <translation>Tipo di combustibile utente</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Inserire un numero</translation>
    </message>
    <message>
        <source>Exports cannot be stored in the program folder. Please choose another folder.</source>
        <translation>Le esportazioni non possono essere salvate nella cartella del programma. Scegliere un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>Please check format: %1 lines with max %2 characters</source>
        <translation>Verificare il formato: %1 righe con al massimo %2 caratteri</translation>
    </message>
    <message>
        <source>The characters &quot;;&quot; and &quot;$&quot; cannot be sent to the device.</source>
        <translation>I caratteri &quot;;&quot; e &quot;$&quot; non possono essere inviati allo strumento.</translation>
    </message>
    <message>
        <source>Too many characters entered in line %1!</source>
        <translation>Troppi caratteri inseriti nella riga %1!</translation>
    </message>
    <message>
        <source>Please choose a location to store device setting</source>
        <translation>Scegliere una posizione in cui salvare l&apos;impostazione dello strumento</translation>
    </message>
    <message>
        <source>New settings transmitted successfully</source>
        <translation>Nuove impostazioni trasmesse correttamente</translation>
    </message>
    <message>
        <source>Transmission failed, please try again!</source>
        <translation>Trasmissione non riuscita, riprovare!</translation>
    </message>
    <message>
        <source>Connection to device lost. Please reconnect to device and try again!</source>
        <translation>Connessione con lo strumento persa. Ricollegare lo strumento e riprovare!</translation>
    </message>
    <message>
        <source>Enter your service identification numbers and user password.
Service place number has 5 digits.
User id consists of your initial letters.</source>
        <translation>Inserire i numeri di identificazione service e la password utente.
Il numero del centro assistenza ha 5 cifre.
L&apos;ID utente è formato dalle proprie iniziali.</translation>
    </message>
    <message>
        <source>PW (10 signs)</source>
        <translation>PW (10 caratteri)</translation>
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
        <translation>Aggiornamento firmware%1</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Aggiornamento firmware riuscito</translation>
    </message>
    <message>
        <source>The firmware transmission process has successfully finished!</source>
        <translation>La trasmissione del firmware è stata completata correttamente!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Scollegare il %1 dal PC su cui è in esecuzione questo software</translation>
    </message>
    <message>
        <source>Shutdown and restart your %1 to finish firmware update on the device</source>
        <translation>Spegnere e riaccendere il %1 per completare l&apos;aggiornamento firmware sullo strumento</translation>
    </message>
    <message>
        <source>Make factory settings after the firmware update to activate the new features</source>
        <translation>Dopo l&apos;aggiornamento firmware ripristinare le impostazioni di fabbrica per attivare le nuove funzioni</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Si è verificato un errore durante l&apos;aggiornamento firmware</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Riprovare</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Errore nella connessione con %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Si è verificato un errore di connessione prima dell&apos;avvio dell&apos;aggiornamento firmware</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Riprovare dall&apos;inizio</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>Nessun %1 trovato.</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation>Assicurarsi che il cavo USB sia collegato nella parte superiore del %1.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Usare il cavo USB originale (blu acciaio).</translation>
    </message>
    <message>
        <source>If you want to select %1 storage manually click &quot;Ok&quot; else click &quot;Cancel&quot; and proceed with step 1.</source>
        <translation>Per selezionare manualmente la memoria del %1 fare clic su &quot;OK&quot;, altrimenti fare clic su &quot;Annulla&quot; e proseguire con il passo 1.</translation>
    </message>
    <message>
        <source>Confirm the storage</source>
        <translation>Conferma la memoria</translation>
    </message>
    <message>
        <source>The drive %1 does not look like the storage of your %2: it holds no &quot;MEMORY&quot; folder.</source>
        <translation>L&apos;unità %1 non sembra essere la memoria del %2: non contiene alcuna cartella &quot;MEMORY&quot;.</translation>
    </message>
    <message>
        <source>Copy the firmware package onto this drive only if it is the storage of your %1. Click &quot;Ok&quot; to use it, &quot;Cancel&quot; to choose the storage yourself.</source>
        <translation>Copiare il pacchetto firmware su questa unità solo se è la memoria del %1. Fare clic su &quot;OK&quot; per usarla, su &quot;Annulla&quot; per scegliere la memoria manualmente.</translation>
    </message>
    <message>
        <source>Please select %1 storage path</source>
        <translation>Selezionare il percorso della memoria del %1</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>File firmware selezionato</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Passo 1</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Collegare il %1 al PC</translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation>Accendere il %1</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Collegare il %1 al PC su cui è in esecuzione questo software con un cavo USB di tipo C</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Attendere alcuni secondi finché il sistema operativo non ha configurato il %1 collegato</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Passo 2</translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation>Avvia aggiornamento</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Scegliere la versione firmware desiderata</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Avviare l&apos;aggiornamento premendo il pulsante &quot;Avvia aggiornamento&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Please choose a firmware package file</source>
        <translation>Scegliere un file di pacchetto firmware</translation>
    </message>
    <message>
        <source>Firmware package file selected</source>
        <translation>File di pacchetto firmware selezionato</translation>
    </message>
    <message>
        <source>Firmware package selected</source>
        <translation>Pacchetto firmware selezionato</translation>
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
        <translation>Aggiornamento firmware%1</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Portare il %1 in modalità aggiornamento</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Collegare il %1 al PC</translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation>Spegnere il %1</translation>
    </message>
    <message>
        <source>Press and hold the menu/enter key of your %1</source>
        <translation>Tenere premuto il tasto Menu/Invio del %1</translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press shortly the power key to start your %1 in update mode</source>
        <translation>Tenendo premuto il tasto destro del %1, premere brevemente il tasto di accensione per avviare il %1 in modalità aggiornamento</translation>
    </message>
    <message>
        <source>When your %1 shows &quot;USB&quot; on the display you successfully started your %1 in update mode</source>
        <translation>Se il %1 mostra &quot;USB&quot; sul display, il %1 è stato avviato correttamente in modalità aggiornamento</translation>
    </message>
    <message>
        <source>When your %1 does NOT show &quot;USB&quot; on display, please redo the steps above</source>
        <translation>Se il %1 NON mostra &quot;USB&quot; sul display, ripetere i passi precedenti</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the bottom of the %1.</source>
        <translation>Assicurarsi che il cavo USB sia collegato nella parte inferiore del %1.</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using a MINI USB cable</source>
        <translation>Collegare il %1 al PC su cui è in esecuzione questo software con un cavo MINI USB</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Attendere alcuni secondi finché il sistema operativo non ha configurato il %1 collegato</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>Nessun %1 trovato.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Usare il cavo USB originale (blu acciaio).</translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation>Ripetere il passo 2.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Aggiornamento firmware riuscito</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>L&apos;aggiornamento firmware è stato completato correttamente!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Scollegare il %1 dal PC su cui è in esecuzione questo software</translation>
    </message>
    <message>
        <source>Please press the power key for more than three seconds to power off your %1</source>
        <translation>Tenere premuto il tasto di accensione per più di tre secondi per spegnere il %1</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Si è verificato un errore durante l&apos;aggiornamento firmware</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Riprovare</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Errore nella connessione con %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Si è verificato un errore di connessione prima dell&apos;avvio dell&apos;aggiornamento firmware</translation>
    </message>
    <message>
        <source>Please press power key for more than three seconds to power off your %1</source>
        <translation>Tenere premuto il tasto di accensione per più di tre secondi per spegnere il %1</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Riprovare dall&apos;inizio</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateM6150</name>
    <message>
        <source>Firmware Update SkarVeth</source>
        <translation>Aggiornamento firmware SkarVeth</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateQorbsDevice</name>
    <message>
        <source>%1QORBs®%2device</source>
        <translation>%1QORBs®%2strumento</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Collegare il %1 al PC</translation>
    </message>
    <message>
        <source>Use the QORBs QL23 Logger together with your %1</source>
        <translation>Usare il logger QORBs QL23 insieme al %1</translation>
    </message>
    <message>
        <source>Make sure that the QORBs interface containing USB port is plugged in at the bottom of the %1.</source>
        <translation>Assicurarsi che l&apos;interfaccia QORBs con porta USB sia collegata nella parte inferiore del %1.</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Collegare il %1 al PC su cui è in esecuzione questo software con un cavo USB di tipo C</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Attendere alcuni secondi finché il sistema operativo non ha configurato il %1 collegato</translation>
    </message>
    <message>
        <source>Firmware Update%1</source>
        <translation>Aggiornamento firmware%1</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Portare il %1 in modalità aggiornamento</translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation>Spegnere il %1</translation>
    </message>
    <message>
        <source>Press and hold the right key (enter key) of your %1</source>
        <translation>Tenere premuto il tasto destro (tasto Invio) del %1</translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press the left key (back key) to start your %1 in update mode</source>
        <translation>Tenendo premuto il tasto destro del %1, premere il tasto sinistro (tasto Indietro) per avviare il %1 in modalità aggiornamento</translation>
    </message>
    <message>
        <source>When your %1 shows a white screen which doesn&apos;t change, you successfully started your %1 in update mode</source>
        <translation>Se il %1 mostra una schermata bianca che non cambia, il %1 è stato avviato correttamente in modalità aggiornamento</translation>
    </message>
    <message>
        <source>When your %1 does NOT show a static white screen, please redo the steps above</source>
        <translation>Se il %1 NON mostra una schermata bianca fissa, ripetere i passi precedenti</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>Nessun %1 trovato.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Usare il cavo USB originale (blu acciaio).</translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation>Ripetere il passo 2.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Aggiornamento firmware riuscito</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>L&apos;aggiornamento firmware è stato completato correttamente!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Scollegare il %1 dal PC su cui è in esecuzione questo software</translation>
    </message>
    <message>
        <source>Please press the left key (back key) for more than three seconds to power off your %1</source>
        <translation>Tenere premuto il tasto sinistro (tasto Indietro) per più di tre secondi per spegnere il %1</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Si è verificato un errore durante l&apos;aggiornamento firmware</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Riprovare</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Errore nella connessione con %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Si è verificato un errore di connessione prima dell&apos;avvio dell&apos;aggiornamento firmware</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Riprovare dall&apos;inizio</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateQorbsModule</name>
    <message>
        <source>Firmware Update</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>File firmware selezionato</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Please choose a firmware file first.</source>
        <translation>Scegliere prima un file firmware.</translation>
    </message>
    <message>
        <source>Selected firmware version already installed.</source>
        <translation>La versione firmware selezionata è già installata.</translation>
    </message>
    <message>
        <source>Firmware update started!</source>
        <translation>Aggiornamento firmware avviato!</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Aggiornamento firmware riuscito</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>L&apos;aggiornamento firmware è stato completato correttamente!</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Si è verificato un errore durante l&apos;aggiornamento firmware</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Firmware update timed out.</source>
        <translation>Timeout dell&apos;aggiornamento firmware.</translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation>Scegliere un file firmware</translation>
    </message>
    <message>
        <source>Firmware files</source>
        <translation>File firmware</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Info strumento</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Connect to your QORBs module measurement device</source>
        <translation>Collegare lo strumento con modulo QORBs</translation>
    </message>
    <message>
        <source>When connected, you will see detailed information about your connected device</source>
        <translation>Dopo la connessione verranno visualizzate informazioni dettagliate sullo strumento collegato</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Scegliere la versione firmware desiderata</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Avviare l&apos;aggiornamento premendo il pulsante &quot;Avvia aggiornamento&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Fetch new versions</source>
        <translation>Cerca nuove versioni</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Carica da file</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateTools</name>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Fetch new versions</source>
        <translation>Cerca nuove versioni</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Carica da file</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Passo %1</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>File firmware selezionato</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation>Avvia aggiornamento</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Scegliere la versione firmware desiderata</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Avviare l&apos;aggiornamento premendo il pulsante &quot;Avvia aggiornamento&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation>Scegliere un file firmware</translation>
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
        <translation>Aggiornamento firmware%1
modulo BLE</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Collegare il %1 al PC</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Portare il %1 in modalità aggiornamento</translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation>Accendere il %1</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Collegare il %1 al PC su cui è in esecuzione questo software con un cavo USB di tipo C</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Attendere alcuni secondi finché il sistema operativo non ha configurato il %1 collegato</translation>
    </message>
    <message>
        <source>Navigate to Menu Settings -&gt; Bluetooth-Smart %1</source>
        <translation>Aprire Menu Impostazioni -&gt; Bluetooth-Smart %1</translation>
    </message>
    <message>
        <source>Activate menu point &quot;Bluetooth firmwareupdate&quot;</source>
        <translation>Attivare la voce di menu &quot;Bluetooth firmwareupdate&quot;</translation>
    </message>
    <message>
        <source>When your %1 shows a static screen with update information you can start over</source>
        <translation>Quando il %1 mostra una schermata fissa con le informazioni di aggiornamento, è possibile proseguire</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>Nessun %1 trovato.</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation>Assicurarsi che il cavo USB sia collegato nella parte superiore del %1.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Usare il cavo USB originale (blu acciaio).</translation>
    </message>
    <message>
        <source>Please redo step 1.</source>
        <translation>Ripetere il passo 1.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Aggiornamento firmware riuscito</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>L&apos;aggiornamento firmware è stato completato correttamente!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Scollegare il %1 dal PC su cui è in esecuzione questo software</translation>
    </message>
    <message>
        <source>Toggle checkbox &quot;Bluetooth SMART active&quot; on your %1 and wait until &quot;FW-W&quot; is displayed</source>
        <translation>Attivare/disattivare la casella &quot;Bluetooth SMART active&quot; sul %1 e attendere che venga visualizzato &quot;FW-W&quot;</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Si è verificato un errore durante l&apos;aggiornamento firmware</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Riprovare</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Errore nella connessione con %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Si è verificato un errore di connessione prima dell&apos;avvio dell&apos;aggiornamento firmware</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Riprovare dall&apos;inizio</translation>
    </message>
</context>
<context>
    <name>Applet::FourPaTest</name>
    <message>
        <source>4Pa Test</source>
        <translation>Prova 4 Pa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Modalità esperto</translation>
    </message>
    <message>
        <source>Step 1: Connect hoses</source>
        <translation>Passo 1: Collegare i tubi</translation>
    </message>
    <message>
        <source>Connect the capillary hoses to the QORBs sens</source>
        <translation>Collegare i tubi capillari al QORBs sens</translation>
    </message>
    <message>
        <source>Blue hose on positive pressure connection</source>
        <translation>Tubo blu all&apos;attacco della pressione positiva</translation>
    </message>
    <message>
        <source>white hose on negative pressure connection</source>
        <translation>tubo bianco all&apos;attacco della pressione negativa</translation>
    </message>
    <message>
        <source>Step 2: Lay hoses</source>
        <translation>Passo 2: Posare i tubi</translation>
    </message>
    <message>
        <source>Lay the white capillary hose (negative) through the window seal or door rebate to the outside</source>
        <translation>Posare il tubo capillare bianco (negativo) verso l&apos;esterno attraverso la guarnizione della finestra o la battuta della porta</translation>
    </message>
    <message>
        <source>Leave the blue capillary tube in the installation room</source>
        <translation>Lasciare il tubo capillare blu nel locale di installazione</translation>
    </message>
    <message>
        <source>Step 3: Set Zero point</source>
        <translation>Passo 3: Impostare il punto zero</translation>
    </message>
    <message>
        <source>Please set the zero point when the window / door is open</source>
        <translation>Impostare il punto zero con la finestra / porta aperta</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Punto zero</translation>
    </message>
    <message>
        <source>Step 4: Start measurement</source>
        <translation>Passo 4: Avviare la misura</translation>
    </message>
    <message>
        <source>Switch on the fireplace and exhaust air system (maximum output) and open the window / door</source>
        <translation>Accendere l&apos;apparecchio di combustione e l&apos;impianto di estrazione aria (potenza massima) e aprire la finestra / porta</translation>
    </message>
    <message>
        <source>Measurement procedure for 5 minutes</source>
        <translation>Svolgimento della misura per 5 minuti</translation>
    </message>
    <message>
        <source>30 seconds with the window / door open (= zero line)</source>
        <translation>30 secondi con finestra / porta aperta (= linea zero)</translation>
    </message>
    <message>
        <source>30 seconds with the window / door closed</source>
        <translation>30 secondi con finestra / porta chiusa</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Fase di misura avviata</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Fase di misura terminata</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Si è verificato un errore durante la fase di misura. Riprovare.</translation>
    </message>
    <message>
        <source>Measurement time reached</source>
        <translation>Tempo di misura raggiunto</translation>
    </message>
    <message>
        <source>Do you want to stop current measurement?</source>
        <translation>Arrestare la misura in corso?</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Tempo di misura</translation>
    </message>
    <message>
        <source>Minimum pressure</source>
        <translation>Pressione minima</translation>
    </message>
    <message>
        <source>Maximum pressure</source>
        <translation>Pressione massima</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valore mancante</translation>
    </message>
</context>
<context>
    <name>Applet::GasLeakage</name>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>Ricerca perdite gas</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Sensor overloaded</source>
        <translation>Sensore sovraccarico</translation>
    </message>
    <message>
        <source>Gas sensor is overloaded. For restarting the sensor, please do the following steps:</source>
        <translation>Il sensore gas è sovraccarico. Per riavviare il sensore, procedere come segue:</translation>
    </message>
    <message>
        <source>Take the sensor to fresh air and wait for some seconds.</source>
        <translation>Portare il sensore all&apos;aria aperta e attendere alcuni secondi.</translation>
    </message>
    <message>
        <source>Press and release the &quot;Power&quot; button of your measurement device and wait for the sensor to restart.</source>
        <translation>Premere e rilasciare il pulsante &quot;Power&quot; dello strumento e attendere il riavvio del sensore.</translation>
    </message>
    <message>
        <source>Warning: Pressing the &quot;Power&quot; button of your measurement device while your sensor is still exposed to gas can cause sensor damage.</source>
        <translation>Avviso: premendo il pulsante &quot;Power&quot; dello strumento mentre il sensore è ancora esposto al gas, il sensore può danneggiarsi.</translation>
    </message>
</context>
<context>
    <name>Applet::GenericData</name>
    <message>
        <source>Generic</source>
        <translation>Generale</translation>
    </message>
</context>
<context>
    <name>Applet::Humidity</name>
    <message>
        <source>Humidity</source>
        <translation>Umidità</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valore mancante</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Valore non valido</translation>
    </message>
</context>
<context>
    <name>Applet::HydraulicBalancing</name>
    <message>
        <source>Enter name of local SkarVeth memory (e.g. device serial)</source>
        <translation>Inserire il nome della memoria SkarVeth locale (ad es. n. di serie dello strumento)</translation>
    </message>
    <message>
        <source>Hydraulic Balancing</source>
        <extracomment>Applet title</extracomment>
        <translation>Bilanciamento idraulico</translation>
    </message>
    <message>
        <source>Close the bypass on the measurement device by turning the wheel to the right</source>
        <translation>Chiudere il bypass dello strumento ruotando la rotella verso destra</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Modalità esperto</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Fase di misura avviata</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Fase di misura terminata</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Si è verificato un errore durante la fase di misura. Riprovare.</translation>
    </message>
    <message>
        <source>Negative pressure difference</source>
        <translation>Pressione differenziale negativa</translation>
    </message>
    <message>
        <source>Have the measuring hoses been correctly connected to the system and measuring device?</source>
        <translation>I tubi di misura sono stati collegati correttamente all&apos;impianto e allo strumento?</translation>
    </message>
    <message>
        <source>Is the valve flowing correctly?</source>
        <translation>La valvola è attraversata nella direzione corretta?</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Passo 1</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>Impostazioni di misura</translation>
    </message>
    <message>
        <source>The valve catalogue holds sample values, not the manufacturers&apos; figures. Check the Kvs value against the data sheet of the valve.</source>
        <translation>Il catalogo valvole contiene valori di esempio, non i dati dei produttori. Verificare il valore Kvs con la scheda tecnica della valvola.</translation>
    </message>
    <message>
        <source>Select valve manufacturer</source>
        <translation>Scegli produttore valvola</translation>
    </message>
    <message>
        <source>Select valve type</source>
        <translation>Scegli tipo di valvola</translation>
    </message>
    <message>
        <source>Select valve design</source>
        <translation>Scegli modello di valvola</translation>
    </message>
    <message>
        <source>Kvs value for flow measurement</source>
        <extracomment>Kvs = flow factor. Don&apos;t change until absolutely sure.</extracomment>
        <translation>Valore Kvs per la misura della portata</translation>
    </message>
    <message>
        <source>Minimum differential pressure [kPa]</source>
        <translation>Pressione differenziale minima [kPa]</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Passo 2</translation>
    </message>
    <message>
        <source>Connect measurement device to system</source>
        <translation>Collegare lo strumento all&apos;impianto</translation>
    </message>
    <message>
        <source>Connect measurement device with system you want to test</source>
        <translation>Collegare lo strumento all&apos;impianto da verificare</translation>
    </message>
    <message>
        <source>Step 3</source>
        <extracomment>Vent = Remove air from system</extracomment>
        <translation>Passo 3</translation>
    </message>
    <message>
        <source>Vent the pressure system</source>
        <translation>Sfiatare il sistema in pressione</translation>
    </message>
    <message>
        <source>Open the bypass on the measurement device by turning the wheel to the left</source>
        <translation>Aprire il bypass dello strumento ruotando la rotella verso sinistra</translation>
    </message>
    <message>
        <source>Wait until the connecting hoses are vented</source>
        <translation>Attendere che i tubi di collegamento siano sfiatati</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>Passo 4</translation>
    </message>
    <message>
        <source>Set Zero Point</source>
        <translation>Imposta punto zero</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Punto zero</translation>
    </message>
    <message>
        <source>Please set the zero point while bypass is opened</source>
        <translation>Impostare il punto zero con il bypass aperto</translation>
    </message>
    <message>
        <source>Step 5</source>
        <translation>Passo 5</translation>
    </message>
    <message>
        <source>Close bypass on measurement device</source>
        <translation>Chiudere il bypass dello strumento</translation>
    </message>
    <message>
        <source>Start the measurement</source>
        <translation>Avviare la misura</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Preparativi</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Preparazione</translation>
    </message>
    <message>
        <source>Open all consumers</source>
        <translation>Aprire tutte le utenze</translation>
    </message>
    <message>
        <source>Set the pump to proportional mode</source>
        <translation>Impostare la pompa in modalità pressione proporzionale</translation>
    </message>
    <message>
        <source>Preset all valves to a theoretical pressure loss of 10 kPa</source>
        <translation>Preimpostare tutte le valvole su una perdita di carico teorica di 10 kPa</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Valve settings</source>
        <translation>Impostazioni valvola</translation>
    </message>
    <message>
        <source>Modify valve setting for correct flow measurement</source>
        <translation>Modificare l&apos;impostazione della valvola per una misura di portata corretta</translation>
    </message>
    <message>
        <source>Current valve setting</source>
        <translation>Impostazione attuale della valvola</translation>
    </message>
    <message>
        <source>Current Kv value from valve setting</source>
        <translation>Valore Kv attuale dall&apos;impostazione della valvola</translation>
    </message>
    <message>
        <source>Start balancing by adjusting the flow of the valve</source>
        <translation>Avviare il bilanciamento regolando la portata della valvola</translation>
    </message>
    <message>
        <source>Stop measurement when flow value is correct</source>
        <translation>Arrestare la misura quando la portata è corretta</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Portata</translation>
    </message>
    <message>
        <source>Valve adjustment results</source>
        <translation>Risultato regolazione valvola</translation>
    </message>
    <message>
        <source>Enter results of valve adjustment</source>
        <translation>Inserire il risultato della regolazione della valvola</translation>
    </message>
    <message>
        <source>Manual volume flow</source>
        <translation>Portata volumetrica manuale</translation>
    </message>
    <message>
        <source>Enter volume flow in [m³/h]</source>
        <translation>Inserire la portata volumetrica in [m³/h]</translation>
    </message>
    <message>
        <source>Kvs value not valid</source>
        <translation>Valore Kvs non valido</translation>
    </message>
    <message>
        <source>Please set a valid Kvs value before proceeding. Value must be greater than 0.</source>
        <translation>Impostare un valore Kvs valido prima di proseguire. Il valore deve essere maggiore di 0.</translation>
    </message>
    <message>
        <source>The valve catalogue could not be read: no valve can be chosen. Enter the Kvs value of the valve by hand.</source>
        <translation>Impossibile leggere il catalogo valvole: non è possibile scegliere alcuna valvola. Inserire manualmente il valore Kvs della valvola.</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Nessuna selezione</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valore mancante</translation>
    </message>
    <message>
        <source>Valve description</source>
        <translation>Descrizione valvola</translation>
    </message>
    <message>
        <source>Manual flow value</source>
        <translation>Portata manuale</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Kvs value</source>
        <translation>Valore Kvs</translation>
    </message>
    <message>
        <source>Min diff. pressure</source>
        <translation>Press. diff. min.</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Regolazione</translation>
    </message>
</context>
<context>
    <name>Applet::HygieneFlushing</name>
    <message>
        <source>Hygiene Flushing</source>
        <translation>Lavaggio igienico</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Enter a number greater than 0</source>
        <translation>Inserire un numero maggiore di 0</translation>
    </message>
    <message>
        <source>Step 1: Measurement settings</source>
        <translation>Passo 1: Impostazioni di misura</translation>
    </message>
    <message>
        <source>Water line type</source>
        <translation>Tipo di tubazione acqua</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Modalità di misura</translation>
    </message>
    <message>
        <source>Maximum measurement volume [l]</source>
        <translation>Volume massimo di misura [l]</translation>
    </message>
    <message>
        <source>Maximum measurement duration [s]</source>
        <translation>Durata massima di misura [s]</translation>
    </message>
    <message>
        <source>Temperature range for constancy [K]</source>
        <translation>Intervallo di temperatura per costanza [K]</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>Passo 2: Avviare la misura</translation>
    </message>
    <message>
        <source>Start hygiene flushing</source>
        <translation>Avvia lavaggio igienico</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Modalità esperto</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>Volume di misura raggiunto</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement volume has been reached</source>
        <translation>La misura è stata arrestata perché è stato raggiunto il volume di misura inserito</translation>
    </message>
    <message>
        <source>Measurement duration reached</source>
        <translation>Durata di misura raggiunta</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement duration has been reached</source>
        <translation>La misura è stata arrestata perché è stata raggiunta la durata di misura inserita</translation>
    </message>
    <message>
        <source>Temperature constancy reached</source>
        <translation>Temperatura costante raggiunta</translation>
    </message>
    <message>
        <source>Temperature constancy has been reached. Do you want to finish the measurement?</source>
        <translation>È stata raggiunta la temperatura costante. Terminare la misura?</translation>
    </message>
    <message>
        <source>Measurement is invalid because valid volume cannot be determinated</source>
        <translation>La misura non è valida perché non è possibile determinare un volume valido</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Portata volumetrica</translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation>PWC (acqua potabile fredda)</translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation>PWH (acqua potabile calda)</translation>
    </message>
    <message>
        <source>NPW (non-potable water)</source>
        <translation>NPW (acqua non potabile)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Temperature constancy</source>
        <translation>Costanza temperatura</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Informazioni aggiuntive</translation>
    </message>
    <message>
        <source>Maximum volume</source>
        <translation>Volume massimo</translation>
    </message>
    <message>
        <source>Maximum duration</source>
        <translation>Durata massima</translation>
    </message>
    <message>
        <source>Maximum temperature difference</source>
        <translation>Differenza di temperatura massima</translation>
    </message>
</context>
<context>
    <name>Applet::LeakageRate</name>
    <message>
        <source>Leakage Rate Test</source>
        <translation>Prova tasso di perdita</translation>
    </message>
    <message>
        <source>Start process</source>
        <translation>Avvia processo</translation>
    </message>
    <message>
        <source>Confirm changes</source>
        <translation>Conferma modifiche</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>Arresta misura</translation>
    </message>
    <message>
        <source>Assume volume</source>
        <translation>Applica volume</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Scarta modifiche</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>Annulla misura</translation>
    </message>
    <message>
        <source>Restart measurement</source>
        <translation>Riavvia misura</translation>
    </message>
    <message>
        <source>Enter your reference volume</source>
        <translation>Inserire il volume di riferimento</translation>
    </message>
    <message>
        <source>Change the line volume by removing the reference volume (carefully pull the syringe) and confirm</source>
        <translation>Modificare il volume della tubazione prelevando il volume di riferimento (tirare con cautela la siringa) e confermare</translation>
    </message>
    <message>
        <source>Wait for compensation time</source>
        <translation>Attendere il tempo di compensazione</translation>
    </message>
    <message>
        <source>Accept measurement or restart</source>
        <translation>Accettare la misura o riavviare</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>For correct measurement a valid line volume is needed!</source>
        <translation>Per una misura corretta è necessario un volume della tubazione valido!</translation>
    </message>
    <message>
        <source>Stabilization phase started</source>
        <translation>Fase di stabilizzazione avviata</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Fase di misura avviata</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Fase di misura terminata</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>Si è verificato un errore durante la fase di stabilizzazione. Riprovare.</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Si è verificato un errore durante la fase di misura. Riprovare.</translation>
    </message>
    <message>
        <source>Volume determination ended</source>
        <translation>Determinazione del volume terminata</translation>
    </message>
    <message>
        <source>Volume determination is not possible! Pressure difference is too low.</source>
        <translation>Determinazione del volume non possibile! La differenza di pressione è troppo bassa.</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Volume determination</source>
        <translation>Determinazione del volume</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Start pressure [hPa]</source>
        <translation>Pressione iniziale [hPa]</translation>
    </message>
    <message>
        <source>End pressure [hPa]</source>
        <translation>Pressione finale [hPa]</translation>
    </message>
    <message>
        <source>Determined gas line volume [l]</source>
        <translation>Volume della tubazione gas determinato [l]</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Passo 1: Impostare il punto zero</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Punto zero</translation>
    </message>
    <message>
        <source>Open the impression valve on the measuring device before setting the zero point</source>
        <translation>Aprire la valvola di pressione dello strumento prima di impostare il punto zero</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Impostare il punto zero quando lo strumento non è sotto pressione</translation>
    </message>
    <message>
        <source>Step 2: Apply test pressure</source>
        <translation>Passo 2: Applicare la pressione di prova</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>Seleziona fluido di prova</translation>
    </message>
    <message>
        <source>Choose operating pressure from list</source>
        <translation>Scegliere la pressione d&apos;esercizio dall&apos;elenco</translation>
    </message>
    <message>
        <source>Test pressure [hPa]</source>
        <translation>Pressione di prova [hPa]</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>Collegare lo strumento all&apos;impianto da verificare</translation>
    </message>
    <message>
        <source>Apply test pressure to system and start measurement</source>
        <translation>Applicare la pressione di prova all&apos;impianto e avviare la misura</translation>
    </message>
    <message>
        <source>Step 3: Volume determination</source>
        <translation>Passo 3: Determinazione del volume</translation>
    </message>
    <message>
        <source>Please choose between manual volume input or automatic volume determination of the gas line</source>
        <translation>Scegliere tra inserimento manuale del volume e determinazione automatica del volume della tubazione gas</translation>
    </message>
    <message>
        <source>Manual volume input</source>
        <translation>Inserimento manuale volume</translation>
    </message>
    <message>
        <source>Automatic volume determination</source>
        <translation>Determinazione automatica volume</translation>
    </message>
    <message>
        <source>Gas line volume [l]</source>
        <translation>Volume tubazione gas [l]</translation>
    </message>
    <message>
        <source>Reference volume [ml]</source>
        <translation>Volume di riferimento [ml]</translation>
    </message>
    <message>
        <source>Step 4: Measurement settings</source>
        <translation>Passo 4: Impostazioni di misura</translation>
    </message>
    <message>
        <source>After automatic volume determination add the formerly removed reference volume again to the line volume (carefully push the syringe)</source>
        <translation>Dopo la determinazione automatica del volume, reimmettere nella tubazione il volume di riferimento prelevato in precedenza (spingere con cautela la siringa)</translation>
    </message>
    <message>
        <source>Stabilization Time [min]</source>
        <translation>Tempo di stabilizzazione [min]</translation>
    </message>
    <message>
        <source>Measurement Time [min]</source>
        <translation>Tempo di misura [min]</translation>
    </message>
    <message>
        <source>Reference operating pressure [hPa]</source>
        <translation>Pressione d&apos;esercizio di riferimento [hPa]</translation>
    </message>
    <message>
        <source>Step 5: Start measurement</source>
        <translation>Passo 5: Avviare la misura</translation>
    </message>
    <message>
        <source>Start leakage rate test</source>
        <translation>Avvia prova tasso di perdita</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Preparativi</translation>
    </message>
    <message>
        <source>Preparation data</source>
        <translation>Dati di preparazione</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilizzazione</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aria</translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation>Gas naturale</translation>
    </message>
    <message>
        <source>Unlimited usability</source>
        <translation>Idoneità all&apos;uso illimitata</translation>
    </message>
    <message>
        <source>Reduced usability (check system within 4 weeks)</source>
        <translation>Idoneità all&apos;uso ridotta (controllare l&apos;impianto entro 4 settimane)</translation>
    </message>
    <message>
        <source>No usability (system must be taken out of operation immediately)</source>
        <translation>Nessuna idoneità all&apos;uso (l&apos;impianto deve essere messo fuori servizio immediatamente)</translation>
    </message>
    <message>
        <source>Start pressure</source>
        <translation>Pressione iniziale</translation>
    </message>
    <message>
        <source>No result</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>Pressione finale</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Informazioni aggiuntive</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Fluido di prova</translation>
    </message>
    <message>
        <source>Reference operating pressure</source>
        <translation>Pressione d&apos;esercizio di riferimento</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>Tempo di stabilizzazione</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Tempo di misura</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>Tempo massimo di stabilizzazione</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>Tempo massimo di misura</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valore mancante</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Valore non valido</translation>
    </message>
</context>
<context>
    <name>Applet::LoadTest</name>
    <message>
        <source>Load Test</source>
        <translation>Prova di carico</translation>
    </message>
</context>
<context>
    <name>Applet::NormativePressureTests</name>
    <message>
        <source>Normative pressure tests</source>
        <translation>Prove di pressione normative</translation>
    </message>
    <message>
        <source>Pressure test preparations</source>
        <translation>Preparazione prova di pressione</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Enter a valid test pressure before starting.</source>
        <translation>Inserire una pressione di prova valida prima dell&apos;avvio.</translation>
    </message>
    <message>
        <source>Before continuing apply selected test pressure to pressure system!</source>
        <translation>Prima di proseguire applicare al sistema la pressione di prova selezionata!</translation>
    </message>
    <message>
        <source>%1 preparations</source>
        <translation>Preparazione: %1</translation>
    </message>
    <message>
        <source>nominal size</source>
        <translation>diametro nominale</translation>
    </message>
    <message>
        <source>line material</source>
        <translation>materiale della tubazione</translation>
    </message>
    <message>
        <source>pipelines</source>
        <translation>tubazioni</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Seleziona %1</translation>
    </message>
    <message>
        <source>Before removing the hoses, carefully release the pressure in the system</source>
        <translation>Prima di rimuovere i tubi, scaricare con cautela la pressione nel sistema</translation>
    </message>
    <message>
        <source>Field of usage</source>
        <translation>Campo d&apos;impiego</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Fluido di prova</translation>
    </message>
    <message>
        <source>Operating pressure</source>
        <translation>Pressione d&apos;esercizio</translation>
    </message>
    <message>
        <source>Select operating pressure</source>
        <translation>Seleziona pressione d&apos;esercizio</translation>
    </message>
    <message>
        <source>Test pressure</source>
        <translation>Pressione di prova</translation>
    </message>
    <message>
        <source>Default is</source>
        <translation>Valore predefinito</translation>
    </message>
    <message>
        <source>enter valid value</source>
        <translation>inserire un valore valido</translation>
    </message>
    <message>
        <source>value valid</source>
        <translation>valore valido</translation>
    </message>
    <message>
        <source>Pressurize system with set test pressure: %1</source>
        <translation>Mettere il sistema sotto la pressione di prova impostata: %1</translation>
    </message>
    <message>
        <source>Start measurement after applying test pressure</source>
        <translation>Avviare la misura dopo aver applicato la pressione di prova</translation>
    </message>
    <message>
        <source>Select field of usage</source>
        <translation>Seleziona campo d&apos;impiego</translation>
    </message>
    <message>
        <source>Select pressure test for %1</source>
        <translation>Seleziona prova di pressione per %1</translation>
    </message>
    <message>
        <source>Device status</source>
        <translation>Stato strumento</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation>Gas naturale</translation>
    </message>
    <message>
        <source>Drinking water dry</source>
        <translation>Acqua potabile a secco</translation>
    </message>
    <message>
        <source>Drinking water wet</source>
        <translation>Acqua potabile a umido</translation>
    </message>
    <message>
        <source>Heating and cooling systems dry</source>
        <translation>Impianti di riscaldamento e raffrescamento a secco</translation>
    </message>
    <message>
        <source>Heating and cooling systems wet</source>
        <translation>Impianti di riscaldamento e raffrescamento a umido</translation>
    </message>
    <message>
        <source>Water pipe dry</source>
        <translation>Tubazione acqua a secco</translation>
    </message>
    <message>
        <source>Water pipe wet</source>
        <translation>Tubazione acqua a umido</translation>
    </message>
    <message>
        <source>LPG systems</source>
        <translation>Impianti GPL</translation>
    </message>
    <message>
        <source>DVGW TRGI load test</source>
        <translation>DVGW TRGI prova di carico</translation>
    </message>
    <message>
        <source>DVGW TRGI tightness test</source>
        <translation>DVGW TRGI prova di tenuta</translation>
    </message>
    <message>
        <source>SVGW-G2 pressure measurement</source>
        <translation>SVGW-G2 misura di pressione</translation>
    </message>
    <message>
        <source>ÖVGW-G K63 tightness test</source>
        <translation>ÖVGW-G K63 prova di tenuta</translation>
    </message>
    <message>
        <source>ZVSHK tightness test dry</source>
        <translation>ZVSHK prova di tenuta a secco</translation>
    </message>
    <message>
        <source>ZVSHK load test dry</source>
        <translation>ZVSHK prova di carico a secco</translation>
    </message>
    <message>
        <source>SVGW tightness test</source>
        <translation>SVGW prova di tenuta</translation>
    </message>
    <message>
        <source>ZVSHK solidity test wet</source>
        <translation>ZVSHK prova di resistenza a umido</translation>
    </message>
    <message>
        <source>ZVSHK tightness test wet</source>
        <translation>ZVSHK prova di tenuta a umido</translation>
    </message>
    <message>
        <source>SVGW solidity test</source>
        <translation>SVGW prova di resistenza</translation>
    </message>
    <message>
        <source>SVGW end test</source>
        <translation>SVGW prova finale</translation>
    </message>
    <message>
        <source>BTGA tightness test dry</source>
        <translation>BTGA prova di tenuta a secco</translation>
    </message>
    <message>
        <source>BTGA load test dry</source>
        <translation>BTGA prova di carico a secco</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test dry</source>
        <translation>DIN EN 1264-4 prova di tenuta a secco</translation>
    </message>
    <message>
        <source>Suissetec tightness test</source>
        <translation>Suissetec prova di tenuta</translation>
    </message>
    <message>
        <source>Suissetec solidity test</source>
        <translation>Suissetec prova di resistenza</translation>
    </message>
    <message>
        <source>BTGA load test wet</source>
        <translation>BTGA prova di carico a umido</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test wet</source>
        <translation>DIN EN 1264-4 prova di tenuta a umido</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 load test dry</source>
        <translation>ÖN B 2531:2019 prova di carico a secco</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 tightness test dry</source>
        <translation>ÖN B 2531:2019 prova di tenuta a secco</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 prova di pressione a umido</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / EN 806-4:2010 prova di pressione a umido</translation>
    </message>
    <message>
        <source>DVFG-TRF solidity test</source>
        <translation>DVFG-TRF prova di resistenza</translation>
    </message>
    <message>
        <source>DVFG-TRF tightness test</source>
        <translation>DVFG-TRF prova di tenuta</translation>
    </message>
    <message>
        <source>air</source>
        <translation>aria</translation>
    </message>
    <message>
        <source>inert gas</source>
        <translation>gas inerte</translation>
    </message>
    <message>
        <source>water</source>
        <translation>acqua</translation>
    </message>
    <message>
        <source>propane</source>
        <translation>propano</translation>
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
        <translation>Acciaio</translation>
    </message>
    <message>
        <source>PE</source>
        <translation>PE</translation>
    </message>
    <message>
        <source>Supply line per 1m³</source>
        <translation>Tubazione di alimentazione per 1 m³</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (10 min)</source>
        <translation>Allacciamento &lt; 0,4 m³ (10 min)</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (60 min)</source>
        <translation>Allacciamento &lt; 0,4 m³ (60 min)</translation>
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
        <translation>pressione d&apos;esercizio, max 6 bar</translation>
    </message>
    <message>
        <source>Metal, multilayer composite and PVC piping</source>
        <translation>Tubazioni in metallo, multistrato e PVC</translation>
    </message>
    <message>
        <source>PP, PE, PE-X, PB pipelines (as well as combined metal and multilayer composite pipelines)</source>
        <translation>Tubazioni in PP, PE, PE-X, PB (e tubazioni combinate in metallo e multistrato)</translation>
    </message>
    <message>
        <source>operating pressure</source>
        <translation>pressione d&apos;esercizio</translation>
    </message>
    <message>
        <source>1.3 x max. operating pressure</source>
        <translation>1,3 x pressione d&apos;esercizio max</translation>
    </message>
    <message>
        <source>Pipelines not buried</source>
        <translation>Tubazioni non interrate</translation>
    </message>
    <message>
        <source>Pipelines partially or completely buried</source>
        <translation>Tubazioni interrate parzialmente o completamente</translation>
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
        <translation>Perdita di pressione</translation>
    </message>
</context>
<context>
    <name>Applet::Pressure</name>
    <message>
        <source>Pressure</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Punto zero</translation>
    </message>
</context>
<context>
    <name>Applet::ProjectManagementApplet</name>
    <message>
        <source>Project Management</source>
        <extracomment>Applet title</extracomment>
        <translation>Gestione progetti</translation>
    </message>
</context>
<context>
    <name>Applet::Pyrovane</name>
    <message>
        <source>Water in device</source>
        <translation>Acqua nello strumento</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>È penetrata acqua nell&apos;involucro dello strumento. Inviare lo strumento al centro assistenza più vicino per un controllo.</translation>
    </message>
    <message>
        <source>Pyrovane R2/R2x</source>
        <translation>Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Portata volumetrica</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valore mancante</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Q-flow</source>
        <translation>Flusso termico</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Tempo di misura</translation>
    </message>
    <message>
        <source>Temperature end</source>
        <translation>Temperatura finale</translation>
    </message>
    <message>
        <source>Temperature start</source>
        <translation>Temperatura iniziale</translation>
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
        <translation>QORBs®%1strumento</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>The camera scanner could not be loaded. Please install the program again.</source>
        <translation>Impossibile caricare lo scanner della fotocamera. Reinstallare il programma.</translation>
    </message>
    <message>
        <source>Hold the QR code of the measuring instrument in front of the camera.</source>
        <translation>Tenere il codice QR dello strumento davanti alla fotocamera.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Fill in your reason for the service request</source>
        <translation>Indicare il motivo della richiesta di assistenza</translation>
    </message>
    <message>
        <source>Share the information as pdf file</source>
        <translation>Condividere le informazioni come file PDF</translation>
    </message>
    <message>
        <source>Send the pdf file to your local service partner</source>
        <translation>Inviare il file PDF al centro assistenza locale</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>QORBs®%1device is not supported by this applet. Please use our app &quot;Tamvorin pulse&quot; instead.</source>
        <translation>Gli strumenti QORBs®%1non sono supportati da questa applet. Usare invece la nostra app &quot;Tamvorin pulse&quot;.</translation>
    </message>
    <message>
        <source>SkarVeth measurement devices are not supported by this applet. Please use our app &quot;Tamvorin link&quot; instead.</source>
        <translation>Gli strumenti SkarVeth non sono supportati da questa applet. Usare invece la nostra app &quot;Tamvorin link&quot;.</translation>
    </message>
    <message>
        <source>QR Code not compatible with this applet.</source>
        <translation>Il codice QR non è compatibile con questa applet.</translation>
    </message>
    <message>
        <source>QR Code error</source>
        <translation>Errore codice QR</translation>
    </message>
</context>
<context>
    <name>Applet::RemoteControl</name>
    <message>
        <source>Remote Control</source>
        <translation>Controllo remoto</translation>
    </message>
</context>
<context>
    <name>Applet::Settings</name>
    <message>
        <source>Settings</source>
        <extracomment>Applet title</extracomment>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Service company values saved</source>
        <translation>Dati della ditta di assistenza salvati</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Ditta di assistenza</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>Importa/esporta database</translation>
    </message>
    <message>
        <source>Logo size and format</source>
        <translation>Dimensioni e formato logo</translation>
    </message>
    <message>
        <source>Max. size: 45 x 11 mm (auto scale for bigger logos)</source>
        <translation>Dimensioni max: 45 x 11 mm (i loghi più grandi vengono scalati automaticamente)</translation>
    </message>
    <message>
        <source>Image formats: BMP, JPG, PNG</source>
        <translation>Formati immagine: BMP, JPG, PNG</translation>
    </message>
    <message>
        <source>The signature could not be saved; the signature saved before stays.</source>
        <translation>Impossibile salvare la firma; resta la firma salvata in precedenza.</translation>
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
        <translation>Dati</translation>
    </message>
    <message>
        <source>graph data</source>
        <translation>dati del grafico</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Salvato come %1</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Data Console</source>
        <translation>Data Console</translation>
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
        <translation>Programma di misura</translation>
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
        <translation>Dati</translation>
    </message>
    <message>
        <source>(T2 - T1)</source>
        <translation>(T2 - T1)</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valore mancante</translation>
    </message>
</context>
<context>
    <name>Applet::TemperatureProfile</name>
    <message>
        <source>Temperature profile</source>
        <translation>Profilo di temperatura</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>The Pyrovane R2/R2x should be rinsed again with cold water from the previous tapping point after EVERY PWH measurement</source>
        <translation>Dopo OGNI misura PWH il Pyrovane R2/R2x deve essere risciacquato di nuovo con acqua fredda del punto di prelievo precedente</translation>
    </message>
    <message>
        <source>Start conditions</source>
        <translation>Condizioni iniziali</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>Posizionare il Pyrovane R2/R2x in verticale sotto il punto di prelievo</translation>
    </message>
    <message>
        <source>Slightly turn on the cold water at the tapping point and press the &quot;Start PWC measurement&quot; button to start the measurement.</source>
        <translation>Aprire leggermente l&apos;acqua fredda al punto di prelievo e premere il pulsante «Avvia misura PWC» per avviare la misura.</translation>
    </message>
    <message>
        <source>Alternatively, the power button on the Pyrovane R2/R2x can be used to start the measurement</source>
        <translation>In alternativa è possibile avviare la misura con il tasto di accensione del Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Then turn on the cold water fully at the tapping point</source>
        <translation>Aprire quindi completamente l&apos;acqua fredda al punto di prelievo</translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation>PWC (acqua potabile fredda)</translation>
    </message>
    <message>
        <source>Start PWH</source>
        <translation>Avvia PWH</translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation>PWH (acqua potabile calda)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>PWC measurement started</source>
        <translation>Misura PWC avviata</translation>
    </message>
    <message>
        <source>PWH measurement started</source>
        <translation>Misura PWH avviata</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Fase di misura terminata</translation>
    </message>
    <message>
        <source>An error occured during cold water measurement. Please try again.</source>
        <translation>Si è verificato un errore durante la misura dell&apos;acqua fredda. Riprovare.</translation>
    </message>
    <message>
        <source>An error occured during hot water measurement. Please try again.</source>
        <translation>Si è verificato un errore durante la misura dell&apos;acqua calda. Riprovare.</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>Volume di misura raggiunto</translation>
    </message>
    <message>
        <source>5 liters have been reached</source>
        <translation>Sono stati raggiunti 5 litri</translation>
    </message>
    <message>
        <source>To start the PWH (hot water) measurement, slightly turn on the hot water and press the &quot;Start PWH measurement&quot; button</source>
        <translation>Per avviare la misura PWH (acqua calda), aprire leggermente l&apos;acqua calda e premere il pulsante «Avvia misura PWH»</translation>
    </message>
    <message>
        <source>Alternatively, press the power button on the Pyrovane R2/R2x</source>
        <translation>In alternativa premere il tasto di accensione del Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Then turn on the hot water fully at the tapping point</source>
        <translation>Aprire quindi completamente l&apos;acqua calda al punto di prelievo</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>Attenzione: pericolo di ustioni per fuoriuscita d&apos;acqua</translation>
    </message>
    <message>
        <source>Press the &quot;Stop measurement&quot; button to end the measurement</source>
        <translation>Premere il pulsante «Arresta misura» per terminare la misura</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Portata volumetrica</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Cold water temperature</source>
        <translation>Temperatura acqua fredda</translation>
    </message>
    <message>
        <source>Hot water temperature</source>
        <translation>Temperatura acqua calda</translation>
    </message>
    <message>
        <source>Temperature at %1 l</source>
        <translation>Temperatura a %1 l</translation>
    </message>
    <message>
        <source>Duration for %1 l</source>
        <translation>Durata per %1 l</translation>
    </message>
    <message>
        <source>Temperature after 30s</source>
        <translation>Temperatura dopo 30 s</translation>
    </message>
</context>
<context>
    <name>Applet::ThermalDisinfection</name>
    <message>
        <source>Thermal disinfection</source>
        <translation>Disinfezione termica</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Step 1: Preparations</source>
        <translation>Passo 1: Preparativi</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>Posizionare il Pyrovane R2/R2x in verticale sotto il punto di prelievo</translation>
    </message>
    <message>
        <source>Turn the water tap on hot</source>
        <translation>Ruotare il rubinetto su caldo</translation>
    </message>
    <message>
        <source>Turn on the hot water and start the measurement</source>
        <translation>Aprire l&apos;acqua calda e avviare la misura</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>Attenzione: pericolo di ustioni per fuoriuscita d&apos;acqua</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>Passo 2: Avviare la misura</translation>
    </message>
    <message>
        <source>Thermal disinfection requires a water temperature of 70 °C and a rinsing time of 3 minutes</source>
        <translation>La disinfezione termica richiede una temperatura dell&apos;acqua di 70 °C e un tempo di risciacquo di 3 minuti</translation>
    </message>
    <message>
        <source>Start thermal disinfection</source>
        <translation>Avvia disinfezione termica</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Portata volumetrica</translation>
    </message>
    <message>
        <source>Thermal disinfection complete</source>
        <translation>Disinfezione termica completata</translation>
    </message>
    <message>
        <source>Thermal disinfection minimum duration has been reached. Do you want to finish the measurement?</source>
        <translation>È stata raggiunta la durata minima della disinfezione termica. Terminare la misura?</translation>
    </message>
    <message>
        <source>Water in device</source>
        <translation>Acqua nello strumento</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>È penetrata acqua nell&apos;involucro dello strumento. Inviare lo strumento al centro assistenza più vicino per un controllo.</translation>
    </message>
    <message>
        <source>Duration from</source>
        <translation>Durata da</translation>
    </message>
</context>
<context>
    <name>Applet::Tightness</name>
    <message>
        <source>Stabilization phase started</source>
        <translation>Fase di stabilizzazione avviata</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Fase di misura avviata</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Fase di misura terminata</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>Si è verificato un errore durante la fase di stabilizzazione. Riprovare.</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Si è verificato un errore durante la fase di misura. Riprovare.</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Modalità esperto</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressione</translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <translation>
            <numerusform>minuto</numerusform>
            <numerusform>minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Passo 1: Impostare il punto zero</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Punto zero</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Impostare il punto zero quando lo strumento non è sotto pressione</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>Passo 2: Impostazioni di misura</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>Seleziona fluido di prova</translation>
    </message>
    <message>
        <source>Select line volume</source>
        <translation>Seleziona volume tubazione</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>Tempo di stabilizzazione</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Tempo di misura</translation>
    </message>
    <message>
        <source>Allowed Pressure Loss</source>
        <translation>Perdita di pressione ammessa</translation>
    </message>
    <message>
        <source>Step 3: Connect device to system</source>
        <translation>Passo 3: Collegare lo strumento all&apos;impianto</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>Collegare lo strumento all&apos;impianto da verificare</translation>
    </message>
    <message>
        <source>Step 4: Pressurize</source>
        <translation>Passo 4: Mettere in pressione</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilizzazione</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Tightness Test</source>
        <translation>Prova di tenuta</translation>
    </message>
    <message>
        <source>Select test object</source>
        <translation>Seleziona oggetto di prova</translation>
    </message>
    <message>
        <source>Pressurize System and start measurement</source>
        <translation>Mettere in pressione l&apos;impianto e avviare la misura</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Preparativi</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Informazioni aggiuntive</translation>
    </message>
    <message>
        <source>Drinking water pipe</source>
        <translation>Tubazione acqua potabile</translation>
    </message>
    <message>
        <source>Heating pipe</source>
        <translation>Tubazione di riscaldamento</translation>
    </message>
    <message>
        <source>Underfloor heating</source>
        <translation>Riscaldamento a pavimento</translation>
    </message>
    <message>
        <source>Gas pipe</source>
        <translation>Tubazione gas</translation>
    </message>
    <message>
        <source>Oil pipe</source>
        <translation>Tubazione gasolio</translation>
    </message>
    <message>
        <source>Sewage pipe</source>
        <translation>Tubazione acque reflue</translation>
    </message>
    <message>
        <source>Solar pipe</source>
        <translation>Tubazione solare</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aria</translation>
    </message>
    <message>
        <source>Inert gas</source>
        <translation>Gas inerte</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Acqua</translation>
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
        <translation>Pressione iniziale</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>Pressione finale</translation>
    </message>
    <message>
        <source>Line volume</source>
        <translation>Volume tubazione</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valore mancante</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>Tempo massimo di stabilizzazione</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>Tempo massimo di misura</translation>
    </message>
    <message>
        <source>Test object</source>
        <translation>Oggetto di prova</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Fluido di prova</translation>
    </message>
</context>
<context>
    <name>Applet::Tutorial</name>
    <message>
        <source>Back to overview</source>
        <translation>Torna alla panoramica</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <extracomment>Applet title</extracomment>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Connect QORBs</source>
        <translation>Collega QORBs</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>Cambia unità</translation>
    </message>
    <message>
        <source>Share data</source>
        <translation>Condividi dati</translation>
    </message>
    <message>
        <source>For switching on, press and hold down for two seconds the multi-purpose key of the QORBs device.</source>
        <translation>Per accendere, tenere premuto per due secondi il tasto multifunzione dello strumento QORBs.</translation>
    </message>
    <message>
        <source>The flashing blue LED indicates the search for a Bluetooth Smart connection.</source>
        <translation>Il LED blu lampeggiante indica la ricerca di una connessione Bluetooth Smart.</translation>
    </message>
    <message>
        <source>Choose your type of measurement device.</source>
        <translation>Scegliere il tipo di strumento.</translation>
    </message>
    <message>
        <source>Start search for the device. The QORBs must be on while the search is running.</source>
        <translation>Avviare la ricerca dello strumento. Il QORBs deve essere acceso durante la ricerca.</translation>
    </message>
    <message>
        <source>Select the required QORBs. When the connection is established, the colour of the LED at the QORBs LED changes from blue to green.</source>
        <translation>Selezionare il QORBs desiderato. Quando la connessione è stabilita, il LED del QORBs passa da blu a verde.</translation>
    </message>
    <message>
        <source>Start the required measurement applet.</source>
        <translation>Avviare l&apos;applet di misura desiderata.</translation>
    </message>
    <message>
        <source>To change the unit, select the menu &quot;Change units&quot;.</source>
        <translation>Per cambiare l&apos;unità, selezionare il menu &quot;Cambia unità&quot;.</translation>
    </message>
    <message>
        <source>Choose the required unit.</source>
        <translation>Scegliere l&apos;unità desiderata.</translation>
    </message>
    <message>
        <source>When you finished your measurement, switch to the &quot;Share&quot; page of your applet to share your measurement data.</source>
        <translation>Al termine della misura, passare alla pagina &quot;Condividi&quot; dell&apos;applet per condividere i dati di misura.</translation>
    </message>
    <message>
        <source>On the &quot;Share&quot; page, you can open further sections to enter details of your company, your customer or the measurement location.</source>
        <translation>Nella pagina &quot;Condividi&quot; è possibile aprire altre sezioni per inserire i dati della propria ditta, del cliente o dell&apos;ubicazione della misura.</translation>
    </message>
    <message>
        <source>In the section &quot;Service Company&quot;, you can enter details of your company, add your company&apos;s logo and your own signature.</source>
        <translation>Nella sezione &quot;Ditta di assistenza&quot; è possibile inserire i dati della propria ditta e aggiungere il logo della ditta e la propria firma.</translation>
    </message>
    <message>
        <source>In the sections &quot;Customer&quot; and &quot;Location&quot;, you can enter details of your customer and the measurement location.</source>
        <translation>Nelle sezioni &quot;Cliente&quot; e &quot;Ubicazione&quot; è possibile inserire i dati del cliente e dell&apos;ubicazione della misura.</translation>
    </message>
    <message>
        <source>In the section &quot;Measurement&quot;, you can add a comment, ask for a customer signature before the final export or add an additional photo to your measurement report.</source>
        <translation>Nella sezione &quot;Misura&quot; è possibile aggiungere un commento, richiedere la firma del cliente prima dell&apos;esportazione finale o aggiungere una foto al rapporto di misura.</translation>
    </message>
    <message>
        <source>Finally, press the &quot;Share&quot; button to create and share your report.</source>
        <translation>Infine premere il pulsante &quot;Condividi&quot; per creare e condividere il rapporto.</translation>
    </message>
</context>
<context>
    <name>Applet::WaterQuality</name>
    <message>
        <source>Water Quality</source>
        <extracomment>Applet title</extracomment>
        <translation>Qualità dell&apos;acqua</translation>
    </message>
    <message>
        <source>Untreated water</source>
        <translation>Acqua non trattata</translation>
    </message>
    <message>
        <source>Softened water</source>
        <translation>Acqua addolcita</translation>
    </message>
    <message>
        <source>Demineralised water</source>
        <translation>Acqua demineralizzata</translation>
    </message>
    <message>
        <source>pH increase</source>
        <translation>Aumento del pH</translation>
    </message>
    <message>
        <source>Chemical additives</source>
        <translation>Additivi chimici</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Calibrated PTS value approaches the valid limit. The pH measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Il valore PTS calibrato si avvicina al limite valido. La misura del pH può mostrare valori falsati. Ripetere la calibrazione?</translation>
    </message>
    <message>
        <source>Calibrated K-Factor low approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Il fattore K basso calibrato si avvicina al limite valido. La misura della conducibilità può mostrare valori falsati. Ripetere la calibrazione?</translation>
    </message>
    <message>
        <source>Calibrated K-Factor high approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Il fattore K alto calibrato si avvicina al limite valido. La misura della conducibilità può mostrare valori falsati. Ripetere la calibrazione?</translation>
    </message>
    <message>
        <source>PTS value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>Il valore PTS è fuori intervallo! Il sensore è esaurito oppure la calibrazione non è riuscita. Per sicurezza, ricalibrare lo strumento.</translation>
    </message>
    <message>
        <source>K-Factor low is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>Il fattore K basso è fuori intervallo! Il sensore è esaurito oppure la calibrazione non è riuscita. Per sicurezza, ricalibrare lo strumento.</translation>
    </message>
    <message>
        <source>K-Factor high value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>Il valore del fattore K alto è fuori intervallo! Il sensore è esaurito oppure la calibrazione non è riuscita. Per sicurezza, ricalibrare lo strumento.</translation>
    </message>
    <message>
        <source>EC calibration value is completely outside the defined range! The measuring device must be reset to factory default. Please renew your calibration fluid before performing the next calibration after factory reset. If the error persists, the pH / EC sensor has been used up and must be replaced.</source>
        <translation>Il valore di calibrazione EC è completamente al di fuori dell&apos;intervallo definito! Lo strumento deve essere riportato alle impostazioni di fabbrica. Dopo il ripristino, rinnovare il liquido di calibrazione prima di eseguire la calibrazione successiva. Se l&apos;errore persiste, il sensore pH/EC è esaurito e deve essere sostituito.</translation>
    </message>
    <message>
        <source>calibration was not possible due to wrong calibration fluid. Please renew your calibration fluid before performing the next calibration. If the error persists, the pH/EC sensor has been used up and must be replaced.</source>
        <translation>la calibrazione non è stata possibile a causa di un liquido di calibrazione errato. Rinnovare il liquido di calibrazione prima di eseguire la calibrazione successiva. Se l&apos;errore persiste, il sensore pH/EC è esaurito e deve essere sostituito.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>You cannot change operation mode! Calibration is in progress!</source>
        <translation>Impossibile cambiare la modalità operativa! Calibrazione in corso!</translation>
    </message>
    <message>
        <source>Calibration is not possible! Currently no %1 connected!</source>
        <translation>Calibrazione non possibile! Nessun %1 collegato!</translation>
    </message>
    <message>
        <source>You cannot change mode! Operation is in progress!</source>
        <translation>Impossibile cambiare modalità! Operazione in corso!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>%1 calibration ended with error! Try again.</source>
        <translation>Calibrazione %1 terminata con errore! Riprovare.</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>valido</translation>
    </message>
    <message>
        <source>%1 calibration succesful!</source>
        <translation>Calibrazione %1 riuscita!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avviso</translation>
    </message>
    <message>
        <source>error</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>out of bounds</source>
        <translation>fuori limiti</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Current %1:</source>
        <translation>%1 attuale:</translation>
    </message>
    <message>
        <source>EC calibration started</source>
        <translation>Calibrazione EC avviata</translation>
    </message>
    <message>
        <source>PH calibration started</source>
        <translation>Calibrazione pH avviata</translation>
    </message>
    <message>
        <source>EC calibration value stable</source>
        <translation>Valore di calibrazione EC stabile</translation>
    </message>
    <message>
        <source>PH calibration value stable</source>
        <translation>Valore di calibrazione pH stabile</translation>
    </message>
    <message>
        <source>EC calibration value unstable</source>
        <translation>Valore di calibrazione EC instabile</translation>
    </message>
    <message>
        <source>PH calibration value unstable</source>
        <translation>Valore di calibrazione pH instabile</translation>
    </message>
    <message>
        <source>For correct pH calibration calibrate now %1</source>
        <translation>Per una calibrazione pH corretta, calibrare ora %1</translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation>Errore di temperatura</translation>
    </message>
    <message>
        <source>%1 calibration ended with temperature error! All following %1 measurements will be uncorrect. Try calibration again.</source>
        <translation>Calibrazione %1 terminata con errore di temperatura! Tutte le misure %1 successive saranno errate. Ripetere la calibrazione.</translation>
    </message>
    <message>
        <source>Fluid error</source>
        <translation>Errore liquido</translation>
    </message>
    <message>
        <source>Sensor used up, please replace the sensor head.</source>
        <translation>Sensore esaurito, sostituire la testa del sensore.</translation>
    </message>
    <message>
        <source>%1 PTS error</source>
        <translation>%1 errore PTS</translation>
    </message>
    <message>
        <source>EC calibration ended</source>
        <translation>Calibrazione EC terminata</translation>
    </message>
    <message>
        <source>pH calibration succesful</source>
        <translation>Calibrazione pH riuscita</translation>
    </message>
    <message>
        <source>%1 not calibrated</source>
        <translation>%1 non calibrato</translation>
    </message>
    <message>
        <source>Please calibrate your %1 first before you use it for measurements.</source>
        <translation>Calibrare il %1 prima di usarlo per le misure.</translation>
    </message>
    <message>
        <source>Manual hardness input required</source>
        <translation>È necessario inserire manualmente la durezza</translation>
    </message>
    <message>
        <source>Unknown error. Please start measurement again.</source>
        <translation>Errore sconosciuto. Riavviare la misura.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Modalità di misura</translation>
    </message>
    <message>
        <source>Calibration mode</source>
        <translation>Modalità di calibrazione</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Modalità esperto</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Choose measurement mode</source>
        <translation>Scegli modalità di misura</translation>
    </message>
    <message>
        <source>Choose calibration mode</source>
        <translation>Scegli modalità di calibrazione</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Durezza</translation>
    </message>
    <message>
        <source>Step 1: Prepare fluids for %1 calibration</source>
        <translation>Passo 1: Preparare i liquidi per la calibrazione %1</translation>
    </message>
    <message>
        <source>Shake bottles containing buffer solution and %1 calibration solution before every usage</source>
        <translation>Agitare i flaconi con soluzione tampone e soluzione di calibrazione %1 prima di ogni uso</translation>
    </message>
    <message>
        <source>Fill buffer and %1 calibration solution into the plastic beakers</source>
        <translation>Versare la soluzione tampone e la soluzione di calibrazione %1 nei bicchieri di plastica</translation>
    </message>
    <message>
        <source>Close the bottles immediately after filling</source>
        <translation>Chiudere i flaconi subito dopo il riempimento</translation>
    </message>
    <message>
        <source>For an exact %1 calibration, the probe must be conditioned in the %1 calibration solution for approx. 4 minutes. Then renew the %1 calibration solution for the %1 calibration</source>
        <translation>Per una calibrazione %1 precisa, la sonda deve essere condizionata nella soluzione di calibrazione %1 per circa 4 minuti. Rinnovare quindi la soluzione di calibrazione %1 per la calibrazione %1</translation>
    </message>
    <message>
        <source>Conditioning progress</source>
        <translation>Avanzamento condizionamento</translation>
    </message>
    <message>
        <source>Step 2: Clean %1 before %2 calibration</source>
        <translation>Passo 2: Pulire %1 prima della calibrazione %2</translation>
    </message>
    <message>
        <source>Clean the probe carefully by dipping it several times in the cleaning liquid supplied and then dry the probe with a cloth</source>
        <translation>Pulire con cura la sonda immergendola più volte nel liquido detergente in dotazione, quindi asciugarla con un panno</translation>
    </message>
    <message>
        <source>Step 3: Prepare %1 for %2 calibration</source>
        <translation>Passo 3: Preparare %1 per la calibrazione %2</translation>
    </message>
    <message>
        <source>Place the probe holder on the supplied measuring cup</source>
        <translation>Posizionare il supporto della sonda sul bicchiere di misura in dotazione</translation>
    </message>
    <message>
        <source>Dip the probe in the %1 calibration solution</source>
        <translation>Immergere la sonda nella soluzione di calibrazione %1</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before calibration by quickly shaking the probe</source>
        <translation>Prima della calibrazione rimuovere le bolle d&apos;aria dalla sonda scuotendola rapidamente</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before calibration</source>
        <translation>prima della calibrazione controllare visivamente la sonda immersa attraverso il bicchiere trasparente</translation>
    </message>
    <message>
        <source>Calibration progress</source>
        <translation>Avanzamento calibrazione</translation>
    </message>
    <message>
        <source>pH 10 calibration allowed</source>
        <translation>Calibrazione pH 10 consentita</translation>
    </message>
    <message>
        <source>Manual total hardness</source>
        <translation>Durezza totale manuale</translation>
    </message>
    <message>
        <source>Your selected water treatment is</source>
        <translation>Il trattamento dell&apos;acqua selezionato è</translation>
    </message>
    <message>
        <source>To determine the total hardness, a sample must be titrated.</source>
        <translation>Per determinare la durezza totale è necessario titolare un campione.</translation>
    </message>
    <message>
        <source>Rinse the test tube thoroughly with the water to be tested</source>
        <translation>Sciacquare accuratamente la provetta con l&apos;acqua da analizzare</translation>
    </message>
    <message>
        <source>Fill the test tube up to the 5 ml mark</source>
        <translation>Riempire la provetta fino al segno dei 5 ml</translation>
    </message>
    <message>
        <source>Add the titration solution drop by drop</source>
        <translation>Aggiungere la soluzione titolante goccia a goccia</translation>
    </message>
    <message>
        <source>The number of drops until the color changes corresponds to the total hardness in %1</source>
        <translation>Il numero di gocce fino al viraggio di colore corrisponde alla durezza totale in %1</translation>
    </message>
    <message>
        <source>Manual hardness %1</source>
        <translation>Durezza manuale %1</translation>
    </message>
    <message>
        <source>approaching limit</source>
        <translation>vicino al limite</translation>
    </message>
    <message>
        <source>not valid</source>
        <translation>non valido</translation>
    </message>
    <message>
        <source>Calibration values</source>
        <translation>Valori di calibrazione</translation>
    </message>
    <message>
        <source>K-Factor low</source>
        <translation>Fattore K basso</translation>
    </message>
    <message>
        <source>K-Factor high</source>
        <translation>Fattore K alto</translation>
    </message>
    <message>
        <source>Percentage of Slope (PTS)</source>
        <translation>Pendenza in percentuale (PTS)</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>Impostazioni di misura</translation>
    </message>
    <message>
        <source>TDS Factor</source>
        <translation>Fattore TDS</translation>
    </message>
    <message>
        <source>Reference Temperature [°C]</source>
        <translation>Temperatura di riferimento [°C]</translation>
    </message>
    <message>
        <source>Temperature Coefficient</source>
        <translation>Coefficiente di temperatura</translation>
    </message>
    <message>
        <source>Step 1: Clean %1 before %2 measurement</source>
        <translation>Passo 1: Pulire %1 prima della misura %2</translation>
    </message>
    <message>
        <source>For an exact EC measurement, the probe must be conditioned in the sample for approx. 4 minutes. Then renew the sample for the measurement</source>
        <translation>Per una misura EC precisa, la sonda deve essere condizionata nel campione per circa 4 minuti. Rinnovare quindi il campione per la misura</translation>
    </message>
    <message>
        <source>Step 2: Prepare %1 for %2 measurement</source>
        <translation>Passo 2: Preparare %1 per la misura %2</translation>
    </message>
    <message>
        <source>Dip the probe in the sample</source>
        <translation>Immergere la sonda nel campione</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before measurement by quickly shaking the probe</source>
        <translation>Prima della misura rimuovere le bolle d&apos;aria dalla sonda scuotendola rapidamente</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before measurement</source>
        <translation>prima della misura controllare visivamente la sonda immersa attraverso il bicchiere trasparente</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Avvia misura</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>Passo 3: Avviare la misura</translation>
    </message>
    <message>
        <source>Measurement duration will be 2 minutes: 1 minute EC, 1 minute pH</source>
        <translation>La misura durerà 2 minuti: 1 minuto EC, 1 minuto pH</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute EC</source>
        <translation>La misura durerà 1 minuto EC</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute pH</source>
        <translation>La misura durerà 1 minuto pH</translation>
    </message>
    <message>
        <source>Choose water treatment</source>
        <translation>Scegli trattamento dell&apos;acqua</translation>
    </message>
    <message>
        <source>Measurement progress</source>
        <translation>Avanzamento misura</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valore mancante</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Valore non valido</translation>
    </message>
    <message>
        <source>Water hardness (manual)</source>
        <translation>Durezza dell&apos;acqua (manuale)</translation>
    </message>
    <message>
        <source>Water Quality additional information</source>
        <translation>Qualità dell&apos;acqua: informazioni aggiuntive</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Tempo di misura</translation>
    </message>
    <message>
        <source>Water treatment</source>
        <translation>Trattamento dell&apos;acqua</translation>
    </message>
    <message>
        <source>TDS factor</source>
        <translation>Fattore TDS</translation>
    </message>
    <message>
        <source>Temperature coefficient</source>
        <translation>Coefficiente di temperatura</translation>
    </message>
    <message>
        <source>Reference temperature</source>
        <translation>Temperatura di riferimento</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>QORBs®%1device</source>
        <translation>QORBs®%1strumento</translation>
    </message>
    <message>
        <source>QORBs®%1module</source>
        <translation>QORBs®%1modulo</translation>
    </message>
    <message>
        <source>Select your handle</source>
        <translation>Selezionare lo strumento portatile</translation>
    </message>
    <message>
        <source>Choose your applet</source>
        <translation>Scegliere l&apos;applet</translation>
    </message>
</context>
<context>
    <name>Form::DeviceCustomerDbEntry</name>
    <message>
        <source>Entry name</source>
        <translation>Nome voce</translation>
    </message>
    <message>
        <source>Sub tag 1</source>
        <translation>Sottocampo 1</translation>
    </message>
    <message>
        <source>Sub tag 2</source>
        <translation>Sottocampo 2</translation>
    </message>
    <message>
        <source>Sub tag 3</source>
        <translation>Sottocampo 3</translation>
    </message>
    <message>
        <source>Sub tag 4</source>
        <translation>Sottocampo 4</translation>
    </message>
    <message>
        <source>Sub tag 5</source>
        <translation>Sottocampo 5</translation>
    </message>
    <message>
        <source>Sub tag 6</source>
        <translation>Sottocampo 6</translation>
    </message>
    <message>
        <source>Sub tag 7</source>
        <translation>Sottocampo 7</translation>
    </message>
    <message>
        <source>The instrument does not allow &quot;;&quot;</source>
        <translation>Lo strumento non consente &quot;;&quot;</translation>
    </message>
    <message>
        <source>The instrument does not allow line breaks</source>
        <translation>Lo strumento non consente a capo</translation>
    </message>
    <message>
        <source>Selected database entry</source>
        <translation>Voce selezionata</translation>
    </message>
</context>
<context>
    <name>Form::Lsp</name>
    <message>
        <source>Functional test of limit switch</source>
        <translation>Prova di funzionamento del limitatore di riempimento</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>Select product</source>
        <translation>Seleziona prodotto</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individuale</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Limit switch chain</source>
        <translation>Catena di limitatori di riempimento</translation>
    </message>
    <message>
        <source>Limit switch chain yes / no</source>
        <translation>Catena di limitatori di riempimento sì / no</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Setting dimension E in mm (in the tank)</source>
        <translation>Quota di regolazione E in mm (nel serbatoio)</translation>
    </message>
    <message>
        <source>Control dimension Ye in mm (above the tank)</source>
        <translation>Quota di controllo Ye in mm (sopra il serbatoio)</translation>
    </message>
    <message>
        <source>Setting dimensions</source>
        <translation>Quote di regolazione</translation>
    </message>
    <message>
        <source>Setting dimension X in mm (in the tank)</source>
        <translation>Quota di regolazione X in mm (nel serbatoio)</translation>
    </message>
    <message>
        <source>Control dimension Y in mm (above the tank)</source>
        <translation>Quota di controllo Y in mm (sopra il serbatoio)</translation>
    </message>
    <message>
        <source>Limit switch check</source>
        <translation>Controllo limitatore di riempimento</translation>
    </message>
    <message>
        <source>Manufacturer / Type</source>
        <translation>Produttore / Tipo</translation>
    </message>
    <message>
        <source>Setting dimension X</source>
        <translation>Quota di regolazione X</translation>
    </message>
    <message>
        <source>Control dimension Y</source>
        <translation>Quota di controllo Y</translation>
    </message>
    <message>
        <source>Setting dimension E</source>
        <translation>Quota di regolazione E</translation>
    </message>
    <message>
        <source>Control dimension Ye</source>
        <translation>Quota di controllo Ye</translation>
    </message>
    <message>
        <source>electrical function test</source>
        <translation>prova di funzionamento elettrica</translation>
    </message>
    <message>
        <source>wet test</source>
        <translation>prova a umido</translation>
    </message>
</context>
<context>
    <name>InspectionSelectionDialog</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ProductPageLink</name>
    <message>
        <source>For more information about Pyrovane®</source>
        <translation>Ulteriori informazioni su Pyrovane®</translation>
    </message>
    <message>
        <source>For more information about compatible pressure QORBs®</source>
        <translation>Ulteriori informazioni sui QORBs® di pressione compatibili</translation>
    </message>
    <message>
        <source>For more information about compatible QORBs®</source>
        <translation>Ulteriori informazioni sui QORBs® compatibili</translation>
    </message>
    <message>
        <source>Discover the possibilities with Pyrovane®</source>
        <translation>Scopri le possibilità con Pyrovane®</translation>
    </message>
    <message>
        <source>Discover the World of QORBs® for professional line testing</source>
        <translation>Scopri il mondo QORBs® per la verifica professionale delle tubazioni</translation>
    </message>
    <message>
        <source>Discover the World of QORBs®</source>
        <translation>Scopri il mondo QORBs®</translation>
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
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salva tutti</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sì &amp;a tutti</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a tutti</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Ripristina valori predefiniti</translation>
    </message>
</context>
<context>
    <name>QrCodeOverlay</name>
    <message>
        <source>Scan barcode</source>
        <translation>Scansiona codice a barre</translation>
    </message>
</context>
<context>
    <name>RawDataView</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ActionType</name>
    <message>
        <source>Idle</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Ripristino</translation>
    </message>
    <message>
        <source>Searching devices</source>
        <translation>Ricerca strumenti</translation>
    </message>
    <message>
        <source>Connecting device</source>
        <translation>Connessione strumento</translation>
    </message>
    <message>
        <source>Disconnecting device</source>
        <translation>Disconnessione strumento</translation>
    </message>
    <message>
        <source>Writing serial data</source>
        <translation>Scrittura dati seriali</translation>
    </message>
    <message>
        <source>Reading GATT data</source>
        <translation>Lettura dati GATT</translation>
    </message>
    <message>
        <source>Writing GATT data</source>
        <translation>Scrittura dati GATT</translation>
    </message>
    <message>
        <source>Writing GATT descriptor</source>
        <translation>Scrittura descrittore GATT</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>Azione sconosciuta</translation>
    </message>
</context>
<context>
    <name>Tamvorin::Connection</name>
    <message numerus="yes">
        <source>Found %n device(s)</source>
        <translation>
            <numerusform>%n strumento trovato</numerusform>
            <numerusform>%n strumenti trovati</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBc</name>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>Errore di accoppiamento Bluetooth %1</translation>
    </message>
    <message>
        <source>Bluetooth Service Discovery Error %1 (%2)</source>
        <translation>Errore Bluetooth nella ricerca servizi %1 (%2)</translation>
    </message>
    <message>
        <source>Bluetooth Socket Error %1 (%2)</source>
        <translation>Errore socket Bluetooth %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBle</name>
    <message>
        <source>BLE Controller Error %1 (%2)</source>
        <translation>Errore controller BLE %1 (%2)</translation>
    </message>
    <message>
        <source>BLE Service Error %1</source>
        <translation>Errore servizio BLE %1</translation>
    </message>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>Errore di accoppiamento Bluetooth %1</translation>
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
        <translation>Passaggio alla modalità comandi non riuscito</translation>
    </message>
    <message>
        <source>Terminating connections failed</source>
        <translation>Chiusura delle connessioni non riuscita</translation>
    </message>
    <message>
        <source>Invalid device address %1</source>
        <translation>Indirizzo strumento non valido %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionFile</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionSerial</name>
    <message>
        <source>Connection to %1 lost: %2</source>
        <translation>Connessione a %1 interrotta: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionStaticData</name>
    <message>
        <source>Static Data</source>
        <translation>Dati statici</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionType</name>
    <message>
        <source>Unknown connection type</source>
        <translation>Tipo di connessione sconosciuto</translation>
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
        <translation>Bluetooth LE (Dongle service)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Porta seriale</translation>
    </message>
    <message>
        <source>Static Data</source>
        <translation>Dati statici</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ContactLabels</name>
    <message>
        <source>Contact name</source>
        <translation>Referente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Via</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>N. civico</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Località</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefono</translation>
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
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>N. cliente</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>N. impianto</translation>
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
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>nessun output</translation>
    </message>
    <message>
        <source>german association of chimney sweeps</source>
        <translation>Associazione federale tedesca degli spazzacamini</translation>
    </message>
    <message>
        <source>No M6150 device connected.</source>
        <translation>Nessuno strumento M6150 collegato.</translation>
    </message>
    <message>
        <source>Selected fuel is not supported.</source>
        <translation>Il combustibile selezionato non è supportato.</translation>
    </message>
    <message>
        <source>Selected measurement program is not supported.</source>
        <translation>Il programma di misura selezionato non è supportato.</translation>
    </message>
    <message>
        <source>The analyser data did not arrive within %1 ms.</source>
        <translation>I dati dell&apos;analizzatore non sono arrivati entro %1 ms.</translation>
    </message>
    <message>
        <source>The analyser data could not be read: %1</source>
        <translation>Impossibile leggere i dati dell&apos;analizzatore: %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DesktopShareUtils</name>
    <message>
        <source>The file to save does not exist: %1</source>
        <translation>Il file da salvare non esiste: %1</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 è una cartella.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Impossibile leggere il file %1: %2</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1: %2</source>
        <translation>Impossibile salvare il file come %1: %2</translation>
    </message>
    <message>
        <source>No save dialog is available.</source>
        <translation>Nessuna finestra di salvataggio disponibile.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceData</name>
    <message>
        <source>MMM d yyyy</source>
        <extracomment>The form of an instrument&apos;s firmware date in reports, a Qt date format (MMM is the English month name).</extracomment>
        <translation>dd/MM/yyyy</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceDataType</name>
    <message>
        <source>Pressure</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Tiraggio</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>differenza</translation>
    </message>
    <message>
        <source>Pressure-Start</source>
        <translation>Pressione iniziale</translation>
    </message>
    <message>
        <source>Pressure-End</source>
        <translation>Pressione finale</translation>
    </message>
    <message>
        <source>Pressure-Difference</source>
        <translation>Differenza di pressione</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barometro</translation>
    </message>
    <message>
        <source>Valve-Start</source>
        <translation>Valvola inizio</translation>
    </message>
    <message>
        <source>Valve-End</source>
        <translation>Valvola fine</translation>
    </message>
    <message>
        <source>Valve-Difference</source>
        <translation>Valvola differenza</translation>
    </message>
    <message>
        <source>Operating-Pressure</source>
        <translation>Pressione d&apos;esercizio</translation>
    </message>
    <message>
        <source>Pressure-Reference</source>
        <translation>Pressione di riferimento</translation>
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
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Sensor ID 0</source>
        <translation>ID sensore 0</translation>
    </message>
    <message>
        <source>Sensor ID 1</source>
        <translation>ID sensore 1</translation>
    </message>
    <message>
        <source>Sensor ID 2</source>
        <translation>ID sensore 2</translation>
    </message>
    <message>
        <source>Sensor ID 3</source>
        <translation>ID sensore 3</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome strumento</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Numero modello</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Hardware Revision</source>
        <translation>Revisione hardware</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Revisione firmware</translation>
    </message>
    <message>
        <source>Bootloader Revision</source>
        <translation>Revisione bootloader</translation>
    </message>
    <message>
        <source>Battery status</source>
        <translation>Stato batteria</translation>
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
        <translation>Numero strumento</translation>
    </message>
    <message>
        <source>Status1</source>
        <translation>Stato 1</translation>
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
        <translation>Differenza di temperatura</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Umidità relativa</translation>
    </message>
    <message>
        <source>Absolute humidity</source>
        <translation>Umidità assoluta</translation>
    </message>
    <message>
        <source>Dew point</source>
        <translation>Punto di rugiada</translation>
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
        <translation>CO riferito</translation>
    </message>
    <message>
        <source>NO referenced</source>
        <translation>NO riferito</translation>
    </message>
    <message>
        <source>NOx referenced</source>
        <translation>NOx riferito</translation>
    </message>
    <message>
        <source>CO emission referenced</source>
        <translation>Emissione CO riferita</translation>
    </message>
    <message>
        <source>Efficiency Hi</source>
        <translation>Rendimento Hi</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Rendimento</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Perdite</translation>
    </message>
    <message>
        <source>Excess air</source>
        <translation>Eccesso d&apos;aria</translation>
    </message>
    <message>
        <source>O2 reference</source>
        <translation>O2 di riferimento</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Combustibile</translation>
    </message>
    <message>
        <source>CO2 max (fuel parameter)</source>
        <translation>CO2 max (parametro combustibile)</translation>
    </message>
    <message>
        <source>HiHg (fuel parameter)</source>
        <translation>HiHg (parametro combustibile)</translation>
    </message>
    <message>
        <source>C (fuel parameter)</source>
        <translation>C (parametro combustibile)</translation>
    </message>
    <message>
        <source>D (fuel parameter)</source>
        <translation>D (parametro combustibile)</translation>
    </message>
    <message>
        <source>A2 (fuel parameter)</source>
        <translation>A2 (parametro combustibile)</translation>
    </message>
    <message>
        <source>B (fuel parameter)</source>
        <translation>B (parametro combustibile)</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Tipo di misura</translation>
    </message>
    <message>
        <source>Smoke number 1</source>
        <translation>Indice di fumosità 1</translation>
    </message>
    <message>
        <source>Smoke number 2</source>
        <translation>Indice di fumosità 2</translation>
    </message>
    <message>
        <source>Smoke number 3</source>
        <translation>Indice di fumosità 3</translation>
    </message>
    <message>
        <source>Oil residue</source>
        <translation>Derivati dell&apos;olio</translation>
    </message>
    <message>
        <source>Memory pointer</source>
        <translation>Posizione di memoria</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tipo di strumento</translation>
    </message>
    <message>
        <source>Temperature boiler</source>
        <translation>Temp. caldaia</translation>
    </message>
    <message>
        <source>Temperature 1 min</source>
        <translation>Temperatura 1 min</translation>
    </message>
    <message>
        <source>Temperature 1 max</source>
        <translation>Temperatura 1 max</translation>
    </message>
    <message>
        <source>Temperature 2 min</source>
        <translation>Temperatura 2 min</translation>
    </message>
    <message>
        <source>Temperature 2 max</source>
        <translation>Temperatura 2 max</translation>
    </message>
    <message>
        <source>Pressure min</source>
        <translation>Pressione min</translation>
    </message>
    <message>
        <source>Pressure max</source>
        <translation>Pressione max</translation>
    </message>
    <message>
        <source>Poissoness index Cenelec – GIC</source>
        <translation>Indice di tossicità Cenelec – GIC</translation>
    </message>
    <message>
        <source>Poissoness index Gastec – GIG</source>
        <translation>Indice di tossicità Gastec – GIG</translation>
    </message>
    <message>
        <source>QORB</source>
        <translation>QORB</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Velocità del flusso</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Portata volumetrica</translation>
    </message>
    <message>
        <source>CO cross-section</source>
        <translation>CO nella sezione</translation>
    </message>
    <message>
        <source>SO2 referenced</source>
        <translation>SO2 riferito</translation>
    </message>
    <message>
        <source>Flow loss</source>
        <translation>Perdita di flusso</translation>
    </message>
    <message>
        <source>Sheath loss</source>
        <translation>Perdita dal mantello</translation>
    </message>
    <message>
        <source>Extra loss</source>
        <translation>Perdita aggiuntiva</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diametro</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>O2 annular gap</source>
        <translation>O2 intercapedine</translation>
    </message>
    <message>
        <source>CO annular gap</source>
        <translation>CO intercapedine</translation>
    </message>
    <message>
        <source>Draft annular gap</source>
        <translation>Tiraggio intercapedine</translation>
    </message>
    <message>
        <source>Temperature air annular gap</source>
        <translation>Temperatura aria intercapedine</translation>
    </message>
    <message>
        <source>Dust emission referenced</source>
        <translation>Emissione polveri riferita</translation>
    </message>
    <message>
        <source>Dust</source>
        <translation>Polveri</translation>
    </message>
    <message>
        <source>Dust emission referenced uncertainty</source>
        <translation>Incertezza emissione polveri riferita</translation>
    </message>
    <message>
        <source>CO emission referenced uncertainty</source>
        <translation>Incertezza emissione CO riferita</translation>
    </message>
    <message>
        <source>O2 mean value (30sec)</source>
        <translation>Valore medio O2 (30 s)</translation>
    </message>
    <message>
        <source>Ratio CO/CO2</source>
        <translation>Rapporto CO/CO2</translation>
    </message>
    <message>
        <source>NO2 referenced</source>
        <translation>NO2 riferito</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>O2 mean value</source>
        <translation>Valore medio O2</translation>
    </message>
    <message>
        <source>CO mean value</source>
        <translation>Valore medio CO</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Heat quantity</source>
        <translation>Quantità di calore</translation>
    </message>
    <message>
        <source>Heat flow</source>
        <translation>Flusso termico</translation>
    </message>
    <message>
        <source>Acceleration x-direction</source>
        <translation>Accelerazione direzione x</translation>
    </message>
    <message>
        <source>Acceleration y-direction</source>
        <translation>Accelerazione direzione y</translation>
    </message>
    <message>
        <source>Acceleration z-direction</source>
        <translation>Accelerazione direzione z</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Gas leakage</source>
        <translation>Perdita di gas</translation>
    </message>
    <message>
        <source>Leakage rate</source>
        <translation>Tasso di perdita</translation>
    </message>
    <message>
        <source>Leakage</source>
        <translation>Quantità di perdita</translation>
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
        <translation>Pressione gasolio</translation>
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
        <translation>Pressione (array di dati)</translation>
    </message>
    <message>
        <source>Efficiency net</source>
        <translation>Rendimento netto</translation>
    </message>
    <message>
        <source>Efficiency gross</source>
        <translation>Rendimento lordo</translation>
    </message>
    <message>
        <source>Efficiency Hs</source>
        <translation>Rendimento Hs</translation>
    </message>
    <message>
        <source>Efficiency Hs+</source>
        <translation>Rendimento Hs+</translation>
    </message>
    <message>
        <source>Settling time</source>
        <translation>Tempo di stabilizzazione</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Tempo di misura</translation>
    </message>
    <message>
        <source>Measurement medium</source>
        <translation>Fluido di prova</translation>
    </message>
    <message>
        <source>Pipeline volume</source>
        <translation>Volume tubazione</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Pressure sensor type</source>
        <translation>Tipo sensore di pressione</translation>
    </message>
    <message>
        <source>Sensor ID</source>
        <translation>ID sensore</translation>
    </message>
    <message>
        <source>CO emission ref. minus uncertainty</source>
        <translation>Emissione CO rif. meno incertezza</translation>
    </message>
    <message>
        <source>Dust mean value</source>
        <translation>Valore medio polveri</translation>
    </message>
    <message>
        <source>Dust emission ref. minus uncertainty</source>
        <translation>Emissione polveri rif. meno incertezza</translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation>Conducibilità elettrica</translation>
    </message>
    <message>
        <source>Salinity</source>
        <translation>Salinità</translation>
    </message>
    <message>
        <source>Total dissolved solids – TDS</source>
        <translation>Solidi disciolti totali – TDS</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>CO2 mean value</source>
        <translation>Valore medio CO2</translation>
    </message>
    <message>
        <source>NOx emission referenced</source>
        <translation>Emissione NOx riferita</translation>
    </message>
    <message>
        <source>NOx emission ref. uncertainty</source>
        <translation>Incertezza emissione NOx rif.</translation>
    </message>
    <message>
        <source>Device producer</source>
        <translation>Produttore strumento</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Firmware release date</source>
        <translation>Data firmware</translation>
    </message>
    <message>
        <source>Factory ID</source>
        <translation>ID di fabbrica</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Tempo di funzionamento</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Prossima assistenza</translation>
    </message>
    <message>
        <source>Leasing end</source>
        <translation>Fine leasing</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>MIN device ID</source>
        <translation>ID strumento MIN</translation>
    </message>
    <message>
        <source>QORBs sens serial</source>
        <translation>N. di serie QORBs sens</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Versione bootloader</translation>
    </message>
    <message>
        <source>Hardware revision</source>
        <translation>Revisione hardware</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Tecnico</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Dataset main entry</source>
        <translation>Record: voce principale</translation>
    </message>
    <message>
        <source>Dataset sub entry 1</source>
        <translation>Record: sottovoce 1</translation>
    </message>
    <message>
        <source>Dataset sub entry 2</source>
        <translation>Record: sottovoce 2</translation>
    </message>
    <message>
        <source>Dataset sub entry 3</source>
        <translation>Record: sottovoce 3</translation>
    </message>
    <message>
        <source>Dataset sub entry 4</source>
        <translation>Record: sottovoce 4</translation>
    </message>
    <message>
        <source>Dataset sub entry 5</source>
        <translation>Record: sottovoce 5</translation>
    </message>
    <message>
        <source>Dataset sub entry 6</source>
        <translation>Record: sottovoce 6</translation>
    </message>
    <message>
        <source>Dataset sub entry 7</source>
        <translation>Record: sottovoce 7</translation>
    </message>
    <message>
        <source>NO2 mean value</source>
        <translation>Valore medio NO2</translation>
    </message>
    <message>
        <source>NO mean value</source>
        <translation>Valore medio NO</translation>
    </message>
    <message>
        <source>Water hardness</source>
        <translation>Durezza dell&apos;acqua</translation>
    </message>
    <message>
        <source>Losses uncertainty</source>
        <translation>Incertezza perdite</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corrente</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensione</translation>
    </message>
    <message>
        <source>Heating time</source>
        <translation>Tempo di riscaldamento</translation>
    </message>
    <message>
        <source>Switch-off time</source>
        <translation>Tempo di spegnimento</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Resistenza</translation>
    </message>
    <message>
        <source>Electrical power</source>
        <translation>Potenza elettrica</translation>
    </message>
    <message>
        <source>Pitot factor</source>
        <translation>Fattore Pitot</translation>
    </message>
    <message>
        <source>Pressure difference</source>
        <translation>Differenza di pressione</translation>
    </message>
    <message>
        <source>TDS</source>
        <translation>TDS</translation>
    </message>
    <message>
        <source>min value</source>
        <translation>valore minimo</translation>
    </message>
    <message>
        <source>max value</source>
        <translation>valore massimo</translation>
    </message>
    <message>
        <source>avg value</source>
        <translation>valore medio</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceLabels</name>
    <message>
        <source>Manufacturer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Firmware date</source>
        <translation>Data firmware</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Fabrication number</source>
        <translation>Numero di fabbricazione</translation>
    </message>
    <message>
        <source>HW version</source>
        <translation>Versione HW</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Versione bootloader</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceMemory</name>
    <message>
        <source>The customer database &quot;%1&quot; cannot be written: %2</source>
        <translation>Impossibile scrivere il database clienti «%1»: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>Impossibile creare la cartella «%1».</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>La cartella «%1» non esiste.</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be read.</source>
        <translation>Impossibile leggere il database clienti «%1».</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: the file is damaged.</source>
        <translation>Il blocco di memoria «%1» non è elencato: il file è danneggiato.</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: %2</source>
        <translation>Il blocco di memoria «%1» non è elencato: %2</translation>
    </message>
    <message>
        <source>A measurement of the memory block &quot;%1&quot; is not listed: %2</source>
        <translation>Una misura del blocco di memoria «%1» non è elencata: %2</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be kept as &quot;%2&quot;; nothing was written.</source>
        <translation>Impossibile conservare il database clienti «%1» come «%2»; non è stato scritto nulla.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceSettings</name>
    <message>
        <source>The saved device settings could not be read (%1). The default settings are used; the unreadable file was kept as %2.</source>
        <translation>Impossibile leggere le impostazioni dello strumento salvate (%1). Vengono usate le impostazioni predefinite; il file illeggibile è stato conservato come %2.</translation>
    </message>
    <message>
        <source>The saved validation values do not fit the validation table and were replaced by the defaults; the previous file was kept as %1.</source>
        <translation>I valori di convalida salvati non corrispondono alla tabella di convalida e sono stati sostituiti con quelli predefiniti; il file precedente è stato conservato come %1.</translation>
    </message>
    <message>
        <source>the application data folder is not set up</source>
        <translation>la cartella dati dell&apos;applicazione non è configurata</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossibile salvare %1: %2</translation>
    </message>
    <message>
        <source>Could not keep a copy of %1 as %2</source>
        <translation>Impossibile conservare una copia di %1 come %2</translation>
    </message>
    <message>
        <source>The saved device settings are not fit for use: %1. The default settings are used with the entries that fit; the previous file was kept as %2.</source>
        <translation>Le impostazioni dello strumento salvate non sono utilizzabili: %1. Vengono usate le impostazioni predefinite con le voci valide; il file precedente è stato conservato come %2.</translation>
    </message>
    <message>
        <source>The device settings hold no entry &quot;%1&quot;; the values were not stored.</source>
        <translation>Le impostazioni dello strumento non contengono alcuna voce «%1»; i valori non sono stati salvati.</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is missing</source>
        <translation>manca la voce «%1»</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is there %2 times</source>
        <translation>la voce «%1» è presente %2 volte</translation>
    </message>
    <message>
        <source>the number of the user fuel &quot;%1&quot; is not 1 to 6</source>
        <translation>il numero del combustibile utente «%1» non è compreso tra 1 e 6</translation>
    </message>
    <message>
        <source>the user fuel &quot;%1&quot; has an unknown fuel type</source>
        <translation>il combustibile utente «%1» ha un tipo di combustibile sconosciuto</translation>
    </message>
    <message>
        <source>the service place is not a number of up to five digits</source>
        <translation>il centro assistenza non è un numero di al massimo cinque cifre</translation>
    </message>
</context>
<context>
    <name>Tamvorin::Dongle</name>
    <message>
        <source>Dongle already connected</source>
        <translation>Dongle già collegato</translation>
    </message>
    <message>
        <source>Can&apos;t connect to dongle</source>
        <translation>Impossibile collegarsi al dongle</translation>
    </message>
    <message>
        <source>Connected to dongle</source>
        <translation>Collegato al dongle</translation>
    </message>
    <message>
        <source>Dongle not connected</source>
        <translation>Dongle non collegato</translation>
    </message>
    <message>
        <source>Can&apos;t disconnect from dongle</source>
        <translation>Impossibile scollegarsi dal dongle</translation>
    </message>
    <message>
        <source>Disconnected from dongle</source>
        <translation>Scollegato dal dongle</translation>
    </message>
    <message>
        <source>Can&apos;t write to dongle, dongle not connected</source>
        <translation>Impossibile scrivere sul dongle, dongle non collegato</translation>
    </message>
    <message>
        <source>Writing to dongle failed</source>
        <translation>Scrittura sul dongle non riuscita</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ErrorType</name>
    <message>
        <source>No error</source>
        <translation>Nessun errore</translation>
    </message>
    <message>
        <source>Access to local adapter not possible</source>
        <translation>Accesso all&apos;adattatore locale non possibile</translation>
    </message>
    <message>
        <source>Access to device not possible</source>
        <translation>Accesso allo strumento non possibile</translation>
    </message>
    <message>
        <source>Received invalid data</source>
        <translation>Ricevuti dati non validi</translation>
    </message>
    <message>
        <source>There is already a connected device</source>
        <translation>È già collegato uno strumento</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Strumento non collegato</translation>
    </message>
    <message>
        <source>Interruption requested</source>
        <translation>Interruzione richiesta</translation>
    </message>
    <message>
        <source>Not implemented</source>
        <translation>Non implementato</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>Tamvorin::FileWrite</name>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
</context>
<context>
    <name>Tamvorin::FuelNames</name>
    <message>
        <source>No. 2 Oil</source>
        <translation>Gasolio</translation>
    </message>
</context>
<context>
    <name>Tamvorin::GenericLabels</name>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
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
        <translation>Firma del tecnico</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Customer signature</source>
        <translation>Firma del cliente</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Esito della prova</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LocationLabels</name>
    <message>
        <source>Building</source>
        <translation>Edificio</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Apartment</source>
        <translation>Appartamento</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Locale</translation>
    </message>
    <message>
        <source>Heat generator</source>
        <translation>Generatore di calore</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Informazioni aggiuntive</translation>
    </message>
    <message>
        <source>Location specific comment</source>
        <translation>Commento sull&apos;ubicazione</translation>
    </message>
    <message>
        <source>Picture of Location</source>
        <translation>Immagine dell&apos;ubicazione</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Measuring point</source>
        <translation>Punto di misura</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggedDataImportTask</name>
    <message>
        <source>Can&apos;t read file %1.</source>
        <translation>Impossibile leggere il file %1.</translation>
    </message>
    <message>
        <source>File %1 has unexpected file format.</source>
        <translation>Il file %1 ha un formato inatteso.</translation>
    </message>
    <message>
        <source>File %1 has unknown file format.</source>
        <translation>Il file %1 ha un formato sconosciuto.</translation>
    </message>
    <message>
        <source>The link file of %1 ends early; the log processes after its end are not listed.</source>
        <translation>Il file di collegamento di %1 termina prima del previsto; le registrazioni successive alla sua fine non sono elencate.</translation>
    </message>
    <message>
        <source>The file %1 ends early; only its readable part is shown.</source>
        <translation>Il file %1 termina prima del previsto; viene mostrata solo la parte leggibile.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfig</name>
    <message>
        <source>No configuration is chosen.</source>
        <translation>Nessuna configurazione scelta.</translation>
    </message>
    <message>
        <source>Give the configuration a name before saving it.</source>
        <translation>Assegnare un nome alla configurazione prima di salvarla.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfigApplication</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Alert on higher value</source>
        <translation>Allarme con valore superiore</translation>
    </message>
    <message>
        <source>Alert on lower value</source>
        <translation>Allarme con valore inferiore</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Automatic on selected date / time</source>
        <translation>Automatico alla data / ora selezionata</translation>
    </message>
    <message>
        <source>Automatic on higher value</source>
        <translation>Automatico con valore superiore</translation>
    </message>
    <message>
        <source>Automatic on lower value</source>
        <translation>Automatico con valore inferiore</translation>
    </message>
    <message>
        <source>Automatic after start duration</source>
        <translation>Automatico dopo ritardo di avvio</translation>
    </message>
    <message>
        <source>Automatic after duration</source>
        <translation>Automatico dopo durata</translation>
    </message>
    <message>
        <source>Storage full</source>
        <translation>Memoria piena</translation>
    </message>
    <message>
        <source>Ring buffer</source>
        <translation>Memoria circolare</translation>
    </message>
    <message>
        <source>Low power</source>
        <translation>Basso consumo</translation>
    </message>
    <message>
        <source>Normal power</source>
        <translation>Consumo normale</translation>
    </message>
    <message>
        <source>With sound</source>
        <translation>Con suono</translation>
    </message>
    <message>
        <source>No sound</source>
        <translation>Senza suono</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfigExport</name>
    <message>
        <source>The profile has no sensor module.</source>
        <translation>Il profilo non ha alcun modulo sensore.</translation>
    </message>
    <message>
        <source>The profile name must not contain &quot;=&quot;, &quot;;&quot; or a line break.</source>
        <translation>Il nome del profilo non può contenere &quot;=&quot;, &quot;;&quot; o un a capo.</translation>
    </message>
    <message>
        <source>The start trigger needs a date and time.</source>
        <translation>Il trigger di avvio richiede data e ora.</translation>
    </message>
    <message>
        <source>The start trigger needs a measured value.</source>
        <translation>Il trigger di avvio richiede un valore misurato.</translation>
    </message>
    <message>
        <source>The stop trigger needs a date and time.</source>
        <translation>Il trigger di arresto richiede data e ora.</translation>
    </message>
    <message>
        <source>The stop trigger needs a measured value.</source>
        <translation>Il trigger di arresto richiede un valore misurato.</translation>
    </message>
    <message>
        <source>No logger storage is connected.</source>
        <translation>Nessuna memoria del logger collegata.</translation>
    </message>
    <message>
        <source>No profile is chosen.</source>
        <translation>Nessun profilo scelto.</translation>
    </message>
    <message>
        <source>The profile has no valid number.</source>
        <translation>Il profilo non ha un numero valido.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The profile could not be written to %1: %2</source>
        <translation>Impossibile scrivere il profilo in %1: %2</translation>
    </message>
    <message>
        <source>The profile has no sensor module or no valid number.</source>
        <translation>Il profilo non ha un modulo sensore o un numero valido.</translation>
    </message>
    <message>
        <source>The folder %1 could not be deleted.</source>
        <translation>Impossibile eliminare la cartella %1.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerExportCsvTask</name>
    <message>
        <source>No file name was given.</source>
        <translation>Non è stato indicato alcun nome file.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>The CSV file %1 could not be written: %2</source>
        <translation>Impossibile scrivere il file CSV %1: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerStorage</name>
    <message>
        <source>The link file %1 cannot be read.</source>
        <translation>Impossibile leggere il file di collegamento %1.</translation>
    </message>
    <message>
        <source>The logged files %1 cannot be removed.</source>
        <translation>Impossibile rimuovere i file di log %1.</translation>
    </message>
    <message>
        <source>The link file %1 is read-only.</source>
        <translation>Il file di collegamento %1 è di sola lettura.</translation>
    </message>
    <message>
        <source>The link file %1 cannot be written: %2</source>
        <translation>Impossibile scrivere il file di collegamento %1: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::M6150MeasurementApplication</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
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
        <translation>Prova di carico</translation>
    </message>
    <message>
        <source>Pitot Measurement</source>
        <translation>Misura con tubo di Pitot</translation>
    </message>
    <message>
        <source>Leakage Rate Measurement</source>
        <translation>Misura tasso di perdita</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Leakproofing Test</source>
        <translation>Prova di tenuta</translation>
    </message>
    <message>
        <source>Fluegas</source>
        <translation>Fumi</translation>
    </message>
    <message>
        <source>Paddle Wheel</source>
        <translation>Mulinello</translation>
    </message>
    <message>
        <source>Pressure Measurement</source>
        <translation>Misura di pressione</translation>
    </message>
    <message>
        <source>Pressure Loss</source>
        <translation>Perdita di pressione</translation>
    </message>
    <message>
        <source>Zephlon Actual Value</source>
        <translation>Zephlon valore attuale</translation>
    </message>
    <message>
        <source>Temperature Measurement</source>
        <translation>Misura di temperatura</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Zephlon Interval Measurement</source>
        <translation>Zephlon misura a intervalli</translation>
    </message>
    <message>
        <source>CO Ambient Measurement</source>
        <translation>Misura CO ambiente</translation>
    </message>
    <message>
        <source>BImSchV Measurement</source>
        <translation>Misura BImSchV</translation>
    </message>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>Ricerca perdite gas</translation>
    </message>
    <message>
        <source>Draft Measurement</source>
        <translation>Misura tiraggio</translation>
    </message>
    <message>
        <source>O2/CO Measurement</source>
        <translation>Misura O2/CO</translation>
    </message>
    <message>
        <source>Legionella Measurement</source>
        <translation>Misura legionella</translation>
    </message>
    <message>
        <source>Gaspressure Measurement</source>
        <translation>Misura pressione gas</translation>
    </message>
    <message>
        <source>Boiler Calorimetry</source>
        <translation>Calorimetria caldaia</translation>
    </message>
    <message>
        <source>Sensor Tag</source>
        <translation>Sensor Tag</translation>
    </message>
    <message>
        <source>Leakage Measurement</source>
        <translation>Misura perdite</translation>
    </message>
    <message>
        <source>UNI 10389 Average</source>
        <translation>UNI 10389 valore medio</translation>
    </message>
    <message>
        <source>Dust Measurement</source>
        <translation>Misura polveri</translation>
    </message>
    <message>
        <source>OENORM</source>
        <translation>ÖNORM</translation>
    </message>
    <message>
        <source>Exhaustcheck Measurement</source>
        <translation>Verifica condotto fumi</translation>
    </message>
    <message>
        <source>Dust-Classify Measurement</source>
        <translation>Classificazione polveri</translation>
    </message>
    <message>
        <source>Ventilation Loss</source>
        <translation>Perdita per ventilazione</translation>
    </message>
    <message>
        <source>4-Pa Test</source>
        <translation>Prova 4 Pa</translation>
    </message>
    <message>
        <source>CO Decret</source>
        <translation>Decreto CO</translation>
    </message>
    <message>
        <source>Surface Losses</source>
        <translation>Perdite superficiali</translation>
    </message>
    <message>
        <source>Qorbs Switcher</source>
        <translation>Commutatore QORBs</translation>
    </message>
    <message>
        <source>VOC Measurement</source>
        <translation>Misura VOC</translation>
    </message>
    <message>
        <source>Humidity Measurement</source>
        <translation>Misura umidità</translation>
    </message>
    <message>
        <source>Swiss METAS Measurement</source>
        <translation>Misura METAS svizzera</translation>
    </message>
    <message>
        <source>Differential Temperature Measurement</source>
        <translation>Misura temperatura differenziale</translation>
    </message>
    <message>
        <source>CO2 Ambient Measurement</source>
        <translation>Misura CO2 ambiente</translation>
    </message>
    <message>
        <source>EC/pH Measurement</source>
        <translation>Misura EC/pH</translation>
    </message>
    <message>
        <source>KORVASTACK R2 Measurement</source>
        <translation>Misura KORVASTACK R2</translation>
    </message>
    <message>
        <source>44. BImSchV Measurement</source>
        <translation>Misura secondo 44. BImSchV</translation>
    </message>
    <message>
        <source>Fluegas measurement with mean values</source>
        <translation>Analisi fumi con valori medi</translation>
    </message>
    <message>
        <source>Anode test</source>
        <translation>Prova anodo</translation>
    </message>
    <message>
        <source>Bacterial load measurement</source>
        <translation>Misura carica batterica</translation>
    </message>
    <message>
        <source>Refrigerant leakage measurement</source>
        <translation>Ricerca perdite refrigerante</translation>
    </message>
    <message>
        <source>UNI 10389-2</source>
        <translation>UNI 10389-2</translation>
    </message>
    <message>
        <source>Cisternax measurement</source>
        <translation>Misura Cisternax</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Combined measurement</source>
        <translation>Misura combinata</translation>
    </message>
    <message>
        <source>External Sensor</source>
        <translation>Sensore esterno</translation>
    </message>
</context>
<context>
    <name>Tamvorin::PdfReportRun</name>
    <message>
        <source>The reports folder %1 cannot be created.</source>
        <translation>Impossibile creare la cartella dei rapporti %1.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ProjectManagement</name>
    <message>
        <source>Order</source>
        <translation>Commessa</translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsFirmwareUpdater</name>
    <message>
        <source>The firmware file cannot be read.</source>
        <translation>Impossibile leggere il file firmware.</translation>
    </message>
    <message>
        <source>The firmware file is too large for a sensor module (%1 bytes, at most %2).</source>
        <translation>Il file firmware è troppo grande per un modulo sensore (%1 byte, al massimo %2).</translation>
    </message>
    <message>
        <source>The firmware file is empty.</source>
        <translation>Il file firmware è vuoto.</translation>
    </message>
    <message>
        <source>Starting firmware update</source>
        <translation>Avvio aggiornamento firmware</translation>
    </message>
    <message>
        <source>Sending firmware data</source>
        <translation>Invio dati firmware</translation>
    </message>
    <message>
        <source>Firmware verification</source>
        <translation>Verifica firmware</translation>
    </message>
    <message>
        <source>Firmware update complete</source>
        <translation>Aggiornamento firmware completato</translation>
    </message>
    <message>
        <source>Firmware update aborted</source>
        <translation>Aggiornamento firmware interrotto</translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsSensorStatusDescription</name>
    <message>
        <source>No Data</source>
        <translation>Nessun dato</translation>
    </message>
    <message>
        <source>Data OK</source>
        <translation>Dati OK</translation>
    </message>
    <message>
        <source>AD Converter Error</source>
        <translation>Errore convertitore AD</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Errore di comunicazione</translation>
    </message>
    <message>
        <source>Cable Defect</source>
        <translation>Cavo difettoso</translation>
    </message>
    <message>
        <source>Cable Shortened</source>
        <translation>Cavo in cortocircuito</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valore mancante</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Riscaldamento</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>Underflow</source>
        <translation>Underflow</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Fuori campo di misura</translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>Stato %1</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Errore %1</translation>
    </message>
    <message>
        <source>Tilt angle</source>
        <translation>Angolo di inclinazione</translation>
    </message>
    <message>
        <source>Tilt Angle Error</source>
        <translation>Errore angolo di inclinazione</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportRenderer</name>
    <message>
        <source>The report data file %1 is missing.</source>
        <translation>Manca il file dati del rapporto %1.</translation>
    </message>
    <message>
        <source>The report data file %1 cannot be read: %2</source>
        <translation>Impossibile leggere il file dati del rapporto %1: %2</translation>
    </message>
    <message>
        <source>The report data file %1 is damaged: %2</source>
        <translation>Il file dati del rapporto %1 è danneggiato: %2</translation>
    </message>
    <message>
        <source>Only report templates from files can be rendered.</source>
        <translation>Solo i modelli di rapporto da file possono essere generati.</translation>
    </message>
    <message>
        <source>No report template was given.</source>
        <translation>Non è stato indicato alcun modello di rapporto.</translation>
    </message>
    <message>
        <source>The report template %1 is missing.</source>
        <translation>Manca il modello di rapporto %1.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: %2</source>
        <translation>Impossibile leggere il modello di rapporto %1: %2</translation>
    </message>
    <message>
        <source>The report template %1 is damaged: %2</source>
        <translation>Il modello di rapporto %1 è danneggiato: %2</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: %2</source>
        <translation>Impossibile scrivere il file PDF %1: %2</translation>
    </message>
    <message>
        <source>The page header and footer of %1 leave no room for the report.</source>
        <translation>L&apos;intestazione e il piè di pagina di %1 non lasciano spazio per il rapporto.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation>Impossibile scrivere il file PDF %1.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportTemplate</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a size for %2.</source>
        <translation>&quot;%1&quot; non è una dimensione valida per %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not name a parameter or a column.</source>
        <translation>&quot;%1&quot; non indica alcun parametro né colonna.</translation>
    </message>
    <message>
        <source>Unknown condition &quot;%1&quot;.</source>
        <translation>Condizione sconosciuta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Conditions are nested too deeply.</source>
        <translation>Le condizioni sono annidate troppo in profondità.</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in a row.</source>
        <translation>Elemento sconosciuto &quot;%1&quot; in una riga.</translation>
    </message>
    <message>
        <source>Expected a row, found &quot;%1&quot;.</source>
        <translation>Attesa una riga, trovato &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The template is empty.</source>
        <translation>Il modello è vuoto.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Riga %1, colonna %2: %3</translation>
    </message>
    <message>
        <source>This is not a report template.</source>
        <translation>Questo non è un modello di rapporto.</translation>
    </message>
    <message>
        <source>The font size must be above zero.</source>
        <translation>La dimensione del carattere deve essere maggiore di zero.</translation>
    </message>
    <message>
        <source>A table needs a datasource and a detail.</source>
        <translation>Una tabella richiede un&apos;origine dati e una riga di dettaglio.</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in the body.</source>
        <translation>Elemento sconosciuto &quot;%1&quot; nel corpo.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportXmlDataController</name>
    <message>
        <source>Measurement date</source>
        <translation>Data misura</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Ditta</translation>
    </message>
    <message>
        <source>avg.</source>
        <translation>media</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>max.</source>
        <translation>max</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ServiceCompany</name>
    <message>
        <source>Service Company</source>
        <translation>Ditta di assistenza</translation>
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
        <translation>Allegato</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Testing device information</source>
        <translation>Informazioni sullo strumento di prova</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicazione</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Measurement Protocol</source>
        <translation>Rapporto di misura</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Ditta di assistenza</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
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
        <translation>Client rifiutato, origine non consentita: %1</translation>
    </message>
    <message>
        <source>Client refused, max. clients connected: %1</source>
        <translation>Client rifiutato, numero max di client collegati: %1</translation>
    </message>
    <message>
        <source>Max. clients connected: %1</source>
        <translation>Numero max di client collegati: %1</translation>
    </message>
    <message>
        <source>New client connected: %1</source>
        <translation>Nuovo client collegato: %1</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Messaggio: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Message too large, connection closed: %1</source>
        <translation>Messaggio troppo grande, connessione chiusa: %1</translation>
    </message>
    <message>
        <source>Client disconnected: %1</source>
        <translation>Client scollegato: %1</translation>
    </message>
    <message>
        <source>Resume accepting clients: %1</source>
        <translation>Client di nuovo accettati: %1</translation>
    </message>
    <message>
        <source>Client does not read, connection closed: %1</source>
        <translation>Il client non legge, connessione chiusa: %1</translation>
    </message>
    <message>
        <source>Client idle, connection closed: %1</source>
        <translation>Client inattivo, connessione chiusa: %1</translation>
    </message>
</context>
<context>
    <name>TamvorinApplication</name>
    <message>
        <source>Companion program for portable measuring instruments.</source>
        <translation>Programma di supporto per strumenti di misura portatili.</translation>
    </message>
    <message>
        <source>Quit as soon as the window shows its first frame.</source>
        <translation>Uscire non appena la finestra mostra il primo fotogramma.</translation>
    </message>
    <message>
        <source>Switch the Demo transport on (demo instruments).</source>
        <translation>Attivare la connessione Demo (strumenti dimostrativi).</translation>
    </message>
    <message>
        <source>Show the library&apos;s other applets, for analysers and sensor modules alike.</source>
        <translation>Mostrare le altre applet della libreria, sia per analizzatori sia per moduli sensore.</translation>
    </message>
    <message>
        <source>Database use of the library view: -1 none, 0 measurement collections, 1 project management.</source>
        <translation>Uso del database nella vista libreria: -1 nessuno, 0 raccolte di misure, 1 gestione progetti.</translation>
    </message>
    <message>
        <source>--db-usage-mode takes -1, 0 or 1, not &quot;%1&quot;.</source>
        <translation>--db-usage-mode accetta -1, 0 o 1, non &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--db-usage-mode applies to the library view only (--library-view); it is ignored.</source>
        <translation>--db-usage-mode vale solo per la vista libreria (--library-view); viene ignorato.</translation>
    </message>
</context>
<context>
    <name>TamvorinApplication::TamvorinLinkController</name>
    <message>
        <source>Companion program for the portable measuring instruments of Quelvaris: live values, data logger, instrument memory, instrument settings and firmware updates.</source>
        <translation>Programma di supporto per gli strumenti di misura portatili di Quelvaris: valori in tempo reale, data logger, memoria strumento, impostazioni strumento e aggiornamenti firmware.</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>The database could not be opened.</source>
        <translation>Impossibile aprire il database.</translation>
    </message>
    <message>
        <source>Customers, locations and measurements can neither be shown nor stored until the problem is solved. If it persists, contact support by e-mail.</source>
        <translation>Clienti, ubicazioni e misure non possono essere visualizzati né salvati finché il problema non è risolto. Se persiste, contattare l&apos;assistenza via e-mail.</translation>
    </message>
    <message>
        <source>The database file could not be read completely and was replaced.</source>
        <translation>Il file del database non è stato letto completamente ed è stato sostituito.</translation>
    </message>
    <message>
        <source>The previous file was kept at %1.</source>
        <translation>Il file precedente è stato conservato in %1.</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Cartella dati</translation>
    </message>
    <message>
        <source>The data folder of the program cannot be written.</source>
        <translation>Impossibile scrivere nella cartella dati del programma.</translation>
    </message>
    <message>
        <source>Measurements, customers, settings and exports cannot be saved until it can be written.</source>
        <translation>Misure, clienti, impostazioni ed esportazioni non possono essere salvati finché non è possibile scrivervi.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Files of the program could not be read and were replaced by the files supplied with it.</source>
        <translation>Alcuni file del programma non sono stati letti e sono stati sostituiti con i file forniti.</translation>
    </message>
    <message>
        <source>The unreadable files were kept:</source>
        <translation>I file illeggibili sono stati conservati:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Impossibile salvare le impostazioni.</translation>
    </message>
    <message>
        <source>The previous settings were kept. Make room on the drive and change the setting again.</source>
        <translation>Sono state mantenute le impostazioni precedenti. Liberare spazio sull&apos;unità e modificare di nuovo l&apos;impostazione.</translation>
    </message>
    <message>
        <source>The settings file could not be read and was written anew.</source>
        <translation>Il file delle impostazioni non è stato letto ed è stato riscritto.</translation>
    </message>
    <message>
        <source>The unreadable file was kept at %1.</source>
        <translation>Il file illeggibile è stato conservato in %1.</translation>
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
        <translation>Mostra connessioni</translation>
    </message>
    <message>
        <source>Incompatible measurement device</source>
        <translation>Strumento incompatibile</translation>
    </message>
    <message>
        <source>The currently connected measurement device is incompatible with this applet.</source>
        <translation>Lo strumento collegato non è compatibile con questa applet.</translation>
    </message>
    <message>
        <source>Please connect with a compatible measurement device.</source>
        <translation>Collegare uno strumento compatibile.</translation>
    </message>
    <message>
        <source>Change applet</source>
        <translation>Cambia applet</translation>
    </message>
    <message>
        <source>Show Connection Menu</source>
        <translation>Mostra menu connessioni</translation>
    </message>
    <message>
        <source>No instrument connected</source>
        <translation>Nessuno strumento collegato</translation>
    </message>
    <message>
        <source>Connect an instrument on the Connections page.</source>
        <translation>Collegare uno strumento nella pagina «Connessioni».</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerBase</name>
    <message>
        <source>No Restrictions</source>
        <translation>Nessuna limitazione</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapporto</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Export format %1 is not implemented.</source>
        <translation>Il formato di esportazione %1 non è implementato.</translation>
    </message>
    <message>
        <source>The report cannot be created before the applet is ready.</source>
        <translation>Il rapporto non può essere creato prima che l&apos;applet sia pronta.</translation>
    </message>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>Il file CSV non può essere esportato prima che l&apos;applet sia pronta.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>Impossibile scrivere il file CSV in %1.</translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation>dati_registrati</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Dati di misura registrati %1</translation>
    </message>
    <message>
        <source>Exported file doesn&apos;t contain any measurement data.</source>
        <translation>Il file esportato non contiene dati di misura.</translation>
    </message>
    <message>
        <source>Please start recording a graph to get a non-empty CSV export file.</source>
        <translation>Avviare la registrazione di un grafico per ottenere un file CSV con valori misurati.</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Impossibile salvare il file: %1</translation>
    </message>
    <message>
        <source>Nothing has been exported yet.</source>
        <translation>Non è stato ancora esportato nulla.</translation>
    </message>
    <message>
        <source>The PDF report could not be created.</source>
        <translation>Impossibile creare il rapporto PDF.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1: %2.</source>
        <translation>Impossibile scrivere il file CSV in %1: %2.</translation>
    </message>
    <message>
        <source>The PDF report was saved, but it could not be opened: %1</source>
        <translation>Il rapporto PDF è stato salvato, ma non è stato possibile aprirlo: %1</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>sul desktop non c&apos;è alcun programma per i file PDF.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerM6150</name>
    <message>
        <source>M4150 R2 series</source>
        <translation>Serie M4150 R2</translation>
    </message>
    <message>
        <source>The measurement cannot be exported before the applet is ready.</source>
        <translation>La misura non può essere esportata prima che l&apos;applet sia pronta.</translation>
    </message>
    <message>
        <source>Export format %1 is not available in this version of the program.</source>
        <translation>Il formato di esportazione %1 non è disponibile in questa versione del programma.</translation>
    </message>
    <message>
        <source>The XML file could not be written to %1.</source>
        <translation>Impossibile scrivere il file XML in %1.</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>misura</translation>
    </message>
    <message>
        <source>Measurement %1</source>
        <translation>Misura %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapporto</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerQorbs</name>
    <message>
        <source>QORBs measurement devices</source>
        <translation>Strumenti QORBs</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletStatusView</name>
    <message>
        <source>Show Connection Menu</source>
        <translation>Mostra menu connessioni</translation>
    </message>
    <message>
        <source>Applet Status</source>
        <translation>Stato applet</translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation>Strumento collegato</translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation>Nessuno strumento collegato</translation>
    </message>
    <message>
        <source>Reading device data</source>
        <translation>Lettura dati strumento</translation>
    </message>
    <message>
        <source>Device compatible</source>
        <translation>Strumento compatibile</translation>
    </message>
    <message>
        <source>Device not compatible</source>
        <translation>Strumento non compatibile</translation>
    </message>
    <message>
        <source>Received measurement data</source>
        <translation>Dati di misura ricevuti</translation>
    </message>
    <message>
        <source>Reading measurement data</source>
        <translation>Lettura dati di misura</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Application</name>
    <message>
        <source>Connections</source>
        <translation>Connessioni</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>Applet</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Starting compatible applet</source>
        <translation>Avvio applet compatibile</translation>
    </message>
    <message>
        <source>Showing compatible applets</source>
        <translation>Visualizzazione applet compatibili</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Controllo strumento</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informazioni strumento</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Unknown Applet</source>
        <translation>Applet sconosciuta</translation>
    </message>
    <message>
        <source>Changing to connections applet</source>
        <translation>Passaggio all&apos;applet «Connessioni»</translation>
    </message>
    <message>
        <source>Leaving Applet</source>
        <translation>Esci dall&apos;applet</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Esclusione di responsabilità</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Missing media permissions</source>
        <translation>Autorizzazioni multimediali mancanti</translation>
    </message>
    <message>
        <source>Checking for new software version</source>
        <translation>Ricerca nuova versione del software</translation>
    </message>
    <message>
        <source>Checking for new version failed</source>
        <translation>Ricerca nuova versione non riuscita</translation>
    </message>
    <message>
        <source>Software is up to date</source>
        <translation>Il software è aggiornato</translation>
    </message>
    <message>
        <source>New version for %1 available: %2</source>
        <translation>Nuova versione di %1 disponibile: %2</translation>
    </message>
    <message>
        <source>Click on the following link to download the new version from the internet:</source>
        <translation>Fare clic sul seguente link per scaricare la nuova versione da Internet:</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>A measurement is running or has not been stored. Quit anyway? Data that has not been stored will be lost.</source>
        <translation>Una misura è in corso o non è stata salvata. Uscire comunque? I dati non salvati andranno persi.</translation>
    </message>
    <message>
        <source>Widen the applet list</source>
        <translation>Allarga l&apos;elenco delle applet</translation>
    </message>
    <message>
        <source>Narrow the applet list</source>
        <translation>Restringi l&apos;elenco delle applet</translation>
    </message>
    <message>
        <source>Show or hide the applet list</source>
        <translation>Mostra o nascondi l&apos;elenco delle applet</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Altre azioni</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Project management</source>
        <translation>Gestione progetti</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>Misure salvate</translation>
    </message>
    <message>
        <source>Do you really want to leave the current applet?</source>
        <translation>Uscire davvero dall&apos;applet corrente?</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Tutti i dati non salvati andranno persi.</translation>
    </message>
    <message>
        <source>Do you really want to quit the application?</source>
        <translation>Uscire davvero dall&apos;applicazione?</translation>
    </message>
    <message>
        <source>The app is not allowed to use the media gallery.</source>
        <translation>L&apos;app non è autorizzata a usare la galleria multimediale.</translation>
    </message>
    <message>
        <source>The media gallery is used to choose custom logos or images.</source>
        <translation>La galleria multimediale serve a scegliere loghi o immagini personalizzati.</translation>
    </message>
    <message>
        <source>Do you want to change media permissions in app settings?</source>
        <translation>Modificare le autorizzazioni multimediali nelle impostazioni dell&apos;app?</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Error loading image</source>
        <translation>Errore durante il caricamento dell&apos;immagine</translation>
    </message>
    <message>
        <source>App could not load image from gallery.</source>
        <translation>L&apos;app non è riuscita a caricare l&apos;immagine dalla galleria.</translation>
    </message>
    <message>
        <source>Please check permissions in app settings.</source>
        <translation>Verificare le autorizzazioni nelle impostazioni dell&apos;app.</translation>
    </message>
    <message>
        <source>Disconnect the analyser on the Connections page first</source>
        <translation>Scollegare prima l&apos;analizzatore nella pagina «Connessioni»</translation>
    </message>
    <message>
        <source>Not available at the moment</source>
        <translation>Al momento non disponibile</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Sunlight</source>
        <translation>Luce solare</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Nuvoloso</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Incandescenza</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ApplicationController</name>
    <message>
        <source>No report was created: reports are made from a measurement applet.</source>
        <translation>Non è stato creato alcun rapporto: i rapporti vengono creati da un&apos;applet di misura.</translation>
    </message>
    <message>
        <source>There is no report %1.</source>
        <translation>Il rapporto %1 non esiste.</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>sul desktop non c&apos;è alcun programma per i file PDF.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ButtonTips</name>
    <message>
        <source>Previous file</source>
        <translation>File precedente</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>File successivo</translation>
    </message>
    <message>
        <source>Undo the changes</source>
        <translation>Annulla le modifiche</translation>
    </message>
    <message>
        <source>Clear the log</source>
        <translation>Svuota il log</translation>
    </message>
    <message>
        <source>Copy the log</source>
        <translation>Copia il log</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Remove from the collection</source>
        <translation>Rimuovi dalla raccolta</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Choose from the list</source>
        <translation>Scegli dall&apos;elenco</translation>
    </message>
    <message>
        <source>New customer</source>
        <translation>Nuovo cliente</translation>
    </message>
    <message>
        <source>Edit or save</source>
        <translation>Modifica o salva</translation>
    </message>
    <message>
        <source>New location</source>
        <translation>Nuova ubicazione</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Remove the graph</source>
        <translation>Rimuovi il grafico</translation>
    </message>
    <message>
        <source>About the logo</source>
        <translation>Informazioni sul logo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>Scegli la data</translation>
    </message>
    <message>
        <source>Choose the time</source>
        <translation>Scegli l&apos;ora</translation>
    </message>
    <message>
        <source>Choose the duration</source>
        <translation>Scegli la durata</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Use this entry</source>
        <translation>Usa questa voce</translation>
    </message>
    <message>
        <source>Edit the rooms</source>
        <translation>Modifica i locali</translation>
    </message>
    <message>
        <source>Select entries</source>
        <translation>Seleziona voci</translation>
    </message>
    <message>
        <source>Add an entry</source>
        <translation>Aggiungi una voce</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Delete the selected entries</source>
        <translation>Elimina le voci selezionate</translation>
    </message>
    <message>
        <source>Show or hide</source>
        <translation>Mostra o nascondi</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Impostazioni fotocamera</translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation>Mostra l&apos;immagine</translation>
    </message>
    <message>
        <source>Close the camera</source>
        <translation>Chiudi la fotocamera</translation>
    </message>
    <message>
        <source>Take a picture</source>
        <translation>Scatta una foto</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Choose the year</source>
        <translation>Scegli l&apos;anno</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>Rimuovi l&apos;immagine</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Use this picture</source>
        <translation>Usa questa immagine</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ChartView</name>
    <message>
        <source>Measurement values</source>
        <translation>Valori misurati</translation>
    </message>
    <message>
        <source>No values selected</source>
        <translation>Nessun valore selezionato</translation>
    </message>
    <message>
        <source>Measurement range</source>
        <translation>Campo di misura</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>Time interval for measurements</source>
        <translation>Intervallo di misura</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 secondo</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 secondi</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuti</translation>
    </message>
    <message>
        <source>Maximum measurement duration</source>
        <translation>Durata massima di misura</translation>
    </message>
    <message>
        <source>Maximum number of measurements shown</source>
        <translation>Numero massimo di valori visualizzati</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation>Impostazioni grafico</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Mostra impostazioni avanzate</translation>
    </message>
    <message>
        <source>Y-axis</source>
        <translation>Asse Y</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Nessun dato</translation>
    </message>
    <message>
        <source>Select value</source>
        <translation>Seleziona valore</translation>
    </message>
    <message>
        <source>Autoscaling</source>
        <translation>Scala automatica</translation>
    </message>
    <message>
        <source>Configure graph views</source>
        <translation>Configura viste grafico</translation>
    </message>
    <message>
        <source>Configuration y-axis 1</source>
        <translation>Configurazione asse Y 1</translation>
    </message>
    <message>
        <source>Configuration y-axis</source>
        <translation>Configurazione asse Y</translation>
    </message>
    <message>
        <source>Configuration y-axis 2</source>
        <translation>Configurazione asse Y 2</translation>
    </message>
    <message>
        <source>Configuration for graph </source>
        <translation>Configurazione del grafico </translation>
    </message>
    <message>
        <source>Add graph</source>
        <translation>Aggiungi grafico</translation>
    </message>
    <message>
        <source>General configuration</source>
        <translation>Configurazione generale</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Opzioni generali</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Modalità avanzata</translation>
    </message>
    <message>
        <source>Automatic scaling</source>
        <translation>Scala automatica</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Nessun valore</translation>
    </message>
    <message>
        <source>Show no value on this axis</source>
        <translation>Non mostrare alcun valore su questo asse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show the values at the marker</source>
        <translation>Mostra i valori al marcatore</translation>
    </message>
    <message>
        <source>Show two graphs on the page</source>
        <translation>Mostra due grafici nella pagina</translation>
    </message>
    <message>
        <source>The values are fixed while a measurement is recorded and after it. &quot;Reset&quot; on the graph page lets you choose them again.</source>
        <translation>I valori restano fissi durante la registrazione di una misura e dopo. Con «Ripristina» nella pagina del grafico è possibile sceglierli di nuovo.</translation>
    </message>
    <message>
        <source>Axis settings: values shown and range</source>
        <translation>Impostazioni asse: valori visualizzati e campo</translation>
    </message>
    <message>
        <source>The interval cannot change while a measurement is recorded.</source>
        <translation>L&apos;intervallo non può essere modificato durante la registrazione di una misura.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Collection</name>
    <message>
        <source>Measurement collections</source>
        <translation>Raccolte di misure</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>No measurement data available</source>
        <translation>Nessun dato di misura disponibile</translation>
    </message>
    <message>
        <source>Project Management</source>
        <translation>Gestione progetti</translation>
    </message>
    <message>
        <source>Fill in %1 and save</source>
        <translation>Compilare %1 e salvare</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>Misure salvate</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CompatibleDevicesView</name>
    <message>
        <source>Compatible Measurement Devices</source>
        <translation>Strumenti compatibili</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ConnectionControl</name>
    <message>
        <source>Connection types</source>
        <translation>Tipi di connessione</translation>
    </message>
    <message>
        <source>Auto connect</source>
        <translation>Connessione automatica</translation>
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
        <translation>Risoluzione problemi di connessione</translation>
    </message>
    <message>
        <source>Activate Bluetooth on your computer</source>
        <translation>Attivare il Bluetooth sul computer</translation>
    </message>
    <message>
        <source>Please check whether Bluetooth is switched on in the system settings of your computer and whether a Bluetooth adapter is present.</source>
        <translation>Verificare che il Bluetooth sia attivato nelle impostazioni di sistema del computer e che sia presente un adattatore Bluetooth.</translation>
    </message>
    <message>
        <source>The app is using Bluetooth LE to communicate with your measurement device.</source>
        <translation>L&apos;app usa Bluetooth LE per comunicare con lo strumento.</translation>
    </message>
    <message>
        <source>Activate connection type &quot;Bluetooth LE&quot; in the app</source>
        <translation>Attivare il tipo di connessione «Bluetooth LE» nell&apos;app</translation>
    </message>
    <message>
        <source>Please check whether you have marked the &quot;Bluetooth LE&quot; checkbox in the &quot;Connection types&quot; settings in the app.</source>
        <translation>Verificare di aver selezionato la casella «Bluetooth LE» nelle impostazioni «Tipi di connessione» dell&apos;app.</translation>
    </message>
    <message>
        <source>Allow access to Bluetooth and the USB dongle</source>
        <translation>Consentire l&apos;accesso al Bluetooth e al dongle USB</translation>
    </message>
    <message>
        <source>On Linux the Bluetooth service (BlueZ) must be running, and your user needs read and write access to the device files of the USB dongle and the serial ports:</source>
        <translation>Su Linux il servizio Bluetooth (BlueZ) deve essere in esecuzione e l&apos;utente necessita dell&apos;accesso in lettura e scrittura ai file di dispositivo del dongle USB e delle porte seriali:</translation>
    </message>
    <message>
        <source>The Bluetooth service is started with &quot;systemctl start bluetooth&quot;.</source>
        <translation>Il servizio Bluetooth si avvia con «systemctl start bluetooth».</translation>
    </message>
    <message>
        <source>The USB dongle is a &quot;/dev/hidraw&quot; device; ask your administrator for a udev rule that lets your user use it.</source>
        <translation>Il dongle USB è un dispositivo «/dev/hidraw»; chiedere all&apos;amministratore una regola udev che ne consenta l&apos;uso al proprio utente.</translation>
    </message>
    <message>
        <source>Serial ports need membership of the group &quot;dialout&quot;.</source>
        <translation>Le porte seriali richiedono l&apos;appartenenza al gruppo «dialout».</translation>
    </message>
    <message>
        <source>Further troubleshooting</source>
        <translation>Altri suggerimenti</translation>
    </message>
    <message>
        <source>If the app still doesn&apos;t find or doesn&apos;t connect to your measurement device:</source>
        <translation>Se l&apos;app continua a non trovare lo strumento o a non collegarsi:</translation>
    </message>
    <message>
        <source>Unpair (&quot;Remove&quot;) your measurement device in the Bluetooth settings of your operating system.</source>
        <translation>Dissociare («Rimuovi») lo strumento nelle impostazioni Bluetooth del sistema operativo.</translation>
    </message>
    <message>
        <source>Switch the measurement device off and on again and press &quot;Reset connections&quot;.</source>
        <translation>Spegnere e riaccendere lo strumento e premere «Ripristina connessioni».</translation>
    </message>
    <message>
        <source>Reinstall this app.</source>
        <translation>Reinstallare questa app.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInput</name>
    <message>
        <source>Search Customers</source>
        <translation>Cerca clienti</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Please fill in all required customer information before you add a new customer!</source>
        <translation>Compilare tutti i dati obbligatori del cliente prima di aggiungere un nuovo cliente!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current customer?</source>
        <translation>Sovrascrivere davvero il cliente corrente?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Do you want to create a new customer?</source>
        <translation>Creare un nuovo cliente?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Do you want to edit current selected customer?</source>
        <translation>Modificare il cliente selezionato?</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla modifiche</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>Annullare le modifiche correnti?</translation>
    </message>
    <message>
        <source>Customer %1 updated!</source>
        <translation>Cliente %1 aggiornato!</translation>
    </message>
    <message>
        <source>Customer %1 added!</source>
        <translation>Cliente %1 aggiunto!</translation>
    </message>
    <message>
        <source>Customer %1 %2 selected!</source>
        <translation>Cliente %1 %2 selezionato!</translation>
    </message>
    <message>
        <source>Choose Customer</source>
        <translation>Scegli cliente</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contatto</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputInterface</name>
    <message>
        <source>The customer could not be saved.</source>
        <translation>Impossibile salvare il cliente.</translation>
    </message>
    <message>
        <source>The changes to the customer could not be saved.</source>
        <translation>Impossibile salvare le modifiche al cliente.</translation>
    </message>
    <message>
        <source>The customer could not be deleted.</source>
        <translation>Impossibile eliminare il cliente.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputSection</name>
    <message>
        <source>Undo</source>
        <translation>Annulla modifiche</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>Annullare le modifiche correnti?</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataLoggerAppletController</name>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>Il file CSV non può essere esportato prima che l&apos;applet sia pronta.</translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation>dati_registrati</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Dati di misura registrati %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapporto</translation>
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
        <translation>Seleziona QORBs sens</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 secondo</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 secondi</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuti</translation>
    </message>
    <message>
        <source>Logger profile name</source>
        <translation>Nome profilo logger</translation>
    </message>
    <message>
        <source>Logger interval for measurements</source>
        <translation>Intervallo di registrazione misure</translation>
    </message>
    <message>
        <source>Unit for %1</source>
        <translation>Unità per %1</translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation>Modalità memoria</translation>
    </message>
    <message>
        <source>Power mode</source>
        <translation>Modalità energetica</translation>
    </message>
    <message>
        <source>Notification for alert</source>
        <translation>Notifica allarme</translation>
    </message>
    <message>
        <source>Start trigger</source>
        <translation>Trigger di avvio</translation>
    </message>
    <message>
        <source>Start trigger measurement value</source>
        <translation>Valore misurato trigger di avvio</translation>
    </message>
    <message>
        <source>Start trigger auto start date</source>
        <translation>Data di avvio automatico</translation>
    </message>
    <message>
        <source>Start trigger auto start value higher</source>
        <translation>Avvio automatico con valore superiore</translation>
    </message>
    <message>
        <source>Start trigger auto start value lower</source>
        <translation>Avvio automatico con valore inferiore</translation>
    </message>
    <message>
        <source>Stop trigger</source>
        <translation>Trigger di arresto</translation>
    </message>
    <message>
        <source>Stop trigger measurement value</source>
        <translation>Valore misurato trigger di arresto</translation>
    </message>
    <message>
        <source>Stop trigger auto stop duration</source>
        <translation>Arresto automatico dopo durata</translation>
    </message>
    <message>
        <source>Stop trigger auto stop date</source>
        <translation>Data di arresto automatico</translation>
    </message>
    <message>
        <source>Stop trigger auto start value higher</source>
        <translation>Arresto automatico con valore superiore</translation>
    </message>
    <message>
        <source>Stop trigger auto stop value lower</source>
        <translation>Arresto automatico con valore inferiore</translation>
    </message>
    <message>
        <source>Alert trigger</source>
        <translation>Trigger di allarme</translation>
    </message>
    <message>
        <source>Alert trigger measurement value</source>
        <translation>Valore misurato trigger di allarme</translation>
    </message>
    <message>
        <source>Alert trigger value higher</source>
        <translation>Allarme con valore superiore</translation>
    </message>
    <message>
        <source>Alert trigger value lower</source>
        <translation>Allarme con valore inferiore</translation>
    </message>
    <message>
        <source>QORBs sens</source>
        <translation>QORBs sens</translation>
    </message>
    <message>
        <source>Measurement program</source>
        <translation>Programma di misura</translation>
    </message>
    <message>
        <source>Measurement values</source>
        <translation>Valori misurati</translation>
    </message>
    <message>
        <source>Select alert trigger</source>
        <translation>Seleziona trigger di allarme</translation>
    </message>
    <message>
        <source>Configure alert trigger</source>
        <translation>Configura trigger di allarme</translation>
    </message>
    <message>
        <source>Select measurement value</source>
        <translation>Seleziona valore misurato</translation>
    </message>
    <message>
        <source>Alert on value higher</source>
        <translation>Allarme con valore superiore</translation>
    </message>
    <message>
        <source>Alert on value lower</source>
        <translation>Allarme con valore inferiore</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Impostazioni generali</translation>
    </message>
    <message>
        <source>General logger settings</source>
        <translation>Impostazioni generali logger</translation>
    </message>
    <message>
        <source>Unit selection of measurement values</source>
        <translation>Selezione unità dei valori misurati</translation>
    </message>
    <message>
        <source>Select unit for %1</source>
        <translation>Seleziona unità per %1</translation>
    </message>
    <message>
        <source>QORBs device operation modes</source>
        <translation>Modalità operative dello strumento QORBs</translation>
    </message>
    <message>
        <source>Select storage mode</source>
        <translation>Seleziona modalità memoria</translation>
    </message>
    <message>
        <source>Select power mode</source>
        <translation>Seleziona modalità energetica</translation>
    </message>
    <message>
        <source>Select alert notification</source>
        <translation>Seleziona notifica allarme</translation>
    </message>
    <message>
        <source>Select start trigger</source>
        <translation>Seleziona trigger di avvio</translation>
    </message>
    <message>
        <source>Configure start trigger</source>
        <translation>Configura trigger di avvio</translation>
    </message>
    <message>
        <source>Logger auto start date</source>
        <translation>Data di avvio automatico del logger</translation>
    </message>
    <message>
        <source>Logger auto start time</source>
        <translation>Ora di avvio automatico del logger</translation>
    </message>
    <message>
        <source>Start log on value higher</source>
        <translation>Avvia registrazione con valore superiore</translation>
    </message>
    <message>
        <source>Start log on value lower</source>
        <translation>Avvia registrazione con valore inferiore</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Imposta ora</translation>
    </message>
    <message>
        <source>Select stop trigger</source>
        <translation>Seleziona trigger di arresto</translation>
    </message>
    <message>
        <source>Configure stop trigger</source>
        <translation>Configura trigger di arresto</translation>
    </message>
    <message>
        <source>Stop log after duration (max 150 h)</source>
        <translation>Arresta registrazione dopo durata (max 150 h)</translation>
    </message>
    <message>
        <source>Logger auto stop date</source>
        <translation>Data di arresto automatico del logger</translation>
    </message>
    <message>
        <source>Logger auto stop time</source>
        <translation>Ora di arresto automatico del logger</translation>
    </message>
    <message>
        <source>Stop log on value higher</source>
        <translation>Arresta registrazione con valore superiore</translation>
    </message>
    <message>
        <source>Stop log on value lower</source>
        <translation>Arresta registrazione con valore inferiore</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataView</name>
    <message>
        <source>No data</source>
        <translation>Nessun dato</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewData</name>
    <message>
        <source>Title cannot be empty</source>
        <translation>Il titolo non può essere vuoto</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewSection</name>
    <message>
        <source>Measurement Data</source>
        <translation>Dati di misura</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DatePickerItem</name>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Sovrascrivere davvero il database corrente?</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importazione di %1</translation>
    </message>
    <message>
        <source>File format error</source>
        <translation>Errore di formato file</translation>
    </message>
    <message>
        <source>Database file not found or database file has no correct suffix (*.db) !</source>
        <translation>File di database non trovato o senza l&apos;estensione corretta (*.db)!</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>Esportazione di %1</translation>
    </message>
    <message>
        <source>Export Tamvorin.db with correct suffix (*.db) !</source>
        <translation>Esportare Tamvorin.db con l&apos;estensione corretta (*.db)!</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importazione...</translation>
    </message>
    <message>
        <source>Database file not found or csv template file has no correct suffix (*.csv) !</source>
        <translation>File di database non trovato o modello CSV senza l&apos;estensione corretta (*.csv)!</translation>
    </message>
    <message>
        <source>Export csv template with correct suffix (*.csv) !</source>
        <translation>Esportare il modello CSV con l&apos;estensione corretta (*.csv)!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Database file succesfully imported!</source>
        <translation>File di database importato correttamente!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Database file could not be imported!</source>
        <translation>Impossibile importare il file di database!</translation>
    </message>
    <message>
        <source>Database file succesfully exported!</source>
        <translation>File di database esportato correttamente!</translation>
    </message>
    <message>
        <source>Database file could not be exported!</source>
        <translation>Impossibile esportare il file di database!</translation>
    </message>
    <message>
        <source>Data from CSV succesfully imported!</source>
        <translation>Dati dal CSV importati correttamente!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importazione non riuscita!</translation>
    </message>
    <message>
        <source>Csv-Template file succesfully exported!</source>
        <translation>Modello CSV esportato correttamente!</translation>
    </message>
    <message>
        <source>Csv-Template file could not be exported!</source>
        <translation>Impossibile esportare il modello CSV!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Choose database file (*.db)</source>
        <translation>Scegli file di database (*.db)</translation>
    </message>
    <message>
        <source>Choose csv template file (*.csv)</source>
        <translation>Scegli modello CSV (*.csv)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Import/share database from/to another Tamvorin proof installation</source>
        <translation>Importare il database da un&apos;altra installazione di Tamvorin proof o condividerlo con essa</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Database file status</source>
        <translation>Stato del file di database</translation>
    </message>
    <message>
        <source>Import database from csv file</source>
        <translation>Importa database da file CSV</translation>
    </message>
    <message>
        <source>Import csv</source>
        <translation>Importa CSV</translation>
    </message>
    <message>
        <source>Share *.csv template</source>
        <translation>Condividi modello *.csv</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>File CSV</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>Il database non è disponibile.</translation>
    </message>
    <message>
        <source>The file cannot be found.</source>
        <translation>Impossibile trovare il file.</translation>
    </message>
    <message>
        <source>The file holds no datasets below its header line.</source>
        <translation>Il file non contiene record sotto la riga di intestazione.</translation>
    </message>
    <message>
        <source>Dataset %1 could not be saved. Nothing was imported.</source>
        <translation>Impossibile salvare il record %1. Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>Dataset %1 of %2 imported</source>
        <translation>Record %1 di %2 importato</translation>
    </message>
    <message>
        <source>The imported datasets could not be stored. Nothing was imported.</source>
        <translation>Impossibile salvare i record importati. Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>Another import is still running.</source>
        <translation>È ancora in corso un&apos;altra importazione.</translation>
    </message>
    <message>
        <source>No target file was chosen.</source>
        <translation>Non è stato scelto alcun file di destinazione.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Impossibile leggere %1.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
    <message>
        <source>The backup of the current database could not be written. Nothing was imported.</source>
        <translation>Impossibile scrivere il backup del database corrente. Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>%1 is not a database of this program.</source>
        <translation>%1 non è un database di questo programma.</translation>
    </message>
    <message>
        <source>The database file cannot be found.</source>
        <translation>Impossibile trovare il file di database.</translation>
    </message>
    <message>
        <source>The current database is in use by another program.</source>
        <translation>Il database corrente è in uso da parte di un altro programma.</translation>
    </message>
    <message>
        <source>The current database could not be replaced.</source>
        <translation>Impossibile sostituire il database corrente.</translation>
    </message>
    <message>
        <source>The restored database could not be opened.</source>
        <translation>Impossibile aprire il database ripristinato.</translation>
    </message>
    <message>
        <source>%1 is not a database of this program: it lacks %2.</source>
        <translation>%1 non è un database di questo programma: manca %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>Impossibile scrivere %1: %2.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceControl</name>
    <message>
        <source>Search for devices</source>
        <translation>Cerca strumenti</translation>
    </message>
    <message>
        <source>Reset connections</source>
        <translation>Ripristina connessioni</translation>
    </message>
    <message>
        <source>Show Device Info</source>
        <translation>Mostra info strumento</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansiona</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Info strumento</translation>
    </message>
    <message>
        <source>Devices found</source>
        <translation>Strumenti trovati</translation>
    </message>
    <message>
        <source>Measuring devices using BLE must first be paired via the Windows Bluetooth settings</source>
        <translation>Gli strumenti con BLE devono prima essere associati nelle impostazioni Bluetooth di Windows</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Nessuno strumento</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Mostra guida</translation>
    </message>
    <message>
        <source>Status log</source>
        <translation>Log di stato</translation>
    </message>
    <message>
        <source>The status log is empty.</source>
        <translation>Il log di stato è vuoto.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceInfoSection</name>
    <message>
        <source>Measurement Device</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>Choose Device</source>
        <translation>Scegli strumento</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Info strumento</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome strumento</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceMemory</name>
    <message>
        <source>Invalid entry</source>
        <translation>Voce non valida</translation>
    </message>
    <message>
        <source>Waiting for SkarVeth memory</source>
        <translation>In attesa della memoria SkarVeth</translation>
    </message>
    <message>
        <source>On DORVANTIX V1 export the datatabase in the memory menu first</source>
        <translation>Sul DORVANTIX V1 esportare prima il database nel menu memoria</translation>
    </message>
    <message>
        <source>Enter entry name for search</source>
        <translation>Inserire il nome della voce da cercare</translation>
    </message>
    <message>
        <source>Device memory block:</source>
        <translation>Blocco di memoria:</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceMemorySkarvethAppletController</name>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>Il file CSV non può essere esportato prima che l&apos;applet sia pronta.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>Impossibile scrivere il file CSV in %1.</translation>
    </message>
    <message>
        <source>device_memory_data</source>
        <translation>dati_memoria_strumento</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Dati di misura registrati %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapporto</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DownloadDialog</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Download is in progress. Do not close dialog.</source>
        <translation>Download in corso. Non chiudere la finestra.</translation>
    </message>
    <message>
        <source>Checking download</source>
        <translation>Verifica download</translation>
    </message>
    <message>
        <source>Downloading </source>
        <translation>Download di </translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Download completato</translation>
    </message>
    <message>
        <source>Current download</source>
        <translation>Download corrente</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Avanzamento download</translation>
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
        <translation>rapporto</translation>
    </message>
    <message>
        <source>Failed to prepare measurement data</source>
        <translation>Impossibile preparare i dati di misura</translation>
    </message>
    <message>
        <source>AppletController not available</source>
        <translation>Controllo applet non disponibile</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Graph %1</source>
        <translation>Grafico %1</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Esportazione non riuscita: </translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FileDownload</name>
    <message>
        <source>Invalid download address: %1</source>
        <translation>Indirizzo di download non valido: %1</translation>
    </message>
    <message>
        <source>Refused to download over an insecure connection: %1</source>
        <translation>Download rifiutato su connessione non sicura: %1</translation>
    </message>
    <message>
        <source>No destination file given</source>
        <translation>Nessun file di destinazione indicato</translation>
    </message>
    <message>
        <source>The file %1 exists already</source>
        <translation>Il file %1 esiste già</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation>Download annullato</translation>
    </message>
    <message>
        <source>The file at %1 is larger than %2 bytes</source>
        <translation>Il file in %1 supera %2 byte</translation>
    </message>
    <message>
        <source>The server answered %1 for %2</source>
        <translation>Il server ha risposto %1 per %2</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FirmwareFiles</name>
    <message>
        <source>No firmware file is chosen.</source>
        <translation>Nessun file firmware scelto.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not exist.</source>
        <translation>Il file firmware %1 non esiste.</translation>
    </message>
    <message>
        <source>%1 is not a firmware file.</source>
        <translation>%1 non è un file firmware.</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>Il file firmware %1 è vuoto.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>Impossibile leggere il file firmware %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderOpener</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>The file manager &quot;%1&quot; could not be started.</source>
        <translation>Impossibile avviare il file manager «%1».</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderShareService</name>
    <message>
        <source>The file to save does not exist.</source>
        <translation>Il file da salvare non esiste.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The file cannot be copied to %1.</source>
        <translation>Impossibile copiare il file in %1.</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1.</source>
        <translation>Impossibile salvare il file come %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Framework</name>
    <message>
        <source>Select item or enter text</source>
        <translation>Selezionare una voce o inserire un testo</translation>
    </message>
    <message>
        <source>Edit data field</source>
        <translation>Modifica campo dati</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Title cannot be empty</source>
        <translation>Il titolo non può essere vuoto</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Invalid number format</source>
        <translation>Formato numerico non valido</translation>
    </message>
    <message>
        <source>Input text is too long</source>
        <translation>Il testo inserito è troppo lungo</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Cannot be changed here</source>
        <translation>Non modificabile qui</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateEsp32BasedDevicesAppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation>È ancora in corso un aggiornamento firmware.</translation>
    </message>
    <message>
        <source>The flashing tool %1 cannot be started: %2</source>
        <translation>Impossibile avviare lo strumento di flash %1: %2</translation>
    </message>
    <message>
        <source>The flashing tool ended unexpectedly.</source>
        <translation>Lo strumento di flash è terminato in modo imprevisto.</translation>
    </message>
    <message>
        <source>The flashing tool ended with code %1.</source>
        <translation>Lo strumento di flash è terminato con il codice %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateM7250AppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation>È ancora in corso un aggiornamento firmware.</translation>
    </message>
    <message>
        <source>The drive %1 is not confirmed as the instrument&apos;s storage.</source>
        <translation>L&apos;unità %1 non è confermata come memoria dello strumento.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be emptied.</source>
        <translation>Impossibile svuotare la cartella temporanea %1.</translation>
    </message>
    <message>
        <source>Extracting firmware package file to temporary folder...</source>
        <translation>Estrazione del pacchetto firmware in una cartella temporanea...</translation>
    </message>
    <message>
        <source>The unpack tool %1 cannot be started: %2</source>
        <translation>Impossibile avviare il programma di decompressione %1: %2</translation>
    </message>
    <message>
        <source>The unpack tool ended unexpectedly.</source>
        <translation>Il programma di decompressione è terminato in modo imprevisto.</translation>
    </message>
    <message>
        <source>The unpack tool ended with code %1.</source>
        <translation>Il programma di decompressione è terminato con il codice %1.</translation>
    </message>
    <message>
        <source>Firmware Info:</source>
        <translation>Info firmware:</translation>
    </message>
    <message>
        <source>Copying firmware package files to device storage...</source>
        <translation>Copia dei file del pacchetto firmware nella memoria dello strumento...</translation>
    </message>
    <message>
        <source>The firmware package holds a link or an entry outside its folder: %1</source>
        <translation>Il pacchetto firmware contiene un collegamento o una voce al di fuori della propria cartella: %1</translation>
    </message>
    <message>
        <source>The firmware package files could not all be copied to the device storage.</source>
        <translation>Non è stato possibile copiare tutti i file del pacchetto firmware nella memoria dello strumento.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateQorbsModuleAppletController</name>
    <message>
        <source>The firmware list is too large.</source>
        <translation>L&apos;elenco firmware è troppo grande.</translation>
    </message>
    <message>
        <source>The firmware list names no firmware file.</source>
        <translation>L&apos;elenco firmware non indica alcun file firmware.</translation>
    </message>
    <message>
        <source>The firmware list does not name a firmware file.</source>
        <translation>L&apos;elenco firmware non indica un file firmware valido.</translation>
    </message>
    <message>
        <source>The firmware list cannot be read.</source>
        <translation>Impossibile leggere l&apos;elenco firmware.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ImageFileWriter</name>
    <message>
        <source>No file name was given for the picture.</source>
        <translation>Non è stato indicato alcun nome file per l&apos;immagine.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name; the picture was not saved.</source>
        <translation>&quot;%1&quot; non è un semplice nome file; l&apos;immagine non è stata salvata.</translation>
    </message>
    <message>
        <source>No folder was given for the picture &quot;%1&quot;.</source>
        <translation>Non è stata indicata alcuna cartella per l&apos;immagine &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>There is no picture to save as &quot;%1&quot;.</source>
        <translation>Non c&apos;è alcuna immagine da salvare come &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no known picture format.</source>
        <translation>&quot;%1&quot; non indica alcun formato immagine noto.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInput</name>
    <message>
        <source>Load picture</source>
        <translation>Carica immagine</translation>
    </message>
    <message>
        <source>Capture picture</source>
        <translation>Acquisisci immagine</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicazione</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Do you really want to delete current customer?</source>
        <translation>Eliminare davvero il cliente corrente?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Please fill in all required information before you add a new measurement location!</source>
        <translation>Compilare tutti i dati obbligatori prima di aggiungere una nuova ubicazione di misura!</translation>
    </message>
    <message>
        <source>The report has room for %1 characters per field.</source>
        <translation>Il rapporto ha spazio per %1 caratteri per campo.</translation>
    </message>
    <message>
        <source>Location %1 updated!</source>
        <translation>Ubicazione %1 aggiornata!</translation>
    </message>
    <message>
        <source>Location %1 added!</source>
        <translation>Ubicazione %1 aggiunta!</translation>
    </message>
    <message>
        <source>Be sure that you have selected a customer!</source>
        <translation>Assicurarsi di aver selezionato un cliente!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current location?</source>
        <translation>Sovrascrivere davvero l&apos;ubicazione corrente?</translation>
    </message>
    <message>
        <source>Apartment %1 in building %2 selected!</source>
        <extracomment>the arguments are the names of apartment and building</extracomment>
        <translation>Appartamento %1 nell&apos;edificio %2 selezionato!</translation>
    </message>
    <message>
        <source>Choose Measurement Location</source>
        <translation>Scegli ubicazione di misura</translation>
    </message>
    <message>
        <source>Do you really want to delete current location?</source>
        <translation>Eliminare davvero l&apos;ubicazione corrente?</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInputInterface</name>
    <message>
        <source>The location could not be saved.</source>
        <translation>Impossibile salvare l&apos;ubicazione.</translation>
    </message>
    <message>
        <source>The changes to the location could not be saved.</source>
        <translation>Impossibile salvare le modifiche all&apos;ubicazione.</translation>
    </message>
    <message>
        <source>The location could not be deleted.</source>
        <translation>Impossibile eliminare l&apos;ubicazione.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationLabels</name>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::M7250RemoteDisplay</name>
    <message>
        <source>Starting the remote display program …</source>
        <translation>Avvio del programma di visualizzazione remota…</translation>
    </message>
    <message>
        <source>Connecting to the remote display program …</source>
        <translation>Connessione al programma di visualizzazione remota…</translation>
    </message>
    <message>
        <source>No remote display program is set.</source>
        <translation>Nessun programma di visualizzazione remota impostato.</translation>
    </message>
    <message>
        <source>The remote display program &quot;%1&quot; was not found.</source>
        <translation>Il programma di visualizzazione remota «%1» non è stato trovato.</translation>
    </message>
    <message>
        <source>The remote display program could not be started: %1</source>
        <translation>Impossibile avviare il programma di visualizzazione remota: %1</translation>
    </message>
    <message>
        <source>The remote display program does not answer.</source>
        <translation>Il programma di visualizzazione remota non risponde.</translation>
    </message>
    <message>
        <source>The remote display program has ended.</source>
        <translation>Il programma di visualizzazione remota è terminato.</translation>
    </message>
    <message>
        <source>The connection to the remote display program was lost.</source>
        <translation>La connessione al programma di visualizzazione remota è stata interrotta.</translation>
    </message>
    <message>
        <source>The image memory of the remote display could not be set up.</source>
        <translation>Impossibile configurare la memoria immagine della visualizzazione remota.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementDataController</name>
    <message>
        <source>The measurement could not be saved: there is no database.</source>
        <translation>Impossibile salvare la misura: non c&apos;è alcun database.</translation>
    </message>
    <message>
        <source>The measurement could not be saved: the database is not open.</source>
        <translation>Impossibile salvare la misura: il database non è aperto.</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database.</source>
        <translation>Impossibile salvare la misura nel database.</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: %1</source>
        <translation>Impossibile salvare la misura nel database: %1</translation>
    </message>
    <message>
        <source>The measurement could not be saved: the file %1 could not be copied into its folder (%2).</source>
        <translation>Impossibile salvare la misura: non è stato possibile copiare il file %1 nella sua cartella (%2).</translation>
    </message>
    <message>
        <source>The measurement could not be deleted from the database.</source>
        <translation>Impossibile eliminare la misura dal database.</translation>
    </message>
    <message>
        <source>The measurement could not be saved: its report could not be prepared (%1).</source>
        <translation>Impossibile salvare la misura: non è stato possibile preparare il rapporto (%1).</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: the disk of the database is full.</source>
        <translation>Impossibile salvare la misura nel database: il disco del database è pieno.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementFiles</name>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>impossibile creare la cartella</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>nessun file indicato</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementInput</name>
    <message>
        <source>Overview</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Esito della prova</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>superata</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>non superata</translation>
    </message>
    <message>
        <source>No measurement graphs available</source>
        <translation>Nessun grafico di misura disponibile</translation>
    </message>
    <message>
        <source>Add customer signature</source>
        <translation>Aggiungi firma del cliente</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagement</name>
    <message>
        <source>Measuring point</source>
        <translation>Punto di misura</translation>
    </message>
    <message>
        <source>Measuring point for new measurement selected!</source>
        <translation>Punto di misura selezionato per la nuova misura!</translation>
    </message>
    <message>
        <source>Sign &amp; Share</source>
        <translation>Firma &amp; condividi</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Commessa</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>Nome ubicazione</translation>
    </message>
    <message>
        <source>processing pending</source>
        <translation>elaborazione in sospeso</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>in corso</translation>
    </message>
    <message>
        <source>processing finished</source>
        <translation>elaborazione completata</translation>
    </message>
    <message>
        <source>Measurement added to order!</source>
        <translation>Misura aggiunta alla commessa!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Signature required but SharePage is not available</source>
        <translation>Firma richiesta, ma la pagina di condivisione non è disponibile</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Avvio automatico</translation>
    </message>
    <message>
        <source>Please fill in valid customer information!</source>
        <translation>Inserire dati cliente validi!</translation>
    </message>
    <message>
        <source>New customer added!</source>
        <translation>Nuovo cliente aggiunto!</translation>
    </message>
    <message>
        <source>Current customer updated!</source>
        <translation>Cliente corrente aggiornato!</translation>
    </message>
    <message>
        <source>Could not store the customer!</source>
        <translation>Impossibile salvare il cliente!</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Ubicazioni</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Commesse</translation>
    </message>
    <message>
        <source>Add order</source>
        <translation>Aggiungi commessa</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicazione</translation>
    </message>
    <message>
        <source>Please fill in valid project location information!</source>
        <translation>Inserire dati validi dell&apos;ubicazione del progetto!</translation>
    </message>
    <message>
        <source>New project location added!</source>
        <translation>Nuova ubicazione del progetto aggiunta!</translation>
    </message>
    <message>
        <source>Current project location updated!</source>
        <translation>Ubicazione del progetto corrente aggiornata!</translation>
    </message>
    <message>
        <source>Could not store the project location!</source>
        <translation>Impossibile salvare l&apos;ubicazione del progetto!</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Locali</translation>
    </message>
    <message>
        <source>Please fill in valid measuring point information!</source>
        <translation>Inserire dati validi del punto di misura!</translation>
    </message>
    <message>
        <source>New measuring point added!</source>
        <translation>Nuovo punto di misura aggiunto!</translation>
    </message>
    <message>
        <source>Current measuring point updated!</source>
        <translation>Punto di misura corrente aggiornato!</translation>
    </message>
    <message>
        <source>Could not store the measuring point!</source>
        <translation>Impossibile salvare il punto di misura!</translation>
    </message>
    <message>
        <source>Please fill in valid order information!</source>
        <translation>Inserire dati validi della commessa!</translation>
    </message>
    <message>
        <source>New order added!</source>
        <translation>Nuova commessa aggiunta!</translation>
    </message>
    <message>
        <source>Current order updated!</source>
        <translation>Commessa corrente aggiornata!</translation>
    </message>
    <message>
        <source>Could not store the order!</source>
        <translation>Impossibile salvare la commessa!</translation>
    </message>
    <message>
        <source>Selected rooms: %1, Selected inspections: %2</source>
        <translation>Locali selezionati: %1, punti di misura selezionati: %2</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>Available measurements: %1</source>
        <translation>Misure disponibili: %1</translation>
    </message>
    <message>
        <source>No measurement available</source>
        <translation>Nessuna misura disponibile</translation>
    </message>
    <message>
        <source>failure</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>No customer selected. Add or select a customer first.</source>
        <translation>Nessun cliente selezionato. Aggiungere o selezionare prima un cliente.</translation>
    </message>
    <message>
        <source>No location selected. Add or select a location first.</source>
        <translation>Nessuna ubicazione selezionata. Aggiungere o selezionare prima un&apos;ubicazione.</translation>
    </message>
    <message>
        <source>Choose measuring points for current order: %1</source>
        <translation>Scegliere i punti di misura per la commessa corrente: %1</translation>
    </message>
    <message>
        <source>Select measuring points for next measurement.</source>
        <translation>Selezionare i punti di misura per la prossima misura.</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>misura</translation>
    </message>
    <message>
        <source>result</source>
        <translation>risultato</translation>
    </message>
    <message>
        <source>building</source>
        <translation>edificio</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>piano</translation>
    </message>
    <message>
        <source>measuring points</source>
        <translation>punti di misura</translation>
    </message>
    <message>
        <source>Search orders</source>
        <translation>Cerca commesse</translation>
    </message>
    <message>
        <source>Search locations</source>
        <translation>Cerca ubicazioni</translation>
    </message>
    <message>
        <source>Search rooms</source>
        <translation>Cerca locali</translation>
    </message>
    <message>
        <source>measurement pending</source>
        <translation>misura in sospeso</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Locale</translation>
    </message>
    <message>
        <source>Please fill in valid room information!</source>
        <translation>Inserire dati validi del locale!</translation>
    </message>
    <message>
        <source>New room added!</source>
        <translation>Nuovo locale aggiunto!</translation>
    </message>
    <message>
        <source>Current room updated!</source>
        <translation>Locale corrente aggiornato!</translation>
    </message>
    <message>
        <source>Could not store the room!</source>
        <translation>Impossibile salvare il locale!</translation>
    </message>
    <message>
        <source>Measuring points</source>
        <translation>Punti di misura</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clienti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Do you want to delete current customer and all corresponding orders, locations, rooms and measuring points?</source>
        <translation>Eliminare il cliente corrente e tutte le commesse, ubicazioni, locali e punti di misura associati?</translation>
    </message>
    <message>
        <source>Selected location</source>
        <translation>Ubicazione selezionata</translation>
    </message>
    <message>
        <source>Do you want to delete current location and all corresponding rooms and measuring points?</source>
        <translation>Eliminare l&apos;ubicazione corrente e tutti i locali e punti di misura associati?</translation>
    </message>
    <message>
        <source>Do you want to delete current order and all corresponding references to locations, rooms and measuring points?</source>
        <translation>Eliminare la commessa corrente e tutti i riferimenti associati a ubicazioni, locali e punti di misura?</translation>
    </message>
    <message>
        <source>No room selected. Add or select a room first.</source>
        <translation>Nessun locale selezionato. Aggiungere o selezionare prima un locale.</translation>
    </message>
    <message>
        <source>Available measuring points</source>
        <translation>Punti di misura disponibili</translation>
    </message>
    <message>
        <source>Do you want to delete current measuring point?</source>
        <translation>Eliminare il punto di misura corrente?</translation>
    </message>
    <message>
        <source>Projectmanagement description</source>
        <translation>Descrizione gestione progetti</translation>
    </message>
    <message>
        <source>Project management description</source>
        <translation>Descrizione della gestione progetti</translation>
    </message>
    <message>
        <source>1. Create a new customer</source>
        <translation>1. Creare un nuovo cliente</translation>
    </message>
    <message>
        <source>Add a new customer</source>
        <translation>Aggiungere un nuovo cliente</translation>
    </message>
    <message>
        <source>2. Add locations/buildings to the customer</source>
        <translation>2. Aggiungere ubicazioni/edifici al cliente</translation>
    </message>
    <message>
        <source>Add rooms and measurement points to the location</source>
        <translation>Aggiungere locali e punti di misura all&apos;ubicazione</translation>
    </message>
    <message>
        <source>3. Create an order for the selected customer</source>
        <translation>3. Creare una commessa per il cliente selezionato</translation>
    </message>
    <message>
        <source>Select measurement points (all points can be selected using the &apos;Checkbox&apos; button</source>
        <translation>Selezionare i punti di misura (tutti i punti si possono selezionare con il pulsante &apos;Casella di controllo&apos;</translation>
    </message>
    <message>
        <source>Save the selection of measurement points using the &apos;Save&apos; button</source>
        <translation>Salvare la selezione dei punti di misura con il pulsante &apos;Salva&apos;</translation>
    </message>
    <message>
        <source>Create the order</source>
        <translation>Creare la commessa</translation>
    </message>
    <message>
        <source>4. Start a Pyrovane R2/R2x measurement applet</source>
        <translation>4. Avviare un&apos;applet di misura Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>5. Perform measurements</source>
        <translation>5. Eseguire le misure</translation>
    </message>
    <message>
        <source>Select the customer in the pop-up</source>
        <translation>Selezionare il cliente nella finestra a comparsa</translation>
    </message>
    <message>
        <source>Click on &apos;Orders&apos; and select the order just created</source>
        <translation>Fare clic su &apos;Commesse&apos; e selezionare la commessa appena creata</translation>
    </message>
    <message>
        <source>Select a measurement point and perform the measurement</source>
        <translation>Selezionare un punto di misura ed eseguire la misura</translation>
    </message>
    <message>
        <source>6. Save and finalize the measurement</source>
        <translation>6. Salvare e concludere la misura</translation>
    </message>
    <message>
        <source>Select the test result, add a comment or photo</source>
        <translation>Selezionare l&apos;esito della prova, aggiungere un commento o una foto</translation>
    </message>
    <message>
        <source>Add the measurement to the project using &apos;Add&apos;</source>
        <translation>Aggiungere la misura al progetto con &apos;Aggiungi&apos;</translation>
    </message>
    <message>
        <source>Save the measurement using &apos;Save&apos;</source>
        <translation>Salvare la misura con &apos;Salva&apos;</translation>
    </message>
    <message>
        <source>Use &apos;Next&apos; to proceed to the next measurement at the next measurement point</source>
        <translation>Con &apos;Avanti&apos; passare alla misura successiva nel punto di misura successivo</translation>
    </message>
    <message>
        <source>Finalize the order using &apos;Sign &amp; Share&apos; and share the measurements in a complete PDF measurement report</source>
        <translation>Concludere la commessa con &apos;Firma &amp; condividi&apos; e condividere le misure in un rapporto di misura PDF completo</translation>
    </message>
    <message>
        <source>Add and edit customers, locations, rooms and measurement points</source>
        <translation>Aggiungere e modificare clienti, ubicazioni, locali e punti di misura</translation>
    </message>
    <message>
        <source>Generate orders and then assign locations, rooms and the corresponding measuring points to an order</source>
        <translation>Creare commesse e assegnare poi a una commessa ubicazioni, locali e i punti di misura associati</translation>
    </message>
    <message>
        <source>Start the desired measurement applet</source>
        <translation>Avviare l&apos;applet di misura desiderata</translation>
    </message>
    <message>
        <source>Select the measurement point for the measurement in the upcoming popup after applet start</source>
        <translation>Dopo l&apos;avvio dell&apos;applet, selezionare il punto di misura nella finestra a comparsa che appare</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Esportazione non riuscita: </translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>Esportazione completata correttamente</translation>
    </message>
    <message>
        <source>Exporting project data...</source>
        <translation>Esportazione dati del progetto...</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Edit customer</source>
        <translation>Modifica cliente</translation>
    </message>
    <message>
        <source>Edit order</source>
        <translation>Modifica commessa</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Esporta in PDF</translation>
    </message>
    <message>
        <source>Edit location</source>
        <translation>Modifica ubicazione</translation>
    </message>
    <message>
        <source>Edit room</source>
        <translation>Modifica locale</translation>
    </message>
    <message>
        <source>Edit measuring point</source>
        <translation>Modifica punto di misura</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>Dettagli misura</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Do you want to store selection of measurement points to current order?</source>
        <translation>Salvare la selezione dei punti di misura nella commessa corrente?</translation>
    </message>
    <message>
        <source>Do you want to clear selection of measurement points from current order?</source>
        <translation>Rimuovere la selezione dei punti di misura dalla commessa corrente?</translation>
    </message>
    <message>
        <source>Do you want to delete current room and all corresponding measuring points?</source>
        <translation>Eliminare il locale corrente e tutti i punti di misura associati?</translation>
    </message>
    <message>
        <source>Order Report</source>
        <translation>Rapporto commessa</translation>
    </message>
    <message>
        <source>No order selected</source>
        <translation>Nessuna commessa selezionata</translation>
    </message>
    <message>
        <source>No measurements available for export</source>
        <translation>Nessuna misura disponibile per l&apos;esportazione</translation>
    </message>
    <message>
        <source>Project information</source>
        <translation>Informazioni progetto</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagementInterface</name>
    <message>
        <source>The order could not be saved.</source>
        <translation>Impossibile salvare la commessa.</translation>
    </message>
    <message>
        <source>The project location could not be saved.</source>
        <translation>Impossibile salvare l&apos;ubicazione del progetto.</translation>
    </message>
    <message>
        <source>The room could not be saved.</source>
        <translation>Impossibile salvare il locale.</translation>
    </message>
    <message>
        <source>The measuring point could not be saved.</source>
        <translation>Impossibile salvare il punto di misura.</translation>
    </message>
    <message>
        <source>The changes to the order could not be saved.</source>
        <translation>Impossibile salvare le modifiche alla commessa.</translation>
    </message>
    <message>
        <source>The changes to the project location could not be saved.</source>
        <translation>Impossibile salvare le modifiche all&apos;ubicazione del progetto.</translation>
    </message>
    <message>
        <source>The changes to the room could not be saved.</source>
        <translation>Impossibile salvare le modifiche al locale.</translation>
    </message>
    <message>
        <source>The changes to the measuring point could not be saved.</source>
        <translation>Impossibile salvare le modifiche al punto di misura.</translation>
    </message>
    <message>
        <source>The order could not be deleted.</source>
        <translation>Impossibile eliminare la commessa.</translation>
    </message>
    <message>
        <source>The project location could not be deleted.</source>
        <translation>Impossibile eliminare l&apos;ubicazione del progetto.</translation>
    </message>
    <message>
        <source>The measuring point could not be deleted.</source>
        <translation>Impossibile eliminare il punto di misura.</translation>
    </message>
    <message>
        <source>The room could not be deleted.</source>
        <translation>Impossibile eliminare il locale.</translation>
    </message>
    <message>
        <source>The project records could not be deleted.</source>
        <translation>Impossibile eliminare i dati del progetto.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::QrCodeAppletController</name>
    <message>
        <source>No Restrictions</source>
        <translation>Nessuna limitazione</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapporto</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::RawDataView</name>
    <message>
        <source>Raw data</source>
        <translation>Dati grezzi</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Nessun dato</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ServiceSharePage</name>
    <message>
        <source>Device specific data</source>
        <translation>Dati dello strumento</translation>
    </message>
    <message>
        <source>Service reason</source>
        <translation>Motivo dell&apos;assistenza</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Richiesta di assistenza</translation>
    </message>
    <message>
        <source>Service data</source>
        <translation>Dati di assistenza</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SharePage</name>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Share all</source>
        <translation>Condividi tutto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>New Measurement</source>
        <translation>Nuova misura</translation>
    </message>
    <message>
        <source>Maximum measurements</source>
        <translation>Numero massimo di misure</translation>
    </message>
    <message>
        <source>Maximum allowed number (%1) of stored measurements reached! Do you want to clear current stored measurements?</source>
        <translation>Raggiunto il numero massimo consentito (%1) di misure salvate! Cancellare le misure salvate attualmente?</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Do you really want to delete all measurements?</source>
        <translation>Eliminare davvero tutte le misure?</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapporto</translation>
    </message>
    <message>
        <source>Ongoing measurement</source>
        <translation>Misura in corso</translation>
    </message>
    <message>
        <source>Do you really want to share unfinished measurement results?</source>
        <translation>Condividere davvero risultati di misura non completati?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Esportazione non riuscita: </translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement? Your current measurement has not yet been saved!</source>
        <translation>Creare davvero una nuova misura? La misura corrente non è ancora stata salvata!</translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement?</source>
        <translation>Creare davvero una nuova misura?</translation>
    </message>
    <message>
        <source>Exporting all measurements to PDF</source>
        <translation>Esportazione di tutte le misure in PDF</translation>
    </message>
    <message>
        <source>Exporting current measurement to PDF</source>
        <translation>Esportazione della misura corrente in PDF</translation>
    </message>
    <message>
        <source>Exporting in format: </source>
        <translation>Esportazione nel formato: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>Esportazione completata correttamente</translation>
    </message>
    <message>
        <source>Export progress: </source>
        <translation>Avanzamento esportazione: </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>PDF-Name</source>
        <translation>Nome PDF</translation>
    </message>
    <message>
        <source>PDF export canceled</source>
        <translation>Esportazione PDF annullata</translation>
    </message>
    <message>
        <source>Type your preferred pdf filename without .pdf suffix</source>
        <translation>Digitare il nome del file PDF desiderato senza l&apos;estensione .pdf</translation>
    </message>
    <message>
        <source>The filename can&apos;t contain any of the following characters:</source>
        <translation>Il nome del file non può contenere nessuno dei seguenti caratteri:</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SignatureDialog</name>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>The picture could not be loaded.</source>
        <translation>Impossibile caricare l&apos;immagine.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The signature could not be taken from the screen.</source>
        <translation>Impossibile acquisire la firma dallo schermo.</translation>
    </message>
    <message>
        <source>Please turn your device to landscape format to create a signature</source>
        <translation>Ruotare il dispositivo in orizzontale per creare una firma</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SkarvethAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapporto</translation>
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
            <numerusform>%n byte ricevuto</numerusform>
            <numerusform>%n byte ricevuti</numerusform>
        </translation>
    </message>
    <message>
        <source>Data packages received/requested: %1/%2</source>
        <translation>Pacchetti dati ricevuti/richiesti: %1/%2</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <source> failed (ERROR: %1).</source>
        <translation> non riuscito (ERRORE: %1).</translation>
    </message>
    <message>
        <source> succeed.</source>
        <translation> riuscito.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TemperatureProfileAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapporto</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TightnessAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapporto</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TimePickerDialog</name>
    <message>
        <source>Set Time</source>
        <translation>Imposta ora</translation>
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
        <translation>Minuti</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::UnitChangeDialog</name>
    <message>
        <source>Change units</source>
        <translation>Cambia unità</translation>
    </message>
    <message>
        <source>Changing unit will reset measurement data.</source>
        <translation>Il cambio di unità azzera i dati di misura.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::WaterQualityAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapporto</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::WizardExpert</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Applet::About</name>
    <message>
        <source>Extended mode enabled!</source>
        <translation>Mode étendu activé !</translation>
    </message>
    <message>
        <source>Project management mode enabled!</source>
        <translation>Mode gestion de projets activé !</translation>
    </message>
    <message>
        <source>Extended mode disabled!
Wrong password!</source>
        <translation>Mode étendu désactivé !
Mot de passe incorrect !</translation>
    </message>
    <message>
        <source>Extended mode disabled!</source>
        <translation>Mode étendu désactivé !</translation>
    </message>
    <message>
        <source>Unlock extended mode</source>
        <translation>Déverrouiller le mode étendu</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Applet title</extracomment>
        <translation>À propos</translation>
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
        <translation>Mentions légales</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Status Log</source>
        <translation>Journal d&apos;état</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Non-responsabilité</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation>Licences tierces</translation>
    </message>
</context>
<context>
    <name>Applet::AirFlow</name>
    <message>
        <source>Air Flow</source>
        <translation>Vitesse d&apos;air</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Please enter valid shape dimensions before proceeding.</source>
        <translation>Veuillez saisir des dimensions valides pour l&apos;objet mesuré avant de continuer.</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Phase de mesure démarrée</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Phase de mesure terminée</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Une erreur s&apos;est produite pendant la phase de mesure. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Débit volumique</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Étape 1 : mise à zéro</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Point zéro</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Veuillez effectuer la mise à zéro tant que l&apos;appareil de mesure n&apos;est soumis à aucune pression</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>Étape 2 : paramètres de mesure</translation>
    </message>
    <message>
        <source>Shape of test object</source>
        <translation>Forme de l&apos;objet mesuré</translation>
    </message>
    <message>
        <source>Diameter [mm]</source>
        <translation>Diamètre [mm]</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Longueur [mm]</translation>
    </message>
    <message>
        <source>Width [mm]</source>
        <translation>Largeur [mm]</translation>
    </message>
    <message>
        <source>Cross section of test object [m²]</source>
        <translation>Section de l&apos;objet mesuré [m²]</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>Étape 3 : démarrer la mesure</translation>
    </message>
    <message>
        <source>Start air flow measurement</source>
        <translation>Démarrer la mesure de vitesse d&apos;air</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>not defined</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>circular</source>
        <translation>circulaire</translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation>rectangulaire</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valeur manquante</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Valeur non valide</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Informations complémentaires</translation>
    </message>
    <message>
        <source>Test shape</source>
        <translation>Forme de l&apos;objet</translation>
    </message>
    <message>
        <source>Cross section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Pitot factor</source>
        <translation>Facteur Pitot</translation>
    </message>
</context>
<context>
    <name>Applet::AirQuality</name>
    <message>
        <source>Indoor Air Quality</source>
        <translation>Qualité d&apos;air intérieur</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Allow calibration</source>
        <translation>Autoriser l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Préchauffage</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Place the sensor in fresh air</source>
        <translation>Placez le capteur à l&apos;air frais</translation>
    </message>
    <message>
        <source>Wait for some seconds</source>
        <translation>Attendez quelques secondes</translation>
    </message>
    <message>
        <source>Press the &quot;Start calibration&quot; button</source>
        <translation>Appuyez sur le bouton « Démarrer l&apos;étalonnage »</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
</context>
<context>
    <name>Applet::AnodeTest</name>
    <message>
        <source>Anode test</source>
        <translation>Test d&apos;anode</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Connection scheme</source>
        <translation>Schéma de raccordement</translation>
    </message>
    <message>
        <source>Make sure the boiler is filled with water. This is the only way to perform an anode test</source>
        <translation>Assurez-vous que le ballon est rempli d&apos;eau. C&apos;est la seule façon d&apos;effectuer un test d&apos;anode</translation>
    </message>
    <message>
        <source>1. Disconnect the connection cable between the anode and the boiler from the connection point</source>
        <translation>1. Débranchez du point de raccordement le câble de liaison entre l&apos;anode et le ballon</translation>
    </message>
    <message>
        <source>2. Clamp the red measuring cable to the anode</source>
        <translation>2. Fixez le câble de mesure rouge sur l&apos;anode</translation>
    </message>
    <message>
        <source>3. Clamp the black measuring cable to the boiler</source>
        <translation>3. Fixez le câble de mesure noir sur le ballon</translation>
    </message>
    <message>
        <source>Anode status display</source>
        <translation>Affichage de l&apos;état de l&apos;anode</translation>
    </message>
    <message>
        <source>Accept anode status</source>
        <translation>Valider l&apos;état de l&apos;anode</translation>
    </message>
    <message>
        <source>Anode OK</source>
        <translation>Anode OK</translation>
    </message>
    <message>
        <source>Anode error</source>
        <translation>Anode défectueuse</translation>
    </message>
</context>
<context>
    <name>Applet::AppletManager</name>
    <message>
        <source>Applet Manager</source>
        <extracomment>Applet title</extracomment>
        <translation>Gestion des applets</translation>
    </message>
</context>
<context>
    <name>Applet::BacterialLoad</name>
    <message>
        <source>Bacterial load</source>
        <translation>Charge bactérienne</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Bacterial load display</source>
        <translation>Affichage charge bactérienne</translation>
    </message>
    <message>
        <source>Switch bacterial load limit</source>
        <translation>Changer la limite de charge bactérienne</translation>
    </message>
    <message>
        <source>Custom command: (starts with &apos;Z_&apos; e.g.: &apos;Z_SV_104&apos;)</source>
        <translation>Commande personnalisée : (commence par &apos;Z_&apos;, p. ex. : &apos;Z_SV_104&apos;)</translation>
    </message>
    <message>
        <source>A command must start with &quot;Z_&quot;.</source>
        <translation>Une commande doit commencer par &quot;Z_&quot;.</translation>
    </message>
    <message>
        <source>A command may only contain printable ASCII characters.</source>
        <translation>Une commande ne peut contenir que des caractères ASCII imprimables.</translation>
    </message>
    <message>
        <source>A command may have at most %1 characters.</source>
        <translation>Une commande peut comporter au maximum %1 caractères.</translation>
    </message>
    <message>
        <source>Commands to the module are offered in service or admin mode only.</source>
        <translation>Les commandes au module ne sont proposées qu&apos;en mode service ou admin.</translation>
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
        <translation>Coordonnées</translation>
    </message>
    <message>
        <source>Contact data saved</source>
        <translation>Coordonnées enregistrées</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Entreprise de service</translation>
    </message>
    <message>
        <source>Customer data</source>
        <translation>Données client</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>Importer/exporter la base de données</translation>
    </message>
</context>
<context>
    <name>Applet::CustomerDbSkarvethApplet</name>
    <message>
        <source>SkarVeth customer database</source>
        <translation>Base clients SkarVeth</translation>
    </message>
    <message>
        <source>%1 customers exported</source>
        <translation>%1 clients exportés</translation>
    </message>
    <message>
        <source>Customer database</source>
        <translation>Base clients</translation>
    </message>
    <message>
        <source>Select customer from list</source>
        <translation>Choisir un client dans la liste</translation>
    </message>
    <message>
        <source>The drive %1 has no memory folder. &quot;New database&quot; creates it there.</source>
        <translation>Le lecteur %1 n&apos;a pas de dossier mémoire. « Nouvelle base » le crée à cet endroit.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Do you want to add new database entry?</source>
        <translation>Voulez-vous ajouter une nouvelle entrée à la base de données ?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Do you want to edit current database entry?</source>
        <translation>Voulez-vous modifier l&apos;entrée actuelle de la base de données ?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Do you want to save new database entry?</source>
        <translation>Voulez-vous enregistrer la nouvelle entrée de la base de données ?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Do you want to overwrite current database entry?</source>
        <translation>Voulez-vous écraser l&apos;entrée actuelle de la base de données ?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Do you want to delete current database entry?</source>
        <translation>Voulez-vous supprimer l&apos;entrée actuelle de la base de données ?</translation>
    </message>
    <message>
        <source>New database</source>
        <translation>Nouvelle base</translation>
    </message>
    <message>
        <source>Du you want to create a new database on devices SD-card? All data will be deleted!</source>
        <translation>Voulez-vous créer une nouvelle base de données sur la carte SD de l&apos;appareil ? Toutes les données seront supprimées !</translation>
    </message>
    <message>
        <source>Customer export</source>
        <translation>Export clients</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>N° installation</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>N° client</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Rue</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>CP</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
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
        <translation>Choisir l&apos;affectation des champs de saisie pour la base de l&apos;appareil</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Do you want to replace the customer database on %1 by the marked customers? The previous database is kept as %2.</source>
        <translation>Voulez-vous remplacer la base clients sur %1 par les clients marqués ? L&apos;ancienne base est conservée sous %2.</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>Aucune mémoire d&apos;appareil de mesure n&apos;est connectée.</translation>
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
        <translation>Données série reçues</translation>
    </message>
    <message>
        <source>Copied log to clipboard</source>
        <translation>Journal copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Detail log</source>
        <translation>Journal détaillé</translation>
    </message>
    <message>
        <source>Input controls</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Data to send</source>
        <translation>Données à envoyer</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Commands to send</source>
        <translation>Commandes à envoyer</translation>
    </message>
    <message>
        <source>Choose command to send</source>
        <translation>Choisir la commande à envoyer</translation>
    </message>
    <message>
        <source>Automatic send time [ms]</source>
        <translation>Intervalle d&apos;envoi auto [ms]</translation>
    </message>
    <message>
        <source>Send automatic active</source>
        <translation>Envoi automatique actif</translation>
    </message>
    <message numerus="yes">
        <source>millisecond(s)</source>
        <translation>
            <numerusform>milliseconde</numerusform>
            <numerusform>millisecondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Applet::DataLogger</name>
    <message>
        <source>Reading description</source>
        <translation>Lecture de la description</translation>
    </message>
    <message>
        <source>Reading measurement values</source>
        <translation>Lecture des valeurs mesurées</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Visualizing data</source>
        <translation>Affichage des données</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Log file import aborted</source>
        <translation>Import du fichier journal annulé</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Enregistreur</translation>
    </message>
    <message>
        <source>Show log info</source>
        <translation>Afficher les infos</translation>
    </message>
    <message>
        <source>Select file directly</source>
        <translation>Choisir le fichier directement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Storing logging process</source>
        <translation>Sauvegarde de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Storing part %1</source>
        <translation>Sauvegarde de la partie %1</translation>
    </message>
    <message>
        <source>Storing successful</source>
        <translation>Sauvegarde réussie</translation>
    </message>
    <message>
        <source>Logging process exists already</source>
        <translation>L&apos;enregistrement existe déjà</translation>
    </message>
    <message>
        <source>Cannot read logging process</source>
        <translation>Impossible de lire l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Cannot create local logging process</source>
        <translation>Impossible de créer l&apos;enregistrement local</translation>
    </message>
    <message>
        <source>Export logging process aborted</source>
        <translation>Export de l&apos;enregistrement annulé</translation>
    </message>
    <message>
        <source>Exporting log as CSV</source>
        <translation>Export de l&apos;enregistrement en CSV</translation>
    </message>
    <message>
        <source>CSV export succesful</source>
        <translation>Export CSV réussi</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importation</translation>
    </message>
    <message>
        <source>Storage path:</source>
        <translation>Chemin de stockage :</translation>
    </message>
    <message>
        <source>No storage detected</source>
        <translation>Aucune mémoire détectée</translation>
    </message>
    <message>
        <source>Storage capacity: %1</source>
        <translation>Capacité mémoire : %1</translation>
    </message>
    <message>
        <source>%1 % free</source>
        <translation>%1 % libre</translation>
    </message>
    <message>
        <source>Select logging process</source>
        <translation>Choisir l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Storage management</source>
        <translation>Gestion de la mémoire</translation>
    </message>
    <message>
        <source>Log info</source>
        <translation>Infos d&apos;enreg.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Use local drive</source>
        <translation>Utiliser le lecteur local</translation>
    </message>
    <message>
        <source>Please choose a log file</source>
        <translation>Veuillez choisir un fichier journal</translation>
    </message>
    <message>
        <source>Log files (*.xml *.XML)</source>
        <translation>Fichiers journaux (*.xml *.XML)</translation>
    </message>
    <message>
        <source>Log file selected</source>
        <translation>Fichier journal sélectionné</translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation>Mode mémoire</translation>
    </message>
    <message>
        <source>QORBs interface</source>
        <translation>Interface QORBs</translation>
    </message>
    <message>
        <source>Skarveth SD card</source>
        <translation>Carte SD Skarveth</translation>
    </message>
    <message>
        <source>Local drive</source>
        <translation>Lecteur local</translation>
    </message>
    <message>
        <source>Loading logging processes%1</source>
        <translation>Chargement des enregistrements%1</translation>
    </message>
    <message>
        <source>Enter date for search</source>
        <translation>Saisir la date à rechercher</translation>
    </message>
    <message>
        <source>Store logging process</source>
        <translation>Sauvegarder l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Do you want to store current selected logging process on harddisk?</source>
        <translation>Voulez-vous sauvegarder l&apos;enregistrement sélectionné sur le disque dur ?</translation>
    </message>
    <message>
        <source>Remove logging process</source>
        <translation>Retirer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Do you want to remove selected logging process?</source>
        <translation>Voulez-vous retirer l&apos;enregistrement sélectionné ?</translation>
    </message>
    <message>
        <source>No logging process selected</source>
        <translation>Aucun enregistrement sélectionné</translation>
    </message>
    <message>
        <source>Cannot write logging process</source>
        <translation>Impossible d&apos;écrire l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Log meta data</source>
        <translation>Métadonnées de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Log duration [hh:mm:ss]</source>
        <translation>Durée d&apos;enreg. [hh:mm:ss]</translation>
    </message>
    <message>
        <source>Log interval [mm:ss]</source>
        <translation>Intervalle d&apos;enreg. [mm:ss]</translation>
    </message>
    <message>
        <source>Log start time</source>
        <translation>Heure de début d&apos;enreg.</translation>
    </message>
    <message>
        <source>Log end time</source>
        <translation>Heure de fin d&apos;enreg.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Du %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>au %1</translation>
    </message>
    <message>
        <source>The log interval of the file (%1 s) is not valid; the chart shows the values %2 s apart.</source>
        <translation>L&apos;intervalle d&apos;enregistrement du fichier (%1 s) n&apos;est pas valide ; le graphique affiche les valeurs espacées de %2 s.</translation>
    </message>
</context>
<context>
    <name>Applet::DataLoggerConfig</name>
    <message>
        <source>Data Logger Config</source>
        <translation>Config. enregistreur</translation>
    </message>
    <message>
        <source>Edit logger configuration for %1</source>
        <translation>Modifier la configuration de l&apos;enregistreur pour %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Maxmum amount of configurations for %1 reached!</source>
        <translation>Nombre maximal de configurations atteint pour %1 !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Configuration enregistrée</translation>
    </message>
    <message>
        <source>The configuration could not be saved.</source>
        <translation>La configuration n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>The configuration could not be removed.</source>
        <translation>La configuration n&apos;a pas pu être retirée.</translation>
    </message>
    <message>
        <source>Do you want to add a new configuration for current selected %1?</source>
        <translation>Voulez-vous ajouter une nouvelle configuration pour le %1 sélectionné ?</translation>
    </message>
    <message>
        <source>Do you want to remove current configuration?</source>
        <translation>Voulez-vous retirer la configuration actuelle ?</translation>
    </message>
    <message>
        <source>Do you want to save current configuration changes?</source>
        <translation>Voulez-vous enregistrer les modifications de la configuration actuelle ?</translation>
    </message>
    <message>
        <source>Do you want to discard current configuration changes? Configuration changes will not be saved!</source>
        <translation>Voulez-vous abandonner les modifications de la configuration actuelle ? Les modifications ne seront pas enregistrées !</translation>
    </message>
    <message>
        <source>Datalogger configuration</source>
        <translation>Configuration de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Select logger configuration</source>
        <translation>Choisir la configuration de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Current selected QORBs sens information</source>
        <translation>Informations sur le QORBs sens sélectionné</translation>
    </message>
    <message>
        <source>Add configuration</source>
        <translation>Ajouter une configuration</translation>
    </message>
    <message>
        <source>Edit configuration</source>
        <translation>Modifier la configuration</translation>
    </message>
    <message>
        <source>Remove configuration</source>
        <translation>Retirer la configuration</translation>
    </message>
    <message>
        <source>Select QORBs sens</source>
        <translation>Choisir le QORBs sens</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>Selected QORBs sens</source>
        <translation>QORBs sens sélectionné</translation>
    </message>
</context>
<context>
    <name>Applet::DataViewSection</name>
    <message>
        <source>Hold</source>
        <translation>Figer</translation>
    </message>
    <message>
        <source>Min / Max</source>
        <translation>Min. / Max.</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceDataView</name>
    <message>
        <source>Read more details...</source>
        <translation>Plus de détails…</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceMemorySkarvethApplet</name>
    <message>
        <source>SkarVeth measurements</source>
        <translation>Mesures SkarVeth</translation>
    </message>
    <message>
        <source>Device memory</source>
        <translation>Mémoire appareil</translation>
    </message>
    <message>
        <source>Import SkarVeth memory content</source>
        <translation>Importer le contenu de la mémoire SkarVeth</translation>
    </message>
    <message>
        <source>Device memory content</source>
        <translation>Contenu mémoire appareil</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory</source>
        <translation>Retirer la mémoire SkarVeth</translation>
    </message>
    <message>
        <source>Do you want to remove current selected SkarVeth memory from local hard disk?</source>
        <translation>Voulez-vous retirer la mémoire SkarVeth sélectionnée du disque dur local ?</translation>
    </message>
    <message>
        <source>Please use a plain folder name without %1.</source>
        <translation>Veuillez utiliser un nom de dossier simple sans %1.</translation>
    </message>
    <message>
        <source>To import SkarVeth memory content from your device storage to local hard drive enter a name for a new local entry or choose existing name to overwrite local SkarVeth content</source>
        <translation>Pour importer le contenu de la mémoire SkarVeth de l&apos;appareil vers le disque dur local, saisissez un nom pour une nouvelle entrée locale ou choisissez un nom existant pour écraser le contenu SkarVeth local</translation>
    </message>
    <message>
        <source>SkarVeth memory name</source>
        <translation>Nom de la mémoire SkarVeth</translation>
    </message>
    <message>
        <source>Select existing names</source>
        <translation>Choisir un nom existant</translation>
    </message>
    <message>
        <source>Choose skarveth memory storage</source>
        <translation>Choisir la mémoire SkarVeth</translation>
    </message>
    <message>
        <source>Reading contents from </source>
        <translation>Lecture du contenu depuis </translation>
    </message>
    <message>
        <source>No stored measurements in %1.</source>
        <translation>Aucune mesure enregistrée dans %1.</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory block</source>
        <translation>Retirer le bloc mémoire SkarVeth</translation>
    </message>
    <message>
        <source>Do you want to remove selected SkarVeth memory block from %1?</source>
        <translation>Voulez-vous retirer le bloc mémoire SkarVeth sélectionné de %1 ?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a folder; it is not removed.</source>
        <translation>« %1 » est un lien, pas un dossier ; il n&apos;est pas retiré.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Le dossier « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be removed completely.</source>
        <translation>Le dossier « %1 » n&apos;a pas pu être entièrement supprimé.</translation>
    </message>
    <message>
        <source>Skarveth device storage</source>
        <translation>Mémoire appareil Skarveth</translation>
    </message>
    <message>
        <source>Please enter a name for the local copy.</source>
        <translation>Veuillez saisir un nom pour la copie locale.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is no plain folder name: please use no %2 and no control characters.</source>
        <translation>Le nom « %1 » n&apos;est pas un nom de dossier simple : n&apos;utilisez ni %2 ni caractères de contrôle.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; must not start or end with a space.</source>
        <translation>Le nom « %1 » ne doit pas commencer ni finir par une espace.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no block folder of the memory.</source>
        <translation>« %1 » n&apos;est pas un dossier de bloc de la mémoire.</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>Aucune mémoire d&apos;appareil de mesure n&apos;est connectée.</translation>
    </message>
    <message>
        <source>The data folder of the program is not known.</source>
        <translation>Le dossier de données du programme est inconnu.</translation>
    </message>
    <message>
        <source>A copy is running already.</source>
        <translation>Une copie est déjà en cours.</translation>
    </message>
    <message>
        <source>The memory could not be copied to &quot;%1&quot;, or it holds nothing to copy.</source>
        <translation>La mémoire n&apos;a pas pu être copiée vers « %1 », ou elle ne contient rien à copier.</translation>
    </message>
    <message>
        <source>The memory was copied to &quot;%1&quot;.</source>
        <translation>La mémoire a été copiée vers « %1 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no local copy.</source>
        <translation>« %1 » n&apos;est pas une copie locale.</translation>
    </message>
    <message>
        <source>No memory is shown.</source>
        <translation>Aucune mémoire n&apos;est affichée.</translation>
    </message>
    <message>
        <source>The measurement &quot;%1&quot; cannot be read.</source>
        <translation>Impossible de lire la mesure « %1 ».</translation>
    </message>
    <message>
        <source>The settling time &quot;%1&quot; of the measurement is not a time of minutes and seconds; it is not marked.</source>
        <translation>Le temps de stabilisation « %1 » de la mesure n&apos;est pas une durée en minutes et secondes ; il n&apos;est pas marqué.</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceSettingsCalibrationBeacon</name>
    <message>
        <source>Searching calibration beacon</source>
        <translation>Recherche de la balise d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Calibration beacon detected</source>
        <translation>Balise d&apos;étalonnage détectée</translation>
    </message>
    <message>
        <source>Initialize uart connection</source>
        <translation>Initialisation de la connexion UART</translation>
    </message>
    <message>
        <source>Initialize calibration beacon</source>
        <translation>Initialisation de la balise d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Transmit calibration data to devices</source>
        <translation>Transmission des données d&apos;étalonnage aux appareils</translation>
    </message>
    <message>
        <source>Stop data transmission</source>
        <translation>Arrêt de la transmission des données</translation>
    </message>
    <message>
        <source>Error detected</source>
        <translation>Erreur détectée</translation>
    </message>
    <message>
        <source>Close uart connection</source>
        <translation>Fermeture de la connexion UART</translation>
    </message>
    <message>
        <source>Calibration beacon for Dorvantix V1</source>
        <translation>Balise d&apos;étalonnage pour Dorvantix V1</translation>
    </message>
    <message>
        <source>Sending identification data</source>
        <translation>Envoi des données d&apos;identification</translation>
    </message>
    <message>
        <source>Sending validation step %1 / %2</source>
        <translation>Envoi de l&apos;étape de validation %1 / %2</translation>
    </message>
    <message>
        <source>Remaining time %1 seconds</source>
        <translation>Temps restant %1 secondes</translation>
    </message>
    <message>
        <source>Validation mode</source>
        <translation>Mode validation</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Be sure that you filled in your calibration data correctly</source>
        <translation>Vérifiez que vos données d&apos;étalonnage sont correctement saisies</translation>
    </message>
    <message>
        <source>Set the Dorvantix V1 into service mode for calibration via calibration beacon</source>
        <translation>Mettre le Dorvantix V1 en mode service pour l&apos;étalonnage via la balise d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Activate scanning for calibration beacon on the devices</source>
        <translation>Activer la recherche de la balise d&apos;étalonnage sur les appareils</translation>
    </message>
    <message>
        <source>Activate transmission of the former entered calibration data via calibration beacon</source>
        <translation>Activer la transmission des données d&apos;étalonnage saisies auparavant via la balise d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Validation wizard</source>
        <translation>Assistant de validation</translation>
    </message>
    <message>
        <source>Set the amount of steps for gas-, pressure- and temperature validation steps</source>
        <translation>Définir le nombre d&apos;étapes de validation gaz, pression et température</translation>
    </message>
    <message>
        <source>Fill the validation values table with your data e.g: gas values step 1 to 5 represent gas values in row 1 to 5</source>
        <translation>Remplir le tableau des valeurs de validation avec vos données, p. ex. : les valeurs de gaz des étapes 1 à 5 figurent dans les lignes 1 à 5</translation>
    </message>
    <message>
        <source>Choose the configurations to send from the table</source>
        <translation>Choisir dans le tableau les configurations à envoyer</translation>
    </message>
    <message>
        <source>Activate the transmission and wait until the data from the table is transmitted</source>
        <translation>Activer la transmission et attendre que les données du tableau soient transmises</translation>
    </message>
    <message>
        <source>Gas validation steps</source>
        <translation>Étapes de validation gaz</translation>
    </message>
    <message>
        <source>Pressure validation steps</source>
        <translation>Étapes de validation pression</translation>
    </message>
    <message>
        <source>Temperature validation steps</source>
        <translation>Étapes de validation température</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Device validation data exported</source>
        <translation>Données de validation exportées</translation>
    </message>
    <message>
        <source>Device validation export failed</source>
        <translation>Échec de l&apos;export des données de validation</translation>
    </message>
    <message>
        <source>Calibration beacon</source>
        <translation>Balise d&apos;étalonnage</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceSettingsSkarvethApplet</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Étalonner</translation>
    </message>
    <message>
        <source>SkarVeth service settings</source>
        <translation>Paramètres de service SkarVeth</translation>
    </message>
    <message>
        <source>Entered service address exceeds max possible length!</source>
        <translation>L&apos;adresse de service saisie dépasse la longueur maximale possible !</translation>
    </message>
    <message>
        <source>Entered service address has too much lines!</source>
        <translation>L&apos;adresse de service saisie comporte trop de lignes !</translation>
    </message>
    <message>
        <source>The service password key is not configured on this computer.</source>
        <translation>La clé du mot de passe de service n&apos;est pas configurée sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds before the next try.</source>
        <translation>Veuillez attendre %1 secondes avant le prochain essai.</translation>
    </message>
    <message>
        <source>Enter valid user password</source>
        <translation>Saisir un mot de passe utilisateur valide</translation>
    </message>
    <message>
        <source>Enter valid service identification numbers</source>
        <translation>Saisir des numéros d&apos;identification de service valides</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Calibration settings</source>
        <translation>Paramètres d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Service address export successful</source>
        <translation>Export de l&apos;adresse de service réussi</translation>
    </message>
    <message>
        <source>Service address export failed</source>
        <translation>Échec de l&apos;export de l&apos;adresse de service</translation>
    </message>
    <message>
        <source>Service date export successful</source>
        <translation>Export de la date de service réussi</translation>
    </message>
    <message>
        <source>Service date export failed</source>
        <translation>Échec de l&apos;export de la date de service</translation>
    </message>
    <message>
        <source>Calibration settings export successful</source>
        <translation>Export des paramètres d&apos;étalonnage réussi</translation>
    </message>
    <message>
        <source>Calibration settings export failed</source>
        <translation>Échec de l&apos;export des paramètres d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Service address</source>
        <translation>Adresse de service</translation>
    </message>
    <message>
        <source>Enter valid address for service point</source>
        <translation>Saisir une adresse valide pour le point de service</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Device calibration</source>
        <translation>Étalonnage de l&apos;appareil</translation>
    </message>
    <message>
        <source>Choose device type</source>
        <translation>Choisir le type d&apos;appareil</translation>
    </message>
    <message>
        <source>Service place and date</source>
        <translation>Lieu et date du service</translation>
    </message>
    <message>
        <source>User ID (initials)</source>
        <translation>ID utilisateur (initiales)</translation>
    </message>
    <message>
        <source>Change data</source>
        <translation>Modifier les données</translation>
    </message>
    <message>
        <source>Gas calibration</source>
        <translation>Étalonnage gaz</translation>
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
        <translation>CO haut</translation>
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
        <translation>Étalonnage pression</translation>
    </message>
    <message>
        <source>Temperature calibration</source>
        <translation>Étalonnage température</translation>
    </message>
    <message>
        <source>SkarVeth device settings</source>
        <translation>Paramètres de l&apos;appareil SkarVeth</translation>
    </message>
    <message>
        <source>A user fuel name must not contain &quot;;&quot;, &quot;$&quot; or a line break.</source>
        <translation>Le nom d&apos;un combustible utilisateur ne doit contenir ni &quot;;&quot;, ni &quot;$&quot;, ni saut de ligne.</translation>
    </message>
    <message>
        <source>Entered printer address exceeds max possible length!</source>
        <translation>L&apos;adresse d&apos;impression saisie dépasse la longueur maximale possible !</translation>
    </message>
    <message>
        <source>Entered printer address has too much lines!</source>
        <translation>L&apos;adresse d&apos;impression saisie comporte trop de lignes !</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Paramètres de l&apos;appareil</translation>
    </message>
    <message>
        <source>Printer address export successful</source>
        <translation>Export de l&apos;adresse d&apos;impression réussi</translation>
    </message>
    <message>
        <source>Printer address export failed</source>
        <translation>Échec de l&apos;export de l&apos;adresse d&apos;impression</translation>
    </message>
    <message>
        <source>User fuels export successful</source>
        <translation>Export des combustibles utilisateur réussi</translation>
    </message>
    <message>
        <source>User fuels export failed</source>
        <translation>Échec de l&apos;export des combustibles utilisateur</translation>
    </message>
    <message>
        <source>Printer address</source>
        <translation>Adresse d&apos;impression</translation>
    </message>
    <message>
        <source>Enter valid address for printer output</source>
        <translation>Saisir une adresse valide pour l&apos;impression</translation>
    </message>
    <message>
        <source>User fuels</source>
        <translation>Combustibles utilisateur</translation>
    </message>
    <message>
        <source>Choose user fuel to modify</source>
        <translation>Choisir le combustible utilisateur à modifier</translation>
    </message>
    <message>
        <source>User fuel name</source>
        <translation>Nom du combustible utilisateur</translation>
    </message>
    <message>
        <source>user fuel will be deleted</source>
        <translation>le combustible utilisateur sera supprimé</translation>
    </message>
    <message>
        <source>User fuel type</source>
        <translation>Type de combustible utilisateur</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Saisir un nombre</translation>
    </message>
    <message>
        <source>Exports cannot be stored in the program folder. Please choose another folder.</source>
        <translation>Les exports ne peuvent pas être enregistrés dans le dossier du programme. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>Please check format: %1 lines with max %2 characters</source>
        <translation>Veuillez vérifier le format : %1 lignes de %2 caractères max.</translation>
    </message>
    <message>
        <source>The characters &quot;;&quot; and &quot;$&quot; cannot be sent to the device.</source>
        <translation>Les caractères &quot;;&quot; et &quot;$&quot; ne peuvent pas être envoyés à l&apos;appareil.</translation>
    </message>
    <message>
        <source>Too many characters entered in line %1!</source>
        <translation>Trop de caractères saisis à la ligne %1 !</translation>
    </message>
    <message>
        <source>Please choose a location to store device setting</source>
        <translation>Veuillez choisir un emplacement pour enregistrer le paramètre de l&apos;appareil</translation>
    </message>
    <message>
        <source>New settings transmitted successfully</source>
        <translation>Nouveaux paramètres transmis avec succès</translation>
    </message>
    <message>
        <source>Transmission failed, please try again!</source>
        <translation>Échec de la transmission, veuillez réessayer !</translation>
    </message>
    <message>
        <source>Connection to device lost. Please reconnect to device and try again!</source>
        <translation>Connexion à l&apos;appareil perdue. Veuillez reconnecter l&apos;appareil et réessayer !</translation>
    </message>
    <message>
        <source>Enter your service identification numbers and user password.
Service place number has 5 digits.
User id consists of your initial letters.</source>
        <translation>Saisissez vos numéros d&apos;identification de service et votre mot de passe utilisateur.
Le numéro du point de service comporte 5 chiffres.
L&apos;ID utilisateur se compose de vos initiales.</translation>
    </message>
    <message>
        <source>PW (10 signs)</source>
        <translation>MdP (10 caractères)</translation>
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
        <translation>Mise à jour firmware%1</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Mise à jour du firmware réussie</translation>
    </message>
    <message>
        <source>The firmware transmission process has successfully finished!</source>
        <translation>La transmission du firmware s&apos;est terminée avec succès !</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Débranchez votre %1 du PC sur lequel ce logiciel est exécuté</translation>
    </message>
    <message>
        <source>Shutdown and restart your %1 to finish firmware update on the device</source>
        <translation>Éteignez puis rallumez votre %1 pour terminer la mise à jour du firmware sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Make factory settings after the firmware update to activate the new features</source>
        <translation>Après la mise à jour du firmware, rétablissez les réglages d&apos;usine pour activer les nouvelles fonctions</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Une erreur s&apos;est produite pendant la mise à jour du firmware</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Veuillez réessayer</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Erreur de connexion avec %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Une erreur de connexion s&apos;est produite avant le début de la mise à jour du firmware</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Veuillez recommencer depuis le début</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>Aucun %1 trouvé.</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation>Assurez-vous que le câble USB est branché en haut du %1.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Veuillez utiliser le câble USB d&apos;origine (bleu acier).</translation>
    </message>
    <message>
        <source>If you want to select %1 storage manually click &quot;Ok&quot; else click &quot;Cancel&quot; and proceed with step 1.</source>
        <translation>Si vous voulez choisir vous-même la mémoire du %1, cliquez sur &quot;OK&quot;, sinon cliquez sur &quot;Annuler&quot; et passez à l&apos;étape 1.</translation>
    </message>
    <message>
        <source>Confirm the storage</source>
        <translation>Confirmer la mémoire</translation>
    </message>
    <message>
        <source>The drive %1 does not look like the storage of your %2: it holds no &quot;MEMORY&quot; folder.</source>
        <translation>Le lecteur %1 ne semble pas être la mémoire de votre %2 : il ne contient pas de dossier &quot;MEMORY&quot;.</translation>
    </message>
    <message>
        <source>Copy the firmware package onto this drive only if it is the storage of your %1. Click &quot;Ok&quot; to use it, &quot;Cancel&quot; to choose the storage yourself.</source>
        <translation>Ne copiez le paquet firmware sur ce lecteur que s&apos;il s&apos;agit de la mémoire de votre %1. Cliquez sur &quot;OK&quot; pour l&apos;utiliser, sur &quot;Annuler&quot; pour choisir vous-même la mémoire.</translation>
    </message>
    <message>
        <source>Please select %1 storage path</source>
        <translation>Veuillez choisir le chemin de la mémoire du %1</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Fichier firmware sélectionné</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Étape 1</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Connectez votre %1 à votre PC</translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation>Allumez votre %1</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Connectez votre %1 au PC sur lequel ce logiciel est exécuté à l&apos;aide d&apos;un câble USB de type C</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Attendez quelques secondes que le système d&apos;exploitation ait configuré votre %1 connecté</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Étape 2</translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation>Lancer la mise à jour</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Choisissez la version de firmware souhaitée</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Lancez la mise à jour avec le bouton « Démarrer la mise à jour »</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>Please choose a firmware package file</source>
        <translation>Veuillez choisir un fichier de paquet firmware</translation>
    </message>
    <message>
        <source>Firmware package file selected</source>
        <translation>Fichier de paquet firmware sélectionné</translation>
    </message>
    <message>
        <source>Firmware package selected</source>
        <translation>Paquet firmware sélectionné</translation>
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
        <translation>Mise à jour firmware%1</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Passez votre %1 en mode mise à jour</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Connectez votre %1 à votre PC</translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation>Éteignez votre %1</translation>
    </message>
    <message>
        <source>Press and hold the menu/enter key of your %1</source>
        <translation>Maintenez appuyée la touche Menu/Entrée de votre %1</translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press shortly the power key to start your %1 in update mode</source>
        <translation>Tout en maintenant la touche droite de votre %1, appuyez brièvement sur la touche Marche/Arrêt pour démarrer votre %1 en mode mise à jour</translation>
    </message>
    <message>
        <source>When your %1 shows &quot;USB&quot; on the display you successfully started your %1 in update mode</source>
        <translation>Lorsque votre %1 affiche &quot;USB&quot; à l&apos;écran, votre %1 a bien démarré en mode mise à jour</translation>
    </message>
    <message>
        <source>When your %1 does NOT show &quot;USB&quot; on display, please redo the steps above</source>
        <translation>Si votre %1 n&apos;affiche PAS &quot;USB&quot; à l&apos;écran, veuillez répéter les étapes ci-dessus</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the bottom of the %1.</source>
        <translation>Assurez-vous que le câble USB est branché en bas du %1.</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using a MINI USB cable</source>
        <translation>Connectez votre %1 au PC sur lequel ce logiciel est exécuté à l&apos;aide d&apos;un câble MINI USB</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Attendez quelques secondes que le système d&apos;exploitation ait configuré votre %1 connecté</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>Aucun %1 trouvé.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Veuillez utiliser le câble USB d&apos;origine (bleu acier).</translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation>Veuillez répéter l&apos;étape 2.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Mise à jour du firmware réussie</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>La mise à jour du firmware s&apos;est terminée avec succès !</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Débranchez votre %1 du PC sur lequel ce logiciel est exécuté</translation>
    </message>
    <message>
        <source>Please press the power key for more than three seconds to power off your %1</source>
        <translation>Appuyez sur la touche Marche/Arrêt pendant plus de trois secondes pour éteindre votre %1</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Une erreur s&apos;est produite pendant la mise à jour du firmware</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Veuillez réessayer</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Erreur de connexion avec %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Une erreur de connexion s&apos;est produite avant le début de la mise à jour du firmware</translation>
    </message>
    <message>
        <source>Please press power key for more than three seconds to power off your %1</source>
        <translation>Appuyez sur la touche Marche/Arrêt pendant plus de trois secondes pour éteindre votre %1</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Veuillez recommencer depuis le début</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateM6150</name>
    <message>
        <source>Firmware Update SkarVeth</source>
        <translation>Mise à jour firmware SkarVeth</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateQorbsDevice</name>
    <message>
        <source>%1QORBs®%2device</source>
        <translation>%1QORBs®%2appareil</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Connectez votre %1 à votre PC</translation>
    </message>
    <message>
        <source>Use the QORBs QL23 Logger together with your %1</source>
        <translation>Utilisez l&apos;enregistreur QORBs QL23 avec votre %1</translation>
    </message>
    <message>
        <source>Make sure that the QORBs interface containing USB port is plugged in at the bottom of the %1.</source>
        <translation>Assurez-vous que l&apos;interface QORBs avec port USB est branchée en bas du %1.</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Connectez votre %1 au PC sur lequel ce logiciel est exécuté à l&apos;aide d&apos;un câble USB de type C</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Attendez quelques secondes que le système d&apos;exploitation ait configuré votre %1 connecté</translation>
    </message>
    <message>
        <source>Firmware Update%1</source>
        <translation>Mise à jour firmware%1</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Passez votre %1 en mode mise à jour</translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation>Éteignez votre %1</translation>
    </message>
    <message>
        <source>Press and hold the right key (enter key) of your %1</source>
        <translation>Maintenez appuyée la touche droite (touche Entrée) de votre %1</translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press the left key (back key) to start your %1 in update mode</source>
        <translation>Tout en maintenant la touche droite de votre %1, appuyez sur la touche gauche (touche Retour) pour démarrer votre %1 en mode mise à jour</translation>
    </message>
    <message>
        <source>When your %1 shows a white screen which doesn&apos;t change, you successfully started your %1 in update mode</source>
        <translation>Lorsque votre %1 affiche un écran blanc qui ne change pas, votre %1 a bien démarré en mode mise à jour</translation>
    </message>
    <message>
        <source>When your %1 does NOT show a static white screen, please redo the steps above</source>
        <translation>Si votre %1 n&apos;affiche PAS un écran blanc fixe, veuillez répéter les étapes ci-dessus</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>Aucun %1 trouvé.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Veuillez utiliser le câble USB d&apos;origine (bleu acier).</translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation>Veuillez répéter l&apos;étape 2.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Mise à jour du firmware réussie</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>La mise à jour du firmware s&apos;est terminée avec succès !</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Débranchez votre %1 du PC sur lequel ce logiciel est exécuté</translation>
    </message>
    <message>
        <source>Please press the left key (back key) for more than three seconds to power off your %1</source>
        <translation>Appuyez sur la touche gauche (touche Retour) pendant plus de trois secondes pour éteindre votre %1</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Une erreur s&apos;est produite pendant la mise à jour du firmware</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Veuillez réessayer</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Erreur de connexion avec %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Une erreur de connexion s&apos;est produite avant le début de la mise à jour du firmware</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Veuillez recommencer depuis le début</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateQorbsModule</name>
    <message>
        <source>Firmware Update</source>
        <translation>Mise à jour firmware</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Fichier firmware sélectionné</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please choose a firmware file first.</source>
        <translation>Veuillez d&apos;abord choisir un fichier firmware.</translation>
    </message>
    <message>
        <source>Selected firmware version already installed.</source>
        <translation>La version de firmware sélectionnée est déjà installée.</translation>
    </message>
    <message>
        <source>Firmware update started!</source>
        <translation>Mise à jour firmware démarrée !</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Mise à jour du firmware réussie</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>La mise à jour du firmware s&apos;est terminée avec succès !</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Une erreur s&apos;est produite pendant la mise à jour du firmware</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Firmware update timed out.</source>
        <translation>Délai dépassé pour la mise à jour du firmware.</translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation>Veuillez choisir un fichier firmware</translation>
    </message>
    <message>
        <source>Firmware files</source>
        <translation>Fichiers firmware</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Infos appareil</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Connect to your QORBs module measurement device</source>
        <translation>Connectez votre appareil de mesure à module QORBs</translation>
    </message>
    <message>
        <source>When connected, you will see detailed information about your connected device</source>
        <translation>Une fois connecté, vous verrez des informations détaillées sur votre appareil connecté</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Choisissez la version de firmware souhaitée</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Lancez la mise à jour avec le bouton « Démarrer la mise à jour »</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>Fetch new versions</source>
        <translation>Vérifier les versions</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Charger depuis un fichier</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateTools</name>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Fetch new versions</source>
        <translation>Vérifier les versions</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Charger depuis un fichier</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Étape %1</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Fichier firmware sélectionné</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation>Lancer la mise à jour</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Choisissez la version de firmware souhaitée</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Lancez la mise à jour avec le bouton « Démarrer la mise à jour »</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation>Veuillez choisir un fichier firmware</translation>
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
        <translation>Mise à jour du firmware%1
module BLE</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Connectez votre %1 à votre PC</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Passez votre %1 en mode mise à jour</translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation>Allumez votre %1</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Connectez votre %1 au PC sur lequel ce logiciel est exécuté à l&apos;aide d&apos;un câble USB de type C</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Attendez quelques secondes que le système d&apos;exploitation ait configuré votre %1 connecté</translation>
    </message>
    <message>
        <source>Navigate to Menu Settings -&gt; Bluetooth-Smart %1</source>
        <translation>Ouvrez le menu Paramètres -&gt; Bluetooth-Smart %1</translation>
    </message>
    <message>
        <source>Activate menu point &quot;Bluetooth firmwareupdate&quot;</source>
        <translation>Activez l&apos;option de menu &quot;Bluetooth firmwareupdate&quot;</translation>
    </message>
    <message>
        <source>When your %1 shows a static screen with update information you can start over</source>
        <translation>Lorsque votre %1 affiche un écran fixe avec des informations de mise à jour, vous pouvez continuer</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>Aucun %1 trouvé.</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation>Assurez-vous que le câble USB est branché en haut du %1.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Veuillez utiliser le câble USB d&apos;origine (bleu acier).</translation>
    </message>
    <message>
        <source>Please redo step 1.</source>
        <translation>Veuillez répéter l&apos;étape 1.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Mise à jour du firmware réussie</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>La mise à jour du firmware s&apos;est terminée avec succès !</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Débranchez votre %1 du PC sur lequel ce logiciel est exécuté</translation>
    </message>
    <message>
        <source>Toggle checkbox &quot;Bluetooth SMART active&quot; on your %1 and wait until &quot;FW-W&quot; is displayed</source>
        <translation>Basculez la case &quot;Bluetooth SMART active&quot; sur votre %1 et attendez que &quot;FW-W&quot; s&apos;affiche</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Une erreur s&apos;est produite pendant la mise à jour du firmware</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Veuillez réessayer</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Erreur de connexion avec %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Une erreur de connexion s&apos;est produite avant le début de la mise à jour du firmware</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Veuillez recommencer depuis le début</translation>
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
        <translation>Données</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Step 1: Connect hoses</source>
        <translation>Étape 1 : raccorder les tuyaux</translation>
    </message>
    <message>
        <source>Connect the capillary hoses to the QORBs sens</source>
        <translation>Raccordez les tuyaux capillaires au QORBs sens</translation>
    </message>
    <message>
        <source>Blue hose on positive pressure connection</source>
        <translation>tuyau bleu sur le raccord de pression positive</translation>
    </message>
    <message>
        <source>white hose on negative pressure connection</source>
        <translation>tuyau blanc sur le raccord de pression négative</translation>
    </message>
    <message>
        <source>Step 2: Lay hoses</source>
        <translation>Étape 2 : poser les tuyaux</translation>
    </message>
    <message>
        <source>Lay the white capillary hose (negative) through the window seal or door rebate to the outside</source>
        <translation>Faites passer le tuyau capillaire blanc (négatif) vers l&apos;extérieur par le joint de fenêtre ou la feuillure de porte</translation>
    </message>
    <message>
        <source>Leave the blue capillary tube in the installation room</source>
        <translation>Laissez le tuyau capillaire bleu dans le local d&apos;installation</translation>
    </message>
    <message>
        <source>Step 3: Set Zero point</source>
        <translation>Étape 3 : mise à zéro</translation>
    </message>
    <message>
        <source>Please set the zero point when the window / door is open</source>
        <translation>Veuillez effectuer la mise à zéro avec la fenêtre / porte ouverte</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Point zéro</translation>
    </message>
    <message>
        <source>Step 4: Start measurement</source>
        <translation>Étape 4 : démarrer la mesure</translation>
    </message>
    <message>
        <source>Switch on the fireplace and exhaust air system (maximum output) and open the window / door</source>
        <translation>Mettez en marche l&apos;appareil à combustion et l&apos;extraction d&apos;air (puissance maximale), puis ouvrez la fenêtre / porte</translation>
    </message>
    <message>
        <source>Measurement procedure for 5 minutes</source>
        <translation>Déroulement de la mesure sur 5 minutes</translation>
    </message>
    <message>
        <source>30 seconds with the window / door open (= zero line)</source>
        <translation>30 secondes avec la fenêtre / porte ouverte (= ligne zéro)</translation>
    </message>
    <message>
        <source>30 seconds with the window / door closed</source>
        <translation>30 secondes avec la fenêtre / porte fermée</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Phase de mesure démarrée</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Phase de mesure terminée</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Une erreur s&apos;est produite pendant la phase de mesure. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Measurement time reached</source>
        <translation>Durée de mesure atteinte</translation>
    </message>
    <message>
        <source>Do you want to stop current measurement?</source>
        <translation>Voulez-vous arrêter la mesure en cours ?</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Durée de mesure</translation>
    </message>
    <message>
        <source>Minimum pressure</source>
        <translation>Pression minimale</translation>
    </message>
    <message>
        <source>Maximum pressure</source>
        <translation>Pression maximale</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valeur manquante</translation>
    </message>
</context>
<context>
    <name>Applet::GasLeakage</name>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>Détection fuites gaz</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Sensor overloaded</source>
        <translation>Capteur saturé</translation>
    </message>
    <message>
        <source>Gas sensor is overloaded. For restarting the sensor, please do the following steps:</source>
        <translation>Le capteur de gaz est saturé. Pour redémarrer le capteur, procédez comme suit :</translation>
    </message>
    <message>
        <source>Take the sensor to fresh air and wait for some seconds.</source>
        <translation>Placez le capteur à l&apos;air frais et attendez quelques secondes.</translation>
    </message>
    <message>
        <source>Press and release the &quot;Power&quot; button of your measurement device and wait for the sensor to restart.</source>
        <translation>Appuyez brièvement sur la touche &quot;Power&quot; de votre appareil de mesure et attendez que le capteur redémarre.</translation>
    </message>
    <message>
        <source>Warning: Pressing the &quot;Power&quot; button of your measurement device while your sensor is still exposed to gas can cause sensor damage.</source>
        <translation>Avertissement : appuyer sur la touche &quot;Power&quot; de votre appareil de mesure alors que le capteur est encore exposé au gaz peut endommager le capteur.</translation>
    </message>
</context>
<context>
    <name>Applet::GenericData</name>
    <message>
        <source>Generic</source>
        <translation>Générique</translation>
    </message>
</context>
<context>
    <name>Applet::Humidity</name>
    <message>
        <source>Humidity</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valeur manquante</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Valeur non valide</translation>
    </message>
</context>
<context>
    <name>Applet::HydraulicBalancing</name>
    <message>
        <source>Enter name of local SkarVeth memory (e.g. device serial)</source>
        <translation>Saisir le nom de la mémoire SkarVeth locale (p. ex. n° de série de l&apos;appareil)</translation>
    </message>
    <message>
        <source>Hydraulic Balancing</source>
        <extracomment>Applet title</extracomment>
        <translation>Équilibrage hydraulique</translation>
    </message>
    <message>
        <source>Close the bypass on the measurement device by turning the wheel to the right</source>
        <translation>Fermez le by-pass de l&apos;appareil de mesure en tournant la molette vers la droite</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Phase de mesure démarrée</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Phase de mesure terminée</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Une erreur s&apos;est produite pendant la phase de mesure. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Negative pressure difference</source>
        <translation>Pression différentielle négative</translation>
    </message>
    <message>
        <source>Have the measuring hoses been correctly connected to the system and measuring device?</source>
        <translation>Les tuyaux de mesure sont-ils correctement raccordés à l&apos;installation et à l&apos;appareil de mesure ?</translation>
    </message>
    <message>
        <source>Is the valve flowing correctly?</source>
        <translation>Le sens d&apos;écoulement dans la vanne est-il correct ?</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Étape 1</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>Paramètres de mesure</translation>
    </message>
    <message>
        <source>The valve catalogue holds sample values, not the manufacturers&apos; figures. Check the Kvs value against the data sheet of the valve.</source>
        <translation>Le catalogue de vannes contient des valeurs d&apos;exemple, pas les données des fabricants. Vérifiez la valeur Kvs à l&apos;aide de la fiche technique de la vanne.</translation>
    </message>
    <message>
        <source>Select valve manufacturer</source>
        <translation>Choisir le fabricant de la vanne</translation>
    </message>
    <message>
        <source>Select valve type</source>
        <translation>Choisir le type de vanne</translation>
    </message>
    <message>
        <source>Select valve design</source>
        <translation>Choisir la version de vanne</translation>
    </message>
    <message>
        <source>Kvs value for flow measurement</source>
        <extracomment>Kvs = flow factor. Don&apos;t change until absolutely sure.</extracomment>
        <translation>Valeur Kvs pour la mesure de débit</translation>
    </message>
    <message>
        <source>Minimum differential pressure [kPa]</source>
        <translation>Pression différentielle minimale [kPa]</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Étape 2</translation>
    </message>
    <message>
        <source>Connect measurement device to system</source>
        <translation>Raccorder l&apos;appareil de mesure à l&apos;installation</translation>
    </message>
    <message>
        <source>Connect measurement device with system you want to test</source>
        <translation>Raccordez l&apos;appareil de mesure à l&apos;installation à contrôler</translation>
    </message>
    <message>
        <source>Step 3</source>
        <extracomment>Vent = Remove air from system</extracomment>
        <translation>Étape 3</translation>
    </message>
    <message>
        <source>Vent the pressure system</source>
        <translation>Purger le circuit sous pression</translation>
    </message>
    <message>
        <source>Open the bypass on the measurement device by turning the wheel to the left</source>
        <translation>Ouvrez le by-pass de l&apos;appareil de mesure en tournant la molette vers la gauche</translation>
    </message>
    <message>
        <source>Wait until the connecting hoses are vented</source>
        <translation>Attendez que les tuyaux de raccordement soient purgés</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>Étape 4</translation>
    </message>
    <message>
        <source>Set Zero Point</source>
        <translation>Mise à zéro</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Point zéro</translation>
    </message>
    <message>
        <source>Please set the zero point while bypass is opened</source>
        <translation>Veuillez effectuer la mise à zéro avec le by-pass ouvert</translation>
    </message>
    <message>
        <source>Step 5</source>
        <translation>Étape 5</translation>
    </message>
    <message>
        <source>Close bypass on measurement device</source>
        <translation>Fermer le by-pass de l&apos;appareil de mesure</translation>
    </message>
    <message>
        <source>Start the measurement</source>
        <translation>Démarrez la mesure</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Open all consumers</source>
        <translation>Ouvrir tous les émetteurs</translation>
    </message>
    <message>
        <source>Set the pump to proportional mode</source>
        <translation>Régler la pompe en mode pression proportionnelle</translation>
    </message>
    <message>
        <source>Preset all valves to a theoretical pressure loss of 10 kPa</source>
        <translation>Prérégler toutes les vannes sur une perte de charge théorique de 10 kPa</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Valve settings</source>
        <translation>Réglages des vannes</translation>
    </message>
    <message>
        <source>Modify valve setting for correct flow measurement</source>
        <translation>Modifier le réglage de la vanne pour une mesure de débit correcte</translation>
    </message>
    <message>
        <source>Current valve setting</source>
        <translation>Réglage actuel de la vanne</translation>
    </message>
    <message>
        <source>Current Kv value from valve setting</source>
        <translation>Valeur Kv actuelle selon le réglage de la vanne</translation>
    </message>
    <message>
        <source>Start balancing by adjusting the flow of the valve</source>
        <translation>Commencez l&apos;équilibrage en réglant le débit de la vanne</translation>
    </message>
    <message>
        <source>Stop measurement when flow value is correct</source>
        <translation>Arrêtez la mesure lorsque le débit est correct</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Valve adjustment results</source>
        <translation>Résultats du réglage de la vanne</translation>
    </message>
    <message>
        <source>Enter results of valve adjustment</source>
        <translation>Saisir les résultats du réglage de la vanne</translation>
    </message>
    <message>
        <source>Manual volume flow</source>
        <translation>Débit volumique manuel</translation>
    </message>
    <message>
        <source>Enter volume flow in [m³/h]</source>
        <translation>Saisir le débit volumique en [m³/h]</translation>
    </message>
    <message>
        <source>Kvs value not valid</source>
        <translation>Valeur Kvs non valide</translation>
    </message>
    <message>
        <source>Please set a valid Kvs value before proceeding. Value must be greater than 0.</source>
        <translation>Veuillez définir une valeur Kvs valide avant de continuer. La valeur doit être supérieure à 0.</translation>
    </message>
    <message>
        <source>The valve catalogue could not be read: no valve can be chosen. Enter the Kvs value of the valve by hand.</source>
        <translation>Le catalogue de vannes n&apos;a pas pu être lu : aucune vanne ne peut être choisie. Saisissez manuellement la valeur Kvs de la vanne.</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Aucune sélection</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valeur manquante</translation>
    </message>
    <message>
        <source>Valve description</source>
        <translation>Description de la vanne</translation>
    </message>
    <message>
        <source>Manual flow value</source>
        <translation>Débit manuel</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Kvs value</source>
        <translation>Valeur Kvs</translation>
    </message>
    <message>
        <source>Min diff. pressure</source>
        <translation>Pression diff. min.</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Réglage</translation>
    </message>
</context>
<context>
    <name>Applet::HygieneFlushing</name>
    <message>
        <source>Hygiene Flushing</source>
        <translation>Rinçage hygiénique</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Enter a number greater than 0</source>
        <translation>Saisissez un nombre supérieur à 0</translation>
    </message>
    <message>
        <source>Step 1: Measurement settings</source>
        <translation>Étape 1 : paramètres de mesure</translation>
    </message>
    <message>
        <source>Water line type</source>
        <translation>Type de conduite d&apos;eau</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Mode de mesure</translation>
    </message>
    <message>
        <source>Maximum measurement volume [l]</source>
        <translation>Volume de mesure maximal [l]</translation>
    </message>
    <message>
        <source>Maximum measurement duration [s]</source>
        <translation>Durée de mesure maximale [s]</translation>
    </message>
    <message>
        <source>Temperature range for constancy [K]</source>
        <translation>Plage de température de stabilité [K]</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>Étape 2 : démarrer la mesure</translation>
    </message>
    <message>
        <source>Start hygiene flushing</source>
        <translation>Démarrer le rinçage hygiénique</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>Volume de mesure atteint</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement volume has been reached</source>
        <translation>La mesure a été arrêtée car le volume de mesure saisi a été atteint</translation>
    </message>
    <message>
        <source>Measurement duration reached</source>
        <translation>Durée de mesure atteinte</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement duration has been reached</source>
        <translation>La mesure a été arrêtée car la durée de mesure saisie a été atteinte</translation>
    </message>
    <message>
        <source>Temperature constancy reached</source>
        <translation>Stabilité de température atteinte</translation>
    </message>
    <message>
        <source>Temperature constancy has been reached. Do you want to finish the measurement?</source>
        <translation>La stabilité de température a été atteinte. Voulez-vous terminer la mesure ?</translation>
    </message>
    <message>
        <source>Measurement is invalid because valid volume cannot be determinated</source>
        <translation>La mesure n&apos;est pas valide car aucun volume valide ne peut être déterminé</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Débit volumique</translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation>EFS (eau froide sanitaire)</translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation>ECS (eau chaude sanitaire)</translation>
    </message>
    <message>
        <source>NPW (non-potable water)</source>
        <translation>ENP (eau non potable)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Temperature constancy</source>
        <translation>Stabilité de température</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Informations complémentaires</translation>
    </message>
    <message>
        <source>Maximum volume</source>
        <translation>Volume maximal</translation>
    </message>
    <message>
        <source>Maximum duration</source>
        <translation>Durée maximale</translation>
    </message>
    <message>
        <source>Maximum temperature difference</source>
        <translation>Écart de température maximal</translation>
    </message>
</context>
<context>
    <name>Applet::LeakageRate</name>
    <message>
        <source>Leakage Rate Test</source>
        <translation>Mesure débit de fuite</translation>
    </message>
    <message>
        <source>Start process</source>
        <translation>Démarrer l&apos;opération</translation>
    </message>
    <message>
        <source>Confirm changes</source>
        <translation>Confirmer les modifications</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>Arrêter la mesure</translation>
    </message>
    <message>
        <source>Assume volume</source>
        <translation>Valider le volume</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Abandonner les modifications</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>Annuler la mesure</translation>
    </message>
    <message>
        <source>Restart measurement</source>
        <translation>Redémarrer la mesure</translation>
    </message>
    <message>
        <source>Enter your reference volume</source>
        <translation>Saisissez votre volume de référence</translation>
    </message>
    <message>
        <source>Change the line volume by removing the reference volume (carefully pull the syringe) and confirm</source>
        <translation>Modifier le volume de la conduite en prélevant le volume de référence (tirer doucement la seringue) et confirmer</translation>
    </message>
    <message>
        <source>Wait for compensation time</source>
        <translation>Attendre le temps de compensation</translation>
    </message>
    <message>
        <source>Accept measurement or restart</source>
        <translation>Valider la mesure ou redémarrer</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>For correct measurement a valid line volume is needed!</source>
        <translation>Une mesure correcte nécessite un volume de conduite valide !</translation>
    </message>
    <message>
        <source>Stabilization phase started</source>
        <translation>Phase de stabilisation démarrée</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Phase de mesure démarrée</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Phase de mesure terminée</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>Une erreur s&apos;est produite pendant la phase de stabilisation. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Une erreur s&apos;est produite pendant la phase de mesure. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Volume determination ended</source>
        <translation>Détermination du volume terminée</translation>
    </message>
    <message>
        <source>Volume determination is not possible! Pressure difference is too low.</source>
        <translation>Détermination du volume impossible ! L&apos;écart de pression est trop faible.</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Volume determination</source>
        <translation>Détermination du volume</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Start pressure [hPa]</source>
        <translation>Pression initiale [hPa]</translation>
    </message>
    <message>
        <source>End pressure [hPa]</source>
        <translation>Pression finale [hPa]</translation>
    </message>
    <message>
        <source>Determined gas line volume [l]</source>
        <translation>Volume de la conduite gaz déterminé [l]</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Étape 1 : mise à zéro</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Point zéro</translation>
    </message>
    <message>
        <source>Open the impression valve on the measuring device before setting the zero point</source>
        <translation>Ouvrez la vanne de pression de l&apos;appareil de mesure avant la mise à zéro</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Veuillez effectuer la mise à zéro tant que l&apos;appareil de mesure n&apos;est soumis à aucune pression</translation>
    </message>
    <message>
        <source>Step 2: Apply test pressure</source>
        <translation>Étape 2 : appliquer la pression d&apos;essai</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>Choisir le fluide d&apos;essai</translation>
    </message>
    <message>
        <source>Choose operating pressure from list</source>
        <translation>Choisir la pression de service dans la liste</translation>
    </message>
    <message>
        <source>Test pressure [hPa]</source>
        <translation>Pression d&apos;essai [hPa]</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>Raccordez l&apos;appareil de mesure à l&apos;installation à contrôler</translation>
    </message>
    <message>
        <source>Apply test pressure to system and start measurement</source>
        <translation>Appliquer la pression d&apos;essai à l&apos;installation et démarrer la mesure</translation>
    </message>
    <message>
        <source>Step 3: Volume determination</source>
        <translation>Étape 3 : détermination du volume</translation>
    </message>
    <message>
        <source>Please choose between manual volume input or automatic volume determination of the gas line</source>
        <translation>Veuillez choisir entre la saisie manuelle du volume et la détermination automatique du volume de la conduite gaz</translation>
    </message>
    <message>
        <source>Manual volume input</source>
        <translation>Saisie manuelle du volume</translation>
    </message>
    <message>
        <source>Automatic volume determination</source>
        <translation>Détermination automatique du volume</translation>
    </message>
    <message>
        <source>Gas line volume [l]</source>
        <translation>Volume de la conduite gaz [l]</translation>
    </message>
    <message>
        <source>Reference volume [ml]</source>
        <translation>Volume de référence [ml]</translation>
    </message>
    <message>
        <source>Step 4: Measurement settings</source>
        <translation>Étape 4 : paramètres de mesure</translation>
    </message>
    <message>
        <source>After automatic volume determination add the formerly removed reference volume again to the line volume (carefully push the syringe)</source>
        <translation>Après la détermination automatique du volume, réinjecter dans la conduite le volume de référence prélevé auparavant (pousser doucement la seringue)</translation>
    </message>
    <message>
        <source>Stabilization Time [min]</source>
        <translation>Temps de stabilisation [min]</translation>
    </message>
    <message>
        <source>Measurement Time [min]</source>
        <translation>Durée de mesure [min]</translation>
    </message>
    <message>
        <source>Reference operating pressure [hPa]</source>
        <translation>Pression de service de référence [hPa]</translation>
    </message>
    <message>
        <source>Step 5: Start measurement</source>
        <translation>Étape 5 : démarrer la mesure</translation>
    </message>
    <message>
        <source>Start leakage rate test</source>
        <translation>Lancer la mesure de fuite</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Preparation data</source>
        <translation>Données de préparation</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilisation</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation>Gaz naturel</translation>
    </message>
    <message>
        <source>Unlimited usability</source>
        <translation>Aptitude à l&apos;emploi illimitée</translation>
    </message>
    <message>
        <source>Reduced usability (check system within 4 weeks)</source>
        <translation>Aptitude à l&apos;emploi réduite (contrôler l&apos;installation sous 4 semaines)</translation>
    </message>
    <message>
        <source>No usability (system must be taken out of operation immediately)</source>
        <translation>Inapte à l&apos;emploi (l&apos;installation doit être mise hors service immédiatement)</translation>
    </message>
    <message>
        <source>Start pressure</source>
        <translation>Pression initiale</translation>
    </message>
    <message>
        <source>No result</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>Pression finale</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Informations complémentaires</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Fluide d&apos;essai</translation>
    </message>
    <message>
        <source>Reference operating pressure</source>
        <translation>Pression de service de référence</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>Temps de stabilisation</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Durée de mesure</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>Temps de stabilisation maximal</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>Durée de mesure maximale</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valeur manquante</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Valeur non valide</translation>
    </message>
</context>
<context>
    <name>Applet::LoadTest</name>
    <message>
        <source>Load Test</source>
        <translation>Essai de charge</translation>
    </message>
</context>
<context>
    <name>Applet::NormativePressureTests</name>
    <message>
        <source>Normative pressure tests</source>
        <translation>Essais de pression normalisés</translation>
    </message>
    <message>
        <source>Pressure test preparations</source>
        <translation>Préparation de l&apos;essai de pression</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Enter a valid test pressure before starting.</source>
        <translation>Saisir une pression d&apos;essai valide avant de démarrer.</translation>
    </message>
    <message>
        <source>Before continuing apply selected test pressure to pressure system!</source>
        <translation>Avant de continuer, appliquer la pression d&apos;essai choisie au circuit !</translation>
    </message>
    <message>
        <source>%1 preparations</source>
        <translation>Préparation : %1</translation>
    </message>
    <message>
        <source>nominal size</source>
        <translation>diamètre nominal</translation>
    </message>
    <message>
        <source>line material</source>
        <translation>matériau de la conduite</translation>
    </message>
    <message>
        <source>pipelines</source>
        <translation>conduites</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Choisir %1</translation>
    </message>
    <message>
        <source>Before removing the hoses, carefully release the pressure in the system</source>
        <translation>Avant de retirer les tuyaux, relâcher doucement la pression du circuit</translation>
    </message>
    <message>
        <source>Field of usage</source>
        <translation>Domaine d&apos;application</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Fluide d&apos;essai</translation>
    </message>
    <message>
        <source>Operating pressure</source>
        <translation>Pression de service</translation>
    </message>
    <message>
        <source>Select operating pressure</source>
        <translation>Choisir la pression de service</translation>
    </message>
    <message>
        <source>Test pressure</source>
        <translation>Pression d&apos;essai</translation>
    </message>
    <message>
        <source>Default is</source>
        <translation>Par défaut :</translation>
    </message>
    <message>
        <source>enter valid value</source>
        <translation>saisir une valeur valide</translation>
    </message>
    <message>
        <source>value valid</source>
        <translation>valeur valide</translation>
    </message>
    <message>
        <source>Pressurize system with set test pressure: %1</source>
        <translation>Mettre le circuit sous la pression d&apos;essai définie : %1</translation>
    </message>
    <message>
        <source>Start measurement after applying test pressure</source>
        <translation>Démarrer la mesure après avoir appliqué la pression d&apos;essai</translation>
    </message>
    <message>
        <source>Select field of usage</source>
        <translation>Choisir le domaine d&apos;application</translation>
    </message>
    <message>
        <source>Select pressure test for %1</source>
        <translation>Choisir l&apos;essai de pression pour %1</translation>
    </message>
    <message>
        <source>Device status</source>
        <translation>État de l&apos;appareil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation>Gaz naturel</translation>
    </message>
    <message>
        <source>Drinking water dry</source>
        <translation>Eau potable à sec</translation>
    </message>
    <message>
        <source>Drinking water wet</source>
        <translation>Eau potable en eau</translation>
    </message>
    <message>
        <source>Heating and cooling systems dry</source>
        <translation>Chauffage et refroidissement à sec</translation>
    </message>
    <message>
        <source>Heating and cooling systems wet</source>
        <translation>Chauffage et refroidissement en eau</translation>
    </message>
    <message>
        <source>Water pipe dry</source>
        <translation>Conduite d&apos;eau à sec</translation>
    </message>
    <message>
        <source>Water pipe wet</source>
        <translation>Conduite d&apos;eau en eau</translation>
    </message>
    <message>
        <source>LPG systems</source>
        <translation>Installations GPL</translation>
    </message>
    <message>
        <source>DVGW TRGI load test</source>
        <translation>DVGW TRGI essai de charge</translation>
    </message>
    <message>
        <source>DVGW TRGI tightness test</source>
        <translation>DVGW TRGI essai d&apos;étanchéité</translation>
    </message>
    <message>
        <source>SVGW-G2 pressure measurement</source>
        <translation>SVGW-G2 mesure de pression</translation>
    </message>
    <message>
        <source>ÖVGW-G K63 tightness test</source>
        <translation>ÖVGW-G K63 essai d&apos;étanchéité</translation>
    </message>
    <message>
        <source>ZVSHK tightness test dry</source>
        <translation>ZVSHK essai d&apos;étanchéité à sec</translation>
    </message>
    <message>
        <source>ZVSHK load test dry</source>
        <translation>ZVSHK essai de charge à sec</translation>
    </message>
    <message>
        <source>SVGW tightness test</source>
        <translation>SVGW essai d&apos;étanchéité</translation>
    </message>
    <message>
        <source>ZVSHK solidity test wet</source>
        <translation>ZVSHK essai de résistance en eau</translation>
    </message>
    <message>
        <source>ZVSHK tightness test wet</source>
        <translation>ZVSHK essai d&apos;étanchéité en eau</translation>
    </message>
    <message>
        <source>SVGW solidity test</source>
        <translation>SVGW essai de résistance</translation>
    </message>
    <message>
        <source>SVGW end test</source>
        <translation>SVGW essai final</translation>
    </message>
    <message>
        <source>BTGA tightness test dry</source>
        <translation>BTGA essai d&apos;étanchéité à sec</translation>
    </message>
    <message>
        <source>BTGA load test dry</source>
        <translation>BTGA essai de charge à sec</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test dry</source>
        <translation>DIN EN 1264-4 essai d&apos;étanchéité à sec</translation>
    </message>
    <message>
        <source>Suissetec tightness test</source>
        <translation>Suissetec essai d&apos;étanchéité</translation>
    </message>
    <message>
        <source>Suissetec solidity test</source>
        <translation>Suissetec essai de résistance</translation>
    </message>
    <message>
        <source>BTGA load test wet</source>
        <translation>BTGA essai de charge en eau</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test wet</source>
        <translation>DIN EN 1264-4 essai d&apos;étanchéité en eau</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 load test dry</source>
        <translation>ÖN B 2531:2019 essai de charge à sec</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 tightness test dry</source>
        <translation>ÖN B 2531:2019 essai d&apos;étanchéité à sec</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 essai de pression en eau</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / EN 806-4:2010 essai de pression en eau</translation>
    </message>
    <message>
        <source>DVFG-TRF solidity test</source>
        <translation>DVFG-TRF essai de résistance</translation>
    </message>
    <message>
        <source>DVFG-TRF tightness test</source>
        <translation>DVFG-TRF essai d&apos;étanchéité</translation>
    </message>
    <message>
        <source>air</source>
        <translation>air</translation>
    </message>
    <message>
        <source>inert gas</source>
        <translation>gaz inerte</translation>
    </message>
    <message>
        <source>water</source>
        <translation>eau</translation>
    </message>
    <message>
        <source>propane</source>
        <translation>propane</translation>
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
        <translation>Acier</translation>
    </message>
    <message>
        <source>PE</source>
        <translation>PE</translation>
    </message>
    <message>
        <source>Supply line per 1m³</source>
        <translation>Conduite d&apos;alimentation par 1 m³</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (10 min)</source>
        <translation>Branchement &lt; 0,4 m³ (10 min)</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (60 min)</source>
        <translation>Branchement &lt; 0,4 m³ (60 min)</translation>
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
        <translation>pression de service, max. 6 bar</translation>
    </message>
    <message>
        <source>Metal, multilayer composite and PVC piping</source>
        <translation>Canalisations en métal, multicouche et PVC</translation>
    </message>
    <message>
        <source>PP, PE, PE-X, PB pipelines (as well as combined metal and multilayer composite pipelines)</source>
        <translation>Canalisations en PP, PE, PE-X, PB (ainsi que canalisations mixtes métal et multicouche)</translation>
    </message>
    <message>
        <source>operating pressure</source>
        <translation>pression de service</translation>
    </message>
    <message>
        <source>1.3 x max. operating pressure</source>
        <translation>1,3 x pression de service max.</translation>
    </message>
    <message>
        <source>Pipelines not buried</source>
        <translation>Conduites non enterrées</translation>
    </message>
    <message>
        <source>Pipelines partially or completely buried</source>
        <translation>Conduites partiellement ou entièrement enterrées</translation>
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
        <translation>Perte de pression</translation>
    </message>
</context>
<context>
    <name>Applet::Pressure</name>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Point zéro</translation>
    </message>
</context>
<context>
    <name>Applet::ProjectManagementApplet</name>
    <message>
        <source>Project Management</source>
        <extracomment>Applet title</extracomment>
        <translation>Gestion de projets</translation>
    </message>
</context>
<context>
    <name>Applet::Pyrovane</name>
    <message>
        <source>Water in device</source>
        <translation>Eau dans l&apos;appareil</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>De l&apos;eau a pénétré dans le boîtier de l&apos;appareil de mesure. Veuillez envoyer l&apos;appareil de mesure à votre partenaire de service le plus proche pour contrôle.</translation>
    </message>
    <message>
        <source>Pyrovane R2/R2x</source>
        <translation>Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Débit volumique</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valeur manquante</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Q-flow</source>
        <translation>Flux thermique</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Durée de mesure</translation>
    </message>
    <message>
        <source>Temperature end</source>
        <translation>Température fin</translation>
    </message>
    <message>
        <source>Temperature start</source>
        <translation>Température début</translation>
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
        <translation>QORBs®%1appareil</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>The camera scanner could not be loaded. Please install the program again.</source>
        <translation>Le scanner de la caméra n&apos;a pas pu être chargé. Veuillez réinstaller le programme.</translation>
    </message>
    <message>
        <source>Hold the QR code of the measuring instrument in front of the camera.</source>
        <translation>Placez le QR code de l&apos;appareil de mesure devant la caméra.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Fill in your reason for the service request</source>
        <translation>Indiquez le motif de la demande de service</translation>
    </message>
    <message>
        <source>Share the information as pdf file</source>
        <translation>Partagez les informations sous forme de fichier PDF</translation>
    </message>
    <message>
        <source>Send the pdf file to your local service partner</source>
        <translation>Envoyez le fichier PDF à votre partenaire de service local</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>QORBs®%1device is not supported by this applet. Please use our app &quot;Tamvorin pulse&quot; instead.</source>
        <translation>Les appareils QORBs®%1 ne sont pas pris en charge par cet applet. Veuillez utiliser plutôt notre application &quot;Tamvorin pulse&quot;.</translation>
    </message>
    <message>
        <source>SkarVeth measurement devices are not supported by this applet. Please use our app &quot;Tamvorin link&quot; instead.</source>
        <translation>Les appareils de mesure SkarVeth ne sont pas pris en charge par cet applet. Veuillez utiliser plutôt notre application &quot;Tamvorin link&quot;.</translation>
    </message>
    <message>
        <source>QR Code not compatible with this applet.</source>
        <translation>QR code non compatible avec cet applet.</translation>
    </message>
    <message>
        <source>QR Code error</source>
        <translation>Erreur de QR code</translation>
    </message>
</context>
<context>
    <name>Applet::RemoteControl</name>
    <message>
        <source>Remote Control</source>
        <translation>Commande à distance</translation>
    </message>
</context>
<context>
    <name>Applet::Settings</name>
    <message>
        <source>Settings</source>
        <extracomment>Applet title</extracomment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Service company values saved</source>
        <translation>Données de l&apos;entreprise de service enregistrées</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Entreprise de service</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>Importer/exporter la base de données</translation>
    </message>
    <message>
        <source>Logo size and format</source>
        <translation>Taille et format du logo</translation>
    </message>
    <message>
        <source>Max. size: 45 x 11 mm (auto scale for bigger logos)</source>
        <translation>Taille max. : 45 x 11 mm (mise à l&apos;échelle auto des logos plus grands)</translation>
    </message>
    <message>
        <source>Image formats: BMP, JPG, PNG</source>
        <translation>Formats d&apos;image : BMP, JPG, PNG</translation>
    </message>
    <message>
        <source>The signature could not be saved; the signature saved before stays.</source>
        <translation>La signature n&apos;a pas pu être enregistrée ; la signature enregistrée précédemment est conservée.</translation>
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
        <translation>Données</translation>
    </message>
    <message>
        <source>graph data</source>
        <translation>données du graphique</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Enregistré sous %1</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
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
        <translation>Programme de mesure</translation>
    </message>
</context>
<context>
    <name>Applet::Temperature</name>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>(T2 - T1)</source>
        <translation>(T2 - T1)</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valeur manquante</translation>
    </message>
</context>
<context>
    <name>Applet::TemperatureProfile</name>
    <message>
        <source>Temperature profile</source>
        <translation>Profil de température</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>The Pyrovane R2/R2x should be rinsed again with cold water from the previous tapping point after EVERY PWH measurement</source>
        <translation>Après CHAQUE mesure ECS, le Pyrovane R2/R2x doit être rincé à nouveau à l&apos;eau froide du point de puisage précédent</translation>
    </message>
    <message>
        <source>Start conditions</source>
        <translation>Conditions de départ</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>Placez le Pyrovane R2/R2x verticalement sous le point de puisage</translation>
    </message>
    <message>
        <source>Slightly turn on the cold water at the tapping point and press the &quot;Start PWC measurement&quot; button to start the measurement.</source>
        <translation>Ouvrez légèrement l&apos;eau froide au point de puisage et appuyez sur le bouton « Démarrer la mesure EFS » pour démarrer la mesure.</translation>
    </message>
    <message>
        <source>Alternatively, the power button on the Pyrovane R2/R2x can be used to start the measurement</source>
        <translation>La mesure peut aussi être démarrée avec la touche Marche/Arrêt du Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Then turn on the cold water fully at the tapping point</source>
        <translation>Ouvrez ensuite entièrement l&apos;eau froide au point de puisage</translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation>EFS (eau froide sanitaire)</translation>
    </message>
    <message>
        <source>Start PWH</source>
        <translation>Démarrer ECS</translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation>ECS (eau chaude sanitaire)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>PWC measurement started</source>
        <translation>Mesure EFS démarrée</translation>
    </message>
    <message>
        <source>PWH measurement started</source>
        <translation>Mesure ECS démarrée</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Phase de mesure terminée</translation>
    </message>
    <message>
        <source>An error occured during cold water measurement. Please try again.</source>
        <translation>Une erreur s&apos;est produite pendant la mesure d&apos;eau froide. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>An error occured during hot water measurement. Please try again.</source>
        <translation>Une erreur s&apos;est produite pendant la mesure d&apos;eau chaude. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>Volume de mesure atteint</translation>
    </message>
    <message>
        <source>5 liters have been reached</source>
        <translation>5 litres ont été atteints</translation>
    </message>
    <message>
        <source>To start the PWH (hot water) measurement, slightly turn on the hot water and press the &quot;Start PWH measurement&quot; button</source>
        <translation>Pour démarrer la mesure ECS (eau chaude), ouvrez légèrement l&apos;eau chaude et appuyez sur le bouton « Démarrer la mesure ECS »</translation>
    </message>
    <message>
        <source>Alternatively, press the power button on the Pyrovane R2/R2x</source>
        <translation>Vous pouvez aussi appuyer sur la touche Marche/Arrêt du Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Then turn on the hot water fully at the tapping point</source>
        <translation>Ouvrez ensuite entièrement l&apos;eau chaude au point de puisage</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>Attention, risque de brûlure par projection d&apos;eau</translation>
    </message>
    <message>
        <source>Press the &quot;Stop measurement&quot; button to end the measurement</source>
        <translation>Appuyez sur le bouton « Arrêter la mesure » pour terminer la mesure</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Débit volumique</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cold water temperature</source>
        <translation>Température eau froide</translation>
    </message>
    <message>
        <source>Hot water temperature</source>
        <translation>Température eau chaude</translation>
    </message>
    <message>
        <source>Temperature at %1 l</source>
        <translation>Température à %1 l</translation>
    </message>
    <message>
        <source>Duration for %1 l</source>
        <translation>Durée pour %1 l</translation>
    </message>
    <message>
        <source>Temperature after 30s</source>
        <translation>Température après 30 s</translation>
    </message>
</context>
<context>
    <name>Applet::ThermalDisinfection</name>
    <message>
        <source>Thermal disinfection</source>
        <translation>Désinfection thermique</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Step 1: Preparations</source>
        <translation>Étape 1 : préparation</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>Placez le Pyrovane R2/R2x verticalement sous le point de puisage</translation>
    </message>
    <message>
        <source>Turn the water tap on hot</source>
        <translation>Mettez le robinet sur chaud</translation>
    </message>
    <message>
        <source>Turn on the hot water and start the measurement</source>
        <translation>Ouvrez l&apos;eau chaude et démarrez la mesure</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>Attention, risque de brûlure par projection d&apos;eau</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>Étape 2 : démarrer la mesure</translation>
    </message>
    <message>
        <source>Thermal disinfection requires a water temperature of 70 °C and a rinsing time of 3 minutes</source>
        <translation>La désinfection thermique nécessite une température d&apos;eau de 70 °C et une durée de rinçage de 3 minutes</translation>
    </message>
    <message>
        <source>Start thermal disinfection</source>
        <translation>Démarrer la désinfection thermique</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Débit volumique</translation>
    </message>
    <message>
        <source>Thermal disinfection complete</source>
        <translation>Désinfection thermique terminée</translation>
    </message>
    <message>
        <source>Thermal disinfection minimum duration has been reached. Do you want to finish the measurement?</source>
        <translation>La durée minimale de désinfection thermique est atteinte. Voulez-vous terminer la mesure ?</translation>
    </message>
    <message>
        <source>Water in device</source>
        <translation>Eau dans l&apos;appareil</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>De l&apos;eau a pénétré dans le boîtier de l&apos;appareil de mesure. Veuillez envoyer l&apos;appareil de mesure à votre partenaire de service le plus proche pour contrôle.</translation>
    </message>
    <message>
        <source>Duration from</source>
        <translation>Durée à partir de</translation>
    </message>
</context>
<context>
    <name>Applet::Tightness</name>
    <message>
        <source>Stabilization phase started</source>
        <translation>Phase de stabilisation démarrée</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Phase de mesure démarrée</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Phase de mesure terminée</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>Une erreur s&apos;est produite pendant la phase de stabilisation. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Une erreur s&apos;est produite pendant la phase de mesure. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <translation>
            <numerusform>minute</numerusform>
            <numerusform>minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Étape 1 : mise à zéro</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Point zéro</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Veuillez effectuer la mise à zéro tant que l&apos;appareil de mesure n&apos;est soumis à aucune pression</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>Étape 2 : paramètres de mesure</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>Choisir le fluide d&apos;essai</translation>
    </message>
    <message>
        <source>Select line volume</source>
        <translation>Choisir le volume de la conduite</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>Temps de stabilisation</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Durée de mesure</translation>
    </message>
    <message>
        <source>Allowed Pressure Loss</source>
        <translation>Perte de pression admissible</translation>
    </message>
    <message>
        <source>Step 3: Connect device to system</source>
        <translation>Étape 3 : raccorder l&apos;appareil à l&apos;installation</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>Raccordez l&apos;appareil de mesure à l&apos;installation à contrôler</translation>
    </message>
    <message>
        <source>Step 4: Pressurize</source>
        <translation>Étape 4 : mise en pression</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilisation</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Tightness Test</source>
        <translation>Essai d&apos;étanchéité</translation>
    </message>
    <message>
        <source>Select test object</source>
        <translation>Choisir l&apos;objet à tester</translation>
    </message>
    <message>
        <source>Pressurize System and start measurement</source>
        <translation>Mettre l&apos;installation sous pression et démarrer la mesure</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Informations complémentaires</translation>
    </message>
    <message>
        <source>Drinking water pipe</source>
        <translation>Conduite d&apos;eau potable</translation>
    </message>
    <message>
        <source>Heating pipe</source>
        <translation>Conduite de chauffage</translation>
    </message>
    <message>
        <source>Underfloor heating</source>
        <translation>Plancher chauffant</translation>
    </message>
    <message>
        <source>Gas pipe</source>
        <translation>Conduite gaz</translation>
    </message>
    <message>
        <source>Oil pipe</source>
        <translation>Conduite fioul</translation>
    </message>
    <message>
        <source>Sewage pipe</source>
        <translation>Conduite d&apos;eaux usées</translation>
    </message>
    <message>
        <source>Solar pipe</source>
        <translation>Conduite solaire</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Inert gas</source>
        <translation>Gaz inerte</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Eau</translation>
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
        <translation>Pression initiale</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>Pression finale</translation>
    </message>
    <message>
        <source>Line volume</source>
        <translation>Volume de la conduite</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valeur manquante</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>Temps de stabilisation maximal</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>Durée de mesure maximale</translation>
    </message>
    <message>
        <source>Test object</source>
        <translation>Objet testé</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Fluide d&apos;essai</translation>
    </message>
</context>
<context>
    <name>Applet::Tutorial</name>
    <message>
        <source>Back to overview</source>
        <translation>Retour à la vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <extracomment>Applet title</extracomment>
        <translation>Tutoriel</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Connect QORBs</source>
        <translation>Connecter QORBs</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>Changer d&apos;unité</translation>
    </message>
    <message>
        <source>Share data</source>
        <translation>Partager les données</translation>
    </message>
    <message>
        <source>For switching on, press and hold down for two seconds the multi-purpose key of the QORBs device.</source>
        <translation>Pour allumer l&apos;appareil QORBs, maintenez sa touche multifonction appuyée pendant deux secondes.</translation>
    </message>
    <message>
        <source>The flashing blue LED indicates the search for a Bluetooth Smart connection.</source>
        <translation>La LED bleue clignotante indique la recherche d&apos;une connexion Bluetooth Smart.</translation>
    </message>
    <message>
        <source>Choose your type of measurement device.</source>
        <translation>Choisissez votre type d&apos;appareil de mesure.</translation>
    </message>
    <message>
        <source>Start search for the device. The QORBs must be on while the search is running.</source>
        <translation>Lancez la recherche de l&apos;appareil. Le QORBs doit être allumé pendant la recherche.</translation>
    </message>
    <message>
        <source>Select the required QORBs. When the connection is established, the colour of the LED at the QORBs LED changes from blue to green.</source>
        <translation>Sélectionnez le QORBs souhaité. Une fois la connexion établie, la LED du QORBs passe du bleu au vert.</translation>
    </message>
    <message>
        <source>Start the required measurement applet.</source>
        <translation>Démarrez l&apos;applet de mesure souhaité.</translation>
    </message>
    <message>
        <source>To change the unit, select the menu &quot;Change units&quot;.</source>
        <translation>Pour changer d&apos;unité, choisissez le menu « Changer les unités ».</translation>
    </message>
    <message>
        <source>Choose the required unit.</source>
        <translation>Choisissez l&apos;unité souhaitée.</translation>
    </message>
    <message>
        <source>When you finished your measurement, switch to the &quot;Share&quot; page of your applet to share your measurement data.</source>
        <translation>Une fois votre mesure terminée, passez à la page « Partager » de votre applet pour partager vos données de mesure.</translation>
    </message>
    <message>
        <source>On the &quot;Share&quot; page, you can open further sections to enter details of your company, your customer or the measurement location.</source>
        <translation>Sur la page « Partager », vous pouvez ouvrir d&apos;autres sections pour saisir des informations sur votre entreprise, votre client ou le lieu de mesure.</translation>
    </message>
    <message>
        <source>In the section &quot;Service Company&quot;, you can enter details of your company, add your company&apos;s logo and your own signature.</source>
        <translation>Dans la section « Entreprise de service », vous pouvez saisir les informations de votre entreprise, ajouter son logo et votre propre signature.</translation>
    </message>
    <message>
        <source>In the sections &quot;Customer&quot; and &quot;Location&quot;, you can enter details of your customer and the measurement location.</source>
        <translation>Dans les sections « Client » et « Lieu », vous pouvez saisir les informations sur votre client et le lieu de mesure.</translation>
    </message>
    <message>
        <source>In the section &quot;Measurement&quot;, you can add a comment, ask for a customer signature before the final export or add an additional photo to your measurement report.</source>
        <translation>Dans la section « Mesure », vous pouvez ajouter un commentaire, demander la signature du client avant l&apos;export définitif ou ajouter une photo à votre rapport de mesure.</translation>
    </message>
    <message>
        <source>Finally, press the &quot;Share&quot; button to create and share your report.</source>
        <translation>Enfin, appuyez sur le bouton « Partager » pour créer et partager votre rapport.</translation>
    </message>
</context>
<context>
    <name>Applet::WaterQuality</name>
    <message>
        <source>Water Quality</source>
        <extracomment>Applet title</extracomment>
        <translation>Qualité de l&apos;eau</translation>
    </message>
    <message>
        <source>Untreated water</source>
        <translation>Eau non traitée</translation>
    </message>
    <message>
        <source>Softened water</source>
        <translation>Eau adoucie</translation>
    </message>
    <message>
        <source>Demineralised water</source>
        <translation>Eau déminéralisée</translation>
    </message>
    <message>
        <source>pH increase</source>
        <translation>Relèvement du pH</translation>
    </message>
    <message>
        <source>Chemical additives</source>
        <translation>Additifs chimiques</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Calibrated PTS value approaches the valid limit. The pH measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>La valeur PTS étalonnée approche de la limite valide. La mesure du pH peut afficher des valeurs faussées. Voulez-vous refaire l&apos;étalonnage ?</translation>
    </message>
    <message>
        <source>Calibrated K-Factor low approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Le facteur K bas étalonné approche de la limite valide. La mesure de conductivité peut afficher des valeurs faussées. Voulez-vous refaire l&apos;étalonnage ?</translation>
    </message>
    <message>
        <source>Calibrated K-Factor high approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Le facteur K haut étalonné approche de la limite valide. La mesure de conductivité peut afficher des valeurs faussées. Voulez-vous refaire l&apos;étalonnage ?</translation>
    </message>
    <message>
        <source>PTS value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>La valeur PTS est hors plage ! Soit votre capteur est usé, soit l&apos;étalonnage a échoué. Par sécurité, étalonnez à nouveau votre appareil.</translation>
    </message>
    <message>
        <source>K-Factor low is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>Le facteur K bas est hors plage ! Soit votre capteur est usé, soit l&apos;étalonnage a échoué. Par sécurité, étalonnez à nouveau votre appareil.</translation>
    </message>
    <message>
        <source>K-Factor high value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>La valeur du facteur K haut est hors plage ! Soit votre capteur est usé, soit l&apos;étalonnage a échoué. Par sécurité, étalonnez à nouveau votre appareil.</translation>
    </message>
    <message>
        <source>EC calibration value is completely outside the defined range! The measuring device must be reset to factory default. Please renew your calibration fluid before performing the next calibration after factory reset. If the error persists, the pH / EC sensor has been used up and must be replaced.</source>
        <translation>La valeur d&apos;étalonnage EC est complètement en dehors de la plage définie ! L&apos;appareil de mesure doit être réinitialisé aux réglages d&apos;usine. Après la réinitialisation, renouvelez votre solution d&apos;étalonnage avant d&apos;effectuer l&apos;étalonnage suivant. Si l&apos;erreur persiste, le capteur pH / EC est usé et doit être remplacé.</translation>
    </message>
    <message>
        <source>calibration was not possible due to wrong calibration fluid. Please renew your calibration fluid before performing the next calibration. If the error persists, the pH/EC sensor has been used up and must be replaced.</source>
        <translation>étalonnage impossible en raison d&apos;une solution d&apos;étalonnage incorrecte. Renouvelez votre solution d&apos;étalonnage avant d&apos;effectuer l&apos;étalonnage suivant. Si l&apos;erreur persiste, le capteur pH/EC est usé et doit être remplacé.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>You cannot change operation mode! Calibration is in progress!</source>
        <translation>Impossible de changer de mode de fonctionnement ! Étalonnage en cours !</translation>
    </message>
    <message>
        <source>Calibration is not possible! Currently no %1 connected!</source>
        <translation>Étalonnage impossible ! Aucun %1 connecté actuellement !</translation>
    </message>
    <message>
        <source>You cannot change mode! Operation is in progress!</source>
        <translation>Impossible de changer de mode ! Opération en cours !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>%1 calibration ended with error! Try again.</source>
        <translation>Étalonnage %1 terminé avec une erreur ! Réessayez.</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>valide</translation>
    </message>
    <message>
        <source>%1 calibration succesful!</source>
        <translation>Étalonnage %1 réussi !</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avertissement</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>out of bounds</source>
        <translation>hors limites</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Current %1:</source>
        <translation>%1 actuel :</translation>
    </message>
    <message>
        <source>EC calibration started</source>
        <translation>Étalonnage EC démarré</translation>
    </message>
    <message>
        <source>PH calibration started</source>
        <translation>Étalonnage pH démarré</translation>
    </message>
    <message>
        <source>EC calibration value stable</source>
        <translation>Valeur d&apos;étalonnage EC stable</translation>
    </message>
    <message>
        <source>PH calibration value stable</source>
        <translation>Valeur d&apos;étalonnage pH stable</translation>
    </message>
    <message>
        <source>EC calibration value unstable</source>
        <translation>Valeur d&apos;étalonnage EC instable</translation>
    </message>
    <message>
        <source>PH calibration value unstable</source>
        <translation>Valeur d&apos;étalonnage pH instable</translation>
    </message>
    <message>
        <source>For correct pH calibration calibrate now %1</source>
        <translation>Pour un étalonnage pH correct, étalonnez maintenant %1</translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation>Erreur de température</translation>
    </message>
    <message>
        <source>%1 calibration ended with temperature error! All following %1 measurements will be uncorrect. Try calibration again.</source>
        <translation>Étalonnage %1 terminé avec une erreur de température ! Toutes les mesures %1 suivantes seront incorrectes. Refaites l&apos;étalonnage.</translation>
    </message>
    <message>
        <source>Fluid error</source>
        <translation>Erreur de solution</translation>
    </message>
    <message>
        <source>Sensor used up, please replace the sensor head.</source>
        <translation>Capteur usé, veuillez remplacer la tête du capteur.</translation>
    </message>
    <message>
        <source>%1 PTS error</source>
        <translation>Erreur PTS %1</translation>
    </message>
    <message>
        <source>EC calibration ended</source>
        <translation>Étalonnage EC terminé</translation>
    </message>
    <message>
        <source>pH calibration succesful</source>
        <translation>Étalonnage pH réussi</translation>
    </message>
    <message>
        <source>%1 not calibrated</source>
        <translation>%1 non étalonné</translation>
    </message>
    <message>
        <source>Please calibrate your %1 first before you use it for measurements.</source>
        <translation>Veuillez étalonner votre %1 avant de l&apos;utiliser pour des mesures.</translation>
    </message>
    <message>
        <source>Manual hardness input required</source>
        <translation>Saisie manuelle de la dureté requise</translation>
    </message>
    <message>
        <source>Unknown error. Please start measurement again.</source>
        <translation>Erreur inconnue. Veuillez redémarrer la mesure.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Mode de mesure</translation>
    </message>
    <message>
        <source>Calibration mode</source>
        <translation>Mode étalonnage</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Choose measurement mode</source>
        <translation>Choisir mode de mesure</translation>
    </message>
    <message>
        <source>Choose calibration mode</source>
        <translation>Choisir mode d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Dureté</translation>
    </message>
    <message>
        <source>Step 1: Prepare fluids for %1 calibration</source>
        <translation>Étape 1 : préparer les solutions pour l&apos;étalonnage %1</translation>
    </message>
    <message>
        <source>Shake bottles containing buffer solution and %1 calibration solution before every usage</source>
        <translation>Agiter les flacons de solution tampon et de solution d&apos;étalonnage %1 avant chaque utilisation</translation>
    </message>
    <message>
        <source>Fill buffer and %1 calibration solution into the plastic beakers</source>
        <translation>Verser la solution tampon et la solution d&apos;étalonnage %1 dans les béchers en plastique</translation>
    </message>
    <message>
        <source>Close the bottles immediately after filling</source>
        <translation>Refermer les flacons immédiatement après le remplissage</translation>
    </message>
    <message>
        <source>For an exact %1 calibration, the probe must be conditioned in the %1 calibration solution for approx. 4 minutes. Then renew the %1 calibration solution for the %1 calibration</source>
        <translation>Pour un étalonnage %1 précis, la sonde doit être conditionnée env. 4 minutes dans la solution d&apos;étalonnage %1. Renouvelez ensuite la solution d&apos;étalonnage %1 pour l&apos;étalonnage %1</translation>
    </message>
    <message>
        <source>Conditioning progress</source>
        <translation>Progression du conditionnement</translation>
    </message>
    <message>
        <source>Step 2: Clean %1 before %2 calibration</source>
        <translation>Étape 2 : nettoyer %1 avant l&apos;étalonnage %2</translation>
    </message>
    <message>
        <source>Clean the probe carefully by dipping it several times in the cleaning liquid supplied and then dry the probe with a cloth</source>
        <translation>Nettoyez soigneusement la sonde en la plongeant plusieurs fois dans le liquide de nettoyage fourni, puis séchez-la avec un chiffon</translation>
    </message>
    <message>
        <source>Step 3: Prepare %1 for %2 calibration</source>
        <translation>Étape 3 : préparer %1 pour l&apos;étalonnage %2</translation>
    </message>
    <message>
        <source>Place the probe holder on the supplied measuring cup</source>
        <translation>Placer le support de sonde sur le gobelet de mesure fourni</translation>
    </message>
    <message>
        <source>Dip the probe in the %1 calibration solution</source>
        <translation>Plonger la sonde dans la solution d&apos;étalonnage %1</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before calibration by quickly shaking the probe</source>
        <translation>Avant l&apos;étalonnage, éliminer les bulles d&apos;air sur la sonde en la secouant rapidement</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before calibration</source>
        <translation>avant l&apos;étalonnage, contrôler visuellement la sonde immergée à travers le bécher transparent</translation>
    </message>
    <message>
        <source>Calibration progress</source>
        <translation>Progression de l&apos;étalonnage</translation>
    </message>
    <message>
        <source>pH 10 calibration allowed</source>
        <translation>Étalonnage pH 10 autorisé</translation>
    </message>
    <message>
        <source>Manual total hardness</source>
        <translation>Dureté totale manuelle</translation>
    </message>
    <message>
        <source>Your selected water treatment is</source>
        <translation>Le traitement d&apos;eau choisi est</translation>
    </message>
    <message>
        <source>To determine the total hardness, a sample must be titrated.</source>
        <translation>Pour déterminer la dureté totale, un échantillon doit être titré.</translation>
    </message>
    <message>
        <source>Rinse the test tube thoroughly with the water to be tested</source>
        <translation>Rincer soigneusement l&apos;éprouvette avec l&apos;eau à analyser</translation>
    </message>
    <message>
        <source>Fill the test tube up to the 5 ml mark</source>
        <translation>Remplir l&apos;éprouvette jusqu&apos;au repère de 5 ml</translation>
    </message>
    <message>
        <source>Add the titration solution drop by drop</source>
        <translation>Ajouter la solution de titrage goutte à goutte</translation>
    </message>
    <message>
        <source>The number of drops until the color changes corresponds to the total hardness in %1</source>
        <translation>Le nombre de gouttes jusqu&apos;au changement de couleur correspond à la dureté totale en %1</translation>
    </message>
    <message>
        <source>Manual hardness %1</source>
        <translation>Dureté manuelle %1</translation>
    </message>
    <message>
        <source>approaching limit</source>
        <translation>proche de la limite</translation>
    </message>
    <message>
        <source>not valid</source>
        <translation>non valide</translation>
    </message>
    <message>
        <source>Calibration values</source>
        <translation>Valeurs d&apos;étalonnage</translation>
    </message>
    <message>
        <source>K-Factor low</source>
        <translation>Facteur K bas</translation>
    </message>
    <message>
        <source>K-Factor high</source>
        <translation>Facteur K haut</translation>
    </message>
    <message>
        <source>Percentage of Slope (PTS)</source>
        <translation>Pente en pourcentage (PTS)</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>Paramètres de mesure</translation>
    </message>
    <message>
        <source>TDS Factor</source>
        <translation>Facteur TDS</translation>
    </message>
    <message>
        <source>Reference Temperature [°C]</source>
        <translation>Température de référence [°C]</translation>
    </message>
    <message>
        <source>Temperature Coefficient</source>
        <translation>Coefficient de température</translation>
    </message>
    <message>
        <source>Step 1: Clean %1 before %2 measurement</source>
        <translation>Étape 1 : nettoyer %1 avant la mesure %2</translation>
    </message>
    <message>
        <source>For an exact EC measurement, the probe must be conditioned in the sample for approx. 4 minutes. Then renew the sample for the measurement</source>
        <translation>Pour une mesure EC précise, la sonde doit être conditionnée env. 4 minutes dans l&apos;échantillon. Renouvelez ensuite l&apos;échantillon pour la mesure</translation>
    </message>
    <message>
        <source>Step 2: Prepare %1 for %2 measurement</source>
        <translation>Étape 2 : préparer %1 pour la mesure %2</translation>
    </message>
    <message>
        <source>Dip the probe in the sample</source>
        <translation>Plonger la sonde dans l&apos;échantillon</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before measurement by quickly shaking the probe</source>
        <translation>Avant la mesure, éliminer les bulles d&apos;air sur la sonde en la secouant rapidement</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before measurement</source>
        <translation>avant la mesure, contrôler visuellement la sonde immergée à travers le bécher transparent</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Démarrer la mesure</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>Étape 3 : démarrer la mesure</translation>
    </message>
    <message>
        <source>Measurement duration will be 2 minutes: 1 minute EC, 1 minute pH</source>
        <translation>La mesure durera 2 minutes : 1 minute EC, 1 minute pH</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute EC</source>
        <translation>La mesure durera 1 minute EC</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute pH</source>
        <translation>La mesure durera 1 minute pH</translation>
    </message>
    <message>
        <source>Choose water treatment</source>
        <translation>Choisir le traitement d&apos;eau</translation>
    </message>
    <message>
        <source>Measurement progress</source>
        <translation>Progression de la mesure</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valeur manquante</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Valeur non valide</translation>
    </message>
    <message>
        <source>Water hardness (manual)</source>
        <translation>Dureté de l&apos;eau (manuelle)</translation>
    </message>
    <message>
        <source>Water Quality additional information</source>
        <translation>Qualité de l&apos;eau : informations complémentaires</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Durée de mesure</translation>
    </message>
    <message>
        <source>Water treatment</source>
        <translation>Traitement d&apos;eau</translation>
    </message>
    <message>
        <source>TDS factor</source>
        <translation>Facteur TDS</translation>
    </message>
    <message>
        <source>Temperature coefficient</source>
        <translation>Coefficient de température</translation>
    </message>
    <message>
        <source>Reference temperature</source>
        <translation>Température de référence</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>QORBs®%1device</source>
        <translation>QORBs®%1appareil</translation>
    </message>
    <message>
        <source>QORBs®%1module</source>
        <translation>QORBs®%1module</translation>
    </message>
    <message>
        <source>Select your handle</source>
        <translation>Choisissez votre appareil portatif</translation>
    </message>
    <message>
        <source>Choose your applet</source>
        <translation>Choisissez votre applet</translation>
    </message>
</context>
<context>
    <name>Form::DeviceCustomerDbEntry</name>
    <message>
        <source>Entry name</source>
        <translation>Nom de l&apos;entrée</translation>
    </message>
    <message>
        <source>Sub tag 1</source>
        <translation>Sous-champ 1</translation>
    </message>
    <message>
        <source>Sub tag 2</source>
        <translation>Sous-champ 2</translation>
    </message>
    <message>
        <source>Sub tag 3</source>
        <translation>Sous-champ 3</translation>
    </message>
    <message>
        <source>Sub tag 4</source>
        <translation>Sous-champ 4</translation>
    </message>
    <message>
        <source>Sub tag 5</source>
        <translation>Sous-champ 5</translation>
    </message>
    <message>
        <source>Sub tag 6</source>
        <translation>Sous-champ 6</translation>
    </message>
    <message>
        <source>Sub tag 7</source>
        <translation>Sous-champ 7</translation>
    </message>
    <message>
        <source>The instrument does not allow &quot;;&quot;</source>
        <translation>L&apos;appareil n&apos;accepte pas &quot;;&quot;</translation>
    </message>
    <message>
        <source>The instrument does not allow line breaks</source>
        <translation>L&apos;appareil n&apos;accepte pas les sauts de ligne</translation>
    </message>
    <message>
        <source>Selected database entry</source>
        <translation>Entrée sélectionnée</translation>
    </message>
</context>
<context>
    <name>Form::Lsp</name>
    <message>
        <source>Functional test of limit switch</source>
        <translation>Contrôle de fonctionnement du limiteur de remplissage</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Select product</source>
        <translation>Choisir le produit</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individuel</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Limit switch chain</source>
        <translation>Chaîne de limiteurs</translation>
    </message>
    <message>
        <source>Limit switch chain yes / no</source>
        <translation>Chaîne de limiteurs oui / non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Setting dimension E in mm (in the tank)</source>
        <translation>Cote de réglage E en mm (dans la cuve)</translation>
    </message>
    <message>
        <source>Control dimension Ye in mm (above the tank)</source>
        <translation>Cote de contrôle Ye en mm (au-dessus de la cuve)</translation>
    </message>
    <message>
        <source>Setting dimensions</source>
        <translation>Cotes de réglage</translation>
    </message>
    <message>
        <source>Setting dimension X in mm (in the tank)</source>
        <translation>Cote de réglage X en mm (dans la cuve)</translation>
    </message>
    <message>
        <source>Control dimension Y in mm (above the tank)</source>
        <translation>Cote de contrôle Y en mm (au-dessus de la cuve)</translation>
    </message>
    <message>
        <source>Limit switch check</source>
        <translation>Contrôle du limiteur</translation>
    </message>
    <message>
        <source>Manufacturer / Type</source>
        <translation>Fabricant / type</translation>
    </message>
    <message>
        <source>Setting dimension X</source>
        <translation>Cote de réglage X</translation>
    </message>
    <message>
        <source>Control dimension Y</source>
        <translation>Cote de contrôle Y</translation>
    </message>
    <message>
        <source>Setting dimension E</source>
        <translation>Cote de réglage E</translation>
    </message>
    <message>
        <source>Control dimension Ye</source>
        <translation>Cote de contrôle Ye</translation>
    </message>
    <message>
        <source>electrical function test</source>
        <translation>contrôle fonct. électrique</translation>
    </message>
    <message>
        <source>wet test</source>
        <translation>essai en eau</translation>
    </message>
</context>
<context>
    <name>InspectionSelectionDialog</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ProductPageLink</name>
    <message>
        <source>For more information about Pyrovane®</source>
        <translation>Plus d&apos;informations sur Pyrovane®</translation>
    </message>
    <message>
        <source>For more information about compatible pressure QORBs®</source>
        <translation>Plus d&apos;informations sur les QORBs® de pression compatibles</translation>
    </message>
    <message>
        <source>For more information about compatible QORBs®</source>
        <translation>Plus d&apos;informations sur les QORBs® compatibles</translation>
    </message>
    <message>
        <source>Discover the possibilities with Pyrovane®</source>
        <translation>Découvrez les possibilités de Pyrovane®</translation>
    </message>
    <message>
        <source>Discover the World of QORBs® for professional line testing</source>
        <translation>Découvrez l&apos;univers QORBs® pour le contrôle professionnel des conduites</translation>
    </message>
    <message>
        <source>Discover the World of QORBs®</source>
        <translation>Découvrez l&apos;univers QORBs®</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Oui à &amp;tout</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Non à to&amp;ut</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas tenir compte</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurer les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>QrCodeOverlay</name>
    <message>
        <source>Scan barcode</source>
        <translation>Scanner le code-barres</translation>
    </message>
</context>
<context>
    <name>RawDataView</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ActionType</name>
    <message>
        <source>Idle</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Réinitialisation</translation>
    </message>
    <message>
        <source>Searching devices</source>
        <translation>Recherche d&apos;appareils</translation>
    </message>
    <message>
        <source>Connecting device</source>
        <translation>Connexion de l&apos;appareil</translation>
    </message>
    <message>
        <source>Disconnecting device</source>
        <translation>Déconnexion de l&apos;appareil</translation>
    </message>
    <message>
        <source>Writing serial data</source>
        <translation>Écriture de données série</translation>
    </message>
    <message>
        <source>Reading GATT data</source>
        <translation>Lecture de données GATT</translation>
    </message>
    <message>
        <source>Writing GATT data</source>
        <translation>Écriture de données GATT</translation>
    </message>
    <message>
        <source>Writing GATT descriptor</source>
        <translation>Écriture du descripteur GATT</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>Action inconnue</translation>
    </message>
</context>
<context>
    <name>Tamvorin::Connection</name>
    <message numerus="yes">
        <source>Found %n device(s)</source>
        <translation>
            <numerusform>%n appareil trouvé</numerusform>
            <numerusform>%n appareils trouvés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBc</name>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>Erreur d&apos;appairage Bluetooth %1</translation>
    </message>
    <message>
        <source>Bluetooth Service Discovery Error %1 (%2)</source>
        <translation>Erreur de découverte de services Bluetooth %1 (%2)</translation>
    </message>
    <message>
        <source>Bluetooth Socket Error %1 (%2)</source>
        <translation>Erreur de socket Bluetooth %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBle</name>
    <message>
        <source>BLE Controller Error %1 (%2)</source>
        <translation>Erreur du contrôleur BLE %1 (%2)</translation>
    </message>
    <message>
        <source>BLE Service Error %1</source>
        <translation>Erreur de service BLE %1</translation>
    </message>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>Erreur d&apos;appairage Bluetooth %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionDemo</name>
    <message>
        <source>Demo</source>
        <translation>Démo</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionDongle</name>
    <message>
        <source>Switching to command mode failed</source>
        <translation>Échec du passage en mode commande</translation>
    </message>
    <message>
        <source>Terminating connections failed</source>
        <translation>Échec de la fermeture des connexions</translation>
    </message>
    <message>
        <source>Invalid device address %1</source>
        <translation>Adresse d&apos;appareil non valide %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionFile</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionSerial</name>
    <message>
        <source>Connection to %1 lost: %2</source>
        <translation>Connexion à %1 interrompue : %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionStaticData</name>
    <message>
        <source>Static Data</source>
        <translation>Données statiques</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionType</name>
    <message>
        <source>Unknown connection type</source>
        <translation>Type de connexion inconnu</translation>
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
        <translation>Démo</translation>
    </message>
    <message>
        <source>Bluetooth LE (Dongle)</source>
        <translation>Bluetooth LE (dongle)</translation>
    </message>
    <message>
        <source>Bluetooth LE (Service Dongle)</source>
        <translation>Bluetooth LE (dongle de service)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Port série</translation>
    </message>
    <message>
        <source>Static Data</source>
        <translation>Données statiques</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ContactLabels</name>
    <message>
        <source>Contact name</source>
        <translation>Interlocuteur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Rue</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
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
        <translation>N° client</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>N° installation</translation>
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
        <translation>Vide</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>aucune sortie</translation>
    </message>
    <message>
        <source>german association of chimney sweeps</source>
        <translation>association fédérale allemande des ramoneurs</translation>
    </message>
    <message>
        <source>No M6150 device connected.</source>
        <translation>Aucun appareil M6150 connecté.</translation>
    </message>
    <message>
        <source>Selected fuel is not supported.</source>
        <translation>Le combustible choisi n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>Selected measurement program is not supported.</source>
        <translation>Le programme de mesure choisi n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>The analyser data did not arrive within %1 ms.</source>
        <translation>Les données de l&apos;analyseur ne sont pas arrivées dans les %1 ms.</translation>
    </message>
    <message>
        <source>The analyser data could not be read: %1</source>
        <translation>Les données de l&apos;analyseur n&apos;ont pas pu être lues : %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DesktopShareUtils</name>
    <message>
        <source>The file to save does not exist: %1</source>
        <translation>Le fichier à enregistrer n&apos;existe pas : %1</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 est un dossier.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Impossible de lire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1: %2</source>
        <translation>Impossible d&apos;enregistrer le fichier sous %1 : %2</translation>
    </message>
    <message>
        <source>No save dialog is available.</source>
        <translation>Aucune boîte de dialogue d&apos;enregistrement n&apos;est disponible.</translation>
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
        <translation>Pression</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Tirage</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>différence</translation>
    </message>
    <message>
        <source>Pressure-Start</source>
        <translation>Pression début</translation>
    </message>
    <message>
        <source>Pressure-End</source>
        <translation>Pression fin</translation>
    </message>
    <message>
        <source>Pressure-Difference</source>
        <translation>Écart de pression</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Baromètre</translation>
    </message>
    <message>
        <source>Valve-Start</source>
        <translation>Vanne début</translation>
    </message>
    <message>
        <source>Valve-End</source>
        <translation>Vanne fin</translation>
    </message>
    <message>
        <source>Valve-Difference</source>
        <translation>Vanne écart</translation>
    </message>
    <message>
        <source>Operating-Pressure</source>
        <translation>Pression de service</translation>
    </message>
    <message>
        <source>Pressure-Reference</source>
        <translation>Pression de référence</translation>
    </message>
    <message>
        <source>Temperature 3</source>
        <translation>Température 3</translation>
    </message>
    <message>
        <source>Temperature 4</source>
        <translation>Température 4</translation>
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
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Sensor ID 0</source>
        <translation>ID capteur 0</translation>
    </message>
    <message>
        <source>Sensor ID 1</source>
        <translation>ID capteur 1</translation>
    </message>
    <message>
        <source>Sensor ID 2</source>
        <translation>ID capteur 2</translation>
    </message>
    <message>
        <source>Sensor ID 3</source>
        <translation>ID capteur 3</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>N° de modèle</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Hardware Revision</source>
        <translation>Révision matérielle</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Révision firmware</translation>
    </message>
    <message>
        <source>Bootloader Revision</source>
        <translation>Révision bootloader</translation>
    </message>
    <message>
        <source>Battery status</source>
        <translation>État de la batterie</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Unit number</source>
        <translation>N° d&apos;appareil</translation>
    </message>
    <message>
        <source>Status1</source>
        <translation>État 1</translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation>Température 1</translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation>Température 2</translation>
    </message>
    <message>
        <source>Temperature difference</source>
        <translation>Écart de température</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Humidité relative</translation>
    </message>
    <message>
        <source>Absolute humidity</source>
        <translation>Humidité absolue</translation>
    </message>
    <message>
        <source>Dew point</source>
        <translation>Point de rosée</translation>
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
        <translation>CO rapporté</translation>
    </message>
    <message>
        <source>NO referenced</source>
        <translation>NO rapporté</translation>
    </message>
    <message>
        <source>NOx referenced</source>
        <translation>NOx rapporté</translation>
    </message>
    <message>
        <source>CO emission referenced</source>
        <translation>Émission CO rapportée</translation>
    </message>
    <message>
        <source>Efficiency Hi</source>
        <translation>Rendement PCI</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Rendement</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Pertes</translation>
    </message>
    <message>
        <source>Excess air</source>
        <translation>Excès d&apos;air</translation>
    </message>
    <message>
        <source>O2 reference</source>
        <translation>O2 de référence</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Combustible</translation>
    </message>
    <message>
        <source>CO2 max (fuel parameter)</source>
        <translation>CO2 max. (paramètre combustible)</translation>
    </message>
    <message>
        <source>HiHg (fuel parameter)</source>
        <translation>HiHg (paramètre combustible)</translation>
    </message>
    <message>
        <source>C (fuel parameter)</source>
        <translation>C (paramètre combustible)</translation>
    </message>
    <message>
        <source>D (fuel parameter)</source>
        <translation>D (paramètre combustible)</translation>
    </message>
    <message>
        <source>A2 (fuel parameter)</source>
        <translation>A2 (paramètre combustible)</translation>
    </message>
    <message>
        <source>B (fuel parameter)</source>
        <translation>B (paramètre combustible)</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Type de mesure</translation>
    </message>
    <message>
        <source>Smoke number 1</source>
        <translation>Ind. noircissement 1</translation>
    </message>
    <message>
        <source>Smoke number 2</source>
        <translation>Ind. noircissement 2</translation>
    </message>
    <message>
        <source>Smoke number 3</source>
        <translation>Ind. noircissement 3</translation>
    </message>
    <message>
        <source>Oil residue</source>
        <translation>Dérivés d&apos;huile</translation>
    </message>
    <message>
        <source>Memory pointer</source>
        <translation>Emplacement mémoire</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Type d&apos;appareil</translation>
    </message>
    <message>
        <source>Temperature boiler</source>
        <translation>Température chaudière</translation>
    </message>
    <message>
        <source>Temperature 1 min</source>
        <translation>Température 1 min.</translation>
    </message>
    <message>
        <source>Temperature 1 max</source>
        <translation>Température 1 max.</translation>
    </message>
    <message>
        <source>Temperature 2 min</source>
        <translation>Température 2 min.</translation>
    </message>
    <message>
        <source>Temperature 2 max</source>
        <translation>Température 2 max.</translation>
    </message>
    <message>
        <source>Pressure min</source>
        <translation>Pression min.</translation>
    </message>
    <message>
        <source>Pressure max</source>
        <translation>Pression max.</translation>
    </message>
    <message>
        <source>Poissoness index Cenelec – GIC</source>
        <translation>Indice de toxicité Cenelec – GIC</translation>
    </message>
    <message>
        <source>Poissoness index Gastec – GIG</source>
        <translation>Indice de toxicité Gastec – GIG</translation>
    </message>
    <message>
        <source>QORB</source>
        <translation>QORB</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Vitesse d&apos;écoulement</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Débit volumique</translation>
    </message>
    <message>
        <source>CO cross-section</source>
        <translation>CO dans la section</translation>
    </message>
    <message>
        <source>SO2 referenced</source>
        <translation>SO2 rapporté</translation>
    </message>
    <message>
        <source>Flow loss</source>
        <translation>Pertes d&apos;écoulement</translation>
    </message>
    <message>
        <source>Sheath loss</source>
        <translation>Pertes par l&apos;enveloppe</translation>
    </message>
    <message>
        <source>Extra loss</source>
        <translation>Pertes supplémentaires</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diamètre</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>O2 annular gap</source>
        <translation>O2 espace annulaire</translation>
    </message>
    <message>
        <source>CO annular gap</source>
        <translation>CO espace annulaire</translation>
    </message>
    <message>
        <source>Draft annular gap</source>
        <translation>Tirage espace annulaire</translation>
    </message>
    <message>
        <source>Temperature air annular gap</source>
        <translation>Temp. air espace annulaire</translation>
    </message>
    <message>
        <source>Dust emission referenced</source>
        <translation>Émission poussières rapp.</translation>
    </message>
    <message>
        <source>Dust</source>
        <translation>Poussières</translation>
    </message>
    <message>
        <source>Dust emission referenced uncertainty</source>
        <translation>Incertitude émission de poussières rapportée</translation>
    </message>
    <message>
        <source>CO emission referenced uncertainty</source>
        <translation>Incertitude émission CO rapportée</translation>
    </message>
    <message>
        <source>O2 mean value (30sec)</source>
        <translation>Moyenne O2 (30 s)</translation>
    </message>
    <message>
        <source>Ratio CO/CO2</source>
        <translation>Rapport CO/CO2</translation>
    </message>
    <message>
        <source>NO2 referenced</source>
        <translation>NO2 rapporté</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>O2 mean value</source>
        <translation>Moyenne O2</translation>
    </message>
    <message>
        <source>CO mean value</source>
        <translation>Moyenne CO</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Heat quantity</source>
        <translation>Quantité de chaleur</translation>
    </message>
    <message>
        <source>Heat flow</source>
        <translation>Flux thermique</translation>
    </message>
    <message>
        <source>Acceleration x-direction</source>
        <translation>Accélération direction x</translation>
    </message>
    <message>
        <source>Acceleration y-direction</source>
        <translation>Accélération direction y</translation>
    </message>
    <message>
        <source>Acceleration z-direction</source>
        <translation>Accélération direction z</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Gas leakage</source>
        <translation>Fuite de gaz</translation>
    </message>
    <message>
        <source>Leakage rate</source>
        <translation>Débit de fuite</translation>
    </message>
    <message>
        <source>Leakage</source>
        <translation>Volume de fuite</translation>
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
        <translation>Pression fioul</translation>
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
        <translation>Pression (tableau)</translation>
    </message>
    <message>
        <source>Efficiency net</source>
        <translation>Rendement net</translation>
    </message>
    <message>
        <source>Efficiency gross</source>
        <translation>Rendement brut</translation>
    </message>
    <message>
        <source>Efficiency Hs</source>
        <translation>Rendement PCS</translation>
    </message>
    <message>
        <source>Efficiency Hs+</source>
        <translation>Rendement PCS+</translation>
    </message>
    <message>
        <source>Settling time</source>
        <translation>Temps de stabilisation</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Durée de mesure</translation>
    </message>
    <message>
        <source>Measurement medium</source>
        <translation>Fluide d&apos;essai</translation>
    </message>
    <message>
        <source>Pipeline volume</source>
        <translation>Volume de la conduite</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Pressure sensor type</source>
        <translation>Type capteur pression</translation>
    </message>
    <message>
        <source>Sensor ID</source>
        <translation>ID capteur</translation>
    </message>
    <message>
        <source>CO emission ref. minus uncertainty</source>
        <translation>Émission CO rapp. moins incertitude</translation>
    </message>
    <message>
        <source>Dust mean value</source>
        <translation>Moyenne poussières</translation>
    </message>
    <message>
        <source>Dust emission ref. minus uncertainty</source>
        <translation>Émission poussières rapp. moins incertitude</translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation>Conductivité électrique</translation>
    </message>
    <message>
        <source>Salinity</source>
        <translation>Salinité</translation>
    </message>
    <message>
        <source>Total dissolved solids – TDS</source>
        <translation>Solides dissous totaux – TDS</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>CO2 mean value</source>
        <translation>Moyenne CO2</translation>
    </message>
    <message>
        <source>NOx emission referenced</source>
        <translation>Émission NOx rapportée</translation>
    </message>
    <message>
        <source>NOx emission ref. uncertainty</source>
        <translation>Incertitude émission NOx rapp.</translation>
    </message>
    <message>
        <source>Device producer</source>
        <translation>Fabricant de l&apos;appareil</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>Firmware release date</source>
        <translation>Date du firmware</translation>
    </message>
    <message>
        <source>Factory ID</source>
        <translation>ID usine</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Heures de service</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Prochain entretien</translation>
    </message>
    <message>
        <source>Leasing end</source>
        <translation>Fin du leasing</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>MIN device ID</source>
        <translation>ID appareil MIN</translation>
    </message>
    <message>
        <source>QORBs sens serial</source>
        <translation>N° de série QORBs sens</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Version bootloader</translation>
    </message>
    <message>
        <source>Hardware revision</source>
        <translation>Révision matérielle</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Technicien</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Dataset main entry</source>
        <translation>Entrée principale</translation>
    </message>
    <message>
        <source>Dataset sub entry 1</source>
        <translation>Sous-entrée 1</translation>
    </message>
    <message>
        <source>Dataset sub entry 2</source>
        <translation>Sous-entrée 2</translation>
    </message>
    <message>
        <source>Dataset sub entry 3</source>
        <translation>Sous-entrée 3</translation>
    </message>
    <message>
        <source>Dataset sub entry 4</source>
        <translation>Sous-entrée 4</translation>
    </message>
    <message>
        <source>Dataset sub entry 5</source>
        <translation>Sous-entrée 5</translation>
    </message>
    <message>
        <source>Dataset sub entry 6</source>
        <translation>Sous-entrée 6</translation>
    </message>
    <message>
        <source>Dataset sub entry 7</source>
        <translation>Sous-entrée 7</translation>
    </message>
    <message>
        <source>NO2 mean value</source>
        <translation>Moyenne NO2</translation>
    </message>
    <message>
        <source>NO mean value</source>
        <translation>Moyenne NO</translation>
    </message>
    <message>
        <source>Water hardness</source>
        <translation>Dureté de l&apos;eau</translation>
    </message>
    <message>
        <source>Losses uncertainty</source>
        <translation>Incertitude pertes</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Courant</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>Heating time</source>
        <translation>Temps de chauffe</translation>
    </message>
    <message>
        <source>Switch-off time</source>
        <translation>Temps de coupure</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Résistance</translation>
    </message>
    <message>
        <source>Electrical power</source>
        <translation>Puissance électrique</translation>
    </message>
    <message>
        <source>Pitot factor</source>
        <translation>Facteur Pitot</translation>
    </message>
    <message>
        <source>Pressure difference</source>
        <translation>Écart de pression</translation>
    </message>
    <message>
        <source>TDS</source>
        <translation>TDS</translation>
    </message>
    <message>
        <source>min value</source>
        <translation>valeur min.</translation>
    </message>
    <message>
        <source>max value</source>
        <translation>valeur max.</translation>
    </message>
    <message>
        <source>avg value</source>
        <translation>valeur moy.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceLabels</name>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>Firmware date</source>
        <translation>Date du firmware</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Fabrication number</source>
        <translation>N° de fabrication</translation>
    </message>
    <message>
        <source>HW version</source>
        <translation>Version HW</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Version bootloader</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceMemory</name>
    <message>
        <source>The customer database &quot;%1&quot; cannot be written: %2</source>
        <translation>Impossible d&apos;écrire la base clients « %1 » : %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>Impossible de créer le dossier « %1 ».</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Le dossier « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be read.</source>
        <translation>Impossible de lire la base clients « %1 ».</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: the file is damaged.</source>
        <translation>Le bloc mémoire « %1 » n&apos;est pas listé : le fichier est endommagé.</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: %2</source>
        <translation>Le bloc mémoire « %1 » n&apos;est pas listé : %2</translation>
    </message>
    <message>
        <source>A measurement of the memory block &quot;%1&quot; is not listed: %2</source>
        <translation>Une mesure du bloc mémoire « %1 » n&apos;est pas listée : %2</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be kept as &quot;%2&quot;; nothing was written.</source>
        <translation>La base clients « %1 » ne peut pas être conservée sous « %2 » ; rien n&apos;a été écrit.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceSettings</name>
    <message>
        <source>The saved device settings could not be read (%1). The default settings are used; the unreadable file was kept as %2.</source>
        <translation>Les paramètres d&apos;appareil enregistrés n&apos;ont pas pu être lus (%1). Les paramètres par défaut sont utilisés ; le fichier illisible a été conservé sous %2.</translation>
    </message>
    <message>
        <source>The saved validation values do not fit the validation table and were replaced by the defaults; the previous file was kept as %1.</source>
        <translation>Les valeurs de validation enregistrées ne correspondent pas au tableau de validation et ont été remplacées par les valeurs par défaut ; l&apos;ancien fichier a été conservé sous %1.</translation>
    </message>
    <message>
        <source>the application data folder is not set up</source>
        <translation>le dossier de données de l&apos;application n&apos;est pas configuré</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>Could not keep a copy of %1 as %2</source>
        <translation>Impossible de conserver une copie de %1 sous %2</translation>
    </message>
    <message>
        <source>The saved device settings are not fit for use: %1. The default settings are used with the entries that fit; the previous file was kept as %2.</source>
        <translation>Les paramètres d&apos;appareil enregistrés ne sont pas utilisables : %1. Les paramètres par défaut sont utilisés avec les entrées qui conviennent ; l&apos;ancien fichier a été conservé sous %2.</translation>
    </message>
    <message>
        <source>The device settings hold no entry &quot;%1&quot;; the values were not stored.</source>
        <translation>Les paramètres de l&apos;appareil ne contiennent pas d&apos;entrée « %1 » ; les valeurs n&apos;ont pas été enregistrées.</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is missing</source>
        <translation>l&apos;entrée « %1 » est manquante</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is there %2 times</source>
        <translation>l&apos;entrée « %1 » est présente %2 fois</translation>
    </message>
    <message>
        <source>the number of the user fuel &quot;%1&quot; is not 1 to 6</source>
        <translation>le numéro du combustible utilisateur « %1 » n&apos;est pas compris entre 1 et 6</translation>
    </message>
    <message>
        <source>the user fuel &quot;%1&quot; has an unknown fuel type</source>
        <translation>le combustible utilisateur « %1 » a un type de combustible inconnu</translation>
    </message>
    <message>
        <source>the service place is not a number of up to five digits</source>
        <translation>le point de service n&apos;est pas un nombre de cinq chiffres au maximum</translation>
    </message>
</context>
<context>
    <name>Tamvorin::Dongle</name>
    <message>
        <source>Dongle already connected</source>
        <translation>Dongle déjà connecté</translation>
    </message>
    <message>
        <source>Can&apos;t connect to dongle</source>
        <translation>Impossible de se connecter au dongle</translation>
    </message>
    <message>
        <source>Connected to dongle</source>
        <translation>Connecté au dongle</translation>
    </message>
    <message>
        <source>Dongle not connected</source>
        <translation>Dongle non connecté</translation>
    </message>
    <message>
        <source>Can&apos;t disconnect from dongle</source>
        <translation>Impossible de se déconnecter du dongle</translation>
    </message>
    <message>
        <source>Disconnected from dongle</source>
        <translation>Déconnecté du dongle</translation>
    </message>
    <message>
        <source>Can&apos;t write to dongle, dongle not connected</source>
        <translation>Impossible d&apos;écrire sur le dongle, dongle non connecté</translation>
    </message>
    <message>
        <source>Writing to dongle failed</source>
        <translation>Échec de l&apos;écriture sur le dongle</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ErrorType</name>
    <message>
        <source>No error</source>
        <translation>Aucune erreur</translation>
    </message>
    <message>
        <source>Access to local adapter not possible</source>
        <translation>Accès à l&apos;adaptateur local impossible</translation>
    </message>
    <message>
        <source>Access to device not possible</source>
        <translation>Accès à l&apos;appareil impossible</translation>
    </message>
    <message>
        <source>Received invalid data</source>
        <translation>Données non valides reçues</translation>
    </message>
    <message>
        <source>There is already a connected device</source>
        <translation>Un appareil est déjà connecté</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Appareil non connecté</translation>
    </message>
    <message>
        <source>Interruption requested</source>
        <translation>Interruption demandée</translation>
    </message>
    <message>
        <source>Not implemented</source>
        <translation>Non implémenté</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Délai dépassé</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>Tamvorin::FileWrite</name>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
</context>
<context>
    <name>Tamvorin::FuelNames</name>
    <message>
        <source>No. 2 Oil</source>
        <translation>Fioul domestique</translation>
    </message>
</context>
<context>
    <name>Tamvorin::GenericLabels</name>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
</context>
<context>
    <name>Tamvorin::InspectionLabels</name>
    <message>
        <source>Maintainer signature</source>
        <translation>Signature technicien</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Customer signature</source>
        <translation>Signature client</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Résultat du contrôle</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LocationLabels</name>
    <message>
        <source>Building</source>
        <translation>Bâtiment</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Étage</translation>
    </message>
    <message>
        <source>Apartment</source>
        <translation>Appartement</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Pièce</translation>
    </message>
    <message>
        <source>Heat generator</source>
        <translation>Générateur de chaleur</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Informations complémentaires</translation>
    </message>
    <message>
        <source>Location specific comment</source>
        <translation>Commentaire sur le lieu</translation>
    </message>
    <message>
        <source>Picture of Location</source>
        <translation>Photo du lieu</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Measuring point</source>
        <translation>Point de mesure</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggedDataImportTask</name>
    <message>
        <source>Can&apos;t read file %1.</source>
        <translation>Impossible de lire le fichier %1.</translation>
    </message>
    <message>
        <source>File %1 has unexpected file format.</source>
        <translation>Le fichier %1 a un format inattendu.</translation>
    </message>
    <message>
        <source>File %1 has unknown file format.</source>
        <translation>Le fichier %1 a un format inconnu.</translation>
    </message>
    <message>
        <source>The link file of %1 ends early; the log processes after its end are not listed.</source>
        <translation>Le fichier de liens de %1 se termine prématurément ; les enregistrements situés après sa fin ne sont pas listés.</translation>
    </message>
    <message>
        <source>The file %1 ends early; only its readable part is shown.</source>
        <translation>Le fichier %1 se termine prématurément ; seule sa partie lisible est affichée.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfig</name>
    <message>
        <source>No configuration is chosen.</source>
        <translation>Aucune configuration n&apos;est choisie.</translation>
    </message>
    <message>
        <source>Give the configuration a name before saving it.</source>
        <translation>Donnez un nom à la configuration avant de l&apos;enregistrer.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfigApplication</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Alert on higher value</source>
        <translation>Alarme si valeur supérieure</translation>
    </message>
    <message>
        <source>Alert on lower value</source>
        <translation>Alarme si valeur inférieure</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Automatic on selected date / time</source>
        <translation>Automatique à la date / l&apos;heure choisie</translation>
    </message>
    <message>
        <source>Automatic on higher value</source>
        <translation>Automatique si valeur supérieure</translation>
    </message>
    <message>
        <source>Automatic on lower value</source>
        <translation>Automatique si valeur inférieure</translation>
    </message>
    <message>
        <source>Automatic after start duration</source>
        <translation>Automatique après délai de démarrage</translation>
    </message>
    <message>
        <source>Automatic after duration</source>
        <translation>Automatique après durée</translation>
    </message>
    <message>
        <source>Storage full</source>
        <translation>Mémoire pleine</translation>
    </message>
    <message>
        <source>Ring buffer</source>
        <translation>Mémoire circulaire</translation>
    </message>
    <message>
        <source>Low power</source>
        <translation>Économie d&apos;énergie</translation>
    </message>
    <message>
        <source>Normal power</source>
        <translation>Mode normal</translation>
    </message>
    <message>
        <source>With sound</source>
        <translation>Avec son</translation>
    </message>
    <message>
        <source>No sound</source>
        <translation>Sans son</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfigExport</name>
    <message>
        <source>The profile has no sensor module.</source>
        <translation>Le profil n&apos;a pas de module capteur.</translation>
    </message>
    <message>
        <source>The profile name must not contain &quot;=&quot;, &quot;;&quot; or a line break.</source>
        <translation>Le nom du profil ne doit contenir ni &quot;=&quot;, ni &quot;;&quot;, ni saut de ligne.</translation>
    </message>
    <message>
        <source>The start trigger needs a date and time.</source>
        <translation>Le déclencheur de départ nécessite une date et une heure.</translation>
    </message>
    <message>
        <source>The start trigger needs a measured value.</source>
        <translation>Le déclencheur de départ nécessite une valeur mesurée.</translation>
    </message>
    <message>
        <source>The stop trigger needs a date and time.</source>
        <translation>Le déclencheur d&apos;arrêt nécessite une date et une heure.</translation>
    </message>
    <message>
        <source>The stop trigger needs a measured value.</source>
        <translation>Le déclencheur d&apos;arrêt nécessite une valeur mesurée.</translation>
    </message>
    <message>
        <source>No logger storage is connected.</source>
        <translation>Aucune mémoire d&apos;enregistreur n&apos;est connectée.</translation>
    </message>
    <message>
        <source>No profile is chosen.</source>
        <translation>Aucun profil n&apos;est choisi.</translation>
    </message>
    <message>
        <source>The profile has no valid number.</source>
        <translation>Le profil n&apos;a pas de numéro valide.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The profile could not be written to %1: %2</source>
        <translation>Le profil n&apos;a pas pu être écrit dans %1 : %2</translation>
    </message>
    <message>
        <source>The profile has no sensor module or no valid number.</source>
        <translation>Le profil n&apos;a pas de module capteur ou pas de numéro valide.</translation>
    </message>
    <message>
        <source>The folder %1 could not be deleted.</source>
        <translation>Le dossier %1 n&apos;a pas pu être supprimé.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerExportCsvTask</name>
    <message>
        <source>No file name was given.</source>
        <translation>Aucun nom de fichier n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The CSV file %1 could not be written: %2</source>
        <translation>Le fichier CSV %1 n&apos;a pas pu être écrit : %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerStorage</name>
    <message>
        <source>The link file %1 cannot be read.</source>
        <translation>Impossible de lire le fichier de liens %1.</translation>
    </message>
    <message>
        <source>The logged files %1 cannot be removed.</source>
        <translation>Impossible de retirer les fichiers enregistrés %1.</translation>
    </message>
    <message>
        <source>The link file %1 is read-only.</source>
        <translation>Le fichier de liens %1 est en lecture seule.</translation>
    </message>
    <message>
        <source>The link file %1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire le fichier de liens %1 : %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::M6150MeasurementApplication</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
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
        <translation>Essai de charge</translation>
    </message>
    <message>
        <source>Pitot Measurement</source>
        <translation>Mesure tube de Pitot</translation>
    </message>
    <message>
        <source>Leakage Rate Measurement</source>
        <translation>Mesure débit de fuite</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Leakproofing Test</source>
        <translation>Essai d&apos;étanchéité</translation>
    </message>
    <message>
        <source>Fluegas</source>
        <translation>Fumées</translation>
    </message>
    <message>
        <source>Paddle Wheel</source>
        <translation>Hélice</translation>
    </message>
    <message>
        <source>Pressure Measurement</source>
        <translation>Mesure de pression</translation>
    </message>
    <message>
        <source>Pressure Loss</source>
        <translation>Perte de pression</translation>
    </message>
    <message>
        <source>Zephlon Actual Value</source>
        <translation>Zephlon valeur réelle</translation>
    </message>
    <message>
        <source>Temperature Measurement</source>
        <translation>Mesure de température</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mise à niveau</translation>
    </message>
    <message>
        <source>Zephlon Interval Measurement</source>
        <translation>Zephlon mesure par intervalles</translation>
    </message>
    <message>
        <source>CO Ambient Measurement</source>
        <translation>Mesure CO ambiant</translation>
    </message>
    <message>
        <source>BImSchV Measurement</source>
        <translation>Mesure BImSchV</translation>
    </message>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>Détection fuites gaz</translation>
    </message>
    <message>
        <source>Draft Measurement</source>
        <translation>Mesure du tirage</translation>
    </message>
    <message>
        <source>O2/CO Measurement</source>
        <translation>Mesure O2/CO</translation>
    </message>
    <message>
        <source>Legionella Measurement</source>
        <translation>Mesure légionelles</translation>
    </message>
    <message>
        <source>Gaspressure Measurement</source>
        <translation>Mesure de pression gaz</translation>
    </message>
    <message>
        <source>Boiler Calorimetry</source>
        <translation>Calorimétrie chaudière</translation>
    </message>
    <message>
        <source>Sensor Tag</source>
        <translation>Sensor Tag</translation>
    </message>
    <message>
        <source>Leakage Measurement</source>
        <translation>Mesure de fuite</translation>
    </message>
    <message>
        <source>UNI 10389 Average</source>
        <translation>UNI 10389 moyenne</translation>
    </message>
    <message>
        <source>Dust Measurement</source>
        <translation>Mesure de poussières</translation>
    </message>
    <message>
        <source>OENORM</source>
        <translation>ÖNORM</translation>
    </message>
    <message>
        <source>Exhaustcheck Measurement</source>
        <translation>Contrôle conduit fumées</translation>
    </message>
    <message>
        <source>Dust-Classify Measurement</source>
        <translation>Classif. poussières</translation>
    </message>
    <message>
        <source>Ventilation Loss</source>
        <translation>Pertes par ventilation</translation>
    </message>
    <message>
        <source>4-Pa Test</source>
        <translation>Test 4 Pa</translation>
    </message>
    <message>
        <source>CO Decret</source>
        <translation>CO Décret</translation>
    </message>
    <message>
        <source>Surface Losses</source>
        <translation>Pertes de surface</translation>
    </message>
    <message>
        <source>Qorbs Switcher</source>
        <translation>Commutateur QORBs</translation>
    </message>
    <message>
        <source>VOC Measurement</source>
        <translation>Mesure COV</translation>
    </message>
    <message>
        <source>Humidity Measurement</source>
        <translation>Mesure d&apos;humidité</translation>
    </message>
    <message>
        <source>Swiss METAS Measurement</source>
        <translation>Mesure METAS suisse</translation>
    </message>
    <message>
        <source>Differential Temperature Measurement</source>
        <translation>Mesure de température différentielle</translation>
    </message>
    <message>
        <source>CO2 Ambient Measurement</source>
        <translation>Mesure CO2 ambiant</translation>
    </message>
    <message>
        <source>EC/pH Measurement</source>
        <translation>Mesure conductivité/pH</translation>
    </message>
    <message>
        <source>KORVASTACK R2 Measurement</source>
        <translation>Mesure KORVASTACK R2</translation>
    </message>
    <message>
        <source>44. BImSchV Measurement</source>
        <translation>Mesure selon 44e BImSchV</translation>
    </message>
    <message>
        <source>Fluegas measurement with mean values</source>
        <translation>Mesure des fumées avec moyennes</translation>
    </message>
    <message>
        <source>Anode test</source>
        <translation>Test d&apos;anode</translation>
    </message>
    <message>
        <source>Bacterial load measurement</source>
        <translation>Mesure de la charge bactérienne</translation>
    </message>
    <message>
        <source>Refrigerant leakage measurement</source>
        <translation>Détection de fuites de frigorigène</translation>
    </message>
    <message>
        <source>UNI 10389-2</source>
        <translation>UNI 10389-2</translation>
    </message>
    <message>
        <source>Cisternax measurement</source>
        <translation>Mesure Cisternax</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Combined measurement</source>
        <translation>Mesure combinée</translation>
    </message>
    <message>
        <source>External Sensor</source>
        <translation>Capteur externe</translation>
    </message>
</context>
<context>
    <name>Tamvorin::PdfReportRun</name>
    <message>
        <source>The reports folder %1 cannot be created.</source>
        <translation>Impossible de créer le dossier des rapports %1.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ProjectManagement</name>
    <message>
        <source>Order</source>
        <translation>Commande</translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsFirmwareUpdater</name>
    <message>
        <source>The firmware file cannot be read.</source>
        <translation>Impossible de lire le fichier firmware.</translation>
    </message>
    <message>
        <source>The firmware file is too large for a sensor module (%1 bytes, at most %2).</source>
        <translation>Le fichier firmware est trop volumineux pour un module capteur (%1 octets, au maximum %2).</translation>
    </message>
    <message>
        <source>The firmware file is empty.</source>
        <translation>Le fichier firmware est vide.</translation>
    </message>
    <message>
        <source>Starting firmware update</source>
        <translation>Démarrage de la mise à jour du firmware</translation>
    </message>
    <message>
        <source>Sending firmware data</source>
        <translation>Envoi des données du firmware</translation>
    </message>
    <message>
        <source>Firmware verification</source>
        <translation>Vérification du firmware</translation>
    </message>
    <message>
        <source>Firmware update complete</source>
        <translation>Mise à jour du firmware terminée</translation>
    </message>
    <message>
        <source>Firmware update aborted</source>
        <translation>Mise à jour du firmware annulée</translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsSensorStatusDescription</name>
    <message>
        <source>No Data</source>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <source>Data OK</source>
        <translation>Données OK</translation>
    </message>
    <message>
        <source>AD Converter Error</source>
        <translation>Erreur du convertisseur A/N</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Erreur de communication</translation>
    </message>
    <message>
        <source>Cable Defect</source>
        <translation>Câble défectueux</translation>
    </message>
    <message>
        <source>Cable Shortened</source>
        <translation>Câble en court-circuit</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Valeur manquante</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Préchauffage</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement haut</translation>
    </message>
    <message>
        <source>Underflow</source>
        <translation>Dépassement bas</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Hors plage de mesure</translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation>Batterie faible</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>État %1</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Erreur %1</translation>
    </message>
    <message>
        <source>Tilt angle</source>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>Tilt Angle Error</source>
        <translation>Erreur inclinaison</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportRenderer</name>
    <message>
        <source>The report data file %1 is missing.</source>
        <translation>Le fichier de données du rapport %1 est manquant.</translation>
    </message>
    <message>
        <source>The report data file %1 cannot be read: %2</source>
        <translation>Impossible de lire le fichier de données du rapport %1 : %2</translation>
    </message>
    <message>
        <source>The report data file %1 is damaged: %2</source>
        <translation>Le fichier de données du rapport %1 est endommagé : %2</translation>
    </message>
    <message>
        <source>Only report templates from files can be rendered.</source>
        <translation>Seuls les modèles de rapport issus de fichiers peuvent être générés.</translation>
    </message>
    <message>
        <source>No report template was given.</source>
        <translation>Aucun modèle de rapport n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>The report template %1 is missing.</source>
        <translation>Le modèle de rapport %1 est manquant.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: %2</source>
        <translation>Impossible de lire le modèle de rapport %1 : %2</translation>
    </message>
    <message>
        <source>The report template %1 is damaged: %2</source>
        <translation>Le modèle de rapport %1 est endommagé : %2</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire le fichier PDF %1 : %2</translation>
    </message>
    <message>
        <source>The page header and footer of %1 leave no room for the report.</source>
        <translation>L&apos;en-tête et le pied de page de %1 ne laissent pas de place pour le rapport.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation>Impossible d&apos;écrire le fichier PDF %1.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportTemplate</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a size for %2.</source>
        <translation>&quot;%1&quot; n&apos;est pas une taille pour %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not name a parameter or a column.</source>
        <translation>&quot;%1&quot; ne désigne ni un paramètre ni une colonne.</translation>
    </message>
    <message>
        <source>Unknown condition &quot;%1&quot;.</source>
        <translation>Condition inconnue &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Conditions are nested too deeply.</source>
        <translation>Les conditions sont imbriquées trop profondément.</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in a row.</source>
        <translation>Élément inconnu &quot;%1&quot; dans une ligne.</translation>
    </message>
    <message>
        <source>Expected a row, found &quot;%1&quot;.</source>
        <translation>Ligne attendue, &quot;%1&quot; trouvé.</translation>
    </message>
    <message>
        <source>The template is empty.</source>
        <translation>Le modèle est vide.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>This is not a report template.</source>
        <translation>Ce n&apos;est pas un modèle de rapport.</translation>
    </message>
    <message>
        <source>The font size must be above zero.</source>
        <translation>La taille de police doit être supérieure à zéro.</translation>
    </message>
    <message>
        <source>A table needs a datasource and a detail.</source>
        <translation>Un tableau nécessite une source de données et une ligne de détail.</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in the body.</source>
        <translation>Élément inconnu &quot;%1&quot; dans le corps.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportXmlDataController</name>
    <message>
        <source>Measurement date</source>
        <translation>Date de mesure</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Entreprise</translation>
    </message>
    <message>
        <source>avg.</source>
        <translation>moy.</translation>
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
        <translation>Entreprise de service</translation>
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
        <translation>Pièce jointe</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Testing device information</source>
        <translation>Informations sur l&apos;appareil de contrôle</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Measurement Protocol</source>
        <translation>Rapport de mesure</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Entreprise de service</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Synthèse</translation>
    </message>
</context>
<context>
    <name>Tamvorin::WebSocketServer</name>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Client refused, origin not allowed: %1</source>
        <translation>Client refusé, origine non autorisée : %1</translation>
    </message>
    <message>
        <source>Client refused, max. clients connected: %1</source>
        <translation>Client refusé, nombre max. de clients connectés : %1</translation>
    </message>
    <message>
        <source>Max. clients connected: %1</source>
        <translation>Nombre max. de clients connectés : %1</translation>
    </message>
    <message>
        <source>New client connected: %1</source>
        <translation>Nouveau client connecté : %1</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Message : %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Message too large, connection closed: %1</source>
        <translation>Message trop volumineux, connexion fermée : %1</translation>
    </message>
    <message>
        <source>Client disconnected: %1</source>
        <translation>Client déconnecté : %1</translation>
    </message>
    <message>
        <source>Resume accepting clients: %1</source>
        <translation>Les clients sont à nouveau acceptés : %1</translation>
    </message>
    <message>
        <source>Client does not read, connection closed: %1</source>
        <translation>Le client ne lit pas, connexion fermée : %1</translation>
    </message>
    <message>
        <source>Client idle, connection closed: %1</source>
        <translation>Client inactif, connexion fermée : %1</translation>
    </message>
</context>
<context>
    <name>TamvorinApplication</name>
    <message>
        <source>Companion program for portable measuring instruments.</source>
        <translation>Programme compagnon pour appareils de mesure portables.</translation>
    </message>
    <message>
        <source>Quit as soon as the window shows its first frame.</source>
        <translation>Quitter dès que la fenêtre affiche sa première image.</translation>
    </message>
    <message>
        <source>Switch the Demo transport on (demo instruments).</source>
        <translation>Activer la connexion Démo (appareils de démonstration).</translation>
    </message>
    <message>
        <source>Show the library&apos;s other applets, for analysers and sensor modules alike.</source>
        <translation>Afficher les autres applets de la bibliothèque, pour les analyseurs comme pour les modules capteurs.</translation>
    </message>
    <message>
        <source>Database use of the library view: -1 none, 0 measurement collections, 1 project management.</source>
        <translation>Utilisation de la base de données de la vue bibliothèque : -1 aucune, 0 collections de mesures, 1 gestion de projets.</translation>
    </message>
    <message>
        <source>--db-usage-mode takes -1, 0 or 1, not &quot;%1&quot;.</source>
        <translation>--db-usage-mode accepte -1, 0 ou 1, pas &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--db-usage-mode applies to the library view only (--library-view); it is ignored.</source>
        <translation>--db-usage-mode ne s&apos;applique qu&apos;à la vue bibliothèque (--library-view) ; il est ignoré.</translation>
    </message>
</context>
<context>
    <name>TamvorinApplication::TamvorinLinkController</name>
    <message>
        <source>Companion program for the portable measuring instruments of Quelvaris: live values, data logger, instrument memory, instrument settings and firmware updates.</source>
        <translation>Programme compagnon des appareils de mesure portables Quelvaris : valeurs en direct, enregistreur de données, mémoire de l&apos;appareil, paramètres de l&apos;appareil et mises à jour du firmware.</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>The database could not be opened.</source>
        <translation>La base de données n&apos;a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>Customers, locations and measurements can neither be shown nor stored until the problem is solved. If it persists, contact support by e-mail.</source>
        <translation>Les clients, les sites et les mesures ne peuvent être ni affichés ni enregistrés tant que le problème n&apos;est pas résolu. S&apos;il persiste, contactez l&apos;assistance par e-mail.</translation>
    </message>
    <message>
        <source>The database file could not be read completely and was replaced.</source>
        <translation>Le fichier de la base de données n&apos;a pas pu être lu entièrement et a été remplacé.</translation>
    </message>
    <message>
        <source>The previous file was kept at %1.</source>
        <translation>L&apos;ancien fichier a été conservé sous %1.</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Dossier de données</translation>
    </message>
    <message>
        <source>The data folder of the program cannot be written.</source>
        <translation>Impossible d&apos;écrire dans le dossier de données du programme.</translation>
    </message>
    <message>
        <source>Measurements, customers, settings and exports cannot be saved until it can be written.</source>
        <translation>Les mesures, clients, paramètres et exports ne peuvent pas être enregistrés tant qu&apos;il n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Files of the program could not be read and were replaced by the files supplied with it.</source>
        <translation>Des fichiers du programme n&apos;ont pas pu être lus et ont été remplacés par les fichiers fournis avec celui-ci.</translation>
    </message>
    <message>
        <source>The unreadable files were kept:</source>
        <translation>Les fichiers illisibles ont été conservés :</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>The previous settings were kept. Make room on the drive and change the setting again.</source>
        <translation>Les paramètres précédents ont été conservés. Libérez de l&apos;espace sur le lecteur et modifiez à nouveau le paramètre.</translation>
    </message>
    <message>
        <source>The settings file could not be read and was written anew.</source>
        <translation>Le fichier de paramètres n&apos;a pas pu être lu et a été réécrit.</translation>
    </message>
    <message>
        <source>The unreadable file was kept at %1.</source>
        <translation>Le fichier illisible a été conservé sous %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Applet</name>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Show connections</source>
        <translation>Afficher les connexions</translation>
    </message>
    <message>
        <source>Incompatible measurement device</source>
        <translation>Appareil de mesure incompatible</translation>
    </message>
    <message>
        <source>The currently connected measurement device is incompatible with this applet.</source>
        <translation>L&apos;appareil de mesure actuellement connecté n&apos;est pas compatible avec cet applet.</translation>
    </message>
    <message>
        <source>Please connect with a compatible measurement device.</source>
        <translation>Veuillez connecter un appareil de mesure compatible.</translation>
    </message>
    <message>
        <source>Change applet</source>
        <translation>Changer d&apos;applet</translation>
    </message>
    <message>
        <source>Show Connection Menu</source>
        <translation>Afficher le menu Connexions</translation>
    </message>
    <message>
        <source>No instrument connected</source>
        <translation>Aucun appareil connecté</translation>
    </message>
    <message>
        <source>Connect an instrument on the Connections page.</source>
        <translation>Connectez un appareil sur la page « Connexions ».</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerBase</name>
    <message>
        <source>No Restrictions</source>
        <translation>Aucune restriction</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapport</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export format %1 is not implemented.</source>
        <translation>Le format d&apos;export %1 n&apos;est pas implémenté.</translation>
    </message>
    <message>
        <source>The report cannot be created before the applet is ready.</source>
        <translation>Le rapport ne peut pas être créé avant que l&apos;applet soit prêt.</translation>
    </message>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>Le fichier CSV ne peut pas être exporté avant que l&apos;applet soit prêt.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>Le fichier CSV n&apos;a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation>donnees_enregistrees</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Données de mesure enregistrées %1</translation>
    </message>
    <message>
        <source>Exported file doesn&apos;t contain any measurement data.</source>
        <translation>Le fichier exporté ne contient aucune donnée de mesure.</translation>
    </message>
    <message>
        <source>Please start recording a graph to get a non-empty CSV export file.</source>
        <translation>Veuillez démarrer l&apos;enregistrement d&apos;un graphique pour obtenir un fichier d&apos;export CSV non vide.</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Le fichier n&apos;a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>Nothing has been exported yet.</source>
        <translation>Rien n&apos;a encore été exporté.</translation>
    </message>
    <message>
        <source>The PDF report could not be created.</source>
        <translation>Le rapport PDF n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1: %2.</source>
        <translation>Le fichier CSV n&apos;a pas pu être écrit dans %1 : %2.</translation>
    </message>
    <message>
        <source>The PDF report was saved, but it could not be opened: %1</source>
        <translation>Le rapport PDF a été enregistré, mais n&apos;a pas pu être ouvert : %1</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>aucun programme pour les fichiers PDF n&apos;est configuré sur le bureau.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerM6150</name>
    <message>
        <source>M4150 R2 series</source>
        <translation>Série M4150 R2</translation>
    </message>
    <message>
        <source>The measurement cannot be exported before the applet is ready.</source>
        <translation>La mesure ne peut pas être exportée avant que l&apos;applet soit prêt.</translation>
    </message>
    <message>
        <source>Export format %1 is not available in this version of the program.</source>
        <translation>Le format d&apos;export %1 n&apos;est pas disponible dans cette version du programme.</translation>
    </message>
    <message>
        <source>The XML file could not be written to %1.</source>
        <translation>Le fichier XML n&apos;a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>mesure</translation>
    </message>
    <message>
        <source>Measurement %1</source>
        <translation>Mesure %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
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
        <translation>Appareils de mesure QORBs</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletStatusView</name>
    <message>
        <source>Show Connection Menu</source>
        <translation>Afficher le menu Connexions</translation>
    </message>
    <message>
        <source>Applet Status</source>
        <translation>État de l&apos;applet</translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation>Appareil connecté</translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation>Aucun appareil connecté</translation>
    </message>
    <message>
        <source>Reading device data</source>
        <translation>Lecture des données de l&apos;appareil</translation>
    </message>
    <message>
        <source>Device compatible</source>
        <translation>Appareil compatible</translation>
    </message>
    <message>
        <source>Device not compatible</source>
        <translation>Appareil non compatible</translation>
    </message>
    <message>
        <source>Received measurement data</source>
        <translation>Données de mesure reçues</translation>
    </message>
    <message>
        <source>Reading measurement data</source>
        <translation>Lecture des données de mesure</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Application</name>
    <message>
        <source>Connections</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>Applets</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Starting compatible applet</source>
        <translation>Démarrage de l&apos;applet compatible</translation>
    </message>
    <message>
        <source>Showing compatible applets</source>
        <translation>Affichage des applets compatibles</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Commande de l&apos;appareil</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informations sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Unknown Applet</source>
        <translation>Applet inconnu</translation>
    </message>
    <message>
        <source>Changing to connections applet</source>
        <translation>Passage à l&apos;applet « Connexions »</translation>
    </message>
    <message>
        <source>Leaving Applet</source>
        <translation>Quitter l&apos;applet</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Non-responsabilité</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Missing media permissions</source>
        <translation>Autorisations multimédia manquantes</translation>
    </message>
    <message>
        <source>Checking for new software version</source>
        <translation>Recherche d&apos;une nouvelle version du logiciel</translation>
    </message>
    <message>
        <source>Checking for new version failed</source>
        <translation>Échec de la recherche d&apos;une nouvelle version</translation>
    </message>
    <message>
        <source>Software is up to date</source>
        <translation>Le logiciel est à jour</translation>
    </message>
    <message>
        <source>New version for %1 available: %2</source>
        <translation>Nouvelle version disponible pour %1 : %2</translation>
    </message>
    <message>
        <source>Click on the following link to download the new version from the internet:</source>
        <translation>Cliquez sur le lien suivant pour télécharger la nouvelle version depuis Internet :</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>A measurement is running or has not been stored. Quit anyway? Data that has not been stored will be lost.</source>
        <translation>Une mesure est en cours ou n&apos;a pas été enregistrée. Quitter quand même ? Les données non enregistrées seront perdues.</translation>
    </message>
    <message>
        <source>Widen the applet list</source>
        <translation>Élargir la liste des applets</translation>
    </message>
    <message>
        <source>Narrow the applet list</source>
        <translation>Réduire la liste des applets</translation>
    </message>
    <message>
        <source>Show or hide the applet list</source>
        <translation>Afficher ou masquer la liste des applets</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Plus d&apos;actions</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Project management</source>
        <translation>Gestion de projets</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>Mesures enregistrées</translation>
    </message>
    <message>
        <source>Do you really want to leave the current applet?</source>
        <translation>Voulez-vous vraiment quitter l&apos;applet actuel ?</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Toutes les données non enregistrées seront perdues.</translation>
    </message>
    <message>
        <source>Do you really want to quit the application?</source>
        <translation>Voulez-vous vraiment quitter l&apos;application ?</translation>
    </message>
    <message>
        <source>The app is not allowed to use the media gallery.</source>
        <translation>L&apos;application n&apos;est pas autorisée à utiliser la galerie multimédia.</translation>
    </message>
    <message>
        <source>The media gallery is used to choose custom logos or images.</source>
        <translation>La galerie multimédia sert à choisir des logos ou des images personnalisés.</translation>
    </message>
    <message>
        <source>Do you want to change media permissions in app settings?</source>
        <translation>Voulez-vous modifier les autorisations multimédia dans les paramètres de l&apos;application ?</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Error loading image</source>
        <translation>Erreur lors du chargement de l&apos;image</translation>
    </message>
    <message>
        <source>App could not load image from gallery.</source>
        <translation>L&apos;application n&apos;a pas pu charger l&apos;image depuis la galerie.</translation>
    </message>
    <message>
        <source>Please check permissions in app settings.</source>
        <translation>Veuillez vérifier les autorisations dans les paramètres de l&apos;application.</translation>
    </message>
    <message>
        <source>Disconnect the analyser on the Connections page first</source>
        <translation>Déconnectez d&apos;abord l&apos;analyseur sur la page « Connexions »</translation>
    </message>
    <message>
        <source>Not available at the moment</source>
        <translation>Non disponible pour le moment</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Sunlight</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Nuageux</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Tungstène</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ApplicationController</name>
    <message>
        <source>No report was created: reports are made from a measurement applet.</source>
        <translation>Aucun rapport n&apos;a été créé : les rapports sont créés depuis un applet de mesure.</translation>
    </message>
    <message>
        <source>There is no report %1.</source>
        <translation>Le rapport %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>aucun programme pour les fichiers PDF n&apos;est configuré sur le bureau.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ButtonTips</name>
    <message>
        <source>Previous file</source>
        <translation>Fichier précédent</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Fichier suivant</translation>
    </message>
    <message>
        <source>Undo the changes</source>
        <translation>Annuler les modifications</translation>
    </message>
    <message>
        <source>Clear the log</source>
        <translation>Effacer le journal</translation>
    </message>
    <message>
        <source>Copy the log</source>
        <translation>Copier le journal</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Remove from the collection</source>
        <translation>Retirer de la collection</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Choose from the list</source>
        <translation>Choisir dans la liste</translation>
    </message>
    <message>
        <source>New customer</source>
        <translation>Nouveau client</translation>
    </message>
    <message>
        <source>Edit or save</source>
        <translation>Modifier ou enregistrer</translation>
    </message>
    <message>
        <source>New location</source>
        <translation>Nouveau lieu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Remove the graph</source>
        <translation>Supprimer le graphique</translation>
    </message>
    <message>
        <source>About the logo</source>
        <translation>À propos du logo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>Choisir la date</translation>
    </message>
    <message>
        <source>Choose the time</source>
        <translation>Choisir l&apos;heure</translation>
    </message>
    <message>
        <source>Choose the duration</source>
        <translation>Choisir la durée</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Use this entry</source>
        <translation>Utiliser cette entrée</translation>
    </message>
    <message>
        <source>Edit the rooms</source>
        <translation>Modifier les pièces</translation>
    </message>
    <message>
        <source>Select entries</source>
        <translation>Sélectionner des entrées</translation>
    </message>
    <message>
        <source>Add an entry</source>
        <translation>Ajouter une entrée</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Delete the selected entries</source>
        <translation>Supprimer les entrées sélectionnées</translation>
    </message>
    <message>
        <source>Show or hide</source>
        <translation>Afficher ou masquer</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Paramètres de la caméra</translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation>Afficher la photo</translation>
    </message>
    <message>
        <source>Close the camera</source>
        <translation>Fermer la caméra</translation>
    </message>
    <message>
        <source>Take a picture</source>
        <translation>Prendre une photo</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Choose the year</source>
        <translation>Choisir l&apos;année</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>Retirer la photo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Use this picture</source>
        <translation>Utiliser cette photo</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ChartView</name>
    <message>
        <source>Measurement values</source>
        <translation>Valeurs mesurées</translation>
    </message>
    <message>
        <source>No values selected</source>
        <translation>Aucune valeur sélectionnée</translation>
    </message>
    <message>
        <source>Measurement range</source>
        <translation>Plage de mesure</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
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
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Time interval for measurements</source>
        <translation>Intervalle de mesure</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 secondes</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>Maximum measurement duration</source>
        <translation>Durée de mesure maximale</translation>
    </message>
    <message>
        <source>Maximum number of measurements shown</source>
        <translation>Nombre maximal de valeurs affichées</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation>Paramètres du graphique</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Afficher les paramètres avancés</translation>
    </message>
    <message>
        <source>Y-axis</source>
        <translation>Axe Y</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <source>Select value</source>
        <translation>Choisir la valeur</translation>
    </message>
    <message>
        <source>Autoscaling</source>
        <translation>Mise à l&apos;échelle auto</translation>
    </message>
    <message>
        <source>Configure graph views</source>
        <translation>Configurer les vues graphiques</translation>
    </message>
    <message>
        <source>Configuration y-axis 1</source>
        <translation>Configuration axe Y 1</translation>
    </message>
    <message>
        <source>Configuration y-axis</source>
        <translation>Configuration axe Y</translation>
    </message>
    <message>
        <source>Configuration y-axis 2</source>
        <translation>Configuration axe Y 2</translation>
    </message>
    <message>
        <source>Configuration for graph </source>
        <translation>Configuration du graphique </translation>
    </message>
    <message>
        <source>Add graph</source>
        <translation>Ajouter un graphique</translation>
    </message>
    <message>
        <source>General configuration</source>
        <translation>Configuration générale</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Options générales</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Mode avancé</translation>
    </message>
    <message>
        <source>Automatic scaling</source>
        <translation>Mise à l&apos;échelle automatique</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Aucune valeur</translation>
    </message>
    <message>
        <source>Show no value on this axis</source>
        <translation>N&apos;afficher aucune valeur sur cet axe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show the values at the marker</source>
        <translation>Afficher les valeurs au repère</translation>
    </message>
    <message>
        <source>Show two graphs on the page</source>
        <translation>Afficher deux graphiques sur la page</translation>
    </message>
    <message>
        <source>The values are fixed while a measurement is recorded and after it. &quot;Reset&quot; on the graph page lets you choose them again.</source>
        <translation>Les valeurs sont figées pendant l&apos;enregistrement d&apos;une mesure et après. « Réinitialiser » sur la page du graphique permet de les choisir à nouveau.</translation>
    </message>
    <message>
        <source>Axis settings: values shown and range</source>
        <translation>Paramètres des axes : valeurs affichées et plage</translation>
    </message>
    <message>
        <source>The interval cannot change while a measurement is recorded.</source>
        <translation>L&apos;intervalle ne peut pas être modifié pendant l&apos;enregistrement d&apos;une mesure.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Collection</name>
    <message>
        <source>Measurement collections</source>
        <translation>Collections de mesures</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>No measurement data available</source>
        <translation>Aucune donnée de mesure disponible</translation>
    </message>
    <message>
        <source>Project Management</source>
        <translation>Gestion de projets</translation>
    </message>
    <message>
        <source>Fill in %1 and save</source>
        <translation>Remplir %1 et enregistrer</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>Mesures enregistrées</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Synthèse</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CompatibleDevicesView</name>
    <message>
        <source>Compatible Measurement Devices</source>
        <translation>Appareils de mesure compatibles</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ConnectionControl</name>
    <message>
        <source>Connection types</source>
        <translation>Types de connexion</translation>
    </message>
    <message>
        <source>Auto connect</source>
        <translation>Connexion auto</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Why a transport failed: the action (e.g. &quot;Searching devices&quot;) and the error.</extracomment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ConnectionHelp</name>
    <message>
        <source>Connection problems troubleshooting</source>
        <translation>Dépannage des problèmes de connexion</translation>
    </message>
    <message>
        <source>Activate Bluetooth on your computer</source>
        <translation>Activer le Bluetooth sur l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Please check whether Bluetooth is switched on in the system settings of your computer and whether a Bluetooth adapter is present.</source>
        <translation>Veuillez vérifier que le Bluetooth est activé dans les paramètres système de votre ordinateur et qu&apos;un adaptateur Bluetooth est présent.</translation>
    </message>
    <message>
        <source>The app is using Bluetooth LE to communicate with your measurement device.</source>
        <translation>L&apos;application utilise Bluetooth LE pour communiquer avec votre appareil de mesure.</translation>
    </message>
    <message>
        <source>Activate connection type &quot;Bluetooth LE&quot; in the app</source>
        <translation>Activer le type de connexion « Bluetooth LE » dans l&apos;application</translation>
    </message>
    <message>
        <source>Please check whether you have marked the &quot;Bluetooth LE&quot; checkbox in the &quot;Connection types&quot; settings in the app.</source>
        <translation>Veuillez vérifier que la case « Bluetooth LE » est cochée dans les paramètres « Types de connexion » de l&apos;application.</translation>
    </message>
    <message>
        <source>Allow access to Bluetooth and the USB dongle</source>
        <translation>Autoriser l&apos;accès au Bluetooth et au dongle USB</translation>
    </message>
    <message>
        <source>On Linux the Bluetooth service (BlueZ) must be running, and your user needs read and write access to the device files of the USB dongle and the serial ports:</source>
        <translation>Sous Linux, le service Bluetooth (BlueZ) doit être en cours d&apos;exécution et votre utilisateur doit avoir les droits de lecture et d&apos;écriture sur les fichiers de périphérique du dongle USB et des ports série :</translation>
    </message>
    <message>
        <source>The Bluetooth service is started with &quot;systemctl start bluetooth&quot;.</source>
        <translation>Le service Bluetooth se démarre avec « systemctl start bluetooth ».</translation>
    </message>
    <message>
        <source>The USB dongle is a &quot;/dev/hidraw&quot; device; ask your administrator for a udev rule that lets your user use it.</source>
        <translation>Le dongle USB est un périphérique « /dev/hidraw » ; demandez à votre administrateur une règle udev qui permet à votre utilisateur de l&apos;utiliser.</translation>
    </message>
    <message>
        <source>Serial ports need membership of the group &quot;dialout&quot;.</source>
        <translation>Les ports série nécessitent l&apos;appartenance au groupe « dialout ».</translation>
    </message>
    <message>
        <source>Further troubleshooting</source>
        <translation>Autres solutions</translation>
    </message>
    <message>
        <source>If the app still doesn&apos;t find or doesn&apos;t connect to your measurement device:</source>
        <translation>Si l&apos;application ne trouve toujours pas votre appareil de mesure ou ne s&apos;y connecte pas :</translation>
    </message>
    <message>
        <source>Unpair (&quot;Remove&quot;) your measurement device in the Bluetooth settings of your operating system.</source>
        <translation>Dissociez (« Supprimer ») votre appareil de mesure dans les paramètres Bluetooth de votre système d&apos;exploitation.</translation>
    </message>
    <message>
        <source>Switch the measurement device off and on again and press &quot;Reset connections&quot;.</source>
        <translation>Éteignez puis rallumez l&apos;appareil de mesure et appuyez sur « Réinitialiser les connexions ».</translation>
    </message>
    <message>
        <source>Reinstall this app.</source>
        <translation>Réinstallez cette application.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInput</name>
    <message>
        <source>Search Customers</source>
        <translation>Rechercher clients</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Please fill in all required customer information before you add a new customer!</source>
        <translation>Veuillez remplir toutes les informations client requises avant d&apos;ajouter un nouveau client !</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current customer?</source>
        <translation>Voulez-vous vraiment écraser le client actuel ?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Do you want to create a new customer?</source>
        <translation>Voulez-vous créer un nouveau client ?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Do you want to edit current selected customer?</source>
        <translation>Voulez-vous modifier le client sélectionné ?</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>Voulez-vous annuler les modifications en cours ?</translation>
    </message>
    <message>
        <source>Customer %1 updated!</source>
        <translation>Client %1 mis à jour !</translation>
    </message>
    <message>
        <source>Customer %1 added!</source>
        <translation>Client %1 ajouté !</translation>
    </message>
    <message>
        <source>Customer %1 %2 selected!</source>
        <translation>Client %1 %2 sélectionné !</translation>
    </message>
    <message>
        <source>Choose Customer</source>
        <translation>Choisir un client</translation>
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
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputInterface</name>
    <message>
        <source>The customer could not be saved.</source>
        <translation>Le client n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The changes to the customer could not be saved.</source>
        <translation>Les modifications du client n&apos;ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>The customer could not be deleted.</source>
        <translation>Le client n&apos;a pas pu être supprimé.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputSection</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>Voulez-vous annuler les modifications en cours ?</translation>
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
        <translation>Le fichier CSV ne peut pas être exporté avant que l&apos;applet soit prêt.</translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation>donnees_enregistrees</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Données de mesure enregistrées %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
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
        <translation>Choisir le QORBs sens</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 secondes</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>Logger profile name</source>
        <translation>Nom profil enregistreur</translation>
    </message>
    <message>
        <source>Logger interval for measurements</source>
        <translation>Intervalle d&apos;enregistrement des mesures</translation>
    </message>
    <message>
        <source>Unit for %1</source>
        <translation>Unité pour %1</translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation>Mode mémoire</translation>
    </message>
    <message>
        <source>Power mode</source>
        <translation>Mode d&apos;alimentation</translation>
    </message>
    <message>
        <source>Notification for alert</source>
        <translation>Notification d&apos;alarme</translation>
    </message>
    <message>
        <source>Start trigger</source>
        <translation>Déclencheur départ</translation>
    </message>
    <message>
        <source>Start trigger measurement value</source>
        <translation>Valeur déclencheur départ</translation>
    </message>
    <message>
        <source>Start trigger auto start date</source>
        <translation>Date de démarrage auto</translation>
    </message>
    <message>
        <source>Start trigger auto start value higher</source>
        <translation>Démarrage auto si valeur supérieure</translation>
    </message>
    <message>
        <source>Start trigger auto start value lower</source>
        <translation>Démarrage auto si valeur inférieure</translation>
    </message>
    <message>
        <source>Stop trigger</source>
        <translation>Déclencheur arrêt</translation>
    </message>
    <message>
        <source>Stop trigger measurement value</source>
        <translation>Valeur déclencheur arrêt</translation>
    </message>
    <message>
        <source>Stop trigger auto stop duration</source>
        <translation>Arrêt auto après durée</translation>
    </message>
    <message>
        <source>Stop trigger auto stop date</source>
        <translation>Date d&apos;arrêt auto</translation>
    </message>
    <message>
        <source>Stop trigger auto start value higher</source>
        <translation>Arrêt auto si valeur supérieure</translation>
    </message>
    <message>
        <source>Stop trigger auto stop value lower</source>
        <translation>Arrêt auto si valeur inférieure</translation>
    </message>
    <message>
        <source>Alert trigger</source>
        <translation>Déclencheur alarme</translation>
    </message>
    <message>
        <source>Alert trigger measurement value</source>
        <translation>Valeur déclencheur alarme</translation>
    </message>
    <message>
        <source>Alert trigger value higher</source>
        <translation>Alarme si valeur supérieure</translation>
    </message>
    <message>
        <source>Alert trigger value lower</source>
        <translation>Alarme si valeur inférieure</translation>
    </message>
    <message>
        <source>QORBs sens</source>
        <translation>QORBs sens</translation>
    </message>
    <message>
        <source>Measurement program</source>
        <translation>Programme de mesure</translation>
    </message>
    <message>
        <source>Measurement values</source>
        <translation>Valeurs mesurées</translation>
    </message>
    <message>
        <source>Select alert trigger</source>
        <translation>Choisir déclencheur alarme</translation>
    </message>
    <message>
        <source>Configure alert trigger</source>
        <translation>Configurer déclencheur alarme</translation>
    </message>
    <message>
        <source>Select measurement value</source>
        <translation>Choisir la valeur mesurée</translation>
    </message>
    <message>
        <source>Alert on value higher</source>
        <translation>Alarme si valeur supérieure</translation>
    </message>
    <message>
        <source>Alert on value lower</source>
        <translation>Alarme si valeur inférieure</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <source>General logger settings</source>
        <translation>Paramètres généraux de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Unit selection of measurement values</source>
        <translation>Choix des unités des valeurs mesurées</translation>
    </message>
    <message>
        <source>Select unit for %1</source>
        <translation>Choisir l&apos;unité pour %1</translation>
    </message>
    <message>
        <source>QORBs device operation modes</source>
        <translation>Modes de fonctionnement de l&apos;appareil QORBs</translation>
    </message>
    <message>
        <source>Select storage mode</source>
        <translation>Choisir le mode mémoire</translation>
    </message>
    <message>
        <source>Select power mode</source>
        <translation>Choisir le mode d&apos;alimentation</translation>
    </message>
    <message>
        <source>Select alert notification</source>
        <translation>Choisir la notification d&apos;alarme</translation>
    </message>
    <message>
        <source>Select start trigger</source>
        <translation>Choisir déclencheur départ</translation>
    </message>
    <message>
        <source>Configure start trigger</source>
        <translation>Configurer déclencheur départ</translation>
    </message>
    <message>
        <source>Logger auto start date</source>
        <translation>Date de démarrage auto de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Logger auto start time</source>
        <translation>Heure de démarrage auto de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Start log on value higher</source>
        <translation>Démarrer l&apos;enregistrement si valeur supérieure</translation>
    </message>
    <message>
        <source>Start log on value lower</source>
        <translation>Démarrer l&apos;enregistrement si valeur inférieure</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Régler l&apos;heure</translation>
    </message>
    <message>
        <source>Select stop trigger</source>
        <translation>Choisir déclencheur arrêt</translation>
    </message>
    <message>
        <source>Configure stop trigger</source>
        <translation>Configurer déclencheur arrêt</translation>
    </message>
    <message>
        <source>Stop log after duration (max 150 h)</source>
        <translation>Arrêter l&apos;enregistrement après une durée (max. 150 h)</translation>
    </message>
    <message>
        <source>Logger auto stop date</source>
        <translation>Date d&apos;arrêt auto de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Logger auto stop time</source>
        <translation>Heure d&apos;arrêt auto de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Stop log on value higher</source>
        <translation>Arrêter l&apos;enregistrement si valeur supérieure</translation>
    </message>
    <message>
        <source>Stop log on value lower</source>
        <translation>Arrêter l&apos;enregistrement si valeur inférieure</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataView</name>
    <message>
        <source>No data</source>
        <translation>Aucune donnée</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewData</name>
    <message>
        <source>Title cannot be empty</source>
        <translation>Le titre ne peut pas être vide</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewSection</name>
    <message>
        <source>Measurement Data</source>
        <translation>Données de mesure</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DatePickerItem</name>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Voulez-vous vraiment écraser la base de données actuelle ?</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importation de %1</translation>
    </message>
    <message>
        <source>File format error</source>
        <translation>Erreur de format de fichier</translation>
    </message>
    <message>
        <source>Database file not found or database file has no correct suffix (*.db) !</source>
        <translation>Fichier de base de données introuvable ou sans l&apos;extension correcte (*.db) !</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>Export de %1</translation>
    </message>
    <message>
        <source>Export Tamvorin.db with correct suffix (*.db) !</source>
        <translation>Exportez Tamvorin.db avec l&apos;extension correcte (*.db) !</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importation…</translation>
    </message>
    <message>
        <source>Database file not found or csv template file has no correct suffix (*.csv) !</source>
        <translation>Fichier de base de données introuvable ou modèle CSV sans l&apos;extension correcte (*.csv) !</translation>
    </message>
    <message>
        <source>Export csv template with correct suffix (*.csv) !</source>
        <translation>Exportez le modèle CSV avec l&apos;extension correcte (*.csv) !</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Database file succesfully imported!</source>
        <translation>Fichier de base de données importé avec succès !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Database file could not be imported!</source>
        <translation>Le fichier de base de données n&apos;a pas pu être importé !</translation>
    </message>
    <message>
        <source>Database file succesfully exported!</source>
        <translation>Fichier de base de données exporté avec succès !</translation>
    </message>
    <message>
        <source>Database file could not be exported!</source>
        <translation>Le fichier de base de données n&apos;a pas pu être exporté !</translation>
    </message>
    <message>
        <source>Data from CSV succesfully imported!</source>
        <translation>Données CSV importées avec succès !</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Échec de l&apos;import !</translation>
    </message>
    <message>
        <source>Csv-Template file succesfully exported!</source>
        <translation>Modèle CSV exporté avec succès !</translation>
    </message>
    <message>
        <source>Csv-Template file could not be exported!</source>
        <translation>Le modèle CSV n&apos;a pas pu être exporté !</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Choose database file (*.db)</source>
        <translation>Choisir le fichier de base de données (*.db)</translation>
    </message>
    <message>
        <source>Choose csv template file (*.csv)</source>
        <translation>Choisir le modèle CSV (*.csv)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Import/share database from/to another Tamvorin proof installation</source>
        <translation>Importer/partager la base de données depuis/vers une autre installation Tamvorin proof</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Database file status</source>
        <translation>État fichier base de données</translation>
    </message>
    <message>
        <source>Import database from csv file</source>
        <translation>Importer la base de données depuis un fichier CSV</translation>
    </message>
    <message>
        <source>Import csv</source>
        <translation>Importer CSV</translation>
    </message>
    <message>
        <source>Share *.csv template</source>
        <translation>Partager le modèle *.csv</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>Fichier CSV</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>La base de données n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>The file cannot be found.</source>
        <translation>Le fichier est introuvable.</translation>
    </message>
    <message>
        <source>The file holds no datasets below its header line.</source>
        <translation>Le fichier ne contient aucun jeu de données sous sa ligne d&apos;en-tête.</translation>
    </message>
    <message>
        <source>Dataset %1 could not be saved. Nothing was imported.</source>
        <translation>Le jeu de données %1 n&apos;a pas pu être enregistré. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Dataset %1 of %2 imported</source>
        <translation>Jeu de données %1 sur %2 importé</translation>
    </message>
    <message>
        <source>The imported datasets could not be stored. Nothing was imported.</source>
        <translation>Les jeux de données importés n&apos;ont pas pu être enregistrés. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Another import is still running.</source>
        <translation>Un autre import est encore en cours.</translation>
    </message>
    <message>
        <source>No target file was chosen.</source>
        <translation>Aucun fichier cible n&apos;a été choisi.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Impossible de lire %1.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
    <message>
        <source>The backup of the current database could not be written. Nothing was imported.</source>
        <translation>La sauvegarde de la base de données actuelle n&apos;a pas pu être écrite. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>%1 is not a database of this program.</source>
        <translation>%1 n&apos;est pas une base de données de ce programme.</translation>
    </message>
    <message>
        <source>The database file cannot be found.</source>
        <translation>Le fichier de base de données est introuvable.</translation>
    </message>
    <message>
        <source>The current database is in use by another program.</source>
        <translation>La base de données actuelle est utilisée par un autre programme.</translation>
    </message>
    <message>
        <source>The current database could not be replaced.</source>
        <translation>La base de données actuelle n&apos;a pas pu être remplacée.</translation>
    </message>
    <message>
        <source>The restored database could not be opened.</source>
        <translation>La base de données restaurée n&apos;a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>%1 is not a database of this program: it lacks %2.</source>
        <translation>%1 n&apos;est pas une base de données de ce programme : %2 manque.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>Impossible d&apos;écrire %1 : %2.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceControl</name>
    <message>
        <source>Search for devices</source>
        <translation>Rechercher des appareils</translation>
    </message>
    <message>
        <source>Reset connections</source>
        <translation>Réinitialiser les connexions</translation>
    </message>
    <message>
        <source>Show Device Info</source>
        <translation>Afficher les infos appareil</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Infos appareil</translation>
    </message>
    <message>
        <source>Devices found</source>
        <translation>Appareils trouvés</translation>
    </message>
    <message>
        <source>Measuring devices using BLE must first be paired via the Windows Bluetooth settings</source>
        <translation>Les appareils de mesure BLE doivent d&apos;abord être appairés dans les paramètres Bluetooth de Windows</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Aucun appareil</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Afficher l&apos;aide</translation>
    </message>
    <message>
        <source>Status log</source>
        <translation>Journal d&apos;état</translation>
    </message>
    <message>
        <source>The status log is empty.</source>
        <translation>Le journal d&apos;état est vide.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceInfoSection</name>
    <message>
        <source>Measurement Device</source>
        <translation>Appareil de mesure</translation>
    </message>
    <message>
        <source>Choose Device</source>
        <translation>Choisir l&apos;appareil</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Infos appareil</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>N° de série</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceMemory</name>
    <message>
        <source>Invalid entry</source>
        <translation>Entrée non valide</translation>
    </message>
    <message>
        <source>Waiting for SkarVeth memory</source>
        <translation>En attente de la mémoire SkarVeth</translation>
    </message>
    <message>
        <source>On DORVANTIX V1 export the datatabase in the memory menu first</source>
        <translation>Sur le DORVANTIX V1, exportez d&apos;abord la base de données dans le menu Mémoire</translation>
    </message>
    <message>
        <source>Enter entry name for search</source>
        <translation>Saisir le nom de l&apos;entrée à rechercher</translation>
    </message>
    <message>
        <source>Device memory block:</source>
        <translation>Bloc mémoire de l&apos;appareil :</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceMemorySkarvethAppletController</name>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>Le fichier CSV ne peut pas être exporté avant que l&apos;applet soit prêt.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>Le fichier CSV n&apos;a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <source>device_memory_data</source>
        <translation>memoire_appareil_donnees</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Données de mesure enregistrées %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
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
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Download is in progress. Do not close dialog.</source>
        <translation>Téléchargement en cours. Ne fermez pas la boîte de dialogue.</translation>
    </message>
    <message>
        <source>Checking download</source>
        <translation>Vérification du téléchargement</translation>
    </message>
    <message>
        <source>Downloading </source>
        <translation>Téléchargement de </translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <source>Current download</source>
        <translation>Téléchargement en cours</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progression téléchargement</translation>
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
        <translation>Échec de la préparation des données de mesure</translation>
    </message>
    <message>
        <source>AppletController not available</source>
        <translation>AppletController non disponible</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Graph %1</source>
        <translation>Graphique %1</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Échec de l&apos;export : </translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FileDownload</name>
    <message>
        <source>Invalid download address: %1</source>
        <translation>Adresse de téléchargement non valide : %1</translation>
    </message>
    <message>
        <source>Refused to download over an insecure connection: %1</source>
        <translation>Téléchargement refusé via une connexion non sécurisée : %1</translation>
    </message>
    <message>
        <source>No destination file given</source>
        <translation>Aucun fichier de destination indiqué</translation>
    </message>
    <message>
        <source>The file %1 exists already</source>
        <translation>Le fichier %1 existe déjà</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation>Téléchargement annulé</translation>
    </message>
    <message>
        <source>The file at %1 is larger than %2 bytes</source>
        <translation>Le fichier à l&apos;adresse %1 dépasse %2 octets</translation>
    </message>
    <message>
        <source>The server answered %1 for %2</source>
        <translation>Le serveur a répondu %1 pour %2</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FirmwareFiles</name>
    <message>
        <source>No firmware file is chosen.</source>
        <translation>Aucun fichier firmware n&apos;est choisi.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not exist.</source>
        <translation>Le fichier firmware %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is not a firmware file.</source>
        <translation>%1 n&apos;est pas un fichier firmware.</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>Le fichier firmware %1 est vide.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>Impossible de lire le fichier firmware %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderOpener</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The file manager &quot;%1&quot; could not be started.</source>
        <translation>Le gestionnaire de fichiers « %1 » n&apos;a pas pu être démarré.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderShareService</name>
    <message>
        <source>The file to save does not exist.</source>
        <translation>Le fichier à enregistrer n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>The file cannot be copied to %1.</source>
        <translation>Impossible de copier le fichier vers %1.</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1.</source>
        <translation>Impossible d&apos;enregistrer le fichier sous %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Framework</name>
    <message>
        <source>Select item or enter text</source>
        <translation>Choisir un élément ou saisir du texte</translation>
    </message>
    <message>
        <source>Edit data field</source>
        <translation>Modifier le champ de données</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Title cannot be empty</source>
        <translation>Le titre ne peut pas être vide</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Invalid number format</source>
        <translation>Format de nombre non valide</translation>
    </message>
    <message>
        <source>Input text is too long</source>
        <translation>Le texte saisi est trop long</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Cannot be changed here</source>
        <translation>Non modifiable ici</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateEsp32BasedDevicesAppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation>Une mise à jour du firmware est encore en cours.</translation>
    </message>
    <message>
        <source>The flashing tool %1 cannot be started: %2</source>
        <translation>L&apos;outil de flashage %1 ne peut pas être démarré : %2</translation>
    </message>
    <message>
        <source>The flashing tool ended unexpectedly.</source>
        <translation>L&apos;outil de flashage s&apos;est arrêté de façon inattendue.</translation>
    </message>
    <message>
        <source>The flashing tool ended with code %1.</source>
        <translation>L&apos;outil de flashage s&apos;est terminé avec le code %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateM7250AppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation>Une mise à jour du firmware est encore en cours.</translation>
    </message>
    <message>
        <source>The drive %1 is not confirmed as the instrument&apos;s storage.</source>
        <translation>Le lecteur %1 n&apos;est pas confirmé comme mémoire de l&apos;appareil.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be emptied.</source>
        <translation>Le dossier temporaire %1 ne peut pas être vidé.</translation>
    </message>
    <message>
        <source>Extracting firmware package file to temporary folder...</source>
        <translation>Extraction du paquet firmware dans un dossier temporaire...</translation>
    </message>
    <message>
        <source>The unpack tool %1 cannot be started: %2</source>
        <translation>L&apos;outil de décompression %1 ne peut pas être démarré : %2</translation>
    </message>
    <message>
        <source>The unpack tool ended unexpectedly.</source>
        <translation>L&apos;outil de décompression s&apos;est arrêté de façon inattendue.</translation>
    </message>
    <message>
        <source>The unpack tool ended with code %1.</source>
        <translation>L&apos;outil de décompression s&apos;est terminé avec le code %1.</translation>
    </message>
    <message>
        <source>Firmware Info:</source>
        <translation>Infos firmware :</translation>
    </message>
    <message>
        <source>Copying firmware package files to device storage...</source>
        <translation>Copie des fichiers du paquet firmware dans la mémoire de l&apos;appareil...</translation>
    </message>
    <message>
        <source>The firmware package holds a link or an entry outside its folder: %1</source>
        <translation>Le paquet firmware contient un lien ou une entrée en dehors de son dossier : %1</translation>
    </message>
    <message>
        <source>The firmware package files could not all be copied to the device storage.</source>
        <translation>Les fichiers du paquet firmware n&apos;ont pas tous pu être copiés dans la mémoire de l&apos;appareil.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateQorbsModuleAppletController</name>
    <message>
        <source>The firmware list is too large.</source>
        <translation>La liste des firmwares est trop volumineuse.</translation>
    </message>
    <message>
        <source>The firmware list names no firmware file.</source>
        <translation>La liste des firmwares ne cite aucun fichier firmware.</translation>
    </message>
    <message>
        <source>The firmware list does not name a firmware file.</source>
        <translation>La liste des firmwares ne cite pas de fichier firmware valide.</translation>
    </message>
    <message>
        <source>The firmware list cannot be read.</source>
        <translation>Impossible de lire la liste des firmwares.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ImageFileWriter</name>
    <message>
        <source>No file name was given for the picture.</source>
        <translation>Aucun nom de fichier n&apos;a été indiqué pour la photo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name; the picture was not saved.</source>
        <translation>&quot;%1&quot; n&apos;est pas un nom de fichier simple ; la photo n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>No folder was given for the picture &quot;%1&quot;.</source>
        <translation>Aucun dossier n&apos;a été indiqué pour la photo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>There is no picture to save as &quot;%1&quot;.</source>
        <translation>Il n&apos;y a aucune photo à enregistrer sous &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no known picture format.</source>
        <translation>&quot;%1&quot; ne désigne aucun format d&apos;image connu.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInput</name>
    <message>
        <source>Load picture</source>
        <translation>Charger une photo</translation>
    </message>
    <message>
        <source>Capture picture</source>
        <translation>Prendre une photo</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Do you really want to delete current customer?</source>
        <translation>Voulez-vous vraiment supprimer le client actuel ?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Please fill in all required information before you add a new measurement location!</source>
        <translation>Veuillez remplir toutes les informations requises avant d&apos;ajouter un nouveau lieu de mesure !</translation>
    </message>
    <message>
        <source>The report has room for %1 characters per field.</source>
        <translation>Le rapport offre de la place pour %1 caractères par champ.</translation>
    </message>
    <message>
        <source>Location %1 updated!</source>
        <translation>Lieu %1 mis à jour !</translation>
    </message>
    <message>
        <source>Location %1 added!</source>
        <translation>Lieu %1 ajouté !</translation>
    </message>
    <message>
        <source>Be sure that you have selected a customer!</source>
        <translation>Assurez-vous d&apos;avoir sélectionné un client !</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current location?</source>
        <translation>Voulez-vous vraiment écraser le lieu actuel ?</translation>
    </message>
    <message>
        <source>Apartment %1 in building %2 selected!</source>
        <extracomment>the arguments are the names of apartment and building</extracomment>
        <translation>Appartement %1 du bâtiment %2 sélectionné !</translation>
    </message>
    <message>
        <source>Choose Measurement Location</source>
        <translation>Choisir le lieu de mesure</translation>
    </message>
    <message>
        <source>Do you really want to delete current location?</source>
        <translation>Voulez-vous vraiment supprimer le lieu actuel ?</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInputInterface</name>
    <message>
        <source>The location could not be saved.</source>
        <translation>Le lieu n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The changes to the location could not be saved.</source>
        <translation>Les modifications du lieu n&apos;ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>The location could not be deleted.</source>
        <translation>Le lieu n&apos;a pas pu être supprimé.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationLabels</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::M7250RemoteDisplay</name>
    <message>
        <source>Starting the remote display program …</source>
        <translation>Démarrage du programme d&apos;affichage à distance…</translation>
    </message>
    <message>
        <source>Connecting to the remote display program …</source>
        <translation>Connexion au programme d&apos;affichage à distance…</translation>
    </message>
    <message>
        <source>No remote display program is set.</source>
        <translation>Aucun programme d&apos;affichage à distance n&apos;est défini.</translation>
    </message>
    <message>
        <source>The remote display program &quot;%1&quot; was not found.</source>
        <translation>Le programme d&apos;affichage à distance « %1 » est introuvable.</translation>
    </message>
    <message>
        <source>The remote display program could not be started: %1</source>
        <translation>Le programme d&apos;affichage à distance n&apos;a pas pu être démarré : %1</translation>
    </message>
    <message>
        <source>The remote display program does not answer.</source>
        <translation>Le programme d&apos;affichage à distance ne répond pas.</translation>
    </message>
    <message>
        <source>The remote display program has ended.</source>
        <translation>Le programme d&apos;affichage à distance s&apos;est terminé.</translation>
    </message>
    <message>
        <source>The connection to the remote display program was lost.</source>
        <translation>La connexion au programme d&apos;affichage à distance a été perdue.</translation>
    </message>
    <message>
        <source>The image memory of the remote display could not be set up.</source>
        <translation>La mémoire d&apos;image de l&apos;affichage à distance n&apos;a pas pu être configurée.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementDataController</name>
    <message>
        <source>The measurement could not be saved: there is no database.</source>
        <translation>La mesure n&apos;a pas pu être enregistrée : il n&apos;y a pas de base de données.</translation>
    </message>
    <message>
        <source>The measurement could not be saved: the database is not open.</source>
        <translation>La mesure n&apos;a pas pu être enregistrée : la base de données n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database.</source>
        <translation>La mesure n&apos;a pas pu être enregistrée dans la base de données.</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: %1</source>
        <translation>La mesure n&apos;a pas pu être enregistrée dans la base de données : %1</translation>
    </message>
    <message>
        <source>The measurement could not be saved: the file %1 could not be copied into its folder (%2).</source>
        <translation>La mesure n&apos;a pas pu être enregistrée : le fichier %1 n&apos;a pas pu être copié dans son dossier (%2).</translation>
    </message>
    <message>
        <source>The measurement could not be deleted from the database.</source>
        <translation>La mesure n&apos;a pas pu être supprimée de la base de données.</translation>
    </message>
    <message>
        <source>The measurement could not be saved: its report could not be prepared (%1).</source>
        <translation>La mesure n&apos;a pas pu être enregistrée : son rapport n&apos;a pas pu être préparé (%1).</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: the disk of the database is full.</source>
        <translation>La mesure n&apos;a pas pu être enregistrée dans la base de données : le disque de la base de données est plein.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementFiles</name>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>aucun fichier n&apos;est indiqué</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementInput</name>
    <message>
        <source>Overview</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Résultat du contrôle</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>conforme</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>non conforme</translation>
    </message>
    <message>
        <source>No measurement graphs available</source>
        <translation>Aucun graphique de mesure disponible</translation>
    </message>
    <message>
        <source>Add customer signature</source>
        <translation>Ajouter la signature du client</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagement</name>
    <message>
        <source>Measuring point</source>
        <translation>Point de mesure</translation>
    </message>
    <message>
        <source>Measuring point for new measurement selected!</source>
        <translation>Point de mesure sélectionné pour la nouvelle mesure !</translation>
    </message>
    <message>
        <source>Sign &amp; Share</source>
        <translation>Signer et partager</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>Nom du site</translation>
    </message>
    <message>
        <source>processing pending</source>
        <translation>traitement en attente</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>processing finished</source>
        <translation>traitement terminé</translation>
    </message>
    <message>
        <source>Measurement added to order!</source>
        <translation>Mesure ajoutée à la commande !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Signature required but SharePage is not available</source>
        <translation>Signature requise, mais la page de partage n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Démarrage auto</translation>
    </message>
    <message>
        <source>Please fill in valid customer information!</source>
        <translation>Veuillez saisir des informations client valides !</translation>
    </message>
    <message>
        <source>New customer added!</source>
        <translation>Nouveau client ajouté !</translation>
    </message>
    <message>
        <source>Current customer updated!</source>
        <translation>Client actuel mis à jour !</translation>
    </message>
    <message>
        <source>Could not store the customer!</source>
        <translation>Le client n&apos;a pas pu être enregistré !</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Sites</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Add order</source>
        <translation>Ajouter une commande</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Please fill in valid project location information!</source>
        <translation>Veuillez saisir des informations de site valides !</translation>
    </message>
    <message>
        <source>New project location added!</source>
        <translation>Nouveau site ajouté !</translation>
    </message>
    <message>
        <source>Current project location updated!</source>
        <translation>Site actuel mis à jour !</translation>
    </message>
    <message>
        <source>Could not store the project location!</source>
        <translation>Le site n&apos;a pas pu être enregistré !</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Please fill in valid measuring point information!</source>
        <translation>Veuillez saisir des informations de point de mesure valides !</translation>
    </message>
    <message>
        <source>New measuring point added!</source>
        <translation>Nouveau point de mesure ajouté !</translation>
    </message>
    <message>
        <source>Current measuring point updated!</source>
        <translation>Point de mesure actuel mis à jour !</translation>
    </message>
    <message>
        <source>Could not store the measuring point!</source>
        <translation>Le point de mesure n&apos;a pas pu être enregistré !</translation>
    </message>
    <message>
        <source>Please fill in valid order information!</source>
        <translation>Veuillez saisir des informations de commande valides !</translation>
    </message>
    <message>
        <source>New order added!</source>
        <translation>Nouvelle commande ajoutée !</translation>
    </message>
    <message>
        <source>Current order updated!</source>
        <translation>Commande actuelle mise à jour !</translation>
    </message>
    <message>
        <source>Could not store the order!</source>
        <translation>La commande n&apos;a pas pu être enregistrée !</translation>
    </message>
    <message>
        <source>Selected rooms: %1, Selected inspections: %2</source>
        <translation>Pièces sélectionnées : %1, points de mesure sélectionnés : %2</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Available measurements: %1</source>
        <translation>Mesures disponibles : %1</translation>
    </message>
    <message>
        <source>No measurement available</source>
        <translation>Aucune mesure disponible</translation>
    </message>
    <message>
        <source>failure</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>No customer selected. Add or select a customer first.</source>
        <translation>Aucun client sélectionné. Ajoutez ou sélectionnez d&apos;abord un client.</translation>
    </message>
    <message>
        <source>No location selected. Add or select a location first.</source>
        <translation>Aucun site sélectionné. Ajoutez ou sélectionnez d&apos;abord un site.</translation>
    </message>
    <message>
        <source>Choose measuring points for current order: %1</source>
        <translation>Choisir les points de mesure de la commande actuelle : %1</translation>
    </message>
    <message>
        <source>Select measuring points for next measurement.</source>
        <translation>Choisissez les points de mesure de la prochaine mesure.</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>mesure</translation>
    </message>
    <message>
        <source>result</source>
        <translation>résultat</translation>
    </message>
    <message>
        <source>building</source>
        <translation>bâtiment</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>étage</translation>
    </message>
    <message>
        <source>measuring points</source>
        <translation>points de mesure</translation>
    </message>
    <message>
        <source>Search orders</source>
        <translation>Rechercher commandes</translation>
    </message>
    <message>
        <source>Search locations</source>
        <translation>Rechercher sites</translation>
    </message>
    <message>
        <source>Search rooms</source>
        <translation>Rechercher pièces</translation>
    </message>
    <message>
        <source>measurement pending</source>
        <translation>mesure en attente</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Pièce</translation>
    </message>
    <message>
        <source>Please fill in valid room information!</source>
        <translation>Veuillez saisir des informations de pièce valides !</translation>
    </message>
    <message>
        <source>New room added!</source>
        <translation>Nouvelle pièce ajoutée !</translation>
    </message>
    <message>
        <source>Current room updated!</source>
        <translation>Pièce actuelle mise à jour !</translation>
    </message>
    <message>
        <source>Could not store the room!</source>
        <translation>La pièce n&apos;a pas pu être enregistrée !</translation>
    </message>
    <message>
        <source>Measuring points</source>
        <translation>Points de mesure</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Do you want to delete current customer and all corresponding orders, locations, rooms and measuring points?</source>
        <translation>Voulez-vous supprimer le client actuel ainsi que toutes ses commandes, sites, pièces et points de mesure ?</translation>
    </message>
    <message>
        <source>Selected location</source>
        <translation>Site sélectionné</translation>
    </message>
    <message>
        <source>Do you want to delete current location and all corresponding rooms and measuring points?</source>
        <translation>Voulez-vous supprimer le site actuel ainsi que toutes ses pièces et tous ses points de mesure ?</translation>
    </message>
    <message>
        <source>Do you want to delete current order and all corresponding references to locations, rooms and measuring points?</source>
        <translation>Voulez-vous supprimer la commande actuelle ainsi que toutes ses références aux sites, pièces et points de mesure ?</translation>
    </message>
    <message>
        <source>No room selected. Add or select a room first.</source>
        <translation>Aucune pièce sélectionnée. Ajoutez ou sélectionnez d&apos;abord une pièce.</translation>
    </message>
    <message>
        <source>Available measuring points</source>
        <translation>Points de mesure disponibles</translation>
    </message>
    <message>
        <source>Do you want to delete current measuring point?</source>
        <translation>Voulez-vous supprimer le point de mesure actuel ?</translation>
    </message>
    <message>
        <source>Projectmanagement description</source>
        <translation>Description de la gestion de projets</translation>
    </message>
    <message>
        <source>Project management description</source>
        <translation>Description de la gestion de projets</translation>
    </message>
    <message>
        <source>1. Create a new customer</source>
        <translation>1. Créer un nouveau client</translation>
    </message>
    <message>
        <source>Add a new customer</source>
        <translation>Ajouter un nouveau client</translation>
    </message>
    <message>
        <source>2. Add locations/buildings to the customer</source>
        <translation>2. Ajouter des sites/bâtiments au client</translation>
    </message>
    <message>
        <source>Add rooms and measurement points to the location</source>
        <translation>Ajouter des pièces et des points de mesure au site</translation>
    </message>
    <message>
        <source>3. Create an order for the selected customer</source>
        <translation>3. Créer une commande pour le client sélectionné</translation>
    </message>
    <message>
        <source>Select measurement points (all points can be selected using the &apos;Checkbox&apos; button</source>
        <translation>Sélectionner les points de mesure (tous les points peuvent être sélectionnés avec le bouton &apos;Case à cocher&apos;</translation>
    </message>
    <message>
        <source>Save the selection of measurement points using the &apos;Save&apos; button</source>
        <translation>Enregistrer la sélection des points de mesure avec le bouton &apos;Enregistrer&apos;</translation>
    </message>
    <message>
        <source>Create the order</source>
        <translation>Créer la commande</translation>
    </message>
    <message>
        <source>4. Start a Pyrovane R2/R2x measurement applet</source>
        <translation>4. Démarrer un applet de mesure Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>5. Perform measurements</source>
        <translation>5. Effectuer les mesures</translation>
    </message>
    <message>
        <source>Select the customer in the pop-up</source>
        <translation>Sélectionner le client dans la fenêtre contextuelle</translation>
    </message>
    <message>
        <source>Click on &apos;Orders&apos; and select the order just created</source>
        <translation>Cliquer sur &apos;Commandes&apos; et sélectionner la commande qui vient d&apos;être créée</translation>
    </message>
    <message>
        <source>Select a measurement point and perform the measurement</source>
        <translation>Sélectionner un point de mesure et effectuer la mesure</translation>
    </message>
    <message>
        <source>6. Save and finalize the measurement</source>
        <translation>6. Enregistrer et finaliser la mesure</translation>
    </message>
    <message>
        <source>Select the test result, add a comment or photo</source>
        <translation>Choisir le résultat du contrôle, ajouter un commentaire ou une photo</translation>
    </message>
    <message>
        <source>Add the measurement to the project using &apos;Add&apos;</source>
        <translation>Ajouter la mesure au projet avec &apos;Ajouter&apos;</translation>
    </message>
    <message>
        <source>Save the measurement using &apos;Save&apos;</source>
        <translation>Enregistrer la mesure avec &apos;Enregistrer&apos;</translation>
    </message>
    <message>
        <source>Use &apos;Next&apos; to proceed to the next measurement at the next measurement point</source>
        <translation>Passer avec &apos;Suivant&apos; à la mesure suivante au point de mesure suivant</translation>
    </message>
    <message>
        <source>Finalize the order using &apos;Sign &amp; Share&apos; and share the measurements in a complete PDF measurement report</source>
        <translation>Finaliser la commande avec &apos;Signer et partager&apos; et partager les mesures dans un rapport de mesure PDF complet</translation>
    </message>
    <message>
        <source>Add and edit customers, locations, rooms and measurement points</source>
        <translation>Ajouter et modifier des clients, sites, pièces et points de mesure</translation>
    </message>
    <message>
        <source>Generate orders and then assign locations, rooms and the corresponding measuring points to an order</source>
        <translation>Créer des commandes, puis leur affecter des sites, des pièces et les points de mesure correspondants</translation>
    </message>
    <message>
        <source>Start the desired measurement applet</source>
        <translation>Démarrer l&apos;applet de mesure souhaité</translation>
    </message>
    <message>
        <source>Select the measurement point for the measurement in the upcoming popup after applet start</source>
        <translation>Après le démarrage de l&apos;applet, choisir le point de mesure dans la fenêtre contextuelle qui s&apos;affiche</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Échec de l&apos;export : </translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Échec de l&apos;export</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>Export terminé avec succès</translation>
    </message>
    <message>
        <source>Exporting project data...</source>
        <translation>Export des données du projet...</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Edit customer</source>
        <translation>Modifier le client</translation>
    </message>
    <message>
        <source>Edit order</source>
        <translation>Modifier la commande</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Edit location</source>
        <translation>Modifier le site</translation>
    </message>
    <message>
        <source>Edit room</source>
        <translation>Modifier la pièce</translation>
    </message>
    <message>
        <source>Edit measuring point</source>
        <translation>Modifier le point de mesure</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>Détails de la mesure</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Do you want to store selection of measurement points to current order?</source>
        <translation>Voulez-vous enregistrer la sélection de points de mesure dans la commande actuelle ?</translation>
    </message>
    <message>
        <source>Do you want to clear selection of measurement points from current order?</source>
        <translation>Voulez-vous retirer la sélection de points de mesure de la commande actuelle ?</translation>
    </message>
    <message>
        <source>Do you want to delete current room and all corresponding measuring points?</source>
        <translation>Voulez-vous supprimer la pièce actuelle ainsi que tous ses points de mesure ?</translation>
    </message>
    <message>
        <source>Order Report</source>
        <translation>Rapport de commande</translation>
    </message>
    <message>
        <source>No order selected</source>
        <translation>Aucune commande sélectionnée</translation>
    </message>
    <message>
        <source>No measurements available for export</source>
        <translation>Aucune mesure disponible pour l&apos;export</translation>
    </message>
    <message>
        <source>Project information</source>
        <translation>Informations sur le projet</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagementInterface</name>
    <message>
        <source>The order could not be saved.</source>
        <translation>La commande n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>The project location could not be saved.</source>
        <translation>Le site du projet n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The room could not be saved.</source>
        <translation>La pièce n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>The measuring point could not be saved.</source>
        <translation>Le point de mesure n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The changes to the order could not be saved.</source>
        <translation>Les modifications de la commande n&apos;ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>The changes to the project location could not be saved.</source>
        <translation>Les modifications du site du projet n&apos;ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>The changes to the room could not be saved.</source>
        <translation>Les modifications de la pièce n&apos;ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>The changes to the measuring point could not be saved.</source>
        <translation>Les modifications du point de mesure n&apos;ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>The order could not be deleted.</source>
        <translation>La commande n&apos;a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>The project location could not be deleted.</source>
        <translation>Le site du projet n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>The measuring point could not be deleted.</source>
        <translation>Le point de mesure n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>The room could not be deleted.</source>
        <translation>La pièce n&apos;a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>The project records could not be deleted.</source>
        <translation>Les données du projet n&apos;ont pas pu être supprimées.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::QrCodeAppletController</name>
    <message>
        <source>No Restrictions</source>
        <translation>Aucune restriction</translation>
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
        <translation>Données brutes</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Aucune donnée</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ServiceSharePage</name>
    <message>
        <source>Device specific data</source>
        <translation>Données de l&apos;appareil</translation>
    </message>
    <message>
        <source>Service reason</source>
        <translation>Motif du service</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Demande de service</translation>
    </message>
    <message>
        <source>Service data</source>
        <translation>Données de service</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SharePage</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Share all</source>
        <translation>Tout partager</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>New Measurement</source>
        <translation>Nouvelle mesure</translation>
    </message>
    <message>
        <source>Maximum measurements</source>
        <translation>Nombre max. de mesures</translation>
    </message>
    <message>
        <source>Maximum allowed number (%1) of stored measurements reached! Do you want to clear current stored measurements?</source>
        <translation>Nombre maximal autorisé (%1) de mesures enregistrées atteint ! Voulez-vous effacer les mesures enregistrées ?</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Do you really want to delete all measurements?</source>
        <translation>Voulez-vous vraiment supprimer toutes les mesures ?</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapport</translation>
    </message>
    <message>
        <source>Ongoing measurement</source>
        <translation>Mesure en cours</translation>
    </message>
    <message>
        <source>Do you really want to share unfinished measurement results?</source>
        <translation>Voulez-vous vraiment partager des résultats de mesure inachevés ?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Échec de l&apos;export : </translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement? Your current measurement has not yet been saved!</source>
        <translation>Voulez-vous vraiment créer une nouvelle mesure ? Votre mesure actuelle n&apos;a pas encore été enregistrée !</translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement?</source>
        <translation>Voulez-vous vraiment créer une nouvelle mesure ?</translation>
    </message>
    <message>
        <source>Exporting all measurements to PDF</source>
        <translation>Export de toutes les mesures en PDF</translation>
    </message>
    <message>
        <source>Exporting current measurement to PDF</source>
        <translation>Export de la mesure actuelle en PDF</translation>
    </message>
    <message>
        <source>Exporting in format: </source>
        <translation>Export au format : </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>Export terminé avec succès</translation>
    </message>
    <message>
        <source>Export progress: </source>
        <translation>Progression de l&apos;export : </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>PDF-Name</source>
        <translation>Nom du PDF</translation>
    </message>
    <message>
        <source>PDF export canceled</source>
        <translation>Export PDF annulé</translation>
    </message>
    <message>
        <source>Type your preferred pdf filename without .pdf suffix</source>
        <translation>Saisissez le nom de fichier PDF souhaité sans l&apos;extension .pdf</translation>
    </message>
    <message>
        <source>The filename can&apos;t contain any of the following characters:</source>
        <translation>Le nom de fichier ne peut contenir aucun des caractères suivants :</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SignatureDialog</name>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>The picture could not be loaded.</source>
        <translation>L&apos;image n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The signature could not be taken from the screen.</source>
        <translation>La signature n&apos;a pas pu être récupérée depuis l&apos;écran.</translation>
    </message>
    <message>
        <source>Please turn your device to landscape format to create a signature</source>
        <translation>Veuillez tourner votre appareil en format paysage pour créer une signature</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SkarvethAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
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
        <translation>%1 : </translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1 :</translation>
    </message>
    <message>
        <source> %1:</source>
        <translation> %1 :</translation>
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
            <numerusform>%n octet reçu</numerusform>
            <numerusform>%n octets reçus</numerusform>
        </translation>
    </message>
    <message>
        <source>Data packages received/requested: %1/%2</source>
        <translation>Paquets de données reçus/demandés : %1/%2</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <source> failed (ERROR: %1).</source>
        <translation> a échoué (ERREUR : %1).</translation>
    </message>
    <message>
        <source> succeed.</source>
        <translation> réussi.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TemperatureProfileAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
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
        <translation>Mesure</translation>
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
        <translation>Régler l&apos;heure</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TimePickerItem</name>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::UnitChangeDialog</name>
    <message>
        <source>Change units</source>
        <translation>Changer les unités</translation>
    </message>
    <message>
        <source>Changing unit will reset measurement data.</source>
        <translation>Le changement d&apos;unité réinitialise les données de mesure.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::WaterQualityAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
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
        <translation>Retour</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Applet::About</name>
    <message>
        <source>Extended mode enabled!</source>
        <translation>¡Modo ampliado activado!</translation>
    </message>
    <message>
        <source>Project management mode enabled!</source>
        <translation>¡Modo de gestión de proyectos activado!</translation>
    </message>
    <message>
        <source>Extended mode disabled!
Wrong password!</source>
        <translation>¡Modo ampliado desactivado!
¡Contraseña incorrecta!</translation>
    </message>
    <message>
        <source>Extended mode disabled!</source>
        <translation>¡Modo ampliado desactivado!</translation>
    </message>
    <message>
        <source>Unlock extended mode</source>
        <translation>Desbloquear modo ampliado</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Introducir contraseña</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Applet title</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Imprint</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Status Log</source>
        <translation>Registro de estado</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Exención de responsabilidad</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Agradecimientos</translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation>Licencias de terceros</translation>
    </message>
</context>
<context>
    <name>Applet::AirFlow</name>
    <message>
        <source>Air Flow</source>
        <translation>Velocidad del aire</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Please enter valid shape dimensions before proceeding.</source>
        <translation>Introduzca unas dimensiones válidas del objeto de ensayo antes de continuar.</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Fase de medición iniciada</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Fase de medición finalizada</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Se ha producido un error durante la fase de medición. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Modo experto</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Caudal volumétrico</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Paso 1: Ajustar punto cero</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Punto cero</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Ajuste el punto cero mientras no haya presión en el instrumento</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>Paso 2: Ajustes de medición</translation>
    </message>
    <message>
        <source>Shape of test object</source>
        <translation>Forma del objeto de ensayo</translation>
    </message>
    <message>
        <source>Diameter [mm]</source>
        <translation>Diámetro [mm]</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Longitud [mm]</translation>
    </message>
    <message>
        <source>Width [mm]</source>
        <translation>Anchura [mm]</translation>
    </message>
    <message>
        <source>Cross section of test object [m²]</source>
        <translation>Sección del objeto de ensayo [m²]</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>Paso 3: Iniciar medición</translation>
    </message>
    <message>
        <source>Start air flow measurement</source>
        <translation>Iniciar medición de velocidad del aire</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Preparativos</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>not defined</source>
        <translation>no definido</translation>
    </message>
    <message>
        <source>circular</source>
        <translation>circular</translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation>rectangular</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Falta el valor</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Valor no válido</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Información adicional</translation>
    </message>
    <message>
        <source>Test shape</source>
        <translation>Forma del objeto</translation>
    </message>
    <message>
        <source>Cross section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Pitot factor</source>
        <translation>Factor de Pitot</translation>
    </message>
</context>
<context>
    <name>Applet::AirQuality</name>
    <message>
        <source>Indoor Air Quality</source>
        <translation>Calidad del aire interior</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Allow calibration</source>
        <translation>Permitir calibración</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Calentamiento</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Place the sensor in fresh air</source>
        <translation>Coloque el sensor al aire libre</translation>
    </message>
    <message>
        <source>Wait for some seconds</source>
        <translation>Espere unos segundos</translation>
    </message>
    <message>
        <source>Press the &quot;Start calibration&quot; button</source>
        <translation>Pulse el botón «Iniciar calibración»</translation>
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
        <translation>Prueba de ánodo</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Connection scheme</source>
        <translation>Esquema de conexión</translation>
    </message>
    <message>
        <source>Make sure the boiler is filled with water. This is the only way to perform an anode test</source>
        <translation>Asegúrese de que el acumulador esté lleno de agua. Solo así se puede realizar una prueba de ánodo</translation>
    </message>
    <message>
        <source>1. Disconnect the connection cable between the anode and the boiler from the connection point</source>
        <translation>1. Desconecte del punto de conexión el cable de unión entre el ánodo y el acumulador</translation>
    </message>
    <message>
        <source>2. Clamp the red measuring cable to the anode</source>
        <translation>2. Conecte la pinza del cable de medición rojo al ánodo</translation>
    </message>
    <message>
        <source>3. Clamp the black measuring cable to the boiler</source>
        <translation>3. Conecte la pinza del cable de medición negro al acumulador</translation>
    </message>
    <message>
        <source>Anode status display</source>
        <translation>Indicación del estado del ánodo</translation>
    </message>
    <message>
        <source>Accept anode status</source>
        <translation>Aceptar estado del ánodo</translation>
    </message>
    <message>
        <source>Anode OK</source>
        <translation>Ánodo correcto</translation>
    </message>
    <message>
        <source>Anode error</source>
        <translation>Ánodo defectuoso</translation>
    </message>
</context>
<context>
    <name>Applet::AppletManager</name>
    <message>
        <source>Applet Manager</source>
        <extracomment>Applet title</extracomment>
        <translation>Gestor de applets</translation>
    </message>
</context>
<context>
    <name>Applet::BacterialLoad</name>
    <message>
        <source>Bacterial load</source>
        <translation>Carga bacteriana</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Bacterial load display</source>
        <translation>Indicación de la carga bacteriana</translation>
    </message>
    <message>
        <source>Switch bacterial load limit</source>
        <translation>Cambiar límite de carga bacteriana</translation>
    </message>
    <message>
        <source>Custom command: (starts with &apos;Z_&apos; e.g.: &apos;Z_SV_104&apos;)</source>
        <translation>Comando propio: (empieza por &apos;Z_&apos;, p. ej.: &apos;Z_SV_104&apos;)</translation>
    </message>
    <message>
        <source>A command must start with &quot;Z_&quot;.</source>
        <translation>Un comando debe empezar por &quot;Z_&quot;.</translation>
    </message>
    <message>
        <source>A command may only contain printable ASCII characters.</source>
        <translation>Un comando solo puede contener caracteres ASCII imprimibles.</translation>
    </message>
    <message>
        <source>A command may have at most %1 characters.</source>
        <translation>Un comando puede tener como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>Commands to the module are offered in service or admin mode only.</source>
        <translation>Los comandos al módulo solo están disponibles en modo de servicio o de administrador.</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>límite</translation>
    </message>
</context>
<context>
    <name>Applet::ContactData</name>
    <message>
        <source>Contact data</source>
        <extracomment>Applet title</extracomment>
        <translation>Datos de contacto</translation>
    </message>
    <message>
        <source>Contact data saved</source>
        <translation>Datos de contacto guardados</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Empresa de servicio</translation>
    </message>
    <message>
        <source>Customer data</source>
        <translation>Datos del cliente</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>Importar/exportar base de datos</translation>
    </message>
</context>
<context>
    <name>Applet::CustomerDbSkarvethApplet</name>
    <message>
        <source>SkarVeth customer database</source>
        <translation>Base de datos de clientes SkarVeth</translation>
    </message>
    <message>
        <source>%1 customers exported</source>
        <translation>%1 clientes exportados</translation>
    </message>
    <message>
        <source>Customer database</source>
        <translation>Base de datos de clientes</translation>
    </message>
    <message>
        <source>Select customer from list</source>
        <translation>Seleccionar cliente de la lista</translation>
    </message>
    <message>
        <source>The drive %1 has no memory folder. &quot;New database&quot; creates it there.</source>
        <translation>La unidad %1 no tiene carpeta de memoria. «Nueva base de datos» la crea allí.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Do you want to add new database entry?</source>
        <translation>¿Desea añadir una nueva entrada a la base de datos?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Do you want to edit current database entry?</source>
        <translation>¿Desea editar la entrada actual de la base de datos?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Do you want to save new database entry?</source>
        <translation>¿Desea guardar la nueva entrada de la base de datos?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Do you want to overwrite current database entry?</source>
        <translation>¿Desea sobrescribir la entrada actual de la base de datos?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Do you want to delete current database entry?</source>
        <translation>¿Desea eliminar la entrada actual de la base de datos?</translation>
    </message>
    <message>
        <source>New database</source>
        <translation>Nueva base de datos</translation>
    </message>
    <message>
        <source>Du you want to create a new database on devices SD-card? All data will be deleted!</source>
        <translation>¿Desea crear una nueva base de datos en la tarjeta SD del instrumento? ¡Se borrarán todos los datos!</translation>
    </message>
    <message>
        <source>Customer export</source>
        <translation>Exportar clientes</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>N.º instalación</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>N.º cliente</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>C.P.</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Localidad</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Select input field assignment for device database</source>
        <translation>Seleccionar asignación de campos para la base de datos del instrumento</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Do you want to replace the customer database on %1 by the marked customers? The previous database is kept as %2.</source>
        <translation>¿Desea sustituir la base de datos de clientes de %1 por los clientes marcados? La base de datos anterior se conserva como %2.</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>No hay ninguna memoria de instrumento conectada.</translation>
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
        <translation>Datos serie recibidos</translation>
    </message>
    <message>
        <source>Copied log to clipboard</source>
        <translation>Registro copiado al portapapeles</translation>
    </message>
    <message>
        <source>Detail log</source>
        <translation>Registro detallado</translation>
    </message>
    <message>
        <source>Input controls</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Data to send</source>
        <translation>Datos a enviar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Commands to send</source>
        <translation>Comandos a enviar</translation>
    </message>
    <message>
        <source>Choose command to send</source>
        <translation>Elegir comando a enviar</translation>
    </message>
    <message>
        <source>Automatic send time [ms]</source>
        <translation>Intervalo de envío automático [ms]</translation>
    </message>
    <message>
        <source>Send automatic active</source>
        <translation>Envío automático activo</translation>
    </message>
    <message numerus="yes">
        <source>millisecond(s)</source>
        <translation>
            <numerusform>milisegundo</numerusform>
            <numerusform>milisegundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Applet::DataLogger</name>
    <message>
        <source>Reading description</source>
        <translation>Leyendo descripción</translation>
    </message>
    <message>
        <source>Reading measurement values</source>
        <translation>Leyendo valores medidos</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Leyendo</translation>
    </message>
    <message>
        <source>Visualizing data</source>
        <translation>Representando datos</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Log file import aborted</source>
        <translation>Importación del archivo de registro cancelada</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Registrador de datos</translation>
    </message>
    <message>
        <source>Show log info</source>
        <translation>Mostrar info del registro</translation>
    </message>
    <message>
        <source>Select file directly</source>
        <translation>Seleccionar archivo directamente</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Storing logging process</source>
        <translation>Guardando registro</translation>
    </message>
    <message>
        <source>Storing part %1</source>
        <translation>Guardando parte %1</translation>
    </message>
    <message>
        <source>Storing successful</source>
        <translation>Guardado correctamente</translation>
    </message>
    <message>
        <source>Logging process exists already</source>
        <translation>El registro ya existe</translation>
    </message>
    <message>
        <source>Cannot read logging process</source>
        <translation>No se puede leer el registro</translation>
    </message>
    <message>
        <source>Cannot create local logging process</source>
        <translation>No se puede crear el registro local</translation>
    </message>
    <message>
        <source>Export logging process aborted</source>
        <translation>Exportación del registro cancelada</translation>
    </message>
    <message>
        <source>Exporting log as CSV</source>
        <translation>Exportando registro como CSV</translation>
    </message>
    <message>
        <source>CSV export succesful</source>
        <translation>Exportación CSV correcta</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importando</translation>
    </message>
    <message>
        <source>Storage path:</source>
        <translation>Ruta de almacenamiento:</translation>
    </message>
    <message>
        <source>No storage detected</source>
        <translation>No se ha detectado memoria</translation>
    </message>
    <message>
        <source>Storage capacity: %1</source>
        <translation>Capacidad de memoria: %1</translation>
    </message>
    <message>
        <source>%1 % free</source>
        <translation>%1 % libre</translation>
    </message>
    <message>
        <source>Select logging process</source>
        <translation>Seleccionar registro</translation>
    </message>
    <message>
        <source>Storage management</source>
        <translation>Gestión de memoria</translation>
    </message>
    <message>
        <source>Log info</source>
        <translation>Info del registro</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Use local drive</source>
        <translation>Usar unidad local</translation>
    </message>
    <message>
        <source>Please choose a log file</source>
        <translation>Elija un archivo de registro</translation>
    </message>
    <message>
        <source>Log files (*.xml *.XML)</source>
        <translation>Archivos de registro (*.xml *.XML)</translation>
    </message>
    <message>
        <source>Log file selected</source>
        <translation>Archivo de registro seleccionado</translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation>Modo de memoria</translation>
    </message>
    <message>
        <source>QORBs interface</source>
        <translation>Interfaz QORBs</translation>
    </message>
    <message>
        <source>Skarveth SD card</source>
        <translation>Tarjeta SD Skarveth</translation>
    </message>
    <message>
        <source>Local drive</source>
        <translation>Unidad local</translation>
    </message>
    <message>
        <source>Loading logging processes%1</source>
        <translation>Cargando registros%1</translation>
    </message>
    <message>
        <source>Enter date for search</source>
        <translation>Introducir fecha de búsqueda</translation>
    </message>
    <message>
        <source>Store logging process</source>
        <translation>Guardar registro</translation>
    </message>
    <message>
        <source>Do you want to store current selected logging process on harddisk?</source>
        <translation>¿Desea guardar el registro seleccionado en el disco duro?</translation>
    </message>
    <message>
        <source>Remove logging process</source>
        <translation>Quitar registro</translation>
    </message>
    <message>
        <source>Do you want to remove selected logging process?</source>
        <translation>¿Desea quitar el registro seleccionado?</translation>
    </message>
    <message>
        <source>No logging process selected</source>
        <translation>Ningún registro seleccionado</translation>
    </message>
    <message>
        <source>Cannot write logging process</source>
        <translation>No se puede escribir el registro</translation>
    </message>
    <message>
        <source>Log meta data</source>
        <translation>Metadatos del registro</translation>
    </message>
    <message>
        <source>Log duration [hh:mm:ss]</source>
        <translation>Duración del registro [hh:mm:ss]</translation>
    </message>
    <message>
        <source>Log interval [mm:ss]</source>
        <translation>Intervalo de registro [mm:ss]</translation>
    </message>
    <message>
        <source>Log start time</source>
        <translation>Inicio del registro</translation>
    </message>
    <message>
        <source>Log end time</source>
        <translation>Fin del registro</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Desde %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>hasta %1</translation>
    </message>
    <message>
        <source>The log interval of the file (%1 s) is not valid; the chart shows the values %2 s apart.</source>
        <translation>El intervalo de registro del archivo (%1 s) no es válido; el gráfico muestra los valores cada %2 s.</translation>
    </message>
</context>
<context>
    <name>Applet::DataLoggerConfig</name>
    <message>
        <source>Data Logger Config</source>
        <translation>Config. del registrador</translation>
    </message>
    <message>
        <source>Edit logger configuration for %1</source>
        <translation>Editar configuración del registrador para %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Maxmum amount of configurations for %1 reached!</source>
        <translation>¡Se ha alcanzado el número máximo de configuraciones para %1!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Configuración guardada</translation>
    </message>
    <message>
        <source>The configuration could not be saved.</source>
        <translation>No se ha podido guardar la configuración.</translation>
    </message>
    <message>
        <source>The configuration could not be removed.</source>
        <translation>No se ha podido quitar la configuración.</translation>
    </message>
    <message>
        <source>Do you want to add a new configuration for current selected %1?</source>
        <translation>¿Desea añadir una nueva configuración para el %1 seleccionado?</translation>
    </message>
    <message>
        <source>Do you want to remove current configuration?</source>
        <translation>¿Desea quitar la configuración actual?</translation>
    </message>
    <message>
        <source>Do you want to save current configuration changes?</source>
        <translation>¿Desea guardar los cambios de la configuración actual?</translation>
    </message>
    <message>
        <source>Do you want to discard current configuration changes? Configuration changes will not be saved!</source>
        <translation>¿Desea descartar los cambios de la configuración actual? ¡Los cambios no se guardarán!</translation>
    </message>
    <message>
        <source>Datalogger configuration</source>
        <translation>Configuración del registrador</translation>
    </message>
    <message>
        <source>Select logger configuration</source>
        <translation>Seleccionar configuración del registrador</translation>
    </message>
    <message>
        <source>Current selected QORBs sens information</source>
        <translation>Información del QORBs sens seleccionado</translation>
    </message>
    <message>
        <source>Add configuration</source>
        <translation>Añadir configuración</translation>
    </message>
    <message>
        <source>Edit configuration</source>
        <translation>Editar configuración</translation>
    </message>
    <message>
        <source>Remove configuration</source>
        <translation>Quitar configuración</translation>
    </message>
    <message>
        <source>Select QORBs sens</source>
        <translation>Seleccionar QORBs sens</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nombre del perfil</translation>
    </message>
    <message>
        <source>Selected QORBs sens</source>
        <translation>QORBs sens seleccionado</translation>
    </message>
</context>
<context>
    <name>Applet::DataViewSection</name>
    <message>
        <source>Hold</source>
        <translation>Retener</translation>
    </message>
    <message>
        <source>Min / Max</source>
        <translation>Mín. / Máx.</translation>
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
        <translation>Editar</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceDataView</name>
    <message>
        <source>Read more details...</source>
        <translation>Más detalles…</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceMemorySkarvethApplet</name>
    <message>
        <source>SkarVeth measurements</source>
        <translation>Mediciones SkarVeth</translation>
    </message>
    <message>
        <source>Device memory</source>
        <translation>Memoria del instrumento</translation>
    </message>
    <message>
        <source>Import SkarVeth memory content</source>
        <translation>Importar contenido de la memoria SkarVeth</translation>
    </message>
    <message>
        <source>Device memory content</source>
        <translation>Contenido de la memoria</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory</source>
        <translation>Quitar memoria SkarVeth</translation>
    </message>
    <message>
        <source>Do you want to remove current selected SkarVeth memory from local hard disk?</source>
        <translation>¿Desea quitar del disco duro local la memoria SkarVeth seleccionada?</translation>
    </message>
    <message>
        <source>Please use a plain folder name without %1.</source>
        <translation>Use un nombre de carpeta sencillo sin %1.</translation>
    </message>
    <message>
        <source>To import SkarVeth memory content from your device storage to local hard drive enter a name for a new local entry or choose existing name to overwrite local SkarVeth content</source>
        <translation>Para importar el contenido de la memoria SkarVeth del instrumento al disco duro local, introduzca un nombre para una nueva entrada local o elija un nombre existente para sobrescribir el contenido SkarVeth local</translation>
    </message>
    <message>
        <source>SkarVeth memory name</source>
        <translation>Nombre de la memoria SkarVeth</translation>
    </message>
    <message>
        <source>Select existing names</source>
        <translation>Elegir nombres existentes</translation>
    </message>
    <message>
        <source>Choose skarveth memory storage</source>
        <translation>Elegir memoria SkarVeth</translation>
    </message>
    <message>
        <source>Reading contents from </source>
        <translation>Leyendo contenido de </translation>
    </message>
    <message>
        <source>No stored measurements in %1.</source>
        <translation>No hay mediciones guardadas en %1.</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory block</source>
        <translation>Quitar bloque de memoria SkarVeth</translation>
    </message>
    <message>
        <source>Do you want to remove selected SkarVeth memory block from %1?</source>
        <translation>¿Desea quitar de %1 el bloque de memoria SkarVeth seleccionado?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a folder; it is not removed.</source>
        <translation>«%1» es un enlace, no una carpeta; no se quita.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>La carpeta «%1» no existe.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be removed completely.</source>
        <translation>No se ha podido quitar completamente la carpeta «%1».</translation>
    </message>
    <message>
        <source>Skarveth device storage</source>
        <translation>Memoria Skarveth</translation>
    </message>
    <message>
        <source>Please enter a name for the local copy.</source>
        <translation>Introduzca un nombre para la copia local.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is no plain folder name: please use no %2 and no control characters.</source>
        <translation>El nombre «%1» no es un nombre de carpeta sencillo: no use %2 ni caracteres de control.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; must not start or end with a space.</source>
        <translation>El nombre «%1» no debe empezar ni terminar con un espacio.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no block folder of the memory.</source>
        <translation>«%1» no es una carpeta de bloque de la memoria.</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>No hay ninguna memoria de instrumento conectada.</translation>
    </message>
    <message>
        <source>The data folder of the program is not known.</source>
        <translation>No se conoce la carpeta de datos del programa.</translation>
    </message>
    <message>
        <source>A copy is running already.</source>
        <translation>Ya se está realizando una copia.</translation>
    </message>
    <message>
        <source>The memory could not be copied to &quot;%1&quot;, or it holds nothing to copy.</source>
        <translation>No se ha podido copiar la memoria a «%1», o no contiene nada que copiar.</translation>
    </message>
    <message>
        <source>The memory was copied to &quot;%1&quot;.</source>
        <translation>La memoria se ha copiado a «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no local copy.</source>
        <translation>«%1» no es una copia local.</translation>
    </message>
    <message>
        <source>No memory is shown.</source>
        <translation>No se muestra ninguna memoria.</translation>
    </message>
    <message>
        <source>The measurement &quot;%1&quot; cannot be read.</source>
        <translation>No se puede leer la medición «%1».</translation>
    </message>
    <message>
        <source>The settling time &quot;%1&quot; of the measurement is not a time of minutes and seconds; it is not marked.</source>
        <translation>El tiempo de estabilización «%1» de la medición no es un tiempo en minutos y segundos; no se marca.</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceSettingsCalibrationBeacon</name>
    <message>
        <source>Searching calibration beacon</source>
        <translation>Buscando baliza de calibración</translation>
    </message>
    <message>
        <source>Calibration beacon detected</source>
        <translation>Baliza de calibración detectada</translation>
    </message>
    <message>
        <source>Initialize uart connection</source>
        <translation>Inicializando conexión UART</translation>
    </message>
    <message>
        <source>Initialize calibration beacon</source>
        <translation>Inicializando baliza de calibración</translation>
    </message>
    <message>
        <source>Transmit calibration data to devices</source>
        <translation>Transmitiendo datos de calibración a los instrumentos</translation>
    </message>
    <message>
        <source>Stop data transmission</source>
        <translation>Deteniendo transmisión de datos</translation>
    </message>
    <message>
        <source>Error detected</source>
        <translation>Error detectado</translation>
    </message>
    <message>
        <source>Close uart connection</source>
        <translation>Cerrando conexión UART</translation>
    </message>
    <message>
        <source>Calibration beacon for Dorvantix V1</source>
        <translation>Baliza de calibración para Dorvantix V1</translation>
    </message>
    <message>
        <source>Sending identification data</source>
        <translation>Enviando datos de identificación</translation>
    </message>
    <message>
        <source>Sending validation step %1 / %2</source>
        <translation>Enviando paso de validación %1 / %2</translation>
    </message>
    <message>
        <source>Remaining time %1 seconds</source>
        <translation>Tiempo restante %1 segundos</translation>
    </message>
    <message>
        <source>Validation mode</source>
        <translation>Modo de validación</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Be sure that you filled in your calibration data correctly</source>
        <translation>Asegúrese de haber introducido correctamente los datos de calibración</translation>
    </message>
    <message>
        <source>Set the Dorvantix V1 into service mode for calibration via calibration beacon</source>
        <translation>Poner el Dorvantix V1 en modo de servicio para la calibración mediante baliza de calibración</translation>
    </message>
    <message>
        <source>Activate scanning for calibration beacon on the devices</source>
        <translation>Activar en los instrumentos la búsqueda de la baliza de calibración</translation>
    </message>
    <message>
        <source>Activate transmission of the former entered calibration data via calibration beacon</source>
        <translation>Activar la transmisión de los datos de calibración introducidos previamente mediante la baliza de calibración</translation>
    </message>
    <message>
        <source>Validation wizard</source>
        <translation>Asistente de validación</translation>
    </message>
    <message>
        <source>Set the amount of steps for gas-, pressure- and temperature validation steps</source>
        <translation>Ajustar el número de pasos de validación de gas, presión y temperatura</translation>
    </message>
    <message>
        <source>Fill the validation values table with your data e.g: gas values step 1 to 5 represent gas values in row 1 to 5</source>
        <translation>Rellenar la tabla de valores de validación con sus datos, p. ej.: los valores de gas de los pasos 1 a 5 corresponden a las filas 1 a 5</translation>
    </message>
    <message>
        <source>Choose the configurations to send from the table</source>
        <translation>Elegir en la tabla las configuraciones a enviar</translation>
    </message>
    <message>
        <source>Activate the transmission and wait until the data from the table is transmitted</source>
        <translation>Activar la transmisión y esperar hasta que se hayan transmitido los datos de la tabla</translation>
    </message>
    <message>
        <source>Gas validation steps</source>
        <translation>Pasos de validación de gas</translation>
    </message>
    <message>
        <source>Pressure validation steps</source>
        <translation>Pasos de validación de presión</translation>
    </message>
    <message>
        <source>Temperature validation steps</source>
        <translation>Pasos de validación de temperatura</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Device validation data exported</source>
        <translation>Datos de validación exportados</translation>
    </message>
    <message>
        <source>Device validation export failed</source>
        <translation>Error al exportar los datos de validación</translation>
    </message>
    <message>
        <source>Calibration beacon</source>
        <translation>Baliza de calibración</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceSettingsSkarvethApplet</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>SkarVeth service settings</source>
        <translation>Ajustes de servicio SkarVeth</translation>
    </message>
    <message>
        <source>Entered service address exceeds max possible length!</source>
        <translation>¡La dirección de servicio introducida supera la longitud máxima posible!</translation>
    </message>
    <message>
        <source>Entered service address has too much lines!</source>
        <translation>¡La dirección de servicio introducida tiene demasiadas líneas!</translation>
    </message>
    <message>
        <source>The service password key is not configured on this computer.</source>
        <translation>La clave de la contraseña de servicio no está configurada en este ordenador.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds before the next try.</source>
        <translation>Espere %1 segundos antes del siguiente intento.</translation>
    </message>
    <message>
        <source>Enter valid user password</source>
        <translation>Introduzca una contraseña de usuario válida</translation>
    </message>
    <message>
        <source>Enter valid service identification numbers</source>
        <translation>Introduzca números de identificación de servicio válidos</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Calibration settings</source>
        <translation>Ajustes de calibración</translation>
    </message>
    <message>
        <source>Service address export successful</source>
        <translation>Dirección de servicio exportada correctamente</translation>
    </message>
    <message>
        <source>Service address export failed</source>
        <translation>Error al exportar la dirección de servicio</translation>
    </message>
    <message>
        <source>Service date export successful</source>
        <translation>Fecha de servicio exportada correctamente</translation>
    </message>
    <message>
        <source>Service date export failed</source>
        <translation>Error al exportar la fecha de servicio</translation>
    </message>
    <message>
        <source>Calibration settings export successful</source>
        <translation>Ajustes de calibración exportados correctamente</translation>
    </message>
    <message>
        <source>Calibration settings export failed</source>
        <translation>Error al exportar los ajustes de calibración</translation>
    </message>
    <message>
        <source>Service address</source>
        <translation>Dirección de servicio</translation>
    </message>
    <message>
        <source>Enter valid address for service point</source>
        <translation>Introduzca una dirección válida del punto de servicio</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Device calibration</source>
        <translation>Calibración del instrumento</translation>
    </message>
    <message>
        <source>Choose device type</source>
        <translation>Elegir tipo de instrumento</translation>
    </message>
    <message>
        <source>Service place and date</source>
        <translation>Lugar y fecha de servicio</translation>
    </message>
    <message>
        <source>User ID (initials)</source>
        <translation>ID de usuario (iniciales)</translation>
    </message>
    <message>
        <source>Change data</source>
        <translation>Cambiar datos</translation>
    </message>
    <message>
        <source>Gas calibration</source>
        <translation>Calibración de gas</translation>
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
        <translation>Calibración de presión</translation>
    </message>
    <message>
        <source>Temperature calibration</source>
        <translation>Calibración de temperatura</translation>
    </message>
    <message>
        <source>SkarVeth device settings</source>
        <translation>Ajustes del instrumento SkarVeth</translation>
    </message>
    <message>
        <source>A user fuel name must not contain &quot;;&quot;, &quot;$&quot; or a line break.</source>
        <translation>El nombre de un combustible de usuario no puede contener &quot;;&quot;, &quot;$&quot; ni saltos de línea.</translation>
    </message>
    <message>
        <source>Entered printer address exceeds max possible length!</source>
        <translation>¡La dirección de impresión introducida supera la longitud máxima posible!</translation>
    </message>
    <message>
        <source>Entered printer address has too much lines!</source>
        <translation>¡La dirección de impresión introducida tiene demasiadas líneas!</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Ajustes del instrumento</translation>
    </message>
    <message>
        <source>Printer address export successful</source>
        <translation>Dirección de impresión exportada correctamente</translation>
    </message>
    <message>
        <source>Printer address export failed</source>
        <translation>Error al exportar la dirección de impresión</translation>
    </message>
    <message>
        <source>User fuels export successful</source>
        <translation>Combustibles de usuario exportados correctamente</translation>
    </message>
    <message>
        <source>User fuels export failed</source>
        <translation>Error al exportar los combustibles de usuario</translation>
    </message>
    <message>
        <source>Printer address</source>
        <translation>Dirección de impresión</translation>
    </message>
    <message>
        <source>Enter valid address for printer output</source>
        <translation>Introduzca una dirección válida para la impresión</translation>
    </message>
    <message>
        <source>User fuels</source>
        <translation>Combustibles de usuario</translation>
    </message>
    <message>
        <source>Choose user fuel to modify</source>
        <translation>Elegir combustible de usuario a modificar</translation>
    </message>
    <message>
        <source>User fuel name</source>
        <translation>Nombre del combustible de usuario</translation>
    </message>
    <message>
        <source>user fuel will be deleted</source>
        <translation>el combustible de usuario se eliminará</translation>
    </message>
    <message>
        <source>User fuel type</source>
        <translation>Tipo de combustible de usuario</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Introducir número</translation>
    </message>
    <message>
        <source>Exports cannot be stored in the program folder. Please choose another folder.</source>
        <translation>Las exportaciones no se pueden guardar en la carpeta del programa. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>Please check format: %1 lines with max %2 characters</source>
        <translation>Compruebe el formato: %1 líneas con un máximo de %2 caracteres</translation>
    </message>
    <message>
        <source>The characters &quot;;&quot; and &quot;$&quot; cannot be sent to the device.</source>
        <translation>Los caracteres &quot;;&quot; y &quot;$&quot; no se pueden enviar al instrumento.</translation>
    </message>
    <message>
        <source>Too many characters entered in line %1!</source>
        <translation>¡Demasiados caracteres introducidos en la línea %1!</translation>
    </message>
    <message>
        <source>Please choose a location to store device setting</source>
        <translation>Elija una ubicación para guardar el ajuste del instrumento</translation>
    </message>
    <message>
        <source>New settings transmitted successfully</source>
        <translation>Nuevos ajustes transmitidos correctamente</translation>
    </message>
    <message>
        <source>Transmission failed, please try again!</source>
        <translation>Error en la transmisión, ¡inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>Connection to device lost. Please reconnect to device and try again!</source>
        <translation>Se ha perdido la conexión con el instrumento. ¡Vuelva a conectar el instrumento e inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>Enter your service identification numbers and user password.
Service place number has 5 digits.
User id consists of your initial letters.</source>
        <translation>Introduzca sus números de identificación de servicio y la contraseña de usuario.
El número del punto de servicio tiene 5 dígitos.
El ID de usuario está formado por sus iniciales.</translation>
    </message>
    <message>
        <source>PW (10 signs)</source>
        <translation>Contr. (10 caracteres)</translation>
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
        <translation>Actualización de firmware%1</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Actualización de firmware correcta</translation>
    </message>
    <message>
        <source>The firmware transmission process has successfully finished!</source>
        <translation>¡La transmisión del firmware ha finalizado correctamente!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Desconecte su %1 del PC en el que se ejecuta este software</translation>
    </message>
    <message>
        <source>Shutdown and restart your %1 to finish firmware update on the device</source>
        <translation>Apague y vuelva a encender su %1 para completar la actualización de firmware en el instrumento</translation>
    </message>
    <message>
        <source>Make factory settings after the firmware update to activate the new features</source>
        <translation>Restablezca los ajustes de fábrica tras la actualización de firmware para activar las nuevas funciones</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Se ha producido un error durante la actualización de firmware</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Error en la conexión con %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Se ha producido un error de conexión antes de iniciar la actualización de firmware</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Inténtelo de nuevo desde el principio</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>No se ha encontrado ningún %1.</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation>Asegúrese de que el cable USB esté conectado en la parte superior del %1.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Use el cable USB original (azul acero).</translation>
    </message>
    <message>
        <source>If you want to select %1 storage manually click &quot;Ok&quot; else click &quot;Cancel&quot; and proceed with step 1.</source>
        <translation>Si desea seleccionar manualmente la memoria del %1, haga clic en &quot;Aceptar&quot;; si no, haga clic en &quot;Cancelar&quot; y continúe con el paso 1.</translation>
    </message>
    <message>
        <source>Confirm the storage</source>
        <translation>Confirmar la memoria</translation>
    </message>
    <message>
        <source>The drive %1 does not look like the storage of your %2: it holds no &quot;MEMORY&quot; folder.</source>
        <translation>La unidad %1 no parece ser la memoria de su %2: no contiene ninguna carpeta &quot;MEMORY&quot;.</translation>
    </message>
    <message>
        <source>Copy the firmware package onto this drive only if it is the storage of your %1. Click &quot;Ok&quot; to use it, &quot;Cancel&quot; to choose the storage yourself.</source>
        <translation>Copie el paquete de firmware en esta unidad solo si es la memoria de su %1. Haga clic en &quot;Aceptar&quot; para usarla o en &quot;Cancelar&quot; para elegir usted mismo la memoria.</translation>
    </message>
    <message>
        <source>Please select %1 storage path</source>
        <translation>Seleccione la ruta de la memoria del %1</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Archivo de firmware seleccionado</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Paso 1</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Conecte su %1 al PC</translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation>Encienda su %1</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Conecte su %1 mediante un cable USB tipo C al PC en el que se ejecuta este software</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Espere unos segundos hasta que el sistema operativo haya configurado su %1 conectado</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Paso 2</translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation>Iniciar actualización</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Elija la versión de firmware deseada</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Inicie la actualización pulsando el botón &quot;Iniciar actualización&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Please choose a firmware package file</source>
        <translation>Elija un archivo de paquete de firmware</translation>
    </message>
    <message>
        <source>Firmware package file selected</source>
        <translation>Archivo de paquete de firmware seleccionado</translation>
    </message>
    <message>
        <source>Firmware package selected</source>
        <translation>Paquete de firmware seleccionado</translation>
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
        <translation>Actualización de firmware%1</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Ponga su %1 en modo de actualización</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Conecte su %1 al PC</translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation>Apague su %1</translation>
    </message>
    <message>
        <source>Press and hold the menu/enter key of your %1</source>
        <translation>Mantenga pulsada la tecla Menú/Enter de su %1</translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press shortly the power key to start your %1 in update mode</source>
        <translation>Mientras mantiene pulsada la tecla derecha de su %1, pulse brevemente la tecla de encendido para iniciar su %1 en modo de actualización</translation>
    </message>
    <message>
        <source>When your %1 shows &quot;USB&quot; on the display you successfully started your %1 in update mode</source>
        <translation>Si su %1 muestra &quot;USB&quot; en la pantalla, ha iniciado correctamente su %1 en modo de actualización</translation>
    </message>
    <message>
        <source>When your %1 does NOT show &quot;USB&quot; on display, please redo the steps above</source>
        <translation>Si su %1 NO muestra &quot;USB&quot; en la pantalla, repita los pasos anteriores</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the bottom of the %1.</source>
        <translation>Asegúrese de que el cable USB esté conectado en la parte inferior del %1.</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using a MINI USB cable</source>
        <translation>Conecte su %1 mediante un cable MINI USB al PC en el que se ejecuta este software</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Espere unos segundos hasta que el sistema operativo haya configurado su %1 conectado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>No se ha encontrado ningún %1.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Use el cable USB original (azul acero).</translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation>Repita el paso 2.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Actualización de firmware correcta</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>¡La actualización de firmware ha finalizado correctamente!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Desconecte su %1 del PC en el que se ejecuta este software</translation>
    </message>
    <message>
        <source>Please press the power key for more than three seconds to power off your %1</source>
        <translation>Mantenga pulsada la tecla de encendido más de tres segundos para apagar su %1</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Se ha producido un error durante la actualización de firmware</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Error en la conexión con %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Se ha producido un error de conexión antes de iniciar la actualización de firmware</translation>
    </message>
    <message>
        <source>Please press power key for more than three seconds to power off your %1</source>
        <translation>Mantenga pulsada la tecla de encendido más de tres segundos para apagar su %1</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Inténtelo de nuevo desde el principio</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateM6150</name>
    <message>
        <source>Firmware Update SkarVeth</source>
        <translation>Actualización de firmware SkarVeth</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateQorbsDevice</name>
    <message>
        <source>%1QORBs®%2device</source>
        <translation>%1QORBs®%2instrumento</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Conecte su %1 al PC</translation>
    </message>
    <message>
        <source>Use the QORBs QL23 Logger together with your %1</source>
        <translation>Use el registrador QORBs QL23 junto con su %1</translation>
    </message>
    <message>
        <source>Make sure that the QORBs interface containing USB port is plugged in at the bottom of the %1.</source>
        <translation>Asegúrese de que la interfaz QORBs con puerto USB esté conectada en la parte inferior del %1.</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Conecte su %1 mediante un cable USB tipo C al PC en el que se ejecuta este software</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Espere unos segundos hasta que el sistema operativo haya configurado su %1 conectado</translation>
    </message>
    <message>
        <source>Firmware Update%1</source>
        <translation>Actualización de firmware%1</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Ponga su %1 en modo de actualización</translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation>Apague su %1</translation>
    </message>
    <message>
        <source>Press and hold the right key (enter key) of your %1</source>
        <translation>Mantenga pulsada la tecla derecha (tecla Enter) de su %1</translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press the left key (back key) to start your %1 in update mode</source>
        <translation>Mientras mantiene pulsada la tecla derecha de su %1, pulse la tecla izquierda (tecla Atrás) para iniciar su %1 en modo de actualización</translation>
    </message>
    <message>
        <source>When your %1 shows a white screen which doesn&apos;t change, you successfully started your %1 in update mode</source>
        <translation>Si su %1 muestra una pantalla blanca que no cambia, ha iniciado correctamente su %1 en modo de actualización</translation>
    </message>
    <message>
        <source>When your %1 does NOT show a static white screen, please redo the steps above</source>
        <translation>Si su %1 NO muestra una pantalla blanca fija, repita los pasos anteriores</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>No se ha encontrado ningún %1.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Use el cable USB original (azul acero).</translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation>Repita el paso 2.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Actualización de firmware correcta</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>¡La actualización de firmware ha finalizado correctamente!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Desconecte su %1 del PC en el que se ejecuta este software</translation>
    </message>
    <message>
        <source>Please press the left key (back key) for more than three seconds to power off your %1</source>
        <translation>Mantenga pulsada la tecla izquierda (tecla Atrás) más de tres segundos para apagar su %1</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Se ha producido un error durante la actualización de firmware</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Error en la conexión con %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Se ha producido un error de conexión antes de iniciar la actualización de firmware</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Inténtelo de nuevo desde el principio</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateQorbsModule</name>
    <message>
        <source>Firmware Update</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Archivo de firmware seleccionado</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Please choose a firmware file first.</source>
        <translation>Elija primero un archivo de firmware.</translation>
    </message>
    <message>
        <source>Selected firmware version already installed.</source>
        <translation>La versión de firmware seleccionada ya está instalada.</translation>
    </message>
    <message>
        <source>Firmware update started!</source>
        <translation>¡Actualización de firmware iniciada!</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Actualización de firmware correcta</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>¡La actualización de firmware ha finalizado correctamente!</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Se ha producido un error durante la actualización de firmware</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Firmware update timed out.</source>
        <translation>Tiempo agotado en la actualización de firmware.</translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation>Elija un archivo de firmware</translation>
    </message>
    <message>
        <source>Firmware files</source>
        <translation>Archivos de firmware</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Info del instrumento</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Connect to your QORBs module measurement device</source>
        <translation>Conecte su instrumento con módulo QORBs</translation>
    </message>
    <message>
        <source>When connected, you will see detailed information about your connected device</source>
        <translation>Una vez conectado, verá información detallada sobre el instrumento conectado</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Elija la versión de firmware deseada</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Inicie la actualización pulsando el botón &quot;Iniciar actualización&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Fetch new versions</source>
        <translation>Buscar nuevas versiones</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Cargar desde archivo</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateTools</name>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Fetch new versions</source>
        <translation>Buscar nuevas versiones</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Cargar desde archivo</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Paso %1</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Archivo de firmware seleccionado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation>Iniciar actualización</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Elija la versión de firmware deseada</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Inicie la actualización pulsando el botón &quot;Iniciar actualización&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation>Elija un archivo de firmware</translation>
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
        <translation>Actualización de firmware%1
módulo BLE</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Conecte su %1 al PC</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Ponga su %1 en modo de actualización</translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation>Encienda su %1</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Conecte su %1 mediante un cable USB tipo C al PC en el que se ejecuta este software</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Espere unos segundos hasta que el sistema operativo haya configurado su %1 conectado</translation>
    </message>
    <message>
        <source>Navigate to Menu Settings -&gt; Bluetooth-Smart %1</source>
        <translation>Vaya a Menú Ajustes -&gt; Bluetooth-Smart %1</translation>
    </message>
    <message>
        <source>Activate menu point &quot;Bluetooth firmwareupdate&quot;</source>
        <translation>Active la opción de menú &quot;Bluetooth firmwareupdate&quot;</translation>
    </message>
    <message>
        <source>When your %1 shows a static screen with update information you can start over</source>
        <translation>Cuando su %1 muestre una pantalla fija con información de actualización, puede continuar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>No se ha encontrado ningún %1.</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation>Asegúrese de que el cable USB esté conectado en la parte superior del %1.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Use el cable USB original (azul acero).</translation>
    </message>
    <message>
        <source>Please redo step 1.</source>
        <translation>Repita el paso 1.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Actualización de firmware correcta</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>¡La actualización de firmware ha finalizado correctamente!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Desconecte su %1 del PC en el que se ejecuta este software</translation>
    </message>
    <message>
        <source>Toggle checkbox &quot;Bluetooth SMART active&quot; on your %1 and wait until &quot;FW-W&quot; is displayed</source>
        <translation>Active/desactive la casilla &quot;Bluetooth SMART active&quot; de su %1 y espere hasta que aparezca &quot;FW-W&quot;</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Se ha producido un error durante la actualización de firmware</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Error en la conexión con %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Se ha producido un error de conexión antes de iniciar la actualización de firmware</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Inténtelo de nuevo desde el principio</translation>
    </message>
</context>
<context>
    <name>Applet::FourPaTest</name>
    <message>
        <source>4Pa Test</source>
        <translation>Prueba de 4 Pa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Modo experto</translation>
    </message>
    <message>
        <source>Step 1: Connect hoses</source>
        <translation>Paso 1: Conectar tubos</translation>
    </message>
    <message>
        <source>Connect the capillary hoses to the QORBs sens</source>
        <translation>Conecte los tubos capilares al QORBs sens</translation>
    </message>
    <message>
        <source>Blue hose on positive pressure connection</source>
        <translation>Tubo azul a la toma de presión positiva</translation>
    </message>
    <message>
        <source>white hose on negative pressure connection</source>
        <translation>tubo blanco a la toma de presión negativa</translation>
    </message>
    <message>
        <source>Step 2: Lay hoses</source>
        <translation>Paso 2: Tender tubos</translation>
    </message>
    <message>
        <source>Lay the white capillary hose (negative) through the window seal or door rebate to the outside</source>
        <translation>Tienda el tubo capilar blanco (negativo) hacia el exterior a través de la junta de la ventana o del galce de la puerta</translation>
    </message>
    <message>
        <source>Leave the blue capillary tube in the installation room</source>
        <translation>Deje el tubo capilar azul en el local de instalación</translation>
    </message>
    <message>
        <source>Step 3: Set Zero point</source>
        <translation>Paso 3: Ajustar punto cero</translation>
    </message>
    <message>
        <source>Please set the zero point when the window / door is open</source>
        <translation>Ajuste el punto cero con la ventana / puerta abierta</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Punto cero</translation>
    </message>
    <message>
        <source>Step 4: Start measurement</source>
        <translation>Paso 4: Iniciar medición</translation>
    </message>
    <message>
        <source>Switch on the fireplace and exhaust air system (maximum output) and open the window / door</source>
        <translation>Encienda el aparato de combustión y el sistema de extracción de aire (potencia máxima) y abra la ventana / puerta</translation>
    </message>
    <message>
        <source>Measurement procedure for 5 minutes</source>
        <translation>Desarrollo de la medición durante 5 minutos</translation>
    </message>
    <message>
        <source>30 seconds with the window / door open (= zero line)</source>
        <translation>30 segundos con la ventana / puerta abierta (= línea cero)</translation>
    </message>
    <message>
        <source>30 seconds with the window / door closed</source>
        <translation>30 segundos con la ventana / puerta cerrada</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Fase de medición iniciada</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Fase de medición finalizada</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Se ha producido un error durante la fase de medición. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Measurement time reached</source>
        <translation>Tiempo de medición alcanzado</translation>
    </message>
    <message>
        <source>Do you want to stop current measurement?</source>
        <translation>¿Desea detener la medición en curso?</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Tiempo de medición</translation>
    </message>
    <message>
        <source>Minimum pressure</source>
        <translation>Presión mínima</translation>
    </message>
    <message>
        <source>Maximum pressure</source>
        <translation>Presión máxima</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Falta el valor</translation>
    </message>
</context>
<context>
    <name>Applet::GasLeakage</name>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>Detección de fugas de gas</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Sensor overloaded</source>
        <translation>Sensor sobrecargado</translation>
    </message>
    <message>
        <source>Gas sensor is overloaded. For restarting the sensor, please do the following steps:</source>
        <translation>El sensor de gas está sobrecargado. Para reiniciar el sensor, siga estos pasos:</translation>
    </message>
    <message>
        <source>Take the sensor to fresh air and wait for some seconds.</source>
        <translation>Lleve el sensor al aire libre y espere unos segundos.</translation>
    </message>
    <message>
        <source>Press and release the &quot;Power&quot; button of your measurement device and wait for the sensor to restart.</source>
        <translation>Pulse y suelte el botón &quot;Power&quot; del instrumento y espere a que el sensor se reinicie.</translation>
    </message>
    <message>
        <source>Warning: Pressing the &quot;Power&quot; button of your measurement device while your sensor is still exposed to gas can cause sensor damage.</source>
        <translation>Advertencia: si pulsa el botón &quot;Power&quot; del instrumento mientras el sensor sigue expuesto al gas, el sensor puede dañarse.</translation>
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
        <translation>Humedad</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Falta el valor</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Valor no válido</translation>
    </message>
</context>
<context>
    <name>Applet::HydraulicBalancing</name>
    <message>
        <source>Enter name of local SkarVeth memory (e.g. device serial)</source>
        <translation>Introduzca el nombre de la memoria SkarVeth local (p. ej. n.º de serie del instrumento)</translation>
    </message>
    <message>
        <source>Hydraulic Balancing</source>
        <extracomment>Applet title</extracomment>
        <translation>Equilibrado hidráulico</translation>
    </message>
    <message>
        <source>Close the bypass on the measurement device by turning the wheel to the right</source>
        <translation>Cierre el bypass del instrumento girando la rueda hacia la derecha</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Modo experto</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Fase de medición iniciada</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Fase de medición finalizada</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Se ha producido un error durante la fase de medición. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Negative pressure difference</source>
        <translation>Presión diferencial negativa</translation>
    </message>
    <message>
        <source>Have the measuring hoses been correctly connected to the system and measuring device?</source>
        <translation>¿Se han conectado correctamente los tubos de medición a la instalación y al instrumento?</translation>
    </message>
    <message>
        <source>Is the valve flowing correctly?</source>
        <translation>¿Circula el flujo por la válvula en el sentido correcto?</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Paso 1</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>Ajustes de medición</translation>
    </message>
    <message>
        <source>The valve catalogue holds sample values, not the manufacturers&apos; figures. Check the Kvs value against the data sheet of the valve.</source>
        <translation>El catálogo de válvulas contiene valores de ejemplo, no los datos de los fabricantes. Compruebe el valor Kvs con la hoja de datos de la válvula.</translation>
    </message>
    <message>
        <source>Select valve manufacturer</source>
        <translation>Elegir fabricante de la válvula</translation>
    </message>
    <message>
        <source>Select valve type</source>
        <translation>Elegir tipo de válvula</translation>
    </message>
    <message>
        <source>Select valve design</source>
        <translation>Elegir modelo de válvula</translation>
    </message>
    <message>
        <source>Kvs value for flow measurement</source>
        <extracomment>Kvs = flow factor. Don&apos;t change until absolutely sure.</extracomment>
        <translation>Valor Kvs para la medición de caudal</translation>
    </message>
    <message>
        <source>Minimum differential pressure [kPa]</source>
        <translation>Presión diferencial mínima [kPa]</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Paso 2</translation>
    </message>
    <message>
        <source>Connect measurement device to system</source>
        <translation>Conectar el instrumento a la instalación</translation>
    </message>
    <message>
        <source>Connect measurement device with system you want to test</source>
        <translation>Conecte el instrumento a la instalación que desea comprobar</translation>
    </message>
    <message>
        <source>Step 3</source>
        <extracomment>Vent = Remove air from system</extracomment>
        <translation>Paso 3</translation>
    </message>
    <message>
        <source>Vent the pressure system</source>
        <translation>Purgar el sistema de presión</translation>
    </message>
    <message>
        <source>Open the bypass on the measurement device by turning the wheel to the left</source>
        <translation>Abra el bypass del instrumento girando la rueda hacia la izquierda</translation>
    </message>
    <message>
        <source>Wait until the connecting hoses are vented</source>
        <translation>Espere hasta que se hayan purgado los tubos de conexión</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>Paso 4</translation>
    </message>
    <message>
        <source>Set Zero Point</source>
        <translation>Ajustar punto cero</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Punto cero</translation>
    </message>
    <message>
        <source>Please set the zero point while bypass is opened</source>
        <translation>Ajuste el punto cero con el bypass abierto</translation>
    </message>
    <message>
        <source>Step 5</source>
        <translation>Paso 5</translation>
    </message>
    <message>
        <source>Close bypass on measurement device</source>
        <translation>Cerrar el bypass del instrumento</translation>
    </message>
    <message>
        <source>Start the measurement</source>
        <translation>Inicie la medición</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Preparativos</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Preparación</translation>
    </message>
    <message>
        <source>Open all consumers</source>
        <translation>Abrir todos los consumidores</translation>
    </message>
    <message>
        <source>Set the pump to proportional mode</source>
        <translation>Poner la bomba en modo de presión proporcional</translation>
    </message>
    <message>
        <source>Preset all valves to a theoretical pressure loss of 10 kPa</source>
        <translation>Preajustar todas las válvulas a una pérdida de presión teórica de 10 kPa</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Valve settings</source>
        <translation>Ajustes de la válvula</translation>
    </message>
    <message>
        <source>Modify valve setting for correct flow measurement</source>
        <translation>Modificar el ajuste de la válvula para una medición de caudal correcta</translation>
    </message>
    <message>
        <source>Current valve setting</source>
        <translation>Ajuste actual de la válvula</translation>
    </message>
    <message>
        <source>Current Kv value from valve setting</source>
        <translation>Valor Kv actual según el ajuste de la válvula</translation>
    </message>
    <message>
        <source>Start balancing by adjusting the flow of the valve</source>
        <translation>Inicie el equilibrado ajustando el caudal de la válvula</translation>
    </message>
    <message>
        <source>Stop measurement when flow value is correct</source>
        <translation>Detenga la medición cuando el caudal sea correcto</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Caudal</translation>
    </message>
    <message>
        <source>Valve adjustment results</source>
        <translation>Resultado del ajuste de la válvula</translation>
    </message>
    <message>
        <source>Enter results of valve adjustment</source>
        <translation>Introducir el resultado del ajuste de la válvula</translation>
    </message>
    <message>
        <source>Manual volume flow</source>
        <translation>Caudal volumétrico manual</translation>
    </message>
    <message>
        <source>Enter volume flow in [m³/h]</source>
        <translation>Introducir caudal volumétrico en [m³/h]</translation>
    </message>
    <message>
        <source>Kvs value not valid</source>
        <translation>Valor Kvs no válido</translation>
    </message>
    <message>
        <source>Please set a valid Kvs value before proceeding. Value must be greater than 0.</source>
        <translation>Ajuste un valor Kvs válido antes de continuar. El valor debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>The valve catalogue could not be read: no valve can be chosen. Enter the Kvs value of the valve by hand.</source>
        <translation>No se ha podido leer el catálogo de válvulas: no se puede elegir ninguna válvula. Introduzca manualmente el valor Kvs de la válvula.</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Sin selección</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Falta el valor</translation>
    </message>
    <message>
        <source>Valve description</source>
        <translation>Descripción de la válvula</translation>
    </message>
    <message>
        <source>Manual flow value</source>
        <translation>Caudal manual</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Kvs value</source>
        <translation>Valor Kvs</translation>
    </message>
    <message>
        <source>Min diff. pressure</source>
        <translation>Pres. dif. mín.</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ajuste</translation>
    </message>
</context>
<context>
    <name>Applet::HygieneFlushing</name>
    <message>
        <source>Hygiene Flushing</source>
        <translation>Purga higiénica</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Enter a number greater than 0</source>
        <translation>Introduzca un número mayor que 0</translation>
    </message>
    <message>
        <source>Step 1: Measurement settings</source>
        <translation>Paso 1: Ajustes de medición</translation>
    </message>
    <message>
        <source>Water line type</source>
        <translation>Tipo de tubería de agua</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Modo de medición</translation>
    </message>
    <message>
        <source>Maximum measurement volume [l]</source>
        <translation>Volumen máximo de medición [l]</translation>
    </message>
    <message>
        <source>Maximum measurement duration [s]</source>
        <translation>Duración máxima de medición [s]</translation>
    </message>
    <message>
        <source>Temperature range for constancy [K]</source>
        <translation>Rango de temperatura para constancia [K]</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>Paso 2: Iniciar medición</translation>
    </message>
    <message>
        <source>Start hygiene flushing</source>
        <translation>Iniciar purga higiénica</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Modo experto</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>Volumen de medición alcanzado</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement volume has been reached</source>
        <translation>La medición se ha detenido porque se ha alcanzado el volumen de medición introducido</translation>
    </message>
    <message>
        <source>Measurement duration reached</source>
        <translation>Duración de medición alcanzada</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement duration has been reached</source>
        <translation>La medición se ha detenido porque se ha alcanzado la duración de medición introducida</translation>
    </message>
    <message>
        <source>Temperature constancy reached</source>
        <translation>Temperatura constante alcanzada</translation>
    </message>
    <message>
        <source>Temperature constancy has been reached. Do you want to finish the measurement?</source>
        <translation>Se ha alcanzado la temperatura constante. ¿Desea finalizar la medición?</translation>
    </message>
    <message>
        <source>Measurement is invalid because valid volume cannot be determinated</source>
        <translation>La medición no es válida porque no se puede determinar un volumen válido</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Caudal volumétrico</translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation>PWC (agua potable fría)</translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation>PWH (agua potable caliente)</translation>
    </message>
    <message>
        <source>NPW (non-potable water)</source>
        <translation>NPW (agua no potable)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Temperature constancy</source>
        <translation>Constancia de temperatura</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Información adicional</translation>
    </message>
    <message>
        <source>Maximum volume</source>
        <translation>Volumen máximo</translation>
    </message>
    <message>
        <source>Maximum duration</source>
        <translation>Duración máxima</translation>
    </message>
    <message>
        <source>Maximum temperature difference</source>
        <translation>Diferencia máxima de temperatura</translation>
    </message>
</context>
<context>
    <name>Applet::LeakageRate</name>
    <message>
        <source>Leakage Rate Test</source>
        <translation>Prueba de tasa de fuga</translation>
    </message>
    <message>
        <source>Start process</source>
        <translation>Iniciar proceso</translation>
    </message>
    <message>
        <source>Confirm changes</source>
        <translation>Confirmar cambios</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>Detener medición</translation>
    </message>
    <message>
        <source>Assume volume</source>
        <translation>Aceptar volumen</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>Cancelar medición</translation>
    </message>
    <message>
        <source>Restart measurement</source>
        <translation>Reiniciar medición</translation>
    </message>
    <message>
        <source>Enter your reference volume</source>
        <translation>Introduzca su volumen de referencia</translation>
    </message>
    <message>
        <source>Change the line volume by removing the reference volume (carefully pull the syringe) and confirm</source>
        <translation>Modifique el volumen de la tubería extrayendo el volumen de referencia (tire con cuidado de la jeringa) y confirme</translation>
    </message>
    <message>
        <source>Wait for compensation time</source>
        <translation>Esperar el tiempo de compensación</translation>
    </message>
    <message>
        <source>Accept measurement or restart</source>
        <translation>Aceptar la medición o reiniciar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>For correct measurement a valid line volume is needed!</source>
        <translation>¡Para una medición correcta se necesita un volumen de tubería válido!</translation>
    </message>
    <message>
        <source>Stabilization phase started</source>
        <translation>Fase de estabilización iniciada</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Fase de medición iniciada</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Fase de medición finalizada</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>Se ha producido un error durante la fase de estabilización. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Se ha producido un error durante la fase de medición. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Volume determination ended</source>
        <translation>Determinación del volumen finalizada</translation>
    </message>
    <message>
        <source>Volume determination is not possible! Pressure difference is too low.</source>
        <translation>¡No es posible determinar el volumen! La diferencia de presión es demasiado baja.</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Volume determination</source>
        <translation>Determinación del volumen</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Start pressure [hPa]</source>
        <translation>Presión inicial [hPa]</translation>
    </message>
    <message>
        <source>End pressure [hPa]</source>
        <translation>Presión final [hPa]</translation>
    </message>
    <message>
        <source>Determined gas line volume [l]</source>
        <translation>Volumen determinado de la tubería de gas [l]</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Paso 1: Ajustar punto cero</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Punto cero</translation>
    </message>
    <message>
        <source>Open the impression valve on the measuring device before setting the zero point</source>
        <translation>Abra la válvula de presión del instrumento antes de ajustar el punto cero</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Ajuste el punto cero mientras no haya presión en el instrumento</translation>
    </message>
    <message>
        <source>Step 2: Apply test pressure</source>
        <translation>Paso 2: Aplicar presión de prueba</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>Seleccionar medio de prueba</translation>
    </message>
    <message>
        <source>Choose operating pressure from list</source>
        <translation>Elegir la presión de servicio de la lista</translation>
    </message>
    <message>
        <source>Test pressure [hPa]</source>
        <translation>Presión de prueba [hPa]</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>Conecte el instrumento a la instalación que desea comprobar</translation>
    </message>
    <message>
        <source>Apply test pressure to system and start measurement</source>
        <translation>Aplique la presión de prueba a la instalación e inicie la medición</translation>
    </message>
    <message>
        <source>Step 3: Volume determination</source>
        <translation>Paso 3: Determinación del volumen</translation>
    </message>
    <message>
        <source>Please choose between manual volume input or automatic volume determination of the gas line</source>
        <translation>Elija entre la introducción manual del volumen o la determinación automática del volumen de la tubería de gas</translation>
    </message>
    <message>
        <source>Manual volume input</source>
        <translation>Introducción manual del volumen</translation>
    </message>
    <message>
        <source>Automatic volume determination</source>
        <translation>Determinación automática del volumen</translation>
    </message>
    <message>
        <source>Gas line volume [l]</source>
        <translation>Volumen de la tubería de gas [l]</translation>
    </message>
    <message>
        <source>Reference volume [ml]</source>
        <translation>Volumen de referencia [ml]</translation>
    </message>
    <message>
        <source>Step 4: Measurement settings</source>
        <translation>Paso 4: Ajustes de medición</translation>
    </message>
    <message>
        <source>After automatic volume determination add the formerly removed reference volume again to the line volume (carefully push the syringe)</source>
        <translation>Tras la determinación automática del volumen, devuelva a la tubería el volumen de referencia extraído previamente (empuje la jeringa con cuidado)</translation>
    </message>
    <message>
        <source>Stabilization Time [min]</source>
        <translation>Tiempo de estabilización [min]</translation>
    </message>
    <message>
        <source>Measurement Time [min]</source>
        <translation>Tiempo de medición [min]</translation>
    </message>
    <message>
        <source>Reference operating pressure [hPa]</source>
        <translation>Presión de servicio de referencia [hPa]</translation>
    </message>
    <message>
        <source>Step 5: Start measurement</source>
        <translation>Paso 5: Iniciar medición</translation>
    </message>
    <message>
        <source>Start leakage rate test</source>
        <translation>Iniciar prueba de tasa de fuga</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Preparativos</translation>
    </message>
    <message>
        <source>Preparation data</source>
        <translation>Datos de preparación</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Estabilización</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation>Gas natural</translation>
    </message>
    <message>
        <source>Unlimited usability</source>
        <translation>Aptitud de uso ilimitada</translation>
    </message>
    <message>
        <source>Reduced usability (check system within 4 weeks)</source>
        <translation>Aptitud de uso reducida (revisar la instalación en un plazo de 4 semanas)</translation>
    </message>
    <message>
        <source>No usability (system must be taken out of operation immediately)</source>
        <translation>Sin aptitud de uso (la instalación debe ponerse fuera de servicio inmediatamente)</translation>
    </message>
    <message>
        <source>Start pressure</source>
        <translation>Presión inicial</translation>
    </message>
    <message>
        <source>No result</source>
        <translation>Sin resultado</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>Presión final</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Información adicional</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Medio de prueba</translation>
    </message>
    <message>
        <source>Reference operating pressure</source>
        <translation>Presión de servicio de referencia</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>Tiempo de estabilización</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Tiempo de medición</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>Tiempo máximo de estabilización</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>Tiempo máximo de medición</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Falta el valor</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Valor no válido</translation>
    </message>
</context>
<context>
    <name>Applet::LoadTest</name>
    <message>
        <source>Load Test</source>
        <translation>Prueba de carga</translation>
    </message>
</context>
<context>
    <name>Applet::NormativePressureTests</name>
    <message>
        <source>Normative pressure tests</source>
        <translation>Pruebas de presión normativas</translation>
    </message>
    <message>
        <source>Pressure test preparations</source>
        <translation>Preparación de la prueba de presión</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Enter a valid test pressure before starting.</source>
        <translation>Introduzca una presión de prueba válida antes de iniciar.</translation>
    </message>
    <message>
        <source>Before continuing apply selected test pressure to pressure system!</source>
        <translation>¡Antes de continuar, aplique la presión de prueba seleccionada al sistema!</translation>
    </message>
    <message>
        <source>%1 preparations</source>
        <translation>Preparación: %1</translation>
    </message>
    <message>
        <source>nominal size</source>
        <translation>diámetro nominal</translation>
    </message>
    <message>
        <source>line material</source>
        <translation>material de la tubería</translation>
    </message>
    <message>
        <source>pipelines</source>
        <translation>tuberías</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Seleccionar %1</translation>
    </message>
    <message>
        <source>Before removing the hoses, carefully release the pressure in the system</source>
        <translation>Antes de retirar los tubos, libere con cuidado la presión del sistema</translation>
    </message>
    <message>
        <source>Field of usage</source>
        <translation>Ámbito de aplicación</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Medio de prueba</translation>
    </message>
    <message>
        <source>Operating pressure</source>
        <translation>Presión de servicio</translation>
    </message>
    <message>
        <source>Select operating pressure</source>
        <translation>Seleccionar presión de servicio</translation>
    </message>
    <message>
        <source>Test pressure</source>
        <translation>Presión de prueba</translation>
    </message>
    <message>
        <source>Default is</source>
        <translation>Valor por defecto</translation>
    </message>
    <message>
        <source>enter valid value</source>
        <translation>introduzca un valor válido</translation>
    </message>
    <message>
        <source>value valid</source>
        <translation>valor válido</translation>
    </message>
    <message>
        <source>Pressurize system with set test pressure: %1</source>
        <translation>Presurice el sistema con la presión de prueba ajustada: %1</translation>
    </message>
    <message>
        <source>Start measurement after applying test pressure</source>
        <translation>Iniciar la medición tras aplicar la presión de prueba</translation>
    </message>
    <message>
        <source>Select field of usage</source>
        <translation>Seleccionar ámbito de aplicación</translation>
    </message>
    <message>
        <source>Select pressure test for %1</source>
        <translation>Seleccionar prueba de presión para %1</translation>
    </message>
    <message>
        <source>Device status</source>
        <translation>Estado del instrumento</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation>Gas natural</translation>
    </message>
    <message>
        <source>Drinking water dry</source>
        <translation>Agua potable en seco</translation>
    </message>
    <message>
        <source>Drinking water wet</source>
        <translation>Agua potable con agua</translation>
    </message>
    <message>
        <source>Heating and cooling systems dry</source>
        <translation>Calefacción y refrigeración en seco</translation>
    </message>
    <message>
        <source>Heating and cooling systems wet</source>
        <translation>Calefacción y refrigeración con agua</translation>
    </message>
    <message>
        <source>Water pipe dry</source>
        <translation>Tubería de agua en seco</translation>
    </message>
    <message>
        <source>Water pipe wet</source>
        <translation>Tubería de agua con agua</translation>
    </message>
    <message>
        <source>LPG systems</source>
        <translation>Instalaciones de GLP</translation>
    </message>
    <message>
        <source>DVGW TRGI load test</source>
        <translation>DVGW TRGI prueba de carga</translation>
    </message>
    <message>
        <source>DVGW TRGI tightness test</source>
        <translation>DVGW TRGI prueba de estanqueidad</translation>
    </message>
    <message>
        <source>SVGW-G2 pressure measurement</source>
        <translation>SVGW-G2 medición de presión</translation>
    </message>
    <message>
        <source>ÖVGW-G K63 tightness test</source>
        <translation>ÖVGW-G K63 prueba de estanqueidad</translation>
    </message>
    <message>
        <source>ZVSHK tightness test dry</source>
        <translation>ZVSHK prueba de estanqueidad en seco</translation>
    </message>
    <message>
        <source>ZVSHK load test dry</source>
        <translation>ZVSHK prueba de carga en seco</translation>
    </message>
    <message>
        <source>SVGW tightness test</source>
        <translation>SVGW prueba de estanqueidad</translation>
    </message>
    <message>
        <source>ZVSHK solidity test wet</source>
        <translation>ZVSHK prueba de resistencia con agua</translation>
    </message>
    <message>
        <source>ZVSHK tightness test wet</source>
        <translation>ZVSHK prueba de estanqueidad con agua</translation>
    </message>
    <message>
        <source>SVGW solidity test</source>
        <translation>SVGW prueba de resistencia</translation>
    </message>
    <message>
        <source>SVGW end test</source>
        <translation>SVGW prueba final</translation>
    </message>
    <message>
        <source>BTGA tightness test dry</source>
        <translation>BTGA prueba de estanqueidad en seco</translation>
    </message>
    <message>
        <source>BTGA load test dry</source>
        <translation>BTGA prueba de carga en seco</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test dry</source>
        <translation>DIN EN 1264-4 prueba de estanqueidad en seco</translation>
    </message>
    <message>
        <source>Suissetec tightness test</source>
        <translation>Suissetec prueba de estanqueidad</translation>
    </message>
    <message>
        <source>Suissetec solidity test</source>
        <translation>Suissetec prueba de resistencia</translation>
    </message>
    <message>
        <source>BTGA load test wet</source>
        <translation>BTGA prueba de carga con agua</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test wet</source>
        <translation>DIN EN 1264-4 prueba de estanqueidad con agua</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 load test dry</source>
        <translation>ÖN B 2531:2019 prueba de carga en seco</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 tightness test dry</source>
        <translation>ÖN B 2531:2019 prueba de estanqueidad en seco</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 prueba de presión con agua</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / EN 806-4:2010 prueba de presión con agua</translation>
    </message>
    <message>
        <source>DVFG-TRF solidity test</source>
        <translation>DVFG-TRF prueba de resistencia</translation>
    </message>
    <message>
        <source>DVFG-TRF tightness test</source>
        <translation>DVFG-TRF prueba de estanqueidad</translation>
    </message>
    <message>
        <source>air</source>
        <translation>aire</translation>
    </message>
    <message>
        <source>inert gas</source>
        <translation>gas inerte</translation>
    </message>
    <message>
        <source>water</source>
        <translation>agua</translation>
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
        <translation>Acero</translation>
    </message>
    <message>
        <source>PE</source>
        <translation>PE</translation>
    </message>
    <message>
        <source>Supply line per 1m³</source>
        <translation>Tubería de suministro por 1 m³</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (10 min)</source>
        <translation>Acometida &lt; 0,4 m³ (10 min)</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (60 min)</source>
        <translation>Acometida &lt; 0,4 m³ (60 min)</translation>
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
        <translation>presión de servicio, máx. 6 bar</translation>
    </message>
    <message>
        <source>Metal, multilayer composite and PVC piping</source>
        <translation>Tuberías de metal, multicapa y PVC</translation>
    </message>
    <message>
        <source>PP, PE, PE-X, PB pipelines (as well as combined metal and multilayer composite pipelines)</source>
        <translation>Tuberías de PP, PE, PE-X, PB (y tuberías combinadas de metal y multicapa)</translation>
    </message>
    <message>
        <source>operating pressure</source>
        <translation>presión de servicio</translation>
    </message>
    <message>
        <source>1.3 x max. operating pressure</source>
        <translation>1,3 x presión de servicio máx.</translation>
    </message>
    <message>
        <source>Pipelines not buried</source>
        <translation>Tuberías no enterradas</translation>
    </message>
    <message>
        <source>Pipelines partially or completely buried</source>
        <translation>Tuberías enterradas parcial o totalmente</translation>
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
        <translation>Pérdida de presión</translation>
    </message>
</context>
<context>
    <name>Applet::Pressure</name>
    <message>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Punto cero</translation>
    </message>
</context>
<context>
    <name>Applet::ProjectManagementApplet</name>
    <message>
        <source>Project Management</source>
        <extracomment>Applet title</extracomment>
        <translation>Gestión de proyectos</translation>
    </message>
</context>
<context>
    <name>Applet::Pyrovane</name>
    <message>
        <source>Water in device</source>
        <translation>Agua en el instrumento</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>Ha entrado agua en la carcasa del instrumento. Envíe el instrumento a su servicio técnico más cercano para que lo revise.</translation>
    </message>
    <message>
        <source>Pyrovane R2/R2x</source>
        <translation>Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Caudal volumétrico</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Falta el valor</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Q-flow</source>
        <translation>Flujo térmico</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Tiempo de medición</translation>
    </message>
    <message>
        <source>Temperature end</source>
        <translation>Temperatura final</translation>
    </message>
    <message>
        <source>Temperature start</source>
        <translation>Temperatura inicial</translation>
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
        <translation>QORBs®%1instrumento</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Escáner</translation>
    </message>
    <message>
        <source>The camera scanner could not be loaded. Please install the program again.</source>
        <translation>No se ha podido cargar el escáner de la cámara. Vuelva a instalar el programa.</translation>
    </message>
    <message>
        <source>Hold the QR code of the measuring instrument in front of the camera.</source>
        <translation>Sostenga el código QR del instrumento delante de la cámara.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Fill in your reason for the service request</source>
        <translation>Indique el motivo de la solicitud de servicio</translation>
    </message>
    <message>
        <source>Share the information as pdf file</source>
        <translation>Comparta la información como archivo PDF</translation>
    </message>
    <message>
        <source>Send the pdf file to your local service partner</source>
        <translation>Envíe el archivo PDF a su servicio técnico local</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>QORBs®%1device is not supported by this applet. Please use our app &quot;Tamvorin pulse&quot; instead.</source>
        <translation>Los instrumentos QORBs®%1no son compatibles con este applet. Use en su lugar nuestra app &quot;Tamvorin pulse&quot;.</translation>
    </message>
    <message>
        <source>SkarVeth measurement devices are not supported by this applet. Please use our app &quot;Tamvorin link&quot; instead.</source>
        <translation>Los instrumentos SkarVeth no son compatibles con este applet. Use en su lugar nuestra app &quot;Tamvorin link&quot;.</translation>
    </message>
    <message>
        <source>QR Code not compatible with this applet.</source>
        <translation>El código QR no es compatible con este applet.</translation>
    </message>
    <message>
        <source>QR Code error</source>
        <translation>Error del código QR</translation>
    </message>
</context>
<context>
    <name>Applet::RemoteControl</name>
    <message>
        <source>Remote Control</source>
        <translation>Control remoto</translation>
    </message>
</context>
<context>
    <name>Applet::Settings</name>
    <message>
        <source>Settings</source>
        <extracomment>Applet title</extracomment>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Service company values saved</source>
        <translation>Datos de la empresa de servicio guardados</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Empresa de servicio</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>Importar/exportar base de datos</translation>
    </message>
    <message>
        <source>Logo size and format</source>
        <translation>Tamaño y formato del logotipo</translation>
    </message>
    <message>
        <source>Max. size: 45 x 11 mm (auto scale for bigger logos)</source>
        <translation>Tamaño máx.: 45 x 11 mm (los logotipos mayores se escalan automáticamente)</translation>
    </message>
    <message>
        <source>Image formats: BMP, JPG, PNG</source>
        <translation>Formatos de imagen: BMP, JPG, PNG</translation>
    </message>
    <message>
        <source>The signature could not be saved; the signature saved before stays.</source>
        <translation>No se ha podido guardar la firma; se conserva la firma guardada anteriormente.</translation>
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
        <translation>Datos</translation>
    </message>
    <message>
        <source>graph data</source>
        <translation>datos del gráfico</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Guardado como %1</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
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
        <translation>Programa de medición</translation>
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
        <translation>Datos</translation>
    </message>
    <message>
        <source>(T2 - T1)</source>
        <translation>(T2 - T1)</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Falta el valor</translation>
    </message>
</context>
<context>
    <name>Applet::TemperatureProfile</name>
    <message>
        <source>Temperature profile</source>
        <translation>Perfil de temperatura</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>The Pyrovane R2/R2x should be rinsed again with cold water from the previous tapping point after EVERY PWH measurement</source>
        <translation>Después de CADA medición PWH, el Pyrovane R2/R2x debe enjuagarse de nuevo con agua fría del punto de toma anterior</translation>
    </message>
    <message>
        <source>Start conditions</source>
        <translation>Condiciones iniciales</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>Coloque el Pyrovane R2/R2x en vertical bajo el punto de toma</translation>
    </message>
    <message>
        <source>Slightly turn on the cold water at the tapping point and press the &quot;Start PWC measurement&quot; button to start the measurement.</source>
        <translation>Abra ligeramente el agua fría en el punto de toma y pulse el botón «Iniciar medición PWC» para iniciar la medición.</translation>
    </message>
    <message>
        <source>Alternatively, the power button on the Pyrovane R2/R2x can be used to start the measurement</source>
        <translation>También se puede iniciar la medición con la tecla de encendido del Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Then turn on the cold water fully at the tapping point</source>
        <translation>A continuación, abra completamente el agua fría en el punto de toma</translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation>PWC (agua potable fría)</translation>
    </message>
    <message>
        <source>Start PWH</source>
        <translation>Iniciar PWH</translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation>PWH (agua potable caliente)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>PWC measurement started</source>
        <translation>Medición PWC iniciada</translation>
    </message>
    <message>
        <source>PWH measurement started</source>
        <translation>Medición PWH iniciada</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Fase de medición finalizada</translation>
    </message>
    <message>
        <source>An error occured during cold water measurement. Please try again.</source>
        <translation>Se ha producido un error durante la medición del agua fría. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>An error occured during hot water measurement. Please try again.</source>
        <translation>Se ha producido un error durante la medición del agua caliente. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>Volumen de medición alcanzado</translation>
    </message>
    <message>
        <source>5 liters have been reached</source>
        <translation>Se han alcanzado 5 litros</translation>
    </message>
    <message>
        <source>To start the PWH (hot water) measurement, slightly turn on the hot water and press the &quot;Start PWH measurement&quot; button</source>
        <translation>Para iniciar la medición PWH (agua caliente), abra ligeramente el agua caliente y pulse el botón «Iniciar medición PWH»</translation>
    </message>
    <message>
        <source>Alternatively, press the power button on the Pyrovane R2/R2x</source>
        <translation>También puede pulsar la tecla de encendido del Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Then turn on the hot water fully at the tapping point</source>
        <translation>A continuación, abra completamente el agua caliente en el punto de toma</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>Atención: peligro de escaldaduras por salida de agua</translation>
    </message>
    <message>
        <source>Press the &quot;Stop measurement&quot; button to end the measurement</source>
        <translation>Pulse el botón «Detener medición» para finalizar la medición</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Caudal volumétrico</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cold water temperature</source>
        <translation>Temperatura del agua fría</translation>
    </message>
    <message>
        <source>Hot water temperature</source>
        <translation>Temperatura del agua caliente</translation>
    </message>
    <message>
        <source>Temperature at %1 l</source>
        <translation>Temperatura a %1 l</translation>
    </message>
    <message>
        <source>Duration for %1 l</source>
        <translation>Duración para %1 l</translation>
    </message>
    <message>
        <source>Temperature after 30s</source>
        <translation>Temperatura tras 30 s</translation>
    </message>
</context>
<context>
    <name>Applet::ThermalDisinfection</name>
    <message>
        <source>Thermal disinfection</source>
        <translation>Desinfección térmica</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Step 1: Preparations</source>
        <translation>Paso 1: Preparativos</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>Coloque el Pyrovane R2/R2x en vertical bajo el punto de toma</translation>
    </message>
    <message>
        <source>Turn the water tap on hot</source>
        <translation>Ponga el grifo en caliente</translation>
    </message>
    <message>
        <source>Turn on the hot water and start the measurement</source>
        <translation>Abra el agua caliente e inicie la medición</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>Atención: peligro de escaldaduras por salida de agua</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>Paso 2: Iniciar medición</translation>
    </message>
    <message>
        <source>Thermal disinfection requires a water temperature of 70 °C and a rinsing time of 3 minutes</source>
        <translation>La desinfección térmica requiere una temperatura del agua de 70 °C y un tiempo de enjuague de 3 minutos</translation>
    </message>
    <message>
        <source>Start thermal disinfection</source>
        <translation>Iniciar desinfección térmica</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Caudal volumétrico</translation>
    </message>
    <message>
        <source>Thermal disinfection complete</source>
        <translation>Desinfección térmica finalizada</translation>
    </message>
    <message>
        <source>Thermal disinfection minimum duration has been reached. Do you want to finish the measurement?</source>
        <translation>Se ha alcanzado la duración mínima de la desinfección térmica. ¿Desea finalizar la medición?</translation>
    </message>
    <message>
        <source>Water in device</source>
        <translation>Agua en el instrumento</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>Ha entrado agua en la carcasa del instrumento. Envíe el instrumento a su servicio técnico más cercano para que lo revise.</translation>
    </message>
    <message>
        <source>Duration from</source>
        <translation>Duración desde</translation>
    </message>
</context>
<context>
    <name>Applet::Tightness</name>
    <message>
        <source>Stabilization phase started</source>
        <translation>Fase de estabilización iniciada</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Fase de medición iniciada</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Fase de medición finalizada</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>Se ha producido un error durante la fase de estabilización. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Se ha producido un error durante la fase de medición. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Modo experto</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <translation>
            <numerusform>minuto</numerusform>
            <numerusform>minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Paso 1: Ajustar punto cero</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Punto cero</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Ajuste el punto cero mientras no haya presión en el instrumento</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>Paso 2: Ajustes de medición</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>Seleccionar medio de prueba</translation>
    </message>
    <message>
        <source>Select line volume</source>
        <translation>Seleccionar volumen de la tubería</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>Tiempo de estabilización</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Tiempo de medición</translation>
    </message>
    <message>
        <source>Allowed Pressure Loss</source>
        <translation>Pérdida de presión admisible</translation>
    </message>
    <message>
        <source>Step 3: Connect device to system</source>
        <translation>Paso 3: Conectar el instrumento a la instalación</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>Conecte el instrumento a la instalación que desea comprobar</translation>
    </message>
    <message>
        <source>Step 4: Pressurize</source>
        <translation>Paso 4: Presurizar</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Estabilización</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Tightness Test</source>
        <translation>Prueba de estanqueidad</translation>
    </message>
    <message>
        <source>Select test object</source>
        <translation>Seleccionar objeto de ensayo</translation>
    </message>
    <message>
        <source>Pressurize System and start measurement</source>
        <translation>Presurice la instalación e inicie la medición</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Preparativos</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Información adicional</translation>
    </message>
    <message>
        <source>Drinking water pipe</source>
        <translation>Tubería de agua potable</translation>
    </message>
    <message>
        <source>Heating pipe</source>
        <translation>Tubería de calefacción</translation>
    </message>
    <message>
        <source>Underfloor heating</source>
        <translation>Suelo radiante</translation>
    </message>
    <message>
        <source>Gas pipe</source>
        <translation>Tubería de gas</translation>
    </message>
    <message>
        <source>Oil pipe</source>
        <translation>Tubería de gasóleo</translation>
    </message>
    <message>
        <source>Sewage pipe</source>
        <translation>Tubería de aguas residuales</translation>
    </message>
    <message>
        <source>Solar pipe</source>
        <translation>Tubería solar</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Inert gas</source>
        <translation>Gas inerte</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Agua</translation>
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
        <translation>Presión inicial</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>Presión final</translation>
    </message>
    <message>
        <source>Line volume</source>
        <translation>Volumen de la tubería</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Falta el valor</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>Tiempo máximo de estabilización</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>Tiempo máximo de medición</translation>
    </message>
    <message>
        <source>Test object</source>
        <translation>Objeto de ensayo</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Medio de prueba</translation>
    </message>
</context>
<context>
    <name>Applet::Tutorial</name>
    <message>
        <source>Back to overview</source>
        <translation>Volver a la vista general</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <extracomment>Applet title</extracomment>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vista general</translation>
    </message>
    <message>
        <source>Connect QORBs</source>
        <translation>Conectar QORBs</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>Cambiar unidad</translation>
    </message>
    <message>
        <source>Share data</source>
        <translation>Compartir datos</translation>
    </message>
    <message>
        <source>For switching on, press and hold down for two seconds the multi-purpose key of the QORBs device.</source>
        <translation>Para encender, mantenga pulsada durante dos segundos la tecla multifunción del instrumento QORBs.</translation>
    </message>
    <message>
        <source>The flashing blue LED indicates the search for a Bluetooth Smart connection.</source>
        <translation>El LED azul intermitente indica la búsqueda de una conexión Bluetooth Smart.</translation>
    </message>
    <message>
        <source>Choose your type of measurement device.</source>
        <translation>Elija el tipo de su instrumento.</translation>
    </message>
    <message>
        <source>Start search for the device. The QORBs must be on while the search is running.</source>
        <translation>Inicie la búsqueda del instrumento. El QORBs debe estar encendido durante la búsqueda.</translation>
    </message>
    <message>
        <source>Select the required QORBs. When the connection is established, the colour of the LED at the QORBs LED changes from blue to green.</source>
        <translation>Seleccione el QORBs deseado. Cuando se establece la conexión, el LED del QORBs cambia de azul a verde.</translation>
    </message>
    <message>
        <source>Start the required measurement applet.</source>
        <translation>Inicie el applet de medición deseado.</translation>
    </message>
    <message>
        <source>To change the unit, select the menu &quot;Change units&quot;.</source>
        <translation>Para cambiar la unidad, seleccione el menú &quot;Cambiar unidades&quot;.</translation>
    </message>
    <message>
        <source>Choose the required unit.</source>
        <translation>Elija la unidad deseada.</translation>
    </message>
    <message>
        <source>When you finished your measurement, switch to the &quot;Share&quot; page of your applet to share your measurement data.</source>
        <translation>Cuando haya terminado la medición, cambie a la página &quot;Compartir&quot; del applet para compartir sus datos de medición.</translation>
    </message>
    <message>
        <source>On the &quot;Share&quot; page, you can open further sections to enter details of your company, your customer or the measurement location.</source>
        <translation>En la página &quot;Compartir&quot; puede abrir más secciones para introducir datos de su empresa, su cliente o la ubicación de la medición.</translation>
    </message>
    <message>
        <source>In the section &quot;Service Company&quot;, you can enter details of your company, add your company&apos;s logo and your own signature.</source>
        <translation>En la sección &quot;Empresa de servicio&quot; puede introducir datos de su empresa y añadir el logotipo de la empresa y su propia firma.</translation>
    </message>
    <message>
        <source>In the sections &quot;Customer&quot; and &quot;Location&quot;, you can enter details of your customer and the measurement location.</source>
        <translation>En las secciones &quot;Cliente&quot; y &quot;Ubicación&quot; puede introducir datos de su cliente y de la ubicación de la medición.</translation>
    </message>
    <message>
        <source>In the section &quot;Measurement&quot;, you can add a comment, ask for a customer signature before the final export or add an additional photo to your measurement report.</source>
        <translation>En la sección &quot;Medición&quot; puede añadir un comentario, solicitar la firma del cliente antes de la exportación final o añadir una foto adicional a su informe de medición.</translation>
    </message>
    <message>
        <source>Finally, press the &quot;Share&quot; button to create and share your report.</source>
        <translation>Por último, pulse el botón &quot;Compartir&quot; para crear y compartir su informe.</translation>
    </message>
</context>
<context>
    <name>Applet::WaterQuality</name>
    <message>
        <source>Water Quality</source>
        <extracomment>Applet title</extracomment>
        <translation>Calidad del agua</translation>
    </message>
    <message>
        <source>Untreated water</source>
        <translation>Agua sin tratar</translation>
    </message>
    <message>
        <source>Softened water</source>
        <translation>Agua descalcificada</translation>
    </message>
    <message>
        <source>Demineralised water</source>
        <translation>Agua desmineralizada</translation>
    </message>
    <message>
        <source>pH increase</source>
        <translation>Aumento del pH</translation>
    </message>
    <message>
        <source>Chemical additives</source>
        <translation>Aditivos químicos</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Calibrated PTS value approaches the valid limit. The pH measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>El valor PTS calibrado se acerca al límite válido. La medición de pH puede mostrar valores falseados. ¿Desea repetir la calibración?</translation>
    </message>
    <message>
        <source>Calibrated K-Factor low approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>El factor K bajo calibrado se acerca al límite válido. La medición de CE puede mostrar valores falseados. ¿Desea repetir la calibración?</translation>
    </message>
    <message>
        <source>Calibrated K-Factor high approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>El factor K alto calibrado se acerca al límite válido. La medición de CE puede mostrar valores falseados. ¿Desea repetir la calibración?</translation>
    </message>
    <message>
        <source>PTS value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>¡El valor PTS está fuera de rango! El sensor está agotado o la calibración no ha sido correcta. Para asegurarse, vuelva a calibrar el instrumento.</translation>
    </message>
    <message>
        <source>K-Factor low is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>¡El factor K bajo está fuera de rango! El sensor está agotado o la calibración no ha sido correcta. Para asegurarse, vuelva a calibrar el instrumento.</translation>
    </message>
    <message>
        <source>K-Factor high value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>¡El valor del factor K alto está fuera de rango! El sensor está agotado o la calibración no ha sido correcta. Para asegurarse, vuelva a calibrar el instrumento.</translation>
    </message>
    <message>
        <source>EC calibration value is completely outside the defined range! The measuring device must be reset to factory default. Please renew your calibration fluid before performing the next calibration after factory reset. If the error persists, the pH / EC sensor has been used up and must be replaced.</source>
        <translation>¡El valor de calibración de CE está completamente fuera del rango definido! El instrumento debe restablecerse a los ajustes de fábrica. Tras el restablecimiento, renueve el líquido de calibración antes de realizar la siguiente calibración. Si el error persiste, el sensor de pH/CE está agotado y debe sustituirse.</translation>
    </message>
    <message>
        <source>calibration was not possible due to wrong calibration fluid. Please renew your calibration fluid before performing the next calibration. If the error persists, the pH/EC sensor has been used up and must be replaced.</source>
        <translation>no ha sido posible calibrar debido a un líquido de calibración incorrecto. Renueve el líquido de calibración antes de realizar la siguiente calibración. Si el error persiste, el sensor de pH/CE está agotado y debe sustituirse.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>You cannot change operation mode! Calibration is in progress!</source>
        <translation>¡No se puede cambiar el modo de funcionamiento! ¡Hay una calibración en curso!</translation>
    </message>
    <message>
        <source>Calibration is not possible! Currently no %1 connected!</source>
        <translation>¡No es posible calibrar! ¡No hay ningún %1 conectado!</translation>
    </message>
    <message>
        <source>You cannot change mode! Operation is in progress!</source>
        <translation>¡No se puede cambiar el modo! ¡Hay una operación en curso!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1 calibration ended with error! Try again.</source>
        <translation>¡La calibración de %1 ha terminado con error! Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>válido</translation>
    </message>
    <message>
        <source>%1 calibration succesful!</source>
        <translation>¡Calibración de %1 correcta!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>out of bounds</source>
        <translation>fuera de límites</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Current %1:</source>
        <translation>%1 actual:</translation>
    </message>
    <message>
        <source>EC calibration started</source>
        <translation>Calibración de CE iniciada</translation>
    </message>
    <message>
        <source>PH calibration started</source>
        <translation>Calibración de pH iniciada</translation>
    </message>
    <message>
        <source>EC calibration value stable</source>
        <translation>Valor de calibración de CE estable</translation>
    </message>
    <message>
        <source>PH calibration value stable</source>
        <translation>Valor de calibración de pH estable</translation>
    </message>
    <message>
        <source>EC calibration value unstable</source>
        <translation>Valor de calibración de CE inestable</translation>
    </message>
    <message>
        <source>PH calibration value unstable</source>
        <translation>Valor de calibración de pH inestable</translation>
    </message>
    <message>
        <source>For correct pH calibration calibrate now %1</source>
        <translation>Para una calibración de pH correcta, calibre ahora %1</translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation>Error de temperatura</translation>
    </message>
    <message>
        <source>%1 calibration ended with temperature error! All following %1 measurements will be uncorrect. Try calibration again.</source>
        <translation>¡La calibración de %1 ha terminado con error de temperatura! Todas las mediciones de %1 siguientes serán incorrectas. Repita la calibración.</translation>
    </message>
    <message>
        <source>Fluid error</source>
        <translation>Error de líquido</translation>
    </message>
    <message>
        <source>Sensor used up, please replace the sensor head.</source>
        <translation>Sensor agotado, sustituya el cabezal del sensor.</translation>
    </message>
    <message>
        <source>%1 PTS error</source>
        <translation>%1 error PTS</translation>
    </message>
    <message>
        <source>EC calibration ended</source>
        <translation>Calibración de CE finalizada</translation>
    </message>
    <message>
        <source>pH calibration succesful</source>
        <translation>Calibración de pH correcta</translation>
    </message>
    <message>
        <source>%1 not calibrated</source>
        <translation>%1 no calibrado</translation>
    </message>
    <message>
        <source>Please calibrate your %1 first before you use it for measurements.</source>
        <translation>Calibre su %1 antes de utilizarlo para mediciones.</translation>
    </message>
    <message>
        <source>Manual hardness input required</source>
        <translation>Se requiere introducir la dureza manualmente</translation>
    </message>
    <message>
        <source>Unknown error. Please start measurement again.</source>
        <translation>Error desconocido. Vuelva a iniciar la medición.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Modo de medición</translation>
    </message>
    <message>
        <source>Calibration mode</source>
        <translation>Modo de calibración</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Modo experto</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Choose measurement mode</source>
        <translation>Elegir modo de medición</translation>
    </message>
    <message>
        <source>Choose calibration mode</source>
        <translation>Elegir modo de calibración</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Dureza</translation>
    </message>
    <message>
        <source>Step 1: Prepare fluids for %1 calibration</source>
        <translation>Paso 1: Preparar los líquidos para la calibración de %1</translation>
    </message>
    <message>
        <source>Shake bottles containing buffer solution and %1 calibration solution before every usage</source>
        <translation>Agite los frascos con solución tampón y solución de calibración de %1 antes de cada uso</translation>
    </message>
    <message>
        <source>Fill buffer and %1 calibration solution into the plastic beakers</source>
        <translation>Vierta la solución tampón y la solución de calibración de %1 en los vasos de plástico</translation>
    </message>
    <message>
        <source>Close the bottles immediately after filling</source>
        <translation>Cierre los frascos inmediatamente después de llenar</translation>
    </message>
    <message>
        <source>For an exact %1 calibration, the probe must be conditioned in the %1 calibration solution for approx. 4 minutes. Then renew the %1 calibration solution for the %1 calibration</source>
        <translation>Para una calibración de %1 exacta, la sonda debe acondicionarse en la solución de calibración de %1 durante aprox. 4 minutos. Después, renueve la solución de calibración de %1 para la calibración de %1</translation>
    </message>
    <message>
        <source>Conditioning progress</source>
        <translation>Progreso del acondicionamiento</translation>
    </message>
    <message>
        <source>Step 2: Clean %1 before %2 calibration</source>
        <translation>Paso 2: Limpiar %1 antes de la calibración de %2</translation>
    </message>
    <message>
        <source>Clean the probe carefully by dipping it several times in the cleaning liquid supplied and then dry the probe with a cloth</source>
        <translation>Limpie la sonda con cuidado sumergiéndola varias veces en el líquido de limpieza suministrado y séquela después con un paño</translation>
    </message>
    <message>
        <source>Step 3: Prepare %1 for %2 calibration</source>
        <translation>Paso 3: Preparar %1 para la calibración de %2</translation>
    </message>
    <message>
        <source>Place the probe holder on the supplied measuring cup</source>
        <translation>Coloque el soporte de la sonda en el vaso de medición suministrado</translation>
    </message>
    <message>
        <source>Dip the probe in the %1 calibration solution</source>
        <translation>Sumerja la sonda en la solución de calibración de %1</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before calibration by quickly shaking the probe</source>
        <translation>Antes de la calibración, elimine las burbujas de aire de la sonda agitándola rápidamente</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before calibration</source>
        <translation>antes de la calibración, revise visualmente la sonda sumergida a través del vaso transparente</translation>
    </message>
    <message>
        <source>Calibration progress</source>
        <translation>Progreso de la calibración</translation>
    </message>
    <message>
        <source>pH 10 calibration allowed</source>
        <translation>Calibración de pH 10 permitida</translation>
    </message>
    <message>
        <source>Manual total hardness</source>
        <translation>Dureza total manual</translation>
    </message>
    <message>
        <source>Your selected water treatment is</source>
        <translation>El tratamiento del agua seleccionado es</translation>
    </message>
    <message>
        <source>To determine the total hardness, a sample must be titrated.</source>
        <translation>Para determinar la dureza total, se debe valorar una muestra.</translation>
    </message>
    <message>
        <source>Rinse the test tube thoroughly with the water to be tested</source>
        <translation>Enjuague a fondo el tubo de ensayo con el agua que se va a analizar</translation>
    </message>
    <message>
        <source>Fill the test tube up to the 5 ml mark</source>
        <translation>Llene el tubo de ensayo hasta la marca de 5 ml</translation>
    </message>
    <message>
        <source>Add the titration solution drop by drop</source>
        <translation>Añada la solución de valoración gota a gota</translation>
    </message>
    <message>
        <source>The number of drops until the color changes corresponds to the total hardness in %1</source>
        <translation>El número de gotas hasta el cambio de color corresponde a la dureza total en %1</translation>
    </message>
    <message>
        <source>Manual hardness %1</source>
        <translation>Dureza manual %1</translation>
    </message>
    <message>
        <source>approaching limit</source>
        <translation>cerca del límite</translation>
    </message>
    <message>
        <source>not valid</source>
        <translation>no válido</translation>
    </message>
    <message>
        <source>Calibration values</source>
        <translation>Valores de calibración</translation>
    </message>
    <message>
        <source>K-Factor low</source>
        <translation>Factor K bajo</translation>
    </message>
    <message>
        <source>K-Factor high</source>
        <translation>Factor K alto</translation>
    </message>
    <message>
        <source>Percentage of Slope (PTS)</source>
        <translation>Pendiente en porcentaje (PTS)</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>Ajustes de medición</translation>
    </message>
    <message>
        <source>TDS Factor</source>
        <translation>Factor TDS</translation>
    </message>
    <message>
        <source>Reference Temperature [°C]</source>
        <translation>Temperatura de referencia [°C]</translation>
    </message>
    <message>
        <source>Temperature Coefficient</source>
        <translation>Coeficiente de temperatura</translation>
    </message>
    <message>
        <source>Step 1: Clean %1 before %2 measurement</source>
        <translation>Paso 1: Limpiar %1 antes de la medición de %2</translation>
    </message>
    <message>
        <source>For an exact EC measurement, the probe must be conditioned in the sample for approx. 4 minutes. Then renew the sample for the measurement</source>
        <translation>Para una medición de CE exacta, la sonda debe acondicionarse en la muestra durante aprox. 4 minutos. Después, renueve la muestra para la medición</translation>
    </message>
    <message>
        <source>Step 2: Prepare %1 for %2 measurement</source>
        <translation>Paso 2: Preparar %1 para la medición de %2</translation>
    </message>
    <message>
        <source>Dip the probe in the sample</source>
        <translation>Sumerja la sonda en la muestra</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before measurement by quickly shaking the probe</source>
        <translation>Antes de la medición, elimine las burbujas de aire de la sonda agitándola rápidamente</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before measurement</source>
        <translation>antes de la medición, revise visualmente la sonda sumergida a través del vaso transparente</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Iniciar medición</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>Paso 3: Iniciar medición</translation>
    </message>
    <message>
        <source>Measurement duration will be 2 minutes: 1 minute EC, 1 minute pH</source>
        <translation>La medición durará 2 minutos: 1 minuto CE, 1 minuto pH</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute EC</source>
        <translation>La medición durará 1 minuto CE</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute pH</source>
        <translation>La medición durará 1 minuto pH</translation>
    </message>
    <message>
        <source>Choose water treatment</source>
        <translation>Elegir tratamiento del agua</translation>
    </message>
    <message>
        <source>Measurement progress</source>
        <translation>Progreso de la medición</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Falta el valor</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Valor no válido</translation>
    </message>
    <message>
        <source>Water hardness (manual)</source>
        <translation>Dureza del agua (manual)</translation>
    </message>
    <message>
        <source>Water Quality additional information</source>
        <translation>Calidad del agua: información adicional</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Tiempo de medición</translation>
    </message>
    <message>
        <source>Water treatment</source>
        <translation>Tratamiento del agua</translation>
    </message>
    <message>
        <source>TDS factor</source>
        <translation>Factor TDS</translation>
    </message>
    <message>
        <source>Temperature coefficient</source>
        <translation>Coeficiente de temperatura</translation>
    </message>
    <message>
        <source>Reference temperature</source>
        <translation>Temperatura de referencia</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>QORBs®%1device</source>
        <translation>QORBs®%1instrumento</translation>
    </message>
    <message>
        <source>QORBs®%1module</source>
        <translation>QORBs®%1módulo</translation>
    </message>
    <message>
        <source>Select your handle</source>
        <translation>Seleccione su unidad de mano</translation>
    </message>
    <message>
        <source>Choose your applet</source>
        <translation>Elija su applet</translation>
    </message>
</context>
<context>
    <name>Form::DeviceCustomerDbEntry</name>
    <message>
        <source>Entry name</source>
        <translation>Nombre de la entrada</translation>
    </message>
    <message>
        <source>Sub tag 1</source>
        <translation>Subcampo 1</translation>
    </message>
    <message>
        <source>Sub tag 2</source>
        <translation>Subcampo 2</translation>
    </message>
    <message>
        <source>Sub tag 3</source>
        <translation>Subcampo 3</translation>
    </message>
    <message>
        <source>Sub tag 4</source>
        <translation>Subcampo 4</translation>
    </message>
    <message>
        <source>Sub tag 5</source>
        <translation>Subcampo 5</translation>
    </message>
    <message>
        <source>Sub tag 6</source>
        <translation>Subcampo 6</translation>
    </message>
    <message>
        <source>Sub tag 7</source>
        <translation>Subcampo 7</translation>
    </message>
    <message>
        <source>The instrument does not allow &quot;;&quot;</source>
        <translation>El instrumento no admite &quot;;&quot;</translation>
    </message>
    <message>
        <source>The instrument does not allow line breaks</source>
        <translation>El instrumento no admite saltos de línea</translation>
    </message>
    <message>
        <source>Selected database entry</source>
        <translation>Entrada seleccionada</translation>
    </message>
</context>
<context>
    <name>Form::Lsp</name>
    <message>
        <source>Functional test of limit switch</source>
        <translation>Prueba de funcionamiento del limitador de llenado</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Select product</source>
        <translation>Seleccionar producto</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Limit switch chain</source>
        <translation>Cadena de limitadores de llenado</translation>
    </message>
    <message>
        <source>Limit switch chain yes / no</source>
        <translation>Cadena de limitadores de llenado sí / no</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Setting dimension E in mm (in the tank)</source>
        <translation>Cota de ajuste E en mm (en el depósito)</translation>
    </message>
    <message>
        <source>Control dimension Ye in mm (above the tank)</source>
        <translation>Cota de control Ye en mm (sobre el depósito)</translation>
    </message>
    <message>
        <source>Setting dimensions</source>
        <translation>Cotas de ajuste</translation>
    </message>
    <message>
        <source>Setting dimension X in mm (in the tank)</source>
        <translation>Cota de ajuste X en mm (en el depósito)</translation>
    </message>
    <message>
        <source>Control dimension Y in mm (above the tank)</source>
        <translation>Cota de control Y en mm (sobre el depósito)</translation>
    </message>
    <message>
        <source>Limit switch check</source>
        <translation>Comprobación del limitador de llenado</translation>
    </message>
    <message>
        <source>Manufacturer / Type</source>
        <translation>Fabricante / Tipo</translation>
    </message>
    <message>
        <source>Setting dimension X</source>
        <translation>Cota de ajuste X</translation>
    </message>
    <message>
        <source>Control dimension Y</source>
        <translation>Cota de control Y</translation>
    </message>
    <message>
        <source>Setting dimension E</source>
        <translation>Cota de ajuste E</translation>
    </message>
    <message>
        <source>Control dimension Ye</source>
        <translation>Cota de control Ye</translation>
    </message>
    <message>
        <source>electrical function test</source>
        <translation>prueba de funcionamiento eléctrico</translation>
    </message>
    <message>
        <source>wet test</source>
        <translation>prueba en húmedo</translation>
    </message>
</context>
<context>
    <name>InspectionSelectionDialog</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ProductPageLink</name>
    <message>
        <source>For more information about Pyrovane®</source>
        <translation>Más información sobre Pyrovane®</translation>
    </message>
    <message>
        <source>For more information about compatible pressure QORBs®</source>
        <translation>Más información sobre los QORBs® de presión compatibles</translation>
    </message>
    <message>
        <source>For more information about compatible QORBs®</source>
        <translation>Más información sobre los QORBs® compatibles</translation>
    </message>
    <message>
        <source>Discover the possibilities with Pyrovane®</source>
        <translation>Descubra las posibilidades con Pyrovane®</translation>
    </message>
    <message>
        <source>Discover the World of QORBs® for professional line testing</source>
        <translation>Descubra el mundo de QORBs® para la comprobación profesional de tuberías</translation>
    </message>
    <message>
        <source>Discover the World of QORBs®</source>
        <translation>Descubra el mundo de QORBs®</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sí a &amp;todo</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a todo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reinicializar</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar los valores predeterminados</translation>
    </message>
</context>
<context>
    <name>QrCodeOverlay</name>
    <message>
        <source>Scan barcode</source>
        <translation>Escanear código de barras</translation>
    </message>
</context>
<context>
    <name>RawDataView</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ActionType</name>
    <message>
        <source>Idle</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Restableciendo</translation>
    </message>
    <message>
        <source>Searching devices</source>
        <translation>Buscando instrumentos</translation>
    </message>
    <message>
        <source>Connecting device</source>
        <translation>Conectando instrumento</translation>
    </message>
    <message>
        <source>Disconnecting device</source>
        <translation>Desconectando instrumento</translation>
    </message>
    <message>
        <source>Writing serial data</source>
        <translation>Escribiendo datos serie</translation>
    </message>
    <message>
        <source>Reading GATT data</source>
        <translation>Leyendo datos GATT</translation>
    </message>
    <message>
        <source>Writing GATT data</source>
        <translation>Escribiendo datos GATT</translation>
    </message>
    <message>
        <source>Writing GATT descriptor</source>
        <translation>Escribiendo descriptor GATT</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>Acción desconocida</translation>
    </message>
</context>
<context>
    <name>Tamvorin::Connection</name>
    <message numerus="yes">
        <source>Found %n device(s)</source>
        <translation>
            <numerusform>%n instrumento encontrado</numerusform>
            <numerusform>%n instrumentos encontrados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBc</name>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>Error de emparejamiento Bluetooth %1</translation>
    </message>
    <message>
        <source>Bluetooth Service Discovery Error %1 (%2)</source>
        <translation>Error Bluetooth en la búsqueda de servicios %1 (%2)</translation>
    </message>
    <message>
        <source>Bluetooth Socket Error %1 (%2)</source>
        <translation>Error de socket Bluetooth %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBle</name>
    <message>
        <source>BLE Controller Error %1 (%2)</source>
        <translation>Error del controlador BLE %1 (%2)</translation>
    </message>
    <message>
        <source>BLE Service Error %1</source>
        <translation>Error de servicio BLE %1</translation>
    </message>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>Error de emparejamiento Bluetooth %1</translation>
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
        <translation>Error al cambiar al modo de comandos</translation>
    </message>
    <message>
        <source>Terminating connections failed</source>
        <translation>Error al finalizar las conexiones</translation>
    </message>
    <message>
        <source>Invalid device address %1</source>
        <translation>Dirección de instrumento no válida %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionFile</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionSerial</name>
    <message>
        <source>Connection to %1 lost: %2</source>
        <translation>Conexión con %1 interrumpida: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionStaticData</name>
    <message>
        <source>Static Data</source>
        <translation>Datos estáticos</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionType</name>
    <message>
        <source>Unknown connection type</source>
        <translation>Tipo de conexión desconocido</translation>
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
        <translation>Bluetooth LE (Dongle de servicio)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Puerto serie</translation>
    </message>
    <message>
        <source>Static Data</source>
        <translation>Datos estáticos</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ContactLabels</name>
    <message>
        <source>Contact name</source>
        <translation>Persona de contacto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Localidad</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Correo</translation>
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
        <translation>N.º cliente</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>N.º instalación</translation>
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
        <translation>Vacío</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>sin salida</translation>
    </message>
    <message>
        <source>german association of chimney sweeps</source>
        <translation>Asociación federal alemana de deshollinadores</translation>
    </message>
    <message>
        <source>No M6150 device connected.</source>
        <translation>No hay ningún instrumento M6150 conectado.</translation>
    </message>
    <message>
        <source>Selected fuel is not supported.</source>
        <translation>El combustible seleccionado no es compatible.</translation>
    </message>
    <message>
        <source>Selected measurement program is not supported.</source>
        <translation>El programa de medición seleccionado no es compatible.</translation>
    </message>
    <message>
        <source>The analyser data did not arrive within %1 ms.</source>
        <translation>Los datos del analizador no han llegado en %1 ms.</translation>
    </message>
    <message>
        <source>The analyser data could not be read: %1</source>
        <translation>No se han podido leer los datos del analizador: %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DesktopShareUtils</name>
    <message>
        <source>The file to save does not exist: %1</source>
        <translation>El archivo a guardar no existe: %1</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 es una carpeta.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1: %2</source>
        <translation>No se puede guardar el archivo como %1: %2</translation>
    </message>
    <message>
        <source>No save dialog is available.</source>
        <translation>No hay ningún diálogo de guardado disponible.</translation>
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
        <translation>Presión</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Tiro</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>diferencia</translation>
    </message>
    <message>
        <source>Pressure-Start</source>
        <translation>Presión inicial</translation>
    </message>
    <message>
        <source>Pressure-End</source>
        <translation>Presión final</translation>
    </message>
    <message>
        <source>Pressure-Difference</source>
        <translation>Diferencia de presión</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barómetro</translation>
    </message>
    <message>
        <source>Valve-Start</source>
        <translation>Válvula inicio</translation>
    </message>
    <message>
        <source>Valve-End</source>
        <translation>Válvula fin</translation>
    </message>
    <message>
        <source>Valve-Difference</source>
        <translation>Válvula diferencia</translation>
    </message>
    <message>
        <source>Operating-Pressure</source>
        <translation>Presión de servicio</translation>
    </message>
    <message>
        <source>Pressure-Reference</source>
        <translation>Presión de referencia</translation>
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
        <translation>CO2 máx.</translation>
    </message>
    <message>
        <source>CO2 min</source>
        <translation>CO2 mín.</translation>
    </message>
    <message>
        <source>CO max</source>
        <translation>CO máx.</translation>
    </message>
    <message>
        <source>CO min</source>
        <translation>CO mín.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Sensor ID 0</source>
        <translation>ID sensor 0</translation>
    </message>
    <message>
        <source>Sensor ID 1</source>
        <translation>ID sensor 1</translation>
    </message>
    <message>
        <source>Sensor ID 2</source>
        <translation>ID sensor 2</translation>
    </message>
    <message>
        <source>Sensor ID 3</source>
        <translation>ID sensor 3</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nombre del instrumento</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Número de modelo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Hardware Revision</source>
        <translation>Revisión de hardware</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Revisión de firmware</translation>
    </message>
    <message>
        <source>Bootloader Revision</source>
        <translation>Revisión del bootloader</translation>
    </message>
    <message>
        <source>Battery status</source>
        <translation>Estado de la batería</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Unit number</source>
        <translation>Número de instrumento</translation>
    </message>
    <message>
        <source>Status1</source>
        <translation>Estado 1</translation>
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
        <translation>Diferencia de temperatura</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Humedad relativa</translation>
    </message>
    <message>
        <source>Absolute humidity</source>
        <translation>Humedad absoluta</translation>
    </message>
    <message>
        <source>Dew point</source>
        <translation>Punto de rocío</translation>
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
        <translation>CO referido</translation>
    </message>
    <message>
        <source>NO referenced</source>
        <translation>NO referido</translation>
    </message>
    <message>
        <source>NOx referenced</source>
        <translation>NOx referido</translation>
    </message>
    <message>
        <source>CO emission referenced</source>
        <translation>Emisión de CO referida</translation>
    </message>
    <message>
        <source>Efficiency Hi</source>
        <translation>Rendimiento Hi</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Pérdidas</translation>
    </message>
    <message>
        <source>Excess air</source>
        <translation>Exceso de aire</translation>
    </message>
    <message>
        <source>O2 reference</source>
        <translation>O2 de referencia</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Combustible</translation>
    </message>
    <message>
        <source>CO2 max (fuel parameter)</source>
        <translation>CO2 máx. (parámetro del combustible)</translation>
    </message>
    <message>
        <source>HiHg (fuel parameter)</source>
        <translation>HiHg (parámetro del combustible)</translation>
    </message>
    <message>
        <source>C (fuel parameter)</source>
        <translation>C (parámetro del combustible)</translation>
    </message>
    <message>
        <source>D (fuel parameter)</source>
        <translation>D (parámetro del combustible)</translation>
    </message>
    <message>
        <source>A2 (fuel parameter)</source>
        <translation>A2 (parámetro del combustible)</translation>
    </message>
    <message>
        <source>B (fuel parameter)</source>
        <translation>B (parámetro del combustible)</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Tipo de medición</translation>
    </message>
    <message>
        <source>Smoke number 1</source>
        <translation>Índice de opacidad 1</translation>
    </message>
    <message>
        <source>Smoke number 2</source>
        <translation>Índice de opacidad 2</translation>
    </message>
    <message>
        <source>Smoke number 3</source>
        <translation>Índice de opacidad 3</translation>
    </message>
    <message>
        <source>Oil residue</source>
        <translation>Derivados del aceite</translation>
    </message>
    <message>
        <source>Memory pointer</source>
        <translation>Posición de memoria</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tipo de instrumento</translation>
    </message>
    <message>
        <source>Temperature boiler</source>
        <translation>Temp. de caldera</translation>
    </message>
    <message>
        <source>Temperature 1 min</source>
        <translation>Temperatura 1 mín.</translation>
    </message>
    <message>
        <source>Temperature 1 max</source>
        <translation>Temperatura 1 máx.</translation>
    </message>
    <message>
        <source>Temperature 2 min</source>
        <translation>Temperatura 2 mín.</translation>
    </message>
    <message>
        <source>Temperature 2 max</source>
        <translation>Temperatura 2 máx.</translation>
    </message>
    <message>
        <source>Pressure min</source>
        <translation>Presión mín.</translation>
    </message>
    <message>
        <source>Pressure max</source>
        <translation>Presión máx.</translation>
    </message>
    <message>
        <source>Poissoness index Cenelec – GIC</source>
        <translation>Índice de toxicidad Cenelec – GIC</translation>
    </message>
    <message>
        <source>Poissoness index Gastec – GIG</source>
        <translation>Índice de toxicidad Gastec – GIG</translation>
    </message>
    <message>
        <source>QORB</source>
        <translation>QORB</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Velocidad de flujo</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Caudal volumétrico</translation>
    </message>
    <message>
        <source>CO cross-section</source>
        <translation>CO en la sección</translation>
    </message>
    <message>
        <source>SO2 referenced</source>
        <translation>SO2 referido</translation>
    </message>
    <message>
        <source>Flow loss</source>
        <translation>Pérdida de flujo</translation>
    </message>
    <message>
        <source>Sheath loss</source>
        <translation>Pérdida por la envolvente</translation>
    </message>
    <message>
        <source>Extra loss</source>
        <translation>Pérdida adicional</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>O2 annular gap</source>
        <translation>O2 en el anillo</translation>
    </message>
    <message>
        <source>CO annular gap</source>
        <translation>CO en el anillo</translation>
    </message>
    <message>
        <source>Draft annular gap</source>
        <translation>Tiro en el anillo</translation>
    </message>
    <message>
        <source>Temperature air annular gap</source>
        <translation>Temperatura del aire en el anillo</translation>
    </message>
    <message>
        <source>Dust emission referenced</source>
        <translation>Emisión de polvo referida</translation>
    </message>
    <message>
        <source>Dust</source>
        <translation>Polvo</translation>
    </message>
    <message>
        <source>Dust emission referenced uncertainty</source>
        <translation>Incertidumbre de la emisión de polvo referida</translation>
    </message>
    <message>
        <source>CO emission referenced uncertainty</source>
        <translation>Incertidumbre de la emisión de CO referida</translation>
    </message>
    <message>
        <source>O2 mean value (30sec)</source>
        <translation>Valor medio O2 (30 s)</translation>
    </message>
    <message>
        <source>Ratio CO/CO2</source>
        <translation>Relación CO/CO2</translation>
    </message>
    <message>
        <source>NO2 referenced</source>
        <translation>NO2 referido</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>O2 mean value</source>
        <translation>Valor medio O2</translation>
    </message>
    <message>
        <source>CO mean value</source>
        <translation>Valor medio CO</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Heat quantity</source>
        <translation>Cantidad de calor</translation>
    </message>
    <message>
        <source>Heat flow</source>
        <translation>Flujo térmico</translation>
    </message>
    <message>
        <source>Acceleration x-direction</source>
        <translation>Aceleración en dirección x</translation>
    </message>
    <message>
        <source>Acceleration y-direction</source>
        <translation>Aceleración en dirección y</translation>
    </message>
    <message>
        <source>Acceleration z-direction</source>
        <translation>Aceleración en dirección z</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Gas leakage</source>
        <translation>Fuga de gas</translation>
    </message>
    <message>
        <source>Leakage rate</source>
        <translation>Tasa de fuga</translation>
    </message>
    <message>
        <source>Leakage</source>
        <translation>Cantidad de fuga</translation>
    </message>
    <message>
        <source>CH4</source>
        <translation>CH4</translation>
    </message>
    <message>
        <source>CH4 max</source>
        <translation>CH4 máx.</translation>
    </message>
    <message>
        <source>Oil pressure</source>
        <translation>Presión de gasóleo</translation>
    </message>
    <message>
        <source>TVOC</source>
        <translation>TVOC</translation>
    </message>
    <message>
        <source>TVOC max</source>
        <translation>TVOC máx.</translation>
    </message>
    <message>
        <source>TVOC CO2</source>
        <translation>TVOC CO2</translation>
    </message>
    <message>
        <source>TVOC CO2 max</source>
        <translation>TVOC CO2 máx.</translation>
    </message>
    <message>
        <source>Pressure (data array)</source>
        <translation>Presión (matriz de datos)</translation>
    </message>
    <message>
        <source>Efficiency net</source>
        <translation>Rendimiento neto</translation>
    </message>
    <message>
        <source>Efficiency gross</source>
        <translation>Rendimiento bruto</translation>
    </message>
    <message>
        <source>Efficiency Hs</source>
        <translation>Rendimiento Hs</translation>
    </message>
    <message>
        <source>Efficiency Hs+</source>
        <translation>Rendimiento Hs+</translation>
    </message>
    <message>
        <source>Settling time</source>
        <translation>Tiempo de estabilización</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Tiempo de medición</translation>
    </message>
    <message>
        <source>Measurement medium</source>
        <translation>Medio de prueba</translation>
    </message>
    <message>
        <source>Pipeline volume</source>
        <translation>Volumen de la tubería</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Pressure sensor type</source>
        <translation>Tipo de sensor de presión</translation>
    </message>
    <message>
        <source>Sensor ID</source>
        <translation>ID del sensor</translation>
    </message>
    <message>
        <source>CO emission ref. minus uncertainty</source>
        <translation>Emisión CO ref. menos incertidumbre</translation>
    </message>
    <message>
        <source>Dust mean value</source>
        <translation>Valor medio de polvo</translation>
    </message>
    <message>
        <source>Dust emission ref. minus uncertainty</source>
        <translation>Emisión polvo ref. menos incertidumbre</translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation>Conductividad eléctrica</translation>
    </message>
    <message>
        <source>Salinity</source>
        <translation>Salinidad</translation>
    </message>
    <message>
        <source>Total dissolved solids – TDS</source>
        <translation>Sólidos disueltos totales – TDS</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>CO2 mean value</source>
        <translation>Valor medio CO2</translation>
    </message>
    <message>
        <source>NOx emission referenced</source>
        <translation>Emisión de NOx referida</translation>
    </message>
    <message>
        <source>NOx emission ref. uncertainty</source>
        <translation>Incertidumbre emisión NOx ref.</translation>
    </message>
    <message>
        <source>Device producer</source>
        <translation>Fabricante del instrumento</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Firmware release date</source>
        <translation>Fecha del firmware</translation>
    </message>
    <message>
        <source>Factory ID</source>
        <translation>ID de fábrica</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Tiempo de funcionamiento</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Próximo servicio</translation>
    </message>
    <message>
        <source>Leasing end</source>
        <translation>Fin del leasing</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>MIN device ID</source>
        <translation>ID de instrumento MIN</translation>
    </message>
    <message>
        <source>QORBs sens serial</source>
        <translation>N.º de serie QORBs sens</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Versión del bootloader</translation>
    </message>
    <message>
        <source>Hardware revision</source>
        <translation>Revisión de hardware</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Dataset main entry</source>
        <translation>Registro: entrada principal</translation>
    </message>
    <message>
        <source>Dataset sub entry 1</source>
        <translation>Registro: subentrada 1</translation>
    </message>
    <message>
        <source>Dataset sub entry 2</source>
        <translation>Registro: subentrada 2</translation>
    </message>
    <message>
        <source>Dataset sub entry 3</source>
        <translation>Registro: subentrada 3</translation>
    </message>
    <message>
        <source>Dataset sub entry 4</source>
        <translation>Registro: subentrada 4</translation>
    </message>
    <message>
        <source>Dataset sub entry 5</source>
        <translation>Registro: subentrada 5</translation>
    </message>
    <message>
        <source>Dataset sub entry 6</source>
        <translation>Registro: subentrada 6</translation>
    </message>
    <message>
        <source>Dataset sub entry 7</source>
        <translation>Registro: subentrada 7</translation>
    </message>
    <message>
        <source>NO2 mean value</source>
        <translation>Valor medio NO2</translation>
    </message>
    <message>
        <source>NO mean value</source>
        <translation>Valor medio NO</translation>
    </message>
    <message>
        <source>Water hardness</source>
        <translation>Dureza del agua</translation>
    </message>
    <message>
        <source>Losses uncertainty</source>
        <translation>Incertidumbre de las pérdidas</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>Heating time</source>
        <translation>Tiempo de calentamiento</translation>
    </message>
    <message>
        <source>Switch-off time</source>
        <translation>Tiempo de desconexión</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Resistencia</translation>
    </message>
    <message>
        <source>Electrical power</source>
        <translation>Potencia eléctrica</translation>
    </message>
    <message>
        <source>Pitot factor</source>
        <translation>Factor de Pitot</translation>
    </message>
    <message>
        <source>Pressure difference</source>
        <translation>Diferencia de presión</translation>
    </message>
    <message>
        <source>TDS</source>
        <translation>TDS</translation>
    </message>
    <message>
        <source>min value</source>
        <translation>valor mínimo</translation>
    </message>
    <message>
        <source>max value</source>
        <translation>valor máximo</translation>
    </message>
    <message>
        <source>avg value</source>
        <translation>valor medio</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceLabels</name>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Firmware date</source>
        <translation>Fecha del firmware</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Fabrication number</source>
        <translation>Número de fabricación</translation>
    </message>
    <message>
        <source>HW version</source>
        <translation>Versión HW</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Versión del bootloader</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceMemory</name>
    <message>
        <source>The customer database &quot;%1&quot; cannot be written: %2</source>
        <translation>No se puede escribir la base de datos de clientes «%1»: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>No se puede crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>La carpeta «%1» no existe.</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be read.</source>
        <translation>No se puede leer la base de datos de clientes «%1».</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: the file is damaged.</source>
        <translation>El bloque de memoria «%1» no aparece en la lista: el archivo está dañado.</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: %2</source>
        <translation>El bloque de memoria «%1» no aparece en la lista: %2</translation>
    </message>
    <message>
        <source>A measurement of the memory block &quot;%1&quot; is not listed: %2</source>
        <translation>Una medición del bloque de memoria «%1» no aparece en la lista: %2</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be kept as &quot;%2&quot;; nothing was written.</source>
        <translation>No se puede conservar la base de datos de clientes «%1» como «%2»; no se ha escrito nada.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceSettings</name>
    <message>
        <source>The saved device settings could not be read (%1). The default settings are used; the unreadable file was kept as %2.</source>
        <translation>No se han podido leer los ajustes del instrumento guardados (%1). Se usan los ajustes predeterminados; el archivo ilegible se ha conservado como %2.</translation>
    </message>
    <message>
        <source>The saved validation values do not fit the validation table and were replaced by the defaults; the previous file was kept as %1.</source>
        <translation>Los valores de validación guardados no se corresponden con la tabla de validación y se han sustituido por los predeterminados; el archivo anterior se ha conservado como %1.</translation>
    </message>
    <message>
        <source>the application data folder is not set up</source>
        <translation>la carpeta de datos de la aplicación no está configurada</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>No se ha podido guardar %1: %2</translation>
    </message>
    <message>
        <source>Could not keep a copy of %1 as %2</source>
        <translation>No se ha podido conservar una copia de %1 como %2</translation>
    </message>
    <message>
        <source>The saved device settings are not fit for use: %1. The default settings are used with the entries that fit; the previous file was kept as %2.</source>
        <translation>Los ajustes del instrumento guardados no se pueden usar: %1. Se usan los ajustes predeterminados con las entradas válidas; el archivo anterior se ha conservado como %2.</translation>
    </message>
    <message>
        <source>The device settings hold no entry &quot;%1&quot;; the values were not stored.</source>
        <translation>Los ajustes del instrumento no contienen ninguna entrada «%1»; los valores no se han guardado.</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is missing</source>
        <translation>falta la entrada «%1»</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is there %2 times</source>
        <translation>la entrada «%1» aparece %2 veces</translation>
    </message>
    <message>
        <source>the number of the user fuel &quot;%1&quot; is not 1 to 6</source>
        <translation>el número del combustible de usuario «%1» no está entre 1 y 6</translation>
    </message>
    <message>
        <source>the user fuel &quot;%1&quot; has an unknown fuel type</source>
        <translation>el combustible de usuario «%1» tiene un tipo de combustible desconocido</translation>
    </message>
    <message>
        <source>the service place is not a number of up to five digits</source>
        <translation>el punto de servicio no es un número de hasta cinco dígitos</translation>
    </message>
</context>
<context>
    <name>Tamvorin::Dongle</name>
    <message>
        <source>Dongle already connected</source>
        <translation>El dongle ya está conectado</translation>
    </message>
    <message>
        <source>Can&apos;t connect to dongle</source>
        <translation>No se puede conectar con el dongle</translation>
    </message>
    <message>
        <source>Connected to dongle</source>
        <translation>Conectado al dongle</translation>
    </message>
    <message>
        <source>Dongle not connected</source>
        <translation>Dongle no conectado</translation>
    </message>
    <message>
        <source>Can&apos;t disconnect from dongle</source>
        <translation>No se puede desconectar del dongle</translation>
    </message>
    <message>
        <source>Disconnected from dongle</source>
        <translation>Desconectado del dongle</translation>
    </message>
    <message>
        <source>Can&apos;t write to dongle, dongle not connected</source>
        <translation>No se puede escribir en el dongle, dongle no conectado</translation>
    </message>
    <message>
        <source>Writing to dongle failed</source>
        <translation>Error al escribir en el dongle</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ErrorType</name>
    <message>
        <source>No error</source>
        <translation>Sin errores</translation>
    </message>
    <message>
        <source>Access to local adapter not possible</source>
        <translation>No es posible acceder al adaptador local</translation>
    </message>
    <message>
        <source>Access to device not possible</source>
        <translation>No es posible acceder al instrumento</translation>
    </message>
    <message>
        <source>Received invalid data</source>
        <translation>Datos recibidos no válidos</translation>
    </message>
    <message>
        <source>There is already a connected device</source>
        <translation>Ya hay un instrumento conectado</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Instrumento no conectado</translation>
    </message>
    <message>
        <source>Interruption requested</source>
        <translation>Interrupción solicitada</translation>
    </message>
    <message>
        <source>Not implemented</source>
        <translation>No implementado</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Tiempo agotado</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>Tamvorin::FileWrite</name>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
</context>
<context>
    <name>Tamvorin::FuelNames</name>
    <message>
        <source>No. 2 Oil</source>
        <translation>Gasóleo C</translation>
    </message>
</context>
<context>
    <name>Tamvorin::GenericLabels</name>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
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
        <translation>Firma del técnico</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Customer signature</source>
        <translation>Firma del cliente</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Resultado de la prueba</translation>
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
        <translation>Planta</translation>
    </message>
    <message>
        <source>Apartment</source>
        <translation>Vivienda</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Estancia</translation>
    </message>
    <message>
        <source>Heat generator</source>
        <translation>Generador de calor</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Información adicional</translation>
    </message>
    <message>
        <source>Location specific comment</source>
        <translation>Comentario sobre la ubicación</translation>
    </message>
    <message>
        <source>Picture of Location</source>
        <translation>Imagen de la ubicación</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Measuring point</source>
        <translation>Punto de medición</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggedDataImportTask</name>
    <message>
        <source>Can&apos;t read file %1.</source>
        <translation>No se puede leer el archivo %1.</translation>
    </message>
    <message>
        <source>File %1 has unexpected file format.</source>
        <translation>El archivo %1 tiene un formato inesperado.</translation>
    </message>
    <message>
        <source>File %1 has unknown file format.</source>
        <translation>El archivo %1 tiene un formato desconocido.</translation>
    </message>
    <message>
        <source>The link file of %1 ends early; the log processes after its end are not listed.</source>
        <translation>El archivo de enlaces de %1 termina antes de tiempo; los registros posteriores a su final no se listan.</translation>
    </message>
    <message>
        <source>The file %1 ends early; only its readable part is shown.</source>
        <translation>El archivo %1 termina antes de tiempo; solo se muestra su parte legible.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfig</name>
    <message>
        <source>No configuration is chosen.</source>
        <translation>No se ha elegido ninguna configuración.</translation>
    </message>
    <message>
        <source>Give the configuration a name before saving it.</source>
        <translation>Asigne un nombre a la configuración antes de guardarla.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfigApplication</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Alert on higher value</source>
        <translation>Alarma con valor superior</translation>
    </message>
    <message>
        <source>Alert on lower value</source>
        <translation>Alarma con valor inferior</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Automatic on selected date / time</source>
        <translation>Automático en la fecha / hora seleccionada</translation>
    </message>
    <message>
        <source>Automatic on higher value</source>
        <translation>Automático con valor superior</translation>
    </message>
    <message>
        <source>Automatic on lower value</source>
        <translation>Automático con valor inferior</translation>
    </message>
    <message>
        <source>Automatic after start duration</source>
        <translation>Automático tras retardo de inicio</translation>
    </message>
    <message>
        <source>Automatic after duration</source>
        <translation>Automático tras duración</translation>
    </message>
    <message>
        <source>Storage full</source>
        <translation>Memoria llena</translation>
    </message>
    <message>
        <source>Ring buffer</source>
        <translation>Memoria circular</translation>
    </message>
    <message>
        <source>Low power</source>
        <translation>Bajo consumo</translation>
    </message>
    <message>
        <source>Normal power</source>
        <translation>Consumo normal</translation>
    </message>
    <message>
        <source>With sound</source>
        <translation>Con sonido</translation>
    </message>
    <message>
        <source>No sound</source>
        <translation>Sin sonido</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfigExport</name>
    <message>
        <source>The profile has no sensor module.</source>
        <translation>El perfil no tiene ningún módulo sensor.</translation>
    </message>
    <message>
        <source>The profile name must not contain &quot;=&quot;, &quot;;&quot; or a line break.</source>
        <translation>El nombre del perfil no puede contener &quot;=&quot;, &quot;;&quot; ni saltos de línea.</translation>
    </message>
    <message>
        <source>The start trigger needs a date and time.</source>
        <translation>El disparador de inicio necesita fecha y hora.</translation>
    </message>
    <message>
        <source>The start trigger needs a measured value.</source>
        <translation>El disparador de inicio necesita un valor medido.</translation>
    </message>
    <message>
        <source>The stop trigger needs a date and time.</source>
        <translation>El disparador de parada necesita fecha y hora.</translation>
    </message>
    <message>
        <source>The stop trigger needs a measured value.</source>
        <translation>El disparador de parada necesita un valor medido.</translation>
    </message>
    <message>
        <source>No logger storage is connected.</source>
        <translation>No hay ninguna memoria de registrador conectada.</translation>
    </message>
    <message>
        <source>No profile is chosen.</source>
        <translation>No se ha elegido ningún perfil.</translation>
    </message>
    <message>
        <source>The profile has no valid number.</source>
        <translation>El perfil no tiene un número válido.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>No se ha podido crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The profile could not be written to %1: %2</source>
        <translation>No se ha podido escribir el perfil en %1: %2</translation>
    </message>
    <message>
        <source>The profile has no sensor module or no valid number.</source>
        <translation>El perfil no tiene módulo sensor o no tiene un número válido.</translation>
    </message>
    <message>
        <source>The folder %1 could not be deleted.</source>
        <translation>No se ha podido eliminar la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerExportCsvTask</name>
    <message>
        <source>No file name was given.</source>
        <translation>No se ha indicado ningún nombre de archivo.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>The CSV file %1 could not be written: %2</source>
        <translation>No se ha podido escribir el archivo CSV %1: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerStorage</name>
    <message>
        <source>The link file %1 cannot be read.</source>
        <translation>No se puede leer el archivo de enlaces %1.</translation>
    </message>
    <message>
        <source>The logged files %1 cannot be removed.</source>
        <translation>No se pueden quitar los archivos de registro %1.</translation>
    </message>
    <message>
        <source>The link file %1 is read-only.</source>
        <translation>El archivo de enlaces %1 es de solo lectura.</translation>
    </message>
    <message>
        <source>The link file %1 cannot be written: %2</source>
        <translation>No se puede escribir el archivo de enlaces %1: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::M6150MeasurementApplication</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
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
        <translation>Prueba de carga</translation>
    </message>
    <message>
        <source>Pitot Measurement</source>
        <translation>Medición con tubo de Pitot</translation>
    </message>
    <message>
        <source>Leakage Rate Measurement</source>
        <translation>Medición de tasa de fuga</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Leakproofing Test</source>
        <translation>Prueba de estanqueidad</translation>
    </message>
    <message>
        <source>Fluegas</source>
        <translation>Humos</translation>
    </message>
    <message>
        <source>Paddle Wheel</source>
        <translation>Molinete</translation>
    </message>
    <message>
        <source>Pressure Measurement</source>
        <translation>Medición de presión</translation>
    </message>
    <message>
        <source>Pressure Loss</source>
        <translation>Pérdida de presión</translation>
    </message>
    <message>
        <source>Zephlon Actual Value</source>
        <translation>Zephlon valor real</translation>
    </message>
    <message>
        <source>Temperature Measurement</source>
        <translation>Medición de temperatura</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Zephlon Interval Measurement</source>
        <translation>Zephlon medición por intervalos</translation>
    </message>
    <message>
        <source>CO Ambient Measurement</source>
        <translation>Medición de CO ambiente</translation>
    </message>
    <message>
        <source>BImSchV Measurement</source>
        <translation>Medición BImSchV</translation>
    </message>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>Detección de fugas de gas</translation>
    </message>
    <message>
        <source>Draft Measurement</source>
        <translation>Medición de tiro</translation>
    </message>
    <message>
        <source>O2/CO Measurement</source>
        <translation>Medición O2/CO</translation>
    </message>
    <message>
        <source>Legionella Measurement</source>
        <translation>Medición de legionela</translation>
    </message>
    <message>
        <source>Gaspressure Measurement</source>
        <translation>Medición de presión de gas</translation>
    </message>
    <message>
        <source>Boiler Calorimetry</source>
        <translation>Calorimetría de caldera</translation>
    </message>
    <message>
        <source>Sensor Tag</source>
        <translation>Sensor Tag</translation>
    </message>
    <message>
        <source>Leakage Measurement</source>
        <translation>Medición de fugas</translation>
    </message>
    <message>
        <source>UNI 10389 Average</source>
        <translation>UNI 10389 valor medio</translation>
    </message>
    <message>
        <source>Dust Measurement</source>
        <translation>Medición de polvo</translation>
    </message>
    <message>
        <source>OENORM</source>
        <translation>ÖNORM</translation>
    </message>
    <message>
        <source>Exhaustcheck Measurement</source>
        <translation>Comprobación del conducto de humos</translation>
    </message>
    <message>
        <source>Dust-Classify Measurement</source>
        <translation>Clasificación de polvo</translation>
    </message>
    <message>
        <source>Ventilation Loss</source>
        <translation>Pérdida por ventilación</translation>
    </message>
    <message>
        <source>4-Pa Test</source>
        <translation>Prueba de 4 Pa</translation>
    </message>
    <message>
        <source>CO Decret</source>
        <translation>Decreto CO</translation>
    </message>
    <message>
        <source>Surface Losses</source>
        <translation>Pérdidas por superficie</translation>
    </message>
    <message>
        <source>Qorbs Switcher</source>
        <translation>Conmutador QORBs</translation>
    </message>
    <message>
        <source>VOC Measurement</source>
        <translation>Medición de COV</translation>
    </message>
    <message>
        <source>Humidity Measurement</source>
        <translation>Medición de humedad</translation>
    </message>
    <message>
        <source>Swiss METAS Measurement</source>
        <translation>Medición METAS suiza</translation>
    </message>
    <message>
        <source>Differential Temperature Measurement</source>
        <translation>Medición de temperatura diferencial</translation>
    </message>
    <message>
        <source>CO2 Ambient Measurement</source>
        <translation>Medición de CO2 ambiente</translation>
    </message>
    <message>
        <source>EC/pH Measurement</source>
        <translation>Medición de CE/pH</translation>
    </message>
    <message>
        <source>KORVASTACK R2 Measurement</source>
        <translation>Medición KORVASTACK R2</translation>
    </message>
    <message>
        <source>44. BImSchV Measurement</source>
        <translation>Medición según 44. BImSchV</translation>
    </message>
    <message>
        <source>Fluegas measurement with mean values</source>
        <translation>Medición de humos con valores medios</translation>
    </message>
    <message>
        <source>Anode test</source>
        <translation>Prueba de ánodo</translation>
    </message>
    <message>
        <source>Bacterial load measurement</source>
        <translation>Medición de carga bacteriana</translation>
    </message>
    <message>
        <source>Refrigerant leakage measurement</source>
        <translation>Detección de fugas de refrigerante</translation>
    </message>
    <message>
        <source>UNI 10389-2</source>
        <translation>UNI 10389-2</translation>
    </message>
    <message>
        <source>Cisternax measurement</source>
        <translation>Medición Cisternax</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Combined measurement</source>
        <translation>Medición combinada</translation>
    </message>
    <message>
        <source>External Sensor</source>
        <translation>Sensor externo</translation>
    </message>
</context>
<context>
    <name>Tamvorin::PdfReportRun</name>
    <message>
        <source>The reports folder %1 cannot be created.</source>
        <translation>No se puede crear la carpeta de informes %1.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ProjectManagement</name>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsFirmwareUpdater</name>
    <message>
        <source>The firmware file cannot be read.</source>
        <translation>No se puede leer el archivo de firmware.</translation>
    </message>
    <message>
        <source>The firmware file is too large for a sensor module (%1 bytes, at most %2).</source>
        <translation>El archivo de firmware es demasiado grande para un módulo sensor (%1 bytes, como máximo %2).</translation>
    </message>
    <message>
        <source>The firmware file is empty.</source>
        <translation>El archivo de firmware está vacío.</translation>
    </message>
    <message>
        <source>Starting firmware update</source>
        <translation>Iniciando actualización de firmware</translation>
    </message>
    <message>
        <source>Sending firmware data</source>
        <translation>Enviando datos de firmware</translation>
    </message>
    <message>
        <source>Firmware verification</source>
        <translation>Verificando firmware</translation>
    </message>
    <message>
        <source>Firmware update complete</source>
        <translation>Actualización de firmware completada</translation>
    </message>
    <message>
        <source>Firmware update aborted</source>
        <translation>Actualización de firmware cancelada</translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsSensorStatusDescription</name>
    <message>
        <source>No Data</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>Data OK</source>
        <translation>Datos correctos</translation>
    </message>
    <message>
        <source>AD Converter Error</source>
        <translation>Error del convertidor AD</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <source>Cable Defect</source>
        <translation>Cable defectuoso</translation>
    </message>
    <message>
        <source>Cable Shortened</source>
        <translation>Cable cortocircuitado</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Falta el valor</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Calentamiento</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Underflow</source>
        <translation>Subdesbordamiento</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Fuera de rango</translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>Estado %1</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <source>Tilt angle</source>
        <translation>Ángulo de inclinación</translation>
    </message>
    <message>
        <source>Tilt Angle Error</source>
        <translation>Error del ángulo de inclinación</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportRenderer</name>
    <message>
        <source>The report data file %1 is missing.</source>
        <translation>Falta el archivo de datos del informe %1.</translation>
    </message>
    <message>
        <source>The report data file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo de datos del informe %1: %2</translation>
    </message>
    <message>
        <source>The report data file %1 is damaged: %2</source>
        <translation>El archivo de datos del informe %1 está dañado: %2</translation>
    </message>
    <message>
        <source>Only report templates from files can be rendered.</source>
        <translation>Solo se pueden generar plantillas de informe a partir de archivos.</translation>
    </message>
    <message>
        <source>No report template was given.</source>
        <translation>No se ha indicado ninguna plantilla de informe.</translation>
    </message>
    <message>
        <source>The report template %1 is missing.</source>
        <translation>Falta la plantilla de informe %1.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: %2</source>
        <translation>No se puede leer la plantilla de informe %1: %2</translation>
    </message>
    <message>
        <source>The report template %1 is damaged: %2</source>
        <translation>La plantilla de informe %1 está dañada: %2</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: %2</source>
        <translation>No se puede escribir el archivo PDF %1: %2</translation>
    </message>
    <message>
        <source>The page header and footer of %1 leave no room for the report.</source>
        <translation>El encabezado y el pie de página de %1 no dejan espacio para el informe.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation>No se puede escribir el archivo PDF %1.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportTemplate</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a size for %2.</source>
        <translation>&quot;%1&quot; no es un tamaño válido para %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not name a parameter or a column.</source>
        <translation>&quot;%1&quot; no corresponde a ningún parámetro ni columna.</translation>
    </message>
    <message>
        <source>Unknown condition &quot;%1&quot;.</source>
        <translation>Condición desconocida &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Conditions are nested too deeply.</source>
        <translation>Las condiciones están anidadas a demasiada profundidad.</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in a row.</source>
        <translation>Elemento desconocido &quot;%1&quot; en una fila.</translation>
    </message>
    <message>
        <source>Expected a row, found &quot;%1&quot;.</source>
        <translation>Se esperaba una fila, se ha encontrado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The template is empty.</source>
        <translation>La plantilla está vacía.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>This is not a report template.</source>
        <translation>Esto no es una plantilla de informe.</translation>
    </message>
    <message>
        <source>The font size must be above zero.</source>
        <translation>El tamaño de fuente debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>A table needs a datasource and a detail.</source>
        <translation>Una tabla necesita una fuente de datos y una línea de detalle.</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in the body.</source>
        <translation>Elemento desconocido &quot;%1&quot; en el cuerpo.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportXmlDataController</name>
    <message>
        <source>Measurement date</source>
        <translation>Fecha de medición</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>avg.</source>
        <translation>med.</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>mín.</translation>
    </message>
    <message>
        <source>max.</source>
        <translation>máx.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ServiceCompany</name>
    <message>
        <source>Service Company</source>
        <translation>Empresa de servicio</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
</context>
<context>
    <name>Tamvorin::TitleLabels</name>
    <message>
        <source>Attachment</source>
        <translation>Anexo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Testing device information</source>
        <translation>Información del instrumento de prueba</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Measurement Protocol</source>
        <translation>Informe de medición</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Empresa de servicio</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
</context>
<context>
    <name>Tamvorin::WebSocketServer</name>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Client refused, origin not allowed: %1</source>
        <translation>Cliente rechazado, origen no permitido: %1</translation>
    </message>
    <message>
        <source>Client refused, max. clients connected: %1</source>
        <translation>Cliente rechazado, máx. de clientes conectados: %1</translation>
    </message>
    <message>
        <source>Max. clients connected: %1</source>
        <translation>Máx. de clientes conectados: %1</translation>
    </message>
    <message>
        <source>New client connected: %1</source>
        <translation>Nuevo cliente conectado: %1</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Mensaje: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Message too large, connection closed: %1</source>
        <translation>Mensaje demasiado grande, conexión cerrada: %1</translation>
    </message>
    <message>
        <source>Client disconnected: %1</source>
        <translation>Cliente desconectado: %1</translation>
    </message>
    <message>
        <source>Resume accepting clients: %1</source>
        <translation>Se vuelven a aceptar clientes: %1</translation>
    </message>
    <message>
        <source>Client does not read, connection closed: %1</source>
        <translation>El cliente no lee, conexión cerrada: %1</translation>
    </message>
    <message>
        <source>Client idle, connection closed: %1</source>
        <translation>Cliente inactivo, conexión cerrada: %1</translation>
    </message>
</context>
<context>
    <name>TamvorinApplication</name>
    <message>
        <source>Companion program for portable measuring instruments.</source>
        <translation>Programa complementario para instrumentos de medición portátiles.</translation>
    </message>
    <message>
        <source>Quit as soon as the window shows its first frame.</source>
        <translation>Salir en cuanto la ventana muestre su primer fotograma.</translation>
    </message>
    <message>
        <source>Switch the Demo transport on (demo instruments).</source>
        <translation>Activar la conexión Demo (instrumentos de demostración).</translation>
    </message>
    <message>
        <source>Show the library&apos;s other applets, for analysers and sensor modules alike.</source>
        <translation>Mostrar los demás applets de la biblioteca, tanto para analizadores como para módulos sensores.</translation>
    </message>
    <message>
        <source>Database use of the library view: -1 none, 0 measurement collections, 1 project management.</source>
        <translation>Uso de la base de datos en la vista de biblioteca: -1 ninguno, 0 colecciones de mediciones, 1 gestión de proyectos.</translation>
    </message>
    <message>
        <source>--db-usage-mode takes -1, 0 or 1, not &quot;%1&quot;.</source>
        <translation>--db-usage-mode admite -1, 0 o 1, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--db-usage-mode applies to the library view only (--library-view); it is ignored.</source>
        <translation>--db-usage-mode solo se aplica a la vista de biblioteca (--library-view); se ignora.</translation>
    </message>
</context>
<context>
    <name>TamvorinApplication::TamvorinLinkController</name>
    <message>
        <source>Companion program for the portable measuring instruments of Quelvaris: live values, data logger, instrument memory, instrument settings and firmware updates.</source>
        <translation>Programa complementario para los instrumentos de medición portátiles de Quelvaris: valores en directo, registrador de datos, memoria del instrumento, ajustes del instrumento y actualizaciones de firmware.</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>The database could not be opened.</source>
        <translation>No se ha podido abrir la base de datos.</translation>
    </message>
    <message>
        <source>Customers, locations and measurements can neither be shown nor stored until the problem is solved. If it persists, contact support by e-mail.</source>
        <translation>No se pueden mostrar ni guardar clientes, ubicaciones ni mediciones hasta que se resuelva el problema. Si persiste, póngase en contacto con el soporte por correo electrónico.</translation>
    </message>
    <message>
        <source>The database file could not be read completely and was replaced.</source>
        <translation>No se ha podido leer completamente el archivo de la base de datos y se ha sustituido.</translation>
    </message>
    <message>
        <source>The previous file was kept at %1.</source>
        <translation>El archivo anterior se ha conservado en %1.</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Carpeta de datos</translation>
    </message>
    <message>
        <source>The data folder of the program cannot be written.</source>
        <translation>No se puede escribir en la carpeta de datos del programa.</translation>
    </message>
    <message>
        <source>Measurements, customers, settings and exports cannot be saved until it can be written.</source>
        <translation>No se pueden guardar mediciones, clientes, ajustes ni exportaciones hasta que se pueda escribir en ella.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Files of the program could not be read and were replaced by the files supplied with it.</source>
        <translation>No se han podido leer archivos del programa y se han sustituido por los archivos suministrados con él.</translation>
    </message>
    <message>
        <source>The unreadable files were kept:</source>
        <translation>Se han conservado los archivos ilegibles:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>No se han podido guardar los ajustes.</translation>
    </message>
    <message>
        <source>The previous settings were kept. Make room on the drive and change the setting again.</source>
        <translation>Se han mantenido los ajustes anteriores. Libere espacio en la unidad y vuelva a cambiar el ajuste.</translation>
    </message>
    <message>
        <source>The settings file could not be read and was written anew.</source>
        <translation>No se ha podido leer el archivo de ajustes y se ha escrito de nuevo.</translation>
    </message>
    <message>
        <source>The unreadable file was kept at %1.</source>
        <translation>El archivo ilegible se ha conservado en %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Applet</name>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Show connections</source>
        <translation>Mostrar conexiones</translation>
    </message>
    <message>
        <source>Incompatible measurement device</source>
        <translation>Instrumento incompatible</translation>
    </message>
    <message>
        <source>The currently connected measurement device is incompatible with this applet.</source>
        <translation>El instrumento conectado no es compatible con este applet.</translation>
    </message>
    <message>
        <source>Please connect with a compatible measurement device.</source>
        <translation>Conecte un instrumento compatible.</translation>
    </message>
    <message>
        <source>Change applet</source>
        <translation>Cambiar de applet</translation>
    </message>
    <message>
        <source>Show Connection Menu</source>
        <translation>Mostrar menú de conexiones</translation>
    </message>
    <message>
        <source>No instrument connected</source>
        <translation>Ningún instrumento conectado</translation>
    </message>
    <message>
        <source>Connect an instrument on the Connections page.</source>
        <translation>Conecte un instrumento en la página «Conexiones».</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerBase</name>
    <message>
        <source>No Restrictions</source>
        <translation>Sin restricciones</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>report</source>
        <translation>informe</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export format %1 is not implemented.</source>
        <translation>El formato de exportación %1 no está implementado.</translation>
    </message>
    <message>
        <source>The report cannot be created before the applet is ready.</source>
        <translation>No se puede crear el informe hasta que el applet esté listo.</translation>
    </message>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>No se puede exportar el archivo CSV hasta que el applet esté listo.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>No se ha podido escribir el archivo CSV en %1.</translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation>datos_registrados</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Datos de medición registrados %1</translation>
    </message>
    <message>
        <source>Exported file doesn&apos;t contain any measurement data.</source>
        <translation>El archivo exportado no contiene datos de medición.</translation>
    </message>
    <message>
        <source>Please start recording a graph to get a non-empty CSV export file.</source>
        <translation>Inicie el registro de un gráfico para obtener un archivo CSV con valores medidos.</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>No se ha podido guardar el archivo: %1</translation>
    </message>
    <message>
        <source>Nothing has been exported yet.</source>
        <translation>Todavía no se ha exportado nada.</translation>
    </message>
    <message>
        <source>The PDF report could not be created.</source>
        <translation>No se ha podido crear el informe PDF.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1: %2.</source>
        <translation>No se ha podido escribir el archivo CSV en %1: %2.</translation>
    </message>
    <message>
        <source>The PDF report was saved, but it could not be opened: %1</source>
        <translation>El informe PDF se ha guardado, pero no se ha podido abrir: %1</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>el escritorio no tiene ningún programa para archivos PDF.</translation>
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
        <translation>No se puede exportar la medición hasta que el applet esté listo.</translation>
    </message>
    <message>
        <source>Export format %1 is not available in this version of the program.</source>
        <translation>El formato de exportación %1 no está disponible en esta versión del programa.</translation>
    </message>
    <message>
        <source>The XML file could not be written to %1.</source>
        <translation>No se ha podido escribir el archivo XML en %1.</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>medición</translation>
    </message>
    <message>
        <source>Measurement %1</source>
        <translation>Medición %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>report</source>
        <translation>informe</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerQorbs</name>
    <message>
        <source>QORBs measurement devices</source>
        <translation>Instrumentos QORBs</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletStatusView</name>
    <message>
        <source>Show Connection Menu</source>
        <translation>Mostrar menú de conexiones</translation>
    </message>
    <message>
        <source>Applet Status</source>
        <translation>Estado del applet</translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation>Instrumento conectado</translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation>Ningún instrumento conectado</translation>
    </message>
    <message>
        <source>Reading device data</source>
        <translation>Leyendo datos del instrumento</translation>
    </message>
    <message>
        <source>Device compatible</source>
        <translation>Instrumento compatible</translation>
    </message>
    <message>
        <source>Device not compatible</source>
        <translation>Instrumento no compatible</translation>
    </message>
    <message>
        <source>Received measurement data</source>
        <translation>Datos de medición recibidos</translation>
    </message>
    <message>
        <source>Reading measurement data</source>
        <translation>Leyendo datos de medición</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Application</name>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>Applets</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Starting compatible applet</source>
        <translation>Iniciando applet compatible</translation>
    </message>
    <message>
        <source>Showing compatible applets</source>
        <translation>Mostrando applets compatibles</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Control del instrumento</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Información del instrumento</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Unknown Applet</source>
        <translation>Applet desconocido</translation>
    </message>
    <message>
        <source>Changing to connections applet</source>
        <translation>Cambiando al applet «Conexiones»</translation>
    </message>
    <message>
        <source>Leaving Applet</source>
        <translation>Salir del applet</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Exención de responsabilidad</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Missing media permissions</source>
        <translation>Faltan permisos de medios</translation>
    </message>
    <message>
        <source>Checking for new software version</source>
        <translation>Buscando nueva versión del software</translation>
    </message>
    <message>
        <source>Checking for new version failed</source>
        <translation>Error al buscar una nueva versión</translation>
    </message>
    <message>
        <source>Software is up to date</source>
        <translation>El software está actualizado</translation>
    </message>
    <message>
        <source>New version for %1 available: %2</source>
        <translation>Nueva versión de %1 disponible: %2</translation>
    </message>
    <message>
        <source>Click on the following link to download the new version from the internet:</source>
        <translation>Haga clic en el siguiente enlace para descargar la nueva versión de Internet:</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>A measurement is running or has not been stored. Quit anyway? Data that has not been stored will be lost.</source>
        <translation>Hay una medición en curso o sin guardar. ¿Salir de todos modos? Los datos no guardados se perderán.</translation>
    </message>
    <message>
        <source>Widen the applet list</source>
        <translation>Ensanchar la lista de applets</translation>
    </message>
    <message>
        <source>Narrow the applet list</source>
        <translation>Estrechar la lista de applets</translation>
    </message>
    <message>
        <source>Show or hide the applet list</source>
        <translation>Mostrar u ocultar la lista de applets</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Más acciones</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Project management</source>
        <translation>Gestión de proyectos</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>Mediciones guardadas</translation>
    </message>
    <message>
        <source>Do you really want to leave the current applet?</source>
        <translation>¿Realmente desea salir del applet actual?</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Se perderán todos los datos no guardados.</translation>
    </message>
    <message>
        <source>Do you really want to quit the application?</source>
        <translation>¿Realmente desea salir de la aplicación?</translation>
    </message>
    <message>
        <source>The app is not allowed to use the media gallery.</source>
        <translation>La app no tiene permiso para usar la galería multimedia.</translation>
    </message>
    <message>
        <source>The media gallery is used to choose custom logos or images.</source>
        <translation>La galería multimedia se usa para elegir logotipos o imágenes propios.</translation>
    </message>
    <message>
        <source>Do you want to change media permissions in app settings?</source>
        <translation>¿Desea cambiar los permisos de medios en los ajustes de la app?</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Error loading image</source>
        <translation>Error al cargar la imagen</translation>
    </message>
    <message>
        <source>App could not load image from gallery.</source>
        <translation>La app no ha podido cargar la imagen de la galería.</translation>
    </message>
    <message>
        <source>Please check permissions in app settings.</source>
        <translation>Compruebe los permisos en los ajustes de la app.</translation>
    </message>
    <message>
        <source>Disconnect the analyser on the Connections page first</source>
        <translation>Desconecte primero el analizador en la página «Conexiones»</translation>
    </message>
    <message>
        <source>Not available at the moment</source>
        <translation>No disponible en este momento</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Sunlight</source>
        <translation>Luz solar</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Nublado</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Incandescente</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ApplicationController</name>
    <message>
        <source>No report was created: reports are made from a measurement applet.</source>
        <translation>No se ha creado ningún informe: los informes se crean desde un applet de medición.</translation>
    </message>
    <message>
        <source>There is no report %1.</source>
        <translation>No existe el informe %1.</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>el escritorio no tiene ningún programa para archivos PDF.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ButtonTips</name>
    <message>
        <source>Previous file</source>
        <translation>Archivo anterior</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Archivo siguiente</translation>
    </message>
    <message>
        <source>Undo the changes</source>
        <translation>Deshacer los cambios</translation>
    </message>
    <message>
        <source>Clear the log</source>
        <translation>Vaciar el registro</translation>
    </message>
    <message>
        <source>Copy the log</source>
        <translation>Copiar el registro</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Remove from the collection</source>
        <translation>Quitar de la colección</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Choose from the list</source>
        <translation>Elegir de la lista</translation>
    </message>
    <message>
        <source>New customer</source>
        <translation>Nuevo cliente</translation>
    </message>
    <message>
        <source>Edit or save</source>
        <translation>Editar o guardar</translation>
    </message>
    <message>
        <source>New location</source>
        <translation>Nueva ubicación</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Remove the graph</source>
        <translation>Quitar el gráfico</translation>
    </message>
    <message>
        <source>About the logo</source>
        <translation>Sobre el logotipo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>Elegir la fecha</translation>
    </message>
    <message>
        <source>Choose the time</source>
        <translation>Elegir la hora</translation>
    </message>
    <message>
        <source>Choose the duration</source>
        <translation>Elegir la duración</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Use this entry</source>
        <translation>Usar esta entrada</translation>
    </message>
    <message>
        <source>Edit the rooms</source>
        <translation>Editar las estancias</translation>
    </message>
    <message>
        <source>Select entries</source>
        <translation>Seleccionar entradas</translation>
    </message>
    <message>
        <source>Add an entry</source>
        <translation>Añadir una entrada</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Delete the selected entries</source>
        <translation>Eliminar las entradas seleccionadas</translation>
    </message>
    <message>
        <source>Show or hide</source>
        <translation>Mostrar u ocultar</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Ajustes de la cámara</translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation>Mostrar la imagen</translation>
    </message>
    <message>
        <source>Close the camera</source>
        <translation>Cerrar la cámara</translation>
    </message>
    <message>
        <source>Take a picture</source>
        <translation>Hacer una foto</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Choose the year</source>
        <translation>Elegir el año</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>Quitar la imagen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Use this picture</source>
        <translation>Usar esta imagen</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ChartView</name>
    <message>
        <source>Measurement values</source>
        <translation>Valores medidos</translation>
    </message>
    <message>
        <source>No values selected</source>
        <translation>Ningún valor seleccionado</translation>
    </message>
    <message>
        <source>Measurement range</source>
        <translation>Rango de medición</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Time interval for measurements</source>
        <translation>Intervalo de medición</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 segundos</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutos</translation>
    </message>
    <message>
        <source>Maximum measurement duration</source>
        <translation>Duración máxima de medición</translation>
    </message>
    <message>
        <source>Maximum number of measurements shown</source>
        <translation>Número máximo de valores mostrados</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation>Ajustes del gráfico</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Mostrar ajustes avanzados</translation>
    </message>
    <message>
        <source>Y-axis</source>
        <translation>Eje Y</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>Select value</source>
        <translation>Seleccionar valor</translation>
    </message>
    <message>
        <source>Autoscaling</source>
        <translation>Escala automática</translation>
    </message>
    <message>
        <source>Configure graph views</source>
        <translation>Configurar vistas de gráfico</translation>
    </message>
    <message>
        <source>Configuration y-axis 1</source>
        <translation>Configuración eje Y 1</translation>
    </message>
    <message>
        <source>Configuration y-axis</source>
        <translation>Configuración eje Y</translation>
    </message>
    <message>
        <source>Configuration y-axis 2</source>
        <translation>Configuración eje Y 2</translation>
    </message>
    <message>
        <source>Configuration for graph </source>
        <translation>Configuración del gráfico </translation>
    </message>
    <message>
        <source>Add graph</source>
        <translation>Añadir gráfico</translation>
    </message>
    <message>
        <source>General configuration</source>
        <translation>Configuración general</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Opciones generales</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Modo avanzado</translation>
    </message>
    <message>
        <source>Automatic scaling</source>
        <translation>Escala automática</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Ningún valor</translation>
    </message>
    <message>
        <source>Show no value on this axis</source>
        <translation>No mostrar ningún valor en este eje</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Show the values at the marker</source>
        <translation>Mostrar los valores en el marcador</translation>
    </message>
    <message>
        <source>Show two graphs on the page</source>
        <translation>Mostrar dos gráficos en la página</translation>
    </message>
    <message>
        <source>The values are fixed while a measurement is recorded and after it. &quot;Reset&quot; on the graph page lets you choose them again.</source>
        <translation>Los valores quedan fijos durante el registro de una medición y después. Con «Restablecer» en la página del gráfico puede volver a elegirlos.</translation>
    </message>
    <message>
        <source>Axis settings: values shown and range</source>
        <translation>Ajustes del eje: valores mostrados y rango</translation>
    </message>
    <message>
        <source>The interval cannot change while a measurement is recorded.</source>
        <translation>El intervalo no se puede cambiar mientras se registra una medición.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Collection</name>
    <message>
        <source>Measurement collections</source>
        <translation>Colecciones de mediciones</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>No measurement data available</source>
        <translation>No hay datos de medición disponibles</translation>
    </message>
    <message>
        <source>Project Management</source>
        <translation>Gestión de proyectos</translation>
    </message>
    <message>
        <source>Fill in %1 and save</source>
        <translation>Rellene %1 y guarde</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>Mediciones guardadas</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CompatibleDevicesView</name>
    <message>
        <source>Compatible Measurement Devices</source>
        <translation>Instrumentos compatibles</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ConnectionControl</name>
    <message>
        <source>Connection types</source>
        <translation>Tipos de conexión</translation>
    </message>
    <message>
        <source>Auto connect</source>
        <translation>Conexión automática</translation>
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
        <translation>Solución de problemas de conexión</translation>
    </message>
    <message>
        <source>Activate Bluetooth on your computer</source>
        <translation>Active el Bluetooth en su ordenador</translation>
    </message>
    <message>
        <source>Please check whether Bluetooth is switched on in the system settings of your computer and whether a Bluetooth adapter is present.</source>
        <translation>Compruebe si el Bluetooth está activado en los ajustes del sistema de su ordenador y si hay un adaptador Bluetooth.</translation>
    </message>
    <message>
        <source>The app is using Bluetooth LE to communicate with your measurement device.</source>
        <translation>La app usa Bluetooth LE para comunicarse con su instrumento.</translation>
    </message>
    <message>
        <source>Activate connection type &quot;Bluetooth LE&quot; in the app</source>
        <translation>Active el tipo de conexión «Bluetooth LE» en la app</translation>
    </message>
    <message>
        <source>Please check whether you have marked the &quot;Bluetooth LE&quot; checkbox in the &quot;Connection types&quot; settings in the app.</source>
        <translation>Compruebe si ha marcado la casilla «Bluetooth LE» en los ajustes de «Tipos de conexión» de la app.</translation>
    </message>
    <message>
        <source>Allow access to Bluetooth and the USB dongle</source>
        <translation>Permita el acceso al Bluetooth y al dongle USB</translation>
    </message>
    <message>
        <source>On Linux the Bluetooth service (BlueZ) must be running, and your user needs read and write access to the device files of the USB dongle and the serial ports:</source>
        <translation>En Linux, el servicio Bluetooth (BlueZ) debe estar en ejecución y su usuario necesita acceso de lectura y escritura a los archivos de dispositivo del dongle USB y de los puertos serie:</translation>
    </message>
    <message>
        <source>The Bluetooth service is started with &quot;systemctl start bluetooth&quot;.</source>
        <translation>El servicio Bluetooth se inicia con «systemctl start bluetooth».</translation>
    </message>
    <message>
        <source>The USB dongle is a &quot;/dev/hidraw&quot; device; ask your administrator for a udev rule that lets your user use it.</source>
        <translation>El dongle USB es un dispositivo «/dev/hidraw»; pida a su administrador una regla udev que permita a su usuario utilizarlo.</translation>
    </message>
    <message>
        <source>Serial ports need membership of the group &quot;dialout&quot;.</source>
        <translation>Los puertos serie requieren ser miembro del grupo «dialout».</translation>
    </message>
    <message>
        <source>Further troubleshooting</source>
        <translation>Más ayuda</translation>
    </message>
    <message>
        <source>If the app still doesn&apos;t find or doesn&apos;t connect to your measurement device:</source>
        <translation>Si la app sigue sin encontrar su instrumento o sin conectarse a él:</translation>
    </message>
    <message>
        <source>Unpair (&quot;Remove&quot;) your measurement device in the Bluetooth settings of your operating system.</source>
        <translation>Desvincule («Quitar») su instrumento en los ajustes Bluetooth de su sistema operativo.</translation>
    </message>
    <message>
        <source>Switch the measurement device off and on again and press &quot;Reset connections&quot;.</source>
        <translation>Apague y vuelva a encender el instrumento y pulse «Restablecer conexiones».</translation>
    </message>
    <message>
        <source>Reinstall this app.</source>
        <translation>Vuelva a instalar esta app.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInput</name>
    <message>
        <source>Search Customers</source>
        <translation>Buscar clientes</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Please fill in all required customer information before you add a new customer!</source>
        <translation>¡Rellene todos los datos obligatorios del cliente antes de añadir un cliente nuevo!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current customer?</source>
        <translation>¿Realmente desea sobrescribir el cliente actual?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Do you want to create a new customer?</source>
        <translation>¿Desea crear un cliente nuevo?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Do you want to edit current selected customer?</source>
        <translation>¿Desea editar el cliente seleccionado?</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>¿Desea deshacer los cambios actuales?</translation>
    </message>
    <message>
        <source>Customer %1 updated!</source>
        <translation>¡Cliente %1 actualizado!</translation>
    </message>
    <message>
        <source>Customer %1 added!</source>
        <translation>¡Cliente %1 añadido!</translation>
    </message>
    <message>
        <source>Customer %1 %2 selected!</source>
        <translation>¡Cliente %1 %2 seleccionado!</translation>
    </message>
    <message>
        <source>Choose Customer</source>
        <translation>Elegir cliente</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputInterface</name>
    <message>
        <source>The customer could not be saved.</source>
        <translation>No se ha podido guardar el cliente.</translation>
    </message>
    <message>
        <source>The changes to the customer could not be saved.</source>
        <translation>No se han podido guardar los cambios del cliente.</translation>
    </message>
    <message>
        <source>The customer could not be deleted.</source>
        <translation>No se ha podido eliminar el cliente.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputSection</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>¿Desea deshacer los cambios actuales?</translation>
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
        <translation>No se puede exportar el archivo CSV hasta que el applet esté listo.</translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation>datos_registrados</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Datos de medición registrados %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>report</source>
        <translation>informe</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataLoggerConfig</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Select QORBs sens</source>
        <translation>Seleccionar QORBs sens</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 segundos</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutos</translation>
    </message>
    <message>
        <source>Logger profile name</source>
        <translation>Nombre del perfil del registrador</translation>
    </message>
    <message>
        <source>Logger interval for measurements</source>
        <translation>Intervalo de registro de mediciones</translation>
    </message>
    <message>
        <source>Unit for %1</source>
        <translation>Unidad para %1</translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation>Modo de memoria</translation>
    </message>
    <message>
        <source>Power mode</source>
        <translation>Modo de energía</translation>
    </message>
    <message>
        <source>Notification for alert</source>
        <translation>Aviso de alarma</translation>
    </message>
    <message>
        <source>Start trigger</source>
        <translation>Disparador de inicio</translation>
    </message>
    <message>
        <source>Start trigger measurement value</source>
        <translation>Valor medido del disparador de inicio</translation>
    </message>
    <message>
        <source>Start trigger auto start date</source>
        <translation>Fecha de inicio automático</translation>
    </message>
    <message>
        <source>Start trigger auto start value higher</source>
        <translation>Inicio automático con valor superior</translation>
    </message>
    <message>
        <source>Start trigger auto start value lower</source>
        <translation>Inicio automático con valor inferior</translation>
    </message>
    <message>
        <source>Stop trigger</source>
        <translation>Disparador de parada</translation>
    </message>
    <message>
        <source>Stop trigger measurement value</source>
        <translation>Valor medido del disparador de parada</translation>
    </message>
    <message>
        <source>Stop trigger auto stop duration</source>
        <translation>Parada automática tras duración</translation>
    </message>
    <message>
        <source>Stop trigger auto stop date</source>
        <translation>Fecha de parada automática</translation>
    </message>
    <message>
        <source>Stop trigger auto start value higher</source>
        <translation>Parada automática con valor superior</translation>
    </message>
    <message>
        <source>Stop trigger auto stop value lower</source>
        <translation>Parada automática con valor inferior</translation>
    </message>
    <message>
        <source>Alert trigger</source>
        <translation>Disparador de alarma</translation>
    </message>
    <message>
        <source>Alert trigger measurement value</source>
        <translation>Valor medido del disparador de alarma</translation>
    </message>
    <message>
        <source>Alert trigger value higher</source>
        <translation>Alarma con valor superior</translation>
    </message>
    <message>
        <source>Alert trigger value lower</source>
        <translation>Alarma con valor inferior</translation>
    </message>
    <message>
        <source>QORBs sens</source>
        <translation>QORBs sens</translation>
    </message>
    <message>
        <source>Measurement program</source>
        <translation>Programa de medición</translation>
    </message>
    <message>
        <source>Measurement values</source>
        <translation>Valores medidos</translation>
    </message>
    <message>
        <source>Select alert trigger</source>
        <translation>Seleccionar disparador de alarma</translation>
    </message>
    <message>
        <source>Configure alert trigger</source>
        <translation>Configurar disparador de alarma</translation>
    </message>
    <message>
        <source>Select measurement value</source>
        <translation>Seleccionar valor medido</translation>
    </message>
    <message>
        <source>Alert on value higher</source>
        <translation>Alarma con valor superior</translation>
    </message>
    <message>
        <source>Alert on value lower</source>
        <translation>Alarma con valor inferior</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Ajustes generales</translation>
    </message>
    <message>
        <source>General logger settings</source>
        <translation>Ajustes generales del registrador</translation>
    </message>
    <message>
        <source>Unit selection of measurement values</source>
        <translation>Selección de unidades de los valores medidos</translation>
    </message>
    <message>
        <source>Select unit for %1</source>
        <translation>Seleccionar unidad para %1</translation>
    </message>
    <message>
        <source>QORBs device operation modes</source>
        <translation>Modos de funcionamiento del instrumento QORBs</translation>
    </message>
    <message>
        <source>Select storage mode</source>
        <translation>Seleccionar modo de memoria</translation>
    </message>
    <message>
        <source>Select power mode</source>
        <translation>Seleccionar modo de energía</translation>
    </message>
    <message>
        <source>Select alert notification</source>
        <translation>Seleccionar aviso de alarma</translation>
    </message>
    <message>
        <source>Select start trigger</source>
        <translation>Seleccionar disparador de inicio</translation>
    </message>
    <message>
        <source>Configure start trigger</source>
        <translation>Configurar disparador de inicio</translation>
    </message>
    <message>
        <source>Logger auto start date</source>
        <translation>Fecha de inicio automático del registrador</translation>
    </message>
    <message>
        <source>Logger auto start time</source>
        <translation>Hora de inicio automático del registrador</translation>
    </message>
    <message>
        <source>Start log on value higher</source>
        <translation>Iniciar registro con valor superior</translation>
    </message>
    <message>
        <source>Start log on value lower</source>
        <translation>Iniciar registro con valor inferior</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Ajustar hora</translation>
    </message>
    <message>
        <source>Select stop trigger</source>
        <translation>Seleccionar disparador de parada</translation>
    </message>
    <message>
        <source>Configure stop trigger</source>
        <translation>Configurar disparador de parada</translation>
    </message>
    <message>
        <source>Stop log after duration (max 150 h)</source>
        <translation>Detener registro tras duración (máx. 150 h)</translation>
    </message>
    <message>
        <source>Logger auto stop date</source>
        <translation>Fecha de parada automática del registrador</translation>
    </message>
    <message>
        <source>Logger auto stop time</source>
        <translation>Hora de parada automática del registrador</translation>
    </message>
    <message>
        <source>Stop log on value higher</source>
        <translation>Detener registro con valor superior</translation>
    </message>
    <message>
        <source>Stop log on value lower</source>
        <translation>Detener registro con valor inferior</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataView</name>
    <message>
        <source>No data</source>
        <translation>Sin datos</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewData</name>
    <message>
        <source>Title cannot be empty</source>
        <translation>El título no puede estar vacío</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewSection</name>
    <message>
        <source>Measurement Data</source>
        <translation>Datos de medición</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DatePickerItem</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DbActionsPage</name>
    <message>
        <source>Do you really want to overwrite current database?</source>
        <translation>¿Realmente desea sobrescribir la base de datos actual?</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importando %1</translation>
    </message>
    <message>
        <source>File format error</source>
        <translation>Error de formato de archivo</translation>
    </message>
    <message>
        <source>Database file not found or database file has no correct suffix (*.db) !</source>
        <translation>¡No se ha encontrado el archivo de base de datos o no tiene la extensión correcta (*.db)!</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>Exportando %1</translation>
    </message>
    <message>
        <source>Export Tamvorin.db with correct suffix (*.db) !</source>
        <translation>¡Exporte Tamvorin.db con la extensión correcta (*.db)!</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importando...</translation>
    </message>
    <message>
        <source>Database file not found or csv template file has no correct suffix (*.csv) !</source>
        <translation>¡No se ha encontrado el archivo de base de datos o la plantilla CSV no tiene la extensión correcta (*.csv)!</translation>
    </message>
    <message>
        <source>Export csv template with correct suffix (*.csv) !</source>
        <translation>¡Exporte la plantilla CSV con la extensión correcta (*.csv)!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Database file succesfully imported!</source>
        <translation>¡Archivo de base de datos importado correctamente!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Database file could not be imported!</source>
        <translation>¡No se ha podido importar el archivo de base de datos!</translation>
    </message>
    <message>
        <source>Database file succesfully exported!</source>
        <translation>¡Archivo de base de datos exportado correctamente!</translation>
    </message>
    <message>
        <source>Database file could not be exported!</source>
        <translation>¡No se ha podido exportar el archivo de base de datos!</translation>
    </message>
    <message>
        <source>Data from CSV succesfully imported!</source>
        <translation>¡Datos del CSV importados correctamente!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>¡Error en la importación!</translation>
    </message>
    <message>
        <source>Csv-Template file succesfully exported!</source>
        <translation>¡Plantilla CSV exportada correctamente!</translation>
    </message>
    <message>
        <source>Csv-Template file could not be exported!</source>
        <translation>¡No se ha podido exportar la plantilla CSV!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Choose database file (*.db)</source>
        <translation>Elegir archivo de base de datos (*.db)</translation>
    </message>
    <message>
        <source>Choose csv template file (*.csv)</source>
        <translation>Elegir plantilla CSV (*.csv)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Import/share database from/to another Tamvorin proof installation</source>
        <translation>Importar la base de datos de otra instalación de Tamvorin proof o compartirla con ella</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Database file status</source>
        <translation>Estado del archivo de base de datos</translation>
    </message>
    <message>
        <source>Import database from csv file</source>
        <translation>Importar base de datos desde archivo CSV</translation>
    </message>
    <message>
        <source>Import csv</source>
        <translation>Importar CSV</translation>
    </message>
    <message>
        <source>Share *.csv template</source>
        <translation>Compartir plantilla *.csv</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>Archivo CSV</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>La base de datos no está disponible.</translation>
    </message>
    <message>
        <source>The file cannot be found.</source>
        <translation>No se encuentra el archivo.</translation>
    </message>
    <message>
        <source>The file holds no datasets below its header line.</source>
        <translation>El archivo no contiene registros debajo de la línea de encabezado.</translation>
    </message>
    <message>
        <source>Dataset %1 could not be saved. Nothing was imported.</source>
        <translation>No se ha podido guardar el registro %1. No se ha importado nada.</translation>
    </message>
    <message>
        <source>Dataset %1 of %2 imported</source>
        <translation>Registro %1 de %2 importado</translation>
    </message>
    <message>
        <source>The imported datasets could not be stored. Nothing was imported.</source>
        <translation>No se han podido guardar los registros importados. No se ha importado nada.</translation>
    </message>
    <message>
        <source>Another import is still running.</source>
        <translation>Todavía hay otra importación en curso.</translation>
    </message>
    <message>
        <source>No target file was chosen.</source>
        <translation>No se ha elegido ningún archivo de destino.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>No se puede leer %1.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>No se puede escribir %1.</translation>
    </message>
    <message>
        <source>The backup of the current database could not be written. Nothing was imported.</source>
        <translation>No se ha podido escribir la copia de seguridad de la base de datos actual. No se ha importado nada.</translation>
    </message>
    <message>
        <source>%1 is not a database of this program.</source>
        <translation>%1 no es una base de datos de este programa.</translation>
    </message>
    <message>
        <source>The database file cannot be found.</source>
        <translation>No se encuentra el archivo de base de datos.</translation>
    </message>
    <message>
        <source>The current database is in use by another program.</source>
        <translation>Otro programa está usando la base de datos actual.</translation>
    </message>
    <message>
        <source>The current database could not be replaced.</source>
        <translation>No se ha podido sustituir la base de datos actual.</translation>
    </message>
    <message>
        <source>The restored database could not be opened.</source>
        <translation>No se ha podido abrir la base de datos restaurada.</translation>
    </message>
    <message>
        <source>%1 is not a database of this program: it lacks %2.</source>
        <translation>%1 no es una base de datos de este programa: falta %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>No se puede escribir %1: %2.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceControl</name>
    <message>
        <source>Search for devices</source>
        <translation>Buscar instrumentos</translation>
    </message>
    <message>
        <source>Reset connections</source>
        <translation>Restablecer conexiones</translation>
    </message>
    <message>
        <source>Show Device Info</source>
        <translation>Mostrar info del instrumento</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Info del instrumento</translation>
    </message>
    <message>
        <source>Devices found</source>
        <translation>Instrumentos encontrados</translation>
    </message>
    <message>
        <source>Measuring devices using BLE must first be paired via the Windows Bluetooth settings</source>
        <translation>Los instrumentos con BLE deben emparejarse primero en los ajustes Bluetooth de Windows</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Ningún instrumento</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Mostrar ayuda</translation>
    </message>
    <message>
        <source>Status log</source>
        <translation>Registro de estado</translation>
    </message>
    <message>
        <source>The status log is empty.</source>
        <translation>El registro de estado está vacío.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceInfoSection</name>
    <message>
        <source>Measurement Device</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>Choose Device</source>
        <translation>Elegir instrumento</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Info del instrumento</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nombre del instrumento</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceMemory</name>
    <message>
        <source>Invalid entry</source>
        <translation>Entrada no válida</translation>
    </message>
    <message>
        <source>Waiting for SkarVeth memory</source>
        <translation>Esperando la memoria SkarVeth</translation>
    </message>
    <message>
        <source>On DORVANTIX V1 export the datatabase in the memory menu first</source>
        <translation>En el DORVANTIX V1, exporte primero la base de datos en el menú de memoria</translation>
    </message>
    <message>
        <source>Enter entry name for search</source>
        <translation>Introducir nombre de entrada para buscar</translation>
    </message>
    <message>
        <source>Device memory block:</source>
        <translation>Bloque de memoria:</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceMemorySkarvethAppletController</name>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>No se puede exportar el archivo CSV hasta que el applet esté listo.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>No se ha podido escribir el archivo CSV en %1.</translation>
    </message>
    <message>
        <source>device_memory_data</source>
        <translation>datos_memoria_instrumento</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Datos de medición registrados %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>report</source>
        <translation>informe</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DownloadDialog</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Download is in progress. Do not close dialog.</source>
        <translation>Descarga en curso. No cierre el diálogo.</translation>
    </message>
    <message>
        <source>Checking download</source>
        <translation>Comprobando la descarga</translation>
    </message>
    <message>
        <source>Downloading </source>
        <translation>Descargando </translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Descarga finalizada</translation>
    </message>
    <message>
        <source>Current download</source>
        <translation>Descarga actual</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progreso de la descarga</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ExportService</name>
    <message>
        <source>report</source>
        <translation>informe</translation>
    </message>
    <message>
        <source>Failed to prepare measurement data</source>
        <translation>No se han podido preparar los datos de medición</translation>
    </message>
    <message>
        <source>AppletController not available</source>
        <translation>Control del applet no disponible</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Graph %1</source>
        <translation>Gráfico %1</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Error de exportación: </translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FileDownload</name>
    <message>
        <source>Invalid download address: %1</source>
        <translation>Dirección de descarga no válida: %1</translation>
    </message>
    <message>
        <source>Refused to download over an insecure connection: %1</source>
        <translation>Descarga rechazada por conexión no segura: %1</translation>
    </message>
    <message>
        <source>No destination file given</source>
        <translation>No se ha indicado ningún archivo de destino</translation>
    </message>
    <message>
        <source>The file %1 exists already</source>
        <translation>El archivo %1 ya existe</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation>Descarga cancelada</translation>
    </message>
    <message>
        <source>The file at %1 is larger than %2 bytes</source>
        <translation>El archivo en %1 es mayor que %2 bytes</translation>
    </message>
    <message>
        <source>The server answered %1 for %2</source>
        <translation>El servidor ha respondido %1 para %2</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FirmwareFiles</name>
    <message>
        <source>No firmware file is chosen.</source>
        <translation>No se ha elegido ningún archivo de firmware.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not exist.</source>
        <translation>El archivo de firmware %1 no existe.</translation>
    </message>
    <message>
        <source>%1 is not a firmware file.</source>
        <translation>%1 no es un archivo de firmware.</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>El archivo de firmware %1 está vacío.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>No se puede leer el archivo de firmware %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderOpener</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>The file manager &quot;%1&quot; could not be started.</source>
        <translation>No se ha podido iniciar el gestor de archivos «%1».</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderShareService</name>
    <message>
        <source>The file to save does not exist.</source>
        <translation>El archivo a guardar no existe.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The file cannot be copied to %1.</source>
        <translation>No se puede copiar el archivo en %1.</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1.</source>
        <translation>No se puede guardar el archivo como %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Framework</name>
    <message>
        <source>Select item or enter text</source>
        <translation>Seleccione un elemento o introduzca texto</translation>
    </message>
    <message>
        <source>Edit data field</source>
        <translation>Editar campo de datos</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Title cannot be empty</source>
        <translation>El título no puede estar vacío</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Invalid number format</source>
        <translation>Formato numérico no válido</translation>
    </message>
    <message>
        <source>Input text is too long</source>
        <translation>El texto introducido es demasiado largo</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Cannot be changed here</source>
        <translation>No se puede cambiar aquí</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateEsp32BasedDevicesAppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation>Todavía hay una actualización de firmware en curso.</translation>
    </message>
    <message>
        <source>The flashing tool %1 cannot be started: %2</source>
        <translation>No se puede iniciar la herramienta de flasheo %1: %2</translation>
    </message>
    <message>
        <source>The flashing tool ended unexpectedly.</source>
        <translation>La herramienta de flasheo ha terminado de forma inesperada.</translation>
    </message>
    <message>
        <source>The flashing tool ended with code %1.</source>
        <translation>La herramienta de flasheo ha terminado con el código %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateM7250AppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation>Todavía hay una actualización de firmware en curso.</translation>
    </message>
    <message>
        <source>The drive %1 is not confirmed as the instrument&apos;s storage.</source>
        <translation>La unidad %1 no está confirmada como memoria del instrumento.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be emptied.</source>
        <translation>No se puede vaciar la carpeta temporal %1.</translation>
    </message>
    <message>
        <source>Extracting firmware package file to temporary folder...</source>
        <translation>Extrayendo el paquete de firmware en una carpeta temporal...</translation>
    </message>
    <message>
        <source>The unpack tool %1 cannot be started: %2</source>
        <translation>No se puede iniciar la herramienta de descompresión %1: %2</translation>
    </message>
    <message>
        <source>The unpack tool ended unexpectedly.</source>
        <translation>La herramienta de descompresión ha terminado de forma inesperada.</translation>
    </message>
    <message>
        <source>The unpack tool ended with code %1.</source>
        <translation>La herramienta de descompresión ha terminado con el código %1.</translation>
    </message>
    <message>
        <source>Firmware Info:</source>
        <translation>Info del firmware:</translation>
    </message>
    <message>
        <source>Copying firmware package files to device storage...</source>
        <translation>Copiando los archivos del paquete de firmware en la memoria del instrumento...</translation>
    </message>
    <message>
        <source>The firmware package holds a link or an entry outside its folder: %1</source>
        <translation>El paquete de firmware contiene un enlace o una entrada fuera de su carpeta: %1</translation>
    </message>
    <message>
        <source>The firmware package files could not all be copied to the device storage.</source>
        <translation>No se han podido copiar todos los archivos del paquete de firmware en la memoria del instrumento.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateQorbsModuleAppletController</name>
    <message>
        <source>The firmware list is too large.</source>
        <translation>La lista de firmware es demasiado grande.</translation>
    </message>
    <message>
        <source>The firmware list names no firmware file.</source>
        <translation>La lista de firmware no menciona ningún archivo de firmware.</translation>
    </message>
    <message>
        <source>The firmware list does not name a firmware file.</source>
        <translation>La lista de firmware no menciona un archivo de firmware válido.</translation>
    </message>
    <message>
        <source>The firmware list cannot be read.</source>
        <translation>No se puede leer la lista de firmware.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ImageFileWriter</name>
    <message>
        <source>No file name was given for the picture.</source>
        <translation>No se ha indicado ningún nombre de archivo para la imagen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name; the picture was not saved.</source>
        <translation>&quot;%1&quot; no es un nombre de archivo sencillo; la imagen no se ha guardado.</translation>
    </message>
    <message>
        <source>No folder was given for the picture &quot;%1&quot;.</source>
        <translation>No se ha indicado ninguna carpeta para la imagen &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>There is no picture to save as &quot;%1&quot;.</source>
        <translation>No hay ninguna imagen que guardar como &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no known picture format.</source>
        <translation>&quot;%1&quot; no corresponde a ningún formato de imagen conocido.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInput</name>
    <message>
        <source>Load picture</source>
        <translation>Cargar imagen</translation>
    </message>
    <message>
        <source>Capture picture</source>
        <translation>Capturar imagen</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Do you really want to delete current customer?</source>
        <translation>¿Realmente desea eliminar el cliente actual?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Please fill in all required information before you add a new measurement location!</source>
        <translation>¡Rellene todos los datos obligatorios antes de añadir una nueva ubicación de medición!</translation>
    </message>
    <message>
        <source>The report has room for %1 characters per field.</source>
        <translation>El informe tiene espacio para %1 caracteres por campo.</translation>
    </message>
    <message>
        <source>Location %1 updated!</source>
        <translation>¡Ubicación %1 actualizada!</translation>
    </message>
    <message>
        <source>Location %1 added!</source>
        <translation>¡Ubicación %1 añadida!</translation>
    </message>
    <message>
        <source>Be sure that you have selected a customer!</source>
        <translation>¡Asegúrese de haber seleccionado un cliente!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current location?</source>
        <translation>¿Realmente desea sobrescribir la ubicación actual?</translation>
    </message>
    <message>
        <source>Apartment %1 in building %2 selected!</source>
        <extracomment>the arguments are the names of apartment and building</extracomment>
        <translation>¡Vivienda %1 del edificio %2 seleccionada!</translation>
    </message>
    <message>
        <source>Choose Measurement Location</source>
        <translation>Elegir ubicación de medición</translation>
    </message>
    <message>
        <source>Do you really want to delete current location?</source>
        <translation>¿Realmente desea eliminar la ubicación actual?</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInputInterface</name>
    <message>
        <source>The location could not be saved.</source>
        <translation>No se ha podido guardar la ubicación.</translation>
    </message>
    <message>
        <source>The changes to the location could not be saved.</source>
        <translation>No se han podido guardar los cambios de la ubicación.</translation>
    </message>
    <message>
        <source>The location could not be deleted.</source>
        <translation>No se ha podido eliminar la ubicación.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationLabels</name>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::M7250RemoteDisplay</name>
    <message>
        <source>Starting the remote display program …</source>
        <translation>Iniciando el programa de pantalla remota…</translation>
    </message>
    <message>
        <source>Connecting to the remote display program …</source>
        <translation>Conectando con el programa de pantalla remota…</translation>
    </message>
    <message>
        <source>No remote display program is set.</source>
        <translation>No hay ningún programa de pantalla remota configurado.</translation>
    </message>
    <message>
        <source>The remote display program &quot;%1&quot; was not found.</source>
        <translation>No se ha encontrado el programa de pantalla remota «%1».</translation>
    </message>
    <message>
        <source>The remote display program could not be started: %1</source>
        <translation>No se ha podido iniciar el programa de pantalla remota: %1</translation>
    </message>
    <message>
        <source>The remote display program does not answer.</source>
        <translation>El programa de pantalla remota no responde.</translation>
    </message>
    <message>
        <source>The remote display program has ended.</source>
        <translation>El programa de pantalla remota ha finalizado.</translation>
    </message>
    <message>
        <source>The connection to the remote display program was lost.</source>
        <translation>Se ha perdido la conexión con el programa de pantalla remota.</translation>
    </message>
    <message>
        <source>The image memory of the remote display could not be set up.</source>
        <translation>No se ha podido configurar la memoria de imagen de la pantalla remota.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementDataController</name>
    <message>
        <source>The measurement could not be saved: there is no database.</source>
        <translation>No se ha podido guardar la medición: no hay ninguna base de datos.</translation>
    </message>
    <message>
        <source>The measurement could not be saved: the database is not open.</source>
        <translation>No se ha podido guardar la medición: la base de datos no está abierta.</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database.</source>
        <translation>No se ha podido guardar la medición en la base de datos.</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: %1</source>
        <translation>No se ha podido guardar la medición en la base de datos: %1</translation>
    </message>
    <message>
        <source>The measurement could not be saved: the file %1 could not be copied into its folder (%2).</source>
        <translation>No se ha podido guardar la medición: no se ha podido copiar el archivo %1 en su carpeta (%2).</translation>
    </message>
    <message>
        <source>The measurement could not be deleted from the database.</source>
        <translation>No se ha podido eliminar la medición de la base de datos.</translation>
    </message>
    <message>
        <source>The measurement could not be saved: its report could not be prepared (%1).</source>
        <translation>No se ha podido guardar la medición: no se ha podido preparar su informe (%1).</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: the disk of the database is full.</source>
        <translation>No se ha podido guardar la medición en la base de datos: el disco de la base de datos está lleno.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementFiles</name>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>no se ha indicado ningún archivo</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementInput</name>
    <message>
        <source>Overview</source>
        <translation>Vista general</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Resultado de la prueba</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>superada</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>no superada</translation>
    </message>
    <message>
        <source>No measurement graphs available</source>
        <translation>No hay gráficos de medición disponibles</translation>
    </message>
    <message>
        <source>Add customer signature</source>
        <translation>Añadir firma del cliente</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagement</name>
    <message>
        <source>Measuring point</source>
        <translation>Punto de medición</translation>
    </message>
    <message>
        <source>Measuring point for new measurement selected!</source>
        <translation>¡Punto de medición seleccionado para la nueva medición!</translation>
    </message>
    <message>
        <source>Sign &amp; Share</source>
        <translation>Firmar &amp; compartir</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>Nombre de la ubicación</translation>
    </message>
    <message>
        <source>processing pending</source>
        <translation>procesamiento pendiente</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>en curso</translation>
    </message>
    <message>
        <source>processing finished</source>
        <translation>procesamiento finalizado</translation>
    </message>
    <message>
        <source>Measurement added to order!</source>
        <translation>¡Medición añadida a la orden!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Signature required but SharePage is not available</source>
        <translation>Se requiere firma, pero la página para compartir no está disponible</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Inicio automático</translation>
    </message>
    <message>
        <source>Please fill in valid customer information!</source>
        <translation>¡Introduzca datos de cliente válidos!</translation>
    </message>
    <message>
        <source>New customer added!</source>
        <translation>¡Nuevo cliente añadido!</translation>
    </message>
    <message>
        <source>Current customer updated!</source>
        <translation>¡Cliente actual actualizado!</translation>
    </message>
    <message>
        <source>Could not store the customer!</source>
        <translation>¡No se ha podido guardar el cliente!</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Ubicaciones</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Órdenes</translation>
    </message>
    <message>
        <source>Add order</source>
        <translation>Añadir orden</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Please fill in valid project location information!</source>
        <translation>¡Introduzca datos válidos de la ubicación del proyecto!</translation>
    </message>
    <message>
        <source>New project location added!</source>
        <translation>¡Nueva ubicación del proyecto añadida!</translation>
    </message>
    <message>
        <source>Current project location updated!</source>
        <translation>¡Ubicación del proyecto actual actualizada!</translation>
    </message>
    <message>
        <source>Could not store the project location!</source>
        <translation>¡No se ha podido guardar la ubicación del proyecto!</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Estancias</translation>
    </message>
    <message>
        <source>Please fill in valid measuring point information!</source>
        <translation>¡Introduzca datos válidos del punto de medición!</translation>
    </message>
    <message>
        <source>New measuring point added!</source>
        <translation>¡Nuevo punto de medición añadido!</translation>
    </message>
    <message>
        <source>Current measuring point updated!</source>
        <translation>¡Punto de medición actual actualizado!</translation>
    </message>
    <message>
        <source>Could not store the measuring point!</source>
        <translation>¡No se ha podido guardar el punto de medición!</translation>
    </message>
    <message>
        <source>Please fill in valid order information!</source>
        <translation>¡Introduzca datos válidos de la orden!</translation>
    </message>
    <message>
        <source>New order added!</source>
        <translation>¡Nueva orden añadida!</translation>
    </message>
    <message>
        <source>Current order updated!</source>
        <translation>¡Orden actual actualizada!</translation>
    </message>
    <message>
        <source>Could not store the order!</source>
        <translation>¡No se ha podido guardar la orden!</translation>
    </message>
    <message>
        <source>Selected rooms: %1, Selected inspections: %2</source>
        <translation>Estancias seleccionadas: %1, puntos de medición seleccionados: %2</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Available measurements: %1</source>
        <translation>Mediciones disponibles: %1</translation>
    </message>
    <message>
        <source>No measurement available</source>
        <translation>No hay ninguna medición disponible</translation>
    </message>
    <message>
        <source>failure</source>
        <translation>fallo</translation>
    </message>
    <message>
        <source>No customer selected. Add or select a customer first.</source>
        <translation>Ningún cliente seleccionado. Añada o seleccione primero un cliente.</translation>
    </message>
    <message>
        <source>No location selected. Add or select a location first.</source>
        <translation>Ninguna ubicación seleccionada. Añada o seleccione primero una ubicación.</translation>
    </message>
    <message>
        <source>Choose measuring points for current order: %1</source>
        <translation>Elegir puntos de medición para la orden actual: %1</translation>
    </message>
    <message>
        <source>Select measuring points for next measurement.</source>
        <translation>Seleccione los puntos de medición para la próxima medición.</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>medición</translation>
    </message>
    <message>
        <source>result</source>
        <translation>resultado</translation>
    </message>
    <message>
        <source>building</source>
        <translation>edificio</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>planta</translation>
    </message>
    <message>
        <source>measuring points</source>
        <translation>puntos de medición</translation>
    </message>
    <message>
        <source>Search orders</source>
        <translation>Buscar órdenes</translation>
    </message>
    <message>
        <source>Search locations</source>
        <translation>Buscar ubicaciones</translation>
    </message>
    <message>
        <source>Search rooms</source>
        <translation>Buscar estancias</translation>
    </message>
    <message>
        <source>measurement pending</source>
        <translation>medición pendiente</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Estancia</translation>
    </message>
    <message>
        <source>Please fill in valid room information!</source>
        <translation>¡Introduzca datos válidos de la estancia!</translation>
    </message>
    <message>
        <source>New room added!</source>
        <translation>¡Nueva estancia añadida!</translation>
    </message>
    <message>
        <source>Current room updated!</source>
        <translation>¡Estancia actual actualizada!</translation>
    </message>
    <message>
        <source>Could not store the room!</source>
        <translation>¡No se ha podido guardar la estancia!</translation>
    </message>
    <message>
        <source>Measuring points</source>
        <translation>Puntos de medición</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Do you want to delete current customer and all corresponding orders, locations, rooms and measuring points?</source>
        <translation>¿Desea eliminar el cliente actual y todas las órdenes, ubicaciones, estancias y puntos de medición correspondientes?</translation>
    </message>
    <message>
        <source>Selected location</source>
        <translation>Ubicación seleccionada</translation>
    </message>
    <message>
        <source>Do you want to delete current location and all corresponding rooms and measuring points?</source>
        <translation>¿Desea eliminar la ubicación actual y todas las estancias y puntos de medición correspondientes?</translation>
    </message>
    <message>
        <source>Do you want to delete current order and all corresponding references to locations, rooms and measuring points?</source>
        <translation>¿Desea eliminar la orden actual y todas las referencias correspondientes a ubicaciones, estancias y puntos de medición?</translation>
    </message>
    <message>
        <source>No room selected. Add or select a room first.</source>
        <translation>Ninguna estancia seleccionada. Añada o seleccione primero una estancia.</translation>
    </message>
    <message>
        <source>Available measuring points</source>
        <translation>Puntos de medición disponibles</translation>
    </message>
    <message>
        <source>Do you want to delete current measuring point?</source>
        <translation>¿Desea eliminar el punto de medición actual?</translation>
    </message>
    <message>
        <source>Projectmanagement description</source>
        <translation>Descripción de la gestión de proyectos</translation>
    </message>
    <message>
        <source>Project management description</source>
        <translation>Descripción de la gestión de proyectos</translation>
    </message>
    <message>
        <source>1. Create a new customer</source>
        <translation>1. Crear un nuevo cliente</translation>
    </message>
    <message>
        <source>Add a new customer</source>
        <translation>Añadir un nuevo cliente</translation>
    </message>
    <message>
        <source>2. Add locations/buildings to the customer</source>
        <translation>2. Añadir ubicaciones/edificios al cliente</translation>
    </message>
    <message>
        <source>Add rooms and measurement points to the location</source>
        <translation>Añadir estancias y puntos de medición a la ubicación</translation>
    </message>
    <message>
        <source>3. Create an order for the selected customer</source>
        <translation>3. Crear una orden para el cliente seleccionado</translation>
    </message>
    <message>
        <source>Select measurement points (all points can be selected using the &apos;Checkbox&apos; button</source>
        <translation>Seleccionar puntos de medición (todos los puntos se pueden seleccionar con el botón &apos;Casilla&apos;</translation>
    </message>
    <message>
        <source>Save the selection of measurement points using the &apos;Save&apos; button</source>
        <translation>Guardar la selección de puntos de medición con el botón &apos;Guardar&apos;</translation>
    </message>
    <message>
        <source>Create the order</source>
        <translation>Crear la orden</translation>
    </message>
    <message>
        <source>4. Start a Pyrovane R2/R2x measurement applet</source>
        <translation>4. Iniciar un applet de medición Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>5. Perform measurements</source>
        <translation>5. Realizar las mediciones</translation>
    </message>
    <message>
        <source>Select the customer in the pop-up</source>
        <translation>Seleccionar el cliente en la ventana emergente</translation>
    </message>
    <message>
        <source>Click on &apos;Orders&apos; and select the order just created</source>
        <translation>Hacer clic en &apos;Órdenes&apos; y seleccionar la orden recién creada</translation>
    </message>
    <message>
        <source>Select a measurement point and perform the measurement</source>
        <translation>Seleccionar un punto de medición y realizar la medición</translation>
    </message>
    <message>
        <source>6. Save and finalize the measurement</source>
        <translation>6. Guardar y finalizar la medición</translation>
    </message>
    <message>
        <source>Select the test result, add a comment or photo</source>
        <translation>Seleccionar el resultado de la prueba, añadir un comentario o una foto</translation>
    </message>
    <message>
        <source>Add the measurement to the project using &apos;Add&apos;</source>
        <translation>Añadir la medición al proyecto con &apos;Añadir&apos;</translation>
    </message>
    <message>
        <source>Save the measurement using &apos;Save&apos;</source>
        <translation>Guardar la medición con &apos;Guardar&apos;</translation>
    </message>
    <message>
        <source>Use &apos;Next&apos; to proceed to the next measurement at the next measurement point</source>
        <translation>Con &apos;Siguiente&apos;, pasar a la siguiente medición en el siguiente punto de medición</translation>
    </message>
    <message>
        <source>Finalize the order using &apos;Sign &amp; Share&apos; and share the measurements in a complete PDF measurement report</source>
        <translation>Finalizar la orden con &apos;Firmar &amp; compartir&apos; y compartir las mediciones en un informe de medición PDF completo</translation>
    </message>
    <message>
        <source>Add and edit customers, locations, rooms and measurement points</source>
        <translation>Añadir y editar clientes, ubicaciones, estancias y puntos de medición</translation>
    </message>
    <message>
        <source>Generate orders and then assign locations, rooms and the corresponding measuring points to an order</source>
        <translation>Crear órdenes y asignarles después ubicaciones, estancias y los puntos de medición correspondientes</translation>
    </message>
    <message>
        <source>Start the desired measurement applet</source>
        <translation>Iniciar el applet de medición deseado</translation>
    </message>
    <message>
        <source>Select the measurement point for the measurement in the upcoming popup after applet start</source>
        <translation>Tras iniciar el applet, seleccionar el punto de medición en la ventana emergente que aparece</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Error de exportación: </translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Error de exportación</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>Exportación finalizada correctamente</translation>
    </message>
    <message>
        <source>Exporting project data...</source>
        <translation>Exportando datos del proyecto...</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Edit customer</source>
        <translation>Editar cliente</translation>
    </message>
    <message>
        <source>Edit order</source>
        <translation>Editar orden</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <source>Edit location</source>
        <translation>Editar ubicación</translation>
    </message>
    <message>
        <source>Edit room</source>
        <translation>Editar estancia</translation>
    </message>
    <message>
        <source>Edit measuring point</source>
        <translation>Editar punto de medición</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>Detalles de la medición</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Do you want to store selection of measurement points to current order?</source>
        <translation>¿Desea guardar la selección de puntos de medición en la orden actual?</translation>
    </message>
    <message>
        <source>Do you want to clear selection of measurement points from current order?</source>
        <translation>¿Desea quitar la selección de puntos de medición de la orden actual?</translation>
    </message>
    <message>
        <source>Do you want to delete current room and all corresponding measuring points?</source>
        <translation>¿Desea eliminar la estancia actual y todos los puntos de medición correspondientes?</translation>
    </message>
    <message>
        <source>Order Report</source>
        <translation>Informe de la orden</translation>
    </message>
    <message>
        <source>No order selected</source>
        <translation>Ninguna orden seleccionada</translation>
    </message>
    <message>
        <source>No measurements available for export</source>
        <translation>No hay mediciones disponibles para exportar</translation>
    </message>
    <message>
        <source>Project information</source>
        <translation>Información del proyecto</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagementInterface</name>
    <message>
        <source>The order could not be saved.</source>
        <translation>No se ha podido guardar la orden.</translation>
    </message>
    <message>
        <source>The project location could not be saved.</source>
        <translation>No se ha podido guardar la ubicación del proyecto.</translation>
    </message>
    <message>
        <source>The room could not be saved.</source>
        <translation>No se ha podido guardar la estancia.</translation>
    </message>
    <message>
        <source>The measuring point could not be saved.</source>
        <translation>No se ha podido guardar el punto de medición.</translation>
    </message>
    <message>
        <source>The changes to the order could not be saved.</source>
        <translation>No se han podido guardar los cambios de la orden.</translation>
    </message>
    <message>
        <source>The changes to the project location could not be saved.</source>
        <translation>No se han podido guardar los cambios de la ubicación del proyecto.</translation>
    </message>
    <message>
        <source>The changes to the room could not be saved.</source>
        <translation>No se han podido guardar los cambios de la estancia.</translation>
    </message>
    <message>
        <source>The changes to the measuring point could not be saved.</source>
        <translation>No se han podido guardar los cambios del punto de medición.</translation>
    </message>
    <message>
        <source>The order could not be deleted.</source>
        <translation>No se ha podido eliminar la orden.</translation>
    </message>
    <message>
        <source>The project location could not be deleted.</source>
        <translation>No se ha podido eliminar la ubicación del proyecto.</translation>
    </message>
    <message>
        <source>The measuring point could not be deleted.</source>
        <translation>No se ha podido eliminar el punto de medición.</translation>
    </message>
    <message>
        <source>The room could not be deleted.</source>
        <translation>No se ha podido eliminar la estancia.</translation>
    </message>
    <message>
        <source>The project records could not be deleted.</source>
        <translation>No se han podido eliminar los datos del proyecto.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::QrCodeAppletController</name>
    <message>
        <source>No Restrictions</source>
        <translation>Sin restricciones</translation>
    </message>
    <message>
        <source>report</source>
        <translation>informe</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::RawDataView</name>
    <message>
        <source>Raw data</source>
        <translation>Datos sin procesar</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Sin datos</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ServiceSharePage</name>
    <message>
        <source>Device specific data</source>
        <translation>Datos del instrumento</translation>
    </message>
    <message>
        <source>Service reason</source>
        <translation>Motivo del servicio</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Solicitud de servicio</translation>
    </message>
    <message>
        <source>Service data</source>
        <translation>Datos de servicio</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SharePage</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Share all</source>
        <translation>Compartir todo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>New Measurement</source>
        <translation>Nueva medición</translation>
    </message>
    <message>
        <source>Maximum measurements</source>
        <translation>Máximo de mediciones</translation>
    </message>
    <message>
        <source>Maximum allowed number (%1) of stored measurements reached! Do you want to clear current stored measurements?</source>
        <translation>¡Se ha alcanzado el número máximo permitido (%1) de mediciones guardadas! ¿Desea borrar las mediciones guardadas actualmente?</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Do you really want to delete all measurements?</source>
        <translation>¿Realmente desea eliminar todas las mediciones?</translation>
    </message>
    <message>
        <source>report</source>
        <translation>informe</translation>
    </message>
    <message>
        <source>Ongoing measurement</source>
        <translation>Medición en curso</translation>
    </message>
    <message>
        <source>Do you really want to share unfinished measurement results?</source>
        <translation>¿Realmente desea compartir resultados de medición no finalizados?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Error de exportación: </translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement? Your current measurement has not yet been saved!</source>
        <translation>¿Realmente desea crear una nueva medición? ¡Su medición actual aún no se ha guardado!</translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement?</source>
        <translation>¿Realmente desea crear una nueva medición?</translation>
    </message>
    <message>
        <source>Exporting all measurements to PDF</source>
        <translation>Exportando todas las mediciones a PDF</translation>
    </message>
    <message>
        <source>Exporting current measurement to PDF</source>
        <translation>Exportando la medición actual a PDF</translation>
    </message>
    <message>
        <source>Exporting in format: </source>
        <translation>Exportando en formato: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>Exportación finalizada correctamente</translation>
    </message>
    <message>
        <source>Export progress: </source>
        <translation>Progreso de la exportación: </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>PDF-Name</source>
        <translation>Nombre del PDF</translation>
    </message>
    <message>
        <source>PDF export canceled</source>
        <translation>Exportación PDF cancelada</translation>
    </message>
    <message>
        <source>Type your preferred pdf filename without .pdf suffix</source>
        <translation>Escriba el nombre de archivo PDF que desee sin la extensión .pdf</translation>
    </message>
    <message>
        <source>The filename can&apos;t contain any of the following characters:</source>
        <translation>El nombre de archivo no puede contener ninguno de los siguientes caracteres:</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SignatureDialog</name>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>The picture could not be loaded.</source>
        <translation>No se ha podido cargar la imagen.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The signature could not be taken from the screen.</source>
        <translation>No se ha podido tomar la firma de la pantalla.</translation>
    </message>
    <message>
        <source>Please turn your device to landscape format to create a signature</source>
        <translation>Gire su dispositivo a formato horizontal para crear una firma</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SkarvethAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>report</source>
        <translation>informe</translation>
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
            <numerusform>%n byte recibido</numerusform>
            <numerusform>%n bytes recibidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Data packages received/requested: %1/%2</source>
        <translation>Paquetes de datos recibidos/solicitados: %1/%2</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <source> failed (ERROR: %1).</source>
        <translation> ha fallado (ERROR: %1).</translation>
    </message>
    <message>
        <source> succeed.</source>
        <translation> correcto.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TemperatureProfileAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>report</source>
        <translation>informe</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TightnessAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>report</source>
        <translation>informe</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TimePickerDialog</name>
    <message>
        <source>Set Time</source>
        <translation>Ajustar hora</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TimePickerItem</name>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::UnitChangeDialog</name>
    <message>
        <source>Change units</source>
        <translation>Cambiar unidades</translation>
    </message>
    <message>
        <source>Changing unit will reset measurement data.</source>
        <translation>Al cambiar la unidad se restablecen los datos de medición.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::WaterQualityAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>report</source>
        <translation>informe</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::WizardExpert</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
</context>
</TS>

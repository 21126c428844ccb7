<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Applet::About</name>
    <message>
        <source>Extended mode enabled!</source>
        <translation>Расширенный режим включён!</translation>
    </message>
    <message>
        <source>Project management mode enabled!</source>
        <translation>Режим управления проектами включён!</translation>
    </message>
    <message>
        <source>Extended mode disabled!
Wrong password!</source>
        <translation>Расширенный режим выключен!
Неверный пароль!</translation>
    </message>
    <message>
        <source>Extended mode disabled!</source>
        <translation>Расширенный режим выключен!</translation>
    </message>
    <message>
        <source>Unlock extended mode</source>
        <translation>Разблокировать расширенный режим</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Applet title</extracomment>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Авторские права</translation>
    </message>
    <message>
        <source>Imprint</source>
        <translation>Выходные данные</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Status Log</source>
        <translation>Журнал состояния</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Отказ от ответственности</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Благодарности</translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation>Лицензии третьих сторон</translation>
    </message>
</context>
<context>
    <name>Applet::AirFlow</name>
    <message>
        <source>Air Flow</source>
        <translation>Скорость потока</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Please enter valid shape dimensions before proceeding.</source>
        <translation>Перед продолжением введите допустимые размеры объекта измерения.</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Фаза измерения начата</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Фаза измерения завершена</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Во время фазы измерения произошла ошибка. Повторите попытку.</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Экспертный режим</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Объёмный расход</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Шаг 1: установка нулевой точки</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Нулевая точка</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Установите нулевую точку, пока на измерительный прибор не подано давление</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>Шаг 2: настройки измерения</translation>
    </message>
    <message>
        <source>Shape of test object</source>
        <translation>Форма объекта измерения</translation>
    </message>
    <message>
        <source>Diameter [mm]</source>
        <translation>Диаметр [mm]</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Длина [mm]</translation>
    </message>
    <message>
        <source>Width [mm]</source>
        <translation>Ширина [mm]</translation>
    </message>
    <message>
        <source>Cross section of test object [m²]</source>
        <translation>Сечение объекта измерения [m²]</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>Шаг 3: запуск измерения</translation>
    </message>
    <message>
        <source>Start air flow measurement</source>
        <translation>Запустить измерение потока</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>not defined</source>
        <translation>не задано</translation>
    </message>
    <message>
        <source>circular</source>
        <translation>круглое</translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation>прямоугольное</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Нет значения</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Недопустимое значение</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Дополнительная информация</translation>
    </message>
    <message>
        <source>Test shape</source>
        <translation>Форма объекта</translation>
    </message>
    <message>
        <source>Cross section</source>
        <translation>Сечение</translation>
    </message>
    <message>
        <source>Pitot factor</source>
        <translation>Коэффициент трубки Пито</translation>
    </message>
</context>
<context>
    <name>Applet::AirQuality</name>
    <message>
        <source>Indoor Air Quality</source>
        <translation>Качество воздуха в помещении</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Allow calibration</source>
        <translation>Разрешить калибровку</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Прогрев</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Place the sensor in fresh air</source>
        <translation>Поместите датчик на свежий воздух</translation>
    </message>
    <message>
        <source>Wait for some seconds</source>
        <translation>Подождите несколько секунд</translation>
    </message>
    <message>
        <source>Press the &quot;Start calibration&quot; button</source>
        <translation>Нажмите кнопку «Начать калибровку»</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Газ</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
</context>
<context>
    <name>Applet::AnodeTest</name>
    <message>
        <source>Anode test</source>
        <translation>Проверка анода</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Connection scheme</source>
        <translation>Схема подключения</translation>
    </message>
    <message>
        <source>Make sure the boiler is filled with water. This is the only way to perform an anode test</source>
        <translation>Убедитесь, что бойлер заполнен водой. Только так можно выполнить проверку анода</translation>
    </message>
    <message>
        <source>1. Disconnect the connection cable between the anode and the boiler from the connection point</source>
        <translation>1. Отсоедините соединительный кабель между анодом и бойлером от точки подключения</translation>
    </message>
    <message>
        <source>2. Clamp the red measuring cable to the anode</source>
        <translation>2. Подключите красный измерительный кабель к аноду</translation>
    </message>
    <message>
        <source>3. Clamp the black measuring cable to the boiler</source>
        <translation>3. Подключите чёрный измерительный кабель к бойлеру</translation>
    </message>
    <message>
        <source>Anode status display</source>
        <translation>Индикация состояния анода</translation>
    </message>
    <message>
        <source>Accept anode status</source>
        <translation>Принять состояние анода</translation>
    </message>
    <message>
        <source>Anode OK</source>
        <translation>Анод в порядке</translation>
    </message>
    <message>
        <source>Anode error</source>
        <translation>Анод неисправен</translation>
    </message>
</context>
<context>
    <name>Applet::AppletManager</name>
    <message>
        <source>Applet Manager</source>
        <extracomment>Applet title</extracomment>
        <translation>Управление приложениями</translation>
    </message>
</context>
<context>
    <name>Applet::BacterialLoad</name>
    <message>
        <source>Bacterial load</source>
        <translation>Бактериальная нагрузка</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Bacterial load display</source>
        <translation>Индикация бактериальной нагрузки</translation>
    </message>
    <message>
        <source>Switch bacterial load limit</source>
        <translation>Переключить предел бактериальной нагрузки</translation>
    </message>
    <message>
        <source>Custom command: (starts with &apos;Z_&apos; e.g.: &apos;Z_SV_104&apos;)</source>
        <translation>Своя команда: (начинается с &apos;Z_&apos;, напр.: &apos;Z_SV_104&apos;)</translation>
    </message>
    <message>
        <source>A command must start with &quot;Z_&quot;.</source>
        <translation>Команда должна начинаться с &quot;Z_&quot;.</translation>
    </message>
    <message>
        <source>A command may only contain printable ASCII characters.</source>
        <translation>Команда может содержать только печатные символы ASCII.</translation>
    </message>
    <message>
        <source>A command may have at most %1 characters.</source>
        <translation>Команда может содержать не более %1 символов.</translation>
    </message>
    <message>
        <source>Commands to the module are offered in service or admin mode only.</source>
        <translation>Команды модулю доступны только в сервисном режиме или режиме администратора.</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>предел</translation>
    </message>
</context>
<context>
    <name>Applet::ContactData</name>
    <message>
        <source>Contact data</source>
        <extracomment>Applet title</extracomment>
        <translation>Контактные данные</translation>
    </message>
    <message>
        <source>Contact data saved</source>
        <translation>Контактные данные сохранены</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Сервисная компания</translation>
    </message>
    <message>
        <source>Customer data</source>
        <translation>Данные клиента</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>Импорт/экспорт базы данных</translation>
    </message>
</context>
<context>
    <name>Applet::CustomerDbSkarvethApplet</name>
    <message>
        <source>SkarVeth customer database</source>
        <translation>База клиентов SkarVeth</translation>
    </message>
    <message>
        <source>%1 customers exported</source>
        <translation>Экспортировано клиентов: %1</translation>
    </message>
    <message>
        <source>Customer database</source>
        <translation>База клиентов</translation>
    </message>
    <message>
        <source>Select customer from list</source>
        <translation>Выбрать клиента из списка</translation>
    </message>
    <message>
        <source>The drive %1 has no memory folder. &quot;New database&quot; creates it there.</source>
        <translation>На диске %1 нет папки памяти. «Новая база данных» создаст её там.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Do you want to add new database entry?</source>
        <translation>Добавить новую запись в базу данных?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Do you want to edit current database entry?</source>
        <translation>Изменить текущую запись базы данных?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Do you want to save new database entry?</source>
        <translation>Сохранить новую запись базы данных?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Do you want to overwrite current database entry?</source>
        <translation>Перезаписать текущую запись базы данных?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Do you want to delete current database entry?</source>
        <translation>Удалить текущую запись базы данных?</translation>
    </message>
    <message>
        <source>New database</source>
        <translation>Новая база данных</translation>
    </message>
    <message>
        <source>Du you want to create a new database on devices SD-card? All data will be deleted!</source>
        <translation>Создать новую базу данных на SD-карте прибора? Все данные будут удалены!</translation>
    </message>
    <message>
        <source>Customer export</source>
        <translation>Экспорт клиентов</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>№ установки</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>№ клиента</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Улица</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>Дом</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Город</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Факс</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Веб</translation>
    </message>
    <message>
        <source>Select input field assignment for device database</source>
        <translation>Выберите назначение полей ввода для базы данных прибора</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Do you want to replace the customer database on %1 by the marked customers? The previous database is kept as %2.</source>
        <translation>Заменить базу клиентов на %1 отмеченными клиентами? Прежняя база данных сохранится как %2.</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>Память измерительного прибора не подключена.</translation>
    </message>
</context>
<context>
    <name>Applet::DataConsole</name>
    <message>
        <source>Data Console</source>
        <extracomment>Applet title, do not translate</extracomment>
        <translation>Консоль данных</translation>
    </message>
</context>
<context>
    <name>Applet::DataConsoleApplet</name>
    <message>
        <source>Received serial data</source>
        <translation>Полученные последовательные данные</translation>
    </message>
    <message>
        <source>Copied log to clipboard</source>
        <translation>Журнал скопирован в буфер обмена</translation>
    </message>
    <message>
        <source>Detail log</source>
        <translation>Подробный журнал</translation>
    </message>
    <message>
        <source>Input controls</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Data to send</source>
        <translation>Данные для отправки</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Commands to send</source>
        <translation>Команды для отправки</translation>
    </message>
    <message>
        <source>Choose command to send</source>
        <translation>Выберите команду для отправки</translation>
    </message>
    <message>
        <source>Automatic send time [ms]</source>
        <translation>Интервал автоотправки [ms]</translation>
    </message>
    <message>
        <source>Send automatic active</source>
        <translation>Автоотправка активна</translation>
    </message>
    <message numerus="yes">
        <source>millisecond(s)</source>
        <translation>
            <numerusform>миллисекунда</numerusform>
            <numerusform>миллисекунды</numerusform>
            <numerusform>миллисекунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Applet::DataLogger</name>
    <message>
        <source>Reading description</source>
        <translation>Чтение описания</translation>
    </message>
    <message>
        <source>Reading measurement values</source>
        <translation>Чтение измеренных значений</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Чтение</translation>
    </message>
    <message>
        <source>Visualizing data</source>
        <translation>Отображение данных</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Log file import aborted</source>
        <translation>Импорт файла журнала прерван</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Регистратор данных</translation>
    </message>
    <message>
        <source>Show log info</source>
        <translation>Показать сведения о записи</translation>
    </message>
    <message>
        <source>Select file directly</source>
        <translation>Выбрать файл напрямую</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Storing logging process</source>
        <translation>Сохранение процесса регистрации</translation>
    </message>
    <message>
        <source>Storing part %1</source>
        <translation>Сохранение части %1</translation>
    </message>
    <message>
        <source>Storing successful</source>
        <translation>Сохранение выполнено</translation>
    </message>
    <message>
        <source>Logging process exists already</source>
        <translation>Процесс регистрации уже существует</translation>
    </message>
    <message>
        <source>Cannot read logging process</source>
        <translation>Не удаётся прочитать процесс регистрации</translation>
    </message>
    <message>
        <source>Cannot create local logging process</source>
        <translation>Не удаётся создать локальный процесс регистрации</translation>
    </message>
    <message>
        <source>Export logging process aborted</source>
        <translation>Экспорт процесса регистрации прерван</translation>
    </message>
    <message>
        <source>Exporting log as CSV</source>
        <translation>Экспорт записи в CSV</translation>
    </message>
    <message>
        <source>CSV export succesful</source>
        <translation>Экспорт в CSV выполнен</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Storage path:</source>
        <translation>Путь сохранения:</translation>
    </message>
    <message>
        <source>No storage detected</source>
        <translation>Память не обнаружена</translation>
    </message>
    <message>
        <source>Storage capacity: %1</source>
        <translation>Ёмкость памяти: %1</translation>
    </message>
    <message>
        <source>%1 % free</source>
        <translation>Свободно %1 %</translation>
    </message>
    <message>
        <source>Select logging process</source>
        <translation>Выберите процесс регистрации</translation>
    </message>
    <message>
        <source>Storage management</source>
        <translation>Управление памятью</translation>
    </message>
    <message>
        <source>Log info</source>
        <translation>Сведения о записи</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Use local drive</source>
        <translation>Использовать локальный диск</translation>
    </message>
    <message>
        <source>Please choose a log file</source>
        <translation>Выберите файл журнала</translation>
    </message>
    <message>
        <source>Log files (*.xml *.XML)</source>
        <translation>Файлы журнала (*.xml *.XML)</translation>
    </message>
    <message>
        <source>Log file selected</source>
        <translation>Файл журнала выбран</translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation>Режим памяти</translation>
    </message>
    <message>
        <source>QORBs interface</source>
        <translation>Интерфейс QORBs</translation>
    </message>
    <message>
        <source>Skarveth SD card</source>
        <translation>SD-карта Skarveth</translation>
    </message>
    <message>
        <source>Local drive</source>
        <translation>Локальный диск</translation>
    </message>
    <message>
        <source>Loading logging processes%1</source>
        <translation>Загрузка процессов регистрации%1</translation>
    </message>
    <message>
        <source>Enter date for search</source>
        <translation>Введите дату для поиска</translation>
    </message>
    <message>
        <source>Store logging process</source>
        <translation>Сохранить процесс регистрации</translation>
    </message>
    <message>
        <source>Do you want to store current selected logging process on harddisk?</source>
        <translation>Сохранить выбранный процесс регистрации на жёсткий диск?</translation>
    </message>
    <message>
        <source>Remove logging process</source>
        <translation>Удалить процесс регистрации</translation>
    </message>
    <message>
        <source>Do you want to remove selected logging process?</source>
        <translation>Удалить выбранный процесс регистрации?</translation>
    </message>
    <message>
        <source>No logging process selected</source>
        <translation>Процесс регистрации не выбран</translation>
    </message>
    <message>
        <source>Cannot write logging process</source>
        <translation>Не удаётся записать процесс регистрации</translation>
    </message>
    <message>
        <source>Log meta data</source>
        <translation>Метаданные записи</translation>
    </message>
    <message>
        <source>Log duration [hh:mm:ss]</source>
        <translation>Длительность записи [hh:mm:ss]</translation>
    </message>
    <message>
        <source>Log interval [mm:ss]</source>
        <translation>Интервал записи [mm:ss]</translation>
    </message>
    <message>
        <source>Log start time</source>
        <translation>Время начала записи</translation>
    </message>
    <message>
        <source>Log end time</source>
        <translation>Время окончания записи</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>%n файла</numerusform>
            <numerusform>%n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>С %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>по %1</translation>
    </message>
    <message>
        <source>The log interval of the file (%1 s) is not valid; the chart shows the values %2 s apart.</source>
        <translation>Интервал записи в файле (%1 s) недопустим; график показывает значения с шагом %2 s.</translation>
    </message>
</context>
<context>
    <name>Applet::DataLoggerConfig</name>
    <message>
        <source>Data Logger Config</source>
        <translation>Конфигурация логгера</translation>
    </message>
    <message>
        <source>Edit logger configuration for %1</source>
        <translation>Изменить конфигурацию логгера для %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Maxmum amount of configurations for %1 reached!</source>
        <translation>Достигнуто максимальное число конфигураций для %1!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Конфигурация сохранена</translation>
    </message>
    <message>
        <source>The configuration could not be saved.</source>
        <translation>Не удалось сохранить конфигурацию.</translation>
    </message>
    <message>
        <source>The configuration could not be removed.</source>
        <translation>Не удалось удалить конфигурацию.</translation>
    </message>
    <message>
        <source>Do you want to add a new configuration for current selected %1?</source>
        <translation>Добавить новую конфигурацию для выбранного %1?</translation>
    </message>
    <message>
        <source>Do you want to remove current configuration?</source>
        <translation>Удалить текущую конфигурацию?</translation>
    </message>
    <message>
        <source>Do you want to save current configuration changes?</source>
        <translation>Сохранить изменения текущей конфигурации?</translation>
    </message>
    <message>
        <source>Do you want to discard current configuration changes? Configuration changes will not be saved!</source>
        <translation>Отменить изменения текущей конфигурации? Изменения не будут сохранены!</translation>
    </message>
    <message>
        <source>Datalogger configuration</source>
        <translation>Конфигурация логгера</translation>
    </message>
    <message>
        <source>Select logger configuration</source>
        <translation>Выберите конфигурацию логгера</translation>
    </message>
    <message>
        <source>Current selected QORBs sens information</source>
        <translation>Сведения о выбранном QORBs sens</translation>
    </message>
    <message>
        <source>Add configuration</source>
        <translation>Добавить конфигурацию</translation>
    </message>
    <message>
        <source>Edit configuration</source>
        <translation>Изменить конфигурацию</translation>
    </message>
    <message>
        <source>Remove configuration</source>
        <translation>Удалить конфигурацию</translation>
    </message>
    <message>
        <source>Select QORBs sens</source>
        <translation>Выберите QORBs sens</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Имя профиля</translation>
    </message>
    <message>
        <source>Selected QORBs sens</source>
        <translation>Выбранный QORBs sens</translation>
    </message>
</context>
<context>
    <name>Applet::DataViewSection</name>
    <message>
        <source>Hold</source>
        <translation>Удержание</translation>
    </message>
    <message>
        <source>Min / Max</source>
        <translation>Мин. / Макс.</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceDataView</name>
    <message>
        <source>Read more details...</source>
        <translation>Подробнее…</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceMemorySkarvethApplet</name>
    <message>
        <source>SkarVeth measurements</source>
        <translation>Измерения SkarVeth</translation>
    </message>
    <message>
        <source>Device memory</source>
        <translation>Память прибора</translation>
    </message>
    <message>
        <source>Import SkarVeth memory content</source>
        <translation>Импорт содержимого памяти SkarVeth</translation>
    </message>
    <message>
        <source>Device memory content</source>
        <translation>Содержимое памяти прибора</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory</source>
        <translation>Удалить память SkarVeth</translation>
    </message>
    <message>
        <source>Do you want to remove current selected SkarVeth memory from local hard disk?</source>
        <translation>Удалить выбранную память SkarVeth с локального жёсткого диска?</translation>
    </message>
    <message>
        <source>Please use a plain folder name without %1.</source>
        <translation>Используйте простое имя папки без %1.</translation>
    </message>
    <message>
        <source>To import SkarVeth memory content from your device storage to local hard drive enter a name for a new local entry or choose existing name to overwrite local SkarVeth content</source>
        <translation>Чтобы импортировать содержимое памяти SkarVeth из памяти прибора на локальный жёсткий диск, введите имя новой локальной записи или выберите существующее имя, чтобы перезаписать локальное содержимое SkarVeth</translation>
    </message>
    <message>
        <source>SkarVeth memory name</source>
        <translation>Имя памяти SkarVeth</translation>
    </message>
    <message>
        <source>Select existing names</source>
        <translation>Выбрать существующее имя</translation>
    </message>
    <message>
        <source>Choose skarveth memory storage</source>
        <translation>Выберите память SkarVeth</translation>
    </message>
    <message>
        <source>Reading contents from </source>
        <translation>Чтение содержимого из </translation>
    </message>
    <message>
        <source>No stored measurements in %1.</source>
        <translation>В %1 нет сохранённых измерений.</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory block</source>
        <translation>Удалить блок памяти SkarVeth</translation>
    </message>
    <message>
        <source>Do you want to remove selected SkarVeth memory block from %1?</source>
        <translation>Удалить выбранный блок памяти SkarVeth из %1?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a folder; it is not removed.</source>
        <translation>«%1» — ссылка, а не папка; она не удаляется.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Папка «%1» не существует.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be removed completely.</source>
        <translation>Не удалось полностью удалить папку «%1».</translation>
    </message>
    <message>
        <source>Skarveth device storage</source>
        <translation>Память прибора Skarveth</translation>
    </message>
    <message>
        <source>Please enter a name for the local copy.</source>
        <translation>Введите имя для локальной копии.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is no plain folder name: please use no %2 and no control characters.</source>
        <translation>Имя «%1» не является простым именем папки: не используйте %2 и управляющие символы.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; must not start or end with a space.</source>
        <translation>Имя «%1» не должно начинаться или заканчиваться пробелом.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no block folder of the memory.</source>
        <translation>«%1» не является папкой блока памяти.</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>Память измерительного прибора не подключена.</translation>
    </message>
    <message>
        <source>The data folder of the program is not known.</source>
        <translation>Папка данных программы неизвестна.</translation>
    </message>
    <message>
        <source>A copy is running already.</source>
        <translation>Копирование уже выполняется.</translation>
    </message>
    <message>
        <source>The memory could not be copied to &quot;%1&quot;, or it holds nothing to copy.</source>
        <translation>Не удалось скопировать память в «%1», или в ней нечего копировать.</translation>
    </message>
    <message>
        <source>The memory was copied to &quot;%1&quot;.</source>
        <translation>Память скопирована в «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no local copy.</source>
        <translation>«%1» не является локальной копией.</translation>
    </message>
    <message>
        <source>No memory is shown.</source>
        <translation>Память не отображается.</translation>
    </message>
    <message>
        <source>The measurement &quot;%1&quot; cannot be read.</source>
        <translation>Не удаётся прочитать измерение «%1».</translation>
    </message>
    <message>
        <source>The settling time &quot;%1&quot; of the measurement is not a time of minutes and seconds; it is not marked.</source>
        <translation>Время успокоения «%1» измерения не является временем в минутах и секундах; оно не отмечается.</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceSettingsCalibrationBeacon</name>
    <message>
        <source>Searching calibration beacon</source>
        <translation>Поиск калибровочного маяка</translation>
    </message>
    <message>
        <source>Calibration beacon detected</source>
        <translation>Калибровочный маяк обнаружен</translation>
    </message>
    <message>
        <source>Initialize uart connection</source>
        <translation>Инициализация подключения UART</translation>
    </message>
    <message>
        <source>Initialize calibration beacon</source>
        <translation>Инициализация калибровочного маяка</translation>
    </message>
    <message>
        <source>Transmit calibration data to devices</source>
        <translation>Передача данных калибровки на приборы</translation>
    </message>
    <message>
        <source>Stop data transmission</source>
        <translation>Остановка передачи данных</translation>
    </message>
    <message>
        <source>Error detected</source>
        <translation>Обнаружена ошибка</translation>
    </message>
    <message>
        <source>Close uart connection</source>
        <translation>Закрытие подключения UART</translation>
    </message>
    <message>
        <source>Calibration beacon for Dorvantix V1</source>
        <translation>Калибровочный маяк для Dorvantix V1</translation>
    </message>
    <message>
        <source>Sending identification data</source>
        <translation>Отправка идентификационных данных</translation>
    </message>
    <message>
        <source>Sending validation step %1 / %2</source>
        <translation>Отправка шага проверки %1 / %2</translation>
    </message>
    <message>
        <source>Remaining time %1 seconds</source>
        <translation>Осталось %1 с</translation>
    </message>
    <message>
        <source>Validation mode</source>
        <translation>Режим проверки</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Be sure that you filled in your calibration data correctly</source>
        <translation>Убедитесь, что данные калибровки введены правильно</translation>
    </message>
    <message>
        <source>Set the Dorvantix V1 into service mode for calibration via calibration beacon</source>
        <translation>Переведите Dorvantix V1 в сервисный режим для калибровки через калибровочный маяк</translation>
    </message>
    <message>
        <source>Activate scanning for calibration beacon on the devices</source>
        <translation>Включите на приборах поиск калибровочного маяка</translation>
    </message>
    <message>
        <source>Activate transmission of the former entered calibration data via calibration beacon</source>
        <translation>Включите передачу ранее введённых данных калибровки через калибровочный маяк</translation>
    </message>
    <message>
        <source>Validation wizard</source>
        <translation>Мастер проверки</translation>
    </message>
    <message>
        <source>Set the amount of steps for gas-, pressure- and temperature validation steps</source>
        <translation>Задайте число шагов проверки по газу, давлению и температуре</translation>
    </message>
    <message>
        <source>Fill the validation values table with your data e.g: gas values step 1 to 5 represent gas values in row 1 to 5</source>
        <translation>Заполните таблицу значений проверки своими данными, напр.: значения газа шагов 1–5 находятся в строках 1–5</translation>
    </message>
    <message>
        <source>Choose the configurations to send from the table</source>
        <translation>Выберите в таблице конфигурации для отправки</translation>
    </message>
    <message>
        <source>Activate the transmission and wait until the data from the table is transmitted</source>
        <translation>Включите передачу и подождите, пока данные таблицы будут переданы</translation>
    </message>
    <message>
        <source>Gas validation steps</source>
        <translation>Шаги проверки газа</translation>
    </message>
    <message>
        <source>Pressure validation steps</source>
        <translation>Шаги проверки давления</translation>
    </message>
    <message>
        <source>Temperature validation steps</source>
        <translation>Шаги проверки температуры</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Device validation data exported</source>
        <translation>Данные проверки прибора экспортированы</translation>
    </message>
    <message>
        <source>Device validation export failed</source>
        <translation>Ошибка экспорта данных проверки прибора</translation>
    </message>
    <message>
        <source>Calibration beacon</source>
        <translation>Калибровочный маяк</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceSettingsSkarvethApplet</name>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калибровать</translation>
    </message>
    <message>
        <source>SkarVeth service settings</source>
        <translation>Сервисные настройки SkarVeth</translation>
    </message>
    <message>
        <source>Entered service address exceeds max possible length!</source>
        <translation>Введённый сервисный адрес превышает максимально допустимую длину!</translation>
    </message>
    <message>
        <source>Entered service address has too much lines!</source>
        <translation>Введённый сервисный адрес содержит слишком много строк!</translation>
    </message>
    <message>
        <source>The service password key is not configured on this computer.</source>
        <translation>Ключ сервисного пароля на этом компьютере не настроен.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds before the next try.</source>
        <translation>Подождите %1 с до следующей попытки.</translation>
    </message>
    <message>
        <source>Enter valid user password</source>
        <translation>Введите действительный пароль пользователя</translation>
    </message>
    <message>
        <source>Enter valid service identification numbers</source>
        <translation>Введите действительные сервисные идентификационные номера</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Calibration settings</source>
        <translation>Настройки калибровки</translation>
    </message>
    <message>
        <source>Service address export successful</source>
        <translation>Сервисный адрес экспортирован</translation>
    </message>
    <message>
        <source>Service address export failed</source>
        <translation>Ошибка экспорта сервисного адреса</translation>
    </message>
    <message>
        <source>Service date export successful</source>
        <translation>Дата сервиса экспортирована</translation>
    </message>
    <message>
        <source>Service date export failed</source>
        <translation>Ошибка экспорта даты сервиса</translation>
    </message>
    <message>
        <source>Calibration settings export successful</source>
        <translation>Настройки калибровки экспортированы</translation>
    </message>
    <message>
        <source>Calibration settings export failed</source>
        <translation>Ошибка экспорта настроек калибровки</translation>
    </message>
    <message>
        <source>Service address</source>
        <translation>Сервисный адрес</translation>
    </message>
    <message>
        <source>Enter valid address for service point</source>
        <translation>Введите действительный адрес сервисного центра</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Device calibration</source>
        <translation>Калибровка прибора</translation>
    </message>
    <message>
        <source>Choose device type</source>
        <translation>Выберите тип прибора</translation>
    </message>
    <message>
        <source>Service place and date</source>
        <translation>Место и дата сервиса</translation>
    </message>
    <message>
        <source>User ID (initials)</source>
        <translation>ID пользователя (инициалы)</translation>
    </message>
    <message>
        <source>Change data</source>
        <translation>Изменить данные</translation>
    </message>
    <message>
        <source>Gas calibration</source>
        <translation>Калибровка газа</translation>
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
        <translation>CO высок.</translation>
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
        <translation>Калибровка давления</translation>
    </message>
    <message>
        <source>Temperature calibration</source>
        <translation>Калибровка температуры</translation>
    </message>
    <message>
        <source>SkarVeth device settings</source>
        <translation>Настройки прибора SkarVeth</translation>
    </message>
    <message>
        <source>A user fuel name must not contain &quot;;&quot;, &quot;$&quot; or a line break.</source>
        <translation>Имя пользовательского топлива не должно содержать &quot;;&quot;, &quot;$&quot; или перевод строки.</translation>
    </message>
    <message>
        <source>Entered printer address exceeds max possible length!</source>
        <translation>Введённый адрес для печати превышает максимально допустимую длину!</translation>
    </message>
    <message>
        <source>Entered printer address has too much lines!</source>
        <translation>Введённый адрес для печати содержит слишком много строк!</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Настройки прибора</translation>
    </message>
    <message>
        <source>Printer address export successful</source>
        <translation>Адрес для печати экспортирован</translation>
    </message>
    <message>
        <source>Printer address export failed</source>
        <translation>Ошибка экспорта адреса для печати</translation>
    </message>
    <message>
        <source>User fuels export successful</source>
        <translation>Пользовательские топлива экспортированы</translation>
    </message>
    <message>
        <source>User fuels export failed</source>
        <translation>Ошибка экспорта пользовательских топлив</translation>
    </message>
    <message>
        <source>Printer address</source>
        <translation>Адрес для печати</translation>
    </message>
    <message>
        <source>Enter valid address for printer output</source>
        <translation>Введите действительный адрес для распечатки</translation>
    </message>
    <message>
        <source>User fuels</source>
        <translation>Пользовательские топлива</translation>
    </message>
    <message>
        <source>Choose user fuel to modify</source>
        <translation>Выберите пользовательское топливо для изменения</translation>
    </message>
    <message>
        <source>User fuel name</source>
        <translation>Название пользовательского топлива</translation>
    </message>
    <message>
        <source>user fuel will be deleted</source>
        <translation>пользовательское топливо будет удалено</translation>
    </message>
    <message>
        <source>User fuel type</source>
        <translation>Тип пользовательского топлива</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Введите число</translation>
    </message>
    <message>
        <source>Exports cannot be stored in the program folder. Please choose another folder.</source>
        <translation>Экспорт нельзя сохранить в папке программы. Выберите другую папку.</translation>
    </message>
    <message>
        <source>Please check format: %1 lines with max %2 characters</source>
        <translation>Проверьте формат: %1 строк, не более %2 символов</translation>
    </message>
    <message>
        <source>The characters &quot;;&quot; and &quot;$&quot; cannot be sent to the device.</source>
        <translation>Символы &quot;;&quot; и &quot;$&quot; нельзя отправить на прибор.</translation>
    </message>
    <message>
        <source>Too many characters entered in line %1!</source>
        <translation>В строке %1 введено слишком много символов!</translation>
    </message>
    <message>
        <source>Please choose a location to store device setting</source>
        <translation>Выберите место для сохранения настройки прибора</translation>
    </message>
    <message>
        <source>New settings transmitted successfully</source>
        <translation>Новые настройки успешно переданы</translation>
    </message>
    <message>
        <source>Transmission failed, please try again!</source>
        <translation>Ошибка передачи, повторите попытку!</translation>
    </message>
    <message>
        <source>Connection to device lost. Please reconnect to device and try again!</source>
        <translation>Подключение к прибору потеряно. Подключитесь к прибору снова и повторите попытку!</translation>
    </message>
    <message>
        <source>Enter your service identification numbers and user password.
Service place number has 5 digits.
User id consists of your initial letters.</source>
        <translation>Введите сервисные идентификационные номера и пароль пользователя.
Номер сервисного центра состоит из 5 цифр.
ID пользователя — ваши инициалы.</translation>
    </message>
    <message>
        <source>PW (10 signs)</source>
        <translation>Пароль (10 знаков)</translation>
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
        <translation>Обновление прошивки%1</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Прошивка обновлена</translation>
    </message>
    <message>
        <source>The firmware transmission process has successfully finished!</source>
        <translation>Передача прошивки успешно завершена!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Отключите %1 от ПК, на котором работает эта программа</translation>
    </message>
    <message>
        <source>Shutdown and restart your %1 to finish firmware update on the device</source>
        <translation>Выключите и снова включите %1, чтобы завершить обновление прошивки на приборе</translation>
    </message>
    <message>
        <source>Make factory settings after the firmware update to activate the new features</source>
        <translation>После обновления прошивки выполните сброс до заводских настроек, чтобы активировать новые функции</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Во время обновления прошивки произошла ошибка</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Повторите попытку</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Ошибка подключения %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Ошибка подключения до начала обновления прошивки</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Повторите все действия с самого начала</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>%1 не найден.</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation>Убедитесь, что USB-кабель подключён к верхнему разъёму %1.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Используйте оригинальный USB-кабель (стального синего цвета).</translation>
    </message>
    <message>
        <source>If you want to select %1 storage manually click &quot;Ok&quot; else click &quot;Cancel&quot; and proceed with step 1.</source>
        <translation>Чтобы выбрать память %1 вручную, нажмите &quot;OK&quot;, иначе нажмите &quot;Отмена&quot; и перейдите к шагу 1.</translation>
    </message>
    <message>
        <source>Confirm the storage</source>
        <translation>Подтвердите память</translation>
    </message>
    <message>
        <source>The drive %1 does not look like the storage of your %2: it holds no &quot;MEMORY&quot; folder.</source>
        <translation>Диск %1 не похож на память вашего %2: на нём нет папки &quot;MEMORY&quot;.</translation>
    </message>
    <message>
        <source>Copy the firmware package onto this drive only if it is the storage of your %1. Click &quot;Ok&quot; to use it, &quot;Cancel&quot; to choose the storage yourself.</source>
        <translation>Копируйте пакет прошивки на этот диск, только если это память вашего %1. Нажмите &quot;OK&quot;, чтобы использовать его, или &quot;Отмена&quot;, чтобы выбрать память самостоятельно.</translation>
    </message>
    <message>
        <source>Please select %1 storage path</source>
        <translation>Выберите путь к памяти %1</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Файл прошивки выбран</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Шаг 1</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Подключите %1 к ПК</translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation>Включите %1</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Подключите %1 к ПК, на котором работает эта программа, кабелем USB Type-C</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Подождите несколько секунд, пока операционная система настроит подключённый %1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Шаг 2</translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation>Запустить обновление</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Выберите нужную версию прошивки</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Запустите обновление кнопкой &quot;Запустить обновление&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Please choose a firmware package file</source>
        <translation>Выберите файл пакета прошивки</translation>
    </message>
    <message>
        <source>Firmware package file selected</source>
        <translation>Файл пакета прошивки выбран</translation>
    </message>
    <message>
        <source>Firmware package selected</source>
        <translation>Пакет прошивки выбран</translation>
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
        <translation>Обновление прошивки%1</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Переведите %1 в режим обновления</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Подключите %1 к ПК</translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation>Выключите %1</translation>
    </message>
    <message>
        <source>Press and hold the menu/enter key of your %1</source>
        <translation>Нажмите и удерживайте клавишу меню/ввода на %1</translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press shortly the power key to start your %1 in update mode</source>
        <translation>Удерживая правую клавишу %1, кратко нажмите клавишу питания, чтобы запустить %1 в режиме обновления</translation>
    </message>
    <message>
        <source>When your %1 shows &quot;USB&quot; on the display you successfully started your %1 in update mode</source>
        <translation>Если на дисплее %1 отображается &quot;USB&quot;, %1 успешно запущен в режиме обновления</translation>
    </message>
    <message>
        <source>When your %1 does NOT show &quot;USB&quot; on display, please redo the steps above</source>
        <translation>Если на дисплее %1 НЕ отображается &quot;USB&quot;, повторите описанные выше шаги</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the bottom of the %1.</source>
        <translation>Убедитесь, что USB-кабель подключён к нижнему разъёму %1.</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using a MINI USB cable</source>
        <translation>Подключите %1 к ПК, на котором работает эта программа, кабелем MINI USB</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Подождите несколько секунд, пока операционная система настроит подключённый %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>%1 не найден.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Используйте оригинальный USB-кабель (стального синего цвета).</translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation>Повторите шаг 2.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Прошивка обновлена</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Обновление прошивки успешно завершено!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Отключите %1 от ПК, на котором работает эта программа</translation>
    </message>
    <message>
        <source>Please press the power key for more than three seconds to power off your %1</source>
        <translation>Удерживайте клавишу питания дольше трёх секунд, чтобы выключить %1</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Во время обновления прошивки произошла ошибка</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Повторите попытку</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Ошибка подключения %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Ошибка подключения до начала обновления прошивки</translation>
    </message>
    <message>
        <source>Please press power key for more than three seconds to power off your %1</source>
        <translation>Удерживайте клавишу питания дольше трёх секунд, чтобы выключить %1</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Повторите все действия с самого начала</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateM6150</name>
    <message>
        <source>Firmware Update SkarVeth</source>
        <translation>Обновление прошивки SkarVeth</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateQorbsDevice</name>
    <message>
        <source>%1QORBs®%2device</source>
        <translation>%1QORBs®%2прибор</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Подключите %1 к ПК</translation>
    </message>
    <message>
        <source>Use the QORBs QL23 Logger together with your %1</source>
        <translation>Используйте логгер QORBs QL23 вместе с %1</translation>
    </message>
    <message>
        <source>Make sure that the QORBs interface containing USB port is plugged in at the bottom of the %1.</source>
        <translation>Убедитесь, что интерфейс QORBs с USB-портом подключён к нижней части %1.</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Подключите %1 к ПК, на котором работает эта программа, кабелем USB Type-C</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Подождите несколько секунд, пока операционная система настроит подключённый %1</translation>
    </message>
    <message>
        <source>Firmware Update%1</source>
        <translation>Обновление прошивки%1</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Переведите %1 в режим обновления</translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation>Выключите %1</translation>
    </message>
    <message>
        <source>Press and hold the right key (enter key) of your %1</source>
        <translation>Нажмите и удерживайте правую клавишу (ввод) на %1</translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press the left key (back key) to start your %1 in update mode</source>
        <translation>Удерживая правую клавишу %1, нажмите левую клавишу (назад), чтобы запустить %1 в режиме обновления</translation>
    </message>
    <message>
        <source>When your %1 shows a white screen which doesn&apos;t change, you successfully started your %1 in update mode</source>
        <translation>Если %1 показывает неизменный белый экран, %1 успешно запущен в режиме обновления</translation>
    </message>
    <message>
        <source>When your %1 does NOT show a static white screen, please redo the steps above</source>
        <translation>Если %1 НЕ показывает неизменный белый экран, повторите описанные выше шаги</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>%1 не найден.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Используйте оригинальный USB-кабель (стального синего цвета).</translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation>Повторите шаг 2.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Прошивка обновлена</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Обновление прошивки успешно завершено!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Отключите %1 от ПК, на котором работает эта программа</translation>
    </message>
    <message>
        <source>Please press the left key (back key) for more than three seconds to power off your %1</source>
        <translation>Удерживайте левую клавишу (назад) дольше трёх секунд, чтобы выключить %1</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Во время обновления прошивки произошла ошибка</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Повторите попытку</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Ошибка подключения %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Ошибка подключения до начала обновления прошивки</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Повторите все действия с самого начала</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateQorbsModule</name>
    <message>
        <source>Firmware Update</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Файл прошивки выбран</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Please choose a firmware file first.</source>
        <translation>Сначала выберите файл прошивки.</translation>
    </message>
    <message>
        <source>Selected firmware version already installed.</source>
        <translation>Выбранная версия прошивки уже установлена.</translation>
    </message>
    <message>
        <source>Firmware update started!</source>
        <translation>Обновление прошивки запущено!</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Прошивка обновлена</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Обновление прошивки успешно завершено!</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Во время обновления прошивки произошла ошибка</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Firmware update timed out.</source>
        <translation>Превышено время ожидания обновления прошивки.</translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation>Выберите файл прошивки</translation>
    </message>
    <message>
        <source>Firmware files</source>
        <translation>Файлы прошивки</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Сведения о приборе</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>Connect to your QORBs module measurement device</source>
        <translation>Подключитесь к измерительному прибору с модулем QORBs</translation>
    </message>
    <message>
        <source>When connected, you will see detailed information about your connected device</source>
        <translation>После подключения здесь появятся подробные сведения о подключённом приборе</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Выберите нужную версию прошивки</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Запустите обновление кнопкой &quot;Запустить обновление&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Fetch new versions</source>
        <translation>Получить новые версии</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Загрузить из файла</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateTools</name>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Fetch new versions</source>
        <translation>Получить новые версии</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Загрузить из файла</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Шаг %1</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Файл прошивки выбран</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation>Запустить обновление</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>Выберите нужную версию прошивки</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>Запустите обновление кнопкой &quot;Запустить обновление&quot;</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation>Выберите файл прошивки</translation>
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
        <translation>Обновление прошивки%1
модуля BLE</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>Подключите %1 к ПК</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>Переведите %1 в режим обновления</translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation>Включите %1</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>Подключите %1 к ПК, на котором работает эта программа, кабелем USB Type-C</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>Подождите несколько секунд, пока операционная система настроит подключённый %1</translation>
    </message>
    <message>
        <source>Navigate to Menu Settings -&gt; Bluetooth-Smart %1</source>
        <translation>Откройте меню Настройки -&gt; Bluetooth-Smart %1</translation>
    </message>
    <message>
        <source>Activate menu point &quot;Bluetooth firmwareupdate&quot;</source>
        <translation>Активируйте пункт меню &quot;Bluetooth firmwareupdate&quot;</translation>
    </message>
    <message>
        <source>When your %1 shows a static screen with update information you can start over</source>
        <translation>Когда %1 покажет неизменный экран со сведениями об обновлении, можно продолжить</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>%1 не найден.</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation>Убедитесь, что USB-кабель подключён к верхнему разъёму %1.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Используйте оригинальный USB-кабель (стального синего цвета).</translation>
    </message>
    <message>
        <source>Please redo step 1.</source>
        <translation>Повторите шаг 1.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Прошивка обновлена</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Обновление прошивки успешно завершено!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>Отключите %1 от ПК, на котором работает эта программа</translation>
    </message>
    <message>
        <source>Toggle checkbox &quot;Bluetooth SMART active&quot; on your %1 and wait until &quot;FW-W&quot; is displayed</source>
        <translation>Переключите флажок &quot;Bluetooth SMART active&quot; на %1 и дождитесь появления &quot;FW-W&quot;</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Во время обновления прошивки произошла ошибка</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Повторите попытку</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>Ошибка подключения %1</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Ошибка подключения до начала обновления прошивки</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Повторите все действия с самого начала</translation>
    </message>
</context>
<context>
    <name>Applet::FourPaTest</name>
    <message>
        <source>4Pa Test</source>
        <translation>Тест 4 Pa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Экспертный режим</translation>
    </message>
    <message>
        <source>Step 1: Connect hoses</source>
        <translation>Шаг 1: подключение шлангов</translation>
    </message>
    <message>
        <source>Connect the capillary hoses to the QORBs sens</source>
        <translation>Подключите капиллярные шланги к QORBs sens</translation>
    </message>
    <message>
        <source>Blue hose on positive pressure connection</source>
        <translation>синий шланг — к штуцеру «+»</translation>
    </message>
    <message>
        <source>white hose on negative pressure connection</source>
        <translation>белый шланг — к штуцеру «−»</translation>
    </message>
    <message>
        <source>Step 2: Lay hoses</source>
        <translation>Шаг 2: прокладка шлангов</translation>
    </message>
    <message>
        <source>Lay the white capillary hose (negative) through the window seal or door rebate to the outside</source>
        <translation>Проложите белый капиллярный шланг (−) наружу через уплотнение окна или притвор двери</translation>
    </message>
    <message>
        <source>Leave the blue capillary tube in the installation room</source>
        <translation>Оставьте синий капиллярный шланг в помещении установки</translation>
    </message>
    <message>
        <source>Step 3: Set Zero point</source>
        <translation>Шаг 3: установка нулевой точки</translation>
    </message>
    <message>
        <source>Please set the zero point when the window / door is open</source>
        <translation>Установите нулевую точку при открытом окне / двери</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Нулевая точка</translation>
    </message>
    <message>
        <source>Step 4: Start measurement</source>
        <translation>Шаг 4: запуск измерения</translation>
    </message>
    <message>
        <source>Switch on the fireplace and exhaust air system (maximum output) and open the window / door</source>
        <translation>Включите теплогенератор и вытяжную вентиляцию (максимальная мощность) и откройте окно / дверь</translation>
    </message>
    <message>
        <source>Measurement procedure for 5 minutes</source>
        <translation>Ход измерения в течение 5 минут</translation>
    </message>
    <message>
        <source>30 seconds with the window / door open (= zero line)</source>
        <translation>30 секунд при открытом окне / двери (= нулевая линия)</translation>
    </message>
    <message>
        <source>30 seconds with the window / door closed</source>
        <translation>30 секунд при закрытом окне / двери</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Фаза измерения начата</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Фаза измерения завершена</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Во время фазы измерения произошла ошибка. Повторите попытку.</translation>
    </message>
    <message>
        <source>Measurement time reached</source>
        <translation>Время измерения истекло</translation>
    </message>
    <message>
        <source>Do you want to stop current measurement?</source>
        <translation>Остановить текущее измерение?</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Время измерения</translation>
    </message>
    <message>
        <source>Minimum pressure</source>
        <translation>Мин. давление</translation>
    </message>
    <message>
        <source>Maximum pressure</source>
        <translation>Макс. давление</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Нет значения</translation>
    </message>
</context>
<context>
    <name>Applet::GasLeakage</name>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>Поиск утечек газа</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Sensor overloaded</source>
        <translation>Датчик перегружен</translation>
    </message>
    <message>
        <source>Gas sensor is overloaded. For restarting the sensor, please do the following steps:</source>
        <translation>Газовый датчик перегружен. Для перезапуска датчика выполните следующие действия:</translation>
    </message>
    <message>
        <source>Take the sensor to fresh air and wait for some seconds.</source>
        <translation>Вынесите датчик на свежий воздух и подождите несколько секунд.</translation>
    </message>
    <message>
        <source>Press and release the &quot;Power&quot; button of your measurement device and wait for the sensor to restart.</source>
        <translation>Кратко нажмите кнопку &quot;Power&quot; измерительного прибора и дождитесь перезапуска датчика.</translation>
    </message>
    <message>
        <source>Warning: Pressing the &quot;Power&quot; button of your measurement device while your sensor is still exposed to gas can cause sensor damage.</source>
        <translation>Внимание: нажатие кнопки &quot;Power&quot; измерительного прибора, пока датчик ещё находится в газе, может повредить датчик.</translation>
    </message>
</context>
<context>
    <name>Applet::GenericData</name>
    <message>
        <source>Generic</source>
        <translation>Общие</translation>
    </message>
</context>
<context>
    <name>Applet::Humidity</name>
    <message>
        <source>Humidity</source>
        <translation>Влажность</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Нет значения</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Недопустимое значение</translation>
    </message>
</context>
<context>
    <name>Applet::HydraulicBalancing</name>
    <message>
        <source>Enter name of local SkarVeth memory (e.g. device serial)</source>
        <translation>Введите имя локальной памяти SkarVeth (напр. серийный номер прибора)</translation>
    </message>
    <message>
        <source>Hydraulic Balancing</source>
        <extracomment>Applet title</extracomment>
        <translation>Гидравлическая балансировка</translation>
    </message>
    <message>
        <source>Close the bypass on the measurement device by turning the wheel to the right</source>
        <translation>Закройте байпас на измерительном приборе, повернув колесо вправо</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Экспертный режим</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Фаза измерения начата</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Фаза измерения завершена</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Во время фазы измерения произошла ошибка. Повторите попытку.</translation>
    </message>
    <message>
        <source>Negative pressure difference</source>
        <translation>Отрицательный перепад давления</translation>
    </message>
    <message>
        <source>Have the measuring hoses been correctly connected to the system and measuring device?</source>
        <translation>Правильно ли подключены измерительные шланги к системе и к прибору?</translation>
    </message>
    <message>
        <source>Is the valve flowing correctly?</source>
        <translation>Правильное ли направление потока через клапан?</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Шаг 1</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>Настройки измерения</translation>
    </message>
    <message>
        <source>The valve catalogue holds sample values, not the manufacturers&apos; figures. Check the Kvs value against the data sheet of the valve.</source>
        <translation>Каталог клапанов содержит примерные значения, а не данные производителей. Сверьте значение Kvs с паспортом клапана.</translation>
    </message>
    <message>
        <source>Select valve manufacturer</source>
        <translation>Выберите производителя клапана</translation>
    </message>
    <message>
        <source>Select valve type</source>
        <translation>Выберите тип клапана</translation>
    </message>
    <message>
        <source>Select valve design</source>
        <translation>Выберите исполнение клапана</translation>
    </message>
    <message>
        <source>Kvs value for flow measurement</source>
        <extracomment>Kvs = flow factor. Don&apos;t change until absolutely sure.</extracomment>
        <translation>Значение Kvs для измерения расхода</translation>
    </message>
    <message>
        <source>Minimum differential pressure [kPa]</source>
        <translation>Мин. перепад давления [kPa]</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Шаг 2</translation>
    </message>
    <message>
        <source>Connect measurement device to system</source>
        <translation>Подключите прибор к системе</translation>
    </message>
    <message>
        <source>Connect measurement device with system you want to test</source>
        <translation>Подключите измерительный прибор к проверяемой системе</translation>
    </message>
    <message>
        <source>Step 3</source>
        <extracomment>Vent = Remove air from system</extracomment>
        <translation>Шаг 3</translation>
    </message>
    <message>
        <source>Vent the pressure system</source>
        <translation>Удалите воздух из системы</translation>
    </message>
    <message>
        <source>Open the bypass on the measurement device by turning the wheel to the left</source>
        <translation>Откройте байпас на измерительном приборе, повернув колесо влево</translation>
    </message>
    <message>
        <source>Wait until the connecting hoses are vented</source>
        <translation>Подождите, пока из соединительных шлангов выйдет воздух</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>Шаг 4</translation>
    </message>
    <message>
        <source>Set Zero Point</source>
        <translation>Установить нулевую точку</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Нулевая точка</translation>
    </message>
    <message>
        <source>Please set the zero point while bypass is opened</source>
        <translation>Установите нулевую точку при открытом байпасе</translation>
    </message>
    <message>
        <source>Step 5</source>
        <translation>Шаг 5</translation>
    </message>
    <message>
        <source>Close bypass on measurement device</source>
        <translation>Закройте байпас на приборе</translation>
    </message>
    <message>
        <source>Start the measurement</source>
        <translation>Запустите измерение</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Open all consumers</source>
        <translation>Откройте все потребители</translation>
    </message>
    <message>
        <source>Set the pump to proportional mode</source>
        <translation>Переведите насос в пропорциональный режим</translation>
    </message>
    <message>
        <source>Preset all valves to a theoretical pressure loss of 10 kPa</source>
        <translation>Предварительно настройте все клапаны на расчётную потерю давления 10 kPa</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Valve settings</source>
        <translation>Настройки клапана</translation>
    </message>
    <message>
        <source>Modify valve setting for correct flow measurement</source>
        <translation>Измените настройку клапана для правильного измерения расхода</translation>
    </message>
    <message>
        <source>Current valve setting</source>
        <translation>Текущая настройка клапана</translation>
    </message>
    <message>
        <source>Current Kv value from valve setting</source>
        <translation>Текущее значение Kv по настройке клапана</translation>
    </message>
    <message>
        <source>Start balancing by adjusting the flow of the valve</source>
        <translation>Начните балансировку, регулируя расход через клапан</translation>
    </message>
    <message>
        <source>Stop measurement when flow value is correct</source>
        <translation>Остановите измерение, когда расход будет правильным</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Расход</translation>
    </message>
    <message>
        <source>Valve adjustment results</source>
        <translation>Результаты настройки клапана</translation>
    </message>
    <message>
        <source>Enter results of valve adjustment</source>
        <translation>Введите результаты настройки клапана</translation>
    </message>
    <message>
        <source>Manual volume flow</source>
        <translation>Расход вручную</translation>
    </message>
    <message>
        <source>Enter volume flow in [m³/h]</source>
        <translation>Введите объёмный расход в [m³/h]</translation>
    </message>
    <message>
        <source>Kvs value not valid</source>
        <translation>Недопустимое значение Kvs</translation>
    </message>
    <message>
        <source>Please set a valid Kvs value before proceeding. Value must be greater than 0.</source>
        <translation>Перед продолжением задайте допустимое значение Kvs. Значение должно быть больше 0.</translation>
    </message>
    <message>
        <source>The valve catalogue could not be read: no valve can be chosen. Enter the Kvs value of the valve by hand.</source>
        <translation>Не удалось прочитать каталог клапанов: выбрать клапан невозможно. Введите значение Kvs клапана вручную.</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Не выбрано</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Нет значения</translation>
    </message>
    <message>
        <source>Valve description</source>
        <translation>Описание клапана</translation>
    </message>
    <message>
        <source>Manual flow value</source>
        <translation>Расход вручную</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Исполнение</translation>
    </message>
    <message>
        <source>Kvs value</source>
        <translation>Значение Kvs</translation>
    </message>
    <message>
        <source>Min diff. pressure</source>
        <translation>Мин. перепад давл.</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Настройка</translation>
    </message>
</context>
<context>
    <name>Applet::HygieneFlushing</name>
    <message>
        <source>Hygiene Flushing</source>
        <translation>Гигиеническая промывка</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Enter a number greater than 0</source>
        <translation>Введите число больше 0</translation>
    </message>
    <message>
        <source>Step 1: Measurement settings</source>
        <translation>Шаг 1: настройки измерения</translation>
    </message>
    <message>
        <source>Water line type</source>
        <translation>Тип водопровода</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Режим измерения</translation>
    </message>
    <message>
        <source>Maximum measurement volume [l]</source>
        <translation>Макс. объём измерения [l]</translation>
    </message>
    <message>
        <source>Maximum measurement duration [s]</source>
        <translation>Макс. длительность измерения [s]</translation>
    </message>
    <message>
        <source>Temperature range for constancy [K]</source>
        <translation>Диапазон температуры для постоянства [K]</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>Шаг 2: запуск измерения</translation>
    </message>
    <message>
        <source>Start hygiene flushing</source>
        <translation>Запустить гигиеническую промывку</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Экспертный режим</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>Объём измерения достигнут</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement volume has been reached</source>
        <translation>Измерение остановлено, так как достигнут заданный объём измерения</translation>
    </message>
    <message>
        <source>Measurement duration reached</source>
        <translation>Длительность измерения достигнута</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement duration has been reached</source>
        <translation>Измерение остановлено, так как достигнута заданная длительность измерения</translation>
    </message>
    <message>
        <source>Temperature constancy reached</source>
        <translation>Постоянство температуры достигнуто</translation>
    </message>
    <message>
        <source>Temperature constancy has been reached. Do you want to finish the measurement?</source>
        <translation>Постоянство температуры достигнуто. Завершить измерение?</translation>
    </message>
    <message>
        <source>Measurement is invalid because valid volume cannot be determinated</source>
        <translation>Измерение недействительно, так как не удаётся определить допустимый объём</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Объёмный расход</translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation>PWC (холодная питьевая вода)</translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation>PWH (горячая питьевая вода)</translation>
    </message>
    <message>
        <source>NPW (non-potable water)</source>
        <translation>NPW (непитьевая вода)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Объём</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Temperature constancy</source>
        <translation>Постоянство температуры</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Дополнительная информация</translation>
    </message>
    <message>
        <source>Maximum volume</source>
        <translation>Макс. объём</translation>
    </message>
    <message>
        <source>Maximum duration</source>
        <translation>Макс. длительность</translation>
    </message>
    <message>
        <source>Maximum temperature difference</source>
        <translation>Макс. разность температур</translation>
    </message>
</context>
<context>
    <name>Applet::LeakageRate</name>
    <message>
        <source>Leakage Rate Test</source>
        <translation>Проверка величины утечки</translation>
    </message>
    <message>
        <source>Start process</source>
        <translation>Запустить процесс</translation>
    </message>
    <message>
        <source>Confirm changes</source>
        <translation>Подтвердить изменения</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>Остановить измерение</translation>
    </message>
    <message>
        <source>Assume volume</source>
        <translation>Принять объём</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Отменить изменения</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>Прервать измерение</translation>
    </message>
    <message>
        <source>Restart measurement</source>
        <translation>Перезапустить измерение</translation>
    </message>
    <message>
        <source>Enter your reference volume</source>
        <translation>Введите эталонный объём</translation>
    </message>
    <message>
        <source>Change the line volume by removing the reference volume (carefully pull the syringe) and confirm</source>
        <translation>Измените объём трубопровода, отобрав эталонный объём (осторожно вытяните шприц), и подтвердите</translation>
    </message>
    <message>
        <source>Wait for compensation time</source>
        <translation>Дождитесь окончания времени выравнивания</translation>
    </message>
    <message>
        <source>Accept measurement or restart</source>
        <translation>Примите измерение или перезапустите его</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>For correct measurement a valid line volume is needed!</source>
        <translation>Для правильного измерения необходим допустимый объём трубопровода!</translation>
    </message>
    <message>
        <source>Stabilization phase started</source>
        <translation>Фаза стабилизации начата</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Фаза измерения начата</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Фаза измерения завершена</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>Во время фазы стабилизации произошла ошибка. Повторите попытку.</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Во время фазы измерения произошла ошибка. Повторите попытку.</translation>
    </message>
    <message>
        <source>Volume determination ended</source>
        <translation>Определение объёма завершено</translation>
    </message>
    <message>
        <source>Volume determination is not possible! Pressure difference is too low.</source>
        <translation>Определение объёма невозможно! Слишком малая разность давлений.</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Volume determination</source>
        <translation>Определение объёма</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Start pressure [hPa]</source>
        <translation>Начальное давление [hPa]</translation>
    </message>
    <message>
        <source>End pressure [hPa]</source>
        <translation>Конечное давление [hPa]</translation>
    </message>
    <message>
        <source>Determined gas line volume [l]</source>
        <translation>Определённый объём газопровода [l]</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Шаг 1: установка нулевой точки</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Нулевая точка</translation>
    </message>
    <message>
        <source>Open the impression valve on the measuring device before setting the zero point</source>
        <translation>Перед установкой нулевой точки откройте клапан давления на приборе</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Установите нулевую точку, пока на измерительный прибор не подано давление</translation>
    </message>
    <message>
        <source>Step 2: Apply test pressure</source>
        <translation>Шаг 2: подача испытательного давления</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>Выберите испытательную среду</translation>
    </message>
    <message>
        <source>Choose operating pressure from list</source>
        <translation>Выберите рабочее давление из списка</translation>
    </message>
    <message>
        <source>Test pressure [hPa]</source>
        <translation>Исп. давление [hPa]</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>Подключите измерительный прибор к проверяемой системе</translation>
    </message>
    <message>
        <source>Apply test pressure to system and start measurement</source>
        <translation>Подайте испытательное давление в систему и запустите измерение</translation>
    </message>
    <message>
        <source>Step 3: Volume determination</source>
        <translation>Шаг 3: определение объёма</translation>
    </message>
    <message>
        <source>Please choose between manual volume input or automatic volume determination of the gas line</source>
        <translation>Выберите ручной ввод объёма или автоматическое определение объёма газопровода</translation>
    </message>
    <message>
        <source>Manual volume input</source>
        <translation>Ручной ввод объёма</translation>
    </message>
    <message>
        <source>Automatic volume determination</source>
        <translation>Автоматическое определение объёма</translation>
    </message>
    <message>
        <source>Gas line volume [l]</source>
        <translation>Объём газопровода [l]</translation>
    </message>
    <message>
        <source>Reference volume [ml]</source>
        <translation>Эталонный объём [ml]</translation>
    </message>
    <message>
        <source>Step 4: Measurement settings</source>
        <translation>Шаг 4: настройки измерения</translation>
    </message>
    <message>
        <source>After automatic volume determination add the formerly removed reference volume again to the line volume (carefully push the syringe)</source>
        <translation>После автоматического определения объёма верните ранее отобранный эталонный объём в трубопровод (осторожно вдавите шприц)</translation>
    </message>
    <message>
        <source>Stabilization Time [min]</source>
        <translation>Время стабилизации [min]</translation>
    </message>
    <message>
        <source>Measurement Time [min]</source>
        <translation>Время измерения [min]</translation>
    </message>
    <message>
        <source>Reference operating pressure [hPa]</source>
        <translation>Опорное рабочее давление [hPa]</translation>
    </message>
    <message>
        <source>Step 5: Start measurement</source>
        <translation>Шаг 5: запуск измерения</translation>
    </message>
    <message>
        <source>Start leakage rate test</source>
        <translation>Запустить проверку утечки</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Preparation data</source>
        <translation>Данные подготовки</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Стабилизация</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Воздух</translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation>Природный газ</translation>
    </message>
    <message>
        <source>Unlimited usability</source>
        <translation>Полная пригодность к эксплуатации</translation>
    </message>
    <message>
        <source>Reduced usability (check system within 4 weeks)</source>
        <translation>Ограниченная пригодность (проверить систему в течение 4 недель)</translation>
    </message>
    <message>
        <source>No usability (system must be taken out of operation immediately)</source>
        <translation>Непригодно к эксплуатации (систему следует немедленно вывести из эксплуатации)</translation>
    </message>
    <message>
        <source>Start pressure</source>
        <translation>Начальное давление</translation>
    </message>
    <message>
        <source>No result</source>
        <translation>Нет результата</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>Конечное давление</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Дополнительная информация</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Испытательная среда</translation>
    </message>
    <message>
        <source>Reference operating pressure</source>
        <translation>Опорное рабочее давление</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>Время стабилизации</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Время измерения</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>Макс. время стабилизации</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>Макс. время измерения</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Нет значения</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Недопустимое значение</translation>
    </message>
</context>
<context>
    <name>Applet::LoadTest</name>
    <message>
        <source>Load Test</source>
        <translation>Испытание на прочность</translation>
    </message>
</context>
<context>
    <name>Applet::NormativePressureTests</name>
    <message>
        <source>Normative pressure tests</source>
        <translation>Нормативные испытания давлением</translation>
    </message>
    <message>
        <source>Pressure test preparations</source>
        <translation>Подготовка испытания давлением</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Enter a valid test pressure before starting.</source>
        <translation>Перед запуском введите допустимое испытательное давление.</translation>
    </message>
    <message>
        <source>Before continuing apply selected test pressure to pressure system!</source>
        <translation>Перед продолжением подайте выбранное испытательное давление в систему!</translation>
    </message>
    <message>
        <source>%1 preparations</source>
        <translation>Подготовка: %1</translation>
    </message>
    <message>
        <source>nominal size</source>
        <translation>условный диаметр</translation>
    </message>
    <message>
        <source>line material</source>
        <translation>материал трубопровода</translation>
    </message>
    <message>
        <source>pipelines</source>
        <translation>трубопроводы</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Выберите %1</translation>
    </message>
    <message>
        <source>Before removing the hoses, carefully release the pressure in the system</source>
        <translation>Перед отсоединением шлангов осторожно сбросьте давление в системе</translation>
    </message>
    <message>
        <source>Field of usage</source>
        <translation>Область применения</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Испытательная среда</translation>
    </message>
    <message>
        <source>Operating pressure</source>
        <translation>Рабочее давление</translation>
    </message>
    <message>
        <source>Select operating pressure</source>
        <translation>Выберите рабочее давление</translation>
    </message>
    <message>
        <source>Test pressure</source>
        <translation>Испытательное давление</translation>
    </message>
    <message>
        <source>Default is</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>enter valid value</source>
        <translation>введите допустимое значение</translation>
    </message>
    <message>
        <source>value valid</source>
        <translation>значение допустимо</translation>
    </message>
    <message>
        <source>Pressurize system with set test pressure: %1</source>
        <translation>Подайте в систему заданное испытательное давление: %1</translation>
    </message>
    <message>
        <source>Start measurement after applying test pressure</source>
        <translation>Запустите измерение после подачи испытательного давления</translation>
    </message>
    <message>
        <source>Select field of usage</source>
        <translation>Выберите область применения</translation>
    </message>
    <message>
        <source>Select pressure test for %1</source>
        <translation>Выберите испытание давлением для %1</translation>
    </message>
    <message>
        <source>Device status</source>
        <translation>Состояние прибора</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation>Природный газ</translation>
    </message>
    <message>
        <source>Drinking water dry</source>
        <translation>Питьевая вода, сухое испытание</translation>
    </message>
    <message>
        <source>Drinking water wet</source>
        <translation>Питьевая вода, мокрое испытание</translation>
    </message>
    <message>
        <source>Heating and cooling systems dry</source>
        <translation>Системы отопления и охлаждения, сухое испытание</translation>
    </message>
    <message>
        <source>Heating and cooling systems wet</source>
        <translation>Системы отопления и охлаждения, мокрое испытание</translation>
    </message>
    <message>
        <source>Water pipe dry</source>
        <translation>Водопровод, сухое испытание</translation>
    </message>
    <message>
        <source>Water pipe wet</source>
        <translation>Водопровод, мокрое испытание</translation>
    </message>
    <message>
        <source>LPG systems</source>
        <translation>Системы сжиженного газа</translation>
    </message>
    <message>
        <source>DVGW TRGI load test</source>
        <translation>DVGW TRGI: испытание на прочность</translation>
    </message>
    <message>
        <source>DVGW TRGI tightness test</source>
        <translation>DVGW TRGI: испытание на герметичность</translation>
    </message>
    <message>
        <source>SVGW-G2 pressure measurement</source>
        <translation>SVGW-G2: измерение давления</translation>
    </message>
    <message>
        <source>ÖVGW-G K63 tightness test</source>
        <translation>ÖVGW-G K63: испытание на герметичность</translation>
    </message>
    <message>
        <source>ZVSHK tightness test dry</source>
        <translation>ZVSHK: испытание на герметичность, сухое</translation>
    </message>
    <message>
        <source>ZVSHK load test dry</source>
        <translation>ZVSHK: испытание на прочность, сухое</translation>
    </message>
    <message>
        <source>SVGW tightness test</source>
        <translation>SVGW: испытание на герметичность</translation>
    </message>
    <message>
        <source>ZVSHK solidity test wet</source>
        <translation>ZVSHK: испытание на прочность, мокрое</translation>
    </message>
    <message>
        <source>ZVSHK tightness test wet</source>
        <translation>ZVSHK: испытание на герметичность, мокрое</translation>
    </message>
    <message>
        <source>SVGW solidity test</source>
        <translation>SVGW: испытание на прочность</translation>
    </message>
    <message>
        <source>SVGW end test</source>
        <translation>SVGW: заключительное испытание</translation>
    </message>
    <message>
        <source>BTGA tightness test dry</source>
        <translation>BTGA: испытание на герметичность, сухое</translation>
    </message>
    <message>
        <source>BTGA load test dry</source>
        <translation>BTGA: испытание на прочность, сухое</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test dry</source>
        <translation>DIN EN 1264-4: испытание на герметичность, сухое</translation>
    </message>
    <message>
        <source>Suissetec tightness test</source>
        <translation>Suissetec: испытание на герметичность</translation>
    </message>
    <message>
        <source>Suissetec solidity test</source>
        <translation>Suissetec: испытание на прочность</translation>
    </message>
    <message>
        <source>BTGA load test wet</source>
        <translation>BTGA: испытание на прочность, мокрое</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test wet</source>
        <translation>DIN EN 1264-4: испытание на герметичность, мокрое</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 load test dry</source>
        <translation>ÖN B 2531:2019: испытание на прочность, сухое</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 tightness test dry</source>
        <translation>ÖN B 2531:2019: испытание на герметичность, сухое</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / ÖNorm EN 806-4:2010: испытание давлением, мокрое</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / EN 806-4:2010: испытание давлением, мокрое</translation>
    </message>
    <message>
        <source>DVFG-TRF solidity test</source>
        <translation>DVFG-TRF: испытание на прочность</translation>
    </message>
    <message>
        <source>DVFG-TRF tightness test</source>
        <translation>DVFG-TRF: испытание на герметичность</translation>
    </message>
    <message>
        <source>air</source>
        <translation>воздух</translation>
    </message>
    <message>
        <source>inert gas</source>
        <translation>инертный газ</translation>
    </message>
    <message>
        <source>water</source>
        <translation>вода</translation>
    </message>
    <message>
        <source>propane</source>
        <translation>пропан</translation>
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
        <translation>Сталь</translation>
    </message>
    <message>
        <source>PE</source>
        <translation>PE</translation>
    </message>
    <message>
        <source>Supply line per 1m³</source>
        <translation>Распределительный газопровод на 1 m³</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (10 min)</source>
        <translation>Ввод &lt; 0,4 m³ (10 min)</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (60 min)</source>
        <translation>Ввод &lt; 0,4 m³ (60 min)</translation>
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
        <translation>рабочее давление, макс. 6 bar</translation>
    </message>
    <message>
        <source>Metal, multilayer composite and PVC piping</source>
        <translation>Трубопроводы из металла, многослойных композитных труб и ПВХ</translation>
    </message>
    <message>
        <source>PP, PE, PE-X, PB pipelines (as well as combined metal and multilayer composite pipelines)</source>
        <translation>Трубопроводы из PP, PE, PE-X, PB (а также комбинированные из металла и многослойных композитных труб)</translation>
    </message>
    <message>
        <source>operating pressure</source>
        <translation>рабочее давление</translation>
    </message>
    <message>
        <source>1.3 x max. operating pressure</source>
        <translation>1,3 x макс. рабочее давление</translation>
    </message>
    <message>
        <source>Pipelines not buried</source>
        <translation>Трубопроводы не подземные</translation>
    </message>
    <message>
        <source>Pipelines partially or completely buried</source>
        <translation>Трубопроводы частично или полностью подземные</translation>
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
        <translation>Потеря давления</translation>
    </message>
</context>
<context>
    <name>Applet::Pressure</name>
    <message>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Нулевая точка</translation>
    </message>
</context>
<context>
    <name>Applet::ProjectManagementApplet</name>
    <message>
        <source>Project Management</source>
        <extracomment>Applet title</extracomment>
        <translation>Управление проектами</translation>
    </message>
</context>
<context>
    <name>Applet::Pyrovane</name>
    <message>
        <source>Water in device</source>
        <translation>Вода в приборе</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>В корпус измерительного прибора попала вода. Отправьте прибор на проверку ближайшему сервисному партнёру.</translation>
    </message>
    <message>
        <source>Pyrovane R2/R2x</source>
        <translation>Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Объёмный расход</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Нет значения</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Объём</translation>
    </message>
    <message>
        <source>Q-flow</source>
        <translation>Тепловой поток</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Время измерения</translation>
    </message>
    <message>
        <source>Temperature end</source>
        <translation>Конечная температура</translation>
    </message>
    <message>
        <source>Temperature start</source>
        <translation>Начальная температура</translation>
    </message>
</context>
<context>
    <name>Applet::QRCode</name>
    <message>
        <source>QR%1Code</source>
        <translation>QR%1код</translation>
    </message>
    <message>
        <source>QORBs®%1device</source>
        <translation>QORBs®%1прибор</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Сканер</translation>
    </message>
    <message>
        <source>The camera scanner could not be loaded. Please install the program again.</source>
        <translation>Не удалось загрузить сканер камеры. Переустановите программу.</translation>
    </message>
    <message>
        <source>Hold the QR code of the measuring instrument in front of the camera.</source>
        <translation>Поднесите QR-код измерительного прибора к камере.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Fill in your reason for the service request</source>
        <translation>Укажите причину запроса на обслуживание</translation>
    </message>
    <message>
        <source>Share the information as pdf file</source>
        <translation>Поделитесь сведениями в виде PDF-файла</translation>
    </message>
    <message>
        <source>Send the pdf file to your local service partner</source>
        <translation>Отправьте PDF-файл местному сервисному партнёру</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>QORBs®%1device is not supported by this applet. Please use our app &quot;Tamvorin pulse&quot; instead.</source>
        <translation>QORBs®%1приборы не поддерживаются этим приложением. Используйте вместо него наше приложение &quot;Tamvorin pulse&quot;.</translation>
    </message>
    <message>
        <source>SkarVeth measurement devices are not supported by this applet. Please use our app &quot;Tamvorin link&quot; instead.</source>
        <translation>Измерительные приборы SkarVeth не поддерживаются этим приложением. Используйте вместо него наше приложение &quot;Tamvorin link&quot;.</translation>
    </message>
    <message>
        <source>QR Code not compatible with this applet.</source>
        <translation>QR-код несовместим с этим приложением.</translation>
    </message>
    <message>
        <source>QR Code error</source>
        <translation>Ошибка QR-кода</translation>
    </message>
</context>
<context>
    <name>Applet::RemoteControl</name>
    <message>
        <source>Remote Control</source>
        <translation>Дистанционное управление</translation>
    </message>
</context>
<context>
    <name>Applet::Settings</name>
    <message>
        <source>Settings</source>
        <extracomment>Applet title</extracomment>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Service company values saved</source>
        <translation>Данные сервисной компании сохранены</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Сервисная компания</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>Импорт/экспорт базы данных</translation>
    </message>
    <message>
        <source>Logo size and format</source>
        <translation>Размер и формат логотипа</translation>
    </message>
    <message>
        <source>Max. size: 45 x 11 mm (auto scale for bigger logos)</source>
        <translation>Макс. размер: 45 x 11 mm (большие логотипы масштабируются автоматически)</translation>
    </message>
    <message>
        <source>Image formats: BMP, JPG, PNG</source>
        <translation>Форматы изображений: BMP, JPG, PNG</translation>
    </message>
    <message>
        <source>The signature could not be saved; the signature saved before stays.</source>
        <translation>Не удалось сохранить подпись; ранее сохранённая подпись остаётся.</translation>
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
        <translation>Данные</translation>
    </message>
    <message>
        <source>graph data</source>
        <translation>данные графика</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Сохранено как %1</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Data Console</source>
        <translation>Консоль данных</translation>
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
        <translation>Программа измерения</translation>
    </message>
</context>
<context>
    <name>Applet::Temperature</name>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>(T2 - T1)</source>
        <translation>(T2 - T1)</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Нет значения</translation>
    </message>
</context>
<context>
    <name>Applet::TemperatureProfile</name>
    <message>
        <source>Temperature profile</source>
        <translation>Температурный профиль</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>The Pyrovane R2/R2x should be rinsed again with cold water from the previous tapping point after EVERY PWH measurement</source>
        <translation>После КАЖДОГО измерения PWH Pyrovane R2/R2x следует снова промыть холодной водой из предыдущей точки водоразбора</translation>
    </message>
    <message>
        <source>Start conditions</source>
        <translation>Начальные условия</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>Держите Pyrovane R2/R2x вертикально под точкой водоразбора</translation>
    </message>
    <message>
        <source>Slightly turn on the cold water at the tapping point and press the &quot;Start PWC measurement&quot; button to start the measurement.</source>
        <translation>Слегка откройте холодную воду в точке водоразбора и нажмите кнопку «Начать измерение PWC», чтобы запустить измерение.</translation>
    </message>
    <message>
        <source>Alternatively, the power button on the Pyrovane R2/R2x can be used to start the measurement</source>
        <translation>Измерение также можно запустить кнопкой питания на Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Then turn on the cold water fully at the tapping point</source>
        <translation>Затем полностью откройте холодную воду в точке водоразбора</translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation>PWC (холодная питьевая вода)</translation>
    </message>
    <message>
        <source>Start PWH</source>
        <translation>Старт PWH</translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation>PWH (горячая питьевая вода)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>PWC measurement started</source>
        <translation>Измерение PWC запущено</translation>
    </message>
    <message>
        <source>PWH measurement started</source>
        <translation>Измерение PWH запущено</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Фаза измерения завершена</translation>
    </message>
    <message>
        <source>An error occured during cold water measurement. Please try again.</source>
        <translation>При измерении холодной воды произошла ошибка. Повторите попытку.</translation>
    </message>
    <message>
        <source>An error occured during hot water measurement. Please try again.</source>
        <translation>При измерении горячей воды произошла ошибка. Повторите попытку.</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>Объём измерения достигнут</translation>
    </message>
    <message>
        <source>5 liters have been reached</source>
        <translation>Достигнуто 5 литров</translation>
    </message>
    <message>
        <source>To start the PWH (hot water) measurement, slightly turn on the hot water and press the &quot;Start PWH measurement&quot; button</source>
        <translation>Чтобы начать измерение PWH (горячая вода), слегка откройте горячую воду и нажмите кнопку «Начать измерение PWH»</translation>
    </message>
    <message>
        <source>Alternatively, press the power button on the Pyrovane R2/R2x</source>
        <translation>Либо нажмите кнопку питания на Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Then turn on the hot water fully at the tapping point</source>
        <translation>Затем полностью откройте горячую воду в точке водоразбора</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>Осторожно: опасность ожога вытекающей водой</translation>
    </message>
    <message>
        <source>Press the &quot;Stop measurement&quot; button to end the measurement</source>
        <translation>Нажмите кнопку «Остановить измерение», чтобы завершить измерение</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Объёмный расход</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Cold water temperature</source>
        <translation>Температура холодной воды</translation>
    </message>
    <message>
        <source>Hot water temperature</source>
        <translation>Температура горячей воды</translation>
    </message>
    <message>
        <source>Temperature at %1 l</source>
        <translation>Температура при %1 l</translation>
    </message>
    <message>
        <source>Duration for %1 l</source>
        <translation>Длительность для %1 l</translation>
    </message>
    <message>
        <source>Temperature after 30s</source>
        <translation>Температура через 30 s</translation>
    </message>
</context>
<context>
    <name>Applet::ThermalDisinfection</name>
    <message>
        <source>Thermal disinfection</source>
        <translation>Термическая дезинфекция</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Step 1: Preparations</source>
        <translation>Шаг 1: подготовка</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>Держите Pyrovane R2/R2x вертикально под точкой водоразбора</translation>
    </message>
    <message>
        <source>Turn the water tap on hot</source>
        <translation>Переведите смеситель в положение «горячая»</translation>
    </message>
    <message>
        <source>Turn on the hot water and start the measurement</source>
        <translation>Откройте горячую воду и запустите измерение</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>Осторожно: опасность ожога вытекающей водой</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>Шаг 2: запуск измерения</translation>
    </message>
    <message>
        <source>Thermal disinfection requires a water temperature of 70 °C and a rinsing time of 3 minutes</source>
        <translation>Для термической дезинфекции нужна температура воды 70 °C и время промывки 3 минуты</translation>
    </message>
    <message>
        <source>Start thermal disinfection</source>
        <translation>Запустить термическую дезинфекцию</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Объёмный расход</translation>
    </message>
    <message>
        <source>Thermal disinfection complete</source>
        <translation>Термическая дезинфекция завершена</translation>
    </message>
    <message>
        <source>Thermal disinfection minimum duration has been reached. Do you want to finish the measurement?</source>
        <translation>Минимальная длительность термической дезинфекции достигнута. Завершить измерение?</translation>
    </message>
    <message>
        <source>Water in device</source>
        <translation>Вода в приборе</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>В корпус измерительного прибора попала вода. Отправьте прибор на проверку ближайшему сервисному партнёру.</translation>
    </message>
    <message>
        <source>Duration from</source>
        <translation>Длительность от</translation>
    </message>
</context>
<context>
    <name>Applet::Tightness</name>
    <message>
        <source>Stabilization phase started</source>
        <translation>Фаза стабилизации начата</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Фаза измерения начата</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Фаза измерения завершена</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>Во время фазы стабилизации произошла ошибка. Повторите попытку.</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Во время фазы измерения произошла ошибка. Повторите попытку.</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Экспертный режим</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <translation>
            <numerusform>минута</numerusform>
            <numerusform>минуты</numerusform>
            <numerusform>минут</numerusform>
        </translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Шаг 1: установка нулевой точки</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Нулевая точка</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Установите нулевую точку, пока на измерительный прибор не подано давление</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>Шаг 2: настройки измерения</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>Выберите испытательную среду</translation>
    </message>
    <message>
        <source>Select line volume</source>
        <translation>Выберите объём трубопровода</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>Время стабилизации</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Время измерения</translation>
    </message>
    <message>
        <source>Allowed Pressure Loss</source>
        <translation>Допустимая потеря давления</translation>
    </message>
    <message>
        <source>Step 3: Connect device to system</source>
        <translation>Шаг 3: подключение прибора к системе</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>Подключите измерительный прибор к проверяемой системе</translation>
    </message>
    <message>
        <source>Step 4: Pressurize</source>
        <translation>Шаг 4: подача давления</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Стабилизация</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Tightness Test</source>
        <translation>Испытание на герметичность</translation>
    </message>
    <message>
        <source>Select test object</source>
        <translation>Выберите объект испытания</translation>
    </message>
    <message>
        <source>Pressurize System and start measurement</source>
        <translation>Подайте давление в систему и запустите измерение</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Дополнительная информация</translation>
    </message>
    <message>
        <source>Drinking water pipe</source>
        <translation>Трубопровод питьевой воды</translation>
    </message>
    <message>
        <source>Heating pipe</source>
        <translation>Трубопровод отопления</translation>
    </message>
    <message>
        <source>Underfloor heating</source>
        <translation>Тёплый пол</translation>
    </message>
    <message>
        <source>Gas pipe</source>
        <translation>Газопровод</translation>
    </message>
    <message>
        <source>Oil pipe</source>
        <translation>Топливопровод</translation>
    </message>
    <message>
        <source>Sewage pipe</source>
        <translation>Канализация</translation>
    </message>
    <message>
        <source>Solar pipe</source>
        <translation>Солнечный контур</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Воздух</translation>
    </message>
    <message>
        <source>Inert gas</source>
        <translation>Инертный газ</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Вода</translation>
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
        <translation>Начальное давление</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>Конечное давление</translation>
    </message>
    <message>
        <source>Line volume</source>
        <translation>Объём трубопровода</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Нет значения</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>Макс. время стабилизации</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>Макс. время измерения</translation>
    </message>
    <message>
        <source>Test object</source>
        <translation>Объект испытания</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Испытательная среда</translation>
    </message>
</context>
<context>
    <name>Applet::Tutorial</name>
    <message>
        <source>Back to overview</source>
        <translation>Назад к обзору</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <extracomment>Applet title</extracomment>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Connect QORBs</source>
        <translation>Подключение QORBs</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>Смена единиц</translation>
    </message>
    <message>
        <source>Share data</source>
        <translation>Отправка данных</translation>
    </message>
    <message>
        <source>For switching on, press and hold down for two seconds the multi-purpose key of the QORBs device.</source>
        <translation>Для включения нажмите и удерживайте две секунды многофункциональную клавишу прибора QORBs.</translation>
    </message>
    <message>
        <source>The flashing blue LED indicates the search for a Bluetooth Smart connection.</source>
        <translation>Мигающий синий светодиод означает поиск подключения Bluetooth Smart.</translation>
    </message>
    <message>
        <source>Choose your type of measurement device.</source>
        <translation>Выберите тип измерительного прибора.</translation>
    </message>
    <message>
        <source>Start search for the device. The QORBs must be on while the search is running.</source>
        <translation>Запустите поиск прибора. Во время поиска QORBs должен быть включён.</translation>
    </message>
    <message>
        <source>Select the required QORBs. When the connection is established, the colour of the LED at the QORBs LED changes from blue to green.</source>
        <translation>Выберите нужный QORBs. После установки подключения цвет светодиода на QORBs меняется с синего на зелёный.</translation>
    </message>
    <message>
        <source>Start the required measurement applet.</source>
        <translation>Запустите нужное приложение измерения.</translation>
    </message>
    <message>
        <source>To change the unit, select the menu &quot;Change units&quot;.</source>
        <translation>Чтобы сменить единицу измерения, выберите меню &quot;Смена единиц&quot;.</translation>
    </message>
    <message>
        <source>Choose the required unit.</source>
        <translation>Выберите нужную единицу измерения.</translation>
    </message>
    <message>
        <source>When you finished your measurement, switch to the &quot;Share&quot; page of your applet to share your measurement data.</source>
        <translation>Завершив измерение, перейдите на страницу &quot;Поделиться&quot; приложения, чтобы отправить данные измерения.</translation>
    </message>
    <message>
        <source>On the &quot;Share&quot; page, you can open further sections to enter details of your company, your customer or the measurement location.</source>
        <translation>На странице &quot;Поделиться&quot; можно открыть дополнительные разделы и ввести сведения о вашей компании, клиенте или объекте.</translation>
    </message>
    <message>
        <source>In the section &quot;Service Company&quot;, you can enter details of your company, add your company&apos;s logo and your own signature.</source>
        <translation>В разделе &quot;Сервисная компания&quot; можно ввести сведения о вашей компании, добавить логотип компании и свою подпись.</translation>
    </message>
    <message>
        <source>In the sections &quot;Customer&quot; and &quot;Location&quot;, you can enter details of your customer and the measurement location.</source>
        <translation>В разделах &quot;Клиент&quot; и &quot;Объект&quot; можно ввести сведения о клиенте и объекте измерения.</translation>
    </message>
    <message>
        <source>In the section &quot;Measurement&quot;, you can add a comment, ask for a customer signature before the final export or add an additional photo to your measurement report.</source>
        <translation>В разделе &quot;Измерение&quot; можно добавить комментарий, запросить подпись клиента перед окончательным экспортом или добавить в отчёт об измерении дополнительное фото.</translation>
    </message>
    <message>
        <source>Finally, press the &quot;Share&quot; button to create and share your report.</source>
        <translation>В завершение нажмите кнопку &quot;Поделиться&quot;, чтобы создать отчёт и отправить его.</translation>
    </message>
</context>
<context>
    <name>Applet::WaterQuality</name>
    <message>
        <source>Water Quality</source>
        <extracomment>Applet title</extracomment>
        <translation>Качество воды</translation>
    </message>
    <message>
        <source>Untreated water</source>
        <translation>Необработанная вода</translation>
    </message>
    <message>
        <source>Softened water</source>
        <translation>Умягчённая вода</translation>
    </message>
    <message>
        <source>Demineralised water</source>
        <translation>Деминерализованная вода</translation>
    </message>
    <message>
        <source>pH increase</source>
        <translation>Повышение pH</translation>
    </message>
    <message>
        <source>Chemical additives</source>
        <translation>Химические добавки</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Calibrated PTS value approaches the valid limit. The pH measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Откалиброванное значение PTS приближается к допустимому пределу. Измерение pH может давать искажённые значения. Повторить калибровку?</translation>
    </message>
    <message>
        <source>Calibrated K-Factor low approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Откалиброванный нижний K-фактор приближается к допустимому пределу. Измерение EC может давать искажённые значения. Повторить калибровку?</translation>
    </message>
    <message>
        <source>Calibrated K-Factor high approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Откалиброванный верхний K-фактор приближается к допустимому пределу. Измерение EC может давать искажённые значения. Повторить калибровку?</translation>
    </message>
    <message>
        <source>PTS value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>Значение PTS вне диапазона! Датчик изношен или калибровка не удалась. Для надёжности откалибруйте прибор ещё раз.</translation>
    </message>
    <message>
        <source>K-Factor low is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>Нижний K-фактор вне диапазона! Датчик изношен или калибровка не удалась. Для надёжности откалибруйте прибор ещё раз.</translation>
    </message>
    <message>
        <source>K-Factor high value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>Значение верхнего K-фактора вне диапазона! Датчик изношен или калибровка не удалась. Для надёжности откалибруйте прибор ещё раз.</translation>
    </message>
    <message>
        <source>EC calibration value is completely outside the defined range! The measuring device must be reset to factory default. Please renew your calibration fluid before performing the next calibration after factory reset. If the error persists, the pH / EC sensor has been used up and must be replaced.</source>
        <translation>Калибровочное значение EC полностью вне заданного диапазона! Измерительный прибор необходимо сбросить до заводских настроек. После сброса замените калибровочную жидкость перед следующей калибровкой. Если ошибка сохраняется, датчик pH/EC изношен и подлежит замене.</translation>
    </message>
    <message>
        <source>calibration was not possible due to wrong calibration fluid. Please renew your calibration fluid before performing the next calibration. If the error persists, the pH/EC sensor has been used up and must be replaced.</source>
        <translation>калибровка невозможна из-за неправильной калибровочной жидкости. Замените калибровочную жидкость перед следующей калибровкой. Если ошибка сохраняется, датчик pH/EC изношен и подлежит замене.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>You cannot change operation mode! Calibration is in progress!</source>
        <translation>Невозможно сменить режим работы! Выполняется калибровка!</translation>
    </message>
    <message>
        <source>Calibration is not possible! Currently no %1 connected!</source>
        <translation>Калибровка невозможна! %1 не подключён!</translation>
    </message>
    <message>
        <source>You cannot change mode! Operation is in progress!</source>
        <translation>Невозможно сменить режим! Выполняется операция!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>%1 calibration ended with error! Try again.</source>
        <translation>Калибровка %1 завершилась с ошибкой! Повторите попытку.</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>допустимо</translation>
    </message>
    <message>
        <source>%1 calibration succesful!</source>
        <translation>Калибровка %1 выполнена!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>предупреждение</translation>
    </message>
    <message>
        <source>error</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>out of bounds</source>
        <translation>вне пределов</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Current %1:</source>
        <translation>Текущий %1:</translation>
    </message>
    <message>
        <source>EC calibration started</source>
        <translation>Калибровка EC запущена</translation>
    </message>
    <message>
        <source>PH calibration started</source>
        <translation>Калибровка pH запущена</translation>
    </message>
    <message>
        <source>EC calibration value stable</source>
        <translation>Калибровочное значение EC стабильно</translation>
    </message>
    <message>
        <source>PH calibration value stable</source>
        <translation>Калибровочное значение pH стабильно</translation>
    </message>
    <message>
        <source>EC calibration value unstable</source>
        <translation>Калибровочное значение EC нестабильно</translation>
    </message>
    <message>
        <source>PH calibration value unstable</source>
        <translation>Калибровочное значение pH нестабильно</translation>
    </message>
    <message>
        <source>For correct pH calibration calibrate now %1</source>
        <translation>Для правильной калибровки pH откалибруйте сейчас %1</translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation>Ошибка температуры</translation>
    </message>
    <message>
        <source>%1 calibration ended with temperature error! All following %1 measurements will be uncorrect. Try calibration again.</source>
        <translation>Калибровка %1 завершилась с ошибкой температуры! Все последующие измерения %1 будут неверными. Повторите калибровку.</translation>
    </message>
    <message>
        <source>Fluid error</source>
        <translation>Ошибка жидкости</translation>
    </message>
    <message>
        <source>Sensor used up, please replace the sensor head.</source>
        <translation>Датчик изношен, замените головку датчика.</translation>
    </message>
    <message>
        <source>%1 PTS error</source>
        <translation>%1: ошибка PTS</translation>
    </message>
    <message>
        <source>EC calibration ended</source>
        <translation>Калибровка EC завершена</translation>
    </message>
    <message>
        <source>pH calibration succesful</source>
        <translation>Калибровка pH выполнена</translation>
    </message>
    <message>
        <source>%1 not calibrated</source>
        <translation>%1 не откалиброван</translation>
    </message>
    <message>
        <source>Please calibrate your %1 first before you use it for measurements.</source>
        <translation>Откалибруйте %1, прежде чем использовать его для измерений.</translation>
    </message>
    <message>
        <source>Manual hardness input required</source>
        <translation>Требуется ручной ввод жёсткости</translation>
    </message>
    <message>
        <source>Unknown error. Please start measurement again.</source>
        <translation>Неизвестная ошибка. Запустите измерение заново.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Режим измерения</translation>
    </message>
    <message>
        <source>Calibration mode</source>
        <translation>Режим калибровки</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Экспертный режим</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Choose measurement mode</source>
        <translation>Выберите режим измерения</translation>
    </message>
    <message>
        <source>Choose calibration mode</source>
        <translation>Выберите режим калибровки</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Жёсткость</translation>
    </message>
    <message>
        <source>Step 1: Prepare fluids for %1 calibration</source>
        <translation>Шаг 1: подготовка жидкостей для калибровки %1</translation>
    </message>
    <message>
        <source>Shake bottles containing buffer solution and %1 calibration solution before every usage</source>
        <translation>Перед каждым использованием встряхивайте флаконы с буферным раствором и калибровочным раствором %1</translation>
    </message>
    <message>
        <source>Fill buffer and %1 calibration solution into the plastic beakers</source>
        <translation>Налейте буферный и калибровочный раствор %1 в пластиковые стаканы</translation>
    </message>
    <message>
        <source>Close the bottles immediately after filling</source>
        <translation>Сразу после наполнения закройте флаконы</translation>
    </message>
    <message>
        <source>For an exact %1 calibration, the probe must be conditioned in the %1 calibration solution for approx. 4 minutes. Then renew the %1 calibration solution for the %1 calibration</source>
        <translation>Для точной калибровки %1 зонд необходимо кондиционировать в калибровочном растворе %1 около 4 минут. Затем замените калибровочный раствор %1 для калибровки %1</translation>
    </message>
    <message>
        <source>Conditioning progress</source>
        <translation>Ход кондиционирования</translation>
    </message>
    <message>
        <source>Step 2: Clean %1 before %2 calibration</source>
        <translation>Шаг 2: очистка %1 перед калибровкой %2</translation>
    </message>
    <message>
        <source>Clean the probe carefully by dipping it several times in the cleaning liquid supplied and then dry the probe with a cloth</source>
        <translation>Тщательно очистите зонд, несколько раз окунув его в прилагаемую чистящую жидкость, затем вытрите зонд салфеткой</translation>
    </message>
    <message>
        <source>Step 3: Prepare %1 for %2 calibration</source>
        <translation>Шаг 3: подготовка %1 к калибровке %2</translation>
    </message>
    <message>
        <source>Place the probe holder on the supplied measuring cup</source>
        <translation>Установите держатель зонда на прилагаемый мерный стакан</translation>
    </message>
    <message>
        <source>Dip the probe in the %1 calibration solution</source>
        <translation>Погрузите зонд в калибровочный раствор %1</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before calibration by quickly shaking the probe</source>
        <translation>Перед калибровкой удалите пузырьки воздуха с зонда, быстро встряхнув его</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before calibration</source>
        <translation>перед калибровкой визуально осмотрите погружённый зонд через прозрачный стакан</translation>
    </message>
    <message>
        <source>Calibration progress</source>
        <translation>Ход калибровки</translation>
    </message>
    <message>
        <source>pH 10 calibration allowed</source>
        <translation>Калибровка pH 10 разрешена</translation>
    </message>
    <message>
        <source>Manual total hardness</source>
        <translation>Общая жёсткость вручную</translation>
    </message>
    <message>
        <source>Your selected water treatment is</source>
        <translation>Выбранная водоподготовка:</translation>
    </message>
    <message>
        <source>To determine the total hardness, a sample must be titrated.</source>
        <translation>Для определения общей жёсткости пробу необходимо оттитровать.</translation>
    </message>
    <message>
        <source>Rinse the test tube thoroughly with the water to be tested</source>
        <translation>Тщательно ополосните пробирку испытуемой водой</translation>
    </message>
    <message>
        <source>Fill the test tube up to the 5 ml mark</source>
        <translation>Наполните пробирку до отметки 5 ml</translation>
    </message>
    <message>
        <source>Add the titration solution drop by drop</source>
        <translation>Добавляйте титрующий раствор по каплям</translation>
    </message>
    <message>
        <source>The number of drops until the color changes corresponds to the total hardness in %1</source>
        <translation>Число капель до изменения цвета соответствует общей жёсткости в %1</translation>
    </message>
    <message>
        <source>Manual hardness %1</source>
        <translation>Жёсткость вручную %1</translation>
    </message>
    <message>
        <source>approaching limit</source>
        <translation>близко к пределу</translation>
    </message>
    <message>
        <source>not valid</source>
        <translation>недопустимо</translation>
    </message>
    <message>
        <source>Calibration values</source>
        <translation>Калибровочные значения</translation>
    </message>
    <message>
        <source>K-Factor low</source>
        <translation>Нижний K-фактор</translation>
    </message>
    <message>
        <source>K-Factor high</source>
        <translation>Верхний K-фактор</translation>
    </message>
    <message>
        <source>Percentage of Slope (PTS)</source>
        <translation>Крутизна в процентах (PTS)</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>Настройки измерения</translation>
    </message>
    <message>
        <source>TDS Factor</source>
        <translation>Коэффициент TDS</translation>
    </message>
    <message>
        <source>Reference Temperature [°C]</source>
        <translation>Опорная температура [°C]</translation>
    </message>
    <message>
        <source>Temperature Coefficient</source>
        <translation>Температурный коэффициент</translation>
    </message>
    <message>
        <source>Step 1: Clean %1 before %2 measurement</source>
        <translation>Шаг 1: очистка %1 перед измерением %2</translation>
    </message>
    <message>
        <source>For an exact EC measurement, the probe must be conditioned in the sample for approx. 4 minutes. Then renew the sample for the measurement</source>
        <translation>Для точного измерения EC зонд необходимо кондиционировать в пробе около 4 минут. Затем замените пробу для измерения</translation>
    </message>
    <message>
        <source>Step 2: Prepare %1 for %2 measurement</source>
        <translation>Шаг 2: подготовка %1 к измерению %2</translation>
    </message>
    <message>
        <source>Dip the probe in the sample</source>
        <translation>Погрузите зонд в пробу</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before measurement by quickly shaking the probe</source>
        <translation>Перед измерением удалите пузырьки воздуха с зонда, быстро встряхнув его</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before measurement</source>
        <translation>перед измерением визуально осмотрите погружённый зонд через прозрачный стакан</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Запустить измерение</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>Шаг 3: запуск измерения</translation>
    </message>
    <message>
        <source>Measurement duration will be 2 minutes: 1 minute EC, 1 minute pH</source>
        <translation>Длительность измерения — 2 минуты: 1 минута EC, 1 минута pH</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute EC</source>
        <translation>Длительность измерения — 1 минута EC</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute pH</source>
        <translation>Длительность измерения — 1 минута pH</translation>
    </message>
    <message>
        <source>Choose water treatment</source>
        <translation>Выберите водоподготовку</translation>
    </message>
    <message>
        <source>Measurement progress</source>
        <translation>Ход измерения</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Нет значения</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Недопустимое значение</translation>
    </message>
    <message>
        <source>Water hardness (manual)</source>
        <translation>Жёсткость воды (вручную)</translation>
    </message>
    <message>
        <source>Water Quality additional information</source>
        <translation>Качество воды: дополнительные сведения</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Время измерения</translation>
    </message>
    <message>
        <source>Water treatment</source>
        <translation>Водоподготовка</translation>
    </message>
    <message>
        <source>TDS factor</source>
        <translation>Коэффициент TDS</translation>
    </message>
    <message>
        <source>Temperature coefficient</source>
        <translation>Температурный коэффициент</translation>
    </message>
    <message>
        <source>Reference temperature</source>
        <translation>Опорная температура</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>QORBs®%1device</source>
        <translation>QORBs®%1прибор</translation>
    </message>
    <message>
        <source>QORBs®%1module</source>
        <translation>QORBs®%1модуль</translation>
    </message>
    <message>
        <source>Select your handle</source>
        <translation>Выберите ручной прибор</translation>
    </message>
    <message>
        <source>Choose your applet</source>
        <translation>Выберите приложение</translation>
    </message>
</context>
<context>
    <name>Form::DeviceCustomerDbEntry</name>
    <message>
        <source>Entry name</source>
        <translation>Имя записи</translation>
    </message>
    <message>
        <source>Sub tag 1</source>
        <translation>Подполе 1</translation>
    </message>
    <message>
        <source>Sub tag 2</source>
        <translation>Подполе 2</translation>
    </message>
    <message>
        <source>Sub tag 3</source>
        <translation>Подполе 3</translation>
    </message>
    <message>
        <source>Sub tag 4</source>
        <translation>Подполе 4</translation>
    </message>
    <message>
        <source>Sub tag 5</source>
        <translation>Подполе 5</translation>
    </message>
    <message>
        <source>Sub tag 6</source>
        <translation>Подполе 6</translation>
    </message>
    <message>
        <source>Sub tag 7</source>
        <translation>Подполе 7</translation>
    </message>
    <message>
        <source>The instrument does not allow &quot;;&quot;</source>
        <translation>Измерительный прибор не допускает &quot;;&quot;</translation>
    </message>
    <message>
        <source>The instrument does not allow line breaks</source>
        <translation>Измерительный прибор не допускает переводы строк</translation>
    </message>
    <message>
        <source>Selected database entry</source>
        <translation>Выбранная запись базы данных</translation>
    </message>
</context>
<context>
    <name>Form::Lsp</name>
    <message>
        <source>Functional test of limit switch</source>
        <translation>Проверка работы датчика предельного уровня</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Изделие</translation>
    </message>
    <message>
        <source>Select product</source>
        <translation>Выберите изделие</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Индивидуально</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Limit switch chain</source>
        <translation>Цепь датчиков предельного уровня</translation>
    </message>
    <message>
        <source>Limit switch chain yes / no</source>
        <translation>Цепь датчиков предельного уровня да / нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Setting dimension E in mm (in the tank)</source>
        <translation>Установочный размер E в mm (в резервуаре)</translation>
    </message>
    <message>
        <source>Control dimension Ye in mm (above the tank)</source>
        <translation>Контрольный размер Ye в mm (над резервуаром)</translation>
    </message>
    <message>
        <source>Setting dimensions</source>
        <translation>Установочные размеры</translation>
    </message>
    <message>
        <source>Setting dimension X in mm (in the tank)</source>
        <translation>Установочный размер X в mm (в резервуаре)</translation>
    </message>
    <message>
        <source>Control dimension Y in mm (above the tank)</source>
        <translation>Контрольный размер Y в mm (над резервуаром)</translation>
    </message>
    <message>
        <source>Limit switch check</source>
        <translation>Проверка датчика предельного уровня</translation>
    </message>
    <message>
        <source>Manufacturer / Type</source>
        <translation>Производитель / тип</translation>
    </message>
    <message>
        <source>Setting dimension X</source>
        <translation>Установочный размер X</translation>
    </message>
    <message>
        <source>Control dimension Y</source>
        <translation>Контрольный размер Y</translation>
    </message>
    <message>
        <source>Setting dimension E</source>
        <translation>Установочный размер E</translation>
    </message>
    <message>
        <source>Control dimension Ye</source>
        <translation>Контрольный размер Ye</translation>
    </message>
    <message>
        <source>electrical function test</source>
        <translation>проверка электрической функции</translation>
    </message>
    <message>
        <source>wet test</source>
        <translation>мокрая проверка</translation>
    </message>
</context>
<context>
    <name>InspectionSelectionDialog</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ProductPageLink</name>
    <message>
        <source>For more information about Pyrovane®</source>
        <translation>Подробнее о Pyrovane®</translation>
    </message>
    <message>
        <source>For more information about compatible pressure QORBs®</source>
        <translation>Подробнее о совместимых QORBs® для давления</translation>
    </message>
    <message>
        <source>For more information about compatible QORBs®</source>
        <translation>Подробнее о совместимых QORBs®</translation>
    </message>
    <message>
        <source>Discover the possibilities with Pyrovane®</source>
        <translation>Откройте для себя возможности Pyrovane®</translation>
    </message>
    <message>
        <source>Discover the World of QORBs® for professional line testing</source>
        <translation>Откройте для себя мир QORBs® для профессиональной проверки трубопроводов</translation>
    </message>
    <message>
        <source>Discover the World of QORBs®</source>
        <translation>Откройте для себя мир QORBs®</translation>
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
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Сохранить все</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Да для &amp;всех</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Н&amp;ет для всех</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>QrCodeOverlay</name>
    <message>
        <source>Scan barcode</source>
        <translation>Сканировать штрихкод</translation>
    </message>
</context>
<context>
    <name>RawDataView</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ActionType</name>
    <message>
        <source>Idle</source>
        <translation>Готов</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Searching devices</source>
        <translation>Поиск приборов</translation>
    </message>
    <message>
        <source>Connecting device</source>
        <translation>Подключение прибора</translation>
    </message>
    <message>
        <source>Disconnecting device</source>
        <translation>Отключение прибора</translation>
    </message>
    <message>
        <source>Writing serial data</source>
        <translation>Запись последовательных данных</translation>
    </message>
    <message>
        <source>Reading GATT data</source>
        <translation>Чтение данных GATT</translation>
    </message>
    <message>
        <source>Writing GATT data</source>
        <translation>Запись данных GATT</translation>
    </message>
    <message>
        <source>Writing GATT descriptor</source>
        <translation>Запись дескриптора GATT</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>Неизвестное действие</translation>
    </message>
</context>
<context>
    <name>Tamvorin::Connection</name>
    <message numerus="yes">
        <source>Found %n device(s)</source>
        <translation>
            <numerusform>Найден %n прибор</numerusform>
            <numerusform>Найдено %n прибора</numerusform>
            <numerusform>Найдено %n приборов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBc</name>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>Ошибка сопряжения Bluetooth %1</translation>
    </message>
    <message>
        <source>Bluetooth Service Discovery Error %1 (%2)</source>
        <translation>Ошибка поиска служб Bluetooth %1 (%2)</translation>
    </message>
    <message>
        <source>Bluetooth Socket Error %1 (%2)</source>
        <translation>Ошибка сокета Bluetooth %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBle</name>
    <message>
        <source>BLE Controller Error %1 (%2)</source>
        <translation>Ошибка контроллера BLE %1 (%2)</translation>
    </message>
    <message>
        <source>BLE Service Error %1</source>
        <translation>Ошибка службы BLE %1</translation>
    </message>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>Ошибка сопряжения Bluetooth %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionDemo</name>
    <message>
        <source>Demo</source>
        <translation>Демо</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionDongle</name>
    <message>
        <source>Switching to command mode failed</source>
        <translation>Не удалось перейти в командный режим</translation>
    </message>
    <message>
        <source>Terminating connections failed</source>
        <translation>Не удалось завершить подключения</translation>
    </message>
    <message>
        <source>Invalid device address %1</source>
        <translation>Недопустимый адрес прибора %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionFile</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Не удаётся открыть %1: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionSerial</name>
    <message>
        <source>Connection to %1 lost: %2</source>
        <translation>Подключение к %1 потеряно: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionStaticData</name>
    <message>
        <source>Static Data</source>
        <translation>Статические данные</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionType</name>
    <message>
        <source>Unknown connection type</source>
        <translation>Неизвестный тип подключения</translation>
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
        <translation>Демо</translation>
    </message>
    <message>
        <source>Bluetooth LE (Dongle)</source>
        <translation>Bluetooth LE (адаптер)</translation>
    </message>
    <message>
        <source>Bluetooth LE (Service Dongle)</source>
        <translation>Bluetooth LE (сервисный адаптер)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Последовательный порт</translation>
    </message>
    <message>
        <source>Static Data</source>
        <translation>Статические данные</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ContactLabels</name>
    <message>
        <source>Contact name</source>
        <translation>Контактное лицо</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Улица</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>Дом</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Город</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Факс</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Веб</translation>
    </message>
</context>
<context>
    <name>Tamvorin::CustomerCompany</name>
    <message>
        <source>Customer</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>№ клиента</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>№ установки</translation>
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
        <translation>Пусто</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>нет вывода</translation>
    </message>
    <message>
        <source>german association of chimney sweeps</source>
        <translation>Федеральный союз трубочистов Германии</translation>
    </message>
    <message>
        <source>No M6150 device connected.</source>
        <translation>Прибор M6150 не подключён.</translation>
    </message>
    <message>
        <source>Selected fuel is not supported.</source>
        <translation>Выбранное топливо не поддерживается.</translation>
    </message>
    <message>
        <source>Selected measurement program is not supported.</source>
        <translation>Выбранная программа измерения не поддерживается.</translation>
    </message>
    <message>
        <source>The analyser data did not arrive within %1 ms.</source>
        <translation>Данные анализатора не поступили в течение %1 ms.</translation>
    </message>
    <message>
        <source>The analyser data could not be read: %1</source>
        <translation>Не удалось прочитать данные анализатора: %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DesktopShareUtils</name>
    <message>
        <source>The file to save does not exist: %1</source>
        <translation>Сохраняемый файл не существует: %1</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 — это папка.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Не удаётся прочитать файл %1: %2</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1: %2</source>
        <translation>Не удаётся сохранить файл как %1: %2</translation>
    </message>
    <message>
        <source>No save dialog is available.</source>
        <translation>Диалог сохранения недоступен.</translation>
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
        <translation>Давление</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Тяга</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>разность</translation>
    </message>
    <message>
        <source>Pressure-Start</source>
        <translation>Давление нач.</translation>
    </message>
    <message>
        <source>Pressure-End</source>
        <translation>Давление кон.</translation>
    </message>
    <message>
        <source>Pressure-Difference</source>
        <translation>Разность давлений</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Барометр</translation>
    </message>
    <message>
        <source>Valve-Start</source>
        <translation>Клапан нач.</translation>
    </message>
    <message>
        <source>Valve-End</source>
        <translation>Клапан кон.</translation>
    </message>
    <message>
        <source>Valve-Difference</source>
        <translation>Клапан разность</translation>
    </message>
    <message>
        <source>Operating-Pressure</source>
        <translation>Рабочее давление</translation>
    </message>
    <message>
        <source>Pressure-Reference</source>
        <translation>Опорное давление</translation>
    </message>
    <message>
        <source>Temperature 3</source>
        <translation>Температура 3</translation>
    </message>
    <message>
        <source>Temperature 4</source>
        <translation>Температура 4</translation>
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
        <translation>CO2 макс.</translation>
    </message>
    <message>
        <source>CO2 min</source>
        <translation>CO2 мин.</translation>
    </message>
    <message>
        <source>CO max</source>
        <translation>CO макс.</translation>
    </message>
    <message>
        <source>CO min</source>
        <translation>CO мин.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Sensor ID 0</source>
        <translation>ID датчика 0</translation>
    </message>
    <message>
        <source>Sensor ID 1</source>
        <translation>ID датчика 1</translation>
    </message>
    <message>
        <source>Sensor ID 2</source>
        <translation>ID датчика 2</translation>
    </message>
    <message>
        <source>Sensor ID 3</source>
        <translation>ID датчика 3</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Имя прибора</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Номер модели</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Hardware Revision</source>
        <translation>Версия аппаратуры</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Bootloader Revision</source>
        <translation>Версия загрузчика</translation>
    </message>
    <message>
        <source>Battery status</source>
        <translation>Заряд батареи</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Unit number</source>
        <translation>Номер прибора</translation>
    </message>
    <message>
        <source>Status1</source>
        <translation>Статус 1</translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation>Температура 1</translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation>Температура 2</translation>
    </message>
    <message>
        <source>Temperature difference</source>
        <translation>Разность температур</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Относительная влажность</translation>
    </message>
    <message>
        <source>Absolute humidity</source>
        <translation>Абсолютная влажность</translation>
    </message>
    <message>
        <source>Dew point</source>
        <translation>Точка росы</translation>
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
        <translation>CO приведённый</translation>
    </message>
    <message>
        <source>NO referenced</source>
        <translation>NO приведённый</translation>
    </message>
    <message>
        <source>NOx referenced</source>
        <translation>NOx приведённый</translation>
    </message>
    <message>
        <source>CO emission referenced</source>
        <translation>Выброс CO приведённый</translation>
    </message>
    <message>
        <source>Efficiency Hi</source>
        <translation>КПД Hi</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>КПД</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Потери с дым. газами</translation>
    </message>
    <message>
        <source>Excess air</source>
        <translation>Избыток воздуха</translation>
    </message>
    <message>
        <source>O2 reference</source>
        <translation>Опорное O2</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Топливо</translation>
    </message>
    <message>
        <source>CO2 max (fuel parameter)</source>
        <translation>CO2 макс. (параметр топлива)</translation>
    </message>
    <message>
        <source>HiHg (fuel parameter)</source>
        <translation>HiHg (параметр топлива)</translation>
    </message>
    <message>
        <source>C (fuel parameter)</source>
        <translation>C (параметр топлива)</translation>
    </message>
    <message>
        <source>D (fuel parameter)</source>
        <translation>D (параметр топлива)</translation>
    </message>
    <message>
        <source>A2 (fuel parameter)</source>
        <translation>A2 (параметр топлива)</translation>
    </message>
    <message>
        <source>B (fuel parameter)</source>
        <translation>B (параметр топлива)</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Тип измерения</translation>
    </message>
    <message>
        <source>Smoke number 1</source>
        <translation>Сажевое число 1</translation>
    </message>
    <message>
        <source>Smoke number 2</source>
        <translation>Сажевое число 2</translation>
    </message>
    <message>
        <source>Smoke number 3</source>
        <translation>Сажевое число 3</translation>
    </message>
    <message>
        <source>Oil residue</source>
        <translation>Производные масла</translation>
    </message>
    <message>
        <source>Memory pointer</source>
        <translation>Ячейка памяти</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Тип прибора</translation>
    </message>
    <message>
        <source>Temperature boiler</source>
        <translation>Температура котла</translation>
    </message>
    <message>
        <source>Temperature 1 min</source>
        <translation>Температура 1 мин.</translation>
    </message>
    <message>
        <source>Temperature 1 max</source>
        <translation>Температура 1 макс.</translation>
    </message>
    <message>
        <source>Temperature 2 min</source>
        <translation>Температура 2 мин.</translation>
    </message>
    <message>
        <source>Temperature 2 max</source>
        <translation>Температура 2 макс.</translation>
    </message>
    <message>
        <source>Pressure min</source>
        <translation>Давление мин.</translation>
    </message>
    <message>
        <source>Pressure max</source>
        <translation>Давление макс.</translation>
    </message>
    <message>
        <source>Poissoness index Cenelec – GIC</source>
        <translation>Индекс токсичности Cenelec – GIC</translation>
    </message>
    <message>
        <source>Poissoness index Gastec – GIG</source>
        <translation>Индекс токсичности Gastec – GIG</translation>
    </message>
    <message>
        <source>QORB</source>
        <translation>QORB</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Расход</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Объёмный расход</translation>
    </message>
    <message>
        <source>CO cross-section</source>
        <translation>CO в сечении</translation>
    </message>
    <message>
        <source>SO2 referenced</source>
        <translation>SO2 приведённый</translation>
    </message>
    <message>
        <source>Flow loss</source>
        <translation>Потери на поток</translation>
    </message>
    <message>
        <source>Sheath loss</source>
        <translation>Потери через оболочку</translation>
    </message>
    <message>
        <source>Extra loss</source>
        <translation>Доп. потери</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Диаметр</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Мощность</translation>
    </message>
    <message>
        <source>O2 annular gap</source>
        <translation>O2 в кольцевом зазоре</translation>
    </message>
    <message>
        <source>CO annular gap</source>
        <translation>CO в кольцевом зазоре</translation>
    </message>
    <message>
        <source>Draft annular gap</source>
        <translation>Тяга в кольцевом зазоре</translation>
    </message>
    <message>
        <source>Temperature air annular gap</source>
        <translation>Темп. воздуха в кольцевом зазоре</translation>
    </message>
    <message>
        <source>Dust emission referenced</source>
        <translation>Выброс пыли приведённый</translation>
    </message>
    <message>
        <source>Dust</source>
        <translation>Пыль</translation>
    </message>
    <message>
        <source>Dust emission referenced uncertainty</source>
        <translation>Погрешность выброса пыли привед.</translation>
    </message>
    <message>
        <source>CO emission referenced uncertainty</source>
        <translation>Погрешность выброса CO привед.</translation>
    </message>
    <message>
        <source>O2 mean value (30sec)</source>
        <translation>Среднее O2 (30 s)</translation>
    </message>
    <message>
        <source>Ratio CO/CO2</source>
        <translation>Отношение CO/CO2</translation>
    </message>
    <message>
        <source>NO2 referenced</source>
        <translation>NO2 приведённый</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Объём</translation>
    </message>
    <message>
        <source>O2 mean value</source>
        <translation>Среднее O2</translation>
    </message>
    <message>
        <source>CO mean value</source>
        <translation>Среднее CO</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Heat quantity</source>
        <translation>Количество теплоты</translation>
    </message>
    <message>
        <source>Heat flow</source>
        <translation>Тепловой поток</translation>
    </message>
    <message>
        <source>Acceleration x-direction</source>
        <translation>Ускорение по оси x</translation>
    </message>
    <message>
        <source>Acceleration y-direction</source>
        <translation>Ускорение по оси y</translation>
    </message>
    <message>
        <source>Acceleration z-direction</source>
        <translation>Ускорение по оси z</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Gas leakage</source>
        <translation>Утечка газа</translation>
    </message>
    <message>
        <source>Leakage rate</source>
        <translation>Величина утечки</translation>
    </message>
    <message>
        <source>Leakage</source>
        <translation>Объём утечки</translation>
    </message>
    <message>
        <source>CH4</source>
        <translation>CH4</translation>
    </message>
    <message>
        <source>CH4 max</source>
        <translation>CH4 макс.</translation>
    </message>
    <message>
        <source>Oil pressure</source>
        <translation>Давление топлива</translation>
    </message>
    <message>
        <source>TVOC</source>
        <translation>TVOC</translation>
    </message>
    <message>
        <source>TVOC max</source>
        <translation>TVOC макс.</translation>
    </message>
    <message>
        <source>TVOC CO2</source>
        <translation>TVOC CO2</translation>
    </message>
    <message>
        <source>TVOC CO2 max</source>
        <translation>TVOC CO2 макс.</translation>
    </message>
    <message>
        <source>Pressure (data array)</source>
        <translation>Давление (массив данных)</translation>
    </message>
    <message>
        <source>Efficiency net</source>
        <translation>КПД нетто</translation>
    </message>
    <message>
        <source>Efficiency gross</source>
        <translation>КПД брутто</translation>
    </message>
    <message>
        <source>Efficiency Hs</source>
        <translation>КПД Hs</translation>
    </message>
    <message>
        <source>Efficiency Hs+</source>
        <translation>КПД Hs+</translation>
    </message>
    <message>
        <source>Settling time</source>
        <translation>Время успокоения</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Время измерения</translation>
    </message>
    <message>
        <source>Measurement medium</source>
        <translation>Испытательная среда</translation>
    </message>
    <message>
        <source>Pipeline volume</source>
        <translation>Объём трубопровода</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Pressure sensor type</source>
        <translation>Тип датчика давления</translation>
    </message>
    <message>
        <source>Sensor ID</source>
        <translation>ID датчика</translation>
    </message>
    <message>
        <source>CO emission ref. minus uncertainty</source>
        <translation>Выброс CO привед. минус погрешность</translation>
    </message>
    <message>
        <source>Dust mean value</source>
        <translation>Среднее пыли</translation>
    </message>
    <message>
        <source>Dust emission ref. minus uncertainty</source>
        <translation>Выброс пыли привед. минус погрешность</translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation>Электропроводность</translation>
    </message>
    <message>
        <source>Salinity</source>
        <translation>Солёность</translation>
    </message>
    <message>
        <source>Total dissolved solids – TDS</source>
        <translation>Общее солесодержание – TDS</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>CO2 mean value</source>
        <translation>Среднее CO2</translation>
    </message>
    <message>
        <source>NOx emission referenced</source>
        <translation>Выброс NOx приведённый</translation>
    </message>
    <message>
        <source>NOx emission ref. uncertainty</source>
        <translation>Погрешность выброса NOx привед.</translation>
    </message>
    <message>
        <source>Device producer</source>
        <translation>Производитель прибора</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Firmware release date</source>
        <translation>Дата прошивки</translation>
    </message>
    <message>
        <source>Factory ID</source>
        <translation>Заводской ID</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Время работы</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>След. сервис</translation>
    </message>
    <message>
        <source>Leasing end</source>
        <translation>Окончание лизинга</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>MIN device ID</source>
        <translation>MIN ID прибора</translation>
    </message>
    <message>
        <source>QORBs sens serial</source>
        <translation>Серийный номер QORBs sens</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Версия загрузчика</translation>
    </message>
    <message>
        <source>Hardware revision</source>
        <translation>Версия аппаратуры</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Техник</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Dataset main entry</source>
        <translation>Основная запись набора данных</translation>
    </message>
    <message>
        <source>Dataset sub entry 1</source>
        <translation>Подзапись набора данных 1</translation>
    </message>
    <message>
        <source>Dataset sub entry 2</source>
        <translation>Подзапись набора данных 2</translation>
    </message>
    <message>
        <source>Dataset sub entry 3</source>
        <translation>Подзапись набора данных 3</translation>
    </message>
    <message>
        <source>Dataset sub entry 4</source>
        <translation>Подзапись набора данных 4</translation>
    </message>
    <message>
        <source>Dataset sub entry 5</source>
        <translation>Подзапись набора данных 5</translation>
    </message>
    <message>
        <source>Dataset sub entry 6</source>
        <translation>Подзапись набора данных 6</translation>
    </message>
    <message>
        <source>Dataset sub entry 7</source>
        <translation>Подзапись набора данных 7</translation>
    </message>
    <message>
        <source>NO2 mean value</source>
        <translation>Среднее NO2</translation>
    </message>
    <message>
        <source>NO mean value</source>
        <translation>Среднее NO</translation>
    </message>
    <message>
        <source>Water hardness</source>
        <translation>Жёсткость воды</translation>
    </message>
    <message>
        <source>Losses uncertainty</source>
        <translation>Погрешность потерь</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ток</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>Heating time</source>
        <translation>Время нагрева</translation>
    </message>
    <message>
        <source>Switch-off time</source>
        <translation>Время отключения</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Сопротивление</translation>
    </message>
    <message>
        <source>Electrical power</source>
        <translation>Электрическая мощность</translation>
    </message>
    <message>
        <source>Pitot factor</source>
        <translation>Коэффициент трубки Пито</translation>
    </message>
    <message>
        <source>Pressure difference</source>
        <translation>Разность давлений</translation>
    </message>
    <message>
        <source>TDS</source>
        <translation>TDS</translation>
    </message>
    <message>
        <source>min value</source>
        <translation>мин. значение</translation>
    </message>
    <message>
        <source>max value</source>
        <translation>макс. значение</translation>
    </message>
    <message>
        <source>avg value</source>
        <translation>сред. значение</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceLabels</name>
    <message>
        <source>Manufacturer</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Прибор</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Firmware date</source>
        <translation>Дата прошивки</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Fabrication number</source>
        <translation>Заводской номер</translation>
    </message>
    <message>
        <source>HW version</source>
        <translation>Версия HW</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Версия загрузчика</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceMemory</name>
    <message>
        <source>The customer database &quot;%1&quot; cannot be written: %2</source>
        <translation>Не удаётся записать базу клиентов «%1»: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>Не удаётся создать папку «%1».</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Папка «%1» не существует.</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be read.</source>
        <translation>Не удаётся прочитать базу клиентов «%1».</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: the file is damaged.</source>
        <translation>Блок памяти «%1» не указан в списке: файл повреждён.</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: %2</source>
        <translation>Блок памяти «%1» не указан в списке: %2</translation>
    </message>
    <message>
        <source>A measurement of the memory block &quot;%1&quot; is not listed: %2</source>
        <translation>Измерение блока памяти «%1» не указано в списке: %2</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be kept as &quot;%2&quot;; nothing was written.</source>
        <translation>Не удаётся сохранить базу клиентов «%1» как «%2»; ничего не записано.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceSettings</name>
    <message>
        <source>The saved device settings could not be read (%1). The default settings are used; the unreadable file was kept as %2.</source>
        <translation>Не удалось прочитать сохранённые настройки прибора (%1). Используются настройки по умолчанию; нечитаемый файл сохранён как %2.</translation>
    </message>
    <message>
        <source>The saved validation values do not fit the validation table and were replaced by the defaults; the previous file was kept as %1.</source>
        <translation>Сохранённые значения проверки не соответствуют таблице проверки и заменены значениями по умолчанию; прежний файл сохранён как %1.</translation>
    </message>
    <message>
        <source>the application data folder is not set up</source>
        <translation>папка данных приложения не настроена</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Не удалось сохранить %1: %2</translation>
    </message>
    <message>
        <source>Could not keep a copy of %1 as %2</source>
        <translation>Не удалось сохранить копию %1 как %2</translation>
    </message>
    <message>
        <source>The saved device settings are not fit for use: %1. The default settings are used with the entries that fit; the previous file was kept as %2.</source>
        <translation>Сохранённые настройки прибора непригодны: %1. Используются настройки по умолчанию с подходящими записями; прежний файл сохранён как %2.</translation>
    </message>
    <message>
        <source>The device settings hold no entry &quot;%1&quot;; the values were not stored.</source>
        <translation>В настройках прибора нет записи «%1»; значения не сохранены.</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is missing</source>
        <translation>запись «%1» отсутствует</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is there %2 times</source>
        <translation>запись «%1» встречается %2 раз</translation>
    </message>
    <message>
        <source>the number of the user fuel &quot;%1&quot; is not 1 to 6</source>
        <translation>номер пользовательского топлива «%1» не от 1 до 6</translation>
    </message>
    <message>
        <source>the user fuel &quot;%1&quot; has an unknown fuel type</source>
        <translation>пользовательское топливо «%1» имеет неизвестный тип</translation>
    </message>
    <message>
        <source>the service place is not a number of up to five digits</source>
        <translation>номер сервисного центра не является числом длиной до пяти цифр</translation>
    </message>
</context>
<context>
    <name>Tamvorin::Dongle</name>
    <message>
        <source>Dongle already connected</source>
        <translation>Адаптер уже подключён</translation>
    </message>
    <message>
        <source>Can&apos;t connect to dongle</source>
        <translation>Не удаётся подключиться к адаптеру</translation>
    </message>
    <message>
        <source>Connected to dongle</source>
        <translation>Подключено к адаптеру</translation>
    </message>
    <message>
        <source>Dongle not connected</source>
        <translation>Адаптер не подключён</translation>
    </message>
    <message>
        <source>Can&apos;t disconnect from dongle</source>
        <translation>Не удаётся отключиться от адаптера</translation>
    </message>
    <message>
        <source>Disconnected from dongle</source>
        <translation>Отключено от адаптера</translation>
    </message>
    <message>
        <source>Can&apos;t write to dongle, dongle not connected</source>
        <translation>Не удаётся записать на адаптер: адаптер не подключён</translation>
    </message>
    <message>
        <source>Writing to dongle failed</source>
        <translation>Ошибка записи на адаптер</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ErrorType</name>
    <message>
        <source>No error</source>
        <translation>Нет ошибки</translation>
    </message>
    <message>
        <source>Access to local adapter not possible</source>
        <translation>Доступ к локальному адаптеру невозможен</translation>
    </message>
    <message>
        <source>Access to device not possible</source>
        <translation>Доступ к прибору невозможен</translation>
    </message>
    <message>
        <source>Received invalid data</source>
        <translation>Получены недопустимые данные</translation>
    </message>
    <message>
        <source>There is already a connected device</source>
        <translation>Прибор уже подключён</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Прибор не подключён</translation>
    </message>
    <message>
        <source>Interruption requested</source>
        <translation>Запрошено прерывание</translation>
    </message>
    <message>
        <source>Not implemented</source>
        <translation>Не реализовано</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Превышено время ожидания</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>Tamvorin::FileWrite</name>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
</context>
<context>
    <name>Tamvorin::FuelNames</name>
    <message>
        <source>No. 2 Oil</source>
        <translation>Печное топливо</translation>
    </message>
</context>
<context>
    <name>Tamvorin::GenericLabels</name>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
</context>
<context>
    <name>Tamvorin::InspectionLabels</name>
    <message>
        <source>Maintainer signature</source>
        <translation>Подпись техника</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Customer signature</source>
        <translation>Подпись клиента</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Результат проверки</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LocationLabels</name>
    <message>
        <source>Building</source>
        <translation>Здание</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Этаж</translation>
    </message>
    <message>
        <source>Apartment</source>
        <translation>Квартира</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Помещение</translation>
    </message>
    <message>
        <source>Heat generator</source>
        <translation>Теплогенератор</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Дополнительная информация</translation>
    </message>
    <message>
        <source>Location specific comment</source>
        <translation>Комментарий к объекту</translation>
    </message>
    <message>
        <source>Picture of Location</source>
        <translation>Фото объекта</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Measuring point</source>
        <translation>Точка измерения</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggedDataImportTask</name>
    <message>
        <source>Can&apos;t read file %1.</source>
        <translation>Не удаётся прочитать файл %1.</translation>
    </message>
    <message>
        <source>File %1 has unexpected file format.</source>
        <translation>Файл %1 имеет непредвиденный формат.</translation>
    </message>
    <message>
        <source>File %1 has unknown file format.</source>
        <translation>Файл %1 имеет неизвестный формат.</translation>
    </message>
    <message>
        <source>The link file of %1 ends early; the log processes after its end are not listed.</source>
        <translation>Файл ссылок %1 обрывается раньше времени; процессы регистрации после его конца не перечислены.</translation>
    </message>
    <message>
        <source>The file %1 ends early; only its readable part is shown.</source>
        <translation>Файл %1 обрывается раньше времени; показана только его читаемая часть.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfig</name>
    <message>
        <source>No configuration is chosen.</source>
        <translation>Конфигурация не выбрана.</translation>
    </message>
    <message>
        <source>Give the configuration a name before saving it.</source>
        <translation>Перед сохранением дайте конфигурации имя.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfigApplication</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Alert on higher value</source>
        <translation>Сигнал при превышении значения</translation>
    </message>
    <message>
        <source>Alert on lower value</source>
        <translation>Сигнал при снижении значения</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Automatic on selected date / time</source>
        <translation>Автоматически в выбранные дату / время</translation>
    </message>
    <message>
        <source>Automatic on higher value</source>
        <translation>Автоматически при превышении значения</translation>
    </message>
    <message>
        <source>Automatic on lower value</source>
        <translation>Автоматически при снижении значения</translation>
    </message>
    <message>
        <source>Automatic after start duration</source>
        <translation>Автоматически после задержки старта</translation>
    </message>
    <message>
        <source>Automatic after duration</source>
        <translation>Автоматически по времени</translation>
    </message>
    <message>
        <source>Storage full</source>
        <translation>Память заполнена</translation>
    </message>
    <message>
        <source>Ring buffer</source>
        <translation>Кольцевой буфер</translation>
    </message>
    <message>
        <source>Low power</source>
        <translation>Энергосбережение</translation>
    </message>
    <message>
        <source>Normal power</source>
        <translation>Обычный режим</translation>
    </message>
    <message>
        <source>With sound</source>
        <translation>Со звуком</translation>
    </message>
    <message>
        <source>No sound</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfigExport</name>
    <message>
        <source>The profile has no sensor module.</source>
        <translation>В профиле нет модуля датчика.</translation>
    </message>
    <message>
        <source>The profile name must not contain &quot;=&quot;, &quot;;&quot; or a line break.</source>
        <translation>Имя профиля не должно содержать &quot;=&quot;, &quot;;&quot; или перевод строки.</translation>
    </message>
    <message>
        <source>The start trigger needs a date and time.</source>
        <translation>Для условия старта нужны дата и время.</translation>
    </message>
    <message>
        <source>The start trigger needs a measured value.</source>
        <translation>Для условия старта нужно измеренное значение.</translation>
    </message>
    <message>
        <source>The stop trigger needs a date and time.</source>
        <translation>Для условия остановки нужны дата и время.</translation>
    </message>
    <message>
        <source>The stop trigger needs a measured value.</source>
        <translation>Для условия остановки нужно измеренное значение.</translation>
    </message>
    <message>
        <source>No logger storage is connected.</source>
        <translation>Память логгера не подключена.</translation>
    </message>
    <message>
        <source>No profile is chosen.</source>
        <translation>Профиль не выбран.</translation>
    </message>
    <message>
        <source>The profile has no valid number.</source>
        <translation>У профиля нет допустимого номера.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Не удалось создать папку %1.</translation>
    </message>
    <message>
        <source>The profile could not be written to %1: %2</source>
        <translation>Не удалось записать профиль в %1: %2</translation>
    </message>
    <message>
        <source>The profile has no sensor module or no valid number.</source>
        <translation>В профиле нет модуля датчика или допустимого номера.</translation>
    </message>
    <message>
        <source>The folder %1 could not be deleted.</source>
        <translation>Не удалось удалить папку %1.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerExportCsvTask</name>
    <message>
        <source>No file name was given.</source>
        <translation>Имя файла не указано.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Папка %1 не существует.</translation>
    </message>
    <message>
        <source>The CSV file %1 could not be written: %2</source>
        <translation>Не удалось записать CSV-файл %1: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerStorage</name>
    <message>
        <source>The link file %1 cannot be read.</source>
        <translation>Не удаётся прочитать файл ссылок %1.</translation>
    </message>
    <message>
        <source>The logged files %1 cannot be removed.</source>
        <translation>Не удаётся удалить файлы записи %1.</translation>
    </message>
    <message>
        <source>The link file %1 is read-only.</source>
        <translation>Файл ссылок %1 доступен только для чтения.</translation>
    </message>
    <message>
        <source>The link file %1 cannot be written: %2</source>
        <translation>Не удаётся записать файл ссылок %1: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::M6150MeasurementApplication</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Память</translation>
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
        <translation>Испытание на прочность</translation>
    </message>
    <message>
        <source>Pitot Measurement</source>
        <translation>Измерение трубкой Пито</translation>
    </message>
    <message>
        <source>Leakage Rate Measurement</source>
        <translation>Измерение величины утечки</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Leakproofing Test</source>
        <translation>Испытание на герметичность</translation>
    </message>
    <message>
        <source>Fluegas</source>
        <translation>Дымовой газ</translation>
    </message>
    <message>
        <source>Paddle Wheel</source>
        <translation>Крыльчатка</translation>
    </message>
    <message>
        <source>Pressure Measurement</source>
        <translation>Измерение давления</translation>
    </message>
    <message>
        <source>Pressure Loss</source>
        <translation>Потеря давления</translation>
    </message>
    <message>
        <source>Zephlon Actual Value</source>
        <translation>Zephlon: текущее значение</translation>
    </message>
    <message>
        <source>Temperature Measurement</source>
        <translation>Измерение температуры</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Zephlon Interval Measurement</source>
        <translation>Zephlon: интервальное измерение</translation>
    </message>
    <message>
        <source>CO Ambient Measurement</source>
        <translation>Измерение CO в помещении</translation>
    </message>
    <message>
        <source>BImSchV Measurement</source>
        <translation>Измерение BImSchV</translation>
    </message>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>Поиск утечек газа</translation>
    </message>
    <message>
        <source>Draft Measurement</source>
        <translation>Измерение тяги</translation>
    </message>
    <message>
        <source>O2/CO Measurement</source>
        <translation>Измерение O2/CO</translation>
    </message>
    <message>
        <source>Legionella Measurement</source>
        <translation>Измерение легионелл</translation>
    </message>
    <message>
        <source>Gaspressure Measurement</source>
        <translation>Измерение давления газа</translation>
    </message>
    <message>
        <source>Boiler Calorimetry</source>
        <translation>Калориметрия котла</translation>
    </message>
    <message>
        <source>Sensor Tag</source>
        <translation>Sensor Tag</translation>
    </message>
    <message>
        <source>Leakage Measurement</source>
        <translation>Измерение утечки</translation>
    </message>
    <message>
        <source>UNI 10389 Average</source>
        <translation>UNI 10389: среднее</translation>
    </message>
    <message>
        <source>Dust Measurement</source>
        <translation>Измерение пыли</translation>
    </message>
    <message>
        <source>OENORM</source>
        <translation>ÖNORM</translation>
    </message>
    <message>
        <source>Exhaustcheck Measurement</source>
        <translation>Проверка дымоходов</translation>
    </message>
    <message>
        <source>Dust-Classify Measurement</source>
        <translation>Классификация пыли</translation>
    </message>
    <message>
        <source>Ventilation Loss</source>
        <translation>Потери на вентиляцию</translation>
    </message>
    <message>
        <source>4-Pa Test</source>
        <translation>Тест 4 Pa</translation>
    </message>
    <message>
        <source>CO Decret</source>
        <translation>Декрет CO</translation>
    </message>
    <message>
        <source>Surface Losses</source>
        <translation>Поверхностные потери</translation>
    </message>
    <message>
        <source>Qorbs Switcher</source>
        <translation>Переключатель QORBs</translation>
    </message>
    <message>
        <source>VOC Measurement</source>
        <translation>Измерение VOC</translation>
    </message>
    <message>
        <source>Humidity Measurement</source>
        <translation>Измерение влажности</translation>
    </message>
    <message>
        <source>Swiss METAS Measurement</source>
        <translation>Измерение по METAS (Швейцария)</translation>
    </message>
    <message>
        <source>Differential Temperature Measurement</source>
        <translation>Измерение разности температур</translation>
    </message>
    <message>
        <source>CO2 Ambient Measurement</source>
        <translation>Измерение CO2 в помещении</translation>
    </message>
    <message>
        <source>EC/pH Measurement</source>
        <translation>Измерение EC/pH</translation>
    </message>
    <message>
        <source>KORVASTACK R2 Measurement</source>
        <translation>Измерение KORVASTACK R2</translation>
    </message>
    <message>
        <source>44. BImSchV Measurement</source>
        <translation>Измерение по 44. BImSchV</translation>
    </message>
    <message>
        <source>Fluegas measurement with mean values</source>
        <translation>Измерение дымовых газов со средними значениями</translation>
    </message>
    <message>
        <source>Anode test</source>
        <translation>Проверка анода</translation>
    </message>
    <message>
        <source>Bacterial load measurement</source>
        <translation>Измерение бактериальной нагрузки</translation>
    </message>
    <message>
        <source>Refrigerant leakage measurement</source>
        <translation>Поиск утечек хладагента</translation>
    </message>
    <message>
        <source>UNI 10389-2</source>
        <translation>UNI 10389-2</translation>
    </message>
    <message>
        <source>Cisternax measurement</source>
        <translation>Измерение Cisternax</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Combined measurement</source>
        <translation>Комбинированное измерение</translation>
    </message>
    <message>
        <source>External Sensor</source>
        <translation>Внешний датчик</translation>
    </message>
</context>
<context>
    <name>Tamvorin::PdfReportRun</name>
    <message>
        <source>The reports folder %1 cannot be created.</source>
        <translation>Не удаётся создать папку отчётов %1.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ProjectManagement</name>
    <message>
        <source>Order</source>
        <translation>Заказ</translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsFirmwareUpdater</name>
    <message>
        <source>The firmware file cannot be read.</source>
        <translation>Не удаётся прочитать файл прошивки.</translation>
    </message>
    <message>
        <source>The firmware file is too large for a sensor module (%1 bytes, at most %2).</source>
        <translation>Файл прошивки слишком велик для модуля датчика (%1 байт, не более %2).</translation>
    </message>
    <message>
        <source>The firmware file is empty.</source>
        <translation>Файл прошивки пуст.</translation>
    </message>
    <message>
        <source>Starting firmware update</source>
        <translation>Запуск обновления прошивки</translation>
    </message>
    <message>
        <source>Sending firmware data</source>
        <translation>Отправка данных прошивки</translation>
    </message>
    <message>
        <source>Firmware verification</source>
        <translation>Проверка прошивки</translation>
    </message>
    <message>
        <source>Firmware update complete</source>
        <translation>Обновление прошивки завершено</translation>
    </message>
    <message>
        <source>Firmware update aborted</source>
        <translation>Обновление прошивки прервано</translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsSensorStatusDescription</name>
    <message>
        <source>No Data</source>
        <translation>Нет данных</translation>
    </message>
    <message>
        <source>Data OK</source>
        <translation>Данные в порядке</translation>
    </message>
    <message>
        <source>AD Converter Error</source>
        <translation>Ошибка АЦП</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Ошибка связи</translation>
    </message>
    <message>
        <source>Cable Defect</source>
        <translation>Кабель неисправен</translation>
    </message>
    <message>
        <source>Cable Shortened</source>
        <translation>Короткое замыкание кабеля</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Нет значения</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Прогрев</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Переполнение</translation>
    </message>
    <message>
        <source>Underflow</source>
        <translation>Ниже предела</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Вне диапазона</translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation>Низкий заряд</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>Статус %1</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Ошибка %1</translation>
    </message>
    <message>
        <source>Tilt angle</source>
        <translation>Угол наклона</translation>
    </message>
    <message>
        <source>Tilt Angle Error</source>
        <translation>Ошибка угла наклона</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportRenderer</name>
    <message>
        <source>The report data file %1 is missing.</source>
        <translation>Файл данных отчёта %1 отсутствует.</translation>
    </message>
    <message>
        <source>The report data file %1 cannot be read: %2</source>
        <translation>Не удаётся прочитать файл данных отчёта %1: %2</translation>
    </message>
    <message>
        <source>The report data file %1 is damaged: %2</source>
        <translation>Файл данных отчёта %1 повреждён: %2</translation>
    </message>
    <message>
        <source>Only report templates from files can be rendered.</source>
        <translation>Можно выводить только шаблоны отчётов из файлов.</translation>
    </message>
    <message>
        <source>No report template was given.</source>
        <translation>Шаблон отчёта не указан.</translation>
    </message>
    <message>
        <source>The report template %1 is missing.</source>
        <translation>Шаблон отчёта %1 отсутствует.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: %2</source>
        <translation>Не удаётся прочитать шаблон отчёта %1: %2</translation>
    </message>
    <message>
        <source>The report template %1 is damaged: %2</source>
        <translation>Шаблон отчёта %1 повреждён: %2</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: %2</source>
        <translation>Не удаётся записать PDF-файл %1: %2</translation>
    </message>
    <message>
        <source>The page header and footer of %1 leave no room for the report.</source>
        <translation>Верхний и нижний колонтитулы %1 не оставляют места для отчёта.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation>Не удаётся записать PDF-файл %1.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportTemplate</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a size for %2.</source>
        <translation>&quot;%1&quot; не является размером для %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not name a parameter or a column.</source>
        <translation>&quot;%1&quot; не является именем параметра или столбца.</translation>
    </message>
    <message>
        <source>Unknown condition &quot;%1&quot;.</source>
        <translation>Неизвестное условие &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Conditions are nested too deeply.</source>
        <translation>Слишком глубокая вложенность условий.</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in a row.</source>
        <translation>Неизвестный элемент &quot;%1&quot; в строке.</translation>
    </message>
    <message>
        <source>Expected a row, found &quot;%1&quot;.</source>
        <translation>Ожидалась строка, найдено &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The template is empty.</source>
        <translation>Шаблон пуст.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Строка %1, столбец %2: %3</translation>
    </message>
    <message>
        <source>This is not a report template.</source>
        <translation>Это не шаблон отчёта.</translation>
    </message>
    <message>
        <source>The font size must be above zero.</source>
        <translation>Размер шрифта должен быть больше нуля.</translation>
    </message>
    <message>
        <source>A table needs a datasource and a detail.</source>
        <translation>Таблице нужны источник данных и строка детализации.</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in the body.</source>
        <translation>Неизвестный элемент &quot;%1&quot; в теле отчёта.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportXmlDataController</name>
    <message>
        <source>Measurement date</source>
        <translation>Дата измерения</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Компания</translation>
    </message>
    <message>
        <source>avg.</source>
        <translation>сред.</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>мин.</translation>
    </message>
    <message>
        <source>max.</source>
        <translation>макс.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ServiceCompany</name>
    <message>
        <source>Service Company</source>
        <translation>Сервисная компания</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Логотип</translation>
    </message>
</context>
<context>
    <name>Tamvorin::TitleLabels</name>
    <message>
        <source>Attachment</source>
        <translation>Вложение</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>Testing device information</source>
        <translation>Сведения об измерительном приборе</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Графики</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>Measurement Protocol</source>
        <translation>Протокол измерения</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Сервисная компания</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
</context>
<context>
    <name>Tamvorin::WebSocketServer</name>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Client refused, origin not allowed: %1</source>
        <translation>Клиент отклонён, источник не разрешён: %1</translation>
    </message>
    <message>
        <source>Client refused, max. clients connected: %1</source>
        <translation>Клиент отклонён, подключено макс. число клиентов: %1</translation>
    </message>
    <message>
        <source>Max. clients connected: %1</source>
        <translation>Подключено макс. число клиентов: %1</translation>
    </message>
    <message>
        <source>New client connected: %1</source>
        <translation>Подключён новый клиент: %1</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Сообщение: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Message too large, connection closed: %1</source>
        <translation>Сообщение слишком большое, подключение закрыто: %1</translation>
    </message>
    <message>
        <source>Client disconnected: %1</source>
        <translation>Клиент отключён: %1</translation>
    </message>
    <message>
        <source>Resume accepting clients: %1</source>
        <translation>Снова принимаются клиенты: %1</translation>
    </message>
    <message>
        <source>Client does not read, connection closed: %1</source>
        <translation>Клиент не читает данные, подключение закрыто: %1</translation>
    </message>
    <message>
        <source>Client idle, connection closed: %1</source>
        <translation>Клиент неактивен, подключение закрыто: %1</translation>
    </message>
</context>
<context>
    <name>TamvorinApplication</name>
    <message>
        <source>Companion program for portable measuring instruments.</source>
        <translation>Программа-компаньон для портативных измерительных приборов.</translation>
    </message>
    <message>
        <source>Quit as soon as the window shows its first frame.</source>
        <translation>Завершить работу, как только окно покажет первый кадр.</translation>
    </message>
    <message>
        <source>Switch the Demo transport on (demo instruments).</source>
        <translation>Включить демо-подключение (демо-приборы).</translation>
    </message>
    <message>
        <source>Show the library&apos;s other applets, for analysers and sensor modules alike.</source>
        <translation>Показать остальные приложения библиотеки, как для анализаторов, так и для модулей датчиков.</translation>
    </message>
    <message>
        <source>Database use of the library view: -1 none, 0 measurement collections, 1 project management.</source>
        <translation>Использование базы данных в представлении библиотеки: -1 нет, 0 коллекции измерений, 1 управление проектами.</translation>
    </message>
    <message>
        <source>--db-usage-mode takes -1, 0 or 1, not &quot;%1&quot;.</source>
        <translation>--db-usage-mode принимает -1, 0 или 1, а не &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--db-usage-mode applies to the library view only (--library-view); it is ignored.</source>
        <translation>--db-usage-mode действует только для представления библиотеки (--library-view); параметр игнорируется.</translation>
    </message>
</context>
<context>
    <name>TamvorinApplication::TamvorinLinkController</name>
    <message>
        <source>Companion program for the portable measuring instruments of Quelvaris: live values, data logger, instrument memory, instrument settings and firmware updates.</source>
        <translation>Программа-компаньон для портативных измерительных приборов Quelvaris: текущие значения, регистратор данных, память прибора, настройки прибора и обновление прошивки.</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>The database could not be opened.</source>
        <translation>Не удалось открыть базу данных.</translation>
    </message>
    <message>
        <source>Customers, locations and measurements can neither be shown nor stored until the problem is solved. If it persists, contact support by e-mail.</source>
        <translation>Клиенты, объекты и измерения не могут отображаться и сохраняться, пока проблема не устранена. Если она сохраняется, обратитесь в поддержку по электронной почте.</translation>
    </message>
    <message>
        <source>The database file could not be read completely and was replaced.</source>
        <translation>Файл базы данных не удалось прочитать полностью, и он был заменён.</translation>
    </message>
    <message>
        <source>The previous file was kept at %1.</source>
        <translation>Прежний файл сохранён в %1.</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Папка данных</translation>
    </message>
    <message>
        <source>The data folder of the program cannot be written.</source>
        <translation>Запись в папку данных программы невозможна.</translation>
    </message>
    <message>
        <source>Measurements, customers, settings and exports cannot be saved until it can be written.</source>
        <translation>Измерения, клиенты, настройки и экспорт невозможно сохранить, пока запись в папку невозможна.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Files of the program could not be read and were replaced by the files supplied with it.</source>
        <translation>Файлы программы не удалось прочитать, и они были заменены файлами из комплекта поставки.</translation>
    </message>
    <message>
        <source>The unreadable files were kept:</source>
        <translation>Нечитаемые файлы сохранены:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Не удалось сохранить настройки.</translation>
    </message>
    <message>
        <source>The previous settings were kept. Make room on the drive and change the setting again.</source>
        <translation>Прежние настройки сохранены. Освободите место на диске и измените настройку снова.</translation>
    </message>
    <message>
        <source>The settings file could not be read and was written anew.</source>
        <translation>Файл настроек не удалось прочитать, и он был записан заново.</translation>
    </message>
    <message>
        <source>The unreadable file was kept at %1.</source>
        <translation>Нечитаемый файл сохранён в %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Applet</name>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Show connections</source>
        <translation>Показать подключения</translation>
    </message>
    <message>
        <source>Incompatible measurement device</source>
        <translation>Несовместимый прибор</translation>
    </message>
    <message>
        <source>The currently connected measurement device is incompatible with this applet.</source>
        <translation>Подключённый измерительный прибор несовместим с этим приложением.</translation>
    </message>
    <message>
        <source>Please connect with a compatible measurement device.</source>
        <translation>Подключите совместимый измерительный прибор.</translation>
    </message>
    <message>
        <source>Change applet</source>
        <translation>Сменить приложение</translation>
    </message>
    <message>
        <source>Show Connection Menu</source>
        <translation>Показать меню подключений</translation>
    </message>
    <message>
        <source>No instrument connected</source>
        <translation>Прибор не подключён</translation>
    </message>
    <message>
        <source>Connect an instrument on the Connections page.</source>
        <translation>Подключите прибор на странице «Подключения».</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerBase</name>
    <message>
        <source>No Restrictions</source>
        <translation>Без ограничений</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>report</source>
        <translation>отчёт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Export format %1 is not implemented.</source>
        <translation>Формат экспорта %1 не реализован.</translation>
    </message>
    <message>
        <source>The report cannot be created before the applet is ready.</source>
        <translation>Отчёт нельзя создать, пока приложение не готово.</translation>
    </message>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>CSV-файл нельзя экспортировать, пока приложение не готово.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>Не удалось записать CSV-файл в %1.</translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation>данные_записи</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Записанные данные измерений %1</translation>
    </message>
    <message>
        <source>Exported file doesn&apos;t contain any measurement data.</source>
        <translation>Экспортированный файл не содержит данных измерений.</translation>
    </message>
    <message>
        <source>Please start recording a graph to get a non-empty CSV export file.</source>
        <translation>Начните запись графика, чтобы получить непустой CSV-файл экспорта.</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Не удалось сохранить файл: %1</translation>
    </message>
    <message>
        <source>Nothing has been exported yet.</source>
        <translation>Ещё ничего не экспортировано.</translation>
    </message>
    <message>
        <source>The PDF report could not be created.</source>
        <translation>Не удалось создать PDF-отчёт.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1: %2.</source>
        <translation>Не удалось записать CSV-файл в %1: %2.</translation>
    </message>
    <message>
        <source>The PDF report was saved, but it could not be opened: %1</source>
        <translation>PDF-отчёт сохранён, но открыть его не удалось: %1</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>в системе нет программы для PDF-файлов.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerM6150</name>
    <message>
        <source>M4150 R2 series</source>
        <translation>Серия M4150 R2</translation>
    </message>
    <message>
        <source>The measurement cannot be exported before the applet is ready.</source>
        <translation>Измерение нельзя экспортировать, пока приложение не готово.</translation>
    </message>
    <message>
        <source>Export format %1 is not available in this version of the program.</source>
        <translation>Формат экспорта %1 недоступен в этой версии программы.</translation>
    </message>
    <message>
        <source>The XML file could not be written to %1.</source>
        <translation>Не удалось записать XML-файл в %1.</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>измерение</translation>
    </message>
    <message>
        <source>Measurement %1</source>
        <translation>Измерение %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>report</source>
        <translation>отчёт</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerQorbs</name>
    <message>
        <source>QORBs measurement devices</source>
        <translation>Измерительные приборы QORBs</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletStatusView</name>
    <message>
        <source>Show Connection Menu</source>
        <translation>Показать меню подключений</translation>
    </message>
    <message>
        <source>Applet Status</source>
        <translation>Состояние приложения</translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation>Прибор подключён</translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation>Прибор не подключён</translation>
    </message>
    <message>
        <source>Reading device data</source>
        <translation>Чтение данных прибора</translation>
    </message>
    <message>
        <source>Device compatible</source>
        <translation>Прибор совместим</translation>
    </message>
    <message>
        <source>Device not compatible</source>
        <translation>Прибор несовместим</translation>
    </message>
    <message>
        <source>Received measurement data</source>
        <translation>Данные измерения получены</translation>
    </message>
    <message>
        <source>Reading measurement data</source>
        <translation>Чтение данных измерения</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Application</name>
    <message>
        <source>Connections</source>
        <translation>Подключения</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>Приложения</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Starting compatible applet</source>
        <translation>Запуск совместимого приложения</translation>
    </message>
    <message>
        <source>Showing compatible applets</source>
        <translation>Показ совместимых приложений</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Управление прибором</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Сведения о приборе</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Выбор</translation>
    </message>
    <message>
        <source>Unknown Applet</source>
        <translation>Неизвестное приложение</translation>
    </message>
    <message>
        <source>Changing to connections applet</source>
        <translation>Переход к приложению «Подключения»</translation>
    </message>
    <message>
        <source>Leaving Applet</source>
        <translation>Выход из приложения</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Отказ от ответственности</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Missing media permissions</source>
        <translation>Нет разрешений на доступ к медиафайлам</translation>
    </message>
    <message>
        <source>Checking for new software version</source>
        <translation>Проверка наличия новой версии программы</translation>
    </message>
    <message>
        <source>Checking for new version failed</source>
        <translation>Не удалось проверить наличие новой версии</translation>
    </message>
    <message>
        <source>Software is up to date</source>
        <translation>Установлена последняя версия программы</translation>
    </message>
    <message>
        <source>New version for %1 available: %2</source>
        <translation>Доступна новая версия %1: %2</translation>
    </message>
    <message>
        <source>Click on the following link to download the new version from the internet:</source>
        <translation>Нажмите на следующую ссылку, чтобы загрузить новую версию из интернета:</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>A measurement is running or has not been stored. Quit anyway? Data that has not been stored will be lost.</source>
        <translation>Измерение выполняется или не сохранено. Всё равно выйти? Несохранённые данные будут потеряны.</translation>
    </message>
    <message>
        <source>Widen the applet list</source>
        <translation>Расширить список приложений</translation>
    </message>
    <message>
        <source>Narrow the applet list</source>
        <translation>Сузить список приложений</translation>
    </message>
    <message>
        <source>Show or hide the applet list</source>
        <translation>Показать или скрыть список приложений</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Другие действия</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Project management</source>
        <translation>Управление проектами</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>Сохранённые измерения</translation>
    </message>
    <message>
        <source>Do you really want to leave the current applet?</source>
        <translation>Действительно покинуть текущее приложение?</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Все несохранённые данные будут потеряны.</translation>
    </message>
    <message>
        <source>Do you really want to quit the application?</source>
        <translation>Действительно завершить работу программы?</translation>
    </message>
    <message>
        <source>The app is not allowed to use the media gallery.</source>
        <translation>Программе не разрешено использовать медиагалерею.</translation>
    </message>
    <message>
        <source>The media gallery is used to choose custom logos or images.</source>
        <translation>Медиагалерея используется для выбора собственных логотипов и изображений.</translation>
    </message>
    <message>
        <source>Do you want to change media permissions in app settings?</source>
        <translation>Изменить разрешения на доступ к медиафайлам в настройках программы?</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>Error loading image</source>
        <translation>Ошибка загрузки изображения</translation>
    </message>
    <message>
        <source>App could not load image from gallery.</source>
        <translation>Не удалось загрузить изображение из галереи.</translation>
    </message>
    <message>
        <source>Please check permissions in app settings.</source>
        <translation>Проверьте разрешения в настройках программы.</translation>
    </message>
    <message>
        <source>Disconnect the analyser on the Connections page first</source>
        <translation>Сначала отключите анализатор на странице «Подключения»</translation>
    </message>
    <message>
        <source>Not available at the moment</source>
        <translation>Сейчас недоступно</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Sunlight</source>
        <translation>Солнечный свет</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Облачно</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Лампа накаливания</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ApplicationController</name>
    <message>
        <source>No report was created: reports are made from a measurement applet.</source>
        <translation>Отчёт не создан: отчёты создаются из приложения измерения.</translation>
    </message>
    <message>
        <source>There is no report %1.</source>
        <translation>Отчёта %1 нет.</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>в системе нет программы для PDF-файлов.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ButtonTips</name>
    <message>
        <source>Previous file</source>
        <translation>Предыдущий файл</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Следующий файл</translation>
    </message>
    <message>
        <source>Undo the changes</source>
        <translation>Отменить изменения</translation>
    </message>
    <message>
        <source>Clear the log</source>
        <translation>Очистить журнал</translation>
    </message>
    <message>
        <source>Copy the log</source>
        <translation>Копировать журнал</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Remove from the collection</source>
        <translation>Удалить из коллекции</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Choose from the list</source>
        <translation>Выбрать из списка</translation>
    </message>
    <message>
        <source>New customer</source>
        <translation>Новый клиент</translation>
    </message>
    <message>
        <source>Edit or save</source>
        <translation>Изменить или сохранить</translation>
    </message>
    <message>
        <source>New location</source>
        <translation>Новый объект</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Remove the graph</source>
        <translation>Удалить график</translation>
    </message>
    <message>
        <source>About the logo</source>
        <translation>О логотипе</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>Выбрать дату</translation>
    </message>
    <message>
        <source>Choose the time</source>
        <translation>Выбрать время</translation>
    </message>
    <message>
        <source>Choose the duration</source>
        <translation>Выбрать длительность</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Use this entry</source>
        <translation>Использовать эту запись</translation>
    </message>
    <message>
        <source>Edit the rooms</source>
        <translation>Изменить помещения</translation>
    </message>
    <message>
        <source>Select entries</source>
        <translation>Выбрать записи</translation>
    </message>
    <message>
        <source>Add an entry</source>
        <translation>Добавить запись</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Delete the selected entries</source>
        <translation>Удалить выбранные записи</translation>
    </message>
    <message>
        <source>Show or hide</source>
        <translation>Показать или скрыть</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Настройки камеры</translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation>Показать снимок</translation>
    </message>
    <message>
        <source>Close the camera</source>
        <translation>Закрыть камеру</translation>
    </message>
    <message>
        <source>Take a picture</source>
        <translation>Сделать снимок</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <source>Choose the year</source>
        <translation>Выбрать год</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Следующий месяц</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>Удалить снимок</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Use this picture</source>
        <translation>Использовать этот снимок</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ChartView</name>
    <message>
        <source>Measurement values</source>
        <translation>Измеренные значения</translation>
    </message>
    <message>
        <source>No values selected</source>
        <translation>Значения не выбраны</translation>
    </message>
    <message>
        <source>Measurement range</source>
        <translation>Диапазон измерения</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Time interval for measurements</source>
        <translation>Интервал измерений</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 секунда</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 секунд</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 минута</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 минут</translation>
    </message>
    <message>
        <source>Maximum measurement duration</source>
        <translation>Макс. длительность измерения</translation>
    </message>
    <message>
        <source>Maximum number of measurements shown</source>
        <translation>Макс. число отображаемых значений</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation>Настройки графика</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Показать расширенные настройки</translation>
    </message>
    <message>
        <source>Y-axis</source>
        <translation>Ось Y</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Нет данных</translation>
    </message>
    <message>
        <source>Select value</source>
        <translation>Выберите значение</translation>
    </message>
    <message>
        <source>Autoscaling</source>
        <translation>Автомасштаб</translation>
    </message>
    <message>
        <source>Configure graph views</source>
        <translation>Настроить виды графиков</translation>
    </message>
    <message>
        <source>Configuration y-axis 1</source>
        <translation>Настройка оси Y 1</translation>
    </message>
    <message>
        <source>Configuration y-axis</source>
        <translation>Настройка оси Y</translation>
    </message>
    <message>
        <source>Configuration y-axis 2</source>
        <translation>Настройка оси Y 2</translation>
    </message>
    <message>
        <source>Configuration for graph </source>
        <translation>Настройка графика </translation>
    </message>
    <message>
        <source>Add graph</source>
        <translation>Добавить график</translation>
    </message>
    <message>
        <source>General configuration</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Общие параметры</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Расширенный режим</translation>
    </message>
    <message>
        <source>Automatic scaling</source>
        <translation>Автомасштабирование</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Графики</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Нет значения</translation>
    </message>
    <message>
        <source>Show no value on this axis</source>
        <translation>Не показывать значение на этой оси</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show the values at the marker</source>
        <translation>Показать значения у маркера</translation>
    </message>
    <message>
        <source>Show two graphs on the page</source>
        <translation>Показать два графика на странице</translation>
    </message>
    <message>
        <source>The values are fixed while a measurement is recorded and after it. &quot;Reset&quot; on the graph page lets you choose them again.</source>
        <translation>Во время записи измерения и после неё значения зафиксированы. Кнопка «Сбросить» на странице графика позволяет выбрать их снова.</translation>
    </message>
    <message>
        <source>Axis settings: values shown and range</source>
        <translation>Настройки оси: отображаемые значения и диапазон</translation>
    </message>
    <message>
        <source>The interval cannot change while a measurement is recorded.</source>
        <translation>Во время записи измерения интервал изменить нельзя.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Collection</name>
    <message>
        <source>Measurement collections</source>
        <translation>Коллекции измерений</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>No measurement data available</source>
        <translation>Нет данных измерений</translation>
    </message>
    <message>
        <source>Project Management</source>
        <translation>Управление проектами</translation>
    </message>
    <message>
        <source>Fill in %1 and save</source>
        <translation>Заполните %1 и сохраните</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>Сохранённые измерения</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CompatibleDevicesView</name>
    <message>
        <source>Compatible Measurement Devices</source>
        <translation>Совместимые приборы</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ConnectionControl</name>
    <message>
        <source>Connection types</source>
        <translation>Типы подключения</translation>
    </message>
    <message>
        <source>Auto connect</source>
        <translation>Автоподключение</translation>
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
        <translation>Устранение проблем с подключением</translation>
    </message>
    <message>
        <source>Activate Bluetooth on your computer</source>
        <translation>Включите Bluetooth на компьютере</translation>
    </message>
    <message>
        <source>Please check whether Bluetooth is switched on in the system settings of your computer and whether a Bluetooth adapter is present.</source>
        <translation>Проверьте, включён ли Bluetooth в системных настройках компьютера и есть ли адаптер Bluetooth.</translation>
    </message>
    <message>
        <source>The app is using Bluetooth LE to communicate with your measurement device.</source>
        <translation>Программа использует Bluetooth LE для связи с измерительным прибором.</translation>
    </message>
    <message>
        <source>Activate connection type &quot;Bluetooth LE&quot; in the app</source>
        <translation>Включите в программе тип подключения «Bluetooth LE»</translation>
    </message>
    <message>
        <source>Please check whether you have marked the &quot;Bluetooth LE&quot; checkbox in the &quot;Connection types&quot; settings in the app.</source>
        <translation>Проверьте, отмечен ли флажок «Bluetooth LE» в настройках «Типы подключения» в программе.</translation>
    </message>
    <message>
        <source>Allow access to Bluetooth and the USB dongle</source>
        <translation>Разрешите доступ к Bluetooth и USB-адаптеру</translation>
    </message>
    <message>
        <source>On Linux the Bluetooth service (BlueZ) must be running, and your user needs read and write access to the device files of the USB dongle and the serial ports:</source>
        <translation>В Linux должна работать служба Bluetooth (BlueZ), а вашему пользователю нужен доступ на чтение и запись к файлам устройств USB-адаптера и последовательных портов:</translation>
    </message>
    <message>
        <source>The Bluetooth service is started with &quot;systemctl start bluetooth&quot;.</source>
        <translation>Служба Bluetooth запускается командой «systemctl start bluetooth».</translation>
    </message>
    <message>
        <source>The USB dongle is a &quot;/dev/hidraw&quot; device; ask your administrator for a udev rule that lets your user use it.</source>
        <translation>USB-адаптер — это устройство «/dev/hidraw»; попросите администратора создать правило udev, разрешающее вашему пользователю работать с ним.</translation>
    </message>
    <message>
        <source>Serial ports need membership of the group &quot;dialout&quot;.</source>
        <translation>Для последовательных портов нужно членство в группе «dialout».</translation>
    </message>
    <message>
        <source>Further troubleshooting</source>
        <translation>Дополнительная помощь</translation>
    </message>
    <message>
        <source>If the app still doesn&apos;t find or doesn&apos;t connect to your measurement device:</source>
        <translation>Если программа по-прежнему не находит измерительный прибор или не подключается к нему:</translation>
    </message>
    <message>
        <source>Unpair (&quot;Remove&quot;) your measurement device in the Bluetooth settings of your operating system.</source>
        <translation>Отмените сопряжение («Удалить») измерительного прибора в настройках Bluetooth операционной системы.</translation>
    </message>
    <message>
        <source>Switch the measurement device off and on again and press &quot;Reset connections&quot;.</source>
        <translation>Выключите и снова включите измерительный прибор и нажмите «Сбросить подключения».</translation>
    </message>
    <message>
        <source>Reinstall this app.</source>
        <translation>Переустановите программу.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInput</name>
    <message>
        <source>Search Customers</source>
        <translation>Поиск клиентов</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Please fill in all required customer information before you add a new customer!</source>
        <translation>Перед добавлением нового клиента заполните все обязательные данные клиента!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current customer?</source>
        <translation>Действительно перезаписать текущего клиента?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Do you want to create a new customer?</source>
        <translation>Создать нового клиента?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Do you want to edit current selected customer?</source>
        <translation>Изменить выбранного клиента?</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>Отменить текущие изменения?</translation>
    </message>
    <message>
        <source>Customer %1 updated!</source>
        <translation>Клиент %1 обновлён!</translation>
    </message>
    <message>
        <source>Customer %1 added!</source>
        <translation>Клиент %1 добавлен!</translation>
    </message>
    <message>
        <source>Customer %1 %2 selected!</source>
        <translation>Выбран клиент %1 %2!</translation>
    </message>
    <message>
        <source>Choose Customer</source>
        <translation>Выбор клиента</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Контакт</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputInterface</name>
    <message>
        <source>The customer could not be saved.</source>
        <translation>Не удалось сохранить клиента.</translation>
    </message>
    <message>
        <source>The changes to the customer could not be saved.</source>
        <translation>Не удалось сохранить изменения клиента.</translation>
    </message>
    <message>
        <source>The customer could not be deleted.</source>
        <translation>Не удалось удалить клиента.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputSection</name>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>Отменить текущие изменения?</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Клиент</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataLoggerAppletController</name>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>CSV-файл нельзя экспортировать, пока приложение не готово.</translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation>данные_записи</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Записанные данные измерений %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>report</source>
        <translation>отчёт</translation>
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
        <translation>Выберите QORBs sens</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 секунда</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 секунд</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 минута</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 минут</translation>
    </message>
    <message>
        <source>Logger profile name</source>
        <translation>Имя профиля логгера</translation>
    </message>
    <message>
        <source>Logger interval for measurements</source>
        <translation>Интервал логгера для измерений</translation>
    </message>
    <message>
        <source>Unit for %1</source>
        <translation>Единица для %1</translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation>Режим памяти</translation>
    </message>
    <message>
        <source>Power mode</source>
        <translation>Режим питания</translation>
    </message>
    <message>
        <source>Notification for alert</source>
        <translation>Оповещение о сигнале</translation>
    </message>
    <message>
        <source>Start trigger</source>
        <translation>Условие старта</translation>
    </message>
    <message>
        <source>Start trigger measurement value</source>
        <translation>Измеренное значение для условия старта</translation>
    </message>
    <message>
        <source>Start trigger auto start date</source>
        <translation>Дата автостарта</translation>
    </message>
    <message>
        <source>Start trigger auto start value higher</source>
        <translation>Автостарт при превышении значения</translation>
    </message>
    <message>
        <source>Start trigger auto start value lower</source>
        <translation>Автостарт при снижении значения</translation>
    </message>
    <message>
        <source>Stop trigger</source>
        <translation>Условие остановки</translation>
    </message>
    <message>
        <source>Stop trigger measurement value</source>
        <translation>Измеренное значение для условия остановки</translation>
    </message>
    <message>
        <source>Stop trigger auto stop duration</source>
        <translation>Автоостановка по истечении времени</translation>
    </message>
    <message>
        <source>Stop trigger auto stop date</source>
        <translation>Дата автоостановки</translation>
    </message>
    <message>
        <source>Stop trigger auto start value higher</source>
        <translation>Автоостановка при превышении значения</translation>
    </message>
    <message>
        <source>Stop trigger auto stop value lower</source>
        <translation>Автоостановка при снижении значения</translation>
    </message>
    <message>
        <source>Alert trigger</source>
        <translation>Условие сигнала</translation>
    </message>
    <message>
        <source>Alert trigger measurement value</source>
        <translation>Измеренное значение для сигнала</translation>
    </message>
    <message>
        <source>Alert trigger value higher</source>
        <translation>Сигнал при превышении значения</translation>
    </message>
    <message>
        <source>Alert trigger value lower</source>
        <translation>Сигнал при снижении значения</translation>
    </message>
    <message>
        <source>QORBs sens</source>
        <translation>QORBs sens</translation>
    </message>
    <message>
        <source>Measurement program</source>
        <translation>Программа измерения</translation>
    </message>
    <message>
        <source>Measurement values</source>
        <translation>Измеренные значения</translation>
    </message>
    <message>
        <source>Select alert trigger</source>
        <translation>Выберите условие сигнала</translation>
    </message>
    <message>
        <source>Configure alert trigger</source>
        <translation>Настроить условие сигнала</translation>
    </message>
    <message>
        <source>Select measurement value</source>
        <translation>Выберите измеренное значение</translation>
    </message>
    <message>
        <source>Alert on value higher</source>
        <translation>Сигнал при превышении значения</translation>
    </message>
    <message>
        <source>Alert on value lower</source>
        <translation>Сигнал при снижении значения</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>General logger settings</source>
        <translation>Общие настройки логгера</translation>
    </message>
    <message>
        <source>Unit selection of measurement values</source>
        <translation>Выбор единиц измеренных значений</translation>
    </message>
    <message>
        <source>Select unit for %1</source>
        <translation>Выберите единицу для %1</translation>
    </message>
    <message>
        <source>QORBs device operation modes</source>
        <translation>Режимы работы прибора QORBs</translation>
    </message>
    <message>
        <source>Select storage mode</source>
        <translation>Выберите режим памяти</translation>
    </message>
    <message>
        <source>Select power mode</source>
        <translation>Выберите режим питания</translation>
    </message>
    <message>
        <source>Select alert notification</source>
        <translation>Выберите оповещение о сигнале</translation>
    </message>
    <message>
        <source>Select start trigger</source>
        <translation>Выберите условие старта</translation>
    </message>
    <message>
        <source>Configure start trigger</source>
        <translation>Настроить условие старта</translation>
    </message>
    <message>
        <source>Logger auto start date</source>
        <translation>Дата автостарта логгера</translation>
    </message>
    <message>
        <source>Logger auto start time</source>
        <translation>Время автостарта логгера</translation>
    </message>
    <message>
        <source>Start log on value higher</source>
        <translation>Начать запись при превышении значения</translation>
    </message>
    <message>
        <source>Start log on value lower</source>
        <translation>Начать запись при снижении значения</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Установить время</translation>
    </message>
    <message>
        <source>Select stop trigger</source>
        <translation>Выберите условие остановки</translation>
    </message>
    <message>
        <source>Configure stop trigger</source>
        <translation>Настроить условие остановки</translation>
    </message>
    <message>
        <source>Stop log after duration (max 150 h)</source>
        <translation>Остановить запись через заданное время (макс. 150 h)</translation>
    </message>
    <message>
        <source>Logger auto stop date</source>
        <translation>Дата автоостановки логгера</translation>
    </message>
    <message>
        <source>Logger auto stop time</source>
        <translation>Время автоостановки логгера</translation>
    </message>
    <message>
        <source>Stop log on value higher</source>
        <translation>Остановить запись при превышении значения</translation>
    </message>
    <message>
        <source>Stop log on value lower</source>
        <translation>Остановить запись при снижении значения</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataView</name>
    <message>
        <source>No data</source>
        <translation>Нет данных</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewData</name>
    <message>
        <source>Title cannot be empty</source>
        <translation>Заголовок не может быть пустым</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewSection</name>
    <message>
        <source>Measurement Data</source>
        <translation>Данные измерения</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DatePickerItem</name>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Действительно перезаписать текущую базу данных?</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Импорт %1</translation>
    </message>
    <message>
        <source>File format error</source>
        <translation>Ошибка формата файла</translation>
    </message>
    <message>
        <source>Database file not found or database file has no correct suffix (*.db) !</source>
        <translation>Файл базы данных не найден или не имеет правильного расширения (*.db)!</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>Экспорт %1</translation>
    </message>
    <message>
        <source>Export Tamvorin.db with correct suffix (*.db) !</source>
        <translation>Экспортируйте Tamvorin.db с правильным расширением (*.db)!</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Импорт...</translation>
    </message>
    <message>
        <source>Database file not found or csv template file has no correct suffix (*.csv) !</source>
        <translation>Файл базы данных не найден или шаблон CSV не имеет правильного расширения (*.csv)!</translation>
    </message>
    <message>
        <source>Export csv template with correct suffix (*.csv) !</source>
        <translation>Экспортируйте шаблон CSV с правильным расширением (*.csv)!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Database file succesfully imported!</source>
        <translation>Файл базы данных успешно импортирован!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Database file could not be imported!</source>
        <translation>Не удалось импортировать файл базы данных!</translation>
    </message>
    <message>
        <source>Database file succesfully exported!</source>
        <translation>Файл базы данных успешно экспортирован!</translation>
    </message>
    <message>
        <source>Database file could not be exported!</source>
        <translation>Не удалось экспортировать файл базы данных!</translation>
    </message>
    <message>
        <source>Data from CSV succesfully imported!</source>
        <translation>Данные из CSV успешно импортированы!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Ошибка импорта!</translation>
    </message>
    <message>
        <source>Csv-Template file succesfully exported!</source>
        <translation>Шаблон CSV успешно экспортирован!</translation>
    </message>
    <message>
        <source>Csv-Template file could not be exported!</source>
        <translation>Не удалось экспортировать шаблон CSV!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Choose database file (*.db)</source>
        <translation>Выберите файл базы данных (*.db)</translation>
    </message>
    <message>
        <source>Choose csv template file (*.csv)</source>
        <translation>Выберите шаблон CSV (*.csv)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Import/share database from/to another Tamvorin proof installation</source>
        <translation>Импорт базы данных из другой установки Tamvorin proof или передача в неё</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Database file status</source>
        <translation>Состояние файла базы данных</translation>
    </message>
    <message>
        <source>Import database from csv file</source>
        <translation>Импорт базы данных из CSV-файла</translation>
    </message>
    <message>
        <source>Import csv</source>
        <translation>Импорт CSV</translation>
    </message>
    <message>
        <source>Share *.csv template</source>
        <translation>Поделиться шаблоном *.csv</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>CSV-файл</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>База данных недоступна.</translation>
    </message>
    <message>
        <source>The file cannot be found.</source>
        <translation>Файл не найден.</translation>
    </message>
    <message>
        <source>The file holds no datasets below its header line.</source>
        <translation>В файле нет наборов данных под строкой заголовка.</translation>
    </message>
    <message>
        <source>Dataset %1 could not be saved. Nothing was imported.</source>
        <translation>Не удалось сохранить набор данных %1. Ничего не импортировано.</translation>
    </message>
    <message>
        <source>Dataset %1 of %2 imported</source>
        <translation>Импортирован набор данных %1 из %2</translation>
    </message>
    <message>
        <source>The imported datasets could not be stored. Nothing was imported.</source>
        <translation>Не удалось сохранить импортированные наборы данных. Ничего не импортировано.</translation>
    </message>
    <message>
        <source>Another import is still running.</source>
        <translation>Ещё выполняется другой импорт.</translation>
    </message>
    <message>
        <source>No target file was chosen.</source>
        <translation>Целевой файл не выбран.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Не удаётся прочитать %1.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>Не удаётся записать %1.</translation>
    </message>
    <message>
        <source>The backup of the current database could not be written. Nothing was imported.</source>
        <translation>Не удалось записать резервную копию текущей базы данных. Ничего не импортировано.</translation>
    </message>
    <message>
        <source>%1 is not a database of this program.</source>
        <translation>%1 не является базой данных этой программы.</translation>
    </message>
    <message>
        <source>The database file cannot be found.</source>
        <translation>Файл базы данных не найден.</translation>
    </message>
    <message>
        <source>The current database is in use by another program.</source>
        <translation>Текущая база данных используется другой программой.</translation>
    </message>
    <message>
        <source>The current database could not be replaced.</source>
        <translation>Не удалось заменить текущую базу данных.</translation>
    </message>
    <message>
        <source>The restored database could not be opened.</source>
        <translation>Не удалось открыть восстановленную базу данных.</translation>
    </message>
    <message>
        <source>%1 is not a database of this program: it lacks %2.</source>
        <translation>%1 не является базой данных этой программы: отсутствует %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>Не удаётся записать %1: %2.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceControl</name>
    <message>
        <source>Search for devices</source>
        <translation>Поиск приборов</translation>
    </message>
    <message>
        <source>Reset connections</source>
        <translation>Сбросить подключения</translation>
    </message>
    <message>
        <source>Show Device Info</source>
        <translation>Показать сведения о приборе</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Сканировать</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Сведения о приборе</translation>
    </message>
    <message>
        <source>Devices found</source>
        <translation>Найденные приборы</translation>
    </message>
    <message>
        <source>Measuring devices using BLE must first be paired via the Windows Bluetooth settings</source>
        <translation>Измерительные приборы с BLE сначала нужно сопрячь в настройках Bluetooth Windows</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Нет приборов</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Показать справку</translation>
    </message>
    <message>
        <source>Status log</source>
        <translation>Журнал состояния</translation>
    </message>
    <message>
        <source>The status log is empty.</source>
        <translation>Журнал состояния пуст.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceInfoSection</name>
    <message>
        <source>Measurement Device</source>
        <translation>Измерительный прибор</translation>
    </message>
    <message>
        <source>Choose Device</source>
        <translation>Выбор прибора</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Сведения о приборе</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Имя прибора</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceMemory</name>
    <message>
        <source>Invalid entry</source>
        <translation>Недопустимая запись</translation>
    </message>
    <message>
        <source>Waiting for SkarVeth memory</source>
        <translation>Ожидание памяти SkarVeth</translation>
    </message>
    <message>
        <source>On DORVANTIX V1 export the datatabase in the memory menu first</source>
        <translation>На DORVANTIX V1 сначала экспортируйте базу данных в меню памяти</translation>
    </message>
    <message>
        <source>Enter entry name for search</source>
        <translation>Введите имя записи для поиска</translation>
    </message>
    <message>
        <source>Device memory block:</source>
        <translation>Блок памяти прибора:</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceMemorySkarvethAppletController</name>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>CSV-файл нельзя экспортировать, пока приложение не готово.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>Не удалось записать CSV-файл в %1.</translation>
    </message>
    <message>
        <source>device_memory_data</source>
        <translation>данные_памяти_прибора</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Записанные данные измерений %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>report</source>
        <translation>отчёт</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DownloadDialog</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Download is in progress. Do not close dialog.</source>
        <translation>Выполняется загрузка. Не закрывайте окно.</translation>
    </message>
    <message>
        <source>Checking download</source>
        <translation>Проверка загрузки</translation>
    </message>
    <message>
        <source>Downloading </source>
        <translation>Загрузка </translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Загрузка завершена</translation>
    </message>
    <message>
        <source>Current download</source>
        <translation>Текущая загрузка</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Ход загрузки</translation>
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
        <translation>отчёт</translation>
    </message>
    <message>
        <source>Failed to prepare measurement data</source>
        <translation>Не удалось подготовить данные измерения</translation>
    </message>
    <message>
        <source>AppletController not available</source>
        <translation>Управление приложением недоступно</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Graph %1</source>
        <translation>График %1</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Ошибка экспорта: </translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FileDownload</name>
    <message>
        <source>Invalid download address: %1</source>
        <translation>Недопустимый адрес загрузки: %1</translation>
    </message>
    <message>
        <source>Refused to download over an insecure connection: %1</source>
        <translation>Загрузка через небезопасное подключение отклонена: %1</translation>
    </message>
    <message>
        <source>No destination file given</source>
        <translation>Целевой файл не указан</translation>
    </message>
    <message>
        <source>The file %1 exists already</source>
        <translation>Файл %1 уже существует</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation>Загрузка отменена</translation>
    </message>
    <message>
        <source>The file at %1 is larger than %2 bytes</source>
        <translation>Файл по адресу %1 больше %2 байт</translation>
    </message>
    <message>
        <source>The server answered %1 for %2</source>
        <translation>Сервер ответил %1 для %2</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FirmwareFiles</name>
    <message>
        <source>No firmware file is chosen.</source>
        <translation>Файл прошивки не выбран.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not exist.</source>
        <translation>Файл прошивки %1 не существует.</translation>
    </message>
    <message>
        <source>%1 is not a firmware file.</source>
        <translation>%1 не является файлом прошивки.</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>Файл прошивки %1 пуст.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>Не удаётся прочитать файл прошивки %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderOpener</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Папка %1 не существует.</translation>
    </message>
    <message>
        <source>The file manager &quot;%1&quot; could not be started.</source>
        <translation>Не удалось запустить файловый менеджер «%1».</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderShareService</name>
    <message>
        <source>The file to save does not exist.</source>
        <translation>Сохраняемый файл не существует.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Не удаётся создать папку %1.</translation>
    </message>
    <message>
        <source>The file cannot be copied to %1.</source>
        <translation>Не удаётся скопировать файл в %1.</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1.</source>
        <translation>Не удаётся сохранить файл как %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Framework</name>
    <message>
        <source>Select item or enter text</source>
        <translation>Выберите элемент или введите текст</translation>
    </message>
    <message>
        <source>Edit data field</source>
        <translation>Изменить поле данных</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Title cannot be empty</source>
        <translation>Заголовок не может быть пустым</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Invalid number format</source>
        <translation>Недопустимый формат числа</translation>
    </message>
    <message>
        <source>Input text is too long</source>
        <translation>Введённый текст слишком длинный</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Cannot be changed here</source>
        <translation>Здесь изменить нельзя</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateEsp32BasedDevicesAppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation>Обновление прошивки ещё выполняется.</translation>
    </message>
    <message>
        <source>The flashing tool %1 cannot be started: %2</source>
        <translation>Не удаётся запустить программу прошивки %1: %2</translation>
    </message>
    <message>
        <source>The flashing tool ended unexpectedly.</source>
        <translation>Программа прошивки неожиданно завершилась.</translation>
    </message>
    <message>
        <source>The flashing tool ended with code %1.</source>
        <translation>Программа прошивки завершилась с кодом %1.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateM7250AppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation>Обновление прошивки ещё выполняется.</translation>
    </message>
    <message>
        <source>The drive %1 is not confirmed as the instrument&apos;s storage.</source>
        <translation>Диск %1 не подтверждён как память измерительного прибора.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be emptied.</source>
        <translation>Не удаётся очистить временную папку %1.</translation>
    </message>
    <message>
        <source>Extracting firmware package file to temporary folder...</source>
        <translation>Распаковка файла пакета прошивки во временную папку...</translation>
    </message>
    <message>
        <source>The unpack tool %1 cannot be started: %2</source>
        <translation>Не удаётся запустить программу распаковки %1: %2</translation>
    </message>
    <message>
        <source>The unpack tool ended unexpectedly.</source>
        <translation>Программа распаковки неожиданно завершилась.</translation>
    </message>
    <message>
        <source>The unpack tool ended with code %1.</source>
        <translation>Программа распаковки завершилась с кодом %1.</translation>
    </message>
    <message>
        <source>Firmware Info:</source>
        <translation>Сведения о прошивке:</translation>
    </message>
    <message>
        <source>Copying firmware package files to device storage...</source>
        <translation>Копирование файлов пакета прошивки в память прибора...</translation>
    </message>
    <message>
        <source>The firmware package holds a link or an entry outside its folder: %1</source>
        <translation>Пакет прошивки содержит ссылку или элемент за пределами своей папки: %1</translation>
    </message>
    <message>
        <source>The firmware package files could not all be copied to the device storage.</source>
        <translation>Не все файлы пакета прошивки удалось скопировать в память прибора.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateQorbsModuleAppletController</name>
    <message>
        <source>The firmware list is too large.</source>
        <translation>Список прошивок слишком велик.</translation>
    </message>
    <message>
        <source>The firmware list names no firmware file.</source>
        <translation>В списке прошивок нет ни одного файла прошивки.</translation>
    </message>
    <message>
        <source>The firmware list does not name a firmware file.</source>
        <translation>В списке прошивок не указан файл прошивки.</translation>
    </message>
    <message>
        <source>The firmware list cannot be read.</source>
        <translation>Не удаётся прочитать список прошивок.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ImageFileWriter</name>
    <message>
        <source>No file name was given for the picture.</source>
        <translation>Имя файла для снимка не указано.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name; the picture was not saved.</source>
        <translation>&quot;%1&quot; не является простым именем файла; снимок не сохранён.</translation>
    </message>
    <message>
        <source>No folder was given for the picture &quot;%1&quot;.</source>
        <translation>Папка для снимка &quot;%1&quot; не указана.</translation>
    </message>
    <message>
        <source>There is no picture to save as &quot;%1&quot;.</source>
        <translation>Нет снимка для сохранения как &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no known picture format.</source>
        <translation>&quot;%1&quot; не обозначает известный формат изображения.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Не удаётся создать папку %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInput</name>
    <message>
        <source>Load picture</source>
        <translation>Загрузить снимок</translation>
    </message>
    <message>
        <source>Capture picture</source>
        <translation>Сделать снимок</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Do you really want to delete current customer?</source>
        <translation>Действительно удалить текущего клиента?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Please fill in all required information before you add a new measurement location!</source>
        <translation>Перед добавлением нового объекта заполните все обязательные поля!</translation>
    </message>
    <message>
        <source>The report has room for %1 characters per field.</source>
        <translation>В отчёте помещается %1 символов на поле.</translation>
    </message>
    <message>
        <source>Location %1 updated!</source>
        <translation>Объект %1 обновлён!</translation>
    </message>
    <message>
        <source>Location %1 added!</source>
        <translation>Объект %1 добавлен!</translation>
    </message>
    <message>
        <source>Be sure that you have selected a customer!</source>
        <translation>Сначала выберите клиента!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current location?</source>
        <translation>Действительно перезаписать текущий объект?</translation>
    </message>
    <message>
        <source>Apartment %1 in building %2 selected!</source>
        <extracomment>the arguments are the names of apartment and building</extracomment>
        <translation>Выбрана квартира %1 в здании %2!</translation>
    </message>
    <message>
        <source>Choose Measurement Location</source>
        <translation>Выбор объекта</translation>
    </message>
    <message>
        <source>Do you really want to delete current location?</source>
        <translation>Действительно удалить текущий объект?</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInputInterface</name>
    <message>
        <source>The location could not be saved.</source>
        <translation>Не удалось сохранить объект.</translation>
    </message>
    <message>
        <source>The changes to the location could not be saved.</source>
        <translation>Не удалось сохранить изменения объекта.</translation>
    </message>
    <message>
        <source>The location could not be deleted.</source>
        <translation>Не удалось удалить объект.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationLabels</name>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::M7250RemoteDisplay</name>
    <message>
        <source>Starting the remote display program …</source>
        <translation>Запуск программы удалённого дисплея …</translation>
    </message>
    <message>
        <source>Connecting to the remote display program …</source>
        <translation>Подключение к программе удалённого дисплея …</translation>
    </message>
    <message>
        <source>No remote display program is set.</source>
        <translation>Программа удалённого дисплея не задана.</translation>
    </message>
    <message>
        <source>The remote display program &quot;%1&quot; was not found.</source>
        <translation>Программа удалённого дисплея «%1» не найдена.</translation>
    </message>
    <message>
        <source>The remote display program could not be started: %1</source>
        <translation>Не удалось запустить программу удалённого дисплея: %1</translation>
    </message>
    <message>
        <source>The remote display program does not answer.</source>
        <translation>Программа удалённого дисплея не отвечает.</translation>
    </message>
    <message>
        <source>The remote display program has ended.</source>
        <translation>Программа удалённого дисплея завершилась.</translation>
    </message>
    <message>
        <source>The connection to the remote display program was lost.</source>
        <translation>Подключение к программе удалённого дисплея потеряно.</translation>
    </message>
    <message>
        <source>The image memory of the remote display could not be set up.</source>
        <translation>Не удалось настроить память изображений удалённого дисплея.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementDataController</name>
    <message>
        <source>The measurement could not be saved: there is no database.</source>
        <translation>Не удалось сохранить измерение: нет базы данных.</translation>
    </message>
    <message>
        <source>The measurement could not be saved: the database is not open.</source>
        <translation>Не удалось сохранить измерение: база данных не открыта.</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database.</source>
        <translation>Не удалось сохранить измерение в базе данных.</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: %1</source>
        <translation>Не удалось сохранить измерение в базе данных: %1</translation>
    </message>
    <message>
        <source>The measurement could not be saved: the file %1 could not be copied into its folder (%2).</source>
        <translation>Не удалось сохранить измерение: файл %1 не удалось скопировать в его папку (%2).</translation>
    </message>
    <message>
        <source>The measurement could not be deleted from the database.</source>
        <translation>Не удалось удалить измерение из базы данных.</translation>
    </message>
    <message>
        <source>The measurement could not be saved: its report could not be prepared (%1).</source>
        <translation>Не удалось сохранить измерение: не удалось подготовить его отчёт (%1).</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: the disk of the database is full.</source>
        <translation>Не удалось сохранить измерение в базе данных: диск базы данных заполнен.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementFiles</name>
    <message>
        <source>the file does not exist</source>
        <translation>файл не существует</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>не удаётся создать папку</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>файл не указан</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementInput</name>
    <message>
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Графики</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Результат проверки</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>пройдено</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>не пройдено</translation>
    </message>
    <message>
        <source>No measurement graphs available</source>
        <translation>Нет графиков измерений</translation>
    </message>
    <message>
        <source>Add customer signature</source>
        <translation>Добавить подпись клиента</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagement</name>
    <message>
        <source>Measuring point</source>
        <translation>Точка измерения</translation>
    </message>
    <message>
        <source>Measuring point for new measurement selected!</source>
        <translation>Точка измерения для нового измерения выбрана!</translation>
    </message>
    <message>
        <source>Sign &amp; Share</source>
        <translation>Подписать и отправить</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Заказ</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>Название объекта</translation>
    </message>
    <message>
        <source>processing pending</source>
        <translation>ожидает обработки</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>в работе</translation>
    </message>
    <message>
        <source>processing finished</source>
        <translation>обработка завершена</translation>
    </message>
    <message>
        <source>Measurement added to order!</source>
        <translation>Измерение добавлено в заказ!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Signature required but SharePage is not available</source>
        <translation>Требуется подпись, но страница отправки недоступна</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>Please fill in valid customer information!</source>
        <translation>Введите допустимые данные клиента!</translation>
    </message>
    <message>
        <source>New customer added!</source>
        <translation>Новый клиент добавлен!</translation>
    </message>
    <message>
        <source>Current customer updated!</source>
        <translation>Текущий клиент обновлён!</translation>
    </message>
    <message>
        <source>Could not store the customer!</source>
        <translation>Не удалось сохранить клиента!</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Объекты</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Заказы</translation>
    </message>
    <message>
        <source>Add order</source>
        <translation>Добавить заказ</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>Please fill in valid project location information!</source>
        <translation>Введите допустимые данные объекта проекта!</translation>
    </message>
    <message>
        <source>New project location added!</source>
        <translation>Новый объект проекта добавлен!</translation>
    </message>
    <message>
        <source>Current project location updated!</source>
        <translation>Текущий объект проекта обновлён!</translation>
    </message>
    <message>
        <source>Could not store the project location!</source>
        <translation>Не удалось сохранить объект проекта!</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Помещения</translation>
    </message>
    <message>
        <source>Please fill in valid measuring point information!</source>
        <translation>Введите допустимые данные точки измерения!</translation>
    </message>
    <message>
        <source>New measuring point added!</source>
        <translation>Новая точка измерения добавлена!</translation>
    </message>
    <message>
        <source>Current measuring point updated!</source>
        <translation>Текущая точка измерения обновлена!</translation>
    </message>
    <message>
        <source>Could not store the measuring point!</source>
        <translation>Не удалось сохранить точку измерения!</translation>
    </message>
    <message>
        <source>Please fill in valid order information!</source>
        <translation>Введите допустимые данные заказа!</translation>
    </message>
    <message>
        <source>New order added!</source>
        <translation>Новый заказ добавлен!</translation>
    </message>
    <message>
        <source>Current order updated!</source>
        <translation>Текущий заказ обновлён!</translation>
    </message>
    <message>
        <source>Could not store the order!</source>
        <translation>Не удалось сохранить заказ!</translation>
    </message>
    <message>
        <source>Selected rooms: %1, Selected inspections: %2</source>
        <translation>Выбрано помещений: %1, выбрано точек измерения: %2</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>Available measurements: %1</source>
        <translation>Доступно измерений: %1</translation>
    </message>
    <message>
        <source>No measurement available</source>
        <translation>Нет измерений</translation>
    </message>
    <message>
        <source>failure</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>No customer selected. Add or select a customer first.</source>
        <translation>Клиент не выбран. Сначала добавьте или выберите клиента.</translation>
    </message>
    <message>
        <source>No location selected. Add or select a location first.</source>
        <translation>Объект не выбран. Сначала добавьте или выберите объект.</translation>
    </message>
    <message>
        <source>Choose measuring points for current order: %1</source>
        <translation>Выберите точки измерения для текущего заказа: %1</translation>
    </message>
    <message>
        <source>Select measuring points for next measurement.</source>
        <translation>Выберите точки измерения для следующего измерения.</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>измерение</translation>
    </message>
    <message>
        <source>result</source>
        <translation>результат</translation>
    </message>
    <message>
        <source>building</source>
        <translation>здание</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>этаж</translation>
    </message>
    <message>
        <source>measuring points</source>
        <translation>точки измерения</translation>
    </message>
    <message>
        <source>Search orders</source>
        <translation>Поиск заказов</translation>
    </message>
    <message>
        <source>Search locations</source>
        <translation>Поиск объектов</translation>
    </message>
    <message>
        <source>Search rooms</source>
        <translation>Поиск помещений</translation>
    </message>
    <message>
        <source>measurement pending</source>
        <translation>ожидает измерения</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Помещение</translation>
    </message>
    <message>
        <source>Please fill in valid room information!</source>
        <translation>Введите допустимые данные помещения!</translation>
    </message>
    <message>
        <source>New room added!</source>
        <translation>Новое помещение добавлено!</translation>
    </message>
    <message>
        <source>Current room updated!</source>
        <translation>Текущее помещение обновлено!</translation>
    </message>
    <message>
        <source>Could not store the room!</source>
        <translation>Не удалось сохранить помещение!</translation>
    </message>
    <message>
        <source>Measuring points</source>
        <translation>Точки измерения</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Клиенты</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Do you want to delete current customer and all corresponding orders, locations, rooms and measuring points?</source>
        <translation>Удалить текущего клиента со всеми связанными заказами, объектами, помещениями и точками измерения?</translation>
    </message>
    <message>
        <source>Selected location</source>
        <translation>Выбранный объект</translation>
    </message>
    <message>
        <source>Do you want to delete current location and all corresponding rooms and measuring points?</source>
        <translation>Удалить текущий объект со всеми связанными помещениями и точками измерения?</translation>
    </message>
    <message>
        <source>Do you want to delete current order and all corresponding references to locations, rooms and measuring points?</source>
        <translation>Удалить текущий заказ и все связанные ссылки на объекты, помещения и точки измерения?</translation>
    </message>
    <message>
        <source>No room selected. Add or select a room first.</source>
        <translation>Помещение не выбрано. Сначала добавьте или выберите помещение.</translation>
    </message>
    <message>
        <source>Available measuring points</source>
        <translation>Доступные точки измерения</translation>
    </message>
    <message>
        <source>Do you want to delete current measuring point?</source>
        <translation>Удалить текущую точку измерения?</translation>
    </message>
    <message>
        <source>Projectmanagement description</source>
        <translation>Описание управления проектами</translation>
    </message>
    <message>
        <source>Project management description</source>
        <translation>Описание управления проектами</translation>
    </message>
    <message>
        <source>1. Create a new customer</source>
        <translation>1. Создайте нового клиента</translation>
    </message>
    <message>
        <source>Add a new customer</source>
        <translation>Добавьте нового клиента</translation>
    </message>
    <message>
        <source>2. Add locations/buildings to the customer</source>
        <translation>2. Добавьте клиенту объекты/здания</translation>
    </message>
    <message>
        <source>Add rooms and measurement points to the location</source>
        <translation>Добавьте к объекту помещения и точки измерения</translation>
    </message>
    <message>
        <source>3. Create an order for the selected customer</source>
        <translation>3. Создайте заказ для выбранного клиента</translation>
    </message>
    <message>
        <source>Select measurement points (all points can be selected using the &apos;Checkbox&apos; button</source>
        <translation>Выберите точки измерения (все точки можно выбрать кнопкой &apos;Checkbox&apos;</translation>
    </message>
    <message>
        <source>Save the selection of measurement points using the &apos;Save&apos; button</source>
        <translation>Сохраните выбор точек измерения кнопкой &apos;Сохранить&apos;</translation>
    </message>
    <message>
        <source>Create the order</source>
        <translation>Создайте заказ</translation>
    </message>
    <message>
        <source>4. Start a Pyrovane R2/R2x measurement applet</source>
        <translation>4. Запустите приложение измерения Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>5. Perform measurements</source>
        <translation>5. Выполните измерения</translation>
    </message>
    <message>
        <source>Select the customer in the pop-up</source>
        <translation>Выберите клиента во всплывающем окне</translation>
    </message>
    <message>
        <source>Click on &apos;Orders&apos; and select the order just created</source>
        <translation>Нажмите &apos;Заказы&apos; и выберите только что созданный заказ</translation>
    </message>
    <message>
        <source>Select a measurement point and perform the measurement</source>
        <translation>Выберите точку измерения и выполните измерение</translation>
    </message>
    <message>
        <source>6. Save and finalize the measurement</source>
        <translation>6. Сохраните и завершите измерение</translation>
    </message>
    <message>
        <source>Select the test result, add a comment or photo</source>
        <translation>Выберите результат проверки, добавьте комментарий или фото</translation>
    </message>
    <message>
        <source>Add the measurement to the project using &apos;Add&apos;</source>
        <translation>Добавьте измерение в проект кнопкой &apos;Добавить&apos;</translation>
    </message>
    <message>
        <source>Save the measurement using &apos;Save&apos;</source>
        <translation>Сохраните измерение кнопкой &apos;Сохранить&apos;</translation>
    </message>
    <message>
        <source>Use &apos;Next&apos; to proceed to the next measurement at the next measurement point</source>
        <translation>Кнопкой &apos;Далее&apos; перейдите к следующему измерению в следующей точке измерения</translation>
    </message>
    <message>
        <source>Finalize the order using &apos;Sign &amp; Share&apos; and share the measurements in a complete PDF measurement report</source>
        <translation>Завершите заказ кнопкой &apos;Подписать и отправить&apos; и отправьте измерения в полном PDF-отчёте об измерениях</translation>
    </message>
    <message>
        <source>Add and edit customers, locations, rooms and measurement points</source>
        <translation>Добавляйте и изменяйте клиентов, объекты, помещения и точки измерения</translation>
    </message>
    <message>
        <source>Generate orders and then assign locations, rooms and the corresponding measuring points to an order</source>
        <translation>Создавайте заказы и назначайте им объекты, помещения и соответствующие точки измерения</translation>
    </message>
    <message>
        <source>Start the desired measurement applet</source>
        <translation>Запустите нужное приложение измерения</translation>
    </message>
    <message>
        <source>Select the measurement point for the measurement in the upcoming popup after applet start</source>
        <translation>После запуска приложения выберите точку измерения в появившемся окне</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Ошибка экспорта: </translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>Экспорт успешно завершён</translation>
    </message>
    <message>
        <source>Exporting project data...</source>
        <translation>Экспорт данных проекта...</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Выбор</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Edit customer</source>
        <translation>Изменить клиента</translation>
    </message>
    <message>
        <source>Edit order</source>
        <translation>Изменить заказ</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <source>Edit location</source>
        <translation>Изменить объект</translation>
    </message>
    <message>
        <source>Edit room</source>
        <translation>Изменить помещение</translation>
    </message>
    <message>
        <source>Edit measuring point</source>
        <translation>Изменить точку измерения</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>Подробности измерения</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Do you want to store selection of measurement points to current order?</source>
        <translation>Сохранить выбор точек измерения в текущем заказе?</translation>
    </message>
    <message>
        <source>Do you want to clear selection of measurement points from current order?</source>
        <translation>Очистить выбор точек измерения в текущем заказе?</translation>
    </message>
    <message>
        <source>Do you want to delete current room and all corresponding measuring points?</source>
        <translation>Удалить текущее помещение со всеми связанными точками измерения?</translation>
    </message>
    <message>
        <source>Order Report</source>
        <translation>Отчёт по заказу</translation>
    </message>
    <message>
        <source>No order selected</source>
        <translation>Заказ не выбран</translation>
    </message>
    <message>
        <source>No measurements available for export</source>
        <translation>Нет измерений для экспорта</translation>
    </message>
    <message>
        <source>Project information</source>
        <translation>Сведения о проекте</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagementInterface</name>
    <message>
        <source>The order could not be saved.</source>
        <translation>Не удалось сохранить заказ.</translation>
    </message>
    <message>
        <source>The project location could not be saved.</source>
        <translation>Не удалось сохранить объект проекта.</translation>
    </message>
    <message>
        <source>The room could not be saved.</source>
        <translation>Не удалось сохранить помещение.</translation>
    </message>
    <message>
        <source>The measuring point could not be saved.</source>
        <translation>Не удалось сохранить точку измерения.</translation>
    </message>
    <message>
        <source>The changes to the order could not be saved.</source>
        <translation>Не удалось сохранить изменения заказа.</translation>
    </message>
    <message>
        <source>The changes to the project location could not be saved.</source>
        <translation>Не удалось сохранить изменения объекта проекта.</translation>
    </message>
    <message>
        <source>The changes to the room could not be saved.</source>
        <translation>Не удалось сохранить изменения помещения.</translation>
    </message>
    <message>
        <source>The changes to the measuring point could not be saved.</source>
        <translation>Не удалось сохранить изменения точки измерения.</translation>
    </message>
    <message>
        <source>The order could not be deleted.</source>
        <translation>Не удалось удалить заказ.</translation>
    </message>
    <message>
        <source>The project location could not be deleted.</source>
        <translation>Не удалось удалить объект проекта.</translation>
    </message>
    <message>
        <source>The measuring point could not be deleted.</source>
        <translation>Не удалось удалить точку измерения.</translation>
    </message>
    <message>
        <source>The room could not be deleted.</source>
        <translation>Не удалось удалить помещение.</translation>
    </message>
    <message>
        <source>The project records could not be deleted.</source>
        <translation>Не удалось удалить данные проекта.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::QrCodeAppletController</name>
    <message>
        <source>No Restrictions</source>
        <translation>Без ограничений</translation>
    </message>
    <message>
        <source>report</source>
        <translation>отчёт</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::RawDataView</name>
    <message>
        <source>Raw data</source>
        <translation>Сырые данные</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Нет данных</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ServiceSharePage</name>
    <message>
        <source>Device specific data</source>
        <translation>Данные, специфичные для прибора</translation>
    </message>
    <message>
        <source>Service reason</source>
        <translation>Причина обслуживания</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Запрос на обслуживание</translation>
    </message>
    <message>
        <source>Service data</source>
        <translation>Сервисные данные</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SharePage</name>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Share all</source>
        <translation>Отправить все</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>New Measurement</source>
        <translation>Новое измерение</translation>
    </message>
    <message>
        <source>Maximum measurements</source>
        <translation>Макс. число измерений</translation>
    </message>
    <message>
        <source>Maximum allowed number (%1) of stored measurements reached! Do you want to clear current stored measurements?</source>
        <translation>Достигнуто максимально допустимое число (%1) сохранённых измерений! Удалить сохранённые измерения?</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Do you really want to delete all measurements?</source>
        <translation>Действительно удалить все измерения?</translation>
    </message>
    <message>
        <source>report</source>
        <translation>отчёт</translation>
    </message>
    <message>
        <source>Ongoing measurement</source>
        <translation>Текущее измерение</translation>
    </message>
    <message>
        <source>Do you really want to share unfinished measurement results?</source>
        <translation>Действительно отправить незавершённые результаты измерения?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Ошибка экспорта: </translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement? Your current measurement has not yet been saved!</source>
        <translation>Действительно создать новое измерение? Текущее измерение ещё не сохранено!</translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement?</source>
        <translation>Действительно создать новое измерение?</translation>
    </message>
    <message>
        <source>Exporting all measurements to PDF</source>
        <translation>Экспорт всех измерений в PDF</translation>
    </message>
    <message>
        <source>Exporting current measurement to PDF</source>
        <translation>Экспорт текущего измерения в PDF</translation>
    </message>
    <message>
        <source>Exporting in format: </source>
        <translation>Экспорт в формате: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>Экспорт успешно завершён</translation>
    </message>
    <message>
        <source>Export progress: </source>
        <translation>Ход экспорта: </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>PDF-Name</source>
        <translation>Имя PDF</translation>
    </message>
    <message>
        <source>PDF export canceled</source>
        <translation>Экспорт в PDF отменён</translation>
    </message>
    <message>
        <source>Type your preferred pdf filename without .pdf suffix</source>
        <translation>Введите желаемое имя PDF-файла без расширения .pdf</translation>
    </message>
    <message>
        <source>The filename can&apos;t contain any of the following characters:</source>
        <translation>Имя файла не может содержать следующие символы:</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SignatureDialog</name>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>The picture could not be loaded.</source>
        <translation>Не удалось загрузить изображение.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The signature could not be taken from the screen.</source>
        <translation>Не удалось получить подпись с экрана.</translation>
    </message>
    <message>
        <source>Please turn your device to landscape format to create a signature</source>
        <translation>Поверните устройство в альбомную ориентацию, чтобы создать подпись</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SkarvethAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>report</source>
        <translation>отчёт</translation>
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
            <numerusform>Получен %n байт</numerusform>
            <numerusform>Получено %n байта</numerusform>
            <numerusform>Получено %n байт</numerusform>
        </translation>
    </message>
    <message>
        <source>Data packages received/requested: %1/%2</source>
        <translation>Пакеты данных получено/запрошено: %1/%2</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <source> failed (ERROR: %1).</source>
        <translation> не выполнено (ОШИБКА: %1).</translation>
    </message>
    <message>
        <source> succeed.</source>
        <translation> выполнено.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TemperatureProfileAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>report</source>
        <translation>отчёт</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TightnessAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>report</source>
        <translation>отчёт</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TimePickerDialog</name>
    <message>
        <source>Set Time</source>
        <translation>Установка времени</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TimePickerItem</name>
    <message>
        <source>Hours</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::UnitChangeDialog</name>
    <message>
        <source>Change units</source>
        <translation>Смена единиц</translation>
    </message>
    <message>
        <source>Changing unit will reset measurement data.</source>
        <translation>Смена единицы измерения сбросит данные измерения.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::WaterQualityAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>report</source>
        <translation>отчёт</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::WizardExpert</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Applet::About</name>
    <message>
        <source>Extended mode enabled!</source>
        <translation>Genişletilmiş mod etkinleştirildi!</translation>
    </message>
    <message>
        <source>Project management mode enabled!</source>
        <translation>Proje yönetimi modu etkinleştirildi!</translation>
    </message>
    <message>
        <source>Extended mode disabled!
Wrong password!</source>
        <translation>Genişletilmiş mod devre dışı bırakıldı!
Yanlış parola!</translation>
    </message>
    <message>
        <source>Extended mode disabled!</source>
        <translation>Genişletilmiş mod devre dışı bırakıldı!</translation>
    </message>
    <message>
        <source>Unlock extended mode</source>
        <translation>Genişletilmiş modun kilidini aç</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Parolayı girin</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Applet title</extracomment>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Telif hakkı</translation>
    </message>
    <message>
        <source>Imprint</source>
        <translation>Künye</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Destek</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Status Log</source>
        <translation>Durum günlüğü</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Sorumluluk reddi</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Gizlilik politikası</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Teşekkürler</translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation>Üçüncü taraf lisansları</translation>
    </message>
</context>
<context>
    <name>Applet::AirFlow</name>
    <message>
        <source>Air Flow</source>
        <translation>Hava akışı</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Please enter valid shape dimensions before proceeding.</source>
        <translation>Devam etmeden önce lütfen geçerli test nesnesi ölçülerini girin.</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Ölçüm aşaması başladı</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Ölçüm aşaması bitti</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Ölçüm aşamasında bir hata oluştu. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Uzman modu</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Basınç</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Hacimsel debi</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Adım 1: Sıfır noktasını ayarla</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Sıfır noktası</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Lütfen ölçüm cihazında basınç yokken sıfır noktasını ayarlayın</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>Adım 2: Ölçüm ayarları</translation>
    </message>
    <message>
        <source>Shape of test object</source>
        <translation>Test nesnesinin şekli</translation>
    </message>
    <message>
        <source>Diameter [mm]</source>
        <translation>Çap [mm]</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Uzunluk [mm]</translation>
    </message>
    <message>
        <source>Width [mm]</source>
        <translation>Genişlik [mm]</translation>
    </message>
    <message>
        <source>Cross section of test object [m²]</source>
        <translation>Test nesnesinin kesiti [m²]</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>Adım 3: Ölçümü başlat</translation>
    </message>
    <message>
        <source>Start air flow measurement</source>
        <translation>Hava akışı ölçümünü başlat</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Hazırlıklar</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>not defined</source>
        <translation>tanımlı değil</translation>
    </message>
    <message>
        <source>circular</source>
        <translation>dairesel</translation>
    </message>
    <message>
        <source>rectangular</source>
        <translation>dikdörtgen</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Değer eksik</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Değer geçersiz</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Ek bilgiler</translation>
    </message>
    <message>
        <source>Test shape</source>
        <translation>Nesne şekli</translation>
    </message>
    <message>
        <source>Cross section</source>
        <translation>Kesit</translation>
    </message>
    <message>
        <source>Pitot factor</source>
        <translation>Pitot faktörü</translation>
    </message>
</context>
<context>
    <name>Applet::AirQuality</name>
    <message>
        <source>Indoor Air Quality</source>
        <translation>İç hava kalitesi</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Veriler</translation>
    </message>
    <message>
        <source>Allow calibration</source>
        <translation>Kalibrasyona izin ver</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Isınma</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrasyon</translation>
    </message>
    <message>
        <source>Place the sensor in fresh air</source>
        <translation>Sensörü temiz havaya götürün</translation>
    </message>
    <message>
        <source>Wait for some seconds</source>
        <translation>Birkaç saniye bekleyin</translation>
    </message>
    <message>
        <source>Press the &quot;Start calibration&quot; button</source>
        <translation>&quot;Kalibrasyonu başlat&quot; düğmesine basın</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
</context>
<context>
    <name>Applet::AnodeTest</name>
    <message>
        <source>Anode test</source>
        <translation>Anot testi</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Veriler</translation>
    </message>
    <message>
        <source>Connection scheme</source>
        <translation>Bağlantı şeması</translation>
    </message>
    <message>
        <source>Make sure the boiler is filled with water. This is the only way to perform an anode test</source>
        <translation>Boylerin suyla dolu olduğundan emin olun. Anot testi ancak bu şekilde yapılabilir</translation>
    </message>
    <message>
        <source>1. Disconnect the connection cable between the anode and the boiler from the connection point</source>
        <translation>1. Anot ile boyler arasındaki bağlantı kablosunu bağlantı noktasından ayırın</translation>
    </message>
    <message>
        <source>2. Clamp the red measuring cable to the anode</source>
        <translation>2. Kırmızı ölçüm kablosunu anoda bağlayın</translation>
    </message>
    <message>
        <source>3. Clamp the black measuring cable to the boiler</source>
        <translation>3. Siyah ölçüm kablosunu boylere bağlayın</translation>
    </message>
    <message>
        <source>Anode status display</source>
        <translation>Anot durumu göstergesi</translation>
    </message>
    <message>
        <source>Accept anode status</source>
        <translation>Anot durumunu al</translation>
    </message>
    <message>
        <source>Anode OK</source>
        <translation>Anot sağlam</translation>
    </message>
    <message>
        <source>Anode error</source>
        <translation>Anot arızalı</translation>
    </message>
</context>
<context>
    <name>Applet::AppletManager</name>
    <message>
        <source>Applet Manager</source>
        <extracomment>Applet title</extracomment>
        <translation>Uygulamacık yöneticisi</translation>
    </message>
</context>
<context>
    <name>Applet::BacterialLoad</name>
    <message>
        <source>Bacterial load</source>
        <translation>Bakteri yükü</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Veriler</translation>
    </message>
    <message>
        <source>Bacterial load display</source>
        <translation>Bakteri yükü göstergesi</translation>
    </message>
    <message>
        <source>Switch bacterial load limit</source>
        <translation>Bakteri yükü sınır değerini değiştir</translation>
    </message>
    <message>
        <source>Custom command: (starts with &apos;Z_&apos; e.g.: &apos;Z_SV_104&apos;)</source>
        <translation>Özel komut: (&apos;Z_&apos; ile başlar, ör. &apos;Z_SV_104&apos;)</translation>
    </message>
    <message>
        <source>A command must start with &quot;Z_&quot;.</source>
        <translation>Komut &quot;Z_&quot; ile başlamalıdır.</translation>
    </message>
    <message>
        <source>A command may only contain printable ASCII characters.</source>
        <translation>Komut yalnızca yazdırılabilir ASCII karakterleri içerebilir.</translation>
    </message>
    <message>
        <source>A command may have at most %1 characters.</source>
        <translation>Komut en fazla %1 karakter olabilir.</translation>
    </message>
    <message>
        <source>Commands to the module are offered in service or admin mode only.</source>
        <translation>Modüle komutlar yalnızca servis veya yönetici modunda sunulur.</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>sınır değer</translation>
    </message>
</context>
<context>
    <name>Applet::ContactData</name>
    <message>
        <source>Contact data</source>
        <extracomment>Applet title</extracomment>
        <translation>İletişim bilgileri</translation>
    </message>
    <message>
        <source>Contact data saved</source>
        <translation>İletişim bilgileri kaydedildi</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Servis firması</translation>
    </message>
    <message>
        <source>Customer data</source>
        <translation>Müşteri bilgileri</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>Veritabanı içe/dışa aktar</translation>
    </message>
</context>
<context>
    <name>Applet::CustomerDbSkarvethApplet</name>
    <message>
        <source>SkarVeth customer database</source>
        <translation>SkarVeth müşteri veritabanı</translation>
    </message>
    <message>
        <source>%1 customers exported</source>
        <translation>%1 müşteri dışa aktarıldı</translation>
    </message>
    <message>
        <source>Customer database</source>
        <translation>Müşteri veritabanı</translation>
    </message>
    <message>
        <source>Select customer from list</source>
        <translation>Listeden müşteri seçin</translation>
    </message>
    <message>
        <source>The drive %1 has no memory folder. &quot;New database&quot; creates it there.</source>
        <translation>%1 sürücüsünde bellek klasörü yok. &quot;Yeni veritabanı&quot; klasörü orada oluşturur.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Do you want to add new database entry?</source>
        <translation>Yeni bir veritabanı kaydı eklemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Do you want to edit current database entry?</source>
        <translation>Geçerli veritabanı kaydını düzenlemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Do you want to save new database entry?</source>
        <translation>Yeni veritabanı kaydını kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Üzerine yaz</translation>
    </message>
    <message>
        <source>Do you want to overwrite current database entry?</source>
        <translation>Geçerli veritabanı kaydının üzerine yazmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Do you want to delete current database entry?</source>
        <translation>Geçerli veritabanı kaydını silmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>New database</source>
        <translation>Yeni veritabanı</translation>
    </message>
    <message>
        <source>Du you want to create a new database on devices SD-card? All data will be deleted!</source>
        <translation>Cihazın SD kartında yeni bir veritabanı oluşturmak istiyor musunuz? Tüm veriler silinecek!</translation>
    </message>
    <message>
        <source>Customer export</source>
        <translation>Müşteri dışa aktarımı</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>Tesis no.</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Müşteri no.</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Müşteri</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Ön ad</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Sokak</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>Kapı no.</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Posta kodu</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Şehir</translation>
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
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Select input field assignment for device database</source>
        <translation>Cihaz veritabanı için giriş alanı eşleştirmesini seçin</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Seçimi kaldır</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Do you want to replace the customer database on %1 by the marked customers? The previous database is kept as %2.</source>
        <translation>%1 üzerindeki müşteri veritabanını işaretli müşterilerle değiştirmek istiyor musunuz? Önceki veritabanı %2 olarak saklanır.</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>Bağlı bir cihaz belleği yok.</translation>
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
        <translation>Alınan seri veriler</translation>
    </message>
    <message>
        <source>Copied log to clipboard</source>
        <translation>Günlük panoya kopyalandı</translation>
    </message>
    <message>
        <source>Detail log</source>
        <translation>Ayrıntılı günlük</translation>
    </message>
    <message>
        <source>Input controls</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>Data to send</source>
        <translation>Gönderilecek veriler</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Commands to send</source>
        <translation>Gönderilecek komutlar</translation>
    </message>
    <message>
        <source>Choose command to send</source>
        <translation>Gönderilecek komutu seçin</translation>
    </message>
    <message>
        <source>Automatic send time [ms]</source>
        <translation>Otomatik gönderme süresi [ms]</translation>
    </message>
    <message>
        <source>Send automatic active</source>
        <translation>Otomatik gönderme etkin</translation>
    </message>
    <message numerus="yes">
        <source>millisecond(s)</source>
        <translation>
            <numerusform>milisaniye</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Applet::DataLogger</name>
    <message>
        <source>Reading description</source>
        <translation>Açıklama okunuyor</translation>
    </message>
    <message>
        <source>Reading measurement values</source>
        <translation>Ölçüm değerleri okunuyor</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Okunuyor</translation>
    </message>
    <message>
        <source>Visualizing data</source>
        <translation>Veriler görselleştiriliyor</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Log file import aborted</source>
        <translation>Kayıt dosyası içe aktarımı iptal edildi</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Veri kaydedici</translation>
    </message>
    <message>
        <source>Show log info</source>
        <translation>Kayıt bilgisini göster</translation>
    </message>
    <message>
        <source>Select file directly</source>
        <translation>Dosyayı doğrudan seç</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Storing logging process</source>
        <translation>Kayıt işlemi kaydediliyor</translation>
    </message>
    <message>
        <source>Storing part %1</source>
        <translation>Bölüm %1 kaydediliyor</translation>
    </message>
    <message>
        <source>Storing successful</source>
        <translation>Kaydetme başarılı</translation>
    </message>
    <message>
        <source>Logging process exists already</source>
        <translation>Kayıt işlemi zaten var</translation>
    </message>
    <message>
        <source>Cannot read logging process</source>
        <translation>Kayıt işlemi okunamıyor</translation>
    </message>
    <message>
        <source>Cannot create local logging process</source>
        <translation>Yerel kayıt işlemi oluşturulamıyor</translation>
    </message>
    <message>
        <source>Export logging process aborted</source>
        <translation>Kayıt işleminin dışa aktarımı iptal edildi</translation>
    </message>
    <message>
        <source>Exporting log as CSV</source>
        <translation>Kayıt CSV olarak dışa aktarılıyor</translation>
    </message>
    <message>
        <source>CSV export succesful</source>
        <translation>CSV dışa aktarımı başarılı</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>İçe aktarılıyor</translation>
    </message>
    <message>
        <source>Storage path:</source>
        <translation>Kayıt yolu:</translation>
    </message>
    <message>
        <source>No storage detected</source>
        <translation>Bellek algılanmadı</translation>
    </message>
    <message>
        <source>Storage capacity: %1</source>
        <translation>Bellek kapasitesi: %1</translation>
    </message>
    <message>
        <source>%1 % free</source>
        <translation>%%1 boş</translation>
    </message>
    <message>
        <source>Select logging process</source>
        <translation>Kayıt işlemini seçin</translation>
    </message>
    <message>
        <source>Storage management</source>
        <translation>Bellek yönetimi</translation>
    </message>
    <message>
        <source>Log info</source>
        <translation>Kayıt bilgisi</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>Use local drive</source>
        <translation>Yerel sürücüyü kullan</translation>
    </message>
    <message>
        <source>Please choose a log file</source>
        <translation>Lütfen bir kayıt dosyası seçin</translation>
    </message>
    <message>
        <source>Log files (*.xml *.XML)</source>
        <translation>Kayıt dosyaları (*.xml *.XML)</translation>
    </message>
    <message>
        <source>Log file selected</source>
        <translation>Kayıt dosyası seçildi</translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation>Bellek modu</translation>
    </message>
    <message>
        <source>QORBs interface</source>
        <translation>QORBs arayüzü</translation>
    </message>
    <message>
        <source>Skarveth SD card</source>
        <translation>Skarveth SD kartı</translation>
    </message>
    <message>
        <source>Local drive</source>
        <translation>Yerel sürücü</translation>
    </message>
    <message>
        <source>Loading logging processes%1</source>
        <translation>Kayıt işlemleri yükleniyor%1</translation>
    </message>
    <message>
        <source>Enter date for search</source>
        <translation>Arama için tarih girin</translation>
    </message>
    <message>
        <source>Store logging process</source>
        <translation>Kayıt işlemini kaydet</translation>
    </message>
    <message>
        <source>Do you want to store current selected logging process on harddisk?</source>
        <translation>Seçili kayıt işlemini sabit diske kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Remove logging process</source>
        <translation>Kayıt işlemini kaldır</translation>
    </message>
    <message>
        <source>Do you want to remove selected logging process?</source>
        <translation>Seçili kayıt işlemini kaldırmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>No logging process selected</source>
        <translation>Kayıt işlemi seçilmedi</translation>
    </message>
    <message>
        <source>Cannot write logging process</source>
        <translation>Kayıt işlemi yazılamıyor</translation>
    </message>
    <message>
        <source>Log meta data</source>
        <translation>Kayıt meta verileri</translation>
    </message>
    <message>
        <source>Log duration [hh:mm:ss]</source>
        <translation>Kayıt süresi [hh:mm:ss]</translation>
    </message>
    <message>
        <source>Log interval [mm:ss]</source>
        <translation>Kayıt aralığı [mm:ss]</translation>
    </message>
    <message>
        <source>Log start time</source>
        <translation>Kayıt başlangıç zamanı</translation>
    </message>
    <message>
        <source>Log end time</source>
        <translation>Kayıt bitiş zamanı</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n dosya</numerusform>
        </translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Başlangıç: %1</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>bitiş: %1</translation>
    </message>
    <message>
        <source>The log interval of the file (%1 s) is not valid; the chart shows the values %2 s apart.</source>
        <translation>Dosyanın kayıt aralığı (%1 s) geçerli değil; grafik değerleri %2 s arayla gösteriyor.</translation>
    </message>
</context>
<context>
    <name>Applet::DataLoggerConfig</name>
    <message>
        <source>Data Logger Config</source>
        <translation>Veri kaydedici yapılandırması</translation>
    </message>
    <message>
        <source>Edit logger configuration for %1</source>
        <translation>%1 için kaydedici yapılandırmasını düzenle</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Maxmum amount of configurations for %1 reached!</source>
        <translation>%1 için en fazla yapılandırma sayısına ulaşıldı!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>Yapılandırma kaydedildi</translation>
    </message>
    <message>
        <source>The configuration could not be saved.</source>
        <translation>Yapılandırma kaydedilemedi.</translation>
    </message>
    <message>
        <source>The configuration could not be removed.</source>
        <translation>Yapılandırma kaldırılamadı.</translation>
    </message>
    <message>
        <source>Do you want to add a new configuration for current selected %1?</source>
        <translation>Seçili %1 için yeni bir yapılandırma eklemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Do you want to remove current configuration?</source>
        <translation>Geçerli yapılandırmayı kaldırmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Do you want to save current configuration changes?</source>
        <translation>Geçerli yapılandırma değişikliklerini kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Do you want to discard current configuration changes? Configuration changes will not be saved!</source>
        <translation>Geçerli yapılandırma değişikliklerini atmak istiyor musunuz? Değişiklikler kaydedilmeyecek!</translation>
    </message>
    <message>
        <source>Datalogger configuration</source>
        <translation>Veri kaydedici yapılandırması</translation>
    </message>
    <message>
        <source>Select logger configuration</source>
        <translation>Kaydedici yapılandırmasını seçin</translation>
    </message>
    <message>
        <source>Current selected QORBs sens information</source>
        <translation>Seçili QORBs sens bilgileri</translation>
    </message>
    <message>
        <source>Add configuration</source>
        <translation>Yapılandırma ekle</translation>
    </message>
    <message>
        <source>Edit configuration</source>
        <translation>Yapılandırmayı düzenle</translation>
    </message>
    <message>
        <source>Remove configuration</source>
        <translation>Yapılandırmayı kaldır</translation>
    </message>
    <message>
        <source>Select QORBs sens</source>
        <translation>QORBs sens seçin</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profil adı</translation>
    </message>
    <message>
        <source>Selected QORBs sens</source>
        <translation>Seçili QORBs sens</translation>
    </message>
</context>
<context>
    <name>Applet::DataViewSection</name>
    <message>
        <source>Hold</source>
        <translation>Tut</translation>
    </message>
    <message>
        <source>Min / Max</source>
        <translation>Min. / Maks.</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Ortalama</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceDataView</name>
    <message>
        <source>Read more details...</source>
        <translation>Daha fazla ayrıntı…</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceMemorySkarvethApplet</name>
    <message>
        <source>SkarVeth measurements</source>
        <translation>SkarVeth ölçümleri</translation>
    </message>
    <message>
        <source>Device memory</source>
        <translation>Cihaz belleği</translation>
    </message>
    <message>
        <source>Import SkarVeth memory content</source>
        <translation>SkarVeth bellek içeriğini içe aktar</translation>
    </message>
    <message>
        <source>Device memory content</source>
        <translation>Cihaz belleği içeriği</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory</source>
        <translation>SkarVeth belleğini kaldır</translation>
    </message>
    <message>
        <source>Do you want to remove current selected SkarVeth memory from local hard disk?</source>
        <translation>Seçili SkarVeth belleğini yerel sabit diskten kaldırmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Please use a plain folder name without %1.</source>
        <translation>Lütfen %1 içermeyen basit bir klasör adı kullanın.</translation>
    </message>
    <message>
        <source>To import SkarVeth memory content from your device storage to local hard drive enter a name for a new local entry or choose existing name to overwrite local SkarVeth content</source>
        <translation>SkarVeth bellek içeriğini cihaz belleğinden yerel sabit diske aktarmak için yeni bir yerel kayıt adı girin veya yerel SkarVeth içeriğinin üzerine yazmak için mevcut bir adı seçin</translation>
    </message>
    <message>
        <source>SkarVeth memory name</source>
        <translation>SkarVeth bellek adı</translation>
    </message>
    <message>
        <source>Select existing names</source>
        <translation>Mevcut adları seçin</translation>
    </message>
    <message>
        <source>Choose skarveth memory storage</source>
        <translation>SkarVeth belleğini seçin</translation>
    </message>
    <message>
        <source>Reading contents from </source>
        <translation>İçerik okunuyor: </translation>
    </message>
    <message>
        <source>No stored measurements in %1.</source>
        <translation>%1 içinde kayıtlı ölçüm yok.</translation>
    </message>
    <message>
        <source>Remove SkarVeth memory block</source>
        <translation>SkarVeth bellek bloğunu kaldır</translation>
    </message>
    <message>
        <source>Do you want to remove selected SkarVeth memory block from %1?</source>
        <translation>Seçili SkarVeth bellek bloğunu %1 içinden kaldırmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a folder; it is not removed.</source>
        <translation>&quot;%1&quot; bir klasör değil, bir bağlantıdır; kaldırılmaz.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>&quot;%1&quot; klasörü yok.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be removed completely.</source>
        <translation>&quot;%1&quot; klasörü tamamen kaldırılamadı.</translation>
    </message>
    <message>
        <source>Skarveth device storage</source>
        <translation>Skarveth cihaz belleği</translation>
    </message>
    <message>
        <source>Please enter a name for the local copy.</source>
        <translation>Lütfen yerel kopya için bir ad girin.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is no plain folder name: please use no %2 and no control characters.</source>
        <translation>&quot;%1&quot; adı basit bir klasör adı değil: lütfen %2 ve kontrol karakterleri kullanmayın.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; must not start or end with a space.</source>
        <translation>&quot;%1&quot; adı boşlukla başlayamaz veya bitemez.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no block folder of the memory.</source>
        <translation>&quot;%1&quot; belleğin bir blok klasörü değil.</translation>
    </message>
    <message>
        <source>No instrument storage is attached.</source>
        <translation>Bağlı bir cihaz belleği yok.</translation>
    </message>
    <message>
        <source>The data folder of the program is not known.</source>
        <translation>Programın veri klasörü bilinmiyor.</translation>
    </message>
    <message>
        <source>A copy is running already.</source>
        <translation>Zaten bir kopyalama sürüyor.</translation>
    </message>
    <message>
        <source>The memory could not be copied to &quot;%1&quot;, or it holds nothing to copy.</source>
        <translation>Bellek &quot;%1&quot; konumuna kopyalanamadı veya kopyalanacak bir şey içermiyor.</translation>
    </message>
    <message>
        <source>The memory was copied to &quot;%1&quot;.</source>
        <translation>Bellek &quot;%1&quot; konumuna kopyalandı.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no local copy.</source>
        <translation>&quot;%1&quot; yerel bir kopya değil.</translation>
    </message>
    <message>
        <source>No memory is shown.</source>
        <translation>Gösterilen bellek yok.</translation>
    </message>
    <message>
        <source>The measurement &quot;%1&quot; cannot be read.</source>
        <translation>&quot;%1&quot; ölçümü okunamıyor.</translation>
    </message>
    <message>
        <source>The settling time &quot;%1&quot; of the measurement is not a time of minutes and seconds; it is not marked.</source>
        <translation>Ölçümün &quot;%1&quot; dengelenme süresi dakika ve saniyeden oluşan bir süre değil; işaretlenmez.</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceSettingsCalibrationBeacon</name>
    <message>
        <source>Searching calibration beacon</source>
        <translation>Kalibrasyon işaretçisi aranıyor</translation>
    </message>
    <message>
        <source>Calibration beacon detected</source>
        <translation>Kalibrasyon işaretçisi algılandı</translation>
    </message>
    <message>
        <source>Initialize uart connection</source>
        <translation>UART bağlantısı başlatılıyor</translation>
    </message>
    <message>
        <source>Initialize calibration beacon</source>
        <translation>Kalibrasyon işaretçisi başlatılıyor</translation>
    </message>
    <message>
        <source>Transmit calibration data to devices</source>
        <translation>Kalibrasyon verileri cihazlara aktarılıyor</translation>
    </message>
    <message>
        <source>Stop data transmission</source>
        <translation>Veri aktarımı durduruluyor</translation>
    </message>
    <message>
        <source>Error detected</source>
        <translation>Hata algılandı</translation>
    </message>
    <message>
        <source>Close uart connection</source>
        <translation>UART bağlantısı kapatılıyor</translation>
    </message>
    <message>
        <source>Calibration beacon for Dorvantix V1</source>
        <translation>Dorvantix V1 için kalibrasyon işaretçisi</translation>
    </message>
    <message>
        <source>Sending identification data</source>
        <translation>Tanımlama verileri gönderiliyor</translation>
    </message>
    <message>
        <source>Sending validation step %1 / %2</source>
        <translation>Doğrulama adımı %1 / %2 gönderiliyor</translation>
    </message>
    <message>
        <source>Remaining time %1 seconds</source>
        <translation>Kalan süre %1 saniye</translation>
    </message>
    <message>
        <source>Validation mode</source>
        <translation>Doğrulama modu</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrasyon</translation>
    </message>
    <message>
        <source>Be sure that you filled in your calibration data correctly</source>
        <translation>Kalibrasyon verilerinizi doğru girdiğinizden emin olun</translation>
    </message>
    <message>
        <source>Set the Dorvantix V1 into service mode for calibration via calibration beacon</source>
        <translation>Kalibrasyon işaretçisiyle kalibrasyon için Dorvantix V1 cihazını servis moduna alın</translation>
    </message>
    <message>
        <source>Activate scanning for calibration beacon on the devices</source>
        <translation>Cihazlarda kalibrasyon işaretçisi aramasını etkinleştirin</translation>
    </message>
    <message>
        <source>Activate transmission of the former entered calibration data via calibration beacon</source>
        <translation>Önceden girilen kalibrasyon verilerinin kalibrasyon işaretçisi üzerinden aktarımını etkinleştirin</translation>
    </message>
    <message>
        <source>Validation wizard</source>
        <translation>Doğrulama sihirbazı</translation>
    </message>
    <message>
        <source>Set the amount of steps for gas-, pressure- and temperature validation steps</source>
        <translation>Gaz, basınç ve sıcaklık doğrulama adımlarının sayısını ayarlayın</translation>
    </message>
    <message>
        <source>Fill the validation values table with your data e.g: gas values step 1 to 5 represent gas values in row 1 to 5</source>
        <translation>Doğrulama değerleri tablosunu verilerinizle doldurun, ör.: 1-5. adımların gaz değerleri 1-5. satırlardadır</translation>
    </message>
    <message>
        <source>Choose the configurations to send from the table</source>
        <translation>Gönderilecek yapılandırmaları tablodan seçin</translation>
    </message>
    <message>
        <source>Activate the transmission and wait until the data from the table is transmitted</source>
        <translation>Aktarımı etkinleştirin ve tablodaki veriler aktarılana kadar bekleyin</translation>
    </message>
    <message>
        <source>Gas validation steps</source>
        <translation>Gaz doğrulama adımları</translation>
    </message>
    <message>
        <source>Pressure validation steps</source>
        <translation>Basınç doğrulama adımları</translation>
    </message>
    <message>
        <source>Temperature validation steps</source>
        <translation>Sıcaklık doğrulama adımları</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Etkinleştir</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Devre dışı bırak</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Device validation data exported</source>
        <translation>Doğrulama verileri dışa aktarıldı</translation>
    </message>
    <message>
        <source>Device validation export failed</source>
        <translation>Doğrulama verilerinin dışa aktarımı başarısız</translation>
    </message>
    <message>
        <source>Calibration beacon</source>
        <translation>Kalibrasyon işaretçisi</translation>
    </message>
</context>
<context>
    <name>Applet::DeviceSettingsSkarvethApplet</name>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibre et</translation>
    </message>
    <message>
        <source>SkarVeth service settings</source>
        <translation>SkarVeth servis ayarları</translation>
    </message>
    <message>
        <source>Entered service address exceeds max possible length!</source>
        <translation>Girilen servis adresi izin verilen en fazla uzunluğu aşıyor!</translation>
    </message>
    <message>
        <source>Entered service address has too much lines!</source>
        <translation>Girilen servis adresinde çok fazla satır var!</translation>
    </message>
    <message>
        <source>The service password key is not configured on this computer.</source>
        <translation>Servis parolası anahtarı bu bilgisayarda yapılandırılmamış.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds before the next try.</source>
        <translation>Lütfen sonraki denemeden önce %1 saniye bekleyin.</translation>
    </message>
    <message>
        <source>Enter valid user password</source>
        <translation>Geçerli kullanıcı parolasını girin</translation>
    </message>
    <message>
        <source>Enter valid service identification numbers</source>
        <translation>Geçerli servis kimlik numaralarını girin</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Calibration settings</source>
        <translation>Kalibrasyon ayarları</translation>
    </message>
    <message>
        <source>Service address export successful</source>
        <translation>Servis adresi dışa aktarımı başarılı</translation>
    </message>
    <message>
        <source>Service address export failed</source>
        <translation>Servis adresi dışa aktarımı başarısız</translation>
    </message>
    <message>
        <source>Service date export successful</source>
        <translation>Servis tarihi dışa aktarımı başarılı</translation>
    </message>
    <message>
        <source>Service date export failed</source>
        <translation>Servis tarihi dışa aktarımı başarısız</translation>
    </message>
    <message>
        <source>Calibration settings export successful</source>
        <translation>Kalibrasyon ayarları dışa aktarımı başarılı</translation>
    </message>
    <message>
        <source>Calibration settings export failed</source>
        <translation>Kalibrasyon ayarları dışa aktarımı başarısız</translation>
    </message>
    <message>
        <source>Service address</source>
        <translation>Servis adresi</translation>
    </message>
    <message>
        <source>Enter valid address for service point</source>
        <translation>Servis noktası için geçerli adres girin</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Device calibration</source>
        <translation>Cihaz kalibrasyonu</translation>
    </message>
    <message>
        <source>Choose device type</source>
        <translation>Cihaz tipini seçin</translation>
    </message>
    <message>
        <source>Service place and date</source>
        <translation>Servis yeri ve tarihi</translation>
    </message>
    <message>
        <source>User ID (initials)</source>
        <translation>Kullanıcı ID (baş harfler)</translation>
    </message>
    <message>
        <source>Change data</source>
        <translation>Verileri değiştir</translation>
    </message>
    <message>
        <source>Gas calibration</source>
        <translation>Gaz kalibrasyonu</translation>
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
        <translation>CO yüksek</translation>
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
        <translation>Basınç kalibrasyonu</translation>
    </message>
    <message>
        <source>Temperature calibration</source>
        <translation>Sıcaklık kalibrasyonu</translation>
    </message>
    <message>
        <source>SkarVeth device settings</source>
        <translation>SkarVeth cihaz ayarları</translation>
    </message>
    <message>
        <source>A user fuel name must not contain &quot;;&quot;, &quot;$&quot; or a line break.</source>
        <translation>Kullanıcı yakıtı adı &quot;;&quot;, &quot;$&quot; veya satır sonu içeremez.</translation>
    </message>
    <message>
        <source>Entered printer address exceeds max possible length!</source>
        <translation>Girilen yazıcı adresi izin verilen en fazla uzunluğu aşıyor!</translation>
    </message>
    <message>
        <source>Entered printer address has too much lines!</source>
        <translation>Girilen yazıcı adresinde çok fazla satır var!</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Cihaz ayarları</translation>
    </message>
    <message>
        <source>Printer address export successful</source>
        <translation>Yazıcı adresi dışa aktarımı başarılı</translation>
    </message>
    <message>
        <source>Printer address export failed</source>
        <translation>Yazıcı adresi dışa aktarımı başarısız</translation>
    </message>
    <message>
        <source>User fuels export successful</source>
        <translation>Kullanıcı yakıtları dışa aktarımı başarılı</translation>
    </message>
    <message>
        <source>User fuels export failed</source>
        <translation>Kullanıcı yakıtları dışa aktarımı başarısız</translation>
    </message>
    <message>
        <source>Printer address</source>
        <translation>Yazıcı adresi</translation>
    </message>
    <message>
        <source>Enter valid address for printer output</source>
        <translation>Yazıcı çıktısı için geçerli adres girin</translation>
    </message>
    <message>
        <source>User fuels</source>
        <translation>Kullanıcı yakıtları</translation>
    </message>
    <message>
        <source>Choose user fuel to modify</source>
        <translation>Değiştirilecek kullanıcı yakıtını seçin</translation>
    </message>
    <message>
        <source>User fuel name</source>
        <translation>Kullanıcı yakıtı adı</translation>
    </message>
    <message>
        <source>user fuel will be deleted</source>
        <translation>kullanıcı yakıtı silinecek</translation>
    </message>
    <message>
        <source>User fuel type</source>
        <translation>Kullanıcı yakıtı türü</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Sayı girin</translation>
    </message>
    <message>
        <source>Exports cannot be stored in the program folder. Please choose another folder.</source>
        <translation>Dışa aktarımlar program klasörüne kaydedilemez. Lütfen başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>Please check format: %1 lines with max %2 characters</source>
        <translation>Lütfen biçimi kontrol edin: en fazla %2 karakterli %1 satır</translation>
    </message>
    <message>
        <source>The characters &quot;;&quot; and &quot;$&quot; cannot be sent to the device.</source>
        <translation>&quot;;&quot; ve &quot;$&quot; karakterleri cihaza gönderilemez.</translation>
    </message>
    <message>
        <source>Too many characters entered in line %1!</source>
        <translation>%1. satıra çok fazla karakter girildi!</translation>
    </message>
    <message>
        <source>Please choose a location to store device setting</source>
        <translation>Lütfen cihaz ayarının kaydedileceği yeri seçin</translation>
    </message>
    <message>
        <source>New settings transmitted successfully</source>
        <translation>Yeni ayarlar başarıyla aktarıldı</translation>
    </message>
    <message>
        <source>Transmission failed, please try again!</source>
        <translation>Aktarım başarısız, lütfen tekrar deneyin!</translation>
    </message>
    <message>
        <source>Connection to device lost. Please reconnect to device and try again!</source>
        <translation>Cihazla bağlantı kesildi. Lütfen cihaza yeniden bağlanıp tekrar deneyin!</translation>
    </message>
    <message>
        <source>Enter your service identification numbers and user password.
Service place number has 5 digits.
User id consists of your initial letters.</source>
        <translation>Servis kimlik numaralarınızı ve kullanıcı parolanızı girin.
Servis yeri numarası 5 hanelidir.
Kullanıcı kimliği adınızın baş harflerinden oluşur.</translation>
    </message>
    <message>
        <source>PW (10 signs)</source>
        <translation>Parola (10 karakter)</translation>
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
        <translation>Firmware güncellemesi%1</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Firmware güncellemesi başarılı</translation>
    </message>
    <message>
        <source>The firmware transmission process has successfully finished!</source>
        <translation>Firmware aktarımı başarıyla tamamlandı!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>%1 cihazını bu yazılımın çalıştığı bilgisayardan ayırın</translation>
    </message>
    <message>
        <source>Shutdown and restart your %1 to finish firmware update on the device</source>
        <translation>Cihazdaki firmware güncellemesini tamamlamak için %1 cihazını kapatıp yeniden başlatın</translation>
    </message>
    <message>
        <source>Make factory settings after the firmware update to activate the new features</source>
        <translation>Yeni özellikleri etkinleştirmek için firmware güncellemesinden sonra fabrika ayarlarını yükleyin</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Firmware güncellemesi sırasında bir hata oluştu</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Lütfen tekrar deneyin</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>%1 bağlantısında hata</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Firmware güncellemesi başlamadan önce bir bağlantı hatası oluştu</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Lütfen baştan tekrar deneyin</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>%1 bulunamadı.</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation>USB kablosunun %1 cihazının üst tarafına takılı olduğundan emin olun.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Lütfen orijinal (çelik mavisi) USB kablosunu kullanın.</translation>
    </message>
    <message>
        <source>If you want to select %1 storage manually click &quot;Ok&quot; else click &quot;Cancel&quot; and proceed with step 1.</source>
        <translation>%1 belleğini kendiniz seçmek istiyorsanız &quot;Tamam&quot;a, aksi halde &quot;İptal&quot;e tıklayın ve 1. adımla devam edin.</translation>
    </message>
    <message>
        <source>Confirm the storage</source>
        <translation>Belleği onaylayın</translation>
    </message>
    <message>
        <source>The drive %1 does not look like the storage of your %2: it holds no &quot;MEMORY&quot; folder.</source>
        <translation>%1 sürücüsü %2 cihazınızın belleğine benzemiyor: &quot;MEMORY&quot; klasörü içermiyor.</translation>
    </message>
    <message>
        <source>Copy the firmware package onto this drive only if it is the storage of your %1. Click &quot;Ok&quot; to use it, &quot;Cancel&quot; to choose the storage yourself.</source>
        <translation>Firmware paketini bu sürücüye yalnızca %1 cihazınızın belleğiyse kopyalayın. Kullanmak için &quot;Tamam&quot;a, belleği kendiniz seçmek için &quot;İptal&quot;e tıklayın.</translation>
    </message>
    <message>
        <source>Please select %1 storage path</source>
        <translation>Lütfen %1 bellek yolunu seçin</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Firmware dosyası seçildi</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Adım 1</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>%1 cihazınızı bilgisayara bağlayın</translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation>%1 cihazınızı açın</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>%1 cihazınızı USB Type-C kablosuyla bu yazılımın çalıştığı bilgisayara bağlayın</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>İşletim sistemi bağlanan %1 cihazınızı kurana kadar birkaç saniye bekleyin</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Adım 2</translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation>Firmware güncellemesini başlat</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Talimat</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>İstediğiniz firmware sürümünü seçin</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>&quot;Güncellemeyi başlat&quot; düğmesine basarak güncellemeyi başlatın</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware sürümü</translation>
    </message>
    <message>
        <source>Please choose a firmware package file</source>
        <translation>Lütfen bir firmware paket dosyası seçin</translation>
    </message>
    <message>
        <source>Firmware package file selected</source>
        <translation>Firmware paket dosyası seçildi</translation>
    </message>
    <message>
        <source>Firmware package selected</source>
        <translation>Firmware paketi seçildi</translation>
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
        <translation>Firmware güncellemesi%1</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>%1 cihazınızı güncelleme moduna alın</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>%1 cihazınızı bilgisayara bağlayın</translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation>%1 cihazınızı kapatın</translation>
    </message>
    <message>
        <source>Press and hold the menu/enter key of your %1</source>
        <translation>%1 cihazınızın menü/enter tuşunu basılı tutun</translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press shortly the power key to start your %1 in update mode</source>
        <translation>%1 cihazınızın sağ tuşunu basılı tutarken, %1 cihazınızı güncelleme modunda başlatmak için açma/kapama tuşuna kısa basın</translation>
    </message>
    <message>
        <source>When your %1 shows &quot;USB&quot; on the display you successfully started your %1 in update mode</source>
        <translation>%1 ekranında &quot;USB&quot; görünüyorsa %1 cihazınızı güncelleme modunda başarıyla başlatmışsınız demektir</translation>
    </message>
    <message>
        <source>When your %1 does NOT show &quot;USB&quot; on display, please redo the steps above</source>
        <translation>%1 ekranında &quot;USB&quot; görünmüyorsa lütfen yukarıdaki adımları tekrarlayın</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the bottom of the %1.</source>
        <translation>USB kablosunun %1 cihazının alt tarafına takılı olduğundan emin olun.</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using a MINI USB cable</source>
        <translation>%1 cihazınızı MINI USB kablosuyla bu yazılımın çalıştığı bilgisayara bağlayın</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>İşletim sistemi bağlanan %1 cihazınızı kurana kadar birkaç saniye bekleyin</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>%1 bulunamadı.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Lütfen orijinal (çelik mavisi) USB kablosunu kullanın.</translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation>Lütfen 2. adımı tekrarlayın.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Firmware güncellemesi başarılı</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Firmware güncellemesi başarıyla tamamlandı!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>%1 cihazını bu yazılımın çalıştığı bilgisayardan ayırın</translation>
    </message>
    <message>
        <source>Please press the power key for more than three seconds to power off your %1</source>
        <translation>%1 cihazınızı kapatmak için açma/kapama tuşunu üç saniyeden uzun basılı tutun</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Firmware güncellemesi sırasında bir hata oluştu</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Lütfen tekrar deneyin</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>%1 bağlantısında hata</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Firmware güncellemesi başlamadan önce bir bağlantı hatası oluştu</translation>
    </message>
    <message>
        <source>Please press power key for more than three seconds to power off your %1</source>
        <translation>%1 cihazınızı kapatmak için açma/kapama tuşunu üç saniyeden uzun basılı tutun</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Lütfen baştan tekrar deneyin</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateM6150</name>
    <message>
        <source>Firmware Update SkarVeth</source>
        <translation>SkarVeth firmware güncellemesi</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateQorbsDevice</name>
    <message>
        <source>%1QORBs®%2device</source>
        <translation>%1QORBs®%2cihazı</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>%1 cihazınızı bilgisayara bağlayın</translation>
    </message>
    <message>
        <source>Use the QORBs QL23 Logger together with your %1</source>
        <translation>QORBs QL23 kaydediciyi %1 cihazınızla birlikte kullanın</translation>
    </message>
    <message>
        <source>Make sure that the QORBs interface containing USB port is plugged in at the bottom of the %1.</source>
        <translation>USB bağlantı noktalı QORBs arayüzünün %1 cihazının alt tarafına takılı olduğundan emin olun.</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>%1 cihazınızı USB Type-C kablosuyla bu yazılımın çalıştığı bilgisayara bağlayın</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>İşletim sistemi bağlanan %1 cihazınızı kurana kadar birkaç saniye bekleyin</translation>
    </message>
    <message>
        <source>Firmware Update%1</source>
        <translation>Firmware güncellemesi%1</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>%1 cihazınızı güncelleme moduna alın</translation>
    </message>
    <message>
        <source>Power off your %1</source>
        <translation>%1 cihazınızı kapatın</translation>
    </message>
    <message>
        <source>Press and hold the right key (enter key) of your %1</source>
        <translation>%1 cihazınızın sağ tuşunu (enter tuşu) basılı tutun</translation>
    </message>
    <message>
        <source>While still holding the right key of your %1, press the left key (back key) to start your %1 in update mode</source>
        <translation>%1 cihazınızın sağ tuşunu basılı tutarken, %1 cihazınızı güncelleme modunda başlatmak için sol tuşa (geri tuşu) basın</translation>
    </message>
    <message>
        <source>When your %1 shows a white screen which doesn&apos;t change, you successfully started your %1 in update mode</source>
        <translation>%1 değişmeyen beyaz bir ekran gösteriyorsa %1 cihazınızı güncelleme modunda başarıyla başlatmışsınız demektir</translation>
    </message>
    <message>
        <source>When your %1 does NOT show a static white screen, please redo the steps above</source>
        <translation>%1 sabit beyaz bir ekran göstermiyorsa lütfen yukarıdaki adımları tekrarlayın</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>%1 bulunamadı.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Lütfen orijinal (çelik mavisi) USB kablosunu kullanın.</translation>
    </message>
    <message>
        <source>Please redo step 2.</source>
        <translation>Lütfen 2. adımı tekrarlayın.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Firmware güncellemesi başarılı</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Firmware güncellemesi başarıyla tamamlandı!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>%1 cihazını bu yazılımın çalıştığı bilgisayardan ayırın</translation>
    </message>
    <message>
        <source>Please press the left key (back key) for more than three seconds to power off your %1</source>
        <translation>%1 cihazınızı kapatmak için sol tuşu (geri tuşu) üç saniyeden uzun basılı tutun</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Firmware güncellemesi sırasında bir hata oluştu</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Lütfen tekrar deneyin</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>%1 bağlantısında hata</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Firmware güncellemesi başlamadan önce bir bağlantı hatası oluştu</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Lütfen baştan tekrar deneyin</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateQorbsModule</name>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware güncellemesi</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Firmware dosyası seçildi</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Please choose a firmware file first.</source>
        <translation>Lütfen önce bir firmware dosyası seçin.</translation>
    </message>
    <message>
        <source>Selected firmware version already installed.</source>
        <translation>Seçili firmware sürümü zaten yüklü.</translation>
    </message>
    <message>
        <source>Firmware update started!</source>
        <translation>Firmware güncellemesi başladı!</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Firmware güncellemesi başarılı</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Firmware güncellemesi başarıyla tamamlandı!</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Firmware güncellemesi sırasında bir hata oluştu</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Firmware update timed out.</source>
        <translation>Firmware güncellemesi zaman aşımına uğradı.</translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation>Lütfen bir firmware dosyası seçin</translation>
    </message>
    <message>
        <source>Firmware files</source>
        <translation>Firmware dosyaları</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tüm dosyalar</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Cihaz bilgisi</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Talimat</translation>
    </message>
    <message>
        <source>Connect to your QORBs module measurement device</source>
        <translation>QORBs modül ölçüm cihazınıza bağlanın</translation>
    </message>
    <message>
        <source>When connected, you will see detailed information about your connected device</source>
        <translation>Bağlandıktan sonra bağlı cihazınızla ilgili ayrıntılı bilgileri görürsünüz</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>İstediğiniz firmware sürümünü seçin</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>&quot;Güncellemeyi başlat&quot; düğmesine basarak güncellemeyi başlatın</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware sürümü</translation>
    </message>
    <message>
        <source>Fetch new versions</source>
        <translation>Yeni sürümleri al</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Dosyadan yükle</translation>
    </message>
</context>
<context>
    <name>Applet::FirmwareUpdateTools</name>
    <message>
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
    <message>
        <source>Fetch new versions</source>
        <translation>Yeni sürümleri al</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Dosyadan yükle</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Adım %1</translation>
    </message>
    <message>
        <source>Firmware file selected</source>
        <translation>Firmware dosyası seçildi</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Start firmware update</source>
        <translation>Firmware güncellemesini başlat</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Talimat</translation>
    </message>
    <message>
        <source>Choose the wanted firmware version</source>
        <translation>İstediğiniz firmware sürümünü seçin</translation>
    </message>
    <message>
        <source>Start the update process by pressing the button &quot;Start update&quot;</source>
        <translation>&quot;Güncellemeyi başlat&quot; düğmesine basarak güncellemeyi başlatın</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware sürümü</translation>
    </message>
    <message>
        <source>Please choose a firmware file</source>
        <translation>Lütfen bir firmware dosyası seçin</translation>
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
        <translation>Firmware güncellemesi%1
BLE modülü</translation>
    </message>
    <message>
        <source>Connect your %1 with your PC</source>
        <translation>%1 cihazınızı bilgisayara bağlayın</translation>
    </message>
    <message>
        <source>Switch your %1 over in update mode</source>
        <translation>%1 cihazınızı güncelleme moduna alın</translation>
    </message>
    <message>
        <source>Power on your %1</source>
        <translation>%1 cihazınızı açın</translation>
    </message>
    <message>
        <source>Connect your %1 with the PC running this software by using an USB cable of type C</source>
        <translation>%1 cihazınızı USB Type-C kablosuyla bu yazılımın çalıştığı bilgisayara bağlayın</translation>
    </message>
    <message>
        <source>Wait for some seconds until the operation system has finished setting up your connected %1</source>
        <translation>İşletim sistemi bağlanan %1 cihazınızı kurana kadar birkaç saniye bekleyin</translation>
    </message>
    <message>
        <source>Navigate to Menu Settings -&gt; Bluetooth-Smart %1</source>
        <translation>Menü Ayarlar -&gt; Bluetooth-Smart %1 öğesine gidin</translation>
    </message>
    <message>
        <source>Activate menu point &quot;Bluetooth firmwareupdate&quot;</source>
        <translation>&quot;Bluetooth firmwareupdate&quot; menü öğesini etkinleştirin</translation>
    </message>
    <message>
        <source>When your %1 shows a static screen with update information you can start over</source>
        <translation>%1 güncelleme bilgilerini içeren sabit bir ekran gösterdiğinde devam edebilirsiniz</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>No %1 found.</source>
        <translation>%1 bulunamadı.</translation>
    </message>
    <message>
        <source>Make sure that the USB cable is plugged in at the top of the %1.</source>
        <translation>USB kablosunun %1 cihazının üst tarafına takılı olduğundan emin olun.</translation>
    </message>
    <message>
        <source>Please use the original (steel blue) USB cable.</source>
        <translation>Lütfen orijinal (çelik mavisi) USB kablosunu kullanın.</translation>
    </message>
    <message>
        <source>Please redo step 1.</source>
        <translation>Lütfen 1. adımı tekrarlayın.</translation>
    </message>
    <message>
        <source>Firmware update successful</source>
        <translation>Firmware güncellemesi başarılı</translation>
    </message>
    <message>
        <source>The firmware update process has successfully finished!</source>
        <translation>Firmware güncellemesi başarıyla tamamlandı!</translation>
    </message>
    <message>
        <source>Disconnect your %1 from the PC running this software</source>
        <translation>%1 cihazını bu yazılımın çalıştığı bilgisayardan ayırın</translation>
    </message>
    <message>
        <source>Toggle checkbox &quot;Bluetooth SMART active&quot; on your %1 and wait until &quot;FW-W&quot; is displayed</source>
        <translation>%1 cihazınızda &quot;Bluetooth SMART active&quot; onay kutusunu değiştirin ve &quot;FW-W&quot; görüntülenene kadar bekleyin</translation>
    </message>
    <message>
        <source>An error occured during the firmware update process</source>
        <translation>Firmware güncellemesi sırasında bir hata oluştu</translation>
    </message>
    <message>
        <source>Please try it again</source>
        <translation>Lütfen tekrar deneyin</translation>
    </message>
    <message>
        <source>Error on %1 connection</source>
        <translation>%1 bağlantısında hata</translation>
    </message>
    <message>
        <source>A connection error occured before the firmware update process has started</source>
        <translation>Firmware güncellemesi başlamadan önce bir bağlantı hatası oluştu</translation>
    </message>
    <message>
        <source>Please try it again from the beginning</source>
        <translation>Lütfen baştan tekrar deneyin</translation>
    </message>
</context>
<context>
    <name>Applet::FourPaTest</name>
    <message>
        <source>4Pa Test</source>
        <translation>4 Pa testi</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Veriler</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Uzman modu</translation>
    </message>
    <message>
        <source>Step 1: Connect hoses</source>
        <translation>Adım 1: Hortumları bağlayın</translation>
    </message>
    <message>
        <source>Connect the capillary hoses to the QORBs sens</source>
        <translation>Kılcal hortumları QORBs sens cihazına bağlayın</translation>
    </message>
    <message>
        <source>Blue hose on positive pressure connection</source>
        <translation>Mavi hortum pozitif basınç bağlantısına</translation>
    </message>
    <message>
        <source>white hose on negative pressure connection</source>
        <translation>beyaz hortum negatif basınç bağlantısına</translation>
    </message>
    <message>
        <source>Step 2: Lay hoses</source>
        <translation>Adım 2: Hortumları döşeyin</translation>
    </message>
    <message>
        <source>Lay the white capillary hose (negative) through the window seal or door rebate to the outside</source>
        <translation>Beyaz kılcal hortumu (negatif) pencere contası veya kapı pervazından dışarı geçirin</translation>
    </message>
    <message>
        <source>Leave the blue capillary tube in the installation room</source>
        <translation>Mavi kılcal hortumu kurulum odasında bırakın</translation>
    </message>
    <message>
        <source>Step 3: Set Zero point</source>
        <translation>Adım 3: Sıfır noktasını ayarla</translation>
    </message>
    <message>
        <source>Please set the zero point when the window / door is open</source>
        <translation>Lütfen sıfır noktasını pencere / kapı açıkken ayarlayın</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Sıfır noktası</translation>
    </message>
    <message>
        <source>Step 4: Start measurement</source>
        <translation>Adım 4: Ölçümü başlat</translation>
    </message>
    <message>
        <source>Switch on the fireplace and exhaust air system (maximum output) and open the window / door</source>
        <translation>Yakma cihazını ve egzoz havası sistemini açın (maksimum güç) ve pencereyi / kapıyı açın</translation>
    </message>
    <message>
        <source>Measurement procedure for 5 minutes</source>
        <translation>5 dakikalık ölçüm süreci</translation>
    </message>
    <message>
        <source>30 seconds with the window / door open (= zero line)</source>
        <translation>Pencere / kapı açıkken 30 saniye (= sıfır çizgisi)</translation>
    </message>
    <message>
        <source>30 seconds with the window / door closed</source>
        <translation>Pencere / kapı kapalıyken 30 saniye</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Ölçüm aşaması başladı</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Ölçüm aşaması bitti</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Ölçüm aşamasında bir hata oluştu. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>Measurement time reached</source>
        <translation>Ölçüm süresine ulaşıldı</translation>
    </message>
    <message>
        <source>Do you want to stop current measurement?</source>
        <translation>Geçerli ölçümü durdurmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Basınç</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Ölçüm süresi</translation>
    </message>
    <message>
        <source>Minimum pressure</source>
        <translation>Minimum basınç</translation>
    </message>
    <message>
        <source>Maximum pressure</source>
        <translation>Maksimum basınç</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Değer eksik</translation>
    </message>
</context>
<context>
    <name>Applet::GasLeakage</name>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>Gaz kaçağı ölçümü</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Veriler</translation>
    </message>
    <message>
        <source>Sensor overloaded</source>
        <translation>Sensör aşırı yüklendi</translation>
    </message>
    <message>
        <source>Gas sensor is overloaded. For restarting the sensor, please do the following steps:</source>
        <translation>Gaz sensörü aşırı yüklendi. Sensörü yeniden başlatmak için lütfen şu adımları izleyin:</translation>
    </message>
    <message>
        <source>Take the sensor to fresh air and wait for some seconds.</source>
        <translation>Sensörü temiz havaya götürün ve birkaç saniye bekleyin.</translation>
    </message>
    <message>
        <source>Press and release the &quot;Power&quot; button of your measurement device and wait for the sensor to restart.</source>
        <translation>Ölçüm cihazınızın &quot;Power&quot; düğmesine kısa basın ve sensörün yeniden başlamasını bekleyin.</translation>
    </message>
    <message>
        <source>Warning: Pressing the &quot;Power&quot; button of your measurement device while your sensor is still exposed to gas can cause sensor damage.</source>
        <translation>Uyarı: Sensör hâlâ gaza maruz kalırken ölçüm cihazının &quot;Power&quot; düğmesine basmak sensöre zarar verebilir.</translation>
    </message>
</context>
<context>
    <name>Applet::GenericData</name>
    <message>
        <source>Generic</source>
        <translation>Genel</translation>
    </message>
</context>
<context>
    <name>Applet::Humidity</name>
    <message>
        <source>Humidity</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Veriler</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Değer eksik</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Değer geçersiz</translation>
    </message>
</context>
<context>
    <name>Applet::HydraulicBalancing</name>
    <message>
        <source>Enter name of local SkarVeth memory (e.g. device serial)</source>
        <translation>Yerel SkarVeth belleğinin adını girin (ör. cihaz seri numarası)</translation>
    </message>
    <message>
        <source>Hydraulic Balancing</source>
        <extracomment>Applet title</extracomment>
        <translation>Hidrolik dengeleme</translation>
    </message>
    <message>
        <source>Close the bypass on the measurement device by turning the wheel to the right</source>
        <translation>Çarkı sağa çevirerek ölçüm cihazındaki baypası kapatın</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Uzman modu</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Ölçüm aşaması başladı</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Ölçüm aşaması bitti</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Ölçüm aşamasında bir hata oluştu. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>Negative pressure difference</source>
        <translation>Negatif fark basınç</translation>
    </message>
    <message>
        <source>Have the measuring hoses been correctly connected to the system and measuring device?</source>
        <translation>Ölçüm hortumları sisteme ve ölçüm cihazına doğru bağlandı mı?</translation>
    </message>
    <message>
        <source>Is the valve flowing correctly?</source>
        <translation>Vanadan akış doğru yönde mi?</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Adım 1</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>Ölçüm ayarları</translation>
    </message>
    <message>
        <source>The valve catalogue holds sample values, not the manufacturers&apos; figures. Check the Kvs value against the data sheet of the valve.</source>
        <translation>Vana kataloğu üretici verilerini değil, örnek değerleri içerir. Kvs değerini vananın veri sayfasıyla karşılaştırın.</translation>
    </message>
    <message>
        <source>Select valve manufacturer</source>
        <translation>Vana üreticisini seçin</translation>
    </message>
    <message>
        <source>Select valve type</source>
        <translation>Vana tipini seçin</translation>
    </message>
    <message>
        <source>Select valve design</source>
        <translation>Vana modelini seçin</translation>
    </message>
    <message>
        <source>Kvs value for flow measurement</source>
        <extracomment>Kvs = flow factor. Don&apos;t change until absolutely sure.</extracomment>
        <translation>Debi ölçümü için Kvs değeri</translation>
    </message>
    <message>
        <source>Minimum differential pressure [kPa]</source>
        <translation>Minimum fark basınç [kPa]</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Adım 2</translation>
    </message>
    <message>
        <source>Connect measurement device to system</source>
        <translation>Ölçüm cihazını sisteme bağlayın</translation>
    </message>
    <message>
        <source>Connect measurement device with system you want to test</source>
        <translation>Ölçüm cihazını test etmek istediğiniz sisteme bağlayın</translation>
    </message>
    <message>
        <source>Step 3</source>
        <extracomment>Vent = Remove air from system</extracomment>
        <translation>Adım 3</translation>
    </message>
    <message>
        <source>Vent the pressure system</source>
        <translation>Sistemin havasını alın</translation>
    </message>
    <message>
        <source>Open the bypass on the measurement device by turning the wheel to the left</source>
        <translation>Çarkı sola çevirerek ölçüm cihazındaki baypası açın</translation>
    </message>
    <message>
        <source>Wait until the connecting hoses are vented</source>
        <translation>Bağlantı hortumlarının havası alınana kadar bekleyin</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>Adım 4</translation>
    </message>
    <message>
        <source>Set Zero Point</source>
        <translation>Sıfır noktasını ayarla</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Sıfır noktası</translation>
    </message>
    <message>
        <source>Please set the zero point while bypass is opened</source>
        <translation>Lütfen sıfır noktasını baypas açıkken ayarlayın</translation>
    </message>
    <message>
        <source>Step 5</source>
        <translation>Adım 5</translation>
    </message>
    <message>
        <source>Close bypass on measurement device</source>
        <translation>Ölçüm cihazındaki baypası kapatın</translation>
    </message>
    <message>
        <source>Start the measurement</source>
        <translation>Ölçümü başlatın</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Hazırlıklar</translation>
    </message>
    <message>
        <source>Preparation</source>
        <translation>Hazırlık</translation>
    </message>
    <message>
        <source>Open all consumers</source>
        <translation>Tüm tüketicileri açın</translation>
    </message>
    <message>
        <source>Set the pump to proportional mode</source>
        <translation>Pompayı oransal basınç moduna alın</translation>
    </message>
    <message>
        <source>Preset all valves to a theoretical pressure loss of 10 kPa</source>
        <translation>Tüm vanaları 10 kPa teorik basınç kaybına ön ayarlayın</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>Valve settings</source>
        <translation>Vana ayarları</translation>
    </message>
    <message>
        <source>Modify valve setting for correct flow measurement</source>
        <translation>Doğru debi ölçümü için vana ayarını değiştirin</translation>
    </message>
    <message>
        <source>Current valve setting</source>
        <translation>Geçerli vana ayarı</translation>
    </message>
    <message>
        <source>Current Kv value from valve setting</source>
        <translation>Vana ayarından geçerli Kv değeri</translation>
    </message>
    <message>
        <source>Start balancing by adjusting the flow of the valve</source>
        <translation>Vananın debisini ayarlayarak dengelemeye başlayın</translation>
    </message>
    <message>
        <source>Stop measurement when flow value is correct</source>
        <translation>Debi değeri doğru olduğunda ölçümü durdurun</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Basınç</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Debi</translation>
    </message>
    <message>
        <source>Valve adjustment results</source>
        <translation>Vana ayarı sonuçları</translation>
    </message>
    <message>
        <source>Enter results of valve adjustment</source>
        <translation>Vana ayarı sonuçlarını girin</translation>
    </message>
    <message>
        <source>Manual volume flow</source>
        <translation>Manuel hacimsel debi</translation>
    </message>
    <message>
        <source>Enter volume flow in [m³/h]</source>
        <translation>Hacimsel debiyi [m³/h] girin</translation>
    </message>
    <message>
        <source>Kvs value not valid</source>
        <translation>Kvs değeri geçersiz</translation>
    </message>
    <message>
        <source>Please set a valid Kvs value before proceeding. Value must be greater than 0.</source>
        <translation>Devam etmeden önce lütfen geçerli bir Kvs değeri ayarlayın. Değer 0&apos;dan büyük olmalıdır.</translation>
    </message>
    <message>
        <source>The valve catalogue could not be read: no valve can be chosen. Enter the Kvs value of the valve by hand.</source>
        <translation>Vana kataloğu okunamadı: vana seçilemiyor. Vananın Kvs değerini elle girin.</translation>
    </message>
    <message>
        <source>No selection</source>
        <translation>Seçim yok</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Değer eksik</translation>
    </message>
    <message>
        <source>Valve description</source>
        <translation>Vana açıklaması</translation>
    </message>
    <message>
        <source>Manual flow value</source>
        <translation>Manuel debi değeri</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Üretici</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Kvs value</source>
        <translation>Kvs değeri</translation>
    </message>
    <message>
        <source>Min diff. pressure</source>
        <translation>Min. fark basınç</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ayar</translation>
    </message>
</context>
<context>
    <name>Applet::HygieneFlushing</name>
    <message>
        <source>Hygiene Flushing</source>
        <translation>Hijyenik yıkama</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Veriler</translation>
    </message>
    <message>
        <source>Enter a number greater than 0</source>
        <translation>0&apos;dan büyük bir sayı girin</translation>
    </message>
    <message>
        <source>Step 1: Measurement settings</source>
        <translation>Adım 1: Ölçüm ayarları</translation>
    </message>
    <message>
        <source>Water line type</source>
        <translation>Su hattı türü</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Ölçüm modu</translation>
    </message>
    <message>
        <source>Maximum measurement volume [l]</source>
        <translation>Maksimum ölçüm hacmi [l]</translation>
    </message>
    <message>
        <source>Maximum measurement duration [s]</source>
        <translation>Maksimum ölçüm süresi [s]</translation>
    </message>
    <message>
        <source>Temperature range for constancy [K]</source>
        <translation>Sabitlik için sıcaklık aralığı [K]</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>Adım 2: Ölçümü başlat</translation>
    </message>
    <message>
        <source>Start hygiene flushing</source>
        <translation>Hijyenik yıkamayı başlat</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Uzman modu</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>Ölçüm hacmine ulaşıldı</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement volume has been reached</source>
        <translation>Girilen ölçüm hacmine ulaşıldığı için ölçüm durduruldu</translation>
    </message>
    <message>
        <source>Measurement duration reached</source>
        <translation>Ölçüm süresine ulaşıldı</translation>
    </message>
    <message>
        <source>Measurement is stopped because the entered measurement duration has been reached</source>
        <translation>Girilen ölçüm süresine ulaşıldığı için ölçüm durduruldu</translation>
    </message>
    <message>
        <source>Temperature constancy reached</source>
        <translation>Sıcaklık sabitliğine ulaşıldı</translation>
    </message>
    <message>
        <source>Temperature constancy has been reached. Do you want to finish the measurement?</source>
        <translation>Sıcaklık sabitliğine ulaşıldı. Ölçümü bitirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Measurement is invalid because valid volume cannot be determinated</source>
        <translation>Geçerli hacim belirlenemediği için ölçüm geçersiz</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Hacimsel debi</translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation>PWC (soğuk içme suyu)</translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation>PWH (sıcak içme suyu)</translation>
    </message>
    <message>
        <source>NPW (non-potable water)</source>
        <translation>NPW (içme suyu olmayan su)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hacim</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Temperature constancy</source>
        <translation>Sıcaklık sabitliği</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Ek bilgiler</translation>
    </message>
    <message>
        <source>Maximum volume</source>
        <translation>Maksimum hacim</translation>
    </message>
    <message>
        <source>Maximum duration</source>
        <translation>Maksimum süre</translation>
    </message>
    <message>
        <source>Maximum temperature difference</source>
        <translation>Maksimum sıcaklık farkı</translation>
    </message>
</context>
<context>
    <name>Applet::LeakageRate</name>
    <message>
        <source>Leakage Rate Test</source>
        <translation>Kaçak miktarı testi</translation>
    </message>
    <message>
        <source>Start process</source>
        <translation>İşlemi başlat</translation>
    </message>
    <message>
        <source>Confirm changes</source>
        <translation>Değişiklikleri onayla</translation>
    </message>
    <message>
        <source>Stop measurement</source>
        <translation>Ölçümü durdur</translation>
    </message>
    <message>
        <source>Assume volume</source>
        <translation>Hacmi al</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Değişiklikleri at</translation>
    </message>
    <message>
        <source>Cancel measurement</source>
        <translation>Ölçümü iptal et</translation>
    </message>
    <message>
        <source>Restart measurement</source>
        <translation>Ölçümü yeniden başlat</translation>
    </message>
    <message>
        <source>Enter your reference volume</source>
        <translation>Referans hacminizi girin</translation>
    </message>
    <message>
        <source>Change the line volume by removing the reference volume (carefully pull the syringe) and confirm</source>
        <translation>Referans hacmi çekerek hat hacmini değiştirin (şırıngayı dikkatlice çekin) ve onaylayın</translation>
    </message>
    <message>
        <source>Wait for compensation time</source>
        <translation>Dengeleme süresini bekleyin</translation>
    </message>
    <message>
        <source>Accept measurement or restart</source>
        <translation>Ölçümü kabul edin veya yeniden başlatın</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>For correct measurement a valid line volume is needed!</source>
        <translation>Doğru ölçüm için geçerli bir hat hacmi gerekir!</translation>
    </message>
    <message>
        <source>Stabilization phase started</source>
        <translation>Stabilizasyon aşaması başladı</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Ölçüm aşaması başladı</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Ölçüm aşaması bitti</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>Stabilizasyon aşamasında bir hata oluştu. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Ölçüm aşamasında bir hata oluştu. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>Volume determination ended</source>
        <translation>Hacim belirleme bitti</translation>
    </message>
    <message>
        <source>Volume determination is not possible! Pressure difference is too low.</source>
        <translation>Hacim belirlenemiyor! Basınç farkı çok düşük.</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Basınç</translation>
    </message>
    <message>
        <source>Volume determination</source>
        <translation>Hacim belirleme</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Start pressure [hPa]</source>
        <translation>İlk basınç [hPa]</translation>
    </message>
    <message>
        <source>End pressure [hPa]</source>
        <translation>Son basınç [hPa]</translation>
    </message>
    <message>
        <source>Determined gas line volume [l]</source>
        <translation>Belirlenen gaz hattı hacmi [l]</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Adım 1: Sıfır noktasını ayarla</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Sıfır noktası</translation>
    </message>
    <message>
        <source>Open the impression valve on the measuring device before setting the zero point</source>
        <translation>Sıfır noktasını ayarlamadan önce ölçüm cihazındaki basınç vanasını açın</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Lütfen ölçüm cihazında basınç yokken sıfır noktasını ayarlayın</translation>
    </message>
    <message>
        <source>Step 2: Apply test pressure</source>
        <translation>Adım 2: Test basıncını uygulayın</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>Test ortamını seçin</translation>
    </message>
    <message>
        <source>Choose operating pressure from list</source>
        <translation>Listeden işletme basıncını seçin</translation>
    </message>
    <message>
        <source>Test pressure [hPa]</source>
        <translation>Test basıncı [hPa]</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>Ölçüm cihazını test etmek istediğiniz sisteme bağlayın</translation>
    </message>
    <message>
        <source>Apply test pressure to system and start measurement</source>
        <translation>Sisteme test basıncını uygulayın ve ölçümü başlatın</translation>
    </message>
    <message>
        <source>Step 3: Volume determination</source>
        <translation>Adım 3: Hacim belirleme</translation>
    </message>
    <message>
        <source>Please choose between manual volume input or automatic volume determination of the gas line</source>
        <translation>Lütfen manuel hacim girişi ile gaz hattı hacminin otomatik belirlenmesi arasında seçim yapın</translation>
    </message>
    <message>
        <source>Manual volume input</source>
        <translation>Manuel hacim girişi</translation>
    </message>
    <message>
        <source>Automatic volume determination</source>
        <translation>Otomatik hacim belirleme</translation>
    </message>
    <message>
        <source>Gas line volume [l]</source>
        <translation>Gaz hattı hacmi [l]</translation>
    </message>
    <message>
        <source>Reference volume [ml]</source>
        <translation>Referans hacim [ml]</translation>
    </message>
    <message>
        <source>Step 4: Measurement settings</source>
        <translation>Adım 4: Ölçüm ayarları</translation>
    </message>
    <message>
        <source>After automatic volume determination add the formerly removed reference volume again to the line volume (carefully push the syringe)</source>
        <translation>Otomatik hacim belirlemeden sonra önceden çekilen referans hacmi hatta geri verin (şırıngayı dikkatlice itin)</translation>
    </message>
    <message>
        <source>Stabilization Time [min]</source>
        <translation>Stabilizasyon süresi [min]</translation>
    </message>
    <message>
        <source>Measurement Time [min]</source>
        <translation>Ölçüm süresi [min]</translation>
    </message>
    <message>
        <source>Reference operating pressure [hPa]</source>
        <translation>Referans işletme basıncı [hPa]</translation>
    </message>
    <message>
        <source>Step 5: Start measurement</source>
        <translation>Adım 5: Ölçümü başlat</translation>
    </message>
    <message>
        <source>Start leakage rate test</source>
        <translation>Kaçak miktarı testini başlat</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Hazırlıklar</translation>
    </message>
    <message>
        <source>Preparation data</source>
        <translation>Hazırlık verileri</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilizasyon</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Hava</translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation>Doğal gaz</translation>
    </message>
    <message>
        <source>Unlimited usability</source>
        <translation>Sınırsız kullanılabilir</translation>
    </message>
    <message>
        <source>Reduced usability (check system within 4 weeks)</source>
        <translation>Sınırlı kullanılabilir (sistemi 4 hafta içinde kontrol edin)</translation>
    </message>
    <message>
        <source>No usability (system must be taken out of operation immediately)</source>
        <translation>Kullanılamaz (sistem derhal devre dışı bırakılmalı)</translation>
    </message>
    <message>
        <source>Start pressure</source>
        <translation>İlk basınç</translation>
    </message>
    <message>
        <source>No result</source>
        <translation>Sonuç yok</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>Son basınç</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Ek bilgiler</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Test ortamı</translation>
    </message>
    <message>
        <source>Reference operating pressure</source>
        <translation>Referans işletme basıncı</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>Stabilizasyon süresi</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Ölçüm süresi</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>Maksimum stabilizasyon süresi</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>Maksimum ölçüm süresi</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Değer eksik</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Değer geçersiz</translation>
    </message>
</context>
<context>
    <name>Applet::LoadTest</name>
    <message>
        <source>Load Test</source>
        <translation>Yük testi</translation>
    </message>
</context>
<context>
    <name>Applet::NormativePressureTests</name>
    <message>
        <source>Normative pressure tests</source>
        <translation>Standart basınç testleri</translation>
    </message>
    <message>
        <source>Pressure test preparations</source>
        <translation>Basınç testi hazırlıkları</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Enter a valid test pressure before starting.</source>
        <translation>Başlamadan önce geçerli bir test basıncı girin.</translation>
    </message>
    <message>
        <source>Before continuing apply selected test pressure to pressure system!</source>
        <translation>Devam etmeden önce seçilen test basıncını basınçlı sisteme uygulayın!</translation>
    </message>
    <message>
        <source>%1 preparations</source>
        <translation>Hazırlık: %1</translation>
    </message>
    <message>
        <source>nominal size</source>
        <translation>anma çapı</translation>
    </message>
    <message>
        <source>line material</source>
        <translation>hat malzemesi</translation>
    </message>
    <message>
        <source>pipelines</source>
        <translation>hatlar</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Seçin: %1</translation>
    </message>
    <message>
        <source>Before removing the hoses, carefully release the pressure in the system</source>
        <translation>Hortumları çıkarmadan önce sistemdeki basıncı dikkatlice boşaltın</translation>
    </message>
    <message>
        <source>Field of usage</source>
        <translation>Kullanım alanı</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Test ortamı</translation>
    </message>
    <message>
        <source>Operating pressure</source>
        <translation>İşletme basıncı</translation>
    </message>
    <message>
        <source>Select operating pressure</source>
        <translation>İşletme basıncını seçin</translation>
    </message>
    <message>
        <source>Test pressure</source>
        <translation>Test basıncı</translation>
    </message>
    <message>
        <source>Default is</source>
        <translation>Varsayılan:</translation>
    </message>
    <message>
        <source>enter valid value</source>
        <translation>geçerli değer girin</translation>
    </message>
    <message>
        <source>value valid</source>
        <translation>değer geçerli</translation>
    </message>
    <message>
        <source>Pressurize system with set test pressure: %1</source>
        <translation>Sisteme ayarlanan test basıncını uygulayın: %1</translation>
    </message>
    <message>
        <source>Start measurement after applying test pressure</source>
        <translation>Test basıncını uyguladıktan sonra ölçümü başlatın</translation>
    </message>
    <message>
        <source>Select field of usage</source>
        <translation>Kullanım alanını seçin</translation>
    </message>
    <message>
        <source>Select pressure test for %1</source>
        <translation>%1 için basınç testini seçin</translation>
    </message>
    <message>
        <source>Device status</source>
        <translation>Cihaz durumu</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Natural gas</source>
        <translation>Doğal gaz</translation>
    </message>
    <message>
        <source>Drinking water dry</source>
        <translation>İçme suyu kuru</translation>
    </message>
    <message>
        <source>Drinking water wet</source>
        <translation>İçme suyu ıslak</translation>
    </message>
    <message>
        <source>Heating and cooling systems dry</source>
        <translation>Isıtma ve soğutma sistemleri kuru</translation>
    </message>
    <message>
        <source>Heating and cooling systems wet</source>
        <translation>Isıtma ve soğutma sistemleri ıslak</translation>
    </message>
    <message>
        <source>Water pipe dry</source>
        <translation>Su borusu kuru</translation>
    </message>
    <message>
        <source>Water pipe wet</source>
        <translation>Su borusu ıslak</translation>
    </message>
    <message>
        <source>LPG systems</source>
        <translation>LPG sistemleri</translation>
    </message>
    <message>
        <source>DVGW TRGI load test</source>
        <translation>DVGW TRGI yük testi</translation>
    </message>
    <message>
        <source>DVGW TRGI tightness test</source>
        <translation>DVGW TRGI sızdırmazlık testi</translation>
    </message>
    <message>
        <source>SVGW-G2 pressure measurement</source>
        <translation>SVGW-G2 basınç ölçümü</translation>
    </message>
    <message>
        <source>ÖVGW-G K63 tightness test</source>
        <translation>ÖVGW-G K63 sızdırmazlık testi</translation>
    </message>
    <message>
        <source>ZVSHK tightness test dry</source>
        <translation>ZVSHK sızdırmazlık testi kuru</translation>
    </message>
    <message>
        <source>ZVSHK load test dry</source>
        <translation>ZVSHK yük testi kuru</translation>
    </message>
    <message>
        <source>SVGW tightness test</source>
        <translation>SVGW sızdırmazlık testi</translation>
    </message>
    <message>
        <source>ZVSHK solidity test wet</source>
        <translation>ZVSHK dayanım testi ıslak</translation>
    </message>
    <message>
        <source>ZVSHK tightness test wet</source>
        <translation>ZVSHK sızdırmazlık testi ıslak</translation>
    </message>
    <message>
        <source>SVGW solidity test</source>
        <translation>SVGW dayanım testi</translation>
    </message>
    <message>
        <source>SVGW end test</source>
        <translation>SVGW son test</translation>
    </message>
    <message>
        <source>BTGA tightness test dry</source>
        <translation>BTGA sızdırmazlık testi kuru</translation>
    </message>
    <message>
        <source>BTGA load test dry</source>
        <translation>BTGA yük testi kuru</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test dry</source>
        <translation>DIN EN 1264-4 sızdırmazlık testi kuru</translation>
    </message>
    <message>
        <source>Suissetec tightness test</source>
        <translation>Suissetec sızdırmazlık testi</translation>
    </message>
    <message>
        <source>Suissetec solidity test</source>
        <translation>Suissetec dayanım testi</translation>
    </message>
    <message>
        <source>BTGA load test wet</source>
        <translation>BTGA yük testi ıslak</translation>
    </message>
    <message>
        <source>DIN EN 1264-4 tightness test wet</source>
        <translation>DIN EN 1264-4 sızdırmazlık testi ıslak</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 load test dry</source>
        <translation>ÖN B 2531:2019 yük testi kuru</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 tightness test dry</source>
        <translation>ÖN B 2531:2019 sızdırmazlık testi kuru</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / ÖNorm EN 806-4:2010 basınç testi ıslak</translation>
    </message>
    <message>
        <source>ÖN B 2531:2019 / EN 806-4:2010 pressure test wet</source>
        <translation>ÖN B 2531:2019 / EN 806-4:2010 basınç testi ıslak</translation>
    </message>
    <message>
        <source>DVFG-TRF solidity test</source>
        <translation>DVFG-TRF dayanım testi</translation>
    </message>
    <message>
        <source>DVFG-TRF tightness test</source>
        <translation>DVFG-TRF sızdırmazlık testi</translation>
    </message>
    <message>
        <source>air</source>
        <translation>hava</translation>
    </message>
    <message>
        <source>inert gas</source>
        <translation>inert gaz</translation>
    </message>
    <message>
        <source>water</source>
        <translation>su</translation>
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
        <translation>Çelik</translation>
    </message>
    <message>
        <source>PE</source>
        <translation>PE</translation>
    </message>
    <message>
        <source>Supply line per 1m³</source>
        <translation>Besleme hattı 1m³ başına</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (10 min)</source>
        <translation>Bağlantı hattı &lt; 0,4m³ (10 min)</translation>
    </message>
    <message>
        <source>Connection line &lt; 0.4m³ (60 min)</source>
        <translation>Bağlantı hattı &lt; 0,4m³ (60 min)</translation>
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
        <translation>işletme basıncı, maks. 6 bar</translation>
    </message>
    <message>
        <source>Metal, multilayer composite and PVC piping</source>
        <translation>Metal, çok katmanlı kompozit ve PVC borular</translation>
    </message>
    <message>
        <source>PP, PE, PE-X, PB pipelines (as well as combined metal and multilayer composite pipelines)</source>
        <translation>PP, PE, PE-X, PB borular (ve metal ile çok katmanlı kompozit kombine borular)</translation>
    </message>
    <message>
        <source>operating pressure</source>
        <translation>işletme basıncı</translation>
    </message>
    <message>
        <source>1.3 x max. operating pressure</source>
        <translation>1,3 x maks. işletme basıncı</translation>
    </message>
    <message>
        <source>Pipelines not buried</source>
        <translation>Gömülü olmayan hatlar</translation>
    </message>
    <message>
        <source>Pipelines partially or completely buried</source>
        <translation>Kısmen veya tamamen gömülü hatlar</translation>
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
        <translation>Basınç kaybı</translation>
    </message>
</context>
<context>
    <name>Applet::Pressure</name>
    <message>
        <source>Pressure</source>
        <translation>Basınç</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Veriler</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Sıfır noktası</translation>
    </message>
</context>
<context>
    <name>Applet::ProjectManagementApplet</name>
    <message>
        <source>Project Management</source>
        <extracomment>Applet title</extracomment>
        <translation>Proje yönetimi</translation>
    </message>
</context>
<context>
    <name>Applet::Pyrovane</name>
    <message>
        <source>Water in device</source>
        <translation>Cihazda su</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>Ölçüm cihazının gövdesine su girmiş. Lütfen ölçüm cihazını kontrol için en yakın servis ortağınıza gönderin.</translation>
    </message>
    <message>
        <source>Pyrovane R2/R2x</source>
        <translation>Pyrovane R2/R2x</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Veriler</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Hacimsel debi</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Değer eksik</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hacim</translation>
    </message>
    <message>
        <source>Q-flow</source>
        <translation>Isı akışı</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Ölçüm süresi</translation>
    </message>
    <message>
        <source>Temperature end</source>
        <translation>Bitiş sıcaklığı</translation>
    </message>
    <message>
        <source>Temperature start</source>
        <translation>Başlangıç sıcaklığı</translation>
    </message>
</context>
<context>
    <name>Applet::QRCode</name>
    <message>
        <source>QR%1Code</source>
        <translation>QR%1Kod</translation>
    </message>
    <message>
        <source>QORBs®%1device</source>
        <translation>QORBs®%1cihazı</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Tarayıcı</translation>
    </message>
    <message>
        <source>The camera scanner could not be loaded. Please install the program again.</source>
        <translation>Kamera tarayıcı yüklenemedi. Lütfen programı yeniden yükleyin.</translation>
    </message>
    <message>
        <source>Hold the QR code of the measuring instrument in front of the camera.</source>
        <translation>Ölçüm cihazının QR kodunu kameraya tutun.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Veriler</translation>
    </message>
    <message>
        <source>Fill in your reason for the service request</source>
        <translation>Servis talebinizin nedenini girin</translation>
    </message>
    <message>
        <source>Share the information as pdf file</source>
        <translation>Bilgileri PDF dosyası olarak paylaşın</translation>
    </message>
    <message>
        <source>Send the pdf file to your local service partner</source>
        <translation>PDF dosyasını yerel servis ortağınıza gönderin</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Paylaş</translation>
    </message>
    <message>
        <source>QORBs®%1device is not supported by this applet. Please use our app &quot;Tamvorin pulse&quot; instead.</source>
        <translation>QORBs®%1cihazı bu uygulamacık tarafından desteklenmiyor. Lütfen bunun yerine &quot;Tamvorin pulse&quot; uygulamamızı kullanın.</translation>
    </message>
    <message>
        <source>SkarVeth measurement devices are not supported by this applet. Please use our app &quot;Tamvorin link&quot; instead.</source>
        <translation>SkarVeth ölçüm cihazları bu uygulamacık tarafından desteklenmiyor. Lütfen bunun yerine &quot;Tamvorin link&quot; uygulamamızı kullanın.</translation>
    </message>
    <message>
        <source>QR Code not compatible with this applet.</source>
        <translation>QR kodu bu uygulamacıkla uyumlu değil.</translation>
    </message>
    <message>
        <source>QR Code error</source>
        <translation>QR kodu hatası</translation>
    </message>
</context>
<context>
    <name>Applet::RemoteControl</name>
    <message>
        <source>Remote Control</source>
        <translation>Uzaktan kumanda</translation>
    </message>
</context>
<context>
    <name>Applet::Settings</name>
    <message>
        <source>Settings</source>
        <extracomment>Applet title</extracomment>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Service company values saved</source>
        <translation>Servis firması bilgileri kaydedildi</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Servis firması</translation>
    </message>
    <message>
        <source>Import/Export database</source>
        <translation>Veritabanı içe/dışa aktar</translation>
    </message>
    <message>
        <source>Logo size and format</source>
        <translation>Logo boyutu ve biçimi</translation>
    </message>
    <message>
        <source>Max. size: 45 x 11 mm (auto scale for bigger logos)</source>
        <translation>Maks. boyut: 45 x 11 mm (daha büyük logolar otomatik ölçeklenir)</translation>
    </message>
    <message>
        <source>Image formats: BMP, JPG, PNG</source>
        <translation>Görüntü biçimleri: BMP, JPG, PNG</translation>
    </message>
    <message>
        <source>The signature could not be saved; the signature saved before stays.</source>
        <translation>İmza kaydedilemedi; önceden kaydedilen imza korunur.</translation>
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
        <translation>Veriler</translation>
    </message>
    <message>
        <source>graph data</source>
        <translation>grafik verileri</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>%1 olarak kaydedildi</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>Data Console</source>
        <translation>Veri konsolu</translation>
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
        <translation>Ölçüm programı</translation>
    </message>
</context>
<context>
    <name>Applet::Temperature</name>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Veriler</translation>
    </message>
    <message>
        <source>(T2 - T1)</source>
        <translation>(T2 - T1)</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Değer eksik</translation>
    </message>
</context>
<context>
    <name>Applet::TemperatureProfile</name>
    <message>
        <source>Temperature profile</source>
        <translation>Sıcaklık profili</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Veriler</translation>
    </message>
    <message>
        <source>The Pyrovane R2/R2x should be rinsed again with cold water from the previous tapping point after EVERY PWH measurement</source>
        <translation>Pyrovane R2/R2x, HER PWH ölçümünden sonra bir önceki musluktan gelen soğuk suyla yeniden yıkanmalıdır</translation>
    </message>
    <message>
        <source>Start conditions</source>
        <translation>Başlangıç koşulları</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>Pyrovane R2/R2x cihazını musluğun altına dikey tutun</translation>
    </message>
    <message>
        <source>Slightly turn on the cold water at the tapping point and press the &quot;Start PWC measurement&quot; button to start the measurement.</source>
        <translation>Musluktaki soğuk suyu hafifçe açın ve ölçümü başlatmak için &quot;PWC ölçümünü başlat&quot; düğmesine basın.</translation>
    </message>
    <message>
        <source>Alternatively, the power button on the Pyrovane R2/R2x can be used to start the measurement</source>
        <translation>Ölçümü başlatmak için alternatif olarak Pyrovane R2/R2x üzerindeki açma/kapama düğmesi de kullanılabilir</translation>
    </message>
    <message>
        <source>Then turn on the cold water fully at the tapping point</source>
        <translation>Ardından musluktaki soğuk suyu tamamen açın</translation>
    </message>
    <message>
        <source>PWC (potable water cold)</source>
        <translation>PWC (soğuk içme suyu)</translation>
    </message>
    <message>
        <source>Start PWH</source>
        <translation>PWH başlat</translation>
    </message>
    <message>
        <source>PWH (potable water warm)</source>
        <translation>PWH (sıcak içme suyu)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>PWC measurement started</source>
        <translation>PWC ölçümü başladı</translation>
    </message>
    <message>
        <source>PWH measurement started</source>
        <translation>PWH ölçümü başladı</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Ölçüm aşaması bitti</translation>
    </message>
    <message>
        <source>An error occured during cold water measurement. Please try again.</source>
        <translation>Soğuk su ölçümü sırasında bir hata oluştu. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>An error occured during hot water measurement. Please try again.</source>
        <translation>Sıcak su ölçümü sırasında bir hata oluştu. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>Measurement volume reached</source>
        <translation>Ölçüm hacmine ulaşıldı</translation>
    </message>
    <message>
        <source>5 liters have been reached</source>
        <translation>5 litreye ulaşıldı</translation>
    </message>
    <message>
        <source>To start the PWH (hot water) measurement, slightly turn on the hot water and press the &quot;Start PWH measurement&quot; button</source>
        <translation>PWH (sıcak su) ölçümünü başlatmak için sıcak suyu hafifçe açın ve &quot;PWH ölçümünü başlat&quot; düğmesine basın</translation>
    </message>
    <message>
        <source>Alternatively, press the power button on the Pyrovane R2/R2x</source>
        <translation>Alternatif olarak Pyrovane R2/R2x üzerindeki açma/kapama düğmesine basın</translation>
    </message>
    <message>
        <source>Then turn on the hot water fully at the tapping point</source>
        <translation>Ardından musluktaki sıcak suyu tamamen açın</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>Dışarı akan suyla haşlanma tehlikesine dikkat edin</translation>
    </message>
    <message>
        <source>Press the &quot;Stop measurement&quot; button to end the measurement</source>
        <translation>Ölçümü bitirmek için &quot;Ölçümü durdur&quot; düğmesine basın</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Hacimsel debi</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Cold water temperature</source>
        <translation>Soğuk su sıcaklığı</translation>
    </message>
    <message>
        <source>Hot water temperature</source>
        <translation>Sıcak su sıcaklığı</translation>
    </message>
    <message>
        <source>Temperature at %1 l</source>
        <translation>%1 l&apos;de sıcaklık</translation>
    </message>
    <message>
        <source>Duration for %1 l</source>
        <translation>%1 l için süre</translation>
    </message>
    <message>
        <source>Temperature after 30s</source>
        <translation>30 s sonra sıcaklık</translation>
    </message>
</context>
<context>
    <name>Applet::ThermalDisinfection</name>
    <message>
        <source>Thermal disinfection</source>
        <translation>Termal dezenfeksiyon</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Veriler</translation>
    </message>
    <message>
        <source>Step 1: Preparations</source>
        <translation>Adım 1: Hazırlıklar</translation>
    </message>
    <message>
        <source>Place the Pyrovane R2/R2x vertically under the tapping point</source>
        <translation>Pyrovane R2/R2x cihazını musluğun altına dikey tutun</translation>
    </message>
    <message>
        <source>Turn the water tap on hot</source>
        <translation>Bataryayı sıcağa getirin</translation>
    </message>
    <message>
        <source>Turn on the hot water and start the measurement</source>
        <translation>Sıcak suyu açın ve ölçümü başlatın</translation>
    </message>
    <message>
        <source>Beware of scalding from spilling water</source>
        <translation>Dışarı akan suyla haşlanma tehlikesine dikkat edin</translation>
    </message>
    <message>
        <source>Step 2: Start measurement</source>
        <translation>Adım 2: Ölçümü başlat</translation>
    </message>
    <message>
        <source>Thermal disinfection requires a water temperature of 70 °C and a rinsing time of 3 minutes</source>
        <translation>Termal dezenfeksiyon 70 °C su sıcaklığı ve 3 dakika yıkama süresi gerektirir</translation>
    </message>
    <message>
        <source>Start thermal disinfection</source>
        <translation>Termal dezenfeksiyonu başlat</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Volume Flow</source>
        <translation>Hacimsel debi</translation>
    </message>
    <message>
        <source>Thermal disinfection complete</source>
        <translation>Termal dezenfeksiyon tamamlandı</translation>
    </message>
    <message>
        <source>Thermal disinfection minimum duration has been reached. Do you want to finish the measurement?</source>
        <translation>Termal dezenfeksiyonun minimum süresine ulaşıldı. Ölçümü bitirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Water in device</source>
        <translation>Cihazda su</translation>
    </message>
    <message>
        <source>The measurement device has a water leakage inside the housing. Please send the measurement device to your nearest service partner for inspection.</source>
        <translation>Ölçüm cihazının gövdesine su girmiş. Lütfen ölçüm cihazını kontrol için en yakın servis ortağınıza gönderin.</translation>
    </message>
    <message>
        <source>Duration from</source>
        <translation>Süre başlangıcı</translation>
    </message>
</context>
<context>
    <name>Applet::Tightness</name>
    <message>
        <source>Stabilization phase started</source>
        <translation>Stabilizasyon aşaması başladı</translation>
    </message>
    <message>
        <source>Measurement phase started</source>
        <translation>Ölçüm aşaması başladı</translation>
    </message>
    <message>
        <source>Measurement phase finished</source>
        <translation>Ölçüm aşaması bitti</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>An error occured during stabilization phase. Please try again.</source>
        <translation>Stabilizasyon aşamasında bir hata oluştu. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>An error occured during measurement phase. Please try again.</source>
        <translation>Ölçüm aşamasında bir hata oluştu. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Uzman modu</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Basınç</translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <translation>
            <numerusform>dakika</numerusform>
        </translation>
    </message>
    <message>
        <source>Step 1: Set Zero point</source>
        <translation>Adım 1: Sıfır noktasını ayarla</translation>
    </message>
    <message>
        <source>Zero Point</source>
        <translation>Sıfır noktası</translation>
    </message>
    <message>
        <source>Please set the zero point while there is no pressure on the measuring device</source>
        <translation>Lütfen ölçüm cihazında basınç yokken sıfır noktasını ayarlayın</translation>
    </message>
    <message>
        <source>Step 2: Measurement settings</source>
        <translation>Adım 2: Ölçüm ayarları</translation>
    </message>
    <message>
        <source>Select test medium</source>
        <translation>Test ortamını seçin</translation>
    </message>
    <message>
        <source>Select line volume</source>
        <translation>Hat hacmini seçin</translation>
    </message>
    <message>
        <source>Stabilization Time</source>
        <translation>Stabilizasyon süresi</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Ölçüm süresi</translation>
    </message>
    <message>
        <source>Allowed Pressure Loss</source>
        <translation>İzin verilen basınç kaybı</translation>
    </message>
    <message>
        <source>Step 3: Connect device to system</source>
        <translation>Adım 3: Cihazı sisteme bağlayın</translation>
    </message>
    <message>
        <source>Connect Measurement Device with System you want to test</source>
        <translation>Ölçüm cihazını test etmek istediğiniz sisteme bağlayın</translation>
    </message>
    <message>
        <source>Step 4: Pressurize</source>
        <translation>Adım 4: Basınç uygulayın</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Stabilizasyon</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>Tightness Test</source>
        <translation>Sızdırmazlık testi</translation>
    </message>
    <message>
        <source>Select test object</source>
        <translation>Test nesnesini seçin</translation>
    </message>
    <message>
        <source>Pressurize System and start measurement</source>
        <translation>Sisteme basınç uygulayın ve ölçümü başlatın</translation>
    </message>
    <message>
        <source>Preparations</source>
        <translation>Hazırlıklar</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Ek bilgiler</translation>
    </message>
    <message>
        <source>Drinking water pipe</source>
        <translation>İçme suyu borusu</translation>
    </message>
    <message>
        <source>Heating pipe</source>
        <translation>Isıtma borusu</translation>
    </message>
    <message>
        <source>Underfloor heating</source>
        <translation>Yerden ısıtma</translation>
    </message>
    <message>
        <source>Gas pipe</source>
        <translation>Gaz borusu</translation>
    </message>
    <message>
        <source>Oil pipe</source>
        <translation>Yakıt yağı borusu</translation>
    </message>
    <message>
        <source>Sewage pipe</source>
        <translation>Atık su borusu</translation>
    </message>
    <message>
        <source>Solar pipe</source>
        <translation>Solar boru</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Hava</translation>
    </message>
    <message>
        <source>Inert gas</source>
        <translation>İnert gaz</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Su</translation>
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
        <translation>İlk basınç</translation>
    </message>
    <message>
        <source>End pressure</source>
        <translation>Son basınç</translation>
    </message>
    <message>
        <source>Line volume</source>
        <translation>Hat hacmi</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Değer eksik</translation>
    </message>
    <message>
        <source>Maximum Stabilization Time</source>
        <translation>Maksimum stabilizasyon süresi</translation>
    </message>
    <message>
        <source>Maximum Measurement Time</source>
        <translation>Maksimum ölçüm süresi</translation>
    </message>
    <message>
        <source>Test object</source>
        <translation>Test nesnesi</translation>
    </message>
    <message>
        <source>Test medium</source>
        <translation>Test ortamı</translation>
    </message>
</context>
<context>
    <name>Applet::Tutorial</name>
    <message>
        <source>Back to overview</source>
        <translation>Genel bakışa dön</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <extracomment>Applet title</extracomment>
        <translation>Kılavuz</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Genel bakış</translation>
    </message>
    <message>
        <source>Connect QORBs</source>
        <translation>QORBs bağla</translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation>Birimi değiştir</translation>
    </message>
    <message>
        <source>Share data</source>
        <translation>Verileri paylaş</translation>
    </message>
    <message>
        <source>For switching on, press and hold down for two seconds the multi-purpose key of the QORBs device.</source>
        <translation>Açmak için QORBs cihazının çok amaçlı tuşunu iki saniye basılı tutun.</translation>
    </message>
    <message>
        <source>The flashing blue LED indicates the search for a Bluetooth Smart connection.</source>
        <translation>Yanıp sönen mavi LED, Bluetooth Smart bağlantısı arandığını gösterir.</translation>
    </message>
    <message>
        <source>Choose your type of measurement device.</source>
        <translation>Ölçüm cihazınızın türünü seçin.</translation>
    </message>
    <message>
        <source>Start search for the device. The QORBs must be on while the search is running.</source>
        <translation>Cihaz aramasını başlatın. Arama sürerken QORBs açık olmalıdır.</translation>
    </message>
    <message>
        <source>Select the required QORBs. When the connection is established, the colour of the LED at the QORBs LED changes from blue to green.</source>
        <translation>İstediğiniz QORBs&apos;u seçin. Bağlantı kurulduğunda QORBs üzerindeki LED&apos;in rengi maviden yeşile döner.</translation>
    </message>
    <message>
        <source>Start the required measurement applet.</source>
        <translation>İstediğiniz ölçüm uygulamacığını başlatın.</translation>
    </message>
    <message>
        <source>To change the unit, select the menu &quot;Change units&quot;.</source>
        <translation>Birimi değiştirmek için &quot;Birimleri değiştir&quot; menüsünü seçin.</translation>
    </message>
    <message>
        <source>Choose the required unit.</source>
        <translation>İstediğiniz birimi seçin.</translation>
    </message>
    <message>
        <source>When you finished your measurement, switch to the &quot;Share&quot; page of your applet to share your measurement data.</source>
        <translation>Ölçümünüz bittiğinde, ölçüm verilerinizi paylaşmak için uygulamacığınızın &quot;Paylaş&quot; sayfasına geçin.</translation>
    </message>
    <message>
        <source>On the &quot;Share&quot; page, you can open further sections to enter details of your company, your customer or the measurement location.</source>
        <translation>&quot;Paylaş&quot; sayfasında firmanız, müşteriniz veya ölçüm konumu hakkında bilgi girmek için başka bölümler açabilirsiniz.</translation>
    </message>
    <message>
        <source>In the section &quot;Service Company&quot;, you can enter details of your company, add your company&apos;s logo and your own signature.</source>
        <translation>&quot;Servis firması&quot; bölümünde firmanızın bilgilerini girebilir, firma logonuzu ve kendi imzanızı ekleyebilirsiniz.</translation>
    </message>
    <message>
        <source>In the sections &quot;Customer&quot; and &quot;Location&quot;, you can enter details of your customer and the measurement location.</source>
        <translation>&quot;Müşteri&quot; ve &quot;Konum&quot; bölümlerinde müşterinizin ve ölçüm konumunun bilgilerini girebilirsiniz.</translation>
    </message>
    <message>
        <source>In the section &quot;Measurement&quot;, you can add a comment, ask for a customer signature before the final export or add an additional photo to your measurement report.</source>
        <translation>&quot;Ölçüm&quot; bölümünde yorum ekleyebilir, son dışa aktarımdan önce müşteri imzası isteyebilir veya ölçüm raporunuza ek bir fotoğraf ekleyebilirsiniz.</translation>
    </message>
    <message>
        <source>Finally, press the &quot;Share&quot; button to create and share your report.</source>
        <translation>Son olarak raporunuzu oluşturup paylaşmak için &quot;Paylaş&quot; düğmesine basın.</translation>
    </message>
</context>
<context>
    <name>Applet::WaterQuality</name>
    <message>
        <source>Water Quality</source>
        <extracomment>Applet title</extracomment>
        <translation>Su kalitesi</translation>
    </message>
    <message>
        <source>Untreated water</source>
        <translation>Arıtılmamış su</translation>
    </message>
    <message>
        <source>Softened water</source>
        <translation>Yumuşatılmış su</translation>
    </message>
    <message>
        <source>Demineralised water</source>
        <translation>Demineralize su</translation>
    </message>
    <message>
        <source>pH increase</source>
        <translation>pH yükseltme</translation>
    </message>
    <message>
        <source>Chemical additives</source>
        <translation>Kimyasal katkılar</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Calibrated PTS value approaches the valid limit. The pH measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Kalibre edilen PTS değeri geçerlilik sınırına yaklaşıyor. pH ölçümü hatalı değerler gösterebilir. Kalibrasyonu tekrarlamak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Calibrated K-Factor low approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Kalibre edilen düşük K faktörü geçerlilik sınırına yaklaşıyor. EC ölçümü hatalı değerler gösterebilir. Kalibrasyonu tekrarlamak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Calibrated K-Factor high approaches the valid limit. The ec measurement can show falsified values. Do you want to carry out the calibration again?</source>
        <translation>Kalibre edilen yüksek K faktörü geçerlilik sınırına yaklaşıyor. EC ölçümü hatalı değerler gösterebilir. Kalibrasyonu tekrarlamak istiyor musunuz?</translation>
    </message>
    <message>
        <source>PTS value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>PTS değeri aralık dışında! Sensörünüz tükenmiş veya kalibrasyon başarısız olmuş olabilir. Emin olmak için cihazınızı yeniden kalibre edin.</translation>
    </message>
    <message>
        <source>K-Factor low is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>Düşük K faktörü aralık dışında! Sensörünüz tükenmiş veya kalibrasyon başarısız olmuş olabilir. Emin olmak için cihazınızı yeniden kalibre edin.</translation>
    </message>
    <message>
        <source>K-Factor high value is out of range! Either your sensor is used up or calibration was not succesful. Calibrate your device again to be sure.</source>
        <translation>Yüksek K faktörü değeri aralık dışında! Sensörünüz tükenmiş veya kalibrasyon başarısız olmuş olabilir. Emin olmak için cihazınızı yeniden kalibre edin.</translation>
    </message>
    <message>
        <source>EC calibration value is completely outside the defined range! The measuring device must be reset to factory default. Please renew your calibration fluid before performing the next calibration after factory reset. If the error persists, the pH / EC sensor has been used up and must be replaced.</source>
        <translation>EC kalibrasyon değeri belirlenen aralığın tamamen dışında! Ölçüm cihazı fabrika ayarlarına sıfırlanmalıdır. Sıfırlamadan sonra bir sonraki kalibrasyonu yapmadan önce lütfen kalibrasyon sıvınızı yenileyin. Hata devam ederse pH / EC sensörü tükenmiştir ve değiştirilmelidir.</translation>
    </message>
    <message>
        <source>calibration was not possible due to wrong calibration fluid. Please renew your calibration fluid before performing the next calibration. If the error persists, the pH/EC sensor has been used up and must be replaced.</source>
        <translation>Yanlış kalibrasyon sıvısı nedeniyle kalibrasyon yapılamadı. Bir sonraki kalibrasyonu yapmadan önce lütfen kalibrasyon sıvınızı yenileyin. Hata devam ederse pH/EC sensörü tükenmiştir ve değiştirilmelidir.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>You cannot change operation mode! Calibration is in progress!</source>
        <translation>Çalışma modu değiştirilemez! Kalibrasyon sürüyor!</translation>
    </message>
    <message>
        <source>Calibration is not possible! Currently no %1 connected!</source>
        <translation>Kalibrasyon yapılamıyor! Şu anda bağlı %1 yok!</translation>
    </message>
    <message>
        <source>You cannot change mode! Operation is in progress!</source>
        <translation>Mod değiştirilemez! İşlem sürüyor!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>%1 calibration ended with error! Try again.</source>
        <translation>%1 kalibrasyonu hatayla bitti! Tekrar deneyin.</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>geçerli</translation>
    </message>
    <message>
        <source>%1 calibration succesful!</source>
        <translation>%1 kalibrasyonu başarılı!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>uyarı</translation>
    </message>
    <message>
        <source>error</source>
        <translation>hata</translation>
    </message>
    <message>
        <source>out of bounds</source>
        <translation>sınırların dışında</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Current %1:</source>
        <translation>Geçerli %1:</translation>
    </message>
    <message>
        <source>EC calibration started</source>
        <translation>EC kalibrasyonu başladı</translation>
    </message>
    <message>
        <source>PH calibration started</source>
        <translation>pH kalibrasyonu başladı</translation>
    </message>
    <message>
        <source>EC calibration value stable</source>
        <translation>EC kalibrasyon değeri kararlı</translation>
    </message>
    <message>
        <source>PH calibration value stable</source>
        <translation>pH kalibrasyon değeri kararlı</translation>
    </message>
    <message>
        <source>EC calibration value unstable</source>
        <translation>EC kalibrasyon değeri kararsız</translation>
    </message>
    <message>
        <source>PH calibration value unstable</source>
        <translation>pH kalibrasyon değeri kararsız</translation>
    </message>
    <message>
        <source>For correct pH calibration calibrate now %1</source>
        <translation>Doğru pH kalibrasyonu için şimdi %1 kalibre edin</translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation>Sıcaklık hatası</translation>
    </message>
    <message>
        <source>%1 calibration ended with temperature error! All following %1 measurements will be uncorrect. Try calibration again.</source>
        <translation>%1 kalibrasyonu sıcaklık hatasıyla bitti! Sonraki tüm %1 ölçümleri hatalı olacak. Kalibrasyonu tekrar deneyin.</translation>
    </message>
    <message>
        <source>Fluid error</source>
        <translation>Sıvı hatası</translation>
    </message>
    <message>
        <source>Sensor used up, please replace the sensor head.</source>
        <translation>Sensör tükendi, lütfen sensör başlığını değiştirin.</translation>
    </message>
    <message>
        <source>%1 PTS error</source>
        <translation>%1 PTS hatası</translation>
    </message>
    <message>
        <source>EC calibration ended</source>
        <translation>EC kalibrasyonu bitti</translation>
    </message>
    <message>
        <source>pH calibration succesful</source>
        <translation>pH kalibrasyonu başarılı</translation>
    </message>
    <message>
        <source>%1 not calibrated</source>
        <translation>%1 kalibre edilmedi</translation>
    </message>
    <message>
        <source>Please calibrate your %1 first before you use it for measurements.</source>
        <translation>Ölçümlerde kullanmadan önce lütfen %1 cihazınızı kalibre edin.</translation>
    </message>
    <message>
        <source>Manual hardness input required</source>
        <translation>Sertliğin manuel girilmesi gerekiyor</translation>
    </message>
    <message>
        <source>Unknown error. Please start measurement again.</source>
        <translation>Bilinmeyen hata. Lütfen ölçümü yeniden başlatın.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Ölçüm modu</translation>
    </message>
    <message>
        <source>Calibration mode</source>
        <translation>Kalibrasyon modu</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Uzman modu</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrasyon</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>Choose measurement mode</source>
        <translation>Ölçüm modunu seçin</translation>
    </message>
    <message>
        <source>Choose calibration mode</source>
        <translation>Kalibrasyon modunu seçin</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Sertlik</translation>
    </message>
    <message>
        <source>Step 1: Prepare fluids for %1 calibration</source>
        <translation>Adım 1: %1 kalibrasyonu için sıvıları hazırlayın</translation>
    </message>
    <message>
        <source>Shake bottles containing buffer solution and %1 calibration solution before every usage</source>
        <translation>Tampon çözeltisi ve %1 kalibrasyon çözeltisi şişelerini her kullanımdan önce çalkalayın</translation>
    </message>
    <message>
        <source>Fill buffer and %1 calibration solution into the plastic beakers</source>
        <translation>Tampon ve %1 kalibrasyon çözeltisini plastik kaplara doldurun</translation>
    </message>
    <message>
        <source>Close the bottles immediately after filling</source>
        <translation>Şişeleri doldurduktan hemen sonra kapatın</translation>
    </message>
    <message>
        <source>For an exact %1 calibration, the probe must be conditioned in the %1 calibration solution for approx. 4 minutes. Then renew the %1 calibration solution for the %1 calibration</source>
        <translation>Hassas bir %1 kalibrasyonu için sonda yaklaşık 4 dakika %1 kalibrasyon çözeltisinde koşullandırılmalıdır. Ardından %1 kalibrasyonu için %1 kalibrasyon çözeltisini yenileyin</translation>
    </message>
    <message>
        <source>Conditioning progress</source>
        <translation>Koşullandırma ilerlemesi</translation>
    </message>
    <message>
        <source>Step 2: Clean %1 before %2 calibration</source>
        <translation>Adım 2: %2 kalibrasyonundan önce %1 temizleyin</translation>
    </message>
    <message>
        <source>Clean the probe carefully by dipping it several times in the cleaning liquid supplied and then dry the probe with a cloth</source>
        <translation>Sondayı birlikte verilen temizleme sıvısına birkaç kez daldırarak dikkatlice temizleyin ve ardından bir bezle kurulayın</translation>
    </message>
    <message>
        <source>Step 3: Prepare %1 for %2 calibration</source>
        <translation>Adım 3: %1 öğesini %2 kalibrasyonu için hazırlayın</translation>
    </message>
    <message>
        <source>Place the probe holder on the supplied measuring cup</source>
        <translation>Sonda tutucuyu birlikte verilen ölçüm kabına yerleştirin</translation>
    </message>
    <message>
        <source>Dip the probe in the %1 calibration solution</source>
        <translation>Sondayı %1 kalibrasyon çözeltisine daldırın</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before calibration by quickly shaking the probe</source>
        <translation>Kalibrasyondan önce sondayı hızla sallayarak üzerindeki hava kabarcıklarını giderin</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before calibration</source>
        <translation>kalibrasyondan önce daldırılmış sondayı şeffaf kabın içinden gözle kontrol edin</translation>
    </message>
    <message>
        <source>Calibration progress</source>
        <translation>Kalibrasyon ilerlemesi</translation>
    </message>
    <message>
        <source>pH 10 calibration allowed</source>
        <translation>pH 10 kalibrasyonuna izin verildi</translation>
    </message>
    <message>
        <source>Manual total hardness</source>
        <translation>Manuel toplam sertlik</translation>
    </message>
    <message>
        <source>Your selected water treatment is</source>
        <translation>Seçtiğiniz su arıtma yöntemi</translation>
    </message>
    <message>
        <source>To determine the total hardness, a sample must be titrated.</source>
        <translation>Toplam sertliği belirlemek için bir numune titre edilmelidir.</translation>
    </message>
    <message>
        <source>Rinse the test tube thoroughly with the water to be tested</source>
        <translation>Test tüpünü test edilecek suyla iyice çalkalayın</translation>
    </message>
    <message>
        <source>Fill the test tube up to the 5 ml mark</source>
        <translation>Test tüpünü 5 ml işaretine kadar doldurun</translation>
    </message>
    <message>
        <source>Add the titration solution drop by drop</source>
        <translation>Titrasyon çözeltisini damla damla ekleyin</translation>
    </message>
    <message>
        <source>The number of drops until the color changes corresponds to the total hardness in %1</source>
        <translation>Renk değişene kadar damla sayısı, %1 cinsinden toplam sertliği verir</translation>
    </message>
    <message>
        <source>Manual hardness %1</source>
        <translation>Manuel sertlik %1</translation>
    </message>
    <message>
        <source>approaching limit</source>
        <translation>sınıra yakın</translation>
    </message>
    <message>
        <source>not valid</source>
        <translation>geçersiz</translation>
    </message>
    <message>
        <source>Calibration values</source>
        <translation>Kalibrasyon değerleri</translation>
    </message>
    <message>
        <source>K-Factor low</source>
        <translation>K faktörü düşük</translation>
    </message>
    <message>
        <source>K-Factor high</source>
        <translation>K faktörü yüksek</translation>
    </message>
    <message>
        <source>Percentage of Slope (PTS)</source>
        <translation>Eğim yüzdesi (PTS)</translation>
    </message>
    <message>
        <source>Measurement settings</source>
        <translation>Ölçüm ayarları</translation>
    </message>
    <message>
        <source>TDS Factor</source>
        <translation>TDS faktörü</translation>
    </message>
    <message>
        <source>Reference Temperature [°C]</source>
        <translation>Referans sıcaklık [°C]</translation>
    </message>
    <message>
        <source>Temperature Coefficient</source>
        <translation>Sıcaklık katsayısı</translation>
    </message>
    <message>
        <source>Step 1: Clean %1 before %2 measurement</source>
        <translation>Adım 1: %2 ölçümünden önce %1 temizleyin</translation>
    </message>
    <message>
        <source>For an exact EC measurement, the probe must be conditioned in the sample for approx. 4 minutes. Then renew the sample for the measurement</source>
        <translation>Hassas bir EC ölçümü için sonda yaklaşık 4 dakika numunede koşullandırılmalıdır. Ardından ölçüm için numuneyi yenileyin</translation>
    </message>
    <message>
        <source>Step 2: Prepare %1 for %2 measurement</source>
        <translation>Adım 2: %1 öğesini %2 ölçümü için hazırlayın</translation>
    </message>
    <message>
        <source>Dip the probe in the sample</source>
        <translation>Sondayı numuneye daldırın</translation>
    </message>
    <message>
        <source>Remove air bubbles at the probe before measurement by quickly shaking the probe</source>
        <translation>Ölçümden önce sondayı hızla sallayarak üzerindeki hava kabarcıklarını giderin</translation>
    </message>
    <message>
        <source>carry out a visual inspection of the immersed probe through the transparent beaker before measurement</source>
        <translation>ölçümden önce daldırılmış sondayı şeffaf kabın içinden gözle kontrol edin</translation>
    </message>
    <message>
        <source>Start measurement</source>
        <translation>Ölçümü başlat</translation>
    </message>
    <message>
        <source>Step 3: Start measurement</source>
        <translation>Adım 3: Ölçümü başlat</translation>
    </message>
    <message>
        <source>Measurement duration will be 2 minutes: 1 minute EC, 1 minute pH</source>
        <translation>Ölçüm süresi 2 dakika olacak: 1 dakika EC, 1 dakika pH</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute EC</source>
        <translation>Ölçüm süresi 1 dakika EC olacak</translation>
    </message>
    <message>
        <source>Measurement duration will be 1 minute pH</source>
        <translation>Ölçüm süresi 1 dakika pH olacak</translation>
    </message>
    <message>
        <source>Choose water treatment</source>
        <translation>Su arıtma yöntemini seçin</translation>
    </message>
    <message>
        <source>Measurement progress</source>
        <translation>Ölçüm ilerlemesi</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Değer eksik</translation>
    </message>
    <message>
        <source>Value invalid</source>
        <translation>Değer geçersiz</translation>
    </message>
    <message>
        <source>Water hardness (manual)</source>
        <translation>Su sertliği (manuel)</translation>
    </message>
    <message>
        <source>Water Quality additional information</source>
        <translation>Su kalitesi ek bilgileri</translation>
    </message>
    <message>
        <source>Measurement Time</source>
        <translation>Ölçüm süresi</translation>
    </message>
    <message>
        <source>Water treatment</source>
        <translation>Su arıtma</translation>
    </message>
    <message>
        <source>TDS factor</source>
        <translation>TDS faktörü</translation>
    </message>
    <message>
        <source>Temperature coefficient</source>
        <translation>Sıcaklık katsayısı</translation>
    </message>
    <message>
        <source>Reference temperature</source>
        <translation>Referans sıcaklık</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>QORBs®%1device</source>
        <translation>QORBs®%1cihazı</translation>
    </message>
    <message>
        <source>QORBs®%1module</source>
        <translation>QORBs®%1modülü</translation>
    </message>
    <message>
        <source>Select your handle</source>
        <translation>El cihazınızı seçin</translation>
    </message>
    <message>
        <source>Choose your applet</source>
        <translation>Uygulamacığınızı seçin</translation>
    </message>
</context>
<context>
    <name>Form::DeviceCustomerDbEntry</name>
    <message>
        <source>Entry name</source>
        <translation>Kayıt adı</translation>
    </message>
    <message>
        <source>Sub tag 1</source>
        <translation>Alt alan 1</translation>
    </message>
    <message>
        <source>Sub tag 2</source>
        <translation>Alt alan 2</translation>
    </message>
    <message>
        <source>Sub tag 3</source>
        <translation>Alt alan 3</translation>
    </message>
    <message>
        <source>Sub tag 4</source>
        <translation>Alt alan 4</translation>
    </message>
    <message>
        <source>Sub tag 5</source>
        <translation>Alt alan 5</translation>
    </message>
    <message>
        <source>Sub tag 6</source>
        <translation>Alt alan 6</translation>
    </message>
    <message>
        <source>Sub tag 7</source>
        <translation>Alt alan 7</translation>
    </message>
    <message>
        <source>The instrument does not allow &quot;;&quot;</source>
        <translation>Cihaz &quot;;&quot; karakterine izin vermiyor</translation>
    </message>
    <message>
        <source>The instrument does not allow line breaks</source>
        <translation>Cihaz satır sonlarına izin vermiyor</translation>
    </message>
    <message>
        <source>Selected database entry</source>
        <translation>Seçili veritabanı kaydı</translation>
    </message>
</context>
<context>
    <name>Form::Lsp</name>
    <message>
        <source>Functional test of limit switch</source>
        <translation>Seviye sınır anahtarı fonksiyon testi</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>Select product</source>
        <translation>Ürün seçin</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Üretici</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Limit switch chain</source>
        <translation>Sınır anahtarı zinciri</translation>
    </message>
    <message>
        <source>Limit switch chain yes / no</source>
        <translation>Sınır anahtarı zinciri evet / hayır</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Setting dimension E in mm (in the tank)</source>
        <translation>Ayar ölçüsü E, mm (tank içinde)</translation>
    </message>
    <message>
        <source>Control dimension Ye in mm (above the tank)</source>
        <translation>Kontrol ölçüsü Ye, mm (tankın üstünde)</translation>
    </message>
    <message>
        <source>Setting dimensions</source>
        <translation>Ayar ölçüleri</translation>
    </message>
    <message>
        <source>Setting dimension X in mm (in the tank)</source>
        <translation>Ayar ölçüsü X, mm (tank içinde)</translation>
    </message>
    <message>
        <source>Control dimension Y in mm (above the tank)</source>
        <translation>Kontrol ölçüsü Y, mm (tankın üstünde)</translation>
    </message>
    <message>
        <source>Limit switch check</source>
        <translation>Sınır anahtarı kontrolü</translation>
    </message>
    <message>
        <source>Manufacturer / Type</source>
        <translation>Üretici / Tip</translation>
    </message>
    <message>
        <source>Setting dimension X</source>
        <translation>Ayar ölçüsü X</translation>
    </message>
    <message>
        <source>Control dimension Y</source>
        <translation>Kontrol ölçüsü Y</translation>
    </message>
    <message>
        <source>Setting dimension E</source>
        <translation>Ayar ölçüsü E</translation>
    </message>
    <message>
        <source>Control dimension Ye</source>
        <translation>Kontrol ölçüsü Ye</translation>
    </message>
    <message>
        <source>electrical function test</source>
        <translation>elektriksel fonksiyon testi</translation>
    </message>
    <message>
        <source>wet test</source>
        <translation>ıslak test</translation>
    </message>
</context>
<context>
    <name>InspectionSelectionDialog</name>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ProductPageLink</name>
    <message>
        <source>For more information about Pyrovane®</source>
        <translation>Pyrovane® hakkında daha fazla bilgi için</translation>
    </message>
    <message>
        <source>For more information about compatible pressure QORBs®</source>
        <translation>Uyumlu basınç QORBs® hakkında daha fazla bilgi için</translation>
    </message>
    <message>
        <source>For more information about compatible QORBs®</source>
        <translation>Uyumlu QORBs® hakkında daha fazla bilgi için</translation>
    </message>
    <message>
        <source>Discover the possibilities with Pyrovane®</source>
        <translation>Pyrovane® ile olanakları keşfedin</translation>
    </message>
    <message>
        <source>Discover the World of QORBs® for professional line testing</source>
        <translation>Profesyonel hat testi için QORBs® dünyasını keşfedin</translation>
    </message>
    <message>
        <source>Discover the World of QORBs®</source>
        <translation>QORBs® dünyasını keşfedin</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tümünü Kaydet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>&amp;Tümüne Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>&amp;Tümüne Hayır</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>İptal Et</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden Dene</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Yoksay</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Gözardı Et</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Varsayılanlara Sıfırla</translation>
    </message>
</context>
<context>
    <name>QrCodeOverlay</name>
    <message>
        <source>Scan barcode</source>
        <translation>Barkod tara</translation>
    </message>
</context>
<context>
    <name>RawDataView</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Panoya kopyala</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ActionType</name>
    <message>
        <source>Idle</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Sıfırlanıyor</translation>
    </message>
    <message>
        <source>Searching devices</source>
        <translation>Cihazlar aranıyor</translation>
    </message>
    <message>
        <source>Connecting device</source>
        <translation>Cihaz bağlanıyor</translation>
    </message>
    <message>
        <source>Disconnecting device</source>
        <translation>Cihaz bağlantısı kesiliyor</translation>
    </message>
    <message>
        <source>Writing serial data</source>
        <translation>Seri veriler yazılıyor</translation>
    </message>
    <message>
        <source>Reading GATT data</source>
        <translation>GATT verileri okunuyor</translation>
    </message>
    <message>
        <source>Writing GATT data</source>
        <translation>GATT verileri yazılıyor</translation>
    </message>
    <message>
        <source>Writing GATT descriptor</source>
        <translation>GATT tanımlayıcısı yazılıyor</translation>
    </message>
    <message>
        <source>Unknown action</source>
        <translation>Bilinmeyen işlem</translation>
    </message>
</context>
<context>
    <name>Tamvorin::Connection</name>
    <message numerus="yes">
        <source>Found %n device(s)</source>
        <translation>
            <numerusform>%n cihaz bulundu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBc</name>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>Bluetooth eşleştirme hatası %1</translation>
    </message>
    <message>
        <source>Bluetooth Service Discovery Error %1 (%2)</source>
        <translation>Bluetooth hizmet bulma hatası %1 (%2)</translation>
    </message>
    <message>
        <source>Bluetooth Socket Error %1 (%2)</source>
        <translation>Bluetooth soket hatası %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionBluetoothQtBle</name>
    <message>
        <source>BLE Controller Error %1 (%2)</source>
        <translation>BLE denetleyici hatası %1 (%2)</translation>
    </message>
    <message>
        <source>BLE Service Error %1</source>
        <translation>BLE hizmet hatası %1</translation>
    </message>
    <message>
        <source>Bluetooth Pairing Error %1</source>
        <translation>Bluetooth eşleştirme hatası %1</translation>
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
        <translation>Komut moduna geçiş başarısız</translation>
    </message>
    <message>
        <source>Terminating connections failed</source>
        <translation>Bağlantılar sonlandırılamadı</translation>
    </message>
    <message>
        <source>Invalid device address %1</source>
        <translation>Geçersiz cihaz adresi %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionFile</name>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 açılamıyor: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionSerial</name>
    <message>
        <source>Connection to %1 lost: %2</source>
        <translation>%1 ile bağlantı kesildi: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionStaticData</name>
    <message>
        <source>Static Data</source>
        <translation>Statik veriler</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ConnectionType</name>
    <message>
        <source>Unknown connection type</source>
        <translation>Bilinmeyen bağlantı türü</translation>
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
        <translation>Bluetooth LE (Servis dongle)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Seri bağlantı noktası</translation>
    </message>
    <message>
        <source>Static Data</source>
        <translation>Statik veriler</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ContactLabels</name>
    <message>
        <source>Contact name</source>
        <translation>İlgili kişi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Forename</source>
        <translation>Ön ad</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Sokak</translation>
    </message>
    <message>
        <source>Street No</source>
        <translation>Kapı no.</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Posta kodu</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Şehir</translation>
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
        <translation>E-posta</translation>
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
        <translation>Müşteri</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Müşteri no.</translation>
    </message>
    <message>
        <source>Facility no.</source>
        <translation>Tesis no.</translation>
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
        <translation>Boş</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>çıktı yok</translation>
    </message>
    <message>
        <source>german association of chimney sweeps</source>
        <translation>Alman baca temizleyicileri birliği</translation>
    </message>
    <message>
        <source>No M6150 device connected.</source>
        <translation>Bağlı M6150 cihazı yok.</translation>
    </message>
    <message>
        <source>Selected fuel is not supported.</source>
        <translation>Seçilen yakıt desteklenmiyor.</translation>
    </message>
    <message>
        <source>Selected measurement program is not supported.</source>
        <translation>Seçilen ölçüm programı desteklenmiyor.</translation>
    </message>
    <message>
        <source>The analyser data did not arrive within %1 ms.</source>
        <translation>Analizör verileri %1 ms içinde gelmedi.</translation>
    </message>
    <message>
        <source>The analyser data could not be read: %1</source>
        <translation>Analizör verileri okunamadı: %1</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DesktopShareUtils</name>
    <message>
        <source>The file to save does not exist: %1</source>
        <translation>Kaydedilecek dosya yok: %1</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 bir klasördür.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>%1 dosyası okunamıyor: %2</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1: %2</source>
        <translation>Dosya %1 olarak kaydedilemiyor: %2</translation>
    </message>
    <message>
        <source>No save dialog is available.</source>
        <translation>Kaydetme iletişim kutusu kullanılamıyor.</translation>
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
        <translation>Basınç</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Çekiş</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>fark</translation>
    </message>
    <message>
        <source>Pressure-Start</source>
        <translation>İlk basınç</translation>
    </message>
    <message>
        <source>Pressure-End</source>
        <translation>Son basınç</translation>
    </message>
    <message>
        <source>Pressure-Difference</source>
        <translation>Basınç farkı</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barometre</translation>
    </message>
    <message>
        <source>Valve-Start</source>
        <translation>Vana başlangıç</translation>
    </message>
    <message>
        <source>Valve-End</source>
        <translation>Vana bitiş</translation>
    </message>
    <message>
        <source>Valve-Difference</source>
        <translation>Vana farkı</translation>
    </message>
    <message>
        <source>Operating-Pressure</source>
        <translation>İşletme basıncı</translation>
    </message>
    <message>
        <source>Pressure-Reference</source>
        <translation>Referans basınç</translation>
    </message>
    <message>
        <source>Temperature 3</source>
        <translation>Sıcaklık 3</translation>
    </message>
    <message>
        <source>Temperature 4</source>
        <translation>Sıcaklık 4</translation>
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
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Sensor ID 0</source>
        <translation>Sensör ID 0</translation>
    </message>
    <message>
        <source>Sensor ID 1</source>
        <translation>Sensör ID 1</translation>
    </message>
    <message>
        <source>Sensor ID 2</source>
        <translation>Sensör ID 2</translation>
    </message>
    <message>
        <source>Sensor ID 3</source>
        <translation>Sensör ID 3</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Cihaz adı</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Üretici</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Model numarası</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>Hardware Revision</source>
        <translation>Donanım revizyonu</translation>
    </message>
    <message>
        <source>Firmware Revision</source>
        <translation>Firmware revizyonu</translation>
    </message>
    <message>
        <source>Bootloader Revision</source>
        <translation>Önyükleyici revizyonu</translation>
    </message>
    <message>
        <source>Battery status</source>
        <translation>Pil durumu</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Unit number</source>
        <translation>Cihaz numarası</translation>
    </message>
    <message>
        <source>Status1</source>
        <translation>Durum 1</translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation>Sıcaklık 1</translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation>Sıcaklık 2</translation>
    </message>
    <message>
        <source>Temperature difference</source>
        <translation>Sıcaklık farkı</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Bağıl nem</translation>
    </message>
    <message>
        <source>Absolute humidity</source>
        <translation>Mutlak nem</translation>
    </message>
    <message>
        <source>Dew point</source>
        <translation>Çiy noktası</translation>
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
        <translation>CO referanslı</translation>
    </message>
    <message>
        <source>NO referenced</source>
        <translation>NO referanslı</translation>
    </message>
    <message>
        <source>NOx referenced</source>
        <translation>NOx referanslı</translation>
    </message>
    <message>
        <source>CO emission referenced</source>
        <translation>CO emisyonu referanslı</translation>
    </message>
    <message>
        <source>Efficiency Hi</source>
        <translation>Verim Hi</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Verim</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Baca gazı kaybı</translation>
    </message>
    <message>
        <source>Excess air</source>
        <translation>Hava fazlalığı</translation>
    </message>
    <message>
        <source>O2 reference</source>
        <translation>O2 referansı</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Yakıt</translation>
    </message>
    <message>
        <source>CO2 max (fuel parameter)</source>
        <translation>CO2 maks. (yakıt parametresi)</translation>
    </message>
    <message>
        <source>HiHg (fuel parameter)</source>
        <translation>HiHg (yakıt parametresi)</translation>
    </message>
    <message>
        <source>C (fuel parameter)</source>
        <translation>C (yakıt parametresi)</translation>
    </message>
    <message>
        <source>D (fuel parameter)</source>
        <translation>D (yakıt parametresi)</translation>
    </message>
    <message>
        <source>A2 (fuel parameter)</source>
        <translation>A2 (yakıt parametresi)</translation>
    </message>
    <message>
        <source>B (fuel parameter)</source>
        <translation>B (yakıt parametresi)</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Ölçüm türü</translation>
    </message>
    <message>
        <source>Smoke number 1</source>
        <translation>İs sayısı 1</translation>
    </message>
    <message>
        <source>Smoke number 2</source>
        <translation>İs sayısı 2</translation>
    </message>
    <message>
        <source>Smoke number 3</source>
        <translation>İs sayısı 3</translation>
    </message>
    <message>
        <source>Oil residue</source>
        <translation>Yağ kalıntısı</translation>
    </message>
    <message>
        <source>Memory pointer</source>
        <translation>Bellek yeri</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Cihaz tipi</translation>
    </message>
    <message>
        <source>Temperature boiler</source>
        <translation>Kazan sıcaklığı</translation>
    </message>
    <message>
        <source>Temperature 1 min</source>
        <translation>Sıcaklık 1 min.</translation>
    </message>
    <message>
        <source>Temperature 1 max</source>
        <translation>Sıcaklık 1 maks.</translation>
    </message>
    <message>
        <source>Temperature 2 min</source>
        <translation>Sıcaklık 2 min.</translation>
    </message>
    <message>
        <source>Temperature 2 max</source>
        <translation>Sıcaklık 2 maks.</translation>
    </message>
    <message>
        <source>Pressure min</source>
        <translation>Basınç min.</translation>
    </message>
    <message>
        <source>Pressure max</source>
        <translation>Basınç maks.</translation>
    </message>
    <message>
        <source>Poissoness index Cenelec – GIC</source>
        <translation>Toksisite indeksi Cenelec – GIC</translation>
    </message>
    <message>
        <source>Poissoness index Gastec – GIG</source>
        <translation>Toksisite indeksi Gastec – GIG</translation>
    </message>
    <message>
        <source>QORB</source>
        <translation>QORB</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Akış hızı</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Hacimsel debi</translation>
    </message>
    <message>
        <source>CO cross-section</source>
        <translation>Kesitte CO</translation>
    </message>
    <message>
        <source>SO2 referenced</source>
        <translation>SO2 referanslı</translation>
    </message>
    <message>
        <source>Flow loss</source>
        <translation>Akış kaybı</translation>
    </message>
    <message>
        <source>Sheath loss</source>
        <translation>Gövde kaybı</translation>
    </message>
    <message>
        <source>Extra loss</source>
        <translation>Ek kayıp</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Çap</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Güç</translation>
    </message>
    <message>
        <source>O2 annular gap</source>
        <translation>O2 halka aralığı</translation>
    </message>
    <message>
        <source>CO annular gap</source>
        <translation>CO halka aralığı</translation>
    </message>
    <message>
        <source>Draft annular gap</source>
        <translation>Çekiş halka aralığı</translation>
    </message>
    <message>
        <source>Temperature air annular gap</source>
        <translation>Hava sıcaklığı halka aralığı</translation>
    </message>
    <message>
        <source>Dust emission referenced</source>
        <translation>Toz emisyonu referanslı</translation>
    </message>
    <message>
        <source>Dust</source>
        <translation>Toz</translation>
    </message>
    <message>
        <source>Dust emission referenced uncertainty</source>
        <translation>Toz emisyonu referanslı belirsizlik</translation>
    </message>
    <message>
        <source>CO emission referenced uncertainty</source>
        <translation>CO emisyonu referanslı belirsizlik</translation>
    </message>
    <message>
        <source>O2 mean value (30sec)</source>
        <translation>O2 ortalama (30 s)</translation>
    </message>
    <message>
        <source>Ratio CO/CO2</source>
        <translation>CO/CO2 oranı</translation>
    </message>
    <message>
        <source>NO2 referenced</source>
        <translation>NO2 referanslı</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hacim</translation>
    </message>
    <message>
        <source>O2 mean value</source>
        <translation>O2 ortalama</translation>
    </message>
    <message>
        <source>CO mean value</source>
        <translation>CO ortalama</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Heat quantity</source>
        <translation>Isı miktarı</translation>
    </message>
    <message>
        <source>Heat flow</source>
        <translation>Isı akışı</translation>
    </message>
    <message>
        <source>Acceleration x-direction</source>
        <translation>X yönünde ivme</translation>
    </message>
    <message>
        <source>Acceleration y-direction</source>
        <translation>Y yönünde ivme</translation>
    </message>
    <message>
        <source>Acceleration z-direction</source>
        <translation>Z yönünde ivme</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>Gas leakage</source>
        <translation>Gaz kaçağı</translation>
    </message>
    <message>
        <source>Leakage rate</source>
        <translation>Kaçak miktarı</translation>
    </message>
    <message>
        <source>Leakage</source>
        <translation>Kaçak hacmi</translation>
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
        <translation>Yağ basıncı</translation>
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
        <translation>Basınç (veri dizisi)</translation>
    </message>
    <message>
        <source>Efficiency net</source>
        <translation>Net verim</translation>
    </message>
    <message>
        <source>Efficiency gross</source>
        <translation>Brüt verim</translation>
    </message>
    <message>
        <source>Efficiency Hs</source>
        <translation>Verim Hs</translation>
    </message>
    <message>
        <source>Efficiency Hs+</source>
        <translation>Verim Hs+</translation>
    </message>
    <message>
        <source>Settling time</source>
        <translation>Dengelenme süresi</translation>
    </message>
    <message>
        <source>Measurement time</source>
        <translation>Ölçüm süresi</translation>
    </message>
    <message>
        <source>Measurement medium</source>
        <translation>Test ortamı</translation>
    </message>
    <message>
        <source>Pipeline volume</source>
        <translation>Hat hacmi</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Pressure sensor type</source>
        <translation>Basınç sensörü tipi</translation>
    </message>
    <message>
        <source>Sensor ID</source>
        <translation>Sensör ID</translation>
    </message>
    <message>
        <source>CO emission ref. minus uncertainty</source>
        <translation>CO emisyonu ref. eksi belirsizlik</translation>
    </message>
    <message>
        <source>Dust mean value</source>
        <translation>Toz ortalama</translation>
    </message>
    <message>
        <source>Dust emission ref. minus uncertainty</source>
        <translation>Toz emisyonu ref. eksi belirsizlik</translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation>Elektriksel iletkenlik</translation>
    </message>
    <message>
        <source>Salinity</source>
        <translation>Tuzluluk</translation>
    </message>
    <message>
        <source>Total dissolved solids – TDS</source>
        <translation>Toplam çözünmüş katı – TDS</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>CO2 mean value</source>
        <translation>CO2 ortalama</translation>
    </message>
    <message>
        <source>NOx emission referenced</source>
        <translation>NOx emisyonu referanslı</translation>
    </message>
    <message>
        <source>NOx emission ref. uncertainty</source>
        <translation>NOx emisyonu ref. belirsizlik</translation>
    </message>
    <message>
        <source>Device producer</source>
        <translation>Cihaz üreticisi</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware sürümü</translation>
    </message>
    <message>
        <source>Firmware release date</source>
        <translation>Firmware yayın tarihi</translation>
    </message>
    <message>
        <source>Factory ID</source>
        <translation>Fabrika ID</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Çalışma süresi</translation>
    </message>
    <message>
        <source>Next service</source>
        <translation>Sonraki servis</translation>
    </message>
    <message>
        <source>Leasing end</source>
        <translation>Kiralama sonu</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>MIN device ID</source>
        <translation>MIN cihaz ID</translation>
    </message>
    <message>
        <source>QORBs sens serial</source>
        <translation>QORBs sens seri numarası</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Önyükleyici sürümü</translation>
    </message>
    <message>
        <source>Hardware revision</source>
        <translation>Donanım revizyonu</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Teknisyen</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Yorum</translation>
    </message>
    <message>
        <source>Dataset main entry</source>
        <translation>Veri kaydı ana giriş</translation>
    </message>
    <message>
        <source>Dataset sub entry 1</source>
        <translation>Veri kaydı alt giriş 1</translation>
    </message>
    <message>
        <source>Dataset sub entry 2</source>
        <translation>Veri kaydı alt giriş 2</translation>
    </message>
    <message>
        <source>Dataset sub entry 3</source>
        <translation>Veri kaydı alt giriş 3</translation>
    </message>
    <message>
        <source>Dataset sub entry 4</source>
        <translation>Veri kaydı alt giriş 4</translation>
    </message>
    <message>
        <source>Dataset sub entry 5</source>
        <translation>Veri kaydı alt giriş 5</translation>
    </message>
    <message>
        <source>Dataset sub entry 6</source>
        <translation>Veri kaydı alt giriş 6</translation>
    </message>
    <message>
        <source>Dataset sub entry 7</source>
        <translation>Veri kaydı alt giriş 7</translation>
    </message>
    <message>
        <source>NO2 mean value</source>
        <translation>NO2 ortalama</translation>
    </message>
    <message>
        <source>NO mean value</source>
        <translation>NO ortalama</translation>
    </message>
    <message>
        <source>Water hardness</source>
        <translation>Su sertliği</translation>
    </message>
    <message>
        <source>Losses uncertainty</source>
        <translation>Baca gazı kaybı belirsizliği</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Akım</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Gerilim</translation>
    </message>
    <message>
        <source>Heating time</source>
        <translation>Isınma süresi</translation>
    </message>
    <message>
        <source>Switch-off time</source>
        <translation>Kapanma süresi</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Direnç</translation>
    </message>
    <message>
        <source>Electrical power</source>
        <translation>Elektrik gücü</translation>
    </message>
    <message>
        <source>Pitot factor</source>
        <translation>Pitot faktörü</translation>
    </message>
    <message>
        <source>Pressure difference</source>
        <translation>Basınç farkı</translation>
    </message>
    <message>
        <source>TDS</source>
        <translation>TDS</translation>
    </message>
    <message>
        <source>min value</source>
        <translation>min. değer</translation>
    </message>
    <message>
        <source>max value</source>
        <translation>maks. değer</translation>
    </message>
    <message>
        <source>avg value</source>
        <translation>ort. değer</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceLabels</name>
    <message>
        <source>Manufacturer</source>
        <translation>Üretici</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Cihaz</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware sürümü</translation>
    </message>
    <message>
        <source>Firmware date</source>
        <translation>Firmware tarihi</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seri no.</translation>
    </message>
    <message>
        <source>Fabrication number</source>
        <translation>İmalat numarası</translation>
    </message>
    <message>
        <source>HW version</source>
        <translation>Donanım sürümü</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Önyükleyici sürümü</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceMemory</name>
    <message>
        <source>The customer database &quot;%1&quot; cannot be written: %2</source>
        <translation>&quot;%1&quot; müşteri veritabanı yazılamıyor: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>&quot;%1&quot; klasörü oluşturulamıyor.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>&quot;%1&quot; klasörü yok.</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be read.</source>
        <translation>&quot;%1&quot; müşteri veritabanı okunamıyor.</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: the file is damaged.</source>
        <translation>&quot;%1&quot; bellek bloğu listelenmedi: dosya hasarlı.</translation>
    </message>
    <message>
        <source>The memory block &quot;%1&quot; is not listed: %2</source>
        <translation>&quot;%1&quot; bellek bloğu listelenmedi: %2</translation>
    </message>
    <message>
        <source>A measurement of the memory block &quot;%1&quot; is not listed: %2</source>
        <translation>&quot;%1&quot; bellek bloğundaki bir ölçüm listelenmedi: %2</translation>
    </message>
    <message>
        <source>The customer database &quot;%1&quot; cannot be kept as &quot;%2&quot;; nothing was written.</source>
        <translation>&quot;%1&quot; müşteri veritabanı &quot;%2&quot; olarak saklanamıyor; hiçbir şey yazılmadı.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::DeviceSettings</name>
    <message>
        <source>The saved device settings could not be read (%1). The default settings are used; the unreadable file was kept as %2.</source>
        <translation>Kayıtlı cihaz ayarları okunamadı (%1). Varsayılan ayarlar kullanılıyor; okunamayan dosya %2 olarak saklandı.</translation>
    </message>
    <message>
        <source>The saved validation values do not fit the validation table and were replaced by the defaults; the previous file was kept as %1.</source>
        <translation>Kayıtlı doğrulama değerleri doğrulama tablosuna uymuyor ve varsayılanlarla değiştirildi; önceki dosya %1 olarak saklandı.</translation>
    </message>
    <message>
        <source>the application data folder is not set up</source>
        <translation>uygulama veri klasörü ayarlanmamış</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 kaydedilemedi: %2</translation>
    </message>
    <message>
        <source>Could not keep a copy of %1 as %2</source>
        <translation>%1 dosyasının bir kopyası %2 olarak saklanamadı</translation>
    </message>
    <message>
        <source>The saved device settings are not fit for use: %1. The default settings are used with the entries that fit; the previous file was kept as %2.</source>
        <translation>Kayıtlı cihaz ayarları kullanılamaz: %1. Varsayılan ayarlar uygun girişlerle birlikte kullanılıyor; önceki dosya %2 olarak saklandı.</translation>
    </message>
    <message>
        <source>The device settings hold no entry &quot;%1&quot;; the values were not stored.</source>
        <translation>Cihaz ayarlarında &quot;%1&quot; girişi yok; değerler kaydedilmedi.</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is missing</source>
        <translation>&quot;%1&quot; girişi eksik</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is there %2 times</source>
        <translation>&quot;%1&quot; girişi %2 kez var</translation>
    </message>
    <message>
        <source>the number of the user fuel &quot;%1&quot; is not 1 to 6</source>
        <translation>&quot;%1&quot; kullanıcı yakıtının numarası 1 ile 6 arasında değil</translation>
    </message>
    <message>
        <source>the user fuel &quot;%1&quot; has an unknown fuel type</source>
        <translation>&quot;%1&quot; kullanıcı yakıtının yakıt türü bilinmiyor</translation>
    </message>
    <message>
        <source>the service place is not a number of up to five digits</source>
        <translation>servis yeri en fazla beş haneli bir sayı değil</translation>
    </message>
</context>
<context>
    <name>Tamvorin::Dongle</name>
    <message>
        <source>Dongle already connected</source>
        <translation>Dongle zaten bağlı</translation>
    </message>
    <message>
        <source>Can&apos;t connect to dongle</source>
        <translation>Dongle&apos;a bağlanılamıyor</translation>
    </message>
    <message>
        <source>Connected to dongle</source>
        <translation>Dongle&apos;a bağlanıldı</translation>
    </message>
    <message>
        <source>Dongle not connected</source>
        <translation>Dongle bağlı değil</translation>
    </message>
    <message>
        <source>Can&apos;t disconnect from dongle</source>
        <translation>Dongle bağlantısı kesilemiyor</translation>
    </message>
    <message>
        <source>Disconnected from dongle</source>
        <translation>Dongle bağlantısı kesildi</translation>
    </message>
    <message>
        <source>Can&apos;t write to dongle, dongle not connected</source>
        <translation>Dongle&apos;a yazılamıyor, dongle bağlı değil</translation>
    </message>
    <message>
        <source>Writing to dongle failed</source>
        <translation>Dongle&apos;a yazma başarısız</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ErrorType</name>
    <message>
        <source>No error</source>
        <translation>Hata yok</translation>
    </message>
    <message>
        <source>Access to local adapter not possible</source>
        <translation>Yerel adaptöre erişilemiyor</translation>
    </message>
    <message>
        <source>Access to device not possible</source>
        <translation>Cihaza erişilemiyor</translation>
    </message>
    <message>
        <source>Received invalid data</source>
        <translation>Geçersiz veri alındı</translation>
    </message>
    <message>
        <source>There is already a connected device</source>
        <translation>Zaten bağlı bir cihaz var</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Cihaz bağlı değil</translation>
    </message>
    <message>
        <source>Interruption requested</source>
        <translation>Kesinti istendi</translation>
    </message>
    <message>
        <source>Not implemented</source>
        <translation>Uygulanmadı</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Zaman aşımı</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
</context>
<context>
    <name>Tamvorin::FileWrite</name>
    <message>
        <source>the disk is full</source>
        <translation>disk dolu</translation>
    </message>
</context>
<context>
    <name>Tamvorin::FuelNames</name>
    <message>
        <source>No. 2 Oil</source>
        <translation>Kalorifer yakıtı</translation>
    </message>
</context>
<context>
    <name>Tamvorin::GenericLabels</name>
    <message>
        <source>Comment</source>
        <translation>Yorum</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotoğraf</translation>
    </message>
</context>
<context>
    <name>Tamvorin::InspectionLabels</name>
    <message>
        <source>Maintainer signature</source>
        <translation>Teknisyen imzası</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Customer signature</source>
        <translation>Müşteri imzası</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Test sonucu</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LocationLabels</name>
    <message>
        <source>Building</source>
        <translation>Bina</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Kat</translation>
    </message>
    <message>
        <source>Apartment</source>
        <translation>Daire</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Oda</translation>
    </message>
    <message>
        <source>Heat generator</source>
        <translation>Isı üreteci</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Ek bilgiler</translation>
    </message>
    <message>
        <source>Location specific comment</source>
        <translation>Konuma özel yorum</translation>
    </message>
    <message>
        <source>Picture of Location</source>
        <translation>Konum resmi</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Measuring point</source>
        <translation>Ölçüm noktası</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggedDataImportTask</name>
    <message>
        <source>Can&apos;t read file %1.</source>
        <translation>%1 dosyası okunamıyor.</translation>
    </message>
    <message>
        <source>File %1 has unexpected file format.</source>
        <translation>%1 dosyasının biçimi beklenmedik.</translation>
    </message>
    <message>
        <source>File %1 has unknown file format.</source>
        <translation>%1 dosyasının biçimi bilinmiyor.</translation>
    </message>
    <message>
        <source>The link file of %1 ends early; the log processes after its end are not listed.</source>
        <translation>%1 bağlantı dosyası erken bitiyor; sonundan sonraki kayıt işlemleri listelenmiyor.</translation>
    </message>
    <message>
        <source>The file %1 ends early; only its readable part is shown.</source>
        <translation>%1 dosyası erken bitiyor; yalnızca okunabilen kısmı gösteriliyor.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfig</name>
    <message>
        <source>No configuration is chosen.</source>
        <translation>Yapılandırma seçilmedi.</translation>
    </message>
    <message>
        <source>Give the configuration a name before saving it.</source>
        <translation>Kaydetmeden önce yapılandırmaya bir ad verin.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfigApplication</name>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Alert on higher value</source>
        <translation>Daha yüksek değerde alarm</translation>
    </message>
    <message>
        <source>Alert on lower value</source>
        <translation>Daha düşük değerde alarm</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Automatic on selected date / time</source>
        <translation>Seçilen tarih / saatte otomatik</translation>
    </message>
    <message>
        <source>Automatic on higher value</source>
        <translation>Daha yüksek değerde otomatik</translation>
    </message>
    <message>
        <source>Automatic on lower value</source>
        <translation>Daha düşük değerde otomatik</translation>
    </message>
    <message>
        <source>Automatic after start duration</source>
        <translation>Başlatma gecikmesinden sonra otomatik</translation>
    </message>
    <message>
        <source>Automatic after duration</source>
        <translation>Süre sonunda otomatik</translation>
    </message>
    <message>
        <source>Storage full</source>
        <translation>Bellek dolu</translation>
    </message>
    <message>
        <source>Ring buffer</source>
        <translation>Halka bellek</translation>
    </message>
    <message>
        <source>Low power</source>
        <translation>Düşük güç</translation>
    </message>
    <message>
        <source>Normal power</source>
        <translation>Normal güç</translation>
    </message>
    <message>
        <source>With sound</source>
        <translation>Sesli</translation>
    </message>
    <message>
        <source>No sound</source>
        <translation>Sessiz</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerConfigExport</name>
    <message>
        <source>The profile has no sensor module.</source>
        <translation>Profilin sensör modülü yok.</translation>
    </message>
    <message>
        <source>The profile name must not contain &quot;=&quot;, &quot;;&quot; or a line break.</source>
        <translation>Profil adı &quot;=&quot;, &quot;;&quot; veya satır sonu içeremez.</translation>
    </message>
    <message>
        <source>The start trigger needs a date and time.</source>
        <translation>Başlatma tetikleyicisi tarih ve saat gerektirir.</translation>
    </message>
    <message>
        <source>The start trigger needs a measured value.</source>
        <translation>Başlatma tetikleyicisi bir ölçüm değeri gerektirir.</translation>
    </message>
    <message>
        <source>The stop trigger needs a date and time.</source>
        <translation>Durdurma tetikleyicisi tarih ve saat gerektirir.</translation>
    </message>
    <message>
        <source>The stop trigger needs a measured value.</source>
        <translation>Durdurma tetikleyicisi bir ölçüm değeri gerektirir.</translation>
    </message>
    <message>
        <source>No logger storage is connected.</source>
        <translation>Bağlı kaydedici belleği yok.</translation>
    </message>
    <message>
        <source>No profile is chosen.</source>
        <translation>Profil seçilmedi.</translation>
    </message>
    <message>
        <source>The profile has no valid number.</source>
        <translation>Profilin geçerli bir numarası yok.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>%1 klasörü oluşturulamadı.</translation>
    </message>
    <message>
        <source>The profile could not be written to %1: %2</source>
        <translation>Profil %1 konumuna yazılamadı: %2</translation>
    </message>
    <message>
        <source>The profile has no sensor module or no valid number.</source>
        <translation>Profilin sensör modülü veya geçerli numarası yok.</translation>
    </message>
    <message>
        <source>The folder %1 could not be deleted.</source>
        <translation>%1 klasörü silinemedi.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerExportCsvTask</name>
    <message>
        <source>No file name was given.</source>
        <translation>Dosya adı verilmedi.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>%1 klasörü yok.</translation>
    </message>
    <message>
        <source>The CSV file %1 could not be written: %2</source>
        <translation>%1 CSV dosyası yazılamadı: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::LoggerStorage</name>
    <message>
        <source>The link file %1 cannot be read.</source>
        <translation>%1 bağlantı dosyası okunamıyor.</translation>
    </message>
    <message>
        <source>The logged files %1 cannot be removed.</source>
        <translation>%1 kayıt dosyaları kaldırılamıyor.</translation>
    </message>
    <message>
        <source>The link file %1 is read-only.</source>
        <translation>%1 bağlantı dosyası salt okunur.</translation>
    </message>
    <message>
        <source>The link file %1 cannot be written: %2</source>
        <translation>%1 bağlantı dosyası yazılamıyor: %2</translation>
    </message>
</context>
<context>
    <name>Tamvorin::M6150MeasurementApplication</name>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Bellek</translation>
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
        <translation>Yük testi</translation>
    </message>
    <message>
        <source>Pitot Measurement</source>
        <translation>Pitot ölçümü</translation>
    </message>
    <message>
        <source>Leakage Rate Measurement</source>
        <translation>Kaçak miktarı ölçümü</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Leakproofing Test</source>
        <translation>Sızdırmazlık testi</translation>
    </message>
    <message>
        <source>Fluegas</source>
        <translation>Baca gazı</translation>
    </message>
    <message>
        <source>Paddle Wheel</source>
        <translation>Kanatlı çark</translation>
    </message>
    <message>
        <source>Pressure Measurement</source>
        <translation>Basınç ölçümü</translation>
    </message>
    <message>
        <source>Pressure Loss</source>
        <translation>Basınç kaybı</translation>
    </message>
    <message>
        <source>Zephlon Actual Value</source>
        <translation>Zephlon gerçek değer</translation>
    </message>
    <message>
        <source>Temperature Measurement</source>
        <translation>Sıcaklık ölçümü</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Yükseltme</translation>
    </message>
    <message>
        <source>Zephlon Interval Measurement</source>
        <translation>Zephlon aralıklı ölçüm</translation>
    </message>
    <message>
        <source>CO Ambient Measurement</source>
        <translation>Ortam CO ölçümü</translation>
    </message>
    <message>
        <source>BImSchV Measurement</source>
        <translation>BImSchV ölçümü</translation>
    </message>
    <message>
        <source>Gas Leakage Measurement</source>
        <translation>Gaz kaçağı ölçümü</translation>
    </message>
    <message>
        <source>Draft Measurement</source>
        <translation>Çekiş ölçümü</translation>
    </message>
    <message>
        <source>O2/CO Measurement</source>
        <translation>O2/CO ölçümü</translation>
    </message>
    <message>
        <source>Legionella Measurement</source>
        <translation>Lejyonella ölçümü</translation>
    </message>
    <message>
        <source>Gaspressure Measurement</source>
        <translation>Gaz basıncı ölçümü</translation>
    </message>
    <message>
        <source>Boiler Calorimetry</source>
        <translation>Kazan kalorimetrisi</translation>
    </message>
    <message>
        <source>Sensor Tag</source>
        <translation>Sensör etiketi</translation>
    </message>
    <message>
        <source>Leakage Measurement</source>
        <translation>Kaçak ölçümü</translation>
    </message>
    <message>
        <source>UNI 10389 Average</source>
        <translation>UNI 10389 ortalama</translation>
    </message>
    <message>
        <source>Dust Measurement</source>
        <translation>Toz ölçümü</translation>
    </message>
    <message>
        <source>OENORM</source>
        <translation>ÖNORM</translation>
    </message>
    <message>
        <source>Exhaustcheck Measurement</source>
        <translation>Baca gazı yolu kontrolü</translation>
    </message>
    <message>
        <source>Dust-Classify Measurement</source>
        <translation>Toz sınıflandırma ölçümü</translation>
    </message>
    <message>
        <source>Ventilation Loss</source>
        <translation>Havalandırma kaybı</translation>
    </message>
    <message>
        <source>4-Pa Test</source>
        <translation>4 Pa testi</translation>
    </message>
    <message>
        <source>CO Decret</source>
        <translation>CO kararnamesi</translation>
    </message>
    <message>
        <source>Surface Losses</source>
        <translation>Yüzey kayıpları</translation>
    </message>
    <message>
        <source>Qorbs Switcher</source>
        <translation>QORBs değiştirici</translation>
    </message>
    <message>
        <source>VOC Measurement</source>
        <translation>VOC ölçümü</translation>
    </message>
    <message>
        <source>Humidity Measurement</source>
        <translation>Nem ölçümü</translation>
    </message>
    <message>
        <source>Swiss METAS Measurement</source>
        <translation>İsviçre METAS ölçümü</translation>
    </message>
    <message>
        <source>Differential Temperature Measurement</source>
        <translation>Fark sıcaklık ölçümü</translation>
    </message>
    <message>
        <source>CO2 Ambient Measurement</source>
        <translation>Ortam CO2 ölçümü</translation>
    </message>
    <message>
        <source>EC/pH Measurement</source>
        <translation>EC/pH ölçümü</translation>
    </message>
    <message>
        <source>KORVASTACK R2 Measurement</source>
        <translation>KORVASTACK R2 ölçümü</translation>
    </message>
    <message>
        <source>44. BImSchV Measurement</source>
        <translation>44. BImSchV ölçümü</translation>
    </message>
    <message>
        <source>Fluegas measurement with mean values</source>
        <translation>Ortalama değerli baca gazı ölçümü</translation>
    </message>
    <message>
        <source>Anode test</source>
        <translation>Anot testi</translation>
    </message>
    <message>
        <source>Bacterial load measurement</source>
        <translation>Bakteri yükü ölçümü</translation>
    </message>
    <message>
        <source>Refrigerant leakage measurement</source>
        <translation>Soğutucu akışkan kaçak ölçümü</translation>
    </message>
    <message>
        <source>UNI 10389-2</source>
        <translation>UNI 10389-2</translation>
    </message>
    <message>
        <source>Cisternax measurement</source>
        <translation>Cisternax ölçümü</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Combined measurement</source>
        <translation>Birleşik ölçüm</translation>
    </message>
    <message>
        <source>External Sensor</source>
        <translation>Harici sensör</translation>
    </message>
</context>
<context>
    <name>Tamvorin::PdfReportRun</name>
    <message>
        <source>The reports folder %1 cannot be created.</source>
        <translation>%1 rapor klasörü oluşturulamıyor.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ProjectManagement</name>
    <message>
        <source>Order</source>
        <translation>İş emri</translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsFirmwareUpdater</name>
    <message>
        <source>The firmware file cannot be read.</source>
        <translation>Firmware dosyası okunamıyor.</translation>
    </message>
    <message>
        <source>The firmware file is too large for a sensor module (%1 bytes, at most %2).</source>
        <translation>Firmware dosyası bir sensör modülü için çok büyük (%1 bayt, en fazla %2).</translation>
    </message>
    <message>
        <source>The firmware file is empty.</source>
        <translation>Firmware dosyası boş.</translation>
    </message>
    <message>
        <source>Starting firmware update</source>
        <translation>Firmware güncellemesi başlatılıyor</translation>
    </message>
    <message>
        <source>Sending firmware data</source>
        <translation>Firmware verileri gönderiliyor</translation>
    </message>
    <message>
        <source>Firmware verification</source>
        <translation>Firmware doğrulanıyor</translation>
    </message>
    <message>
        <source>Firmware update complete</source>
        <translation>Firmware güncellemesi tamamlandı</translation>
    </message>
    <message>
        <source>Firmware update aborted</source>
        <translation>Firmware güncellemesi iptal edildi</translation>
    </message>
</context>
<context>
    <name>Tamvorin::QorbsSensorStatusDescription</name>
    <message>
        <source>No Data</source>
        <translation>Veri yok</translation>
    </message>
    <message>
        <source>Data OK</source>
        <translation>Veri tamam</translation>
    </message>
    <message>
        <source>AD Converter Error</source>
        <translation>AD dönüştürücü hatası</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>İletişim hatası</translation>
    </message>
    <message>
        <source>Cable Defect</source>
        <translation>Kablo arızalı</translation>
    </message>
    <message>
        <source>Cable Shortened</source>
        <translation>Kablo kısa devre</translation>
    </message>
    <message>
        <source>Value Missing</source>
        <translation>Değer eksik</translation>
    </message>
    <message>
        <source>Warmup</source>
        <translation>Isınma</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Taşma</translation>
    </message>
    <message>
        <source>Underflow</source>
        <translation>Alt taşma</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Ölçüm aralığı dışında</translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation>Pil zayıf</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>Durum %1</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Hata %1</translation>
    </message>
    <message>
        <source>Tilt angle</source>
        <translation>Eğim açısı</translation>
    </message>
    <message>
        <source>Tilt Angle Error</source>
        <translation>Eğim açısı hatası</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportRenderer</name>
    <message>
        <source>The report data file %1 is missing.</source>
        <translation>%1 rapor veri dosyası eksik.</translation>
    </message>
    <message>
        <source>The report data file %1 cannot be read: %2</source>
        <translation>%1 rapor veri dosyası okunamıyor: %2</translation>
    </message>
    <message>
        <source>The report data file %1 is damaged: %2</source>
        <translation>%1 rapor veri dosyası hasarlı: %2</translation>
    </message>
    <message>
        <source>Only report templates from files can be rendered.</source>
        <translation>Yalnızca dosyalardaki rapor şablonları işlenebilir.</translation>
    </message>
    <message>
        <source>No report template was given.</source>
        <translation>Rapor şablonu verilmedi.</translation>
    </message>
    <message>
        <source>The report template %1 is missing.</source>
        <translation>%1 rapor şablonu eksik.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read: %2</source>
        <translation>%1 rapor şablonu okunamıyor: %2</translation>
    </message>
    <message>
        <source>The report template %1 is damaged: %2</source>
        <translation>%1 rapor şablonu hasarlı: %2</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: %2</source>
        <translation>%1 PDF dosyası yazılamıyor: %2</translation>
    </message>
    <message>
        <source>The page header and footer of %1 leave no room for the report.</source>
        <translation>%1 sayfa üst ve alt bilgisi rapora yer bırakmıyor.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation>%1 PDF dosyası yazılamıyor.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportTemplate</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Satır %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a size for %2.</source>
        <translation>&quot;%1&quot;, %2 için bir boyut değil.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not name a parameter or a column.</source>
        <translation>&quot;%1&quot; bir parametre veya sütun adı değil.</translation>
    </message>
    <message>
        <source>Unknown condition &quot;%1&quot;.</source>
        <translation>Bilinmeyen koşul &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Conditions are nested too deeply.</source>
        <translation>Koşullar çok derin iç içe.</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in a row.</source>
        <translation>Satırda bilinmeyen öğe &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Expected a row, found &quot;%1&quot;.</source>
        <translation>Satır bekleniyordu, &quot;%1&quot; bulundu.</translation>
    </message>
    <message>
        <source>The template is empty.</source>
        <translation>Şablon boş.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Satır %1, sütun %2: %3</translation>
    </message>
    <message>
        <source>This is not a report template.</source>
        <translation>Bu bir rapor şablonu değil.</translation>
    </message>
    <message>
        <source>The font size must be above zero.</source>
        <translation>Yazı tipi boyutu sıfırdan büyük olmalıdır.</translation>
    </message>
    <message>
        <source>A table needs a datasource and a detail.</source>
        <translation>Bir tablo için veri kaynağı ve ayrıntı satırı gerekir.</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in the body.</source>
        <translation>Gövdede bilinmeyen öğe &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Tamvorin::ReportXmlDataController</name>
    <message>
        <source>Measurement date</source>
        <translation>Ölçüm tarihi</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Müşteri</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>avg.</source>
        <translation>ort.</translation>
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
        <translation>Servis firması</translation>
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
        <translation>Ek</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Müşteri</translation>
    </message>
    <message>
        <source>Testing device information</source>
        <translation>Test cihazı bilgileri</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Grafikler</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Ölçümler</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notlar</translation>
    </message>
    <message>
        <source>Measurement Protocol</source>
        <translation>Ölçüm raporu</translation>
    </message>
    <message>
        <source>Service Company</source>
        <translation>Servis firması</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Özet</translation>
    </message>
</context>
<context>
    <name>Tamvorin::WebSocketServer</name>
    <message>
        <source>Server</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>Client refused, origin not allowed: %1</source>
        <translation>İstemci reddedildi, kaynağa izin verilmiyor: %1</translation>
    </message>
    <message>
        <source>Client refused, max. clients connected: %1</source>
        <translation>İstemci reddedildi, maks. istemci sayısı bağlı: %1</translation>
    </message>
    <message>
        <source>Max. clients connected: %1</source>
        <translation>Maks. istemci sayısı bağlı: %1</translation>
    </message>
    <message>
        <source>New client connected: %1</source>
        <translation>Yeni istemci bağlandı: %1</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>İstemci</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Mesaj: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Message too large, connection closed: %1</source>
        <translation>Mesaj çok büyük, bağlantı kapatıldı: %1</translation>
    </message>
    <message>
        <source>Client disconnected: %1</source>
        <translation>İstemci bağlantısı kesildi: %1</translation>
    </message>
    <message>
        <source>Resume accepting clients: %1</source>
        <translation>İstemciler yeniden kabul ediliyor: %1</translation>
    </message>
    <message>
        <source>Client does not read, connection closed: %1</source>
        <translation>İstemci okumuyor, bağlantı kapatıldı: %1</translation>
    </message>
    <message>
        <source>Client idle, connection closed: %1</source>
        <translation>İstemci boşta, bağlantı kapatıldı: %1</translation>
    </message>
</context>
<context>
    <name>TamvorinApplication</name>
    <message>
        <source>Companion program for portable measuring instruments.</source>
        <translation>Taşınabilir ölçüm cihazları için yardımcı program.</translation>
    </message>
    <message>
        <source>Quit as soon as the window shows its first frame.</source>
        <translation>Pencere ilk karesini gösterir göstermez çık.</translation>
    </message>
    <message>
        <source>Switch the Demo transport on (demo instruments).</source>
        <translation>Demo bağlantısını aç (demo cihazlar).</translation>
    </message>
    <message>
        <source>Show the library&apos;s other applets, for analysers and sensor modules alike.</source>
        <translation>Kitaplığın diğer uygulamacıklarını hem analizörler hem de sensör modülleri için göster.</translation>
    </message>
    <message>
        <source>Database use of the library view: -1 none, 0 measurement collections, 1 project management.</source>
        <translation>Kitaplık görünümünün veritabanı kullanımı: -1 yok, 0 ölçüm koleksiyonları, 1 proje yönetimi.</translation>
    </message>
    <message>
        <source>--db-usage-mode takes -1, 0 or 1, not &quot;%1&quot;.</source>
        <translation>--db-usage-mode -1, 0 veya 1 alır, &quot;%1&quot; değil.</translation>
    </message>
    <message>
        <source>--db-usage-mode applies to the library view only (--library-view); it is ignored.</source>
        <translation>--db-usage-mode yalnızca kitaplık görünümü (--library-view) için geçerlidir; yok sayıldı.</translation>
    </message>
</context>
<context>
    <name>TamvorinApplication::TamvorinLinkController</name>
    <message>
        <source>Companion program for the portable measuring instruments of Quelvaris: live values, data logger, instrument memory, instrument settings and firmware updates.</source>
        <translation>Quelvaris taşınabilir ölçüm cihazları için yardımcı program: canlı değerler, veri kaydedici, cihaz belleği, cihaz ayarları ve firmware güncellemeleri.</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Veritabanı</translation>
    </message>
    <message>
        <source>The database could not be opened.</source>
        <translation>Veritabanı açılamadı.</translation>
    </message>
    <message>
        <source>Customers, locations and measurements can neither be shown nor stored until the problem is solved. If it persists, contact support by e-mail.</source>
        <translation>Sorun çözülene kadar müşteriler, konumlar ve ölçümler ne gösterilebilir ne de kaydedilebilir. Sorun devam ederse e-posta ile destek ekibine başvurun.</translation>
    </message>
    <message>
        <source>The database file could not be read completely and was replaced.</source>
        <translation>Veritabanı dosyası tamamen okunamadı ve değiştirildi.</translation>
    </message>
    <message>
        <source>The previous file was kept at %1.</source>
        <translation>Önceki dosya %1 konumunda saklandı.</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Veri klasörü</translation>
    </message>
    <message>
        <source>The data folder of the program cannot be written.</source>
        <translation>Programın veri klasörüne yazılamıyor.</translation>
    </message>
    <message>
        <source>Measurements, customers, settings and exports cannot be saved until it can be written.</source>
        <translation>Klasöre yazılabilene kadar ölçümler, müşteriler, ayarlar ve dışa aktarımlar kaydedilemez.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
    <message>
        <source>Files of the program could not be read and were replaced by the files supplied with it.</source>
        <translation>Programın dosyaları okunamadı ve programla birlikte gelen dosyalarla değiştirildi.</translation>
    </message>
    <message>
        <source>The unreadable files were kept:</source>
        <translation>Okunamayan dosyalar saklandı:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Ayarlar kaydedilemedi.</translation>
    </message>
    <message>
        <source>The previous settings were kept. Make room on the drive and change the setting again.</source>
        <translation>Önceki ayarlar korundu. Sürücüde yer açın ve ayarı yeniden değiştirin.</translation>
    </message>
    <message>
        <source>The settings file could not be read and was written anew.</source>
        <translation>Ayarlar dosyası okunamadı ve yeniden yazıldı.</translation>
    </message>
    <message>
        <source>The unreadable file was kept at %1.</source>
        <translation>Okunamayan dosya %1 konumunda saklandı.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Applet</name>
    <message>
        <source>Page</source>
        <translation>Sayfa</translation>
    </message>
    <message>
        <source>Show connections</source>
        <translation>Bağlantıları göster</translation>
    </message>
    <message>
        <source>Incompatible measurement device</source>
        <translation>Uyumsuz ölçüm cihazı</translation>
    </message>
    <message>
        <source>The currently connected measurement device is incompatible with this applet.</source>
        <translation>Şu anda bağlı ölçüm cihazı bu uygulamacıkla uyumlu değil.</translation>
    </message>
    <message>
        <source>Please connect with a compatible measurement device.</source>
        <translation>Lütfen uyumlu bir ölçüm cihazına bağlanın.</translation>
    </message>
    <message>
        <source>Change applet</source>
        <translation>Uygulamacığı değiştir</translation>
    </message>
    <message>
        <source>Show Connection Menu</source>
        <translation>Bağlantı menüsünü göster</translation>
    </message>
    <message>
        <source>No instrument connected</source>
        <translation>Bağlı cihaz yok</translation>
    </message>
    <message>
        <source>Connect an instrument on the Connections page.</source>
        <translation>Bağlantılar sayfasından bir cihaz bağlayın.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerBase</name>
    <message>
        <source>No Restrictions</source>
        <translation>Kısıtlama yok</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapor</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Export format %1 is not implemented.</source>
        <translation>%1 dışa aktarma biçimi uygulanmadı.</translation>
    </message>
    <message>
        <source>The report cannot be created before the applet is ready.</source>
        <translation>Uygulamacık hazır olmadan rapor oluşturulamaz.</translation>
    </message>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>Uygulamacık hazır olmadan CSV dosyası dışa aktarılamaz.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>CSV dosyası %1 konumuna yazılamadı.</translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation>kayitli_veriler</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Kaydedilen ölçüm verileri %1</translation>
    </message>
    <message>
        <source>Exported file doesn&apos;t contain any measurement data.</source>
        <translation>Dışa aktarılan dosya hiç ölçüm verisi içermiyor.</translation>
    </message>
    <message>
        <source>Please start recording a graph to get a non-empty CSV export file.</source>
        <translation>Boş olmayan bir CSV dışa aktarma dosyası için lütfen bir grafik kaydı başlatın.</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Dosya kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>Nothing has been exported yet.</source>
        <translation>Henüz hiçbir şey dışa aktarılmadı.</translation>
    </message>
    <message>
        <source>The PDF report could not be created.</source>
        <translation>PDF raporu oluşturulamadı.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1: %2.</source>
        <translation>CSV dosyası %1 konumuna yazılamadı: %2.</translation>
    </message>
    <message>
        <source>The PDF report was saved, but it could not be opened: %1</source>
        <translation>PDF raporu kaydedildi ancak açılamadı: %1</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>masaüstünde PDF dosyaları için bir program yok.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerM6150</name>
    <message>
        <source>M4150 R2 series</source>
        <translation>M4150 R2 serisi</translation>
    </message>
    <message>
        <source>The measurement cannot be exported before the applet is ready.</source>
        <translation>Uygulamacık hazır olmadan ölçüm dışa aktarılamaz.</translation>
    </message>
    <message>
        <source>Export format %1 is not available in this version of the program.</source>
        <translation>%1 dışa aktarma biçimi programın bu sürümünde kullanılamıyor.</translation>
    </message>
    <message>
        <source>The XML file could not be written to %1.</source>
        <translation>XML dosyası %1 konumuna yazılamadı.</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>ölçüm</translation>
    </message>
    <message>
        <source>Measurement %1</source>
        <translation>Ölçüm %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapor</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletControllerQorbs</name>
    <message>
        <source>QORBs measurement devices</source>
        <translation>QORBs ölçüm cihazları</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::AppletStatusView</name>
    <message>
        <source>Show Connection Menu</source>
        <translation>Bağlantı menüsünü göster</translation>
    </message>
    <message>
        <source>Applet Status</source>
        <translation>Uygulamacık durumu</translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation>Cihaz bağlı</translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation>Bağlı cihaz yok</translation>
    </message>
    <message>
        <source>Reading device data</source>
        <translation>Cihaz verileri okunuyor</translation>
    </message>
    <message>
        <source>Device compatible</source>
        <translation>Cihaz uyumlu</translation>
    </message>
    <message>
        <source>Device not compatible</source>
        <translation>Cihaz uyumlu değil</translation>
    </message>
    <message>
        <source>Received measurement data</source>
        <translation>Ölçüm verileri alındı</translation>
    </message>
    <message>
        <source>Reading measurement data</source>
        <translation>Ölçüm verileri okunuyor</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Application</name>
    <message>
        <source>Connections</source>
        <translation>Bağlantılar</translation>
    </message>
    <message>
        <source>Applets</source>
        <translation>Uygulamacıklar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Starting compatible applet</source>
        <translation>Uyumlu uygulamacık başlatılıyor</translation>
    </message>
    <message>
        <source>Showing compatible applets</source>
        <translation>Uyumlu uygulamacıklar gösteriliyor</translation>
    </message>
    <message>
        <source>Device control</source>
        <translation>Cihaz kontrolü</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Cihaz bilgileri</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Seçim</translation>
    </message>
    <message>
        <source>Unknown Applet</source>
        <translation>Bilinmeyen uygulamacık</translation>
    </message>
    <message>
        <source>Changing to connections applet</source>
        <translation>Bağlantılar uygulamacığına geçiliyor</translation>
    </message>
    <message>
        <source>Leaving Applet</source>
        <translation>Uygulamacıktan çıkılıyor</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Sorumluluk reddi</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Missing media permissions</source>
        <translation>Medya izinleri eksik</translation>
    </message>
    <message>
        <source>Checking for new software version</source>
        <translation>Yeni yazılım sürümü denetleniyor</translation>
    </message>
    <message>
        <source>Checking for new version failed</source>
        <translation>Yeni sürüm denetimi başarısız</translation>
    </message>
    <message>
        <source>Software is up to date</source>
        <translation>Yazılım güncel</translation>
    </message>
    <message>
        <source>New version for %1 available: %2</source>
        <translation>%1 için yeni sürüm mevcut: %2</translation>
    </message>
    <message>
        <source>Click on the following link to download the new version from the internet:</source>
        <translation>Yeni sürümü internetten indirmek için aşağıdaki bağlantıya tıklayın:</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Güncelleme mevcut</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Önceki sayfa</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Sonraki sayfa</translation>
    </message>
    <message>
        <source>A measurement is running or has not been stored. Quit anyway? Data that has not been stored will be lost.</source>
        <translation>Bir ölçüm sürüyor veya kaydedilmedi. Yine de çıkılsın mı? Kaydedilmemiş veriler kaybolacak.</translation>
    </message>
    <message>
        <source>Widen the applet list</source>
        <translation>Uygulamacık listesini genişlet</translation>
    </message>
    <message>
        <source>Narrow the applet list</source>
        <translation>Uygulamacık listesini daralt</translation>
    </message>
    <message>
        <source>Show or hide the applet list</source>
        <translation>Uygulamacık listesini göster veya gizle</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Diğer işlemler</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Paylaş</translation>
    </message>
    <message>
        <source>Project management</source>
        <translation>Proje yönetimi</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>Kayıtlı ölçümler</translation>
    </message>
    <message>
        <source>Do you really want to leave the current applet?</source>
        <translation>Geçerli uygulamacıktan gerçekten çıkmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>All unsaved data will be lost.</source>
        <translation>Kaydedilmemiş tüm veriler kaybolacak.</translation>
    </message>
    <message>
        <source>Do you really want to quit the application?</source>
        <translation>Uygulamadan gerçekten çıkmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>The app is not allowed to use the media gallery.</source>
        <translation>Uygulamanın medya galerisini kullanma izni yok.</translation>
    </message>
    <message>
        <source>The media gallery is used to choose custom logos or images.</source>
        <translation>Medya galerisi özel logo veya resim seçmek için kullanılır.</translation>
    </message>
    <message>
        <source>Do you want to change media permissions in app settings?</source>
        <translation>Uygulama ayarlarında medya izinlerini değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Gizlilik politikası</translation>
    </message>
    <message>
        <source>Error loading image</source>
        <translation>Resim yüklenirken hata</translation>
    </message>
    <message>
        <source>App could not load image from gallery.</source>
        <translation>Uygulama resmi galeriden yükleyemedi.</translation>
    </message>
    <message>
        <source>Please check permissions in app settings.</source>
        <translation>Lütfen uygulama ayarlarındaki izinleri kontrol edin.</translation>
    </message>
    <message>
        <source>Disconnect the analyser on the Connections page first</source>
        <translation>Önce Bağlantılar sayfasında analizörün bağlantısını kesin</translation>
    </message>
    <message>
        <source>Not available at the moment</source>
        <translation>Şu anda kullanılamıyor</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Sunlight</source>
        <translation>Güneş ışığı</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Bulutlu</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Akkor lamba</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ApplicationController</name>
    <message>
        <source>No report was created: reports are made from a measurement applet.</source>
        <translation>Rapor oluşturulmadı: raporlar bir ölçüm uygulamacığından oluşturulur.</translation>
    </message>
    <message>
        <source>There is no report %1.</source>
        <translation>%1 raporu yok.</translation>
    </message>
    <message>
        <source>the desktop has no program for PDF files.</source>
        <translation>masaüstünde PDF dosyaları için bir program yok.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ButtonTips</name>
    <message>
        <source>Previous file</source>
        <translation>Önceki dosya</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Sonraki dosya</translation>
    </message>
    <message>
        <source>Undo the changes</source>
        <translation>Değişiklikleri geri al</translation>
    </message>
    <message>
        <source>Clear the log</source>
        <translation>Günlüğü temizle</translation>
    </message>
    <message>
        <source>Copy the log</source>
        <translation>Günlüğü kopyala</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Remove from the collection</source>
        <translation>Koleksiyondan kaldır</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>At</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Choose from the list</source>
        <translation>Listeden seç</translation>
    </message>
    <message>
        <source>New customer</source>
        <translation>Yeni müşteri</translation>
    </message>
    <message>
        <source>Edit or save</source>
        <translation>Düzenle veya kaydet</translation>
    </message>
    <message>
        <source>New location</source>
        <translation>Yeni konum</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Remove the graph</source>
        <translation>Grafiği kaldır</translation>
    </message>
    <message>
        <source>About the logo</source>
        <translation>Logo hakkında</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>Tarihi seçin</translation>
    </message>
    <message>
        <source>Choose the time</source>
        <translation>Saati seçin</translation>
    </message>
    <message>
        <source>Choose the duration</source>
        <translation>Süreyi seçin</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Use this entry</source>
        <translation>Bu girişi kullan</translation>
    </message>
    <message>
        <source>Edit the rooms</source>
        <translation>Odaları düzenle</translation>
    </message>
    <message>
        <source>Select entries</source>
        <translation>Girişleri seç</translation>
    </message>
    <message>
        <source>Add an entry</source>
        <translation>Giriş ekle</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Delete the selected entries</source>
        <translation>Seçili girişleri sil</translation>
    </message>
    <message>
        <source>Show or hide</source>
        <translation>Göster veya gizle</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Kamera ayarları</translation>
    </message>
    <message>
        <source>Show the picture</source>
        <translation>Resmi göster</translation>
    </message>
    <message>
        <source>Close the camera</source>
        <translation>Kamerayı kapat</translation>
    </message>
    <message>
        <source>Take a picture</source>
        <translation>Fotoğraf çek</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Önceki ay</translation>
    </message>
    <message>
        <source>Choose the year</source>
        <translation>Yılı seçin</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Sonraki ay</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>Resmi kaldır</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Use this picture</source>
        <translation>Bu resmi kullan</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ChartView</name>
    <message>
        <source>Measurement values</source>
        <translation>Ölçüm değerleri</translation>
    </message>
    <message>
        <source>No values selected</source>
        <translation>Değer seçilmedi</translation>
    </message>
    <message>
        <source>Measurement range</source>
        <translation>Ölçüm aralığı</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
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
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>Time interval for measurements</source>
        <translation>Ölçüm zaman aralığı</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 saniye</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 saniye</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 dakika</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 dakika</translation>
    </message>
    <message>
        <source>Maximum measurement duration</source>
        <translation>Maksimum ölçüm süresi</translation>
    </message>
    <message>
        <source>Maximum number of measurements shown</source>
        <translation>Gösterilen maksimum ölçüm sayısı</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation>Grafik ayarları</translation>
    </message>
    <message>
        <source>Show advanced settings</source>
        <translation>Gelişmiş ayarları göster</translation>
    </message>
    <message>
        <source>Y-axis</source>
        <translation>Y ekseni</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Veri yok</translation>
    </message>
    <message>
        <source>Select value</source>
        <translation>Değer seçin</translation>
    </message>
    <message>
        <source>Autoscaling</source>
        <translation>Otomatik ölçekleme</translation>
    </message>
    <message>
        <source>Configure graph views</source>
        <translation>Grafik görünümlerini yapılandır</translation>
    </message>
    <message>
        <source>Configuration y-axis 1</source>
        <translation>Y ekseni 1 yapılandırması</translation>
    </message>
    <message>
        <source>Configuration y-axis</source>
        <translation>Y ekseni yapılandırması</translation>
    </message>
    <message>
        <source>Configuration y-axis 2</source>
        <translation>Y ekseni 2 yapılandırması</translation>
    </message>
    <message>
        <source>Configuration for graph </source>
        <translation>Grafik yapılandırması </translation>
    </message>
    <message>
        <source>Add graph</source>
        <translation>Grafik ekle</translation>
    </message>
    <message>
        <source>General configuration</source>
        <translation>Genel yapılandırma</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Genel seçenekler</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Gelişmiş mod</translation>
    </message>
    <message>
        <source>Automatic scaling</source>
        <translation>Otomatik ölçekleme</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafikler</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Değer yok</translation>
    </message>
    <message>
        <source>Show no value on this axis</source>
        <translation>Bu eksende değer gösterme</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Show the values at the marker</source>
        <translation>İşaretçideki değerleri göster</translation>
    </message>
    <message>
        <source>Show two graphs on the page</source>
        <translation>Sayfada iki grafik göster</translation>
    </message>
    <message>
        <source>The values are fixed while a measurement is recorded and after it. &quot;Reset&quot; on the graph page lets you choose them again.</source>
        <translation>Bir ölçüm kaydedilirken ve sonrasında değerler sabittir. Grafik sayfasındaki &quot;Sıfırla&quot; ile yeniden seçebilirsiniz.</translation>
    </message>
    <message>
        <source>Axis settings: values shown and range</source>
        <translation>Eksen ayarları: gösterilen değerler ve aralık</translation>
    </message>
    <message>
        <source>The interval cannot change while a measurement is recorded.</source>
        <translation>Bir ölçüm kaydedilirken aralık değiştirilemez.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Collection</name>
    <message>
        <source>Measurement collections</source>
        <translation>Ölçüm koleksiyonları</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>No measurement data available</source>
        <translation>Ölçüm verisi yok</translation>
    </message>
    <message>
        <source>Project Management</source>
        <translation>Proje yönetimi</translation>
    </message>
    <message>
        <source>Fill in %1 and save</source>
        <translation>%1 doldurun ve kaydedin</translation>
    </message>
    <message>
        <source>Stored measurements</source>
        <translation>Kayıtlı ölçümler</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Özet</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Veriler</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CompatibleDevicesView</name>
    <message>
        <source>Compatible Measurement Devices</source>
        <translation>Uyumlu ölçüm cihazları</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ConnectionControl</name>
    <message>
        <source>Connection types</source>
        <translation>Bağlantı türleri</translation>
    </message>
    <message>
        <source>Auto connect</source>
        <translation>Otomatik bağlan</translation>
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
        <translation>Bağlantı sorunlarını giderme</translation>
    </message>
    <message>
        <source>Activate Bluetooth on your computer</source>
        <translation>Bilgisayarınızda Bluetooth&apos;u etkinleştirin</translation>
    </message>
    <message>
        <source>Please check whether Bluetooth is switched on in the system settings of your computer and whether a Bluetooth adapter is present.</source>
        <translation>Lütfen bilgisayarınızın sistem ayarlarında Bluetooth&apos;un açık olup olmadığını ve bir Bluetooth adaptörü bulunup bulunmadığını kontrol edin.</translation>
    </message>
    <message>
        <source>The app is using Bluetooth LE to communicate with your measurement device.</source>
        <translation>Uygulama, ölçüm cihazınızla iletişim kurmak için Bluetooth LE kullanır.</translation>
    </message>
    <message>
        <source>Activate connection type &quot;Bluetooth LE&quot; in the app</source>
        <translation>Uygulamada &quot;Bluetooth LE&quot; bağlantı türünü etkinleştirin</translation>
    </message>
    <message>
        <source>Please check whether you have marked the &quot;Bluetooth LE&quot; checkbox in the &quot;Connection types&quot; settings in the app.</source>
        <translation>Lütfen uygulamadaki &quot;Bağlantı türleri&quot; ayarlarında &quot;Bluetooth LE&quot; onay kutusunu işaretleyip işaretlemediğinizi kontrol edin.</translation>
    </message>
    <message>
        <source>Allow access to Bluetooth and the USB dongle</source>
        <translation>Bluetooth ve USB dongle erişimine izin verin</translation>
    </message>
    <message>
        <source>On Linux the Bluetooth service (BlueZ) must be running, and your user needs read and write access to the device files of the USB dongle and the serial ports:</source>
        <translation>Linux&apos;ta Bluetooth hizmeti (BlueZ) çalışıyor olmalı ve kullanıcınızın USB dongle ile seri bağlantı noktalarının aygıt dosyalarına okuma ve yazma erişimi olmalıdır:</translation>
    </message>
    <message>
        <source>The Bluetooth service is started with &quot;systemctl start bluetooth&quot;.</source>
        <translation>Bluetooth hizmeti &quot;systemctl start bluetooth&quot; ile başlatılır.</translation>
    </message>
    <message>
        <source>The USB dongle is a &quot;/dev/hidraw&quot; device; ask your administrator for a udev rule that lets your user use it.</source>
        <translation>USB dongle bir &quot;/dev/hidraw&quot; aygıtıdır; kullanıcınızın onu kullanmasına izin veren bir udev kuralı için yöneticinize başvurun.</translation>
    </message>
    <message>
        <source>Serial ports need membership of the group &quot;dialout&quot;.</source>
        <translation>Seri bağlantı noktaları için &quot;dialout&quot; grubuna üyelik gerekir.</translation>
    </message>
    <message>
        <source>Further troubleshooting</source>
        <translation>Diğer çözümler</translation>
    </message>
    <message>
        <source>If the app still doesn&apos;t find or doesn&apos;t connect to your measurement device:</source>
        <translation>Uygulama ölçüm cihazınızı hâlâ bulamıyor veya bağlanamıyorsa:</translation>
    </message>
    <message>
        <source>Unpair (&quot;Remove&quot;) your measurement device in the Bluetooth settings of your operating system.</source>
        <translation>İşletim sisteminizin Bluetooth ayarlarında ölçüm cihazınızın eşleştirmesini kaldırın (&quot;Kaldır&quot;).</translation>
    </message>
    <message>
        <source>Switch the measurement device off and on again and press &quot;Reset connections&quot;.</source>
        <translation>Ölçüm cihazını kapatıp yeniden açın ve &quot;Bağlantıları sıfırla&quot; düğmesine basın.</translation>
    </message>
    <message>
        <source>Reinstall this app.</source>
        <translation>Bu uygulamayı yeniden yükleyin.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInput</name>
    <message>
        <source>Search Customers</source>
        <translation>Müşteri ara</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Please fill in all required customer information before you add a new customer!</source>
        <translation>Yeni müşteri eklemeden önce lütfen gerekli tüm müşteri bilgilerini doldurun!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Üzerine yaz</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current customer?</source>
        <translation>Geçerli müşterinin üzerine gerçekten yazmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Do you want to create a new customer?</source>
        <translation>Yeni müşteri oluşturmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Do you want to edit current selected customer?</source>
        <translation>Seçili müşteriyi düzenlemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>Geçerli değişiklikleri geri almak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Customer %1 updated!</source>
        <translation>Müşteri %1 güncellendi!</translation>
    </message>
    <message>
        <source>Customer %1 added!</source>
        <translation>Müşteri %1 eklendi!</translation>
    </message>
    <message>
        <source>Customer %1 %2 selected!</source>
        <translation>Müşteri %1 %2 seçildi!</translation>
    </message>
    <message>
        <source>Choose Customer</source>
        <translation>Müşteri seçin</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Müşteri</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>İletişim</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputInterface</name>
    <message>
        <source>The customer could not be saved.</source>
        <translation>Müşteri kaydedilemedi.</translation>
    </message>
    <message>
        <source>The changes to the customer could not be saved.</source>
        <translation>Müşterideki değişiklikler kaydedilemedi.</translation>
    </message>
    <message>
        <source>The customer could not be deleted.</source>
        <translation>Müşteri silinemedi.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::CustomerInputSection</name>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Do you want to undo current changes?</source>
        <translation>Geçerli değişiklikleri geri almak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Müşteri</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataLoggerAppletController</name>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>Uygulamacık hazır olmadan CSV dosyası dışa aktarılamaz.</translation>
    </message>
    <message>
        <source>logged_data</source>
        <translation>kayitli_veriler</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Kaydedilen ölçüm verileri %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapor</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataLoggerConfig</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Select QORBs sens</source>
        <translation>QORBs sens seçin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>At</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 saniye</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 saniye</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 dakika</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 dakika</translation>
    </message>
    <message>
        <source>Logger profile name</source>
        <translation>Kaydedici profil adı</translation>
    </message>
    <message>
        <source>Logger interval for measurements</source>
        <translation>Ölçümler için kaydedici aralığı</translation>
    </message>
    <message>
        <source>Unit for %1</source>
        <translation>%1 birimi</translation>
    </message>
    <message>
        <source>Storage mode</source>
        <translation>Bellek modu</translation>
    </message>
    <message>
        <source>Power mode</source>
        <translation>Güç modu</translation>
    </message>
    <message>
        <source>Notification for alert</source>
        <translation>Alarm bildirimi</translation>
    </message>
    <message>
        <source>Start trigger</source>
        <translation>Başlatma tetikleyicisi</translation>
    </message>
    <message>
        <source>Start trigger measurement value</source>
        <translation>Başlatma tetikleyicisi ölçüm değeri</translation>
    </message>
    <message>
        <source>Start trigger auto start date</source>
        <translation>Başlatma tetikleyicisi otomatik başlatma tarihi</translation>
    </message>
    <message>
        <source>Start trigger auto start value higher</source>
        <translation>Daha yüksek değerde otomatik başlatma</translation>
    </message>
    <message>
        <source>Start trigger auto start value lower</source>
        <translation>Daha düşük değerde otomatik başlatma</translation>
    </message>
    <message>
        <source>Stop trigger</source>
        <translation>Durdurma tetikleyicisi</translation>
    </message>
    <message>
        <source>Stop trigger measurement value</source>
        <translation>Durdurma tetikleyicisi ölçüm değeri</translation>
    </message>
    <message>
        <source>Stop trigger auto stop duration</source>
        <translation>Süre sonunda otomatik durdurma</translation>
    </message>
    <message>
        <source>Stop trigger auto stop date</source>
        <translation>Durdurma tetikleyicisi otomatik durdurma tarihi</translation>
    </message>
    <message>
        <source>Stop trigger auto start value higher</source>
        <translation>Daha yüksek değerde otomatik durdurma</translation>
    </message>
    <message>
        <source>Stop trigger auto stop value lower</source>
        <translation>Daha düşük değerde otomatik durdurma</translation>
    </message>
    <message>
        <source>Alert trigger</source>
        <translation>Alarm tetikleyicisi</translation>
    </message>
    <message>
        <source>Alert trigger measurement value</source>
        <translation>Alarm tetikleyicisi ölçüm değeri</translation>
    </message>
    <message>
        <source>Alert trigger value higher</source>
        <translation>Daha yüksek değerde alarm</translation>
    </message>
    <message>
        <source>Alert trigger value lower</source>
        <translation>Daha düşük değerde alarm</translation>
    </message>
    <message>
        <source>QORBs sens</source>
        <translation>QORBs sens</translation>
    </message>
    <message>
        <source>Measurement program</source>
        <translation>Ölçüm programı</translation>
    </message>
    <message>
        <source>Measurement values</source>
        <translation>Ölçüm değerleri</translation>
    </message>
    <message>
        <source>Select alert trigger</source>
        <translation>Alarm tetikleyicisini seçin</translation>
    </message>
    <message>
        <source>Configure alert trigger</source>
        <translation>Alarm tetikleyicisini yapılandır</translation>
    </message>
    <message>
        <source>Select measurement value</source>
        <translation>Ölçüm değerini seçin</translation>
    </message>
    <message>
        <source>Alert on value higher</source>
        <translation>Değer yüksekse alarm</translation>
    </message>
    <message>
        <source>Alert on value lower</source>
        <translation>Değer düşükse alarm</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Genel ayarlar</translation>
    </message>
    <message>
        <source>General logger settings</source>
        <translation>Genel kaydedici ayarları</translation>
    </message>
    <message>
        <source>Unit selection of measurement values</source>
        <translation>Ölçüm değerlerinin birim seçimi</translation>
    </message>
    <message>
        <source>Select unit for %1</source>
        <translation>%1 için birim seçin</translation>
    </message>
    <message>
        <source>QORBs device operation modes</source>
        <translation>QORBs cihazı çalışma modları</translation>
    </message>
    <message>
        <source>Select storage mode</source>
        <translation>Bellek modunu seçin</translation>
    </message>
    <message>
        <source>Select power mode</source>
        <translation>Güç modunu seçin</translation>
    </message>
    <message>
        <source>Select alert notification</source>
        <translation>Alarm bildirimini seçin</translation>
    </message>
    <message>
        <source>Select start trigger</source>
        <translation>Başlatma tetikleyicisini seçin</translation>
    </message>
    <message>
        <source>Configure start trigger</source>
        <translation>Başlatma tetikleyicisini yapılandır</translation>
    </message>
    <message>
        <source>Logger auto start date</source>
        <translation>Kaydedici otomatik başlatma tarihi</translation>
    </message>
    <message>
        <source>Logger auto start time</source>
        <translation>Kaydedici otomatik başlatma saati</translation>
    </message>
    <message>
        <source>Start log on value higher</source>
        <translation>Değer yüksekse kaydı başlat</translation>
    </message>
    <message>
        <source>Start log on value lower</source>
        <translation>Değer düşükse kaydı başlat</translation>
    </message>
    <message>
        <source>Set time</source>
        <translation>Saati ayarla</translation>
    </message>
    <message>
        <source>Select stop trigger</source>
        <translation>Durdurma tetikleyicisini seçin</translation>
    </message>
    <message>
        <source>Configure stop trigger</source>
        <translation>Durdurma tetikleyicisini yapılandır</translation>
    </message>
    <message>
        <source>Stop log after duration (max 150 h)</source>
        <translation>Süre sonunda kaydı durdur (maks. 150 h)</translation>
    </message>
    <message>
        <source>Logger auto stop date</source>
        <translation>Kaydedici otomatik durdurma tarihi</translation>
    </message>
    <message>
        <source>Logger auto stop time</source>
        <translation>Kaydedici otomatik durdurma saati</translation>
    </message>
    <message>
        <source>Stop log on value higher</source>
        <translation>Değer yüksekse kaydı durdur</translation>
    </message>
    <message>
        <source>Stop log on value lower</source>
        <translation>Değer düşükse kaydı durdur</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataView</name>
    <message>
        <source>No data</source>
        <translation>Veri yok</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewData</name>
    <message>
        <source>Title cannot be empty</source>
        <translation>Başlık boş olamaz</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DataViewSection</name>
    <message>
        <source>Measurement Data</source>
        <translation>Ölçüm verileri</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DatePickerItem</name>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DbActionsPage</name>
    <message>
        <source>Do you really want to overwrite current database?</source>
        <translation>Geçerli veritabanının üzerine gerçekten yazmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>%1 içe aktarılıyor</translation>
    </message>
    <message>
        <source>File format error</source>
        <translation>Dosya biçimi hatası</translation>
    </message>
    <message>
        <source>Database file not found or database file has no correct suffix (*.db) !</source>
        <translation>Veritabanı dosyası bulunamadı veya doğru uzantıya (*.db) sahip değil!</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>%1 dışa aktarılıyor</translation>
    </message>
    <message>
        <source>Export Tamvorin.db with correct suffix (*.db) !</source>
        <translation>Tamvorin.db dosyasını doğru uzantıyla (*.db) dışa aktarın!</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>İçe aktarılıyor...</translation>
    </message>
    <message>
        <source>Database file not found or csv template file has no correct suffix (*.csv) !</source>
        <translation>Veritabanı dosyası bulunamadı veya CSV şablon dosyası doğru uzantıya (*.csv) sahip değil!</translation>
    </message>
    <message>
        <source>Export csv template with correct suffix (*.csv) !</source>
        <translation>CSV şablonunu doğru uzantıyla (*.csv) dışa aktarın!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Database file succesfully imported!</source>
        <translation>Veritabanı dosyası başarıyla içe aktarıldı!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Database file could not be imported!</source>
        <translation>Veritabanı dosyası içe aktarılamadı!</translation>
    </message>
    <message>
        <source>Database file succesfully exported!</source>
        <translation>Veritabanı dosyası başarıyla dışa aktarıldı!</translation>
    </message>
    <message>
        <source>Database file could not be exported!</source>
        <translation>Veritabanı dosyası dışa aktarılamadı!</translation>
    </message>
    <message>
        <source>Data from CSV succesfully imported!</source>
        <translation>CSV&apos;deki veriler başarıyla içe aktarıldı!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>İçe aktarma başarısız!</translation>
    </message>
    <message>
        <source>Csv-Template file succesfully exported!</source>
        <translation>CSV şablon dosyası başarıyla dışa aktarıldı!</translation>
    </message>
    <message>
        <source>Csv-Template file could not be exported!</source>
        <translation>CSV şablon dosyası dışa aktarılamadı!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Choose database file (*.db)</source>
        <translation>Veritabanı dosyasını seçin (*.db)</translation>
    </message>
    <message>
        <source>Choose csv template file (*.csv)</source>
        <translation>CSV şablon dosyasını seçin (*.csv)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>Import/share database from/to another Tamvorin proof installation</source>
        <translation>Veritabanını başka bir Tamvorin proof kurulumundan içe aktarın veya oraya paylaşın</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Database file status</source>
        <translation>Veritabanı dosyası durumu</translation>
    </message>
    <message>
        <source>Import database from csv file</source>
        <translation>Veritabanını CSV dosyasından içe aktar</translation>
    </message>
    <message>
        <source>Import csv</source>
        <translation>CSV içe aktar</translation>
    </message>
    <message>
        <source>Share *.csv template</source>
        <translation>*.csv şablonunu paylaş</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>CSV dosyası</translation>
    </message>
    <message>
        <source>The database is not available.</source>
        <translation>Veritabanı kullanılamıyor.</translation>
    </message>
    <message>
        <source>The file cannot be found.</source>
        <translation>Dosya bulunamıyor.</translation>
    </message>
    <message>
        <source>The file holds no datasets below its header line.</source>
        <translation>Dosyada başlık satırının altında veri kaydı yok.</translation>
    </message>
    <message>
        <source>Dataset %1 could not be saved. Nothing was imported.</source>
        <translation>%1 veri kaydı kaydedilemedi. Hiçbir şey içe aktarılmadı.</translation>
    </message>
    <message>
        <source>Dataset %1 of %2 imported</source>
        <translation>Veri kaydı %1 / %2 içe aktarıldı</translation>
    </message>
    <message>
        <source>The imported datasets could not be stored. Nothing was imported.</source>
        <translation>İçe aktarılan veri kayıtları saklanamadı. Hiçbir şey içe aktarılmadı.</translation>
    </message>
    <message>
        <source>Another import is still running.</source>
        <translation>Başka bir içe aktarma hâlâ sürüyor.</translation>
    </message>
    <message>
        <source>No target file was chosen.</source>
        <translation>Hedef dosya seçilmedi.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 okunamıyor.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>%1 yazılamıyor.</translation>
    </message>
    <message>
        <source>The backup of the current database could not be written. Nothing was imported.</source>
        <translation>Geçerli veritabanının yedeği yazılamadı. Hiçbir şey içe aktarılmadı.</translation>
    </message>
    <message>
        <source>%1 is not a database of this program.</source>
        <translation>%1 bu programın veritabanı değil.</translation>
    </message>
    <message>
        <source>The database file cannot be found.</source>
        <translation>Veritabanı dosyası bulunamıyor.</translation>
    </message>
    <message>
        <source>The current database is in use by another program.</source>
        <translation>Geçerli veritabanı başka bir program tarafından kullanılıyor.</translation>
    </message>
    <message>
        <source>The current database could not be replaced.</source>
        <translation>Geçerli veritabanı değiştirilemedi.</translation>
    </message>
    <message>
        <source>The restored database could not be opened.</source>
        <translation>Geri yüklenen veritabanı açılamadı.</translation>
    </message>
    <message>
        <source>%1 is not a database of this program: it lacks %2.</source>
        <translation>%1 bu programın veritabanı değil: %2 eksik.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 yazılamıyor: %2.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceControl</name>
    <message>
        <source>Search for devices</source>
        <translation>Cihaz ara</translation>
    </message>
    <message>
        <source>Reset connections</source>
        <translation>Bağlantıları sıfırla</translation>
    </message>
    <message>
        <source>Show Device Info</source>
        <translation>Cihaz bilgisini göster</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Cihaz bilgisi</translation>
    </message>
    <message>
        <source>Devices found</source>
        <translation>Bulunan cihazlar</translation>
    </message>
    <message>
        <source>Measuring devices using BLE must first be paired via the Windows Bluetooth settings</source>
        <translation>BLE kullanan ölçüm cihazları önce Windows Bluetooth ayarlarında eşleştirilmelidir</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Cihaz yok</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Yardımı göster</translation>
    </message>
    <message>
        <source>Status log</source>
        <translation>Durum günlüğü</translation>
    </message>
    <message>
        <source>The status log is empty.</source>
        <translation>Durum günlüğü boş.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceInfoSection</name>
    <message>
        <source>Measurement Device</source>
        <translation>Ölçüm cihazı</translation>
    </message>
    <message>
        <source>Choose Device</source>
        <translation>Cihaz seçin</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Cihaz bilgisi</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Cihaz adı</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seri numarası</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceMemory</name>
    <message>
        <source>Invalid entry</source>
        <translation>Geçersiz giriş</translation>
    </message>
    <message>
        <source>Waiting for SkarVeth memory</source>
        <translation>SkarVeth belleği bekleniyor</translation>
    </message>
    <message>
        <source>On DORVANTIX V1 export the datatabase in the memory menu first</source>
        <translation>DORVANTIX V1&apos;de önce bellek menüsünden veritabanını dışa aktarın</translation>
    </message>
    <message>
        <source>Enter entry name for search</source>
        <translation>Arama için giriş adını girin</translation>
    </message>
    <message>
        <source>Device memory block:</source>
        <translation>Cihaz bellek bloğu:</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DeviceMemorySkarvethAppletController</name>
    <message>
        <source>The CSV file cannot be exported before the applet is ready.</source>
        <translation>Uygulamacık hazır olmadan CSV dosyası dışa aktarılamaz.</translation>
    </message>
    <message>
        <source>The CSV file could not be written to %1.</source>
        <translation>CSV dosyası %1 konumuna yazılamadı.</translation>
    </message>
    <message>
        <source>device_memory_data</source>
        <translation>cihaz_bellek_verileri</translation>
    </message>
    <message>
        <source>Logged measurement data %1</source>
        <translation>Kaydedilen ölçüm verileri %1</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapor</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::DownloadDialog</name>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Download is in progress. Do not close dialog.</source>
        <translation>İndirme sürüyor. İletişim kutusunu kapatmayın.</translation>
    </message>
    <message>
        <source>Checking download</source>
        <translation>İndirme kontrol ediliyor</translation>
    </message>
    <message>
        <source>Downloading </source>
        <translation>İndiriliyor: </translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>İndirme tamamlandı</translation>
    </message>
    <message>
        <source>Current download</source>
        <translation>Geçerli indirme</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>İndirme ilerlemesi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ExportService</name>
    <message>
        <source>report</source>
        <translation>rapor</translation>
    </message>
    <message>
        <source>Failed to prepare measurement data</source>
        <translation>Ölçüm verileri hazırlanamadı</translation>
    </message>
    <message>
        <source>AppletController not available</source>
        <translation>Uygulamacık denetleyicisi kullanılamıyor</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Graph %1</source>
        <translation>Grafik %1</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Dışa aktarma başarısız: </translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FileDownload</name>
    <message>
        <source>Invalid download address: %1</source>
        <translation>Geçersiz indirme adresi: %1</translation>
    </message>
    <message>
        <source>Refused to download over an insecure connection: %1</source>
        <translation>Güvensiz bağlantı üzerinden indirme reddedildi: %1</translation>
    </message>
    <message>
        <source>No destination file given</source>
        <translation>Hedef dosya verilmedi</translation>
    </message>
    <message>
        <source>The file %1 exists already</source>
        <translation>%1 dosyası zaten var</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation>İndirme iptal edildi</translation>
    </message>
    <message>
        <source>The file at %1 is larger than %2 bytes</source>
        <translation>%1 adresindeki dosya %2 bayttan büyük</translation>
    </message>
    <message>
        <source>The server answered %1 for %2</source>
        <translation>Sunucu %2 için %1 yanıtını verdi</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FirmwareFiles</name>
    <message>
        <source>No firmware file is chosen.</source>
        <translation>Firmware dosyası seçilmedi.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not exist.</source>
        <translation>%1 firmware dosyası yok.</translation>
    </message>
    <message>
        <source>%1 is not a firmware file.</source>
        <translation>%1 bir firmware dosyası değil.</translation>
    </message>
    <message>
        <source>The firmware file %1 is empty.</source>
        <translation>%1 firmware dosyası boş.</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be read.</source>
        <translation>%1 firmware dosyası okunamıyor.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderOpener</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>%1 klasörü yok.</translation>
    </message>
    <message>
        <source>The file manager &quot;%1&quot; could not be started.</source>
        <translation>&quot;%1&quot; dosya yöneticisi başlatılamadı.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FolderShareService</name>
    <message>
        <source>The file to save does not exist.</source>
        <translation>Kaydedilecek dosya yok.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>%1 klasörü oluşturulamıyor.</translation>
    </message>
    <message>
        <source>The file cannot be copied to %1.</source>
        <translation>Dosya %1 konumuna kopyalanamıyor.</translation>
    </message>
    <message>
        <source>The file cannot be saved as %1.</source>
        <translation>Dosya %1 olarak kaydedilemiyor.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::Framework</name>
    <message>
        <source>Select item or enter text</source>
        <translation>Öğe seçin veya metin girin</translation>
    </message>
    <message>
        <source>Edit data field</source>
        <translation>Veri alanını düzenle</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Title cannot be empty</source>
        <translation>Başlık boş olamaz</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Invalid number format</source>
        <translation>Geçersiz sayı biçimi</translation>
    </message>
    <message>
        <source>Input text is too long</source>
        <translation>Girilen metin çok uzun</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Aramayı temizle</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dosya adı</translation>
    </message>
    <message>
        <source>Cannot be changed here</source>
        <translation>Burada değiştirilemez</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateEsp32BasedDevicesAppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation>Bir firmware güncellemesi hâlâ sürüyor.</translation>
    </message>
    <message>
        <source>The flashing tool %1 cannot be started: %2</source>
        <translation>%1 yükleme aracı başlatılamıyor: %2</translation>
    </message>
    <message>
        <source>The flashing tool ended unexpectedly.</source>
        <translation>Yükleme aracı beklenmedik şekilde sonlandı.</translation>
    </message>
    <message>
        <source>The flashing tool ended with code %1.</source>
        <translation>Yükleme aracı %1 koduyla sonlandı.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateM7250AppletController</name>
    <message>
        <source>A firmware update is still running.</source>
        <translation>Bir firmware güncellemesi hâlâ sürüyor.</translation>
    </message>
    <message>
        <source>The drive %1 is not confirmed as the instrument&apos;s storage.</source>
        <translation>%1 sürücüsü cihazın belleği olarak onaylanmadı.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be emptied.</source>
        <translation>%1 geçici klasörü boşaltılamıyor.</translation>
    </message>
    <message>
        <source>Extracting firmware package file to temporary folder...</source>
        <translation>Firmware paket dosyası geçici klasöre açılıyor...</translation>
    </message>
    <message>
        <source>The unpack tool %1 cannot be started: %2</source>
        <translation>%1 arşiv açma aracı başlatılamıyor: %2</translation>
    </message>
    <message>
        <source>The unpack tool ended unexpectedly.</source>
        <translation>Arşiv açma aracı beklenmedik şekilde sonlandı.</translation>
    </message>
    <message>
        <source>The unpack tool ended with code %1.</source>
        <translation>Arşiv açma aracı %1 koduyla sonlandı.</translation>
    </message>
    <message>
        <source>Firmware Info:</source>
        <translation>Firmware bilgisi:</translation>
    </message>
    <message>
        <source>Copying firmware package files to device storage...</source>
        <translation>Firmware paket dosyaları cihaz belleğine kopyalanıyor...</translation>
    </message>
    <message>
        <source>The firmware package holds a link or an entry outside its folder: %1</source>
        <translation>Firmware paketi, klasörünün dışında bir bağlantı veya giriş içeriyor: %1</translation>
    </message>
    <message>
        <source>The firmware package files could not all be copied to the device storage.</source>
        <translation>Firmware paket dosyalarının tümü cihaz belleğine kopyalanamadı.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::FwUpdateQorbsModuleAppletController</name>
    <message>
        <source>The firmware list is too large.</source>
        <translation>Firmware listesi çok büyük.</translation>
    </message>
    <message>
        <source>The firmware list names no firmware file.</source>
        <translation>Firmware listesinde firmware dosyası yok.</translation>
    </message>
    <message>
        <source>The firmware list does not name a firmware file.</source>
        <translation>Firmware listesi geçerli bir firmware dosyası belirtmiyor.</translation>
    </message>
    <message>
        <source>The firmware list cannot be read.</source>
        <translation>Firmware listesi okunamıyor.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ImageFileWriter</name>
    <message>
        <source>No file name was given for the picture.</source>
        <translation>Resim için dosya adı verilmedi.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name; the picture was not saved.</source>
        <translation>&quot;%1&quot; basit bir dosya adı değil; resim kaydedilmedi.</translation>
    </message>
    <message>
        <source>No folder was given for the picture &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; resmi için klasör verilmedi.</translation>
    </message>
    <message>
        <source>There is no picture to save as &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; olarak kaydedilecek resim yok.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no known picture format.</source>
        <translation>&quot;%1&quot; bilinen bir resim biçimi değil.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>%1 klasörü oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInput</name>
    <message>
        <source>Load picture</source>
        <translation>Resim yükle</translation>
    </message>
    <message>
        <source>Capture picture</source>
        <translation>Resim çek</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Do you really want to delete current customer?</source>
        <translation>Geçerli müşteriyi gerçekten silmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Please fill in all required information before you add a new measurement location!</source>
        <translation>Yeni bir ölçüm konumu eklemeden önce lütfen gerekli tüm bilgileri doldurun!</translation>
    </message>
    <message>
        <source>The report has room for %1 characters per field.</source>
        <translation>Raporda alan başına %1 karakterlik yer var.</translation>
    </message>
    <message>
        <source>Location %1 updated!</source>
        <translation>Konum %1 güncellendi!</translation>
    </message>
    <message>
        <source>Location %1 added!</source>
        <translation>Konum %1 eklendi!</translation>
    </message>
    <message>
        <source>Be sure that you have selected a customer!</source>
        <translation>Bir müşteri seçtiğinizden emin olun!</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Üzerine yaz</translation>
    </message>
    <message>
        <source>Do you really want to overwrite current location?</source>
        <translation>Geçerli konumun üzerine gerçekten yazmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Apartment %1 in building %2 selected!</source>
        <extracomment>the arguments are the names of apartment and building</extracomment>
        <translation>%2 binasında %1 dairesi seçildi!</translation>
    </message>
    <message>
        <source>Choose Measurement Location</source>
        <translation>Ölçüm konumunu seçin</translation>
    </message>
    <message>
        <source>Do you really want to delete current location?</source>
        <translation>Geçerli konumu gerçekten silmek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationInputInterface</name>
    <message>
        <source>The location could not be saved.</source>
        <translation>Konum kaydedilemedi.</translation>
    </message>
    <message>
        <source>The changes to the location could not be saved.</source>
        <translation>Konumdaki değişiklikler kaydedilemedi.</translation>
    </message>
    <message>
        <source>The location could not be deleted.</source>
        <translation>Konum silinemedi.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::LocationLabels</name>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::M7250RemoteDisplay</name>
    <message>
        <source>Starting the remote display program …</source>
        <translation>Uzak ekran programı başlatılıyor …</translation>
    </message>
    <message>
        <source>Connecting to the remote display program …</source>
        <translation>Uzak ekran programına bağlanılıyor …</translation>
    </message>
    <message>
        <source>No remote display program is set.</source>
        <translation>Uzak ekran programı ayarlanmamış.</translation>
    </message>
    <message>
        <source>The remote display program &quot;%1&quot; was not found.</source>
        <translation>&quot;%1&quot; uzak ekran programı bulunamadı.</translation>
    </message>
    <message>
        <source>The remote display program could not be started: %1</source>
        <translation>Uzak ekran programı başlatılamadı: %1</translation>
    </message>
    <message>
        <source>The remote display program does not answer.</source>
        <translation>Uzak ekran programı yanıt vermiyor.</translation>
    </message>
    <message>
        <source>The remote display program has ended.</source>
        <translation>Uzak ekran programı sonlandı.</translation>
    </message>
    <message>
        <source>The connection to the remote display program was lost.</source>
        <translation>Uzak ekran programıyla bağlantı kesildi.</translation>
    </message>
    <message>
        <source>The image memory of the remote display could not be set up.</source>
        <translation>Uzak ekranın görüntü belleği ayarlanamadı.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementDataController</name>
    <message>
        <source>The measurement could not be saved: there is no database.</source>
        <translation>Ölçüm kaydedilemedi: veritabanı yok.</translation>
    </message>
    <message>
        <source>The measurement could not be saved: the database is not open.</source>
        <translation>Ölçüm kaydedilemedi: veritabanı açık değil.</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database.</source>
        <translation>Ölçüm veritabanına kaydedilemedi.</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: %1</source>
        <translation>Ölçüm veritabanına kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>The measurement could not be saved: the file %1 could not be copied into its folder (%2).</source>
        <translation>Ölçüm kaydedilemedi: %1 dosyası klasörüne kopyalanamadı (%2).</translation>
    </message>
    <message>
        <source>The measurement could not be deleted from the database.</source>
        <translation>Ölçüm veritabanından silinemedi.</translation>
    </message>
    <message>
        <source>The measurement could not be saved: its report could not be prepared (%1).</source>
        <translation>Ölçüm kaydedilemedi: raporu hazırlanamadı (%1).</translation>
    </message>
    <message>
        <source>The measurement could not be saved in the database: the disk of the database is full.</source>
        <translation>Ölçüm veritabanına kaydedilemedi: veritabanının diski dolu.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementFiles</name>
    <message>
        <source>the file does not exist</source>
        <translation>dosya yok</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>klasör oluşturulamıyor</translation>
    </message>
    <message>
        <source>no file is named</source>
        <translation>dosya belirtilmedi</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::MeasurementInput</name>
    <message>
        <source>Overview</source>
        <translation>Genel bakış</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Grafikler</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotoğraf</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Yorum</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Test sonucu</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>başarılı</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>başarısız</translation>
    </message>
    <message>
        <source>No measurement graphs available</source>
        <translation>Ölçüm grafiği yok</translation>
    </message>
    <message>
        <source>Add customer signature</source>
        <translation>Müşteri imzası ekle</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagement</name>
    <message>
        <source>Measuring point</source>
        <translation>Ölçüm noktası</translation>
    </message>
    <message>
        <source>Measuring point for new measurement selected!</source>
        <translation>Yeni ölçüm için ölçüm noktası seçildi!</translation>
    </message>
    <message>
        <source>Sign &amp; Share</source>
        <translation>İmzala &amp; paylaş</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>İş emri</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>Konum adı</translation>
    </message>
    <message>
        <source>processing pending</source>
        <translation>işlem bekliyor</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>işleniyor</translation>
    </message>
    <message>
        <source>processing finished</source>
        <translation>işlem tamamlandı</translation>
    </message>
    <message>
        <source>Measurement added to order!</source>
        <translation>Ölçüm iş emrine eklendi!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Signature required but SharePage is not available</source>
        <translation>İmza gerekli ancak paylaşım sayfası kullanılamıyor</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>Otomatik başlat</translation>
    </message>
    <message>
        <source>Please fill in valid customer information!</source>
        <translation>Lütfen geçerli müşteri bilgilerini girin!</translation>
    </message>
    <message>
        <source>New customer added!</source>
        <translation>Yeni müşteri eklendi!</translation>
    </message>
    <message>
        <source>Current customer updated!</source>
        <translation>Geçerli müşteri güncellendi!</translation>
    </message>
    <message>
        <source>Could not store the customer!</source>
        <translation>Müşteri kaydedilemedi!</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Konumlar</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>İş emirleri</translation>
    </message>
    <message>
        <source>Add order</source>
        <translation>İş emri ekle</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Please fill in valid project location information!</source>
        <translation>Lütfen geçerli proje konumu bilgilerini girin!</translation>
    </message>
    <message>
        <source>New project location added!</source>
        <translation>Yeni proje konumu eklendi!</translation>
    </message>
    <message>
        <source>Current project location updated!</source>
        <translation>Geçerli proje konumu güncellendi!</translation>
    </message>
    <message>
        <source>Could not store the project location!</source>
        <translation>Proje konumu kaydedilemedi!</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Odalar</translation>
    </message>
    <message>
        <source>Please fill in valid measuring point information!</source>
        <translation>Lütfen geçerli ölçüm noktası bilgilerini girin!</translation>
    </message>
    <message>
        <source>New measuring point added!</source>
        <translation>Yeni ölçüm noktası eklendi!</translation>
    </message>
    <message>
        <source>Current measuring point updated!</source>
        <translation>Geçerli ölçüm noktası güncellendi!</translation>
    </message>
    <message>
        <source>Could not store the measuring point!</source>
        <translation>Ölçüm noktası kaydedilemedi!</translation>
    </message>
    <message>
        <source>Please fill in valid order information!</source>
        <translation>Lütfen geçerli iş emri bilgilerini girin!</translation>
    </message>
    <message>
        <source>New order added!</source>
        <translation>Yeni iş emri eklendi!</translation>
    </message>
    <message>
        <source>Current order updated!</source>
        <translation>Geçerli iş emri güncellendi!</translation>
    </message>
    <message>
        <source>Could not store the order!</source>
        <translation>İş emri kaydedilemedi!</translation>
    </message>
    <message>
        <source>Selected rooms: %1, Selected inspections: %2</source>
        <translation>Seçili odalar: %1, seçili ölçüm noktaları: %2</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Ölçümler</translation>
    </message>
    <message>
        <source>Available measurements: %1</source>
        <translation>Mevcut ölçümler: %1</translation>
    </message>
    <message>
        <source>No measurement available</source>
        <translation>Mevcut ölçüm yok</translation>
    </message>
    <message>
        <source>failure</source>
        <translation>hata</translation>
    </message>
    <message>
        <source>No customer selected. Add or select a customer first.</source>
        <translation>Müşteri seçilmedi. Önce bir müşteri ekleyin veya seçin.</translation>
    </message>
    <message>
        <source>No location selected. Add or select a location first.</source>
        <translation>Konum seçilmedi. Önce bir konum ekleyin veya seçin.</translation>
    </message>
    <message>
        <source>Choose measuring points for current order: %1</source>
        <translation>Geçerli iş emri için ölçüm noktalarını seçin: %1</translation>
    </message>
    <message>
        <source>Select measuring points for next measurement.</source>
        <translation>Sonraki ölçüm için ölçüm noktalarını seçin.</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>ölçüm</translation>
    </message>
    <message>
        <source>result</source>
        <translation>sonuç</translation>
    </message>
    <message>
        <source>building</source>
        <translation>bina</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>kat</translation>
    </message>
    <message>
        <source>measuring points</source>
        <translation>ölçüm noktaları</translation>
    </message>
    <message>
        <source>Search orders</source>
        <translation>İş emri ara</translation>
    </message>
    <message>
        <source>Search locations</source>
        <translation>Konum ara</translation>
    </message>
    <message>
        <source>Search rooms</source>
        <translation>Oda ara</translation>
    </message>
    <message>
        <source>measurement pending</source>
        <translation>ölçüm bekliyor</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Oda</translation>
    </message>
    <message>
        <source>Please fill in valid room information!</source>
        <translation>Lütfen geçerli oda bilgilerini girin!</translation>
    </message>
    <message>
        <source>New room added!</source>
        <translation>Yeni oda eklendi!</translation>
    </message>
    <message>
        <source>Current room updated!</source>
        <translation>Geçerli oda güncellendi!</translation>
    </message>
    <message>
        <source>Could not store the room!</source>
        <translation>Oda kaydedilemedi!</translation>
    </message>
    <message>
        <source>Measuring points</source>
        <translation>Ölçüm noktaları</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Müşteriler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Do you want to delete current customer and all corresponding orders, locations, rooms and measuring points?</source>
        <translation>Geçerli müşteriyi ve ilgili tüm iş emirlerini, konumları, odaları ve ölçüm noktalarını silmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Selected location</source>
        <translation>Seçili konum</translation>
    </message>
    <message>
        <source>Do you want to delete current location and all corresponding rooms and measuring points?</source>
        <translation>Geçerli konumu ve ilgili tüm odaları ve ölçüm noktalarını silmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Do you want to delete current order and all corresponding references to locations, rooms and measuring points?</source>
        <translation>Geçerli iş emrini ve konumlara, odalara ve ölçüm noktalarına ilişkin tüm bağlantıları silmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>No room selected. Add or select a room first.</source>
        <translation>Oda seçilmedi. Önce bir oda ekleyin veya seçin.</translation>
    </message>
    <message>
        <source>Available measuring points</source>
        <translation>Mevcut ölçüm noktaları</translation>
    </message>
    <message>
        <source>Do you want to delete current measuring point?</source>
        <translation>Geçerli ölçüm noktasını silmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Projectmanagement description</source>
        <translation>Proje yönetimi açıklaması</translation>
    </message>
    <message>
        <source>Project management description</source>
        <translation>Proje yönetimi açıklaması</translation>
    </message>
    <message>
        <source>1. Create a new customer</source>
        <translation>1. Yeni bir müşteri oluşturun</translation>
    </message>
    <message>
        <source>Add a new customer</source>
        <translation>Yeni bir müşteri ekleyin</translation>
    </message>
    <message>
        <source>2. Add locations/buildings to the customer</source>
        <translation>2. Müşteriye konumlar/binalar ekleyin</translation>
    </message>
    <message>
        <source>Add rooms and measurement points to the location</source>
        <translation>Konuma odalar ve ölçüm noktaları ekleyin</translation>
    </message>
    <message>
        <source>3. Create an order for the selected customer</source>
        <translation>3. Seçili müşteri için bir iş emri oluşturun</translation>
    </message>
    <message>
        <source>Select measurement points (all points can be selected using the &apos;Checkbox&apos; button</source>
        <translation>Ölçüm noktalarını seçin (&apos;Onay kutusu&apos; düğmesiyle tüm noktalar seçilebilir</translation>
    </message>
    <message>
        <source>Save the selection of measurement points using the &apos;Save&apos; button</source>
        <translation>Ölçüm noktası seçimini &apos;Kaydet&apos; düğmesiyle kaydedin</translation>
    </message>
    <message>
        <source>Create the order</source>
        <translation>İş emrini oluşturun</translation>
    </message>
    <message>
        <source>4. Start a Pyrovane R2/R2x measurement applet</source>
        <translation>4. Bir Pyrovane R2/R2x ölçüm uygulamacığı başlatın</translation>
    </message>
    <message>
        <source>5. Perform measurements</source>
        <translation>5. Ölçümleri yapın</translation>
    </message>
    <message>
        <source>Select the customer in the pop-up</source>
        <translation>Açılan pencerede müşteriyi seçin</translation>
    </message>
    <message>
        <source>Click on &apos;Orders&apos; and select the order just created</source>
        <translation>&apos;İş emirleri&apos;ne tıklayın ve yeni oluşturulan iş emrini seçin</translation>
    </message>
    <message>
        <source>Select a measurement point and perform the measurement</source>
        <translation>Bir ölçüm noktası seçin ve ölçümü yapın</translation>
    </message>
    <message>
        <source>6. Save and finalize the measurement</source>
        <translation>6. Ölçümü kaydedin ve tamamlayın</translation>
    </message>
    <message>
        <source>Select the test result, add a comment or photo</source>
        <translation>Test sonucunu seçin, yorum veya fotoğraf ekleyin</translation>
    </message>
    <message>
        <source>Add the measurement to the project using &apos;Add&apos;</source>
        <translation>&apos;Ekle&apos; ile ölçümü projeye ekleyin</translation>
    </message>
    <message>
        <source>Save the measurement using &apos;Save&apos;</source>
        <translation>Ölçümü &apos;Kaydet&apos; ile kaydedin</translation>
    </message>
    <message>
        <source>Use &apos;Next&apos; to proceed to the next measurement at the next measurement point</source>
        <translation>Sonraki ölçüm noktasındaki sonraki ölçüme geçmek için &apos;Sonraki&apos;yi kullanın</translation>
    </message>
    <message>
        <source>Finalize the order using &apos;Sign &amp; Share&apos; and share the measurements in a complete PDF measurement report</source>
        <translation>İş emrini &apos;İmzala &amp; paylaş&apos; ile tamamlayın ve ölçümleri eksiksiz bir PDF ölçüm raporunda paylaşın</translation>
    </message>
    <message>
        <source>Add and edit customers, locations, rooms and measurement points</source>
        <translation>Müşteri, konum, oda ve ölçüm noktası ekleyin ve düzenleyin</translation>
    </message>
    <message>
        <source>Generate orders and then assign locations, rooms and the corresponding measuring points to an order</source>
        <translation>İş emirleri oluşturun ve ardından bir iş emrine konumlar, odalar ve ilgili ölçüm noktalarını atayın</translation>
    </message>
    <message>
        <source>Start the desired measurement applet</source>
        <translation>İstediğiniz ölçüm uygulamacığını başlatın</translation>
    </message>
    <message>
        <source>Select the measurement point for the measurement in the upcoming popup after applet start</source>
        <translation>Uygulamacık başladıktan sonra açılan pencerede ölçüm için ölçüm noktasını seçin</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Dışa aktarma başarısız: </translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Dışa aktarma başarısız</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>Dışa aktarma başarıyla tamamlandı</translation>
    </message>
    <message>
        <source>Exporting project data...</source>
        <translation>Proje verileri dışa aktarılıyor...</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Seçim</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Edit customer</source>
        <translation>Müşteriyi düzenle</translation>
    </message>
    <message>
        <source>Edit order</source>
        <translation>İş emrini düzenle</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>PDF olarak dışa aktar</translation>
    </message>
    <message>
        <source>Edit location</source>
        <translation>Konumu düzenle</translation>
    </message>
    <message>
        <source>Edit room</source>
        <translation>Odayı düzenle</translation>
    </message>
    <message>
        <source>Edit measuring point</source>
        <translation>Ölçüm noktasını düzenle</translation>
    </message>
    <message>
        <source>Measurement details</source>
        <translation>Ölçüm ayrıntıları</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Do you want to store selection of measurement points to current order?</source>
        <translation>Ölçüm noktası seçimini geçerli iş emrine kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Do you want to clear selection of measurement points from current order?</source>
        <translation>Ölçüm noktası seçimini geçerli iş emrinden temizlemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Do you want to delete current room and all corresponding measuring points?</source>
        <translation>Geçerli odayı ve ilgili tüm ölçüm noktalarını silmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Order Report</source>
        <translation>İş emri raporu</translation>
    </message>
    <message>
        <source>No order selected</source>
        <translation>İş emri seçilmedi</translation>
    </message>
    <message>
        <source>No measurements available for export</source>
        <translation>Dışa aktarılacak ölçüm yok</translation>
    </message>
    <message>
        <source>Project information</source>
        <translation>Proje bilgileri</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ProjectManagementInterface</name>
    <message>
        <source>The order could not be saved.</source>
        <translation>İş emri kaydedilemedi.</translation>
    </message>
    <message>
        <source>The project location could not be saved.</source>
        <translation>Proje konumu kaydedilemedi.</translation>
    </message>
    <message>
        <source>The room could not be saved.</source>
        <translation>Oda kaydedilemedi.</translation>
    </message>
    <message>
        <source>The measuring point could not be saved.</source>
        <translation>Ölçüm noktası kaydedilemedi.</translation>
    </message>
    <message>
        <source>The changes to the order could not be saved.</source>
        <translation>İş emrindeki değişiklikler kaydedilemedi.</translation>
    </message>
    <message>
        <source>The changes to the project location could not be saved.</source>
        <translation>Proje konumundaki değişiklikler kaydedilemedi.</translation>
    </message>
    <message>
        <source>The changes to the room could not be saved.</source>
        <translation>Odadaki değişiklikler kaydedilemedi.</translation>
    </message>
    <message>
        <source>The changes to the measuring point could not be saved.</source>
        <translation>Ölçüm noktasındaki değişiklikler kaydedilemedi.</translation>
    </message>
    <message>
        <source>The order could not be deleted.</source>
        <translation>İş emri silinemedi.</translation>
    </message>
    <message>
        <source>The project location could not be deleted.</source>
        <translation>Proje konumu silinemedi.</translation>
    </message>
    <message>
        <source>The measuring point could not be deleted.</source>
        <translation>Ölçüm noktası silinemedi.</translation>
    </message>
    <message>
        <source>The room could not be deleted.</source>
        <translation>Oda silinemedi.</translation>
    </message>
    <message>
        <source>The project records could not be deleted.</source>
        <translation>Proje kayıtları silinemedi.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::QrCodeAppletController</name>
    <message>
        <source>No Restrictions</source>
        <translation>Kısıtlama yok</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapor</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::RawDataView</name>
    <message>
        <source>Raw data</source>
        <translation>Ham veriler</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Veri yok</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::ServiceSharePage</name>
    <message>
        <source>Device specific data</source>
        <translation>Cihaza özgü veriler</translation>
    </message>
    <message>
        <source>Service reason</source>
        <translation>Servis nedeni</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Servis talebi</translation>
    </message>
    <message>
        <source>Service data</source>
        <translation>Servis verileri</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SharePage</name>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Share all</source>
        <translation>Tümünü paylaş</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Paylaş</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>New Measurement</source>
        <translation>Yeni ölçüm</translation>
    </message>
    <message>
        <source>Maximum measurements</source>
        <translation>Maksimum ölçüm sayısı</translation>
    </message>
    <message>
        <source>Maximum allowed number (%1) of stored measurements reached! Do you want to clear current stored measurements?</source>
        <translation>Kayıtlı ölçümlerin izin verilen maksimum sayısına (%1) ulaşıldı! Kayıtlı ölçümleri temizlemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Tümünü sil</translation>
    </message>
    <message>
        <source>Do you really want to delete all measurements?</source>
        <translation>Tüm ölçümleri gerçekten silmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapor</translation>
    </message>
    <message>
        <source>Ongoing measurement</source>
        <translation>Süren ölçüm</translation>
    </message>
    <message>
        <source>Do you really want to share unfinished measurement results?</source>
        <translation>Tamamlanmamış ölçüm sonuçlarını gerçekten paylaşmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Export failed: </source>
        <translation>Dışa aktarma başarısız: </translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement? Your current measurement has not yet been saved!</source>
        <translation>Gerçekten yeni bir ölçüm oluşturmak istiyor musunuz? Geçerli ölçümünüz henüz kaydedilmedi!</translation>
    </message>
    <message>
        <source>Do you really want to create a new measurement?</source>
        <translation>Gerçekten yeni bir ölçüm oluşturmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Exporting all measurements to PDF</source>
        <translation>Tüm ölçümler PDF olarak dışa aktarılıyor</translation>
    </message>
    <message>
        <source>Exporting current measurement to PDF</source>
        <translation>Geçerli ölçüm PDF olarak dışa aktarılıyor</translation>
    </message>
    <message>
        <source>Exporting in format: </source>
        <translation>Dışa aktarma biçimi: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Export completed successfully</source>
        <translation>Dışa aktarma başarıyla tamamlandı</translation>
    </message>
    <message>
        <source>Export progress: </source>
        <translation>Dışa aktarma ilerlemesi: </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>PDF-Name</source>
        <translation>PDF adı</translation>
    </message>
    <message>
        <source>PDF export canceled</source>
        <translation>PDF dışa aktarımı iptal edildi</translation>
    </message>
    <message>
        <source>Type your preferred pdf filename without .pdf suffix</source>
        <translation>İstediğiniz PDF dosya adını .pdf uzantısı olmadan yazın</translation>
    </message>
    <message>
        <source>The filename can&apos;t contain any of the following characters:</source>
        <translation>Dosya adı aşağıdaki karakterlerin hiçbirini içeremez:</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SignatureDialog</name>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>İmza</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>The picture could not be loaded.</source>
        <translation>Resim yüklenemedi.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The signature could not be taken from the screen.</source>
        <translation>İmza ekrandan alınamadı.</translation>
    </message>
    <message>
        <source>Please turn your device to landscape format to create a signature</source>
        <translation>İmza oluşturmak için lütfen cihazınızı yatay konuma çevirin</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::SkarvethAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapor</translation>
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
            <numerusform>%n bayt alındı</numerusform>
        </translation>
    </message>
    <message>
        <source>Data packages received/requested: %1/%2</source>
        <translation>Alınan/istenen veri paketleri: %1/%2</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <source> failed (ERROR: %1).</source>
        <translation> başarısız (HATA: %1).</translation>
    </message>
    <message>
        <source> succeed.</source>
        <translation> başarılı.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TemperatureProfileAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapor</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TightnessAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapor</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TimePickerDialog</name>
    <message>
        <source>Set Time</source>
        <translation>Saati ayarla</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::TimePickerItem</name>
    <message>
        <source>Hours</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Dakika</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::UnitChangeDialog</name>
    <message>
        <source>Change units</source>
        <translation>Birimleri değiştir</translation>
    </message>
    <message>
        <source>Changing unit will reset measurement data.</source>
        <translation>Birimi değiştirmek ölçüm verilerini sıfırlar.</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::WaterQualityAppletController</name>
    <message>
        <source>Measurement</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>report</source>
        <translation>rapor</translation>
    </message>
</context>
<context>
    <name>TamvorinUi::WizardExpert</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Bitir</translation>
    </message>
</context>
</TS>

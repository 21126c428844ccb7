/*
 * Checks a typed password against a user, a service place and the current month. fromFile reads
 * three texts and fromTexts turns them into a configuration, which counts only when isValid.
 * verifyServicePassword then shifts the typed characters into five cipher bytes, decrypts them
 * with the key text of the month and compares the check bits, the place and the initials found in
 * them.
 */
#include "ServicePassword.h"

#include "Pc1Cipher.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace Tamvorin {

namespace {
constexpr char YearField[] = "{YYYY}";
constexpr char MonthField[] = "{MM}";
constexpr int MaxCharacterShift = 0xFFFF;

int hexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

void wipeString(QString &text)
{
    // Characters shared with another QString survive, because fill detaches first. fromFile relies
    // on this: its configuration keeps the template after the local copy is wiped.
    text.fill(QChar(u'\0'));
    text.clear();
}

void wipeBytes(QByteArray &bytes)
{
    volatile char *data = bytes.data();
    for (qsizetype n = 0; n < bytes.size(); ++n)
        data[n] = 0;
    bytes.clear();
}
} // namespace

ServicePasswordConfig::~ServicePasswordConfig()
{
    wipe();
}

void ServicePasswordConfig::wipe()
{
    wipeString(m_keyTemplate);
    m_characterShift = 0;
    m_checkBits = {};
    m_valid = false;
}

ServicePasswordConfig ServicePasswordConfig::fromTexts(const QString &keyTemplate, const QString &characterShift,
                                                       const QString &checkBits)
{
    ServicePasswordConfig config;
    bool shiftOk = false;
    const int shift = characterShift.trimmed().toInt(&shiftOk);
    // A typed character is one UTF-16 unit; a larger shift reaches no digit
    // (and would overflow the check's arithmetic).
    if (!shiftOk || shift < -MaxCharacterShift || shift > MaxCharacterShift)
        return config;
    // Printable ASCII only, so toLatin1 later yields exactly one key byte per character.
    for (const QChar c : keyTemplate) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return config;
    }
    const QStringList bits = checkBits.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (bits.size() != 6)
        return config;
    quint8 seen = 0;
    for (int n = 0; n < 6; ++n) {
        const QStringList parts = bits.at(n).split(QLatin1Char('.'));
        if (parts.size() != 2)
            return config;
        // Text that is no number converts to 0, which the range test below refuses for byte and
        // bit alike.
        const int byte = parts.at(0).toInt();
        const int bit = parts.at(1).toInt();
        if ((byte != 2 && byte != 4) || bit < 5 || bit > 7)
            return config;
        // Gives each allowed pair its own flag: 2.5 is flag 0, 4.7 is flag 5. Six entries without
        // a repeat therefore use all six pairs, and only their order is free.
        const quint8 flag = quint8(1u << ((byte == 2 ? 0 : 3) + bit - 5));
        if (seen & flag)
            return config;
        seen |= flag;
        config.m_checkBits[n] = {byte, bit};
    }
    config.m_keyTemplate = keyTemplate;
    config.m_characterShift = shift;
    // The key is the first 16 characters of the formatted text.
    config.m_valid = config.keyText(QDate(2000, 1, 1)).size() >= Pc1Cipher::KeySize;
    // The length is tested after the fields are filled in, since they shrink the text: a
    // 16-character template with both fields once gives only 12 characters and is refused.
    if (!config.m_valid)
        config.wipe();
    return config;
}

ServicePasswordConfig ServicePasswordConfig::fromFile(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {};
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(QStringLiteral("ServicePassword"));
    QString keyTemplate = file.value(QStringLiteral("keyTemplate")).toString();
    ServicePasswordConfig config = fromTexts(keyTemplate, file.value(QStringLiteral("characterShift")).toString(),
                                             file.value(QStringLiteral("checkBits")).toString());
    wipeString(keyTemplate);
    return config;
}

QString ServicePasswordConfig::defaultPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // An empty folder must stay an empty path, which fromFile answers with an invalid
    // configuration; QDir would take it as the current directory.
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QLatin1String(FileName));
}

QString ServicePasswordConfig::keyText(const QDate &date) const
{
    QString text = m_keyTemplate;
    // Zero padding keeps the key text the same length in every month: March 2024 gives "2024" and
    // "03".
    text.replace(QLatin1String(YearField), QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')));
    text.replace(QLatin1String(MonthField), QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0')));
    return text;
}

quint8 ServicePasswordConfig::checkValue(quint8 byte2, quint8 byte4) const
{
    quint8 value = 0;
    // The first listed source ends up as the highest of the six bits. With the order 2.7 2.6 2.5
    // 4.7 4.6 4.5, bytes 0xA0 and 0x40 give 101 and 010, so 42.
    for (const ServicePasswordCheckBit &source : m_checkBits) {
        const quint8 byte = source.byte == 2 ? byte2 : byte4;
        value = quint8((value << 1) | ((byte >> source.bit) & 1u));
    }
    return value;
}

bool verifyServicePassword(const QByteArray &password, const QByteArray &userId, const QByteArray &servicePlace,
                           const ServicePasswordConfig &config, const QDateTime &now)
{
    if (password.isEmpty() || !config.isValid() || !now.isValid())
        return false;

    // Ten characters, each shifted into a hexadecimal digit: five cipher bytes.
    QString typed = QString::fromUtf8(password);
    std::array<quint8, 5> record{};
    // Set up before the first return that follows the copy, so the typed text and the record are
    // overwritten on every way out.
    const auto wipeCopies = qScopeGuard([&typed, &record]() {
        wipeString(typed);
        record.fill(0);
    });
    if (typed.size() < ServicePasswordConfig::PasswordLength)
        return false;
    for (int n = 0; n < ServicePasswordConfig::PasswordLength; ++n) {
        // With a shift of -1, "B" (66) becomes "A" (65), the digit 10. The range test comes before
        // QChar, as the sum can be negative or exceed 16 bits.
        const int code = typed.at(n).unicode() + config.characterShift();
        const int digit = (code > 0 && code < 0x80) ? hexValue(QChar(code)) : -1;
        if (digit < 0)
            return false;
        // Even positions fill the high half of a byte: digits 10 and 3 give 0xA3.
        record[n / 2] = quint8(record[n / 2] | (n % 2 == 0 ? digit << 4 : digit));
    }

    QString keyText = config.keyText(now.date());
    QByteArray keyBytes = keyText.left(Pc1Cipher::KeySize).toLatin1();
    wipeString(keyText);
    std::array<quint8, Pc1Cipher::KeySize> key{};
    for (int n = 0; n < Pc1Cipher::KeySize; ++n)
        key[n] = quint8(keyBytes.at(n));
    wipeBytes(keyBytes);
    {
        Pc1Cipher cipher(key);
        // Must run from first byte to last, because each decrypted byte changes the key for the
        // next.
        for (quint8 &byte : record)
            byte = cipher.decrypt(byte);
    } // the cipher wipes its state here
    key.fill(0);

    // Byte 0 holds the check value, bytes 1 and 3 the place, high byte first. Bytes 2 and 4 each
    // carry three check bits above a five-bit letter.
    const bool checkOk = record[0] == config.checkValue(record[2], record[4]);
    // The record has room for 16 bits of the place; service places run above
    // that (81653 to 81905), so its low 16 bits are compared. The typed text
    // must be the plain number: "081653" never matches.
    bool placeIsNumber = false;
    const qulonglong typedPlace = servicePlace.toULongLong(&placeIsNumber);
    // For 81653 the low 16 bits are 16117, so byte 1 must be 62 and byte 3 must be 245 (62 * 256 +
    // 245).
    const bool placeOk = placeIsNumber && QByteArray::number(typedPlace) == servicePlace
            && (typedPlace & 0xFFFFu) == qulonglong(record[1] * 256 + record[3]);
    QByteArray initials;
    // The mask drops the check bits: 0xA2 leaves 2, the letter "C". The comparison is exact, so
    // userId must be these two characters in the same case.
    initials.append(char('A' + (record[2] & 0x1F)));
    initials.append(char('A' + (record[4] & 0x1F)));
    const bool initialsOk = initials == userId;
    return checkOk && placeOk && initialsOk;
}

} // namespace Tamvorin

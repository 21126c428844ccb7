// The site configuration of the service password (its three texts, or the
// INI file they come from) and the check of a typed password against it.
// Invariants: every check ends; an unusable configuration accepts nothing; a
// usable one has a key of full length in every month, a 6-bit check value, and
// accepts every password issued under it for initials A-Z and a service place
// of 81653-81905 in the month of the check.
#include "FuzzSupport.h"

#include "core/device/servicepassword/Pc1Cipher.h"
#include "core/device/servicepassword/ServicePassword.h"

#include <QDate>
#include <QDateTime>

#include <optional>

using namespace Tamvorin;

namespace {
QString text(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes);
}

// The issuing side, from the password description in the docs: the record
// (check value, place high, initial 1, place low, initial 2) encrypted under
// the month's key, each cipher byte as two hexadecimal digits shifted back by
// the site's character shift. Nothing when a shifted digit is no character.
std::optional<QByteArray> issue(const ServicePasswordConfig &config, char initial1, char initial2, int place,
                                quint8 topBits, const QDate &month)
{
    const QString keyText = config.keyText(month);
    std::array<quint8, Pc1Cipher::KeySize> key{};
    for (int n = 0; n < Pc1Cipher::KeySize; ++n)
        key[n] = quint8(keyText.at(n).unicode());
    const quint8 byte2 = quint8((topBits & 0xE0) | (initial1 - 'A'));
    const quint8 byte4 = quint8(((topBits << 3) & 0xE0) | (initial2 - 'A'));
    const quint8 plain[5] = {config.checkValue(byte2, byte4), quint8((place >> 8) & 0xFF), byte2,
                             quint8(place & 0xFF), byte4};
    Pc1Cipher cipher(key);
    QString password;
    for (quint8 byte : plain) {
        const QByteArray hex = QByteArray::number(cipher.encrypt(byte), 16).rightJustified(2, '0');
        for (char digit : hex) {
            const qint64 code = qint64(digit) - config.characterShift();
            if (code <= 0 || code > 0xFFFF || QChar::isSurrogate(char32_t(code)))
                return std::nullopt;
            password.append(QChar(char16_t(code)));
        }
    }
    return password.toUtf8();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TamvorinFuzz::Input input(data, size);
    const quint8 mode = input.byte();
    ServicePasswordConfig config;
    if (mode & 1) {
        const QByteArray file = input.until('\0');
        config = ServicePasswordConfig::fromFile(TamvorinFuzz::writeFile(QStringLiteral("servicepassword.ini"), file));
    } else {
        const QByteArray keyTemplate = input.until('\0');
        const QByteArray shift = input.until('\0');
        const QByteArray checkBits = input.until('\0');
        config = ServicePasswordConfig::fromTexts(text(keyTemplate), text(shift), text(checkBits));
    }
    const QByteArray password = input.until('\0');
    const QByteArray userId = input.until('\0');
    const QByteArray place = input.until('\0');
    const QDate month(1 + input.number(9999), 1 + input.number(12), 1 + input.number(31));
    const QDateTime now(month.isValid() ? month : QDate(2026, 12, 14), QTime(12, 0), Qt::UTC);

    const bool accepted = verifyServicePassword(password, userId, place, config, now);
    if (!config.isValid()) {
        if (accepted)
            TamvorinFuzz::fail("an unusable configuration accepts nothing", password);
        return 0;
    }
    if (config.keyText(now.date()).size() < Pc1Cipher::KeySize)
        TamvorinFuzz::fail("the key is complete in every month", config.keyTemplate().toUtf8());
    if (config.checkValue(0xFF, 0xFF) > 0x3F)
        TamvorinFuzz::fail("the check value has six bits");

    const char initial1 = char('A' + input.number(26));
    const char initial2 = char('A' + input.number(26));
    const int issuedPlace = 81653 + input.number(81905 - 81653 + 1);
    const quint8 topBits = input.byte();
    if (const std::optional<QByteArray> issued = issue(config, initial1, initial2, issuedPlace, topBits, now.date())) {
        const QByteArray initials = QByteArray(1, initial1) + initial2;
        if (!verifyServicePassword(*issued, initials, QByteArray::number(issuedPlace), config, now))
            TamvorinFuzz::fail("an issued password is accepted", *issued + ' ' + initials);
    }
    return 0;
}

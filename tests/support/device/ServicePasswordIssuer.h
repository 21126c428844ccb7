#pragma once

#include "core/device/servicepassword/Pc1Cipher.h"
#include "core/device/servicepassword/ServicePassword.h"

#include <QByteArray>
#include <QDate>
#include <QString>

namespace TamvorinTest {

// A site configuration made up for the tests; the real one never enters the sources.
inline QString testKeyTemplate() { return QStringLiteral("TestSite-{YYYY}-{MM}-calibration"); }
inline QString testCheckBits() { return QStringLiteral("4.5 2.7 4.7 2.5 2.6 4.6"); }
constexpr int TestCharacterShift = -17;

inline Tamvorin::ServicePasswordConfig testServicePasswordConfig()
{
    return Tamvorin::ServicePasswordConfig::fromTexts(testKeyTemplate(), QString::number(TestCharacterShift),
                                                      testCheckBits());
}

// The issuing side for the test configuration, written from the password
// description in the docs and independent of the checking code except for
// the cipher's other direction. spoilCheck issues a wrong check value.
inline QByteArray issueServicePassword(const QString &initials, int servicePlace, const QDate &month,
                                       const QString &keyTemplate = testKeyTemplate(), bool spoilCheck = false)
{
    QString keyText = keyTemplate;
    keyText.replace(QStringLiteral("{YYYY}"), QString::number(month.year()));
    keyText.replace(QStringLiteral("{MM}"), QStringLiteral("%1").arg(month.month(), 2, 10, QLatin1Char('0')));
    std::array<quint8, Tamvorin::Pc1Cipher::KeySize> key{};
    for (int n = 0; n < Tamvorin::Pc1Cipher::KeySize; ++n)
        key[n] = quint8(keyText.at(n).toLatin1());

    // Top bits chosen freely; they must reach the check value in the site's order.
    const quint8 byte2 = quint8(0xA0 | (initials.at(0).toLatin1() - 'A'));
    const quint8 byte4 = quint8(0x40 | (initials.at(1).toLatin1() - 'A'));
    const int sources[6][2] = {{4, 5}, {2, 7}, {4, 7}, {2, 5}, {2, 6}, {4, 6}};
    quint8 check = 0;
    for (const auto &source : sources)
        check = quint8((check << 1) | (((source[0] == 2 ? byte2 : byte4) >> source[1]) & 1));
    if (spoilCheck)
        check ^= 0x01;
    // The record has 16 bits for the place: its low 16 bits go in.
    const quint8 plain[5] = {check, quint8((servicePlace >> 8) & 0xFF), byte2, quint8(servicePlace & 0xFF), byte4};

    Tamvorin::Pc1Cipher cipher(key);
    QByteArray password;
    for (quint8 byte : plain) {
        const QByteArray hex = QByteArray::number(cipher.encrypt(byte), 16).rightJustified(2, '0').toUpper();
        for (char digit : hex)
            password.append(char(digit - TestCharacterShift));
    }
    return password;
}

} // namespace TamvorinTest

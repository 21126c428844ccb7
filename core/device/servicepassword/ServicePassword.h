#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>

namespace Tamvorin {

// One top bit of the decrypted record that goes into the check value:
// byte 2 or 4, bit 7, 6 or 5.
struct ServicePasswordCheckBit
{
    int byte = 0;
    int bit = 0;
};

// What the site shares with the issuer of the service passwords: the key
// template, the character shift and the check-bit layout. Never part of the
// sources; read from the site's configuration file (docs/service-password.md).
class ServicePasswordConfig
{
public:
    static constexpr char FileName[] = "servicepassword.ini";
    static constexpr int PasswordLength = 10;

    ServicePasswordConfig() = default;
    ~ServicePasswordConfig();
    ServicePasswordConfig(const ServicePasswordConfig &) = default;
    ServicePasswordConfig &operator=(const ServicePasswordConfig &) = default;

    // From the texts of the three settings; invalid when any does not fit.
    static ServicePasswordConfig fromTexts(const QString &keyTemplate, const QString &characterShift,
                                           const QString &checkBits);
    // From an INI file (group "ServicePassword"); invalid when missing.
    static ServicePasswordConfig fromFile(const QString &path);
    // servicepassword.ini in the program's configuration folder.
    static QString defaultPath();

    bool isValid() const { return m_valid; }
    QString keyTemplate() const { return m_keyTemplate; }
    int characterShift() const { return m_characterShift; }
    const std::array<ServicePasswordCheckBit, 6> &checkBits() const { return m_checkBits; }

    // The key text of the month of `date`: the template with "{YYYY}" and "{MM}" put in.
    QString keyText(const QDate &date) const;
    // The 6-bit check value of record bytes 2 and 4.
    quint8 checkValue(quint8 byte2, quint8 byte4) const;
    // Overwrites the template in memory.
    void wipe();

private:
    QString m_keyTemplate;
    int m_characterShift = 0;
    std::array<ServicePasswordCheckBit, 6> m_checkBits{};
    bool m_valid = false;
};

// True when `password` (its first 10 characters) is the one issued for
// `userId` and `servicePlace` in the month of `now` under `config`. Every
// failure is the same false; key and cipher state are wiped before it returns.
bool verifyServicePassword(const QByteArray &password, const QByteArray &userId, const QByteArray &servicePlace,
                           const ServicePasswordConfig &config, const QDateTime &now);

} // namespace Tamvorin

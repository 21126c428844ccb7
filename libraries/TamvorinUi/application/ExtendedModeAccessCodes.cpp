/*
 * Keeps the access codes of the extended mode as salted PBKDF2 digests and finds the admin mode
 * type that a typed code stands for. Entries come from the settings or, when none are stored
 * there, from the built-in table; both go through parse, the counterpart of format. A check
 * derives a digest from the typed text with each entry's own salt and iteration count and compares
 * the results, so the codes themselves are never stored.
 */
#include "ExtendedModeAccessCodes.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSettings>
#include <QStringList>

namespace TamvorinUi {

namespace {
const QString Group = QStringLiteral("ExtendedMode");
const QString ArrayName = QStringLiteral("accessCodes");
const QString TypeKey = QStringLiteral("adminModeType");
const QString DigestKey = QStringLiteral("digest");
const QString Scheme = QStringLiteral("pbkdf2-sha256");
constexpr int DigestLength = 32;

// The program's own codes, as digests only.
const char *const BuiltInDigests[][2] = {
    { "0", "pbkdf2-sha256$20000$i10wV+650Zw4TExwARL6LA==$Pa2sFD2BMYt6tAl9swXDGyGQMw3yDPcPL+kWwP4dwho=" },
    { "0", "pbkdf2-sha256$20000$xoaG8NR7wNm6hhvPxhMJGQ==$h/Ps9j1KoeZaJ2XIBz6WvgNRbHrqCEZJaGoQOpK5shM=" },
    { "1", "pbkdf2-sha256$20000$M9uX1xKCFQ4NrBzKK7Mt6A==$HXiszIFD5PE4BgCHNDeNdk+R3fZbGUHz2h2gsgxMs+c=" },
};

QByteArray derive(const QString &code, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, code.toUtf8(), salt, iterations,
                                              DigestLength);
}

// Takes as long for a mismatch in the first byte as in the last.
bool equalInConstantTime(const QByteArray &a, const QByteArray &b)
{
    // Does not arise for parsed or newly made entries: both carry digests of DigestLength bytes.
    if (a.size() != b.size())
        return false;
    // Collects the differing bits of all bytes, so the loop has no early exit; it stays 0 only
    // when every byte pair is equal.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return difference == 0;
}
} // namespace

ExtendedModeAccessCodes ExtendedModeAccessCodes::defaults()
{
    ExtendedModeAccessCodes codes;
    for (const auto &row : BuiltInDigests) {
        Entry entry;
        if (parse(QString::fromLatin1(row[1]), QByteArray(row[0]).toInt(), &entry))
            codes.append(entry);
    }
    return codes;
}

// Stored entries replace the built-in ones and are not added to them. Group and array are closed
// again in reverse order, which puts the caller's settings object back in the group it was in.
ExtendedModeAccessCodes ExtendedModeAccessCodes::fromSettings(QSettings &settings)
{
    ExtendedModeAccessCodes codes;
    settings.beginGroup(Group);
    const int size = settings.beginReadArray(ArrayName);
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        bool typeOk = false;
        const int type = settings.value(TypeKey).toInt(&typeOk);
        Entry entry;
        // A negative type is refused because adminModeTypeFor uses -1 for "no match".
        if (typeOk && type >= 0 && parse(settings.value(DigestKey).toString(), type, &entry))
            codes.append(entry);
        else
            qWarning() << "Extended mode: access code entry" << i + 1 << "of the settings is malformed and ignored";
    }
    settings.endArray();
    settings.endGroup();
    // The stored count decides, not the number of usable entries: with two stored entries that are
    // both malformed the result is an empty set that accepts no code, and the built-in codes do
    // not come back.
    return size > 0 ? codes : defaults();
}

void ExtendedModeAccessCodes::save(QSettings &settings) const
{
    settings.beginGroup(Group);
    // Clears the old array first; otherwise saving one entry over three would leave the keys of
    // the other two behind. An empty set is written with size 0, which fromSettings reads as "use
    // the defaults".
    settings.remove(ArrayName);
    settings.beginWriteArray(ArrayName, int(m_entries.size()));
    for (int i = 0; i < m_entries.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(TypeKey, m_entries.at(i).adminModeType);
        settings.setValue(DigestKey, format(m_entries.at(i)));
    }
    settings.endArray();
    settings.endGroup();
}

int ExtendedModeAccessCodes::adminModeTypeFor(const QString &code) const
{
    if (code.isEmpty())
        return -1;
    // Every entry is checked, so the time taken does not tell which one matched.
    int type = -1;
    for (const Entry &entry : m_entries) {
        // The derivation stands left of the && so that it still runs after a match; with "type <
        // 0" first it would be skipped. That second test lets the first matching entry win when a
        // code occurs twice.
        if (equalInConstantTime(derive(code, entry.salt, entry.iterations), entry.digest) && type < 0)
            type = entry.adminModeType;
    }
    return type;
}

ExtendedModeAccessCodes::Entry ExtendedModeAccessCodes::makeEntry(const QString &code, int adminModeType,
                                                                  int iterations)
{
    Entry entry;
    entry.adminModeType = adminModeType;
    // Raised to the minimum because parse refuses anything lower, and a saved entry could then not
    // be read back.
    entry.iterations = qMax(iterations, MinimumIterations);
    entry.salt.resize(16);
    // Four 32-bit values fill the 16 salt bytes exactly; the two numbers must change together.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(entry.salt.data()), 4);
    entry.digest = derive(code, entry.salt, entry.iterations);
    return entry;
}

QString ExtendedModeAccessCodes::format(const Entry &entry)
{
    return QStringList{ Scheme, QString::number(entry.iterations), QString::fromLatin1(entry.salt.toBase64()),
                        QString::fromLatin1(entry.digest.toBase64()) }
        .join(QLatin1Char('$'));
}

bool ExtendedModeAccessCodes::parse(const QString &text, int adminModeType, Entry *entry)
{
    // The separator is not in the Base64 alphabet, so a well-formed text splits into exactly four
    // parts: scheme, iterations, salt and digest.
    const QStringList parts = text.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != Scheme)
        return false;
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    if (!ok || iterations < MinimumIterations)
        return false;
    // Strict decoding: by default Qt skips invalid characters, and a damaged text could pass as a
    // different salt or digest.
    const auto salt = QByteArray::fromBase64Encoding(parts.at(2).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto digest =
        QByteArray::fromBase64Encoding(parts.at(3).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !digest || salt.decoded.isEmpty() || digest.decoded.size() != DigestLength)
        return false;
    // Written only after all checks, so a refused text leaves the caller's entry untouched.
    entry->adminModeType = adminModeType;
    entry->iterations = iterations;
    entry->salt = salt.decoded;
    entry->digest = digest.decoded;
    return true;
}

} // namespace TamvorinUi

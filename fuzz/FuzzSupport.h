#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: a Qt application with HOME and XDG folders
// in a temporary folder (nothing of the user's is read or written), quiet
// debug output, and a reader that turns the fuzzer's bytes into decisions.
namespace TamvorinFuzz {

// The temporary folder of this run; it goes with the process.
QString workFolder();

// Writes the bytes to a file of that name in the work folder; its path.
QString writeFile(const QString &name, const QByteArray &bytes);

// Stops the run as a finding: an invariant of the target does not hold.
[[noreturn]] void fail(const char *what, const QByteArray &detail = QByteArray());

// The fuzzer's bytes, read front to back; past the end every read gives zeros
// and empty texts, so a script always ends.
class Input
{
public:
    Input(const uint8_t *data, size_t size) : m_data(reinterpret_cast<const char *>(data), qsizetype(size)) {}

    bool atEnd() const { return m_position >= m_data.size(); }
    quint8 byte() { return atEnd() ? 0 : quint8(m_data.at(m_position++)); }
    bool flag() { return byte() & 1; }
    // A number from 0 to limit - 1 (0 when limit is below 2).
    int number(int limit) { return limit < 2 ? 0 : int((quint32(byte()) << 8 | byte()) % quint32(limit)); }
    QByteArray take(qsizetype count);
    // The bytes up to the next occurrence of the separator (not included), or to the end.
    QByteArray until(char separator);
    QByteArray rest();
    const QByteArray &all() const { return m_data; }

private:
    QByteArray m_data;
    qsizetype m_position = 0;
};

} // namespace TamvorinFuzz

#define TAMVORIN_FUZZ_CHECK(condition)                                                                            \
    do {                                                                                                           \
        if (!(condition))                                                                                          \
            TamvorinFuzz::fail(#condition);                                                                        \
    } while (false)

// A target may define this; it runs once, after the application exists.
// Objects a target keeps for the whole run are never destroyed (at exit Qt's
// own statics may be gone already): keep them behind plain pointers.
void fuzzSetUp();

/*
 * Encrypts or decrypts one byte per call with a stream byte mixed from the key. Every call then
 * feeds the plain byte back into the key, and m_s and m_x carry over too, so both sides must
 * handle the same bytes in the same order from a fresh object.
 */
#include "Pc1Cipher.h"

namespace Tamvorin {

namespace {
constexpr quint16 MultiplierA = 0x015A;
constexpr quint16 MultiplierB = 0x4E35;

// The compiler must not drop the zeroing of memory that is about to die.
template <typename T>
void secureZero(T &object)
{
    volatile unsigned char *bytes = reinterpret_cast<volatile unsigned char *>(&object);
    for (size_t n = 0; n < sizeof(T); ++n)
        bytes[n] = 0;
}
} // namespace

Pc1Cipher::Pc1Cipher(const std::array<quint8, KeySize> &key)
    : m_key(key)
{
}

Pc1Cipher::~Pc1Cipher()
{
    wipe();
}

void Pc1Cipher::wipe()
{
    secureZero(m_key);
    secureZero(m_words);
    secureZero(m_s);
    secureZero(m_x);
    secureZero(m_index);
    secureZero(m_result);
}

void Pc1Cipher::wordStep()
{
    const quint16 word = m_words[m_index];
    const quint16 oldS = m_s;
    m_s = quint16(MultiplierA * word);
    // Needs the m_x and m_s of the previous step, hence oldS. The int sum stays below 2^31; the
    // cast keeps its low 16 bits.
    m_x = quint16(MultiplierA * word + MultiplierB * quint16(m_x + m_index) + oldS);
    m_words[m_index] = quint16(MultiplierB * word + 1);
    m_result = quint16(m_words[m_index] ^ m_x);
    ++m_index;
}

quint16 Pc1Cipher::mixKey()
{
    m_index = 0;
    m_words[0] = quint16((m_key[0] << 8) | m_key[1]);
    wordStep();
    quint16 inter = m_result;
    for (int n = 1; n < 8; ++n) {
        // Chains on the word wordStep has just rewritten, not on raw key bytes.
        m_words[n] = quint16(m_words[n - 1] ^ ((m_key[2 * n] << 8) | m_key[2 * n + 1]));
        wordStep();
        inter ^= m_result;
    }
    // Eight steps leave the index at 8, past the end of m_words.
    m_index = 0;
    return inter;
}

void Pc1Cipher::feedBack(quint8 plain)
{
    for (quint8 &keyByte : m_key)
        keyByte ^= plain;
}

quint8 Pc1Cipher::encrypt(quint8 plain)
{
    const quint16 inter = mixKey();
    const quint8 stream = quint8((inter >> 8) ^ (inter & 0xFF));
    feedBack(plain);
    return quint8(plain ^ stream);
}

quint8 Pc1Cipher::decrypt(quint8 cipher)
{
    const quint16 inter = mixKey();
    const quint8 stream = quint8((inter >> 8) ^ (inter & 0xFF));
    const quint8 plain = quint8(cipher ^ stream);
    feedBack(plain);
    return plain;
}

} // namespace Tamvorin

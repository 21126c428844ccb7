#pragma once

#include <QtGlobal>

#include <array>

namespace Tamvorin {

// The PC1 stream cipher with a 128-bit key, as described in
// docs/service-password.md. Each object starts from a fresh state; the
// destructor (and wipe) overwrite key and state with zeros.
class Pc1Cipher
{
public:
    static constexpr int KeySize = 16;

    explicit Pc1Cipher(const std::array<quint8, KeySize> &key);
    ~Pc1Cipher();
    Pc1Cipher(const Pc1Cipher &) = delete;
    Pc1Cipher &operator=(const Pc1Cipher &) = delete;

    quint8 encrypt(quint8 plain);
    quint8 decrypt(quint8 cipher);
    void wipe();

private:
    void wordStep();
    quint16 mixKey();
    void feedBack(quint8 plain);

    std::array<quint8, KeySize> m_key{};
    std::array<quint16, 8> m_words{};
    quint16 m_s = 0;
    quint16 m_x = 0;
    quint16 m_index = 0;
    quint16 m_result = 0;
};

} // namespace Tamvorin

// Fuzzes the language decipher: outside bytes never decipher by chance and never crash it, and any
// text we encipher comes back unchanged.

#include "platform/crypt/LanguageCipher.h"

#include <cstddef>
#include <cstdint>

namespace {
const QByteArray kPassPhrase("0123456789abcdef0123456789abcdef");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (cipher::decipher(bytes, kPassPhrase) && !bytes.startsWith("MVLALNG1"))
        __builtin_trap();
    const auto enciphered = cipher::encipher(bytes, kPassPhrase);
    if (!enciphered || cipher::decipher(*enciphered, kPassPhrase) != bytes)
        __builtin_trap();
    return 0;
}

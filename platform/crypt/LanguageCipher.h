#pragma once
// Blowfish encipherment of the language files in our own authenticated format (see FORMAT.md).

#include <QByteArray>

#include <optional>

namespace cipher {

// A usable pass phrase is 32 lower-case hexadecimal characters that make no weak Blowfish key.
bool isUsablePassPhrase(const QByteArray& passPhrase);

// The largest language file the programs read, far above any of ours.
inline constexpr qint64 kMaxLanguageFileBytes = 4 * 1024 * 1024;

// The enciphered form of plain with a fresh random IV; nothing when the pass phrase is not usable.
std::optional<QByteArray> encipher(const QByteArray& plain, const QByteArray& passPhrase);

// The plain bytes; nothing for a damaged, truncated or foreign file or another pass phrase.
// The authentication is checked before anything is deciphered.
std::optional<QByteArray> decipher(const QByteArray& enciphered, const QByteArray& passPhrase);

}  // namespace cipher

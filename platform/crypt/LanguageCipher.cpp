/*
 * Turns bytes into an authenticated Blowfish-CBC file and back. The file holds the magic, a random
 * IV, the padded body and an HMAC-SHA256 tag over all that precedes it. Both directions get the
 * cipher key by decoding the pass phrase's hex digits and the MAC key by hashing a prefixed copy
 * of its text. Deciphering reports each refusal as the same empty result, whichever check failed.
 */
#include "platform/crypt/LanguageCipher.h"

#include <QRandomGenerator>

#include <nettle/blowfish.h>
#include <nettle/cbc.h>
#include <nettle/hmac.h>
#include <nettle/memops.h>
#include <nettle/sha2.h>

#include <array>

namespace cipher {
namespace {

const QByteArray kMagic("MVLALNG1");
const QByteArray kMacKeyPrefix("mac:");
constexpr qsizetype kPassPhraseChars = 32;
constexpr qsizetype kBlock = BLOWFISH_BLOCK_SIZE;
constexpr qsizetype kTagBytes = SHA256_DIGEST_SIZE;
// The 8 must stay equal to the length of kMagic: decipher finds the IV by kMagic.size() but the
// body by this sum, 16.
constexpr qsizetype kHeaderBytes = 8 + kBlock;  // magic and IV

const auto* u8(const QByteArray& bytes) { return reinterpret_cast<const uint8_t*>(bytes.constData()); }
auto* u8(QByteArray& bytes) { return reinterpret_cast<uint8_t*>(bytes.data()); }

// Upper case is refused because it would decode to the same cipher key, while the tag hashes the
// characters themselves and would differ.
bool isLowerHex(const QByteArray& text) {
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

// The Blowfish context of a pass phrase; nothing for a malformed pass phrase or a weak key.
std::optional<blowfish_ctx> cipherContext(const QByteArray& passPhrase) {
    // fromHex skips characters that are not hex digits, so this check is what guarantees the 16
    // key bytes blowfish128_set_key reads.
    if (passPhrase.size() != kPassPhraseChars || !isLowerHex(passPhrase))
        return std::nullopt;
    const QByteArray key = QByteArray::fromHex(passPhrase);
    blowfish_ctx ctx{};
    if (blowfish128_set_key(&ctx, u8(key)) == 0)
        return std::nullopt;
    return ctx;
}

QByteArray authenticationTag(const QByteArray& passPhrase, const QByteArray& authenticated) {
    const QByteArray keyMaterial = kMacKeyPrefix + passPhrase;
    std::array<uint8_t, SHA256_DIGEST_SIZE> macKey{};
    sha256_ctx sha{};
    sha256_init(&sha);
    sha256_update(&sha, keyMaterial.size(), u8(keyMaterial));
    sha256_digest(&sha, macKey.size(), macKey.data());

    hmac_sha256_ctx hmac{};
    hmac_sha256_set_key(&hmac, macKey.size(), macKey.data());
    hmac_sha256_update(&hmac, authenticated.size(), u8(authenticated));
    QByteArray tag(kTagBytes, '\0');
    hmac_sha256_digest(&hmac, tag.size(), u8(tag));
    return tag;
}

// Nettle's CBC functions pass the context as const void*; these wrappers have exactly that
// signature, so no function pointer needs a cast.
void blowfishEncrypt(const void* ctx, size_t length, uint8_t* dst, const uint8_t* src) {
    blowfish_encrypt(static_cast<const blowfish_ctx*>(ctx), length, dst, src);
}
void blowfishDecrypt(const void* ctx, size_t length, uint8_t* dst, const uint8_t* src) {
    blowfish_decrypt(static_cast<const blowfish_ctx*>(ctx), length, dst, src);
}

}  // namespace

bool isUsablePassPhrase(const QByteArray& passPhrase) { return cipherContext(passPhrase).has_value(); }

std::optional<QByteArray> encipher(const QByteArray& plain, const QByteArray& passPhrase) {
    const auto ctx = cipherContext(passPhrase);
    if (!ctx)
        return std::nullopt;
    QByteArray iv(kBlock, '\0');
    QRandomGenerator::system()->generate(iv.begin(), iv.end());

    QByteArray padded = plain;
    // Padding is 1 to 8 bytes, each holding the count: 7 plain bytes gain a single 1, 8 gain eight
    // 8s. A full last block is padded too, so removal is unambiguous.
    const qsizetype padding = kBlock - plain.size() % kBlock;
    padded.append(padding, static_cast<char>(padding));
    QByteArray body(padded.size(), '\0');
    // CBC overwrites its IV buffer as it goes, so it works on a copy and the original goes into
    // the file.
    QByteArray chain = iv;
    cbc_encrypt(&*ctx, blowfishEncrypt, kBlock, u8(chain), padded.size(), u8(body), u8(padded));

    QByteArray file = kMagic + iv + body;
    return file + authenticationTag(passPhrase, file);
}

std::optional<QByteArray> decipher(const QByteArray& enciphered, const QByteArray& passPhrase) {
    const auto ctx = cipherContext(passPhrase);
    // Signed on purpose: an empty input gives 0 - 16 - 32 = -48, which the minimum of one block
    // rejects.
    const qsizetype bodyBytes = enciphered.size() - kHeaderBytes - kTagBytes;
    if (!ctx || bodyBytes < kBlock || bodyBytes % kBlock != 0 || !enciphered.startsWith(kMagic))
        return std::nullopt;
    const QByteArray authenticated = enciphered.left(kHeaderBytes + bodyBytes);
    const QByteArray tag = authenticationTag(passPhrase, authenticated);
    if (!memeql_sec(u8(tag), u8(enciphered) + authenticated.size(), kTagBytes))
        return std::nullopt;

    QByteArray chain = enciphered.mid(kMagic.size(), kBlock);
    const QByteArray body = enciphered.mid(kHeaderBytes, bodyBytes);
    QByteArray padded(bodyBytes, '\0');
    cbc_decrypt(&*ctx, blowfishDecrypt, kBlock, u8(chain), body.size(), u8(padded), u8(body));

    const auto padding = static_cast<unsigned char>(padded.back());
    // The upper limit also keeps the loop below from starting before the first byte, as the body
    // has at least one block.
    if (padding == 0 || padding > kBlock)
        return std::nullopt;
    for (qsizetype i = padded.size() - padding; i < padded.size(); ++i)
        if (static_cast<unsigned char>(padded[i]) != padding)
            return std::nullopt;
    padded.chop(padding);
    return padded;
}

}  // namespace cipher

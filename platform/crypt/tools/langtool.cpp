// Build tool: enciphers a plain language file with the build's pass phrase, or deciphers one to check it.
//   movalo-langtool <plain.ini> <enciphered.ini>
//   movalo-langtool --decipher <enciphered.ini> <plain.ini>

#include "platform/crypt/LanguageCipher.h"
#include "platform/win/AtomicFile.h"

#include "movalo_config.h"

#include <QFile>

#include <cstdio>

namespace {

const QByteArray kPassPhrase(MOVALO_LANGUAGE_PASSPHRASE);

int fail(const char* what, const QString& path) {
    std::fprintf(stderr, "movalo-langtool: %s: %s\n", what, qPrintable(path));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const bool decipher = argc == 4 && QByteArray(argv[1]) == "--decipher";
    if (argc != 3 && !decipher) {
        std::fprintf(stderr, "usage: movalo-langtool [--decipher] <input> <output>\n");
        return 2;
    }
    const QString input = QFile::decodeName(argv[argc - 2]);
    const QString output = QFile::decodeName(argv[argc - 1]);
    if (!cipher::isUsablePassPhrase(kPassPhrase))
        return fail("the pass phrase of the build is not usable", input);

    QFile in(input);
    if (!in.open(QIODevice::ReadOnly))
        return fail("cannot read", input);
    // Devices and pipes report no size: read one byte past the limit to tell.
    const QByteArray bytes = in.read(cipher::kMaxLanguageFileBytes + 1);
    if (bytes.size() > cipher::kMaxLanguageFileBytes)
        return fail("is larger than a language file can be", input);
    const auto result = decipher ? cipher::decipher(bytes, kPassPhrase) : cipher::encipher(bytes, kPassPhrase);
    if (!result)
        return fail("does not decipher", input);

    if (!win::writeFileAtomically(output, *result))
        return fail("cannot write", output);
    return 0;
}

// Fuzzes the INI reader and writer: any bytes parse, write back unchanged, and take a new value.

#include "platform/win/IniFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    win::IniDocument doc = win::IniDocument::parse(bytes);
    if (doc.toBytes() != bytes)
        __builtin_trap();
    (void)doc.value(QStringLiteral("Toolbar Items"), QStringLiteral("New"));
    (void)doc.value(QString(), QString());

    const QString section = QStringLiteral("Fuzz Section");
    const QString key = QStringLiteral("Key");
    const QString value = QStringLiteral("new value");
    doc.setValue(section, key, value);
    if (win::IniDocument::parse(doc.toBytes()).value(section, key) != value)
        __builtin_trap();
    return 0;
}

#pragma once
// Reads and writes INI files with the profile-string rules the programs' settings and language files rely on.

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace win {

// One INI text held as its raw lines, so that writing a value keeps every other line byte for byte.
// Sections and keys match without regard to letter case; the first occurrence wins.
class IniDocument {
public:
    static IniDocument parse(const QByteArray& bytes);

    // The trimmed value with one pair of enclosing quotes removed; nothing when the section or key is missing.
    std::optional<QString> value(const QString& section, const QString& key) const;
    // Replaces the key's line in place, or adds the key after the last key of its section,
    // or adds the section at the end. False, and nothing changes, when the section, key or value holds a line
    // break, which would make lines of its own.
    bool setValue(const QString& section, const QString& key, const QString& value);
    QByteArray toBytes() const;

private:
    struct Line {
        QByteArray text;       // without its line end
        QByteArray ending;     // "\r\n", "\n", "\r" or "" for an unterminated last line
    };
    struct Location {
        int sectionLine = -1;  // header line of the section's first occurrence
        int lastKeyLine = -1;  // last line with '=' in that section
        int keyLine = -1;      // first line of the key
    };
    Location locate(const QString& section, const QString& key) const;
    QByteArray newLineEnding() const;

    std::vector<Line> lines_;
};

// The value of one key, or the default when the file, section or key is missing. Never fails.
QString readProfileString(const QString& filePath, const QString& section, const QString& key,
                          const QString& defaultValue);

// The INI text of a file, empty for a missing file; nothing when the file exists but cannot be read (no plain
// file, no permission, too large for an INI file of ours).
std::optional<IniDocument> loadIniDocument(const QString& filePath);
// Replaces the file atomically with the document; false when it cannot be written.
bool saveIniDocument(const QString& filePath, const IniDocument& doc);

// Writes one value, creating the file, section and key as needed, and replaces the file atomically.
// False when the file cannot be read or written (a read-only file is left as it is), or the value is refused.
bool writeProfileString(const QString& filePath, const QString& section, const QString& key,
                        const QString& value);

}  // namespace win

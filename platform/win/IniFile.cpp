/*
 * Splits INI bytes into raw lines with their line ends, decodes those lines only while searching,
 * and puts changes back into the same list. A read goes from the file's bytes through parse to
 * value; a write loads, sets and saves, stopping at the first step that fails. Both find their
 * line through locate, so a read and a write of one key settle on the same line.
 */
#include "platform/win/IniFile.h"

#include "platform/win/AtomicFile.h"
#include "platform/win/TextDecoding.h"

#include <QFile>
#include <QFileInfo>

namespace win {
namespace {

constexpr qint64 kMaxIniBytes = 16 * 1024 * 1024;  // larger files are not INI files of ours
const QByteArray kUtf8Bom("\xEF\xBB\xBF");
const QByteArray kNewFileLineEnding("\r\n");

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QString trimBlanks(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    return text.mid(begin, end - begin).toString();
}

QString unquote(const QString& value) {
    // Needs two characters, or a lone quote would count as both ends of a pair.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The section name of a header line, or nothing for any other line.
std::optional<QString> sectionName(const QString& line) {
    const QString trimmed = trimBlanks(line);
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    // Text after the bracket is ignored: "[ Main ] ; x" has it at 7, so mid(1, 6) trims to "Main".
    // Without a bracket, the rest of the line is the name.
    qsizetype close = trimmed.indexOf(u']');
    if (close < 0)
        close = trimmed.size();
    return trimBlanks(QStringView(trimmed).mid(1, close - 1));
}

struct KeyLine {
    QString key;
    QString value;
};

// Splits at the first '=', so "a=b=c" gives "a" and "b=c". Trimming comes before unquoting, which
// keeps blanks inside the quotes.
std::optional<KeyLine> keyLine(const QString& line) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    return KeyLine{trimBlanks(QStringView(line).left(equals)),
                   unquote(trimBlanks(QStringView(line).mid(equals + 1)))};
}

std::optional<QByteArray> readSmallFile(const QString& filePath) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxIniBytes)
        return std::nullopt;
    // Asks for one byte past the limit, so that a file that grew after the size check is still
    // noticed.
    QByteArray bytes = file.read(kMaxIniBytes + 1);
    if (bytes.size() > kMaxIniBytes)
        return std::nullopt;
    return bytes;
}

}  // namespace

// Cuts "a\r\n\nb" into "a" with "\r\n", "" with "\n" and "b" with no ending. Only the last line
// can lack an ending, and joining all texts and endings gives the input back.
IniDocument IniDocument::parse(const QByteArray& bytes) {
    IniDocument doc;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
        Line line{bytes.mid(start, end - start), {}};
        if (end < bytes.size()) {
            const bool crlf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
            line.ending = bytes.mid(end, crlf ? 2 : 1);
        }
        doc.lines_.push_back(std::move(line));
        start = end + doc.lines_.back().ending.size();
    }
    return doc;
}

IniDocument::Location IniDocument::locate(const QString& section, const QString& key) const {
    Location where;
    bool inSection = false;
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        QByteArray raw = lines_[i].text;
        // The mark would stand before the '[' and hide a header on the first line. It is cut from
        // a copy, so the stored line keeps it.
        if (i == 0 && raw.startsWith(kUtf8Bom))
            raw.remove(0, kUtf8Bom.size());
        const QString line = decodeLine(raw);
        if (const auto name = sectionName(line)) {
            if (inSection)
                break;  // only the first occurrence of a section counts
            inSection = sameName(*name, section);
            if (inSection)
                where.sectionLine = i;
            continue;
        }
        if (!inSection)
            continue;
        if (const auto entry = keyLine(line)) {
            where.lastKeyLine = i;
            // Keeps the first match but scans on, because lastKeyLine must reach the section's
            // end.
            if (where.keyLine < 0 && sameName(entry->key, key))
                where.keyLine = i;
        }
    }
    return where;
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const {
    const Location where = locate(section, key);
    if (where.keyLine < 0)
        return std::nullopt;
    // A key line always follows its section's header, so it never carries the byte order mark.
    return keyLine(decodeLine(lines_[where.keyLine].text))->value;
}

QByteArray IniDocument::newLineEnding() const {
    for (const Line& line : lines_)
        if (!line.ending.isEmpty())
            return line.ending;
    return kNewFileLineEnding;
}

bool IniDocument::setValue(const QString& section, const QString& key, const QString& value) {
    const auto breaksLine = [](const QString& text) { return text.contains(u'\n') || text.contains(u'\r'); };
    if (breaksLine(section) || breaksLine(key) || breaksLine(value))
        return false;
    // UTF-8 even among Windows-1252 lines: decodeLine chooses line by line, so both can stand in
    // one file.
    const QByteArray entry = (key + u'=' + value).toUtf8();
    const QByteArray ending = newLineEnding();
    const Location where = locate(section, key);
    if (where.keyLine >= 0) {
        lines_[where.keyLine].text = entry;
        return true;
    }
    if (where.sectionLine >= 0) {
        // A section without keys has lastKeyLine -1, so the header wins. With the header at 4 and
        // the last key at 7, the entry goes in at 8, ahead of blank lines that close the section.
        const int after = std::max(where.sectionLine, where.lastKeyLine);
        // An unterminated last line would otherwise run together with the new entry.
        if (lines_[after].ending.isEmpty())
            lines_[after].ending = ending;
        lines_.insert(lines_.begin() + after + 1, Line{entry, ending});
        return true;
    }
    if (!lines_.empty()) {
        if (lines_.back().ending.isEmpty())
            lines_.back().ending = ending;
        if (!lines_.back().text.trimmed().isEmpty())
            lines_.push_back(Line{{}, ending});  // a blank line between sections
    }
    lines_.push_back(Line{(u'[' + section + u']').toUtf8(), ending});
    lines_.push_back(Line{entry, ending});
    return true;
}

QByteArray IniDocument::toBytes() const {
    QByteArray bytes;
    for (const Line& line : lines_)
        bytes += line.text + line.ending;
    return bytes;
}

QString readProfileString(const QString& filePath, const QString& section, const QString& key,
                          const QString& defaultValue) {
    const auto bytes = readSmallFile(filePath);
    if (!bytes)
        return defaultValue;
    return IniDocument::parse(*bytes).value(section, key).value_or(defaultValue);
}

std::optional<IniDocument> loadIniDocument(const QString& filePath) {
    const QFileInfo info(filePath);
    // exists() follows links, so a link to a missing file looks absent too; it must fail below
    // rather than pass for an empty document.
    if (!info.exists() && !info.isSymLink())
        return IniDocument{};
    if (!info.isFile())
        return std::nullopt;
    const auto bytes = readSmallFile(filePath);
    if (!bytes)
        return std::nullopt;
    return IniDocument::parse(*bytes);
}

bool saveIniDocument(const QString& filePath, const IniDocument& doc) {
    return writeFileAtomically(filePath, doc.toBytes());
}

bool writeProfileString(const QString& filePath, const QString& section, const QString& key,
                        const QString& value) {
    auto doc = loadIniDocument(filePath);
    // The order matters: a file that could not be read is never overwritten.
    return doc && doc->setValue(section, key, value) && saveIniDocument(filePath, *doc);
}

}  // namespace win

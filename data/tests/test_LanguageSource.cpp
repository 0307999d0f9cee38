// Every text the windows read from the language file, where the code names its section and key, is in our
// English source: found by reading the program's sources as a person would grep them.
#include "platform/win/IniFile.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

// A text as the code writes it: "x", QStringLiteral("x"), QString::fromLatin1("x") or QString::fromUtf8("x").
const QString kLiteral =
    QStringLiteral(R"re((?:QStringLiteral\(\s*|QString::fromLatin1\(\s*|QString::fromUtf8\(\s*)?"([^"\\]*)"\)?)re");
// A section: a constant named kSomething, or a literal.
const QString kSection = QStringLiteral(R"re((?:(?:movalo::)?(k[A-Z]\w*)|)re") + kLiteral + QStringLiteral(")");
// Not a member call (label->text(...)) and not part of a longer name.
const QString kFree = QStringLiteral(R"re((?<![\w.>:]))re");

// Folders with a build of their own that hold no window: the content generators, benchmarks and fuzz targets.
const char* const kNotProgram[] = {"data", "bench", "fuzz"};

struct Read {
    QString section;
    QString key;
    QString file;
};

QString sourceDir() { return qEnvironmentVariable("MOVALO_SOURCE_DIR"); }

QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The program's folders: every top folder the build goes into (it has a CMakeLists.txt) but those without windows,
// so that a folder added or moved is read too.
QStringList programFolders()
{
    QStringList folders;
    const QDir root(sourceDir());
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFileInfo::exists(root.filePath(folder + "/CMakeLists.txt"))
            && std::none_of(std::begin(kNotProgram), std::end(kNotProgram),
                            [&](const char* other) { return folder == QLatin1String(other); }))
            folders << folder;
    return folders;
}

// The program's source files, without the tests.
QStringList sourceFiles()
{
    QStringList files;
    for (const QString& folder : programFolders()) {
        QDirIterator it(sourceDir() + '/' + folder, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.contains("/tests/"))
                files << path;
        }
    }
    return files;
}

// The constants kName = "text" of a source; a name given two different texts means nothing.
void addConstants(const QString& source, QHash<QString, QString>& into)
{
    static const QRegularExpression constant(QStringLiteral(R"re(\b(k[A-Z]\w*)\s*(?:\[\])?\s*=\s*)re") + kLiteral);
    for (auto it = constant.globalMatch(source); it.hasNext();) {
        const auto m = it.next();
        const QString name = m.captured(1);
        into[name] = into.contains(name) && into[name] != m.captured(2) ? QString() : m.captured(2);
    }
}

QList<Read> readsIn(const QString& path, const QString& source, const QHash<QString, QString>& shared)
{
    QHash<QString, QString> constants = shared;
    addConstants(source, constants);
    const auto sectionOf = [&](const QRegularExpressionMatch& m, int at) {
        return m.captured(at).isEmpty() ? m.captured(at + 1) : constants.value(m.captured(at));
    };
    QList<Read> reads;
    const auto add = [&](const QString& section, const QString& key) {
        // Keys made with a number (%1) are read in loops; their section is checked by the windows' own tests.
        if (!section.isEmpty() && !key.contains('%'))
            reads.append({section, key, path.mid(sourceDir().size() + 1)});
    };
    // The two small programs read their one section through their own LangText(key, default).
    if (path.contains("/gifwizard/") || path.contains("/gifviewer/")) {
        static const QRegularExpression small(kFree + QStringLiteral(R"re(LangText\(\s*)re") + kLiteral);
        for (auto it = small.globalMatch(source); it.hasNext();)
            add(QStringLiteral("Mvlaexpress"), it.next().captured(1));
    } else {
        static const QRegularExpression text(kFree + QStringLiteral(R"re((?:movalo::)?(?:Caption|LangText)\(\s*)re") +
                                             kSection + QStringLiteral(R"re(\s*,\s*)re") + kLiteral);
        for (auto it = text.globalMatch(source); it.hasNext();) {
            const auto m = it.next();
            add(sectionOf(m, 1), m.captured(3));
        }
    }
    static const QRegularExpression message(kFree + QStringLiteral(R"re((?:movalo::)?Message\(\s*)re") + kLiteral);
    for (auto it = message.globalMatch(source); it.hasNext();)
        add(QStringLiteral("Error Messages"), it.next().captured(1));
    // A helper of the file that reads one section by the key it is given: text(key, english) and the like.
    static const QRegularExpression helper(
        QStringLiteral(R"re((\w+)\s*(?:=\s*\[[^\]]*\]\s*)?\(\s*)re"
                       R"re((?:const char\s*\*|const QString\s*&)\s*key\b[^)]*\)\s*)re"
                       R"re((?:const\s*)?\{\s*return\s+(?:movalo::)?(?:Caption|LangText)\(\s*)re") +
        kSection + QStringLiteral(R"re(\s*,)re"));
    for (auto it = helper.globalMatch(source); it.hasNext();) {
        const auto m = it.next();
        const QString section = sectionOf(m, 2);
        const QRegularExpression call(kFree + QRegularExpression::escape(m.captured(1)) +
                                      QStringLiteral(R"re(\(\s*)re") + kLiteral);
        for (auto c = call.globalMatch(source); c.hasNext();)
            add(section, c.next().captured(1));
    }
    return reads;
}

} // namespace

TEST(LanguageSource, HasEveryTextTheWindowsRead)
{
    ASSERT_FALSE(sourceDir().isEmpty());
    const auto english = win::loadIniDocument(sourceDir() + "/data/sources/languages/English - UK.ini");
    ASSERT_TRUE(english.has_value());

    const QStringList files = sourceFiles();
    QHash<QString, QString> shared;
    for (const QString& path : files)
        if (path.endsWith(".h"))
            addConstants(readText(path), shared);
    QList<Read> reads;
    for (const QString& path : files)
        reads += readsIn(path, readText(path), shared);

    // The scan must see the windows' reads, or a broken pattern would pass unnoticed.
    QSet<QString> seen;
    for (const Read& r : reads) {
        seen.insert(r.section + '/' + r.key);
        EXPECT_TRUE(english->value(r.section, r.key).has_value())
            << "[" << r.section.toStdString() << "] " << r.key.toStdString() << " read in " << r.file.toStdString();
    }
    EXPECT_GT(seen.size(), 150);
    for (const char* known : {"Mvlaexpress/BtnOpen", "Error Messages/NoCamera", "FileDlg/NoPreview",
                              "WebCamWindow/CaptureInfo", "SimpleOptionsDlg/chkBtnWebCam", "ScanDlg/SettingsMore",
                              "WelcomeDlg/BtnSimple"})
        EXPECT_TRUE(seen.contains(QLatin1String(known))) << known;
}

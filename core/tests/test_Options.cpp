/*
 * Checks how option values are converted to and from text, and how the whole record is loaded and
 * saved. The INI file always holds the switch HKCU, which says whether the other options live in
 * the per-user store or in that INI file. SetDefaultOptions has to run before LoadOptions, because
 * a missing or unusable entry takes its value from DefaultOptions; SaveOptions then writes the
 * global Options to the chosen store. Further tests cover files that cannot be read or written,
 * which are reported once and not at every attempt, and saves that change nothing. The last test
 * checks the readable listing of a record.
 */
#include "core/Options.h"

#include "ServicesFixture.h"
#include "core/AppState.h"
#include "platform/win/UserRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <sys/stat.h>
#include <unistd.h>

using namespace movalo;

namespace {

TEST(OptionsText, BooleansReadAsWordsInAnyCaseOrAsNumbers) {
    // Spaces around the text are ignored and any number other than zero is true. Other words, even
    // "yes", give no value rather than false, so that a caller can tell a bad entry from a real
    // False.
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {"True", true}, {"FALSE", false}, {"true", true}, {" false ", false}, {"0", false}, {"-1", true},
        {"2.5", true},  {"0.0", false},   {"abc", std::nullopt}, {"", std::nullopt}, {"yes", std::nullopt}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseBoolean(text), expected) << text;
    EXPECT_EQ(BooleanText(true), "True");
    EXPECT_EQ(BooleanText(false), "False");
}

TEST(OptionsText, IntegersRoundHalfToEvenAndMustFitTheirWidth) {
    constexpr std::int64_t kMin16 = -32768, kMax16 = 32767;
    // The range is checked after rounding: 32767.5 rounds to the even 32768 and is refused.
    // Exponents and trailing letters are refused too, so "1e3" is not 1000.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"300", 300}, {"-1", -1}, {" 12 ", 12}, {"+7", 7}, {"2.5", 2}, {"3.5", 4}, {"-2.5", -2},
        {"32767", 32767}, {"32767.5", std::nullopt}, {"70000", std::nullopt}, {"-32769", std::nullopt},
        {"abc", std::nullopt}, {"", std::nullopt}, {"1e3", std::nullopt}, {"12abc", std::nullopt}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseInteger(text, kMin16, kMax16), expected) << text;
    // 32-bit fields: the rounding stops at the limits of int, which must not let a larger number through.
    constexpr std::int64_t kMin32 = -2147483648LL, kMax32 = 2147483647;
    // 2147483647.4 rounds down to the limit and is still accepted, while 2147483648 is one too
    // many.
    const std::pair<const char*, std::optional<std::int64_t>> wide[] = {
        {"2147483647", kMax32}, {"-2147483648", kMin32}, {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt}, {"2147483647.4", kMax32}, {"99999999999", std::nullopt}};
    for (const auto& [text, expected] : wide)
        EXPECT_EQ(ParseInteger(text, kMin32, kMax32), expected) << text;
}

TEST(OptionsText, PrinterModeNames) {
    EXPECT_EQ(PrinterModeName(1), "Show Always");
    EXPECT_EQ(PrinterModeName(2), "Hide For A While");
    EXPECT_EQ(PrinterModeName(3), "Hide Always");
    // A mode outside 1 to 3 has no name and gives empty text.
    EXPECT_EQ(PrinterModeName(0), "");
    EXPECT_EQ(PrinterModeName(4), "");
}

class OptionsStorage : public ServicesFixture {
protected:
    QString ini() const { return OptionsIniPath(); }
    // The default "<missing>" lets a test tell an absent key from one stored with empty text.
    static QString registryValue(const QString& section, const QString& key) {
        return win::UserRegistry().get(kRegistryAppKey + "\\" + section, key, "<missing>");
    }
    static void setRegistryValue(const QString& section, const QString& key, const QString& value) {
        win::UserRegistry().set(kRegistryAppKey + "\\" + section, key, value);
    }
    // Copies DefaultOptions as it is at the time of the call, so a default that a test has altered
    // is expected too. Only the storage switch is set apart, since it depends on the INI file.
    static AppOptions defaultsStoredIn(bool perUser) {
        AppOptions expected = DefaultOptions;
        expected.PerUserSettings = perUser;
        return expected;
    }
};

TEST_F(OptionsStorage, FreshInstallUsesThePerUserStoreAndTheFirstSaveFillsIt) {
    SetDefaultOptions();
    LoadOptions();
    EXPECT_EQ(Options, defaultsStoredIn(true));
    EXPECT_EQ(State.CurrentFrameSpeed, 50);

    SaveOptions();
    // With the per-user store chosen, the INI file gets nothing but the switch.
    EXPECT_EQ(bytesOf(ini()), "[User Settings]\r\nHKCU=True\r\n");
    QSettings store(win::UserRegistry::defaultStoreFilePath(), QSettings::IniFormat);
    store.beginGroup("Tavlo Software/Movalo!");
    // The 12 toolbar items and 15 other options. The switch is not among them, as the last check
    // of this test confirms.
    EXPECT_EQ(store.allKeys().size(), 27);
    EXPECT_EQ(registryValue("Toolbar Items", "Options"), "False");
    EXPECT_EQ(registryValue("Play Options", "FrameSpeed"), "50");
    EXPECT_EQ(registryValue("Paths", "Save"), "MY DOCS");
    EXPECT_EQ(registryValue("User Settings", "HKCU"), "<missing>");
}

TEST_F(OptionsStorage, AllUsersIniIsWrittenInTheListedOrder) {
    writeBytes(ini(), "[User Settings]\r\nHKCU=False\r\n");
    SetDefaultOptions();
    // The INI file holds no printer, so the load must take this altered default. It has to be set
    // after SetDefaultOptions, which fills the record, and before LoadOptions, which reads it.
    DefaultOptions.SelectedPrinter = "Office Printer";
    LoadOptions();
    EXPECT_EQ(Options, defaultsStoredIn(false));

    SaveOptions();
    EXPECT_EQ(bytesOf(ini()),
              "[User Settings]\r\nHKCU=False\r\n\r\n"
              "[Toolbar Items]\r\nAddFrame=True\r\nExit=True\r\nNew=True\r\nOpen=True\r\nOptions=False\r\n"
              "Play=True\r\nRemoveFrame=True\r\nSave=True\r\nSounds=False\r\nTween=True\r\nUndo=True\r\n"
              "Webcam=False\r\n\r\n"
              "[IWBString]\r\nEnabled=False\r\n\r\n"
              "[Drawing Items]\r\nScanner=False\r\n\r\n"
              "[Languages]\r\nLanguage=English - UK\r\n\r\n"
              "[Paths]\r\nSave=MY DOCS\r\nTemp=TEMP\r\n\r\n"
              "[Play Options]\r\nFrameSpeed=50\r\nLoopCount=0\r\nLooping=True\r\n\r\n"
              "[Printer]\r\nMode=3\r\nSelected=Office Printer\r\nTimeOut=3\r\n\r\n"
              "[Webcam]\r\nDriver=\r\n\r\n"
              "[Dialogs]\r\nWindowsStyle=False\r\n\r\n"
              "[Simple Filmstrip]\r\nMaxFrames=6\r\n\r\n"
              "[Simple Toolbar]\r\nOpenSave=True\r\n");
    // Neither loading nor saving may create the per-user store when the INI file is in use.
    EXPECT_FALSE(QFile::exists(win::UserRegistry::defaultStoreFilePath()));
}

TEST_F(OptionsStorage, UnconvertibleValuesTakeTheirDefaultsAndLoadingGoesOn) {
    // Each entry is judged alone. 300, 70000, "maybe" and "abc" are refused and leave the defaults
    // 50, 0, True and 3. "-1" turns Options on against its default False, 2.5 rounds to 2, and the
    // quotes keep the spaces around the printer's name. MaxFrames accepts -1 as it stands.
    writeBytes(ini(),
               "[User Settings]\r\nHKCU=0\r\n"
               "[Play Options]\r\nFrameSpeed=300\r\nLoopCount=70000\r\nLooping=0\r\n"
               "[Toolbar Items]\r\nNew=FALSE\r\nOpen=maybe\r\nOptions=-1\r\n"
               "[Printer]\r\nMode=abc\r\nTimeOut=2.5\r\nSelected=\"  Lab printer  \"\r\n"
               "[Simple Filmstrip]\r\nMaxFrames=-1\r\n");
    SetDefaultOptions();
    LoadOptions();
    EXPECT_FALSE(Options.PerUserSettings);
    EXPECT_EQ(Options.FrameSpeed, 50);
    EXPECT_EQ(Options.LoopCount, 0);
    EXPECT_FALSE(Options.Looping);
    EXPECT_FALSE(Options.ShowNew);
    EXPECT_TRUE(Options.ShowOpen);
    EXPECT_TRUE(Options.ShowOptions);
    EXPECT_EQ(Options.PrinterMode, 3);
    EXPECT_EQ(Options.PrinterTimeOut, 2);
    EXPECT_EQ(Options.SelectedPrinter, "  Lab printer  ");
    EXPECT_EQ(Options.SimpleMaxFrames, -1);

    // A negative speed is refused and gives the default, unlike the 150 below, which is accepted
    // and then held at 100.
    writeBytes(ini(), "[User Settings]\r\nHKCU=False\r\n[Play Options]\r\nFrameSpeed=-1\r\n");
    LoadOptions();
    EXPECT_EQ(Options.FrameSpeed, 50);
    // A speed past the players' range is held at its end.
    writeBytes(ini(), "[User Settings]\r\nHKCU=False\r\n[Play Options]\r\nFrameSpeed=150\r\n");
    LoadOptions();
    EXPECT_EQ(Options.FrameSpeed, 100);
    EXPECT_EQ(State.CurrentFrameSpeed, 100);
}

TEST_F(OptionsStorage, SwitchingStoresLeavesTheOldOneUntouched) {
    SetDefaultOptions();
    LoadOptions();
    Options.WebcamDriver = "Cam A";
    SaveOptions();

    Options.PerUserSettings = false;
    Options.WebcamDriver = "Cam B";
    SaveOptions();
    EXPECT_EQ(registryValue("Webcam", "Driver"), "Cam A");

    // Clears the record, so that the values checked next can only come from the file.
    Options = {};
    LoadOptions();
    EXPECT_FALSE(Options.PerUserSettings);
    EXPECT_EQ(Options.WebcamDriver, "Cam B");

    Options.PerUserSettings = true;
    SaveOptions();
    // The INI file now says True but still holds the options saved there earlier. They stay in it
    // unused, and the load that follows must neither read nor alter them.
    const QByteArray iniBefore = bytesOf(ini());
    LoadOptions();
    EXPECT_TRUE(Options.PerUserSettings);
    EXPECT_EQ(Options.WebcamDriver, "Cam B");
    EXPECT_EQ(bytesOf(ini()), iniBefore);
    EXPECT_NE(iniBefore.indexOf("Driver=Cam B"), -1);
}

TEST_F(OptionsStorage, TheStorageSwitchIsNeverTakenFromThePerUserStore) {
    // Contradicts the default on purpose. The printer mode set beside it differs from its default
    // 3, which shows that this store really was read.
    setRegistryValue("User Settings", "HKCU", "False");
    setRegistryValue("Printer", "Mode", "1");
    SetDefaultOptions();
    LoadOptions();
    EXPECT_TRUE(Options.PerUserSettings);
    EXPECT_EQ(Options.PrinterMode, 1);
}

TEST_F(OptionsStorage, AReadOnlyIniIsReportedOnceAndPerUserSettingsStillSave) {
    const QByteArray before = "[User Settings]\r\nHKCU=True\r\n; kept\r\n";
    writeBytes(ini(), before);
    ASSERT_TRUE(QFile::setPermissions(ini(), QFile::ReadOwner));
    SetDefaultOptions();
    LoadOptions();
    EXPECT_TRUE(messages().isEmpty());
    // This choice would have to be written into the INI file, so both saves fail, yet only one
    // message may appear.
    Options.PerUserSettings = false;
    Options.Language = "Deutsch";
    SaveOptions();
    SaveOptions();
    EXPECT_EQ(bytesOf(ini()), before);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(ini()));

    // The switch again matches the True already in the file. The INI file needs no change, so its
    // being read-only no longer stands in the way.
    Options.PerUserSettings = true;
    SaveOptions();
    EXPECT_EQ(registryValue("Languages", "Language"), "Deutsch");
    EXPECT_EQ(bytesOf(ini()), before);
    EXPECT_EQ(messages().size(), 1);
}

// A folder where a settings file should be: loading says so once and goes on with the defaults; a change that
// cannot be saved is reported once.
TEST_F(OptionsStorage, AFolderInPlaceOfASettingsFileIsReportedOnce) {
    // Makes a folder with the name of the INI file, which can then be neither read nor replaced as
    // a file.
    ASSERT_TRUE(QDir().mkpath(ini()));
    SetDefaultOptions();
    LoadOptions();
    LoadOptions();
    EXPECT_EQ(Options, defaultsStoredIn(true));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains("could not read")) << messages()[0].toStdString();

    // The second settings file is now blocked as well. It brings a message of its own, while the
    // INI file is not reported again.
    ASSERT_TRUE(QDir().mkpath(win::UserRegistry::defaultStoreFilePath()));
    LoadOptions();
    ASSERT_EQ(messages().size(), 2);
    Options.Language = "Deutsch";
    SaveOptions();
    SaveOptions();
    ASSERT_EQ(messages().size(), 3);
    EXPECT_TRUE(messages()[2].contains("could not save")) << messages()[2].toStdString();
    EXPECT_TRUE(messages()[2].contains(win::UserRegistry::defaultStoreFilePath()));
}

TEST_F(OptionsStorage, AnUnreadableSettingsFileIsReported) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads files whatever their mode";
    writeBytes(ini(), "[User Settings]\r\nHKCU=False\r\n");
    ASSERT_TRUE(QFile::setPermissions(ini(), {}));
    SetDefaultOptions();
    LoadOptions();
    // The file says False, but as it cannot be read the default applies and the per-user store is
    // used.
    EXPECT_TRUE(Options.PerUserSettings);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(ini()));
}

// Each file is written once per save, and not at all when nothing changed.
TEST_F(OptionsStorage, AnUnchangedRecordRewritesNoFile) {
    for (const bool perUser : {true, false}) {
        SCOPED_TRACE(perUser);
        writeBytes(ini(), perUser ? "[User Settings]\r\nHKCU=True\r\n" : "[User Settings]\r\nHKCU=False\r\n");
        SetDefaultOptions();
        LoadOptions();
        // The first save completes the store with all options, so the comparison may start only
        // after it.
        SaveOptions();
        const QString file = perUser ? win::UserRegistry::defaultStoreFilePath() : ini();
        // A save that writes puts a new file in place of the old one, so the inode number changes,
        // whereas comparing contents would not reveal a rewrite with the same text.
        const auto inode = [](const QString& path) {
            struct stat info {};
            return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
        };
        const auto first = inode(file), iniFirst = inode(ini());
        LoadOptions();
        SaveOptions();
        EXPECT_EQ(inode(file), first);
        EXPECT_EQ(inode(ini()), iniFirst);
        Options.LoopCount = 9;
        Options.Language = "Deutsch";
        SaveOptions();
        // A real change must still be written, otherwise a save that never wrote anything would
        // pass the checks above.
        EXPECT_NE(inode(file), first);
        LoadOptions();
        EXPECT_EQ(Options.LoopCount, 9);
        EXPECT_EQ(Options.Language, "Deutsch");
    }
    EXPECT_TRUE(messages().isEmpty());
}

TEST(OptionsDump, ListsTheFieldsInItsOrder) {
    AppOptions o;
    o.SelectedPrinter = "P1";
    o.PrinterMode = 2;
    const QString text = OptionsDumpText(o);
    EXPECT_TRUE(text.startsWith("'Add Frame' visible: \tTrue\r\n'Exit' visible: \tTrue\r\nFrame speed: \t50\r\n"));
    EXPECT_NE(text.indexOf("Printer mode: \tHide For A While\r\nSelected printer: \tP1\r\nPrinter timeout: \t3\r\n"), -1);
    EXPECT_TRUE(text.endsWith("'Webcam' visible: \tFalse\r\nWindows Save Dialogues: \tFalse\r\n"
                              "\r\nSimple Mode Extras:\r\n------ ---- -------\r\n"
                              "Maximum Frames: \t6\r\n'Open & Save' visible: \tTrue\r\n"));
    // 25 lines for the main list, 3 for the blank line, heading and underline of the simple mode
    // part, and 2 for its entries: 30 line ends in all.
    EXPECT_EQ(text.count("\r\n"), 25 + 3 + 2);
}

}  // namespace

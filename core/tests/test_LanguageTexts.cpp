/*
 * Checks how an enciphered language file becomes the plain Language.ini that captions and messages
 * are read from. The fixture enciphers two small languages into the program's Languages folder;
 * DecryptLanguage deciphers one of them, and Caption, Message and LangText then read the result.
 * LanguageIniPath decides which copy is used, the user's own or the one in the program folder. A
 * source that cannot be deciphered must leave the current texts in place.
 */
#include "core/LanguageTexts.h"

#include "ServicesFixture.h"
#include "core/Options.h"
#include "platform/crypt/LanguageCipher.h"

#include "movalo_config.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

using namespace movalo;

namespace {

const QByteArray kPassPhrase(MOVALO_LANGUAGE_PASSPHRASE);
const QByteArray kEnglish = "[WelcomeDlg]\r\nBtnHelp=Help\r\nEmpty=\r\n[Error Messages]\r\nSaveError=Could not save.\r\n";
const QByteArray kOther = "[WelcomeDlg]\r\nBtnHelp=Hilfe\r\n";

class LanguageTexts : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        QDir(programFile("")).mkdir("Languages");
        writeBytes(LanguageSourcePath("English - UK"), *cipher::encipher(kEnglish, kPassPhrase));
        writeBytes(LanguageSourcePath("Deutsch"), *cipher::encipher(kOther, kPassPhrase));
    }
};

TEST_F(LanguageTexts, DeciphersTheChosenLanguageAndSwitchesTexts) {
    DecryptLanguage("");
    EXPECT_EQ(bytesOf(LanguageIniPath()), kEnglish);
    EXPECT_EQ(Caption("WelcomeDlg", "BtnHelp"), "Help");

    Options.Language = "Deutsch";
    DecryptLanguage("");
    EXPECT_EQ(Caption("WelcomeDlg", "BtnHelp"), "Hilfe");

    // A path that is given wins over Options.Language, which still says Deutsch here.
    DecryptLanguage(LanguageSourcePath("English - UK"));
    EXPECT_EQ(Caption("WelcomeDlg", "BtnHelp"), "Help");
}

TEST_F(LanguageTexts, EveryFailureLeavesLanguageIniAsItWas) {
    const QByteArray previous = "[WelcomeDlg]\r\nBtnHelp=Previous\r\n";
    writeBytes(LanguageIniPath(), previous);
    QByteArray flipped = bytesOf(LanguageSourcePath("Deutsch"));
    // Changes a single bit, which must be enough for the whole file to be rejected.
    flipped[20] = static_cast<char>(flipped[20] ^ 0x40);
    writeBytes(programFile("Languages/flipped.ini"), flipped);
    writeBytes(programFile("Languages/truncated.ini"), bytesOf(LanguageSourcePath("Deutsch")).chopped(5));
    // Enciphered correctly but with another pass phrase, so only the phrase is wrong.
    writeBytes(programFile("Languages/foreign.ini"), *cipher::encipher(kOther, "00112233445566778899aabbccddeeff"));
    writeBytes(programFile("Languages/plain.ini"), kOther);
    writeBytes(programFile("Languages/empty.ini"), *cipher::encipher("", kPassPhrase));  // no text at all

    for (const char* name : {"flipped", "truncated", "foreign", "plain", "empty", "missing"}) {
        DecryptLanguage(LanguageSourcePath(name));
        EXPECT_EQ(bytesOf(LanguageIniPath()), previous) << name;
    }
    // A language chosen by name that has no file fails in the same way as a bad path.
    Options.Language = "Klingon";
    DecryptLanguage("");
    EXPECT_EQ(bytesOf(LanguageIniPath()), previous);
}

// Once the user has a copy of their own, it is the one read and written.
TEST_F(LanguageTexts, APerUserCopyIsReadAndWrittenFirst) {
    writeBytes(programFile("Language.ini"), kEnglish);
    EXPECT_EQ(LanguageIniPath(), programFile("Language.ini"));
    ASSERT_TRUE(QDir().mkpath(configFolder() + "/movalo"));
    writeBytes(configFolder() + "/movalo/Language.ini", kOther);
    EXPECT_EQ(LanguageIniPath(), configFolder() + "/movalo/Language.ini");
    EXPECT_EQ(Caption("WelcomeDlg", "BtnHelp"), "Hilfe");
    DecryptLanguage(LanguageSourcePath("English - UK"));
    // The user's copy said "Hilfe", so reading "Help" now shows that this copy was rewritten.
    EXPECT_EQ(Caption("WelcomeDlg", "BtnHelp"), "Help");
    EXPECT_EQ(bytesOf(programFile("Language.ini")), kEnglish);
}

// An installed copy: the program folder belongs to someone else, so a language change goes to the user's folder.
TEST_F(LanguageTexts, AnUnwritableProgramFolderKeepsLanguageChangesPerUser) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into folders whatever their mode";
    writeBytes(programFile("Language.ini"), kEnglish);
    // Execute permission is kept because files in a folder cannot be opened without it:
    // Language.ini must stay readable while nothing new can be written beside it.
    ASSERT_TRUE(QFile::setPermissions(programFile(""), QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_EQ(Caption("WelcomeDlg", "BtnHelp"), "Help");
    Options.Language = "Deutsch";
    DecryptLanguage("");
    EXPECT_EQ(Caption("WelcomeDlg", "BtnHelp"), "Hilfe");
    EXPECT_EQ(LanguageIniPath(), configFolder() + "/movalo/Language.ini");
    EXPECT_EQ(bytesOf(programFile("Language.ini")), kEnglish);
    // Gives back write permission, without which the files in this folder could not be deleted
    // afterwards.
    QFile::setPermissions(programFile(""), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(LanguageTexts, AnUnchangedTextIsNotRewritten) {
    writeBytes(LanguageIniPath(), kEnglish);
    // A day back, so that a rewrite would show up as a clearly newer time.
    const QDateTime old = QDateTime::currentDateTime().addDays(-1);
    {
        // setFileTime works only on an open file.
        QFile file(LanguageIniPath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    DecryptLanguage("");
    EXPECT_EQ(QFileInfo(LanguageIniPath()).lastModified(), old);
}

TEST_F(LanguageTexts, ReadingConvention) {
    writeBytes(LanguageIniPath(), kEnglish);
    // Caption answers "xxx" when the section or key is missing, but an entry that exists with no
    // text gives an empty caption. Message looks in [Error Messages] and LangText in the named
    // section, and both return the caller's default instead.
    EXPECT_EQ(Caption("WelcomeDlg", "Missing"), "xxx");
    EXPECT_EQ(Caption("WelcomeDlg", "Empty"), "");
    EXPECT_EQ(Caption("NoSuchDlg", "BtnHelp"), "xxx");
    EXPECT_EQ(Message("SaveError", "English default"), "Could not save.");
    EXPECT_EQ(Message("OpenError", "English default"), "English default");
    EXPECT_EQ(LangText("WelcomeDlg", "Missing", "fallback"), "fallback");

    // Without any file the same rules hold, so the program still has texts to show.
    QFile::remove(LanguageIniPath());
    EXPECT_EQ(Caption("WelcomeDlg", "BtnHelp"), "xxx");
    EXPECT_EQ(Message("InternetConnection", "This requires an internet connection."),
              "This requires an internet connection.");
}

// The files the build lays into the program folder: the enciphered English is the plain one.
TEST(ShippedLanguages, EnglishDeciphersToTheLanguageIniBesideIt) {
    const QString program = qEnvironmentVariable("MOVALO_PROGRAM_DIR");
    // Without the variable the paths below would start at the root folder, so the test stops here.
    ASSERT_FALSE(program.isEmpty());
    QFile enciphered(program + "/Languages/English - UK.ini");
    QFile plain(program + "/Language.ini");
    ASSERT_TRUE(enciphered.open(QIODevice::ReadOnly));
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    EXPECT_EQ(cipher::decipher(enciphered.readAll(), kPassPhrase), plain.readAll());
}

}  // namespace

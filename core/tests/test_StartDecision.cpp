#include "core/StartDecision.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using movalo::StartAction;

class TestStartDecision : public QObject {
    Q_OBJECT
private slots:
    void decidesByCommandLine_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << "" << int(StartAction::Splash) << "";
        QTest::newRow("only quotes") << "\"\"\"\"" << int(StartAction::Splash) << "";
        QTest::newRow("quoted path with blanks") << "\"/my anims/cat.mvla\"" << int(StartAction::MainEditor)
                                                 << "/my anims/cat.mvla";
        QTest::newRow("unquoted path with blanks") << "/my anims/cat.mvla" << int(StartAction::MainEditor)
                                                   << "/my anims/cat.mvla";
        QTest::newRow("quotes inside") << "/my\" anims/c\"at.gif" << int(StartAction::MainEditor) << "/my anims/cat.gif";
        QTest::newRow("GIF in capitals") << "/a/B.GIF" << int(StartAction::MainEditor) << "/a/B.GIF";
        QTest::newRow("avi") << "/a/b.avi" << int(StartAction::MainEditor) << "/a/b.avi";
        QTest::newRow("mvla without dot") << "/a/foomvla" << int(StartAction::MainEditor) << "/a/foomvla";
        QTest::newRow("existing bmp") << "/a/b.bmp" << int(StartAction::Exit) << "/a/b.bmp";
        QTest::newRow("missing file") << "/missing/cat.mvla" << int(StartAction::Splash) << "/missing/cat.mvla";
    }
    void decidesByCommandLine()
    {
        QFETCH(QString, commandLine);
        QFETCH(int, action);
        QFETCH(QString, path);
        const auto exists = [](const QString& p) { return !p.startsWith("/missing/"); };
        const auto d = movalo::decideStart(commandLine, exists);
        QCOMPARE(int(d.action), action);
        QCOMPARE(d.path, path);
    }

    // Only plain visible files count; a folder or a hidden file means a normal start.
    void listedFilesOnly()
    {
        QTemporaryDir dir;
        const QString d = dir.path();
        QDir().mkpath(d + "/x.gif");
        for (const char* name : {"a.gif", ".x.gif", "*.mvla"}) {
            QFile f(d + '/' + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(movalo::IsListedFile(d + "/a.gif"));
        QVERIFY(!movalo::IsListedFile(d + "/x.gif"));
        QVERIFY(!movalo::IsListedFile(d + "/.x.gif"));
        QVERIFY(!movalo::IsListedFile(d + "/b.gif"));
        QVERIFY(!movalo::IsListedFile(d + "/?.gif")); // no pattern matching
        QVERIFY(movalo::IsListedFile(d + "/*.mvla")); // '*' is an ordinary character here
        QVERIFY(!movalo::IsListedFile(d + "/a.gif/inner"));
        QCOMPARE(int(movalo::decideStart(d + "/x.gif").action), int(StartAction::Splash));
        QCOMPARE(int(movalo::decideStart(d + "/.x.gif").action), int(StartAction::Splash));
    }

    void commandLineJoinsArgumentsWithBlanks()
    {
        QCOMPARE(movalo::CommandLineText({"/my", "anims/cat.mvla"}), QString("/my anims/cat.mvla"));
        QCOMPARE(movalo::CommandLineText({}), QString());
    }
};

QTEST_GUILESS_MAIN(TestStartDecision)
#include "test_StartDecision.moc"

/*
 * Checks how the text of a command line becomes a start action and a path. A data table feeds
 * decideStart together with a stand-alone list of existing names, so those cases need no files on
 * disk. A second test calls IsListedFile and decideStart on real files in a temporary folder, and
 * a third checks how separate arguments become the one text that decideStart takes. Path and
 * action are both compared, since the path is reported even when the action is Splash or Exit.
 */
#include "core/StartDecision.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using movalo::StartAction;

class TestStartDecision : public QObject {
    Q_OBJECT
private slots:
    // A name is used as given; only a whole quoted name that names nothing as given loses its two quotes.
    void decidesByCommandLine_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QStringList>("existing");
        // The action travels through the table as an int, a type that QtTest can store and print
        // without further declarations.
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("path");
        const QStringList anims{"/my anims/cat.mvla"};
        QTest::newRow("empty") << "" << anims << int(StartAction::Splash) << "";
        // Four quotes come in and two are expected back: one outer pair is removed once, and the
        // result is not stripped again.
        QTest::newRow("only quotes") << "\"\"\"\"" << anims << int(StartAction::Splash) << "\"\"";
        QTest::newRow("quoted path with blanks") << "\"/my anims/cat.mvla\"" << anims << int(StartAction::MainEditor)
                                                 << "/my anims/cat.mvla";
        QTest::newRow("unquoted path with blanks") << "/my anims/cat.mvla" << anims << int(StartAction::MainEditor)
                                                   << "/my anims/cat.mvla";
        QTest::newRow("a quote inside names its own file")
            << "/a/x\"y.mvla" << QStringList{"/a/x\"y.mvla", "/a/xy.mvla"} << int(StartAction::MainEditor)
            << "/a/x\"y.mvla";
        QTest::newRow("a quote inside never names another file")
            << "/a/x\"y.mvla" << QStringList{"/a/xy.mvla"} << int(StartAction::Splash) << "/a/x\"y.mvla";
        QTest::newRow("a quoted name that exists as given") // its ending is a quote: no document
            << "\"/a/q.mvla\"" << QStringList{"\"/a/q.mvla\"", "/a/q.mvla"} << int(StartAction::Exit)
            << "\"/a/q.mvla\"";
        QTest::newRow("quoted whole with a quote inside")
            << "\"/a/x\"y.mvla\"" << QStringList{"/a/x\"y.mvla", "/a/xy.mvla"} << int(StartAction::MainEditor)
            << "/a/x\"y.mvla";
        // A quote at the start without a partner at the end stays part of the name, so the
        // existing /a/b.gif does not match.
        QTest::newRow("a quote at one end only") << "\"/a/b.gif" << QStringList{"/a/b.gif"} << int(StartAction::Splash)
                                                 << "\"/a/b.gif";
        QTest::newRow("GIF in capitals") << "/a/B.GIF" << QStringList{"/a/B.GIF"} << int(StartAction::MainEditor)
                                         << "/a/B.GIF";
        QTest::newRow("avi") << "/a/b.avi" << QStringList{"/a/b.avi"} << int(StartAction::MainEditor) << "/a/b.avi";
        // The ending is compared by its letters alone, so "foomvla" counts as a document though it
        // has no dot.
        QTest::newRow("mvla without dot") << "/a/foomvla" << QStringList{"/a/foomvla"} << int(StartAction::MainEditor)
                                          << "/a/foomvla";
        // An existing file with another ending gives Exit, while a name that does not exist gives
        // Splash, as in the next row.
        QTest::newRow("existing bmp") << "/a/b.bmp" << QStringList{"/a/b.bmp"} << int(StartAction::Exit) << "/a/b.bmp";
        QTest::newRow("missing file") << "/missing/cat.mvla" << anims << int(StartAction::Splash)
                                      << "/missing/cat.mvla";
    }
    void decidesByCommandLine()
    {
        QFETCH(QString, commandLine);
        QFETCH(QStringList, existing);
        QFETCH(int, action);
        QFETCH(QString, path);
        // Replaces the look at the disk. The comparison is exact and case-sensitive, so a row must
        // list a name just as decideStart will ask for it.
        const auto exists = [&existing](const QString& p) { return existing.contains(p); };
        const auto d = movalo::decideStart(commandLine, exists);
        QCOMPARE(int(d.action), action);
        QCOMPARE(d.path, path);
    }

    // Only plain visible files count; a folder or a hidden file means a normal start.
    void listedFilesOnly()
    {
        QTemporaryDir dir;
        const QString d = dir.path();
        // A folder with a document's ending, so that its kind and not its name must get it
        // refused.
        QDir().mkpath(d + "/x.gif");
        // The files stay empty, as their names and kind decide here. Names with '*' and '"' need a
        // file system that permits them, which Windows does not.
        for (const char* name : {"a.gif", ".x.gif", "*.mvla", "x\"y.mvla", "xy.mvla"}) {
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
        // Called without a check of its own, decideStart looks at the real disk. The folder and
        // the hidden file have a good ending and still lead to Splash.
        QCOMPARE(int(movalo::decideStart(d + "/x.gif").action), int(StartAction::Splash));
        QCOMPARE(int(movalo::decideStart(d + "/.x.gif").action), int(StartAction::Splash));
        QCOMPARE(movalo::decideStart(d + "/x\"y.mvla").path, d + "/x\"y.mvla");
        QCOMPARE(movalo::decideStart('"' + d + "/xy.mvla\"").path, d + "/xy.mvla");
    }

    void commandLineJoinsArgumentsWithBlanks()
    {
        // A shell splits an unquoted path at its blank; joining the two parts with one blank gives
        // the path back.
        QCOMPARE(movalo::CommandLineText({"/my", "anims/cat.mvla"}), QString("/my anims/cat.mvla"));
        QCOMPARE(movalo::CommandLineText({}), QString());
    }
};

QTEST_GUILESS_MAIN(TestStartDecision)
#include "test_StartDecision.moc"

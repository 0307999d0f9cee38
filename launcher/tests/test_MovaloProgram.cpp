// The Movalo program as a process: what a start with a file on the command line does.
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestMovaloProgram : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QString program() const { return qEnvironmentVariable("MOVALO_PROGRAM_DIR") + "/Movalo"; }
    QString touch(const QString& name) const
    {
        QFile f(dir.path() + '/' + name);
        f.open(QIODevice::WriteOnly);
        return f.fileName();
    }
    QProcessEnvironment environment() const
    {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", dir.path() + "/config");
        env.insert("TEMP", dir.path());
        return env;
    }

    static bool storeMentions(const QString& folder, const QByteArray& what)
    {
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains(what))
                return true;
        }
        return false;
    }

private slots:
    void otherFileEndsAtOnceWithoutWindow()
    {
        QProcess p;
        p.setProcessEnvironment(environment());
        QElapsedTimer t;
        t.start();
        p.start(program(), {touch("picture.bmp")});
        QVERIFY(p.waitForFinished(5000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(t.elapsed() < 5000);
    }

    // A document opens the editor and keeps the program running; the launcher, which records the install
    // folder when it loads, never comes, while a missing file gives the normal start that reaches it.
    void documentOpensTheEditorNotTheLauncher_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("existing document") << true;
        QTest::newRow("missing document") << false;
    }
    void documentOpensTheEditorNotTheLauncher()
    {
        QFETCH(bool, existing);
        QTemporaryDir config;
        auto env = environment();
        env.insert("XDG_CONFIG_HOME", config.path());
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program(), {existing ? touch("my anim.mvla") : dir.path() + "/none.mvla"});
        QVERIFY(p.waitForStarted());
        // The splash stays 3 s before the launcher loads; a slow (sanitizer) build may need longer.
        QElapsedTimer t;
        t.start();
        bool recorded = false;
        while (!recorded && t.elapsed() < (existing ? 4000 : 20000)) {
            QVERIFY(!p.waitForFinished(250));
            recorded = storeMentions(config.path(), "GlobalInstallPath");
        }
        p.kill();
        p.waitForFinished();
        QCOMPARE(recorded, !existing);
    }
};

QTEST_GUILESS_MAIN(TestMovaloProgram)
#include "test_MovaloProgram.moc"

#include "platform/win/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <iostream>

namespace {

QString sharedName(const QString& base) { return base + "/movalo-" + QString::number(::getuid()); }

mode_t modeOf(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

void writeFile(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("photo");
}

// What the start-up clean-up does: the pictures of the folder go.
void sweepPictures(const QString& folder) {
    const QDir dir(folder);
    for (const QString& name : dir.entryList({"*.bmp", "*.jpg", "*.noi"}, QDir::Files))
        QFile::remove(dir.filePath(name));
}

// Sets TEMP and TMPDIR for one test and puts them back afterwards.
class TempEnvironment : public ::testing::Test {
protected:
    void SetUp() override {
        savedTemp_ = qgetenv("TEMP");
        savedTmpdir_ = qgetenv("TMPDIR");
        hadTemp_ = qEnvironmentVariableIsSet("TEMP");
        hadTmpdir_ = qEnvironmentVariableIsSet("TMPDIR");
        win::releaseWorkingFolder();
    }
    void TearDown() override {
        win::releaseWorkingFolder();
        hadTemp_ ? qputenv("TEMP", savedTemp_) : qunsetenv("TEMP");
        hadTmpdir_ ? qputenv("TMPDIR", savedTmpdir_) : qunsetenv("TMPDIR");
    }
    QByteArray savedTemp_, savedTmpdir_;
    bool hadTemp_ = false, hadTmpdir_ = false;
};

TEST_F(TempEnvironment, RootIsTempThenTmpdirThenSlashTmp) {
    qputenv("TEMP", "/one/");
    qputenv("TMPDIR", "/two");
    EXPECT_EQ(win::userTempRoot(), "/one");
    qunsetenv("TEMP");
    EXPECT_EQ(win::userTempRoot(), "/two");
    qunsetenv("TMPDIR");
    EXPECT_EQ(win::userTempRoot(), "/tmp");
}

TEST(PrivateFolder, TheSharedNameIsMadeForTheUserAlone) {
    QTemporaryDir base;
    QString problem;
    const auto folder = win::PrivateFolder::claim(base.path() + "/", &problem);
    ASSERT_TRUE(folder) << problem.toStdString();
    EXPECT_EQ(folder->path(), sharedName(base.path()) + "/");
    EXPECT_TRUE(folder->isSharedName());
    EXPECT_TRUE(S_ISDIR(modeOf(folder->path())));
    EXPECT_EQ(modeOf(folder->path()) & 0777, 0700u);
}

// Whatever holds the shared name, the claim gets a real folder of its own beside it, and neither the claim nor a
// sweep of its folder touches anything outside it.
TEST(PrivateFolder, AnythingHoldingTheNameIsLeftAlone) {
    struct Squatter {
        const char* what;
        std::function<void(const QString& name, const QString& victim)> plant;
        bool needsRoot;
    };
    const Squatter squatters[] = {
        {"a link to the user's pictures", [](const QString& name, const QString& victim) {
             ASSERT_TRUE(QFile::link(victim, name)); }, false},
        {"a file", [](const QString& name, const QString&) { writeFile(name); }, false},
        {"a folder open to others", [](const QString& name, const QString&) {
             ASSERT_TRUE(QDir().mkdir(name));
             ::chmod(QFile::encodeName(name).constData(), 0777);
             writeFile(name + "/theirs.bmp"); }, false},
        {"a folder of another user", [](const QString& name, const QString&) {
             ASSERT_TRUE(QDir().mkdir(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
             writeFile(name + "/theirs.bmp");
             ASSERT_EQ(::chown(QFile::encodeName(name).constData(), 4242, 4242), 0); }, true},
    };
    for (const Squatter& squatter : squatters) {
        SCOPED_TRACE(squatter.what);
        if (squatter.needsRoot && ::geteuid() != 0) {
            std::cout << "skipped \"" << squatter.what << "\": only root can give a folder to another user\n";
            continue;
        }
        QTemporaryDir base, victim;
        writeFile(victim.filePath("holiday.jpg"));
        const QString name = sharedName(base.path());
        squatter.plant(name, victim.path());
        const QStringList before = QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

        QString problem;
        auto folder = win::PrivateFolder::claim(base.path(), &problem);
        ASSERT_TRUE(folder) << problem.toStdString();
        EXPECT_FALSE(folder->isSharedName());
        EXPECT_TRUE(folder->path().startsWith(name + "-"));
        EXPECT_TRUE(S_ISDIR(modeOf(folder->path().chopped(1))));
        EXPECT_EQ(modeOf(folder->path()) & 0777, 0700u);
        writeFile(folder->path() + "cFrameFore0001.bmp");
        sweepPictures(folder->path());
        const QString own = folder->path();
        folder.reset();

        EXPECT_FALSE(QFileInfo::exists(own)) << "a folder made for the claim goes with it";
        EXPECT_EQ(QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before);
        EXPECT_TRUE(QFile::exists(victim.filePath("holiday.jpg")));
        if (QFileInfo(name).isDir() && !QFileInfo(name).isSymLink()) {
            EXPECT_TRUE(QFile::exists(name + "/theirs.bmp"));
        }
    }
}

TEST(PrivateFolder, NothingIsMadeWhenTheBaseIsMissing) {
    QTemporaryDir scratch;
    QString problem;
    EXPECT_FALSE(win::PrivateFolder::claim(scratch.filePath("gone/deeper"), &problem));
    EXPECT_FALSE(problem.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(scratch.filePath("gone")));
}

TEST(PrivateFolder, AnUnwritableBaseWithAPlantedLinkGivesNoFolder) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into folders whatever their mode";
    QTemporaryDir base, victim;
    writeFile(victim.filePath("holiday.jpg"));
    ASSERT_TRUE(QFile::link(victim.path(), sharedName(base.path())));
    ::chmod(QFile::encodeName(base.path()).constData(), 0555);
    QString problem;
    EXPECT_FALSE(win::PrivateFolder::claim(base.path(), &problem));
    EXPECT_FALSE(problem.isEmpty());
    ::chmod(QFile::encodeName(base.path()).constData(), 0755);
    EXPECT_TRUE(QFile::exists(victim.filePath("holiday.jpg")));
}

// Runs claim in a child process, which reports the folder it got, waits for the parent to close the pipe (or not,
// when wait is false) and ends without giving anything up, as a killed program does. The child's pid and a pipe
// end the parent closes to let it go.
struct ChildClaim {
    pid_t pid = -1;
    int release = -1;
    QString folder;
    void end() {
        if (release >= 0)
            ::close(release);
        release = -1;
        int status = 0;
        if (pid > 0)
            ::waitpid(pid, &status, 0);
        pid = -1;
    }
    ~ChildClaim() { end(); }
};

void claimInChild(const QString& base, int lockError, ChildClaim* out) {
    int toParent[2], toChild[2];
    ASSERT_EQ(::pipe(toParent), 0);
    ASSERT_EQ(::pipe(toChild), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(toParent[0]);
        ::close(toChild[1]);
        win::setFolderLockFailure(lockError);
        auto folder = win::PrivateFolder::claim(base, nullptr);
        const QByteArray path = folder ? QFile::encodeName(folder->path()) : QByteArray("-");
        (void)!::write(toParent[1], path.constData(), path.size());
        ::close(toParent[1]);
        char ignored;
        while (::read(toChild[0], &ignored, 1) > 0) {}
        ::_exit(0);
    }
    ::close(toParent[1]);
    ::close(toChild[0]);
    QByteArray reported;
    char buffer[512];
    for (ssize_t n; (n = ::read(toParent[0], buffer, sizeof buffer)) > 0;)
        reported.append(buffer, n);
    ::close(toParent[0]);
    out->pid = child;
    out->release = toChild[1];
    out->folder = QFile::decodeName(reported);
}

// A second process finds the shared name locked and works in a folder of its own; the first one's frames stay.
TEST(PrivateFolder, ASecondProcessGetsAFolderOfItsOwn) {
    QTemporaryDir base;
    ChildClaim child;
    claimInChild(base.path(), 0, &child);
    const QString first = child.folder;
    EXPECT_EQ(first, sharedName(base.path()) + "/");
    writeFile(first + "cFrameFore0001.bmp");

    {
        auto second = win::PrivateFolder::claim(base.path(), nullptr);
        ASSERT_TRUE(second);
        EXPECT_NE(second->path(), first);
        EXPECT_FALSE(second->isSharedName());
        sweepPictures(second->path());
    }
    EXPECT_TRUE(QFile::exists(first + "cFrameFore0001.bmp"));

    child.end();
    auto after = win::PrivateFolder::claim(base.path(), nullptr);
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->isSharedName()) << "the lock goes with the process that held it";
}

QStringList entriesOf(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// A folder of the user's with mode 0700, as a process makes its own.
void makePrivate(const QString& path) {
    ASSERT_TRUE(QDir().mkdir(path));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0700), 0);
}


// A folder <base>/movalo-<user id>-XXXXXX of a program that was stopped: made and recorded by a process that has
// ended. The shared name is made on the way and left free.
QString leftByEndedProcess(const QString& base) {
    auto holder = win::PrivateFolder::claim(base, nullptr);
    EXPECT_TRUE(holder && holder->isSharedName());
    ChildClaim child;
    claimInChild(base, 0, &child);
    child.end();
    EXPECT_TRUE(child.folder.startsWith(sharedName(base) + "-")) << child.folder.toStdString();
    return child.folder.chopped(1);
}

// A claim of the shared folder removes what stopped processes left: staging folders and side files inside it (and
// in its subfolders), and the folders of their own whose lock no process holds. Nothing else, and no link is
// followed.
TEST(PrivateFolder, AClaimSweepsWhatStoppedProcessesLeftAndNothingElse) {
    QTemporaryDir base, victim;
    writeFile(victim.filePath("holiday.jpg"));
    const QString shared = sharedName(base.path());
    const QString stale = leftByEndedProcess(base.path());
    makePrivate(shared + "/.opening-Stop01");
    writeFile(shared + "/.opening-Stop01/cFrameFore0000.bmp");
    ASSERT_TRUE(QFile::link(victim.path(), shared + "/.opening-Stop01/pictures"));
    makePrivate(shared + "/simple");
    makePrivate(shared + "/simple/.opening-Stop02");
    writeFile(shared + "/simple/.opening-Stop02/cFrameFore0000.bmp");
    writeFile(shared + "/simple/kept.bmp");
    writeFile(shared + "/cFrameFore0001.bmp");
    writeFile(shared + "/cFrameFore0001.bmp.movalo-Kill01");
    makePrivate(shared + "/.opening-short");
    ASSERT_TRUE(QFile::link(victim.path(), shared + "/.opening-Link01"));

    makePrivate(stale + "/.opening-Stop03");
    writeFile(stale + "/.opening-Stop03/cFrameFore0000.bmp");
    ASSERT_TRUE(QFile::link(victim.path(), stale + "/pictures"));
    makePrivate(shared + "-NoLck1");  // made by a process stopped before it recorded itself: nobody can tell
    const QString held = shared + "-Held01";
    makePrivate(held);
    writeFile(held + "/cFrameFore0000.bmp");
    const int heldLock = ::open(QFile::encodeName(held + "/.lock").constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(heldLock, 0);
    ASSERT_EQ(::flock(heldLock, LOCK_EX | LOCK_NB), 0);  // a program still running there
    makePrivate(shared + "-Open01");
    ::chmod(QFile::encodeName(shared + "-Open01").constData(), 0755);
    ASSERT_TRUE(QFile::link(victim.path(), shared + "-Link01"));
    writeFile(shared + "-File01");
    makePrivate(shared + "-toolong1");
    makePrivate(base.filePath("movalo-4242-Other1"));
    makePrivate(base.filePath("mvlaexpress-" + QString::number(::getuid()) + "-Wizrd1"));

    QString problem;
    const auto folder = win::PrivateFolder::claim(base.path(), &problem);
    ASSERT_TRUE(folder) << problem.toStdString();
    ASSERT_TRUE(folder->isSharedName());

    EXPECT_EQ(entriesOf(shared), (QStringList{".lock", ".opening-Link01", ".opening-short", ".owner",
                                              "cFrameFore0001.bmp", "simple"}));
    EXPECT_EQ(entriesOf(shared + "/simple"), QStringList{"kept.bmp"});
    const QString uid = QString::number(::getuid());
    QStringList kept{"movalo-4242-Other1", "movalo-" + uid, "movalo-" + uid + "-File01", "movalo-" + uid + "-Held01",
                     "movalo-" + uid + "-Link01", "movalo-" + uid + "-NoLck1", "movalo-" + uid + "-Open01",
                     "movalo-" + uid + "-toolong1",
                     "mvlaexpress-" + uid + "-Wizrd1"};
    kept.sort();
    EXPECT_EQ(entriesOf(base.path()), kept);
    EXPECT_TRUE(QFile::exists(held + "/cFrameFore0000.bmp"));
    EXPECT_EQ(entriesOf(victim.path()), QStringList{"holiday.jpg"});
    ::close(heldLock);
}

// A folder of a process's own carries that process's lock: claims made while it runs leave it alone; once it is
// given up (or its process ends) the next claim takes it away. The shared folder of a running program is never
// swept by another.
TEST(PrivateFolder, AFolderOfItsOwnStaysWhileItsProcessHoldsIt) {
    QTemporaryDir base;
    auto first = win::PrivateFolder::claim(base.path(), nullptr);
    ASSERT_TRUE(first && first->isSharedName());
    makePrivate(first->path() + ".opening-Busy01");
    auto second = win::PrivateFolder::claim(base.path(), nullptr);
    ASSERT_TRUE(second && !second->isSharedName());
    EXPECT_TRUE(QFileInfo::exists(second->path() + ".lock"));
    writeFile(second->path() + "cFrameFore0000.bmp");
    auto third = win::PrivateFolder::claim(base.path(), nullptr);
    ASSERT_TRUE(third && !third->isSharedName());
    EXPECT_TRUE(QFile::exists(second->path() + "cFrameFore0000.bmp"));
    EXPECT_TRUE(QFileInfo::exists(first->path() + ".opening-Busy01")) << "a running program is staging there";
    const QString own = second->path();
    second.reset();
    EXPECT_FALSE(QFileInfo::exists(own));
}

// A Movalo that can take no locks works in a folder of its own; another that can, starting meanwhile, leaves that
// folder and its frames alone, as it leaves a shared folder whose recorded owner may run elsewhere. Only once its
// owner has provably ended does a folder go.
TEST(PrivateFolder, AFolderInUseStaysWhateverEachCanLock) {
    QTemporaryDir base;
    ChildClaim lockless;
    claimInChild(base.path(), ENOLCK, &lockless);
    ASSERT_TRUE(lockless.folder.startsWith(sharedName(base.path()) + "-")) << lockless.folder.toStdString();
    writeFile(lockless.folder + "cFrameFore0099.bmp");
    {
        auto first = win::PrivateFolder::claim(base.path(), nullptr);
        ASSERT_TRUE(first && first->isSharedName());
        auto second = win::PrivateFolder::claim(base.path(), nullptr);
        ASSERT_TRUE(second && !second->isSharedName());
    }
    EXPECT_TRUE(QFile::exists(lockless.folder + "cFrameFore0099.bmp"));
    lockless.end();
    {
        auto after = win::PrivateFolder::claim(base.path(), nullptr);
        ASSERT_TRUE(after && after->isSharedName());
    }
    EXPECT_FALSE(QFileInfo::exists(lockless.folder)) << "its owner has ended";

    // The shared name recorded by a Movalo on another machine is not taken over, whatever the lock says here.
    QFile record(sharedName(base.path()) + "/.owner");
    ASSERT_TRUE(record.open(QIODevice::WriteOnly));
    record.write("another-machine 0f1e2d3c\n4242 123456\n");
    record.close();
    writeFile(sharedName(base.path()) + "/cFrameFore0001.bmp");
    auto here = win::PrivateFolder::claim(base.path(), nullptr);
    ASSERT_TRUE(here);
    EXPECT_FALSE(here->isSharedName());
    sweepPictures(here->path());
    EXPECT_TRUE(QFile::exists(sharedName(base.path()) + "/cFrameFore0001.bmp"));
}

// Every folder lock fails with an error while it lives.
struct LockFailure {
    explicit LockFailure(int error) { win::setFolderLockFailure(error); }
    ~LockFailure() { win::setFolderLockFailure(0); }
};

// Where the file system takes no locks, the claim works without them: each process gets a folder of its own (no
// other process, nor another machine, clears or writes its frames), sweeps nothing, and leaves nothing behind.
TEST(PrivateFolder, WithoutLocksAFolderIsGotAndNothingIsSweptOrLeft) {
    for (const int error : {ENOLCK, EOPNOTSUPP}) {
        SCOPED_TRACE(error);
        QTemporaryDir base;
        const QString shared = sharedName(base.path());
        makePrivate(shared);
        makePrivate(shared + "/.opening-Stop01");
        writeFile(shared + "/cFrameFore0001.bmp.movalo-Kill01");
        makePrivate(shared + "-Stale1");
        writeFile(shared + "-Stale1/.lock");
        const LockFailure noLocks(error);
        {
            QString problem;
            auto first = win::PrivateFolder::claim(base.path(), &problem);
            ASSERT_TRUE(first) << problem.toStdString();
            EXPECT_FALSE(first->isSharedName());
            auto second = win::PrivateFolder::claim(base.path(), &problem);
            ASSERT_TRUE(second) << problem.toStdString();
            EXPECT_NE(second->path(), first->path());
        }
        EXPECT_EQ(entriesOf(shared), (QStringList{".lock", ".opening-Stop01", "cFrameFore0001.bmp.movalo-Kill01"}));
        EXPECT_TRUE(QFileInfo::exists(shared + "-Stale1/.lock"));
        EXPECT_EQ(entriesOf(base.path()).size(), 2) << "the shared name and the stale folder, nothing more";

        QTemporaryDir fresh;
        {
            QString problem;
            auto own = win::PrivateFolder::claim(fresh.path(), &problem);
            ASSERT_TRUE(own) << problem.toStdString();
            EXPECT_FALSE(own->isSharedName());
            EXPECT_EQ(entriesOf(fresh.path()).size(), 1);
        }
        EXPECT_TRUE(entriesOf(fresh.path()).isEmpty());

        QTemporaryDir taken;
        writeFile(sharedName(taken.path()));
        {
            QString problem;
            auto own = win::PrivateFolder::claim(taken.path(), &problem);
            ASSERT_TRUE(own) << problem.toStdString();
            EXPECT_FALSE(own->isSharedName());
            EXPECT_EQ(entriesOf(taken.path()).size(), 2);
        }
        EXPECT_EQ(entriesOf(taken.path()), QStringList{QFileInfo(sharedName(taken.path())).fileName()});
    }
}

TEST(StagingFolder, IsMadeInsideAndGoesWithTheObject) {
    QTemporaryDir base;
    QString path;
    {
        const win::StagingFolder staging(base.path() + "/");
        ASSERT_TRUE(staging.isValid()) << staging.errorString().toStdString();
        path = staging.path();
        EXPECT_TRUE(path.startsWith(base.path() + "/.opening-"));
        EXPECT_EQ(modeOf(path) & 0777, 0700u);
        writeFile(path + "/cFrameFore0000.bmp");
    }
    EXPECT_FALSE(QFileInfo::exists(path));
    const win::StagingFolder nowhere(base.filePath("missing"));
    EXPECT_FALSE(nowhere.isValid());
    EXPECT_FALSE(nowhere.errorString().isEmpty());
}

TEST_F(TempEnvironment, TheWorkingFolderIsSettledOncePerProcess) {
    QTemporaryDir chosen, later;
    qputenv("TEMP", later.path().toUtf8());
    win::setWorkingFolderBase(chosen.path());
    const QString first = win::workingFolder().path;
    EXPECT_EQ(first, sharedName(chosen.path()) + "/");
    win::setWorkingFolderBase(later.path());
    EXPECT_EQ(win::workingFolder().path, first);

    win::releaseWorkingFolder();
    EXPECT_EQ(win::workingFolder().path, sharedName(later.path()) + "/") << "no base chosen: TEMP";
}

TEST_F(TempEnvironment, NoWorkingFolderSaysWhy) {
    QTemporaryDir scratch;
    win::setWorkingFolderBase(scratch.filePath("missing"));
    const win::WorkingFolder& folder = win::workingFolder();
    EXPECT_FALSE(folder.available());
    EXPECT_EQ(folder.path, "");
    EXPECT_EQ(folder.base, scratch.filePath("missing"));
    EXPECT_FALSE(folder.problem.isEmpty());
}

TEST(ProgramFolder, IsTheExecutablesFolderUnlessOverridden) {
    const QString own = win::programFolder();
    EXPECT_TRUE(QFileInfo(own).isDir());
    EXPECT_FALSE(own.endsWith('/'));
    win::setProgramFolderOverride("/opt/test/");
    EXPECT_EQ(win::programFolder(), "/opt/test");
    win::setProgramFolderOverride({});
    EXPECT_EQ(win::programFolder(), own);
}

}  // namespace

#pragma once
// A window system for tests whose events must come the way the desktop delivers them: an Xvfb server of its own
// (on a display number the server picks), the xcb platform pointed at it, and real mouse clicks through xdotool.
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QThread>

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace virtualdisplay {

class Server {
public:
    // Starts Xvfb with one screen of size; started() says whether it answers.
    explicit Server(const QByteArray& size)
    {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            // The server keeps none of the test's descriptors: a death test waits for its pipe to close.
            for (int fd = 3; fd < 1024; ++fd)
                if (fd != pipeFds[1])
                    ::close(fd);
            const std::string fd = std::to_string(pipeFds[1]);
            const std::string screen = size.toStdString() + "x24";
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                     "-noreset", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipeFds[1]);
        char buffer[16] = {};
        ssize_t got = 0;
        // The server writes its display number once it takes connections.
        while (got < ssize_t(sizeof buffer) - 1) {
            const ssize_t n = ::read(pipeFds[0], buffer + got, sizeof buffer - 1 - std::size_t(got));
            if (n <= 0 || buffer[got + n - 1] == '\n') {
                got += n > 0 ? n : 0;
                break;
            }
            got += n;
        }
        ::close(pipeFds[0]);
        const QByteArray number = QByteArray(buffer, int(got)).trimmed();
        if (!number.isEmpty())
            display_ = ":" + number;
    }
    ~Server() { stop(); }
    // Ends the server (before a process that holds it ends without its destructors).
    void stop()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    bool started() const { return !display_.isEmpty(); }
    // Points the next QApplication at this server.
    void useForQt() const
    {
        qputenv("DISPLAY", display_);
        qputenv("QT_QPA_PLATFORM", "xcb");
    }

private:
    pid_t pid_ = -1;
    QByteArray display_;
};

// Keeps the application's events flowing for ms milliseconds.
inline void settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}

// Runs xdotool with args against the display in DISPLAY, keeping the application's events flowing meanwhile and
// for settleMs milliseconds after it ends; false when xdotool did not run to its end.
inline bool xdotool(const QStringList& args, int settleMs = 300)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), args);
    if (!tool.waitForStarted(5000))
        return false;
    QElapsedTimer clock;
    clock.start();
    while (tool.state() != QProcess::NotRunning && clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    const bool ran = tool.state() == QProcess::NotRunning && tool.exitStatus() == QProcess::NormalExit &&
                     tool.exitCode() == 0;
    virtualdisplay::settle(settleMs);
    return ran;
}

// A left click at a screen point, or a double click whose halves are gapMs apart.
inline bool click(int x, int y, int clicks = 1, int gapMs = 150)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y), QStringLiteral("click"),
                    QStringLiteral("--repeat"), QString::number(clicks), QStringLiteral("--delay"),
                    QString::number(gapMs), QStringLiteral("1")});
}

} // namespace virtualdisplay

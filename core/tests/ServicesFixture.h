/*
 * Redirects the process-wide environment, folder override, settings and message service to objects
 * owned by one test, then restores the environment and clears the override and the service.
 * GoogleTest builds a new fixture object for each test, so the temporary folders are new each time
 * and go with the object, after TearDown.
 */
#pragma once
// A throw-away program folder, per-user config folder and TEMP for each test, with fresh settings and state.

#include "core/AppState.h"
#include "core/Options.h"
#include "platform/activex/MessageService.h"
#include "platform/win/Folders.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class ServicesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Static because the application object keeps referring to argc and argv after SetUp
        // returns.
        static int argc = 1;
        static char name[] = "services-test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QGuiApplication(argc, argv);  // lives for the whole run, as in the program
        // Must be read before the two qputenv calls below overwrite the values.
        saved_ = {qgetenv("XDG_CONFIG_HOME"), qgetenv("TEMP")};
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
        qputenv("TEMP", temp_.path().toUtf8());
        // A working folder once chosen is kept even when the setting changes, so one left from an
        // earlier test has to be let go here.
        win::releaseWorkingFolder();
        win::setProgramFolderOverride(program_.path());
        movalo::Options = {};
        movalo::DefaultOptions = {};
        movalo::State = {};
        activex::setMessageService(messages_);
    }
    void TearDown() override {
        activex::setMessageService(nullptr);
        win::releaseWorkingFolder();
        win::setProgramFolderOverride({});
        qputenv("XDG_CONFIG_HOME", saved_.first);
        qputenv("TEMP", saved_.second);
    }

    QString programFile(const QString& name) const { return program_.filePath(name); }
    QString configFolder() const { return config_.path(); }
    // Texts of the messages shown so far.
    QStringList messages() const {
        QStringList texts;
        for (const auto& m : messages_->messages())
            texts << m.text;
        return texts;
    }
    QString tempRoot() const { return temp_.path(); }

    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        // A missing file and an empty one give the same result.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void writeBytes(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        // A failed ASSERT leaves just this helper, so the calling test runs on with the failure
        // recorded.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    QTemporaryDir program_, config_, temp_;
    // Shared with the service registry, so messages() can still read it after a test has installed
    // another recorder; what that other one receives doesn't show up here.
    std::shared_ptr<activex::RecordingMessageService> messages_ = std::make_shared<activex::RecordingMessageService>();
    std::pair<QByteArray, QByteArray> saved_;
};

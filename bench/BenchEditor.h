#pragma once
// A main editor for the benchmarks: shown over a scratch working folder at a picture size, made once per process.
#include "canvas/CanvasTavx.h"
#include "core/CommonFolders.h"
#include "core/Options.h"
#include "editor/frmMain.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

struct BenchEditor {
    QTemporaryDir dir;
    std::unique_ptr<frmMain> editor;
    QString temp;

    BenchEditor(int width, int height)
    {
        static int argc = 1;
        static char name[] = "bench";
        static char* argv[] = {name, nullptr};
        static QApplication* app = new QApplication(argc, argv); // never destroyed, like the editor
        Q_UNUSED(app);
        qputenv("TEMP", QFile::encodeName(dir.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + "/config"));
        movalo::SetDefaultOptions();
        movalo::Options = movalo::DefaultOptions;
        editor = std::make_unique<frmMain>(nullptr, frmMain::Dialogs{});
        editor->show();
        temp = movalo::GetTempFolder();
        editor->canvas()->NewPicture(width, height);
    }

    // Made once by make and never torn down: Qt's windows must not outlive or follow its application in static
    // destruction. Only the scratch folder is removed at exit.
    template <class T, class Make>
    static T& once(Make make)
    {
        static T* e = [&] {
            T* made = make();
            made->dir.setAutoRemove(false);
            static const std::string folder = made->dir.path().toStdString();
            std::atexit([] { std::filesystem::remove_all(folder); });
            return made;
        }();
        return *e;
    }
};

#pragma once
// Shared by the canvas tests: a scratch TEMP folder (construction writes the first undo level) and pixel helpers.
#include "canvas/CanvasTavx.h"
#include "platform/win/Folders.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace canvastest {

// Points TEMP at a fresh folder for the life of the object, with a working folder settled anew under it.
class ScratchTemp {
public:
    ScratchTemp() : old_(qgetenv("TEMP"))
    {
        win::releaseWorkingFolder();
        qputenv("TEMP", QFile::encodeName(dir_.path()));
    }
    ~ScratchTemp()
    {
        win::releaseWorkingFolder();
        qputenv("TEMP", old_);
    }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray old_;
};

// Keeps a picture of a widget for people to look at, in this test's own folder (tests run in parallel).
inline void saveShot(QWidget& widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("MOVALO_TEST_SHOTS");
    if (!folder.isEmpty())
        widget.grab().save(folder + u'/' + name);
}

// A new canvas, initialised like one placed new on a host, sized so that its frame is frameW x frameH.
inline std::unique_ptr<tavx::CanvasTavx> newCanvas(int frameW = 400, int frameH = 400, bool show = false)
{
    auto c = std::make_unique<tavx::CanvasTavx>();
    c->resize(frameW + tavx::CanvasTavx::kScrollBarThickness, frameH + tavx::CanvasTavx::kScrollBarThickness);
    c->initialise();
    if (show) {
        c->show();
        (void)QTest::qWaitForWindowExposed(c.get());
    }
    return c;
}

inline tavx::CanvasTavx::Layer L(int i) { return static_cast<tavx::CanvasTavx::Layer>(i); }

// Paints one pixel as a tool would: colour on the foreground, black on the mask.
inline void paint(tavx::CanvasTavx& c, int x, int y, raster::OleColour colour)
{
    c.layer(tavx::CanvasTavx::ForegroundLayer).setPixel(x, y, colour);
    c.layer(tavx::CanvasTavx::MaskLayer).setPixel(x, y, raster::kBlack);
}

// Connects to the canvas's history and picture events and returns the list they are written into, in order.
inline std::shared_ptr<QStringList> recordHistoryEvents(tavx::CanvasTavx& c)
{
    auto events = std::make_shared<QStringList>();
    using C = tavx::CanvasTavx;
    QObject::connect(&c, &C::HistoryUpdated, &c, [events] { *events << "HistoryUpdated"; });
    QObject::connect(&c, &C::PictureUpdated, &c, [events] { *events << "PictureUpdated"; });
    QObject::connect(&c, &C::HistoryCleared, &c, [events] { *events << "HistoryCleared"; });
    QObject::connect(&c, &C::HistoryUndone, &c, [events] { *events << "HistoryUndone"; });
    return events;
}

inline raster::OleColour px(const raster::Surface& s, int x, int y) { return static_cast<raster::OleColour>(s.pixel(x, y)); }

} // namespace canvastest

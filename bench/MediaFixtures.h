#pragma once
// Frames for the media benchmarks: a child's drawing in flat colours over a soft sky, moving from frame to frame,
// written as 24-bit BMP files (and their masks) the way the editor keeps them.
#include "platform/raster/BmpFile.h"
#include "platform/raster/Surface.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace mediabench {

inline QImage drawing(int frame, int width, int height, bool sky)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    if (sky) {
        QLinearGradient g(0, 0, 0, height);
        g.setColorAt(0, QColor(90, 160, 255));
        g.setColorAt(1, QColor(230, 245, 255));
        p.fillRect(0, 0, width, height * 2 / 3, g);
        p.fillRect(0, height * 2 / 3, width, height / 3, QColor(80, 170, 60));
    }
    p.setRenderHint(QPainter::Antialiasing);
    const int x = (frame * 7) % (width - 120);
    p.setPen(QPen(Qt::black, 4));
    p.setBrush(QColor(255, 210, 0));
    p.drawEllipse(QPointF(width - 90, 80), 50, 50); // the sun
    p.setBrush(QColor(220, 30, 30));
    p.drawRect(x, height / 2, 110, 70);
    p.setBrush(QColor(40, 40, 200));
    p.drawEllipse(QPointF(x + 25, height / 2 + 75), 18, 18);
    p.drawEllipse(QPointF(x + 85, height / 2 + 75), 18, 18);
    p.setPen(QPen(QColor(120, 60, 20), 6));
    p.drawLine(40 + frame % 20, 40, 200, 140 + frame % 30);
    return image;
}

// The mask of a drawing as the canvas keeps it: black where it paints, white where it is white.
inline QImage drawnMask(const QImage& fore)
{
    QImage mask(fore.size(), QImage::Format_RGB32);
    for (int y = 0; y < fore.height(); ++y)
        for (int x = 0; x < fore.width(); ++x)
            mask.setPixel(x, y, fore.pixel(x, y) == qRgb(255, 255, 255) ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return mask;
}

inline void saveBmp(const QImage& image, const QString& path)
{
    raster::saveBmp(raster::Surface::fromImage(image), path);
}

// Seconds of the median of runs calls of work.
inline double medianSeconds(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        times.push_back(static_cast<double>(t.nsecsElapsed()) / 1e9);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Runs a tool; false when it is missing or fails.
inline bool runTool(const QString& program, const QStringList& arguments, const QString& folder = {})
{
    QProcess p;
    if (!folder.isEmpty())
        p.setWorkingDirectory(folder);
    p.start(program, arguments);
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), p.readAllStandardError().constData());
        return false;
    }
    return true;
}

inline void printRatio(const char* name, double value)
{
    std::printf("ratio %s %.2f\n", name, value);
    std::fflush(stdout);
}

} // namespace mediabench

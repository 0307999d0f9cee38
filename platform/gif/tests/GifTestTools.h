#pragma once
// Shared by the GIF tests: outside tools, fixtures on disk and an independent decode with giflib.
#include "platform/raster/IndexedBmp.h"
#include "platform/testing/OutsideTool.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gif_lib.h>

#include <gtest/gtest.h>

#include <memory>

namespace giftest {

using testing_tools::runTool;
using testing_tools::ToolRun;

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline raster::IndexedPicture indexed(int w, int h, QVector<QRgb> palette, std::vector<std::uint8_t> indices)
{
    raster::IndexedPicture p;
    p.width = w;
    p.height = h;
    p.palette = std::move(palette);
    p.indices = std::move(indices);
    return p;
}

struct GifCloser {
    void operator()(GifFileType* g) const
    {
        int e = 0;
        DGifCloseFile(g, &e);
    }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

// The file fully decoded by giflib; null with the failure recorded when giflib refuses it.
inline GifHandle slurp(const QString& path, int* errorCode = nullptr)
{
    int e = 0;
    GifHandle g(DGifOpenFileName(QFile::encodeName(path).constData(), &e));
    if (!g) {
        if (errorCode)
            *errorCode = e;
        return nullptr;
    }
    if (DGifSlurp(g.get()) != GIF_OK) {
        if (errorCode)
            *errorCode = g->Error;
        return nullptr;
    }
    return g;
}

} // namespace giftest

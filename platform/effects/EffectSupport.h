#pragma once
// What the effects share: the input as RGB32, a blank output, row progress and the fixed-seed random numbers.
#include "platform/effects/Effects.h"

#include <cstdint>
#include <random>

// The pixel loops that gain most from wider vector units are built twice, the faster copy chosen when the program
// starts on a processor that has them.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define MOVALO_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define MOVALO_VECTOR_CLONES
#endif

namespace effects::detail {

// The picture as RGB32 (a cheap shared copy when it already is).
QImage asRgb32(const QImage& picture);

inline const QRgb* row(const QImage& image, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); }
inline QRgb* row(QImage& image, int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); }

// Reading pixels anywhere in a picture without a call per pixel.
class Pixels {
public:
    explicit Pixels(const QImage& image)
        : bits_(image.constBits()), stride_(image.bytesPerLine()), width_(image.width()), height_(image.height())
    {
    }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    QRgb at(int x, int y) const { return reinterpret_cast<const QRgb*>(bits_ + std::ptrdiff_t(y) * stride_)[x]; }
    const QRgb* rowAt(int y) const { return reinterpret_cast<const QRgb*>(bits_ + std::ptrdiff_t(y) * stride_); }
    // Pixels as one run of rows: index y * stride() + x.
    int stride() const { return static_cast<int>(stride_ / sizeof(QRgb)); }
    QRgb atIndex(int index) const { return reinterpret_cast<const QRgb*>(bits_)[index]; }

private:
    const uchar* bits_;
    qsizetype stride_;
    int width_;
    int height_;
};

// The output's rows by pointer: asking the picture for each row costs more than the short runs some bands write.
class OutputRows {
public:
    explicit OutputRows(QImage& image) : bits_(image.bits()), stride_(image.bytesPerLine()) {}
    QRgb* operator[](int y) const { return reinterpret_cast<QRgb*>(bits_ + std::ptrdiff_t(y) * stride_); }

private:
    uchar* bits_;
    qsizetype stride_;
};

// Reports floor(100 * done / total) whenever it changes; finish() reports 100.
class RowProgress {
public:
    RowProgress(const Progress& progress, int total) : progress_(progress), total_(total > 0 ? total : 1) {}
    void done(int rows)
    {
        const int percent = static_cast<int>(100LL * rows / total_);
        if (percent != last_ && percent < 100) {
            last_ = percent;
            if (progress_)
                progress_(percent);
        }
    }
    void finish()
    {
        if (progress_)
            progress_(100);
    }

private:
    const Progress& progress_;
    int total_;
    int last_ = -1;
};

// Calls band(top, bottom) for the rows [top, bottom) of every band of bandRows rows, top to bottom, with progress
// per band. A band writes only its own output rows.
template <typename Band>
void forEachBand(int h, int bandRows, const Progress& progress, Band band)
{
    RowProgress rows(progress, h);
    for (int top = 0; top < h; top += bandRows) {
        const int bottom = top + bandRows < h ? top + bandRows : h;
        band(top, bottom);
        rows.done(bottom);
    }
    rows.finish();
}

// Effects that read the picture away from the pixel they write go through it in blocks: the rows a block reads
// then stay in the processor's caches, however large the picture. Calls rowPart(y, x0, x1) for the columns
// [x0, x1) of every row of every block, band by band, with progress per band.
inline constexpr int kBlockRows = 64;
inline constexpr int kBlockColumns = 128;
template <typename RowPart>
void forEachBlockRow(int w, int h, const Progress& progress, RowPart rowPart)
{
    forEachBand(h, kBlockRows, progress, [&](int top, int bottom) {
        for (int left = 0; left < w; left += kBlockColumns) {
            const int right = left + kBlockColumns < w ? left + kBlockColumns : w;
            for (int y = top; y < bottom; ++y)
                rowPart(y, left, right);
        }
    });
}

// Every effect draws from the same seed, so its result never changes between runs or machines.
inline std::mt19937 seededRandom() { return std::mt19937(20061u); }
// A whole number in [0, n) from the generator's raw output (distributions differ between libraries).
inline int randomBelow(std::mt19937& random, int n) { return n > 0 ? static_cast<int>(random() % unsigned(n)) : 0; }

} // namespace effects::detail

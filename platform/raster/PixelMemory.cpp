/*
 * Hands out images over malloc'd blocks and recycles those blocks through one process-wide pool.
 * reusableImage takes a block from the pool, and QImage calls giveBack with it once the last copy
 * of the image is gone, which returns it to the pool. One mutex guards the list and its byte
 * count, while allocating and freeing happen outside it so that other threads wait only for the
 * bookkeeping.
 */
#include "platform/raster/PixelMemory.h"

#include <cstdlib>
#include <deque>
#include <mutex>
#include <new>

namespace raster {

namespace {

// What is kept: a few frame pairs' worth, never a huge picture's.
constexpr std::size_t kKeptBlocks = 4;
constexpr std::size_t kKeptBytes = 64 * 1024 * 1024;
constexpr int kBytesPerPixel = 4;

struct Block {
    void* data;
    std::size_t bytes;
};

class Pool {
public:
    // Only the exact byte count matches, not the shape: 100 x 50 and 50 x 100 pixels both need
    // 20000 bytes and can share a block. Null when either the pixels or their Block cannot be
    // allocated.
    Block* take(std::size_t bytes)
    {
        {
            const std::lock_guard lock(mutex_);
            for (auto it = kept_.begin(); it != kept_.end(); ++it)
                if ((*it)->bytes == bytes) {
                    Block* block = *it;
                    kept_.erase(it);
                    keptBytes_ -= bytes;
                    return block;
                }
        }
        void* data = std::malloc(bytes);
        Block* block = data ? new (std::nothrow) Block{data, bytes} : nullptr;
        if (!block)
            std::free(data);
        return block;
    }

    void give(Block* block)
    {
        // At most kKeptBlocks are held before the push, so one more slot is enough even if all of
        // them go.
        Block* dropped[kKeptBlocks + 1] = {};
        std::size_t count = 0;
        {
            const std::lock_guard lock(mutex_);
            kept_.push_front(block);
            keptBytes_ += block->bytes;
            // Oldest blocks leave first. A block of more than kKeptBytes pushes out all the others
            // and then itself, so the pool ends up empty; one of exactly 4096 x 4096 pixels still
            // fits.
            while (kept_.size() > kKeptBlocks || keptBytes_ > kKeptBytes) {
                dropped[count++] = kept_.back();
                keptBytes_ -= kept_.back()->bytes;
                kept_.pop_back();
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            std::free(dropped[i]->data);
            delete dropped[i];
        }
    }

private:
    std::mutex mutex_;
    std::deque<Block*> kept_; // most recently given first
    std::size_t keptBytes_ = 0;
};

// Never destroyed: images may outlive every other static object.
Pool& pool()
{
    static Pool* const instance = new Pool;
    return *instance;
}

void giveBack(void* block)
{
    pool().give(static_cast<Block*>(block));
}

} // namespace

QImage reusableImage(int width, int height)
{
    if (width < 1 || height < 1)
        return {};
    // Widened before multiplying, so that large sizes do not overflow int.
    const auto bytesPerLine = static_cast<qsizetype>(width) * kBytesPerPixel;
    Block* block = pool().take(static_cast<std::size_t>(bytesPerLine) * static_cast<std::size_t>(height));
    if (!block)
        return {};
    return QImage(static_cast<uchar*>(block->data), width, height, bytesPerLine, QImage::Format_RGB32, giveBack,
                  block);
}

} // namespace raster

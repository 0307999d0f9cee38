#pragma once
// Replacing a file of the program's own temporary folder so that a failed write leaves the old file whole.
#include <QIODevice>
#include <QString>

#include <functional>

namespace raster {

// Fills the file: false when a write failed.
using FileWriter = std::function<bool(QIODevice& file)>;

// Lets write fill a file beside path under a temporary name in the same folder, then renames it over path. Without
// a flush to disk: for frame and undo files, which need to be whole, not to outlive a power cut. False with the
// reason on failure (raster::kDiskFullText when the disk ran out of room); the temporary file never stays behind.
bool replaceFile(const QString& path, const FileWriter& write, QString* error = nullptr);

} // namespace raster

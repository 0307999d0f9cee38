#pragma once
// Replacing a file so that a failed or interrupted write leaves the old file whole.
#include "platform/win/SideFile.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

#include <functional>

namespace raster {

// Fills the file: false when a write failed.
using FileWriter = std::function<bool(QIODevice& file)>;

// Lets write fill a side file beside path (win::SideFile), then renames it over path. Without a flush to disk: for
// the working folder's frame and undo files, which need to be whole, not to outlive a power cut. False with the
// reason on failure (raster::kDiskFullText when the disk ran out of room); the side file never stays behind.
bool replaceFile(const QString& path, const FileWriter& write, QString* error = nullptr);

// The same for a file of the user's (a GIF or frame copy): what interrupted writes of path left beside it goes
// first, and the new contents are flushed to disk before they take the old file's place. With
// win::Placing::NewOnly (nothing was asked) a file that appeared at path meanwhile stays: false with
// win::kTargetAppearedText, for the caller to ask whether to replace it.
bool replaceUserFile(const QString& path, const FileWriter& write, QString* error = nullptr,
                     win::Placing placing = win::Placing::Replace);

// Copies the files names of folder from into folder to under the same names, each replacing a file of its name
// whole or not at all: for frame copies. What interrupted copies of those names left goes first, in one pass over
// the folder; a copy that replaces a file is flushed to disk before it takes that file's place, a copy under a new
// name is not (nothing is lost with it when the machine stops). Stops at the first failure: false with the reason.
bool copyFilesReplacing(const QString& from, const QStringList& names, const QString& to, QString* error = nullptr);

} // namespace raster

#pragma once
// The simple editor's own working folder: "simple/" inside the process's private working folder, so that it never
// touches the main editor's files when both editors are open.
#include <QString>

namespace movalo::simple {

// With a trailing separator; made on first use as a real folder of the user's with mode 0700 (a link or a file of
// that name is never used). "" when there is no private working folder or the folder cannot be made.
QString WorkingFolder();
// Sets DialogCancelled to False and deletes the "*.bmp", "*.jpg" and "*.noi" files of the simple working folder.
void KillTempFiles();

} // namespace movalo::simple

#pragma once
// The simple editor's Open and Save: the dialog of the style the settings choose, then opening a document or GIF
// into full-size pictures, or writing the frames as an animated GIF. The window applies what they answer.
#include "document/FileDialogResult.h"
#include "simple/SimpleFiles.h"

#include <functional>
#include <optional>

class QWidget;

namespace movalo::simple {

// The dialogs the commands show; tests replace them with scripted answers.
struct SimpleDialogs {
    // Which file to open or save under, in the system's style or the simple one.
    std::function<document::FileDialogResult(QWidget* owner, bool systemStyle)> openFile;
    std::function<document::FileDialogResult(QWidget* owner, bool systemStyle)> saveFile;
    // The notice that the animation was saved.
    std::function<void(QWidget* owner)> savedNotice;
};
SimpleDialogs defaultSimpleDialogs();
// The dialogs the simple editor uses: the default ones until a test replaces them.
SimpleDialogs& simpleDialogs();

// Asks for a document or GIF and reads it. Nothing when the dialog was cancelled, the file is gone or has another
// ending; "OpenError" is shown (and nothing returned) when the file cannot be opened, so the caller's frames stay.
// goAhead, asked once the file has been read and before anything of the caller's goes, stops the open with false
// (the caller's save question).
// On success the working files of simple mode were cleared first, as a new document needs. The frames come fitted
// on pictures of canvas's size (see OpenSimpleFile).
std::optional<SimpleAnimation> OpenSimpleAnimation(QWidget* owner, const SimpleDialogs& dialogs,
                                                   const std::function<bool()>& goAhead = {}, QSize canvas = {});

enum class SimpleSaveResult { Saved, Cancelled, Failed };
// Asks for a name and writes the frames as an animated GIF at the canvas size with the speed in use and the loop
// setting. The simple dialog's name becomes "<name>.gif" and its save ends with the saved notice.
SimpleSaveResult SaveSimpleAnimation(QWidget* owner, const SimpleDialogs& dialogs, const std::vector<QImage>& frames,
                                     QSize canvas);

} // namespace movalo::simple

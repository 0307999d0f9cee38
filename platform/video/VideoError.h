#pragma once
// What went wrong in the video layer: a code whose number the windows show beside the description.
#include <QString>

namespace video {

// The numbers are the runtime error numbers the program's messages show for the same conditions.
enum class ErrorCode : int {
    None = 0,
    InvalidArgument = 5,  // a size, rate or frame the writer cannot take, or a call out of order
    OutOfMemory = 7,
    FileNotFound = 53,
    DiskFull = 61,
    FileAccess = 75,      // a file that cannot be created, written, read or renamed
    PathNotFound = 76,
    BadFormat = 321,      // not an AVI or sound file, cut short, undecodable, or of absurd dimensions
    NoSoundTrack = -2147418113, // the generic failure number: callers that may meet silent videos pass it over
};

struct Error {
    ErrorCode code = ErrorCode::None;
    QString description; // a sentence naming the file, for a message box

    explicit operator bool() const { return code != ErrorCode::None; }
    int number() const { return static_cast<int>(code); }
};

} // namespace video

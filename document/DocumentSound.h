#pragma once
// The document's sound file in the working folder: a chosen sound copied in as a whole.
#include <QString>

namespace document {

struct SoundCopy {
    bool copied = false;
    QString path;  // the document's sound file, when copied
    QString error; // why it was not, for the user
};

// Copies source into workingFolder as the document's sound file. The copy is written beside the old file and
// renamed over it, so a failure leaves the old sound whole; a source that is the document's sound file already
// is not copied onto itself.
SoundCopy CopyDocumentSound(const QString& source, const QString& workingFolder);

} // namespace document

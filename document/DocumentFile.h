#pragma once
// The Movalo document file (".mvla"): a standard zip of the working folder's files under their bare names, written
// from and unpacked into the editor's working folder. No widgets: the editor hands over what it shows and applies
// what comes back.
#include "document/DocInfo.h"
#include "document/InputLimits.h"
#include "platform/win/SideFile.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

namespace archive {
class ZipReader;
}

namespace document {

inline const QString kDocumentEnding = QStringLiteral(".mvla");
inline const QString kBackgroundName = QStringLiteral("BGTav.bmp");
inline const QString kSoundName = QStringLiteral("currSound.noi");
// The frame scan of an opened document ends after this many missing numbers in a row.
constexpr int kScanMisses = 100;

// What the editor hands over to save its document.
struct SaveRequest {
    QString workingFolder;
    int frameCount = 0;           // the film strip's image count
    QSize pictureSize;            // the canvas's picture size, for the frames never drawn on; from the frames when not set
    QList<QImage> stripPictures;  // the film strip's pictures in order, for the thumbnail
    QImage background;            // the canvas's background picture at its own size; null for none
    DocInfo record;               // Transparent, FrameSpeed and LoopCount at save; FrameCount comes from frameCount
    QString soundPath;            // the document's sound file, "" for none
    std::function<void(double done)> progress; // share of the archive written, 0 to 1, when set
    // Replace when the user was asked about target or it is the open animation; NewOnly when nothing was asked, so
    // that a file that appears at target meanwhile stays (the save then fails with win::kTargetAppearedText).
    win::Placing placing = win::Placing::Replace;
};

// What a save will write, worked out before anything is written: the document at most (each frame file as it lies
// in the working folder, each blank pair as it packs, the background, sound, record and thumbnail), and the bytes of
// pictures it packs, which take the time.
struct SaveEstimate {
    qint64 documentBytes = 0;
    qint64 packedBytes = 0;
};
SaveEstimate estimateSave(const SaveRequest& request);

struct SaveResult {
    bool saved = false;
    // For the user when not empty: the save error (also after a good archive whose thumbnail is incomplete).
    QString message;
    QString detail; // why, for the same message box
};

// Writes the document to target, replacing it only when the whole archive was written. Entries in order: the
// background, a pair for every frame of the strip (a blank pair for a frame without files, the one file it has for a
// frame that lost the other), the sound, the record and the thumbnail. The working folder's frame files are never
// changed. A frame lacking a file reopens as tavx::readFrameFiles reads it: what the other file holds.
SaveResult WriteDocumentZip(const QString& target, const SaveRequest& request);

struct OpenResult {
    bool opened = false;
    QString message; // for the user when not opened
    QString detail;
    DocInfo record;    // the record given, with the archive's values when it holds one
    int frameCount = 0;
    QSize pictureSize; // frame 0's picture size; not valid when the document has no frame 0
    QImage background; // null when the document has none
    QString soundPath; // the unpacked sound, "" when the document has none
};

// Whether path names a document file by its ending (letter case aside).
bool isDocumentPath(const QString& path);
// Whether name is, exactly, one of the files a document is made of: frame files as the canvas names them,
// background, sound, record, thumbnail.
bool isDocumentEntry(const QString& name);

// The most a document entry of that name can unpack to: a picture of the largest size, a sound of some minutes, a
// thumbnail of every frame, a small record.
qint64 largestDocumentEntry(const QString& name);

// The entries of an archive that make a document, chosen before anything is unpacked: everything else (and frames
// past the record's count, or past the reopen scan without one) is never written.
struct DocumentEntries {
    QStringList names;  // in archive order
    QList<qint64> sizes; // what each unpacks to
    int frameCount = 0; // the film-strip images: the record's count when it has one within the limits, else up
                        // to the last foreground found before a run of kScanMisses missing numbers
    qint64 bytes = 0;   // what they unpack to
    QString refusal;    // why the archive cannot be opened as a document, for the user; empty when it can
};
DocumentEntries chooseDocumentEntries(const archive::ZipReader& reader);

// What an open must leave room for besides the document's own files.
struct OpenChecks {
    int undoLevels = 0;  // the canvas's undo levels, each a pair of the document's picture size
    FreeSpace freeSpace; // the disk's own figure when not set
};

// Checks the file (a name ending in "mvla", the start-up's rule for documents; existence; a readable zip with at least one frame file, background, sound or record,
// within the frame and picture limits, room on the working folder's disk for its files and the undo levels),
// unpacks its document entries beside the working folder, checks every picture's header there, and only then
// replaces the open document's files with it. On failure the working folder is as it was. current is the record in
// use, kept for a document without one.
OpenResult OpenDocumentZip(const QString& path, const QString& workingFolder, const DocInfo& current,
                           const OpenChecks& checks = {});

} // namespace document

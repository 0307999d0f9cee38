#pragma once
// The one multimedia backend the programs use, fixed before Qt Multimedia first starts.
namespace movalo::media {

// Pins Qt Multimedia to its GStreamer backend: the other backend of this Qt version crashes on some files and
// when no audio device exists. Call before the first player, camera or device query; later calls do nothing.
void useSupportedBackend();

}  // namespace movalo::media

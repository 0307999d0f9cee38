#pragma once
// The main editor's part of the artwork generator: its tool-bar keys, each in an enabled and a faded disabled state.
#include <QString>

// Draws the keys under <root>Editor/: "<key>.png" and "<key>-off.png" for each key, and "keyHelp.png".
bool drawEditorToolbarArtwork(const QString& root);

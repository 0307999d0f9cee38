#pragma once
// The simple editor's part of the artwork generator.
#include <QImage>
#include <QString>

// Writes one picture, making its folder; false (said on stderr) when it cannot.
bool writeArtwork(const QImage& img, const QString& path);
// Draws the simple editor's pictures under <root>Simple/.
bool drawSimpleArtwork(const QString& root);

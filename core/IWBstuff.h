#pragma once
// The interactive-whiteboard pull string: lays out a window's "String" and "StringHandle" children, and where a pull
// of the string takes the window.
class QWidget;

namespace movalo {

inline constexpr double kStringReach = 0.66;     // of the screen height, grip included
inline constexpr int kStringGapTwips = 100;      // between the string and the right edge
// The pull string snaps home within this distance of the top; it goes down at most this share of the screen.
inline constexpr int kPullSnapTwips = 480;
inline constexpr double kPullReach = 0.75;

void ApplyIWBString(QWidget* form);
void ShowIWBString(QWidget* form);
void HideIWBString(QWidget* form);
void FillScreen(QWidget* form);

// The window top (twips) for a pull of the string: home within the snap distance, at most the reach.
int pullStringTop(double proposedTop, double screenHeight);

} // namespace movalo

#pragma once
// The interactive-whiteboard pull string: lays out a window's "String" and "StringHandle" children.
class QWidget;

namespace movalo {

inline constexpr double kStringReach = 0.66;     // of the screen height, grip included
inline constexpr int kStringGapTwips = 100;      // between the string and the right edge

void ApplyIWBString(QWidget* form);
void ShowIWBString(QWidget* form);
void HideIWBString(QWidget* form);
void FillScreen(QWidget* form);

} // namespace movalo

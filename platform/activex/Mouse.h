#pragma once
// The mouse-button and shift-key codes that controls pass to their hosts.
#include <Qt>

namespace activex {

constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;

constexpr int kShiftMask = 1;
constexpr int kCtrlMask = 2;
constexpr int kAltMask = 4;

// The code of one button (press and release), 0 for others.
int mouseButtonCode(Qt::MouseButton button);
// The sum of the held buttons' codes (move).
int mouseButtonsCode(Qt::MouseButtons buttons);
// The sum of the shift codes of the held modifier keys.
int shiftCode(Qt::KeyboardModifiers modifiers);

} // namespace activex

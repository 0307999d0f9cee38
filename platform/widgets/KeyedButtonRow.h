#pragma once
// A toolbar's command buttons found by their key: the first button whose key property holds it, or the
// "Key not found" error naming the caller.
#include <QString>

#include <span>
#include <stdexcept>

class QToolButton;

namespace widgets {

// A toolbar command key that no button carries.
struct ToolbarKeyNotFound : std::runtime_error {
    explicit ToolbarKeyNotFound(const QString& source);
    int number;
    QString description;
    QString source;
};

// The button whose keyProperty holds key; member names the caller in the ToolbarKeyNotFound it throws otherwise.
QToolButton* findToolbarButton(std::span<QToolButton* const> buttons, const char* keyProperty, const QString& key,
                               const char* member);

} // namespace widgets

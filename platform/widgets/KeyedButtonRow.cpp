/*
 * Searches toolbar buttons in order, comparing a property read as text with the key, so a numeric
 * property 5 matches "5".
 */
#include "platform/widgets/KeyedButtonRow.h"

#include <QToolButton>

namespace widgets {

ToolbarKeyNotFound::ToolbarKeyNotFound(const QString& source)
    : std::runtime_error("Key not found"), number(4582), description(QStringLiteral("Key not found")), source(source)
{
}

QToolButton* findToolbarButton(std::span<QToolButton* const> buttons, const char* keyProperty, const QString& key,
                               const char* member)
{
    for (QToolButton* b : buttons)
        if (b->property(keyProperty).toString() == key)
            return b;
    // The error's source reads like a call, the member name followed by the key in parentheses.
    throw ToolbarKeyNotFound(QString::fromLatin1(member) + QLatin1Char('(') + key + QLatin1Char(')'));
}

} // namespace widgets

#pragma once
// What tests look for beside a file: the names of its side files, "<tag>.movalo-" and six letters or digits, the tag
// made from the target's name (win::sideFilePrefix).
#include "platform/win/SideFile.h"

#include <QRegularExpression>
#include <QString>

namespace sidefiles {

// Whether name is a side file's name of target, or of any target when target is empty.
inline bool isSideName(const QString& name, const QString& target = {})
{
    const QString prefix = target.isEmpty() ? QStringLiteral("[0-9a-f]{8}\\.movalo-")
                                            : QRegularExpression::escape(win::sideFilePrefix(target));
    return QRegularExpression(QRegularExpression::anchoredPattern(prefix + QStringLiteral("[A-Za-z0-9]{6}")))
        .match(name)
        .hasMatch();
}

} // namespace sidefiles

#pragma once
// What tests look for beside a file: the names of its side files, "<target>.movalo-" and six letters or digits.
#include <QRegularExpression>
#include <QString>

namespace sidefiles {

// Whether name is a side file's name of target, or of any target when target is empty.
inline bool isSideName(const QString& name, const QString& target = {})
{
    const QString stem = target.isEmpty() ? QStringLiteral(".+") : QRegularExpression::escape(target);
    return QRegularExpression(QRegularExpression::anchoredPattern(stem + QStringLiteral("\\.movalo-[A-Za-z0-9]{6}")))
        .match(name)
        .hasMatch();
}

} // namespace sidefiles

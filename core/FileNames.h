#pragma once
// Splitting paths into folder, file name, title and extension; "last" means nearest the end of the text.

#include <QChar>
#include <QString>

namespace movalo {

inline constexpr QChar kPathSeparator = u'/';

// The text between the last separator and the last dot; empty without a separator or a dot, or when the
// last dot comes before the last separator.
QString GetFileTitle(const QString& path, QChar separator = kPathSeparator);
// Everything before the last dot; empty without a dot.
QString StripExtension(const QString& path);
// Everything after the last dot; empty without a dot.
QString GetExtension(const QString& path);
// Everything before the last separator; empty without one.
QString GetFolder(const QString& path, QChar separator = kPathSeparator);
// Everything after the last separator; empty without one.
QString GetFileName(const QString& path, QChar separator = kPathSeparator);
// The name a user reads: everything after the last '/' or '\', the whole path without either.
QString StripPath(const QString& path);

// The file a save under the typed path writes, for an ending such as ".mvla" or ".gif": the path as it is when it
// ends so (any case), a typed animation ending (".mvla" or ".gif") swapped for it, else the ending added:
// "my.dog" -> "my.dog.mvla", "robot.gif" -> "robot.mvla". A swap never leaves two animation endings behind it:
// "x.mvla.gif" -> "x.mvla.gif.mvla". "" when the file's name is no name: empty, or empty or a dot before its
// ending (".gif", "..mvla", ".cat"), which would be a hidden file that no Open list shows. Inline, so that the
// small programs share the rule.
inline QString WithEnding(const QString& path, const QString& ending) {
    const auto animationEnding = [](const QString& text) -> qsizetype {
        for (const QLatin1StringView typed : {QLatin1StringView(".mvla"), QLatin1StringView(".gif")})
            if (text.endsWith(typed, Qt::CaseInsensitive))
                return typed.size();
        return 0;
    };
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    QString result = path + ending;
    QString title = name;
    if (name.endsWith(ending, Qt::CaseInsensitive)) {
        result = path;
        title = name.chopped(ending.size());
    } else if (const qsizetype typed = animationEnding(name); typed > 0 && animationEnding(name.chopped(typed)) == 0) {
        result = path.chopped(typed) + ending;
        title = name.chopped(typed);
    }
    if (title.isEmpty() || title.startsWith(u'.'))
        return {};
    return result;
}

}  // namespace movalo

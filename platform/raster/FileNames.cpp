/*
 * Puts together file paths and zero-padded numbers as plain text, without looking at the disk.
 */
#include "platform/raster/FileNames.h"

namespace raster {

QString joinFolder(const QString& folder, const QString& name)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString formatNumber(long long value, int minDigits)
{
    const bool negative = value < 0;
    // The magnitude as unsigned so that the smallest value has one too.
    const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                                  : static_cast<unsigned long long>(value);
    const QString digits = QString::number(magnitude).rightJustified(minDigits, QLatin1Char('0'));
    // The sign comes on top of minDigits: -5 with 3 digits gives -005.
    return negative ? QLatin1Char('-') + digits : digits;
}

QString WithEnding(const QString& path, const QString& ending)
{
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
        // With .bmp as the ending, cat.gif becomes cat.bmp, but cat.gif.mvla becomes
        // cat.gif.mvla.bmp, since a name with two animation endings is kept whole.
        result = path.chopped(typed) + ending;
        title = name.chopped(typed);
    }
    // A name that is only an ending, such as .gif, leaves no title, and a title starting with a
    // dot is refused too; both give a null string.
    if (title.isEmpty() || title.startsWith(u'.'))
        return {};
    return result;
}

} // namespace raster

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
    return negative ? QLatin1Char('-') + digits : digits;
}

QString WithEnding(const QString& path, const QString& ending)
{
    if (path.endsWith(ending, Qt::CaseInsensitive))
        return path;
    for (const QLatin1StringView typed : {QLatin1StringView(".mvla"), QLatin1StringView(".gif")})
        if (path.endsWith(typed, Qt::CaseInsensitive))
            return path.chopped(typed.size()) + ending;
    return path + ending;
}

} // namespace raster

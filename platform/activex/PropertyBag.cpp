/*
 * Keeps properties as a list of key and value pairs, searched from the start, with each key
 * present once. Defaults are not stored: the caller passes one with each read and write, where it
 * decides the returned type and whether an entry is needed at all. Comparison and conversion are
 * loose about types because values may come back from JSON as text or as another number type.
 */
#include "platform/activex/PropertyBag.h"

#include <QFont>
#include <QJsonValue>
#include <algorithm>

namespace activex {

namespace {

// Bool is left out, so true is not compared as the number 1 by this route.
bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

// A number, or a text that reads as one.
bool asNumber(const QVariant& v, double& out)
{
    if (isNumber(v)) {
        out = v.toDouble();
        return true;
    }
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        // Surrounding spaces are ignored and the decimal sign is a point in every locale: " 2.5 "
        // reads as 2.5, while "2,5" fails.
        out = v.toString().trimmed().toDouble(&ok);
        return ok;
    }
    return false;
}

QString fontText(const QVariant& v)
{
    if (v.typeId() == QMetaType::QFont)
        return v.value<QFont>().toString();
    return v.toString();
}

// The stored value as the default's type where that keeps its value; fonts come back from their text.
QVariant convertLike(const QVariant& stored, const QVariant& defaultValue)
{
    if (!defaultValue.isValid() || stored.typeId() == defaultValue.typeId())
        return stored;
    if (defaultValue.typeId() == QMetaType::QFont) {
        QFont font;
        if (stored.typeId() == QMetaType::QString && font.fromString(stored.toString()))
            return font;
        return defaultValue;
    }
    if (defaultValue.typeId() == QMetaType::Bool && stored.typeId() == QMetaType::QString) {
        // QVariant's own conversion takes most non-empty texts for true, even " False " with its
        // spaces, so the two words are recognised here first. Other texts go on to that
        // conversion.
        const QString text = stored.toString().trimmed().toLower();
        if (text == QLatin1String("true"))
            return true;
        if (text == QLatin1String("false"))
            return false;
    }
    QVariant converted = stored;
    if (!converted.convert(defaultValue.metaType()))
        return defaultValue;
    // A number keeps its own type when the default's type would change its value (2.5 under an integer default).
    if (isNumber(stored) && isNumber(defaultValue) && converted.toDouble() != stored.toDouble())
        return stored;
    return converted;
}

} // namespace

bool PropertyBag::sameValue(const QVariant& a, const QVariant& b)
{
    double x = 0;
    double y = 0;
    // One side must be a real number: the texts "1" and "1.0" stay different, while 1 and "1.0"
    // are equal. The comparison is exact, without a tolerance.
    if ((isNumber(a) || isNumber(b)) && asNumber(a, x) && asNumber(b, y))
        return x == y;
    if (a.typeId() == QMetaType::QFont || b.typeId() == QMetaType::QFont)
        return fontText(a) == fontText(b);
    return a == b;
}

QVariant PropertyBag::read(const QString& key, const QVariant& defaultValue) const
{
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
    if (it == entries_.end())
        return defaultValue;
    return convertLike(it->second, defaultValue);
}

void PropertyBag::write(const QString& key, const QVariant& value, const QVariant& defaultValue)
{
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
    // Going back to the default erases the entry, so a later write of another value puts the key
    // at the end of keys(). Overwriting an existing entry keeps its place.
    if (sameValue(value, defaultValue)) {
        if (it != entries_.end())
            entries_.erase(it);
        return;
    }
    if (it != entries_.end())
        it->second = value;
    else
        entries_.emplace_back(key, value);
}

bool PropertyBag::contains(const QString& key) const
{
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
}

QStringList PropertyBag::keys() const
{
    QStringList out;
    for (const auto& e : entries_)
        out << e.first;
    return out;
}

QJsonObject PropertyBag::toJson() const
{
    QJsonObject json;
    for (const auto& [key, value] : entries_) {
        // The font's text is the form that convertLike() turns back into a font when the default
        // is one.
        if (value.typeId() == QMetaType::QFont)
            json.insert(key, value.value<QFont>().toString());
        else
            json.insert(key, QJsonValue::fromVariant(value));
    }
    return json;
}

PropertyBag PropertyBag::fromJson(const QJsonObject& json)
{
    PropertyBag bag;
    // JSON object keys are unique, so entries are appended without a search. No defaults are known
    // here, so values are taken as they are, and fonts stay text until read.
    for (auto it = json.begin(); it != json.end(); ++it)
        bag.entries_.emplace_back(it.key(), it.value().toVariant());
    return bag;
}

} // namespace activex

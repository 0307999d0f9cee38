#pragma once
// The store a host keeps a control's properties in: values equal to their default are never stored.
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

namespace activex {

class PropertyBag {
public:
    // The stored value converted to the default's type (a number only when that keeps its value), or the default
    // when the key is missing or the value does not convert.
    QVariant read(const QString& key, const QVariant& defaultValue) const;
    // Stores value under key, or removes the key when value equals the default (see sameValue).
    void write(const QString& key, const QVariant& value, const QVariant& defaultValue);

    bool contains(const QString& key) const;
    // Keys in the order they were first written.
    QStringList keys() const;
    void clear() { entries_.clear(); }
    bool isEmpty() const { return entries_.empty(); }

    // Numbers compare as numbers whatever their type (the text "0" equals 0), fonts by description, else as values.
    static bool sameValue(const QVariant& a, const QVariant& b);

    // Fonts are stored as their QFont::toString() text; other values as JSON values. Key order is lost.
    QJsonObject toJson() const;
    static PropertyBag fromJson(const QJsonObject& json);

private:
    std::vector<std::pair<QString, QVariant>> entries_;
};

} // namespace activex

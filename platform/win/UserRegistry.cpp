/*
 * Keeps string values in an INI file through one QSettings object that lives as long as the
 * registry. Reads and writes first turn a backslash key path and a name into the same
 * slash-separated key, so a path refused by one is refused by the other. Writes gather in the
 * QSettings object and go to disk in a single sync.
 */
#include "platform/win/UserRegistry.h"

#include "platform/win/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace win {
namespace {

const QString kStoreFileName = QStringLiteral("user-registry.ini");

// The settings key of a value, or "" when a component cannot be stored faithfully.
QString settingsKey(const QString& keyPath, const QString& name) {
    // Empty parts are dropped, so "\A\\B" and "A\B" with name "C" both give "A/B/C". QSettings
    // splits groups at '/', so a slash inside a part would land on another value's key.
    const QStringList components = keyPath.split(u'\\', Qt::SkipEmptyParts);
    if (components.isEmpty() || name.isEmpty() || name.contains(u'/') || name.contains(u'\\'))
        return {};
    for (const QString& component : components)
        if (component.contains(u'/'))
            return {};
    return components.join(u'/') + u'/' + name;
}

}  // namespace

UserRegistry::UserRegistry() : UserRegistry(defaultStoreFilePath()) {}

UserRegistry::UserRegistry(const QString& storeFilePath)
    : store_(std::make_unique<QSettings>(storeFilePath, QSettings::IniFormat)) {}

UserRegistry::~UserRegistry() = default;

QString UserRegistry::defaultStoreFilePath() {
    return userConfigFolder() + u'/' + kStoreFileName;
}

QString UserRegistry::storeFilePath() const { return store_->fileName(); }

QString UserRegistry::get(const QString& keyPath, const QString& name, const QString& defaultValue) const {
    return stored(keyPath, name).value_or(defaultValue);
}

std::optional<QString> UserRegistry::stored(const QString& keyPath, const QString& name) const {
    const QString key = settingsKey(keyPath, name);
    if (key.isEmpty())
        return std::nullopt;
    // An invalid QVariant marks a missing key, which keeps a stored empty string apart from no
    // value; get() falls back only on the latter.
    const QVariant value = store_->value(key);
    return value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
}

bool UserRegistry::set(const QString& keyPath, const QString& name, const QString& value) {
    return set({Value{keyPath, name, value}});
}

bool UserRegistry::readable() const {
    const QFileInfo info(storeFilePath());
    // A store file that does not exist yet counts as readable.
    return !info.exists() || (info.isFile() && info.isReadable());
}

bool UserRegistry::set(const std::vector<Value>& values) {
    // A key that cannot be stored does not stop the batch: the other values are still set and
    // synced, yet the result is false.
    bool storable = true;
    const QString folder = QFileInfo(storeFilePath()).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const Value& v : values) {
        const QString key = settingsKey(v.keyPath, v.name);
        if (key.isEmpty())
            storable = false;
        else
            store_->setValue(key, v.value);
    }
    // setValue only changes memory; status() can report a failed write only after this.
    store_->sync();
    if (!storable)
        return false;
    if (store_->status() != QSettings::NoError)
        return false;
    QFile::setPermissions(storeFilePath(), QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

}  // namespace win

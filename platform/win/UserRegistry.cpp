#include "platform/win/UserRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace win {
namespace {

const QString kStoreRelativePath = QStringLiteral("movalo/user-registry.ini");

// The settings key of a value, or "" when a component cannot be stored faithfully.
QString settingsKey(const QString& keyPath, const QString& name) {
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
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + kStoreRelativePath;
}

QString UserRegistry::storeFilePath() const { return store_->fileName(); }

QString UserRegistry::get(const QString& keyPath, const QString& name, const QString& defaultValue) const {
    const QString key = settingsKey(keyPath, name);
    if (key.isEmpty())
        return defaultValue;
    const QVariant value = store_->value(key);
    return value.isValid() ? value.toString() : defaultValue;
}

bool UserRegistry::set(const QString& keyPath, const QString& name, const QString& value) {
    const QString key = settingsKey(keyPath, name);
    if (key.isEmpty())
        return false;
    const QString folder = QFileInfo(storeFilePath()).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    store_->setValue(key, value);
    store_->sync();
    if (store_->status() != QSettings::NoError)
        return false;
    QFile::setPermissions(storeFilePath(), QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

}  // namespace win

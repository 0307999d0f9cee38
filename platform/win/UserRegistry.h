#pragma once
// The current user's private settings store that stands in for the registry: string values under key paths.

#include <QString>

#include <memory>

class QSettings;

namespace win {

// Key paths are components separated by '\' ("Tavlo Software\Movalo!\Printer"); each value is a string.
class UserRegistry {
public:
    // The store of the current user, under the generic configuration folder (XDG_CONFIG_HOME, or the
    // test folder of QStandardPaths in test mode).
    UserRegistry();
    explicit UserRegistry(const QString& storeFilePath);
    ~UserRegistry();
    UserRegistry(const UserRegistry&) = delete;
    UserRegistry& operator=(const UserRegistry&) = delete;

    static QString defaultStoreFilePath();
    QString storeFilePath() const;

    // The stored string exactly, or the default when the key path or name is missing.
    QString get(const QString& keyPath, const QString& name, const QString& defaultValue) const;
    // Stores the value and writes the store file atomically; false when the store cannot be written.
    bool set(const QString& keyPath, const QString& name, const QString& value);

private:
    std::unique_ptr<QSettings> store_;
};

}  // namespace win

#pragma once
// The current user's private settings store that stands in for the registry: string values under key paths.

#include <QString>

#include <memory>
#include <optional>
#include <vector>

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
    // The stored string, or nothing when the key path or name is missing.
    std::optional<QString> stored(const QString& keyPath, const QString& name) const;

    struct Value {
        QString keyPath, name, value;
    };
    // Stores the values and writes the store file once, atomically; false when the store cannot be written or
    // a key path or name cannot be stored.
    bool set(const std::vector<Value>& values);
    bool set(const QString& keyPath, const QString& name, const QString& value);
    // False when the store file exists but cannot be read (no plain file, or no permission).
    bool readable() const;

private:
    std::unique_ptr<QSettings> store_;
};

}  // namespace win

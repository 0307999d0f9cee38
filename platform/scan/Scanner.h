#pragma once
// Scanners through SANE: one session lists the sources and opens them; an open device has options and scans
// one page into a picture. The device closes when its object goes; the session ends SANE when the last one goes.
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace scan {

struct Source {
    QString name;   // what opens it, e.g. "test:0"
    QString vendor;
    QString model;
    // "vendor model (name)": two sources of one make still read differently.
    QString display() const;
};

// How a scan ended. Anything but Done leaves the caller's picture as it was.
enum class ScanStatus { Done, Cancelled, Jammed, NoDocuments, IoError, Failed };

struct ScanResult {
    ScanStatus status = ScanStatus::Failed;
    QString message; // the device's own words when it failed
    QImage picture;  // RGB32, only when Done
};

// One setting of a device, as the device describes it.
struct ScanOption {
    enum Type { Bool, Int, Fixed, String, Button, Group };
    QString name;
    QString title;
    QString description;
    Type type = Group;
    QString unit;             // "mm", "dpi", "%", ... or empty
    bool active = false;      // the device uses it in its present setting
    bool settable = false;    // the program may change it
    bool single = true;       // one value (not an array)
    QStringList choices;      // strings to choose from
    QList<double> numberChoices;
    bool hasRange = false;
    double minimum = 0, maximum = 0, step = 0;
    QVariant value;           // bool, int, double (fixed) or QString
};

// Told the bytes read so far of the present pass; a scan in progress cannot be interrupted from here.
using ReadProgress = std::function<void(long long bytes)>;

class Device {
public:
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    const QString& name() const { return name_; }
    QList<ScanOption> options() const;
    std::optional<ScanOption> option(const QString& name) const;
    // Sets an option by name (numbers for Int and Fixed, text for String); false when the device refuses.
    // optionsChanged tells whether the device changed which options it has or how they are described.
    bool setOption(const QString& name, const QVariant& value, bool* optionsChanged = nullptr);
    // Scans one page: every pass of it, until its last frame.
    ScanResult acquire(const ReadProgress& progress = {});

private:
    friend class Session;
    Device(void* handle, QString name) : handle_(handle), name_(std::move(name)) {}
    void* handle_;
    QString name_;
};

class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // False when SANE itself could not start.
    bool started() const { return started_; }
    // The sources in the order SANE gives them; nothing when SANE could not list them (none found is empty).
    std::optional<QList<Source>> sources() const;
    // Nothing when the source does not open.
    std::unique_ptr<Device> open(const QString& name) const;

private:
    bool started_ = false;
};

} // namespace scan

/*
 * Carries the settings record between memory and its store, which is either Movalo.ini or the
 * per-user registry. A switch in Movalo.ini picks the store: LoadOptions reads it first, then
 * walks the field table and turns each text into a member, with DefaultOptions standing in for
 * what is missing or unconvertible. SetDefaultOptions therefore has to run earlier if the default
 * printer is to count. SaveOptions walks the table the other way, through a Store that gathers the
 * values and commits them together. BooleanText and the Parse functions fix the text forms both
 * directions share.
 */
#include "core/Options.h"

#include "core/AppState.h"
#include "core/CommonFolders.h"
#include "core/IniAccess.h"
#include "core/LanguageTexts.h"
#include "core/SystemChecks.h"
#include "platform/activex/MessageService.h"
#include "platform/printing/Printers.h"
#include "platform/raster/Rounding.h"
#include "platform/win/IniFile.h"
#include "platform/win/UserRegistry.h"
#include "platform/win/Folders.h"

#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <variant>

namespace movalo {

// The settings in force: LoadOptions replaces the record whole, and SaveOptions writes from it.
AppOptions Options;
AppOptions DefaultOptions;

namespace {

const QString kOptionsIniName = QStringLiteral("Movalo.ini");
const QString kSwitchSection = QStringLiteral("User Settings");
const QString kSwitchKey = QStringLiteral("HKCU");

// One stored field: where it lives and which member of the record it fills.
struct Field {
    const char* section;
    const char* key;
    // The pointer's type decides the text form: textOf and setFromText visit it, treat bool and
    // QString apart and handle the integer widths in one shared branch.
    std::variant<bool AppOptions::*, std::int16_t AppOptions::*, std::uint8_t AppOptions::*,
                 std::int32_t AppOptions::*, QString AppOptions::*> member;
};

// Fields in the order they are read; the write order swaps the two paths.
const Field kReadOrder[] = {
    {"Toolbar Items", "AddFrame", &AppOptions::ShowAddFrame},
    {"Toolbar Items", "Exit", &AppOptions::ShowExit},
    {"Toolbar Items", "New", &AppOptions::ShowNew},
    {"Toolbar Items", "Open", &AppOptions::ShowOpen},
    {"Toolbar Items", "Options", &AppOptions::ShowOptions},
    {"Toolbar Items", "Play", &AppOptions::ShowPlay},
    {"Toolbar Items", "RemoveFrame", &AppOptions::ShowRemoveFrame},
    {"Toolbar Items", "Save", &AppOptions::ShowSave},
    {"Toolbar Items", "Sounds", &AppOptions::ShowSounds},
    {"Toolbar Items", "Tween", &AppOptions::ShowTween},
    {"Toolbar Items", "Undo", &AppOptions::ShowUndo},
    {"Toolbar Items", "Webcam", &AppOptions::ShowWebcam},
    {"IWBString", "Enabled", &AppOptions::IWBEnabled},
    {"Drawing Items", "Scanner", &AppOptions::ShowScanner},
    {"Languages", "Language", &AppOptions::Language},
    {"Paths", "Temp", &AppOptions::TempPath},
    {"Paths", "Save", &AppOptions::SavePath},
    {"Play Options", "FrameSpeed", &AppOptions::FrameSpeed},
    {"Play Options", "LoopCount", &AppOptions::LoopCount},
    {"Play Options", "Looping", &AppOptions::Looping},
    {"Printer", "Mode", &AppOptions::PrinterMode},
    {"Printer", "Selected", &AppOptions::SelectedPrinter},
    {"Printer", "TimeOut", &AppOptions::PrinterTimeOut},
    {"Webcam", "Driver", &AppOptions::WebcamDriver},
    {"Dialogs", "WindowsStyle", &AppOptions::WindowsStyleDialogs},
    {"Simple Filmstrip", "MaxFrames", &AppOptions::SimpleMaxFrames},
    {"Simple Toolbar", "OpenSave", &AppOptions::SimpleShowOpenSave},
};
// The read order, except that [Paths] "Save" is written before [Paths] "Temp".
std::vector<const Field*> writeOrder() {
    std::vector<const Field*> order;
    for (const Field& field : kReadOrder)
        order.push_back(&field);
    const auto temp = std::find_if(order.begin(), order.end(), [](const Field* field) {
        // get_if gives null for a member that is not a QString, so only text fields are compared
        // with TempPath.
        const auto* text = std::get_if<QString AppOptions::*>(&field->member);
        return text && *text == &AppOptions::TempPath;
    });
    // This swaps "Temp" with whatever follows it, so the table must keep "Temp" and have "Save"
    // directly after it.
    std::iter_swap(temp, temp + 1);
    return order;
}

// Where the record is kept: "Movalo.ini" or the per-user store. Reads come from one reading of the file;
// writes are gathered and written in one go.
class Store {
public:
    virtual ~Store() = default;
    // False when the file exists but cannot be read.
    virtual bool readable() const = 0;
    virtual QString read(const QString& section, const QString& key, const QString& defaultValue) const = 0;
    virtual void write(const QString& section, const QString& key, const QString& value) = 0;
    // Writes what changed; false when a change could not be kept.
    virtual bool commit() = 0;
    virtual QString location() const = 0;
};

class IniStore final : public Store {
public:
    // loaded_ is made from doc_, so doc_ must stay declared before it: members are initialised in
    // the order of their declaration.
    IniStore() : doc_(win::loadIniDocument(OptionsIniPath())), loaded_(doc_ ? doc_->toBytes() : QByteArray()) {}
    bool readable() const override { return doc_.has_value(); }
    QString read(const QString& section, const QString& key, const QString& defaultValue) const override {
        if (!doc_)
            return defaultValue;
        // The same length limit as in ReadINI, so a value reads alike on both ways.
        return doc_->value(section, key).value_or(defaultValue).left(kIniBufferChars - 1);
    }
    void write(const QString& section, const QString& key, const QString& value) override {
        // setValue stands before kept_ in the condition, so after one refused value the later ones
        // are still set, while kept_ stays false from then on.
        kept_ = doc_ && doc_->setValue(section, key, value) && kept_;
    }
    // The file is saved only when its bytes differ from those loaded. Values that could be set are
    // saved even when another was refused; the refusal then still makes the result false.
    bool commit() override {
        if (!doc_)
            return false;
        if (doc_->toBytes() != loaded_ && !win::saveIniDocument(OptionsIniPath(), *doc_))
            return false;
        return kept_;
    }
    QString location() const override { return OptionsIniPath(); }

private:
    std::optional<win::IniDocument> doc_;
    QByteArray loaded_;
    bool kept_ = true;
};

// Keeps each INI section as a subkey of kRegistryAppKey, so "Play Options" becomes
// kRegistryAppKey\Play Options. Unlike IniStore, it does not cut the values it reads.
class RegistryStore final : public Store {
public:
    bool readable() const override { return registry_.readable(); }
    QString read(const QString& section, const QString& key, const QString& defaultValue) const override {
        return registry_.get(keyPath(section), key, defaultValue);
    }
    void write(const QString& section, const QString& key, const QString& value) override {
        // Only changed values, so an unchanged record never rewrites the store.
        if (registry_.stored(keyPath(section), key) != value)
            changes_.push_back({keyPath(section), key, value});
    }
    // With no changes gathered the store is not touched, and that counts as success.
    bool commit() override { return changes_.empty() || registry_.set(changes_); }
    QString location() const override { return registry_.storeFilePath(); }

private:
    static QString keyPath(const QString& section) { return kRegistryAppKey + u'\\' + section; }
    win::UserRegistry registry_;
    std::vector<win::UserRegistry::Value> changes_;
};

std::unique_ptr<Store> chosenStore(bool perUser) {
    if (perUser)
        return std::make_unique<RegistryStore>();
    return std::make_unique<IniStore>();
}

// Tells the user once per file and kind of trouble; settings problems never pass silently.
void reportSettingsFile(const QString& messageKey, const QString& englishDefault, const QString& path) {
    static QSet<QString> told;
    // The message key is part of the entry, so a file that can be neither read nor saved is
    // reported once for each.
    const QString what = messageKey + u'\n' + path;
    if (told.contains(what))
        return;
    // Noted before the box opens, so a second report of the same trouble while it is open is
    // dropped.
    told.insert(what);
    activex::messageBox(Message(messageKey, englishDefault).arg(path), activex::vbExclamation,
                        QStringLiteral("Movalo"));
}

void reportUnreadable(const QString& path) {
    reportSettingsFile(QStringLiteral("SettingsNotRead"),
                       QStringLiteral("Movalo could not read its settings from \"%1\", so it uses its standard "
                                      "settings."),
                       path);
}

void reportUnsaved(const QString& path) {
    reportSettingsFile(QStringLiteral("SettingsNotSaved"),
                       QStringLiteral("Movalo could not save your settings in \"%1\". Your changes count until "
                                      "Movalo closes."),
                       path);
}

// Takes the range from the type itself: "300" for a std::uint8_t yields nothing, so the default
// stays, where a plain cast would wrap it to 44.
template <typename Int>
std::optional<Int> parseWidth(const QString& text) {
    const auto value = ParseInteger(text, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max());
    if (!value)
        return std::nullopt;
    return static_cast<Int>(*value);
}

QString textOf(const AppOptions& opts, const Field& field) {
    return std::visit(
        [&](auto member) -> QString {
            const auto& value = opts.*member;
            using T = std::decay_t<decltype(value)>;
            // The type is settled at compile time, so each member gets one branch. An 8-bit
            // integer is promoted to int in QString::number and comes out as digits, not as a
            // character.
            if constexpr (std::is_same_v<T, bool>)
                return BooleanText(value);
            else if constexpr (std::is_same_v<T, QString>)
                return value;
            else
                return QString::number(value);
        },
        field.member);
}

// Sets the field from its stored text; an unconvertible text leaves the default in place.
void setFromText(AppOptions& opts, const Field& field, const QString& text) {
    std::visit(
        [&](auto member) {
            auto& target = opts.*member;
            using T = std::decay_t<decltype(target)>;
            if constexpr (std::is_same_v<T, bool>) {
                if (const auto value = ParseBoolean(text))
                    target = *value;
            } else if constexpr (std::is_same_v<T, QString>) {
                // Text is taken as it stands, so a stored empty string replaces the default.
                target = text;
            } else if (const auto value = parseWidth<T>(text)) {
                target = *value;
            }
        },
        field.member);
}

}  // namespace

// This path is always in the program folder, even when that cannot be written; the per-user choice
// goes to the registry instead.
QString OptionsIniPath() { return win::programFolder() + u'/' + kOptionsIniName; }

void SetDefaultOptions() {
    // A fresh record brings back the members' own defaults; only the printer has to be asked of
    // the system.
    DefaultOptions = AppOptions{};
    DefaultOptions.SelectedPrinter = printing::defaultPrinterName();
}

void LoadOptions() {
    // Movalo.ini is opened even for per-user settings, because the switch that chooses the store
    // lives there.
    const IniStore ini;
    if (!ini.readable())
        reportUnreadable(ini.location());
    // A missing switch, an unreadable file and a text that is neither a boolean nor a number all
    // lead to the per-user store.
    const bool perUser = ParseBoolean(ini.read(kSwitchSection, kSwitchKey, BooleanText(true))).value_or(true);
    const auto store = chosenStore(perUser);
    // For the other choice the store is Movalo.ini again, whose trouble was reported above.
    if (perUser && !store->readable())
        reportUnreadable(store->location());
    // Filled apart and assigned at the end, so Options never holds a half-read record.
    AppOptions loaded = DefaultOptions;
    for (const Field& field : kReadOrder) {
        // The default is passed as text, so a missing value takes the same way through setFromText
        // as a stored one.
        const QString text = store->read(QString::fromLatin1(field.section), QString::fromLatin1(field.key),
                                         textOf(DefaultOptions, field));
        setFromText(loaded, field, text);
    }
    // The switch is not in the field table, so it has to be set by hand.
    loaded.PerUserSettings = perUser;
    // A stored speed past the players' range would make a negative frame rate of the video copy.
    loaded.FrameSpeed = static_cast<std::uint8_t>(std::clamp<int>(loaded.FrameSpeed, kMinFrameSpeed, kMaxFrameSpeed));
    Options = loaded;
    // The speed in use and the working folder follow from the record, so they are set after it; a
    // new load resets the current speed to the stored one.
    State.CurrentFrameSpeed = Options.FrameSpeed;
    win::setWorkingFolderBase(WorkingFolderBase(Options.TempPath));
}

void SaveOptions() {
    // The store follows the choice now in Options, so settings switched from one place to the
    // other are written to the new one.
    const auto store = chosenStore(Options.PerUserSettings);
    for (const Field* field : writeOrder())
        store->write(QString::fromLatin1(field->section), QString::fromLatin1(field->key), textOf(Options, *field));
    // "False" goes into the same IniStore as the record, so switch and settings reach the file in
    // one save.
    if (!Options.PerUserSettings)
        store->write(kSwitchSection, kSwitchKey, BooleanText(false));
    if (!store->commit())
        reportUnsaved(store->location());
    if (!Options.PerUserSettings)
        return;  // the switch went with the record into "Movalo.ini"
    // The record went to the registry, so Movalo.ini is opened here just for its switch, which
    // could still send the next start to the settings of all users.
    IniStore ini;
    // The empty default tells a missing switch from a stored one.
    const QString stored = ini.read(kSwitchSection, kSwitchKey, QString());
    // The exact text is compared, so "true", "1" or a missing switch is written anew as "True".
    if (stored == BooleanText(true))
        return;
    // If this cannot be saved, a stored "False" is reported, since the next start would read
    // Movalo.ini again; a missing switch parses to nothing, counts as true and is passed over.
    ini.write(kSwitchSection, kSwitchKey, BooleanText(true));
    // An installed copy's "Movalo.ini" cannot be written: per-user settings are what it means when the switch is
    // missing, so only a stored choice of all users that stays behind is a change lost.
    if (!ini.commit() && !ParseBoolean(stored).value_or(true))
        reportUnsaved(ini.location());
}

// Asks about the very path that IniStore saves to.
bool CanKeepSettingsForAllUsers() { return win::canWriteFile(OptionsIniPath()); }

// A number outside 1 to 3 gives an empty name, so the dump shows the label alone.
QString PrinterModeName(std::int32_t mode) {
    switch (mode) {
    case 1: return QStringLiteral("Show Always");
    case 2: return QStringLiteral("Hide For A While");
    case 3: return QStringLiteral("Hide Always");
    default: return {};
    }
}

// Each setting becomes a label, a tab and its value, ended by CR LF. The labels are fixed English,
// whatever language is chosen, and PerUserSettings appears as "Saving locally".
QString OptionsDumpText(const AppOptions& o) {
    const QString lineEnd = QStringLiteral("\r\n");
    QString text;
    const auto line = [&](const char* label, const QString& value) {
        text += QString::fromUtf8(label) + u'\t' + value + lineEnd;
    };
    const auto flag = [](bool value) { return BooleanText(value); };
    line("'Add Frame' visible: ", flag(o.ShowAddFrame));
    line("'Exit' visible: ", flag(o.ShowExit));
    line("Frame speed: ", QString::number(o.FrameSpeed));
    line("IWB enabled: ", flag(o.IWBEnabled));
    line("Saving locally: ", flag(o.PerUserSettings));
    line("Loop count: ", QString::number(o.LoopCount));
    line("Looping: ", flag(o.Looping));
    line("'New' visible: ", flag(o.ShowNew));
    line("'Open' visible: ", flag(o.ShowOpen));
    line("'Options' visible: ", flag(o.ShowOptions));
    line("'Play' visible: ", flag(o.ShowPlay));
    line("Printer mode: ", PrinterModeName(o.PrinterMode));
    line("Selected printer: ", o.SelectedPrinter);
    line("Printer timeout: ", QString::number(o.PrinterTimeOut));
    line("Webcam driver: ", o.WebcamDriver);
    line("'Remove Frame' visible: ", flag(o.ShowRemoveFrame));
    line("'Save' visible: ", flag(o.ShowSave));
    line("'Scan' visible: ", flag(o.ShowScanner));
    line("'Sounds' visible: ", flag(o.ShowSounds));
    line("Save Path: ", o.SavePath);
    line("Temporary path: ", o.TempPath);
    line("'Inblitweening' visible: ", flag(o.ShowTween));
    line("'Undo' visible: ", flag(o.ShowUndo));
    line("'Webcam' visible: ", flag(o.ShowWebcam));
    line("Windows Save Dialogues: ", flag(o.WindowsStyleDialogs));
    text += lineEnd + QStringLiteral("Simple Mode Extras:") + lineEnd + QStringLiteral("------ ---- -------") + lineEnd;
    line("Maximum Frames: ", QString::number(o.SimpleMaxFrames));
    line("'Open & Save' visible: ", flag(o.SimpleShowOpenSave));
    return text;
}

// Does nothing unless IsDeveloperMachine agrees, so callers need no check of their own.
void ShowOptionsDump(const AppOptions& opts) {
    if (!IsDeveloperMachine())
        return;
    QMessageBox::information(nullptr, QStringLiteral("Debug Settings."), OptionsDumpText(opts));
}

// These two spellings are what the stores hold, in any language. SaveOptions compares the switch
// with them exactly, so a change here would have every stored switch rewritten.
QString BooleanText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

namespace {

// A decimal number: optional sign, digits and an optional fraction.
std::optional<double> parseDecimal(const QString& text) {
    static const QRegularExpression kNumber(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString trimmed = text.trimmed();
    if (!kNumber.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    // A run of digits too large for a double passes the pattern but makes ok false.
    return ok ? std::optional<double>(value) : std::nullopt;
}

}  // namespace

// The words are tried before numbers, where zero alone is false: "0" and "0.0" give false, "-1"
// and "0.5" give true, and "yes" or an empty text gives nothing.
std::optional<bool> ParseBoolean(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    if (const auto number = parseDecimal(trimmed))
        return *number != 0.0;
    return std::nullopt;
}

// Fractions are rounded before the range is checked for good: with 0 to 255, "255.4" gives 255,
// while "255.6" gets past the first check, rounds to 256 and is refused.
std::optional<std::int64_t> ParseInteger(const QString& text, std::int64_t min, std::int64_t max) {
    const auto number = parseDecimal(text);
    // Values far outside the field never reach the rounding, which saturates at the int limits.
    if (!number || *number < static_cast<double>(min) - 1.0 || *number > static_cast<double>(max) + 1.0)
        return std::nullopt;
    // With the limits of a 32-bit int, "2147483647.9" passes the check above and is held at
    // 2147483647; the distance of 0.9 is more than rounding can cause, so it is refused below.
    const std::int64_t whole = raster::nearest(*number);
    // The rounding stops at the limits of int: a number it had to stop is out of range too.
    if (std::abs(static_cast<double>(whole) - *number) > 0.5 || whole < min || whole > max)
        return std::nullopt;
    return whole;
}

}  // namespace movalo

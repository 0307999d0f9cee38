#pragma once
// The settings record, its built-in defaults and its storage in "Movalo.ini" or the per-user store.

#include <QString>

#include <cstdint>
#include <optional>

namespace movalo {

// The players' frame speed range; the setting and a document's record are kept within it.
inline constexpr int kMinFrameSpeed = 0;
inline constexpr int kMaxFrameSpeed = 100;
// The frames of a new simple-mode animation. Its frame limit stops adding only when the strip reaches it exactly,
// so a limit below this would never stop a new animation.
inline constexpr int kSimpleNewDocumentFrames = 4;

struct AppOptions {
    bool ShowNew = true;
    bool ShowOpen = true;
    bool ShowSave = true;
    bool ShowUndo = true;
    bool ShowAddFrame = true;
    bool ShowRemoveFrame = true;
    bool ShowPlay = true;
    bool ShowTween = true;
    bool ShowOptions = false;
    bool ShowWebcam = false;
    bool ShowSounds = false;
    bool ShowExit = true;
    std::int16_t SimpleMaxFrames = 6;
    bool SimpleShowOpenSave = true;
    bool ShowScanner = false;
    std::uint8_t FrameSpeed = 50;
    QString Language = QStringLiteral("English - UK");
    bool Looping = true;
    std::int16_t LoopCount = 0;
    QString SelectedPrinter;
    std::int32_t PrinterMode = 3;
    std::int16_t PrinterTimeOut = 3;
    QString WebcamDriver;
    bool IWBEnabled = false;
    QString SavePath = QStringLiteral("MY DOCS");
    QString TempPath = QStringLiteral("TEMP");
    bool PerUserSettings = true;
    bool WindowsStyleDialogs = false;

    bool operator==(const AppOptions&) const = default;
};

// The live settings every window reads, and the built-in defaults.
extern AppOptions Options;
extern AppOptions DefaultOptions;

// "Movalo.ini" in the program folder; it always holds the storage switch.
QString OptionsIniPath();
// The application key of the per-user store.
inline const QString kRegistryAppKey = QStringLiteral("Tavlo Software\\Movalo!");

// Fills DefaultOptions; the selected printer is the system's default printer, "" when there is none.
void SetDefaultOptions();
// Fills Options from the store chosen by [User Settings] HKCU (default True: the per-user store); a
// missing or unconvertible value takes its default; the frame speed is kept within 0..100. Sets CurrentFrameSpeed.
void LoadOptions();
// Writes Options to the chosen store, each file once and only when something changed, then the storage switch
// to "Movalo.ini". A file that cannot be read or written is reported to the user, once per file.
void SaveOptions();
// Whether "Movalo.ini" can be written, so that settings can be kept there for all users.
bool CanKeepSettingsForAllUsers();

// The settings dump shown on development machines only.
void ShowOptionsDump(const AppOptions& opts);
QString OptionsDumpText(const AppOptions& opts);
// 1 "Show Always", 2 "Hide For A While", 3 "Hide Always", any other value "".
QString PrinterModeName(std::int32_t mode);

// Text forms of stored values.
QString BooleanText(bool value);
std::optional<bool> ParseBoolean(const QString& text);
// A whole number within [min, max]; an optional sign, digits and a fraction rounded half to even.
std::optional<std::int64_t> ParseInteger(const QString& text, std::int64_t min, std::int64_t max);

}  // namespace movalo

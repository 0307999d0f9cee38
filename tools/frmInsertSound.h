#pragma once
// The sound chooser: one of the nine clip sounds, a sound file of the user's own picked in a file dialog with a
// listening panel, or no sound. It only chooses; the caller applies the choice to the document.
#include "platform/media/SoundPlayer.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QFileDialog;
class QLabel;
class QToolButton;
namespace widgets {
class PictureButton;
}

// The file dialog for a sound of the user's own, with a speaker and a label below it; the file selected in it
// plays on the chooser's panel player.
class SoundListening : public QDialog {
    Q_OBJECT
public:
    static inline const QString kNone = QStringLiteral("Selected Sound: None");

    SoundListening(movalo::media::SoundPlayer& player, const QString& startFolder, QWidget* parent = nullptr);

    QFileDialog* fileDialog() const { return fileDialog_; }
    QLabel* label() const { return Frame1_; }
    // The file chosen when the dialog was accepted.
    QString chosenFile() const { return chosen_; }

    // A selection in the dialog: a sound plays and is named in the label; anything else is ignored.
    void Listen(const QString& path);

private:
    movalo::media::SoundPlayer& player_;
    QFileDialog* fileDialog_ = nullptr;
    QLabel* Frame1_ = nullptr;
    QString chosen_;
};

class frmInsertSound : public QDialog {
    Q_OBJECT
public:
    enum class Choice { Nothing, File, NoSound };
    // What OK confirmed: nothing chosen (keep the document's sound), a file to attach, or no sound at all.
    struct Result {
        Choice choice = Choice::Nothing;
        QString file;
        bool hasSound = false;
    };
    // Shows a problem to the user; a critical message box titled "Error" unless replaced.
    using ErrorReport = std::function<void(QWidget* window, const QString& title, const QString& text)>;
    // Runs the listening file dialog; exec unless replaced.
    using DialogRunner = std::function<int(SoundListening& dialog)>;

    static constexpr int kWidthTwips = 7950;
    static constexpr int kHeightTwips = 5430;
    static constexpr int kClipCount = 9;

    explicit frmInsertSound(bool hasSound, QWidget* parent = nullptr);
    ~frmInsertSound() override;

    // Opens the chooser modally; nothing when it was cancelled or closed (the document keeps its sound flag).
    static std::optional<Result> Choose(QWidget* owner, bool hasSound);

    void setErrorReport(ErrorReport report) { report_ = std::move(report); }
    void setDialogRunner(DialogRunner runner) { runner_ = std::move(runner); }

    // Clip button 1 to 9.
    void SoundClick(int index);
    void NoSoundClick();
    void OpenSound();
    void HelpClick();
    void LoadLanguage();
    // The current answer; meaningful once OK was pressed.
    Result chosen() const { return {choice_, chosen_, hasSound_}; }

    // The part of a path after its last "/" or "\", or the whole path.
    static QString StripPath(const QString& path);
    // Whether the listening panel plays a file of this name.
    static bool IsListenable(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void choose(Choice choice, const QString& file, bool hasSound);

    std::unique_ptr<movalo::media::SoundPlayer> clipPlayer_;
    std::unique_ptr<movalo::media::SoundPlayer> panelPlayer_;
    ErrorReport report_;
    DialogRunner runner_;
    Choice choice_ = Choice::Nothing;
    QString chosen_;
    bool hasSound_ = false;

    QLabel* lblTitle_ = nullptr;
    QLabel* pnlTitle1_ = nullptr;
    QLabel* FrmeSound1_ = nullptr;
    QLabel* lblSelelcted_ = nullptr;
    std::array<QToolButton*, kClipCount> cmdSound_{};
    QToolButton* cmdOpenSound_ = nullptr;
    QToolButton* cmdNoSound_ = nullptr;
    QToolButton* cmdHelp_ = nullptr;
    widgets::PictureButton* cmdOK_ = nullptr;
    widgets::PictureButton* cmdCancel_ = nullptr;
};

#pragma once
// The movie player control: a movie area over a transport row (Stop, Play, a seek bar whose knob follows the movie
// and can be dragged to another frame, and a Volume button that starts the desktop's mixer). The movie comes from
// a movie engine; every rule of layout, seeking and the end of the movie is the control's own.
#include "platform/activex/Control.h"
#include "platform/media/MovieEngine.h"

#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class QToolButton;

namespace help {

class MovieArea;

class SWFPlayer : public activex::Control {
    Q_OBJECT
public:
    // Stored setting defaults.
    static constexpr quint32 kDefaultBackColor = 0x8000000Fu;
    static constexpr quint32 kDefaultTimeLineColor = 0x00C0C0C0u;
    static constexpr quint32 kDefaultKnobColor = 0x00800080u;
    static constexpr int kMonitorInterval = 75;

    // engine null: the one makeMovieEngine gives.
    explicit SWFPlayer(QWidget* parent = nullptr, std::unique_ptr<movalo::media::MovieEngine> engine = {});
    ~SWFPlayer() override;

    void ShowAbout() {}
    QString FileName() const { return fileName_; }
    void setFileName(const QString& path);
    void Play();
    void StopPlay();
    void SetupFlashPlayer();

    quint32 BackColor() const { return backColor_; }
    void setBackColor(quint32 colour);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    QString StopButtonTooltipText() const;
    void setStopButtonTooltipText(const QString& text);
    QString PlayButtonTooltipText() const;
    void setPlayButtonTooltipText(const QString& text);
    QString VolumeButtonTooltipText() const;
    void setVolumeButtonTooltipText(const QString& text);
    quint32 TimeLineColor() const { return timeLineColor_; }
    void setTimeLineColor(quint32 colour);
    quint32 KnobColor() const { return knobColor_; }
    void setKnobColor(quint32 colour);
    bool AutoPlay() const { return autoPlay_; }
    void setAutoPlay(bool on);

    // Starts the configured settings program with the applet name as its one argument; false when it cannot start.
    bool RunControlPanelExtension(const QString& name);
    // Finds the desktop's mixer program for the Volume button.
    void GetMyWindows();

    // Lays the parts out for the current size.
    void layoutParts();
    double pixelsPerFrame() const { return pixelsPerFrame_; }
    movalo::media::MovieEngine* engine() const { return engine_.get(); }
    QTimer* monitor() { return &tmrMonitor_; }
    // One tick of the monitor: the knob follows the movie; at its last frame the movie parks on the one before,
    // and the next Play starts it from the beginning.
    void tmrMonitor_Timer();
    QString mixerProgram() const { return mixer_; }
    // How other programs are started (a test installs a recorder): program, arguments; true when it started.
    using Starter = std::function<bool(const QString&, const QStringList&)>;
    void setStarter(Starter starter) { starter_ = std::move(starter); }

protected:
    void readProperties(const activex::PropertyBag& bag) override;
    void writeProperties(activex::PropertyBag& bag) const override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdPlay_Click();
    void cmdStop_Click();
    void cmdVolume_Click();
    void updatePixelsPerFrame();
    void applyBorder();

    std::unique_ptr<movalo::media::MovieEngine> engine_;
    MovieArea* FlashPlayer_ = nullptr;
    QToolButton* cmdStop_ = nullptr;
    QToolButton* cmdPlay_ = nullptr;
    QToolButton* cmdVolume_ = nullptr;
    QWidget* picSliderHolder_ = nullptr;
    QWidget* picTimeLine_ = nullptr;
    QWidget* picHandle_ = nullptr;
    QTimer tmrMonitor_;

    QString fileName_;
    bool autoPlay_ = false;
    bool dragging_ = false;
    bool parked_ = false; // stopped by the end rule
    int grabOffset_ = 0;
    bool wasPlaying_ = false;
    double pixelsPerFrame_ = 0;
    quint32 backColor_ = kDefaultBackColor;
    quint32 timeLineColor_ = kDefaultTimeLineColor;
    quint32 knobColor_ = kDefaultKnobColor;
    int borderStyle_ = 0;
    QString mixer_;
    Starter starter_;
};

} // namespace help

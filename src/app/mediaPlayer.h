// mediaPlayer: the one seam between the window and audio/video playback. MediaPlayer is the interface
// with exactly the operations the window uses (times in units of 100 ns = ms x 10,000); QtMediaPlayer
// implements it over QMediaPlayer + QAudioOutput + QVideoWidget. Stopping is a pause: the position stays
// where playback stopped. Tests use the fake with a clock they advance (tests/app/fakeMediaPlayer.h).
// It knows neither the window nor the document.
#pragma once

#include <QSizeF>
#include <QString>

#include <cstdint>
#include <memory>

class QWidget;

class MediaPlayer {
public:
    enum class State { Playing, Stopped, Unavailable };

    virtual ~MediaPlayer() = default;
    // Opens a medium, replacing the previous one; throws std::runtime_error when it cannot be loaded.
    virtual void setFileName(const QString& fileName) = 0;
    virtual void clear() = 0; // closes the current medium
    virtual std::int64_t currentTime() const = 0;
    virtual void setCurrentTime(std::int64_t time) = 0;
    virtual std::int64_t duration() const = 0;
    virtual QSizeF videoSize() const = 0; // 0 x 0 for audio or no medium
    virtual State state() const = 0;
    virtual void play() = 0; // from the current time
    virtual void stop() = 0; // pauses; the current time stays
    // The display control for video; the window places it (it stays owned by the player until then).
    virtual QWidget* display() = 0;
};

class QtMediaPlayer : public MediaPlayer {
public:
    QtMediaPlayer();
    ~QtMediaPlayer() override;
    void setFileName(const QString& fileName) override;
    void clear() override;
    std::int64_t currentTime() const override;
    void setCurrentTime(std::int64_t time) override;
    std::int64_t duration() const override;
    QSizeF videoSize() const override;
    State state() const override;
    void play() override;
    void stop() override;
    QWidget* display() override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

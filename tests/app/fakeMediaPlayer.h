// fakeMediaPlayer: FakeMediaPlayer, the media player of the window tests. The media it can open are
// registered with their duration and video size; its clock moves only when the test advances it, and
// only while playing. Every call is logged in `calls`, so a test can check what the window asked for.
#pragma once

#include "mediaPlayer.h"

#include <QMap>
#include <QStringList>

#include <functional>

class QWidget;

class FakeMediaPlayer : public MediaPlayer {
public:
    struct Medium {
        std::int64_t duration = 0; // units of 100 ns
        QSizeF videoSize;          // empty for audio
    };
    FakeMediaPlayer();
    ~FakeMediaPlayer() override;

    QMap<QString, Medium> media; // files that load; any other file fails as a broken medium would
    QStringList calls;           // "setFileName <name>", "clear", "setCurrentTime <t>", "play", "stop"
    // Runs inside setFileName, as events handled while a real player loads would.
    std::function<void()> whileLoading;
    // Moves the clock by `ms` milliseconds while playing; playback stops at the end of the medium.
    void advance(std::int64_t ms);

    void setFileName(const QString& fileName) override;
    void clear() override;
    std::int64_t currentTime() const override { return time_; }
    void setCurrentTime(std::int64_t time) override;
    std::int64_t duration() const override { return medium_.duration; }
    QSizeF videoSize() const override { return medium_.videoSize; }
    State state() const override { return state_; }
    void play() override;
    void stop() override;
    QWidget* display() override;

private:
    Medium medium_;
    std::int64_t time_ = 0;
    State state_ = State::Unavailable;
    QWidget* display_;
    bool displayTaken_ = false;
};

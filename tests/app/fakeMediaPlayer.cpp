/*
 * Implements a player whose state moves between Unavailable, Stopped and Playing. Only media
 * registered in `media` load; any other name clears the player and throws. Times are in 100 ns
 * units, while `advance` takes milliseconds.
 */
#include "fakeMediaPlayer.h"

#include <QWidget>

#include <algorithm>
#include <stdexcept>

FakeMediaPlayer::FakeMediaPlayer() : display_(new QWidget) {
}

FakeMediaPlayer::~FakeMediaPlayer() {
    // The widget is deleted here only if `display()` never handed it out; once it has, the caller
    // owns it.
    if (!displayTaken_) delete display_;
}

void FakeMediaPlayer::advance(std::int64_t ms) {
    if (state_ != State::Playing) return;
    // ms·10000 converts to 100 ns units; for example, 250 ms adds 2,500,000. The result is capped
    // at the duration, and reaching the end stops playback.
    time_ = std::min(time_ + ms * 10000, medium_.duration);
    if (time_ == medium_.duration) state_ = State::Stopped;
}

void FakeMediaPlayer::setFileName(const QString& fileName) {
    calls << QStringLiteral("setFileName ") + fileName;
    // The hook runs before the lookup, so it can still change `media` or the window.
    if (whileLoading) whileLoading();
    const auto it = media.constFind(fileName);
    if (it == media.constEnd()) {
        // Clearing first leaves the player Unavailable and logs "clear" right after the
        // "setFileName" entry.
        clear();
        throw std::runtime_error("Cannot play \"" + fileName.toStdString() + "\"");
    }
    medium_ = *it;
    time_ = 0;
    state_ = State::Stopped;
}

void FakeMediaPlayer::clear() {
    calls << QStringLiteral("clear");
    medium_ = {};
    time_ = 0;
    state_ = State::Unavailable;
}

void FakeMediaPlayer::setCurrentTime(std::int64_t time) {
    calls << QStringLiteral("setCurrentTime ") + QString::number(time);
    // With no medium loaded the duration is 0, so the time stays at 0.
    time_ = std::clamp<std::int64_t>(time, 0, medium_.duration);
}

void FakeMediaPlayer::play() {
    calls << QStringLiteral("play");
    // Play is ignored while no medium is loaded.
    if (state_ != State::Unavailable) state_ = State::Playing;
}

void FakeMediaPlayer::stop() {
    calls << QStringLiteral("stop");
    if (state_ == State::Playing) state_ = State::Stopped;
}

QWidget* FakeMediaPlayer::display() {
    displayTaken_ = true;
    return display_;
}

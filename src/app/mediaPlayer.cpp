#include "mediaPlayer.h"

#include "defTekst.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVideoSink>
#include <QVideoWidget>

#include <stdexcept>

namespace {
constexpr std::int64_t unitsPerMs = 10000;
constexpr int loadTimeoutMs = 10000;
} // namespace

struct QtMediaPlayer::Impl {
    QMediaPlayer player;
    QAudioOutput audio;
    QPointer<QVideoWidget> video = new QVideoWidget;
    std::unique_ptr<QVideoWidget> ownedVideo{video.data()}; // released once the window holds it
    std::int64_t positionMs = 0; // last known position; QMediaPlayer reports seeks late
};

QtMediaPlayer::QtMediaPlayer() : d(std::make_unique<Impl>()) {
    d->player.setAudioOutput(&d->audio);
    d->player.setVideoOutput(d->video.data());
    QObject::connect(&d->player, &QMediaPlayer::positionChanged, &d->player,
                     [this](qint64 ms) { d->positionMs = ms; });
}

QtMediaPlayer::~QtMediaPlayer() {
    d->player.setVideoOutput(nullptr);
}

// Loading is asynchronous in the toolkit; the window reads duration and size right after opening,
// so wait here until the medium is loaded or has failed.
void QtMediaPlayer::setFileName(const QString& fileName) {
    d->player.setSource(QUrl::fromLocalFile(fileName));
    d->positionMs = 0;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&d->player, &QMediaPlayer::mediaStatusChanged, &loop,
                     [&loop](QMediaPlayer::MediaStatus s) {
                         if (s != QMediaPlayer::LoadingMedia) loop.quit();
                     });
    QObject::connect(&d->player, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
    if (d->player.mediaStatus() == QMediaPlayer::LoadingMedia) {
        timeout.start(loadTimeoutMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents); // no command may start while the medium loads
    }
    if (d->player.error() != QMediaPlayer::NoError || d->player.mediaStatus() == QMediaPlayer::InvalidMedia ||
        d->player.mediaStatus() == QMediaPlayer::NoMedia)
        throw std::runtime_error("Cannot play \"" + fileName.toStdString() +
                                 "\": " + d->player.errorString().toStdString());
}

void QtMediaPlayer::clear() {
    d->player.stop();
    d->player.setSource(QUrl());
    d->positionMs = 0;
}

std::int64_t QtMediaPlayer::currentTime() const {
    return d->positionMs * unitsPerMs;
}

void QtMediaPlayer::setCurrentTime(std::int64_t time) {
    d->positionMs = tekst::roundToInt64(static_cast<long double>(time) / unitsPerMs);
    d->player.setPosition(d->positionMs);
}

std::int64_t QtMediaPlayer::duration() const {
    return d->player.duration() * unitsPerMs;
}

QSizeF QtMediaPlayer::videoSize() const {
    if (!d->player.hasVideo()) return {};
    const QSize size = d->player.metaData().value(QMediaMetaData::Resolution).toSize();
    if (size.isValid()) return QSizeF(size);
    const QVideoSink* sink = d->player.videoSink(); // no resolution in the metadata: the first frame's
    return sink ? QSizeF(sink->videoSize()) : QSizeF();
}

MediaPlayer::State QtMediaPlayer::state() const {
    const auto status = d->player.mediaStatus();
    if (status == QMediaPlayer::NoMedia || status == QMediaPlayer::InvalidMedia) return State::Unavailable;
    return d->player.playbackState() == QMediaPlayer::PlayingState ? State::Playing : State::Stopped;
}

void QtMediaPlayer::play() {
    d->player.play();
}

void QtMediaPlayer::stop() {
    d->player.pause();
}

QWidget* QtMediaPlayer::display() {
    d->ownedVideo.release(); // the window's layout takes it over
    return d->video.data();
}

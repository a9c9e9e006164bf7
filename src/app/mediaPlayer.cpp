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
    QAudioOutput audio;
    QPointer<QVideoWidget> video = new QVideoWidget;
    std::unique_ptr<QVideoWidget> ownedVideo{video.data()}; // released once the window holds it
    std::unique_ptr<QMediaPlayer> player;
    std::int64_t positionMs = 0; // last known position; QMediaPlayer reports seeks late
    void freshPlayer();
};

// A toolkit player whose medium failed keeps reporting that medium's errors, late, and they would fail
// the next medium it loads: after a failure the next medium gets a fresh player.
void QtMediaPlayer::Impl::freshPlayer() {
    if (player) player->setVideoOutput(nullptr);
    player = std::make_unique<QMediaPlayer>();
    player->setAudioOutput(&audio);
    player->setVideoOutput(video.data());
    QObject::connect(player.get(), &QMediaPlayer::positionChanged, player.get(),
                     [this](qint64 ms) { positionMs = ms; });
    positionMs = 0;
}

QtMediaPlayer::QtMediaPlayer() : d(std::make_unique<Impl>()) {
    d->freshPlayer();
}

QtMediaPlayer::~QtMediaPlayer() {
    d->player->setVideoOutput(nullptr);
}

// Loading is asynchronous in the toolkit; the window reads duration and size right after opening,
// so wait here until the medium is loaded or has failed: its own status and the errors raised while it
// loads decide. The toolkit keeps the medium it holds when given the same file again, so a medium
// played to its end stays at its end: that is a loaded medium too.
void QtMediaPlayer::setFileName(const QString& fileName) {
    QMediaPlayer& player = *d->player;
    QString fout;
    QEventLoop loop;
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop,
                     [&fout, &loop](QMediaPlayer::Error, const QString& tekst) {
                         if (fout.isEmpty()) fout = tekst.isEmpty() ? QStringLiteral("unknown error") : tekst;
                         loop.quit();
                     });
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop, [&loop](QMediaPlayer::MediaStatus s) {
        if (s != QMediaPlayer::LoadingMedia) loop.quit();
    });
    player.setSource(QUrl::fromLocalFile(fileName));
    d->positionMs = 0;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (fout.isEmpty() && player.mediaStatus() == QMediaPlayer::LoadingMedia) {
        timeout.start(loadTimeoutMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents); // no command may start while the medium loads
    }
    const auto status = player.mediaStatus();
    if (fout.isEmpty() && (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferingMedia ||
                           status == QMediaPlayer::BufferedMedia || status == QMediaPlayer::EndOfMedia))
        return;
    if (fout.isEmpty())
        fout = status == QMediaPlayer::LoadingMedia
                   ? QStringLiteral("not loaded within %1 s").arg(loadTimeoutMs / 1000)
                   : QStringLiteral("not a medium the player can read");
    d->freshPlayer();
    throw std::runtime_error("Cannot play \"" + fileName.toStdString() + "\": " + fout.toStdString());
}

void QtMediaPlayer::clear() {
    d->player->stop();
    d->player->setSource(QUrl());
    d->positionMs = 0;
}

std::int64_t QtMediaPlayer::currentTime() const {
    return d->positionMs * unitsPerMs;
}

void QtMediaPlayer::setCurrentTime(std::int64_t time) {
    d->positionMs = tekst::roundToInt64(static_cast<long double>(time) / unitsPerMs);
    d->player->setPosition(d->positionMs);
}

std::int64_t QtMediaPlayer::duration() const {
    return d->player->duration() * unitsPerMs;
}

QSizeF QtMediaPlayer::videoSize() const {
    if (!d->player->hasVideo()) return {};
    const QSize size = d->player->metaData().value(QMediaMetaData::Resolution).toSize();
    if (size.isValid()) return QSizeF(size);
    const QVideoSink* sink = d->player->videoSink(); // no resolution in the metadata: the first frame's
    return sink ? QSizeF(sink->videoSize()) : QSizeF();
}

MediaPlayer::State QtMediaPlayer::state() const {
    const auto status = d->player->mediaStatus();
    if (status == QMediaPlayer::NoMedia || status == QMediaPlayer::InvalidMedia) return State::Unavailable;
    return d->player->playbackState() == QMediaPlayer::PlayingState ? State::Playing : State::Stopped;
}

void QtMediaPlayer::play() {
    d->player->play();
}

void QtMediaPlayer::stop() {
    d->player->pause();
}

QWidget* QtMediaPlayer::display() {
    d->ownedVideo.release(); // the window's layout takes it over
    return d->video.data();
}

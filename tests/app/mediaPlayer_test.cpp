#include "mediaPlayer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QtEndian>
#include <QtTest>

#include <stdexcept>

namespace {

// One second of silence: 8 kHz, 16-bit mono PCM.
void writeWav(const QString& path) {
    const quint32 samples = 8000, dataBytes = samples * 2;
    QByteArray b("RIFF");
    auto u32 = [&b](quint32 v) { b.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 4); };
    auto u16 = [&b](quint16 v) { b.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 2); };
    u32(36 + dataBytes);
    b.append("WAVEfmt ");
    u32(16), u16(1), u16(1), u32(8000), u32(16000), u16(2), u16(16);
    b.append("data");
    u32(dataBytes);
    b.append(QByteArray(int(dataBytes), '\0'));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(b);
}

} // namespace

class mediaPlayerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Times in units of 100 ns; stopping pauses, so the position stays where playback stopped.
    void audioFileOpensPlaysAndStops() {
        QTemporaryDir dir;
        const QString wav = dir.filePath(QStringLiteral("silence.wav"));
        writeWav(wav);
        QtMediaPlayer player;
        std::unique_ptr<QWidget> display(player.display());
        QCOMPARE(player.state(), MediaPlayer::State::Unavailable);
        try {
            player.setFileName(wav);
        } catch (const std::runtime_error& e) {
            QSKIP(qPrintable(QStringLiteral("no media backend here: ") + QString::fromUtf8(e.what())));
        }
        QVERIFY(qAbs(player.duration() - 10'000'000) <= 500'000);
        QCOMPARE(player.videoSize(), QSizeF());
        QCOMPARE(player.state(), MediaPlayer::State::Stopped);
        player.setCurrentTime(4'000'000);
        QCOMPARE(player.currentTime(), 4'000'000);
        player.play();
        player.stop();
        QCOMPARE(player.state(), MediaPlayer::State::Stopped);
        QVERIFY(player.currentTime() >= 4'000'000);
        player.clear();
        QCOMPARE(player.state(), MediaPlayer::State::Unavailable);
    }

    void brokenFileFails() {
        QTemporaryDir dir;
        const QString bad = dir.filePath(QStringLiteral("broken.wav"));
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a sound");
        f.close();
        QtMediaPlayer player;
        std::unique_ptr<QWidget> display(player.display());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, player.setFileName(bad));
        QCOMPARE(player.state(), MediaPlayer::State::Unavailable);
    }
};

QTEST_MAIN(mediaPlayerTest)
#include "mediaPlayer_test.moc"

/*
 * Tests the media player against silent WAV files written by schrijfStilleWav. The tests check
 * that loading sets the duration and the Stopped state, that seeking, play and stop keep the
 * position, that clear returns to Unavailable, and that a file that cannot be read throws while
 * the player stays usable. When the first valid load throws std::runtime_error, the test is
 * skipped as a machine without a media backend. The test takes the display widget and holds it in
 * a unique_ptr.
 */
#include "mediaPlayer.h"

#include "defTekst.h"
#include "editorTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <stdexcept>

class mediaPlayerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Times in units of 100 ns; stopping pauses, so the position stays where playback stopped.
    void audioFileOpensPlaysAndStops() {
        QTemporaryDir dir;
        const QString wav = dir.filePath(QStringLiteral("silence.wav"));
        QVERIFY(schrijfStilleWav(wav, 1000));
        QtMediaPlayer player;
        // The test owns the widget that display() returns, and the unique_ptr deletes it when the
        // test ends.
        std::unique_ptr<QWidget> display(player.display());
        QCOMPARE(player.state(), MediaPlayer::State::Unavailable);
        try {
            player.setFileName(wav);
        } catch (const std::runtime_error& e) {
            QSKIP(qPrintable(QStringLiteral("no media backend here: ") + QString::fromUtf8(e.what())));
        }
        // 10'000'000 units of 100 ns is one second, matching the 1000 given to schrijfStilleWav.
        // The check allows 500'000 units, or 50 ms, either way.
        QVERIFY(qAbs(player.duration() - 10'000'000) <= 500'000);
        QCOMPARE(player.videoSize(), QSizeF());
        QCOMPARE(player.state(), MediaPlayer::State::Stopped);
        player.setCurrentTime(4'000'000);
        QCOMPARE(player.currentTime(), 4'000'000);
        player.play();
        player.stop();
        QCOMPARE(player.state(), MediaPlayer::State::Stopped);
        // The short play before stop may have moved the position on, so the check is at least the
        // seek point rather than equal to it.
        QVERIFY(player.currentTime() >= 4'000'000);
        player.clear();
        QCOMPARE(player.state(), MediaPlayer::State::Unavailable);
    }

    // A failed load leaves its error in the toolkit's player; the next medium is judged on its own.
    void validFileLoadsAfterABrokenOne() {
        QTemporaryDir dir;
        const QString bad = dir.filePath(QStringLiteral("a.wav"));
        const QString wav = dir.filePath(QStringLiteral("b.wav"));
        QVERIFY(schrijfStilleWav(wav, 2000));
        tekst::writeFile(bad, "not a sound");
        QtMediaPlayer player;
        std::unique_ptr<QWidget> display(player.display());
        try {
            player.setFileName(wav);
        } catch (const std::runtime_error& e) {
            QSKIP(qPrintable(QStringLiteral("no media backend here: ") + QString::fromUtf8(e.what())));
        }
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, player.setFileName(bad));
        try {
            // The backend has already loaded this file once, so a throw here is a failure rather
            // than a skip.
            player.setFileName(wav);
        } catch (const std::runtime_error& e) {
            QFAIL(e.what());
        }
        QCOMPARE(player.state(), MediaPlayer::State::Stopped);
        QVERIFY(qAbs(player.duration() - 20'000'000) <= 500'000);
        player.play();
        QCOMPARE(player.state(), MediaPlayer::State::Playing);
        // Polls for up to 3000 ms until playback has passed 0.3 s, which shows that the position
        // really advances.
        QTRY_VERIFY_WITH_TIMEOUT(player.currentTime() >= 3'000'000, 3000);
        player.stop();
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
        // A first load that fails leaves the player with no medium.
        QCOMPARE(player.state(), MediaPlayer::State::Unavailable);
    }
};

QTEST_MAIN(mediaPlayerTest)
#include "mediaPlayer_test.moc"

#include "mainVelmora.h"

#include "defTekst.h"
#include "defWaves.h"
#include "editorTestSupport.h"

#include <QCheckBox>
#include <QFrame>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

constexpr std::int64_t perMs = 10000;

QString laatsteRegel(const QPlainTextEdit* memo) {
    return memo->toPlainText().split(u'\n').constLast();
}

bool speeltRood(const Editor& e) {
    return e->recSpeelStop->styleSheet().contains(QStringLiteral("#ff0000"));
}

} // namespace

class mainVelmoraTurnviewTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> home;

    // Opens a document of these turns whose medium "talk.wav" (`duurMs` long) lies beside it.
    void openMetMedium(const Editor& e, const QList<TurnTekst>& turns, std::int64_t duurMs = 600000) {
        const QString wav = home->filePath(QStringLiteral("talk.wav"));
        tekst::writeFile(wav, QByteArray());
        e.player->media.insert(wav, {duurMs * perMs, {}});
        e.open(schrijfGesprek(home->filePath(QStringLiteral("talk.xml")), turns));
        QVERIFY(e->audioGeladen);
    }

private Q_SLOTS:
    void init() {
        home = std::make_unique<QTemporaryDir>();
        qputenv("HOME", home->path().toUtf8());
    }

    void showingATurnPlaysIt_data() {
        QTest::addColumn<bool>("lijmen");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("eind");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QString>("logregel");
        QTest::newRow("own end")
            << false << 0 << "00:00:12,345"
            << "00:00:15,000" << 2655
            << "Turn: 0\tPlay audio from 123450000\tduring 26550000\tdeTimer.Interval 2655\t"
               "Origineel";
        QTest::newRow("glued to the next turn")
            << true << 0 << "00:00:12,345"
            << "00:00:15,400" << 3055
            << "Turn: 0\tPlay audio from 123450000\tduring 26550000\tdeTimer.Interval 3055\tAan elkaar";
        QTest::newRow("the last turn ends at its own end")
            << true << 1 << "00:00:15,400"
            << "00:00:20,000" << 4600
            << "Turn: 1\tPlay audio from 154000000\tduring 46000000\tdeTimer.Interval 4600\tOrigineel";
    }
    void showingATurnPlaysIt() {
        QFETCH(bool, lijmen);
        QFETCH(int, index);
        QFETCH(QString, start);
        QFETCH(QString, eind);
        QFETCH(int, interval);
        QFETCH(QString, logregel);
        Editor e;
        e->cbGlueTurns->setChecked(lijmen);
        openMetMedium(e, {{12345, 15000, "a", "b"}, {15400, 20000, "c", "d"}});
        e->deCXMLfile->turnNum = index;
        e->toonTurn();
        QCOMPARE(e->laStarttijd->text(), start);
        QCOMPARE(e->laEndtijd->text(), eind);
        QCOMPARE(e->laTurnNum->text(), QString::number(index + 1));
        QCOMPARE(e->laNofT->text(), QStringLiteral("Number of turns is: 2"));
        QCOMPARE(e.player->currentTime(), std::int64_t(turn(e, index).Get_StartTime()) * perMs);
        QCOMPARE(e.player->state(), MediaPlayer::State::Playing);
        QVERIFY(e->deTimer->isActive());
        QCOMPARE(e->deTimer->interval(), interval);
        QCOMPARE(laatsteRegel(e->meExpert), logregel);
        QVERIFY(speeltRood(e));
        QCOMPARE(styleLookup(e->btPlayStop), QStringLiteral("pausetoolbutton"));
        QCOMPARE(styleLookup(e->btReplay), QStringLiteral("refreshtoolbutton"));
        QCOMPARE(styleLookup(e->btFF), QStringLiteral("forwardtoolbutton"));
        QCOMPARE(styleLookup(e->btFB), QStringLiteral("rewindtoolbutton"));

        // The timer ends the playback and steps back the back time.
        e.player->advance(interval);
        e->deTimerTimer();
        QCOMPARE(e.player->state(), MediaPlayer::State::Stopped);
        QCOMPARE(e.player->currentTime(), (turn(e, index).Get_StartTime() + interval - 1500) * perMs);
        QVERIFY(!e->deTimer->isActive());
        QVERIFY(e->recSpeelStop->styleSheet().contains(QStringLiteral("#ffd700")));
        QCOMPARE(styleLookup(e->btPlayStop), QStringLiteral("playtoolbutton"));
    }

    void withoutAMediumNothingPlays() {
        Editor e;
        e.open(
            schrijfGesprek(home->filePath(QStringLiteral("talk.xml")), {{1000, 2000, "heard", "[A] typed"}}));
        QCOMPARE(e->laAVfile->text(), QStringLiteral("NOT found AV-file: ") + home->filePath("talk.wav"));
        QCOMPARE(e->meHerkenning->toPlainText(), QStringLiteral("heard"));
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("[A] typed"));
        QCOMPARE(e->laEndtijd->text(), QStringLiteral("00:00:02,000"));
        QVERIFY(!e.player->calls.contains(QStringLiteral("play")));
        QVERIFY(!e->deTimer->isActive());
        QCOMPARE(styleLookup(e->btPlayStop), QStringLiteral("ellipseseditbutton"));
        QVERIFY(e->paAudio->isHidden());
        e->btPlayStopClick();
        QVERIFY(!e.player->calls.contains(QStringLiteral("play")));
    }

    // A speaker marker starts its own line in both memos, in the form in which the document keeps the
    // text, so storing what is shown changes nothing.
    void markersStartTheirOwnLine() {
        Editor e;
        e.open(schrijfGesprek(home->filePath(QStringLiteral("talk.xml")),
                              {{0, 1000, " so\t[SP_1]  yes ", "hello [SP_2] hi\r\nthere"}}));
        QCOMPARE(e->meHerkenning->toPlainText(), QStringLiteral("so\n[SP_1] yes"));
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("hello\n[SP_2] hi there"));
        QCOMPARE(turn(e, 0).Get_Recognition().Get_Utterance(), QStringLiteral("so\n[SP_1] yes"));
        QCOMPARE(turn(e, 0).Get_Transcription().Get_Utterance(), QStringLiteral("hello\n[SP_2] hi there"));
        e->bewaarTurn();
        QCOMPARE(turn(e, 0).Get_Transcription().Get_Utterance(), QStringLiteral("hello\n[SP_2] hi there"));
    }

    void stoppingStepsBack_data() {
        QTest::addColumn<int>("positie");
        QTest::addColumn<int>("daarna");
        QTest::newRow("not below 0") << 1000 << 0;
        QTest::newRow("back time") << 5000 << 3500;
    }
    void stoppingStepsBack() {
        QFETCH(int, positie);
        QFETCH(int, daarna);
        Editor e;
        openMetMedium(e, {{0, 10000, "a", "a"}});
        e.player->setCurrentTime(positie * perMs);
        e->btPlayStop->click();
        QCOMPARE(e.player->state(), MediaPlayer::State::Stopped);
        QCOMPARE(e.player->currentTime(), daarna * perMs);
        e->btPlayStop->click(); // playing resumes where the stop left the position
        QCOMPARE(e.player->state(), MediaPlayer::State::Playing);
        QCOMPARE(e->deTimer->interval(), 10000 - daarna);
    }

    // Past the stop time the timer is not started; the user stops the playback.
    void noTimerPastTheEnd() {
        Editor e;
        openMetMedium(e, {{10000, 20000, "a", "a"}});
        e->btPlayStop->click();
        e.player->setCurrentTime(25000 * perMs);
        e->btPlayStop->click();
        QCOMPARE(e.player->state(), MediaPlayer::State::Playing);
        QVERIFY(!e->deTimer->isActive());
        QVERIFY(laatsteRegel(e->meExpert).contains(QStringLiteral("deTimer.Interval -5000")));
    }

    void navigation_data() {
        QTest::addColumn<int>("turns");
        QTest::addColumn<int>("van");
        QTest::addColumn<QString>("knop");
        QTest::addColumn<int>("naar");
        QTest::newRow("next on the last") << 25 << 24 << "btNext" << 0;
        QTest::newRow("next") << 25 << 5 << "btNext" << 6;
        QTest::newRow("previous on the first") << 25 << 0 << "btPrev" << 24;
        QTest::newRow("ten forward, at most the last") << 25 << 20 << "btNext10" << 24;
        QTest::newRow("ten back wraps") << 25 << 2 << "btPrev10" << 17;
        QTest::newRow("ten back of five turns") << 5 << 2 << "btPrev10" << 2;
        QTest::newRow("the turn number shows it again") << 25 << 7 << "laTurnNum" << 7;
    }
    void navigation() {
        QFETCH(int, turns);
        QFETCH(int, van);
        QFETCH(QString, knop);
        QFETCH(int, naar);
        Editor e;
        e.open(schrijfGesprek(home->filePath(QStringLiteral("talk.xml")), eenvoudigeTurns(turns)));
        e->deCXMLfile->turnNum = van;
        e->toonTurn();
        e->meTranscriptie->setPlainText(QStringLiteral("edited"));
        if (knop == u"laTurnNum")
            QTest::mouseClick(e->laTurnNum, Qt::LeftButton);
        else
            e->findChild<QToolButton*>(knop)->click();
        QCOMPARE(e->deCXMLfile->turnNum, naar);
        QCOMPARE(e->laTurnNum->text(), QString::number(naar + 1));
        QCOMPARE(turn(e, van).Get_Transcription().Get_Utterance(), QStringLiteral("edited"));
        QCOMPARE(e->meTranscriptie->toPlainText(), turn(e, naar).Get_Transcription().Get_Utterance());
    }

    // Only the left button clicks the turn number; the others leave the memo and the turn alone.
    void otherButtonsDoNotClickTheTurnNumber() {
        Editor e;
        e.open(schrijfGesprek(home->filePath(QStringLiteral("talk.xml")), eenvoudigeTurns(2)));
        e->meTranscriptie->setPlainText(QStringLiteral("edited"));
        for (Qt::MouseButton knop : {Qt::RightButton, Qt::MiddleButton}) {
            QMouseEvent los(QEvent::MouseButtonRelease, QPointF(2, 2),
                            e->laTurnNum->mapToGlobal(QPointF(2, 2)), knop, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(e->laTurnNum, &los);
        }
        QCOMPARE(turn(e, 0).Get_Transcription().Get_Utterance(), QStringLiteral("turn 1"));
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("edited"));
    }

    void skipping_data() {
        QTest::addColumn<QString>("knop");
        QTest::addColumn<int>("eind"); // of the second turn, which starts at 10000 ms
        QTest::addColumn<int>("van");
        QTest::addColumn<int>("naar");
        QTest::newRow("forward inside the turn") << "btFF" << 20000 << 12000 << 16000;
        QTest::newRow("forward past the end: half a second before it") << "btFF" << 20000 << 19000 << 19500;
        QTest::newRow("forward past the end of a turn under half a second: its start")
            << "btFF" << 10300 << 10100 << 10000;
        QTest::newRow("back inside the turn") << "btFB" << 20000 << 18000 << 14000;
        QTest::newRow("back past the start: the start") << "btFB" << 20000 << 11000 << 10000;
    }
    void skipping() {
        QFETCH(QString, knop);
        QFETCH(int, eind);
        QFETCH(int, van);
        QFETCH(int, naar);
        Editor e;
        e->cbGlueTurns->setChecked(false);
        openMetMedium(e, {{0, 10000, "a", "a"}, {10000, eind, "b", "b"}, {eind, 30000, "c", "c"}});
        e->btNext->click();
        e.player->setCurrentTime(van * perMs);
        e->findChild<QToolButton*>(knop)->click();
        QCOMPARE(e.player->currentTime(), naar * perMs);
        QCOMPARE(e.player->state(), MediaPlayer::State::Playing);
        QCOMPARE(e->deTimer->interval(), eind - naar);
    }

    // A stop steps back before a short turn; a skip forward from there, of any distance the settings
    // allow, lands in the turn: at its start.
    void skipForwardAfterAStopStaysInTheTurn_data() {
        QTest::addColumn<int>("afstand");
        for (int afstand : {500, 1000, 4000, 10000})
            QTest::addRow("%d ms", afstand) << afstand;
    }
    void skipForwardAfterAStopStaysInTheTurn() {
        QFETCH(int, afstand);
        Editor e;
        e->cbGlueTurns->setChecked(false);
        e->sbShiftTijd->setValue(afstand);
        openMetMedium(e, {{0, 10000, "a", "a"}, {10000, 10300, "b", "b"}, {10300, 30000, "c", "c"}});
        e->btNext->click();
        e.player->advance(300);
        e->deTimerTimer();
        QCOMPARE(e.player->currentTime(), 8800 * perMs);
        e->btFF->click();
        QCOMPARE(e.player->currentTime(), 10000 * perMs);
        QCOMPARE(e.player->state(), MediaPlayer::State::Playing);
        QCOMPARE(e->deTimer->interval(), 300);
    }

    void replayAndPositionBar() {
        Editor e;
        openMetMedium(e, {{10000, 20000, "a", "a"}});
        e->btPlayStop->click();
        e->tbSoundPosition->setValue(50);
        QCOMPARE(e.player->currentTime(), 150000000);
        QCOMPARE(e.player->state(), MediaPlayer::State::Stopped); // the bar does not start playing
        e->btReplay->click();
        QCOMPARE(e.player->currentTime(), 100000000);
        QCOMPARE(e.player->state(), MediaPlayer::State::Playing);
        QCOMPARE(e->tbSoundPosition->value(), 50);
        e->btNextClick(); // showing the turn again puts the bar back at 0 without seeking
        QCOMPARE(e->tbSoundPosition->value(), 0);
        QCOMPARE(e.player->currentTime(), 100000000);
    }

    void shiftingBoundaries_data() {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("teken");
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("tijden");
        QTest::newRow("start of the first turn earlier: no other turn changes")
            << "rbLeft" << -1 << 0 << QList<int>{-100, 1000, 1000, 2000, 2000, 3000};
        QTest::newRow("whole last turn later: its previous neighbour's end only")
            << "rbBlok" << 1 << 2 << QList<int>{0, 1000, 1000, 2100, 2100, 3100};
        QTest::newRow("whole middle turn earlier")
            << "rbBlok" << -1 << 1 << QList<int>{0, 900, 900, 1900, 1900, 3000};
        QTest::newRow("end later") << "rbRight" << 1 << 1 << QList<int>{0, 1000, 1000, 2100, 2100, 3000};
        QTest::newRow("start later") << "rbLeft" << 1 << 1 << QList<int>{0, 1100, 1100, 2000, 2000, 3000};
    }
    void shiftingBoundaries() {
        QFETCH(QString, radio);
        QFETCH(int, teken);
        QFETCH(int, index);
        QFETCH(QList<int>, tijden);
        Editor e;
        openMetMedium(e, eenvoudigeTurns(3));
        e->deCXMLfile->turnNum = index;
        e->toonTurn();
        e->findChild<QRadioButton*>(radio)->setChecked(true);
        e->sbTimeShift->setValue(100);
        e->meTranscriptie->setPlainText(QStringLiteral("not stored"));
        e.player->calls.clear();
        (teken < 0 ? e->btShiftLeft : e->btShiftRight)->click();
        QList<int> na;
        for (int i = 0; i < 3; ++i)
            na << turn(e, i).Get_StartTime() << turn(e, i).Get_EndTime();
        QCOMPARE(na, tijden);
        QCOMPARE(e->laStarttijd->text(), FormatSRTTime(tijden[2 * index]));
        QCOMPARE(e->laEndtijd->text(), FormatSRTTime(tijden[2 * index + 1]));
        QVERIFY(e->isModified);
        QVERIFY(e.player->calls.isEmpty());
        QCOMPARE(turn(e, index).Get_Transcription().Get_Utterance(),
                 QStringLiteral("turn %1").arg(index + 1));
    }

    // Plain letters type text and mark the document modified; the commands act with Ctrl.
    void commandKeys() {
        Editor e;
        openMetMedium(e, {{0, 10000, "a", "a"}});
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e.form.get()));
        e->meTranscriptie->setFocus();
        e->meTranscriptie->moveCursor(QTextCursor::End);
        QVERIFY(!e->isModified);
        QTest::keyClick(e->meTranscriptie, Qt::Key_Control, Qt::ControlModifier);
        QVERIFY(!e->isModified); // reaching for Ctrl types nothing
        QTest::keyClick(e->meTranscriptie, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(e.player->state(), MediaPlayer::State::Stopped);
        QTest::keyClick(e->meTranscriptie, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(e.player->state(), MediaPlayer::State::Playing);
        for (Qt::Key k : {Qt::Key_F, Qt::Key_E}) // their dialogs are cancelled
            QTest::keyClick(e->meTranscriptie, k, Qt::ControlModifier);
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("a"));
        QVERIFY(!e->isModified);
        QTest::keyClick(e->meTranscriptie, Qt::Key_S, Qt::ControlModifier); // makes a sentence
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("A"));
        QTest::keyClicks(e->meTranscriptie, QStringLiteral("qpfse"));
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("Aqpfse"));
        QVERIFY(e->isModified);
        QCOMPARE(e.player->state(), MediaPlayer::State::Playing);
    }

    // Text that arrives without a key press is typing too, so exit asks about it or saves it.
    void textWithoutAKeyMarksTheDocumentModified() {
        Editor e;
        e.open(schrijfGesprek(home->filePath(QStringLiteral("talk.xml")), {{0, 1000, "a", "a"}}));
        QInputMethodEvent invoer;
        invoer.setCommitString(QStringLiteral("\u00e9"));
        QCoreApplication::sendEvent(e->meTranscriptie, &invoer);
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("\u00e9a"));
        QVERIFY(e->isModified);

        e->isModified = false;
        QMimeData tekst;
        tekst.setText(QStringLiteral("dropped "));
        QDragEnterEvent binnen(QPoint(2, 2), Qt::CopyAction, &tekst, Qt::LeftButton, Qt::NoModifier);
        QDragMoveEvent over(QPoint(2, 2), Qt::CopyAction, &tekst, Qt::LeftButton, Qt::NoModifier);
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &tekst, Qt::LeftButton, Qt::NoModifier);
        for (QEvent* stap : std::initializer_list<QEvent*>{&binnen, &over, &drop})
            QCoreApplication::sendEvent(e->meTranscriptie->viewport(), stap);
        QVERIFY(e->meTranscriptie->toPlainText().contains(QStringLiteral("dropped")));
        QVERIFY(e->isModified);
    }

    // A document without turns shows empty memos with the turn bar and playback off; nothing fails.
    void documentWithoutTurns() {
        Editor e;
        openMetMedium(e, {});
        QCOMPARE(e->meTranscriptie->toPlainText(), QString());
        QCOMPARE(e->meHerkenning->toPlainText(), QString());
        QCOMPARE(e->laTurnNum->text(), QStringLiteral("0"));
        QCOMPARE(e->laNofT->text(), QStringLiteral("Number of turns is: 0"));
        QVERIFY(!e->paTurns->isEnabled());
        QVERIFY(!e->paAudio->isEnabled());
        QVERIFY(e->miSave->isEnabled());
        // No turn takes typing: the memo is read-only and nothing marks the document modified.
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e.form.get()));
        QVERIFY(e->meTranscriptie->isReadOnly());
        e->meTranscriptie->setFocus();
        QTest::keyClicks(e->meTranscriptie, QStringLiteral("lost"));
        QVERIFY(!e->meTranscriptie->testAttribute(Qt::WA_InputMethodEnabled));
        QCOMPARE(e->meTranscriptie->toPlainText(), QString());
        QVERIFY(!e->isModified);
        e->btNextClick();
        e->btPrev10Click();
        e->laTurnNumClick();
        e->btPlayStopClick();
        e->btReplayClick();
        e->btFFClick();
        e->btShiftLeftClick();
        e->tbSoundPositionChange();
        e->miCorrectTransClick();
        e->miSaveXMLClick();
        QCOMPARE(e->deCXMLfile->deDialoog.GetCount(), 0);
        QVERIFY(!e.player->calls.contains(QStringLiteral("play")));
        QVERIFY(e.dialogs->messages.isEmpty());
        QCOMPARE(e->laXMLfile->text(), QStringLiteral("XML-file saved: talk.xml"));
        e.open(schrijfGesprek(home->filePath(QStringLiteral("other.xml")), eenvoudigeTurns(1)));
        QVERIFY(!e->meTranscriptie->isReadOnly());
    }

    // Bars count milliseconds, so a three-hour video fits; the panel width keeps the window on screen.
    void longVideo() {
        Editor e;
        e->cbExpertmode->setChecked(false);
        const QString mp4 = home->filePath(QStringLiteral("talk.mp4"));
        tekst::writeFile(mp4, QByteArray());
        e.player->media.insert(mp4, {3LL * 3600 * 1000 * perMs, QSizeF(1920, 1080)});
        e.open(schrijfGesprek(home->filePath(QStringLiteral("talk.xml")), {{7200000, 7205000, "a", "a"}}));
        QVERIFY(e->videoGeladen && e->audioGeladen);
        QCOMPARE(e->laAVfile->text(), QStringLiteral("Loaded AV-file: talk.mp4"));
        QCOMPARE(e->tbVideo->maximum(), 10800000);
        QCOMPARE(e->tbVideo->value(), 7200000);
        QCOMPARE(e->tcSupport->currentWidget(), e->tiVideo);
        QVERIFY(e->meSoundFile->toPlainText().contains(QStringLiteral("Duration video: 10800000ms")));
        QVERIFY(e->minimumSizeHint().width() <= 1366 - 100);
    }

    // The real player on a short WAV: showing a turn plays it and the timer stops it near the turn's end.
    void realPlayerStopsAtTheTurnsEnd() {
        const QString wav = home->filePath(QStringLiteral("talk.wav"));
        QVERIFY(schrijfStilleWav(wav, 3000));
        Editor e(true);
        e->cbGlueTurns->setChecked(false);
        e->terugTijd = 0;
        e.open(schrijfGesprek(home->filePath(QStringLiteral("talk.xml")),
                              {{0, 600, "a", "a"}, {600, 3000, "b", "b"}}));
        if (!e->audioGeladen)
            QSKIP(qPrintable(QStringLiteral("no playback backend: ") + e->laAVfile->text()));
        QCOMPARE(e->deMediaPlayer->state(), MediaPlayer::State::Playing);
        QCOMPARE(e->deTimer->interval(), 600);
        QTRY_VERIFY_WITH_TIMEOUT(!e->deTimer->isActive(), 5000);
        QCOMPARE(e->deMediaPlayer->state(), MediaPlayer::State::Stopped);
        const std::int64_t ms = e->deMediaPlayer->currentTime() / perMs;
        QVERIFY2(ms >= 300 && ms <= 1200, qPrintable(QStringLiteral("stopped at %1 ms").arg(ms)));
    }

    // A long turn plays to its end: the stop comes within 50 ms of it, not a coarse timer's percent early.
    void realPlayerPlaysALongTurnToItsEnd() {
        const QString wav = home->filePath(QStringLiteral("talk.wav"));
        QVERIFY(schrijfStilleWav(wav, 61000));
        if (const QString reden = zonderSpeler(wav); !reden.isEmpty()) QSKIP(qPrintable(reden));
        Editor e(true);
        e->cbGlueTurns->setChecked(false);
        e->terugTijd = 0;
        e.open(schrijfGesprek(home->filePath(QStringLiteral("talk.xml")),
                              {{0, 60000, "a", "a"}, {60000, 61000, "b", "b"}}));
        QCOMPARE(e->deMediaPlayer->state(), MediaPlayer::State::Playing);
        QTRY_VERIFY_WITH_TIMEOUT(e->deMediaPlayer->state() == MediaPlayer::State::Stopped, 65000);
        const std::int64_t ms = e->deMediaPlayer->currentTime() / perMs;
        QVERIFY2(ms >= 59950 && ms <= 60050, qPrintable(QStringLiteral("stopped at %1 ms").arg(ms)));
    }
};

QTEST_MAIN(mainVelmoraTurnviewTest)
#include "mainVelmora_turnview_test.moc"

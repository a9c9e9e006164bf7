// The turn view: showing and playing a turn, turn navigation, seeking, shifting turn boundaries.
#include "mainVelmora.h"

#include "defWaves.h"
#include "uTekstWoorden.h"

#include <QCheckBox>
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <climits>

namespace {

constexpr std::int64_t perMs = 10000; // player units of 100 ns in a millisecond

void zetSpeelKleur(QFrame* indicator, bool speelt) {
    const QColor kleur = QColor::fromRgba(speelt ? 0xFFFF0000 : 0xFFFFD700);
    indicator->setStyleSheet(QStringLiteral("QFrame#recSpeelStop { background: %1; }").arg(kleur.name()));
}

// The current turn is glued to the next one: it ends where that one starts.
bool gelijmd(const TCXMLfile& doc, bool lijmen) {
    return lijmen && doc.turnNum + 1 < doc.deDialoog.GetCount();
}

std::int64_t eindTijd(const TCXMLfile& doc, bool lijmen) {
    return gelijmd(doc, lijmen) ? doc.deDialoog.Get_Turn(doc.turnNum + 1).Get_StartTime()
                                : doc.deTurn.Get_EndTime();
}

// Stores the edited turn, moves to the turn `stap` gives for the current one and the count, shows it.
template <typename Stap> void verplaats(TformVelmora& f, Stap stap) {
    const int n = f.telTurns();
    if (n == 0) return;
    f.bewaarTurn();
    f.deCXMLfile->turnNum = stap(f.deCXMLfile->turnNum, n);
    f.toonTurn();
}

// Moves the current turn's start, end or both by `d` ms, as the radio buttons say, and the touching
// boundary of each neighbour with it.
void verschuif(TformVelmora& f, std::int32_t d) {
    if (!f.haalHuidigeTurn()) return;
    const TCXMLfile& doc = *f.deCXMLfile;
    const IXMLTurn turn = doc.deTurn;
    if (!f.rbRight->isChecked()) {
        turn.Set_StartTime(turn.Get_StartTime() + d);
        if (doc.turnNum > 0) doc.deDialoog.Get_Turn(doc.turnNum - 1).Set_EndTime(turn.Get_StartTime());
    }
    if (!f.rbLeft->isChecked()) {
        turn.Set_EndTime(turn.Get_EndTime() + d);
        if (doc.turnNum + 1 < f.telTurns())
            doc.deDialoog.Get_Turn(doc.turnNum + 1).Set_StartTime(turn.Get_EndTime());
    }
    f.laStarttijd->setText(FormatSRTTime(turn.Get_StartTime()));
    f.laEndtijd->setText(FormatSRTTime(turn.Get_EndTime()));
    f.isModified = true;
}

bool isModifierToets(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr;
}

} // namespace

QString TformVelmora::maakTekstSchoon(const QString& s) {
    return schoneTekst(s);
}

int TformVelmora::telTurns() const {
    if (!cxmlGeladen || !deCXMLfile || !deCXMLfile->deDialoog) return 0;
    return deCXMLfile->deDialoog.GetCount();
}

// Other operations leave deTurn on any turn, and a command may have changed the number of turns.
bool TformVelmora::haalHuidigeTurn() {
    const int n = telTurns();
    if (n == 0) return false;
    deCXMLfile->turnNum = std::clamp(deCXMLfile->turnNum, 0, n - 1);
    deCXMLfile->deTurn = deCXMLfile->deDialoog.Get_Turn(deCXMLfile->turnNum);
    return true;
}

void TformVelmora::toonTurn(bool spelen) {
    meHerkenning->clear();
    meTranscriptie->clear();
    zetBediening();
    if (!haalHuidigeTurn()) { // a document without turns: empty memos, turn bar and playback off
        if (deMediaPlayer->state() == MediaPlayer::State::Playing) stopAfspelen();
        laStarttijd->setText(FormatSRTTime(0));
        laEndtijd->setText(FormatSRTTime(0));
        laTurnNum->setText(QStringLiteral("0"));
        laNofT->setText(QStringLiteral("Number of turns is: 0"));
        return;
    }
    // The labels that cannot fail come first, so a turn whose time is unreadable leaves none of the
    // previous turn's or document's labels.
    laTurnNum->setText(QString::number(deCXMLfile->turnNum + 1));
    if (spelen) laNofT->setText(QStringLiteral("Number of turns is: ") + QString::number(telTurns()));
    laStarttijd->clear();
    laEndtijd->clear();
    const IXMLTurn turn = deCXMLfile->deTurn;
    // Both texts are shown, and kept, in the form in which a text is stored.
    const QString herkenning = bewaarVorm(turn.Get_Recognition().Get_Utterance());
    turn.Get_Recognition().Set_Utterance(herkenning);
    meHerkenning->setPlainText(herkenning);
    const QString transcriptie = bewaarVorm(turn.Get_Transcription().Get_Utterance());
    turn.Get_Transcription().Set_Utterance(transcriptie);
    meTranscriptie->setPlainText(transcriptie);
    laSpreker->clear();
    laStarttijd->setText(FormatSRTTime(turn.Get_StartTime()));
    laEndtijd->setText(FormatSRTTime(eindTijd(*deCXMLfile, cbGlueTurns->isChecked())));
    if (spelen && (audioGeladen || videoGeladen)) {
        deTimer->stop();
        zetStyleLookup(btPlayStop, QStringLiteral("stoptoolbutton"));
        zetStyleLookup(btReplay, QStringLiteral("refreshtoolbutton"));
        zetStyleLookup(btFF, QStringLiteral("forwardtoolbutton"));
        zetStyleLookup(btFB, QStringLiteral("rewindtoolbutton"));
        const std::int64_t positie = std::int64_t(turn.Get_StartTime()) * perMs;
        deMediaPlayer->setCurrentTime(positie);
        meTranscriptie->setFocus();
        zetVideoBalk(positie);
        const QSignalBlocker geenSprong(tbSoundPosition); // the bar's handler would seek again
        tbSoundPosition->setValue(0);
        speelTurn();
    }
    if (woordNiveau) vulLegeTranscriptie();
}

// The video bar counts milliseconds: in units of 100 ns a slider overflows after 3.6 minutes.
void TformVelmora::zetVideoBalk(std::int64_t positie) {
    const std::int64_t ms = positie / perMs;
    tbVideo->setValue(ms >= tbVideo->minimum() && ms <= tbVideo->maximum() ? int(ms) : 0);
}

void TformVelmora::zetVideoBereik(std::int64_t duur) {
    tbVideo->setMaximum(int(std::min<std::int64_t>(duur / perMs, INT_MAX)));
}

void TformVelmora::speelTurn() {
    if (!haalHuidigeTurn()) return;
    const bool lijmen = cbGlueTurns->isChecked();
    const std::int64_t stop = eindTijd(*deCXMLfile, lijmen);
    const std::int64_t positie = deMediaPlayer->currentTime();
    const std::int64_t interval = stop - tekst::roundToInt64(static_cast<long double>(positie) / perMs);
    meExpert->appendPlainText(
        QStringLiteral("Turn: %1\tPlay audio from %2\tduring %3\tdeTimer.Interval %4\t%5")
            .arg(deCXMLfile->turnNum)
            .arg(positie)
            .arg(std::int64_t(deCXMLfile->deTurn.Get_EndTime()) * perMs - positie)
            .arg(interval)
            .arg(gelijmd(*deCXMLfile, lijmen) ? QStringLiteral("Aan elkaar") : QStringLiteral("Origineel")));
    // Past the stop time there is nothing for the timer to end: the user stops playback.
    if (interval > 0) {
        deTimer->setInterval(int(std::min<std::int64_t>(interval, INT_MAX)));
        deTimer->start();
    } else {
        deTimer->stop();
    }
    deMediaPlayer->play();
    zetSpeelKleur(recSpeelStop, true);
    zetStyleLookup(btPlayStop, QStringLiteral("pausetoolbutton"));
}

void TformVelmora::stopAfspelen() {
    deTimer->stop();
    deMediaPlayer->stop();
    zetSpeelKleur(recSpeelStop, false);
    const std::int64_t terug = deMediaPlayer->currentTime() - std::int64_t(terugTijd) * perMs;
    deMediaPlayer->setCurrentTime(std::max<std::int64_t>(terug, 0));
    zetStyleLookup(btPlayStop, QStringLiteral("playtoolbutton"));
}

void TformVelmora::btPlayStopClick() {
    switch (deMediaPlayer->state()) {
    case MediaPlayer::State::Playing:
        stopAfspelen();
        break;
    case MediaPlayer::State::Stopped:
        speelTurn();
        break;
    case MediaPlayer::State::Unavailable:
        break;
    }
}

void TformVelmora::btReplayClick() {
    if (!haalHuidigeTurn()) return;
    deMediaPlayer->setCurrentTime(std::int64_t(deCXMLfile->deTurn.Get_StartTime()) * perMs);
    speelTurn();
}

void TformVelmora::deTimerTimer() {
    stopAfspelen();
}

void TformVelmora::btNextClick() {
    verplaats(*this, [](int t, int n) { return (t + 1) % n; });
}

void TformVelmora::btPrevClick() {
    verplaats(*this, [](int t, int n) { return t == 0 ? n - 1 : t - 1; });
}

void TformVelmora::btNext10Click() {
    verplaats(*this, [](int t, int n) { return std::min(t + 10, n - 1); });
}

void TformVelmora::btPrev10Click() {
    verplaats(*this, [](int t, int n) { return ((t - 10) % n + n) % n; });
}

void TformVelmora::laTurnNumClick() {
    verplaats(*this, [](int t, int) { return t; });
}

void TformVelmora::tbSoundPositionChange() {
    if (!haalHuidigeTurn()) return;
    const long double start = deCXMLfile->deTurn.Get_StartTime();
    const long double eind = deCXMLfile->deTurn.Get_EndTime();
    const long double ms = start + tbSoundPosition->value() / 100.0L * (eind - start);
    deMediaPlayer->setCurrentTime(tekst::roundToInt64(ms * perMs));
}

void TformVelmora::btFFClick() {
    if (!haalHuidigeTurn()) return;
    const std::int64_t start = std::int64_t(deCXMLfile->deTurn.Get_StartTime()) * perMs;
    const std::int64_t eind = std::int64_t(deCXMLfile->deTurn.Get_EndTime()) * perMs;
    std::int64_t p = deMediaPlayer->currentTime() + shiftTijd * perMs;
    if (p > eind) p = eind - 500 * perMs; // half a second before the end
    // A stop steps back, maybe before the turn: a short skip from there would still land before it.
    deMediaPlayer->setCurrentTime(std::max(p, start));
    speelTurn();
}

void TformVelmora::btFBClick() {
    if (!haalHuidigeTurn()) return;
    const std::int64_t start = std::int64_t(deCXMLfile->deTurn.Get_StartTime()) * perMs;
    deMediaPlayer->setCurrentTime(std::max(deMediaPlayer->currentTime() - shiftTijd * perMs, start));
    speelTurn();
}

void TformVelmora::sbShiftTijdChange() {
    shiftTijd = sbShiftTijd->value();
}

void TformVelmora::btShiftLeftClick() {
    verschuif(*this, -sbTimeShift->value());
}

void TformVelmora::btShiftRightClick() {
    verschuif(*this, sbTimeShift->value());
}

// The commands act with Ctrl, so that the plain letters type text.
void TformVelmora::meTranscriptieKeyDown(int& key, QChar&, Qt::KeyboardModifiers shift) {
    if (shift & Qt::ControlModifier) {
        const std::pair<int, void (TformVelmora::*)()> opdrachten[] = {
            {Qt::Key_Q, &TformVelmora::btPlayStopClick},
            {Qt::Key_P, &TformVelmora::btPlayStopClick},
            {Qt::Key_F, &TformVelmora::miZoekVervangClick},
            {Qt::Key_S, &TformVelmora::miMaakZinClick},
            {Qt::Key_E, &TformVelmora::miZoekVervangSprekerClick}};
        for (auto [toets, opdracht] : opdrachten)
            if (toets == key) {
                key = 0;
                (this->*opdracht)();
                return;
            }
    }
    // Reaching for Ctrl alone types nothing, nor does any key in the read-only memo of no turn.
    if (!isModifierToets(key) && !meTranscriptie->isReadOnly()) isModified = true;
}

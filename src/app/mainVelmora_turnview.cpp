// The turn view: showing and playing a turn, turn navigation, seeking, shifting turn boundaries.
#include "mainVelmora.h"

#include <QSpinBox>

void TformVelmora::btPlayStopClick() {
}

void TformVelmora::btReplayClick() {
}

void TformVelmora::deTimerTimer() {
}

void TformVelmora::btNextClick() {
}

void TformVelmora::btPrevClick() {
}

void TformVelmora::btNext10Click() {
}

void TformVelmora::btPrev10Click() {
}

void TformVelmora::laTurnNumClick() {
}

void TformVelmora::tbSoundPositionChange() {
}

void TformVelmora::btFFClick() {
}

void TformVelmora::btFBClick() {
}

void TformVelmora::btShiftLeftClick() {
}

void TformVelmora::btShiftRightClick() {
}

void TformVelmora::meTranscriptieKeyDown(int&, QChar&, Qt::KeyboardModifiers) {
}

void TformVelmora::sbShiftTijdChange() {
    shiftTijd = sbShiftTijd->value();
}

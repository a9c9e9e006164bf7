// Editing and restructuring commands: sentences, speaker markers, find and replace, turn restructuring.
#include "mainVelmora.h"

void TformVelmora::miMaakZinClick() {
}

void TformVelmora::miVoegSprekerInClick() {
}

void TformVelmora::miZoekVervangClick() {
}

void TformVelmora::miRestructureClick() {
}

void TformVelmora::miDeleteEmptyTurnsClick() {
}

void TformVelmora::miMakeTurnPerSpeakerClick() {
}

void TformVelmora::miGlueSameSpeakersClick() {
}

void TformVelmora::miGluePrevClick() {
}

void TformVelmora::miGlueNextClick() {
}

// The speaker grid of the Speakers tab and the speaker dialog.
#include "mainVelmora.h"

void TformVelmora::sgSprekersCellClick(int, int) {
}

void TformVelmora::btSpkNieuwClick() {
}

void TformVelmora::btSpkDeleteClick() {
}

void TformVelmora::btReplaceSaveAllSpeakersClick() {
}

void TformVelmora::btSaveAllSpeakersClick() {
}

void TformVelmora::btSpkDefaultClick() {
}

void TformVelmora::tiSprekersClick() {
}

void TformVelmora::vulSprekersGrid() {
}

void TformVelmora::vulSprekersLijst() {
}

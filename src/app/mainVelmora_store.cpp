// Storing a turn's edits: the transcription text and its word list kept in step.
#include "mainVelmora.h"

void TformVelmora::miCorrectTransClick() {
}

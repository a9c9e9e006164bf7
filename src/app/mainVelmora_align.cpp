// The alignment run: the corrected words of a turn get the times of the recognised words.
#include "mainVelmora.h"

void TformVelmora::miNeedlemanClick() {
}

void TformVelmora::btStoreUtClick() {
}

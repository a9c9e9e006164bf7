// File commands and media loading: open, import, save, audio and video files.
#include "mainVelmora.h"

void TformVelmora::miOpenXMLClick() {
}

void TformVelmora::miImportSRTClick() {
}

void TformVelmora::miImportJSONClick() {
}

void TformVelmora::miSaveXMLClick() {
}

void TformVelmora::miSaveAsClick() {
}

void TformVelmora::miOpenAudiofileClick() {
}

void TformVelmora::miOpenVideofileClick() {
}

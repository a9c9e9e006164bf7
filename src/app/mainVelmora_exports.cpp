// Exports: SRT and WebVTT, karaoke page, text and word-processor transcripts.
#include "mainVelmora.h"

void TformVelmora::miExportSRTClick() {
}

void TformVelmora::miExportHTMLClick() {
}

void TformVelmora::miExportTextClick() {
}

void TformVelmora::miExportWordClick() {
}

void TformVelmora::miExportAllClick() {
}

void TformVelmora::sbSaveHTMLClick() {
}

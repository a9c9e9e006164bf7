#include "mainVelmora.h"

TformVelmora::TformVelmora(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Correction of the Whisper-results"));
    resize(1200, 800);
}

#include "uLeesFile.h"

#include <QFileInfo>

void TLeesFile::leesBestand() {
    const QFileInfo info(fileNaam);
    if (info.isFile()) {
        deNaam = info.completeBaseName();
        deRegels.LoadFromFile(fileNaam);
        for (int i = 0; i < deRegels.Count(); ++i)
            deRegels[i] = tekst::trim(deRegels[i]);
    }
    aantalRegels = deRegels.Count();
}

void TLeesFile::schrijfBestand() const {
    deRegels.SaveToFile(fileNaam);
}

/*
 * Loads fileNaam into trimmed lines, recording its base name, and saves the lines back to the same
 * name.
 */
#include "uLeesFile.h"

#include <QFileInfo>

bool TLeesFile::leesBestand() {
    const QFileInfo info(fileNaam);
    if (info.isFile()) {
        deNaam = info.completeBaseName();
        deRegels.LoadFromFile(fileNaam);
        for (int i = 0; i < deRegels.Count(); ++i)
            deRegels[i] = tekst::trim(deRegels[i]);
    }
    // Set even when no file was read, so it still matches the lines deRegels kept.
    aantalRegels = deRegels.Count();
    return info.isFile();
}

void TLeesFile::schrijfBestand() const {
    deRegels.SaveToFile(fileNaam);
}

// wordLines: a word list of the conversation document as one line per word, "text start-end prob
// speaker", for comparing word data in tests. Test support only; needs the document library.
#pragma once

#include "xmlTarnis.h"

#include <QStringList>

inline QStringList wordLines(const IXMLWordList& woorden) {
    QStringList uit;
    for (int i = 0; i < woorden.GetCount(); ++i) {
        const IXMLWord w = woorden.Get_Item(i);
        uit << QStringLiteral("%1 %2-%3 %4 %5")
                   .arg(w.Get_Text())
                   .arg(w.Get_StartMs())
                   .arg(w.Get_EndMs())
                   .arg(w.Get_Prob())
                   .arg(w.Get_Speaker());
    }
    return uit;
}

// wordLines: a word list of the conversation document as one line per word, "text start-end prob
// speaker", and a turn's transcription words as "text start-end", for comparing word data in tests.
// Test support only; needs the document library.
#pragma once

#include "obCXML.h"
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

// The transcription words of a turn as "text start-end", the save alignment's gap words left out.
inline QStringList transcriptieTijden(const IXMLTurn& turn) {
    QStringList uit;
    const IXMLWordList woorden = turn.Get_Transcription().Get_Word();
    for (int k = 0; k < woorden.GetCount(); ++k) {
        const IXMLWord w = woorden.Get_Item(k);
        if (!TCXMLfile::isGatwoord(w))
            uit << QStringLiteral("%1 %2-%3").arg(w.Get_Text()).arg(w.Get_StartMs()).arg(w.Get_EndMs());
    }
    return uit;
}

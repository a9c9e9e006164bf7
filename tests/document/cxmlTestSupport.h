// Small builders and readers for tests that work on a document object's turns in memory:
// a turn with speaker, text and times, and each turn's texts, speakers and times as lists.
#pragma once

#include "obCXML.h"

// Appends a turn with a speaker, a transcription and times; it becomes the current turn.
inline IXMLTurn voegTurnToe(TCXMLfile& c, const QString& spreker, const QString& tekst, int st = 0,
                            int et = 0) {
    c.maakTurn();
    c.deTurn.Set_SpeakerId(spreker);
    c.deTurn.Get_Transcription().Set_Utterance(tekst);
    c.deTurn.Set_StartTime(st);
    c.deTurn.Set_EndTime(et);
    return c.deTurn;
}

inline QStringList transcripties(const TCXMLfile& c) {
    QStringList out;
    for (int i = 0; i < c.deDialoog.GetCount(); ++i)
        out << c.deDialoog.Get_Turn(i).Get_Transcription().Get_Utterance();
    return out;
}

inline QStringList sprekers(const TCXMLfile& c) {
    QStringList out;
    for (int i = 0; i < c.deDialoog.GetCount(); ++i)
        out << c.deDialoog.Get_Turn(i).Get_SpeakerId();
    return out;
}

inline QList<int> tijden(const TCXMLfile& c) {
    QList<int> out;
    for (int i = 0; i < c.deDialoog.GetCount(); ++i)
        out << c.deDialoog.Get_Turn(i).Get_StartTime() << c.deDialoog.Get_Turn(i).Get_EndTime();
    return out;
}

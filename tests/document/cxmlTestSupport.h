// Small builders and readers for tests that work on a document object's turns in memory:
// a turn with speaker, text and times, its transcription words, and each turn's texts, speakers and
// times as lists; a recogniser file imported from a copy.
#pragma once

#include "obCXML.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Imports into `c` a copy of the recogniser file `bron` made in the folder `map` (the import writes its
// document beside its source), at 250 characters per turn: the copy's path, or empty where it could not
// be made.
inline QString importeerKopie(TCXMLfile& c, const QString& bron, const QString& map) {
    const QString kopie = QDir(map).filePath(QFileInfo(bron).fileName());
    if (!QFile::copy(bron, kopie)) return {};
    c.charLengte = 250;
    c.maakCXMLfileFromJSON(kopie);
    return kopie;
}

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

// Appends transcription words given as "text start speaker" (start and speaker optional), each 90 ms
// long with prob 70 and the prefix "(", so that what an element keeps shows; "-" alone is a gap word
// of the save alignment (times 0, prob 100).
inline void voegTranscriptieToe(const IXMLTurn& turn, const QStringList& woorden) {
    const IXMLWordList lijst = turn.Get_Transcription().Get_Word();
    for (const QString& w : woorden) {
        const QStringList d = w.split(u' ');
        const IXMLWord x = lijst.Add();
        const bool gat = d[0] == u"-";
        const qint64 start = d.size() > 1 ? d[1].toLongLong() : 0;
        x.Set_Nr(lijst.GetCount());
        x.Set_StartMs(start);
        x.Set_EndMs(gat ? 0 : start + 90);
        x.Set_Prob(gat ? 100 : 70);
        x.Set_Prefix(gat ? QString() : QStringLiteral("("));
        x.Set_Postfix(QString());
        x.Set_Non_verbal(QString());
        if (d.size() > 2) x.Set_Speaker(d.mid(2).join(u' '));
        x.Set_Text(d[0]);
    }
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

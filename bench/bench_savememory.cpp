// Measures the resident memory over 100 save cycles of a three-hour conversation document (400 turns
// of 70 words) whose transcriptions differ from the recognition, so that every save with alignment
// removes the gap words of the previous save and inserts new ones. A cycle is what saving does in the
// document object: tidy the turns, align every turn, write the file.
// Goal: the resident memory grows by less than 10 % from after the first cycle to after the last.
#include "benchSupport.h"
#include "obCXML.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Every turn's transcription loses five words and gains five others, with its text to match.
void corrigeerTranscripties(const TCXMLfile& doc) {
    for (int i = 0; i < doc.deDialoog.GetCount(); ++i) {
        const IXMLTranscription transcriptie = doc.deDialoog.Get_Turn(i).Get_Transcription();
        const IXMLWordList woorden = transcriptie.Get_Word();
        for (int k : {59, 45, 31, 17, 3})
            if (k < woorden.GetCount()) woorden.Delete(k);
        for (int k : {10, 25, 40, 55, 64})
            if (k <= woorden.GetCount()) woorden.Insert(k).Set_Text(QStringLiteral("nieuw"));
        QStringList tekst;
        for (int k = 0; k < woorden.GetCount(); ++k) {
            const IXMLWord woord = woorden.Get_Item(k);
            woord.Set_Nr(k + 1);
            tekst << woord.Get_Text();
        }
        transcriptie.Set_Utterance(tekst.join(u' '));
    }
}

void bewaar(TCXMLfile& doc, const QString& path) {
    doc.mooiTurns();
    doc.doeNeedleman_Wunsch();
    doc.schrijfCXMLfile(path);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("conv.xml"));
    const int turns = 400, cycles = 100;
    bench::writeConversation(path, turns);
    TCXMLfile doc;
    doc.leesCXMLfile(path);
    corrigeerTranscripties(doc);
    const double loaded = bench::procesMiB("VmRSS");
    bewaar(doc, path);
    const double first = bench::procesMiB("VmRSS");
    for (int c = 1; c < cycles; ++c)
        bewaar(doc, path);
    const double last = bench::procesMiB("VmRSS");
    const double growth = (last - first) / first * 100;
    std::printf("(%d turns, first log line: %s)\n", turns, qPrintable(doc.mededeling[0]));
    std::printf("resident memory: loaded %.1f MiB | after 1 save %.1f MiB | after %d saves %.1f MiB | "
                "growth %.1f %%\n",
                loaded, first, cycles, last, growth);
    return bench::verdict(growth < 10);
}

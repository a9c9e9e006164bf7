// Times the document-wide word alignment run on saving, over a three-hour conversation document
// (400 turns of 70 words) and one twice as large; then aligns one turn of 20,000 words with each of the
// two aligners and prints the peak memory of the process while it does.
// Goals: under 0.2 s for the three hours, a ratio below 2.3 for twice the turns, and the long turn
// aligned by either aligner with the process staying under 1 GB.
#include "benchSupport.h"
#include "defUitlijning.h"
#include "obCXML.h"
#include "obNeedlemanWunsch.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

double measure(const QString& dir, int turns) {
    const QString path = dir + QStringLiteral("/conv%1.xml").arg(turns);
    bench::writeConversation(path, turns);
    TCXMLfile doc;
    doc.leesCXMLfile(path);
    // Every run aligns the same words again: the run leaves the lists as it found them after the first.
    const double t = bench::medianSeconds(7, [&] { doc.doeNeedleman_Wunsch(); });
    std::printf("(%d turns, %d log lines, first: %s)\n", turns, doc.mededeling.Count(),
                qPrintable(doc.mededeling[0]));
    return t;
}

// Median time of three runs and the peak memory of the process during them (the peak is reset first).
double piekVan(const char* naam, const std::function<void()>& f) {
    QFile wis(QStringLiteral("/proc/self/clear_refs"));
    if (wis.open(QIODevice::WriteOnly)) wis.write("5");
    wis.close();
    const double voor = bench::procesMiB("VmRSS");
    const double t = bench::medianSeconds(3, f);
    const double piek = bench::procesMiB("VmHWM");
    std::printf("%-34s %8.3f s | memory before %6.0f MiB, peak %6.0f MiB\n", naam, t, voor, piek);
    return piek;
}

// One turn of `woorden` words aligned by the document object and by the token aligner.
bool langeTurn(const QString& dir, int woorden) {
    const QString path = dir + QStringLiteral("/long%1.xml").arg(woorden);
    bench::writeConversation(path, 1, woorden);
    TCXMLfile doc;
    doc.leesCXMLfile(path);
    const double document = piekVan("document aligner, one long turn", [&] { doc.doeNeedleman_Wunsch(); });
    std::printf("(%d words, %s)\n", woorden, qPrintable(doc.mededeling[0]));
    TNeedlemanWunsch nw;
    for (const QString& w : tekst::splitAtBlanks(doc.deDialoog.Get_Turn(0).Get_Recognition().Get_Utterance()))
        nw.H.Add(w);
    nw.T = nw.H;
    const double tokens = piekVan("token aligner, one long turn",
                                  [&] { nw.nwNeedlemanWunsch(nw.H, nw.T, nw.alignedH, nw.alignedT); });
    std::printf("(budget of one alignment: %zu MiB)\n", uitlijnGeheugen >> 20);
    return document > 0 && document < 1024 && tokens > 0 && tokens < 1024 && nw.alignedH.Count() == woorden;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const int turns = 400;
    const double one = measure(dir.path(), turns), two = measure(dir.path(), 2 * turns);
    const bool snel = bench::reportScaling("align", one, two, turns) < 2.3 && one < 0.2;
    const bool klein = langeTurn(dir.path(), 20000);
    return bench::verdict(snel && klein);
}

/*
 * Shared helpers for the speed checks. They build a two-speaker conversation document through the
 * document library and write it to disk, time a callable over several runs and take the median,
 * and print scaling ratios and the pass/fail line. They also read memory fields from
 * /proc/self/status and set up the environment for offscreen window runs, which must happen before
 * the application object exists.
 */
#include "benchSupport.h"

#include "obCXML.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace bench {

void writeConversation(const QString& path, int turns, int wordsPerTurn,
                       const std::function<QString(int, int)>& word) {
    // The word index is (i*7 + w*3) % 15; for turn 2, word 4 that is 26 % 15 = 11.
    static const char* vocabulary[] = {"de",        "het",    "een",   "gesprek", "vandaag",
                                       "morgen",    "goed",   "zeker", "wij",     "jullie",
                                       "misschien", "altijd", "nooit", "huis",    "werk"};
    TCXMLfile doc;
    doc.maakCXMLfile(path);
    doc.maakSpreker();
    doc.maakSpreker();
    std::int64_t t = 0;
    for (int i = 0; i < turns; ++i) {
        doc.maakTurn();
        const IXMLTurn turn = doc.deTurn;
        turn.Set_StartTime(std::int32_t(t));
        turn.Set_SpeakerId(i % 2 ? QStringLiteral("SP_2") : QStringLiteral("SP_1"));
        QStringList text;
        // Both lists get identical words, so the utterances below can take `text` from whichever
        // list was filled last.
        for (const IXMLWordList& list :
             {turn.Get_Recognition().Get_Word(), turn.Get_Transcription().Get_Word()}) {
            text.clear();
            for (int w = 0; w < wordsPerTurn; ++w) {
                const QString tekst =
                    word ? word(i, w) : QString::fromLatin1(vocabulary[(i * 7 + w * 3) % 15]);
                const IXMLWord x = list.Add();
                x.Set_Nr(w + 1);
                // Each word gets a 380 ms slot and lasts 300 ms of it.
                x.Set_StartMs(t + w * 380);
                x.Set_EndMs(t + w * 380 + 300);
                x.Set_Prob(60 + (w * 13) % 40);
                x.Set_Speaker(turn.Get_SpeakerId());
                x.Set_Text(tekst);
                text << tekst;
            }
        }
        turn.Get_Recognition().Set_Utterance(text.join(u' '));
        turn.Get_Transcription().Set_Utterance(text.join(u' '));
        // Turns are separated by a 500 ms pause; with 70 words a turn advances 27,100 ms, so 400
        // turns make about three hours.
        t += wordsPerTurn * 380 + 500;
        turn.Set_EndTime(std::int32_t(t - 500));
    }
    doc.schrijfCXMLfile(path);
}

double medianSeconds(int runs, const std::function<void()>& f) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        f();
        times.push_back(double(timer.nsecsElapsed()) / 1e9);
    }
    return median(std::move(times));
}

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    // `times` must not be empty; with an even count this picks the upper middle, e.g. index 2 of
    // four values.
    return times[times.size() / 2];
}

double reportScaling(const char* name, double t1, double t2, int n) {
    const double ratio = t2 / t1;
    std::printf("%-10s %8.4f s (size %d) | twice the size: %8.4f s | ratio %.2f\n", name, t1, n, t2, ratio);
    return ratio;
}

double procesMiB(const char* veld) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& regel : status.readAll().split('\n'))
        if (regel.startsWith(veld) && regel.mid(qstrlen(veld)).startsWith(':'))
            return regel.mid(qstrlen(veld) + 1).trimmed().split(' ')[0].toDouble() / 1024;
    return -1;
}

int verdict(bool goalsMet) {
    std::printf("%s\n", goalsMet ? "goals met" : "GOALS MISSED");
    return goalsMet ? 0 : 1;
}

void prepareWindow(const QTemporaryDir& home) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("HOME", home.path().toUtf8());
}

} // namespace bench

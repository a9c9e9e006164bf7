// Times the SRT import of a word file of 60,000 one-word cues joined into a single turn, beside the same
// file joined into turns of about 40 characters, and the same for a file twice as long. Reading the lines
// costs both alike, so the gap shows what joining costs. Then the import of 8,000 cues each opening with
// a speaker label of its own ("[SPEAKER_00]: ...", one speaker each), and of twice as many.
// Goals: joining stays linear: the single turn takes at most 1.5 times as long as the short turns; the
// speaker labels are counted linearly: twice the labels, a ratio below 2.5.
#include "benchSupport.h"
#include "defWaves.h"
#include "obCXML.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// A ".word.srt" file of `cues` one-word cues, 300 ms each.
QString writeWordFile(const QString& dir, int cues) {
    static const char* vocabulary[] = {"de", "het", "een", "gesprek", "vandaag", "morgen", "goed", "zeker"};
    QString text;
    for (int i = 0; i < cues; ++i)
        text += QString::number(i + 1) + u'\n' + FormatSRTTime(i * 300LL) + QStringLiteral(" --> ") +
                FormatSRTTime(i * 300LL + 300) + u'\n' + QString::fromLatin1(vocabulary[i % 8]) +
                QStringLiteral("\n\n");
    const QString path = dir + QStringLiteral("/talk%1.word.srt").arg(cues);
    tekst::writeFile(path, text.toUtf8());
    return path;
}

// An SRT file of `cues` cues, cue k spoken by "[SPEAKER_k]" with a colon after the label.
QString writeLabelFile(const QString& dir, int cues) {
    QString text;
    for (int i = 0; i < cues; ++i)
        text += QString::number(i + 1) + u'\n' + FormatSRTTime(i * 1000LL) + QStringLiteral(" --> ") +
                FormatSRTTime(i * 1000LL + 900) + QStringLiteral("\n[SPEAKER_") + tekst::zeroPad(i, 2) +
                QStringLiteral("]: words of this speaker\n\n");
    const QString path = dir + QStringLiteral("/labels%1.srt").arg(cues);
    tekst::writeFile(path, text.toUtf8());
    return path;
}

double measureLabels(const QString& dir, int cues) {
    const QString path = writeLabelFile(dir, cues);
    TCXMLfile doc;
    return bench::medianSeconds(5, [&] { doc.maakCXMLfileFromSRT(path); });
}

struct Times {
    double oneTurn, shortTurns;
};

Times measure(const QString& dir, int cues) {
    const QString path = writeWordFile(dir, cues);
    TCXMLfile doc;
    const auto importAs = [&](std::int32_t charLengte) {
        doc.charLengte = charLengte;
        return bench::medianSeconds(5, [&] { doc.maakCXMLfileFromSRT(path); });
    };
    const Times t{importAs(2'000'000'000), importAs(40)};
    std::printf("(%d cues: one turn %.4f s, %d turns of about 40 characters %.4f s, ratio %.2f)\n", cues,
                t.oneTurn, doc.aantalTurns, t.shortTurns, t.oneTurn / t.shortTurns);
    return t;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const int cues = 60000;
    const Times one = measure(dir.path(), cues), two = measure(dir.path(), 2 * cues);
    bench::reportScaling("one turn", one.oneTurn, two.oneTurn, cues);
    bench::reportScaling("short turns", one.shortTurns, two.shortTurns, cues);
    const int labels = 8000;
    const double ratio = bench::reportScaling("labels", measureLabels(dir.path(), labels),
                                              measureLabels(dir.path(), 2 * labels), labels);
    return bench::verdict(one.oneTurn <= 1.5 * one.shortTurns && two.oneTurn <= 1.5 * two.shortTurns &&
                          ratio < 2.5);
}

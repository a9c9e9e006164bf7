// Times the two subtitle readers on the files that made them quadratic, each at a size and at twice
// that size: TleesSRTs reading cues that have no empty line between them, and TLeesSubtitles reading a
// file of empty cues (each marked "[empty cue]" with an empty line inserted after it).
// Goal: both read linearly: twice the cues, a ratio below 2.5.
#include "benchSupport.h"
#include "defWaves.h"
#include "uLeesSRTVTTs.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// An SRT file of `cues` cues of two text lines each; `leeg`: every cue without text and with its empty
// line, otherwise every cue with its text and no empty line after it.
QString writeSubtitles(const QString& dir, int cues, bool leeg) {
    QString text;
    for (int i = 0; i < cues; ++i) {
        text += QString::number(i + 1) + u'\n' + FormatSRTTime(i * 2000LL) + QStringLiteral(" --> ") +
                FormatSRTTime(i * 2000LL + 1500) + u'\n';
        text +=
            leeg ? QStringLiteral("\n") : QStringLiteral("cue number %1 of the talk\nsecond line\n").arg(i);
    }
    const QString path = dir + QStringLiteral("/%1-%2.srt").arg(leeg ? "empty" : "joined").arg(cues);
    tekst::writeFile(path, text.toUtf8());
    return path;
}

template <typename Lezer> double measure(const QString& dir, int cues, bool leeg) {
    const QString path = writeSubtitles(dir, cues, leeg);
    Lezer lezer;
    lezer.fileNaam = path;
    return bench::medianSeconds(5, [&] { lezer.leesBestand(); });
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const int joined = 20000, empty = 50000;
    const double r1 = bench::reportScaling("no empty lines", measure<TleesSRTs>(dir.path(), joined, false),
                                           measure<TleesSRTs>(dir.path(), 2 * joined, false), joined);
    const double r2 = bench::reportScaling("empty cues", measure<TLeesSubtitles>(dir.path(), empty, true),
                                           measure<TLeesSubtitles>(dir.path(), 2 * empty, true), empty);
    return bench::verdict(r1 < 2.5 && r2 < 2.5);
}

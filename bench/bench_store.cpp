// Times storing one long turn in the main window, shown offscreen: one word typed at the start of the
// turn, words edited at both ends (the words follow the text by a word diff, so the cost should grow
// with the edits, not with the words between them), and the whole turn retyped (every word changed, all
// of them aligned). Turns of 10,000 words and twice as many; the peak memory of a process storing edits
// at both ends of 10,000, 20,000 and 40,000 words (it grows linearly); a turn of 40,000 words edited at
// both ends, checked to keep every other word's time; a turn retyped past the memory set aside for one
// alignment, fitted by position; and saving a shown turn whose text has two ellipses to tidy, against
// the same save without them.
// Also a turn made of long runs of one repeated word, three pairs of them joined inside the runs, each
// store starting from the turn as opened; every 8th word of a turn replaced, deleted or with a word typed
// before it (dense corrections); and a passage pasted back as one word, its blanks non-breaking spaces.
// Goals: one typed word, edits at both ends and the joins among repeated words store in under 20 ms for
// 10,000 words, each with a ratio below 2.3 for twice the words; the 40,000-word turn keeps every time; the
// save with ellipses to tidy takes at most twice the save without; a retyped turn within the memory is
// aligned whole (its ratio near 4, the size of its matrix). Dense corrections of 10,000 words and twice as
// many: a ratio under 2.5, and under ten times one such edit in the same turn; a pasted passage of 200
// words and of 400: a ratio under 2.5.
#include "benchSupport.h"
#include "mainVelmora.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

using Tekst = std::function<QString(int, const QString&)>;

struct Meting {
    double seconden = 0, piek = 0; // median time; peak resident memory of the process, MiB
};

// A window showing a turn of `words` words, its text as first shown.
struct Venster {
    Venster(const QString& dir, int words) {
        const QString xml = dir + QStringLiteral("/turn%1.xml").arg(words);
        bench::writeConversation(xml, 1, words);
        form.show();
        form.toonCXMLfile(xml);
        tekst = form.meTranscriptie->toPlainText();
    }
    TformVelmora form;
    QString tekst;
};

// The median time of `runs` times `doe` after the memo was set by `tekst(run)`, and the highest peak.
Meting meet(Venster& v, int runs, const Tekst& tekst, const std::function<void()>& doe) {
    std::vector<double> times;
    Meting m;
    for (int run = 0; run < runs; ++run) {
        v.form.meTranscriptie->setPlainText(tekst(run, v.tekst));
        QElapsedTimer timer;
        timer.start();
        doe();
        times.push_back(double(timer.nsecsElapsed()) / 1e9);
    }
    m.seconden = bench::median(times);
    m.piek = bench::procesMiB("VmHWM");
    return m;
}

Meting bewaar(const QString& dir, int words, int runs, const Tekst& tekst) {
    Venster v(dir, words);
    return meet(v, runs, tekst, [&v] { v.form.bewaarTurn(); });
}

// One more word before the text each run: every store inserts one word.
QString ingetypt(int run, const QString& tekst) {
    QString voor;
    for (int k = run; k >= 0; --k)
        voor += QStringLiteral("w%1 ").arg(k);
    return voor + tekst;
}

// As ingetypt, and the last word changed anew each run: every store edits both ends of the turn.
QString aanBeideEinden(int run, const QString& tekst) {
    return ingetypt(run, tekst.left(tekst.lastIndexOf(u' ') + 1)) + QStringLiteral("z%1").arg(run);
}

// As many words as the text, none of them the text's or the last run's.
QString overgetypt(int run, const QString& tekst) {
    const qsizetype n = tekst.count(u' ') + 1;
    QStringList woorden;
    woorden.reserve(n);
    for (qsizetype k = 0; k < n; ++k)
        woorden << QStringLiteral("r%1x%2").arg(run).arg(k);
    return woorden.join(u' ');
}

// The median time of `runs` stores of `tekst(run, words)` into the one turn of `xml`, opened anew before
// each run, so that every store makes exactly the edits `tekst` makes; `words` the turn's words as shown.
Meting bewaarGeopend(const QString& xml, int runs, const std::function<QString(int, QStringList)>& tekst) {
    TformVelmora form;
    form.show();
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        form.toonCXMLfile(xml);
        form.meTranscriptie->setPlainText(tekst(run, form.meTranscriptie->toPlainText().split(u' ')));
        QElapsedTimer timer;
        timer.start();
        form.bewaarTurn();
        times.push_back(double(timer.nsecsElapsed()) / 1e9);
    }
    return {bench::median(times), bench::procesMiB("VmHWM")};
}

// A turn of runs of 400 times "ha", each followed by one "hm"; three pairs of "ha" inside the runs are
// typed as one "haha", a few words further each run.
Meting bewaarHerhaald(const QString& dir, int words, int runs) {
    const QString xml = dir + QStringLiteral("/repeated%1.xml").arg(words);
    bench::writeConversation(xml, 1, words, [](int, int w) {
        return w % 401 == 400 ? QStringLiteral("hm") : QStringLiteral("ha");
    });
    return bewaarGeopend(xml, runs, [words](int run, QStringList tekst) {
        for (const int deel : {3, 2, 1}) {
            const int k = words * deel / 4 + 2 * run;
            tekst[k] = QStringLiteral("haha");
            tekst.removeAt(k + 1);
        }
        return tekst.join(u' ');
    });
}

// Edits of every `elke`-th word of a turn of `words` words (one edit only where `elke` is 0), as a careful
// pass or a find-and-replace of a filler makes them: a word replaced by a new one, deleted, or a new word
// typed before it.
enum class Bewerking { vervangen, gewist, ervoorGetypt };
Meting bewaarBewerkt(const QString& dir, int words, int elke, Bewerking bewerking) {
    const QString xml = dir + QStringLiteral("/edited%1.xml").arg(words);
    bench::writeConversation(xml, 1, words);
    return bewaarGeopend(xml, 5, [=](int run, const QStringList& tekst) {
        QStringList uit;
        for (int k = 0; k < tekst.size(); ++k) {
            const bool bewerkt = elke == 0 ? k == tekst.size() / 2 : (k + run) % elke == 0;
            const QString nieuw = QStringLiteral("x%1r%2").arg(k).arg(run);
            if (!bewerkt)
                uit << tekst[k];
            else if (bewerking == Bewerking::vervangen)
                uit << nieuw;
            else if (bewerking == Bewerking::ervoorGetypt)
                uit << nieuw << tekst[k];
        }
        return uit.join(u' ');
    });
}

// Every 8th word edited in turns of `words` words and twice as many: the ratio for twice the words stays
// under 2.5, and in each turn the edits cost under ten times one edit.
bool dichtBewerkt(const QString& dir, int words, Bewerking bewerking, const char* naam) {
    const Meting een = bewaarBewerkt(dir, words, 0, bewerking),
                 twee = bewaarBewerkt(dir, 2 * words, 0, bewerking);
    const Meting dicht = bewaarBewerkt(dir, words, 8, bewerking),
                 dubbel = bewaarBewerkt(dir, 2 * words, 8, bewerking);
    const double ratio = bench::reportScaling(naam, dicht.seconden, dubbel.seconden, words);
    std::printf(
        "  one such edit: %.4f s (size %d) | %.4f s (twice the size) | every 8th against one: %.1f | %.1f\n",
        een.seconden, words, twee.seconden, dicht.seconden / een.seconden, dubbel.seconden / twee.seconden);
    return ratio < 2.5 && dicht.seconden < 10 * een.seconden && dubbel.seconden < 10 * twee.seconden;
}

// A passage of `lengte` words of a turn of `words` words pasted back with non-breaking spaces for its
// blanks, as a word processor may give it: one word of the text, the join of the passage's words.
Meting bewaarGeplakt(const QString& dir, int words, int lengte) {
    const QString xml = dir + QStringLiteral("/pasted%1.xml").arg(words);
    bench::writeConversation(xml, 1, words);
    return bewaarGeopend(xml, 5, [=](int, const QStringList& tekst) {
        const int van = int(tekst.size()) / 2;
        return (tekst.mid(0, van) + QStringList{tekst.mid(van, lengte).join(QChar(0xa0))} +
                tekst.mid(van + lengte))
            .join(u' ');
    });
}

// The peak resident memory of the stores of bewaar with aanBeideEinden, in a process of their own so
// that it is theirs alone: the program runs itself with "--apart words" and reads the peak it prints.
double piekApart(int words) {
    QProcess kind;
    kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--apart"), QString::number(words)});
    kind.waitForFinished(-1);
    return kind.readAllStandardOutput().trimmed().toDouble();
}

bool schaalt(const char* naam, const Meting& een, const Meting& twee, int words) {
    return bench::reportScaling(naam, een.seconden, twee.seconden, words) < 2.3 && een.seconden < 0.020;
}

// Edits at both ends of a long turn: every word between keeps the time it had.
bool houdtElkeTijd(const QString& dir, int words) {
    Venster v(dir, words);
    const IXMLWordList woorden = v.form.deCXMLfile->deTurn.Get_Transcription().Get_Word();
    std::vector<std::int64_t> voor;
    for (int k = 0; k < woorden.GetCount() - 1; ++k)
        voor.push_back(woorden.Get_Item(k).Get_StartMs());
    v.form.meTranscriptie->setPlainText(aanBeideEinden(0, v.tekst));
    v.form.bewaarTurn();
    bool gehouden = woorden.GetCount() == int(voor.size()) + 2;
    for (size_t k = 0; gehouden && k < voor.size(); ++k)
        gehouden = woorden.Get_Item(int(k) + 1).Get_StartMs() == voor[k];
    std::printf("store, turn of %d words edited at both ends: every other word keeps its time: %s\n", words,
                gehouden ? "yes" : "NO");
    return gehouden;
}

// A copy of the turn of `words` words whose text has an ellipsis after its first word and before its
// last, each a word of its own with a time, as a recogniser writes it: saving tidies both.
QString metBeletselTekens(const QString& dir, int words) {
    const QString xml = dir + QStringLiteral("/ellipses%1.xml").arg(words);
    bench::writeConversation(xml, 1, words);
    TCXMLfile doc;
    doc.leesCXMLfile(xml);
    const IXMLTranscription transcriptie = doc.deDialoog.Get_Turn(0).Get_Transcription();
    const IXMLWordList woorden = transcriptie.Get_Word();
    for (const int k : {words - 1, 1}) {
        const IXMLWord w = woorden.Insert(k);
        TCXMLfile::zetLeegWoord(w, k + 1, 70);
        w.Set_StartMs(woorden.Get_Item(k - 1).Get_EndMs());
        w.Set_EndMs(woorden.Get_Item(k + 1).Get_StartMs());
        w.Set_Text(QStringLiteral("..."));
    }
    transcriptie.Set_Utterance(TCXMLfile::woordTeksten(woorden, false).join(u' '));
    doc.schrijfCXMLfile(xml);
    return xml;
}

// Saving a shown turn with nothing typed, opened anew before each run; without the alignment, so that
// the store, tidy and fit are what is timed.
double bewaarGetoond(const QString& bron, const QString& dir) {
    const QString xml = dir + QStringLiteral("/saved.xml");
    TformVelmora form;
    form.show();
    form.cbNeedleman->setChecked(false);
    std::vector<double> times;
    for (int run = 0; run < 9; ++run) {
        QFile::remove(xml);
        QFile::copy(bron, xml);
        form.toonCXMLfile(xml);
        QElapsedTimer timer;
        timer.start();
        form.miSaveXMLClick();
        times.push_back(double(timer.nsecsElapsed()) / 1e9);
    }
    return bench::median(times);
}

bool bewaarMetBeletselTekens(const QString& dir, int words) {
    const QString zonder = dir + QStringLiteral("/plain%1.xml").arg(words);
    bench::writeConversation(zonder, 1, words);
    const double t0 = bewaarGetoond(zonder, dir), t1 = bewaarGetoond(metBeletselTekens(dir, words), dir);
    std::printf("save a shown turn of %d words: %.4f s | with two ellipses to tidy: %.4f s | ratio %.2f\n",
                words, t0, t1, t1 / t0);
    return t1 / t0 <= 2;
}

} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir home;
    bench::prepareWindow(home);
    QApplication app(argc, argv);
    const QString dir = home.path();
    if (argc == 3 && qstrcmp(argv[1], "--apart") == 0) {
        std::printf("%f\n", bewaar(dir, QByteArray(argv[2]).toInt(), 7, aanBeideEinden).piek);
        return 0;
    }
    const int words = 10000;
    bool ok = schaalt("store, one word typed", bewaar(dir, words, 7, ingetypt),
                      bewaar(dir, 2 * words, 7, ingetypt), words);
    ok = schaalt("store, both ends edited", bewaar(dir, words, 7, aanBeideEinden),
                 bewaar(dir, 2 * words, 7, aanBeideEinden), words) &&
         ok;
    ok = schaalt("store, three joins among repeated words", bewaarHerhaald(dir, words, 7),
                 bewaarHerhaald(dir, 2 * words, 7), words) &&
         ok;
    ok = dichtBewerkt(dir, words, Bewerking::vervangen, "store, every 8th word replaced") && ok;
    ok = dichtBewerkt(dir, words, Bewerking::gewist, "store, every 8th word deleted") && ok;
    ok = dichtBewerkt(dir, words, Bewerking::ervoorGetypt, "store, a word typed before every 8th") && ok;
    ok = bench::reportScaling("store, a passage of 200 words pasted back as one word (400 for twice)",
                              bewaarGeplakt(dir, words, 200).seconden,
                              bewaarGeplakt(dir, words, 400).seconden, 200) < 2.5 &&
         ok;
    std::printf(
        "  peak resident memory of a process storing them: %.0f MiB (size %d) | %.0f MiB (twice the size) | "
        "%.0f MiB (four times)\n",
        piekApart(words), words, piekApart(2 * words), piekApart(4 * words));
    ok = houdtElkeTijd(dir, 4 * words) && ok;
    ok = bewaarMetBeletselTekens(dir, words) && ok;
    bench::reportScaling("store, turn retyped", bewaar(dir, words, 3, overgetypt).seconden,
                         bewaar(dir, 2 * words, 3, overgetypt).seconden, words);
    std::printf("store, turn of 24000 words retyped, past the alignment memory, fitted by position: %.4f s\n",
                bewaar(dir, 24000, 3, overgetypt).seconden);
    return bench::verdict(ok);
}

// Times storing one long turn in the main window, shown offscreen, in two ways: one word typed at the
// start of the turn (the words follow the text by content, so the cost should grow with the edit), and
// the whole turn retyped (every word changed, all of them aligned). Turns of 10,000 words and twice as
// many; then a turn retyped past the memory set aside for one alignment, fitted by position.
// Goals: one typed word stores in under 20 ms for 10,000 words, with a ratio below 2.3 for twice the
// words; a retyped turn within the memory is aligned whole (its ratio near 4, the size of its matrix).
#include "benchSupport.h"
#include "mainVelmora.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

// The median time of storing the memo `runs` times, each time set by `tekst(run)` first.
double measure(const QString& dir, int words, int runs,
               const std::function<QString(int, const QString&)>& tekst) {
    const QString xml = dir + QStringLiteral("/turn%1.xml").arg(words);
    bench::writeConversation(xml, 1, words);
    TformVelmora form;
    form.show();
    form.toonCXMLfile(xml);
    const QString oorspronkelijk = form.meTranscriptie->toPlainText();
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        form.meTranscriptie->setPlainText(tekst(run, oorspronkelijk));
        QElapsedTimer timer;
        timer.start();
        form.bewaarTurn();
        times.push_back(double(timer.nsecsElapsed()) / 1e9);
    }
    return bench::median(times);
}

// One more word before the text each run: every store inserts one word.
QString ingetypt(int run, const QString& tekst) {
    QString voor;
    for (int k = run; k >= 0; --k)
        voor += QStringLiteral("w%1 ").arg(k);
    return voor + tekst;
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

} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir home;
    bench::prepareWindow(home);
    QApplication app(argc, argv);
    const int words = 10000;
    const double een = measure(home.path(), words, 7, ingetypt);
    const double twee = measure(home.path(), 2 * words, 7, ingetypt);
    const bool ok = bench::reportScaling("store, one word typed", een, twee, words) < 2.3 && een < 0.020;
    bench::reportScaling("store, turn retyped", measure(home.path(), words, 3, overgetypt),
                         measure(home.path(), 2 * words, 3, overgetypt), words);
    std::printf("store, turn of 24000 words retyped, past the alignment memory, fitted by position: %.4f s\n",
                measure(home.path(), 24000, 3, overgetypt));
    return bench::verdict(ok);
}

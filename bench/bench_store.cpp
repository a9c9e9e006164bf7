// Times storing one long turn in the main window, shown offscreen: the memo holds the turn's text with
// one word changed, so every store writes the text and rebuilds the turn's words from it. A turn of
// 10,000 words and one twice as long.
// Goals: under 20 ms for 10,000 words, and a ratio below 2.3 for twice the words.
#include "benchSupport.h"
#include "mainVelmora.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <vector>

namespace {

double measure(const QString& dir, int words) {
    const QString xml = dir + QStringLiteral("/turn%1.xml").arg(words);
    bench::writeConversation(xml, 1, words);
    TformVelmora form;
    form.show();
    form.toonCXMLfile(xml);
    const QString tekst = form.meTranscriptie->toPlainText();
    std::vector<double> times;
    for (int run = 0; run < 7; ++run) {
        // Another first word each run: the text always differs from the one stored.
        form.meTranscriptie->setPlainText(QStringLiteral("w%1 ").arg(run) + tekst);
        QElapsedTimer timer;
        timer.start();
        form.bewaarTurn();
        times.push_back(double(timer.nsecsElapsed()) / 1e9);
    }
    return bench::median(times);
}

} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir home;
    bench::prepareWindow(home);
    QApplication app(argc, argv);
    const int words = 10000;
    const double one = measure(home.path(), words), two = measure(home.path(), 2 * words);
    const bool ok = bench::reportScaling("store", one, two, words) < 2.3 && one < 0.020;
    return bench::verdict(ok);
}

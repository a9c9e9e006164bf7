// Times stepping through 200 turns of the three-hour conversation document (400 turns of 70 words) in
// the main window, shown offscreen: each step stores the memo into the turn, moves on, shows the next
// turn and lets the window lay out and paint. No medium is loaded, so nothing plays.
// Goal: under 5 ms per step.
#include "benchSupport.h"
#include "mainVelmora.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char* argv[]) {
    QTemporaryDir home;
    bench::prepareWindow(home);
    QApplication app(argc, argv);
    const int turns = 400, stappen = 200;
    const QString xml = home.filePath(QStringLiteral("conversation.xml"));
    bench::writeConversation(xml, turns);
    TformVelmora form;
    form.show();
    form.toonCXMLfile(xml);
    QApplication::processEvents();
    const double s = bench::medianSeconds(5, [&] {
        for (int i = 0; i < stappen; ++i) {
            form.btNextClick();
            QApplication::processEvents();
        }
    });
    const double perStap = s / stappen * 1000.0;
    std::printf("step (store, move, show): %.3f ms, median of 5 runs of %d steps (%d turns of 70 words)\n",
                perStap, stappen, turns);
    const bool ok = perStap < 5.0;
    return bench::verdict(ok);
}

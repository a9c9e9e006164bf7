// Times the document-wide word alignment run on saving, over a three-hour conversation document
// (400 turns of 70 words) and one twice as large.
// Goals: under 0.2 s for the three hours, and a ratio below 2.3 for twice the turns.
#include "benchSupport.h"
#include "obCXML.h"

#include <QCoreApplication>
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

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const int turns = 400;
    const double one = measure(dir.path(), turns), two = measure(dir.path(), 2 * turns);
    const bool ok = bench::reportScaling("align", one, two, turns) < 2.3 && one < 0.2;
    return bench::verdict(ok);
}

// Times loading, walking every word attribute through the binding, and saving a three-hour
// conversation document (400 turns of 70 words) and one twice as large.
// Goals: load and save each under 0.15 s, the walk under 0.1 s, every ratio below 2.3.
#include "benchSupport.h"
#include "obCXML.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

struct Times {
    double load, walk, save;
};

std::int64_t walk(const TCXMLfile& doc) {
    std::int64_t sum = 0;
    for (int i = 0; i < doc.deDialoog.GetCount(); ++i) {
        const IXMLTurn turn = doc.deDialoog.Get_Turn(i);
        sum += turn.Get_StartTime() + turn.Get_EndTime() + turn.Get_SpeakerId().size();
        for (const IXMLWordList& words :
             {turn.Get_Recognition().Get_Word(), turn.Get_Transcription().Get_Word()})
            for (int w = 0; w < words.GetCount(); ++w) {
                const IXMLWord x = words.Get_Item(w);
                sum += x.Get_Nr() + x.Get_StartMs() + x.Get_EndMs() + x.Get_Prob() + x.Get_Prefix().size() +
                       x.Get_Postfix().size() + x.Get_Non_verbal().size() + x.Get_Speaker().size() +
                       x.Get_Text().size();
            }
    }
    return sum;
}

Times measure(const QString& dir, int turns) {
    const QString path = dir + QStringLiteral("/conv%1.xml").arg(turns);
    const QString out = dir + QStringLiteral("/out%1.xml").arg(turns);
    bench::writeConversation(path, turns);
    TCXMLfile doc;
    Times t{};
    t.load = bench::medianSeconds(15, [&] { doc.leesCXMLfile(path); });
    walk(doc); // the first walk adds the absent attributes; time the steady state
    std::int64_t sink = 0;
    t.walk = bench::medianSeconds(15, [&] { sink += walk(doc); });
    t.save = bench::medianSeconds(15, [&] { doc.schrijfCXMLfile(out); });
    std::printf("(%d turns, %lld checksum)\n", turns, static_cast<long long>(sink % 1000));
    return t;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const int turns = 400;
    const Times one = measure(dir.path(), turns), two = measure(dir.path(), 2 * turns);
    bool ok = true;
    ok &= bench::reportScaling("load", one.load, two.load, turns) < 2.3 && one.load < 0.15;
    ok &= bench::reportScaling("walk", one.walk, two.walk, turns) < 2.3 && one.walk < 0.1;
    ok &= bench::reportScaling("save", one.save, two.save, turns) < 2.3 && one.save < 0.15;
    return bench::verdict(ok);
}

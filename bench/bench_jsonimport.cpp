// Times the import of a three-hour WhisperX JSON (about 27,000 words in segments of 10-20 words, every
// word with start, end, score and speaker) up to the saved XML, beside a plain nlohmann-json parse of
// the same file, and the same for a file twice as long.
// Goals: the import takes at most 3 times the plain parse; twice the input, ratio below 2.3.
#include "benchSupport.h"
#include "obCXML.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A WhisperX JSON of `words` words: segments with their words, and the top-level word list.
void writeWhisperX(const QString& path, int words) {
    static const char* vocabulary[] = {"de",        "het",    "een",   "gesprek", "vandaag",
                                       "morgen",    "goed",   "zeker", "wij",     "jullie",
                                       "misschien", "altijd", "nooit", "huis",    "werk"};
    std::string segments, wordSegments;
    char buf[256];
    double t = 0.031;
    for (int w = 0, s = 0; w < words; ++s) {
        const int n = std::min(10 + (s * 7) % 11, words - w);
        const char* speaker = (s / 3) % 2 ? "SPEAKER_01" : "SPEAKER_00";
        std::string text, list;
        const double segStart = t;
        for (int k = 0; k < n; ++k, ++w) {
            const char* word = vocabulary[(w * 7 + k) % 15];
            std::snprintf(buf, sizeof buf,
                          R"({"word": "%s", "start": %.3f, "end": %.3f, "score": %.3f, "speaker": "%s"})",
                          word, t, t + 0.3, 0.5 + (w % 50) / 100.0, speaker);
            list += (k ? ", " : "") + std::string(buf);
            wordSegments += (w ? ",\n    " : "") + std::string(buf);
            text += std::string(" ") + word;
            t += 0.4;
        }
        std::snprintf(buf, sizeof buf, R"({"start": %.3f, "end": %.3f, "text": ")", segStart, t - 0.1);
        segments += (s ? ",\n    " : "") + std::string(buf) + text + R"(", "speaker": ")" + speaker +
                    R"(", "words": [)" + list + "]}";
    }
    const std::string json = "{\n  \"segments\": [\n    " + segments +
                             "\n  ],\n  \"word_segments\": [\n    " + wordSegments + "\n  ]\n}\n";
    tekst::writeFile(path, QByteArray::fromStdString(json));
}

struct Times {
    double import, parse;
};

Times measure(const QString& dir, int words) {
    const QString path = dir + QStringLiteral("/whisperx%1.json").arg(words);
    writeWhisperX(path, words);
    TCXMLfile doc;
    doc.maakCXMLfileFromJSON(path); // warm-up
    // Import and plain parse take turns, so a change in the machine's load strikes both alike.
    std::vector<double> imports, parses;
    std::size_t sink = 0;
    for (int run = 0; run < 7; ++run) {
        imports.push_back(bench::medianSeconds(1, [&] { doc.maakCXMLfileFromJSON(path); }));
        parses.push_back(bench::medianSeconds(1, [&] {
            const QByteArray bytes = tekst::readFile(path);
            sink += nlohmann::json::parse(bytes.constData(), bytes.constData() + bytes.size()).size();
        }));
    }
    const Times t{bench::median(imports), bench::median(parses)};
    std::printf("(%d words, %lld bytes, %d turns, %s, import %.4f s, plain parse %.4f s, ratio %.2f)\n",
                words, static_cast<long long>(tekst::readFile(path).size()), doc.aantalTurns,
                qPrintable(doc.soortJSON), t.import, t.parse, t.import / t.parse);
    return t;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const int words = 27000;
    const Times one = measure(dir.path(), words), two = measure(dir.path(), 2 * words);
    bool ok = one.import <= 3 * one.parse && two.import <= 3 * two.parse;
    ok &= bench::reportScaling("import", one.import, two.import, words) < 2.3;
    bench::reportScaling("parse", one.parse, two.parse, words);
    return bench::verdict(ok);
}

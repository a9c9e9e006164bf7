// Times "Export SRT" (the SRT file and the WebVTT file beside it) in the main window, shown offscreen,
// for a document of one hour-long turn whose transcription is 1 MB of one kind of text: words, speaker
// markers with the speakers shown, one run of dashes before ">", voice tags that never close, a long
// voice name before words, and Japanese (no blanks at all); then each kind at 2 MB. Every run exports
// the document as read from its file, whose turn holds no words yet: what the export costs a user who
// opens the document and exports it, each run alike.
// Goals: every 1 MB turn exports in under a second; twice the text, ratio below 2.5.
#include "benchSupport.h"
#include "dialogService.h"
#include "mainVelmora.h"
#include "obCXML.h"

#include <QApplication>
#include <QCheckBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Answers the export's save dialog with one file and Yes to replacing it; any message is printed.
class BenchDialogs : public DialogService {
public:
    explicit BenchDialogs(QString file) : file_(std::move(file)) {}
    bool openFile(FileDialogState&) override { return false; }
    bool saveFile(FileDialogState& d) override {
        d.fileName = file_;
        return true;
    }
    bool chooseFolder(const QString&, const QString&, QString&) override { return false; }
    void showMessage(const QString& text) override { std::printf("message: %s\n", qPrintable(text)); }
    bool askYesNo(const QString&, DefaultButton) override { return true; }
    void confirmYesNo(const QString&, std::function<void(bool)> answer) override { answer(false); }

private:
    QString file_;
};

struct Kind {
    const char* name;
    bool speakers;                    // "Show the speakers" checked
    std::function<QString(int)> text; // a text of about n characters
};

// `piece` repeated up to n characters.
QString repeated(const QString& piece, int n) {
    QString s;
    s.reserve(n + piece.size());
    while (s.size() < n)
        s += piece;
    return s;
}

const Kind kinds[] = {
    {"words", false, [](int n) { return repeated(QStringLiteral("gesprek vandaag morgen misschien "), n); }},
    {"markers", true, [](int n) { return repeated(QStringLiteral("[SP_1 - Ann] ja [lacht] "), n); }},
    {"dashes", false, [](int n) { return QString(n - 1, u'-') + u'>'; }},
    {"open <v", false, [](int n) { return repeated(QStringLiteral("<v a "), n); }},
    {"long voice", false,
     [](int n) {
         return QStringLiteral("<v ") + QString(n / 2, u'a') + QStringLiteral("> ") +
                repeated(QStringLiteral("woord "), n / 2);
     }},
    {"Japanese", false,
     [](int n) {
         return repeated(QStringLiteral("\u3053\u308C\u306F\u65E5\u672C\u8A9E\u3067\u3059\u3002"), n);
     }},
};

// One turn of an hour holding `text` as its transcription.
void writeDocument(const QString& path, const QString& text) {
    TCXMLfile doc;
    doc.maakCXMLfile(path);
    doc.maakTurn();
    doc.deTurn.Set_SpeakerId(QStringLiteral("SP_1 - Ann"));
    doc.deTurn.Set_StartTime(0);
    doc.deTurn.Set_EndTime(3'600'000);
    doc.deTurn.Get_Transcription().Set_Utterance(text);
    doc.schrijfCXMLfile(path);
}

double measure(const QTemporaryDir& dir, const Kind& kind, int size) {
    const QString xml = dir.filePath(QStringLiteral("talk.xml"));
    writeDocument(xml, kind.text(size));
    TformVelmora form(std::make_unique<BenchDialogs>(dir.filePath(QStringLiteral("talk.srt"))));
    form.show();
    form.toonCXMLfile(xml);
    form.cbShowSpeakers->setChecked(kind.speakers);
    // The SRT tab in front: it shows the file written. (A turn of 1 MB without a blank takes the turn
    // memo a minute to lay out; that is the turn view's, not the export's.)
    form.cbExpertmode->setChecked(true);
    form.tcData->setCurrentWidget(form.tiNewSRT);
    QApplication::processEvents();
    std::vector<double> times;
    for (int run = 0; run < 3; ++run) {
        form.deCXMLfile->leesCXMLfile(xml); // the words as the file has them, untimed
        times.push_back(bench::medianSeconds(1, [&] {
            form.miExportSRTClick();
            QApplication::processEvents();
        }));
    }
    return bench::median(times);
}

} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir home;
    bench::prepareWindow(home);
    QApplication app(argc, argv);
    const int megabyte = 1 << 20;
    bool ok = true;
    for (const Kind& kind : kinds) {
        const double t1 = measure(home, kind, megabyte);
        const double t2 = measure(home, kind, 2 * megabyte);
        ok = bench::reportScaling(kind.name, t1, t2, megabyte) < 2.5 && t1 < 1.0 && ok;
        std::fflush(stdout);
    }
    return bench::verdict(ok);
}

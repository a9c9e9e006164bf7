#include "mainVelmora.h"

#include "defKaraoke.h"
#include "defTekst.h"
#include "defVelmoraSetting.h"
#include "editorTestSupport.h"
#include "wordLines.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

#include <cstring>

namespace {

struct Woord {
    const char* tekst;
    std::int64_t start;
    const char* spreker;
};

struct Beurt {
    std::int32_t start, end;
    const char* spreker;
    const char* uiting;
    QList<Woord> woorden;
};

// A conversation document of these turns with their transcription words; a word "-" is a gap word of
// the save alignment (times 0, prob 100).
QString schrijfDocument(const QString& path, const QList<Beurt>& beurten) {
    TCXMLfile doc;
    doc.maakCXMLfile(path);
    for (const Beurt& b : beurten) {
        doc.maakTurn();
        doc.deTurn.Set_SpeakerId(QString::fromUtf8(b.spreker));
        doc.deTurn.Set_StartTime(b.start);
        doc.deTurn.Set_EndTime(b.end);
        doc.deTurn.Get_Recognition().Set_Utterance(QString::fromUtf8(b.uiting));
        doc.deTurn.Get_Transcription().Set_Utterance(QString::fromUtf8(b.uiting));
        const IXMLWordList woorden = doc.deTurn.Get_Transcription().Get_Word();
        for (int j = 0; j < b.woorden.size(); ++j) {
            const IXMLWord w = woorden.Add();
            const bool gat = std::strcmp(b.woorden[j].tekst, "-") == 0;
            w.Set_Nr(j);
            w.Set_StartMs(b.woorden[j].start);
            w.Set_EndMs(gat ? 0 : b.woorden[j].start + 100);
            w.Set_Prob(gat ? 100 : 90);
            w.Set_Speaker(QString::fromUtf8(b.woorden[j].spreker));
            w.Set_Text(QString::fromUtf8(b.woorden[j].tekst));
        }
    }
    doc.schrijfCXMLfile(path);
    return path;
}

// Words before any speaker, a gap word of the save alignment, a speaker label with blanks around it,
// markup and "&" in words and names, speaker tags known and unknown, an empty transcription without
// words. The words stand for their texts.
const QList<Beurt> gesprek = {
    {0, 1000, "A", "Eerst dit", {{"Eerst", 100, ""}, {"dit", 200, ""}}},
    {1000,
     2500,
     "SP_1 - Ann",
     "[SP_1 - Ann]\nGoedemorgen  allemaal \u2026",
     {{"Goedemorgen", 1000, "SP_1 - Ann"},
      {"-", 0, ""},
      {"allemaal", 1234, "SP_1 - Ann"},
      {"\u2026", 1300, "SP_1 - Ann"}}},
    {2400,
     5000,
     "SP_2 - Bob & Co",
     "[SP_2 - Bob & Co]\nTom & <b>Jerry</b> [SP_3 - Cy] mmmm , ja .",
     {{"Tom", 2400, "SP_2 - Bob & Co"},
      {"&", 2600, " SP_2 - Bob & Co "},
      {"<b>Jerry</b>", 2800, "SP_2 - Bob & Co"},
      {"mmmm", 3000, "SP_3 - Cy"},
      {",", 3100, "SP_3 - Cy"},
      {"ja", 3200, "SP_3 - Cy"},
      {".", 3300, "SP_3 - Cy"}}},
    {5000, 6000, "A", "", {}},
};

QByteArray metBOM(const QString& regels) {
    return QByteArray("\xEF\xBB\xBF") + regels.toUtf8();
}

QByteArray bytesVan(const QString& path) {
    return tekst::readFile(path);
}

// The memo's lines as the file holds them, each followed by a line feed.
QString memoAlsBestand(const QPlainTextEdit* memo) {
    return memo->toPlainText() + u'\n';
}

const QString srtMetSprekers = QStringLiteral(
    "1\n00:00:00,000 --> 00:00:01,000\n<v A>\nEerst dit\n\n"
    "2\n00:00:01,000 --> 00:00:02,450\n<v Ann>\n<v Ann> Goedemorgen allemaal \u2026\n\n"
    "3\n00:00:02,450 --> 00:00:05,000\n<v Bob & Co>\n<v Bob & Co> Tom & <b>Jerry</b> <v Cy> mmmm , ja .\n\n");
const QString vttMetSprekers =
    QStringLiteral("WEBVTT\n\n"
                   "00:00:00.000 --> 00:00:01.000\n<v A> Eerst dit\n\n"
                   "00:00:01.000 --> 00:00:02.450\n<v Ann> Goedemorgen allemaal \u2026\n\n"
                   "00:00:02.450 --> 00:00:05.000\n<v Bob &amp; Co> Tom &amp; &lt;b&gt;Jerry&lt;/b&gt; "
                   "</v><v Cy> mmmm , ja .\n\n");
const QString srtZonderSprekers =
    QStringLiteral("1\n00:00:00,000 --> 00:00:01,000\nEerst dit\n\n"
                   "2\n00:00:01,000 --> 00:00:02,450\nGoedemorgen allemaal \u2026\n\n"
                   "3\n00:00:02,450 --> 00:00:05,000\nTom & <b>Jerry</b> mmmm , ja .\n\n");
const QString vttZonderSprekers =
    QStringLiteral("WEBVTT\n\n"
                   "00:00:00.000 --> 00:00:01.000\nEerst dit\n\n"
                   "00:00:01.000 --> 00:00:02.450\nGoedemorgen allemaal \u2026\n\n"
                   "00:00:02.450 --> 00:00:05.000\nTom &amp; &lt;b&gt;Jerry&lt;/b&gt; mmmm , ja .\n\n");

// The line of a word on the karaoke page.
QString span(const char* st, const char* woord) {
    return QStringLiteral("     <span class=\"player conf10\" conf=\"0.00\" timestamp=\"%1\">%2</span>")
        .arg(QLatin1String(st), QString::fromUtf8(woord));
}

// The body lines of the karaoke page of `gesprek` under the heading `titel`.
QStringList karaokeBody(const char* titel) {
    const QString p = QStringLiteral("<p class=\"transcript\">");
    return QStringList{
        QStringLiteral("<body>"),
        QStringLiteral("  <div id=\"transcript\" style=\"max-height:500px; overflow-y: scroll;\">"),
        QStringLiteral("    <h1> %1 </h1>").arg(QLatin1String(titel)),
        QStringLiteral("    ") + p,
        span("0.100", "Eerst"),
        span("0.200", "dit"),
        QStringLiteral("</p>"),
        QStringLiteral("<h2>SP_1 - Ann</h2>"),
        p,
        span("1.000", "Goedemorgen"),
        span("1.234", "allemaal"),
        span("1.300", "\u2026"),
        QStringLiteral("</p>"),
        QStringLiteral("<h2>SP_2 - Bob &amp; Co</h2>"),
        p,
        span("2.400", "Tom"),
        span("2.600", "&amp;"),
        span("2.800", "&lt;b&gt;Jerry&lt;/b&gt;"),
        QStringLiteral("</p>"),
        QStringLiteral("<h2>SP_3 - Cy</h2>"),
        p,
        span("3.000", "mmmm"),
        span("3.100", ","),
        span("3.200", "ja"),
        span("3.300", "."),
        QStringLiteral("    </p>"),
        QStringLiteral("   </div>")};
}

const QString woordTranscript = QStringLiteral("Interview talk_word.txt\n\nMetadata\n"
                                               "[Please add here relevant Metadata]\n\nTranscript\n"
                                               "\tEerst dit\n"
                                               "Ann\t00:00:01,000\n"
                                               "\tGoedemorgen allemaal \u2026\n"
                                               "Bob & Co\t00:00:02,400\n"
                                               "\tTom & <b>Jerry</b>\n"
                                               "Cy\t00:00:03,000\n"
                                               "\tmmmm , ja .\n");

const QString tekstTranscript =
    QStringLiteral("[StartTime: 0 ms]\nEerst dit\n[EndTime: 1000 ms]\n"
                   "[StartTime: 1000 ms]\n[Speaker: SP_1 - Ann]\n"
                   "Goedemorgen allemaal \u2026\n[EndTime: 2500 ms]\n"
                   "[StartTime: 2400 ms]\n[Speaker: SP_2 - Bob & Co]\n"
                   "Tom & <b>Jerry</b> [SP_3 - Cy] mm, ja.\n[EndTime: 5000 ms]\n");

// The validators locked in tools/; empty when node or they are not installed.
QString subtitleValidators() {
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    for (const char* pakket : {"srt-validator", "webvtt-parser"})
        if (!QFileInfo::exists(QStringLiteral(VELMORA_TEST_DIR "/../tools/node_modules/") + pakket))
            return QString();
    return node;
}

// The time lines of a written SRT or WebVTT file, with "," before the milliseconds.
QStringList tijdRegels(const QString& pad) {
    QStringList uit;
    for (const QString& regel : tekst::readLines(pad))
        if (regel.contains(QStringLiteral(" --> "))) uit << QString(regel).replace(u'.', u',');
    return uit;
}

// The validators' complaints about these files; empty when they accept them all.
QString klachten(const QString& node, const QStringList& bestanden) {
    QProcess p;
    p.start(node, QStringList{QStringLiteral(VELMORA_TEST_DIR "/formats/checkSubtitles.js")} + bestanden);
    if (!p.waitForFinished(300'000)) return QStringLiteral("the validators did not finish");
    const QString uit = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    return p.exitCode() == 0 ? QString() : uit + QStringLiteral("(exit code %1)").arg(p.exitCode());
}

} // namespace

class mainVelmoraExportsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> home;

    QString pad(const QString& naam) const { return home->filePath(naam); }
    QString resultaat(const QString& naam) const { return pad(QStringLiteral("Results/") + naam); }

    // The karaoke page (asking for no medium) and the word transcript exported to "p.html" and "w.txt"
    // without a message: the page's lines.
    QStringList paginaEnWoordTranscript(Editor& e) {
        e.dialogs->saveAnswers << pad(QStringLiteral("p.html")) << pad(QStringLiteral("w.txt"));
        e.dialogs->yesNoAnswers << false;
        e->miExportHTML->trigger();
        e->miExportWord->trigger();
        [&] { QVERIFY2(e.dialogs->messages.isEmpty(), qPrintable(e.dialogs->messages.join(u'\n'))); }();
        return tekst::readLines(pad(QStringLiteral("p.html")));
    }

    // "talk.xml" of `gesprek` open in expert mode, the known speakers [SP_1 - ann] (other letter case) and
    // [SP_2 - Bob & Co], the medium talk.wav beside the document.
    void open(const Editor& e, const QList<Beurt>& beurten = gesprek) const {
        e.open(schrijfDocument(pad(QStringLiteral("talk.xml")), beurten));
        e->cbExpertmode->setChecked(true); // where the export menu is shown
        e->deCXMLfile->lijstSprekers.Clear();
        e->deCXMLfile->lijstSprekers.Add(QStringLiteral("[SP_1 - ann]"));
        e->deCXMLfile->lijstSprekers.Add(QStringLiteral("[SP_2 - Bob & Co]"));
        e->fnAV = pad(QStringLiteral("talk.wav"));
    }

private Q_SLOTS:
    void init() {
        home = std::make_unique<QTemporaryDir>();
        qputenv("HOME", home->path().toUtf8());
    }

    void srtAndWebVtt_data() {
        QTest::addColumn<bool>("sprekers");
        QTest::addColumn<QString>("srt");
        QTest::addColumn<QString>("vtt");
        QTest::newRow("speakers shown") << true << srtMetSprekers << vttMetSprekers;
        QTest::newRow("speakers not shown") << false << srtZonderSprekers << vttZonderSprekers;
    }
    void srtAndWebVtt() {
        QFETCH(bool, sprekers);
        QFETCH(QString, srt);
        QFETCH(QString, vtt);
        Editor e;
        open(e);
        e->cbShowSpeakers->setChecked(sprekers);
        e.dialogs->saveAnswers << resultaat(QStringLiteral("talk.srt"));
        e->miExportSRT->trigger();
        QVERIFY2(e.dialogs->messages.isEmpty(), qPrintable(e.dialogs->messages.join(u'\n')));
        const FileDialogState& d = e.dialogs->fileDialogs.constLast();
        QCOMPARE(d.filterIndex, 2);
        QCOMPARE(d.initialDir, pad(QStringLiteral("Results")));
        QCOMPARE(d.fileName, QStringLiteral("talk.srt")); // as proposed
        QCOMPARE(d.defaultExt, QStringLiteral(".srt"));
        QCOMPARE(bytesVan(resultaat(QStringLiteral("talk.srt"))), metBOM(srt));
        QCOMPARE(bytesVan(resultaat(QStringLiteral("talk.vtt"))), metBOM(vtt));
        QCOMPARE(memoAlsBestand(e->meNewSRT), srt);
        QCOMPARE(e->laXMLfile->text(), QStringLiteral("VTT-file saved as: talk.vtt"));
        QCOMPARE(e->fnSRT, resultaat(QStringLiteral("talk.srt")));
        QCOMPARE(e->fnVTT, resultaat(QStringLiteral("talk.vtt")));
        QCOMPARE(e->SaveDialoog.initialDir, home->path() + u'/');
        QCOMPARE(e->OpenDialoog.initialDir, home->path() + u'/');
    }

    // What the dialog proposes before the user changes it, and what cancelling leaves.
    void cancelledExportsWriteNothing() {
        Editor e;
        open(e);
        const std::pair<QAction*, const char*> exports[] = {{e->miExportSRT, "talk.srt"},
                                                            {e->miExportHTML, "talk.html"},
                                                            {e->miExportText, "talk.txt"},
                                                            {e->miExportWord, "talk_word.txt"}};
        for (auto [item, naam] : exports) {
            e.dialogs->saveAnswers << QString();
            item->trigger();
            QCOMPARE(e.dialogs->fileDialogs.constLast().fileName, QString::fromLatin1(naam));
        }
        QVERIFY(e.dialogs->unexpected.isEmpty());
        QCOMPARE(QDir(pad(QStringLiteral("Results"))).entryList(QDir::Files), QStringList());
        QVERIFY(e->meNewSRT->toPlainText().isEmpty() && e->meNewHTML->toPlainText().isEmpty());
        QVERIFY(e->laXMLfile->text().startsWith(QStringLiteral("Read XML-file")));
        QCOMPARE(e->SaveDialoog.initialDir, home->path() + u'/');
    }

    void exportsNeedADocument() {
        Editor e;
        for (QAction* item :
             {e->miExportSRT, e->miExportHTML, e->miExportText, e->miExportWord, e->miExportAll}) {
            item->trigger();
            QCOMPARE(e.dialogs->messages.takeLast(),
                     QStringLiteral("There is no transcript to export: open or import one first."));
        }
        e->sbSaveHTML->click();
        QCOMPARE(e.dialogs->messages.size(), 1);
        QVERIFY(e.dialogs->fileDialogs.isEmpty() && e.dialogs->unexpected.isEmpty());
        QVERIFY(!QFileInfo::exists(QStringLiteral("Results")));
    }

    // Long texts split, overlapping and zero-length turns, markup and speakers: both files pass the
    // validators locked in tools/.
    void subtitleFilesPassTheValidators_data() {
        QTest::addColumn<bool>("sprekers");
        QTest::newRow("speakers shown") << true;
        QTest::newRow("speakers not shown") << false;
    }
    void subtitleFilesPassTheValidators() {
        QFETCH(bool, sprekers);
        const QString node = subtitleValidators();
        if (node.isEmpty())
            QSKIP("node or the validators in tools/ are missing (scripts/install-deps --test)");
        QByteArray lang;
        for (int i = 0; i < 40; ++i)
            lang += "woord" + QByteArray::number(i) + ' ';
        const QByteArray langMetSprekers = "[SP_1 - Ann] " + lang + "[SP_2 - Bob] " + lang;
        Editor e;
        open(e, {{0, 9000, "SP_1 - Ann", langMetSprekers.constData(), {}},
                 {8800, 10000, "B", "<i>schuin</i> & a-->b --> c", {}},
                 {10000, 11000, "SP_3 - ", "[SPEAKER_00]", {}},
                 {11000, 12000, "SP_2 - Bob", "1 < 2 | [lacht] ja", {}},
                 {12000, 13000, "", "", {}}});
        e->cbShowSpeakers->setChecked(sprekers);
        e.dialogs->saveAnswers << resultaat(QStringLiteral("talk.srt"));
        e->miExportSRT->trigger();
        QVERIFY2(e.dialogs->messages.isEmpty(), qPrintable(e.dialogs->messages.join(u'\n')));
        const QString fout =
            klachten(node, {resultaat(QStringLiteral("talk.srt")), resultaat(QStringLiteral("talk.vtt"))});
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
        QVERIFY(e->meNewSRT->toPlainText().count(QStringLiteral(" --> ")) >= 6); // the long turn was split
    }

    // Every corpus SRT file (one cue per turn) and recogniser JSON, imported and exported with the
    // speakers shown: the SRT and WebVTT of one export hold the same cues at the same times, and the
    // validators accept both. A file the import cannot read is passed over with a note: the import
    // is another command's concern.
    void corpusExportsAgree() {
        const QString node = subtitleValidators();
        if (node.isEmpty())
            QSKIP("node or the validators in tools/ are missing (scripts/install-deps --test)");
        const QStringList bronnen = corpusBestanden();
        if (bronnen.isEmpty()) QSKIP("the corpus is absent");
        QTemporaryDir map;
        Editor e;
        e->cbVerruim->setChecked(false); // one cue per turn
        QStringList geschreven, verschillen;
        for (int i = 0; i < bronnen.size(); ++i) {
            const QString kopie = map.filePath(QString::number(i) + u'-' + naamVan(bronnen[i]));
            QVERIFY(QFile::copy(bronnen[i], kopie));
            e.dialogs->openAnswers << kopie;
            (kopie.endsWith(QStringLiteral(".json")) ? e->miImportJSON : e->miImportSRT)->trigger();
            if (!e.dialogs->messages.isEmpty()) {
                qInfo("not imported, so not exported: %s: %s", qPrintable(bronnen[i]),
                      qPrintable(e.dialogs->messages.join(u' ')));
                e.dialogs->messages.clear();
                continue;
            }
            e->cbExpertmode->setChecked(true);
            e->cbShowSpeakers->setChecked(true);
            const QString srt = map.filePath(QString::number(i) + QStringLiteral(".srt"));
            e.dialogs->saveAnswers << srt;
            e->miExportSRT->trigger();
            QVERIFY2(e.dialogs->messages.isEmpty(), qPrintable(bronnen[i] + e.dialogs->messages.join(u'\n')));
            const QString vtt = tekst::changeFileExt(srt, QStringLiteral(".vtt"));
            const QStringList tijden = tijdRegels(srt);
            if (tijdRegels(vtt) != tijden)
                verschillen << QStringLiteral("%1: %2 SRT cues, %3 WebVTT cues, not at the same times")
                                   .arg(bronnen[i])
                                   .arg(tijden.size())
                                   .arg(tijdRegels(vtt).size());
            if (!tijden.isEmpty()) geschreven << srt; // srt-validator rejects a file without cues
            geschreven << vtt;
        }
        QVERIFY(geschreven.size() > bronnen.size()); // most files were exported
        const QString fout = klachten(node, geschreven);
        for (const QString& regel : verschillen + fout.split(u'\n', Qt::SkipEmptyParts))
            qWarning("%s", qPrintable(regel)); // a failure message would be cut short
        QVERIFY(verschillen.isEmpty() && fout.isEmpty());
    }

    void karaokePage() {
        Editor e;
        open(e);
        QVERIFY(QDir(home->path()).mkdir(QStringLiteral("Results"))); // a folder already there is used
        tekst::writeFile(pad(QStringLiteral("talk.wav")), "RIFF");    // the medium beside the document
        e.dialogs->saveAnswers << resultaat(QStringLiteral("talk.html"));
        e->miExportHTML->trigger();
        QVERIFY2(e.dialogs->messages.isEmpty(), qPrintable(e.dialogs->messages.join(u'\n')));
        const FileDialogState& d = e.dialogs->fileDialogs.constLast();
        QCOMPARE(d.filterIndex, 4);
        QCOMPARE(d.initialDir, pad(QStringLiteral("Results")));
        QCOMPARE(d.defaultExt, QStringLiteral(".html"));
        QVERIFY(e.dialogs->questions.isEmpty());
        const QStringList pagina = maakKaraokeKop(QStringLiteral("Karaoke: talk.html"), QString()) +
                                   karaokeBody("talk") + maakKaraokeStaart(QStringLiteral("../talk.wav"));
        QCOMPARE(bytesVan(resultaat(QStringLiteral("talk.html"))), metBOM(tekst::joinLines(pagina)));
        QCOMPARE(memoAlsBestand(e->meNewHTML), tekst::joinLines(pagina));
        QCOMPARE(e->fnHTML, resultaat(QStringLiteral("talk.html")));
        QCOMPARE(e->aantalWoorden, 14);                // the empty turn holds one empty word
        QCOMPARE(e->deHTMLWoorden.size(), size_t(13)); // the gap word is no word of the page
    }

    // The page heading is the chosen name without its last five characters, so ".htm" loses one more.
    void karaokeHeadingFromTheChosenName() {
        Editor e;
        open(e);
        e.dialogs->saveAnswers << pad(QStringLiteral("talk.htm"));
        e.dialogs->yesNoAnswers << false;
        e->miExportHTML->trigger();
        const QStringList regels = tekst::readLines(pad(QStringLiteral("talk.htm")));
        QCOMPARE(regels.at(5), QStringLiteral("    <title>Karaoke: talk.htm</title>"));
        QCOMPARE(regels.at(31), QStringLiteral("    <h1> tal </h1>"));
    }

    // The medium is looked up where the document names it, a relative name from the document's folder,
    // whatever the current folder; the page's source reaches it from the page's own folder. `uri` holds
    // %1 for the home folder.
    void karaokeMediumWhereTheDocumentNamesIt_data() {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<bool>("geladen");
        QTest::addColumn<QString>("bron");
        QTest::newRow("loaded") << "%1/"
                                << "talk.wav" << true << "../talk.wav";
        QTest::newRow("named, none loaded") << "%1/"
                                            << "talk.wav" << false << "../talk.wav";
        QTest::newRow("named without a folder") << ""
                                                << "talk.wav" << false << "../talk.wav";
        QTest::newRow("named in a folder, characters of URLs")
            << "media files/"
            << "talk #1?.wav" << false << "../media%20files/talk%20%231%3F.wav";
    }
    void karaokeMediumWhereTheDocumentNamesIt() {
        QFETCH(QString, uri);
        QFETCH(QString, naam);
        QFETCH(bool, geladen);
        QFETCH(QString, bron);
        uri = uri.arg(home->path());
        const QString medium = QDir(home->path()).filePath(uri + naam);
        QVERIFY(QDir(home->path()).mkpath(QFileInfo(medium).path()));
        tekst::writeFile(medium, "RIFF");
        Editor e;
        open(e);
        e->deCXMLfile->deAVfile.Set_Uri(uri);
        e->deCXMLfile->deAVfile.Set_Filename(naam);
        e->fnAV = geladen ? medium : QString();
        QTemporaryDir elders;
        const QString was = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elders.path()));
        const auto terug = qScopeGuard([&was] { QDir::setCurrent(was); });
        e.dialogs->saveAnswers << resultaat(QStringLiteral("talk.html"));
        e->miExportHTML->trigger();
        QVERIFY2(e.dialogs->questions.isEmpty(), qPrintable(e.dialogs->questions.join(u'\n')));
        QVERIFY(e.dialogs->unexpected.isEmpty());
        const QStringList staart = maakKaraokeStaart(bron);
        const QStringList regels = tekst::readLines(resultaat(QStringLiteral("talk.html")));
        QCOMPARE(regels.mid(regels.size() - staart.size()), staart);
        const QString src = QUrl::fromPercentEncoding(bron.toLatin1());
        QVERIFY(QFileInfo(QDir(pad(QStringLiteral("Results"))).filePath(src)).isFile());
    }

    // A document moved with its medium still names the old folder: the page takes the medium of that
    // name beside the document, as opening the document does, and asks nothing.
    void karaokeMediumBesideAMovedDocument() {
        tekst::writeFile(pad(QStringLiteral("talk.wav")), "RIFF");
        Editor e;
        open(e);
        e->deCXMLfile->deAVfile.Set_Uri(QStringLiteral("/nowhere/old project/"));
        e->fnAV.clear(); // none loaded
        e.dialogs->saveAnswers << resultaat(QStringLiteral("talk.html"));
        e->miExportHTML->trigger();
        QVERIFY2(e.dialogs->questions.isEmpty(), qPrintable(e.dialogs->questions.join(u'\n')));
        const QStringList staart = maakKaraokeStaart(QStringLiteral("../talk.wav"));
        const QStringList regels = tekst::readLines(resultaat(QStringLiteral("talk.html")));
        QCOMPARE(regels.mid(regels.size() - staart.size()), staart);
    }

    // A medium that is nowhere the document names it is asked for; the open dialog lists media of its
    // kind and proposes the document's name with its extension.
    void karaokeMediumMissing_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QList<bool>>("antwoorden");
        QTest::addColumn<QString>("gekozen");
        QTest::addColumn<QString>("media");
        QTest::newRow("No") << "talk.wav" << QList<bool>{false} << QString()
                            << QStringLiteral("AV-file not found");
        QTest::newRow("Yes, a file chosen")
            << "talk.wav" << QList<bool>{true} << QStringLiteral("/media/op de schijf/talk.mp3")
            << QStringLiteral("file:///media/op%20de%20schijf/talk.mp3");
        QTest::newRow("Yes, a file whose path holds URL characters")
            << "talk.wav" << QList<bool>{true} << QStringLiteral("/media/#1 100%/what?.mp3")
            << QStringLiteral("file:///media/%231%20100%25/what%3F.mp3");
        QTest::newRow("Yes, a video") << "talk.mp4" << QList<bool>{true} << QStringLiteral("/media/talk.mp4")
                                      << QStringLiteral("file:///media/talk.mp4");
        QTest::newRow("Yes, the open dialog cancelled")
            << "talk.wav" << QList<bool>{true} << QString() << QString();
    }
    void karaokeMediumMissing() {
        QFETCH(QString, naam);
        QFETCH(QList<bool>, antwoorden);
        QFETCH(QString, gekozen);
        QFETCH(QString, media);
        if (media.isEmpty()) media = pad(QStringLiteral("talk.wav")); // fnAV stays
        Editor e;
        open(e);
        e->deCXMLfile->deAVfile.Set_Filename(naam);
        QVERIFY(QDir(home->path()).mkdir(QStringLiteral("Results")));
        tekst::writeFile(resultaat(naam), "RIFF"); // beside the page, not where the document names it
        e.dialogs->saveAnswers << resultaat(QStringLiteral("talk.html"));
        e.dialogs->yesNoAnswers << antwoorden;
        if (antwoorden.constFirst()) e.dialogs->openAnswers << gekozen;
        e->miExportHTML->trigger();
        QCOMPARE(e.dialogs->questions,
                 QStringList{QStringLiteral("The AV-file: %1 was not found in the supposed directory. "
                                            "Do you want to add the AV-file?")
                                 .arg(naam)});
        QVERIFY(e.dialogs->unexpected.isEmpty());
        if (antwoorden.constFirst()) {
            const FileDialogState& d = e.dialogs->fileDialogs.constLast();
            QCOMPARE(d.filterIndex, naam.endsWith(QStringLiteral(".mp4")) ? 4 : 3); // Video-file, Audio-file
            QCOMPARE(d.fileName, pad(naam));
        }
        QCOMPARE(e->fnAV, media);
        const QStringList staart = maakKaraokeStaart(media);
        const QStringList regels = tekst::readLines(resultaat(QStringLiteral("talk.html")));
        QCOMPARE(regels.mid(regels.size() - staart.size()), staart);
    }

    // The exported page in headless Chromium: the page script finds every word, in order, with its
    // time; the markup in words and names stays text.
    void karaokePageInTheBrowser() {
        const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
        if (node.isEmpty() || !QFileInfo::exists(QStringLiteral("/usr/bin/chromium")) ||
            !QFileInfo::exists(QStringLiteral(VELMORA_TEST_DIR "/../tools/node_modules/playwright-core")))
            QSKIP("node, chromium or tools/node_modules missing (scripts/install-deps --test)");
        Editor e;
        open(e);
        e.dialogs->saveAnswers << resultaat(QStringLiteral("talk.html"));
        e.dialogs->yesNoAnswers << false;
        e->miExportHTML->trigger();
        QProcess p;
        p.start(node, {QStringLiteral(VELMORA_TEST_DIR "/app/karaokeExport_page.js"),
                       resultaat(QStringLiteral("talk.html"))});
        QVERIFY(p.waitForFinished(120'000));
        const QByteArray uit = p.readAllStandardOutput();
        QVERIFY2(p.exitCode() == 0, qPrintable(uit + p.readAllStandardError()));
        const QJsonObject pagina = QJsonDocument::fromJson(uit).object();
        QCOMPARE(pagina.value("h1").toString(), QStringLiteral("talk"));
        QCOMPARE(pagina.value("h2").toVariant().toStringList(),
                 (QStringList{"SP_1 - Ann", "SP_2 - Bob & Co", "SP_3 - Cy"}));
        QStringList woorden;
        for (const QJsonValue& w : pagina.value("words").toArray())
            woorden << w.toVariant().toStringList().join(u' ');
        QCOMPARE(woorden,
                 (QStringList{"Eerst 0.100 0.00 0 button", "dit 0.200 0.00 0 button",
                              "Goedemorgen 1.000 0.00 0 button", "allemaal 1.234 0.00 0 button",
                              QStringLiteral("\u2026 1.300 0.00 0 button"), "Tom 2.400 0.00 0 button",
                              "& 2.600 0.00 0 button", "<b>Jerry</b> 2.800 0.00 0 button",
                              "mmmm 3.000 0.00 0 button", ", 3.100 0.00 0 button", "ja 3.200 0.00 0 button",
                              ". 3.300 0.00 0 button"}));
        QCOMPARE(pagina.value("markup").toInt(), 0);
        QCOMPARE(pagina.value("errors").toArray().size(), 0);
    }

    // Characters the memo's plain text would change reach the page as they are in the words.
    void karaokePageKeepsEveryCharacter() {
        Editor e;
        open(e, {{0,
                  1000,
                  "A",
                  "vast\u00A0staand regel\u2028scheiding",
                  {{"vast\u00A0staand", 0, ""}, {"regel\u2028scheiding", 500, ""}}}});
        e.dialogs->saveAnswers << pad(QStringLiteral("p.html"));
        e.dialogs->yesNoAnswers << false;
        e->miExportHTML->trigger();
        const QString pagina = QString::fromUtf8(bytesVan(pad(QStringLiteral("p.html"))));
        QVERIFY(pagina.contains(QStringLiteral(">vast\u00A0staand</span>")));
        QVERIFY(pagina.contains(QStringLiteral(">regel\u2028scheiding</span>")));
    }

    void saveHtmlAsSavesTheMemo() {
        Editor e;
        open(e);
        e->meNewHTML->setPlainText(QStringLiteral("<p>edited</p>\n\u00e9"));
        e.dialogs->saveAnswers << QString() << pad(QStringLiteral("eigen.html"));
        e->sbSaveHTML->click();
        QVERIFY(!QFileInfo::exists(pad(QStringLiteral("eigen.html"))));
        e->sbSaveHTML->click();
        const FileDialogState& d = e.dialogs->fileDialogs.constLast();
        QCOMPARE(d.filterIndex, 4);
        QCOMPARE(d.defaultExt, QStringLiteral(".html"));
        QCOMPARE(d.initialDir, pad(QStringLiteral("Results")));
        QCOMPARE(bytesVan(pad(QStringLiteral("eigen.html"))),
                 metBOM(QStringLiteral("<p>edited</p>\n\u00e9\n")));
        QCOMPARE(e->fnHTML, pad(QStringLiteral("eigen.html")));
        QVERIFY(e->toonOpslag);
    }

    void textTranscript() {
        Editor e;
        open(e);
        e.dialogs->saveAnswers << resultaat(QStringLiteral("talk.txt"));
        e->miExportText->trigger();
        const FileDialogState& d = e.dialogs->fileDialogs.constLast();
        QCOMPARE(d.filterIndex, 3);
        QCOMPARE(d.defaultExt, QStringLiteral(".txt"));
        QCOMPARE(d.initialDir, pad(QStringLiteral("Results")));
        QCOMPARE(bytesVan(resultaat(QStringLiteral("talk.txt"))), metBOM(tekstTranscript));
        QCOMPARE(memoAlsBestand(e->meText), tekstTranscript);
        QCOMPARE(memoAlsBestand(e->meWord), tekstTranscript);
        QCOMPARE(e->deText.Count(), 0);
        QCOMPARE(e->laXMLfile->text(), QStringLiteral("Text-file saved as: talk.txt"));
    }

    void textTranscriptOfEmptyTurnsHasNoLines() {
        Editor e;
        open(e, {{0, 1000, "A", "", {}}, {1000, 2000, "B", " \n ", {}}});
        e.dialogs->saveAnswers << pad(QStringLiteral("leeg.txt"));
        e->miExportText->trigger();
        QCOMPARE(bytesVan(pad(QStringLiteral("leeg.txt"))), QByteArray("\xEF\xBB\xBF"));
    }

    void markeerSprekers_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("uit");
        QTest::newRow("known tag, other letter case") << "[SP_1 - Ann] Goedemiddag"
                                                      << "[Speaker: SP_1 - Ann] Goedemiddag";
        QTest::newRow("unknown tag stays") << "[SP_3 - Cy] ja [lacht]"
                                           << "[SP_3 - Cy] ja [lacht]";
        QTest::newRow("two known tags") << " a [SP_2 - Bob & Co] b [SP_1 - ANN] "
                                        << "a [Speaker: SP_2 - Bob & Co] b [Speaker: SP_1 - ANN]";
        QTest::newRow("brackets that do not close") << "] a [SP_1 - Ann"
                                                    << "] a [SP_1 - Ann";
    }
    void markeerSprekers() {
        QFETCH(QString, tekst);
        QFETCH(QString, uit);
        Editor e;
        open(e);
        QCOMPARE(e->markeerSprekers(tekst), uit);
    }

    void sprekerNaam_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("naam");
        QTest::newRow("id and name") << " SP_1 - Ann Smith "
                                     << "Ann Smith";
        QTest::newRow("name with a hyphen") << "SP_2 - Anne-Marie"
                                            << "Anne-Marie";
        QTest::newRow("no hyphen") << "SP_3"
                                   << "SP_3";
        QTest::newRow("other label") << "A - B"
                                     << "A - B";
        QTest::newRow("raw label") << "SPEAKER_00"
                                   << "SPEAKER_00";
    }
    void sprekerNaam() {
        QFETCH(QString, label);
        QFETCH(QString, naam);
        QCOMPARE(TformVelmora::sprekerNaam(label), naam);
    }

    void wordTranscript_data() {
        QTest::addColumn<QString>("eerder");
        QTest::newRow("comments memo holding a line") << QStringLiteral("earlier");
        QTest::newRow("empty comments memo") << QString();
    }
    void wordTranscript() {
        QFETCH(QString, eerder);
        Editor e;
        open(e);
        e->meComments->setPlainText(eerder);
        e.dialogs->saveAnswers << resultaat(QStringLiteral("talk_word.txt"));
        e->miExportWord->trigger();
        const FileDialogState& d = e.dialogs->fileDialogs.constLast();
        QCOMPARE(d.filterIndex, 3);
        QCOMPARE(d.defaultExt, QStringLiteral(".txt"));
        QCOMPARE(d.initialDir, pad(QStringLiteral("Results")));
        QCOMPARE(bytesVan(resultaat(QStringLiteral("talk_word.txt"))), metBOM(woordTranscript));
        QCOMPARE(memoAlsBestand(e->meWord), woordTranscript);
        // An empty line, then the transcript, whatever the memo held.
        QCOMPARE(memoAlsBestand(e->meComments),
                 (eerder.isEmpty() ? QString() : eerder + u'\n') + u'\n' + woordTranscript);
        QCOMPARE(e->laWordfile->text(),
                 QStringLiteral("Saved as: ") + resultaat(QStringLiteral("talk_word.txt")));
        QCOMPARE(e->tcData->currentWidget(), e->tiWord);
        QVERIFY(e.dialogs->messages.isEmpty() && !e->isModified);
    }

    // The gap words the document's aligner leaves on saving ("-", times 0, prob 100) are no words of the
    // page or the word transcript; a "-" the user typed, with its own times, is.
    void gapWordsOfTheSaveAlignmentAreSkipped() {
        auto exporteer = [this](bool metGaten) {
            Editor e;
            open(e);
            const IXMLWordList woorden = e->deCXMLfile->deDialoog.Get_Turn(0).Get_Transcription().Get_Word();
            if (metGaten)
                for (int index : {0, 2}) {
                    const IXMLWord gat = woorden.Insert(index);
                    gat.Set_StartMs(0);
                    gat.Set_EndMs(0);
                    gat.Set_Prob(100);
                    gat.Set_Text(QStringLiteral("-"));
                }
            e.dialogs->saveAnswers << pad(QStringLiteral("p.html")) << pad(QStringLiteral("w.txt"));
            e->miExportHTML->trigger();
            e->miExportWord->trigger();
            return std::make_pair(bytesVan(pad(QStringLiteral("p.html"))),
                                  bytesVan(pad(QStringLiteral("w.txt"))));
        };
        const auto zonder = exporteer(false), met = exporteer(true);
        QCOMPARE(met.first, zonder.first);
        QCOMPARE(met.second, zonder.second);
        Editor e;
        open(e, {{0, 1000, "A", "a - b", {{"a", 0, ""}, {"-", 400, ""}, {"b", 500, ""}}}});
        e.dialogs->saveAnswers << pad(QStringLiteral("q.html"));
        e->miExportHTML->trigger();
        QCOMPARE(e->deHTMLWoorden.size(), size_t(3)); // the typed dash stays
    }

    // A typed word has no time (0-0). On the page and in the word transcript it takes the time of the
    // timed word before it in its turn, at the start of the turn that of the first timed word after it,
    // in a turn without timed words the turn's start: every word keeps its place in the text order. The
    // document keeps 0-0: saving after the exports writes the same bytes.
    void typedWordsTakeTheTimeOfTheirNeighbours() {
        Editor e;
        open(e);
        e->cbNeedleman->setChecked(false); // saving gives the typed words no time
        e->btNext->click();
        e->meTranscriptie->setPlainText(
            QStringLiteral("[SP_1 - Ann]\nHallo Goedemorgen mooi allemaal \u2026"));
        e->isModified = true;
        e->btNext->click();
        e->btNext->click(); // the empty turn of 5000-6000
        e->meTranscriptie->setPlainText(QStringLiteral("nu klaar"));
        e->isModified = true;
        e->miSaveXML->trigger();
        const QByteArray bewaard = bytesVan(pad(QStringLiteral("talk.xml")));
        QCOMPARE(transcriptieTijden(turn(e, 1)),
                 (QStringList{"Hallo 0-0", "Goedemorgen 1000-1100", "mooi 0-0", "allemaal 1234-1334",
                              QStringLiteral("\u2026 1300-1400")}));
        QCOMPARE(transcriptieTijden(turn(e, 3)), (QStringList{"nu 0-0", "klaar 0-0"}));
        const QStringList pagina = paginaEnWoordTranscript(e);
        for (const QString& regel :
             {span("1.000", "Hallo"), span("1.000", "mooi"), span("5.000", "nu"), span("5.000", "klaar")})
            QVERIFY2(pagina.contains(regel), qPrintable(regel));
        QCOMPARE(
            tekst::readLines(pad(QStringLiteral("w.txt"))).mid(7, 2),
            (QStringList{"Ann\t00:00:01,000", QStringLiteral("\tHallo Goedemorgen mooi allemaal \u2026")}));
        e->miSaveXML->trigger();
        QCOMPARE(bytesVan(pad(QStringLiteral("talk.xml"))), bewaard);
    }

    // A word whose stored time lies outside its turn (a stale time an edit left) counts as one without a
    // time on the page and in the word transcript: it takes its neighbour's, so each turn runs forward.
    void staleWordTimesCountAsNone() {
        Editor e;
        open(e, {{1000, 2000, "A", "a b c", {{"a", 1000, ""}, {"b", 50, "SP_2 - Bob"}, {"c", 1200, ""}}},
                 {3000, 4000, "B", "x y", {{"x", 9000, "SP_1 - Ann"}, {"y", 3500, ""}}}});
        const QStringList pagina = paginaEnWoordTranscript(e);
        for (const QString& regel : {span("1.000", "a"), span("1.000", "b"), span("1.200", "c"),
                                     span("3.500", "x"), span("3.500", "y")})
            QVERIFY2(pagina.contains(regel), qPrintable(regel));
        QCOMPARE(tekst::readLines(pad(QStringLiteral("w.txt"))).mid(6),
                 (QStringList{"\ta", "Bob\t00:00:01,000", "\tb c", "Ann\t00:00:03,500", "\tx y"}));
    }

    // A speaker written as its tag, as documents saved earlier may hold it in a turn's or a word's
    // speaker, is named without the tag's brackets and is the same speaker as its label.
    void speakerTagsAreNamedWithoutBrackets() {
        Editor e;
        open(e, {{0, 1000, "[SP_2 - Bob]", "a b", {{"a", 0, "[SP_2 - Bob]"}, {"b", 500, "SP_2 - Bob"}}},
                 {1000, 2000, "SP_2 - Bob", "c", {{"c", 1000, "SP_2 - Bob"}}}});
        e->cbShowSpeakers->setChecked(true);
        e.dialogs->saveAnswers << pad(QStringLiteral("t.srt")) << pad(QStringLiteral("p.html"))
                               << pad(QStringLiteral("w.txt"));
        e.dialogs->yesNoAnswers << false; // no medium for the page
        e->miExportSRT->trigger();
        e->miExportHTML->trigger();
        e->miExportWord->trigger();
        QVERIFY2(e.dialogs->messages.isEmpty(), qPrintable(e.dialogs->messages.join(u'\n')));
        QVERIFY(!tekst::readText(pad(QStringLiteral("t.srt"))).contains(u']'));
        QCOMPARE(tekst::readLines(pad(QStringLiteral("t.vtt"))).filter(QStringLiteral("<v ")),
                 (QStringList{"<v Bob> a b", "<v Bob> c"}));
        QCOMPARE(tekst::readLines(pad(QStringLiteral("p.html"))).filter(QStringLiteral("<h2>")),
                 QStringList{QStringLiteral("<h2>SP_2 - Bob</h2>")});
        QCOMPARE(tekst::readLines(pad(QStringLiteral("w.txt"))).mid(6),
                 (QStringList{"Bob\t00:00:00,000", "\ta b", "\tc"}));
    }

    // A start time that cannot be read is said, becomes 0 in the document and the transcript goes on.
    void wordTranscriptRepairsAnUnreadableStart() {
        Editor e;
        open(e, {{0, 1000, "A", "a b", {{"a", 0, ""}, {"b", 500, "SP_1 - Ann"}}}});
        e->deCXMLfile->deDialoog.Get_Turn(0).Get_Transcription().Get_Word().Get_Item(1).setAttributeText(
            "startMs", QStringLiteral("1,5"));
        e.dialogs->saveAnswers << pad(QStringLiteral("w.txt"));
        e->miExportWord->trigger();
        QCOMPARE(e.dialogs->messages, QStringList{QStringLiteral("iets verkeerd op (i,j): (0,1)")});
        QCOMPARE(tekst::readLines(pad(QStringLiteral("w.txt"))).mid(6),
                 (QStringList{"\ta", "Ann\t00:00:00,000", "\tb"}));
        QCOMPARE(
            e->deCXMLfile->deDialoog.Get_Turn(0).Get_Transcription().Get_Word().Get_Item(1).Get_StartMs(), 0);
        QVERIFY(e->isModified);
    }

    // What is typed in the shown turn, not yet stored, is what the exports write.
    void exportsHoldTheTypedText() {
        Editor e;
        open(e);
        e->meTranscriptie->setPlainText(QStringLiteral("Eerst dat"));
        e->isModified = true;
        e.dialogs->saveAnswers << pad(QStringLiteral("t.txt"));
        e->miExportText->trigger();
        QCOMPARE(tekst::readLines(pad(QStringLiteral("t.txt"))).at(1), QStringLiteral("Eerst dat"));
        QCOMPARE(e->deCXMLfile->deDialoog.Get_Turn(0).Get_Transcription().Get_Word().Get_Item(1).Get_Text(),
                 QStringLiteral("dat"));
    }

    // Only the karaoke page and the word transcript read words, so only they first fit every turn's words
    // to its text: a changed word keeps the times of the word it replaces. The SRT and text exports read
    // the texts and leave the words as they are. Turn 0's text is typed in the memo; turn 1's changed
    // ("allemaal" became "iedereen") while its words still read the old text.
    void onlyTheExportsThatReadWordsFitThem_data() {
        QTest::addColumn<QString>("opdracht");
        QTest::addColumn<QStringList>("regels"); // lines of the file: turn 0 typed, turn 1 changed
        QTest::addColumn<bool>("gepast");        // turn 1's words fitted to its text
        QTest::newRow("SRT-file") << "miExportSRT"
                                  << QStringList{"Eerst dat", QStringLiteral("Goedemorgen iedereen \u2026")}
                                  << false;
        QTest::newRow("Text-file") << "miExportText"
                                   << QStringList{"Eerst dat", QStringLiteral("Goedemorgen iedereen \u2026")}
                                   << false;
        QTest::newRow("HTML-file") << "miExportHTML"
                                   << QStringList{span("0.200", "dat"), span("1.234", "iedereen")} << true;
        QTest::newRow("Word-Transcript-file")
            << "miExportWord" << QStringList{"\tEerst dat", QStringLiteral("\tGoedemorgen iedereen \u2026")}
            << true;
    }
    void onlyTheExportsThatReadWordsFitThem() {
        QFETCH(QString, opdracht);
        QFETCH(QStringList, regels);
        QFETCH(bool, gepast);
        Editor e;
        open(e);
        const IXMLTurn tweede = e->deCXMLfile->deDialoog.Get_Turn(1);
        tweede.Get_Transcription().Set_Utterance(QStringLiteral("[SP_1 - Ann]\nGoedemorgen iedereen \u2026"));
        const QStringList woorden = wordLines(tweede.Get_Transcription().Get_Word());
        e->meTranscriptie->setPlainText(QStringLiteral("Eerst dat"));
        e->isModified = true;
        e.dialogs->saveAnswers << pad(QStringLiteral("uit"));
        e.dialogs->yesNoAnswers << false; // the karaoke page's medium is not beside it
        e->findChild<QAction*>(opdracht)->trigger();
        QVERIFY2(e.dialogs->messages.isEmpty(), qPrintable(e.dialogs->messages.join(u'\n')));
        const QStringList bestand = tekst::readLines(pad(QStringLiteral("uit")));
        for (const QString& regel : regels)
            QVERIFY2(bestand.contains(regel), qPrintable(regel));
        // The shown turn is stored, and its words fitted, before any export.
        QCOMPARE(transcriptieTijden(turn(e, 0)), (QStringList{"Eerst 100-200", "dat 200-300"}));
        if (gepast)
            QCOMPARE(transcriptieTijden(tweede), (QStringList{"Goedemorgen 1000-1100", "iedereen 1234-1334",
                                                              QStringLiteral("\u2026 1300-1400")}));
        else
            QCOMPARE(wordLines(tweede.Get_Transcription().Get_Word()), woorden);
    }

    void allFiles() {
        Editor e;
        open(e);
        QTemporaryDir uit;
        e->SaveDialoog.initialDir = e->OpenDialoog.initialDir = QStringLiteral("/elders/");
        e.dialogs->folderAnswers << QString() << uit.path();
        e->miExportAll->trigger(); // cancelled: nothing happens
        QVERIFY(!QFileInfo::exists(pad(QStringLiteral("Results"))));
        e->miExportAll->trigger();
        QCOMPARE(e.dialogs->folderCaptions,
                 QStringList(2, QStringLiteral("Select the directory to store the results.")));
        QVERIFY2(e.dialogs->unexpected.isEmpty(), qPrintable(e.dialogs->unexpected.join(u'\n')));
        QCOMPARE(e.dialogs->fileDialogs.size(), 1); // the test's own open dialog
        QVERIFY(e.dialogs->questions.isEmpty());
        const QString map = uit.path() + u'/';
        QCOMPARE(settingResultDir, map);
        QCOMPARE(e->laAVfile->text(), map);
        QCOMPARE(QDir(uit.path()).entryList(QDir::Files),
                 (QStringList{"talk.html", "talk.srt", "talk.txt", "talk_word.txt"}));
        QCOMPARE(bytesVan(map + "talk.srt"), metBOM(srtZonderSprekers));
        QCOMPARE(bytesVan(map + "talk.txt"), metBOM(tekstTranscript));
        QCOMPARE(bytesVan(map + "talk_word.txt"), metBOM(woordTranscript));
        const QStringList pagina = maakKaraokeKop(QStringLiteral("Karaoke: talk.html"), QString()) +
                                   karaokeBody("talk") + maakKaraokeStaart(pad(QStringLiteral("talk.wav")));
        QCOMPARE(bytesVan(map + "talk.html"), metBOM(tekst::joinLines(pagina)));
        QVERIFY(QFileInfo(pad(QStringLiteral("Results"))).isDir()); // made all the same
        QVERIFY(QDir(pad(QStringLiteral("Results"))).isEmpty());
        QVERIFY(e->toonOpslag);
        QCOMPARE(e->tcData->currentWidget(), e->tiWord);
        QCOMPARE(e->SaveDialoog.initialDir, home->path() + u'/'); // the document's folder again
        QCOMPARE(e->OpenDialoog.initialDir, home->path() + u'/');
    }

    // "All-files" into the folder of the SRT file the transcript came from, beside older results: one
    // question names the results it would replace and says the source stays. No writes nothing; Yes
    // writes all but the SRT file, which would replace the source. A document opened, not imported, has
    // no source known: an SRT file beside it is an older result like the others.
    void allFilesAsksOnceAndKeepsTheImportSource_data() {
        QTest::addColumn<bool>("geimporteerd");
        QTest::addColumn<bool>("ja");
        QTest::newRow("imported, No") << true << false;
        QTest::newRow("imported, Yes") << true << true;
        QTest::newRow("opened, Yes") << false << true;
    }
    void allFilesAsksOnceAndKeepsTheImportSource() {
        QFETCH(bool, geimporteerd);
        QFETCH(bool, ja);
        const QByteArray bron = "1\n00:00:01,000 --> 00:00:02,000\nHallo daar\n\n";
        tekst::writeFile(pad(QStringLiteral("talk.srt")), bron);
        for (const char* naam : {"talk.html", "talk.txt"})
            tekst::writeFile(pad(QString::fromLatin1(naam)), "older");
        Editor e;
        if (geimporteerd) {
            e.dialogs->openAnswers << pad(QStringLiteral("talk.srt"));
            e->miImportSRT->trigger();
        } else {
            open(e);
        }
        QVERIFY2(e.dialogs->messages.isEmpty(), qPrintable(e.dialogs->messages.join(u'\n')));
        e.dialogs->folderAnswers << home->path();
        e.dialogs->yesNoAnswers << ja;
        e->miExportAll->trigger();
        const QString vraag =
            geimporteerd
                ? QStringLiteral("The files talk.html and talk.txt already exist in %1. Do you want to "
                                 "replace them? This transcript was imported from %2, so no export "
                                 "replaces that file.")
                      .arg(home->path(), pad(QStringLiteral("talk.srt")))
                : QStringLiteral("The files talk.srt, talk.html and talk.txt already exist in %1. Do you "
                                 "want to replace them?")
                      .arg(home->path());
        QCOMPARE(e.dialogs->questions, QStringList{vraag});
        QVERIFY2(e.dialogs->messages.isEmpty(), qPrintable(e.dialogs->messages.join(u'\n')));
        QCOMPARE(bytesVan(pad(QStringLiteral("talk.srt"))) == bron, geimporteerd || !ja);
        QCOMPARE(bytesVan(pad(QStringLiteral("talk.html"))) == "older", !ja);
        QCOMPARE(bytesVan(pad(QStringLiteral("talk.txt"))) == "older", !ja);
        QCOMPARE(QFileInfo::exists(pad(QStringLiteral("talk_word.txt"))), ja);
    }

    // The save dialog asks about the SRT file it names; the WebVTT file beside it gets a question of its own.
    void srtExportAsksBeforeReplacingTheWebVtt_data() {
        QTest::addColumn<bool>("ja");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void srtExportAsksBeforeReplacingTheWebVtt() {
        QFETCH(bool, ja);
        Editor e;
        open(e);
        QVERIFY(QDir(home->path()).mkdir(QStringLiteral("Results")));
        tekst::writeFile(resultaat(QStringLiteral("talk.vtt")), "older");
        e.dialogs->saveAnswers << resultaat(QStringLiteral("talk.srt"));
        e.dialogs->yesNoAnswers << ja;
        e->miExportSRT->trigger();
        QCOMPARE(
            e.dialogs->questions,
            QStringList{QStringLiteral("The file talk.vtt already exists in %1. Do you want to replace it?")
                            .arg(pad(QStringLiteral("Results")))});
        QCOMPARE(QFileInfo::exists(resultaat(QStringLiteral("talk.srt"))), ja);
        QCOMPARE(bytesVan(resultaat(QStringLiteral("talk.vtt"))),
                 ja ? metBOM(vttZonderSprekers) : QByteArray("older"));
    }

    // Chosen in a single export's dialog, the file the transcript was imported from is not replaced.
    void singleExportNeverReplacesTheImportSource() {
        const QByteArray bron = "1\n00:00:01,000 --> 00:00:02,000\nHallo daar\n\n";
        tekst::writeFile(pad(QStringLiteral("talk.srt")), bron);
        Editor e;
        e.dialogs->openAnswers << pad(QStringLiteral("talk.srt"));
        e->miImportSRT->trigger();
        e->cbExpertmode->setChecked(true);
        e.dialogs->saveAnswers << pad(QStringLiteral("talk.srt"));
        e->miExportSRT->trigger();
        QCOMPARE(
            e.dialogs->messages,
            QStringList{QStringLiteral("This transcript was imported from %1, so no export replaces that "
                                       "file. Nothing was written.")
                            .arg(pad(QStringLiteral("talk.srt")))});
        QCOMPARE(bytesVan(pad(QStringLiteral("talk.srt"))), bron);
        QVERIFY(!QFileInfo::exists(pad(QStringLiteral("talk.vtt"))));
    }

    // An SRT file kept under another export's name ("All files" in the import dialog) is the import
    // source all the same: no export replaces it, chosen alone or written by "All-files". The SRT export
    // does not replace it by the WebVTT file beside the chosen SRT file either.
    void noExportReplacesTheImportSource_data() {
        QTest::addColumn<QString>("bron");     // the name the SRT file is kept under
        QTest::addColumn<QString>("opdracht"); // the export
        QTest::addColumn<QString>("gekozen");  // the file chosen in a single export's dialog
        QTest::newRow("text") << "talk.txt"
                              << "miExportText"
                              << "talk.txt";
        QTest::newRow("word-processor") << "talk_word.txt"
                                        << "miExportWord"
                                        << "talk_word.txt";
        QTest::newRow("karaoke") << "talk.html"
                                 << "miExportHTML"
                                 << "talk.html";
        QTest::newRow("WebVTT beside the SRT") << "talk.vtt"
                                               << "miExportSRT"
                                               << "talk.srt";
        QTest::newRow("text in All-files") << "talk.txt"
                                           << "miExportAll" << QString();
        QTest::newRow("karaoke in All-files") << "talk.html"
                                              << "miExportAll" << QString();
    }
    void noExportReplacesTheImportSource() {
        QFETCH(QString, bron);
        QFETCH(QString, opdracht);
        QFETCH(QString, gekozen);
        const QByteArray srt = "1\n00:00:01,000 --> 00:00:02,000\nHallo daar\n\n";
        tekst::writeFile(pad(bron), srt);
        Editor e;
        e.dialogs->openAnswers << pad(bron);
        e->miImportSRT->trigger();
        QCOMPARE(e->fnXML, tekst::changeFileExt(pad(bron), QStringLiteral(".xml")));
        e->cbExpertmode->setChecked(true);
        if (gekozen.isEmpty())
            e.dialogs->folderAnswers << home->path();
        else
            e.dialogs->saveAnswers << pad(gekozen);
        e->findChild<QAction*>(opdracht)->trigger();
        const QString zin =
            QStringLiteral("This transcript was imported from %1, so no export replaces that file.")
                .arg(pad(bron));
        QCOMPARE(e.dialogs->messages,
                 QStringList{gekozen.isEmpty() ? zin : zin + QStringLiteral(" Nothing was written.")});
        QVERIFY(e.dialogs->questions.isEmpty() && e.dialogs->unexpected.isEmpty());
        QCOMPARE(bytesVan(pad(bron)), srt);
        if (gekozen.isEmpty()) // the document, its source and the three other results
            QCOMPARE(QDir(home->path()).entryList({QStringLiteral("talk*")}, QDir::Files).size(), 5);
        else if (gekozen != bron)
            QVERIFY(!QFileInfo::exists(pad(gekozen)));
    }

    // The folder "src" also reached through the symbolic link "link", the source through "alias": an
    // export through any of these names is the file itself, so none replaces the import source, nor does
    // the WebVTT file beside the chosen SRT file. The source is kept while the document its import made is
    // open, by whichever path; once another document is open it is a file like any other.
    void noExportReplacesTheSourceBehindALink_data() {
        QTest::addColumn<QString>("bron");     // the file imported: src/<name> or link/<name>
        QTest::addColumn<QString>("geopend");  // a document opened after the import, or none
        QTest::addColumn<QString>("opdracht"); // the export
        QTest::addColumn<QString>("doel");    // the file chosen in a single export, the folder of "All-files"
        QTest::addColumn<QString>("genoemd"); // the file the message names as the source; none: replaced
        QTest::newRow("SRT-file into the link") << "src/talk.srt" << QString() << "miExportSRT"
                                                << "link/talk.srt"
                                                << "link/talk.srt";
        QTest::newRow("SRT-file, imported through the link") << "link/talk.srt" << QString() << "miExportSRT"
                                                             << "src/talk.srt"
                                                             << "src/talk.srt";
        QTest::newRow("WebVTT beside the SRT into the link") << "src/talk.vtt" << QString() << "miExportSRT"
                                                             << "link/talk.srt"
                                                             << "link/talk.vtt";
        QTest::newRow("All-files into the link, Yes") << "src/talk.srt" << QString() << "miExportAll"
                                                      << "link"
                                                      << "link/talk.srt";
        QTest::newRow("its document opened through the link") << "src/talk.srt"
                                                              << "link/talk.xml"
                                                              << "miExportSRT"
                                                              << "src/talk.srt"
                                                              << "src/talk.srt";
        QTest::newRow("SRT-file onto a link to the source") << "src/talk.srt" << QString() << "miExportSRT"
                                                            << "alias"
                                                            << "alias";
        QTest::newRow("another document opened") << "src/talk.srt"
                                                 << "src/other.xml"
                                                 << "miExportSRT"
                                                 << "link/talk.srt" << QString();
    }
    void noExportReplacesTheSourceBehindALink() {
        QFETCH(QString, bron);
        QFETCH(QString, geopend);
        QFETCH(QString, opdracht);
        QFETCH(QString, doel);
        QFETCH(QString, genoemd);
        QVERIFY(QDir(home->path()).mkdir(QStringLiteral("src")));
        QVERIFY(QFile::link(pad(QStringLiteral("src")), pad(QStringLiteral("link"))));
        const QString echteBron = pad(QStringLiteral("src/") + naamVan(bron));
        const QByteArray srt = "1\n00:00:01,000 --> 00:00:02,000\nHallo daar\n\n";
        tekst::writeFile(echteBron, srt);
        QVERIFY(QFile::link(echteBron, pad(QStringLiteral("alias"))));
        tekst::writeFile(pad(QStringLiteral("src/talk.txt")), "older");
        Editor e;
        e.dialogs->openAnswers << pad(bron);
        e->miImportSRT->trigger();
        QCOMPARE(e->fnXML, tekst::changeFileExt(pad(bron), QStringLiteral(".xml")));
        if (!geopend.isEmpty()) {
            if (!QFileInfo::exists(pad(geopend))) schrijfDocument(pad(geopend), gesprek);
            e.open(pad(geopend));
            QCOMPARE(e->fnXML, pad(geopend));
        }
        e->cbExpertmode->setChecked(true);
        const bool alles = opdracht == u"miExportAll";
        (alles ? e.dialogs->folderAnswers : e.dialogs->saveAnswers) << pad(doel);
        e.dialogs->yesNoAnswers << true;
        e->findChild<QAction*>(opdracht)->trigger();
        QVERIFY2(e.dialogs->unexpected.isEmpty(), qPrintable(e.dialogs->unexpected.join(u'\n')));
        if (genoemd.isEmpty()) { // replaced as the user chose
            QVERIFY2(e.dialogs->messages.isEmpty(), qPrintable(e.dialogs->messages.join(u'\n')));
            QCOMPARE(bytesVan(echteBron), bytesVan(pad(QStringLiteral("link/talk.srt"))));
            QVERIFY(bytesVan(echteBron) != srt);
            return;
        }
        const QString zin =
            QStringLiteral("This transcript was imported from %1, so no export replaces that file.")
                .arg(pad(genoemd));
        if (alles) {
            QCOMPARE(e.dialogs->questions,
                     QStringList{QStringLiteral("The file talk.txt already exists in %1. Do you want to "
                                                "replace it? ")
                                     .arg(pad(doel)) +
                                 zin});
            QVERIFY2(e.dialogs->messages.isEmpty(), qPrintable(e.dialogs->messages.join(u'\n')));
            QCOMPARE(QDir(pad(QStringLiteral("src"))).entryList({QStringLiteral("talk*")}, QDir::Files),
                     (QStringList{"talk.html", "talk.srt", "talk.txt", "talk.xml", "talk_word.txt"}));
            QVERIFY(bytesVan(pad(QStringLiteral("src/talk.txt"))) != "older");
        } else {
            QCOMPARE(e.dialogs->messages, QStringList{zin + QStringLiteral(" Nothing was written.")});
            QVERIFY(e.dialogs->questions.isEmpty());
            QStringList bestanden{naamVan(bron), "talk.txt", "talk.xml"}; // nothing written beside them
            bestanden.sort();
            QCOMPARE(QDir(pad(QStringLiteral("src"))).entryList({QStringLiteral("talk*")}, QDir::Files),
                     bestanden);
        }
        QCOMPARE(bytesVan(echteBron), srt);
    }

    // A first turn shifted before the start begins at 0 in both files, not at its distance from 0.
    void negativeTimesAreWrittenAsZero() {
        Editor e;
        open(e, {{-1500, 1000, "A", "eerst", {}}, {1000, 2000, "B", "dan", {}}});
        e.dialogs->saveAnswers << pad(QStringLiteral("t.srt"));
        e->miExportSRT->trigger();
        QCOMPARE(tijdRegels(pad(QStringLiteral("t.srt"))),
                 (QStringList{"00:00:00,000 --> 00:00:01,000", "00:00:01,000 --> 00:00:02,000"}));
        QCOMPARE(tijdRegels(pad(QStringLiteral("t.vtt"))), tijdRegels(pad(QStringLiteral("t.srt"))));
    }

    // Turns that the overlap repair joins into "<v y" and "z>" on two lines are one cue in both files: no
    // voice tag is read across the line break, so WebVTT does not drop the cue as a voice without text.
    void joinedTurnsAreOneCueInBothFiles() {
        Editor e;
        open(e, {{0, 2000, "A", "<v y", {}}, {1000, 1000, "B", "z>", {}}});
        e->cbShowSpeakers->setChecked(false);
        e.dialogs->saveAnswers << pad(QStringLiteral("t.srt"));
        e->miExportSRT->trigger();
        QCOMPARE(bytesVan(pad(QStringLiteral("t.srt"))),
                 metBOM(QStringLiteral("1\n00:00:00,000 --> 00:00:02,000\n<v y\nz>\n\n")));
        QCOMPARE(bytesVan(pad(QStringLiteral("t.vtt"))),
                 metBOM(QStringLiteral("WEBVTT\n\n00:00:00.000 --> 00:00:02.000\n&lt;v y\nz&gt;\n\n")));
    }

    // An export that fails ends the run with its message; the single exports still ask for their file.
    void allFilesStoppedByAFailure() {
        Editor e;
        open(e);
        QTemporaryDir uit;
        QVERIFY(QDir(uit.path()).mkdir(QStringLiteral("talk.html"))); // no file can be written there
        e.dialogs->folderAnswers << uit.path();
        e.dialogs->yesNoAnswers << true; // replace what is there
        e->miExportAll->trigger();
        QCOMPARE(e.dialogs->messages.size(), 1);
        QVERIFY(QFileInfo::exists(uit.filePath(QStringLiteral("talk.srt"))));
        QVERIFY(!QFileInfo::exists(uit.filePath(QStringLiteral("talk.txt"))));
        QVERIFY(e->toonOpslag);
        e.dialogs->saveAnswers << QString();
        e->miExportText->trigger();
        QCOMPARE(e.dialogs->fileDialogs.size(), 2); // the open dialog of the test, then this one
    }

    void exitFreesTheCueList() {
        Editor e;
        QVERIFY(e->deSRTs);
        e->miExit->trigger();
        QVERIFY(!e->deSRTs);
    }
};

QTEST_MAIN(mainVelmoraExportsTest)
#include "mainVelmora_exports_test.moc"

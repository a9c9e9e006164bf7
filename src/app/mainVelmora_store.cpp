// Storing a turn's edits: the transcription text and its word list kept in step, the word grid of the
// Recognition tab, and the word-boundary search of the sentence command.
#include "mainVelmora.h"

#include "defUitlijning.h"
#include "uTekstWoorden.h"
#include "uWoordVerschil.h"

#include <QHash>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextCursor>

#include <algorithm>
#include <stdexcept>

namespace {

// The columns of the word grid sgNeedleman, each value under its header.
enum Kolom { kNr, kHerkenning, kTranscriptie, kAfstand, kStart, kEnd, kSpreker };

// A text cut into runs of white space and runs of other characters, and where each starts (the end last).
struct Stukken {
    QStringList stukken;
    std::vector<qsizetype> starts;
};

Stukken stukkenVan(const QString& s) {
    Stukken uit;
    for (qsizetype i = 0; i < s.size();) {
        const bool wit = s[i].unicode() <= 32;
        qsizetype j = i + 1;
        while (j < s.size() && (s[j].unicode() <= 32) == wit)
            ++j;
        uit.stukken << s.mid(i, j - i);
        uit.starts.push_back(i);
        i = j;
    }
    uit.starts.push_back(s.size());
    return uit;
}

// Replaces in the memo only the pieces of its text `van` that differ from `naar`, as one edit: the caret
// keeps its place among the words and a long text is not laid out anew. The pieces are diffed rather than
// the characters, so a tidied text differs in few of them whatever it changed.
void vervangVerschillen(QPlainTextEdit* memo, const QString& van, const QString& naar) {
    const Stukken a = stukkenVan(van), b = stukkenVan(naar);
    QHash<QString, int> nummers; // equal pieces have equal numbers
    const auto zelf = [](const QString& stuk) { return stuk; };
    const std::vector<int> nummersA = nummerVormen(a.stukken, nummers, zelf);
    std::vector<std::pair<qsizetype, qsizetype>> gelijk =
        gelijkeDelen(nummersA, nummerVormen(b.stukken, nummers, zelf));
    gelijk.insert(gelijk.begin(), {-1, -1});
    gelijk.push_back({a.stukken.size(), b.stukken.size()});
    QTextCursor c(memo->document());
    c.beginEditBlock();
    for (size_t k = gelijk.size() - 1; k > 0; --k) { // from the end, so the earlier places stay valid
        const auto [i0, j0] = gelijk[k - 1];
        const auto [i1, j1] = gelijk[k];
        if (i1 == i0 + 1 && j1 == j0 + 1) continue;
        const qsizetype van0 = a.starts[size_t(i0 + 1)], naar0 = b.starts[size_t(j0 + 1)];
        c.setPosition(int(van0));
        c.setPosition(int(a.starts[size_t(i1)]), QTextCursor::KeepAnchor);
        c.insertText(naar.mid(naar0, b.starts[size_t(j1)] - naar0));
    }
    c.endEditBlock();
}

} // namespace

void TformVelmora::miCorrectTransClick() {
    if (!haalHuidigeTurn()) return;
    bewaarUiting(); // showing the turn again would otherwise drop what was typed
    woordenUitTekst();
    isModified = true;
    toonTurn();
}

// Browsing and saving store every turn they leave: a turn whose words already stand for its text keeps
// them as they are, with the times, gap words and speakers the alignment and the save gave them.
void TformVelmora::bewaarTurn() {
    if (!haalHuidigeTurn()) return; // nothing is shown, so there is nothing to store
    bewaarUiting();
    if (deCXMLfile->houdWoordenBij(deCXMLfile->turnNum)) vulWoordGrid(false);
}

bool TformVelmora::bewaarUiting() {
    QString t = bewaarVorm(memoTekst(meTranscriptie));
    const IXMLTranscription transcriptie = deCXMLfile->deTurn.Get_Transcription();
    if (t.isEmpty()) t = bewaarVorm(deCXMLfile->deTurn.Get_Recognition().Get_Utterance());
    if (t == transcriptie.Get_Utterance()) return false;
    deCXMLfile->zetUiting(deCXMLfile->turnNum, t);
    return true;
}

// The save may have tidied the text ("I ..." as "I..."): a memo that showed it untidied would give it
// back so at the next store. The tidy and the alignment may have changed the words, whatever was typed.
void TformVelmora::toonBewaardeTekst() {
    if (!haalHuidigeTurn()) return;
    vulWoordGrid();
    const QString uiting = deCXMLfile->deTurn.Get_Transcription().Get_Utterance();
    const QString getoond = memoTekst(meTranscriptie);
    if (getoond != uiting) vervangVerschillen(meTranscriptie, getoond, uiting);
}

// The words follow the text by content (TCXMLfile::pasWoordenAan): a word keeps the times of the
// recognised word it stands for, wherever words were typed or deleted around it.
void TformVelmora::woordenUitTekst() {
    if (!haalHuidigeTurn()) return;
    deCXMLfile->pasWoordenAan(deCXMLfile->turnNum);
    vulWoordGrid();
}

void TformVelmora::vulLegeTranscriptie() {
    if (!haalHuidigeTurn()) return;
    const int nR = deCXMLfile->deTurn.Get_Recognition().Get_Word().GetCount();
    if (deCXMLfile->deTurn.Get_Transcription().Get_Word().GetCount() == 0) {
        kopieerHerkenning(nR);
        meComments->appendPlainText(QString::number(nR) +
                                    QStringLiteral(" Recognitions copied into Translations"));
    }
    vulWoordGrid();
}

// Every cell is written, the empty ones too, so no row keeps a value of the turn or the alignment shown
// before; the words are only read, so showing them changes nothing in the document. A store changes only
// the transcription words: the recognition's cells and the numbers of the rows there were stay as they
// are, as a long turn has thousands of cells.
void TformVelmora::vulWoordGrid(bool herkenningOok) {
    const IXMLWordList herkenning = deCXMLfile->deTurn.Get_Recognition().Get_Word();
    const IXMLWordList transcriptie = deCXMLfile->deTurn.Get_Transcription().Get_Word();
    const int nR = herkenning.GetCount(), nT = transcriptie.GetCount();
    const int rijenVoor = herkenningOok ? 0 : sgNeedleman->rowCount();
    sgNeedleman->setRowCount(std::max(nR, nT));
    {
        const QSignalBlocker eenmaal(sgNeedleman->model());
        const auto zet = [this](int r, int k, const QString& tekst) {
            if (!tekst.isEmpty() || sgNeedleman->item(r, k)) zetCel(sgNeedleman, r, k, tekst);
        };
        QString laatste; // the speaker column shows a speaker only where it changes
        for (int r = 0; r < sgNeedleman->rowCount(); ++r) {
            if (r >= rijenVoor) zet(r, kNr, QString::number(r + 1));
            if (herkenningOok) {
                const IXMLWord w = r < nR ? herkenning.Get_Item(r) : IXMLWord();
                zet(r, kHerkenning, r < nR ? w.Get_Text() : QString());
                zet(r, kStart, r < nR ? w.lookAtAttribute("startMs") : QString());
                zet(r, kEnd, r < nR ? w.lookAtAttribute("endMs") : QString());
                zet(r, kAfstand, QString()); // an alignment's, of another text
            }
            QString tekst, spreker;
            if (r < nT) {
                const IXMLWord w = transcriptie.Get_Item(r);
                tekst = w.Get_Text();
                if (const QString s = w.lookAtAttribute("speaker"); s != laatste) spreker = laatste = s;
            }
            zet(r, kTranscriptie, tekst);
            zet(r, kSpreker, spreker);
        }
    }
    sgNeedleman->viewport()->update();
}

void TformVelmora::kopieerHerkenning(std::int32_t n) {
    if (haalHuidigeTurn()) deCXMLfile->kopieerHerkenning(deCXMLfile->deTurn, n);
}

// A blank on the left at the same distance as one on the right wins; without any blank the search
// ends at the start of the text.
std::int32_t TformVelmora::zoekWoordgrens(std::int32_t pos, const QString& s) {
    auto teken = [&s](std::int32_t p) { return p >= 1 && p <= s.size() ? s[p - 1] : QChar(u'x'); };
    std::int32_t k = 0;
    QChar links = teken(pos), rechts = links;
    while (links != u' ' && rechts != u' ' && pos - k > 1) {
        ++k;
        links = teken(pos - k);
        rechts = teken(pos + k);
    }
    return links != u' ' && rechts == u' ' ? pos + k : pos - k;
}

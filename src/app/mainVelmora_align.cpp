// The alignment run: the corrected words of a turn get the times of the recognised words they face.
#include "mainVelmora.h"

#include <QEventLoop>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

namespace {

// Gap words an aligner left in a recognition word list.
bool isGatWoord(const QString& tekst) {
    return tekst == TformVelmora::nwGat || tekst == QStringLiteral("-");
}

void zetRij(QTableWidget* grid, int rij, const QStringList& cellen) {
    for (int kolom = 0; kolom < cellen.size(); ++kolom)
        grid->setItem(rij, kolom, new QTableWidgetItem(cellen[kolom]));
}

QString afstand(const QString& h, const QString& t) {
    return QString::number(tekst::compareText(TNeedlemanWunsch::nwPulito(h), TNeedlemanWunsch::nwPulito(t)));
}

} // namespace

void TformVelmora::miNeedlemanClick() {
    if (!cxmlGeladen) return;
    nwEenmalig([this] {
        const QString streep(36, u'-');
        meComments->appendPlainText(streep);
        meComments->appendPlainText(QStringLiteral("Run Needleman-Wunsch over %1 turns").arg(telTurns()));
        if (!nwAlleTurns()) return; // the window closed or another document came: nothing more to do
        nwNaarTurn(0);              // once more, so that the window ends on the first turn
        meComments->appendPlainText(streep);
        tcData->setCurrentWidget(tiComments);
    });
}

void TformVelmora::btStoreUtClick() {
    if (!haalHuidigeTurn()) return;
    // The memo is stored as Next stores it, so the words before the first marker have the speakers storing
    // gives them (a deleted marker's label gone) when the alignment carries the first one's speaker. The
    // word list is not emptied first: the alignment replaces it whole, and a recognition word that cannot
    // be read then ends the command with the turn's words still there.
    nwEenmalig([this] {
        bewaarTurn();
        nwTurn();
    });
}

// The window handles what the user does during the pause, so the run never freezes it.
void TformVelmora::wachtMetBerichten(int ms) {
    QEventLoop lus;
    QTimer::singleShot(ms, &lus, &QEventLoop::quit);
    lus.exec();
}

void TformVelmora::nwEenmalig(const std::function<void()>& opdracht) {
    if (nwBezig) return;
    nwBezig = true;
    nwDocument = deCXMLfile->deConversatie;
    zetBediening();
    const auto klaar = qScopeGuard([this] {
        nwBezig = false;
        nwDocument = IXMLConversation();
        zetBediening();
    });
    opdracht();
}

// Commands run only during the pause between turns, when no turn is half rewritten; afterwards the
// run checks that its document is still the open one.
bool TformVelmora::nwAlleTurns() {
    pbVoortgang->setRange(0, telTurns());
    pbVoortgang->setValue(0);
    defSpr.clear();
    for (int i = 0; i < telTurns(); ++i) {
        nwNaarTurn(i);
        if (nwTokenSprekers.Count() > 0) defSpr = nwTokenSprekers[nwTokenSprekers.Count() - 1];
        nwPauze(100);
        if (!nwMagDoor()) return false;
    }
    return true;
}

bool TformVelmora::nwMagDoor() const {
    return !afgesloten && deCXMLfile && deNW && cxmlGeladen && deCXMLfile->deConversatie == nwDocument;
}

// The memo of the turn shown (typed in, perhaps, during the pause) is stored before the run moves on.
void TformVelmora::nwNaarTurn(std::int32_t i) {
    bewaarTurn();
    deCXMLfile->turnNum = i;
    nwTurn();
}

void TformVelmora::nwTurn() {
    if (!haalHuidigeTurn()) return;
    isModified = true;
    laTurnNum->setText(QString::number(deCXMLfile->turnNum));
    const IXMLTurn turn = deCXMLfile->deTurn;
    // A line per speaker, in the form in which storing and showing write a text.
    const QString herkenning = bewaarVorm(turn.Get_Recognition().Get_Utterance());
    turn.Get_Recognition().Set_Utterance(herkenning);
    QString transcriptie = bewaarVorm(turn.Get_Transcription().Get_Utterance());
    if (transcriptie.isEmpty()) transcriptie = herkenning; // what storing the empty text would make of it
    turn.Get_Transcription().Set_Utterance(transcriptie);
    meTranscriptie->setPlainText(transcriptie);

    splitsWoorden(maakTekstSchoon(transcriptie)); // a line break there stands for a blank
    deNW->P.Clear();
    deNW->T.Clear();
    for (int k = 0; k < nwTokens.Count(); ++k) {
        if (nwTokens[k] == nwGat) continue;
        deNW->P.Add(nwTokenSprekers[k]);
        deNW->T.Add(nwTokens[k]);
    }
    zonderStreepjes(); // reads every time before anything is written: a bad one loses nothing
    zonderStreepjes2();
    vulNeedlemanGrid();
    try {
        nwToepassen();
    } catch (const std::length_error& e) { // the turn keeps its words; the grid shows its tokens
        meComments->appendPlainText(QStringLiteral("Turn %1 not aligned: %2")
                                        .arg(deCXMLfile->turnNum + 1)
                                        .arg(QString::fromUtf8(e.what())));
    }
    bewaarTurn();
    pbVoortgang->setValue(deCXMLfile->turnNum + 1);
}

// The speaker the turn's words before its first tag get: that of the turn's own first word where it
// has one (a split or glue moved the words with their speakers), else the previous turn's last word's.
void TformVelmora::zetDefSpr() {
    if (!haalHuidigeTurn()) return;
    const IXMLWordList eigen = deCXMLfile->deTurn.Get_Transcription().Get_Word();
    for (int w = 0; w < eigen.GetCount(); ++w) {
        const IXMLWord woord = eigen.Get_Item(w);
        if (TCXMLfile::isGatwoord(woord)) continue;
        const QString spreker = woord.lookAtAttribute("speaker");
        if (!spreker.isEmpty()) {
            defSpr = spreker;
            return;
        }
        break;
    }
    const std::int32_t i = deCXMLfile->turnNum;
    if (i == 0) {
        defSpr.clear();
        return;
    }
    const IXMLWordList vorige = deCXMLfile->deDialoog.Get_Turn(i - 1).Get_Transcription().Get_Word();
    if (vorige.GetCount() > 0) defSpr = vorige.Get_Item(vorige.GetCount() - 1).lookAtAttribute("speaker");
}

// A tag ends the word it is glued to and the blank after it is skipped, so every word of the text is
// one token whole, as storing the turn splits it; a "[" that no "]" follows is part of its word.
std::int32_t TformVelmora::splitsWoorden(const QString& x) {
    const QString s = tekst::trim(x) + u' ';
    zetDefSpr();
    QString spreker = defSpr, token;
    nwTokens.Clear();
    nwTokenSprekers.Clear();
    const auto eindToken = [&] {
        nwTokenSprekers.Add(spreker);
        nwTokens.Add(tekst::trim(token));
        token.clear();
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const qsizetype sluit = s[i] == u'[' ? s.indexOf(u']', i) : -1;
        if (sluit >= 0) {
            if (!token.isEmpty()) eindToken();
            spreker = s.mid(i + 1, sluit - i - 1);
            i = s[sluit + 1] == u' ' ? sluit + 1 : sluit;
        } else if (s[i] == u' ') {
            eindToken();
        } else if (s[i] != u'\r' && s[i] != u'\n') {
            token += s[i];
        }
    }
    return nwTokens.Count() > 0 && nwTokens.Count() == nwTokenSprekers.Count() ? nwTokens.Count() : -1;
}

void TformVelmora::zonderStreepjes() {
    deNW->H.Clear();
    nwHerkenningTijden.clear();
    const IXMLWordList woorden = deCXMLfile->deTurn.Get_Recognition().Get_Word();
    for (int i = 0; i < woorden.GetCount(); ++i) {
        const IXMLWord woord = woorden.Get_Item(i);
        const QString t = tekst::trim(woord.Get_Text());
        if (isGatWoord(t)) continue;
        deNW->H.Add(t);
        nwHerkenningTijden.append({woord.Get_StartMs(), woord.Get_EndMs()});
    }
}

void TformVelmora::zonderStreepjes2() {
    const IXMLTurn turn = deCXMLfile->deTurn;
    const IXMLWordList woorden = turn.Get_Recognition().Get_Word();
    sgNeedleman->clearContents();
    sgNeedleman->setRowCount(std::max(woorden.GetCount(), turn.Get_Transcription().Get_Word().GetCount()));
    int r = 0;
    for (int i = 0; i < woorden.GetCount(); ++i) {
        const IXMLWord woord = woorden.Get_Item(i);
        if (isGatWoord(tekst::trim(woord.Get_Text()))) continue;
        zetRij(sgNeedleman, r,
               {QString::number(r + 1), woord.Get_Text(), QString(), QString(),
                QString::number(nwHerkenningTijden[r].start), QString::number(nwHerkenningTijden[r].eind),
                tekst::trim(woord.lookAtAttribute("speaker"))});
        ++r;
    }
    meHerkenning->setPlainText(deNW->H.items().join(u' '));
}

// Only the grid: the words are written whole once the tokens are aligned.
void TformVelmora::vulNeedlemanGrid() {
    const TNeedlemanWunsch& nw = *deNW;
    if (nw.T.Count() > sgNeedleman->rowCount()) sgNeedleman->setRowCount(nw.T.Count());
    for (int k = 0; k < nw.T.Count(); ++k) {
        zetCel(sgNeedleman, k, 0, QString::number(k + 1));
        zetCel(sgNeedleman, k, 2, nw.T[k]);
        zetCel(sgNeedleman, k, 3, afstand(k < nw.H.Count() ? nw.H[k] : QString(), nw.T[k]));
        zetCel(sgNeedleman, k, 6, nw.P[k]);
    }
}

// A position where the recognition has a gap takes the times of the last recognition token before it.
void TformVelmora::nwToepassen() {
    TNeedlemanWunsch& nw = *deNW;
    nw.alignedH.Clear();
    nw.alignedT.Clear();
    nw.nwNeedlemanWunsch(nw.H, nw.T, nw.alignedH, nw.alignedT);
    nwPositieTijden.clear();
    int r = -1;
    for (int k = 0; k < nw.alignedT.Count(); ++k) {
        if (nw.alignedT[k] == nwGat) {
            const QString vorige = k == 0 ? QString() : nw.P[k - 1];
            nw.P.Insert(k, vorige);
        }
        if (nw.alignedH[k] != nwGat) ++r;
        nwPositieTijden.append(r < 0 ? NwTijd{} : nwHerkenningTijden[r]);
    }
    nwSchrijfWoorden();
    nwToonUitlijning();
    nw.alignedH.Clear();
    nw.alignedT.Clear();
}

// One word per token of the text, in text order, with the times of its aligned position. Recognition
// tokens that face a gap get no word, and a "_" in the text (left out of the alignment) takes the times
// of the word before it: storing then gives these words the text's words one to one, so every word
// keeps the times of its own position.
void TformVelmora::nwSchrijfWoorden() {
    const TNeedlemanWunsch& nw = *deNW;
    const IXMLWordList woorden = deCXMLfile->deTurn.Get_Transcription().Get_Word();
    woorden.Clear();
    NwTijd tijd;
    int k = 0; // the aligned position after the last token of deNW->T written
    for (int t = 0; t < nwTokens.Count(); ++t) {
        if (nwTokens[t] != nwGat) {
            while (nw.alignedT[k] == nwGat)
                ++k;
            tijd = nwPositieTijden[k++];
        }
        nwWoord = woorden.Add();
        nwWoord.Set_Nr(k);
        nwWoord.Set_StartMs(tijd.start);
        nwWoord.Set_EndMs(tijd.eind);
        nwWoord.Set_Prob(1);
        nwWoord.Set_Prefix(QString());
        nwWoord.Set_Postfix(QString());
        nwWoord.Set_Non_verbal(QString());
        nwWoord.Set_Speaker(nwTokenSprekers[t]);
        nwWoord.Set_Text(nwTokens[t]);
    }
}

void TformVelmora::nwToonUitlijning() {
    const TNeedlemanWunsch& nw = *deNW;
    sgNeedleman->clearContents();
    sgNeedleman->setRowCount(nw.alignedT.Count());
    for (int k = 0; k < nw.alignedT.Count(); ++k)
        zetRij(sgNeedleman, k,
               {QString::number(k + 1), nw.alignedH[k], nw.alignedT[k],
                afstand(nw.alignedH[k], nw.alignedT[k]), QString::number(nwPositieTijden[k].start),
                QString::number(nwPositieTijden[k].eind), nw.P[k]});
}

// Speakers as texts: the tag list, the speaker menus (insert a tag, set the turn's speaker), relabelling
// the raw labels an import left, rebuilding the turn texts, replacing in speaker names and giving every
// transcription word a speaker.
#include "mainVelmora.h"

#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace {

// The label an import gives the speaker at `positie`: "SPEAKER_" with at least two digits.
QString rauwLabel(int positie) {
    return QStringLiteral("SPEAKER_") + tekst::zeroPad(positie, 2);
}

// "id - name" of every document speaker, as stored.
QStringList sprekerLabels(const IXMLSpeakers& sprekers) {
    QStringList labels;
    for (int i = 0; sprekers && i < sprekers.GetCount(); ++i)
        labels << sprekers.Get_Speaker(i).Get_Id() + QStringLiteral(" - ") +
                      sprekers.Get_Speaker(i).Get_Name();
    return labels;
}

// A menu shows "&" as itself rather than as the mark of a keyboard shortcut; the label is read back.
QString alsMenuTekst(QString label) {
    return label.replace(u'&', QLatin1String("&&"));
}
QString labelVan(const QAction* item) {
    return item->text().replace(QLatin1String("&&"), QLatin1String("&"));
}

// Destroys the items of a menu, last first; an item that opens a submenu goes with its submenu.
void wisItems(QMenu* menu) {
    const QList<QAction*> items = menu->actions();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        QMenu* sub = (*it)->menu<QMenu*>();
        if (sub && sub->menuAction() == *it)
            delete sub;
        else
            delete *it;
    }
}

struct RauwLabel {
    QString rauw, rauwTag; // empty for a row added since the document was shown
    QString nieuw;         // the row's id + " - " + its trimmed name
    bool standaard;        // the row is the default speaker
};

// One per grid row, which after a save command is the document speaker of the same position.
QList<RauwLabel> rauweLabels(const TformVelmora& f) {
    QList<RauwLabel> labels;
    for (int r = 0; r < f.sgSprekers->rowCount(); ++r) {
        const int positie = f.getoondePositie(r);
        const QString rauw = positie >= 0 ? rauwLabel(positie) : QString();
        labels.append(
            {rauw, rauw.isEmpty() ? QString() : alsTag(rauw),
             celTekst(f.sgSprekers, r, TformVelmora::kolID) + QStringLiteral(" - ") +
                 tekst::trim(celTekst(f.sgSprekers, r, TformVelmora::kolName)),
             celTekst(f.sgSprekers, r, TformVelmora::kolSetting) == TformVelmora::standaardSpreker});
    }
    return labels;
}

// A word's speaker and text, with every raw label made new. In a recognition word the text around a raw
// tag is trimmed and spaced; in a transcription word the new tag follows the text before it directly.
void herlabelWoord(const IXMLWord& woord, const QList<RauwLabel>& labels, bool herkenning) {
    const QString oudeSpreker = woord.Get_Speaker(), oudeTekst = woord.Get_Text();
    QString spreker = oudeSpreker, tekst = oudeTekst;
    for (const RauwLabel& r : labels) {
        if (r.rauw.isEmpty()) continue;
        if (spreker == r.rauw) spreker = r.nieuw;
        const qsizetype p = tekst.indexOf(r.rauwTag);
        if (p < 0) continue;
        const QString links = tekst::trim(tekst.left(p));
        const QString rechts = tekst::trim(tekst.mid(p + r.rauwTag.size()));
        const QString tag = alsTag(r.nieuw);
        tekst = herkenning ? tekst::trim(links + u' ' + tag + u' ' + rechts) : links + tag + u' ' + rechts;
    }
    if (spreker != oudeSpreker) woord.Set_Speaker(spreker);
    if (tekst != oudeTekst) woord.Set_Text(tekst);
}

QStringList turnSprekers(const IXMLDialogue& dialoog) {
    QStringList ids;
    for (int t = 0; t < dialoog.GetCount(); ++t)
        ids << dialoog.Get_Turn(t).Get_SpeakerId();
    return ids;
}

} // namespace

void TformVelmora::vulSprekerNamen() {
    tekst::TStringList& tags = deCXMLfile->lijstSprekers;
    tags.Clear();
    for (int r = 0; r < sgSprekers->rowCount(); ++r)
        tags.Add(alsTag(sprekerLabel(r)));
}

// The first item of popMenu gets one sub-item per speaker; an item with sub-items runs no command of
// its own, so its first sub-item inserts the speaker marker. Without speakers the item is a command
// again. popMenuK is made of nothing but speaker items.
void TformVelmora::maakSprekersMenus() {
    QAction* eerste = popMenu->actions().constFirst();
    QMenu* sub = eerste->menu<QMenu*>();
    if (sub) wisItems(sub);
    wisItems(popMenuK);
    const QStringList labels = sprekerLabels(deCXMLfile->deSprekers);
    if (labels.isEmpty()) {
        eerste->setMenu(nullptr);
        delete sub;
        return;
    }
    if (!sub) {
        sub = new QMenu(popMenu);
        eerste->setMenu(sub);
    }
    connect(sub->addAction(QStringLiteral("[SPK=]")), &QAction::triggered, this,
            [this] { voerUit([this] { miVoegSprekerInClick(); }); });
    for (int i = 0; i < labels.size(); ++i) {
        const std::pair<QMenu*, void (TformVelmora::*)(QAction*)> plaatsen[] = {
            {popMenu, &TformVelmora::popSprekerClick}, {popMenuK, &TformVelmora::popTurnSprekerClick}};
        for (auto [eigenaar, handler] : plaatsen) {
            auto* item = new QAction(alsMenuTekst(labels[i]), eigenaar);
            item->setData(i);
            connect(item, &QAction::triggered, this,
                    [this, item, handler] { voerUit([&] { (this->*handler)(item); }); });
            (eigenaar == popMenu ? sub : popMenuK)->addAction(item);
        }
    }
}

// The letter after the caret begins the new speaker's words; the caret ends after the tag's line.
void TformVelmora::popSprekerClick(QAction* item) {
    const QString invoeging = u'\n' + alsTag(labelVan(item)) + u'\n';
    QTextCursor c = meTranscriptie->textCursor();
    c.clearSelection();
    const int p = c.position();
    c.beginEditBlock();
    const QChar volgende = meTranscriptie->document()->characterAt(p);
    if (volgende >= u'a' && volgende <= u'z') {
        c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        c.insertText(volgende.toUpper());
        c.setPosition(p);
    }
    c.insertText(invoeging);
    c.endEditBlock();
    meTranscriptie->setTextCursor(c);
    isModified = true;
    meExpert->appendPlainText(QStringLiteral("[TURN: ") + QString::number(deCXMLfile->turnNum) +
                              QStringLiteral("] Speaker inserted"));
    meExpert->appendPlainText(invoeging);
    meExpert->appendPlainText(QString());
}

void TformVelmora::popTurnSprekerClick(QAction* item) {
    laSpreker->setText(labelVan(item));
    if (!haalHuidigeTurn()) return;
    deCXMLfile->deTurn.Set_SpeakerId(labelVan(item));
    isModified = true;
}

void TformVelmora::imSprekerClick() {
}

// Each speaker's raw label is the one of the position it had when the document was shown, so deleting
// or adding grid rows moves no words or turns to another speaker. Every word is visited once.
void TformVelmora::herschrijfSprekerLabels() {
    const QList<RauwLabel> labels = rauweLabels(*this);
    const RauwLabel* standaard = nullptr; // the last default row gives every turn its label
    for (const RauwLabel& r : labels)
        if (r.standaard) standaard = &r;
    const IXMLDialogue dialoog = deCXMLfile->deDialoog;
    const int n = dialoog.GetCount();
    for (int t = 0; t < n; ++t) {
        const IXMLTurn turn = dialoog.Get_Turn(t);
        const QString spreker = turn.Get_SpeakerId();
        for (const RauwLabel& r : labels)
            if (!r.rauw.isEmpty() && zelfdeSpreker(spreker, r.rauw)) turn.Set_SpeakerId(r.nieuw);
        if (standaard) turn.Set_SpeakerId(standaard->nieuw);
        const IXMLWordList herkenning = turn.Get_Recognition().Get_Word();
        for (int w = 0; w < herkenning.GetCount(); ++w)
            herlabelWoord(herkenning.Get_Item(w), labels, true);
        const IXMLWordList transcriptie = turn.Get_Transcription().Get_Word();
        for (int w = 0; w < transcriptie.GetCount(); ++w)
            herlabelWoord(transcriptie.Get_Item(w), labels, false);
    }
}

// Every tag begins a line; after the speakers were saved the raw tags of every turn are relabelled.
void TformVelmora::herschrijfTurnTeksten() {
    meTranscriptie->clear();
    QList<std::pair<QString, QString>> tags; // raw tag, new tag
    if (namenAangepast)
        for (const RauwLabel& r : rauweLabels(*this))
            if (!r.rauw.isEmpty()) tags.append({r.rauwTag, alsTag(r.nieuw)});
    const IXMLDialogue dialoog = deCXMLfile->deDialoog;
    for (int t = 0; t < dialoog.GetCount(); ++t) {
        deCXMLfile->deTurn = dialoog.Get_Turn(t);
        const IXMLTranscription transcriptie = deCXMLfile->deTurn.Get_Transcription();
        const QString oud = transcriptie.Get_Utterance();
        QString s = bewaarVorm(oud);
        for (const auto& [rauw, nieuw] : tags)
            s.replace(rauw, nieuw);
        s = bewaarVorm(s);
        if (s == oud) continue;
        deCXMLfile->zetUiting(t, s);
        deCXMLfile->houdWoordenBij(t); // a relabelled marker names the speaker of the word after it
    }
    namenAangepast = false;
}

// The grid may hold unsaved rows and cells: a name the replacement changed goes to the first row with
// its speaker's id not taken by an earlier speaker (an added row may repeat an id); other rows and
// unchanged names keep their cells.
bool TformVelmora::vervangInSprekerNamen(const QString& zoek, const QString& vervang) {
    const IXMLSpeakers sprekers = deCXMLfile->deSprekers;
    QList<bool> genomen(sgSprekers->rowCount(), false);
    bool gewijzigd = false;
    for (int i = 0; i < sprekers.GetCount(); ++i) {
        const IXMLSpeaker spreker = sprekers.Get_Speaker(i);
        const QString oud = spreker.Get_Name();
        const QString naam = tekst::replaceText(oud, zoek, vervang);
        spreker.Set_Name(naam);
        gewijzigd = gewijzigd || naam != oud;
        for (int r = 0; r < genomen.size(); ++r)
            if (!genomen[r] && celTekst(sgSprekers, r, kolID) == spreker.Get_Id()) {
                genomen[r] = true;
                if (naam != oud) zetCel(sgSprekers, r, kolName, naam);
                break;
            }
    }
    return gewijzigd;
}

void TformVelmora::toonDocumentSprekers() {
    vulSprekersLijst();
    maakSprekersMenus();
    tekst::TStringList& tags = deCXMLfile->lijstSprekers;
    tags.Clear();
    for (const QString& label : sprekerLabels(deCXMLfile->deSprekers))
        tags.Add(alsTag(label));
}

void TformVelmora::miZoekVervangSprekerClick() {
    zoekVervangDialoog(
        [this](const QString& zoek, const QString& vervang) { doeZoekVervangSpreker(zoek, vervang); });
}

void TformVelmora::doeZoekVervangSpreker(const QString& zoek, const QString& vervang) {
    if (!cxmlGeladen) return;
    bewaarTurn();
    const QStringList sprekersVoor = turnSprekers(deCXMLfile->deDialoog);
    const std::int32_t n = deCXMLfile->ZoekVervangSprekers(zoek, vervang);
    const bool namenGewijzigd = vervangInSprekerNamen(zoek, vervang);
    toonDocumentSprekers(); // the renamed speakers' tags are known at once
    if ((n > 0 && zoek != vervang) || namenGewijzigd || turnSprekers(deCXMLfile->deDialoog) != sprekersVoor)
        isModified = true;
    const QString melding = QString::number(n) + QStringLiteral(" speaker replacements of \"") + zoek +
                            QStringLiteral("\" by \"") + vervang + u'"';
    meExpert->appendPlainText(melding);
    laSenR->setText(melding);
    laRinT->clear();
    toonTurn();
}

// A word without a speaker takes the one last seen, from the first turn's first word on.
void TformVelmora::zetSprekerPerWoord() {
    const IXMLDialogue dialoog = deCXMLfile->deDialoog;
    const int n = dialoog ? dialoog.GetCount() : 0;
    if (n == 0) return;
    const IXMLTurn eerste = dialoog.Get_Turn(0);
    QString huidig;
    for (const IXMLWordList& woorden :
         {eerste.Get_Transcription().Get_Word(), eerste.Get_Recognition().Get_Word()})
        if (huidig.isEmpty() && woorden.GetCount() > 0) huidig = woorden.Get_Item(0).Get_Speaker();
    if (huidig.isEmpty()) return;
    for (int t = 0; t < n; ++t) {
        const IXMLWordList woorden = dialoog.Get_Turn(t).Get_Transcription().Get_Word();
        for (int w = 0; w < woorden.GetCount(); ++w) {
            const IXMLWord woord = woorden.Get_Item(w);
            const QString spreker = tekst::trim(woord.Get_Speaker());
            if (!spreker.isEmpty())
                huidig = spreker;
            else
                woord.Set_Speaker(huidig);
        }
    }
}

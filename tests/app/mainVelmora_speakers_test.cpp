/*
 * Tests the speaker management of the main window: a speaker grid (sgSprekers) edited through a
 * speaker dialog, a second grid (sgSpeakers) and a label list filled from the document, and
 * commands that write the grid back into the document and give turns a default speaker. Each test
 * opens a three-turn document with three speakers under a fresh temporary HOME. beantwoord takes
 * the dialog's place with a callback that records what the dialog showed, may fill it in, and
 * returns 1 for OK or 2 for Cancel. Grid edits stay out of the document's speaker list until one
 * of the save commands writes them. rij, kolom and turnSprekers read a grid row, a grid column and
 * the turns' speaker ids for comparison.
 */
#include "mainVelmora.h"

#include "editorTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// What the speaker dialog showed when the window opened it.
struct Getoond {
    // The field order must match the brace list built in beantwoord; caption is the window title,
    // and gender and rol are the combo boxes' current texts.
    QString caption, id, gender, naam, rol, beschrijving;
};

// Answers every speaker dialog: records it, lets `invullen` play the user, returns `resultaat`.
void beantwoord(Editor& e, QList<Getoond>& getoond, int resultaat,
                std::function<void(TformSpeakers&)> invullen = {}) {
    // getoond is captured by reference, so the list must still exist whenever the editor shows a
    // dialog; resultaat and invullen are copied. Each call replaces the hook that was set before.
    e->toonSprekerDialoog = [&getoond, resultaat, invullen](TformSpeakers& d) {
        // The record is taken before invullen runs, so it holds what the window filled in, not
        // what the test types.
        getoond.append({d.windowTitle(), d.edSpkID->text(), d.cbSpkGender->currentText(), d.edSpkName->text(),
                        d.cbSpkRole->currentText(), d.meSpkDescription->toPlainText()});
        if (invullen) invullen(d);
        return resultaat;
    };
}

// One string per column of row r, in column order, so a row compares as a whole list.
QStringList rij(const Editor& e, int r) {
    QStringList cellen;
    for (int k = 0; k < e->sgSprekers->columnCount(); ++k)
        cellen << celTekst(e->sgSprekers, r, k);
    return cellen;
}

// One string per row in column k, top to bottom.
QStringList kolom(const Editor& e, int k) {
    QStringList cellen;
    for (int r = 0; r < e->sgSprekers->rowCount(); ++r)
        cellen << celTekst(e->sgSprekers, r, k);
    return cellen;
}

// One speaker id per turn, in dialogue order.
QStringList turnSprekers(const Editor& e) {
    QStringList ids;
    for (int i = 0; i < e->deCXMLfile->deDialoog.GetCount(); ++i)
        ids << turn(e, i).Get_SpeakerId();
    return ids;
}

} // namespace

// init gives each test function its own home folder, so nothing one test writes there is seen by
// the next.
class mainVelmoraSpeakersTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> home;

    // A shown document of three turns (speakers "A", "B", "A") with the speakers Ann, Bob and Cy.
    void open(const Editor& e, const QString& context0 = QString()) const {
        // Turns of eenvoudigeTurns(3) carry the speaker ids "A", "B", "A", which match none of the
        // speaker labels.
        const QString pad = schrijfGesprek(home->filePath(QStringLiteral("talk.xml")), eenvoudigeTurns(3));
        // context0 becomes Ann's context; "DEFAULT" there shows in the grid's last column and
        // makes her the default row.
        e.open(voegSprekersToe(pad, {{QStringLiteral("SP_1"), QStringLiteral("Ann"), context0},
                                     {QStringLiteral("SP_2"), QStringLiteral("Bob"), QString()},
                                     {QStringLiteral("SP_3"), QStringLiteral("Cy"), QString()}}));
    }

    // Makes grid row `r` the default speaker through the dialog's box.
    static void maakStandaard(Editor& e, int r) {
        QList<Getoond> getoond;
        // Result 1 accepts the dialog with its default box checked.
        beantwoord(e, getoond, 1, [](TformSpeakers& d) { d.cbDefaultSpeaker->setChecked(true); });
        // The handler takes (column, row): 0 is the column, r the row.
        e->sgSprekersCellClick(0, r);
    }

private Q_SLOTS:
    void init() {
        // Replacing the pointer deletes the previous test's folder.
        home = std::make_unique<QTemporaryDir>();
        qputenv("HOME", home->path().toUtf8());
    }

    void showingADocumentFillsGridListAndTags() {
        Editor e;
        open(e, QStringLiteral("DEFAULT"));
        QCOMPARE(e->sgSprekers->rowCount(), 3);
        // Seven columns: number (from 1), id, gender, name, role, description and setting; a
        // speaker without a gender shows "Other".
        QCOMPARE(rij(e, 0), (QStringList{"1", "SP_1", "Other", "Ann", "", "", "DEFAULT"}));
        QCOMPARE(rij(e, 2), (QStringList{"3", "SP_3", "Other", "Cy", "", "", ""}));
        QCOMPARE(e->sgSpeakers->rowCount(), 3);
        QCOMPARE(celTekst(e->sgSpeakers, 1, 0), QStringLiteral("SP_2"));
        QCOMPARE(celTekst(e->sgSpeakers, 1, 1), QStringLiteral("Bob"));
        // List entries are formed as "[id - name]".
        QCOMPARE(e->deCXMLfile->lijstSprekers.items(),
                 (QStringList{"[SP_1 - Ann]", "[SP_2 - Bob]", "[SP_3 - Cy]"}));
        // Opening a document selects no row, so delete and default stay disabled and the document
        // stays unmodified.
        QCOMPARE(e->spkSelect, -1);
        QCOMPARE(e->laSprekerIndex->text(), QStringLiteral("Speaker Index: -1"));
        QVERIFY(e->btReplaceSaveAllSpeakers->isEnabled());
        QVERIFY(!e->btSpkDelete->isEnabled());
        QVERIFY(!e->btSpkDefault->isEnabled());
        QVERIFY(!e->isModified);
    }

    // The proposed id only counts the rows, also when a row already holds it.
    void addingASpeaker() {
        Editor e;
        open(e);
        // Row 2 now holds "SP_4", yet the dialog below still proposes "SP_4": the row count plus
        // one, 3 + 1 = 4.
        zetCel(e->sgSprekers, 2, TformVelmora::kolID, QStringLiteral("SP_4"));
        QList<Getoond> getoond;
        // Blanks around each typed value are trimmed on the way into the grid; gender index 1
        // shows as "Female".
        beantwoord(e, getoond, 1, [](TformSpeakers& d) {
            d.edSpkID->setText(QStringLiteral("  SP_9 "));
            d.cbSpkGender->setCurrentIndex(1);
            d.edSpkName->setText(QStringLiteral(" Zoe  "));
            d.cbSpkRole->setCurrentText(QStringLiteral(" Chair "));
            d.meSpkDescription->setPlainText(QStringLiteral("\tnew one\n"));
        });
        // Each of the dialog's fields opens with the default values checked below.
        e->btSpkNieuw->click();
        QCOMPARE(getoond.size(), 1);
        QCOMPARE(getoond[0].caption, QStringLiteral("Add a Speaker"));
        QCOMPARE(getoond[0].id, QStringLiteral("SP_4"));
        QCOMPARE(getoond[0].gender, QStringLiteral("Other"));
        QCOMPARE(getoond[0].naam, QStringLiteral("First name and Family name"));
        QCOMPARE(getoond[0].rol, QStringLiteral("Interviewee"));
        QCOMPARE(getoond[0].beschrijving, QString());
        QCOMPARE(rij(e, 3), (QStringList{"4", "SP_9", "Female", "Zoe", "Chair", "new one", ""}));
        // The new row becomes the selected one: index 3 in the grid, shown as "Speaker Index: 3".
        QCOMPARE(e->spkSelect, 3);
        QCOMPARE(e->laSprekerIndex->text(), QStringLiteral("Speaker Index: 3"));
        QVERIFY(e->btSpkDelete->isEnabled());
        QVERIFY(e->btSpkDefault->isEnabled());
        QCOMPARE(e->deCXMLfile->deSprekers.GetCount(), 3); // the grid alone changed
        QVERIFY(!e->isModified);

        // With result 2 (Cancel) no row is added and the selection stays on row 3.
        beantwoord(e, getoond, 2);
        e->btSpkNieuw->click();
        QCOMPARE(e->sgSprekers->rowCount(), 4);
        QCOMPARE(e->spkSelect, 3);
    }

    // A gender cell is matched to the dialog's entries ignoring ASCII case; text with no matching
    // entry, empty included, opens as "Other".
    void editingARow_data() {
        QTest::addColumn<QString>("gender");
        QTest::addColumn<QString>("getoond");
        QTest::newRow("an entry") << "Male"
                                  << "Male";
        QTest::newRow("ASCII case ignored") << "female"
                                            << "Female";
        QTest::newRow("no entry") << "Unknown"
                                  << "Other";
        QTest::newRow("empty") << ""
                               << "Other";
    }

    void editingARow() {
        QFETCH(QString, gender);
        QFETCH(QString, getoond);
        Editor e;
        open(e);
        zetCel(e->sgSprekers, 1, TformVelmora::kolGender, gender);
        zetCel(e->sgSprekers, 1, TformVelmora::kolRole, QStringLiteral("Judge"));
        zetCel(e->sgSprekers, 1, TformVelmora::kolDescription, QStringLiteral("tall"));
        QList<Getoond> vensters;
        beantwoord(e, vensters, 1, [](TformSpeakers& d) { d.edSpkName->setText(QStringLiteral(" Bert ")); });
        // Column 5 is the description cell; a click on any column of row 1 opens the same edit.
        e->sgSprekersCellClick(5, 1);
        QCOMPARE(vensters.size(), 1);
        QCOMPARE(vensters[0].caption, QStringLiteral("Modify a Speakers"));
        QCOMPARE(vensters[0].id, QStringLiteral("SP_2"));
        QCOMPARE(vensters[0].gender, getoond);
        QCOMPARE(vensters[0].naam, QStringLiteral("Bob"));
        QCOMPARE(vensters[0].rol, QStringLiteral("Judge"));
        QCOMPARE(vensters[0].beschrijving, QStringLiteral("tall"));
        // Only the name was typed, yet the gender written back is the dialog's value, so a cell
        // such as "Unknown" becomes "Other".
        QCOMPARE(rij(e, 1), (QStringList{"2", "SP_2", getoond, "Bert", "Judge", "tall", ""}));
        QCOMPARE(e->spkSelect, 1);
        QVERIFY(e->btSpkDelete->isEnabled());
        QVERIFY(e->btSpkDefault->isEnabled());
    }

    void cancellingAnEditOnlySelectsTheRow() {
        Editor e;
        open(e);
        QList<Getoond> getoond;
        beantwoord(e, getoond, 2, [](TformSpeakers& d) { d.edSpkName->setText(QStringLiteral("Bert")); });
        // Cancel still selects the clicked row, but leaves its cells as they were and keeps the
        // default button disabled.
        e->sgSprekersCellClick(0, 2);
        QCOMPARE(e->spkSelect, 2);
        QCOMPARE(rij(e, 2), (QStringList{"3", "SP_3", "Other", "Cy", "", "", ""}));
        QVERIFY(!e->btSpkDefault->isEnabled());
    }

    // The grid gives the row first; the click reaches the handler as (column, row).
    void clickingACellEditsItsRow() {
        Editor e;
        open(e);
        QList<Getoond> getoond;
        beantwoord(e, getoond, 2);
        // The signal gives row 2, column 5; the editor shows row 2 (SP_3), which proves the
        // arguments are swapped on the way to the handler.
        emit e->sgSprekers->cellClicked(2, 5);
        QCOMPARE(getoond.size(), 1);
        QCOMPARE(getoond[0].id, QStringLiteral("SP_3"));
        QCOMPARE(e->spkSelect, 2);
    }

    void theDefaultBox() {
        Editor e;
        open(e, QStringLiteral("DEFAULT"));
        // Ann's "DEFAULT" moves to row 1: at most one row carries the mark.
        maakStandaard(e, 1);
        QCOMPARE(kolom(e, TformVelmora::kolSetting), (QStringList{"", "DEFAULT", ""}));
        QCOMPARE(e->spkDefault, 1);
        // The kept dialog's box is cleared after use, so the next dialog opens unchecked.
        QVERIFY(!e->formSpeakers->cbDefaultSpeaker->isChecked());

        QList<Getoond> getoond;
        beantwoord(e, getoond, 1, [](TformSpeakers& d) { d.cbDefaultSpeaker->setChecked(true); });
        // A new row added with the box checked takes the mark from row 1; the label counts from 1,
        // so row index 3 shows as 4.
        e->btSpkNieuwClick();
        QCOMPARE(kolom(e, TformVelmora::kolSetting), (QStringList{"", "", "", "DEFAULT"}));
        QCOMPARE(e->laDefSpeaker->text(), QStringLiteral("Default Speaker is: 4"));

        beantwoord(e, getoond, 1); // the box is clear: the row is no longer the default one
        // spkDefault keeps 3 even though no row carries the mark any more.
        e->sgSprekersCellClick(0, 3);
        QCOMPARE(kolom(e, TformVelmora::kolSetting), (QStringList{"", "", "", ""}));
        QCOMPARE(e->spkDefault, 3);
    }

    void deletingARow_data() {
        // standaard is the default row, weg the row that is deleted.
        QTest::addColumn<int>("standaard");
        QTest::addColumn<int>("weg");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("the first, the default one") << 0 << 0 << QStringList{"SP_2", "SP_3"};
        QTest::newRow("the middle one, the default one") << 1 << 1 << QStringList{"SP_1", "SP_3"};
        QTest::newRow("the last one") << 0 << 2 << QStringList{"SP_1", "SP_2"};
    }

    void deletingARow() {
        QFETCH(int, standaard);
        QFETCH(int, weg);
        QFETCH(QStringList, ids);
        Editor e;
        open(e);
        maakStandaard(e, standaard);
        QList<Getoond> getoond;
        // Cancelling the dialog only selects row weg, so the delete removes that row.
        beantwoord(e, getoond, 2);
        e->sgSprekersCellClick(0, weg);
        e->btSpkDelete->click();
        QCOMPARE(kolom(e, TformVelmora::kolID), ids);
        // The remaining rows are numbered again from 1; ids keep their order.
        QCOMPARE(kolom(e, TformVelmora::kolNr), (QStringList{"1", "2"}));
        if (standaard == weg) QCOMPARE(kolom(e, TformVelmora::kolSetting), (QStringList{"", ""}));
        QCOMPARE(e->spkDefault, standaard); // not adjusted
        // Deleting clears the selection and disables the row buttons; the document's speaker list
        // is not touched.
        QCOMPARE(e->spkSelect, -1);
        QCOMPARE(e->laSprekerIndex->text(), QStringLiteral("Speaker Index: -1"));
        QVERIFY(!e->btSpkDelete->isEnabled());
        QVERIFY(!e->btSpkDefault->isEnabled());
        QCOMPARE(e->deCXMLfile->deSprekers.GetCount(), 3);
    }

    void deletingWithoutSelectionRemovesNothing() {
        Editor e;
        open(e);
        // With spkSelect at -1 the handler removes no row.
        e->btSpkDeleteClick();
        QCOMPARE(e->sgSprekers->rowCount(), 3);
        QCOMPARE(e->laSprekerIndex->text(), QStringLiteral("Speaker Index: -1"));
    }

    // The cells go into the document as they stand; list, menus and tags follow; the turn is shown
    // again with what was typed in it, and the document is marked modified.
    void replaceAndSaveWritesTheGrid() {
        Editor e;
        open(e);
        QList<Getoond> getoond;
        beantwoord(e, getoond, 1, [](TformSpeakers& d) {
            d.edSpkName->setText(QStringLiteral("Dee"));
            d.cbDefaultSpeaker->setChecked(true);
        });
        // Dee takes the proposed id SP_4, gender "Other" and role "Interviewee", and becomes the
        // default.
        e->btSpkNieuwClick();
        // A cell set directly keeps its blanks: only the dialog trims, so " as typed " reaches the
        // document as it stands.
        zetCel(e->sgSprekers, 0, TformVelmora::kolDescription, QStringLiteral(" as typed "));
        e->meTranscriptie->setPlainText(QStringLiteral("typed words"));
        e->tcData->setCurrentWidget(e->tiSprekers);
        e->btReplaceSaveAllSpeakers->click();

        const IXMLSpeakers sprekers = e->deCXMLfile->deSprekers;
        QCOMPARE(sprekers.GetCount(), 4);
        const IXMLSpeaker dee = sprekers.Get_Speaker(3);
        QCOMPARE(
            (QStringList{dee.Get_Id(), dee.Get_Sex(), dee.Get_Name(), dee.Get_Role(), dee.Get_Context()}),
            (QStringList{"SP_4", "Other", "Dee", "Interviewee", "DEFAULT"}));
        QCOMPARE(sprekers.Get_Speaker(0).Get_Description(), QStringLiteral(" as typed "));
        QCOMPARE(e->sgSpeakers->rowCount(), 4);
        // One turn-menu action per speaker, and the list holds one label per speaker.
        QCOMPARE(e->popMenuK->actions().size(), 4);
        QCOMPARE(e->deCXMLfile->lijstSprekers.Count(), 4);
        // Every turn takes the default speaker's label, formed as "id - name".
        QCOMPARE(turnSprekers(e), (QStringList{"SP_4 - Dee", "SP_4 - Dee", "SP_4 - Dee"}));
        QCOMPARE(turn(e, 0).Get_Transcription().Get_Utterance(), QStringLiteral("typed words"));
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("typed words"));
        // The command switches the data tabs back to the memo page.
        QCOMPARE(e->tcData->currentWidget(), e->tiMemo);
        QVERIFY(!e->btSpkDefault->isEnabled());
        QVERIFY(e->isModified);
    }

    void anEmptyGridLeavesNoSpeakers() {
        Editor e;
        open(e);
        // Row 0 is selected and deleted three times, which empties the grid.
        for (int r = 0; r < 3; ++r) {
            e->spkSelect = 0;
            e->btSpkDeleteClick();
        }
        // The button is disabled on an empty grid, but calling its handler still writes the empty
        // grid: no speakers, no menu actions, no list entries.
        QVERIFY(!e->btReplaceSaveAllSpeakers->isEnabled());
        e->btReplaceSaveAllSpeakersClick();
        QCOMPARE(e->deCXMLfile->deSprekers.GetCount(), 0);
        QVERIFY(e->popMenuK->actions().isEmpty());
        QVERIFY(e->deCXMLfile->lijstSprekers.Count() == 0);
    }

    // Turns with no known speaker get the default row's label, known ones keep theirs; the turn is
    // shown again with what was typed.
    void saveAllSpeakersAppliesTheDefault() {
        Editor e;
        open(e);
        turn(e, 1).Set_SpeakerId(QStringLiteral("SP_3 - Cy"));
        maakStandaard(e, 0);
        // The rewrite box is checked before saving; turns 0 and 2 carry "A", no known label, so
        // they take Ann's.
        e->cbRewriteSpeakers->setChecked(true);
        e->meTranscriptie->setPlainText(QStringLiteral("typed"));
        e->btSaveAllSpeakersClick();
        QCOMPARE(turnSprekers(e), (QStringList{"SP_1 - Ann", "SP_3 - Cy", "SP_1 - Ann"}));
        QCOMPARE(e->deCXMLfile->deSprekers.Get_Speaker(0).Get_Context(), QStringLiteral("DEFAULT"));
        // Saving keeps three rows in the other grid, and the typed memo survives the turn being
        // shown again.
        QCOMPARE(e->sgSpeakers->rowCount(), 3);
        QCOMPARE(e->meTranscriptie->toPlainText(), QStringLiteral("typed"));
        QVERIFY(e->isModified);
    }

    // A default row that a deletion moved out of the grid makes no speaker the default one.
    void aDefaultRowOutsideTheGridIsIgnored() {
        Editor e;
        open(e);
        // The default becomes row 2, and deleting it leaves spkDefault at 2, past the two
        // remaining rows.
        maakStandaard(e, 2);
        e->spkSelect = 2;
        e->btSpkDeleteClick();
        e->btSaveAllSpeakersClick();
        QCOMPARE(e->deCXMLfile->deSprekers.GetCount(), 2);
        // With the default index outside the grid no turn is relabelled.
        QCOMPARE(turnSprekers(e), (QStringList{"A", "B", "A"}));
    }

    void setAsDefaultSpeaker() {
        Editor e;
        open(e);
        QList<Getoond> getoond;
        beantwoord(e, getoond, 2);
        // A cancelled dialog selects row 1, which enables the default command.
        e->sgSprekersCellClick(0, 1);
        e->btSpkDefaultClick();
        QCOMPARE(e->spkDefault, 1);
        QCOMPARE(kolom(e, TformVelmora::kolSetting), (QStringList{"", "DEFAULT", ""}));
        // Every turn takes Bob's label, and the current cell moves to the name column of that row.
        QCOMPARE(turnSprekers(e), (QStringList{"SP_2 - Bob", "SP_2 - Bob", "SP_2 - Bob"}));
        QCOMPARE(e->sgSprekers->currentRow(), 1);
        QCOMPARE(e->sgSprekers->currentColumn(), int(TformVelmora::kolName));
        QVERIFY(e->isModified);
    }

    // Neither speaker grid takes typing in place: its cells change only through the dialog and commands.
    void theGridsAreNotEditedInPlace() {
        Editor e;
        open(e);
        QList<Getoond> getoond;
        beantwoord(e, getoond, 2);
        // The window must be shown for key and mouse events to reach the grids; tcSupport shows
        // the page holding sgSpeakers.
        e->show();
        e->tcSupport->setCurrentWidget(e->tiSpeakers);
        for (QTableWidget* grid : {e->sgSprekers, e->sgSpeakers}) {
            e->tcData->setCurrentWidget(grid == e->sgSprekers ? e->tiSprekers : e->tiMemo);
            const QString voor = celTekst(grid, 1, 1);
            // Typing goes to the cell editor once one is open; Return ends it.
            const auto typ = [grid] {
                // If no editor is open, a key press would open one in an editable grid.
                if (!grid->findChild<QLineEdit*>()) QTest::keyClick(grid, Qt::Key_X);
                // If an editor opened anyway, "yz" and Return would commit a change the compare
                // below would catch.
                if (QLineEdit* editor = grid->findChild<QLineEdit*>()) {
                    QTest::keyClicks(editor, QStringLiteral("yz"));
                    QTest::keyClick(editor, Qt::Key_Return);
                }
                QCoreApplication::processEvents(); // the grid takes the edit in a queued call
                // A closed editor is deleted later; flushing deferred deletes keeps findChild from
                // finding the old one on the next try.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            };
            // Editing is tried three ways: typing on the current cell, F2, and a double click on
            // the cell.
            grid->setCurrentCell(1, 1);
            typ();
            QTest::keyClick(grid, Qt::Key_F2);
            typ();
            const QPoint midden = grid->visualItemRect(grid->item(1, 1)).center();
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, midden);
            typ();
            QCOMPARE(celTekst(grid, 1, 1), voor);
        }
    }

    // One dialog, made on first use without an owner and kept; OK gives 1, Cancel and Escape give 2.
    void theSpeakerDialog() {
        Editor e;
        open(e);
        QList<Getoond> getoond;
        beantwoord(e, getoond, 2);
        // The first use creates the dialog.
        e->btSpkNieuwClick();
        TformSpeakers* d = e->formSpeakers.get();
        QVERIFY(d && !d->parent());
        e->sgSprekersCellClick(0, 0);
        // A later edit reuses the same dialog object rather than making a new one.
        QCOMPARE(e->formSpeakers.get(), d);

        // Gender is a fixed choice of three entries; the role combo accepts typed text.
        QCOMPARE(d->cbSpkGender->count(), 3);
        QVERIFY(!d->cbSpkGender->isEditable());
        QVERIFY(d->cbSpkRole->isEditable());
        QCOMPARE(d->cbSpkRole->itemText(1), QStringLiteral("Interviewer"));
        d->btOk->click();
        QCOMPARE(d->result(), 1);
        d->btCancel->click();
        QCOMPARE(d->result(), 2);
        // Clearing the result first shows the 2 after Escape comes from Escape, not from the
        // earlier Cancel.
        d->setResult(0);
        QTest::keyClick(d, Qt::Key_Escape);
        QCOMPARE(d->result(), 2);
    }
};

// QTEST_MAIN makes the application and runs each private slot; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(mainVelmoraSpeakersTest)
#include "mainVelmora_speakers_test.moc"

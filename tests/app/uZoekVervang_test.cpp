/*
 * Table-driven check of the find-and-replace dialog. For each way of closing it, the test checks
 * the result code, the doen flag and the search and replace texts the dialog leaves in its fields.
 */
#include "uZoekVervang.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class uZoekVervangTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buttonsSetTheFields_data() {
        QTest::addColumn<QString>("knop"); // "" = closed without a button
        QTest::addColumn<int>("resultaat");
        QTest::addColumn<bool>("doen");
        QTest::addColumn<QString>("zoek");
        QTest::addColumn<QString>("vervang");
        // Ok gives result 1 and doen true, and trims whitespace and tabs from both ends while
        // keeping inner blanks.
        QTest::newRow("Ok trims") << "btOk" << 1 << true << "foo"
                                  << "bar baz";
        // Cancel gives result 2 and empties both texts.
        QTest::newRow("Cancel empties") << "btCancel" << 2 << false << ""
                                        << "";
        // Closing with reject() gives result 0, and the texts are empty as with Cancel.
        QTest::newRow("closed") << "" << 0 << false << ""
                                << "";
    }
    void buttonsSetTheFields() {
        QFETCH(QString, knop);
        TformZoekVervang dialoog(nullptr);
        dialoog.edZoek->setText(QStringLiteral(" foo\t"));
        dialoog.edVervang->setText(QStringLiteral("  bar baz "));
        if (knop.isEmpty())
            dialoog.reject();
        else
            dialoog.findChild<QPushButton*>(knop)->click();
        QTEST(dialoog.result(), "resultaat");
        QTEST(dialoog.doen, "doen");
        QTEST(dialoog.sZoek, "zoek");
        QTEST(dialoog.sVervang, "vervang");
    }
};

QTEST_MAIN(uZoekVervangTest)
#include "uZoekVervang_test.moc"

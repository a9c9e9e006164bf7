#include "mainVelmora.h"

#include <QtTest>

class mainVelmoraTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensWithItsTitle() {
        TformVelmora form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QStringLiteral("Correction of the Whisper-results"));
    }
};

QTEST_MAIN(mainVelmoraTest)
#include "mainVelmora_test.moc"

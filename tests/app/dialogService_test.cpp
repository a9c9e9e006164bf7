/*
 * Tests `nameFilters`, which turns "label|patterns" pairs into Qt name filters, and
 * `QtDialogService::askYesNo` on a real modal question box.
 */
#include "dialogService.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <gtest/gtest.h>

TEST(dialogService, FilterPairsBecomeNameFilters) {
    // Patterns separated by ";" are joined with single spaces, and a space after a ";" is dropped.
    EXPECT_EQ(nameFilters(QStringLiteral("CTM-file|*.ctm;*.spk|Audio-file|*.wav; *.mp3|All files|*.*")),
              QStringList({QStringLiteral("CTM-file (*.ctm *.spk)"),
                           QStringLiteral("Audio-file (*.wav *.mp3)"), QStringLiteral("All files (*.*)")}));
    EXPECT_EQ(nameFilters(QString()), QStringList());
    // A trailing label with no patterns after it is left out.
    EXPECT_EQ(nameFilters(QStringLiteral("Odd|*.x|Dangling")), QStringList({QStringLiteral("Odd (*.x)")}));
}

// The real question box: Enter presses the default button the question asks for.
TEST(dialogService, EnterAnswersTheDefaultButton) {
    int argc = 1;
    char naam[] = "dialogService_test";
    char* argv[] = {naam, nullptr};
    QApplication app(argc, argv);
    QtDialogService dialogs(nullptr);
    for (const auto& [standard, ja] :
         {std::pair{DefaultButton::Yes, true}, std::pair{DefaultButton::No, false}}) {
        // `askYesNo` blocks, so the key press is queued first; it fires once the box's event loop
        // runs and sends Return to the active modal box.
        QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return); });
        EXPECT_EQ(dialogs.askYesNo(QStringLiteral("Close without saving?"), standard), ja);
    }
}

#include "mainVelmora.h"

#include "defTekst.h"
#include "editorTestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

// The window on the screen it starts on: ctest runs this on offscreen screens of 1280 x 720 and
// 1920 x 1080, scripts/screenshot on a virtual X display of each size (and keeps a picture of it).
namespace {

constexpr std::int64_t perMs = 10000;

// `w` lies wholly inside `scherm`, in screen coordinates.
bool binnen(const QWidget* w, const QRect& scherm) {
    return scherm.contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
}

QString rechthoek(const QRect& r) {
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

} // namespace

class mainVelmoraLayoutTest : public QObject {
    Q_OBJECT
    QTemporaryDir basis;
    QString home; // a long path: the start folder and the settings path show it

    // Why the window or a part of it that must show lies (partly) off the screen; empty when none does.
    static QString buitenScherm(const Editor& e, const QRect& scherm) {
        QTest::qWait(50); // the layout settles
        if (!scherm.contains(e->frameGeometry()))
            return QStringLiteral("window ") + rechthoek(e->frameGeometry()) + QStringLiteral(" on ") +
                   rechthoek(scherm);
        for (const QWidget* w : std::initializer_list<const QWidget*>{e->paFooter, e->pbVoortgang, e->tcData})
            if (!w->isVisible() || !binnen(w, scherm)) return w->objectName();
        return QString();
    }

private Q_SLOTS:
    void initTestCase() {
        home = basis.path();
        for (int i = 0; i < 4; ++i)
            home += QStringLiteral("/a folder with a name as long as some users give the folders they make");
        QVERIFY(QDir().mkpath(home));
        qputenv("HOME", home.toUtf8());
    }

    void windowFitsTheScreen() {
        const QRect scherm = QGuiApplication::primaryScreen()->availableGeometry();
        if (scherm.width() < 1280 || scherm.height() < 720)
            QSKIP(qPrintable(QStringLiteral("the layout is made for screens from 1280 x 720 on, not ") +
                             rechthoek(scherm)));
        Editor e;
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e.form.get()));
        QCOMPARE(buitenScherm(e, scherm), QString());

        // The long start folder keeps the settings tab on the screen and is shown whole in its tool tip.
        e->tcData->setCurrentWidget(e->tiSettings);
        QCOMPARE(buitenScherm(e, scherm), QString());
        QCOMPARE(e->laStartDirectory->text(), home + u'/');
        const QPoint midden = e->laStartDirectory->rect().center();
        QHelpEvent tip(QEvent::ToolTip, midden, e->laStartDirectory->mapToGlobal(midden));
        QCoreApplication::sendEvent(e->laStartDirectory, &tip);
        QTRY_COMPARE(QToolTip::text(), home + u'/');
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        e->tcData->setCurrentWidget(e->tiMemo);

        // The recognition and transcription memos share their room equally, also after expert mode was off.
        for (bool wissel : {false, true}) {
            if (wissel) {
                e->cbExpertmode->setChecked(false);
                e->cbExpertmode->setChecked(true);
                QTest::qWait(50);
            }
            QVERIFY(e->meHerkenning->isVisible());
            QVERIFY2(qAbs(e->meHerkenning->height() - e->meTranscriptie->height()) <= 1,
                     qPrintable(QStringLiteral("%1 and %2 px high")
                                    .arg(e->meHerkenning->height())
                                    .arg(e->meTranscriptie->height())));
        }

        // A document with a large video beside it: the video panel grows with the screen, the playback
        // bar shows, and everything stays on the screen.
        const QString xml = schrijfGesprek(home + QStringLiteral("/talk.xml"), eenvoudigeTurns(3));
        const QString mp4 = home + QStringLiteral("/talk.mp4");
        tekst::writeFile(mp4, QByteArray());
        e.player->media.insert(mp4, {60000 * perMs, QSizeF(1920, 1080)});
        e.open(xml);
        e.dialogs->openAnswers << mp4;
        e->miOpenVideofile->trigger();
        e->tcData->setCurrentWidget(e->tiMemo);
        QVERIFY(e->videoGeladen);
        QCOMPARE(buitenScherm(e, scherm), QString());
        QVERIFY2(e->paAudio->isVisible() && binnen(e->paAudio, scherm),
                 qPrintable(rechthoek(QRect(e->paAudio->mapToGlobal(QPoint(0, 0)), e->paAudio->size()))));
        QVERIFY(e->paRight->minimumWidth() >= scherm.width() * 3 / 10); // about a third of the screen

        if (const QString foto = qEnvironmentVariable("VELMORA_SCREENSHOT"); !foto.isEmpty())
            QVERIFY(e->screen()->grabWindow(0).save(foto));
    }
};

QTEST_MAIN(mainVelmoraLayoutTest)
#include "mainVelmora_layout_test.moc"

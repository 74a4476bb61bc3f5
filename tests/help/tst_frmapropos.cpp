/*
 * Checks the about box frmApropos: its fixed layout, the ways it closes, its inert notice, its web
 * link and a repeated request. Most checks run through pendantLaBoite, which queues a zero-delay
 * timer that fires inside AfficheAPropos's modal wait, finds the box as the active modal widget
 * and runs the given checks on it. The link test starts the real web page program through
 * PageWebEssai::programmeReel, inspects it through ProgrammeModal::enCours and ends it by closing
 * its write channel. PageWebEssai::oublie is called at that test's end.
 */
#include "help/reglagesaide.h"
#include "help/ui/apropos.h"
#include "help/ui/frmapropos.h"
#include "help/ui/lienetiquette.h"
#include "help/ui/pageweb.h"
#include "platform/ui/affichage.h"
#include "platform/ui/programmemodal.h"
#include "../support/pagewebessai.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using Affichage::pixels;

namespace {

// Runs `f` on the about box once it is shown modally, then waits for AfficheAPropos to return.
bool pendantLaBoite(const std::function<void(frmApropos *)> &f)
{
    // Stays false if the timer finds no frmApropos in front, so a box that never appears fails the
    // caller's QVERIFY.
    bool vue = false;
    QTimer::singleShot(0, [&] {
        auto *boite = qobject_cast<frmApropos *>(QApplication::activeModalWidget());
        if (!boite)
            return;
        vue = true;
        QVERIFY(QTest::qWaitForWindowActive(boite));
        f(boite);
    });
    AfficheAPropos(nullptr);
    // True only when the box was seen and no modal widget is left once AfficheAPropos has
    // returned.
    return vue && !QApplication::activeModalWidget();
}

} // namespace

class TestFrmApropos : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Affichage::prepareApplication(); }
    void boite();
    void fermeture_data();
    void fermeture();
    void noticeSansEffet();
    void lienOuvreLeSiteAChaqueFois();
    void dejaVisible();
    void capture();
};

void TestFrmApropos::boite()
{
    frmApropos b;
    QCOMPARE(b.size(), QSize(pixels(6660), pixels(2790)));
    // Equal minimum and maximum sizes mean the box cannot be resized.
    QCOMPARE(b.minimumSize(), b.maximumSize());
    QVERIFY(!(b.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(b.lblCopyright0()->text(), QString::fromUtf8(ReglagesAide::Notice));
    QVERIFY(b.lblCopyright0()->font().bold() && b.lblCopyright0()->font().italic());
    QCOMPARE(b.lblCopyright1()->text(), QString::fromUtf8(ReglagesAide::AdresseWeb));
    QCOMPARE(b.lblCopyright1()->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(b.cmdAproposAnnuler()->text(), QStringLiteral("Fermer"));
    QVERIFY(b.cmdAproposAnnuler()->isDefault());
    // mapTo gives the button's top-left corner in the box's own coordinates, compared in pixels
    // converted from twips.
    QCOMPARE(b.cmdAproposAnnuler()->mapTo(&b, QPoint(0, 0)), QPoint(pixels(5620), pixels(2300)));
}

void TestFrmApropos::fermeture_data()
{
    // Any non-zero value is a Qt::Key sent to the box itself.
    QTest::addColumn<int>("touche"); // 0: a click on "Fermer"
    QTest::newRow("Fermer") << 0;
    QTest::newRow("Entree") << int(Qt::Key_Return);
    QTest::newRow("Echap") << int(Qt::Key_Escape);
}

// Opened as the menus open it: its caption, then Enter, Esc and "Fermer" all close it.
void TestFrmApropos::fermeture()
{
    QFETCH(int, touche);
    QString titre;
    QVERIFY(pendantLaBoite([&](frmApropos *b) {
        titre = b->windowTitle();
        if (touche)
            QTest::keyClick(b, Qt::Key(touche));
        else
            QTest::mouseClick(b->cmdAproposAnnuler(), Qt::LeftButton);
    }));
    // The caption is copied while the box is open and compared only after it has closed.
    QCOMPARE(titre, QStringLiteral("Quabrelis Version 1.4"));
}

void TestFrmApropos::noticeSansEffet()
{
    QVERIFY(pendantLaBoite([](frmApropos *b) {
        QTest::mouseClick(b->lblCopyright0(), Qt::LeftButton);
        // The box is still the active modal widget after the click, so the notice label opened
        // nothing.
        QCOMPARE(QApplication::activeModalWidget(), b);
        b->cmdAproposAnnuler()->click();
    }));
}

// The link opens the web page window over the box, which waits; each opening starts its program
// anew, which asks for the page; closing it comes back to the box.
void TestFrmApropos::lienOuvreLeSiteAChaqueFois()
{
    PageWebEssai::programmeReel();
    QList<QStringList> demandees;
    QList<qint64> processus;
    QVERIFY(pendantLaBoite([&](frmApropos *b) {
        for (int i = 0; i < 2; ++i) {
            // Queued before the click, because the click waits until the web page program ends;
            // this timer fires inside that wait.
            QTimer::singleShot(0, [&] {
                QTRY_VERIFY(ProgrammeModal::enCours());
                QCOMPARE(QApplication::activeModalWidget(), b);
                demandees << ProgrammeModal::enCours()->arguments();
                processus << ProgrammeModal::enCours()->processId();
                // Closing the program's input ends it, which lets the click return.
                ProgrammeModal::enCours()->closeWriteChannel();
            });
            QTest::mouseClick(b->lblCopyright1(), Qt::LeftButton);
            QVERIFY(!ProgrammeModal::enCours());
            QCOMPARE(QApplication::activeModalWidget(), b);
        }
        b->cmdAproposAnnuler()->click();
    }));
    const QStringList site(QString::fromUtf8(ReglagesAide::AdresseWeb));
    QCOMPARE(demandees, QList<QStringList>({site, site}));
    QCOMPARE(processus.size(), 2);
    // Distinct process IDs show that each click started a new program.
    QVERIFY(processus[0] != processus[1]);
    PageWebEssai::oublie();
}

// Asked again while it is shown, the box only gets its caption back.
void TestFrmApropos::dejaVisible()
{
    QVERIFY(pendantLaBoite([](frmApropos *b) {
        b->setWindowTitle(QStringLiteral("autre"));
        // This nested call returns while the box stays the active modal widget, and the caption is
        // set again.
        AfficheAPropos(nullptr);
        QCOMPARE(QApplication::activeModalWidget(), b);
        QCOMPARE(b->windowTitle(), QStringLiteral("Quabrelis Version 1.4"));
        b->cmdAproposAnnuler()->click();
    }));
}

void TestFrmApropos::capture()
{
    const QString dossier = qEnvironmentVariable("QUABRELIS_CAPTURES");
    if (dossier.isEmpty())
        QSKIP("QUABRELIS_CAPTURES names no folder");
    frmApropos b;
    // Shown directly rather than through AfficheAPropos, so the caption is set here by hand.
    b.setWindowTitle(frmApropos::titre());
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    b.grab().save(QDir(dossier).filePath(QStringLiteral("apropos.png")));
}

QTEST_MAIN(TestFrmApropos)
#include "tst_frmapropos.moc"

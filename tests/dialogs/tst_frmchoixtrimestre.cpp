/*
 * Tests frmChoixTrimestre, a frameless modal window with four bold buttons that stand for the
 * three terms and a cancel. The static choisit returns 1, 2 or 3 for the terms and 0 for cancel.
 * choisit blocks in the dialog's modal loop, so the tests that call it act on the window from a
 * zero-delay timer, which fires once that loop runs and finds the dialog through
 * activeModalWidget.
 */
#include "dialogs/ui/frmchoixtrimestre.h"
#include "platform/ui/affichage.h"

#include <QApplication>

#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestFrmChoixTrimestre : public QObject
{
    Q_OBJECT
private slots:
    // The application setup runs before any widget is built.
    void initTestCase() { Affichage::prepareApplication(); }
    void fenetre();
    void choix_data();
    void choix();
    void echapNeFermePas();
    void entreeSurLeBouton_data();
    void entreeSurLeBouton();
};

void TestFrmChoixTrimestre::fenetre()
{
    frmChoixTrimestre f;
    QVERIFY(f.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(f.isModal());
    // The size and button places are given in layout units that Affichage converts to pixels, so
    // the expected values go through the same conversion.
    QCOMPARE(f.size(), QSize(Affichage::pixels(3495), Affichage::pixels(3495)));
    const QStringList textes{"Premier trimestre", "Deuxième trimestre", "Troisième trimestre", "Annuler"};
    const QList<QPoint> places{{500, 120}, {500, 1080}, {500, 2040}, {480, 2880}};
    for (int i = 0; i < 4; ++i) {
        QPushButton *b = f.cmdChoixtrimestre(i);
        QCOMPARE(b->objectName(), QStringLiteral("cmdChoixtrimestre%1").arg(i));
        QCOMPARE(b->text(), textes[i]);
        // Each button is 2295 × 495 units. The cancel button sits 20 units further left than the
        // others.
        QCOMPARE(b->geometry(), Affichage::rectangle(places[i].x(), places[i].y(), 2295, 495));
        QVERIFY(b->font().bold());
    }
}

void TestFrmChoixTrimestre::choix_data()
{
    QTest::addColumn<int>("bouton");
    QTest::addColumn<int>("trimestre");
    QTest::newRow("premier") << 0 << 1;
    QTest::newRow("deuxieme") << 1 << 2;
    QTest::newRow("troisieme") << 2 << 3;
    QTest::newRow("annuler") << 3 << 0;
}

void TestFrmChoixTrimestre::choix()
{
    QFETCH(int, bouton);
    QFETCH(int, trimestre);
    QTimer::singleShot(0, [bouton] {
        auto *f = qobject_cast<frmChoixTrimestre *>(QApplication::activeModalWidget());
        QVERIFY(f);
        QTest::mouseClick(f->cmdChoixtrimestre(bouton), Qt::LeftButton);
    });
    // Button index i gives term i + 1, and the cancel button gives 0.
    QCOMPARE(frmChoixTrimestre::choisit(), trimestre);
    // When choisit returns, the dialog has closed and no modal window is left.
    QVERIFY(!QApplication::activeModalWidget());
}

// The buttons are the only way out.
void TestFrmChoixTrimestre::echapNeFermePas()
{
    frmChoixTrimestre f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Escape leaves the window open, and only a button closes it.
    QTest::keyClick(&f, Qt::Key_Escape);
    QVERIFY(f.isVisible());
    QTest::mouseClick(f.cmdChoixtrimestre(1), Qt::LeftButton);
    QVERIFY(!f.isVisible());
    // The dialog's result is the term number itself.
    QCOMPARE(f.result(), 2);
}

void TestFrmChoixTrimestre::entreeSurLeBouton_data()
{
    QTest::addColumn<int>("touche");
    QTest::newRow("Entrée") << int(Qt::Key_Return);
    QTest::newRow("pavé numérique") << int(Qt::Key_Enter);
}

// Enter presses the button that has the focus, as Space does.
void TestFrmChoixTrimestre::entreeSurLeBouton()
{
    QFETCH(int, touche);
    QTimer::singleShot(0, [touche] {
        auto *f = qobject_cast<frmChoixTrimestre *>(QApplication::activeModalWidget());
        // Without a modal window, the lambda does nothing.
        if (!f)
            return;
        f->cmdChoixtrimestre(1)->setFocus();
        // Keypad Enter carries the keypad modifier, as a real keyboard sends it.
        QTest::keyClick(f->cmdChoixtrimestre(1), Qt::Key(touche), touche == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // If the key did not close the dialog, done(-1) ends it, so the comparison fails instead
        // of waiting for ever.
        if (f->isVisible())
            f->done(-1);
    });
    QCOMPARE(frmChoixTrimestre::choisit(), 2);
}

QTEST_MAIN(TestFrmChoixTrimestre)
#include "tst_frmchoixtrimestre.moc"

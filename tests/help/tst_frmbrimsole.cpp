#include "help/reglagesaide.h"
#include "help/ui/frmbrimsole.h"
#include "platform/ui/affichage.h"
#include "platform/ui/navigateurweb.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <memory>

using Affichage::pixels;

class TestFrmBrimsole : public QObject
{
    Q_OBJECT
private slots:
    void fenetre();
    void taille_data();
    void taille();
    void sansReseau();
    void ouvertureModale();
};

// Its caption and menu, the browser in the corner of the client area, the program's page asked for.
void TestFrmBrimsole::fenetre()
{
    frmBrimsole f;
    QCOMPARE(f.windowTitle(), QStringLiteral("Morvadelkin - Brimsole"));
    const QList<QAction *> menus = f.barreMenus()->actions();
    QCOMPARE(menus.size(), 1);
    QCOMPARE(menus[0]->text(), QStringLiteral("&Fichier"));
    QCOMPARE(menus[0]->menu()->actions().size(), 1);
    QCOMPARE(menus[0]->menu()->actions()[0]->text(), QStringLiteral("&Fermer"));
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.size(), QSize(pixels(9270), pixels(5250) + f.barreMenus()->height()));
    QCOMPARE(f.WebBrowser1()->mapTo(&f, QPoint(0, 0)), QPoint(0, f.barreMenus()->height()));
    QCOMPARE(f.WebBrowser1()->adresseDemandee(), QUrl(QString::fromUtf8(ReglagesAide::AdresseWeb)));
    QCOMPARE(f.WebBrowser1()->navigations(), 1);
}

void TestFrmBrimsole::taille_data()
{
    QTest::addColumn<QSize>("fenetre"); // pixels, frame included
    QTest::addColumn<QSize>("navigateur"); // twips
    QTest::newRow("ordinaire") << QSize(600, 400) << QSize(600 * 15 - 100, 400 * 15 - 660);
    QTest::newRow("plus basse que la marge") << QSize(300, 40) << QSize(300 * 15 - 100, 0);
}

// The browser follows the window: W − 100 by H − 660 twips, never below nothing.
void TestFrmBrimsole::taille()
{
    QFETCH(QSize, fenetre);
    QFETCH(QSize, navigateur);
    frmBrimsole f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.resize(fenetre - (f.frameGeometry().size() - f.size()));
    QTRY_COMPARE(f.frameGeometry().size(), fenetre);
    QCOMPARE(f.WebBrowser1()->size(), QSize(pixels(navigateur.width()), pixels(navigateur.height())));
}

// Without a network the window opens at once and the browser shows its own error page; the window
// stays usable and closes cleanly.
void TestFrmBrimsole::sansReseau()
{
    // A port nobody listens on: refused at once, whatever the machine's network.
    QTcpServer serveur;
    QVERIFY(serveur.listen(QHostAddress::LocalHost));
    const quint16 port = serveur.serverPort();
    serveur.close();

    // Gone before the browser's profile, even when a check fails.
    auto f = std::make_unique<frmBrimsole>(QStringLiteral("http://127.0.0.1:%1/").arg(port), nullptr);
    QSignalSpy fin(f->WebBrowser1(), &NavigateurWeb::chargementTermine);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    QVERIFY(fin.wait(60000) || fin.size() == 1);
    QCOMPARE(fin.first().first().toBool(), false);

    QString texte;
    bool lu = false;
    f->WebBrowser1()->vue()->page()->toPlainText([&](const QString &t) {
        texte = t;
        lu = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(lu, 30000);
    QVERIFY2(!texte.trimmed().isEmpty(), "the browser shows an error page");

    f->barreMenus()->findChild<QAction *>(QStringLiteral("mnuFermer"))->trigger();
    QVERIFY(!f->isVisible());
}

// Shown modally: the caller waits until "&Fermer".
void TestFrmBrimsole::ouvertureModale()
{
    bool vue = false;
    QTimer::singleShot(0, [&] {
        auto *f = qobject_cast<frmBrimsole *>(QApplication::activeModalWidget());
        QVERIFY(f);
        vue = true;
        f->barreMenus()->findChild<QAction *>(QStringLiteral("mnuFermer"))->trigger();
    });
    frmBrimsole::AfficheModal(nullptr);
    QVERIFY(vue);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestFrmBrimsole)
#include "tst_frmbrimsole.moc"

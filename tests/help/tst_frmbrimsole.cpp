#include "help/reglagesaide.h"
#include "help/ui/frmbrimsole.h"
#include "help/ui/pageweb.h"
#include "platform/dialoguesscriptes.h"
#include "platform/ui/affichage.h"
#include "platform/ui/navigateurweb.h"
#include "platform/ui/programmemodal.h"
#include "../support/pagewebessai.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <memory>

using Affichage::pixels;

namespace {

// An address nobody answers: refused at once, whatever the machine's network.
QString adresseSansReponse()
{
    QTcpServer serveur;
    if (!serveur.listen(QHostAddress::LocalHost))
        return {};
    return QStringLiteral("http://127.0.0.1:%1/").arg(serveur.serverPort());
}

QString liensDe(const QString &programme)
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {programme});
    if (!ldd.waitForFinished(60000))
        return {};
    return QString::fromLocal8Bit(ldd.readAllStandardOutput());
}

} // namespace

class TestFrmBrimsole : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Affichage::prepareApplication(); }
    void init();
    void cleanup();
    void fenetre();
    void taille_data();
    void taille();
    void sansReseau();
    void programmeSansMoteurWeb();
    void ouvertureModale();
    void fenetreImpossible_data();
    void fenetreImpossible();
    void fenetreQuiNeVientPas_data();
    void fenetreQuiNeVientPas();

private:
    DialoguesScriptes m_script;
};

void TestFrmBrimsole::init()
{
    m_script.efface();
    Plateforme::installeDialogues(&m_script);
    PageWebEssai::programmeReel();
}

void TestFrmBrimsole::cleanup()
{
    Plateforme::installeDialogues(nullptr);
    PageWebEssai::oublie();
}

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
// stays usable: its right-click menu speaks French, and Esc closes it with the focus in the page.
void TestFrmBrimsole::sansReseau()
{
    const QString adresse = adresseSansReponse();
    QVERIFY(!adresse.isEmpty());
    // Gone before the browser's profile, even when a check fails.
    auto f = std::make_unique<frmBrimsole>(adresse, nullptr);
    QSignalSpy fin(f->WebBrowser1(), &NavigateurWeb::chargementTermine);
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get(), PageWebEssai::Delai));
    QVERIFY(fin.wait(PageWebEssai::Delai) || fin.size() == 1);
    QCOMPARE(fin.first().first().toBool(), false);

    QString texte;
    bool lu = false;
    f->WebBrowser1()->vue()->page()->toPlainText([&](const QString &t) {
        texte = t;
        lu = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(lu, PageWebEssai::Attente);
    QVERIFY2(!texte.trimmed().isEmpty(), "the browser shows an error page");

    // A right click in the page, as the engine reports it.
    QWebEngineView *vue = f->WebBrowser1()->vue();
    vue->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() && vue->isAncestorOf(QApplication::focusWidget()),
                             PageWebEssai::Attente);
    QWidget *page = QApplication::focusWidget();
    QTest::mouseClick(page, Qt::RightButton, {}, page->rect().center());
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMenu *>(QApplication::activePopupWidget()), PageWebEssai::Attente);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QStringList entrees;
    for (QAction *a : menu->actions())
        entrees << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (grisé)"));
    QCOMPARE(entrees, QStringList({QStringLiteral("Page &précédente (grisé)"), QStringLiteral("Page &suivante (grisé)"),
                                   QStringLiteral("&Actualiser")}));
    menu->close();
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activePopupWidget(), PageWebEssai::Attente);

    vue->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() && vue->isAncestorOf(QApplication::focusWidget()),
                             PageWebEssai::Attente);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!f->isVisible(), PageWebEssai::Attente);
}

// The main program leaves the browser engine to the web page window's program.
void TestFrmBrimsole::programmeSansMoteurWeb()
{
    const QString programme = liensDe(QStringLiteral(QUABRELIS_EXE));
    QVERIFY(programme.contains(QStringLiteral("libQt6Widgets")));
    QVERIFY2(!programme.contains(QStringLiteral("WebEngine")), qPrintable(programme));
    QVERIFY(liensDe(QStringLiteral(QUABRELIS_WEB_EXE)).contains(QStringLiteral("libQt6WebEngineCore")));
}

// The window's program is started with the program's address alone; until it ends, the caller's
// windows take no click, key or shortcut, a window opened meanwhile does, and afterwards the
// caller's do again.
void TestFrmBrimsole::ouvertureModale()
{
    QDialog appelant;
    auto *bouton = new QPushButton(QStringLiteral("Fermer"), &appelant);
    int clics = 0;
    connect(bouton, &QPushButton::clicked, [&] { ++clics; });
    int raccourcis = 0;
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+S")), &appelant), &QShortcut::activated,
            [&] { ++raccourcis; });
    appelant.show();
    QVERIFY(QTest::qWaitForWindowActive(&appelant));

    bool vu = false;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(ProgrammeModal::enCours());
        QProcess *p = ProgrammeModal::enCours();
        QCOMPARE(p->program(), QStringLiteral(QUABRELIS_WEB_EXE));
        QCOMPARE(p->arguments(), QStringList(QString::fromUtf8(ReglagesAide::AdresseWeb)));
        QTest::mouseClick(bouton, Qt::LeftButton);
        QTest::keyClick(&appelant, Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(&appelant, Qt::Key_Escape);
        QCOMPARE(clics, 0);
        QCOMPARE(raccourcis, 0);
        QVERIFY(appelant.isVisible());
        // A window opened meanwhile (a question at a logout) is above it and answers.
        QDialog question;
        auto *oui = new QPushButton(QStringLiteral("Oui"), &question);
        connect(oui, &QPushButton::clicked, &question, &QDialog::accept);
        QTimer::singleShot(0, oui, [oui] { QTest::mouseClick(oui, Qt::LeftButton); });
        QCOMPARE(question.exec(), int(QDialog::Accepted));
        QTest::mouseClick(bouton, Qt::LeftButton);
        QCOMPARE(clics, 0);
        // Still there a moment later: it is the window, waiting to be closed.
        QVERIFY(!p->waitForFinished(500));
        vu = true;
        // As the main program does when it quits: the window closes and its program ends.
        p->closeWriteChannel();
    });
    PageWeb::AfficheModal();
    QVERIFY(vu);
    QVERIFY(!ProgrammeModal::enCours());
    QCOMPARE(m_script.appels().size(), 0);

    appelant.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&appelant));
    QTest::mouseClick(bouton, Qt::LeftButton);
    QTest::keyClick(&appelant, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(clics, 1);
    QCOMPARE(raccourcis, 1);
}

void TestFrmBrimsole::fenetreImpossible_data()
{
    QTest::addColumn<QString>("programme");
    QTest::addColumn<QString>("message");
    QTest::newRow("introuvable") << QStringLiteral("absent/quabrelis-web")
                                 << QStringLiteral("La page web ne peut pas être affichée : le programme %1 est "
                                                   "introuvable ou ne peut pas démarrer.");
    QTest::newRow("non exécutable") << QStringLiteral("quabrelis-web")
                                    << QStringLiteral("La page web ne peut pas être affichée : le programme %1 est "
                                                      "introuvable ou ne peut pas démarrer.");
    QTest::newRow("en erreur") << QStringLiteral("/bin/false")
                               << QStringLiteral("La fenêtre de la page web s'est fermée sur une erreur.");
}

// A window that cannot be shown says so, and the caller goes on.
void TestFrmBrimsole::fenetreImpossible()
{
    QFETCH(QString, programme);
    QFETCH(QString, message);
    QTemporaryDir dossier;
    if (!programme.startsWith(u'/')) {
        programme = dossier.filePath(programme);
        QFile texte(programme);
        if (!programme.contains(QStringLiteral("absent")))
            QVERIFY(texte.open(QIODevice::WriteOnly)); // a file, not a program
    }
    PageWeb::fixeProgramme(programme);
    PageWeb::AfficheModal();
    QVERIFY(!ProgrammeModal::enCours());
    QCOMPARE(m_script.textes(), QStringList(message.contains(u'%') ? message.arg(programme) : message));
    QCOMPARE(m_script.appels().first().icone, int(Dialogues::Exclamation));
}

void TestFrmBrimsole::fenetreQuiNeVientPas_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::newRow("bloque") << QByteArray("exec sleep 600\n");
    QTest::newRow("sourd a SIGTERM") << QByteArray("trap '' TERM\nexec sleep 600\n");
}

// A window program that never shows its window is ended after the wait, with a message, and the
// caller's windows answer again.
void TestFrmBrimsole::fenetreQuiNeVientPas()
{
    QFETCH(QByteArray, script);
    QTemporaryDir dossier;
    const QString programme = dossier.filePath(QStringLiteral("quabrelis-web"));
    QFile fichier(programme);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write("#!/bin/sh\n" + script);
    fichier.close();
    QVERIFY(fichier.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    PageWeb::fixeProgramme(programme);
    PageWeb::fixeDelaiFenetre(1000);

    QDialog appelant;
    auto *bouton = new QPushButton(QStringLiteral("Fermer"), &appelant);
    int clics = 0;
    connect(bouton, &QPushButton::clicked, [&] { ++clics; });
    appelant.show();
    QVERIFY(QTest::qWaitForWindowActive(&appelant));

    // Were the wait endless, the check ends it rather than hang.
    QTimer secours;
    secours.setSingleShot(true);
    connect(&secours, &QTimer::timeout, [] {
        if (QProcess *p = ProgrammeModal::enCours())
            p->kill();
    });
    secours.start(PageWebEssai::Delai);
    QElapsedTimer duree;
    duree.start();
    PageWeb::AfficheModal();
    QVERIFY(duree.elapsed() >= 950); // a coarse timer may fire 5 % early
    QVERIFY2(secours.isActive(), "ended by the check, not by the program");
    QVERIFY(!ProgrammeModal::enCours());
    QCOMPARE(m_script.textes(),
             QStringList(QStringLiteral("La page web ne peut pas être affichée : le programme %1 ne répond pas.")
                             .arg(programme)));
    QCOMPARE(m_script.appels().first().icone, int(Dialogues::Exclamation));

    appelant.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&appelant));
    QTest::mouseClick(bouton, Qt::LeftButton);
    QCOMPARE(clics, 1);
}

QTEST_MAIN(TestFrmBrimsole)
#include "tst_frmbrimsole.moc"

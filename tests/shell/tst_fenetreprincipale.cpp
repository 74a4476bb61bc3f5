#include "addressbook/carnet.h"
#include "addressbook/ui/frmagenda.h"
#include "classe/emplacementsclasse.h"
#include "classe/fichierclasse.h"
#include "classe/modquabrelis3.h"
#include "classe/msgrille.h"
#include "dialogs/ui/frmchoixtrimestre.h"
#include "dialogs/ui/frmelevepasnote.h"
#include "help/ui/frmaides.h"
#include "help/ui/frmapropos.h"
#include "help/ui/lienetiquette.h"
#include "help/pagesaide.h"
#include "help/ui/pageweb.h"
#include "platform/ui/affichage.h"
#include "platform/dialoguesscriptes.h"
#include "platform/ui/dialoguesqt.h"
#include "platform/ui/programmemodal.h"
#include "reports/calculbilan.h"
#include "reports/ui/frmbilans.h"
#include "sheet/feuillenotes.h"
#include "sheet/ui/frmnotes.h"
#include "shell/ui/finsursignal.h"
#include "shell/ui/frmpresentation.h"
#include "shell/ui/mdifrmquabrelis3.h"
#include "shell/vieclasse.h"
#include "../support/classetype.h"
#include "../support/fichiers.h"
#include "../support/pagewebessai.h"
#include "../support/serveurx.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <sys/ioctl.h>
#include <unistd.h>
#include <xcb/xcb.h>

using namespace modQuabrelis3;
using C = FeuilleNotes::Controle;
using Fenetre = mdifrmQuabrelis3;

namespace {

// Presses a button of the modal window that comes up next.
void repondModal(const QString &bouton)
{
    QTimer::singleShot(0, [bouton] {
        QWidget *modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        auto *b = modal->findChild<QPushButton *>(bouton);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
    });
}

// The web page window's program, run as tests/help runs it: under AddressSanitizer the browser
// engine's own faults are not counted, for that program alone (this one does not load the engine).
void programmeWeb()
{
    PageWebEssai::programmeReel();
    static const bool fait = [] {
        qputenv("ASAN_OPTIONS", "new_delete_type_mismatch=0:" + qgetenv("ASAN_OPTIONS") + ":detect_leaks=0");
        return true;
    }();
    Q_UNUSED(fait);
}

// The action of that name among these, or nullptr.
QAction *parNom(const QList<QAction *> &actions, const char *nom)
{
    for (QAction *a : actions)
        if (a->objectName() == QLatin1String(nom))
            return a;
    return nullptr;
}

QPoint centre(QWidget *w)
{
    return w->mapToGlobal(w->rect().center());
}

// The end of noteTapeePuisFin that is neither Fichier > Quitter (0) nor a signal: the main window's
// close box, clicked on the window manager's frame.
constexpr int CaseDeFermeture = -1;

// The close button of the window manager's frame around `w`: the last one of its title bar.
QPoint caseDeFermeture(QWidget *w)
{
    const QRect cadre = w->windowHandle()->frameGeometry();
    const int titre = w->windowHandle()->geometry().top() - cadre.top();
    return QPoint(cadre.right() - titre / 2, cadre.top() + titre / 2);
}

// The window that another program shows on the test's X server, found by its process, or 0.
quint32 fenetreDuProcessus(qint64 pid)
{
    QProcess recherche;
    ServeurX::lie(recherche);
    recherche.start(QStandardPaths::findExecutable(QStringLiteral("xdotool")),
                    {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid)});
    if (!recherche.waitForFinished(30000)) {
        recherche.kill();
        recherche.waitForFinished();
    }
    return recherche.readAllStandardOutput().split('\n').value(0).toUInt();
}

// A round trip with the program that owns an X window, through a connection of its own: a ping
// (_NET_WM_PING), which Qt answers once it has read every event the server sent it before.
class PingX
{
public:
    explicit PingX(quint32 fenetre)
        : m_x(xcb_connect(nullptr, nullptr))
        , m_fenetre(fenetre)
    {
        if (xcb_connection_has_error(m_x))
            return;
        m_protocoles = atome("WM_PROTOCOLS");
        m_ping = atome("_NET_WM_PING");
        // The answer goes to the root window.
        const quint32 masque = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_x, xcb_setup_roots_iterator(xcb_get_setup(m_x)).data->root, XCB_CW_EVENT_MASK, &masque);
        xcb_client_message_event_t ping{};
        ping.response_type = XCB_CLIENT_MESSAGE;
        ping.format = 32;
        ping.window = fenetre;
        ping.type = m_protocoles;
        ping.data.data32[0] = m_ping;
        ping.data.data32[1] = XCB_CURRENT_TIME;
        ping.data.data32[2] = fenetre;
        xcb_send_event(m_x, 0, fenetre, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&ping));
        xcb_flush(m_x);
    }
    PingX(const PingX &) = delete;
    PingX &operator=(const PingX &) = delete;
    ~PingX() { xcb_disconnect(m_x); }

    bool repondu()
    {
        while (xcb_generic_event_t *e = xcb_poll_for_event(m_x)) {
            const auto *m = reinterpret_cast<const xcb_client_message_event_t *>(e);
            if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE && m->type == m_protocoles && m->data.data32[0] == m_ping
                && m->data.data32[2] == m_fenetre)
                m_repondu = true;
            std::free(e);
        }
        return m_repondu;
    }

private:
    xcb_atom_t atome(const char *nom)
    {
        xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(m_x, xcb_intern_atom(m_x, 0, quint16(std::strlen(nom)), nom), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }

    xcb_connection_t *m_x;
    quint32 m_fenetre;
    xcb_atom_t m_protocoles = XCB_ATOM_NONE;
    xcb_atom_t m_ping = XCB_ATOM_NONE;
    bool m_repondu = false;
};

} // namespace

class TestFenetrePrincipale : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void boutons_data();
    void boutons();
    void menus_data();
    void menus();
    void bordureSousLePointeur_data();
    void bordureSousLePointeur();
    void enfonceEtRelache();
    void flecheImpression_data();
    void flecheImpression();
    void nouvelleClasseEtBoutonsDeTrimestre();
    void menusDeLaFeuille();
    void bilanApresUneNoteEnCours();
    void aideEtAPropos_data();
    void aideEtAPropos();
    void ouvrirAvecChoixDuTrimestre_data();
    void ouvrirAvecChoixDuTrimestre();
    void quitterSansRienDemander();
    void quitterAvecUneClasseOuverte();
    void fermetureDeLaFenetre_data();
    void fermetureDeLaFenetre();
    void signalCommeFermeture_data();
    void signalCommeFermeture();
    void finAvecLaPageWeb_data();
    void finAvecLaPageWeb();
    void signalApresUneNoteTapee_data();
    void signalApresUneNoteTapee();
    void uneQuestionALaFois_data();
    void uneQuestionALaFois();
    void signalSousUneBoiteGardee_data();
    void signalSousUneBoiteGardee();
    void signalPendantLEnregistrementDuCarnet_data();
    void signalPendantLEnregistrementDuCarnet();
    void signalSousUneBoiteSousX_data();
    void signalSousUneBoiteSousX();
    void signalSousUneBoiteCas_data();
    void signalSousUneBoiteCas();
    void quitterALaSourisSousX_data();
    void quitterALaSourisSousX();
    void quitterALaSourisCas();
    void caseDeFermetureSousX();
    void caseDeFermetureCas_data();
    void caseDeFermetureCas();
    void menusSousLaPageWebSousX_data();
    void menusSousLaPageWebSousX();
    void menusSousLaPageWebCas_data();
    void menusSousLaPageWebCas();
    void presentation_data();
    void presentation();

private:
    // Made by initTestCase: listing the rows (-datatags) ends the program without destroying this object.
    std::unique_ptr<QTemporaryDir> m_dossier;
    DialoguesScriptes m_script;
    Fenetre *m_fenetre = nullptr;
    int m_fins = 0;
    void fenetre();
    void noteTapeePuisFin(const QString &classe, int sortie, bool pageWeb, QByteArray &octets, QStringList &textes);
    void memeFinQueQuitter(int sortie, bool pageWeb);
    void pageWebALaSouris(const std::function<void(QProcess *)> &pendant);
};

void TestFenetrePrincipale::initTestCase()
{
    m_dossier = std::make_unique<QTemporaryDir>();
    // A hang-up that the launcher ignores (nohup) stays ignored: the handling is what is tested here.
    std::signal(SIGHUP, SIG_DFL);
}

void TestFenetrePrincipale::init()
{
    FixeDossierProgramme(m_dossier->path());
    m_script.efface();
    Plateforme::installeDialogues(&m_script);
    m_fins = 0;
}

void TestFenetrePrincipale::cleanup()
{
    OublieClasse();
    delete m_fenetre;
    m_fenetre = nullptr;
    Plateforme::installeDialogues(nullptr);
    PageWebEssai::oublie();
}

void TestFenetrePrincipale::fenetre()
{
    m_fenetre = new Fenetre;
    m_fenetre->finProgramme = [this] { ++m_fins; };
    m_fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fenetre, PageWebEssai::Attente));
}

void TestFenetrePrincipale::boutons_data()
{
    QTest::addColumn<int>("bouton");
    QTest::addColumn<int>("gauche");
    QTest::addColumn<QString>("bulle");
    QTest::addColumn<bool>("toujours");
    QTest::newRow("1") << 1 << 10 << "ouvrir une nouvelle classe" << true;
    QTest::newRow("2") << 2 << 385 << "Ouvrir une classe existante" << true;
    QTest::newRow("3") << 3 << 770 << "Enregistrer" << false;
    QTest::newRow("4") << 4 << 1170 << "Imprimer les notes" << false;
    QTest::newRow("12") << 12 << 1540 << "" << false;
    QTest::newRow("5") << 5 << 1995 << "Afficher/Masquer le bilan succint" << false;
    QTest::newRow("6") << 6 << 2370 << "Afficher un bilan plus complet" << false;
    QTest::newRow("13") << 13 << 2760 << "Informations concernant un élève" << false;
    QTest::newRow("7") << 7 << 3480 << "Afficher les résultats du premter trimestre" << false;
    QTest::newRow("8") << 8 << 3975 << "Afficher les résultats du second trimestre" << false;
    QTest::newRow("9") << 9 << 4470 << "Afficher les résultats du troisième trimestre" << false;
    QTest::newRow("10") << 10 << 5085 << "Arrondir les moyennes" << false;
    QTest::newRow("11") << 11 << 5640 << "Vérouiller la feuille de notes" << false;
}

// Each button at its place with its tooltip; 3 to 13 only while a class is open.
void TestFenetrePrincipale::boutons()
{
    QFETCH(int, bouton);
    QFETCH(int, gauche);
    QFETCH(QString, bulle);
    QFETCH(bool, toujours);
    fenetre();
    QWidget *b = m_fenetre->findChild<QWidget *>(QStringLiteral("pctBarreDeControle%1").arg(bouton));
    QVERIFY(b);
    QCOMPARE(b->geometry(), Affichage::rectangle(gauche, 40, bouton == 12 ? 145 : 375, 310));
    QCOMPARE(b->toolTip(), bulle);
    QCOMPARE(b->isVisible(), toujours);
    QWidget *barre = m_fenetre->pctBarreDeControle(0);
    QCOMPARE(barre->height(), Affichage::pixels(380));
    QCOMPARE(barre->width(), m_fenetre->width());

    QVERIFY(CommandeNouvelleClasse());
    QVERIFY(b->isVisible());
    QVERIFY(FermerClasse());
    QCOMPARE(b->isVisible(), toujours);
    for (int jamais : {14, 15})
        QVERIFY(!m_fenetre->pctBarreDeControle(jamais)->isVisible());
}

void TestFenetrePrincipale::menus_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("visible");
    QTest::newRow("fichier") << "mnuFichier" << "&Fichier" << true;
    QTest::newRow("nouvelle") << "mnuNouvelleClasse" << "&Nouvelle Classe" << true;
    QTest::newRow("ouvrir") << "mnuOuvrir" << "&Ouvrir" << true;
    QTest::newRow("quitter") << "mnuQuitter" << "&Quitter" << true;
    QTest::newRow("notes") << "mnumdiNotes" << "&Notes" << true;
    QTest::newRow("convertir") << "mnumdiConvertir" << "Convertir" << true;
    QTest::newRow("complement") << "mnumdiComplement" << "Complément" << true;
    QTest::newRow("carnet") << "mnumdiCarnetAdresse" << "Carnet d'adresses" << true;
    QTest::newRow("aides") << "mnumdiAides" << "&?" << true;
    QTest::newRow("aide") << "mnumdiAide" << "Aide" << true;
    QTest::newRow("apropos") << "mnumdiApropos" << "A propos" << true;
    QTest::newRow("dumeme") << "mnumdiDumeme" << "&Du même auteur" << false;
    QTest::newRow("separation") << "mnumdisepaation1" << "" << false;
    QTest::newRow("notesImprimees") << "mnuImprimerLesNotes" << "Les Notes" << true;
    QTest::newRow("appreciations") << "mnuImprimerLesAppreciations" << "Les appréciations" << true;
    QTest::newRow("liste") << "mnuImprimerListeEleves" << "La liste des élèves" << true;
    QTest::newRow("annuler") << "mnuImprimerAnnuler" << "Annuler" << true;
}

void TestFenetrePrincipale::menus()
{
    QFETCH(QString, nom);
    QFETCH(QString, texte);
    QFETCH(bool, visible);
    fenetre();
    auto *a = m_fenetre->findChild<QAction *>(nom);
    QVERIFY(a);
    QCOMPARE(a->text(), texte);
    QCOMPARE(a->isVisible(), visible);
    // The print pop-up belongs to the arrow only, never to the menu bar.
    QVERIFY(!m_fenetre->menuBar()->actions().contains(m_fenetre->mnuBarreImprimer()->menuAction()));
}

void TestFenetrePrincipale::bordureSousLePointeur_data()
{
    QTest::addColumn<int>("sous");        // the button under the pointer, 0 the bare toolbar
    QTest::addColumn<bool>("classe");     // a class open
    QTest::addColumn<QList<int>>("bordes"); // the buttons that show their lines
    QTest::newRow("ouvrir") << 2 << false << QList<int>{2};
    QTest::newRow("barre") << 0 << true << QList<int>{};
    QTest::newRow("imprimer") << 4 << true << QList<int>{4, 12};
    QTest::newRow("fleche") << 12 << true << QList<int>{4, 12};
    QTest::newRow("eleve") << 13 << true << QList<int>{13};
    QTest::newRow("bouton cache") << 5 << false << QList<int>{};
}

void TestFenetrePrincipale::bordureSousLePointeur()
{
    QFETCH(int, sous);
    QFETCH(bool, classe);
    QFETCH(QList<int>, bordes);
    fenetre();
    if (classe)
        QVERIFY(CommandeNouvelleClasse());
    QWidget *barre = m_fenetre->pctBarreDeControle(0);
    QWidget *cible = m_fenetre->pctBarreDeControle(sous);
    QCursor::setPos(sous ? centre(cible) : barre->mapToGlobal(QPoint(barre->width() - 5, 10)));
    // Whatever was shown before, every tick sets every line.
    m_fenetre->tmrBoutonTimer();
    for (int b = 1; b <= 13; ++b)
        for (int c = Fenetre::Gauche; c <= Fenetre::Bas; ++c)
            QCOMPARE(m_fenetre->lnBarre(Fenetre::indexLigne(b, Fenetre::Cote(c))).visible, bordes.contains(b));

    // The pointer leaves: the next tick hides them.
    QCursor::setPos(m_fenetre->mapToGlobal(QPoint(m_fenetre->width() / 2, m_fenetre->height() / 2)));
    m_fenetre->tmrBoutonTimer();
    for (int i = 0; i < 60; ++i)
        QVERIFY(!m_fenetre->lnBarre(i).visible);
}

// Pressed: dark top-left; released: raised, light grey where it was white at start.
void TestFenetrePrincipale::enfonceEtRelache()
{
    fenetre();
    QVERIFY(CommandeNouvelleClasse());
    QWidget *b5 = m_fenetre->pctBarreDeControle(5);
    auto couleurs = [this](int b) {
        QList<quint32> r;
        for (int c = Fenetre::Gauche; c <= Fenetre::Bas; ++c)
            r << m_fenetre->lnBarre(Fenetre::indexLigne(b, Fenetre::Cote(c))).couleur;
        return r;
    };
    QCOMPARE(couleurs(5), (QList<quint32>{0xFFFFFF, 0xFFFFFF, 0x808080, 0x808080}));
    QCOMPARE(m_fenetre->lnBarre(17).trait, QLine(0, 0, 360, 0)); // button 5's top line

    QCursor::setPos(centre(b5));
    QTest::mousePress(b5, Qt::LeftButton);
    m_fenetre->tmrBoutonTimer();
    QCOMPARE(couleurs(5), (QList<quint32>{0x808080, 0x808080, 0xE0E0E0, 0xE0E0E0}));
    QVERIFY(m_fenetre->lnBarre(16).visible);
    const QImage enfonce = b5->grab().toImage();
    QCOMPARE(enfonce.pixelColor(0, 5), QColor(0x80, 0x80, 0x80));
    QCOMPARE(enfonce.pixelColor(Affichage::pixels(360), 5), QColor(0xE0, 0xE0, 0xE0));

    const bool bilanAvant = Feuille()->bilanVisible();
    QTest::mouseRelease(b5, Qt::LeftButton);
    QCOMPARE(couleurs(5), (QList<quint32>{0xE0E0E0, 0xE0E0E0, 0x808080, 0x808080}));
    QCOMPARE(Feuille()->bilanVisible(), !bilanAvant); // the click shows or hides the summary
    QCOMPARE(couleurs(6), (QList<quint32>{0xFFFFFF, 0xFFFFFF, 0x808080, 0x808080}));

    // The arrow's right line stands inside its narrow button.
    QCOMPARE(m_fenetre->lnBarre(Fenetre::indexLigne(12, Fenetre::Droite)).trait, QLine(140, 0, 140, 340));
}

void TestFenetrePrincipale::flecheImpression_data()
{
    QTest::addColumn<Qt::MouseButton>("souris");
    QTest::newRow("gauche") << Qt::LeftButton;
    QTest::newRow("droite") << Qt::RightButton;
}

// Either mouse button released on the arrow opens the print pop-up under it, over the sheet.
void TestFenetrePrincipale::flecheImpression()
{
    QFETCH(Qt::MouseButton, souris);
    fenetre();
    QVERIFY(CommandeNouvelleClasse());
    QMenu *popup = m_fenetre->mnuBarreImprimer();
    QVERIFY(!popup->isVisible());
    QTest::mouseClick(m_fenetre->pctBarreDeControle(12), souris);
    QTRY_VERIFY(popup->isVisible());
    const QPoint attendu = m_fenetre->fenetreFeuille()->mapToGlobal(QPoint(Affichage::pixels(1500), Affichage::pixels(-20)));
    QVERIFY((popup->pos() - attendu).manhattanLength() <= 2);
    popup->findChild<QAction *>(QStringLiteral("mnuImprimerAnnuler"))->trigger();
    popup->close();
    QVERIFY(Feuille());
    QVERIFY(m_script.appels().isEmpty());
}

void TestFenetrePrincipale::nouvelleClasseEtBoutonsDeTrimestre()
{
    fenetre();
    QTest::mouseClick(m_fenetre->pctBarreDeControle(1), Qt::LeftButton);
    QVERIFY(Feuille());
    QWidget *feuille = m_fenetre->fenetreFeuille();
    QVERIFY(feuille);
    QVERIFY(feuille->isVisible());
    QCOMPARE(feuille->windowTitle(), FeuilleNotes::TitreSansFichier);
    QCOMPARE(TrimestreCourant, qint16(1));
    QVERIFY(!m_script.occupe());

    // The term already shown: nothing at all.
    Feuille()->saisit(C::NomEleve, 0, QStringLiteral("Dupont"));
    QVERIFY(FeuilleModifiee);
    QTest::mouseClick(m_fenetre->pctBarreDeControle(7), Qt::LeftButton);
    QVERIFY(m_script.appels().isEmpty());

    // Another term: the save prompt first; "Annuler" keeps the term.
    QTest::mouseClick(m_fenetre->pctBarreDeControle(9), Qt::LeftButton);
    QCOMPARE(m_script.appels().size(), 1);
    QCOMPARE(m_script.appels()[0].titre, QStringLiteral("Quabrelis-(Feuille de notes)"));
    QCOMPARE(TrimestreCourant, qint16(1));
    QVERIFY(!m_script.occupe());

    m_script.repond(Dialogues::Non);
    QTest::mouseClick(m_fenetre->pctBarreDeControle(8), Qt::LeftButton);
    QCOMPARE(TrimestreCourant, qint16(2));
    QVERIFY(!m_script.occupe());

    // A new class from the menu, with the first one modified: "Annuler" keeps it.
    Feuille()->saisit(C::NomEleve, 1, QStringLiteral("Martin"));
    m_fenetre->menuBar()->findChild<QAction *>(QStringLiteral("mnuNouvelleClasse"))->trigger();
    QVERIFY(!Feuille()->texte(C::NomEleve, 1).isEmpty());
    QCOMPARE(m_fenetre->fenetreFeuille(), feuille);
    m_script.repond(Dialogues::Non);
    m_fenetre->menuBar()->findChild<QAction *>(QStringLiteral("mnuNouvelleClasse"))->trigger();
    QVERIFY(Feuille()->texte(C::NomEleve, 1).isEmpty());
    QVERIFY(!FeuilleModifiee);
    // One sheet window at a time: the old one is gone.
    QTRY_COMPARE(m_fenetre->findChildren<QWidget *>(QStringLiteral("frmNotes")).size(), 1);
}

// While the sheet is the active child its menus stand in the bar; the class closed, the main window's again.
void TestFenetrePrincipale::menusDeLaFeuille()
{
    fenetre();
    auto nomsDesMenus = [this] {
        QStringList noms;
        for (QAction *a : m_fenetre->menuBar()->actions())
            noms << a->objectName();
        return noms;
    };
    const QStringList propres{"mnuFichier", "mnumdiNotes", "mnumdiComplement", "mnumdiAides"};
    QCOMPARE(nomsDesMenus(), propres);
    QVERIFY(CommandeNouvelleClasse());
    auto *feuille = qobject_cast<frmNotes *>(m_fenetre->fenetreFeuille());
    QVERIFY(feuille);
    QCOMPARE(m_fenetre->menuBar()->actions(), feuille->barreMenus()->actions());
    QVERIFY(!m_fenetre->menuBar()->actions().contains(m_fenetre->menuBar()->findChild<QMenu *>(QStringLiteral("mnuFichier"))->menuAction()));
    QVERIFY(FermerClasse());
    QCOMPARE(nomsDesMenus(), propres);
    QVERIFY(m_fenetre->menuBar()->findChild<QAction *>(QStringLiteral("mnuQuitter"))->isVisible());
}

// A mark typed and not yet left: the report takes it everywhere, averages and statistics included.
void TestFenetrePrincipale::bilanApresUneNoteEnCours()
{
    fenetre();
    QVERIFY(CommandeNouvelleClasse());
    auto *feuille = qobject_cast<frmNotes *>(m_fenetre->fenetreFeuille());
    QVERIFY(feuille);
    auto *note = qobject_cast<QLineEdit *>(feuille->controle(C::Notes, 0));
    note->setFocus();
    QTRY_VERIFY(note->hasFocus());
    QTest::keyClicks(note, "12");
    m_script.repond(QStringLiteral("20")); // the maximum, asked when the mark is processed
    QStringList lu;
    QTimer::singleShot(0, [&lu] {
        auto *bilans = qobject_cast<frmBilans *>(QApplication::activeModalWidget());
        QVERIFY(bilans);
        for (int s : {1, 4})
            for (int r : {0, 5})
                lu << bilans->LblBilanComplet(Bilans::cellule(s, r))->text();
        bilans->reject();
    });
    QTest::mouseClick(m_fenetre->pctBarreDeControle(6), Qt::LeftButton);
    QCOMPARE(lu, (QStringList{"12,00", "1", "12,00", "1"}));
    QCOMPARE(feuille->controle(C::MoyenneTrimestre1, 0)->property("text").toString(), QStringLiteral("12,0"));
    QCOMPARE(Feuille()->focus(), (FeuilleNotes::Position{C::Notes, 0}));

    // A mark its box refuses: the message, the focus kept, no report on a figure the sheet refused.
    QCOMPARE(note->text(), QStringLiteral("12,00"));
    note->selectAll();
    QTest::keyClicks(note, "25");
    m_script.efface();
    QTest::mouseClick(m_fenetre->pctBarreDeControle(6), Qt::LeftButton);
    QCOMPARE(m_script.appels().size(), 1);
    QVERIFY(m_script.appels()[0].texte.contains(QStringLiteral("supérieur à 20")));
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(Feuille()->focus(), (FeuilleNotes::Position{C::Notes, 0}));
    QCOMPARE(note->text(), QStringLiteral("25"));
}

void TestFenetrePrincipale::aideEtAPropos_data()
{
    QTest::addColumn<bool>("classe"); // the sheet's "&?" menu stands in the bar while a class is open
    QTest::addColumn<QString>("aide");
    QTest::addColumn<QString>("apropos");
    QTest::newRow("fenetre principale") << false << "mnumdiAide" << "mnumdiApropos";
    QTest::newRow("feuille") << true << "mnuAide" << "mnuApropos";
}

// "Aide" shows the help window, modeless, with the pointer back; "A propos" the about box, modal.
void TestFenetrePrincipale::aideEtAPropos()
{
    QFETCH(bool, classe);
    QFETCH(QString, aide);
    QFETCH(QString, apropos);
    fenetre();
    if (classe)
        QVERIFY(CommandeNouvelleClasse());
    auto action = [this](const QString &nom) {
        for (QAction *menu : m_fenetre->menuBar()->actions())
            if (menu->menu())
                for (QAction *a : menu->menu()->actions())
                    if (a->objectName() == nom)
                        return a;
        return static_cast<QAction *>(nullptr);
    };
    QVERIFY(action(aide) && action(apropos));

    action(aide)->trigger();
    QPointer<frmAides> aides = frmAides::instance();
    QVERIFY(aides);
    QVERIFY(aides->isVisible());
    QCOMPARE(aides->window()->parentWidget(), m_fenetre);
    QVERIFY(!m_script.occupe());

    QString titre;
    QTimer::singleShot(0, [&titre] {
        auto *boite = qobject_cast<frmApropos *>(QApplication::activeModalWidget());
        QVERIFY(boite);
        titre = boite->windowTitle();
        boite->cmdAproposAnnuler()->click();
    });
    action(apropos)->trigger();
    QCOMPARE(titre, QStringLiteral("Quabrelis Version 1.4"));
    QVERIFY(!QApplication::activeModalWidget());
    delete aides;
}

void TestFenetrePrincipale::ouvrirAvecChoixDuTrimestre_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<int>("trimestre"); // 0: nothing opens
    QTest::newRow("premier") << "cmdChoixtrimestre0" << 1;
    QTest::newRow("troisieme") << "cmdChoixtrimestre2" << 3;
    QTest::newRow("annuler") << "cmdChoixtrimestre3" << 0;
}

void TestFenetrePrincipale::ouvrirAvecChoixDuTrimestre()
{
    QFETCH(QString, bouton);
    QFETCH(int, trimestre);
    fenetre();
    const QString chemin = DossierClasses() + QStringLiteral("/6A");
    QFile::remove(chemin + QStringLiteral(".not")); // left by the row before
    QVERIFY(CommandeNouvelleClasse());
    m_script.repond(chemin);
    QVERIFY(EnregistrerClasse());
    QVERIFY(FermerClasse());
    m_script.efface();

    // No class open: no prompt, the open dialog at once, in the classes folder.
    m_script.repond(chemin + QStringLiteral(".not"));
    repondModal(bouton);
    QTest::mouseClick(m_fenetre->pctBarreDeControle(2), Qt::LeftButton);
    QCOMPARE(m_script.appels().size(), 1);
    QCOMPARE(m_script.appels()[0].genre, DialoguesScriptes::Genre::Ouvrir);
    QCOMPARE(m_script.appels()[0].dossier, DossierClasses());
    QCOMPARE(TrimestreCourant, qint16(trimestre));
    QCOMPARE(Feuille() != nullptr, trimestre != 0);
    QCOMPARE(m_fenetre->fenetreFeuille() != nullptr, trimestre != 0);
    QCOMPARE(m_fenetre->pctBarreDeControle(3)->isVisible(), trimestre != 0);
    QVERIFY(!m_script.occupe());
    if (trimestre)
        QCOMPARE(m_fenetre->fenetreFeuille()->windowTitle(), QStringLiteral("6A.not"));
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

// "&Quitter" ends at once: no prompt, even with unsaved changes.
void TestFenetrePrincipale::quitterSansRienDemander()
{
    fenetre();
    QVERIFY(CommandeNouvelleClasse());
    Feuille()->saisit(C::NomEleve, 0, QStringLiteral("Dupont"));
    m_fenetre->menuBar()->findChild<QAction *>(QStringLiteral("mnuQuitter"))->trigger();
    QCOMPARE(m_fins, 1);
    QVERIFY(m_script.appels().isEmpty());
}

// "Quitter" of the sheet's menu, as typed, with a modified class: the question, then the end. The
// window goes as at the program's end, shown and with its class open, and nothing breaks.
void TestFenetrePrincipale::quitterAvecUneClasseOuverte()
{
    fenetre();
    QVERIFY(CommandeNouvelleClasse());
    Feuille()->saisit(C::NomEleve, 0, QStringLiteral("Dupont"));
    m_script.repond(Dialogues::Non);
    QTest::keyClick(m_fenetre, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("mnuFichier"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Q);
    QTRY_COMPARE(m_fins, 1);
    QCOMPARE(m_script.textes(), QStringList(QuestionEnregistrer));
    QVERIFY(Feuille());
    QVERIFY(m_fenetre->isVisible());
    delete m_fenetre;
    m_fenetre = nullptr;
}

void TestFenetrePrincipale::fermetureDeLaFenetre_data()
{
    QTest::addColumn<bool>("classe");
    QTest::addColumn<bool>("modifiee");
    QTest::addColumn<int>("reponse");
    QTest::addColumn<bool>("fermee");
    QTest::addColumn<int>("questions");
    QTest::newRow("sans classe") << false << false << 0 << true << 0;
    QTest::newRow("classe intacte") << true << false << 0 << true << 0;
    QTest::newRow("annuler") << true << true << int(Dialogues::Annuler) << false << 1;
    QTest::newRow("non") << true << true << int(Dialogues::Non) << true << 1;
}

// Closing the main window: the sheet's quit prompt decides; without a class nothing is asked.
void TestFenetrePrincipale::fermetureDeLaFenetre()
{
    QFETCH(bool, classe);
    QFETCH(bool, modifiee);
    QFETCH(int, reponse);
    QFETCH(bool, fermee);
    QFETCH(int, questions);
    fenetre();
    if (classe)
        QVERIFY(CommandeNouvelleClasse());
    if (modifiee)
        Feuille()->saisit(C::NomEleve, 0, QStringLiteral("Dupont"));
    if (reponse)
        m_script.repond(reponse);
    QCOMPARE(m_fenetre->close(), fermee);
    QCOMPARE(m_fenetre->isVisible(), !fermee);
    QCOMPARE(m_script.appels().size(), questions);
    QCOMPARE(m_fins, classe && fermee ? 1 : 0);
    if (questions)
        QCOMPARE(m_script.appels()[0].texte, QuestionEnregistrer);
}

void TestFenetrePrincipale::signalCommeFermeture_data()
{
    // The signals of the first request, answered "Annuler", and of the second, answered "Non".
    QTest::addColumn<QList<int>>("premiers");
    QTest::addColumn<QList<int>>("seconds");
    QTest::newRow("SIGTERM puis SIGINT") << QList<int>{SIGTERM} << QList<int>{SIGINT};
    QTest::newRow("SIGHUP") << QList<int>{SIGHUP} << QList<int>{SIGHUP};
    QTest::newRow("SIGTERM et SIGHUP d'un coup") << QList<int>{SIGTERM, SIGHUP} << QList<int>{SIGTERM, SIGHUP};
}

// SIGTERM, SIGINT and SIGHUP close the main window as its close box does: a modified class is asked
// about, once for signals that come together, "Annuler" keeps the program running, "Non" ends it.
void TestFenetrePrincipale::signalCommeFermeture()
{
    QFETCH(QList<int>, premiers);
    QFETCH(QList<int>, seconds);
    FinSurSignal::installe();
    fenetre();
    int fins = 0;
    FinSurSignal::relie(m_fenetre, [&fins] { ++fins; });
    QVERIFY(CommandeNouvelleClasse());
    Feuille()->saisit(C::NomEleve, 0, QStringLiteral("Dupont"));

    m_script.repond(Dialogues::Annuler);
    for (int signal : premiers)
        QCOMPARE(::raise(signal), 0);
    QTRY_COMPARE(m_script.appels().size(), 1);
    QCOMPARE(m_script.appels()[0].texte, QuestionEnregistrer);
    QCoreApplication::processEvents();
    QVERIFY(m_fenetre->isVisible());
    QCOMPARE(fins, 0);
    QCOMPARE(m_fins, 0);
    QCOMPARE(Feuille()->texte(C::NomEleve, 0), QStringLiteral("Dupont"));

    m_script.repond(Dialogues::Non);
    for (int signal : seconds)
        QCOMPARE(::raise(signal), 0);
    QTRY_COMPARE(fins, 1);
    QCoreApplication::processEvents();
    QCOMPARE(fins, 1);
    QCOMPARE(m_script.appels().size(), 2);
    QVERIFY(!m_fenetre->isVisible());
}

void TestFenetrePrincipale::finAvecLaPageWeb_data()
{
    QTest::addColumn<QString>("demande");
    QTest::addColumn<int>("reponse");
    QTest::newRow("SIGTERM") << "SIGTERM" << int(Dialogues::Non);
    QTest::newRow("SIGINT") << "SIGINT" << int(Dialogues::Non);
    QTest::newRow("SIGHUP") << "SIGHUP" << int(Dialogues::Non);
    QTest::newRow("SIGTERM puis SIGHUP") << "SIGTERM+SIGHUP" << int(Dialogues::Non);
    QTest::newRow("SIGHUP, annuler") << "SIGHUP" << int(Dialogues::Annuler);
    QTest::newRow("case de fermeture") << "fermeture" << int(Dialogues::Non);
    QTest::newRow("case de fermeture, annuler") << "fermeture" << int(Dialogues::Annuler);
    QTest::newRow("Quitter") << "Quitter" << int(Dialogues::Non);
    QTest::newRow("Quitter, annuler") << "Quitter" << int(Dialogues::Annuler);
    QTest::newRow("Quitter par le menu") << "menu" << int(Dialogues::Non);
}

// The web page window open over a modified class: a signal, the main window's close box or the
// sheet's "Quitter" (its menu opens with the mouse, nothing else in it can be chosen) end that
// window's program, then ask about the class; "Non" ends the program, "Annuler" keeps the class and
// gives the main window back. Nothing else is said.
void TestFenetrePrincipale::finAvecLaPageWeb()
{
    QFETCH(QString, demande);
    QFETCH(int, reponse);
    FinSurSignal::installe();
    fenetre();
    int finsSurSignal = 0;
    FinSurSignal::relie(m_fenetre, [&finsSurSignal] { ++finsSurSignal; });
    QVERIFY(CommandeNouvelleClasse());
    Feuille()->saisit(C::NomEleve, 0, QStringLiteral("Dupont"));
    programmeWeb();

    bool vu = false;
    QTimer::singleShot(0, [&] {
        // Whatever fails here, the window's program does not outlive the check.
        const auto arret = qScopeGuard([] {
            if (QProcess *p = ProgrammeModal::enCours())
                p->kill();
        });
        QTRY_VERIFY_WITH_TIMEOUT(ProgrammeModal::enCours(), ServeurX::Attente);
        QProcess *p = ProgrammeModal::enCours();
        QSignalSpy montree(p, &QProcess::readyReadStandardOutput);
        QVERIFY(montree.wait(PageWebEssai::Delai));
        QCOMPARE(p->state(), QProcess::Running);

        m_script.repond(reponse);
        if (demande.startsWith(QLatin1String("SIG"))) {
            const QHash<QString, int> signaux{{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
            for (const QString &nom : demande.split(u'+'))
                QCOMPARE(::raise(signaux.value(nom)), 0);
        } else if (demande == QLatin1String("fermeture")) {
            // On this platform a window's close goes the way of its close box.
            QCOMPARE(m_fenetre->close(), reponse == Dialogues::Non);
        } else {
            // The sheet's "Quitter", in its "Fichier" menu on the main window's bar.
            QMenuBar *barre = m_fenetre->menuBar();
            QAction *titre = parNom(barre->actions(), "mnuFichier");
            QVERIFY(titre && titre->menu());
            QMenu *fichier = titre->menu();
            QAction *quitter = parNom(fichier->actions(), "mnuQuitter");
            QVERIFY(quitter);
            if (demande == QLatin1String("menu")) {
                // With the mouse, as a teacher would: "Fermer" is dropped, "Quitter" goes through.
                QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(titre).center());
                QTRY_VERIFY_WITH_TIMEOUT(fichier->isVisible(), PageWebEssai::Attente);
                QTest::mouseClick(fichier, Qt::LeftButton, {},
                                  fichier->actionGeometry(parNom(fichier->actions(), "mnuFermer")).center());
                QVERIFY(fichier->isVisible());
                QCOMPARE(p->state(), QProcess::Running);
                QTest::mouseClick(fichier, Qt::LeftButton, {}, fichier->actionGeometry(quitter).center());
            } else {
                quitter->trigger();
            }
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_script.appels().size(), 1, PageWebEssai::Attente);
        QCOMPARE(m_script.appels()[0].texte, QuestionEnregistrer);
        QTRY_COMPARE_WITH_TIMEOUT(p->state(), QProcess::NotRunning, PageWebEssai::Attente);
        QTRY_COMPARE_WITH_TIMEOUT(m_fins, reponse == Dialogues::Non ? 1 : 0, PageWebEssai::Attente);
        vu = true;
    });
    PageWeb::AfficheModal();
    QVERIFY(vu);
    QVERIFY(!ProgrammeModal::enCours());
    QCOMPARE(m_script.appels().size(), 1);
    if (demande.startsWith(QLatin1String("SIG")))
        QCOMPARE(finsSurSignal, reponse == Dialogues::Non ? 1 : 0);
    if (reponse == Dialogues::Non)
        return;
    // Kept: the class and its change, and a main window that answers again.
    QVERIFY(m_fenetre->isVisible());
    QVERIFY(FeuilleModifiee);
    QCOMPARE(Feuille()->texte(C::NomEleve, 0), QStringLiteral("Dupont"));
    const bool bilan = Feuille()->bilanVisible();
    QTest::mouseClick(m_fenetre->pctBarreDeControle(5), Qt::LeftButton);
    QCOMPARE(Feuille()->bilanVisible(), !bilan);
}

// The 50-pupil class opened in term 1, a mark typed by keys in the second row with the caret left
// in its box, then the end: Fichier > Quitter as typed (0), that signal, or the close box (on the
// test's own X server, where the keys and the clicks are real), with the web page window up or not;
// "Oui" to the question. What the file holds then, and the mark and term average
// the sheet showed.
void TestFenetrePrincipale::noteTapeePuisFin(const QString &classe, int sortie, bool pageWeb, QByteArray &octets,
                                             QStringList &textes)
{
    m_fins = 0;
    fenetre(); // it makes the classes folder
    const auto fin = qScopeGuard([this] {
        OublieClasse();
        delete m_fenetre;
        m_fenetre = nullptr;
        m_script.efface();
    });
    const QString chemin = DossierClasses() + QStringLiteral("/3emeB.not");
    QFile::remove(chemin);
    QVERIFY(QFile::copy(classe, chemin));
    int finsSurSignal = 0;
    FinSurSignal::relie(m_fenetre, [&finsSurSignal] { ++finsSurSignal; });
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre));
    m_script.repond(chemin);
    repondModal(QStringLiteral("cmdChoixtrimestre0"));
    QVERIFY(CommandeOuvrir());
    auto *feuille = qobject_cast<frmNotes *>(m_fenetre->fenetreFeuille());
    QVERIFY(feuille);
    // Offscreen, nothing gives the activation back once the term chooser is gone.
    m_fenetre->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre));
    QTRY_VERIFY_WITH_TIMEOUT(feuille->isVisible() && !Feuille()->premiereActivation(), ServeurX::Attente);
    QVERIFY(!FeuilleModifiee);
    QCOMPARE(m_fenetre->menuBar()->actions(), feuille->barreMenus()->actions());
    m_script.efface();

    auto *note = qobject_cast<QLineEdit *>(feuille->controle(C::Notes, 1));
    const bool sousX = ServeurX::dansLeCas();
    if (sousX) {
        QVERIFY(EntreeX::clique(centre(note)));
        QTRY_VERIFY_WITH_TIMEOUT(note->hasFocus(), ServeurX::Attente);
        QVERIFY(EntreeX::touches({QStringLiteral("ctrl+a"), QStringLiteral("1"), QStringLiteral("5")}));
    } else {
        QTest::mouseClick(note, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(note->hasFocus(), ServeurX::Attente);
        QTest::keyClick(note, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(note, QStringLiteral("15"));
    }
    QCOMPARE(note->text(), QStringLiteral("15"));
    QVERIFY(note->hasFocus());
    QVERIFY(FeuilleModifiee);

    m_script.repond(Dialogues::Oui);
    // The close box, on the window manager's frame, or the signal as `kill -HUP` from outside.
    const auto finit = [&] {
        if (sortie == CaseDeFermeture) {
            QVERIFY(sousX);
            QVERIFY(EntreeX::clique(caseDeFermeture(m_fenetre)));
        } else {
            QCOMPARE(::kill(::getpid(), sortie), 0);
        }
    };
    if (pageWeb) {
        programmeWeb();
        QTimer::singleShot(0, [&] {
            const auto arret = qScopeGuard([] {
                if (QProcess *p = ProgrammeModal::enCours())
                    p->kill();
            });
            QTRY_VERIFY_WITH_TIMEOUT(ProgrammeModal::enCours(), PageWebEssai::Attente);
            QProcess *p = ProgrammeModal::enCours();
            QSignalSpy montree(p, &QProcess::readyReadStandardOutput);
            QVERIFY(montree.wait(PageWebEssai::Delai));
            // Off the main window's title bar, as a teacher would move it to reach the close box.
            if (sortie == CaseDeFermeture)
                QVERIFY(EntreeX::deplaceFenetre(QStringLiteral("Morvadelkin - Brimsole"),
                                                QPoint(0, m_fenetre->windowHandle()->frameGeometry().bottom() + 20)));
            finit();
            QTRY_COMPARE_WITH_TIMEOUT(m_fins, 1, PageWebEssai::Attente);
            // The web page window was ended by the end, not by this check, which only waits for it to
            // be reaped: on a busy machine its engine may take seconds to go once told.
            QTRY_COMPARE_WITH_TIMEOUT(p->state(), QProcess::NotRunning, PageWebEssai::Attente);
        });
        PageWeb::AfficheModal();
    } else if (sortie) {
        finit();
    } else if (sousX) {
        QVERIFY(EntreeX::touche(QStringLiteral("alt+f")));
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMenu *>(QApplication::activePopupWidget()), ServeurX::Attente);
        QVERIFY(EntreeX::touche(QStringLiteral("q")));
    } else {
        QTest::keyClick(m_fenetre, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMenu *>(QApplication::activePopupWidget()), ServeurX::Attente);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Q);
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_fins, 1, ServeurX::Attente);
    QCOMPARE(m_script.textes(), QStringList(QuestionEnregistrer));
    if (sortie > 0)
        QCOMPARE(finsSurSignal, 1);
    textes = QStringList{note->text(), feuille->controle(C::MoyenneTrimestre1, 1)->property("text").toString()};
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::ReadOnly));
    octets = f.readAll();
}

void TestFenetrePrincipale::signalApresUneNoteTapee_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("pageWeb");
    QTest::newRow("SIGHUP") << SIGHUP << false;
    QTest::newRow("SIGTERM") << SIGTERM << false;
    QTest::newRow("SIGHUP, page web ouverte") << SIGHUP << true;
}

// A signal that comes while the caret is still in a mark just typed ends as Fichier > Quitter does:
// the mark formatted, its pupil's average and the statistics recomputed, so that "Oui" writes the
// same bytes by either way, the web page window up or not. In the first row the end's own re-check of
// the first mark box would hide the fault: the second row's box is typed in.
void TestFenetrePrincipale::signalApresUneNoteTapee()
{
    QFETCH(int, signal);
    QFETCH(bool, pageWeb);
    FinSurSignal::installe();
    memeFinQueQuitter(signal, pageWeb);
}

// A mark typed in the second row, then Fichier > Quitter, then the same with that end: "Oui" writes
// the same bytes, and the sheet showed the same mark and term average.
void TestFenetrePrincipale::memeFinQueQuitter(int sortie, bool pageWeb)
{
    DonneesFichierClasse d = classeComplete();
    d.verrous.fill(0); // nothing locked: the mark can be typed
    const QString classe = m_dossier->filePath(QStringLiteral("modele.not"));
    QVERIFY(FichierClasse::enregistre(classe, d));

    QByteArray parQuitter, parFin;
    QStringList vusParQuitter, vusParFin;
    noteTapeePuisFin(classe, 0, false, parQuitter, vusParQuitter);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(vusParQuitter.value(0), QStringLiteral("15,00"));
    noteTapeePuisFin(classe, sortie, pageWeb, parFin, vusParFin);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(vusParFin, vusParQuitter);
    qsizetype ecart = 0;
    while (ecart < std::min(parFin.size(), parQuitter.size()) && parFin[ecart] == parQuitter[ecart])
        ++ecart;
    QVERIFY2(parFin == parQuitter, qPrintable(QStringLiteral("%1 bytes against %2, first difference at byte %3")
                                                  .arg(parFin.size()).arg(parQuitter.size()).arg(ecart)));
}

void TestFenetrePrincipale::uneQuestionALaFois_data()
{
    QTest::addColumn<QString>("demande"); // what asks the first question; "carnet": no class, a book to save
    QTest::addColumn<int>("signal");      // what comes while it shows
    QTest::addColumn<QString>("reponse");
    QTest::newRow("Quitter puis SIGHUP, annuler") << "Quitter" << SIGHUP << "Annuler";
    QTest::newRow("Quitter puis SIGTERM, non") << "Quitter" << SIGTERM << "Non";
    QTest::newRow("SIGTERM puis SIGHUP, annuler") << "SIGTERM" << SIGHUP << "Annuler";
    QTest::newRow("case de fermeture puis SIGHUP, annuler") << "fermeture" << SIGHUP << "Annuler";
    QTest::newRow("case de fermeture puis SIGTERM, non") << "fermeture" << SIGTERM << "Non";
    QTest::newRow("carnet, Quitter puis SIGHUP, annuler") << "carnet Quitter" << SIGHUP << "Annuler";
    QTest::newRow("carnet, case de fermeture puis SIGHUP, annuler") << "carnet fermeture" << SIGHUP << "Annuler";
}

// A signal that comes while a question of the end shows changes nothing: no second question, and the
// teacher's answer decides. The questions are the real message boxes: the first one's own event loop
// is where the signal is handled. The first question comes from Fichier > Quitter as typed with a
// modified class, from a signal, from the main window's close box, or from its "Quitter" with an
// address book its file lacks.
void TestFenetrePrincipale::uneQuestionALaFois()
{
    QFETCH(QString, demande);
    QFETCH(int, signal);
    QFETCH(QString, reponse);
    using namespace modAgenda;
    const bool carnet = demande.startsWith(QLatin1String("carnet "));
    if (carnet)
        demande = demande.mid(7);
    FinSurSignal::installe();
    fenetre();
    int finsSurSignal = 0;
    FinSurSignal::relie(m_fenetre, [&finsSurSignal] { ++finsSurSignal; });
    auto *notificateur = m_fenetre->findChild<QSocketNotifier *>();
    QVERIFY(notificateur);
    const auto rendCarnet = qScopeGuard([] {
        QFile::setPermissions(FichierCorrespondants(), QFile::ReadOwner | QFile::WriteOwner);
        ReinitialiseCarnet();
    });
    if (carnet) {
        // A book that could not be written (its file made read-only) is asked about before the end.
        QVERIFY(CreeDossierCorrespondants());
        CarnetModifie = true;
        QVERIFY(EnregistreCorrespondants());
        QVERIFY(QFile::setPermissions(FichierCorrespondants(), QFile::ReadOwner));
        CarnetModifie = true;
        QVERIFY(!EnregistreCorrespondants());
        QVERIFY(CarnetNonEnregistre());
    } else {
        QVERIFY(CommandeNouvelleClasse());
        Feuille()->saisit(C::NomEleve, 0, QStringLiteral("Dupont"));
    }
    DialoguesQt boites(m_fenetre);
    Plateforme::installeDialogues(&boites);

    // Watches the message boxes from inside their loops: the signal once the first shows, then, the
    // signal handled, the answer. A second box is counted and cancelled so that the test goes on.
    QList<QPointer<QMessageBox>> vues;
    int ensemble = 0;
    bool signale = false, repondu = false;
    const auto enAttente = [notificateur] {
        int n = 0;
        return ::ioctl(int(notificateur->socket()), FIONREAD, &n) == 0 ? n : -1;
    };
    const auto bouton = [](QMessageBox *b, const QString &texte) {
        for (QAbstractButton *a : b->buttons())
            if (a->text() == texte)
                return a;
        return static_cast<QAbstractButton *>(nullptr);
    };
    QTimer garde;
    garde.setInterval(10);
    connect(&garde, &QTimer::timeout, this, [&] {
        QList<QMessageBox *> ouvertes;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *b = qobject_cast<QMessageBox *>(w); b && b->isVisible())
                ouvertes << b;
        for (QMessageBox *b : ouvertes)
            if (!vues.contains(b))
                vues << b;
        ensemble = std::max(ensemble, int(ouvertes.size()));
        if (ouvertes.size() > 1) {
            if (QAbstractButton *a = bouton(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()), "Annuler"))
                a->click();
        } else if (ouvertes.size() == 1 && !signale) {
            // Handled in this thread before raise returns: the socket then holds it until it is read.
            signale = true;
            ::raise(signal);
        } else if (ouvertes.size() == 1 && !repondu && enAttente() == 0) {
            if (QAbstractButton *a = bouton(ouvertes[0], reponse)) {
                repondu = true;
                a->click();
            }
        }
    });
    garde.start();

    if (demande == QLatin1String("Quitter") && !carnet) {
        QTest::keyClick(m_fenetre, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Q);
    } else if (demande == QLatin1String("SIGTERM")) {
        QCOMPARE(::raise(SIGTERM), 0);
    } else if (demande == QLatin1String("fermeture")) {
        // On this platform a window's close goes the way of its close box.
        QCOMPARE(m_fenetre->close(), reponse == QLatin1String("Non"));
    } else {
        QCOMPARE(demande, QStringLiteral("Quitter"));
        m_fenetre->menuBar()->findChild<QAction *>(QStringLiteral("mnuQuitter"))->trigger();
    }
    QTRY_VERIFY_WITH_TIMEOUT(repondu && !QApplication::activeModalWidget(), 60000);
    QCoreApplication::processEvents();
    garde.stop();
    Plateforme::installeDialogues(&m_script);

    QCOMPARE(vues.size(), 1);
    QCOMPARE(ensemble, 1);
    const bool fin = reponse == QLatin1String("Non");
    QCOMPARE(m_fins, fin ? 1 : 0);
    QCOMPARE(finsSurSignal, fin && demande.startsWith(QLatin1String("SIG")) ? 1 : 0);
    QCOMPARE(m_fenetre->isVisible(), !fin || demande == QLatin1String("Quitter"));
    if (fin)
        return;
    if (carnet) {
        QVERIFY(CarnetNonEnregistre());
    } else {
        QVERIFY(FeuilleModifiee);
        QCOMPARE(Feuille()->texte(C::NomEleve, 0), QStringLiteral("Dupont"));
    }
}

void TestFenetrePrincipale::signalSousUneBoiteGardee_data()
{
    QTest::addColumn<bool>("parDone"); // closed by done(), or by hide()
    QTest::newRow("done") << true;
    QTest::newRow("hide") << false;
}

// A box of ours closed and kept, not deleted: the signal that waited for it goes on once it is hidden.
void TestFenetrePrincipale::signalSousUneBoiteGardee()
{
    QFETCH(bool, parDone);
    FinSurSignal::installe();
    fenetre();
    QEventLoop boucle; // the program's own, which waits for events once the box is gone
    int finsSurSignal = 0;
    FinSurSignal::relie(m_fenetre, [&] {
        ++finsSurSignal;
        boucle.quit();
    });
    auto *notificateur = m_fenetre->findChild<QSocketNotifier *>();
    QVERIFY(notificateur);
    const auto lu = [notificateur] {
        int n = 0;
        return ::ioctl(int(notificateur->socket()), FIONREAD, &n) == 0 && n == 0;
    };
    QDialog boite(m_fenetre);
    boite.setModal(true);
    bool signale = false, retenu = false;
    QTimer garde;
    garde.setInterval(10);
    connect(&garde, &QTimer::timeout, this, [&] {
        if (!boite.isVisible())
            return;
        if (!signale) {
            signale = true;
            QCOMPARE(::raise(SIGTERM), 0);
            return;
        }
        if (!lu())
            return;
        garde.stop();
        retenu = finsSurSignal == 0 && m_fenetre->isVisible();
        if (parDone)
            boite.done(QDialog::Accepted);
        else
            boite.hide();
        // Events the box's loop still runs, as it may once hidden, before its caller has the answer.
        QCoreApplication::processEvents();
    });
    garde.start();
    boite.exec();
    // The caller has the answer before the end goes on.
    QVERIFY(retenu);
    QCOMPARE(finsSurSignal, 0);
    QVERIFY(!boite.isVisible());
    QTimer::singleShot(ServeurX::Attente, &boucle, &QEventLoop::quit);
    if (!finsSurSignal)
        boucle.exec();
    QCOMPARE(finsSurSignal, 1);
    QVERIFY(!m_fenetre->isVisible());
}

void TestFenetrePrincipale::signalPendantLEnregistrementDuCarnet_data()
{
    QTest::addColumn<bool>("echoue"); // a folder stands where the file goes
    QTest::newRow("enregistre") << false;
    QTest::newRow("echoue, annuler") << true;
}

// The address book closed with a change, and a signal at the instant its progress window shows: the
// save, which runs events under that window, is over before the signal is looked at. Written, the
// book is whole when the program ends; not written, the end asks about it, and "Annuler" keeps both.
void TestFenetrePrincipale::signalPendantLEnregistrementDuCarnet()
{
    QFETCH(bool, echoue);
    using namespace modAgenda;
    FinSurSignal::installe();
    fenetre();
    const auto rendCarnet = qScopeGuard([] {
        QDir(DossierCorrespondants()).removeRecursively();
        ReinitialiseCarnet();
    });
    QByteArray octetsALaFin;
    int finsSurSignal = 0;
    FinSurSignal::relie(m_fenetre, [&] {
        ++finsSurSignal;
        octetsALaFin = lireFichier(FichierCorrespondants());
    });
    frmAgenda *agenda = frmAgenda::Affiche(m_fenetre);
    QVERIFY(agenda);
    QVERIFY(QTest::qWaitForWindowExposed(agenda));
    EntreeCorrespondant martin;
    martin[Nom] = QStringLiteral("MARTIN");
    martin[Prenom] = QStringLiteral("Paul");
    QVERIFY(AjouteCorrespondant(martin).enregistree());
    const QByteArray attendus = Correspondants.encode(); // what a save without a signal writes
    if (echoue) {
        QVERIFY(QFile::remove(FichierCorrespondants()));
        QVERIFY(QDir().mkpath(FichierCorrespondants()));
        m_script.repond(Dialogues::Annuler);
    }

    // The signal is sent as the progress window shows: the save's own events would handle it.
    struct AuProgres : QObject {
        bool envoye = false;
        bool eventFilter(QObject *objet, QEvent *evenement) override
        {
            if (!envoye && evenement->type() == QEvent::Show && objet->objectName() == u"frmProgression")
                envoye = ::raise(SIGHUP) == 0;
            return false;
        }
    } auProgres;
    qApp->installEventFilter(&auProgres);
    agenda->close();
    qApp->removeEventFilter(&auProgres);
    QVERIFY(auProgres.envoye);
    QCOMPARE(finsSurSignal, 0);
    QVERIFY(m_fenetre->isVisible());
    if (!echoue) {
        QTRY_COMPARE_WITH_TIMEOUT(finsSurSignal, 1, ServeurX::Attente);
        QVERIFY(!m_fenetre->isVisible());
        QVERIFY(octetsALaFin == attendus);
        QVERIFY(lireFichier(FichierCorrespondants()) == attendus);
        QVERIFY(m_script.appels().isEmpty());
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_script.appels().size(), 2, ServeurX::Attente);
    QVERIFY(m_script.textes()[0].startsWith(QStringLiteral("Le carnet d'adresses n'a pas pu être enregistré dans")));
    QVERIFY(m_script.textes()[1].startsWith(QStringLiteral("Le carnet d'adresses n'a pas pu être enregistré : si vous quittez")));
    QCoreApplication::processEvents();
    QCOMPARE(finsSurSignal, 0);
    QVERIFY(m_fenetre->isVisible());
    QVERIFY(CarnetNonEnregistre());
    QVERIFY(Correspondants.encode() == attendus);
}

void TestFenetrePrincipale::signalSousUneBoiteSousX_data()
{
    QTest::addColumn<bool>("gestionnaire");
    QTest::addColumn<int>("part");
    // Each row of the case may wait a minute at each of its steps on a loaded machine: two shares, so
    // that a parent row's wait stays within its own limit.
    for (int part = 0; part < 2; ++part) {
        QTest::addRow("openbox %d/2", part + 1) << true << part;
        QTest::addRow("sans gestionnaire de fenetres %d/2", part + 1) << false << part;
    }
}

// A signal while a box of ours is up, or while the box typed in holds a mark that it refuses, with the
// real mouse and keys through the window system: signalSousUneBoiteCas on an X server of its own. The
// close box is on the window manager's frame.
void TestFenetrePrincipale::signalSousUneBoiteSousX()
{
    QFETCH(bool, gestionnaire);
    QFETCH(int, part);
    if (!ServeurX::disponible(gestionnaire))
        QSKIP(ServeurX::absent());
    ServeurX x;
    QVERIFY2(x.demarre(QSize(1400, 1000), gestionnaire), x.erreur());
    // The close box is on the window manager's frame: without one, that row has nothing to click.
    QStringList toutes = ServeurX::lignesDuCas(QStringLiteral("signalSousUneBoiteCas"), 0, 1);
    if (!gestionnaire)
        toutes.removeAll(QStringLiteral("signalSousUneBoiteCas:case de fermeture"));
    QStringList lignes;
    for (qsizetype i = part; i < toutes.size(); i += 2)
        lignes << toutes[i];
    QVERIFY2(!lignes.isEmpty(), "no row of the case listed for this share");
    QVERIFY2(x.lanceCas(lignes), x.sortie());
}

void TestFenetrePrincipale::signalSousUneBoiteCas_data()
{
    // What is on screen or in the box when the signal comes: "note" 21 typed in a mark out of 20, the
    // caret left there; "refus" the same then Tab, its refusal up; "lettre" a letter typed, the
    // not-graded prompt up; "fermer" a mark typed then Fichier > Fermer, its question up. "case": the
    // close box clicked with 21 in the box, for the same end without a signal.
    QTest::addColumn<QString>("avant");
    QTest::addColumn<int>("signal");
    // The boxes, one after the other, each answered as typed: Return, or a choice in the prompt.
    QTest::addColumn<QStringList>("boites");
    // What the file holds for that mark once the program has ended.
    QTest::addColumn<QString>("note");
    const QString refus = QStringLiteral("Vous avez tapé : « 21 ».  Vous ne pouvez pas avoir une note supérieur à 20 pour ce devoir");
    const QString invite = QStringLiteral("frmElevePasNote");
    // A refusal keeps the program open, nothing saved; then the mark corrected, the same signal, and
    // "Oui" to the question.
    QTest::newRow("note refusee, SIGHUP") << "note" << SIGHUP << QStringList{refus, QuestionEnregistrer} << "18,00";
    // The signal held while the refusal is up then ends as Quitter would: it meets the refusal again.
    QTest::newRow("refus a l'ecran, SIGHUP") << "refus" << SIGHUP << QStringList{refus, refus, QuestionEnregistrer} << "18,00";
    QTest::newRow("invite pas note, SIGTERM") << "lettre" << SIGTERM << QStringList{invite, QuestionEnregistrer} << "Abst(e)";
    // "Oui" saves and closes the class; then the signal ends the program, with nothing more to ask.
    QTest::newRow("question de Fermer, SIGHUP") << "fermer" << SIGHUP << QStringList{QuestionEnregistrer} << "15,00";
    QTest::newRow("case de fermeture") << "case" << SIGHUP << QStringList{refus, QuestionEnregistrer} << "18,00";
}

// The 50-pupil class opened in term 1, the second pupil's first mark (out of 20) clicked and typed in,
// with the real message boxes and prompt. Every box of ours is watched from inside the loops they run:
// never two on screen, each the one expected, and what the file holds, before the end (nothing when a
// refusal kept the program open) and after it.
void TestFenetrePrincipale::signalSousUneBoiteCas()
{
    QFETCH(QString, avant);
    QFETCH(int, signal);
    QFETCH(QStringList, boites);
    QFETCH(QString, note);
    if (!ServeurX::dansLeCas())
        QSKIP(ServeurX::horsDuCas());
    FinSurSignal::installe();
    DonneesFichierClasse d = classeComplete();
    d.verrous.fill(0); // nothing locked: the mark can be typed
    fenetre(); // it makes the classes folder
    const QString chemin = DossierClasses() + QStringLiteral("/3emeB.not");
    QFile::remove(chemin);
    QVERIFY(FichierClasse::enregistre(chemin, d));
    const auto octets = [&chemin] {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray original = octets();
    int finsSurSignal = 0;
    FinSurSignal::relie(m_fenetre, [&finsSurSignal] { ++finsSurSignal; });
    auto *notificateur = m_fenetre->findChild<QSocketNotifier *>();
    QVERIFY(notificateur);
    // Without a window manager, nothing else gives a window the activation.
    m_fenetre->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre, ServeurX::Attente));
    m_script.repond(chemin);
    repondModal(QStringLiteral("cmdChoixtrimestre0"));
    QVERIFY(CommandeOuvrir());
    auto *feuille = qobject_cast<frmNotes *>(m_fenetre->fenetreFeuille());
    QVERIFY(feuille);
    QTRY_VERIFY_WITH_TIMEOUT(feuille->isVisible() && !Feuille()->premiereActivation(), ServeurX::Attente);
    m_fenetre->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(m_fenetre->isActiveWindow(), ServeurX::Attente);
    auto *boite = qobject_cast<QLineEdit *>(feuille->controle(C::Notes, 1));
    QVERIFY(boite);
    DialoguesQt dialogues(m_fenetre);
    dialogues.fixeDemandePasNote([this] { return frmElevePasNote::demande(m_fenetre); });
    Plateforme::installeDialogues(&dialogues);
    const auto rend = qScopeGuard([this] { Plateforme::installeDialogues(&m_script); });

    // The boxes of ours on screen, and what tells one: a message's text, another's name.
    const auto ouvertes = [] {
        QList<QWidget *> l;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isModal())
                l << w;
        return l;
    };
    const auto decrit = [](QWidget *w) {
        const auto *m = qobject_cast<QMessageBox *>(w);
        return m ? m->text() : w->objectName();
    };
    // Every signal sent has been read, and handled as it was read.
    const auto signalLu = [notificateur] {
        int n = 0;
        return ::ioctl(int(notificateur->socket()), FIONREAD, &n) == 0 && n == 0;
    };

    // The teacher's steps, each taken once what it waits for is there (`boite`: the n-th box, alone
    // on screen with the keys), from the event loop: a step that brings a box up returns once the box
    // is answered, and the box's own loop takes the next steps.
    struct Etape {
        std::function<void()> fait;
        int boite = 0;
        std::function<bool()> pret = {};
    };
    QList<Etape> etapes;
    const auto dansLaBoite = [&](const char *texte) {
        return [&, texte] {
            return ouvertes().isEmpty() && m_fenetre->isActiveWindow() && boite->hasFocus() && boite->text() == QLatin1String(texte);
        };
    };
    const auto cles = [](const QStringList &touches) { return [touches] { QVERIFY(EntreeX::touches(touches)); }; };
    const auto envoie = [](int s) { return [s] { QCOMPARE(::kill(::getpid(), s), 0); }; };

    etapes << Etape{[&] { QVERIFY(EntreeX::clique(centre(boite))); }, 0, [&] { return m_fenetre->isActiveWindow(); }};
    const QString tape = avant == QLatin1String("lettre")   ? QStringLiteral("o")
                         : avant == QLatin1String("fermer") ? QStringLiteral("15")
                                                            : QStringLiteral("21");
    QStringList touches{QStringLiteral("ctrl+a")};
    for (const QChar c : tape)
        touches << QString(c);
    etapes << Etape{cles(touches), 0, [&] { return ouvertes().isEmpty() && boite->hasFocus(); }};
    int n = 0; // boxes answered by the steps so far
    if (avant == QLatin1String("note")) {
        etapes << Etape{envoie(signal), 0, dansLaBoite("21")};
    } else if (avant == QLatin1String("case")) {
        etapes << Etape{[&] { QVERIFY(EntreeX::clique(caseDeFermeture(m_fenetre))); }, 0, dansLaBoite("21")};
    } else if (avant == QLatin1String("refus")) {
        etapes << Etape{cles({QStringLiteral("Tab")}), 0, dansLaBoite("21")};
        etapes << Etape{envoie(signal), 1};
    } else if (avant == QLatin1String("lettre")) {
        etapes << Etape{envoie(signal), 1};
        // Abst(e) ticked and "Valider", which leaves the prompt open, then Esc.
        etapes << Etape{cles({QStringLiteral("space"), QStringLiteral("Return"), QStringLiteral("Escape")}), 1};
        n = 1;
    } else {
        etapes << Etape{cles({QStringLiteral("alt+f")}), 0, dansLaBoite("15")};
        etapes << Etape{cles({QStringLiteral("f")}), 0, [] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }};
        etapes << Etape{envoie(signal), 1};
    }
    for (; n < boites.size(); ++n) {
        if (boites[n] == QuestionEnregistrer && n > 0 && avant != QLatin1String("lettre")) {
            // The refusal kept the program open with its file as it was and the caret in the box: the
            // mark corrected, then a signal once more.
            etapes << Etape{[&] {
                                QCOMPARE(m_fins + finsSurSignal, 0);
                                QVERIFY(octets() == original);
                                QVERIFY(EntreeX::touches({QStringLiteral("ctrl+a"), QStringLiteral("1"), QStringLiteral("8")}));
                            },
                            0, dansLaBoite("21")};
            etapes << Etape{envoie(SIGHUP), 0, dansLaBoite("18")};
        }
        etapes << Etape{cles({QStringLiteral("Return")}), n + 1};
    }

    // Watches from inside the boxes' loops: each box as it comes up must be the one the next step waits
    // for, and alone. Anything else, or a step not ready in time, is told and every box turned down, so
    // that the loops unwind.
    int prochaine = 0;
    QStringList vues;
    QList<QPointer<QWidget>> dejaVues;
    int ensemble = 0;
    QString echec;
    QElapsedTimer depuis;
    depuis.start();
    QTimer garde;
    garde.setInterval(10);
    connect(&garde, &QTimer::timeout, this, [&] {
        const QList<QWidget *> l = ouvertes();
        ensemble = std::max(ensemble, int(l.size()));
        for (QWidget *w : l) {
            if (dejaVues.contains(w))
                continue;
            dejaVues << w;
            vues << decrit(w);
            depuis.restart();
            const int k = int(vues.size());
            if (echec.isEmpty() && (k > boites.size() || vues.last() != boites[k - 1] || prochaine == etapes.size() || etapes[prochaine].boite != k))
                echec = QStringLiteral("box %1 came up before step %2: %3").arg(k).arg(prochaine).arg(vues.last());
        }
        if (echec.isEmpty() && l.size() > 1)
            echec = QStringLiteral("%1 boxes on screen").arg(l.size());
        if (echec.isEmpty() && QTest::currentTestFailed())
            echec = QStringLiteral("a step failed");
        if (echec.isEmpty() && depuis.elapsed() > ServeurX::Attente)
            echec = QStringLiteral("step %1 of %2 not ready in time (active window: %3, focus: %4, the box holds \"%5\")")
                        .arg(prochaine)
                        .arg(etapes.size())
                        .arg(QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : QStringLiteral("none"),
                             QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("none"),
                             boite->text());
        if (!echec.isEmpty()) {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                d->reject();
            return;
        }
        if (prochaine == etapes.size())
            return;
        const Etape &e = etapes[prochaine];
        const bool pret = e.boite ? vues.size() == e.boite && l.size() == 1 && l[0]->isActiveWindow() && signalLu() : e.pret();
        if (!pret)
            return;
        ++prochaine;
        depuis.restart();
        QTimer::singleShot(0, &garde, e.fait);
    });
    garde.start();
    // The watch tells a stall, within its wait of the last thing seen.
    QTRY_VERIFY_WITH_TIMEOUT(!echec.isEmpty() || (prochaine == etapes.size() && ouvertes().isEmpty() && finsSurSignal > 0),
                             int(etapes.size() + 2) * ServeurX::Attente);
    garde.stop();
    QVERIFY2(echec.isEmpty(), qPrintable(echec + QStringLiteral("; boxes seen: ") + vues.join(QStringLiteral(" | "))));
    QCOMPARE(vues, boites);
    QCOMPARE(ensemble, 1);
    QCOMPARE(finsSurSignal, 1);
    // "Quitter"'s end, or after "Fermer" the main window's close with no class.
    QCOMPARE(m_fins, avant == QLatin1String("fermer") ? 0 : 1);
    DonneesFichierClasse lue;
    QVERIFY(FichierClasse::charge(chemin, lue));
    const auto e = EmplacementsClasse::celluleEleve(2, MSGrille::colonneNote(1, 1));
    QCOMPARE(lue.tampon(e.champ, e.ligne).enTexte(), note);
}

void TestFenetrePrincipale::quitterALaSourisSousX_data()
{
    QTest::addColumn<bool>("gestionnaire");
    QTest::newRow("openbox") << true;
    QTest::newRow("sans gestionnaire de fenetres") << false;
}

// What the teacher does with the real mouse, through the window system: quitterALaSourisCas on an X
// server of its own, with the real web page window.
void TestFenetrePrincipale::quitterALaSourisSousX()
{
    QFETCH(bool, gestionnaire);
    if (!ServeurX::disponible(gestionnaire))
        QSKIP(ServeurX::absent());
    ServeurX x;
    QVERIFY2(x.demarre(QSize(1400, 1000), gestionnaire), x.erreur());
    QVERIFY2(x.lanceCas(QStringLiteral("quitterALaSourisCas")), x.sortie());
}

// The web page window opened from the help window with the mouse and moved beside the main window,
// over a modified class. Our windows take nothing else, but a click opens the main window's menus,
// the sheet's still while the page has the focus, Esc closes one, "Fermer" does nothing, by the
// mouse or by Return; a click on "Quitter" ends the web page window and asks about the class, and
// "Non" ends the program. A click on the page gives it the keys even when its program reads late.
void TestFenetrePrincipale::quitterALaSourisCas()
{
    if (!ServeurX::dansLeCas())
        QSKIP(ServeurX::horsDuCas());
    pageWebALaSouris([&](QProcess *p) {
        QPointer<frmAides> aides = frmAides::instance();
        QVERIFY(aides);
        QMenuBar *barre = m_fenetre->menuBar();
        QAction *titre = parNom(barre->actions(), "mnuFichier");
        QVERIFY(titre && titre->menu());
        QMenu *fichier = titre->menu();
        QAction *fermer = parNom(fichier->actions(), "mnuFermer");
        QAction *quitter = parNom(fichier->actions(), "mnuQuitter");
        QVERIFY(fermer && quitter);
        const auto item = [fichier](QAction *a) { return fichier->mapToGlobal(fichier->actionGeometry(a).center()); };

        // The page's program reads its events late, as on a loaded machine. It has read that it opened
        // with the keys (its answer to the ping comes after), then reads nothing until the click on
        // the page: that our windows took the keys meanwhile, it learns with the click.
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::applicationState(), Qt::ApplicationInactive, PageWebEssai::Attente);
        const quint32 fenetreWeb = fenetreDuProcessus(p->processId());
        QVERIFY(fenetreWeb);
        PingX ping(fenetreWeb);
        QTRY_VERIFY_WITH_TIMEOUT(ping.repondu(), PageWebEssai::Attente);
        const pid_t page = pid_t(p->processId());
        QVERIFY(::kill(page, SIGSTOP) == 0);
        auto reprend = qScopeGuard([page] { ::kill(page, SIGCONT); });

        // Anything but the menus stays dropped: a toolbar button, a mark box, which a click would
        // give the focus before any of its events.
        const bool bilan = Feuille()->bilanVisible();
        QVERIFY(EntreeX::clique(centre(m_fenetre->pctBarreDeControle(5))));
        QCOMPARE(Feuille()->bilanVisible(), bilan);
        QWidget *focus = m_fenetre->focusWidget();
        QWidget *note = qobject_cast<frmNotes *>(m_fenetre->fenetreFeuille())->controle(C::Notes, 3);
        QVERIFY(note != focus);
        QVERIFY(EntreeX::clique(centre(note)));
        QCOMPARE(m_fenetre->focusWidget(), focus);

        // From the help window, dropped too, to the page: its window has the focus, ours have none
        // when the teacher comes back to the menus, which must be the sheet's still.
        QVERIFY(EntreeX::clique(centre(aides->lblTitre(PagesAide::Contact))));
        QTRY_VERIFY_WITH_TIMEOUT(aides->isActiveWindow(), PageWebEssai::Attente);
        QVERIFY(EntreeX::clique(QPoint(1000, 200)));
        reprend.dismiss();
        QVERIFY(::kill(page, SIGCONT) == 0);
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::applicationState(), Qt::ApplicationInactive, PageWebEssai::Attente);
        QVERIFY(EntreeX::clique(barre->mapToGlobal(barre->actionGeometry(titre).center())));
        QTRY_VERIFY_WITH_TIMEOUT(fichier->isVisible(), PageWebEssai::Attente);
        QVERIFY(EntreeX::clique(item(fermer)));
        QVERIFY(EntreeX::touche(QStringLiteral("Return")));
        // One round trip more: a command chosen would have run by now.
        QVERIFY(EntreeX::deplace(item(quitter)));
        QVERIFY(fichier->isVisible());
        QVERIFY(Feuille());
        QVERIFY(m_script.appels().isEmpty());
        QCOMPARE(p->state(), QProcess::Running);
        QVERIFY(EntreeX::touche(QStringLiteral("Escape")));
        QTRY_VERIFY_WITH_TIMEOUT(!fichier->isVisible(), PageWebEssai::Attente);

        m_script.repond(Dialogues::Non);
        QVERIFY(EntreeX::clique(barre->mapToGlobal(barre->actionGeometry(titre).center())));
        QTRY_VERIFY_WITH_TIMEOUT(fichier->isVisible(), PageWebEssai::Attente);
        QVERIFY(EntreeX::clique(item(quitter)));
        QTRY_COMPARE_WITH_TIMEOUT(m_script.appels().size(), 1, PageWebEssai::Attente);
        QCOMPARE(m_script.appels()[0].texte, QuestionEnregistrer);
        QTRY_COMPARE_WITH_TIMEOUT(p->state(), QProcess::NotRunning, PageWebEssai::Attente);
        QTRY_COMPARE_WITH_TIMEOUT(m_fins, 1, PageWebEssai::Attente);
    });
    QCOMPARE(m_script.appels().size(), 1);
}

// The main window's close box, clicked on openbox's frame, with a mark just typed in the second row
// and the caret still in it: "Oui" saves what Fichier > Quitter saves. caseDeFermetureCas on an X
// server of its own.
void TestFenetrePrincipale::caseDeFermetureSousX()
{
    if (!ServeurX::disponible(true))
        QSKIP(ServeurX::absent());
    ServeurX x;
    QVERIFY2(x.demarre(QSize(1400, 1000), true), x.erreur());
    QVERIFY2(x.lanceCas(QStringLiteral("caseDeFermetureCas")), x.sortie());
}

void TestFenetrePrincipale::caseDeFermetureCas_data()
{
    QTest::addColumn<bool>("pageWeb");
    QTest::newRow("sans la page web") << false;
    // The close box ends that window first, then asks once.
    QTest::newRow("page web ouverte") << true;
}

void TestFenetrePrincipale::caseDeFermetureCas()
{
    QFETCH(bool, pageWeb);
    if (!ServeurX::dansLeCas())
        QSKIP(ServeurX::horsDuCas());
    memeFinQueQuitter(CaseDeFermeture, pageWeb);
}

void TestFenetrePrincipale::menusSousLaPageWebSousX_data()
{
    QTest::addColumn<bool>("gestionnaire");
    QTest::newRow("openbox") << true;
    QTest::newRow("sans gestionnaire de fenetres") << false;
}

// The menus under the web page window, through the window system: menusSousLaPageWebCas on an X
// server of its own, with the real web page window.
void TestFenetrePrincipale::menusSousLaPageWebSousX()
{
    QFETCH(bool, gestionnaire);
    if (!ServeurX::disponible(gestionnaire))
        QSKIP(ServeurX::absent());
    ServeurX x;
    QVERIFY2(x.demarre(QSize(1400, 1000), gestionnaire), x.erreur());
    QVERIFY2(x.lanceCas(QStringLiteral("menusSousLaPageWebCas")), x.sortie());
}

// Over a modified class, the web page window opened from the help window with the mouse, moved beside
// the main window, and `pendant` run while it is up.
void TestFenetrePrincipale::pageWebALaSouris(const std::function<void(QProcess *)> &pendant)
{
    fenetre();
    QVERIFY(CommandeNouvelleClasse());
    Feuille()->saisit(C::NomEleve, 0, QStringLiteral("Dupont"));
    programmeWeb();
    // Our windows in a column on the left of the screen, the web page window to go on the right.
    const auto place = [](QWidget *w, QPoint coin) {
        w->windowHandle()->setFramePosition(coin);
        QTRY_COMPARE_WITH_TIMEOUT(w->windowHandle()->frameGeometry().topLeft(), coin, ServeurX::Attente);
    };
    place(m_fenetre, QPoint(0, 0));
    QAction *aide = nullptr;
    for (QAction *menu : m_fenetre->menuBar()->actions())
        if (menu->menu() && !aide)
            aide = parNom(menu->menu()->actions(), "mnuAide");
    QVERIFY(aide);
    aide->trigger();
    QPointer<frmAides> aides = frmAides::instance();
    QVERIFY(aides);
    QVERIFY(QTest::qWaitForWindowExposed(aides, ServeurX::Attente));
    place(aides, QPoint(0, m_fenetre->windowHandle()->frameGeometry().bottom() + 20));
    LienEtiquette *contact = nullptr;
    for (LienEtiquette *l : aides->findChildren<LienEtiquette *>())
        if (l->text() == QStringLiteral("Contacter l'auteur"))
            contact = l;
    QVERIFY(contact);
    QVERIFY(EntreeX::clique(centre(contact)));
    QTRY_COMPARE_WITH_TIMEOUT(aides->pageVisible(), PagesAide::Contact, ServeurX::Attente);

    bool vu = false;
    QTimer pendantLAttente;
    pendantLAttente.setInterval(10);
    connect(&pendantLAttente, &QTimer::timeout, [&] {
        if (!ProgrammeModal::enCours())
            return;
        pendantLAttente.stop();
        // Whatever fails here, the window's program does not outlive the check.
        const auto arret = qScopeGuard([] {
            if (QProcess *p = ProgrammeModal::enCours())
                p->kill();
        });
        QProcess *p = ProgrammeModal::enCours();
        QSignalSpy montree(p, &QProcess::readyReadStandardOutput);
        QVERIFY(montree.wait(PageWebEssai::Delai));
        QVERIFY(EntreeX::deplaceFenetre(QStringLiteral("Morvadelkin - Brimsole"), QPoint(700, 0)));
        pendant(p);
        vu = !QTest::currentTestFailed();
    });
    pendantLAttente.start();
    // Its first address.
    QVERIFY(EntreeX::clique(centre(aides->lblBrimsole(0))));
    QVERIFY(vu);
    QVERIFY(!ProgrammeModal::enCours());
}

void TestFenetrePrincipale::menusSousLaPageWebCas_data()
{
    QTest::addColumn<bool>("auHasard");
    QTest::newRow("sous-menu, Echap et clics") << false;
    QTest::newRow("au hasard") << true;
}

// Under the web page window, the sheet's menus work as without it: a submenu opens and closes, Esc
// closes the innermost menu, then leaves the menu bar, a click outside closes them all; nothing but
// "Quitter" is chosen, whatever keys and clicks come. After them no menu holds the keys (the web page
// window's own Esc closes it), and "Quitter" by a click ends that window and asks about the class.
void TestFenetrePrincipale::menusSousLaPageWebCas()
{
    if (!ServeurX::dansLeCas())
        QSKIP(ServeurX::horsDuCas());
    QFETCH(bool, auHasard);
    pageWebALaSouris([&](QProcess *p) {
        QMenuBar *barre = m_fenetre->menuBar();
        QAction *titre = parNom(barre->actions(), "mnuFichier");
        QVERIFY(titre && titre->menu());
        QMenu *fichier = titre->menu();
        QAction *imprimer = parNom(fichier->actions(), "mnuImprimer");
        QAction *quitter = parNom(fichier->actions(), "mnuQuitter");
        QVERIFY(imprimer && imprimer->menu() && quitter);
        QMenu *sousMenu = imprimer->menu();
        const auto item = [](QMenu *m, QAction *a) { return m->mapToGlobal(m->actionGeometry(a).center()); };
        const auto surLaBarre = [barre](QAction *a) { return barre->mapToGlobal(barre->actionGeometry(a).center()); };
        auto *feuille = qobject_cast<frmNotes *>(m_fenetre->fenetreFeuille());
        const QPoint surLaFeuille = centre(feuille->controle(C::Notes, 3));
        // Below the web page window, right of the help window.
        const QPoint ecranVide(1300, 950);
        const auto ouverts = [] {
            QList<QMenu *> menus;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *m = qobject_cast<QMenu *>(w); m && m->isVisible())
                    menus << m;
            return menus;
        };
        // Nothing chosen: no question, the class and the web page window still there.
        const auto rienNAPris = [&] {
            return m_script.appels().isEmpty() && Feuille() && FeuilleModifiee && p->state() == QProcess::Running;
        };

        if (!auHasard) {
            // Fichier, Imprimer's submenu, Esc, Esc; a third leaves the menu bar.
            QVERIFY(EntreeX::clique(surLaBarre(titre)));
            QTRY_VERIFY_WITH_TIMEOUT(fichier->isVisible(), ServeurX::Attente);
            QVERIFY(EntreeX::clique(item(fichier, imprimer)));
            QTRY_VERIFY_WITH_TIMEOUT(sousMenu->isVisible(), ServeurX::Attente);
            QVERIFY(EntreeX::touche(QStringLiteral("Escape")));
            QTRY_VERIFY_WITH_TIMEOUT(!sousMenu->isVisible(), ServeurX::Attente);
            QVERIFY(fichier->isVisible());
            QVERIFY(EntreeX::touche(QStringLiteral("Escape")));
            QTRY_VERIFY_WITH_TIMEOUT(ouverts().isEmpty(), ServeurX::Attente);
            QCOMPARE(barre->activeAction(), titre);
            QVERIFY(EntreeX::touche(QStringLiteral("Escape")));
            QTRY_VERIFY_WITH_TIMEOUT(!barre->activeAction(), ServeurX::Attente);

            // Again, then a click on the sheet, on the empty screen; and on the sheet with the menu
            // bar left by Esc.
            for (QPoint ailleurs : {surLaFeuille, ecranVide}) {
                QVERIFY(EntreeX::clique(surLaBarre(titre)));
                QTRY_VERIFY_WITH_TIMEOUT(fichier->isVisible(), ServeurX::Attente);
                QVERIFY(EntreeX::clique(item(fichier, imprimer)));
                QTRY_VERIFY_WITH_TIMEOUT(sousMenu->isVisible(), ServeurX::Attente);
                QVERIFY(EntreeX::clique(ailleurs));
                QTRY_VERIFY_WITH_TIMEOUT(ouverts().isEmpty(), ServeurX::Attente);
                QVERIFY(!QApplication::activePopupWidget());
            }
            QVERIFY(EntreeX::clique(surLaBarre(titre)));
            QTRY_VERIFY_WITH_TIMEOUT(fichier->isVisible(), ServeurX::Attente);
            QVERIFY(EntreeX::touche(QStringLiteral("Escape")));
            QTRY_VERIFY_WITH_TIMEOUT(ouverts().isEmpty(), ServeurX::Attente);
            QCOMPARE(barre->activeAction(), titre);
            QVERIFY(EntreeX::clique(surLaFeuille));
            QTRY_VERIFY_WITH_TIMEOUT(!barre->activeAction(), ServeurX::Attente);
            QVERIFY(rienNAPris());
        } else {
            // Clicks and keys drawn from a fixed seed, on the menu bar, on every item shown but
            // "Quitter", on the sheet, the toolbar, the help window and the empty screen.
            QRandomGenerator hasard(35);
            const QList<QPoint> ailleurs{surLaFeuille, ecranVide, centre(m_fenetre->pctBarreDeControle(3)),
                                         centre(frmAides::instance())};
            const QStringList touches{"Escape", "Up", "Down", "Left", "Right", "Return", "space", "e", "alt+f", "Tab"};
            QStringList journal;
            for (int pas = 0; pas < 80; ++pas) {
                // Mostly the menus: an item of one open, else a title on the bar.
                QList<QPoint> dansLesMenus;
                for (QMenu *m : ouverts())
                    for (QAction *a : m->actions())
                        if (a != quitter && a->isVisible() && !a->isSeparator())
                            dansLesMenus << item(m, a);
                QList<QPoint> titres;
                for (QAction *a : barre->actions())
                    if (a->isVisible())
                        titres << surLaBarre(a);
                const int genre = int(hasard.bounded(10));
                if (genre < 7) {
                    const QList<QPoint> &points = genre < 4 && !dansLesMenus.isEmpty() ? dansLesMenus
                                                  : genre < 6                          ? titres
                                                                                       : ailleurs;
                    const QPoint ou = points[int(hasard.bounded(points.size()))];
                    switch (hasard.bounded(4)) {
                    case 0:
                        journal << QStringLiteral("vers %1,%2").arg(ou.x()).arg(ou.y());
                        QVERIFY(EntreeX::deplace(ou));
                        break;
                    case 1:
                        journal << QStringLiteral("clic droit %1,%2").arg(ou.x()).arg(ou.y());
                        QVERIFY(EntreeX::clique(ou, 3));
                        break;
                    default:
                        journal << QStringLiteral("clic %1,%2").arg(ou.x()).arg(ou.y());
                        QVERIFY(EntreeX::clique(ou));
                        break;
                    }
                } else {
                    QString nom = touches[int(hasard.bounded(touches.size()))];
                    // Quitter goes through by the keys as well: not yet.
                    if ((nom == QLatin1String("Return") || nom == QLatin1String("space")) && fichier->activeAction() == quitter)
                        nom = QStringLiteral("Up");
                    journal << nom;
                    QVERIFY(EntreeX::touche(nom));
                }
                QVERIFY2(rienNAPris(), qPrintable(journal.join(QStringLiteral(", "))));
            }
        }

        // Whatever came before, a click outside closes every menu, and "Quitter" asks.
        QVERIFY(EntreeX::clique(ecranVide));
        QTRY_VERIFY_WITH_TIMEOUT(ouverts().isEmpty(), ServeurX::Attente);
        QVERIFY(rienNAPris());
        if (auHasard) {
            // No menu holds the keys: Esc reaches the web page window again, which closes.
            QVERIFY(EntreeX::clique(QPoint(1000, 200)));
            QVERIFY(EntreeX::touche(QStringLiteral("Escape")));
            QTRY_COMPARE_WITH_TIMEOUT(p->state(), QProcess::NotRunning, PageWebEssai::Attente);
            QVERIFY(m_script.appels().isEmpty());
        }
        m_script.repond(Dialogues::Non);
        QVERIFY(EntreeX::clique(surLaBarre(titre)));
        QTRY_VERIFY_WITH_TIMEOUT(fichier->isVisible(), ServeurX::Attente);
        QVERIFY(EntreeX::clique(item(fichier, quitter)));
        // The web page window is given its time to end before the question.
        QTRY_COMPARE_WITH_TIMEOUT(m_script.appels().size(), 1, 60000);
        QCOMPARE(m_script.appels()[0].texte, QuestionEnregistrer);
        QTRY_COMPARE_WITH_TIMEOUT(p->state(), QProcess::NotRunning, ServeurX::Attente);
        QTRY_COMPARE_WITH_TIMEOUT(m_fins, 1, ServeurX::Attente);
    });
    QCOMPARE(m_script.appels().size(), 1);
}

void TestFenetrePrincipale::presentation_data()
{
    QTest::addColumn<bool>("clic");
    QTest::newRow("clic sur l'auteur") << true;
    QTest::newRow("minuterie") << false;
}

// The splash ends once, by its timer or by a click, and leaves the main window shown.
void TestFenetrePrincipale::presentation()
{
    QFETCH(bool, clic);
    m_fenetre = new Fenetre;
    QPointer<frmPresentation> p = new frmPresentation(m_fenetre);
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p));
    QCOMPARE(p->tmrPresentation()->interval(), 3000);
    QVERIFY(p->tmrPresentation()->isActive());
    QCOMPARE(p->cursor().shape(), Qt::WaitCursor);
    QVERIFY(!m_fenetre->isVisible());
    QCOMPARE(p->findChild<QLabel *>(QStringLiteral("lblPourWin"))->text(),
             QStringLiteral("Carnet de notes. Fonctionne sous windows 95 et plus"));
    QVERIFY(p->lblCreePar()->text().startsWith(QStringLiteral("Auteur :  ")));
    if (clic) {
        QTest::mouseClick(p->lblCreePar(), Qt::LeftButton);
        QVERIFY(m_fenetre->isVisible());
    } else {
        p->tmrPresentation()->setInterval(10);
        p->tmrPresentation()->start();
        QTRY_VERIFY(m_fenetre->isVisible());
    }
    QTRY_VERIFY(!p);
}

QTEST_MAIN(TestFenetrePrincipale)
#include "tst_fenetreprincipale.moc"



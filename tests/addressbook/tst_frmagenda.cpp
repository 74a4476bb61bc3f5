#include "help/ui/frmapropos.h"
#include "addressbook/carnet.h"
#include "addressbook/pageagenda.h"
#include "addressbook/ui/frmagenda.h"
#include "addressbook/ui/frmcapture.h"
#include "addressbook/ui/frmprogression.h"
#include "addressbook/ui/imageagenda.h"
#include "classe/modquabrelis3.h"
#include "../support/fichiers.h"
#include "../support/serveurx.h"
#include "platform/ui/affichage.h"
#include "platform/dialoguesscriptes.h"
#include "shell/ui/mdifrmquabrelis3.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMutex>
#include <QSet>
#include <QMenuBar>
#include <QScreen>
#include <QWheelEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QTimer>

using namespace modAgenda;

// Qt's hooks for tools that follow objects: each QObject made or destroyed is told there.
extern Q_CORE_EXPORT quintptr qtHookData[];

namespace {

// The objects alive, from the moment it exists to its end.
class ObjetsVivants
{
public:
    ObjetsVivants()
    {
        s_suivi = this;
        qtHookData[AjoutObjet] = reinterpret_cast<quintptr>(&ajoute);
        qtHookData[RetraitObjet] = reinterpret_cast<quintptr>(&retire);
    }
    ~ObjetsVivants()
    {
        qtHookData[AjoutObjet] = qtHookData[RetraitObjet] = 0;
        s_suivi = nullptr;
    }
    QSet<QObject *> objets() const
    {
        QMutexLocker verrou(&m_verrou);
        return m_objets;
    }
    // The classes of the objects alive that `avant` did not hold.
    QStringList nouveaux(const QSet<QObject *> &avant) const
    {
        QStringList classes;
        for (QObject *o : objets())
            // Qt's gesture manager deletes the gestures of a gone widget at its next gesture event.
            // Qt's raster painting shares its larger fills with the global thread pool, which starts
            // a worker (a QThread and, in it, its event dispatcher) as it needs one and keeps it a while.
            if (!avant.contains(o) && !o->inherits("QGesture") && !enFileDeQt(o))
                classes << QString::fromLatin1(o->metaObject()->className()) + u' ' + o->objectName();
        classes.sort();
        return classes;
    }

private:
    static bool enFileDeQt(const QObject *o)
    {
        return o->thread() != QCoreApplication::instance()->thread()
               || (o->inherits("QThread") && o->objectName() == QLatin1String("Thread (pooled)"));
    }
    enum { AjoutObjet = 3, RetraitObjet = 4 };
    static void ajoute(QObject *o)
    {
        QMutexLocker verrou(&s_suivi->m_verrou);
        s_suivi->m_objets.insert(o);
    }
    static void retire(QObject *o)
    {
        QMutexLocker verrou(&s_suivi->m_verrou);
        s_suivi->m_objets.remove(o);
    }
    static inline ObjetsVivants *s_suivi = nullptr;
    mutable QMutex m_verrou;
    QSet<QObject *> m_objets;
};

// The texts drawn on a picture, in order, the empty ones left out.
QStringList textes(const ImageAgenda *image)
{
    QStringList t;
    for (const Trace &trace : image->traces())
        if (trace.genre == Trace::Texte && !trace.texte.isEmpty())
            t << trace.texte;
    return t;
}

EntreeCorrespondant entree(const QString &nom, const QString &prenom = QString())
{
    EntreeCorrespondant e;
    e[Nom] = nom;
    e[Prenom] = prenom;
    return e;
}

// The bytes of a record of texts, as the file lays them out (Windows-1252).
QByteArray octetsTextes(const QList<QByteArray> &textes)
{
    QByteArray o;
    for (const QByteArray &t : textes) {
        o += QByteArray::fromHex("0800");
        o += char(t.size());
        o += char(0);
        o += t;
    }
    return o;
}

// Typed key by key, accented letters too.
void tape(QWidget *boite, const QString &texte)
{
    for (QChar c : texte) {
        const auto touche = Qt::Key(c.toUpper().unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown));
        QTest::sendKeyEvent(QTest::Press, boite, touche, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, boite, touche, QString(c), Qt::NoModifier);
    }
}

// The pointer passes over a widget.
void survole(QWidget *w, QPoint p)
{
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// The window takes the keyboard, as a click on it would.
void active(QWidget *fenetre)
{
    QApplication::setActiveWindow(fenetre);
    QTRY_VERIFY(fenetre->isActiveWindow());
}

} // namespace

class TestFrmAgenda : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Affichage::prepareApplication(); } // the program's fonts
    void init();
    void cleanup();

    void ouvertureEtFermetureSansChangement();
    void aProposDuCarnet();
    void nouveauCorrespondantEnregistre();
    void modifierVersUneAutreLettre();
    void supprimerResserreLeBloc();
    void nomLongSurLaPageC();
    void lettresEtSelection();
    void saisieDansLeDialogue();
    void codesPostaux_data();
    void codesPostaux();
    void tailleEtDefilement();
    void barreDeProgression();

    void dossierImpossible();
    void bande50Ignoree();
    void modifierResteLieALaFiche();
    void entreeRefuseeResteOuverte_data();
    void entreeRefuseeResteOuverte();
    void listeReconstruiteEtComplete();
    void nouveauRameneLeDialogue();
    void carnetIllisible_data();
    void carnetIllisible();
    void quitterLeProgrammeEnregistre();
    void fermetureLibereTout();
    void molettesEtTouchesDefilent();
    void placeSurLEcran();
    void cadreSurLEcranSousX();
    void cadreSurLEcranX();
    void ongletZVisible();
    void changementsDuDialogueDemandes_data();
    void changementsDuDialogueDemandes();
    void carnetNonEnregistreAuDepart();
    void titreEffacable();
    void bandesRedessineesSansSurcharge();
    void progressionPeinte();

    void captures();

private:
    frmAgenda *ouvre();
    frmCapture *nouveau(frmAgenda *agenda);
    // A right press on strip n, choosing the entry that begins with `choix` (or none); gives the captions seen.
    QStringList menuBande(frmAgenda *agenda, int n, const QString &choix);
    void quitteBoite(frmCapture *capture, int i, const QString &texte);
    void prepareCarnet(const QList<EntreeCorrespondant> &entrees);

    QTemporaryDir m_dossier;
    DialoguesScriptes m_script;
};

void TestFrmAgenda::init()
{
    QVERIFY(m_dossier.isValid());
    modQuabrelis3::FixeDossierProgramme(m_dossier.path());
    QDir(DossierCorrespondants()).removeRecursively();
    QFile::remove(DossierCorrespondants());
    ReinitialiseCarnet();
    LettreCourante = LettreOngletSelectionne = EmplacementSelectionne = 0;
    m_script.efface();
    Plateforme::installeDialogues(&m_script);
}

void TestFrmAgenda::cleanup()
{
    if (frmAgenda::Ouvert() && frmAgenda::Ouvert()->capture())
        frmAgenda::Ouvert()->capture()->close();
    ReinitialiseCarnet(); // no failed save left to ask about
    frmAgenda::FermeSiOuvert();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!frmAgenda::Ouvert());
    Plateforme::installeDialogues(nullptr);
}

// The book's "&?" menu shows the program's about box.
void TestFrmAgenda::aProposDuCarnet()
{
    frmAgenda *agenda = ouvre();
    QVERIFY(agenda);
    QString titre;
    QTimer::singleShot(0, [&titre] {
        auto *boite = qobject_cast<frmApropos *>(QApplication::activeModalWidget());
        QVERIFY(boite);
        titre = boite->windowTitle();
        boite->cmdAproposAnnuler()->click();
    });
    agenda->action(QStringLiteral("mnuAgendaAides"))->trigger();
    QCOMPARE(titre, QStringLiteral("Quabrelis Version 1.4"));
    agenda->close();
}

frmAgenda *TestFrmAgenda::ouvre()
{
    frmAgenda *agenda = frmAgenda::Affiche();
    if (agenda)
        [&] { QVERIFY(QTest::qWaitForWindowExposed(agenda)); }();
    return agenda;
}

frmCapture *TestFrmAgenda::nouveau(frmAgenda *agenda)
{
    agenda->action(QStringLiteral("mnuFichierNouveau"))->trigger();
    frmCapture *capture = agenda->capture();
    if (capture)
        active(capture);
    return capture;
}

QStringList TestFrmAgenda::menuBande(frmAgenda *agenda, int n, const QString &choix)
{
    QStringList vus;
    agenda->choixMenu = [&](QMenu *menu) -> QAction * {
        QAction *choisie = nullptr;
        for (QAction *a : menu->actions())
            if (a->isVisible()) {
                vus << a->text();
                if (!choix.isEmpty() && a->text().startsWith(choix))
                    choisie = a;
            }
        return choisie;
    };
    QTest::mousePress(agenda->pctUnCorrespondant(n), Qt::RightButton, {}, QPoint(200, 10));
    QTest::mouseRelease(agenda->pctUnCorrespondant(n), Qt::RightButton, {}, QPoint(200, 10));
    return vus;
}

void TestFrmAgenda::quitteBoite(frmCapture *capture, int i, const QString &texte)
{
    capture->txtContact(i)->setFocus(Qt::TabFocusReason);
    capture->fixeTexte(i, texte);
    QTest::keyClick(capture->txtContact(i), Qt::Key_Tab);
}

// A book on file before the window opens; the flag stays down.
void TestFrmAgenda::prepareCarnet(const QList<EntreeCorrespondant> &entrees)
{
    Carnet c;
    for (const EntreeCorrespondant &e : entrees)
        QVERIFY(c.insere(e).enregistree());
    QVERIFY(CreeDossierCorrespondants());
    QVERIFY(ecrireFichier(FichierCorrespondants(), c.encode()));
}

void TestFrmAgenda::ouvertureEtFermetureSansChangement()
{
    frmAgenda *agenda = ouvre();
    QVERIFY(agenda);
    QCOMPARE(lireFichier(FichierCorrespondants()), QByteArray()); // the folder and an empty file
    QCOMPARE(LettreCourante, qint16(0));
    QCOMPARE(agenda->lblAgendaEntete(0)->text(), QStringLiteral("A"));
    QCOMPARE(agenda->lblAgendaEntete(1)->text(), QStringLiteral("A"));
    for (int i = 0; i < NombreBandes; ++i) {
        QCOMPARE(agenda->pctUnCorrespondant(i)->y(), Affichage::pixels(465 * i));
        QCOMPARE(agenda->pctUnCorrespondant(i)->traces().mid(0, 2), ReglesBande());
        QCOMPARE(textes(agenda->pctUnCorrespondant(i)), (i < 50 ? QStringList{" ", " "} : QStringList()));
        QCOMPARE(agenda->lblDomicileBureau(i)->text(), QStringLiteral("Dom."));
    }
    for (int n = 0; n < NombreLettres; ++n)
        QCOMPARE(textes(agenda->pctAlphabet(n)), QStringList{QStringLiteral(" %1").arg(QChar(u'A' + n))});
    QVERIFY(!agenda->pctListe()->isVisible());
    QCOMPARE(agenda->action("mnuFichierOuvrir")->isEnabled(), false);
    agenda->action("mnuQuitter")->trigger();
    QCOMPARE(lireFichier(FichierCorrespondants()), QByteArray()); // nothing changed, nothing written

    // A key typed and the entry cancelled: the whole book is written, empty.
    agenda = ouvre();
    frmCapture *capture = nouveau(agenda);
    QVERIFY(capture);
    QTest::keyClick(capture->txtContact(16), Qt::Key_X);
    QTest::mouseClick(capture->cmdCaptureAnnuler(), Qt::LeftButton);
    QVERIFY(!agenda->capture());
    agenda->close();
    QCOMPARE(lireFichier(FichierCorrespondants()), QByteArray(54642, '\0'));
}

void TestFrmAgenda::nouveauCorrespondantEnregistre()
{
    frmAgenda *agenda = ouvre();
    frmCapture *capture = nouveau(agenda);
    QVERIFY(capture);
    QCOMPARE(QApplication::focusWidget(), capture->txtContact(0));
    QVERIFY(capture->isModal());
    tape(capture->txtContact(0), QStringLiteral("dupont"));
    QTest::keyClick(capture->txtContact(0), Qt::Key_Tab);
    tape(capture->txtContact(1), QStringLiteral("hélène"));
    QTest::keyClick(capture->txtContact(1), Qt::Key_Tab);
    QCOMPARE(capture->texte(0), QStringLiteral("DUPONT"));
    QCOMPARE(capture->texte(1), QStringLiteral("Hélène"));
    QTest::mouseClick(capture->cmdCaptureOK(), Qt::LeftButton);
    QVERIFY(!agenda->capture());
    QCOMPARE(LettreCourante, qint16(3));
    QCOMPARE(agenda->lblAgendaEntete(0)->text(), QStringLiteral("D"));
    QCOMPARE(textes(agenda->pctUnCorrespondant(0)), (QStringList{"DUPONT Hélène", " "}));
    agenda->close();

    // Record 150, slot 0 of D: fields 0 to 19 texts, the countries "FRANCE", field 20 never written.
    QList<QByteArray> champs(20);
    champs[Nom] = "DUPONT";
    champs[Prenom] = "H\xE9l\xE8ne";
    champs[PaysDomicile] = champs[PaysBureau] = "FRANCE";
    const QByteArray attendu = QByteArray(150 * 42, '\0') + octetsTextes(champs) + QByteArray(2, '\0')
                               + QByteArray((1300 - 150) * 42, '\0');
    QCOMPARE(lireFichier(FichierCorrespondants()), attendu);

    // And the next run finds it again.
    ReinitialiseCarnet();
    agenda = ouvre();
    agenda->CliqueOnglet(3);
    QCOMPARE(textes(agenda->pctUnCorrespondant(0)), (QStringList{"DUPONT Hélène", " "}));
}

void TestFrmAgenda::modifierVersUneAutreLettre()
{
    EntreeCorrespondant dupont = entree("DUPONT", "Hélène");
    dupont[Titre] = "Madame";
    dupont[VilleDomicile] = "Gex";
    dupont[VilleBureau] = "Chevry";
    dupont[PaysDomicile] = "FRANCE";
    prepareCarnet({dupont, entree("DURAND", "Paul")});
    frmAgenda *agenda = ouvre();
    agenda->CliqueOnglet(3);
    const QStringList vus = menuBande(agenda, 0, "Modifier");
    QCOMPARE(vus, (QStringList{"Afficher la liste", "Modifier Madame DUPONT Hélène", "Supprimer Madame DUPONT Hélène",
                               "Annuler"}));
    QCOMPARE(agenda->action("mnuCorrespondantModifier")->text(), QStringLiteral("Modifier"));
    frmCapture *capture = agenda->capture();
    QVERIFY(capture);
    QVERIFY(!capture->isModal());
    QCOMPARE(capture->cmdCaptureOK()->text(), QStringLiteral("Modifier"));
    QCOMPARE(capture->Combo1()->currentText(), QStringLiteral("Madame"));
    QCOMPARE(capture->cmbVille(0)->currentText(), QStringLiteral("Gex"));
    QCOMPARE(capture->cmbVille(1)->currentText(), QStringLiteral("Chevry"));
    QCOMPARE(capture->texte(5), QStringLiteral("FRANCE"));
    QCOMPARE(capture->texte(12), QString()); // the record's empty country, not the form's
    capture->fixeTexte(0, QStringLiteral("LEGRAND"));
    QTest::mouseClick(capture->cmdCaptureOK(), Qt::LeftButton);
    QVERIFY(!agenda->capture());
    QCOMPARE(LettreCourante, qint16(11));
    QCOMPARE(textes(agenda->pctUnCorrespondant(0)).value(1), QStringLiteral("LEGRAND Hélène"));
    QCOMPARE(Correspondants[Enregistrement(3, 0)][Nom].enTexte(), QStringLiteral("DURAND"));
    QVERIFY(Carnet::estLibre(Correspondants[Enregistrement(3, 1)]));
    QCOMPARE(Correspondants[Enregistrement(11, 0)][Titre].enTexte(), QStringLiteral("Madame"));

    // "Modifier" then "Annuler" leaves the book; "Nouveau" then starts with "OK".
    const Carnet avant = Correspondants;
    menuBande(agenda, 0, "Modifier");
    QTest::mouseClick(agenda->capture()->cmdCaptureAnnuler(), Qt::LeftButton);
    QVERIFY(Correspondants == avant);
    QCOMPARE(nouveau(agenda)->cmdCaptureOK()->text(), QStringLiteral("OK"));
}

void TestFrmAgenda::supprimerResserreLeBloc()
{
    prepareCarnet({entree("BARON", "Léa"), entree("BERNARD", "Jo"), entree("BLANC", "Eva"), entree("DURAND", "Paul")});
    frmAgenda *agenda = ouvre();
    agenda->CliqueOnglet(1);
    QTest::mouseClick(agenda->pctUnCorrespondant(2), Qt::LeftButton, {}, QPoint(200, 10));
    QCOMPARE(agenda->bandeSelectionnee(), 2);
    menuBande(agenda, 1, "Supprimer");
    QCOMPARE(EmplacementSelectionne, qint16(1));
    QCOMPARE(agenda->bandeSelectionnee(), -1);
    QCOMPARE(textes(agenda->pctUnCorrespondant(0)).value(0), QStringLiteral("BARON Léa"));
    QCOMPARE(textes(agenda->pctUnCorrespondant(1)).value(0), QStringLiteral("BLANC Eva"));
    QCOMPARE(textes(agenda->pctUnCorrespondant(2)), (QStringList{" ", " "}));
    FicheCorrespondant blanche;
    blanche.fill(ValeurStockee::texte(QString()));
    QCOMPARE(Correspondants[Enregistrement(1, 49)], blanche);
    QCOMPARE(Correspondants[Enregistrement(3, 0)][Nom].enTexte(), QStringLiteral("DURAND"));
    agenda->close();
    QVERIFY(Carnet::decode(lireFichier(FichierCorrespondants())).value() == Correspondants);
}

void TestFrmAgenda::nomLongSurLaPageC()
{
    const QString nom = QStringLiteral("CDEFGHIJKLMNOPQRSTUVWXYZA"); // 25 characters
    prepareCarnet({entree(nom, "Jo")});
    frmAgenda *agenda = ouvre();
    agenda->CliqueOnglet(2);
    QCOMPARE(textes(agenda->pctUnCorrespondant(0)).value(0), nom.left(21) + " Jo");
    menuBande(agenda, 0, "Modifier");
    agenda->capture()->fixeTexte(0, "D" + nom.mid(1));
    QTest::mouseClick(agenda->capture()->cmdCaptureOK(), Qt::LeftButton);
    QCOMPARE(LettreCourante, qint16(3));
    QCOMPARE(textes(agenda->pctUnCorrespondant(0)).value(0), "D" + nom.mid(1) + " Jo");
}

void TestFrmAgenda::lettresEtSelection()
{
    prepareCarnet({entree("BARON", "Léa"), entree("BERNARD", "Jo")});
    frmAgenda *agenda = ouvre();
    // At A there is no previous letter.
    QTest::mouseClick(agenda->lblAgendaEntete(0), Qt::LeftButton);
    QCOMPARE(LettreCourante, qint16(0));
    QTest::mouseClick(agenda->lblAgendaEntete(1), Qt::LeftButton);
    QTest::mouseClick(agenda->lblAgendaEntete(1), Qt::LeftButton);
    QCOMPARE(LettreCourante, qint16(2));
    for (int n = 1; n < NombreLettres; ++n)
        QCOMPARE(agenda->pctAlphabet(n)->x() < 0, n <= 2);
    QCOMPARE(agenda->pctAgendaEntete()->fond(), CouleurLettre(2));
    QTest::mouseClick(agenda->pctAlphabet(1), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(LettreCourante, qint16(1));
    // Showing it again while it is open reruns nothing.
    QCOMPARE(frmAgenda::Affiche(), agenda);
    QCOMPARE(LettreCourante, qint16(1));

    // Hover: the tab under the pointer shows its letter alone, bold and red; the others their plain look.
    survole(agenda->pctAlphabet(25), QPoint(5, 5));
    QCOMPARE(textes(agenda->pctAlphabet(25)), QStringList{"Z"});
    survole(agenda->pctUnCorrespondant(3), QPoint(500, 10));
    QCOMPARE(textes(agenda->pctAlphabet(25)), QStringList{" Z"});
    // A header letter takes a border only where there is a letter to go to.
    agenda->CliqueOnglet(0);
    survole(agenda->lblAgendaEntete(0), QPoint(5, 5));
    QCOMPARE(agenda->lblAgendaEntete(0)->frameShape(), QFrame::NoFrame);
    survole(agenda->lblAgendaEntete(1), QPoint(5, 5));
    QCOMPARE(agenda->lblAgendaEntete(1)->frameShape(), QFrame::Box);
    // A label passed over keeps its dark blue text; only the one under the pointer stands out.
    survole(agenda->lblDomicileBureau(2), QPoint(5, 5));
    survole(agenda->lblDomicileBureau(5), QPoint(5, 5));
    QCOMPARE(agenda->lblDomicileBureau(1)->frameShape(), QFrame::NoFrame);
    QCOMPARE(agenda->lblAgendaEntete(1)->frameShape(), QFrame::NoFrame);
    QCOMPARE(agenda->lblDomicileBureau(2)->frameShape(), QFrame::NoFrame);
    QCOMPARE(agenda->lblDomicileBureau(5)->frameShape(), QFrame::Panel);
    QCOMPARE(agenda->lblDomicileBureau(2)->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
    agenda->CliqueOnglet(1);

    // One strip selected at a time; a view switch clears it and shows the office block of that strip only.
    QTest::mouseClick(agenda->pctUnCorrespondant(3), Qt::LeftButton, {}, QPoint(200, 10));
    QTest::mouseClick(agenda->pctUnCorrespondant(1), Qt::LeftButton, {}, QPoint(200, 10));
    QCOMPARE(agenda->bandeSelectionnee(), 1);
    QVERIFY(agenda->lblDomicileBureau(1)->font().underline());
    QVERIFY(!agenda->lblDomicileBureau(3)->font().underline());
    QCOMPARE(EmplacementSelectionne, qint16(1));
    Correspondants[Enregistrement(1, 1)][AdresseBureau] = ValeurStockee::texte("au bureau");
    QTest::mouseClick(agenda->lblDomicileBureau(1), Qt::LeftButton);
    QCOMPARE(agenda->lblDomicileBureau(1)->text(), QStringLiteral("Bur."));
    QCOMPARE(agenda->bandeSelectionnee(), -1);
    QVERIFY(textes(agenda->pctUnCorrespondant(1)).contains("au bureau"));
    // The view belongs to the strip: on another page, strip 1 still shows its office block.
    agenda->CliqueOnglet(0);
    QCOMPARE(agenda->lblDomicileBureau(1)->text(), QStringLiteral("Bur."));
}

void TestFrmAgenda::saisieDansLeDialogue()
{
    frmAgenda *agenda = ouvre();
    frmCapture *capture = nouveau(agenda);
    QVERIFY(capture);
    // The title comes from its list: a typed letter goes nowhere, Delete still erases.
    capture->Combo1()->setFocus();
    capture->Combo1()->setEditText(QStringLiteral("Docteur"));
    tape(capture->Combo1(), QStringLiteral("x"));
    QTest::keyClick(capture->Combo1(), Qt::Key_Backspace);
    QCOMPARE(capture->Combo1()->currentText(), QStringLiteral("Docteur"));
    capture->Combo1()->lineEdit()->setCursorPosition(0);
    QTest::keyClick(capture->Combo1(), Qt::Key_Delete);
    QCOMPARE(capture->Combo1()->currentText(), QStringLiteral("octeur"));
    QVERIFY(!CarnetModifie);

    // Capitals a to z in the surname and the home département only.
    capture->txtContact(4)->setFocus();
    tape(capture->txtContact(4), QStringLiteral("ain é"));
    capture->txtContact(11)->setFocus();
    tape(capture->txtContact(11), QStringLiteral("ain"));
    QCOMPARE(capture->texte(4), QStringLiteral("AIN é"));
    QCOMPARE(capture->texte(11), QStringLiteral("ain"));
    QVERIFY(CarnetModifie);

    // With a surname of two letters at most, the right arrow goes to the first name from any box.
    capture->txtContact(16)->setFocus();
    QTest::keyClick(capture->txtContact(16), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), capture->txtContact(1));
    capture->fixeTexte(0, QStringLiteral("ABC"));
    capture->txtContact(0)->setFocus();
    QTest::keyClick(capture->txtContact(0), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), capture->txtContact(0));

    // Tab walks the text boxes in order, then the option, the buttons, the title and the towns.
    QList<QWidget *> ordre;
    QWidget *w = capture->txtContact(0);
    for (int i = 0; i < 24; ++i) {
        ordre << w;
        w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
            w = w->nextInFocusChain();
    }
    for (int i = 0; i < 17; ++i)
        QCOMPARE(ordre[i], capture->txtContact(i));
    QCOMPARE(ordre[17]->objectName(), QStringLiteral("optTitre1"));
    QCOMPARE(ordre[18], capture->cmdCaptureOK());
    QCOMPARE(ordre[19], capture->cmdCaptureAnnuler());
    QCOMPARE(ordre[20]->objectName(), QStringLiteral("Command1"));
    QCOMPARE(ordre[21], capture->Combo1());
    QCOMPARE(ordre[22], capture->cmbVille(0));
    QCOMPARE(ordre[23], capture->cmbVille(1));

    // A first name is put right on leaving it; the notes keep their lines but lose the blanks around.
    quitteBoite(capture, 1, QStringLiteral("  jean-marc et anne-sophie"));
    QCOMPARE(capture->texte(1), QStringLiteral("Jean-Marc et Anne-sophie"));
    quitteBoite(capture, 16, QStringLiteral("  ligne 1\r\nligne 2  "));
    QCOMPARE(capture->texte(16), QStringLiteral("ligne 1\r\nligne 2"));

    // Enter and Esc press nothing.
    QTest::keyClick(capture, Qt::Key_Escape);
    QTest::keyClick(capture->txtContact(2), Qt::Key_Return);
    QVERIFY(capture->isVisible());
    QCOMPARE(agenda->capture(), capture);
}

void TestFrmAgenda::codesPostaux_data()
{
    QTest::addColumn<int>("boite");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("apres");
    QTest::addColumn<QStringList>("villes");
    QTest::addColumn<QString>("departement");

    QTest::newRow("75012 domicile") << 3 << "75012" << "75012" << QStringList{"Paris", ""} << "PARIS";
    QTest::newRow("97200 domicile") << 3 << "97200" << "97200" << QStringList{"Fort de France", ""} << "MARTINIQUE";
    QTest::newRow("97200 bureau") << 10 << "97200" << "97200" << QStringList{"Fort de France", ""} << "MARTINIQUE";
    QTest::newRow("102001 effacé") << 3 << "102001" << "" << QStringList() << "";
    QTest::newRow("1000 sur cinq chiffres") << 3 << "1000" << "01000" << QStringList{"Bourg-en-Bresse", "Saint-Denis-lès-Bourg"}
                                            << "AIN";
    QTest::newRow("01170 bureau") << 10 << "01170" << "01170" << QStringList{"Chevry", "Gex"} << "AIN";
    QTest::newRow("75015 bureau") << 10 << "75015" << "75015" << QStringList{"Paris", ""} << "PARIS";
}

void TestFrmAgenda::codesPostaux()
{
    QFETCH(int, boite);
    QFETCH(QString, code);
    QFETCH(QString, apres);
    QFETCH(QStringList, villes);
    QFETCH(QString, departement);
    frmAgenda *agenda = ouvre();
    frmCapture *capture = nouveau(agenda);
    QVERIFY(capture);
    quitteBoite(capture, boite, code);
    QComboBox *ville = capture->cmbVille(boite == 3 ? 0 : 1);
    QStringList liste;
    for (int i = 0; i < ville->count(); ++i)
        liste << ville->itemText(i);
    QCOMPARE(capture->texte(boite), apres);
    QCOMPARE(liste, villes);
    QCOMPARE(capture->texte(boite + 1), departement);
    // The home town waits to be chosen; the office town is the first.
    QCOMPARE(ville->currentText(), boite == 3 ? QString() : villes.value(0));
    QVERIFY(!CarnetModifie); // the lookup types nothing
}

void TestFrmAgenda::tailleEtDefilement()
{
    frmAgenda *agenda = ouvre();
    const QSize cadre = agenda->frameGeometry().size() - agenda->size();
    QCOMPARE((agenda->height() + cadre.height()) * 15, 7290);
    QScrollBar *defilement = agenda->VScroll1();
    QCOMPARE(defilement->maximum(), 17295);
    QCOMPARE(defilement->singleStep(), 465);
    QCOMPARE(defilement->height(), Affichage::pixels(7290 - 1290));
    defilement->setValue(465 * 4);
    QCOMPARE(agenda->pctMesCorrespondants()->y(), Affichage::pixels(500 - 465 * 4));
    agenda->resize(agenda->width() + 100, agenda->height());
    QCOMPARE((agenda->width() + cadre.width()) * 15, 9030);
}

void TestFrmAgenda::barreDeProgression()
{
    frmProgression progression;
    QCOMPARE(progression.gaucheBarre(), -9000);
    for (int r = 0; r < NombreFiches; ++r) {
        progression.avance(r);
        if (r == 0)
            QCOMPARE(progression.gaucheBarre() + 9015, 19); // 19 twips of blue after the first record
    }
    QCOMPARE(progression.gaucheBarre(), -3796);
    QCOMPARE(progression.size(), QSize(Affichage::pixels(5805), Affichage::pixels(1350)));
}

void TestFrmAgenda::dossierImpossible()
{
    QVERIFY(ecrireFichier(DossierCorrespondants(), "un fichier"));
    QVERIFY(!frmAgenda::Affiche());
    QVERIFY(!frmAgenda::Ouvert());
    QCOMPARE(m_script.textes(), QStringList{"Le dossier Mes correspondants ne peut pas être créé : "
                                            "le carnet d'adresses ne peut pas s'ouvrir"});
    QCOMPARE(lireFichier(DossierCorrespondants()), QByteArray("un fichier"));
}

void TestFrmAgenda::bande50Ignoree()
{
    QList<EntreeCorrespondant> b;
    for (int i = 0; i < 50; ++i)
        b << entree(QStringLiteral("B%1").arg(i + 10));
    prepareCarnet(b + QList{entree("CARON", "Eva")});
    frmAgenda *agenda = ouvre();
    agenda->CliqueOnglet(1);
    EmplacementSelectionne = 7;
    QStringList vus = menuBande(agenda, 50, "Supprimer");
    QVERIFY(vus.isEmpty());
    QCOMPARE(EmplacementSelectionne, qint16(7));
    QTest::mouseClick(agenda->pctUnCorrespondant(50), Qt::LeftButton, {}, QPoint(200, 10));
    QCOMPARE(agenda->bandeSelectionnee(), -1);
    QCOMPARE(Correspondants[Enregistrement(1, 49)][Nom].enTexte(), QStringLiteral("B59"));
}

void TestFrmAgenda::modifierResteLieALaFiche()
{
    prepareCarnet({entree("MARTIN", "Paul"), entree("MOREL", "Jo"), entree("MULLER", "Eva"), entree("BRUN", "Léa")});
    frmAgenda *agenda = ouvre();
    agenda->CliqueOnglet(12);
    menuBande(agenda, 1, "Modifier"); // MOREL
    frmCapture *capture = agenda->capture();
    QVERIFY(capture);
    // Meanwhile: MARTIN goes, another strip is pressed and another page shown.
    menuBande(agenda, 0, "Supprimer");
    QTest::mousePress(agenda->pctUnCorrespondant(1), Qt::LeftButton, {}, QPoint(200, 10));
    agenda->CliqueOnglet(1);
    capture->fixeTexte(1, QStringLiteral("Joël"));
    QTest::mouseClick(capture->cmdCaptureOK(), Qt::LeftButton);
    QVERIFY(!agenda->capture());
    QCOMPARE(Correspondants[Enregistrement(12, 0)][Prenom].enTexte(), QStringLiteral("Joël"));
    QCOMPARE(Correspondants[Enregistrement(12, 1)][Nom].enTexte(), QStringLiteral("MULLER"));
    QCOMPARE(Correspondants[Enregistrement(1, 0)][Nom].enTexte(), QStringLiteral("BRUN"));
    QCOMPARE(LettreCourante, qint16(12));

    // An open change goes with the window, unstored, when the user says so.
    menuBande(agenda, 0, "Modifier");
    QPointer<frmCapture> ouvert = agenda->capture();
    ouvert->fixeTexte(0, QStringLiteral("ZORRO"));
    m_script.repond(Dialogues::Non);
    agenda->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!ouvert);
    QCOMPARE(Correspondants[Enregistrement(12, 0)][Nom].enTexte(), QStringLiteral("MOREL"));
}

// A refused entry stays in its dialog, said why; the page of a full letter is shown all the same,
// with its 50 correspondents, while a surname without a letter leaves the page where it was.
void TestFrmAgenda::entreeRefuseeResteOuverte_data()
{
    QTest::addColumn<bool>("modification");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("page");
    const QString complete = QStringLiteral("La lettre B du carnet d'adresses a déjà 50 correspondants : "
                                            "supprimez-en un avant d'en ajouter un autre.");
    QTest::newRow("initiale hors de A à Z") << false << "2PAC"
                                            << "Le nom doit commencer par une lettre majuscule de A à Z : "
                                               "le correspondant n'a pas été enregistré."
                                            << "D";
    QTest::newRow("lettre complète, après tous") << false << "BZ" << complete << "B";
    QTest::newRow("lettre complète, avant tous") << false << "B0" << complete << "B";
    QTest::newRow("modifié vers une lettre complète") << true << "BZ" << complete << "B";
}

void TestFrmAgenda::entreeRefuseeResteOuverte()
{
    QFETCH(bool, modification);
    QFETCH(QString, nom);
    QFETCH(QString, message);
    QFETCH(QString, page);
    QList<EntreeCorrespondant> b;
    for (int i = 0; i < 50; ++i)
        b << entree(QStringLiteral("B%1").arg(i + 10));
    prepareCarnet(b + QList{entree("DURAND", "Paul")});
    frmAgenda *agenda = ouvre();
    agenda->CliqueOnglet(3);
    if (modification)
        menuBande(agenda, 0, "Modifier"); // DURAND
    frmCapture *capture = modification ? agenda->capture() : nouveau(agenda);
    QVERIFY(capture);
    capture->fixeTexte(0, nom);
    capture->fixeTexte(2, QStringLiteral("3 rue Basse"));
    const Carnet avant = Correspondants;
    QTest::mouseClick(capture->cmdCaptureOK(), Qt::LeftButton);
    QCOMPARE(m_script.textes(), QStringList{message});
    QCOMPARE(agenda->capture(), capture);
    QVERIFY(capture->isVisible());
    QCOMPARE(capture->texte(2), QStringLiteral("3 rue Basse"));
    QVERIFY(Correspondants == avant);
    QVERIFY(!CarnetModifie);

    const int lettre = page[0].unicode() - u'A';
    QCOMPARE(LettreCourante, qint16(lettre));
    QCOMPARE(LettreOngletSelectionne, qint16(lettre));
    QCOMPARE(agenda->lblAgendaEntete(0)->text(), page);
    QCOMPARE(textes(agenda->pctUnCorrespondant(0)).value(0), lettre == 1 ? QStringLiteral("B10 ") : QStringLiteral("DURAND Paul"));
    QCOMPARE(textes(agenda->pctUnCorrespondant(49)).value(0), lettre == 1 ? QStringLiteral("B59 ") : QStringLiteral(" "));
}

void TestFrmAgenda::listeReconstruiteEtComplete()
{
    frmAgenda *agenda = ouvre();
    QCOMPARE(textes(agenda->pctListe()), QStringList{" Mes correspondants :"});
    frmCapture *capture = nouveau(agenda);
    capture->fixeTexte(0, QStringLiteral("DUPONT"));
    QTest::mouseClick(capture->cmdCaptureOK(), Qt::LeftButton);
    QCOMPARE(textes(agenda->pctListe()), (QStringList{" Mes correspondants :", "DUPONT ", "   ", "  tel : "}));
    menuBande(agenda, 0, "Supprimer");
    QCOMPARE(textes(agenda->pctListe()), QStringList{" Mes correspondants :"});
    agenda->close();

    // A full book: all 1,301 listed, and the scroll bar reaches the last one.
    Carnet plein;
    for (int r = 0; r < NombreFiches; ++r)
        plein[r][Nom] = ValeurStockee::texte(QStringLiteral("%1%2").arg(QChar(u'A' + std::min(r / 50, 25))).arg(r));
    QVERIFY(ecrireFichier(FichierCorrespondants(), plein.encode()));
    agenda = ouvre();
    const QStringList l = textes(agenda->pctListe());
    QCOMPARE(l.size(), 1 + 3 * NombreFiches);
    QCOMPARE(l.value(l.size() - 3), QStringLiteral("Z1300 "));
    menuBande(agenda, 0, "Afficher la liste");
    QVERIFY(agenda->pctListe()->isVisible());
    QScrollBar *defilement = agenda->VScroll1();
    defilement->setValue(465);
    defilement->setValue(defilement->maximum());
    const Trace derniere = agenda->pctListe()->traces().constLast();
    const QPoint basVisible = agenda->pctListe()->mapFrom(agenda->centralWidget(), QPoint(0, agenda->centralWidget()->height()));
    QVERIFY(agenda->pctListe()->height() >= Affichage::pixels(derniere.de.y()));
    QVERIFY(basVisible.y() >= Affichage::pixels(derniere.de.y()));
    // A tab hides it; the page of strips keeps its range.
    QTest::mouseClick(agenda->pctAlphabet(3), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!agenda->pctListe()->isVisible());
    defilement->setValue(20000);
    QCOMPARE(defilement->value(), 17295);
    QCOMPARE(defilement->maximum(), 17295);
}

void TestFrmAgenda::nouveauRameneLeDialogue()
{
    prepareCarnet({entree("MARTIN", "Paul")});
    frmAgenda *agenda = ouvre();
    agenda->CliqueOnglet(12);
    menuBande(agenda, 0, "Modifier");
    frmCapture *capture = agenda->capture();
    capture->fixeTexte(1, QStringLiteral("Pierre"));
    agenda->action("mnuFichierNouveau")->trigger();
    QCOMPARE(agenda->capture(), capture);
    QCOMPARE(agenda->findChildren<frmCapture *>().size(), 1);
    QCOMPARE(capture->texte(1), QStringLiteral("Pierre"));
    QCOMPARE(capture->cmdCaptureOK()->text(), QStringLiteral("Modifier"));
}

void TestFrmAgenda::carnetIllisible_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<char>("octet");
    QTest::newRow("étiquette") << 0 << char(0xFF);
    // Record 0's surname length, 4, becomes 260: still inside the file, it swallows what follows.
    QTest::newRow("longueur d'un nom") << 7 << char(1);
}

void TestFrmAgenda::carnetIllisible()
{
    QFETCH(int, position);
    QFETCH(char, octet);
    EntreeCorrespondant adam = entree("ADAM", "Léa");
    adam[AdresseDomicile] = QStringLiteral("3 rue Haute");
    prepareCarnet({adam, entree("DUPONT", "Hélène"), entree("MARTIN", "Paul")});
    QByteArray octets = lireFichier(FichierCorrespondants());
    QCOMPARE(octets.mid(4, 8), QByteArray::fromHex("08000400") + "ADAM");
    octets[position] = octet;
    QVERIFY(ecrireFichier(FichierCorrespondants(), octets));
    CarnetModifie = true; // a book changed earlier in the run

    mdifrmQuabrelis3 principale;
    int fins = 0;
    principale.finProgramme = [&] { ++fins; };
    principale.findChild<QAction *>("mnumdiCarnetAdresse")->trigger();
    QVERIFY(!frmAgenda::Ouvert());
    QCOMPARE(m_script.textes(), QStringList{"Le carnet d'adresses est illisible : il n'a pas été ouvert"});
    principale.quitteProgramme();
    QCOMPARE(fins, 1);
    QCOMPARE(lireFichier(FichierCorrespondants()), octets);
}

void TestFrmAgenda::quitterLeProgrammeEnregistre()
{
    mdifrmQuabrelis3 principale;
    int fins = 0;
    principale.finProgramme = [&] { ++fins; };
    principale.findChild<QAction *>("mnumdiCarnetAdresse")->trigger();
    frmAgenda *agenda = frmAgenda::Ouvert();
    QVERIFY(agenda);
    frmCapture *capture = nouveau(agenda);
    capture->fixeTexte(0, QStringLiteral("MARTIN"));
    QTest::mouseClick(capture->cmdCaptureOK(), Qt::LeftButton);
    principale.quitteProgramme();
    QCOMPARE(fins, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!frmAgenda::Ouvert());
    QCOMPARE(lireFichier(FichierCorrespondants()), Correspondants.encode());
    QCOMPARE(Correspondants[Enregistrement(12, 0)][Nom].enTexte(), QStringLiteral("MARTIN"));
}

// Each closing gives back every object its opening made: the window, its pictures, menus and dialogs.
void TestFrmAgenda::fermetureLibereTout()
{
    prepareCarnet({entree("MARTIN", "Paul"), entree("MOREL", "Jo")});
    mdifrmQuabrelis3 principale; // the owner, as in the program
    principale.finProgramme = [] {};
    auto cycle = [&] {
        principale.findChild<QAction *>("mnumdiCarnetAdresse")->trigger();
        QPointer<frmAgenda> agenda = frmAgenda::Ouvert();
        QVERIFY(agenda);
        QVERIFY(QTest::qWaitForWindowExposed(agenda));
        agenda->CliqueOnglet(12);
        QTest::mouseClick(agenda->pctUnCorrespondant(1), Qt::LeftButton, {}, QPoint(200, 10));
        menuBande(agenda, 0, "Modifier");
        QVERIFY(agenda->capture());
        QTest::mouseClick(agenda->capture()->cmdCaptureAnnuler(), Qt::LeftButton);
        menuBande(agenda, 0, "Afficher la liste");
        CarnetModifie = true;
        agenda->action("mnuQuitter")->trigger();
        QTRY_VERIFY(!agenda); // deleted, not merely hidden under its owner
        QVERIFY(!frmAgenda::Ouvert());
    };
    cycle(); // what a first opening fills once: the postcode directory, the fonts, the save's streams
    cycle();
    ObjetsVivants suivi;
    const QSet<QObject *> avant = suivi.objets();
    for (int i = 0; i < 3; ++i)
        cycle();
    const QStringList restes = suivi.nouveaux(avant);
    QVERIFY2(restes.isEmpty(), qPrintable(restes.join(QStringLiteral(", "))));
}

namespace {

// One notch of the wheel, down (or up), over `w`, through the application as the window system sends it.
void molette(QWidget *w, bool bas = true)
{
    const QPoint p(w->width() / 2, std::min(w->height() / 2, 10));
    QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, bas ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&e); // only the window system's wheel events go up to the parents
    QApplication::sendEvent(w, &e);
}

} // namespace

void TestFrmAgenda::molettesEtTouchesDefilent()
{
    Carnet plein;
    for (int r = 0; r < NombreFiches; ++r)
        plein[r][Nom] = ValeurStockee::texte(QStringLiteral("%1%2").arg(QChar(u'A' + std::min(r / 50, 25))).arg(r));
    QVERIFY(CreeDossierCorrespondants());
    QVERIFY(ecrireFichier(FichierCorrespondants(), plein.encode()));
    frmAgenda *agenda = ouvre();
    active(agenda);
    QScrollBar *defilement = agenda->VScroll1();
    const int cran = QApplication::wheelScrollLines() * 465;

    // Over a strip and over its label, the wheel moves the page.
    molette(agenda->pctUnCorrespondant(5));
    QCOMPARE(defilement->value(), cran);
    QCOMPARE(agenda->pctMesCorrespondants()->y(), Affichage::pixels(500 - cran));
    molette(agenda->lblDomicileBureau(6), false);
    QCOMPARE(defilement->value(), 0);
    // The keys: a page is eight strips, an arrow one.
    QTest::keyClick(agenda, Qt::Key_PageDown);
    QCOMPARE(defilement->value(), 3720);
    QTest::keyClick(agenda, Qt::Key_Down);
    QCOMPARE(defilement->value(), 3720 + 465);
    QTest::keyClick(agenda, Qt::Key_Up);
    QTest::keyClick(agenda, Qt::Key_PageUp);
    QCOMPARE(defilement->value(), 0);
    QTest::keyClick(agenda, Qt::Key_End);
    QCOMPARE(defilement->value(), 17295);
    QCOMPARE(agenda->pctMesCorrespondants()->y(), Affichage::pixels(500 - 17295));

    // The full list shown at the foot of the strips: the wheel and End go on to its last line.
    menuBande(agenda, 0, "Afficher la liste");
    QVERIFY(agenda->pctListe()->isVisible());
    molette(agenda->pctListe());
    QCOMPARE(defilement->value(), 17295 + cran);
    QTest::keyClick(agenda, Qt::Key_End);
    const QPoint basVisible = agenda->pctListe()->mapFrom(agenda->centralWidget(), QPoint(0, agenda->centralWidget()->height()));
    QVERIFY(basVisible.y() >= Affichage::pixels(agenda->pctListe()->traces().constLast().de.y()));
    QTest::keyClick(agenda, Qt::Key_Home);
    QCOMPARE(defilement->value(), 0);
    QCOMPARE(agenda->pctMesCorrespondants()->y(), Affichage::pixels(500));
}

// Opened from a small main window at the top of the screen, the book stays whole on the screen.
void TestFrmAgenda::placeSurLEcran()
{
    mdifrmQuabrelis3 principale;
    principale.finProgramme = [] {};
    principale.show();
    QVERIFY(QTest::qWaitForWindowExposed(&principale));
    const QRect ecran = principale.screen()->availableGeometry();
    principale.setGeometry(ecran.left() + 20, ecran.top(), 300, 120);
    principale.findChild<QAction *>("mnumdiCarnetAdresse")->trigger();
    frmAgenda *agenda = frmAgenda::Ouvert();
    QVERIFY(agenda);
    QVERIFY(QTest::qWaitForWindowExposed(agenda));
    QVERIFY2(ecran.contains(agenda->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(agenda->frameGeometry().x()).arg(agenda->frameGeometry().y())
                            .arg(agenda->frameGeometry().width()).arg(agenda->frameGeometry().height())));
    agenda->close();
    // At the foot of the screen as well.
    principale.move(ecran.right() - 300, ecran.bottom() - 100);
    principale.findChild<QAction *>("mnumdiCarnetAdresse")->trigger();
    agenda = frmAgenda::Ouvert();
    QVERIFY(QTest::qWaitForWindowExposed(agenda));
    QVERIFY2(ecran.contains(agenda->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(agenda->frameGeometry().x()).arg(agenda->frameGeometry().y())
                            .arg(agenda->frameGeometry().width()).arg(agenda->frameGeometry().height())));
}

// Under a window manager the frame exists only once the window is shown: the book opened below a
// main window at the top of a 1024 x 600 screen keeps its title bar on the screen, and no widget of
// the main window becomes native. cadreSurLEcranX on an X server of its own, with openbox.
void TestFrmAgenda::cadreSurLEcranSousX()
{
    if (!ServeurX::disponible(true))
        QSKIP(ServeurX::absent());
    ServeurX x;
    QVERIFY2(x.demarre(QSize(1024, 600), true), x.erreur());
    QVERIFY2(x.lanceCas(QStringLiteral("cadreSurLEcranX")), x.sortie());
}

// The case itself, run by cadreSurLEcranSousX on its X server.
void TestFrmAgenda::cadreSurLEcranX()
{
    if (!ServeurX::dansLeCas())
        QSKIP(ServeurX::horsDuCas());
    // The frames as the window system tells them (a widget's keeps the last one Qt heard of with a move).
    const auto cadre = [](QWidget *w) { return w->windowHandle()->frameGeometry(); };
    const auto encadree = [](QWidget *w) { return w->windowHandle()->frameMargins().top() > 0; };
    const auto texte = [](const QRect &r) {
        return qPrintable(QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
    };
    mdifrmQuabrelis3 principale;
    principale.finProgramme = [] {};
    principale.resize(300, 120);
    principale.show();
    QVERIFY(QTest::qWaitForWindowExposed(&principale));
    QTRY_VERIFY(encadree(&principale));
    const QRect ecran = principale.screen()->availableGeometry();
    QCOMPARE(principale.screen()->geometry(), QRect(0, 0, 1024, 600));
    principale.windowHandle()->setFramePosition(QPoint(ecran.left() + 20, ecran.top()));
    QTRY_COMPARE(cadre(&principale).topLeft(), QPoint(ecran.left() + 20, ecran.top()));

    principale.findChild<QAction *>("mnumdiCarnetAdresse")->trigger();
    frmAgenda *agenda = frmAgenda::Ouvert();
    QVERIFY(agenda);
    QVERIFY(QTest::qWaitForWindowExposed(agenda));
    QTRY_VERIFY(encadree(agenda));
    QTRY_VERIFY2(cadre(agenda).top() >= ecran.top(), texte(cadre(agenda)));
    QVERIFY2(ecran.contains(cadre(agenda)), texte(cadre(agenda)));
    agenda->close();

    // Placing the book made no widget of the main window a window of its own in the X server.
    QStringList natifs;
    for (QWidget *w : principale.findChildren<QWidget *>())
        if (!w->isWindow() && (w->testAttribute(Qt::WA_NativeWindow) || w->internalWinId()))
            natifs << QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
    QVERIFY2(natifs.isEmpty(), qPrintable(natifs.join(QStringLiteral(", "))));
}

// Whatever the height of the title bar and menu bar, the window shows the band of Z.
void TestFrmAgenda::ongletZVisible()
{
    auto basDeZ = [](frmAgenda *agenda) {
        const int y = agenda->pctAlphabet(25)->mapTo(agenda->centralWidget(), QPoint(0, Affichage::pixels(200))).y();
        return QStringLiteral("%1 / %2").arg(y).arg(agenda->centralWidget()->height());
    };
    auto zVisible = [](frmAgenda *agenda) {
        return agenda->pctAlphabet(25)->mapTo(agenda->centralWidget(), QPoint(0, Affichage::pixels(200))).y()
               <= agenda->centralWidget()->height();
    };
    // At its opening size, under a thin menu bar and no frame: the window is not left at the
    // height where the tall size does not start.
    const QFont police = QApplication::font("QMenuBar");
    QFont petite = police;
    petite.setPixelSize(8);
    QApplication::setFont(petite, "QMenuBar");
    frmAgenda *agenda = ouvre();
    QApplication::setFont(police, "QMenuBar");
    QVERIFY2(zVisible(agenda), qPrintable(basDeZ(agenda)));
    agenda->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Under a thick frame's worth of menu bar, the tall window grows.
    agenda = ouvre();
    agenda->menuBar()->setFixedHeight(80);
    QTRY_COMPARE(agenda->menuBar()->height(), 80);
    agenda->resize(agenda->width(), agenda->height() + 10);
    QTRY_VERIFY(agenda->centralWidget()->height() + 80 >= agenda->height() - 1);
    QVERIFY2(zVisible(agenda), qPrintable(basDeZ(agenda)));
    // The scroll bar's foot stays inside the window.
    QVERIFY(agenda->VScroll1()->geometry().bottom() < agenda->centralWidget()->height());
}

void TestFrmAgenda::changementsDuDialogueDemandes_data()
{
    QTest::addColumn<int>("quitte");  // 0: the window alone closes; 1: "Quitter"; 2: the main window's close box
    QTest::addColumn<int>("reponse");
    QTest::addColumn<bool>("ferme");   // the window and the dialog went
    QTest::addColumn<QString>("prenom"); // MARTIN's first name in the file afterwards
    QTest::newRow("fenêtre, oui") << 0 << int(Dialogues::Oui) << true << "Pierre";
    QTest::newRow("fenêtre, non") << 0 << int(Dialogues::Non) << true << "Paul";
    QTest::newRow("fenêtre, annuler") << 0 << int(Dialogues::Annuler) << false << "Paul";
    QTest::newRow("programme, oui") << 1 << int(Dialogues::Oui) << true << "Pierre";
    QTest::newRow("programme, non") << 1 << int(Dialogues::Non) << true << "Paul";
    QTest::newRow("programme, annuler") << 1 << int(Dialogues::Annuler) << false << "Paul";
    QTest::newRow("fenêtre principale, oui") << 2 << int(Dialogues::Oui) << true << "Pierre";
    QTest::newRow("fenêtre principale, annuler") << 2 << int(Dialogues::Annuler) << false << "Paul";
}

void TestFrmAgenda::changementsDuDialogueDemandes()
{
    QFETCH(int, quitte);
    QFETCH(int, reponse);
    QFETCH(bool, ferme);
    QFETCH(QString, prenom);
    prepareCarnet({entree("MARTIN", "Paul")});
    mdifrmQuabrelis3 principale;
    int fins = 0;
    principale.finProgramme = [&] { ++fins; };
    principale.findChild<QAction *>("mnumdiCarnetAdresse")->trigger();
    frmAgenda *agenda = frmAgenda::Ouvert();
    QVERIFY(agenda);
    agenda->CliqueOnglet(12);
    menuBande(agenda, 0, "Modifier");
    QPointer<frmCapture> capture = agenda->capture();
    QVERIFY(capture);
    CarnetModifie = true; // the book is written whenever the window goes
    m_script.repond(reponse);
    capture->fixeTexte(1, QStringLiteral("Pierre"));
    if (quitte == 1)
        principale.quitteProgramme();
    else if (quitte == 2)
        QCOMPARE(principale.close(), ferme);
    else
        agenda->close();
    QCOMPARE(m_script.textes(), QStringList{"Les changements de ce correspondant ne sont pas enregistrés. "
                                            "Voulez-vous les enregistrer dans le carnet d'adresses ?"});
    QCOMPARE(m_script.appels().constFirst().boutons, int(Dialogues::OuiNonAnnuler));
    QCOMPARE(fins, quitte == 1 && ferme ? 1 : 0);
    QCOMPARE(frmAgenda::Ouvert() == nullptr, ferme);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(capture.isNull(), ferme);
    if (ferme) {
        Carnet relu = Carnet::decode(lireFichier(FichierCorrespondants())).value();
        QCOMPARE(relu[Enregistrement(12, 0)][Prenom].enTexte(), prenom);
    } else {
        QCOMPARE(capture->texte(1), QStringLiteral("Pierre")); // nothing typed is lost
        QCOMPARE(Carnet::decode(lireFichier(FichierCorrespondants())).value()[Enregistrement(12, 0)][Prenom].enTexte(),
                 QStringLiteral("Paul"));
    }
    // Untouched, the dialog goes without a question.
    if (!ferme) {
        capture->fixeTexte(1, QStringLiteral("Paul"));
        m_script.efface();
        agenda->close();
        QVERIFY(m_script.textes().isEmpty());
        QVERIFY(!frmAgenda::Ouvert());
    }
}

// A save that failed at the window's close: quitting asks, and can try again.
void TestFrmAgenda::carnetNonEnregistreAuDepart()
{
    mdifrmQuabrelis3 principale;
    int fins = 0;
    principale.finProgramme = [&] { ++fins; };
    principale.findChild<QAction *>("mnumdiCarnetAdresse")->trigger();
    frmAgenda *agenda = frmAgenda::Ouvert();
    frmCapture *capture = nouveau(agenda);
    capture->fixeTexte(0, QStringLiteral("MARTIN"));
    QTest::mouseClick(capture->cmdCaptureOK(), Qt::LeftButton);
    CarnetModifie = true;
    QVERIFY(QFile::remove(FichierCorrespondants()));
    QVERIFY(QDir().mkpath(FichierCorrespondants())); // a folder where the file goes: the save fails
    agenda->close();
    QCOMPARE(m_script.textes().size(), 1);
    QVERIFY(m_script.textes().constFirst().startsWith(QStringLiteral("Le carnet d'adresses n'a pas pu être enregistré")));
    const QString question = QStringLiteral("Le carnet d'adresses n'a pas pu être enregistré : si vous quittez, ses "
                                            "changements seront perdus. Voulez-vous essayer de l'enregistrer de nouveau ?");
    // "Annuler" keeps the program; "Oui" tries again, which fails while the folder is there.
    m_script.efface();
    m_script.repond(Dialogues::Annuler);
    principale.quitteProgramme();
    QCOMPARE(m_script.textes(), QStringList{question});
    m_script.repond(Dialogues::Oui);
    principale.quitteProgramme();
    QCOMPARE(m_script.textes().size(), 3);
    QCOMPARE(fins, 0);
    // The folder gone, "Oui" writes the book and the program ends.
    QVERIFY(QDir(FichierCorrespondants()).removeRecursively());
    m_script.efface();
    m_script.repond(Dialogues::Oui);
    principale.quitteProgramme();
    QCOMPARE(m_script.textes(), QStringList{question});
    QCOMPARE(fins, 1);
    QCOMPARE(Carnet::decode(lireFichier(FichierCorrespondants())).value()[Enregistrement(12, 0)][Nom].enTexte(),
             QStringLiteral("MARTIN"));
    // Saved, nothing more is asked.
    m_script.efface();
    principale.quitteProgramme();
    QVERIFY(m_script.textes().isEmpty());
    QCOMPARE(fins, 2);
}

// Delete erases the title, as the keyboard sends it: with the character DEL.
void TestFrmAgenda::titreEffacable()
{
    frmAgenda *agenda = ouvre();
    frmCapture *capture = nouveau(agenda);
    QComboBox *titre = capture->Combo1();
    titre->setFocus();
    titre->setCurrentIndex(titre->findText(QStringLiteral("Madame")));
    auto supprime = [&](Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::sendKeyEvent(QTest::Press, titre, Qt::Key_Delete, QString(QChar(0x7F)), m);
        QTest::sendKeyEvent(QTest::Release, titre, Qt::Key_Delete, QString(QChar(0x7F)), m);
    };
    QTest::keyClick(titre, Qt::Key_Home);
    supprime();
    QCOMPARE(titre->currentText(), QStringLiteral("adame"));
    QTest::keyClick(titre, Qt::Key_End);
    QTest::keyClick(titre, Qt::Key_Home, Qt::ShiftModifier);
    supprime();
    QCOMPARE(titre->currentText(), QString());
    QCOMPARE(capture->entree()[Titre], QString());
}

// Clicking strips does not pile their texts up.
void TestFrmAgenda::bandesRedessineesSansSurcharge()
{
    prepareCarnet({entree("BARON", "Léa"), entree("BERNARD", "Jo")});
    frmAgenda *agenda = ouvre();
    agenda->CliqueOnglet(1);
    const Traces attendu = ReglesBande() + TextesBande(Correspondants[Enregistrement(1, 0)], 1, Vue::Domicile);
    QCOMPARE(agenda->pctUnCorrespondant(0)->traces(), attendu);
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(agenda->pctUnCorrespondant(1 + i % 2), Qt::LeftButton, {}, QPoint(200, 10));
        QCOMPARE(agenda->pctUnCorrespondant(0)->traces(), attendu);
        QCOMPARE(agenda->pctUnCorrespondant(1)->traces(),
                 ReglesBande() + TextesBande(Correspondants[Enregistrement(1, 1)], 1, Vue::Domicile));
    }
}

namespace {
// Counts the paintings of the progress window and of what lies in it.
class PeinturesProgression : public QObject
{
public:
    int n = 0;
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::Paint && objet->isWidgetType()
            && static_cast<QWidget *>(objet)->window()->objectName() == u"frmProgression")
            ++n;
        return false;
    }
};
} // namespace

// The progress window of a save is painted while the save runs, which handles no events.
void TestFrmAgenda::progressionPeinte()
{
    frmAgenda *agenda = ouvre();
    CarnetModifie = true;
    PeinturesProgression peintures;
    qApp->installEventFilter(&peintures);
    agenda->close();
    qApp->removeEventFilter(&peintures);
    QVERIFY(peintures.n > 0);
    QCOMPARE(lireFichier(FichierCorrespondants()), Carnet().encode());
}

// Pictures to look at: QUABRELIS_CAPTURES=dossier.
void TestFrmAgenda::captures()
{
    const QString dossier = qEnvironmentVariable("QUABRELIS_CAPTURES");
    if (dossier.isEmpty())
        QSKIP("QUABRELIS_CAPTURES n'est pas fixé");
    EntreeCorrespondant dupont{"Madame", "DUPONT", "Hélène", "12 rue des Lilas", "75012"};
    dupont[VilleDomicile] = "Paris";
    dupont[Telephone1Domicile] = "01 43 00 00 00";
    dupont[AdresseBureau] = "Lycée Voltaire";
    prepareCarnet({dupont, entree("DURAND", "Paul"), entree("DUVAL", "Anne-Sophie")});
    frmAgenda *agenda = ouvre();
    agenda->CliqueOnglet(3);
    QTest::mouseClick(agenda->pctUnCorrespondant(1), Qt::LeftButton, {}, QPoint(200, 10));
    survole(agenda->pctAlphabet(7), QPoint(5, 5));
    agenda->grab().save(dossier + "/agenda_page.png");
    frmCapture *capture = nouveau(agenda);
    tape(capture->txtContact(0), QStringLiteral("martin"));
    QTest::keyClick(capture->txtContact(0), Qt::Key_Tab);
    tape(capture->txtContact(1), QStringLiteral("jean-pierre"));
    quitteBoite(capture, 3, "77320");
    capture->grab().save(dossier + "/agenda_saisie.png");
    QTest::mouseClick(capture->cmdCaptureAnnuler(), Qt::LeftButton);
    menuBande(agenda, 0, "Afficher la liste");
    agenda->grab().save(dossier + "/agenda_liste.png");
}

QTEST_MAIN(TestFrmAgenda)
#include "tst_frmagenda.moc"

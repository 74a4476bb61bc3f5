#include "addressbook/carnet.h"
#include "addressbook/pageagenda.h"
#include "addressbook/ui/frmagenda.h"
#include "addressbook/ui/frmcapture.h"
#include "addressbook/ui/imageagenda.h"
#include "common/modquabrelis3.h"
#include "platform/dialoguesscriptes.h"
#include "shell/mdifrmquabrelis3.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace modAgenda;

namespace {

QByteArray lireFichier(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

bool ecrireFichier(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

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
    void init();
    void cleanup();

    void captures();

private:
    frmAgenda *ouvre();
    frmCapture *nouveau(frmAgenda *agenda);
    // A right press on strip n, choosing the entry named `choix` (or none); gives the captions seen.
    QStringList menuBande(frmAgenda *agenda, int n, const QString &choix);
    void quitteBoite(frmCapture *capture, int i, const QString &texte);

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
    frmAgenda::FermeSiOuvert();
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Plateforme::installeDialogues(nullptr);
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

void TestFrmAgenda::captures()
{
    Correspondants.insere(entree("DUPONT", "Hélène"));
    Correspondants.insere(entree("DURAND", "Paul"));
    Correspondants[Enregistrement(3, 0)][AdresseDomicile] = ValeurStockee::texte("12 rue des Lilas");
    Correspondants[Enregistrement(3, 0)][CodePostalDomicile] = ValeurStockee::texte("75012");
    Correspondants[Enregistrement(3, 0)][VilleDomicile] = ValeurStockee::texte("Paris");
    Correspondants[Enregistrement(3, 0)][Telephone1Domicile] = ValeurStockee::texte("01 43 00 00 00");
    Correspondants[Enregistrement(3, 0)][Titre] = ValeurStockee::texte("Madame");
    CarnetModifie = 1;
    QVERIFY(CreeDossierCorrespondants());
    QVERIFY(EnregistreCorrespondants());
    frmAgenda *agenda = ouvre();
    QVERIFY(agenda);
    agenda->CliqueOnglet(3);
    QTest::mouseClick(agenda->pctUnCorrespondant(1), Qt::LeftButton, {}, QPoint(200, 10));
    agenda->grab().save("/tmp/i17_page.png");
    frmCapture *capture = nouveau(agenda);
    QVERIFY(capture);
    qDebug() << "apres nouveau" << QApplication::activeWindow() << capture->isActiveWindow() << capture->isVisible();
    quitteBoite(capture, 3, "01170");
    qDebug() << QApplication::focusWidget() << QApplication::activeWindow() << capture->texte(4) << capture->cmbVille(0)->count();
    capture->grab().save("/tmp/i17_capture.png");
    capture->close();
    agenda->action("mnuCorrespondantAfficherLaListe")->trigger();
    menuBande(agenda, 0, "Afficher la liste");
    agenda->grab().save("/tmp/i17_liste.png");
}

QTEST_MAIN(TestFrmAgenda)
#include "tst_frmagenda.moc"

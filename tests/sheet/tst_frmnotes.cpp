#include "../support/classetype.h"
#include "../support/serveurx.h"
#include "classe/modquabrelis3.h"
#include "dialogs/ui/frmelevepasnote.h"
#include "sheet/calculsnotes.h"
#include "platform/ui/affichage.h"
#include "platform/dialoguesscriptes.h"
#include "platform/ui/dialoguesqt.h"
#include "shell/vieclasse.h"
#include "sheet/ui/boitefeuille.h"
#include "sheet/feuillenotes.h"
#include "sheet/ui/frmnotes.h"
#include "sheet/listeeleves.h"
#include "classe/emplacementsclasse.h"
#include "classe/fichierclasse.h"
#include "common/cp1252.h"
#include "shell/ui/mdifrmquabrelis3.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFrame>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

using namespace modQuabrelis3;
using C = FeuilleNotes::Controle;

namespace {

const QString TexteAubert = QStringLiteral("Résultats fragiles : l'attention en classe doit s'améliorer.");

QString decrit(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What of the box that has the focus must show: the caret and the box, or for a box wider than the
// view its start, as a focus move shows them; the box alone, while a box has not yet painted its text
// again, before which the caret is not where it shows; the caret, and the box if it fits, as typing
// and a click show them.
enum class Vu { BoiteEtCurseur, Boite, Curseur };

// Empty when the teacher sees where the next key lands: what `vu` names lies in the part of the sheet
// that no band, scroll bar or help strip covers. Otherwise what is where.
QString focusHorsDeVue(frmNotes *f, Vu vu = Vu::BoiteEtCurseur)
{
    auto *b = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (!b || !f->isAncestorOf(b))
        return QStringLiteral("the focus is in no box of the sheet");
    const QRect bande = f->findChild<QWidget *>(QStringLiteral("Frame2"))->geometry();
    QRect vue(QPoint(0, bande.bottom() + 1),
              QPoint(f->barreVerticale()->x() - 1, f->findChild<QWidget *>(QStringLiteral("pctAides"))->y() - 1));
    const QString bloc = b->parentWidget()->objectName();
    if (bloc != QLatin1String("frmeNomPrenom"))
        vue.setLeft(bande.right() + 1);
    if (bloc == QLatin1String("Frame1")) // the titles and dates lie in the band itself
        vue.setTop(bande.top());
    const QRect boite(b->mapTo(f, QPoint(0, 0)), b->size());
    const QRect curseur = b->inputMethodQuery(Qt::ImCursorRectangle).toRect().translated(boite.topLeft());
    const bool curseurVu = vue.contains(curseur.center())
                           && f->screen()->geometry().contains(QRect(f->mapToGlobal(curseur.topLeft()), curseur.size()));
    const bool boiteVue = boite.width() <= vue.width()  ? vue.contains(boite)
                          : vu == Vu::Curseur ? true
                                              : vue.contains(QRect(boite.topLeft(), QSize(1, boite.height())));
    if ((curseurVu || vu == Vu::Boite) && boiteVue)
        return {};
    return QStringLiteral("%1 at %2, caret %3, view %4, bars %5 %6")
        .arg(b->objectName(), decrit(boite), decrit(curseur), decrit(vue))
        .arg(f->barreVerticale()->value())
        .arg(f->barreHorizontale()->value());
}

// A scroll bar as its style lays it out.
QStyleOptionSlider optionDeLaBarre(const QScrollBar *barre)
{
    QStyleOptionSlider o;
    o.initFrom(barre);
    o.subControls = QStyle::SC_All;
    o.orientation = barre->orientation();
    o.minimum = barre->minimum();
    o.maximum = barre->maximum();
    o.sliderPosition = barre->sliderPosition();
    o.sliderValue = barre->value();
    o.singleStep = barre->singleStep();
    o.pageStep = barre->pageStep();
    return o;
}

// A part of a scroll bar (an arrow, or the track towards its far end, where the thumb comes last)
// in screen pixels.
QPoint pointDeLaBarre(QScrollBar *barre, QStyle::SubControl partie)
{
    const QStyleOptionSlider o = optionDeLaBarre(barre);
    const QRect r = barre->style()->subControlRect(QStyle::CC_ScrollBar, &o, partie, barre);
    return barre->mapToGlobal(partie == QStyle::SC_ScrollBarAddPage ? QPoint(r.right() - 2, r.center().y()) : r.center());
}

// Counts a widget's focus-outs.
class FiltreFocus : public QObject
{
public:
    FiltreFocus(QWidget *w, int *sorties)
        : QObject(w)
        , m_sorties(sorties)
    {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::FocusOut)
            ++*m_sorties;
        return false;
    }

private:
    int *m_sorties;
};

// A gesture of the mouse on a scroll bar of the sheet, by its name: "piste+h" clicks the horizontal
// bar's track towards its end, "fleche-v" the vertical bar's arrow towards its start, "pouce+h" drags
// the horizontal bar's thumb to the end of its track. True once the bar has moved, or stands at the
// end it was sent to.
bool gesteSurUneBarre(frmNotes *f, const QString &geste)
{
    QScrollBar *barre = geste.endsWith(u'h') ? f->barreHorizontale() : f->barreVerticale();
    const bool versLaFin = geste.at(geste.size() - 2) == u'+';
    const int avant = barre->value();
    const int fin = versLaFin ? barre->maximum() : barre->minimum();
    bool fait = false;
    if (geste.startsWith(QLatin1String("piste"))) {
        fait = EntreeX::clique(pointDeLaBarre(barre, versLaFin ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage));
    } else if (geste.startsWith(QLatin1String("fleche"))) {
        fait = EntreeX::clique(pointDeLaBarre(barre, versLaFin ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine));
    } else if (geste.startsWith(QLatin1String("pouce"))) {
        // Pressed on the thumb, then along the bar past the end of its track, in two moves.
        const QPoint depart = pointDeLaBarre(barre, QStyle::SC_ScrollBarSlider);
        const QPoint bout = pointDeLaBarre(barre, versLaFin ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine);
        fait = EntreeX::deplace(depart) && EntreeX::xdotool({QStringLiteral("mousedown"), QStringLiteral("1")})
               && EntreeX::deplace((depart + bout) / 2) && EntreeX::deplace(bout)
               && EntreeX::xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        return fait && QTest::qWaitFor([barre, fin] { return barre->value() == fin; }, ServeurX::Attente);
    }
    return fait && QTest::qWaitFor([barre, avant, fin] { return barre->value() != avant || avant == fin; }, ServeurX::Attente);
}

} // namespace

// A new class, as the program opens it, with the sheet's window over it.
class TestFrmNotes : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void toutesLesBoites();
    void positions_data();
    void positions();
    void saisieVersFeuilleEtGrille();
    void feuilleVersBoites();
    void debutDesTextesVisible();
    void lectureSeuleEtCp1252();
    void focusDansLesDeuxSens();
    void clavierParLaFeuille();
    void surlignageEtColonneGrasse();
    void defilement_data();
    void defilement();
    void barresSuiventLaFenetre();
    void colonnesSuiventLeFocus();
    void colonnesSuiventLesFleches();
    void gardeLigneVisible();
    void barreJusquALaClasse_data();
    void barreJusquALaClasse();
    void boiteDetruitePendantUneTouche();
    void menus();
    void fermeture_data();
    void fermeture();
    void menuEleve_data();
    void menuEleve();
    void selectionDesNoms();
    void collage_data();
    void collage();
    void composeHorsDeVue();
    void composeAuBord();
    void longueursAppreciations_data();
    void longueursAppreciations();
    void aideSurVol_data();
    void aideSurVol();
    void bullesEtPointeurs();
    void clicsSurLesEntetes();
    void arrondiRefuseHorsTrimestre();
    void importDepuisLeMenu();
    void focusEnVueSousX_data();
    void focusEnVueSousX();
    void focusEnVueAuClavierX_data();
    void focusEnVueAuClavierX();
    void barreLibreX();
    void noteRefuseeSousX_data();
    void noteRefuseeSousX();
    void noteRefuseeAuClavierX_data();
    void noteRefuseeAuClavierX();
    void fenetreMinimaleSousX_data();
    void fenetreMinimaleSousX();
    void fenetreMinimaleX_data();
    void fenetreMinimaleX();
    void barresEtCurseurSousX_data();
    void barresEtCurseurSousX();
    void selectionApresLesBarresX_data();
    void selectionApresLesBarresX();
    void curseurApresLesBarresX_data();
    void curseurApresLesBarresX();
    void hautApresUnParcoursX();

private:
    FeuilleNotes &feuille() { return *Feuille(); }
    QLineEdit *boite(const char *nom) { return m_fenetre->findChild<QLineEdit *>(QString::fromLatin1(nom)); }
    QLabel *libelle(const char *nom) { return m_fenetre->findChild<QLabel *>(QString::fromLatin1(nom)); }
    QColor fond(QWidget *w)
    {
        return w->palette().color(qobject_cast<QLineEdit *>(w) ? QPalette::Base : QPalette::Window);
    }
    void montre()
    {
        m_fenetre->show();
        m_fenetre->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_fenetre.get()));
    }

    // A mouse move with no button held, delivered as the platform does, parents included.
    void survole(QWidget *w)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    QMenu *menuEleveOuvert()
    {
        auto *m = m_fenetre->findChild<QMenu *>("mnuEleve");
        return m && m->isVisible() ? m : nullptr;
    }
    QAction *action(const char *nom) { return m_fenetre->findChild<QAction *>(QString::fromLatin1(nom)); }
    // The modal window that comes up next is closed at once; its caption is kept.
    void fermeModal(QString *titre)
    {
        QTimer::singleShot(0, this, [titre] {
            auto *m = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(m);
            *titre = m->windowTitle();
            m->reject();
        });
    }
    void tapeNom(int p, const char *nom, const char *prenom)
    {
        QTest::mouseClick(boite(QByteArray("txtNomEleve" + QByteArray::number(p))), Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), nom);
        QTest::mouseClick(boite(QByteArray("txtPrenomEleve" + QByteArray::number(p))), Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), prenom);
        QTest::mouseClick(boite("txtDates0"), Qt::LeftButton);
    }

    // The main window at its first size with the 50-pupil class open on term 1, as a teacher has it.
    // The second row is AUBERT's, marked 13,50 in assignment 1 and with an appreciation.
    frmNotes *ouvreLaClasse(mdifrmQuabrelis3 &principale);

    std::unique_ptr<QTemporaryDir> m_dossier;
    DialoguesScriptes m_boites;
    std::unique_ptr<frmNotes> m_fenetre;
};

void TestFrmNotes::init()
{
    m_dossier = std::make_unique<QTemporaryDir>();
    FixeDossierProgramme(m_dossier->path());
    CalculeAnneeScolaire();
    CreeDossierClasses();
    m_boites.efface();
    Plateforme::installeDialogues(&m_boites);
    QVERIFY(CommandeNouvelleClasse());
    QCOMPARE(TrimestreCourant, qint16(1));
    m_fenetre = std::make_unique<frmNotes>(feuille());
}

void TestFrmNotes::cleanup()
{
    OublieClasse();
    m_fenetre.reset();
    Plateforme::installeDialogues(nullptr);
}

void TestFrmNotes::toutesLesBoites()
{
    // A second window over the same sheet: every box of the 50 rows and the class lines.
    frmNotes autre(feuille());
    QVERIFY(autre.findChildren<QLineEdit *>().size() >= 50 * 14 + 4);
}

void TestFrmNotes::positions_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("dans");
    QTest::addColumn<QRect>("twips");
    auto r = [](int l, int t, int w, int h) { return QRect(l, t, w, h); };
    QTest::newRow("note 137") << "txtNotes137" << "frmeNotesAppreciations" << r(1180, 10035, 570, 240);
    QTest::newRow("note 499") << "txtNotes499" << "frmeNotesAppreciations" << r(5275, 13095, 570, 240);
    QTest::newRow("appréciation 53") << "txtAppreciations53" << "frmeNotesAppreciations" << r(6350, 13980, 9050, 220);
    QTest::newRow("appréciation 50") << "txtAppreciations50" << "frmeNotesAppreciations" << r(6350, 13350, 9050, 210);
    QTest::newRow("bonus 49") << "txtBonusMalus49" << "frmeNotesAppreciations" << r(5870, 13095, 440, 240);
    QTest::newRow("prénom 49") << "txtPrenomEleve49" << "frmeNomPrenom" << r(1470, 13215, 1350, 240);
    QTest::newRow("moyenne T2 5") << "lblMoyenneTrimestre2_5" << "frmeNomPrenom" << r(3840, 1995, 465, 240);
    QTest::newRow("annuelle 0") << "lblMoyenneAnnuelle0" << "frmeNomPrenom" << r(2850, 720, 495, 240);
    QTest::newRow("cache 1") << "lblCache1" << "frmeNomPrenom" << r(0, 13470, 4770, 855);
    QTest::newRow("cache 0") << "lblCache0" << "frmeNotesAppreciations" << r(10, 13350, 6280, 855);
    QTest::newRow("coef 4") << "lblCoefficients4" << "Frame1" << r(1755, 1015, 690, 285);
    QTest::newRow("date 10") << "txtDates24" << "Frame1" << r(5265, 1555, 595, 285);
    QTest::newRow("somme B/M") << "txtDates110" << "Frame1" << r(5850, 1285, 460, 285);
    QTest::newRow("Trim.3") << "lblDates4" << "Frame2" << r(4305, 1555, 510, 285);
    QTest::newRow("année scolaire") << "lblTrimestre2" << "frmeEntete" << r(6525, 0, 2295, 300);
    QTest::newRow("bloc gauche") << "frmeNomPrenom" << "frmeDeFond" << r(0, 600, 4800, 14350);
    QTest::newRow("bande droite") << "Frame1" << "frmNotes" << r(5395, 415, 34820, 1845);
}

void TestFrmNotes::positions()
{
    QFETCH(QString, nom);
    QFETCH(QString, dans);
    QFETCH(QRect, twips);
    auto *w = m_fenetre->findChild<QWidget *>(nom);
    QVERIFY(w);
    QCOMPARE(w->parentWidget()->objectName(), dans);
    QCOMPARE(w->geometry(), Affichage::rectangle(twips.x(), twips.y(), twips.width(), twips.height()));
}

void TestFrmNotes::saisieVersFeuilleEtGrille()
{
    montre();
    QLineEdit *nom = boite("txtNomEleve3");
    QTest::mouseClick(nom, Qt::LeftButton);
    QCOMPARE(feuille().focus(), (FeuilleNotes::Position{C::NomEleve, 3}));
    QTest::keyClicks(nom, "Dupont");
    QCOMPARE(feuille().texte(C::NomEleve, 3), QStringLiteral("Dupont"));
    QCOMPARE(feuille().grille().texte(4, 0), QStringLiteral("Dupont"));
    QVERIFY(FeuilleModifiee);
    QCOMPARE(nom->cursorPosition(), 6); // the echo from the model leaves the cursor alone

    // Tab from the last first name goes down the grade columns.
    QTest::mouseClick(boite("txtPrenomEleve49"), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(feuille().focus(), (FeuilleNotes::Position{C::Notes, 0}));
    QLineEdit *note = boite("txtNotes137");
    QTest::mouseClick(note, Qt::LeftButton);
    QTest::keyClicks(note, "12,5");
    QCOMPARE(feuille().texte(C::Notes, 137), QStringLiteral("12,5"));
    QCOMPARE(feuille().grille().texte(38, MSGrille::colonneNote(1, 3)), QStringLiteral("12,5"));
}

// A box the program fills shows the beginning of a text wider than itself, whether the text was
// there when the window was built or came after.
void TestFrmNotes::debutDesTextesVisible()
{
    for (int i : {5, 15, 24})
        feuille().fixeTexte(C::Dates, i, i == 24 ? QStringLiteral("18/09/2026") : QStringLiteral("Contrôle n°1 de géométrie"));
    feuille().fixeTexte(C::Notes, 137, QStringLiteral("Abst(e)"));
    frmNotes autre(feuille());
    feuille().fixeTexte(C::Notes, 138, QStringLiteral("Abst(e)"));
    int remplies = 0;
    for (QLineEdit *b : autre.findChildren<QLineEdit *>()) {
        if (b->text().isEmpty())
            continue;
        ++remplies;
        QVERIFY2(b->cursorPosition() == 0, qPrintable(b->objectName()));
    }
    QVERIFY(remplies >= 5);
}

void TestFrmNotes::feuilleVersBoites()
{
    feuille().fixeTexte(C::Notes, 137, QStringLiteral("Abst(e)"));
    feuille().fixeTexte(C::MoyenneTrimestre2, 5, QStringLiteral("14,5"));
    feuille().fixeTexte(C::Titre, 0, QStringLiteral("6A.not"));
    QCOMPARE(boite("txtNotes137")->text(), QStringLiteral("Abst(e)"));
    QCOMPARE(libelle("lblMoyenneTrimestre2_5")->text(), QStringLiteral("14,5"));
    QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("6A.not"));
    // A program change is not typing: nothing marks the class modified through the box.
    QVERIFY(!FeuilleModifiee);
    TrimestreCourant = 2;
    feuille().AfficheTrimestreCourant();
    QCOMPARE(libelle("lblTrimestre1")->text(), QStringLiteral("DEUXIEME TRIMESTRE"));
}

void TestFrmNotes::lectureSeuleEtCp1252()
{
    montre();
    feuille().VerouillePartie(12, 1);
    QVERIFY(boite("txtAppreciations49")->isReadOnly());
    QVERIFY(!boite("txtAppreciations50")->isReadOnly());
    QVERIFY(boite("txtDates110")->isReadOnly());
    QLineEdit *app = boite("txtAppreciations0");
    QTest::mouseClick(app, Qt::LeftButton);
    QTest::keyClicks(app, "Bien");
    QCOMPARE(app->text(), QString());
    QCOMPARE(feuille().texte(C::Appreciations, 0), QString());

    QLineEdit *classe = boite("txtAppreciations50");
    QTest::mouseClick(classe, Qt::LeftButton);
    // Typed one character at a time, as a keyboard sends them.
    for (QChar ch : QStringLiteral("Très bien € ✓→ œ"))
        QTest::sendKeyEvent(QTest::Click, classe, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    QCOMPARE(feuille().texte(C::Appreciations, 50), QStringLiteral("Très bien €  œ"));
}

void TestFrmNotes::focusDansLesDeuxSens()
{
    montre();
    feuille().donneFocus(C::BonusMalus, 7);
    QCOMPARE(QApplication::focusWidget(), boite("txtBonusMalus7"));
    QTest::mouseClick(boite("txtNotes60"), Qt::LeftButton);
    QCOMPARE(feuille().focus(), (FeuilleNotes::Position{C::Notes, 60}));
    // A label or a modal box taking the focus runs no leave handling.
    QTest::mouseClick(libelle("lblMoyenneAnnuelle10"), Qt::LeftButton);
    QCOMPARE(feuille().focus(), (FeuilleNotes::Position{C::Notes, 60}));
    QWidget modale;
    modale.setWindowModality(Qt::ApplicationModal);
    modale.show();
    modale.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&modale));
    QCOMPARE(feuille().focus(), (FeuilleNotes::Position{C::Notes, 60}));
    QCOMPARE(feuille().fondSurlignage(10), quint32(0xC0E0FF));
}

void TestFrmNotes::clavierParLaFeuille()
{
    m_fenetre->resize(Affichage::pixels(12000), Affichage::pixels(6000));
    montre();
    QLineEdit *note = boite("txtNotes0");
    QTest::mouseClick(note, Qt::LeftButton);
    QTest::keyClicks(note, "12.5");
    QCOMPARE(note->text(), QStringLiteral("12,5")); // the character as the sheet changed it
    // Down the column: the sheet moves the focus, the window follows one row at a time.
    for (int p = 1; p <= 14; ++p)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), boite("txtNotes14"));
    QScrollBar *vert = m_fenetre->barreVerticale();
    QVERIFY(vert->value() > 0);
    QCOMPARE(vert->value() % 255, 0);
    // Back on the first row, the sheet goes back to its top.
    QTest::mouseClick(boite("txtNotes50"), Qt::LeftButton);
    QCOMPARE(vert->value(), 0);
}

void TestFrmNotes::surlignageEtColonneGrasse()
{
    TrimestreCourant = 2;
    feuille().AfficheTrimestreCourant();
    QVERIFY(libelle("lblMoyenneTrimestre2_3")->font().bold());
    QVERIFY(!libelle("lblMoyenneTrimestre1_3")->font().bold());
    feuille().ChoisitCouleurEntete(4); // "Vert"
    QCOMPARE(fond(libelle("lblTrimestre0")), Affichage::couleur(0x008000));
    QCOMPARE(fond(m_fenetre->findChild<QWidget *>("Frame1")), Affichage::couleur(0x008000));
    feuille().ChoisitCouleurQuadrillage(9);
    QCOMPARE(fond(m_fenetre->findChild<QWidget *>("frmeNomPrenom")), Affichage::couleur(0xC0C000));

    const QColor vert = Affichage::couleur(0xC0FFC0);
    const QColor jaune = Affichage::couleur(0xC0FFFF);
    feuille().donneFocus(C::Appreciations, 3);
    for (const char *nom : {"txtNomEleve3", "txtPrenomEleve3", "txtNotes453", "txtBonusMalus3", "txtAppreciations3",
                            "lblMoyenneAnnuelle3", "lblMoyenneTrimestre1_3", "lblMoyenneTrimestre2_3"})
        QVERIFY2(fond(m_fenetre->findChild<QWidget *>(nom)) == vert, nom);
    QCOMPARE(fond(libelle("lblMoyenneTrimestre3_3")), jaune);
    QVERIFY(fond(boite("txtNotes4")) != vert);
    feuille().donneFocus(C::Dates, 0);
    QCOMPARE(fond(libelle("lblMoyenneTrimestre2_3")), jaune);
    QCOMPARE(fond(boite("txtNotes453")), Affichage::couleur(0x80000005));
}

void TestFrmNotes::defilement_data()
{
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("h");
    QTest::addColumn<QString>("libelle");
    QTest::newRow("départ") << 0 << 0 << QStringLiteral("A&ppréciations");
    QTest::newRow("4799") << 255 << 4799 << QStringLiteral("A&ppréciations");
    QTest::newRow("4800") << 2250 << 4800 << QStringLiteral("N&otes");
    QTest::newRow("maxima") << 9690 << 9120 << QStringLiteral("N&otes");
    QTest::newRow("au-delà") << 20000 << 20000 << QStringLiteral("N&otes");
}

void TestFrmNotes::defilement()
{
    QFETCH(int, v);
    QFETCH(int, h);
    QFETCH(QString, libelle);
    QScrollBar *vert = m_fenetre->barreVerticale();
    QScrollBar *horiz = m_fenetre->barreHorizontale();
    QCOMPARE(vert->maximum(), 9690);
    QCOMPARE(vert->singleStep(), 255);
    QCOMPARE(vert->pageStep(), 2250);
    QCOMPARE(horiz->maximum(), 9120);
    QCOMPARE(horiz->singleStep(), 480);
    QCOMPARE(horiz->pageStep(), 960);
    // Start away from the value so that setting it is a change.
    vert->setValue(1);
    horiz->setValue(1);
    vert->setValue(v);
    horiz->setValue(h);
    const int vv = qMin(v, 9690), hh = qMin(h, 9120);
    QCOMPARE(m_fenetre->findChild<QWidget *>("frmeDeFond")->y(), Affichage::pixels(960 - vv));
    QCOMPARE(m_fenetre->findChild<QWidget *>("frmeNotesAppreciations")->x(), Affichage::pixels(5395 - hh));
    QCOMPARE(m_fenetre->findChild<QWidget *>("Frame1")->x(), Affichage::pixels(5395 - hh));
    QCOMPARE(m_fenetre->findChild<QWidget *>("frmeNomPrenom")->x(), 0);
    QCOMPARE(m_fenetre->findChild<QAction *>("mnuAppreciations")->text(), libelle);
}

// End in a long appreciation slides the marks under the left band, as the bar says; the focus back
// in a mark or heading box brings its column back into view.
void TestFrmNotes::colonnesSuiventLeFocus()
{
    m_fenetre->resize(1280, 900);
    montre();
    QWidget *notes = m_fenetre->findChild<QWidget *>("frmeNotesAppreciations");
    QWidget *frame1 = m_fenetre->findChild<QWidget *>("Frame1");
    QScrollBar *barre = m_fenetre->barreHorizontale();
    auto suitLaBarre = [&] {
        QCOMPARE(notes->x(), Affichage::pixels(5395 - barre->value()));
        QCOMPARE(frame1->x(), notes->x());
    };
    QLineEdit *appreciation = boite("txtAppreciations0");
    feuille().fixeTexte(C::Appreciations, 0, QString(146, u'a'));
    QTest::mouseClick(appreciation, Qt::LeftButton);
    // The click brought the whole box in; the bar back to the marks, the focus staying there.
    QVERIFY(barre->value() > 0);
    barre->setValue(0);
    QVERIFY(appreciation->hasFocus());
    QTest::keyClick(appreciation, Qt::Key_End);
    QCOMPARE(barre->value(), 5280);
    suitLaBarre();
    QTest::keyClick(appreciation, Qt::Key_Home);
    QCOMPARE(barre->value(), 5760);
    suitLaBarre();
    // Column 10's title: just what shows it.
    boite("txtDates9")->setFocus();
    QVERIFY(barre->value() < 5760 && barre->value() > 5000);
    suitLaBarre();
    QVERIFY(frame1->x() + boite("txtDates9")->x() >= m_fenetre->findChild<QWidget *>("Frame2")->geometry().right());
    // The first mark: the whole sheet back.
    boite("txtNotes0")->setFocus();
    QCOMPARE(barre->value(), 0);
    suitLaBarre();
    // A box in view leaves the bar where it is.
    barre->setValue(480);
    boite("txtNotes450")->setFocus();
    QCOMPARE(barre->value(), 480);
}

// The teacher's way back along a row: a long appreciation slid the columns left, then a click on
// the last mark and the arrows; every box the focus lands in shows right of the left band.
void TestFrmNotes::colonnesSuiventLesFleches()
{
    m_fenetre->resize(1280, 900);
    montre();
    QWidget *notes = m_fenetre->findChild<QWidget *>("frmeNotesAppreciations");
    QWidget *frame1 = m_fenetre->findChild<QWidget *>("Frame1");
    const int bordBande = m_fenetre->findChild<QWidget *>("Frame2")->geometry().right();
    QScrollBar *barre = m_fenetre->barreHorizontale();
    QWindow *clavier = m_fenetre->windowHandle();
    auto focusVisible = [&](const char *nom) {
        QWidget *b = boite(nom);
        QCOMPARE(QApplication::focusWidget(), b);
        QCOMPARE(notes->x(), Affichage::pixels(5395 - barre->value()));
        QCOMPARE(frame1->x(), notes->x());
        const QString ou = QStringLiteral("%1 at %2, band to %3, vertical bar from %4, bar %5")
                               .arg(nom)
                               .arg(notes->x() + b->x())
                               .arg(bordBande)
                               .arg(m_fenetre->barreVerticale()->x())
                               .arg(barre->value());
        QVERIFY2(notes->x() + b->x() > bordBande, qPrintable(ou));
        QVERIFY2(notes->x() + b->x() + b->width() <= m_fenetre->barreVerticale()->x(), qPrintable(ou));
    };
    feuille().fixeTexte(C::NomEleve, 0, QStringLiteral("ABADIE"));
    feuille().fixeTexte(C::NomEleve, 1, QStringLiteral("AUBERT"));
    feuille().fixeTexte(C::Appreciations, 0, QString(146, u'a'));
    QTest::mouseClick(boite("txtAppreciations0"), Qt::LeftButton);
    barre->setValue(0);
    QTest::keyClick(clavier, Qt::Key_End);
    QCOMPARE(barre->value(), 5280);
    QTest::mouseClick(boite("txtNotes451"), Qt::LeftButton);
    focusVisible("txtNotes451");
    QTest::keyClick(clavier, Qt::Key_Home);
    focusVisible("txtNotes451");
    for (const char *nom : {"txtNotes401", "txtNotes351", "txtNotes301", "txtNotes251"}) {
        QTest::keyClick(clavier, Qt::Key_Left);
        focusVisible(nom);
        if (QTest::currentTestFailed())
            return;
    }
    // A narrow window: the way right, out to the bonus, brings each box in from the right edge.
    m_fenetre->resize(600, 900);
    QTRY_COMPARE(m_fenetre->width(), 600);
    QTest::mouseClick(boite("txtNotes1"), Qt::LeftButton);
    focusVisible("txtNotes1");
    for (const char *nom : {"txtNotes51", "txtNotes101", "txtNotes151", "txtNotes201", "txtNotes251", "txtNotes301",
                            "txtNotes351", "txtNotes401", "txtNotes451", "txtBonusMalus1"}) {
        QTest::keyClick(clavier, Qt::Key_Right);
        focusVisible(nom);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestFrmNotes::barresSuiventLaFenetre()
{
    montre();
    // W and H are the outer size: a window 2500 twips high, frame included.
    const QSize cadre = m_fenetre->frameGeometry().size() - m_fenetre->size();
    m_fenetre->resize(QSize(Affichage::pixels(9000), Affichage::pixels(2500)) - cadre);
    QCOMPARE(m_fenetre->frameGeometry().height() * 15, 2505);
    QScrollBar *vert = m_fenetre->barreVerticale();
    QCOMPARE(vert->geometry(), Affichage::rectangle(9000 - 360, 2270, 255, 510));
    QCOMPARE(m_fenetre->barreHorizontale()->width(), Affichage::pixels(9000 - 360));
    QCOMPARE(m_fenetre->findChild<QWidget *>("frmeEntete")->width(), Affichage::pixels(9900));
    QWidget *aides = m_fenetre->findChild<QWidget *>("pctAides");
    QCOMPARE(aides->geometry(), QRect(0, m_fenetre->height() - 34, m_fenetre->width(), 34));
}

void TestFrmNotes::gardeLigneVisible()
{
    m_fenetre->resize(Affichage::pixels(12000), Affichage::pixels(6000));
    QScrollBar *vert = m_fenetre->barreVerticale();
    // Row 20 of a grade column: 600 + 5100 + 720 + 960 = 7380, below 6000 − 510 − 510.
    QLineEdit *bas = boite("txtNotes70");
    m_fenetre->GardeLigneVisible(bas, false);
    QCOMPARE(vert->value(), 255);
    m_fenetre->GardeLigneVisible(bas, false);
    QCOMPARE(vert->value(), 510);
    // A row going up under the bands brings the sheet back by one row.
    QLineEdit *haut = boite("txtNomEleve0");
    m_fenetre->GardeLigneVisible(haut, true);
    QCOMPARE(vert->value(), 255);
    m_fenetre->GardeLigneVisible(haut, true);
    QCOMPARE(vert->value(), 0);
    // Up with the bar at 0 to 254: nothing moves.
    vert->setValue(254);
    m_fenetre->GardeLigneVisible(haut, true);
    QCOMPARE(vert->value(), 254);
    // The bar keeps within its range at the bottom, which the window's height sets here.
    const int max = vert->maximum();
    vert->setValue(max);
    m_fenetre->GardeLigneVisible(boite("txtAppreciations53"), false);
    QCOMPARE(vert->value(), max);
    QCOMPARE(m_fenetre->findChild<QWidget *>("frmeDeFond")->y(), Affichage::pixels(960 - max));
}

void TestFrmNotes::barreJusquALaClasse_data()
{
    QTest::addColumn<int>("hauteur"); // twips, inside the window
    QTest::addColumn<bool>("plusLoin"); // past 9690
    // The last class line ends at 960 + 720 + 13980 + 220 = 15880 on the sheet, above the help strip's 510.
    QTest::newRow("haute") << 8000 << false;
    QTest::newRow("juste assez") << 15880 - 9690 + 510 << false;
    QTest::newRow("basse") << 6000 << true;
    QTest::newRow("très basse") << 3600 << true;
}

// At any height the bar brings the last row and the class lines into view, no further than it must.
void TestFrmNotes::barreJusquALaClasse()
{
    QFETCH(int, hauteur);
    QFETCH(bool, plusLoin);
    montre();
    QScrollBar *vert = m_fenetre->barreVerticale();
    vert->setValue(vert->maximum());
    m_fenetre->resize(Affichage::pixels(12000), Affichage::pixels(hauteur));
    const int max = vert->maximum();
    if (plusLoin)
        QVERIFY2(max > 9690, qPrintable(QString::number(max)));
    else
        QCOMPARE(max, 9690);
    vert->setValue(max);
    QWidget *aides = m_fenetre->findChild<QWidget *>("pctAides");
    const int bas = boite("txtAppreciations53")->mapTo(m_fenetre.get(), QPoint(0, boite("txtAppreciations53")->height())).y();
    QVERIFY2(bas <= aides->y(), qPrintable(QStringLiteral("%1 below %2").arg(bas).arg(aides->y())));
    if (plusLoin)
        QCOMPARE(bas, aides->y());
    // Higher again: the bar comes back within its own range and the sheet follows.
    m_fenetre->resize(Affichage::pixels(12000), Affichage::pixels(8000));
    QCOMPARE(vert->maximum(), 9690);
    QCOMPARE(vert->value(), 9690);
    QCOMPARE(m_fenetre->findChild<QWidget *>("frmeDeFond")->y(), Affichage::pixels(960 - 9690));
}

// A box that goes while the sheet handles its key ends that key all the same: the boxes the focus
// goes to afterwards still come into view.
void TestFrmNotes::boiteDetruitePendantUneTouche()
{
    montre();
    QLineEdit *appreciation = boite("txtAppreciations0");
    QTest::mouseClick(appreciation, Qt::LeftButton);
    QTRY_VERIFY(appreciation->hasFocus());
    // Up in the first appreciation: the sheet selects its start, and nothing else.
    QPointer<QLineEdit> partie(appreciation);
    const auto connexion = connect(&feuille().eleves(), &ListeEleves::debutSelectionne, this,
                                   [&partie] { delete partie.data(); });
    QTest::keyClick(m_fenetre->windowHandle(), Qt::Key_Up);
    disconnect(connexion);
    QVERIFY(!partie);
    // The marks back in view by the bar, then down their column by Tab.
    m_fenetre->barreHorizontale()->setValue(0);
    QLineEdit *note = boite("txtNotes0");
    QTest::mouseClick(note, Qt::LeftButton);
    QTRY_VERIFY(note->hasFocus());
    for (int n = 1; n <= 30; ++n) {
        QTest::keyClick(m_fenetre->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), boite(QByteArray("txtNotes" + QByteArray::number(n))));
        QVERIFY2(focusHorsDeVue(m_fenetre.get()).isEmpty(), qPrintable(focusHorsDeVue(m_fenetre.get())));
    }
    // Without the last class line, which the bar's range reads, the window still follows its size.
    delete boite("txtAppreciations53");
    m_fenetre->resize(Affichage::pixels(9000), Affichage::pixels(5000));
    QCOMPARE(m_fenetre->barreVerticale()->x(),
             Affichage::pixels(m_fenetre->frameGeometry().width() * Affichage::TwipsParPixel - 360));
}

void TestFrmNotes::menus()
{
    montre();
    QStringList barre;
    for (QAction *a : m_fenetre->barreMenus()->actions())
        if (a->isVisible())
            barre << a->text();
    QCOMPARE(barre, (QStringList{"&Fichier", "Affi&chage", "&Notes", "Compléments", "&?"}));
    QCOMPARE(m_fenetre->findChild<QAction *>("mnuNumerodevoir5")->text(), QStringLiteral("cinquième note"));
    QCOMPARE(m_fenetre->findChild<QAction *>("mnuEnregistrerSous")->text(), QStringLiteral("En&registrer sous ..."));

    // Opening a menu first takes the focus to the first title box.
    QTest::mouseClick(boite("txtNotes3"), Qt::LeftButton);
    auto *affichage = m_fenetre->findChild<QMenu *>("mnuAffichage");
    feuille().fixeTexte(C::BilanTrimestre, 3, QStringLiteral("12,00"));
    QMetaObject::invokeMethod(affichage, "aboutToShow");
    QCOMPARE(feuille().focus(), (FeuilleNotes::Position{C::Dates, 0}));
    QVERIFY(!m_fenetre->findChild<QAction *>("mnuImportQuab")->isEnabled());
    feuille().fixeTexte(C::BilanTrimestre, 3, QString());
    QMetaObject::invokeMethod(affichage, "aboutToShow");
    QVERIFY(m_fenetre->findChild<QAction *>("mnuImportQuab13")->isEnabled());

    QAction *bilan = m_fenetre->findChild<QAction *>("mnuAfficherBilan");
    bilan->trigger();
    QVERIFY(m_fenetre->findChild<QWidget *>("frmeBilan1")->isVisible());
    QCOMPARE(bilan->text(), QStringLiteral("&Masquer le bilan de la classe"));
    bilan->trigger();
    QVERIFY(m_fenetre->findChild<QWidget *>("frmeBilan0")->isHidden());
    QCOMPARE(bilan->text(), QStringLiteral("&Afficher le bilan de la classe"));

    // Commands reach the life of the class: a save of a class never saved asks for a name.
    m_fenetre->findChild<QAction *>("mnuEnregistrer")->trigger();
    QCOMPARE(m_boites.appels().size(), 1);
    QCOMPARE(m_boites.appels()[0].genre, DialoguesScriptes::Genre::Enregistrer);
    m_boites.repond(QStringLiteral("2,5"));
    m_fenetre->findChild<QAction *>("mnuChangementTrimestre")->trigger();
    QCOMPARE(m_boites.appels().last().titre, QStringLiteral("Quabrelis-  Changement de trimestre"));
    QCOMPARE(TrimestreCourant, qint16(2));
    QCOMPARE(libelle("lblTrimestre1")->text(), QStringLiteral("DEUXIEME TRIMESTRE"));
}

void TestFrmNotes::fermeture_data()
{
    QTest::addColumn<int>("reponse");
    QTest::addColumn<bool>("fermee");
    QTest::newRow("annuler") << int(Dialogues::Annuler) << false;
    QTest::newRow("non") << int(Dialogues::Non) << true;
}

void TestFrmNotes::fermeture()
{
    QFETCH(int, reponse);
    QFETCH(bool, fermee);
    montre();
    QTest::mouseClick(boite("txtNomEleve0"), Qt::LeftButton);
    QTest::keyClicks(boite("txtNomEleve0"), "Martin");
    m_boites.repond(reponse);
    QCOMPARE(m_fenetre->close(), fermee);
    QCOMPARE(m_boites.appels().size(), 1);
    QCOMPARE(m_boites.appels()[0].titre, QStringLiteral("Quabrelis-(Feuille de notes)"));
    QCOMPARE(Feuille() == nullptr, fermee);
    QCOMPARE(FeuilleModifiee, qint16(fermee ? 0 : 1));
    // With the class gone the window still takes events without reaching for it.
    QTest::keyClicks(boite("txtNomEleve1"), "X");
    m_fenetre->findChild<QAction *>("mnuAfficherBilan")->trigger();
}

void TestFrmNotes::menuEleve_data()
{
    QTest::addColumn<int>("reponse");
    QTest::addColumn<QString>("nomApres");
    QTest::newRow("oui") << int(Dialogues::Oui) << QString();
    QTest::newRow("non") << int(Dialogues::Non) << QStringLiteral("DUPONT");
}

void TestFrmNotes::menuEleve()
{
    QFETCH(int, reponse);
    QFETCH(QString, nomApres);
    montre();
    tapeNom(0, "dupont", "jean");
    QCOMPARE(feuille().texte(C::NomEleve, 0), QStringLiteral("DUPONT"));

    // An empty row: both items off, the row chosen all the same.
    QTest::mouseDClick(boite("txtNomEleve5"), Qt::LeftButton);
    QMenu *menu = menuEleveOuvert();
    QVERIFY(menu);
    QCOMPARE(EleveCourant, qint16(5));
    QVERIFY(!action("mnuEffacerEleve")->isEnabled());
    QVERIFY(!action("mnuInformationEleve")->isEnabled());
    // Opening the pop-up is no menu of the bar: the name box keeps the focus.
    QCOMPARE(feuille().focus(), (FeuilleNotes::Position{C::NomEleve, 5}));
    menu->close();

    // The right button opens it over a surname only.
    QTest::mouseClick(boite("txtPrenomEleve0"), Qt::RightButton);
    QVERIFY(!menuEleveOuvert());
    QTest::mouseClick(boite("txtNomEleve0"), Qt::RightButton);
    menu = menuEleveOuvert();
    QVERIFY(menu);
    QStringList visibles;
    for (QAction *a : menu->actions())
        if (a->isVisible())
            visibles << a->text();
    QCOMPARE(visibles, (QStringList{"Effacer l'élève  DUPONT Jean", "Information concernant  DUPONT Jean",
                                    "Modification d'identité", "Annuler"}));
    QVERIFY(action("mnuEffacerEleve")->isEnabled());
    QCOMPARE(EleveCourant, qint16(0));

    m_boites.efface();
    m_boites.repond(reponse);
    action("mnuEffacerEleve")->trigger();
    QCOMPARE(m_boites.appels().size(), 1);
    QCOMPARE(m_boites.appels()[0].titre, QStringLiteral("Quabrelis - Effacer un élève de la liste ???"));
    QCOMPARE(m_boites.appels()[0].boutons, int(Dialogues::OuiNon));
    QCOMPARE(boite("txtNomEleve0")->text(), nomApres);
    menu->close();
}

void TestFrmNotes::selectionDesNoms()
{
    montre();
    feuille().fixeTexte(C::NomEleve, 1, QStringLiteral("DUPONT "));
    feuille().donneFocus(C::NomEleve, 1);
    QLineEdit *nom = boite("txtNomEleve1");
    QCOMPARE(nom->selectedText(), QStringLiteral("DUPONT"));
    // The selection starts at the first character: Left leaves the box at once.
    QTest::keyClick(nom, Qt::Key_Left);
    QCOMPARE(feuille().focus(), (FeuilleNotes::Position{C::PrenomEleve, 0}));
}

void TestFrmNotes::collage_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("colle");
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<QString>("laisses");
    QTest::newRow("nom") << "txtNomEleve2" << "Zoé ✓" << "Zoé " << "✓";
    QTest::newRow("nom accepté") << "txtNomEleve2" << "Zoé Œ" << "Zoé Œ" << "";
    QTest::newRow("prénom") << "txtPrenomEleve2" << "Ζωή" << "" << "Ζ ω ή";
    QTest::newRow("appréciation") << "txtAppreciations2" << "Bien → mieux\r\nencore\t!" << "Bien  mieux encore !"
                                  << "→";
    QTest::newRow("ligne de classe acceptée") << "txtAppreciations51" << "Très bien €" << "Très bien €" << "";
}

// A paste keeps what the file can hold; the rest is named in one message.
void TestFrmNotes::collage()
{
    QFETCH(QString, nom);
    QFETCH(QString, colle);
    QFETCH(QString, attendu);
    QFETCH(QString, laisses);
    montre();
    auto *b = m_fenetre->findChild<QLineEdit *>(nom);
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::clipboard()->setText(colle);
    m_boites.efface();
    QTest::keySequence(b, QKeySequence::Paste);
    QCOMPARE(b->text(), attendu);
    auto *bf = qobject_cast<BoiteFeuille *>(b);
    QCOMPARE(feuille().texte(bf->controle(), bf->index()), attendu);
    QCOMPARE(m_boites.textes(),
             laisses.isEmpty() ? QStringList() : QStringList{Cp1252::messageCaracteresLaisses(laisses)});
}

// A character composed through the input method ("^" then "e") comes as the key does: it brings its
// box back from where the bar took it before it goes in.
void TestFrmNotes::composeHorsDeVue()
{
    montre();
    QLineEdit *titre = boite("txtDates1");
    QTest::mouseClick(titre, Qt::LeftButton);
    titre->selectAll();
    m_fenetre->barreHorizontale()->setValue(9120);
    QVERIFY(!focusHorsDeVue(m_fenetre.get()).isEmpty());
    QString vu = QStringLiteral("not changed");
    connect(titre, &QLineEdit::textEdited, this, [&] { vu = focusHorsDeVue(m_fenetre.get(), Vu::Boite); });
    QInputMethodEvent compose;
    compose.setCommitString(QStringLiteral("ê"));
    QApplication::sendEvent(titre, &compose);
    QVERIFY2(vu.isEmpty(), qPrintable(vu));
    QCOMPARE(feuille().texte(C::Dates, 1), QStringLiteral("ê"));
}

// A letter composed at the end of an appreciation that runs under the vertical bar: the caret after
// it shows, not only the one before it.
void TestFrmNotes::composeAuBord()
{
    montre();
    QLineEdit *b = boite("txtAppreciations1");
    feuille().fixeTexte(C::Appreciations, 1, TexteAubert);
    b->setFocus();
    QScrollBar *barre = m_fenetre->barreHorizontale();
    const int bord = m_fenetre->barreVerticale()->x();
    auto curseur = [&] { return b->inputMethodQuery(Qt::ImCursorRectangle).toRect().translated(b->mapTo(m_fenetre.get(), QPoint(0, 0))); };
    // The end of the text 20 pixels past the bar's left edge, the caret there.
    b->end(false);
    barre->setValue(barre->value() - (bord + 20 - curseur().center().x()) * Affichage::TwipsParPixel);
    QVERIFY(curseur().center().x() > bord);
    for (const QString &lettre : {QStringLiteral("ê"), QStringLiteral("û")}) {
        QInputMethodEvent compose;
        compose.setCommitString(lettre);
        QApplication::sendEvent(b, &compose);
        QVERIFY2(curseur().right() < bord, qPrintable(QStringLiteral("%1: caret %2, bar at %3").arg(lettre, decrit(curseur())).arg(bord)));
    }
    QCOMPARE(feuille().texte(C::Appreciations, 1), TexteAubert + QStringLiteral("êû"));
}

void TestFrmNotes::longueursAppreciations_data()
{
    QTest::addColumn<int>("ligne");
    QTest::addColumn<int>("longueur");
    QTest::addColumn<bool>("passeALaSuivante");
    QTest::addColumn<int>("barre");
    QTest::newRow("élève") << 0 << 151 << false << 5760;
    QTest::newRow("classe 1") << 50 << 99 << true << 5280;
    QTest::newRow("classe 2") << 51 << 123 << true << 5280;
    QTest::newRow("classe 3") << 52 << 123 << true << 5280;
    QTest::newRow("classe 4") << 53 << 131 << false << 5280;
}

void TestFrmNotes::longueursAppreciations()
{
    QFETCH(int, ligne);
    QFETCH(int, longueur);
    QFETCH(bool, passeALaSuivante);
    QFETCH(int, barre);
    montre();
    // Wide enough for the whole appreciation to show beside the marks (5395 + 6350 + 9050 + 360): the
    // bar at 0 does not take it out of view, and the keys leave the bar to the typing rule.
    m_fenetre->resize(Affichage::pixels(21600), Affichage::pixels(8000));
    QLineEdit *b = m_fenetre->findChild<QLineEdit *>(QStringLiteral("txtAppreciations") + QString::number(ligne));
    QTest::mouseClick(b, Qt::LeftButton);
    // From the marks: the bar back to 0 after the click brought the box in, the focus staying there.
    m_fenetre->barreHorizontale()->setValue(0);
    QTest::keyClicks(b, QString(longueur, u'a'));
    QCOMPARE(b->text().size(), longueur);
    // A long appreciation brings the bar along.
    QCOMPARE(m_fenetre->barreHorizontale()->value(), barre);
    if (!passeALaSuivante) {
        QTest::sendKeyEvent(QTest::Click, b, Qt::Key_unknown, QStringLiteral("é"), Qt::NoModifier); // refused, beep
        QCOMPARE(b->text().size(), longueur);
        QCOMPARE(m_boites.appels().last().genre, DialoguesScriptes::Genre::Bip);
        QTest::keyClick(b, Qt::Key_Space); // a blank still goes in
        QCOMPARE(feuille().texte(C::Appreciations, ligne).size(), longueur + 1);
        return;
    }
    // A blank at the wrap length moves on and fixes this line at its length.
    QTest::keyClick(b, Qt::Key_Space);
    QCOMPARE(feuille().focus(), (FeuilleNotes::Position{C::Appreciations, ligne + 1}));
    QCOMPARE(b->maxLength(), longueur);
    // A window made later starts with the limit; a text the program sets is never cut by it.
    frmNotes autre(feuille());
    QCOMPARE(autre.findChild<QLineEdit *>(b->objectName())->maxLength(), longueur);
    const QString charge(longueur + 5, u'c');
    feuille().fixeTexte(C::Appreciations, ligne, charge);
    QCOMPARE(b->text(), charge);
    feuille().fixeTexte(C::Appreciations, ligne, QString(longueur, u'a'));
    QTest::mouseClick(b, Qt::LeftButton);
    b->end(false);
    QTest::keyClicks(b, "xy");
    QCOMPARE(feuille().texte(C::Appreciations, ligne).size(), longueur);
    // Shorter again, the next key lifts the limit.
    QTest::keyClick(b, Qt::Key_Backspace);
    QTest::keyClicks(b, "xy");
    QCOMPARE(b->maxLength(), 32767);
    QCOMPARE(feuille().texte(C::Appreciations, ligne).size(), longueur + 1);
}

void TestFrmNotes::aideSurVol_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("aide");
    QTest::addColumn<QString>("ligne");
    const QString titre = QStringLiteral("feuille de note du premier trimestre");
    QTest::newRow("case cochée") << "chkAide" << true << "Cliquer ici pour désactiver l'aide sommaire";
    QTest::newRow("case décochée") << "chkAide" << false << "Cocher ici pour faire fonctionner l'aide sommaire";
    QTest::newRow("fenêtre") << "frmNotes" << true << titre;
    QTest::newRow("bande") << "Frame1" << true << titre;
    QTest::newRow("bande sans aide") << "Frame1" << false << "";
    QTest::newRow("cache") << "lblCache0" << true << titre;
    QTest::newRow("ligne d'aide") << "txtAides" << true << titre;
    QTest::newRow("nom 1") << "txtNomEleve0" << true << "Nom du 1ier élève dans la liste, classée par ordre alphabétique.";
    QTest::newRow("coef 3") << "lblCoefficients3" << true
                            << "Pour accéder au coefficient du 3ième devoir cliquez ici. Sa valeur par défaut est égale à 1.";
    QTest::newRow("note") << "txtNotes450" << true << "Vous pouvez inscrire dans cette colonne les notes du dixième devoir";
    QTest::newRow("note sans aide") << "txtNotes450" << false << "";
    QTest::newRow("Intitulés") << "lblDates0" << true << "";
    // Parts without a sentence leave the line as it was, the band under a label included.
    QTest::newRow("Dates") << "lblDates5" << true << "avant";
    QTest::newRow("étiquette sur sa bande") << "lblEtiquette0" << true << "avant";
    QTest::newRow("bonus") << "txtBonusMalus0" << true << "avant";
    QTest::newRow("bonus sans aide") << "txtBonusMalus0" << false << "avant";
}

void TestFrmNotes::aideSurVol()
{
    QFETCH(QString, nom);
    QFETCH(bool, aide);
    QFETCH(QString, ligne);
    montre();
    auto *w = nom == QLatin1String("frmNotes") ? m_fenetre.get() : m_fenetre->findChild<QWidget *>(nom);
    QVERIFY(w);
    auto *caseAide = m_fenetre->findChild<QCheckBox *>("chkAide");
    QVERIFY(caseAide->isChecked()); // on with every new window
    if (!aide)
        QTest::mouseClick(caseAide, Qt::LeftButton);
    QCOMPARE(caseAide->isChecked(), aide);
    feuille().fixeTexte(C::Aides, 0, QStringLiteral("avant"));
    survole(w);
    QCOMPARE(feuille().texte(C::Aides), ligne);
    QCOMPARE(boite("txtAides")->text(), ligne);
}

void TestFrmNotes::bullesEtPointeurs()
{
    montre();
    QLineEdit *nom = boite("txtNomEleve4");
    feuille().fixeTexte(C::NomEleve, 4, QStringLiteral("DE LA FONTAINES"));
    survole(nom);
    QCOMPARE(nom->toolTip(), QStringLiteral("DE LA FONTAINES"));
    feuille().fixeTexte(C::NomEleve, 4, QStringLiteral("DE LA FONTAINE"));
    survole(nom);
    QCOMPARE(nom->toolTip(), QString());
    // With the help off the tooltip still follows the text.
    QTest::mouseClick(m_fenetre->findChild<QCheckBox *>("chkAide"), Qt::LeftButton);
    QLineEdit *titre = boite("txtDates3");
    feuille().fixeTexte(C::Dates, 3, QStringLiteral("Contrôle"));
    survole(titre);
    QCOMPARE(titre->toolTip(), QStringLiteral("Contrôle"));
    QTest::mouseClick(m_fenetre->findChild<QCheckBox *>("chkAide"), Qt::LeftButton);

    // Only the shown term's heading takes its own pointer, until the next term display.
    QLabel *trim1 = libelle("lblDates2");
    QLabel *trim2 = libelle("lblDates3");
    survole(trim1);
    survole(trim2);
    QCOMPARE(trim1->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(trim2->cursor().shape(), Qt::ArrowCursor);
    TrimestreCourant = 2;
    feuille().AfficheTrimestreCourant();
    QCOMPARE(trim1->cursor().shape(), Qt::ArrowCursor);
}

void TestFrmNotes::clicsSurLesEntetes()
{
    montre();
    CalculsNotes &notes = feuille().notes();
    notes.NoteMaximaleRectifiee = 1;
    QString titre;
    fermeModal(&titre);
    QTest::mouseClick(libelle("lblCoefficients4"), Qt::LeftButton);
    QCOMPARE(titre, QStringLiteral("Coefficient du quatrième devoir"));
    QCOMPARE(notes.DevoirCoefficientEdite, 4);
    QCOMPARE(notes.IndexCoefficientEdite, 4);
    QCOMPARE(notes.NoteMaximaleRectifiee, 0);
    QCOMPARE(notes.txtCoefficients, QStringLiteral("1,00"));
    // "B./M." and the right button prepare nothing.
    notes.NoteMaximaleRectifiee = 1;
    QTest::mouseClick(libelle("lblCoefficients11"), Qt::LeftButton);
    QCOMPARE(notes.NoteMaximaleRectifiee, 0);
    QTest::mouseClick(libelle("lblCoefficients6"), Qt::RightButton);
    QCOMPARE(notes.DevoirCoefficientEdite, 4);
    fermeModal(&titre);
    action("mnuNumerodevoir10")->trigger();
    QCOMPARE(titre, QStringLiteral("Coefficient du dixième devoir"));
    QCOMPARE(notes.DevoirCoefficientEdite, 10);

    m_boites.efface();
    action("mnuChoixCoefficient")->trigger();
    QCOMPARE(m_boites.appels().size(), 1);
    const DialoguesScriptes::Appel &info = m_boites.appels()[0];
    QCOMPARE(info.texte, QStringLiteral("Vous pouvez choisir les coeffiecients en cliquant sur Coef.1, Coef.2, Coef.3, ... "
                                        "ou Coef.10. Les moyennes calculées par quabrelis seront justes que si vous avez "
                                        "choisi l'option correspondant à votre façon de noter"));
    QCOMPARE(info.titre, QStringLiteral("Quabrelis - Informations"));
    QCOMPARE(info.icone, int(Dialogues::Information));
    QCOMPARE(info.boutons, int(Dialogues::OK));
}

void TestFrmNotes::arrondiRefuseHorsTrimestre()
{
    montre();
    CalculsNotes &notes = feuille().notes();
    m_boites.efface();
    QTest::mouseClick(libelle("lblMoyenneTrimestre2_3"), Qt::LeftButton);
    QVERIFY(m_boites.appels().isEmpty());
    QTest::mouseClick(libelle("lblMoyenneTrimestre2_3"), Qt::RightButton);
    QCOMPARE(m_boites.textes(),
             QStringList{"les notes du deuxième trimestre doivent être affichées pour pouvoir en arrondir les moyennes"});
    QCOMPARE(m_boites.appels()[0].titre, QStringLiteral("Quabrelis- Arrondir une moyenne du second trimestre"));
    QString titre;
    fermeModal(&titre);
    QTest::mouseClick(libelle("lblMoyenneTrimestre1_7"), Qt::RightButton);
    QCOMPARE(titre, QStringLiteral("Quabrelis- Moyenne du premier trimestre de  "));
    QCOMPARE(m_boites.appels().size(), 1);
    QCOMPARE(notes.TrimestreArrondi, 1);
    QCOMPARE(notes.EleveArrondi, 7);
}

void TestFrmNotes::importDepuisLeMenu()
{
    // A class file of the program given to the menu item: its pupils reach the sheet's boxes.
    DonneesFichierClasse d;
    d.tampon(0, 0) = ValeurStockee::texte(QString::fromLatin1(EmplacementsClasse::Marqueur));
    d.tampon(13, 1) = ValeurStockee::texte(QStringLiteral("MARTIN"));
    d.tampon(14, 1) = ValeurStockee::texte(QStringLiteral("Zoé"));
    d.tampon(13, 2) = ValeurStockee::texte(QStringLiteral("ABEL"));
    d.tampon(14, 2) = ValeurStockee::texte(QStringLiteral("Luc"));
    const QString chemin = m_dossier->filePath("ancienne.not");
    QVERIFY(FichierClasse::enregistre(chemin, d));
    montre();
    m_boites.repond(chemin);
    m_fenetre->findChild<QAction *>("mnuImportQuab13")->trigger();
    // Into an empty sheet the file's order stands.
    QCOMPARE(boite("txtNomEleve0")->text(), QStringLiteral("MARTIN"));
    QCOMPARE(boite("txtPrenomEleve0")->text(), QStringLiteral("Zoé"));
    QCOMPARE(boite("txtNomEleve1")->text(), QStringLiteral("ABEL"));
}

frmNotes *TestFrmNotes::ouvreLaClasse(mdifrmQuabrelis3 &principale)
{
    m_fenetre.reset();
    OublieClasse();
    DonneesFichierClasse d = classeComplete();
    d.verrous.fill(0);
    // Early in the first term: the first assignment alone is marked.
    for (int p = 1; p <= 50; ++p) {
        for (int k = 2; k <= 10; ++k) {
            const EmplacementsClasse::Emplacement e = EmplacementsClasse::celluleEleve(p, MSGrille::colonneNote(1, k));
            d.tampon(e.champ, e.ligne) = ValeurStockee::texte(QString());
        }
        const EmplacementsClasse::Emplacement e = EmplacementsClasse::celluleEleve(p, MSGrille::colonneBonusMalus(1));
        d.tampon(e.champ, e.ligne) = ValeurStockee::texte(QString());
    }
    const EmplacementsClasse::Emplacement app = EmplacementsClasse::celluleEleve(1, MSGrille::colonneAppreciation(1));
    d.tampon(app.champ, app.ligne) = ValeurStockee::texte(
        QStringLiteral("Ensemble correct ; des efforts à poursuivre en géométrie, un trimestre sérieux."));
    auto met = [&d](int p, int colonne, const QString &texte) {
        const EmplacementsClasse::Emplacement e = EmplacementsClasse::celluleEleve(p, colonne);
        d.tampon(e.champ, e.ligne) = ValeurStockee::texte(texte);
    };
    // First in every order of names.
    met(1, 0, QStringLiteral("ABADIE"));
    met(2, 0, QStringLiteral("AUBERT"));
    met(2, MSGrille::colonneNote(1, 1), QStringLiteral("13,50"));
    met(2, MSGrille::colonneAppreciation(1), TexteAubert);
    const QString chemin = DossierClasses() + QStringLiteral("/3emeB.not");
    if (!FichierClasse::enregistre(chemin, d))
        return nullptr;
    principale.finProgramme = [] {};
    principale.show();
    // As a window manager does, or a first click where there is none.
    principale.activateWindow();
    if (!QTest::qWaitForWindowActive(&principale, ServeurX::Attente))
        return nullptr;
    m_boites.repond(chemin);
    // The term chooser: the first term.
    QTimer choix;
    connect(&choix, &QTimer::timeout, this, [] {
        if (QWidget *m = QApplication::activeModalWidget())
            if (auto *b = m->findChild<QPushButton *>(QStringLiteral("cmdChoixtrimestre0")); b && m->isVisible())
                b->click();
    });
    choix.start(20);
    if (!CommandeOuvrir())
        return nullptr;
    choix.stop();
    auto *f = qobject_cast<frmNotes *>(principale.fenetreFeuille());
    principale.activateWindow();
    if (!f || !QTest::qWaitForWindowActive(&principale, ServeurX::Attente))
        return nullptr;
    if (!QTest::qWaitFor([f] { return f->isVisible() && !Feuille()->premiereActivation(); }, ServeurX::Attente))
        return nullptr;
    return f;
}

void TestFrmNotes::focusEnVueSousX_data()
{
    // Rows for a share of each case, which the suite's slices run apart.
    QTest::addColumn<QString>("cas");
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("parts");
    // Three rows to a share at most: each parent row's limit covers three failing ones.
    for (int k = 0; k < 4; ++k)
        QTest::addRow("clavier %d/4", k + 1) << QStringLiteral("focusEnVueAuClavierX") << k << 4;
    QTest::newRow("barre") << QStringLiteral("barreLibreX") << 0 << 1;
}

// The box being typed in always shows, and the scroll bars move the sheet freely: with real input
// through the window system, on an X server of the test's own under openbox.
void TestFrmNotes::focusEnVueSousX()
{
    QFETCH(QString, cas);
    QFETCH(int, part);
    QFETCH(int, parts);
    if (!ServeurX::disponible(true))
        QSKIP(ServeurX::absent());
    // Every share has rows: none means the listing failed.
    const QStringList lignes = ServeurX::lignesDuCas(cas, part, parts);
    QVERIFY2(!lignes.isEmpty(), "no row of the case listed for this share");
    ServeurX x;
    QVERIFY2(x.demarre(QSize(1024, 768), true), x.erreur());
    QVERIFY2(x.lanceCas(lignes), x.sortie());
}

void TestFrmNotes::focusEnVueAuClavierX_data()
{
    QTest::addColumn<QString>("depart");       // the box clicked first
    // X key names; "piste+h" is a click on the horizontal bar's track towards its end, "piste-v" on the
    // vertical one's towards its start, and so on.
    QTest::addColumn<QStringList>("touches");
    QTest::addColumn<QStringList>("boites");   // where each key leaves the focus
    QTest::addColumn<QString>("texte");        // what the box typed in holds at the end, if anything is typed
    QStringList versLeBas, versLeHaut, noms, rangee, colonneDesNoms;
    for (int p = 1; p <= 20; ++p) {
        versLeBas << QStringLiteral("txtNotes%1").arg(p);
        versLeHaut.prepend(QStringLiteral("txtNotes%1").arg(p - 1));
    }
    for (int p = 0; p < 10; ++p)
        noms << QStringLiteral("txtPrenomEleve%1").arg(p) << QStringLiteral("txtNomEleve%1").arg(p + 1);
    for (int k = 2; k <= 10; ++k)
        rangee << QStringLiteral("txtNotes%1").arg(50 * (k - 1));
    rangee << QStringLiteral("txtBonusMalus0") << QStringLiteral("txtAppreciations0");
    for (int p = 1; p < 50; ++p)
        colonneDesNoms << QStringLiteral("txtNomEleve%1").arg(p);
    const QString note = QStringLiteral("txtNotes0");
    auto fois = [](int n, const char *quoi) { return QStringList(n, QString::fromLatin1(quoi)); };
    QTest::newRow("Tab, Maj+Tab") << note << fois(20, "Tab") + fois(20, "shift+Tab") << versLeBas + versLeHaut << QString();
    QTest::newRow("bas, Maj+Tab") << note << fois(20, "Down") + fois(20, "shift+Tab") << versLeBas + versLeHaut << QString();
    QTest::newRow("Tab, haut") << note << fois(20, "Tab") + fois(20, "Up") << versLeBas + versLeHaut << QString();
    QTest::newRow("noms, Tab") << QStringLiteral("txtNomEleve0") << fois(20, "Tab") << noms << QString();
    QTest::newRow("Fin, droite") << note << QStringList{QStringLiteral("End")} + fois(11, "Right") << QStringList{note} + rangee
                                 << QString();
    // The last rows within reach.
    QTest::newRow("noms, bas jusqu'au dernier") << QStringLiteral("txtNomEleve0") << fois(49, "Down") << colonneDesNoms << QString();
    const QStringList tapeOnze{QStringLiteral("ctrl+a"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("comma"),
                               QStringLiteral("2"), QStringLiteral("5")};
    QTest::newRow("Tab, Maj+Tab jusqu'à la dernière ligne")
        << note << fois(12, "Tab") + fois(16, "shift+Tab") + tapeOnze
        << versLeBas.mid(0, 12) + versLeHaut.mid(8) + QStringList{QStringLiteral("txtPrenomEleve49"), QStringLiteral("txtNomEleve49"),
                                                                  QStringLiteral("txtPrenomEleve48"), QStringLiteral("txtNomEleve48")}
               + QStringList(6, QStringLiteral("txtNomEleve48"))
        << QStringLiteral("11,25");
    // A key into a box the bars moved away brings it back before it changes the box.
    const QStringList tapeSept{QStringLiteral("ctrl+a"), QStringLiteral("7"), QStringLiteral("comma"), QStringLiteral("2"),
                               QStringLiteral("5")};
    QTest::newRow("piste, Ctrl+A dans une note") << note << fois(12, "piste+h") + tapeSept << QStringList(17, note)
                                                 << QStringLiteral("7,25");
    QTest::newRow("piste, effacer dans une note")
        << note << fois(3, "piste+v") + fois(6, "BackSpace") + fois(6, "Delete") + QStringList{QStringLiteral("8")}
        << QStringList(16, note) << QStringLiteral("8");
    QTest::newRow("piste, collage dans une note") << QStringLiteral("txtNotes50") << fois(12, "piste+h") + fois(1, "ctrl+v")
                                                  << QStringList(13, QStringLiteral("txtNotes50")) << QStringLiteral("9,5");
    const QStringList bilan{QStringLiteral("ctrl+a"), QStringLiteral("b"), QStringLiteral("i"), QStringLiteral("l"),
                            QStringLiteral("a"), QStringLiteral("n")};
    QTest::newRow("piste, titre") << QStringLiteral("txtDates1") << fois(12, "piste+h") + fois(1, "Delete") + bilan
                                  << QStringList(19, QStringLiteral("txtDates1")) << QStringLiteral("bilan");
    QTest::newRow("piste, appréciation")
        << note
        << QStringList{QStringLiteral("End")} + fois(11, "Right") + fois(3, "piste+v")
               + QStringList{QStringLiteral("b"), QStringLiteral("i"), QStringLiteral("e"), QStringLiteral("n"), QStringLiteral("space")}
        << QStringList{note} + rangee + QStringList(8, QStringLiteral("txtAppreciations0"))
        << QStringLiteral("bien Ensemble correct ; des efforts à poursuivre en géométrie, un trimestre sérieux.");
}

// The case itself, run by focusEnVueSousX on its X server.
void TestFrmNotes::focusEnVueAuClavierX()
{
    if (!ServeurX::dansLeCas())
        QSKIP(ServeurX::horsDuCas());
    QFETCH(QString, depart);
    QFETCH(QStringList, touches);
    QFETCH(QStringList, boites);
    QFETCH(QString, texte);
    QCOMPARE(boites.size(), touches.size());
    // Where the box stands when its text changes, the sheet's box that changed being the focus.
    QStringList changes;
    mdifrmQuabrelis3 principale;
    frmNotes *f = ouvreLaClasse(principale);
    QVERIFY(f);
    QApplication::clipboard()->setText(QStringLiteral("9,5"));
    QScrollBar *vert = f->barreVerticale();
    for (BoiteFeuille *b : f->findChildren<BoiteFeuille *>())
        connect(b, &QLineEdit::textEdited, f, [&changes, f, b] {
            const QString ou = focusHorsDeVue(f, Vu::Boite);
            if (!ou.isEmpty() || QApplication::focusWidget() != b)
                changes << b->objectName() + QStringLiteral(" changed: ") + ou;
        });
    auto *premiere = f->findChild<QLineEdit *>(depart);
    QVERIFY(EntreeX::clique(premiere->mapToGlobal(premiere->rect().center())));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), premiere, ServeurX::Attente);
    for (int n = 0; n < touches.size(); ++n) {
        const QString ou = QStringLiteral("after %1 (key %2)").arg(touches[n]).arg(n + 1);
        if (touches[n].startsWith(QLatin1String("piste"))) {
            QScrollBar *barre = touches[n].endsWith(u'h') ? f->barreHorizontale() : vert;
            const bool versLaFin = touches[n].at(5) == u'+';
            const int avant = barre->value();
            QVERIFY(EntreeX::clique(pointDeLaBarre(barre, versLaFin ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage)));
            QTRY_VERIFY2_WITH_TIMEOUT(barre->value() != avant || avant == (versLaFin ? barre->maximum() : 0), qPrintable(ou),
                                      ServeurX::Attente);
            QCOMPARE(QApplication::focusWidget()->objectName(), boites[n]);
            continue;
        }
        // The bars have really taken the box away.
        if (n > 0 && touches[n - 1].startsWith(QLatin1String("piste")))
            QVERIFY2(!focusHorsDeVue(f).isEmpty(), qPrintable(ou + QStringLiteral(": the bars left the box in view")));
        const int avant = vert->value();
        QVERIFY(EntreeX::touche(touches[n]));
        QTRY_VERIFY2_WITH_TIMEOUT(QApplication::focusWidget() && QApplication::focusWidget()->objectName() == boites[n],
                                  qPrintable(ou + QStringLiteral(": focus in ")
                                             + (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                            : QString())),
                                  ServeurX::Attente);
        QTRY_VERIFY2_WITH_TIMEOUT(focusHorsDeVue(f).isEmpty(), qPrintable(ou + QStringLiteral(": ") + focusHorsDeVue(f)),
                                  ServeurX::Attente);
        QVERIFY2(changes.isEmpty(), qPrintable(ou + QStringLiteral(": ") + changes.join(u'\n')));
        // An arrow key moves the rows by one row at most, never twice; into the first row, to the top.
        if (touches[n] == QLatin1String("Down") || touches[n] == QLatin1String("Up"))
            QVERIFY2(std::abs(vert->value() - avant) == 0 || std::abs(vert->value() - avant) == 255
                         || (boites[n] == QLatin1String("txtNotes0") && vert->value() == 0),
                     qPrintable(ou + QStringLiteral(": %1 to %2").arg(avant).arg(vert->value())));
    }
    // What was typed is in the sheet, in the box the teacher saw.
    if (!texte.isEmpty()) {
        auto *b = qobject_cast<BoiteFeuille *>(QApplication::focusWidget());
        QVERIFY(b);
        QCOMPARE(b->text(), texte);
        QCOMPARE(Feuille()->texte(b->controle(), b->index()), texte);
    }
}

// The case itself, run by focusEnVueSousX: the bar's track and arrow take the columns as far with the
// focus in a mark box as with the focus in a name box, which the columns never follow.
void TestFrmNotes::barreLibreX()
{
    if (!ServeurX::dansLeCas())
        QSKIP(ServeurX::horsDuCas());
    mdifrmQuabrelis3 principale;
    frmNotes *f = ouvreLaClasse(principale);
    QVERIFY(f);
    QScrollBar *barre = f->barreHorizontale();
    auto clics = [&](QStyle::SubControl partie, int fois) {
        for (int n = 0; n < fois; ++n)
            if (!EntreeX::clique(pointDeLaBarre(barre, partie)))
                return false;
        return true;
    };
    auto focusDans = [&](QWidget *b) {
        barre->setValue(0);
        return EntreeX::clique(b->mapToGlobal(b->rect().center())) && QTest::qWaitFor([b] { return b->hasFocus(); }, ServeurX::Attente);
    };
    QVERIFY(focusDans(f->controle(C::NomEleve, 0)));
    QVERIFY(clics(QStyle::SC_ScrollBarAddPage, 12));
    const int avecUnNom = barre->value();
    QVERIFY2(avecUnNom >= 4800, qPrintable(QString::number(avecUnNom))); // out to the appreciations
    QVERIFY(focusDans(f->controle(C::Notes, 0)));
    QVERIFY(clics(QStyle::SC_ScrollBarAddPage, 12));
    QCOMPARE(barre->value(), avecUnNom);
    QVERIFY(f->controle(C::Notes, 0)->hasFocus());
    // Arrow by arrow: 480 twips a click.
    QVERIFY(focusDans(f->controle(C::Notes, 0)));
    QVERIFY(clics(QStyle::SC_ScrollBarAddLine, 5));
    QCOMPARE(barre->value(), 5 * 480);
    QVERIFY(clics(QStyle::SC_ScrollBarSubLine, 2));
    QCOMPARE(barre->value(), 3 * 480);
    QVERIFY(f->controle(C::Notes, 0)->hasFocus());
}

void TestFrmNotes::noteRefuseeSousX_data()
{
    QTest::addColumn<bool>("gestionnaire");
    QTest::newRow("openbox") << true;
    QTest::newRow("sans gestionnaire de fenetres") << false;
}

// A mark over the maximum, refused by a message box and corrected: Tab then leaves the corrected
// mark as it leaves any other, whether or not a window manager gives the sheet back its activation.
void TestFrmNotes::noteRefuseeSousX()
{
    QFETCH(bool, gestionnaire);
    if (!ServeurX::disponible(gestionnaire))
        QSKIP(ServeurX::absent());
    ServeurX x;
    QVERIFY2(x.demarre(QSize(1024, 768), gestionnaire), x.erreur());
    QVERIFY2(x.lanceCas(QStringLiteral("noteRefuseeAuClavierX")), x.sortie());
}

void TestFrmNotes::noteRefuseeAuClavierX_data()
{
    QTest::addColumn<QString>("depart");     // the box clicked first
    QTest::addColumn<QStringList>("avant");  // the keys that bring the box
    QTest::addColumn<QStringList>("reponse"); // typed into the box
    QTest::addColumn<QString>("boite");      // where the keys go once it is closed
    QTest::addColumn<QStringList>("apres");
    QTest::addColumn<QString>("texte");      // that box once Tab has left it
    QTest::addColumn<QString>("moyenne");
    const QStringList treizeTab{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("Tab")};
    // ABADIE's mark of assignment 1, on 20, typed 21: the message, the mark sent back selected.
    QTest::newRow("note refusée") << "txtNotes0" << QStringList{"ctrl+a", "2", "1", "Tab"} << QStringList{"Return"}
                                  << "txtNotes0" << treizeTab << "13,00" << "13,0";
    // The first mark of assignment 2, which has no maximum yet: the question, then AUBERT's mark (13,50
    // in assignment 1).
    QTest::newRow("maximum demandé") << "txtNotes50" << QStringList{"1", "5", "Tab"} << QStringList{"2", "0", "Return"}
                                     << "txtNotes51" << treizeTab << "13,00" << "13,3";
    // A letter: the not-graded prompt, closed with no choice, the letter taken back.
    QTest::newRow("lettre") << "txtNotes0" << QStringList{"ctrl+a", "a"} << QStringList{"Escape"} << "txtNotes0"
                            << QStringList{"BackSpace"} + treizeTab << "13,00" << "13,0";
}

// The case itself, run by noteRefuseeSousX: a box of the program's own over the sheet, answered
// with the keyboard, then a mark typed and Tab.
void TestFrmNotes::noteRefuseeAuClavierX()
{
    if (!ServeurX::dansLeCas())
        QSKIP(ServeurX::horsDuCas());
    QFETCH(QString, depart);
    QFETCH(QStringList, avant);
    QFETCH(QStringList, reponse);
    QFETCH(QString, boite);
    QFETCH(QStringList, apres);
    QFETCH(QString, texte);
    QFETCH(QString, moyenne);
    mdifrmQuabrelis3 principale;
    frmNotes *f = ouvreLaClasse(principale);
    QVERIFY(f);
    NoteMaximaleDevoir[IndiceMaximum(1, 2)] = 0.0f;
    // The program's own boxes, over the main window as the program shows them.
    DialoguesQt qt(&principale);
    qt.fixeDemandePasNote([&principale] { return frmElevePasNote::demande(&principale); });
    Plateforme::installeDialogues(&qt);
    const auto retour = qScopeGuard([this] { Plateforme::installeDialogues(&m_boites); });
    auto *premiere = f->findChild<QLineEdit *>(depart);
    auto *b = f->findChild<BoiteFeuille *>(boite);
    QVERIFY(EntreeX::clique(premiere->mapToGlobal(premiere->rect().center())));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), premiere, ServeurX::Attente);
    // The box runs a loop of its own: it is answered from there once it has the keys, or closed if
    // it never gets them, so that the case ends.
    bool repondu = false;
    QDeadlineTimer limite(QDeadlineTimer::Forever);
    QTimer guet;
    connect(&guet, &QTimer::timeout, this, [&] {
        QWidget *m = QApplication::activeModalWidget();
        if (!m || !m->isVisible() || repondu)
            return;
        if (limite.isForever())
            limite.setRemainingTime(60000);
        if (m->isActiveWindow()) {
            repondu = true;
            EntreeX::touches(reponse);
        } else if (limite.hasExpired()) {
            m->close();
        }
    });
    guet.start(20);
    QVERIFY(EntreeX::touches(avant));
    QTRY_VERIFY_WITH_TIMEOUT(!limite.isForever() && !QApplication::activeModalWidget(), 90000);
    guet.stop();
    QVERIFY2(repondu, "the box never had the keys");
    // The keys go to that box, and Tab leaves it as any other: once the window has them back, as a
    // teacher sees it, which a loaded window manager gives later than the box's focus.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), b, ServeurX::Attente);
    QVERIFY(EntreeX::touches(apres));
    QWidget *suivante = f->controle(C::Notes, b->index() + 1);
    QTRY_VERIFY2_WITH_TIMEOUT(b->text() == texte && QApplication::focusWidget() == suivante,
                 qPrintable(QStringLiteral("box %1, focus in %2").arg(b->text(),
                     QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("nothing"))),
                              ServeurX::Attente);
    const int p = FeuilleNotes::eleveDeNote(b->index());
    QCOMPARE(qobject_cast<QLabel *>(f->controle(C::MoyenneTrimestre1, p))->text(), moyenne);
}

void TestFrmNotes::fenetreMinimaleSousX_data()
{
    // Rows for a share of the case, which the suite's slices run apart: five short rows at most to
    // a share, which each parent row's limit covers.
    QTest::addColumn<int>("part");
    QTest::newRow("1/2") << 0;
    QTest::newRow("2/2") << 1;
}

// The main window made smaller than its floor, as a teacher drags its edge: openbox holds it to the
// size the window asks for. Without a window manager nothing holds a window to that, so only under
// openbox. fenetreMinimaleX on an X server of its own.
void TestFrmNotes::fenetreMinimaleSousX()
{
    QFETCH(int, part);
    if (!ServeurX::disponible(true))
        QSKIP(ServeurX::absent());
    // Every share has rows: none means the listing failed.
    const QStringList lignes = ServeurX::lignesDuCas(QStringLiteral("fenetreMinimaleX"), part, 2);
    QVERIFY2(!lignes.isEmpty(), "no row of the case listed for this share");
    ServeurX x;
    QVERIFY2(x.demarre(QSize(1024, 768), true), x.erreur());
    QVERIFY2(x.lanceCas(lignes, ServeurX::LigneCourte), x.sortie());
}

void TestFrmNotes::fenetreMinimaleX_data()
{
    QTest::addColumn<QSize>("taille"); // asked of the main window, in pixels
    QTest::addColumn<bool>("sousFenetre"); // or of the sheet's own frame, restored and dragged by its corner
    QTest::newRow("592 x 230") << QSize(592, 230) << false;
    QTest::newRow("400 x 200") << QSize(400, 200) << false;
    // Low enough for a sliver of a bar.
    QTest::newRow("592 x 250") << QSize(592, 250) << false;
    QTest::newRow("250 x 600") << QSize(250, 600) << false;
    QTest::newRow("1 x 1") << QSize(1, 1) << false;
    QTest::newRow("feuille 100 x 100") << QSize(100, 100) << true;
}

// The case itself, run by fenetreMinimaleSousX: however small the main window is asked to be, a whole
// pupil row shows, with its name and its first mark; a click on the vertical bar's track moves it
// both ways; Down walks the rows and each key lands in a box in sight.
void TestFrmNotes::fenetreMinimaleX()
{
    if (!ServeurX::dansLeCas())
        QSKIP(ServeurX::horsDuCas());
    QFETCH(QSize, taille);
    QFETCH(bool, sousFenetre);
    mdifrmQuabrelis3 principale;
    frmNotes *f = ouvreLaClasse(principale);
    QVERIFY(f);
    QWidget *sous = f->parentWidget();
    if (sousFenetre) {
        // Its frame's corner dragged up and left, as far as it goes.
        sous->showNormal();
        QTRY_VERIFY_WITH_TIMEOUT(!sous->isMaximized() && sous->isVisible(), ServeurX::Attente);
        const QSize avant(500, 300);
        sous->setGeometry(QRect(QPoint(0, 0), avant));
        const QPoint coin = sous->mapToGlobal(QPoint(sous->width() - 2, sous->height() - 2));
        const QPoint vers = sous->mapToGlobal(QPoint(taille.width(), taille.height()));
        QVERIFY(EntreeX::deplace(coin));
        QVERIFY(EntreeX::xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
        QVERIFY(EntreeX::deplace((coin + vers) / 2));
        QVERIFY(EntreeX::deplace(vers));
        QVERIFY(EntreeX::xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        QTRY_VERIFY_WITH_TIMEOUT(sous->size() != avant, ServeurX::Attente);
    } else {
        QVERIFY(EntreeX::xdotool({QStringLiteral("windowsize"), QString::number(principale.winId()),
                                  QString::number(taille.width()), QString::number(taille.height())}));
        // Openbox gives the window what it asked, or its floor; the sheet follows.
        const auto tenue = [&] {
            return principale.size() == taille.expandedTo(principale.minimumSize());
        };
        QTRY_VERIFY2_WITH_TIMEOUT(tenue(), qPrintable(QStringLiteral("%1x%2, floor %3x%4")
                                                         .arg(principale.width()).arg(principale.height())
                                                         .arg(principale.minimumWidth()).arg(principale.minimumHeight())),
                                  ServeurX::Attente);
    }
    // The sheet has followed its sub-window: the vertical bar stands at W - 360, 255 wide.
    QTRY_COMPARE_WITH_TIMEOUT(f->barreVerticale()->geometry().right() + 1 + Affichage::pixels(105), sous->width(),
                              ServeurX::Attente);
    // The first row in sight, between the bands, the vertical bar and the help strip, by its name and
    // its first mark; a click finds each.
    QScrollBar *vert = f->barreVerticale();
    vert->setValue(0);
    // The sheet itself may be cut by the main window's area: the vertical bar and the help strip, which
    // holds the horizontal one, are there, all their height and most of their width (the frame of a
    // restored sheet counts in the bar's place, which may lose its last pixel to it).
    QRect enVue = f->rect();
    for (QWidget *w = f->parentWidget(); w; w = w->parentWidget())
        enVue &= QRect(f->mapFrom(w, QPoint(0, 0)), w->size());
    QWidget *aides = f->findChild<QWidget *>(QStringLiteral("pctAides"));
    for (QWidget *w : {static_cast<QWidget *>(vert), aides}) {
        const QRect vu = enVue & w->geometry();
        QVERIFY2(vu.height() == w->height() && vu.width() > w->width() * 3 / 4,
                 qPrintable(w->objectName() + QStringLiteral(" at ") + decrit(w->geometry()) + QStringLiteral(", sheet in sight ")
                            + decrit(enVue)));
    }
    const QRect vue = enVue & QRect(QPoint(0, f->findChild<QWidget *>(QStringLiteral("Frame2"))->geometry().bottom() + 1),
                                    QPoint(vert->x() - 1, aides->y() - 1));
    QWidget *note = f->controle(C::Notes, 0);
    for (QWidget *b : {f->controle(C::NomEleve, 0), note}) {
        const QRect r(b->mapTo(f, QPoint(0, 0)), b->size());
        QVERIFY2(vue.contains(r), qPrintable(b->objectName() + QStringLiteral(" at ") + decrit(r) + QStringLiteral(", view ")
                                             + decrit(vue)));
        QVERIFY(EntreeX::clique(b->mapToGlobal(b->rect().center())));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), b, ServeurX::Attente);
    }

    // The bar's track beyond the thumb moves it a page, then the track before it back. A bar too short
    // for a track beside its thumb fails before the click.
    const auto partieSous = [vert](QPoint ecran) {
        const QStyleOptionSlider o = optionDeLaBarre(vert);
        return vert->style()->hitTestComplexControl(QStyle::CC_ScrollBar, &o, vert->mapFromGlobal(ecran), vert);
    };
    const QPoint piste = pointDeLaBarre(vert, QStyle::SC_ScrollBarAddPage);
    QVERIFY2(partieSous(piste) == QStyle::SC_ScrollBarAddPage, qPrintable(QStringLiteral("no track on a bar %1 px high")
                                                                              .arg(vert->height())));
    QVERIFY(EntreeX::clique(piste));
    QTRY_VERIFY2_WITH_TIMEOUT(vert->value() == vert->pageStep(),
                              qPrintable(QStringLiteral("bar %1 px high, at %2").arg(vert->height()).arg(vert->value())),
                              ServeurX::Attente);
    QVERIFY(EntreeX::clique(pointDeLaBarre(vert, QStyle::SC_ScrollBarSubPage)));
    QTRY_COMPARE_WITH_TIMEOUT(vert->value(), 0, ServeurX::Attente);

    // Down row by row from the first mark, then a mark typed: each key in a box in sight.
    QVERIFY(EntreeX::clique(note->mapToGlobal(note->rect().center())));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), note, ServeurX::Attente);
    for (int p = 1; p <= 6; ++p) {
        QVERIFY(EntreeX::touche(QStringLiteral("Down")));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), f->controle(C::Notes, p), ServeurX::Attente);
        QTRY_VERIFY2_WITH_TIMEOUT(focusHorsDeVue(f).isEmpty(), qPrintable(QStringLiteral("row %1: ").arg(p) + focusHorsDeVue(f)),
                                  ServeurX::Attente);
    }
    QVERIFY(EntreeX::touches({QStringLiteral("ctrl+a"), QStringLiteral("7")}));
    QTRY_COMPARE_WITH_TIMEOUT(qobject_cast<QLineEdit *>(f->controle(C::Notes, 6))->text(), QStringLiteral("7"), ServeurX::Attente);
    QVERIFY2(focusHorsDeVue(f).isEmpty(), qPrintable(focusHorsDeVue(f)));
}

void TestFrmNotes::barresEtCurseurSousX_data()
{
    // Rows for a share of each case, which the suite's slices run apart: five short rows at most to
    // a share, which each parent row's limit covers.
    QTest::addColumn<QString>("cas");
    QTest::addColumn<bool>("gestionnaire");
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("parts");
    for (const bool gestionnaire : {true, false}) {
        const char *qui = gestionnaire ? "openbox" : "sans gestionnaire de fenetres";
        for (int k = 0; k < 2; ++k)
            QTest::addRow("%s, sélection %d/2", qui, k + 1) << QStringLiteral("selectionApresLesBarresX") << gestionnaire << k << 2;
        QTest::addRow("%s, curseur", qui) << QStringLiteral("curseurApresLesBarresX") << gestionnaire << 0 << 1;
        QTest::addRow("%s, haut", qui) << QStringLiteral("hautApresUnParcoursX") << gestionnaire << 0 << 1;
    }
}

// The scroll bars move the view and nothing else, and the caret shows where it was put: with real
// clicks and keys through the window system.
void TestFrmNotes::barresEtCurseurSousX()
{
    QFETCH(QString, cas);
    QFETCH(bool, gestionnaire);
    QFETCH(int, part);
    QFETCH(int, parts);
    if (!ServeurX::disponible(gestionnaire))
        QSKIP(ServeurX::absent());
    // Every share has rows: none means the listing failed.
    const QStringList lignes = ServeurX::lignesDuCas(cas, part, parts);
    QVERIFY2(!lignes.isEmpty(), "no row of the case listed for this share");
    ServeurX x;
    QVERIFY2(x.demarre(QSize(1024, 768), gestionnaire), x.erreur());
    QVERIFY2(x.lanceCas(lignes, ServeurX::LigneCourte), x.sortie());
}

void TestFrmNotes::selectionApresLesBarresX_data()
{
    QTest::addColumn<QStringList>("barres");  // gestures on the bars after Ctrl+A in AUBERT's mark
    QTest::addColumn<QStringList>("touches"); // then typed
    QTest::addColumn<QString>("note");        // AUBERT's mark in the file saved afterwards
    QTest::addColumn<QString>("presse");      // the clipboard at the end, "6,5" at the start
    auto fois = [](int n, const char *quoi) { return QStringList(n, QString::fromLatin1(quoi)); };
    const QStringList six{QStringLiteral("6"), QStringLiteral("Tab")};
    const QStringList pisteH = fois(12, "piste+h") + fois(14, "piste-h");
    const QStringList pisteV = fois(4, "piste+v") + fois(6, "piste-v");
    QTest::newRow("piste horizontale, 6") << pisteH << six << QStringLiteral("6,00") << QStringLiteral("6,5");
    QTest::newRow("piste verticale, 6") << pisteV << six << QStringLiteral("6,00") << QStringLiteral("6,5");
    QTest::newRow("pouces, 6") << QStringList{QStringLiteral("pouce+h"), QStringLiteral("pouce-h"), QStringLiteral("pouce+v"),
                                              QStringLiteral("pouce-v")}
                               << six << QStringLiteral("6,00") << QStringLiteral("6,5");
    QTest::newRow("flèches, 6") << fois(3, "fleche+h") + fois(3, "fleche-h") + fois(2, "fleche+v") + fois(2, "fleche-v") << six
                                << QStringLiteral("6,00") << QStringLiteral("6,5");
    QTest::newRow("piste horizontale, Ctrl+V") << pisteH << QStringList{QStringLiteral("ctrl+v"), QStringLiteral("Tab")}
                                               << QStringLiteral("6,50") << QStringLiteral("6,5");
    QTest::newRow("piste verticale, Ctrl+X") << pisteV << QStringList{QStringLiteral("ctrl+x"), QStringLiteral("6"), QStringLiteral("Tab")}
                                             << QStringLiteral("6,00") << QStringLiteral("13,50");
}

// The case itself, run by barresEtCurseurSousX: AUBERT's mark selected whole, the bars moved about,
// then keys typed as if the bars had not moved.
void TestFrmNotes::selectionApresLesBarresX()
{
    if (!ServeurX::dansLeCas())
        QSKIP(ServeurX::horsDuCas());
    QFETCH(QStringList, barres);
    QFETCH(QStringList, touches);
    QFETCH(QString, note);
    QFETCH(QString, presse);
    mdifrmQuabrelis3 principale;
    frmNotes *f = ouvreLaClasse(principale);
    QVERIFY(f);
    QApplication::clipboard()->setText(QStringLiteral("6,5"));
    auto *b = qobject_cast<QLineEdit *>(f->controle(C::Notes, 1));
    QCOMPARE(b->text(), QStringLiteral("13,50"));
    QVERIFY(EntreeX::clique(b->mapToGlobal(b->rect().center())));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), b, ServeurX::Attente);
    QVERIFY(EntreeX::touche(QStringLiteral("ctrl+a")));
    QTRY_COMPARE_WITH_TIMEOUT(b->selectedText(), QStringLiteral("13,50"), ServeurX::Attente);
    const int curseur = b->cursorPosition();
    // The box never loses the focus to a bar, not even for a moment.
    int sorties = 0;
    auto *guet = new FiltreFocus(b, &sorties);
    for (int n = 0; n < barres.size(); ++n) {
        const QString ou = QStringLiteral("after %1 (gesture %2)").arg(barres[n]).arg(n + 1);
        QVERIFY2(gesteSurUneBarre(f, barres[n]), qPrintable(ou + QStringLiteral(": the bar did not move")));
        QVERIFY2(QApplication::focusWidget() == b && sorties == 0,
                 qPrintable(ou + QStringLiteral(": %1 focus-out, focus in %2")
                                     .arg(sorties)
                                     .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString())));
        QVERIFY2(b->selectedText() == QStringLiteral("13,50") && b->cursorPosition() == curseur,
                 qPrintable(ou + QStringLiteral(": selection \"%1\", caret %2").arg(b->selectedText()).arg(b->cursorPosition())));
        QCOMPARE(Feuille()->focus(), (FeuilleNotes::Position{C::Notes, 1}));
    }
    delete guet;
    QVERIFY(EntreeX::touches(touches));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), f->controle(C::Notes, 2), ServeurX::Attente);
    // As the sheet writes a mark it accepts: two places, then two blanks.
    const QString ecrite = note + QStringLiteral("  ");
    QCOMPARE(b->text(), ecrite);
    QCOMPARE(QApplication::clipboard()->text(), presse);
    QVERIFY(f->findChild<QAction *>(QStringLiteral("mnuEnregistrer")));
    f->findChild<QAction *>(QStringLiteral("mnuEnregistrer"))->trigger();
    DonneesFichierClasse d;
    QVERIFY(FichierClasse::charge(DossierClasses() + QStringLiteral("/3emeB.not"), d));
    const EmplacementsClasse::Emplacement e = EmplacementsClasse::celluleEleve(2, MSGrille::colonneNote(1, 1));
    QCOMPARE(d.tampon(e.champ, e.ligne).enTexte(), ecrite);
}

void TestFrmNotes::curseurApresLesBarresX_data()
{
    QTest::addColumn<QStringList>("barres");   // gestures on the bars first
    QTest::addColumn<QString>("clic");         // then AUBERT's appreciation is clicked just before it, or amid its part in view
    QTest::addColumn<QStringList>("touches");  // then one at a time, the caret seen after each
    QTest::addColumn<QString>("texte");
    auto fois = [](int n, const char *quoi) { return QStringList(n, QString::fromLatin1(quoi)); };
    auto lettres = [](const char *mot) {
        QStringList l;
        for (const char *c = mot; *c; ++c)
            l << QString(QLatin1Char(*c));
        return l;
    };
    const QString doit = QStringLiteral("doit");
    const QString fin = QStringLiteral("End");
    // The appreciation's start under the left band, its end in view.
    QTest::newRow("premier clic, zq") << fois(9, "piste+h") << doit << lettres("zq")
                                      << QStringLiteral("Résultats fragiles : l'attention en classe zqdoit s'améliorer.");
    QTest::newRow("Fin, six lettres") << fois(9, "piste+h") << doit << QStringList{fin} + lettres("tresbi")
                                      << TexteAubert + QStringLiteral("tresbi");
    // Its start in view, its end under the vertical bar: End brings it out.
    QTest::newRow("Fin au bord, six lettres") << fois(9, "piste+h") + fois(3, "piste-h") << QStringLiteral("attention")
                                              << QStringList{fin} + lettres("tresbi") << TexteAubert + QStringLiteral("tresbi");
    // Past where the bar used to stop, the text under the left band: a click past its end, then the
    // end of the box comes left of the vertical bar.
    const char *trente = "abcdefghijklmnopqrstuvwxyzabcd";
    QTest::newRow("Fin, trente lettres") << fois(12, "piste+h") << QString() << QStringList{fin} + lettres(trente)
                                         << TexteAubert + QString::fromLatin1(trente);
    // The caret keys bring the caret back wherever it goes along a text wider than the view.
    QTest::newRow("Fin, dix lettres, Début et flèches")
        << fois(12, "piste+h") << QString()
        << QStringList{fin} + lettres("abcdefghij")
               + QStringList{QStringLiteral("Home"), fin, QStringLiteral("Home"), QStringLiteral("ctrl+Right"), QStringLiteral("shift+End"),
                             QStringLiteral("Left"), QStringLiteral("ctrl+Left"), fin, QStringLiteral("BackSpace")}
        << TexteAubert + QStringLiteral("abcdefghi");
}

// The case itself, run by barresEtCurseurSousX: the columns out to the appreciations by the track, a
// first click into AUBERT's appreciation, then keys. The caret goes where it was clicked and stays
// under the pointer, and shows left of the vertical bar after each key.
void TestFrmNotes::curseurApresLesBarresX()
{
    if (!ServeurX::dansLeCas())
        QSKIP(ServeurX::horsDuCas());
    QFETCH(QStringList, barres);
    QFETCH(QString, clic);
    QFETCH(QStringList, touches);
    QFETCH(QString, texte);
    mdifrmQuabrelis3 principale;
    frmNotes *f = ouvreLaClasse(principale);
    QVERIFY(f);
    auto *b = qobject_cast<QLineEdit *>(f->controle(C::Appreciations, 1));
    QCOMPARE(b->text(), TexteAubert);
    for (const QString &geste : barres)
        QVERIFY(gesteSurUneBarre(f, geste));
    // Where the box draws the caret before that word, on the screen.
    auto curseurAEcran = [b] { return b->mapToGlobal(b->inputMethodQuery(Qt::ImCursorRectangle).toRect().center()); };
    const int barre = f->barreVerticale()->mapToGlobal(QPoint(0, 0)).x();
    const QWidget *bande = f->findChild<QWidget *>(QStringLiteral("Frame2"));
    const int bord = bande->mapToGlobal(QPoint(bande->width(), 0)).x();
    const int index = int(b->text().indexOf(clic.isEmpty() ? QStringLiteral(".") : clic));
    const int ailleurs = b->cursorPosition();
    b->setCursorPosition(index);
    QPoint point = curseurAEcran();
    b->setCursorPosition(ailleurs);
    if (clic.isEmpty())
        point.setX((bord + barre) / 2);
    QVERIFY(!b->hasFocus());
    QVERIFY2(barre > point.x() + 10 && bord < point.x() - 10,
             qPrintable(QStringLiteral("\"%1\" at %2 on the screen, out of the view from %3 to %4").arg(clic).arg(point.x()).arg(bord).arg(barre)));
    QVERIFY(EntreeX::clique(point));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), b, ServeurX::Attente);
    QCOMPARE(Feuille()->focus(), (FeuilleNotes::Position{C::Appreciations, 1}));
    // Where it was clicked, seen, and still under the pointer.
    QVERIFY(clic.isEmpty() || b->cursorPosition() == index);
    QVERIFY2(focusHorsDeVue(f, Vu::Curseur).isEmpty(), qPrintable(QStringLiteral("after the click: ") + focusHorsDeVue(f, Vu::Curseur)));
    QVERIFY2(clic.isEmpty() || std::abs(curseurAEcran().x() - point.x()) <= 2,
             qPrintable(QStringLiteral("caret at %1 on the screen, clicked at %2").arg(curseurAEcran().x()).arg(point.x())));
    for (int n = 0; n < touches.size(); ++n) {
        const QString ou = QStringLiteral("after %1 (key %2)").arg(touches[n]).arg(n + 1);
        const int x = curseurAEcran().x();
        const bool vu = focusHorsDeVue(f, Vu::Curseur).isEmpty();
        const int avant = b->cursorPosition();
        QVERIFY(EntreeX::touche(touches[n]));
        // The key has been handled once the caret or the text moves; End at the end moves nothing.
        QTRY_VERIFY_WITH_TIMEOUT(b->cursorPosition() != avant || touches[n] == QLatin1String("End"), ServeurX::Attente);
        QTRY_VERIFY2_WITH_TIMEOUT(focusHorsDeVue(f, Vu::Curseur).isEmpty(),
                                  qPrintable(ou + QStringLiteral(": ") + focusHorsDeVue(f, Vu::Curseur)), ServeurX::Attente);
        const QRect curseur = b->inputMethodQuery(Qt::ImCursorRectangle).toRect().translated(b->mapTo(f, QPoint(0, 0)));
        QVERIFY2(curseur.right() < f->barreVerticale()->x(),
                 qPrintable(ou + QStringLiteral(": caret %1, bar at %2").arg(decrit(curseur)).arg(f->barreVerticale()->x())));
        // The least move: a letter typed with its caret in view slides it by a letter at most, never a
        // view's width.
        QVERIFY2(!vu || touches[n].size() > 1 || std::abs(curseurAEcran().x() - x) <= b->fontMetrics().maxWidth(),
                 qPrintable(ou + QStringLiteral(": the caret went from %1 to %2 on the screen").arg(x).arg(curseurAEcran().x())));
    }
    QTRY_COMPARE_WITH_TIMEOUT(b->text(), texte, ServeurX::Attente);
    QCOMPARE(Feuille()->texte(C::Appreciations, 1), texte);
    // Keys that neither move the caret nor change the text leave the view where the bars put it.
    QVERIFY(gesteSurUneBarre(f, QStringLiteral("piste-h")));
    const int vue = f->barreHorizontale()->value();
    QVERIFY(EntreeX::touches({QStringLiteral("ctrl+c"), QStringLiteral("shift"), QStringLiteral("ctrl")}));
    QCOMPARE(f->barreHorizontale()->value(), vue);
}

// The case itself, run by barresEtCurseurSousX: a teacher's way through the first marks, with the
// keys and the vertical bar. Up always leaves the caret at the start of the mark above, wherever it
// stood when that mark was left (Tab left it at the end, all selected).
void TestFrmNotes::hautApresUnParcoursX()
{
    if (!ServeurX::dansLeCas())
        QSKIP(ServeurX::horsDuCas());
    mdifrmQuabrelis3 principale;
    frmNotes *f = ouvreLaClasse(principale);
    QVERIFY(f);
    auto note = [f](int i) { return qobject_cast<QLineEdit *>(f->controle(C::Notes, i)); };
    // Empty once the focus is in mark i, else where it is: waited for once.
    auto dansLaNote = [&](int i, const char *ou) {
        return QTest::qWaitFor([&] { return QApplication::focusWidget() == note(i); }, ServeurX::Attente)
                   ? QString()
                   : QStringLiteral("%1: the focus in %2, not in txtNotes%3")
                         .arg(QString::fromLatin1(ou),
                              QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("nothing"))
                         .arg(i);
    };
    auto valeur = [](const char *v) {
        QStringList t{QStringLiteral("ctrl+a")};
        for (const char *c = v; *c; ++c)
            t << (*c == ',' ? QStringLiteral("comma") : QString(QLatin1Char(*c)));
        return t;
    };
    auto tape = [&](int i, const char *v) {
        return EntreeX::touches(valeur(v))
               && QTest::qWaitFor([&] { return note(i)->text() == QString::fromLatin1(v); }, ServeurX::Attente);
    };
    QVERIFY(EntreeX::clique(note(0)->mapToGlobal(note(0)->rect().center())));
    QString hors = dansLaNote(0, "the click");
    QVERIFY2(hors.isEmpty(), qPrintable(hors));
    QVERIFY(EntreeX::touches({QStringLiteral("End"), QStringLiteral("Return"), QStringLiteral("Down"), QStringLiteral("Next"),
                              QStringLiteral("Up")}));
    hors = dansLaNote(1, "Up");
    QVERIFY2(hors.isEmpty(), qPrintable(hors));
    for (const char *v : {"0,01", "0,02", "0,03"})
        QVERIFY2(tape(1, v), v);
    QVERIFY(gesteSurUneBarre(f, QStringLiteral("piste+v")));
    QVERIFY(EntreeX::touche(QStringLiteral("Up")));
    hors = dansLaNote(0, "Up");
    QVERIFY2(hors.isEmpty(), qPrintable(hors));
    QVERIFY(tape(0, "0,04"));
    QVERIFY(EntreeX::touche(QStringLiteral("Tab")));
    hors = dansLaNote(1, "Tab");
    QVERIFY2(hors.isEmpty(), qPrintable(hors));
    QVERIFY(gesteSurUneBarre(f, QStringLiteral("fleche-v")));
    QVERIFY(EntreeX::touche(QStringLiteral("Tab")));
    hors = dansLaNote(2, "Tab");
    QVERIFY2(hors.isEmpty(), qPrintable(hors));
    QVERIFY(tape(2, "0,05"));
    QVERIFY(EntreeX::touches({QStringLiteral("Next"), QStringLiteral("Prior"), QStringLiteral("Up")}));
    hors = dansLaNote(1, "the last Up");
    QVERIFY2(hors.isEmpty(), qPrintable(hors));
    QVERIFY2(note(1)->cursorPosition() == 0 && !note(1)->hasSelectedText(),
             qPrintable(QStringLiteral("caret at %1 in \"%2\", \"%3\" selected")
                            .arg(note(1)->cursorPosition())
                            .arg(note(1)->text(), note(1)->selectedText())));
    // Right moves along the mark rather than out of it.
    QVERIFY(EntreeX::touche(QStringLiteral("Right")));
    QTRY_COMPARE_WITH_TIMEOUT(note(1)->cursorPosition(), 1, ServeurX::Attente);
    QCOMPARE(QApplication::focusWidget(), note(1));
    QCOMPARE(Feuille()->focus(), (FeuilleNotes::Position{C::Notes, 1}));
}

QTEST_MAIN(TestFrmNotes)
#include "tst_frmnotes.moc"

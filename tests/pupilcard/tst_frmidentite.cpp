/*
 * Drives the pupil record card (`frmIdentite`) as a user would, by typing, clicking, wheeling and
 * switching tabs, and checks what reaches the marks sheet, the charts, the printer and a saved
 * class file. `init` builds a three-pupil class with marks for pupil 1 in two assignments before
 * each test, and `cleanup` drops it. Most tests open the card without blocking through
 * `CarteOuverte`. The two tests that go through the main window or the sheet menu open it modally,
 * so they queue their checks with `surLaFiche` before the click that opens it. Several tests save
 * screenshots under /tmp and assert nothing about them.
 */
#include "../support/classeentest.h"
#include "../support/saisie.h"
#include "classe/emplacementsclasse.h"
#include "common/cp1252.h"
#include "printing/imprimante.h"
#include "printing/ui/imprimantes.h"
#include "pupilcard/ficheeleve.h"
#include "pupilcard/graphiqueseleve.h"
#include "pupilcard/ui/imagegraphique.h"
#include "pupilcard/ui/frmidentite.h"
#include "sheet/ui/frmnotes.h"
#include "shell/ui/mdifrmquabrelis3.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QRegularExpression>
#include <QStyleOption>
#include <QWheelEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using namespace modQuabrelis3;
using C = FeuilleNotes::Controle;

namespace {
// The card on pupil row `eleve`, loaded as the opening commands load it, shown without blocking.
struct CarteOuverte {
    // Declared before `carte` so it is built and loaded first, because `carte` is constructed from
    // it.
    FicheEleve fiche;
    frmIdentite carte;
    // The comma expression sets `EleveCourant` before `fiche` is built from `feuille`, so the
    // card's pupil is the current one. `charge` loads identity and marks before the card's
    // constructor reads them.
    CarteOuverte(FeuilleNotes &feuille, int eleve) : fiche((EleveCourant = qint16(eleve), feuille)), carte(charge(fiche, eleve))
    {
        carte.show();
    }
    // Loads identity, then marks, for row `eleve`, and returns the same object so it can serve as
    // the card's constructor argument.
    static FicheEleve &charge(FicheEleve &f, int eleve)
    {
        f.ChargeIdentite(eleve);
        f.ChargeNotes(eleve);
        return f;
    }
};
} // namespace

// The record card as a teacher drives it: keys, clicks, the tabs; opened from the main window's
// toolbar and from the sheet's pupil pop-up.
class TestFrmIdentite : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void saisieAuClavier();
    void ongletsEtDeplacements();
    void depuisLeBouton13();
    void depuisLeMenuEleve();
    void graphiquesSuiventLEleve();
    void imprimer();
    void caracteresQueLeFichierNeGardePas();
    void deplacementValide_data();
    void deplacementValide();
    void moletteSansFocus();
    void enteteCacheSurLEleve();
    void textesEntiers();

private:
    // Looks up a child by object name; returns null when the name or the type does not match, and
    // the callers dereference the result directly.
    template<class T = QWidget>
    T *sur(QWidget *w, const QString &nom)
    {
        return w->findChild<T *>(nom);
    }
    // Runs `f` on the card once it is up, modal, then lets it close; true when it came up.
    static void surLaFiche(std::function<void(frmIdentite *)> f, bool *vue)
    {
        // A zero-delay timer fires only once control returns to an event loop. The click that
        // opens the card blocks inside the modal loop, so this runs while the card is up.
        QTimer::singleShot(0, [f, vue] {
            auto *carte = qobject_cast<frmIdentite *>(QApplication::activeModalWidget());
            *vue = carte != nullptr;
            if (!carte)
                return;
            f(carte);
            // `f` may already have closed the card, for example by clicking OK. The card is
            // rejected only when it is still shown, so the caller's blocking click can return.
            if (carte->isVisible())
                carte->reject();
        });
    }
    std::unique_ptr<ClasseEnTest> m_classe;
};

void TestFrmIdentite::init()
{
    // The test class is created before `CommandeNouvelleClasse`, and that order is kept here.
    m_classe = std::make_unique<ClasseEnTest>();
    QVERIFY(CommandeNouvelleClasse());
    m_classe->nomme(0, QStringLiteral("DUPONT"), QStringLiteral("Jean"));
    m_classe->nomme(1, QStringLiteral("DURAND"), QStringLiteral("Léa"));
    m_classe->nomme(2, QStringLiteral("MARTIN"), QStringLiteral("Paul"));
    // Every assignment's maximum is cleared first, so only assignments 1 and 2 carry a scale, 20
    // and 10. The card labels show these scales.
    NoteMaximaleDevoir.fill(0.0f);
    NoteMaximaleDevoir[0] = 20.0f;
    NoteMaximaleDevoir[1] = 10.0f;
    MSGrille &g = m_classe->feuille().grille();
    g.fixeTexte(MSGrille::ligneEleve(1), MSGrille::colonneNote(1, 1), QStringLiteral("13,5"));
    g.fixeTexte(MSGrille::ligneEleve(1), MSGrille::colonneNote(1, 2), QStringLiteral("7"));
    // The class averages keep their trailing blank. `ongletsEtDeplacements` expects it back in the
    // labels as a double space, for example "6,50 " becomes "6,50  / 10".
    g.fixeTexte(MSGrille::LigneMoyennesDevoirs, MSGrille::colonneNote(1, 1), QStringLiteral("11,25 "));
    g.fixeTexte(MSGrille::LigneMoyennesDevoirs, MSGrille::colonneNote(1, 2), QStringLiteral("6,50 "));
    // Cleared after the setup writes, so a later `QVERIFY(FeuilleModifiee)` proves that typing on
    // the card set it.
    FeuilleModifiee = false;
}

void TestFrmIdentite::cleanup()
{
    m_classe.reset();
}

void TestFrmIdentite::saisieAuClavier()
{
    // Pupil 1 is the DURAND row, the only one with marks.
    CarteOuverte ouverte(m_classe->feuille(), 1);
    FicheEleve &fiche = ouverte.fiche;
    frmIdentite &carte = ouverte.carte;
    carte.activateWindow(); // focus losses reach the card only while it is active
    QVERIFY(QTest::qWaitForWindowActive(&carte));
    QCOMPARE(carte.windowTitle(), QStringLiteral("Quabrelis - DURAND  Léa"));
    QCOMPARE(carte.size(), QSize(644, 449));

    auto *nom = sur<QLineEdit>(&carte, "txtIdentite1");
    QTest::mouseClick(nom, Qt::LeftButton);
    // The leading blanks and the lower case are typed on purpose; the check after the focus moves
    // expects "MOREAU".
    QTest::keyClicks(nom, "  moreau");
    QVERIFY(FeuilleModifiee);
    auto *cp = sur<QLineEdit>(&carte, "txtIdentite6");
    QTest::mouseClick(cp, Qt::LeftButton); // leaving the surname puts it into shape
    QCOMPARE(nom->text(), QStringLiteral("MOREAU"));
    // Four digits typed, and Tab leaves the field: the card pads the postal code to five digits,
    // "1170" becoming "01170".
    QTest::keyClicks(cp, "1170");
    QTest::keyClick(cp, Qt::Key_Tab);
    QCOMPARE(cp->text(), QStringLiteral("01170"));
    auto *ville = sur<QComboBox>(&carte, "cmbIdentite2");
    // Once the postal code is set, the town list holds the two entries the test expects, with the
    // first one selected.
    QCOMPARE(ville->count(), 2);
    QCOMPARE(ville->currentText(), QStringLiteral("Chevry"));
    // Emitting `activated` stands in for a pick from the list. Only that signal is expected to
    // update the record, which `fiche.combo` then confirms.
    ville->activated(1); // as a pick from the list
    QCOMPARE(fiche.combo(FicheEleve::Ville), QStringLiteral("Gex"));
    QTest::mouseClick(sur<QRadioButton>(&carte, "optSexe0"), Qt::LeftButton);

    auto *valider = sur<QPushButton>(&carte, "cmdIdentite2");
    QVERIFY(valider->isEnabled());
    // Validating writes the edits to the sheet and disables the button until the next edit.
    QTest::mouseClick(valider, Qt::LeftButton);
    QVERIFY(!valider->isEnabled());
    const MSGrille &g = m_classe->feuille().grille();
    // Row 2 of the grid is where pupil 1's validated fields land. The columns are read as they
    // stand.
    QCOMPARE(g.texte(2, 49), QStringLiteral("MOREAU"));
    QCOMPARE(g.texte(2, 55), QStringLiteral("01170"));
    QCOMPARE(g.texte(2, 56), QStringLiteral("Gex"));
    QCOMPARE(g.texte(2, 42), QStringLiteral("2"));
    // A title typed alone is an edit too.
    QTest::keyClicks(sur<QComboBox>(&carte, "cmbIdentite0")->lineEdit(), "Mme");
    QVERIFY(valider->isEnabled());
    carte.grab().save(QStringLiteral("/tmp/fiche_eleve.png"));
}

void TestFrmIdentite::ongletsEtDeplacements()
{
    CarteOuverte ouverte(m_classe->feuille(), 1);
    FicheEleve &fiche = ouverte.fiche;
    frmIdentite &carte = ouverte.carte;
    QVERIFY(QTest::qWaitForWindowExposed(&carte));
    // The marks panel belongs to the chart tabs, so it is hidden on the "Elève" tab the card opens
    // on.
    auto *panneau = sur(&carte, "frmeNotes1");
    QVERIFY(!panneau->isVisible());
    auto *onglets = sur<QTabBar>(&carte, "TabStripIdentite");
    QCOMPARE(onglets->count(), 5);
    QCOMPARE(onglets->tabText(4), QStringLiteral("Année"));
    // Tabs 1 to 4 are the three terms and the year. Each tab shows the chart of index tab − 1, so
    // tab 0 gives −1.
    for (int onglet = 1; onglet <= 4; ++onglet) {
        QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(onglet).center());
        QCOMPARE(carte.graphiqueVisible(), onglet - 1);
        QVERIFY(panneau->isVisible());
        QVERIFY(sur(&carte, "pctLegende")->isVisible());
        carte.grab().save(QStringLiteral("/tmp/fiche_onglet%1.png").arg(onglet));
    }
    // Label suffix 30 is assignment 1 and 31 is assignment 2. The pupil's mark "13,5" takes the
    // scale of 20, and the class average "6,50 " takes the scale of 10.
    QCOMPARE(sur<QLabel>(&carte, "lblNoteEleve30")->text(), QStringLiteral("13,5 / 20"));
    QCOMPARE(sur<QLabel>(&carte, "lblNoteClasse31")->text(), QStringLiteral("6,50  / 10"));

    QTest::mouseClick(sur(&carte, "cmdIdentite3"), Qt::LeftButton); // previous
    // "Previous" from pupil 1 reaches DUPONT, row 0, and disables itself there.
    QCOMPARE(carte.windowTitle(), QStringLiteral("Quabrelis - DUPONT  Jean"));
    QVERIFY(!sur(&carte, "cmdIdentite3")->isEnabled());
    // DUPONT has no mark, so his label is empty, while the class average of the same assignment
    // still shows.
    QCOMPARE(sur<QLabel>(&carte, "lblNoteEleve30")->text(), QString());
    QCOMPARE(sur<QLabel>(&carte, "lblNoteClasse30")->text(), QStringLiteral("11,25  / 20"));
    auto *selecteur = sur<QComboBox>(&carte, "cmbIdentite3");
    QCOMPARE(selecteur->currentText(), QStringLiteral("DUPONT  Jean"));
    // A pick in the pupil selector moves the card and sets `EleveCourant`.
    selecteur->activated(2);
    QCOMPARE(EleveCourant, qint16(2));
    QCOMPARE(carte.windowTitle(), QStringLiteral("Quabrelis - MARTIN  Paul"));
    // MARTIN is the last named pupil; the click changes no pupil and leaves "next" disabled.
    QTest::mouseClick(sur(&carte, "cmdIdentite4"), Qt::LeftButton); // next, past the last
    QVERIFY(!sur(&carte, "cmdIdentite4")->isEnabled());
    QVERIFY(sur(&carte, "cmdIdentite3")->isEnabled());
    QCOMPARE(EleveCourant, qint16(2));

    QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(0).center());
    QCOMPARE(carte.graphiqueVisible(), -1);
    QVERIFY(!panneau->isVisible());
    QVERIFY(sur(&carte, "txtIdentite0")->isVisible());

    // An unnamed row: nothing to edit.
    fiche.ChargeIdentite(9);
    carte.affiche();
    QVERIFY(sur<QLineEdit>(&carte, "txtIdentite1")->isReadOnly());
    QVERIFY(!sur(&carte, "cmbIdentite0")->isEnabled());
    QVERIFY(!sur(&carte, "cmdIdentite2")->isEnabled());
}

void TestFrmIdentite::depuisLeBouton13()
{
    mdifrmQuabrelis3 fenetre;
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    // Closes the class `init` opened, so toolbar control 1 can start a new class with its sheet
    // window.
    QVERIFY(FermerClasse());
    QTest::mouseClick(fenetre.pctBarreDeControle(1), Qt::LeftButton); // a new class, its sheet shown
    QVERIFY(fenetre.fenetreFeuille());
    // The sheet comes from the global `Feuille()` of the newly created class, not from `m_classe`.
    FeuilleNotes &f = *Feuille();
    f.fixeTexte(C::NomEleve, 0, QStringLiteral("ROUX"));
    f.fixeTexte(C::PrenomEleve, 0, QStringLiteral("Eva"));
    // Toolbar control 13 opens the card on `EleveCourant`, so the pupil named just above is chosen
    // first.
    EleveCourant = 0;
    bool vue = false;
    QString titre;
    // Armed before the click on control 13, because that click does not return until the modal
    // card closes.
    surLaFiche(
        [&titre](frmIdentite *carte) {
            titre = carte->windowTitle();
            auto *date = carte->findChild<QLineEdit *>("txtIdentite0");
            QTest::keyClicks(date, "05/06/2013");
            carte->grab().save(QStringLiteral("/tmp/fiche_bouton13.png"));
            QTest::mouseClick(carte->findChild<QPushButton *>("cmdIdentite0"), Qt::LeftButton); // OK
        },
        &vue);
    QTest::mouseClick(fenetre.pctBarreDeControle(13), Qt::LeftButton);
    QVERIFY(vue);
    QCOMPARE(titre, QStringLiteral("Quabrelis - ROUX  Eva"));
    // "OK" validated what was typed.
    QCOMPARE(Feuille()->grille().texte(1, 41), QStringLiteral("05/06/2013"));
    // The typed date marked the sheet modified; the flag is cleared before the class is closed.
    FeuilleModifiee = false;
    QVERIFY(FermerClasse()); // before its window goes
}

void TestFrmIdentite::depuisLeMenuEleve()
{
    frmNotes fenetre(m_classe->feuille());
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    // A double-click on the name field of row 2 makes that pupil current and pops up the pupil
    // menu.
    QTest::mouseDClick(fenetre.findChild<QLineEdit *>("txtNomEleve2"), Qt::LeftButton);
    QCOMPARE(EleveCourant, qint16(2));
    auto *menu = fenetre.findChild<QMenu *>("mnuEleve");
    // The menu appears through the event loop, so the check retries until it is visible.
    QTRY_VERIFY(menu->isVisible());
    QAction *information = fenetre.findChild<QAction *>("mnuInformationEleve");
    // The item's text carries the pupil's name.
    QCOMPARE(information->text(), QStringLiteral("Information concernant  MARTIN Paul"));
    bool vue = false;
    QString titre, eleve;
    surLaFiche(
        [&](frmIdentite *carte) {
            titre = carte->windowTitle();
            eleve = carte->findChild<QLabel *>("lblIdentite1")->text();
        },
        &vue);
    // The pop-up is closed first, as a pick would close it, before the action opens the modal
    // card.
    menu->close();
    information->trigger();
    QVERIFY(vue);
    QCOMPARE(titre, QStringLiteral("Quabrelis - MARTIN  Paul"));
    QCOMPARE(eleve, QStringLiteral("MARTIN"));

    // The menu item of the sheet's bar opens it on the same pupil.
    vue = false;
    surLaFiche([&](frmIdentite *carte) { titre = carte->windowTitle(); }, &vue);
    // The sheet's own menu action opens the card on the current pupil, still MARTIN.
    fenetre.findChild<QAction *>("mnuInformation")->trigger();
    QVERIFY(vue);
    QCOMPARE(titre, QStringLiteral("Quabrelis - MARTIN  Paul"));
}

void TestFrmIdentite::graphiquesSuiventLEleve()
{
    CarteOuverte ouverte(m_classe->feuille(), 1);
    frmIdentite &carte = ouverte.carte;
    QVERIFY(QTest::qWaitForWindowExposed(&carte));
    auto *onglets = sur<QTabBar>(&carte, "TabStripIdentite");
    // Counts the points drawn in the pupil's colour on the chart of `periode` (0 to 2 for terms, 3
    // for the year).
    auto pointsEleve = [&carte](int periode) {
        int n = 0;
        for (const Impression::Element &e : carte.pctResultatEleve(periode)->page().elements)
            if (const auto *p = std::get_if<Impression::Point>(&e))
                n += p->couleur == GraphiquesEleve::CouleurEleve;
        return n;
    };
    // The first term's chart stays empty until its tab is first shown.
    QVERIFY(carte.pctResultatEleve(0)->page().elements.isEmpty());
    QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(1).center());
    // Pupil 1 has marks in two assignments, which gives two pupil points.
    QCOMPARE(pointsEleve(0), 2);
    // The heading holds the pupil's name, then the class field's two parts around the term name,
    // taken from `C::Trimestre` columns 0 and 2.
    QCOMPARE(sur<QLabel>(&carte, "Label1")->text(), QStringLiteral("DURAND Léa         %1 premier trimestre %2")
                                                        .arg(m_classe->feuille().texte(C::Trimestre, 0),
                                                             m_classe->feuille().texte(C::Trimestre, 2)));
    QVERIFY(!carte.pctLegende()->page().elements.isEmpty());
    carte.grab().save(QStringLiteral("/tmp/fiche_graphique_trim1.png"));
    QTest::mouseClick(sur(&carte, "cmdIdentite3"), Qt::LeftButton); // DUPONT has no mark
    QCOMPARE(pointsEleve(0), 0);
    QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(4).center());
    QCOMPARE(pointsEleve(3), 0);
    // Moving to the next pupil while the year tab is open redraws it for DURAND, whose two marks
    // are back.
    QTest::mouseClick(sur(&carte, "cmdIdentite4"), Qt::LeftButton);
    QCOMPARE(pointsEleve(3), 2);
    QVERIFY(sur<QLabel>(&carte, "Label1")->text().contains(QStringLiteral("année ")));
    carte.grab().save(QStringLiteral("/tmp/fiche_graphique_annee.png"));
    // Another pupil from the selector redraws the year too.
    sur<QComboBox>(&carte, "cmbIdentite3")->activated(0);
    QCOMPARE(pointsEleve(3), 0);
}

void TestFrmIdentite::imprimer()
{
    CarteOuverte ouverte(m_classe->feuille(), 1);
    FicheEleve &fiche = ouverte.fiche;
    frmIdentite &carte = ouverte.carte;
    QVERIFY(QTest::qWaitForWindowExposed(&carte));
    // Pages sent to this printer are recorded in `documents` instead of being printed. It is
    // uninstalled before the PDF and image output below.
    ImprimanteEnregistreuse imprimante;
    Plateforme::installeImprimante(&imprimante);
    auto *imprimer = sur<QPushButton>(&carte, "cmdIdentite5");
    // Reads the term line of a printed page at (7000, 1120) and keeps its first two
    // blank-separated fields. "deuxième trimestre  2026/2027" gives "deuxième trimestre", while
    // "Année  2026/2027" gives "Année " because of the double blank.
    auto ligneTerme = [](const Impression::Document &d) {
        const Impression::Texte *t = Impression::texteA(d.pages.at(0), 7000, 1120);
        return t ? t->texte.section(u' ', 0, 1) : QString();
    };

    // The "Elève" tab: the four pages, one job each.
    QTest::mouseClick(imprimer, Qt::LeftButton);
    QCOMPARE(imprimante.documents.size(), 4);
    QStringList termes;
    for (const Impression::Document &d : imprimante.documents) {
        QCOMPARE(d.pages.size(), 1);
        termes << ligneTerme(d);
    }
    QCOMPARE(termes, (QStringList{"premier trimestre", "deuxième trimestre", "troisième trimestre", "Année "}));
    // Printing goes straight to the printer: the on-card picture for the second term is still
    // empty.
    QVERIFY(carte.pctResultatEleve(1)->page().elements.isEmpty()); // no picture was drawn

    // A chart tab prints its own page, the same as from the "Elève" tab.
    const QString depuisEleve = Impression::vidage(imprimante.documents[1].pages[0]);
    imprimante.documents.clear();
    auto *onglets = sur<QTabBar>(&carte, "TabStripIdentite");
    QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(2).center());
    QTest::mouseClick(imprimer, Qt::LeftButton);
    QCOMPARE(imprimante.documents.size(), 1);
    QCOMPARE(ligneTerme(imprimante.documents[0]), QStringLiteral("deuxième trimestre"));
    QCOMPARE(Impression::vidage(imprimante.documents[0].pages[0]), depuisEleve);
    // A successful print shows no message box.
    QVERIFY(m_classe->boites.appels().isEmpty());

    // A failing printer: its message, once, and no further page.
    imprimante.documents.clear();
    // With a failing printer the first job is sent, its failure message appears once, and the
    // other three pages are not sent.
    imprimante.resultat = Imprimante::Resultat::Echec;
    QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(0).center());
    QTest::mouseClick(imprimer, Qt::LeftButton);
    QCOMPARE(imprimante.documents.size(), 1);
    QCOMPARE(m_classe->boites.textes(), QStringList{Impression::MessageEchec});
    Plateforme::installeImprimante(nullptr);

    // The four pages as people see them.
    for (int periode = 0; periode < 4; ++periode) {
        ImprimantePdf page(QStringLiteral("/tmp/fiche_eleve_page%1.pdf").arg(periode));
        ImprimanteImage image(QStringLiteral("/tmp/fiche_eleve_page%1.png").arg(periode), 100);
        // The same page builder the card prints with, fed from the loaded record. Each page is
        // written once as a PDF and once as an image, for a person to inspect.
        const Impression::Document d = GraphiquesEleve::feuilleImprimee(GraphiquesEleve::donnees(fiche), periode);
        QCOMPARE(page.imprime(d), Imprimante::Resultat::Imprime);
        QCOMPARE(image.imprime(d), Imprimante::Resultat::Imprime);
    }
}


// What a file cannot hold: refused at the keyboard, left out of a paste and named; the class saved
// and reopened shows what the card showed.
void TestFrmIdentite::caracteresQueLeFichierNeGardePas()
{
    CarteOuverte ouverte(m_classe->feuille(), 1);
    frmIdentite &carte = ouverte.carte;
    carte.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&carte));
    DialoguesScriptes &boites = m_classe->boites;
    auto *projets = sur<QLineEdit>(&carte, "txtIdentite12");
    projets->setFocus();
    // A character that cannot be stored is refused at the keyboard, so the field stays empty.
    tape(projets, QStringLiteral("☺"));
    QCOMPARE(projets->text(), QString());
    // On paste, the characters the file cannot hold are dropped and named in one message. For
    // example, "Łukasz Nguyễn ☺" keeps "ukasz Nguyn ".
    colle(projets, QStringLiteral("Łukasz Nguyễn ☺"));
    QCOMPARE(projets->text(), QStringLiteral("ukasz Nguyn "));
    QCOMPARE(boites.textes(), QStringList{Cp1252::messageCaracteresLaisses(QStringLiteral("Ł ễ ☺"))});
    auto *nom = sur<QLineEdit>(&carte, "txtIdentite1");
    // Tab and line breaks become blanks, and the control character is dropped without a message,
    // which is why the message count stays at one.
    colle(nom, QStringLiteral("Jean\tpaul\nline2\u0001"));
    QCOMPARE(nom->text(), QStringLiteral("Jean paul line2"));
    QCOMPARE(boites.textes().size(), 1); // nothing left out, nothing said
    auto *typeVoie = sur<QComboBox>(&carte, "cmbIdentite1");
    // The same filtering applies to a combo's editor; the emoji goes and its own message is added.
    colle(typeVoie, QStringLiteral("Ulica 😀"));
    QCOMPARE(typeVoie->currentText(), QStringLiteral("Ulica "));
    QCOMPARE(boites.textes().constLast(), Cp1252::messageCaracteresLaisses(QStringLiteral("😀")));
    QTest::mouseClick(sur(&carte, "cmdIdentite2"), Qt::LeftButton); // Valider

    QStringList vus;
    // Records every text field after "Valider", so the reopened card can be compared field by
    // field.
    for (int i = 0; i < FicheEleve::NombreTextes; ++i)
        vus << sur<QLineEdit>(&carte, QStringLiteral("txtIdentite%1").arg(i))->text();
    const QString chemin = DossierClasses() + QStringLiteral("/6B");
    // The scripted dialogs answer the save prompt with this path, and later the open prompt with
    // the same path plus ".not".
    boites.repond(chemin);
    QVERIFY(EnregistrerClasse());
    QVERIFY(FermerClasse());
    boites.repond(chemin + QStringLiteral(".not"));
    m_classe->fenetres.trimestres = {1};
    QVERIFY(CommandeOuvrir());
    // A fresh card on pupil 1, loaded from the reopened class, must show exactly what was
    // recorded.
    CarteOuverte rouverte(m_classe->feuille(), 1);
    for (int i = 0; i < FicheEleve::NombreTextes; ++i)
        QCOMPARE(sur<QLineEdit>(&rouverte.carte, QStringLiteral("txtIdentite%1").arg(i))->text(), vus[i]);
    QCOMPARE(sur<QComboBox>(&rouverte.carte, "cmbIdentite1")->currentText(), QStringLiteral("Ulica "));
}

void TestFrmIdentite::deplacementValide_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::newRow("élève suivant") << "cmdIdentite4";
    QTest::newRow("élève précédent") << "cmdIdentite3";
    // An empty button name means the move goes through the pupil selector instead of a button.
    QTest::newRow("sélecteur") << "";
}

// Typed and not validated: a move to another pupil keeps it, as "OK" does.
void TestFrmIdentite::deplacementValide()
{
    QFETCH(QString, bouton);
    CarteOuverte ouverte(m_classe->feuille(), 1);
    frmIdentite &carte = ouverte.carte;
    carte.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&carte));
    auto *telephone = sur<QLineEdit>(&carte, "txtIdentite7");
    QTest::mouseClick(telephone, Qt::LeftButton);
    // Typed without "Valider" or OK; the move itself keeps it.
    QTest::keyClicks(telephone, "01 23 45 67 89");
    if (bouton.isEmpty())
        sur<QComboBox>(&carte, "cmbIdentite3")->activated(2);
    else
        QTest::mouseClick(sur(&carte, bouton), Qt::LeftButton);
    QVERIFY(EleveCourant != 1);
    // The field is cleared for the other pupil, so the typed number did not follow the move.
    QCOMPARE(telephone->text(), QString());
    sur<QComboBox>(&carte, "cmbIdentite3")->activated(1);
    QCOMPARE(telephone->text(), QStringLiteral("01 23 45 67 89"));
    // "Annuler" still drops what was typed.
    QTest::keyClicks(telephone, " 00");
    QTest::mouseClick(sur(&carte, "cmdIdentite1"), Qt::LeftButton);
    CarteOuverte rouverte(m_classe->feuille(), 1);
    QCOMPARE(sur<QLineEdit>(&rouverte.carte, "txtIdentite7")->text(), QStringLiteral("01 23 45 67 89"));
}

// The wheel over a combo box without the focus changes nothing; with the focus it chooses.
void TestFrmIdentite::moletteSansFocus()
{
    CarteOuverte ouverte(m_classe->feuille(), 1);
    frmIdentite &carte = ouverte.carte;
    carte.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&carte));
    // The postal code is set first, so the town combo (index 2) also has at least two entries to
    // wheel through.
    auto *cp = sur<QLineEdit>(&carte, "txtIdentite6");
    QTest::mouseClick(cp, Qt::LeftButton);
    QTest::keyClicks(cp, "01170");
    QTest::keyClick(cp, Qt::Key_Tab);
    for (int i = 0; i < 3; ++i) {
        auto *combo = sur<QComboBox>(&carte, QStringLiteral("cmbIdentite%1").arg(i));
        QVERIFY2(combo->count() >= 2, qPrintable(combo->objectName()));
        combo->setCurrentIndex(0);
        // The record is set to item 0 so the checks below compare against a known choice.
        ouverte.fiche.choisitCombo(i, combo->currentText());
        cp->setFocus();
        // A downward step over the combo while the postal code holds the focus.
        molette(combo, -1);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(ouverte.fiche.combo(i), combo->itemText(0));
        combo->setFocus();
        // With the focus on the combo, the same step selects item 1 and the record follows.
        molette(combo, -1);
        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(ouverte.fiche.combo(i), combo->itemText(1));
    }
}

// The charts' heading strip belongs to the charts: the "Elève" tab never shows it, nor a stale name.
void TestFrmIdentite::enteteCacheSurLEleve()
{
    CarteOuverte ouverte(m_classe->feuille(), 1);
    frmIdentite &carte = ouverte.carte;
    QVERIFY(QTest::qWaitForWindowExposed(&carte));
    auto *onglets = sur<QTabBar>(&carte, "TabStripIdentite");
    // The strip holding name, first name and class in the chart tabs.
    QWidget *entete = sur(&carte, "pctNomPrenomClasse");
    QVERIFY(!entete->isVisible());
    QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(1).center());
    QVERIFY(entete->isVisible());
    QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(0).center());
    QVERIFY(!entete->isVisible());
    carte.grab().save(QStringLiteral("/tmp/fiche_retour_eleve.png"));
    // Moving to another pupil on the "Elève" tab must not bring the strip back.
    QTest::mouseClick(sur(&carte, "cmdIdentite4"), Qt::LeftButton);
    QVERIFY(!entete->isVisible());
    QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(1).center());
    // On returning to a chart, the heading names the new pupil, not the one shown before the move.
    QVERIFY(sur<QLabel>(&carte, "Label1")->text().startsWith(QStringLiteral("MARTIN Paul")));
}

// Every caption whole, clear of its frame's title.
void TestFrmIdentite::textesEntiers()
{
    CarteOuverte ouverte(m_classe->feuille(), 1);
    frmIdentite &carte = ouverte.carte;
    QVERIFY(QTest::qWaitForWindowExposed(&carte));
    for (const char *nom : {"optSexe0", "optSexe1", "optRedoublant0", "optRedoublant1"}) {
        auto *b = sur<QRadioButton>(&carte, nom);
        // A radio button's caption fits when its preferred width does not exceed its actual width.
        QVERIFY2(b->sizeHint().width() <= b->width(), nom);
        auto *cadre = qobject_cast<QGroupBox *>(b->parentWidget());
        // Builds the group box's style option the way the box paints itself, so the title
        // rectangle matches what is drawn.
        QStyleOptionGroupBox option;
        option.initFrom(cadre);
        option.text = cadre->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect titre = cadre->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, cadre);
        // Each button must start at least two pixels below the bottom of its frame's title.
        QVERIFY2(b->y() >= titre.bottom() + 2, nom);
    }
    carte.grab().save(QStringLiteral("/tmp/fiche_textes_entiers.png"));
    // Identity captions 3 to 15; each one's text width in its own font must fit the label.
    for (QLabel *l : carte.findChildren<QLabel *>(QRegularExpression(QStringLiteral("^lblIdentite([3-9]|1[0-5])$"))))
        QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(), qPrintable(l->text()));
}

QTEST_MAIN(TestFrmIdentite)
#include "tst_frmidentite.moc"

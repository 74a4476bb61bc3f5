/*
 * Drives the report window offscreen over a six-pupil class with two assignments, checking the
 * complete table's cells, headers, colours and label fitting, the horizontal scrolling, the chart
 * and ranking tabs, and printing through a recording printer. init builds a fresh ClasseEnTest and
 * types the class name, pupils and marks. ouvre then opens a frmBilans over that sheet and the
 * test's m_memoire, so tests can read what the window's navigation records. onglet and clic drive
 * tabs, numbered from 1, and the cmdHistogrammes buttons with real mouse clicks. The last test
 * reaches the window through the main window's control bar instead, then restores the fixture's
 * windows.
 */
#include "../support/classeentest.h"
#include "platform/ui/affichage.h"
#include "printing/imprimante.h"
#include "printing/ui/imprimantes.h"
#include "reports/classements.h"
#include "reports/imprimebilan.h"
#include "reports/ui/frmbilans.h"
#include "reports/ui/graphiquehistogramme.h"
#include "reports/ui/graphiquesecteurs.h"
#include "shell/ui/mdifrmquabrelis3.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>

using namespace modQuabrelis3;
using C = FeuilleNotes::Controle;

// The report window driven offscreen over a class typed into the sheet.
class TestFrmBilans : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, before the first init.
    void initTestCase() { Affichage::prepareApplication(); }
    void init();
    void cleanup();
    void table();
    void defilement();
    void textesEntiers();
    void graphiques();
    void classement();
    void imprime();
    void imprimeLaVue();
    void boutonSixDeLaFenetrePrincipale();

private:
    // Rebuilt in every init and destroyed in cleanup, so no test sees another's class.
    std::unique_ptr<ClasseEnTest> m_c;
    // Handed by reference to every frmBilans that ouvre opens. It is reset in init, so a choice
    // stored by one test, such as IndiceClassesAffiche in graphiques, does not carry into the
    // next.
    NavigateurBilans::Memoire m_memoire;
    std::unique_ptr<frmBilans> ouvre();
    void onglet(frmBilans &f, int i);
    void clic(frmBilans &f, int bouton);
    void capture(QWidget *w, const char *nom);
};

void TestFrmBilans::init()
{
    m_c = std::make_unique<ClasseEnTest>();
    // A failed command aborts this test in init, before anything is typed into the sheet.
    QVERIFY(CommandeNouvelleClasse());
    FeuilleNotes &f = m_c->feuille();
    f.fixeTexte(C::Trimestre, 0, QStringLiteral("4B"));
    // Six pupils, indexed 0 to 5 in this order; the ranking test expects these exact names,
    // separated by three blanks.
    const char *noms[6][2] = {{"ARNAUD", "Léa"}, {"BRUN", "Tom"}, {"COSTE", "Zoé"},
                              {"DUVAL", "Max"},  {"ESTEVE", "Ana"}, {"FAURE", "Noé"}};
    for (int p = 0; p < 6; ++p) {
        m_c->tape(C::NomEleve, p, QString::fromUtf8(noms[p][0]));
        m_c->tape(C::PrenomEleve, p, QString::fromUtf8(noms[p][1]));
    }
    // Assignment 1 marks, one per pupil in order: ESTEVE is absent with "Abst(e)", and FAURE's
    // "18,5" uses a decimal comma.
    const QStringList devoir1 = {"15", "12", "4", "12", "Abst(e)", "18,5"};
    // An empty entry means DUVAL gets no mark for assignment 2, because the loop below skips it.
    const QStringList devoir2 = {"6,8", "8,5", "17", "", "3", "10"};
    // Reply queued before assignment 1's marks are typed; the table test treats assignment 1 as
    // marked on 20, and the "17" below as assignment 2's scale.
    m_c->boites.repond(QStringLiteral("20"));
    for (int p = 0; p < 6; ++p)
        m_c->tape(C::Notes, FeuilleNotes::indexNote(1, p), devoir1[p]);
    m_c->boites.repond(QStringLiteral("17"));
    for (int p = 0; p < 6; ++p)
        if (!devoir2[p].isEmpty())
            m_c->tape(C::Notes, FeuilleNotes::indexNote(2, p), devoir2[p]);
    // Date text at index 1 becomes the header of assignment 2's column, which the table and print
    // tests read as "Dev.2".
    m_c->tape(C::Dates, 1, QStringLiteral("Dev.2"));
    m_memoire = {};
}

void TestFrmBilans::cleanup()
{
    // Dropping the fixture here keeps its class from reaching the next init.
    m_c.reset();
}

std::unique_ptr<frmBilans> TestFrmBilans::ouvre()
{
    // The window gets the live sheet and m_memoire, so later clicks leave their traces in
    // m_memoire.
    auto f = std::make_unique<frmBilans>(m_c->feuille(), m_memoire);
    f->show();
    // QVERIFY returns from the enclosing function, and it cannot do that in ouvre because ouvre
    // returns a value. Wrapped in a lambda, a failure is still recorded and ouvre still returns f.
    [&] { QVERIFY(QTest::qWaitForWindowExposed(f.get())); }();
    return f;
}

void TestFrmBilans::onglet(frmBilans &f, int i)
{
    QTabBar *t = f.TabStripBilans();
    // Tabs are numbered from 1 by callers: tab i is index i - 1, clicked at the centre of its
    // rectangle.
    QTest::mouseClick(t, Qt::LeftButton, {}, t->tabRect(i - 1).center());
    // Confirms the click really switched the tab, not just that the click was sent.
    QCOMPARE(t->currentIndex(), i - 1);
}

void TestFrmBilans::clic(frmBilans &f, int bouton)
{
    QPushButton *b = f.cmdHistogrammes(bouton);
    // Checking visibility first makes a hidden button fail here, instead of a click that might do
    // nothing.
    QVERIFY(b->isVisible());
    QTest::mouseClick(b, Qt::LeftButton);
}

// Pictures for a person to look at, when asked for.
void TestFrmBilans::capture(QWidget *w, const char *nom)
{
    // Under a real display, time to look at the window.
    if (const int pause = qEnvironmentVariableIntValue("QUABRELIS_PAUSE"))
        QTest::qWait(pause);
    // An unset or empty variable means no picture is saved; the folder must already exist.
    const QByteArray dossier = qgetenv("QUABRELIS_CAPTURES");
    if (!dossier.isEmpty())
        w->grab().save(QString::fromLocal8Bit(dossier) + u'/' + QString::fromLatin1(nom) + QStringLiteral(".png"));
}

void TestFrmBilans::table()
{
    auto f = ouvre();
    capture(f.get(), "bilan_complet");
    QCOMPARE(f->windowTitle(), QStringLiteral("Quabrelis - Bilans"));
    QCOMPARE(f->findChild<QLabel *>(QStringLiteral("lblEnteteBilan"))->text(), QStringLiteral(" Bilan du premier Trimestre"));
    // cellule(s, r) reads the label that Bilans::cellule places at series s, row r. Series 4 and 5
    // are assignments 1 and 2, and series 1 is term 1, as the comments below state.
    auto cellule = [&](int s, int r) { return f->LblBilanComplet(Bilans::cellule(s, r))->text(); };
    // Assignment 1 on 20: 15, 12, 4, 12, 18,5 and one absent.
    QCOMPARE(cellule(4, 0), m_c->feuille().texte(C::BilanTrimestre, 15));
    // Row 1 shows FAURE's 18,5 with two decimals.
    QCOMPARE(cellule(4, 1), QStringLiteral("18,50"));
    QCOMPARE(cellule(4, 3), QStringLiteral("1"));
    QCOMPARE(cellule(4, 5), QStringLiteral("4"));
    // Percentages carry two decimals and a percent sign.
    QCOMPARE(cellule(4, 6), QStringLiteral("20,00%"));
    QCOMPARE(cellule(4, 19), QStringLiteral("2"));
    QCOMPARE(cellule(4, 20), QStringLiteral("2"));
    // Assignment 2 on 17: 6,80 sits on 8 × 17 / 20 and 8,50 on half of 17.
    QCOMPARE(cellule(5, 17), QStringLiteral("1"));
    QCOMPARE(cellule(5, 4), QStringLiteral("1"));
    QCOMPARE(cellule(5, 15), QStringLiteral("1"));
    // Term 1 holds six averages; the year the same.
    QCOMPARE(cellule(1, 3).toInt() + cellule(1, 4).toInt() + cellule(1, 5).toInt(), 6);
    // Series 2 holds no marks in this class, so its row 3 count is 0.
    QCOMPARE(cellule(2, 3), QStringLiteral("0"));
    // Header labels sit at indices 1 and up: 1 is the year with two leading blanks, 5 is
    // assignment 1's default title, 6 is the date typed in init, and 14 is the untouched default
    // for assignment 10.
    QCOMPARE(f->LblBilanComplet(1)->text(), QStringLiteral("  Année"));
    QCOMPARE(f->LblBilanComplet(5)->text(), QStringLiteral("Devoir 1"));
    QCOMPARE(f->LblBilanComplet(6)->text(), QStringLiteral("Dev.2"));
    QCOMPARE(f->LblBilanComplet(14)->text(), QStringLiteral("Dev.10"));
    QCOMPARE(f->LblBilanComplet(20)->text(), QStringLiteral("Notes < 10"));
    QCOMPARE(f->LblBilanComplet(20)->toolTip(), QStringLiteral("Nombre de notes inférieures à la moyenne"));
    // Colours are compared exactly, channel by channel.
    QCOMPARE(f->LblBilanComplet(Bilans::cellule(3, 15))->palette().color(QPalette::Window), QColor(0xC0, 0, 0));
    QCOMPARE(f->LblBilanComplet(20)->palette().color(QPalette::Window), QColor(0xFF, 0x80, 0x80));
    QVERIFY(f->LblBilanComplet(Bilans::cellule(0, 0))->font().bold());
    // In the table view, button 4 is shown and the charts frame is hidden; graphiques checks that
    // these flip on the chart tabs.
    QVERIFY(f->cmdHistogrammes(4)->isVisible());
    QVERIFY(!f->findChild<QWidget *>(QStringLiteral("frmeGraphiques"))->isVisible());
}

// Every row title and column header reads whole in its label, a real assignment title included.
void TestFrmBilans::textesEntiers()
{
    // A longer title typed into assignment 1's date forces header 5 to fit a text wider than its
    // default.
    m_c->tape(C::Dates, 0, QStringLiteral("Contrôle n°1"));
    auto f = ouvre();
    auto *entete = f->findChild<QLabel *>(QStringLiteral("LblBilanComplet5"));
    QCOMPARE(entete->text(), QStringLiteral("Contrôle n°1"));
    // Row titles and column headers are checked by object name, so any label renamed would fail on
    // the QVERIFY(l) below.
    for (int i : {1, 5, 6, 14, 17, 25, 37, 38, 39, 40, 41, 42, 43}) {
        auto *l = f->findChild<QLabel *>(QStringLiteral("LblBilanComplet%1").arg(i));
        QVERIFY(l);
        // The text's pixel width must fit the label's content rectangle; on failure, the label's
        // text is the message.
        QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->contentsRect().width(), qPrintable(l->text()));
        // Shrinking to fit never goes below 8 pixels.
        QVERIFY(l->font().pixelSize() >= 8);
    }
    // A title that fits keeps the window's face.
    QCOMPARE(f->findChild<QLabel *>(QStringLiteral("LblBilanComplet6"))->font().pixelSize(), f->font().pixelSize());
    // Fitting keeps the bold weight of label 17.
    QVERIFY(f->findChild<QLabel *>(QStringLiteral("LblBilanComplet17"))->font().bold());
}

void TestFrmBilans::defilement()
{
    auto f = ouvre();
    QScrollBar *b = f->HScroll1();
    // Range and steps are in the window's own units; the frame's x follows the bar. At value 0 it
    // sits at pixels(1500), and at the maximum 4276 it moves to pixels(1500 - 4276) =
    // pixels(-2776).
    QCOMPARE(b->maximum(), 4276);
    QCOMPARE(b->singleStep(), 750);
    QCOMPARE(b->pageStep(), 7500);
    QCOMPARE(f->frmeBilanComplet()->x(), Affichage::pixels(1500));
    b->setValue(4276);
    QCOMPARE(f->frmeBilanComplet()->x(), Affichage::pixels(-2776));
    // The cells slide under the row titles.
    QWidget *titres = f->findChild<QWidget *>(QStringLiteral("Frame1"));
    // Qt stacks later siblings above earlier ones, so Frame1 coming after the table frame in
    // children() puts the row titles on top of the sliding cells.
    QVERIFY(f->children().indexOf(titres) > f->children().indexOf(f->frmeBilanComplet()));
    capture(f.get(), "bilan_defile");
}

void TestFrmBilans::graphiques()
{
    auto f = ouvre();
    // Tab 2 is the pie chart. There, the table's button 4 and button 1 are hidden, and the initial
    // term 1 selection draws at least one wedge.
    onglet(*f, 2);
    QVERIFY(f->pctSecteurs()->isVisible());
    QVERIFY(!f->cmdHistogrammes(4)->isVisible());
    QVERIFY(!f->cmdHistogrammes(1)->isVisible());
    QVERIFY(!f->pctSecteurs()->dessin().vide);
    QCOMPARE(f->pctSecteurs()->legende()->text(), QStringLiteral("4B : Premier trimestre   année ") + AnneeScolaire);
    // Button 5 starts disabled with term 1 charted.
    QVERIFY(!f->cmdHistogrammes(5)->isEnabled());
    // Button 3 steps from term 1 to its first assignment, and the legend changes to the assignment
    // form.
    clic(*f, 3); // assignment 1
    QCOMPARE(f->pctSecteurs()->legende()->text(), QStringLiteral("4B  Devoir 1 du 1er trimestre ") + AnneeScolaire);
    QCOMPARE(f->pctSecteurs()->dessin().secteurs.size(), 3); // classes 0, 4 and 5
    capture(f.get(), "secteurs");
    // Tab 3, the histogram, keeps the pie's selection, so both legends read the same.
    onglet(*f, 3);
    QVERIFY(f->pctGraphiques()->isVisible());
    // Assignment 1's histogram shows a count of 2 in class 5.
    QCOMPARE(f->pctGraphiques()->dessin().comptes[5].texte, QStringLiteral("2"));
    QCOMPARE(f->pctGraphiques()->legende()->text(), f->pctSecteurs()->legende()->text());
    // Button 3 again steps on to assignment 2, which enables button 2.
    clic(*f, 3); // assignment 2
    QVERIFY(f->cmdHistogrammes(2)->isEnabled());
    QCOMPARE(f->pctGraphiques()->dessin().comptes[2].texte, QStringLiteral("1"));
    capture(f.get(), "histogramme");
    // Button 7 jumps to the whole year. The memory records index 65, the same index TitreGraphique
    // titles as the year in tst_graphiquesbilan.
    clic(*f, 7);
    QCOMPARE(m_memoire.IndiceClassesAffiche, 65);
    QCOMPARE(f->pctSecteurs()->legende()->text(), QStringLiteral("4B : année ") + AnneeScolaire);
    // Returning to tab 1 brings back the table's buttons and hides the charts frame.
    onglet(*f, 1);
    QVERIFY(f->cmdHistogrammes(4)->isVisible());
    QVERIFY(!f->findChild<QWidget *>(QStringLiteral("frmeGraphiques"))->isVisible());
}

void TestFrmBilans::classement()
{
    auto f = ouvre();
    // Charting term 1 first, on tab 2, must not leave buttons disabled on the ranking tab.
    onglet(*f, 2); // term 1 charted: its "Précedent" disabled
    // Tab 4 is the ranking; it replaces the pie, and all five navigation buttons are enabled
    // there.
    onglet(*f, 4);
    QVERIFY(f->pctClassement()->isVisible());
    QVERIFY(!f->pctSecteurs()->isVisible());
    for (int b : {2, 3, 5, 6, 7})
        QVERIFY(f->cmdHistogrammes(b)->isEnabled());
    QCOMPARE(f->lblClassement(1)->text(), QStringLiteral("4B : classement du 1er trimestre ") + AnneeScolaire);
    QCOMPARE(f->lblClassement(0)->text(), QStringLiteral(" Rang      Notes             Elèves"));
    const QString t = f->texteClassement();
    // The window shows exactly what Bilans::TexteClassement builds from term 1's series, with the
    // Trimestre style of ranking.
    QCOMPARE(t, Bilans::TexteClassement(Bilans::serieTrimestre(m_c->feuille(), 1), Bilans::GenreClassement::Trimestre));
    // The text opens with two CRLF-separated lines before rank 1.
    QVERIFY(t.startsWith(QStringLiteral("\r\n \r\n     1          ")));
    QVERIFY(f->txtClassement()->toPlainText().contains(QStringLiteral("ARNAUD   Léa")));
    capture(f.get(), "classement");
    // Button 3 ranks assignment 1 and sets lblNumeroDevoir to "1".
    clic(*f, 3);
    QCOMPARE(f->lblClassement(1)->text(), QStringLiteral("4B : classement du 1er devoir du 1er trimestre ") + AnneeScolaire);
    QCOMPARE(f->findChild<QLabel *>(QStringLiteral("lblNumeroDevoir"))->text(), QStringLiteral("1"));
    const QString devoir = f->texteClassement();
    // Ranks follow marks downward. BRUN and DUVAL tie at 12,00 and both get rank 3, so COSTE comes
    // next at rank 5, and the absent ESTEVE is last at rank 6 with no mark column.
    QVERIFY(devoir.contains(QStringLiteral("    1          18,50      FAURE   Noé")));
    QVERIFY(devoir.contains(QStringLiteral("    2          15,00      ARNAUD   Léa")));
    QVERIFY(devoir.contains(QStringLiteral("    3          12,00      BRUN   Tom")));
    QVERIFY(devoir.contains(QStringLiteral("    3          12,00      DUVAL   Max")));
    QVERIFY(devoir.contains(QStringLiteral("    5          4,00        COSTE   Zoé")));
    QVERIFY(devoir.contains(QStringLiteral("    6          Abst(e)             ESTEVE   Ana")));
    // From assignment 1, button 5 goes to the third term. It has no marks, so the ranking holds
    // just one CRLF and a blank.
    clic(*f, 5);
    QCOMPARE(f->lblClassement(1)->text(), QStringLiteral("4B : classement du 3ième trimestre ") + AnneeScolaire);
    QCOMPARE(f->texteClassement(), QStringLiteral("\r\n "));
    clic(*f, 7);
    QCOMPARE(f->lblClassement(1)->text(), QStringLiteral("4B : classement de l'année ") + AnneeScolaire);
}

void TestFrmBilans::imprime()
{
    FeuilleNotes &feuille = m_c->feuille();
    const QString ligne2 = QStringLiteral("Les résultats du trimestre sont encourageants dans l'ensemble et la classe travaille avec envie");
    // Appreciation indices 50 to 52 feed the printed class opinion; the page below shows the first
    // and second of them joined on one line.
    m_c->tape(C::Appreciations, 50, QStringLiteral("Classe vivante."));
    m_c->tape(C::Appreciations, 51, ligne2);
    m_c->tape(C::Appreciations, 52, QStringLiteral("Il faut cependant plus de rigueur."));
    // Installed before the window opens and uninstalled right after the click, so no later print
    // reaches this printer once it goes out of scope.
    ImprimanteEnregistreuse enregistreuse;
    Plateforme::installeImprimante(&enregistreuse);
    // Clearing recorded box calls lets the check below show that printing raised no box.
    m_c->boites.efface();
    auto f = ouvre();
    // Button 4 prints the table, as one document.
    clic(*f, 4);
    Plateforme::installeImprimante(nullptr);
    QCOMPARE(enregistreuse.documents.size(), 1);
    const Impression::Page &p = enregistreuse.documents[0].pages[0];
    // Cells print at x = 3720 + 510 × series and headers at x = 3200 + 510 × index, the same
    // layout tst_imprimebilan checks. Here that is series 4, row 1, and header 6.
    QCOMPARE(Impression::texteA(p, 3720 + 510 * 4, 1420)->texte, QStringLiteral("18,50"));
    QCOMPARE(Impression::texteA(p, 3200 + 510 * 6, 620)->texte, QStringLiteral("Dev.2"));
    QVERIFY(Impression::texteA(p, 3720 + 510 * 1, 1020)->police.gras);
    // The cut point comes from coupeLigne2 over the sheet's stored text, so the expectation
    // follows whatever the sheet kept.
    const int n = Bilans::coupeLigne2(feuille.texte(C::Appreciations, 51));
    QCOMPARE(Impression::texteA(p, 1440, 14300)->texte, QStringLiteral("Classe vivante. ") + ligne2.left(n));
    QVERIFY(m_c->boites.appels().isEmpty());
    // Exports the recorded document to PDF and PNG only when a capture folder is named.
    const QByteArray dossier = qgetenv("QUABRELIS_CAPTURES");
    if (!dossier.isEmpty()) {
        ImprimantePdf pdf(QString::fromLocal8Bit(dossier) + QStringLiteral("/bilan.pdf"));
        QCOMPARE(pdf.imprime(enregistreuse.documents[0]), Imprimante::Resultat::Imprime);
        ImprimanteImage image(QString::fromLocal8Bit(dossier) + QStringLiteral("/bilan.png"), 110);
        QCOMPARE(image.imprime(enregistreuse.documents[0]), Imprimante::Resultat::Imprime);
    }
}

void TestFrmBilans::imprimeLaVue()
{
    ImprimanteEnregistreuse enregistreuse;
    Plateforme::installeImprimante(&enregistreuse);
    auto f = ouvre();
    // Button 0 prints the current view: pie, then histogram, then ranking, giving three documents
    // in that order.
    onglet(*f, 2);
    clic(*f, 0);
    onglet(*f, 3);
    clic(*f, 0);
    onglet(*f, 4);
    clic(*f, 0);
    Plateforme::installeImprimante(nullptr);
    QCOMPARE(enregistreuse.documents.size(), 3);
    const QString titre = QStringLiteral("4B : Premier trimestre   année ") + AnneeScolaire;
    const Impression::Page &secteurs = enregistreuse.documents[0].pages[0];
    QCOMPARE(Impression::texteA(secteurs, 2250, 0)->texte, titre);
    int nombreSecteurs = 0;
    // Counts the printed wedges so they can be matched against the on-screen drawing.
    for (const Impression::Element &e : secteurs.elements)
        nombreSecteurs += std::holds_alternative<Impression::Secteur>(e);
    QCOMPARE(nombreSecteurs, f->pctSecteurs()->dessin().secteurs.size());
    const Impression::Page &histo = enregistreuse.documents[1].pages[0];
    QCOMPARE(Impression::texteA(histo, 2250, 0)->texte, titre);
    const QList<Impression::Texte> textesHisto = Impression::textes(histo);
    QVERIFY(std::any_of(textesHisto.begin(), textesHisto.end(),
                        [](const Impression::Texte &t) { return t.y == 5040 && t.texte == QStringLiteral("1"); }));
    // The printed histogram holds the widget's own page elements plus 17 more for the grid,
    // caption and legend.
    QCOMPARE(f->pctGraphiques()->page().elements.size() + 4 + 1 + 12, histo.elements.size()); // grid, caption, legend
    const Impression::Page &classement = enregistreuse.documents[2].pages[0];
    QCOMPARE(classement.orientation, Impression::Orientation::Portrait);
    QCOMPARE(Impression::texteA(classement, 2640, 0)->texte, f->lblClassement(1)->text());
    // The printed ranking's first line has its own spacing and a one-decimal term average, unlike
    // the window's text.
    QCOMPARE(Impression::texteA(classement, 0, 720)->texte, QStringLiteral("     1          15,4      FAURE   Noé"));
    const QByteArray dossier = qgetenv("QUABRELIS_CAPTURES");
    if (!dossier.isEmpty())
        for (int i = 0; i < 3; ++i) {
            ImprimanteImage image(QString::fromLocal8Bit(dossier) + QStringLiteral("/vue%1.png").arg(i), 80);
            image.imprime(enregistreuse.documents[i]);
        }
}

void TestFrmBilans::boutonSixDeLaFenetrePrincipale()
{
    // Cleared so FermerClasse closes the fixture's class; the test needs that close to succeed.
    FeuilleModifiee = false;
    QVERIFY(FermerClasse());
    mdifrmQuabrelis3 principale;
    // The main window's end-of-program hook is replaced by one that does nothing, for the life of
    // the test.
    principale.finProgramme = [] {};
    // Points the program's windows at principale until 342 puts back the fixture's own windows.
    installeFenetres(&principale);
    principale.show();
    QVERIFY(QTest::qWaitForWindowExposed(&principale));
    QVERIFY(CommandeNouvelleClasse());
    m_c->tape(C::NomEleve, 0, QStringLiteral("ARNAUD"));
    m_c->boites.repond(QStringLiteral("20"));
    m_c->tape(C::Notes, 0, QStringLiteral("13"));
    bool vue = false;
    // The report window opens modally and the click below does not return while it is open. This
    // zero-delay timer runs inside that modal loop, checks the open window and closes it, which
    // lets the click return.
    QTimer::singleShot(0, [&] {
        auto *f = qobject_cast<frmBilans *>(QApplication::activeModalWidget());
        QVERIFY(f);
        vue = true;
        // The single mark 13, typed with a reply of 20, shows as 13,00, and row 19 of assignment 1
        // counts one.
        QCOMPARE(f->LblBilanComplet(Bilans::cellule(4, 1))->text(), QStringLiteral("13,00"));
        QCOMPARE(f->LblBilanComplet(Bilans::cellule(4, 19))->text(), QStringLiteral("1"));
        f->close();
    });
    QWidget *bouton = principale.pctBarreDeControle(6);
    QVERIFY(bouton->isVisible());
    QTest::mouseClick(bouton, Qt::LeftButton);
    // Proves the timer ran while the window was open, not after it had closed.
    QVERIFY(vue);
    OublieClasse();
    installeFenetres(&m_c->fenetres);
}

QTEST_MAIN(TestFrmBilans)
#include "tst_frmbilans.moc"

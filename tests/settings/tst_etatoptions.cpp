/*
 * Drives the options state object and its free functions over a real class sheet and checks the
 * appearance, rounding and grading-mode pages together with the global tables they write. The
 * appearance choices live in OptionsApparence: row 1 holds the header choice of each term, row 2
 * the grid choice, and cell (3, 1) holds the duration. Rounding flags live in the sheet's grid at
 * column term + 3 × mode. Each test prepares a page, changes it through the same calls a window
 * would make, and leaves by ok() or fermeture(). It then checks the sheet, the tables,
 * FeuilleModifiee and the recorded dialogs.
 */
#include "../support/classeentest.h"
#include "../support/classetype.h"
#include "sheet/calculsnotes.h"
#include "settings/etatoptions.h"
#include "sheet/choixapparence.h"
#include "classe/emplacementsclasse.h"
#include "classe/fichierclasse.h"

#include <QTest>
#include <tuple>

using namespace modQuabrelis3;
using C = FeuilleNotes::Controle;

// The options window without its window: its pages, its hidden state and its ways in and out,
// over a real sheet.
class TestEtatOptions : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void couleurDuTrimestre();
    void couleurPourLAnnee();
    void restaurationSelonLaSelection();
    void trimestreSuivantApresFermeture();
    void dureeDepuisLeFichier_data();
    void dureeDepuisLeFichier();
    void couleursEnregistreesEtRelues();
    void preparationArrondi_data();
    void preparationArrondi();
    void arrondiDeLaClasse();
    void arrondiDUnEleve_data();
    void arrondiDUnEleve();
    void explication_data();
    void explication();
    void notationFermetureEtOk();

private:
    FeuilleNotes &feuille() { return m_c->feuille(); }
    void note(int k, int p, const QString &texte) { feuille().fixeTexte(C::Notes, FeuilleNotes::indexNote(k, p), texte); }
    // Two pupils with marks on 20: 12 and 12,6 (12,3), and a not-graded first mark then 13,7.
    void deuxEleves();
    QString ecritClasse(const DonneesFichierClasse &d);
    std::unique_ptr<ClasseEnTest> m_c;
};

void TestEtatOptions::init()
{
    m_c = std::make_unique<ClasseEnTest>();
    QVERIFY(CommandeNouvelleClasse());
    // Clears the dialogs recorded while the new class was created, so each test sees only the
    // boxes it causes.
    m_c->boites.efface();
}

void TestEtatOptions::cleanup()
{
    // The options state outlives a test unless the class is torn down, so the check below makes
    // sure destroying the class unloads it before the next test.
    m_c.reset();
    QVERIFY(!Options().estCharge());
}

void TestEtatOptions::deuxEleves()
{
    for (int k = 1; k <= 2; ++k) {
        // The maxima table is indexed from 0, while the mark and coefficient columns count from 1.
        NoteMaximaleDevoir[size_t(k - 1)] = 20.0f;
        feuille().fixeTexte(C::Coefficients, k, QStringLiteral("1,00"));
    }
    feuille().fixeOption1(true);
    note(1, 0, QStringLiteral("12,00"));
    note(2, 0, QStringLiteral("12,60"));
    note(1, 1, QStringLiteral("Abst(e)"));
    note(2, 1, QStringLiteral("13,70"));
    // fixeTexte does not recompute by itself, so the averages are only checked after this full
    // recomputation.
    feuille().notes().RecalculeTout();
    QCOMPARE(feuille().texte(C::MoyenneTrimestre1, 0), QStringLiteral("12,3"));
    QCOMPARE(feuille().texte(C::MoyenneTrimestre1, 1), QStringLiteral("13,7"));
}

QString TestEtatOptions::ecritClasse(const DonneesFichierClasse &d)
{
    const QString chemin = DossierClasses() + QStringLiteral("/3èmeB.not");
    QString erreur;
    // A failed save only warns here; the test then fails later, when opening the returned path
    // finds no class.
    if (!FichierClasse::enregistre(chemin, d, &erreur))
        qWarning() << erreur;
    return chemin;
}

void TestEtatOptions::couleurDuTrimestre()
{
    // Term 2, "Trimestre en cours": "Rouge" turns the header red at once and is stored for term 2.
    TrimestreCourant = 2;
    // Terms 1 and 3 get their own choices first, so the checks below can show that only term 2's
    // cell is written.
    OptionsApparence(1, 1) = 3;
    OptionsApparence(1, 3) = 4;
    EtatOptions &o = Options();
    o.prepareTout(feuille());
    QCOMPARE(o.titre(), QStringLiteral("Options"));
    QCOMPARE(o.page(), int(EtatOptions::PageApparence));
    QVERIFY(o.ongletsVisibles());
    FeuilleModifiee = false;
    o.choisitEntete(6);
    // The choice takes effect on the sheet straight away, before any OK.
    QCOMPARE(feuille().couleurEntete(), quint32(0x000000FF));
    QCOMPARE(OptionsApparence(1, 2), qint16(6));
    QCOMPARE(OptionsApparence(1, 1), qint16(3));
    QCOMPARE(OptionsApparence(1, 3), qint16(4));
    // A colour is stored in the class file: the class is modified.
    QCOMPARE(FeuilleModifiee, true);
    // OK on the appearance page recomputes nothing.
    feuille().fixeTexte(C::MoyenneTrimestre2, 0, QStringLiteral("15,0"));
    // Without a recomputation, the average typed by hand just above survives OK unchanged.
    o.ok();
    QCOMPARE(feuille().texte(C::MoyenneTrimestre2, 0), QStringLiteral("15,0"));
    QVERIFY(!o.estCharge());
}

void TestEtatOptions::couleurPourLAnnee()
{
    // Duration 1 ("Toute l'année") makes a grid choice write the same value into row 2 for all
    // three terms.
    OptionsApparence(3, 1) = 1;
    EtatOptions &o = Options();
    o.prepareTout(feuille());
    QCOMPARE(o.dureeChoisie(), 1);
    o.choisitQuadrillage(4);
    QCOMPARE(feuille().couleurQuadrillage(), quint32(0x00008000));
    for (int t = 1; t <= 3; ++t)
        QCOMPARE(OptionsApparence(2, t), qint16(4));
    // The grid choice writes the per-term cells but leaves the duration cell as it was.
    QCOMPARE(OptionsApparence(3, 1), qint16(1));
    o.fermeture();
}

void TestEtatOptions::restaurationSelonLaSelection()
{
    // Loaded freshly for choices 0 and 0: nothing runs, the class stays unmodified.
    FeuilleModifiee = false;
    // The first restore loads the options for this sheet. Because choice 0 is already selected, it
    // applies no colour and does not mark the class modified.
    RestaureCouleurEntete(feuille(), 0);
    RestaureCouleurQuadrillage(feuille(), 0);
    QVERIFY(Options().estCharge(feuille()));
    QCOMPARE(feuille().couleurEntete(), FeuilleNotes::couleurEnteteDeChoix(0));
    QCOMPARE(FeuilleModifiee, false);
    // Loaded with other choices: restoring 0 and 0 applies the two "Par défaut" colours.
    Apparence().selectionneEntete(5);
    Apparence().selectionneQuadrillage(7);
    QCOMPARE(feuille().couleurEntete(), quint32(0x00808000));
    QCOMPARE(feuille().couleurQuadrillage(), quint32(0x00FF00FF));
    RestaureCouleurEntete(feuille(), 0);
    RestaureCouleurQuadrillage(feuille(), 0);
    QCOMPARE(feuille().couleurEntete(), quint32(0x0080C0FF));
    QCOMPARE(feuille().couleurQuadrillage(), quint32(0x008080FF));
    // Restoring what is selected already runs nothing.
    OptionsApparence(1, 1) = 9;
    RestaureCouleurEntete(feuille(), 0);
    QCOMPARE(OptionsApparence(1, 1), qint16(9));
}

void TestEtatOptions::trimestreSuivantApresFermeture()
{
    // Red for term 1, the window closed by OK; the next term, with no colour of its own, does not
    // keep term 1's colours.
    EtatOptions &o = Options();
    o.prepareTout(feuille());
    o.choisitEntete(6);
    o.choisitQuadrillage(1);
    o.ok();
    QVERIFY(!o.estCharge());
    // Queued in advance as the answer to a box the term change may show, so the test does not wait
    // on a dialog.
    m_c->boites.repond(Dialogues::Non);
    AvantChangementTrimestre(2);
    QCOMPARE(TrimestreCourant, qint16(2));
    QCOMPARE(feuille().couleurEntete(), quint32(0x0080C0FF));
    QCOMPARE(feuille().couleurQuadrillage(), quint32(0x008080FF));
    // Term 2's header cell stays at choice 0, so term 1's colour was not carried over to it.
    QCOMPARE(OptionsApparence(1, 2), qint16(0));
}

void TestEtatOptions::dureeDepuisLeFichier_data()
{
    QTest::addColumn<int>("entete1");
    QTest::addColumn<int>("quadrillage1");
    QTest::addColumn<int>("duree");
    QTest::newRow("premier trimestre par défaut") << 0 << 0 << 1;
    // In the second row the shown term has colours of its own, so the duration read back drops
    // from 1 to 0.
    QTest::newRow("premier trimestre en couleurs") << 4 << 1 << 0;
}

void TestEtatOptions::dureeDepuisLeFichier()
{
    // "Toute l'année" in the file comes back only when no colour of the shown term is selected.
    QFETCH(int, entete1);
    QFETCH(int, quadrillage1);
    QFETCH(int, duree);
    using namespace EmplacementsClasse;
    DonneesFichierClasse d = classeComplete();
    // Writes a value straight into the file data at the location of the given field, bypassing any
    // dialog.
    auto met = [&d](Emplacement e, int v) { d.tampon(e.champ, e.ligne) = ValeurStockee::entier(qint16(v)); };
    met(dureeApparence(1), 1);
    met(couleurEntete(1), entete1);
    met(couleurQuadrillage(1), quadrillage1);
    met(couleurEntete(2), 5);
    // The path is queued as the answer to the open dialog that CommandeOuvrir shows.
    m_c->boites.repond(ecritClasse(d));
    m_c->fenetres.trimestres = {1};
    QVERIFY(CommandeOuvrir());
    QCOMPARE(Options().dureeChoisie(), duree);
    QCOMPARE(OptionsApparence(3, 1), qint16(duree));
    QCOMPARE(feuille().couleurEntete(), FeuilleNotes::couleurEnteteDeChoix(entete1));
    // Reading the choices back from the file must not count as a change to the class.
    QCOMPARE(FeuilleModifiee, false);
    // OK on the grading-mode page spreads the shown term's choices over the year when it holds.
    Options().prepareNotation(feuille());
    Options().ok();
    for (int t = 1; t <= 3; ++t) {
        // With duration 1, every term takes the shown term's choices. With duration 0 nothing is
        // spread, so each term keeps what the file gave it, including the header 5 written for
        // term 2.
        QCOMPARE(OptionsApparence(1, t), qint16(duree == 1 ? entete1 : t == 2 ? 5 : t + 3));
        QCOMPARE(OptionsApparence(2, t), qint16(duree == 1 ? quadrillage1 : t == 1 ? quadrillage1 : t));
    }
    QCOMPARE(Options().estCharge(feuille()), duree == 1);
}

void TestEtatOptions::couleursEnregistreesEtRelues()
{
    EtatOptions &o = Options();
    o.prepareTout(feuille());
    o.choisitEntete(6);
    o.choisitQuadrillage(3);
    o.ok();
    // The close asks to save: the colours would be lost otherwise.
    const QString chemin = DossierClasses() + QStringLiteral("/5emeA.not");
    // Two answers are queued in order: "Oui" to the save question, then the path to the save-as
    // dialog that follows it.
    m_c->boites.repond(Dialogues::Oui);
    m_c->boites.repond(chemin);
    QVERIFY(FermerClasse());
    QCOMPARE(m_c->boites.textes().value(0), QuestionEnregistrer);
    DonneesFichierClasse d;
    QVERIFY(FichierClasse::charge(chemin, d));
    // Choices 6 and 3 must reach the file as plain integers at term 1's header and grid locations.
    QCOMPARE(d.tampon(EmplacementsClasse::couleurEntete(1).champ, EmplacementsClasse::couleurEntete(1).ligne).enEntier(), 6);
    QCOMPARE(d.tampon(EmplacementsClasse::couleurQuadrillage(1).champ, EmplacementsClasse::couleurQuadrillage(1).ligne).enEntier(), 3);
    // Opened again in the same run, twice (the options stay loaded, hidden, after the first), the
    // class shows its colours.
    for (int fois = 0; fois < 2; ++fois) {
        m_c->boites.repond(chemin);
        m_c->fenetres.trimestres = {1};
        QVERIFY(CommandeOuvrir());
        QCOMPARE(feuille().couleurEntete(), quint32(0x000000FF));
        QCOMPARE(feuille().couleurQuadrillage(), quint32(0x00FF0000));
        QCOMPARE(FeuilleModifiee, false);
        // On the second pass the options are already loaded but hidden. The test checks that
        // reopening still applies the file's colours to the new sheet.
        QVERIFY(Options().estCharge(feuille()));
    }
}

void TestEtatOptions::preparationArrondi_data()
{
    QTest::addColumn<int>("trimestre");
    QTest::addColumn<QList<int>>("modesPartout"); // modes set for all 50 rows of the term
    QTest::addColumn<int>("choisi");
    QTest::addColumn<int>("cochee"); // the term box ticked, -1 none
    QTest::addColumn<QString>("titre");
    const QString premier = QStringLiteral("Quabrelis- Arrondir les moyennes du premier trimestre");
    QTest::newRow("second trimestre, supérieur") << 2 << QList<int>{1} << 1 << 1
                                                 << "Quabrelis- Arrondir les moyennes du second trimestre";
    QTest::newRow("premier, le plus proche") << 1 << QList<int>{0} << 0 << 0 << premier;
    QTest::newRow("troisième, inférieur") << 3 << QList<int>{2} << 2 << 2
                                          << "Quabrelis- Arrondir les moyennes du troisième trimestre";
    QTest::newRow("deux modes: le premier gagne") << 1 << QList<int>{1, 2} << 1 << 0 << premier;
    // A single pupil's flag does not make a class-wide mode, so "cas par cas" (3) is chosen and no
    // term box is ticked.
    QTest::newRow("un élève seul") << 1 << QList<int>{} << 3 << -1 << premier;
}

void TestEtatOptions::preparationArrondi()
{
    QFETCH(int, trimestre);
    QFETCH(QList<int>, modesPartout);
    QFETCH(int, choisi);
    QFETCH(int, cochee);
    QFETCH(QString, titre);
    TrimestreCourant = qint16(trimestre);
    for (int m : modesPartout)
        for (int p = 0; p < 50; ++p)
            feuille().grille().arrondi(p, trimestre + 3 * m) = -1;
    // Pupil 7's flag in mode 0 is on its own. In the rows with a class-wide mode it must not
    // change the choice.
    feuille().grille().arrondi(7, trimestre) = -1; // one pupil rounded case by case
    const TableArrondis avant = feuille().grille().arrondis();
    FeuilleModifiee = false;
    EtatOptions &o = Options();
    o.prepareArrondi(feuille());
    QCOMPARE(o.page(), int(EtatOptions::PageArrondir));
    QVERIFY(!o.ongletsVisibles());
    QVERIFY(!o.casParCas());
    QCOMPARE(o.arrondiChoisi(), choisi);
    QCOMPARE(o.titre(), titre);
    for (int u = 0; u < 3; ++u) {
        // Only the shown term's box, index term − 1, is both ticked and enabled, and only when a
        // class-wide mode was found.
        QCOMPARE(o.caseArrondiCochee(u), u == cochee);
        QCOMPARE(o.caseArrondiActive(u), u == cochee);
    }
    QCOMPARE(feuille().notes().TrimestreArrondi, trimestre);
    // Preparing the rounding page already marks the class modified, before any choice is made.
    QCOMPARE(FeuilleModifiee, true);
    if (choisi == 3) {
        // "Arrondir au cas par cas": OK stores and recomputes nothing.
        feuille().fixeTexte(C::MoyenneTrimestre1, 0, QStringLiteral("15,0"));
        o.ok();
        // The whole rounding table is compared with the snapshot taken before preparing, so "cas
        // par cas" plus OK rewrites no flag.
        QCOMPARE(feuille().grille().arrondis(), avant);
        QCOMPARE(feuille().texte(C::MoyenneTrimestre1, 0), QStringLiteral("15,0"));
    } else {
        o.fermeture();
    }
    QVERIFY(!o.estCharge());
}

void TestEtatOptions::arrondiDeLaClasse()
{
    deuxEleves();
    // Column 1 is term 1 with mode 0. The class-wide choice must clear this stray pupil flag.
    feuille().grille().arrondi(3, 1) = -1;     // term 1, mode 0: cleared by the class-wide choice
    feuille().grille().arrondi(4, 2 + 3) = -1; // term 2, mode 1: left alone
    EtatOptions &o = Options();
    o.prepareArrondi(feuille());
    QCOMPARE(o.arrondiChoisi(), 3);
    // Mode 2 for term 1 maps to column 1 + 3 × 2 = 7, the column that the loop below expects full.
    o.selectionneArrondi(2);
    // Only the shown term's box comes back, unticked.
    QVERIFY(o.caseArrondiActive(0));
    QVERIFY(!o.caseArrondiActive(1));
    QVERIFY(!o.caseArrondiActive(2));
    QVERIFY(!o.caseArrondiCochee(0));
    // OK with the term box unticked shows the warning below but still applies the choice, as the
    // loop that follows checks.
    o.ok();
    QCOMPARE(m_c->boites.textes(),
             QStringList{"La case correspondante aux moyennes du premier trimestre doit être cochée"});
    QCOMPARE(m_c->boites.appels()[0].titre, QString::fromLatin1(Dialogues::TitreApplication));
    for (int p = 0; p < 50; ++p) {
        QCOMPARE(feuille().grille().arrondi(p, 1), qint16(0));
        QCOMPARE(feuille().grille().arrondi(p, 4), qint16(0));
        QCOMPARE(feuille().grille().arrondi(p, 7), qint16(-1));
        // Column 5 belongs to term 2, so pupil 4's flag there survives the change to term 1.
        QCOMPARE(feuille().grille().arrondi(p, 5), qint16(p == 4 ? -1 : 0));
    }
    // Every average follows, the pupil whose first box is not graded too.
    QCOMPARE(feuille().texte(C::MoyenneTrimestre1, 0), QStringLiteral("12,0"));
    QCOMPARE(feuille().texte(C::MoyenneTrimestre1, 1), QStringLiteral("13,5"));
    // Rounding turns 12,3 into 12,0 and 13,7 into 13,5. Row 6 of the term summary holds their
    // mean, (12,0 + 13,5) / 2 = 12,75.
    QCOMPARE(feuille().texte(C::BilanTrimestre, 6), QStringLiteral("12,75"));
    QCOMPARE(feuille().focus(), (FeuilleNotes::Position{C::Dates, 0}));
    QVERIFY(!m_c->boites.occupe());
}

void TestEtatOptions::arrondiDUnEleve_data()
{
    QTest::addColumn<QList<int>>("modes"); // the pupil's flags set for term 3
    QTest::addColumn<int>("preselection");
    QTest::newRow("aucun") << QList<int>{} << 3;
    QTest::newRow("le plus proche") << QList<int>{0} << 0;
    // With flags in modes 2 and 1, the smaller mode, 1, is preselected.
    QTest::newRow("le plus petit gagne") << QList<int>{2, 1} << 1;
}

void TestEtatOptions::arrondiDUnEleve()
{
    QFETCH(QList<int>, modes);
    QFETCH(int, preselection);
    TrimestreCourant = 3;
    feuille().fixeTexte(C::NomEleve, 7, QStringLiteral("DURAND"));
    feuille().fixeTexte(C::PrenomEleve, 7, QStringLiteral("Léa"));
    for (int m : modes)
        feuille().grille().arrondi(7, 3 + 3 * m) = -1;
    // A neighbouring pupil's flag that every step below must leave untouched.
    feuille().grille().arrondi(8, 3) = -1;
    FeuilleModifiee = false;
    EtatOptions &o = Options();
    QVERIFY(o.prepareArrondiEleve(feuille(), 3, 7));
    QVERIFY(o.casParCas());
    QCOMPARE(o.casParCasChoisi(), preselection);
    QCOMPARE(FeuilleModifiee, true);
    QCOMPARE(o.libelleEleve(), QStringLiteral("Arrondir la moyenne du troisième trimestre de DURAND Léa"));
    QCOMPARE(o.titre(), QStringLiteral("Quabrelis- Moyenne du troisième trimestre de DURAND Léa"));
    QCOMPARE(feuille().notes().EleveArrondi, 7);
    o.selectionneCasParCas(0);
    o.ok();
    // Choosing mode 0 sets column 3 and clears the pupil's other two mode columns.
    QCOMPARE(feuille().grille().arrondi(7, 3), qint16(-1));
    QCOMPARE(feuille().grille().arrondi(7, 6), qint16(0));
    QCOMPARE(feuille().grille().arrondi(7, 9), qint16(0));
    QCOMPARE(feuille().grille().arrondi(8, 3), qint16(-1));
    // "ne rien changer" clears the pupil's three flags.
    QVERIFY(o.prepareArrondiEleve(feuille(), 3, 7));
    o.selectionneCasParCas(3);
    o.ok();
    for (int m = 0; m <= 2; ++m)
        QCOMPARE(feuille().grille().arrondi(7, 3 + 3 * m), qint16(0));
    // Another term than the one shown: refused, nothing prepared.
    m_c->boites.efface();
    // Term 1 is not the shown term 3. The request is refused with exactly one dialog, counted
    // after clearing the earlier ones.
    QVERIFY(!o.prepareArrondiEleve(feuille(), 1, 7));
    QCOMPARE(m_c->boites.appels().size(), 1);
    QVERIFY(!o.estCharge(feuille()) || !o.casParCas());
}

void TestEtatOptions::explication_data()
{
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<QString>("coefficient");
    QTest::addColumn<int>("blancs");
    QTest::addColumn<int>("tirets");
    QTest::newRow("10") << "10" << "0,5" << 4 << 46;
    QTest::newRow("15") << "15" << "0,75" << 2 << 46;
    // Each coefficient is the maximum divided by 20, so 20 gives 1 and 30 gives 1,5, matching the
    // rule stated at the end of the text.
    QTest::newRow("20") << "20" << "1" << 8 << 45;
    QTest::newRow("30") << "30" << "1,5" << 3 << 47;
    QTest::newRow("40") << "40" << "2" << 8 << 45;
    QTest::newRow("60") << "60" << "3" << 6 << 47;
}

void TestEtatOptions::explication()
{
    QFETCH(QString, maximum);
    QFETCH(QString, coefficient);
    QFETCH(int, blancs);
    QFETCH(int, tirets);
    EtatOptions &o = Options();
    o.prepareNotation(feuille());
    QCOMPARE(o.titre(), QStringLiteral("Quabrelis- Notations"));
    QCOMPARE(o.page(), int(EtatOptions::PageNotation));
    QVERIFY(!o.ongletsVisibles());
    const QString texte = o.texteCoefficientsAUtiliser();
    const QString ligne = QStringLiteral("- ") + QString(36, u'-') + u' ' + maximum + u' ' + QString(46, u'-') +
                          QStringLiteral("  ") + coefficient + QString(blancs, u' ') + QString(tirets, u'-') + u' ';
    // Each row is followed by one blank, then the next part.
    QVERIFY2(texte.contains(ligne + u' '), qPrintable(texte));
    QVERIFY(texte.startsWith(
        QStringLiteral("- Lorsque vous notez sur  5  Quabrelis utilise le coefficient 0,25 pour avoir une moyenne sur 20 - ----")));
    QVERIFY(texte.endsWith(QStringLiteral("en divisant la note maximale possible du devoir par 20 pour avoir une moyenne sur 20. ")));
    // Nothing else between the parts.
    QString lignes;
    for (const auto &[m, c, b, t] : {std::tuple{"10", "0,5", 4, 46}, std::tuple{"15", "0,75", 2, 46}, std::tuple{"20", "1", 8, 45},
                                     std::tuple{"30", "1,5", 3, 47}, std::tuple{"40", "2", 8, 45}, std::tuple{"60", "3", 6, 47}})
        lignes += QStringLiteral("- ") + QString(36, u'-') + u' ' + QLatin1String(m) + u' ' + QString(46, u'-') +
                  QStringLiteral("  ") + QLatin1String(c) + QString(b, u' ') + QString(t, u'-') + QStringLiteral("  ");
    // The whole text is rebuilt here: the opening sentence, the six rows each closed by two
    // spaces, and the closing rule. Any extra character between parts makes this comparison fail.
    QCOMPARE(texte, QStringLiteral("- Lorsque vous notez sur  5  Quabrelis utilise le coefficient 0,25 pour avoir une moyenne sur 20 ") +
                        lignes +
                        QStringLiteral("- D'une manière générale, lorsque vous n'utilisez pas que des notes sur 20, le coefficient "
                                       "que Quabrelis prend en compte est obtenu en divisant la note maximale possible du devoir "
                                       "par 20 pour avoir une moyenne sur 20. "));
    o.fermeture();
}

void TestEtatOptions::notationFermetureEtOk()
{
    deuxEleves();
    FeuilleModifiee = false;
    EtatOptions &o = Options();
    o.prepareNotation(feuille());
    QVERIFY(o.notationSur20());
    o.selectionneNotation(false);
    // Picking a mode applies it to the sheet at once and marks the class modified.
    QVERIFY(!feuille().option1());
    QCOMPARE(FeuilleModifiee, true);
    // The close box: the mode of the averages shown stays, and the class is as it was.
    o.fermeture();
    // fermeture() undoes the live change: the mode and the modified flag go back to their state at
    // preparation.
    QVERIFY(feuille().option1());
    QCOMPARE(FeuilleModifiee, false);
    QVERIFY(!o.estCharge());
    // OK: the mode follows the maxima, whatever was picked, and every average is recomputed.
    feuille().fixeTexte(C::Coefficients, 1, QStringLiteral("3,00"));
    // Typing the coefficient does not recompute, so the old 12,3 is still shown before OK.
    QCOMPARE(feuille().texte(C::MoyenneTrimestre1, 0), QStringLiteral("12,3"));
    o.prepareNotation(feuille());
    o.selectionneNotation(false);
    o.ok();
    // Both maxima are 20, so OK puts option1 back on even though off was picked.
    QVERIFY(feuille().option1());
    // After OK, (12 × 3 + 12,6 × 1) / 4 = 48,6 / 4 = 12,15, shown as 12,2. The second pupil keeps
    // 13,7 because its weighted first mark is ungraded.
    QCOMPARE(feuille().texte(C::MoyenneTrimestre1, 0), QStringLiteral("12,2"));
    QCOMPARE(feuille().texte(C::MoyenneTrimestre1, 1), QStringLiteral("13,7"));

    // A mode picked on its tab, then OK on the appearance tab: the averages follow all the same.
    o.prepareTout(feuille());
    // Tab 3 is the grading page and tab 1 is the appearance page. The mode is picked on one tab
    // and OK is pressed from the other.
    o.clicOnglet(3);
    o.selectionneNotation(false);
    o.clicOnglet(1);
    QCOMPARE(o.page(), int(EtatOptions::PageApparence));
    o.ok();
    QVERIFY(feuille().option1());
    QCOMPARE(feuille().texte(C::MoyenneTrimestre1, 0), QStringLiteral("12,2"));
    // After an OK that recomputes, the focus goes to the first date cell.
    QCOMPARE(feuille().focus(), (FeuilleNotes::Position{C::Dates, 0}));
}

QTEST_GUILESS_MAIN(TestEtatOptions)
#include "tst_etatoptions.moc"

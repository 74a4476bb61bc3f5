/*
 * Drives EtatCoefficient, the coefficient dialog's logic without its window, over a ClasseEnTest
 * that holds a newly created class sheet and scripted message boxes. Each test sets maximums in
 * NoteMaximaleDevoir and texts on the sheet, then calls prepare for an assignment. It goes on with
 * fixeBoite, ok, modifier, precedent or suivant, and checks the returned Suite, the box and button
 * states, the headings, the averages and the messages recorded in boites.
 */
#include "../support/classeentest.h"
#include "sheet/calculsnotes.h"
#include "settings/etatcoefficient.h"

#include <QTest>

using namespace modQuabrelis3;
using C = FeuilleNotes::Controle;

// The coefficient dialog without its window, over a real sheet of the first term.
class TestEtatCoefficient : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ok_data();
    void ok();
    void touches_data();
    void touches();
    void modifierPuisOk();
    void flechesEtPreparation();
    void moyennesRecalculees();
    void modifierPuisNonRecalcule();

private:
    // The sheet of the class under test; init must have set m_c.
    FeuilleNotes &feuille() { return m_c->feuille(); }
    // Marks on the sheet as a load puts them, with their maximum and a heading.
    void note(int k, int p, const QString &texte) { feuille().fixeTexte(C::Notes, FeuilleNotes::indexNote(k, p), texte); }
    // Recreated for every test in init and dropped in cleanup, so no sheet state carries over
    // between tests.
    std::unique_ptr<ClasseEnTest> m_c;
};

void TestEtatCoefficient::init()
{
    m_c = std::make_unique<ClasseEnTest>();
    // Builds a new class, then clears its messages so each test sees only its own.
    QVERIFY(CommandeNouvelleClasse());
    m_c->boites.efface();
}

void TestEtatCoefficient::cleanup()
{
    m_c.reset();
}

void TestEtatCoefficient::ok_data()
{
    QTest::addColumn<float>("maximum3"); // assignment 3's maximum; assignments 1 and 2 on 20
    QTest::addColumn<QString>("boite");
    QTest::addColumn<bool>("fermee");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("entete1");

    // A changed coefficient while one assignment is not on 20 raises this refusal. The dialog
    // still closes and the heading stays 1,00, and retyping 1,00 raises nothing.
    const QString refus = QStringLiteral("Vous pouvez choisir le coefficient à utiliser que si tous les devoirs sont notés sur 20");
    // An empty box keeps 1,00, zero is taken as 0,00, and a maximum of 0 does not block the
    // change.
    QTest::newRow("vide") << 20.0f << "" << true << "" << "1,00";
    QTest::newRow("1,5") << 20.0f << "1,5" << true << "" << "1,50";
    QTest::newRow("zéro") << 20.0f << "0" << true << "" << "0,00";
    QTest::newRow("non noté") << 0.0f << "3" << true << "" << "3,00";
    // Invalid text keeps the dialog open and leaves the heading's caption Coef.1.
    QTest::newRow("abc") << 20.0f << "abc" << false << "Vous avez tapé «abc», ce n'est pas un coefficient valide."
                         << "Coef.1";
    QTest::newRow("virgule seule") << 20.0f << "," << false << "Vous avez tapé «,», ce n'est pas un coefficient valide."
                                   << "Coef.1";
    QTest::newRow("un devoir sur 10") << 10.0f << "2" << true << refus << "1,00";
    QTest::newRow("sur 10, inchangé") << 10.0f << "1,00" << true << "" << "1,00";
}

void TestEtatCoefficient::ok()
{
    QFETCH(float, maximum3);
    QFETCH(QString, boite);
    QFETCH(bool, fermee);
    QFETCH(QString, message);
    QFETCH(QString, entete1);
    NoteMaximaleDevoir[0] = 20.0f;
    NoteMaximaleDevoir[1] = 20.0f;
    NoteMaximaleDevoir[2] = maximum3;
    EtatCoefficient e(feuille());
    e.prepare(1);
    // prepare fills the box with the heading's coefficient, 1,00 on a new class.
    QCOMPARE(e.boite(), QStringLiteral("1,00"));
    e.fixeBoite(boite);
    QCOMPARE(e.ok() == EtatCoefficient::Suite::Fermee, fermee);
    QCOMPARE(m_c->boites.textes(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(feuille().texte(C::Coefficients, 1), entete1);
    if (!fermee) {
        // The box is emptied and the dialog stays, "Annuler" enabled.
        QCOMPARE(e.boite(), QString());
        QVERIFY(e.annulerActif());
    } else {
        QCOMPARE(feuille().focus(), (FeuilleNotes::Position{C::Dates, 0}));
    }
    QCOMPARE(NoteMaximaleDevoir[40], 20.0f);
}

void TestEtatCoefficient::touches_data()
{
    QTest::addColumn<QString>("cle");
    QTest::addColumn<bool>("admise");
    QTest::addColumn<QString>("tapee");
    QTest::newRow("chiffre") << "7" << true << "7";
    QTest::newRow("virgule") << "," << true << ",";
    // A point is admitted and rewritten to a comma in cle itself; a backspace is admitted as it
    // stands.
    QTest::newRow("point") << "." << true << ",";
    QTest::newRow("lettre") << "a" << false << "a";
    QTest::newRow("moins") << "-" << false << "-";
    QTest::newRow("blanc") << " " << false << " ";
    QTest::newRow("effacement") << "\b" << true << "\b";
}

void TestEtatCoefficient::touches()
{
    QFETCH(QString, cle);
    QFETCH(bool, admise);
    QFETCH(QString, tapee);
    // Cleared so the check below shows that the key call itself set it.
    FeuilleModifiee = false;
    QCOMPARE(EtatCoefficient::toucheAdmise(cle), admise);
    QCOMPARE(cle, tapee);
    // Kept or refused, a key marks the class modified.
    QCOMPARE(FeuilleModifiee, true);
}

void TestEtatCoefficient::modifierPuisOk()
{
    // Assignment 1 on 10 with a mark: its heading 0,50. "Modifier " gives 40: the box shows 2,00,
    // "Annuler" is disabled and OK takes 2,00 without a refusal.
    NoteMaximaleDevoir[0] = 10.0f;
    note(1, 0, QStringLiteral("8,00  "));
    feuille().fixeTexte(C::Coefficients, 1, QStringLiteral("0,50"));
    EtatCoefficient e(feuille());
    e.prepare(1);
    // With a maximum of 10, devoirSur shows it and Modifier is enabled.
    QCOMPARE(e.devoirSur(), QStringLiteral("10"));
    QVERIFY(e.modifierActif());
    m_c->boites.repond(QStringLiteral("40"));
    QCOMPARE(e.modifier(), EtatCoefficient::Suite::Reste);
    QCOMPARE(e.devoirSur(), QStringLiteral("40"));
    QCOMPARE(e.boite(), QStringLiteral("2,00"));
    QVERIFY(!e.annulerActif());
    m_c->boites.efface();
    // OK after Modifier takes the box without the "sur 20" refusal and turns option1 off.
    QCOMPARE(e.ok(), EtatCoefficient::Suite::Fermee);
    QVERIFY(m_c->boites.appels().isEmpty());
    QCOMPARE(feuille().texte(C::Coefficients, 1), QStringLiteral("2,00"));
    QVERIFY(!feuille().option1());

    // Declining to give a maximum closes the dialog.
    e.prepare(1);
    // An empty answer, then Non to the following question, closes the dialog; the 40 set earlier
    // stays.
    m_c->boites.repond(QString());
    m_c->boites.repond(Dialogues::Non);
    QCOMPARE(e.modifier(), EtatCoefficient::Suite::Fermee);
    QCOMPARE(NoteMaximaleDevoir[0], 40.0f);
}

void TestEtatCoefficient::flechesEtPreparation()
{
    // Assignment 5 is set on 12,5 with 0,625 on its heading.
    NoteMaximaleDevoir[4] = 12.5f;
    feuille().fixeTexte(C::Coefficients, 5, QStringLiteral("0,625"));
    EtatCoefficient e(feuille());
    e.prepare(1);
    QCOMPARE(e.titre(), QStringLiteral("Coefficient du premier devoir"));
    QVERIFY(!e.precedentActif());
    QVERIFY(e.suivantActif());
    QCOMPARE(e.devoirSur(), QString());
    QVERIFY(!e.modifierActif());
    // Precedent on the first assignment does nothing, so DevoirCoefficientEdite stays 1.
    e.precedent();
    QCOMPARE(feuille().notes().DevoirCoefficientEdite, 1);
    e.prepare(4);
    e.fixeBoite(QStringLiteral("3"));
    // The typed value is dropped, the heading keeps its caption.
    e.suivant();
    QCOMPARE(e.titre(), QStringLiteral("Coefficient du cinquième devoir"));
    QCOMPARE(e.devoirSur(), QStringLiteral("12,5"));
    // The box rounds 0,625 to 0,63 while CoefficientAffiche keeps 0,625, and leaving assignment 4
    // restores its caption.
    QCOMPARE(e.boite(), QStringLiteral("0,63"));
    QCOMPARE(feuille().notes().CoefficientAffiche, 0.625f);
    QCOMPARE(feuille().texte(C::Coefficients, 4), QStringLiteral("Coef.4"));
    e.prepare(10);
    QVERIFY(!e.suivantActif());
    // Suivant on the tenth assignment is ignored.
    e.suivant();
    QCOMPARE(feuille().notes().DevoirCoefficientEdite, 10);
}

void TestEtatCoefficient::moyennesRecalculees()
{
    // Every pupil's average of the term follows a new coefficient, a pupil whose first mark box
    // holds a not-graded text included.
    NoteMaximaleDevoir[0] = 20.0f;
    NoteMaximaleDevoir[1] = 20.0f;
    for (int k = 1; k <= 2; ++k)
        feuille().fixeTexte(C::Coefficients, k, QStringLiteral("1,00"));
    feuille().fixeOption1(true);
    note(1, 0, QStringLiteral("10,00"));
    note(2, 0, QStringLiteral("16,00"));
    note(1, 1, QStringLiteral("Abst(e)"));
    note(2, 1, QStringLiteral("14,00"));
    note(3, 1, QStringLiteral("8,00  "));
    NoteMaximaleDevoir[2] = 20.0f;
    feuille().fixeTexte(C::Coefficients, 3, QStringLiteral("1,00"));
    feuille().notes().RecalculeTout();
    QCOMPARE(feuille().texte(C::MoyenneTrimestre1, 0), QStringLiteral("13,0"));
    QCOMPARE(feuille().texte(C::MoyenneTrimestre1, 1), QStringLiteral("11,0"));
    EtatCoefficient e(feuille());
    e.prepare(2);
    // Doubling assignment 2 gives pupil 0 (10 + 2 × 16) / 3 = 14 and pupil 1 (2 × 14 + 8) / 3 =
    // 12.
    e.fixeBoite(QStringLiteral("2"));
    QCOMPARE(e.ok(), EtatCoefficient::Suite::Fermee);
    QCOMPARE(feuille().texte(C::Coefficients, 2), QStringLiteral("2,00"));
    QCOMPARE(feuille().texte(C::MoyenneTrimestre1, 0), QStringLiteral("14,0"));
    QCOMPARE(feuille().texte(C::MoyenneTrimestre1, 1), QStringLiteral("12,0"));
    QCOMPARE(feuille().texte(C::BilanTrimestre, 6), QStringLiteral("13,00"));
    QVERIFY(!m_c->boites.occupe());
}

void TestEtatCoefficient::modifierPuisNonRecalcule()
{
    // A maximum corrected, then a second "Modifier " declined: the dialog closes with the new
    // maximum in force, and the averages follow it as after OK.
    for (int k : {1, 5}) {
        // Assignments 1 and 5 are set on 20 with coefficient 1, and pupil 0 has 10 and 16 for an
        // average of 13.
        NoteMaximaleDevoir[size_t(k - 1)] = 20.0f;
        feuille().fixeTexte(C::Coefficients, k, QStringLiteral("1,00"));
    }
    feuille().fixeOption1(true);
    note(1, 0, QStringLiteral("10,00"));
    note(5, 0, QStringLiteral("16,00"));
    note(1, 1, QStringLiteral("12,00"));
    note(5, 1, QStringLiteral("20,00"));
    feuille().notes().RecalculeTout();
    QCOMPARE(feuille().texte(C::MoyenneTrimestre1, 0), QStringLiteral("13,0"));
    EtatCoefficient e(feuille());
    e.prepare(5);
    // The first Modifier sets 40 and stays open. The second is declined with an empty answer then
    // Non, which closes.
    m_c->boites.repond(QStringLiteral("40"));
    QCOMPARE(e.modifier(), EtatCoefficient::Suite::Reste);
    m_c->boites.repond(QString());
    m_c->boites.repond(Dialogues::Non);
    QCOMPARE(e.modifier(), EtatCoefficient::Suite::Fermee);
    QCOMPARE(NoteMaximaleDevoir[4], 40.0f);
    QCOMPARE(feuille().texte(C::Coefficients, 5), QStringLiteral("2,00"));
    // Changing a maximum turns option1 off.
    QVERIFY(!feuille().option1());
    // 10 + 16 / 40 counted twice: (10 + 2 x 8) / 3.
    QCOMPARE(feuille().texte(C::MoyenneTrimestre1, 0), QStringLiteral("8,7  "));
    // Pupil 1's average after the dialog must equal what a full recalculation gives.
    const QString ligne1 = feuille().texte(C::MoyenneTrimestre1, 1);
    feuille().notes().RecalculeTout();
    QCOMPARE(ligne1, feuille().texte(C::MoyenneTrimestre1, 1));
    QVERIFY(!m_c->boites.occupe());
}

// Runs with QCoreApplication only, since no widget is built.
QTEST_GUILESS_MAIN(TestEtatCoefficient)
#include "tst_etatcoefficient.moc"

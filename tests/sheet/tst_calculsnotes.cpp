/*
 * Tests CalculsNotes through a ClasseEnTest fixture, which owns a sheet and a DialoguesScriptes
 * whose answers are queued with repond and whose calls are recorded in appels. Marks are typed
 * either with tape or with a donneFocus/saisit/donneFocus sequence. The tests show a typed value
 * is checked when the focus leaves its box, and refusals put the focus back. The first mark of an
 * assignment asks for the assignment's maximum, so the notes helper queues that answer before
 * typing. The slots then read the coefficients, term and year averages, class statistics and grid
 * copy, plus globals such as NoteMaximaleDevoir and FeuilleModifiee.
 */
#include "../support/classeentest.h"
#include "common/nombres.h"
#include "sheet/calculsnotes.h"
#include "classe/fichierclasse.h"

#include <QSignalSpy>
#include <QTest>

using namespace modQuabrelis3;
using C = FeuilleNotes::Controle;

namespace {
// Per the navigation data, boxes 50 apart hold the same row in neighbouring assignments: box 7
// moves right to 57, and box 457 is row 7 of assignment 10.
int note(int k, int p) { return FeuilleNotes::indexNote(k, p); }
} // namespace

class TestCalculsNotes : public QObject
{
    Q_OBJECT
private slots:
    // Each slot gets a new fixture and a new class; efface drops any dialog records left over from
    // creating it.
    void init();
    // Destroys the fixture after each slot, so no sheet outlives its test.
    void cleanup();
    void exempleDouzeHuitQuinze();
    void maximaDifferents();
    void arrondis_data();
    void arrondis();
    void bonusApresArrondi();
    void moyenneSousNeufVirguleQuatreVingtQuinze_data();
    void moyenneSousNeufVirguleQuatreVingtQuinze();
    void noteTropElevee();
    void questionDuMaximum();
    void maximumRefuse();
    void virguleSeule();
    void bonusMalus_data();
    void bonusMalus();
    void colonneDeZeros();
    void texteNonNoteRecalcule();
    void coefficientsNuls();
    void bonusEtTexteNonNote();
    void modeParTrimestre();
    void enregistreeRouverte();
    void lettreOuvreLaQuestion();
    void deplacements_data();
    void deplacements();
    void aideSurLesNotes();
    void preparationCoefficient();
    void rectifieNoteSur();
    void arrondiDepuisFeuille();

private:
    // Marks typed in assignment k (the first one answers the maximum question with `maximum`).
    void notes(int k, const QStringList &marques, const QString &maximum = QStringLiteral("20"));
    std::unique_ptr<ClasseEnTest> m_c;
    FeuilleNotes &f() { return m_c->feuille(); }
    DialoguesScriptes &boites() { return m_c->boites; }
};

void TestCalculsNotes::init()
{
    m_c = std::make_unique<ClasseEnTest>();
    QVERIFY(CommandeNouvelleClasse());
    boites().efface();
}

void TestCalculsNotes::cleanup()
{
    m_c.reset();
}

// The maximum answer is queued before typing, because only the first mark of the column asks for
// it. In exempleDouzeHuitQuinze, three marks raise exactly one dialog.
void TestCalculsNotes::notes(int k, const QStringList &marques, const QString &maximum)
{
    boites().repond(maximum);
    for (int p = 0; p < marques.size(); ++p)
        m_c->tape(C::Notes, note(k, p), marques[p]);
}

// Marks 12, 8 and 15 out of 20: the mean is 35/3 = 11,67, the best is 15, the worst 8, and 2 marks
// reach 10. Values under 10 are padded with two trailing spaces, as in "8,00  ".
void TestCalculsNotes::exempleDouzeHuitQuinze()
{
    notes(1, {"12", "8", "15"});
    QCOMPARE(boites().appels()[0].texte, QStringLiteral("Vous avez noté ce devoir sur ... ?"));
    QCOMPARE(boites().appels()[0].titre, QStringLiteral("Quabrelis-  Premier devoir du premier trimestre, sur ... ?"));
    QCOMPARE(boites().appels().size(), 1);
    QCOMPARE(NoteMaximaleDevoir[0], 20.0f);
    // A maximum of 20 gives coefficient 1,00, and option1 stays true while every assignment is
    // marked out of 20.
    QCOMPARE(f().texte(C::Coefficients, 1), QStringLiteral("1,00"));
    QVERIFY(f().option1());
    QCOMPARE(f().texte(C::Notes, 0), QStringLiteral("12,00"));
    QCOMPARE(f().texte(C::Notes, 1), QStringLiteral("8,00  "));
    QCOMPARE(f().texte(C::MoyenneTrimestre1, 0), QStringLiteral("12,0"));
    QCOMPARE(f().texte(C::MoyenneTrimestre1, 1), QStringLiteral("8,0  "));
    QCOMPARE(f().texte(C::MoyenneTrimestre1, 2), QStringLiteral("15,0"));
    // BilanTrimestre 15, 16 and 17 hold the mean, best and worst of assignment 1. Boxes 6 to 8
    // repeat them for term 1, and box 3 holds the year.
    QCOMPARE(f().texte(C::BilanTrimestre, 15), QStringLiteral("11,67"));
    QCOMPARE(f().texte(C::BilanTrimestre, 16), QStringLiteral("15,00"));
    QCOMPARE(f().texte(C::BilanTrimestre, 17), QStringLiteral("8,00  "));
    QCOMPARE(f().texte(C::NombreDeMoyenne, 4), QStringLiteral("2"));
    // The term and the year follow the averages.
    QCOMPARE(f().texte(C::BilanTrimestre, 6), QStringLiteral("11,67"));
    QCOMPARE(f().texte(C::BilanTrimestre, 7), QStringLiteral("15,00"));
    QCOMPARE(f().texte(C::BilanTrimestre, 8), QStringLiteral("8,00  "));
    QCOMPARE(f().texte(C::NombreDeMoyenne, 1), QStringLiteral("2"));
    QCOMPARE(f().texte(C::MoyenneAnnuelle, 1), QStringLiteral("8,00  "));
    QCOMPARE(f().texte(C::BilanTrimestre, 3), QStringLiteral("11,67"));
    QCOMPARE(f().texte(C::NombreDeMoyenne, 0), QStringLiteral("2"));
    // And the grid holds what the sheet shows.
    QCOMPARE(f().grille().texte(2, 5), QStringLiteral("8,00  "));
    QCOMPARE(f().grille().texte(3, 2), QStringLiteral("15,0"));
    QCOMPARE(f().grille().texte(54, 5), QStringLiteral("11,67"));
    QVERIFY(FeuilleModifiee);
    QCOMPARE(f().fondSurlignage(2), 0u); // the highlight went with the focus
}

// Assignment 2 is marked out of 10, so its coefficient is 10/20 = 0,50 and option1 turns false.
// Pupil 0 scored 12/20 and 6/10; 6/10 counts as 12/20, so the average stays 12,0.
void TestCalculsNotes::maximaDifferents()
{
    notes(1, {"12"}, "20");
    notes(2, {"6"}, "10");
    QCOMPARE(boites().appels()[1].titre, QStringLiteral("Quabrelis-  Deuxième devoir du premier trimestre, sur ... ?"));
    QCOMPARE(f().texte(C::Coefficients, 1), QStringLiteral("1,00"));
    QCOMPARE(f().texte(C::Coefficients, 2), QStringLiteral("0,50"));
    QVERIFY(!f().option1());
    QCOMPARE(f().texte(C::MoyenneTrimestre1, 0), QStringLiteral("12,0"));
    QCOMPARE(f().texte(C::Notes, note(2, 0)), QStringLiteral("6,00  "));
    // The last mark of a column gone: the heading and the maximum are forgotten.
    m_c->tape(C::Notes, note(2, 0), QString());
    QCOMPARE(f().texte(C::Coefficients, 2), QStringLiteral("Coef.2"));
    QCOMPARE(NoteMaximaleDevoir[1], 0.0f);
    QVERIFY(f().option1());
    QCOMPARE(f().texte(C::BilanTrimestre, 18), QString());
}

// Mode 0 rounds to the nearest half with ties upwards (12,25 gives 12,5 and 12,75 gives 13,0).
// Mode 1 rounds up to the next half (12,1 gives 12,5). Mode 2 rounds down to a half (12,9 gives
// 12,5).
void TestCalculsNotes::arrondis_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("marque");
    QTest::addColumn<QString>("moyenne");
    QTest::newRow("0: 12,2") << 0 << "12,2" << "12,0";
    QTest::newRow("0: 12,25") << 0 << "12,25" << "12,5";
    QTest::newRow("0: 12,74") << 0 << "12,74" << "12,5";
    QTest::newRow("0: 12,75") << 0 << "12,75" << "13,0";
    QTest::newRow("0: 12") << 0 << "12" << "12,0";
    QTest::newRow("1: 12,1") << 1 << "12,1" << "12,5";
    QTest::newRow("1: 12,5") << 1 << "12,5" << "12,5";
    QTest::newRow("1: 12,51") << 1 << "12,51" << "13,0";
    QTest::newRow("2: 12,49") << 2 << "12,49" << "12,0";
    QTest::newRow("2: 12,5") << 2 << "12,5" << "12,5";
    QTest::newRow("2: 12,9") << 2 << "12,9" << "12,5";
    QTest::newRow("2: 9,7") << 2 << "9,7" << "9,5  ";
}

void TestCalculsNotes::arrondis()
{
    QFETCH(int, mode);
    QFETCH(QString, marque);
    QFETCH(QString, moyenne);
    // Per these tests, -1 switches a rounding mode on. Grid index 0, columns 1, 4 and 7 hold modes
    // 0, 1 and 2; for mode 2 the mode-0 cell is set to 0 so that only mode 2 is on.
    f().grille().arrondi(0, 1 + 3 * mode) = -1;
    if (mode == 2)
        f().grille().arrondi(0, 1 + 3 * 0) = 0;
    notes(1, {marque});
    QCOMPARE(f().texte(C::MoyenneTrimestre1, 0), moyenne);
}

void TestCalculsNotes::bonusApresArrondi()
{
    // Modes 0 and 2 both set: mode 0 applies; the bonus comes after and is not rounded again.
    f().grille().arrondi(0, 1) = -1;
    f().grille().arrondi(0, 7) = -1;
    // 12,3 under mode 0 gives 12,5. A bonus of 1 gives 13,5, and a bonus of 0,3 gives 12,8; under
    // mode 2 alone, the mark would have given 12,0.
    notes(1, {"12,3"});
    QCOMPARE(f().texte(C::MoyenneTrimestre1, 0), QStringLiteral("12,5"));
    m_c->tape(C::BonusMalus, 0, "1");
    QCOMPARE(f().texte(C::MoyenneTrimestre1, 0), QStringLiteral("13,5"));
    m_c->tape(C::BonusMalus, 0, "0,3");
    QCOMPARE(f().texte(C::MoyenneTrimestre1, 0), QStringLiteral("12,8"));
    // Dates box 110 mirrors the last bonus typed on row 0.
    QCOMPARE(f().texte(C::Dates, 110), QStringLiteral("0,3"));
}

// 9,94 stays 9,9 with the under-10 padding. 9,95 rounds to 10,0 at one decimal and so loses the
// padding.
void TestCalculsNotes::moyenneSousNeufVirguleQuatreVingtQuinze_data()
{
    QTest::addColumn<QString>("marque");
    QTest::addColumn<QString>("moyenne");
    QTest::newRow("9,94") << "9,94" << "9,9  ";
    QTest::newRow("9,95") << "9,95" << "10,0";
    QTest::newRow("0") << "0" << "0,0  ";
}

void TestCalculsNotes::moyenneSousNeufVirguleQuatreVingtQuinze()
{
    QFETCH(QString, marque);
    QFETCH(QString, moyenne);
    notes(1, {marque});
    QCOMPARE(f().texte(C::MoyenneTrimestre1, 0), moyenne);
}

void TestCalculsNotes::noteTropElevee()
{
    // The focus is given first so that moving it away afterwards checks the typed 1000. The
    // refused text stays, no average is shown and the row highlight remains.
    f().donneFocus(C::Notes, 0);
    f().saisit(C::Notes, 0, "1000");
    f().SurligneLigne(0);
    f().donneFocus(C::Notes, 1);
    QCOMPARE(boites().appels().size(), 1);
    QCOMPARE(boites().appels()[0].texte, QStringLiteral("Quabrelis ne vous permet pas d'avoir des notes supérieures à 999"));
    QCOMPARE(boites().appels()[0].titre, QStringLiteral("Quabrelis  - Note trop élevée"));
    QCOMPARE(f().focus(), (FeuilleNotes::Position{C::Notes, 0}));
    QCOMPARE(f().texte(C::Notes, 0), QStringLiteral("1000"));
    QCOMPARE(f().texte(C::MoyenneTrimestre1, 0), QString());
    QVERIFY(f().fondSurlignage(0) != 0);
    // 999,9 passes the limit (its leading value is 999) and goes on to the maximum.
    boites().efface();
    // Two answers are queued for the maximum question: 1000 is refused with the over-999 message
    // (call 1), then 999,9 is taken.
    boites().repond("1000");
    boites().repond("999,9");
    f().saisit(C::Notes, 0, "999,9");
    f().donneFocus(C::Dates, 0);
    QCOMPARE(boites().appels()[1].texte, QStringLiteral("Note trop élevée : Vous avez tapez : « 1000 ». Quabrelis ne vous permet pas d'avoir des notes supérieures à 999"));
    QCOMPARE(NoteMaximaleDevoir[0], 999.9f);
    QCOMPARE(f().texte(C::Notes, 0), QStringLiteral("999,90"));
}

void TestCalculsNotes::questionDuMaximum()
{
    // The answers are taken in order: 12, abc, -5, "", then "Oui" (give it now) and 15.
    boites().repond("12");
    boites().repond("abc");
    boites().repond("-5");
    boites().repond("");
    boites().repond(Dialogues::Oui);
    boites().repond("15");
    m_c->tape(C::Notes, 0, "15");
    const QStringList t = boites().textes();
    QCOMPARE(t.size(), 9);
    QCOMPARE(t[1], QStringLiteral("Vous avez tapez : « 12 ».  Je crois que vous vous êtes trompé !"));
    QCOMPARE(t[3], QStringLiteral("«abc »  n'est pas une valeur valide !"));
    QCOMPARE(t[5], QStringLiteral("«-5 »  n'est pas une valeur valide !"));
    QCOMPARE(t[7], QStringLiteral("Vous n'avez pas entré de valeur !  Voulez le faire maintenant ?"));
    QCOMPARE(boites().appels()[7].boutons, int(Dialogues::OuiNon));
    QCOMPARE(boites().appels()[7].titre, QStringLiteral("Quabrelis 1.4"));
    QCOMPARE(NoteMaximaleDevoir[0], 15.0f);
    // Maximum 15 gives coefficient 15/20 = 0,75.
    QCOMPARE(f().texte(C::Coefficients, 1), QStringLiteral("0,75"));
    // Declined: the mark goes, nothing is stored.
    boites().efface();
    boites().repond("");
    boites().repond(Dialogues::Non);
    m_c->tape(C::Notes, note(2, 0), "8");
    QCOMPARE(f().texte(C::Notes, note(2, 0)), QString());
    QCOMPARE(f().grille().texte(1, 6), QString());
    QCOMPARE(NoteMaximaleDevoir[1], 0.0f);
    QCOMPARE(f().texte(C::Coefficients, 2), QStringLiteral("Coef.2"));
}

// Once the maximum is 20, 20,5 is refused when the focus leaves. The focus comes back,
// selectionDemandee is emitted once, the highlight stays and NoteRefusee reads 0 afterwards.
void TestCalculsNotes::maximumRefuse()
{
    notes(1, {"12"});
    boites().efface();
    QSignalSpy selection(&f(), &FeuilleNotes::selectionDemandee);
    f().donneFocus(C::Notes, 1);
    f().saisit(C::Notes, 1, "20,5");
    f().donneFocus(C::Notes, 2);
    QCOMPARE(boites().textes(), QStringList{"Vous avez tapé : « 20,5 ».  Vous ne pouvez pas avoir une note supérieur à 20 pour ce devoir"});
    QCOMPARE(f().focus(), (FeuilleNotes::Position{C::Notes, 1}));
    QCOMPARE(selection.size(), 1);
    QCOMPARE(f().texte(C::MoyenneTrimestre1, 1), QString());
    QVERIFY(f().fondSurlignage(1) != 0);
    QCOMPARE(f().notes().NoteRefusee, 0);
    // The corrected 20 is accepted when the focus leaves again, and the average appears.
    f().saisit(C::Notes, 1, "20");
    f().donneFocus(C::Dates, 0);
    QCOMPARE(f().texte(C::MoyenneTrimestre1, 1), QStringLiteral("20,0"));
}

// A lone comma is refused with its own message, and the focus stays in the box.
void TestCalculsNotes::virguleSeule()
{
    f().donneFocus(C::Notes, 0);
    f().saisit(C::Notes, 0, ",");
    f().donneFocus(C::Dates, 0);
    QCOMPARE(boites().textes(), QStringList{"Vous avez tapé «,» ce n'est pas une valeur valide. veuillez recommencer S.V.P"});
    QCOMPARE(boites().appels()[0].titre, QStringLiteral("Quabrelis 1.4"));
    QCOMPARE(f().focus(), (FeuilleNotes::Position{C::Notes, 0}));
}

// Columns: the mark, the bonus typed, the expected message (empty for none), what stays in the box
// and the expected average. A value beyond ±2 is warned about, stays in the box and leaves the
// average at 10,0. Going over 20 or below 0 empties the box, as does a non-number.
void TestCalculsNotes::bonusMalus_data()
{
    QTest::addColumn<QString>("marque");
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("reste");
    QTest::addColumn<QString>("moyenne");
    QTest::newRow("2") << "10" << "2" << "" << "2" << "12,0";
    QTest::newRow("-2") << "10" << "-2" << "" << "-2" << "8,0  ";
    QTest::newRow("2,5") << "10" << "2,5" << "Quabrelis n'autorise pas de bonus plus grand que deux" << "2,5" << "10,0";
    QTest::newRow("-2,5") << "10" << "-2,5" << "Quabrelis n'autorise pas de malus plus petit que moins deux" << "-2,5" << "10,0";
    QTest::newRow("19 + 1") << "19" << "1" << "" << "1" << "20,0";
    QTest::newRow("19 + 1,5") << "19" << "1,5"
                              << "Avec un bonus de 1,5 l'élève DUPONT  Jean obtient une moyenne supérieur à 20. Vous devez revoir la valeur du bonus "
                              << "" << "19,0";
    QTest::newRow("1 - 1,5") << "1" << "-1,5"
                             << "Avec un malus de -1,5 l'élève DUPONT  Jean obtient une moyenne négative. Vous devez revoir la valeur du malus "
                             << "" << "1,0  ";
    QTest::newRow("18 + 3") << "18" << "3"
                            << "Avec un bonus de 3 l'élève DUPONT  Jean obtient une moyenne supérieur à 20. Vous devez revoir la valeur du bonus "
                            << "" << "18,0";
    QTest::newRow("pas un nombre") << "10" << "1-2" << "Vous avez tapé «1-2», ce n'est ni un bonus ni un malus." << "" << "10,0";
    QTest::newRow("sans note") << "" << "1,5" << "" << "1,5" << "";
}

void TestCalculsNotes::bonusMalus()
{
    QFETCH(QString, marque);
    QFETCH(QString, bonus);
    QFETCH(QString, message);
    QFETCH(QString, reste);
    QFETCH(QString, moyenne);
    // The pupil is named so that the limit messages can quote "DUPONT  Jean".
    f().saisit(C::NomEleve, 0, "DUPONT");
    f().saisit(C::PrenomEleve, 0, "Jean");
    if (!marque.isEmpty())
        notes(1, {marque});
    boites().efface();
    // Reset here so the check below sees that typing a bonus marks the sheet modified, even when
    // the bonus is refused.
    FeuilleModifiee = false;
    m_c->tape(C::BonusMalus, 0, bonus);
    QVERIFY(FeuilleModifiee);
    QCOMPARE(boites().textes(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(f().texte(C::BonusMalus, 0), reste);
    QCOMPARE(f().texte(C::MoyenneTrimestre1, 0), moyenne);
    // Grid row 1, column 15 mirrors bonus box 0.
    QCOMPARE(f().grille().texte(1, 15), reste);
    // Refused by a limit: the focus is back in the box.
    const bool refuse = !message.isEmpty() && !message.startsWith("Vous avez tapé");
    QCOMPARE(f().focus() == (FeuilleNotes::Position{C::BonusMalus, 0}), refuse);
}

void TestCalculsNotes::colonneDeZeros()
{
    // Two zeros: the means read "0,00 " with a single space, while best and worst read "0,00  ".
    notes(1, {"0", "0"});
    QCOMPARE(f().texte(C::BilanTrimestre, 15), QStringLiteral("0,00 "));
    QCOMPARE(f().texte(C::BilanTrimestre, 16), QStringLiteral("0,00  "));
    QCOMPARE(f().texte(C::BilanTrimestre, 17), QStringLiteral("0,00  "));
    QCOMPARE(f().texte(C::NombreDeMoyenne, 4), QStringLiteral("0")); // none reaches half of 20
    QCOMPARE(f().texte(C::BilanTrimestre, 6), QStringLiteral("0,00 "));
    QCOMPARE(f().texte(C::BilanTrimestre, 3), QStringLiteral("0,00 "));
    QCOMPARE(f().texte(C::NombreDeMoyenne, 1), QStringLiteral("0"));
}

void TestCalculsNotes::texteNonNoteRecalcule()
{
    notes(1, {"12", "16"});
    QCOMPARE(f().texte(C::BilanTrimestre, 15), QStringLiteral("14,00"));
    // Each of these texts takes row 1 out of the calculation: the mean falls back to 12,00 with
    // one mark counted, and retyping 16 brings back 14,00.
    for (const char *t : {"Abst(e)", "Excus.", "D.N.R.", "Abs"}) {
        m_c->tape(C::Notes, 1, QString::fromLatin1(t));
        QCOMPARE(f().texte(C::MoyenneTrimestre1, 1), QString());
        QCOMPARE(f().texte(C::BilanTrimestre, 15), QStringLiteral("12,00"));
        QCOMPARE(f().texte(C::NombreDeMoyenne, 4), QStringLiteral("1"));
        QCOMPARE(f().texte(C::MoyenneAnnuelle, 1), QString());
        m_c->tape(C::Notes, 1, "16");
        QCOMPARE(f().texte(C::BilanTrimestre, 15), QStringLiteral("14,00"));
    }
    QVERIFY(boites().appels().size() == 1); // only the maximum was asked
}

void TestCalculsNotes::coefficientsNuls()
{
    notes(1, {"12"});
    QCOMPARE(f().texte(C::MoyenneTrimestre1, 0), QStringLiteral("12,0"));
    // Writing a zero coefficient directly and then retyping a mark leaves both the term and the
    // year average blank.
    f().fixeTexte(C::Coefficients, 1, "0,00"); // the teacher's coefficient
    m_c->tape(C::Notes, 0, "14");
    QCOMPARE(f().texte(C::MoyenneTrimestre1, 0), QString());
    QCOMPARE(f().texte(C::MoyenneAnnuelle, 0), QString());
}

void TestCalculsNotes::bonusEtTexteNonNote()
{
    // Assignment 1 is an absence and assignment 2 is 12, so the average rests on 12 alone: 13,0
    // with a bonus of 1, back to 12,0 without it, and Dates box 110 is cleared.
    notes(1, {"Abst(e)"});
    notes(2, {"12"});
    m_c->tape(C::BonusMalus, 0, "1");
    QCOMPARE(f().texte(C::MoyenneTrimestre1, 0), QStringLiteral("13,0"));
    m_c->tape(C::BonusMalus, 0, "");
    QCOMPARE(f().texte(C::MoyenneTrimestre1, 0), QStringLiteral("12,0"));
    QCOMPARE(f().texte(C::Dates, 110), QString());
    // A refused bonus takes its earlier value out of the average.
    m_c->tape(C::BonusMalus, 0, "1");
    f().donneFocus(C::BonusMalus, 0);
    // The refused "+9x" empties the box and also removes the bonus of 1 that was there before.
    f().saisit(C::BonusMalus, 0, "+9x");
    f().donneFocus(C::Dates, 0);
    QCOMPARE(f().texte(C::BonusMalus, 0), QString());
    QCOMPARE(f().texte(C::MoyenneTrimestre1, 0), QStringLiteral("12,0"));
}

void TestCalculsNotes::modeParTrimestre()
{
    // Term 1 is marked out of 10, which sets option1 to false before the class is saved at the
    // queued path.
    notes(1, {"6"}, "10");
    QVERIFY(!f().option1());
    const QString chemin = DossierClasses() + "/modes.not";
    boites().repond(chemin);
    QVERIFY(EnregistrerClasse());
    // Term 2: all on 20.
    boites().repond(QStringLiteral("2"));
    ChangementTrimestreMenu();
    QVERIFY(!f().option1()); // never filed: false until a mark derives it
    notes(1, {"12"});
    QVERIFY(f().option1());
    QVERIFY(EnregistrerClasse());
    boites().repond(QStringLiteral("1"));
    // Back in term 1, option1 is false again, as saved, and 6/10 still shows as 12,0.
    ChangementTrimestreMenu();
    QVERIFY(!f().option1());
    QCOMPARE(f().texte(C::MoyenneTrimestre1, 0), QStringLiteral("12,0"));
    boites().repond(QStringLiteral("2"));
    ChangementTrimestreMenu();
    QVERIFY(f().option1());
}

void TestCalculsNotes::enregistreeRouverte()
{
    f().saisit(C::NomEleve, 0, "A");
    // A varied sheet: an absence, an empty box, a second assignment out of 10, a bonus of -1 and a
    // rounding cell. RecalculeTout brings the rounding into the averages before they are saved.
    notes(1, {"12", "8,5", "15", "Abst(e)", "19"});
    notes(2, {"6", "7", "", "9"}, "10");
    m_c->tape(C::BonusMalus, 2, "-1");
    f().grille().arrondi(1, 1) = -1;
    f().notes().RecalculeTout();
    const QString chemin = DossierClasses() + "/rouverte.not";
    boites().repond(chemin);
    QVERIFY(EnregistrerClasse());
    QStringList avant;
    // Snapshots every box of the five computed controls, so the reopened sheet must match box by
    // box.
    for (C c : {C::MoyenneTrimestre1, C::MoyenneAnnuelle, C::BilanTrimestre, C::NombreDeMoyenne, C::Coefficients})
        for (int i = 0; i < FeuilleNotes::taille(c); ++i)
            avant << f().texte(c, i);
    QVERIFY(FermerClasse());
    boites().repond(chemin);
    // Scripts the choice of term 1 when the class is reopened.
    m_c->fenetres.trimestres = {1};
    QVERIFY(CommandeOuvrir());
    QStringList apres;
    for (C c : {C::MoyenneTrimestre1, C::MoyenneAnnuelle, C::BilanTrimestre, C::NombreDeMoyenne, C::Coefficients})
        for (int i = 0; i < FeuilleNotes::taille(c); ++i)
            apres << f().texte(c, i);
    QCOMPARE(apres, avant);
    // Opening a saved class must not mark it modified.
    QVERIFY(!FeuilleModifiee);
}

void TestCalculsNotes::lettreOuvreLaQuestion()
{
    // touche returns true when the key is refused.
    FeuilleNotes::Frappe b{Qt::Key_B, "B"};
    QVERIFY(f().touche(C::Notes, 7, b)); // capitals B to Y are refused
    FeuilleNotes::Frappe point{Qt::Key_Period, "."};
    QVERIFY(!f().touche(C::Notes, 7, point));
    // The period is accepted and rewritten as a comma in the keystroke itself.
    QCOMPARE(point.texte, QStringLiteral(","));
    FeuilleNotes::Frappe a{Qt::Key_A, "a"};
    QVERIFY(!f().touche(C::Notes, 7, a));

    // A key down, the text it leaves, the key up.
    auto tape = [this](int i, const char *texte) {
        FeuilleNotes::Frappe z{Qt::Key_Z, "z"};
        f().touche(C::Notes, i, z);
        f().saisit(C::Notes, i, QString::fromLatin1(texte));
        f().relache(C::Notes, i);
    };
    // The choice "Excus." is queued for the dialog that the typed letter opens. IndexNoteLettre
    // keeps box 7, and the choice goes into the box and its grid copy at row 8, column 5.
    m_c->boites.repond(QStringLiteral("Excus."));
    tape(7, "a");
    QCOMPARE(m_c->boites.nombre(DialoguesScriptes::Genre::PasNote), 1);
    QCOMPARE(f().notes().IndexNoteLettre, 7);
    QCOMPARE(f().texte(C::Notes, 7), QStringLiteral("Excus."));
    QCOMPARE(f().grille().texte(8, 5), QStringLiteral("Excus."));
    // Closed without a choice: the letters stay; the key that closed it comes up in the box and
    // opens nothing.
    tape(8, "zz");
    QCOMPARE(f().texte(C::Notes, 8), QStringLiteral("zz"));
    f().relache(C::Notes, 8);
    QCOMPARE(m_c->boites.nombre(DialoguesScriptes::Genre::PasNote), 2);
    // Accepted texts open nothing.
    for (const char *t : {"12,5", "Abst(e)", ",", ".", ""})
        tape(9, t);
    QCOMPARE(m_c->boites.nombre(DialoguesScriptes::Genre::PasNote), 2);
}

void TestCalculsNotes::deplacements_data()
{
    QTest::addColumn<int>("controle");
    QTest::addColumn<int>("depuis");
    QTest::addColumn<int>("cle");
    QTest::addColumn<bool>("auDebut");
    QTest::addColumn<bool>("aLaFin");
    QTest::addColumn<int>("versControle");
    QTest::addColumn<int>("vers");
    QTest::addColumn<QString>("curseur"); // where the box moved to gets its caret: "debut", "fin", or "" for where it was
    const int N = int(C::Notes), B = int(C::BonusMalus), A = int(C::Appreciations);
    const QString debut = QStringLiteral("debut"), fin = QStringLiteral("fin"), laisse;
    QTest::newRow("bas") << N << 7 << int(Qt::Key_Down) << true << true << N << 8 << debut;
    QTest::newRow("entrée dernière") << N << 499 << int(Qt::Key_Return) << true << true << N << 0 << laisse;
    QTest::newRow("bas 49") << N << 49 << int(Qt::Key_Down) << true << true << N << 50 << debut;
    QTest::newRow("haut") << N << 8 << int(Qt::Key_Up) << false << true << N << 7 << debut;
    QTest::newRow("haut 0") << N << 0 << int(Qt::Key_Up) << false << true << N << 0 << debut;
    QTest::newRow("droite au milieu") << N << 7 << int(Qt::Key_Right) << true << false << N << 7 << laisse;
    QTest::newRow("droite fin") << N << 7 << int(Qt::Key_Right) << false << true << N << 57 << debut;
    QTest::newRow("droite devoir 10") << N << 457 << int(Qt::Key_Right) << false << true << B << 7 << debut;
    QTest::newRow("gauche colonne 1") << N << 7 << int(Qt::Key_Left) << true << false << N << 7 << laisse;
    QTest::newRow("gauche début") << N << 57 << int(Qt::Key_Left) << true << false << N << 7 << fin;
    QTest::newRow("bonus bas") << B << 3 << int(Qt::Key_Return) << false << true << B << 4 << debut;
    QTest::newRow("bonus haut") << B << 3 << int(Qt::Key_Up) << false << true << B << 2 << debut;
    QTest::newRow("bonus haut 0") << B << 0 << int(Qt::Key_Up) << false << true << B << 0 << debut;
    QTest::newRow("bonus bas 49") << B << 49 << int(Qt::Key_Down) << true << true << A << 0 << laisse;
    QTest::newRow("bonus droite") << B << 3 << int(Qt::Key_Right) << false << true << A << 3 << laisse;
    QTest::newRow("bonus gauche") << B << 3 << int(Qt::Key_Left) << true << false << N << 453 << laisse;
}

// The focus is placed before the modified flag is reset and the spy is connected, so only the
// key's own effects are recorded.
void TestCalculsNotes::deplacements()
{
    // Up and Down move one row; Up on row 0 stays there, Return on 499 wraps to 0, and Down on 49
    // goes to 50. Right and Left move 50 boxes only when the caret is at the end or the start, and
    // Left puts the caret at the end. Assignment 10 leads right to the bonus, the bonus to
    // Appreciations, and the bonus back left to 453.
    QFETCH(int, controle);
    QFETCH(int, depuis);
    QFETCH(int, cle);
    QFETCH(bool, auDebut);
    QFETCH(bool, aLaFin);
    QFETCH(int, versControle);
    QFETCH(int, vers);
    QFETCH(QString, curseur);
    f().donneFocus(C(controle), depuis);
    FeuilleModifiee = false;
    QSignalSpy curseurs(&f(), &FeuilleNotes::curseurDemande);
    // The keystroke carries no text, only the key and where the caret sits.
    FeuilleNotes::Frappe frappe{cle, {}, auDebut, aLaFin};
    f().touche(C(controle), depuis, frappe);
    QCOMPARE(f().focus(), (FeuilleNotes::Position{C(versControle), vers}));
    // The caret is placed in the box the keys go to, whatever it was when that box was left.
    QStringList demandes;
    // Each curseurDemande signal carries the control, the index and whether the caret goes to the
    // end.
    for (const QList<QVariant> &d : curseurs)
        demandes << QStringLiteral("%1 %2 %3")
                        .arg(int(d[0].value<C>()))
                        .arg(d[1].toInt())
                        .arg(d[2].toBool() ? QStringLiteral("fin") : QStringLiteral("debut"));
    QCOMPARE(demandes, curseur.isEmpty() ? QStringList() : QStringList{QStringLiteral("%1 %2 %3").arg(versControle).arg(vers).arg(curseur)});
    // Moving through the boxes changes nothing to save.
    QVERIFY(!FeuilleModifiee);
}

// AideNote(index, help) returns an optional sentence. Box 451 on the placeholder row speaks of the
// whole column of assignment 10, and help off gives an empty string.
void TestCalculsNotes::aideSurLesNotes()
{
    const CalculsNotes &n = f().notes();
    f().saisit(C::NomEleve, 1, "Elève");
    QCOMPARE(*n.AideNote(451, true), QStringLiteral("Vous pouvez inscrire dans cette colonne les notes du dixième devoir"));
    QCOMPARE(*n.AideNote(1, false), QString());
    f().saisit(C::NomEleve, 0, "DUPONT");
    f().saisit(C::PrenomEleve, 0, "Jean");
    // A named row with no mark gets an invitation. After a mark it gets "mark/maximum", and after
    // "Abst(e)" it gets the absence sentence.
    QCOMPARE(*n.AideNote(0, true), QStringLiteral("Vous pouvez noter ici la note du premier devoir de DUPONT Jean"));
    notes(1, {"12,5"});
    QCOMPARE(*n.AideNote(0, true), QStringLiteral("DUPONT Jean a obtenu 12,5/20 au premier devoir"));
    m_c->tape(C::Notes, 1, "12");
    m_c->tape(C::Notes, 0, "Abst(e)");
    QCOMPARE(*n.AideNote(0, true), QStringLiteral("DUPONT Jean était absent(e) au premier devoir"));
    f().saisit(C::Notes, 50, "12");
    QVERIFY(!n.AideNote(50, true)); // no coefficient yet: the line keeps its sentence
    QVERIFY(!n.AideNote(1, true));  // a mark on an unnamed row
}

// AppelleFeuilleCoef(k) fills the coefficient dialog for assignment k. With no mark yet: 1,00, no
// maximum label, editing off, and both arrows on for k = 3.
void TestCalculsNotes::preparationCoefficient()
{
    CalculsNotes &n = f().notes();
    auto p = n.AppelleFeuilleCoef(3);
    QCOMPARE(p.titre, QStringLiteral("Coefficient du troisième devoir"));
    QCOMPARE(p.txtCoefficients, QStringLiteral("1,00"));
    QCOMPARE(n.CoefficientAffiche, 1.0f);
    QCOMPARE(p.lblDevoirSur, QString());
    QVERIFY(!p.modifierActif && p.precedentActif && p.suivantActif);
    // Assignment 2 out of 12,5 gives 12,5/20 = 0,625, shown as 0,63. IndexNoteMaximaleEditee holds
    // the zero-based assignment 1 and editing turns on.
    notes(2, {"6"}, "12,5");
    p = n.AppelleFeuilleCoef(2);
    QCOMPARE(p.lblDevoirSur, QStringLiteral("12,5"));
    QCOMPARE(p.txtCoefficients, QStringLiteral("0,63"));
    QCOMPARE(n.IndexNoteMaximaleEditee, 1);
    QVERIFY(p.modifierActif);
    // Assignment 10 has no next arrow and assignment 1 no previous arrow.
    QCOMPARE(n.AppelleFeuilleCoef(10).suivantActif, false);
    QCOMPARE(n.AppelleFeuilleCoef(1).precedentActif, false);
    QCOMPARE(NoteMaximaleDevoir[40], 20.0f);
}

// The queued answers go through three checks: 12 is below the existing 12,25 (call 1), 1000 is
// over 999 (call 3), and 12,5 is taken, giving coefficient 0,63 and NoteMaximaleRectifiee 1.
void TestCalculsNotes::rectifieNoteSur()
{
    notes(1, {"12,25"}, "20");
    boites().efface();
    boites().repond("12");
    boites().repond("1000");
    boites().repond("12,5");
    CalculsNotes &n = f().notes();
    QVERIFY(n.RectifieNoteSur(0));
    QCOMPARE(boites().appels()[0].titre, QStringLiteral("Quabrelis- Modification de la valeur sur laquelle le devoir est noté ! "));
    QCOMPARE(boites().appels()[1].titre, QStringLiteral("Quabrelis  - Vous ne pouvez pas noter ce devoir sur 12"));
    QCOMPARE(boites().appels()[1].texte,
             QStringLiteral("   Vous voulez noter ce devoir sur 12, mais il y a des notes supérieurs à cette valeur. \n12 n'est pas valide !"));
    QVERIFY(boites().appels()[3].texte.endsWith("supérieures à 999"));
    QCOMPARE(NoteMaximaleDevoir[0], 12.5f);
    QCOMPARE(f().texte(C::Coefficients, 1), QStringLiteral("0,63"));
    QCOMPARE(n.NoteMaximaleRectifiee, 1);
    // An empty answer followed by Non makes RectifieNoteSur return false and leaves the maximum at
    // 12,5.
    boites().repond("");
    boites().repond(Dialogues::Non);
    QVERIFY(!n.RectifieNoteSur(0));
    QCOMPARE(NoteMaximaleDevoir[0], 12.5f);
}

void TestCalculsNotes::arrondiDepuisFeuille()
{
    CalculsNotes &n = f().notes();
    // In term 1 the rounding of row 4 is prepared and EleveArrondi keeps 4.
    QVERIFY(n.PrepareArrondiEleve(1, 4));
    QCOMPARE(n.EleveArrondi, 4);
    boites().repond(QStringLiteral("2"));
    ChangementTrimestreMenu();
    boites().efface();
    // Once term 2 is shown, preparing a term-1 rounding is refused with a message asking for the
    // term-1 marks to be displayed.
    QVERIFY(!n.PrepareArrondiEleve(1, 4));
    QCOMPARE(boites().appels()[0].texte, QStringLiteral("les notes du premier trimestre doivent être affichées pour pouvoir en arrondir les moyennes"));
    QCOMPARE(boites().appels()[0].titre, QStringLiteral("Quabrelis- Arrondir une moyenne du premier trimestre"));
}

// Runs the slots with a QCoreApplication only; the dialogs are scripted, so nothing is shown.
QTEST_GUILESS_MAIN(TestCalculsNotes)
#include "tst_calculsnotes.moc"

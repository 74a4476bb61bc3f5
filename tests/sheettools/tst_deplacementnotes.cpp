/*
 * Drives DeplacementNotes, which moves one whole series of marks to a free column of a class sheet
 * opened without windows. Each test builds a fresh ClasseEnTest and a new class, then fills column
 * 3 through prepare() and checks the sheet's texts, its grid, the global NoteMaximaleDevoir array
 * and the FeuilleModifiee flag. A move needs a call to ChoisitSerie, then ChoisitPosition, then
 * Deplace. Series and positions are numbered from 0, so series 2 is column 3, while
 * FeuilleNotes::indexNote takes column numbers from 1.
 */
#include "../support/classeentest.h"
#include "sheet/calculsnotes.h"
#include "classe/fichierclasse.h"
#include "sheettools/deplacementnotes.h"

#include <QTest>

using namespace modQuabrelis3;
using C = FeuilleNotes::Controle;

// Moving a series of marks, on a class opened without windows.
class TestDeplacementNotes : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void libelles();
    void deplaceToutLaSerie();
    void positionsLibres();
    void sansPositionRienNEstEcrit();
    void toutesLesColonnesPleines();

private:
    // This is a shortcut to the sheet of the class under test.
    FeuilleNotes &f() { return m_c->feuille(); }
    // Series 3 on 10, coefficient 0,50, title "DS"; position 5 with a title and a maximum but no mark.
    void prepare();
    std::unique_ptr<ClasseEnTest> m_c;
};

void TestDeplacementNotes::init()
{
    m_c = std::make_unique<ClasseEnTest>();
    // Every test starts from a blank new class created through the same command the menu uses.
    QVERIFY(CommandeNouvelleClasse());
}

void TestDeplacementNotes::cleanup()
{
    m_c.reset();
}

void TestDeplacementNotes::prepare()
{
    for (int p = 0; p < 3; ++p) {
        f().fixeTexte(C::NomEleve, p, QStringLiteral("NOM%1").arg(p));
        f().fixeTexte(C::PrenomEleve, p, QStringLiteral("Prénom%1").arg(p));
    }
    // The queued answer "10" is given to the dialog that typing the first mark of column 3 may
    // open.
    m_c->boites.repond(QStringLiteral("10"));
    m_c->tape(C::Notes, FeuilleNotes::indexNote(3, 0), QStringLiteral("8"));
    m_c->tape(C::Notes, FeuilleNotes::indexNote(3, 1), QStringLiteral("4"));
    m_c->tape(C::Notes, FeuilleNotes::indexNote(3, 2), QStringLiteral("Abst(e)"));
    f().fixeTexte(C::Dates, 2, QStringLiteral("DS"));
    f().fixeTexte(C::Dates, 17, QStringLiteral("12/10"));
    f().fixeTexte(C::Dates, 4, QStringLiteral("Ancien"));
    f().fixeTexte(C::Dates, 19, QStringLiteral("1/9"));
    // NoteMaximaleDevoir is indexed from 0, so index 4 is column 5. This column gets a title, a
    // date and a maximum of 15 but no mark.
    NoteMaximaleDevoir[4] = 15.0f;
    QCOMPARE(f().texte(C::Coefficients, 3), QStringLiteral("0,50"));
    // The column average is 6,00 = (8 + 4) / 2, with the absence left out.
    QCOMPARE(f().texte(C::BilanTrimestre, 21), QStringLiteral("6,00 "));
    QCOMPARE(f().texte(C::NombreDeMoyenne, 6), QStringLiteral("1"));
    // The recorded dialog calls are cleared so that each test sees only the calls it causes.
    m_c->boites.efface();
}

void TestDeplacementNotes::libelles()
{
    QCOMPARE(DeplacementNotes::libelleSerie(0), QStringLiteral("1 ère série de notes"));
    QCOMPARE(DeplacementNotes::libelleSerie(1), QStringLiteral("2 ième série de notes"));
    QCOMPARE(DeplacementNotes::libelleSerie(9), QStringLiteral("10 ième série de notes"));
    QCOMPARE(DeplacementNotes::libellePosition(0), QStringLiteral("première position"));
    QCOMPARE(DeplacementNotes::libellePosition(4), QStringLiteral("cinquième position"));
    QCOMPARE(DeplacementNotes::libellePosition(9), QStringLiteral("dixième position"));
}

void TestDeplacementNotes::deplaceToutLaSerie()
{
    prepare();
    // The flag is cleared so that the move itself has to be the step that sets it.
    FeuilleModifiee = false;
    DeplacementNotes d(f());
    // Choosing series 2 highlights column index 2 and takes the source maximum from the same
    // index.
    d.ChoisitSerie(2);
    QCOMPARE(d.colonneEnEvidence(), 2);
    QCOMPARE(d.IndexNoteMaximaleSource, 2);
    // Moving stays disabled until a position is chosen.
    QVERIFY(!d.deplacerActif());
    // Position 4 is column 5, which is free because it has no mark even though it has a title and
    // a maximum.
    d.ChoisitPosition(4);
    QVERIFY(d.deplacerActif());
    QVERIFY(d.Deplace());

    // Everything in column 5.
    QCOMPARE(NoteMaximaleDevoir[4], 10.0f);
    QCOMPARE(f().texte(C::Coefficients, 5), QStringLiteral("0,50"));
    QCOMPARE(f().texte(C::Dates, 4), QStringLiteral("DS"));
    QCOMPARE(f().texte(C::Dates, 19), QStringLiteral("12/10"));
    QCOMPARE(f().texte(C::Notes, FeuilleNotes::indexNote(5, 0)), QStringLiteral("8,00  "));
    QCOMPARE(f().texte(C::Notes, FeuilleNotes::indexNote(5, 1)), QStringLiteral("4,00  "));
    QCOMPARE(f().texte(C::Notes, FeuilleNotes::indexNote(5, 2)), QStringLiteral("Abst(e)"));
    // BilanTrimestre 27 to 29 hold for column 5 what 21 to 23 held for column 3.
    QCOMPARE(f().texte(C::BilanTrimestre, 27), QStringLiteral("6,00 "));
    QCOMPARE(f().texte(C::BilanTrimestre, 28), QStringLiteral("8,00  "));
    QCOMPARE(f().texte(C::BilanTrimestre, 29), QStringLiteral("4,00  "));
    QCOMPARE(f().texte(C::NombreDeMoyenne, 8), QStringLiteral("1"));
    QCOMPARE(f().grille().texte(1, MSGrille::colonneNote(1, 5)), QStringLiteral("8,00  "));
    QCOMPARE(f().grille().texte(MSGrille::LigneMoyennesDevoirs, MSGrille::colonneNote(1, 5)), QStringLiteral("6,00 "));
    // Column 3 left as an empty assignment.
    QCOMPARE(NoteMaximaleDevoir[2], 0.0f);
    QCOMPARE(f().texte(C::Coefficients, 3), QStringLiteral("Coef.3"));
    QCOMPARE(f().texte(C::Dates, 2), QStringLiteral("Dev.3"));
    QCOMPARE(f().texte(C::Dates, 17), QString());
    // All 50 pupil rows of column 3 are empty, both in the sheet and in the grid.
    for (int p = 0; p < 50; ++p) {
        QCOMPARE(f().texte(C::Notes, FeuilleNotes::indexNote(3, p)), QString());
        QCOMPARE(f().grille().texte(p + 1, MSGrille::colonneNote(1, 3)), QString());
    }
    for (int j = 21; j <= 23; ++j)
        QCOMPARE(f().texte(C::BilanTrimestre, j), QString());
    QCOMPARE(f().texte(C::NombreDeMoyenne, 6), QStringLiteral("0"));
    QCOMPARE(f().grille().texte(MSGrille::LigneMoyennesDevoirs, MSGrille::colonneNote(1, 3)), QString());
    // The same marks keep the same weights: the averages do not move.
    QCOMPARE(f().texte(C::MoyenneTrimestre1, 0), QStringLiteral("16,0"));
    QVERIFY(FeuilleModifiee);
    // Series 3 now has no mark, so nothing is offered any more, just as for an empty series.
    QVERIFY(!d.deplacerActif());
    for (int g = 0; g < 10; ++g)
        QVERIFY(!d.positionActive(g));
    // The highlight stays on the source column after the move.
    QCOMPARE(d.colonneEnEvidence(), 2);

    // Saved and opened again: the same.
    const QString chemin = DossierClasses() + QStringLiteral("/5A");
    // The path is the answer to the save dialog.
    m_c->boites.repond(chemin);
    QVERIFY(EnregistrerClasse());
    QVERIFY(FermerClasse());
    // Zeroing the global array makes the checks after reopening prove that the maxima were read
    // back from the file.
    NoteMaximaleDevoir.fill(0.0f);
    m_c->boites.repond(chemin + QStringLiteral(".not"));
    // This is the term chosen when the class is opened.
    m_c->fenetres.trimestres = {1};
    QVERIFY(CommandeOuvrir());
    QCOMPARE(NoteMaximaleDevoir[4], 10.0f);
    QCOMPARE(NoteMaximaleDevoir[2], 0.0f);
    QCOMPARE(f().texte(C::Coefficients, 5), QStringLiteral("0,50"));
    QCOMPARE(f().texte(C::Coefficients, 3), QStringLiteral("Coef.3"));
    QCOMPARE(f().texte(C::Dates, 4), QStringLiteral("DS"));
    QCOMPARE(f().texte(C::Dates, 19), QStringLiteral("12/10"));
    QCOMPARE(f().texte(C::Dates, 2), QStringLiteral("Dev.3"));
    QCOMPARE(f().texte(C::Notes, FeuilleNotes::indexNote(5, 1)), QStringLiteral("4,00  "));
    QCOMPARE(f().texte(C::Notes, FeuilleNotes::indexNote(3, 1)), QString());
    QCOMPARE(f().texte(C::BilanTrimestre, 27), QStringLiteral("6,00 "));
    QCOMPARE(f().texte(C::BilanTrimestre, 21), QString());
    QCOMPARE(f().texte(C::NombreDeMoyenne, 8), QStringLiteral("1"));
    QCOMPARE(f().texte(C::NombreDeMoyenne, 6), QStringLiteral("0"));
}

void TestDeplacementNotes::positionsLibres()
{
    prepare();
    // A column holding only an absence, or only zeros, is no free position.
    m_c->tape(C::Notes, FeuilleNotes::indexNote(6, 0), QStringLiteral("Abst(e)"));
    m_c->boites.repond(QStringLiteral("20"));
    m_c->tape(C::Notes, FeuilleNotes::indexNote(7, 1), QStringLiteral("0"));
    QCOMPARE(f().texte(C::BilanTrimestre, 30), QString());
    DeplacementNotes d(f());
    d.ChoisitSerie(2);
    for (int g = 0; g < 10; ++g)
        QCOMPARE(d.positionActive(g), g != 2 && g != 5 && g != 6);
    d.ChoisitPosition(5);
    QVERIFY(!d.deplacerActif());
    // Deplace refuses and writes nothing when the chosen position is not free.
    QVERIFY(!d.Deplace());
    QCOMPARE(f().texte(C::Notes, FeuilleNotes::indexNote(6, 0)), QStringLiteral("Abst(e)"));

    // A series without any mark offers nothing.
    DeplacementNotes vide(f());
    // Series 8 is column 9, which has no mark at all.
    vide.ChoisitSerie(8);
    for (int g = 0; g < 10; ++g)
        QVERIFY(!vide.positionActive(g));
    // A series of absences alone is a series all the same.
    DeplacementNotes absences(f());
    // Series 5 is column 6, which holds only the absence typed above.
    absences.ChoisitSerie(5);
    QVERIFY(absences.positionActive(0));
    // Position 2 is column 3, which holds marks.
    QVERIFY(!absences.positionActive(2));
}

void TestDeplacementNotes::sansPositionRienNEstEcrit()
{
    prepare();
    FeuilleModifiee = false;
    DeplacementNotes d(f());
    d.ChoisitSerie(2);
    d.ChoisitPosition(4);
    // Then a series without marks: nothing is offered any more, so nothing moves.
    d.ChoisitSerie(8);
    QVERIFY(!d.deplacerActif());
    QVERIFY(!d.Deplace());
    QCOMPARE(f().texte(C::Notes, FeuilleNotes::indexNote(3, 0)), QStringLiteral("8,00  "));
    QCOMPARE(f().texte(C::Dates, 4), QStringLiteral("Ancien"));
    // Column 9 keeps its default title.
    QCOMPARE(f().texte(C::Dates, 8), QStringLiteral("Dev. 9"));
    QCOMPARE(NoteMaximaleDevoir[4], 15.0f);
    QVERIFY(!FeuilleModifiee);
    d.Ferme();
    // Ferme clears the highlight, which is shown as -1.
    QCOMPARE(d.colonneEnEvidence(), -1);
}

void TestDeplacementNotes::toutesLesColonnesPleines()
{
    // Every column from 1 to 10 gets a mark with a maximum of 20.
    for (int k = 1; k <= 10; ++k) {
        m_c->boites.repond(QStringLiteral("20"));
        m_c->tape(C::Notes, FeuilleNotes::indexNote(k, 0), QStringLiteral("12"));
    }
    DeplacementNotes d(f());
    for (int s = 0; s < 10; ++s) {
        d.ChoisitSerie(s);
        for (int g = 0; g < 10; ++g)
            QVERIFY(!d.positionActive(g));
    }
}

QTEST_GUILESS_MAIN(TestDeplacementNotes)
#include "tst_deplacementnotes.moc"

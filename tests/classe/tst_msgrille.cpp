/*
 * Tests MSGrille's column arithmetic, its header row and its row operations. The anonymous helpers
 * tag every cell of a pupil's row as "name:column", so a move that mixes cells of two rows, or
 * leaves a row part-filled, fails ligneDe. Row 0 holds the headers, pupils start at row 1, and
 * MSGrille::LigneEchange is a spare row used for swaps.
 */
#include "classe/msgrille.h"

#include <QTest>

namespace {
// Every cell of a pupil's row names its pupil, so a move that splits a row shows.
void remplitEleve(MSGrille &g, int ligne, const QString &qui)
{
    for (int c = 0; c < MSGrille::NombreColonnes; ++c)
        g.fixeTexte(ligne, c, qui + u':' + QString::number(c));
}

// Returns true only when every column holds the expected tag, so an empty or partly copied row
// returns false.
bool ligneDe(const MSGrille &g, int ligne, const QString &qui)
{
    for (int c = 0; c < MSGrille::NombreColonnes; ++c)
        if (g.texte(ligne, c) != qui + u':' + QString::number(c))
            return false;
    return true;
}
} // namespace

class TestMSGrille : public QObject
{
    Q_OBJECT
private slots:
    void colonnesNommees();
    void entetes_data();
    void entetes();
    void operationsSurLignes();
};

void TestMSGrille::colonnesNommees()
{
    // Assignment 3 of sheet row 7 in term 2: row 8, column 19.
    QCOMPARE(MSGrille::ligneEleve(7), 8);
    // The expected values follow 5 + 12 × (term − 1) + (assignment − 1): (2,3) gives 5 + 12 + 2 =
    // 19 and (3,10) gives 5 + 24 + 9 = 38. The bonus/malus and comment columns come right after
    // the ten assignments of their term.
    QCOMPARE(MSGrille::colonneNote(2, 3), 19);
    QCOMPARE(MSGrille::colonneNote(3, 10), 38);
    QCOMPARE(MSGrille::colonneNote(1, 1), 5);
    QCOMPARE(MSGrille::colonneBonusMalus(3), 39);
    QCOMPARE(MSGrille::colonneAppreciation(2), 28);
    QCOMPARE(MSGrille::colonneMoyenneTrimestre(1), 2);
    // Identity columns start at 41, "Date de naissance" in the header data, so index 19 lands on
    // 60.
    QCOMPARE(MSGrille::colonneIdentite(19), 60);
}

void TestMSGrille::entetes_data()
{
    QTest::addColumn<int>("colonne");
    QTest::addColumn<QString>("entete");
    // The name headers keep their leading spaces, so the comparison is exact.
    QTest::newRow("0") << 0 << "      NOM";
    QTest::newRow("1") << 1 << "    PRENOM";
    QTest::newRow("4") << 4 << "Trim.3";
    QTest::newRow("5") << 5 << "D.1 Trim.1";
    QTest::newRow("14") << 14 << "D.10 Trim.1";
    QTest::newRow("15") << 15 << "B/M Trim.1";
    QTest::newRow("28") << 28 << "App Trim.2";
    QTest::newRow("38") << 38 << "D.10 Trim.3";
    QTest::newRow("41") << 41 << "Date de naissance";
    QTest::newRow("50") << 50 << "Prénom R.L.";
    QTest::newRow("55") << 55 << "C.P. du R.L.";
    QTest::newRow("60") << 60 << "Divers";
}

void TestMSGrille::entetes()
{
    QFETCH(int, colonne);
    QFETCH(QString, entete);
    MSGrille g;
    g.ecritEntetes();
    QCOMPARE(g.texte(0, colonne), entete);
    // vide clears the header row as well, which then reads as an empty QString.
    g.vide();
    QCOMPARE(g.texte(0, colonne), QString());
}

void TestMSGrille::operationsSurLignes()
{
    MSGrille g;
    for (int p = 1; p <= 5; ++p)
        remplitEleve(g, p, QString(QChar(u'A' + p - 1)));

    // Moving row 1 to row 4 shifts rows 2 to 4 up by one, so A ends after D rather than swapping
    // places with it.
    g.deplaceLigne(1, 4); // A goes after D: B C D A E
    QVERIFY(ligneDe(g, 1, "B") && ligneDe(g, 2, "C") && ligneDe(g, 3, "D") && ligneDe(g, 4, "A") && ligneDe(g, 5, "E"));
    // Moving upward shifts rows 1 to 4 down by one.
    g.deplaceLigne(5, 1); // E to the top: E B C D A
    QVERIFY(ligneDe(g, 1, "E") && ligneDe(g, 2, "B") && ligneDe(g, 5, "A"));

    // The spare row was empty, so the swap leaves row 1 empty.
    g.echangeLignes(1, MSGrille::LigneEchange);
    QVERIFY(ligneDe(g, MSGrille::LigneEchange, "E") && g.ligneVide(1));
    // Copying leaves the source intact, so both rows then hold E.
    g.copieLigne(MSGrille::LigneEchange, 1);
    QVERIFY(ligneDe(g, 1, "E") && ligneDe(g, MSGrille::LigneEchange, "E"));

    g.videLigne(MSGrille::LigneEchange);
    QVERIFY(g.ligneVide(MSGrille::LigneEchange));
    QVERIFY(ligneDe(g, 1, "E"));
    // ligne returns a whole row that fixeLigne can write elsewhere, here row 50, far below the
    // filled rows.
    MSGrille::Ligne l = g.ligne(2);
    g.fixeLigne(50, l);
    QVERIFY(ligneDe(g, 50, "B"));
}

QTEST_GUILESS_MAIN(TestMSGrille)
#include "tst_msgrille.moc"

/*
 * Tests ObjetCaracteres. MiseEnFormePrenom and MiseEnFormeNom rewrite a first name or a last name
 * in place and copy the result into their second argument, and compareCles orders sort keys. Case
 * changes are held to characters whose other case also exists in the Windows-1252 code page.
 */
#include "common/objetcaracteres.h"

#include <QTest>

using namespace ObjetCaracteres;

class TestObjetCaracteres : public QObject
{
    Q_OBJECT
private slots:
    void normalisation_data();
    void normalisation();
    void ordreDesCles_data();
    void ordreDesCles();
};

void TestObjetCaracteres::normalisation_data()
{
    QTest::addColumn<bool>("prenom");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("attendu");
    // Leading blanks go, and a letter after a blank, a hyphen or a dot gets a capital, but not one
    // after an apostrophe ("D'artagnan").
    QTest::newRow("blancs en tete, trait d'union") << true << "  jean-pierre" << "Jean-Pierre";
    QTest::newRow("capitales") << true << "MARIE-CLAIRE" << "Marie-Claire";
    // "et" and "ou" between two words stay in lower case, even when typed in capitals. At the very
    // end, "et" is capitalised like any word.
    QTest::newRow("et") << true << "jean et marie" << "Jean et Marie";
    QTest::newRow("ou") << true << "paul ou pierre" << "Paul ou Pierre";
    QTest::newRow("ET tape en capitales") << true << "JEAN ET MARIE" << "Jean et Marie";
    QTest::newRow("initiales") << true << "j.-p." << "J.-P.";
    QTest::newRow("apostrophe") << true << "d'artagnan" << "D'artagnan";
    // Only the letters after the first four hyphens are raised. The "f" after the fifth stays
    // small.
    QTest::newRow("quatre traits seulement") << true << "a-b-c-d-e-f" << "A-B-C-D-E-f";
    QTest::newRow("et en fin") << true << "jean et" << "Jean Et";
    QTest::newRow("accent") << true << "élodie" << "Élodie";
    // A trailing blank is kept, while a text of blanks only becomes empty.
    QTest::newRow("blanc final garde") << true << "anne " << "Anne ";
    QTest::newRow("vide") << true << "" << "";
    QTest::newRow("blancs seuls") << true << "   " << "";
    // Case changes within the class file's code page, one character at a time.
    QTest::newRow("ß reste") << true << "ßa" << "ßa";
    QTest::newRow("ÿ devient Ÿ") << true << "ÿves" << "Ÿves";
    QTest::newRow("Œ devient œ") << true << "ŒDIPE" << "Œdipe";
    QTest::newRow("œ en initiale") << true << "œdipe" << "Œdipe";
    // Last names are put fully in capitals. Leading blanks go and the trailing one stays.
    QTest::newRow("blancs en tete gardent le final") << false << "  de la Tour " << "DE LA TOUR ";
    QTest::newRow("nom vide") << false << "" << "";
    QTest::newRow("accents") << false << "lefèvre-œuvray" << "LEFÈVRE-ŒUVRAY";
    QTest::newRow("ÿ") << false << "hÿ" << "HŸ";
    QTest::newRow("nom: ß reste") << false << "strauß" << "STRAUß";
    // The capital of µ is Greek Μ, which the code page lacks, so µ stays as it is.
    QTest::newRow("µ sans capitale stockable") << false << "µa" << "µA";
}

void TestObjetCaracteres::normalisation()
{
    QFETCH(bool, prenom);
    QFETCH(QString, tape);
    QFETCH(QString, attendu);
    // Preset to a non-empty value, so an empty input must still overwrite it.
    QString resultat = QStringLiteral("ancien");
    if (prenom)
        MiseEnFormePrenom(tape, resultat);
    else
        MiseEnFormeNom(tape, resultat);
    QCOMPARE(tape, attendu);
    QCOMPARE(resultat, attendu);
}

void TestObjetCaracteres::ordreDesCles_data()
{
    QTest::addColumn<QString>("avant");
    QTest::addColumn<QString>("apres");
    // Keys compare character by character: "E" < "M" puts DUPONTEL first, and a prefix comes
    // before the longer key.
    QTest::newRow("DUPONTEL avant DUPONT") << "DUPONTELAnne" << "DUPONTMarie";
    // É comes after Z and capitals come before small letters, as in byte order.
    QTest::newRow("É apres Z") << "ZOLAEmile" << "ÉMILEJean";
    QTest::newRow("capitale avant minuscule") << "Zz" << "aa";
    QTest::newRow("debut d'une plus longue") << "MARTIN" << "MARTINLuc";
    QTest::newRow("blanc avant lettre") << " ZOLA" << "ARNAUD";
    // In Windows-1252, Š (0x8A), Œ (0x8C) and Ÿ (0x9F) come before É (0xC9), whereas in Unicode
    // they come after it (U+0152, U+0160, U+0178 against U+00C9). These cases show the code page
    // order is the one used.
    QTest::newRow("Œ avant É") << "ŒDIPEJean" << "ÉMILEJean";
    QTest::newRow("Š avant É") << "ŠKODAJean" << "ÉMILEJean";
    QTest::newRow("Ÿ avant É") << "ŸVESJean" << "ÉMILEJean";
}

void TestObjetCaracteres::ordreDesCles()
{
    QFETCH(QString, avant);
    QFETCH(QString, apres);
    // Both directions and equality are checked, so the order must be antisymmetric and reflexive.
    QVERIFY(compareCles(avant, apres) < 0);
    QVERIFY(compareCles(apres, avant) > 0);
    QCOMPARE(compareCles(avant, avant), 0);
}

QTEST_APPLESS_MAIN(TestObjetCaracteres)
#include "tst_objetcaracteres.moc"

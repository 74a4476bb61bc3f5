/*
 * Tests Nombres, the helpers for numbers written with a decimal comma. estNumerique and valeur
 * parse a whole text, valeurEnTete reads the number at its start, formate applies a digit pattern,
 * arrondi rounds to n decimals and texteCourt gives the shortest text. initTestCase switches both
 * the C library and Qt to French first, so every later case runs where the locale's own parsing
 * and printing would differ.
 */
#include "common/nombres.h"

#include <QLocale>
#include <QTest>
#include <clocale>
#include <cstring>

class TestNombres : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void numerique_data();
    void numerique();
    void valeurEnTete_data();
    void valeurEnTete();
    void motifs_data();
    void motifs();
    void motifsSimplePrecision();
    void arrondi_data();
    void arrondi();
    void texteCourt_data();
    void texteCourt();
};

// Every case below runs with a French C library and Qt locale, where strtod and printf
// would read and write "8,5" their own way: the comma must hold whatever the locale.
void TestNombres::initTestCase()
{
    // setlocale returns null when the locale is missing, and the message says so.
    QVERIFY2(std::setlocale(LC_ALL, "fr_FR.UTF-8"), "the fr_FR.UTF-8 locale is not installed");
    // This checks that the C library really uses a comma, so the later cases test the locale
    // rather than pass by chance.
    QCOMPARE(std::strcmp(std::localeconv()->decimal_point, ","), 0);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

void TestNombres::numerique_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("numerique");
    QTest::addColumn<double>("valeur");
    // The comma is optional and may have no digits on one side, and a sign and surrounding blanks
    // are allowed.
    QTest::newRow("entier") << "12" << true << 12.0;
    QTest::newRow("virgule finale") << "12," << true << 12.0;
    QTest::newRow("virgule initiale") << ",5" << true << 0.5;
    QTest::newRow("blancs autour") << "  8,00  " << true << 8.0;
    QTest::newRow("négatif") << "-1,5" << true << -1.5;
    QTest::newRow("plus") << "+2" << true << 2.0;
    // A lone comma or sign has no digit and is not a number.
    QTest::newRow("virgule seule") << "," << false << 0.0;
    QTest::newRow("moins seul") << "-" << false << 0.0;
    QTest::newRow("vide") << "" << false << 0.0;
    QTest::newRow("blancs") << "   " << false << 0.0;
    // Marks written in place of a grade are not numbers.
    QTest::newRow("Abst(e)") << "Abst(e)" << false << 0.0;
    QTest::newRow("Excus.") << "Excus." << false << 0.0;
    QTest::newRow("D.N.R.") << "D.N.R." << false << 0.0;
    QTest::newRow("Abs") << "Abs" << false << 0.0;
    // A decimal point, a second comma or an inner blank makes the whole text non-numeric.
    QTest::newRow("point décimal") << "12.5" << false << 0.0;
    QTest::newRow("deux virgules") << "1,2,3" << false << 0.0;
    QTest::newRow("blanc intérieur") << "1 2" << false << 0.0;
}

void TestNombres::numerique()
{
    QFETCH(QString, texte);
    QFETCH(bool, numerique);
    QFETCH(double, valeur);
    QCOMPARE(Nombres::estNumerique(texte), numerique);
    if (numerique)
        QCOMPARE(*Nombres::valeur(texte), valeur);
}

void TestNombres::valeurEnTete_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<double>("valeur");
    // Reading stops at the comma, so "999,5" gives 999. A point is taken, so "999.9" gives 999.9.
    // Blanks are skipped even inside, so " 1 000 " gives 1000. With no leading digits the result
    // is 0.
    QTest::newRow("999,5") << "999,5" << 999.0;
    QTest::newRow("12,5") << "12,5" << 12.0;
    QTest::newRow("1000") << "1000" << 1000.0;
    QTest::newRow("point") << "999.9" << 999.9;
    QTest::newRow("blancs ignorés") << " 1 000 " << 1000.0;
    QTest::newRow("lettres") << "Abs" << 0.0;
    QTest::newRow("vide") << "" << 0.0;
    QTest::newRow("chiffres puis lettres") << "15abc" << 15.0;
    QTest::newRow("négatif") << "-3" << -3.0;
}

void TestNombres::valeurEnTete()
{
    QFETCH(QString, texte);
    QFETCH(double, valeur);
    QCOMPARE(Nombres::valeurEnTete(texte), valeur);
}

void TestNombres::motifs_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("motif");
    QTest::addColumn<QString>("attendu");
    // "0" forces a digit and "#" shows one only when needed, so 0.5 gives "0,50" under "#0.#0" but
    // ",50" under "##.#0".
    QTest::newRow("8 #0.#0") << 8.0 << "#0.#0" << "8,00";
    QTest::newRow("15 ##.#0") << 15.0 << "##.#0" << "15,00";
    QTest::newRow("11,666 ##.#0") << 35.0 / 3 << "##.#0" << "11,67";
    QTest::newRow("0,5 #0.#0") << 0.5 << "#0.#0" << "0,50";
    QTest::newRow("0,5 ##.#0") << 0.5 << "##.#0" << ",50";
    // Rounding carries into the integer part, which grows past the pattern's width: 9.996 gives
    // "10,00" and 99.999 gives "100,00".
    QTest::newRow("9,996 #0.#0") << 9.996 << "#0.#0" << "10,00";
    // Halves round up, away from zero: 12.25 gives "12,3", 0.25 gives "0,3" and -1.25 gives
    // "-1,3". The double 12.35 is 12.3499999…, yet it still gives "12,4".
    QTest::newRow("12,25 ##.0") << 12.25 << "##.0" << "12,3";
    QTest::newRow("12,35 ##.0") << 12.35 << "##.0" << "12,4";
    QTest::newRow("9,94 #0.0") << 9.94 << "#0.0" << "9,9";
    QTest::newRow("0,25 #0.0") << 0.25 << "#0.0" << "0,3";
    QTest::newRow("0 #0.0") << 0.0 << "#0.0" << "0,0";
    QTest::newRow("-1,25 #0.0") << -1.25 << "#0.0" << "-1,3";
    QTest::newRow("1,5 0.00") << 1.5 << "0.00" << "1,50";
    QTest::newRow("0,125 0.00") << 0.125 << "0.00" << "0,13";
    // Optional decimals are dropped when they are zero: 12 gives "12", while 12.5 keeps "12,5".
    QTest::newRow("12,5 ##0.##") << 12.5 << "##0.##" << "12,5";
    QTest::newRow("12 ##0.##") << 12.0 << "##0.##" << "12";
    QTest::newRow("0,25 ##0.##") << 0.25 << "##0.##" << "0,25";
    QTest::newRow("99,999 ##.#0") << 99.999 << "##.#0" << "100,00";
}

void TestNombres::motifs()
{
    QFETCH(double, x);
    QFETCH(QString, motif);
    QFETCH(QString, attendu);
    // The pattern is passed as a Latin-1 C string.
    QCOMPARE(Nombres::formate(x, motif.toLatin1().constData()), attendu);
}

void TestNombres::motifsSimplePrecision()
{
    // 9,95 in single precision is 9,9499998...: its 7-digit form is 9,950000, which rounds up.
    QCOMPARE(Nombres::formate(9.95f, "##.0"), QStringLiteral("10,0"));
    QCOMPARE(Nombres::formate(12.45f, "##.0"), QStringLiteral("12,5"));
    // The same value in double precision carries its binary error into 15 digits.
    QCOMPARE(Nombres::formate(double(9.95f), "##.0"), QStringLiteral("9,9"));
    // The float 11.666667f rounds like the double 35/3, to "11,67".
    QCOMPARE(Nombres::formate(11.666667f, "##.#0"), QStringLiteral("11,67"));
}

void TestNombres::arrondi_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("attendu");
    // Halves go to the even digit: 0.125 gives 0.12, 0.375 gives 0.38, 2.5 gives 2, 3.5 gives 4
    // and -2.5 gives -2. formate, in contrast, rounds halves away from zero.
    QTest::newRow("0,125") << 0.125 << 2 << 0.12;
    QTest::newRow("0,375") << 0.375 << 2 << 0.38;
    QTest::newRow("2,5") << 2.5 << 0 << 2.0;
    QTest::newRow("3,5") << 3.5 << 0 << 4.0;
    QTest::newRow("0,5") << 0.5 << 0 << 0.0;
    QTest::newRow("-2,5") << -2.5 << 0 << -2.0;
    QTest::newRow("6,25") << 6.25 << 1 << 6.2;
    // Even if 1.005 is treated as a decimal half, the even neighbour is 1.00, so the result is
    // 1.0.
    QTest::newRow("1,005") << 1.005 << 2 << 1.0; // an exact decimal half
    QTest::newRow("0,126") << 0.126 << 2 << 0.13;
    QTest::newRow("49,2") << 49.2 << 0 << 49.0;
}

void TestNombres::arrondi()
{
    QFETCH(double, x);
    QFETCH(int, n);
    QFETCH(double, attendu);
    QCOMPARE(Nombres::arrondi(x, n), attendu);
}

void TestNombres::texteCourt_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("attendu");
    // No trailing zeros and no decimal part for whole numbers. The binary error of 0.1 + 0.2
    // (0.30000000000000004) is not shown.
    QTest::newRow("12,5") << 12.5 << "12,5";
    QTest::newRow("20") << 20.0 << "20";
    QTest::newRow("0,25") << 0.25 << "0,25";
    QTest::newRow("0,1+0,2") << 0.1 + 0.2 << "0,3";
    QTest::newRow("-0,75") << -0.75 << "-0,75";
    QTest::newRow("1000") << 1000.0 << "1000";
    QTest::newRow("0") << 0.0 << "0";
}

void TestNombres::texteCourt()
{
    QFETCH(double, x);
    QFETCH(QString, attendu);
    QCOMPARE(Nombres::texteCourt(x), attendu);
    // The float overload must give the same text, although float(0.1 + 0.2) differs from the
    // double.
    QCOMPARE(Nombres::texteCourt(float(x)), attendu);
}

QTEST_GUILESS_MAIN(TestNombres)
#include "tst_nombres.moc"

/*
 * Tests the printed report. coupeLigne2 picks where the opinion's second line is cut, avisImprime
 * folds the four opinion lines into three printed lines, celluleImprimee decides whether a table
 * cell prints, and ImprimeBilan lays out a one-page landscape Document from a ContenuBilanImprime.
 * The fixture contenu fills every header with its default and every counting row with "0", leaving
 * rows 0 to 2 empty. Texts are then found by their exact position through texteEn. Cells print at
 * x = 3720 + 510 × series, and header k at x = 3200 + 510 × k on y 620.
 */
#include "reports/imprimebilan.h"
#include "printing/mesuretexte.h"

#include <QTest>

using namespace Bilans;
using namespace Impression;

namespace {

// A line 2 of n characters, 'x' everywhere but blanks at the given positions (from 1).
QString ligneAvec(int n, std::initializer_list<int> blancs)
{
    // Blank positions count from 1, hence b - 1; each must lie within 1..n.
    QString l(n, u'x');
    for (int b : blancs)
        l[b - 1] = u' ';
    return l;
}

ContenuBilanImprime contenu(int trimestre)
{
    // Rows 0 to 2 (average, best, worst) stay empty so the page test can show that empty cells
    // don't print.
    ContenuBilanImprime c;
    c.trimestre = trimestre;
    c.nomClasse = QStringLiteral("4B");
    c.anneeScolaire = QStringLiteral(" 2026/2027");
    // A fixed date keeps the printed date line predictable.
    c.date = QDate(2026, 12, 14);
    for (int s = 0; s < NombreSeries; ++s) {
        // Header label k + 1 belongs to series k.
        c.table.LblBilanComplet[size_t(1 + s)] = enteteParDefaut(s);
        for (int r = 3; r < NombreLignes; ++r)
            c.table.LblBilanComplet[size_t(cellule(s, r))] = QStringLiteral("0");
    }
    return c;
}

const Texte *texteEn(const Page &p, double x, double y)
{
    // A thin wrapper over Impression::texteA; it returns null when no text sits exactly at that
    // point.
    return texteA(p, x, y);
}

} // namespace

class TestImprimeBilan : public QObject
{
    Q_OBJECT
private slots:
    void coupe_data();
    void coupe();
    void avis_data();
    void avis();
    void cellules_data();
    void cellules();
    void page();
    void textesALeurPlace_data();
    void textesALeurPlace();
    void sansTrimestre();
};

void TestImprimeBilan::coupe_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<int>("n");
    // Together the rows show the rule. Lines shorter than 69 characters give 69. Otherwise the
    // first blank in positions 70 to 74 wins (72, then 71). Failing that, the last blank at or
    // before 69 wins (60, 50, or 69 itself), and a line without blanks gives 69.
    QTest::newRow("courte") << ligneAvec(40, {5}) << 69;
    QTest::newRow("92, blancs en 65 et 72") << ligneAvec(92, {65, 72}) << 72;
    QTest::newRow("90, blancs en 60 et 80") << ligneAvec(90, {60, 80}) << 60;
    QTest::newRow("premier de 70 à 74") << ligneAvec(90, {71, 73}) << 71;
    QTest::newRow("69 exactement, blanc en 69") << ligneAvec(69, {12, 69}) << 69;
    QTest::newRow("69 exactement, blanc en 50") << ligneAvec(69, {50}) << 50;
    QTest::newRow("sans blanc") << ligneAvec(100, {}) << 69;
}

void TestImprimeBilan::coupe()
{
    QFETCH(QString, ligne);
    QFETCH(int, n);
    QCOMPARE(coupeLigne2(ligne), n);
}

void TestImprimeBilan::avis_data()
{
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<bool>("imprime");
    QTest::addColumn<QStringList>("attendu");
    const QString l92 = ligneAvec(92, {65, 72});
    // All empty lines give nothing to print.
    QTest::newRow("vide") << QStringList{"", "", "", ""} << false << QStringList{"", "", ""};
    QTest::newRow("ligne 2 de 40") << QStringList{"Bonne classe", ligneAvec(40, {3}), "", ""} << true
                                   << QStringList{"Bonne classe " + ligneAvec(40, {3}), " ", ""};
    QTest::newRow("ligne 2 de 92") << QStringList{"Un", l92, "trois", "quatre"} << true
                                   << QStringList{"Un " + l92.left(72), l92.mid(72) + " trois", "quatre"};
    QTest::newRow("ligne 4 seule") << QStringList{"", "", "", "fin"} << true << QStringList{" ", " ", "fin"};
}

void TestImprimeBilan::avis()
{
    QFETCH(QStringList, lignes);
    QFETCH(bool, imprime);
    QFETCH(QStringList, attendu);
    const AvisImprime a = avisImprime({lignes[0], lignes[1], lignes[2], lignes[3]});
    QCOMPARE(a.imprime, imprime);
    QCOMPARE(a.ligne14300, attendu[0]);
    QCOMPARE(a.ligne14650, attendu[1]);
    QCOMPARE(a.ligne15000, attendu[2]);
    if (lignes[1].size() == 92)
        QCOMPARE(a.ligne14300.size(), 3 + 72);
}

void TestImprimeBilan::cellules_data()
{
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("imprimee");
    // Averages print even at "0,00  " with trailing blanks, but not when empty. A count of "0" is
    // skipped and "3" prints, a percentage prints while a "0" in row 21 does not, and text such as
    // "Abs" in row 15 does not print.
    QTest::newRow("moyenne") << 0 << "12,50" << true;
    QTest::newRow("moyenne de 0,00") << 0 << "0,00  " << true;
    QTest::newRow("pire de 0,50") << 2 << "0,50  " << true;
    QTest::newRow("moyenne vide") << 0 << "" << false;
    QTest::newRow("compte 0") << 3 << "0" << false;
    QTest::newRow("compte 3") << 9 << "3" << true;
    QTest::newRow("pourcentage") << 6 << " 5,00%" << true;
    QTest::newRow("pourcentage 0") << 21 << "0" << false;
    QTest::newRow("texte") << 15 << "Abs" << false;
}

void TestImprimeBilan::cellules()
{
    QFETCH(int, ligne);
    QFETCH(QString, texte);
    QFETCH(bool, imprimee);
    QCOMPARE(celluleImprimee(ligne, texte), imprimee);
}

void TestImprimeBilan::page()
{
    // Term 2 is chosen, so the title names the second term and only the "Trim. 2" header and
    // series 2 cells print bold.
    ContenuBilanImprime c = contenu(2);
    c.table.LblBilanComplet[size_t(cellule(2, 0))] = QStringLiteral("0,00  ");
    c.table.LblBilanComplet[size_t(cellule(2, 1))] = QStringLiteral("14,50");
    c.table.LblBilanComplet[size_t(cellule(2, 3))] = QStringLiteral("3");
    c.table.LblBilanComplet[size_t(cellule(2, 6))] = QStringLiteral(" 5,00%");
    c.table.LblBilanComplet[size_t(cellule(5, 20))] = QStringLiteral("2");
    // A header padded with blanks prints trimmed, as "Contrôle".
    c.table.LblBilanComplet[size_t(6)] = QStringLiteral("  Contrôle ");
    c.avis = {QStringLiteral("Classe"), ligneAvec(92, {65, 72}), QString(), QString()};
    const Document d = ImprimeBilan(c);
    QCOMPARE(d.pages.size(), 1);
    const Page &p = d.pages[0];
    QCOMPARE(p.orientation, Orientation::Paysage);
    // The page measures 11000 by 16200 in landscape.
    QCOMPARE(p.largeur, 11000.0);
    QCOMPARE(p.hauteur, 16200.0);

    const Texte *titre = texteEn(p, 1700, 100);
    QVERIFY(titre);
    QCOMPARE(titre->texte, QStringLiteral("4B  - Bilan du deuxième trimestre  2026/2027"));
    QVERIFY(titre->police.gras);
    QCOMPARE(titre->police.taille, 10.0);
    const Texte *date = texteEn(p, 9850, 350);
    QCOMPARE(date->texte, QStringLiteral("Quabrelis le 14/12/2026"));
    QVERIFY(date->police.italique && !date->police.gras);
    QCOMPARE(date->police.taille, 6.0);

    // 4 frame lines, 34 rules and 14 columns of 7 segments.
    QCOMPARE(lignes(p).size(), 4 + 34 + 14 * 7);

    QCOMPARE(texteEn(p, 420, 1020)->texte, QStringLiteral("Les moyennes"));
    QCOMPARE(texteEn(p, 420, 13820)->texte, QStringLiteral("Pourcentage de notes supérieures à 15"));
    QCOMPARE(texteEn(p, 420, 6220)->texte, QStringLiteral("Nombre  de notes comprises entre 8 et 12(exclu)"));
    // This row title prints at 9 points.
    QCOMPARE(texteEn(p, 420, 9020)->police.taille, 9.0);

    const Texte *trim2 = texteEn(p, 3200 + 510 * 3, 620);
    QCOMPARE(trim2->texte, QStringLiteral("Trim. 2"));
    QVERIFY(trim2->police.gras);
    // Other term headers, such as series 1's, print in normal weight.
    QVERIFY(!texteEn(p, 3200 + 510 * 2, 620)->police.gras);
    QCOMPARE(texteEn(p, 3200 + 510 * 6, 620)->texte, QStringLiteral("Contrôle"));

    const double x2 = 3720 + 510 * 2;
    QCOMPARE(texteEn(p, x2, 1020)->texte, QStringLiteral("0,00  ")); // a real 0,00 average
    QVERIFY(texteEn(p, x2, 1020)->police.gras);
    QCOMPARE(texteEn(p, x2, 1020)->police.taille, 8.0);
    QCOMPARE(texteEn(p, x2, 1420)->texte, QStringLiteral("14,50"));
    // Row 2 of series 2 was left empty by contenu, so nothing prints there.
    QVERIFY(!texteEn(p, x2, 1820)); // empty worst mark
    QCOMPARE(texteEn(p, x2, 2620)->texte, QStringLiteral("3"));
    QVERIFY(!texteEn(p, x2, 3020)); // a count of 0
    QCOMPARE(texteEn(p, x2, 4220)->texte, QStringLiteral(" 5,00%"));
    // Series 5 is not the chosen term, so its cell prints in normal weight.
    const Texte *devoir = texteEn(p, 3720 + 510 * 5, 11020);
    QCOMPARE(devoir->texte, QStringLiteral("2"));
    QVERIFY(!devoir->police.gras);

    const Texte *avis = texteEn(p, 420, 14300);
    QCOMPARE(avis->texte, QStringLiteral("Avis sur la classe :"));
    QVERIFY(avis->police.gras && avis->police.italique);
    const Texte *l1 = texteEn(p, 1440, 14300);
    QCOMPARE(l1->texte, QStringLiteral("Classe ") + ligneAvec(92, {65, 72}).left(72));
    QVERIFY(!l1->police.gras && l1->police.italique);
    QCOMPARE(texteEn(p, 420, 14650)->texte, ligneAvec(92, {65, 72}).mid(72) + u' ');
}

// Long headings and class lines print smaller, each within its column or the frame, over no
// other text.
void TestImprimeBilan::textesALeurPlace_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("limite");
    for (int k = 1; k <= NombreSeries; ++k)
        QTest::addRow("entete %d", k) << 3200.0 + 510 * k << 620.0 << (k < NombreSeries ? 3700.0 + 510 * k : 10870.0);
    QTest::newRow("avis sur la classe") << 420.0 << 14300.0 << 1440.0;
    QTest::newRow("avis ligne 1") << 1440.0 << 14300.0 << 10870.0;
    QTest::newRow("avis ligne 2") << 420.0 << 14650.0 << 10870.0;
    QTest::newRow("avis ligne 4") << 420.0 << 15000.0 << 10870.0;
}

void TestImprimeBilan::textesALeurPlace()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, limite);
    ContenuBilanImprime c = contenu(1);
    for (int k = 1; k <= NombreSeries; ++k)
        c.table.LblBilanComplet[size_t(k)] = QStringLiteral("Contrôle de géométrie n° %1").arg(k);
    const QString longue = QString(15, u'x') + QString(u' ') + QStringLiteral("LA CLASSE TRAVAILLE BIEN ").repeated(6).left(134);
    QCOMPARE(longue.size(), qsizetype(150));
    c.avis = {longue, QStringLiteral("Deuxième ligne, courte."), QString(), longue.toUpper()};
    const Page p = ImprimeBilan(c).pages[0];
    const Texte *t = texteEn(p, x, y);
    QVERIFY(t);
    const Boite b = boite(p, *t);
    // On failure, the message gives the text, its right edge and its point size.
    QVERIFY2(b.x2 <= limite, qPrintable(QStringLiteral("%1 jusqu'a %2 en %3 points").arg(t->texte).arg(b.x2).arg(t->police.taille)));
    // Every other text is told apart by its position, and none may overlap the checked one's box.
    for (const Texte &autre : textes(p))
        if (!(autre.x == t->x && autre.y == t->y))
            QVERIFY2(!b.chevauche(boite(p, autre)), qPrintable(autre.texte));
}

void TestImprimeBilan::sansTrimestre()
{
    // Term 0 prints no title and nothing bold but the opinion label. With all opinion lines empty,
    // nothing prints at 1440.
    ContenuBilanImprime c = contenu(0);
    const Document d = ImprimeBilan(c);
    const Page &p = d.pages[0];
    QVERIFY(!texteEn(p, 1700, 100));
    for (const Texte &t : textes(p))
        QVERIFY(!t.police.gras || t.texte == QStringLiteral("Avis sur la classe :"));
    QVERIFY(!texteEn(p, 1440, 14300));
    // Without a name the title starts with the phrase's two blanks.
    c = contenu(1);
    c.nomClasse.clear();
    QCOMPARE(texteEn(ImprimeBilan(c).pages[0], 1700, 100)->texte, QStringLiteral("  - Bilan du premier trimestre  2026/2027"));
}

QTEST_GUILESS_MAIN(TestImprimeBilan)
#include "tst_imprimebilan.moc"

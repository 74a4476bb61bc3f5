/*
 * Tests the chart builders. TitreGraphique makes a title from a display index, class name, school
 * year and term; AfficheSecteurs turns six class counts into pie wedges and percentage labels;
 * AfficheHistogramme turns six count strings into bars, count labels and a scale. Rows for titles
 * and histograms come from _data tables read through QFETCH. The pie expectations put the centre
 * at (8655 / 2, 5775 / 2) with radius 8655 / 4. Label x uses 0.7 of the radius, and label y uses
 * 0.9 of it in the upper half and 0.75 in the lower half.
 */
#include "reports/graphiquesbilan.h"

#include <QTest>
#include <cmath>

using namespace Bilans;

class TestGraphiquesBilan : public QObject
{
    Q_OBJECT
private slots:
    void titre_data();
    void titre();
    void secteurVide();
    void disqueEntier();
    void troisClasses();
    void texteDansLaMoitieHaute();
    void histogramme_data();
    void histogramme();
};

void TestGraphiquesBilan::titre_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("classe");
    QTest::addColumn<int>("trimestre");
    QTest::addColumn<QString>("titre");
    // The year starts with its own blank and is appended directly.
    const QString an = QStringLiteral(" 2026/2027");
    // Index 65 is the year and ignores the term; an empty class name leaves the title starting
    // with " : ".
    QTest::newRow("année") << 65 << "4B" << 2 << "4B : année " + an;
    QTest::newRow("année sans classe") << 65 << "" << 1 << " : année " + an;
    // Terms 1 to 3 sit at 92, 119 and 146, 27 apart, and ignore the term argument.
    QTest::newRow("trimestre 1") << 92 << "4B" << 3 << "4B : Premier trimestre   année " + an;
    QTest::newRow("trimestre 2") << 119 << "4B" << 1 << "4B : Deuxième trimestre   année " + an;
    QTest::newRow("trimestre 3") << 146 << "4B" << 1 << "4B : Troisième trimestre   année " + an;
    // Index 173 is assignment 1, titled with two blanks after the class and with the term argument
    // as "1er" or "3ième".
    QTest::newRow("devoir 1 en 1er") << 173 << "4B" << 1 << "4B  Devoir 1 du 1er trimestre " + an;
    QTest::newRow("devoir 1 en 3e") << 173 << "4B" << 3 << "4B  Devoir 1 du 3ième trimestre " + an;
    // Assignments 2 to 10 sit at 173 + 27 × (k - 1), for instance 416 for k = 10, and have one
    // blank after the class, not two.
    for (int k = 2; k <= 10; ++k)
        QTest::newRow(qPrintable(QStringLiteral("devoir %1").arg(k)))
            << 173 + 27 * (k - 1) << "4B" << 2 << QStringLiteral("4B Devoir %1 du 2ième trimestre ").arg(k) + an;
}

void TestGraphiquesBilan::titre()
{
    QFETCH(int, indice);
    QFETCH(QString, classe);
    QFETCH(int, trimestre);
    QFETCH(QString, titre);
    QCOMPARE(TitreGraphique(indice, classe, QStringLiteral(" 2026/2027"), trimestre), titre);
}

void TestGraphiquesBilan::secteurVide()
{
    // With every count at zero, the drawing is flagged empty and holds no wedge and no label.
    const DessinSecteurs d = AfficheSecteurs({0, 0, 0, 0, 0, 0});
    QVERIFY(d.vide);
    QVERIFY(d.secteurs.isEmpty());
    QVERIFY(d.textes.isEmpty());
}

void TestGraphiquesBilan::disqueEntier()
{
    // A single non-empty class takes the whole circle from angle 0, with one label reading
    // 100,00%.
    const DessinSecteurs d = AfficheSecteurs({0, 0, 0, 7, 0, 0});
    QCOMPARE(d.secteurs.size(), 1);
    QCOMPARE(d.secteurs[0].classe, 3);
    QCOMPARE(d.secteurs[0].debut, 0.0f);
    QCOMPARE(d.secteurs[0].couleur, quint32(0x00309FFA));
    QVERIFY(std::abs(d.secteurs[0].angle - 2 * 3.1415927f) < 1e-5f);
    QCOMPARE(d.textes.size(), 1);
    QCOMPARE(d.textes[0].texte, QStringLiteral("100,00%"));
    // Middle angle π: k = 0,75 and a sine of about zero.
    QVERIFY(std::abs(d.textes[0].x - (8655 / 2.0 - 0.7 * 8655 / 4.0)) < 0.01);
    QVERIFY(std::abs(d.textes[0].y - 5775 / 2.0) < 0.01);
}

void TestGraphiquesBilan::troisClasses()
{
    // Three equal classes, 0, 2 and 4, each get a third of the circle in class order: wedge i
    // starts at i × 2π/3 and every label reads 33,33%.
    const DessinSecteurs d = AfficheSecteurs({1, 0, 1, 0, 1, 0});
    QCOMPARE(d.secteurs.size(), 3);
    const quint32 couleurs[3] = {0x00000080, 0x008080FF, 0x00C0FFC0};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(d.secteurs[i].classe, 2 * i);
        QCOMPARE(d.secteurs[i].couleur, couleurs[i]);
        QVERIFY(std::abs(d.secteurs[i].debut - i * 2 * 3.1415927f / 3) < 1e-5f);
        QVERIFY(std::abs(d.secteurs[i].angle - 2 * 3.1415927f / 3) < 1e-5f);
        QCOMPARE(d.textes[i].texte, QStringLiteral("33,33%"));
    }
    // Middles at π/3 (upper half, k = 0,9), π (k = 0,75), 5π/3 (lower half, k = 0,75).
    const double r = 8655 / 4.0;
    // y subtracts the sine term above the centre, with k = 0.9 in the upper half, and adds it
    // below, with k = 0.75.
    QVERIFY(std::abs(d.textes[0].y - (5775 / 2.0 - 0.9 * r * std::sin(3.1415927 / 3))) < 0.5);
    QVERIFY(std::abs(d.textes[2].y - (5775 / 2.0 + 0.75 * r * std::sin(3.1415927 / 3))) < 0.5);
    // x always uses 0.7 of the radius: cos(π/3) = 0.5 gives 4327.5 + 0.7 × 2163.75 × 0.5.
    QVERIFY(std::abs(d.textes[0].x - (8655 / 2.0 + 0.7 * r * 0.5)) < 0.5);
}

void TestGraphiquesBilan::texteDansLaMoitieHaute()
{
    const double r = 8655 / 4.0;
    // Class 1's wedge in the upper half with class 0 empty, and in the lower half after a large class 0.
    const DessinSecteurs haut = AfficheSecteurs({0, 1, 0, 0, 0, 3});
    QVERIFY(std::abs(haut.textes[0].y - (5775 / 2.0 - 0.9 * r * std::sin(3.1415927 / 4))) < 0.5);
    // Counts 3 and 1 give class 0 the first 3π/2, leaving class 1 centred at 7π/4. That angle has
    // a sine of the same size as π/4 but is in the lower half, so k = 0.75.
    const DessinSecteurs bas = AfficheSecteurs({3, 1, 0, 0, 0, 0});
    QVERIFY(std::abs(bas.textes[1].y - (5775 / 2.0 + 0.75 * r * std::sin(3.1415927 / 4))) < 0.5);
}

void TestGraphiquesBilan::histogramme_data()
{
    // Counts are given as text, as the histogram receives them.
    QTest::addColumn<QStringList>("comptes");
    QTest::addColumn<QString>("echelle");
    QTest::addColumn<QList<int>>("hauts");      // bar tops
    QTest::addColumn<QList<int>>("hautsTextes"); // count label tops
    // Zero counts leave zero-height bars at the 5400 baseline and labels at 4935, the lowest label
    // top.
    QTest::newRow("vide") << QStringList{"0", "0", "0", "0", "0", "0"} << "1 5 10 15 20"
                          << QList<int>{5400, 5400, 5400, 5400, 5400, 5400}
                          << QList<int>{4935, 4935, 4935, 4935, 4935, 4935};
    // With a maximum of 20, each unit is 240 high: 8 reaches 5400 - 1920 = 3480. Labels sit 200
    // above the bar top but no lower than 4935, so count 1 puts its label at 4935 rather than
    // 4960.
    QTest::newRow("20 au plus") << QStringList{"1", "2", "0", "20", "8", "3"} << "1 5 10 15 20"
                                << QList<int>{5160, 4920, 5400, 600, 3480, 4680}
                                << QList<int>{4935, 4720, 4935, 400, 3280, 4480};
    // One more than 20 doubles the scale, to 120 per unit: 21 reaches 5400 - 2520 = 2880.
    QTest::newRow("21") << QStringList{"1", "2", "0", "21", "0", "0"} << "2 10 20 30 40"
                        << QList<int>{5280, 5160, 5400, 2880, 5400, 5400}
                        << QList<int>{4935, 4960, 4935, 2680, 4935, 4935};
    // The label of the tallest bar stays below the caption's band (300 twips): 40 keeps the
    // second scale, 41 and 43 take the third.
    QTest::newRow("40") << QStringList{"0", "0", "40", "0", "0", "3"} << "2 10 20 30 40"
                        << QList<int>{5400, 5400, 600, 5400, 5400, 5040}
                        << QList<int>{4935, 4935, 400, 4935, 4935, 4840};
    // Past 40, the unit is 60: 41 reaches 5400 - 2460 = 2940 and 50 reaches 2400.
    QTest::newRow("41") << QStringList{"0", "0", "0", "41", "0", "0"} << "4 20 40 60 80"
                        << QList<int>{5400, 5400, 5400, 2940, 5400, 5400}
                        << QList<int>{4935, 4935, 4935, 2740, 4935, 4935};
    QTest::newRow("43") << QStringList{"43", "0", "0", "0", "0", "0"} << "4 20 40 60 80"
                        << QList<int>{2820, 5400, 5400, 5400, 5400, 5400}
                        << QList<int>{2620, 4935, 4935, 4935, 4935, 4935};
    // 46 in one class: the bar and its label stay inside the picture.
    QTest::newRow("46") << QStringList{"46", "1", "0", "0", "0", "0"} << "4 20 40 60 80"
                        << QList<int>{2640, 5340, 5400, 5400, 5400, 5400}
                        << QList<int>{2440, 4935, 4935, 4935, 4935, 4935};
    QTest::newRow("50") << QStringList{"0", "0", "0", "0", "0", "50"} << "4 20 40 60 80"
                        << QList<int>{5400, 5400, 5400, 5400, 5400, 2400}
                        << QList<int>{4935, 4935, 4935, 4935, 4935, 2200};
}

void TestGraphiquesBilan::histogramme()
{
    QFETCH(QStringList, comptes);
    QFETCH(QString, echelle);
    QFETCH(QList<int>, hauts);
    QFETCH(QList<int>, hautsTextes);
    std::array<QString, 6> c;
    for (int i = 0; i < 6; ++i)
        c[size_t(i)] = comptes[i];
    const DessinHistogramme d = AfficheHistogramme(c);
    QCOMPARE(QStringList(d.echelle.begin(), d.echelle.end()).join(u' '), echelle);
    // Bars keep fixed left edges and widths whatever the counts, and their labels keep fixed left
    // positions.
    const int gauches[6] = {720, 2490, 3540, 4260, 4945, 5985};
    const int largeurs[6] = {1800, 1065, 735, 705, 1050, 1785};
    const int gauchesTextes[6] = {1380, 2940, 3780, 4500, 5460, 6780};
    for (int i = 0; i < 6; ++i) {
        const QRect &b = d.barres[size_t(i)];
        QCOMPARE(b.top(), hauts[i]);
        // Every bar ends on the 5400 baseline.
        QCOMPARE(b.top() + b.height(), 5400);
        QCOMPARE(b.left(), gauches[i]);
        QCOMPARE(b.width(), largeurs[i]);
        QCOMPARE(d.comptes[size_t(i)].texte, comptes[i]);
        QCOMPARE(d.comptes[size_t(i)].haut, hautsTextes[i]);
        QCOMPARE(d.comptes[size_t(i)].gauche, gauchesTextes[i]);
        // No count label ever starts above the picture's top.
        QVERIFY(d.comptes[size_t(i)].haut >= 0);
    }
}

QTEST_GUILESS_MAIN(TestGraphiquesBilan)
#include "tst_graphiquesbilan.moc"

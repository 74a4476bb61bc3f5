/*
 * Checks the distribution table that CalculeBilan builds from up to fifty mark texts and one
 * maximum, and the class index that classeDeNote gives a single mark. Rows 3 to 26 of the table
 * form three groupings of counts, each followed by the matching percentages. Rows 3 to 5 count
 * marks below, exactly at and above half the maximum, with their shares in 6 to 8. Rows 9 to 11
 * count marks below two fifths, from two fifths to under three fifths, and from three fifths, with
 * shares in 12 to 14. Rows 15 to 20 hold the six classes of classeDeNote, with shares in 21 to 26.
 */
#include "reports/calculbilan.h"

#include <QTest>

using namespace Bilans;


namespace {
// Copies the texts into the first slots in order; the remaining slots stay empty strings, which
// the calculation does not count as marks.
std::array<QString, 50> serie(const QStringList &valeurs)
{
    std::array<QString, 50> s;
    for (int i = 0; i < valeurs.size(); ++i)
        s[size_t(i)] = valeurs[i];
    return s;
}
} // namespace

class TestCalculBilan : public QObject
{
    Q_OBJECT
private slots:
    void lignes_data();
    void lignes();
    void pourcentages();
    void classes_data();
    void classes();
};

// Expected texts of rows 3 to 26 as "r=texte" pairs; every other row reads "0".
void TestCalculBilan::lignes_data()
{
    QTest::addColumn<QStringList>("valeurs");
    QTest::addColumn<float>("maximum");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QStringList>("attendu");
    QTest::newRow("rien de numérique") << QStringList{"", "Abst(e)", "Excus.", "D.N.R.", "Abs"} << 20.0f << 0
                                       << QStringList{};
    // Four, ten and fifteen out of twenty land one per row in each grouping, with ten counted as
    // exactly half and in the middle two-fifths row, so each row is 1 of 3, written 33,33%.
    QTest::newRow("4, 10 et 15 sur 20")
        << QStringList{"4,00  ", "10,00", "15,00"} << 20.0f << 3
        << QStringList{"3=1", "4=1", "5=1", "6=33,33%", "7=33,33%", "8=33,33%", "9=1", "10=1", "11=1",
                       "12=33,33%", "13=33,33%", "14=33,33%", "15=1", "18=1", "20=1",
                       "21=33,33%", "24=33,33%", "26=33,33%"};
    QTest::newRow("12 sur ses bornes") << QStringList{"12,00"} << 20.0f << 1
                                       << QStringList{"5=1", "8=100,00%", "11=1", "14=100,00%", "19=1", "25=100,00%"};
    QTest::newRow("8 sur sa borne") << QStringList{"8,00  "} << 20.0f << 1
                                    << QStringList{"3=1", "6=100,00%", "10=1", "13=100,00%", "17=1", "23=100,00%"};
    QTest::newRow("20 dans la dernière classe") << QStringList{"20,00"} << 20.0f << 1
                                                << QStringList{"5=1", "8=100,00%", "11=1", "14=100,00%", "20=1", "26=100,00%"};
    QTest::newRow("30 sur 40") << QStringList{"30,00"} << 40.0f << 1
                               << QStringList{"5=1", "8=100,00%", "11=1", "14=100,00%", "20=1", "26=100,00%"};
    // Marks above the maximum fall in the highest row of each grouping and negative ones in the
    // lowest, and both are still counted.
    QTest::newRow("au-dessus du maximum") << QStringList{"25,00"} << 20.0f << 1
                                          << QStringList{"5=1", "8=100,00%", "11=1", "14=100,00%", "20=1", "26=100,00%"};
    QTest::newRow("négative") << QStringList{"-1,00  "} << 20.0f << 1
                              << QStringList{"3=1", "6=100,00%", "9=1", "12=100,00%", "15=1", "21=100,00%"};
    // 8 × 17 / 20 = 6,8 exactly: the mark is on the bound and goes above it.
    QTest::newRow("6,80 sur 17") << QStringList{"6,80  "} << 17.0f << 1
                                 << QStringList{"3=1", "6=100,00%", "10=1", "13=100,00%", "17=1", "23=100,00%"};
    QTest::newRow("8,50 moitié de 17") << QStringList{"8,50  "} << 17.0f << 1
                                       << QStringList{"4=1", "7=100,00%", "10=1", "13=100,00%", "18=1", "24=100,00%"};
    // Maxima and marks with three decimals compare as the teacher wrote them.
    QTest::newRow("6,67 sur 13,337") << QStringList{"6,67  "} << 13.337f << 1
                                     << QStringList{"5=1", "8=100,00%", "10=1", "13=100,00%", "18=1", "24=100,00%"};
    // 6,795 is just under 6,8, which is two fifths of 17, so unlike 6,80 it stays below that bound
    // in both groupings that use it.
    QTest::newRow("6,795 sur 17") << QStringList{"6,795"} << 17.0f << 1
                                  << QStringList{"3=1", "6=100,00%", "9=1", "12=100,00%", "16=1", "22=100,00%"};
    QTest::newRow("6,6685 moitié de 13,337") << QStringList{"6,6685"} << 13.337f << 1
                                             << QStringList{"4=1", "7=100,00%", "10=1", "13=100,00%", "18=1", "24=100,00%"};
    QTest::newRow("48,65 moitié de 97,3") << QStringList{"48,65 "} << 97.3f << 1
                                          << QStringList{"4=1", "7=100,00%", "10=1", "13=100,00%", "18=1", "24=100,00%"};
    QTest::newRow("moyenne de trimestre") << QStringList{"12,5", "9,9  "} << 20.0f << 2
                                          << QStringList{"3=1", "5=1", "6=50,00%", "8=50,00%", "10=1", "11=1",
                                                         "13=50,00%", "14=50,00%", "17=1", "19=1", "23=50,00%", "25=50,00%"};
}

void TestCalculBilan::lignes()
{
    QFETCH(QStringList, valeurs);
    QFETCH(float, maximum);
    QFETCH(int, nombre);
    QFETCH(QStringList, attendu);
    const ResultatBilan res = CalculeBilan(serie(valeurs), maximum);
    QCOMPARE(res.nombreValeurs, nombre);
    std::array<QString, 27> voulu;
    voulu.fill(QStringLiteral("0"));
    for (const QString &a : attendu)
        voulu[size_t(a.section(u'=', 0, 0).toInt())] = a.section(u'=', 1);
    for (int r = 3; r <= 26; ++r)
        QVERIFY2(res.ligne(r) == voulu[size_t(r)], qPrintable(QStringLiteral("ligne %1 : %2").arg(r).arg(res.ligne(r))));
}

void TestCalculBilan::pourcentages()
{
    // One value below half among twenty: a blank before a figure below 10.
    QStringList vingt;
    for (int i = 0; i < 19; ++i)
        vingt << QStringLiteral("16,00");
    vingt << QStringLiteral("3,00  ");
    const ResultatBilan res = CalculeBilan(serie(vingt), 20.0f);
    QCOMPARE(res.ligne(6), QStringLiteral(" 5,00%"));
    QCOMPARE(res.ligne(8), QStringLiteral("95,00%"));
    // A row with no value reads 0, not a percentage.
    QCOMPARE(res.ligne(7), QStringLiteral("0"));
    QCOMPARE(res.ligne(20), QStringLiteral("19"));
    // Two of seven in class 0 and five of seven in class 5 give 28,57% and 71,43%, rounded to two
    // decimals.
    const ResultatBilan tiers = CalculeBilan(serie({"1", "1", "18", "18", "18", "18", "18"}), 20.0f);
    QCOMPARE(tiers.ligne(21), QStringLiteral("28,57%"));
    QCOMPARE(tiers.ligne(26), QStringLiteral("71,43%"));
}

void TestCalculBilan::classes_data()
{
    QTest::addColumn<double>("valeur");
    QTest::addColumn<float>("maximum");
    QTest::addColumn<int>("classe");
    // Class bounds sit at a quarter, two fifths, half, three fifths and three quarters of the
    // maximum, and a mark on a bound goes to the class above: on 20 the bounds are 5, 8, 10, 12
    // and 15, and on 7 the mark 2,80 is exactly two fifths and gives class 2.
    QTest::newRow("0") << 0.0 << 20.0f << 0;
    QTest::newRow("4,99") << 4.99 << 20.0f << 0;
    QTest::newRow("5") << 5.0 << 20.0f << 1;
    QTest::newRow("10") << 10.0 << 20.0f << 3;
    QTest::newRow("14,99") << 14.99 << 20.0f << 4;
    QTest::newRow("15") << 15.0 << 20.0f << 5;
    QTest::newRow("4,25 sur 17") << 4.25 << 17.0f << 1;
    QTest::newRow("6,79 sur 17") << 6.79 << 17.0f << 1;
    QTest::newRow("6,80 sur 17") << 6.80 << 17.0f << 2;
    QTest::newRow("12,75 sur 17") << 12.75 << 17.0f << 5;
    QTest::newRow("1,05 sur 7") << 1.05 << 7.0f << 0;
    QTest::newRow("2,80 sur 7") << 2.80 << 7.0f << 2;
    QTest::newRow("5,25 sur 7") << 5.25 << 7.0f << 5;
    QTest::newRow("6,67 sur 13,337") << 6.67 << 13.337f << 3;
    QTest::newRow("6,6684 sur 13,337") << 6.6684 << 13.337f << 2;
    QTest::newRow("6,795 sur 17") << 6.795 << 17.0f << 1;
    // Three quarters of 999,001 is 749,25075, so 749,25 is just under the bound and stays in class
    // 4.
    QTest::newRow("749,25 sur 999,001") << 749.25 << 999.001f << 4;
    QTest::newRow("749,25075 sur 999,001") << 749.25075 << 999.001f << 5;
    // 97,3 in single precision is a little over 97,3: half of it as written is the bound itself.
    QTest::newRow("48,65 moitié de 97,3") << 48.65 << 97.3f << 3;
}

void TestCalculBilan::classes()
{
    QFETCH(double, valeur);
    QFETCH(float, maximum);
    QFETCH(int, classe);
    QCOMPARE(classeDeNote(valeur, maximum), classe);
}

QTEST_GUILESS_MAIN(TestCalculBilan)
#include "tst_calculbilan.moc"

/*
 * Checks that ChargeNotes reads one pupil's mark and the class average for a single assignment out
 * of an MSGrille and turns them into labels of a ResultatsEleve. Each row fills the note cell on
 * pupil row 7, the matching cell of the averages row and a neighbouring pupil's cell. It sets one
 * maximum in a 41-entry array and then expects exactly two filled labels on each side: the value
 * slot at the assignment's index and the text slot DebutTextes further on.
 */
#include "pupilcard/resultatseleve.h"

#include <QTest>

// The marks table: one assignment filled on an otherwise empty grid, every other slot empty.
class TestResultatsEleve : public QObject
{
    Q_OBJECT
private slots:
    void chargeNotes_data();
    void chargeNotes();
};

// Value slots hold the mark rescaled to 20, and text slots hold the mark as written followed by "
// / " and the maximum: 7 on 15 gives 7 × 20 / 15 = 9,33333333333333 and "7 / 15", and the average
// 11,4 gives 15,2 and keeps its trailing blank. Marks that are not numbers, a zero maximum or a
// point as decimal separator leave both slots empty, while an empty average empties only the class
// side.
void TestResultatsEleve::chargeNotes_data()
{
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("moyenne");
    QTest::addColumn<float>("maximum");
    QTest::addColumn<QStringList>("eleve");  // value slot, text slot
    QTest::addColumn<QStringList>("classe");
    QTest::newRow("7 sur 15") << 1 << 1 << "7" << "11,4 " << 15.0f << QStringList{"9,33333333333333", "7 / 15"}
                              << QStringList{"15,2", "11,4  / 15"};
    QTest::newRow("12,5 sur 20") << 1 << 10 << "12,5" << "12,50 " << 20.0f << QStringList{"12,5", "12,5 / 20"}
                                 << QStringList{"12,5", "12,50  / 20"};
    QTest::newRow("zéro est une note") << 2 << 3 << "0" << "8,25" << 20.0f << QStringList{"0", "0 / 20"}
                                       << QStringList{"8,25", "8,25 / 20"};
    QTest::newRow("maximum 12,5") << 3 << 7 << "10" << "" << 12.5f << QStringList{"16", "10 / 12,5"}
                                  << QStringList{"", ""};
    QTest::newRow("absent") << 2 << 1 << "Abst(e)" << "9" << 10.0f << QStringList{"", ""}
                            << QStringList{"18", "9 / 10"};
    for (const char *pasNote : {"Excus.", "D.N.R.", "Abs"})
        QTest::newRow(pasNote) << 1 << 2 << pasNote << "" << 20.0f << QStringList{"", ""} << QStringList{"", ""};
    QTest::newRow("sans maximum") << 3 << 10 << "15" << "12" << 0.0f << QStringList{"", ""} << QStringList{"", ""};
    QTest::newRow("point décimal") << 1 << 4 << "12.5" << "" << 20.0f << QStringList{"", ""} << QStringList{"", ""};
}

void TestResultatsEleve::chargeNotes()
{
    QFETCH(int, t);
    QFETCH(int, k);
    QFETCH(QString, note);
    QFETCH(QString, moyenne);
    QFETCH(float, maximum);
    QFETCH(QStringList, eleve);
    QFETCH(QStringList, classe);

    MSGrille g;
    const int ligne = 7;
    g.fixeTexte(MSGrille::ligneEleve(ligne), MSGrille::colonneNote(t, k), note);
    g.fixeTexte(MSGrille::LigneMoyennesDevoirs, MSGrille::colonneNote(t, k), moyenne);
    // Another pupil's mark is never read.
    g.fixeTexte(MSGrille::ligneEleve(ligne + 1), MSGrille::colonneNote(t, k), QStringLiteral("3"));
    std::array<float, 41> maxima{};
    // The slot index comes from term and assignment: term 3, assignment 10 gives 10 × 2 + 9 = 29.
    const int n = ResultatsEleve::slot(t, k);
    maxima[size_t(n)] = maximum;
    QCOMPARE(n, 10 * (t - 1) + k - 1);

    const ResultatsEleve r = ChargeNotes(g, ligne, maxima);
    for (int i = 0; i < ResultatsEleve::NombreLibelles; ++i) {
        const bool ici = i == n || i == n + ResultatsEleve::DebutTextes;
        const int j = i == n ? 0 : 1;
        QCOMPARE(r.eleve[size_t(i)], ici ? eleve[j] : QString());
        QCOMPARE(r.classe[size_t(i)], ici ? classe[j] : QString());
    }
    QCOMPARE(r.valeurEleve(n).has_value(), !eleve[0].isEmpty());
    if (!eleve[0].isEmpty())
        QCOMPARE(*r.valeurEleve(n), note.replace(',', '.').toDouble() * 20.0 / double(maximum));
}

QTEST_GUILESS_MAIN(TestResultatsEleve)
#include "tst_resultatseleve.moc"

/*
 * Checks how ranking texts are laid out: single lines from LigneClassement, whole boxes from
 * TexteClassement built on a SerieClassee, and titles. A box lists one entry per listed pupil,
 * ranked by numeric value in descending order, and pupils without a numeric value follow with one
 * shared rank. The helpers build a SerieClassee from literal rows, rebuild the expected box text
 * from line bodies, and read back the leading rank of every entry.
 */
#include "reports/classements.h"

#include <QTest>

using namespace Bilans;
using G = GenreClassement;

namespace {

struct Eleve {
    const char *valeur;
    const char *nom;
    const char *prenom;
};

// Fills pupils from slot 0 in order; the slots left over stay empty.
SerieClassee serie(std::initializer_list<Eleve> eleves, const char *meilleure)
{
    SerieClassee s;
    size_t p = 0;
    for (const Eleve &e : eleves) {
        s.valeurs[p] = QString::fromUtf8(e.valeur);
        s.noms[p] = QString::fromUtf8(e.nom);
        s.prenoms[p] = QString::fromUtf8(e.prenom);
        ++p;
    }
    s.meilleure = QString::fromUtf8(meilleure);
    return s;
}

QString b(int n) { return QString(n, u' '); }

// The box's text from its line bodies.
QString texte(const QStringList &corps)
{
    // The expected box is a leading CRLF and blank, then each body wrapped in CRLF-blank pairs on
    // both sides.
    QString t = QStringLiteral("\r\n ");
    for (const QString &c : corps)
        t += QStringLiteral("\r\n ") + c + QStringLiteral("\r\n ");
    return t;
}

// The ranks of the entries, in their order.
QList<int> rangs(const QString &texte)
{
    QList<int> r;
    // Splitting on CRLF leaves blank-only pieces, which trimming turns empty so the loop skips
    // them; the rank is the first blank-separated word.
    for (const QString &l : texte.split(QStringLiteral("\r\n"))) {
        const QString t = l.trimmed();
        if (!t.isEmpty())
            r << t.section(u' ', 0, 0).toInt();
    }
    return r;
}

} // namespace

class TestClassements : public QObject
{
    Q_OBJECT
private slots:
    void lignes_data();
    void lignes();
    void devoirAvecAbsents();
    void egalitesEtZero();
    void valeursNegatives();
    void meilleureVide();
    void anneeEtRangsADeuxChiffres();
    void titres();
};

void TestClassements::lignes_data()
{
    QTest::addColumn<int>("genre");
    QTest::addColumn<bool>("classee");
    QTest::addColumn<int>("rang");
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<QString>("attendu");
    // A line is four blanks, the rank, blanks up to a fixed width, the value followed by six
    // blanks, the surname, three blanks and the first name: rank 3 takes ten blanks after it and
    // rank 10 takes nine. An unranked line keeps its value text if there is one and pads with
    // thirteen blanks in place of value and gap, or fourteen in a year list. Only a ranked year
    // line with a two-digit rank drops one leading blank.
    QTest::newRow("trimestre rang 3") << int(G::Trimestre) << true << 3 << "12,5" << b(4) + "3" + b(10) + "12,5" + b(6) + "DUPONT" + b(3) + "Léa";
    QTest::newRow("trimestre rang 10") << int(G::Trimestre) << true << 10 << "9,5  " << b(4) + "10" + b(9) + "9,5  " + b(6) + "DUPONT" + b(3) + "Léa";
    QTest::newRow("trimestre sans note") << int(G::Trimestre) << false << 4 << "" << b(4) + "4" + b(10) + b(13) + "DUPONT" + b(3) + "Léa";
    QTest::newRow("année rang 9") << int(G::Annee) << true << 9 << "11,25" << b(4) + "9" + b(10) + "11,25" + b(6) + "DUPONT" + b(3) + "Léa";
    QTest::newRow("année rang 10") << int(G::Annee) << true << 10 << "11,25" << b(3) + "10" + b(9) + "11,25" + b(6) + "DUPONT" + b(3) + "Léa";
    QTest::newRow("année sans note") << int(G::Annee) << false << 12 << "" << b(4) + "12" + b(9) + b(14) + "DUPONT" + b(3) + "Léa";
    QTest::newRow("devoir sans note") << int(G::Devoir) << false << 2 << "Abst(e)" << b(4) + "2" + b(10) + "Abst(e)" + b(13) + "DUPONT" + b(3) + "Léa";
}

void TestClassements::lignes()
{
    QFETCH(int, genre);
    QFETCH(bool, classee);
    QFETCH(int, rang);
    QFETCH(QString, valeur);
    QFETCH(QString, attendu);
    QCOMPARE(LigneClassement(G(genre), classee, rang, valeur, QStringLiteral("DUPONT"), QString::fromUtf8("Léa")), attendu);
}

void TestClassements::devoirAvecAbsents()
{
    const SerieClassee s = serie({{"12,00", "BLANC", "Ana"},
                                  {"Abst(e)", "CARRE", "Bob"},
                                  {"15,00", "DURAND", "Cléo"},
                                  {"9,00  ", "ESTEVE", "Dan"},
                                  {"12,00", "FABRE", "Eva"},
                                  {"", "GIRARD", "Fil"},
                                  {"", "", ""}},
                                 "15,00");
    // Equal values share a rank and keep their input order, and the next rank skips the tied
    // places (2, 2, then 4). The absent pupil and the pupil with an empty value share rank 5, one
    // past the last rank given, in input order, and the row with neither name nor value is left
    // out.
    const QString t = TexteClassement(s, G::Devoir);
    QCOMPARE(t, texte({b(4) + "1" + b(10) + "15,00" + b(6) + "DURAND" + b(3) + "Cléo",
                       b(4) + "2" + b(10) + "12,00" + b(6) + "BLANC" + b(3) + "Ana",
                       b(4) + "2" + b(10) + "12,00" + b(6) + "FABRE" + b(3) + "Eva",
                       b(4) + "4" + b(10) + "9,00  " + b(6) + "ESTEVE" + b(3) + "Dan",
                       b(4) + "5" + b(10) + "Abst(e)" + b(13) + "CARRE" + b(3) + "Bob",
                       b(4) + "5" + b(10) + b(13) + "GIRARD" + b(3) + "Fil"}));
    // Once more gives the same text.
    QCOMPARE(TexteClassement(s, G::Devoir), t);
}

void TestClassements::egalitesEtZero()
{
    // 12,50 and 12,5 are equal; a 0 is listed last among the values; after ranks 1, 2, 2 comes 3.
    const SerieClassee s = serie({{"0,0  ", "A", "a"}, {"12,5", "B", "b"}, {"16,0", "C", "c"}, {"12,50", "D", "d"}, {"", "E", "e"}}, "16,00");
    // 16 ranks first, 12,5 and 12,50 tie at 2, 0 takes 4 and the empty value takes 5.
    QCOMPARE(rangs(TexteClassement(s, G::Trimestre)), (QList<int>{1, 2, 2, 4, 5}));
    const SerieClassee t = serie({{"15,00", "A", "a"}, {"12,00", "B", "b"}, {"12,00", "C", "c"}, {"Excus.", "D", "d"}}, "15,00");
    QCOMPARE(rangs(TexteClassement(t, G::Devoir)), (QList<int>{1, 2, 2, 3}));
    // All at zero under a numeric best value: all first.
    const SerieClassee z = serie({{"0,00  ", "A", "a"}, {"0,00  ", "B", "b"}}, "0,00  ");
    QCOMPARE(rangs(TexteClassement(z, G::Devoir)), (QList<int>{1, 1}));
    // A row with a value and no surname is ranked; one with neither is not listed.
    const SerieClassee n = serie({{"10,0", "", ""}, {"", "", ""}, {"", "Elève", ""}}, "10,00");
    QCOMPARE(TexteClassement(n, G::Trimestre),
             texte({b(4) + "1" + b(10) + "10,0" + b(6) + b(3), b(4) + "2" + b(10) + b(13) + "Elève" + b(3)}));
}

void TestClassements::valeursNegatives()
{
    const SerieClassee s = serie({{"-1,5  ", "A", "a"}, {"8,0  ", "B", "b"}, {"-0,5  ", "C", "c"}, {"", "D", "d"}}, "8,00  ");
    const QString t = TexteClassement(s, G::Trimestre);
    // Negative values are ranked numerically, so -0,5 comes before -1,5, and A's line appears only
    // once.
    QCOMPARE(rangs(t), (QList<int>{1, 2, 3, 4}));
    QVERIFY(t.indexOf(QStringLiteral("-0,5")) < t.indexOf(QStringLiteral("-1,5")));
    QCOMPARE(t.count(QStringLiteral("   a")), 1);
}

void TestClassements::meilleureVide()
{
    const SerieClassee s = serie({{"0,0  ", "A", "a"}, {"", "B", "b"}}, "");
    // With an empty best value the box holds only its opening CRLF and blank, even though one
    // pupil has a value.
    QCOMPARE(TexteClassement(s, G::Trimestre), QStringLiteral("\r\n "));
}

void TestClassements::anneeEtRangsADeuxChiffres()
{
    SerieClassee s;
    for (int p = 0; p < 12; ++p) {
        s.valeurs[size_t(p)] = QStringLiteral("%1,25").arg(20 - p);
        s.noms[size_t(p)] = QStringLiteral("N%1").arg(p);
    }
    // Values run from 20,25 down by one, so rows 8 and 9 tie at rank 9 and row 10, worth 10,25,
    // takes rank 11; this checks both one-digit and two-digit year lines.
    s.valeurs[9] = s.valeurs[8]; // the tenth line keeps rank 9
    s.meilleure = QStringLiteral("20,25");
    const QString t = TexteClassement(s, G::Annee);
    QVERIFY(t.contains(b(4) + "9" + b(10) + "12,25" + b(6) + "N9" + b(3)));
    QVERIFY(t.contains(b(3) + "11" + b(9) + "10,25" + b(6) + "N10" + b(3)));
}

void TestClassements::titres()
{
    const QString an = QStringLiteral(" 2026/2027");
    // Ordinals read 1er for one and otherwise the number followed by ième. The year text is
    // appended after a blank, which gives two blanks when it starts with one, and an empty class
    // name leaves the title starting with " : ".
    QCOMPARE(TitreClassementDevoir(10, 3, QStringLiteral("4B"), an),
             QStringLiteral("4B : classement du 10ième devoir du 3ième trimestre  2026/2027"));
    QCOMPARE(TitreClassementDevoir(1, 1, QString(), an), QStringLiteral(" : classement du 1er devoir du 1er trimestre ") + an);
    QCOMPARE(TitreClassementDevoir(2, 3, QString(), an), QStringLiteral(" : classement du 2ième devoir du 3ième trimestre ") + an);
    QCOMPARE(TitreClassementTrimestre(1, QStringLiteral("4B"), an), QStringLiteral("4B : classement du 1er trimestre ") + an);
    QCOMPARE(TitreClassementTrimestre(3, QStringLiteral("4B"), an), QStringLiteral("4B : classement du 3ième trimestre ") + an);
    QCOMPARE(TitreClassementAnnuel(QStringLiteral("4B"), an), QStringLiteral("4B : classement de l'année ") + an);
}

QTEST_GUILESS_MAIN(TestClassements)
#include "tst_classements.moc"

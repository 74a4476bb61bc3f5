/*
 * Builds `GraphiquesEleve` pages from hand-made card data and checks the drawn elements by
 * position, colour and width: term and year charts on screen and on paper, headings and the
 * legend, and the full printed sheet. `Essai` fills a `Donnees` with one class, pupil and school
 * year, and lets a test set class averages and pupil marks on chosen elements 0 to 29, ten for
 * each term. The free helpers pull one kind of element out of a page and filter it by colour or
 * fixed coordinates, so each test compares plain lists of x positions or segments. The charts draw
 * a value v at y = 4600 − 200·v, so 20 lands at 600, 10 at 2600 and 0 at 4600.
 */
#include "pupilcard/graphiqueseleve.h"
#include "common/nombres.h"

#include <QFile>
#include <QTest>

using namespace GraphiquesEleve;
using namespace Impression;

namespace {

// A card's data with class averages and pupil marks on the scale of 20, by element 0..29.
struct Essai {
    Donnees d;
    Essai()
    {
        d.classe = QStringLiteral("3èmeB");
        d.nom = QStringLiteral("DUPONT");
        d.prenom = QStringLiteral("Jean");
        // The leading blank is kept; the titles expect two blanks before the year.
        d.anneeScolaire = QStringLiteral(" 2026/2027");
    }
    // Sets the class average of each element to `v` and returns the same object so calls can
    // chain.
    Essai &classe(std::initializer_list<int> elements, double v = 12)
    {
        for (int i : elements) {
            d.resultats.classe[size_t(i)] = Nombres::texteCourt(v);
            // Slot 30 + i holds the same value as the card labels show it, for example v = 12
            // gives "12" and "12 / 20".
            d.resultats.classe[size_t(30 + i)] = Nombres::texteCourt(v) + QStringLiteral(" / 20");
            // Only class averages set this flag; pupil marks leave it alone.
            d.moyenneSaisie[size_t(i)] = true;
        }
        return *this;
    }
    // Pupil marks, stored like the class averages but without the flag.
    Essai &eleve(std::initializer_list<int> elements, double v = 8)
    {
        for (int i : elements) {
            d.resultats.eleve[size_t(i)] = Nombres::texteCourt(v);
            d.resultats.eleve[size_t(30 + i)] = Nombres::texteCourt(v) + QStringLiteral(" / 20");
        }
        return *this;
    }
};

// Keeps the elements of type `T` in page order, so list positions such as "first circle" refer to
// drawing order.
template<class T>
QList<T> elements(const Page &p)
{
    QList<T> l;
    for (const Element &e : p.elements)
        if (const T *t = std::get_if<T>(&e))
            l.append(*t);
    return l;
}

// The x centres of the class-average circles, picked out by their outline colour.
QList<double> xCercles(const Page &p)
{
    QList<double> x;
    for (const Cercle &c : elements<Cercle>(p))
        if (c.contour == CouleurClasse)
            x << c.cx;
    return x;
}

// The x positions of the pupil's points, picked out by colour.
QList<double> xPoints(const Page &p)
{
    QList<double> x;
    for (const Point &c : elements<Point>(p))
        if (c.couleur == CouleurEleve)
            x << c.x;
    return x;
}

// Ticks across the horizontal axis.
QList<double> graduations(const Page &p)
{
    QList<double> x;
    for (const Ligne &l : lignes(p))
        if (l.y1 == 4500 && l.y2 == 4700 && l.x1 == l.x2)
            x << l.x1;
    return x;
}

// Segments of one colour as (x1, x2) pairs, vertical lines apart.
QList<QPair<double, double>> segments(const Page &p, Couleur c)
{
    QList<QPair<double, double>> s;
    for (const Ligne &l : lignes(p))
        if (l.couleur == c && l.x1 != l.x2)
            s << qMakePair(l.x1, l.x2);
    return s;
}

QList<double> separateurs(const Page &p)
{
    QList<double> x;
    for (const Ligne &l : lignes(p))
        if (l.x1 == l.x2 && l.y1 == 4600 && l.y2 == 500)
            x << l.x1;
    return x;
}

using Segments = QList<QPair<double, double>>;

} // namespace

class TestGraphiquesEleve : public QObject
{
    Q_OBJECT
private slots:
    void dispositionTrimestre_data();
    void dispositionTrimestre();
    void trimestreSurLesDeuxSurfaces();
    void axesEtEntetes();
    void placesAnnee_data();
    void placesAnnee();
    void liensAnnee();
    void largeursAnnee();
    void feuilleImprimee();
};

void TestGraphiquesEleve::dispositionTrimestre_data()
{
    // k is the assignment number within term 2, so element 10 + k − 1 receives the average.
    QTest::addColumn<QList<int>>("moyennes"); // assignments k of term 2 with a class average
    QTest::addColumn<QList<double>>("ticks");
    QTest::addColumn<QList<double>>("cercles");
    // Up to three slots the step is 2600, so the places sit at 500, 3100 and 5700. Six slots give
    // a step of 1040 and ten give 578, for example 500 + 6·578 = 3968.
    QTest::newRow("aucune") << QList<int>{} << QList<double>{3100, 5700} << QList<double>{};
    QTest::newRow("1 à 3") << QList<int>{1, 2, 3} << QList<double>{3100, 5700} << QList<double>{500, 3100, 5700};
    QTest::newRow("1 à 6") << QList<int>{1, 2, 3, 4, 5, 6} << QList<double>{1540, 2580, 3620, 4660, 5700}
                           << QList<double>{500, 1540, 2580, 3620, 4660, 5700};
    QTest::newRow("1 à 7") << QList<int>{1, 2, 3, 4, 5, 6, 7}
                           << QList<double>{1078, 1656, 2234, 2812, 3390, 3968, 4546, 5124, 5702}
                           << QList<double>{500, 1078, 1656, 2234, 2812, 3390, 3968};
    // Assignment 7 is drawn, in the ten-slot layout.
    QTest::newRow("1, 2 et 7") << QList<int>{1, 2, 7}
                               << QList<double>{1078, 1656, 2234, 2812, 3390, 3968, 4546, 5124, 5702}
                               << QList<double>{500, 1078, 3968};
}

void TestGraphiquesEleve::dispositionTrimestre()
{
    QFETCH(QList<int>, moyennes);
    QFETCH(QList<double>, ticks);
    QFETCH(QList<double>, cercles);
    Essai e;
    for (int k : moyennes)
        e.classe({10 + k - 1});
    // Chart index 1 is the second term.
    const Page p = graphique(e.d, 1, Surface::Ecran);
    QCOMPARE(graduations(p), ticks);
    QCOMPARE(xCercles(p), cercles);
    Segments attendus;
    // Only consecutive assignments are joined. In "1, 2 et 7" only 500 to 1078 is linked.
    for (int i = 0; i + 1 < cercles.size(); ++i)
        if (moyennes[i + 1] == moyennes[i] + 1)
            attendus << qMakePair(cercles[i], cercles[i + 1]);
    QCOMPARE(segments(p, CouleurClasse), attendus);
}

void TestGraphiquesEleve::trimestreSurLesDeuxSurfaces()
{
    // Six slots; the pupil has no mark in assignment 2.
    Essai e;
    // Places 0 to 5 each have a class average of 10. The pupil has 20 in places 0, 2 and 3 and 0
    // in place 4, and nothing in place 1.
    e.classe({0, 1, 2, 3, 4, 5}, 10).eleve({0, 2, 3}, 20).eleve({4}, 0);
    const Page ecran = graphique(e.d, 0, Surface::Ecran);
    QCOMPARE(xPoints(ecran), (QList<double>{500, 2580, 3620, 4660}));
    QCOMPARE(xCercles(ecran), (QList<double>{500, 1540, 2580, 3620, 4660, 5700}));
    // The gap at place 1 cuts the pupil's line: only 2580–3620 and 3620–4660 are joined.
    QCOMPARE(segments(ecran, CouleurEleve), (Segments{{2580, 3620}, {3620, 4660}}));
    const QList<Point> points = elements<Point>(ecran);
    // A mark of 20 lands at 4600 − 200·20 = 600, and 0 at 4600.
    QCOMPARE(points[0].y, 600.0);    // 20
    QCOMPARE(points[3].y, 4600.0);   // 0
    QCOMPARE(elements<Cercle>(ecran)[0].cy, 2600.0); // 10, on the light red line
    // On screen the first class circle is drawn thicker than the others.
    QCOMPARE(elements<Cercle>(ecran)[0].epaisseur, 6);
    QCOMPARE(elements<Cercle>(ecran)[1].epaisseur, 4);
    QCOMPARE(elements<Cercle>(ecran)[1].rayon, 30.0);
    QCOMPARE(points[0].epaisseur, 4);

    // On paper the pupil's points are there too, with the printer's widths.
    const Page papier = graphique(e.d, 0, Surface::Papier);
    // The first pupil point on paper is the printed legend's sample, so it is skipped.
    QCOMPARE(xPoints(papier).mid(1), (QList<double>{500, 2580, 3620, 4660})); // after the legend's
    for (const Cercle &c : elements<Cercle>(papier))
        QCOMPARE(c.epaisseur, 10);
    for (const Ligne &l : lignes(papier)) {
        // Conditions of this form limit the check to the chart's own lines, leaving out the axis
        // area and the printed legend past x 7000.
        if (l.couleur == CouleurClasse && l.x1 >= 500 && l.y1 < 4600 && l.x1 < 7000)
            QCOMPARE(l.epaisseur, 7);
        if (l.couleur == CouleurEleve && l.x1 < 7000)
            QCOMPARE(l.epaisseur, 5);
    }
    // The frame starts every page with a pen of 1.
    const Rectangle cadre = elements<Rectangle>(papier).at(0);
    QCOMPARE(QList<double>({cadre.x1, cadre.y1, cadre.x2, cadre.y2}), QList<double>({100, 200, 6700, 5500}));
    QCOMPARE(cadre.epaisseur, 1);
    // Paper pages use a −500 twip origin on both axes.
    QCOMPARE(papier.gauche, -500.0);
    QCOMPARE(papier.haut, -500.0);
    QCOMPARE(papier.unites, Unites::Twips);
}

void TestGraphiquesEleve::axesEtEntetes()
{
    Essai e;
    const Page p = graphique(e.d, 2, Surface::Ecran);
    const QList<Ligne> l = lignes(p);
    // The first line is the vertical axis, at x 500 up to y 300, with width 2.
    QCOMPARE(l[0].x1, 500.0);
    QCOMPARE(l[0].y2, 300.0);
    QCOMPARE(l[0].epaisseur, 2);
    QCOMPARE(graphique(e.d, 2, Surface::Papier).elements.isEmpty(), false);
    int ticks = 0, dix = 0;
    for (const Ligne &x : l) {
        // A vertical-axis tick spans x 450 to 550; the check expects 20 of them.
        ticks += x.x1 == 450 && x.x2 == 550;
        // The line for the value 10 runs across at y 2600.
        dix += x.couleur == CouleurDix && x.x1 == 550 && x.x2 == 6000 && x.y1 == 2600;
    }
    QCOMPARE(ticks, 20);
    QCOMPARE(dix, 1);
    QVERIFY(texteA(p, 600, 400) && texteA(p, 600, 400)->police.italique);
    // Axis labels sit 100 above their value's line: 20 at 500 and 8 at 2900.
    QCOMPARE(texteA(p, 250, 500)->texte, QStringLiteral("20"));
    QCOMPARE(texteA(p, 350, 2900)->texte, QStringLiteral("8"));
    QCOMPARE(texteA(p, 6050, 4750)->texte, QStringLiteral("Devoirs"));

    // Chart index 2 is the third term and 3 is the year; the leading blank of `anneeScolaire`
    // gives the double blank.
    QCOMPARE(titre(e.d, 2), QStringLiteral("DUPONT Jean         3èmeB troisième trimestre  2026/2027"));
    QCOMPARE(titre(e.d, 3), QStringLiteral("DUPONT Jean         3èmeB année  2026/2027"));
    const Page legendeEcran = legende(e.d);
    QCOMPARE(texteA(legendeEcran, 1000, 10)->texte, QStringLiteral("La classe (3èmeB)"));
    QCOMPARE(texteA(legendeEcran, 1000, 350)->texte, QStringLiteral("DUPONT Jean"));
    QCOMPARE(elements<Cercle>(legendeEcran).at(0).rayon, 20.0);
}

void TestGraphiquesEleve::placesAnnee_data()
{
    QTest::addColumn<QList<int>>("classes"); // elements 0..29 with a class average
    QTest::addColumn<QList<double>>("cercles");
    QTest::addColumn<QList<double>>("separes");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<double>("rayon");
    QTest::newRow("rien") << QList<int>{} << QList<double>{} << QList<double>{} << 14 << 30.0;
    // Nine consecutive places at a step of 400 from 500. A separator follows the last place of
    // term 1 (1700) and of term 2 (2900), and none follows term 3.
    QTest::newRow("4, 3, 2") << QList<int>{0, 1, 2, 3, 10, 11, 12, 20, 21}
                             << QList<double>{500, 900, 1300, 1700, 2100, 2500, 2900, 3300, 3700}
                             << QList<double>{1700, 2900} << 14 << 30.0;
    // Element 2 has no average yet keeps its place, so element 3 lands at 1700. Term 2 then starts
    // right after term 1's last place.
    QTest::newRow("1, 2, 4, 5") << QList<int>{0, 1, 3, 4, 10} << QList<double>{500, 900, 1700, 2100, 2500}
                                << QList<double>{2100, 2500} << 14 << 30.0;
    // An empty term takes no room and gets no separator; term 2 starts at 500.
    QTest::newRow("terme 1 vide") << QList<int>{10, 11} << QList<double>{500, 900} << QList<double>{900} << 14
                                  << 30.0;
    QTest::newRow("terme 1 plein") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                                   << QList<double>{500, 900, 1300, 1700, 2100, 2500, 2900, 3300, 3700, 4100, 4500}
                                   << QList<double>{4100, 4500} << 14 << 30.0;
    QList<int> quinze, seize, trente;
    QList<double> x15, x16, x30;
    // Up to 15 places the large layout uses a step of 400 with 14 ticks and radius 30. For 16 or
    // more places the compact layout uses a step of 200 with 28 ticks and radius 10.
    for (int i = 0; i < 30; ++i) {
        if (i < 15) {
            quinze << i;
            // Places 10 to 14 continue after term 1's ten: i = 12 gives 500 + 800 + 4000 = 5300.
            x15 << 500 + 400 * (i % 10) + (i >= 10 ? 4000 : 0);
        }
        if (i < 16) {
            seize << i;
            x16 << 500 + 200 * i;
        }
        trente << i;
        x30 << 500 + 200 * i;
    }
    QTest::newRow("15") << quinze << x15 << QList<double>{4100, 6100} << 14 << 30.0;
    QTest::newRow("16") << seize << x16 << QList<double>{2300, 3500} << 28 << 10.0;
    QTest::newRow("30") << trente << x30 << QList<double>{2300, 4300} << 28 << 10.0;
    // Term 3 follows term 1 when term 2 is empty.
    QTest::newRow("terme 2 vide") << QList<int>{0, 1, 20} << QList<double>{500, 900, 1300} << QList<double>{900} << 14
                                  << 30.0;
    // Places past the large layout's last tick take the compact step.
    QTest::newRow("espacés") << QList<int>{0, 9, 19, 29} << QList<double>{500, 2300, 4300, 6300}
                             << QList<double>{2300, 4300} << 28 << 10.0;
}

void TestGraphiquesEleve::placesAnnee()
{
    QFETCH(QList<int>, classes);
    QFETCH(QList<double>, cercles);
    QFETCH(QList<double>, separes);
    QFETCH(int, ticks);
    QFETCH(double, rayon);
    Essai e;
    for (int i : classes)
        e.classe({i});
    for (Surface s : {Surface::Ecran, Surface::Papier}) {
        const Page p = graphique(e.d, Annee, s);
        // On paper the first class circle is the printed legend's, so it is skipped.
        QCOMPARE(xCercles(p).mid(s == Surface::Papier ? 1 : 0), cercles); // the printed legend's first
        QCOMPARE(separateurs(p), separes);
        QCOMPARE(graduations(p).size(), ticks);
        for (const Cercle &c : elements<Cercle>(p).mid(s == Surface::Papier ? 1 : 0))
            QCOMPARE(c.rayon, rayon);
        for (const Ligne &l : lignes(p))
            if (l.y1 < 5500 && l.x1 < 7000) // the chart, not the printed legend or table
                QVERIFY(l.x1 <= 6600 && l.x2 <= 6600);
        if (classes.isEmpty())
            QVERIFY(elements<Point>(p).size() == (s == Surface::Papier ? 1 : 0));
    }
}

void TestGraphiquesEleve::liensAnnee()
{
    // Term 1: averages 1 to 4, marks 1 to 3; term 2: both in its first assignment.
    Essai a;
    // The class line runs through places 0 to 3 and then crosses to term 2 at 2100. The pupil's
    // line joins 0, 1 and 2, but not 2 to term 2, since the pupil has no mark at place 3, term 1's
    // last average.
    a.classe({0, 1, 2, 3, 10}).eleve({0, 1, 2, 10});
    Page p = graphique(a.d, Annee, Surface::Ecran);
    QCOMPARE(segments(p, CouleurClasse), (Segments{{500, 900}, {900, 1300}, {1300, 1700}, {1700, 2100}}));
    QCOMPARE(segments(p, CouleurEleve), (Segments{{500, 900}, {900, 1300}}));
    QVERIFY(xPoints(p).contains(2100));

    // The pupil's link starts at the pupil's mark at term 1's last average, and only there.
    Essai b;
    // Term 1's last average is element 4, at 2100, where the pupil has no mark, so nothing links
    // to term 2. Places 0 to 3 still join up to 1700.
    b.classe({0, 1, 2, 4, 10}).eleve({0, 1, 2, 10}, 8).eleve({3}, 15);
    p = graphique(b.d, Annee, Surface::Ecran);
    QCOMPARE(segments(p, CouleurEleve), (Segments{{500, 900}, {900, 1300}, {1300, 1700}}));
    // With a mark of 16 at element 4 the cross-term link appears, from y(16) at 2100 to y(8) at
    // 2500.
    b.eleve({4}, 16);
    p = graphique(b.d, Annee, Surface::Ecran);
    const QList<Ligne> l = lignes(p);
    const auto lien = std::find_if(l.begin(), l.end(), [](const Ligne &x) {
        return x.couleur == CouleurEleve && x.x1 == 2100 && x.x2 == 2500;
    });
    QVERIFY(lien != l.end());
    QCOMPARE(lien->y1, y(16));
    QCOMPARE(lien->y2, y(8));

    // The class link starts at the class's last average; the term's tenth joins the next's first.
    Essai c;
    c.classe({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10).classe({10}, 15);
    p = graphique(c.d, Annee, Surface::Ecran);
    QVERIFY(segments(p, CouleurClasse).contains(qMakePair(4100.0, 4500.0)));
    // Nine links inside term 1 plus one from its tenth place (4100) to term 2's first (4500).
    QCOMPARE(segments(p, CouleurClasse).size(), 10);

    // No averages at all: each term's marks start on the axis, with no link.
    Essai d;
    d.eleve({0, 1, 10, 11});
    p = graphique(d.d, Annee, Surface::Ecran);
    // Without averages, each term's marks are placed from 500 again and linked only within their
    // term.
    QCOMPARE(xPoints(p), (QList<double>{500, 900, 500, 900}));
    QCOMPARE(segments(p, CouleurEleve), (Segments{{500, 900}, {500, 900}}));
    QVERIFY(separateurs(p).isEmpty());
}

void TestGraphiquesEleve::largeursAnnee()
{
    Essai e;
    e.classe({0, 1}).eleve({0, 1});
    const Page ecran = graphique(e.d, Annee, Surface::Ecran);
    const Page papier = graphique(e.d, Annee, Surface::Papier);
    // Large layout: pupil points are 4 wide on screen and 10 on paper, where index 1 skips the
    // legend sample.
    QCOMPARE(elements<Point>(ecran).at(0).epaisseur, 4);
    QCOMPARE(elements<Point>(papier).at(1).epaisseur, 10);
    QCOMPARE(segments(ecran, CouleurClasse).size(), 1);
    for (const Ligne &l : lignes(ecran))
        if (l.couleur == CouleurClasse)
            QCOMPARE(l.epaisseur, 2);
    Essai f;
    // Sixteen places switch to the compact layout, with points 5 wide and class links 1 wide on
    // both surfaces.
    f.classe({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}).eleve({0, 1});
    for (Surface s : {Surface::Ecran, Surface::Papier}) {
        const Page p = graphique(f.d, Annee, s);
        for (const Point &x : elements<Point>(p))
            if (x.x < 7000)
                QCOMPARE(x.epaisseur, 5);
        for (const Ligne &l : lignes(p))
            if (l.couleur == CouleurClasse && l.x1 < 7000 && l.x1 != l.x2)
                QCOMPARE(l.epaisseur, 1);
    }
}

void TestGraphiquesEleve::feuilleImprimee()
{
    Essai e;
    e.classe({0, 1, 10, 21}).eleve({0, 10});
    e.d.resultats.classe[30] = QStringLiteral("12,50  / 20"); // kept whole, blanks included
    const Document doc = GraphiquesEleve::feuilleImprimee(e.d, 1);
    QCOMPARE(doc.pages.size(), 1);
    const Page &p = doc.pages[0];
    // The page dump is written for a person to read; the test does not depend on the file opening.
    QFile vidage(QStringLiteral("/tmp/feuille_eleve_trim2.txt"));
    if (vidage.open(QIODevice::WriteOnly))
        vidage.write(Impression::vidage(p).toUtf8());

    // Legend, heading.
    QCOMPARE(texteA(p, 7700, 4850)->texte, QStringLiteral("La classe (3èmeB)"));
    QCOMPARE(texteA(p, 7700, 5300)->texte, QStringLiteral("DUPONT Jean"));
    QCOMPARE(texteA(p, 7000, 400)->texte, QStringLiteral("DUPONT Jean"));
    QCOMPARE(texteA(p, 7000, 400)->police.taille, 10.0);
    QCOMPARE(texteA(p, 7000, 880)->texte, QStringLiteral("3èmeB"));
    // The term line on the printed sheet, with the double blank before the year.
    QCOMPARE(texteA(p, 7000, 1120)->texte, QStringLiteral("deuxième trimestre  2026/2027"));
    QCOMPARE(texteA(GraphiquesEleve::feuilleImprimee(e.d, 3).pages[0], 7000, 1120)->texte,
             QStringLiteral("Année  2026/2027"));
    // Table: captions, cells, lines.
    QCOMPARE(texteA(p, 350, 7000)->texte, QStringLiteral("L'élève"));
    QCOMPARE(texteA(p, 350, 7000)->police.taille, 11.0);
    QCOMPARE(texteA(p, 350, 8200)->texte, QStringLiteral("La classe"));
    const QStringList trims{"Trim. 1", "Trim. 2", "Trim. 3", "Trim. 1", "Trim. 2", "Trim. 3"};
    // Rows run every 400 from 6600: three terms for the pupil, then three for the class.
    for (int r = 0; r < 6; ++r) {
        QCOMPARE(texteA(p, 1400, 6600 + 400 * r)->texte, trims[r]);
        QVERIFY(texteA(p, 1400, 6600 + 400 * r)->police.italique);
    }
    // The first assignment's column is at x 2000 and the second's at 2800. The pupil's 8 appears
    // in terms 1 and 2, and term 3 stays empty.
    QCOMPARE(texteA(p, 2000, 6600)->texte, QStringLiteral("8 / 20"));
    QCOMPARE(texteA(p, 2000, 7000)->texte, QStringLiteral("8 / 20"));
    QVERIFY(!texteA(p, 2000, 7400));
    // Element 0's class text is printed exactly as stored, double blank included.
    QCOMPARE(texteA(p, 2000, 7800)->texte, QStringLiteral("12,50  / 20"));
    QCOMPARE(texteA(p, 2800, 7800)->texte, QStringLiteral("12 / 20"));
    // Element 21 is term 3's second assignment, so it fills row 5 (8600) at x 2800.
    QCOMPARE(texteA(p, 2800, 8600)->texte, QStringLiteral("12 / 20"));
    QCOMPARE(texteA(p, 2800, 8600)->police.taille, 8.16);
    QVERIFY(!texteA(p, 2000, 8600));
    int epaisses = 0, fines = 0;
    for (const Ligne &l : lignes(p))
        if (l.y1 >= 6500 && l.couleur == 0)
            (l.epaisseur == 3 ? epaisses : fines) += 1;
    QCOMPARE(epaisses, 5);
    QCOMPARE(fines, 4 + 11);
    // The printed legend's samples.
    QCOMPARE(elements<Cercle>(p).at(0).cx, 7250.0);
    QCOMPARE(elements<Point>(p).at(0).y, 5350.0);
}

QTEST_GUILESS_MAIN(TestGraphiquesEleve)
#include "tst_graphiqueseleve.moc"

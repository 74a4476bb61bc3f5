/*
 * Qt Test cases for the printed pages: grade sheets in the five portrait layouts and in landscape,
 * the pupil list, the appreciations sheet, the statistics table, the charts and the pupil's sheet.
 * Most cases build a class snapshot with feuilleEssai, edit a few names, marks, titles or dates,
 * ask a printing module for a Page, then find texts, lines and rectangles at exact coordinates and
 * check their strings, fonts and boxes. Data functions build whole pages in advance, so Page,
 * Cadre and FeuilleImprimee are registered as metatypes. The broad checks run each case on two
 * printable widths and gather every defect before failing. depuisLaFeuille alone drives a live
 * sheet through a recording printer and must remove it and reset a shared counter afterwards.
 */
#include "../support/classeentest.h"
#include "controleimpression.h"
#include "feuilleessai.h"
#include "printing/commandesimpression.h"
#include "printing/impressionnotes.h"
#include "printing/impressionsfeuille.h"
#include "printing/mesuretexte.h"
#include "printing/imprimante.h"
#include "pupilcard/graphiqueseleve.h"
#include "reports/imprimebilan.h"
#include "reports/imprimegraphique.h"
#include "shell/vieclasse.h"

#include <QFile>
#include <QtTest>

using namespace Impression;
using ImpressionNotes::Disposition;
// Registering Page lets data functions pass whole pages to tests through addColumn and QFETCH.
Q_DECLARE_METATYPE(Impression::Page)

namespace {
// A grade sheet and the snapshot it was printed from; the other prints have none.
struct FeuilleImprimee {
    // Aucune marks a print that is not a grade sheet: toutesLesImpressions then skips the check
    // for missing assignment texts.
    enum Sorte { Aucune, Notes, Paysage };
    // Defaults to Aucune, so a FeuilleImprimee{} in a data row carries no snapshot to check
    // against.
    Sorte sorte = Aucune;
    InstantaneFeuille feuille;
    // Rebuilds the page from the stored snapshot. Only Paysage takes the landscape printer; Aucune
    // would fall to the portrait one, but no row of that kind calls it.
    Impression::Page page() const
    {
        return sorte == Paysage ? ImpressionPaysage::page(feuille) : ImpressionNotes::page(feuille);
    }
};
// Stores the snapshot by value, so a data row can carry it and the test can print it again and
// compare against it.
FeuilleImprimee feuilleDeNotes(const InstantaneFeuille &f, bool paysage)
{
    return {paysage ? FeuilleImprimee::Paysage : FeuilleImprimee::Notes, f};
}
// Both grade sheets spread 11000 units across the printable area, portrait or landscape.
const Cadre CadreFeuilles = cadreEchelle(11000);
} // namespace
// Both types are data columns, so QFETCH needs them registered.
Q_DECLARE_METATYPE(FeuilleImprimee)
Q_DECLARE_METATYPE(Cadre)
using C = FeuilleNotes::Controle;

namespace {
// The x of every mark printed in the first pupil row, in order.
QList<double> xNotesRangee(const Page &page, double y, double xMin)
{
    QList<double> xs;
    // Keeps texts lying exactly on row y, from xMin up to just short of 10400, in the order textes
    // gives them. In the cases used, the bound keeps the Bo/Ma values out (at 10400 or beyond)
    // while the last mark stays in, e.g. 10010 for C bonus d=10.
    for (const Texte &t : textes(page))
        if (t.y == y && t.x >= xMin && t.x < 10400)
            xs.append(t.x);
    return xs;
}

// The directory is a compile-time macro pasted as a string literal: "notes-a-12-3" becomes that
// directory followed by "/notes-a-12-3.txt".
QString cheminPage(const QString &nom)
{
    return QStringLiteral(QUABRELIS_PAGES_DIR "/") + nom + QStringLiteral(".txt");
}

// Returns a reference into page, so the page must outlive it.
const Texte &texteObligatoire(const Page &page, double x, double y)
{
    const Texte *t = texteA(page, x, y);
    // qFatal ends the whole run instead of failing one row, so a missing text also stops every
    // test that follows.
    if (!t)
        qFatal("no text at (%g, %g)", x, y);
    return *t;
}
} // namespace

// Each test slot with a _data partner is run by Qt Test once per row that the data function adds,
// after that function runs.
class TstImpressionFeuille : public QObject
{
    Q_OBJECT
private slots:
    void choixDeLaDisposition_data();
    void choixDeLaDisposition();
    void colonnes_data();
    void colonnes();
    void colonnesImprimees_data();
    void colonnesImprimees();
    void colonnesPaysage_data();
    void colonnesPaysage();
    void coupes();
    void enTeteEtPiedDePage();
    void pointsDesOmbrages_data();
    void pointsDesOmbrages();
    void listeDesEleves_data();
    void listeDesEleves();
    void classesDeTaille_data();
    void classesDeTaille();
    void appreciations();
    void paysage();
    void textesALeurPlace_data();
    void textesALeurPlace();
    void rienNeDepasse_data();
    void rienNeDepasse();
    void rienApresLaDerniereColonne_data();
    void rienApresLaDerniereColonne();
    void toutesLesImpressions_data();
    void toutesLesImpressions();
    void jusquAuBord_data();
    void jusquAuBord();
    void tailleDuPapier_data();
    void tailleDuPapier();
    void blancsDuNomDeClasse_data();
    void blancsDuNomDeClasse();
    void pagesRelues_data();
    void pagesRelues();
    void depuisLaFeuille();
};

// The rows mark the layout thresholds: up to 40 pupils and 6 assignments gives A, 41 to 46 pupils
// gives B, 47 or more gives D; past 6 assignments, up to 46 pupils gives C and 47 or more gives E.
// Zero pupils and zero assignments fall in A.
void TstImpressionFeuille::choixDeLaDisposition_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("d");
    QTest::addColumn<Disposition>("disposition");
    QTest::newRow("vide") << 0 << 0 << Disposition::A;
    QTest::newRow("40 et 6") << 40 << 6 << Disposition::A;
    QTest::newRow("41 et 6") << 41 << 6 << Disposition::B;
    QTest::newRow("46 et 6") << 46 << 6 << Disposition::B;
    QTest::newRow("47 et 6") << 47 << 6 << Disposition::D;
    QTest::newRow("50 et 0") << 50 << 0 << Disposition::D;
    QTest::newRow("40 et 7") << 40 << 7 << Disposition::C;
    QTest::newRow("46 et 10") << 46 << 10 << Disposition::C;
    QTest::newRow("47 et 7") << 47 << 7 << Disposition::E;
    QTest::newRow("50 et 10") << 50 << 10 << Disposition::E;
}

void TstImpressionFeuille::choixDeLaDisposition()
{
    QFETCH(int, n);
    QFETCH(int, d);
    QFETCH(Disposition, disposition);
    // Checks the pure choice first, then that a page printed from a snapshot with the same counts
    // lands in the same layout.
    QCOMPARE(ImpressionNotes::choix(n, d), disposition);
    // The snapshot's own counts choose the same.
    const Page page = ImpressionNotes::page(feuilleEssai(n, d));
    // The pupil count heading sits at x 1150 in C and E and at 1350 otherwise, so finding it at
    // the expected x is what proves the layout; its figure is n.
    QCOMPARE(texteObligatoire(page, disposition == Disposition::C || disposition == Disposition::E ? 1150 : 1350, 1050).texte,
             QStringLiteral(" Les élèves : %1").arg(n));
}

void TstImpressionFeuille::colonnes_data()
{
    QTest::addColumn<Disposition>("disposition");
    QTest::addColumn<int>("d");
    QTest::addColumn<bool>("bonus");
    QTest::addColumn<int>("x0");
    QTest::addColumn<int>("pas");
    // This local C hides the file's alias for the sheet controls within this function only.
    const auto A = Disposition::A, B = Disposition::B, C = Disposition::C, D = Disposition::D, E = Disposition::E;
    // g is the layout, d the number of assignments, b the Bo/Ma column; x0 and w are the expected
    // x of assignment 2 and the step between columns.
    struct Cas { Disposition g; int d; bool b; int x0, w; };
    const QList<Cas> cas = {
        {A, 0, false, 7700, 840}, {A, 5, false, 7700, 840}, {A, 6, false, 7580, 680},
        {A, 4, true, 7700, 840}, {A, 5, true, 7580, 760}, {A, 6, true, 7460, 600},
        {B, 5, false, 7700, 840}, {B, 6, false, 7580, 700}, {B, 4, true, 7700, 840}, {B, 5, true, 7580, 760},
        {B, 6, true, 7460, 600},
        {D, 4, false, 7400, 860}, {D, 4, true, 7400, 860}, {D, 5, false, 7400, 840}, {D, 5, true, 7180, 800},
        {D, 6, false, 7200, 700}, {D, 6, true, 7160, 650},
        {C, 7, false, 6390, 800}, {C, 7, true, 6390, 720}, {C, 8, false, 6350, 680}, {C, 8, true, 6350, 600},
        {C, 9, false, 6210, 600}, {C, 9, true, 6170, 530}, {C, 10, false, 6210, 520}, {C, 10, true, 6170, 480},
        {E, 7, false, 6390, 800}, {E, 8, true, 6350, 600}, {E, 10, true, 6170, 480},
    };
    // The row label indexes "ABCDE" by the enum's integer value, so it holds only while A to E are
    // 0 to 4 in that order.
    for (const Cas &c : cas)
        QTest::addRow("%c d=%d %s", "ABCDE"[int(c.g)], c.d, c.b ? "bonus" : "sans") << c.g << c.d << c.b << c.x0 << c.w;
}

void TstImpressionFeuille::colonnes()
{
    QFETCH(Disposition, disposition);
    QFETCH(int, d);
    QFETCH(bool, bonus);
    QFETCH(int, x0);
    QFETCH(int, pas);
    // E.g. A with 6 assignments and bonus gives {7460, 600}: assignments 2 to 6 at 7460, 8060,
    // 8660, 9260 and 9860, as colonnesImprimees then finds on paper.
    QCOMPARE(ImpressionNotes::colonnes(disposition, d, bonus), (ImpressionNotes::Colonnes{x0, pas}));
}

void TstImpressionFeuille::colonnesImprimees_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("d");
    QTest::addColumn<bool>("bonus");
    QTest::addColumn<double>("xMin");      // left edge of assignment column 1
    QTest::addColumn<QList<double>>("xs"); // marks of the first row, assignments 2 onwards
    QTest::addColumn<double>("xBoMa");
    // Each xs list is x0 plus multiples of the step from colonnes_data; xMin is assignment 1's
    // column. xBoMa is 0 without a bonus, where no text is expected.
    QTest::newRow("A bonus d=6") << 12 << 6 << true << 6860.0 << QList<double>{7460, 8060, 8660, 9260, 9860} << 10400.0;
    QTest::newRow("B sans d=3") << 44 << 3 << false << 6860.0 << QList<double>{7700, 8540} << 0.0;
    QTest::newRow("C bonus d=10") << 30 << 10 << true << 5690.0
                                  << QList<double>{6170, 6650, 7130, 7610, 8090, 8570, 9050, 9530, 10010} << 10470.0;
    QTest::newRow("C sans d=7") << 30 << 7 << false << 5690.0 << QList<double>{6390, 7190, 7990, 8790, 9590, 10390} << 0.0;
    QTest::newRow("D d=4") << 50 << 4 << false << 6560.0 << QList<double>{7400, 8260, 9120} << 0.0;
    QTest::newRow("E bonus d=7") << 48 << 7 << true << 5690.0 << QList<double>{6390, 7110, 7830, 8550, 9270, 9990} << 10470.0;
}

void TstImpressionFeuille::colonnesImprimees()
{
    QFETCH(int, n);
    QFETCH(int, d);
    QFETCH(bool, bonus);
    QFETCH(double, xMin);
    QFETCH(QList<double>, xs);
    QFETCH(double, xBoMa);
    const Page page = ImpressionNotes::page(feuilleEssai(n, d, bonus));
    // Row 2280 is the first pupil's row; the marks must run from assignment 1 at xMin through the
    // listed columns, with nothing else between.
    QCOMPARE(xNotesRangee(page, 2280, xMin), QList<double>{xMin} + xs);
    const Texte *boma = texteA(page, xBoMa, 1700);
    // The Bo/Ma heading at y 1700 exists exactly when the sheet has a bonus column.
    QCOMPARE(boma != nullptr, bonus);
    if (boma)
        QCOMPARE(boma->texte, QStringLiteral("Bo/Ma"));
    // The last column in use carries the title, the marks and the pass count.
    const InstantaneFeuille f = feuilleEssai(n, d, bonus);
    // The heading at y 1700 over the last used column is its title, cut to 7 characters from 7
    // assignments up and to 6 below. With no xs the last column is assignment 1 at xMin.
    QCOMPARE(texteObligatoire(page, xs.isEmpty() ? xMin : xs.last(), 1700).texte, f.titres[size_t(d - 1)].left(d >= 7 ? 7 : 6));
}

void TstImpressionFeuille::colonnesPaysage_data()
{
    QTest::addColumn<int>("d");
    QTest::addColumn<bool>("bonus");
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("espace");
    QTest::newRow("sans d=0") << 0 << false << 6200 << 840;
    QTest::newRow("sans d=7") << 7 << false << 6200 << 840;
    QTest::newRow("sans d=8") << 8 << false << 6060 << 700;
    QTest::newRow("sans d=10") << 10 << false << 6000 << 550;
    QTest::newRow("bonus d=6") << 6 << true << 6200 << 840;
    QTest::newRow("bonus d=7") << 7 << true << 6060 << 700;
    QTest::newRow("bonus d=8") << 8 << true << 6040 << 680;
    QTest::newRow("bonus d=10") << 10 << true << 5960 << 500;
}

void TstImpressionFeuille::colonnesPaysage()
{
    QFETCH(int, d);
    QFETCH(bool, bonus);
    QFETCH(int, pos);
    QFETCH(int, espace);
    QCOMPARE(ImpressionPaysage::colonnes(d, bonus), (ImpressionPaysage::Colonnes{pos, espace}));
    // With no assignment there is no column to find on paper.
    if (d == 0)
        return;
    const Page page = ImpressionPaysage::page(feuilleEssai(20, d, bonus));
    // Assignment 1 of the first pupil prints at 5360 on row 1880 whatever d and bonus are.
    QCOMPARE(texteObligatoire(page, 5360, 1880).texte, feuilleEssai(20, d, bonus).note(1, 0));
    // The last column is pos plus d - 2 steps: with 10 assignments and no bonus, 6000 + 8 × 550 =
    // 10400.
    QVERIFY(texteA(page, pos + (d - 2) * espace, 1880));
}

void TstImpressionFeuille::coupes()
{
    // A four-figure year is shortened to two figures; a date already short stays as it is.
    QCOMPARE(Coupes::date(QStringLiteral("12/10/2004")), QStringLiteral("12/10/04"));
    QCOMPARE(Coupes::date(QStringLiteral("12/10/04")), QStringLiteral("12/10/04"));
    QCOMPARE(Coupes::date(QStringLiteral("1/10/2004")), QStringLiteral("1/10/204"));
    // Leading blanks are dropped before the cut: "   Interrogation" to 6 gives "Interr", and 7
    // keeps the inner blank of "Un deux".
    QCOMPARE(Coupes::titre(QStringLiteral("   Interrogation"), 6), QStringLiteral("Interr"));
    QCOMPARE(Coupes::titre(QStringLiteral("  Un deux trois"), 7), QStringLiteral("Un deux"));

    // Names in layout A: a surname of 16 characters becomes 13 and ".", one of 15 stays whole.
    InstantaneFeuille f = feuilleEssai(3, 2);
    // Three pupils and two assignments put this sheet in layout A.
    f.noms[0] = QStringLiteral("ABCDEFGHIJKLMNOP");
    f.noms[1] = QStringLiteral("ABCDEFGHIJKLMNO");
    f.prenoms[0] = QStringLiteral("Abcdefghijklmnop");
    f.titres[0] = QStringLiteral("  Contrôle de cours");
    f.dates[0] = QStringLiteral("12/10/2004");
    f.dates[4] = QStringLiteral("1/2/05"); // a date prints without statistics...
    f.dates[5] = QStringLiteral("2/2/05"); // ... but not in a column past the frame (11060)
    // Layout A keeps a 15-letter surname whole and cuts a 16-letter one to 13 letters and a full
    // stop.
    const Page a = ImpressionNotes::page(f);
    QCOMPARE(texteObligatoire(a, 620, 2280).texte, QStringLiteral("ABCDEFGHIJKLM."));
    QCOMPARE(texteObligatoire(a, 620, 2580).texte, QStringLiteral("ABCDEFGHIJKLMNO"));
    // The 16-letter first name keeps 14 letters and a full stop.
    QCOMPARE(texteObligatoire(a, 2470, 2280).texte, QStringLiteral("Abcdefghijklmn."));
    // The title starting with two blanks prints from its first letter, cut to 6 characters since
    // fewer than 7 assignments.
    QCOMPARE(texteObligatoire(a, 6900, 1700).texte, QStringLiteral("Contrô"));
    QCOMPARE(texteObligatoire(a, 6860, 2030).texte, QStringLiteral("12/10/04"));
    // Dates print at 5 points, shortened like Coupes::date.
    QCOMPARE(texteObligatoire(a, 6860, 2030).police.taille, 5.0);
    // Assignment 5 prints at 7700 + 3 × 840 = 10220: a date alone prints, but no title without
    // statistics.
    QCOMPARE(texteObligatoire(a, 7700 + 3 * 840, 2030).texte, QStringLiteral("1/2/05"));
    QVERIFY(!texteA(a, 7700 + 3 * 840, 1700)); // no title without statistics
    // Assignment 6 would fall at 7700 + 4 × 840 = 11060, so its date does not print.
    QVERIFY(!texteA(a, 7700 + 4 * 840, 2030));

    // B and D cut the surname to 14 with no mark, C and E to 14 too; their first names differ.
    f = feuilleEssai(44, 2);
    f.noms[0] = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    f.prenoms[0] = QStringLiteral("Abcdefghijklmno");
    // 44 pupils gives layout B: the 20-letter surname is cut to 14 letters with no mark, and the
    // 15-letter first name to 14 and a full stop.
    const Page b = ImpressionNotes::page(f);
    QCOMPARE(texteObligatoire(b, 620, 2280).texte, QStringLiteral("ABCDEFGHIJKLMN"));
    QCOMPARE(texteObligatoire(b, 2470, 2280).texte, QStringLiteral("Abcdefghijklmn."));
    f = feuilleEssai(30, 8);
    f.prenoms[0] = QStringLiteral("Abcdefghijklmn");
    f.prenoms[1] = QStringLiteral("Abcdefghijklm");
    // Layout C (30 pupils, 8 assignments) cuts a 14-letter first name to 13 and a full stop, while
    // 13 letters print whole on the next row.
    const Page c = ImpressionNotes::page(f);
    QCOMPARE(texteObligatoire(c, 2470, 2280).texte, QStringLiteral("Abcdefghijklm."));
    QCOMPARE(texteObligatoire(c, 2470, 2540).texte, QStringLiteral("Abcdefghijklm"));
}

void TstImpressionFeuille::enTeteEtPiedDePage()
{
    // The term is 2, as the heading asserted below shows.
    InstantaneFeuille f = feuilleEssai(12, 3, false, 2);
    f.classe = QStringLiteral("Terminale S option 2"); // 20 characters
    const Page page = ImpressionNotes::page(f);
    QCOMPARE(page.orientation, Orientation::Portrait);
    QCOMPARE(page.largeur, 11000.0);
    QCOMPARE(page.hauteur, 16200.0);
    // The class name prints at 1700, 100 in bold 12 points.
    const Texte &classe = texteObligatoire(page, 1700, 100);
    QCOMPARE(classe.police, (Police{12, true, false, false, {}}));
    // The term line starts at 1700 plus 100 units a character of the class name: 1700 + 20 × 100 =
    // 3700.
    QCOMPARE(texteObligatoire(page, 3700, 550).texte, QStringLiteral("DEUXIEME TRIMESTRE   2026/2027"));
    // The footer sits at 9250, 16040 in 6-point italic.
    const Texte &pied = texteObligatoire(page, 9250, 16040);
    QCOMPARE(pied.texte, QStringLiteral("Quabrelis le 14/12/2026"));
    QCOMPARE(pied.police, (Police{6, false, true, false, {}}));
    // Term 2 is bold in the rows and in the class-average row only.
    QVERIFY(texteObligatoire(page, 5120, 2280).police.gras);
    QVERIFY(!texteObligatoire(page, 4520, 2280).police.gras);
    QVERIFY(texteObligatoire(page, 5140, 14880).police.gras);
    QVERIFY(!texteObligatoire(page, 5140, 15180).police.gras);
    QCOMPARE(texteObligatoire(page, 6950, 1050).texte, QStringLiteral("Les notes du deuxième trimestre"));
    // Every line of the page is one pixel wide and black.
    for (const Ligne &l : lignes(page)) {
        QCOMPARE(l.epaisseur, 1);
        QCOMPARE(l.couleur, Couleur(0));
    }
    // An empty class name puts the term line at 1700.
    f.classe.clear();
    // With no class name the term line starts at the base x of 1700.
    QVERIFY(texteA(ImpressionNotes::page(f), 1700, 550));
    // A class name of 80 characters pushes the term line (100 units a character) to 9700: too
    // little room for it in 4.5 points, it is cut there, legible and on the page.
    f.classe = QStringLiteral("Terminale S option 2").repeated(4);
    const Page longue = ImpressionNotes::page(f);
    QCOMPARE(texteObligatoire(longue, 1700, 100).texte, f.classe);
    const Texte &suite = texteObligatoire(longue, 9700, 550);
    const QString terme = QStringLiteral("DEUXIEME TRIMESTRE   2026/2027");
    // The cut term line must be a strict prefix of the whole one: cut, not reworded or left whole.
    QVERIFY2(terme.startsWith(suite.texte) && suite.texte.size() < terme.size(), qPrintable(suite.texte));
    // The braced list copies both texts, so the checks run on copies; each must stay legible and
    // end within the page width.
    for (const Texte &t : {texteObligatoire(longue, 1700, 100), suite}) {
        QVERIFY2(t.police.taille >= TailleLisible, qPrintable(t.texte));
        QVERIFY2(boite(longue, t).x2 <= longue.largeur, qPrintable(t.texte));
    }
}

void TstImpressionFeuille::pointsDesOmbrages_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("points");
    // Worked numbers: A is 23 × 342 × 10 = 78660; B and C are both 27 × 342 × 8 = 73872; D and E
    // are both 29 × 342 × 8 = 79344.
    QTest::newRow("A") << 12 << 3 << 23 * 342 * 10;
    QTest::newRow("B") << 44 << 6 << 73872;
    QTest::newRow("C") << 30 << 10 << 27 * 342 * 8;
    QTest::newRow("D") << 50 << 4 << 79344;
    QTest::newRow("E") << 50 << 10 << 29 * 342 * 8;
}

void TstImpressionFeuille::pointsDesOmbrages()
{
    QFETCH(int, n);
    QFETCH(int, d);
    QFETCH(int, points);
    QCOMPARE(nombrePoints(ImpressionNotes::page(feuilleEssai(n, d))), points);
}

void TstImpressionFeuille::listeDesEleves_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("dernierDevoir");
    QTest::addColumn<double>("pas");
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("haut");
    QTest::addColumn<double>("taille");
    // Up to 37 pupils rows are 300 apart at 10 points with the frame at 1400, 20 × 346 × 10 =
    // 69200 points. From 38 rows are 230 apart with 26 × 346 × 8 = 71968 points. The frame rises
    // to 1000 and the heading falls to 8 points once an assignment has statistics, or from 39
    // pupils.
    QTest::newRow("37") << 37 << 0 << 300.0 << 20 * 346 * 10 << 1400.0 << 10.0;
    QTest::newRow("38") << 38 << 0 << 230.0 << 26 * 346 * 8 << 1400.0 << 10.0;
    QTest::newRow("38 apres les notes") << 38 << 3 << 230.0 << 26 * 346 * 8 << 1000.0 << 8.0;
    QTest::newRow("39") << 39 << 0 << 230.0 << 26 * 346 * 8 << 1000.0 << 8.0;
    QTest::newRow("vide") << 0 << 0 << 300.0 << 20 * 346 * 10 << 1400.0 << 10.0;
}

void TstImpressionFeuille::listeDesEleves()
{
    QFETCH(int, n);
    QFETCH(int, dernierDevoir);
    QFETCH(double, pas);
    QFETCH(int, points);
    QFETCH(double, haut);
    QFETCH(double, taille);
    // The list takes no marks, so the snapshot has no assignments.
    InstantaneFeuille f = feuilleEssai(n, 0);
    // Rows 0 and 1 exist only from two pupils; the empty row checks a list of none.
    if (n > 1) {
        f.noms[1] = QStringLiteral("ABCDEFGHIJKLMN"); // 14: cut to 13 and "."
        f.noms[0] = QStringLiteral("ABCDEFGHIJKLM");
        f.prenoms[1] = QStringLiteral("Abcdefghijklmnop"); // 16: cut to 15 and "."
        f.prenoms[0] = QStringLiteral("Abcdefghijklmno");
    }
    // The second argument is the last assignment with statistics; in the "38 apres les notes" row
    // it moves the frame and the sizes.
    const Page page = ImpressionListe::page(f, dernierDevoir);
    QCOMPARE(nombrePoints(page), points);
    // The first line drawn is the top of the frame.
    QCOMPARE(lignes(page).first().y1, haut);
    // The pupil count heading at 1350, 1050 carries the list's size class.
    QCOMPARE(texteObligatoire(page, 1350, 1050).police.taille, taille);
    int rangees = 0;
    // Surnames print at x 630, one per row from 2050 by the row step; e.g. the third row of a
    // 38-pupil list is at 2050 + 2 × 230 = 2510.
    for (const Texte &t : textes(page))
        if (t.x == 630) {
            QCOMPARE(t.y, 2050 + pas * rangees);
            // Thirteen capitals (and a full stop) may print a little smaller, short of the first name.
            if (rangees <= 1 && n > 1)
                QVERIFY(t.police.taille <= taille && t.police.taille > taille - 1 && boite(page, t).x2 < 2430);
            else
                QCOMPARE(t.police.taille, taille);
            ++rangees;
        }
    // One surname per pupil, no more and no fewer.
    QCOMPARE(rangees, n);
    if (n > 1) {
        // Unlike layout A, the list cuts a 14-letter surname to 13 and a full stop, and a
        // 16-letter first name to 15 and a full stop.
        QCOMPARE(texteObligatoire(page, 630, 2050).texte, QStringLiteral("ABCDEFGHIJKLM"));
        QCOMPARE(texteObligatoire(page, 630, 2050 + pas).texte, QStringLiteral("ABCDEFGHIJKLM."));
        QCOMPARE(texteObligatoire(page, 2430, 2050).texte, QStringLiteral("Abcdefghijklmno"));
        QCOMPARE(texteObligatoire(page, 2430, 2050 + pas).texte, QStringLiteral("Abcdefghijklmno."));
    }
    // The footer is 6-point italic at 9250, 15050.
    QCOMPARE(texteObligatoire(page, 9250, 15050).police, (Police{6, false, true, false, {}}));
}

void TstImpressionFeuille::classesDeTaille_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("pas");
    QTest::addColumn<int>("bandes");
    QTest::addColumn<double>("pied");
    QTest::addColumn<double>("regle");
    QTest::addColumn<double>("corps");  // landscape rows
    QTest::addColumn<double>("noms");   // appreciations names
    // Up to 40 pupils rows are 320 apart with 22 shaded bands; 41 to 43, 300 and 24; from 44, 260
    // and 27 with smaller fonts. The double rule appears from 38 to 43 and from 48 to 50 only; a
    // regle of 0 means none.
    QTest::newRow("0") << 0 << 320.0 << 22 << 14690.0 << 0.0 << 8.0 << 9.0;
    QTest::newRow("37") << 37 << 320.0 << 22 << 14690.0 << 0.0 << 8.0 << 9.0;
    QTest::newRow("38") << 38 << 320.0 << 22 << 14690.0 << 14660.0 << 8.0 << 9.0;
    QTest::newRow("40") << 40 << 320.0 << 22 << 14690.0 << 14660.0 << 8.0 << 9.0;
    QTest::newRow("41") << 41 << 300.0 << 24 << 14780.0 << 14770.0 << 8.0 << 9.0;
    QTest::newRow("43") << 43 << 300.0 << 24 << 14780.0 << 14770.0 << 8.0 << 9.0;
    QTest::newRow("44") << 44 << 260.0 << 27 << 14900.0 << 0.0 << 7.0 << 8.0;
    QTest::newRow("47") << 47 << 260.0 << 27 << 14900.0 << 0.0 << 7.0 << 8.0;
    QTest::newRow("48") << 48 << 260.0 << 27 << 14900.0 << 14880.0 << 7.0 << 8.0;
    QTest::newRow("50") << 50 << 260.0 << 27 << 14900.0 << 14880.0 << 7.0 << 8.0;
}

void TstImpressionFeuille::classesDeTaille()
{
    QFETCH(int, n);
    QFETCH(double, pas);
    QFETCH(int, bandes);
    QFETCH(double, pied);
    QFETCH(double, regle);
    QFETCH(double, corps);
    QFETCH(double, noms);
    // Ten assignments and a bonus fill the landscape columns.
    const InstantaneFeuille f = feuilleEssai(n, 10, true);
    // The landscape grade sheet and the appreciations sheet share their row geometry, so both are
    // checked alike.
    for (const Page &page : {ImpressionPaysage::page(f), ImpressionAppreciations::page(f)}) {
        QCOMPARE(page.orientation, Orientation::Paysage);
        int rectangles = 0;
        for (const Element &e : page.elements)
            if (const auto *r = std::get_if<Rectangle>(&e)) {
                QCOMPARE(r->remplissage, std::optional<Couleur>(0xE6E6E6));
                QVERIFY(!r->contour);
                ++rectangles;
            }
        QCOMPARE(rectangles, bandes);
        int doubles = 0;
        for (const Ligne &l : lignes(page))
            if (l.x1 == 400 && l.x2 == 10870 && l.y1 == l.y2 && l.y1 > 14000 && l.y1 < 16000) {
                QCOMPARE(l.y1, regle + 10 * doubles);
                ++doubles;
            }
        QCOMPARE(doubles, regle > 0 ? 2 : 0);
        QCOMPARE(texteObligatoire(page, 420, pied).texte, QStringLiteral("Moyenne de la classe"));
        // The foot row three steps below the class average holds the pass count in italics.
        QCOMPARE(texteObligatoire(page, 420, pied + 3 * pas).texte, QStringLiteral("Le nombre d'élèves ayant la moyenne"));
        QVERIFY(texteObligatoire(page, 420, pied + 3 * pas).police.italique);
        int rangees = 0;
        for (const Texte &t : textes(page))
            if (t.x == 420 && t.y < pied) {
                QCOMPARE(t.y, 1880 + pas * rangees);
                ++rangees;
            }
        QCOMPARE(rangees, n);
    }
    const Page paysage = ImpressionPaysage::page(f);
    // The landscape grade sheet is 11000 wide, the appreciations sheet 10900.
    QCOMPARE(paysage.largeur, 11000.0);
    if (n > 0)
        QCOMPARE(texteObligatoire(paysage, 420, 1880).police.taille, corps);
    const Page appreciations = ImpressionAppreciations::page(f);
    QCOMPARE(appreciations.largeur, 10900.0);
    if (n > 0)
        QCOMPARE(texteObligatoire(appreciations, 420, 1880).police.taille, noms);
}

void TstImpressionFeuille::appreciations()
{
    // Three pupils, two assignments, term 3.
    InstantaneFeuille f = feuilleEssai(3, 2, false, 3);
    // A 160-character appreciation prints cut to 150.
    f.appreciations[0] = QString(160, QLatin1Char('a'));
    // Indexes 50 to 53 hold the class appreciation lines, after the pupils' entries.
    f.appreciations[50].clear();
    f.appreciations[52].clear();
    f.appreciations[53] = QStringLiteral("Dernière ligne seule.");
    // Term 3's pass count is set, yet with the class average cleared the count must not print.
    f.bilan[12].clear(); // term 3 without a class average: no count
    f.nombreDeMoyenne[3] = QStringLiteral("7");
    const Page page = ImpressionAppreciations::page(f);
    QCOMPARE(texteObligatoire(page, 4540, 1880).texte.size(), qsizetype(150));
    // 150 characters do not hold in 7 points: smaller, within the frame.
    QVERIFY(texteObligatoire(page, 4540, 1880).police.taille < 7.0);
    QVERIFY(boite(page, texteObligatoire(page, 4540, 1880)).x2 < 10870);
    QCOMPARE(texteObligatoire(page, 4540, 1880 + 320).police.taille, 7.0);
    // The header band's label at 4620, 620 is bold italic.
    QCOMPARE(texteObligatoire(page, 4620, 620).police.gras, true);
    QCOMPARE(texteObligatoire(page, 4620, 620).police.italique, true);
    // A class line following an empty one keeps its own place at 1520, in 8-point italic.
    QCOMPARE(texteObligatoire(page, 4570, 1520).texte, QStringLiteral("Dernière ligne seule."));
    QCOMPARE(texteObligatoire(page, 4570, 1520).police, (Police{8, false, true, false, {}}));
    // Nothing prints to the right of the label at 5640 on its line.
    QVERIFY(!texteA(page, 5640, 620));
    QVERIFY(!texteA(page, 4190, 14690 + 3 * 320));
    // The term 3 column at 4190 is bold in the pupil rows.
    QVERIFY(texteObligatoire(page, 4190, 1880).police.gras);
    // The term line starts 150 units a character of the class name after 1700; here 2300, four
    // characters.
    QCOMPARE(texteObligatoire(page, 1700 + 150 * 4, 130).texte,
             QStringLiteral("TROISIEME TRIMESTRE   2026/2027    - LES APPRECIATIONS"));
    // This footer is 5-point italic at 10050, 16020.
    QCOMPARE(texteObligatoire(page, 10050, 16020).police, (Police{5, false, true, false, {}}));

    // No class appreciation at all: nothing in the header band.
    for (int i = 50; i <= 53; ++i)
        f.appreciations[size_t(i)].clear();
    // Clearing all four class lines removes the label too.
    QVERIFY(!texteA(ImpressionAppreciations::page(f), 4620, 620));
}

void TstImpressionFeuille::paysage()
{
    // 42 pupils, ten assignments, a bonus and term 2 in landscape.
    InstantaneFeuille f = feuilleEssai(42, 10, true, 2);
    f.noms[0] = QStringLiteral("ABCDEFGHIJKLMNOP");
    // Marks are stored 50 a assignment, index (k - 1) × 50 + pupil: assignment 10, pupil 1, second
    // row. It prints at 5960 + 8 × 500 = 9960, the last bonus column found by colonnesPaysage.
    f.notes[size_t(9 * 50 + 1)] = QStringLiteral("Abst(e)");
    const Page page = ImpressionPaysage::page(f);
    // Landscape keeps 15 letters of a 16-letter surname and adds a full stop.
    QCOMPARE(texteObligatoire(page, 420, 1880).texte, QStringLiteral("ABCDEFGHIJKLMNO."));
    QCOMPARE(texteObligatoire(page, 9960, 1880 + 300).texte, QStringLiteral("Abst(e)"));
    // Landscape heads the bonus column "Bon/Ma" at 10480; the second pupil's value is at 10500.
    QCOMPARE(texteObligatoire(page, 10480, 1570).texte, QStringLiteral("Bon/Ma"));
    QCOMPARE(texteObligatoire(page, 10500, 1880 + 300).texte, QStringLiteral("1"));
    QCOMPARE(texteObligatoire(page, 9250, 16020).police, (Police{5, false, true, false, {}}));
    // Foot rows 300 apart from 14780; the class average of term 2 is bold at 4210.
    QVERIFY(texteObligatoire(page, 4210, 14780).police.gras);
    QVERIFY(!texteA(page, 4180, 14780));
    QVERIFY(!texteObligatoire(page, 4180, 15080).police.gras);
    QCOMPARE(texteObligatoire(page, 6950, 630).texte, QStringLiteral("Les notes du deuxième trimestre"));
}

void TstImpressionFeuille::pagesRelues_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("vidage");
    // Dumps are made here, so a failure in printing shows up while the data is built.
    QTest::newRow("A 12 eleves 3 devoirs") << "notes-a-12-3" << vidage(ImpressionNotes::page(feuilleEssai(12, 3)));
    QTest::newRow("B 44 eleves bonus 6 devoirs")
        << "notes-b-44-bonus-6" << vidage(ImpressionNotes::page(feuilleEssai(44, 6, true, 2)));
    QTest::newRow("C 30 eleves 10 devoirs") << "notes-c-30-10" << vidage(ImpressionNotes::page(feuilleEssai(30, 10)));
    QTest::newRow("D 50 eleves 4 devoirs") << "notes-d-50-4" << vidage(ImpressionNotes::page(feuilleEssai(50, 4, false, 3)));
    QTest::newRow("E 48 eleves bonus 8 devoirs")
        << "notes-e-48-bonus-8" << vidage(ImpressionNotes::page(feuilleEssai(48, 8, true)));
    // 37, 38 and 39 pupils straddle the list's size thresholds.
    for (int n : {37, 38, 39})
        QTest::addRow("liste %d", n) << QStringLiteral("liste-%1").arg(n) << vidage(ImpressionListe::page(feuilleEssai(n, 0), 0));
    QTest::newRow("appreciations") << "appreciations-30" << vidage(ImpressionAppreciations::page(feuilleEssai(30, 5, false, 2)));
    QTest::newRow("paysage") << "paysage-44-bonus-9" << vidage(ImpressionPaysage::page(feuilleEssai(44, 9, true, 1)));
}

// Texts that would overprint another, leave their frame or the page print smaller, from their
// own anchor: each ends before its limit and covers no other text of the page.
void TstImpressionFeuille::textesALeurPlace_data()
{
    QTest::addColumn<Page>("page");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<double>("limite");
    QTest::addColumn<double>("taille"); // the size it would have had

    // feuilleEssai without a term argument prints term 1.
    const QString trimestre = QStringLiteral("PREMIER TRIMESTRE   2026/2027");
    // Class names of growing length push the term line rightwards on the list and appreciations
    // sheets.
    for (const char *classe : {"6A", "5e2", "P39", "3e B", "TERMINALE S SPECIALITE"}) {
        InstantaneFeuille f = feuilleEssai(20, 3);
        f.classe = QString::fromUtf8(classe);
        const Page liste = ImpressionListe::page(f, 0);
        // The limits are the page widths, 11000 for the list and 10900 for appreciations; the
        // sizes are what each text has when it holds.
        QTest::addRow("liste %s : nom de classe", classe) << liste << f.classe << 11000.0 << 12.0;
        QTest::addRow("liste %s : trimestre", classe) << liste << trimestre << 11000.0 << 10.0;
        QTest::addRow("appreciations %s : trimestre", classe)
            << ImpressionAppreciations::page(f) << trimestre + QStringLiteral("    - LES APPRECIATIONS") << 10900.0 << 10.0;
    }

    const QString capitales = QStringLiteral("TRAVAIL SERIEUX ET REGULIER, ELEVE MOTIVE QUI PARTICIPE BEAUCOUP. "
                                             "IL FAUT CONTINUER AINSI ET APPROFONDIR LES METHODES DE REDACTION ECRITE. BRAVO !!!!!");
    // Guards the row data: the appreciation must be exactly the 150-character maximum.
    QCOMPARE(capitales.size(), qsizetype(150));
    InstantaneFeuille f = feuilleEssai(30, 5);
    f.appreciations[3] = capitales;
    f.appreciations[50] = capitales;
    f.appreciations[52] = capitales.toLower();
    const Page appreciations = ImpressionAppreciations::page(f);
    QTest::newRow("appreciation de 150 capitales") << appreciations << capitales << 10870.0 << 7.0;
    QTest::newRow("premiere ligne de classe") << appreciations << capitales << 10870.0 << 7.0;
    QTest::newRow("ligne de classe de 150") << appreciations << capitales.toLower() << 10870.0 << 8.0;
    // The class label at 4620, 620 must end before 5640.
    QTest::newRow("avis sur la classe") << appreciations << QStringLiteral("Avis sur la classe :") << 5640.0 << 8.0;

    // Layout E with the Bo/Ma column, and C without it: the last columns are the narrowest.
    for (bool bonus : {true, false}) {
        // E needs 48 pupils with a bonus; C has 30 without. Both keep 10 assignments, so the last
        // columns are the narrowest.
        InstantaneFeuille e = feuilleEssai(bonus ? 48 : 30, 10, bonus);
        // Pupil 2 in assignment 9 and pupil 3 in assignment 10, per the 50-a-assignment index.
        e.notes[size_t(8 * 50 + 2)] = QStringLiteral("Abst(e)");
        e.notes[size_t(9 * 50 + 3)] = QStringLiteral("D.N.R.");
        e.titres[8] = QStringLiteral("WWWWWWWW");
        const Page notes = ImpressionNotes::page(e);
        // With a bonus the columns end at the Bo/Ma rule at 10450, otherwise at the frame at
        // 10870.
        const double bord = bonus ? 10450 : 10870;
        QTest::addRow("%s : Abst(e) en colonne 9", bonus ? "E" : "C") << notes << QStringLiteral("Abst(e)") << bord << 8.0;
        QTest::addRow("%s : D.N.R. en colonne 10", bonus ? "E" : "C") << notes << QStringLiteral("D.N.R.") << bord << 8.0;
        // Seven capital W would need 3.4 points: cut to the five that hold in 4.5.
        QTest::addRow("%s : intitule large", bonus ? "E" : "C") << notes << QStringLiteral("WWWWW") << bord << 7.0;
        if (bonus) {
            // The landscape sheet with bonus and 10 assignments, Abst(e) for pupil 5 in assignment
            // 10.
            InstantaneFeuille p = feuilleEssai(44, 10, true);
            p.notes[size_t(9 * 50 + 5)] = QStringLiteral("Abst(e)");
            QTest::newRow("paysage : Abst(e) en colonne 10")
                << ImpressionPaysage::page(p) << QStringLiteral("Abst(e)") << 10470.0 << 8.0;
        }
    }
}

void TstImpressionFeuille::textesALeurPlace()
{
    QFETCH(Page, page);
    QFETCH(QString, texte);
    QFETCH(double, limite);
    QFETCH(double, taille);
    const QList<Texte> tous = textes(page);
    // Takes the first text whose string matches.
    const auto t = std::find_if(tous.begin(), tous.end(), [&texte](const Texte &x) { return x.texte == texte; });
    QVERIFY2(t != tous.end(), qPrintable(texte));
    const Boite b = boite(page, *t);
    // The failure message gives where the text ends and its size.
    QVERIFY2(b.x2 <= limite, qPrintable(QStringLiteral("fin %1, taille %2").arg(b.x2).arg(t->police.taille)));
    // Shrinking is allowed, growing or vanishing to zero size is not.
    QVERIFY(t->police.taille <= taille && t->police.taille > 0);
    for (const Texte &autre : tous)
        if (&autre != &*t)
            QVERIFY2(!b.chevauche(boite(page, autre)), qPrintable(autre.texte));
}

namespace {
// A class like those that printed across their rules: "Abst(e)" and a long title in every
// assignment up to d and the one after, a bonus of four characters, a date and a coefficient
// past d.
InstantaneFeuille classeChargee(int n, int d, bool bonus, const ZoneImprimable &zone)
{
    // The assignments and the printable zone of the snapshot.
    InstantaneFeuille f = feuilleEssai(n, d, bonus);
    f.zone = zone;
    // Assignment k gets Abst(e) for pupil k and a long title, up to d + 1 but never past
    // assignment 10.
    for (int k = 1; k <= qMin(d + 1, 10); ++k) {
        f.notes[size_t((k - 1) * 50 + k)] = QStringLiteral("Abst(e)");
        f.titres[size_t(k - 1)] = QStringLiteral("Œuvre étudiée");
    }
    // Dates are indexed from 0 and coefficients by assignment number, so both refer to assignment
    // d + 1; e.g. d = 7 dates assignment 8 and weights it 2.
    if (d < 10) {
        f.dates[size_t(d)] = QStringLiteral("14/12/2026");
        f.coefficients[size_t(d + 1)] = QStringLiteral("2,00");
    }
    if (bonus)
        f.bonusMalus[1] = QStringLiteral("-1,5");
    return f;
}

// Marks in assignments 1 to d, and after them an assignment with a coefficient, a date and only
// not-graded texts: the layout places its column by d alone, at or past the last printed one.
// `k` is that assignment, d + 1 unless said.
InstantaneFeuille apresLaDerniere(int n, int d, bool bonus, const ZoneImprimable &zone = {}, int k = 0,
                                  const QString &coefficient = QStringLiteral("2,00"))
{
    // E.g. d = 5 puts the extra assignment in column 6, as in the cases of CasApres.
    if (k == 0)
        k = d + 1;
    InstantaneFeuille f = feuilleEssai(n, d, bonus);
    f.zone = zone;
    // Coefficients are indexed by assignment number, dates and marks from 0, hence k and k - 1.
    f.coefficients[size_t(k)] = coefficient;
    f.dates[size_t(k - 1)] = QStringLiteral("15/01/2027");
    // The only marks of assignment k are not-graded texts for pupils 2 and 3.
    f.notes[size_t((k - 1) * 50 + 2)] = QStringLiteral("Abs");
    f.notes[size_t((k - 1) * 50 + 3)] = QStringLiteral("Excus.");
    if (bonus) {
        // Clears every bonus then sets three and their total, so the Bo/Ma column has only known
        // values.
        f.bonusMalus.fill(QString());
        f.bonusMalus[1] = QStringLiteral("1");
        f.bonusMalus[2] = QStringLiteral("0,5");
        f.bonusMalus[3] = QStringLiteral("-0,5");
        f.totalBonusMalus = QStringLiteral("1");
    }
    return f;
}

// The name gives the layout, the column of the assignment after d and its x from the column steps:
// A, 5 assignments, 7700 + 4 × 840 = 11060; landscape, 7 without bonus, 6200 + 6 × 840 = 11240;
// landscape bonus, 7 assignments, 6060 + 7 × 700 = 10960 for column 9.
struct CasApresLaDerniere {
    const char *nom;
    int n, d;
    bool bonus, paysage;
    // k = 0 means d + 1; coefficient is the text set for column k.
    int k = 0;
    const char *coefficient = "2,00";
};
// A one-figure coefficient holds in the sliver between the frame and the paper's edge.
const CasApresLaDerniere CasApres[] = {
    {"A, colonne 6 a 11060", 12, 5, false, false},     {"A bonus, colonne 6 a 10620", 12, 5, true, false},
    {"D, colonne 6 a 10760", 50, 5, false, false},     {"D bonus, colonne 6 a 10380", 50, 5, true, false},
    {"C bonus, colonne 8 a 10710", 30, 7, true, false}, {"E bonus, colonne 8 a 10710", 48, 7, true, false},
    {"paysage bonus, colonne 7 a 10400", 20, 6, true, true}, {"paysage, colonne 8 a 11240", 44, 7, false, true},
    {"paysage bonus, colonne 9 a 10960", 20, 7, true, true, 9, "2"}, {"paysage, colonne 9 a 10960", 44, 8, false, true, 9, "2"},
};

// The Latin-1 text of the case's coefficient is set on column k before printing.
FeuilleImprimee feuilleApres(const CasApresLaDerniere &c, const ZoneImprimable &zone = {})
{
    return feuilleDeNotes(apresLaDerniere(c.n, c.d, c.bonus, zone, c.k, QString::fromLatin1(c.coefficient)), c.paysage);
}

Page pageApres(const CasApresLaDerniere &c, const ZoneImprimable &zone = {})
{
    return feuilleApres(c, zone).page();
}
} // namespace

void TstImpressionFeuille::rienNeDepasse_data()
{
    QTest::addColumn<FeuilleImprimee>("feuille");
    // The default-constructed zone is labelled "A4 - 10 mm"; the other is 202.8 mm wide.
    const ZoneImprimable a4, file{202.8, 287};
    struct Cas { const char *nom; int n, d; bool bonus, paysage; };
    // Every case is run once on each printable width.
    for (const auto &[zone, papier] : {std::pair{a4, "A4 - 10 mm"}, std::pair{file, "202,8 mm"}}) {
        for (const Cas &c : {Cas{"C 7 bonus", 30, 7, true, false}, Cas{"C 7", 30, 7, false, false},
                             Cas{"C 10 bonus", 30, 10, true, false}, Cas{"E 7 bonus", 48, 7, true, false},
                             Cas{"E 8", 48, 8, false, false}, Cas{"A 5 bonus", 12, 5, true, false},
                             Cas{"A 6 bonus", 12, 6, true, false}, Cas{"A 4", 12, 4, false, false},
                             Cas{"D 4", 50, 4, false, false}, Cas{"paysage 6 bonus", 20, 6, true, true},
                             Cas{"paysage 7 bonus", 20, 7, true, true}, Cas{"paysage 7", 44, 7, false, true},
                             Cas{"paysage 10 bonus", 44, 10, true, true}}) {
            // Loaded classes: Abst(e) and long titles up to d + 1, a date and coefficient past d.
            QTest::addRow("%s, %s", c.nom, papier) << feuilleDeNotes(classeChargee(c.n, c.d, c.bonus, zone), c.paysage);
        }
        // The after-the-last cases, with the same zone.
        for (const CasApresLaDerniere &c : CasApres)
            QTest::addRow("%s, %s", c.nom, papier) << feuilleApres(c, zone);
        // Names as wide as their letters go: they print, however small the room, but never across.
        for (const Cas &c : {Cas{"A noms larges", 12, 4, false, false}, Cas{"C noms larges", 30, 8, true, false},
                             Cas{"D noms larges", 50, 4, true, false}, Cas{"E noms larges", 48, 8, false, false},
                             Cas{"paysage noms larges", 44, 10, true, true}}) {
            InstantaneFeuille f = classeChargee(c.n, c.d, c.bonus, zone);
            // 40 capital W in every surname and 40 '@' in every first name.
            for (int p = 0; p < c.n; ++p) {
                f.noms[size_t(p)] = QString(40, u'W');
                f.prenoms[size_t(p)] = QString(40, u'@');
            }
            QTest::addRow("%s, %s", c.nom, papier) << feuilleDeNotes(f, c.paysage);
        }
    }
}

// Every text of the page stays legible, on the paper, short of the vertical rules its line
// crosses (the frame's included) and of every other text; none of an assignment with statistics
// is left out.
void TstImpressionFeuille::rienNeDepasse()
{
    QFETCH(FeuilleImprimee, feuille);
    const Page page = feuille.page();
    // Geometric defects against the grade-sheet frame, then texts of assignments with statistics
    // that never printed; landscape tells the second check which columns to expect.
    const QStringList defauts = defautsDeLaPage(page, CadreFeuilles)
                                + textesDesDevoirsManquants(page, feuille.feuille, feuille.sorte == FeuilleImprimee::Paysage);
    // All defects are listed together in the failure message.
    QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(QLatin1Char('\n'))));
}

void TstImpressionFeuille::rienApresLaDerniereColonne_data()
{
    QTest::addColumn<Page>("page");
    QTest::addColumn<QStringList>("gardes"); // what must print
    QTest::addColumn<double>("regle");       // of the Bo/Ma column, 0 without
    QTest::addColumn<QList<double>>("xBonus"); // its heading and values
    const ZoneImprimable a4, large{202.8, 287};
    for (const auto &[zone, papier] : {std::pair{a4, "A4 - 10 mm"}, std::pair{large, "202,8 mm"}})
        for (const CasApresLaDerniere &c : CasApres) {
            // The same snapshot as pageApres builds, kept here to list what must print.
            const InstantaneFeuille f = apresLaDerniere(c.n, c.d, c.bonus, zone, c.k, QString::fromLatin1(c.coefficient));
            QStringList gardes;
            // Each pupil's names and marks in assignments 1 to d; duplicates are kept, since each
            // copy must be found.
            for (int p = 0; p < c.n; ++p) {
                gardes << f.noms[size_t(p)] << f.prenoms[size_t(p)];
                for (int k = 1; k <= c.d; ++k)
                    gardes << f.note(k, p);
            }
            // The Bo/Ma rule: none without bonus, 10470 in landscape, 10390 in layout A (up to 40
            // pupils and 6 assignments) and 10450 otherwise.
            const double regle = !c.bonus ? 0 : c.paysage ? 10470 : c.n <= 40 && c.d <= 6 ? 10390 : 10450;
            // The only x allowed past that rule: the heading and the values of the bonus column.
            const QList<double> xBonus = !c.bonus ? QList<double>{} : c.paysage ? QList<double>{10480, 10500}
                                         : c.n <= 40 && c.d <= 6 ? QList<double>{10400} : QList<double>{10470, 10480};
            QTest::addRow("%s, %s", c.nom, papier) << pageApres(c, zone) << gardes << regle << xBonus;
        }
}

// The column of an assignment after the last with statistics may lie past the frame, in the
// Bo/Ma column or with a sliver of room: nothing of it prints there, not cut at the paper's edge,
// not as a speck, not beside a pupil's bonus. No text prints under 4.5 points; names and the marks
// the statistics count are never left out.
void TstImpressionFeuille::rienApresLaDerniereColonne()
{
    QFETCH(Page, page);
    QFETCH(QStringList, gardes);
    QFETCH(double, regle);
    QFETCH(QList<double>, xBonus);
    QStringList imprimes;
    for (const Texte &t : textes(page)) {
        const Boite b = boite(page, t);
        const QString qui = QStringLiteral("\"%1\" (%2, %3) taille %4").arg(t.texte).arg(t.x).arg(t.y).arg(t.police.taille);
        // 4.5 points is the least size any text may print at.
        QVERIFY2(t.police.taille >= 4.5, qPrintable(qui));
        // Every text stays between 0 and the frame at 10870.
        QVERIFY2(b.x1 >= 0 && b.x2 <= 10870, qPrintable(qui));
        // Past the Bo/Ma rule, within the body from 1000 to 16000, only the bonus column's own
        // texts may print.
        if (regle > 0 && b.x2 > regle && t.y >= 1000 && t.y < 16000)
            QVERIFY2(xBonus.contains(t.x), qPrintable(qui + QStringLiteral(" dans la colonne Bo/Ma")));
        imprimes << t.texte;
    }
    // The coefficient, the date as it prints shortened, and the not-graded texts of the extra
    // column. Matching is exact, so "Abs" does not catch "Abst(e)".
    for (const char *apres : {"2,00", "15/01/27", "Abs", "Excus."})
        QVERIFY2(!imprimes.contains(QString::fromLatin1(apres)), apres);
    for (const QString &g : gardes) {
        // Each kept text is removed once found, so two equal marks need two printed copies.
        const qsizetype i = imprimes.indexOf(g);
        QVERIFY2(i >= 0, qPrintable(g));
        imprimes.removeAt(i);
    }
}

namespace {
// Every text a print takes from the class, as wide as its letters go: capital W.
InstantaneFeuille classeLarge(int n, int d, bool bonus)
{
    InstantaneFeuille f = feuilleEssai(n, d, bonus);
    // Capital W as wide as letters go, 40 of them.
    const QString w = QString(40, u'W');
    // Every title and date carries the W, whatever d is; coefficients of 100,00 only for
    // assignments 1 to d.
    for (int k = 1; k <= 10; ++k) {
        f.titres[size_t(k - 1)] = w;
        f.dates[size_t(k - 1)] = w;
        if (k <= d)
            f.coefficients[size_t(k)] = QStringLiteral("100,00");
    }
    for (int p = 0; p < n; ++p) {
        f.noms[size_t(p)] = w;
        f.prenoms[size_t(p)] = w;
        f.appreciations[size_t(p)] = QString(150, u'W');
        // One Abst(e) per pupil, in assignment p mod d + 1; qMax keeps d = 0 from dividing by
        // zero.
        f.notes[size_t(p % qMax(d, 1) * 50 + p)] = QStringLiteral("Abst(e)");
        if (bonus)
            f.bonusMalus[size_t(p)] = QStringLiteral("-10,5");
    }
    // The four class appreciation lines, each 150 W.
    for (int i = 50; i <= 53; ++i)
        f.appreciations[size_t(i)] = QString(150, u'W');
    f.classe = QStringLiteral("TERMINALE WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    return f;
}

Bilans::ContenuBilanImprime bilanLarge(const QString &titre)
{
    Bilans::ContenuBilanImprime c;
    // Term 2 of class 4B.
    c.trimestre = 2;
    c.nomClasse = QStringLiteral("4B");
    c.anneeScolaire = QStringLiteral(" 2026/2027");
    c.date = QDate(2026, 12, 14);
    // Headings at 1 + s: the first four are the defaults, the rest the title numbered from 1.
    // Cells 0, 3 and 6 of each series get wide figures.
    for (int s = 0; s < Bilans::NombreSeries; ++s) {
        c.table.LblBilanComplet[size_t(1 + s)] = s < 4 ? Bilans::enteteParDefaut(s) : titre.arg(s - 3);
        c.table.LblBilanComplet[size_t(Bilans::cellule(s, 0))] = QStringLiteral("12,35 ");
        c.table.LblBilanComplet[size_t(Bilans::cellule(s, 3))] = QStringLiteral("12");
        c.table.LblBilanComplet[size_t(Bilans::cellule(s, 6))] = QStringLiteral(" 33,33%");
    }
    // Four class appreciation lines of 150 W.
    c.avis = {QString(150, u'W'), QString(150, u'W'), QString(150, u'W'), QString(150, u'W')};
    return c;
}

GraphiquesEleve::Donnees eleveLarge(const QString &nom, const QString &note)
{
    GraphiquesEleve::Donnees d;
    d.classe = nom;
    d.nom = nom;
    d.prenom = nom;
    d.anneeScolaire = QStringLiteral(" 2026/2027");
    // Entries 0 to 29 and 30 to 59 of the pupil's and the class's results; the second half takes
    // the note text, e.g. "87,25 / 100".
    for (int i = 0; i < 30; ++i) {
        d.resultats.eleve[size_t(i)] = QStringLiteral("17,45");
        d.resultats.eleve[size_t(30 + i)] = note;
        d.resultats.classe[size_t(i)] = QStringLiteral("11,5");
        d.resultats.classe[size_t(30 + i)] = note;
        d.moyenneSaisie[size_t(i)] = true;
    }
    return d;
}
} // namespace

void TstImpressionFeuille::toutesLesImpressions_data()
{
    QTest::addColumn<Page>("page");
    QTest::addColumn<Cadre>("cadre");
    QTest::addColumn<FeuilleImprimee>("feuille");
    const ZoneImprimable a4, large{202.8, 287};
    // Adds one grade-sheet row with the grade frame and the snapshot, so the missing-assignment
    // check runs too.
    auto notes = [](const char *nom, const char *papier, const InstantaneFeuille &f, bool paysage) {
        const FeuilleImprimee feuille = feuilleDeNotes(f, paysage);
        QTest::addRow("%s, %s", nom, papier) << feuille.page() << CadreFeuilles << feuille;
    };
    for (const auto &[zone, papier] : {std::pair{a4, "A4 - 10 mm"}, std::pair{large, "202,8 mm"}}) {
        // The teacher's sheets: a date still too wide at the least legible size.
        InstantaneFeuille f = feuilleEssai(50, 10, true);
        f.zone = zone;
        for (int k = 0; k < 10; ++k)
            f.dates[size_t(k)] = QStringLiteral("RATTRAPAGE");
        notes("E 50 bonus, dates RATTRAPAGE", papier, f, false);
        f = feuilleEssai(48, 8, true);
        f.zone = zone;
        // One W date in assignment 8 of the landscape sheet.
        f.dates[7] = QStringLiteral("WWWWWWWWWW");
        notes("paysage 48 bonus, date 8 WWWWWWWWWW", papier, f, true);
        f = feuilleEssai(12, 6);
        f.zone = zone;
        for (int k = 0; k < 6; ++k)
            f.dates[size_t(k)] = QStringLiteral("WWWWWWWW");
        notes("A, dates WWWWWWWW", papier, f, false);

        struct Cas { const char *nom; int n, d; bool bonus; };
        // One case per layout with and without bonus, filled entirely with W.
        for (const Cas &c : {Cas{"A", 12, 6, false}, Cas{"A bonus", 40, 6, true}, Cas{"B bonus", 44, 6, true},
                             Cas{"C", 30, 10, false}, Cas{"C bonus", 46, 8, true}, Cas{"D bonus", 50, 6, true},
                             Cas{"D", 47, 3, false}, Cas{"E bonus", 50, 10, true}, Cas{"E", 48, 7, false}}) {
            InstantaneFeuille l = classeLarge(c.n, c.d, c.bonus);
            l.zone = zone;
            notes(qPrintable(QStringLiteral("notes %1, tout en W").arg(QLatin1String(c.nom))), papier, l, false);
        }
        for (const Cas &c : {Cas{"paysage", 20, 7, false}, Cas{"paysage bonus", 44, 10, true}, Cas{"paysage 50 bonus", 50, 8, true}}) {
            InstantaneFeuille l = classeLarge(c.n, c.d, c.bonus);
            l.zone = zone;
            notes(qPrintable(QStringLiteral("%1, tout en W").arg(QLatin1String(c.nom))), papier, l, true);
        }
        // The appreciations and list pages of 20 and 50 pupils; they carry no snapshot, so only
        // geometry is checked.
        for (int n : {20, 50}) {
            InstantaneFeuille l = classeLarge(n, 5, false);
            l.zone = zone;
            QTest::addRow("appreciations %d, tout en W, %s", n, papier)
                << ImpressionAppreciations::page(l) << cadreEchelle(10900) << FeuilleImprimee{};
            QTest::addRow("liste %d, tout en W, %s", n, papier) << ImpressionListe::page(l, 0) << cadreEchelle(11000) << FeuilleImprimee{};
        }
    }

    // The statistics table: assignment titles in the narrow columns, a class appreciation of
    // capitals.
    for (const char *titre : {"Contrôle de géométrie n° %1", "Devoir %1", "WWWWWWWWWWWWWWWWWWWW %1"})
        QTest::addRow("bilan, \"%s\"", titre)
            << Bilans::ImprimeBilan(bilanLarge(QString::fromUtf8(titre))).pages[0] << cadreEchelle(11000) << FeuilleImprimee{};

    // The charts on paper, under a caption as long as a title makes it: landscape, half an inch
    // in; the ranking portrait.
    const QString legende = QStringLiteral("Répartition des notes du devoir ") + QString(60, u'W');
    // Landscape pages use the A4 height as width, portrait the A4 width, both 720 twips in.
    const Cadre paysage = cadreTwips(HauteurA4Mm, 720), portrait = cadreTwips(LargeurA4Mm, 720);
    QTest::newRow("secteurs") << Bilans::ImprimeSecteurs(Bilans::AfficheSecteurs({3, 5, 8, 6, 4, 2}), legende).pages[0]
                              << paysage << FeuilleImprimee{};
    QTest::newRow("histogramme")
        << Bilans::ImprimeHistogramme(Bilans::AfficheHistogramme({"3", "5", "8", "6", "4", "2"}), legende).pages[0]
        << paysage << FeuilleImprimee{};
    // Two ranking lines separated by CR LF, the first with a 40-W name.
    QTest::newRow("classement")
        << Bilans::ImprimeClassement(legende, QStringLiteral("  1         18,50              ") + QString(40, u'W')
                                                  + QStringLiteral("\r\n  2         17,00              DUPONT Jean"))
               .pages[0]
        << portrait << FeuilleImprimee{};

    // The pupil's sheet, portrait, 500 twips in: a long name in the heading and the legend, marks
    // out of 100 in the table.
    for (int periode = 0; periode <= GraphiquesEleve::Annee; ++periode)
        QTest::addRow("fiche de l'eleve, periode %d", periode)
            << GraphiquesEleve::feuilleImprimee(eleveLarge(QString(30, u'W'), QStringLiteral("87,25 / 100")), periode).pages[0]
            << cadreTwips(LargeurA4Mm, 500) << FeuilleImprimee{};
}

// Every print of the program, filled as wide as its boxes take: nothing illegible, off the
// paper, across a rule or over another text; on the grade sheets, no text of an assignment with
// statistics left out.
void TstImpressionFeuille::toutesLesImpressions()
{
    QFETCH(Page, page);
    QFETCH(Cadre, cadre);
    QFETCH(FeuilleImprimee, feuille);
    QStringList defauts = defautsDeLaPage(page, cadre);
    // Only rows that carry a snapshot check for missing assignment texts.
    if (feuille.sorte != FeuilleImprimee::Aucune)
        defauts += textesDesDevoirsManquants(page, feuille.feuille, feuille.sorte == FeuilleImprimee::Paysage);
    // Reports the total count and the first 8 defects.
    QVERIFY2(defauts.isEmpty(), qPrintable(QStringLiteral("%1 defauts, dont\n").arg(defauts.size()) + defauts.mid(0, 8).join(QLatin1Char('\n'))));
}

void TstImpressionFeuille::jusquAuBord_data()
{
    QTest::addColumn<Page>("page");
    QTest::addColumn<Cadre>("cadre");
    QTest::addColumn<QPointF>("ancre");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<double>("taille"); // the size it is set at when it holds
    const Cadre paysage = cadreTwips(HauteurA4Mm, 720), portrait = cadreTwips(LargeurA4Mm, 720);
    // The chart caption's anchor.
    const QPointF legende(2250, 0);
    // Wider than a portrait page leaves it, narrower than a landscape one.
    const QString moyenne = QStringLiteral("Répartition des notes du devoir : contrôle commun de géométrie dans l'espace");
    const QString longue = QStringLiteral("Répartition des notes du devoir ") + QString(60, u'W');
    const Bilans::DessinSecteurs secteurs = Bilans::AfficheSecteurs({3, 5, 8, 6, 4, 2});
    const Bilans::DessinHistogramme histogramme = Bilans::AfficheHistogramme({"3", "5", "8", "6", "4", "2"});
    QTest::newRow("secteurs, legende moyenne") << Bilans::ImprimeSecteurs(secteurs, moyenne).pages[0] << paysage << legende << moyenne << 12.0;
    QTest::newRow("secteurs, legende longue") << Bilans::ImprimeSecteurs(secteurs, longue).pages[0] << paysage << legende << longue << 12.0;
    QTest::newRow("histogramme, legende moyenne")
        << Bilans::ImprimeHistogramme(histogramme, moyenne).pages[0] << paysage << legende << moyenne << 12.0;
    QTest::newRow("histogramme, legende longue")
        << Bilans::ImprimeHistogramme(histogramme, longue).pages[0] << paysage << legende << longue << 12.0;
    QTest::newRow("classement, titre long")
        << Bilans::ImprimeClassement(longue, QStringLiteral("  1         18,50              DUPONT Jean")).pages[0] << portrait
        << QPointF(2640, 0) << longue << 8.0;
    const QString nom = QString(30, u'W');
    QTest::newRow("fiche de l'eleve, nom long")
        << GraphiquesEleve::feuilleImprimee(eleveLarge(nom, QStringLiteral("12")), 0).pages[0] << cadreTwips(LargeurA4Mm, 500)
        << QPointF(7000, 400) << nom + u' ' + nom << 10.0;
}

// A text with room up to the paper's edge takes it all: whole at its size where it holds,
// otherwise ending at the edge, made smaller or cut, never past it.
void TstImpressionFeuille::jusquAuBord()
{
    QFETCH(Page, page);
    QFETCH(Cadre, cadre);
    QFETCH(QPointF, ancre);
    QFETCH(QString, texte);
    QFETCH(double, taille);
    const Texte *t = texteA(page, ancre.x(), ancre.y());
    QVERIFY(t);
    const Boite b = boite(page, *t);
    const QString qui = QStringLiteral("\"%1\" taille %2, de %3 a %4, le bord a %5")
                            .arg(t->texte).arg(t->police.taille).arg(b.x1).arg(b.x2).arg(cadre.droite);
    // What prints must be a non-empty prefix of the full text: cut, never changed.
    QVERIFY2(!t->texte.isEmpty() && texte.startsWith(t->texte), qPrintable(qui));
    // Never past the right edge of the frame.
    QVERIFY2(b.x2 <= cadre.droite, qPrintable(qui));
    // Made a tenth of a point too small for the caption's width, or cut one letter short at 4.5
    // points: within 200 twips of the edge.
    if (t->texte != texte || t->police.taille != taille)
        QVERIFY2(b.x2 > cadre.droite - 200, qPrintable(qui));
}

void TstImpressionFeuille::tailleDuPapier_data()
{
    QTest::addColumn<double>("largeurMm");
    QTest::addColumn<double>("tailleTrimestre"); // "Trim. 1"
    QTest::addColumn<double>("tailleIntitules");
    QTest::addColumn<double>("tailleCoef");
    // A 190 mm area shrinks the three captions to 6.7, 6.8 and 6.9 points; at 200 and 202.8 mm
    // they keep 7.
    QTest::newRow("A4 - 10 mm") << 190.0 << 6.7 << 6.8 << 6.9;
    QTest::newRow("202,8 mm") << 202.8 << 7.0 << 7.0 << 7.0;
    QTest::newRow("PDF, 200 mm") << 200.0 << 7.0 << 7.0 << 7.0;
}

// The captions of layout C are measured on the paper they print on: on a wider printable area
// they fit, and keep their size.
void TstImpressionFeuille::tailleDuPapier()
{
    QFETCH(double, largeurMm);
    QFETCH(double, tailleTrimestre);
    QFETCH(double, tailleIntitules);
    QFETCH(double, tailleCoef);
    // Layout C: 30 pupils, 8 assignments, on a zone of the row's width.
    InstantaneFeuille f = feuilleEssai(30, 8);
    f.zone = {largeurMm, 287};
    const Page page = ImpressionNotes::page(f);
    // The page records the zone it was measured on.
    QCOMPARE(page.zone, f.zone);
    // The term caption at 3970, 2000, the titles at 5330, 1700 and the coefficients at 5330, 1400.
    QCOMPARE(texteObligatoire(page, 3970, 2000).police.taille, tailleTrimestre);
    QCOMPARE(texteObligatoire(page, 5330, 1700).police.taille, tailleIntitules);
    QCOMPARE(texteObligatoire(page, 5330, 1400).police.taille, tailleCoef);
}

void TstImpressionFeuille::blancsDuNomDeClasse_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<double>("largeurMm");
    // Each class name with and without blanks, on both widths.
    for (double l : {190.0, 202.8})
        for (const char *c : {"4A", " 4A ", "4A  ", " 4A"})
            QTest::addRow("\"%s\" %g mm", c, l) << QString::fromUtf8(c) << l;
}

// Blanks at the end of a class name print nothing and do not push the term line on the
// appreciations sheet, which counts the name without them: 1700 + 150 x 2.
void TstImpressionFeuille::blancsDuNomDeClasse()
{
    QFETCH(QString, classe);
    QFETCH(double, largeurMm);
    InstantaneFeuille f = feuilleEssai(20, 3);
    f.classe = classe;
    f.zone = {largeurMm, 287};
    const Page page = ImpressionAppreciations::page(f);
    // All four variants expect the term line at 2000 and 10 points, as for "4A".
    QVERIFY(texteA(page, 2000, 130));
    QCOMPARE(texteObligatoire(page, 2000, 130).police.taille, 10.0);
}

// Whole pages against listings read once by a person; QUABRELIS_REECRIT_PAGES=1 rewrites them.
void TstImpressionFeuille::pagesRelues()
{
    QFETCH(QString, nom);
    QFETCH(QString, vidage);
    // The expected listing for this row, found with cheminPage.
    QFile fichier(cheminPage(nom));
    // When the variable is set, the dump is written as the new listing and nothing is compared.
    if (qEnvironmentVariableIsSet("QUABRELIS_REECRIT_PAGES")) {
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write(vidage.toUtf8());
        return;
    }
    QVERIFY2(fichier.open(QIODevice::ReadOnly), qPrintable(fichier.fileName()));
    const QStringList attendues = QString::fromUtf8(fichier.readAll()).split(QLatin1Char('\n'));
    const QStringList obtenues = vidage.split(QLatin1Char('\n'));
    // Compares the lines both lists have, reporting the first one that differs by its 1-based
    // number; only then compares their counts.
    for (qsizetype i = 0; i < qMin(attendues.size(), obtenues.size()); ++i)
        QVERIFY2(attendues[i] == obtenues[i], qPrintable(QStringLiteral("ligne %1 : %2").arg(i + 1).arg(obtenues[i])));
    QCOMPARE(obtenues.size(), attendues.size());
}

// From the sheet itself: real zeros print their figures, the counts are those of the moment,
// the pupil list follows the last grade sheet, and a missing printer is said.
void TstImpressionFeuille::depuisLaFeuille()
{
    // The class under test provides the sheet and records its dialogs in boites.
    ClasseEnTest classe;
    QVERIFY(modQuabrelis3::CommandeNouvelleClasse());
    // A recording printer with its own paper, installed for the printing commands to use.
    ImprimanteEnregistreuse imprimante;
    imprimante.zone = {202.8, 288.6};
    Plateforme::installeImprimante(&imprimante);
    FeuilleNotes &f = classe.feuille();
    f.saisit(C::NomEleve, 0, QStringLiteral("DUPONT"));
    f.saisit(C::NomEleve, 1, QStringLiteral("MARTIN"));
    // The shared counter starts at 0, so the list prints with the frame at 1400, as with no
    // statistics.
    CommandesImpression::DernierDevoirAvecBilan = 0;
    QVERIFY(CommandesImpression::ImrimerListeleves(f));
    QCOMPARE(lignes(imprimante.documents.last().pages.first()).first().y1, 1400.0);

    // "20" is queued as the answer for a dialog that entering the marks may open; the record is
    // cleared before printing.
    classe.boites.repond(QStringLiteral("20"));
    // Real zeros for both pupils in assignment 1.
    classe.tape(C::Notes, 0, QStringLiteral("0"));
    classe.tape(C::Notes, 1, QStringLiteral("0"));
    classe.boites.efface();
    QVERIFY(CommandesImpression::ImprimerLesNotes(f));
    // Printing the grade sheet sets the last assignment with statistics to 1.
    QCOMPARE(CommandesImpression::DernierDevoirAvecBilan, 1);
    const Page notes = imprimante.documents.last().pages.first();
    QCOMPARE(notes.zone, imprimante.zone); // measured on the printer's own paper
    QCOMPARE(texteObligatoire(notes, 1350, 1050).texte, QStringLiteral(" Les élèves : 2"));
    // Zeros print their figures: class average "0,00 " at 6860 and at 4540, and a pass count of
    // "0".
    QCOMPARE(texteObligatoire(notes, 6860, 14880).texte, QStringLiteral("0,00 "));
    QCOMPARE(texteObligatoire(notes, 6930, 15780).texte, QStringLiteral("0"));
    QCOMPARE(texteObligatoire(notes, 4540, 14880).texte, QStringLiteral("0,00 "));
    QCOMPARE(texteObligatoire(notes, 9250, 16040).texte, QStringLiteral("Quabrelis le 14/12/2026"));
    // Printing left no dialog open.
    QVERIFY(!classe.boites.occupe());

    // The pupil list now moves its frame up; a third pupil is counted at once.
    f.saisit(C::NomEleve, 2, QStringLiteral("ZOLA"));
    QVERIFY(CommandesImpression::ImrimerListeleves(f));
    const Page liste = imprimante.documents.last().pages.first();
    // With the counter now 1 the list frame rises to 1000, as in the "38 apres les notes" row.
    QCOMPARE(lignes(liste).first().y1, 1000.0);
    // ZOLA is the third row, 2050 + 2 × 300, printed without saving the sheet first.
    QCOMPARE(texteObligatoire(liste, 630, 2050 + 2 * 300).texte, QStringLiteral("ZOLA"));
    QVERIFY(CommandesImpression::ImprimerLesAppreciations(f));
    // The appreciations sheet counts three pupils at 1150, 630.
    QCOMPARE(texteObligatoire(imprimante.documents.last().pages.first(), 1150, 630).texte, QStringLiteral(" Les élèves : 3"));
    QVERIFY(CommandesImpression::ImpressionPaysage(f));
    QCOMPARE(imprimante.documents.last().pages.first().orientation, Orientation::Paysage);
    // None of these prints opened a dialog.
    QVERIFY(classe.boites.appels().isEmpty());

    // No printer: the message, the pointer back, nothing else changed.
    imprimante.resultat = Imprimante::Resultat::AucuneImprimante;
    QVERIFY(!CommandesImpression::ImprimerLesNotes(f));
    // The only message shown is the no-printer text, under the program's name as title.
    QCOMPARE(classe.boites.textes(), QStringList{MessageAucuneImprimante});
    QCOMPARE(classe.boites.appels().first().titre, QStringLiteral("Quabrelis"));
    QVERIFY(!classe.boites.occupe());
    // The sheet's modified flag stays as it was.
    QCOMPARE(modQuabrelis3::FeuilleModifiee, qint16(1));
    // The printer lives on this stack, so it must be removed before it goes out of scope; the
    // counter is shared with other tests and is reset.
    Plateforme::installeImprimante(nullptr);
    CommandesImpression::DernierDevoirAvecBilan = 0;
}

// Runs the tests with a QCoreApplication, no GUI; the moc include follows because the Q_OBJECT
// class is declared in this source.
QTEST_GUILESS_MAIN(TstImpressionFeuille)
#include "tst_impressionfeuille.moc"

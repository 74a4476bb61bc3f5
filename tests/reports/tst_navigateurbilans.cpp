/*
 * Drives NavigateurBilans without any window. Each test builds one over a Memoire and an opening
 * term, switches tabs with choisitOnglet and presses numbered buttons with clic, then checks the
 * returned Action and which buttons are visible or enabled. The Memoire outlives the navigator and
 * carries the charted series (IndiceClassesAffiche) from one opening to the next. The series seen
 * here are 92, 119 and 146 for terms 1 to 3, 65 for the year, and 173 + 27 × (k − 1) for
 * assignment k, so 173 up to 416. Tab 4 turns the same buttons into ranking requests that carry a
 * term or assignment number instead of a series.
 */
#include "reports/navigateurbilans.h"

#include <QTest>

using A = NavigateurBilans::Action;
using Vue = NavigateurBilans::Vue;

namespace {
// Shorthand for the Action a pie-chart tab returns for series s, so expectations read as
// secteurs(92) or histo(92).
A secteurs(int s) { return {A::Secteurs, s}; }
A histo(int s) { return {A::Histogramme, s}; }
} // namespace

namespace QTest {
// Lets QCOMPARE print an Action as its kind number and argument when two differ; qstrdup gives
// QTest a heap copy that it deletes itself.
template <>
char *toString(const A &a)
{
    return qstrdup(QByteArray::number(int(a.genre)) + " " + QByteArray::number(a.argument));
}
} // namespace QTest

class TestNavigateurBilans : public QObject
{
    Q_OBJECT
private slots:
    void ouverture();
    void onglets();
    void boutonsDesGraphiques_data();
    void boutonsDesGraphiques();
    void activeBoutons_data();
    void activeBoutons();
    void secteursDuDeuxiemeTrimestre();
    void histogrammeDuTroisiemeTrimestre();
    void anneePuisTrimestre();
    void devoirsJusquAuDixieme();
    void classement();
    void classementReactiveSesBoutons();
    void memoireEntreDeuxOuvertures();
};

void TestNavigateurBilans::ouverture()
{
    NavigateurBilans::Memoire m;
    // Opened at term 1 on tab 1: the summary heading and button 4 (print) are shown and the chart
    // frame is hidden.
    NavigateurBilans n(m, 1);
    QCOMPARE(n.onglet(), 1);
    QVERIFY(!n.cadreGraphiquesVisible());
    QVERIFY(n.enteteVisible());
    QVERIFY(!n.boutonVisible(1));
    QVERIFY(n.boutonVisible(4));
    // Button 2 starts disabled, and 0 and 3 to 7 start enabled.
    QVERIFY(!n.boutonActif(2));
    for (int b : {0, 3, 4, 5, 6, 7})
        QVERIFY(n.boutonActif(b));
    QCOMPARE(n.clic(4), (A{A::ImprimeBilan, 0}));
    // A click on a hidden button (1) returns the default, empty Action.
    QCOMPARE(n.clic(1), A{});
}

void TestNavigateurBilans::onglets()
{
    NavigateurBilans::Memoire m;
    NavigateurBilans n(m, 1);
    // The pie-chart tab starts on the opening term's own series, 92 for term 1.
    QCOMPARE(n.choisitOnglet(2), secteurs(92));
    QVERIFY(n.cadreGraphiquesVisible());
    QVERIFY(!n.enteteVisible());
    QVERIFY(!n.boutonVisible(4));
    // Button 4 is hidden on the chart tabs, so its click yields nothing, while button 0 prints the
    // current view.
    QCOMPARE(n.clic(4), A{});
    QCOMPARE(n.clic(0), (A{A::ImprimeVue, 0}));
    QCOMPARE(n.vue(), Vue::Secteurs);
    QCOMPARE(n.choisitOnglet(3), histo(92));
    QCOMPARE(n.vue(), Vue::Histogramme);
    QVERIFY(n.secteursVisible()); // left behind the histogram
    // The ranking tab asks for the opening term's ranking and hides both charts, yet 92 stays
    // recorded for the next chart.
    QCOMPARE(n.choisitOnglet(4), (A{A::ClassementTrimestre, 1}));
    QCOMPARE(n.vue(), Vue::Classement);
    QVERIFY(!n.histogrammeVisible() && !n.secteursVisible());
    QCOMPARE(n.indiceClassesAffiche(), 92);
    QCOMPARE(n.choisitOnglet(1), A{});
    QVERIFY(!n.cadreGraphiquesVisible());
    QVERIFY(n.boutonVisible(4));
    // Coming back to the charts through tab 1 starts again at 92.
    QCOMPARE(n.choisitOnglet(2), secteurs(92));
}

// A chart series S, a button, the series drawn next (0: nothing drawn).
void TestNavigateurBilans::boutonsDesGraphiques_data()
{
    // Each row gives the opening term, the series stored in the Memoire, the button clicked and
    // the expected series. Buttons 2 and 3 step through assignments, 5 and 6 through terms, and 7
    // jumps to the year.
    QTest::addColumn<int>("trimestre");
    QTest::addColumn<int>("serie");
    QTest::addColumn<int>("bouton");
    QTest::addColumn<int>("suivante");
    // Assignments are 27 apart from 173, so assignment 3 is 227: back gives 200 and forward gives
    // 254.
    QTest::newRow("devoir 3, précédent") << 2 << 227 << 2 << 200;
    QTest::newRow("devoir 3, suivant") << 2 << 227 << 3 << 254;
    // From a term or from the year, either assignment button lands on 173, assignment 1.
    QTest::newRow("trimestre, précédent devoir") << 2 << 119 << 2 << 173;
    QTest::newRow("année, suivant devoir") << 2 << 65 << 3 << 173;
    // From an assignment or the year, a term button returns to the opening term's own series
    // whatever its direction: 119 at term 2, 146 at term 3, 92 at term 1.
    QTest::newRow("devoir, précédent trimestre") << 2 << 254 << 5 << 119;
    QTest::newRow("devoir, suivant trimestre") << 3 << 254 << 6 << 146;
    // Between terms the step is also 27: 92, 119, 146.
    QTest::newRow("146 précédent") << 1 << 146 << 5 << 119;
    QTest::newRow("119 précédent") << 1 << 119 << 5 << 92;
    QTest::newRow("92 suivant") << 3 << 92 << 6 << 119;
    QTest::newRow("119 suivant") << 3 << 119 << 6 << 146;
    QTest::newRow("année, précédent trimestre") << 3 << 65 << 5 << 146;
    QTest::newRow("année, suivant trimestre") << 1 << 65 << 6 << 92;
    // Button 7 goes to the year series 65 from an assignment as well as from a term.
    QTest::newRow("devoir, année") << 1 << 281 << 7 << 65;
    QTest::newRow("trimestre, année") << 1 << 119 << 7 << 65;
}

void TestNavigateurBilans::boutonsDesGraphiques()
{
    QFETCH(int, trimestre);
    QFETCH(int, serie);
    QFETCH(int, bouton);
    QFETCH(int, suivante);
    // Both chart tabs must navigate the same way; only the kind of Action differs.
    for (int onglet : {2, 3}) {
        // A Memoire that already holds a series makes choisitOnglet chart it instead of the term's
        // default.
        NavigateurBilans::Memoire m{serie};
        NavigateurBilans n(m, trimestre);
        // Without this call button 2 would still be disabled from the opening, and the "précédent"
        // rows would get an empty Action.
        n.ActiveBoutons(200); // "Précédent" enabled, as after charting assignment 2
        n.choisitOnglet(onglet);
        QCOMPARE(n.indiceClassesAffiche(), serie);
        const A a = n.clic(bouton);
        QCOMPARE(a, (A{onglet == 2 ? A::Secteurs : A::Histogramme, suivante}));
        QCOMPARE(n.indiceClassesAffiche(), suivante);
    }
}

void TestNavigateurBilans::activeBoutons_data()
{
    QTest::addColumn<int>("serie");
    QTest::addColumn<QString>("etats"); // buttons 2, 3, 5, 6 after all enabled: 1 enabled, 0 disabled
    // 92 disables 5 (no earlier term), 146 disables 6, 173 disables 2 and 416 disables 3. The year
    // and the middle assignments leave all four enabled.
    QTest::newRow("92") << 92 << "1101";
    QTest::newRow("119") << 119 << "1111";
    QTest::newRow("146") << 146 << "1110";
    QTest::newRow("173") << 173 << "0111";
    QTest::newRow("416") << 416 << "1011";
    QTest::newRow("65") << 65 << "1111";
    QTest::newRow("254") << 254 << "1111";
}

void TestNavigateurBilans::activeBoutons()
{
    QFETCH(int, serie);
    QFETCH(QString, etats);
    NavigateurBilans::Memoire m;
    NavigateurBilans n(m, 2);
    n.choisitOnglet(4); // every button enabled
    n.ActiveBoutons(serie);
    const int boutons[4] = {2, 3, 5, 6};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(n.boutonActif(boutons[i]), etats[i] == u'1');
    // Assignments 2 and 9 only enable.
    NavigateurBilans o(m, 2);
    // 200 turns button 2 on. 416 then disables 3, and 389, one assignment back, enables it again.
    o.ActiveBoutons(200);
    QVERIFY(o.boutonActif(2));
    o.ActiveBoutons(416);
    o.ActiveBoutons(389);
    QVERIFY(o.boutonActif(3));
}

void TestNavigateurBilans::secteursDuDeuxiemeTrimestre()
{
    NavigateurBilans::Memoire m;
    NavigateurBilans n(m, 2);
    // Term 2's default series 119 is written straight into the caller's Memoire.
    QCOMPARE(n.choisitOnglet(2), secteurs(119));
    QCOMPARE(m.IndiceClassesAffiche, 119);
    // From 119, the next term is 146, the last one, so button 6 is disabled and a further click
    // yields nothing until button 5 steps back.
    QCOMPARE(n.clic(6), secteurs(146));
    QVERIFY(!n.boutonActif(6));
    QCOMPARE(n.clic(6), A{});
    QCOMPARE(n.clic(5), secteurs(119));
    QVERIFY(n.boutonActif(6));
}

void TestNavigateurBilans::histogrammeDuTroisiemeTrimestre()
{
    NavigateurBilans::Memoire m;
    NavigateurBilans n(m, 3);
    // Term 3 starts at 146, and "previous term" steps down to 119.
    QCOMPARE(n.choisitOnglet(3), histo(146));
    QCOMPARE(n.clic(5), histo(119));
}

void TestNavigateurBilans::anneePuisTrimestre()
{
    NavigateurBilans::Memoire m;
    NavigateurBilans n(m, 3);
    n.choisitOnglet(2);
    // From the year, button 5 is enabled and returns to the opening term's 146, not to the term
    // before it.
    QCOMPARE(n.clic(7), secteurs(65));
    QVERIFY(n.boutonActif(5));
    QCOMPARE(n.clic(5), secteurs(146));
}

void TestNavigateurBilans::devoirsJusquAuDixieme()
{
    // Starting on the year makes the first assignment click land on 173.
    NavigateurBilans::Memoire m{65};
    NavigateurBilans n(m, 1);
    n.choisitOnglet(3);
    // At 173 (assignment 1) button 2 disables. Nine more clicks reach 416, which disables 3 and
    // enables 2 again.
    QCOMPARE(n.clic(3), histo(173));
    QVERIFY(!n.boutonActif(2));
    for (int k = 2; k <= 10; ++k)
        QCOMPARE(n.clic(3), histo(173 + 27 * (k - 1)));
    QVERIFY(!n.boutonActif(3));
    QVERIFY(n.boutonActif(2));
    QCOMPARE(n.clic(3), A{});
    QCOMPARE(n.clic(2), histo(389));
}

void TestNavigateurBilans::classement()
{
    NavigateurBilans::Memoire m;
    NavigateurBilans n(m, 2);
    // On the ranking tab the buttons carry numbers instead of series. Assignment buttons cycle 1
    // to 10 and wrap both ways, term buttons cycle 1 to 3 (from 2: 3, 1, then back 3, 2), and 7
    // asks for the year.
    QCOMPARE(n.choisitOnglet(4), (A{A::ClassementTrimestre, 2}));
    QCOMPARE(n.numeroTrimestre(), QStringLiteral("2"));
    QCOMPARE(n.numeroDevoir(), QString());
    QCOMPARE(n.clic(3), (A{A::ClassementDevoirs, 1}));
    QCOMPARE(n.clic(2), (A{A::ClassementDevoirs, 10}));
    QCOMPARE(n.clic(2), (A{A::ClassementDevoirs, 9}));
    QCOMPARE(n.clic(3), (A{A::ClassementDevoirs, 10}));
    QCOMPARE(n.clic(3), (A{A::ClassementDevoirs, 1}));
    QCOMPARE(n.clic(6), (A{A::ClassementTrimestre, 3}));
    QCOMPARE(n.clic(6), (A{A::ClassementTrimestre, 1}));
    QCOMPARE(n.clic(5), (A{A::ClassementTrimestre, 3}));
    QCOMPARE(n.clic(5), (A{A::ClassementTrimestre, 2}));
    QCOMPARE(n.clic(7), (A{A::ClassementAnnuel, 0}));
    // The labels show the last term and assignment ranked, 2 and 1.
    QCOMPARE(n.numeroTrimestre(), QStringLiteral("2"));
    QCOMPARE(n.numeroDevoir(), QStringLiteral("1"));
    QCOMPARE(n.indiceClassesAffiche(), 0); // the rankings never chart
    // Before any assignment ranking, "Précédent" ranks the tenth.
    NavigateurBilans o(m, 1);
    o.choisitOnglet(4);
    QCOMPARE(o.clic(2), (A{A::ClassementDevoirs, 10}));
}

// A chart left at term 1 and at assignment 10 disabled buttons 5 and 3: the ranking wraps around
// and acts on them all the same.
void TestNavigateurBilans::classementReactiveSesBoutons()
{
    NavigateurBilans::Memoire m;
    NavigateurBilans n(m, 1);
    // At term 1 the pie chart disables button 5. The ranking tab enables it again, and it wraps
    // from term 1 to 3.
    n.choisitOnglet(2);
    QVERIFY(!n.boutonActif(5));
    n.choisitOnglet(4);
    QVERIFY(n.boutonActif(5));
    QCOMPARE(n.clic(5), (A{A::ClassementTrimestre, 3}));

    NavigateurBilans::Memoire fin{416};
    NavigateurBilans o(fin, 1);
    // The stored 416 disables button 3 on the histogram. On the ranking tab it wraps to assignment
    // 1, and the term buttons start from the opening term 1.
    o.choisitOnglet(3);
    QVERIFY(!o.boutonActif(3));
    o.choisitOnglet(4);
    QCOMPARE(o.clic(3), (A{A::ClassementDevoirs, 1}));
    QCOMPARE(o.clic(6), (A{A::ClassementTrimestre, 2}));
}

void TestNavigateurBilans::memoireEntreDeuxOuvertures()
{
    NavigateurBilans::Memoire m;
    {
        // From 92, four "next assignment" clicks go 173, 200, 227, 254, and the last stays in the
        // Memoire after the navigator is destroyed.
        NavigateurBilans n(m, 1);
        n.choisitOnglet(2);
        for (int i = 0; i < 4; ++i)
            n.clic(3);
    }
    QCOMPARE(m.IndiceClassesAffiche, 254);
    NavigateurBilans n(m, 3);
    QCOMPARE(n.choisitOnglet(2), secteurs(254));
    QCOMPARE(n.clic(2), A{}); // disabled at every opening; only assignment 2 enables it
    // Opened at term 3, the navigator charts the remembered 254 rather than 146.
    QCOMPARE(n.clic(3), secteurs(281));
    QVERIFY(!n.boutonActif(2)); // a new opening starts with it disabled; 254 leaves it
}

// Runs with QCoreApplication only, since the navigator needs no widgets.
QTEST_GUILESS_MAIN(TestNavigateurBilans)
#include "tst_navigateurbilans.moc"

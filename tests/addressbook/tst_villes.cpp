/*
 * Checks the postcode-to-towns table and the three postcode lookups built on it. Villes(n, c)
 * gives cell c of row n, and a row has VillesParCode cells. Rows 1 to 98 hold at most one
 * department name in cell 0, and higher rows list the towns of a postcode. ligne reads a whole row
 * and complete pads an expectation with empty cells, so rows compare whole. The lookup tests check
 * every field of ResultatCodePostal. optionnel turns an unset std::optional into an invalid
 * QVariant, so "left unset" and "set to an empty text" stay distinct.
 */
#include "addressbook/villes.h"

#include <QTest>

using namespace modAgenda;

namespace {

// The empty cells after the last town are read too, so a stray value anywhere in the row makes the
// comparison fail.
QStringList ligne(int n)
{
    QStringList villes;
    for (int c = 0; c < VillesParCode; ++c)
        villes << Villes(n, c);
    return villes;
}

// The 26 cells of a row holding `villes` and nothing after them.
QStringList complete(QStringList villes)
{
    // A list already as long as a row is returned unchanged.
    while (villes.size() < VillesParCode)
        villes << QString();
    return villes;
}

// The 23 towns of 77320 in stored order. The same name stands at index 0 and again at index 8, so
// rows keep duplicates.
const QStringList Ferte77320{"La Ferté Gaucher", "Beton Bazoches", "Cerneux", "La Chapelle Moutils", "Chartronges",
                             "Chevru", "Choisy en Brie", "Dagny", "La Ferté Gaucher", "Frétoy", "Jouy sur Morin",
                             "Lescherolles", "Leudon en Brie", "Meilleray", "Montdauphin", "Montenils",
                             "Montolivet", "Saint Barthélemy", "Saint Mars Vieux Maisons", "Saint Martin des Champs",
                             "Saint Martin du Boschet", "Saint Rémy de la Vanne", "Sancy lès Provins"};

// An optional control text in a data row: an invalid QVariant stands for "left as it was".
template<typename T>
QVariant optionnel(const std::optional<T> &v)
{
    return v ? QVariant::fromValue(*v) : QVariant();
}

} // namespace

class TestVilles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void departements_data();
    void departements();
    void lignesFixees_data();
    void lignesFixees();
    void premiereVille_data();
    void premiereVille();
    void formeDuRepertoire();
    void horsDuRepertoire();
    void rechercheCarnet_data();
    void rechercheCarnet();
    void rechercheFiche_data();
    void rechercheFiche();
};

void TestVilles::initTestCase()
{
    QCOMPARE(Villes(1, 0), QString()); // nothing before the fill
    // Loading twice must neither append to nor change a row: 77320 reads the same after the second
    // load.
    ChargeVilles();
    const QStringList une = ligne(77320);
    ChargeVilles();
    QCOMPARE(ligne(77320), une);
}

void TestVilles::departements_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("nom");
    // The array is sized 99 so indices 1 to 98 fit. Numbers absent from the table stay null and
    // expect an empty cell 0.
    const char *noms[99] = {};
    const std::pair<int, const char *> table[] = {
        {1, "Ain"}, {2, "Aisne"}, {3, "Allier"}, {4, "ALPES DE HAUTE PROVENCE"}, {5, "HAUTES ALPES"},
        {6, "ALPES MARITIMES"}, {7, "ARDECHE"}, {8, "ARDENNES"}, {9, "ARIEGE"}, {10, "AUBE"}, {11, "AUDE"},
        {12, "AVEYRON"}, {13, "Bouche du Rhône"}, {15, "Cantal"}, {16, "Charente"}, {17, "Charente Maritime"},
        {18, "Cher"}, {19, "Corrèze"}, {23, "Creuse"}, {24, "Dordogne"}, {25, "Doubs"}, {26, "Drôme"}, {27, "EURE"},
        {28, "EURE ET LOIR"}, {29, "Finistère"}, {30, "Gard"}, {31, "Haute garonne"}, {32, "Gers"}, {33, "Gironde"},
        {34, "Hérault"}, {36, "Indre"}, {37, "Indre et Loire"}, {38, "ISERE"}, {39, "Jura"}, {40, "Landes"},
        {42, "Loire"}, {43, "Haute Loire"}, {46, "Lot"}, {47, "lot et Garonne"}, {48, "lozère"}, {53, "MAYENNE"},
        {58, "NIEVRE"}, {59, "NORD"}, {60, "OISE"}, {62, "PAS DE CALAIS"}, {63, "Puy de Dôme"},
        {64, "Pyrénéés Atlantiques"}, {65, "Haute pyrrénéés"}, {66, "Pyrénéés Orientales"}, {69, "RHÔNE"},
        {70, "HAUTE SAÔNE"}, {71, "Saône et Loire"}, {73, "SAVOIE"}, {74, "HAUTE SAVOIE"}, {75, "PARIS"},
        {76, "SEINE MARITIME"}, {77, "Seine et Marne"}, {78, "Yvelines"}, {79, "Deux Sèvres"}, {80, "SOMME"},
        {81, "Tarn"}, {82, "Tarn et Garonne"}, {83, "Var"}, {84, "Vaucluse"}, {85, "Vendée"}, {86, "Vienne"},
        {87, "Haute Vienne"}, {89, "Yonne"}, {91, "Essonne"}, {92, "Haut de Seine"}, {93, "Seine-Saint-Denis"},
        {94, "Val de Marne"}, {95, "VAL D'OISE"}, {98, "MONACO"}};
    // With 74 entries counted, a line lost from the table fails here instead of silently expecting
    // an empty name.
    QCOMPARE(std::size(table), size_t(74));
    for (const auto &[n, nom] : table)
        noms[n] = nom;
    for (int n = 1; n <= 98; ++n)
        QTest::addRow("%02d", n) << n << QString::fromUtf8(noms[n] ? noms[n] : "");
}

void TestVilles::departements()
{
    QFETCH(int, numero);
    QFETCH(QString, nom);
    // Cell 0 keeps the table's own casing, so "Ain" and "AUBE" are both expected as written.
    QCOMPARE(ligne(numero), complete({nom}));
}

void TestVilles::lignesFixees_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("villes");
    QTest::newRow("01170") << 1170 << QStringList{"Chevry", "Gex"};
    QTest::newRow("77320") << 77320 << Ferte77320;
    QTest::newRow("18140") << 18140
                           << QStringList{"Argenvières", "La Chapelle Montlinard", "Charentonnay", "Chaumoux Marcilly",
                                          "Couy", "Garigny", "Groises", "Herry", "Jussy le Chaudrier", "Lugny Champagne",
                                          "Précy", "Saint Léger le Petit", "Saint Martin des Champs", "Sancergues",
                                          "Sévry"};
    QTest::newRow("14000") << 14000 << QStringList{"Caen"};
    // 75021 has no town: all of its cells are empty.
    QTest::newRow("75021") << 75021 << QStringList();
    QTest::newRow("28005") << 28005 << QStringList{"Chartres cedex"};
    // Every arrondissement gives its city alone, no neighbour before it.
    for (int code = 75000; code <= 75020; ++code)
        QTest::addRow("%d", code) << code << QStringList{"Paris"};
    QTest::newRow("75116") << 75116 << QStringList{"Paris"};
    for (int code = 13000; code <= 13016; ++code)
        QTest::addRow("%d", code) << code << QStringList{"Marseille"};
    for (int code = 69000; code <= 69009; ++code)
        QTest::addRow("%d", code) << code << QStringList{"Lyon"};
    for (int code : {29265, 29299, 29883, 29896})
        QTest::addRow("%d", code) << code << QStringList{"Brest cedex"};
    for (int code : {29801, 29815, 29829})
        QTest::addRow("%d", code) << code << QStringList{"Brest cedex 9"};
    for (int code : {91001, 91033, 91059})
        QTest::addRow("%d", code) << code << QStringList{"Evry cedex"};
    for (int code : {91911, 91950, 91989})
        QTest::addRow("%d", code) << code << QStringList{"Evry cedex 9"};
    QTest::newRow("97100") << 97100 << QStringList{"Basse Terre"};
    QTest::newRow("97110") << 97110 << QStringList{"Pointe à Pitre"};
    QTest::newRow("97190") << 97190 << QStringList{"Le Gosier"};
    QTest::newRow("97200") << 97200 << QStringList{"Fort de France"};
    QTest::newRow("97234") << 97234 << QStringList{"Fort de France"};
    QTest::newRow("98000") << 98000 << QStringList{"Monaco"};
}

void TestVilles::lignesFixees()
{
    QFETCH(int, code);
    QFETCH(QStringList, villes);
    QCOMPARE(ligne(code), complete(villes));
}

void TestVilles::premiereVille_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("ville");
    // Only cell 0 is checked, for codes whose rows hold further towns.
    QTest::newRow("01000") << 1000 << "Bourg-en-Bresse";
    QTest::newRow("20000") << 20000 << "Ajaccio";
    QTest::newRow("20200") << 20200 << "Bastia";
    QTest::newRow("29200") << 29200 << "Brest";
    QTest::newRow("33000") << 33000 << "Bordeaux";
    QTest::newRow("83700") << 83700 << "Saint-Raphaël";
}

void TestVilles::premiereVille()
{
    QFETCH(int, code);
    QFETCH(QString, ville);
    QCOMPARE(Villes(code, 0), ville);
}

void TestVilles::formeDuRepertoire()
{
    // codes counts rows with at least one town and villes sums their towns. departements collects
    // n/1000. guadeloupe counts filled codes from 97000 to 97199.
    int codes = 0, villes = 0, guadeloupe = 0;
    QSet<int> departements;
    // The scan starts at 99, just after the department rows 1 to 98.
    for (int n = 99; n <= CodePostalMaxi; ++n) {
        const QStringList l = ligne(n);
        // nombre is the index of the first empty cell, or the row size when no cell is empty.
        const qsizetype nombre = l.indexOf(QString()) < 0 ? l.size() : l.indexOf(QString());
        for (qsizetype c = nombre; c < l.size(); ++c) // no gap: all after the first empty cell is empty
            QVERIFY2(l[c].isEmpty(), qPrintable(QString::number(n)));
        if (nombre == 0)
            continue;
        // Any filled row above the department rows is at least 1000, so 99 to 999 must stay empty.
        QVERIFY2(n >= 1000, qPrintable(QString::number(n)));
        for (qsizetype c = 0; c < nombre; ++c)
            QVERIFY2((l[c].size() == 1 || l[c] != l[c].toUpper()) && l[c][0].isUpper(), qPrintable(l[c])); // never all in capitals
        ++codes;
        villes += int(nombre);
        departements << n / 1000;
        // The bool adds 0 or 1.
        guadeloupe += n / 1000 == 97 && n < 97200;
    }
    // Every department number from 1 to 95 must own at least one filled postcode row.
    for (int d = 1; d <= 95; ++d)
        QVERIFY2(departements.contains(d), qPrintable(QString::number(d)));
    QCOMPARE(guadeloupe, 34);
    // Fuller than the former list of 1,231 postcodes and 2,216 towns.
    QVERIFY(codes > 6000);
    QVERIFY(villes > 35000);
}

void TestVilles::horsDuRepertoire()
{
    // Each pair is (code, cell). They cover zero and negative codes and the large code 102001.
    // They also cover cells 26 and -1 beyond a row, codes 500 and 99 between the department rows
    // and the first postcodes, and cell 1 of a department row. All must read as empty.
    for (const auto &[n, c] : {std::pair{0, 0}, {-1, 0}, {-75012, 0}, {102001, 0}, {1000, 26}, {1000, -1}, {500, 0},
                               {1, 1}, {99, 0}})
        QVERIFY2(Villes(n, c).isEmpty(), qPrintable(QStringLiteral("%1, %2").arg(n).arg(c)));
}

void TestVilles::rechercheCarnet_data()
{
    QTest::addColumn<bool>("bureau");
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<QString>("villePrecedente"); // home only: the office shows the first town
    QTest::addColumn<QString>("code");
    QTest::addColumn<QVariant>("liste");
    QTest::addColumn<QVariant>("ville");
    QTest::addColumn<QVariant>("departement");
    QTest::addColumn<bool>("suite");
    // rien is an invalid QVariant and stands for an optional left unset. vide is an empty QString
    // and stands for one set to an empty text.
    const QVariant rien;
    const QVariant vide = QString();
    auto liste = [](const QStringList &l) { return QVariant(l); };
    // Each helper adds a named row and fills the first column, the view, so the data lines start
    // at the typed text.
    auto domicile = [](const char *nom) -> QTestData & { return QTest::addRow("domicile %s", nom) << false; };
    auto bureau = [](const char *nom) -> QTestData & { return QTest::addRow("bureau %s", nom) << true; };

    // A new correspondent: the list is there, the text stays empty behind its last empty item.
    domicile("75012") << "75012" << "" << "75012" << liste({"Paris", ""}) << vide << QVariant("PARIS") << true;
    // 1000 is shown as 01000. The department is AIN, the upper-case form of row 1's "Ain".
    domicile("1000") << "1000" << "" << "01000" << liste({"Bourg-en-Bresse", "Saint-Denis-lès-Bourg"}) << vide
                     << QVariant("AIN") << true;
    // Gex is in the 01170 list, so it is kept. In the next row Paris is not, so the first town
    // Chevry replaces it.
    domicile("ville gardée") << "01170" << "Gex" << "01170" << liste({"Chevry", "Gex"}) << QVariant("Gex")
                             << QVariant("AIN") << true;
    domicile("ville remplacée") << "01170" << "Paris" << "01170" << liste({"Chevry", "Gex"}) << QVariant("Chevry")
                                << QVariant("AIN") << true;
    // 23 towns: the list runs by pairs, the last one ends with an empty place.
    domicile("77320") << "77320" << "Dagny" << "77320" << liste(Ferte77320 + QStringList{""}) << QVariant("Dagny")
                      << QVariant("SEINE ET MARNE") << true;
    // The department reads as the upper-case form of row 13's "Bouche du Rhône".
    domicile("13001") << "13001" << "" << "13001" << liste({"Marseille", ""}) << vide << QVariant("BOUCHE DU RHÔNE")
                      << true;
    // MARTINIQUE for 97200 and POLYNESIE FRANCAISE for 98700 are not the text of rows 97 or 98 (98
    // holds Monaco), so these names do not come from row n/1000.
    domicile("97200") << "97200" << "" << "97200" << liste({"Fort de France", ""}) << vide << QVariant("MARTINIQUE")
                      << true;
    // A code with no town still lists two empty places.
    domicile("98700") << "98700" << "" << "98700" << liste({"", ""}) << vide << QVariant("POLYNESIE FRANCAISE") << true;
    // Department 14 has no name in the table, so the department is set to an empty text rather
    // than left unset. Row 20 in the next line behaves the same way.
    domicile("14000") << "14000" << "Caen" << "14000" << liste({"Caen", ""}) << QVariant("Caen") << vide << true;
    domicile("20000") << "20000" << "" << "20000" << liste({"Ajaccio", "Lecci"}) << vide << vide << true;
    // The six-digit 102000 is accepted: two empty places, and AUBE, row 10's name in capitals.
    domicile("102000") << "102000" << "" << "102000" << liste({"", ""}) << vide << QVariant("AUBE") << true;
    // 102001 stops the lookup. The code is cleared, the department is left unset and suite is
    // false.
    domicile("102001") << "102001" << "Gex" << "" << liste({}) << vide << rien << false;
    // Letters keep the code as typed and give an empty list. The department is left unset, yet
    // suite stays true.
    domicile("lettres") << "2A004" << "Gex" << "2A004" << liste({}) << vide << rien << true;
    domicile("vide") << "" << "Gex" << "" << liste({}) << vide << rien << true;
    // Blanks around the code are trimmed, and the previous town Paris is kept because it is in the
    // list.
    domicile("blancs autour") << "  75012 " << "Paris" << "75012" << liste({"Paris", ""}) << QVariant("Paris")
                              << QVariant("PARIS") << true;
    // Rows that do not exist read as empty.
    domicile("0") << "0" << "" << "00000" << liste({"", ""}) << vide << vide << true;
    domicile("999") << "999" << "" << "00999" << liste({"", ""}) << vide << vide << true;
    // A negative number is zero-padded after its sign: -5 becomes -00005.
    domicile("négatif") << "-5" << "" << "-00005" << liste({"", ""}) << vide << vide << true;
    // "1000,4" with a comma decimal lands on the same row as 1000 and is shown as 01000.
    domicile("décimal") << "1000,4" << "" << "01000" << liste({"Bourg-en-Bresse", "Saint-Denis-lès-Bourg"}) << vide
                        << QVariant("AIN") << true;

    // In the office view the town is always the first of the list, whatever was there before.
    bureau("75012") << "75012" << "" << "75012" << liste({"Paris", ""}) << QVariant("Paris") << QVariant("PARIS") << true;
    // The office list is cut to the first 16 of the 23 towns and carries no trailing empty place.
    bureau("77320: 16 premières") << "77320" << "Dagny" << "77320" << liste(Ferte77320.mid(0, 16))
                                  << QVariant("La Ferté Gaucher") << QVariant("SEINE ET MARNE") << true;
    bureau("97200") << "97200" << "" << "97200" << liste({"Fort de France", ""}) << QVariant("Fort de France")
                    << QVariant("MARTINIQUE") << true;
    // With no town, the office view gives an empty list and an empty town, but still names the
    // department.
    bureau("sans ville") << "75021" << "" << "75021" << liste({}) << vide << QVariant("PARIS") << true;
    // Unlike the home view, 102001 leaves list, town and department all unset.
    bureau("102001") << "102001" << "" << "" << rien << rien << rien << false;
    bureau("vide") << "" << "" << "" << liste({}) << vide << rien << true;
    // -1 is padded to -00001 but, unlike the home view, gives an empty list.
    bureau("négatif") << "-1" << "" << "-00001" << liste({}) << vide << vide << true;
}

void TestVilles::rechercheCarnet()
{
    QFETCH(bool, bureau);
    QFETCH(QString, saisi);
    QFETCH(QString, villePrecedente);
    QFETCH(QString, code);
    QFETCH(QVariant, liste);
    QFETCH(QVariant, ville);
    QFETCH(QVariant, departement);
    QFETCH(bool, suite);
    const ResultatCodePostal r =
        bureau ? RechercheCodePostalBureau(saisi) : RechercheCodePostalDomicile(saisi, villePrecedente);
    QCOMPARE(r.codePostal, code);
    QCOMPARE(optionnel(r.listeVilles), liste);
    QCOMPARE(optionnel(r.ville), ville);
    QCOMPARE(optionnel(r.departement), departement);
    QCOMPARE(r.suite, suite);
}

void TestVilles::rechercheFiche_data()
{
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<QString>("ville");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QVariant>("liste");
    QTest::addColumn<QVariant>("villeApres");
    const QVariant rien;
    auto liste = [](const QStringList &l) { return QVariant(l); };

    // The record form does not pair towns. Three towns get an empty fourth item, while one or two
    // towns get none.
    QTest::newRow("1000") << "1000" << "" << "01000" << liste({"Bourg-en-Bresse", "Saint-Denis-lès-Bourg"})
                          << QVariant("Bourg-en-Bresse");
    QTest::newRow("trois villes") << "97218" << "" << "97218" << liste({"Basse-Pointe", "Grand'Rivière", "Macouba", ""})
                                  << QVariant("Basse-Pointe");
    QTest::newRow("une ville") << "75012" << "" << "75012" << liste({"Paris"}) << QVariant("Paris");
    // With no town, the list holds one empty item and the previous town Paris is replaced by an
    // empty one.
    QTest::newRow("sans ville") << "75021" << "Paris" << "75021" << liste({""}) << QVariant("");
    QTest::newRow("ville gardée") << "01170" << "Gex" << "01170" << liste({"Chevry", "Gex"}) << QVariant("Gex");
    QTest::newRow("ville remplacée") << "01170" << "Caen" << "01170" << liste({"Chevry", "Gex"}) << QVariant("Chevry");
    // 200000 clears the code and leaves both list and town unset.
    QTest::newRow("200000") << "200000" << "Gex" << "" << rien << rien;
    QTest::newRow("lettres") << "abc" << "Gex" << "abc" << liste({}) << rien;
    QTest::newRow("vide") << "" << "Gex" << "" << liste({}) << rien;
    QTest::newRow("0") << "0" << "Gex" << "00000" << liste({""}) << QVariant("");
    QTest::newRow("négatif") << "-3" << "" << "-00003" << liste({""}) << QVariant("");
    // "0,6" rounds to 1, so this lookup reads department row 1 like a postcode row and offers
    // "Ain" as a town. "75" likewise gives "PARIS" from row 75.
    QTest::newRow("fraction sous 1") << "0,6" << "" << "00001" << liste({"Ain"}) << QVariant("Ain");
    QTest::newRow("75") << "75" << "" << "00075" << liste({"PARIS"}) << QVariant("PARIS");
    // This lookup keeps a decimal or blank-padded entry as typed in codePostal while still finding
    // row 75012.
    QTest::newRow("75012,5") << "75012,5" << "" << "75012,5" << liste({"Paris"}) << QVariant("Paris");
    QTest::newRow("blancs") << " 75012 " << "" << " 75012 " << liste({"Paris"}) << QVariant("Paris");
}

void TestVilles::rechercheFiche()
{
    QFETCH(QString, saisi);
    QFETCH(QString, ville);
    QFETCH(QString, code);
    QFETCH(QVariant, liste);
    QFETCH(QVariant, villeApres);
    const ResultatCodePostal r = RechercheCodePostalFiche(saisi, ville);
    QCOMPARE(r.codePostal, code);
    QCOMPARE(optionnel(r.listeVilles), liste);
    QCOMPARE(optionnel(r.ville), villeApres);
    // The record form never sets a department.
    QVERIFY(!r.departement);
}

QTEST_GUILESS_MAIN(TestVilles)
#include "tst_villes.moc"

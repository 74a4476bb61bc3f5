/*
 * Checks the agenda page's drawing and sizing helpers against fixed expectations. It covers one
 * correspondent's band, the postcode shown for a typed one, the header and tab traces, the whole
 * address-book list, and the window size that is accepted. The helper textes turns a list of Trace
 * values into "x,y:text" strings, with "*" for bold, so one comparison checks both position and
 * wording. QTest calls initTestCase once before the other slots, so the town table is filled
 * before any helper is called.
 */
#include "addressbook/pageagenda.h"
#include "addressbook/villes.h"

#include <QTest>

using namespace modAgenda;

namespace {

// Each Champ is used directly as the index into the record. Fields not listed keep their default
// value, so a row can name only the fields it cares about.
FicheCorrespondant fiche(const QList<std::pair<Champ, QString>> &champs)
{
    FicheCorrespondant f;
    for (const auto &[c, t] : champs)
        f[size_t(c)] = ValeurStockee::texte(t);
    return f;
}

// "x,y:texte" for each text drawn.
QStringList textes(const Traces &traces)
{
    QStringList t;
    for (const Trace &tr : traces)
        if (tr.genre == Trace::Texte)
            t << QStringLiteral("%1,%2:%3%4").arg(tr.de.x()).arg(tr.de.y()).arg(tr.texte, tr.gras ? "*" : "");
    return t;
}

// Every home and office field is filled, so the home and office rows below can show which set the
// view picks.
const FicheCorrespondant Complete = fiche({{Titre, "Docteur"}, {Nom, "MARTIN"}, {Prenom, "Paul"},
                                           {AdresseDomicile, "1 rue Haute"}, {CodePostalDomicile, "6000"},
                                           {VilleDomicile, "Nice"}, {Telephone1Domicile, "04 1"},
                                           {Telephone2Domicile, "04 2"}, {AdresseBureau, "2 quai Bas"},
                                           {CodePostalBureau, "75001"}, {VilleBureau, "Paris"},
                                           {TelephoneBureau, "01 1"}, {FaxBureau, "01 2"}});

} // namespace

class TestPageAgenda : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ChargeVilles(); }
    void bande_data();
    void bande();
    void codePostalAffiche_data();
    void codePostalAffiche();
    void enteteEtOnglets();
    void liste();
    void tailleAdmise_data();
    void tailleAdmise();
};

void TestPageAgenda::bande_data()
{
    QTest::addColumn<FicheCorrespondant>("fiche");
    QTest::addColumn<int>("lettre");
    QTest::addColumn<bool>("bureau");
    QTest::addColumn<QStringList>("attendu");

    // Letter 12 is page M, counting A as 0. The title sits at x=400 here but at 500 on pages B and
    // A, so its x depends on the letter. The typed postcode 6000 is drawn as 06000.
    QTest::newRow("domicile, page M") << Complete << 12 << false
        << QStringList{"400,10:Docteur", "0,200:MARTIN Paul*", "2620,0:1 rue Haute", "2700,220:06000 Nice",
                       "6700,10:04 1", "6700,220:04 2"};
    // With the office view, the office address, postcode, phone and fax fill the same slots the
    // home fields used.
    QTest::newRow("bureau, page B") << Complete << 1 << true
        << QStringList{"500,10:Docteur", "0,200:MARTIN Paul*", "2620,0:2 quai Bas", "2700,220:75001 Paris",
                       "6700,10:01 1", "6700,220:01 2"};
    // Never filled: nothing but the blanks between the parts of a line.
    QTest::newRow("jamais remplie") << FicheCorrespondant{} << 0 << false
        << QStringList{"500,10:", "0,200: *", "2620,0:", "2700,220: ", "6700,10:", "6700,220:"};
    // A 25-letter name is cut to its first 21 letters on page C (letter 2) but drawn whole on page
    // D (letter 3), so the cut depends on the page.
    const QString long25 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");
    QTest::newRow("nom long, page C") << fiche({{Nom, long25}, {Prenom, "Jo"}}) << 2 << false
        << QStringList{"500,10:", "0,200:ABCDEFGHIJKLMNOPQRSTU Jo*", "2620,0:", "2700,220: ", "6700,10:", "6700,220:"};
    QTest::newRow("nom long, page D") << fiche({{Nom, long25}, {Prenom, "Jo"}}) << 3 << false
        << QStringList{"400,10:", "0,200:" + long25 + " Jo*", "2620,0:", "2700,220: ", "6700,10:", "6700,220:"};
    // The office view of a record with only home data shows no home address: the view picks the
    // field set, not whichever set is filled.
    QTest::newRow("bureau vide, domicile rempli") << fiche({{Nom, "B"}, {AdresseDomicile, "ici"}}) << 1 << true
        << QStringList{"500,10:", "0,200:B *", "2620,0:", "2700,220: ", "6700,10:", "6700,220:"};
}

void TestPageAgenda::bande()
{
    QFETCH(FicheCorrespondant, fiche);
    QFETCH(int, lettre);
    QFETCH(bool, bureau);
    QFETCH(QStringList, attendu);
    // The bool column is mapped onto the Vue enum here, so the data rows stay plain values.
    QCOMPARE(textes(TextesBande(fiche, lettre, bureau ? Vue::Bureau : Vue::Domicile)), attendu);
}

void TestPageAgenda::codePostalAffiche_data()
{
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<QString>("affiche");
    // Only a four-digit code gains a leading zero. Codes with letters or a dash, and the empty
    // string, are shown as typed.
    QTest::newRow("quatre chiffres") << "6000" << "06000";
    QTest::newRow("cinq chiffres") << "75001" << "75001";
    QTest::newRow("lettres") << "2A004" << "2A004";
    QTest::newRow("étranger") << "B-1000" << "B-1000";
    QTest::newRow("vide") << "" << "";
}

void TestPageAgenda::codePostalAffiche()
{
    QFETCH(QString, saisi);
    QFETCH(QString, affiche);
    QCOMPARE(CodePostalAffiche(saisi), affiche);
}

void TestPageAgenda::enteteEtOnglets()
{
    // Three of the 18 traces are spot-checked by index: 0, 9 and 17. Inserting or reordering
    // traces in DessinEntete changes what these indices point to.
    const Traces e = DessinEntete();
    QCOMPARE(e.size(), 18);
    QCOMPARE(e[0].genre, Trace::Rectangle);
    QCOMPARE(e[0].de, QPoint(2700, 200));
    QCOMPARE(e[0].a, QPoint(3250, 450));
    QCOMPARE(e[9].genre, Trace::Cercle);
    QCOMPARE(e[9].de, QPoint(7000, 350));
    QCOMPARE(e[9].a.x(), 50);
    QCOMPARE(e[17].de, QPoint(7140, 270));
    QCOMPARE(e[17].a, QPoint(7140, 210));

    // value(0) yields a default Trace when the list is empty, so a missing tab trace fails on the
    // comparisons instead of crashing. An idle tab gets a leading blank, 8 points and the colour
    // 0x80000008. A hovered tab is bold, 10 points and 0x0000FF.
    const Trace simple = TexteOnglet(0, false).value(0);
    QCOMPARE(simple.texte, QStringLiteral(" A"));
    QVERIFY(!simple.gras);
    QCOMPARE(simple.points, 8);
    QCOMPARE(simple.couleur, 0x80000008u);
    const Trace survol = TexteOnglet(25, true).value(0);
    QCOMPARE(survol.texte, QStringLiteral("Z"));
    QVERIFY(survol.gras);
    QCOMPARE(survol.points, 10);
    QCOMPARE(survol.couleur, 0x0000FFu);

    QCOMPARE(ReglesBande().size(), 2);
    QCOMPARE(ReglesBande()[1].de, QPoint(6660, 0));
    QCOMPARE(ReglesBande()[1].a, QPoint(6660, 450));
    // Letters A, O (14) and Z each get a different colour.
    QCOMPARE(CouleurLettre(0), 0xC0FFC0u);
    QCOMPARE(CouleurLettre(14), 0x80FF80u);
    QCOMPARE(CouleurLettre(25), 0xC0C0FFu);
}

void TestPageAgenda::liste()
{
    // Every expected y below is derived from this line height.
    const int h = 195;
    int hauteur = 0;
    // An empty address book draws only the heading, and the reported height is 3*195+200 = 785.
    QCOMPARE(textes(DessinListe(Carnet(), h, &hauteur)), QStringList{"2000,0: Mes correspondants :"});
    QCOMPARE(hauteur, 3 * h + 200);

    Carnet c;
    // Inserted out of name order: DURAND is inserted after ZOLA yet drawn before it.
    c.insere({QString(), "ZOLA", "Émile"});
    EntreeCorrespondant durand{"Monsieur", "DURAND", "Eva", "1 rue Haute", "1000"};
    durand[VilleDomicile] = "Bourg";
    durand[Telephone1Domicile] = "04 00";
    c.insere(durand);
    // This entry is written straight at index 1300 with only a name. It is drawn after both
    // inserted entries, and its empty address and phone still give lines of blanks.
    c[1300][Nom] = ValeurStockee::texte("HORS");
    // y0 = 3*195+200 = 785 and pas = 4*195-200 = 580. Each correspondent gets its name at y, its
    // address at y+h, and its phone at y+2h-200 with x=6500. Three correspondents end at 785+3*580
    // = 2525.
    const int y0 = 3 * h + 200, pas = 4 * h - 200;
    QCOMPARE(textes(DessinListe(c, h, &hauteur)),
             (QStringList{"2000,0: Mes correspondants :",
                          QStringLiteral("0,%1:DURAND Eva*").arg(y0), QStringLiteral("0,%1: 1 rue Haute 1000 Bourg").arg(y0 + h),
                          QStringLiteral("6500,%1:  tel : 04 00").arg(y0 + 2 * h - 200),
                          QStringLiteral("0,%1:ZOLA Émile*").arg(y0 + pas), QStringLiteral("0,%1:   ").arg(y0 + pas + h),
                          QStringLiteral("6500,%1:  tel : ").arg(y0 + pas + 2 * h - 200),
                          QStringLiteral("0,%1:HORS *").arg(y0 + 2 * pas), QStringLiteral("0,%1:   ").arg(y0 + 2 * pas + h),
                          QStringLiteral("6500,%1:  tel : ").arg(y0 + 2 * pas + 2 * h - 200)}));
    QCOMPARE(hauteur, y0 + 3 * pas);
}

void TestPageAgenda::tailleAdmise_data()
{
    QTest::addColumn<QSize>("avant");
    QTest::addColumn<int>("decor");
    QTest::addColumn<QSize>("apres");
    // Width is capped at 9030. A height up to 6590 is kept, and a taller one becomes the larger of
    // 7290 and decor+6615. So a decor of 675 still gives 7290, while 68*15 = 1020 gives 7635.
    QTest::newRow("9031 de large") << QSize(9031, 5000) << 0 << QSize(9030, 5000);
    QTest::newRow("9030 de large") << QSize(9030, 5000) << 0 << QSize(9030, 5000);
    QTest::newRow("6591 de haut") << QSize(8000, 6591) << 0 << QSize(8000, 7290);
    QTest::newRow("6590 de haut") << QSize(8000, 6590) << 0 << QSize(8000, 6590);
    QTest::newRow("7000 de haut") << QSize(8000, 7000) << 0 << QSize(8000, 7290);
    QTest::newRow("8000 de haut") << QSize(9500, 8000) << 0 << QSize(9030, 7290);
    QTest::newRow("cadre de 675") << QSize(8000, 7000) << 675 << QSize(8000, 7290);
    // A title bar of 39 pixels, a frame of 4 and a menu bar of 25: the client area keeps 6615.
    QTest::newRow("cadre de 68 pixels") << QSize(8000, 7000) << 68 * 15 << QSize(8000, 68 * 15 + 6615);
    QTest::newRow("cadre épais, fenêtre basse") << QSize(8000, 6590) << 68 * 15 << QSize(8000, 6590);
}

void TestPageAgenda::tailleAdmise()
{
    QFETCH(QSize, avant);
    QFETCH(int, decor);
    QFETCH(QSize, apres);
    QCOMPARE(TailleAdmise(avant, decor), apres);
}

// Runs the slots without a GUI application. The moc include supplies the Q_OBJECT code for a class
// defined in this .cpp file.
QTEST_GUILESS_MAIN(TestPageAgenda)
#include "tst_pageagenda.moc"

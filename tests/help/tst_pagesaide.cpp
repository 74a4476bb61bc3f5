/*
 * Checks the help window's content and behaviour without showing any widget: the text lines and
 * styles of each help page, the titles and positions of the clickable links, the navigation state
 * kept by NavigationAides, and the size rules of DimensionsAide. Pages are numbered 6 for the
 * summary, 0 for the contact page and 1 to 4 for the topics. Each data-driven slot pairs a _data
 * function that fills rows with a slot that fetches one row and checks a single PagesAide or
 * DimensionsAide call. The navigation tests chain calls on one NavigationAides object, so each
 * check depends on the clicks made before it.
 */
#include "help/dimensions.h"
#include "help/navigationaides.h"
#include "help/pagesaide.h"
#include "help/reglagesaide.h"

#include <QTest>

using PagesAide::Ligne;
using PagesAide::Style;

class TestPagesAide : public QObject
{
    Q_OBJECT
private slots:
    void lignes_data();
    void lignes();
    void longueurs_data();
    void longueurs();
    void pageDeContact();
    void titresEtLiens();
    void navigation();
    void defilement();
    void contrainteAides_data();
    void contrainteAides();
    void navigateur_data();
    void navigateur();
};

void TestPagesAide::lignes_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("style");
    // Styles are stored as ints so the rows can hold them in an int column; the slot casts the
    // returned style back to int before comparing.
    const int N = int(Style::Normal), S = int(Style::Souligne), GS = int(Style::GrasSouligne);
    // Each row gives the page, the zero-based line index, the exact text with its blanks, and the
    // style; on page 1 the first text sits at index 4, after the four blank lines that longueurs
    // checks.
    QTest::newRow("1 debut") << 1 << 4 << "  Quabrelis  est  un outil  qui permet de  gérer  facilement  " << N;
    QTest::newRow("1 guillemets") << 1 << 9 << "«options» dans le menu «affichage». Chaque trimestre   " << N;
    QTest::newRow("1 version 1.4") << 1 << 12 << "Avec la version 1.4 : " << S;
    QTest::newRow("1 a ete") << 1 << 14 << " - l'impression à été révisée et la fiche de renseignements" << N;
    QTest::newRow("1 version 1.3") << 1 << 20 << "La version 1.3 vous propose  :" << S;
    QTest::newRow("1 fin") << 1 << 31 << "élèves ....)" << N;
    QTest::newRow("2 lorque") << 2 << 3 << "  Lorque l'on inscrit le nom et le prénom d'un élève sur " << N;
    QTest::newRow("2 prenom") << 2 << 8 << "lettre de chaque prénom ( s 'il s'agit d'un prénom " << N;
    QTest::newRow("2 ajouter") << 2 << 11 << "Ajouter un élève à la liste" << GS;
    QTest::newRow("2 occupee") << 2 << 13 << "la première ligne non occupéé, à l'emplacement réservé à cet" << N;
    QTest::newRow("2 enlever") << 2 << 17 << "Enlever un élève de la liste" << GS;
    QTest::newRow("2 liste") << 2 << 26 << "La liste des élèves" << GS;
    QTest::newRow("2 fin") << 2 << 33 << "fichier contenant la liste des élèves à importer." << N;
    QTest::newRow("3 debut") << 3 << 4 << "   Par défaut, il vous est possible de noter que sur 20,  " << N;
    QTest::newRow("3 coefficients") << 3 << 13 << "respectivement, les coefficients «0,25», «0,5» et «1». De " << N;
    QTest::newRow("3 fin") << 3 << 17 << " (X divisé par 20)" << N;
    QTest::newRow("4 debut") << 4 << 4 << "  Les moyennes sont calculées au fur et à mesure que " << N;
    QTest::newRow("4 bonus") << 4 << 9 << "Bonus / Malus" << GS;
    QTest::newRow("4 malus") << 4 << 14 << "ou de taper «-0,5» pour un malus de 0,5 point" << N;
    // An empty normal line is the last of page 4, since longueurs expects 16 lines there, indexes
    // 0 to 15.
    QTest::newRow("4 blanc final") << 4 << 15 << "" << N;
}

// Spot lines of each page, quoted exactly, blanks and spelling as the program has always shown them.
void TestPagesAide::lignes()
{
    QFETCH(int, page);
    QFETCH(int, ligne);
    QFETCH(QString, texte);
    QFETCH(int, style);
    const QList<Ligne> l = PagesAide::lignes(page);
    // The size is checked before indexing, so a short page fails the test instead of reading past
    // the list.
    QVERIFY(ligne < l.size());
    QCOMPARE(l[ligne].texte, texte);
    QCOMPARE(int(l[ligne].style), style);
}

void TestPagesAide::longueurs_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("blancs"); // leading blank lines, room for the title
    QTest::addColumn<int>("total");
    QTest::newRow("1") << 1 << 4 << 32;
    QTest::newRow("2") << 2 << 3 << 34;
    QTest::newRow("3") << 3 << 4 << 18;
    QTest::newRow("4") << 4 << 4 << 16;
    // The summary, page 6, returns an empty list; its entries appear only as links in
    // titresEtLiens.
    QTest::newRow("contact") << 0 << 4 << 10;
    QTest::newRow("sommaire") << 6 << 0 << 0;
}

void TestPagesAide::longueurs()
{
    QFETCH(int, page);
    QFETCH(int, blancs);
    QFETCH(int, total);
    const QList<Ligne> l = PagesAide::lignes(page);
    QCOMPARE(l.size(), total);
    for (int i = 0; i < blancs; ++i)
        QCOMPARE(l[i], Ligne{});
    // The first line after the blanks must carry text; the check is skipped when the page holds
    // nothing else, as for the summary, where total and blancs are both 0.
    if (total > blancs)
        QVERIFY(!l[blancs].texte.isEmpty());
}

// The contact page prints the settings chosen at build time, and its links show the same addresses.
void TestPagesAide::pageDeContact()
{
    const QList<Ligne> l = PagesAide::lignes(PagesAide::Contact);
    QVERIFY(l[4].texte.contains(QString::fromUtf8(ReglagesAide::Auteur)));
    QVERIFY(l[4].texte.contains(QString::fromUtf8(ReglagesAide::Courriel)));
    QCOMPARE(l[5], Ligne{});
    QCOMPARE(l[6], Ligne{});
    QCOMPARE(l[7].texte, QStringLiteral("Site du programme : ") + QString::fromUtf8(ReglagesAide::ContactSite1));
    QCOMPARE(l[8], Ligne{});
    QCOMPARE(l[9].texte, QStringLiteral("                     ou :  ") + QString::fromUtf8(ReglagesAide::ContactSite2));
    QCOMPARE(PagesAide::adresseContact(0), QString::fromUtf8(ReglagesAide::ContactSite1));
    QCOMPARE(PagesAide::adresseContact(1), QString::fromUtf8(ReglagesAide::ContactSite2));
}

void TestPagesAide::titresEtLiens()
{
    QCOMPARE(PagesAide::titreFenetre(), QStringLiteral("Quabrelis- Aide"));
    QCOMPARE(PagesAide::titre(6), QStringLiteral("SOMMAIRE"));
    QCOMPARE(PagesAide::titre(0), QStringLiteral("Contacter l'auteur"));
    QCOMPARE(PagesAide::titre(3), QStringLiteral("Les notes et les coefficients"));

    // One expected link: its index, the page that shows it, its caption and its left and top
    // position.
    struct Attendu {
        int index, page;
        const char *legende;
        int x, y;
    };
    // The first five links sit on the summary, and their indexes match the pages they open (1 to
    // 4, then 0); the back links on pages 1, 2, 3, 4 and 0 use indexes 6, 7, 8, 9 and 11.
    const Attendu attendus[] = {
        {1, 6, "Quabrelis", 1320, 1080},          {2, 6, "Les élèves", 1320, 1680},
        {3, 6, "Les notes et les coefficients", 1320, 2400}, {4, 6, "Les moyennes", 1320, 3120},
        {0, 6, "Contacter l'auteur", 1320, 4560}, {6, 1, "Retour au sommaire", 1560, 8360},
        {7, 2, "Retour au sommaire", 1320, 8760}, {8, 3, "Retour au sommaire", 1560, 5060},
        {9, 4, "Retour au sommaire", 1560, 5060}, {11, 0, "Retour au sommaire", 1560, 5280},
    };
    const QList<PagesAide::Lien> &liens = PagesAide::liens();
    // The list must hold exactly these ten links in this order, so an added or reordered link
    // fails here.
    QCOMPARE(liens.size(), qsizetype(std::size(attendus)));
    for (size_t i = 0; i < std::size(attendus); ++i) {
        const auto &a = attendus[i];
        const auto &l = liens[qsizetype(i)];
        QCOMPARE(l.index, a.index);
        QCOMPARE(l.page, a.page);
        QCOMPARE(l.legende, QString::fromUtf8(a.legende));
        QCOMPARE(QPoint(l.gauche, l.haut), QPoint(a.x, a.y));
    }
}

// Links and back links: which page is in front and what the header says.
void TestPagesAide::navigation()
{
    NavigationAides n;
    QCOMPARE(n.pageDevant(), 6);
    QCOMPARE(n.legendeEntete(), QString());
    QVERIFY(!n.enteteEstUnLien());

    // An empty header does nothing.
    QVERIFY(!n.clicRetourSommaire());
    QCOMPARE(n.pageDevant(), 6);

    // Each summary index opens the page of the same number, and the header then offers the way
    // back; clicRetourSommaire returns false on the summary and true from a page.
    for (int page : {1, 2, 3, 4, 0}) {
        n.clicRetour(page);
        QCOMPARE(n.pageDevant(), page);
        QCOMPARE(n.legendeEntete(), QStringLiteral("Retour au sommaire"));
        QVERIFY(n.enteteEstUnLien());
        QVERIFY(n.clicRetourSommaire());
        QCOMPARE(n.pageDevant(), 6);
        QCOMPARE(n.legendeEntete(), QString());
    }
    // Every back-link index returns to the summary; page 3 is opened first each time, so each
    // index is tried from a page.
    for (int retour : {6, 7, 8, 9, 11}) {
        n.clicRetour(3);
        n.clicRetour(retour);
        QCOMPARE(n.pageDevant(), 6);
        QVERIFY(!n.enteteEstUnLien());
    }
    // Indexes that are no link change nothing but the scroll value.
    n.clicRetour(4);
    // The scroll is set once: the first ignored index already resets it to 0, and the later ones
    // keep it there.
    n.changeDefilement(200);
    for (int autre : {5, 10, 12}) {
        n.clicRetour(autre);
        QCOMPARE(n.pageDevant(), 4);
        QCOMPARE(n.legendeEntete(), QStringLiteral("Retour au sommaire"));
        QCOMPARE(n.defilement(), 0);
    }
}

// Only the two long pages slide, 10 twips a step; any link brings them back to their top.
void TestPagesAide::defilement()
{
    // The expected tops are 480 less 10 twips per scroll step: 600 steps give 480 - 6000 = -5520,
    // and 37 steps give 480 - 370 = 110.
    NavigationAides n;
    n.clicRetour(2);
    n.changeDefilement(600);
    // Page 1 returns the same top while page 2 is in front, so the two long pages share one scroll
    // value.
    QCOMPARE(n.haut(2), -5520);
    QCOMPARE(n.haut(1), -5520);
    for (int fixe : {0, 3, 4, 6})
        QCOMPARE(n.haut(fixe), 480);
    n.changeDefilement(37);
    QCOMPARE(n.haut(1), 110);
    // Index 7, page 2's back link, resets the scroll, which puts page 2 back at its top of 480.
    n.clicRetour(7);
    QCOMPARE(n.defilement(), 0);
    QCOMPARE(n.haut(2), 480);
}

void TestPagesAide::contrainteAides_data()
{
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<QSize>("attendue");
    // A size over the limit in either direction is replaced by the whole maximum of 5500 x 6640,
    // not clipped side by side: 6000 x 5000 also grows to 6640 in height.
    QTest::newRow("trop large") << QSize(6000, 5000) << QSize(5500, 6640);
    QTest::newRow("trop haute") << QSize(4000, 7000) << QSize(5500, 6640);
    QTest::newRow("les deux") << QSize(8000, 9000) << QSize(5500, 6640);
    QTest::newRow("plus petite") << QSize(5000, 6000) << QSize(5000, 6000);
    QTest::newRow("au maximum") << QSize(5500, 6640) << QSize(5500, 6640);
}

void TestPagesAide::contrainteAides()
{
    QFETCH(QSize, taille);
    QFETCH(QSize, attendue);
    QCOMPARE(DimensionsAide::contrainteAides(taille), attendue);
}

void TestPagesAide::navigateur_data()
{
    QTest::addColumn<QSize>("fenetre");
    QTest::addColumn<QSize>("attendue");
    // The browser gets the window less 100 across and 660 down: 9370 x 5910 gives 9270 x 5250.
    QTest::newRow("ordinaire") << QSize(9370, 5910) << QSize(9270, 5250);
    QTest::newRow("juste") << QSize(100, 660) << QSize(0, 0);
    // Each direction is clamped to zero on its own: 3000 x 400 keeps 2900 across but gives 0 down.
    QTest::newRow("trop basse") << QSize(3000, 400) << QSize(2900, 0);
    QTest::newRow("trop etroite") << QSize(60, 3000) << QSize(0, 2340);
    QTest::newRow("reduite") << QSize(0, 0) << QSize(0, 0);
}

// A window smaller than the margins gives an empty browser, never a negative size.
void TestPagesAide::navigateur()
{
    QFETCH(QSize, fenetre);
    QFETCH(QSize, attendue);
    QCOMPARE(DimensionsAide::navigateur(fenetre), attendue);
}

QTEST_APPLESS_MAIN(TestPagesAide)
#include "tst_pagesaide.moc"

/*
 * Checks the display list that printing code fills. A Traceur draws into a Page and keeps its
 * current font, thickness and colour between calls, and each element it adds can be read back,
 * counted or dumped as text. Data-driven rows cover how a dot grid counts its points and how a
 * text shrinks, is cut or is dropped to fit its room. The last test prints through a recording
 * printer and scripted dialogues, then through what the platform has installed, and checks the
 * return value, the single error message and the busy pointer.
 */
#include "platform/dialoguesscriptes.h"
#include "printing/imprimante.h"
#include "printing/listeaffichage.h"

#include <QtTest>

using namespace Impression;

class TstListeAffichage : public QObject
{
    Q_OBJECT
private slots:
    void grilles_data();
    void grilles();
    void traceurGardeLEtat();
    void texteDansSaPlace_data();
    void texteDansSaPlace();
    void vidageLisible();
    void imprimeSansImprimante_data();
    void imprimeSansImprimante();
};

void TstListeAffichage::grilles_data()
{
    QTest::addColumn<double>("x0");
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("y0");
    QTest::addColumn<double>("y1");
    QTest::addColumn<int>("colonnes");
    QTest::addColumn<int>("lignes");
    // Both ends count when they fall on the step.
    QTest::newRow("bande de la feuille") << 630.0 << 10860.0 << 2260.0 << 2530.0 << 342 << 10;
    // Here (10980 − 630) / 30 = 345 steps gives 346 columns, and (2240 − 2030) / 30 = 7 steps
    // gives 8 rows.
    QTest::newRow("bout hors du pas") << 630.0 << 10980.0 << 2030.0 << 2240.0 << 346 << 8;
    QTest::newRow("un seul point") << 5.0 << 5.0 << 7.0 << 7.0 << 1 << 1;
    // A reversed span yields no columns, while an equal start and end still yields one point.
    QTest::newRow("a l'envers") << 10.0 << 5.0 << 7.0 << 7.0 << 0 << 1;
}

void TstListeAffichage::grilles()
{
    QFETCH(double, x0);
    QFETCH(double, x1);
    QFETCH(double, y0);
    QFETCH(double, y1);
    QFETCH(int, colonnes);
    QFETCH(int, lignes);
    // The step is 30 in both directions, and the point count must equal columns times rows.
    const GrillePoints g{x0, y0, x1, y1, 30, 0};
    QCOMPARE(g.colonnes(), colonnes);
    QCOMPARE(g.lignes(), lignes);
    QCOMPARE(g.nombrePoints(), colonnes * lignes);
}

void TstListeAffichage::traceurGardeLEtat()
{
    Page page;
    Traceur t(page);
    t.taille(12);
    t.gras(true);
    t.texte(1700, 100, QStringLiteral("3e B"));
    t.texte(1800, 100, QString()); // an empty text prints nothing
    t.gras(false);
    t.epaisseur = 5;
    t.ligne(0, 0, 10, 10, 0x0000FF);
    t.grillePoints(630, 2260, 10860, 2530, 30);
    t.point(1, 2);
    // Four elements, not five: the empty text added nothing, and the whole grid counts as one
    // element however many dots it holds.
    QCOMPARE(page.elements.size(), qsizetype(4));
    const Texte *texte = texteA(page, 1700, 100);
    QVERIFY(texte);
    // The size and bold set before the text are carried onto it.
    QCOMPARE(texte->police.taille, 12.0);
    QVERIFY(texte->police.gras);
    // The thickness set as a field and the colour passed to ligne both reach the line.
    QCOMPARE(lignes(page).first().epaisseur, 5);
    QCOMPARE(lignes(page).first().couleur, Couleur(0x0000FF));
    // 3421 is the grid's 342 × 10 dots plus the single point.
    QCOMPARE(nombrePoints(page), 3421);
}

void TstListeAffichage::texteDansSaPlace_data()
{
    using R = Traceur::Repli;
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("place");   // page units before xFin
    QTest::addColumn<double>("plancher"); // Traceur::tailleMinimale
    QTest::addColumn<int>("repli");
    QTest::addColumn<QString>("imprime"); // "" for nothing
    QTest::addColumn<double>("taille");
    // "Abst(e)" in 8 points is some 530 units wide on A4 less 10 mm.
    QTest::newRow("tient") << 5000.0 << 1000.0 << 4.5 << int(R::Omis) << "Abst(e)" << 8.0;
    // Smaller rows expect the size at which about 530 units, scaled in proportion, fits: 6 points
    // gives about 398 within 400, and 3 points about 199 within 200.
    QTest::newRow("plus petit") << 5000.0 << 400.0 << 4.5 << int(R::Omis) << "Abst(e)" << 6.0;
    QTest::newRow("sans plancher") << 5000.0 << 200.0 << 0.0 << int(R::Omis) << "Abst(e)" << 3.0;
    // At the 4.5 floor the text would still need about 298 units, more than 200. Omis drops it,
    // while Coupe keeps the characters that fit at the floor size.
    QTest::newRow("omis sous le plancher") << 5000.0 << 200.0 << 4.5 << int(R::Omis) << "" << 0.0;
    QTest::newRow("coupe au plancher") << 5000.0 << 200.0 << 4.5 << int(R::Coupe) << "Abst" << 4.5;
    // With no room at all nothing prints, whether or not there is a floor.
    QTest::newRow("sans place") << 5000.0 << 0.0 << 0.0 << int(R::Coupe) << "" << 0.0;
    QTest::newRow("sans place, au plancher") << 5000.0 << 0.0 << 4.5 << int(R::Coupe) << "" << 0.0;
    // Starting past the paper, nothing prints even with room to spare.
    QTest::newRow("hors de la page") << 11060.0 << 500.0 << 4.5 << int(R::Coupe) << "" << 0.0;
    // The room ends at the paper's edge, whatever the layout says.
    QTest::newRow("jusqu'au bord") << 10750.0 << 500.0 << 4.5 << int(R::Coupe) << "Abst(" << 4.5;
}

// A text that does not hold in its room prints smaller, down to the least size; below it, it is
// left out or cut, as its caller asks. Past the page, never.
void TstListeAffichage::texteDansSaPlace()
{
    QFETCH(double, x);
    QFETCH(double, place);
    QFETCH(double, plancher);
    QFETCH(int, repli);
    QFETCH(QString, imprime);
    QFETCH(double, taille);
    Page page;
    Traceur t(page);
    t.taille(8);
    t.tailleMinimale = plancher;
    // The end of the room is an absolute x, so x + place is the limit.
    t.texteDans(x, 2280, QStringLiteral("Abst(e)"), x + place, Traceur::Repli(repli));
    const QList<Texte> tous = textes(page);
    // An empty expected string means no element at all, not an empty text.
    QCOMPARE(tous.size(), qsizetype(imprime.isEmpty() ? 0 : 1));
    if (tous.isEmpty())
        return;
    QCOMPARE(tous.first().texte, imprime);
    QCOMPARE(tous.first().police.taille, taille);
}

void TstListeAffichage::vidageLisible()
{
    Page page;
    page.orientation = Orientation::Paysage;
    page.largeur = 10900;
    Traceur t(page);
    t.taille(6);
    t.italique(true);
    t.texte(9250, 16040, QStringLiteral("Quabrelis le 12/10/04"));
    t.texte(9250, 16100, QStringLiteral("x"));
    t.ligne(600, 1000, 10870, 1000);
    t.grillePoints(630, 2260, 10860, 2530, 30);
    t.rectanglePlein(0, 0, 100, 50, 0xE6E6E6);
    t.epaisseur = 4;
    t.cercle(400, 100, 20, 0xFF0000);
    t.secteur(50, 50, 10, 0, 1.5, 0x00FF00);
    // The font line is written once for both texts, and the grid repeats its 342 x 10 count.
    // Colours print as &H and eight hex digits, and the sector's outline shows black because none
    // was passed. Thickness 4 shows on the circle and the sector, which are drawn after it was
    // set.
    QCOMPARE(vidage(page),
             QStringLiteral("page paysage 10900x16200\n"
                            "police 6 italique\n"
                            "texte (9250, 16040) \"Quabrelis le 12/10/04\"\n"
                            "texte (9250, 16100) \"x\"\n"
                            "ligne (600, 1000) - (10870, 1000)\n"
                            "points (630, 2260) - (10860, 2530) pas 30 : 342 x 10\n"
                            "rectangle (0, 0) - (100, 50) fond &H00E6E6E6\n"
                            "cercle (400, 100) rayon 20 contour &H00FF0000 epaisseur 4\n"
                            "secteur (50, 50) rayon 10 de 0.0000 a 1.5000 contour &H00000000 fond &H0000FF00 epaisseur 4\n"));
}

void TstListeAffichage::imprimeSansImprimante_data()
{
    QTest::addColumn<int>("resultat");
    QTest::addColumn<QString>("message");
    // An empty message means printing succeeded and no dialogue is expected.
    QTest::newRow("imprime") << int(Imprimante::Resultat::Imprime) << QString();
    QTest::newRow("aucune") << int(Imprimante::Resultat::AucuneImprimante) << MessageAucuneImprimante;
    QTest::newRow("echec") << int(Imprimante::Resultat::Echec) << MessageEchec;
}

void TstListeAffichage::imprimeSansImprimante()
{
    QFETCH(int, resultat);
    QFETCH(QString, message);
    ImprimanteEnregistreuse imprimante;
    imprimante.resultat = Imprimante::Resultat(resultat);
    DialoguesScriptes dialogues;
    Document d;
    d.pages.append(Page{});
    // imprime returns true only when no message is expected, and the printer receives the document
    // in every case, failure included.
    QCOMPARE(imprime(d, imprimante, dialogues), message.isEmpty());
    QCOMPARE(imprimante.documents.size(), qsizetype(1));
    // The busy pointer must be released whatever the outcome.
    QVERIFY(!dialogues.occupe());
    if (message.isEmpty()) {
        QVERIFY(dialogues.appels().isEmpty());
    } else {
        QCOMPARE(dialogues.appels().size(), qsizetype(1));
        QCOMPARE(dialogues.appels().first().texte, message);
        QCOMPARE(dialogues.appels().first().titre, QStringLiteral("Quabrelis"));
    }

    // Nothing installed: the same message, the pointer restored.
    Plateforme::installeDialogues(&dialogues);
    Plateforme::installeImprimante(nullptr);
    dialogues.efface();
    // The pointer is set busy beforehand, so the check after printing shows it was restored rather
    // than never set.
    dialogues.pointeurOccupe(true);
    QVERIFY(!imprime(d));
    QVERIFY(!dialogues.occupe());
    QCOMPARE(dialogues.textes(), QStringList{MessageAucuneImprimante});
    // dialogues lives in this function's frame, so leaving it installed would leave the platform
    // pointing at a destroyed object.
    Plateforme::installeDialogues(nullptr);
}

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TstListeAffichage)
#include "tst_listeaffichage.moc"

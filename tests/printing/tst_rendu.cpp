#include "platform/dialoguesscriptes.h"
#include "printing/ui/imprimantes.h"
#include "printing/ui/rendu.h"

#include <QFile>
#include <QPainter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace Impression;

namespace {
Page pageDEssai(Orientation o)
{
    Page page;
    page.orientation = o;
    Traceur t(page);
    t.taille(12);
    t.gras(true);
    t.texte(1700, 100, QStringLiteral("Classe de 3e B"));
    t.gras(false);
    t.ligne(600, 1000, 10870, 1000);
    t.ligne(600, 1000, 600, 16000);
    t.grillePoints(630, 2260, 10860, 2530, 30);
    t.rectanglePlein(630, 3000, 5000, 3300, 0xE6E6E6);
    t.epaisseur = 10;
    t.cercle(3000, 8000, 300, 0xFF0000);
    t.secteur(7000, 8000, 1000, 0, 2, 0x00FF00);
    t.point(5000, 12000, 0x008000);
    return page;
}

int sombres(const QImage &image, const QRect &zone)
{
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++n;
    return n;
}
} // namespace

class TstRendu : public QObject
{
    Q_OBJECT
private slots:
    void imageDUnePage();
    void unitesTwips();
    void chaquePointUnPixel_data();
    void chaquePointUnPixel();
    void pdfDUnePageParOrientation();
    void imprimanteSystemeSansImprimante();
    void appareilQuiRefuse();
};

void TstRendu::imageDUnePage()
{
    const QImage image = imagePage(pageDEssai(Orientation::Portrait), 150);
    QCOMPARE(image.size(), QSize(1122, 1636));
    const double sx = (image.width() - 1) / 11000.0, sy = (image.height() - 1) / 16200.0;
    // The frame's top line is one black pixel thick.
    const int yLigne = int(std::floor(1000 * sy));
    QCOMPARE(qGray(image.pixel(int(2000 * sx), yLigne)), 0);
    QCOMPARE(qGray(image.pixel(int(2000 * sx), yLigne + 1)), 255);
    // The dotted band is grey on average: some dots, mostly white.
    const QRect bande(int(700 * sx), int(2270 * sy), int(10000 * sx), int(250 * sy));
    const int n = sombres(image, bande);
    QVERIFY2(n > bande.width() * bande.height() / 20 && n < bande.width() * bande.height() / 2, qPrintable(QString::number(n)));
    // The filled grey rectangle and the text are there.
    QCOMPARE(image.pixel(int(2000 * sx), int(3150 * sy)), qRgb(0xE6, 0xE6, 0xE6));
    QVERIFY(sombres(image, QRect(int(1700 * sx), 0, int(3000 * sx), int(600 * sy))) > 50);
    image.save(QStringLiteral("/tmp/quabrelis-rendu-essai.png"));
}

void TstRendu::unitesTwips()
{
    // On a 96 dpi picture 15 twips make a pixel, whatever the picture's size; the origin moves.
    Page page;
    page.unites = Unites::Twips;
    page.gauche = -150;
    page.haut = -150;
    Traceur(page).ligne(0, 150, 1500, 150);
    QImage image(200, 100, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    QPainter p(&image);
    dessinePage(p, page);
    p.end();
    QCOMPARE(qGray(image.pixel(10, 20)), 0);
    QCOMPARE(qGray(image.pixel(109, 20)), 0);
    QCOMPARE(qGray(image.pixel(112, 20)), 255);
    QCOMPARE(qGray(image.pixel(50, 19)), 255);
}

void TstRendu::chaquePointUnPixel_data()
{
    QTest::addColumn<double>("dpi");
    QTest::newRow("150 dpi") << 150.0;
    QTest::newRow("300 dpi") << 300.0;
    QTest::newRow("600 dpi") << 600.0;
}

// The shading on a picture: exactly one dark pixel per dot, none merged, none lost.
void TstRendu::chaquePointUnPixel()
{
    QFETCH(double, dpi);
    Page page;
    Traceur t(page);
    t.grillePoints(630, 2260, 10860, 2530, 30);
    t.grillePoints(630, 15940, 10860, 15990, 30);
    const QImage image = imagePage(page, dpi);
    QCOMPARE(sombres(image, image.rect()), nombrePoints(page));
}

void TstRendu::pdfDUnePageParOrientation()
{
    QTemporaryDir dossier;
    Document d;
    d.titre = QStringLiteral("Essai");
    d.pages = {pageDEssai(Orientation::Portrait), pageDEssai(Orientation::Paysage)};
    const QString chemin = dossier.filePath(QStringLiteral("essai.pdf"));
    ImprimantePdf pdf(chemin);
    QCOMPARE(pdf.imprime(d), Imprimante::Resultat::Imprime);
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    QVERIFY(octets.startsWith("%PDF"));
    QCOMPARE(octets.count("/Type /Page\n") + octets.count("/Type /Page\r") + octets.count("/Type /Page "), qsizetype(2));
    // The dotted shading stays a few dashed rows, not tens of thousands of marks.
    QVERIFY2(octets.size() < 60000, qPrintable(QString::number(octets.size())));

    ImprimanteImage images(dossier.filePath(QStringLiteral("page.png")), 50);
    QCOMPARE(images.imprime(d), Imprimante::Resultat::Imprime);
    const QImage portrait(dossier.filePath(QStringLiteral("page.png")));
    const QImage paysage(dossier.filePath(QStringLiteral("page-2.png")));
    QVERIFY(portrait.height() > portrait.width());
    QVERIFY(paysage.width() > paysage.height());
}

void TstRendu::imprimanteSystemeSansImprimante()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("a printer is installed here");
    ImprimanteSysteme systeme;
    DialoguesScriptes dialogues;
    Document d;
    d.pages.append(pageDEssai(Orientation::Portrait));
    QVERIFY(!imprime(d, systeme, dialogues));
    QVERIFY(!dialogues.occupe());
    QCOMPARE(dialogues.textes(), QStringList{MessageAucuneImprimante});
}

// A device that cannot start its page is a failed print, said as such.
void TstRendu::appareilQuiRefuse()
{
    Document d;
    d.pages.append(pageDEssai(Orientation::Portrait));
    ImprimantePdf pdf(QStringLiteral("/dossier/qui/n/existe/pas/essai.pdf"));
    DialoguesScriptes dialogues;
    QVERIFY(!imprime(d, pdf, dialogues));
    QCOMPARE(dialogues.textes(), QStringList{MessageEchec});
    QVERIFY(!dialogues.occupe());
}

QTEST_MAIN(TstRendu)
#include "tst_rendu.moc"

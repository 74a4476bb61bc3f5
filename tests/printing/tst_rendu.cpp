#include "feuilleessai.h"
#include "platform/dialoguesscriptes.h"
#include "printing/impressionnotes.h"
#include "printing/mesuretexte.h"
#include "printing/ui/imprimantes.h"
#include "printing/ui/rendu.h"
#include "../support/sansimprimante.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>


using namespace Impression;
Q_DECLARE_METATYPE(TravailImprime)
Q_DECLARE_METATYPE(std::optional<bool>)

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

// The share of ink over a zone: 0 white, 1 black.
double encre(const QImage &image, const QRect &zone)
{
    double somme = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            somme += 255 - qGray(image.pixel(x, y));
    return somme / 255.0 / (double(zone.width()) * zone.height());
}

// The size of the page's picture at `dpi`, as imagePage makes it.
QSize tailleImage(const Page &page, double dpi)
{
    double l = page.zone.largeurMm, h = page.zone.hauteurMm;
    if (page.orientation == Orientation::Paysage)
        std::swap(l, h);
    return QSize(int(std::lround(l / 25.4 * dpi)), int(std::lround(h / 25.4 * dpi)));
}

// The part `partie` (in the whole picture's pixels) of the page's picture at `dpi`, drawn as
// imagePage draws the whole: a whole page at 1200 dpi would take half a gigabyte.
QImage imageDUnePartie(const Page &page, double dpi, const QRect &partie)
{
    QImage image(partie.size(), QImage::Format_RGB32);
    const int dpm = int(std::lround(dpi / 25.4 * 1000));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    QPainter peintre(&image);
    peintre.translate(-partie.topLeft());
    dessinePage(peintre, page, QRectF(QPointF(0, 0), QSizeF(tailleImage(page, dpi))));
    peintre.end();
    return image;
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
    void initTestCase();
    void imageDUnePage();
    void unitesTwips();
    void chaquePointASaPlace_data();
    void chaquePointASaPlace();
    void bandeGriseAChaqueResolution_data();
    void bandeGriseAChaqueResolution();
    void ombrageDuPdfAChaqueResolution_data();
    void ombrageDuPdfAChaqueResolution();
    void pointsEtTraitsEnMillimetres_data();
    void pointsEtTraitsEnMillimetres();
    void pdfDUnePageParOrientation();
    void imprimanteSystemeSansImprimante();
    void appareilQuiRefuse();
    void travailDeLaFile_data();
    void travailDeLaFile();
    void etatDuTravail_data();
    void etatDuTravail();
    void largeursDesTextes_data();
    void largeursDesTextes();
};

void TstRendu::initTestCase()
{
    QVERIFY(ecarteImprimantes());
}

void TstRendu::imageDUnePage()
{
    const QImage image = imagePage(pageDEssai(Orientation::Portrait), 150);
    QCOMPARE(image.size(), QSize(1122, 1636));
    const double sx = (image.width() - 1) / 11000.0, sy = (image.height() - 1) / 16200.0;
    // The frame's top line is one black pixel thick.
    const int yLigne = int(std::floor(1000 * sy));
    QCOMPARE(qGray(image.pixel(int(2000 * sx), yLigne)), 0);
    QCOMPARE(qGray(image.pixel(int(2000 * sx), yLigne + 1)), 255);
    // The dotted band is there, light.
    const QRect bande(int(700 * sx), int(2270 * sy), int(10000 * sx), int(250 * sy));
    QVERIFY(encre(image, bande) > 0.01 && sombres(image, bande) == 0);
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

void TstRendu::chaquePointASaPlace_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("pixels"); // of one dot
    QTest::addColumn<bool>("noirs");
    QTest::newRow("150 dpi") << 150.0 << 1 << false;
    QTest::newRow("300 dpi") << 300.0 << 1 << true;
    QTest::newRow("600 dpi") << 600.0 << 4 << true;
}

// The shading on a picture keeps its pattern: every dot a square of its own, none merged, none
// lost, a printer pixel of 1/300 inch; below 300 dpi a light pixel.
void TstRendu::chaquePointASaPlace()
{
    QFETCH(double, dpi);
    QFETCH(int, pixels);
    QFETCH(bool, noirs);
    Page page;
    Traceur t(page);
    t.grillePoints(630, 2260, 10860, 2530, 30);
    t.grillePoints(630, 15940, 10860, 15990, 30);
    const QImage image = imagePage(page, dpi);
    int touches = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            touches += qGray(image.pixel(x, y)) < 255;
    QCOMPARE(touches, nombrePoints(page) * pixels);
    QCOMPARE(sombres(image, image.rect()), noirs ? touches : 0);
}

void TstRendu::bandeGriseAChaqueResolution_data()
{
    QTest::addColumn<double>("dpi");
    QTest::newRow("96 dpi") << 96.0;
    QTest::newRow("150 dpi") << 150.0;
    QTest::newRow("600 dpi") << 600.0;
    QTest::newRow("1200 dpi") << 1200.0;
}

// A shaded row of the grade sheet reads as the same light grey band at any resolution: about
// 2.7 % of ink (a 1/300-inch dot every 30 units), never dark lines across the row.
void TstRendu::bandeGriseAChaqueResolution()
{
    QFETCH(double, dpi);
    const Page page = ImpressionNotes::page(feuilleEssai(12, 3));
    const QSize taille = tailleImage(page, dpi);
    const double sx = (taille.width() - 1) / 11000.0, sy = (taille.height() - 1) / 16200.0;
    // The band of the third row (the second band), between the first names and the averages, and
    // the white row above it.
    const QRect bande(int(3000 * sx), int(2870 * sy), int(800 * sx), int(250 * sy));
    const QRect blanc = bande.translated(0, -int(300 * sy));
    const QRect partie = bande.united(blanc);
    const QImage image = imageDUnePartie(page, dpi, partie);
    image.save(QStringLiteral("/tmp/quabrelis-bande-%1.png").arg(dpi));
    const double part = encre(image, bande.translated(-partie.topLeft()));
    QVERIFY2(part > 0.018 && part < 0.04, qPrintable(QString::number(part)));
    // The white row above it stays white.
    QCOMPARE(encre(image, blanc.translated(-partie.topLeft())), 0.0);
}

void TstRendu::ombrageDuPdfAChaqueResolution_data()
{
    QTest::addColumn<int>("eleves");
    QTest::addColumn<int>("resolution"); // of the job: 1200 dpi is the printer's
    QTest::addColumn<bool>("lisse");
    // A PDF saved at its default resolution, and the printer's job of the largest class.
    for (const auto &[n, resolution] : {std::pair{12, 600}, std::pair{50, 1200}})
        for (bool lisse : {true, false})
            QTest::addRow("%d eleves, %d dpi, %s", n, resolution, lisse ? "lisse" : "sans lissage") << n << resolution << lisse;
}

// The grade sheet's PDF as a viewer shows it at 100 % on a screen and as a printer prints it: a
// shaded row carries the same share of ink as its dots (about 2.2 % within the band), smoothed or
// not, and does not turn into a dark stripe on screen. The job stays small, whatever the class.
// The ink is read on one band in the middle of the page, with half the white rows about it, so
// that a 1200 dpi picture of it stays small.
void TstRendu::ombrageDuPdfAChaqueResolution()
{
    QFETCH(int, eleves);
    QFETCH(int, resolution);
    QFETCH(bool, lisse);
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    QVERIFY2(!pdftoppm.isEmpty(), "pdftoppm (poppler-utils) is needed: scripts/install-deps.sh");
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("notes.pdf"));
    Document d;
    d.pages.append(ImpressionNotes::page(feuilleEssai(eleves, eleves > 40 ? 4 : 3)));
    QCOMPARE(ImprimantePdf(pdf, resolution).imprime(d), Imprimante::Resultat::Imprime);
    const qint64 taille = QFileInfo(pdf).size();
    QVERIFY2(taille <= 150000, qPrintable(QStringLiteral("%1 octets").arg(taille)));

    QList<GrillePoints> bandes;
    for (const Element &e : std::as_const(d.pages.first().elements))
        if (const auto *g = std::get_if<GrillePoints>(&e))
            bandes.append(*g);
    QVERIFY(bandes.size() >= 2);
    const GrillePoints &bande = bandes[bandes.size() / 2 - 1];
    const double blanc = bandes[bandes.size() / 2].y0 - bande.y1;
    // 16 columns of dots between the first names and the averages, short of layout D's rule at 3600,
    // the zone's edges halfway between dots; A4 with 5 mm margins.
    const double gauche = bande.x0 + bande.pas * (std::ceil((3000 - bande.x0) / bande.pas) + 0.5);
    const QRectF zone(gauche, bande.y0 - blanc / 2, 16 * bande.pas, bande.y1 - bande.y0 + blanc);
    const QRectF zoneMm(5 + zone.x() * 200 / 11000.0, 5 + zone.y() * 287 / 16200.0, zone.width() * 200 / 11000.0,
                        zone.height() * 287 / 16200.0);
    // The band's dots in the zone, each a 1/300-inch square.
    const double attendu = 16 * bande.lignes() * (25.4 / 300) * (25.4 / 300) / (zoneMm.width() * zoneMm.height());
    auto part = [&](int dpi) {
        const QRect z(int(zoneMm.x() / 25.4 * dpi), int(zoneMm.y() / 25.4 * dpi), int(zoneMm.width() / 25.4 * dpi),
                      int(zoneMm.height() / 25.4 * dpi));
        const QString sortie = dossier.filePath(QStringLiteral("page-%1").arg(dpi));
        const QString aa = lisse ? QStringLiteral("yes") : QStringLiteral("no");
        QProcess p;
        p.start(pdftoppm, {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-aa"), aa,
                           QStringLiteral("-aaVector"), aa, QStringLiteral("-x"), QString::number(z.x()), QStringLiteral("-y"),
                           QString::number(z.y()), QStringLiteral("-W"), QString::number(z.width()), QStringLiteral("-H"),
                           QString::number(z.height()), QStringLiteral("-singlefile"), pdf, sortie});
        if (!p.waitForFinished(120000) || p.exitCode() != 0)
            return -1.0;
        const QImage image(sortie + QStringLiteral(".pgm"));
        return image.isNull() ? -1.0 : encre(image, image.rect());
    };
    const double ecran = part(96), papier = part(1200);
    const QString parts =
        QStringLiteral("96 dpi %1 %, 1200 dpi %2 %, points %3 %").arg(100 * ecran).arg(100 * papier).arg(100 * attendu);
    QVERIFY2(papier > attendu / 1.1 && papier < attendu * 1.1, qPrintable(parts));
    QVERIFY2(ecran > papier / 1.5 && ecran < papier * 1.5, qPrintable(parts));
}

// The shading costs little beside the rest of the sheet: the 50-pupil grade sheet's job takes a
// few times the landscape sheet's, which has no dots (about 5 times; 16 when every band's stencil
// was compared pixel by pixel with those already on the page). Processor time of this thread, the
// least of several runs, so that a loaded machine does not count.
void TstRendu::pointsEtTraitsEnMillimetres_data()
{
    QTest::addColumn<double>("dpi");
    QTest::newRow("150 dpi") << 150.0;
    QTest::newRow("600 dpi") << 600.0;
    QTest::newRow("1200 dpi") << 1200.0;
}

// The term chart on paper: the pupil's point (pen 10) and the axes (pen 5) keep their size in
// millimetres at any printer resolution; the legend's point stands out of its line (pen 8).
void TstRendu::pointsEtTraitsEnMillimetres()
{
    QFETCH(double, dpi);
    Page page;
    page.unites = Unites::Twips;
    Traceur t(page);
    t.epaisseur = 10;
    t.point(720, 720, 0x008000);
    t.epaisseur = 5;
    t.ligne(1440, 360, 1440, 1080);
    t.epaisseur = 8;
    t.ligne(2160, 720, 2880, 720, 0x008000);
    t.epaisseur = 10;
    t.point(2520, 720, 0x008000);
    const int cote = int(std::lround(2 * dpi)); // 2 inches across, 1 down
    QImage image(cote, cote / 2, QImage::Format_RGB32);
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    image.fill(Qt::white);
    QPainter peintre(&image);
    dessinePage(peintre, page);
    peintre.end();
    const double mmParPixel = 25.4 / dpi;
    // Across the ink that runs through (x, y), in millimetres.
    auto largeur = [&](int x, int y, bool horizontal) {
        int n = 0;
        for (int i = 0; i < (horizontal ? image.width() : image.height()); ++i)
            n += qGray(image.pixel(horizontal ? i : x, horizontal ? y : i)) < 160 && qAbs((horizontal ? x : y) - i) < cote / 8;
        return n * mmParPixel;
    };
    const int c = int(dpi / 2);
    const double point = largeur(c, c, true);
    QVERIFY2(point >= 0.5 && point < 1.2, qPrintable(QString::number(point)));
    QVERIFY2(qAbs(largeur(c, c, false) - point) <= 2 * mmParPixel, "round");
    const double axe = largeur(int(dpi), c, true);
    QVERIFY2(axe >= 0.3, qPrintable(QString::number(axe)));
    const double trait = largeur(int(1.5 * dpi) + 4, c, false), marque = largeur(int(1.75 * dpi), c, false);
    QVERIFY2(marque - trait >= 0.1, qPrintable(QStringLiteral("%1 %2").arg(trait).arg(marque)));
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

// The default printer when the print system has none: the teacher is told, and the pointer is back.
void TstRendu::imprimanteSystemeSansImprimante()
{
    // Else the page would go to this machine's own printer.
    QVERIFY2(QPrinterInfo::availablePrinters().isEmpty(), qPrintable(QPrinterInfo::availablePrinterNames().join(u' ')));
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

namespace {
// The print system as a test scripts it, keeping what it was asked.
struct SuiviScripte : SuiviTravaux {
    Etat reponse = Etat::Accepte;
    QString file, titre;
    QDateTime depuis;
    Etat etat(const QString &f, const QString &t, const QDateTime &d) override
    {
        file = f;
        titre = t;
        depuis = d;
        return reponse;
    }
};

// A print queue whose jobs become a PDF, with the print system's answer scripted.
struct ImprimanteDEssai : Imprimante {
    QString chemin;
    SuiviScripte suivi;
    Resultat imprime(const Document &document) override
    {
        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(chemin);
        imprimante.setDocName(document.titre);
        return ImprimanteSysteme::envoie(imprimante, QStringLiteral("essai"), document, suivi);
    }
};
} // namespace

void TstRendu::travailDeLaFile_data()
{
    QTest::addColumn<SuiviTravaux::Etat>("etat");
    QTest::addColumn<bool>("imprime");
    QTest::newRow("accepte") << SuiviTravaux::Etat::Accepte << true;
    QTest::newRow("rien a dire") << SuiviTravaux::Etat::Inconnu << true;
    QTest::newRow("refuse") << SuiviTravaux::Etat::Refuse << false;
}

// Once the pages are drawn, the print system says whether it took the job; a refused job is a
// failed print, said with the pointer back, and a taken one says nothing.
void TstRendu::travailDeLaFile()
{
    QFETCH(SuiviTravaux::Etat, etat);
    QFETCH(bool, imprime);
    QTemporaryDir dossier;
    ImprimanteDEssai imprimante;
    imprimante.chemin = dossier.filePath(QStringLiteral("travail.pdf"));
    imprimante.suivi.reponse = etat;
    Document d;
    d.titre = QStringLiteral("Quabrelis - Essai");
    d.pages.append(pageDEssai(Orientation::Portrait));
    DialoguesScriptes dialogues;
    const QDateTime avant = QDateTime::currentDateTimeUtc();
    QCOMPARE(Impression::imprime(d, imprimante, dialogues), imprime);
    QCOMPARE(imprimante.suivi.file, QStringLiteral("essai"));
    QCOMPARE(imprimante.suivi.titre, QStringLiteral("Quabrelis - Essai"));
    QVERIFY(imprimante.suivi.depuis >= avant.addSecs(-1) && imprimante.suivi.depuis <= QDateTime::currentDateTimeUtc());
    QVERIFY(!dialogues.occupe());
    if (imprime) {
        QVERIFY(dialogues.appels().isEmpty());
    } else {
        QCOMPARE(dialogues.appels().size(), 1);
        QCOMPARE(dialogues.appels()[0].texte, QStringLiteral("L'impression n'a pas pu se faire"));
        QCOMPARE(dialogues.appels()[0].titre, QStringLiteral("Quabrelis"));
    }
}

void TstRendu::etatDuTravail_data()
{
    using E = SuiviTravaux::Etat;
    QTest::addColumn<QList<TravailImprime>>("travaux");
    QTest::addColumn<std::optional<bool>>("fileAccepte");
    QTest::addColumn<SuiviTravaux::Etat>("attendu");
    const QString t = QStringLiteral("Quabrelis - Bilan");
    QTest::newRow("en attente") << QList<TravailImprime>{{t, 7, 1000, false}} << std::optional<bool>(true) << E::Accepte;
    QTest::newRow("abandonne") << QList<TravailImprime>{{t, 7, 1000, true}} << std::optional<bool>(true) << E::Refuse;
    QTest::newRow("le plus recent decide")
        << QList<TravailImprime>{{t, 8, 1001, true}, {t, 9, 1002, false}} << std::optional<bool>(true) << E::Accepte;
    QTest::newRow("un ancien ne compte pas")
        << QList<TravailImprime>{{t, 3, 900, false}} << std::optional<bool>(false) << E::Refuse;
    QTest::newRow("un autre titre ne compte pas")
        << QList<TravailImprime>{{QStringLiteral("Lettre"), 8, 1000, false}} << std::optional<bool>(false) << E::Refuse;
    QTest::newRow("file qui refuse") << QList<TravailImprime>{} << std::optional<bool>(false) << E::Refuse;
    QTest::newRow("file disparue") << QList<TravailImprime>{} << std::optional<bool>() << E::Refuse;
    QTest::newRow("file sans historique") << QList<TravailImprime>{} << std::optional<bool>(true) << E::Inconnu;
}

void TstRendu::etatDuTravail()
{
    QFETCH(QList<TravailImprime>, travaux);
    QFETCH(std::optional<bool>, fileAccepte);
    QFETCH(SuiviTravaux::Etat, attendu);
    QCOMPARE(::etatDuTravail(travaux, QStringLiteral("Quabrelis - Bilan"), 1000, fileAccepte), attendu);
}

void TstRendu::largeursDesTextes_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("gras");
    QTest::newRow("capitales") << QStringLiteral("TRAVAIL SERIEUX, BRAVO !") << false;
    QTest::newRow("accents") << QStringLiteral("Élève très appliquée, œuvre à compléter") << false;
    QTest::newRow("gras") << QStringLiteral("Avis sur la classe : 6A") << true;
    QTest::newRow("chiffres") << QStringLiteral("Abst(e) 10,50 / 20") << true;
}

// The widths the layouts reckon with are those of the face the renderer prints with.
void TstRendu::largeursDesTextes()
{
    QFETCH(QString, texte);
    QFETCH(bool, gras);
    if (!QFontDatabase::hasFamily(QStringLiteral("Arial")) && !QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
        QSKIP("no face with Arial's widths here");
    Police p;
    p.taille = 100;
    p.gras = gras;
    QImage image(10, 10, QImage::Format_RGB32);
    image.setDotsPerMeterX(int(std::lround(1440 / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(1440 / 0.0254)));
    const double rendu = QFontMetricsF(police(p), &image).horizontalAdvance(texte); // twips
    const double mesure = largeurTexteTwips(p, texte);
    // Never narrower than printed; kerning ("AV") may print a little narrower than reckoned.
    QVERIFY2(mesure >= rendu * 0.999 && mesure <= rendu * 1.03, qPrintable(QStringLiteral("%1 %2").arg(mesure).arg(rendu)));
}

QTEST_MAIN(TstRendu)
#include "tst_rendu.moc"

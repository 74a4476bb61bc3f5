#include "help/pagesaide.h"
#include "help/reglagesaide.h"
#include "help/ui/frmaides.h"
#include "help/ui/lienetiquette.h"
#include "help/ui/pageaide.h"
#include "help/ui/pageweb.h"
#include "platform/ui/affichage.h"
#include "platform/dialoguesscriptes.h"
#include "platform/ui/programmemodal.h"
#include "../support/pagewebessai.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using Affichage::pixels;

class TestFrmAides : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Affichage::prepareApplication(); }
    void init();
    void cleanup();
    void premiereOuverture();
    void liens_data();
    void liens();
    void defilement();
    void enteteVide();
    void taille_data();
    void taille();
    void secondeAide();
    void sablierRenduSansActivation();
    void lienVersLeSite();
    void captures();
    void lignesHorsDeLaBarre();

private:
    frmAides *ouvre();
    DialoguesScriptes m_script;
};

void TestFrmAides::init()
{
    m_script.efface();
    Plateforme::installeDialogues(&m_script);
}

void TestFrmAides::cleanup()
{
    delete frmAides::instance();
    Plateforme::installeDialogues(nullptr);
}

frmAides *TestFrmAides::ouvre()
{
    AfficheAides(nullptr);
    frmAides *f = frmAides::instance();
    if (f && !QTest::qWaitForWindowExposed(f))
        return nullptr;
    return f;
}

// The first showing: the summary in front, an empty header, the five entries, the pointer back.
void TestFrmAides::premiereOuverture()
{
    frmAides *f = ouvre();
    QVERIFY(f);
    QVERIFY(f->isVisible());
    QVERIFY(!m_script.occupe());
    QCOMPARE(f->windowTitle(), QStringLiteral("Quabrelis- Aide"));
    QVERIFY(!(f->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(f->size(), QSize(pixels(5385), pixels(6210)));
    QCOMPARE(f->pageVisible(), 6);
    QCOMPARE(f->lblRetourSommaire()->text(), QString());
    QCOMPARE(f->lblRetourSommaire()->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(f->lblTitre(6)->text(), QStringLiteral("SOMMAIRE"));
    QCOMPARE(f->lblTitre(3)->pos(), QPoint(pixels(1000), pixels(120)));
    const QStringList entrees{"Quabrelis", "Les élèves", "Les notes et les coefficients", "Les moyennes", "Contacter l'auteur"};
    const int ordre[] = {1, 2, 3, 4, 0};
    for (int i = 0; i < 5; ++i) {
        LienEtiquette *l = f->lblRetour(ordre[i]);
        QCOMPARE(l->parentWidget(), f->pctAides(6));
        QCOMPARE(l->text(), entrees[i]);
        QVERIFY(l->isVisible());
        QVERIFY(l->font().underline());
        QCOMPARE(l->cursor().shape(), Qt::PointingHandCursor);
    }
    for (int page : PagesAide::Pages)
        QCOMPARE(f->pctAides(page)->pos(), QPoint(0, pixels(480)));
    QCOMPARE(f->vscrllAides()->maximum(), 600);
    // The contact page's links carry the two addresses it prints.
    QCOMPARE(f->lblBrimsole(0)->text(), PagesAide::adresseContact(0));
    QCOMPARE(f->lblBrimsole(1)->text(), PagesAide::adresseContact(1));
    // Each lies over the address printed at the end of its line, and covers all of it.
    const QFontMetrics fm(f->pctAides(0)->font());
    for (int i = 0; i < 2; ++i) {
        const QList<PagesAide::Ligne> lignes = PagesAide::lignes(0);
        const int ligne = PagesAide::ligneAdresseContact(i);
        const QString texte = lignes[ligne].texte;
        QVERIFY(texte.endsWith(PagesAide::adresseContact(i)));
        const QRect lien = f->lblBrimsole(i)->geometry();
        QCOMPARE(lien.top(), ligne * f->pctAides(0)->hauteurLigne());
        const int debut = fm.horizontalAdvance(texte.left(texte.size() - PagesAide::adresseContact(i).size()));
        QVERIFY(qAbs(lien.left() - debut) <= 1);
        QVERIFY(lien.left() + lien.width() >= fm.horizontalAdvance(texte));
    }
}

void TestFrmAides::liens_data()
{
    QTest::addColumn<int>("lien");
    QTest::addColumn<int>("retour"); // the back link at the foot of that page
    QTest::newRow("Quabrelis") << 1 << 6;
    QTest::newRow("Les élèves") << 2 << 7;
    QTest::newRow("Les notes") << 3 << 8;
    QTest::newRow("Les moyennes") << 4 << 9;
    QTest::newRow("Contacter") << 0 << 11;
}

// Each entry brings its page forward at its top, with the header link; its back link and the
// header both return to the summary.
void TestFrmAides::liens()
{
    QFETCH(int, lien);
    QFETCH(int, retour);
    frmAides *f = ouvre();
    f->vscrllAides()->setValue(300);
    QTest::mouseClick(f->lblRetour(lien), Qt::LeftButton);
    QCOMPARE(f->pageVisible(), lien);
    QCOMPARE(f->vscrllAides()->value(), 0);
    QCOMPARE(f->pctAides(lien)->y(), pixels(480));
    QCOMPARE(f->lblRetourSommaire()->text(), QStringLiteral("Retour au sommaire"));
    QCOMPARE(f->lblRetourSommaire()->cursor().shape(), Qt::PointingHandCursor);

    QCOMPARE(f->lblRetour(retour)->parentWidget(), f->pctAides(lien));
    QTest::mouseClick(f->lblRetour(retour), Qt::LeftButton);
    QCOMPARE(f->pageVisible(), 6);
    QCOMPARE(f->lblRetourSommaire()->text(), QString());

    QTest::mouseClick(f->lblRetour(lien), Qt::LeftButton);
    QTest::mouseClick(f->lblRetourSommaire(), Qt::LeftButton);
    QCOMPARE(f->pageVisible(), 6);
    QCOMPARE(f->lblRetourSommaire()->text(), QString());
    QCOMPARE(f->lblRetourSommaire()->cursor().shape(), Qt::ArrowCursor);
}

// Page 2 slides 6000 twips up under the header at 600; the short pages never move.
void TestFrmAides::defilement()
{
    frmAides *f = ouvre();
    QTest::mouseClick(f->lblRetour(2), Qt::LeftButton);
    f->vscrllAides()->setValue(600);
    QCOMPARE(f->pctAides(2)->y(), pixels(480 - 6000));
    // The header stays above the page that slid under it.
    const QObjectList enfants = f->children();
    QVERIFY(enfants.indexOf(f->pctEntete()) > enfants.indexOf(f->pctAides(2)));
    QTest::mouseClick(f->lblRetour(7), Qt::LeftButton);
    QCOMPARE(f->pageVisible(), 6);
    QCOMPARE(f->vscrllAides()->value(), 0);
    QCOMPARE(f->pctAides(2)->y(), pixels(480));

    QTest::mouseClick(f->lblRetour(3), Qt::LeftButton);
    f->vscrllAides()->setValue(400);
    QCOMPARE(f->pageVisible(), 3);
    QCOMPARE(f->pctAides(3)->y(), pixels(480));
}

void TestFrmAides::enteteVide()
{
    frmAides *f = ouvre();
    QTest::mouseClick(f->lblRetourSommaire(), Qt::LeftButton);
    QCOMPARE(f->pageVisible(), 6);
    QCOMPARE(f->lblRetourSommaire()->text(), QString());
}

void TestFrmAides::taille_data()
{
    QTest::addColumn<QSize>("tiree"); // twips
    QTest::addColumn<QSize>("attendue");
    QTest::newRow("6000 de large") << QSize(6000, 5000) << QSize(5500, 6640);
    QTest::newRow("trop haute") << QSize(5000, 7500) << QSize(5500, 6640);
    QTest::newRow("plus petite") << QSize(4500, 6000) << QSize(4500, 6000);
}

// Dragged beyond 5500 × 6640 twips, the window takes exactly that size, both ways.
void TestFrmAides::taille()
{
    QFETCH(QSize, tiree);
    QFETCH(QSize, attendue);
    frmAides *f = ouvre();
    // The frame counts, as when the user drags it.
    const QSize bords = f->frameGeometry().size() - f->size();
    f->resize(QSize(pixels(tiree.width()), pixels(tiree.height())) - bords);
    QTRY_COMPARE(f->frameGeometry().size(), QSize(pixels(attendue.width()), pixels(attendue.height())));
}

// A second "Aide" brings the same window back with the page it showed, and the pointer back.
void TestFrmAides::secondeAide()
{
    frmAides *f = ouvre();
    QTest::mouseClick(f->lblRetour(4), Qt::LeftButton);
    QPointer<frmAides> avant = f;
    QVERIFY(QTest::qWaitForWindowActive(f));
    AfficheAides(nullptr);
    QCOMPARE(frmAides::instance(), avant.data());
    QCOMPARE(f->pageVisible(), 4);
    QVERIFY(!m_script.occupe());
}

// The window already in front is not activated again: the pointer must come back all the same.
void TestFrmAides::sablierRenduSansActivation()
{
    frmAides *f = ouvre();
    QVERIFY(QTest::qWaitForWindowActive(f));
    m_script.pointeurOccupe(true);
    AfficheAides(nullptr);
    QVERIFY(!m_script.occupe());
    // Hidden by its owner's minimising, then shown again.
    f->hide();
    m_script.pointeurOccupe(true);
    AfficheAides(nullptr);
    QVERIFY(!m_script.occupe());
}

// Either address of the contact page opens the web page window, the program's page in it, while the
// help window waits behind it on the contact page.
void TestFrmAides::lienVersLeSite()
{
    PageWebEssai::programmeReel();
    frmAides *f = ouvre();
    QTest::mouseClick(f->lblRetour(0), Qt::LeftButton);
    for (int i = 0; i < 2; ++i) {
        QStringList arguments;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(ProgrammeModal::enCours());
            arguments = ProgrammeModal::enCours()->arguments();
            ProgrammeModal::enCours()->closeWriteChannel();
        });
        QTest::mouseClick(f->lblBrimsole(i), Qt::LeftButton);
        QCOMPARE(arguments, QStringList(QString::fromUtf8(ReglagesAide::AdresseWeb)));
        QVERIFY(!ProgrammeModal::enCours());
        QVERIFY(f->isVisible());
        QCOMPARE(f->pageVisible(), 0);
    }
    QCOMPARE(m_script.appels().size(), 0);
    PageWebEssai::oublie();
}

// Pictures of each page, for a person to compare with the layout.
void TestFrmAides::captures()
{
    const QString dossier = qEnvironmentVariable("QUABRELIS_CAPTURES");
    if (dossier.isEmpty())
        QSKIP("QUABRELIS_CAPTURES names no folder");
    frmAides *f = ouvre();
    f->grab().save(QDir(dossier).filePath(QStringLiteral("aides-sommaire.png")));
    for (int page : {1, 2, 3, 4, 0}) {
        QTest::mouseClick(f->lblRetour(page), Qt::LeftButton);
        f->grab().save(QDir(dossier).filePath(QStringLiteral("aides-page%1.png").arg(page)));
        if (page == 1 || page == 2) {
            f->vscrllAides()->setValue(600);
            f->grab().save(QDir(dossier).filePath(QStringLiteral("aides-page%1-bas.png").arg(page)));
        }
        QTest::mouseClick(f->lblRetourSommaire(), Qt::LeftButton);
    }
}

// No line of a page runs under the scroll bar, which would cut it.
void TestFrmAides::lignesHorsDeLaBarre()
{
    frmAides *f = ouvre();
    QVERIFY(f);
    const int barre = f->vscrllAides()->x();
    for (int page : PagesAide::Pages) {
        PageAide *p = f->pctAides(page);
        const QImage image = p->grab().toImage();
        const QRgb fond = image.pixel(image.width() - 1, image.height() - 1);
        for (int y = 0; y < image.height(); ++y)
            for (int x = barre - 1; x < image.width(); ++x)
                QVERIFY2(image.pixel(x, y) == fond,
                         qPrintable(QStringLiteral("page %1, ligne %2").arg(page).arg(y / p->hauteurLigne() + 1)));
    }
}

QTEST_MAIN(TestFrmAides)
#include "tst_frmaides.moc"

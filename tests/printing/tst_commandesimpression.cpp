/*
 * Checks the print commands end to end: each button and menu entry that prints, the messages shown
 * when no printer works, and every page type written out as a PDF. Each test starts from a new
 * main window over a new class with one pupil, DUPONT Jean. Dialogs are answered by a
 * DialoguesScriptes script and pages are captured by an ImprimanteEnregistreuse, both installed
 * through Plateforme before the window exists. cleanup undoes init in reverse order, so the next
 * test finds no class, window, printer or dialog hook left over.
 */
#include "classe/modquabrelis3.h"
#include "feuilleessai.h"
#include "platform/dialoguesscriptes.h"
#include "printing/commandesimpression.h"
#include "printing/ui/imprimantes.h"
#include "printing/ui/rendu.h"
#include "sheet/feuillenotes.h"
#include "sheet/ui/frmnotes.h"
#include "shell/ui/mdifrmquabrelis3.h"
#include "shell/vieclasse.h"
#include "../support/sansimprimante.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace modQuabrelis3;
using namespace Impression;
using C = FeuilleNotes::Controle;

// The print commands from the windows, and every page type on paper.
class TstCommandesImpression : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void boutonEtMenus_data();
    void boutonEtMenus();
    void sansImprimante();
    void pagesEnPdf_data();
    void pagesEnPdf();

private:
    // A temporary folder serves as the program folder for the whole run.
    QTemporaryDir m_dossier;
    // The script is shared between tests and cleared by init.
    DialoguesScriptes m_script;
    // Records documents instead of printing; init clears them and resets the result to success.
    ImprimanteEnregistreuse m_imprimante;
    mdifrmQuabrelis3 *m_fenetre = nullptr;
};

void TstCommandesImpression::initTestCase()
{
    // Must succeed before any test runs; sansImprimante later requires that Qt sees no system
    // printer.
    QVERIFY(ecarteImprimantes());
}

void TstCommandesImpression::init()
{
    FixeDossierProgramme(m_dossier.path());
    FixeDateDuJour(QDate(2026, 12, 14));
    m_script.efface();
    // The dialogs and the printer are installed before the window is created, so the window and
    // the new class already use them.
    Plateforme::installeDialogues(&m_script);
    m_imprimante.documents.clear();
    m_imprimante.resultat = Imprimante::Resultat::Imprime;
    Plateforme::installeImprimante(&m_imprimante);
    m_fenetre = new mdifrmQuabrelis3;
    m_fenetre->show();
    // Waits until the window is on screen, since clicks on its control bar need a visible widget.
    QVERIFY(QTest::qWaitForWindowExposed(m_fenetre));
    QVERIFY(CommandeNouvelleClasse());
    // The pupil's name gives every printed page a text to look for.
    Feuille()->saisit(C::NomEleve, 0, QStringLiteral("DUPONT"));
    Feuille()->saisit(C::PrenomEleve, 0, QStringLiteral("Jean"));
}

void TstCommandesImpression::cleanup()
{
    // The class is dropped before its window is deleted, and the platform hooks are reset to null
    // so that no pointer to these members outlives the test.
    OublieClasse();
    delete m_fenetre;
    m_fenetre = nullptr;
    Plateforme::installeImprimante(nullptr);
    Plateforme::installeDialogues(nullptr);
    FixeDateDuJour(QDate());
}

void TstCommandesImpression::boutonEtMenus_data()
{
    QTest::addColumn<QString>("ou");  // "bouton", "popup" or "feuille"
    QTest::addColumn<QString>("nom"); // the item's object name
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<bool>("paysage");
    // The control bar's button 4 prints the notes directly, with no menu.
    QTest::newRow("bouton 4") << "bouton" << "" << "" << "Quabrelis - Les notes" << false;
    QTest::newRow("popup notes") << "popup" << "mnuImprimerLesNotes" << "Les Notes" << "Quabrelis - Les notes" << false;
    QTest::newRow("popup appreciations") << "popup" << "mnuImprimerLesAppreciations" << "Les appréciations"
                                         << "Quabrelis - Les appréciations" << true;
    QTest::newRow("popup liste") << "popup" << "mnuImprimerListeEleves" << "La liste des élèves"
                                 << "Quabrelis - La liste des élèves" << false;
    QTest::newRow("popup paysage") << "popup" << "mnuImprimerPaysage" << "La feuille de notes en paysage"
                                   << "Quabrelis - La feuille de notes en paysage" << true;
    // Annuler prints nothing, so its title is empty and no document is expected.
    QTest::newRow("popup annuler") << "popup" << "mnuImprimerAnnuler" << "Annuler" << "" << false;
    // The sheet's own menu texts carry & shortcut marks, unlike the popup's.
    QTest::newRow("feuille liste") << "feuille" << "mnuImprimerListeEleves" << "&La liste des élèves"
                                   << "Quabrelis - La liste des élèves" << false;
    QTest::newRow("feuille notes") << "feuille" << "mnuImprimerNotes" << "Les no&tes" << "Quabrelis - Les notes" << false;
    QTest::newRow("feuille appreciations") << "feuille" << "mnuImprimerAppreciations" << "Les a&ppréciations"
                                           << "Quabrelis - Les appréciations" << true;
    QTest::newRow("feuille paysage") << "feuille" << "mnuImprimerPaysage" << "La feuille de notes en paysage"
                                     << "Quabrelis - La feuille de notes en paysage" << true;
}

void TstCommandesImpression::boutonEtMenus()
{
    QFETCH(QString, ou);
    QFETCH(QString, nom);
    QFETCH(QString, texte);
    QFETCH(QString, titre);
    QFETCH(bool, paysage);
    if (ou == QLatin1String("bouton")) {
        QTest::mouseClick(m_fenetre->pctBarreDeControle(4), Qt::LeftButton);
    } else {
        auto *feuille = m_fenetre->findChild<frmNotes *>();
        QVERIFY(feuille);
        // The popup menu belongs to the main window; the sheet menu belongs to the frmNotes
        // child's menu bar.
        QObject *menu = ou == QLatin1String("popup") ? static_cast<QObject *>(m_fenetre->mnuBarreImprimer())
                                                     : static_cast<QObject *>(feuille->barreMenus());
        auto *a = menu->findChild<QAction *>(nom);
        QVERIFY(a);
        QCOMPARE(a->text(), texte);
        a->trigger();
    }
    // A print must not open any dialog or leave the script waiting.
    QVERIFY(!m_script.occupe());
    QVERIFY(m_script.appels().isEmpty());
    if (titre.isEmpty()) {
        QVERIFY(m_imprimante.documents.isEmpty());
        return;
    }
    QCOMPARE(m_imprimante.documents.size(), qsizetype(1));
    const Document &d = m_imprimante.documents.first();
    QCOMPARE(d.titre, titre);
    QCOMPARE(d.pages.size(), qsizetype(1));
    QCOMPARE(d.pages.first().orientation, paysage ? Orientation::Paysage : Orientation::Portrait);
    // The pupil entered in init must appear as a text on the printed page.
    bool dupont = false;
    for (const Texte &t : textes(d.pages.first()))
        dupont = dupont || t.texte == QLatin1String("DUPONT");
    QVERIFY(dupont);
}

// With no printer at all (or one that fails), the teacher is told and nothing hangs.
void TstCommandesImpression::sansImprimante()
{
    // Else the sheet would go to this machine's own printer.
    QVERIFY2(QPrinterInfo::availablePrinters().isEmpty(), qPrintable(QPrinterInfo::availablePrinterNames().join(u' ')));
    // With no printer available, the real system printer must report this through a message titled
    // "Quabrelis".
    ImprimanteSysteme systeme;
    Plateforme::installeImprimante(&systeme);
    QTest::mouseClick(m_fenetre->pctBarreDeControle(4), Qt::LeftButton);
    QCOMPARE(m_script.textes(), QStringList{MessageAucuneImprimante});
    QCOMPARE(m_script.appels().first().titre, QStringLiteral("Quabrelis"));
    QVERIFY(!m_script.occupe());

    // A printer that cannot start its page.
    m_script.efface();
    Plateforme::installeImprimante(&m_imprimante);
    // Echec makes the recording printer fail, as a printer that cannot start its page would.
    m_imprimante.resultat = Imprimante::Resultat::Echec;
    m_fenetre->mnuBarreImprimer()->findChild<QAction *>(QStringLiteral("mnuImprimerLesAppreciations"))->trigger();
    QCOMPARE(m_script.textes(), QStringList{MessageEchec});
    QVERIFY(!m_script.occupe());
    // After the failure the sheet is still open and keeps its data.
    QVERIFY(Feuille());
    QCOMPARE(Feuille()->texte(C::NomEleve, 0), QStringLiteral("DUPONT"));
}

void TstCommandesImpression::pagesEnPdf_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<Document>("document");
    using namespace CommandesImpression;
    // The sheets range from 12 to 50 pupils and from 3 to 10 assignments, with and without the
    // bonus column and in different periods, so that several note layouts are reached.
    QTest::newRow("A") << "notes-a" << documentNotes(feuilleEssai(12, 3));
    QTest::newRow("B") << "notes-b" << documentNotes(feuilleEssai(44, 6, true, 2));
    QTest::newRow("C") << "notes-c" << documentNotes(feuilleEssai(30, 10, true));
    QTest::newRow("D") << "notes-d" << documentNotes(feuilleEssai(50, 4, false, 3));
    QTest::newRow("E") << "notes-e" << documentNotes(feuilleEssai(50, 10, true));
    QTest::newRow("liste") << "liste" << documentListeEleves(feuilleEssai(39, 0), 0);
    QTest::newRow("appreciations") << "appreciations" << documentAppreciations(feuilleEssai(44, 5, false, 2));
    QTest::newRow("paysage") << "paysage" << documentPaysage(feuilleEssai(50, 10, true, 3));
}

// Each page type as a one-page PDF of the right orientation. QUABRELIS_IMAGES_PAGES=<folder>
// also writes a picture of each page there, for a person to look at.
void TstCommandesImpression::pagesEnPdf()
{
    QFETCH(QString, nom);
    QFETCH(Document, document);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(nom + QStringLiteral(".pdf"));
    ImprimantePdf pdf(chemin);
    // ImprimantePdf must report Imprime before the file is read back.
    QCOMPARE(pdf.imprime(document), Imprimante::Resultat::Imprime);
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    // Exactly one page object in the PDF text means a one-page document.
    QCOMPARE(octets.count("/Type /Page\n"), qsizetype(1));
    // The MediaBox gives the page size; a page wider than it is high counts as landscape, which
    // must match the document's first page.
    const auto boite = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")).match(QString::fromLatin1(octets));
    QVERIFY(boite.hasMatch());
    const bool paysage = boite.captured(1).toDouble() > boite.captured(2).toDouble();
    QCOMPARE(paysage, document.pages.first().orientation == Orientation::Paysage);
    if (const QString images = qEnvironmentVariable("QUABRELIS_IMAGES_PAGES"); !images.isEmpty())
        QVERIFY(imagePage(document.pages.first(), 150).save(images + QLatin1Char('/') + nom + QStringLiteral(".png")));
}

QTEST_MAIN(TstCommandesImpression)
#include "tst_commandesimpression.moc"

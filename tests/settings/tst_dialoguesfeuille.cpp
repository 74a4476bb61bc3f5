/*
 * Opens the grade sheet's dialogs through the real main window and checks their widgets, then what
 * they leave on the sheet and in namespace-level state. init points the program folder at a
 * temporary directory and installs a scripted DialoguesScriptes that answers file and message
 * prompts. It then shows the main window and clicks toolbar button 1, requiring a sheet to exist
 * afterwards; cleanup forgets the class, deletes the window and uninstalls the script. Each test
 * arms dansLeModal before the click or menu action that opens a modal dialog, so its lambda runs
 * inside that dialog's event loop and m_vu records whether one appeared. Results are then read
 * back through Feuille(), the frmNotes controls and values such as PartiesVerrouillees and
 * FeuilleModifiee.
 */
#include "classe/modquabrelis3.h"
#include "sheet/calculsnotes.h"
#include "platform/dialoguesscriptes.h"
#include "settings/etatoptions.h"
#include "sheet/feuillenotes.h"
#include "sheet/ui/frmnotes.h"
#include "shell/ui/mdifrmquabrelis3.h"
#include "shell/vieclasse.h"

#include <QAbstractButton>
#include <QFile>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBlock>
#include <QTextLayout>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace modQuabrelis3;
using C = FeuilleNotes::Controle;

// The sheet's dialogs opened as a teacher opens them: from the toolbar, the sheet's menus and its
// headings, over a new class in the main window, offscreen.
class TestDialoguesFeuille : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void verrouillageParLeBouton11();
    void datesSeulesRestentVerrouillees();
    void datesLibresRelues();
    void caseSuivieParLaFeuille_data();
    void caseSuivieParLaFeuille();
    void arrondiParLeBouton10();
    void optionsParLeMenu();
    void notationParLeMenu();
    void coefficientParLEntete();
    void flechesParLeMenuDesDevoirs();
    void optionsLisiblesEtCentrees();

private:
    // Runs `dans` on the modal window that the next command opens, then makes sure it is gone.
    void dansLeModal(std::function<void(QDialog *)> dans)
    {
        // Reset so a test can tell a dialog that never opened from one that did.
        m_vu = false;
        // The command under test blocks in the dialog's exec until it closes, so a zero-delay
        // timer is the way to act inside it: the modal's event loop fires it.
        QTimer::singleShot(0, this, [this, dans] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // No modal window means nothing opened: m_vu stays false and the lambda is not run.
            if (!d)
                return;
            m_vu = true;
            dans(d);
            // Whatever the lambda left open is rejected, so exec returns and the test never hangs
            // on a dialog.
            if (d->isVisible())
                d->done(QDialog::Rejected);
        });
    }
    // A click on the box of a check box or an option button.
    static void coche(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
    // Saves a snapshot of the widget under /tmp for viewing by eye; the tests only write these
    // images.
    static void photo(QWidget *w, const char *nom) { w->grab().save(QStringLiteral("/tmp/i13_%1.png").arg(QLatin1String(nom))); }
    // Finds a child by object name, searching recursively as findChild does by default.
    template <typename T>
    static T *enfant(QWidget *w, const QString &nom)
    {
        return w->findChild<T *>(nom);
    }
    // The sheet window held by the main window, through which actions and controls are reached.
    QWidget *feuille() const { return m_fenetre->fenetreFeuille(); }
    // Menu actions are found by object name among the sheet's children and triggered directly,
    // without opening the menus.
    QAction *action(const char *nom) { return feuille()->findChild<QAction *>(QString::fromLatin1(nom)); }

    // A single folder for the whole run, removed when the test object is destroyed.
    QTemporaryDir m_dossier;
    // Scripted platform dialogs: repond supplies the answer to a coming prompt, appels and textes
    // record what was asked, and occupe tells whether answers are left.
    DialoguesScriptes m_script;
    mdifrmQuabrelis3 *m_fenetre = nullptr;
    // Set by dansLeModal's timer when it found a modal dialog.
    bool m_vu = false;
};

void TestDialoguesFeuille::init()
{
    // Set first so the window and the class files it writes use the temporary folder.
    FixeDossierProgramme(m_dossier.path());
    // Clears the answers and records left by the previous test.
    m_script.efface();
    Plateforme::installeDialogues(&m_script);
    m_fenetre = new mdifrmQuabrelis3;
    // Replaces the end-of-program hook with one that does nothing.
    m_fenetre->finProgramme = [] {};
    m_fenetre->resize(1000, 700);
    m_fenetre->show();
    // Mouse clicks need a shown, exposed window.
    QVERIFY(QTest::qWaitForWindowExposed(m_fenetre));
    // Every test starts from the sheet that toolbar button 1 leaves; without both the data and the
    // window the test stops here.
    QTest::mouseClick(m_fenetre->pctBarreDeControle(1), Qt::LeftButton);
    QVERIFY(Feuille());
    QVERIFY(feuille());
}

void TestDialoguesFeuille::cleanup()
{
    // The class is forgotten before the window is deleted, and the scripted dialogs are
    // uninstalled last.
    OublieClasse();
    delete m_fenetre;
    m_fenetre = nullptr;
    Plateforme::installeDialogues(nullptr);
}

void TestDialoguesFeuille::verrouillageParLeBouton11()
{
    // Cleared first so the final check proves that the lock dialog itself marked the class
    // modified.
    FeuilleModifiee = false;
    dansLeModal([](QDialog *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Vérouiller la feuille de notes"));
        // Opened from button 11, the shared dialog shows only its locking page: no coefficient box
        // and no Annuler button.
        QVERIFY(!enfant<QLineEdit>(d, "txtCoefficients")->isVisible());
        QVERIFY(!enfant<QPushButton>(d, "cmdAnnuler")->isVisible());
        QVERIFY(enfant<QLabel>(d, "lblEtiquette1")->isVisible());
        QVERIFY(enfant<QRadioButton>(d, "optVerouiller2")->isChecked());
        // Ticking part 4 locks the marks at once, before OK, and moves the option from
        // optVerouiller2 to optVerouiller0.
        coche(enfant<QCheckBox>(d, "chkVerouiller4"));
        QVERIFY(Feuille()->lectureSeule(C::Notes, 150));
        QVERIFY(enfant<QRadioButton>(d, "optVerouiller0")->isChecked());
        photo(d, "verrouillage");
        // Escape leaves nothing unrecorded: the dialog stays until OK.
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(d->isVisible());
        QTest::mouseClick(enfant<QPushButton>(d, "cmdOk"), Qt::LeftButton);
        QVERIFY(!d->isVisible());
    });
    // The click returns only after the dialog has closed.
    QTest::mouseClick(m_fenetre->pctBarreDeControle(11), Qt::LeftButton);
    QVERIFY(m_vu);
    // Part 4 is recorded as locked, and a marks box further down (199) is read-only in the window
    // too.
    QCOMPARE(PartiesVerrouillees[4], qint16(1));
    QCOMPARE(FeuilleModifiee, true);
    QVERIFY(qobject_cast<QLineEdit *>(qobject_cast<frmNotes *>(feuille())->controle(C::Notes, 199))->isReadOnly());
}

void TestDialoguesFeuille::datesSeulesRestentVerrouillees()
{
    // The dates locked alone, then the dialog opened again: shown ticked, and OK keeps them.
    for (int fois = 0; fois < 2; ++fois) {
        // Both passes must end with part 14 recorded and date box 15 read-only, so OK on an
        // unchanged dialog keeps the lock.
        dansLeModal([fois](QDialog *d) {
            auto *dates = enfant<QCheckBox>(d, "chkVerouiller14");
            QCOMPARE(dates->isChecked(), fois == 1);
            if (fois == 0)
                coche(dates);
            QVERIFY(dates->isChecked());
            QVERIFY(enfant<QRadioButton>(d, "optVerouiller2")->isChecked());
            QTest::mouseClick(enfant<QPushButton>(d, "cmdOk"), Qt::LeftButton);
        });
        QTest::mouseClick(m_fenetre->pctBarreDeControle(11), Qt::LeftButton);
        QVERIFY(m_vu);
        QCOMPARE(PartiesVerrouillees[14], qint16(1));
        QVERIFY(qobject_cast<QLineEdit *>(qobject_cast<frmNotes *>(feuille())->controle(C::Dates, 15))->isReadOnly());
    }
}

namespace {
// Reads the whole file, or returns empty when it cannot be opened, so a missing file fails the
// isEmpty check.
QByteArray octets(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

void TestDialoguesFeuille::datesLibresRelues()
{
    // Everything locked but the dates, saved, opened again: the dialog shows the dates free, and
    // its OK saves the very same file.
    dansLeModal([](QDialog *d) {
        // Ticks parts 0 to 12. The dates box 14 ticks along with the last one, so it is unticked
        // explicitly afterwards.
        for (int i = 0; i <= 12; ++i)
            coche(enfant<QCheckBox>(d, QStringLiteral("chkVerouiller%1").arg(i)));
        auto *dates = enfant<QCheckBox>(d, "chkVerouiller14");
        QVERIFY(dates->isChecked()); // ticked with the last of the thirteen
        coche(dates);
        QVERIFY(!dates->isChecked());
        QTest::mouseClick(enfant<QPushButton>(d, "cmdOk"), Qt::LeftButton);
    });
    QTest::mouseClick(m_fenetre->pctBarreDeControle(11), Qt::LeftButton);
    QVERIFY(m_vu);
    const QString chemin = DossierClasses() + QStringLiteral("/5emeA.not");
    // Answers the file prompt of the save that toolbar button 3 starts.
    m_script.repond(chemin);
    QTest::mouseClick(m_fenetre->pctBarreDeControle(3), Qt::LeftButton);
    // Bytes of the first save, kept to compare with the second.
    const QByteArray premiers = octets(chemin);
    QVERIFY(!premiers.isEmpty());
    QVERIFY(!FeuilleModifiee);

    // Answers the open prompt of button 2. The modal that follows is answered with
    // cmdChoixtrimestre0.
    m_script.repond(chemin);
    dansLeModal([](QDialog *d) { QTest::mouseClick(enfant<QPushButton>(d, "cmdChoixtrimestre0"), Qt::LeftButton); });
    QTest::mouseClick(m_fenetre->pctBarreDeControle(2), Qt::LeftButton);
    QVERIFY(m_vu);
    QCOMPARE(Feuille()->texte(C::CheminFichier), chemin);
    // The reloaded sheet leaves the dates editable.
    QVERIFY(!Feuille()->lectureSeule(C::Dates, 15));
    dansLeModal([](QDialog *d) {
        // Parts 0 to 13 show ticked, 13 included although only 0 to 12 were clicked, and the
        // option reads optVerouiller1.
        for (int i = 0; i <= 13; ++i)
            QVERIFY(enfant<QCheckBox>(d, QStringLiteral("chkVerouiller%1").arg(i))->isChecked());
        QVERIFY(!enfant<QCheckBox>(d, "chkVerouiller14")->isChecked());
        QVERIFY(enfant<QRadioButton>(d, "optVerouiller1")->isChecked());
        QTest::mouseClick(enfant<QPushButton>(d, "cmdOk"), Qt::LeftButton);
    });
    QTest::mouseClick(m_fenetre->pctBarreDeControle(11), Qt::LeftButton);
    QVERIFY(m_vu);
    // Date box 24 stays editable after this OK.
    QVERIFY(!qobject_cast<QLineEdit *>(qobject_cast<frmNotes *>(feuille())->controle(C::Dates, 24))->isReadOnly());
    // No scripted answer may be left over, and the second save must reproduce the first file byte
    // for byte.
    QTest::mouseClick(m_fenetre->pctBarreDeControle(3), Qt::LeftButton);
    QVERIFY(!FeuilleModifiee);
    QVERIFY(!m_script.occupe());
    QCOMPARE(octets(chemin), premiers);
}

void TestDialoguesFeuille::caseSuivieParLaFeuille_data()
{
    QTest::addColumn<bool>("tout");   // the thirteen parts ticked first, or none
    QTest::addColumn<int>("partie");  // the box clicked after "Choisir les parties à vérouiller "
    QTest::addColumn<bool>("cochee"); // what the box shows at the end
    QTest::addColumn<int>("option");
    // With none of the thirteen ticked, "Dévérouiller" comes back and unticks the titles again;
    // with all of them, "Vérouiller" ticks the dates again.
    QTest::newRow("les intitulés sur une feuille libre") << false << 13 << false << 2;
    // Rows run as follows. Without the thirteen, box 13 ends unticked with option 2. With them,
    // box 14 ends ticked with option 1.
    QTest::newRow("les dates sur une feuille vérouillée") << true << 14 << true << 1;
}

void TestDialoguesFeuille::caseSuivieParLaFeuille()
{
    // Whatever the options do to the box clicked, the sheet and the recorded state follow what
    // the box shows.
    QFETCH(bool, tout);
    QFETCH(int, partie);
    QFETCH(bool, cochee);
    QFETCH(int, option);
    // Capturing by reference is sound because the lambda runs during the click below, before this
    // function returns.
    dansLeModal([&](QDialog *d) {
        if (tout)
            for (int i = 0; i <= 12; ++i)
                coche(enfant<QCheckBox>(d, QStringLiteral("chkVerouiller%1").arg(i)));
        // The "choose parts" option comes first, so the next box click counts as a choice of
        // parts.
        coche(enfant<QRadioButton>(d, "optVerouiller0"));
        QVERIFY(enfant<QRadioButton>(d, "optVerouiller0")->isChecked());
        auto *boite = enfant<QCheckBox>(d, QStringLiteral("chkVerouiller%1").arg(partie));
        coche(boite);
        QCOMPARE(boite->isChecked(), cochee);
        // The option then follows from the box, per the data rows: 2 after the titles on a free
        // sheet, 1 after the dates on a locked one.
        QVERIFY(enfant<QRadioButton>(d, QStringLiteral("optVerouiller%1").arg(option))->isChecked());
        QTest::mouseClick(enfant<QPushButton>(d, "cmdOk"), Qt::LeftButton);
    });
    QTest::mouseClick(m_fenetre->pctBarreDeControle(11), Qt::LeftButton);
    QVERIFY(m_vu);
    // The recorded part must match what the box shows, not which box was clicked.
    QCOMPARE(PartiesVerrouillees[size_t(partie)], qint16(cochee));
    auto *frm = qobject_cast<frmNotes *>(feuille());
    // Part 13 is checked on date boxes 0 and 9, and the dates part 14 on boxes 15 and 24.
    for (int i : {0, 9})
        QCOMPARE(qobject_cast<QLineEdit *>(frm->controle(C::Dates, partie == 13 ? i : 15 + i))->isReadOnly(), cochee);
}

void TestDialoguesFeuille::arrondiParLeBouton10()
{
    // One mark of 12,30 on 20 with coefficient 1 gives the first-term average 12,3 before any
    // rounding.
    Feuille()->fixeTexte(C::Notes, 0, QStringLiteral("12,30"));
    NoteMaximaleDevoir[0] = 20.0f;
    Feuille()->fixeTexte(C::Coefficients, 1, QStringLiteral("1,00"));
    Feuille()->notes().RecalculeTout();
    QCOMPARE(Feuille()->texte(C::MoyenneTrimestre1, 0), QStringLiteral("12,3"));
    dansLeModal([](QDialog *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Quabrelis- Arrondir les moyennes du premier trimestre"));
        // Button 10 opens the rounding page alone, without the tab strip.
        QVERIFY(!enfant<QWidget>(d, "TabStrip1")->isVisible());
        QVERIFY(enfant<QWidget>(d, "frmeOptions1")->isVisible());
        QVERIFY(!enfant<QWidget>(d, "frmeOptions0")->isVisible());
        // The page starts on optArrondir3, with chkArrondir0 disabled until optArrondir1 is
        // chosen.
        QVERIFY(enfant<QRadioButton>(d, "optArrondir3")->isChecked());
        QVERIFY(!enfant<QCheckBox>(d, "chkArrondir0")->isEnabled());
        coche(enfant<QRadioButton>(d, "optArrondir1"));
        QVERIFY(enfant<QCheckBox>(d, "chkArrondir0")->isEnabled());
        QVERIFY(!enfant<QCheckBox>(d, "chkArrondir1")->isEnabled());
        coche(enfant<QCheckBox>(d, "chkArrondir0"));
        photo(d, "arrondi");
        QTest::mouseClick(enfant<QPushButton>(d, "cmdOptions0"), Qt::LeftButton);
    });
    QTest::mouseClick(m_fenetre->pctBarreDeControle(10), Qt::LeftButton);
    QVERIFY(m_vu);
    // The dialog raised no platform prompt.
    QVERIFY(m_script.appels().isEmpty());
    // The chosen rounding is stored as -1 in column 4 of rows 0 and 49, and 12,3 now reads 12,5
    // both in the data and on the label.
    QCOMPARE(Feuille()->grille().arrondi(0, 4), qint16(-1));
    QCOMPARE(Feuille()->grille().arrondi(49, 4), qint16(-1));
    QCOMPARE(Feuille()->texte(C::MoyenneTrimestre1, 0), QStringLiteral("12,5"));
    QCOMPARE(qobject_cast<QLabel *>(qobject_cast<frmNotes *>(feuille())->controle(C::MoyenneTrimestre1, 0))->text(),
             QStringLiteral("12,5"));

    // The case-by-case page from the right button on the same average.
    dansLeModal([](QDialog *d) {
        // A right click on the average opens the per-pupil page, with the class-wide frame hidden.
        QCOMPARE(d->windowTitle(), QStringLiteral("Quabrelis- Moyenne du premier trimestre de  "));
        QVERIFY(!enfant<QWidget>(d, "frmeArrondir0")->isVisible());
        QVERIFY(enfant<QLabel>(d, "lblArrondirAuCasParCas1")->isVisible());
        QVERIFY(enfant<QRadioButton>(d, "optArrondirCasParCas1")->isChecked());
        // optArrondirCasParCas3 sets this pupil's rounding back to 0, so the average shows the
        // unrounded 12,3.
        coche(enfant<QRadioButton>(d, "optArrondirCasParCas3"));
        photo(d, "arrondi_eleve");
        QTest::mouseClick(enfant<QPushButton>(d, "cmdOptions0"), Qt::LeftButton);
    });
    QTest::mouseClick(qobject_cast<frmNotes *>(feuille())->controle(C::MoyenneTrimestre1, 0), Qt::RightButton);
    QVERIFY(m_vu);
    QCOMPARE(Feuille()->grille().arrondi(0, 4), qint16(0));
    QCOMPARE(Feuille()->texte(C::MoyenneTrimestre1, 0), QStringLiteral("12,3"));

    // The head of the shown term's averages opens the class-wide page again; another head nothing.
    dansLeModal([](QDialog *d) {
        // Date heading 2 heads the first term's averages here.
        QVERIFY(enfant<QWidget>(d, "frmeArrondir0")->isVisible());
        d->reject();
    });
    QTest::mouseClick(qobject_cast<frmNotes *>(feuille())->controle(C::LibelleDates, 2), Qt::LeftButton);
    QVERIFY(m_vu);
    dansLeModal([](QDialog *d) { d->reject(); });
    // Heading 3 opens nothing, so the timer finds no modal and m_vu stays false.
    QTest::mouseClick(qobject_cast<frmNotes *>(feuille())->controle(C::LibelleDates, 3), Qt::LeftButton);
    QVERIFY(!m_vu);
    // Lets that armed timer fire before the test ends, so it cannot act on a dialog of the next
    // test.
    QTest::qWait(10);
}

void TestDialoguesFeuille::optionsParLeMenu()
{
    FeuilleModifiee = false;
    // The menu opens the tabbed dialog on its appearance page.
    dansLeModal([](QDialog *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Options"));
        QVERIFY(enfant<QWidget>(d, "TabStrip1")->isVisible());
        QVERIFY(enfant<QWidget>(d, "frmeOptions0")->isVisible());
        QVERIFY(!enfant<QWidget>(d, "frmecouleurapparence2")->isVisible());
        QVERIFY(enfant<QRadioButton>(d, "OptEnteteCouleur0")->isChecked());
        // Header colour 6 and grid colour 1 are chosen, then read back after OK.
        coche(enfant<QRadioButton>(d, "OptEnteteCouleur6"));
        coche(enfant<QRadioButton>(d, "OptQuadrillageCouleur1"));
        photo(d, "apparence");
        // The tabs lead to the other pages.
        auto *onglets = enfant<QTabBar>(d, "TabStrip1Onglets");
        // Tab 2 shows the grading page and renames the window. Back on tab 0, the title carries
        // the "Quabrelis- " prefix it lacked at opening.
        QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(2).center());
        QVERIFY(enfant<QWidget>(d, "frmeOptions2")->isVisible());
        QCOMPARE(d->windowTitle(), QStringLiteral("Quabrelis- Notations"));
        QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(0).center());
        QCOMPARE(d->windowTitle(), QStringLiteral("Quabrelis- Options"));
        QVERIFY(enfant<QWidget>(d, "frmeOptions0")->isVisible());
        QTest::mouseClick(enfant<QPushButton>(d, "cmdOptions0"), Qt::LeftButton);
    });
    action("mnuAffichageOptions")->trigger();
    QVERIFY(m_vu);
    // Colour 6 is stored as 0x000000FF and paints the Trimestre heading 0 as pure red.
    QCOMPARE(Feuille()->couleurEntete(), quint32(0x000000FF));
    // OptionsApparence(1, 1) and (2, 1) hold the chosen header and grid colours.
    QCOMPARE(OptionsApparence(1, 1), qint16(6));
    QCOMPARE(OptionsApparence(2, 1), qint16(1));
    QCOMPARE(FeuilleModifiee, true);
    auto *entete = qobject_cast<frmNotes *>(feuille())->controle(C::Trimestre, 0);
    QCOMPARE(entete->palette().color(QPalette::Window), QColor(255, 0, 0));
    photo(m_fenetre, "feuille_rouge");
}

void TestDialoguesFeuille::notationParLeMenu()
{
    // Cleared so the closing check proves the close box left the class unmodified.
    FeuilleModifiee = false;
    dansLeModal([](QDialog *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Quabrelis- Notations"));
        QVERIFY(!enfant<QWidget>(d, "TabStrip1")->isVisible());
        // A new class has no grading mode of its own yet.
        QVERIFY(enfant<QRadioButton>(d, "Option2")->isChecked());
        QVERIFY(enfant<QPlainTextEdit>(d, "txtCoefficientsAUtiliser")->toPlainText().startsWith(
            QStringLiteral("- Lorsque vous notez sur  5  Quabrelis")));
        coche(enfant<QRadioButton>(d, "Option1"));
        // Choosing Option1 applies to the sheet at once; closing through the close box undoes it.
        QVERIFY(Feuille()->option1());
        photo(d, "notation");
        // The close box.
        d->close();
    });
    action("mnuOptions")->trigger();
    QVERIFY(m_vu);
    QVERIFY(!Feuille()->option1());
    QCOMPARE(FeuilleModifiee, false);

    // The heading "Coef." opens the same page.
    dansLeModal([](QDialog *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Quabrelis- Notations"));
        QTest::mouseClick(enfant<QPushButton>(d, "cmdOptions0"), Qt::LeftButton);
    });
    // Coefficient heading 0 ("Coef.") opens the grading page, while heading 3 opens the
    // coefficient dialog in coefficientParLEntete.
    QTest::mouseClick(qobject_cast<frmNotes *>(feuille())->controle(C::Coefficients, 0), Qt::LeftButton);
    QVERIFY(m_vu);
}

// The options window stands in the middle of the screen; its grading-mode explanation reads as a
// table (each maximum on the line of its coefficient) and its first rounding mode lies inside its frame.
void TestDialoguesFeuille::optionsLisiblesEtCentrees()
{
    // The main window in a corner: the options window is not centred on it.
    m_fenetre->setGeometry(0, 0, 640, 400);
    auto centree = [](QDialog *d) {
        // Within the frame's margins, which are not known before the window shows.
        const QPoint ecart = d->frameGeometry().center() - d->screen()->availableGeometry().center();
        // The offsets go into the failure message.
        QVERIFY2(qAbs(ecart.x()) <= 16 && qAbs(ecart.y()) <= 16, qPrintable(QStringLiteral("%1, %2").arg(ecart.x()).arg(ecart.y())));
    };
    dansLeModal([centree](QDialog *d) {
        centree(d);
        auto *explication = enfant<QPlainTextEdit>(d, "txtCoefficientsAUtiliser");
        const QString texte = explication->toPlainText();
        QTextLayout *mise = explication->document()->firstBlock().layout();
        auto ligneDe = [mise](qsizetype position) { return mise->lineForTextPosition(int(position)).lineNumber(); };
        // One table row: "- ", 36 dashes, the maximum, 46 dashes, then the coefficient.
        static const QRegularExpression rangee(QStringLiteral("- -{36} (\\d+) -{46}  ([\\d,]+)"));
        int rangees = 0;
        for (auto it = rangee.globalMatch(texte); it.hasNext(); ++rangees) {
            const QRegularExpressionMatch m = it.next();
            // The maximum must sit on the same laid-out line as its coefficient and as the start
            // of its dashes, so a row never wraps.
            QCOMPARE(ligneDe(m.capturedStart(1)), ligneDe(m.capturedStart(2)));
            QCOMPARE(ligneDe(m.capturedStart(0) + 2), ligneDe(m.capturedStart(1)));
        }
        // Exactly six rows are expected.
        QCOMPARE(rangees, 6);
        d->close();
    });
    action("mnuOptions")->trigger();
    QVERIFY(m_vu);
    dansLeModal([centree](QDialog *d) {
        centree(d);
        auto *cadre = enfant<QWidget>(d, "frmeArrondir0");
        // The first rounding option must not sit above its frame's content area.
        QVERIFY(enfant<QWidget>(d, "optArrondir0")->y() >= cadre->contentsRect().top());
        d->reject();
    });
    QTest::mouseClick(m_fenetre->pctBarreDeControle(10), Qt::LeftButton);
    QVERIFY(m_vu);
}

void TestDialoguesFeuille::coefficientParLEntete()
{
    dansLeModal([](QDialog *d) {
        // Heading 3 opens the dialog for that assignment, with no arrows and Modifier disabled.
        QCOMPARE(d->windowTitle(), QStringLiteral("Coefficient du troisième devoir"));
        auto *boite = enfant<QLineEdit>(d, "txtCoefficients");
        QCOMPARE(boite->text(), QStringLiteral("1,00"));
        QVERIFY(!enfant<QWidget>(d, "pctCoefficientSuivPrec0")->isVisible());
        QVERIFY(!enfant<QPushButton>(d, "cmdModifier")->isEnabled());
        boite->setFocus();
        boite->selectAll();
        // The letter is refused and the point becomes a comma, so "1x.5" reads 1,5.
        QTest::keyClicks(boite, "1x.5");
        QCOMPARE(boite->text(), QStringLiteral("1,5"));
        photo(d, "coefficient");
        // Return confirms. The heading then shows 1,50 with two decimals, and focus moves to date
        // 0.
        QTest::keyClick(boite, Qt::Key_Return);
    });
    QTest::mouseClick(qobject_cast<frmNotes *>(feuille())->controle(C::Coefficients, 3), Qt::LeftButton);
    QVERIFY(m_vu);
    QCOMPARE(Feuille()->texte(C::Coefficients, 3), QStringLiteral("1,50"));
    QCOMPARE(qobject_cast<QLabel *>(qobject_cast<frmNotes *>(feuille())->controle(C::Coefficients, 3))->text(),
             QStringLiteral("1,50"));
    QCOMPARE(Feuille()->focus(), (FeuilleNotes::Position{C::Dates, 0}));

    // "abc" cannot be typed; a comma alone is refused and the dialog stays, its box emptied.
    dansLeModal([this](QDialog *d) {
        auto *boite = enfant<QLineEdit>(d, "txtCoefficients");
        boite->setFocus();
        boite->selectAll();
        // Letters are refused and the comma is kept. OK on "," shows the message, empties the box
        // and leaves the dialog open.
        QTest::keyClicks(boite, "abc,");
        QCOMPARE(boite->text(), QStringLiteral(","));
        QTest::mouseClick(enfant<QPushButton>(d, "cmdOk"), Qt::LeftButton);
        QVERIFY(d->isVisible());
        QCOMPARE(boite->text(), QString());
        QCOMPARE(m_script.textes(), QStringList{"Vous avez tapé «,», ce n'est pas un coefficient valide."});
        QTest::mouseClick(enfant<QPushButton>(d, "cmdAnnuler"), Qt::LeftButton);
        QVERIFY(!d->isVisible());
    });
    QTest::mouseClick(qobject_cast<frmNotes *>(feuille())->controle(C::Coefficients, 3), Qt::LeftButton);
    QVERIFY(m_vu);
    // After Annuler the heading keeps the 1,50 from before.
    QCOMPARE(Feuille()->texte(C::Coefficients, 3), QStringLiteral("1,50"));
}

void TestDialoguesFeuille::flechesParLeMenuDesDevoirs()
{
    dansLeModal([](QDialog *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Coefficient du cinquième devoir"));
        // Opened from the assignments menu, both arrows show. From assignment 6, four clicks reach
        // the tenth; the fifth lands on the disabled arrow and changes nothing.
        auto *suivant = enfant<QWidget>(d, "pctCoefficientSuivPrec1");
        QVERIFY(suivant->isVisible());
        QVERIFY(enfant<QWidget>(d, "pctCoefficientSuivPrec0")->isVisible());
        photo(d, "coefficient_fleches");
        QTest::mouseClick(suivant, Qt::LeftButton);
        QCOMPARE(d->windowTitle(), QStringLiteral("Coefficient du sixième devoir"));
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(suivant, Qt::LeftButton);
        QCOMPARE(d->windowTitle(), QStringLiteral("Coefficient du dixième devoir"));
        QVERIFY(!suivant->isEnabled());
        QTest::mouseClick(enfant<QPushButton>(d, "cmdAnnuler"), Qt::LeftButton);
    });
    action("mnuNumerodevoir5")->trigger();
    QVERIFY(m_vu);
    // Annuler leaves assignment 10 as the one being edited, with its heading back to the caption
    // "Coef.10".
    QCOMPARE(Feuille()->notes().DevoirCoefficientEdite, 10);
    QCOMPARE(Feuille()->texte(C::Coefficients, 10), QStringLiteral("Coef.10"));
}

// Needs a full QApplication for the windows and dialogs.
QTEST_MAIN(TestDialoguesFeuille)
#include "tst_dialoguesfeuille.moc"

/*
 * Tests the contact entry dialog's rules for typed and pasted text and for its combo boxes. Each
 * test starts from an empty book kept in a temporary program folder, with scripted dialogs that
 * record every message instead of showing it. A test opens the dialog through ouvre, drives it
 * with keys, pastes, menu actions or the wheel, then checks both the text kept and the messages
 * recorded. init must run before ouvre; cleanup deletes the dialog and removes the script.
 */
#include "addressbook/carnet.h"
#include "addressbook/ui/frmcapture.h"
#include "classe/modquabrelis3.h"
#include "common/cp1252.h"
#include "platform/dialoguesscriptes.h"
#include "../support/saisie.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

using namespace modAgenda;

namespace {
// Title the refused-character messages must carry.
const QString TitreCarnet = QStringLiteral("Quabrelis - Carnet d'adresses");
} // namespace

// The entry dialog's text rule and combo boxes; the address-book window has its own tests.
class TestFrmCapture : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void caracteresQueLeFichierNeGardePas();
    void collerParLeMenu();
    void moletteSansFocus();

private:
    frmCapture *ouvre();
    QTemporaryDir m_dossier;
    DialoguesScriptes m_script;
    // QPointer turns null if the dialog is destroyed elsewhere, so cleanup's delete then does
    // nothing.
    QPointer<frmCapture> m_capture;
};

void TestFrmCapture::init()
{
    QVERIFY(m_dossier.isValid());
    // The folder is set before the book is reset, so saving and loading touch only the temporary
    // directory.
    modQuabrelis3::FixeDossierProgramme(m_dossier.path());
    ReinitialiseCarnet();
    m_script.efface();
    // From here on, messages land in m_script's appels() and textes() instead of appearing on
    // screen.
    Plateforme::installeDialogues(&m_script);
}

void TestFrmCapture::cleanup()
{
    delete m_capture;
    Plateforme::installeDialogues(nullptr);
}

frmCapture *TestFrmCapture::ouvre()
{
    m_capture = new frmCapture;
    m_capture->show();
    QApplication::setActiveWindow(m_capture);
    // QTRY_VERIFY returns bare on failure, which a function returning a pointer cannot do, hence
    // the void lambda.
    [this] { QTRY_VERIFY(m_capture->isActiveWindow()); }();
    return m_capture;
}

// Pasted names keep every character the book's file can hold, the others are named once, and the
// book saved and read again holds exactly what the dialog showed.
void TestFrmCapture::caracteresQueLeFichierNeGardePas()
{
    frmCapture *capture = ouvre();
    auto *nom = qobject_cast<QLineEdit *>(capture->txtContact(0));
    tape(nom, QStringLiteral("Ł"));
    QCOMPARE(nom->text(), QString()); // refused at the keyboard, without a word
    QCOMPARE(m_script.appels().size(), 0);
    colle(nom, QStringLiteral("MŁOŚ"));
    // Ł and Ś are dropped, leaving "MO", and one message lists both, separated by a space.
    QCOMPARE(nom->text(), QStringLiteral("MO"));
    QCOMPARE(m_script.textes(), QStringList{Cp1252::messageCaracteresLaisses(QStringLiteral("Ł Ś"))});
    QCOMPARE(m_script.appels().constLast().titre, TitreCarnet);

    colle(capture->txtContact(1), QStringLiteral("Łukasz Nguyễn ☺"));
    QCOMPARE(m_script.textes().constLast(), Cp1252::messageCaracteresLaisses(QStringLiteral("Ł ễ ☺")));
    colle(capture->txtContact(8), QStringLiteral("Jean\tpaul\nline2\u0001")); // one-line: blanks
    // Tab and newline become spaces and the control character is simply dropped.
    QCOMPARE(capture->texte(8), QStringLiteral("Jean paul line2"));
    colle(capture->txtContact(16), QStringLiteral("Şahin\r\nNguyễn\tok")); // the notes keep their lines
    QCOMPARE(capture->texte(16), QStringLiteral("ahin\r\nNguyn ok"));
    QComboBox *ville = capture->cmbVille(0);
    colle(ville, QStringLiteral("Łódź"));
    QCOMPARE(ville->currentText(), QStringLiteral("ód"));
    // Four messages from five pastes: the one-line paste into box 8 held only blanks and controls,
    // which raise none.
    QCOMPARE(m_script.nombre(DialoguesScriptes::Genre::Message), 4);
    QTest::keyClick(capture->txtContact(16), Qt::Key_Tab); // leaves the notes

    const EntreeCorrespondant vue = capture->entree();
    // The first name comes back reformatted: capital first letter, the rest lowercase, the
    // trailing blank gone.
    QCOMPARE(vue[Prenom], QStringLiteral("Ukasz nguyn"));
    QTest::mouseClick(capture->cmdCaptureOK(), Qt::LeftButton);
    QVERIFY(CreeDossierCorrespondants());
    QVERIFY(EnregistreCorrespondants());
    ReinitialiseCarnet();
    QVERIFY(ChargeCorrespondants());
    // The record is found under the first letter of the kept name "MO", at its first slot.
    const FicheCorrespondant &relue = Correspondants[Enregistrement(LettreDuNom(QStringLiteral("MO")), 0)];
    for (int c = 0; c < ChampsSaisis; ++c)
        QCOMPARE(relue[size_t(c)].enTexte(), vue[size_t(c)]);
}

// The box's menu "Coller" goes under the same rule as Ctrl+V.
void TestFrmCapture::collerParLeMenu()
{
    frmCapture *capture = ouvre();
    auto *adresse = qobject_cast<QLineEdit *>(capture->txtContact(2));
    adresse->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("3 ulica Łąkowa"));
    QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(5, 5), adresse->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(adresse, &clic);
    QMenu *menu = nullptr;
    // The popup appears only after the event loop runs, so the check retries until it is active.
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QAction *coller = nullptr;
    // Matching Qt's own translated label, minus the shortcut after the tab, finds Paste whatever
    // the language.
    for (QAction *a : menu->actions())
        if (a->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste"))
            coller = a;
    QVERIFY(coller);
    coller->trigger();
    // Closed so the popup does not stay active into the next test.
    menu->close();
    QCOMPARE(adresse->text(), QStringLiteral("3 ulica kowa"));
    QCOMPARE(m_script.textes(), QStringList{Cp1252::messageCaracteresLaisses(QStringLiteral("Ł ą"))});
}

// Passing over a combo box with the wheel changes nothing; with the focus the wheel chooses.
void TestFrmCapture::moletteSansFocus()
{
    frmCapture *capture = ouvre();
    QComboBox *titre = capture->Combo1();
    titre->setCurrentIndex(3);
    capture->txtContact(0)->setFocus();
    const QString avant = titre->currentText();
    // The focus is on the name box, so this wheel step must leave the combo as it was.
    molette(titre, -1);
    QCOMPARE(titre->currentText(), avant);
    titre->setFocus();
    molette(titre, -1);
    // With the focus, one step down moves from item 3 to item 4.
    QCOMPARE(titre->currentIndex(), 4);
}

QTEST_MAIN(TestFrmCapture)
#include "tst_frmcapture.moc"

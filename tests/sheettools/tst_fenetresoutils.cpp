/*
 * Opens the note sheet window frmNotes over a new class and drives its three tools the way a user
 * would, with real key presses, mouse clicks and menu actions. The tools are the modal
 * series-moving dialog, the appreciations window and the mark-conversion window. Each test checks
 * what the windows show against the sheet's stored texts, the grid and the global values. Message
 * boxes and file dialogs go to the ClasseEnTest recorders, through boites.repond and
 * boites.appels. Windows left open are removed in cleanup, which runs before the class is
 * released.
 */
#include "../support/classeentest.h"
#include "platform/ui/affichage.h"
#include "sheet/ui/frmnotes.h"
#include "shell/ui/mdifrmquabrelis3.h"
#include "sheettools/ui/frmappreciationsnotations.h"
#include "sheettools/ui/frmconvertir.h"
#include "sheettools/ui/frmdeplacernotes.h"

#include "common/cp1252.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace modQuabrelis3;
using C = FeuilleNotes::Controle;

// The three sheet tools as the teacher meets them: opened from the menus, driven with the keyboard
// and the mouse.
class TestFenetresOutils : public QObject
{
    Q_OBJECT
private slots:
    // The application display is prepared once for the whole run, before any window is made.
    void initTestCase() { Affichage::prepareApplication(); }
    void init();
    void cleanup();
    void deplacerDepuisLeMenu();
    void appreciationsDepuisLeMenu();
    void appreciationsLongueurEtClasse();
    void appreciationsFermeesAvecLaClasse();
    void appreciationsCollees();
    void appreciationsToucheSuppr();
    void appreciationsLisibles();
    void convertirDepuisLaFenetrePrincipale();
    void convertirAuClavier();

private:
    FeuilleNotes &f() { return m_c->feuille(); }
    // The sheet's controls are looked up by kind and index. A control that is not a QLineEdit
    // gives null.
    QLineEdit *boite(C c, int i) { return qobject_cast<QLineEdit *>(m_fenetre->controle(c, i)); }
    QAction *action(const char *nom) { return m_fenetre->findChild<QAction *>(QString::fromLatin1(nom)); }
    // The Base colour of the palette is how a box's background, and so its highlight, is read.
    QColor fond(QWidget *w) { return w->palette().color(QPalette::Base); }
    void classe();

    std::unique_ptr<ClasseEnTest> m_c;
    std::unique_ptr<frmNotes> m_fenetre;
};

void TestFenetresOutils::init()
{
    m_c = std::make_unique<ClasseEnTest>();
    QVERIFY(CommandeNouvelleClasse());
    m_fenetre = std::make_unique<frmNotes>(f());
    m_fenetre->resize(900, 600);
    m_fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fenetre.get()));
}

void TestFenetresOutils::cleanup()
{
    // A conversion window can outlive the test that opened it, so it is deleted first. The sheet
    // window is then released before the class it shows.
    if (frmConvertir *c = frmConvertir::ouverte())
        delete c;
    m_fenetre.reset();
    m_c.reset();
}

void TestFenetresOutils::classe()
{
    const char *const noms[3][2] = {{"DUPONT", "Élodie"}, {"MARTIN", "Luc"}, {"ZOLA", "Émile"}};
    for (int p = 0; p < 3; ++p) {
        f().fixeTexte(C::NomEleve, p, QString::fromUtf8(noms[p][0]));
        f().fixeTexte(C::PrenomEleve, p, QString::fromUtf8(noms[p][1]));
    }
    // The queued answer gives column 3 a maximum of 10. Pupil 0 gets 8 and pupil 1 is absent.
    m_c->boites.repond(QStringLiteral("10"));
    m_c->tape(C::Notes, FeuilleNotes::indexNote(3, 0), QStringLiteral("8"));
    m_c->tape(C::Notes, FeuilleNotes::indexNote(3, 1), QStringLiteral("Abst(e)"));
    f().fixeTexte(C::Dates, 2, QStringLiteral("DS"));
    m_c->boites.efface();
}

void TestFenetresOutils::deplacerDepuisLeMenu()
{
    classe();
    const QColor blanc = fond(boite(C::Notes, 0));
    bool vu = false;
    // The dialog is modal, so trigger() blocks inside its event loop, and these checks run from a
    // zero-delay timer within that loop. A failing QVERIFY here only returns from the lambda. vu
    // is set just after the dialog is found, so the outer QVERIFY(vu) catches a dialog that never
    // appeared.
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<frmDeplacerNotes *>(QApplication::activeModalWidget());
        QVERIFY(d);
        vu = true;
        QCOMPARE(d->windowTitle(), QStringLiteral("Quabrelis - Déplacer une série de notes"));
        QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
        // Ten series are listed and none is chosen at first.
        QCOMPARE(d->combo1()->count(), 10);
        QCOMPARE(d->combo1()->currentIndex(), -1);
        QVERIFY(!d->cmdDeplacer(0)->isEnabled());
        // Each position as high as its text asks, where the next one leaves room.
        QVERIFY(d->optDeplacerNotes(9)->height() >= d->optDeplacerNotes(9)->sizeHint().height());
        for (int g = 0; g < 9; ++g) {
            QRadioButton *o = d->optDeplacerNotes(g);
            QVERIFY(o->height() >= qMin(o->sizeHint().height(), d->optDeplacerNotes(g + 1)->y() - o->y()));
        }
        // The third series, with the keyboard.
        d->combo1()->setFocus();
        // From index -1, three Down presses land on index 2.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(d->combo1(), Qt::Key_Down);
        QCOMPARE(d->combo1()->currentText(), QStringLiteral("3 ième série de notes"));
        const QColor surligne = QApplication::palette().color(QPalette::Highlight);
        // Boxes 100 to 149 are the fifty pupils of column 3 and are highlighted. Box 150 is the
        // first pupil of column 4, which stays unhighlighted.
        QCOMPARE(fond(boite(C::Notes, 100)), surligne);
        QCOMPARE(fond(boite(C::Notes, 149)), surligne);
        QCOMPARE(fond(boite(C::Notes, 150)), blanc);
        for (int g = 0; g < 10; ++g)
            QCOMPARE(d->optDeplacerNotes(g)->isEnabled(), g != 2);
        // The click lands near the top-left corner so that it hits the radio button.
        QTest::mouseClick(d->optDeplacerNotes(4), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(d->cmdDeplacer(0)->isEnabled());
        QTest::mouseClick(d->cmdDeplacer(0), Qt::LeftButton);
        // After the move, the source series is empty, so the move button is off and position 4 is
        // no longer free.
        QVERIFY(!d->cmdDeplacer(0)->isEnabled());
        QVERIFY(!d->optDeplacerNotes(4)->isEnabled());
        QVERIFY(d->isVisible());
        // The emptied column keeps its highlight until "Fermer".
        QCOMPARE(fond(boite(C::Notes, 100)), surligne);
        // The second button closes the dialog, and trigger() then returns.
        QTest::mouseClick(d->cmdDeplacer(1), Qt::LeftButton);
        QVERIFY(!d->isVisible());
    });
    action("mnuDeplacerSerieDeNotes")->trigger();
    QVERIFY(vu);
    // Box 200 is pupil 0 of column 5.
    QCOMPARE(boite(C::Notes, 200)->text(), QStringLiteral("8,00  "));
    QCOMPARE(boite(C::Notes, 201)->text(), QStringLiteral("Abst(e)"));
    QCOMPARE(boite(C::Notes, 100)->text(), QString());
    QCOMPARE(boite(C::Dates, 4)->text(), QStringLiteral("DS"));
    QCOMPARE(boite(C::Dates, 2)->text(), QStringLiteral("Dev.3"));
    QCOMPARE(qobject_cast<QLabel *>(m_fenetre->controle(C::Coefficients, 5))->text(), QStringLiteral("0,50"));
    // The highlight is removed only once the dialog has closed.
    QCOMPARE(fond(boite(C::Notes, 100)), blanc);
    QCOMPARE(NoteMaximaleDevoir[4], 10.0f);
}

void TestFenetresOutils::appreciationsDepuisLeMenu()
{
    classe();
    action("mnuAppreciations")->trigger();
    frmAppreciationsNotations *a = frmAppreciationsNotations::ouverte();
    QVERIFY(a);
    QVERIFY(QTest::qWaitForWindowExposed(a));
    // Opening the window puts the sheet's focus on the first mark box.
    QCOMPARE(f().focus(), (FeuilleNotes::Position{C::Notes, 0}));
    QCOMPARE(a->windowTitle(), QStringLiteral("Quabrelis - Appréciations              DUPONT Élodie"));
    QVERIFY(a->frmeAppreciationEleve()->title().startsWith(QStringLiteral("Vous pouvez noter ci-dessous l'appréciation ")));
    // Label 2 shows column 3 as the mark over its maximum: 8 out of 10.
    QCOMPARE(a->lblNotesAppreciations(2)->text(), QStringLiteral("8,00   / 10"));
    QCOMPARE(a->cmbListAppreciation()->count(), 3);
    // The list holds the three pupils, and the first pupil is selected.
    QCOMPARE(a->cmbListAppreciation()->currentText(), QStringLiteral("DUPONT  Élodie"));
    QVERIFY(a->txtNotationAppreciation(0)->isVisible());
    QVERIFY(!a->txtNotationAppreciation(1)->isVisible());
    // The menu again brings the same window forward.
    action("mnuAppreciations")->trigger();
    QCOMPARE(frmAppreciationsNotations::ouverte(), a);

    // cmdCirculation(0) goes to the next pupil and cmdCirculation(1) to the previous one.
    QTest::mouseClick(a->cmdCirculation(0), Qt::LeftButton);
    QCOMPARE(a->cmbListAppreciation()->currentText(), QStringLiteral("MARTIN  Luc"));
    QCOMPARE(a->lblNotesAppreciations(2)->text(), QStringLiteral("Abst(e) / 10"));
    a->txtNotationAppreciation(0)->setFocus();
    FeuilleModifiee = false;
    QTest::keyClicks(a->txtNotationAppreciation(0), "Travail serieux.");
    // Each typed character reaches the sheet box and grid row 2 straight away, with no separate
    // save step.
    QCOMPARE(boite(C::Appreciations, 1)->text(), QStringLiteral("Travail serieux."));
    QCOMPARE(f().grille().texte(2, 16), QStringLiteral("Travail serieux."));
    QVERIFY(FeuilleModifiee);
    // Enter adds no second line.
    QTest::keyClick(a->txtNotationAppreciation(0), Qt::Key_Return);
    QCOMPARE(a->txtNotationAppreciation(0)->toPlainText(), QStringLiteral("Travail serieux."));

    // Going back shows the first pupil, whose appreciation is still empty.
    QTest::mouseClick(a->cmdCirculation(1), Qt::LeftButton);
    QCOMPARE(a->windowTitle(), QStringLiteral("Quabrelis - Appréciations              DUPONT Élodie"));
    QCOMPARE(a->txtNotationAppreciation(0)->toPlainText(), QString());
    QTest::mouseClick(a->findChild<QPushButton *>("cmdAppreciationsQuitter"), Qt::LeftButton);
    // QTRY_VERIFY keeps processing events until ouverte() returns null.
    QTRY_VERIFY(!frmAppreciationsNotations::ouverte());
    QCOMPARE(boite(C::Appreciations, 1)->text(), QStringLiteral("Travail serieux."));
    QCOMPARE(boite(C::Appreciations, 0)->text(), QString());
}

void TestFenetresOutils::appreciationsLongueurEtClasse()
{
    classe();
    frmAppreciationsNotations *a = frmAppreciationsNotations::montre(f(), m_fenetre.get());
    QVERIFY(QTest::qWaitForWindowExposed(a));
    const int bas = a->height();
    // The starting height is given through Affichage::pixels, and the class lines added later must
    // grow it.
    QCOMPARE(bas, Affichage::pixels(4300 - 475));
    QPlainTextEdit *b = a->txtNotationAppreciation(0);
    b->setFocus();
    // 150 characters fill the pupil box.
    QTest::keyClicks(b, QString(150, u'x'));
    m_c->boites.efface();
    QTest::keyClick(b, Qt::Key_A);
    QTest::keyClick(b, Qt::Key_Backspace);
    QCOMPARE(b->toPlainText().size(), 150);
    // At 150 characters the box refuses both the letter and the Backspace, and each refusal is one
    // recorded call.
    QCOMPARE(m_c->boites.appels().size(), 2); // two beeps
    // With the cursor at the end, Delete removes nothing. After Home it removes the first
    // character, bringing the text to 149.
    QTest::keyClick(b, Qt::Key_Delete); // Delete is no typed character
    QTest::keyClick(b, Qt::Key_Home);
    QTest::keyClick(b, Qt::Key_Delete);
    QCOMPARE(b->toPlainText().size(), 149);
    QCOMPARE(f().texte(C::Appreciations, 0).size(), 149);

    // Appreciations 50 to 53 are the four class lines.
    f().fixeTexte(C::Appreciations, 50, QStringLiteral("Classe agréable."));
    QTest::mouseClick(a->findChild<QPushButton *>("cmdAppreciationClasse"), Qt::LeftButton);
    QVERIFY(a->height() > bas);
    QCOMPARE(a->txtAppreciationClasse(0)->text(), QStringLiteral("Classe agréable."));
    QLineEdit *l2 = a->txtAppreciationClasse(1);
    l2->setFocus();
    QTest::keyClicks(l2, QString(123, u'y'));
    // At 123 characters the space is still kept, and focus moves on to the next line.
    QTest::keyClick(l2, Qt::Key_Space);
    QVERIFY(a->txtAppreciationClasse(2)->hasFocus());
    QCOMPARE(f().texte(C::Appreciations, 51), QString(123, u'y') + u' ');
    QTest::keyClicks(a->txtAppreciationClasse(2), "Fin");
    // Return also moves focus to the next line and keeps the typed text.
    QTest::keyClick(a->txtAppreciationClasse(2), Qt::Key_Return);
    QVERIFY(a->txtAppreciationClasse(3)->hasFocus());
    QCOMPARE(f().texte(C::Appreciations, 52), QStringLiteral("Fin"));
    // Command1 folds the class lines away and brings the window back to its starting height.
    QTest::mouseClick(a->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    QCOMPARE(a->height(), bas);
    a->close();
}

// Delete as the X server sends it, with the DEL character for its text: it types nothing, so it is
// never refused at a length limit, in the pupil's box as in the four class lines.
void TestFenetresOutils::appreciationsToucheSuppr()
{
    classe();
    frmAppreciationsNotations *a = frmAppreciationsNotations::montre(f(), m_fenetre.get());
    QVERIFY(QTest::qWaitForWindowExposed(a));
    // The DEL character is sent as the key's text along with Key_Delete.
    auto suppr = [](QWidget *w) { QTest::sendKeyEvent(QTest::Click, w, Qt::Key_Delete, QString(QChar(0x7F)), Qt::NoModifier); };
    QPlainTextEdit *b = a->txtNotationAppreciation(0);
    b->setFocus();
    QTest::keyClicks(b, QString(150, u'x'));
    QTest::keyClick(b, Qt::Key_Home);
    m_c->boites.efface();
    suppr(b);
    QCOMPARE(b->toPlainText().size(), 149);
    QCOMPARE(f().texte(C::Appreciations, 0).size(), 149);
    QVERIFY(m_c->boites.appels().isEmpty()); // no beep

    QTest::mouseClick(a->findChild<QPushButton *>("cmdAppreciationClasse"), Qt::LeftButton);
    const int longueurs[4] = {20, 123, 60, 131};
    for (int i = 0; i < 4; ++i) {
        QLineEdit *l = a->txtAppreciationClasse(i);
        l->setFocus();
        QTest::keyClicks(l, QString(longueurs[i], u'y'));
        if (i == 1) // a letter past the wrap length fixes the line at its length
            QTest::keyClick(l, Qt::Key_Z);
        QCOMPARE(l->text().size(), longueurs[i]);
        QTest::keyClick(l, Qt::Key_Home);
        m_c->boites.efface();
        suppr(l);
        // Exactly one character is removed, both in the box and in the sheet, and no refusal is
        // recorded.
        QCOMPARE(l->text().size(), longueurs[i] - 1);
        QCOMPARE(f().texte(C::Appreciations, 50 + i).size(), longueurs[i] - 1);
        QVERIFY(m_c->boites.appels().isEmpty());
    }
    a->close();
}

// The marks line reads mark by mark, and the boxes keep their one line in view.
void TestFenetresOutils::appreciationsLisibles()
{
    classe();
    m_c->boites.repond(QStringLiteral("20"));
    // Marks go to columns 1 to 5 for pupil 0. The empty entry is skipped, so column 3 keeps the 8
    // typed in classe().
    const char *const notes[5] = {"10", "9,5", "", "Abst(e)", "15,25"};
    for (int k = 1; k <= 5; ++k)
        if (*notes[k - 1])
            m_c->tape(C::Notes, FeuilleNotes::indexNote(k, 0), QString::fromLatin1(notes[k - 1]));
    f().fixeTexte(C::Appreciations, 0, QStringLiteral("Bon trimestre, des efforts constants."));
    // Showing term 2 and then term 1 again redraws the sheet before the window opens.
    TrimestreCourant = 2;
    f().AfficheTrimestreCourant();
    TrimestreCourant = 1;
    f().AfficheTrimestreCourant();
    frmAppreciationsNotations *a = frmAppreciationsNotations::montre(f(), m_fenetre.get());
    QVERIFY(QTest::qWaitForWindowExposed(a));
    // Label 0 is column 1: 10 out of 20, written with two decimals.
    QCOMPARE(a->lblNotesAppreciations(0)->text(), QStringLiteral("10,00 / 20"));
    for (int j = 0; j < 10; ++j) {
        QLabel *l = a->lblNotesAppreciations(j);
        if (!l->text().isEmpty())
            QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(l->text()) + 4 <= l->contentsRect().width(), qPrintable(l->text()));
    }
    // The box being typed into, and a read-only box of an earlier term.
    QPlainTextEdit *b = a->txtNotationAppreciation(0);
    b->setFocus();
    QTest::keyClick(b, Qt::Key_End);
    QTest::keyClicks(b, " Bravo");
    // A scroll value of 0 means the single line is still in view after typing at the end.
    QCOMPARE(b->verticalScrollBar()->value(), 0);
    a->close();
    QTRY_VERIFY(!frmAppreciationsNotations::ouverte());
    // In term 2 the pupil box is read-only and shows the term-1 text typed above.
    TrimestreCourant = 2;
    f().AfficheTrimestreCourant();
    a = frmAppreciationsNotations::montre(f(), m_fenetre.get());
    QVERIFY(QTest::qWaitForWindowExposed(a));
    b = a->txtNotationAppreciation(0);
    QVERIFY(b->isReadOnly());
    QCOMPARE(b->toPlainText(), QStringLiteral("Bon trimestre, des efforts constants. Bravo"));
    b->setFocus();
    QTest::keyClick(b, Qt::Key_End);
    QTest::keyClick(b, Qt::Key_Space);
    QCOMPARE(b->verticalScrollBar()->value(), 0);
    a->close();
}

void TestFenetresOutils::appreciationsFermeesAvecLaClasse()
{
    classe();
    // QPointer becomes null once the window is destroyed, so the wait below can tell when it is
    // gone.
    QPointer<frmAppreciationsNotations> a = frmAppreciationsNotations::montre(f(), m_fenetre.get());
    QVERIFY(QTest::qWaitForWindowExposed(a));
    // No change is pending, so closing the class opens no save question.
    FeuilleModifiee = false;
    // The sheet window is released first, leaving the appreciations window open when the class
    // closes.
    m_fenetre.reset();
    QVERIFY(FermerClasse());
    QTRY_VERIFY(!a);
}

void TestFenetresOutils::convertirDepuisLaFenetrePrincipale()
{
    auto principale = std::make_unique<mdifrmQuabrelis3>();
    principale->show();
    QVERIFY(QTest::qWaitForWindowExposed(principale.get()));
    // The main window's own menu item opens the conversion window.
    QAction *convertir = principale->findChild<QAction *>("mnumdiConvertir");
    QVERIFY(convertir);
    convertir->trigger();
    frmConvertir *c = frmConvertir::ouverte();
    QVERIFY(c);
    QVERIFY(QTest::qWaitForWindowExposed(c));
    QCOMPARE(c->windowTitle(), QStringLiteral("Quabrelis- Convertions de notes"));
    delete c;
    principale.reset();
    // The fixture's window recorder is installed again once the main window is gone, before the
    // sheet's menu is used.
    installeFenetres(&m_c->fenetres);
    // The sheet's own item opens it too.
    action("mnuConvertir")->trigger();
    QVERIFY(frmConvertir::ouverte());
}

void TestFenetresOutils::convertirAuClavier()
{
    // The conversion window is shown with no parent window.
    frmConvertir *c = frmConvertir::montre(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(c));
    QTableWidget *g = c->MSFlexGrid1();
    QCOMPARE(g->rowCount(), 2);
    // The grid has 81 columns: a header column and 80 marks.
    QCOMPARE(g->columnCount(), 81);
    QVERIFY(!c->cmdConvertir()->isEnabled());
    QLineEdit *s = c->txtVousAvezNoterSur(), *t = c->txtNotesAConvertir();
    s->setFocus();
    // A typed period comes out as a comma.
    QTest::keyClicks(s, "0.5");
    QCOMPARE(s->text(), QStringLiteral("0,5"));
    QTest::keyClick(s, Qt::Key_Down);
    QVERIFY(t->hasFocus());
    QTest::keyClicks(t, "1x0"); // the letter is refused
    QCOMPARE(t->text(), QStringLiteral("10"));
    // S is 0,5, which is below 1, so conversion stays off.
    QVERIFY(!c->cmdConvertir()->isEnabled());
    QTest::keyClick(t, Qt::Key_Up);
    QVERIFY(s->hasFocus());
    s->clear();
    QTest::keyClicks(s, "20");
    QVERIFY(c->cmdConvertir()->isEnabled());
    QTest::mouseClick(c->cmdConvertir(), Qt::LeftButton);
    // 20 converted to 10 gives 80 marks plus the header, which is 81 columns again.
    QCOMPARE(g->columnCount(), 81);
    QCOMPARE(g->item(0, 0)->text(), QStringLiteral("Note obtenue"));
    QCOMPARE(g->item(1, 0)->text(), QStringLiteral("Note sur 10"));
    QCOMPARE(g->item(0, 1)->text(), QStringLiteral("0,25"));
    QCOMPARE(g->item(1, 1)->text(), QStringLiteral("0,12"));
    // Column 50 holds the 50th mark: 50 × 0,25 = 12,5, which converts to 6,25.
    QCOMPARE(g->item(0, 50)->text(), QStringLiteral("12,5"));
    QCOMPARE(g->item(1, 50)->text(), QStringLiteral("6,25"));
    QCOMPARE(g->item(1, 80)->text(), QStringLiteral("10"));

    // Enter converts without leaving the box: the limit is checked all the same.
    m_c->boites.efface();
    s->setFocus();
    s->clear();
    QTest::keyClicks(s, "1001");
    QTest::keyClick(s, Qt::Key_Return);
    QCOMPARE(m_c->boites.textes(), QStringList{QStringLiteral("Vous avez taper un trop grand nombre")});
    // The refused box is emptied, the grid keeps its last table and the button goes off.
    QCOMPARE(s->text(), QString());
    QCOMPARE(g->columnCount(), 81);
    QVERIFY(!c->cmdConvertir()->isEnabled());

    s->setText(QStringLiteral("12,3"));
    t->setFocus();
    t->clear();
    QTest::keyClicks(t, "2000");
    m_c->boites.efface();
    // Enter on the keypad runs the same check on the T box.
    QTest::keyClick(t, Qt::Key_Enter);
    QCOMPARE(m_c->boites.appels().size(), 1);
    QCOMPARE(m_c->boites.appels().at(0).titre, QStringLiteral("Quabrelis- Convertir une note"));
    QCOMPARE(t->text(), QString());
    QCOMPARE(g->columnCount(), 81);

    // Leaving a box over the limit for the other.
    QTest::keyClicks(t, "1500");
    m_c->boites.efface();
    // Moving focus to S by Tab checks the T box that is being left.
    s->setFocus(Qt::TabFocusReason);
    QCOMPARE(m_c->boites.appels().size(), 1);
    QCOMPARE(t->text(), QString());
    // Focus comes back to the refused box, and QTRY_VERIFY waits for that to happen.
    QTRY_VERIFY(t->hasFocus());

    QTest::keyClicks(t, "20");
    QTest::keyClick(t, Qt::Key_Return);
    // 12,3 converted to 20 gives 49 marks plus the header, which is 50 columns.
    QCOMPARE(g->columnCount(), 50);
    QCOMPARE(g->item(0, 49)->text(), QStringLiteral("12,25"));

    QAction *fermer = c->findChild<QAction *>("mnuConvertirFermer");
    QVERIFY(fermer);
    fermer->trigger();
    QTRY_VERIFY(!frmConvertir::ouverte());
}


// A pasted appreciation keeps its words apart and what the file can hold; the rest is named.
void TestFenetresOutils::appreciationsCollees()
{
    classe();
    frmAppreciationsNotations *a = frmAppreciationsNotations::montre(f(), m_fenetre.get());
    QVERIFY(QTest::qWaitForWindowExposed(a));
    QPlainTextEdit *b = a->txtNotationAppreciation(0);
    b->setFocus();
    // A key event carrying a character the file cannot hold leaves the box empty.
    QKeyEvent refuse(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("中"));
    QApplication::sendEvent(b, &refuse);
    QCOMPARE(b->toPlainText(), QString());
    QApplication::clipboard()->setText(QStringLiteral("ajout ł 😀 中\nligne2\tfin"));
    QTest::keySequence(b, QKeySequence::Paste);
    // ł, 😀 and 中 are dropped, and the newline and tab become spaces. That leaves four spaces after
    // "ajout", one for each space or newline in the pasted text.
    QCOMPARE(b->toPlainText(), QStringLiteral("ajout    ligne2 fin"));
    QCOMPARE(f().texte(C::Appreciations, 0), QStringLiteral("ajout    ligne2 fin"));
    // A single message names the dropped characters, separated by spaces.
    QCOMPARE(m_c->boites.textes(), QStringList{Cp1252::messageCaracteresLaisses(QStringLiteral("ł 😀 中"))});

    QTest::mouseClick(a->findChild<QPushButton *>("cmdAppreciationClasse"), Qt::LeftButton);
    QLineEdit *l = a->txtAppreciationClasse(0);
    l->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("Łódź\tok"));
    QTest::keySequence(l, QKeySequence::Paste);
    // In a class line, Ł and ź are dropped and the tab becomes a space.
    QCOMPARE(l->text(), QStringLiteral("ód ok"));
    QCOMPARE(f().texte(C::Appreciations, 50), QStringLiteral("ód ok"));
    QCOMPARE(m_c->boites.textes().constLast(), Cp1252::messageCaracteresLaisses(QStringLiteral("Ł ź")));
    a->close();
}

QTEST_MAIN(TestFenetresOutils)
#include "tst_fenetresoutils.moc"

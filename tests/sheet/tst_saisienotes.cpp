#include "../support/classeentest.h"
#include "../support/classetype.h"
#include "dialogs/ui/frmelevepasnote.h"
#include "sheet/calculsnotes.h"
#include "sheet/ui/frmnotes.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

using namespace modQuabrelis3;
using C = FeuilleNotes::Controle;

namespace {

// The real not-graded prompt, counted; every other box stays scripted.
class DialoguesAvecInvite : public DialoguesScriptes
{
public:
    int invites = 0;
    std::optional<QString> elevePasNote() override
    {
        ++invites;
        return frmElevePasNote::demande(QApplication::activeWindow());
    }
};

// Plays the teacher's part in each not-graded prompt that comes up, in order. A prompt with no
// part left is counted and closed, so that a prompt coming back never hangs the test.
class PiloteInvite : public QObject
{
public:
    using Geste = std::function<void(frmElevePasNote &)>;
    explicit PiloteInvite(QList<Geste> gestes)
        : m_gestes(std::move(gestes))
    {
        connect(&m_minuteur, &QTimer::timeout, this, &PiloteInvite::regarde);
        m_minuteur.start(5);
    }
    int vues = 0;
    int enTrop = 0;

private:
    void regarde()
    {
        auto *f = qobject_cast<frmElevePasNote *>(QApplication::activeModalWidget());
        if (!f || f == m_derniere)
            return;
        m_derniere = f;
        ++vues;
        if (m_gestes.isEmpty()) {
            ++enTrop;
            f->reject();
            return;
        }
        m_gestes.takeFirst()(*f);
    }
    QTimer m_minuteur;
    QList<Geste> m_gestes;
    QPointer<frmElevePasNote> m_derniere;
};

} // namespace

// Marks typed with the keyboard into a real sheet window.
class TestSaisieNotes : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void notesAuClavier();
    void lettreEtNonNote();
    void flechesEtBonus();
    void clicSansSaisie_data();
    void clicSansSaisie();
    void choixDeLInviteEnregistre();
    void inviteFermeeAuClavier_data();
    void inviteFermeeAuClavier();
    void tabulationVersUneLettre_data();
    void tabulationVersUneLettre();

private:
    QLineEdit *boite(C c, int i) { return qobject_cast<QLineEdit *>(m_fenetre->controle(c, i)); }
    QString libelle(C c, int i) { return qobject_cast<QLabel *>(m_fenetre->controle(c, i))->text(); }
    std::unique_ptr<ClasseEnTest> m_c;
    std::unique_ptr<frmNotes> m_fenetre;
};

void TestSaisieNotes::init()
{
    m_c = std::make_unique<ClasseEnTest>();
    QVERIFY(CommandeNouvelleClasse());
    m_fenetre = std::make_unique<frmNotes>(m_c->feuille());
    m_fenetre->resize(900, 600);
    m_fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fenetre.get()));
    m_c->boites.efface();
}

void TestSaisieNotes::cleanup()
{
    m_fenetre.reset();
    m_c.reset();
}

void TestSaisieNotes::notesAuClavier()
{
    QLineEdit *premiere = boite(C::Notes, 0);
    premiere->setFocus();
    QCOMPARE(m_c->feuille().focus(), (FeuilleNotes::Position{C::Notes, 0}));
    m_c->boites.repond(QStringLiteral("20")); // the maximum, asked when the first mark is left
    QTest::keyClicks(premiere, "12");
    QTest::keyClick(premiere, Qt::Key_Return);
    QCOMPARE(m_c->feuille().focus(), (FeuilleNotes::Position{C::Notes, 1}));
    QVERIFY(boite(C::Notes, 1)->hasFocus());
    QTest::keyClicks(boite(C::Notes, 1), "8.5"); // the point becomes a comma
    QTest::keyClick(boite(C::Notes, 1), Qt::Key_Down);
    QTest::keyClicks(boite(C::Notes, 2), "15");
    QTest::keyClick(boite(C::Notes, 2), Qt::Key_Enter);

    QCOMPARE(m_c->boites.appels().size(), 1);
    QCOMPARE(premiere->text(), QStringLiteral("12,00"));
    QCOMPARE(boite(C::Notes, 1)->text(), QStringLiteral("8,50  "));
    QCOMPARE(libelle(C::MoyenneTrimestre1, 0), QStringLiteral("12,0"));
    QCOMPARE(libelle(C::MoyenneTrimestre1, 1), QStringLiteral("8,5  "));
    QCOMPARE(libelle(C::MoyenneTrimestre1, 2), QStringLiteral("15,0"));
    QCOMPARE(libelle(C::BilanTrimestre, 15), QStringLiteral("11,83"));
    QCOMPARE(libelle(C::NombreDeMoyenne, 4), QStringLiteral("2"));
    QCOMPARE(m_c->feuille().grille().texte(2, 5), QStringLiteral("8,50  "));
    QCOMPARE(m_c->feuille().grille().texte(3, 2), QStringLiteral("15,0"));
    QVERIFY(FeuilleModifiee);
    // Capitals B to Y are not taken at all.
    QTest::keyClicks(boite(C::Notes, 3), "BY");
    QCOMPARE(boite(C::Notes, 3)->text(), QString());
}

void TestSaisieNotes::lettreEtNonNote()
{
    m_c->boites.repond(QStringLiteral("20"));
    boite(C::Notes, 0)->setFocus();
    QTest::keyClicks(boite(C::Notes, 0), "14");
    QTest::keyClick(boite(C::Notes, 0), Qt::Key_Down);
    QCOMPARE(libelle(C::MoyenneTrimestre1, 0), QStringLiteral("14,0"));
    // A letter: the prompt, whose answer lands in the box, then the box is left like any other.
    m_c->boites.repond(QStringLiteral("Abst(e)"));
    QTest::keyClicks(boite(C::Notes, 1), "a");
    QCOMPARE(m_c->boites.nombre(DialoguesScriptes::Genre::PasNote), 1);
    QCOMPARE(boite(C::Notes, 1)->text(), QStringLiteral("Abst(e)"));
    QCOMPARE(m_c->feuille().grille().texte(2, 5), QStringLiteral("Abst(e)"));
    QTest::keyClick(boite(C::Notes, 1), Qt::Key_Down);
    QCOMPARE(libelle(C::MoyenneTrimestre1, 1), QString());
    QCOMPARE(libelle(C::BilanTrimestre, 15), QStringLiteral("14,00"));
    // A number replaced by a not-graded text takes the number out of the statistics.
    m_c->boites.repond(QStringLiteral("Excus."));
    boite(C::Notes, 0)->setFocus();
    boite(C::Notes, 0)->selectAll();
    QTest::keyClicks(boite(C::Notes, 0), "e");
    QCOMPARE(boite(C::Notes, 0)->text(), QStringLiteral("Excus."));
    QTest::keyClick(boite(C::Notes, 0), Qt::Key_Down);
    QCOMPARE(libelle(C::MoyenneTrimestre1, 0), QString());
    QCOMPARE(libelle(C::BilanTrimestre, 15), QString());
}

void TestSaisieNotes::flechesEtBonus()
{
    m_c->boites.repond(QStringLiteral("20"));
    boite(C::Notes, 450)->setFocus();
    QTest::keyClicks(boite(C::Notes, 450), "10");
    QTest::keyClick(boite(C::Notes, 450), Qt::Key_Right); // caret at the end: to the bonus box
    QVERIFY(boite(C::BonusMalus, 0)->hasFocus());
    QTest::keyClicks(boite(C::BonusMalus, 0), "1.5x");
    QCOMPARE(boite(C::BonusMalus, 0)->text(), QStringLiteral("1,5"));
    QTest::keyClick(boite(C::BonusMalus, 0), Qt::Key_Down);
    QCOMPARE(libelle(C::MoyenneTrimestre1, 0), QStringLiteral("11,5"));
    QCOMPARE(m_c->feuille().texte(C::Dates, 110), QStringLiteral("1,5"));
    QVERIFY(boite(C::BonusMalus, 1)->hasFocus());
    QTest::keyClick(boite(C::BonusMalus, 1), Qt::Key_Left); // caret at the start: back to assignment 10
    QVERIFY(boite(C::Notes, 451)->hasFocus());
}

void TestSaisieNotes::clicSansSaisie_data()
{
    QTest::addColumn<int>("controle");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("cle"); // the key that leaves the box, 0 a click on the first title
    QTest::newRow("note, clic") << int(C::Notes) << 1 << 0;
    QTest::newRow("note, Entrée") << int(C::Notes) << 1 << int(Qt::Key_Return);
    QTest::newRow("note, bas") << int(C::Notes) << 1 << int(Qt::Key_Down);
    QTest::newRow("note, haut") << int(C::Notes) << 1 << int(Qt::Key_Up);
    QTest::newRow("note, droite") << int(C::Notes) << 1 << int(Qt::Key_Right);
    QTest::newRow("note, tab") << int(C::Notes) << 1 << int(Qt::Key_Tab);
    QTest::newRow("note vide, clic") << int(C::Notes) << 52 << 0;
    QTest::newRow("nom, clic") << int(C::NomEleve) << 1 << 0;
    QTest::newRow("nom, Entrée") << int(C::NomEleve) << 1 << int(Qt::Key_Return);
    QTest::newRow("nom, haut") << int(C::NomEleve) << 1 << int(Qt::Key_Up);
    QTest::newRow("nom, droite") << int(C::NomEleve) << 1 << int(Qt::Key_Right);
    QTest::newRow("prénom, clic") << int(C::PrenomEleve) << 1 << 0;
    QTest::newRow("prénom, bas") << int(C::PrenomEleve) << 1 << int(Qt::Key_Down);
    QTest::newRow("bonus, clic") << int(C::BonusMalus) << 1 << 0;
    QTest::newRow("appréciation, bas") << int(C::Appreciations) << 1 << int(Qt::Key_Down);
}

void TestSaisieNotes::clicSansSaisie()
{
    // A click into a box and the box left, nothing typed: the class stays unmodified.
    QFETCH(int, controle);
    QFETCH(int, index);
    QFETCH(int, cle);
    FeuilleNotes &f = m_c->feuille();
    const QStringList noms{"ABADIE", "BERNARD", "COLIN"};
    for (int p = 0; p < noms.size(); ++p) {
        f.fixeTexte(C::NomEleve, p, noms[p]);
        f.fixeTexte(C::PrenomEleve, p, QStringLiteral("Léa"));
        f.fixeTexte(C::Notes, p, QStringLiteral("12,50"));
        f.fixeTexte(C::Notes, 50 + p, QStringLiteral("8,00  "));
    }
    f.fixeTexte(C::Notes, 52, QString());
    for (int k : {1, 2}) {
        NoteMaximaleDevoir[size_t(k - 1)] = 20.0f;
        f.fixeTexte(C::Coefficients, k, QStringLiteral("1,00"));
    }
    f.fixeOption1(true);
    f.notes().RecalculeTout();
    QTest::mouseClick(boite(C::Dates, 0), Qt::LeftButton);
    QTRY_VERIFY(boite(C::Dates, 0)->hasFocus());
    FeuilleModifiee = false;
    QLineEdit *b = boite(C(controle), index);
    const QString avant = b->text();
    QTest::mouseClick(b, Qt::LeftButton);
    QTRY_VERIFY(b->hasFocus());
    if (cle) {
        // The caret at the end, so that Right leaves the box too.
        b->end(false);
        QTest::keyClick(b, Qt::Key(cle));
        QTRY_VERIFY(!b->hasFocus());
    } else {
        QTest::mouseClick(boite(C::Dates, 0), Qt::LeftButton);
        QTRY_VERIFY(boite(C::Dates, 0)->hasFocus());
    }
    QCOMPARE(b->text(), avant);
    QVERIFY(!FeuilleModifiee);
    QVERIFY(m_c->boites.appels().isEmpty());
}

// A class filed with "Abs" typed by hand for its second pupil: the arrow into that box brings the
// prompt, and the choice made there is a change of the class that Fermer offers to save.
void TestSaisieNotes::choixDeLInviteEnregistre()
{
    using namespace EmplacementsClasse;
    const QString chemin = m_c->dossier.filePath(QStringLiteral("3emeB.not"));
    DonneesFichierClasse avant = classeComplete();
    avant.verrous.fill(0);
    const Emplacement abs = celluleEleve(2, MSGrille::colonneNote(1, 1));
    avant.tampon(abs.champ, abs.ligne) = ValeurStockee::texte(QStringLiteral("Abs"));
    QVERIFY(FichierClasse::enregistre(chemin, avant));

    m_fenetre.reset();
    DialoguesAvecInvite boites;
    Plateforme::installeDialogues(&boites);
    boites.repond(chemin);
    m_c->fenetres.trimestres << 1;
    QVERIFY(CommandeOuvrir());
    QVERIFY(!FeuilleModifiee);
    m_fenetre = std::make_unique<frmNotes>(m_c->feuille());
    m_fenetre->resize(900, 600);
    m_fenetre->show();
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre.get()));
    QCOMPARE(boite(C::Notes, 1)->text(), QStringLiteral("Abs"));

    PiloteInvite pilote({[](frmElevePasNote &f) {
        QTest::mouseClick(f.optElevePasNote(0), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(f.findChild<QPushButton *>("cmdPasNote"), Qt::LeftButton);
        QVERIFY(f.isVisible()); // a no-mark choice waits for the close box
        f.close();
    }});
    QTest::mouseClick(boite(C::Notes, 0), Qt::LeftButton);
    QTRY_VERIFY(boite(C::Notes, 0)->hasFocus());
    QTest::keyClick(m_fenetre->windowHandle(), Qt::Key_Down);
    QCOMPARE(boites.invites, 1);
    QCOMPARE(pilote.vues, 1);
    QCOMPARE(boite(C::Notes, 1)->text(), QStringLiteral("Abst(e)"));
    QVERIFY(FeuilleModifiee);

    boites.efface();
    boites.repond(int(Dialogues::Oui));
    m_fenetre->findChild<QAction *>("mnuFermer")->trigger();
    QTRY_VERIFY(!Feuille());
    QCOMPARE(boites.textes(), QStringList{QuestionEnregistrer});
    DonneesFichierClasse apres;
    QVERIFY(FichierClasse::charge(chemin, apres));
    QCOMPARE(apres.tampon(abs.champ, abs.ligne).enTexte(), QStringLiteral("Abst(e)"));
}

void TestSaisieNotes::inviteFermeeAuClavier_data()
{
    QTest::addColumn<int>("choix"); // the option ticked first, -1 none
    QTest::addColumn<int>("cle");   // the key that closes the prompt
    QTest::addColumn<QString>("texte");
    // Nothing chosen: the letter stays, as the close box leaves it, for the teacher to correct.
    QTest::newRow("Échap") << -1 << int(Qt::Key_Escape) << "x";
    QTest::newRow("absent, Échap") << 0 << int(Qt::Key_Escape) << "Abst(e)";
    QTest::newRow("revenir, Entrée") << 3 << int(Qt::Key_Return) << "";
}

// The key that closes the prompt goes up in the box the focus returns to: no prompt again.
void TestSaisieNotes::inviteFermeeAuClavier()
{
    QFETCH(int, choix);
    QFETCH(int, cle);
    QFETCH(QString, texte);
    DialoguesAvecInvite boites;
    Plateforme::installeDialogues(&boites);
    m_fenetre->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre.get()));
    QWindow *feuille = m_fenetre->windowHandle();
    bool relachee = false;
    PiloteInvite pilote({[&](frmElevePasNote &f) {
        if (choix >= 0)
            QTest::mouseClick(f.optElevePasNote(choix), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyPress(f.windowHandle(), Qt::Key(cle));
        QVERIFY(!f.isVisible());
        QTimer::singleShot(0, [&] {
            QTest::keyRelease(feuille, Qt::Key(cle));
            relachee = true;
        });
    }});
    QTest::mouseClick(boite(C::Notes, 51), Qt::LeftButton);
    QTRY_VERIFY(boite(C::Notes, 51)->hasFocus());
    QTest::keyClick(feuille, 'x');
    QTRY_VERIFY(relachee);
    QCOMPARE(pilote.vues, 1);
    QCOMPARE(boites.invites, 1);
    QCOMPARE(boite(C::Notes, 51)->text(), texte);
    QCOMPARE(m_c->feuille().grille().texte(2, 6), texte);
    QVERIFY(FeuilleModifiee);
    // The keys are the teacher's again: Down goes on to the next pupil.
    m_fenetre->activateWindow(); // as the window manager does when the prompt goes
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre.get()));
    QVERIFY(boite(C::Notes, 51)->hasFocus());
    QTest::keyClick(feuille, Qt::Key_Down);
    QVERIFY(boite(C::Notes, 52)->hasFocus());
    QCOMPARE(boite(C::Notes, 51)->text(), texte);
    QCOMPARE(pilote.vues, 1);
    Plateforme::installeDialogues(&m_c->boites);
}

void TestSaisieNotes::tabulationVersUneLettre_data()
{
    QTest::addColumn<int>("depuis");
    QTest::addColumn<int>("cle");
    QTest::addColumn<int>("fois");
    QTest::newRow("Tab") << 50 << int(Qt::Key_Tab) << 1;
    // Shift goes down once and stays down: its own press, a key of the sheet, counts for the first
    // Shift+Tab alone.
    QTest::newRow("Maj+Tab, Maj tenue") << 53 << int(Qt::Key_Backtab) << 2;
}

// Tab moves the focus by Qt alone, past the sheet's keys: its release in the box it reached is
// still a key of the teacher's, and "Abs" there brings the prompt as an arrow key does.
void TestSaisieNotes::tabulationVersUneLettre()
{
    QFETCH(int, depuis);
    QFETCH(int, cle);
    QFETCH(int, fois);
    m_c->feuille().fixeTexte(C::Notes, 51, QStringLiteral("Abs"));
    m_fenetre->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre.get()));
    QTest::mouseClick(boite(C::Notes, depuis), Qt::LeftButton);
    QTRY_VERIFY(boite(C::Notes, depuis)->hasFocus());
    m_c->boites.repond(QStringLiteral("Abst(e)"));
    // The events the window system sends, one by one: QTest's key clicks would press Shift again
    // before each key.
    QWindow *w = m_fenetre->windowHandle();
    const Qt::KeyboardModifiers maj = cle == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
    if (maj)
        QTest::simulateEvent(w, true, Qt::Key_Shift, Qt::NoModifier, QString(), false);
    for (int n = 0; n < fois; ++n) {
        QTest::simulateEvent(w, true, cle, maj, QString(), false);
        QTest::simulateEvent(w, false, cle, maj, QString(), false);
    }
    if (maj)
        QTest::simulateEvent(w, false, Qt::Key_Shift, maj, QString(), false);
    QVERIFY(boite(C::Notes, 51)->hasFocus());
    QCOMPARE(m_c->boites.nombre(DialoguesScriptes::Genre::PasNote), 1);
    QCOMPARE(boite(C::Notes, 51)->text(), QStringLiteral("Abst(e)"));
    QVERIFY(FeuilleModifiee);
}

QTEST_MAIN(TestSaisieNotes)
#include "tst_saisienotes.moc"

/*
 * Tests how the mark sheet's pupil list behaves through FeuilleNotes: re-sorting a row into
 * alphabetical place, erasing a pupil behind a scripted yes/no box, key handling in the name,
 * appreciation and date boxes, appreciation length limits and horizontal bar tracking. Each test
 * starts from ReinitialiseClasse, term 1 and a new FeuilleNotes built in init, with the scripted
 * dialogs installed so every box is recorded and answered from a queue. The helpers fill rows with
 * values that encode both the pupil id and the column. After any move, verifie can therefore tell
 * whose data sits in each row and each grid column.
 */
#include "../support/classetype.h"
#include "classe/modquabrelis3.h"
#include "platform/dialoguesscriptes.h"
#include "sheet/feuillenotes.h"
#include "sheet/calculsnotes.h"
#include "sheet/listeeleves.h"
#include "classe/emplacementsclasse.h"
#include "shell/vieclasse.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace modQuabrelis3;
using C = FeuilleNotes::Controle;
using Frappe = FeuilleNotes::Frappe;

namespace {

// Pupil `id`'s own value in grid column c: every column tells whose it is.
QString donnee(int id, int c)
{
    // Columns from 41 up get "id<id>-c<c>", lower ones "<id+1>,<cc>" with a two-digit column, e.g.
    // pupil 3 in column 7 gives "4,07".
    return c >= 41 ? QStringLiteral("id%1-c%2").arg(id).arg(c) : QStringLiteral("%1,%2").arg(id + 1).arg(c, 2, 10, QLatin1Char('0'));
}

// Surname and first name parsed from one test line by lis.
struct Nom {
    QString nom, prenom;
};

// "NOM Prénom", "NOM|" for a surname alone, "" for an empty row.
Nom lis(const QString &s)
{
    // "DURAND|" gives surname "DURAND" with an empty first name.
    if (s.endsWith(u'|'))
        return {s.chopped(1), {}};
    // Split at the first space only, so "A b c" gives "A" and "b c"; with no space, or for "", the
    // whole string is the surname.
    const qsizetype b = s.indexOf(u' ');
    return b < 0 ? Nom{s, {}} : Nom{s.left(b), s.mid(b + 1)};
}

// Row p gets a pupil and his values: the whole grid row, and the shown term's boxes and labels
// as a load leaves them (the other terms' averages only in the grid).
void place(FeuilleNotes &f, int p, const Nom &n, int id)
{
    // Grid row p + 1 holds box row p; grid column 0 is not written here but verifie expects the
    // surname there, so the sheet keeps it in step with the surname box.
    f.fixeTexte(C::NomEleve, p, n.nom);
    f.fixeTexte(C::PrenomEleve, p, n.prenom);
    // Columns from 2 to the end get this pupil's values; columns 0 and 1 are left as they are.
    for (int c = 2; c < MSGrille::NombreColonnes; ++c)
        f.grille().fixeTexte(p + 1, c, donnee(id, c));
    // The boxes copy the grid's term-1 columns because init sets TrimestreCourant to 1: column 2
    // for the average, colonneNote(1, k) for mark k, 16 for the appreciation, 15 for the bonus.
    f.fixeTexte(C::MoyenneTrimestre1, p, donnee(id, 2));
    for (int k = 1; k <= 10; ++k)
        f.fixeTexte(C::Notes, FeuilleNotes::indexNote(k, p), donnee(id, MSGrille::colonneNote(1, k)));
    f.fixeTexte(C::Appreciations, p, donnee(id, 16));
    f.fixeTexte(C::BonusMalus, p, donnee(id, 15));
}

// A pupil's id is his starting row, so an empty line leaves a hole and its id is never used.
void remplit(FeuilleNotes &f, const QStringList &lignes)
{
    for (int p = 0; p < lignes.size(); ++p)
        if (!lignes[p].isEmpty())
            place(f, p, lis(lignes[p]), p);
}

// Row p holds the pupil first placed in row attendus[p] (-1: an empty row), with all his columns.
void verifie(const FeuilleNotes &f, const QStringList &lignes, const QList<int> &attendus)
{
    // Checks all 50 rows; rows past the end of attendus must be fully empty, and each name is
    // recovered from lignes by the id.
    for (int p = 0; p < 50; ++p) {
        const int id = p < attendus.size() ? attendus[p] : -1;
        const QString ou = QStringLiteral("row %1").arg(p);
        const auto cellule = [&](int c) { return id < 0 ? QString() : donnee(id, c); };
        const Nom n = id < 0 ? Nom{} : lis(lignes[id]);
        QVERIFY2(f.texte(C::NomEleve, p) == n.nom, qPrintable(ou));
        QVERIFY2(f.texte(C::PrenomEleve, p) == n.prenom, qPrintable(ou));
        // The grid's column 0 must follow the surname box, so a sort has to move grid rows
        // together with the boxes.
        QVERIFY2(f.grille().texte(p + 1, 0) == n.nom, qPrintable(ou));
        for (int c = 2; c < MSGrille::NombreColonnes; ++c)
            QVERIFY2(f.grille().texte(p + 1, c) == cellule(c), qPrintable(ou + QStringLiteral(" column %1").arg(c)));
        QVERIFY2(f.texte(C::MoyenneTrimestre1, p) == cellule(2), qPrintable(ou));
        QVERIFY2(f.texte(C::Appreciations, p) == cellule(16), qPrintable(ou));
        QVERIFY2(f.texte(C::BonusMalus, p) == cellule(15), qPrintable(ou));
        // Mark 7 stands as the sample of the ten mark boxes.
        QVERIFY2(f.texte(C::Notes, FeuilleNotes::indexNote(7, p)) == cellule(MSGrille::colonneNote(1, 7)), qPrintable(ou));
    }
}

// Key 0 with text stands for a typed character; the two flags tell the handler that the caret is
// at the start or the end of the box.
Frappe frappe(int cle, const QString &texte = {}, bool auDebut = false, bool aLaFin = false)
{
    Frappe f;
    f.cle = cle;
    f.texte = texte;
    f.curseurAuDebut = auDebut;
    f.curseurALaFin = aLaFin;
    return f;
}

// Zero-padded numbers keep string order equal to index order, e.g. "ELEVE09" before "ELEVE10".
QStringList eleves(int nombre)
{
    QStringList l;
    for (int i = 0; i < nombre; ++i)
        l << QStringLiteral("ELEVE%1 Prenom").arg(i, 2, 10, QLatin1Char('0'));
    return l;
}

// Inclusive range: suite(4, 49) gives 46 values.
QList<int> suite(int de, int a)
{
    QList<int> l;
    for (int i = de; i <= a; ++i)
        l << i;
    return l;
}

// The question asked when the class was never loaded from a file, so the pupil is not named.
const QString QuestionGenerale = QStringLiteral(
    "Vous vous apprêtez à effacer un élève de la liste. toutes les informations (Notes, Aréciations,...) concernant cet "
    "élève seront perdus,après enregistrement de la feuille de notes. Voulez vous tout de même enlever l'élève de la liste ?");
const QString TitreGeneral = QStringLiteral("Quabrelis - Effacer un élève de la liste ???");

} // namespace

class TestListeEleves : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rangeOrdre_data();
    void rangeOrdre();
    void dernierRangRemonteEtPlaceParLePrenom();
    void sortieDesNomsNormaliseEtRange();
    void valeursRecentesSuiventLeurEleve();
    void effacement_data();
    void effacement();
    void effacementALaMain();
    void menuEleve();
    void touchesNoms();
    void limitesAppreciations_data();
    void limitesAppreciations();
    void lignesClasseRetournent();
    void deplacementsAppreciations();
    void suiviHorizontal_data();
    void suiviHorizontal();
    void touchesDates_data();
    void touchesDates();
    void titresEtDatesModifientLaClasse_data();
    void titresEtDatesModifientLaClasse();
    void boiteQuitteeSansSaisie_data();
    void boiteQuitteeSansSaisie();

private:
    // Short accessors for the current test's sheet and its pupil list.
    FeuilleNotes &f() { return *m_feuille; }
    ListeEleves &liste() { return m_feuille->eleves(); }
    void chargeClasseComplete();
    // Scripted dialogs: queued answers from repond, recorded calls read back through appels and
    // textes.
    DialoguesScriptes m_boites;
    // Rebuilt by init and destroyed by cleanup, so no sheet survives from one test to the next.
    std::unique_ptr<FeuilleNotes> m_feuille;
};

void TestListeEleves::init()
{
    // Drops the previous test's recorded calls and unused answers before the dialogs are installed
    // again.
    m_boites.efface();
    Plateforme::installeDialogues(&m_boites);
    ReinitialiseClasse();
    TrimestreCourant = 1;
    m_feuille = std::make_unique<FeuilleNotes>();
}

void TestListeEleves::cleanup()
{
    // The sheet goes first, while the scripted dialogs are still installed.
    m_feuille.reset();
    Plateforme::installeDialogues(nullptr);
}

void TestListeEleves::chargeClasseComplete()
{
    // Loads the fixture class into the buffer and marks the load as coming from a file before
    // ChargeClasse reads it.
    Tampon() = classeComplete().tampon;
    ChargementDepuisFichier = true;
    f().ChargeClasse();
    // Every pupil of the file on its row, and nothing counted as a change.
    for (int p = 0; p < 50; ++p) {
        // Buffer field 13 holds surnames and field 14 first names, file line p + 1 for row p.
        QCOMPARE(f().texte(C::NomEleve, p), Tampon()(13, p + 1).enTexte());
        QCOMPARE(f().texte(C::PrenomEleve, p), Tampon()(14, p + 1).enTexte());
    }
    // The fixture fills all 50 rows.
    QVERIFY(!f().texte(C::NomEleve, 49).isEmpty());
    QVERIFY(!FeuilleModifiee);
}

// Each case gives the starting lines, the row passed to RangeOrdreAlphabetique and, for each row
// after the sort, the starting row of the pupil found there (-1 for empty).
void TestListeEleves::rangeOrdre_data()
{
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QList<int>>("attendus");

    const QStringList quatre{"BERT Paul", "DUPONT Marie", "MARTIN Luc"};
    // The new last pupil sorts to the top and the three others shift down one row.
    QTest::newRow("monte a sa place") << (quatre + QStringList{"ARNAUD Eve"}) << 3 << QList<int>{3, 0, 1, 2};
    QTest::newRow("descend a sa place") << QStringList{"ZOLA Emile", "BERT Paul", "DUPONT Marie", "MARTIN Luc"} << 0
                                        << QList<int>{1, 2, 3, 0};
    // These cases pin an order that differs from plain code-point order: the longer surname first,
    // É after Z, a capital first name before a lowercase one, Œ before É.
    QTest::newRow("DUPONTEL avant DUPONT") << QStringList{"DUPONT Marie", "DUPONTEL Anne"} << 1 << QList<int>{1, 0};
    QTest::newRow("É apres Z") << QStringList{"ÉMILE Jean", "ZOLA Emile"} << 0 << QList<int>{1, 0};
    QTest::newRow("capitale avant minuscule") << QStringList{"DUPONT anne", "DUPONT Zoé"} << 1 << QList<int>{1, 0};
    QTest::newRow("Œ avant É") << QStringList{"ÉMILE Jean", "ŒDIPE Roi"} << 1 << QList<int>{1, 0};
    // With equal keys the moved pupil settles just below the first one, and homonyms keep their
    // own values.
    QTest::newRow("cle egale: sous la premiere") << QStringList{"A a", "B b", "A a"} << 2 << QList<int>{0, 2, 1};
    QTest::newRow("homonymes gardent chacun leur ligne")
        << QStringList{"DUPONT Jean", "MARTIN Luc", "DUPONT Jean"} << 2 << QList<int>{0, 2, 1};
    // A surname without a first name is not a place to sort against, and a row holding one does
    // not move when it is the row sorted.
    QTest::newRow("nom sans prenom: pas une place") << QStringList{"A a", "C|", "B b"} << 2 << QList<int>{0, 1, 2};
    QTest::newRow("nom sans prenom: ne bouge pas") << QStringList{"B b", "A|"} << 1 << QList<int>{0, 1};
    // A lone pupil, even with a surname only, rises from row 5 to row 0.
    QTest::newRow("premier eleve en haut") << QStringList{"", "", "", "", "", "DURAND|"} << 5 << QList<int>{5};
    // With holes the sorted pupil and his neighbours close up onto the named rows above; e.g.
    // sorting row 4 of A,-,B,-,C leaves A,B,-,C.
    QTest::newRow("trou: A, -, B, -, C") << QStringList{"A a", "", "B b", "", "C c"} << 4 << QList<int>{0, 2, -1, 4};
    QTest::newRow("trou: A, -, -, B, C") << QStringList{"A a", "", "", "B b", "C c"} << 3 << QList<int>{0, 3, 4};
    QTest::newRow("trou: A, -, B, C, -, D")
        << QStringList{"A a", "", "B b", "C c", "", "D d"} << 2 << QList<int>{0, 2, 3, -1, -1, 5};

    QStringList plein = eleves(50);
    plein[3].clear();
    // Clearing row 3 of a full class and sorting it moves rows 4 to 49 up one and empties row 49.
    QTest::newRow("ligne videe dans une classe pleine") << plein << 3 << (QList<int>{0, 1, 2} + suite(4, 49) + QList<int>{-1});

    QStringList dernier = eleves(48);
    dernier << QString() << QStringLiteral("AAA Premier");
    // 48 pupils, a hole at 48 and the smallest name at 49: it goes to row 0 and every other pupil
    // moves down one.
    QTest::newRow("ligne 49 la plus petite") << dernier << 49 << (QList<int>{49} + suite(0, 47));
}

void TestListeEleves::rangeOrdre()
{
    QFETCH(QStringList, lignes);
    QFETCH(int, ligne);
    QFETCH(QList<int>, attendus);
    remplit(f(), lignes);
    // Only the given row is re-sorted; the others move only to make room for it.
    liste().RangeOrdreAlphabetique(ligne);
    verifie(f(), lignes, attendus);
}

// Leaving the first name of the last row re-sorts it: the pupil fills the hole at row 48 and the
// focus follows him.
void TestListeEleves::dernierRangRemonteEtPlaceParLePrenom()
{
    QStringList lignes = eleves(48);
    lignes << QString() << QStringLiteral("ZZZ Zoé");
    remplit(f(), lignes);
    f().donneFocus(C::PrenomEleve, 49);
    // The spy starts after the first focus, so it records only what leaving row 49 triggers.
    QSignalSpy focus(&f(), &FeuilleNotes::focusDemande);
    f().donneFocus(C::Dates, 3);

    verifie(f(), lignes, suite(0, 47) + QList<int>{49});
    QCOMPARE(f().focus(), (FeuilleNotes::Position{C::Notes, 49}));
    // Three focus requests: the first is not checked, the second follows the moved pupil to his
    // first name on row 48, and the third leaves the focus on the Notes box 49 rather than on
    // Dates 3.
    QCOMPARE(focus.size(), 3);
    QCOMPARE(focus.at(1).at(0).value<C>(), C::PrenomEleve);
    QCOMPARE(focus.at(1).at(1).toInt(), 48);
    QCOMPARE(focus.at(2).at(0).value<C>(), C::Notes);
    QCOMPARE(focus.at(2).at(1).toInt(), 49);
}

void TestListeEleves::sortieDesNomsNormaliseEtRange()
{
    const QStringList lignes{"BERT Paul", "MARTIN Luc"};
    remplit(f(), lignes);
    f().donneFocus(C::NomEleve, 1);
    // Typed with leading blanks and in lowercase, to check that leaving the box trims and
    // capitalises it.
    f().saisit(C::NomEleve, 1, QStringLiteral("  arnaud"));
    f().donneFocus(C::PrenomEleve, 1);
    // The renamed pupil now sorts first and takes his grid row with him, as column 59 still holds
    // pupil 1's value.
    QCOMPARE(f().texte(C::NomEleve, 0), QStringLiteral("ARNAUD"));
    QCOMPARE(f().grille().texte(1, 0), QStringLiteral("ARNAUD"));
    QCOMPARE(f().grille().texte(1, 59), donnee(1, 59));
    QCOMPARE(f().texte(C::NomEleve, 1), QStringLiteral("BERT"));

    // The first name's box re-sorts on leaving even when nothing changed.
    f().donneFocus(C::PrenomEleve, 0);
    // fixeTexte changes the name without typing, so only the first name's exit can trigger the
    // sort below.
    f().fixeTexte(C::NomEleve, 0, QStringLiteral("ZOLA"));
    f().donneFocus(C::Dates, 0);
    QCOMPARE(f().texte(C::NomEleve, 0), QStringLiteral("BERT"));
    QCOMPARE(f().texte(C::NomEleve, 1), QStringLiteral("ZOLA"));
    // Grid row 2 now holds pupil 1, who moved down to box row 1.
    QCOMPARE(f().grille().texte(2, 60), donnee(1, 60));
    // Sorting never asks anything.
    QCOMPARE(m_boites.appels().size(), 0);
}

void TestListeEleves::valeursRecentesSuiventLeurEleve()
{
    // A saved class; values typed since the load are in no saved image, yet stay with their pupil.
    chargeClasseComplete();
    const int p = 4; // "ÉLÈVE5", line 5 of the file
    // Values set straight in the grid, including a term-3 mark that has no box while term 1 is
    // shown, must move with the pupil.
    f().grille().fixeTexte(p + 1, 59, QStringLiteral("nouveau projet"));
    f().grille().fixeTexte(p + 1, MSGrille::colonneNote(3, 2), QStringLiteral("17"));
    f().saisit(C::Appreciations, p, QStringLiteral("Progrès"));
    f().donneFocus(C::NomEleve, p);
    f().saisit(C::NomEleve, p, QStringLiteral("aaa"));
    // Leaving the surname box sorts "AAA" up to row 0.
    f().donneFocus(C::Dates, 0);

    QCOMPARE(f().texte(C::NomEleve, 0), QStringLiteral("AAA"));
    QCOMPARE(f().texte(C::Appreciations, 0), QStringLiteral("Progrès"));
    QCOMPARE(f().grille().texte(1, 59), QStringLiteral("nouveau projet"));
    QCOMPARE(f().grille().texte(1, MSGrille::colonneNote(3, 2)), QStringLiteral("17"));
    QCOMPARE(f().grille().texte(1, 16), QStringLiteral("Progrès"));
    // Every other pupil still has his own values in all columns, by his line in the file.
    for (int r = 2; r <= 50; ++r) {
        // Each remaining grid row is traced back to its file line by its surname; the first line
        // with that surname is taken.
        const QString nom = f().grille().texte(r, 0);
        int ligne = 1;
        while (Tampon()(13, ligne).enTexte() != nom)
            ++ligne;
        QVERIFY(ligne != p + 1);
        for (int c = 1; c < MSGrille::NombreColonnes; ++c)
            QCOMPARE(f().grille().texte(r, c), Tampon()(EmplacementsClasse::ChampDeColonne[size_t(c)], ligne).enTexte());
    }
}

// Each case gives whether the class came from a file, the row erased, the scripted answer and the
// box's expected question and title.
void TestListeEleves::effacement_data()
{
    QTest::addColumn<bool>("classeChargee");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<int>("reponse");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("titre");
    // After a load the box names the pupil as the file does: row 3 is the fourth pupil.
    const QString nomme = QStringLiteral(
        "Vous vous apprêtez à effacer ÉLÈVE4 Prénom4 de la liste. toutes les informations (Notes, Aréciations,...) "
        "concernant cet élève seront perdus,après enregistrement de la feuille de notes. Voulez vous tout de même enlever "
        "l'élève de la liste ?");
    const QString titreNomme = QStringLiteral("Quabrelis - Effacer ÉLÈVE4 Prénom4 de la liste ???");
    QTest::newRow("classe enregistree, oui") << true << 3 << int(Dialogues::Oui) << nomme << titreNomme;
    QTest::newRow("classe enregistree, non") << true << 3 << int(Dialogues::Non) << nomme << titreNomme;
    // Row 49 swaps the fourth pupil's number for the fiftieth in both texts.
    QTest::newRow("classe enregistree, derniere ligne") << true << 49 << int(Dialogues::Oui)
                                                        << QString(nomme).replace(QStringLiteral("4 Prénom4"), QStringLiteral("50 Prénom50"))
                                                        << QStringLiteral("Quabrelis - Effacer ÉLÈVE50 Prénom50 de la liste ???");
    // Without a load the box uses the general wording; row 2 is the last named of three.
    QTest::newRow("jamais enregistree, oui") << false << 1 << int(Dialogues::Oui) << QuestionGenerale << TitreGeneral;
    QTest::newRow("jamais enregistree, dernier nomme") << false << 2 << int(Dialogues::Oui) << QuestionGenerale << TitreGeneral;
    QTest::newRow("jamais enregistree, non") << false << 1 << int(Dialogues::Non) << QuestionGenerale << TitreGeneral;
}

void TestListeEleves::effacement()
{
    QFETCH(bool, classeChargee);
    QFETCH(int, ligne);
    QFETCH(int, reponse);
    QFETCH(QString, question);
    QFETCH(QString, titre);
    const QStringList lignes{"A a", "B b", "C c"};
    if (classeChargee)
        chargeClasseComplete();
    else
        remplit(f(), lignes);
    // Named rows: 50 after the load, 3 for A, B, C.
    const int nombre = classeChargee ? 50 : 3;
    // Snapshot of all 50 grid rows, used to check the moves or, after a refusal, that nothing
    // moved.
    QList<MSGrille::Ligne> avant;
    for (int r = 1; r <= 50; ++r)
        avant << f().grille().ligne(r);

    m_boites.repond(reponse);
    // The menu fixes the current pupil; the erase then works on that row.
    liste().OuvreMenuEleve(ligne);
    liste().EffaceEleveCourant();

    QCOMPARE(m_boites.appels().size(), 1);
    QCOMPARE(m_boites.appels()[0].texte, question);
    QCOMPARE(m_boites.appels()[0].titre, titre);
    QCOMPARE(m_boites.appels()[0].boutons, int(Dialogues::OuiNon));
    // The class counts as modified after the box, whatever the answer.
    QVERIFY(FeuilleModifiee);
    if (reponse == Dialogues::Non) {
        for (int r = 1; r <= 50; ++r)
            QCOMPARE(f().grille().ligne(r), avant[r - 1]);
        return;
    }
    // The pupils below move up whole; the last named row and the erased pupil leave nothing behind.
    for (int r = ligne + 1; r < nombre; ++r)
        QCOMPARE(f().grille().ligne(r), avant[r]);
    QVERIFY(f().grille().ligneVide(nombre));
    const int p = nombre - 1;
    // Box row nombre - 1, the last named one, is emptied in all its boxes too.
    QVERIFY(f().texte(C::NomEleve, p).isEmpty());
    QVERIFY(f().texte(C::MoyenneTrimestre1, p).isEmpty());
    QVERIFY(f().texte(C::Appreciations, p).isEmpty());
    QVERIFY(f().texte(C::Notes, FeuilleNotes::indexNote(10, p)).isEmpty());
    QVERIFY(f().texte(C::BonusMalus, p).isEmpty());
}

void TestListeEleves::effacementALaMain()
{
    const QStringList lignes{"A a", "B b", "C c"};
    remplit(f(), lignes);
    // An empty row asks nothing.
    f().donneFocus(C::NomEleve, 5);
    f().donneFocus(C::PrenomEleve, 5);
    f().donneFocus(C::Dates, 0);
    QCOMPARE(m_boites.appels().size(), 0);

    // The surname alone asks nothing while the first name is there; the first name then does.
    f().donneFocus(C::NomEleve, 1);
    // An empty text typed into the name boxes stands for erasing them by hand.
    f().saisit(C::NomEleve, 1, QString());
    f().donneFocus(C::PrenomEleve, 1);
    QCOMPARE(m_boites.appels().size(), 0);
    f().saisit(C::PrenomEleve, 1, QString());
    // The answer is queued before the exit that opens the box, so the pupil is erased and C moves
    // up to row 1.
    m_boites.repond(Dialogues::Oui);
    f().donneFocus(C::Dates, 0);
    QCOMPARE(m_boites.textes(), QStringList{QuestionGenerale});
    verifie(f(), lignes, {0, 2});
}

void TestListeEleves::menuEleve()
{
    // Before any menu is opened, the labels name no pupil.
    QCOMPARE(liste().menuEleve().effacer, QStringLiteral("Effacer cet élève"));
    QCOMPARE(liste().menuEleve().information, QStringLiteral("Information"));
    remplit(f(), {"DUPONT Jean"});
    liste().OuvreMenuEleve(0);
    QVERIFY(liste().menuEleve().actif);
    // The labels name the pupil with two spaces before the name.
    QCOMPARE(liste().menuEleve().effacer, QStringLiteral("Effacer l'élève  DUPONT Jean"));
    QCOMPARE(liste().menuEleve().information, QStringLiteral("Information concernant  DUPONT Jean"));
    // An empty row becomes the current pupil but leaves the menu inactive with the previous
    // pupil's labels.
    liste().OuvreMenuEleve(7);
    QCOMPARE(EleveCourant, qint16(7));
    QVERIFY(!liste().menuEleve().actif);
    QCOMPARE(liste().menuEleve().effacer, QStringLiteral("Effacer l'élève  DUPONT Jean"));
    liste().OuvreMenuEleve(0);
    QVERIFY(liste().menuEleve().actif);
    QCOMPARE(EleveCourant, qint16(0));
}

void TestListeEleves::touchesNoms()
{
    remplit(f(), {"DUPONT Jean", "MARTIN Luc"});
    QSignalSpy visible(&f(), &FeuilleNotes::ligneAGarderVisible);
    QSignalSpy haut(&f(), &FeuilleNotes::hautDeFeuilleDemande);
    // Each key is sent to a box that already has the focus; touche returns true when the key is
    // consumed, by a move or a refusal, and false when it goes on to the box.
    auto tape = [this](C c, int i, int cle, bool auDebut = false, bool aLaFin = false) {
        f().donneFocus(c, i);
        Frappe k = frappe(cle, {}, auDebut, aLaFin);
        return f().touche(c, i, k);
    };

    FeuilleModifiee = false;
    QVERIFY(tape(C::NomEleve, 3, Qt::Key_Down));
    QCOMPARE(f().focus(), (FeuilleNotes::Position{C::NomEleve, 4}));
    // The third value is false for a move down and true for a move up.
    QCOMPARE(visible.takeFirst(), (QVariantList{QVariant::fromValue(C::NomEleve), 4, false}));
    QVERIFY(!FeuilleModifiee); // moving changes nothing; a text typed does (saisit)

    // Return on the last surname wraps to the first name of row 0 and asks for the top of the
    // sheet.
    QVERIFY(tape(C::NomEleve, 49, Qt::Key_Return));
    QCOMPARE(f().focus(), (FeuilleNotes::Position{C::PrenomEleve, 0}));
    QCOMPARE(haut.size(), 1);

    FeuilleModifiee = false;
    QVERIFY(tape(C::PrenomEleve, 5, Qt::Key_Up));
    QCOMPARE(f().focus(), (FeuilleNotes::Position{C::PrenomEleve, 4}));
    QCOMPARE(visible.takeFirst(), (QVariantList{QVariant::fromValue(C::PrenomEleve), 4, true}));
    QVERIFY(!FeuilleModifiee); // the first name's keys do not mark the class

    // Right leaves a first name only from its end, except on the last row.
    QVERIFY(!tape(C::PrenomEleve, 1, Qt::Key_Right));
    QVERIFY(tape(C::PrenomEleve, 1, Qt::Key_Right, false, true));
    QCOMPARE(f().focus(), (FeuilleNotes::Position{C::NomEleve, 2}));
    QVERIFY(tape(C::PrenomEleve, 49, Qt::Key_Right));
    QCOMPARE(f().focus(), (FeuilleNotes::Position{C::NomEleve, 0}));
    // Left at the start of a surname goes to the first name of the row above, but on row 0 to its
    // own first name; Up on row 0 is consumed and stays.
    QVERIFY(tape(C::NomEleve, 0, Qt::Key_Left, true));
    QCOMPARE(f().focus(), (FeuilleNotes::Position{C::PrenomEleve, 0}));
    QVERIFY(tape(C::NomEleve, 1, Qt::Key_Left, true));
    QCOMPARE(f().focus(), (FeuilleNotes::Position{C::PrenomEleve, 0}));
    QVERIFY(tape(C::NomEleve, 0, Qt::Key_Up));
    QCOMPARE(f().focus(), (FeuilleNotes::Position{C::NomEleve, 0}));

    // Characters the class file cannot store are refused; the others pass.
    Frappe fleche = frappe(0, QStringLiteral("→"));
    // true here means the character is refused.
    QVERIFY(f().touche(C::NomEleve, 0, fleche));
    Frappe euro = frappe(0, QStringLiteral("€"));
    // The euro sign is accepted, so the key goes on to the box.
    QVERIFY(!f().touche(C::PrenomEleve, 0, euro));
    QVERIFY(!ListeEleves::accepteTexte(C::NomEleve, QStringLiteral("Łukasz")));
    QVERIFY(!ListeEleves::accepteTexte(C::Appreciations, QStringLiteral("≈ bien")));
    QVERIFY(ListeEleves::accepteTexte(C::PrenomEleve, QStringLiteral("Œdipe")));
    // Leaving an empty row's surname after another row's first name asks nothing.
    QCOMPARE(m_boites.appels().size(), 0);

    haut.clear();
    // Enter on the last first name goes to the first mark box and asks for the top of the sheet.
    QVERIFY(tape(C::PrenomEleve, 49, Qt::Key_Enter));
    QCOMPARE(f().focus(), (FeuilleNotes::Position{C::Notes, 0}));
    QVERIFY(!haut.isEmpty());
}

// Each case gives the box index, the text length already there, the character typed, whether it is
// refused and whether a beep, recorded as one dialog call, is expected.
void TestListeEleves::limitesAppreciations_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("longueur");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<bool>("bip");
    // A pupil's appreciation takes a letter at 150 characters, but at 151 refuses it with a beep.
    QTest::newRow("eleve 150: une lettre passe") << 0 << 150 << "a" << false << false;
    QTest::newRow("eleve 151: lettre") << 0 << 151 << "a" << true << true;
    // At 151 a blank, a backspace, ê, ô and ¯ still pass with a beep, while the listed characters
    // are refused with one.
    QTest::newRow("eleve 151: blanc") << 7 << 151 << " " << false << true;
    QTest::newRow("eleve 151: retour arriere") << 7 << 151 << "\b" << false << true;
    QTest::newRow("eleve 151: ê") << 49 << 151 << "ê" << false << true;
    QTest::newRow("eleve 151: ô") << 49 << 151 << "ô" << false << true;
    for (const char *c : {"é", "è", "à", "ù", "ç", "²", "°", "µ", "~", "!", "®"})
        QTest::newRow(qPrintable(QStringLiteral("eleve 151: %1").arg(QString::fromUtf8(c)))) << 3 << 151 << QString::fromUtf8(c) << true << true;
    QTest::newRow("eleve 151: ¯ passe") << 3 << 151 << "¯" << false << true;
    // Index 53, a class line, has its own limit: a letter passes at 130 and is refused at 131.
    QTest::newRow("classe 4: 130") << 53 << 130 << "a" << false << false;
    QTest::newRow("classe 4: 131") << 53 << 131 << "a" << true << true;
    // A character the file cannot store is refused without a beep.
    QTest::newRow("caractere non stockable") << 2 << 10 << "≈" << true << false;
}

void TestListeEleves::limitesAppreciations()
{
    QFETCH(int, index);
    QFETCH(int, longueur);
    QFETCH(QString, tape);
    QFETCH(bool, refuse);
    QFETCH(bool, bip);
    f().fixeTexte(C::Appreciations, index, QString(longueur, u'x'));
    FeuilleModifiee = false;
    // A backspace is sent as its key code; any other text goes as key 0 with the character.
    Frappe k = frappe(tape == u"\b" ? int(Qt::Key_Backspace) : 0, tape);
    QCOMPARE(f().touche(C::Appreciations, index, k), refuse);
    QCOMPARE(m_boites.appels().size(), bip ? 1 : 0);
    // A refused key leaves the text as it was: nothing to save.
    QVERIFY(!FeuilleModifiee);
}

void TestListeEleves::lignesClasseRetournent()
{
    // Indexes 50 to 53 are class lines whose text wraps onto the next line.
    QSignalSpy barre(&liste(), &ListeEleves::barreHorizontaleDemandee);
    f().fixeTexte(C::Appreciations, 50, QString(99, u'x'));
    Frappe lettre = frappe(0, QStringLiteral("a"));
    // A letter at 99 characters neither wraps nor is refused.
    QVERIFY(!f().touche(C::Appreciations, 50, lettre)); // no wrap at a letter
    f().donneFocus(C::Appreciations, 50);
    Frappe blanc = frappe(Qt::Key_Space, QStringLiteral(" "));
    QVERIFY(f().touche(C::Appreciations, 50, blanc));
    QCOMPARE(f().focus(), (FeuilleNotes::Position{C::Appreciations, 51}));
    QCOMPARE(liste().longueurMax(C::Appreciations, 50), 99);
    QCOMPARE(barre.last().at(0).toInt(), 5280);
    QVERIFY(f().touche(C::Appreciations, 50, lettre)); // line 1 is full now
    // Shortened, it takes keys again.
    f().fixeTexte(C::Appreciations, 50, QString(98, u'x'));
    QVERIFY(!f().touche(C::Appreciations, 50, lettre));
    QCOMPARE(liste().longueurMax(C::Appreciations, 50), ListeEleves::SansLimite);

    f().fixeTexte(C::Appreciations, 52, QString(123, u'x'));
    QVERIFY(f().touche(C::Appreciations, 52, blanc));
    QCOMPARE(f().focus(), (FeuilleNotes::Position{C::Appreciations, 53}));
    QCOMPARE(liste().longueurMax(C::Appreciations, 52), 123);
    f().fixeTexte(C::Appreciations, 51, QString(122, u'x'));
    QVERIFY(!f().touche(C::Appreciations, 51, blanc));
    QCOMPARE(liste().longueurMax(C::Appreciations, 53), ListeEleves::SansLimite);

    // After a load, long lines are fixed at their length.
    f().fixeTexte(C::Appreciations, 50, QString(92, u'x'));
    f().fixeTexte(C::Appreciations, 51, QString(93, u'x'));
    liste().BloqueLignesClasseLongues();
    QCOMPARE(liste().longueurMax(C::Appreciations, 50), ListeEleves::SansLimite);
    QCOMPARE(liste().longueurMax(C::Appreciations, 51), 93);
}

void TestListeEleves::deplacementsAppreciations()
{
    QSignalSpy visible(&f(), &FeuilleNotes::ligneAGarderVisible);
    QSignalSpy haut(&f(), &FeuilleNotes::hautDeFeuilleDemande);
    QSignalSpy curseur(&liste(), &ListeEleves::debutSelectionne);
    auto tape = [this](int i, int cle) {
        f().donneFocus(C::Appreciations, i);
        Frappe k = frappe(cle);
        return f().touche(C::Appreciations, i, k);
    };
    // Down from pupil 49's appreciation goes to the first class line, with the caret put at its
    // start.
    QVERIFY(tape(49, Qt::Key_Down));
    QCOMPARE(f().focus(), (FeuilleNotes::Position{C::Appreciations, 50}));
    QCOMPARE(curseur.last(), (QVariantList{QVariant::fromValue(C::Appreciations), 50, 0}));
    QCOMPARE(visible.last(), (QVariantList{QVariant::fromValue(C::Appreciations), 50, false}));
    // Down from the last class line wraps to row 0 and asks for the top of the sheet.
    QVERIFY(tape(53, Qt::Key_Down));
    QCOMPARE(f().focus(), (FeuilleNotes::Position{C::Appreciations, 0}));
    QCOMPARE(haut.size(), 1);
    QVERIFY(tape(5, Qt::Key_Up));
    QCOMPARE(visible.last(), (QVariantList{QVariant::fromValue(C::Appreciations), 4, true}));
    // Up on row 0 is consumed, the focus stays, and the caret still goes to the start.
    QVERIFY(tape(0, Qt::Key_Up));
    QCOMPARE(f().focus(), (FeuilleNotes::Position{C::Appreciations, 0}));
    QCOMPARE(curseur.last(), (QVariantList{QVariant::fromValue(C::Appreciations), 0, 0}));
}

// Each case gives the appreciation length, the bar's starting position and the position requested,
// if any.
void TestListeEleves::suiviHorizontal_data()
{
    QTest::addColumn<int>("longueur");
    QTest::addColumn<int>("barre");
    QTest::addColumn<int>("attendu"); // -1: the bar does not move
    // Below 30 characters nothing moves; at 30 the bar jumps from 0 to 5280, but not if it was
    // already moved elsewhere.
    QTest::newRow("29") << 29 << 0 << -1;
    QTest::newRow("30 a gauche") << 30 << 0 << 5280;
    QTest::newRow("30, barre deja deplacee") << 30 << 1440 << -1;
    // Further on, the bar moves 480 at a time when the length passes a step: 145 at 5280 gives
    // 5760, 155 at 5760 gives 6240, and 155 at 6240 stays.
    QTest::newRow("144 a 5280") << 144 << 5280 << -1;
    QTest::newRow("145 a 5280") << 145 << 5280 << 5760;
    QTest::newRow("155 a 5760") << 155 << 5760 << 6240;
    QTest::newRow("155 a 6240") << 155 << 6240 << -1;
}

void TestListeEleves::suiviHorizontal()
{
    QFETCH(int, longueur);
    QFETCH(int, barre);
    QFETCH(int, attendu);
    QSignalSpy demandes(&liste(), &ListeEleves::barreHorizontaleDemandee);
    liste().fixeBarreHorizontale(barre);
    f().fixeTexte(C::Appreciations, 8, QString(longueur, u' '));
    Frappe k = frappe(Qt::Key_Right);
    // Right is never consumed here; it only tracks the caret.
    QVERIFY(!f().touche(C::Appreciations, 8, k));
    QCOMPARE(demandes.isEmpty() ? -1 : demandes.last().at(0).toInt(), attendu);
    // The stored position follows the request, or keeps its start when nothing was requested.
    QCOMPARE(liste().barreHorizontale(), attendu < 0 ? barre : attendu);
}

// Dates indexes 0 to 9 are titles and 15 to 24 dates; each case gives the key, the box that gets
// the focus (-1 when it stays) and that box's index.
void TestListeEleves::touchesDates_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("cle");
    QTest::addColumn<int>("controle"); // -1: the focus stays
    QTest::addColumn<int>("vers");
    // Down from a title goes to its date 15 indexes on, and Down from date 3 goes to the Notes box
    // 100.
    QTest::newRow("titre 3, bas") << 2 << int(Qt::Key_Down) << int(C::Dates) << 17;
    QTest::newRow("date 3, bas") << 17 << int(Qt::Key_Down) << int(C::Notes) << 100;
    // Left at the first title or date, Right at the last, and Up are not consumed, and the focus
    // stays.
    QTest::newRow("premier titre, gauche") << 0 << int(Qt::Key_Left) << -1 << 0;
    QTest::newRow("premiere date, gauche") << 15 << int(Qt::Key_Left) << -1 << 0;
    QTest::newRow("titre 5, gauche") << 4 << int(Qt::Key_Left) << int(C::Dates) << 3;
    QTest::newRow("dernier titre, droite") << 9 << int(Qt::Key_Right) << -1 << 0;
    QTest::newRow("derniere date, droite") << 24 << int(Qt::Key_Right) << -1 << 0;
    QTest::newRow("date 1, droite") << 15 << int(Qt::Key_Right) << int(C::Dates) << 16;
    QTest::newRow("haut") << 18 << int(Qt::Key_Up) << -1 << 0;
}

void TestListeEleves::touchesDates()
{
    QFETCH(int, index);
    QFETCH(int, cle);
    QFETCH(int, controle);
    QFETCH(int, vers);
    f().donneFocus(C::Dates, index);
    Frappe k = frappe(cle);
    // The key is consumed exactly when it moves the focus.
    QCOMPARE(f().touche(C::Dates, index, k), controle >= 0);
    const FeuilleNotes::Position attendue = controle < 0 ? FeuilleNotes::Position{C::Dates, index}
                                                         : FeuilleNotes::Position{C(controle), vers};
    QCOMPARE(f().focus(), attendue);
    // Moving between titles and dates never marks the class.
    QVERIFY(!FeuilleModifiee);
}

void TestListeEleves::titresEtDatesModifientLaClasse_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("premier titre") << 0;
    QTest::newRow("dernier titre") << 9;
    QTest::newRow("premiere date") << 15;
    QTest::newRow("derniere date") << 24;
}

void TestListeEleves::titresEtDatesModifientLaClasse()
{
    QFETCH(int, index);
    chargeClasseComplete();
    QVERIFY(!FeuilleModifiee);
    // Typing into the first or last title or date of a loaded class marks it modified.
    f().saisit(C::Dates, index, QStringLiteral("12/01"));
    QVERIFY(FeuilleModifiee);
}

// Each case names a box and index to be entered and left without typing; marks of devoir 2 are
// never set, so that box is empty.
void TestListeEleves::boiteQuitteeSansSaisie_data()
{
    QTest::addColumn<int>("controle");
    QTest::addColumn<int>("index");
    QTest::newRow("note") << int(C::Notes) << 0;
    QTest::newRow("note du devoir 4") << int(C::Notes) << FeuilleNotes::indexNote(4, 3);
    QTest::newRow("note vide") << int(C::Notes) << FeuilleNotes::indexNote(2, 3);
    QTest::newRow("nom") << int(C::NomEleve) << 3;
    QTest::newRow("prénom") << int(C::PrenomEleve) << 3;
    QTest::newRow("dernier prénom") << int(C::PrenomEleve) << 5;
    QTest::newRow("ligne vide") << int(C::NomEleve) << 6;
    QTest::newRow("bonus") << int(C::BonusMalus) << 5;
    QTest::newRow("appréciation") << int(C::Appreciations) << 8;
}

void TestListeEleves::boiteQuitteeSansSaisie()
{
    // A box entered and left without typing changes nothing: no save prompt at closing.
    QFETCH(int, controle);
    QFETCH(int, index);
    // A class as the program leaves it: pupils in order, marks formatted, maxima set.
    const QStringList noms{"ABADIE", "BERNARD", "COLIN", "DURAND", "FAURE", "GARNIER"};
    for (int p = 0; p < noms.size(); ++p) {
        f().fixeTexte(C::NomEleve, p, noms[p]);
        f().fixeTexte(C::PrenomEleve, p, QStringLiteral("Léa"));
    }
    // Two devoirs out of 20 with coefficient "1,00" and all marks "12,50", as they look once
    // formatted; NoteMaximaleDevoir is indexed from 0 for devoir 1.
    f().fixeOption1(true);
    for (int k : {1, 4}) {
        NoteMaximaleDevoir[size_t(k - 1)] = 20.0f;
        f().fixeTexte(C::Coefficients, k, QStringLiteral("1,00"));
        for (int p = 0; p < noms.size(); ++p)
            f().fixeTexte(C::Notes, FeuilleNotes::indexNote(k, p), QStringLiteral("12,50"));
    }
    // Recomputing first lets the sheet format every derived value before the flag is cleared.
    f().notes().RecalculeTout();
    // The focus is moved out before the flag is cleared, so no earlier box's exit counts.
    f().donneFocus(C::Dates, 0);
    FeuilleModifiee = false;
    const QString avant = f().texte(C(controle), index);
    // Entering and leaving the box: no text change, no modification and no box, even for the last
    // first name, whose exit re-sorts a row already in order.
    f().donneFocus(C(controle), index);
    f().donneFocus(C::Dates, 0);
    QCOMPARE(f().texte(C(controle), index), avant);
    QVERIFY(!FeuilleModifiee);
    QVERIFY(m_boites.appels().isEmpty());
}

// Runs the tests with a Qt core application and no GUI; the moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_GUILESS_MAIN(TestListeEleves)
#include "tst_listeeleves.moc"

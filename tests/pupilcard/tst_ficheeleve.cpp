/*
 * Drives FicheEleve, the pupil record card, through its rules over a fresh three-pupil class, with
 * no windows. `init` builds a ClasseEnTest, runs the new-class command and names rows 0 to 2. Each
 * test then builds cards with `fiche`, which sets the global EleveCourant before loading identity
 * and notes. Tests act on a card through `tape`, `quitteTexte`, `choisitCombo`, `cliqueOption` and
 * the buttons, then check the grid through `cellule`, where columns 41 to 60 hold the identity
 * fields. EleveCourant, FeuilleModifiee and NoteMaximaleDevoir are globals shared between tests,
 * so `cleanup` and some tests reset them.
 */
#include "../support/classeentest.h"
#include "pupilcard/ficheeleve.h"
#include "classe/emplacementsclasse.h"
#include "classe/fichierclasse.h"

#include <QTest>
#include <memory>

using namespace modQuabrelis3;
using C = FeuilleNotes::Controle;
using F = FicheEleve;

// The record card's rules over a new class of a few pupils, without windows.
class TestFicheEleve : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void chargeEtCaption();
    void reglesDesChamps_data();
    void reglesDesChamps();
    void notifications();
    void valideDansLaGrille();
    void enregistreEtRouvre();
    void suitSonEleveAuTri();
    void precedentEtSuivant();
    void notesDuNouvelEleve();
    void selecteurGardeLesLignes();
    void ligneSansNomEnLecture();
    void comboCompteCommeEdition();
    void okValideLesEditions();

private:
    // The reference points into m_classe, so it is only valid between `init` and `cleanup`.
    FeuilleNotes &feuille() { return m_classe->feuille(); }
    // EleveCourant is set before the card is built, then identity and notes are loaded for the
    // same row; navigation tests later compare EleveCourant against the row they expect.
    std::unique_ptr<F> fiche(int eleve)
    {
        EleveCourant = qint16(eleve);
        auto f = std::make_unique<F>(feuille());
        f->ChargeIdentite(eleve);
        f->ChargeNotes(eleve);
        return f;
    }
    // Turns pupil index p into its grid row through MSGrille::ligneEleve and reads the cell's raw
    // text.
    QString cellule(int p, int colonne) { return feuille().grille().texte(MSGrille::ligneEleve(p), colonne); }
    // Every field typed in, the combo boxes chosen, as a teacher fills a card.
    void remplit(F &f)
    {
        // One entry per text field, in field order: field 0 is the birth date, 1 the surname, 2
        // the first name and 6 the postcode. The loop reads the first F::NombreTextes entries, so
        // the list must be at least that long.
        const QStringList textes{"12/03/2012", "MARTIN", "Claire", "Bât. B", "14", "des Lilas", "75012",
                                 "01 02 03 04 05", "01 06 07 08 09", "06 10 11 12 13", "Boulanger", "Infirmière",
                                 "Ingénieur", "Allergique"};
        for (int i = 0; i < F::NombreTextes; ++i) {
            f.tape(i, textes[i]);
            // Leaving the box is what applies the field's rules; for example, postcode "75012"
            // fills the town, which later appears in column 56 as "Paris".
            f.quitteTexte(i);
        }
        f.choisitCombo(F::Titre, QStringLiteral("Madame"));
        f.choisitCombo(F::TypeVoie, QStringLiteral("Rue"));
        // valideDansLaGrille expects these two choices to be stored as codes "2" and "1" in
        // columns 42 and 43; leaving both options empty stores "3".
        f.cliqueOption(F::Sexe, 0);
        f.cliqueOption(F::Redoublant, 1);
    }

    std::unique_ptr<ClasseEnTest> m_classe;
};

void TestFicheEleve::init()
{
    // The fixture must exist before the new-class command runs, and the command must succeed
    // before any pupil can be named.
    m_classe = std::make_unique<ClasseEnTest>();
    QVERIFY(CommandeNouvelleClasse());
    m_classe->nomme(0, QStringLiteral("DUPONT"), QStringLiteral("Jean"));
    m_classe->nomme(1, QStringLiteral("DURAND"), QStringLiteral("Léa"));
    m_classe->nomme(2, QStringLiteral("MARTIN"), QStringLiteral("Paul"));
    // Cleared after naming, so that each test sees only the modifications made by the card.
    FeuilleModifiee = false;
}

void TestFicheEleve::cleanup()
{
    m_classe.reset();
    // EleveCourant is global, so a test that navigated would otherwise leak its row into the next
    // test.
    EleveCourant = 0;
}

void TestFicheEleve::chargeEtCaption()
{
    feuille().fixeTexte(C::Trimestre, 0, QStringLiteral("3èmeB"));
    feuille().grille().fixeTexte(MSGrille::ligneEleve(1), 42, QStringLiteral("7"));
    feuille().grille().fixeTexte(MSGrille::ligneEleve(1), 43, QStringLiteral("2"));
    // Row 1 gets an unknown Sexe code "7", Redoublant code "2" and a single blank as birth date.
    feuille().grille().fixeTexte(MSGrille::ligneEleve(1), 41, QStringLiteral(" "));
    auto f = fiche(1);
    QCOMPARE(f->titreFenetre(), QStringLiteral("Quabrelis - DURAND  Léa"));
    QCOMPARE(f->texteSelecteur(), QStringLiteral("DURAND  Léa"));
    QCOMPARE(f->classe(), QStringLiteral("3èmeB"));
    QCOMPARE(f->option(F::Sexe), 2); // an unknown code: neither option
    QCOMPARE(f->option(F::Redoublant), 0);
    QCOMPARE(f->fondDateNaissance(), F::FondFenetre); // a blank is a birth date
    QVERIFY(f->validerActif());
    // Each selector entry pairs "SURNAME  First name" (two spaces) with its grid row.
    QCOMPARE((QList<F::EntreeSelecteur>(f->selecteur().begin(), f->selecteur().end())),
             (QList<F::EntreeSelecteur>{{"DUPONT  Jean", 0}, {"DURAND  Léa", 1}, {"MARTIN  Paul", 2}}));
    f->ChargeIdentite(0);
    QCOMPARE(f->fondDateNaissance(), F::Jaune);
}

void TestFicheEleve::reglesDesChamps_data()
{
    QTest::addColumn<int>("champ");
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<QString>("apres");
    QTest::addColumn<QString>("ville");
    QTest::addColumn<QStringList>("villes");
    const QStringList gex{"Chevry", "Gex"};
    QTest::newRow("nom") << 1 << "  dupont-moreau" << "DUPONT-MOREAU" << "Gex" << gex;
    QTest::newRow("prénom") << 2 << " jean-pierre et marie" << "Jean-Pierre et Marie" << "Gex" << gex;
    QTest::newRow("adresse telle quelle") << 3 << "  chez mme x" << "  chez mme x" << "Gex" << gex;
    QTest::newRow("date telle quelle") << 0 << "32/13/99" << "32/13/99" << "Gex" << gex;
    // The postcode rules: a whole number is zero-padded to five digits ("75" gives "00075"), "0,6"
    // rounds to "00001" and "200000" is emptied. A new code replaces the town with the first of
    // its list, while the same code "01170" keeps the earlier choice "Gex".
    QTest::newRow("1000") << 6 << "1000" << "01000" << "Bourg-en-Bresse"
                          << QStringList{"Bourg-en-Bresse", "Saint-Denis-lès-Bourg"};
    QTest::newRow("75") << 6 << "75" << "00075" << "PARIS" << QStringList{"PARIS"};
    QTest::newRow("75012,5") << 6 << "75012,5" << "75012,5" << "Paris" << QStringList{"Paris"};
    QTest::newRow("ville gardée") << 6 << "01170" << "01170" << "Gex" << gex;
    QTest::newRow("trois villes") << 6 << "97218" << "97218" << "Basse-Pointe"
                                  << QStringList{"Basse-Pointe", "Grand'Rivière", "Macouba", ""};
    QTest::newRow("200000") << 6 << "200000" << "" << "Gex" << gex;
    QTest::newRow("lettres") << 6 << "abc" << "abc" << "Gex" << QStringList{};
    QTest::newRow("vide") << 6 << "" << "" << "Gex" << QStringList{};
    QTest::newRow("0") << 6 << "0" << "00000" << "" << QStringList{""};
    QTest::newRow("négatif") << 6 << "-5" << "-00005" << "" << QStringList{""};
    QTest::newRow("fraction sous 1") << 6 << "0,6" << "00001" << "Ain" << QStringList{"Ain"};
}

void TestFicheEleve::reglesDesChamps()
{
    QFETCH(int, champ);
    QFETCH(QString, saisi);
    QFETCH(QString, apres);
    QFETCH(QString, ville);
    QFETCH(QStringList, villes);
    auto f = fiche(0);
    // A town list and a town chosen in it before.
    f->tape(F::CodePostal, QStringLiteral("01170"));
    f->quitteTexte(F::CodePostal);
    QCOMPARE(f->combo(F::Ville), QStringLiteral("Chevry"));
    f->choisitCombo(F::Ville, QStringLiteral("Gex"));

    f->tape(champ, saisi);
    f->quitteTexte(champ);
    QCOMPARE(f->texte(champ), apres);
    QCOMPARE(f->combo(F::Ville), ville);
    QCOMPARE(f->listeVilles(), villes);
    // Clicking back into the unchanged box and leaving it changes nothing (an emptied box is another text).
    if (apres.isEmpty())
        return;
    // The box is left a second time without typing anything.
    f->quitteTexte(champ);
    QCOMPARE(f->texte(champ), apres);
    QCOMPARE(f->combo(F::Ville), ville);
    QCOMPARE(f->listeVilles(), villes);
}

void TestFicheEleve::notifications()
{
    auto f = fiche(0);
    f->Valider();
    QVERIFY(!f->validerActif());
    FeuilleModifiee = false;
    // An option click enables Valider but does not yet mark the sheet.
    f->cliqueOption(F::Sexe, 1);
    QVERIFY(f->validerActif());
    QVERIFY(!FeuilleModifiee);
    f->Valider();
    // Valider has already written to the grid, which is why FeuilleModifiee is now true; leaving
    // the option must not re-enable Valider.
    f->quitteOption(); // passing through with the Tab key
    QVERIFY(!f->validerActif());
    QVERIFY(FeuilleModifiee);
    FeuilleModifiee = false;
    f->quitteTexte(F::NomRL); // leaving a box is no edit
    QVERIFY(!f->validerActif());
    QVERIFY(!FeuilleModifiee);
    // Typing into a text box enables Valider and marks the sheet at once, unlike an option click.
    f->tape(9, QStringLiteral("0"));
    QVERIFY(f->validerActif());
    QVERIFY(FeuilleModifiee);
}

void TestFicheEleve::valideDansLaGrille()
{
    auto f = fiche(1);
    remplit(*f);
    QCOMPARE(f->fondDateNaissance(), F::Jaune);
    // Column 44 holds the photo path; ChargeIdentite reloads from the grid, so the unvalidated
    // typing is lost.
    feuille().grille().fixeTexte(MSGrille::ligneEleve(1), 44, QStringLiteral("C:\\photo.jpg"));
    f->ChargeIdentite(1); // the fields typed are dropped, the photo path comes in
    QCOMPARE(f->texte(F::NomRL), QString());
    remplit(*f);
    f->Valider();
    QVERIFY(!f->validerActif());
    QCOMPARE(f->fondDateNaissance(), F::FondFenetre);
    QStringList colonnes;
    // The 20 identity columns, in grid order; the town "Paris" comes from postcode 75012, not from
    // a choice.
    for (int c = 41; c <= 60; ++c)
        colonnes << cellule(1, c);
    QCOMPARE(colonnes, (QStringList{"12/03/2012", "2", "1", "C:\\photo.jpg", "01 02 03 04 05", "01 06 07 08 09",
                                    "06 10 11 12 13", "Madame", "MARTIN", "Claire", "Bât. B", "14", "Rue",
                                    "des Lilas", "75012", "Paris", "Boulanger", "Infirmière", "Ingénieur",
                                    "Allergique"}));
    // The names and marks belong to the sheet.
    QCOMPARE(cellule(1, 0), QStringLiteral("DURAND"));

    // Neither option: "3".
    auto g = fiche(2);
    // Pupil 2 was never edited, yet Valider still writes code "3" into both option columns.
    g->Valider();
    QCOMPARE(cellule(2, 42), QStringLiteral("3"));
    QCOMPARE(cellule(2, 43), QStringLiteral("3"));
    QCOMPARE(g->fondDateNaissance(), F::Jaune); // an empty birth date stays yellow
}

void TestFicheEleve::enregistreEtRouvre()
{
    auto f = fiche(2);
    remplit(*f);
    f->Valider();
    // The scripted dialogs answer the save prompt with this path; the saved file is the path with
    // ".not" appended.
    const QString chemin = DossierClasses() + "/4èmeA";
    m_classe->boites.repond(chemin);
    QVERIFY(EnregistrerClasse());

    DonneesFichierClasse d;
    QVERIFY(FichierClasse::charge(chemin + ".not", d));
    // Grid pupil 2 is stored as entry 3 in the file, and each of the 20 cells must round-trip as
    // text.
    for (int c = 41; c <= 60; ++c)
        QCOMPARE(d.tampon(EmplacementsClasse::celluleEleve(3, c).champ, EmplacementsClasse::celluleEleve(3, c).ligne)
                     .enTexte(),
                 cellule(2, c));

    QVERIFY(FermerClasse());
    m_classe->boites.repond(chemin + ".not");
    // The reopen goes through the scripted open dialog and the term choice {1}.
    m_classe->fenetres.trimestres = {1};
    QVERIFY(CommandeOuvrir());
    auto g = fiche(2);
    for (int i = 0; i < F::NombreTextes; ++i)
        QCOMPARE(g->texte(i), f->texte(i));
    for (int i = 0; i < F::NombreCombos; ++i)
        QCOMPARE(g->combo(i), f->combo(i));
    QCOMPARE(g->option(F::Sexe), 0);
    QCOMPARE(g->option(F::Redoublant), 1);
    QCOMPARE(g->nom(), QStringLiteral("MARTIN"));
}

void TestFicheEleve::suitSonEleveAuTri()
{
    auto f = fiche(2);
    f->tape(F::DateNaissance, QStringLiteral("01/02/2012"));
    f->Valider();
    // BERNARD sorts first, so MARTIN moves from row 2 to row 3 along with the birth date saved for
    // him.
    m_classe->nomme(3, QStringLiteral("BERNARD"), QStringLiteral("Luc")); // goes first
    QCOMPARE(feuille().texte(C::NomEleve, 0), QStringLiteral("BERNARD"));
    auto g = fiche(0);
    QCOMPARE(g->selecteur().at(3), (F::EntreeSelecteur{"MARTIN  Paul", 3}));
    g->choisitEleve(3);
    QCOMPARE(EleveCourant, qint16(3));
    QCOMPARE(g->texte(F::DateNaissance), QStringLiteral("01/02/2012"));
    QCOMPARE(g->nom(), QStringLiteral("MARTIN"));
}

void TestFicheEleve::precedentEtSuivant()
{
    auto f = fiche(1);
    // From row 1, Precedent reaches row 0, where the button turns off.
    f->Precedent();
    QCOMPARE(EleveCourant, qint16(0));
    QVERIFY(!f->precedentActif());
    QCOMPARE(f->nom(), QStringLiteral("DUPONT"));
    f->Precedent(); // stays, reloads
    QCOMPARE(EleveCourant, qint16(0));
    f->Suivant();
    f->Suivant();
    QVERIFY(f->precedentActif());
    QCOMPARE(f->nom(), QStringLiteral("MARTIN"));
    f->tape(F::NomRL, QStringLiteral("X"));
    // Row 2 is the last named pupil, so Suivant does not move, yet the typed "X" is validated and
    // survives the reload.
    f->Suivant(); // the last named pupil: the button goes off, the edit is validated first
    QCOMPARE(EleveCourant, qint16(2));
    QVERIFY(!f->suivantActif());
    QCOMPARE(f->texte(F::NomRL), QStringLiteral("X"));
    f->Precedent();
    QVERIFY(f->suivantActif());
    QCOMPARE(f->nom(), QStringLiteral("DURAND"));

    // From row 49 there is no next row.
    for (int p = 3; p < 50; ++p)
        feuille().fixeTexte(C::NomEleve, p, QStringLiteral("Z%1").arg(p, 2, 10, QLatin1Char('0')));
    auto g = fiche(49);
    g->Suivant();
    QCOMPARE(EleveCourant, qint16(49));
    QVERIFY(!g->suivantActif());
}

void TestFicheEleve::notesDuNouvelEleve()
{
    // NoteMaximaleDevoir is global; it is zeroed and set for this test, then zeroed again at the
    // end, so other tests see no maxima.
    NoteMaximaleDevoir.fill(0.0f);
    NoteMaximaleDevoir[0] = 20.0f;
    NoteMaximaleDevoir[12] = 10.0f;
    MSGrille &g = feuille().grille();
    g.fixeTexte(MSGrille::ligneEleve(0), MSGrille::colonneNote(1, 1), QStringLiteral("14"));
    g.fixeTexte(MSGrille::ligneEleve(0), MSGrille::colonneNote(2, 3), QStringLiteral("7,5"));
    g.fixeTexte(MSGrille::ligneEleve(1), MSGrille::colonneNote(1, 1), QStringLiteral("Abs"));
    // The trailing blank of "6,00 " is kept, which gives the two spaces before "/ 10" at 824.
    g.fixeTexte(MSGrille::LigneMoyennesDevoirs, MSGrille::colonneNote(2, 3), QStringLiteral("6,00 "));
    auto f = fiche(0);
    QCOMPARE(f->resultats().eleve[12], QStringLiteral("15"));
    QCOMPARE(f->resultats().eleve[42], QStringLiteral("7,5 / 10"));
    // DURAND has only "Abs", so every pupil result is empty while the class results stay.
    f->Suivant();
    for (int n = 0; n < 60; ++n)
        QVERIFY2(f->resultats().eleve[size_t(n)].isEmpty(), qPrintable(QString::number(n)));
    QCOMPARE(f->resultats().classe[12], QStringLiteral("12"));
    QCOMPARE(f->resultats().classe[42], QStringLiteral("6,00  / 10"));
    NoteMaximaleDevoir.fill(0.0f);
}

void TestFicheEleve::selecteurGardeLesLignes()
{
    // A pupil with a surname only has no entry; the pupils after it keep their own rows.
    feuille().fixeTexte(C::PrenomEleve, 1, QString());
    auto f = fiche(0);
    QCOMPARE(f->selecteur().size(), 2);
    f->choisitEleve(1);
    QCOMPARE(EleveCourant, qint16(2));
    QCOMPARE(f->nom(), QStringLiteral("MARTIN"));
    QCOMPARE(f->texteSelecteur(), QStringLiteral("MARTIN  Paul"));
    f->Precedent();
    // Precedent still reaches row 1; its selector text is the surname followed by two spaces.
    QCOMPARE(f->texteSelecteur(), QStringLiteral("DURAND  "));
}

void TestFicheEleve::ligneSansNomEnLecture()
{
    // Row 7 has no name, so the card is read-only; the title is "Quabrelis - " followed by the
    // empty surname, two spaces and the empty first name.
    auto f = fiche(7);
    QVERIFY(f->lectureSeule());
    QVERIFY(!f->validerActif());
    QCOMPARE(f->titreFenetre(), QStringLiteral("Quabrelis -   "));
    f->tape(F::NomRL, QStringLiteral("X"));
    f->choisitCombo(F::Titre, QStringLiteral("Madame"));
    f->cliqueOption(F::Sexe, 0);
    f->Valider();
    f->Ok();
    QVERIFY(!f->validerActif());
    QVERIFY(!FeuilleModifiee);
    // No edit, Valider or Ok on a read-only card reaches the grid.
    for (int c = 41; c <= 60; ++c)
        QCOMPARE(cellule(7, c), QString());
    // Back on a named pupil, the card is editable again.
    f->ChargeIdentite(0);
    QVERIFY(!f->lectureSeule());
    QVERIFY(f->validerActif());
}

void TestFicheEleve::comboCompteCommeEdition()
{
    auto f = fiche(0);
    f->Valider();
    FeuilleModifiee = false;
    // Choosing a combo entry both enables Valider and marks the sheet, and Valider writes the
    // entry to column 48.
    f->choisitCombo(F::Titre, QStringLiteral("Monsieur et Madame"));
    QVERIFY(f->validerActif());
    QVERIFY(FeuilleModifiee);
    f->Valider();
    QCOMPARE(cellule(0, 48), QStringLiteral("Monsieur et Madame"));
    // The town set by a postcode is no choice of the teacher's.
    feuille().grille().fixeTexte(MSGrille::ligneEleve(0), 55, QStringLiteral("01170"));
    f->ChargeIdentite(0);
    f->Valider();
    FeuilleModifiee = false;
    f->quitteTexte(F::CodePostal);
    QCOMPARE(f->combo(F::Ville), QStringLiteral("Chevry"));
    QVERIFY(!f->validerActif());
    QVERIFY(!FeuilleModifiee);
}

void TestFicheEleve::okValideLesEditions()
{
    auto f = fiche(0);
    // With nothing edited, Ok writes nothing at all.
    f->Ok(); // nothing edited: nothing written, not even the codes of the options
    QCOMPARE(cellule(0, 42), QString());
    f->tape(F::PrenomRL, QStringLiteral("anne"));
    f->quitteTexte(F::PrenomRL);
    // After an edit, Ok applies the field rules ("anne" becomes "Anne" in column 50) and also
    // writes the unset option codes as "3".
    f->Ok();
    QCOMPARE(cellule(0, 50), QStringLiteral("Anne"));
    QCOMPARE(cellule(0, 42), QStringLiteral("3"));
    auto g = fiche(1);
    g->choisitCombo(F::TypeVoie, QStringLiteral("Impasse"));
    // A combo choice alone is enough for Ok to write to column 53.
    g->Ok();
    QCOMPARE(cellule(1, 53), QStringLiteral("Impasse"));
}

QTEST_GUILESS_MAIN(TestFicheEleve)
#include "tst_ficheeleve.moc"

/*
 * Tests the rules of the appreciations window through AppreciationsNotations alone, with no
 * widgets, on a new class whose rows 0 and 1 are named by init. Each test builds the window on the
 * sheet, calls Charge before reading anything shown, then drives it with the pupil moves, list
 * choices and typing methods, and checks the sheet, its grid, the saved file, the shared globals
 * TrimestreCourant, EleveCourant and FeuilleModifiee, and the calls to the scripted dialog boxes.
 * Changes made on the sheet reach an open window only once events are processed, so several tests
 * run the event loop before checking.
 */
#include "../support/classeentest.h"
#include "classe/emplacementsclasse.h"
#include "classe/fichierclasse.h"
#include "sheettools/appreciationsnotations.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

using namespace modQuabrelis3;
using C = FeuilleNotes::Controle;

// The appreciations window's rules, on a class opened without windows.
class TestAppreciationsNotations : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void legendes_data();
    void legendes();
    void notesEtMoyennes();
    void appreciationJusquAuFichier();
    void jamaisDeTextePerime();
    void suitLeTrimestreEtLaFermeture();
    void listeAvecTrous();
    void suivantEtPrecedent();
    void lignesDeLaClasse();
    void longueurs_data();
    void longueurs();

private:
    // Shorthand for the class's sheet; usable only between init and cleanup, while m_c holds the
    // class.
    FeuilleNotes &f() { return m_c->feuille(); }
    // Sets both the name and the first name of row p; an empty pair takes the pupil out of that
    // row.
    void nomme(int p, const QString &nom, const QString &prenom)
    {
        f().fixeTexte(C::NomEleve, p, nom);
        f().fixeTexte(C::PrenomEleve, p, prenom);
    }
    std::unique_ptr<ClasseEnTest> m_c;
};

// Each test starts from a new class with DUPONT Élodie in row 0 and MARTIN Luc in row 1;
// CommandeNouvelleClasse must succeed before the sheet is touched.
void TestAppreciationsNotations::init()
{
    m_c = std::make_unique<ClasseEnTest>();
    QVERIFY(CommandeNouvelleClasse());
    nomme(0, QStringLiteral("DUPONT"), QStringLiteral("Élodie"));
    nomme(1, QStringLiteral("MARTIN"), QStringLiteral("Luc"));
}

// Dropping the class after each test, so that init always starts from nothing.
void TestAppreciationsNotations::cleanup()
{
    m_c.reset();
}

// One empty and one written appreciation per term. "  " in term 1 still counts as empty: it gets
// the inviting legend, which names no term in term 1 but names terms 2 and 3. Once text is
// written, terms 1 and 2 read "Appréciations" and term 3 "Appréciation".
void TestAppreciationsNotations::legendes_data()
{
    QTest::addColumn<int>("trimestre");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("legende");
    QTest::addColumn<QString>("resultats");
    // The prefixes end with a blank, and the school year begins with one.
    const QString qui = QStringLiteral("  2026/2027 concernant l'élève DUPONT Élodie ");
    const QString res = QStringLiteral("  2026/2027 de l'élève DUPONT Élodie ");
    QTest::newRow("1 vide") << 1 << "  " << "Vous pouvez noter ci-dessous l'appréciation" + qui
                            << "Les résultats du premier trimestre" + res;
    QTest::newRow("2 vide") << 2 << "" << "Vous pouvez noter ci-dessous l'appréciation du deuxième trimestre" + qui
                            << "Les résultats du deuxième trimestre" + res;
    QTest::newRow("3 vide") << 3 << "" << "Vous pouvez noter ci-dessous l'appréciation du troisième trimestre" + qui
                            << "Les résultats du troisième trimestre" + res;
    QTest::newRow("1 écrite") << 1 << "Bien" << "Appréciations" + qui << "Les résultats du premier trimestre" + res;
    QTest::newRow("2 écrite") << 2 << "Bien" << "Appréciations" + qui << "Les résultats du deuxième trimestre" + res;
    QTest::newRow("3 écrite") << 3 << "Bien" << "Appréciation" + qui << "Les résultats du troisième trimestre" + res;
}

void TestAppreciationsNotations::legendes()
{
    QFETCH(int, trimestre);
    QFETCH(QString, texte);
    QFETCH(QString, legende);
    QFETCH(QString, resultats);
    // The term is a global, set before the window is built.
    TrimestreCourant = qint16(trimestre);
    // Grid row 1 holds sheet row 0, DUPONT Élodie, in the appreciation column of the chosen term.
    f().grille().fixeTexte(1, MSGrille::colonneAppreciation(trimestre), texte);
    AppreciationsNotations a(f());
    // Before Charge the title has no pupil; after it, 14 blanks and then name and first name.
    QCOMPARE(a.titre(), QStringLiteral("Quabrelis - Appréciations "));
    a.Charge();
    QCOMPARE(a.titre(), QStringLiteral("Quabrelis - Appréciations") + QString(14, u' ') + QStringLiteral("DUPONT Élodie"));
    QCOMPARE(a.legendeAppreciation(), legende);
    QCOMPARE(a.legendeResultats(), resultats);
    // Terms up to the current one are shown, the earlier ones read-only; e.g. in term 2, term 1 is
    // read-only, term 2 editable, term 3 hidden.
    for (int u = 1; u <= 3; ++u) {
        QCOMPARE(a.appreciationVisible(u), u <= trimestre);
        QCOMPARE(a.appreciationLectureSeule(u), u < trimestre);
    }
    QCOMPARE(a.appreciation(trimestre), texte);
}

void TestAppreciationsNotations::notesEtMoyennes()
{
    // The scripted answer is the maximum asked when the first mark of assignment 1 is typed; the
    // next one, 12,5, is assignment 2's.
    m_c->boites.repond(QStringLiteral("20"));
    m_c->tape(C::Notes, FeuilleNotes::indexNote(1, 0), QStringLiteral("12"));
    m_c->boites.repond(QStringLiteral("12,5"));
    m_c->tape(C::Notes, FeuilleNotes::indexNote(2, 0), QStringLiteral("7,5"));
    f().fixeTexte(C::Notes, FeuilleNotes::indexNote(3, 0), QStringLiteral("Excus."));
    // Assignment 3's maximum set directly; the array index is the assignment number minus one.
    NoteMaximaleDevoir[2] = 20.0f;
    f().fixeTexte(C::Notes, FeuilleNotes::indexNote(4, 0), QStringLiteral("Abst(e)"));
    AppreciationsNotations a(f());
    a.Charge();
    // Labels 0 to 9 read mark, " / ", maximum, with the mark's text as stored, so "7,50" keeps its
    // trailing blanks; label 4 is empty because assignment 5 has no mark.
    QCOMPARE(a.libelle(0), QStringLiteral("12,00 / 20"));
    QCOMPARE(a.libelle(1), QStringLiteral("7,50   / 12,5"));
    QCOMPARE(a.libelle(2), QStringLiteral("Excus. / 20"));
    QCOMPARE(a.libelle(3), QStringLiteral("Abst(e) / 0")); // a maximum never set
    QCOMPARE(a.libelle(4), QString());
    // Labels 10 to 14 are fixed headings, 15 to 17 the term averages copied from the sheet, bold
    // only for the current term.
    QCOMPARE(a.libelle(10), QStringLiteral("Ses Moyennes :"));
    QCOMPARE(a.libelle(11), QStringLiteral("Ses notes du trimestre"));
    QCOMPARE(a.libelle(12), QStringLiteral("Trim. 1"));
    QCOMPARE(a.libelle(15), f().texte(C::MoyenneTrimestre1, 0));
    QVERIFY(!a.libelle(15).isEmpty());
    QCOMPARE(a.libelle(16), QString());
    QVERIFY(a.libelleGras(15));

    // In term 3, all three averages are shown and only the third is bold.
    TrimestreCourant = 3;
    for (int u = 1; u <= 3; ++u)
        f().fixeTexte(FeuilleNotes::moyenneTrimestre(u), 1, QStringLiteral("1%1,0").arg(u));
    a.Relit();
    a.ChoixEleve(1);
    for (int u = 1; u <= 3; ++u) {
        QCOMPARE(a.libelle(14 + u), QStringLiteral("1%1,0").arg(u));
        QCOMPARE(a.libelleGras(14 + u), u == 3);
    }
}

void TestAppreciationsNotations::appreciationJusquAuFichier()
{
    AppreciationsNotations a(f());
    a.Charge();
    // From row 0, Next reaches row 1, and the shared EleveCourant follows the shown row.
    a.EleveSuivant();
    QCOMPARE(a.ligneAffichee(), 1);
    QCOMPARE(EleveCourant, qint16(1));
    FeuilleModifiee = false;
    // Typing alone is followed by the release here; only after both is the sheet marked changed,
    // with the text in pupil 1's box, grid row 2, column 16, and pupil 0 untouched.
    a.SaisitAppreciation(QStringLiteral("Très bon trimestre, élève sérieux."));
    a.RelacheAppreciation();
    QVERIFY(FeuilleModifiee);
    QCOMPARE(f().texte(C::Appreciations, 1), QStringLiteral("Très bon trimestre, élève sérieux."));
    QCOMPARE(f().grille().texte(2, 16), QStringLiteral("Très bon trimestre, élève sérieux."));
    QCOMPARE(f().texte(C::Appreciations, 0), QString());

    // The scripted answer gives the save path; the file is written with ".not" added.
    const QString chemin = DossierClasses() + QStringLiteral("/4B");
    m_c->boites.repond(chemin);
    QVERIFY(EnregistrerClasse());
    auto d = std::make_unique<DonneesFichierClasse>();
    QVERIFY(FichierClasse::charge(chemin + QStringLiteral(".not"), *d));
    // celluleEleve maps grid row 2, column 16 to the field and line of the file's buffer.
    const auto e = EmplacementsClasse::celluleEleve(2, 16);
    QCOMPARE(d->tampon(e.champ, e.ligne).enTexte(), QStringLiteral("Très bon trimestre, élève sérieux."));
}

void TestAppreciationsNotations::jamaisDeTextePerime()
{
    // The window must always show the sheet's current text, never a copy it kept from before.
    f().fixeTexte(C::Appreciations, 0, QStringLiteral("Ancien texte"));
    AppreciationsNotations a(f());
    a.Charge();
    QCOMPARE(a.appreciation(1), QStringLiteral("Ancien texte"));
    // Meanwhile, on the sheet, the teacher rewrites it; the window is left without typing.
    f().saisit(C::Appreciations, 0, QStringLiteral("Nouveau texte"));
    // Leaving the pupil and coming back, with nothing typed, must not write the old text over the
    // new one.
    a.EleveSuivant();
    a.ElevePrecedent();
    QCOMPARE(f().texte(C::Appreciations, 0), QStringLiteral("Nouveau texte"));
    QCOMPARE(a.appreciation(1), QStringLiteral("Nouveau texte"));

    // Changed on the sheet while the window is still on that pupil: shown once the sheet is done.
    f().saisit(C::Appreciations, 0, QStringLiteral("Troisième texte"));
    // The sheet's change reaches the window only when its notice is delivered.
    QCoreApplication::processEvents();
    QCOMPARE(a.appreciation(1), QStringLiteral("Troisième texte"));

    // The shown pupil moved to another row: the window follows him there.
    nomme(2, QStringLiteral("DUPONT"), QStringLiteral("Élodie"));
    nomme(0, QStringLiteral("ALBERT"), QStringLiteral("Jean"));
    QCoreApplication::processEvents();
    QCOMPARE(a.ligneAffichee(), 2);
    a.SaisitAppreciation(QStringLiteral("Pour Élodie"));
    QCOMPARE(f().texte(C::Appreciations, 2), QStringLiteral("Pour Élodie"));
    QCOMPARE(f().texte(C::Appreciations, 0), QStringLiteral("Troisième texte"));
}

void TestAppreciationsNotations::suitLeTrimestreEtLaFermeture()
{
    AppreciationsNotations a(f());
    a.Charge();
    a.SaisitAppreciation(QStringLiteral("Premier trimestre"));
    // The toolbar's term switch: the save prompt answered No keeps what is in memory.
    m_c->boites.repond(Dialogues::Non);
    // Answered No, the save prompt lets the term change with what is in memory; the window moves
    // to term 2 only after events are processed.
    AvantChangementTrimestre(2);
    QCOMPARE(TrimestreCourant, qint16(2));
    QCoreApplication::processEvents();
    QCOMPARE(a.trimestre(), 2);
    QVERIFY(a.appreciationVisible(2));
    QVERIFY(a.appreciationLectureSeule(1));
    QVERIFY(a.legendeResultats().startsWith(QStringLiteral("Les résultats du deuxième trimestre")));
    a.SaisitAppreciation(QStringLiteral("Deuxième trimestre"));
    // Column 28 of grid row 1 is term 2's appreciation for pupil 0.
    QCOMPARE(f().grille().texte(1, 28), QStringLiteral("Deuxième trimestre"));

    QSignalSpy fermee(&a, &AppreciationsNotations::feuilleFermee);
    // Unmodified, so FermerClasse closes with no prompt; the window gets feuilleFermee once and is
    // left without a sheet.
    FeuilleModifiee = false;
    QVERIFY(FermerClasse());
    QCOMPARE(fermee.size(), 1);
    QVERIFY(a.sansFeuille());
    // Nothing is read or written any more.
    a.SaisitAppreciation(QStringLiteral("perdu"));
    a.EleveSuivant();
    a.Relit();
}

void TestAppreciationsNotations::listeAvecTrous()
{
    // Row 2 without names, row 3 named: a gap in the sheet's rows.
    nomme(3, QStringLiteral("ZOLA"), QStringLiteral("Émile"));
    // Row 4 has a name but no first name, so it is left out of the list like unnamed row 2.
    f().fixeTexte(C::NomEleve, 4, QStringLiteral("SANSPRENOM"));
    AppreciationsNotations a(f());
    a.Charge();
    // Entries are name, two blanks, first name; lignes() gives each entry's sheet row, so list
    // position 2 is row 3.
    QCOMPARE(a.liste(), (QStringList{"DUPONT  Élodie", "MARTIN  Luc", "ZOLA  Émile"}));
    QCOMPARE(a.lignes(), (QVector<int>{0, 1, 3}));
    a.ChoisitDansListe(2);
    QCOMPARE(a.ligneAffichee(), 3);
    QCOMPARE(EleveCourant, qint16(3));
    QVERIFY(a.titre().endsWith(QStringLiteral("ZOLA Émile")));
    QCOMPARE(a.positionAffichee(), 2);
    // "Next" goes over the gap, and after the last pupil back to the first.
    a.ChoisitDansListe(1);
    // Next from row 1 skips the gap to row 3, and from row 3 wraps to row 0; Previous from row 0
    // does not wrap and stays there.
    a.EleveSuivant();
    QCOMPARE(a.ligneAffichee(), 3);
    a.EleveSuivant();
    QCOMPARE(a.ligneAffichee(), 0);
    a.ElevePrecedent();
    QCOMPARE(a.ligneAffichee(), 0);
    a.ChoisitDansListe(2);
    a.ElevePrecedent();
    QCOMPARE(a.ligneAffichee(), 1);
}

void TestAppreciationsNotations::suivantEtPrecedent()
{
    // Row 0 unnamed: the window opens on the first named pupil.
    nomme(0, QString(), QString());
    // An EleveCourant with no pupil in its row: Charge opens on the first named row, 1, and resets
    // EleveCourant to it.
    EleveCourant = 7;
    AppreciationsNotations a(f());
    a.Charge();
    QCOMPARE(a.ligneAffichee(), 1);
    QCOMPARE(EleveCourant, qint16(1));
    // With a single pupil, Next stays on him.
    a.EleveSuivant();
    QCOMPARE(a.ligneAffichee(), 1);
    // No pupil at all: row 0, and "previous" stays there.
    nomme(1, QString(), QString());
    QCoreApplication::processEvents();
    // With no pupil at all, the window rests on row 0 and neither move leaves it.
    AppreciationsNotations b(f());
    b.Charge();
    QCOMPARE(b.ligneAffichee(), 0);
    b.ElevePrecedent();
    QCOMPARE(b.ligneAffichee(), 0);
    b.EleveSuivant();
    QCOMPARE(b.ligneAffichee(), 0);
}

void TestAppreciationsNotations::lignesDeLaClasse()
{
    f().fixeTexte(C::Appreciations, 50, QStringLiteral("Ligne 1"));
    AppreciationsNotations a(f());
    a.Charge();
    // The window's height grows from 4300 to 6075 while the class lines are open.
    QCOMPARE(a.hauteur(), 4300);
    a.OuvreClasse();
    QVERIFY(a.classeVisible());
    QCOMPARE(a.hauteur(), 6075);
    QCOMPARE(a.ligneClasse(0), QStringLiteral("Ligne 1"));
    FeuilleModifiee = false;
    a.SaisitLigneClasse(1, QStringLiteral("Ligne 2"));
    QCOMPARE(f().texte(C::Appreciations, 51), QStringLiteral("Ligne 2"));
    QVERIFY(FeuilleModifiee);
    // Changed on the sheet meanwhile: "Fermer" does not write the window's old copy back.
    f().saisit(C::Appreciations, 50, QStringLiteral("Ligne 1 revue"));
    // Closing the lines writes nothing back, so the sheet's newer text stays and is what reopening
    // shows.
    a.FermeClasse();
    QCOMPARE(a.hauteur(), 4300);
    QCOMPARE(f().texte(C::Appreciations, 50), QStringLiteral("Ligne 1 revue"));
    a.OuvreClasse();
    QCOMPARE(a.ligneClasse(0), QStringLiteral("Ligne 1 revue"));
}

void TestAppreciationsNotations::longueurs_data()
{
    QTest::addColumn<int>("boite"); // -1: the pupil's box of term 1; 0..3 the class lines
    QTest::addColumn<int>("longueur");
    QTest::addColumn<int>("cle");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("refusee");
    QTest::addColumn<bool>("bip");
    QTest::addColumn<int>("focus");
    QTest::addColumn<int>("maximum");
    const QString a = QStringLiteral("a"), blanc = QStringLiteral(" "), rien;
    const int lettre = Qt::Key_A, espace = Qt::Key_Space, arriere = Qt::Key_Backspace;
    QTest::newRow("élève 149") << -1 << 149 << lettre << a << false << false << -1 << 0;
    QTest::newRow("élève 150") << -1 << 150 << lettre << a << true << true << -1 << 0;
    QTest::newRow("élève 150 retour arrière") << -1 << 150 << arriere << "\b" << true << true << -1 << 0;
    QTest::newRow("élève 150 suppr") << -1 << 150 << int(Qt::Key_Delete) << rien << false << false << -1 << 0;
    QTest::newRow("élève entrée") << -1 << 10 << int(Qt::Key_Return) << "\r" << true << false << -1 << 0;
    QTest::newRow("ligne 1, 98 blanc") << 0 << 98 << espace << blanc << false << false << -1 << 0;
    QTest::newRow("ligne 1, 99 blanc") << 0 << 99 << espace << blanc << false << false << 1 << 0;
    QTest::newRow("ligne 1, 99 lettre") << 0 << 99 << lettre << a << false << false << -1 << 0;
    QTest::newRow("ligne 2, 123 blanc") << 1 << 123 << espace << blanc << false << false << 2 << 0;
    QTest::newRow("ligne 2, 123 lettre") << 1 << 123 << lettre << a << true << false << -1 << 123;
    QTest::newRow("ligne 3, 123 retour arrière") << 2 << 123 << arriere << "\b" << false << false << -1 << 123;
    QTest::newRow("ligne 3, 122 lettre") << 2 << 122 << lettre << a << false << false << -1 << 0;
    QTest::newRow("ligne 4, 130 lettre") << 3 << 130 << lettre << a << false << false << -1 << 0;
    QTest::newRow("ligne 4, 131 lettre") << 3 << 131 << lettre << a << true << true << -1 << 0;
    QTest::newRow("ligne 4, 131 é") << 3 << 131 << 0 << "é" << true << true << -1 << 0;
    QTest::newRow("ligne 4, 131 ê") << 3 << 131 << 0 << "ê" << false << true << -1 << 0;
    QTest::newRow("ligne 4, 131 blanc") << 3 << 131 << espace << blanc << false << true << -1 << 0;
    QTest::newRow("ligne 4, 131 retour arrière") << 3 << 131 << arriere << "\b" << false << true << -1 << 0;
}

void TestAppreciationsNotations::longueurs()
{
    QFETCH(int, boite);
    QFETCH(int, longueur);
    QFETCH(int, cle);
    QFETCH(QString, texte);
    QFETCH(bool, refusee);
    QFETCH(bool, bip);
    QFETCH(int, focus);
    QFETCH(int, maximum);
    AppreciationsNotations a(f());
    a.Charge();
    a.OuvreClasse();
    const QString contenu(longueur, u'x');
    // Calls made before the key are cleared, so a beep shows as exactly one dialog call.
    m_c->boites.efface();
    if (boite < 0) {
        a.SaisitAppreciation(contenu);
        // ToucheAppreciation returns true when the key is taken; for a class line the result gives
        // the refusal and the line to move the focus to, -1 to keep it.
        QCOMPARE(!a.ToucheAppreciation(1, cle, texte), refusee);
    } else {
        a.SaisitLigneClasse(boite, contenu);
        const auto r = a.ToucheLigneClasse(boite, cle, texte);
        QCOMPARE(r.refusee, refusee);
        QCOMPARE(r.focusVers, focus);
        QCOMPARE(a.longueurMaxLigne(boite), maximum);
    }
    QCOMPARE(m_c->boites.appels().size(), bip ? 1 : 0);
    // Enter released in lines 1 to 3 moves on to the next line.
    if (boite >= 0)
        QCOMPARE(a.RelacheLigneClasse(boite, Qt::Key_Return), boite < 3 ? boite + 1 : -1);
}

// The tests run with a core application only; no widget is ever shown.
QTEST_GUILESS_MAIN(TestAppreciationsNotations)
#include "tst_appreciationsnotations.moc"

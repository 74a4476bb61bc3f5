/*
 * Tests AidesSurVol, which builds the hover help for a FeuilleNotes: a help-line sentence (ligne),
 * a tooltip (bulle) and a custom-pointer flag, given a control, its index and the state of the
 * help checkbox. Before every slot, init rebuilds one fixture sheet: a class name, a few pupils,
 * some averages, one chosen coefficient and assignment headings. Every expected sentence is
 * therefore read against the same data. The data-driven phrases slot writes "left as it was" as an
 * invalid QVariant and "cleared" as an empty string, mirroring the optional fields of the Aide
 * result. The other slots change one fixture value and check the sentence that follows from it.
 */
#include "classe/modquabrelis3.h"
#include "sheet/calculsnotes.h"
#include "sheet/aidessurvol.h"
#include "sheet/feuillenotes.h"

#include <QTest>
#include <memory>

using namespace modQuabrelis3;
using C = FeuilleNotes::Controle;

// Expected sentences: an invalid QVariant means the help line (or the tooltip) is left as it was.
class TestAidesSurVol : public QObject
{
    Q_OBJECT
private slots:
    // Qt runs this before every slot, so each test starts from the same sheet and the same global
    // term.
    void init();
    void caseAide();
    void phrases_data();
    void phrases();
    void titreSansClasse();
    void premiereLigneSansNom();
    void lignesDeClasse();
    void pointeurDuTrimestreMontre();

private:
    std::unique_ptr<FeuilleNotes> m_feuille;
};

void TestAidesSurVol::init()
{
    // The global class state is reset before the sheet is built, and TrimestreCourant = 1 makes
    // the term sentences speak of the first term.
    ReinitialiseClasse();
    TrimestreCourant = 1;
    m_feuille = std::make_unique<FeuilleNotes>();
    FeuilleNotes &f = *m_feuille;
    f.fixeTexte(C::Trimestre, 0, QStringLiteral("3èmeB"));
    // Called after the class name is in Trimestre box 0, so the title sentence can end with "de la
    // 3èmeB".
    f.AfficheTrimestreCourant();
    // Writes the name and first name of row p. Row 3 is never filled, which gives the blank-name
    // appreciation case.
    auto eleve = [&f](int p, const char *nom, const char *prenom) {
        f.fixeTexte(C::NomEleve, p, QString::fromUtf8(nom));
        f.fixeTexte(C::PrenomEleve, p, QString::fromUtf8(prenom));
    };
    eleve(0, "DUPONT", "Jean");
    eleve(1, "ELÈVE", "Anne"); // the normalised placeholder: unnamed for the averages
    eleve(2, "MARTIN", "Luc");
    // The placeholder name with no first name counts as unnamed: the annual average of row 4 gets
    // the "5ième élève" sentence instead of a name.
    eleve(4, "Elève", "");
    // Lengths 14 and 15 drive the name tooltips: the 15-character first name gets a tooltip
    // holding itself, the 14-character name gets none.
    eleve(5, "ABCDEFGHIJKLMN", "ABCDEFGHIJKLMNO");
    // Averages exist on row 1 (unnamed) and row 2, and a yearly one on row 0. This separates the
    // "est de" sentences from the "Ici sera affichée" ones.
    f.fixeTexte(C::MoyenneTrimestre1, 1, QStringLiteral("9,0"));
    f.fixeTexte(C::MoyenneTrimestre1, 2, QStringLiteral("11,0"));
    f.fixeTexte(C::MoyenneAnnuelle, 0, QStringLiteral("12,5"));
    f.fixeTexte(C::Appreciations, 1, QStringLiteral("Bien"));
    // Only coefficient 2 is set by hand, so its sentence drops the "Sa valeur par défaut est égale
    // à 1" clause that coefficients 1 and 10 keep.
    f.fixeTexte(C::Coefficients, 2, QStringLiteral("2,00"));
    // Headings for boxes 0 to 5: a plain word, an initial vowel, a date, an empty one, an initial
    // é and an initial O. Per the data, "d'" is used before A and O but "de" before é.
    const char *const titres[] = {"Dev. 1", "Algèbre", "14/10", "", "écrit", "Oral"};
    for (int i = 0; i < 6; ++i)
        f.fixeTexte(C::Dates, i, QString::fromUtf8(titres[i]));
    // In the date row, box 15 holds a date, box 16 stays empty and box 17 holds text that is not a
    // date.
    f.fixeTexte(C::Dates, 15, QStringLiteral("3/10"));
    f.fixeTexte(C::Dates, 17, QStringLiteral("bof"));
}

// State 0 gives the "cocher" sentence; states 1 and 2 both give the "désactiver" sentence.
void TestAidesSurVol::caseAide()
{
    QCOMPARE(AidesSurVol::aideCaseAide(0), QStringLiteral("Cocher ici pour faire fonctionner l'aide sommaire"));
    QCOMPARE(AidesSurVol::aideCaseAide(1), QStringLiteral("Cliquer ici pour désactiver l'aide sommaire"));
    QCOMPARE(AidesSurVol::aideCaseAide(2), QStringLiteral("Cliquer ici pour désactiver l'aide sommaire"));
}

// Each row gives a control, its index, the help checkbox state, the expected line and the expected
// tooltip.
void TestAidesSurVol::phrases_data()
{
    QTest::addColumn<int>("controle");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("caseAide");
    QTest::addColumn<QVariant>("ligne");
    QTest::addColumn<QVariant>("bulle");
    // An invalid QVariant means the Aide field must be empty (the text is untouched); a null
    // QString means the text is cleared.
    const QVariant inchange;
    const QVariant vide = QString();
    // When a row gives no tooltip, it defaults to "left as it was".
    auto ligne = [&](const char *nom, C c, int i, int aide, const QVariant &l, const QVariant &b = QVariant()) {
        QTest::newRow(nom) << int(c) << i << aide << l << b;
    };
    auto s = [](const char *t) { return QVariant(QString::fromUtf8(t)); };

    ligne("titre de la feuille", C::Trimestre, 1, 1, s("feuille de note du premier trimestre de la 3èmeB."));
    ligne("ligne d'aide: titre", C::Aides, 0, 1, s("feuille de note du premier trimestre de la 3èmeB."));
    // With help off (0), the line is cleared. With state 2 the BilanTrimestre sentence is cleared
    // as well, although aideCaseAide(2) reads as "on".
    ligne("aide coupee: titre", C::Trimestre, 0, 0, vide);
    ligne("aide coupee: valeur 2", C::BilanTrimestre, 3, 2, vide);
    // BilanTrimestre sentences sit every third index: 3 is the year, 6, 9 and 12 are the terms,
    // and 15 to 30 are assignments 1 to 6. Index 33 and the in-between indices 1 and 4 leave the
    // line alone.
    ligne("bilan annuel", C::BilanTrimestre, 3, 1, s("Moyenne annuelle de la classe"));
    ligne("bilan trim 1", C::BilanTrimestre, 6, 1, s("Moyenne du premier trimestre de la classe"));
    ligne("bilan trim 2", C::BilanTrimestre, 9, 1, s("Moyenne du deuxième trimestre de la classse"));
    ligne("bilan trim 3", C::BilanTrimestre, 12, 1, s("Moyenne du troisième trimestre de la classe"));
    ligne("bilan devoir 1", C::BilanTrimestre, 15, 1, s("Moyenne du premier devoir"));
    ligne("bilan devoir 2", C::BilanTrimestre, 18, 1, s("Moyenne du deuxième devoir"));
    ligne("bilan devoir 3", C::BilanTrimestre, 21, 1, s("Moyenne du troisième devoir"));
    ligne("bilan devoir 4", C::BilanTrimestre, 24, 1, s("Moyenne du quatrième devoir"));
    ligne("bilan devoir 5", C::BilanTrimestre, 27, 1, s("Moyenne du cinqième devoir"));
    ligne("bilan devoir 6", C::BilanTrimestre, 30, 1, s("moyenne du sixième devoir"));
    ligne("bilan devoir 7", C::BilanTrimestre, 33, 1, inchange);
    ligne("meilleure note", C::BilanTrimestre, 4, 1, inchange);
    ligne("legende", C::BilanTrimestre, 1, 1, inchange);
    // Coefficients box 0 is the options box and boxes 1 to 10 are the assignments. Box 11 (B./M.)
    // has no sentence.
    ligne("coef.", C::Coefficients, 0, 1, s("Pour accéder aux options des coefficients cliquez ici."));
    ligne("coef 1 par defaut", C::Coefficients, 1, 1,
          s("Pour accéder au coefficient du premier devoir cliquez ici. Sa valeur par défaut est égale à 1."));
    ligne("coef 2 choisi", C::Coefficients, 2, 1, s("Pour accéder au coefficient du 2ième devoir cliquez ici."));
    ligne("coef 10 par defaut", C::Coefficients, 10, 1,
          s("Pour accéder au coefficient du 10ième devoir cliquez ici. Sa valeur par défaut est égale à 1."));
    ligne("B./M.", C::Coefficients, 11, 1, inchange);
    // LibelleDates 0 clears the line, 1 is the year, 2 to 4 are the terms, and 5 leaves the line
    // alone.
    ligne("Intitulés", C::LibelleDates, 0, 1, vide);
    ligne("Année", C::LibelleDates, 1, 1, s("cette colonne contient la moyenne annuelle des elève "));
    ligne("Trim.1", C::LibelleDates, 2, 1, s("cette colonne contient la moyenne du premier trimestre des élèves "));
    ligne("Trim.2", C::LibelleDates, 3, 1, s("cette colonne contient la moyenne du second trimestre des élèves "));
    ligne("Trim.3", C::LibelleDates, 4, 1, s("cette colonne contient la moyenne troisième trimestre des élèves "));
    ligne("Dates", C::LibelleDates, 5, 1, inchange);
    // A named row with no average yet gets a per-pupil sentence; the unnamed row 4 and the empty
    // row 3 get the column sentence.
    ligne("trim 1 a venir", C::MoyenneTrimestre1, 0, 1, s("Ici sera affichée la moyenne premier trimestre de DUPONT Jean"));
    ligne("trim 2 a venir", C::MoyenneTrimestre2, 0, 1, s("Ici sera affichée la moyenne deuxième trimestre de DUPONT Jean"));
    ligne("trim 3 colonne", C::MoyenneTrimestre3, 3, 1, s("Cette colonne affichera la moyenne du troisième trimestre des élèves"));
    ligne("trim 1 placeholder: colonne", C::MoyenneTrimestre1, 4, 1, s("Cette colonne affichera la moyenne du premier trimestre des élèves"));
    ligne("trim 1 affichee", C::MoyenneTrimestre1, 2, 1, s("La moyenne du premier trimestre de  MARTIN Luc est de 11,0"));
    // An unnamed row that has an average leaves the line as it was, for both the term and the
    // year.
    ligne("trim 1 affichee sans nom", C::MoyenneTrimestre1, 1, 1, inchange);
    ligne("annee affichee", C::MoyenneAnnuelle, 0, 1, s("La moyenne annuelle de  DUPONT Jean est de 12,5"));
    ligne("annee a venir", C::MoyenneAnnuelle, 5, 1,
          s("Ici sera affichée la moyenne annuelle de  ABCDEFGHIJKLMN ABCDEFGHIJKLMNO. "));
    // The ordinal is index + 1: row 4 gives "5ième" and row 49 gives "50ième".
    ligne("annee a venir sans nom", C::MoyenneAnnuelle, 4, 1,
          s("Ici sera affichée la moyenne annuelle du 5ième élève dans la liste , classée par ordre alphabétique."));
    ligne("annee derniere ligne", C::MoyenneAnnuelle, 49, 1,
          s("Ici sera affichée la moyenne annuelle du 50ième élève dans la liste , classée par ordre alphabétique."));
    ligne("annee affichee sans nom", C::MoyenneAnnuelle, 1, 1, inchange);
    // Text present gives "Appréciation concernant"; no text gives the invitation. The empty row 3
    // leaves a blank where the name would go.
    ligne("appreciation ecrite", C::Appreciations, 1, 1, s("Appréciation concernant ELÈVE Anne."));
    ligne("appreciation a ecrire", C::Appreciations, 0, 1, s("Vous pouvez noter ici l'appréciation concernant DUPONT Jean."));
    ligne("appreciation ligne vide", C::Appreciations, 3, 1, s("Vous pouvez noter ici l'appréciation concernant  ."));
    // For headings, only boxes 0 and 1 get a tooltip, which repeats the heading; boxes 2 to 5 have
    // their tooltip cleared.
    ligne("titre par defaut", C::Dates, 0, 1, s("Le premier devoir est un devoir de Dev. 1"), s("Dev. 1"));
    ligne("titre voyelle", C::Dates, 1, 1, s("Le 2ième devoir est un devoir d' Algèbre"), s("Algèbre"));
    ligne("titre date", C::Dates, 2, 1, s("Le 3ième devoir a eu lieu le 14/10"), vide);
    ligne("titre vide", C::Dates, 3, 1, s("Vous pouvez noter ici la date ou la nature du 4ième devoir."), vide);
    ligne("titre é", C::Dates, 4, 1, s("Le 5ième devoir est un devoir de écrit"), vide);
    ligne("titre O", C::Dates, 5, 1, s("Le 6ième devoir est un devoir d' Oral"), vide);
    // With help off, the line is cleared but the heading tooltip is still set.
    ligne("titre aide coupee", C::Dates, 1, 0, vide, s("Algèbre"));
    // Date boxes start at 15 for assignment 1, which is written "1ier". Box 17 is not a date, so
    // its line is left alone and only the tooltip is cleared.
    ligne("date 1", C::Dates, 15, 1, s("Le 1ier devoir a eu lieu le 3/10"), vide);
    ligne("date 2 vide", C::Dates, 16, 1, s("Vous pouvez noter ici la date  du 2ième devoir."), vide);
    ligne("date 3 pas une date", C::Dates, 17, 1, inchange, vide);
    // Dates box 110 gets no sentence; per the calculation tests, it mirrors the bonus.
    ligne("case cachee", C::Dates, 110, 1, inchange);
    // Name sentences give the ordinal of row + 1. The name tooltip is cleared even at 14
    // characters; only the 15-character first name keeps a tooltip, even with help off.
    ligne("nom ligne 0", C::NomEleve, 0, 1, s("Nom du 1ier élève dans la liste, classée par ordre alphabétique."), vide);
    ligne("nom 14 caracteres", C::NomEleve, 5, 1, s("Nom du 6ième élève dans la liste, classée par ordre alphabétique."), vide);
    ligne("prenom ligne 0", C::PrenomEleve, 0, 1, s("Prénom du 1ier élève dans la liste classée par ordre alphabétique. "), vide);
    ligne("prenom 15 caracteres", C::PrenomEleve, 5, 1,
          s("Prénom du 6ième élève dans la liste classée par ordre alphabétique."), s("ABCDEFGHIJKLMNO"));
    ligne("prenom aide coupee", C::PrenomEleve, 5, 0, vide, s("ABCDEFGHIJKLMNO"));
    ligne("nom derniere ligne", C::NomEleve, 49, 1, s("Nom du 50ième élève dans la liste, classée par ordre alphabétique."), vide);
    // Bonus/malus and label boxes leave the line as it was, whatever the help state.
    ligne("bonus/malus", C::BonusMalus, 0, 1, inchange);
    ligne("etiquette", C::Etiquette, 2, 0, inchange);
}

void TestAidesSurVol::phrases()
{
    QFETCH(int, controle);
    QFETCH(int, index);
    QFETCH(int, caseAide);
    QFETCH(QVariant, ligne);
    QFETCH(QVariant, bulle);
    // The control travels through the data table as an int and is cast back to Controle here.
    const AidesSurVol::Aide a = AidesSurVol::aide(*m_feuille, caseAide, C(controle), index);
    // Presence is checked first, then the text, so a missing optional is never dereferenced.
    QCOMPARE(a.ligne.has_value(), ligne.isValid());
    if (ligne.isValid())
        QCOMPARE(*a.ligne, ligne.toString());
    QCOMPARE(a.bulle.has_value(), bulle.isValid());
    if (bulle.isValid())
        QCOMPARE(*a.bulle, bulle.toString());
}

// With no class name, the title stops at the term. With help off, aideFond yields an empty string
// rather than nothing.
void TestAidesSurVol::titreSansClasse()
{
    m_feuille->fixeTexte(C::Trimestre, 0, QString());
    QCOMPARE(*AidesSurVol::aideFond(*m_feuille, 1).ligne, QStringLiteral("feuille de note du premier trimestre"));
    QCOMPARE(*AidesSurVol::aideFond(*m_feuille, 0).ligne, QString());
}

void TestAidesSurVol::premiereLigneSansNom()
{
    // Row 0 becomes unnamed and loses its yearly average, so the row-number sentence is used. Here
    // the ordinal is "1er", not the "1ier" of the name boxes, and the sentence ends with a space.
    m_feuille->fixeTexte(C::NomEleve, 0, QString());
    m_feuille->fixeTexte(C::MoyenneAnnuelle, 0, QString());
    QCOMPARE(*AidesSurVol::aide(*m_feuille, 1, C::MoyenneAnnuelle, 0).ligne,
             QStringLiteral("Ici sera affichée la moyenne annuelle du 1er élève dans la liste , classée par ordre alphabétique. "));
}

void TestAidesSurVol::lignesDeClasse()
{
    // Index 51 is a class row: with no text, it invites an appreciation of the class.
    QCOMPARE(*AidesSurVol::aide(*m_feuille, 1, C::Appreciations, 51).ligne,
             QStringLiteral("Vous pouvez noter ici l'appréciation concernant la classe."));
    // After text is written into box 53, box 50 reads "Appréciation concernant la classe."; the
    // sentence of box 50 follows the content of box 53.
    m_feuille->fixeTexte(C::Appreciations, 53, QStringLiteral("Bon trimestre."));
    QCOMPARE(*AidesSurVol::aide(*m_feuille, 1, C::Appreciations, 50).ligne, QStringLiteral("Appréciation concernant la classe."));
}

void TestAidesSurVol::pointeurDuTrimestreMontre()
{
    // With term 2 current, only its heading (LibelleDates 3) asks for the custom pointer, and only
    // while help is on.
    TrimestreCourant = 2;
    QVERIFY(!AidesSurVol::aide(*m_feuille, 1, C::LibelleDates, 2).pointeurPersonnalise);
    QVERIFY(AidesSurVol::aide(*m_feuille, 1, C::LibelleDates, 3).pointeurPersonnalise);
    QVERIFY(!AidesSurVol::aide(*m_feuille, 0, C::LibelleDates, 3).pointeurPersonnalise);
    // The mark boxes answer with the marks' own sentences.
    QCOMPARE(AidesSurVol::aide(*m_feuille, 1, C::Notes, 52).ligne, m_feuille->notes().AideNote(52, true));
}

// Runs the slots with a QCoreApplication, so no window system is needed.
QTEST_GUILESS_MAIN(TestAidesSurVol)
#include "tst_aidessurvol.moc"

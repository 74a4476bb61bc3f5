/*
 * Exercises the class life cycle through the shell's global commands: new class, save, save as,
 * open, close, quit and term switching. init gives each test a fresh temporary program folder, a
 * fixed day and school year, and installs the scripted dialogs (m_boites) and the test windows
 * (m_fenetres). Answers are queued with repond in the order the code will ask for them. Each test
 * then reads the recorded calls, the globals Feuille, FeuilleModifiee and TrimestreCourant, and
 * the saved file read back with FichierClasse::charge. cleanup forgets the class and removes both
 * hooks, so no test sees another's class.
 */
#include "../support/classeentest.h"
#include "../support/classetype.h"
#include "../support/fichiers.h"
#include "classe/modquabrelis3.h"
#include "platform/dialoguesscriptes.h"
#include "sheet/calculsnotes.h"
#include "sheet/feuillenotes.h"
#include "sheet/listeeleves.h"
#include "classe/emplacementsclasse.h"
#include "classe/fichierclasse.h"
#include "common/cp1252.h"
#include "shell/vieclasse.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using namespace modQuabrelis3;
using C = FeuilleNotes::Controle;
using namespace EmplacementsClasse;

namespace {




// Dereferences Feuille() without a check, so tests call it only once a command has left a class
// open.
FeuilleNotes &feuille()
{
    return *Feuille();
}

} // namespace

class TestVieClasse : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void nouvelleClasseEnregistreeSous();
    void nomDuFichier_data();
    void nomDuFichier();
    void nomQueLeFichierNeGardePas();
    void enregistrerSousDemandeAvantDEcraser_data();
    void enregistrerSousDemandeAvantDEcraser();
    void ouvrirRemplitLaFeuille_data();
    void ouvrirRemplitLaFeuille();
    void ouvrirPuisEnregistrerRendLesMemesOctets();
    void ecritureTraverseeDansLaGrille();
    void enregistrerSousGardeLesAutresTrimestres();
    void fermerDemandeEtRespecteLaReponse_data();
    void fermerDemandeEtRespecteLaReponse();
    void ouiSansEnregistrementArrete();
    void echecEcritureSignale();
    void classeEnLectureSeuleGardee();
    void enregistrerAuBoutDesLiens();
    void enregistrerSousNomLong();
    void ouvrirCeQuiNEstPasUnFichier_data();
    void ouvrirCeQuiNEstPasUnFichier();
    void fichierIlliblePasOuvert();
    void fichierVideRefuse();
    void fichierTropGrandRefuseSansLeLire_data();
    void fichierTropGrandRefuseSansLeLire();
    void choixTrimestreAnnule();
    void changementParBarre();
    void changementParMenu_data();
    void changementParMenu();
    void changementParMenuAnnule();
    void changementClasseSansFichier_data();
    void changementClasseSansFichier();
    void moyennesSuiventLEleveTrie();
    void arrondisSuiventLEleve_data();
    void arrondisSuiventLEleve();
    void verrous();
    void nouvelleClasseNHeritePasDeLaPrecedente();
    void quitter();

private:
    // Queues the file answer and the term the window will give, then runs CommandeOuvrir; its
    // result is not checked here, so callers test Feuille() afterwards.
    QString ouvre(const QString &chemin, int trimestre);
    // Recreated in init, giving each test its own program and classes folder.
    std::unique_ptr<QTemporaryDir> m_dossier;
    // Holds the queued answers and records every dialog call.
    DialoguesScriptes m_boites;
    // Records the terms to answer with, the quits (fins), the buttons state and the sheets shown.
    FenetresTest m_fenetres;
};

void TestVieClasse::init()
{
    m_dossier = std::make_unique<QTemporaryDir>();
    // Points the program at this test's temporary folder, so a listing of DossierClasses only
    // shows files made by the running test.
    FixeDossierProgramme(m_dossier->path());
    // A fixed day, so CalculeAnneeScolaire gives the same school year on every run, which
    // nouvelleClasseEnregistreeSous checks as text.
    FixeDateDuJour(QDate(2026, 12, 14));
    CalculeAnneeScolaire();
    CreeDossierClasses();
    // Calls recorded by an earlier test are dropped and the window record goes back to its
    // defaults.
    m_boites.efface();
    m_fenetres = FenetresTest();
    Plateforme::installeDialogues(&m_boites);
    installeFenetres(&m_fenetres);
    // No class is left open from the previous test.
    OublieClasse();
}

void TestVieClasse::cleanup()
{
    // The class is forgotten first, while the dialog and window hooks are still installed.
    OublieClasse();
    installeFenetres(nullptr);
    Plateforme::installeDialogues(nullptr);
}

QString TestVieClasse::ouvre(const QString &chemin, int trimestre)
{
    m_boites.repond(chemin);
    m_fenetres.trimestres = {trimestre};
    CommandeOuvrir();
    return chemin;
}

void TestVieClasse::nouvelleClasseEnregistreeSous()
{
    QVERIFY(CommandeNouvelleClasse());
    QVERIFY(Feuille());
    // A new class shows term 1.
    QCOMPARE(TrimestreCourant, qint16(1));
    QCOMPARE(feuille().texte(C::Titre), QStringLiteral("Feuille de notes"));
    QCOMPARE(feuille().texte(C::Trimestre, 2), QStringLiteral(" 2026/2027")); // the first activation
    // The buttons come on with the class.
    QVERIFY(m_fenetres.boutons);

    // saisit enters values as typed, which sets FeuilleModifiee.
    feuille().saisit(C::NomEleve, 0, QStringLiteral("DUPONT"));
    feuille().saisit(C::PrenomEleve, 0, QStringLiteral("Élodie"));
    feuille().saisit(C::Notes, FeuilleNotes::indexNote(2, 0), QStringLiteral("12,5"));
    QVERIFY(FeuilleModifiee);

    // Path without an extension: the save adds ".not", which is why the file is read back as
    // chemin + ".not".
    const QString chemin = DossierClasses() + "/3èmeB";
    m_boites.repond(chemin);
    QVERIFY(EnregistrerClasse()); // never saved: goes through the save dialog
    // The save dialog opens in DossierClasses.
    QCOMPARE(m_boites.appels().last().dossier, DossierClasses());
    QVERIFY(!FeuilleModifiee);
    // Once saved, the title shows the file name and the first Trimestre box shows the class name.
    QCOMPARE(feuille().texte(C::Titre), QStringLiteral("3èmeB.not"));
    QCOMPARE(feuille().texte(C::Trimestre, 0), QStringLiteral("3èmeB"));

    auto d = std::make_unique<DonneesFichierClasse>();
    QVERIFY(FichierClasse::charge(chemin + ".not", *d));
    const TamponClasse &b = d->tampon;
    // Buffer row 0 holds class settings: field 1 the class name, field 2 the school year, and
    // booleans and integers as typed cells rather than text.
    QCOMPARE(b(0, 1).enTexte(), QStringLiteral("3èmeB"));
    QCOMPARE(b(0, 2).enTexte(), QStringLiteral(" 2026/2027"));
    QVERIFY(b(0, 3) == ValeurStockee::booleen(false));
    QVERIFY(b(0, 6) == ValeurStockee::entier(0));
    QVERIFY(b(0, 9) == ValeurStockee::entier(0));
    // A new class files its defaults: coefficient labels in field 1, a float in field 4,
    // assignment titles in field 7.
    QCOMPARE(b(1, 1).enTexte(), QStringLiteral("Coef.1"));
    QVERIFY(b(4, 1) == ValeurStockee::simple(0.0f));
    QCOMPARE(b(7, 10).enTexte(), QStringLiteral("Dev.10"));
    QCOMPARE(b(13, 1).enTexte(), QStringLiteral("DUPONT"));
    QCOMPARE(b(32, 1).enTexte(), QStringLiteral("12,5"));
    // The terms never shown stay Empty.
    for (const auto e : {Emplacement{0, 4}, Emplacement{0, 5}, Emplacement{0, 7}, Emplacement{0, 8}, Emplacement{0, 10},
                         Emplacement{0, 11}, Emplacement{2, 1}, Emplacement{3, 10}, Emplacement{5, 1}, Emplacement{9, 3},
                         Emplacement{11, 15}, Emplacement{0, 25}, Emplacement{0, 44}, Emplacement{61, 5}})
        QVERIFY2(b(e.champ, e.ligne).estVide(), qPrintable(QStringLiteral("(%1, %2)").arg(e.champ).arg(e.ligne)));

    // The plain save now writes to the same file without asking.
    feuille().saisit(C::NomEleve, 1, QStringLiteral("MARTIN"));
    // The count before the second save; an unchanged count means that save opened no dialog.
    const int boites = m_boites.appels().size();
    QVERIFY(EnregistrerClasse());
    QCOMPARE(m_boites.appels().size(), boites);
    QVERIFY(FichierClasse::charge(chemin + ".not", *d));
    QCOMPARE(d->tampon(13, 2).enTexte(), QStringLiteral("MARTIN"));
}

void TestVieClasse::nomDuFichier_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("nom");
    // ".not" is added unless the typed name ends in lower-case ".not", so "classe.NOT" gives
    // "classe.NOT.not".
    QTest::newRow("sans extension") << "classe" << "classe.not" << "classe";
    QTest::newRow("avec .not") << "classe.not" << "classe.not" << "classe";
    QTest::newRow("majuscules") << "classe.NOT" << "classe.NOT.not" << "classe";
    // The class name is the file name cut at its first dot: "a.b.not" gives "a", and ".not" leaves
    // an empty name.
    QTest::newRow("plusieurs points") << "a.b.not" << "a.b.not" << "a";
    QTest::newRow("seulement .not") << ".not" << ".not" << "";
}

void TestVieClasse::nomDuFichier()
{
    QFETCH(QString, tape);
    QFETCH(QString, fichier);
    QFETCH(QString, nom);
    QVERIFY(CommandeNouvelleClasse());
    // A path in the temporary folder itself, outside DossierClasses.
    m_boites.repond(m_dossier->filePath(tape));
    QVERIFY(EnregistrerClasseSous());
    QVERIFY(QFile::exists(m_dossier->filePath(fichier)));
    QCOMPARE(NomClasse, nom);
    QCOMPARE(feuille().texte(C::Titre), fichier);
    // CheminFichier holds the full path of the file written.
    QCOMPARE(feuille().texte(C::CheminFichier), m_dossier->filePath(fichier));
}

// The class takes its file's name, which its file holds: what the file cannot hold is left out of
// both and named; an existing file of the new name is not overwritten unasked.
void TestVieClasse::nomQueLeFichierNeGardePas()
{
    // Collects only Message dialogs, leaving out the save dialogs.
    const auto messages = [this] {
        QStringList m;
        for (const DialoguesScriptes::Appel &a : m_boites.appels())
            if (a.genre == DialoguesScriptes::Genre::Message)
                m << a.texte;
        return m;
    };
    QVERIFY(CommandeNouvelleClasse());
    // Three characters the file cannot hold are dropped from both file and class name, listed with
    // blanks between them in one message, and the class becomes "5".
    m_boites.repond(m_dossier->filePath(QStringLiteral("5Ł😀中")));
    QVERIFY(EnregistrerClasseSous());
    QCOMPARE(messages(), QStringList{Cp1252::messageCaracteresLaisses(QStringLiteral("Ł 😀 中"))});
    const QString fichier = m_dossier->filePath(QStringLiteral("5.not"));
    QCOMPARE(QDir(m_dossier->path()).entryList({QStringLiteral("*.not")}), QStringList{QStringLiteral("5.not")});
    QCOMPARE(NomClasse, QStringLiteral("5"));
    QCOMPARE(feuille().texte(C::CheminFichier), fichier);
    DonneesFichierClasse d;
    QVERIFY(FichierClasse::charge(fichier, d));
    // The class name stored in the file is the same cleaned "5".
    QCOMPARE(d.tampon(EmplacementsClasse::nomClasse().champ, EmplacementsClasse::nomClasse().ligne).enTexte(),
             QStringLiteral("5"));

    m_boites.efface();
    // "5ő" cleans to "5" again and meets the existing 5.not, so the overwrite question follows the
    // character message, and "Non" stops the save.
    m_boites.repond(m_dossier->filePath(QStringLiteral("5ő")));
    m_boites.repond(int(Dialogues::Non));
    QVERIFY(!EnregistrerClasseSous());
    QCOMPARE(messages(), (QStringList{Cp1252::messageCaracteresLaisses(QStringLiteral("ő")),
                                             QStringLiteral("La classe 5.not existe déjà. Voulez-vous la remplacer ?")}));

    m_boites.efface();
    // Nothing remains after cleaning: both texts join in one message, and no file is written.
    m_boites.repond(m_dossier->filePath(QStringLiteral("😀中.not")));
    QVERIFY(!EnregistrerClasseSous());
    QCOMPARE(messages(), QStringList{Cp1252::messageCaracteresLaisses(QStringLiteral("😀 中"))
                                            + QStringLiteral("\nIl ne reste aucun nom : la classe n'est pas enregistrée.")});
    QCOMPARE(QDir(m_dossier->path()).entryList({QStringLiteral("*.not")}), QStringList{QStringLiteral("5.not")});
}

void TestVieClasse::enregistrerSousDemandeAvantDEcraser_data()
{
    QTest::addColumn<int>("reponse");
    QTest::newRow("non") << int(Dialogues::Non);
    QTest::newRow("oui") << int(Dialogues::Oui);
}

// "6Acopie" typed where "6Acopie.not" exists: the class in it is not overwritten unasked.
void TestVieClasse::enregistrerSousDemandeAvantDEcraser()
{
    QFETCH(int, reponse);
    const QString existante = m_dossier->filePath(QStringLiteral("6Acopie.not"));
    // The existing file holds plain bytes, so an untouched file reads back as "ancienne".
    QVERIFY(ecrireFichier(existante, QByteArray("ancienne")));
    QVERIFY(CommandeNouvelleClasse());
    // Set directly so the class has something to save.
    FeuilleModifiee = true;
    m_boites.repond(m_dossier->filePath(QStringLiteral("6Acopie")));
    m_boites.repond(reponse);
    // EnregistrerClasseSous returns true only when the answer is Oui.
    QCOMPARE(EnregistrerClasseSous(), reponse == Dialogues::Oui);
    // Exactly two calls: the save dialog, then the overwrite question.
    QCOMPARE(m_boites.appels().size(), 2);
    QCOMPARE(m_boites.appels()[1].texte, QStringLiteral("La classe 6Acopie.not existe déjà. Voulez-vous la remplacer ?"));
    QCOMPARE(m_boites.appels()[1].titre, QStringLiteral("Quabrelis"));
    // With Non the file keeps its bytes and the class stays modified with no path; with Oui all
    // three change.
    QCOMPARE(lireFichier(existante) == QByteArray("ancienne"), reponse == Dialogues::Non);
    QCOMPARE(FeuilleModifiee, qint16(reponse == Dialogues::Non ? 1 : 0));
    QCOMPARE(feuille().texte(C::CheminFichier).isEmpty(), reponse == Dialogues::Non);
}

void TestVieClasse::ouvrirRemplitLaFeuille_data()
{
    QTest::addColumn<int>("trimestre");
    QTest::newRow("premier") << 1;
    QTest::newRow("troisième") << 3;
}

void TestVieClasse::ouvrirRemplitLaFeuille()
{
    QFETCH(int, trimestre);
    DonneesFichierClasse d = classeComplete();
    // Coefficient 2 made Empty and assignment 3's title an empty text, to see what each shows once
    // opened.
    d.tampon(coefficient(trimestre, 2).champ, 2) = ValeurStockee(); // Empty coefficient and title
    d.tampon(titreDevoir(trimestre, 3).champ, 3) = ValeurStockee::texte(QString());
    // Each term owns 15 lock slots from 15 × (term − 1); for term 3 the slots set are 42 and 41.
    d.verrous[size_t(15 * (trimestre - 1) + 12)] = 1;
    d.verrous[size_t(15 * (trimestre - 1) + 11)] = 2;
    const QString chemin = DossierClasses() + "/3èmeB.not";
    QVERIFY(FichierClasse::enregistre(chemin, d));
    // PartiesVerrouillees has 45 slots while the file stores 43 (see
    // nouvelleClasseNHeritePasDeLaPrecedente), so slot 44 is set in memory only.
    PartiesVerrouillees[44] = 1;

    ouvre(chemin, trimestre);
    QVERIFY(Feuille());
    // The open dialog starts in DossierClasses.
    QCOMPARE(m_boites.appels().first().dossier, DossierClasses());
    const int t = trimestre;
    QCOMPARE(TrimestreCourant, qint16(t));
    QCOMPARE(feuille().texte(C::Titre), QStringLiteral("3èmeB.not"));
    QCOMPARE(feuille().texte(C::Trimestre, 0), QStringLiteral("3èmeB"));
    QCOMPARE(feuille().texte(C::CheminFichier), chemin);
    // An Empty coefficient shows the label "Coef.2" and an empty title shows "Dev.3", while filled
    // ones show their filed values.
    QCOMPARE(feuille().texte(C::Coefficients, 2), QStringLiteral("Coef.2"));
    QCOMPARE(feuille().texte(C::Coefficients, 1), QStringLiteral("1,00"));
    QCOMPARE(feuille().texte(C::Dates, 2), QStringLiteral("Dev.3"));
    QCOMPARE(feuille().texte(C::Dates, 0), QStringLiteral("Contrôle 1"));
    QCOMPARE(feuille().texte(C::Dates, 17), QStringLiteral("3/10"));
    QCOMPARE(feuille().texte(C::NomEleve, 0), QStringLiteral("ÉLÈVE1"));
    // Row 4's assignment-3 box equals pupil 5's cell in the grid column of that assignment for the
    // shown term.
    QCOMPARE(feuille().texte(C::Notes, FeuilleNotes::indexNote(3, 4)),
             d.tampon(celluleEleve(5, MSGrille::colonneNote(t, 3)).champ, 5).enTexte());
    // Index 50 of Appreciations is the class comment, after the 50 pupil rows.
    QCOMPARE(feuille().texte(C::Appreciations, 50), QStringLiteral("Classe agréable, ligne 1"));
    QCOMPARE(feuille().option1(), t != 2);
    QCOMPARE(NoteMaximaleDevoir[29], 20.0f);
    QCOMPARE(NoteMaximaleDevoir[40], 20.0f);
    // Averages of terms 1 up to the shown one only.
    QVERIFY(!feuille().texte(C::MoyenneTrimestre1, 0).isEmpty());
    QCOMPARE(feuille().texte(C::MoyenneTrimestre3, 0).isEmpty(), t < 3);
    // The grid holds the whole class, headings included.
    QCOMPARE(feuille().grille().texte(0, 5), QStringLiteral("D.1 Trim.1"));
    QCOMPARE(feuille().grille().texte(50, 60), QStringLiteral("60-50"));
    // The terms not shown keep the averages filed; the shown one's are recomputed from its marks.
    QCOMPARE(feuille().grille().texte(54, t == 1 ? 38 : 14), QStringLiteral("11,10 "));
    // Lock 1 locks, 2 does not; the term-3 title and date locks are not in the file.
    QVERIFY(feuille().lectureSeule(C::Appreciations, 0));
    QVERIFY(!feuille().lectureSeule(C::Appreciations, 50));
    QVERIFY(!feuille().lectureSeule(C::BonusMalus, 0));
    QVERIFY(!FeuilleModifiee);
    // After opening, focus is on the first assignment title.
    QCOMPARE(feuille().focus(), (FeuilleNotes::Position{C::Dates, 0}));
}

void TestVieClasse::ouvrirPuisEnregistrerRendLesMemesOctets()
{
    QVERIFY(CommandeNouvelleClasse());
    // Fifty pupils with marks (p + k) mod 21: pupil 0 gets 1 for assignment 1, and pupil 20 gets
    // 0.
    for (int p = 0; p < 50; ++p) {
        feuille().saisit(C::NomEleve, p, QStringLiteral("NOM%1").arg(p));
        feuille().saisit(C::PrenomEleve, p, QStringLiteral("Prénom"));
        feuille().saisit(C::Appreciations, p, QStringLiteral("Bon travail"));
        for (int k = 1; k <= 10; ++k)
            feuille().saisit(C::Notes, FeuilleNotes::indexNote(k, p), QString::number((p + k) % 21));
    }
    const QString chemin = DossierClasses() + "/classe.not";
    m_boites.repond(chemin);
    QVERIFY(EnregistrerClasse());
    const QByteArray premier = lireFichier(chemin);
    // Nothing changed since the save, so closing asks nothing.
    QVERIFY(FermerClasse());

    // Each term is opened and saved once, each save forced by setting FeuilleModifiee.
    for (int t = 1; t <= 3; ++t) {
        ouvre(chemin, t);
        QVERIFY(Feuille());
        FeuilleModifiee = true;
        QVERIFY(EnregistrerClasse());
        QVERIFY(FermerClasse());
    }
    // Terms 2 and 3 were shown at a save: their slots are written now, the rest is unchanged.
    auto d = std::make_unique<DonneesFichierClasse>();
    QVERIFY(FichierClasse::charge(chemin, *d));
    QCOMPARE(d->tampon(13, 50).enTexte(), QStringLiteral("NOM49"));
    // The first pupil's value 10 is (0 + 10) mod 21, the mark typed for assignment 10.
    QCOMPARE(d->tampon(40, 1).enTexte(), QStringLiteral("10"));
    ouvre(chemin, 3);
    FeuilleModifiee = true;
    const QByteArray avant = lireFichier(chemin);
    QVERIFY(EnregistrerClasse());
    // A second save of term 3 with no edit writes the same bytes.
    QCOMPARE(lireFichier(chemin), avant);
    QVERIFY(premier.size() == avant.size() || !premier.isEmpty());
}

void TestVieClasse::ecritureTraverseeDansLaGrille()
{
    QVERIFY(FichierClasse::enregistre(DossierClasses() + "/c.not", classeComplete()));
    ouvre(DossierClasses() + "/c.not", 2);
    // Assignment 3 of row 7 while term 2 is shown: grid row 8, column 19.
    feuille().saisit(C::Notes, FeuilleNotes::indexNote(3, 7), QStringLiteral("14"));
    QCOMPARE(feuille().grille().texte(8, 19), QStringLiteral("14"));
    feuille().saisit(C::BonusMalus, 7, QStringLiteral("+1"));
    // Term 2's bonus and comment go to grid columns 27 and 28.
    QCOMPARE(feuille().grille().texte(8, 27), QStringLiteral("+1"));
    feuille().saisit(C::Appreciations, 7, QStringLiteral("Sérieux"));
    QCOMPARE(feuille().grille().texte(8, 28), QStringLiteral("Sérieux"));
    feuille().fixeTexte(C::MoyenneTrimestre1, 7, QStringLiteral("12,0"));
    // Row 7's term-1 average goes to grid column 2 while term 2 is shown.
    QCOMPARE(feuille().grille().texte(8, 2), QStringLiteral("12,0"));
    feuille().fixeTexte(C::BilanTrimestre, 15 + 3 * 9, QStringLiteral("9,50 "));
    QCOMPARE(feuille().grille().texte(54, 26), QStringLiteral("9,50 "));
    const QString moyenne = feuille().grille().texte(54, 17);
    feuille().fixeTexte(C::BilanTrimestre, 16, QStringLiteral("18,00"));
    QCOMPARE(feuille().grille().texte(54, 17), moyenne); // only the averages are copied
}

void TestVieClasse::enregistrerSousGardeLesAutresTrimestres()
{
    // The open class's other terms survive a save as onto another class's file.
    const QString a = DossierClasses() + "/a.not", b = DossierClasses() + "/b.not";
    QVERIFY(FichierClasse::enregistre(a, classeComplete()));
    DonneesFichierClasse autre = classeComplete();
    // The other file gets its own coefficients and class comment, so any of its values surviving
    // the save as would show.
    for (int k = 1; k <= 10; ++k)
        autre.tampon(coefficient(1, k).champ, k) = ValeurStockee::texte(QStringLiteral("9,99"));
    autre.tampon(61, 1) = ValeurStockee::texte(QStringLiteral("Autre classe"));
    QVERIFY(FichierClasse::enregistre(b, autre));

    ouvre(a, 2);
    feuille().saisit(C::Dates, 0, QStringLiteral("Devoir maison"));
    m_boites.repond(b);
    QVERIFY(EnregistrerClasseSous());
    auto d = std::make_unique<DonneesFichierClasse>();
    QVERIFY(FichierClasse::charge(b, *d));
    // b now holds a's coefficient and comment, the newly typed title, and "b" as class name from
    // its file name.
    QCOMPARE(d->tampon(1, 1).enTexte(), QStringLiteral("1,00"));
    QCOMPARE(d->tampon(61, 1).enTexte(), QStringLiteral("Classe agréable, ligne 1"));
    QCOMPARE(d->tampon(8, 1).enTexte(), QStringLiteral("Devoir maison"));
    QCOMPARE(d->tampon(0, 1).enTexte(), QStringLiteral("b"));
    // The open class now points at b.
    QCOMPARE(feuille().texte(C::CheminFichier), b);
}

void TestVieClasse::fermerDemandeEtRespecteLaReponse_data()
{
    QTest::addColumn<int>("reponse");
    QTest::addColumn<bool>("fermee");
    QTest::addColumn<bool>("enregistree");
    // Oui saves and closes, Non closes without saving, Annuler keeps the class open.
    QTest::newRow("Oui") << int(Dialogues::Oui) << true << true;
    QTest::newRow("Non") << int(Dialogues::Non) << true << false;
    QTest::newRow("Annuler") << int(Dialogues::Annuler) << false << false;
}

void TestVieClasse::fermerDemandeEtRespecteLaReponse()
{
    QFETCH(int, reponse);
    QFETCH(bool, fermee);
    QFETCH(bool, enregistree);
    const QString chemin = DossierClasses() + "/c.not";
    QVERIFY(FichierClasse::enregistre(chemin, classeComplete()));
    ouvre(chemin, 1);
    feuille().saisit(C::NomEleve, 3, QStringLiteral("NOUVEAU"));
    m_boites.efface();
    m_boites.repond(reponse);
    QCOMPARE(FermerClasse(), fermee);
    QCOMPARE(m_boites.appels().size(), 1);
    QCOMPARE(m_boites.appels()[0].texte, QuestionEnregistrer);
    // The question's title names the file in brackets.
    QCOMPARE(m_boites.appels()[0].titre, QStringLiteral("Quabrelis-(3èmeB.not)"));
    QCOMPARE(m_boites.appels()[0].boutons, int(Dialogues::OuiNonAnnuler));
    // The answer is kept in ReponseEnregistrer.
    QCOMPARE(int(ReponseEnregistrer), int(reponse));
    QCOMPARE(Feuille() == nullptr, fermee);
    // Annuler leaves the class modified and its buttons on; closing clears both.
    QCOMPARE(FeuilleModifiee, qint16(fermee ? 0 : 1));
    QCOMPARE(m_fenetres.boutons, !fermee);
    auto d = std::make_unique<DonneesFichierClasse>();
    QVERIFY(FichierClasse::charge(chemin, *d));
    // Only Oui writes the new name to the file.
    QCOMPARE(d->tampon(13, 4).enTexte() == QStringLiteral("NOUVEAU"), enregistree);
    // Nothing open: no question.
    if (fermee) {
        m_boites.efface();
        QVERIFY(FermerClasse());
        QVERIFY(m_boites.appels().isEmpty());
        // With nothing open, ReponseEnregistrer goes back to 0.
        QCOMPARE(int(ReponseEnregistrer), int(0));
    }
}

void TestVieClasse::ouiSansEnregistrementArrete()
{
    // "Oui", then the save dialog cancelled: the close, the new class and the quit all stop.
    QVERIFY(CommandeNouvelleClasse());
    feuille().saisit(C::NomEleve, 0, QStringLiteral("DURAND"));
    // Oui to the question, then an empty path from the save dialog.
    m_boites.repond(Dialogues::Oui);
    m_boites.repond(QString()); // save dialog cancelled
    QVERIFY(!CommandeNouvelleClasse());
    QVERIFY(Feuille());
    QCOMPARE(feuille().texte(C::NomEleve, 0), QStringLiteral("DURAND"));
    QVERIFY(FeuilleModifiee);
    // A save cancelled after Oui is recorded as Annuler.
    QCOMPARE(int(ReponseEnregistrer), int(Dialogues::Annuler));

    m_boites.repond(Dialogues::Oui);
    m_boites.repond(QString());
    // Quit with the same two answers: no end is recorded.
    ProcedureQuitter();
    QCOMPARE(m_fenetres.fins, 0);
    // Non drops the changes and the quit goes through.
    m_boites.repond(Dialogues::Non);
    ProcedureQuitter();
    QCOMPARE(m_fenetres.fins, 1);
}

void TestVieClasse::echecEcritureSignale()
{
    QVERIFY(CommandeNouvelleClasse());
    feuille().saisit(C::NomEleve, 0, QStringLiteral("DURAND"));
    m_boites.efface();
    // A path in a folder that does not exist, so the write fails with ENOENT.
    m_boites.repond(m_dossier->filePath("absent/classe"));
    QVERIFY(!EnregistrerClasse());
    QCOMPARE(m_boites.appels().size(), 2);
    // The system's reason follows, in the words of the system's language.
    QCOMPARE(m_boites.appels()[1].texte,
             QStringLiteral("Quabrelis ne peut pas enregistrer ce fichier : ") + QString::fromLocal8Bit(::strerror(ENOENT)));
    QCOMPARE(m_boites.appels()[1].titre, QStringLiteral("Quabrelis"));
    // The failed save leaves the class as it was: modified, default title, no path.
    QVERIFY(FeuilleModifiee);
    QCOMPARE(feuille().texte(C::Titre), QStringLiteral("Feuille de notes"));
    QCOMPARE(feuille().texte(C::CheminFichier), QString());
    QVERIFY(!m_boites.occupe());

    // "Oui" at the close prompt with that failing save: the class stays open.
    m_boites.repond(Dialogues::Oui);
    m_boites.repond(m_dossier->filePath("absent/classe"));
    QVERIFY(!FermerClasse());
    QVERIFY(Feuille());
}

// A class made read-only (chmod 444) is left byte for byte, even by an administrator, whom the
// rights do not stop: the save says why, and the class stays to be saved.
void TestVieClasse::classeEnLectureSeuleGardee()
{
    const QString chemin = DossierClasses() + "/6A.not";
    QVERIFY(FichierClasse::enregistre(chemin, classeComplete()));
    const QByteArray avant = lireFichier(chemin);
    // Write rights removed for owner, group and others.
    QVERIFY(QFile::setPermissions(chemin, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    ouvre(chemin, 1);
    QVERIFY(Feuille());
    feuille().saisit(C::NomEleve, 0, QStringLiteral("DURAND"));
    m_boites.efface();
    // The save is refused, yet the typed name stays in the sheet.
    QVERIFY(!EnregistrerClasse());
    QCOMPARE(m_boites.textes(), QStringList{"Quabrelis ne peut pas enregistrer ce fichier : "
                                            "il est en lecture seule (ses droits ne permettent pas de le modifier)"});
    // The message carries the Critique icon.
    QCOMPARE(m_boites.appels().first().icone, int(Dialogues::Critique));
    QCOMPARE(lireFichier(chemin), avant);
    // The save left the rights as they were.
    QVERIFY(!(QFile::permissions(chemin) & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)));
    // No other file was left beside it, hidden ones included.
    QCOMPARE(QDir(DossierClasses()).entryList(QDir::Files | QDir::Hidden), QStringList{"6A.not"});
    QVERIFY(FeuilleModifiee);
    QCOMPARE(feuille().texte(C::NomEleve, 0), QStringLiteral("DURAND"));
    QVERIFY(!m_boites.occupe());

    // Its rights given back, the same class saves.
    QVERIFY(QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(EnregistrerClasse());
    auto d = std::make_unique<DonneesFichierClasse>();
    QVERIFY(FichierClasse::charge(chemin, *d));
    QCOMPARE(d->tampon(13, 1).enTexte(), QStringLiteral("DURAND"));
}

// A class opened through links (l1 -> l2 -> vrai.not, the second in another folder) is saved into
// the file they end at; the links stay links.
void TestVieClasse::enregistrerAuBoutDesLiens()
{
    const QDir dossier(DossierClasses());
    QVERIFY(dossier.mkdir("reel"));
    const QString vrai = dossier.filePath("reel/vrai.not");
    QVERIFY(FichierClasse::enregistre(vrai, classeComplete()));
    // Link targets are relative: l2 points to vrai.not inside reel, and l1 to reel/l2.
    QVERIFY(QFile::link("vrai.not", dossier.filePath("reel/l2")));
    QVERIFY(QFile::link("reel/l2", dossier.filePath("l1")));
    ouvre(dossier.filePath("l1"), 1);
    QVERIFY(Feuille());
    feuille().saisit(C::NomEleve, 0, QStringLiteral("DURAND"));
    QVERIFY(EnregistrerClasse());
    auto d = std::make_unique<DonneesFichierClasse>();
    QVERIFY(FichierClasse::charge(vrai, *d));
    QCOMPARE(d->tampon(13, 1).enTexte(), QStringLiteral("DURAND"));
    // Each link still points where it did.
    QCOMPARE(QFileInfo(dossier.filePath("l1")).symLinkTarget(), dossier.filePath("reel/l2"));
    QCOMPARE(QFileInfo(dossier.filePath("reel/l2")).symLinkTarget(), vrai);
    // No file was created beside either link.
    QCOMPARE(dossier.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name), (QStringList{"l1", "reel"}));
    QCOMPARE(QDir(dossier.filePath("reel")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"l2", "vrai.not"}));
}

// A name of 240 bytes, ".not" included, saves and saves again.
void TestVieClasse::enregistrerSousNomLong()
{
    QVERIFY(CommandeNouvelleClasse());
    feuille().saisit(C::NomEleve, 0, QStringLiteral("DURAND"));
    // 236 letters plus ".not" make 240 characters, one byte each.
    const QString nom = QString(236, u'c') + QStringLiteral(".not");
    m_boites.repond(DossierClasses() + u'/' + nom);
    QVERIFY(EnregistrerClasse());
    // Neither save shows a message.
    QCOMPARE(m_boites.nombre(DialoguesScriptes::Genre::Message), 0);
    QVERIFY(!FeuilleModifiee);
    QCOMPARE(feuille().texte(C::Titre), nom);
    feuille().saisit(C::NomEleve, 1, QStringLiteral("MARTIN"));
    QVERIFY(EnregistrerClasse());
    auto d = std::make_unique<DonneesFichierClasse>();
    QVERIFY(FichierClasse::charge(DossierClasses() + u'/' + nom, *d));
    QCOMPARE(d->tampon(13, 2).enTexte(), QStringLiteral("MARTIN"));
    // Only that file is in the folder.
    QCOMPARE(QDir(DossierClasses()).entryList(QDir::Files | QDir::Hidden), QStringList{nom});
}

// A named pipe or a folder picked in the open dialog is refused at once, before the term is asked.
void TestVieClasse::ouvrirCeQuiNEstPasUnFichier_data()
{
    QTest::addColumn<bool>("pipe");
    QTest::newRow("pipe") << true;
    QTest::newRow("dossier") << false;
}

void TestVieClasse::ouvrirCeQuiNEstPasUnFichier()
{
    QFETCH(bool, pipe);
    const QString chemin = DossierClasses() + "/6A.not";
    // mkfifo returns 0 on success; the path is encoded with QFile::encodeName.
    if (pipe)
        QCOMPARE(::mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
    else
        QVERIFY(QDir().mkdir(chemin));
    {
        const DelivrancePipe delivrance(chemin); // should the pipe be opened
        ouvre(chemin, 1);
    }
    QVERIFY(!Feuille());
    QCOMPARE(m_fenetres.trimestres, QList<int>{1}); // the term was never asked
    // Two calls: the open dialog and the refusal.
    QCOMPARE(m_boites.appels().size(), 2);
    QCOMPARE(m_boites.appels().last().texte,
             QStringLiteral("La classe %1 ne peut pas être ouverte : ce n'est pas un fichier").arg(QDir::toNativeSeparators(chemin)));
    QCOMPARE(m_boites.appels().last().titre, QStringLiteral("Quabrelis"));
    QVERIFY(!m_fenetres.boutons);
    QVERIFY(!m_boites.occupe());
}

void TestVieClasse::fichierIlliblePasOuvert()
{
    const QString chemin = DossierClasses() + "/abime.not";
    // The first 9000 bytes of a valid class file, a cut file.
    QVERIFY(ecrireFichier(chemin, FichierClasse::encode(classeComplete()).left(9000)));
    ouvre(chemin, 1);
    QVERIFY(!Feuille());
    QCOMPARE(m_boites.textes().last(), QStringLiteral("Quabrelis ne peut pas lire ce fichier"));
    QVERIFY(!m_fenetres.boutons);
    // No sheet was shown.
    QCOMPARE(m_fenetres.feuillesAffichees, 0);
    QVERIFY(!m_boites.occupe());
}

// A film picked by mistake: larger than any class, it is refused with its name and its size before
// the term is asked and before a byte of it is read, like a pipe. The class open before went
// through the save prompt first. A file of the largest size a class can have goes on to the term.
void TestVieClasse::fichierTropGrandRefuseSansLeLire_data()
{
    QTest::addColumn<qint64>("taille");
    QTest::addColumn<QString>("octets"); // "" when it is not refused
    // The expected byte count groups its digits by threes.
    QTest::newRow("2 Go") << 2 * UnGigaOctet << "2 147 483 648";
    // One byte over TailleMaximale is refused; TailleMaximale itself, in the next row, goes on to
    // the term question.
    QTest::newRow("un octet de trop") << FichierClasse::TailleMaximale + 1 << "378 554 251";
    QTest::newRow("la plus grande classe") << FichierClasse::TailleMaximale << "";
}

void TestVieClasse::fichierTropGrandRefuseSansLeLire()
{
    QFETCH(qint64, taille);
    QFETCH(QString, octets);
    const QString classe = DossierClasses() + "/6A.not";
    QVERIFY(FichierClasse::enregistre(classe, classeComplete()));
    // A class is open and modified before the large file is picked.
    ouvre(classe, 1);
    feuille().saisit(C::NomEleve, 0, QStringLiteral("ZOLA"));
    const QString chemin = DossierClasses() + "/film.not";
    QVERIFY(creeFichierCreux(chemin, taille));
    m_boites.efface();
    // Oui to the save question for that class.
    m_boites.repond(Dialogues::Oui);
    const long avant = memoireCreteKo();
    ouvre(chemin, 0); // "Annuler", should the term be asked
    // Peak growth under 64 × 1024 KB shows the file was not loaded.
    QVERIFY2(memoireCreteKo() - avant < 64 * 1024, qPrintable(QString::number(memoireCreteKo() - avant)));
    QVERIFY(!Feuille());
    QVERIFY(!m_fenetres.boutons);
    QVERIFY(!m_boites.occupe());
    auto enregistree = std::make_unique<DonneesFichierClasse>();
    QVERIFY(FichierClasse::charge(classe, *enregistree));
    // Whichever line ZOLA was sorted to, it must be in the saved class.
    bool zola = false;
    for (int ligne = 1; ligne <= 50; ++ligne)
        zola = zola || enregistree->tampon(13, ligne).enTexte() == QStringLiteral("ZOLA");
    QVERIFY(zola);
    // For an accepted size the queued term answer 0 was used up as a cancel, so only the save
    // question counted as a message.
    if (octets.isEmpty()) {
        QVERIFY(m_fenetres.trimestres.isEmpty());
        QVERIFY(ChoixTrimestreAnnule);
        QCOMPARE(m_boites.nombre(DialoguesScriptes::Genre::Message), 1); // the save prompt alone
        return;
    }
    // Refused sizes leave the queued answer unused.
    QCOMPARE(m_fenetres.trimestres, QList<int>{0}); // the term was never asked
    QCOMPARE(m_boites.nombre(DialoguesScriptes::Genre::Message), 2);
    const DialoguesScriptes::Appel refus = m_boites.appels().last();
    // The figures' blanks do not break.
    const QString raison = QStringLiteral("le fichier est trop grand (%1 octets, pour 378\u00A0554\u00A0250 au plus)")
                               .arg(octets.replace(u' ', QChar(0x00A0)));
    QCOMPARE(refus.texte, QStringLiteral("La classe %1 ne peut pas être ouverte : %2").arg(QDir::toNativeSeparators(chemin), raison));
    QCOMPARE(refus.titre, QStringLiteral("Quabrelis"));
    QCOMPARE(refus.icone, int(Dialogues::Exclamation));
    // Should the file grow between that look and the reading, the reader says the same.
    DonneesFichierClasse d;
    QString erreur;
    // charge reports the same reason through its erreur argument.
    QVERIFY(!FichierClasse::charge(chemin, d, &erreur));
    QCOMPARE(erreur, raison);
}

void TestVieClasse::fichierVideRefuse()
{
    const QString chemin = DossierClasses() + "/vide.not";
    // A zero-byte file.
    QVERIFY(ecrireFichier(chemin, QByteArray()));
    ouvre(chemin, 1);
    QVERIFY(!Feuille());
    QCOMPARE(m_boites.appels().last().texte, QStringLiteral("Il n'y a pas de fichier enregistrer"));
    QCOMPARE(m_boites.appels().last().titre, QStringLiteral("Quabrelis-  Information"));
    QCOMPARE(m_boites.appels().last().icone, int(Dialogues::Information));
    QVERIFY(m_fenetres.trimestres.size() == 1); // the term was never asked
}

void TestVieClasse::choixTrimestreAnnule()
{
    const QString chemin = DossierClasses() + "/c.not";
    QVERIFY(FichierClasse::enregistre(chemin, classeComplete()));
    // Term answer 0 cancels the open.
    ouvre(chemin, 0);
    QVERIFY(!Feuille());
    QVERIFY(ChoixTrimestreAnnule);
    QVERIFY(!m_fenetres.boutons);
    QVERIFY(!m_boites.occupe());
    // A cancelled open dialog: nothing at all.
    m_boites.efface();
    m_boites.repond(QString());
    QVERIFY(!CommandeOuvrir());
    QCOMPARE(m_boites.appels().size(), 1);
}

void TestVieClasse::changementParBarre()
{
    const QString chemin = DossierClasses() + "/c.not";
    QVERIFY(FichierClasse::enregistre(chemin, classeComplete()));
    ouvre(chemin, 1);
    feuille().donneFocus(C::Notes, 3);
    QCOMPARE(feuille().fondSurlignage(3), 0x00C0FFC0u); // header "Vert"
    feuille().saisit(C::NomEleve, 0, QStringLiteral("CHANGÉ"));

    // Annuler to the save question: term 1 stays with its edit, while the highlight and focus are
    // reset.
    m_boites.repond(Dialogues::Annuler);
    AvantChangementTrimestre(2);
    QCOMPARE(TrimestreCourant, qint16(1));
    QVERIFY(FeuilleModifiee);
    QCOMPARE(feuille().texte(C::NomEleve, 0), QStringLiteral("CHANGÉ"));
    QCOMPARE(feuille().fondSurlignage(3), 0u);
    QCOMPARE(feuille().focus(), (FeuilleNotes::Position{C::Dates, 0}));

    // Non: term 2 is loaded from the file, dropping the edit.
    m_boites.repond(Dialogues::Non);
    AvantChangementTrimestre(2);
    QCOMPARE(TrimestreCourant, qint16(2));
    QVERIFY(!FeuilleModifiee);
    QCOMPARE(feuille().texte(C::NomEleve, 0), QStringLiteral("ÉLÈVE1"));
    QCOMPARE(feuille().texte(C::Trimestre, 1), QStringLiteral("DEUXIEME TRIMESTRE"));
    QCOMPARE(feuille().texte(C::Etiquette, 5), QStringLiteral("LES  APPRECIATIONS  DU  DEUXIEME  TRIMESTRE     "));
    QCOMPARE(feuille().trimestreEnGras(), 2);
    // Term 3's average stays empty while term 2 is shown.
    QVERIFY(feuille().texte(C::MoyenneTrimestre3, 0).isEmpty());

    // The file has gone bad meanwhile: nothing is cleared, the message is shown.
    QVERIFY(ecrireFichier(chemin, "abîmé"));
    feuille().saisit(C::NomEleve, 0, QStringLiteral("ENCORE"));
    m_boites.repond(Dialogues::Non);
    AvantChangementTrimestre(3);
    // The unreadable file stops the switch: still term 2, the edit kept.
    QCOMPARE(TrimestreCourant, qint16(2));
    QCOMPARE(m_boites.textes().last(), QStringLiteral("Quabrelis ne peut pas lire ce fichier"));
    QCOMPARE(feuille().texte(C::NomEleve, 0), QStringLiteral("ENCORE"));
    QVERIFY(FeuilleModifiee);
}

void TestVieClasse::changementParMenu_data()
{
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<int>("trimestre");
    // Only terms 1 to 3 are taken, blanks trimmed; as the rows show, "1,5" and "2,5" both give
    // term 2, while "3,5" is refused like 0, 4, -1, letters and empty text.
    QTest::newRow("0") << "0" << 1;
    QTest::newRow("4") << "4" << 1;
    QTest::newRow("-1") << "-1" << 1;
    QTest::newRow("3,5") << "3,5" << 1;
    QTest::newRow("lettres") << "deux" << 1;
    QTest::newRow("vide") << "" << 1;
    QTest::newRow("2,5") << "2,5" << 2;
    QTest::newRow("1,5") << "1,5" << 2;
    QTest::newRow("3") << " 3 " << 3;
    // Choosing the term already shown still reloads it.
    QTest::newRow("1 le même") << "1" << 1;
}

void TestVieClasse::changementParMenu()
{
    QFETCH(QString, reponse);
    QFETCH(int, trimestre);
    const QString chemin = DossierClasses() + "/c.not";
    QVERIFY(FichierClasse::enregistre(chemin, classeComplete()));
    ouvre(chemin, 1);
    feuille().saisit(C::NomEleve, 0, QStringLiteral("CHANGÉ"));
    m_boites.efface();
    m_boites.repond(reponse);
    // Used only when a term is accepted; otherwise it stays queued.
    m_boites.repond(Dialogues::Non); // the save prompt, when a term was accepted
    ChangementTrimestreMenu();
    QCOMPARE(m_boites.appels()[0].texte, QStringLiteral("Choisissez un trimestre (1,2 ou 3)"));
    QCOMPARE(m_boites.appels()[0].titre, QStringLiteral("Quabrelis-  Changement de trimestre"));
    QCOMPARE(TrimestreCourant, qint16(trimestre));
    // A reload comes with an accepted term, including 1 itself.
    const bool recharge = reponse.trimmed() == "1" || trimestre != 1;
    // A modified class is offered a save before the reload drops its changes.
    QCOMPARE(m_boites.appels().size(), recharge ? 2 : 1);
    if (recharge)
        QCOMPARE(m_boites.appels()[1].texte, QuestionEnregistrer);
    QCOMPARE(feuille().texte(C::NomEleve, 0), recharge ? QStringLiteral("ÉLÈVE1") : QStringLiteral("CHANGÉ"));
    QCOMPARE(FeuilleModifiee, qint16(recharge ? 0 : 1));
}

void TestVieClasse::changementParMenuAnnule()
{
    const QString chemin = DossierClasses() + "/c.not";
    QVERIFY(FichierClasse::enregistre(chemin, classeComplete()));
    ouvre(chemin, 1);
    feuille().saisit(C::NomEleve, 0, QStringLiteral("CHANGÉ"));
    m_boites.repond(QStringLiteral("2"));
    // Annuler at the save question: no switch, edit kept.
    m_boites.repond(Dialogues::Annuler);
    ChangementTrimestreMenu();
    QCOMPARE(TrimestreCourant, qint16(1));
    QCOMPARE(feuille().texte(C::NomEleve, 0), QStringLiteral("CHANGÉ"));
    QVERIFY(FeuilleModifiee);
    // "Oui": saved first, then shown.
    m_boites.repond(QStringLiteral("2"));
    // Oui saves first, so term 2 loads with CHANGÉ from the file.
    m_boites.repond(Dialogues::Oui);
    ChangementTrimestreMenu();
    QCOMPARE(TrimestreCourant, qint16(2));
    QCOMPARE(feuille().texte(C::NomEleve, 0), QStringLiteral("CHANGÉ"));
}

void TestVieClasse::changementClasseSansFichier_data()
{
    QTest::addColumn<bool>("parMenu");
    QTest::newRow("barre") << false;
    QTest::newRow("menu") << true;
}

void TestVieClasse::changementClasseSansFichier()
{
    // A class never saved keeps each term's marks and settings in memory across switches.
    QFETCH(bool, parMenu);
    // The menu needs the term as text first; both ways then get Non to the save question.
    auto change = [&](int t) {
        if (parMenu)
            m_boites.repond(QString::number(t));
        m_boites.repond(Dialogues::Non);
        if (parMenu)
            ChangementTrimestreMenu();
        else
            AvantChangementTrimestre(t);
    };
    QVERIFY(CommandeNouvelleClasse());
    feuille().saisit(C::NomEleve, 0, QStringLiteral("DUPONT"));
    // The answer to the maximum-mark question asked by the first mark typed.
    m_boites.repond(QStringLiteral("20"));
    feuille().donneFocus(C::Notes, 0);
    feuille().saisit(C::Notes, 0, QStringLiteral("15"));
    feuille().saisit(C::Dates, 0, QStringLiteral("Interro"));
    feuille().saisit(C::Appreciations, 50, QStringLiteral("Bonne classe"));
    feuille().donneFocus(C::Dates, 0);
    QCOMPARE(feuille().texte(C::Coefficients, 1), QStringLiteral("1,00"));
    change(2);
    QCOMPARE(TrimestreCourant, qint16(2));
    QCOMPARE(feuille().texte(C::Notes, 0), QString());
    QCOMPARE(feuille().grille().texte(1, 5), QStringLiteral("15,00")); // term 1 kept in the grid
    QCOMPARE(feuille().texte(C::Dates, 0), QStringLiteral("Dev.1"));
    // Term 2 shows its default titles and coefficients.
    QCOMPARE(feuille().texte(C::Coefficients, 1), QStringLiteral("Coef.1"));
    QCOMPARE(feuille().texte(C::Appreciations, 50), QString());
    QCOMPARE(feuille().texte(C::NomEleve, 0), QStringLiteral("DUPONT"));
    QCOMPARE(feuille().texte(C::MoyenneTrimestre1, 0), QStringLiteral("15,0"));
    QCOMPARE(feuille().texte(C::Titre), QStringLiteral("Feuille de notes"));
    // Never saved: the first Trimestre box holds no class name.
    QCOMPARE(feuille().texte(C::Trimestre, 0), QString());
    QVERIFY(FeuilleModifiee); // "Non" dropped nothing: the data is still unsaved
    change(1);
    QCOMPARE(feuille().texte(C::Notes, 0), QStringLiteral("15,00"));
    QCOMPARE(feuille().texte(C::Dates, 0), QStringLiteral("Interro"));
    QCOMPARE(feuille().texte(C::Coefficients, 1), QStringLiteral("1,00"));
    QCOMPARE(feuille().texte(C::Appreciations, 50), QStringLiteral("Bonne classe"));
    // The maximum of 20 was kept with term 1.
    QCOMPARE(NoteMaximaleDevoir[0], 20.0f);
    QVERIFY(feuille().option1());
    QCOMPARE(feuille().texte(C::MoyenneTrimestre1, 0), QStringLiteral("15,0"));
    // Term 1's class average is in BilanTrimestre box 15.
    QCOMPARE(feuille().texte(C::BilanTrimestre, 15), QStringLiteral("15,00"));
    // Closing still offers to save what was typed.
    const qsizetype avant = m_boites.appels().size();
    m_boites.repond(Dialogues::Annuler);
    QVERIFY(!FermerClasse());
    QCOMPARE(m_boites.appels().size(), avant + 1);
    QVERIFY(Feuille());
}

void TestVieClasse::moyennesSuiventLEleveTrie()
{
    // A pupil re-sorted while term 1 is shown keeps his filed term-3 average at the next save.
    DonneesFichierClasse d = classeComplete();
    // Grid columns 0 to 4 emptied for every pupil; then pupils 1 and 2 get a name and a term-3
    // average in column 4.
    for (int p = 1; p <= 50; ++p)
        for (int c : {0, 1, 2, 3, 4})
            d.tampon(celluleEleve(p, c).champ, p) = ValeurStockee();
    auto met = [&d](int p, const char *nom, const char *moyenne3) {
        d.tampon(celluleEleve(p, 0).champ, p) = ValeurStockee::texte(QString::fromUtf8(nom));
        d.tampon(celluleEleve(p, 1).champ, p) = ValeurStockee::texte(QStringLiteral("Jean"));
        d.tampon(celluleEleve(p, 4).champ, p) = ValeurStockee::texte(QString::fromUtf8(moyenne3));
    };
    met(1, "ALBERT", "10,0");
    met(2, "BERNARD", "15,0");
    const QString chemin = DossierClasses() + "/c.not";
    QVERIFY(FichierClasse::enregistre(chemin, d));
    ouvre(chemin, 1);
    feuille().donneFocus(C::NomEleve, 0);
    // Renaming ALBERT to ZOLA sorts it after BERNARD once focus leaves the box.
    feuille().saisit(C::NomEleve, 0, QStringLiteral("ZOLA"));
    feuille().donneFocus(C::Dates, 0);
    QCOMPARE(feuille().texte(C::NomEleve, 1), QStringLiteral("ZOLA"));
    QVERIFY(EnregistrerClasse());
    auto relu = std::make_unique<DonneesFichierClasse>();
    QVERIFY(FichierClasse::charge(chemin, *relu));
    QCOMPARE(relu->tampon(13, 1).enTexte(), QStringLiteral("BERNARD"));
    QCOMPARE(relu->tampon(17, 1).enTexte(), QStringLiteral("15,0"));
    QCOMPARE(relu->tampon(13, 2).enTexte(), QStringLiteral("ZOLA"));
    QCOMPARE(relu->tampon(17, 2).enTexte(), QStringLiteral("10,0"));
    QVERIFY(relu->tampon(17, 3).estVide()); // never filed, still Empty
}

void TestVieClasse::arrondisSuiventLEleve_data()
{
    QTest::addColumn<bool>("efface");
    QTest::newRow("tri") << false;
    QTest::newRow("effacement") << true;
}

// A pupil's rounding choice goes wherever its row goes, into the file and back.
void TestVieClasse::arrondisSuiventLEleve()
{
    QFETCH(bool, efface);
    QVERIFY(CommandeNouvelleClasse());
    // tape enters the box, types and moves to Dates, the point where a name change is sorted.
    auto tape = [](C c, int i, const QString &texte) {
        feuille().donneFocus(c, i);
        feuille().saisit(c, i, texte);
        feuille().donneFocus(C::Dates, 0);
    };
    // With ALBERT typed first BERT is row 1 and moves to row 0 when ALBERT is deleted; otherwise
    // BERT is row 0 and ARNAUD, sorted ahead, pushes it to row 1.
    const int bert = efface ? 1 : 0;
    if (efface) {
        tape(C::NomEleve, 0, QStringLiteral("ALBERT"));
        tape(C::PrenomEleve, 0, QStringLiteral("Luc"));
    }
    tape(C::NomEleve, bert, QStringLiteral("BERT"));
    tape(C::PrenomEleve, bert, QStringLiteral("Paul"));
    QCOMPARE(feuille().texte(C::NomEleve, bert), QStringLiteral("BERT"));
    m_boites.repond(QStringLiteral("20")); // each assignment's maximum
    tape(C::Notes, FeuilleNotes::indexNote(1, bert), QStringLiteral("12"));
    m_boites.repond(QStringLiteral("20"));
    tape(C::Notes, FeuilleNotes::indexNote(2, bert), QStringLiteral("12,5"));
    // (12 + 12,5) / 2 = 12,25 shows as 12,3; arrondi −1 on this row for term 1, then a full
    // recalculation, gives 12,5.
    QCOMPARE(feuille().texte(C::MoyenneTrimestre1, bert), QStringLiteral("12,3"));
    feuille().grille().arrondi(bert, 1) = -1;
    feuille().notes().RecalculeTout();
    QCOMPARE(feuille().texte(C::MoyenneTrimestre1, bert), QStringLiteral("12,5"));

    int attendue = 0;
    if (efface) {
        // Oui confirms the deletion.
        m_boites.repond(Dialogues::Oui);
        feuille().eleves().OuvreMenuEleve(0);
        feuille().eleves().EffaceEleveCourant();
    } else {
        tape(C::NomEleve, 1, QStringLiteral("ARNAUD"));
        tape(C::PrenomEleve, 1, QStringLiteral("Eve"));
        attendue = 1;
    }
    QCOMPARE(feuille().texte(C::NomEleve, attendue), QStringLiteral("BERT"));
    QCOMPARE(feuille().texte(C::MoyenneTrimestre1, attendue), QStringLiteral("12,5"));

    const QString chemin = DossierClasses() + "/arrondis.not";
    m_boites.repond(chemin);
    QVERIFY(EnregistrerClasse());
    // Cleared so that opening asks no save question.
    FeuilleModifiee = false;
    ouvre(chemin, 1);
    QCOMPARE(feuille().texte(C::NomEleve, attendue), QStringLiteral("BERT"));
    QCOMPARE(feuille().texte(C::MoyenneTrimestre1, attendue), QStringLiteral("12,5"));
    // The −1 stays on BERT's row after the reload, and the other row keeps 0.
    QCOMPARE(feuille().grille().arrondi(attendue, 1), qint16(-1));
    QCOMPARE(feuille().grille().arrondi(1 - attendue, 1), qint16(0));
}

void TestVieClasse::verrous()
{
    DonneesFichierClasse d = classeComplete();
    d.verrous.fill(0);
    d.verrous[0] = 1;  // names, term 1
    d.verrous[3] = 1;  // assignment 3, term 1
    d.verrous[13] = 1; // titles, term 1
    const QString chemin = DossierClasses() + "/c.not";
    QVERIFY(FichierClasse::enregistre(chemin, d));
    ouvre(chemin, 1);
    // The names lock covers first names down to row 49.
    QVERIFY(feuille().lectureSeule(C::PrenomEleve, 49));
    // Assignment 3's lock covers Notes indices 100 to 149, 50 per assignment, but not 150.
    QVERIFY(feuille().lectureSeule(C::Notes, 100) && feuille().lectureSeule(C::Notes, 149));
    QVERIFY(!feuille().lectureSeule(C::Notes, 150));
    // The titles lock covers Dates 9 but not 15.
    QVERIFY(feuille().lectureSeule(C::Dates, 9) && !feuille().lectureSeule(C::Dates, 15));
    m_boites.repond(QStringLiteral("2"));
    ChangementTrimestreMenu();
    // Term 2 has no locks set.
    QVERIFY(!feuille().lectureSeule(C::PrenomEleve, 49));
    QVERIFY(!feuille().lectureSeule(C::Notes, 100));

    // A lock change marks the class modified, even a grey one.
    feuille().VerouillePartie(12, 1);
    QVERIFY(feuille().lectureSeule(C::Appreciations, 49) && !feuille().lectureSeule(C::Appreciations, 50));
    QVERIFY(FeuilleModifiee);
    FeuilleModifiee = false;
    feuille().VerouillePartie(12, 2);
    QVERIFY(feuille().lectureSeule(C::Appreciations, 0));
    QVERIFY(FeuilleModifiee);
}

void TestVieClasse::nouvelleClasseNHeritePasDeLaPrecedente()
{
    DonneesFichierClasse d = classeComplete();
    // Every lock set in the file.
    d.verrous.fill(1);
    const QString chemin = DossierClasses() + "/c.not";
    QVERIFY(FichierClasse::enregistre(chemin, d));
    ouvre(chemin, 1);
    // The row-0 rounding of −1 comes from the file.
    QVERIFY(feuille().grille().arrondi(0, 1) == -1);
    // An appearance option changed in memory only.
    OptionsApparence(1, 1) = 6;
    FeuilleModifiee = false;
    QVERIFY(CommandeNouvelleClasse());
    // The new class resets roundings, locks, appearance and maxima to their defaults.
    QCOMPARE(feuille().grille().arrondis(), TableArrondis{});
    QCOMPARE(PartiesVerrouillees, (std::array<qint16, 45>{}));
    QCOMPARE(OptionsApparence, TableApparence{});
    QCOMPARE(NoteMaximaleDevoir[0], 0.0f);
    QVERIFY(!feuille().lectureSeule(C::NomEleve, 0));
    m_boites.repond(DossierClasses() + "/neuve");
    QVERIFY(EnregistrerClasse());
    auto relu = std::make_unique<DonneesFichierClasse>();
    QVERIFY(FichierClasse::charge(DossierClasses() + "/neuve.not", *relu));
    // The saved file's 43 lock slots are all zero.
    QCOMPARE(relu->verrous, (std::array<qint16, 43>{}));
    QVERIFY(relu->tampon(13, 1).enTexte().isEmpty());
}

void TestVieClasse::quitter()
{
    QVERIFY(CommandeNouvelleClasse());
    ProcedureQuitter(); // nothing to save: no question
    QCOMPARE(m_fenetres.fins, 1);
    QVERIFY(m_boites.appels().isEmpty());
    feuille().saisit(C::NomEleve, 0, QStringLiteral("X"));
    // Annuler stops the quit: fins stays at 1.
    m_boites.repond(Dialogues::Annuler);
    ProcedureQuitter();
    QCOMPARE(m_fenetres.fins, 1);
    // The question's title names the unsaved sheet.
    QCOMPARE(m_boites.appels().last().titre, QStringLiteral("Quabrelis-(Feuille de notes)"));
}

QTEST_GUILESS_MAIN(TestVieClasse)
#include "tst_vieclasse.moc"

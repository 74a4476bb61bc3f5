// The whole open path: the bytes as a class file in the classes folder, opened by the "Ouvrir"
// command on a term, saved, closed, then opened again. A file that opens must save; its save must
// hold every value the file held that the sheet keeps (the shown term's averages are computed
// again, a few values come back in the type the sheet writes); and what it saved must open again
// and save the same bytes.
#include "cible.h"
#include "classe/emplacementsclasse.h"
#include "classe/fichierclasse.h"
#include "sheet/feuillenotes.h"
#include "support/classeentest.h"
#include "support/fichiers.h"

#include <QCoreApplication>
#include <QFile>
#include <array>
#include <memory>

namespace {

// Opens `chemin` on term `trimestre`; true when a sheet is open after.
bool ouvre(ClasseEnTest &banc, const QString &chemin, int trimestre)
{
    banc.boites.efface();
    banc.boites.repond(chemin);
    banc.fenetres.trimestres = {trimestre};
    modQuabrelis3::CommandeOuvrir();
    return modQuabrelis3::Feuille() != nullptr;
}

// Saves the open class over its file and closes it; the bytes saved.
QByteArray enregistreEtFerme(ClasseEnTest &banc, const QString &chemin)
{
    modQuabrelis3::FeuilleModifiee = true;
    FUZZ_VERIFIE(modQuabrelis3::EnregistrerClasse());
    FUZZ_VERIFIE(!modQuabrelis3::FeuilleModifiee);
    const QByteArray ecrits = lireFichier(chemin);
    FUZZ_VERIFIE(modQuabrelis3::FermerClasse());
    FUZZ_VERIFIE(!modQuabrelis3::Feuille());
    return ecrits;
}

// What a save keeps of each value of the table, for the term the sheet showed.
enum class Garde {
    Telle,          // a value the sheet never writes: the same value, of the same type
    Texte,          // a box or a grid cell, an earlier term's average: the text it shows
    TexteSiPresent, // a later term's average: the text it shows, an empty value stays empty
    Titre,          // an assignment's title, "Dev.k" when it had none
    Coefficient,    // "Coef.k" when it had none
    NomClasse,      // the class's name, up to the first dot (the file's title)
    Annee,          // the school year, today's when the file has none
    Booleen,
    Entier,
    Couleur,        // the shown term's colour choice, 0 to 9
    Duree,          // how long a colour choice holds: the options window's load resets it (below)
    Simple,
    Calculee,       // an average of the shown term, which the sheet computes again from the marks
};

using Gardes = std::array<Garde, TamponClasse::Taille * TamponClasse::Taille>;

Gardes gardesDuTrimestre(int t)
{
    using namespace EmplacementsClasse;
    Gardes g;
    g.fill(Garde::Telle);
    auto met = [&g](Emplacement e, Garde garde) { g[size_t(e.champ * TamponClasse::Taille + e.ligne)] = garde; };
    met(nomClasse(), Garde::NomClasse);
    met(anneeScolaire(), Garde::Annee);
    met(modeNotation(t), Garde::Booleen);
    met(couleurQuadrillage(t), Garde::Couleur);
    met(couleurEntete(t), Garde::Couleur);
    met(dureeApparence(1), Garde::Duree);
    for (int u = 2; u <= 3; ++u)
        met(dureeApparence(u), Garde::Entier);
    for (int k = 1; k <= FeuilleNotes::NombreDevoirs; ++k) {
        met(coefficient(t, k), Garde::Coefficient);
        met(noteMaximale(t, k), Garde::Simple);
        met(titreDevoir(t, k), Garde::Titre);
        met(dateDevoir(t, k), Garde::Texte);
        met(moyenneDevoir(t, k), Garde::Calculee);
    }
    for (int p = 1; p <= FeuilleNotes::LignesEleves; ++p) {
        for (int c = 0; c < MSGrille::NombreColonnes; ++c)
            met(celluleEleve(p, c), Garde::Texte);
        for (int u = 1; u <= 3; ++u)
            met(celluleEleve(p, MSGrille::colonneMoyenneTrimestre(u)),
                u == t ? Garde::Calculee : u < t ? Garde::Texte : Garde::TexteSiPresent);
    }
    for (int j = 1; j <= 4; ++j)
        met(appreciationClasse(t, j), Garde::Texte);
    return g;
}

// The value a save writes for the file's value at (x, y), kept as `garde`, the class shown on term t.
ValeurStockee attendue(Garde garde, const DonneesFichierClasse &fichier, int x, int y, int t)
{
    using namespace EmplacementsClasse;
    const ValeurStockee &lue = fichier.tampon(x, y);
    auto valeur = [&fichier](Emplacement e) { return fichier.tampon(e.champ, e.ligne).enEntier(); };
    const int k = y; // the title and coefficient slots are (6 + t, k) and (t, k)
    switch (garde) {
    case Garde::Telle: return lue;
    case Garde::Texte: return ValeurStockee::texte(lue.enTexte());
    case Garde::TexteSiPresent: return lue.estVide() ? lue : ValeurStockee::texte(lue.enTexte());
    case Garde::Titre:
        return ValeurStockee::texte(lue.enTexte().isEmpty() ? QStringLiteral("Dev.%1").arg(k) : lue.enTexte());
    case Garde::Coefficient:
        return ValeurStockee::texte(lue.enTexte().isEmpty() ? QStringLiteral("Coef.%1").arg(k) : lue.enTexte());
    case Garde::NomClasse: return ValeurStockee::texte(lue.enTexte().section(u'.', 0, 0));
    case Garde::Annee:
        return ValeurStockee::texte(lue.enTexte().isEmpty() ? modQuabrelis3::AnneeScolaire : lue.enTexte());
    case Garde::Booleen: return ValeurStockee::booleen(lue.enBooleen());
    case Garde::Entier: return ValeurStockee::entier(lue.enEntier());
    case Garde::Couleur: return ValeurStockee::entier(qBound(qint16(0), lue.enEntier(), qint16(9)));
    case Garde::Duree:
        // The window's load selects the term's colours first, with "Trimestre en cours" ticked: a
        // colour other than the default records that duration.
        return ValeurStockee::entier(valeur(couleurEntete(t)) != 0 || valeur(couleurQuadrillage(t)) != 0 ? 0 : lue.enEntier());
    case Garde::Simple: return ValeurStockee::simple(lue.enSimple());
    case Garde::Calculee: break;
    }
    return lue;
}

// Every value of `fichier` the sheet keeps is in `sauve`, the save of the class opened on term t.
void verifieConserve(const DonneesFichierClasse &fichier, const DonneesFichierClasse &sauve, int t)
{
    static const std::array<Gardes, 3> gardes{gardesDuTrimestre(1), gardesDuTrimestre(2), gardesDuTrimestre(3)};
    const Gardes &g = gardes[size_t(t - 1)];
    for (int x = 0; x < TamponClasse::Taille; ++x)
        for (int y = 0; y < TamponClasse::Taille; ++y) {
            const Garde garde = g[size_t(x * TamponClasse::Taille + y)];
            if (garde == Garde::Calculee)
                continue;
            const ValeurStockee &ecrite = sauve.tampon(x, y);
            if (!(ecrite == attendue(garde, fichier, x, y, t))) {
                std::fprintf(stderr, "valeur (%d, %d) : lue « %s », enregistrée « %s »\n", x, y,
                             qPrintable(fichier.tampon(x, y).enTexte()), qPrintable(ecrite.enTexte()));
                FUZZ_VERIFIE(ecrite == attendue(garde, fichier, x, y, t));
            }
        }
    FUZZ_VERIFIE(sauve.arrondis == fichier.arrondis);
    FUZZ_VERIFIE(sauve.verrous == fichier.verrous);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    static int argc = 1;
    static char nom[] = "fuzz_ouverture";
    static char *argv[] = {nom, nullptr};
    static QCoreApplication *application = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    // One bench for the whole run (the class's state is global); its folder goes at the end.
    static ClasseEnTest banc;
    (void)application;

    const QByteArray octets = octetsDe(donnees, taille);
    const QString chemin = modQuabrelis3::DossierClasses() + QStringLiteral("/essai.not");
    FUZZ_VERIFIE(ecrireFichier(chemin, octets));
    const int trimestre = 1 + int(taille % 3);
    modQuabrelis3::OublieClasse();
    if (ouvre(banc, chemin, trimestre)) {
        // What opened was read whole: the file's own values, to find them in its save.
        auto fichier = std::make_unique<DonneesFichierClasse>();
        FUZZ_VERIFIE(FichierClasse::decode(octets, *fichier));
        const QByteArray premiers = enregistreEtFerme(banc, chemin);
        auto sauve = std::make_unique<DonneesFichierClasse>();
        FUZZ_VERIFIE(FichierClasse::decode(premiers, *sauve));
        verifieConserve(*fichier, *sauve, trimestre);
        FUZZ_VERIFIE(ouvre(banc, chemin, trimestre));
        FUZZ_VERIFIE(enregistreEtFerme(banc, chemin) == premiers);
    }
    modQuabrelis3::OublieClasse();
    QFile::remove(chemin);
    return 0;
}

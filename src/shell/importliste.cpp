/*
 * Imports a class list into the open sheet. For the two class-file formats, the flow is: choose a
 * file, read it up to a size bound, decode it into a buffer separate from the open class
 * (litAncienne or lit13), extract up to 50 pupils, then importe() writes them into free rows,
 * sorts the grid rows and reloads the sheet's boxes from the grid through rechargeFeuille. For the
 * other source, depuisGep reads names from a dBase table in the chosen folder straight into the
 * sheet's rows from the top. Each failure shows a message and changes nothing more.
 */
#include "shell/importliste.h"
#include "common/fichiers.h"
#include "classe/modquabrelis3.h"
#include "platform/dialogues.h"
#include "platform/tabledbase.h"
#include "sheet/feuillenotes.h"
#include "classe/msgrille.h"
#include "common/objetcaracteres.h"
#include "classe/emplacementsclasse.h"
#include "classe/fichierclasse.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace ImportListe {

using C = FeuilleNotes::Controle;

namespace {

// For files of 1.3 and later, grid columns from PremiereColonneIdentite up to this one, inclusive,
// are copied as identity fields.
constexpr int DerniereColonneImportee = 58; // "Projets" and "Divers" have no slot in a 1.3 file

Dialogues &boites()
{
    return Plateforme::dialogues();
}

// The open dialog on the classes folder, with no title, filter or flags of its own; "" when cancelled.
QString choisitFichier()
{
    // Default options except the starting folder.
    Dialogues::OptionsFichier o;
    o.dossierInitial = modQuabrelis3::DossierClasses();
    return boites().ouvrirFichier(o);
}

void previent(const QString &texte)
{
    boites().message(texte, Dialogues::OK, Dialogues::SansIcone);
}


// Surname and first name joined; it is empty only when both are empty.
QString cle(const MSGrille &g, int ligne)
{
    return g.texte(ligne, MSGrille::colonneNom()) + g.texte(ligne, MSGrille::colonnePrenom());
}

// True when the value, as text, has a character other than a space: an empty or all-blank value
// counts as absent.
bool presente(const ValeurStockee &v)
{
    const QString t = v.enTexte();
    return std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c != u' '; });
}

} // namespace

// Active only while the third BilanTrimestre cell of the sheet is empty.
bool importsQuabrelisActifs(const FeuilleNotes &feuille)
{
    return feuille.texte(C::BilanTrimestre, 3).isEmpty();
}

// Values are read row by row twice over: first fields 0 to ChampsBloc1 - 1 of every row, then the
// remaining fields. As soon as the very first value is a marker, the file is reported as Marqueur.
// A read failure gives Marqueur when that first value was a marker, and Illisible otherwise.
Lecture litAncienne(const QByteArray &octets, TableAncienne &table)
{
    LecteurValeurs lecteur(octets);
    const int n = TableAncienne::Taille;
    for (int bloc = 0; bloc < 2; ++bloc) {
        const int debut = bloc == 0 ? 0 : TableAncienne::ChampsBloc1;
        const int fin = bloc == 0 ? TableAncienne::ChampsBloc1 : n;
        for (int l = 0; l < n; ++l)
            for (int f = debut; f < fin; ++f) {
                if (!lecteur.lire(table(l, f)))
                    return FichierClasse::estMarqueur(table(0, 0)) ? Lecture::Marqueur : Lecture::Illisible;
                if (l == 0 && f == 0 && FichierClasse::estMarqueur(table(0, 0)))
                    return Lecture::Marqueur;
            }
    }
    return Lecture::Lue;
}

// The first value has to be a marker; when it is, the whole byte array is decoded again into the
// buffer.
Lecture lit13(const QByteArray &octets, TamponClasse &tampon)
{
    ValeurStockee premiere;
    LecteurValeurs lecteur(octets);
    if (!lecteur.lire(premiere))
        return Lecture::Illisible;
    if (!FichierClasse::estMarqueur(premiere))
        return Lecture::SansMarqueur;
    return FichierClasse::decodeTampon(octets, tampon) ? Lecture::Lue : Lecture::Illisible;
}

// Row 1 chooses the name fields: 42 and 43 when both are present, otherwise 40 and 41 when both
// are present, otherwise 1 and 2 when neither 42 nor 43 is present. With only one of 42 and 43
// present, the list comes back empty and nothing is imported.
std::vector<EleveImporte> elevesAnciens(const TableAncienne &table)
{
    int champNom;
    if (presente(table(1, 42)) && presente(table(1, 43)))
        champNom = 42;
    else if (presente(table(1, 40)) && presente(table(1, 41)))
        champNom = 40;
    else if (!presente(table(1, 42)) && !presente(table(1, 43)))
        champNom = 1;
    else
        return {};
    std::vector<EleveImporte> eleves(50);
    for (int p = 1; p <= 50; ++p) {
        // Rows 1 to 50 of the table become pupils 0 to 49; the first name is always the field
        // after the surname.
        eleves[size_t(p - 1)].nom = table(p, champNom).enTexte();
        eleves[size_t(p - 1)].prenom = table(p, champNom + 1).enTexte();
    }
    return eleves;
}

std::vector<EleveImporte> eleves13(const TamponClasse &tampon)
{
    using EmplacementsClasse::celluleEleve;
    auto texte = [&tampon](int p, int colonne) {
        // celluleEleve maps a pupil and a grid column to the field and line of the buffer.
        const auto e = celluleEleve(p, colonne);
        return tampon(e.champ, e.ligne).enTexte();
    };
    std::vector<EleveImporte> eleves(50);
    for (int p = 1; p <= 50; ++p) {
        EleveImporte &e = eleves[size_t(p - 1)];
        e.nom = texte(p, MSGrille::colonneNom());
        e.prenom = texte(p, MSGrille::colonnePrenom());
        for (int c = MSGrille::PremiereColonneIdentite; c <= DerniereColonneImportee; ++c)
            e.identite.push_back(texte(p, c));
    }
    return eleves;
}

// The first row whose two names are both empty; 50 when none is.
int premiereLigneLibre(const FeuilleNotes &feuille)
{
    for (int r = 0; r < FeuilleNotes::LignesEleves; ++r)
        if (feuille.texte(C::NomEleve, r).isEmpty() && feuille.texte(C::PrenomEleve, r).isEmpty())
            return r;
    return 50;
}

void importe(FeuilleNotes &feuille, const std::vector<EleveImporte> &eleves)
{
    // Pupil p goes to row libre + p. For example, with libre 3, pupils 0 to 9 go to rows 3 to 12,
    // and rows past DernierEleve or already holding a name are skipped, never overwritten.
    const int libre = premiereLigneLibre(feuille);
    for (size_t p = 0; p < eleves.size(); ++p) {
        const int r = libre + int(p);
        if (r > FeuilleNotes::DernierEleve || !feuille.texte(C::NomEleve, r).isEmpty() || !feuille.texte(C::PrenomEleve, r).isEmpty())
            continue;
        const EleveImporte &e = eleves[p];
        feuille.fixeTexte(C::NomEleve, r, e.nom);
        feuille.fixeTexte(C::PrenomEleve, r, e.prenom);
        for (size_t i = 0; i < e.identite.size(); ++i)
            feuille.grille().fixeTexte(MSGrille::ligneEleve(r), MSGrille::PremiereColonneIdentite + int(i), e.identite[i]);
    }
    // When libre is 0, the rows stay in file order.
    if (libre > 0)
        ordonneLignes(feuille.grille());
    rechargeFeuille(feuille);
}

// For each i from 49 down, row i + 1 is compared with each earlier row j + 1. The two rows are
// swapped, through the scratch row LigneEchange, when the earlier key is empty or compares
// greater; an empty key at i + 1 ends the inner loop.
void ordonneLignes(MSGrille &g)
{
    for (int i = 49; i >= 0; --i)
        for (int j = 0; j < i; ++j) {
            const QString ci = cle(g, i + 1);
            if (ci.isEmpty())
                break;
            const QString cj = cle(g, j + 1);
            if (cj.isEmpty() || ObjetCaracteres::compareCles(cj, ci) > 0) {
                g.copieLigne(j + 1, MSGrille::LigneEchange);
                g.copieLigne(i + 1, j + 1);
                g.copieLigne(MSGrille::LigneEchange, i + 1);
            }
        }
}

void rechargeFeuille(FeuilleNotes &feuille)
{
    // From a copy: the change processing of a box may write other cells of its row.
    const int t = modQuabrelis3::TrimestreCourant;
    // The grid rows are all copied before any box is set.
    std::vector<MSGrille::Ligne> lignes;
    for (int r = 0; r < FeuilleNotes::LignesEleves; ++r)
        lignes.push_back(feuille.grille().ligne(MSGrille::ligneEleve(r)));
    for (int r = 0; r < FeuilleNotes::LignesEleves; ++r) {
        const MSGrille::Ligne &l = lignes[size_t(r)];
        feuille.fixeTexte(C::NomEleve, r, l[MSGrille::colonneNom()]);
        feuille.fixeTexte(C::PrenomEleve, r, l[MSGrille::colonnePrenom()]);
        // Marks, bonus and appreciation are loaded only for a current term from 1 to 3.
        if (t >= 1 && t <= 3) {
            for (int k = 1; k <= FeuilleNotes::NombreDevoirs; ++k)
                feuille.fixeTexte(C::Notes, FeuilleNotes::indexNote(k, r), l[size_t(MSGrille::colonneNote(t, k))]);
            feuille.fixeTexte(C::BonusMalus, r, l[size_t(MSGrille::colonneBonusMalus(t))]);
            feuille.fixeTexte(C::Appreciations, r, l[size_t(MSGrille::colonneAppreciation(t))]);
        }
        // Averages of terms 1 to the current term: t = 2 loads terms 1 and 2, and a term of 0 or
        // less still loads term 1.
        for (int u = 1; u <= std::max(1, t); ++u)
            feuille.fixeTexte(FeuilleNotes::moyenneTrimestre(u), r, l[size_t(MSGrille::colonneMoyenneTrimestre(u))]);
    }
}

namespace {

// Both own-file entries: the dialog, the reading into a buffer of their own (the open class's
// image keeps the settings of the terms not shown), the refusals, the import.
void depuisFichierQuabrelis(FeuilleNotes &feuille, bool ancien)
{
    const QString chemin = choisitFichier();
    if (chemin.isEmpty())
        return;
    // Only the old import insists on the exact lowercase ".not" ending.
    if (ancien && !chemin.endsWith(QLatin1String(".not"))) {
        previent(MessagePasQuabrelis);
        return;
    }
    QByteArray octets;
    Lecture lecture = Lecture::Illisible;
    std::vector<EleveImporte> eleves;
    // Both imports recognise a class file of 1.3 and later, the larger of the two layouts.
    if (LectureBornee(chemin, FichierClasse::TailleMaximale, octets)) {
        if (ancien) {
            auto table = std::make_unique<TableAncienne>();
            if ((lecture = litAncienne(octets, *table)) == Lecture::Lue)
                eleves = elevesAnciens(*table);
        } else {
            auto tampon = std::make_unique<TamponClasse>();
            if ((lecture = lit13(octets, *tampon)) == Lecture::Lue)
                eleves = eleves13(*tampon);
        }
    }
    // Only Lue imports; each other outcome shows its message.
    switch (lecture) {
    case Lecture::Lue: importe(feuille, eleves); break;
    case Lecture::Marqueur: previent(MessageQuabrelis13); break;
    case Lecture::SansMarqueur: previent(MessagePasQuabrelis13); break;
    case Lecture::Illisible: previent(MessageIllisible); break;
    }
}

} // namespace

void depuisQuabrelis12(FeuilleNotes &feuille)
{
    depuisFichierQuabrelis(feuille, true);
}

void depuisQuabrelis13(FeuilleNotes &feuille)
{
    depuisFichierQuabrelis(feuille, false);
}

void depuisGep(FeuilleNotes &feuille)
{
    const QString chemin = choisitFichier();
    if (chemin.isEmpty())
        return;
    boites().pointeurOccupe(true);
    // The table is looked for in the chosen folder, or in the folder of the chosen file.
    const QFileInfo choisi(chemin);
    // QFileInfo takes the path as chosen, so a folder counts as the folder itself.
    const QString dossier = choisi.isDir() ? choisi.absoluteFilePath() : choisi.absolutePath();
    TableDBase table;
    bool lue = table.ouvre(dossier, TableGep);
    // Names go to rows 0 onwards, overwriting them. Reading stops at the end of the table, when
    // the sheet's rows run out, or at the first record without a first or last name.
    for (int r = 0; lue && r < FeuilleNotes::LignesEleves && !table.fin(); ++r, table.suivant()) {
        const auto nom = table.texte(1);
        const auto prenom = table.texte(2);
        lue = nom && prenom;
        if (lue) {
            feuille.fixeTexte(C::NomEleve, r, *nom);
            feuille.fixeTexte(C::PrenomEleve, r, *prenom);
        }
    }
    boites().pointeurOccupe(false);
    // A table that does not open, or a record without a name, shows the message; the rows already
    // written stay.
    if (!lue)
        previent(MessageGepIllisible);
}

} // namespace ImportListe

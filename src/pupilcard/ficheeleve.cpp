/*
 * Holds one pupil's card and moves it between the pupil's grid row and its fields. ChargeIdentite
 * reads the row's identity cells into texts, options, combos and the photo path through the Champs
 * table, and Valider writes them back through the same table. Typing, combo choices and option
 * clicks update the fields and the pending-edit flags. Every move to another pupil calls Ok first,
 * then loads identity and marks, and keeps modQuabrelis3::EleveCourant up to date. Edits also set
 * the shared modQuabrelis3::FeuilleModifiee.
 */
#include "pupilcard/ficheeleve.h"
#include "addressbook/villes.h"
#include "classe/modquabrelis3.h"
#include "sheet/feuillenotes.h"
#include "common/objetcaracteres.h"

using C = FeuilleNotes::Controle;

namespace {

// The field of each identity column, 41 to 60, in column order.
struct ChampColonne {
    // `genre` picks the member that takes the cell, and `index` is the slot in that member: a
    // Groupe for Option, a Combo for Combo, a text box number for Texte; Photo ignores it.
    enum Genre { Texte, Option, Photo, Combo } genre;
    int index;
};
// Entry i is identity column colonneIdentite(i). Loading and validating both walk this table in
// order, so reordering it moves data between columns.
constexpr ChampColonne Champs[20] = {
    {ChampColonne::Texte, 0},  {ChampColonne::Option, FicheEleve::Sexe}, {ChampColonne::Option, FicheEleve::Redoublant},
    {ChampColonne::Photo, 0},  {ChampColonne::Texte, 7},  {ChampColonne::Texte, 8},  {ChampColonne::Texte, 9},
    {ChampColonne::Combo, FicheEleve::Titre},    {ChampColonne::Texte, 1}, {ChampColonne::Texte, 2},
    {ChampColonne::Texte, 3},  {ChampColonne::Texte, 4},  {ChampColonne::Combo, FicheEleve::TypeVoie},
    {ChampColonne::Texte, 5},  {ChampColonne::Texte, 6},  {ChampColonne::Combo, FicheEleve::Ville},
    {ChampColonne::Texte, 10}, {ChampColonne::Texte, 11}, {ChampColonne::Texte, 12}, {ChampColonne::Texte, 13},
};

// Stored codes of the two option groups: "2" the first option, "1" the second, anything else neither.
int optionDeCode(const QString &code)
{
    if (code == QLatin1String("2"))
        return 0;
    if (code == QLatin1String("1"))
        return 1;
    // An empty cell loads as 2 ("not given"), but codeDOption(2) writes "3", so validating an
    // untouched empty cell stores "3".
    return 2;
}

QString codeDOption(int option)
{
    return option == 0 ? QStringLiteral("2") : option == 1 ? QStringLiteral("1") : QStringLiteral("3");
}

// Two spaces separate surname and first name in selector entries and window titles.
const QString DeuxBlancs = QStringLiteral("  ");

} // namespace

const QStringList &FicheEleve::listeTitres()
{
    static const QStringList l{QStringLiteral("Madame"), QStringLiteral("Madame et Monsieur"),
                               QStringLiteral("Mademoiselle"), QStringLiteral("Monsieur"),
                               QStringLiteral("Monsieur et Madame")};
    return l;
}

const QStringList &FicheEleve::listeTypesVoie()
{
    static const QStringList l{QStringLiteral("Allée"),     QStringLiteral("Avenue"),  QStringLiteral("Boulevard"),
                               QStringLiteral("Chemin"),    QStringLiteral("Cité"),    QStringLiteral("Impasse"),
                               QStringLiteral("Place"),     QStringLiteral("Résidence"), QStringLiteral("Route"),
                               QStringLiteral("Rue"),       QStringLiteral("Square"),  QStringLiteral("Voie")};
    return l;
}

FicheEleve::FicheEleve(FeuilleNotes &feuille) : m_feuille(feuille)
{
    modAgenda::ChargeVilles();
    // Each entry keeps its row, so that a gap among the names never shifts the rows after it.
    for (int i = 0; i < FeuilleNotes::LignesEleves; ++i) {
        const QString &nom = feuille.texte(C::NomEleve, i);
        const QString &prenom = feuille.texte(C::PrenomEleve, i);
        // A row lacking either name gets no entry, and the rows after it keep their own numbers.
        if (!nom.isEmpty() && !prenom.isEmpty())
            m_selecteur.append({nom + DeuxBlancs + prenom, i});
    }
}

QString FicheEleve::nomSurFeuille(int p) const
{
    return m_feuille.texte(C::NomEleve, p);
}

QString FicheEleve::prenomSurFeuille(int p) const
{
    return m_feuille.texte(C::PrenomEleve, p);
}

QString FicheEleve::titreFenetre() const
{
    return QStringLiteral("Quabrelis - ") + m_nom + DeuxBlancs + m_prenom;
}

QString FicheEleve::texteSelecteur() const
{
    return m_nom + DeuxBlancs + m_prenom;
}

void FicheEleve::ChargeIdentite(int eleve)
{
    const MSGrille &g = m_feuille.grille();
    const int r = MSGrille::ligneEleve(eleve);
    m_eleve = eleve;
    m_classe = m_feuille.texte(C::Trimestre, 0);
    m_nom = g.texte(r, MSGrille::colonneNom());
    m_prenom = g.texte(r, MSGrille::colonnePrenom());
    // One pass for each of the 20 entries of Champs.
    for (int i = 0; i < 20; ++i) {
        const QString &cellule = g.texte(r, MSGrille::colonneIdentite(i));
        const ChampColonne &c = Champs[i];
        switch (c.genre) {
        case ChampColonne::Texte: m_textes[size_t(c.index)] = cellule; break;
        case ChampColonne::Option: m_options[size_t(c.index)] = optionDeCode(cellule); break;
        case ChampColonne::Photo: m_cheminPhoto = cellule; break;
        case ChampColonne::Combo: m_combos[size_t(c.index)] = cellule; break;
        }
    }
    // The date box turns yellow on loading when the birth date is empty.
    m_fondDate = m_textes[DateNaissance].isEmpty() ? Jaune : FondFenetre;
    // With both names blank, tape, quitteTexte, choisitCombo, cliqueOption and Valider all return
    // at once.
    m_lectureSeule = ObjetCaracteres::estBlanc(m_nom) && ObjetCaracteres::estBlanc(m_prenom);
    // Loading clears pending edits but leaves m_validerActif as it was.
    m_editions = false;
}

QString FicheEleve::anneeScolaire() const
{
    return m_feuille.texte(C::Trimestre, 2);
}

bool FicheEleve::moyenneSaisie(int n) const
{
    // Slot n is term n / 10 and assignment n % 10, both counted from 1 for colonneNote: for n = 13
    // that is term 2, assignment 4.
    return !m_feuille.grille().texte(MSGrille::LigneMoyennesDevoirs, MSGrille::colonneNote(n / 10 + 1, n % 10 + 1)).isEmpty();
}

void FicheEleve::ChargeNotes(int ligne)
{
    m_resultats = ::ChargeNotes(m_feuille.grille(), ligne, modQuabrelis3::NoteMaximaleDevoir);
}

void FicheEleve::marqueEdition()
{
    m_validerActif = true;
    m_editions = true;
}

void FicheEleve::tape(int i, const QString &texte)
{
    if (m_lectureSeule)
        return;
    m_textes[size_t(i)] = texte;
    marqueEdition();
    modQuabrelis3::FeuilleModifiee = true;
}

void FicheEleve::quitteTexte(int i)
{
    if (m_lectureSeule)
        return;
    // A reference, so the shaped name or looked-up postcode replaces what was typed.
    QString &t = m_textes[size_t(i)];
    switch (i) {
    case NomRL:
        ObjetCaracteres::MiseEnFormeNom(t, ObjetCaracteres::NomNormalise);
        // The shaping routines write into shared ObjetCaracteres buffers, which are copied back
        // here.
        t = ObjetCaracteres::NomNormalise;
        break;
    case PrenomRL:
        ObjetCaracteres::MiseEnFormePrenom(t, ObjetCaracteres::PrenomNormalise);
        t = ObjetCaracteres::PrenomNormalise;
        break;
    case CodePostal: {
        // An absent town list or town leaves the current list and town combo as they were.
        const modAgenda::ResultatCodePostal r = modAgenda::RechercheCodePostalFiche(t, m_combos[Ville]);
        t = r.codePostal;
        if (r.listeVilles)
            m_listeVilles = *r.listeVilles;
        if (r.ville)
            m_combos[Ville] = *r.ville;
        break;
    }
    default:
        break;
    }
}

void FicheEleve::choisitCombo(int i, const QString &texte)
{
    // Choosing the text already shown is not an edit.
    if (m_lectureSeule || m_combos[size_t(i)] == texte)
        return;
    m_combos[size_t(i)] = texte;
    marqueEdition();
    modQuabrelis3::FeuilleModifiee = true;
}

void FicheEleve::cliqueOption(Groupe g, int option)
{
    if (m_lectureSeule)
        return;
    // Only a change counts as an edit. The sheet is marked modified only when the option loses the
    // focus, in quitteOption.
    if (m_options[size_t(g)] != option)
        m_editions = true;
    m_options[size_t(g)] = option;
    m_validerActif = true;
}

void FicheEleve::quitteOption()
{
    if (!m_lectureSeule)
        modQuabrelis3::FeuilleModifiee = true;
}

void FicheEleve::Valider()
{
    if (m_lectureSeule)
        return;
    // The date background goes back to the window colour only on validation, not while typing.
    if (!m_textes[DateNaissance].isEmpty())
        m_fondDate = FondFenetre;
    MSGrille &g = m_feuille.grille();
    const int r = MSGrille::ligneEleve(m_eleve);
    for (int i = 0; i < 20; ++i) {
        const ChampColonne &c = Champs[i];
        QString valeur;
        switch (c.genre) {
        case ChampColonne::Texte: valeur = m_textes[size_t(c.index)]; break;
        case ChampColonne::Option: valeur = codeDOption(m_options[size_t(c.index)]); break;
        case ChampColonne::Photo: valeur = m_cheminPhoto; break;
        case ChampColonne::Combo: valeur = m_combos[size_t(c.index)]; break;
        }
        g.fixeTexte(r, MSGrille::colonneIdentite(i), valeur);
    }
    m_validerActif = false;
    m_editions = false;
}

void FicheEleve::Ok()
{
    // Without pending edits the row is left untouched.
    if (m_editions)
        Valider();
}

void FicheEleve::Precedent()
{
    using modQuabrelis3::EleveCourant;
    Ok(); // what was typed for this pupil is kept, as "OK" keeps it
    int e = EleveCourant - 1;
    // From pupil 0 or 1 the move ends at 0 and disables "Précédent"; at 0 the card reloads the
    // same pupil.
    if (e <= 0) {
        m_precedentActif = false;
        e = 0;
    }
    EleveCourant = qint16(e);
    // "Suivant" comes back when the new row's first name is blank or its surname is not.
    if (!m_suivantActif && (ObjetCaracteres::estBlanc(prenomSurFeuille(e)) || !ObjetCaracteres::estBlanc(nomSurFeuille(e))))
        m_suivantActif = true;
    ChargeIdentite(e);
    ChargeNotes(e);
}

void FicheEleve::Suivant()
{
    using modQuabrelis3::EleveCourant;
    Ok();
    m_precedentActif = true;
    int e = EleveCourant + 1;
    // Past DernierEleve, or onto a row with both names blank, the card stays on the current pupil
    // and disables "Suivant", after validating it.
    if (e > FeuilleNotes::DernierEleve || (ObjetCaracteres::estBlanc(nomSurFeuille(e)) && ObjetCaracteres::estBlanc(prenomSurFeuille(e)))) {
        m_suivantActif = false;
        e = EleveCourant;
    }
    EleveCourant = qint16(e);
    ChargeIdentite(e);
    ChargeNotes(e);
}

void FicheEleve::choisitEleve(int position)
{
    // A position outside the list does nothing, not even validation.
    if (position < 0 || position >= m_selecteur.size())
        return;
    Ok();
    // The entry's row, not its position, is the pupil: with a gap among the names, position 3 can
    // be row 4.
    const int e = m_selecteur[position].ligne;
    modQuabrelis3::EleveCourant = qint16(e);
    ChargeIdentite(e);
    ChargeNotes(e);
}

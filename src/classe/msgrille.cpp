/*
 * Keeps the grid as one flat row-major vector of 56 × 61 texts, beside an array of rounding
 * choices per row. Row operations work on runs of 61 cells and carry the row's Arrondis with them,
 * so a pupil's texts and flags stay together. fixeLigne is the exception: it sets only the texts.
 * arrondis and fixeArrondis convert between rows 1..50 and the file's 450-value table. entete
 * rebuilds the headings from the same column layout as the header's colonne functions.
 */
#include "classe/msgrille.h"

#include <algorithm>

namespace {
// Headings of columns 41..60 in order, indexed by column minus PremiereColonneIdentite.
const char *const kEntetesIdentite[20] = {
    "Date de naissance", "Sexe", "Redoublant ?", "Chemin photo", "Tel Dom R.L.", "Tel Bur R.L.",
    "Tel Port. R.L.", "Titre", "Nom R.L.", "Prénom R.L.", "Adresse R.L.", "Numéro R.L.",
    "Type de voie R.L.", "Voie", "C.P. du R.L.", "Ville", "Prof. Père", "Prof. Mère", "Projets", "Divers",
};
} // namespace

// Every cell starts as an empty text; the rounding array starts at zero from its initializer.
MSGrille::MSGrille()
    : m_cellules(static_cast<size_t>(NombreLignes * NombreColonnes))
{
}

MSGrille::Ligne MSGrille::ligne(int l) const
{
    Ligne r;
    // Returns a copy, so changing it does not touch the grid.
    std::copy_n(m_cellules.begin() + static_cast<ptrdiff_t>(index(l, 0)), NombreColonnes, r.begin());
    return r;
}

void MSGrille::fixeLigne(int l, const Ligne &contenu)
{
    std::copy(contenu.begin(), contenu.end(), m_cellules.begin() + static_cast<ptrdiff_t>(index(l, 0)));
}

void MSGrille::copieLigne(int source, int destination)
{
    if (source == destination)
        return;
    fixeLigne(destination, ligne(source));
    m_arrondis[size_t(destination)] = m_arrondis[size_t(source)];
}

void MSGrille::echangeLignes(int a, int b)
{
    if (a == b)
        return;
    // Swaps the two runs of 61 cells in place; the rows never overlap because a ≠ b.
    std::swap_ranges(m_cellules.begin() + static_cast<ptrdiff_t>(index(a, 0)),
                     m_cellules.begin() + static_cast<ptrdiff_t>(index(a, 0)) + NombreColonnes,
                     m_cellules.begin() + static_cast<ptrdiff_t>(index(b, 0)));
    std::swap(m_arrondis[size_t(a)], m_arrondis[size_t(b)]);
}

void MSGrille::deplaceLigne(int depuis, int vers)
{
    if (depuis == vers)
        return;
    const auto debut = m_cellules.begin();
    const auto a = debut + static_cast<ptrdiff_t>(index(std::min(depuis, vers), 0));
    const auto b = debut + static_cast<ptrdiff_t>(index(std::max(depuis, vers), 0)) + NombreColonnes;
    // With depuis = 2 and vers = 5, the range covers rows 2..5, and a left rotation by one row
    // puts row 2 at 5 while rows 3..5 move up. With depuis = 5 and vers = 2, a right rotation puts
    // row 5 at 2.
    if (depuis < vers)
        std::rotate(a, a + NombreColonnes, b);
    else
        std::rotate(a, b - NombreColonnes, b);
    // The same one-step rotation over the rounding rows; fb is one past the higher row.
    const auto fa = m_arrondis.begin() + std::min(depuis, vers);
    const auto fb = m_arrondis.begin() + std::max(depuis, vers) + 1;
    if (depuis < vers)
        std::rotate(fa, fa + 1, fb);
    else
        std::rotate(fa, fb - 1, fb);
}

void MSGrille::videLigne(int l)
{
    std::fill_n(m_cellules.begin() + static_cast<ptrdiff_t>(index(l, 0)), NombreColonnes, QString());
    m_arrondis[size_t(l)] = Arrondis{};
}

bool MSGrille::ligneVide(int l) const
{
    // Looks at the texts only: a row whose rounding choices are set still counts as empty.
    return std::all_of(m_cellules.begin() + static_cast<ptrdiff_t>(index(l, 0)),
                       m_cellules.begin() + static_cast<ptrdiff_t>(index(l, 0)) + NombreColonnes,
                       [](const QString &s) { return s.isEmpty(); });
}

void MSGrille::vide()
{
    std::fill(m_cellules.begin(), m_cellules.end(), QString());
    m_arrondis.fill(Arrondis{});
}

modQuabrelis3::TableArrondis MSGrille::arrondis() const
{
    modQuabrelis3::TableArrondis t;
    // Pupils 0..49 are grid rows 1..50 through arrondi. The heading row and rows 51..55 are not
    // stored.
    for (int p = 0; p < 50; ++p)
        for (int j = 1; j <= 9; ++j)
            t(p, j) = arrondi(p, j);
    return t;
}

void MSGrille::fixeArrondis(const modQuabrelis3::TableArrondis &table)
{
    for (int p = 0; p < 50; ++p)
        for (int j = 1; j <= 9; ++j)
            arrondi(p, j) = table(p, j);
}

QString MSGrille::entete(int colonne)
{
    if (colonne == 0)
        return QStringLiteral("      NOM");
    if (colonne == 1)
        return QStringLiteral("    PRENOM");
    // Columns 2..4 are the term averages, "Trim.1" to "Trim.3".
    if (colonne >= 2 && colonne <= 4)
        return QStringLiteral("Trim.%1").arg(colonne - 1);
    if (colonne >= PremiereColonneIdentite)
        return QString::fromUtf8(kEntetesIdentite[colonne - PremiereColonneIdentite]);
    // Each term block has 12 columns. Column 17 gives t = 2 and rang = 0, "D.1 Trim.2"; column 16
    // gives t = 1 and rang = 11, "App Trim.1".
    const int t = (colonne - 5) / 12 + 1;
    const int rang = (colonne - 5) % 12; // 0..9 marks, 10 bonus/malus, 11 appreciation
    if (rang < 10)
        return QStringLiteral("D.%1 Trim.%2").arg(rang + 1).arg(t);
    return QStringLiteral("%1 Trim.%2").arg(rang == 10 ? QStringLiteral("B/M") : QStringLiteral("App")).arg(t);
}

void MSGrille::ecritEntetes()
{
    // Writes row 0 only, leaving every pupil row as it is.
    for (int c = 0; c < NombreColonnes; ++c)
        fixeTexte(LigneEntetes, c, entete(c));
}

#pragma once
#include "classe/modquabrelis3.h"

#include <QString>
#include <array>
#include <vector>

// The whole class in memory: 56 rows × 61 columns of texts. Pupil row p of the sheet is grid row p + 1.
class MSGrille
{
public:
    static constexpr int NombreLignes = 56;
    static constexpr int NombreColonnes = 61;

    static constexpr int LigneEntetes = 0;
    static constexpr int LigneMoyennesDevoirs = 54;
    static constexpr int LigneEchange = 55;
    static constexpr int PremiereColonneIdentite = 41;
    static constexpr int DerniereColonneIdentite = 60;

    static constexpr int ligneEleve(int p) { return p + 1; }
    static constexpr int colonneNom() { return 0; }
    static constexpr int colonnePrenom() { return 1; }
    static constexpr int colonneMoyenneTrimestre(int t) { return 1 + t; }
    static constexpr int debutBlocTrimestre(int t) { return 5 + 12 * (t - 1); }
    static constexpr int colonneNote(int t, int k) { return 4 + 12 * (t - 1) + k; }
    static constexpr int colonneBonusMalus(int t) { return 15 + 12 * (t - 1); }
    static constexpr int colonneAppreciation(int t) { return 16 + 12 * (t - 1); }
    static constexpr int colonneIdentite(int i) { return PremiereColonneIdentite + i; } // i 0..19

    using Ligne = std::array<QString, NombreColonnes>;

    MSGrille();

    const QString &texte(int ligne, int colonne) const { return m_cellules[index(ligne, colonne)]; }
    void fixeTexte(int ligne, int colonne, const QString &texte) { m_cellules[index(ligne, colonne)] = texte; }

    // Each row's rounding choices, j = t + 3m in 1..9: they belong to the pupil and move with the row.
    using Arrondis = std::array<qint16, 9>;
    qint16 &arrondi(int p, int j) { return m_arrondis[static_cast<size_t>(ligneEleve(p))][static_cast<size_t>(j - 1)]; }
    qint16 arrondi(int p, int j) const { return m_arrondis[static_cast<size_t>(ligneEleve(p))][static_cast<size_t>(j - 1)]; }
    const Arrondis &arrondisLigne(int ligne) const { return m_arrondis[static_cast<size_t>(ligne)]; }
    void fixeArrondisLigne(int ligne, const Arrondis &a) { m_arrondis[static_cast<size_t>(ligne)] = a; }
    // The 50 pupils' choices as the class file stores them.
    modQuabrelis3::TableArrondis arrondis() const;
    void fixeArrondis(const modQuabrelis3::TableArrondis &table);

    // A pupil's row is one unit: these move all 61 columns together, and the row's rounding choices
    // (but fixeLigne, which sets the texts alone).
    Ligne ligne(int ligne) const;
    void fixeLigne(int ligne, const Ligne &contenu);
    void copieLigne(int source, int destination);
    void echangeLignes(int a, int b);
    // Takes row `depuis` out and puts it back at `vers`, the rows between closing up.
    void deplaceLigne(int depuis, int vers);
    void videLigne(int ligne);
    bool ligneVide(int ligne) const;

    // Every cell empty, headings included (a new class).
    void vide();
    // The headings of row 0 that a load from a file writes.
    void ecritEntetes();
    static QString entete(int colonne);

private:
    static size_t index(int ligne, int colonne) { return static_cast<size_t>(ligne * NombreColonnes + colonne); }
    std::vector<QString> m_cellules;
    std::array<Arrondis, NombreLignes> m_arrondis{};
};

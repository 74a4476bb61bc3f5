#pragma once
#include "common/valeurstockee.h"
#include <array>

// The 76 × 76 stored values that open the class file, index (field x, line y).
class TamponClasse
{
public:
    static constexpr int Taille = 76;

    ValeurStockee &operator()(int champ, int ligne) { return m_valeurs[index(champ, ligne)]; }
    const ValeurStockee &operator()(int champ, int ligne) const { return m_valeurs[index(champ, ligne)]; }
    void vider() { m_valeurs.fill(ValeurStockee()); }
    bool operator==(const TamponClasse &autre) const { return m_valeurs == autre.m_valeurs; }

private:
    static size_t index(int champ, int ligne) { return static_cast<size_t>(champ * Taille + ligne); }
    std::array<ValeurStockee, Taille * Taille> m_valeurs{};
};

#pragma once
#include <QString>
#include <array>

// What the report window shows and which of its buttons act, without the window: the tabs, the
// three pictures of the chart frame, the buttons cmdHistogrammes 0 to 7 and the series charted.
// Each tab or click answers what the window must draw or rank.
class NavigateurBilans
{
public:
    // Kept by the program for the whole run: a later opening charts the series charted last.
    struct Memoire {
        int IndiceClassesAffiche = 0;
    };

    struct Action {
        enum Genre { Aucune, Secteurs, Histogramme, ClassementTrimestre, ClassementAnnuel, ClassementDevoirs, ImprimeBilan, ImprimeVue };
        Genre genre = Aucune;
        int argument = 0;
        bool operator==(const Action &) const = default;
    };
    enum class Vue { Secteurs, Histogramme, Classement };

    NavigateurBilans(Memoire &memoire, int trimestreCourant);

    Action choisitOnglet(int onglet); // 1 "Bilan complet" to 4 "Classement"
    Action clic(int bouton);          // a click on cmdHistogrammes(bouton); a disabled button does nothing

    int onglet() const { return m_onglet; }
    bool cadreGraphiquesVisible() const { return m_onglet != 1; }
    bool enteteVisible() const { return m_onglet == 1; }
    bool classementVisible() const { return m_classementVisible; }
    bool histogrammeVisible() const { return m_histogrammeVisible; }
    bool secteursVisible() const { return m_secteursVisible; }
    Vue vue() const;
    bool boutonActif(int b) const { return m_actifs[size_t(b)]; }
    bool boutonVisible(int b) const;
    int indiceClassesAffiche() const { return m_memoire.IndiceClassesAffiche; }
    const QString &numeroDevoir() const { return m_numeroDevoir; }
    const QString &numeroTrimestre() const { return m_numeroTrimestre; }

    // The previous and next buttons for the series a chart is about to draw.
    void ActiveBoutons(int indiceClasses);

private:
    Action dessine(int indiceClasses);
    Action clicGraphique(int bouton);
    Action clicClassement(int bouton);
    Action classeTrimestre(int t);
    Action classeDevoir(int k);
    int serieDuTrimestre() const;

    Memoire &m_memoire;
    int m_trimestre;
    int m_onglet = 1;
    bool m_classementVisible = true;
    bool m_histogrammeVisible = false;
    bool m_secteursVisible = true;
    std::array<bool, 8> m_actifs{true, true, false, true, true, true, true, true};
    QString m_numeroDevoir;
    QString m_numeroTrimestre;
};

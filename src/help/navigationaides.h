#pragma once
#include <QString>

// Which page of the help window is in front, what its header link says, and where the two
// long pages stand for a scroll value. The window shows what this says; nothing is reprinted.
class NavigationAides
{
public:
    static constexpr int HautPages = 480; // twips, under the header strip
    static constexpr int DefilementMax = 600;

    int pageDevant() const { return m_page; }
    // "" on the summary, "Retour au sommaire" on any other page.
    QString legendeEntete() const { return m_legende; }
    bool enteteEstUnLien() const { return !m_legende.isEmpty(); }
    int defilement() const { return m_defilement; }
    // The page's top, in twips: pages 1 and 2 slide with the scroll bar, the others stay put.
    int haut(int page) const;

    // lblRetour(index): 0 to 4 open that page, the back links 6 to 9 and 11 the summary;
    // the scroll value goes back to 0 in any case.
    void clicRetour(int index);
    // The header link: back to the summary, only while it shows a caption. True when it acted.
    bool clicRetourSommaire();
    void changeDefilement(int valeur);

private:
    void montreSommaire();
    int m_page = 6;
    QString m_legende;
    int m_defilement = 0;
};

/*
 * Updates the help window's front page, header caption and scroll value in response to link clicks
 * and the scroll bar.
 */
#include "help/navigationaides.h"
#include "help/pagesaide.h"

int NavigationAides::haut(int page) const
{
    // With a scroll value of 30, pages 1 and 2 sit at 480 - 300 = 180 twips.
    return page == 1 || page == 2 ? HautPages - 10 * m_defilement : HautPages;
}

void NavigationAides::clicRetour(int index)
{
    m_defilement = 0;
    // Any other index, such as 5 or 10, only resets the scroll value.
    if (index >= 0 && index <= 4) {
        m_page = index;
        m_legende = PagesAide::legendeRetour();
    } else if ((index >= 6 && index <= 9) || index == 11) {
        montreSommaire();
    }
}

bool NavigationAides::clicRetourSommaire()
{
    // The header acts only while its caption is exactly the back caption, so on the summary it
    // does nothing.
    if (m_legende != PagesAide::legendeRetour())
        return false;
    montreSommaire();
    return true;
}

void NavigationAides::changeDefilement(int valeur)
{
    m_defilement = valeur;
}

void NavigationAides::montreSommaire()
{
    m_page = PagesAide::Sommaire;
    m_legende.clear();
}

/*
 * Models the report window's tabs, pictures and buttons without any widget. choisitOnglet and clic
 * update the visibility flags, the enabled flags in m_actifs and the shared Memoire. Each returns
 * an Action for the window to carry out; the window then reads the getters. Series numbers are 65
 * for the year, 65 + 27 t for trimester t, and 173 to 416 in steps of 27 for the Devoir series.
 * The ranking's current numbers live only as text, read back with toInt.
 */
#include "reports/navigateurbilans.h"

namespace {
constexpr int Annee = 65;
constexpr int PremierDevoir = 173;
constexpr int DernierDevoir = 416;
constexpr int Pas = 27;
bool estDevoir(int s) { return s >= PremierDevoir && s <= DernierDevoir; }
} // namespace

NavigateurBilans::NavigateurBilans(Memoire &memoire, int trimestreCourant)
    : m_memoire(memoire), m_trimestre(trimestreCourant)
{
}

NavigateurBilans::Vue NavigateurBilans::vue() const
{
    if (m_classementVisible)
        return Vue::Classement;
    return m_histogrammeVisible ? Vue::Histogramme : Vue::Secteurs;
}

bool NavigateurBilans::boutonVisible(int b) const
{
    // Button 1 is never shown, so clic ignores it. Button 4 shows only on tab 1.
    if (b == 1)
        return false;
    if (b == 4)
        return m_onglet == 1;
    return true;
}

int NavigateurBilans::serieDuTrimestre() const
{
    return Annee + Pas * m_trimestre;
}

// Only the ends of each run and their neighbours change flags. 92 and 146 are the first and last
// trimester series, and 173 and 416 the first and last Devoir series. Reaching 119, 200 or 389
// re-enables what an end disabled. Any other value, 65 included, leaves the buttons as they are.
void NavigateurBilans::ActiveBoutons(int s)
{
    switch (s) {
    case 92: m_actifs[5] = false; m_actifs[6] = true; break;
    case 119: m_actifs[5] = true; m_actifs[6] = true; break;
    case 146: m_actifs[5] = true; m_actifs[6] = false; break;
    case 173: m_actifs[2] = false; break;
    case 200: m_actifs[2] = true; break;
    case 389: m_actifs[3] = true; break;
    case 416: m_actifs[3] = false; break;
    default: break;
    }
}

NavigateurBilans::Action NavigateurBilans::dessine(int s)
{
    // vue() reads the flags that choisitOnglet has just set, so the tab decides whether a pie or a
    // histogram is asked for.
    const bool histogramme = vue() == Vue::Histogramme;
    // The histogram ignores a series beyond the last assignment altogether.
    if (!(histogramme && s > DernierDevoir))
        ActiveBoutons(s);
    m_memoire.IndiceClassesAffiche = s;
    return {histogramme ? Action::Histogramme : Action::Secteurs, s};
}

NavigateurBilans::Action NavigateurBilans::choisitOnglet(int onglet)
{
    m_onglet = onglet;
    switch (onglet) {
    case 1:
        return {};
    case 2:
        // Tab 3 leaves m_secteursVisible unchanged; vue() still answers Histogramme because it
        // checks that flag first.
        m_secteursVisible = true;
        m_histogrammeVisible = false;
        m_classementVisible = false;
        break;
    case 3:
        m_histogrammeVisible = true;
        m_classementVisible = false;
        break;
    case 4:
        m_classementVisible = true;
        m_histogrammeVisible = false;
        m_secteursVisible = false;
        // The ranking's buttons wrap around: none of them is ever at an end.
        m_actifs[2] = m_actifs[3] = m_actifs[5] = m_actifs[6] = true;
        return classeTrimestre(m_trimestre);
    default:
        return {};
    }
    // Until a series has been charted, Memoire holds 0 and the current trimester's series is used
    // instead. Example: trimester 2 gives 65 + 27 × 2 = 119.
    const int s = m_memoire.IndiceClassesAffiche == 0 ? serieDuTrimestre() : m_memoire.IndiceClassesAffiche;
    return dessine(s);
}

NavigateurBilans::Action NavigateurBilans::clic(int bouton)
{
    if (bouton < 0 || bouton > 7 || !m_actifs[size_t(bouton)] || !boutonVisible(bouton))
        return {};
    if (bouton == 4)
        return {Action::ImprimeBilan, 0};
    if (bouton == 0)
        return {Action::ImprimeVue, 0};
    if (bouton == 1)
        return {};
    return vue() == Vue::Classement ? clicClassement(bouton) : clicGraphique(bouton);
}

NavigateurBilans::Action NavigateurBilans::clicGraphique(int bouton)
{
    const int s = m_memoire.IndiceClassesAffiche;
    const bool devoir = estDevoir(s);
    switch (bouton) {
    // Away from a Devoir series, both previous and next go to the first Devoir series, 173.
    case 2: return dessine(devoir ? s - Pas : PremierDevoir);
    case 3: return dessine(devoir ? s + Pas : PremierDevoir);
    case 5:
        if (s == 146 || s == 119)
            return dessine(s - Pas);
        if (s == 92)
            return {};
        // From the year or a Devoir series, this button goes to the current trimester's series.
        // Series 92 has no trimester before it.
        return dessine(serieDuTrimestre());
    case 6:
        if (s == 92 || s == 119)
            return dessine(s + Pas);
        if (s == 146)
            return {};
        return dessine(serieDuTrimestre());
    case 7: return dessine(Annee);
    default: return {};
    }
}

NavigateurBilans::Action NavigateurBilans::classeTrimestre(int t)
{
    m_numeroTrimestre = QString::number(t);
    return {Action::ClassementTrimestre, t};
}

NavigateurBilans::Action NavigateurBilans::classeDevoir(int k)
{
    m_numeroDevoir = QString::number(k);
    return {Action::ClassementDevoirs, k};
}

NavigateurBilans::Action NavigateurBilans::clicClassement(int bouton)
{
    const int n = m_numeroDevoir.toInt();
    const int m = m_numeroTrimestre.toInt();
    switch (bouton) {
    // Devoir numbers wrap over 1 to 10. Previous from 1, or from 0 when nothing has been ranked
    // yet, gives 10. A number outside 0 to 10 does nothing.
    case 2:
        if (n >= 2 && n <= 10)
            return classeDevoir(n - 1);
        if (n == 0 || n == 1)
            return classeDevoir(10);
        return {};
    case 3:
        if (n >= 1 && n <= 9)
            return classeDevoir(n + 1);
        if (n == 0 || n == 10)
            return classeDevoir(1);
        return {};
    case 5:
        m_actifs[6] = true;
        if (m == 0 || m == 1)
            return classeTrimestre(3);
        if (m == 2 || m == 3)
            return classeTrimestre(m - 1);
        return {};
    case 6:
        m_actifs[5] = true;
        // Next gives 2 from 0 or 1, gives 3 from 2, and wraps to 1 from 3. Each trimester click
        // re-enables the opposite button.
        if (m == 0 || m == 1 || m == 2)
            return classeTrimestre(m == 2 ? 3 : 2);
        if (m == 3)
            return classeTrimestre(1);
        return {};
    case 7:
        return {Action::ClassementAnnuel, 0};
    default:
        return {};
    }
}

#include "settings/etatverrouillage.h"
#include "classe/modquabrelis3.h"
#include "sheet/feuillenotes.h"

using namespace modQuabrelis3;
using C = FeuilleNotes::Controle;

QString EtatVerrouillage::libelle(int partie)
{
    static constexpr const char *kLibelles[NombreParties] = {
        "les noms et les prénoms", "le devoir 1", "le devoir 2", "le devoir 3", "le devoir 4", "le devoir 5",
        "le devoir 6", "le devoir 7", "le devoir 8", "le devoir  9", "le devoir 10", "les bonus et malus",
        "les appréciations", "les intitulés des devoirs", "les dates"};
    return partie >= 0 && partie < NombreParties ? QString::fromUtf8(kLibelles[partie]) : QString();
}

QString EtatVerrouillage::libelleOption(int i)
{
    static constexpr const char *kOptions[3] = {"Choisir les parties à vérouiller ", "Vérouiller la feuille de notes ",
                                                "Dévérouiller la feuille de notes "};
    return i >= 0 && i < 3 ? QString::fromUtf8(kOptions[i]) : QString();
}

void EtatVerrouillage::fixeValeur(int partie, int valeur)
{
    if (partie < 0 || partie >= NombreParties || m_valeurs[size_t(partie)] == valeur)
        return;
    m_valeurs[size_t(partie)] = valeur;
    ajusteOptions();
    // The options may have flipped the box again meanwhile: the sheet follows what the box shows.
    m_feuille.VerouillePartie(partie, m_valeurs[size_t(partie)]);
}

void EtatVerrouillage::selectionneOption(int i)
{
    m_options.selectionne(i, [this](int o) { clicOption(o); });
}

int EtatVerrouillage::optionDesCases() const
{
    // The titles and the dates play no part: they can be locked alone.
    bool tous = true, aucun = true;
    for (int i = 0; i <= 12; ++i) {
        tous = tous && m_valeurs[size_t(i)] == 1;
        aucun = aucun && m_valeurs[size_t(i)] == 0;
    }
    return tous ? Verrouiller : aucun ? Deverrouiller : Choisir;
}

void EtatVerrouillage::ajusteOptions()
{
    selectionneOption(optionDesCases());
}

void EtatVerrouillage::clicOption(int i)
{
    // Each box changed moves the options on the way; the loop goes on over all fifteen.
    if (i == Verrouiller) {
        for (int p = 0; p < NombreParties; ++p)
            if (m_valeurs[size_t(p)] == 0)
                fixeValeur(p, 1);
    } else if (i == Deverrouiller) {
        for (int p = 0; p < NombreParties; ++p)
            if (m_valeurs[size_t(p)] == 1)
                fixeValeur(p, 0);
    }
}

void EtatVerrouillage::ouvre()
{
    // The first box of each part tells whether the part is locked.
    static constexpr struct {
        C controle;
        int index;
    } kTemoins[NombreParties] = {{C::NomEleve, 0},  {C::Notes, 0},        {C::Notes, 50},         {C::Notes, 100},
                                 {C::Notes, 150},   {C::Notes, 200},      {C::Notes, 250},        {C::Notes, 300},
                                 {C::Notes, 350},   {C::Notes, 400},      {C::Notes, 450},        {C::BonusMalus, 0},
                                 {C::Appreciations, 0}, {C::Dates, 0},    {C::Dates, 15}};
    // The boxes show the sheet as it is and the options follow them, without the options' clicks:
    // "Vérouiller" would lock the titles and the dates left free with the rest, "Dévérouiller"
    // would unlock the titles or the dates locked alone, and OK would store that unasked.
    m_valeurs.fill(0);
    for (int p = 0; p < NombreParties; ++p)
        if (m_feuille.lectureSeule(kTemoins[p].controle, kTemoins[p].index)) {
            m_valeurs[size_t(p)] = 1;
            // Applied again: nothing changes on the sheet, but the class counts as modified.
            m_feuille.VerouillePartie(p, 1);
        }
    m_options.remet(optionDesCases());
}

void EtatVerrouillage::ok()
{
    const int t = TrimestreCourant;
    if (t < 1 || t > 3)
        return;
    for (int p = 0; p < NombreParties; ++p)
        PartiesVerrouillees[size_t(15 * (t - 1) + p)] = qint16(m_valeurs[size_t(p)]);
}

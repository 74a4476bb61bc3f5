/*
 * Builds, in twips, everything the address-book window paints as plain Trace lists: a strip's
 * rules and record texts, the header's envelope and telephone, a letter tab and the full list.
 * Each function returns a fresh list and keeps no state; the three page-state variables are only
 * defined here.
 */
#include "addressbook/pageagenda.h"
#include "addressbook/villes.h"

#include <algorithm>

namespace modAgenda {

qint16 LettreCourante = 0;
qint16 LettreOngletSelectionne = 0;
qint16 EmplacementSelectionne = 0;

namespace {

// A text drawing keeps the Trace defaults: the picture's own font size and the window-text colour.
Trace texte(int x, int y, const QString &t, bool gras = false)
{
    Trace r;
    r.de = {x, y};
    r.texte = t;
    r.gras = gras;
    return r;
}

Trace ligne(int x1, int y1, int x2, int y2)
{
    Trace r;
    r.genre = Trace::Ligne;
    r.de = {x1, y1};
    r.a = {x2, y2};
    return r;
}

} // namespace

quint32 CouleurLettre(int lettre)
{
    static constexpr quint32 Couleurs[NombreLettres] = {
        0xC0FFC0, 0xC0FFFF, 0xC0C0FF, 0xC0E0FF, 0xC0FFFF, 0xC0C0FF, 0xFFFFC0, 0xC0E0FF, 0xC0FFC0,
        0xC0FFFF, 0xC0C0FF, 0xC0FFC0, 0xC0E0FF, 0xC0FFFF, 0x80FF80, 0xC0FFC0, 0xC0FFFF, 0xC0FFC0,
        0xC0C0FF, 0xC0E0FF, 0xC0C0FF, 0xC0FFFF, 0xFFFFC0, 0xC0C0FF, 0xC0FFFF, 0xC0C0FF,
    };
    // An index outside 0 to NombreLettres - 1 gets white instead of reading past the table.
    return lettre >= 0 && lettre < NombreLettres ? Couleurs[lettre] : 0xFFFFFF;
}

Traces ReglesBande()
{
    // Both rules run the full strip height, just left of the address column at 2620 and the
    // telephone column at 6700.
    return {ligne(2580, 0, 2580, HauteurBande), ligne(6660, 0, 6660, HauteurBande)};
}

QString LibelleVue(Vue vue)
{
    return vue == Vue::Domicile ? QStringLiteral("Dom.") : QStringLiteral("Bur.");
}

Traces TextesBande(const FicheCorrespondant &fiche, int lettre, Vue vue)
{
    auto champ = [&](Champ c) { return fiche[size_t(c)].enTexte(); };
    // The office view swaps the address, postcode, town and both telephone lines; title, surname
    // and first name stay the same.
    const bool bureau = vue == Vue::Bureau;
    // Pages A to C start the title further right; page C cuts the surname to 21 characters.
    const QString nom = lettre == 2 ? champ(Nom).left(21) : champ(Nom);
    Traces t{
        texte(lettre <= 2 ? 500 : 400, 10, champ(Titre)),
        texte(0, 200, nom + u' ' + champ(Prenom), true),
        texte(2620, 0, champ(bureau ? AdresseBureau : AdresseDomicile)),
        texte(2700, 220, CodePostalAffiche(champ(bureau ? CodePostalBureau : CodePostalDomicile)) + u' '
                             + champ(bureau ? VilleBureau : VilleDomicile)),
        texte(6700, 10, champ(bureau ? TelephoneBureau : Telephone1Domicile)),
        texte(6700, 220, champ(bureau ? FaxBureau : Telephone2Domicile)),
    };
    return t;
}

Traces DessinEntete()
{
    Trace enveloppe;
    enveloppe.genre = Trace::Rectangle;
    enveloppe.de = {2700, 200};
    enveloppe.a = {3250, 450};
    Trace cadran;
    cadran.genre = Trace::Cercle;
    cadran.de = {7000, 350};
    cadran.a = {50, 0};
    return {
        enveloppe,
        ligne(2700, 200, 2975, 325), ligne(2975, 325, 3250, 200), ligne(2700, 450, 2950, 310),
        ligne(3250, 450, 3000, 310),
        ligne(6900, 250, 7100, 250), ligne(6900, 250, 6750, 470), ligne(7100, 250, 7250, 470),
        ligne(6750, 450, 7260, 450),
        cadran,
        ligne(6750, 140, 7250, 140), ligne(6860, 210, 7140, 210),
        ligne(6750, 140, 6750, 270), ligne(6750, 270, 6860, 270), ligne(6860, 270, 6860, 210),
        ligne(7250, 140, 7250, 270), ligne(7250, 270, 7140, 270), ligne(7140, 270, 7140, 210),
    };
}

Traces TexteOnglet(int lettre, bool survol)
{
    const QChar l(u'A' + lettre);
    // A plain tab leads with a space, " A" for page 0, while the hovered tab shows the bare letter
    // in bold.
    Trace t = texte(0, 0, survol ? QString(l) : QString(u' ') + l, survol);
    t.points = survol ? 10 : 8;
    t.couleur = survol ? 0x0000FF : 0x80000008;
    return {t};
}

Traces DessinListe(const Carnet &carnet, int h, int *hauteur)
{
    // The heading, two empty lines, then 200 twips; each correspondent on two lines and an empty one,
    // its telephone brought back up 200 twips onto the address line.
    Traces t{texte(2000, 0, QString::fromUtf8(TitreListeCorrespondants))};
    // With h = 200, the first name line is at 800, and its address and telephone are both at 1000.
    // The next entry starts at 1400.
    int y = 3 * h + 200;
    for (const LigneListe &l : ListeCorrespondants(carnet)) {
        t << texte(0, y, l.nom, true) << texte(0, y + h, l.adresse) << texte(XTelephoneListe, y + 2 * h - 200, l.telephone);
        y += 4 * h - 200;
    }
    // This is where a next entry would start; for an empty book it is 3h + 200.
    if (hauteur)
        *hauteur = y;
    return t;
}

QSize TailleAdmise(QSize taille, int decor)
{
    if (taille.width() > 9030)
        taille.setWidth(9030);
    // Any height above 6590 is replaced, lowered or raised: with decor 900 it becomes max(7290,
    // 900 + 6615) = 7515. Heights up to 6590 pass unchanged.
    if (taille.height() > 6590)
        taille.setHeight(std::max(7290, decor + HauteurClienteHaute));
    return taille;
}

} // namespace modAgenda

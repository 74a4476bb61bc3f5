#include "pupilcard/graphiqueseleve.h"
#include "printing/mesuretexte.h"
#include "pupilcard/ficheeleve.h"

#include <optional>

namespace GraphiquesEleve {

using Impression::Traceur;

namespace {

constexpr double TaillePage = 8.16;  // the printed page's texts after the heading
constexpr double TailleEcran = 8;    // the pictures' texts
// One line of printed text, as a print followed by a line break moves down.
constexpr double hauteurLigne(double taille) { return taille * 24.0; }

const char *const MotsEcran[4] = {"premier trimestre ", "deuxième trimestre ", "troisième trimestre ", "année "};
const char *const MotsPapier[4] = {"premier trimestre ", "deuxième trimestre ", "troisième trimestre ", "Année "};

struct Valeurs {
    const Donnees &d;
    std::optional<double> C(int i) const { return d.resultats.valeurClasse(i); }
    std::optional<double> E(int i) const { return d.resultats.valeurEleve(i); }
};

Impression::Page nouvellePage(Surface s, double largeur, double hauteur)
{
    Impression::Page p;
    if (s == Surface::Papier) {
        p.unites = Impression::Unites::Twips;
        p.gauche = -500;
        p.haut = -500;
    } else {
        // The picture's twips spread over the widget, whatever the screen's resolution.
        p.unites = Impression::Unites::Echelle;
        p.largeur = largeur;
        p.hauteur = hauteur;
        p.resolutionPixels = 0;
    }
    return p;
}

// The legend's two samples, on its picture or on paper: a line and a marker each, and their texts.
struct Echantillons {
    double xTexte, yTexteClasse, yTexteEleve;
    double x1, x2, yClasse, yEleve, xMarque, rayon;
    int largeurLignes, largeurMarques;
};
constexpr Echantillons LegendeEcran{1000, 10, 350, 10, 700, 100, 450, 400, 20, 1, 4};
constexpr Echantillons LegendePapier{7700, 4850, 5300, 7000, 7500, 5000, 5350, 7250, 30, 8, 10};

void echantillons(Traceur &t, const Donnees &d, const Echantillons &e, Surface s)
{
    // On paper the names hold between the legend's place and the paper's edge.
    auto texte = [&t, s](double x, double y, const QString &texte) {
        if (s == Surface::Papier)
            t.texteDans(x, y, texte);
        else
            t.texte(x, y, texte);
    };
    t.epaisseur = e.largeurLignes;
    texte(e.xTexte, e.yTexteClasse, QStringLiteral("La classe (") + d.classe + u')');
    t.ligne(e.x1, e.yClasse, e.x2, e.yClasse, CouleurClasse);
    t.ligne(e.x1, e.yEleve, e.x2, e.yEleve, CouleurEleve);
    texte(e.xTexte, e.yTexteEleve, d.nom + u' ' + d.prenom);
    t.epaisseur = e.largeurMarques;
    t.cercle(e.xMarque, e.yClasse, e.rayon, CouleurClasse);
    t.point(e.xMarque, e.yEleve, CouleurEleve);
}

// The legend and the marks table that only paper has.
void legendeEtTableau(Traceur &t, const Donnees &d)
{
    echantillons(t, d, LegendePapier, Surface::Papier);

    auto horizontale = [&t](double x1, double y, int epaisseur) {
        t.epaisseur = epaisseur;
        t.ligne(x1, y, 9950, y);
    };
    horizontale(300, 6500, 3);
    horizontale(1350, 6900, 1);
    horizontale(1350, 7300, 1);
    horizontale(300, 7700, 3);
    horizontale(1350, 8100, 1);
    horizontale(1350, 8500, 1);
    horizontale(300, 8900, 3);
    t.ligne(300, 6500, 300, 8900);
    t.epaisseur = 1;
    for (double x : {1350, 1950, 2750, 3550, 4350, 5150, 5950, 6750, 7550, 8350, 9150})
        t.ligne(x, 6500, x, 8900);
    t.epaisseur = 3;
    t.ligne(9950, 6500, 9950, 8900);
    t.epaisseur = 1;

    t.taille(11);
    t.texte(350, 7000, QStringLiteral("L'élève"));
    t.texte(350, 8200, QStringLiteral("La classe"));
    t.taille(TaillePage);
    t.italique(true);
    for (int r = 0; r < 6; ++r)
        t.texte(1400, 6600 + 400 * r, QStringLiteral("Trim. %1").arg(r % 3 + 1));
    t.italique(false);
    // A mark out of a large maximum ("87,25 / 100") holds in its cell, before the next rule.
    for (int k = 1; k <= 10; ++k) {
        const double x = 2000 + 800 * (k - 1);
        for (int r = 0; r < 6; ++r) {
            const auto &libelles = r < 3 ? d.resultats.eleve : d.resultats.classe;
            t.texteDans(x, 6600 + 400 * r, libelles[size_t(ResultatsEleve::DebutTextes + 10 * (r % 3) + k - 1)],
                        x + 750 - Impression::JeuRegle);
        }
    }
}

void entetePapier(Traceur &t, const Donnees &d, int periode)
{
    t.taille(10);
    const double h = hauteurLigne(10);
    t.texteDans(7000, 400, d.nom + u' ' + d.prenom);
    t.texteDans(7000, 400 + 2 * h, d.classe);
    t.texteDans(7000, 400 + 3 * h, QString::fromUtf8(MotsPapier[periode]) + d.anneeScolaire);
    t.taille(TaillePage);
}

void axes(Traceur &t, Surface s)
{
    t.epaisseur = s == Surface::Ecran ? 2 : 5;
    t.ligne(500, 5000, 500, 300);
    t.ligne(300, 4600, 6600, 4600);
    t.epaisseur = 2;
    t.ligne(480, 270, 400, 400);
    t.ligne(500, 270, 570, 400);
    t.italique(true);
    t.texte(600, 400, QStringLiteral("Notes"));
    t.italique(false);
    t.ligne(6600, 4600, 6530, 4500);
    t.ligne(6600, 4600, 6530, 4700);
    t.italique(true);
    t.texte(6050, 4750, QStringLiteral("Devoirs"));
    t.italique(false);
    for (int m = 1; m <= 20; ++m) {
        const double ym = y(m);
        t.ligne(450, ym, 550, ym);
        if (m == 10)
            t.ligne(550, 2600, 6000, 2600, CouleurDix);
        if (m == 5 || m == 8 || m == 10 || m == 12 || m == 15 || m == 20)
            t.texte(m < 10 ? 350 : 250, ym - 100, QString::number(m));
    }
}

// The term chart. Its slots follow the highest assignment with a class average, so that none
// with marks is left out; for averages from the first assignment on, that is their count.
void trimestre(Traceur &t, const Donnees &d, int periode, Surface s)
{
    const Valeurs v{d};
    const int i0 = 10 * periode;
    int plusHaut = 0;
    for (int k = 1; k <= 10; ++k)
        if (d.moyenneSaisie[size_t(i0 + k - 1)])
            plusHaut = k;
    const int S = plusHaut <= 3 ? 3 : plusHaut <= 6 ? 6 : 10;
    const double pas = S == 3 ? 2600 : S == 6 ? 1040 : 578;
    auto x = [pas](int slot) { return 500 + pas * slot; };
    for (int k = 1; k < S; ++k)
        t.ligne(x(k), 4500, x(k), 4700);

    const bool ecran = s == Surface::Ecran;
    t.epaisseur = ecran ? 6 : 10;
    if (auto c = v.C(i0))
        t.cercle(x(0), y(*c), 30, CouleurClasse);
    // The pupil's points go on paper too: an isolated mark has no line to show it.
    t.epaisseur = ecran ? 4 : 10;
    if (auto e = v.E(i0))
        t.point(x(0), y(*e), CouleurEleve);
    for (int k = 1; k < S; ++k)
        if (auto c = v.C(i0 + k))
            t.cercle(x(k), y(*c), 30, CouleurClasse);
    for (int k = 1; k < S; ++k)
        if (auto e = v.E(i0 + k))
            t.point(x(k), y(*e), CouleurEleve);

    auto trace = [&](auto valeur, Impression::Couleur couleur) {
        for (int k = 0; k + 1 < S; ++k) {
            const auto a = valeur(i0 + k), b = valeur(i0 + k + 1);
            if (a && b)
                t.ligne(x(k), y(*a), x(k + 1), y(*b), couleur);
        }
    };
    t.epaisseur = ecran ? 2 : 7;
    trace([&v](int i) { return v.C(i); }, CouleurClasse);
    t.epaisseur = ecran ? 1 : 5;
    trace([&v](int i) { return v.E(i); }, CouleurEleve);
    t.epaisseur = 1;
}

// Places of the year chart for one step: each term starts one step after the last class average
// drawn before it (of the term before, or of term 1 when term 2 has none).
struct PlacesAnnee {
    double pas;
    double fin[3] = {0, 0, 0};    // x of the last class circle of each term, 0 when none
    int dernier[3] = {-1, -1, -1}; // its element
    double debut[3] = {0, 0, 0};  // x of assignment k is debut + pas k
    double derniere = 0;          // the last place with a value to draw

    PlacesAnnee(const Valeurs &v, double p) : pas(p)
    {
        double avant = 0;
        for (int t = 0; t < 3; ++t) {
            debut[t] = avant != 0 ? avant : 500 - pas;
            for (int k = 1; k <= 10; ++k) {
                const int i = 10 * t + k - 1;
                if (v.C(i)) {
                    fin[t] = x(t, k);
                    dernier[t] = i;
                }
                if (v.C(i) || v.E(i))
                    derniere = qMax(derniere, x(t, k));
            }
            if (fin[t] != 0)
                avant = fin[t];
        }
    }
    double x(int t, int k) const { return debut[t] + pas * k; }
};

void annee(Traceur &t, const Donnees &d, Surface s)
{
    const Valeurs v{d};
    // The large layout while every place fits under its last tick, which holds up to 15 averages
    // that follow each other; beyond, the compact one, where even 30 places stay on the axis.
    const PlacesAnnee large(v, 400);
    const bool compact = large.derniere > 6100;
    const PlacesAnnee places = compact ? PlacesAnnee(v, 200) : large;
    const double pas = places.pas;
    const bool ecran = s == Surface::Ecran;
    const int largeurPoints = compact ? 5 : ecran ? 4 : 10;
    const int largeurClasse = compact ? 1 : ecran ? 2 : 7;
    const int largeurEleve = compact ? 1 : ecran ? 1 : 5;
    const double rayon = compact ? 10 : 30;

    for (double x = compact ? 700 : 900; x <= 6100; x += pas)
        t.ligne(x, 4500, x, 4700);

    float dernierC[3] = {0, 0, 0};
    auto cercles = [&](int tr) {
        for (int k = 1; k <= 10; ++k)
            if (auto c = v.C(10 * tr + k - 1)) {
                t.cercle(places.x(tr, k), y(*c), rayon, CouleurClasse);
                dernierC[tr] = float(200.0 * *c);
            }
    };
    auto points = [&](int tr) {
        for (int k = 1; k <= 10; ++k)
            if (auto e = v.E(10 * tr + k - 1))
                t.point(places.x(tr, k), y(*e), CouleurEleve);
    };
    auto separateur = [&](int tr) {
        t.epaisseur = 1;
        if (places.fin[tr] != 0)
            t.ligne(places.fin[tr], 4600, places.fin[tr], 500);
    };
    t.epaisseur = largeurPoints;
    points(0);
    cercles(0);
    separateur(0);
    t.epaisseur = largeurPoints;
    cercles(1);
    points(1);
    separateur(1);
    t.epaisseur = largeurPoints;
    cercles(2);
    points(2);

    // Lines within a term, then the link from the term drawn before it: the class's from its
    // last average, the pupil's from the pupil's mark at that same place, when there is one.
    auto dansTerme = [&](int tr, auto valeur, Impression::Couleur couleur) {
        for (int k = 1; k <= 9; ++k) {
            const auto a = valeur(10 * tr + k - 1), b = valeur(10 * tr + k);
            if (a && b)
                t.ligne(places.x(tr, k), y(*a), places.x(tr, k) + pas, y(*b), couleur);
        }
    };
    auto lien = [&](int tr, auto depart, auto valeur, Impression::Couleur couleur) {
        const int avant = tr - 1;
        if (places.fin[avant] == 0)
            return;
        const auto a = depart(avant), b = valeur(10 * tr);
        if (a && b)
            t.ligne(places.fin[avant], *a, places.fin[avant] + pas, y(*b), couleur);
    };
    auto C = [&v](int i) { return v.C(i); };
    auto E = [&v](int i) { return v.E(i); };
    auto departClasse = [&](int tr) -> std::optional<double> { return 4600.0 - double(dernierC[tr]); };
    auto departEleve = [&](int tr) -> std::optional<double> {
        if (auto e = v.E(places.dernier[tr]))
            return y(*e);
        return std::nullopt;
    };
    for (int tr = 0; tr < 3; ++tr) {
        t.epaisseur = largeurClasse;
        if (tr > 0)
            lien(tr, departClasse, C, CouleurClasse);
        dansTerme(tr, C, CouleurClasse);
        t.epaisseur = largeurEleve;
        if (tr > 0)
            lien(tr, departEleve, E, CouleurEleve);
        dansTerme(tr, E, CouleurEleve);
    }
}

} // namespace

Donnees donnees(const FicheEleve &fiche)
{
    Donnees d;
    d.classe = fiche.classe();
    d.nom = fiche.nom();
    d.prenom = fiche.prenom();
    d.anneeScolaire = fiche.anneeScolaire();
    d.resultats = fiche.resultats();
    for (int n = 0; n < 30; ++n)
        d.moyenneSaisie[size_t(n)] = fiche.moyenneSaisie(n);
    return d;
}

QString titre(const Donnees &d, int periode)
{
    return d.nom + u' ' + d.prenom + QString(9, u' ') + d.classe + u' ' + QString::fromUtf8(MotsEcran[periode]) +
           d.anneeScolaire;
}

Impression::Page legende(const Donnees &d)
{
    Impression::Page p = nouvellePage(Surface::Ecran, LargeurLegende, HauteurLegende);
    Traceur t(p);
    t.taille(TailleEcran);
    echantillons(t, d, LegendeEcran, Surface::Ecran);
    return p;
}

Impression::Page graphique(const Donnees &d, int periode, Surface s)
{
    Impression::Page p = nouvellePage(s, LargeurImage, HauteurImage);
    Traceur t(p);
    if (s == Surface::Papier) {
        // Every page starts from a known pen, whatever was printed before it.
        t.epaisseur = 1;
        t.cadre(100, 200, 6700, 5500);
        legendeEtTableau(t, d);
        entetePapier(t, d, periode);
    } else {
        t.taille(TailleEcran);
    }
    axes(t, s);
    if (periode == Annee)
        annee(t, d, s);
    else
        trimestre(t, d, periode, s);
    t.epaisseur = 1;
    return p;
}

Impression::Document feuilleImprimee(const Donnees &d, int periode)
{
    Impression::Document doc;
    doc.titre = QStringLiteral("Quabrelis - ") + d.nom + u' ' + d.prenom;
    doc.pages.append(graphique(d, periode, Surface::Papier));
    return doc;
}

} // namespace GraphiquesEleve

/*
 * Holds the help text as style and text pairs, and turns them into Ligne lists on each call. The
 * page number chooses the table; the contact page is built from ReglagesAide values. liens builds
 * the link table once, on first use, and keeps it. titre supplies both the summary entries'
 * captions and the page titles. legendeRetour gives the back caption that NavigationAides compares
 * against.
 */
#include "help/pagesaide.h"
#include "help/reglagesaide.h"

namespace PagesAide {

namespace {

constexpr Style N = Style::Normal;
constexpr Style S = Style::Souligne;
constexpr Style GS = Style::GrasSouligne;

// One stored line: its style and its UTF-8 text.
struct Brut {
    Style style;
    const char *texte;
};

// Quoted exactly as the program has always shown them, blanks and spelling included.
const Brut Page1[] = {
    {N, ""},
    {N, ""},
    {N, ""},
    {N, ""},
    {N, "  Quabrelis  est  un outil  qui permet de  gérer  facilement  "},
    {N, "les  notes  et  les  appréciations  d'une  ou  de  plusieurs  "},
    {N, "classes."},
    {N, "  La  feuille  de  notes  de  cet  outil a une apparence par "},
    {N, "défaut  qu'il  est  possible  de  modifier  en  cliquant  sur "},
    {N, "«options» dans le menu «affichage». Chaque trimestre   "},
    {N, "pouvant avoir une apparence différente."},
    {N, ""},
    {S, "Avec la version 1.4 : "},
    {N, " - vous pouvez déplacer facilement une série de notes,"},
    {N, " - l'impression à été révisée et la fiche de renseignements"},
    {N, " complétée,"},
    {N, " - la saisie des appréciations est rendue plus pratique et "},
    {N, " - le classement des élèves par ordre de mérite est "},
    {N, "possible."},
    {N, ""},
    {S, "La version 1.3 vous propose  :"},
    {N, " - une fiche de renseignements pour chaque élève,"},
    {N, " - des graphiques et des bilans pour suivre l'évolution de "},
    {N, "la classe et des élèves,"},
    {N, " - la possibilité de noter pour un trimestre même si le(s) "},
    {N, "trimestre(s) précédent(s) n'est (ne sont) pas terminé(s),"},
    {N, " - une barre d'outils pour accéder plus rapidement aux "},
    {N, "différentes fonctions de Quabrelis,"},
    {N, " - d'autres nouveautés qui rendent Quabrelis beaucoup  "},
    {N, "plus fonctionnel (vérouillage de la feuille de notes, "},
    {N, "possibilite de mettre des bonus ou malus pour les "},
    {N, "élèves ....)"},
};
const Brut Page2[] = {
    {N, ""},
    {N, ""},
    {N, ""},
    {N, "  Lorque l'on inscrit le nom et le prénom d'un élève sur "},
    {N, "une feuille de notes, une mise en forme s'effectue  "},
    {N, "automatiquement : le nom est mis en majuscule et le "},
    {N, "prénom en minuscule, à l'exception de sa première "},
    {N, "lettre (s'il s'agit d'un prénom simple) ou de la première"},
    {N, "lettre de chaque prénom ( s 'il s'agit d'un prénom "},
    {N, "composé )."},
    {N, ""},
    {GS, "Ajouter un élève à la liste"},
    {N, "  Il suffit de taper le nom et le prénom de cet élève dans "},
    {N, "la première ligne non occupéé, à l'emplacement réservé à cet"},
    {N, "à cet effet. Un classement alphabétique s'effectue  "},
    {N, "automatiquement en tenant compte de cet ajout."},
    {N, ""},
    {GS, "Enlever un élève de la liste"},
    {N, "  Il suffit, pour cela, d'effacer de la liste le nom et le "},
    {N, "prénom de cet élève. Vous pouvez aussi, après un "},
    {N, "double click  sur le nom ou le prénom de l'élève, choisir  "},
    {N, "le menu «Effacer l'élève...». Un nouveau classement "},
    {N, "alphabétique s'effectue. Les informations concernant  "},
    {N, "l'élève seront définitivement perdus, après  "},
    {N, "enregistrement de la feuille de notes."},
    {N, ""},
    {GS, "La liste des élèves"},
    {N, "  Elle peut être directement importée depuis un fichier  "},
    {N, "Quabrelis (à partir de la version 1.3) vers une classe  "},
    {N, "n'ayant pas encore été notée.  Pour cela ouvrir la feuille "},
    {N, "vers laquelle vous voulez importer, choisir le menu "},
    {N, "«Affichage», cliquer sur «Importer la liste des élèves...»  "},
    {N, "puis sur «depuis un fichier Quabrelis» et enfin sur le  "},
    {N, "fichier contenant la liste des élèves à importer."},
};
const Brut Page3[] = {
    {N, ""},
    {N, ""},
    {N, ""},
    {N, ""},
    {N, "   Par défaut, il vous est possible de noter que sur 20,  "},
    {N, "vous pouvez alors choisir librement les coefficients que "},
    {N, "vous voulez utiliser."},
    {N, ""},
    {N, "   Mais si au cours d'un même trimestre vous n'avez pas "},
    {N, "que des devoirs sur 20, les coefficients ne peuvent plus "},
    {N, "avoir n'importe quelle valeur. "},
    {N, "Ainsi, si vous avez une note sur 5, une sur 10 et une "},
    {N, "dernière sur 20 il est alors indispensable d'utiliser, "},
    {N, "respectivement, les coefficients «0,25», «0,5» et «1». De "},
    {N, "toute façon quabrelis les choisira pour vous. "},
    {N, "   Puisque la moyenne est sur 20 si vous avez noté sur  "},
    {N, "X(5, 10, ...,) le coefficient  utilisé est donné par X/20"},
    {N, " (X divisé par 20)"},
};
const Brut Page4[] = {
    {N, ""},
    {N, ""},
    {N, ""},
    {N, ""},
    {N, "  Les moyennes sont calculées au fur et à mesure que "},
    {N, "vous entrez les notes. Elles sont toujours sur vingt (20)."},
    {N, "  Il est possible de les arrondir globalement ou au cas  "},
    {N, "par cas."},
    {N, ""},
    {GS, "Bonus / Malus"},
    {N, "  Vous avez la possibilité d'ajouter(Bonus) ou d'enlever"},
    {N, "(Malus) jusqu'à 2 points sur la moyenne trimestrielle d'un "},
    {N, "élève. Il vous suffit de taper «0,5» dans la colonne «B/M» "},
    {N, "de la feuille de notes s'il s'agit d'un bonus de 0,5 point"},
    {N, "ou de taper «-0,5» pour un malus de 0,5 point"},
    {N, ""},
};

// Builds a new list on each call, decoding each UTF-8 text, so Page3 gives 18 lines.
template <size_t n>
QList<Ligne> enLignes(const Brut (&brut)[n])
{
    QList<Ligne> l;
    l.reserve(qsizetype(n));
    for (const Brut &b : brut)
        l.append({QString::fromUtf8(b.texte), b.style});
    return l;
}

QList<Ligne> contact()
{
    // The list starts with four default lines (blank, Normal) for the title. That puts the author
    // line at index 4 and the two addresses at indexes 7 and 9.
    QList<Ligne> l(4);
    // A Ligne given only its text takes the Normal style.
    l.append({QString::fromUtf8(ReglagesAide::Auteur) + QStringLiteral(" - ") + QString::fromUtf8(ReglagesAide::Courriel)});
    l.append(Ligne{});
    l.append(Ligne{});
    l.append({QStringLiteral("Site du programme : ") + adresseContact(0)});
    l.append(Ligne{});
    l.append({QStringLiteral("                     ou :  ") + adresseContact(1)});
    return l;
}

} // namespace

QList<Ligne> lignes(int page)
{
    switch (page) {
    case 1: return enLignes(Page1);
    case 2: return enLignes(Page2);
    case 3: return enLignes(Page3);
    case 4: return enLignes(Page4);
    case Contact: return contact();
    // The summary (6) and any unknown number have no lines.
    default: return {};
    }
}

QString titre(int page)
{
    switch (page) {
    case Sommaire: return QStringLiteral("SOMMAIRE");
    case 1: return QStringLiteral("Quabrelis");
    case 2: return QStringLiteral("Les élèves");
    case 3: return QStringLiteral("Les notes et les coefficients");
    case 4: return QStringLiteral("Les moyennes");
    case Contact: return QStringLiteral("Contacter l'auteur");
    default: return {};
    }
}

const QList<Lien> &liens()
{
    // A function-local static is initialised once, on first call, so the returned reference stays
    // valid for the program's lifetime.
    static const QList<Lien> l = [] {
        QList<Lien> r;
        // Pairs of page number and top in twips.
        const int entrees[][2] = {{1, 1080}, {2, 1680}, {3, 2400}, {4, 3120}, {Contact, 4560}};
        for (const auto &e : entrees)
            r.append({e[0], Sommaire, titre(e[0]), 1320, e[1]});
        // The back links use indexes 6 to 9 and 11, each on the page it closes; these are the
        // indexes clicRetour sends to the summary.
        r.append({6, 1, legendeRetour(), 1560, 8360});
        r.append({7, 2, legendeRetour(), 1320, 8760});
        r.append({8, 3, legendeRetour(), 1560, 5060});
        r.append({9, 4, legendeRetour(), 1560, 5060});
        r.append({11, Contact, legendeRetour(), 1560, 5280});
        return r;
    }();
    return l;
}

QString adresseContact(int i)
{
    // Any index other than 0 gives the second address.
    return QString::fromUtf8(i == 0 ? ReglagesAide::ContactSite1 : ReglagesAide::ContactSite2);
}

int ligneAdresseContact(int i)
{
    return i == 0 ? 7 : 9;
}

QString titreFenetre()
{
    return QStringLiteral("Quabrelis- Aide");
}

QString legendeRetour()
{
    // NavigationAides compares the header caption with this exact string, so the captions it sets
    // and tests both come from here.
    return QStringLiteral("Retour au sommaire");
}

} // namespace PagesAide

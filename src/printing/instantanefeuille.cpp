/*
 * Builds the print snapshot from the grade sheet, and provides the shared text cuts, footer, term
 * title and heading that the layouts use. de fills each array entry i from the sheet control of
 * the matching kind at index debut + i, so each array's size sets how many controls are read.
 */
#include "printing/instantanefeuille.h"
#include "printing/mesuretexte.h"
#include "printing/listeaffichage.h"
#include "sheet/feuillenotes.h"

#include <algorithm>
#include <cmath>

int InstantaneFeuille::nombreEleves() const
{
    int n = 0;
    // Unnamed rows are skipped wherever they fall, not only at the end.
    for (const QString &nom : noms)
        if (FeuilleNotes::eleveNomme(nom))
            ++n;
    return n;
}

int InstantaneFeuille::dernierDevoirAvecBilan() const
{
    int d = 0;
    // Gaps do not matter: statistics on assignments 2 and 5 only give 5.
    for (int k = 1; k <= 10; ++k)
        if (aUnBilan(k))
            d = k;
    return d;
}

InstantaneFeuille InstantaneFeuille::de(const FeuilleNotes &feuille, int trimestreCourant, const QDate &date)
{
    using C = FeuilleNotes::Controle;
    InstantaneFeuille s;
    auto copie = [&feuille](auto &tableau, C c, int debut = 0) {
        for (size_t i = 0; i < tableau.size(); ++i)
            tableau[i] = feuille.texte(c, debut + int(i));
    };
    s.classe = feuille.texte(C::Trimestre, 0);
    s.trimestre = feuille.texte(C::Trimestre, 1);
    s.annee = feuille.texte(C::Trimestre, 2);
    copie(s.noms, C::NomEleve);
    copie(s.prenoms, C::PrenomEleve);
    copie(s.moyennesAnnuelles, C::MoyenneAnnuelle);
    copie(s.bonusMalus, C::BonusMalus);
    for (int t = 1; t <= 3; ++t)
        copie(s.moyennesTrimestres[size_t(t - 1)], FeuilleNotes::moyenneTrimestre(t));
    copie(s.notes, C::Notes);
    copie(s.appreciations, C::Appreciations);
    copie(s.coefficients, C::Coefficients);
    // Titles come from the Dates controls starting at 0, and the dates themselves from
    // indexDate(1) on, ten entries each.
    copie(s.titres, C::Dates);
    copie(s.dates, C::Dates, FeuilleNotes::indexDate(1));
    s.totalBonusMalus = feuille.texte(C::Dates, FeuilleNotes::BoiteTotalBonusMalus);
    copie(s.bilan, C::BilanTrimestre);
    copie(s.nombreDeMoyenne, C::NombreDeMoyenne);
    s.trimestreCourant = trimestreCourant;
    s.date = date;
    return s;
}

namespace Coupes {
QString nom(const QString &texte, int max, int garde, const QString &marque)
{
    // With max 13 and garde 13, a 16-character surname becomes its first 13 characters and the
    // mark, while a 13-character one stays whole.
    return texte.size() > max ? texte.left(garde) + marque : texte;
}

QString titre(const QString &texte, int n)
{
    // Blanks only, as the sheet's titles are typed.
    qsizetype debut = 0, fin = texte.size();
    while (debut < fin && texte[debut] == QLatin1Char(' '))
        ++debut;
    while (fin > debut && texte[fin - 1] == QLatin1Char(' '))
        --fin;
    // Tabs and other whitespace stay, and an all-blank title gives an empty string.
    return texte.mid(debut, fin - debut).left(n);
}

QString date(const QString &texte)
{
    return texte.size() <= 8 ? texte : texte.left(6) + texte.right(2);
}
} // namespace Coupes

namespace Impression {
QString piedDePage(const QDate &date)
{
    return QStringLiteral("Quabrelis le ") + date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString titreNotes(int trimestre)
{
    switch (trimestre) {
    case 1: return QStringLiteral("Les notes du premier trimestre");
    case 2: return QStringLiteral("Les notes du deuxième trimestre");
    case 3: return QStringLiteral("Les notes du troisième trimestre");
    default: return {};
    }
}

void enTete(Traceur &p, const QString &classe, double x, double y, double xSuite, double ySuite, const QString &suite)
{
    p.gras(true);
    p.taille(12);
    p.texteDans(x, y, classe);
    // The class name's box is that of the text just added, or a point at (x, y) when the page has
    // no element or the class name is empty.
    const Boite nom = p.page().elements.isEmpty() || classe.isEmpty()
                          ? Boite{x, y, x, y}
                          : boite(p.page(), std::get<Texte>(p.page().elements.last()));
    p.gras(false);
    p.taille(10);
    // The class name's own blanks at its end do not count (boite leaves them out).
    const Boite suiteBoite = boite(p.page(), Texte{xSuite, ySuite, suite, p.police});
    // The suite moves only when the two boxes share some height. It then goes to the class name's
    // right edge plus one blank's width, converted from twips to page units and rounded up.
    // std::max keeps it from ever moving left.
    if (nom.y1 < suiteBoite.y2 && suiteBoite.y1 < nom.y2)
        xSuite = std::max(xSuite, std::ceil(nom.x2 + largeurTexteTwips(p.police, QStringLiteral(" ")) / twipsParUniteX(p.page())));
    p.texteDans(xSuite, ySuite, suite);
}
} // namespace Impression

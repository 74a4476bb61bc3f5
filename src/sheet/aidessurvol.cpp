/*
 * Builds the sentence shown in the help line at the foot of the mark sheet for whatever the mouse
 * is over, plus the tooltip of long date, title and name boxes. aide dispatches on the kind of
 * control and its index. Mark boxes go to the sheet's own AideNote. Every other handled kind goes
 * to a helper here that reads the sheet's texts through FeuilleNotes::texte. Tooltips are set
 * before the help check box is looked at, so they follow the text even with help off. A check-box
 * value other than 1 clears the line for handled kinds, while unhandled kinds return an Aide whose
 * ligne is left unset, so the line keeps its text.
 */
#include "sheet/aidessurvol.h"
#include "classe/modquabrelis3.h"
#include "common/nombres.h"
#include "sheet/calculsnotes.h"
#include "common/objetcaracteres.h"

using C = FeuilleNotes::Controle;

namespace AidesSurVol {

namespace {
QString n(int x) { return QString::number(x); }

// Trimestre box 0 holds the class and box 1 the heading, which goes through minuscules; the class
// clause is added only when that box is not empty.
QString titreFeuille(const FeuilleNotes &f)
{
    const QString &classe = f.texte(C::Trimestre, 0);
    const QString h = ObjetCaracteres::minuscules(f.texte(C::Trimestre, 1));
    QString s = QStringLiteral("feuille de note du ") + h;
    if (!classe.isEmpty())
        s += QStringLiteral(" de la ") + classe + QStringLiteral(".");
    return s;
}

// A row counts as named only when its surname is neither empty nor the placeholder "Elève", in its
// plain form or as majuscules returns it.
bool ligneNommee(const QString &nom)
{
    static const QString eleve = QStringLiteral("Elève");
    return !nom.isEmpty() && nom != eleve && nom != ObjetCaracteres::majuscules(eleve);
}

// Only the indexes listed get a sentence; any other summary box returns none, so the help line
// keeps its previous text.
std::optional<QString> bilan(int i)
{
    switch (i) {
    case 3: return QStringLiteral("Moyenne annuelle de la classe");
    case 6: return QStringLiteral("Moyenne du premier trimestre de la classe");
    case 9: return QStringLiteral("Moyenne du deuxième trimestre de la classse");
    case 12: return QStringLiteral("Moyenne du troisième trimestre de la classe");
    case 15: return QStringLiteral("Moyenne du premier devoir");
    case 18: return QStringLiteral("Moyenne du deuxième devoir");
    case 21: return QStringLiteral("Moyenne du troisième devoir");
    case 24: return QStringLiteral("Moyenne du quatrième devoir");
    case 27: return QStringLiteral("Moyenne du cinqième devoir");
    case 30: return QStringLiteral("moyenne du sixième devoir");
    default: return std::nullopt;
    }
}

// Index 0 is the options heading and 1 to 10 the test columns. For example, i = 3 gives "…du 3ième
// devoir…". A heading that is not numeric means no coefficient is set, so the default-of-1
// sentence is appended.
std::optional<QString> coefficient(const FeuilleNotes &f, int i)
{
    if (i == 0)
        return QStringLiteral("Pour accéder aux options des coefficients cliquez ici.");
    if (i < 1 || i > 10)
        return std::nullopt;
    QString s = i == 1 ? QStringLiteral("Pour accéder au coefficient du premier devoir cliquez ici.")
                       : QStringLiteral("Pour accéder au coefficient du ") + n(i) + QStringLiteral("ième devoir cliquez ici.");
    if (!Nombres::estNumerique(f.texte(C::Coefficients, i)))
        s += QStringLiteral(" Sa valeur par défaut est égale à 1.");
    return s;
}

// Index 0 returns an empty string rather than none, so the help line is cleared instead of kept.
std::optional<QString> libelleDates(int i)
{
    switch (i) {
    case 0: return QString();
    case 1: return QStringLiteral("cette colonne contient la moyenne annuelle des elève ");
    case 2: return QStringLiteral("cette colonne contient la moyenne du premier trimestre des élèves ");
    case 3: return QStringLiteral("cette colonne contient la moyenne du second trimestre des élèves ");
    case 4: return QStringLiteral("cette colonne contient la moyenne troisième trimestre des élèves ");
    default: return std::nullopt;
    }
}

// t must be 1 to 3, since it indexes the ordinal table; aide derives it from the enum offset. An
// empty average gives a future-tense sentence, for the pupil on a named row or for the column
// otherwise. A filled average on an unnamed row gives none.
std::optional<QString> moyenneTrimestre(const FeuilleNotes &f, int t, int p)
{
    static const char *const ordinal[3] = {"premier", "deuxième", "troisième"};
    const QString o = QString::fromUtf8(ordinal[t - 1]);
    const QString &a = f.texte(FeuilleNotes::moyenneTrimestre(t), p);
    const QString &nom = f.texte(C::NomEleve, p);
    const QString qui = nom + QLatin1Char(' ') + f.texte(C::PrenomEleve, p);
    const bool nommee = ligneNommee(nom);
    if (a.isEmpty())
        return nommee ? QStringLiteral("Ici sera affichée la moyenne ") + o + QStringLiteral(" trimestre de ") + qui
                      : QStringLiteral("Cette colonne affichera la moyenne du ") + o + QStringLiteral(" trimestre des élèves");
    if (nommee)
        return QStringLiteral("La moyenne du ") + o + QStringLiteral(" trimestre de  ") + qui + QStringLiteral(" est de ") + a;
    return std::nullopt;
}

// On unnamed rows with no average, the position is p + 1: p = 0 has its own wording, and p = 4
// gives "5ième élève".
std::optional<QString> moyenneAnnuelle(const FeuilleNotes &f, int p)
{
    const QString &a = f.texte(C::MoyenneAnnuelle, p);
    const QString &nom = f.texte(C::NomEleve, p);
    const QString qui = nom + QLatin1Char(' ') + f.texte(C::PrenomEleve, p);
    const bool nommee = ligneNommee(nom);
    if (a.isEmpty()) {
        if (nommee)
            return QStringLiteral("Ici sera affichée la moyenne annuelle de  ") + qui + QStringLiteral(". ");
        if (p == 0)
            return QStringLiteral("Ici sera affichée la moyenne annuelle du 1er élève dans la liste , classée par ordre alphabétique. ");
        return QStringLiteral("Ici sera affichée la moyenne annuelle du ") + n(p + 1)
            + QStringLiteral("ième élève dans la liste , classée par ordre alphabétique.");
    }
    if (nommee)
        return QStringLiteral("La moyenne annuelle de  ") + qui + QStringLiteral(" est de ") + a;
    return std::nullopt;
}

// Indexes from 50 up are the class remark; its wording depends on whether any of boxes 50 to 53
// already holds text.
QString appreciation(const FeuilleNotes &f, int i)
{
    if (i >= 50) {
        for (int j = 50; j <= 53; ++j)
            if (!f.texte(C::Appreciations, j).isEmpty())
                return QStringLiteral("Appréciation concernant la classe.");
        return QStringLiteral("Vous pouvez noter ici l'appréciation concernant la classe.");
    }
    const QString qui = f.texte(C::NomEleve, i) + QLatin1Char(' ') + f.texte(C::PrenomEleve, i) + QLatin1Char('.');
    return f.texte(C::Appreciations, i).isEmpty() ? QStringLiteral("Vous pouvez noter ici l'appréciation concernant ") + qui
                                                  : QStringLiteral("Appréciation concernant ") + qui;
}

// Only the first character is tested: "12 mars" counts as starting with a digit, "a12" does not.
bool commenceParChiffre(const QString &t) { return !t.isEmpty() && t.front() >= u'0' && t.front() <= u'9'; }
bool commenceParVoyelle(const QString &t)
{
    return !t.isEmpty() && QStringLiteral("aAeEiIoOuUyY").contains(t.front());
}

// Indexes 0 to 9 are the test headings. Index 0 is "premier devoir" and index 4 gives "5ième
// devoir". A text starting with a digit reads as a date; one starting with a vowel takes the
// elided "d'", any other "de". Indexes from 15 map to k = i − 14, so 15 gives "1ier devoir" and 24
// gives "10ième devoir". There, only empty or digit-led text gets a sentence.
std::optional<QString> date(const QString &t, int i)
{
    if (i <= 9) {
        const QString devoir = i == 0 ? QStringLiteral("premier devoir") : n(i + 1) + QStringLiteral("ième devoir");
        if (t.isEmpty())
            return QStringLiteral("Vous pouvez noter ici la date ou la nature du ") + devoir + QStringLiteral(".");
        if (commenceParChiffre(t))
            return QStringLiteral("Le ") + devoir + QStringLiteral(" a eu lieu le ") + t;
        if (commenceParVoyelle(t))
            return QStringLiteral("Le ") + devoir + QStringLiteral(" est un devoir d' ") + t;
        return QStringLiteral("Le ") + devoir + QStringLiteral(" est un devoir de ") + t;
    }
    const int k = i - 14;
    const QString devoir = n(k) + (k == 1 ? QStringLiteral("ier devoir") : QStringLiteral("ième devoir"));
    if (t.isEmpty())
        return QStringLiteral("Vous pouvez noter ici la date  du ") + devoir + QStringLiteral(".");
    if (commenceParChiffre(t))
        return QStringLiteral("Le ") + devoir + QStringLiteral(" a eu lieu le ") + t;
    return std::nullopt;
}

// Only NomEleve and PrenomEleve reach this through aide's default branch, so any kind other than
// NomEleve gets the first-name wording. Position p is shown as p + 1.
QString nomOuPrenom(C c, int p)
{
    if (c == C::NomEleve)
        return p == 0 ? QStringLiteral("Nom du 1ier élève dans la liste, classée par ordre alphabétique.")
                      : QStringLiteral("Nom du ") + n(p + 1) + QStringLiteral("ième élève dans la liste, classée par ordre alphabétique.");
    return p == 0 ? QStringLiteral("Prénom du 1ier élève dans la liste classée par ordre alphabétique. ")
                  : QStringLiteral("Prénom du ") + n(p + 1) + QStringLiteral("ième élève dans la liste classée par ordre alphabétique.");
}

// The full text becomes the tooltip only when it is longer than seuil characters. Otherwise an
// empty string clears the tooltip, unlike none, which leaves it untouched. For example, "Contrôle"
// (8 characters) passes a threshold of 5.
QString bulle(const QString &texte, int seuil)
{
    return texte.size() > seuil ? texte : QString();
}
} // namespace

// 0 means unchecked; any other value gives the sentence for turning help off.
QString aideCaseAide(int valeur)
{
    return valeur == 0 ? QStringLiteral("Cocher ici pour faire fonctionner l'aide sommaire")
                       : QStringLiteral("Cliquer ici pour désactiver l'aide sommaire");
}

// The background shares the Aides branch of aide, which yields the sheet's title.
Aide aideFond(FeuilleNotes &f, int valeur)
{
    return aide(f, valeur, C::Aides, 0);
}

Aide aide(FeuilleNotes &f, int valeur, C c, int i)
{
    Aide a;
    // Mark boxes take their line from the sheet's calculations; AideNote itself returns an empty
    // string when help is off.
    if (c == C::Notes) {
        a.ligne = f.notes().AideNote(i, valeur == 1);
        return a;
    }
    // Dates boxes 0 to 9 and 15 to 24 are the headings that have sentences; any other Dates box
    // falls out at the first switch with the line unchanged.
    const bool dateOuTitre = c == C::Dates && (i <= 9 || (i >= 15 && i <= 24));
    if (dateOuTitre)
        a.bulle = bulle(f.texte(c, i), 5);
    else if (c == C::NomEleve || c == C::PrenomEleve)
        a.bulle = bulle(f.texte(c, i), 14);

    // This first switch only filters the kinds that have a handler; the sentence itself is chosen
    // after the help check.
    switch (c) {
    case C::Aides:
    case C::Trimestre:
    case C::BilanTrimestre:
    case C::Coefficients:
    case C::LibelleDates:
    case C::MoyenneTrimestre1:
    case C::MoyenneTrimestre2:
    case C::MoyenneTrimestre3:
    case C::MoyenneAnnuelle:
    case C::Appreciations:
    case C::NomEleve:
    case C::PrenomEleve:
        break;
    case C::Dates:
        if (dateOuTitre)
            break;
        return a;
    default:
        return a; // no handler: the line keeps its text
    }
    if (valeur != 1) {
        a.ligne = QString();
        return a;
    }
    switch (c) {
    case C::Aides:
    case C::Trimestre: a.ligne = titreFeuille(f); break;
    case C::BilanTrimestre: a.ligne = bilan(i); break;
    case C::Coefficients: a.ligne = coefficient(f, i); break;
    case C::LibelleDates:
        a.ligne = libelleDates(i);
        // Only the heading of the shown term gets its own pointer. For example, index 3 matches
        // when the current term is 2.
        a.pointeurPersonnalise = i >= 2 && i <= 4 && modQuabrelis3::TrimestreCourant == i - 1;
        break;
    case C::MoyenneTrimestre1:
    case C::MoyenneTrimestre2:
    // Relies on the three term-average kinds being consecutive in the enum, giving terms 1, 2 and
    // 3.
    case C::MoyenneTrimestre3: a.ligne = moyenneTrimestre(f, int(c) - int(C::MoyenneTrimestre1) + 1, i); break;
    case C::MoyenneAnnuelle: a.ligne = moyenneAnnuelle(f, i); break;
    case C::Appreciations: a.ligne = appreciation(f, i); break;
    case C::Dates: a.ligne = date(f.texte(c, i), i); break;
    default: a.ligne = nomOuPrenom(c, i); break;
    }
    return a;
}

} // namespace AidesSurVol

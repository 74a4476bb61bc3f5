/*
 * Applies the entry dialog's typing rules to single characters, key codes and box texts; only
 * CaractereSaisi touches shared state, the book's modified flag.
 */
#include "addressbook/saisie.h"
#include "addressbook/carnet.h"
#include "common/objetcaracteres.h"

namespace modAgenda {

int CaractereSaisi(int index, int codeCaractere)
{
    CarnetModifie = true;
    // Only ASCII a to z are raised, by subtracting 32; accented letters pass unchanged.
    if ((index == BoiteNom || index == BoiteDepartementDomicile) && codeCaractere >= 'a' && codeCaractere <= 'z')
        return codeCaractere - 32;
    return codeCaractere;
}

bool SautVersPrenom(int codeTouche, QStringView nom)
{
    // An empty surname also qualifies.
    return codeTouche == 39 && nom.size() <= 2;
}

QString CapitalisePrenom(const QString &prenom)
{
    if (prenom.isEmpty())
        return prenom;
    qsizetype debut = 0;
    while (debut < prenom.size() && prenom[debut] == u' ')
        ++debut;
    if (debut == prenom.size())
        return QString();
    // Character by character, so that no letter becomes two.
    QString resultat = prenom.mid(debut);
    resultat[0] = ObjetCaracteres::majuscule(resultat[0]);
    for (qsizetype i = 1; i < resultat.size(); ++i)
        resultat[i] = ObjetCaracteres::minuscule(resultat[i]);
    // "  jean-PIERRE" becomes "Jean-pierre", then "Jean-Pierre". Only the first match of each
    // separator counts, and one ending the text raises nothing.
    for (QStringView separateur : {u"-", u" et ", u" & "}) {
        const qsizetype p = resultat.indexOf(separateur, 1, Qt::CaseInsensitive);
        const qsizetype suivant = p + separateur.size();
        if (p >= 0 && suivant < resultat.size())
            resultat[suivant] = ObjetCaracteres::majuscule(resultat[suivant]);
    }
    return resultat;
}

QString SansEspaces(QStringView texte)
{
    return ObjetCaracteres::sansBlancs(texte).toString();
}

} // namespace modAgenda

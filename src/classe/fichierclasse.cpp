#include "classe/fichierclasse.h"
#include "common/ecrituresure.h"
#include "classe/emplacementsclasse.h"

#include <QFile>

namespace FichierClasse {

namespace {

bool lireTampon(LecteurValeurs &lecteur, TamponClasse &tampon)
{
    for (int x = 0; x < TamponClasse::Taille; ++x)
        for (int y = 0; y < TamponClasse::Taille; ++y)
            if (!lecteur.lire(tampon(x, y)))
                return false;
    return true;
}

bool porteMarqueur(const TamponClasse &tampon)
{
    return estMarqueur(tampon(EmplacementsClasse::marqueur().champ, EmplacementsClasse::marqueur().ligne));
}

bool lireTout(QIODevice &entree, QByteArray &octets)
{
    if (!entree.isOpen() || !entree.isReadable())
        return false;
    octets = entree.readAll();
    return true;
}

} // namespace

bool estMarqueur(const ValeurStockee &valeur)
{
    return valeur.type() == ValeurStockee::Type::Texte && valeur.texteBrut() == QLatin1String(EmplacementsClasse::Marqueur);
}

QByteArray encode(const DonneesFichierClasse &donnees)
{
    QByteArray sortie;
    sortie.reserve(24 * 1024);
    for (int x = 0; x < TamponClasse::Taille; ++x)
        for (int y = 0; y < TamponClasse::Taille; ++y)
            Stockage::ajouter(sortie, donnees.tampon(x, y));
    for (qint16 v : donnees.arrondis.valeurs)
        Stockage::ajouterEntierBrut(sortie, v);
    for (qint16 v : donnees.verrous)
        Stockage::ajouterEntierBrut(sortie, v);
    return sortie;
}

bool decodeTampon(const QByteArray &octets, TamponClasse &tampon, bool exigeMarqueur)
{
    auto lu = std::make_unique<TamponClasse>();
    LecteurValeurs lecteur(octets);
    if (!lireTampon(lecteur, *lu))
        return false;
    if (exigeMarqueur && !porteMarqueur(*lu))
        return false;
    tampon = std::move(*lu);
    return true;
}

bool decode(const QByteArray &octets, DonneesFichierClasse &donnees)
{
    auto lu = std::make_unique<DonneesFichierClasse>();
    LecteurValeurs lecteur(octets);
    if (!lireTampon(lecteur, lu->tampon) || !porteMarqueur(lu->tampon))
        return false;
    for (qint16 &v : lu->arrondis.valeurs)
        if (!lecteur.lireEntierBrut(v))
            return false;
    for (qint16 &v : lu->verrous)
        if (!lecteur.lireEntierBrut(v))
            return false;
    donnees = std::move(*lu);
    return true;
}

bool lire(QIODevice &entree, DonneesFichierClasse &donnees)
{
    QByteArray octets;
    return lireTout(entree, octets) && decode(octets, donnees);
}

bool ecrire(QIODevice &sortie, const DonneesFichierClasse &donnees)
{
    const QByteArray octets = encode(donnees);
    return sortie.write(octets) == octets.size();
}

bool charge(const QString &chemin, DonneesFichierClasse &donnees)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return lire(f, donnees);
}

bool chargeTampon(const QString &chemin, TamponClasse &tampon, bool exigeMarqueur)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return decodeTampon(f.readAll(), tampon, exigeMarqueur);
}

bool enregistre(const QString &chemin, const DonneesFichierClasse &donnees, QString *erreur)
{
    return EcritureSure(chemin, encode(donnees), erreur);
}

} // namespace FichierClasse

/*
 * Reads and writes the class file as one byte stream: the table's values with x outer and y inner,
 * then the 450 rounding flags and the 43 lock states as raw integers. Every decode reads into a
 * heap copy and moves it into the caller's output only after every value has been read and the
 * marker checked. lire and charge differ only in where the bytes come from, and both end in
 * decode. ecrire and enregistre both start from encode.
 */
#include "classe/fichierclasse.h"
#include "common/fichiers.h"
#include "classe/emplacementsclasse.h"

#include <QFile>

namespace FichierClasse {

namespace {

// Sets the message only when a pointer was given and always returns false, so a caller can fail in
// one statement.
bool refuse(QString *erreur, const QString &pourquoi)
{
    if (erreur)
        *erreur = pourquoi;
    return false;
}

const QString SansMarqueur = QStringLiteral("il ne commence pas par la marque d'un fichier Quabrelis 1.3 ou suivant");

// The loop order must match encode's, x outer and y inner. Reading stops at the first value the
// reader refuses, and the caller discards the half-filled table.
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

bool lireTout(QIODevice &entree, QByteArray &octets, QString *erreur)
{
    // A device not open for reading is refused before any read, with a message of its own.
    if (!entree.isOpen() || !entree.isReadable())
        return refuse(erreur, QStringLiteral("il n'est pas ouvert en lecture"));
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
    // Only a capacity hint: the output grows past it when the values need more.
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

bool decodeTampon(const QByteArray &octets, TamponClasse &tampon, bool exigeMarqueur, QString *erreur)
{
    // A failed read never reaches `tampon`, so the caller's table stays as it was.
    auto lu = std::make_unique<TamponClasse>();
    LecteurValeurs lecteur(octets);
    if (!lireTampon(lecteur, *lu))
        return refuse(erreur, lecteur.erreur());
    if (exigeMarqueur && !porteMarqueur(*lu))
        return refuse(erreur, SansMarqueur);
    tampon = std::move(*lu);
    return true;
}

bool decode(const QByteArray &octets, DonneesFichierClasse &donnees, QString *erreur)
{
    auto lu = std::make_unique<DonneesFichierClasse>();
    LecteurValeurs lecteur(octets);
    if (!lireTampon(lecteur, lu->tampon))
        return refuse(erreur, lecteur.erreur());
    if (!porteMarqueur(lu->tampon))
        return refuse(erreur, SansMarqueur);
    // Flags, then locks, in the order encode wrote them; bytes after the last lock are not read.
    for (qint16 &v : lu->arrondis.valeurs)
        if (!lecteur.lireEntierBrut(v))
            return refuse(erreur, lecteur.erreur());
    for (qint16 &v : lu->verrous)
        if (!lecteur.lireEntierBrut(v))
            return refuse(erreur, lecteur.erreur());
    donnees = std::move(*lu);
    return true;
}

bool lire(QIODevice &entree, DonneesFichierClasse &donnees, QString *erreur)
{
    QByteArray octets;
    // The && means decode runs only on bytes that were read, and each step fills `erreur` itself.
    return lireTout(entree, octets, erreur) && decode(octets, donnees, erreur);
}

bool ecrire(QIODevice &sortie, const DonneesFichierClasse &donnees)
{
    const QByteArray octets = encode(donnees);
    // Only a write that takes every byte in this one call counts as success.
    return sortie.write(octets) == octets.size();
}

bool charge(const QString &chemin, DonneesFichierClasse &donnees, QString *erreur)
{
    QByteArray octets;
    return LectureBornee(chemin, TailleMaximale, octets, erreur) && decode(octets, donnees, erreur);
}

bool chargeTampon(const QString &chemin, TamponClasse &tampon, bool exigeMarqueur, QString *erreur)
{
    QByteArray octets;
    return LectureBornee(chemin, TailleMaximale, octets, erreur) && decodeTampon(octets, tampon, exigeMarqueur, erreur);
}

bool enregistre(const QString &chemin, const DonneesFichierClasse &donnees, QString *erreur)
{
    return EcritureSure(chemin, encode(donnees), erreur);
}

} // namespace FichierClasse

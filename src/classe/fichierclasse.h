#pragma once
#include "classe/modquabrelis3.h"
#include "classe/tamponclasse.h"
#include "common/fichiers.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <array>

// The class file: the table, the 450 rounding flags, the first 43 lock states; nothing else.
struct DonneesFichierClasse {
    TamponClasse tampon;
    modQuabrelis3::TableArrondis arrondis;
    std::array<qint16, 43> verrous{};
};

namespace FichierClasse {

inline constexpr int NombreVerrousStockes = 43;
// No class file can be larger: the table's values at their longest, then the flags and locks.
inline constexpr qint64 TailleMaximale = TailleMaximaleValeurs(qint64(TamponClasse::Taille) * TamponClasse::Taille) + 2 * (450 + 43);

// The first value of every file of version 1.3 and later: the text of the layout marker.
bool estMarqueur(const ValeurStockee &valeur);

// Whole files; a reader that fails hands back nothing, leaves its output untouched, and says why
// in `erreur` when given one.
QByteArray encode(const DonneesFichierClasse &donnees);
bool decode(const QByteArray &octets, DonneesFichierClasse &donnees, QString *erreur = nullptr);
// The table alone (the read-back before a save); `exigeMarqueur` refuses tables without the marker.
bool decodeTampon(const QByteArray &octets, TamponClasse &tampon, bool exigeMarqueur = true, QString *erreur = nullptr);

bool lire(QIODevice &entree, DonneesFichierClasse &donnees, QString *erreur = nullptr);
bool ecrire(QIODevice &sortie, const DonneesFichierClasse &donnees);

bool charge(const QString &chemin, DonneesFichierClasse &donnees, QString *erreur = nullptr);
bool chargeTampon(const QString &chemin, TamponClasse &tampon, bool exigeMarqueur = true, QString *erreur = nullptr);
// Written to a temporary file beside the target, then renamed over it: a failure leaves the old file.
bool enregistre(const QString &chemin, const DonneesFichierClasse &donnees, QString *erreur = nullptr);

} // namespace FichierClasse

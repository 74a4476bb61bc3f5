#pragma once
#include "classe/modquabrelis3.h"
#include "classe/tamponclasse.h"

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

// The first value of every file of version 1.3 and later: the text of the layout marker.
bool estMarqueur(const ValeurStockee &valeur);

// Whole files; a reader that fails hands back nothing and leaves its output untouched.
QByteArray encode(const DonneesFichierClasse &donnees);
bool decode(const QByteArray &octets, DonneesFichierClasse &donnees);
// Part 1 alone (the read-back before a save); `exigeMarqueur` refuses tables without the marker.
bool decodeTampon(const QByteArray &octets, TamponClasse &tampon, bool exigeMarqueur = true);

bool lire(QIODevice &entree, DonneesFichierClasse &donnees);
bool ecrire(QIODevice &sortie, const DonneesFichierClasse &donnees);

bool charge(const QString &chemin, DonneesFichierClasse &donnees);
bool chargeTampon(const QString &chemin, TamponClasse &tampon, bool exigeMarqueur = true);
// Written to a temporary file beside the target, then renamed over it: a failure leaves the old file.
bool enregistre(const QString &chemin, const DonneesFichierClasse &donnees, QString *erreur = nullptr);

} // namespace FichierClasse

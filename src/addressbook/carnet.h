#pragma once
#include "common/valeurstockee.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

// The address book: 26 letter blocks of 50 correspondents, and one record outside them.
namespace modAgenda {

inline constexpr int NombreLettres = 26;
inline constexpr int PlacesParLettre = 50;
inline constexpr int NombreFiches = NombreLettres * PlacesParLettre + 1;
inline constexpr int NombreChamps = 21;
inline constexpr int ChampsSaisis = 20; // all but ChampLibre

enum Champ : int {
    Titre,
    Nom,
    Prenom,
    AdresseDomicile,
    CodePostalDomicile,
    DepartementDomicile,
    PaysDomicile,
    Telephone1Domicile,
    Telephone2Domicile,
    EmailDomicile,
    AdresseBureau,
    CodePostalBureau,
    DepartementBureau,
    PaysBureau,
    TelephoneBureau,
    FaxBureau,
    EmailBureau,
    NotesCorrespondant,
    VilleBureau,
    VilleDomicile,
    ChampLibre,
};

using FicheCorrespondant = std::array<ValeurStockee, NombreChamps>;
// The texts of the entry dialog, by field, Titre to VilleDomicile.
using EntreeCorrespondant = std::array<QString, ChampsSaisis>;

constexpr int Enregistrement(int lettre, int place) { return lettre * PlacesParLettre + place; }

// Letter 0..25 of a surname's first character when it is a capital A to Z, else -1.
int LettreDuNom(QStringView nom);

// What became of an entry committed from the dialog.
struct ResultatEntree {
    enum Etat { Enregistree, NomRefuse, LettreComplete, FicheDisparue };
    Etat etat = NomRefuse;
    int lettre = -1;         // the page to show, -1 when the surname gives no letter
    int enregistrement = -1; // where the entry now stands
    QString message;         // for the user, when refused
    bool enregistree() const { return etat == Enregistree; }
};

class Carnet
{
public:
    Carnet();

    FicheCorrespondant &operator[](int enregistrement) { return m_fiches[size_t(enregistrement)]; }
    const FicheCorrespondant &operator[](int enregistrement) const { return m_fiches[size_t(enregistrement)]; }
    bool operator==(const Carnet &autre) const { return m_fiches == autre.m_fiches; }

    static bool estLibre(const FicheCorrespondant &fiche);
    int nombreDansLettre(int lettre) const;

    // Record-major stored values; `progression` hears each record's number before it is written.
    QByteArray encode(const std::function<void(int)> &progression = {}) const;
    // What lies past the end of the bytes loads empty, and bytes after the last record are
    // ignored; a value that cannot be read (a tag other than empty or text, a text running past
    // the end, a text holding a control character other than tab, CR or LF) makes the whole book
    // unreadable, so that nothing is half-loaded.
    static std::optional<Carnet> decode(const QByteArray &octets);

    // Sorted by surname then first name; equal keys keep the order of their commits.
    ResultatEntree insere(const EntreeCorrespondant &entree);
    // The record moves up behind its followers and the block's last slot becomes 21 empty texts.
    void supprime(int lettre, int place);
    // Replaces the record that the dialog loaded; `chargee` finds it again if it moved meanwhile.
    // Refused before anything is removed when the changed entry has no place.
    ResultatEntree modifie(int enregistrement, const FicheCorrespondant &chargee, const EntreeCorrespondant &entree);

private:
    int retrouve(int enregistrement, const FicheCorrespondant &chargee) const;
    void ecrit(int enregistrement, const EntreeCorrespondant &entree);

    std::vector<FicheCorrespondant> m_fiches;
};

// The book of the run, and whether it differs from its file.
extern Carnet Correspondants;
extern bool CarnetModifie;

// "Correspondants" in "Mes correspondants" of the program's folder.
QString DossierCorrespondants();
QString FichierCorrespondants();
// False, and why, when the folder is missing and cannot be made (a file of that name stands there).
bool CreeDossierCorrespondants(QString *erreur = nullptr);

// Replaces the book by the file's; a missing file is created empty and gives an empty book.
// A file that cannot be read leaves the book as it was and returns false.
// After a failed save the book in memory is newer than the file: it is kept, not reloaded.
bool ChargeCorrespondants(QString *erreur = nullptr);
// Writes the book when CarnetModifie is set, through a temporary file renamed over the old one.
// On failure the file and the book stay as they were, CarnetModifie stays set, and `erreur` says why.
bool EnregistreCorrespondants(const std::function<void(int)> &progression = {}, QString *erreur = nullptr);
// The last save failed: the book in memory is newer than its file.
bool CarnetNonEnregistre();
// A run's state back to its start: empty book, flag down (tests, and a fresh start).
void ReinitialiseCarnet();

// The book's changes from the windows; each one that changes the book sets CarnetModifie.
ResultatEntree AjouteCorrespondant(const EntreeCorrespondant &entree);
ResultatEntree ModifieCorrespondant(int enregistrement, const FicheCorrespondant &chargee,
                                    const EntreeCorrespondant &entree);
void SupprimeCorrespondant(int lettre, int place);

// The full list: a bold name line, then the home address with the telephone at its right.
inline constexpr const char *TitreListeCorrespondants = " Mes correspondants :";
struct LigneListe {
    QString nom;       // "Nom Prénom"
    QString adresse;   // " adresse code ville"
    QString telephone; // "  tel : numéro"
};
QList<LigneListe> ListeCorrespondants(const Carnet &carnet);

} // namespace modAgenda

/*
 * Keeps the address book in memory as 1301 records of 21 stored values: 26 letter blocks of 50
 * slots, plus one record past them. It also moves the book to and from the file in the program's
 * folder. insere places an entry by its surname-then-first-name key, supprime closes the gap by
 * pulling the block's followers up, and modifie removes then reinserts. decode accepts the whole
 * file or none of it, and ChargeCorrespondants bounds the file's size before reading. The free
 * functions act on the global Correspondants and set CarnetModifie, which EnregistreCorrespondants
 * checks before writing; a failed save raises a flag that makes later loads keep the book in
 * memory.
 */
#include "addressbook/carnet.h"
#include "common/cp1252.h"
#include "common/fichiers.h"
#include "classe/modquabrelis3.h"
#include "common/objetcaracteres.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace modAgenda {

Carnet Correspondants;
bool CarnetModifie = false;

namespace {

// Set by each save attempt; while it is raised, ChargeCorrespondants returns true without reading,
// so the unsaved book is kept.
bool s_enregistrementEchoue = false;

QString cleDeTri(const FicheCorrespondant &fiche)
{
    // Surname and first name are joined with no separator, the same key insere builds, so
    // ("MARTIN", "Paul") gives "MARTINPaul", which is compared whole against "MARTINEZLuc".
    return fiche[Nom].enTexte() + fiche[Prenom].enTexte();
}

ResultatEntree lettreComplete(int lettre)
{
    ResultatEntree r;
    r.etat = ResultatEntree::LettreComplete;
    r.lettre = lettre;
    r.message = QStringLiteral("La lettre %1 du carnet d'adresses a déjà 50 correspondants : "
                               "supprimez-en un avant d'en ajouter un autre.")
                    .arg(QChar(u'A' + lettre));
    return r;
}

// No box of the entry dialog writes a control character but the line breaks of the notes (and
// the tab a paste may bring): a NUL or another control byte is a length gone wrong, whose text
// swallowed the values after it.
bool texteLisible(const ValeurStockee &v)
{
    // Only texts are checked here; values of other types pass, and decode judges their type
    // itself.
    if (v.type() != ValeurStockee::Type::Texte)
        return true;
    const QString t = v.enTexte();
    return std::none_of(t.begin(), t.end(), [](QChar c) {
        return c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
    });
}

} // namespace

int LettreDuNom(QStringView nom)
{
    // Only ASCII capitals count: a lower-case or accented first letter such as É gives -1, so that
    // name is refused.
    if (nom.isEmpty() || nom[0] < u'A' || nom[0] > u'Z')
        return -1;
    return nom[0].unicode() - u'A';
}

// The vector is sized once to NombreFiches and never resized, so every index from 0 to 1300 stays
// valid.
Carnet::Carnet() : m_fiches(NombreFiches) {}

bool Carnet::estLibre(const FicheCorrespondant &fiche)
{
    // A record is free when its surname reads as empty text, whatever its other fields hold.
    return fiche[Nom].enTexte().isEmpty();
}

int Carnet::nombreDansLettre(int lettre) const
{
    int n = 0;
    for (int place = 0; place < PlacesParLettre; ++place)
        n += estLibre((*this)[Enregistrement(lettre, place)]) ? 0 : 1;
    return n;
}

QByteArray Carnet::encode(const std::function<void(int)> &progression) const
{
    QByteArray sortie;
    sortie.reserve(64 * 1024);
    for (int r = 0; r < NombreFiches; ++r) {
        // progression hears r, from 0 to 1300, before that record's 21 values are appended,
        // ChampLibre included.
        if (progression)
            progression(r);
        for (const ValeurStockee &v : m_fiches[size_t(r)])
            Stockage::ajouter(sortie, v);
    }
    return sortie;
}

std::optional<Carnet> Carnet::decode(const QByteArray &octets)
{
    Carnet carnet;
    LecteurValeurs lecteur(octets);
    for (FicheCorrespondant &fiche : carnet.m_fiches)
        for (ValeurStockee &v : fiche) {
            // With fewer than two bytes left the load ends: a lone trailing byte is dropped
            // unread, and the remaining values stay as a new Carnet made them.
            if (lecteur.restants() < 2)
                return carnet; // the file ends here: the rest is empty
            // The book holds empty values and texts only; anything else is damage, and a damaged
            // value has no length: nothing after it can be told.
            if (!lecteur.lire(v) || (v.type() != ValeurStockee::Type::Vide && v.type() != ValeurStockee::Type::Texte)
                || !texteLisible(v))
                return std::nullopt;
        }
    // Bytes after the last value of record 1300 are never looked at.
    return carnet;
}

void Carnet::ecrit(int enregistrement, const EntreeCorrespondant &entree)
{
    // Writes fields 0 to 19 only; ChampLibre keeps whatever the slot held, including what
    // copy_backward left there.
    FicheCorrespondant &fiche = m_fiches[size_t(enregistrement)];
    for (int f = 0; f < ChampsSaisis; ++f)
        fiche[size_t(f)] = ValeurStockee::texte(entree[size_t(f)]);
}

ResultatEntree Carnet::insere(const EntreeCorrespondant &entree)
{
    ResultatEntree resultat;
    const int lettre = LettreDuNom(entree[Nom]);
    if (lettre < 0) {
        resultat.message = QStringLiteral("Le nom doit commencer par une lettre majuscule de A à Z : "
                                          "le correspondant n'a pas été enregistré.");
        return resultat;
    }
    // With 50 places per letter, letter 2 spans records 100 to 149.
    const int debut = Enregistrement(lettre, 0);
    const int dernier = Enregistrement(lettre, PlacesParLettre - 1);
    const QString cle = entree[Nom] + entree[Prenom];
    int place = -1;
    if (estLibre(m_fiches[size_t(debut)])) {
        place = debut;
    } else {
        // Walks the block until a slot is chosen. The first record whose key sorts after the new
        // one is shifted down; otherwise the first free slot is taken. An equal key does not stop
        // the walk, so a duplicate goes after its equals.
        for (int r = debut; r <= dernier && place < 0; ++r) {
            // Keys compare by their Windows-1252 codes, as the pupils' keys do.
            if (ObjetCaracteres::compareCles(cle, cleDeTri(m_fiches[size_t(r)])) < 0) {
                // Opening a slot pushes the last one out: only a free one may go.
                if (!estLibre(m_fiches[size_t(dernier)]))
                    return lettreComplete(lettre);
                // A copy: the opened slot keeps the ChampLibre of the record moved on.
                std::copy_backward(m_fiches.begin() + r, m_fiches.begin() + dernier, m_fiches.begin() + dernier + 1);
                // Example: with ABEL and ZOLA in slots 0 and 1 and MARTIN arriving, ZOLA moves to
                // slot 2 and MARTIN takes slot 1.
                place = r;
            } else if (estLibre(m_fiches[size_t(r)])) {
                place = r;
            }
        }
        // No slot was free and no key sorted after the new one: the block is full.
        if (place < 0)
            return lettreComplete(lettre);
    }
    ecrit(place, entree);
    resultat.etat = ResultatEntree::Enregistree;
    resultat.lettre = lettre;
    resultat.enregistrement = place;
    return resultat;
}

void Carnet::supprime(int lettre, int place)
{
    if (lettre < 0 || lettre >= NombreLettres || place < 0 || place >= PlacesParLettre)
        return;
    const int dernier = Enregistrement(lettre, PlacesParLettre - 1);
    const auto debut = m_fiches.begin() + Enregistrement(lettre, place);
    // Moves the records after place up by one. With place 49 the range is empty, and the fill
    // below just clears the last slot.
    std::move(debut + 1, m_fiches.begin() + dernier + 1, debut);
    // All 21 fields become empty texts, ChampLibre included, unlike ecrit, which leaves ChampLibre
    // untouched.
    m_fiches[size_t(dernier)].fill(ValeurStockee::texte(QString()));
}

int Carnet::retrouve(int enregistrement, const FicheCorrespondant &chargee) const
{
    // Only records 0 to 1299 are searched; record 1300, outside the letter blocks, is never found.
    if (enregistrement < 0 || enregistrement >= NombreLettres * PlacesParLettre)
        return -1;
    // The loaded record is matched on all 21 values, first at its old index, then anywhere in its
    // block. If the block holds two identical records, the first is returned.
    if (m_fiches[size_t(enregistrement)] == chargee)
        return enregistrement;
    const int debut = Enregistrement(enregistrement / PlacesParLettre, 0);
    for (int r = debut; r < debut + PlacesParLettre; ++r)
        if (m_fiches[size_t(r)] == chargee)
            return r;
    return -1;
}

ResultatEntree Carnet::modifie(int enregistrement, const FicheCorrespondant &chargee, const EntreeCorrespondant &entree)
{
    ResultatEntree refus;
    const int ancien = retrouve(enregistrement, chargee);
    if (ancien < 0) {
        refus.etat = ResultatEntree::FicheDisparue;
        refus.message = QStringLiteral("Ce correspondant n'est plus dans le carnet d'adresses : "
                                       "la modification n'a pas été enregistrée.");
        return refus;
    }
    const int lettre = LettreDuNom(entree[Nom]);
    if (lettre < 0) {
        refus.message = QStringLiteral("Le nom doit commencer par une lettre majuscule de A à Z : "
                                       "la modification n'a pas été enregistrée.");
        return refus;
    }
    // Record 123 is letter 2, place 23.
    const int ancienneLettre = ancien / PlacesParLettre;
    // The new letter's last slot is checked before anything is removed, so a refusal leaves the
    // book untouched. Within the same letter the removal itself frees a slot.
    if (lettre != ancienneLettre && !estLibre(m_fiches[size_t(Enregistrement(lettre, PlacesParLettre - 1))]))
        return lettreComplete(lettre);
    supprime(ancienneLettre, ancien % PlacesParLettre);
    // Goes through insere again, so the modified entry takes its sorted place, which may be
    // another slot or another letter.
    return insere(entree);
}

QString DossierCorrespondants()
{
    return modQuabrelis3::DossierProgramme() + QStringLiteral("/Mes correspondants");
}

QString FichierCorrespondants()
{
    return DossierCorrespondants() + QStringLiteral("/Correspondants");
}

bool CreeDossierCorrespondants(QString *erreur)
{
    if (QDir().mkpath(DossierCorrespondants()))
        return true;
    if (erreur)
        *erreur = QStringLiteral("Le dossier Mes correspondants ne peut pas être créé : "
                                 "le carnet d'adresses ne peut pas s'ouvrir");
    return false;
}

bool ChargeCorrespondants(QString *erreur)
{
    if (s_enregistrementEchoue)
        return true;
    QFile f(FichierCorrespondants());
    // A book is never larger than its records at their longest: a larger file is not one.
    const qint64 tailleMaximale = TailleMaximaleValeurs(qint64(NombreFiches) * NombreChamps);
    // A non-empty reason refuses the file before anything is opened or read.
    if (const QString refus = RaisonDeRefus(f.fileName(), tailleMaximale); !refus.isEmpty()) {
        if (erreur)
            *erreur = QStringLiteral("Le carnet d'adresses %1 ne peut pas être ouvert : %2")
                          .arg(QDir::toNativeSeparators(f.fileName()), refus);
        return false;
    }
    // A missing file makes the book empty and creates an empty file, which the QFile closes on
    // return. If creation fails, the error below is reported.
    if (!f.exists()) {
        Correspondants = Carnet();
        if (f.open(QIODevice::WriteOnly))
            return true;
    } else if (f.open(QIODevice::ReadOnly)) {
        // The file is opened only to test that it can be read; LectureBornee then reads it by
        // name, under the same size bound.
        f.close();
        QByteArray octets;
        if (!LectureBornee(f.fileName(), tailleMaximale, octets)) {
            if (erreur)
                *erreur = QStringLiteral("Le carnet d'adresses est illisible : il n'a pas été ouvert");
            return false;
        }
        // decode gives the whole book or nothing, so a refused file leaves Correspondants as it
        // was.
        std::optional<Carnet> lu = Carnet::decode(octets);
        if (lu) {
            Correspondants = std::move(*lu);
            return true;
        }
        if (erreur)
            *erreur = QStringLiteral("Le carnet d'adresses est illisible : il n'a pas été ouvert");
        return false;
    }
    if (erreur)
        *erreur = QStringLiteral("Le carnet d'adresses %1 ne peut pas être ouvert : %2")
                      .arg(QDir::toNativeSeparators(f.fileName()), f.errorString());
    return false;
}

bool EnregistreCorrespondants(const std::function<void(int)> &progression, QString *erreur)
{
    // With nothing changed, no file is written and the failure flag keeps its value.
    if (!CarnetModifie)
        return true;
    const QByteArray octets = Correspondants.encode(progression);
    QString raison;
    // Each attempted save sets or clears the flag, which ChargeCorrespondants and
    // CarnetNonEnregistre read.
    s_enregistrementEchoue = !EcritureSure(FichierCorrespondants(), octets, &raison);
    if (!s_enregistrementEchoue)
        return true;
    if (erreur)
        *erreur = QStringLiteral("Le carnet d'adresses n'a pas pu être enregistré dans %1 : %2")
                      .arg(QDir::toNativeSeparators(FichierCorrespondants()), raison);
    return false;
}

bool CarnetNonEnregistre()
{
    return s_enregistrementEchoue;
}

void ReinitialiseCarnet()
{
    Correspondants = Carnet();
    CarnetModifie = false;
    s_enregistrementEchoue = false;
}

ResultatEntree AjouteCorrespondant(const EntreeCorrespondant &entree)
{
    const ResultatEntree r = Correspondants.insere(entree);
    // Only an accepted entry marks the book changed; a refusal leaves the flag as it was.
    if (r.enregistree())
        CarnetModifie = true;
    return r;
}

ResultatEntree ModifieCorrespondant(int enregistrement, const FicheCorrespondant &chargee,
                                    const EntreeCorrespondant &entree)
{
    const ResultatEntree r = Correspondants.modifie(enregistrement, chargee, entree);
    if (r.enregistree())
        CarnetModifie = true;
    return r;
}

void SupprimeCorrespondant(int lettre, int place)
{
    Correspondants.supprime(lettre, place);
    CarnetModifie = true;
}

QList<LigneListe> ListeCorrespondants(const Carnet &carnet)
{
    QList<LigneListe> lignes;
    const QChar blanc(u' ');
    // Goes over all 1301 records in order, the one past the blocks included, skipping free ones,
    // so the letter blocks come A to Z.
    for (int r = 0; r < NombreFiches; ++r) {
        const FicheCorrespondant &fiche = carnet[r];
        if (Carnet::estLibre(fiche))
            continue;
        auto texte = [&](Champ c) { return fiche[size_t(c)].enTexte(); };
        lignes.append({texte(Nom) + blanc + texte(Prenom),
                       blanc + texte(AdresseDomicile) + blanc + texte(CodePostalDomicile) + blanc + texte(VilleDomicile),
                       QStringLiteral("  tel : ") + texte(Telephone1Domicile)});
    }
    return lignes;
}

} // namespace modAgenda

#pragma once
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <optional>

// One stored value of the class and address-book files: a 2-byte tag, then its payload.
class ValeurStockee
{
public:
    enum class Type : quint16 { Vide = 0, Entier = 2, Simple = 4, Texte = 8, Booleen = 11 };

    ValeurStockee() = default;
    static ValeurStockee entier(qint16 v);
    static ValeurStockee simple(float v);
    static ValeurStockee texte(const QString &v);
    static ValeurStockee booleen(bool v);

    Type type() const { return m_type; }
    bool estVide() const { return m_type == Type::Vide; }

    // Empty reads as "", 0 or false, whatever the reader wants.
    QString enTexte() const;
    const QString &texteBrut() const { return m_texte; } // the text of a String, "" otherwise
    float enSimple() const;
    qint16 enEntier() const;
    bool enBooleen() const;

    bool operator==(const ValeurStockee &autre) const;

private:
    Type m_type = Type::Vide;
    union {
        qint16 entier;
        float simple;
        bool booleen;
    } m_nombre{0};
    QString m_texte;
};

// Encoding on a byte buffer; the file readers parse whole files at once. The reader keeps its own
// (shared) copy of the bytes, so it never outlives what it reads.
class LecteurValeurs
{
public:
    explicit LecteurValeurs(QByteArray octets, qsizetype debut = 0);
    // False when the bytes end early, the tag is unknown or a text runs past the end; `erreur`
    // then says which, and where.
    bool lire(ValeurStockee &valeur);
    bool lireEntierBrut(qint16 &valeur);
    qsizetype position() const { return m_pos; }
    qsizetype restants() const { return m_octets.size() - m_pos; }
    const QString &erreur() const { return m_erreur; }

private:
    bool echec(const QString &pourquoi);
    QByteArray m_octets;
    qsizetype m_pos;
    QString m_erreur;
};

namespace Stockage {
void ajouter(QByteArray &sortie, const ValeurStockee &valeur);
void ajouterEntierBrut(QByteArray &sortie, qint16 valeur);

// One value on a device: for the tests and the small readers.
bool ecrire(QIODevice &sortie, const ValeurStockee &valeur);
std::optional<ValeurStockee> lire(QIODevice &entree);
} // namespace Stockage

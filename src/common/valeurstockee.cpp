/*
 * Builds, converts, compares and serialises tagged stored values. Each value is a 2-byte
 * little-endian tag equal to its Type number, then a payload: nothing, a 2-byte integer, a 4-byte
 * float, a 2-byte length plus that many code-page bytes, or a 2-byte boolean. LecteurValeurs walks
 * a byte buffer one value at a time. It advances its position only when a value is read whole, and
 * records a message when it fails. Stockage writes the same layout, and reads a single value from
 * a device by peeking at its size first.
 */
#include "common/valeurstockee.h"
#include "common/cp1252.h"
#include "common/nombres.h"

#include <QtEndian>
#include <cstring>

// Each factory sets the tag and the union member that goes with it; the conversions below read
// only the member the tag names.
ValeurStockee ValeurStockee::entier(qint16 v)
{
    ValeurStockee r;
    r.m_type = Type::Entier;
    r.m_nombre.entier = v;
    return r;
}

ValeurStockee ValeurStockee::simple(float v)
{
    ValeurStockee r;
    r.m_type = Type::Simple;
    r.m_nombre.simple = v;
    return r;
}

ValeurStockee ValeurStockee::texte(const QString &v)
{
    ValeurStockee r;
    r.m_type = Type::Texte;
    r.m_texte = v;
    return r;
}

ValeurStockee ValeurStockee::booleen(bool v)
{
    ValeurStockee r;
    r.m_type = Type::Booleen;
    r.m_nombre.booleen = v;
    return r;
}

QString ValeurStockee::enTexte() const
{
    switch (m_type) {
    case Type::Vide: return QString();
    case Type::Texte: return m_texte;
    case Type::Entier: return QString::number(m_nombre.entier);
    case Type::Simple: return Nombres::texteCourt(m_nombre.simple);
    case Type::Booleen: return m_nombre.booleen ? QStringLiteral("Vrai") : QStringLiteral("Faux");
    }
    return QString();
}

float ValeurStockee::enSimple() const
{
    switch (m_type) {
    case Type::Vide: return 0.0f;
    case Type::Entier: return m_nombre.entier;
    case Type::Simple: return m_nombre.simple;
    // A true boolean converts to -1, matching the -1 that ajouter writes for true.
    case Type::Booleen: return m_nombre.booleen ? -1.0f : 0.0f;
    // Text that Nombres::valeur cannot read counts as 0, so "abc" gives 0.0.
    case Type::Texte: return static_cast<float>(Nombres::valeur(m_texte).value_or(0.0));
    }
    return 0.0f;
}

qint16 ValeurStockee::enEntier() const
{
    switch (m_type) {
    case Type::Entier: return m_nombre.entier;
    case Type::Booleen: return m_nombre.booleen ? -1 : 0;
    default: {
        // Empty and Text values go through enSimple. The float is rounded by Nombres::arrondi with
        // 0 places, then clamped to the 16-bit range, so 40000.0 gives 32767 and an empty value
        // gives 0.
        const double v = m_type == Type::Simple ? m_nombre.simple : enSimple();
        return static_cast<qint16>(qBound(-32768.0, Nombres::arrondi(v, 0), 32767.0));
    }
    }
}

bool ValeurStockee::enBooleen() const
{
    switch (m_type) {
    case Type::Vide: return false;
    case Type::Booleen: return m_nombre.booleen;
    case Type::Entier: return m_nombre.entier != 0;
    case Type::Simple: return m_nombre.simple != 0.0f;
    // A text is true only when its number is nonzero, so both "0" and "abc" are false.
    case Type::Texte: return enSimple() != 0.0f;
    }
    return false;
}

bool ValeurStockee::operator==(const ValeurStockee &autre) const
{
    if (m_type != autre.m_type)
        return false;
    switch (m_type) {
    case Type::Vide: return true;
    case Type::Entier: return m_nombre.entier == autre.m_nombre.entier;
    // Floats compare by bit pattern: two identical NaNs are equal, while 0.0 and -0.0 are not.
    case Type::Simple: return std::memcmp(&m_nombre.simple, &autre.m_nombre.simple, sizeof(float)) == 0;
    case Type::Booleen: return m_nombre.booleen == autre.m_nombre.booleen;
    case Type::Texte: return m_texte == autre.m_texte;
    }
    return false;
}

LecteurValeurs::LecteurValeurs(QByteArray octets, qsizetype debut)
    : m_octets(std::move(octets)), m_pos(debut)
{
}

bool LecteurValeurs::echec(const QString &pourquoi)
{
    m_erreur = pourquoi;
    return false;
}

bool LecteurValeurs::lireEntierBrut(qint16 &valeur)
{
    // On failure m_pos is left where it was.
    if (restants() < 2)
        return echec(QStringLiteral("le fichier s'arrête à l'octet %1, avant la fin de ses valeurs").arg(m_octets.size()));
    valeur = qFromLittleEndian<qint16>(m_octets.constData() + m_pos);
    m_pos += 2;
    return true;
}

bool LecteurValeurs::lire(ValeurStockee &valeur)
{
    // Used once the tag has been read but its payload is cut short; m_pos still points at the tag,
    // so the message gives the value's start.
    const auto coupe = [this] {
        return echec(QStringLiteral("le fichier s'arrête à l'octet %1, dans la valeur commencée à l'octet %2")
                         .arg(m_octets.size())
                         .arg(m_pos));
    };
    if (restants() < 2)
        return echec(QStringLiteral("le fichier s'arrête à l'octet %1, avant la fin de ses valeurs").arg(m_octets.size()));
    const char *d = m_octets.constData() + m_pos;
    const quint16 tag = qFromLittleEndian<quint16>(d);
    d += 2;
    // Bytes left after the tag; each case checks its payload size against this before reading.
    const qsizetype reste = restants() - 2;
    switch (tag) {
    case 0:
        valeur = ValeurStockee();
        // The position moves only after the payload check, so a failed read leaves it on the tag.
        m_pos += 2;
        return true;
    case 2:
        if (reste < 2)
            return coupe();
        valeur = ValeurStockee::entier(qFromLittleEndian<qint16>(d));
        m_pos += 4;
        return true;
    case 4: {
        if (reste < 4)
            return coupe();
        const quint32 bits = qFromLittleEndian<quint32>(d);
        float f;
        std::memcpy(&f, &bits, sizeof f);
        valeur = ValeurStockee::simple(f);
        m_pos += 6;
        return true;
    }
    case 8: {
        if (reste < 2)
            return coupe();
        const quint16 n = qFromLittleEndian<quint16>(d);
        // The length is checked against what follows it: a length of 10 with only 8 bytes after it
        // fails.
        if (reste - 2 < n)
            return echec(QStringLiteral("le texte de %1 octets commencé à l'octet %2 dépasse la fin du fichier").arg(n).arg(m_pos));
        valeur = ValeurStockee::texte(Cp1252::decode(d + 2, n));
        // Tag 2 bytes, length 2 bytes, then n text bytes.
        m_pos += 4 + n;
        return true;
    }
    case 11:
        if (reste < 2)
            return coupe();
        // Any nonzero stored integer reads as true.
        valeur = ValeurStockee::booleen(qFromLittleEndian<qint16>(d) != 0);
        m_pos += 4;
        return true;
    default:
        // A tag outside the five known ones (3, for example) has no known payload size, so reading
        // cannot go on past it.
        return echec(QStringLiteral("une valeur de type inconnu (%1) à l'octet %2").arg(tag).arg(m_pos));
    }
}

namespace Stockage {

// Writes the two bytes low byte first, the order the reader expects.
static void ajouterU16(QByteArray &sortie, quint16 v)
{
    char b[2];
    qToLittleEndian<quint16>(v, b);
    sortie.append(b, 2);
}

void ajouterEntierBrut(QByteArray &sortie, qint16 valeur)
{
    ajouterU16(sortie, static_cast<quint16>(valeur));
}

void ajouter(QByteArray &sortie, const ValeurStockee &valeur)
{
    // The Type values are the tags themselves, so the enum is written as it stands.
    ajouterU16(sortie, static_cast<quint16>(valeur.type()));
    switch (valeur.type()) {
    case ValeurStockee::Type::Vide:
        break;
    case ValeurStockee::Type::Entier:
        ajouterEntierBrut(sortie, valeur.enEntier());
        break;
    case ValeurStockee::Type::Simple: {
        const float f = valeur.enSimple();
        quint32 bits;
        std::memcpy(&bits, &f, sizeof bits);
        char b[4];
        qToLittleEndian<quint32>(bits, b);
        sortie.append(b, 4);
        break;
    }
    case ValeurStockee::Type::Texte: {
        // A longer text cannot be told by its 2-byte length; the boxes hold far less.
        const QStringView texte = QStringView(valeur.texteBrut()).left(0xFFFF);
        ajouterU16(sortie, static_cast<quint16>(texte.size()));
        // The buffer grows by one byte per character, which is the space Cp1252::encodeVers writes
        // into.
        const qsizetype debut = sortie.size();
        sortie.resize(debut + texte.size());
        Cp1252::encodeVers(texte, sortie.data() + debut);
        break;
    }
    case ValeurStockee::Type::Booleen:
        // True is stored as -1; the reader accepts any nonzero value as true.
        ajouterEntierBrut(sortie, valeur.enBooleen() ? -1 : 0);
        break;
    }
}

bool ecrire(QIODevice &sortie, const ValeurStockee &valeur)
{
    QByteArray octets;
    ajouter(octets, valeur);
    // True only when the device accepted every byte.
    return sortie.write(octets) == octets.size();
}

std::optional<ValeurStockee> lire(QIODevice &entree)
{
    // Peeking consumes nothing, and 4 bytes are enough to learn the size of any known value.
    const QByteArray tete = entree.peek(4);
    if (tete.size() < 2)
        return std::nullopt;
    const quint16 tag = qFromLittleEndian<quint16>(tete.constData());
    qsizetype taille = 2;
    switch (tag) {
    case 0: break;
    case 2: case 11: taille = 4; break;
    case 4: taille = 6; break;
    case 8:
        if (tete.size() < 4)
            return std::nullopt;
        // A text's full size is 4 plus its length, so a length of 5 gives 9 bytes.
        taille = 4 + qFromLittleEndian<quint16>(tete.constData() + 2);
        break;
    default:
        return std::nullopt;
    }
    const QByteArray octets = entree.peek(taille);
    // A value cut short leaves the device unread.
    if (octets.size() < taille)
        return std::nullopt;
    ValeurStockee v;
    LecteurValeurs lecteur(octets);
    if (!lecteur.lire(v))
        return std::nullopt;
    // The bytes are consumed only after the value parsed.
    entree.skip(taille);
    return v;
}

} // namespace Stockage

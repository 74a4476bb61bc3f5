#include "addressbook/villes.h"
#include "addressbook/saisie.h"
#include "common/cp1252.h"
#include "common/nombres.h"

#include <QResource>
#include <QtEndian>
#include <cmath>
#include <vector>

static void initialiseRessourceVilles()
{
    Q_INIT_RESOURCE(villes); // the resource lives in a static library: nothing else would pull it in
}

namespace modAgenda {

namespace {

// The département names as the directory has always written them, spellings included.
constexpr const char16_t *NomsDepartements[99] = {
    nullptr,
    u"Ain", u"Aisne", u"Allier", u"ALPES DE HAUTE PROVENCE", u"HAUTES ALPES", u"ALPES MARITIMES", u"ARDECHE",
    u"ARDENNES", u"ARIEGE", u"AUBE", u"AUDE", u"AVEYRON", u"Bouche du Rhône", nullptr, u"Cantal", u"Charente",
    u"Charente Maritime", u"Cher", u"Corrèze", nullptr, nullptr, nullptr, u"Creuse", u"Dordogne", u"Doubs",
    u"Drôme", u"EURE", u"EURE ET LOIR", u"Finistère", u"Gard", u"Haute garonne", u"Gers", u"Gironde",
    u"Hérault", nullptr, u"Indre", u"Indre et Loire", u"ISERE", u"Jura", u"Landes", nullptr, u"Loire",
    u"Haute Loire", nullptr, nullptr, u"Lot", u"lot et Garonne", u"lozère", nullptr, nullptr, nullptr, nullptr,
    u"MAYENNE", nullptr, nullptr, nullptr, nullptr, u"NIEVRE", u"NORD", u"OISE", nullptr, u"PAS DE CALAIS",
    u"Puy de Dôme", u"Pyrénéés Atlantiques", u"Haute pyrrénéés", u"Pyrénéés Orientales", nullptr, nullptr,
    u"RHÔNE", u"HAUTE SAÔNE", u"Saône et Loire", nullptr, u"SAVOIE", u"HAUTE SAVOIE", u"PARIS",
    u"SEINE MARITIME", u"Seine et Marne", u"Yvelines", u"Deux Sèvres", u"SOMME", u"Tarn", u"Tarn et Garonne",
    u"Var", u"Vaucluse", u"Vendée", u"Vienne", u"Haute Vienne", nullptr, u"Yonne", nullptr, u"Essonne",
    u"Haut de Seine", u"Seine-Saint-Denis", u"Val de Marne", u"VAL D'OISE", nullptr, nullptr, u"MONACO",
};
constexpr int DernierDepartement = 98;
constexpr int PremierCodeDeVille = 1000;

struct CodeOutreMer {
    int prefixe;
    const char *nom;
};
// The overseas départements and territories, which the directory does not name.
constexpr CodeOutreMer OutreMer[] = {
    {971, "GUADELOUPE"},  {972, "MARTINIQUE"}, {973, "GUYANNE"},
    {974, "REUNION"},     {975, "SAINT PIERRE ET MIQUELON"},
    {976, "MAYOTTE"},     {986, "WALLIS ET FUTUNA"},
    {987, "POLYNESIE FRANCAISE"}, {988, "NOUVELLE CALEDONIE"},
};

// The compiled-in table, read in place: a row per postcode, its towns as Windows-1252 texts.
struct Repertoire {
    QByteArray donnees;
    std::vector<quint16> ligneDuCode;   // by postcode: 1 + its row, 0 when it has no town
    std::vector<quint32> premiereVille; // by row, and one past the last
    std::vector<quint32> texteVille;    // by town: where its length byte stands
    bool charge = false;

    bool lit(const QByteArray &octets);
};

Repertoire &repertoire()
{
    static Repertoire r;
    return r;
}

bool Repertoire::lit(const QByteArray &octets)
{
    const auto *d = reinterpret_cast<const uchar *>(octets.constData());
    const qsizetype taille = octets.size();
    if (taille < 12 || !octets.startsWith("QVIL"))
        return false;
    const quint32 nbLignes = qFromLittleEndian<quint32>(d + 4);
    const quint32 nbVilles = qFromLittleEndian<quint32>(d + 8);
    qsizetype pos = 12;
    if (nbLignes >= 0xFFFF || taille - pos < qsizetype(nbLignes) * 5)
        return false;
    ligneDuCode.assign(CodePostalMaxi + 1, 0);
    premiereVille.assign(nbLignes + 1, 0);
    quint32 villes = 0;
    for (quint32 i = 0; i < nbLignes; ++i, pos += 5) {
        const quint32 code = qFromLittleEndian<quint32>(d + pos);
        const int nombre = d[pos + 4];
        if (code < PremierCodeDeVille || code > CodePostalMaxi || nombre < 1 || nombre > VillesParCode)
            return false;
        ligneDuCode[code] = quint16(i + 1);
        premiereVille[i] = villes;
        villes += quint32(nombre);
    }
    premiereVille[nbLignes] = villes;
    if (villes != nbVilles)
        return false;
    texteVille.resize(nbVilles);
    for (quint32 v = 0; v < nbVilles; ++v) {
        if (pos >= taille || taille - pos - 1 < d[pos])
            return false;
        texteVille[v] = quint32(pos);
        pos += 1 + d[pos];
    }
    donnees = octets;
    return true;
}

QString ville(int n, int c)
{
    const Repertoire &r = repertoire();
    const quint16 ligne = r.ligneDuCode[size_t(n)];
    if (ligne == 0)
        return QString();
    const quint32 v = r.premiereVille[ligne - 1] + quint32(c);
    if (v >= r.premiereVille[ligne])
        return QString();
    const char *texte = r.donnees.constData() + r.texteVille[v];
    return Cp1252::decode(texte + 1, static_cast<uchar>(*texte));
}

// Prefixes and rows are read as whole numbers; what is not one reads as row 0, which is empty.
int entier(QStringView texte)
{
    const std::optional<double> v = Nombres::valeur(texte);
    if (!v || !(*v >= 0.0 && *v <= double(CodePostalMaxi)))
        return 0;
    return int(Nombres::arrondi(*v, 0));
}

// "0####": at least five digits.
QString cinqChiffres(double valeur)
{
    const double r = std::round(valeur);
    const QString chiffres = QString::number(std::fabs(r), 'f', 0).rightJustified(5, u'0');
    return r < 0 ? u'-' + chiffres : chiffres;
}

// The postcode box as the lookups see it, and the row it gives.
struct CodeLu {
    enum { NonNumerique, HorsRepertoire, Ligne } etat;
    QString texte;
    int ligne = 0;
};

CodeLu litCode(const QString &texte)
{
    const std::optional<double> v = Nombres::valeur(texte);
    if (!v)
        return {CodeLu::NonNumerique, texte};
    if (*v > CodePostalMaxi)
        return {CodeLu::HorsRepertoire, QString()};
    const QString code = *v < 10000 ? cinqChiffres(*v) : texte;
    return {CodeLu::Ligne, code, entier(code)};
}

// Towns of the pairs of columns from `premiere` to `derniere`, a pair listed when its first is not empty.
void ajoutePaires(QStringList &liste, int ligne, int premiere, int derniere)
{
    for (int c = premiere; c <= derniere; c += 2) {
        QString v = Villes(ligne, c);
        if (!v.isEmpty())
            liste << v << Villes(ligne, c + 1);
    }
}

// The town chosen before stays when the list holds it; past its end the list reads as empty texts.
QString villeGardee(const QStringList &liste, const QString &precedente, const QString &premiere)
{
    for (int i = 0; i < VillesParCode; ++i)
        if ((i < liste.size() ? liste[i] : QString()) == precedente)
            return precedente;
    return premiere;
}

QString departement(QStringView code)
{
    const std::optional<double> prefixe = Nombres::valeur(code.left(3));
    for (const CodeOutreMer &o : OutreMer)
        if (prefixe && *prefixe == o.prefixe)
            return QString::fromLatin1(o.nom);
    return Villes(entier(code.left(2)), 0).toUpper();
}

// The entry dialog reads its postcode without the blanks around it, which the box loses anyway.
// `ligne` is the row to list, -1 when there is no lookup.
ResultatCodePostal rechercheCarnet(const QString &saisi, bool videAvantLimite, int &ligne)
{
    ResultatCodePostal r;
    const CodeLu code = litCode(SansEspaces(saisi));
    r.codePostal = code.texte;
    r.suite = code.etat != CodeLu::HorsRepertoire;
    if (videAvantLimite || r.suite) {
        r.listeVilles = QStringList();
        r.ville = QString();
    }
    ligne = code.etat == CodeLu::Ligne ? code.ligne : -1;
    if (ligne >= 0)
        r.departement = departement(code.texte);
    return r;
}

} // namespace

void ChargeVilles()
{
    Repertoire &r = repertoire();
    if (r.charge)
        return;
    initialiseRessourceVilles();
    const QResource ressource(QStringLiteral(":/addressbook/villes.dat"));
    r.charge = r.lit(ressource.uncompressedData());
    Q_ASSERT(r.charge);
}

QString Villes(int n, int c)
{
    if (!repertoire().charge || n < 1 || n > CodePostalMaxi || c < 0 || c >= VillesParCode)
        return QString();
    if (n <= DernierDepartement)
        return c == 0 && NomsDepartements[n] ? QString::fromUtf16(NomsDepartements[n]) : QString();
    return n >= PremierCodeDeVille ? ville(n, c) : QString();
}

QString CodePostalAffiche(const QString &texte)
{
    const std::optional<double> v = Nombres::valeur(texte);
    return v ? cinqChiffres(*v) : texte;
}

ResultatCodePostal RechercheCodePostalDomicile(const QString &codePostal, const QString &villePrecedente)
{
    int n;
    ResultatCodePostal r = rechercheCarnet(codePostal, true, n);
    if (n < 0)
        return r;
    QStringList liste{Villes(n, 0), Villes(n, 1)};
    ajoutePaires(liste, n, 2, 24);
    r.ville = villeGardee(liste, villePrecedente, Villes(n, 0));
    r.listeVilles = liste;
    return r;
}

ResultatCodePostal RechercheCodePostalBureau(const QString &codePostal)
{
    int n;
    ResultatCodePostal r = rechercheCarnet(codePostal, false, n);
    if (n < 0)
        return r;
    QStringList liste;
    ajoutePaires(liste, n, 0, 14);
    r.listeVilles = liste;
    r.ville = Villes(n, 0);
    return r;
}

ResultatCodePostal RechercheCodePostalFiche(const QString &codePostal, const QString &ville)
{
    ResultatCodePostal r;
    const CodeLu code = litCode(codePostal);
    r.codePostal = code.texte;
    if (code.etat == CodeLu::HorsRepertoire)
        return r;
    r.listeVilles = QStringList();
    if (code.etat != CodeLu::Ligne)
        return r;
    // The row of the text the box now shows: leaving the box again gives the same result.
    const int n = code.ligne;
    QStringList liste{Villes(n, 0)};
    if (!Villes(n, 1).isEmpty())
        liste << Villes(n, 1);
    ajoutePaires(liste, n, 2, 24);
    r.ville = ville.isEmpty() ? Villes(n, 0) : villeGardee(liste, ville, Villes(n, 0));
    r.listeVilles = liste;
    return r;
}

} // namespace modAgenda

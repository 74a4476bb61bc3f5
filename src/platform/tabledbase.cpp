/*
 * Reads a dBase table with the DBF functions of shapefil.h. ouvre finds the file whatever its case
 * and installs hooks that silence the library's errors and redirect its file opening. It then
 * stands on the first record that is not deleted. fin, suivant and avanceSurNonEfface share
 * m_enregistrement and m_nombre. texte takes a field's raw bytes from the current record, and
 * decode converts them by the code page that pageDeCodeDe found at opening.
 */
#include "platform/tabledbase.h"
#include "common/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <shapefil.h>

namespace {

// Upper half of the DOS code page 850; the lower half is ASCII.
constexpr char16_t kPage850[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

DBFHandle poignee(void *table)
{
    return static_cast<DBFHandle>(table);
}

// The library reports its failures through this hook; the caller reports them to the teacher.
void sansMessage(const char *) {}

// Lists every file, hidden ones included, and returns the full path of the first whose name equals
// nom ignoring case. It is empty when the folder is missing or nothing matches.
QString trouveFichier(const QString &dossier, const QString &nom)
{
    const QDir d(dossier);
    if (!d.exists())
        return {};
    const QStringList tous = d.entryList(QDir::Files | QDir::Hidden);
    for (const QString &f : tous)
        if (f.compare(nom, Qt::CaseInsensitive) == 0)
            return d.filePath(f);
    return {};
}

// The library opens names it derives from the table's own, in lower or upper case ("x.dbf" or
// "x.DBF", then "x.cpg"): each is looked for whatever its case, as the table was.
SAFile (*s_ouvreParDefaut)(const char *, const char *) = nullptr;

// Relies on s_ouvreParDefaut, which ouvre sets just before DBFOpenLL. A name found under another
// case replaces the asked one; otherwise the asked name is opened as it is.
SAFile ouvreSansCasse(const char *nom, const char *mode)
{
    const QFileInfo demande(QFile::decodeName(nom));
    const QString trouve = trouveFichier(demande.absolutePath(), demande.fileName());
    return s_ouvreParDefaut(trouve.isEmpty() ? nom : QFile::encodeName(trouve).constData(), mode);
}

} // namespace

TableDBase::~TableDBase()
{
    ferme();
}

void TableDBase::ferme()
{
    if (m_table)
        DBFClose(poignee(m_table));
    // Nulled after closing, so a second call, such as the destructor's after an explicit ferme,
    // closes nothing twice.
    m_table = nullptr;
    m_enregistrement = m_nombre = 0;
}

bool TableDBase::ouvre(const QString &dossier, const QString &nomTable)
{
    // Any table already open is closed first, and it stays closed if this one fails.
    ferme();
    const QString chemin = trouveFichier(dossier, nomTable);
    if (chemin.isEmpty())
        return false;
    SAHooks crochets;
    SASetupDefaultHooks(&crochets);
    crochets.Error = sansMessage;
    // The library's own opener is kept so that ouvreSansCasse can call it with the corrected name.
    s_ouvreParDefaut = crochets.FOpen;
    crochets.FOpen = ouvreSansCasse;
    m_table = DBFOpenLL(QFile::encodeName(chemin).constData(), "rb", &crochets);
    if (!m_table)
        return false;
    m_nombre = DBFGetRecordCount(poignee(m_table));
    m_page = pageDeCodeDe(DBFGetCodePage(poignee(m_table)));
    // Skips leading deleted records. For an empty table m_enregistrement stays 0, equal to
    // m_nombre, so fin() is true at once.
    avanceSurNonEfface(0);
    return true;
}

bool TableDBase::fin() const
{
    // Also true when no table is open, so suivant and texte need no separate check.
    return !m_table || m_enregistrement >= m_nombre;
}

void TableDBase::suivant()
{
    if (!fin())
        avanceSurNonEfface(m_enregistrement + 1);
}

void TableDBase::avanceSurNonEfface(int depuis)
{
    m_enregistrement = depuis;
    // A record that cannot be read stops the walk on it, so that texte() reports it.
    while (m_enregistrement < m_nombre && DBFReadTuple(poignee(m_table), m_enregistrement) && DBFIsRecordDeleted(poignee(m_table), m_enregistrement))
        ++m_enregistrement;
}

int TableDBase::nombreChamps() const
{
    return m_table ? DBFGetFieldCount(poignee(m_table)) : 0;
}

std::optional<QString> TableDBase::texte(int position) const
{
    if (fin() || position < 0 || position >= nombreChamps())
        return std::nullopt;
    // The raw record: the library's own reading trims the leading blanks, which belong to the name.
    const char *enregistrement = DBFReadTuple(poignee(m_table), m_enregistrement);
    if (!enregistrement)
        return std::nullopt;
    int largeur = 0;
    DBFGetFieldInfo(poignee(m_table), position, nullptr, &largeur, nullptr);
    const char *champ = enregistrement + poignee(m_table)->panFieldOffset[position];
    qsizetype n = largeur;
    // Trailing blanks and NUL bytes are dropped: a field of width 10 holding "DUPONT" and four
    // blanks ends with n = 6.
    while (n > 0 && (champ[n - 1] == ' ' || champ[n - 1] == '\0'))
        --n;
    return decode(champ, n, m_page);
}

TableDBase::PageDeCode TableDBase::pageDeCodeDe(const char *declaree)
{
    if (!declaree)
        return PageDeCode::Dos850;
    const QString d = QString::fromLatin1(declaree).trimmed().toUpper();
    // The number after "LDID/" is read in decimal, so "LDID/87" gives 87, which is 0x57. Text that
    // is not a number gives 0 and falls to DOS 850.
    if (d.startsWith(QLatin1String("LDID/"))) {
        switch (d.mid(5).toInt()) {
        case 0x03: // Windows ANSI
        case 0x57: // ANSI
        case 0x58: // Western European ANSI
            return PageDeCode::Windows1252;
        default:
            return PageDeCode::Dos850;
        }
    }
    // Checked before the other names, so "CP1252" and "WINDOWS-1252" both give Windows 1252.
    if (d.contains(QLatin1String("1252")))
        return PageDeCode::Windows1252;
    if (d == QLatin1String("UTF-8") || d == QLatin1String("UTF8"))
        return PageDeCode::Utf8;
    // Matches "ISO-8859-1" and "ISO88591" as well as LATIN1.
    if (d.contains(QLatin1String("8859-1")) || d.contains(QLatin1String("88591")) || d == QLatin1String("LATIN1"))
        return PageDeCode::Latin1;
    return PageDeCode::Dos850;
}

QString TableDBase::decode(const char *octets, qsizetype taille, PageDeCode page)
{
    switch (page) {
    case PageDeCode::Windows1252: return Cp1252::decode(octets, taille);
    case PageDeCode::Utf8: return QString::fromUtf8(octets, taille);
    case PageDeCode::Latin1: return QString::fromLatin1(octets, taille);
    case PageDeCode::Dos850: break;
    }
    // Bytes below 0x80 map to themselves. A higher byte o indexes kPage850 at o - 0x80, so 0x82
    // reads entry 2.
    QString texte(taille, Qt::Uninitialized);
    for (qsizetype i = 0; i < taille; ++i) {
        const auto o = static_cast<unsigned char>(octets[i]);
        texte[i] = QChar(o < 0x80 ? char16_t(o) : kPage850[o - 0x80]);
    }
    return texte;
}

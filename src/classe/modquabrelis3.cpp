/*
 * Holds the open class's shared state and the program-wide settings beside it. ReinitialiseClasse
 * resets every per-class global and empties the table, but leaves the school-year texts and the
 * test overrides. DossierProgramme and DateDuJour use an override when one was set, and otherwise
 * the application folder and the clock. DossierClasses appends SuffixeAnneeScolaire, so
 * CalculeAnneeScolaire must have run first for the folder name to carry the year.
 */
#include "classe/modquabrelis3.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace modQuabrelis3 {

qint16 TrimestreCourant = 0;
bool FeuilleModifiee = false;
qint16 EleveCourant = 0;
std::array<float, 41> NoteMaximaleDevoir{};
std::array<qint16, 45> PartiesVerrouillees{};
TableApparence OptionsApparence;
QString AnneeScolaire;
QString SuffixeAnneeScolaire;
QString CheminFichierClasse;
QString CheminEnregistrement;
QString TitreFichierClasse;
QString NomClasse;
bool ChoixTrimestreAnnule = false;
Dialogues::Reponse ReponseEnregistrer = Dialogues::AucuneReponse;
bool ChargementDepuisFichier = false;

TamponClasse &Tampon()
{
    // Allocated once and never freed, so the reference stays valid for the whole run.
    static auto *tampon = new TamponClasse();
    return *tampon;
}

namespace {
QString g_dossierProgramme;
QDate g_dateDuJour;
} // namespace

void ReinitialiseClasse()
{
    TrimestreCourant = 0;
    FeuilleModifiee = false;
    EleveCourant = 0;
    NoteMaximaleDevoir.fill(0.0f);
    PartiesVerrouillees.fill(0);
    OptionsApparence = TableApparence{};
    CheminFichierClasse.clear();
    CheminEnregistrement.clear();
    TitreFichierClasse.clear();
    NomClasse.clear();
    ChoixTrimestreAnnule = false;
    ReponseEnregistrer = Dialogues::AucuneReponse;
    ChargementDepuisFichier = false;
    Tampon().vider();
}

void FixeMaximaSeriesMoyennes()
{
    // Every load sets these four to 20. IndiceMaximum, with terms 1..3 and assignments 1..10, only
    // reaches 0..29.
    for (int i = 37; i <= 40; ++i)
        NoteMaximaleDevoir[static_cast<size_t>(i)] = 20.0f;
}

TextesAnneeScolaire AnneeScolairePour(const QDate &date)
{
    // August starts the year. 15 September 2026 gives 2026, and March 2027 gives 2026 too: both
    // become " 2026/2027" and " 2026-2027", with the leading space.
    const int premiere = date.month() >= 8 ? date.year() : date.year() - 1;
    const QString debut = u' ' + QString::number(premiere);
    const QString fin = QString::number(premiere + 1);
    return {debut + u'/' + fin, debut + u'-' + fin};
}

void CalculeAnneeScolaire()
{
    const TextesAnneeScolaire t = AnneeScolairePour(DateDuJour());
    AnneeScolaire = t.annee;
    SuffixeAnneeScolaire = t.suffixe;
}

QString DossierProgramme()
{
    // An empty override means none was set.
    if (!g_dossierProgramme.isEmpty())
        return g_dossierProgramme;
    return QCoreApplication::applicationDirPath();
}

void FixeDossierProgramme(const QString &dossier)
{
    g_dossierProgramme = dossier;
}

QDate DateDuJour()
{
    // An invalid date is how an override is cleared.
    return g_dateDuJour.isValid() ? g_dateDuJour : QDate::currentDate();
}

void FixeDateDuJour(const QDate &date)
{
    g_dateDuJour = date;
}

QString DossierClasses()
{
    return DossierProgramme() + QStringLiteral("/Mes classes") + SuffixeAnneeScolaire;
}

bool CreeDossierClasses()
{
    const QString chemin = DossierClasses();
    // Anything of that name, a file included, counts as present. mkdir creates only the last
    // level, so the program folder must exist.
    if (QFileInfo::exists(chemin))
        return true;
    return QDir().mkdir(chemin);
}

} // namespace modQuabrelis3

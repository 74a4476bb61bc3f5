/*
 * Keeps the appreciations window's state by reading it from the grade sheet, and writes what the
 * teacher types straight back into the sheet. Charge or Relit calls lit to rebuild the pupil list.
 * ChoixEleve then fills the title, legends, term appreciations, marks and averages for one row and
 * emits changement so the window redraws. Each texteModifie from the sheet queues at most one
 * Relit, and one that arrives while ecrit is writing is ignored. The key handlers only decide
 * whether a key is refused or moves the focus, and the text reaches the sheet through
 * SaisitAppreciation and SaisitLigneClasse.
 */
#include "sheettools/appreciationsnotations.h"
#include "classe/modquabrelis3.h"
#include "common/nombres.h"
#include "platform/dialogues.h"
#include "sheet/feuillenotes.h"
#include "sheet/listeeleves.h"

using namespace modQuabrelis3;
using C = FeuilleNotes::Controle;

namespace {
constexpr int LongueurLigneClasse[3] = {99, 123, 123}; // a blank typed from there goes on to the next line
// The fourth class line has no next line to pass to, so at 131 characters it beeps instead.
constexpr int LimiteLigneClasse4 = 131;

bool estEntree(int cle) { return cle == Qt::Key_Return || cle == Qt::Key_Enter; }

// Legend openings indexed by term minus one: kAvantTexte while the shown term's appreciation is
// blank, kAvecTexte once it holds text; kResultats opens the results legend.
const char *const kAvantTexte[3] = {"Vous pouvez noter ci-dessous l'appréciation ",
                                    "Vous pouvez noter ci-dessous l'appréciation du deuxième trimestre ",
                                    "Vous pouvez noter ci-dessous l'appréciation du troisième trimestre "};
const char *const kAvecTexte[3] = {"Appréciations ", "Appréciations ", "Appréciation "};
const char *const kResultats[3] = {"Les résultats du premier trimestre ", "Les résultats du deuxième trimestre ",
                                   "Les résultats du troisième trimestre "};
} // namespace

AppreciationsNotations::AppreciationsNotations(FeuilleNotes &feuille, QObject *parent)
    : QObject(parent)
    , m_feuille(&feuille)
{
    // Labels 10 to 14 keep these fixed captions, and labels 15 to 17 hold the term averages and
    // start bold.
    const char *const fixes[5] = {"Ses Moyennes :", "Ses notes du trimestre", "Trim. 1", "Trim.2", "Trim.3"};
    for (int i = 0; i < 5; ++i)
        m_libelles[size_t(10 + i)] = QString::fromUtf8(fixes[i]);
    for (int i = 15; i <= 17; ++i)
        m_gras[size_t(i)] = true;
    // Whatever the sheet does while the window is open, the window shows it once the sheet is done.
    connect(&feuille, &FeuilleNotes::texteModifie, this, [this] {
        if (!m_ecritureEnCours)
            demandeRelecture();
    });
    connect(&feuille, &QObject::destroyed, this, &AppreciationsNotations::feuilleFermee);
}

void AppreciationsNotations::demandeRelecture()
{
    // Several sheet changes before the event loop runs give a single Relit; lit clears the flag,
    // so a Charge or Relit that runs first makes the queued call do nothing.
    if (m_relectureDemandee)
        return;
    m_relectureDemandee = true;
    QMetaObject::invokeMethod(this, [this] {
        if (m_relectureDemandee)
            Relit();
    }, Qt::QueuedConnection);
}

void AppreciationsNotations::lit()
{
    m_relectureDemandee = false;
    const int t = TrimestreCourant;
    // A current term outside 1..3 keeps the term last read, so every index by t - 1 stays in
    // range.
    if (t >= 1 && t <= 3)
        m_trimestre = t;
    m_liste.clear();
    m_lignes.clear();
    for (int p = 0; p < 50; ++p) {
        const QString &nom = m_feuille->texte(C::NomEleve, p);
        const QString &prenom = m_feuille->texte(C::PrenomEleve, p);
        // Rows missing either name are left out; m_lignes stays in rising row order, which
        // EleveSuivant and ElevePrecedent rely on.
        if (!nom.isEmpty() && !prenom.isEmpty()) {
            m_liste.append(nom + QStringLiteral("  ") + prenom);
            m_lignes.append(p);
        }
    }
}

void AppreciationsNotations::Charge()
{
    if (!m_feuille)
        return;
    lit();
    // The first pupil of the list, row 0 on a sheet where it is named.
    const int p = m_lignes.isEmpty() ? 0 : m_lignes.front();
    EleveCourant = qint16(p);
    ChoixEleve(p);
}

void AppreciationsNotations::Relit()
{
    // With the sheet gone there is nothing to read: the pending flag is cleared and the window
    // told to go.
    if (!m_feuille) {
        m_relectureDemandee = false;
        emit feuilleFermee();
        return;
    }
    lit();
    // The pupil shown stays shown, wherever the sheet's order has put him since.
    int p = m_ligne;
    const bool memeEleve = m_feuille->texte(C::NomEleve, p) == m_nomAffiche
        && m_feuille->texte(C::PrenomEleve, p) == m_prenomAffiche;
    // The search matches both names; when no row matches, the old row index is shown as it now
    // stands.
    if (!memeEleve && !m_nomAffiche.isEmpty()) {
        for (int q = 0; q < 50; ++q)
            if (m_feuille->texte(C::NomEleve, q) == m_nomAffiche && m_feuille->texte(C::PrenomEleve, q) == m_prenomAffiche) {
                p = q;
                break;
            }
    }
    // Class lines are read again only while their frame is open; OuvreClasse reads them when it
    // opens.
    if (m_classeVisible)
        for (int i = 0; i < 4; ++i)
            m_lignesClasse[size_t(i)] = m_feuille->texte(C::Appreciations, 50 + i);
    ChoixEleve(p);
}

void AppreciationsNotations::ChoixEleve(int ligne)
{
    if (!m_feuille || ligne < 0 || ligne > 49)
        return;
    const FeuilleNotes &f = *m_feuille;
    const int t = m_trimestre;
    const int p = ligne;
    m_ligne = p;
    m_nomAffiche = f.texte(C::NomEleve, p);
    m_prenomAffiche = f.texte(C::PrenomEleve, p);
    const QString qui = m_nomAffiche + u' ' + m_prenomAffiche;
    const QString annee = f.texte(C::Trimestre, 2);
    m_titre = QStringLiteral("Quabrelis - Appréciations              ") + qui;
    for (int u = 1; u <= 3; ++u)
        m_appreciations[size_t(u - 1)] = f.grille().texte(MSGrille::ligneEleve(p), MSGrille::colonneAppreciation(u));
    const bool vide = m_appreciations[size_t(t - 1)].trimmed().isEmpty();
    m_legende = QString::fromUtf8(vide ? kAvantTexte[t - 1] : kAvecTexte[t - 1]) + annee + QStringLiteral(" concernant l'élève ")
        + qui + u' ';
    m_legendeResultats = QString::fromUtf8(kResultats[t - 1]) + annee + QStringLiteral(" de l'élève ") + qui + u' ';
    // The averages up to the shown term, the shown one in bold; those of later terms as at design.
    for (int u = 1; u <= 3; ++u) {
        m_libelles[size_t(14 + u)] = u <= t ? f.texte(FeuilleNotes::moyenneTrimestre(u), p) : QString();
        // Example with term 2: label 15 shows the term 1 average in normal weight, label 16 the
        // term 2 average in bold, and label 17 stays empty and bold.
        m_gras[size_t(14 + u)] = u >= t;
    }
    for (int j = 0; j < 10; ++j) {
        // Marks of assignment j for row p sit at j * 50 + p; the maximum comes from the shown
        // term's block of ten, so term 2, assignment 3 reads NoteMaximaleDevoir[13].
        const QString &note = f.texte(C::Notes, j * 50 + p);
        m_libelles[size_t(j)] = note.isEmpty()
            ? QString()
            : note + QStringLiteral(" / ") + Nombres::texteCourt(NoteMaximaleDevoir[size_t((t - 1) * 10 + j)]);
    }
    emit changement();
}

void AppreciationsNotations::ChoisitDansListe(int position)
{
    if (position < 0 || position >= m_lignes.size())
        return;
    EleveCourant = qint16(m_lignes[position]);
    ChoixEleve(EleveCourant);
}

void AppreciationsNotations::EleveSuivant()
{
    // The next pupil of the list, whatever rows lie empty between; after the last, the first.
    int p = m_lignes.isEmpty() ? 0 : m_lignes.front();
    // Example: with list rows 2, 5 and 9, showing row 5 gives 9; showing 9, no row is greater and
    // row 2 follows.
    for (int q : m_lignes)
        if (q > m_ligne) {
            p = q;
            break;
        }
    EleveCourant = qint16(p);
    ChoixEleve(p);
}

void AppreciationsNotations::ElevePrecedent()
{
    // The pupil before in the list; the first stays.
    int p = m_lignes.isEmpty() ? 0 : m_lignes.front();
    // This gives the last listed row before the shown one; with the list empty, the row just above
    // is used, down to 0.
    for (int q : m_lignes)
        if (q < m_ligne)
            p = q;
    if (m_lignes.isEmpty() && m_ligne > 0)
        p = m_ligne - 1;
    EleveCourant = qint16(p);
    ChoixEleve(p);
}

void AppreciationsNotations::ecrit(int controle, int index, const QString &texte)
{
    if (!m_feuille)
        return;
    // A texteModifie arriving during fixeTexte finds the flag set and asks no reread of the
    // window's own text.
    m_ecritureEnCours = true;
    m_feuille->fixeTexte(C(controle), index, texte);
    m_ecritureEnCours = false;
}

void AppreciationsNotations::SaisitAppreciation(const QString &texte)
{
    m_appreciations[size_t(m_trimestre - 1)] = texte;
    // The text is always kept locally, but it reaches the sheet only while the sheet's current
    // term is still the term shown.
    if (!m_feuille || TrimestreCourant != m_trimestre)
        return;
    ecrit(int(C::Appreciations), m_ligne, texte);
    FeuilleModifiee = true;
}

bool AppreciationsNotations::ToucheAppreciation(int u, int cle, const QString &texte)
{
    const int code = ListeEleves::CodeTape(cle, texte);
    if (code == -1)
        return true;
    // The sheet's appreciation box holds one line: Enter adds nothing.
    if (code == -2 || code == 13)
        return false;
    // At 150 characters every code other than -1, -2 and 13 is refused with a beep.
    if (appreciation(u).size() >= LimiteAppreciation) {
        Plateforme::dialogues().bip();
        return false;
    }
    return true;
}

void AppreciationsNotations::RelacheAppreciation()
{
    FeuilleModifiee = true;
}

void AppreciationsNotations::OuvreClasse()
{
    if (!m_feuille)
        return;
    // The class lines are boxes 50 to 53 of the appreciations control, after the 50 pupil rows.
    for (int i = 0; i < 4; ++i)
        m_lignesClasse[size_t(i)] = m_feuille->texte(C::Appreciations, 50 + i);
    m_classeVisible = true;
    emit changement();
}

void AppreciationsNotations::FermeClasse()
{
    // Every line typed is already on the sheet.
    m_classeVisible = false;
    emit changement();
}

void AppreciationsNotations::SaisitLigneClasse(int i, const QString &texte)
{
    m_lignesClasse[size_t(i)] = texte;
    ecrit(int(C::Appreciations), 50 + i, texte);
    // A class line typed here is part of the class like one typed on the sheet.
    FeuilleModifiee = true;
}

AppreciationsNotations::ToucheLigne AppreciationsNotations::ToucheLigneClasse(int i, int cle, const QString &texte)
{
    ToucheLigne r;
    const int code = ListeEleves::CodeTape(cle, texte);
    if (code == -1)
        return r;
    if (code == -2) {
        r.refusee = true;
        return r;
    }
    const int l = int(m_lignesClasse[size_t(i)].size());
    if (i == 3) {
        if (l >= LimiteLigneClasse4) {
            Plateforme::dialogues().bip();
            r.refusee = ListeEleves::RefuseALaLimite(code);
        }
        return r;
    }
    if (l >= LongueurLigneClasse[i]) {
        if (code == ' ') {
            r.focusVers = i + 1;
            return r;
        }
        if (i > 0)
            m_longueurMax[size_t(i)] = l;
    }
    const int max = m_longueurMax[size_t(i)];
    r.refusee = code >= 32 && max > 0 && l >= max;
    return r;
}

int AppreciationsNotations::RelacheLigneClasse(int i, int cle) const
{
    return estEntree(cle) && i < 3 ? i + 1 : -1;
}

/*
 * Keeps the state of the Options window in one shared instance reached through Options(). That
 * state covers the page and tab shown, the rounding choices, the grading explanation and what
 * closing must restore. Each prepare method starts an opening through debutOuverture, which
 * records the sheet, the grading mode and the modified flag. ok applies the shown page's effect
 * and may recompute the averages, while fermeture undoes a grading change; both end in decharge.
 * Rounding modes live in the sheet grid's arrondi cells: column t + 3m holds mode m of term t, -1
 * when set and 0 when not.
 */
#include "settings/etatoptions.h"
#include "classe/modquabrelis3.h"
#include "platform/dialogues.h"
#include "sheet/calculsnotes.h"
#include "sheet/choixapparence.h"
#include "sheet/feuillenotes.h"

using namespace modQuabrelis3;
using C = FeuilleNotes::Controle;

namespace {

// A term from 1 to 3 is on show; any other value of TrimestreCourant skips the term's own box and
// title.
bool trimestreMontre()
{
    return TrimestreCourant >= 1 && TrimestreCourant <= 3;
}

constexpr const char *kTitresArrondi[3] = {"Quabrelis- Arrondir les moyennes du premier trimestre",
                                           "Quabrelis- Arrondir les moyennes du second trimestre",
                                           "Quabrelis- Arrondir les moyennes du troisième trimestre"};
constexpr const char *kCaseACocher[3] = {"La case correspondante aux moyennes du premier trimestre doit être cochée",
                                         "Vous devez cocher la case correspondante aux moyennes du second trimestre",
                                         "Vous devez cocher la case correspondante aux moyennes du troisième trimestre"};

// Sets one rounding mode for (p, u) and clears the two others.
void seulMode(MSGrille &g, int p, int u, int m)
{
    // In pupil row p of term u, mode m's column u + 3m gets -1 and the other two get 0: u = 2, m =
    // 1 sets column 5 and clears columns 2 and 8.
    for (int autre = 0; autre <= 2; ++autre)
        g.arrondi(p, u + 3 * autre) = autre == m ? -1 : 0;
}

} // namespace

EtatOptions &Options()
{
    static EtatOptions options;
    return options;
}

bool EtatOptions::estCharge(const FeuilleNotes &feuille) const
{
    return Apparence().estCharge(feuille);
}

bool EtatOptions::estCharge() const
{
    // Loaded as long as Apparence holds a sheet, whatever m_feuille is.
    return Apparence().feuille() != nullptr;
}

void EtatOptions::decharge()
{
    Apparence().decharge();
    // Later rounding and grading calls find m_feuille null and leave the sheet alone.
    m_feuille = nullptr;
}

void EtatOptions::montrePage(int page)
{
    m_page = page;
}

void EtatOptions::clicOnglet(int onglet)
{
    m_onglet = onglet;
    // Tab 1 is appearance, 2 rounding and 3 grading; any other value is only recorded.
    switch (onglet) {
    case 1:
        m_titre = QStringLiteral("Quabrelis- Options");
        montrePage(PageApparence);
        break;
    case 2: AffichageArrondirOptions(); break;
    case 3: AffichageCoefficientOptions(); break;
    default: break;
    }
}

// --- Appearance ---------------------------------------------------------------------------

int EtatOptions::enteteChoisi() const
{
    return Apparence().entete();
}

int EtatOptions::quadrillageChoisi() const
{
    return Apparence().quadrillage();
}

int EtatOptions::dureeChoisie() const
{
    return Apparence().duree();
}

void EtatOptions::selectionneDuree(int i)
{
    Apparence().selectionneDuree(i);
}

void EtatOptions::choisitEntete(int i)
{
    // Picking the current heading colour again neither changes it nor marks the class modified.
    if (Apparence().entete() == i)
        return;
    Apparence().selectionneEntete(i);
    // Remembered so that fermeture keeps the modified flag for a colour change.
    m_couleurChoisie = true;
    FeuilleModifiee = true;
}

void EtatOptions::choisitQuadrillage(int i)
{
    if (Apparence().quadrillage() == i)
        return;
    Apparence().selectionneQuadrillage(i);
    m_couleurChoisie = true;
    FeuilleModifiee = true;
}

// --- Rounding -----------------------------------------------------------------------------

void EtatOptions::clicArrondi(int i)
{
    FeuilleModifiee = true;
    if (!m_feuille)
        return;
    int &trimestre = m_feuille->notes().TrimestreArrondi;
    if (trimestre <= 0)
        trimestre = 1;
    // Choices up to 2 are rounding modes and activate the rounding term's box; choice 3 and above
    // unticks and deactivates every active box.
    if (i <= 2) {
        if (trimestre <= 3)
            m_caseActive[size_t(trimestre - 1)] = true;
        return;
    }
    for (int u = 0; u < 3; ++u)
        if (m_caseActive[size_t(u)]) {
            m_caseCochee[size_t(u)] = false;
            m_caseActive[size_t(u)] = false;
        }
}

void EtatOptions::selectionneArrondi(int i)
{
    m_arrondi.selectionne(i, [this](int c) { clicArrondi(c); });
}

void EtatOptions::cocheCaseArrondi(int u, bool oui)
{
    if (u >= 0 && u < 3)
        m_caseCochee[size_t(u)] = oui;
}

void EtatOptions::selectionneCasParCas(int m)
{
    m_casParCasChoix.selectionne(m, [](int) { FeuilleModifiee = true; });
}

void EtatOptions::AffichageArrondirOptions()
{
    const int t = TrimestreCourant;
    if (trimestreMontre() && m_feuille) {
        // A reference into m_caseCochee, so the scan below writes term t's box directly.
        bool &coche = m_caseCochee[size_t(t - 1)];
        // The first mode set for every row of the class wins; none: case by case.
        for (int m = 0; m <= 2; ++m) {
            // A later mode is tried only while no earlier one proved set. Mode m is selected, and
            // its box stays ticked only if all 50 rows hold a nonzero cell in column t + 3m; for t
            // = 1 the modes read columns 1, 4 and 7.
            if (m > 0 && coche)
                break;
            selectionneArrondi(m);
            coche = true;
            for (int p = 0; p < 50 && coche; ++p)
                coche = m_feuille->grille().arrondi(p, t + 3 * m) != 0;
        }
        // With nothing ticked, choice 3 is shown and every box is unticked and inactive.
        if (!m_caseCochee[0] && !m_caseCochee[1] && !m_caseCochee[2]) {
            selectionneArrondi(3);
            m_caseCochee = {};
            m_caseActive = {false, false, false};
        }
        if (m_feuille)
            m_feuille->notes().TrimestreArrondi = t;
        for (int u = 1; u <= 3; ++u)
            if (u != t)
                m_caseActive[size_t(u - 1)] = false;
        m_titre = QString::fromUtf8(kTitresArrondi[t - 1]);
    }
    montrePage(PageArrondir);
}

bool EtatOptions::okArrondi()
{
    // false tells ok that nothing was applied, so it closes without recomputing.
    if (!m_feuille)
        return false;
    const int t = TrimestreCourant;
    if (!m_casParCas) {
        const int m = m_arrondi.choisi();
        if (m == 3)
            return false;
        // The shown term's box is ticked after the warning, so the mode reaches that term.
        if (trimestreMontre() && !m_caseCochee[size_t(t - 1)]) {
            Plateforme::dialogues().message(QString::fromUtf8(kCaseACocher[t - 1]), Dialogues::OK);
            m_caseCochee[size_t(t - 1)] = true;
        }
        // A ticked term gets mode m alone on all 50 rows; an unticked but active term only loses
        // mode m and keeps its other two columns.
        for (int u = 1; u <= 3; ++u) {
            if (m_caseCochee[size_t(u - 1)]) {
                for (int p = 0; p < 50; ++p)
                    seulMode(m_feuille->grille(), p, u, m);
            } else if (m_caseActive[size_t(u - 1)]) {
                for (int p = 0; p < 50; ++p)
                    m_feuille->grille().arrondi(p, u + 3 * m) = 0;
            }
        }
        return true;
    }
    // Case by case, the pupil row and the term come from the notes; when they are out of range the
    // grid stays as it is, but ok still recomputes the averages.
    const int p = m_feuille->notes().EleveArrondi, u = m_feuille->notes().TrimestreArrondi;
    if (p < 0 || p > 49 || u < 1 || u > 3)
        return true;
    // "ne rien changer": the pupil's average is not rounded.
    seulMode(m_feuille->grille(), p, u, m_casParCasChoix.choisi());
    return true;
}

// --- Grading mode -------------------------------------------------------------------------

bool EtatOptions::notationSur20() const
{
    return m_feuille ? m_feuille->option1() : true;
}

void EtatOptions::selectionneNotation(bool sur20)
{
    if (m_feuille)
        m_feuille->notes().choisitModeOptions(sur20);
}

QString EtatOptions::TexteCoefficientsAUtiliser()
{
    struct Ligne {
        const char *maximum;
        const char *coefficient;
        int blancs;
        int tirets;
    };
    // Each row holds a maximum and its coefficient, which is the maximum divided by 20 (15 / 20 =
    // 0,75), then the blanks and dashes that pad its line.
    static constexpr Ligne kLignes[6] = {{"10", "0,5", 4, 46}, {"15", "0,75", 2, 46}, {"20", "1", 8, 45},
                                         {"30", "1,5", 3, 47}, {"40", "2", 8, 45},    {"60", "3", 6, 47}};
    QString t = QStringLiteral("- Lorsque vous notez sur  5  Quabrelis utilise le coefficient 0,25 pour avoir une moyenne sur 20 ");
    for (const Ligne &l : kLignes)
        t += QStringLiteral("- ") + QString(36, u'-') + u' ' + QLatin1String(l.maximum) + u' ' + QString(46, u'-') +
             QStringLiteral("  ") + QLatin1String(l.coefficient) + QString(l.blancs, u' ') + QString(l.tirets, u'-') +
             QStringLiteral("  ");
    t += QStringLiteral("- D'une manière générale, lorsque vous n'utilisez pas que des notes sur 20, le coefficient que "
                        "Quabrelis prend en compte est obtenu en divisant la note maximale possible du devoir par 20");
    t += QStringLiteral(" pour avoir une moyenne sur 20. ");
    return t;
}

void EtatOptions::AffichageCoefficientOptions()
{
    m_titre = QStringLiteral("Quabrelis- Notations");
    m_explication = TexteCoefficientsAUtiliser();
    montrePage(PageNotation);
}

// --- Ways in and out ----------------------------------------------------------------------

void EtatOptions::debutOuverture(FeuilleNotes &feuille)
{
    // Loaded hidden or not, the window is shown from the design state of its pages.
    Apparence().touche(feuille);
    m_feuille = &feuille;
    m_titre = QStringLiteral("Options");
    m_page = PageApparence;
    m_ongletsVisibles = true;
    m_onglet = 1;
    m_arrondi.remet(3);
    // Each opening starts from rounding choice 3, with every box unticked but active and no pupil.
    m_caseCochee = {};
    m_caseActive = {true, true, true};
    m_casParCas = false;
    m_libelleEleve.clear();
    m_casParCasChoix.remet(3);
    m_explication.clear();
    // What fermeture restores: the grading mode and the modified flag from before opening.
    m_option1AvantOuverture = feuille.option1();
    m_modifieeAvantOuverture = FeuilleModifiee;
    m_couleurChoisie = false;
}

void EtatOptions::prepareTout(FeuilleNotes &feuille)
{
    debutOuverture(feuille);
}

void EtatOptions::prepareNotation(FeuilleNotes &feuille)
{
    debutOuverture(feuille);
    m_ongletsVisibles = false;
    AffichageCoefficientOptions();
}

void EtatOptions::prepareArrondi(FeuilleNotes &feuille)
{
    debutOuverture(feuille);
    m_ongletsVisibles = false;
    AffichageArrondirOptions();
}

bool EtatOptions::prepareArrondiEleve(FeuilleNotes &feuille, int t, int p)
{
    // If the notes refuse this term and pupil, nothing is prepared and false is returned.
    if (!feuille.notes().PrepareArrondiEleve(t, p))
        return false;
    debutOuverture(feuille);
    m_casParCas = true;
    const QString nom = feuille.texte(C::NomEleve, p) + u' ' + feuille.texte(C::PrenomEleve, p);
    const QString ordinal = CalculsNotes::Ordinal(t);
    m_libelleEleve = QStringLiteral("Arrondir la moyenne du ") + ordinal + QStringLiteral(" trimestre de ") + nom;
    // The pupil's current mode, the first column holding -1, becomes the preselected choice; with
    // none, choice 3 from debutOuverture stays.
    for (int m = 0; m <= 2; ++m)
        if (feuille.grille().arrondi(p, t + 3 * m) == -1) {
            selectionneCasParCas(m);
            break;
        }
    m_ongletsVisibles = false;
    AffichageArrondirOptions();
    // Set after AffichageArrondirOptions so that it replaces that method's per-term title.
    m_titre = QStringLiteral("Quabrelis- Moyenne du ") + ordinal + QStringLiteral(" trimestre de ") + nom;
    return true;
}

void EtatOptions::ok()
{
    FeuilleNotes *f = m_feuille;
    // The colours are applied already; a grading mode picked on its tab before coming back here
    // is not, until the averages are computed with it.
    if (!f || (m_page == PageApparence && f->option1() == m_option1AvantOuverture)) {
        decharge();
        return;
    }
    if (m_page == PageArrondir && !okArrondi()) {
        decharge();
        return;
    }
    // decharge clears m_feuille, so the recomputation uses the copy f kept above.
    f->notes().AjustementOptfrmCoefficient();
    decharge();
    Plateforme::dialogues().pointeurOccupe(true);
    f->RecalculeEtFocusTitres();
    Plateforme::dialogues().pointeurOccupe(false);
    // When OptionsApparence(3, 1) is 1 and a term is shown, that term's first two appearance
    // settings are copied to all three terms and reapplied to the sheet.
    if (OptionsApparence(3, 1) == 1 && trimestreMontre()) {
        const int t = TrimestreCourant;
        for (int u = 1; u <= 3; ++u) {
            OptionsApparence(1, u) = OptionsApparence(1, t);
            OptionsApparence(2, u) = OptionsApparence(2, t);
        }
        Apparence().touche(*f);
    }
}

void EtatOptions::fermeture()
{
    // Only the colours, applied and stored as they were picked, outlive the close box: a grading
    // mode picked here would otherwise hold without the averages computed with it.
    if (FeuilleNotes *f = m_feuille) {
        if (f->option1() != m_option1AvantOuverture)
            f->fixeOption1(m_option1AvantOuverture);
        // The flag stays set if it was set before opening or if a colour was picked; rounding or
        // grading changes made here no longer count.
        FeuilleModifiee = m_couleurChoisie || m_modifieeAvantOuverture;
    }
    decharge();
}

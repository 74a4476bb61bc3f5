/*
 * Performs the arithmetic and checks behind the mark sheet: it reacts to boxes being left or
 * entered, to keystrokes and releases, and to changed texts. A mark that is left is validated; on
 * the first mark of a test the test's maximum is asked for through dialogs. Then the pupil's term
 * average, the test's statistics and the column's coefficient heading are brought up to date. Term
 * averages feed class statistics and the pupil's annual average. Maxima decide the grading mode
 * (option1) and the derived coefficients. Shared state lives in module globals (current term,
 * table of maxima, refusal flag, edited indexes) and in m_differe/m_serieAFaire, which postpone
 * series statistics during a full recalculation. Sums are carried in double at each step and
 * stored back in single precision.
 */
#include "sheet/calculsnotes.h"
#include "classe/modquabrelis3.h"
#include "common/nombres.h"
#include "platform/dialogues.h"
#include "classe/modquabrelis3.h"

#include <algorithm>
#include <QtGlobal>
#include <cmath>

using namespace modQuabrelis3;
using C = FeuilleNotes::Controle;

namespace {

// All message and input boxes go through the platform's dialogs, so a test build can answer them.
Dialogues &boites()
{
    return Plateforme::dialogues();
}

// A current term outside 1 to 3 means no term is shown; every lookup in the table of maxima by
// term is guarded by this test.
bool trimestreMontre()
{
    return TrimestreCourant >= 1 && TrimestreCourant <= 3;
}

// The single-precision value of a numeric text.
std::optional<float> simple(const QString &texte)
{
    // None for any text Nombres::valeur cannot read, so callers skip empty and not-graded boxes.
    const auto v = Nombres::valeur(texte);
    if (!v)
        return std::nullopt;
    return static_cast<float>(*v);
}

// A sum carried in double and stored back in single precision.
float ajoute(float somme, double terme)
{
    // Each addition is done in double and rounded back to float, so a sum grows exactly as a
    // single-precision accumulator would.
    return static_cast<float>(static_cast<double>(somme) + terme);
}

// Class figures: "##.#0" from 10 up, else "#0.#0" and the trailing blanks.
template <typename T>
QString figureClasse(T x, const char *blancs)
{
    // The caller chooses the trailing blanks, one for averages and two for best and worst, so
    // values under 10 line up with two-digit ones.
    if (x >= T(10))
        return Nombres::formate(x, "##.#0");
    return Nombres::formate(x, "#0.#0") + QLatin1String(blancs);
}

bool texteNonNote(const QString &t)
{
    return t == QLatin1String("Abst(e)") || t == QLatin1String("Excus.") || t == QLatin1String("D.N.R.");
}

constexpr const char *kOrdinaux[10] = {"premier", "deuxième", "troisième", "quatrième", "cinquième",
                                       "sixième", "septième", "huitième", "neuvième", "dixième"};

bool estEntree(int cle)
{
    return cle == Qt::Key_Return || cle == Qt::Key_Enter;
}

// Rounding of a term average to the half point, in single precision.
float arrondiDemiPoint(float x, int mode)
{
    // An integer is returned unchanged. Mode 0 goes to the nearest half point, with ties going up:
    // 12.2 gives 12, 12.25 and 12.3 give 12.5, and 12.75 and 12.8 give 13. Mode 1 always rounds up
    // to the next half point: 12.3 gives 12.5, and 12.6 gives 13. Any other mode rounds down: 12.3
    // gives 12, and 12.6 gives 12.5.
    const float n = std::floor(x);
    if (x - n == 0.0f)
        return x;
    switch (mode) {
    case 0:
        if (n + 0.75f > x)
            return std::fabs(x - (n + 0.5f)) > std::fabs(x - n) ? n : n + 0.5f;
        return n + 1.0f;
    case 1:
        return (n + 0.5f) - x >= 0.0f ? n + 0.5f : n + 1.0f;
    default:
        return n + 0.5f > x ? n : n + 0.5f;
    }
}

} // namespace

// k is clamped to 1–10, so 0 gives "premier" and 12 gives "dixième".
QString CalculsNotes::Ordinal(int k)
{
    return QString::fromUtf8(kOrdinaux[qBound(1, k, 10) - 1]);
}

// k indexes the table without clamping, so it must be 1 to 10. Any t other than 1 and 2 takes the
// third-term wording. For example, t = 2 and k = 5 give "Cinquième devoir du second trimestre".
QString CalculsNotes::Remarque(int t, int k)
{
    static constexpr const char *kDevoirs[10] = {"Premier", "Deuxième", "Troisième", "Quatrième", "Cinquième",
                                                 "Sixième", "Septième", "Huitième", "Neuvième", "Dixième"};
    // The wordings as the teacher has always seen them, irregular terms included.
    QString trimestre;
    if (t == 1)
        trimestre = QStringLiteral("premier");
    else if (t == 2)
        trimestre = (k == 2 || k == 5) ? QStringLiteral("second") : QStringLiteral("deuxième");
    else
        trimestre = (k == 3 || k == 4) ? QStringLiteral("Troisième") : QStringLiteral("troisième");
    return QString::fromUtf8(kDevoirs[k - 1]) + QStringLiteral(" devoir du ") + trimestre + QStringLiteral(" trimestre");
}

// Called after a box's text has changed. A term average refreshes its series statistics, summed in
// double for terms 2 and 3, then the pupil's annual average. While m_differe is nonzero the series
// is only flagged, to be done once by RecalculeTout.
void CalculsNotes::apresChangement(C c, int i)
{
    switch (c) {
    case C::MoyenneTrimestre1:
    case C::MoyenneTrimestre2:
    case C::MoyenneTrimestre3: {
        const int t = int(c) - int(C::MoyenneTrimestre1) + 1;
        if (m_differe)
            m_serieAFaire[t] = true;
        else
            statistiquesSerie(c, FeuilleNotes::PlaceBilanMoyennes(t), FeuilleNotes::PlaceCompteMoyennes(t), t != 1);
        moyenneAnnuelle(i);
        break;
    }
    case C::MoyenneAnnuelle:
        if (m_differe)
            m_serieAFaire[0] = true;
        else
            statistiquesSerie(C::MoyenneAnnuelle, FeuilleNotes::PlaceBilanMoyennes(0), FeuilleNotes::PlaceCompteMoyennes(0), false);
        break;
    case C::Coefficients:
        // A load puts the filed headings before the filed maxima: deriving the mode then would
        // read the maxima of the class before and overwrite the filed mode.
        if (!m_feuille.enChargement())
            AjustementOptfrmCoefficient();
        break;
    default:
        break;
    }
}

// Mean of whichever term averages are numeric: 12.5 and 14.0 give 13.25, and none gives an empty
// box.
void CalculsNotes::moyenneAnnuelle(int p)
{
    float somme = 0.0f;
    int n = 0;
    for (int t = 1; t <= 3; ++t)
        if (const auto v = simple(texte(FeuilleNotes::moyenneTrimestre(t), p))) {
            somme = ajoute(somme, *v);
            ++n;
        }
    m_feuille.fixeTexte(C::MoyenneAnnuelle, p, n == 0 ? QString() : figureClasse(somme / float(n), "  "));
}

// moinsBonne starts at 5550, above any mark the checks accept (999 at most), so the first value
// always replaces it. The count of values at 10 or more is written even for an empty series, as
// "0".
void CalculsNotes::statistiquesSerie(C serie, int moyenne, int compte, bool doublePrecision)
{
    float somme = 0.0f, meilleure = 0.0f, moinsBonne = 5550.0f;
    double sommeDouble = 0.0;
    int n = 0, auMoins10 = 0;
    for (int p = 0; p < FeuilleNotes::LignesEleves; ++p) {
        const auto v = Nombres::valeur(texte(serie, p));
        if (!v)
            continue;
        const float f = static_cast<float>(*v);
        if (f > meilleure)
            meilleure = f;
        if (f < moinsBonne)
            moinsBonne = f;
        somme = ajoute(somme, f);
        // With doublePrecision the mean uses the values as read; otherwise it uses the same float
        // values as the running sum.
        sommeDouble += doublePrecision ? *v : f;
        ++n;
        if (f >= 10.0f)
            ++auMoins10;
    }
    m_feuille.fixeTexte(C::NombreDeMoyenne, compte, QString::number(auMoins10));
    // Empty only when there is nothing to count: a series of real zeros shows 0,00.
    if (n == 0) {
        for (int j = 0; j < 3; ++j)
            m_feuille.fixeTexte(C::BilanTrimestre, moyenne + j, QString());
        return;
    }
    if (doublePrecision)
        m_feuille.fixeTexte(C::BilanTrimestre, moyenne, figureClasse(sommeDouble / n, " "));
    else
        m_feuille.fixeTexte(C::BilanTrimestre, moyenne, figureClasse(somme / float(n), " "));
    m_feuille.fixeTexte(C::BilanTrimestre, moyenne + 1, figureClasse(meilleure, "  "));
    m_feuille.fixeTexte(C::BilanTrimestre, moyenne + 2, figureClasse(moinsBonne, "  "));
}

void CalculsNotes::sortieFocus(const FeuilleNotes::Position &quitte)
{
    if (quitte.controle == C::Notes)
        QuitteNote(quitte.index);
    else if (quitte.controle == C::BonusMalus)
        QuitteBonusMalus(quitte.index);
}

// Entering the first pupil's mark box in any column, or the first bonus box, asks the view to
// scroll back to the top.
void CalculsNotes::entreeFocus(const FeuilleNotes::Position &entre)
{
    if ((entre.controle == C::Notes && FeuilleNotes::eleveDeNote(entre.index) == 0) || (entre.controle == C::BonusMalus && entre.index == 0))
        emit m_feuille.hautDeFeuilleDemande();
}

float CalculsNotes::poids(int k) const
{
    // A column without a coefficient yet weighs one mark.
    return simple(texte(C::Coefficients, k)).value_or(1.0f);
}

// Boxes 0 to 499 run column by column, 50 pupils per test; touche steps by 50 to change column.
// The order matters. First comes the 999 cap, then the test-maximum check, whose refusal stops
// everything. Next comes the first-mark maximum question, then the coefficient heading, and last
// the reformatting, the pupil's average and the test's statistics.
void CalculsNotes::QuitteNote(int i)
{
    if (i < 0 || i > 499)
        return;
    const int k = FeuilleNotes::devoirDeNote(i), p = FeuilleNotes::eleveDeNote(i), t = TrimestreCourant;
    if (Nombres::valeurEnTete(texte(C::Notes, i)) > 999.0) {
        boites().message(QStringLiteral("Quabrelis ne vous permet pas d'avoir des notes supérieures à 999"), Dialogues::OK,
                         Dialogues::SansIcone, QStringLiteral("Quabrelis  - Note trop élevée"));
        m_feuille.donneFocus(C::Notes, i);
        return;
    }
    if (trimestreMontre()) {
        ControleNoteMaximale(int(IndiceMaximum(t, k)), i);
        // -1 is left by ControleNoteMaximale on a refusal. It is reset here so that the next time
        // the box is left, it is checked afresh.
        if (NoteRefusee == -1) {
            NoteRefusee = 0;
            return;
        }
    }
    m_feuille.EffaceSurlignage(p);
    const QString brut = texte(C::Notes, i);
    const QString nu = brut.trimmed();
    // A not-graded text is no mark, like an empty box: the average and the statistics follow.
    if (!nu.isEmpty() && nu != QLatin1String("Abs") && !texteNonNote(nu) && !Nombres::estNumerique(brut)) {
        if (brut == QLatin1String(",")) {
            boites().message(QStringLiteral("Vous avez tapé «") + brut +
                                 QStringLiteral("» ce n'est pas une valeur valide. veuillez recommencer S.V.P"),
                             Dialogues::OK);
            m_feuille.donneFocus(C::Notes, i);
        }
        return;
    }
    // NoteSur asks for the maximum only while it is still 0, that is, on the first mark of the
    // test in this term.
    if (const auto v = simple(brut); v && trimestreMontre())
        NoteSur(int(IndiceMaximum(t, k)), i, *v, Remarque(t, k));
    // Done after NoteSur, so the maximum just entered is known when coefficients are derived.
    VerifieColonneDevoir(k, i);
    const QString apres = texte(C::Notes, i);
    if (const auto v = Nombres::valeur(apres)) {
        // Values under 10 are padded with two blanks so they align with two-digit marks.
        const QString nouveau = *v < 10.0 ? Nombres::formate(*v, "#0.#0") + QStringLiteral("  ") : Nombres::formate(*v, "##.#0");
        m_feuille.fixeTexte(C::Notes, i, nouveau);
    }
    CalculeMoyenneTrimestre(p);
    CalculeBilanDevoir(k);
}

void CalculsNotes::ControleNoteMaximale(int indexMaximum, int box)
{
    const float m = NoteMaximaleDevoir[size_t(indexMaximum)];
    const auto v = simple(texte(C::Notes, box));
    if (!(m > 0.0f) || !v || !(*v > m))
        return;
    boites().message(QStringLiteral("Vous avez tapé : « ") + texte(C::Notes, box) +
                         QStringLiteral(" ».  Vous ne pouvez pas avoir une note supérieur à ") + Nombres::texteCourt(m) +
                         QStringLiteral(" pour ce devoir"),
                     Dialogues::OK);
    NoteRefusee = -1;
    m_feuille.donneFocus(C::Notes, box);
    emit m_feuille.selectionDemandee(C::Notes, box);
}

// A numeric coefficient heading marks a column in use. The first mark in a column whose heading is
// not numeric derives the coefficients. A column left with no mark but a numeric heading gets back
// "Coef.k" (for example "Coef.3"), and its statistics and maximum are cleared.
void CalculsNotes::VerifieColonneDevoir(int k, int box)
{
    bool trouve = false;
    for (int q = 0; q < FeuilleNotes::LignesEleves && !trouve; ++q)
        trouve = Nombres::estNumerique(texte(C::Notes, FeuilleNotes::indexNote(k, q)));
    const bool legendeNumerique = Nombres::estNumerique(texte(C::Coefficients, k));
    if (trouve && !legendeNumerique) {
        AjustementCoefficients();
    } else if (!trouve && legendeNumerique) {
        m_feuille.fixeTexte(C::Coefficients, k, QStringLiteral("Coef.%1").arg(k));
        EffaceDevoirVide(box);
    }
}

// With option1 on, the average is Σ(mark × coefficient) / Σcoefficients: 12 and 16 with
// coefficients 1 and 2 give 44/3 ≈ 14.67. With it off, it is Σmarks / Σcoefficients: 15/20 and
// 8/10 with coefficients 1 and 0.5 give 23/1.5 ≈ 15.33.
void CalculsNotes::CalculeMoyenneTrimestre(int p)
{
    const int t = TrimestreCourant;
    float s = 0.0f, w = 0.0f;
    bool uneNote = false;
    const bool sur20 = m_feuille.option1();
    for (int j = 1; j <= FeuilleNotes::NombreDevoirs; ++j) {
        const auto v = simple(texte(C::Notes, FeuilleNotes::indexNote(j, p)));
        if (!v)
            continue;
        uneNote = true;
        const float c = poids(j);
        s = ajoute(s, sur20 ? double(*v) * double(c) : double(*v));
        w = ajoute(w, c);
    }
    // The sums are still computed with no term shown, but nothing is written, since the target
    // column depends on the term.
    if (!trimestreMontre())
        return;
    const C label = FeuilleNotes::moyenneTrimestre(t);
    // No mark, or only coefficients of 0: no average rather than a stale one.
    if (!uneNote || !(w > 0.0f)) {
        m_feuille.fixeTexte(label, p, QString());
        return;
    }
    float x = s / w;
    // Among the pupil's three rounding cells for term t (t, t+3, t+6, for modes 0, 1, 2), the
    // first holding -1 picks the mode; with none, there is no rounding.
    for (int m = 0; m <= 2; ++m)
        if (m_feuille.grille().arrondi(p, t + 3 * m) == -1) {
            x = arrondiDemiPoint(x, m);
            break;
        }
    // The bonus or malus is added after rounding, so it is never rounded itself.
    if (const auto b = simple(texte(C::BonusMalus, p)))
        x = x + *b;
    // From 9.95 up, a value shows as 10.0 or more at one decimal, so it takes the two-digit format
    // without padding.
    m_feuille.fixeTexte(label, p, x < 9.95f ? Nombres::formate(x, "#0.0") + QStringLiteral("  ") : Nombres::formate(x, "##.0"));
}

void CalculsNotes::CalculeBilanDevoir(int k)
{
    const int t = TrimestreCourant;
    float somme = 0.0f, meilleure = 0.0f, moinsBonne = 5550.0f;
    int n = 0, auMoinsMoitie = 0;
    // Half of the test's maximum. With the maximum still 0 every mark counts as at least half;
    // with no term shown, the count stays 0.
    const float moitie = trimestreMontre() ? NoteMaximaleDevoir[IndiceMaximum(t, k)] / 2.0f : 0.0f;
    for (int q = 0; q < FeuilleNotes::LignesEleves; ++q) {
        const auto v = simple(texte(C::Notes, FeuilleNotes::indexNote(k, q)));
        if (!v)
            continue;
        if (*v > meilleure)
            meilleure = *v;
        if (*v < moinsBonne)
            moinsBonne = *v;
        somme = ajoute(somme, *v);
        ++n;
        if (trimestreMontre() && *v >= moitie)
            ++auMoinsMoitie;
    }
    m_feuille.fixeTexte(C::NombreDeMoyenne, FeuilleNotes::PlaceCompteDevoir(k), QString::number(auMoinsMoitie));
    const int base = FeuilleNotes::PlaceBilanDevoir(k);
    // Empty only without a mark: a column of real zeros shows 0,00.
    if (n == 0) {
        for (int j = 0; j < 3; ++j)
            m_feuille.fixeTexte(C::BilanTrimestre, base + j, QString());
        return;
    }
    m_feuille.fixeTexte(C::BilanTrimestre, base, figureClasse(somme / float(n), " "));
    m_feuille.fixeTexte(C::BilanTrimestre, base + 1, figureClasse(meilleure, "  "));
    m_feuille.fixeTexte(C::BilanTrimestre, base + 2, figureClasse(moinsBonne, "  "));
}

namespace {
// A maximum is a number, and never negative; false after the message.
bool maximumAdmis(const QString &x, const std::optional<double> &v)
{
    // Non-numeric and negative answers are refused with the same message; the caller asks again.
    if (v && *v >= 0.0)
        return true;
    boites().message(QStringLiteral("«") + x + QStringLiteral(" »") + QStringLiteral("  n'est pas une valeur valide !"), Dialogues::OK);
    return false;
}

bool maximumSous999(const QString &x)
{
    // Only the leading number is compared with 999.
    if (Nombres::valeurEnTete(x) <= 999.0)
        return true;
    boites().message(QStringLiteral("Note trop élevée :") + QStringLiteral(" Vous avez tapez : « ") + x +
                         QStringLiteral(" ». Quabrelis ne vous permet pas d'avoir des notes supérieures à 999"),
                     Dialogues::OK);
    return false;
}
} // namespace

// Asks only while the test's maximum is unset and the box holds text. The loop repeats until the
// answer is a non-negative number, not below the mark, and at most 999. An empty answer followed
// by "No" clears the mark instead.
void CalculsNotes::NoteSur(int indexnote, int indiceNote, float note, const QString &remarque)
{
    if (NoteMaximaleDevoir[size_t(indexnote)] != 0.0f || texte(C::Notes, indiceNote).isEmpty())
        return;
    for (;;) {
        const QString x = boites().saisie(QStringLiteral("Vous avez noté ce devoir sur ... ?"),
                                          QStringLiteral("Quabrelis-  ") + remarque + QStringLiteral(", sur ... ?"));
        if (x.isEmpty()) {
            if (boites().message(QStringLiteral("Vous n'avez pas entré de valeur !  Voulez le faire maintenant ?"),
                                 Dialogues::OuiNon) == Dialogues::Oui)
                continue;
            m_feuille.fixeTexte(C::Notes, indiceNote, QString());
            return;
        }
        const auto v = Nombres::valeur(x);
        if (!maximumAdmis(x, v))
            continue;
        // Compared as the maximum is kept, in single precision: 999,9 over a mark of 999,9 is no mistake.
        if (static_cast<float>(*v) < note) {
            boites().message(QStringLiteral("Vous avez tapez : « ") + x + QStringLiteral(" ».  Je crois que vous vous êtes trompé !"),
                             Dialogues::OK);
            continue;
        }
        if (!maximumSous999(x))
            continue;
        // The mode is re-derived at once, since a maximum other than 20 changes it.
        NoteMaximaleDevoir[size_t(indexnote)] = static_cast<float>(*v);
        AjustementOptfrmCoefficient();
        return;
    }
}

// Changes an existing maximum. A value below any mark already in the column is refused. The column
// comes from indexnote = (t − 1) × 10 + k − 1: for t = 2, index 14 gives k = 5. Returns false when
// the teacher gives up on an empty answer.
bool CalculsNotes::RectifieNoteSur(int indexnote)
{
    const int t = TrimestreCourant;
    for (;;) {
        const QString x = boites().saisie(QStringLiteral("Vous voulez noté ce devoir sur ... ?"),
                                          QStringLiteral("Quabrelis- ") +
                                              QStringLiteral("Modification de la valeur sur laquelle le devoir est noté ! "));
        if (x.isEmpty()) {
            if (boites().message(QStringLiteral("Vous n'avez pas entré de valeur pour ce devoir !  Voulez vous le faire maintenant ?"),
                                 Dialogues::OuiNon) == Dialogues::Oui)
                continue;
            return false;
        }
        const auto v = Nombres::valeur(x);
        // The same limits as a maximum asked for the first mark: never negative, never above 999.
        if (!maximumAdmis(x, v) || !maximumSous999(x))
            continue;
        bool refuse = false;
        if (trimestreMontre()) {
            const int k = indexnote - (t - 1) * 10 + 1;
            for (int q = 0; q < FeuilleNotes::LignesEleves && !refuse; ++q) {
                const auto note = Nombres::valeur(texte(C::Notes, FeuilleNotes::indexNote(k, q)));
                refuse = note && *note > *v;
            }
        }
        if (refuse) {
            boites().message(QStringLiteral("   Vous voulez noter ce devoir sur ") + x +
                                 QStringLiteral(", mais il y a des notes supérieurs à cette valeur. \n") + x +
                                 QStringLiteral(" n'est pas valide !"),
                             Dialogues::OK, Dialogues::SansIcone,
                             QStringLiteral("Quabrelis  - Vous ne pouvez pas noter ce devoir sur ") + x);
            continue;
        }
        NoteMaximaleDevoir[size_t(indexnote)] = static_cast<float>(*v);
        // Marks that a maximum was rectified; AppelleFeuilleCoef resets this flag each time the
        // coefficient window is prepared.
        NoteMaximaleRectifiee = 1;
        AjustementCoefficients();
        return true;
    }
}

// Clears the test's three statistics and, with a term shown, its maximum, so the next first mark
// asks for it again.
void CalculsNotes::EffaceDevoirVide(int box)
{
    if (box < 0 || box > 499)
        return;
    const int k = FeuilleNotes::devoirDeNote(box);
    for (int j = 0; j < 3; ++j)
        m_feuille.fixeTexte(C::BilanTrimestre, FeuilleNotes::PlaceBilanDevoir(k) + j, QString());
    if (trimestreMontre())
        NoteMaximaleDevoir[IndiceMaximum(TrimestreCourant, k)] = 0.0f;
    AjustementOptfrmCoefficient();
}

namespace {
// Neither 0 nor exactly 20.
bool impair(float m) { return m != 0.0f && m != 20.0f; }
bool impairPositif(float m) { return m > 0.0f && m != 20.0f; }
// Reads the shown term, so it is only meaningful when trimestreMontre holds; every caller here
// checks that first.
float maximum(int k) { return NoteMaximaleDevoir[IndiceMaximum(TrimestreCourant, k)]; }
} // namespace

// The class counts as modified only when the mode actually changes.
void CalculsNotes::choisitModeOptions(bool tousSur20)
{
    // The options window's choice: a change of mode is a change of the class.
    if (m_feuille.option1() != tousSur20) {
        m_feuille.fixeOption1(tousSur20);
        FeuilleModifiee = true;
    }
}

namespace {
// The maxima of the shown term that are neither unset nor exactly 20.
struct MaximaImpairs {
    bool un = false;
    bool unPositif = false;
};
// un: some maximum is nonzero and not 20; unPositif: some maximum is positive and not 20.
MaximaImpairs maximaImpairs()
{
    MaximaImpairs r;
    for (int j = 1; j <= FeuilleNotes::NombreDevoirs; ++j) {
        r.un = r.un || impair(maximum(j));
        r.unPositif = r.unPositif || impairPositif(maximum(j));
    }
    return r;
}
} // namespace

// All maxima 0 or 20 give the all-on-20 mode, and any positive other maximum gives the other mode.
void CalculsNotes::modeDuPremierTrimestre()
{
    // Only negative odd maxima: neither mode is chosen.
    const MaximaImpairs m = maximaImpairs();
    if (!m.un)
        choisitModeOptions(true);
    else if (m.unPositif)
        choisitModeOptions(false);
}

// Terms 2 and 3 set option1 straight from the maxima, without marking the class modified, unlike
// term 1, which goes through choisitModeOptions.
void CalculsNotes::AjustementOptfrmCoefficient()
{
    if (!trimestreMontre())
        return;
    if (TrimestreCourant == 1) {
        modeDuPremierTrimestre();
        return;
    }
    bool tous20ouMoins = true;
    for (int j = 1; j <= FeuilleNotes::NombreDevoirs; ++j)
        tous20ouMoins = tous20ouMoins && (maximum(j) == 20.0f || !(maximum(j) > 0.0f));
    m_feuille.fixeOption1(tous20ouMoins);
}

// For each column, a positive maximum other than 20 with no numeric heading becomes coefficient
// maximum/20, so 10 gives "0.50", and that mode is dropped. A maximum of 20 gives "1.00". A
// numeric heading either restores the all-on-20 mode or rewrites every numeric heading from its
// maximum. In term 3, the first branch does not update txtCoefficients. The mode is settled once
// more after the loop.
void CalculsNotes::AjustementCoefficients()
{
    if (!trimestreMontre())
        return;
    const int t = TrimestreCourant;
    auto texteCoef = [](float x) { return Nombres::formate(x, "0.00"); };
    for (int k = 1; k <= FeuilleNotes::NombreDevoirs; ++k) {
        const bool numerique = Nombres::estNumerique(texte(C::Coefficients, k));
        const float m = maximum(k);
        if (impairPositif(m) && !numerique) {
            choisitModeOptions(false);
            const QString c = texteCoef(m / 20.0f);
            m_feuille.fixeTexte(C::Coefficients, k, c);
            if (t != 3)
                txtCoefficients = c;
        } else if (m == 20.0f && !numerique) {
            m_feuille.fixeTexte(C::Coefficients, k, texteCoef(1.0f));
        } else if (numerique && !maximaImpairs().un) {
            choisitModeOptions(true);
        } else if (numerique) {
            for (int j = 1; j <= FeuilleNotes::NombreDevoirs; ++j) {
                if (!Nombres::estNumerique(texte(C::Coefficients, j)))
                    continue;
                const float mj = maximum(j);
                if (mj == 20.0f) {
                    m_feuille.fixeTexte(C::Coefficients, j, texteCoef(1.0f));
                } else if (impair(mj)) {
                    const QString c = texteCoef(mj / 20.0f);
                    m_feuille.fixeTexte(C::Coefficients, j, c);
                    txtCoefficients = c;
                }
            }
        }
    }
    if (t == 1)
        modeDuPremierTrimestre();
    else
        choisitModeOptions(!maximaImpairs().un);
}

void CalculsNotes::QuitteBonusMalus(int p)
{
    const QString t = texte(C::BonusMalus, p);
    auto vide = [this, p] {
        m_feuille.fixeTexte(C::BonusMalus, p, QString());
        // An emptied box takes its old value out of the average at once.
        CalculeMoyenneTrimestre(p);
    };
    if (!t.isEmpty() && !Nombres::estNumerique(t)) {
        boites().message(QStringLiteral("Vous avez tapé «") + t + QStringLiteral("», ce n'est ni un bonus ni un malus."), Dialogues::OK);
        vide();
        return;
    }
    if (const auto b = simple(t)) {
        // The average the bonus would go on, without the pupil's rounding.
        float num = 0.0f, den = 0.0f;
        const bool sur20 = m_feuille.option1();
        for (int k = 1; k <= FeuilleNotes::NombreDevoirs; ++k)
            if (const auto v = simple(texte(C::Notes, FeuilleNotes::indexNote(k, p)))) {
                const float c = poids(k);
                num = ajoute(num, sur20 ? double(*v) * double(c) : double(*v));
                den = ajoute(den, c);
            }
        if (den > 0.0f) {
            const float a = static_cast<float>(Nombres::arrondi(num / den, 1));
            const QString nom = texte(C::NomEleve, p) + QStringLiteral("  ") + texte(C::PrenomEleve, p);
            QString message;
            if (a + *b > 20.0f)
                message = QStringLiteral("Avec un bonus de ") + t + QStringLiteral(" l'élève ") + nom +
                          QStringLiteral(" obtient une moyenne supérieur à 20. Vous devez revoir la valeur du bonus ");
            else if (a + *b < 0.0f)
                message = QStringLiteral("Avec un malus de ") + t + QStringLiteral(" l'élève ") + nom +
                          QStringLiteral(" obtient une moyenne négative. Vous devez revoir la valeur du malus ");
            if (!message.isEmpty()) {
                boites().message(message, Dialogues::OK);
                vide();
                m_feuille.donneFocus(C::BonusMalus, p);
                return;
            }
        }
        if (*b > 2.0f || *b < -2.0f) {
            boites().message(*b > 2.0f ? QStringLiteral("Quabrelis n'autorise pas de bonus plus grand que deux")
                                       : QStringLiteral("Quabrelis n'autorise pas de malus plus petit que moins deux"),
                             Dialogues::OK);
            m_feuille.donneFocus(C::BonusMalus, p);
            return;
        }
    }
    m_feuille.EffaceSurlignage(p);
    CalculeMoyenneTrimestre(p);
    CalculeBilanDevoir(1);
    TotalBonusMalus();
}

// The total goes in the Dates box set aside for it; it is empty when no bonus box is numeric.
void CalculsNotes::TotalBonusMalus()
{
    float total = 0.0f;
    bool un = false;
    for (int q = 0; q < FeuilleNotes::LignesEleves; ++q)
        if (const auto v = simple(texte(C::BonusMalus, q))) {
            total = ajoute(total, *v);
            un = true;
        }
    m_feuille.fixeTexte(C::Dates, FeuilleNotes::BoiteTotalBonusMalus, un ? Nombres::texteCourt(total) : QString());
}

// While m_differe is raised, each pupil's new term average only flags its series, so each flagged
// series is computed once instead of once per pupil. As a counter, it also copes with nested
// calls.
void CalculsNotes::RecalculeTout()
{
    ++m_differe;
    for (int p = 0; p < FeuilleNotes::LignesEleves; ++p)
        CalculeMoyenneTrimestre(p);
    --m_differe;
    for (int t = 1; t <= 3; ++t)
        if (m_serieAFaire[t]) {
            m_serieAFaire[t] = false;
            statistiquesSerie(FeuilleNotes::moyenneTrimestre(t), FeuilleNotes::PlaceBilanMoyennes(t), FeuilleNotes::PlaceCompteMoyennes(t), t != 1);
        }
    if (m_serieAFaire[0]) {
        m_serieAFaire[0] = false;
        statistiquesSerie(C::MoyenneAnnuelle, FeuilleNotes::PlaceBilanMoyennes(0), FeuilleNotes::PlaceCompteMoyennes(0), false);
    }
    for (int k = 1; k <= FeuilleNotes::NombreDevoirs; ++k)
        CalculeBilanDevoir(k);
    TotalBonusMalus();
}

// Returns true when the keystroke is consumed. In mark boxes, a single letter from B to Y is
// swallowed, while A and Z pass, and "." is turned into the decimal comma. Down or Enter moves to
// the next box, and 499 wraps to 0. Right at the end of the text jumps 50 to the next test, and
// from the last column to the pupil's bonus box. Left at the start goes back 50, except in the
// first column.
bool CalculsNotes::touche(C c, int i, FeuilleNotes::Frappe &f)
{
    if (c == C::Notes) {
        if (f.texte.size() == 1) {
            const char16_t u = f.texte[0].unicode();
            if (u >= u'B' && u <= u'Y')
                return true;
            if (u == u'.')
                f.texte = QStringLiteral(",");
        }
        // Moving through the boxes changes nothing: only a text typed marks the class (saisit).
        auto va = [this](C vers, int j) { m_feuille.donneFocus(vers, j); };
        auto debut = [this](C vers, int j) { emit m_feuille.curseurDemande(vers, j, false); };
        switch (f.cle) {
        case Qt::Key_Down:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (i == 499) {
                va(C::Notes, 0);
            } else {
                debut(C::Notes, i + 1);
                va(C::Notes, i + 1);
                emit m_feuille.ligneAGarderVisible(C::Notes, i + 1, false);
            }
            return true;
        case Qt::Key_Up:
            debut(C::Notes, std::max(i - 1, 0));
            if (i > 0) {
                va(C::Notes, i - 1);
                emit m_feuille.ligneAGarderVisible(C::Notes, i - 1, true);
            }
            return true;
        case Qt::Key_Right:
            if (!f.curseurALaFin)
                return false;
            if (i < 450) {
                debut(C::Notes, i + 50);
                va(C::Notes, i + 50);
            } else {
                debut(C::BonusMalus, i - 450);
                va(C::BonusMalus, i - 450);
            }
            return true;
        case Qt::Key_Left:
            if (i < FeuilleNotes::LignesEleves)
                return false;
            if (!f.curseurAuDebut)
                return false;
            emit m_feuille.curseurDemande(C::Notes, i - 50, true);
            va(C::Notes, i - 50);
            return true;
        default:
            return false;
        }
    }
    // Only digits, signs, comma and space can be typed; Enter and Backspace pass. Down from the
    // last box (49) goes to the first remark box and back to the top.
    if (c == C::BonusMalus) {
        if (f.texte.size() == 1 && !estEntree(f.cle) && f.cle != Qt::Key_Backspace) {
            const char16_t u = f.texte[0].unicode();
            if (u == u'.')
                f.texte = QStringLiteral(",");
            else if (!((u >= u'0' && u <= u'9') || u == u'+' || u == u'-' || u == u',' || u == u' '))
                return true;
        }
        switch (f.cle) {
        case Qt::Key_Down:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (i < 49) {
                emit m_feuille.curseurDemande(C::BonusMalus, i + 1, false);
                m_feuille.donneFocus(C::BonusMalus, i + 1);
                emit m_feuille.ligneAGarderVisible(C::BonusMalus, i + 1, false);
            } else {
                m_feuille.donneFocus(C::Appreciations, 0);
                emit m_feuille.hautDeFeuilleDemande();
            }
            return true;
        case Qt::Key_Up:
            emit m_feuille.curseurDemande(C::BonusMalus, std::max(i - 1, 0), false);
            if (i > 0) {
                m_feuille.donneFocus(C::BonusMalus, i - 1);
                emit m_feuille.ligneAGarderVisible(C::BonusMalus, i - 1, true);
            }
            return true;
        case Qt::Key_Right:
            if (!f.curseurALaFin)
                return false;
            m_feuille.donneFocus(C::Appreciations, i);
            return true;
        case Qt::Key_Left:
            if (!f.curseurAuDebut)
                return false;
            m_feuille.donneFocus(C::Notes, 450 + i);
            return true;
        default:
            return false;
        }
    }
    return false;
}

// On key release, a mark box holding anything other than a number, nothing, a not-graded marker or
// a lone separator opens the not-graded choice. IndexNoteLettre is set first, so the answer goes
// to this box.
void CalculsNotes::relache(C c, int i)
{
    if (c != C::Notes)
        return;
    const QString &t = texte(C::Notes, i);
    if (Nombres::estNumerique(t) || t.isEmpty() || texteNonNote(t) || t == QLatin1String(",") || t == QLatin1String("."))
        return;
    IndexNoteLettre = i;
    // The teacher's answer is the teacher's change: the class is modified as by a typed mark.
    if (const auto choix = Plateforme::dialogues().elevePasNote())
        m_feuille.saisit(C::Notes, IndexNoteLettre, *choix);
}

// Outside 1 to 10 the default result is returned and no edited index is set. The maximum label,
// and the modify button with it, appears only when the maximum is set. A missing coefficient shows
// "1.00". Previous is disabled on the first column and next on the tenth.
CalculsNotes::PreparationCoefficient CalculsNotes::AppelleFeuilleCoef(int index)
{
    NoteMaximaleRectifiee = 0;
    PreparationCoefficient r;
    if (index < 1 || index > 10)
        return r;
    const int k = index, t = TrimestreCourant;
    DevoirCoefficientEdite = k;
    r.titre = QStringLiteral("Coefficient du ") + Ordinal(k) + QStringLiteral(" devoir");
    if (trimestreMontre()) {
        const float m = NoteMaximaleDevoir[IndiceMaximum(t, k)];
        if (m != 0.0f) {
            r.lblDevoirSur = Nombres::texteCourt(m);
            IndexNoteMaximaleEditee = int(IndiceMaximum(t, k));
        }
    }
    if (const auto c = simple(texte(C::Coefficients, k))) {
        r.txtCoefficients = Nombres::formate(*Nombres::valeur(texte(C::Coefficients, k)), "0.00");
        CoefficientAffiche = *c;
    } else {
        r.txtCoefficients = Nombres::formate(1.0, "0.00");
        CoefficientAffiche = 1.0f;
    }
    txtCoefficients = r.txtCoefficients;
    IndexCoefficientEdite = k;
    r.modifierActif = !r.lblDevoirSur.isEmpty();
    r.precedentActif = k != 1;
    r.suivantActif = k != 10;
    return r;
}

// Rounding is allowed only for the shown term. t must be 1 to 3, as it indexes the refusal texts.
bool CalculsNotes::PrepareArrondiEleve(int t, int p)
{
    if (t != TrimestreCourant) {
        static constexpr const char *kRefus[3][2] = {
            {"les notes du premier trimestre doivent être affichées pour pouvoir en arrondir les moyennes",
             "Quabrelis- Arrondir une moyenne du premier trimestre"},
            {"les notes du deuxième trimestre doivent être affichées pour pouvoir en arrondir les moyennes",
             "Quabrelis- Arrondir une moyenne du second trimestre"},
            {"les notes du troisième trimestre doivent être affichées pour pouvoir en arrondir les moyennes",
             "Quabrelis- Arrondir une moyenne du troisième trimestre"},
        };
        boites().message(QString::fromUtf8(kRefus[t - 1][0]), Dialogues::OK, Dialogues::SansIcone, QString::fromUtf8(kRefus[t - 1][1]));
        return false;
    }
    TrimestreArrondi = t;
    EleveArrondi = p;
    return true;
}

// An empty string clears the line when help is off. sansNom also accepts the uppercase
// placeholder, while nomme rejects only the plain one. A mark and its maximum appear only with a
// term shown. A non-numeric box on a column in use reads as absent.
std::optional<QString> CalculsNotes::AideNote(int x, bool aideActive) const
{
    if (!aideActive)
        return QString();
    const int k = FeuilleNotes::devoirDeNote(x), p = FeuilleNotes::eleveDeNote(x), t = TrimestreCourant;
    const QString &s = texte(C::NomEleve, p), &f = texte(C::PrenomEleve, p), &m = texte(C::Notes, x);
    const QString o = Ordinal(k);
    const bool sansNom = s.isEmpty() || s == QStringLiteral("Elève") || s == QStringLiteral("ELÈVE");
    const bool nomme = !s.isEmpty() && s != QStringLiteral("Elève");
    const bool enService = Nombres::estNumerique(texte(C::Coefficients, k));
    const auto note = Nombres::valeur(m);
    if (m.isEmpty() && sansNom)
        return QStringLiteral("Vous pouvez inscrire dans cette colonne les notes du ") + o + QStringLiteral(" devoir");
    if (m.isEmpty() && !sansNom && !enService)
        return QStringLiteral("Vous pouvez noter ici la note du ") + o + QStringLiteral(" devoir de ") + s + u' ' + f;
    if (note && nomme && enService && trimestreMontre())
        return s + u' ' + f + QStringLiteral(" a obtenu ") + Nombres::formate(*note, "##0.##") + u'/' +
               Nombres::texteCourt(NoteMaximaleDevoir[IndiceMaximum(t, k)]) + QStringLiteral(" au ") + o +
               QStringLiteral(" devoir");
    if (!note && nomme && enService)
        return s + u' ' + f + QStringLiteral(" était absent(e) au ") + o + QStringLiteral(" devoir");
    return std::nullopt;
}

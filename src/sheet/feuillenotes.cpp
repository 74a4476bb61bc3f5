/*
 * Holds every box of the marks sheet: per control, a text and a read-only flag for each index,
 * sized by taille. All text changes go through fixeTexte, which stores the text, then
 * apresChangement copies it into the grid cell of the shown term and passes it to the pupil list
 * and the marks calculations, then emits texteModifie. Focus moves go through donneFocus and
 * valideBoiteCourante, which run the leave and enter handling and use a generation counter to
 * notice when that handling moved the focus again. ChargeClasse fills the colours, grid and boxes
 * from the class buffer, and EcritDansTampon writes them back. Marks, bonus or malus and
 * appreciations of every term are taken from the grid, which keeps all three terms, while the
 * boxes hold only the shown one.
 */
#include "sheet/feuillenotes.h"
#include "sheet/calculsnotes.h"
#include "sheet/listeeleves.h"
#include "classe/modquabrelis3.h"
#include "platform/couleursvb.h"
#include "classe/emplacementsclasse.h"
#include "classe/modquabrelis3.h"
#include "sheet/choixapparence.h"

using namespace modQuabrelis3;
using C = FeuilleNotes::Controle;

namespace {

// Texts that change with the term: the term caption and labels 2 and 5, indexed by term minus one.
struct TextesTrimestre {
    const char *trimestre;
    const char *etiquette2;
    const char *etiquette5;
};
constexpr TextesTrimestre kTextesTrimestre[3] = {
    {"PREMIER TRIMESTRE", "LES  NOTES  ET  LES  APPRECIATIONS  DU  PREMIER  TRIMESTRE",
     "LES  APPRECIATIONS  DU  PREMIER  TRIMESTRE     "},
    {"DEUXIEME TRIMESTRE", "LES  NOTES  ET  LES  APPRECIATIONS  DU  DEUXIEME  TRIMESTRE",
     "LES  APPRECIATIONS  DU  DEUXIEME  TRIMESTRE     "},
    {"TROISIEME TRIMESTRE", "LES  NOTES  ET  LES  APPRECIATIONS  DU  TROISIEME  TRIMESTRE",
     "LES  APPRECIATIONS  DU  TROISIEME  TRIMESTRE     "},
};

// Read access to the buffer cell named by an emplacement's field and line.
const ValeurStockee &slot(EmplacementsClasse::Emplacement e)
{
    return Tampon()(e.champ, e.ligne);
}
} // namespace

// Number of boxes per control; any control without a case has 50, one per pupil row. Notes holds
// 500 boxes, ten blocks of 50, as boitesDePartie lays them out.
int FeuilleNotes::taille(Controle c)
{
    switch (c) {
    case C::Notes: return 500;
    case C::Appreciations: return 54;
    case C::Dates: return 121;
    case C::Coefficients: return 12;
    case C::BilanTrimestre: return 45;
    case C::NombreDeMoyenne: return 14;
    case C::Trimestre: return 3;
    case C::Etiquette:
    case C::LibelleDates: return 6;
    case C::CheminFichier:
    case C::Aides:
    case C::Titre: return 1;
    default: return 50;
    }
}

// Both colours start at choice 0. The boxes are sized before initialiseTextes, because it writes
// into them by index.
FeuilleNotes::FeuilleNotes(QObject *parent)
    : QObject(parent)
    , m_couleurEntete(couleurEnteteDeChoix(0))
    , m_couleurQuadrillage(couleurQuadrillageDeChoix(0))
{
    m_notes = std::make_unique<CalculsNotes>(*this);
    m_eleves = std::make_unique<ListeEleves>(*this);
    for (int c = 0; c < NombreControles; ++c) {
        m_textes[size_t(c)].resize(taille(Controle(c)));
        m_lectureSeule[size_t(c)].resize(taille(Controle(c)));
    }
    initialiseTextes();
}

FeuilleNotes::~FeuilleNotes() = default;

// Records a key down for relache. The pupil list sees the key first; the marks calculations see it
// only when the list returns false.
bool FeuilleNotes::touche(Controle c, int i, Frappe &frappe)
{
    m_toucheEnfoncee = true;
    return m_eleves->touche(c, i, frappe) || m_notes->touche(c, i, frappe);
}

void FeuilleNotes::relache(Controle c, int i)
{
    // The key that closed the not-graded prompt or a message box comes up in the box the focus
    // went back to: that is no typing, and a letter still there must not bring the prompt back.
    if (!m_toucheEnfoncee)
        return;
    m_toucheEnfoncee = false;
    m_notes->relache(c, i);
}

// Writes straight into the stored texts, bypassing fixeTexte, so nothing is copied to the grid, no
// handler runs and no signal is sent. Coefficient box 0 and box 11 are headers, boxes 1..10 read
// "Coef.1".."Coef.10", and title boxes 0..9 read "Dev. 1".."Dev. 9" and "Dev.10".
void FeuilleNotes::initialiseTextes()
{
    auto met = [this](Controle c, int i, const char *t) { m_textes[size_t(c)][i] = QString::fromUtf8(t); };
    met(C::Etiquette, 0, "          LES                 ELEVES");
    met(C::Etiquette, 1, "  LES   MOYENNES");
    met(C::Etiquette, 2, " LES    NOTES    ET   LES   APPRECIATIONS   DU    PREMIER    TRIMESTRE");
    met(C::Etiquette, 3, "NOMS");
    met(C::Etiquette, 4, "PRENOMS");
    met(C::Etiquette, 5, "   LES   APPRECIATIONS   DU    PREMIER    TRIMESTRE");
    const char *const dates[6] = {"Intitulés", "Année", "Trim.1", "Trim.2", "Trim.3", "Dates"};
    for (int i = 0; i < 6; ++i)
        met(C::LibelleDates, i, dates[i]);
    met(C::Coefficients, 0, "Coef.");
    for (int k = 1; k <= NombreDevoirs; ++k)
        m_textes[size_t(C::Coefficients)][k] = QStringLiteral("Coef.%1").arg(k);
    met(C::Coefficients, 11, "B./M.");
    for (int k = 1; k <= 9; ++k)
        m_textes[size_t(C::Dates)][k - 1] = QStringLiteral("Dev. %1").arg(k);
    met(C::Dates, 9, "Dev.10");
    met(C::Trimestre, 1, "PREMIER TRIMESTRE ");
    met(C::BilanTrimestre, 0, "Moyenne de la classe");
    met(C::BilanTrimestre, 1, "La meilleure note de la classe");
    met(C::BilanTrimestre, 2, "La moins bonne note de la classe");
    met(C::Titre, 0, "Feuille de notes");
}

// An unchanged text returns early, so handlers and the signal run only on a real change.
void FeuilleNotes::fixeTexte(Controle c, int i, const QString &texte)
{
    QString &actuel = m_textes[size_t(c)][i];
    if (actuel == texte)
        return;
    actuel = texte;
    apresChangement(c, i);
    emit texteModifie(c, i);
}

void FeuilleNotes::saisit(Controle c, int i, const QString &texte)
{
    // Typing in a name, appreciation, mark or bonus box marks the class modified; the first name
    // does on any change.
    if (c == C::NomEleve || c == C::Appreciations || c == C::Notes || c == C::BonusMalus)
        FeuilleModifiee = true;
    fixeTexte(c, i, texte);
}

// Copies the stored text into the grid. Mark, bonus and appreciation boxes are copied only while a
// term 1..3 is shown, into that term's columns. A mark index is split into pupil and assignment
// through eleveDeNote and devoirDeNote.
void FeuilleNotes::apresChangement(Controle c, int i)
{
    const int t = TrimestreCourant;
    const bool trimestreMontre = t >= 1 && t <= 3;
    const QString &v = m_textes[size_t(c)][i];
    switch (c) {
    case C::NomEleve:
        m_grille.fixeTexte(MSGrille::ligneEleve(i), MSGrille::colonneNom(), v);
        break;
    case C::PrenomEleve:
        m_grille.fixeTexte(MSGrille::ligneEleve(i), MSGrille::colonnePrenom(), v);
        FeuilleModifiee = true;
        break;
    case C::Notes:
        if (trimestreMontre)
            m_grille.fixeTexte(MSGrille::ligneEleve(eleveDeNote(i)), MSGrille::colonneNote(t, devoirDeNote(i)), v);
        break;
    case C::BonusMalus:
        if (trimestreMontre)
            m_grille.fixeTexte(MSGrille::ligneEleve(i), MSGrille::colonneBonusMalus(t), v);
        break;
    case C::Appreciations:
        if (trimestreMontre && i < LignesEleves)
            m_grille.fixeTexte(MSGrille::ligneEleve(i), MSGrille::colonneAppreciation(t), v);
        break;
    case C::MoyenneTrimestre1:
    case C::MoyenneTrimestre2:
    case C::MoyenneTrimestre3:
        // The control's offset from MoyenneTrimestre1 gives the term, e.g. MoyenneTrimestre3 gives
        // column term 3.
        m_grille.fixeTexte(MSGrille::ligneEleve(i), MSGrille::colonneMoyenneTrimestre(int(c) - int(C::MoyenneTrimestre1) + 1), v);
        break;
    case C::BilanTrimestre:
        // Only every third statistics box from 15 on reaches the class averages row: i = 18 gives
        // (18 - 15) / 3 + 1 = assignment 2, while i = 16 or 17 stays out of the grid.
        if (trimestreMontre && i >= 15 && (i - 15) % 3 == 0)
            m_grille.fixeTexte(MSGrille::LigneMoyennesDevoirs, MSGrille::colonneNote(t, (i - 15) / 3 + 1), v);
        break;
    default:
        break;
    }
    // The pupil list is told before the marks calculations, and both see the grid already updated.
    m_eleves->apresChangement(c, i);
    m_notes->apresChangement(c, i);
}

// The signal is sent only when the flag really changes.
void FeuilleNotes::fixeLectureSeule(Controle c, int i, bool oui)
{
    if (m_lectureSeule[size_t(c)][i] == oui)
        return;
    m_lectureSeule[size_t(c)][i] = oui;
    emit lectureSeuleModifiee(c, i);
}

void FeuilleNotes::fixeOption1(bool oui)
{
    m_option1 = oui;
}

QString FeuilleNotes::libelleAfficherBilan() const
{
    return m_bilanVisible ? QStringLiteral("&Masquer le bilan de la classe") : QStringLiteral("&Afficher le bilan de la classe");
}

// Asking for the box already entered does nothing. m_focus is set to the new box before the leave
// handling runs, with m_focusEntre false, so a handler that asks for this same box again is not
// ignored. Each move raises the generation: a change after sortieFocus or entreeFocus means a
// handler started another move, and this call stops there so it does not override it.
void FeuilleNotes::donneFocus(Controle c, int i)
{
    const Position nouvelle{c, i};
    if (nouvelle == m_focus && m_focusEntre)
        return;
    const Position ancienne = m_focus;
    const bool quitter = m_focusEntre;
    m_focus = nouvelle;
    m_focusEntre = false;
    const quint64 generation = ++m_generationFocus;
    if (quitter)
        sortieFocus(ancienne);
    if (generation != m_generationFocus)
        return;
    m_focusEntre = true;
    entreeFocus(nouvelle);
    if (generation != m_generationFocus)
        return;
    emit focusDemande(c, i);
}

// Runs the leave handling of the entered box without moving, then enters it again. It returns true
// when no box is entered or when the handling accepts the box.
bool FeuilleNotes::valideBoiteCourante()
{
    if (!m_focusEntre)
        return true;
    const Position ici = m_focus;
    m_focusEntre = false;
    const quint64 generation = ++m_generationFocus;
    sortieFocus(ici);
    // The leave handling sent the focus on: back into the same box is a refusal.
    if (generation != m_generationFocus)
        return !(m_focus == ici && m_focusEntre);
    m_focusEntre = true;
    entreeFocus(ici);
    return true;
}

// Class appreciation boxes, from LignesEleves on, have no pupil row, so no highlight is cleared
// for them.
void FeuilleNotes::sortieFocus(const Position &quitte)
{
    // The mark boxes remove their highlight themselves, once their mark is accepted; the name
    // boxes too, before a re-sort may send the focus to another row.
    m_notes->sortieFocus(quitte);
    m_eleves->sortieFocus(quitte);
    switch (quitte.controle) {
    case C::BonusMalus:
        EffaceSurlignage(quitte.index);
        break;
    case C::Appreciations:
        if (quitte.index < LignesEleves)
            EffaceSurlignage(quitte.index);
        break;
    default:
        break;
    }
}

// The helpers' enter handling runs before the row is highlighted. Name, first-name, bonus and mark
// boxes all find their row through eleveDeNote of the index.
void FeuilleNotes::entreeFocus(const Position &entre)
{
    m_notes->entreeFocus(entre);
    m_eleves->entreeFocus(entre);
    switch (entre.controle) {
    case C::NomEleve:
    case C::PrenomEleve:
    case C::BonusMalus:
    case C::Notes:
        SurligneLigne(eleveDeNote(entre.index));
        break;
    case C::Appreciations:
        if (entre.index < LignesEleves)
            SurligneLigne(entre.index);
        break;
    default:
        break;
    }
}

// The modified flag is cleared even when no term 1..3 is shown and nothing else changes.
void FeuilleNotes::AfficheTrimestreCourant()
{
    const int t = TrimestreCourant;
    if (t >= 1 && t <= 3) {
        m_trimestreGras = t;
        const TextesTrimestre &x = kTextesTrimestre[t - 1];
        fixeTexte(C::Trimestre, 1, QString::fromLatin1(x.trimestre));
        fixeTexte(C::Etiquette, 2, QString::fromLatin1(x.etiquette2));
        fixeTexte(C::Etiquette, 5, QString::fromLatin1(x.etiquette5));
        emit apparenceModifiee();
    }
    FeuilleModifiee = false;
}

// The highlight colour follows the header colour, and any header colour without a case takes the
// default. The row remembers which term it was highlighted in, 0 when none is shown, and
// m_ligneSurlignee keeps the last row highlighted.
void FeuilleNotes::SurligneLigne(int p)
{
    if (p < 0 || p > DernierEleve)
        return;
    quint32 fond;
    switch (m_couleurEntete) {
    case 0x0080C0FF: fond = 0x00C0E0FF; break;
    case 0x00808080:
    case 0x00E0E0E0: fond = 0x00E0E0E0; break;
    case 0x00FF0000:
    case 0x00808000:
    case 0x00C0C000: fond = 0x00FFFFC0; break;
    case 0x00008000: fond = 0x00C0FFC0; break;
    case 0x000000FF: fond = 0x00C0C0FF; break;
    case 0x00FF00FF: fond = 0x00FFC0FF; break;
    default: fond = 0x00C0FFC0; break;
    }
    m_surlignage[size_t(p)] = fond;
    const int t = TrimestreCourant;
    m_trimestresSurlignes[size_t(p)] = (t >= 1 && t <= 3) ? t : 0;
    m_ligneSurlignee = p;
    emit apparenceModifiee();
}

// Clears the row's colour and term but leaves m_ligneSurlignee unchanged.
void FeuilleNotes::EffaceSurlignage(int p)
{
    if (p < 0 || p > DernierEleve)
        return;
    m_surlignage[size_t(p)] = 0;
    m_trimestresSurlignes[size_t(p)] = 0;
    emit apparenceModifiee();
}

void FeuilleNotes::AfficheMasqueBilan()
{
    m_bilanVisible = !m_bilanVisible;
    emit apparenceModifiee();
}

namespace {
// The boxes of each lockable part: (control, first index, count), two ranges at most.
struct Plage {
    C controle;
    int debut;
    int nombre;
};
// Part 0 holds names and first names. Parts 1..10 hold one assignment's marks, e.g. part 3 gives
// Notes 100..149. Part 11 holds bonus or malus, part 12 the pupil appreciations 0..49 (class
// appreciations are never locked), part 13 the titles Dates 0..9 and part 14 the dates Dates
// 15..24. Any other part has no boxes.
QVector<Plage> boitesDePartie(int partie)
{
    if (partie == 0)
        return {{C::NomEleve, 0, 50}, {C::PrenomEleve, 0, 50}};
    if (partie >= 1 && partie <= 10)
        return {{C::Notes, (partie - 1) * 50, 50}};
    if (partie == 11)
        return {{C::BonusMalus, 0, 50}};
    if (partie == 12)
        return {{C::Appreciations, 0, 50}};
    if (partie == 13)
        return {{C::Dates, 0, 10}};
    if (partie == 14)
        return {{C::Dates, 15, 10}};
    return {};
}
} // namespace

// The class is marked modified before the state is checked, so a state other than 0 or 1 changes
// no box but still marks it.
void FeuilleNotes::VerouillePartie(int partie, int etatCase)
{
    FeuilleModifiee = true;
    if (etatCase != 0 && etatCase != 1)
        return;
    for (const Plage &pl : boitesDePartie(partie))
        for (int i = pl.debut; i < pl.debut + pl.nombre; ++i)
            fixeLectureSeule(pl.controle, i, etatCase == 1);
}

// Unlocks every box of parts 0..14 and leaves the modified flag alone.
void FeuilleNotes::RendTousModifiables()
{
    for (int partie = 0; partie <= 14; ++partie)
        for (const Plage &pl : boitesDePartie(partie))
            for (int i = pl.debut; i < pl.debut + pl.nombre; ++i)
                fixeLectureSeule(pl.controle, i, false);
}

// Choice 0 and any choice outside 1..9 give the default header colour.
quint32 FeuilleNotes::couleurEnteteDeChoix(int choix)
{
    using CouleursVB::couleurStandard;
    switch (choix) {
    case 1: return 0x00E0E0E0;
    case 2: return couleurStandard(8);
    case 3: return couleurStandard(9);
    case 4: return couleurStandard(2);
    case 5: return couleurStandard(3);
    case 6: return couleurStandard(12);
    case 7: return couleurStandard(13);
    case 8: return 0x00C0E0FF;
    case 9: return 0x00C0C000;
    default: return 0x0080C0FF;
    }
}

// Choices 1..7 go through the table, e.g. choice 2 gives couleurStandard(8). Choices 8 and 9 are
// fixed, and anything else gives the default grid colour.
quint32 FeuilleNotes::couleurQuadrillageDeChoix(int choix)
{
    using CouleursVB::couleurStandard;
    static constexpr int kStandard[7] = {0, 8, 9, 2, 3, 12, 13};
    if (choix >= 1 && choix <= 7)
        return couleurStandard(kStandard[choix - 1]);
    if (choix == 8)
        return 0x0080C0FF;
    if (choix == 9)
        return 0x00C0C000;
    return 0x008080FF;
}

namespace {
// A colour choice holds for the shown term, or for the whole year when the duration says so.
void stockeChoixApparence(int ligne, int choix)
{
    if (OptionsApparence(3, 1) == 0) {
        if (TrimestreCourant >= 1 && TrimestreCourant <= 3)
            OptionsApparence(ligne, TrimestreCourant) = qint16(choix);
    } else {
        for (int t = 1; t <= 3; ++t)
            OptionsApparence(ligne, t) = qint16(choix);
    }
}
} // namespace

// Paints the header and also writes the choice into OptionsApparence, which is why
// ChoixApparence::charge saves and restores that table around it.
void FeuilleNotes::ChoisitCouleurEntete(int choix)
{
    m_couleurEntete = couleurEnteteDeChoix(choix);
    stockeChoixApparence(1, choix);
    emit apparenceModifiee();
}

void FeuilleNotes::ChoisitCouleurQuadrillage(int choix)
{
    m_couleurQuadrillage = couleurQuadrillageDeChoix(choix);
    stockeChoixApparence(2, choix);
    emit apparenceModifiee();
}

// Only the first term's cell holds the duration, stored as 0 or 1.
void FeuilleNotes::ChoisitDureeApparence(int duree)
{
    OptionsApparence(3, 1) = qint16(duree ? 1 : 0);
}

// Fills every column of the 50 pupil rows and the averages row of all three terms, so the grid
// keeps the whole year whatever term is shown.
void FeuilleNotes::ChargeGrille()
{
    m_grille.ecritEntetes();
    for (int r = 1; r <= 50; ++r)
        for (int c = 0; c < MSGrille::NombreColonnes; ++c)
            m_grille.fixeTexte(r, c, slot(EmplacementsClasse::celluleEleve(r, c)).enTexte());
    for (int u = 1; u <= 3; ++u)
        for (int k = 1; k <= NombreDevoirs; ++k)
            m_grille.fixeTexte(MSGrille::LigneMoyennesDevoirs, MSGrille::colonneNote(u, k),
                               slot(EmplacementsClasse::moyenneDevoir(u, k)).enTexte());
}

// Each term owns 15 lock flags starting at 15 * (term - 1), e.g. term 2 reads flags 15..29. Only
// flags equal to 1 act, and they only lock: a box already locked stays locked.
void FeuilleNotes::RestaureVerrouillages()
{
    const int b = 15 * (TrimestreCourant - 1);
    for (int partie = 0; partie <= 14; ++partie)
        if (PartiesVerrouillees[size_t(b + partie)] == 1)
            for (const Plage &pl : boitesDePartie(partie))
                for (int i = pl.debut; i < pl.debut + pl.nombre; ++i)
                    fixeLectureSeule(pl.controle, i, true);
}

void FeuilleNotes::ChargeClasse()
{
    using namespace EmplacementsClasse;
    FixeMaximaSeriesMoyennes();
    // The memory flag is consumed at once, so it serves for a single load.
    const bool depuisMemoire = m_rechargeMemoire;
    m_rechargeMemoire = false;
    // With no file and no image in memory, the class starts empty, on term 1 at the first
    // activation.
    if (!ChargementDepuisFichier && !depuisMemoire) {
        if (m_premiereActivation)
            TrimestreCourant = 1;
        Tampon().vider();
        AfficheTrimestreCourant();
        FeuilleModifiee = false;
        return;
    }
    // The image was read whole before: a file that cannot be read never reaches the sheet. A class
    // never saved is shown again from its image in memory, and keeps its caption and no name.
    const int t = TrimestreCourant;
    // Raised while the boxes are filled from the buffer, and lowered before locks and display are
    // restored.
    m_enChargement = true;
    if (!depuisMemoire)
        fixeTexte(C::CheminFichier, 0, CheminFichierClasse);
    // The stored colour choices of all three terms are read before the shown term's choices are
    // applied.
    for (int u = 1; u <= 3; ++u) {
        OptionsApparence(2, u) = slot(EmplacementsClasse::couleurQuadrillage(u)).enEntier();
        OptionsApparence(1, u) = slot(EmplacementsClasse::couleurEntete(u)).enEntier();
        OptionsApparence(3, u) = slot(dureeApparence(u)).enEntier();
    }
    // Through the options window, which applies a choice only when it changes its selection.
    RestaureCouleurEntete(*this, qBound(0, int(OptionsApparence(1, t)), 9));
    RestaureCouleurQuadrillage(*this, qBound(0, int(OptionsApparence(2, t)), 9));
    ChargeGrille();

    // A reload from memory leaves the class name and caption boxes as they stand.
    if (!depuisMemoire) {
        const QString nom = slot(nomClasse()).enTexte();
        fixeTexte(C::Trimestre, 0, nom);
        fixeTexte(C::Titre, 0, nom + QStringLiteral(".not"));
    }
    fixeTexte(C::Trimestre, 2, slot(anneeScolaire()).enTexte());
    fixeOption1(slot(modeNotation(t)).enBooleen());
    for (int k = 1; k <= NombreDevoirs; ++k) {
        const QString coef = slot(coefficient(t, k)).enTexte();
        // An empty stored coefficient puts back the header "Coef.k".
        fixeTexte(C::Coefficients, k, coef.isEmpty() ? QStringLiteral("Coef.%1").arg(k) : coef);
    }
    // Maxima are loaded for all three terms, not only the shown one.
    for (int k = 1; k <= NombreDevoirs; ++k)
        for (int u = 1; u <= 3; ++u)
            NoteMaximaleDevoir[IndiceMaximum(u, k)] = slot(noteMaximale(u, k)).enSimple();
    for (int p = 1; p <= 50; ++p) {
        fixeTexte(C::NomEleve, p - 1, slot(celluleEleve(p, 0)).enTexte());
        fixeTexte(C::PrenomEleve, p - 1, slot(celluleEleve(p, 1)).enTexte());
    }
    for (int p = 1; p <= 50; ++p)
        fixeTexte(C::Appreciations, p - 1, slot(celluleEleve(p, MSGrille::colonneAppreciation(t))).enTexte());
    for (int j = 1; j <= 4; ++j)
        fixeTexte(C::Appreciations, 49 + j, slot(appreciationClasse(t, j)).enTexte());
    for (int p = 1; p <= 50; ++p) {
        // Only the averages of terms up to the shown one are loaded into boxes; later terms stay
        // in the grid.
        for (int u = 1; u <= t; ++u)
            fixeTexte(moyenneTrimestre(u), p - 1, slot(celluleEleve(p, MSGrille::colonneMoyenneTrimestre(u))).enTexte());
        fixeTexte(C::BonusMalus, p - 1, slot(celluleEleve(p, MSGrille::colonneBonusMalus(t))).enTexte());
        for (int k = 1; k <= NombreDevoirs; ++k)
            fixeTexte(C::Notes, indexNote(k, p - 1), slot(celluleEleve(p, MSGrille::colonneNote(t, k))).enTexte());
    }
    for (int k = 1; k <= NombreDevoirs; ++k) {
        const QString titre = slot(titreDevoir(t, k)).enTexte();
        // Titles come back as "Dev.1".."Dev.10" when empty, and dates fill Dates 15..24, the boxes
        // of lock part 14.
        fixeTexte(C::Dates, k - 1, titre.isEmpty() ? QStringLiteral("Dev.%1").arg(k) : titre);
        fixeTexte(C::Dates, 14 + k, slot(dateDevoir(t, k)).enTexte());
    }
    m_enChargement = false;
    // Locks are applied only after every box is filled. AfficheTrimestreCourant then clears the
    // modified flag, and the load clears it once more.
    RestaureVerrouillages();
    m_eleves->BloqueLignesClasseLongues();
    AfficheTrimestreCourant();
    FeuilleModifiee = false;
}

void FeuilleNotes::PrepareChangementTrimestre()
{
    // A class name in the caption box means the next term can be read from the file. Without one,
    // the memory image is used instead.
    if (!texte(C::Trimestre, 0).isEmpty()) {
        ChargementDepuisFichier = true;
        return;
    }
    // A class never saved has no file to come back from: the next term is shown from its image
    // in memory, which the switch took before clearing anything.
    m_rechargeMemoire = true;
}

bool FeuilleNotes::eleveNomme(const QString &nom)
{
    // An empty name or the placeholder "Elève" counts as no pupil.
    return !nom.isEmpty() && nom != QStringLiteral("Elève");
}

int FeuilleNotes::NombreEleves() const
{
    int n = 0;
    for (int p = 0; p < LignesEleves; ++p)
        if (eleveNomme(texte(C::NomEleve, p)))
            ++n;
    return n;
}

void FeuilleNotes::Activation()
{
    // The school year is filled from AnneeScolaire only when its box is empty.
    if (texte(C::Trimestre, 2).isEmpty())
        fixeTexte(C::Trimestre, 2, AnneeScolaire);
    if (m_premiereActivation)
        RecalculeEtFocusTitres();
    m_premiereActivation = false;
}

void FeuilleNotes::RecalculeEtFocusTitres()
{
    // What the walk through the first row's mark boxes recomputed, computed directly; the focus
    // then rests where the walk left it.
    m_notes->RecalculeTout();
    // Entering the first title box runs its enter handling like any focus move.
    donneFocus(C::Dates, 0);
}

// Writes into the class buffer only the shown term's own fields: mode, colours, coefficients,
// maxima, titles, dates, class averages and class appreciations. The other terms' fields already
// in the buffer stay as they are. The durations of all three terms are written.
void FeuilleNotes::EcritDansTampon(const QString &nom)
{
    using namespace EmplacementsClasse;
    TamponClasse &b = Tampon();
    auto met = [&b](Emplacement e, const ValeurStockee &v) { b(e.champ, e.ligne) = v; };
    auto texteDe = [](const QString &s) { return ValeurStockee::texte(s); };
    const int t = TrimestreCourant;
    met(marqueur(), texteDe(QString::fromLatin1(Marqueur)));
    met(nomClasse(), texteDe(nom));
    met(anneeScolaire(), texteDe(texte(C::Trimestre, 2)));
    met(modeNotation(t), ValeurStockee::booleen(m_option1));
    met(EmplacementsClasse::couleurQuadrillage(t), ValeurStockee::entier(OptionsApparence(2, t)));
    met(EmplacementsClasse::couleurEntete(t), ValeurStockee::entier(OptionsApparence(1, t)));
    for (int u = 1; u <= 3; ++u)
        met(dureeApparence(u), ValeurStockee::entier(OptionsApparence(3, u)));
    for (int k = 1; k <= NombreDevoirs; ++k) {
        met(coefficient(t, k), texteDe(texte(C::Coefficients, k)));
        met(noteMaximale(t, k), ValeurStockee::simple(NoteMaximaleDevoir[IndiceMaximum(t, k)]));
    }
    for (int k = 1; k <= NombreDevoirs; ++k) {
        met(titreDevoir(t, k), texteDe(texte(C::Dates, k - 1)));
        met(dateDevoir(t, k), texteDe(texte(C::Dates, 14 + k)));
    }
    for (int p = 1; p <= 50; ++p) {
        met(celluleEleve(p, 0), texteDe(texte(C::NomEleve, p - 1)));
        met(celluleEleve(p, 1), texteDe(texte(C::PrenomEleve, p - 1)));
        for (int u = 1; u <= t; ++u)
            met(celluleEleve(p, MSGrille::colonneMoyenneTrimestre(u)), texteDe(texte(moyenneTrimestre(u), p - 1)));
        // The later terms' averages as filed, but from the grid, where they moved with their pupil.
        for (int u = t + 1; u <= 3; ++u) {
            const Emplacement e = celluleEleve(p, MSGrille::colonneMoyenneTrimestre(u));
            const QString &g = m_grille.texte(p, MSGrille::colonneMoyenneTrimestre(u));
            // An empty grid cell is written only over a stored value, so a cell that was never
            // filled stays empty in the buffer.
            if (!g.isEmpty() || !b(e.champ, e.ligne).estVide())
                met(e, texteDe(g));
        }
    }
    // Marks, bonus or malus and appreciations of all three terms, and the identity fields, from the grid.
    for (int p = 1; p <= 50; ++p)
        for (int c = 5; c <= 60; ++c)
            met(celluleEleve(p, c), texteDe(m_grille.texte(p, c)));
    // Only the shown term's class averages are written, read from the grid's averages row.
    for (int k = 1; k <= NombreDevoirs; ++k)
        met(moyenneDevoir(t, k), texteDe(m_grille.texte(MSGrille::LigneMoyennesDevoirs, MSGrille::colonneNote(t, k))));
    // Class appreciations sit in boxes 50..53, after the pupil rows.
    for (int j = 1; j <= 4; ++j)
        met(appreciationClasse(t, j), texteDe(texte(C::Appreciations, 49 + j)));
}

#include "sheet/listeeleves.h"
#include "common/cp1252.h"
#include "classe/modquabrelis3.h"
#include "platform/dialogues.h"
#include "common/objetcaracteres.h"
#include "classe/modquabrelis3.h"

using namespace modQuabrelis3;
using namespace ObjetCaracteres;
using C = FeuilleNotes::Controle;

namespace {
// The eighteen boxes and labels of a sheet row, in the order a row copy sets them.
struct Boite {
    C controle;
    int index;
};
Boite itemDeLigne(int k, int p)
{
    if (k == 0)
        return {C::NomEleve, p};
    if (k == 1)
        return {C::PrenomEleve, p};
    if (k == 2)
        return {C::MoyenneAnnuelle, p};
    if (k <= 5)
        return {FeuilleNotes::moyenneTrimestre(k - 2), p};
    if (k <= 15)
        return {C::Notes, FeuilleNotes::indexNote(k - 5, p)};
    if (k == 16)
        return {C::Appreciations, p};
    return {C::BonusMalus, p};
}

bool estEntree(int cle) { return cle == Qt::Key_Return || cle == Qt::Key_Enter; }

// The typed character's code in the code page, 8 and 13 for Backspace and Enter; -1 for a key
// that types nothing, -2 for a character the class file cannot store.
int codeTape(int cle, const QString &texte)
{
    // Delete types nothing, although X11 gives it the DEL character for its text.
    if (cle == Qt::Key_Delete)
        return -1;
    if (!texte.isEmpty()) {
        for (QChar ch : texte)
            if (Cp1252::versOctet(ch) < 0)
                return -2;
        return Cp1252::versOctet(texte.front());
    }
    if (cle == Qt::Key_Backspace)
        return 8;
    if (estEntree(cle))
        return 13;
    return -1;
}

bool imprimable(int code) { return code >= 32; }

// Refused at the limit of a full appreciation: the common letters and signs.
bool refuseALaLimite(int code)
{
    return (code >= 33 && code <= 174) || code == 233 || code == 231 || code == 232 || code == 224
        || code == 249 || code == 178 || code == 176 || code == 181;
}

constexpr int LongueurLigneClasse[3] = {99, 123, 123}; // a blank typed at this length wraps
constexpr int LimiteLigneClasse4 = 130;
constexpr int LimiteAppreciationEleve = 150;

QString texteQuestion(const QString &qui)
{
    return QStringLiteral("Vous vous apprêtez à effacer ") + qui
        + QStringLiteral(" de la liste. toutes les informations (Notes, Aréciations,...) concernant cet élève seront "
                         "perdus,après enregistrement de la feuille de notes. Voulez vous tout de même enlever l'élève "
                         "de la liste ?");
}
} // namespace

int ListeEleves::CodeTape(int cle, const QString &texte)
{
    return codeTape(cle, texte);
}

bool ListeEleves::RefuseALaLimite(int code)
{
    return refuseALaLimite(code);
}

// --- Hooks ---------------------------------------------------------------------------------

void ListeEleves::apresChangement(C c, int i)
{
    // A title or a date is part of the class: editing it must not be lost silently at closing.
    if (c == C::Dates && (i <= 9 || (i >= 15 && i <= 24)))
        FeuilleModifiee = true;
}

void ListeEleves::entreeFocus(const FeuilleNotes::Position &entre)
{
    if (entre.controle == C::NomEleve)
        etapesFocusNom(entre.index);
    else if (entre.controle == C::PrenomEleve)
        etapesFocusPrenom(entre.index);
}

void ListeEleves::sortieFocus(const FeuilleNotes::Position &quitte)
{
    if (quitte.controle == C::NomEleve)
        sortieNom(quitte.index);
    else if (quitte.controle == C::PrenomEleve)
        sortiePrenom(quitte.index);
}

bool ListeEleves::touche(C c, int i, FeuilleNotes::Frappe &f)
{
    const int code = codeTape(f.cle, f.texte);
    switch (c) {
    case C::NomEleve:
        return toucheNom(i, f) || code == -2;
    case C::PrenomEleve:
        return touchePrenom(i, f) || code == -2;
    case C::Appreciations:
        return toucheAppreciation(i, f.cle, code);
    case C::Dates:
        return toucheDate(i, f.cle);
    default:
        return false;
    }
}

// --- Names --------------------------------------------------------------------------------

void ListeEleves::etapesFocusNom(int p)
{
    m_longueurAncienNom = int(sansBlancs(nom(p)).size());
    m_ancienNom = nom(p);
    m_ligneAncienNom = p;
    emit debutSelectionne(C::NomEleve, p, m_longueurAncienNom);
}

void ListeEleves::etapesFocusPrenom(int p)
{
    m_longueurAncienPrenom = int(sansBlancs(prenom(p)).size());
    m_ancienPrenom = prenom(p);
    m_ligneAncienPrenom = p;
    emit debutSelectionne(C::PrenomEleve, p, m_longueurAncienPrenom);
}

void ListeEleves::sortieNom(int p)
{
    ConfirmeEffacementEleve(p);
    m_feuille.EffaceSurlignage(p);
    QString texte = nom(p);
    MiseEnFormeNom(texte, NomNormalise);
    m_feuille.fixeTexte(C::NomEleve, p, NomNormalise);
    if (sansBlancs(nom(p)) != sansBlancs(m_ancienNom))
        RangeOrdreAlphabetique(p);
}

void ListeEleves::sortiePrenom(int p)
{
    if (nom(p).isEmpty())
        ConfirmeEffacementEleve(p);
    m_feuille.EffaceSurlignage(p);
    QString texte = prenom(p);
    MiseEnFormePrenom(texte, PrenomNormalise);
    m_feuille.fixeTexte(C::PrenomEleve, p, PrenomNormalise);
    // Always: the last row's pupil, carried up by a re-sort, is placed through this box.
    RangeOrdreAlphabetique(p);
}

void ListeEleves::deplaceFocus(C c, int i, int versLeHaut)
{
    m_feuille.donneFocus(c, i);
    if (versLeHaut >= 0)
        emit m_feuille.ligneAGarderVisible(c, i, versLeHaut == 1);
}

bool ListeEleves::parcourtColonne(C c, int p, int cle, C apresDerniere)
{
    if (cle == Qt::Key_Down || estEntree(cle)) {
        if (p < 49) {
            deplaceFocus(c, p + 1, 0);
        } else {
            deplaceFocus(apresDerniere, 0, -1);
            emit m_feuille.hautDeFeuilleDemande();
        }
        return true;
    }
    if (cle == Qt::Key_Up) {
        if (p > 0)
            deplaceFocus(c, p - 1, 1);
        else
            emit debutSelectionne(c, 0, 0);
        return true;
    }
    return false;
}

bool ListeEleves::toucheNom(int p, const FeuilleNotes::Frappe &f)
{
    // Keys mark the class only through the text they change (saisit): a box left with the text it
    // had changes nothing.
    if (parcourtColonne(C::NomEleve, p, f.cle, C::PrenomEleve))
        return true;
    if (f.cle == Qt::Key_Right && f.curseurALaFin) {
        deplaceFocus(C::PrenomEleve, p, -1);
        return true;
    }
    if (f.cle == Qt::Key_Left && f.curseurAuDebut) {
        deplaceFocus(C::PrenomEleve, p > 0 ? p - 1 : 0, -1);
        return true;
    }
    return false;
}

bool ListeEleves::touchePrenom(int p, const FeuilleNotes::Frappe &f)
{
    if (parcourtColonne(C::PrenomEleve, p, f.cle, C::Notes))
        return true;
    if (f.cle == Qt::Key_Right && (p == 49 || f.curseurALaFin)) {
        deplaceFocus(C::NomEleve, p < 49 ? p + 1 : 0, -1);
        return true;
    }
    if (f.cle == Qt::Key_Left && f.curseurAuDebut) {
        deplaceFocus(C::NomEleve, p, -1);
        return true;
    }
    return false;
}

// --- Alphabetical order --------------------------------------------------------------------

bool ListeEleves::nomsBlancs(int p) const
{
    return estBlanc(nom(p)) && estBlanc(prenom(p));
}

bool ListeEleves::aucunNomBlanc(int p) const
{
    return !estBlanc(nom(p)) && !estBlanc(prenom(p));
}

ListeEleves::LigneFeuille ListeEleves::tiens(int i) const
{
    LigneFeuille l;
    for (int k = 0; k < 18; ++k) {
        const Boite b = itemDeLigne(k, i);
        l.items[size_t(k)] = m_feuille.texte(b.controle, b.index);
    }
    l.grille = m_feuille.grille().ligne(MSGrille::ligneEleve(i));
    l.arrondis = m_feuille.grille().arrondisLigne(MSGrille::ligneEleve(i));
    return l;
}

void ListeEleves::pose(int i, const LigneFeuille &l)
{
    // The grid row goes first so that the change processing of each box already reads the
    // pupil's own row, and again last because the write-through of a term's average label that
    // the sheet does not show would have emptied that term's column.
    MSGrille &g = m_feuille.grille();
    const int r = MSGrille::ligneEleve(i);
    g.fixeLigne(r, l.grille);
    g.fixeArrondisLigne(r, l.arrondis);
    for (int k = 0; k < 18; ++k) {
        const Boite b = itemDeLigne(k, i);
        m_feuille.fixeTexte(b.controle, b.index, l.items[size_t(k)]);
    }
    g.fixeLigne(r, l.grille);
}

void ListeEleves::RangeOrdreAlphabetique(int ligne)
{
    int r = ligne;
    if (r < 0 || r > FeuilleNotes::DernierEleve)
        return;
    // 1. A row emptied inside the list: the rows below close up.
    if (r < 49 && nomsBlancs(r) && aucunNomBlanc(r + 1)) {
        for (int i = r; i <= 48; ++i)
            copie(i + 1, i);
        vide(49);
        return;
    }
    if (aucunNomBlanc(r)) {
        // 2. Up, in place of the first named row whose key is greater.
        for (int c = 0; c < r; ++c) {
            if (compareCles(cle(c), cle(r)) > 0 && !nomsBlancs(r) && nomsPleins(c)) {
                const LigneFeuille tenue = tiens(r);
                for (int j = r; j > c; --j)
                    copie(j - 1, j);
                pose(c, tenue);
            }
        }
        // 3. Down, in place of the last named row whose key is smaller.
        for (int c = 49; c > r; --c) {
            const QString cr = cle(r), cc = cle(c);
            if (compareCles(cc, cr) < 0 && !cc.isEmpty() && !cr.isEmpty() && nomsPleins(c)) {
                const LigneFeuille tenue = tiens(r);
                for (int j = r; j < c; ++j)
                    copie(j + 1, j);
                pose(c, tenue);
            }
        }
    }
    // 4. The first pupil of an empty sheet goes to the top row.
    if (r != 0 && nomsVides(0) && !nom(r).isEmpty()) {
        copie(r, 0);
        vide(r);
    }
    // 5. Named rows climb through the empty rows just above them.
    if (r > 0 && r < 49 && aucunNomBlanc(r) && nomsBlancs(r - 1)) {
        Plateforme::dialogues().pointeurOccupe(true);
        while (r < 49 && !nom(r).isEmpty()) {
            for (int i = r - 1; i >= 0; --i) {
                if (nomsVides(i)) {
                    copie(i + 1, i);
                    vide(i + 1);
                }
            }
            ++r;
        }
        Plateforme::dialogues().pointeurOccupe(false);
    }
    // 6. The last row goes up into an empty row 48; leaving that row's first name places it.
    if (r == 49 && nomsBlancs(48) && !estBlanc(prenom(49))) {
        copie(49, 48);
        vide(49);
        m_feuille.donneFocus(C::Dates, 0);
        m_feuille.donneFocus(C::PrenomEleve, 48);
        m_feuille.donneFocus(C::Notes, 49);
    }
}

// --- Erasing -------------------------------------------------------------------------------

void ListeEleves::ConfirmeEffacementEleve(int p)
{
    // What row p held when its own boxes got the focus: a name seen in another row's box says
    // nothing about this one, and must never be written back into it.
    const bool nomIci = m_ligneAncienNom == p;
    const bool prenomIci = m_ligneAncienPrenom == p;
    const QString avantNom = nomIci ? m_ancienNom : nom(p);
    const QString avantPrenom = prenomIci ? m_ancienPrenom : prenom(p);
    // Saved or not, the class asks the same question and an erased pupil leaves nothing behind.
    if (((nomIci && m_longueurAncienNom > 0) || (prenomIci && m_longueurAncienPrenom > 0)) && prenom(p).isEmpty()
        && estBlanc(nom(p))) {
        const QString nomFichier = Tampon()(13, p + 1).enTexte();
        const QString prenomFichier = Tampon()(14, p + 1).enTexte();
        QString question, titre;
        if (nomFichier == avantNom && prenomFichier == avantPrenom) {
            const QString qui = nomFichier + QLatin1Char(' ') + prenomFichier;
            question = texteQuestion(qui);
            titre = QStringLiteral("Quabrelis - Effacer ") + qui + QStringLiteral(" de la liste ???");
        } else {
            question = texteQuestion(QStringLiteral("un élève"));
            titre = QStringLiteral("Quabrelis - Effacer un élève de la liste ???");
        }
        if (Plateforme::dialogues().message(question, Dialogues::OuiNon, Dialogues::SansIcone, titre) == Dialogues::Oui) {
            for (int t = 1; t <= 3; ++t)
                m_feuille.fixeTexte(FeuilleNotes::moyenneTrimestre(t), p, QString());
            for (int k = 1; k <= FeuilleNotes::NombreDevoirs; ++k)
                m_feuille.fixeTexte(C::Notes, FeuilleNotes::indexNote(k, p), QString());
            m_feuille.fixeTexte(C::Appreciations, p, QString());
            m_feuille.fixeTexte(C::BonusMalus, p, QString());
            for (int c = 2; c < MSGrille::NombreColonnes; ++c)
                m_feuille.grille().fixeTexte(MSGrille::ligneEleve(p), c, QString());
            // The pupils below move up whole in the re-sort that follows.
        } else {
            m_feuille.fixeTexte(C::NomEleve, p, avantNom);
            m_feuille.fixeTexte(C::PrenomEleve, p, avantPrenom);
        }
    }
    m_longueurAncienNom = 0;
    m_longueurAncienPrenom = 0;
}

void ListeEleves::OuvreMenuEleve(int p)
{
    if (nom(p).isEmpty() && prenom(p).isEmpty()) {
        m_menu.actif = false;
    } else {
        m_menu.actif = true;
        const QString qui = nom(p) + QLatin1Char(' ') + prenom(p);
        m_menu.effacer = QStringLiteral("Effacer l'élève  ") + qui;
        m_menu.information = QStringLiteral("Information concernant  ") + qui;
    }
    EleveCourant = qint16(p);
}

void ListeEleves::EffaceEleveCourant()
{
    const int e = EleveCourant;
    etapesFocusNom(e);
    m_feuille.SurligneLigne(e);
    m_feuille.fixeTexte(C::NomEleve, e, QString());
    etapesFocusPrenom(e);
    m_feuille.fixeTexte(C::PrenomEleve, e, QString());
    sortieNom(e);
}

// --- Appreciations, titles and dates --------------------------------------------------------

int ListeEleves::longueurMax(C c, int i) const
{
    if (c == C::Appreciations && i >= 50 && i <= 52 && m_longueurMax[size_t(i - 50)] > 0)
        return m_longueurMax[size_t(i - 50)];
    return SansLimite;
}

bool ListeEleves::accepteTexte(C c, const QString &texte)
{
    if (c == C::NomEleve || c == C::PrenomEleve || c == C::Appreciations)
        return Cp1252::peutEtreStocke(texte);
    return true;
}

void ListeEleves::fixeLongueurMax(int i, int longueur)
{
    int &l = m_longueurMax[size_t(i - 50)];
    if (l == longueur)
        return;
    l = longueur;
    emit longueurMaxModifiee(C::Appreciations, i);
}

void ListeEleves::BloqueLignesClasseLongues()
{
    for (int i = 50; i <= 52; ++i) {
        const int n = int(m_feuille.texte(C::Appreciations, i).size());
        if (n > 92)
            fixeLongueurMax(i, n);
    }
}

void ListeEleves::demandeBarreHorizontale(int valeur)
{
    m_barreHorizontale = valeur;
    emit barreHorizontaleDemandee(valeur);
}

bool ListeEleves::toucheAppreciation(int i, int cle, int code)
{
    const int l = int(m_feuille.texte(C::Appreciations, i).size());
    if (cle == Qt::Key_Down) {
        if (i < 53) {
            emit debutSelectionne(C::Appreciations, i + 1, 0);
            deplaceFocus(C::Appreciations, i + 1, 0);
        } else {
            m_feuille.donneFocus(C::Appreciations, 0);
            emit m_feuille.hautDeFeuilleDemande();
        }
        return true;
    }
    if (cle == Qt::Key_Up) {
        if (i > 0) {
            emit debutSelectionne(C::Appreciations, i - 1, 0);
            deplaceFocus(C::Appreciations, i - 1, 1);
        } else {
            emit debutSelectionne(C::Appreciations, 0, 0);
        }
        return true;
    }
    // Keeps a long appreciation in view.
    const int v = m_barreHorizontale;
    if (l >= 30 && v < 1440)
        demandeBarreHorizontale(5280);
    else if (l >= 145 && v <= 5280)
        demandeBarreHorizontale(5760);
    else if (l >= 155 && v <= 5760)
        demandeBarreHorizontale(6240);

    if (code == -2)
        return true;
    if (code < 0)
        return false;
    if (i < FeuilleNotes::LignesEleves || i == 53) {
        if (l > (i == 53 ? LimiteLigneClasse4 : LimiteAppreciationEleve)) {
            Plateforme::dialogues().bip();
            return refuseALaLimite(code);
        }
        return false;
    }
    // Class lines 1 to 3 wrap at the first blank typed past their length.
    const int longueurLigne = LongueurLigneClasse[i - 50];
    if (l < longueurLigne) {
        fixeLongueurMax(i, 0);
    } else if (code == ' ') {
        demandeBarreHorizontale(5280);
        m_feuille.donneFocus(C::Appreciations, i + 1);
        fixeLongueurMax(i, l);
        return true;
    }
    const int max = m_longueurMax[size_t(i - 50)];
    return imprimable(code) && max > 0 && l >= max;
}

bool ListeEleves::toucheDate(int i, int cle)
{
    const bool titre = i >= 0 && i <= 9;
    const bool date = i >= 15 && i <= 24;
    if (!titre && !date)
        return false;
    if (cle == Qt::Key_Down) {
        if (titre)
            m_feuille.donneFocus(C::Dates, i + 15);
        else
            m_feuille.donneFocus(C::Notes, (i - 15) * 50);
        return true;
    }
    if (cle == Qt::Key_Left && i != 0 && i != 15) {
        m_feuille.donneFocus(C::Dates, i - 1);
        return true;
    }
    if (cle == Qt::Key_Right && i != 9 && i != 24) {
        m_feuille.donneFocus(C::Dates, i + 1);
        return true;
    }
    return false;
}

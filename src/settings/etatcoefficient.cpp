/*
 * Drives the coefficient dialog for one assignment of the current term on top of the sheet's
 * CalculsNotes. prepare loads the title and maximum, precedent and suivant step through
 * assignments 1 to 10, modifier corrects a maximum and ok writes the coefficient into the heading.
 * ok ends in recalculeMoyennes, and so does modifier when it closes after a correction made
 * earlier in the same opening. m_annulerActif is false only after a maximum has been corrected and
 * no recomputation has followed yet.
 */
#include "settings/etatcoefficient.h"
#include "classe/modquabrelis3.h"
#include "common/nombres.h"
#include "sheet/calculsnotes.h"
#include "platform/dialogues.h"
#include "sheet/feuillenotes.h"

using namespace modQuabrelis3;
using C = FeuilleNotes::Controle;

void EtatCoefficient::prepare(int k)
{
    // The call runs whatever k is; the title and maximum are taken only for k from 1 to 10.
    const CalculsNotes::PreparationCoefficient p = m_feuille.notes().AppelleFeuilleCoef(k);
    if (k < 1 || k > 10)
        return;
    m_titre = p.titre;
    // The maximum shown stays as it was in a term that is none of 1 to 3.
    if (TrimestreCourant >= 1 && TrimestreCourant <= 3)
        m_devoirSur = p.lblDevoirSur;
}

QString EtatCoefficient::boite() const
{
    return m_feuille.notes().txtCoefficients;
}

void EtatCoefficient::fixeBoite(const QString &texte)
{
    m_feuille.notes().txtCoefficients = texte;
}

bool EtatCoefficient::precedentActif() const
{
    return m_feuille.notes().DevoirCoefficientEdite != 1;
}

bool EtatCoefficient::suivantActif() const
{
    return m_feuille.notes().DevoirCoefficientEdite != 10;
}

bool EtatCoefficient::toucheAdmise(QString &caractere)
{
    FeuilleModifiee = true;
    if (caractere.size() != 1)
        return caractere.isEmpty();
    const char16_t u = caractere[0].unicode();
    // u keeps the typed character, so the full stop still passes the test below; 8 and 13 admit
    // backspace and Enter.
    if (u == u'.')
        caractere = QStringLiteral(",");
    return (u >= u'0' && u <= u'9') || u == u',' || u == u'.' || u == 8 || u == 13;
}

EtatCoefficient::Suite EtatCoefficient::modifier()
{
    CalculsNotes &notes = m_feuille.notes();
    if (!notes.RectifieNoteSur(notes.IndexNoteMaximaleEditee)) {
        // A maximum corrected earlier in this opening is in force: the averages follow it as after OK.
        if (!m_annulerActif) {
            m_annulerActif = true;
            recalculeMoyennes();
        }
        return Suite::Fermee;
    }
    // The edited maximum as short text; the coefficients are adjusted only when it differs from
    // the one shown.
    const QString nouveau = Nombres::texteCourt(NoteMaximaleDevoir[size_t(notes.IndexNoteMaximaleEditee)]);
    if (nouveau != m_devoirSur) {
        m_devoirSur = nouveau;
        notes.AjustementOptfrmCoefficient();
    }
    // The new maximum is in force already: nothing left to cancel.
    m_annulerActif = false;
    return Suite::Reste;
}

void EtatCoefficient::precedent()
{
    const int n = m_feuille.notes().DevoirCoefficientEdite;
    if (n >= 2)
        prepare(n - 1);
}

void EtatCoefficient::suivant()
{
    const int n = m_feuille.notes().DevoirCoefficientEdite;
    if (n <= 9)
        prepare(n + 1);
}

EtatCoefficient::Suite EtatCoefficient::ok()
{
    CalculsNotes &notes = m_feuille.notes();
    Dialogues &boites = Plateforme::dialogues();
    m_annulerActif = true;
    QString &boite = notes.txtCoefficients;
    if (boite.isEmpty()) {
        boite = Nombres::formate(1.0, "0.00");
    } else if (!Nombres::estNumerique(boite)) {
        boites.message(QStringLiteral("Vous avez tapé «") + boite + QStringLiteral("», ce n'est pas un coefficient valide."),
                       Dialogues::OK);
        boite.clear();
        return Suite::Reste;
    }
    const float c = static_cast<float>(*Nombres::valeur(boite));
    const int t = TrimestreCourant;
    // A changed coefficient stands only when no maximum was corrected and every used assignment of
    // the term is out of 20. Otherwise the box returns to the shown coefficient, which is then
    // written as usual.
    if (c != notes.CoefficientAffiche && notes.NoteMaximaleRectifiee == 0 && t >= 1 && t <= 3) {
        bool tousSur20 = true;
        for (int k = 1; k <= 10 && tousSur20; ++k) {
            // Term t's maxima sit at indices (t-1)*10 to (t-1)*10+9, so for t = 2, k = 1 reads
            // index 10; a maximum of 0 or less counts as unused.
            const float m = NoteMaximaleDevoir[size_t((t - 1) * 10 + k - 1)];
            tousSur20 = !(m > 0.0f) || m == 20.0f;
        }
        if (!tousSur20) {
            boites.message(QStringLiteral("Vous pouvez choisir le coefficient à utiliser que si tous les devoirs sont notés sur 20"),
                           Dialogues::OK);
            boite = Nombres::formate(notes.CoefficientAffiche, "0.00");
        }
    }
    const int k = notes.IndexCoefficientEdite;
    // Only a valid edited assignment gets the text; the adjustment and the recomputation run in
    // any case.
    if (k >= 1 && k <= 10)
        m_feuille.fixeTexte(C::Coefficients, k, Nombres::formate(*Nombres::valeur(boite), "0.00"));
    notes.AjustementCoefficients();
    recalculeMoyennes();
    return Suite::Fermee;
}

void EtatCoefficient::recalculeMoyennes()
{
    Dialogues &boites = Plateforme::dialogues();
    boites.pointeurOccupe(true);
    m_feuille.notes().AjustementOptfrmCoefficient();
    // What the walk through the first column's boxes recomputed, for every pupil of the term.
    m_feuille.RecalculeEtFocusTitres();
    boites.pointeurOccupe(false);
}

#pragma once
#include "common/groupeoptions.h"
#include "sheet/feuillenotes.h"

#include <QPointer>
#include <QString>
#include <array>


// The options window without its window: its three pages (appearance, rounding, grading mode),
// the tab strip and the OK button, loaded or not. Its colour options are the sheet's (loaded
// hidden by the load of a term, ChoixApparence); each way in starts the pages from their design
// state and each way out unloads the window.
class EtatOptions
{
public:
    enum Page { PageApparence = 0, PageArrondir = 1, PageNotation = 2, PageVide = 3 };

    bool estCharge(const FeuilleNotes &feuille) const;
    bool estCharge() const;
    void decharge();

    // The window as the teacher sees it.
    QString titre() const { return m_titre; }
    int page() const { return m_page; }
    bool ongletsVisibles() const { return m_ongletsVisibles; }
    int onglet() const { return m_onglet; } // 1 "Apparence", 2 "Arrondir", 3 "Coefficients"
    void clicOnglet(int onglet);

    // Appearance page: header and grid colour 0..9, duration 0 "Trimestre en cours", 1 "Toute l'année".
    int enteteChoisi() const;
    int quadrillageChoisi() const;
    int dureeChoisie() const;
    void selectionneDuree(int i);
    // A colour picked by the teacher: stored in the class file, so the class is modified.
    void choisitEntete(int i);
    void choisitQuadrillage(int i);

    // Rounding page: optArrondir 0..3, the term boxes chkArrondir 0..2, the case-by-case options 0..3.
    int arrondiChoisi() const { return m_arrondi.choisi(); }
    void selectionneArrondi(int i);
    bool caseArrondiCochee(int u) const { return m_caseCochee[size_t(u)]; }
    bool caseArrondiActive(int u) const { return m_caseActive[size_t(u)]; }
    void cocheCaseArrondi(int u, bool oui);
    bool casParCas() const { return m_casParCas; } // the pupil's options shown instead of the class-wide frame
    QString libelleEleve() const { return m_libelleEleve; }
    int casParCasChoisi() const { return m_casParCasChoix.choisi(); }
    void selectionneCasParCas(int m);
    void AffichageArrondirOptions();

    // Grading-mode page: its two options follow the sheet's mode.
    bool notationSur20() const;
    void selectionneNotation(bool sur20);
    void AffichageCoefficientOptions();
    QString texteCoefficientsAUtiliser() const { return m_explication; }
    static QString TexteCoefficientsAUtiliser();

    // The ways in: each prepares the loaded window for the shown term of this sheet.
    void prepareTout(FeuilleNotes &feuille);
    void prepareNotation(FeuilleNotes &feuille);
    void prepareArrondi(FeuilleNotes &feuille);
    // A pupil's own rounding in term t: false, after the refusal message, when t is not shown.
    bool prepareArrondiEleve(FeuilleNotes &feuille, int t, int p);

    // The ways out: OK, and the close box, which changes nothing.
    void ok();
    void fermeture();

private:
    void debutOuverture(FeuilleNotes &feuille);
    void clicArrondi(int i);
    bool okArrondi(); // false: nothing more to do
    void montrePage(int page);

    QPointer<FeuilleNotes> m_feuille;
    QString m_titre;
    int m_page = PageApparence;
    bool m_ongletsVisibles = true;
    int m_onglet = 1;
    GroupeOptions m_arrondi{3};
    std::array<bool, 3> m_caseCochee{};
    std::array<bool, 3> m_caseActive{true, true, true};
    bool m_casParCas = false;
    QString m_libelleEleve;
    GroupeOptions m_casParCasChoix{3};
    QString m_explication;

    // What the close box puts back: the state of the class before this opening.
    bool m_option1AvantOuverture = true;
    bool m_modifieeAvantOuverture = false;
    bool m_couleurChoisie = false;
};

// The options window of the run.
EtatOptions &Options();

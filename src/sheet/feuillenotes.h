#pragma once
#include "classe/msgrille.h"

#include <QObject>
#include <QString>
#include <QVector>
#include <array>
#include <memory>

class CalculsNotes;
class ListeEleves;

// The grade sheet of the open class without its window: the texts of every box and label of the
// shown term, their locks, highlights and colours, and the class grid. Setting a text runs the
// change processing of that box at once (write-through into the grid and what follows), whether
// the teacher typed it or the program set it; the window only mirrors this and reports typing,
// clicks and focus moves back.
class FeuilleNotes : public QObject
{
    Q_OBJECT
public:
    // The sheet's control arrays, by the names the windows know them under.
    enum class Controle {
        NomEleve,          // txtNomEleve 0..49
        PrenomEleve,       // txtPrenomEleve 0..49
        Notes,             // txtNotes 0..499: (k - 1) * 50 + p
        BonusMalus,        // txtBonusMalus 0..49
        Appreciations,     // txtAppreciations 0..49 pupils, 50..53 the class lines
        Dates,             // txtDates 0..9 titles, 15..24 dates, 110 and 120 the boxes over bonus/malus
        Coefficients,      // lblCoefficients 0..11
        MoyenneTrimestre1, // lblMoyenneTrimestre1 0..49
        MoyenneTrimestre2,
        MoyenneTrimestre3,
        MoyenneAnnuelle,   // lblMoyenneAnnuelle 0..49
        BilanTrimestre,    // lblBilanTrimestre 0..44
        NombreDeMoyenne,   // lblNombreDeMoyenne 0..13
        Trimestre,         // lblTrimestre 0 class name, 1 term heading, 2 school year
        Etiquette,         // lblEtiquette 0..5
        LibelleDates,      // lblDates 0..5
        CheminFichier,     // lblCheminFichier (hidden)
        Aides,             // txtAides, the help line
        Titre,             // the window's caption
    };
    static constexpr int NombreControles = int(Controle::Titre) + 1;
    static int taille(Controle c);
    static Controle moyenneTrimestre(int t) { return Controle(int(Controle::MoyenneTrimestre1) + t - 1); }

    // The sheet's sizes: a row for each pupil, a column of mark boxes for each assignment.
    static constexpr int LignesEleves = 50;
    static constexpr int DernierEleve = LignesEleves - 1;
    static constexpr int NombreDevoirs = 10;
    static constexpr int NombreNotes = LignesEleves * NombreDevoirs;
    static constexpr int indexNote(int k, int p) { return (k - 1) * LignesEleves + p; }
    static constexpr int devoirDeNote(int i) { return i / LignesEleves + 1; } // k, 1..10
    static constexpr int eleveDeNote(int i) { return i % LignesEleves; }     // p, 0..49
    // txtDates: the titles, the dates, and the two boxes over the bonus/malus column.
    static constexpr int indexTitre(int k) { return k - 1; }
    static constexpr int indexDate(int k) { return 14 + k; }
    static constexpr int BoiteTotalBonusMalus = 110; // the term's bonus/malus total, kept hidden
    static constexpr int BoiteSousTotalBonusMalus = 120;
    // lblBilanTrimestre: three figures (class average, best, worst) for each series, after the
    // three row titles; the series are the year (0), the terms (1..3) and the assignments.
    static constexpr int PlaceBilanMoyennes(int serie) { return 3 * serie + 3; }
    static constexpr int PlaceBilanDevoir(int k) { return 15 + 3 * (k - 1); }
    // lblNombreDeMoyenne: how many reach 10 (year 0, terms 1..3) or half the maximum (k + 3).
    static constexpr int PlaceCompteMoyennes(int serie) { return serie; }
    static constexpr int PlaceCompteDevoir(int k) { return k + 3; }

    inline static const QString TitreSansFichier = QStringLiteral("Feuille de notes");

    explicit FeuilleNotes(QObject *parent = nullptr);
    ~FeuilleNotes() override;

    CalculsNotes &notes() { return *m_notes; }
    ListeEleves &eleves() { return *m_eleves; }

    const QString &texte(Controle c, int i = 0) const { return m_textes[int(c)][i]; }
    // Set by the program or typed: runs the box's change processing when the text changes.
    void fixeTexte(Controle c, int i, const QString &texte);
    // Typed by the teacher in a box: marks the class modified where typing does, then as above.
    void saisit(Controle c, int i, const QString &texte);

    bool lectureSeule(Controle c, int i) const { return m_lectureSeule[int(c)][i]; }
    void fixeLectureSeule(Controle c, int i, bool oui);

    bool option1() const { return m_option1; } // grading mode of the shown term: all marks on 20
    void fixeOption1(bool oui);

    MSGrille &grille() { return m_grille; }
    const MSGrille &grille() const { return m_grille; }

    // Looks: the highlight of a row, the header and grid colours (&H00BBGGRR), the bold term column.
    quint32 fondSurlignage(int p) const { return m_surlignage[size_t(p)]; } // 0: not highlighted
    int trimestresSurlignes(int p) const { return m_trimestresSurlignes[size_t(p)]; }
    quint32 couleurEntete() const { return m_couleurEntete; }
    quint32 couleurQuadrillage() const { return m_couleurQuadrillage; }
    int trimestreEnGras() const { return m_trimestreGras; }
    bool bilanVisible() const { return m_bilanVisible; }
    QString libelleAfficherBilan() const;
    int ligneSurlignee() const { return m_ligneSurlignee; }

    // Focus: the box that has it. A move runs the leave handling of the box left, then the entry
    // handling of the box entered, once; asking for the box that has it does nothing. A leave
    // handling that sends the focus elsewhere (a refused mark back to its box) wins over the move.
    struct Position {
        Controle controle = Controle::Dates;
        int index = 0;
        bool operator==(const Position &) const = default;
    };
    Position focus() const { return m_focus; }
    void donneFocus(Controle c, int i);
    // The box that has the focus left and entered again, as a click away and back would do, so
    // that what reads the sheet next sees the text typed there with its averages and statistics.
    // False when the box refused its text and kept the focus.
    bool valideBoiteCourante();
    // A key pressed in a box, before the box takes it: the sheet may change the character typed
    // (a "." becomes a ","), and answers true when it consumed the key (refused or handled it).
    struct Frappe {
        int cle = 0;                 // Qt::Key
        QString texte;               // the character typed, if any
        bool curseurAuDebut = false; // where the caret stands in the box
        bool curseurALaFin = false;
    };
    bool touche(Controle c, int i, Frappe &frappe);
    // A key that went down in a box without reaching touche (Tab, which Qt takes first).
    void toucheEnfoncee() { m_toucheEnfoncee = true; }
    // The key released in a box; only the release of a key that went down in the sheet counts.
    void relache(Controle c, int i);

    // Display helpers of the sheet.
    void AfficheTrimestreCourant();
    void SurligneLigne(int p);
    void EffaceSurlignage(int p);
    void AfficheMasqueBilan();
    // Locks or unlocks a part as its lock check box says: 1 locks, 0 unlocks, 2 changes nothing.
    void VerouillePartie(int partie, int etatCase);
    void RendTousModifiables();
    // Colour choices of the options window: header and grid colour 0..9, duration 0..1.
    void ChoisitCouleurEntete(int choix);
    void ChoisitCouleurQuadrillage(int choix);
    void ChoisitDureeApparence(int duree);
    static quint32 couleurEnteteDeChoix(int choix);
    static quint32 couleurQuadrillageDeChoix(int choix);

    // The class on the sheet.
    // From memory: a new class, or the image read from the class file into modQuabrelis3's state.
    void ChargeClasse();
    void ChargeGrille();
    void RestaureVerrouillages();
    void PrepareChangementTrimestre();
    // The first activation: headings of a new class, the walk's recomputation, the pupil count.
    void Activation();
    // After a reload: every average and statistic of the shown term, then the focus on the first title.
    void RecalculeEtFocusTitres();
    int NombreEleves() const;
    // A row holds a pupil when its surname is neither "" nor the placeholder "Elève".
    static bool eleveNomme(const QString &nom);
    bool premiereActivation() const { return m_premiereActivation; }
    // True while a class file is being put on the sheet: the grading mode is then the one filed.
    bool enChargement() const { return m_enChargement; }

    // Overlays what the sheet shows onto the class's table, as a save writes it.
    void EcritDansTampon(const QString &nomClasse);

signals:
    void texteModifie(FeuilleNotes::Controle c, int index);
    void lectureSeuleModifiee(FeuilleNotes::Controle c, int index);
    void apparenceModifiee(); // highlight, colours, bold column, summary frames
    void focusDemande(FeuilleNotes::Controle c, int index);
    // After a move one row down or up by the keys: the window keeps that row on screen.
    void ligneAGarderVisible(FeuilleNotes::Controle c, int index, bool versLeHaut);
    // The vertical bar back to 0, the sheet at its top.
    void hautDeFeuilleDemande();
    // The whole text of a box selected, after a refusal sent the focus back to it.
    void selectionDemandee(FeuilleNotes::Controle c, int index);
    // The caret of a box to its start or its end, before the keys move the focus into it: where it
    // stood when the box was last left does not count.
    void curseurDemande(FeuilleNotes::Controle c, int index, bool aLaFin);

protected:
    // Change processing of one box, after its text changed.
    virtual void apresChangement(Controle c, int i);
    virtual void sortieFocus(const Position &quitte);
    virtual void entreeFocus(const Position &entre);

private:
    void initialiseTextes();

    std::array<QVector<QString>, NombreControles> m_textes;
    std::array<QVector<bool>, NombreControles> m_lectureSeule;
    MSGrille m_grille;
    bool m_option1 = false;
    std::array<quint32, 50> m_surlignage{};
    std::array<int, 50> m_trimestresSurlignes{};
    quint32 m_couleurEntete;
    quint32 m_couleurQuadrillage;
    int m_trimestreGras = 0;
    bool m_bilanVisible = false;
    int m_ligneSurlignee = 0;
    bool m_premiereActivation = true;
    bool m_enChargement = false;
    bool m_rechargeMemoire = false;
    Position m_focus;
    bool m_focusEntre = false;
    bool m_toucheEnfoncee = false;
    quint64 m_generationFocus = 0;
    std::unique_ptr<CalculsNotes> m_notes;
    std::unique_ptr<ListeEleves> m_eleves;
};

#pragma once
#include <QString>
#include <array>

class FeuilleNotes;

// Moving one assignment of the shown term, with its whole series of marks, to a free position of
// the same term: what the move dialog does, without its window. Positions are 0..9 (assignment
// position + 1).
class DeplacementNotes
{
public:
    explicit DeplacementNotes(FeuilleNotes &feuille) : m_feuille(feuille) {}

    static QString libelleSerie(int s);    // "1 ère série de notes", "2 ième série de notes"...
    static QString libellePosition(int g); // "première position"...

    // Free: none of the position's 50 mark boxes holds a text (a zero or an absence is a mark).
    bool positionLibre(int g) const;

    // A series chosen in the list: its column is highlighted and the free positions offered, or
    // none when the series itself is empty.
    void ChoisitSerie(int s);
    void ChoisitPosition(int g);
    // "Déplacer": false, with nothing written, when no offered position is chosen.
    bool Deplace();
    // "Fermer": the column loses its highlight.
    void Ferme();

    int serie() const { return m_serie; }                         // -1 while none is chosen
    int colonneEnEvidence() const { return m_colonneEnEvidence; } // -1: none
    bool positionActive(int g) const { return m_actives[size_t(g)]; }
    int positionChoisie() const { return m_choisie; } // -1 while none is chosen
    bool deplacerActif() const { return m_deplacerActif; }
    int IndexNoteMaximaleSource = 0;

private:
    FeuilleNotes &m_feuille;
    int m_serie = -1;
    int m_colonneEnEvidence = -1;
    int m_choisie = -1;
    std::array<bool, 10> m_actives{};
    bool m_deplacerActif = false;
};

#pragma once
#include "sheettools/deplacementnotes.h"

#include <QDialog>
#include <array>
#include <functional>

class FeuilleNotes;
class QComboBox;
class QPushButton;
class QRadioButton;

// "Déplacer une série de notes": shown modally over the sheet, it moves one assignment column of
// the shown term to a free position, and highlights the column of the series chosen.
class frmDeplacerNotes : public QDialog
{
    Q_OBJECT
public:
    // The sheet window's mark box of an index, to highlight a column; none when there is no window.
    using BoiteNote = std::function<QWidget *(int indexNote)>;
    frmDeplacerNotes(FeuilleNotes &feuille, BoiteNote boiteNote, QWidget *parent = nullptr);

    QComboBox *combo1() const { return m_combo; }
    QRadioButton *optDeplacerNotes(int i) const { return m_positions[size_t(i)]; }
    QPushButton *cmdDeplacer(int i) const { return m_boutons[size_t(i)]; }
    const DeplacementNotes &regles() const { return m_regles; }

    // However the dialog closes, the sheet's column loses its highlight.
    void done(int r) override;

private:
    void serieChoisie(int s);
    void deplacer();
    void fermer();
    void afficheEtat();
    void peintColonne(int s, bool enEvidence);

    DeplacementNotes m_regles;
    BoiteNote m_boiteNote;
    QComboBox *m_combo = nullptr;
    std::array<QRadioButton *, 10> m_positions{};
    std::array<QPushButton *, 2> m_boutons{};
};

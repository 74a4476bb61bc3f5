#pragma once
#include "sheettools/appreciationsnotations.h"

#include <QPointer>
#include <QWidget>
#include <array>

class FeuilleNotes;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Appréciations": beside the sheet, modeless, one pupil's appreciation of the shown term with
// the marks and averages of that term, pupil after pupil, and the class appreciation's four lines.
class frmAppreciationsNotations : public QWidget
{
    Q_OBJECT
public:
    frmAppreciationsNotations(FeuilleNotes &feuille, QWidget *parent = nullptr);

    // The sheet's menu: the window loaded and shown, or the one already open brought forward.
    static frmAppreciationsNotations *montre(FeuilleNotes &feuille, QWidget *parent);
    static frmAppreciationsNotations *ouverte();

    AppreciationsNotations &regles() { return m_regles; }
    QPlainTextEdit *txtNotationAppreciation(int i) const { return m_boites[size_t(i)]; }
    QLineEdit *txtAppreciationClasse(int i) const { return m_lignesClasse[size_t(i)]; }
    QLabel *lblNotesAppreciations(int i) const { return m_libelles[size_t(i)]; }
    QComboBox *cmbListAppreciation() const { return m_liste; }
    QPushButton *cmdCirculation(int i) const { return m_circulation[size_t(i)]; }
    QGroupBox *frmeAppreciationEleve() const { return m_cadreEleve; }
    QGroupBox *frmeResultatEleve() const { return m_cadreResultats; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void changeEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void affiche();
    void saisieAppreciation(int i);

    AppreciationsNotations m_regles;
    QGroupBox *m_cadreEleve = nullptr;
    QGroupBox *m_cadreResultats = nullptr;
    QGroupBox *m_cadreClasse = nullptr;
    std::array<QPlainTextEdit *, 3> m_boites{};
    std::array<QLabel *, 18> m_libelles{};
    std::array<QLineEdit *, 4> m_lignesClasse{};
    std::array<QPushButton *, 2> m_circulation{};
    QComboBox *m_liste = nullptr;
    bool m_affichageEnCours = false;
};

#pragma once
#include "reports/calculbilan.h"
#include "reports/navigateurbilans.h"

#include <QDialog>
#include <array>

class FeuilleNotes;
class GraphiqueHistogramme;
class GraphiqueSecteurs;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTabBar;

// The report window "Quabrelis - Bilans": the complete statistics table, the pie chart, the
// histogram and the rankings of the open class, computed from the sheet when it opens.
//
// Object names: "TabStripBilans", "LblBilanComplet<i>", "cmdHistogrammes<i>", "HScroll1",
// "Frame1", "frmeBilanComplet", "frmeGraphiques", "pctClassement", "pctGraphiques", "pctSecteurs",
// "txtClassement", "lblClassement<i>", "lblHistogramme<i>", "lblSecteurs", "lblNumeroDevoir",
// "lblNumeroTrimestre", "lblEnteteBilan".
class frmBilans : public QDialog
{
    Q_OBJECT
public:
    frmBilans(FeuilleNotes &feuille, NavigateurBilans::Memoire &memoire, QWidget *parent = nullptr);
    ~frmBilans() override;

    const Bilans::TableBilan &table() const { return m_table; }
    const NavigateurBilans &navigateur() const { return m_navigateur; }
    QLabel *LblBilanComplet(int i) const { return m_etiquettes[size_t(i)]; }
    QPushButton *cmdHistogrammes(int i) const { return m_boutons[size_t(i)]; }
    QTabBar *TabStripBilans() const { return m_onglets; }
    QScrollBar *HScroll1() const { return m_defilement; }
    QFrame *frmeBilanComplet() const { return m_cellules; }
    GraphiqueSecteurs *pctSecteurs() const { return m_secteurs; }
    GraphiqueHistogramme *pctGraphiques() const { return m_histogramme; }
    QWidget *pctClassement() const { return m_classement; }
    QPlainTextEdit *txtClassement() const { return m_txtClassement; }
    // The ranking text as it is built, carriage returns included.
    const QString &texteClassement() const { return m_texteClassement; }
    QLabel *lblClassement(int i) const { return m_lblClassement[size_t(i)]; }

    // Operations of the window.
    void AfficheSecteurs(int indiceClasses);
    void AfficheHistogramme(int indiceClasses);
    void ClassementTrimestre(int trimestre);
    void ClassementAnnuel();
    void ClassementDevoirs(int devoir);
    // The statistics table on the installed printer.
    void ImprimeBilan();
    // The chart frame's "Imprimer ": the chart or the ranking shown.
    void ImprimeVue();

    FeuilleNotes &feuille() const { return m_feuille; }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void creeTable();
    void creeGraphiques();
    void creeClassement(QWidget *cadre);
    void ongletChoisi(int index);
    void boutonClique(int index);
    void execute(const NavigateurBilans::Action &a);
    void suitNavigateur();
    void afficheClassement(const QString &texte);
    QString titreGraphique(int indiceClasses) const;

    FeuilleNotes &m_feuille;
    NavigateurBilans m_navigateur;
    Bilans::TableBilan m_table;
    int m_trimestre;

    std::array<QLabel *, Bilans::NombreEtiquettes> m_etiquettes{};
    std::array<QPushButton *, 8> m_boutons{};
    QTabBar *m_onglets = nullptr;
    QLabel *m_entete = nullptr;
    QFrame *m_titres = nullptr;
    QFrame *m_cellules = nullptr;
    QScrollBar *m_defilement = nullptr;
    QFrame *m_graphiques = nullptr;
    GraphiqueSecteurs *m_secteurs = nullptr;
    GraphiqueHistogramme *m_histogramme = nullptr;
    QWidget *m_classement = nullptr;
    QPlainTextEdit *m_txtClassement = nullptr;
    std::array<QLabel *, 2> m_lblClassement{};
    QLabel *m_numeroDevoir = nullptr;
    QLabel *m_numeroTrimestre = nullptr;
    QString m_texteClassement;
};

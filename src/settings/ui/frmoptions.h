#pragma once
#include <QDialog>
#include <array>

class FeuilleNotes;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QWidget;

// The options window: a thin view over the options of the run (EtatOptions), shown modally by one
// of its ways in. Its close box changes nothing; OK applies the page shown.
class frmOptions : public QDialog
{
    Q_OBJECT
public:
    // "&Options...": the three pages under their tabs.
    static void montreTout(FeuilleNotes &feuille, QWidget *parent);
    // The heading "Coef." and "Options": the grading-mode page alone.
    static void montreNotation(FeuilleNotes &feuille, QWidget *parent);
    // The shown term's average heading and toolbar button 10: the rounding page alone.
    static void montreArrondi(FeuilleNotes &feuille, QWidget *parent);
    // The right button on a pupil's term-t average: that pupil's own rounding.
    static void montreArrondiEleve(FeuilleNotes &feuille, int t, int p, QWidget *parent);

    explicit frmOptions(QWidget *parent = nullptr);

public slots:
    void reject() override;

private:
    void creeApparence(QWidget *page);
    void creeArrondi(QWidget *page);
    void creeNotation(QWidget *page);
    void ajusteExplication();
    void rafraichit();
    void clicOk();

    QWidget *m_onglets = nullptr;
    QTabBar *m_barreOnglets = nullptr;
    std::array<QWidget *, 4> m_pages{};
    QButtonGroup *m_entete = nullptr;
    QButtonGroup *m_quadrillage = nullptr;
    QButtonGroup *m_duree = nullptr;
    QButtonGroup *m_arrondi = nullptr;
    QButtonGroup *m_casParCas = nullptr;
    QButtonGroup *m_notation = nullptr;
    std::array<QCheckBox *, 3> m_cases{};
    QWidget *m_cadreClasse = nullptr;
    QLabel *m_instruction = nullptr;
    QLabel *m_libelleEleve = nullptr;
    QPlainTextEdit *m_explication = nullptr;
    QPushButton *m_ok = nullptr;
    bool m_fini = false;
};

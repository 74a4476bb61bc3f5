#pragma once
#include "reports/navigateurbilans.h"
#include "shell/vieclasse.h"

#include <QLine>
#include <QMainWindow>
#include <array>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class BoutonBarre;

// The main window: the menus, the picture-button toolbar and, while a class is open, its sheet.
class mdifrmQuabrelis3 : public QMainWindow, public FenetresClasse
{
    Q_OBJECT
public:
    explicit mdifrmQuabrelis3(QWidget *parent = nullptr);
    ~mdifrmQuabrelis3() override;

    // Border lines of the toolbar buttons, in twips inside their button; colours &H00BBGGRR.
    struct LigneBarre {
        QLine trait;
        quint32 couleur = 0;
        bool visible = false;
    };
    enum Cote { Gauche, Haut, Droite, Bas };
    static int indexLigne(int bouton, Cote cote);
    const LigneBarre &lnBarre(int i) const { return m_lignes[size_t(i)]; }

    // 0 is the toolbar itself, 1 to 15 its buttons.
    QWidget *pctBarreDeControle(int i) const;
    QMenu *mnuBarreImprimer() const { return m_barreImprimer; }
    QTimer *tmrBouton() const { return m_tmrBouton; }
    // The window shown over the open sheet, or nullptr.
    QWidget *fenetreFeuille() const;

    // How the program ends at once; a test puts its own.
    std::function<void()> finProgramme;

    // What the life of a class asks of the windows.
    int choisitTrimestre() override;
    void afficheFeuille(FeuilleNotes &feuille) override;
    void fermeFeuille() override;
    void boutonsClasse(bool visibles) override;
    void quitteProgramme() override;

    // An end asked from outside the menus (a signal, the window system's close box) first leaves the
    // box being typed in as opening "Fichier" for "Quitter" does: the mark formatted and the averages
    // recomputed, so that "Oui" saves the same bytes. Not under a dialog of ours, which has left that
    // box already or is about it; the web page window's wait is none. False when the box refused what
    // it holds and kept the focus: the end stops there, as "Quitter" stops at that refusal.
    static bool termineSaisie();

public slots:
    // The raised border follows the pointer: the button under it shows its four lines.
    void tmrBoutonTimer();

protected:
    void closeEvent(QCloseEvent *evenement) override;
    void showEvent(QShowEvent *evenement) override;

private:
    friend class BoutonBarre;
    void creeMenus();
    void creeBarre();
    void basculeMenus();
    void clicBouton(int b);
    void boutonEnfonce(int b);
    void boutonRelache(int b);
    void colorieBordure(int b, quint32 gaucheHaut, quint32 droiteBas);

    QMdiArea *m_zone = nullptr;
    QMdiSubWindow *m_sousFenetre = nullptr;
    QWidget *m_barre = nullptr;
    std::array<BoutonBarre *, 16> m_boutons{};
    std::array<LigneBarre, 60> m_lignes{};
    QList<QAction *> m_menus; // the main window's own menus
    QMenu *m_barreImprimer = nullptr;
    QTimer *m_tmrBouton = nullptr;
    // The report window's series charted last, kept from one opening to the next.
    NavigateurBilans::Memoire m_memoireBilans;
    bool m_dejaMontree = false;
    bool m_finDemandee = false;
};

#pragma once
#include "addressbook/pageagenda.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>

class ImageAgenda;
class frmCapture;
class QAction;
class QLabel;
class QMenu;
class QScrollBar;

// The address book: a page of 50 strips per initial letter, the letter tabs, the full list.
// One window at a time; it loads the book when it opens and writes it back when it closes.
class frmAgenda : public QMainWindow
{
    Q_OBJECT
public:
    // Shows the address book, opening it when it is closed; nullptr when the book cannot open
    // (said in a message).
    static frmAgenda *Affiche(QWidget *proprietaire = nullptr);
    static frmAgenda *Ouvert();
    // The program ends: the open address book closes, and so writes its book. False when the user
    // keeps the program: a change in the entry dialog to finish, or a book its file lacks.
    static bool FermeSiOuvert();

    ~frmAgenda() override;

    void AspectDeLaFeuilleCorrespondant();
    void AfficheCorrespondants();
    void AfficheListeCorrespondants();
    void CliqueOnglet(int n);

    ImageAgenda *pctAgendaEntete() const { return m_entete; }
    QLabel *lblAgendaEntete(int i) const { return m_lettresEntete[size_t(i)]; }
    ImageAgenda *pctAlphabet(int n) const { return m_onglets[size_t(n)]; }
    QWidget *pctMesCorrespondants() const { return m_conteneur; }
    ImageAgenda *pctUnCorrespondant(int n) const { return m_bandes[size_t(n)]; }
    QLabel *lblDomicileBureau(int n) const { return m_vues[size_t(n)]; }
    ImageAgenda *pctListe() const { return m_liste; }
    QScrollBar *VScroll1() const { return m_defilement; }
    QMenu *mnuCorrespondant() const { return m_menuBande; }
    QAction *action(const QString &nom) const;
    frmCapture *capture() const;
    // The strip that is selected, or -1.
    int bandeSelectionnee() const;

    // How the strips' pop-up menu is run; a test puts its own choice.
    std::function<QAction *(QMenu *)> choixMenu;

protected:
    void closeEvent(QCloseEvent *evenement) override;
    void resizeEvent(QResizeEvent *evenement) override;
    void showEvent(QShowEvent *evenement) override;
    void wheelEvent(QWheelEvent *evenement) override;
    void keyPressEvent(QKeyEvent *evenement) override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    explicit frmAgenda(QWidget *parent);
    bool charge();
    void creeMenus();
    void creePage();
    void regleDeTaille();

    void lettrePrecedenteSuivante(int i);
    // The pointer over a tab, a header letter, a "Dom."/"Bur." label, or the header or a strip.
    enum class Survole { Onglet, LettreEntete, Vue, Rien };
    void survol(Survole quoi, int index);
    void basculeVue(int n);
    void selectionneBande(int n);
    void appuiBande(int n, Qt::MouseButton bouton);
    void defile(int valeur);
    void afficheListe();
    void nouveau();
    void modifier();
    void supprimer();
    void entreeEnregistree(const modAgenda::ResultatEntree &resultat);
    void montreLettre(int lettre);
    int lettreDeLaPage() const;
    int maximumListe() const;
    void elargitPourLaListe();
    void ouvreCapture(frmCapture *capture);
    // The entry dialog may go: untouched, committed, or its changes dropped as the user says.
    bool laisseCapture();

    ImageAgenda *m_entete = nullptr;
    std::array<QLabel *, 2> m_lettresEntete{};
    std::array<ImageAgenda *, 27> m_onglets{};
    QWidget *m_conteneur = nullptr;
    std::array<ImageAgenda *, modAgenda::NombreBandes> m_bandes{};
    std::array<QLabel *, modAgenda::NombreBandes> m_vues{};
    ImageAgenda *m_liste = nullptr;
    int m_hauteurListe = 0;
    QScrollBar *m_defilement = nullptr;
    QMenu *m_menuBande = nullptr;
    QPointer<frmCapture> m_capture;
    bool m_chargee = false;
    bool m_tailleEnCours = false;
    bool m_finImposee = false; // the application is quitting: no closing can be refused
};

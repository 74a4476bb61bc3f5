#pragma once
#include "help/navigationaides.h"

#include <QWidget>
#include <map>

class LienEtiquette;
class PageAide;
class QLabel;
class QScrollBar;

// The help window: a summary, four help pages and a contact page, one in front at a time.
// Modeless and single: a second "Aide" brings the same window forward as it was.
class frmAides : public QWidget
{
    Q_OBJECT
public:
    explicit frmAides(QWidget *parent = nullptr);
    ~frmAides() override;

    // The loaded window, or nullptr.
    static frmAides *instance();

    void AfficheAidesMorvadelkin() {}
    // Prints the texts into the pages; the load does it once.
    void AfficheAidesQuabrelis();

    const NavigationAides &navigation() const { return m_navigation; }
    QWidget *pctEntete() const { return m_entete; }
    LienEtiquette *lblRetourSommaire() const { return m_retourSommaire; }
    PageAide *pctAides(int i) const { return m_pages.at(i); }
    QLabel *lblTitre(int page) const { return m_titres.at(page); }
    LienEtiquette *lblRetour(int i) const { return m_liens.at(i); }
    LienEtiquette *lblBrimsole(int i) const { return m_brimsole[i]; }
    QScrollBar *vscrllAides() const { return m_defilement; }
    // The page the user sees: the one stacked above the others.
    int pageVisible() const;

protected:
    void changeEvent(QEvent *evenement) override;
    void showEvent(QShowEvent *evenement) override;
    void resizeEvent(QResizeEvent *evenement) override;

private:
    void clicRetour(int index);
    void clicRetourSommaire();
    void defilementChange(int valeur);
    void afficheEntete();
    void placePages();

    NavigationAides m_navigation;
    QWidget *m_entete = nullptr;
    LienEtiquette *m_retourSommaire = nullptr;
    std::map<int, PageAide *> m_pages;
    std::map<int, QLabel *> m_titres;
    std::map<int, LienEtiquette *> m_liens;
    LienEtiquette *m_brimsole[2] = {};
    QScrollBar *m_defilement = nullptr;
};

// "Aide" of the main window and of the sheet: the hourglass while the window loads, then the
// window, modeless, in front; the pointer always comes back.
void AfficheAides(QWidget *parent);

#pragma once
#include <QDialog>
#include <array>

class FicheEleve;
class ImageGraphique;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;

// The pupil record card: a view of FicheEleve. Object names are the controls' names in ASCII,
// with their index: "txtIdentite6", "cmbIdentite3", "optSexe0", "cmdIdentite2", "lblNoteEleve30",
// "pctResultatEleve1", "frmeNotes1", "TabStripIdentite", "pctLegende", "pctNomPrenomClasse".
class frmIdentite : public QDialog
{
    Q_OBJECT
public:
    explicit frmIdentite(FicheEleve &fiche, QWidget *parent = nullptr);
    ~frmIdentite() override;

    // Opens the card on EleveCourant of the open class, modal; nothing when no class is open.
    static void OuvreFiche(QWidget *parent);

    // Brings every control in line with the card.
    void affiche();

    // A chart picture 0..3 (terms 1 to 3, the year), and the one shown, -1 on the "Elève" tab.
    ImageGraphique *pctResultatEleve(int periode) const { return m_images[size_t(periode)]; }
    ImageGraphique *pctLegende() const { return m_legende; }
    int graphiqueVisible() const;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void creeIdentite();
    void creeBoutons();
    void creeResultats();
    void creeGraphiques();
    QLineEdit *creeTexte(int i, QWidget *parent, int gauche, int haut, int largeur, int hauteur, quint32 fond);
    QComboBox *creeCombo(int i, QWidget *parent, int gauche, int haut, int largeur, int hauteur);
    QLabel *creeLibelle(const QString &nom, const QString &texte, QWidget *parent, int gauche, int haut, int largeur,
                        int hauteur);
    void choisitOnglet(int onglet);
    void apresChangementEleve();
    // A chart on its picture (destination -1) or its page on the printer (0).
    // False when the page could not be printed (the teacher was told).
    bool AfficheResultats(int periode, int destination);
    void imprime();

    FicheEleve &m_fiche;
    QTabBar *m_onglets = nullptr;
    QWidget *m_pageIdentite = nullptr;
    std::array<ImageGraphique *, 4> m_images{};
    ImageGraphique *m_legende = nullptr;
    QWidget *m_entete = nullptr;
    QLabel *m_label1 = nullptr;
    QFrame *m_panneauNotes = nullptr;
    std::array<QLabel *, 3> m_libellesEleve{};
    QLabel *m_cheminPhoto = nullptr;
    std::array<QLineEdit *, 14> m_textes{};
    std::array<QComboBox *, 4> m_combos{};
    std::array<std::array<QRadioButton *, 3>, 2> m_options{};
    std::array<QPushButton *, 6> m_boutons{};
    std::array<QLabel *, 30> m_notesEleve{};
    std::array<QLabel *, 30> m_notesClasse{};
};

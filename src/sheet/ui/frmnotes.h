#pragma once
#include "sheet/feuillenotes.h"

#include <QHash>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <array>
#include <optional>

class BoiteFeuille;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QMouseEvent;
class QScrollBar;
class QCheckBox;
class QPushButton;
class QRadioButton;
class QTableView;
class ValidateurCp1252;

// The grade sheet's window: a view of the sheet model. It lays the boxes and labels out at their
// twips positions, shows what the model holds, and reports typing and focus moves back to it.
//
// Object names, for tests and the windows that reach into the sheet: the control's name written
// in ASCII followed by its index, with "_" between them when the name ends in a digit:
// "txtNomEleve12", "txtNotes137", "txtDates110", "lblMoyenneTrimestre2_5", "lblCache0", "frmeBilan1".
// Controls that are not arrays carry their name alone ("Frame1", "frmeDeFond", "txtAides",
// "lblCheminFichier", "scrlBarreDeDefilementVerticale"); menu items too ("mnuEnregistrer",
// "mnuNumerodevoir5").
//
// The menu bar is not laid out in the window: the main window shows barreMenus()'s actions in its
// own bar while the sheet is the active child. The main window's fermeFeuille must destroy this
// window (delete or deleteLater) and not close() it: a close is the teacher's close box, which asks
// to save.
class frmNotes : public QWidget
{
    Q_OBJECT
public:
    using Controle = FeuilleNotes::Controle;

    explicit frmNotes(FeuilleNotes &feuille, QWidget *parent = nullptr);
    ~frmNotes() override;

    static QString nomObjet(Controle c, int index);

    // The widget that shows box or label (c, index), nullptr for an index the sheet does not place.
    QWidget *controle(Controle c, int index) const;

    QMenuBar *barreMenus() const { return m_barreMenus; }
    QScrollBar *barreVerticale() const { return m_barreVerticale; }
    QScrollBar *barreHorizontale() const { return m_barreHorizontale; }

    // The least outer size, in pixels, that shows a whole pupil row (its name, averages and first
    // mark), a vertical bar whose track a click can find, the horizontal bar and the help strip.
    static QSize tailleMinimale();

    // Keeps the row of the box that just received the focus on screen, one row (255 twips) per call.
    void GardeLigneVisible(QWidget *ctl, bool versLeHaut);

protected:
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // What the mouse finds over a widget of the sheet: the help line's rules and the clicks.
    struct Survol {
        enum Genre { Fond, CaseAide, Boite } genre = Fond;
        Controle controle = Controle::Aides;
        int index = 0;
    };

    struct EtatLigne {
        quint32 fond = 0;
        int trimestres = 0;
        bool operator==(const EtatLigne &) const = default;
    };

    void creeCadres();
    void creeLignes();
    void creeBandes();
    void creeBarres();
    void creeMenus();
    void suitSouris(QWidget *w, const Survol &s);
    void survole(QWidget *w, const Survol &s);
    bool clic(QWidget *w, const Survol &s, const QMouseEvent &e);
    void ouvreMenuEleve(int p);
    void appliqueLongueurMax(Controle c, int i);
    void selectionneDebut(Controle c, int i, int longueur);
    BoiteFeuille *creeBoite(Controle c, int i, QWidget *parent, int gauche, int haut, int largeur, int hauteur);
    QLabel *creeLibelle(Controle c, int i, QWidget *parent, int gauche, int haut, int largeur, int hauteur,
                        quint32 fond = SansFond);
    QFrame *creeCadre(const char *nom, QWidget *parent, int gauche, int haut, int largeur, int hauteur, quint32 fond);
    void peint(QWidget *w, quint32 couleur);
    const QPalette &palette(quint32 couleur, QPalette::ColorRole role);

    void afficheTexte(Controle c, int i);
    void afficheLectureSeule(Controle c, int i);
    void afficheApparence();
    void afficheLigne(int p, const EtatLigne &etat);
    // What the least move that shows a box wider than the view brings in: its start, then the caret,
    // for a box the focus moves into; the caret alone for typing and a click, so that the text does
    // not slide under the teacher's eyes or pointer.
    enum class Montrer { Debut, Curseur };
    void donneFocusA(Controle c, int i);
    void boiteEntree(Controle c, int i, Qt::FocusReason raison);
    void montreFocus(Montrer m = Montrer::Debut);
    void montreBoite(QLineEdit *b, Montrer m);
    void boiteSaisie(Controle c, int i, const QString &texte);

    void barreVerticaleChange(int v);
    void barreHorizontaleChange(int h);
    int largeurExterieure() const; // twips
    int hauteurExterieure() const; // twips
    void basculeGrille();

    static constexpr quint32 SansFond = 0xFFFFFFFFu;

    QPointer<FeuilleNotes> m_feuille;
    // A box or label that goes before the window is forgotten.
    std::array<QVector<QPointer<QWidget>>, FeuilleNotes::NombreControles> m_controles;
    ValidateurCp1252 *m_validateur = nullptr;
    QHash<quint64, QPalette> m_palettes;
    QHash<const QObject *, Survol> m_survols;

    QFrame *m_frame1 = nullptr;
    QFrame *m_frame2 = nullptr;
    QFrame *m_entete = nullptr;
    QFrame *m_fond = nullptr;
    QFrame *m_nomPrenom = nullptr;
    QFrame *m_notesAppreciations = nullptr;
    std::array<QFrame *, 2> m_bilan{};
    QWidget *m_aides = nullptr;
    QCheckBox *m_chkAide = nullptr;
    QScrollBar *m_barreVerticale = nullptr;
    QScrollBar *m_barreHorizontale = nullptr;
    QPushButton *m_command1 = nullptr;
    QTableView *m_vueGrille = nullptr;

    QMenuBar *m_barreMenus = nullptr;
    QAction *m_afficherBilan = nullptr;
    QAction *m_appreciations = nullptr;
    QAction *m_importQuab = nullptr;
    QAction *m_importQuab13 = nullptr;
    QMenu *m_menuEleve = nullptr;
    QAction *m_effacerEleve = nullptr;
    QAction *m_informationEleve = nullptr;

    // What is painted, so that a focus move repaints only the rows it touched.
    std::array<EtatLigne, 50> m_lignes{};
    quint32 m_couleurEntete = 0;
    quint32 m_couleurQuadrillage = 0;
    int m_trimestreGras = -1;
    bool m_bilanVisible = false;

    bool m_focusEnCours = false;
    // The boxes whose keys the sheet is handling: their focus moves show at the keys' end.
    QList<QPointer<BoiteFeuille>> m_touchesEnCours;
    // The box last brought into view: the focus back in it (the window activated again, a dialog
    // closed) leaves the bars where the teacher put them.
    std::optional<FeuilleNotes::Position> m_boiteMontree;
    bool m_fermetureEnCours = false;
};
